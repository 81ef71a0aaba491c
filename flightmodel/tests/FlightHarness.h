#pragma once

// Steps the flight model as the systems executive does, with the least of the
// neighbours that a trim and a free flight need: a stabiliser that follows the
// trim's setting while the trim runs and then stays; two engines whose thrust
// follows a lever that the trim's thrust correction moves (10 %/s per unit of
// correction); flat ground under the start position; and the real undercarriage, which carries the aircraft
// while it waits at the start position and is set up for a reposition in the air.
#include "core/record/GenericSimSharedMemory.h"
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
    static constexpr double kMaxThrust = 2.0 * 316000.0;    // N, two engines at full lever
    static constexpr double kLeverRatePerCorrection = 10.0; // %/s per unit of thrust correction
    static constexpr double kRestHeight = 5.5;              // m, height above the ground at rest

    explicit FlightHarness(double grossMassKg) : rec_(std::make_unique<GenericSimSharedMemory>())
    {
        rec_->options.aircraftType = 7;
        rec_->options.seaLevelPressure = 101325.0;
        rec_->options.seaLevelTemperature = 288.15;
        atmosphere_ = std::make_unique<RealTimeAtmosphere>(rec_.get());
        aero_ = std::make_unique<A330_Aero>(rec_.get());
        eqm_ = std::make_unique<KWP0001_02_Eqm>(rec_.get());
        gear_ = std::make_unique<CUnderCarriage>(rec_.get());
        // Flat ground 5.5 m below the start position, where the legs carry the aircraft level.
        groundElevation_ = rec_->aircraftState.altitude - kRestHeight;
        rec_->aircraftState.fuelOnBoard = grossMassKg - eqm_->GetBaseMass();
    }

    GenericSimSharedMemory& Record() { return *rec_; }
    AircraftStateArea& State() { return rec_->aircraftState; }
    KWP0001_02_Eqm& Eqm() { return *eqm_; }
    double Lever() const { return lever_; }
    double Thrust() const { return rec_->aircraftState.engineForceX; }
    long Steps() const { return steps_; }

    // One model step of 1/60 s in the executive's order.
    void ModelStep()
    {
        const int trimState = rec_->aircraftState.trimState;
        if (trimState >= 2 && trimState <= 4) {
            atmosphere_->Update();
            eqm_->Update(kDt);
            aero_->Update(kDt);
            Engines(kDt);
        }
        atmosphere_->Update();
        Stabiliser();
        for (int half = 0; half < 2; ++half) {
            rec_->aircraftState.heightAboveTerrain = rec_->aircraftState.altitude - groundElevation_;
            gear_->Step(kDt / 2.0);
            eqm_->Update(kDt / 2.0);
        }
        if (steps_ % 2 == 0) {
            aero_->Update(2.0 * kDt);
        }
        Engines(kDt);
        ++steps_;
    }

    // Waits at the start position on the gear, the levers at idle.
    void WaitOnGround(double seconds)
    {
        const double lever = lever_;
        lever_ = 0.0;
        for (int i = 0; i < seconds / kDt; ++i) {
            ModelStep();
        }
        lever_ = lever;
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
    void Engines(double dt)
    {
        AircraftStateArea& a = rec_->aircraftState;
        if (a.thrustTrimActive) {
            lever_ = std::clamp(lever_ + kLeverRatePerCorrection * a.thrustCorrection * dt, 0.0, 100.0);
        }
        a.engineForceX = lever_ / 100.0 * kMaxThrust;
    }

    std::unique_ptr<GenericSimSharedMemory> rec_;
    std::unique_ptr<RealTimeAtmosphere> atmosphere_;
    std::unique_ptr<A330_Aero> aero_;
    std::unique_ptr<KWP0001_02_Eqm> eqm_;
    std::unique_ptr<CUnderCarriage> gear_;
    double lever_ = 50.0;
    double groundElevation_ = 0.0;
    long steps_ = 0;
    long trimSteps_ = 0;
};
