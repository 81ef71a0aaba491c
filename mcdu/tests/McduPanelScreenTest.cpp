// The MCDU panel's screen and lights: the geometry, the message hand-over,
// the lamps, the cells drawn by attribute and glyph, and the whole MCDU
// compared with its reference pictures (ZZ_UPDATE_REFERENCES=1 makes the new
// pictures the references; a changed picture is written into the build folder).
#include "McduPanelFixture.h"

#include "cockpit/DisplayColours.h"
#include "testsupport/AllocationCounter.h"
#include "testsupport/SurfaceFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::uint8_t kTitleWhite = McduScreenBlock::kWhite | McduScreenBlock::kTitleBit;
constexpr std::uint8_t kLargeWhite = McduScreenBlock::kWhite | McduScreenBlock::kLargeBit;
constexpr std::uint8_t kSmallWhite = McduScreenBlock::kWhite;
constexpr std::uint8_t kLargeGreen = McduScreenBlock::kGreen | McduScreenBlock::kLargeBit;

class McduPanelScreen : public McduPanelFixture
{
protected:
    void ExpectPicture(const char* name) { ExpectMcduFace(mcdu, name); }
    void ScanAndDraw() { ScanAndDrawMcdu(mcdu); }
    PixelBox FindOnScreen(gdi::ColorRef colour, const gdi::Rect& area) const { return FindColour(dc, colour, area); }
    int CountNotBlackIn(const gdi::Rect& area) const
    {
        return (area.right - area.left) * (area.bottom - area.top) - FindOnScreen(DisplayColour::Black, area).count;
    }
    gdi::Rect CellArea(int row, int column, bool label) const
    {
        const gdi::Point at = panel.GetCell(row, column);
        const int top = label ? at.y - panel.GetSmallHeight() : at.y;
        return {at.x, top - 2, at.x + panel.GetColumnWidth(), top + panel.GetLargeHeight() + 2};
    }
    gdi::Rect ScratchpadArea() const
    {
        return {50, panel.GetScratchpadY(), 265, panel.GetScratchpadY() + panel.GetLargeHeight() + 2};
    }
};

TEST_F(McduPanelScreen, the_screen_rectangle_in_force_gives_the_cell_geometry)
{
    EXPECT_EQ(panel.GetWidth(), 211);
    EXPECT_EQ(panel.GetHeight(), 179);
    EXPECT_EQ(panel.GetTitleHeight(), 33);
    EXPECT_EQ(panel.GetLineHeight(), 22);
    EXPECT_EQ(panel.GetColumnWidth(), 9);
    EXPECT_EQ(panel.GetScratchpadY(), 6 * 22 + 233 + 33);
    // Row r is centred on the default line centre below the panel origin.
    const int centres[6] = {76, 97, 119, 141, 163, 185};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(panel.GetCell(r, 0).y, centres[r] + kOriginY - panel.GetLargeHeight() / 2) << r;
        EXPECT_EQ(panel.GetCell(r, 23).x, 50 + 23 * 9) << r;
    }
    EXPECT_EQ(panel.GetBoxSize(), panel.GetLargeHeight() * 60 / 100);
}

// The fonts fit the cells: the shipped sizes give 8 and 7 points at the
// display scale, a large capital over a small one fills a 22-pixel line, and
// the characters of the pages fit their 9-pixel columns.
TEST_F(McduPanelScreen, the_fonts_fit_nine_pixel_columns_and_22_pixel_lines)
{
    EXPECT_EQ(panel.GetLargeHeight(), 12);
    EXPECT_EQ(panel.GetSmallHeight(), 10);
    EXPECT_LE(panel.GetLargeHeight() + panel.GetSmallHeight(), panel.GetLineHeight());
    EXPECT_LE(panel.GetLargeHeight(), panel.GetTitleHeight());
    // W, the widest, one pixel over.
    for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -+/.*<>:,()")) {
        EXPECT_LE(surface.GetCharTextWidth(193, c), c == 'W' ? 10 : 9) << c;
        EXPECT_LE(surface.GetCharTextWidth(140, c), 9) << c;
    }
}

TEST_F(McduPanelScreen, a_message_in_the_mailbox_goes_to_the_scratchpad_and_is_acknowledged_for_five_scans)
{
    Type("AB");
    PutMessage("NOT ALLOWED", McduScreenBlock::kMessageAmber);
    panel.RefreshScreen();
    EXPECT_STREQ(panel.GetScratchpadText(), "NOT ALLOWED");
    EXPECT_TRUE(panel.IsMessageShown());
    EXPECT_STREQ(Screen().mailbox, "");
    for (int scan = 1; scan <= 4; ++scan) {
        EXPECT_EQ(Keys().messageTaken, 1) << scan;
        Click(panel.GetArrowKey(0), 0);
    }
    EXPECT_EQ(Keys().messageTaken, 1);
    Click(panel.GetArrowKey(0), 0);
    EXPECT_EQ(Keys().messageTaken, 0);
    // A line-select key leaves a message in place.
    Click(LeftKey(2));
    EXPECT_STREQ(panel.GetScratchpadText(), "NOT ALLOWED");

    // "CLR" is shown as typed text; "@" takes it away, and the entry the
    // message covered shows again.
    PutMessage("CLR", McduScreenBlock::kMessageRed);
    panel.RefreshScreen();
    EXPECT_STREQ(panel.GetScratchpadText(), "CLR");
    EXPECT_FALSE(panel.IsMessageShown());
    PutMessage("@", McduScreenBlock::kMessageWhite);
    panel.RefreshScreen();
    EXPECT_STREQ(panel.GetScratchpadText(), "AB");
    EXPECT_FALSE(panel.IsMessageShown());
    // With no entry behind it, "@" empties the scratchpad.
    Click(LeftKey(2));
    PutMessage("CLR", McduScreenBlock::kMessageRed);
    panel.RefreshScreen();
    PutMessage("@", McduScreenBlock::kMessageWhite);
    panel.RefreshScreen();
    EXPECT_STREQ(panel.GetScratchpadText(), "");
    EXPECT_FALSE(panel.IsMessageShown());
}

// A message that comes while the pilot types (before the FMC has seen the entry) covers the entry
// but does not take it: the next character goes on with it. Over the answer to an entry sent, a
// character starts a new entry.
TEST_F(McduPanelScreen, a_character_typed_over_a_message_that_came_while_typing_goes_on_with_the_entry)
{
    Type("F");
    PutMessage("NEW CRZ ALT FL290", McduScreenBlock::kMessageWhite);
    panel.RefreshScreen();
    ASSERT_TRUE(panel.IsMessageShown());
    Type("L310");
    EXPECT_STREQ(panel.GetScratchpadText(), "FL310");
    EXPECT_FALSE(panel.IsMessageShown());

    Click(LeftKey(5));
    PutMessage("FORMAT ERROR", McduScreenBlock::kMessageWhite);
    panel.RefreshScreen();
    ASSERT_STREQ(panel.GetScratchpadText(), "FORMAT ERROR");
    EXPECT_STREQ(panel.GetEntryBehindMessage(), "FL310");
    Type("A");
    EXPECT_STREQ(panel.GetScratchpadText(), "A");
}

TEST_F(McduPanelScreen, request_words_light_the_lamps_and_clr_puts_them_out_until_they_rise_again)
{
    struct Case
    {
        int left, right;
        bool topLeft, bottomLeft, topRight, bottomRight;
    };
    const Case cases[] = {
        {0, 0, false, false, false, false}, {1, 0, true, false, false, false}, {2, 0, false, true, false, false},
        {0, 1, false, false, true, false},  {0, 2, false, false, false, true}, {3, 3, true, true, true, true},
    };
    for (const Case& c : cases) {
        Screen().annunciators[0] = c.left;
        Screen().annunciators[1] = c.right;
        Click(panel.GetArrowKey(0), 0);
        EXPECT_EQ(panel.GetLight(CMcduPanel::kTopLeft).IsLit(), c.topLeft) << c.left << c.right;
        EXPECT_EQ(panel.GetLight(CMcduPanel::kBottomLeft).IsLit(), c.bottomLeft) << c.left << c.right;
        EXPECT_EQ(panel.GetLight(CMcduPanel::kTopRight).IsLit(), c.topRight) << c.left << c.right;
        EXPECT_EQ(panel.GetLight(CMcduPanel::kBottomRight).IsLit(), c.bottomRight) << c.left << c.right;
    }
    Click(panel.GetClrKey());
    Click(panel.GetArrowKey(0), 0);
    for (int i = 0; i < CMcduPanel::kLightCount; ++i) {
        EXPECT_FALSE(panel.GetLight(i).IsLit()) << i;
    }
    Screen().annunciators[0] = 0;
    Screen().annunciators[1] = 0;
    Click(panel.GetArrowKey(0), 0);
    Screen().annunciators[0] = 3;
    Screen().annunciators[1] = 3;
    Click(panel.GetArrowKey(0), 0);
    for (int i = 0; i < CMcduPanel::kLightCount; ++i) {
        EXPECT_TRUE(panel.GetLight(i).IsLit()) << i;
    }
}

TEST_F(McduPanelScreen, without_the_display_flag_the_screen_stays_black_scratchpad_included)
{
    Write(Screen().title, 8, "MCDU MENU", kTitleWhite);
    Write(Screen().dataLines[0], 0, "<FMC", kLargeWhite);
    Type("ABC");
    Screen().displayEnabled = 0;
    ScanAndDraw();
    const PixelBox black = FindOnScreen(DisplayColour::Black, {50, 233, 265, 412});
    EXPECT_EQ(black.count, 215 * 179);
}

// Attribute 0 is never drawn, attribute 2 draws magenta, a small data cell is
// lowered by the small offset, a label cell sits above its data line.
TEST_F(McduPanelScreen, cells_are_drawn_by_their_attributes)
{
    Screen().displayEnabled = 1;
    Write(Screen().dataLines[0], 0, "X", 0);
    Write(Screen().dataLines[0], 2, "X", McduScreenBlock::kLargeBit);
    Write(Screen().dataLines[1], 0, "X", kLargeWhite);
    Write(Screen().dataLines[1], 2, "X", kSmallWhite);
    Write(Screen().labelLines[2], 0, "X", kLargeGreen);
    Write(Screen().dataLines[3], 0, "X", McduScreenBlock::kMagenta | McduScreenBlock::kLargeBit);
    ScanAndDraw();
    EXPECT_EQ(CountNotBlackIn(CellArea(0, 0, false)), 0);
    EXPECT_GT(FindOnScreen(DisplayColour::Magenta, CellArea(0, 2, false)).count, 0);
    EXPECT_GT(FindOnScreen(DisplayColour::Magenta, CellArea(3, 0, false)).count, 0);
    const PixelBox large = FindOnScreen(DisplayColour::White, CellArea(1, 0, false));
    const gdi::Rect smallArea = CellArea(1, 2, false);
    const PixelBox small = FindOnScreen(DisplayColour::White, smallArea);
    ASSERT_GT(large.count, 0);
    ASSERT_GT(small.count, 0);
    // Both stand on about the same base line; the small one is shorter.
    EXPECT_NEAR(small.bottom, large.bottom, 1);
    EXPECT_GT(small.top, large.top);
    const PixelBox label = FindOnScreen(DisplayColour::Green, {50, 233, 265, 412});
    ASSERT_GT(label.count, 0);
    EXPECT_LT(label.bottom, panel.GetCell(2, 0).y + 2);
    EXPECT_GT(label.top, panel.GetCell(1, 0).y + panel.GetLargeHeight() - 2);
}

TEST_F(McduPanelScreen, the_scratchpad_shows_23_characters_and_colours_messages_by_their_code)
{
    Screen().displayEnabled = 1;
    // The 24th character is not drawn: column 23 is the slew arrows'.
    Type("ABCDEFGHIJKLMNOPQRSTUVW");
    ScanAndDraw();
    const PixelBox first23 = FindOnScreen(DisplayColour::White, ScratchpadArea());
    ASSERT_GT(first23.count, 0);
    Type("Q");
    ASSERT_STREQ(panel.GetScratchpadText(), "ABCDEFGHIJKLMNOPQRSTUVWQ");
    ScanAndDraw();
    const PixelBox typed = FindOnScreen(DisplayColour::White, ScratchpadArea());
    EXPECT_EQ(typed.count, first23.count);
    EXPECT_EQ(typed.right, first23.right);

    PutMessage("NOT ALLOWED", McduScreenBlock::kMessageAmber);
    ScanAndDraw();
    EXPECT_GT(FindOnScreen(DisplayColour::Amber, ScratchpadArea()).count, 0);
    EXPECT_EQ(FindOnScreen(DisplayColour::White, ScratchpadArea()).count, 0);

    PutMessage("CLR", McduScreenBlock::kMessageAmber);
    ScanAndDraw();
    EXPECT_GT(FindOnScreen(DisplayColour::White, ScratchpadArea()).count, 0);

    // An unknown colour: nothing drawn, the lamps go out, the text counts as typed.
    Screen().annunciators[1] = 1;
    Click(panel.GetArrowKey(0), 0);
    ASSERT_TRUE(panel.IsLampOn(CMcduPanel::kTopRight));
    PutMessage("BAD COLOUR", 7);
    ScanAndDraw();
    EXPECT_EQ(CountNotBlackIn(ScratchpadArea()), 0);
    EXPECT_FALSE(panel.IsLampOn(CMcduPanel::kTopRight));
    EXPECT_FALSE(panel.IsMessageShown());
    panel.Draw(&dc);
    EXPECT_GT(FindOnScreen(DisplayColour::White, ScratchpadArea()).count, 0);
}

// The model steps and paints of a full screen with a message and held keys
// allocate nothing.
TEST_F(McduPanelScreen, key_scans_refreshes_and_paints_allocate_nothing)
{
    Screen().displayEnabled = 1;
    Screen().slewArrows = 1;
    for (int r = 0; r < 6; ++r) {
        Write(Screen().labelLines[r], 0, "LABEL 0123456789 {}@[]^&", kSmallWhite);
        Write(Screen().dataLines[r], 0, "<DATA 0123456789 I~#?;*>", kLargeGreen);
    }
    Write(Screen().title, 0, "TITLE ROW OF 24 COLUMNS>", kTitleWhite);
    Type("ABC");
    panel.Draw(&dc);
    PutMessage("NOT ALLOWED", McduScreenBlock::kMessageAmber);
    AllocationCounter::Start();
    ScanAndDraw();
    Scan(LeftKey(1), true);
    Scan(Letter('D'), true);
    Scan(panel.GetClrKey(), true);
    Scan(panel.GetClrKey(), false);
    panel.TypeKey('E');
    ScanAndDraw();
    EXPECT_EQ(AllocationCounter::Stop(), 0);
}

TEST_F(McduPanelScreen, the_test_pattern_matches_its_reference)
{
    Screen().displayEnabled = 1;
    const char* const labels[6] = {"0---  above line 1 ----3", "----  abo9012345e 2 ----", "----  above line 3 -----",
                                   "----  above line 4 -----", "----  above line 5 -----", "----  above line 6 -----"};
    const char* const lines[6] = {"<12345678 LSK 1 6789012>", "<XXXXXXXX LSK 2 XXXXXXX>", "<XXXXXXXX LSK 3 XXXXXXX>",
                                  "<XXXXXXXX LSK 4 XXXXXXX>", "<XXXXXXXX LSK 5 XXXXXXX>", "<XXXXXXXX LSK 6 XXXXXXX>"};
    for (int r = 0; r < 6; ++r) {
        Write(Screen().labelLines[r], 0, labels[r], kSmallWhite);
        Write(Screen().dataLines[r], 0, lines[r], kLargeWhite);
    }
    ScanAndDraw();
    ExpectPicture("mcdu_test_pattern");
}

TEST_F(McduPanelScreen, mcdu_menu_with_a_message_matches_its_reference)
{
    Screen().displayEnabled = 1;
    Write(Screen().title, 0, "        MCDU MENU        ", kTitleWhite);
    Write(Screen().dataLines[0], 0, "<              NAV B/UP>", kLargeWhite);
    Write(Screen().dataLines[0], 1, "FMC", kLargeGreen);
    Write(Screen().dataLines[2], 0, "<CMS", kLargeWhite);
    Write(Screen().dataLines[5], 0, "<ATSU            RETURN>", kLargeWhite);
    PutMessage("NOT ALLOWED", McduScreenBlock::kMessageWhite);
    ScanAndDraw();
    ExpectPicture("mcdu_menu_with_message");
}

// Every colour, both fonts, labels, and every glyph of the panel.
TEST_F(McduPanelScreen, colours_glyphs_and_fonts_match_their_reference)
{
    Screen().displayEnabled = 1;
    Screen().slewArrows = 1;
    Write(Screen().title, 0, "{    GLYPHS AND FONTS   }", kTitleWhite);
    const std::uint8_t colours[8] = {0, 4, 8, 12, 16, 20, 24, 28};
    for (int i = 0; i < 8; ++i) {
        const std::uint8_t large = colours[i] | McduScreenBlock::kLargeBit;
        Write(Screen().labelLines[0], i * 3, "AB", colours[i] == 0 ? McduScreenBlock::kTitleBit : colours[i]);
        Write(Screen().dataLines[0], i * 3, "AB", large);
        Write(Screen().dataLines[1], i * 3, "ab", colours[i] == 0 ? 0 : colours[i]);
    }
    Write(Screen().labelLines[2], 0, "BOXES AND BRACKETS", kSmallWhite);
    Write(Screen().dataLines[2], 0, "@@@@ [   ] [0I] 0I", McduScreenBlock::kAmber | McduScreenBlock::kLargeBit);
    Write(Screen().dataLines[2], 19, "0I", McduScreenBlock::kGreen);
    Write(Screen().labelLines[3], 0, "ARROWS", kSmallWhite);
    Write(Screen().dataLines[3], 0, "{ } ~ # ? ; ^ & 120^ 15&", McduScreenBlock::kGreen | McduScreenBlock::kLargeBit);
    Write(Screen().labelLines[4], 0, "SMALL FONT", kSmallWhite);
    Write(Screen().dataLines[4], 0, "FL350/0.78 250/10000", McduScreenBlock::kCyan);
    Write(Screen().labelLines[5], 0, "LARGE FONT", kSmallWhite);
    Write(Screen().dataLines[5], 0, "<RETURN  WXYZ  M INSERT*", McduScreenBlock::kAmber | McduScreenBlock::kLargeBit);
    Type("N5130.0/W00012.5");
    ScanAndDraw();
    ExpectPicture("mcdu_colours_glyphs_fonts");
}

TEST_F(McduPanelScreen, all_four_lamps_lit_match_their_reference)
{
    Screen().displayEnabled = 1;
    Screen().annunciators[0] = 3;
    Screen().annunciators[1] = 3;
    ScanAndDraw();
    ExpectPicture("mcdu_all_lamps_lit");
}

} // namespace
