#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// PFD output block of one side, written by the display management.
struct PfdOutputBlock
{
    static constexpr std::size_t kSize = 224;

    std::uint8_t reserved_0[12];
    std::uint8_t sourceAvailable; // +12 non-zero: a display management computer supplies the display
    std::uint8_t powerBits;       // +13 bit n: power of display n (0, 1 PFDs; 2, 3 NDs)
    std::uint8_t reserved_14[210];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(PfdOutputBlock);
ZZ_BLOCK_FIELD(PfdOutputBlock, sourceAvailable, 12);
ZZ_BLOCK_FIELD(PfdOutputBlock, powerBits, 13);
