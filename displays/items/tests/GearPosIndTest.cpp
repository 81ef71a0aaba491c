// The gear position triangle of the WHEEL page.
#include "GaugeItemFixture.h"

#include "displays/items/GearPosInd.h"

#include <cmath>

namespace {

namespace colour = DisplayColour;

// Draws a gear triangle as an outline and hatched, then counts colours and probes single pixels to
// check what a state and its validity show. SetUp places the item and keeps its pixel rectangle in
// r; the tests derive their expected points from it, with the flat side along the top and the apex
// at the bottom. Drawing adds to what the surface already holds, so a test clears it before each
// picture. The hatch lines are first checked as coordinates through the getters and then looked
// for on the surface.
class GearPosIndTest : public GaugeItemFixture
{
protected:
    void SetUp() override
    {
        // The base goes first, as Placement hands the item a pointer to the fixture's surface.
        GaugeItemFixture::SetUp();
        gear.SetPlacement(Placement(10, 8, 20, 20)); // 33 by 26 pixels at (67, 67)
        r = gear.GetRect();
    }
    GearPosInd gear;
    gdi::Rect r;
};

TEST_F(GearPosIndTest, every_state_with_and_without_valid_data)
{
    struct Case
    {
        int state;
        gdi::ColorRef colour; // Black: no triangle
    } const cases[] = {{0, colour::Green}, {1, colour::Red},    {2, colour::Black},   {3, colour::Red},
                       {4, colour::Black}, {-1, colour::Black}, {1000, colour::Black}};
    for (bool hatched : {false, true}) {
        for (const Case& c : cases) {
            for (bool valid : {true, false}) {
                Clear();
                hatched ? gear.DrawHatched(c.state, valid) : gear.DrawOutline(c.state, valid);
                // State 1 with invalid data shows the two sides of this: its outline must leave
                // both red and amber, its hatched form red alone.
                const bool triangle = c.colour != colour::Black;
                const int green = Find(colour::Green).count;
                const int red = Find(colour::Red).count;
                const int amber = Find(colour::Amber).count;
                EXPECT_EQ(green > 0, c.colour == colour::Green) << c.state << hatched << valid;
                EXPECT_EQ(red > 0, c.colour == colour::Red) << c.state << hatched << valid;
                // The "XX" comes first, so a hatched triangle's black fill covers it.
                EXPECT_EQ(amber > 0, !valid && !(hatched && triangle)) << c.state << hatched << valid;
                if (triangle) {
                    // The apex and the top corners.
                    EXPECT_TRUE(Near({r.left + 16, r.bottom}, c.colour)) << c.state;
                    EXPECT_EQ(At(r.left, r.top), c.colour) << c.state;
                    EXPECT_EQ(At(r.right, r.top), c.colour) << c.state;
                } else if (valid) {
                    // Invalid data put amber text on the surface, so an entirely black picture can
                    // be asked for only when the data are valid.
                    EXPECT_EQ(CountNotBlack(), 0) << c.state << hatched;
                }
            }
        }
    }
}

TEST_F(GearPosIndTest, invalid_data_write_an_amber_xx_centred_on_the_top_edge)
{
    Clear();
    // State 2 has no triangle, so the amber box is measured with no triangle lines over the text.
    gear.DrawOutline(2, false);
    const PixelBox xx = Find(colour::Amber);
    ASSERT_GT(xx.count, 0);
    EXPECT_EQ(gear.GetInvalidAnchor().x, r.left + 16);
    EXPECT_EQ(gear.GetInvalidAnchor().y, r.top);
    EXPECT_NEAR((xx.left + xx.right) / 2.0, r.left + 16, 1.5);
    EXPECT_GE(xx.top, r.top);
    const int width = surface.GetTextWidth(160, "XX");
    EXPECT_LE(xx.right - xx.left + 1, width);
}

TEST_F(GearPosIndTest, hatch_lines_reach_the_sides)
{
    // w = 33, g = 16.5, v = 4.125, slope s = 26 / 16.5.
    const double v = 33 / 8.0;
    const double s = 26 / 16.5;
    for (int k = 1; k <= 3; ++k) {
        // The sides fall 26 pixels over half the width, so for k = 1 the hatch ends trunc(4.125 ×
        // 26 / 16.5) = 6 pixels below the top, and for k = 3 trunc(19.5) = 19. Hatches 0 to 2
        // belong to the left half, 3 to 5 to the right.
        const int y = r.top + static_cast<int>(std::trunc(k * v * s));
        const DisplayLine& left = gear.GetHatch(k - 1);
        const DisplayLine& right = gear.GetHatch(k + 2);
        EXPECT_EQ(left.x1, r.left + static_cast<int>(k * v)) << k;
        EXPECT_EQ(left.x2, left.x1) << k;
        EXPECT_EQ(left.y1, r.top) << k;
        EXPECT_EQ(left.y2, y) << k;
        // Here the whole sum is truncated, not the offset: 67 + 33 - 4.125 = 95.875 gives 95,
        // where truncating the offset first would give 96.
        EXPECT_EQ(right.x1, static_cast<int>(r.left + 33 - k * v)) << k;
        EXPECT_EQ(right.y2, y) << k;
        // On the side: the side at that x lies at the same height, within a pixel.
        EXPECT_NEAR(r.top + (left.x1 - r.left) * 26 / 16.5, left.y2, 1.0) << k;
    }
    EXPECT_EQ(gear.GetCentreLine().x1, r.left + 16);
    EXPECT_EQ(gear.GetCentreLine().y2, r.bottom);

    Clear();
    gear.DrawHatched(0, true);
    for (int i = 0; i < GearPosInd::kHatchCount; ++i) {
        EXPECT_TRUE(Near(Along(gear.GetHatch(i), 0.5), colour::Green)) << i;
    }
    EXPECT_EQ(At(Along(gear.GetCentreLine(), 0.5)), colour::Green);
    // The outline alone has no hatches.
    Clear();
    gear.DrawOutline(0, true);
    EXPECT_EQ(At(Along(gear.GetHatch(2), 0.5)), colour::Black);
    EXPECT_EQ(At(Along(gear.GetCentreLine(), 0.5)), colour::Black);
}

TEST_F(GearPosIndTest, hatched_triangle_is_cleared_black_inside_first)
{
    // Ten pixels in lies between the hatches at 8 and 12, and the side there is about 15 pixels
    // down, so row 3 is well inside.
    const gdi::Point inside{r.left + 10, r.top + 3}; // on no line
    // The ground is grey because a black fill could not be seen on a black one.
    Clear(colour::Grey);
    gear.DrawOutline(1, true);
    EXPECT_EQ(At(inside), colour::Grey);
    Clear(colour::Grey);
    gear.DrawHatched(1, true);
    EXPECT_EQ(At(inside), colour::Black);
    // Outside the triangle, beside the apex, nothing is cleared.
    EXPECT_EQ(At(r.left + 2, r.bottom - 2), colour::Grey);
    // No triangle: nothing cleared.
    Clear(colour::Grey);
    gear.DrawHatched(2, true);
    EXPECT_EQ(At(inside), colour::Grey);
}

} // namespace
