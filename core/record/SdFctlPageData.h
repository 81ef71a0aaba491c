#pragma once

#include "core/record/SdPageRecords.h"

#pragma pack(push, 1)
// One spoiler of the WHEEL and F/CTL pages.
struct SdSpoilerPair
{
    static constexpr std::size_t kSize = 2;

    std::uint8_t extended;  // +0
    std::uint8_t available; // +1 its hydraulics pressurised and its computer healthy
};

// SD page data of the F/CTL page (code 17).
struct SdFctlPageData
{
    static constexpr std::size_t kSize = 175;
    static constexpr int kSpoilerCount = 12;

    SdSurfaceData leftElevator;      // +0
    SdSurfaceData rightElevator;     // +16
    SdSurfaceData leftAileron;       // +32
    SdSurfaceData leftOuterAileron;  // +48
    SdSurfaceData rightAileron;      // +64
    SdSurfaceData rightOuterAileron; // +80
    SdSurfaceData pitchTrim;         // +96 degrees
    SdSurfaceData rudder;            // +112
    float rudderTravelLimit;         // +128 0 .. 1 of full travel
    float rudderTrim;                // +132 0 .. 1 of full travel
    std::uint8_t computerOk[5];      // +136 PRIM 1, PRIM 2, PRIM 3, SEC 1, SEC 2
    std::uint8_t surfaceOk[4];       // +141 left elevator, right elevator, left aileron, right aileron
    std::uint8_t rudderOk;           // +145
    std::uint8_t pitchTrimOk;        // +146
    SdSpoilerPair spoilerPanel[kSpoilerCount];        // +147
    char spoilerSystems[SdSurfaceData::kSystemsSize]; // +171
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdSpoilerPair);
ZZ_RECORD_BLOCK(SdFctlPageData);
ZZ_BLOCK_FIELD(SdFctlPageData, rightElevator, 16);
ZZ_BLOCK_FIELD(SdFctlPageData, leftAileron, 32);
ZZ_BLOCK_FIELD(SdFctlPageData, rightOuterAileron, 80);
ZZ_BLOCK_FIELD(SdFctlPageData, pitchTrim, 96);
ZZ_BLOCK_FIELD(SdFctlPageData, rudder, 112);
ZZ_BLOCK_FIELD(SdFctlPageData, rudderTravelLimit, 128);
ZZ_BLOCK_FIELD(SdFctlPageData, computerOk, 136);
ZZ_BLOCK_FIELD(SdFctlPageData, surfaceOk, 141);
ZZ_BLOCK_FIELD(SdFctlPageData, rudderOk, 145);
ZZ_BLOCK_FIELD(SdFctlPageData, pitchTrimOk, 146);
ZZ_BLOCK_FIELD(SdFctlPageData, spoilerPanel, 147);
ZZ_BLOCK_FIELD(SdFctlPageData, spoilerSystems, 171);
