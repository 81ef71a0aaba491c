// The outflow valve indicator of the CAB PRESS pages.
#include "HalfScaleFixture.h"

#include "displays/items/SdOutFlow.h"

#include <cmath>
#include <numbers>

namespace {

namespace colour = DisplayColour;

// 80 by 80 pixels at (80, 80): the dial of 120 pixels centres on
// (140, 160), the item's bottom edge at three quarters of its width.
class SdOutFlowTest : public HalfScaleFixture
{
protected:
    // The needle turns about (cx, cy), where cx = 80 + 3/4 × 80 = 140 and cy is the bottom edge b.
    // The radius is half of the 120-pixel dial.
    static constexpr int l = 80, t = 80, r = 160, b = 160, cx = 140, cy = 160, radius = 60;

    void SetUp() override
    {
        HalfScaleFixture::SetUp();
        PlaceValve();
    }
    // 20 % comes to 80 pixels here, which gives the box l, t, r, b. It is a separate method
    // because one test places the valve a second time.
    void PlaceValve() { valve.SetPlacement(Placement(20, 20, 20, 20)); }
    // The point of the dial at a scale angle (from straight down,
    // counter-clockwise) and radius.
    static gdi::Point Point(double degrees, double at = radius)
    {
        const double a = degrees * std::numbers::pi / 180.0;
        // Sine goes to x and cosine is added to y, which grows downwards, so 0 points down, -90
        // left and 180 up. The casts truncate towards zero: at 200 degrees 60 × sin is -20.5 and
        // 60 × cos is -56.4, giving (120, 104). Tips are compared exactly, so changing the
        // rounding here would break those tests.
        return {cx + static_cast<int>(at * std::sin(a)), cy + static_cast<int>(at * std::cos(a))};
    }
    int Near(gdi::ColorRef c, gdi::Point p) const
    {
        // The small window absorbs the rounding of slanted lines and arcs, where a single pixel
        // could miss.
        return In(c, {p.x - 2, p.y - 2, p.x + 3, p.y + 3}).count;
    }

    SdOutFlow valve;
};

TEST_F(SdOutFlowTest, layout_from_the_dial_centre)
{
    gdi::Point c;
    valve.GetDial().GetCentre(c);
    EXPECT_EQ(c.x, cx);
    EXPECT_EQ(c.y, cy);
    EXPECT_EQ(valve.GetDial().GetRadius(), radius);
    const DisplayLine centre = valve.GetCentreLine();
    EXPECT_EQ(centre.x1, cx);
    EXPECT_EQ(centre.x2, r);
    EXPECT_EQ(centre.y2, cy);
    const DisplayLine base = valve.GetBaseLine();
    EXPECT_EQ(base.x1, l);
    EXPECT_EQ(base.x2, r);
    EXPECT_EQ(base.y1, cy);
    // S(6) = 3 at half scale; the open mark sits on the dial's top centre.
    const gdi::Rect pivot = valve.GetPivot();
    EXPECT_EQ(pivot.left, cx - 3);
    EXPECT_EQ(pivot.bottom, cy + 3);
    const gdi::Rect mark = valve.GetOpenMark();
    EXPECT_EQ(mark.left, cx - 3);
    // The mark is centred on the rim straight above the dial centre, at (140, 100), and so starts
    // at y = 97.
    EXPECT_EQ(mark.top, cy - radius - 3);
    EXPECT_EQ(valve.GetDial().GetTickCount(), 4);
}

TEST_F(SdOutFlowTest, title_follows_the_valve_and_a_new_placement_resets_it)
{
    EXPECT_STREQ(valve.GetTitle(), "---");
    valve.SetValve(5);
    EXPECT_STREQ(valve.GetTitle(), "AFT");
    valve.SetValve(0);
    EXPECT_STREQ(valve.GetTitle(), "FWD");
    // A new placement drops the title, so SetValve has to be called after SetPlacement for the
    // title to last.
    PlaceValve();
    EXPECT_STREQ(valve.GetTitle(), "---");
}

TEST_F(SdOutFlowTest, half_open_puts_the_needle_at_minus_130_with_the_arc_from_the_top_down_to_it)
{
    valve.DrawWithManual(0.5, false);
    // The scale runs from -90 at position 0 to -170 at position 1, so 0.5 gives -90 - 0.5 × 80 =
    // -130.
    EXPECT_DOUBLE_EQ(valve.GetDial().GetNeedleAngle(), -130.0);
    const gdi::Point tip = valve.GetDial().GetNeedleTip();
    EXPECT_EQ(tip.x, Point(-130).x);
    EXPECT_EQ(tip.y, Point(-130).y);
    // At half the radius the needle can be seen without the arc, which runs along the rim.
    EXPECT_GT(Near(colour::Green, Point(-130, radius / 2.0)), 0); // the needle
    // The needle at -130 is the same direction as 230. The arc from the top at 180 therefore
    // covers 200 and 215, while -100, which equals 260, lies past its end.
    EXPECT_GT(Near(colour::Green, Point(200)), 0);                // the arc above it
    EXPECT_GT(Near(colour::Green, Point(215)), 0);
    EXPECT_EQ(Near(colour::Green, Point(-100)), 0); // nothing beyond the needle
    EXPECT_EQ(Near(colour::White, Point(-100)), 0);
    // -110 is position 0.25 on this scale. The probe sits three pixels outside the rim to meet the
    // tick and not the arc.
    EXPECT_GT(Near(colour::White, Point(-110, radius + 3)), 0); // the tick of 2.5
    EXPECT_GT(Near(colour::Amber, {cx, cy - radius}), 0);       // the open mark
    EXPECT_EQ(At(cx + 10, cy), colour::White);                  // the centre line
    EXPECT_EQ(At(l + 5, cy), colour::Black);                    // the base line is black
}

TEST_F(SdOutFlowTest, positions_outside_0_to_1_clamp)
{
    const struct
    {
        // Below 0 the needle stays at the -90 stop and above 1 at the -170 stop. The last case
        // lies inside the range: -90 - 0.25 × 80 = -110.
        double position, angle;
    } cases[] = {{0.0, -90}, {-0.2, -90}, {1.0, -170}, {1.3, -170}, {0.25, -110}};
    for (const auto& c : cases) {
        Clear();
        valve.DrawWithManual(c.position, false);
        EXPECT_DOUBLE_EQ(valve.GetDial().GetNeedleAngle(), c.angle) << c.position;
        EXPECT_EQ(valve.GetDial().GetNeedleTip().x, Point(c.angle).x) << c.position;
        EXPECT_EQ(valve.GetDial().GetNeedleTip().y, Point(c.angle).y) << c.position;
    }
}

TEST_F(SdOutFlowTest, title_manual_and_needle_colour_by_variant)
{
    valve.SetValve(1);
    // Both texts stand above the item, the title at y 64 to 76 and the manual text at 44 to 56, so
    // the windows do not overlap and each text is judged alone.
    const gdi::Rect title{l, t - 16, r, t - 16 + 12};
    const gdi::Rect manual{l, t - 36, r, t - 36 + 12};
    valve.DrawWithManual(0.5, true);
    EXPECT_GT(In(colour::White, title).count, 0);
    EXPECT_GT(In(colour::Green, manual).count, 0);

    Clear();
    // DrawPosition keeps the title but leaves out the manual text.
    valve.DrawPosition(0.5);
    EXPECT_GT(In(colour::White, title).count, 0);
    EXPECT_EQ(In(colour::Green, manual).count, 0);

    Clear();
    // With the three flags false, title and manual text are gone and needle and arc turn amber.
    // With the three true, both texts return and the needle is green.
    valve.DrawFull(0.5, false, false, false);
    EXPECT_EQ(In(colour::White, title).count, 0);
    EXPECT_EQ(In(colour::Green, manual).count, 0);
    EXPECT_GT(Near(colour::Amber, Point(-130, radius / 2.0)), 0);
    EXPECT_GT(Near(colour::Amber, Point(200)), 0);
    EXPECT_EQ(Near(colour::Green, Point(200)), 0);

    Clear();
    valve.DrawFull(0.5, true, true, true);
    EXPECT_GT(In(colour::White, title).count, 0);
    EXPECT_GT(In(colour::Green, manual).count, 0);
    EXPECT_GT(Near(colour::Green, Point(-130, radius / 2.0)), 0);
}

} // namespace
