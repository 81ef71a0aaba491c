/*
 * Lays out the door, slide, oxygen and cabin vertical speed data of one display page as a packed
 * 50-byte block, with its offsets checked at build time.
 */
#pragma once
// The A320 DOOR/OXY page (code 25).
#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
struct SdA320DoorPageData
{
    static constexpr std::size_t kSize = 50;
    // Sizes both door arrays, so changing it moves doorSlide and all that follows. Entry 5 is at
    // +29 in doorOpen and at +41 in doorSlide.
    static constexpr int kDoorCount = 12;

    float cabinVs;                 // +0 m/s
    std::int32_t cabinVsStatus;    // +4
    std::int32_t cockpitOxygen[2]; // +8 copies of the oxygen words
    std::uint8_t oxyNormal;        // +16 0 makes the oxygen value amber
    std::uint8_t reserved_17[3];
    std::int32_t aircraftType;          // +20
    std::uint8_t doorOpen[kDoorCount];  // +24
    std::uint8_t doorSlide[kDoorCount]; // +36
    std::uint8_t onGround;              // +48
    std::uint8_t forwardSymbol;         // +49
};
#pragma pack(pop)

// Holds only with packing: 50 is not a multiple of 4, and default alignment would pad the struct
// to 52.
ZZ_RECORD_BLOCK(SdA320DoorPageData);
ZZ_BLOCK_FIELD(SdA320DoorPageData, cockpitOxygen, 8);
ZZ_BLOCK_FIELD(SdA320DoorPageData, oxyNormal, 16);
ZZ_BLOCK_FIELD(SdA320DoorPageData, aircraftType, 20);
ZZ_BLOCK_FIELD(SdA320DoorPageData, doorOpen, 24);
ZZ_BLOCK_FIELD(SdA320DoorPageData, doorSlide, 36);
ZZ_BLOCK_FIELD(SdA320DoorPageData, onGround, 48);
ZZ_BLOCK_FIELD(SdA320DoorPageData, forwardSymbol, 49);
