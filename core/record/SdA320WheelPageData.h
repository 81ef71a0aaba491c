/*
 * Lays out the wheel, gear, spoiler, autobrake and steering data of one display page as a packed
 * 200-byte block. Arrays and words come first and single-byte flags last, and the closing
 * assertions hold them at their offsets.
 */
#pragma once
// The A320 WHEEL page (code 26).
#include "core/record/RecordLayout.h"
#include "core/record/SdWheelPageData.h"

#pragma pack(push, 1)
struct SdA320WheelPageData
{
    static constexpr std::size_t kSize = 200;
    static constexpr int kWheelCount = 6;

    // Each wheel takes 20 bytes, so the nose wheels, indices 4 and 5, start at +80 and +100.
    SdWheelBlock wheels[kWheelCount]; // +0 four main wheels, two nose wheels
    std::int32_t doorWords[3];        // +120 by gear
    std::int32_t gearWords[3];        // +132 by gear
    // Ten pairs use the first 20 bytes, +144 to +163, and the four others end at +167, just before
    // autoBrakeMode.
    std::uint8_t spoilers[24];     // +144 ten spoiler pairs and four more bytes, as the computers give them
    std::int32_t autoBrakeMode;    // +168 0, 1, 2, 4
    std::int32_t autoBrakeState;   // +172
    std::uint8_t autoBrakeActive;  // +176
    std::uint8_t normBrakeGreen;   // +177
    std::uint8_t gearControlFault; // +178 L/G CTL
    std::uint8_t gearIndicatorA;   // +179
    std::uint8_t gearIndicatorB;   // +180
    std::uint8_t reserved_181;
    std::uint8_t normBrakeFlagB; // +182
    std::uint8_t antiSkidFlag;   // +183
    std::uint8_t reserved_184;
    // Two separate bytes with no room for a terminator, so do not read them as a C string.
    std::uint8_t brakeComputerChars[2]; // +185
    std::uint8_t reserved_187;
    std::uint8_t normBrakeFlagA; // +188
    std::uint8_t gFlag;          // +189
    std::uint8_t reserved_190[8];
    // These are the last two bytes of the block, 198 + 2 = 200, so nothing can be added after them
    // without changing kSize.
    std::uint8_t steeringFlags[2]; // +198
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdA320WheelPageData);
ZZ_BLOCK_FIELD(SdA320WheelPageData, doorWords, 120);
ZZ_BLOCK_FIELD(SdA320WheelPageData, gearWords, 132);
ZZ_BLOCK_FIELD(SdA320WheelPageData, spoilers, 144);
ZZ_BLOCK_FIELD(SdA320WheelPageData, autoBrakeMode, 168);
ZZ_BLOCK_FIELD(SdA320WheelPageData, autoBrakeActive, 176);
ZZ_BLOCK_FIELD(SdA320WheelPageData, gearIndicatorB, 180);
ZZ_BLOCK_FIELD(SdA320WheelPageData, antiSkidFlag, 183);
ZZ_BLOCK_FIELD(SdA320WheelPageData, normBrakeFlagA, 188);
ZZ_BLOCK_FIELD(SdA320WheelPageData, steeringFlags, 198);
