// The SD title item and the valve symbol.
#include "testsupport/SurfaceFixture.h"

#include "cockpit/DisplayValve.h"
#include "cockpit/SdTitle.h"

#include <utility>

namespace {

namespace colour = DisplayColour;

// Draws the title item and the valve symbol onto a test surface and checks them by reading pixels
// back. Apart from the state table test, the path is the same: Placement ties an item to the
// fixture's surface, SetPlacement fixes its rectangle and derived points, and the drawing calls
// then paint at once. Pixels stay on the surface between draws unless a test clears it, so the
// order of draws within a test matters.
class ItemFixture : public SurfaceFixture
{
protected:
    double Scale() const override { return 337.0 / 800.0; }

    ItemPlacement Placement(double width, double height, double x, double y) const
    {
        // Sizes and positions are percentages of an 800-unit side: at this scale 10 comes to 10 *
        // 8 * 337 / 800 = 33.7, cut to 33 pixels.
        ItemPlacement p;
        p.width = width;
        p.height = height;
        p.x = x;
        p.y = y;
        p.scale = Scale();
        // The surface is const inside this const method, but items draw through the pointer; the
        // cast is valid because the fixture object itself is not const.
        p.surface = const_cast<BaseDisplay*>(&surface);
        return p;
    }
    void Clear() { surface.FillRect({0, 0, kSize, kSize}, colour::Black); }
};

using SdTitleTest = ItemFixture;

TEST_F(SdTitleTest, the_second_line_lies_one_and_ten_elevenths_letter_heights_below)
{
    SdTitle title;
    title.SetPlacement(Placement(100, 100, 35, 45));
    const int h = surface.GetLetterHeight(266);
    EXPECT_EQ(title.GetLetterHeight(), h);
    EXPECT_EQ(title.GetFirstLinePoint().x, title.GetRect().left);
    EXPECT_EQ(title.GetFirstLinePoint().y, title.GetRect().top);
    EXPECT_EQ(title.GetSecondLinePoint().x, title.GetFirstLinePoint().x);
    // Integer arithmetic, multiplied before dividing: a height of 15 gives 15 + 150 / 11 = 28.
    // Evaluating 10 / 11 first would add nothing.
    EXPECT_EQ(title.GetSecondLinePoint().y - title.GetFirstLinePoint().y, h + h * 10 / 11);
    // With a letter height of 22 that is 42.
    EXPECT_EQ(22 + 22 * 10 / 11, 42);
}

TEST_F(SdTitleTest, one_letter_draws_nothing_two_draw_both)
{
    SdTitle title;
    title.SetPlacement(Placement(100, 100, 10, 10));
    title.DrawTitle("A", true);
    title.DrawTitle("", true);
    title.DrawTitleLines("B", "");
    EXPECT_EQ(CountNotBlack(), 0);
    title.DrawTitle("AB", false);
    const PixelBox text = Find(colour::White);
    EXPECT_GT(text.count, 0);
    EXPECT_GE(text.left, title.GetFirstLinePoint().x);
    // A span wider than a single A shows that the second letter was drawn as well.
    EXPECT_GT(text.right - text.left, surface.GetTextWidth(266, "A"));
}

TEST_F(SdTitleTest, underlined_adds_the_rule_and_not_underlined_does_not)
{
    SdTitle title;
    title.SetPlacement(Placement(100, 100, 10, 10));
    title.SetColour(colour::Green);
    const gdi::Point p = title.GetFirstLinePoint();
    const int ruleY = p.y + surface.GetTextHeight(266, "HYD") + 2;
    const int width = surface.GetTextWidth(266, "HYD");
    // The plain title has to come first: nothing clears the surface in between, so an earlier rule
    // would still be found in this row.
    title.DrawTitle("HYD", false);
    EXPECT_EQ(FindColour(dc, colour::Green, {p.x, ruleY, p.x + width + 3, ruleY + 1}).count, 0);
    title.DrawTitle("HYD", true);
    // The searched row is one pixel longer than the expected rule of width + 2, so a rule running
    // too far would raise the count.
    EXPECT_EQ(FindColour(dc, colour::Green, {p.x, ruleY, p.x + width + 3, ruleY + 1}).count, width + 2);
}

TEST_F(SdTitleTest, title_lines_are_underlined_at_their_points)
{
    SdTitle title;
    title.SetPlacement(Placement(100, 100, 10, 10));
    title.DrawTitleLines("ELEC", "AC");
    const gdi::Point second = title.GetSecondLinePoint();
    const int ruleY = second.y + surface.GetTextHeight(266, "AC") + 2;
    EXPECT_EQ(dc.GetPixel(second.x + 1, ruleY), colour::White);
}

using DisplayValveTest = ItemFixture;

TEST_F(DisplayValveTest, state_codes_select_drawing_codes)
{
    // States 1 and 4 share code 0, 2 and 3 share code 1, 6 to 10 share code 2, and 5 has its own;
    // 0 and 11 give -1, for which nothing is drawn.
    const int expected[] = {-1, 0, 1, 1, 0, 5, 2, 2, 2, 2, 2, -1};
    for (int state = 0; state <= 11; ++state) {
        EXPECT_EQ(DisplayValve::DrawingCodeOf(state), expected[state]) << state;
    }
    EXPECT_EQ(DisplayValve::DrawingCodeOf(-3), -1);
}

TEST_F(DisplayValveTest, bars_run_between_the_edge_midpoints_and_the_diagonal_points)
{
    // The circle is filled with the brush last selected: a display's black.
    Clear();
    DisplayValve valve;
    valve.SetPlacement(Placement(10, 10, 20, 30)); // 33 by 33 pixels at (67, 101)
    const gdi::Rect r = valve.GetRect();
    ASSERT_EQ(r.right - r.left, 33);
    // 33 / 2 is cut to 16, the middle pixel with 16 on either side; times cos 45 degrees that is
    // 11.3, hence the 11 in the diagonal points.
    const int cx = r.left + 16;
    const int cy = r.top + 16;
    EXPECT_EQ(valve.GetTopCentrePoint().x, cx);
    EXPECT_EQ(valve.GetTopCentrePoint().y, r.top);
    EXPECT_EQ(valve.GetBottomCentrePoint().y, r.top + 33);
    EXPECT_EQ(valve.GetLeftCentrePoint().x, r.left);
    EXPECT_EQ(valve.GetRightCentrePoint().x, r.left + 33);
    // Radius 16: the bar runs from the upper left to the lower right at 45 degrees.
    EXPECT_EQ(valve.GetDiagonalStart().x, cx - 11);
    EXPECT_EQ(valve.GetDiagonalStart().y, cy - 11);
    EXPECT_EQ(valve.GetDiagonalEnd().x, cx + 11);
    EXPECT_EQ(valve.GetDiagonalEnd().y, cy + 11);

    valve.SetState(1); // vertical, green
    EXPECT_EQ(dc.GetPixel(cx, cy), colour::Green);
    EXPECT_EQ(dc.GetPixel(cx, r.top + 3), colour::Green);
    EXPECT_EQ(dc.GetPixel(r.left + 5, cy), colour::Black);
}

TEST_F(DisplayValveTest, equivalent_states_draw_the_same_picture)
{
    DisplayValve valve;
    valve.SetPlacement(Placement(10, 10, 20, 30));
    ExpectedPicture first;
    auto drawn = [&](int state, gdi::DeviceContext& target) {
        // The valve draws through the surface it was given, so retargeting that surface redirects
        // it without a new placement. Clearing first keeps the previous state's pixels out of the
        // comparison.
        surface.SetTarget(&target, nullptr);
        surface.FillRect({0, 0, kSize, kSize}, colour::Black);
        valve.SetState(state);
    };
    for (auto [a, b] : {std::pair{3, 2}, {4, 1}, {6, 10}, {7, 8}, {9, 6}}) {
        drawn(a, first.dc);
        drawn(b, dc);
        EXPECT_EQ(CountDifferences(first.dc, dc, kSize, kSize), 0) << a << " and " << b;
    }
    drawn(6, dc);
    EXPECT_GT(Find(colour::Green).count, 0);
    EXPECT_EQ(Find(colour::Amber).count, 0);
    drawn(5, dc);
    EXPECT_EQ(Find(colour::Green).count, 0);
    const PixelBox amber = Find(colour::Amber);
    const gdi::Point s = valve.GetDiagonalStart();
    EXPECT_EQ(dc.GetPixel(s.x + 2, s.y + 2), colour::Amber);
    EXPECT_GT(amber.count, 0);
}

TEST_F(DisplayValveTest, unknown_codes_draw_nothing)
{
    DisplayValve valve;
    valve.SetPlacement(Placement(10, 10, 20, 30));
    valve.SetState(0);
    valve.SetState(11);
    // ShowPosition takes drawing codes, not states: 6 is a valid state but not a valid drawing
    // code.
    valve.ShowPosition(6);
    valve.ShowPosition(-1);
    EXPECT_EQ(CountNotBlack(), 0);
}

TEST_F(DisplayValveTest, a_wide_item_gets_an_ellipse_and_a_bar_sized_by_its_width)
{
    Clear();
    DisplayValve valve;
    valve.SetPlacement(Placement(20, 10, 10, 30)); // 67 by 33
    const gdi::Rect r = valve.GetRect();
    ASSERT_EQ(r.right - r.left, 67);
    ASSERT_EQ(r.bottom - r.top, 33);
    const gdi::Point c{r.left + 33, r.top + 16};
    // Half the width sets both offsets: 33 * cos 45 degrees = 23.3, cut to 23, against a half
    // height of only 16.
    EXPECT_EQ(valve.GetDiagonalStart().x, c.x - 23);
    EXPECT_EQ(valve.GetDiagonalStart().y, c.y - 23); // beyond the top edge
    valve.ShowPosition(DisplayValve::kHorizontalAmber);
    const PixelBox box = Find(colour::Amber);
    EXPECT_EQ(box.left, r.left);
    EXPECT_GE(box.top, r.top);
    EXPECT_LE(box.bottom, r.bottom);
}

} // namespace
