#pragma once

// Steps the flight model as the systems executive does, with the neighbours that a trim and a free
// flight need. Real models, stepped where and how the executive steps them:
// - the flight-control system: three computers, their servos and the stabiliser trim, which takes
//   the trim's setting while the trim runs and then trims itself; with the stick neutral the
//   normal law holds the attitude and the wings level;
// - the slat/flap unit, its lever up;
// - the IRS, aligned by the run-state manager's align request at the start, the air data computers
//   and the radio altimeter, which put the computers' sensors on data bus 1;
// - the thrust-lever box and the engines, started as Engines On starts them, with fuel supplied;
//   the throttles follow the levers while the trim moves them, and the lever box holds its levers
//   in the autothrust's lever-hold mode (the autothrust is not built yet), so that the thrust stays
//   where the trim left it;
// - the undercarriage, which carries the aircraft while it waits at the start position and is set
//   up for a reposition in the air;
// - the electrical model, built first for its load table and not stepped, as the executive has it.
// Written here in place of the models that are not stepped or not built yet:
// - at construction, as the Power action leaves them: every bus but the APU battery bus powered
//   (the DC buses for the computers, AC 1 and AC 2 for the trim motors), the blue, green and
//   yellow hydraulic systems at 300 bar with their pressure-normal flags, and the five
//   flight-control computers' pushbuttons on; the ADIRS switches on and the standard baro settings;
// - each step: the thrust-lever detents of the pilot's levers as the autothrust's interface codes
//   them; the displayed gross weight and the PFDs' maximum speed (VMO, or MMO as a CAS, gear and
//   flaps up) as the display management publishes them; and the elevation of flat ground under the
//   start position and the height above it, as the terrain model publishes them.
#include "core/BusSignals.h"
#include "core/CAtmosphere.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "engines/KWP0001_02_Engines.h"
#include "engines/ThrottleBox.h"
#include "flightcontrols/FlightControlSystem.h"
#include "flightcontrols/KWP0001_02_FlapControlUnit.h"
#include "flightmodel/A330_Aero.h"
#include "flightmodel/KWP0001_02_Eqm.h"
#include "flightmodel/RealTimeAtmosphere.h"
#include "systems/AirDataSystem.h"
#include "systems/CUnderCarriage.h"
#include "systems/ElectricModel.h"
#include "systems/KWP0001_02_Irs.h"
#include "systems/KWP0001_02_RadioAltimeter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

class FlightHarness
{
public:
    static constexpr double kDt = 1.0 / 60.0;
    static constexpr double kMaxThrust = 2.0 * 316000.0; // N, the two engines' rated thrust
    static constexpr double kRestHeight = 5.5;           // m, height above the ground at rest
    static constexpr int kStartRequestSteps = 16;        // the run-state manager's request hold
    static constexpr double kEngineStartHold = 21.0;     // s, Engines On holds the engines 20 s
    static constexpr double kInitialLever = 50.0;        // %
    static constexpr int kLeverSteps = 4;                // one quarter-rate lever-box step
    static constexpr int kPoweredBuses = 9;              // all but the APU battery bus
    static constexpr double kHydraulicPressure = 300.0;  // bar
    static constexpr double kVmo = 330.0 * Units::kKnotLegacy; // m/s, 330 kt
    static constexpr double kMmo = 0.86;

    explicit FlightHarness(double grossMassKg) : rec_(std::make_unique<GenericSimSharedMemory>())
    {
        rec_->options.aircraftType = 7;
        rec_->options.seaLevelPressure = Units::kIsaSeaLevelPressure;
        rec_->options.seaLevelTemperature = 288.15;
        // The load table first: each load's owner reads its buses at construction.
        electrics_ = std::make_unique<ElectricModel>(rec_.get());
        PowerUp();
        atmosphere_ = std::make_unique<RealTimeAtmosphere>(rec_.get());
        flightControls_ = std::make_unique<FlightControlSystem>(rec_.get());
        aero_ = std::make_unique<A330_Aero>(rec_.get());
        eqm_ = std::make_unique<KWP0001_02_Eqm>(rec_.get());
        engines_ = std::make_unique<KWP0001_02_Engines>(rec_.get());
        levers_ = std::make_unique<ThrottleBox>(rec_.get());
        irs_ = std::make_unique<KWP0001_02_Irs>(rec_.get());
        airData_ = std::make_unique<AirDataSystem>(rec_.get());
        flaps_ = std::make_unique<KWP0001_02_FlapControlUnit>(rec_.get());
        gear_ = std::make_unique<CUnderCarriage>(rec_.get());
        radioAltimeter_ = std::make_unique<KWP0001_02_RadioAltimeter>(rec_.get());
        // Flat ground 5.5 m below the start position, where the legs carry the aircraft level.
        groundElevation_ = rec_->aircraftState.altitude - kRestHeight;
        rec_->aircraftState.fuelOnBoard = grossMassKg - eqm_->GetBaseMass();
        // Engines On: fuel to both engines, the master switches on and the start request.
        AircraftStateArea& a = rec_->aircraftState;
        a.fuelFeedEngine1 = a.fuelFeedEngine2 = 1;
        a.engineFuelSupply[0] = a.engineFuelSupply[1] = 1.0;
        rec_->panels.engineStartSwitch1 = rec_->panels.engineStartSwitch2 = rec_->panels.engineStartSwitch3 = 1;
        rec_->requests.engineStartRequest = 1;
        rec_->requests.irsAlignRequest = 1;
        rec_->autoflight.athrMode12 = 1;
        PresetLevers(kInitialLever); // half travel until a trim moves them
    }

    GenericSimSharedMemory& Record() { return *rec_; }
    AircraftStateArea& State() { return rec_->aircraftState; }
    KWP0001_02_Eqm& Eqm() { return *eqm_; }
    double Lever() const { return rec_->aircraftState.throttleBoxOut[0].leverAngle; }
    double N1() const { return rec_->aircraftState.engines[0].engineN1; }
    double Epr() const { return rec_->buses[2].signal[bussignal::kEpr].slot[0].GetDouble(); }
    // Both levers and throttles to the percentage at the lever box's next step.
    void PresetLevers(double percent)
    {
        rec_->requests.value12.value = percent;
        rec_->requests.value12.newValue = 1;
    }
    double Thrust() const { return rec_->aircraftState.engineForceX; }
    long Steps() const { return steps_; }
    const FlightControlSystem& FlightControls() const { return *flightControls_; }

    // One model step of 1/60 s in the executive's order.
    void ModelStep()
    {
        GenericSimSharedMemory& r = *rec_;
        AircraftStateArea& a = r.aircraftState;
        if (steps_ == kStartRequestSteps) {
            r.requests.engineStartRequest = 0;
            r.requests.irsAlignRequest = 0;
        }
        if (followLevers && a.thrustTrimActive) {
            r.pilotInputs.throttleLever1 = a.throttleBoxOut[0].leverAngle;
            r.pilotInputs.throttleLever2 = a.throttleBoxOut[1].leverAngle;
        }
        WriteNeighbours();
        const int trimState = a.trimState;
        if (trimState >= 2 && trimState <= 4) {
            flightControls_->SetTrimMode(true);
            atmosphere_->Update();
            eqm_->Update(kDt);
            aero_->Update(kDt);
            levers_->Update(kDt);
            engines_->Update(kDt);
        } else {
            flightControls_->SetTrimMode(false);
        }
        atmosphere_->Update();
        flightControls_->Update(kDt);
        irs_->Update(kDt);
        radioAltimeter_->Update(kDt);
        for (int half = 0; half < 2; ++half) {
            a.groundElevation = groundElevation_;
            a.heightAboveTerrain = a.altitude - groundElevation_;
            gear_->Step(kDt / 2.0);
            eqm_->Update(kDt / 2.0);
        }
        ++phase_;
        if (phase_ % 2 == 0) {
            aero_->Update(2.0 * kDt);
        } else {
            engines_->Update(2.0 * kDt);
            airData_->Update(2.0 * kDt);
        }
        if (phase_ % 4 == 3) {
            flaps_->Update(4.0 * kDt);
            levers_->Update(4.0 * kDt);
        }
        ++steps_;
    }

    // Waits at the start position on the gear, the levers at idle, for the seconds and at least
    // until the engines run free of their start hold; then the levers return where they were.
    void WaitOnGround(double seconds)
    {
        const SimRequestArea& q = rec_->requests;
        const double lever = q.value12.newValue ? q.value12.value : Lever(); // a preset still to come
        PresetLevers(0.0);
        const long start = steps_;
        while ((steps_ - start) * kDt < seconds || steps_ * kDt < kEngineStartHold)
            ModelStep();
        PresetLevers(lever);
        for (int i = 0; i < kLeverSteps; ++i)
            ModelStep();
    }

    // Requests an in-air trim as the run-state manager does (pitch and stabiliser requests, heading
    // east, wings level), with the gear set up, and steps until the hold is released; false when it is not within the cap.
    bool Trim(double trueAirspeed, double altitude, double pitch, double stabiliser, long stepCap = 20000)
    {
        SimRequestArea& r = rec_->requests;
        r.value2Speed.value = trueAirspeed;
        r.value1Altitude.value = altitude;
        r.value5Heading.value = 90.0;
        r.value6.value = pitch;
        r.value7.value = 0.0;
        r.value11StabTrim.value = stabiliser;
        r.value13.value = 0.0; // the gear set up for the reposition
        r.value13.newValue = 1;
        r.repositionPending = 1;
        r.inAirReposition = 1;
        const long start = steps_;
        while (r.repositionPending && steps_ - start < stepCap) {
            ModelStep();
        }
        trimSteps_ = steps_ - start;
        return r.repositionPending == 0;
    }
    long TrimSteps() const { return trimSteps_; }
    // The throttles follow the levers while the trim moves them; cleared, they stay where they are.
    bool followLevers = true;

private:
    // What the Power action leaves on: the buses, the hydraulic systems, the computers' pushbuttons;
    // and the air data and inertial reference panel.
    void PowerUp()
    {
        GenericSimSharedMemory& r = *rec_;
        AircraftStateArea& a = r.aircraftState;
        for (int bus = 0; bus < kPoweredBuses; ++bus)
            a.electricalBuses[bus].powered = 1;
        for (int system = 0; system < 3; ++system) {
            a.hydSystemOutputs[system].pressure = kHydraulicPressure;
            a.hydSystemStatus[system].pressureNormal = 1;
        }
        CockpitPanelArea& p = r.panels;
        p.resetPanelSwitch1 = p.resetPanelSwitch2 = p.resetPanelSwitch3 = p.resetPanelSwitch4 =
            p.resetPanelSwitch5 = 1;
        for (int n = 0; n < 3; ++n)
            p.adirsSwitches[n] = 1;
        p.efisControls[0].baroSetting = p.efisControls[1].baroSetting = 1013.25f;
        p.standbyBaroSetting = 1013;
    }

    // The autothrust interface's detent of a lever position: 0 MAX REV, 2 IDLE, 3 ACTIVE RANGE,
    // 4 MCT, 5 TOGA.
    static std::int32_t Detent(double lever)
    {
        if (lever < -10.0)
            return 0;
        if (lever < 2.0)
            return 2;
        if (lever < 80.0)
            return 3;
        return lever < 97.0 ? 4 : 5;
    }

    // The outputs of the autothrust interface and the display management that the flight-control
    // computers read.
    void WriteNeighbours()
    {
        GenericSimSharedMemory& r = *rec_;
        const AircraftStateArea& a = r.aircraftState;
        r.autoflight.leftThrustLeverDetent = Detent(r.pilotInputs.throttleLever1);
        r.autoflight.rightThrustLeverDetent = Detent(r.pilotInputs.throttleLever2);
        SdPermanentData& sd = r.displayOutputs.sd.permanent;
        sd.grossWeight = static_cast<float>(std::floor(eqm_->GetTotalMass() / 10.0) * 10.0);
        sd.grossWeightStatus = 0;
        const double maxSpeed = std::min(kVmo, standardAtmosphere_.CasFromMach(kMmo, a.altitude));
        for (PfdOutputBlock& pfd : r.displayOutputs.pfd) {
            pfd.overspeedMps = static_cast<float>(maxSpeed);
            pfd.overspeedStatus = 0;
        }
    }

    std::unique_ptr<GenericSimSharedMemory> rec_;
    std::unique_ptr<ElectricModel> electrics_;
    std::unique_ptr<RealTimeAtmosphere> atmosphere_;
    std::unique_ptr<FlightControlSystem> flightControls_;
    std::unique_ptr<A330_Aero> aero_;
    std::unique_ptr<KWP0001_02_Eqm> eqm_;
    std::unique_ptr<CUnderCarriage> gear_;
    std::unique_ptr<KWP0001_02_Engines> engines_;
    std::unique_ptr<ThrottleBox> levers_;
    std::unique_ptr<KWP0001_02_Irs> irs_;
    std::unique_ptr<AirDataSystem> airData_;
    std::unique_ptr<KWP0001_02_FlapControlUnit> flaps_;
    std::unique_ptr<KWP0001_02_RadioAltimeter> radioAltimeter_;
    CAtmosphere standardAtmosphere_{0};
    int phase_ = 0;
    double groundElevation_ = 0.0;
    long steps_ = 0;
    long trimSteps_ = 0;
};
