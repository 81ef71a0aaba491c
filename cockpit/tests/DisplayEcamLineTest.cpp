// The ECAM line item: label, dots and value, indent, underline and box, the
// colours of the line types, its cells and its height.
#include "testsupport/SurfaceFixture.h"

#include "cockpit/DisplayEcamLine.h"
#include "core/TextFunctions.h"

#include <cstring>
#include <utility>

namespace {

namespace colour = DisplayColour;

// Holds one line item on the test surface. Tests place it, draw a record and then look for ink by
// colour and by area, since label, dots, value, rule and box are told apart only in that way.
class DisplayEcamLineTest : public SurfaceFixture
{
protected:
    double Scale() const override { return 337.0 / 800.0; }

    // A line 320 pixels wide at (8, 40) at item scale s (the surface's fonts
    // stay those of the display scale).
    void Place(double itemScale = 337.0 / 800.0, int length = 24)
    {
        line.SetLength(length);
        ItemPlacement p;
        // Undoes the item's own scaling of 8 pixels per unit times the scale, so the line stays
        // 320 pixels wide at any item scale: 320 / 3.37 is about 95 units at the default and 400
        // units at scale 0.1.
        p.width = 320.0 / (8.0 * itemScale);
        p.height = 5.0;
        p.scale = itemScale;
        p.originX = 8;
        p.originY = 40;
        p.surface = &surface;
        line.SetPlacement(p);
    }

    static EcamLineRecord Record(const char* text, int type, std::uint8_t flags = 0)
    {
        EcamLineRecord r;
        // The copy is bounded by the size of the field, so a longer text is cut instead of running
        // into the members after it.
        BoundedCopy(r.text, text, EcamLineRecord::kTextSize);
        r.type = type;
        r.flags = flags;
        return r;
    }

    PixelBox FindIn(gdi::ColorRef c, int left, int right) const
    {
        // Limits the search to a band of columns over the full height, which separates parts of
        // the line that share a colour.
        return FindColour(dc, c, {left, 0, right, kSize});
    }

    DisplayEcamLine line;
};

TEST_F(DisplayEcamLineTest, placement_sets_cells_pitch_and_the_height_of_the_font)
{
    Place();
    const gdi::Rect rect = line.GetLineRect();
    // The pitch is a whole number: 320 / 24 gives 13, so cell 3 starts 3 * 13 + 2 = 41 pixels from
    // the left edge.
    EXPECT_EQ(line.GetPitch(), (rect.right - rect.left) / 24);
    EXPECT_EQ(line.GetCell(0).x, rect.left + 2);
    EXPECT_EQ(line.GetCell(3).x, rect.left + 3 * line.GetPitch() + 2);
    EXPECT_EQ(line.GetCell(3).y, rect.top);
    // The height comes from the font and replaces the 5.0 of the placement; the item's rectangle
    // takes the same bottom edge.
    EXPECT_EQ(rect.bottom - rect.top, surface.GetTextHeight(200, "ABC"));
    EXPECT_EQ(line.GetRect().bottom, rect.bottom);
    EXPECT_EQ(line.GetRightLimit(), line.GetCell(23).x + surface.GetTextWidth(200, "W"));
}

TEST_F(DisplayEcamLineTest, length_is_held_within_one_and_twenty_four)
{
    // Values outside the range are moved to the nearest limit and not refused: 30 becomes 24, and
    // 0 and -5 become 1.
    for (auto [given, taken] : {std::pair{30, 24}, {0, 1}, {-5, 1}, {12, 12}}) {
        line.SetLength(given);
        EXPECT_EQ(line.GetLength(), taken) << given;
    }
}

TEST_F(DisplayEcamLineTest, nothing_is_drawn_before_placement)
{
    // Place is left out here, so the item has been given neither a surface nor a rectangle.
    line.DrawLine(Record("ECAM ... CHKD", EcamLineRecord::kGreen));
    EXPECT_EQ(CountNotBlack(), 0);
}

TEST_F(DisplayEcamLineTest, label_at_the_start_value_at_the_right_edge_dots_between)
{
    Place();
    line.DrawLine(Record("ECAM ... CHKD", EcamLineRecord::kGreen));
    const gdi::Rect rect = line.GetLineRect();
    // The text is split at the dots: what stands before them is the label in the colour of the
    // type, while dots and value are cyan.
    const PixelBox label = Find(colour::Green);
    ASSERT_GT(label.count, 0);
    EXPECT_LE(label.left, line.GetCell(0).x + 2);
    EXPECT_LT(label.right, line.GetCell(0).x + surface.GetTextWidth(200, "ECAM "));
    const int valueWidth = surface.GetTextWidth(200, " CHKD");
    // The value is set from the right: it ends ScaleLength(10), 4 pixels at this scale, before the
    // line's edge, and its measured width includes the leading blank.
    const int valueLeft = rect.right - valueWidth - line.ScaleLength(10);
    const PixelBox value = FindIn(colour::Cyan, valueLeft, kSize);
    ASSERT_GT(value.count, 0);
    EXPECT_LE(value.right, rect.right - line.ScaleLength(10));
    const PixelBox dots = FindIn(colour::Cyan, label.right + 1, valueLeft);
    EXPECT_GT(dots.count, 0);
    // Dots sit on the base line, low in the cell.
    EXPECT_GT(dots.top, rect.top + (rect.bottom - rect.top) / 2);
}

TEST_F(DisplayEcamLineTest, no_more_than_fifty_dots)
{
    // At a small item scale the dot step is 3 pixels: fifty dots end long
    // before the value.
    Place(0.1);
    // 25 * 0.1 is 2.5, rounded up to 3. The positions below rest on this step, hence the
    // assertion.
    const int step = line.ScaleLength(25);
    ASSERT_EQ(step, 3);
    // Draw takes the colour of dots and value as its second argument, where DrawLine used cyan.
    line.Draw(Record("ECAM ... CHKD", EcamLineRecord::kGreen), colour::White);
    // The first dot stands one step after the label, and the fiftieth 49 * 3 = 147 pixels further
    // on.
    const int firstDot = line.GetCell(0).x + surface.GetTextWidth(200, "ECAM ") + step;
    // Each dot's cell covers the one before: only the last dot's ink is left,
    // somewhere in its cell.
    const int afterLastDot = firstDot + 49 * step + surface.GetTextWidth(200, ".");
    const int valueLeft =
        line.GetLineRect().right - surface.GetTextWidth(200, " CHKD") - line.ScaleLength(10);
    // There must be a clear gap between the last dot and the value; otherwise the search for an
    // empty stretch below would prove nothing.
    ASSERT_LT(afterLastDot + 10, valueLeft);
    EXPECT_GT(FindIn(colour::White, firstDot, afterLastDot).count, 0);
    EXPECT_EQ(FindIn(colour::White, afterLastDot, valueLeft - 1).count, 0);
}

TEST_F(DisplayEcamLineTest, a_text_without_dots_is_drawn_unchanged_at_the_start)
{
    Place();
    line.DrawLine(Record("APU AVAIL", EcamLineRecord::kGreen));
    // The same text is drawn straight through a second surface of equal scale, and the two
    // pictures must agree in every pixel. This catches a shift or a stray mark that a search by
    // colour would miss.
    ExpectedPicture expected;
    BaseDisplay other;
    other.SetTarget(&expected.dc, nullptr);
    other.SetScale(Scale());
    other.DrawTextRecord({line.GetCell(0).x, line.GetCell(0).y, "APU AVAIL", colour::Black, colour::Green,
                          TextRecord::kSize200, colour::Green});
    EXPECT_EQ(CountDifferences(dc, expected.dc, kSize, kSize), 0);
}

TEST_F(DisplayEcamLineTest, the_indent_is_one_character_cell)
{
    Place();
    line.DrawLine(Record("APU AVAIL", EcamLineRecord::kGreen, EcamLineRecord::kIndent));
    const PixelBox text = Find(colour::Green);
    // The ink may begin a little inside the character cell, so the left edge is held between two
    // limits instead of to one column.
    EXPECT_GE(text.left, line.GetCell(0).x + line.GetPitch());
    EXPECT_LE(text.left, line.GetCell(1).x + 2);
}

TEST_F(DisplayEcamLineTest, line_types_choose_text_and_line_colours)
{
    Place();
    line.DrawLine(Record("SLATS FAULT", EcamLineRecord::kCyan, EcamLineRecord::kUnderline));
    // The surface draws blue lines with its cyan pen.
    const int y = line.GetCell(0).y + line.GetTextHeight() * 9 / 10;
    const PixelBox text = Find(colour::Cyan);
    // The rule lies nine tenths of the way down the text, so only that single row is searched.
    const PixelBox rule = FindColour(dc, colour::Cyan, {0, y, kSize, y + 1});
    ASSERT_GT(text.count, 0);
    ASSERT_GT(rule.count, 0);
    EXPECT_EQ(rule.left, line.GetCell(0).x);
    // Only the first word is underlined.
    EXPECT_LE(rule.right, line.GetCell(0).x + surface.GetTextWidth(200, "SLATS"));

    // 0 and 7 lie just outside the known types. Such a record draws nothing at all, not even its
    // underline or box.
    for (int type : {0, 7}) {
        surface.FillRect({0, 0, kSize, kSize}, colour::Black);
        line.DrawLine(Record("SLATS FAULT", type, EcamLineRecord::kUnderline | EcamLineRecord::kBox));
        EXPECT_EQ(CountNotBlack(), 0) << "type " << type;
    }
}

TEST_F(DisplayEcamLineTest, every_type_has_its_colour_pair)
{
    struct Pair
    {
        int type;
        gdi::ColorRef text;
        gdi::ColorRef line;
    };
    // The cyan type is left out because the test above covers it.
    for (const Pair& p : {Pair{1, colour::Red, colour::Red},
                          {2, colour::Amber, colour::Amber},
                          {4, colour::Green, colour::Green},
                          {5, colour::White, colour::White},
                          {6, colour::Magenta, colour::Magenta}}) {
        SCOPED_TRACE(p.type);
        surface.FillRect({0, 0, kSize, kSize}, colour::Black);
        Place();
        line.DrawLine(Record("HYD", p.type, EcamLineRecord::kUnderline));
        EXPECT_GT(Find(p.text).count, 0);
        const int y = line.GetCell(0).y + line.GetTextHeight() * 9 / 10;
        EXPECT_EQ(dc.GetPixel(line.GetCell(0).x + 1, y), p.line);
    }
}

TEST_F(DisplayEcamLineTest, a_box_on_a_text_without_a_blank_is_two_pixels_wide)
{
    Place();
    line.DrawLine(Record("ENG", EcamLineRecord::kAmber, EcamLineRecord::kBox));
    // With no blank there is no remaining text to enclose. The box still starts right after the
    // word and is as wide as an empty text plus 2 pixels, so its right side lies on left + 2.
    const int left = line.GetCell(0).x + surface.GetTextWidth(200, "ENG");
    const int height = surface.GetTextHeight(200, "ENG");
    const int y0 = line.GetCell(0).y;
    const PixelBox box = FindColour(dc, colour::Amber, {left, y0, left + 6, y0 + height + 2});
    ASSERT_GT(box.count, 0);
    EXPECT_EQ(box.left, left);
    EXPECT_EQ(box.right, left + 2);
    EXPECT_EQ(box.top, y0);
    EXPECT_EQ(box.bottom, y0 + height);
}

TEST_F(DisplayEcamLineTest, the_box_takes_the_rest_of_the_line_after_the_first_word)
{
    Place();
    line.DrawLine(Record("ENG 1 FIRE", EcamLineRecord::kRed, EcamLineRecord::kBox));
    // The box starts at the end of "ENG", without counting the blank, but its width is that of "1
    // FIRE" plus 2. Both upright sides are checked one pixel below the top.
    const int left = line.GetCell(0).x + surface.GetTextWidth(200, "ENG");
    const int right = left + surface.GetTextWidth(200, "1 FIRE") + 2;
    EXPECT_EQ(dc.GetPixel(left, line.GetCell(0).y + 1), colour::Red);
    EXPECT_EQ(dc.GetPixel(right, line.GetCell(0).y + 1), colour::Red);
}

TEST_F(DisplayEcamLineTest, the_background_fills_the_line_first)
{
    Place();
    line.SetBackground(colour::Grey);
    line.DrawLine(Record("X", EcamLineRecord::kWhite));
    const gdi::Rect r = line.GetLineRect();
    // The top right corner is far from the "X", so its colour comes from the background alone. The
    // row at r.bottom is already outside the line and stays black.
    EXPECT_EQ(dc.GetPixel(r.right - 1, r.top), colour::Grey);
    EXPECT_EQ(dc.GetPixel(r.right - 1, r.bottom), colour::Black);
}

TEST_F(DisplayEcamLineTest, only_twenty_three_characters_are_drawn)
{
    Place();
    EcamLineRecord r;
    std::memset(r.text, 'W', sizeof r.text); // not even terminated
    r.type = EcamLineRecord::kWhite;
    line.DrawLine(r);
    const PixelBox text = Find(colour::White);
    // The ink must end within the 23rd "W": beyond 22 widths, so that nothing is cut too early,
    // and not beyond 23, although the buffer has no terminator.
    EXPECT_LE(text.right, line.GetCell(0).x + 23 * surface.GetTextWidth(200, "W"));
    EXPECT_GT(text.right, line.GetCell(0).x + 22 * surface.GetTextWidth(200, "W"));
}

} // namespace
