/*
 * Fixed 40-byte record pairing a long and a short text with an integer key.
 */
#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// One entry of the status-text table.
struct StatusTextEntry
{
    static constexpr std::size_t kSize = 40;

    char text[24];      // +0
    char shortText[10]; // +24
    // Fills 34 and 35, so key starts at 24 + 10 + 2 = 36.
    std::uint8_t reserved_34[2];
    std::int32_t key; // +36
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(StatusTextEntry);
ZZ_BLOCK_FIELD(StatusTextEntry, text, 0);
ZZ_BLOCK_FIELD(StatusTextEntry, shortText, 24);
ZZ_BLOCK_FIELD(StatusTextEntry, key, 36);
