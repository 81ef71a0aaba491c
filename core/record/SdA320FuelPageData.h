#pragma once
// The A320 FUEL page (code 22).
#include "core/record/RecordLayout.h"
#include "core/record/SdPageRecords.h"

#pragma pack(push, 1)
// A tank temperature as the fuel block gives it: a whole number with its status.
struct SdA320FuelTemperature
{
    std::int32_t value;
    std::int32_t status;
};

struct SdA320FuelPageData
{
    static constexpr std::size_t kSize = 172;

    std::uint8_t unitsKg;            // +0 non-zero for kilograms
    std::uint8_t engineAvailable[2]; // +1
    std::uint8_t engineFeed[2];      // +3 the LP valve is open
    std::uint8_t reserved_5[3];
    std::int32_t apuValvePosition;   // +8 0 open, 1 shut
    std::int32_t crossFeedState;     // +12 3 open, 4 shut, 10 not valid
    std::int32_t lpValvePosition[2]; // +16 0 open, 4 shut
    std::int32_t pumpState[7];       // +24 1 on, 4 off, 11 low pressure, 5 not valid or otherwise
    SdValueStatus fuelUsed[2];       // +52
    std::uint8_t reserved_68[8];
    SdValueStatus fuelOnBoard;                // +76
    SdValueStatus tankQuantity[5];            // +84
    SdA320FuelTemperature fuelTemperature[5]; // +124
    std::int32_t transferState[2];            // +164 1 open, 4 shut, 3 not valid
};
#pragma pack(pop)

static_assert(sizeof(SdA320FuelTemperature) == 8);
ZZ_RECORD_BLOCK(SdA320FuelPageData);
ZZ_BLOCK_FIELD(SdA320FuelPageData, engineFeed, 3);
ZZ_BLOCK_FIELD(SdA320FuelPageData, apuValvePosition, 8);
ZZ_BLOCK_FIELD(SdA320FuelPageData, lpValvePosition, 16);
ZZ_BLOCK_FIELD(SdA320FuelPageData, pumpState, 24);
ZZ_BLOCK_FIELD(SdA320FuelPageData, fuelUsed, 52);
ZZ_BLOCK_FIELD(SdA320FuelPageData, fuelOnBoard, 76);
ZZ_BLOCK_FIELD(SdA320FuelPageData, tankQuantity, 84);
ZZ_BLOCK_FIELD(SdA320FuelPageData, fuelTemperature, 124);
ZZ_BLOCK_FIELD(SdA320FuelPageData, transferState, 164);
