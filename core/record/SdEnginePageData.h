#pragma once
// The ENGINE page's data in the SD page data (SD page code 6).
#include "core/record/RecordLayout.h"
#include "core/record/SdPageRecords.h"

#pragma pack(push, 1)
struct SdEnginePageData
{
    static constexpr std::size_t kSize = 167;

    SdValueStatus startAirPressure[2];   // +0 bleed duct pressure of each engine's side, Pa; status 0
    SdValueStatus n2[2];                 // +16 %; status 1 below 2 %
    SdValueStatus fuelUsed[2];           // +32 kg, whole tens; status 1 below 10
    SdEngineOil oil[2];                  // +48
    SdEngineVibration vibration[2];      // +96
    SdValueStatus nacelleTemperature[2]; // +144 deg C; status 0
    std::uint8_t startValveOpen[2];      // +160 starter engaged
    std::uint8_t startView[2];           // +162 the engine's start is shown
    std::uint8_t ignition[2];            // +164 0 none, 1 igniter A, 2 igniter B, 4 both
    std::uint8_t showN3Vibration;        // +166 three-spool engine
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdEnginePageData);
ZZ_BLOCK_FIELD(SdEnginePageData, n2, 16);
ZZ_BLOCK_FIELD(SdEnginePageData, fuelUsed, 32);
ZZ_BLOCK_FIELD(SdEnginePageData, oil, 48);
ZZ_BLOCK_FIELD(SdEnginePageData, vibration, 96);
ZZ_BLOCK_FIELD(SdEnginePageData, nacelleTemperature, 144);
ZZ_BLOCK_FIELD(SdEnginePageData, startValveOpen, 160);
ZZ_BLOCK_FIELD(SdEnginePageData, startView, 162);
ZZ_BLOCK_FIELD(SdEnginePageData, ignition, 164);
ZZ_BLOCK_FIELD(SdEnginePageData, showN3Vibration, 166);
