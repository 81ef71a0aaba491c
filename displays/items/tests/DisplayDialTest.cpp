// The SD needle dial, the half-circle gauge and the twin dials.
#include "GaugeItemFixture.h"

#include "displays/items/DisplayDial.h"

#include <cmath>
#include <numbers>

namespace {

namespace colour = DisplayColour;

constexpr double kRad = std::numbers::pi / 180.0;

class DisplayDialTest : public GaugeItemFixture
{
protected:
    void SetUp() override
    {
        GaugeItemFixture::SetUp();
        dial.SetPlacement(Placement(20, 20, 10, 10)); // 67 by 67 at (33, 33)
        dial.GetCentre(centre);
    }
    // The point at scale angle a (degrees from straight down, counter-clockwise).
    gdi::Point ScalePoint(double a, double r) const
    {
        return {centre.x + static_cast<int>(std::trunc(r * std::sin(a * kRad))),
                centre.y + static_cast<int>(std::trunc(r * std::cos(a * kRad)))};
    }
    DisplayDial dial;
    gdi::Point centre;
};

TEST_F(DisplayDialTest, placement_gives_centre_and_radius)
{
    EXPECT_EQ(centre.x, 33 + 33);
    EXPECT_EQ(centre.y, 33 + 33);
    EXPECT_EQ(dial.GetRadius(), 33);
    EXPECT_EQ(dial.GetTickCount(), 0);
    EXPECT_EQ(dial.GetArcWidth(), 1);
}

TEST_F(DisplayDialTest, cabin_altitude_type_turns_the_needle_from_minus_20_to_minus_200)
{
    dial.SetDialType(3, 0, 10000);
    struct Case
    {
        double value, angle;
    } const cases[] = {{0, -20}, {5000, -110}, {10000, -200}, {14000, -200}, {-300, -20}, {2500, -65}};
    for (const Case& c : cases) {
        Clear();
        dial.Draw({c.value, static_cast<int>(colour::White), static_cast<int>(colour::Green)});
        EXPECT_DOUBLE_EQ(dial.GetNeedleAngle(), c.angle) << c.value;
        const gdi::Point tip = ScalePoint(c.angle, 33);
        EXPECT_EQ(dial.GetNeedleTip().x, tip.x) << c.value;
        EXPECT_EQ(dial.GetNeedleTip().y, tip.y) << c.value;
        EXPECT_TRUE(Near(ScalePoint(c.angle, 20), colour::Green)) << c.value;
        // The needle does not point the opposite way.
        EXPECT_FALSE(Near(ScalePoint(c.angle + 180, 20), colour::Green)) << c.value;
    }
    // The arc covers the left half from the top to the bottom.
    EXPECT_EQ(dial.GetArcStart().x, ScalePoint(160, 33).x);
    EXPECT_EQ(dial.GetArcStart().y, ScalePoint(160, 33).y);
    EXPECT_EQ(dial.GetArcEnd().x, ScalePoint(-20, 33).x);
    EXPECT_EQ(dial.GetArcEnd().y, ScalePoint(-20, 33).y);
    EXPECT_TRUE(Near(ScalePoint(180, 33), colour::White));
    EXPECT_TRUE(Near(ScalePoint(-90, 33), colour::White));
    EXPECT_TRUE(Near(ScalePoint(-30, 33), colour::White));
    EXPECT_FALSE(Near(ScalePoint(90, 33), colour::White));
    EXPECT_FALSE(Near(ScalePoint(0, 33), colour::White));
}

TEST_F(DisplayDialTest, vertical_speed_type_points_down_left_and_up)
{
    dial.SetDialType(4, 0, 4);
    struct Case
    {
        double value;
        int dx, dy; // direction of the tip from the centre
    } const cases[] = {{0, 0, 1}, {2, -1, 0}, {4, 0, -1}};
    for (const Case& c : cases) {
        dial.Draw({c.value, static_cast<int>(colour::White), static_cast<int>(colour::Green)});
        const gdi::Point tip = dial.GetNeedleTip();
        EXPECT_NEAR(tip.x, centre.x + 33 * c.dx, 1) << c.value;
        EXPECT_NEAR(tip.y, centre.y + 33 * c.dy, 1) << c.value;
    }
}

TEST_F(DisplayDialTest, ticks_sit_at_their_value_and_link_only_to_existing_ticks)
{
    dial.SetDialType(3, 0, 10);
    dial.AddTick(0, true, 10, static_cast<int>(colour::White));
    dial.AddTick(5, true, 10, static_cast<int>(colour::White));
    dial.AddLinkedTick(9, true, 10, static_cast<int>(colour::Amber), 3);
    // Radius 33, 10 % inward: the inner end at radius trunc(29.7) = 29.
    const DialTick& nine = dial.GetTick(2);
    const double a9 = -20 - 9.0 / 10 * 180;
    EXPECT_EQ(nine.x1, ScalePoint(a9, 33).x);
    EXPECT_EQ(nine.y1, ScalePoint(a9, 33).y);
    EXPECT_EQ(nine.x2, ScalePoint(a9, 29).x);
    EXPECT_EQ(nine.y2, ScalePoint(a9, 29).y);
    EXPECT_EQ(nine.link, 3);

    // The link index is not below the tick count yet: no link line.
    const gdi::Point between = ScalePoint(-20 - 9.5 / 10 * 180, 29);
    Clear();
    dial.Draw({0, static_cast<int>(colour::White), static_cast<int>(colour::Green)});
    EXPECT_FALSE(Near(between, colour::Amber));
    EXPECT_TRUE(Near(ScalePoint(a9, 31), colour::Amber));

    dial.AddTick(10, true, 10, static_cast<int>(colour::Amber));
    Clear();
    dial.Draw({0, static_cast<int>(colour::White), static_cast<int>(colour::Green)});
    EXPECT_TRUE(Near(between, colour::Amber));

    // A tick beyond max sits at the max angle; outward ticks end outside.
    dial.AddTick(25, false, 10, static_cast<int>(colour::Red));
    EXPECT_EQ(dial.GetTick(4).x1, ScalePoint(-200, 33).x);
    EXPECT_EQ(dial.GetTick(4).y1, ScalePoint(-200, 33).y);
    EXPECT_EQ(dial.GetTick(4).x2, ScalePoint(-200, 36).x);
    EXPECT_EQ(dial.GetTick(4).y2, ScalePoint(-200, 36).y);

    // Ten at most: the eleventh is ignored.
    for (int i = 0; i < 8; ++i) {
        dial.AddTick(i, true, 10, static_cast<int>(colour::White));
    }
    EXPECT_EQ(dial.GetTickCount(), DisplayDial::kMaxTicks);

    // Thick ticks and arc on request; a new placement discards ticks and marker.
    dial.UseThickArc();
    dial.UseThickTicks();
    dial.SetMarker(30);
    EXPECT_EQ(dial.GetArcWidth(), 3);
    EXPECT_EQ(dial.GetTickWidth(), 3);
    dial.SetPlacement(Placement(20, 20, 10, 10));
    EXPECT_EQ(dial.GetTickCount(), 0);
    EXPECT_FALSE(dial.HasMarker());
    EXPECT_EQ(dial.GetArcWidth(), 1);
    EXPECT_EQ(dial.GetTick(0).x1, -1);
    EXPECT_EQ(dial.GetTick(0).link, -1);
}

TEST_F(DisplayDialTest, marker_draws_an_arrowhead_at_the_needle_tip)
{
    dial.SetDialType(1, 0, 100);
    dial.SetMarker(30); // rear points at radius trunc(33 - 9.9) = 23
    EXPECT_EQ(dial.GetMarkerRadius(), 23);
    Clear();
    dial.Draw({50, static_cast<int>(colour::White), static_cast<int>(colour::Green)});
    // Value 50 of type 1: -120 - 60 = -180, straight up.
    EXPECT_DOUBLE_EQ(dial.GetNeedleAngle(), -180);
    EXPECT_TRUE(Near(ScalePoint(-180 + 10, 23), colour::Green));
    EXPECT_TRUE(Near(ScalePoint(-180 - 10, 23), colour::Green));
    // Without the marker nothing is drawn there.
    dial.SetPlacement(Placement(20, 20, 10, 10));
    dial.SetDialType(1, 0, 100);
    Clear();
    dial.Draw({50, static_cast<int>(colour::White), static_cast<int>(colour::Green)});
    EXPECT_FALSE(Near(ScalePoint(-180 + 10, 23), colour::Green));
}

TEST_F(DisplayDialTest, drawn_to_the_value_the_arc_ends_at_the_needle)
{
    dial.SetDialType(3, 0, 10000);
    Clear();
    dial.DrawToValue({5000, static_cast<int>(colour::White), static_cast<int>(colour::Green)});
    // From 160 counter-clockwise through the top to the needle at -110 (250).
    EXPECT_TRUE(Near(ScalePoint(180, 33), colour::Green));
    EXPECT_TRUE(Near(ScalePoint(230, 33), colour::Green));
    EXPECT_FALSE(Near(ScalePoint(-80, 33), colour::Green));
    EXPECT_FALSE(Near(ScalePoint(-30, 33), colour::Green));
    EXPECT_EQ(Find(colour::White).count, 0);

    Clear();
    dial.DrawArcWhite();
    EXPECT_TRUE(Near(ScalePoint(-80, 33), colour::White));
    EXPECT_EQ(Find(colour::Green).count, 0);
}

TEST_F(DisplayDialTest, the_plain_draw_slot_outlines_the_item_in_red)
{
    Clear();
    BaseDisplayItem& item = dial;
    item.Draw();
    EXPECT_EQ(At(33, 50), colour::Red);
    EXPECT_EQ(Find(colour::White).count, 0);
}

} // namespace
