#pragma once
// The ELEC AC page's data in the SD page data (SD page code 9).
#include "core/record/RecordLayout.h"
#include "core/record/SdPageRecords.h"

#pragma pack(push, 1)
struct SdElecAcPageData
{
    static constexpr std::size_t kSize = 124;
    static constexpr int kBusCount = 10;
    static constexpr int kGeneratorCount = 3;

    // +0 bus ties: 0x0040 AC 1 feeds AC ESS, 0x0080 AC 2 feeds AC ESS; the source of AC 1:
    // GEN 1 0x0001, EXT B 0x0010, APU 0x0100, GEN 2 0x0400, EXT A 0x0004; the source of AC 2:
    // GEN 1 0x0400, EXT B 0x0020, APU 0x0200, GEN 2 0x0002, EXT A 0x0008.
    std::uint16_t connectionBits;
    std::uint8_t busPowered[kBusCount]; // +2 by bus of the electrical network
    std::uint8_t reserved_12[4];
    std::uint8_t apuGeneratorDrive; // +16
    std::uint8_t apuGenOnLine;      // +17
    std::uint8_t extAOn;            // +18 the four external-power flags only on the ground
    std::uint8_t extBOn;            // +19
    std::uint8_t extAShown;         // +20
    std::uint8_t extBShown;         // +21
    std::uint8_t alwaysSet;         // +22 1
    std::uint8_t galleyPartialShed; // +23
    std::uint8_t commercialOff;     // +24
    std::uint8_t airborne;          // +25
    std::uint8_t staticInverterOn;  // +26 emergency configuration
    std::uint8_t acEssShed;         // +27 emergency configuration
    std::uint8_t landRecovery;      // +28
    std::uint8_t emerGenNormal;     // +29
    std::uint8_t reserved_30[2];
    SdElecGenerator generators[kGeneratorCount]; // +32 GEN 1, GEN 2, APU GEN
    SdElecIdg idgs[2];                           // +92 engine 1, engine 2
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdElecAcPageData);
ZZ_BLOCK_FIELD(SdElecAcPageData, busPowered, 2);
ZZ_BLOCK_FIELD(SdElecAcPageData, apuGeneratorDrive, 16);
ZZ_BLOCK_FIELD(SdElecAcPageData, apuGenOnLine, 17);
ZZ_BLOCK_FIELD(SdElecAcPageData, extAOn, 18);
ZZ_BLOCK_FIELD(SdElecAcPageData, extBShown, 21);
ZZ_BLOCK_FIELD(SdElecAcPageData, alwaysSet, 22);
ZZ_BLOCK_FIELD(SdElecAcPageData, airborne, 25);
ZZ_BLOCK_FIELD(SdElecAcPageData, acEssShed, 27);
ZZ_BLOCK_FIELD(SdElecAcPageData, emerGenNormal, 29);
ZZ_BLOCK_FIELD(SdElecAcPageData, generators, 32);
ZZ_BLOCK_FIELD(SdElecAcPageData, idgs, 92);
