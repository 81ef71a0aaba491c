// The pack symbol of the BLEED page.
#include "HalfScaleFixture.h"

#include "displays/items/DisplayPack.h"

#include <vector>

namespace {

namespace colour = DisplayColour;

// A pack of 120 by 120 pixels at (100, 100).
class PackTest : public HalfScaleFixture
{
protected:
    // A size of 30 % and a position of 25 % on a 400-pixel square give 120 and 100. The expected
    // numbers are written out here instead of being read from the pack, so they must change
    // together with the placement in SetUp.
    static constexpr int l = 100, t = 100, r = 220, b = 220, w = 120, cx = 160;
    // Apex, tick level and tick length from the layout rules.
    static constexpr int A = t - 12;
    // With A = 88 the height down to b is 132, and 132 * 40 / 100 truncates to 52, so G is 152.
    // The multiplication has to come first, because 40 / 100 alone is 0 in integers.
    static constexpr int G = t + (b - A) * 40 / 100;
    static constexpr int len = 24;

    void SetUp() override
    {
        // This override replaces the base fixture's set-up, which would not run without this call.
        HalfScaleFixture::SetUp();
        pack.SetPlacement(Placement(30, 30, 25, 25));
        // A gauge reading of 0.5 lies between the limits 0.3 and 1.0 of the clamping test, and the
        // values 20 and 150 lie below the amber thresholds 90 and 230.
        readings.upperGauge = 0.5f;
        readings.lowerGauge = 100.0f;
        readings.upperValue = 20.0f;
        readings.lowerValue = 150.0f;
    }
    // Returns the whole picture for one gauge reading, so that two readings can be compared pixel
    // by pixel. It clears first, because leftovers of the previous drawing would otherwise enter
    // the comparison, and it changes a copy so that the fixture's readings stay as they were.
    std::vector<gdi::ColorRef> DrawnWith(float upperGauge)
    {
        Clear();
        PackReadings changed = readings;
        changed.upperGauge = upperGauge;
        pack.Draw(changed);
        return Snapshot();
    }
    // Lower gauge: 48 pixels at 2 %, 17 % of the design square from the pack.
    static constexpr gdi::Rect kLowerGauge{l + 8, t + 68, l + 8 + 48, t + 68 + 48};

    DisplayPack pack;
    PackReadings readings;
};

TEST_F(PackTest, geometry_from_the_pack_rectangle)
{
    EXPECT_EQ(pack.GetApexY(), A);
    EXPECT_EQ(pack.GetTickY(), G);
    EXPECT_EQ(pack.GetTickLength(), len);
    const int s2 = S(2), s24 = S(24), s20 = S(20);
    // Index 0 is the left piece and 1 the right. The upper pieces hang from the tick level G, the
    // lower ones start one row below b. The right-hand upper pieces are not exact mirror images:
    // the triangle ends at r - len + 1 and the block begins at r - len + 2.
    const struct
    {
        gdi::Rect got, want;
    } rects[] = {
        {pack.GetUpperTriangle(0), {l + len, G + s2, cx, G + s24}},
        {pack.GetUpperTriangle(1), {cx, G + s2, r - len + 1, G + s24}},
        {pack.GetUpperBlock(0), {l + 2, G + s2, l + len, G + s24}},
        {pack.GetUpperBlock(1), {r - len + 2, G + s2, r, G + s24}},
        {pack.GetLowerTriangle(0), {l + len, b + 1, cx, b + s24 + 5}},
        {pack.GetLowerTriangle(1), {cx, b + 1, r - len, b + s24 + 5}},
        {pack.GetLowerBlock(0), {l, b + 1, l + len, b + s24 + 5}},
        {pack.GetLowerBlock(1), {r - len, b + 1, r, b + s24 + 5}},
        {pack.GetDisc(), {cx - s20, b + s20, cx + s20, b + 2 * s20}},
    };
    for (const auto& c : rects) {
        EXPECT_EQ(c.got.left, c.want.left);
        EXPECT_EQ(c.got.top, c.want.top);
        EXPECT_EQ(c.got.right, c.want.right);
        EXPECT_EQ(c.got.bottom, c.want.bottom);
    }
    // Order: upper left, upper right, lower left, lower right. Each anchor lies one tick length
    // outside its wall, at x = 76 or 244.
    const gdi::Point labels[] = {{l - len, G}, {r + len, G}, {l - len, b}, {r + len, b}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pack.GetLabelAnchor(i).x, labels[i].x);
        EXPECT_EQ(pack.GetLabelAnchor(i).y, labels[i].y);
    }
    // The gauges at 2 %, 5 % and 2 %, 17 % of the design square, 12 % wide.
    EXPECT_EQ(pack.GetUpperGaugeItem().GetRect().left, l + 8);
    EXPECT_EQ(pack.GetUpperGaugeItem().GetRect().top, t + 20);
    EXPECT_EQ(pack.GetLowerGaugeItem().GetRect().top, t + 68);
    EXPECT_EQ(pack.GetLowerGaugeItem().GetRect().right, l + 56);
    // The values centred across the pack, their units 25 units left of its right edge.
    EXPECT_EQ(pack.GetUpperValueItem().GetValuePoint().x, cx);
    EXPECT_EQ(pack.GetUpperValueItem().GetValuePoint().y, t + 2);
    EXPECT_EQ(pack.GetLowerValueItem().GetValuePoint().y, t + 72);
    EXPECT_EQ(pack.GetLowerValueItem().GetUnitsPoint().x, r - S(25));
    EXPECT_EQ(pack.GetLowerValueItem().GetUnitsPoint().y, t + 72);
}

TEST_F(PackTest, a330_outline_labels_and_values)
{
    pack.Draw(readings);
    // The right and bottom edges of a window are exclusive, hence the + 1. A full wall is 121
    // pixels, rows 100 to 220.
    EXPECT_EQ(In(colour::White, {l, t, l + 1, b + 1}).count, b - t + 1); // left wall
    EXPECT_EQ(In(colour::White, {r, t, r + 1, b + 1}).count, b - t + 1); // right wall
    EXPECT_EQ(At(cx, A), colour::White);                                 // apex
    EXPECT_EQ(At(l + len / 2, G), colour::White);                        // ticks
    EXPECT_EQ(At(r - len / 2, G), colour::White);
    EXPECT_EQ(At(l + len / 2, b), colour::White);
    EXPECT_EQ(At(cx, b), colour::Black); // the bottom is open between the ticks
    for (int i = 0; i < 4; ++i) {
        const gdi::Point p = pack.GetLabelAnchor(i);
        // The window runs 12 pixels to either side of the anchor and 12 down, so the label must be
        // centred on the anchor and reach below it.
        const PixelBox label = In(colour::White, {p.x - 12, p.y, p.x + 12, p.y + 12});
        EXPECT_GT(label.count, 0) << i;
        EXPECT_NEAR((label.left + label.right) / 2, p.x, 2) << i;
    }
    EXPECT_GT(In(colour::Green, {cx - 20, t + 2, cx + 20, t + 14}).count, 0);
    // Starts at x = 157, just past the lower gauge's right edge at 156, because both share these
    // rows and the gauge may show green too.
    EXPECT_GT(In(colour::Green, {cx - 3, t + 72, cx + 25, t + 84}).count, 0);
    EXPECT_GT(In(colour::Cyan, {r - S(25), t + 2, r + 20, t + 14}).count, 0); // degrees C
}

TEST_F(PackTest, the_upper_gauge_clamps_to_its_limits)
{
    EXPECT_EQ(DrawnWith(0.1f), DrawnWith(0.3f));
    EXPECT_EQ(DrawnWith(2.0f), DrawnWith(1.0f));
    // Without this check a gauge that ignored its reading would pass the two comparisons above.
    EXPECT_NE(DrawnWith(0.3f), DrawnWith(1.0f));
}

TEST_F(PackTest, a320_colours_by_threshold)
{
    const gdi::Rect upper{cx - 20, t + 2, cx + 20, t + 14};
    const gdi::Rect lower{cx - 3, t + 72, cx + 25, t + 84};
    const gdi::Rect lowerGaugeLeft{kLowerGauge.left, kLowerGauge.top, kLowerGauge.left + 40,
                                   kLowerGauge.bottom};
    // The second row sits on the limits: 90 and 230 already count as amber. The third pairs low
    // values with a gauge reading of 0.1, which shows that the pointer takes its colour from its
    // own reading and not from the values.
    const struct
    {
        float upperValue, lowerValue, lowerGauge;
        gdi::ColorRef upperColour, lowerColour, pointer;
    } cases[] = {
        {89.9f, 229.9f, 0.2f, colour::Green, colour::Green, colour::Green},
        {90.0f, 230.0f, 0.1f, colour::Amber, colour::Amber, colour::Amber},
        {20.0f, 150.0f, 0.1f, colour::Green, colour::Green, colour::Amber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upperValue);
        Clear();
        readings.upperValue = c.upperValue;
        readings.lowerValue = c.lowerValue;
        readings.lowerGauge = c.lowerGauge;
        pack.DrawA320(readings);
        EXPECT_GT(In(c.upperColour, upper).count, 0);
        EXPECT_GT(In(c.lowerColour, lower).count, 0);
        // The opposite colour must be absent, otherwise a pointer drawn in both colours would
        // pass.
        const gdi::ColorRef other = c.pointer == colour::Green ? colour::Amber : colour::Green;
        EXPECT_GT(In(c.pointer, lowerGaugeLeft).count, 0);
        EXPECT_EQ(In(other, lowerGaugeLeft).count, 0);
    }
    // Grey body and roof, no white outline (the gauges' arcs are white).
    EXPECT_EQ(At(l + 1, (t + b) / 2), colour::Grey);
    EXPECT_EQ(At(cx, A + 3), colour::Grey);
    // These checks look at the picture left by the last row of the table.
    EXPECT_EQ(In(colour::White, {l, t, l + 1, b + 1}).count, 0);
    EXPECT_EQ(In(colour::White, {r, t, r + 1, b + 1}).count, 0);
    EXPECT_EQ(In(colour::White, {l, b, r + 1, b + 1}).count, 0);
    EXPECT_NE(At(cx, A), colour::White);
}

} // namespace
