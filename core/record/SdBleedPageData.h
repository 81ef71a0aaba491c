#pragma once
// The BLEED page's data in the SD page data (SD page code 7).
#include "core/record/RecordLayout.h"
#include "core/record/SdPageRecords.h"

#pragma pack(push, 1)
struct SdBleedPageData
{
    static constexpr std::size_t kSize = 209;
    static constexpr int kDuctCount = 9;
    static constexpr int kValveCount = 9;

    // +0 the air source table: temperature, pressure and a flow above 0 of each entry.
    SdBleedDuct duct[kDuctCount];
    SdBleedPack pack[2];     // +108
    SdBleedEngine engine[2]; // +140
    // +164 valve codes: 0, 1 engine bleed valves, 2, 3 HP valves, 4 APU bleed valve, 5 crossbleed,
    // 6, 7 pack valves, 8 ram air; 1 open and 2 shut, 3 open and 4 shut for the HP and
    // crossbleed valves, 10 in transit.
    std::int32_t valvePosition[kValveCount];
    std::uint8_t ductOverpressure[2]; // +200
    std::uint8_t apuShown;            // +202
    std::uint8_t groundShown;         // +203
    std::uint8_t onGround;            // +204 both main gear weight-on-wheels flags
    std::uint8_t engineAvailable[2];  // +205 engine running
    std::uint8_t antiIce[2];          // +207
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdBleedPageData);
ZZ_BLOCK_FIELD(SdBleedPageData, duct[8], 96);
ZZ_BLOCK_FIELD(SdBleedPageData, pack, 108);
ZZ_BLOCK_FIELD(SdBleedPageData, engine, 140);
ZZ_BLOCK_FIELD(SdBleedPageData, engine[1].pressureNormal, 161);
ZZ_BLOCK_FIELD(SdBleedPageData, valvePosition, 164);
ZZ_BLOCK_FIELD(SdBleedPageData, ductOverpressure, 200);
ZZ_BLOCK_FIELD(SdBleedPageData, apuShown, 202);
ZZ_BLOCK_FIELD(SdBleedPageData, groundShown, 203);
ZZ_BLOCK_FIELD(SdBleedPageData, onGround, 204);
ZZ_BLOCK_FIELD(SdBleedPageData, engineAvailable, 205);
ZZ_BLOCK_FIELD(SdBleedPageData, antiIce, 207);
