#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// SD output block, written by the display management; the SD page data block starts at +56.
struct SdOutputBlock
{
    static constexpr std::size_t kSize = 1024;

    std::uint8_t reserved_0[8];
    std::int32_t pageCode;        // +8 SD page code
    std::uint8_t sourceAvailable; // +12 non-zero: a display management computer supplies the display
    std::uint8_t powerBits;       // +13 bit n: power of display n (0, 1 PFDs; 2, 3 NDs)
    std::uint8_t reserved_14[1010];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdOutputBlock);
ZZ_BLOCK_FIELD(SdOutputBlock, pageCode, 8);
ZZ_BLOCK_FIELD(SdOutputBlock, sourceAvailable, 12);
ZZ_BLOCK_FIELD(SdOutputBlock, powerBits, 13);
