#pragma once
// The APU page's data in the SD page data (SD page code 13, both families).
#include "core/record/RecordLayout.h"
#include "core/record/SdPageRecords.h"

#pragma pack(push, 1)
struct SdApuPageData
{
    static constexpr std::size_t kSize = 58;

    float egtLimit; // +0 deg C
    std::uint8_t reserved_4[4];
    SdValueStatus speed;         // +8 N, %
    SdValueStatus egt;           // +16 deg C; on the A320 types 4 is the dark phase of a flashing amber
    SdValueStatus bleedPressure; // +24 Pa
    float generatorVoltage;      // +32 V
    float generatorLoad;         // +36 %
    float generatorFrequency;    // +40 Hz
    std::uint8_t reserved_44[4];
    std::uint8_t available; // +48 N above 95 %
    std::uint8_t reserved_49[3];
    std::uint8_t flapOpen;        // +52 air-inlet flap open
    std::uint8_t fuelLowPressure; // +53
    std::uint8_t lowOilLevel;     // +54
    std::uint8_t bleedValveOpen;  // +55
    std::uint8_t bleedAvailable;  // +56
    std::uint8_t running;         // +57
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdApuPageData);
ZZ_BLOCK_FIELD(SdApuPageData, speed, 8);
ZZ_BLOCK_FIELD(SdApuPageData, egt, 16);
ZZ_BLOCK_FIELD(SdApuPageData, bleedPressure, 24);
ZZ_BLOCK_FIELD(SdApuPageData, generatorVoltage, 32);
ZZ_BLOCK_FIELD(SdApuPageData, generatorFrequency, 40);
ZZ_BLOCK_FIELD(SdApuPageData, available, 48);
ZZ_BLOCK_FIELD(SdApuPageData, flapOpen, 52);
ZZ_BLOCK_FIELD(SdApuPageData, bleedAvailable, 56);
ZZ_BLOCK_FIELD(SdApuPageData, running, 57);
