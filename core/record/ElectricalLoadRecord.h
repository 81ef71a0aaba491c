#pragma once

#include "core/record/RecordLayout.h"

// One entry of the load table: the buses that feed an electrical load, its current on each and which
// of them it draws from.
#pragma pack(push, 1)
struct ElectricalLoadRecord
{
    static constexpr std::size_t kSize = 32;

    std::int32_t primaryBus;      // +0 normal feeding bus; -1 when none
    std::uint8_t drawFromPrimary; // +4
    std::uint8_t reserved_5[3];
    double primaryCurrent;          // +8 A
    std::int32_t alternateBus;      // +16 alternate feeding bus; -1 when none
    std::uint8_t drawFromAlternate; // +20
    std::uint8_t reserved_21[3];
    double alternateCurrent; // +24 A
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(ElectricalLoadRecord);
ZZ_BLOCK_FIELD(ElectricalLoadRecord, primaryBus, 0);
ZZ_BLOCK_FIELD(ElectricalLoadRecord, drawFromPrimary, 4);
ZZ_BLOCK_FIELD(ElectricalLoadRecord, primaryCurrent, 8);
ZZ_BLOCK_FIELD(ElectricalLoadRecord, alternateBus, 16);
ZZ_BLOCK_FIELD(ElectricalLoadRecord, drawFromAlternate, 20);
ZZ_BLOCK_FIELD(ElectricalLoadRecord, alternateCurrent, 24);
