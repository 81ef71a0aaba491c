#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// One cell of the flight mode annunciator: a terminated text and its attribute word
// (justification, colour and box bits).
struct FmaCell
{
    char text[14];           // +0 at most 13 characters
    std::uint16_t attribute; // +14
};

// A text across the vertical and lateral columns.
struct FmaWideCell
{
    char text[28];           // +0 terminated
    std::uint16_t attribute; // +28
};

// FMA block of one side, written by the autopilot and autothrust outputs and read
// by the PFD's annunciator item. Cells are indexed 3 x column + row (columns 0-4:
// autothrust, vertical, lateral, approach capability, engagement; rows 0-2).
struct FmaBlock
{
    static constexpr std::size_t kSize = 340;
    static constexpr int kColumns = 5;
    static constexpr int kRows = 3;
    static constexpr int kAutothrustColumn = 0;
    static constexpr int kVerticalColumn = 1;
    static constexpr int kLateralColumn = 2;
    static constexpr int kCapabilityColumn = 3;
    static constexpr int kEngagementColumn = 4;
    // Index into cells of a column's row (0 active, 1 armed, 2 third row).
    static constexpr int Cell(int column, int row) { return kRows * column + row; }
    // The wide cells: the common vertical-lateral cell on rows 0 and 1, and the message line.
    static constexpr int kCommonCell = 0;
    static constexpr int kMessageCell = 1;

    FmaCell cells[kColumns * kRows]; // +0
    FmaWideCell wide[2];             // +240 row 0, +270 row 2, across the vertical and lateral columns
    char message[28];                // +300 terminated
    std::uint16_t messageAttribute;  // +328
    std::uint8_t messageShown;       // +330 non-zero: draw the message
    std::uint8_t spare;              // +331
    std::uint8_t reserved_332[8];
};
#pragma pack(pop)

static_assert(sizeof(FmaCell) == 16);
static_assert(sizeof(FmaWideCell) == 30);
ZZ_RECORD_BLOCK(FmaBlock);
ZZ_BLOCK_FIELD(FmaBlock, cells[3], 48);
ZZ_BLOCK_FIELD(FmaBlock, cells[4], 64);
ZZ_BLOCK_FIELD(FmaBlock, cells[6], 96);
ZZ_BLOCK_FIELD(FmaBlock, cells[7], 112);
ZZ_BLOCK_FIELD(FmaBlock, wide[0], 240);
ZZ_BLOCK_FIELD(FmaBlock, wide[0].attribute, 268);
ZZ_BLOCK_FIELD(FmaBlock, wide[1], 270);
ZZ_BLOCK_FIELD(FmaBlock, wide[1].attribute, 298);
ZZ_BLOCK_FIELD(FmaBlock, message, 300);
ZZ_BLOCK_FIELD(FmaBlock, messageAttribute, 328);
ZZ_BLOCK_FIELD(FmaBlock, messageShown, 330);
