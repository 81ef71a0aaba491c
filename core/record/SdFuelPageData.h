#pragma once
// The FUEL page's data in the SD page data (SD page code 18).
#include "core/record/RecordLayout.h"
#include "core/record/SdPageRecords.h"

#pragma pack(push, 1)
struct SdFuelPageData
{
    static constexpr std::size_t kSize = 200;
    static constexpr int kPumpCount = 11;
    static constexpr int kTankCount = 8;

    std::uint8_t engineAvailable[2]; // +0 engine running
    std::uint8_t lpValveOpen[2];     // +2
    std::uint8_t apuFeed;            // +4
    std::uint8_t trimValveClosed;    // +5
    std::uint8_t reserved_6[2];
    std::int32_t crossFeedPosition; // +8
    // +12 pump and valve state codes; all 5 while the fuel quantity computer is not healthy.
    std::int32_t pumpState[kPumpCount];
    SdValueStatus fuelUsed[2];   // +56 kg, whole tens; status 1 below 10 or not valid
    SdValueStatus fuelUsedTotal; // +72 sum of the valid engines
    SdValueStatus fuelOnBoard;   // +80 kg, whole tens
    // +88 kg, whole tens: left outer, mid, inner, right outer, mid, inner, centre, trim.
    SdValueStatus tankQuantity[kTankCount];
    SdValueStatus fuelTemperature[3]; // +152 deg C
    std::int32_t outerTransfer[2];    // +176 3 with the computer not healthy
    std::int32_t trimTransfer[2];     // +184 3 with the computer not healthy
    std::int32_t centreTransfer;      // +192
    std::uint8_t jettison[2][2];      // +196 per side: shown, abnormal
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdFuelPageData);
ZZ_BLOCK_FIELD(SdFuelPageData, crossFeedPosition, 8);
ZZ_BLOCK_FIELD(SdFuelPageData, pumpState, 12);
ZZ_BLOCK_FIELD(SdFuelPageData, fuelUsed, 56);
ZZ_BLOCK_FIELD(SdFuelPageData, fuelUsedTotal, 72);
ZZ_BLOCK_FIELD(SdFuelPageData, fuelOnBoard, 80);
ZZ_BLOCK_FIELD(SdFuelPageData, tankQuantity, 88);
ZZ_BLOCK_FIELD(SdFuelPageData, fuelTemperature, 152);
ZZ_BLOCK_FIELD(SdFuelPageData, outerTransfer, 176);
ZZ_BLOCK_FIELD(SdFuelPageData, trimTransfer, 184);
ZZ_BLOCK_FIELD(SdFuelPageData, centreTransfer, 192);
ZZ_BLOCK_FIELD(SdFuelPageData, jettison, 196);
