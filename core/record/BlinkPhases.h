#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Display blink phases.
struct BlinkPhases
{
    static constexpr std::size_t kStart = 4818;
    static constexpr std::size_t kSize = 2;

    std::uint8_t fast; // +4818 1 for 30 model steps, 0 for 31
    std::uint8_t slow; // +4819 1 for 60 model steps, 0 for 61
};
#pragma pack(pop)

ZZ_RECORD_AREA(BlinkPhases);
ZZ_RECORD_FIELD(BlinkPhases, fast, 4818);
ZZ_RECORD_FIELD(BlinkPhases, slow, 4819);
