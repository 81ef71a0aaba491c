#pragma once
// ALT* (pitch mode 4, and the ALT* sub-mode of VNAV): decides when an altitude capture starts and
// when it is complete, and meanwhile flies the channel's V/S law on a vertical speed that shrinks
// with the remaining altitude error.
#include "autoflight/CApBase.h"

class CAltAcquire : public CApBase
{
public:
    CAltAcquire();

    // Writes the mode's record value.
    void Initialise();
    // The capture condition; advances the hold-off timers at every call.
    bool CaptureCondition();
    // The capture is complete (within 20 ft); stores the residual error in the block.
    bool IsCaptured();
    // The mode step; returns the pitch command (degrees).
    double Update(bool firstStep);
    // The four lines of the "ALT * LAW" debug page.
    void WriteDebugLines();

    double GetTargetVs() const { return targetVs; }
    double GetEntryVs() const { return entryVs; }
    double GetMinimumVs() const { return minimumVs; }
    bool IsForcedCapture() const { return forcedCapture; }

private:
    double targetVs = 0.0;  // m/s
    double entryVs = 0.0;   // m/s, magnitude
    double minimumVs = 0.0; // m/s
    double bleed = 0.0;     // shown only
    bool forcedCapture = false;
    double changeTimer = 0.0; // s
    double lastSelectedAltitude = 0.0;
    double recaptureTimer = 0.0; // s
};
