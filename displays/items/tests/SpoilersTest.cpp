// The spoiler row: its layout along the inverted V computed from the item
// rectangle, and its panels drawn offscreen and compared with the lines,
// triangles, arrows and numbers that the state codes give, drawn by the
// surface's primitives at points computed here.
#include "ItemFixture.h"

#include "displays/items/Spoilers.h"

#include <vector>

namespace {

namespace colour = DisplayColour;

class SpoilersTest : public ItemFixture
{
protected:
    // 240 by 100 pixels at scale 1, from (16, 80).
    static constexpr int kLeft = 16;
    static constexpr int kTop = 80;
    static constexpr int kBottom = 180;

    void PlaceRow(Spoilers& row) { row.SetPlacement(At(30.0, 12.5, 2.0, 10.0, 1.0)); }

    // The outline triangle, apex up, of a panel at (x, top): a 4 % square at
    // scale 1 (32 pixels) from (x + 1, top − 1), the normal pen of scale 1.
    void ExpectTriangle(int x, int top, gdi::ColorRef c)
    {
        const int l = x + 1, t = top - 1, r = l + 32, b = t + 32, cx = l + 16;
        expectedSurface.DrawLine({l, b, cx, t}, 3, c);
        expectedSurface.DrawLine({r, b, cx, t}, 3, c);
        expectedSurface.DrawLine({l, b, r, b}, 3, c);
    }
    void ExpectBase(int x, int y, int width, gdi::ColorRef c)
    {
        expectedSurface.DrawLine({x + 1, y - 1, x + width - 1, y - 1}, 3, c);
    }
    void ExpectNumber(int centreX, int top, int n)
    {
        // Size code 150 (50 × line width 3) draws at 213.
        expectedSurface.DrawIntCentred(centreX, top - 10, n, colour::Black, colour::Amber, 213);
    }
};

TEST_F(SpoilersTest, twelve_panels_in_240_by_100_pixels_rise_to_the_middle)
{
    Spoilers row;
    PlaceRow(row);
    const DisplaySpoilers& s = row.GetSpoilers();
    EXPECT_EQ(s.GetCount(), 12);
    EXPECT_FALSE(s.IsNumbered());
    EXPECT_EQ(s.GetHalf(), 6);
    EXPECT_EQ(s.GetStepX(), 20);       // (240 / 2) / 6
    EXPECT_EQ(s.GetPanelHeight(), 40); // d = 100 / 10 = 10, 4 d
    EXPECT_EQ(s.GetStepY(), 10);       // (100 − 40) / 6
    EXPECT_EQ(s.GetLineWidth(), 3);    // d = 10 lowered to 3

    const int numbers[12] = {6, 5, 4, 3, 2, 1, 1, 2, 3, 4, 5, 6};
    const int ys[12] = {kBottom,      kBottom - 10, kBottom - 20, kBottom - 30, kBottom - 40, kBottom - 50,
                        kBottom - 50, kBottom - 40, kBottom - 30, kBottom - 20, kBottom - 10, kBottom};
    for (int i = 0; i < 12; ++i) {
        const DisplaySpoiler& p = s.GetPanel(i);
        EXPECT_EQ(p.x, kLeft + 20 * i) << i;
        EXPECT_EQ(p.y, ys[i]) << i;
        EXPECT_EQ(p.number, numbers[i]) << i;
        EXPECT_EQ(p.width, 14) << i; // (20 / 10) × 7
        EXPECT_EQ(p.height, 40) << i;
        EXPECT_EQ(p.centreX, kLeft + 20 * i + 7) << i;
        EXPECT_EQ(p.top, ys[i] - 40) << i;
        EXPECT_EQ(p.arrowLength, 6) << i;
        EXPECT_EQ(p.arrowHalfWidth, 3) << i;
        EXPECT_EQ(p.numberSize, 150) << i;
        const gdi::Rect t = p.triangle.GetRect();
        EXPECT_EQ(t.left, p.x + 1) << i;
        EXPECT_EQ(t.top, p.top - 1) << i;
        EXPECT_EQ(t.right, p.x + 33) << i;
        EXPECT_EQ(t.bottom, p.top + 31) << i;
        EXPECT_EQ(p.triangle.GetDirection(), SystemTriangle::kOutlineUp) << i;
    }
}

TEST_F(SpoilersTest, counts_are_clamped_to_two_to_twenty_and_the_pen_to_one_to_three)
{
    struct Case
    {
        int count;
        double heightPercent; // of the design square at scale 1
        int expectedCount, half, stepX, panelHeight, stepY, lineWidth;
    } const cases[] = {
        {1, 12.5, 2, 1, 120, 40, 60, 3},  {25, 12.5, 20, 10, 12, 40, 6, 3},
        {20, 12.5, 20, 10, 12, 40, 6, 3}, {12, 2.5, 12, 6, 20, 8, 2, 2}, // 20 pixels high: d 2
        {12, 1.0, 12, 6, 20, 0, 1, 1},                                   // 8 pixels high: d 0 raised to 1
    };
    for (const Case& c : cases) {
        Spoilers row;
        row.SetCount(c.count);
        row.SetPlacement(At(30.0, c.heightPercent, 2.0, 10.0, 1.0));
        const DisplaySpoilers& s = row.GetSpoilers();
        EXPECT_EQ(s.GetCount(), c.expectedCount) << c.count;
        EXPECT_EQ(s.GetHalf(), c.half) << c.count;
        EXPECT_EQ(s.GetStepX(), c.stepX) << c.count;
        EXPECT_EQ(s.GetPanelHeight(), c.panelHeight) << c.count;
        EXPECT_EQ(s.GetStepY(), c.stepY) << c.count;
        EXPECT_EQ(s.GetLineWidth(), c.lineWidth) << c.count;
        // Every panel of the clamped count is laid out and drawn in bounds.
        const DisplaySpoiler& last = s.GetPanel(c.expectedCount - 1);
        EXPECT_EQ(last.x, kLeft + (c.expectedCount - 1) * c.stepX) << c.count;
        const std::vector<int> codes(static_cast<std::size_t>(c.expectedCount), 0);
        row.Draw(codes);
    }
}

TEST_F(SpoilersTest, plain_panels_show_triangles_and_numbers_by_code)
{
    Spoilers row;
    PlaceRow(row);
    // 0 green triangle, 1 base line only, 2 amber line and number, 3 amber
    // triangle, others base line only.
    const int codes[12] = {0, 1, 2, 3, 4, -1, 0, 2, 3, 1, 2, 7};
    row.Draw(codes);

    const int numbers[12] = {6, 5, 4, 3, 2, 1, 1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 12; ++i) {
        const int x = kLeft + 20 * i;
        const int y = i < 6 ? kBottom - 10 * i : kBottom - 50 + 10 * (i - 6);
        const int top = y - 40;
        ExpectBase(x, y, 14, codes[i] == 2 ? colour::Amber : colour::Green);
        if (codes[i] == 0) {
            ExpectTriangle(x, top, colour::Green);
        } else if (codes[i] == 2) {
            ExpectNumber(x + 7, top, numbers[i]);
        } else if (codes[i] == 3) {
            ExpectTriangle(x, top, colour::Amber);
        }
    }
    EXPECT_EQ(Differences(), 0);
    EXPECT_GT(Find(colour::Amber).count, 0);
}

TEST_F(SpoilersTest, numbered_panels_show_arrows_and_their_labels)
{
    Spoilers row;
    row.SetCount(10);
    row.ShowNumbers();
    PlaceRow(row);
    const DisplaySpoilers& s = row.GetSpoilers();
    // Ten panels: stepX (240 / 2) / 5 = 24, width 14, stepY (100 − 40) / 5 = 12.
    ASSERT_EQ(s.GetStepX(), 24);
    ASSERT_EQ(s.GetStepY(), 12);
    const int codes[10] = {0, 2, 3, 1, 2, 2, 0, 3, 2, 5};
    row.DrawValues(codes);

    const int labels[10] = {5, 4, 3, 2, 1, 1, 2, 3, 4, 5};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(DisplaySpoilers::NumberedLabel(i), labels[i]) << i;
        const int x = kLeft + 24 * i;
        const int y = i < 5 ? kBottom - 12 * i : kBottom - 48 + 12 * (i - 5);
        const int top = y - 40, cx = x + 7;
        ExpectBase(x, y, 14, codes[i] == 2 ? colour::Amber : colour::Green);
        if (codes[i] == 0) {
            expectedSurface.DrawLine({cx, y - 1, cx, top}, 3, colour::Green);
            expectedSurface.DrawLine({cx, top, cx + 3, top + 6}, 3, colour::Green);
            expectedSurface.DrawLine({cx, top, cx - 3, top + 6}, 3, colour::Green);
        } else if (codes[i] == 2) {
            ExpectNumber(cx, top, labels[i]);
        } else if (codes[i] == 3) {
            ExpectTriangle(x, top, colour::Amber);
        }
    }
    EXPECT_EQ(Differences(), 0);
}

TEST_F(SpoilersTest, a_short_code_array_draws_only_the_panels_it_covers)
{
    Spoilers row;
    PlaceRow(row);
    const int codes[3] = {1, 1, 1};
    row.Draw(codes);
    for (int i = 0; i < 3; ++i) {
        ExpectBase(kLeft + 20 * i, kBottom - 10 * i, 14, colour::Green);
    }
    EXPECT_EQ(Differences(), 0);
}

} // namespace
