#pragma once
// The fixed-rate law of the thrust modes: the levers run up towards the limit the pilot's levers
// set, back to idle, or to full travel in the locked-thrust modes.
#include "autoflight/autothrust/CAtBase.h"

class CAtN1 : public CAtBase
{
public:
    static constexpr double kClimbRate = 2.0; // lever units per second
    static constexpr double kIdleRate = -2.0;

    CAtN1();

    // TO, MCT, FLEX and CL.
    void ClimbRate();
    // IIDLE.
    void IdleRate();
    // TOGA LK, A LOCKOUT and A FLOOR: the rate of the engine type.
    void FullRate();
};
