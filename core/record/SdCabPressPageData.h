#pragma once

#include "core/record/SdPageRecords.h"

#pragma pack(push, 1)
// The cabin pressure values of the pressure pages: the landing elevation, then cabin altitude,
// cabin vertical speed and differential pressure, each with its status (0, 2 amber, 3 red, 4 the
// dark phase of a pulsing advisory).
struct SdPressValues
{
    static constexpr std::size_t kSize = 28;

    float landingElevation;      // +0 m
    SdValueStatus cabinAltitude; // +4 m
    SdValueStatus cabinVs;       // +12 m/s
    SdValueStatus deltaP;        // +20 Pa
};

// SD page data of the CAB PRESS page (codes 8 and 31).
struct SdCabPressPageData
{
    static constexpr std::size_t kSize = 54;

    float landingElevation;      // +0 m
    SdValueStatus cabinAltitude; // +4 m
    SdValueStatus cabinVs;       // +12 m/s
    SdValueStatus deltaP;        // +20 Pa
    std::uint8_t reserved_28[1];
    std::uint8_t manualLandingElevation; // +29
    std::uint8_t reserved_30[2];
    std::int32_t outflowAuto;       // +32 0 shows "MAN" on the outflow valves
    float outflowValve[2];          // +36 FWD, AFT: 0 closed .. 1 open
    std::uint8_t packFlow[2];       // +44
    std::uint8_t extractValve;      // +46
    std::uint8_t safetyValve;       // +47
    std::uint8_t inletValve;        // +48 the ground-cooling valve on the A330
    std::uint8_t system1Active;     // +49
    std::uint8_t system1Fault;      // +50
    std::uint8_t system2Active;     // +51
    std::uint8_t system2Fault;      // +52
    std::uint8_t cabinPressPowered; // +53
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdPressValues);
ZZ_BLOCK_FIELD(SdPressValues, cabinAltitude, 4);
ZZ_BLOCK_FIELD(SdPressValues, cabinVs, 12);
ZZ_BLOCK_FIELD(SdPressValues, deltaP, 20);
ZZ_RECORD_BLOCK(SdCabPressPageData);
ZZ_BLOCK_FIELD(SdCabPressPageData, cabinAltitude, 4);
ZZ_BLOCK_FIELD(SdCabPressPageData, cabinVs, 12);
ZZ_BLOCK_FIELD(SdCabPressPageData, deltaP, 20);
ZZ_BLOCK_FIELD(SdCabPressPageData, manualLandingElevation, 29);
ZZ_BLOCK_FIELD(SdCabPressPageData, outflowAuto, 32);
ZZ_BLOCK_FIELD(SdCabPressPageData, outflowValve, 36);
ZZ_BLOCK_FIELD(SdCabPressPageData, packFlow, 44);
ZZ_BLOCK_FIELD(SdCabPressPageData, inletValve, 48);
ZZ_BLOCK_FIELD(SdCabPressPageData, system1Active, 49);
ZZ_BLOCK_FIELD(SdCabPressPageData, system2Fault, 52);
ZZ_BLOCK_FIELD(SdCabPressPageData, cabinPressPowered, 53);
