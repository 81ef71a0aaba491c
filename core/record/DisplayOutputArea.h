/*
 * Lays the E/WD, PFD, ND, SD and FMA blocks end to end in one stretch of the record. Packing is
 * one byte, so each member's place depends on the sizes of those before it. Resizing a block moves
 * all that follow, and the offsets listed below must then change too.
 */
#pragma once

#include "core/record/EwdOutputBlock.h"
#include "core/record/FmaBlock.h"
#include "core/record/NdOutputBlock.h"
#include "core/record/PfdOutputBlock.h"
#include "core/record/RecordLayout.h"
#include "core/record/SdOutputBlock.h"

#pragma pack(push, 1)
// Display outputs, filled every model step by the display management and read by the display units.
struct DisplayOutputArea
{
    static constexpr std::size_t kStart = 61176;
    // 244 + 2 x 224 + 4 + 2 x 368 + 1024 + 2 x 340, so the area ends at +64312.
    static constexpr std::size_t kSize = 3136;

    EwdOutputBlock ewd;    // +61176
    PfdOutputBlock pfd[2]; // +61420 side s at +61420 + 224 s
    // Fills +61868 to +61871; without it nd would start four bytes early.
    std::uint8_t reserved_61868[4];
    NdOutputBlock nd[2]; // +61872 side s at +61872 + 368 s
    SdOutputBlock sd;    // +62608
    FmaBlock fma[2];     // +63632 side s at +63632 + 340 s
};
#pragma pack(pop)

ZZ_RECORD_AREA(DisplayOutputArea);
ZZ_RECORD_FIELD(DisplayOutputArea, ewd, 61176);
ZZ_RECORD_FIELD(DisplayOutputArea, pfd, 61420);
ZZ_RECORD_FIELD(DisplayOutputArea, pfd[1], 61644);
ZZ_RECORD_FIELD(DisplayOutputArea, pfd[0].overspeedMps, 61516);
ZZ_RECORD_FIELD(DisplayOutputArea, pfd[1].overspeedMps, 61740);
ZZ_RECORD_FIELD(DisplayOutputArea, sd.pageData[SdOutputBlock::kHydraulicCharacters], 62780);
ZZ_RECORD_FIELD(DisplayOutputArea, nd, 61872);
ZZ_RECORD_FIELD(DisplayOutputArea, nd[1], 62240);
ZZ_RECORD_FIELD(DisplayOutputArea, sd, 62608);
ZZ_RECORD_FIELD(DisplayOutputArea, fma, 63632);
ZZ_RECORD_FIELD(DisplayOutputArea, fma[1], 63972);
ZZ_RECORD_FIELD(DisplayOutputArea, fma[0].cells[3].attribute, 63694);
ZZ_RECORD_FIELD(DisplayOutputArea, fma[0].wide[1], 63902);
// Offsets count from the record's start, not the area's: 61176 + 224 within the E/WD block =
// 61400.
ZZ_RECORD_FIELD(DisplayOutputArea, ewd.flapLever, 61400);
ZZ_RECORD_FIELD(DisplayOutputArea, nd[0].track, 61928);
ZZ_RECORD_FIELD(DisplayOutputArea, nd[0].chronoText, 61952);
ZZ_RECORD_FIELD(DisplayOutputArea, sd.pageCode, 62616);
ZZ_RECORD_FIELD(DisplayOutputArea, sd.sourceAvailable, 62620);
ZZ_RECORD_FIELD(DisplayOutputArea, sd.powerBits, 62621);
ZZ_RECORD_FIELD(DisplayOutputArea, sd.permanent, 62624);
ZZ_RECORD_FIELD(DisplayOutputArea, sd.permanent.grossWeight, 62640);
