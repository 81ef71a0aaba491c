#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// FCU input block, written by the FCU panel at every panel update (the window
// texts at each paint) and read by the autoflight as the pilot's FCU input.
// Buttons are 0/1 (in); knobs 0 none, 1 pushed, 2 pulled.
struct FcuInputBlock
{
    static constexpr std::size_t kSize = 64;

    std::uint8_t locButton;         // +0
    std::uint8_t apprButton;        // +1
    std::uint8_t ap1Button;         // +2
    std::uint8_t ap2Button;         // +3
    std::uint8_t athrButton;        // +4
    std::uint8_t spdMachButton;     // +5
    std::uint8_t hdgVsTrkFpaButton; // +6
    std::uint8_t reserved_7[2];
    std::uint8_t metricAltButton; // +9 third small button
    std::uint8_t altButton;       // +10 A320 fits: EXPED
    std::uint8_t altKnob;         // +11
    std::uint8_t hdgKnob;         // +12
    std::uint8_t vsKnob;          // +13
    std::uint8_t spdKnob;         // +14
    std::uint8_t reserved_15[1];
    std::uint16_t selectedSpeed;        // +16 kt, or Mach x 1000 while machSelected
    std::uint16_t selectedHeading;      // +18 deg 0..359 (heading or track)
    std::uint16_t selectedAltitude;     // +20 hundreds of feet
    std::int16_t selectedVerticalSpeed; // +22 ft/min, or FPA in tenths of a degree while trkFpaSelected
    std::uint8_t trkFpaSelected;        // +24
    std::uint8_t byte25;                // +25 not written by the panel; the FCU interface passes it on
    std::uint8_t reserved_26[6];
    char speedText[6];            // +32 window texts: at most 5 characters and a NUL
    char headingText[6];          // +38
    char altitudeText[6];         // +44
    char verticalSpeedText[6];    // +50
    std::uint8_t speedManaged;    // +56 copies of the lamp block's managed flags
    std::uint8_t headingManaged;  // +57
    std::uint8_t altitudeManaged; // +58
    std::uint8_t machSelected;    // +59
    std::uint8_t altitude100Ft;   // +60 altitude knob in 100-ft steps
    std::uint8_t reserved_61[3];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(FcuInputBlock);
ZZ_BLOCK_FIELD(FcuInputBlock, locButton, 0);
ZZ_BLOCK_FIELD(FcuInputBlock, apprButton, 1);
ZZ_BLOCK_FIELD(FcuInputBlock, ap1Button, 2);
ZZ_BLOCK_FIELD(FcuInputBlock, ap2Button, 3);
ZZ_BLOCK_FIELD(FcuInputBlock, athrButton, 4);
ZZ_BLOCK_FIELD(FcuInputBlock, spdMachButton, 5);
ZZ_BLOCK_FIELD(FcuInputBlock, hdgVsTrkFpaButton, 6);
ZZ_BLOCK_FIELD(FcuInputBlock, metricAltButton, 9);
ZZ_BLOCK_FIELD(FcuInputBlock, altButton, 10);
ZZ_BLOCK_FIELD(FcuInputBlock, altKnob, 11);
ZZ_BLOCK_FIELD(FcuInputBlock, hdgKnob, 12);
ZZ_BLOCK_FIELD(FcuInputBlock, vsKnob, 13);
ZZ_BLOCK_FIELD(FcuInputBlock, spdKnob, 14);
ZZ_BLOCK_FIELD(FcuInputBlock, selectedSpeed, 16);
ZZ_BLOCK_FIELD(FcuInputBlock, selectedHeading, 18);
ZZ_BLOCK_FIELD(FcuInputBlock, selectedAltitude, 20);
ZZ_BLOCK_FIELD(FcuInputBlock, selectedVerticalSpeed, 22);
ZZ_BLOCK_FIELD(FcuInputBlock, trkFpaSelected, 24);
ZZ_BLOCK_FIELD(FcuInputBlock, byte25, 25);
ZZ_BLOCK_FIELD(FcuInputBlock, speedText, 32);
ZZ_BLOCK_FIELD(FcuInputBlock, headingText, 38);
ZZ_BLOCK_FIELD(FcuInputBlock, altitudeText, 44);
ZZ_BLOCK_FIELD(FcuInputBlock, verticalSpeedText, 50);
ZZ_BLOCK_FIELD(FcuInputBlock, speedManaged, 56);
ZZ_BLOCK_FIELD(FcuInputBlock, headingManaged, 57);
ZZ_BLOCK_FIELD(FcuInputBlock, altitudeManaged, 58);
ZZ_BLOCK_FIELD(FcuInputBlock, machSelected, 59);
ZZ_BLOCK_FIELD(FcuInputBlock, altitude100Ft, 60);
