#pragma once
// The ELEC DC page's data in the SD page data (SD page code 10).
#include "core/record/RecordLayout.h"
#include "core/record/SdPageRecords.h"

#pragma pack(push, 1)
struct SdElecDcPageData
{
    static constexpr std::size_t kSize = 135;
    static constexpr int kBusCount = 10;
    static constexpr int kTrCount = 4;

    std::uint8_t batteryCharging[3]; // +0 BAT 1, BAT 2, APU battery
    std::uint8_t reserved_3[1];
    std::uint16_t dcConnectionBits;     // +4 the network's contactor word
    std::uint8_t busPowered[kBusCount]; // +6
    // +16 BAT 1, BAT 2, APU battery; both statuses 1 at 17.5 V or less, else 0.
    SdElecBattery batteries[3];
    // +64 TR 1, TR 2, ESS TR, APU TR; both statuses 0 when the TR is on, else 2.
    SdElecBattery trs[kTrCount];
    std::uint8_t acEssFedByAc1;       // +128
    std::uint8_t acEssFedByAc2;       // +129
    std::uint8_t dcEssShed;           // +130 emergency configuration
    std::uint8_t landRecovery;        // +131
    std::uint8_t airborne;            // +132
    std::uint8_t dcBatBusBattery;     // +133 1 BAT 1, 2 BAT 2, else 0
    std::uint8_t apuBatterySupplying; // +134
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdElecDcPageData);
ZZ_BLOCK_FIELD(SdElecDcPageData, dcConnectionBits, 4);
ZZ_BLOCK_FIELD(SdElecDcPageData, busPowered, 6);
ZZ_BLOCK_FIELD(SdElecDcPageData, batteries, 16);
ZZ_BLOCK_FIELD(SdElecDcPageData, trs, 64);
ZZ_BLOCK_FIELD(SdElecDcPageData, acEssFedByAc1, 128);
ZZ_BLOCK_FIELD(SdElecDcPageData, dcEssShed, 130);
ZZ_BLOCK_FIELD(SdElecDcPageData, airborne, 132);
ZZ_BLOCK_FIELD(SdElecDcPageData, apuBatterySupplying, 134);
