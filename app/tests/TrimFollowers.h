#pragma once
// The pilot's part in a trim through the thrust-lever box: while the trim moves the thrust levers
// the throttle inputs follow them, so that the levers stay where the trim left them when it ends.
// (The stabiliser follows the trim through the flight-control system's stabiliser trim.)
#include "core/record/GenericSimSharedMemory.h"

struct TrimFollowers
{
    // Before each model step or frame.
    void Follow(GenericSimSharedMemory& r)
    {
        const AircraftStateArea& a = r.aircraftState;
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
