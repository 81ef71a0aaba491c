#pragma once

#include "core/record/SdFctlPageData.h"
#include "core/record/SdPageRecords.h"

#pragma pack(push, 1)
// One wheel of the WHEEL pages.
struct SdWheelBlock
{
    static constexpr std::size_t kSize = 20;

    SdValueStatus brakeTemperature; // +0 degrees Celsius: 3 above 400, 2 above 300
    SdValueStatus tyrePressure;     // +8 Pa: 2 outside 303975 .. 2026500
    std::uint8_t reserved_16[1];
    std::uint8_t hottest;       // +17 the arc: the hottest wheel above 100 degrees
    std::uint8_t brakesApplied; // +18 the release mark
    std::uint8_t reserved_19[1];
};

// SD page data of the A330 WHEEL page (code 16).
struct SdWheelPageData
{
    static constexpr std::size_t kSize = 259;
    static constexpr int kWheelCount = 10;
    static constexpr int kGearCount = 3;

    SdWheelBlock wheels[kWheelCount];                      // +0 main wheels 1 to 8, then the nose wheels
    std::int32_t gearPosition[kGearCount];                 // +200 gear position codes 0 to 3
    std::int32_t doorPosition[kGearCount];                 // +212 the same codes, read as the gear door words
    SdSpoilerPair spoilers[SdFctlPageData::kSpoilerCount]; // +224
    std::int32_t autobrakeMode;                            // +248 0 LO, 1 MED, 2 MAX, 4
    std::uint8_t autoBrakeGreen;                           // +252
    std::uint8_t normBrkGreen;                             // +253
    std::uint8_t nwStrgAmber;                              // +254
    std::uint8_t alwaysZero;                               // +255
    std::uint8_t lgCtlAmber;                               // +256
    std::uint8_t antiSkidAmber;                            // +257
    std::uint8_t normBrkAmber;                             // +258
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdWheelBlock);
ZZ_BLOCK_FIELD(SdWheelBlock, tyrePressure, 8);
ZZ_BLOCK_FIELD(SdWheelBlock, hottest, 17);
ZZ_BLOCK_FIELD(SdWheelBlock, brakesApplied, 18);
ZZ_RECORD_BLOCK(SdWheelPageData);
ZZ_BLOCK_FIELD(SdWheelPageData, gearPosition, 200);
ZZ_BLOCK_FIELD(SdWheelPageData, doorPosition, 212);
ZZ_BLOCK_FIELD(SdWheelPageData, spoilers, 224);
ZZ_BLOCK_FIELD(SdWheelPageData, autobrakeMode, 248);
ZZ_BLOCK_FIELD(SdWheelPageData, autoBrakeGreen, 252);
ZZ_BLOCK_FIELD(SdWheelPageData, alwaysZero, 255);
ZZ_BLOCK_FIELD(SdWheelPageData, normBrkAmber, 258);
