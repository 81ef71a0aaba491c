/*
 * Stores a fixed-capacity list inline, its count ahead of its entries, so the block holds no
 * pointers.
 */
#pragma once

#include "core/record/InoperativeSystemEntry.h"
#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// The inoperative-systems list: three level words, the entry count and 17 entries.
struct InoperativeSystemsList
{
    static constexpr std::size_t kSize = 428;

    std::int32_t levelWord1; // +0
    std::int32_t levelWord2; // +4
    std::int32_t levelWord3; // +8
    std::uint8_t reserved_12[4];
    // Must stay within 0 to 17: a larger count would lead a reader past the end of the block.
    std::int32_t entryCount;            // +16
    InoperativeSystemEntry entries[17]; // +20
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(InoperativeSystemsList);
ZZ_BLOCK_FIELD(InoperativeSystemsList, levelWord1, 0);
ZZ_BLOCK_FIELD(InoperativeSystemsList, levelWord2, 4);
ZZ_BLOCK_FIELD(InoperativeSystemsList, levelWord3, 8);
ZZ_BLOCK_FIELD(InoperativeSystemsList, entryCount, 16);
ZZ_BLOCK_FIELD(InoperativeSystemsList, entries, 20);
// The last entry starts at 20 + 16 x 24 = 404 and ends at 428, the block's size.
ZZ_BLOCK_FIELD(InoperativeSystemsList, entries[16], 404);
