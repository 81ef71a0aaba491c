#pragma once
// The A320 ENGINE page (code 30).
#include "core/record/RecordLayout.h"
#include "core/record/SdPageRecords.h"

#pragma pack(push, 1)
struct SdA320EnginePageData
{
    static constexpr std::size_t kSize = 167;

    SdValueStatus startAirPressure[2];   // +0 Pa
    SdValueStatus fuelUsed[2];           // +16
    SdEngineOil oil[2];                  // +32 pressure in psi
    SdEngineVibration vibration[2];      // +80 N1 and N2 read
    SdValueStatus nacelleTemperature[2]; // +128
    std::uint8_t startValveOpen[2];      // +144
    std::uint8_t startView[2];           // +146
    std::uint8_t ignition[2];            // +148 0 none, 1 A, 2 B, 4 A and B
    std::uint8_t oilFilterClog[2];       // +150 written 0
    std::uint8_t fuelFilterClog[2];      // +152 written 0
    std::uint8_t fuelInPounds;           // +154
    std::uint8_t reserved_155[7];
    std::uint8_t starting[2]; // +162 written by the engine start helper, as on the A330 page
    std::uint8_t reserved_164[2];
    std::uint8_t showN3Vibration; // +166 written 0
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdA320EnginePageData);
ZZ_BLOCK_FIELD(SdA320EnginePageData, fuelUsed, 16);
ZZ_BLOCK_FIELD(SdA320EnginePageData, oil, 32);
ZZ_BLOCK_FIELD(SdA320EnginePageData, vibration, 80);
ZZ_BLOCK_FIELD(SdA320EnginePageData, nacelleTemperature, 128);
ZZ_BLOCK_FIELD(SdA320EnginePageData, startValveOpen, 144);
ZZ_BLOCK_FIELD(SdA320EnginePageData, fuelFilterClog, 152);
ZZ_BLOCK_FIELD(SdA320EnginePageData, fuelInPounds, 154);
ZZ_BLOCK_FIELD(SdA320EnginePageData, starting, 162);
ZZ_BLOCK_FIELD(SdA320EnginePageData, showN3Vibration, 166);
