// The half-circle gauge and the twin dials of the SD pages.
#include "GaugeItemFixture.h"

#include "displays/items/SemiCircle.h"
#include "displays/items/TwinDial.h"

#include <cmath>
#include <numbers>

namespace {

namespace colour = DisplayColour;

// Converts the degrees used throughout these tests for the sine and cosine calls.
constexpr double kRad = std::numbers::pi / 180.0;

// Draws one half-circle gauge with a range of 0 to 25 and looks for colours near points computed
// on its rim and along its pointer. Two angle conventions meet here: the geometry counts from
// straight down, the pointer from straight up, and PointerPoint converts between them. Value
// digits are hidden unless a test asks for them, so that they do not mix with the pointer and arc
// colours.
class SemiCircleTest : public GaugeItemFixture
{
protected:
    // 0 to 25 with the minimum at the left end.
    static SemiCircleParams Quarter()
    {
        SemiCircleParams p;
        p.min = 0;
        p.max = 25;
        p.startAngle = -90;
        return p;
    }
    void Place(const SemiCircleParams& params, bool hideValue = true)
    {
        // Parameters go in before the placement, and a test that changes them calls this again so
        // that the geometry is worked out anew.
        gauge.SetParameters(params);
        gauge.SetPlacement(Placement(20, 20, 10, 10)); // 67 by 67 at (33, 33)
        if (hideValue) {
            gauge.HideValue();
        }
    }
    // The point at scale angle a from the centre (66, 66).
    static gdi::Point ScalePoint(double a, double r)
    {
        // Truncates towards zero like the exact geometry checks expect. At -120 degrees and radius
        // 33 the offsets are -28.6 and -16.5, which gives (38, 50).
        return {66 + static_cast<int>(std::trunc(r * std::sin(a * kRad))),
                66 + static_cast<int>(std::trunc(r * std::cos(a * kRad)))};
    }
    // The point at pointer angle p (degrees from straight up, clockwise).
    static gdi::Point PointerPoint(double p, double r) { return ScalePoint(180 - p, r); }

    SemiCircle gauge;
};

TEST_F(SemiCircleTest, placement_geometry)
{
    Place(Quarter());
    // Half of 67, truncated.
    EXPECT_EQ(gauge.GetRadius(), 33);
    // The arc ends 5 degrees below the horizontal on each side.
    EXPECT_EQ(gauge.GetArcRight().x, ScalePoint(85, 33).x);
    EXPECT_EQ(gauge.GetArcRight().y, ScalePoint(85, 33).y);
    EXPECT_EQ(gauge.GetArcLeft().x, ScalePoint(-85, 33).x);
    EXPECT_EQ(gauge.GetArcLeft().y, ScalePoint(-85, 33).y);
    // The value at 50 % across and 40 % down; the box 30 by 18 design units
    // around the centre (13 and 8 pixels).
    EXPECT_EQ(gauge.GetValuePos().x, 33 + 33);
    // 40 % of 67 is 26.8, truncated to 26.
    EXPECT_EQ(gauge.GetValuePos().y, 33 + 26);
    EXPECT_EQ(gauge.GetValueBox().left, 66 - 13);
    EXPECT_EQ(gauge.GetValueBox().right, 66 + 13);
    EXPECT_EQ(gauge.GetValueBox().top, 66 - 8);
    EXPECT_EQ(gauge.GetValueBox().bottom, 66 + 8);
    EXPECT_EQ(gauge.GetValueFlags(), 0x10);
    SemiCircleParams all = Quarter();
    all.valueBoxed = all.valueCentred = all.valueTenths = 1;
    gauge.SetParameters(all);
    // Size 0x10 is there from the start and the three options add one bit each. The flags follow
    // SetParameters directly, without a new placement.
    EXPECT_EQ(gauge.GetValueFlags(), 0x10 | 0x04 | 0x01 | 0x40);
}

TEST_F(SemiCircleTest, half_the_value_turns_the_needle_over_half_a_turn)
{
    Place(Quarter());
    struct Case
    {
        float value;
        // The pointer angle is -90 + 360 × (value / 2) / 25, so 6.25 gives -90 + 45 = -45. Values
        // outside the range stop at its ends: 40 stays at 90 and -5 at -90.
        double pointerAngle;
    } const cases[] = {{0, -90}, {12.5f, 0}, {25, 90}, {6.25f, -45}, {40, 90}, {-5, -90}};
    for (const Case& c : cases) {
        Clear();
        gauge.Draw(c.value, 0);
        EXPECT_TRUE(Near(PointerPoint(c.pointerAngle, 26), colour::Green)) << c.value;
        // A quarter turn to either side must be empty, which also rules out a needle drawn at more
        // than one angle.
        EXPECT_FALSE(Near(PointerPoint(c.pointerAngle + 90, 26), colour::Green)) << c.value;
        EXPECT_FALSE(Near(PointerPoint(c.pointerAngle - 90, 26), colour::Green)) << c.value;
    }
}

TEST_F(SemiCircleTest, status_colours_the_arc_and_chooses_the_pointer)
{
    struct Case
    {
        int status;
        gdi::ColorRef arc;
        // The arc is white for status 0 and amber for the rest. The needle appears for 0, 2 and 4,
        // while the bar is left out for 3 alone, so unknown codes such as 7 and -1 still show a
        // bar.
        bool needle, bar;
    } const cases[] = {{0, colour::White, true, true},  {1, colour::Amber, false, true},
                       {2, colour::Amber, true, true},  {3, colour::Amber, false, false},
                       {4, colour::Amber, true, true},  {7, colour::Amber, false, true},
                       {-1, colour::Amber, false, true}};
    for (bool bar : {false, true}) {
        SemiCircleParams p = Quarter();
        p.barPointer = bar ? 1 : 0;
        Place(p);
        for (const Case& c : cases) {
            Clear();
            // 12.5 is the middle of the range, so the pointer stands straight up and two points on
            // the vertical are enough to find it.
            gauge.Draw(12.5f, c.status);
            EXPECT_TRUE(Near(ScalePoint(120, 33), c.arc)) << c.status << bar;
            EXPECT_TRUE(Near(ScalePoint(-120, 33), c.arc)) << c.status << bar;
            // The lower half has no arc.
            EXPECT_FALSE(Near(ScalePoint(30, 33), c.arc)) << c.status << bar;
            const bool pointer = bar ? c.bar : c.needle;
            // Straight up: the needle runs from the centre, the bar across the rim.
            EXPECT_EQ(Near({66, 66 - 20}, colour::Green), pointer && !bar) << c.status << bar;
            // 36 lies outside the rim of radius 33, where the needle does not reach. The point at
            // 20 is well inside it and is not touched by the bar.
            EXPECT_EQ(Near({66, 66 - 36}, colour::Green), pointer && bar) << c.status << bar;
        }
    }
}

TEST_F(SemiCircleTest, digits_and_box_by_status)
{
    SemiCircleParams p = Quarter();
    p.valueBoxed = 1;
    p.valueCentred = 1;
    Place(p, false);
    struct Case
    {
        int status;
        gdi::ColorRef digits; // Black: none
        // The box is amber for status 3 although the digits are red. Statuses 1 and 9 draw no
        // digits.
        gdi::ColorRef box;
    } const cases[] = {{0, colour::Green, colour::White},
                       {2, colour::Amber, colour::Amber},
                       {3, colour::Red, colour::Amber},
                       {1, colour::Black, colour::Black},
                       {9, colour::Black, colour::Black}};
    const gdi::Rect below{33, 59, 100, 100};
    for (const Case& c : cases) {
        Clear();
        gauge.Draw(12.0f, c.status);
        if (c.digits != colour::Black) {
            EXPECT_GT(Count(c.digits, below), 0) << c.status;
            EXPECT_GT(Count(c.box, below), 0) << c.status;
        } else {
            // Amber is left out of this sum because the ends of the amber arc come down into the
            // window.
            EXPECT_EQ(Count(colour::Green, below) + Count(colour::Red, below), 0) << c.status;
        }
    }
    gauge.HideValue();
    Clear();
    gauge.Draw(12.0f, 0);
    // HideValue takes the box away as well. The narrower window keeps clear of the rim, whose arc
    // is still white.
    EXPECT_EQ(Count(colour::White, {53, 59, 80, 75}), 0);
}

TEST_F(SemiCircleTest, red_band_and_marks)
{
    SemiCircleParams p = Quarter();
    // Scale angles: 90 is to the right and 180 straight up, so the band lies on the upper right of
    // the arc.
    p.redFrom = 100;
    p.redTo = 140;
    p.mark1On = 1;
    p.mark1Angle = 180;
    p.mark1Colour = static_cast<int>(colour::Amber);
    // Angle and colour are set but the switch is not, so the check at -150 shows that the switch
    // decides whether a mark is drawn.
    p.mark2Angle = -150; // off
    p.mark2Colour = static_cast<int>(colour::Amber);
    p.mark3On = 1;
    p.mark3Angle = -120;
    p.mark3Colour = static_cast<int>(colour::Red);
    Place(p);
    EXPECT_TRUE(gauge.HasRedBand());
    // A mark runs from the rim to 10 % inside it.
    EXPECT_EQ(gauge.GetMark(0).x1, 66);
    EXPECT_EQ(gauge.GetMark(0).y1, 33);
    // 10 % of 33 is 3.3, truncated to 3, so the mark ends 30 above the centre.
    EXPECT_EQ(gauge.GetMark(0).y2, 66 - 30);
    Clear();
    // Value 0 turns the needle to the left end, away from the band and the marks.
    gauge.Draw(0, 0);
    EXPECT_TRUE(Near(ScalePoint(120, 33), colour::Red));
    EXPECT_FALSE(Near(ScalePoint(160, 33), colour::Red));
    EXPECT_TRUE(Near({66, 35}, colour::Amber));
    EXPECT_FALSE(Near(ScalePoint(-150, 31), colour::Amber));
    EXPECT_TRUE(Near(ScalePoint(-120, 31), colour::Red));

    // Equal ends, or ends within one degree, draw no band.
    for (double to : {100.0, 101.0, 99.0}) {
        p.redTo = to;
        Place(p);
        EXPECT_FALSE(gauge.HasRedBand()) << to;
        Clear();
        gauge.Draw(0, 0);
        EXPECT_FALSE(Near(ScalePoint(100, 33), colour::Red)) << to;
    }
}

TEST_F(SemiCircleTest, clamped_draws_fill_the_box_and_colour_the_pointer)
{
    Place(Quarter(), false);
    Clear();
    gauge.DrawClamped(40.0f, 0, 0.0, 20.0, static_cast<int>(colour::Grey));
    // Clamped to 20: pointer angle -90 + 360 * 10 / 25 = 54.
    EXPECT_TRUE(Near(PointerPoint(54, 26), colour::Green));
    // The box reaches 13 pixels to each side of the centre, so 12 is inside the grey fill and 14
    // is outside.
    EXPECT_EQ(At(66 - 12, 66 - 7), colour::Grey);
    EXPECT_EQ(At(66 - 14, 66 - 7), colour::Black);

    Clear();
    gauge.DrawClampedBlack(-3.0f, 2, 5.0, 20.0); // clamped to 5: -90 + 36 = -54
    // Status 2 turns the arc amber but leaves the pointer green.
    EXPECT_TRUE(Near(PointerPoint(-54, 26), colour::Green));
    EXPECT_TRUE(Near(ScalePoint(-120, 33), colour::Amber));

    Clear();
    // The last argument colours the pointer here, not the box.
    gauge.DrawClampedPointer(12.5f, 2, 0.0, 25.0, static_cast<int>(colour::Magenta));
    EXPECT_TRUE(Near({66, 66 - 20}, colour::Magenta));
    EXPECT_TRUE(Near(ScalePoint(-120, 33), colour::White)); // always white
    EXPECT_FALSE(Near({66, 66 - 20}, colour::Green));
}

using TwinDialTest = GaugeItemFixture;

TEST_F(TwinDialTest, two_gauges_under_a_name_and_units)
{
    TwinDial twin;
    twin.SetPlacement(Placement(60, 30, 5, 10)); // at (16, 33)
    TwinDialParams p;
    // Gauge centres in percent on the same scale as the placement. Each gauge is 20 wide, so the
    // left edges fall at 15 - 10 = 5 and 45 - 10 = 35.
    p.leftX = 15;
    p.rightX = 45;
    p.name = "OILPRESSURE";
    p.units = "QTY";
    p.gauge.min = 0;
    p.gauge.max = 25;
    p.gauge.startAngle = -90;
    twin.Initialise(p);
    EXPECT_STREQ(twin.GetName(), "OILPRESSU"); // nine characters at most
    EXPECT_STREQ(twin.GetUnits(), "QTY");
    // Each gauge 20 % wide, its left edge 10 % left of its centre.
    const gdi::Rect left = twin.GetLeft().GetRect();
    const gdi::Rect right = twin.GetRight().GetRect();
    EXPECT_EQ(left.left, 16 + Pixels(5));
    EXPECT_EQ(left.top, 33);
    EXPECT_EQ(left.right - left.left, Pixels(20));
    EXPECT_EQ(right.left, 16 + Pixels(35));
    // 30 is halfway between the two gauge centres, and also the middle of the 60 % wide item.
    EXPECT_EQ(twin.GetNamePos().x, 16 + Pixels(30));
    EXPECT_EQ(twin.GetNamePos().y, 33 + 10); // 10 % of 101
    EXPECT_EQ(twin.GetUnitsPos().y, 33 + 60);

    Clear();
    // Value and status of the left gauge, then of the right one. Equal values make the status the
    // sole difference between the two.
    twin.Draw({12.5f, 0, 12.5f, 8});
    const gdi::Point n = twin.GetNamePos();
    const gdi::Point u = twin.GetUnitsPos();
    const PixelBox name = FindColour(dc, colour::White, {n.x - 40, n.y, n.x + 40, n.y + 12});
    EXPECT_GT(name.count, 0);
    // The name is centred on its point, so the middle of its pixels is compared, with two pixels
    // of tolerance.
    EXPECT_NEAR((name.left + name.right) / 2, n.x, 2);
    EXPECT_GT(Count(colour::Cyan, {u.x - 20, u.y, u.x + 20, u.y + 10}), 0);
    // The left gauge normal, the right one with a status outside the codes:
    // an amber arc and no needle.
    const int lcx = left.left + 33, rcx = right.left + 33, cy = 33 + 33;
    // Scale angle -120 on the rim: 28 left of the centre and 16 above it.
    EXPECT_TRUE(Near({lcx - 28, cy - 16}, colour::White));
    EXPECT_TRUE(Near({rcx - 28, cy - 16}, colour::Amber));
    EXPECT_GT(Count(colour::Amber, {right.left, right.top, right.right + 1, cy}), 0);
    // No amber in the upper half of the left gauge shows that the right gauge's status does not
    // spread to its neighbour.
    EXPECT_EQ(Count(colour::Amber, {left.left, left.top, left.right + 1, cy}), 0);
    EXPECT_TRUE(Near({lcx, cy - 20}, colour::Green));
    EXPECT_FALSE(Near({rcx, cy - 20}, colour::Green));
}

} // namespace
