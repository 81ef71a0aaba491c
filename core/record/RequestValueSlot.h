#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// One value slot of the run-state request area: a new-value byte and the value.
struct RequestValueSlot
{
    static constexpr std::size_t kSize = 16;

    std::uint8_t reserved_0[1];
    std::uint8_t newValue; // +1 non-zero: a new value waits to be applied
    std::uint8_t reserved_2[6];
    double value; // +8
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(RequestValueSlot);
ZZ_BLOCK_FIELD(RequestValueSlot, newValue, 1);
ZZ_BLOCK_FIELD(RequestValueSlot, value, 8);
