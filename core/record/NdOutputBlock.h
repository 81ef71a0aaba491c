#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// ND output block of one side, written by the display management; the clock text starts at +80.
struct NdOutputBlock
{
    static constexpr std::size_t kSize = 368;

    std::uint8_t reserved_0[12];
    std::uint8_t sourceAvailable; // +12 non-zero: a display management computer supplies the display
    std::uint8_t powerBits;       // +13 bit n: power of display n (0, 1 PFDs; 2, 3 NDs)
    std::uint8_t reserved_14[354];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(NdOutputBlock);
ZZ_BLOCK_FIELD(NdOutputBlock, sourceAvailable, 12);
ZZ_BLOCK_FIELD(NdOutputBlock, powerBits, 13);
