// The cabin altitude, cabin vertical speed and differential pressure gauges.
#include "GaugeItemFixture.h"

#include "displays/items/SdCAbAlt.h"
#include "displays/items/SdCabVs.h"
#include "displays/items/SdDeltaP.h"

#include <cmath>
#include <numbers>

namespace {

namespace colour = DisplayColour;

constexpr double kRad = std::numbers::pi / 180.0;

// Each gauge 25 % by 37.5 % at (5 %, 5 %): 84 by 126 pixels at (16, 16). Its
// dial is 84 pixels square from one third down: centre (58, 100), radius 42.
class CabinGaugeTest : public GaugeItemFixture
{
protected:
    static constexpr int kLeft = 16, kTop = 16, kWidth = 84, kHeight = 126;
    // The dial's centre is half the width from the left, 16 + 42 = 58, and a third of the height
    // plus one radius down, 16 + 42 + 42 = 100.
    static constexpr int kCx = 58, kCy = 100, kR = 42;

    template <class Gauge> void Place(Gauge& gauge) { gauge.SetPlacement(Placement(25, 37.5, 5, 5)); }

    static gdi::Point ScalePoint(double a, double r)
    {
        // Angle 0 is at the bottom and negative angles run clockwise, so -90 is on the left.
        // Radius 25 at -110 gives -23.5 and -8.6, cut to (35, 92).
        return {kCx + static_cast<int>(std::trunc(r * std::sin(a * kRad))),
                kCy + static_cast<int>(std::trunc(r * std::cos(a * kRad)))};
    }

    // The value's digits, right of and below its point.
    static gdi::Rect DigitArea(gdi::Point p) { return {p.x - 1, p.y, p.x + 40, p.y + 18}; }

    // Whether the area shows exactly what a number record of the value with
    // the flags draws there, in green.
    void ExpectDigits(const gdi::Rect& area, gdi::Point at, float value, std::uint16_t flags)
    {
        // The gauge's pixels have to be saved before the surface is reused for the reference
        // number. Anything not green, such as dial lines crossing the area, is stored as black and
        // so ignored.
        std::vector<gdi::ColorRef> drawn;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                drawn.push_back(At(x, y) == colour::Green ? colour::Green : colour::Black);
            }
        }
        // From here the gauge's picture is gone, so a test must make its other pixel checks before
        // calling ExpectDigits.
        Clear();
        NumberRecord number;
        number.x = at.x;
        number.y = at.y;
        number.value = value;
        number.flags = flags;
        surface.DrawNumberRecord(number);
        int differences = 0, digits = 0;
        std::size_t i = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const bool green = At(x, y) == colour::Green;
                digits += green;
                // The index i runs through the saved pixels in the same row by row order in which
                // they were stored; changing one loop means changing the other.
                differences += green != (drawn[i++] == colour::Green);
            }
        }
        // At least one green pixel in the reference keeps two blank areas from passing as a match.
        EXPECT_GT(digits, 0);
        EXPECT_EQ(differences, 0) << value;
    }
};

using SdCAbAltTest = CabinGaugeTest;

TEST_F(SdCAbAltTest, layout_follows_the_item_rectangle)
{
    SdCAbAlt gauge;
    Place(gauge);
    ASSERT_EQ(gauge.GetRect().right - gauge.GetRect().left, kWidth);
    ASSERT_EQ(gauge.GetRect().bottom - gauge.GetRect().top, kHeight);
    gdi::Point centre;
    gauge.GetDial().GetCentre(centre);
    EXPECT_EQ(centre.x, kCx);
    // In whole numbers 126 × 10 / 30 is 42, the strip above the dial, and the radius of 42 leads
    // on to the centre at 100.
    EXPECT_EQ(centre.y, kTop + kHeight * 10 / 30 + kR);
    EXPECT_EQ(gauge.GetDial().GetRadius(), kR);
    EXPECT_EQ(gauge.GetDial().GetTickCount(), 4);
    EXPECT_EQ(gauge.GetDial().GetArcWidth(), 3);
    EXPECT_EQ(gauge.GetDial().GetTickWidth(), 3);
    // The value at 50 %, 80 % of the item; its point is the middle of its
    // 5 % box, 2 pixels in.
    EXPECT_EQ(gauge.GetValue().GetValuePoint().x, kLeft + 42 + 2);
    EXPECT_EQ(gauge.GetValue().GetValuePoint().y, kTop + 100);
    // The fourth tick lies beyond the scale and sits on the third.
    EXPECT_EQ(gauge.GetDial().GetTick(3).x1, gauge.GetDial().GetTick(2).x1);
    EXPECT_EQ(gauge.GetDial().GetTick(3).y1, gauge.GetDial().GetTick(2).y1);
    // -200 is the end of the scale, so a tick beyond it is held there instead of running on round
    // the dial.
    EXPECT_EQ(gauge.GetDial().GetTick(2).x1, ScalePoint(-200, kR).x);
}

TEST_F(SdCAbAltTest, needle_stops_on_the_red_tick_while_the_digits_show_the_altitude)
{
    SdCAbAlt gauge;
    Place(gauge);
    struct Case
    {
        // The scale takes 18 degrees per 1000 ft from -20: 1524 m is 5000 ft and gives -110, 3048
        // m is 10000 ft and gives -200. 4000 m is held at -200 but still reads 13123.
        float metres;
        double angle;
        float feetShown;
    } const cases[] = {{3048.0f, -200, 10000}, {4000.0f, -200, 13123}, {1524.0f, -110, 5000}, {0.0f, -20, 0}};
    for (const Case& c : cases) {
        Clear();
        gauge.Draw(c.metres, 0);
        EXPECT_NEAR(gauge.GetDial().GetNeedleAngle(), c.angle, 0.01) << c.metres;
        // Radius 25 is well inside the arc at 42, so the green found there comes from the needle.
        EXPECT_TRUE(Near(ScalePoint(c.angle, 25), colour::Green)) << c.metres;
        const gdi::Point p = gauge.GetValue().GetValuePoint();
        ExpectDigits(DigitArea(p), p, c.feetShown, NumberRecord::kSize213);
    }
}

TEST_F(SdCAbAltTest, colours_by_status_with_amber_outside_the_codes)
{
    SdCAbAlt gauge;
    Place(gauge);
    struct Case
    {
        // Status 4 keeps the normal dial colours and drops the digits. Values outside the codes,
        // here 5 and -2, turn the dial amber, also without digits.
        int status;
        gdi::ColorRef arc, needle;
        gdi::ColorRef digits; // Black: none
    } const cases[] = {
        {0, colour::White, colour::Green, colour::Green}, {1, colour::Amber, colour::Amber, colour::Black},
        {2, colour::Amber, colour::Amber, colour::Amber}, {3, colour::Red, colour::Red, colour::Red},
        {4, colour::White, colour::Green, colour::Black}, {5, colour::Amber, colour::Amber, colour::Black},
        {-2, colour::Amber, colour::Amber, colour::Black}};
    for (const Case& c : cases) {
        Clear();
        gauge.Draw(1524.0f, c.status); // 5000 ft, the needle at -110
        // The arc is probed at -90, away from the needle at -110, so the needle's colour cannot be
        // taken for the arc's.
        EXPECT_TRUE(Near(ScalePoint(-90, kR), c.arc)) << c.status;
        EXPECT_TRUE(Near(ScalePoint(-110, 25), c.needle)) << c.status;
        const gdi::Rect digits = DigitArea(gauge.GetValue().GetValuePoint());
        const int shown =
            Count(colour::Green, digits) + Count(colour::Amber, digits) + Count(colour::Red, digits);
        // Black stands for no digits, which is why the count adds up the three colours a number
        // could have.
        if (c.digits == colour::Black) {
            EXPECT_EQ(shown, 0) << c.status;
        } else {
            EXPECT_GT(Count(c.digits, digits), 0) << c.status;
        }
        // Texts: "CAB ALT" white along the top, "FT" cyan.
        EXPECT_GT(Count(colour::White, {kLeft, kTop, kLeft + kWidth, kTop + 14}), 0) << c.status;
        EXPECT_GT(Count(colour::Cyan, {kLeft, kTop + 18, kLeft + kWidth, kTop + 34}), 0) << c.status;
    }
}

using SdCabVsTest = CabinGaugeTest;

TEST_F(SdCabVsTest, needle_from_the_bottom_through_left_to_the_top)
{
    SdCabVs gauge;
    Place(gauge);
    struct Case
    {
        float metresPerSecond;
        // The angle is -0.1 - (v + 2) / 4 × 180, with v in thousands of ft/min held between -2 and
        // 2. Level flight gives -90.1; 15 m/s is about 2953 ft/min and stops at -180.1.
        double angle;
        // The digits are not held like the needle, and they drop the fraction: 2952.8 is shown as
        // 2952.
        float fpmShown;
    } const cases[] = {{0.0f, -90.1, 0},
                       {15.0f, -180.1, 2952},
                       {-15.0f, -0.1, -2952},
                       {5.1f, -0.1 - (1003.92 / 1000 + 2) / 4 * 180, 1003}};
    for (const Case& c : cases) {
        Clear();
        gauge.Draw(c.metresPerSecond, 0);
        EXPECT_NEAR(gauge.GetDial().GetNeedleAngle(), c.angle, 0.05) << c.metresPerSecond;
        EXPECT_TRUE(Near(ScalePoint(c.angle, 25), colour::Green)) << c.metresPerSecond;
        const gdi::Point p = gauge.GetValue().GetValuePoint();
        ExpectDigits({p.x - 1, p.y, p.x + 30, p.y + 18}, p, c.fpmShown, NumberRecord::kSize213);
    }
}

TEST_F(SdCabVsTest, only_caution_colours_the_dial_and_labels_can_be_hidden)
{
    SdCabVs gauge;
    Place(gauge);
    struct Case
    {
        // Status 3 reddens the digits but leaves the dial white and green, and 9 behaves like 4.
        // The cabin altitude gauge differs in both respects: red dial for 3, amber for unknown
        // codes.
        int status;
        gdi::ColorRef arc, needle, digits;
    } const cases[] = {{0, colour::White, colour::Green, colour::Green},
                       {2, colour::Amber, colour::Amber, colour::Amber},
                       {3, colour::White, colour::Green, colour::Red},
                       {4, colour::White, colour::Green, colour::Black},
                       {9, colour::White, colour::Green, colour::Black}};
    for (const Case& c : cases) {
        Clear();
        gauge.Draw(5.1f, c.status); // 1003.9 ft/min
        EXPECT_TRUE(Near(ScalePoint(-90, kR), c.arc)) << c.status;
        // 1003.9 ft/min gives (1.0039 + 2) / 4 × 180 = 135.2, plus the offset of 0.1.
        EXPECT_TRUE(Near(ScalePoint(-135.3, 25), c.needle)) << c.status;
        const gdi::Point p = gauge.GetValue().GetValuePoint();
        const gdi::Rect digits{p.x - 1, p.y, p.x + 30, p.y + 18};
        if (c.digits == colour::Black) {
            EXPECT_EQ(
                Count(colour::Green, digits) + Count(colour::Amber, digits) + Count(colour::Red, digits), 0);
        } else {
            EXPECT_GT(Count(c.digits, digits), 0) << c.status;
        }
    }
    const gdi::Rect title{kLeft + 40, kTop, kLeft + kWidth, kTop + 14};
    const gdi::Rect units{kLeft, kTop + 18, kLeft + kWidth, kTop + 34};
    Clear();
    // The labels must first be seen, otherwise their absence after HideLabels would prove nothing.
    gauge.Draw(0.0f, 0);
    EXPECT_GT(Count(colour::White, title), 0);
    EXPECT_GT(Count(colour::Cyan, units), 0);
    gauge.HideLabels();
    // HideLabels only affects later drawing, so the title and units already on the surface have to
    // be wiped before the second check.
    Clear();
    gauge.Draw(0.0f, 0);
    EXPECT_EQ(Count(colour::White, title), 0);
    EXPECT_EQ(Count(colour::Cyan, units), 0);
    // Both "2" stay.
    EXPECT_GT(Count(colour::White, {kLeft + 38, kTop + 48, kLeft + 60, kTop + 64}), 0);
}

using SdDeltaPTest = CabinGaugeTest;

TEST_F(SdDeltaPTest, a_million_pascals_shows_145_with_the_needle_at_the_end)
{
    SdDeltaP gauge;
    Place(gauge);
    Clear();
    gauge.Draw(1000000.0f, 0);
    // The scale runs 18 degrees per PSI from -20, so it ends at 10 PSI on -200, where the needle
    // is held for the 145 PSI given here.
    EXPECT_NEAR(gauge.GetDial().GetNeedleAngle(), -200, 0.01);
    const gdi::Point p = gauge.GetValue().GetValuePoint();
    // 145.04 PSI: "145" and a small tenths digit 0.
    ExpectDigits(DigitArea(p), p, 145.0f, NumberRecord::kSize213 | NumberRecord::kSmallTenths);
}

TEST_F(SdDeltaPTest, below_zero_the_needle_stays_at_zero_and_the_digits_go_negative)
{
    SdDeltaP gauge;
    Place(gauge);
    Clear();
    gauge.Draw(-20684.3f, 0); // -3.0 PSI
    // The tolerance is tiny because the needle is held exactly at the scale's start; unheld, -3
    // PSI would put it at 34.
    EXPECT_NEAR(gauge.GetDial().GetNeedleAngle(), -20, 1e-9);
    const gdi::Point p = gauge.GetValue().GetValuePoint();
    ExpectDigits(DigitArea(p), p, -3.0f, NumberRecord::kSize213 | NumberRecord::kSmallTenths);
}

TEST_F(SdDeltaPTest, amber_band_delta_symbol_and_status_four)
{
    SdDeltaP gauge;
    Place(gauge);
    Clear();
    gauge.Draw(34473.8f, 4); // 5 PSI, status 4: dial but no digits
    EXPECT_TRUE(Near(ScalePoint(-110, 25), colour::Green));
    const gdi::Rect digits = DigitArea(gauge.GetValue().GetValuePoint());
    EXPECT_EQ(Count(colour::Green, digits), 0);
    // The link between the inner ends of the 9 and 10 PSI ticks.
    const DialTick& nine = gauge.GetDial().GetTick(2);
    const DialTick& ten = gauge.GetDial().GetTick(3);
    EXPECT_EQ(nine.link, 3);
    // x2 and y2 are the inner ends of the ticks, so the point probed is halfway along the link.
    EXPECT_TRUE(Near({(nine.x2 + ten.x2) / 2, (nine.y2 + ten.y2) / 2}, colour::Amber));
    // The white triangle left of the "P", 10 % of the item square at 42 %.
    const gdi::Rect delta = gauge.GetDeltaSymbol().GetRect();
    // 42 % of the 84 pixels is 35.3 and 10 % is 8.4, both cut to whole pixels.
    EXPECT_EQ(delta.left, kLeft + 35);
    EXPECT_EQ(delta.right - delta.left, 8);
    // The area is one pixel larger to the right and below, because its right and bottom bounds are
    // excluded from the count while the triangle's edge may lie on them.
    EXPECT_GT(Count(colour::White, {delta.left, delta.top, delta.right + 1, delta.bottom + 1}), 0);

    Clear();
    // Status 2 turns needle, arc and digits amber together and brings back the number that status
    // 4 left out.
    gauge.Draw(34473.8f, 2);
    EXPECT_TRUE(Near(ScalePoint(-110, 25), colour::Amber));
    EXPECT_TRUE(Near(ScalePoint(-90, kR), colour::Amber));
    EXPECT_GT(Count(colour::Amber, digits), 0);
}

} // namespace
