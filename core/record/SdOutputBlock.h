#pragma once

#include "core/record/RecordLayout.h"
#include "core/record/SdA320BleedPageData.h"
#include "core/record/SdA320CondPageData.h"
#include "core/record/SdA320CruisePageData.h"
#include "core/record/SdA320DoorPageData.h"
#include "core/record/SdA320EnginePageData.h"
#include "core/record/SdA320FuelPageData.h"
#include "core/record/SdA320HydPageData.h"
#include "core/record/SdA320WheelPageData.h"
#include "core/record/SdApuPageData.h"
#include "core/record/SdBleedPageData.h"
#include "core/record/SdCabPressPageData.h"
#include "core/record/SdCbPageData.h"
#include "core/record/SdCondPageData.h"
#include "core/record/SdCruisePageData.h"
#include "core/record/SdDoorPageData.h"
#include "core/record/SdElecAcPageData.h"
#include "core/record/SdElecDcPageData.h"
#include "core/record/SdElecPageData.h"
#include "core/record/SdEnginePageData.h"
#include "core/record/SdFctlPageData.h"
#include "core/record/SdFuelPageData.h"
#include "core/record/SdHydPageData.h"
#include "core/record/SdPageRecords.h"
#include "core/record/SdStatusPageData.h"
#include "core/record/SdWheelPageData.h"

#pragma pack(push, 1)
// The permanent data of the SD output block: the strip at the bottom of every SD page.
struct SdPermanentData
{
    float outsideAirTemperature;         // +16 degrees Celsius
    std::int32_t outsideAirInvalid;      // +20
    float totalAirTemperature;           // +24 degrees Celsius
    std::int32_t totalAirInvalid;        // +28
    float grossWeight;                   // +32 kg, rounded down to 10
    std::int32_t grossWeightStatus;      // +36
    float centreOfGravity;               // +40 % MAC
    std::int32_t centreOfGravityInvalid; // +44
    std::uint8_t utcHours;               // +48 25 when unavailable
    std::uint8_t utcMinutes;             // +49 61 when unavailable
    std::uint8_t utcSeconds;             // +50
    std::uint8_t reserved_51[5];
};

// SD output block, written by the display management; the SD page data starts at +56.
struct SdOutputBlock
{
    static constexpr std::size_t kSize = 1024;
    static constexpr std::size_t kPageDataSize = 408;
    // Page data bytes of the hydraulic characters (G, B, Y; lower case when low), also written by the
    // A320 computer.
    static constexpr std::size_t kHydraulicCharacters = 116;

    std::uint8_t reserved_0[8];
    std::int32_t pageCode;        // +8 SD page code
    std::uint8_t sourceAvailable; // +12 non-zero: a display management computer supplies the display
    std::uint8_t powerBits;       // +13 bit n: power of display n (0, 1 PFDs; 2, 3 NDs)
    std::uint8_t reserved_14[2];
    SdPermanentData permanent; // +16
    // +56 the page data: while the page code is c, the record of page c.
    union {
        std::uint8_t pageData[kPageDataSize];
        SdEnginePageData enginePage;         // 6
        SdBleedPageData bleedPage;           // 7
        SdCabPressPageData cabPressPage;     // 8 and 31
        SdElecAcPageData elecAcPage;         // 9
        SdElecDcPageData elecDcPage;         // 10
        SdHydPageData hydPage;               // 11
        SdCbPageData cbPage;                 // 12
        SdApuPageData apuPage;               // 13
        SdCondPageData condPage;             // 14
        SdDoorPageData doorPage;             // 15
        SdWheelPageData wheelPage;           // 16
        SdFctlPageData fctlPage;             // 17 and 27
        SdFuelPageData fuelPage;             // 18
        SdStatusPageData statusPage;         // 19
        SdCruisePageData cruisePage;         // 20
        SdElecPageData elecPage;             // 21
        SdA320FuelPageData a320FuelPage;     // 22
        SdA320HydPageData a320HydPage;       // 23
        SdA320CondPageData a320CondPage;     // 24
        SdA320DoorPageData a320DoorPage;     // 25
        SdA320WheelPageData a320WheelPage;   // 26
        SdA320CruisePageData a320CruisePage; // 28
        SdA320BleedPageData a320BleedPage;   // 29
        SdA320EnginePageData a320EnginePage; // 30
    };
    std::int32_t statusLevel[3]; // +464 level words of the inoperative-systems list
    std::uint8_t reserved_476[548];
};
#pragma pack(pop)

static_assert(sizeof(SdPermanentData) == 40, "SdPermanentData spans +16 to +56 of the SD block");
ZZ_RECORD_BLOCK(SdOutputBlock);
ZZ_BLOCK_FIELD(SdOutputBlock, pageCode, 8);
ZZ_BLOCK_FIELD(SdOutputBlock, sourceAvailable, 12);
ZZ_BLOCK_FIELD(SdOutputBlock, powerBits, 13);
ZZ_BLOCK_FIELD(SdOutputBlock, permanent, 16);
ZZ_BLOCK_FIELD(SdOutputBlock, permanent.grossWeight, 32);
ZZ_BLOCK_FIELD(SdOutputBlock, permanent.utcHours, 48);
ZZ_BLOCK_FIELD(SdOutputBlock, pageData, 56);
ZZ_BLOCK_FIELD(SdOutputBlock, statusLevel, 464);
ZZ_BLOCK_FIELD(SdOutputBlock, enginePage, 56);
ZZ_BLOCK_FIELD(SdOutputBlock, bleedPage, 56);
ZZ_BLOCK_FIELD(SdOutputBlock, elecAcPage, 56);
ZZ_BLOCK_FIELD(SdOutputBlock, elecDcPage, 56);
ZZ_BLOCK_FIELD(SdOutputBlock, hydPage, 56);
ZZ_BLOCK_FIELD(SdOutputBlock, apuPage, 56);
ZZ_BLOCK_FIELD(SdOutputBlock, fuelPage, 56);
ZZ_BLOCK_FIELD(SdOutputBlock, cabPressPage, 56);
ZZ_BLOCK_FIELD(SdOutputBlock, wheelPage, 56);
ZZ_BLOCK_FIELD(SdOutputBlock, statusPage, 56);
