// The PLAN page's aircraft symbol and the map's intercept arrow, drawn
// offscreen and compared with lines at points computed here from the
// symbols' geometry.
#include "ItemFixture.h"

#include "displays/items/AcSymbol.h"
#include "displays/items/InterceptSymbol.h"

#include <cmath>

namespace {

namespace colour = DisplayColour;

class AcSymbolTest : public ItemFixture
{
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // 3 % of 337: L = 10, the pen L / 4 = 2, fuselage and wings 15 each
        // side of the centre, the tail at 10 in directions heading ± 155.
        symbol.SetPlacement(At(3, 3, 0, 0));
    }
    AcSymbol symbol;
};

TEST_F(AcSymbolTest, heading_north_and_east)
{
    EXPECT_EQ(symbol.GetLength(), 10);
    struct Case
    {
        double heading;
        DisplayLine fuselage, wings, tail;
    } const cases[] = {
        // 10 sin 155 = 4.23, 10 cos 155 = -9.06: the tail bar 9 below.
        {0.0, {150, 135, 150, 165}, {165, 150, 135, 150}, {154, 159, 146, 159}},
        // Nose to the right; 10 sin 245 = -9.06, 10 cos 245 = -4.23.
        {90.0, {165, 150, 135, 150}, {150, 165, 150, 135}, {141, 154, 141, 146}},
    };
    for (const Case& c : cases) {
        Clear();
        symbol.Draw(150, 150, c.heading);
        expectedSurface.DrawCappedLine(c.fuselage, 2, colour::Yellow);
        expectedSurface.DrawCappedLine(c.wings, 2, colour::Yellow);
        expectedSurface.DrawCappedLine(c.tail, 2, colour::Yellow);
        EXPECT_EQ(Differences(), 0) << c.heading;
        EXPECT_EQ(Find(colour::Yellow).count, CountNotBlack());
    }
}

TEST_F(AcSymbolTest, a_heading_that_is_not_a_number_draws_nothing)
{
    symbol.Draw(150, 150, std::nan(""));
    symbol.Draw(150, 150, HUGE_VAL);
    EXPECT_EQ(CountNotBlack(), 0);
}

class InterceptSymbolTest : public ItemFixture
{
};

TEST_F(InterceptSymbolTest, strokes_end_in_a_tip_at_the_point_less_nothing_to_its_right)
{
    struct Case
    {
        double heightPercent;
        int h; // 16 (even) or 15 (odd) pixels
    } const cases[] = {{5.0, 16}, {4.5, 15}};
    for (const Case& c : cases) {
        Clear();
        InterceptSymbol symbol;
        // 10 % of 337: W = 33, a = 11, b = 3.
        symbol.SetPlacement(At(10, c.heightPercent, 0, 0));
        const int x = 200, y = 100;
        symbol.Draw(x, y, static_cast<int>(colour::Green));
        const int l = x - 33, top = y + c.h / 2, bottom = top + c.h, cy = top + c.h / 2, q = c.h / 4;
        const DisplayLine strokes[7] = {
            {l, cy, l + 11, cy},          {l + 11, cy, l + 11, top}, {l + 11, top, l + 22, bottom},
            {l + 22, bottom, l + 22, cy}, {l + 22, cy, x, cy},       {x, cy, x - 3, cy - q},
            {x, cy, x - 3, cy + q},
        };
        for (const DisplayLine& s : strokes) {
            expectedSurface.DrawLine(s, 1, colour::Green);
        }
        EXPECT_EQ(Differences(), 0) << c.h;
        // The tip: (x, y + H) for an even H, a pixel higher for an odd one.
        EXPECT_EQ(symbol.GetStroke(5).x1, x);
        EXPECT_EQ(symbol.GetStroke(5).y1, y + c.h / 2 + c.h / 2);
        EXPECT_EQ(FindIn(colour::Green, {x + 1, 0, kSize, kSize}).count, 0);
        EXPECT_EQ(Pixel(x, cy), colour::Green);
    }
}

} // namespace
