#pragma once
// E/WD blocks the A320 tests and benchmarks draw: both engines at take-off
// thrust, and the take-off scene with flex and the flaps and slats travelling.
#include "core/record/EwdOutputBlock.h"

#include <cstring>

namespace a320test {

// Both engines running, thrust limit valid.
inline void FillEngines(EwdOutputBlock& b, int engineType)
{
    b.engineType = engineType;
    for (int e = 0; e < 2; ++e) {
        b.epr[e] = {1.45f, 0};
        b.n1[e] = {85.0f, 0};
        b.n2[e] = {95.0f, 0};
        b.egt[e] = {620.0f, 0};
        b.fuelFlow[e] = {1200.0f, 0};
        b.command[e] = {1.45f, 0};
        b.egtAmberLimit[e] = 635.0f;
        b.egtRedLimit[e] = 650.0f;
        b.throttle[e] = 35.0f;
    }
    std::memcpy(b.thrustLimitText, "FLX", 4);
    b.thrustLimitStatus = 0;
    b.thrustLimit = 1.48f;
    b.thrustLimitSecond = 1.482f;
    b.n1LimitLine = 98.0f;
    b.fuelOnBoard = 8450.0f;
    b.fuelOnBoardStatus = 0;
}

// The engines as above with a flex temperature, flaps and slats travelling to 1+F.
inline void FillTakeOff(EwdOutputBlock& b, int engineType)
{
    FillEngines(b, engineType);
    b.thrustLimitFlag = 1;
    b.flexTemperature = 55.7f;
    b.flapLever = 16;
    b.flapPosition = 4.0f;
    b.flapSelected = 10.0f;
    b.slatPosition = 12.0f;
    b.slatSelected = 18.0f;
}

} // namespace a320test
