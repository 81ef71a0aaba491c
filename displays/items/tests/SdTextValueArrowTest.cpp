// The SD text label, numeric value and trend arrow, drawn offscreen and
// compared with the same texts and lines drawn by the surface's primitives.
#include "ItemFixture.h"
#include "core/Units.h"

#include "displays/items/DisplaySdValue.h"
#include "displays/items/SdText.h"
#include "displays/items/UpDnArrow.h"

namespace {

namespace colour = DisplayColour;

// Draws a label on one surface and the text it should amount to on a second one, then requires the
// two pictures to have no differing pixel. The expected side uses plain text and line calls with
// pixel positions worked out by hand, so an error in the item's own layout cannot repeat itself
// there. The value tests further down work the same way, while the arrow tests compare line ends
// and single pixels.
class SdTextTest : public ItemFixture
{
};

TEST_F(SdTextTest, a_new_label_shows_not_set_at_its_top_left_corner)
{
    SdText label;
    label.SetPlacement(At(20, 4, 10, 30));
    // No text has been set yet. The placeholder is drawn in the larger size, 213, and in the
    // colour given to Draw.
    label.Draw(colour::Green);
    // 10 % and 30 % of 337 pixels.
    expectedSurface.DrawTextAt(33, 101, "NOT SET", colour::Black, colour::Green, 213);
    EXPECT_EQ(label.GetTextPoint().x, 33);
    EXPECT_EQ(label.GetTextPoint().y, 101);
    EXPECT_EQ(Differences(), 0);
}

TEST_F(SdTextTest, style_bytes_choose_size_centring_underline_and_box)
{
    struct Case
    {
        // Going by the cases, the four bytes stand for large, centred, underlined and boxed. {0,
        // 1, 1, 0} thus gives size 160, centred and underlined, without a box.
        SdText::Style style;
        int size;
        bool centred, underline, box;
    } const cases[] = {
        {{1, 0, 0, 0}, 213, false, false, false}, {{0, 0, 0, 0}, 160, false, false, false},
        {{1, 1, 0, 0}, 213, true, false, false},  {{0, 1, 1, 0}, 160, true, true, false},
        {{1, 0, 0, 1}, 213, false, false, true},
    };
    // 20 % × 4 % at (10 %, 30 %): left 33, top 101, right 33 + 67, bottom 101 + 13.
    const int left = 33, top = 101, right = 100, bottom = 114;
    for (const Case& c : cases) {
        // Text of the previous case would otherwise remain under the new one.
        Clear();
        SdText label;
        label.SetPlacement(At(20, 4, 10, 30));
        label.SetText("HYD", c.style);
        label.Draw(colour::Amber);
        // Centring places the middle of the text on the box's left edge, not in the middle of the
        // box, so half of the text lies left of the placement.
        const int x = c.centred ? left - expectedSurface.GetTextWidth(c.size, "HYD") / 2 : left;
        expectedSurface.DrawTextAt(x, top, "HYD", colour::Black, colour::Amber, c.size);
        // The label is amber, so white pixels can only come from the underline.
        const PixelBox white = Find(colour::White);
        if (c.underline) {
            // Equal top and bottom rows mean that the line is one pixel thick.
            EXPECT_EQ(white.top, bottom) << c.size;
            EXPECT_EQ(white.bottom, bottom) << c.size;
            EXPECT_EQ(white.left, left) << c.size;
            EXPECT_EQ(white.right, right - 1) << c.size; // a line stops short of its end point
            // The line is added to the expected picture too, so that the comparison below covers
            // text and underline together.
            expectedSurface.DrawLine({left, bottom, right, bottom}, 1, colour::White);
        } else {
            EXPECT_EQ(white.count, 0) << c.size;
        }
        if (c.box) {
            // The box lies outside the text, left of and above its corner.
            const PixelBox amber = Find(colour::Amber);
            // The frame is not redrawn on the expected surface, so its case checks how far the
            // amber reaches and skips the full comparison.
            EXPECT_LT(amber.left, left);
            EXPECT_LT(amber.top, top);
        } else {
            EXPECT_EQ(Differences(), 0) << c.size << " centred " << c.centred;
        }
    }
}

TEST_F(SdTextTest, long_text_is_cut_to_twenty_three_characters)
{
    SdText label;
    label.SetPlacement(At(60, 4, 0, 0));
    const SdText::Style large = {1, 0, 0, 0};
    label.SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ", large);
    // A to W are the first 23 of the 26 letters. Both the stored text and the drawn one are cut.
    EXPECT_STREQ(label.GetText(), "ABCDEFGHIJKLMNOPQRSTUVW");
    label.Draw(colour::White);
    expectedSurface.DrawTextAt(0, 0, "ABCDEFGHIJKLMNOPQRSTUVW", colour::Black, colour::White, 213);
    EXPECT_EQ(Differences(), 0);
}

TEST_F(SdTextTest, draw_string_uses_the_given_text_and_flags_without_underline)
{
    SdText label;
    label.SetPlacement(At(20, 4, 10, 30));
    const SdText::Style underlined = {1, 0, 1, 0};
    label.SetText("HYD", underlined);
    // The flags replace the stored style for this one call: 0x20 gives size 160, and the underline
    // set above is not drawn. The stored text stays "HYD".
    label.DrawString("GPS PRIMARY LOST", 0x20, colour::Amber);
    expectedSurface.DrawTextAt(33, 101, "GPS PRIMARY LOST", colour::Black, colour::Amber, 160);
    EXPECT_EQ(Differences(), 0);
    EXPECT_STREQ(label.GetText(), "HYD");
}

// The value item is placed once for these tests, while style, units and colour are left to each of
// them. Without SetUnits no units appear, which the colour counts rely on.
class SdValueTest : public ItemFixture
{
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // 10 % × 4 % at (20 %, 30 %): left 67, top 101, width 33; the value
        // at 50 % across (trunc 16.85 = 16), the units at the right edge.
        value.SetPlacement(At(10, 4, 20, 30));
    }
    DisplaySdValue value;
};

TEST_F(SdValueTest, placement_puts_the_value_mid_top_and_the_units_top_right)
{
    // 67 + 16 = 83 for the value and 67 + 33 = 100 for the units, both on the top row.
    EXPECT_EQ(value.GetValuePoint().x, 83);
    EXPECT_EQ(value.GetValuePoint().y, 101);
    EXPECT_EQ(value.GetUnitsPoint().x, 100);
    EXPECT_EQ(value.GetUnitsPoint().y, 101);
    // 16 is the large size, which applies until a style is set.
    EXPECT_EQ(value.GetNumberFlags(), 16);
}

TEST_F(SdValueTest, converted_metres_per_second_show_feet_per_minute)
{
    // The arguments are factor, status and value. 2.5 times about 196.85 is 492.12, and without
    // the tenths style the fraction is not shown.
    value.DrawConverted(Units::kFpmPerMpsLegacy, 0, 2.5);
    expectedSurface.DrawTextAt(83, 101, "492", colour::Black, colour::Green, 213);
    EXPECT_EQ(Differences(), 0);

    // With one small decimal: 492.12 shows 492 and a small ".1".
    Clear();
    const DisplaySdValue::Style tenths = {0, 1, 1, 0};
    value.SetStyle(tenths);
    value.DrawConverted(Units::kFpmPerMpsLegacy, 0, 2.5);
    NumberRecord record;
    // 0x50 combines 0x10 for the large size with 0x40 for the small decimal, matching the second
    // and third style bytes set above.
    record.x = 83, record.y = 101, record.value = 492.12f, record.flags = 0x50;
    expectedSurface.DrawNumberRecord(record);
    EXPECT_EQ(Differences(), 0);
    // Two empty pictures would also have no differences, so this makes sure that something was
    // drawn.
    EXPECT_GT(CountNotBlack(), 0);
}

TEST_F(SdValueTest, style_bytes_give_the_number_flags)
{
    struct Case
    {
        DisplaySdValue::Style style;
        // The third byte chooses 16 for large or 32 for small, the second adds 64 and the fourth
        // adds 1. {0, 1, 1, 1} is therefore 16 + 64 + 1 = 81. The first byte changes nothing: {1,
        // 0, 1, 0} is plain 16.
        int flags;
    } const cases[] = {
        {{0, 0, 0, 0}, 32}, {{1, 0, 1, 0}, 16}, {{0, 1, 0, 0}, 96}, {{0, 0, 1, 1}, 17}, {{0, 1, 1, 1}, 81}};
    for (const Case& c : cases) {
        value.SetStyle(c.style);
        EXPECT_EQ(value.GetNumberFlags(), c.flags);
    }
}

TEST_F(SdValueTest, status_picks_the_colour_and_undefined_statuses_draw_nothing)
{
    struct Case
    {
        int status;
        // Status 0 is green, 2 and 4 are amber and 3 is red. The others, negative ones included,
        // leave the surface black.
        gdi::ColorRef colour; // Black: nothing drawn
    } const cases[] = {{0, colour::Green}, {1, colour::Black}, {2, colour::Amber}, {3, colour::Red},
                       {4, colour::Amber}, {5, colour::Black}, {-1, colour::Black}};
    for (const Case& c : cases) {
        Clear();
        // Something white drawn before must not lend its colour to status 4.
        surface.DrawTextAt(0, 0, "W", colour::Black, colour::White, 213);
        // The letter's pixels are wiped again, since the counts below run over the whole surface.
        // What remains is whatever colour the surface itself may have kept.
        surface.FillRect({0, 0, 40, 40}, colour::Black);
        value.DrawValue(57.0, c.status);
        if (c.colour == colour::Black) {
            EXPECT_EQ(CountNotBlack(), 0) << c.status;
        } else {
            EXPECT_GT(Find(c.colour).count, 0) << c.status;
            // Equal counts mean that the value was drawn in this one colour and nothing else was
            // drawn beside it.
            EXPECT_EQ(Find(c.colour).count, CountNotBlack()) << c.status;
        }
    }
}

TEST_F(SdValueTest, units_show_only_once_set_and_drop_a_line_when_drawn_with_the_value)
{
    value.Draw(12.0, 0);
    EXPECT_EQ(Find(colour::Cyan).count, 0);
    EXPECT_GT(Find(colour::Green).count, 0);

    const DisplaySdValue::Style large = {0, 0, 1, 0};
    // The large style does not enlarge the units, which are still expected in size 160 next to the
    // value in 213.
    value.SetUnits("PSI", large);
    Clear();
    value.Draw(12.0, 0);
    // 8 % of the design square at the trainer's scale: trunc(26.96) = 26.
    expectedSurface.DrawTextAt(83, 101, "12", colour::Black, colour::Green, 213);
    // Draw puts the units 26 pixels lower than their anchor. DrawConverted and DrawOnBackground,
    // tested next, leave them on the value's row.
    expectedSurface.DrawTextAt(100, 101 + 26, "PSI", colour::Black, colour::Cyan, 160);
    EXPECT_EQ(Differences(), 0);

    Clear();
    // 100 metres are about 328 feet, shown without a fraction.
    value.DrawConverted(Units::kFeetPerMetreLegacy, 0, 100.0);
    expectedSurface.DrawTextAt(83, 101, "328", colour::Black, colour::Green, 213);
    expectedSurface.DrawTextAt(100, 101, "PSI", colour::Black, colour::Cyan, 160);
    EXPECT_EQ(Differences(), 0);

    Clear();
    value.DrawOnBackground(12.0, 2, colour::Grey);
    // The given background lies behind both texts, while status 2 colours the value and the units
    // stay cyan.
    expectedSurface.DrawTextAt(83, 101, "12", colour::Grey, colour::Amber, 213);
    expectedSurface.DrawTextAt(100, 101, "PSI", colour::Grey, colour::Cyan, 160);
    EXPECT_EQ(Differences(), 0);
}

class UpDnArrowTest : public ItemFixture
{
};

TEST_F(UpDnArrowTest, lines_follow_the_edge_anchors)
{
    UpDnArrow arrow;
    // 5 % × 6 % at (40 %, 40 %): L 134, T 134, R 134 + 16, B 134 + 20.
    arrow.SetPlacement(At(5, 6, 40, 40));
    // cx and cy are the box's centre: 134 + 16 / 2 = 142 and 134 + 20 / 2 = 144.
    const int l = 134, t = 134, r = 150, b = 154, cx = 142, cy = 144;
    // The barbs are measured on the 337-pixel square and not on the item. At 33 pixels the flat
    // one is longer than the 16-pixel box is wide.
    const int p10 = 33, p5 = 16; // 10 % and 5 % of 337, truncated
    auto expectLine = [](const DisplayLine& line, int x1, int y1, int x2, int y2) {
        EXPECT_EQ(line.x1, x1);
        EXPECT_EQ(line.y1, y1);
        EXPECT_EQ(line.x2, x2);
        EXPECT_EQ(line.y2, y2);
    };
    expectLine(arrow.GetStem(), l, cy, cx, cy);
    expectLine(arrow.GetSlope(true), cx, cy, r, t);
    expectLine(arrow.GetSlope(false), cx, cy, r, b);
    // The flat barb runs from (150, 134) back to x = 117, which is left of the item's own edge at
    // 134.
    expectLine(arrow.GetHead1(true), r, t, r - p10, t);
    expectLine(arrow.GetHead2(true), r, t, r - p5, t + p10);
    expectLine(arrow.GetHead1(false), r, b, r - p10, b);
    // The lower head mirrors the upper one: its second barb rises from the bottom corner where the
    // other falls from the top one.
    expectLine(arrow.GetHead2(false), r, b, r - p5, b - p10);
}

TEST_F(UpDnArrowTest, each_direction_draws_only_its_own_head)
{
    UpDnArrow arrow;
    arrow.SetPlacement(At(5, 6, 40, 40));
    const int t = 134, r = 150, b = 154;
    arrow.Draw(true, colour::Green);
    // x = 130 lies on the flat barb but left of the stem and slope, so neither of those can colour
    // this pixel.
    EXPECT_EQ(Pixel(r - 20, t), colour::Green); // upper head's flat barb
    EXPECT_EQ(Pixel(r - 20, b), colour::Black);
    EXPECT_EQ(Pixel(134, 144), colour::Green); // stem start

    // Removes the upper head, whose place must be black after the downward arrow is drawn.
    Clear();
    arrow.Draw(false, colour::Amber);
    EXPECT_EQ(Pixel(r - 20, b), colour::Amber);
    EXPECT_EQ(Pixel(r - 20, t), colour::Black);
}

} // namespace
