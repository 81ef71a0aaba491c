#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// The SD key words for an outside ECAM control panel, written by the SD page management.
struct SdKeyLampBlock
{
    static constexpr std::size_t kSize = 6;

    std::int16_t keyEcho; // +0 low 16 bits of the panel key word
    std::int16_t lampKey; // +2 the key whose lamp is lit, 99 none
    std::uint8_t reserved_4[1];
    std::uint8_t lampTest; // +5 light test while the SD is powered
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdKeyLampBlock);
ZZ_BLOCK_FIELD(SdKeyLampBlock, keyEcho, 0);
ZZ_BLOCK_FIELD(SdKeyLampBlock, lampKey, 2);
ZZ_BLOCK_FIELD(SdKeyLampBlock, lampTest, 5);
