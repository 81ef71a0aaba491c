#pragma once

#include "core/RecordInputs.h"
#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// EFIS control block of one side, written by the EFIS panel (and copied to the
// other side by the cockpit manager), read by the display management.
struct EfisControlBlock
{
    static constexpr std::size_t kSize = 32;
    // Option buttons by id.
    static constexpr int kCstr = 0, kWpt = 1, kVorD = 2, kNdb = 3, kArpt = 4, kFd = 5, kLs = 6;
    static constexpr int kButtonCount = 7;
    // The baro setting a reader takes: 745 hPa up to 35.00 inHg; standard when not finite.
    static constexpr InputRange kBaroSettingRange{745.0, 3500.0, 1013.25};

    char baroText[5]; // +0 the baro window: four characters and a NUL
    std::uint8_t reserved_5[3];
    float baroSetting;                        // +8 1013.25 while standard; else hPa, or inHg x 100
    std::uint8_t optionButtons[kButtonCount]; // +12 in (0/1) by button id
    std::uint8_t reserved_19[1];
    std::int32_t modeKnob;   // +20 clock position 0..7
    std::int32_t rangeKnob;  // +24 clock position 0..7
    std::uint8_t switch1Adf; // +28
    std::uint8_t switch1Vor; // +29
    std::uint8_t switch2Adf; // +30
    std::uint8_t switch2Vor; // +31
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(EfisControlBlock);
ZZ_BLOCK_FIELD(EfisControlBlock, baroText, 0);
ZZ_BLOCK_FIELD(EfisControlBlock, baroSetting, 8);
ZZ_BLOCK_FIELD(EfisControlBlock, optionButtons, 12);
ZZ_BLOCK_FIELD(EfisControlBlock, optionButtons[EfisControlBlock::kFd], 17);
ZZ_BLOCK_FIELD(EfisControlBlock, optionButtons[EfisControlBlock::kLs], 18);
ZZ_BLOCK_FIELD(EfisControlBlock, modeKnob, 20);
ZZ_BLOCK_FIELD(EfisControlBlock, rangeKnob, 24);
ZZ_BLOCK_FIELD(EfisControlBlock, switch1Adf, 28);
ZZ_BLOCK_FIELD(EfisControlBlock, switch1Vor, 29);
ZZ_BLOCK_FIELD(EfisControlBlock, switch2Adf, 30);
ZZ_BLOCK_FIELD(EfisControlBlock, switch2Vor, 31);
