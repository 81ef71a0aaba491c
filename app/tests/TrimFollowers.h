#pragma once
// Stand in for the engines and the stabiliser while the systems executive trims the aircraft,
// as the flight model's own harness does: the stabiliser takes the trim's setting while the trim
// runs, and the thrust of two engines follows a lever that the trim's thrust correction moves
// (10 %/s per unit of correction).
#include "core/record/GenericSimSharedMemory.h"

#include <algorithm>

struct TrimFollowers
{
    static constexpr double kMaxThrust = 2.0 * 316000.0; // N, two engines at full lever
    double lever = 50.0;                                 // %

    // Before each model step of dt seconds.
    void Follow(AircraftStateArea& a, double dt)
    {
        if (a.trimInProgress)
            a.stabiliserPosition = a.trimStabiliserSetting;
        if (a.thrustTrimActive)
            lever = std::clamp(lever + 10.0 * a.thrustCorrection * dt, 0.0, 100.0);
        a.engineForceX = lever / 100.0 * kMaxThrust;
    }
};
