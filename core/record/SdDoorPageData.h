#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// SD page data of the A330 DOOR/OXY page (code 15).
struct SdDoorPageData
{
    static constexpr std::size_t kSize = 42;
    static constexpr int kDoorCount = 12;

    double cabinVs;                     // +0 m/s
    std::int32_t cockpitOxygen[2];      // +8 the cockpit oxygen words (no writer in this program)
    std::uint8_t oxyNormal;             // +16 0 makes the oxygen value amber
    std::uint8_t doorOpen[kDoorCount];  // +17 by door position
    std::uint8_t doorSlide[kDoorCount]; // +29
    std::uint8_t onGround;              // +41
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdDoorPageData);
ZZ_BLOCK_FIELD(SdDoorPageData, cockpitOxygen, 8);
ZZ_BLOCK_FIELD(SdDoorPageData, oxyNormal, 16);
ZZ_BLOCK_FIELD(SdDoorPageData, doorOpen, 17);
ZZ_BLOCK_FIELD(SdDoorPageData, doorSlide, 29);
ZZ_BLOCK_FIELD(SdDoorPageData, onGround, 41);
