#pragma once
// The A320 ELEC page (code 21).
#include "core/record/RecordLayout.h"
#include "core/record/SdPageRecords.h"

#pragma pack(push, 1)
struct SdElecPageData
{
    static constexpr std::size_t kSize = 214;

    std::uint16_t dcConnectionBits; // +0
    std::uint16_t acConnectionBits; // +2
    // +4 AC 1, AC 2, DC 1, DC 2, AC ESS, (not read), DC ESS, (not read), DC BAT, three not read.
    std::uint8_t busPowered[12];
    std::uint8_t reserved_16[2];
    std::uint8_t apuMasterOn;  // +18
    std::uint8_t apuGenShown;  // +19 the APU generator is on line
    std::uint8_t extOn;        // +20 on the ground only
    std::uint8_t extShown;     // +21 on the ground only
    std::uint8_t apuGenOnLine; // +22
    std::uint8_t galleyShed;   // +23
    std::uint8_t reserved_24;
    std::uint8_t airborne; // +25
    std::uint8_t reserved_26;
    std::uint8_t acEssShed;        // +27
    std::uint8_t landRecovery;     // +28
    std::uint8_t emerGenAvailable; // +29
    std::uint8_t emerGenOnLine;    // +30
    std::uint8_t elecFlags[2];     // +31 passed through from the ELEC block
    std::uint8_t reserved_33[3];
    SdElecGenerator generators[3];   // +36 GEN 1, GEN 2, APU GEN
    SdElecIdg idgs[2];               // +96
    std::uint8_t batteryCharging[2]; // +128
    std::uint8_t reserved_130[2];
    SdElecBattery batteries[2]; // +132 volts -1.0 when the battery is switched off
    SdElecBattery trs[3];       // +164 TR 1, TR 2, ESS TR
    std::uint8_t dcEssShed;     // +212
    std::uint8_t dcFlag;        // +213 passed through from the ELEC block
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdElecPageData);
ZZ_BLOCK_FIELD(SdElecPageData, busPowered, 4);
ZZ_BLOCK_FIELD(SdElecPageData, apuMasterOn, 18);
ZZ_BLOCK_FIELD(SdElecPageData, galleyShed, 23);
ZZ_BLOCK_FIELD(SdElecPageData, airborne, 25);
ZZ_BLOCK_FIELD(SdElecPageData, acEssShed, 27);
ZZ_BLOCK_FIELD(SdElecPageData, emerGenOnLine, 30);
ZZ_BLOCK_FIELD(SdElecPageData, elecFlags, 31);
ZZ_BLOCK_FIELD(SdElecPageData, generators, 36);
ZZ_BLOCK_FIELD(SdElecPageData, generators[2].normal, 92);
ZZ_BLOCK_FIELD(SdElecPageData, idgs, 96);
ZZ_BLOCK_FIELD(SdElecPageData, batteryCharging, 128);
ZZ_BLOCK_FIELD(SdElecPageData, batteries, 132);
ZZ_BLOCK_FIELD(SdElecPageData, trs, 164);
ZZ_BLOCK_FIELD(SdElecPageData, dcEssShed, 212);
ZZ_BLOCK_FIELD(SdElecPageData, dcFlag, 213);
