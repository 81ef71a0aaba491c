/*
 * Lays out one display page as a packed 96-byte block, twelve single-byte flags followed by three
 * equal hydraulic system entries, with offsets checked at build time.
 */
#pragma once
// The A320 HYD page (code 23).
#include "core/record/RecordLayout.h"
#include "core/record/SdHydPageData.h"

#pragma pack(push, 1)
struct SdA320HydPageData
{
    static constexpr std::size_t kSize = 96;

    std::uint8_t ptuFlags[3];        // +0
    std::uint8_t ratFlags[3];        // +3
    std::uint8_t engineRunning[2];   // +6
    std::uint8_t yellowElecPumpOn;   // +8 always 0
    std::uint8_t yellowElecPumpOvht; // +9 always 0
    std::uint8_t blueElecPumpOvht;   // +10 always 0
    std::uint8_t blueElecPumpOn;     // +11
    // The order is part of the format, so index by it. Each entry takes 28 bytes: YELLOW starts at
    // 12 + 2 x 28 = 68 and ends at 96, the block size.
    SdHydSystemData systems[3];      // +12 GREEN, BLUE, YELLOW
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdA320HydPageData);
ZZ_BLOCK_FIELD(SdA320HydPageData, ratFlags, 3);
ZZ_BLOCK_FIELD(SdA320HydPageData, engineRunning, 6);
ZZ_BLOCK_FIELD(SdA320HydPageData, blueElecPumpOn, 11);
ZZ_BLOCK_FIELD(SdA320HydPageData, systems, 12);
ZZ_BLOCK_FIELD(SdA320HydPageData, systems[2], 68);
