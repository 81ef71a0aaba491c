#pragma once
// Stands in for the flight controls' stabiliser while the systems executive trims the aircraft,
// and does the pilot's part in a trim through the thrust-lever box: the stabiliser takes the
// trim's setting while the trim runs, and while the trim moves the thrust levers the throttle
// inputs follow them, so that the levers stay where the trim left them when it ends.
#include "core/record/GenericSimSharedMemory.h"

struct TrimFollowers
{
    // Before each model step or frame.
    void Follow(GenericSimSharedMemory& r)
    {
        AircraftStateArea& a = r.aircraftState;
        if (a.trimInProgress)
            a.stabiliserPosition = a.trimStabiliserSetting;
        if (a.thrustTrimActive) {
            r.pilotInputs.throttleLever1 = a.throttleBoxOut[0].leverAngle;
            r.pilotInputs.throttleLever2 = a.throttleBoxOut[1].leverAngle;
            lever = a.throttleBoxOut[0].leverAngle;
        }
    }

    // Where the last trim left the levers, %.
    double Lever() const { return lever; }

    double lever = 0.0;
};

// The main dialog's Engines On without the dialog: fuel to both engines, the master switches on,
// and the engine start request, which the caller clears after the run-state manager's hold.
inline void RequestEnginesOn(GenericSimSharedMemory& r)
{
    r.aircraftState.fuelFeedEngine1 = 1;
    r.aircraftState.fuelFeedEngine2 = 1;
    r.panels.engineStartSwitch1 = 1;
    r.panels.engineStartSwitch2 = 1;
    r.panels.engineStartSwitch3 = 1;
    r.requests.engineStartRequest = 1;
}
