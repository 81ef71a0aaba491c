// The part ellipse of the DOOR pages.
#include "HalfScaleFixture.h"

#include "displays/items/DisplayPartElipse.h"

namespace {

namespace colour = DisplayColour;

using PartEllipseTest = HalfScaleFixture;

TEST_F(PartEllipseTest, each_part_code_draws_its_arc)
{
    DisplayPartElipse ellipse;
    ellipse.SetPlacement(Placement(20, 20, 20, 20)); // 80 by 80 pixels at (80, 80)
    const int l = 80, t = 80, r = 160, b = 160, cx = 120, cy = 120;
    // Windows around the four extremes of the circle.
    const gdi::Rect top{cx - 2, t - 1, cx + 3, t + 4};
    const gdi::Rect left{l - 1, cy - 2, l + 4, cy + 3};
    const gdi::Rect bottom{cx - 2, b - 4, cx + 3, b + 1};
    const gdi::Rect right{r - 4, cy - 2, r + 1, cy + 3};
    const struct
    {
        int part;
        bool top, left, bottom, right;
    } cases[] = {
        {0, true, true, false, false},  // upper-left half
        {1, true, false, false, true},  // upper-right half
        {2, false, true, true, true},   // three quarters
        {3, false, false, true, false}, // bottom quarter
        {7, false, true, false, false}, // any other: the left quarter
        {-1, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        Clear();
        ellipse.Draw(c.part, static_cast<int>(colour::White));
        EXPECT_EQ(In(colour::White, top).count > 0, c.top);
        EXPECT_EQ(In(colour::White, left).count > 0, c.left);
        EXPECT_EQ(In(colour::White, bottom).count > 0, c.bottom);
        EXPECT_EQ(In(colour::White, right).count > 0, c.right);
        EXPECT_EQ(CountNotBlack(), Find(colour::White).count);
    }
    // The thick pen: three pixels across at this scale.
    Clear();
    ellipse.Draw(0, static_cast<int>(colour::Green));
    const PixelBox across = In(colour::Green, {l - 2, cy, l + 6, cy + 1});
    EXPECT_EQ(across.right - across.left + 1, 3);
}

} // namespace
