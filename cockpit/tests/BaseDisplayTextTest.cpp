// Texts, numbers and the text and number records, checked in pixels. Where a
// record stands for a sequence of simpler drawing steps, the test draws those
// steps by hand into a second picture and compares the two.
#include "testsupport/SurfaceFixture.h"

#include "platform/gdi/Font.h"

namespace {

namespace colour = DisplayColour;

// Adds a second picture with its own surface, so that a test can draw the expected steps there and
// count the pixels that differ.
class SurfaceText : public SurfaceFixture
{
protected:
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        expectedSurface.SetTarget(&expected.dc, nullptr);
        // The second surface needs the same scale as the one under test, since its font sizes and
        // so each measured position depend on it.
        expectedSurface.SetScale(1.0);
    }

    int Differences() const { return CountDifferences(dc, expected.dc, kSize, kSize); }

    // Declared before the surface that points to its context, so that it is destroyed after it.
    ExpectedPicture expected;
    BaseDisplay expectedSurface;
};

TEST_F(SurfaceText, status_colours_and_validity)
{
    struct Case
    {
        int status;
        gdi::ColorRef colour;
        bool valid;
    };
    // Status 4 is valid but sets no colour, and values outside 0 to 4 are invalid and set none
    // either. Status 1 is the odd one: it sets amber although it is reported as invalid.
    const Case cases[] = {{0, colour::Green, true},     {1, colour::Amber, false},
                          {2, colour::Amber, true},     {3, colour::Red, true},
                          {4, colour::Magenta, true},   {5, colour::Magenta, false},
                          {-1, colour::Magenta, false}, {1000, colour::Magenta, false}};
    for (const Case& c : cases) {
        // Magenta is none of the status colours, so finding it afterwards proves that the call
        // left the text colour alone.
        dc.SetTextColor(colour::Magenta);
        EXPECT_EQ(surface.SetStatusTextColour(c.status), c.valid) << c.status;
        EXPECT_EQ(dc.GetTextColor(), c.colour) << c.status;
    }
}

TEST_F(SurfaceText, centred_text_record_starts_half_its_width_left_of_x)
{
    // In the flags, 0x0010 selects the 213 font and 0x0001 centres the text. The grey paper makes
    // the whole text cell visible, so its edges can be measured.
    const TextRecord record{150, 50, "ALT", colour::Grey, colour::White, 0x0011, colour::White};
    surface.DrawTextRecord(record);
    const int width = surface.GetTextWidth(213, "ALT");
    const PixelBox paper = Find(colour::Grey);
    EXPECT_EQ(paper.left, 150 - width / 2);
    EXPECT_EQ(paper.top, 50);
    // The box holds the last painted column, not the one after it, hence the -1. The half width is
    // an integer division, so an odd width leaves the extra pixel on the right.
    EXPECT_EQ(paper.right, 150 - width / 2 + width - 1);
    EXPECT_EQ(dc.GetCurrentFont()->GetPointSizeTenths(), 210);
}

TEST_F(SurfaceText, ampersand_and_bar_texts_draw_a_degree_sign_and_the_unit_only)
{
    struct Case
    {
        const char* text;
        const char* unit;
    };
    // The first character alone decides: '&' stands for a degree sign with C, '|' for one with F,
    // and whatever follows it is dropped.
    const Case cases[] = {{"&", "C"}, {"&12 ignored", "C"}, {"|", "F"}, {"|XYZ", "F"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        surface.FillRect({0, 0, kSize, kSize}, colour::Black);
        expectedSurface.FillRect({0, 0, kSize, kSize}, colour::Black);
        surface.DrawTextRecord({100, 100, c.text, colour::Black, colour::Cyan, 0x0010, colour::White});
        expectedSurface.DrawEllipse({98, 101, 102, 104}, 1, colour::Cyan);
        expectedSurface.DrawTextAt(103, 100, c.unit, colour::Black, colour::Cyan, 213);
        EXPECT_EQ(Differences(), 0);
        // Two empty pictures would also show no differences, so some ink is required as well.
        EXPECT_GT(Find(colour::Cyan).count, 10);
    }
}

TEST_F(SurfaceText, the_last_size_bit_wins_and_sets_the_line_width)
{
    // 0x0028: sizes 266 and 160, so 160 with line width 1; rule line 0x0002.
    surface.DrawTextRecord({40, 40, "HDG", colour::Black, colour::Green, 0x002A, colour::White});
    EXPECT_EQ(dc.GetCurrentFont()->GetPointSizeTenths(), 160);
    const int width = surface.GetTextWidth(160, "HDG");
    const PixelBox rule = Find(colour::White);
    // One pixel thick, two rows below the record's y of 40. Its pixel count equals the text width
    // because the end point is left out.
    EXPECT_EQ(rule.top, 42);
    EXPECT_EQ(rule.bottom, 42);
    EXPECT_EQ(rule.left, 40);
    EXPECT_EQ(rule.count, width);

    // 0x1018 + box: the Courier New font of code 200, line width 2 (1-pixel
    // pen) and the box 2w left and right, w above and below.
    surface.FillRect({0, 0, kSize, kSize}, colour::Black);
    surface.DrawTextRecord({100, 100, "FL350", colour::Black, colour::Green, 0x101C, colour::Amber});
    gdi::LogFont description;
    // The font has to be read before the measurements below, because measuring with code 200
    // selects that code's ordinary font in place of the Courier New one.
    dc.GetCurrentFont()->GetLogFont(description);
    EXPECT_STREQ(description.faceName, "Courier New");
    EXPECT_EQ(dc.GetCurrentFont()->GetPointSizeTenths(), 200);
    const int tw = surface.GetTextWidth(200, "FL350");
    const int th = surface.GetTextHeight(200, "FL350");
    const PixelBox box = Find(colour::Amber);
    // The box bit 0x0004 is set in 0x101C. With line width w = 2 the margins are 2w = 4 at the
    // sides and w = 2 above and below, so the box starts at 96, 98.
    EXPECT_EQ(box.left, 100 - 4);
    EXPECT_EQ(box.right, 100 + tw + 4);
    EXPECT_EQ(box.top, 100 - 2);
    EXPECT_EQ(box.bottom, 100 + th + 2);
}

TEST_F(SurfaceText, number_records_draw_like_their_steps)
{
    struct Case
    {
        const char* name;
        float value;
        std::uint16_t flags;
        const char* valueText;
        // Measured instead of the value to size the box and to find the line height, so a fixed
        // digit field keeps its box width whatever number it holds.
        const char* templateText;
        const char* tenthsText; // null: no tenths
        bool boxed;
        int size;
    };
    // A digit field, 0x0400 for three digits or 0x0200 for two, brings its own box; with both bits
    // set the number is drawn plainly and unboxed. An overrun is not cut: 1234 in two digits
    // prints in full over a box two letters wide. Tenths are truncated and carry no sign: 2.3f is
    // stored slightly below 2.3 and gives ".2" and -7.5 gives ".5".
    const Case cases[] = {
        // A space and 123 ("% 3d"), a green ".4" in the 160 font, boxed by the
        // template "XXXx" although flag 0x0004 is clear.
        {"three digits with tenths", 123.47f, 0x0450, " 123", "XXXx", ".4", true, 213},
        {"negative with tenths", -7.5f, 0x0040, "-7", "-7x", ".5", false, 213},
        {"tenths truncated from the float", 2.3f, 0x0040, "2", "2x", ".2", false, 213},
        {"plain boxed in 266", 250.0f, 0x000C, "250", "250", nullptr, true, 266},
        {"two digits overrun", 1234.0f, 0x0230, " 1234", "XX", nullptr, true, 160},
        {"digit field not exact", 45.0f, 0x0310, "45", "45", nullptr, false, 213},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        surface.FillRect({0, 0, kSize, kSize}, colour::Black);
        expectedSurface.FillRect({0, 0, kSize, kSize}, colour::Black);
        const int x = 120, y = 150;
        surface.DrawNumberRecord({x, y, c.value, 0, colour::Black, c.flags, colour::White});

        const int w = c.size == 160 ? 1 : 2;
        gdi::DeviceContext& e = expected.dc;
        e.SetBkColor(colour::Black);
        e.SetTextColor(colour::Green);
        const int tw = expectedSurface.GetTextWidth(c.size, c.templateText);
        const int th = expectedSurface.GetTextHeight(c.size, c.templateText);
        // Measuring selects the font, and the raw TextOut below relies on that: this must be the
        // last measurement before the value is written. In the same way, measuring the tenths
        // selects the 160 font for their own output.
        const int vw = expectedSurface.GetTextWidth(c.size, c.valueText);
        e.TextOut(x, y, c.valueText);
        if (c.tenthsText) {
            const int sh = expectedSurface.GetTextHeight(160, c.tenthsText);
            // The small digits stand on the bottom of the line, one pixel to the right of the
            // value, and are raised by one more pixel when the line is taller than 30 pixels.
            e.TextOut(x + vw + 1, y + th - sh - (th > 30 ? 1 : 0), c.tenthsText);
        }
        if (c.boxed) {
            // The same w serves as margin and as width class. Classes 1 and 2 both give a 1-pixel
            // pen, so the frame is equally thin in either size.
            expectedSurface.DrawRect({x - w, y - w, x + w + tw, y + th + w}, static_cast<unsigned>(w),
                                     colour::White);
        }
        EXPECT_EQ(Differences(), 0);
        EXPECT_GT(Find(colour::Green).count, 20);
    }
}

TEST_F(SurfaceText, invalid_number_records_draw_nothing_at_all)
{
    for (int status : {1, 5, -1}) {
        // The paper is grey and the flags ask for a box, a rule and tenths, so any step taken
        // before the status check would leave pixels behind.
        surface.DrawNumberRecord({100, 100, 42.0f, status, colour::Grey, 0x0457, colour::White});
        EXPECT_EQ(CountNotBlack(), 0) << status;
    }
    dc.SetTextColor(colour::Magenta);
    surface.DrawNumberRecord({100, 100, 42.0f, 4, colour::Black, 0x0010, colour::White});
    EXPECT_GT(Find(colour::Magenta).count, 20) << "status 4 keeps the colour set before";
}

TEST_F(SurfaceText, value_or_xxx_draws_amber_xxx_and_keeps_the_font)
{
    surface.SelectFont(160);
    // Kept to show that the font is put back: the XXX is drawn in the 213 font although 160 is
    // selected when the call is made.
    gdi::Font* before = dc.GetCurrentFont();
    surface.DrawValueOrXXX(150, 60, 123.4f, 1, true, colour::Black, colour::White);
    EXPECT_EQ(dc.GetCurrentFont(), before);
    expected.dc.SetBkColor(colour::Black);
    expected.dc.SetTextColor(colour::Amber);
    expectedSurface.SelectFont(213);
    // The XXX starts 24 pixels left of x, at 126.
    expected.dc.TextOut(150 - 24, 60, "XXX");
    EXPECT_EQ(Differences(), 0);

    // Valid: the value centred with its small tenths, in the status colour.
    surface.FillRect({0, 0, kSize, kSize}, colour::Black);
    surface.DrawValueOrXXX(150, 60, 123.4f, 3, true, colour::Black, colour::White);
    EXPECT_EQ(Find(colour::Amber).count, 0);
    const PixelBox red = Find(colour::Red);
    const int tw = surface.GetTextWidth(213, "123");
    EXPECT_GE(red.left, 150 - tw / 2);
    // The whole part is centred on its own and the tenths hang to its right, so adding them does
    // not shift the number.
    EXPECT_GT(red.right, 150 - tw / 2 + tw) << "the tenths follow the whole part";
    // Status 4: the caller's colour.
    surface.FillRect({0, 0, kSize, kSize}, colour::Black);
    surface.DrawValueOrXXX(150, 60, 7.0f, 4, false, colour::Black, colour::Cyan);
    EXPECT_GT(Find(colour::Cyan).count, 10);
}

TEST_F(SurfaceText, number_tenths_place_the_small_digit_by_the_small_text_drop)
{
    surface.DrawValueCentred(150, 100, 45.67, true, colour::Black, colour::White);
    expected.dc.SetBkColor(colour::Black);
    expected.dc.SetTextColor(colour::White);
    const int tw = expectedSurface.GetTextWidth(213, "45");
    expected.dc.TextOut(150 - tw / 2, 100, "45");
    expectedSurface.SelectFont(160);
    // The tenths start one pixel after the whole part and are lowered by the difference of the two
    // font heights, which brings both to the same bottom line. 45.67 gives ".6" by truncation.
    expected.dc.TextOut(150 - tw / 2 + tw + 1, 100 + expectedSurface.GetSmallTextDrop(), ".6");
    EXPECT_EQ(Differences(), 0);

    surface.FillRect({0, 0, kSize, kSize}, colour::Black);
    expectedSurface.FillRect({0, 0, kSize, kSize}, colour::Black);
    surface.DrawNumberTenths(20, 200, -3.25, true, colour::Black, colour::Green);
    expected.dc.SetTextColor(colour::Green);
    const int nw = expectedSurface.GetTextWidth(213, "-3");
    expected.dc.TextOut(20, 200, "-3");
    expectedSurface.SelectFont(160);
    // Here, unlike in the centred form, the tenths follow the whole part without the one-pixel
    // gap. The sign stays with the whole part: -3.25 prints as "-3" and ".2".
    expected.dc.TextOut(20 + nw, 200 + expectedSurface.GetSmallTextDrop(), ".2");
    EXPECT_EQ(Differences(), 0);
}

TEST_F(SurfaceText, rotated_text_by_whole_degrees_with_the_sign_dropped)
{
    // Clears the picture before each drawing, so the box returned belongs to that one text alone.
    auto draw = [&](double angle, int size) {
        surface.FillRect({0, 0, kSize, kSize}, colour::Black);
        surface.DrawRotatedText(168, 168, "N30", size, colour::White, angle);
        return Find(colour::White);
    };
    const PixelBox upright = draw(0.0, 213);
    EXPECT_GT(upright.count, 20);
    EXPECT_EQ(dc.GetBkColor(), colour::Black);
    const PixelBox full = draw(360.0, 213);
    EXPECT_EQ(full.count, upright.count);
    EXPECT_EQ(full.left, upright.left);
    // 360 is the last angle that draws; 361 is not wrapped round to 1 and leaves the picture
    // empty.
    EXPECT_EQ(draw(361.0, 213).count, 0);

    const PixelBox thirty = draw(30.0, 160);
    // The fraction is cut off and the sign dropped, so -30.7 is drawn exactly as 30.
    const PixelBox minusThirty = draw(-30.7, 160);
    EXPECT_EQ(minusThirty.count, thirty.count);
    EXPECT_EQ(minusThirty.top, thirty.top);
    // Turned clockwise, the end of the text lies lower than its start.
    EXPECT_GT(thirty.bottom - thirty.top, upright.bottom - upright.top);

    // Size 213 draws with the 266 set (110 tenths here), any other with the 160
    // set (70 tenths), whatever the surface's own sizes.
    const PixelBox large = draw(0.0, 213);
    const PixelBox small = draw(0.0, 266);
    EXPECT_GT(large.right - large.left, small.right - small.left);

    // The sets are made once per process: another surface's fonts leave them.
    BaseDisplay other;
    // The second surface draws into the other picture, so its large fonts cannot disturb the one
    // being measured.
    other.SetTarget(&expected.dc, nullptr);
    other.SetScaleAndFonts(1.0, 300, 300, 300, 300, 300, 300, 300);
    const PixelBox again = draw(0.0, 213);
    EXPECT_EQ(again.count, large.count);
    EXPECT_EQ(again.right, large.right);
}

TEST_F(SurfaceText, underlined_text_has_its_line_below_the_letters)
{
    surface.DrawTextUnderlined(50, 50, "", colour::Black, colour::White, 213);
    surface.DrawTextUnderlined(50, 50, nullptr, colour::Black, colour::White, 213);
    EXPECT_EQ(CountNotBlack(), 0);

    surface.DrawTextUnderlined(50, 50, "MENU", colour::Black, colour::White, 213);
    const int h = surface.GetLetterHeight(213);
    const int width = surface.GetTextWidth(213, "MENU");
    // A strip one pixel high, two rows below the letter height. The letters do not reach it, so
    // the white pixels found there belong to the line.
    const PixelBox line = FindColour(dc, colour::White, {0, 50 + h + 2, kSize, 50 + h + 3});
    EXPECT_EQ(line.left, 50);
    EXPECT_EQ(line.right, 50 + width + 1);
}

TEST_F(SurfaceText, transparent_text_leaves_the_background_and_restores_opaque_mode)
{
    surface.FillRect({0, 0, kSize, kSize}, colour::Grey);
    // Red is the background colour an opaque text would paint into its cells, so any red pixel
    // would show that the mode was not switched.
    dc.SetBkColor(colour::Red);
    surface.DrawTextTransparent(30, 30, "O ", colour::Green, 213);
    EXPECT_EQ(Find(colour::Red).count, 0);
    EXPECT_GT(Find(colour::Green).count, 10);
    EXPECT_EQ(dc.GetBkMode(), gdi::BkMode::Opaque);

    // Opaque again: the cell is paper or ink throughout.
    surface.DrawTextAt(30, 100, "O ", colour::Red, colour::Green, 213);
    // Starts below the first text, whose green pixels would otherwise be counted as ink of this
    // one. Paper and ink together must then fill the whole measured cell.
    const gdi::Rect lower{0, 90, kSize, kSize};
    EXPECT_EQ(FindColour(dc, colour::Red, lower).count + FindColour(dc, colour::Green, lower).count,
              surface.GetTextWidth(213, "O ") * surface.GetTextHeight(213, "O "));
}

TEST_F(SurfaceText, integer_texts_are_truncated_toward_zero_and_centred)
{
    surface.DrawNumberCentred({100, 100}, -12.9, colour::Black, colour::White, 213);
    expectedSurface.DrawTextCentred({100, 100}, "-12", colour::Black, colour::White, 213);
    surface.DrawIntCentred(200, 200, 350, colour::Black, colour::Cyan, 160);
    expectedSurface.DrawTextCentred({200, 200}, "350", colour::Black, colour::Cyan, 160);
    surface.DrawCharCentred({50, 250}, 'W', colour::Black, colour::Amber, 266);
    expectedSurface.DrawTextCentred({50, 250}, "W", colour::Black, colour::Amber, 266);
    // Compared before the last call, which draws into the tested picture alone.
    EXPECT_EQ(Differences(), 0);
    // A value far beyond the int range prints the held int, never undefined.
    surface.DrawNumberCentred({100, 300}, 1e30, colour::Black, colour::White, 160);
}

} // namespace
