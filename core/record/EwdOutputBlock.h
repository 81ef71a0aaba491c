#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// E/WD output block, written by the display management.
struct EwdOutputBlock
{
    static constexpr std::size_t kSize = 244;

    std::uint8_t reserved_0[12];
    std::uint8_t sourceAvailable; // +12 non-zero: a display management computer supplies the display
    std::uint8_t powerBits;       // +13 bit n: power of display n (0, 1 PFDs; 2, 3 NDs)
    std::uint8_t reserved_14[230];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(EwdOutputBlock);
ZZ_BLOCK_FIELD(EwdOutputBlock, sourceAvailable, 12);
ZZ_BLOCK_FIELD(EwdOutputBlock, powerBits, 13);
