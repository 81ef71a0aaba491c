/*
 * Lays out the cabin and cargo conditioning values of one display page as a packed 128-byte block.
 * Zone readings, valve states and the mode text sit at fixed offsets, and the closing assertions
 * break the build if an edit shifts them.
 */
#pragma once
// The A320 COND page (code 24): a copy of the A320 conditioning block.
#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
struct SdA320CondPageData
{
    static constexpr std::size_t kSize = 128;
    static constexpr std::size_t kModeTextSize = 15;

    std::uint8_t zoneDataValid[3]; // +0 any set: the zone temperatures are valid
    std::uint8_t reserved_3;
    std::int32_t hotAirValveState; // +4
    // The terminator counts towards the 15 bytes, so the text has at most 14 characters. A longer
    // one would run into fan1Normal at +23.
    char modeText[kModeTextSize];  // +8 zero-terminated
    std::uint8_t fan1Normal;       // +23
    std::uint8_t fan2Normal;       // +24
    std::uint8_t reserved_25[3];
    float airframeValues[3]; // +28 cockpit, forward and aft cabin temperatures
    // The four spare bytes make the step 8, so zones[2].temperature is at 40 + 2 x 8 = 56. The
    // trim valves below are bare floats with a step of 4, which puts zoneTrimValve[2] at +72.
    struct Zone
    {
        float temperature;
        std::uint8_t reserved_4[4];
    } zones[3];             // +40 + 8 z
    float zoneTrimValve[3]; // +64 + 4 z
    std::uint8_t unitFlag;  // +76 set for degrees Celsius
    std::uint8_t reserved_77[3];
    float cargoDuctTemperature;    // +80
    float cargoTrimValve;          // +84
    float cargoTemperature;        // +88
    std::int32_t cargoValveAState; // +92
    std::int32_t cargoValveBState; // +96
    std::uint8_t cargoDuctHot;     // +100
    // Fills the block up to kSize: 101 + 27 = 128. A field placed here must take its bytes from
    // this array.
    std::uint8_t reserved_101[27];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdA320CondPageData);
ZZ_BLOCK_FIELD(SdA320CondPageData, hotAirValveState, 4);
ZZ_BLOCK_FIELD(SdA320CondPageData, modeText, 8);
ZZ_BLOCK_FIELD(SdA320CondPageData, fan1Normal, 23);
ZZ_BLOCK_FIELD(SdA320CondPageData, airframeValues, 28);
ZZ_BLOCK_FIELD(SdA320CondPageData, zones, 40);
ZZ_BLOCK_FIELD(SdA320CondPageData, zoneTrimValve, 64);
ZZ_BLOCK_FIELD(SdA320CondPageData, unitFlag, 76);
ZZ_BLOCK_FIELD(SdA320CondPageData, cargoDuctTemperature, 80);
ZZ_BLOCK_FIELD(SdA320CondPageData, cargoValveBState, 96);
ZZ_BLOCK_FIELD(SdA320CondPageData, cargoDuctHot, 100);
