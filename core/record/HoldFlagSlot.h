#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// One hold flag of the run-state request area; only its second byte is used.
struct HoldFlagSlot
{
    static constexpr std::size_t kSize = 8;

    std::uint8_t reserved_0[1];
    std::uint8_t flag; // +1 non-zero: the hold is on
    std::uint8_t reserved_2[6];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(HoldFlagSlot);
ZZ_BLOCK_FIELD(HoldFlagSlot, flag, 1);
