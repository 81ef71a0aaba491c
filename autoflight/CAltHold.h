#pragma once
// ALT HOLD (pitch mode 3, and the ALT sub-mode of VNAV) holds the captured altitude; ALT HOLD PB
// (pitch mode 11) holds the altitude at which the FCU ALT pushbutton engaged it. The command fades in
// over 10 s after each engagement and is softened at high speed.
#include "autoflight/CApBase.h"

class CAltHold : public CApBase
{
public:
    CAltHold();

    // Writes the law's gains into the record and clears the engagement fade.
    void Initialise();
    bool CanEngage() const;
    // ALT HOLD on the captured altitude; returns the pitch command (degrees).
    double Update(bool firstStep);
    // ALT HOLD PB on the present altitude.
    double UpdateFromPushbutton(bool firstStep);

    double GetHoldTarget() const { return holdTarget; }
    double GetEngageRamp() const { return engageRamp; }

private:
    double Law();

    double holdTarget = 0.0; // m, standard-altitude frame
    double engageRamp = 0.0; // 0 .. 1
};
