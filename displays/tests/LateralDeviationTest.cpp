// The ROSE VOR and ROSE ILS course pointer with its deviation dots and bar,
// drawn offscreen at the trainer's scale over a rose of radius 128 (38 % of
// the square) and compared with points computed from the symbol's geometry.
#include "NdItemFixture.h"

#include "displays/LateralDeviation.h"

#include <cmath>

namespace {

namespace colour = DisplayColour;

// Placed over the whole 337-pixel square: centre (168, 168); 1 % = 3 pixels
// (pointer width), the bar half-length 12 % = 40, the cross-bar 3 % = 10.
// With R = 128: outer dots at 62, inner at 32, dot radius 4, the segments'
// inner ends at 51.
class LateralDeviationTest : public NdItemFixture
{
protected:
    void SetUp() override
    {
        NdItemFixture::SetUp();
        item.SetPlacement(At(100, 100, 0, 0));
    }

    static LateralDeviationInput Input(double deviation, double course, std::uint8_t isVor,
                                       std::uint8_t valid = 1, std::uint8_t to = 1)
    {
        LateralDeviationInput in;
        in.deviation = deviation;
        in.course = course;
        in.heading = 0.0;
        in.isVor = isVor;
        in.deviationValid = valid;
        in.toFlag = to;
        in.roseRadius = 128;
        return in;
    }

    LateralDeviation item;
};

TEST_F(LateralDeviationTest, course_up_with_5_degrees_puts_the_bar_by_the_left_inner_dot_with_a_to_arrowhead)
{
    EXPECT_EQ(item.GetCentre().x, 168);
    EXPECT_EQ(item.GetPointerWidth(), 3);
    EXPECT_EQ(item.GetBarHalfLength(), 40);
    EXPECT_EQ(item.GetCrossBarHalfLength(), 10);

    item.Draw(Input(5.0, 0.0, 1));
    EXPECT_EQ(item.GetOuterDotDistance(), 62);
    EXPECT_EQ(item.GetInnerDotDistance(), 32);

    const gdi::ColorRef cyan = colour::Cyan;
    for (int x : {230, 200, 106, 136}) {
        expectedSurface.DrawDisc(x, 168, 4, 1, colour::White);
    }
    expectedSurface.DrawCappedLine({168, 40, 168, 117}, 3, cyan);
    expectedSurface.DrawCappedLine({168, 296, 168, 219}, 3, cyan);
    // -5 x 62 / 10 = -31: the bar a pixel right of the inner dot at -32.
    expectedSurface.DrawCappedLine({137, 208, 137, 128}, 3, cyan);
    // TO: the apex at the upper end, strokes of 8 back at 180 +- 30 degrees;
    // 8 sin 150 is 3.99999... in doubles, truncated to 3.
    expectedSurface.DrawCappedLine({137, 128, 133, 134}, 3, cyan);
    expectedSurface.DrawCappedLine({137, 128, 140, 134}, 3, cyan);
    expectedSurface.DrawCappedLine({158, 104, 178, 104}, 3, cyan);
    EXPECT_EQ(Differences(), 0);
    EXPECT_EQ(item.GetBarCentre().x, 137);
}

TEST_F(LateralDeviationTest, bar_stands_on_the_dots_and_stops_at_the_outer_one)
{
    struct Case
    {
        std::uint8_t isVor;
        double deviation;
        int offset; // pixels right of the centre
    } const cases[] = {
        {1, 5.0, -31}, {1, 10.0, -62}, {1, 15.0, -62}, {1, -5.0, 31}, {1, -10.0, 62},
        {0, 0.8, -31}, {0, 1.6, -62},  {0, -2.3, 62},  {0, -0.8, 31}, {1, 0.0, 0},
    };
    for (const Case& c : cases) {
        Clear();
        item.Draw(Input(c.deviation, 0.0, c.isVor));
        const int x = 168 + c.offset;
        EXPECT_EQ(item.GetBarCentre().x, x) << c.deviation;
        EXPECT_EQ(item.GetBarCentre().y, 168) << c.deviation;
        EXPECT_EQ(Pixel(x, 150), c.isVor ? colour::Cyan : colour::Magenta) << c.deviation;
    }
}

TEST_F(LateralDeviationTest, course_right_of_the_heading_turns_the_pointer_and_the_dots)
{
    item.Draw(Input(5.0, 90.0, 1));
    EXPECT_EQ(item.GetHeadEnd().x, 296);
    EXPECT_EQ(item.GetHeadEnd().y, 168);
    EXPECT_EQ(item.GetTailEnd().x, 40);
    EXPECT_NEAR(item.GetLineAngle(), 90.0, 1e-9);
    // Dots on the vertical through the centre; a positive deviation is left
    // of a pointer aiming right, that is above the centre.
    EXPECT_GT(CountIn(colour::White, {160, 98, 177, 114}), 0);
    EXPECT_GT(CountIn(colour::White, {160, 222, 177, 238}), 0);
    EXPECT_EQ(CountIn(colour::White, {100, 160, 112, 176}), 0);
    EXPECT_EQ(item.GetBarCentre().x, 168);
    EXPECT_EQ(item.GetBarCentre().y, 137);
    EXPECT_EQ(Pixel(190, 137), colour::Cyan);
}

TEST_F(LateralDeviationTest, arrowhead_points_to_the_head_for_to_and_to_the_tail_for_from)
{
    // Course 180 off the heading: the head at the bottom, the bar from y 128 to 208.
    const gdi::Rect belowLeft{158, 198, 165, 206};
    const gdi::Rect aboveLeft{158, 130, 165, 138};
    item.Draw(Input(0.0, 180.0, 1, 1, 1));
    EXPECT_GT(CountIn(colour::Cyan, belowLeft), 0);
    EXPECT_EQ(CountIn(colour::Cyan, aboveLeft), 0);
    Clear();
    item.Draw(Input(0.0, 180.0, 1, 1, 0));
    EXPECT_EQ(CountIn(colour::Cyan, belowLeft), 0);
    EXPECT_GT(CountIn(colour::Cyan, aboveLeft), 0);
}

TEST_F(LateralDeviationTest, ils_has_no_arrowhead_and_an_invalid_deviation_no_bar)
{
    item.Draw(Input(0.0, 0.0, 0, 1, 1));
    EXPECT_EQ(CountIn(colour::Magenta, {158, 128, 165, 138}), 0);
    EXPECT_EQ(CountIn(colour::Magenta, {171, 128, 178, 138}), 0);
    EXPECT_EQ(Pixel(168, 150), colour::Magenta);
    EXPECT_EQ(CountIn(colour::Cyan, {0, 0, kSize, kSize}), 0);

    Clear();
    item.Draw(Input(5.0, 0.0, 1, 0, 1));
    // Segments, cross-bar and dots, nothing between the segments' inner ends.
    EXPECT_EQ(CountIn(colour::Cyan, {120, 120, 216, 216}), 0);
    EXPECT_EQ(Pixel(168, 60), colour::Cyan);
    EXPECT_EQ(Pixel(168, 280), colour::Cyan);
    EXPECT_EQ(Pixel(160, 104), colour::Cyan);
    EXPECT_GT(CountIn(colour::White, {130, 160, 142, 176}), 0);
}

TEST_F(LateralDeviationTest,
       a_deviation_that_is_not_a_number_leaves_the_bar_at_the_centre_and_a_huge_one_at_the_outer_dot)
{
    LateralDeviationInput in = Input(std::nan(""), std::nan(""), 1);
    item.Draw(in);
    EXPECT_EQ(item.GetBarCentre().x, 168);
    // A huge deviation stops at the outer dot like any other beyond it.
    item.Draw(Input(1e300, 0.0, 1));
    EXPECT_EQ(item.GetBarCentre().x, 168 - 62);
}

} // namespace
