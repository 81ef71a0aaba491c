#pragma once

#include "core/record/SdPageRecords.h"

#pragma pack(push, 1)
// SD page data of the A330 CRUISE page (code 20).
struct SdCruisePageData
{
    static constexpr std::size_t kSize = 180;

    std::uint8_t showN3Vibration; // +0 three-spool engines
    std::uint8_t reserved_1[3];
    SdValueStatus fuelUsed[2];          // +4 whole tens; status 1 below 10 or with no source
    SdEngineOil oil[2];                 // +20 only the quantity is written
    SdEngineVibration vibration[2];     // +68
    float zoneTemperature[6];           // +116 degrees Celsius; -1 when not valid
    std::uint8_t zoneTemperaturesValid; // +140
    std::uint8_t reserved_141[3];
    float landingElevation;              // +144 m
    SdValueStatus cabinAltitude;         // +148 m
    SdValueStatus cabinVerticalSpeed;    // +156 m/s
    SdValueStatus cabinDeltaP;           // +164 Pa
    std::uint8_t cabinShown;             // +172 always 1
    std::uint8_t landingElevationManual; // +173
    std::uint8_t reserved_174[2];
    std::int32_t cabinRateArrowMode; // +176 0 draws the gauge
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdCruisePageData);
ZZ_BLOCK_FIELD(SdCruisePageData, fuelUsed, 4);
ZZ_BLOCK_FIELD(SdCruisePageData, oil, 20);
ZZ_BLOCK_FIELD(SdCruisePageData, vibration, 68);
ZZ_BLOCK_FIELD(SdCruisePageData, zoneTemperature, 116);
ZZ_BLOCK_FIELD(SdCruisePageData, zoneTemperaturesValid, 140);
ZZ_BLOCK_FIELD(SdCruisePageData, landingElevation, 144);
ZZ_BLOCK_FIELD(SdCruisePageData, cabinAltitude, 148);
ZZ_BLOCK_FIELD(SdCruisePageData, cabinVerticalSpeed, 156);
ZZ_BLOCK_FIELD(SdCruisePageData, cabinDeltaP, 164);
ZZ_BLOCK_FIELD(SdCruisePageData, cabinShown, 172);
ZZ_BLOCK_FIELD(SdCruisePageData, landingElevationManual, 173);
ZZ_BLOCK_FIELD(SdCruisePageData, cabinRateArrowMode, 176);
