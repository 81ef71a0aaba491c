#pragma once

#include "core/record/SdPageRecords.h"

#pragma pack(push, 1)
// One duct of the COND page: its temperature and its trim-valve position.
struct SdCondZone
{
    static constexpr std::size_t kSize = 8;

    float temperature; // +0 degrees Celsius; -1 when not valid
    float trimValve;   // +4 %; -1 when not valid
};

// SD page data of the COND page (code 14).
struct SdCondPageData
{
    static constexpr std::size_t kSize = 145;

    float compartmentTemperature[6]; // +0 degrees Celsius; -1 when not valid
    std::uint8_t sourceValid;        // +24
    std::uint8_t reserved_25[3];
    SdCondZone zone[9];               // +28 cabin zones 0 to 6, forward cargo duct, bulk cargo duct
    SdBleedEngine hotAir[2];          // +100 engine precooler temperature and bleed pressure
    std::int32_t hotAirValve1State;   // +124
    std::int32_t hotAirValve2State;   // +128
    std::int32_t crossfeedValveState; // +132
    std::uint8_t reserved_136[3];
    std::uint8_t leftManifoldNormal;  // +139
    std::uint8_t rightManifoldNormal; // +140
    std::uint8_t coldAirNormal;       // +141
    std::uint8_t coldValveOpen;       // +142 cabin selector at 7
    std::uint8_t coldValveClosed;     // +143 cabin selector at 0
    std::uint8_t cabinSelectorOne;    // +144 cabin selector at 1
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdCondZone);
ZZ_RECORD_BLOCK(SdCondPageData);
ZZ_BLOCK_FIELD(SdCondPageData, sourceValid, 24);
ZZ_BLOCK_FIELD(SdCondPageData, zone, 28);
ZZ_BLOCK_FIELD(SdCondPageData, hotAir, 100);
ZZ_BLOCK_FIELD(SdCondPageData, hotAir[0].pressureNormal, 109);
ZZ_BLOCK_FIELD(SdCondPageData, hotAir[1].pressureNormal, 121);
ZZ_BLOCK_FIELD(SdCondPageData, hotAirValve1State, 124);
ZZ_BLOCK_FIELD(SdCondPageData, crossfeedValveState, 132);
ZZ_BLOCK_FIELD(SdCondPageData, leftManifoldNormal, 139);
ZZ_BLOCK_FIELD(SdCondPageData, coldValveClosed, 143);
ZZ_BLOCK_FIELD(SdCondPageData, cabinSelectorOne, 144);
