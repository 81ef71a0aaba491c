#pragma once

// Steps the flight model as the systems executive does, with the least of the
// neighbours that a trim and a free flight need: a stabiliser that follows the
// trim's setting while the trim runs and then stays; the real thrust-lever box
// and engines, started as Engines On starts them, with fuel supplied; the
// throttles following the levers while the trim moves them, and the lever box
// holding its levers in the autothrust's lever-hold mode (the autothrust is not
// built yet), so that the thrust stays where the trim left it; flat ground under
// the start position; and the real undercarriage, which carries the aircraft
// while it waits at the start position and is set up for a reposition in the air.
#include "core/record/GenericSimSharedMemory.h"
#include "engines/KWP0001_02_Engines.h"
#include "engines/ThrottleBox.h"
#include "flightmodel/A330_Aero.h"
#include "flightmodel/KWP0001_02_Eqm.h"
#include "flightmodel/RealTimeAtmosphere.h"
#include "systems/CUnderCarriage.h"

#include <algorithm>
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

    explicit FlightHarness(double grossMassKg) : rec_(std::make_unique<GenericSimSharedMemory>())
    {
        rec_->options.aircraftType = 7;
        rec_->options.seaLevelPressure = 101325.0;
        rec_->options.seaLevelTemperature = 288.15;
        atmosphere_ = std::make_unique<RealTimeAtmosphere>(rec_.get());
        aero_ = std::make_unique<A330_Aero>(rec_.get());
        eqm_ = std::make_unique<KWP0001_02_Eqm>(rec_.get());
        gear_ = std::make_unique<CUnderCarriage>(rec_.get());
        engines_ = std::make_unique<KWP0001_02_Engines>(rec_.get());
        levers_ = std::make_unique<ThrottleBox>(rec_.get());
        // Flat ground 5.5 m below the start position, where the legs carry the aircraft level.
        groundElevation_ = rec_->aircraftState.altitude - kRestHeight;
        rec_->aircraftState.fuelOnBoard = grossMassKg - eqm_->GetBaseMass();
        // Engines On: fuel to both engines, the master switches on and the start request.
        AircraftStateArea& a = rec_->aircraftState;
        a.fuelFeedEngine1 = a.fuelFeedEngine2 = 1;
        a.engineFuelSupply[0] = a.engineFuelSupply[1] = 1.0;
        rec_->panels.engineStartSwitch1 = rec_->panels.engineStartSwitch2 = rec_->panels.engineStartSwitch3 = 1;
        rec_->requests.engineStartRequest = 1;
        rec_->autoflight.athrMode12 = 1;
        PresetLevers(kInitialLever); // half travel until a trim moves them
    }

    GenericSimSharedMemory& Record() { return *rec_; }
    AircraftStateArea& State() { return rec_->aircraftState; }
    KWP0001_02_Eqm& Eqm() { return *eqm_; }
    double Lever() const { return rec_->aircraftState.throttleBoxOut[0].leverAngle; }
    double N1() const { return rec_->aircraftState.engines[0].engineN1; }
    double Epr() const { return rec_->buses[2].signal[KWP0001_02_Engines::kSignalEpr].slot[0].GetDouble(); }
    // Both levers and throttles to the percentage at the lever box's next step.
    void PresetLevers(double percent)
    {
        rec_->requests.value12.value = percent;
        rec_->requests.value12.newValue = 1;
    }
    double Thrust() const { return rec_->aircraftState.engineForceX; }
    long Steps() const { return steps_; }

    // One model step of 1/60 s in the executive's order.
    void ModelStep()
    {
        GenericSimSharedMemory& r = *rec_;
        AircraftStateArea& a = r.aircraftState;
        if (steps_ == kStartRequestSteps)
            r.requests.engineStartRequest = 0;
        if (a.thrustTrimActive) {
            r.pilotInputs.throttleLever1 = a.throttleBoxOut[0].leverAngle;
            r.pilotInputs.throttleLever2 = a.throttleBoxOut[1].leverAngle;
        }
        const int trimState = a.trimState;
        if (trimState >= 2 && trimState <= 4) {
            atmosphere_->Update();
            eqm_->Update(kDt);
            aero_->Update(kDt);
            levers_->Update(kDt);
            engines_->Update(kDt);
        }
        atmosphere_->Update();
        Stabiliser();
        for (int half = 0; half < 2; ++half) {
            a.heightAboveTerrain = a.altitude - groundElevation_;
            gear_->Step(kDt / 2.0);
            eqm_->Update(kDt / 2.0);
        }
        ++phase_;
        if (phase_ % 2 == 0)
            aero_->Update(2.0 * kDt);
        else
            engines_->Update(2.0 * kDt);
        if (phase_ % 4 == 3)
            levers_->Update(4.0 * kDt);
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

private:
    void Stabiliser()
    {
        AircraftStateArea& a = rec_->aircraftState;
        if (a.trimInProgress) {
            a.stabiliserPosition = a.trimStabiliserSetting;
        }
    }
    std::unique_ptr<GenericSimSharedMemory> rec_;
    std::unique_ptr<RealTimeAtmosphere> atmosphere_;
    std::unique_ptr<A330_Aero> aero_;
    std::unique_ptr<KWP0001_02_Eqm> eqm_;
    std::unique_ptr<CUnderCarriage> gear_;
    std::unique_ptr<KWP0001_02_Engines> engines_;
    std::unique_ptr<ThrottleBox> levers_;
    int phase_ = 0;
    double groundElevation_ = 0.0;
    long steps_ = 0;
    long trimSteps_ = 0;
};
