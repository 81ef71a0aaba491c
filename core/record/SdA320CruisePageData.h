#pragma once
// The A320 CRUISE page (code 28).
#include "core/record/RecordLayout.h"
#include "core/record/SdCabPressPageData.h"
#include "core/record/SdPageRecords.h"

#pragma pack(push, 1)
struct SdA320CruisePageData
{
    static constexpr std::size_t kSize = 180;

    std::uint8_t reserved_0[4];
    SdValueStatus fuelUsed[2];          // +4 whole tens; status 1 below 10 or with no source
    SdEngineOil oil[2];                 // +20 only the quantity is written
    SdEngineVibration vibration[2];     // +68 N1 and N2 written
    float zoneTemperature[6];           // +116 zones at +116, +120, +128; the others 0
    std::uint8_t zoneTemperaturesValid; // +140
    std::uint8_t reserved_141[3];
    SdPressValues press;                 // +144
    std::uint8_t pressureShown;          // +172
    std::uint8_t landingElevationManual; // +173
    std::uint8_t reserved_174[2];
    std::int32_t cabinRateArrowMode; // +176 the pressure controller's mode word
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdA320CruisePageData);
ZZ_BLOCK_FIELD(SdA320CruisePageData, fuelUsed, 4);
ZZ_BLOCK_FIELD(SdA320CruisePageData, oil, 20);
ZZ_BLOCK_FIELD(SdA320CruisePageData, vibration, 68);
ZZ_BLOCK_FIELD(SdA320CruisePageData, zoneTemperature, 116);
ZZ_BLOCK_FIELD(SdA320CruisePageData, zoneTemperaturesValid, 140);
ZZ_BLOCK_FIELD(SdA320CruisePageData, press, 144);
ZZ_BLOCK_FIELD(SdA320CruisePageData, pressureShown, 172);
ZZ_BLOCK_FIELD(SdA320CruisePageData, cabinRateArrowMode, 176);
