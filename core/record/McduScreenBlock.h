#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// One character cell of an MCDU line: the character, then its attribute.
// Attribute bit 0 marks a title cell, bit 1 the large font, bits 2-4 the colour;
// a cell whose attribute is 0 is not drawn.
struct McduCell
{
    char character;
    std::uint8_t attribute;
};

// Screen block of one MCDU side: written by the pages and the page manager, drawn by the panel.
struct McduScreenBlock
{
    static constexpr std::size_t kSize = 700;

    static constexpr std::size_t kClearedSize = 692; // bytes a reset clears, from the start
    static constexpr int kAnnunciatorsLit = 3;       // both annunciator lights

    static constexpr int kRows = 6;
    static constexpr int kColumns = 25; // column 24 always holds NUL
    static constexpr int kVisibleColumns = 24;
    static constexpr int kMailboxSize = 25;

    // Attribute bits.
    static constexpr std::uint8_t kTitleBit = 1;
    static constexpr std::uint8_t kLargeBit = 2;
    static constexpr std::uint8_t kColourMask = 28;

    // Colour codes of the attribute.
    static constexpr std::uint8_t kGreen = 4;
    static constexpr std::uint8_t kYellow = 8;
    static constexpr std::uint8_t kRed = 12;
    static constexpr std::uint8_t kWhite = 16;
    static constexpr std::uint8_t kCyan = 20;
    static constexpr std::uint8_t kAmber = 24;
    static constexpr std::uint8_t kMagenta = 28;

    // Mailbox colour codes.
    static constexpr std::int32_t kMessageWhite = 0;
    static constexpr std::int32_t kMessageAmber = 1;
    static constexpr std::int32_t kMessageRed = 2;
    static constexpr std::int32_t kMessageLightBlue = 3;

    std::int32_t annunciators[2];        // +0 left and right light requests: 1 top, 2 bottom, 3 both
    McduCell title[kColumns];            // +8
    McduCell dataLines[kRows][kColumns]; // +58 + 50 r
    std::uint8_t reserved_358[2];
    std::uint8_t slewArrows;              // +360 1 shows the up/down slew arrows
    std::uint8_t displayEnabled;          // +361 the side's MCDU has power; 0 draws nothing
    std::uint8_t busy;                    // +362 a page runs a long file operation
    char mailbox[kMailboxSize];           // +363 scratchpad message waiting for the panel
    std::int32_t mailboxColour;           // +388 0 white, 1 amber, 2 red, 3 light blue
    McduCell labelLines[kRows][kColumns]; // +392 + 50 r
    std::uint8_t reserved_692[8];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(McduScreenBlock);
ZZ_BLOCK_FIELD(McduScreenBlock, annunciators, 0);
ZZ_BLOCK_FIELD(McduScreenBlock, annunciators[1], 4);
ZZ_BLOCK_FIELD(McduScreenBlock, title, 8);
ZZ_BLOCK_FIELD(McduScreenBlock, dataLines, 58);
ZZ_BLOCK_FIELD(McduScreenBlock, dataLines[1], 108);
ZZ_BLOCK_FIELD(McduScreenBlock, dataLines[5], 308);
ZZ_BLOCK_FIELD(McduScreenBlock, slewArrows, 360);
ZZ_BLOCK_FIELD(McduScreenBlock, displayEnabled, 361);
ZZ_BLOCK_FIELD(McduScreenBlock, busy, 362);
ZZ_BLOCK_FIELD(McduScreenBlock, mailbox, 363);
ZZ_BLOCK_FIELD(McduScreenBlock, mailboxColour, 388);
ZZ_BLOCK_FIELD(McduScreenBlock, labelLines, 392);
ZZ_BLOCK_FIELD(McduScreenBlock, labelLines[1], 442);
ZZ_BLOCK_FIELD(McduScreenBlock, labelLines[5], 642);
static_assert(offsetof(McduScreenBlock, labelLines) + sizeof(McduScreenBlock::labelLines) ==
                  McduScreenBlock::kClearedSize,
              "the label lines end the used part of the screen block");
