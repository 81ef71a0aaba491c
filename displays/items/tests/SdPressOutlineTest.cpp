// The pressurised-area outline of the CAB PRESS page.
#include "HalfScaleFixture.h"

#include "displays/items/SdPressOutline.h"

namespace {

namespace colour = DisplayColour;

// Checks the cabin outline with its valve flaps, first as computed geometry and then as drawn
// pixels. The expected boxes are rebuilt here from the layout's percentages, and flap ends, hinges
// and probe points are derived from their edges. Page data starts zeroed, which means closed
// valves and no system shown, and each test sets the fields it needs before drawing. The fixture's
// own item has the default layout; the A320 layout is tested on a second item.
class SdPressOutlineTest : public HalfScaleFixture
{
protected:
    void SetUp() override
    {
        HalfScaleFixture::SetUp();
        Place(outline);
    }
    // A valve box placed in the outline's box: x, y, width, height in percent.
    static gdi::Rect Box(double x, double y, double width, double height)
    {
        // Size and position are truncated separately, so the right edge is left plus the truncated
        // width. Converting x + width in one go could land a pixel away and fail the exact
        // comparisons.
        const int left = X(x), top = Y(y);
        return {left, top, left + static_cast<int>(width / 100.0 * W),
                top + static_cast<int>(height / 100.0 * H)};
    }
    // The window of a text placed at (x, y) % of the box.
    static gdi::Rect Text(double x, double y, int width = 40)
    {
        return {X(x) - 2, Y(y), X(x) + width, Y(y) + 12};
    }
    // Allows one pixel of rounding to each side, for points on slanted flaps.
    int Near(gdi::ColorRef c, int x, int y) const { return In(c, {x - 1, y - 1, x + 2, y + 2}).count; }

    SdPressOutline outline;
    // The braces zero the fields, so a test that sets nothing draws closed valves with autoMode 0.
    CabPressPageData data{};
};

TEST_F(SdPressOutlineTest, valve_boxes_and_flaps_where_the_layout_puts_them)
{
    // At y = 100 % the vent box begins on the outline's bottom edge and hangs below it.
    const gdi::Rect vent = Box(15, 100, 10, 4);
    const PressValveGroup& v = outline.GetGroup(SdPressOutline::VentExtract);
    // Closed, the flap lies along the bottom of the box. Open, it hangs 80 units straight down,
    // and the pivot is a square of 4 units to each side of the bottom left corner.
    EXPECT_EQ(v.closedFlap.x1, vent.left);
    EXPECT_EQ(v.closedFlap.y1, vent.bottom);
    EXPECT_EQ(v.closedFlap.x2, vent.right);
    EXPECT_EQ(v.openFlap.y2, vent.bottom + S(80));
    EXPECT_EQ(v.pivot.left, vent.left - S(4));
    EXPECT_EQ(v.pivot.bottom, vent.bottom + S(4));

    const gdi::Rect safety = Box(100, 25, 2, 25);
    const PressValveGroup& s = outline.GetGroup(SdPressOutline::Safety);
    const int w = safety.right - safety.left;
    EXPECT_EQ(s.openFlap.x1, safety.right);
    EXPECT_EQ(s.openFlap.y1, safety.top);
    // The open flap slants from the top right corner to a point three box widths further right,
    // level with the bottom of the box.
    EXPECT_EQ(s.openFlap.x2, safety.right + 3 * w);
    EXPECT_EQ(s.openFlap.y2, safety.bottom);
    EXPECT_EQ(s.edgeA.x1, safety.left);
    EXPECT_EQ(s.edgeB.y1, safety.bottom);

    const gdi::Rect cooling = Box(-2, 25, 2, 25);
    const PressValveGroup& g = outline.GetGroup(SdPressOutline::GroundCooling);
    // Mirror image of the safety valve: the open flap reaches three box widths to the left.
    EXPECT_EQ(g.openFlap.x2, cooling.left - 3 * (cooling.right - cooling.left));
    // This edge starts in the middle of the box, whereas the safety valve's starts at the box's
    // left side.
    EXPECT_EQ(g.edgeA.x1, cooling.left + (cooling.right - cooling.left) / 2);
    EXPECT_EQ(g.closedFlap.x1, cooling.left);
    EXPECT_EQ(g.closedFlap.y2, cooling.bottom);
}

TEST_F(SdPressOutlineTest, closed_valves_lie_in_the_outline_and_open_ones_swing_out)
{
    outline.Draw(data);
    const gdi::Rect vent = Box(15, 100, 10, 4);
    const gdi::Rect safety = Box(100, 25, 2, 25);
    const gdi::Rect cooling = Box(-2, 25, 2, 25);
    // Halfway along a closed flap is where an open one would leave a gap, so the midpoints tell
    // the two states apart.
    EXPECT_EQ(At((vent.left + vent.right) / 2, vent.bottom), colour::Green);
    EXPECT_EQ(At(safety.right, (safety.top + safety.bottom) / 2), colour::Green);
    EXPECT_EQ(At(cooling.left, (cooling.top + cooling.bottom) / 2), colour::Green);
    // The black frame cuts the white outline where the valve sits.
    EXPECT_EQ(At((vent.left + vent.right) / 2, Y(100)), colour::Black);
    EXPECT_EQ(At(X(50), Y(100)), colour::White);
    // One pixel below the top, to stay clear of the black line that cuts the outline there.
    EXPECT_EQ(At(vent.left, vent.top + 1), colour::White); // its edges
    EXPECT_EQ(At(vent.right, vent.top + 1), colour::White);
    EXPECT_EQ(Find(colour::Amber).count, 0);
    EXPECT_GT(In(colour::White, {L + 2, Y(8), X(5) + 30, Y(8) + 12}).count, 0); // GND COOL

    // Without clearing, the green of the closed flaps would still be there and the open state
    // could not be told from it.
    Clear();
    data.ventOpen = 1;
    data.safetyOpen = 1;
    // In this layout inletOpen swings the ground cooling flap, as the last flap check below shows.
    data.inletOpen = 1;
    outline.Draw(data);
    EXPECT_EQ(At(vent.left, vent.bottom + S(40)), colour::Green); // 80 units below
    EXPECT_EQ(At(vent.left, vent.bottom + S(80) + 2), colour::Black);
    EXPECT_NE(At((vent.left + vent.right) / 2, vent.bottom), colour::Green);
    const int sw = safety.right - safety.left;
    // Half of the three widths across and half the height down is the midpoint of the slanted open
    // flap.
    EXPECT_GT(Near(colour::Green, safety.right + 3 * sw / 2, (safety.top + safety.bottom) / 2), 0);
    const int cw = cooling.right - cooling.left;
    EXPECT_GT(Near(colour::Green, cooling.left - 3 * cw / 2, (cooling.top + cooling.bottom) / 2), 0);
    // The open safety valve's label turns amber.
    EXPECT_GT(In(colour::Amber, {X(100) - 30, Y(8), X(100) + 30, Y(8) + 12}).count, 0);
}

TEST_F(SdPressOutlineTest, sys_annunciations)
{
    const gdi::Rect sys1 = Text(30, 10), sys2 = Text(60, 10);
    const struct
    {
        // A fault shows amber even when the system is also active. System 2 shows green only while
        // system 1 is not active: {1, 0, 1, 0} shows system 1 alone. Its fault, however, appears
        // beside an active system 1, as in {1, 0, 0, 1}.
        std::uint8_t active1, fault1, active2, fault2;
        gdi::ColorRef colour1, colour2; // 0: not drawn
    } cases[] = {
        {1, 0, 1, 0, colour::Green, 0},
        {0, 0, 1, 0, 0, colour::Green},
        {1, 1, 1, 0, colour::Amber, 0},
        {0, 0, 0, 1, 0, colour::Amber},
        {1, 0, 0, 1, colour::Green, colour::Amber},
        {0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // The bytes are cast to int because a stream would print them as characters.
        SCOPED_TRACE(::testing::Message()
                     << int(c.active1) << int(c.fault1) << int(c.active2) << int(c.fault2));
        Clear();
        data.sys1Active = c.active1;
        data.sys1Fault = c.fault1;
        data.sys2Active = c.active2;
        data.sys2Fault = c.fault2;
        outline.Draw(data);
        // Both colours are tested at both places. An expected 0 equals neither of them, so it
        // requires green and amber to be absent.
        for (gdi::ColorRef shown : {colour::Green, colour::Amber}) {
            EXPECT_EQ(In(shown, sys1).count > 0, shown == c.colour1);
            EXPECT_EQ(In(shown, sys2).count > 0, shown == c.colour2);
        }
    }
    // "MAN" only on the A320 layout.
    data = {};
    Clear();
    outline.Draw(data);
    // autoMode is 0 here, the value that brings up "MAN" on the A320, so its absence comes from
    // the layout.
    EXPECT_EQ(In(colour::Green, Text(45, 5)).count, 0);
}

TEST_F(SdPressOutlineTest, the_a320_layout_draws_the_inlet_and_man)
{
    SdPressOutline a320;
    // The layout is chosen before the item is placed, and the boxes below are those of the A320.
    a320.SetA320Layout();
    Place(a320);
    a320.Draw(data);
    // The vent sits at 40 % instead of 15 %, and the safety valve starts at 30 % instead of 25 %.
    // The cooling box keeps its default place so that the test can show nothing green is drawn
    // there.
    const gdi::Rect vent = Box(40, 100, 10, 4);
    const gdi::Rect inlet = Box(8, 100, 10, 4);
    const gdi::Rect cooling = Box(-2, 25, 2, 25);
    const gdi::Rect safety = Box(100, 30, 2, 25);
    EXPECT_EQ(At((vent.left + vent.right) / 2, vent.bottom), colour::Green);
    EXPECT_EQ(At((inlet.left + inlet.right) / 2, inlet.bottom), colour::Green);
    EXPECT_EQ(At(safety.right, (safety.top + safety.bottom) / 2), colour::Green);
    EXPECT_NE(At(cooling.left, (cooling.top + cooling.bottom) / 2), colour::Green);
    EXPECT_GT(In(colour::Green, Text(45, 5)).count, 0);                         // MAN with autoMode 0
    EXPECT_GT(In(colour::White, Text(12, 82, 30)).count, 0);                    // INLET, centred on its point
    EXPECT_EQ(In(colour::White, {L + 2, Y(8), X(5) + 30, Y(8) + 12}).count, 0); // no GND COOL

    Clear();
    data.autoMode = 1;
    a320.Draw(data);
    // Any autoMode but 0 is represented by 1, which removes the text.
    EXPECT_EQ(In(colour::Green, Text(45, 5)).count, 0);
}

} // namespace
