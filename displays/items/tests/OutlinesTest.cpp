// The fixed outlines of the FUEL and F/CTL pages.
#include "GaugeItemFixture.h"

#include "displays/items/FuelOutline.h"
#include "displays/items/TailOutLine.h"

#include <cmath>

namespace {

namespace colour = DisplayColour;

using FuelOutlineTest = GaugeItemFixture;

// The outline in percent of the item box.
struct PercentLine
{
    // Both ends are measured from the box's top left corner, x against its width and y against its
    // height.
    double x1, y1, x2, y2;
};
// Rows stand in the order of GetLine, and the tests pick lines by that index, so a changed order
// in FuelOutline must be repeated here. The shape is symmetric about x = 50. If kLineCount grew
// without a new row, the missing row would be all zeros and be compared as a point at the box's
// corner.
constexpr PercentLine kFuel[FuelOutline::kLineCount] = {
    {5, 55, 95, 55},  {5, 55, 5, 47},     {95, 55, 95, 47},     {21.5, 55, 20, 42},   {37, 55, 40, 37},
    {63, 55, 60, 37}, {78.5, 55, 80, 42}, {27, 40.9, 27, 45.9}, {73, 40.9, 73, 45.9}, {5, 47, 20, 42},
    {20, 42, 40, 37}, {40, 37, 60, 37},   {60, 37, 80, 42},     {80, 42, 95, 47},
};

TEST_F(FuelOutlineTest, lines_follow_the_placement_and_are_drawn_thick_white)
{
    struct Case
    {
        // The last case uses scale 1.0, where the box is 240 by 320 pixels at (40, 0), so the
        // points are shown to follow the placement's scale and not a fixed one.
        double width, height, x, y, scale;
    } const cases[] = {{80, 60, 10, 10, kTrainerScale}, {40, 30, 2, 50, kTrainerScale}, {30, 40, 5, 0, 1.0}};
    for (const Case& c : cases) {
        FuelOutline outline;
        outline.SetPlacement(Placement(c.width, c.height, c.x, c.y, c.scale));
        const int left = Pixels(c.x, c.scale);
        const int top = Pixels(c.y, c.scale);
        // The small addition keeps a product that should be a whole number, but comes out a hair
        // below it, from losing a pixel when it is cut.
        auto px = [&](double p) {
            return left + static_cast<int>(std::trunc(p / 100.0 * Pixels(c.width, c.scale) + 1e-9));
        };
        auto py = [&](double p) {
            return top + static_cast<int>(std::trunc(p / 100.0 * Pixels(c.height, c.scale) + 1e-9));
        };
        Clear();
        outline.Draw();
        for (int i = 0; i < FuelOutline::kLineCount; ++i) {
            const DisplayLine& l = outline.GetLine(i);
            // The box's own pixel size differs from the unrounded one by less
            // than a pixel, so the points may differ by one.
            EXPECT_NEAR(l.x1, px(kFuel[i].x1), 1) << i;
            EXPECT_NEAR(l.y1, py(kFuel[i].y1), 1) << i;
            EXPECT_NEAR(l.x2, px(kFuel[i].x2), 1) << i;
            EXPECT_NEAR(l.y2, py(kFuel[i].y2), 1) << i;
            // A pixel can only be read on the surface, so lines that reach past its right or
            // bottom edge are checked by their points alone.
            if (l.x2 < kSize && l.y1 < kSize) {
                EXPECT_EQ(At(Along(l, 0.5)), colour::White) << i;
            }
        }
    }
}

TEST_F(FuelOutlineTest, points_are_exact_at_the_trainer_scale)
{
    // 80 % by 60 % at (10 %, 10 %): box 269 by 202 at (33, 33); the unrounded
    // size is 269.6 by 202.2, so (21.5 %, 55 %) lies at 33 + 57, 33 + 111.
    FuelOutline outline;
    outline.SetPlacement(Placement(80, 60, 10, 10));
    EXPECT_EQ(outline.GetRect().left, 33);
    // The right edge is the left edge plus the cut width, 302. Cutting 90 % of 337 instead would
    // give 303.
    EXPECT_EQ(outline.GetRect().right, 33 + 269);
    const DisplayLine& wall = outline.GetLine(3);
    EXPECT_EQ(wall.x1, 33 + 57);  // 0.215 * 269.6 = 57.96
    EXPECT_EQ(wall.y1, 33 + 111); // 0.55 * 202.2 = 111.21
    EXPECT_EQ(wall.x2, 33 + 53);  // 0.20 * 269.6 = 53.92
    EXPECT_EQ(wall.y2, 33 + 84);  // 0.42 * 202.2 = 84.92
    // The right-hand short mark, upright and 5 % of the height long: 82 to 92 is 10 pixels.
    const DisplayLine& mark = outline.GetLine(8);
    EXPECT_EQ(mark.x1, 33 + 196); // 0.73 * 269.6 = 196.8
    EXPECT_EQ(mark.y1, 33 + 82);  // 0.409 * 202.2 = 82.7
    EXPECT_EQ(mark.y2, 33 + 92);  // 0.459 * 202.2 = 92.8

    // The thick pen at this scale is three pixels wide: the roof line 12.
    Clear();
    outline.Draw();
    const int roofY = 33 + 74; // 0.37 * 202.2 = 74.8
    // Near the middle of the box, where the roof is flat between 40 % and 60 % of the width, so
    // the rows above and below show the pen's thickness alone.
    const int x = 33 + 134;
    EXPECT_EQ(At(x, roofY - 1), colour::White);
    EXPECT_EQ(At(x, roofY + 1), colour::White);
    EXPECT_EQ(At(x, roofY - 3), colour::Black);
    EXPECT_EQ(At(x, roofY + 3), colour::Black);
    // Inside a tank nothing is drawn.
    EXPECT_EQ(At(33 + 70, 33 + 100), colour::Black);
}

// Draw may be called before SetPlacement and then leaves the surface as it was.
TEST_F(FuelOutlineTest, unplaced_outline_draws_nothing)
{
    FuelOutline outline;
    outline.Draw();
    EXPECT_EQ(CountNotBlack(), 0);
}

using TailOutLineTest = GaugeItemFixture;

// At scale 1.0 the sizes are whole numbers, so the fractions show without rounding: the label
// stands a quarter of the height above the bottom and halfway across, and the inner ends of the
// two lowest lines an eighth above the bottom. Only the geometry is checked; nothing is drawn.
TEST_F(TailOutLineTest, a_tail_four_hundred_pixels_high_puts_its_label_a_hundred_above_the_bottom)
{
    TailOutLine tail;
    tail.SetPlacement(Placement(30, 50, 10, 5, 1.0)); // 240 by 400 at (80, 40)
    const gdi::Rect r = tail.GetRect();
    ASSERT_EQ(r.bottom - r.top, 400);
    EXPECT_EQ(tail.GetLabel().y, r.bottom - 100);
    EXPECT_EQ(tail.GetLabel().x, r.left + 120);
    EXPECT_STREQ(tail.GetLabel().text, "RUD");
    EXPECT_EQ(tail.GetLabel().flags, 17);
    EXPECT_EQ(tail.GetLine(4).y2, r.bottom - 50);
    EXPECT_EQ(tail.GetLine(5).y2, r.bottom - 50);
}

TEST_F(TailOutLineTest, lines_and_label_at_the_trainer_scale)
{
    TailOutLine tail;
    tail.SetPlacement(Placement(30, 40, 20, 30)); // 101 by 134 at (67, 101)
    const gdi::Rect r = tail.GetRect();
    ASSERT_EQ(r.right - r.left, 101);
    ASSERT_EQ(r.bottom - r.top, 134);
    const int cy = r.top + 67;
    // A quarter and a third of the width 101 and an eighth of the height 134, each cut to whole
    // pixels.
    const int q = 25, t = 33, e = 16;
    const DisplayLine expected[TailOutLine::kLineCount] = {{r.left, r.bottom, r.left, cy},
                                                           {r.left, cy, r.left + q, r.top},
                                                           {r.right, r.bottom, r.right, cy},
                                                           {r.right, cy, r.right - q, r.top},
                                                           {r.left, r.bottom, r.left + t, r.bottom - e},
                                                           {r.right, r.bottom, r.right - t, r.bottom - e}};
    Clear();
    tail.Draw();
    for (int i = 0; i < TailOutLine::kLineCount; ++i) {
        const DisplayLine& l = tail.GetLine(i);
        EXPECT_EQ(l.x1, expected[i].x1) << i;
        EXPECT_EQ(l.y1, expected[i].y1) << i;
        EXPECT_EQ(l.x2, expected[i].x2) << i;
        EXPECT_EQ(l.y2, expected[i].y2) << i;
        EXPECT_TRUE(Near(Along(l, 0.5), colour::White)) << i;
    }
    // "RUD" centred on the middle, its top two eighths above the bottom.
    const PixelBox label =
        FindColour(dc, colour::White, {r.left + 5, r.bottom - 2 * e, r.right - 5, r.bottom - 2});
    ASSERT_GT(label.count, 0);
    EXPECT_NEAR((label.left + label.right) / 2, r.left + 50, 2);
    // The upper slanted lines come in 25 pixels from the sides, so a margin of 30 clears them, and
    // the area stops just above the label. The middle of the tail must be empty there.
    EXPECT_EQ(Count(colour::White, {r.left + 30, r.top + 2, r.right - 30, r.bottom - 2 * e - 1}), 0);
}

TEST_F(TailOutLineTest, drawn_in_a_colour_the_lines_change_and_the_label_stays_white)
{
    TailOutLine tail;
    tail.SetPlacement(Placement(30, 40, 20, 30));
    const gdi::Rect r = tail.GetRect();
    Clear();
    // The colour given applies to the lines only; the label has its own.
    tail.DrawInColour(colour::Green);
    for (int i = 0; i < TailOutLine::kLineCount; ++i) {
        EXPECT_TRUE(Near(Along(tail.GetLine(i), 0.5), colour::Green)) << i;
    }
    // With the lines green, white in this band above the bottom can only come from the label. The
    // 32 is two eighths of the height, 2 * 16.
    EXPECT_GT(Count(colour::White, {r.left + 5, r.bottom - 32, r.right - 5, r.bottom - 2}), 0);
}

} // namespace
