#pragma once
// The HYD page's data in the SD page data (SD page code 11).
#include "core/record/RecordLayout.h"
#include "core/record/SdPageRecords.h"

#pragma pack(push, 1)
// One hydraulic system line of the HYD page.
struct SdHydSystemData
{
    static constexpr std::size_t kSize = 28;

    std::uint8_t pressurised;           // +0 pressure of at least 100 bar
    std::uint8_t elecPumpRunning;       // +1
    std::uint8_t elecPumpPowered;       // +2
    std::uint8_t enginePumpRunning;     // +3 pump switch on and its engine running
    std::uint8_t enginePumpLowPressure; // +4
    std::uint8_t fireValveOpen;         // +5
    std::uint8_t reservoirPressurised;  // +6
    std::uint8_t overheat;              // +7
    std::uint8_t reservoirOk;           // +8 level above 1 % with status 0
    std::uint8_t enginePumpNormal;      // +9 fire valve open, pump running, pressure not low
    std::uint8_t pressurisedCopy;       // +10
    std::uint8_t reserved_11[1];
    float pressure;               // +12 bar
    std::int32_t pressureStatus;  // +16 0 pressurised, else 2
    float reservoirLevel;         // +20 %
    std::int32_t reservoirStatus; // +24
};

struct SdHydPageData
{
    static constexpr std::size_t kSize = 116;
    static constexpr int kSystemCount = 3;

    std::uint8_t engineAvailable[2]; // +0 engine running
    std::uint8_t reserved_2[2];
    // +4 green, blue, yellow, then the green line of the second engine pump at +88.
    SdHydSystemData systems[kSystemCount + 1];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdHydSystemData);
ZZ_BLOCK_FIELD(SdHydSystemData, pressurisedCopy, 10);
ZZ_BLOCK_FIELD(SdHydSystemData, pressure, 12);
ZZ_BLOCK_FIELD(SdHydSystemData, pressureStatus, 16);
ZZ_BLOCK_FIELD(SdHydSystemData, reservoirLevel, 20);
ZZ_BLOCK_FIELD(SdHydSystemData, reservoirStatus, 24);
ZZ_RECORD_BLOCK(SdHydPageData);
ZZ_BLOCK_FIELD(SdHydPageData, systems, 4);
ZZ_BLOCK_FIELD(SdHydPageData, systems[1], 32);
ZZ_BLOCK_FIELD(SdHydPageData, systems[3], 88);
