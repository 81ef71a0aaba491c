/*
 * Fixes the 24-byte stride on which the entry offsets of the inoperative-systems list depend.
 */
#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// One entry of the inoperative-systems list.
struct InoperativeSystemEntry
{
    static constexpr std::size_t kSize = 24;

    std::int16_t slotIndex; // +0
    // Packing adds no padding, so these two bytes are what keeps systemId on a 4-byte offset.
    std::uint8_t reserved_2[2];
    std::int32_t systemId; // +4
    char name[16];         // +8
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(InoperativeSystemEntry);
ZZ_BLOCK_FIELD(InoperativeSystemEntry, slotIndex, 0);
ZZ_BLOCK_FIELD(InoperativeSystemEntry, systemId, 4);
ZZ_BLOCK_FIELD(InoperativeSystemEntry, name, 8);
