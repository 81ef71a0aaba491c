#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Screen block of one MCDU side; its second part starts at +360. Laid out by the MCDU framework.
struct McduScreenBlock
{
    static constexpr std::size_t kSize = 700;

    static constexpr std::size_t kClearedSize = 692; // bytes a reset clears, from the start
    static constexpr int kAnnunciatorsLit = 3;          // both annunciator lights

    std::int32_t annunciators[2]; // +0 annunciator words
    std::uint8_t reserved_8[353];
    std::uint8_t displayEnabled; // +361 the side's MCDU has power available
    std::uint8_t reserved_362[338];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(McduScreenBlock);
ZZ_BLOCK_FIELD(McduScreenBlock, annunciators, 0);
ZZ_BLOCK_FIELD(McduScreenBlock, displayEnabled, 361);
