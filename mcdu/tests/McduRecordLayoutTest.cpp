/*
 * Pins the byte layout of the shared simulator record and the text form of a screen block. The
 * first test measures field addresses against fixed offsets, so a field added, resized or moved
 * ahead of a listed one shows up as a wrong number. The second fills a few cells by hand and
 * compares the dumped lines.
 */
#include "core/record/GenericSimSharedMemory.h"
#include "mcdu/tests/McduScreenDump.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

std::size_t OffsetIn(const GenericSimSharedMemory& record, const void* field)
{
    // Both addresses must lie in the same record, as the difference is taken in bytes.
    return static_cast<std::size_t>(static_cast<const char*>(field) - reinterpret_cast<const char*>(&record));
}

TEST(McduRecordLayout, places_both_sides_and_both_fits_at_their_strides)
{
    // The record reaches past 114 kB, so it lives on the heap.
    auto record = std::make_unique<GenericSimSharedMemory>();
    struct Case
    {
        const void* field;
        std::size_t offset;
    };
    const Case cases[] = {
        {&record->mcduFms.mcduScreens[0], 64312},
        {&record->mcduFms.mcduScreens[0].annunciators[1], 64316},
        {&record->mcduFms.mcduScreens[0].title, 64320},
        {&record->mcduFms.mcduScreens[0].dataLines[3], 64370 + 150},
        {&record->mcduFms.mcduScreens[0].labelLines[2], 64704 + 100},
        {&record->mcduFms.mcduScreens[0].slewArrows, 64672},
        {&record->mcduFms.mcduScreens[0].displayEnabled, 64673},
        {&record->mcduFms.mcduScreens[0].busy, 64674},
        {&record->mcduFms.mcduScreens[0].mailbox, 64675},
        {&record->mcduFms.mcduScreens[0].mailboxColour, 64700},
        {&record->mcduFms.mcduScreens[1], 65012},
        {&record->a320Cockpit.mcduScreens[0], 110712},
        {&record->a320Cockpit.mcduScreens[1], 111412},
        {&record->panels.mcduKeys[0].messageClearRequest, 68116},
        {&record->panels.mcduKeys[0].clrRequest, 68117},
        {&record->panels.mcduKeys[0].messageTaken, 68118},
        {&record->panels.mcduKeys[0].keyCode, 68120},
        {&record->panels.mcduKeys[0].functionKey, 68124},
        {&record->panels.mcduKeys[0].scratchpad, 68128},
        {&record->panels.mcduKeys[0].folderText, 68153},
        {&record->panels.mcduKeys[1], 68204},
        {&record->a320Cockpit.mcduKeys[0], 114528},
        {&record->a320Cockpit.mcduKeys[1], 114616},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OffsetIn(*record, c.field), c.offset);
    }
}

TEST(McduScreenDump, shows_characters_and_colour_letters_in_screen_order)
{
    // Zeroed attributes make every cell blank until it is set below.
    McduScreenBlock block{};
    const char* title = "MENU";
    for (int i = 0; i < 4; ++i) {
        block.title[10 + i] = {title[i], static_cast<std::uint8_t>(McduScreenBlock::kWhite | 1)};
    }
    block.labelLines[0][0] = {'A', McduScreenBlock::kCyan};
    block.dataLines[0][23] = {'B', McduScreenBlock::kAmber | McduScreenBlock::kLargeBit};
    block.dataLines[5][0] = {'X', 0};                          // not drawn
    block.dataLines[5][1] = {'M', McduScreenBlock::kLargeBit}; // colour 0: magenta
    block.dataLines[5][2] = {'N', McduScreenBlock::kMagenta};

    const std::vector<std::string> lines = mcdu_test::McduScreenLines(block);
    // One title, then a label and a data line for each of six rows: 1 + 6 * 2 = 13.
    ASSERT_EQ(lines.size(), 13u);
    // After the bar comes one colour letter per column: a capital for the large font, a dot for a
    // cell not drawn.
    EXPECT_EQ(lines[0], "          MENU          |..........wwww..........");
    EXPECT_EQ(lines[1], "A                       |c.......................");
    EXPECT_EQ(lines[2], "                       B|.......................A");
    EXPECT_EQ(lines[12], " MN                     |.Mm.....................");
}

} // namespace
