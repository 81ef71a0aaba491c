// The N1 dial: digit positions, pointer points and colours from the dial's
// formula (-150 + 360 N1 / 192), the command circle, the limit mark, the
// trend figure, the box, AVAIL and the A320 style's pointer colours.
#include "DialProbe.h"

#include "displays/items/DisplayN1Data.h"

namespace {

using namespace dialprobe;
namespace colour = DisplayColour;

// One design unit is 0.42125 pixels here, so after rounding a length of 10 units is 4 pixels and
// one of 90 is 38.
constexpr double kScale = 337.0 / 800.0;

// Zero N1 lies at -150 degrees and each percent adds 1.875, so 100 % gives 37.5 and 192 % gives
// 210. The clamp holds both ends, which is why the test that draws 192.5 % looks for the pointer
// at the 192 % point.
double PointerAngle(double n1)
{
    return -150.0 + 360.0 * std::clamp(n1 / 192.0, 0.0, 1.0);
}

// Each test starts with a placed gauge on a black surface. A test that draws several times calls
// Clear before the next draw, since a colour left by one case could satisfy or spoil the check of
// the next.
class N1Gauge : public SurfaceFixture
{
protected:
    double Scale() const override { return kScale; }
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        Place(gauge);
        Clear();
    }
    void Place(DisplayN1Data& g)
    {
        ItemPlacement at;
        // Size and position are percentages of the 800-unit square: 30 % is 101.1 pixels, cut to
        // 101, and 10 % is 33.7, cut to 33. Half of 101 added to 33 puts the centre at 83.
        at.width = 30, at.height = 30, at.x = 10, at.y = 10, at.scale = kScale, at.surface = &surface;
        g.SetPlacement(at);
    }
    void Clear() { surface.FillRect({0, 0, kSize, kSize}, colour::Black); }
    // Rounds a design length, zero or more, to the nearest pixel: 4 units are 1.685 and give 2, 20
    // units are 8.425 and give 8.
    int S(int n) const { return static_cast<int>(std::trunc(n * kScale + 0.5)); }
    gdi::Point At(double n1, int radius) const { return PointerPoint(cx, cy, radius, PointerAngle(n1)); }

    // A 101-pixel box at (33, 33): radius 101 * 10 / 19.
    static constexpr int cx = 83, cy = 83, r = 53;
    DisplayN1Data gauge;
};

TEST_F(N1Gauge, layout_from_the_item_box)
{
    EXPECT_EQ(gauge.GetRadius(), r);
    EXPECT_EQ(gauge.GetDial().GetRange(), 192.0);
    const gdi::Point v = gauge.GetValuePoint();
    // The fractions apply to the unrounded side of 101.1 pixels and are then cut: 55.6 becomes 55
    // and 70.77 becomes 70, so the value starts at (88, 103).
    EXPECT_EQ(v.x, 33 + static_cast<int>(0.55 * 101.1));
    EXPECT_EQ(v.y, 33 + static_cast<int>(0.70 * 101.1));
    const int w = surface.GetTextWidth(213, "8");
    const int h = surface.GetTextHeight(213, "X");
    ASSERT_GT(w, 0);
    // Four places of equal width, that of an "8", so a digit's position does not depend on the
    // digits beside it.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(gauge.GetDigitX(k), v.x + k * w);
    }
    const gdi::Rect box = gauge.GetValueBox();
    // The box leaves 8 pixels on either side of the four places and a quarter of the text height
    // above and below.
    EXPECT_EQ(box.left, v.x - S(20));
    EXPECT_EQ(box.right, v.x + 4 * w + S(20));
    EXPECT_EQ(box.top, v.y - h / 4);
    EXPECT_EQ(box.bottom, v.y + h + h / 4);
    // "5" and "10" stand where the pointer shows 56 % and about 107 %.
    EXPECT_NEAR(gauge.GetLabelPoint(1).x, At(56, r - S(15)).x, 1);
    EXPECT_NEAR(gauge.GetLabelPoint(1).y, At(56, r - S(15)).y, 1);
    // 192 * 200 / 360 is 106.67 %, the N1 whose pointer has turned 200 degrees from its start and
    // stands at 50.
    EXPECT_NEAR(gauge.GetLabelPoint(2).x, At(192.0 * 200 / 360, r - S(15)).x, 1);
    EXPECT_NEAR(gauge.GetLabelPoint(2).y, At(192.0 * 200 / 360, r - S(15)).y, 1);
}

TEST_F(N1Gauge, digits_start_at_three_two_or_one_digit_positions)
{
    struct Case
    {
        float n1;
        // The pairs 9.9 and 10.0, 99.9 and 100.0 lie on the two sides of a change in the number of
        // whole digits.
        int digits;
    } const cases[] = {{99.9f, 2}, {100.0f, 3}, {9.9f, 1}, {10.0f, 2}, {104.5f, 3}, {0.0f, 1}};
    const gdi::Point v = gauge.GetValuePoint();
    const int w = surface.GetTextWidth(213, "8");
    const int h = surface.GetTextHeight(213, "X");
    for (const Case& c : cases) {
        Clear();
        N1GaugeData d;
        d.n1 = c.n1;
        gauge.Draw(d);
        // Whole digits are aligned to the right over the first three places: 100.0 starts at place
        // 0, 99.9 at place 1 and 9.9 at place 2.
        const int expected = gauge.GetDigitX(3 - c.digits);
        // The area reaches over all the places and a little beyond, so a number begun in a wrong
        // place is still found and then fails the position check.
        const PixelBox digits = FindColour(dc, colour::Green, {v.x - 2, v.y, v.x + 5 * w, v.y + h});
        ASSERT_GT(digits.count, 0) << c.n1;
        EXPECT_GE(digits.left, expected) << c.n1;
        // Half a digit's width allows for the blank margin of a glyph and still tells one place
        // from the next.
        EXPECT_LT(digits.left, expected + w / 2) << c.n1;
    }
}

TEST_F(N1Gauge, pointer_stays_green_to_192_and_follows_the_formula)
{
    for (double n1 : {0.0, 25.0, 56.0, 100.0, 150.0, 192.0}) {
        Clear();
        N1GaugeData d;
        d.n1 = static_cast<float>(n1);
        d.status = 2;
        gauge.Draw(d);
        EXPECT_TRUE(LineDrawn(dc, {cx, cy}, At(n1, r), colour::Green)) << n1;
        // Half a radius out on the far side of the centre must be free of green, so the pointer
        // has no tail there.
        EXPECT_FALSE(Near(dc, PointerPoint(cx, cy, r / 2, PointerAngle(n1) + 180), colour::Green)) << n1;
    }
    Clear();
    N1GaugeData over;
    over.n1 = 192.5f;
    gauge.Draw(over);
    EXPECT_TRUE(LineDrawn(dc, {cx, cy}, At(192, r), colour::Red));
    for (int status : {1, 5, -1}) {
        Clear();
        // N1 goes back to 100 % because the pointer is red at 192.5 %, and a missing green would
        // then say nothing about the status.
        over.n1 = 100.0f;
        over.status = status;
        gauge.Draw(over);
        EXPECT_FALSE(Near(dc, At(100, r / 2), colour::Green)) << status;
    }
}

TEST_F(N1Gauge, scale_arc_red_sector_labels_and_ticks)
{
    gauge.Draw({});
    EXPECT_TRUE(Near(dc, ScalePoint(cx, cy, r, 102), colour::Red, 2));    // about 121 %
    EXPECT_TRUE(Near(dc, ScalePoint(cx, cy, r, 170), colour::White, 2));  // the arc over the top
    EXPECT_FALSE(Near(dc, ScalePoint(cx, cy, r, 60), colour::White, 2));  // right of its end
    EXPECT_FALSE(Near(dc, ScalePoint(cx, cy, r, -20), colour::White, 2)); // left below its start
    const gdi::Point five = gauge.GetLabelPoint(1);
    EXPECT_GT(FindColour(dc, colour::White, {five.x - 4, five.y, five.x + 5, five.y + 10}).count, 0);
    EXPECT_TRUE(Near(dc, ScalePoint(cx, cy, r - 1, 130), colour::White, 0));
    EXPECT_TRUE(Near(dc, ScalePoint(cx, cy, r - 1, -135), colour::White, 0));
    // The ticks stand out of the arc, which the item box holds.
    EXPECT_FALSE(Near(dc, ScalePoint(cx, cy, r - 1, -106), colour::White, 0)); // A320 only
}

TEST_F(N1Gauge, value_box_invalid_text_and_avail)
{
    const gdi::Rect box = gauge.GetValueBox();
    // One row of pixels along the top of the frame, without its left corner. The counts below must
    // equal the row's full width, so a broken or partly coloured edge fails.
    const gdi::Rect topEdge{box.left + 1, box.top, box.right, box.top + 1};
    struct Case
    {
        int status;
        bool epr;
        // With 0 both the white and the amber count must be zero, as for an EPR engine, whose
        // value is still drawn without a frame.
        gdi::ColorRef frame; // 0: none
        bool amberText;
    } const cases[] = {{0, false, colour::White, false},
                       {1, false, colour::Amber, true},
                       {3, false, colour::Amber, false},
                       {0, true, 0, false},
                       {1, true, 0, true}};
    for (const Case& c : cases) {
        Clear();
        N1GaugeData d;
        d.n1 = 50.0f;
        d.status = c.status;
        d.eprEngine = c.epr;
        gauge.Draw(d);
        const int edge = topEdge.right - topEdge.left;
        EXPECT_EQ(FindColour(dc, colour::White, topEdge).count, c.frame == colour::White ? edge : 0)
            << c.status;
        EXPECT_EQ(FindColour(dc, colour::Amber, topEdge).count, c.frame == colour::Amber ? edge : 0)
            << c.status;
        // The frame is left out of this area. Status 3 has an amber frame but no amber text, and
        // the two could not be told apart otherwise.
        const gdi::Rect inside{box.left + 2, box.top + 2, box.right - 1, box.bottom - 1};
        EXPECT_EQ(FindColour(dc, colour::Amber, inside).count > 0, c.amberText) << c.status;
        EXPECT_EQ(FindColour(dc, colour::Green, inside).count > 0, c.status == 0) << c.status;
    }

    const gdi::Point a = gauge.GetAvailPoint();
    const gdi::Rect availArea{a.x - 30, a.y - 4, a.x + 30, a.y + 16};
    N1GaugeData d;
    Clear();
    gauge.Draw(d);
    // The area must hold no white before AVAIL is set, so the white found afterwards belongs to
    // the legend.
    EXPECT_EQ(FindColour(dc, colour::White, availArea).count, 0);
    d.avail = 1;
    Clear();
    gauge.Draw(d);
    const PixelBox legend = FindColour(dc, colour::White, availArea);
    EXPECT_GT(legend.count, 0);
    EXPECT_LT(legend.left, a.x - 8);
    EXPECT_GT(legend.right, a.x + 8);
}

TEST_F(N1Gauge, command_circle_from_20_percent)
{
    struct Case
    {
        double command;
        // The limit of 20 belongs to the range that shows the circle; 19.9 is still below it.
        bool circle;
    } const cases[] = {{0, false}, {19.9, false}, {20, true}, {95, true}};
    for (const Case& c : cases) {
        Clear();
        N1GaugeData d;
        d.status = 1; // the circle does not depend on the status
        d.command = c.command;
        gauge.Draw(d);
        EXPECT_EQ(Find(colour::Cyan).count > 0, c.circle) << c.command;
        if (c.circle) {
            // S(3) is 1, so the centre lies one pixel outside the arc, at radius 54.
            const gdi::Point centre = At(c.command, r + S(3) * 1);
            const PixelBox ring = Find(colour::Cyan);
            EXPECT_NEAR((ring.left + ring.right) / 2.0, centre.x, 1.0) << c.command;
            EXPECT_NEAR((ring.top + ring.bottom) / 2.0, centre.y, 1.0) << c.command;
            // The ring is twice S(8), or 6 pixels, across, give or take one.
            EXPECT_NEAR(ring.right - ring.left, 2 * S(8), 1) << c.command;
        }
    }
}

TEST_F(N1Gauge, limit_mark_across_the_arc_from_20_percent)
{
    N1GaugeData d;
    // Status 1 draws amber of its own, in the value box at least. The count taken with the mark
    // below 20 % is therefore the base that the second draw must exceed.
    d.status = 1;
    d.limitMark = 19.9;
    gauge.Draw(d);
    EXPECT_FALSE(Near(dc, At(19.9, r), colour::Amber, 2));
    const int before = Find(colour::Amber).count;
    Clear();
    d.limitMark = 100;
    gauge.Draw(d);
    EXPECT_GT(Find(colour::Amber).count, before);
    // The mark runs from 2 pixels outside the arc to 2 inside, radius 55 to 51, at 37.5 degrees.
    EXPECT_TRUE(LineDrawn(dc, At(100, r + S(4)), At(100, r - S(4)), colour::Amber));
}

TEST_F(N1Gauge, trend_figure_from_5_percent_toward_the_command)
{
    struct Case
    {
        double trend;
        int side; // 0 none, -1 lower, +1 higher N1
    } const cases[] = {{4.9, 0}, {-4.9, 0}, {-5, -1}, {5, 1}, {12, 1}};
    for (const Case& c : cases) {
        Clear();
        N1GaugeData d;
        d.n1 = 50.0f;
        d.status = 1; // no pointer and no green digits
        d.trend = c.trend;
        gauge.Draw(d);
        EXPECT_EQ(Find(colour::Green).count > 0, c.side != 0) << c.trend;
        if (c.side) {
            // The figure fills the sector between N1 and N1 plus the trend. For a trend of -5 its
            // middle is 47.5 %, and the mirrored 52.5 % must stay empty, which catches a wrong
            // sign.
            const double mid = 50.0 + c.trend / 2.0;
            const double other = 50.0 - c.trend / 2.0;
            // The four bands are probed at radii 49, 45, 40 and 36.
            for (int k = 1; k <= 4; ++k) {
                EXPECT_TRUE(Near(dc, At(mid, r - S(10 * k)), colour::Green)) << c.trend << " band " << k;
                EXPECT_FALSE(Near(dc, At(other, r - S(10 * k)), colour::Green)) << c.trend << " band " << k;
            }
            // The sector's far edge is a line from the centre to radius 47 at the N1 the trend
            // leads to, 62 % for a trend of 12.
            EXPECT_TRUE(LineDrawn(dc, {cx, cy}, At(50 + c.trend, r - S(15)), colour::Green)) << c.trend;
        }
    }
}

// Calls SurfaceFixture's SetUp and not that of N1Gauge, so only a320 is placed and the inherited
// gauge must not be drawn here. The centre is the same, but the radius is ra, 50, and not r, 53.
class N1GaugeA320 : public N1Gauge
{
protected:
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        a320.SetA320Style();
        Place(a320);
        Clear();
    }
    static constexpr int ra = 101 * 10 / 20;
    DisplayN1Data a320;
};

TEST_F(N1GaugeA320, pointer_colour_against_the_limit_mark)
{
    EXPECT_EQ(a320.GetRadius(), ra);
    struct Case
    {
        float n1;
        int status;
        // The limit mark is 95. At the mark itself the pointer is already amber, at 101 it is red,
        // and status 1 or 4 removes it whatever N1 is.
        gdi::ColorRef pointer; // 0: none
    } const cases[] = {{90, 0, colour::Green},
                       {98, 0, colour::Amber},
                       {101, 0, colour::Red},
                       {95, 2, colour::Amber},
                       {98, 1, 0},
                       {98, 4, 0}};
    for (const Case& c : cases) {
        Clear();
        N1GaugeData d;
        d.n1 = c.n1;
        d.status = c.status;
        d.limitMark = 95;
        a320.DrawA320(d);
        // This pointer starts 4 pixels from the centre and ends at 38, so its middle is at radius
        // 21.
        const gdi::Point mid = At(c.n1, (S(10) + S(90)) / 2);
        if (c.pointer) {
            EXPECT_TRUE(LineDrawn(dc, At(c.n1, S(10)), At(c.n1, S(90)), c.pointer)) << c.n1;
        } else {
            for (gdi::ColorRef any : {colour::Green, colour::Amber, colour::Red}) {
                EXPECT_FALSE(Near(dc, mid, any)) << c.n1 << " status " << c.status;
            }
        }
    }
}

TEST_F(N1GaugeA320, scale_limit_ticks_value_and_box)
{
    N1GaugeData d;
    d.n1 = 50;
    d.limitMark = 80;
    a320.DrawA320(d);
    EXPECT_TRUE(Near(dc, ScalePoint(cx, cy, ra, 125), colour::Red, 2)); // the red band 110..140
    EXPECT_TRUE(Near(dc, ScalePoint(cx, cy, ra - S(6), -106), colour::White));
    // The limit line reaches further out than in: from radius 49 to 53.
    EXPECT_TRUE(LineDrawn(dc, At(80, ra - S(2)), At(80, ra + S(7)), colour::Amber));
    const gdi::Rect box = a320.GetValueBox();
    EXPECT_EQ(FindColour(dc, colour::White, {box.left + 1, box.top, box.right, box.top + 1}).count,
              box.right - box.left - 1);

    // Invalid: amber arc and "xx"; status 4: no value; an EPR engine: no box.
    Clear();
    d.status = 1;
    a320.DrawA320(d);
    EXPECT_TRUE(Near(dc, ScalePoint(cx, cy, ra, 180), colour::Amber, 2));
    EXPECT_FALSE(Near(dc, ScalePoint(cx, cy, ra, 125), colour::Red, 2));
    const gdi::Rect inside{box.left + 2, box.top + 2, box.right - 1, box.bottom - 1};
    EXPECT_GT(FindColour(dc, colour::Amber, inside).count, 0);
    Clear();
    // One draw covers two rules: status 4 takes away the green value and the EPR engine the white
    // frame.
    d.status = 4;
    d.eprEngine = 1;
    a320.DrawA320(d);
    // The area goes one pixel past the right and bottom so that those two edges of the frame are
    // searched as well.
    EXPECT_EQ(FindColour(dc, colour::White, {box.left, box.top, box.right + 1, box.bottom + 1}).count, 0);
    EXPECT_EQ(FindColour(dc, colour::Green, inside).count, 0);
}

} // namespace
