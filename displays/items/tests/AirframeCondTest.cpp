// The cabin outline of the COND page in both layouts.
#include "HalfScaleFixture.h"

#include "displays/items/AirframeCond.h"

namespace {

namespace colour = DisplayColour;

// A single outline, placed in SetUp, is drawn by DrawA330 or DrawA320 and then probed pixel by
// pixel. Expected points are written as X and Y percentages and lengths go through S, so they
// follow the placement.
class AirframeCondTest : public HalfScaleFixture
{
protected:
    void SetUp() override
    {
        HalfScaleFixture::SetUp();
        Place(outline);
    }

    const float temperatures[4] = {21, 22, 23, 24};
    AirframeCond outline;
};

TEST_F(AirframeCondTest, walls_start_and_end_where_the_layouts_put_them)
{
    outline.DrawA330(temperatures);
    // The strip is one row high and as wide as the surface, so its leftmost white pixel is where
    // the roof begins, and nothing white may stand further left on that row.
    EXPECT_EQ(In(colour::White, {0, Y(8), kSize, Y(8) + 1}).left, X(17));
    EXPECT_EQ(At(X(94), Y(8)), colour::White);
    EXPECT_EQ(At(X(8) + 1, Y(90)), colour::White);
    EXPECT_EQ(At(X(94), Y(90)), colour::White);

    // Without this the A330's roof, which begins at X(17), would still be found as the leftmost
    // white where the A320's X(20) is expected.
    Clear();
    outline.DrawA320(21, 22, 23);
    EXPECT_EQ(In(colour::White, {0, Y(8), kSize, Y(8) + 1}).left, X(20));
    EXPECT_EQ(At(X(84), Y(8)), colour::White);
    EXPECT_EQ(At(X(84), Y(90)), colour::White);
    // Past the A320 tail nothing of the A330's longer cabin.
    EXPECT_EQ(In(colour::White, {X(85) + S(35), 0, kSize, kSize}).count, 0);
}

TEST_F(AirframeCondTest, the_tail_keeps_only_the_ends_of_its_arc)
{
    outline.DrawA330(temperatures);
    const int xE = X(95), yT = Y(8), yB = Y(90);
    EXPECT_EQ(In(colour::White, {xE + 1, yT + S(28), xE + S(35), yB - S(28)}).count, 0);
    // Both boxes begin one pixel right of xE, so that white on the column xE itself cannot pass
    // for part of the arc.
    const PixelBox upper = In(colour::White, {xE + 1, yT - S(2), kSize, yT + S(28)});
    const PixelBox lower = In(colour::White, {xE + 1, yB - S(28), kSize, yB + S(2) + 1});
    EXPECT_GT(upper.count, 0);
    EXPECT_GT(lower.count, 0);
    // The arc bulges right of the wall ends, inside its rectangle.
    EXPECT_GT(upper.right, xE + S(5));
    EXPECT_LT(upper.right, xE + S(30));
    EXPECT_GT(lower.right, xE + S(5));
}

TEST_F(AirframeCondTest, the_nose_arc_passes_the_left_side)
{
    outline.DrawA330(temperatures);
    const int xN = X(9);
    const int middle = (Y(40) + Y(90)) / 2;
    EXPECT_NEAR(Find(colour::White).left, xN - S(50), 1);
    // Find has just shown how far left white reaches on the whole surface. This places that
    // extreme within five rows of the middle between 40 % and 90 %, as for an arc spanning those
    // heights.
    EXPECT_GT(In(colour::White, {xN - S(50), middle - 5, xN - S(50) + 2, middle + 5}).count, 0);
    // Its right side is not drawn.
    EXPECT_EQ(In(colour::White, {xN + 1, middle - 10, xN + S(20) + 5, middle + 10}).count, 0);
}

TEST_F(AirframeCondTest, the_masks_leave_the_upper_left_part_of_the_cockpit_bump)
{
    outline.DrawA330(temperatures);
    const int xK = X(8), yK = Y(9), x15 = X(15);
    EXPECT_GT(In(colour::White, {xK, yK, xK + S(150), yK + 1}).count, 0); // the top of the ellipse
    // One row just below the top of the ellipse is read twice: its left part must have kept the
    // outline, while right of X(22) the masks must have removed it.
    const int row = yK + S(10);
    EXPECT_GT(In(colour::White, {xK, row, x15 + S(5), row + 1}).count, 0);
    EXPECT_EQ(In(colour::White, {X(22) + 2, row, xK + S(155), row + 1}).count, 0);
    // Below the second mask's top, the ellipse's left side is gone.
    EXPECT_EQ(In(colour::White, {x15 - S(60), yK + S(49), X(10) - 1, yK + S(100)}).count, 0);
}

TEST_F(AirframeCondTest, the_a330_has_three_dividers_and_the_a320_two)
{
    const int y = Y(80);
    outline.DrawA330(temperatures);
    for (double x : {22.0, 35.0, 72.0}) {
        EXPECT_EQ(At(X(x), y), colour::White) << x;
    }
    // The other layout's divider positions must stay black, so a divider drawn for the wrong
    // aircraft fails here.
    for (double x : {30.0, 60.0}) {
        EXPECT_EQ(At(X(x), y), colour::Black) << x;
    }
    EXPECT_EQ(At(X(35), Y(60)), colour::Black); // the short dividers start at 65 %

    Clear();
    outline.DrawA320(21, 22, 23);
    for (double x : {30.0, 60.0}) {
        EXPECT_EQ(At(X(x), y), colour::White) << x;
    }
    for (double x : {22.0, 35.0, 72.0}) {
        EXPECT_EQ(At(X(x), y), colour::Black) << x;
    }
    // The A320's divider at 60 % begins between 25 % and 31 % of the height, far above the A330's
    // at 35 %, which is still absent at 60 %.
    EXPECT_EQ(At(X(60), Y(25)), colour::Black);
    EXPECT_EQ(At(X(60), Y(31)), colour::White);
}

TEST_F(AirframeCondTest, zone_names_stand_at_their_points_and_the_a320_has_no_mid)
{
    outline.DrawA330(temperatures);
    const gdi::Rect midWindow{X(50) - 3, Y(25), X(50) + 45, Y(25) + 14};
    const PixelBox mid = In(colour::White, midWindow);
    const PixelBox expected = TextAlone("MID", {X(50), Y(25)}, midWindow);
    // Two empty boxes would compare equal, so the reference text must have left pixels before the
    // comparison means anything.
    ASSERT_GT(expected.count, 0);
    EXPECT_EQ(mid.left, expected.left);
    EXPECT_EQ(mid.right, expected.right);
    EXPECT_EQ(mid.top, expected.top);
    EXPECT_EQ(mid.count, expected.count);

    Clear();
    outline.DrawA320(21, 22, 23);
    // Above the A320's second divider.
    EXPECT_EQ(In(colour::White, {midWindow.left, midWindow.top, midWindow.right, Y(30)}).count, 0);
    const gdi::Rect aftWindow{X(70) - 3, Y(40), X(70) + 45, Y(40) + 14};
    const PixelBox aft = In(colour::White, aftWindow);
    const PixelBox expectedAft = TextAlone("AFT", {X(70), Y(40)}, aftWindow);
    EXPECT_EQ(aft.left, expectedAft.left);
    EXPECT_EQ(aft.count, expectedAft.count);
}

TEST_F(AirframeCondTest, zone_values_are_green_at_their_value_points)
{
    // Value boxes are 10 % of the outline; the value stands at their top centre.
    const int half = static_cast<int>(0.05 * W);
    // The window begins 2 pixels left of the value point, which is why the checks below expect the
    // digits to start near r.left + 2.
    auto window = [&](int boxLeft, double y) {
        const int top = Y(y);
        return gdi::Rect{boxLeft + half - 2, top, boxLeft + half + 30, top + 14};
    };
    outline.DrawA330(temperatures);
    const gdi::Rect a330[] = {window(X(10), 45), window(X(23.5), 45), window(X(45), 45), window(X(75), 45)};
    // The sum over the windows must equal the green count of the whole surface, which rules out
    // green anywhere else. It holds only while the windows do not overlap, since a shared pixel
    // would count twice.
    int inWindows = 0;
    for (const gdi::Rect& r : a330) {
        const PixelBox value = In(colour::Green, r);
        EXPECT_GT(value.count, 0);
        EXPECT_NEAR(value.left, r.left + 2, 2);
        inWindows += value.count;
    }
    EXPECT_EQ(Find(colour::Green).count, inWindows);

    Clear();
    outline.DrawA320(21, 22, 23);
    const gdi::Rect a320[] = {window(X(18), 40), window(X(48), 40), window(X(78), 40)};
    inWindows = 0;
    for (const gdi::Rect& r : a320) {
        const PixelBox value = In(colour::Green, r);
        EXPECT_GT(value.count, 0);
        EXPECT_NEAR(value.left, r.left + 2, 2);
        inWindows += value.count;
    }
    EXPECT_EQ(Find(colour::Green).count, inWindows);
}

TEST_F(AirframeCondTest, drawing_twice_gives_the_same_picture)
{
    outline.DrawA330(temperatures);
    const std::vector<gdi::ColorRef> first = Snapshot();
    Clear();
    outline.DrawA330(temperatures);
    EXPECT_EQ(Snapshot(), first);
    // This time there is no Clear: drawing over its own picture, masks included, must leave every
    // pixel as it was.
    outline.DrawA330(temperatures);
    EXPECT_EQ(Snapshot(), first);
}

} // namespace
