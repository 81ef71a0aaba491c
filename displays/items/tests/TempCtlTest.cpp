// The zone element of the COND pages.
#include "GaugeItemFixture.h"

#include "displays/items/TempCtl.h"

#include <cmath>
#include <numbers>

namespace {

namespace colour = DisplayColour;

constexpr double kRad = std::numbers::pi / 180.0;

// 10 % by 15 % at (20 %, 20 %): 33 by 50 pixels at (67, 67). The dial is 33
// pixels square from one third down (16 pixels): centre (83, 99), radius 16.
class TempCtlTest : public GaugeItemFixture
{
protected:
    static constexpr int kLeft = 67, kTop = 67, kRight = 100, kBottom = 117;
    static constexpr int kCx = 83, kCy = 99, kR = 16;

    void SetUp() override
    {
        GaugeItemFixture::SetUp();
        zone.SetPlacement(Placement(10, 15, 20, 20));
    }
    // Gives the point at radius r for a dial angle in degrees, where 0 is straight down, 90 right
    // and 180 straight up. Offsets are truncated towards zero: (180, 16) gives (83, 83), and
    // (-120, 9) gives (76, 95), up and to the left.
    static gdi::Point ScalePoint(double a, double r)
    {
        return {kCx + static_cast<int>(std::trunc(r * std::sin(a * kRad))),
                kCy + static_cast<int>(std::trunc(r * std::cos(a * kRad)))};
    }
    // A window around the digits, found from the value's own point. With that point at the top of
    // the zone it covers rows 67 to 78, clear of the dial, whose top is at 83, so a green needle
    // is not counted as digits.
    gdi::Rect DigitArea() const
    {
        const gdi::Point p = zone.GetValue().GetValuePoint();
        return {p.x - 15, p.y, p.x + 16, p.y + 12};
    }
    TempCtl zone;
};

TEST_F(TempCtlTest, layout)
{
    // The other expected positions are built on this box, so a wrong box ends the test at once.
    ASSERT_EQ(zone.GetRect().right, kRight);
    ASSERT_EQ(zone.GetRect().bottom, kBottom);
    gdi::Point c;
    zone.GetDial().GetCentre(c);
    EXPECT_EQ(c.x, kCx);
    EXPECT_EQ(c.y, kCy);
    EXPECT_EQ(zone.GetDial().GetRadius(), kR);
    EXPECT_TRUE(zone.GetDial().HasMarker());
    EXPECT_EQ(zone.GetDial().GetMarkerRadius(), 11); // trunc(16 - 4.8)
    EXPECT_EQ(zone.GetDial().GetTickCount(), 0);
    // S(12) = 5, S(10) = 4, S(8) = 3 at this scale.
    EXPECT_EQ(zone.GetColdPos().x, kLeft - 5);
    EXPECT_EQ(zone.GetColdPos().y, kCy - 4);
    EXPECT_EQ(zone.GetHotPos().x, kRight + 3);
    EXPECT_EQ(zone.GetHotPos().y, kCy - 4);
    const DisplayLine duct = zone.GetDuct();
    EXPECT_EQ(duct.x1, kCx);
    EXPECT_EQ(duct.y1, kCy);
    // 67 + 16 is 83, the same x as the centre, so the duct runs straight down from the centre to
    // the bottom of the box.
    EXPECT_EQ(duct.x2, kLeft + 16);
    EXPECT_EQ(duct.y2, kBottom);
    const DisplayLine& stub = zone.GetStub();
    EXPECT_EQ(stub.x1, kCx);
    EXPECT_EQ(stub.y1, kCy - kR);
    EXPECT_EQ(stub.y2, kCy - kR - 3);
    // The digits centred across the top.
    EXPECT_EQ(zone.GetValue().GetValuePoint().y, kTop);
    EXPECT_EQ(zone.GetValue().GetNumberFlags(), 0x20 | 0x01);
}

TEST_F(TempCtlTest, trim_valve_turns_the_needle_between_the_cold_and_hot_ends)
{
    struct Case
    {
        float trim;
        double angle;
    } const cases[] = {{50, -180}, {0, -120}, {100, -240}, {-10, -120}, {150, -240}, {25, -150}};
    for (const Case& c : cases) {
        Clear();
        zone.Draw(20.0f, c.trim, static_cast<int>(colour::Green));
        EXPECT_NEAR(zone.GetDial().GetNeedleAngle(), c.angle, 1e-9) << c.trim;
        // Radius 9 is inside the marker radius of 11, so this probes the needle's shaft, and the
        // two checks after it probe the head 10 degrees to either side.
        EXPECT_TRUE(Near(ScalePoint(c.angle, 9), colour::Green)) << c.trim;
        // The arrowhead's rear points.
        EXPECT_TRUE(Near(ScalePoint(c.angle + 10, 11), colour::Green)) << c.trim;
        EXPECT_TRUE(Near(ScalePoint(c.angle - 10, 11), colour::Green)) << c.trim;
    }
    // The white arc over the top, none below.
    EXPECT_TRUE(Near(ScalePoint(180, kR), colour::White));
    EXPECT_FALSE(Near(ScalePoint(0, kR), colour::White));
}

TEST_F(TempCtlTest, digits_duct_stub_and_labels)
{
    Clear();
    zone.Draw(24.0f, 50.0f, static_cast<int>(colour::Amber));
    // The amber passed to Draw colours the duct but not the digits, which stay green, nor the
    // stub, which stays white.
    EXPECT_GT(Count(colour::Green, DigitArea()), 0);
    EXPECT_EQ(At(kCx, kBottom - 2), colour::Amber);
    EXPECT_EQ(At(kCx, kCy - kR - 2), colour::White);
    // No labels until asked for.
    const gdi::Rect cold{kLeft - 6, kCy - 5, kLeft + 1, kCy + 8};
    const gdi::Rect hot{kRight + 2, kCy - 5, kRight + 12, kCy + 8};
    EXPECT_EQ(Count(colour::White, cold), 0);
    EXPECT_EQ(Count(colour::White, hot), 0);

    // Each label has its own switch. Showing the hot one must leave the cold side empty, and the
    // later call for the cold one must not remove the hot one.
    zone.ShowHotLabel();
    Clear();
    zone.Draw(24.0f, 50.0f, static_cast<int>(colour::Green));
    EXPECT_EQ(Count(colour::White, cold), 0);
    const PixelBox h = FindColour(dc, colour::White, hot);
    EXPECT_GT(h.count, 0);
    EXPECT_GE(h.left, kRight + 3);

    zone.ShowColdLabel();
    zone.HideValue();
    Clear();
    zone.Draw(24.0f, 50.0f, static_cast<int>(colour::Green));
    const PixelBox c = FindColour(dc, colour::White, cold);
    EXPECT_GT(c.count, 0);
    EXPECT_GE(c.left, kLeft - 5);
    EXPECT_GE(c.top, kCy - 4);
    EXPECT_GT(Count(colour::White, hot), 0);
    // Hidden digits; the dial and the lines stay.
    EXPECT_EQ(Count(colour::Green, DigitArea()), 0);
    // Trim 50 turns the needle to -180, straight up, so this point is (83, 90).
    EXPECT_TRUE(Near(ScalePoint(-180, 9), colour::Green));
    EXPECT_EQ(At(kCx, kBottom - 2), colour::Green);
}

} // namespace
