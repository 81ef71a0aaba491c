// The fuselage outline of the CRUISE page.
#include "HalfScaleFixture.h"

#include "displays/items/SdFusalage.h"

namespace {

namespace colour = DisplayColour;

// Draws the fuselage outline in its A330 and A320 forms on one placed item and probes single
// pixels and small windows of the result. The same six temperatures feed both forms, so a
// difference between the two pictures comes from the layout alone. Tests that draw twice call
// Clear in between, because the second form has fewer lines and would otherwise be read together
// with what the first one left. Positions are given in percent of the item's box.
class SdFusalageTest : public HalfScaleFixture
{
protected:
    void SetUp() override
    {
        // Overriding SetUp hides the base version, so it has to be called explicitly before the
        // item is placed.
        HalfScaleFixture::SetUp();
        Place(fuselage);
        // The second number of each pair is the status that picks the colour: 0 green, 2 amber, 3
        // red. Mid is red while aft is green, which lets the A320 test tell which of the two
        // appears at (50, 28).
        t.cockpit = {21, 0};
        t.forward = {22, 2};
        t.mid = {23, 3};
        t.aft = {24, 0};
        t.forwardCargo = {15, 2};
        t.aftCargo = {16, 3};
    }
    // The window of a value placed 10 % × 10 % at (x, y) % of the box: the
    // value starts at the top centre of its box.
    static gdi::Rect ValueWindow(double x, double y)
    {
        // 0.05 is half of the 10 % box width, truncated to whole pixels.
        const int left = X(x) + static_cast<int>(0.05 * W);
        // The window opens two pixels before the expected start, so callers add 2 to its left edge
        // to get the start back.
        return {left - 2, Y(y), left + 30, Y(y) + 14};
    }

    SdFusalage fuselage;
    CabinTemperatures t;
};

TEST_F(SdFusalageTest, a330_lines_with_the_floor_gaps_cut_through_them)
{
    fuselage.DrawA330(t);
    const struct
    {
        // Points expected on the walls, floors and top line. Those at x = 27 and 50 lie above and
        // below the floor at 50 %, so they show that the walls go on past the gap.
        double x, y;
    } white[] = {{50, 8},  {89, 8},  {40, 50}, {9, 50},  {27, 20}, {27, 70},
                 {50, 40}, {50, 70}, {75, 40}, {75, 70}, {40, 80}, {80, 80}};
    for (const auto& p : white) {
        EXPECT_EQ(At(X(p.x), Y(p.y)), colour::White) << p.x << " " << p.y;
    }
    // The black gaps are drawn after the walls.
    for (double x : {27.0, 50.0, 75.0}) {
        // The two heights sit just under the floor line at 50 %, where the same walls are white
        // again at 70 %.
        EXPECT_EQ(At(X(x), Y(52)), colour::Black) << x;
        EXPECT_EQ(At(X(x), Y(54)), colour::Black) << x;
    }
    EXPECT_EQ(At(X(60), Y(80)), colour::Black); // no cargo floor between the walls
    EXPECT_EQ(At(X(50), Y(25)), colour::Black); // the mid wall starts at 30 %
}

TEST_F(SdFusalageTest, a320_lines_are_shorter_and_have_no_aft_wall)
{
    fuselage.DrawA320(t);
    EXPECT_EQ(At(X(69), Y(8)), colour::White);
    EXPECT_EQ(At(X(40), Y(50)), colour::White);
    EXPECT_EQ(At(X(27), Y(40)), colour::White);
    EXPECT_EQ(At(X(50), Y(40)), colour::White);
    // From here on the points are black. Four of them, (27, 70), (50, 70), (75, 40) and (40, 80),
    // are white in the A330 drawing, so this is where the two layouts part.
    EXPECT_EQ(At(X(27), Y(70)), colour::Black);
    EXPECT_EQ(At(X(50), Y(70)), colour::Black);
    EXPECT_EQ(At(X(75), Y(40)), colour::Black);
    EXPECT_EQ(At(X(80), Y(8)), colour::Black);
    EXPECT_EQ(At(X(40), Y(80)), colour::Black);
}

TEST_F(SdFusalageTest, the_tail_fill_opens_the_tail_end)
{
    fuselage.DrawA330(t);
    // The tail's box starts 50 units before the end of the lines at 90 % and is 80 wide, so 30
    // units of it stand out past them.
    int right = X(90) - S(50) + S(80);
    EXPECT_EQ(fuselage.GetA330Tail().box.right, right);
    // The arc survives at the top and bottom of the strip beyond the lines, but the middle must be
    // free of white. That is the opening the fill leaves.
    EXPECT_EQ(In(colour::White, {X(90) + 1, Y(8) + S(30), right, Y(80) - S(30)}).count, 0);
    EXPECT_GT(In(colour::White, {X(90) + 1, Y(8), right, Y(8) + S(30)}).count, 0);
    EXPECT_GT(In(colour::White, {X(90) + 1, Y(80) - S(30), right, Y(80) + 1}).count, 0);

    Clear();
    fuselage.DrawA320(t);
    // Same arithmetic as for the A330, taken from the A320 line end at 70 %.
    right = X(70) - S(50) + S(80);
    EXPECT_EQ(In(colour::White, {X(70) + 1, Y(8) + S(10), right + S(10), Y(50) - S(10)}).count, 0);
    EXPECT_GT(In(colour::White, {X(70) + 1, Y(8), right, Y(8) + S(10)}).count, 0);
    EXPECT_GT(In(colour::White, {X(70) + 1, Y(50) - S(10), right, Y(50) + 1}).count, 0);
    // Nothing white may remain right of the shorter tail, over the full height of the surface.
    EXPECT_EQ(In(colour::White, {right + 1, 0, kSize, kSize}).count, 0);
}

TEST_F(SdFusalageTest, the_nose_is_the_left_half_of_its_ellipse)
{
    fuselage.DrawA330(t);
    // The nose box starts 50 units left of the 9 % line and is 70 wide, so its right edge falls 20
    // units inside the body.
    const int left = X(9) - S(50);
    const int right = left + S(70);
    const int middle = (Y(20) + Y(50)) / 2;
    // Searching the whole picture also shows that no other white line reaches further left than
    // the nose.
    EXPECT_NEAR(Find(colour::White).left, left, 1);
    EXPECT_GT(In(colour::White, {left, middle - 3, left + 2, middle + 3}).count, 0);
    // The right edge of the ellipse would pass through this strip. Insetting it three pixels at
    // top and bottom keeps the outline's horizontal lines out of the count.
    EXPECT_EQ(In(colour::White, {right - S(30) + 2, Y(20) + 3, right + 2, Y(50) - 3}).count, 0);
}

TEST_F(SdFusalageTest, zone_names_of_each_layout)
{
    const gdi::Rect at55{X(55) - 3, Y(12), X(55) + 45, Y(12) + 14};
    fuselage.DrawA330(t);
    PixelBox expected = TextAlone("MID", {X(55), Y(12)}, at55);
    PixelBox drawn = In(colour::White, at55);
    // An equal left edge and an equal pixel count stand in for comparing the glyphs pixel by
    // pixel.
    EXPECT_EQ(drawn.left, expected.left);
    EXPECT_EQ(drawn.count, expected.count);
    const gdi::Rect at80{X(80) - 3, Y(12), X(90), Y(12) + 14}; // left of the tail arc
    EXPECT_EQ(In(colour::White, at80).count, TextAlone("AFT", {X(80), Y(12)}, at80).count);

    Clear();
    fuselage.DrawA320(t);
    // The A320 has no mid zone, so "AFT" takes the spot where the A330 shows "MID", and the spot
    // at 80 % stays empty.
    expected = TextAlone("AFT", {X(55), Y(12)}, at55);
    drawn = In(colour::White, at55);
    EXPECT_EQ(drawn.left, expected.left);
    EXPECT_EQ(drawn.count, expected.count);
    EXPECT_EQ(In(colour::White, at80).count, 0);
}

TEST_F(SdFusalageTest, values_take_their_status_colours_and_the_a320_ignores_mid_and_cargo)
{
    fuselage.DrawA330(t);
    const struct
    {
        double x, y;
        gdi::ColorRef colour;
    } a330[] = {{10, 28, colour::Green}, {30, 28, colour::Amber}, {50, 28, colour::Red},
                {75, 28, colour::Green}, {30, 60, colour::Amber}, {75, 60, colour::Red}};
    // Pixels are summed per colour and later compared with the count over the whole picture.
    // Equality means no value was drawn outside its window or in another colour.
    int green = 0, amber = 0, red = 0;
    for (const auto& v : a330) {
        const gdi::Rect r = ValueWindow(v.x, v.y);
        const PixelBox value = In(v.colour, r);
        EXPECT_GT(value.count, 0) << v.x << " " << v.y;
        EXPECT_NEAR(value.left, r.left + 2, 2);
        (v.colour == colour::Green ? green : v.colour == colour::Amber ? amber : red) += value.count;
    }
    EXPECT_EQ(Find(colour::Green).count, green);
    EXPECT_EQ(Find(colour::Amber).count, amber);
    EXPECT_EQ(Find(colour::Red).count, red);

    Clear();
    fuselage.DrawA320(t);
    const PixelBox ckpt = In(colour::Green, ValueWindow(10, 28));
    const PixelBox fwd = In(colour::Amber, ValueWindow(30, 28));
    const PixelBox aft = In(colour::Green, ValueWindow(50, 28)); // the aft pair, not the mid one
    EXPECT_GT(ckpt.count, 0);
    EXPECT_GT(fwd.count, 0);
    EXPECT_GT(aft.count, 0);
    EXPECT_EQ(Find(colour::Green).count, ckpt.count + aft.count);
    EXPECT_EQ(Find(colour::Amber).count, fwd.count);
    // Mid and aft cargo carry the red status, so a single red pixel would mean that one of them
    // was drawn. The amber total above does the same for the forward cargo.
    EXPECT_EQ(Find(colour::Red).count, 0);
}

} // namespace
