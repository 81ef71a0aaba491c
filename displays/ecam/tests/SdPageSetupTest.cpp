// The pages' common set-up: placements from the unit's initialisation record
// and the held float-to-int conversion.
#include "displays/ecam/SdPageSetup.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks the two things pages rely on when they are built: a double-to-int conversion defined for
// every input, and placements that carry the unit's scale, origin and surface unchanged. In C++ a
// plain cast of NaN or an out-of-range double is undefined, so HeldInt must give 0 for NaN and the
// nearest int limit beyond the range. Inside the range it cuts toward zero, so -1.9 gives -1.
TEST(SdPageSetup, the_held_conversion_truncates_and_holds_at_the_int_range)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double value;
        int held;
    } cases[] = {
        {0.0, 0},
        {1.9, 1},
        {-1.9, -1},
        {29.008, 29},
        {2147483646.5, 2147483646},
        {2147483647.0, kMax},
        {3.0e38, kMax},
        {inf, kMax},
        {-2147483648.0, kMin},
        {-3.0e38, kMin},
        {-inf, kMin},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SdPageSetup::HeldInt(c.value), c.held) << c.value;
    }
}

TEST(SdPageSetup, placements_take_the_units_scale_origin_and_surface)
{
    DisplayInit init;
    init.scale = 0.5;
    init.left = 10;
    init.top = 20;
    // A made-up address with no display behind it: the test only compares it, so Place and Line
    // must not draw through it.
    BaseDisplay* const surface = reinterpret_cast<BaseDisplay*>(0x1000);
    init.surface = surface;
    const ItemPlacement p = SdPageSetup::Place(init, 22, 11, 19, 40);
    EXPECT_EQ(p.width, 22);
    EXPECT_EQ(p.height, 11);
    EXPECT_EQ(p.x, 19);
    EXPECT_EQ(p.y, 40);
    EXPECT_EQ(p.scale, 0.5);
    EXPECT_EQ(p.originX, 10);
    EXPECT_EQ(p.originY, 20);
    EXPECT_EQ(p.surface, surface);
    const LineGeometryPercent l = SdPageSetup::Line(init, true, 3, 40, 3, 35);
    EXPECT_TRUE(l.vertical);
    EXPECT_EQ(l.y1, 40);
    EXPECT_EQ(l.y2, 35);
    EXPECT_EQ(l.originX, 10);
    // 601 × 0.5 = 300.5, which becomes 300.
    EXPECT_EQ(SdPageSetup::Units(init, 601), 300); // truncated
}

} // namespace
