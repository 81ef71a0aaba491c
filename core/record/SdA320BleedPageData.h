/*
 * Fixes the byte layout of one display page as a packed 328-byte block: duct readings first, then
 * valve codes, flags, and the pack and engine entries. It holds plain data with no logic and no
 * default values, so whoever creates one must fill it. The assertions at the end stop the build
 * when a member moves.
 */
#pragma once
// The A320 BLEED page (code 29): the A320 bleed block with its valve codes and engine flags.
#include "core/record/RecordLayout.h"
#include "core/record/SdPageRecords.h"

#pragma pack(push, 1)
struct SdA320BleedPageData
{
    static constexpr std::size_t kSize = 328;

    // Each duct takes 12 bytes (15 x 12 = 180) with its pressure 4 bytes in.
    SdBleedDuct ducts[15]; // +0
    std::uint8_t reserved_180[4];
    std::int32_t hpValve1;    // +184 open 3, shut 4
    std::int32_t bleedValve1; // +188
    std::uint8_t reserved_192[16];
    std::int32_t hpValve2;    // +208
    std::int32_t bleedValve2; // +212
    std::uint8_t reserved_216[16];
    std::int32_t apuValve;        // +232
    std::int32_t crossbleedValve; // +236 open 3, shut 4
    std::int32_t ramAirValve;     // +240
    std::uint8_t apuShown;        // +244
    std::uint8_t groundShown;     // +245
    std::uint8_t reserved_246;
    std::uint8_t engineAvailable[2]; // +247
    std::uint8_t antiIce[2];         // +249
    std::uint8_t reserved_251;
    // Packs take 16 bytes each and engines 12, so 252 + 32 = 284 and 284 + 24 = 308. A size change
    // in either shared type moves everything after it.
    SdBleedPack packs[2];       // +252
    SdBleedEngine engines[2];   // +284
    std::int32_t packValves[2]; // +308
    std::uint8_t reserved_316[4];
    float outletPressure; // +320
    std::uint8_t reserved_324[4];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdA320BleedPageData);
// Checking several indices pins the element size too: 16, 76 and 148 fit only a 12-byte step, as 6
// x 12 + 4 = 76.
ZZ_BLOCK_FIELD(SdA320BleedPageData, ducts[1].pressure, 16);
ZZ_BLOCK_FIELD(SdA320BleedPageData, ducts[6].pressure, 76);
ZZ_BLOCK_FIELD(SdA320BleedPageData, ducts[12].pressure, 148);
ZZ_BLOCK_FIELD(SdA320BleedPageData, hpValve1, 184);
ZZ_BLOCK_FIELD(SdA320BleedPageData, hpValve2, 208);
ZZ_BLOCK_FIELD(SdA320BleedPageData, crossbleedValve, 236);
ZZ_BLOCK_FIELD(SdA320BleedPageData, ramAirValve, 240);
ZZ_BLOCK_FIELD(SdA320BleedPageData, engineAvailable, 247);
ZZ_BLOCK_FIELD(SdA320BleedPageData, antiIce, 249);
ZZ_BLOCK_FIELD(SdA320BleedPageData, packs, 252);
ZZ_BLOCK_FIELD(SdA320BleedPageData, engines, 284);
ZZ_BLOCK_FIELD(SdA320BleedPageData, engines[1].temperatureNormal, 304);
ZZ_BLOCK_FIELD(SdA320BleedPageData, packValves, 308);
ZZ_BLOCK_FIELD(SdA320BleedPageData, outletPressure, 320);
