// The digital windows: texts cell by cell, drawing only on a change, the
// glyph table, the cell count limits and a missing glyph file.
#include "PanelTestFolder.h"

#include "cockpit/CDisplaySegment.h"
#include "cockpit/CPanelDisplay.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes text into digital windows and reads back which glyph each cell shows, by the colour of
// one pixel. The glyph images belong to CDisplaySegment as one set shared by all windows, so it is
// released before and after each test; a set left over would hide the files of the current folder.
// A window remembers the last character of each cell and draws just the cells that change.
class DigitalDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before a window is made, so that the glyphs are loaded from this test's
        // folder and not kept from an earlier test.
        CDisplaySegment::ReleaseGlyphSet();
        folder.WriteGlyphs();
        ASSERT_TRUE(picture.CreateBitmap(300, 60));
        dc.SelectObject(&picture);
    }
    void TearDown() override { CDisplaySegment::ReleaseGlyphSet(); }

    bool Make(CPanelDisplay& window, int cells)
    {
        PanelDisplayDesc desc;
        desc.count = cells;
        desc.folder = folder.Folder();
        desc.x = 10;
        desc.y = 10;
        desc.originX = 0;
        desc.originY = 0;
        return window.Initialise(desc);
    }
    // The glyph drawn in cell i of a window at (10, 10), -1 for none.
    int GlyphIn(int cell) const
    {
        // Cells are 14 wide, and the pixel read is 7 in from the cell's left side: for cell 2 that
        // is 10 + 28 + 7 = 45.
        const gdi::ColorRef pixel = dc.GetPixel(10 + cell * 14 + 7, 21);
        for (int g = 0; g < CDisplaySegment::kGlyphCount; ++g) {
            if (pixel == PanelTestFolder::GlyphColour(g)) {
                return g;
            }
        }
        return -1;
    }
    // Wipes the picture without telling the window, whose cells still remember their characters.
    // Whatever shows afterwards was drawn after the wipe.
    void Clear()
    {
        gdi::Bitmap black;
        black.CreateBitmap(300, 60);
        gdi::DeviceContext blackDc;
        blackDc.SelectObject(&black);
        dc.BitBlt(0, 0, 300, 60, &blackDc, 0, 0);
    }

    PanelTestFolder folder{"digits"};
    gdi::Bitmap picture;
    gdi::DeviceContext dc;
};

TEST_F(DigitalDisplayTest, a_text_fills_the_cells_it_reaches_and_leaves_the_others)
{
    CPanelDisplay window;
    ASSERT_TRUE(Make(window, 3));
    // Four characters for three cells: the last one, 3, is dropped. The shorter text below changes
    // cell 0 and leaves 0 and 1 standing in the others.
    window.SetDisplay("1013", &dc);
    EXPECT_EQ(GlyphIn(0), 1);
    EXPECT_EQ(GlyphIn(1), 0);
    EXPECT_EQ(GlyphIn(2), 1);
    EXPECT_EQ(GlyphIn(3), -1); // no fourth cell
    window.SetDisplay("7", &dc);
    EXPECT_EQ(GlyphIn(0), 7);
    EXPECT_EQ(GlyphIn(1), 0);
    EXPECT_EQ(GlyphIn(2), 1);
}

TEST_F(DigitalDisplayTest, an_unchanged_character_is_not_drawn_again)
{
    CPanelDisplay window;
    ASSERT_TRUE(Make(window, 4));
    window.SetDisplay(" Std", &dc);
    EXPECT_EQ(GlyphIn(0), CDisplaySegment::kBlankGlyph);
    EXPECT_EQ(GlyphIn(1), 10);
    EXPECT_EQ(GlyphIn(2), 11);
    EXPECT_EQ(GlyphIn(3), 12);
    Clear();
    window.SetDisplay(" Std", &dc);
    // The text is the same as before, so nothing is drawn and the wiped cells stay empty.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(GlyphIn(i), -1) << i;
    }
    // A character without an image changes the cell but draws nothing.
    window.SetDisplay("8A", &dc);
    EXPECT_EQ(GlyphIn(0), 8);
    EXPECT_EQ(GlyphIn(1), -1);
    EXPECT_EQ(window.GetCell(1)->GetLastCharacter(), 'A');
}

TEST_F(DigitalDisplayTest, characters_select_their_glyphs)
{
    struct Case
    {
        char c;
        int glyph;
    };
    // Case matters: D shares the glyph of 0, while the d of "Std" has its own glyph 12. F, Z and x
    // have no glyph and fall back to 14, the blank that a space uses.
    const Case cases[] = {{'0', 0},  {'D', 0},  {'O', 0},  {'B', 8},  {'-', 13}, {'o', 15}, {'+', 16},
                          {'.', 17}, {'#', 18}, {'&', 21}, {'U', 22}, {'W', 25}, {'T', 29}, {'P', 36},
                          {'A', 35}, {'F', 14}, {'Z', 14}, {' ', 14}, {'x', 14}};
    for (const Case& c : cases) {
        EXPECT_EQ(CDisplaySegment::GlyphOf(c.c), c.glyph) << c.c;
    }
}

TEST_F(DigitalDisplayTest, cell_count_is_limited_and_an_empty_window_fails)
{
    CPanelDisplay wide;
    EXPECT_TRUE(Make(wide, 60));
    EXPECT_EQ(wide.GetCount(), CPanelDisplay::kMaxCells);
    CPanelDisplay none;
    EXPECT_FALSE(Make(none, 0));
    // Text sent to a window that failed to initialise draws nothing and leaves the reason in its
    // message.
    none.SetDisplay("12", &dc);
    EXPECT_EQ(none.GetMessage(), "CPanelDisplay::SetDisplay\nObject Not Initialise");
    EXPECT_EQ(GlyphIn(0), -1);
}

TEST_F(DigitalDisplayTest, a_missing_glyph_fails_with_its_file_and_the_reason)
{
    folder.Remove("DigitalDisplay/point.bmp");
    CPanelDisplay window;
    EXPECT_FALSE(Make(window, 3));
    const std::string text = window.GetMessage();
    // rfind with position 0 tests just the start of the text, so the message has to begin with
    // this line.
    EXPECT_EQ(text.rfind("CDisplaySegment::LoadBitMap\n", 0), 0u) << text;
    EXPECT_NE(text.find("DigitalDisplay/point.bmp\nNo such file or directory"), std::string::npos) << text;
    // One missing file fails the whole set, so it does not count as loaded.
    EXPECT_FALSE(CDisplaySegment::IsGlyphSetLoaded());
}

} // namespace
