#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// The outputs of one thrust lever of the thrust-lever box.
struct ThrottleBoxOut
{
    static constexpr std::size_t kSize = 32;

    double leverInputCopy; // +0 copy of the pilot's throttle input of the lever
    double leverAngle;     // +8 0..100: 2 IDLE, 80 CL, 92 MCT/FLX, 100 TOGA
    double leverMax;       // +16 upper lever limit
    double leverMin;       // +24 lower lever limit
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(ThrottleBoxOut);
ZZ_BLOCK_FIELD(ThrottleBoxOut, leverInputCopy, 0);
ZZ_BLOCK_FIELD(ThrottleBoxOut, leverAngle, 8);
ZZ_BLOCK_FIELD(ThrottleBoxOut, leverMax, 16);
ZZ_BLOCK_FIELD(ThrottleBoxOut, leverMin, 24);
