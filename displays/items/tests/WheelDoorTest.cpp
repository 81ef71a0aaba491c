// The wheel, wheel-units and landing-gear door items of the WHEEL page.
#include "HalfScaleFixture.h"

#include "displays/items/UDoor.h"
#include "displays/items/Wheel.h"
#include "displays/items/WheelUnits.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

namespace {

namespace colour = DisplayColour;

using WheelFixture = HalfScaleFixture;

// Box of 80 by 80 pixels at (40, 40): a circle of radius 40 about (80, 80).
class WheelTest : public WheelFixture
{
protected:
    void SetUp() override
    {
        WheelFixture::SetUp();
        // The arguments are width, height, left and top in percent of a 400 pixel page: 20 % is 80
        // and 10 % is 40.
        wheel.SetPlacement(Placement(20, 20, 10, 10));
        Clear();
    }
    static constexpr int L = 40, T = 40, W = 80, H = 80;
    Wheel wheel;
};

TEST_F(WheelTest, number_text_is_blank_for_zero_and_negatives_and_holds_four_digits)
{
    const struct
    {
        int n;
        // The number itself is kept whole, and the four character limit applies to its text:
        // 123456 is still returned by GetNumber but shows as its first four digits.
        const char* text;
    } cases[] = {{0, ""}, {-3, ""}, {3, "3"}, {1234, "1234"}, {123456, "1234"}};
    for (const auto& c : cases) {
        wheel.SetNumber(c.n);
        EXPECT_EQ(wheel.GetNumber(), c.n);
        EXPECT_STREQ(wheel.GetNumberText(), c.text) << c.n;
    }
}

TEST_F(WheelTest, points_follow_the_box)
{
    EXPECT_EQ(wheel.GetTemperaturePoint().x, L + W / 2);
    EXPECT_EQ(wheel.GetTemperaturePoint().y, T + 8);
    // Fractions of the height are truncated: 0.38 × 80 = 30.4 puts the number at 70, and 0.67 × 80
    // = 53.6 puts the pressure at 93.
    EXPECT_EQ(wheel.GetNumberPoint().y, T + static_cast<int>(0.38 * H));
    EXPECT_EQ(wheel.GetPressurePoint().y, T + static_cast<int>(0.67 * H));
    // 20 design units at half scale are 10 pixels.
    EXPECT_EQ(wheel.GetMarkLeft().x, L + W / 2 - 10);
    EXPECT_EQ(wheel.GetMarkRight().x, L + W / 2 + 10);
    EXPECT_EQ(wheel.GetMarkLeft().y, wheel.GetNumberPoint().y);
}

TEST_F(WheelTest, a_million_pascals_shows_145_psi_in_the_pressure_colour)
{
    WheelStatus status;
    // The pressure comes in pascals and is shown in psi: 1000000 / 6894.76 is 145.04, written as
    // 145. Status 0 makes it green.
    status.pressure = 1000000.0f;
    status.pressureStatus = 0;
    wheel.DrawPressureOnly(status);

    const gdi::Point p = wheel.GetPressurePoint();
    const int textHeight = surface.GetTextHeight(213, "145");
    // The comparison covers just the rows of the text, because DrawPressureOnly also draws the
    // lower arc, which the expected picture does not have.
    const gdi::Rect row{0, p.y, kSize, p.y + textHeight};
    ExpectedPicture expected;
    BaseDisplay other;
    other.SetTarget(&expected.dc, nullptr);
    // Text size 213 is scaled, so the second display needs the same scale as the first, and its
    // page must be black for the pixels around the glyphs to match.
    other.SetScale(Scale());
    other.FillRect({0, 0, kSize, kSize}, colour::Black);
    other.DrawTextCentred(p, "145", colour::Black, colour::Green, 213);
    int differences = 0;
    for (int y = row.top; y < row.bottom; ++y) {
        for (int x = row.left; x < row.right; ++x) {
            differences += dc.GetPixel(x, y) != expected.dc.GetPixel(x, y);
        }
    }
    EXPECT_EQ(differences, 0);
    EXPECT_GT(In(colour::Green, row).count, 0);
    // Only the lower arc besides: nothing white above the text.
    EXPECT_EQ(In(colour::White, {0, 0, kSize, p.y}).count, 0);
    EXPECT_GT(In(colour::White, {0, p.y + textHeight, kSize, kSize}).count, 0);
}

TEST_F(WheelTest, the_upper_arc_colour_follows_its_flag_and_the_temperature_colour)
{
    const struct
    {
        std::uint8_t flag;
        int temperatureStatus;
        gdi::ColorRef arc;
    } cases[] = {
        {1, 2, colour::Amber}, {1, 1, colour::Amber}, {1, 0, colour::Green},
        {1, 3, colour::Green}, {0, 2, colour::White}, {0, 0, colour::White},
    };
    // The top 60 degrees of the circle: x within r sin 30 of the centre and
    // y down to r (1 - cos 30) below the top.
    const int halfSpan = static_cast<int>(40 * std::sin(std::numbers::pi / 6));
    const int depth = static_cast<int>(40 * (1 - std::cos(std::numbers::pi / 6)));
    // Rows 0 to 47 end just above the temperature text, so the arc is the one thing that can show
    // here.
    const gdi::Rect above{0, 0, kSize, wheel.GetTemperaturePoint().y};
    for (const auto& c : cases) {
        Clear();
        WheelStatus status;
        status.temperature = 150.0f;
        status.temperatureStatus = c.temperatureStatus;
        status.flags[1] = c.flag;
        wheel.Draw(status);
        const PixelBox arc = In(c.arc, above);
        // The flag is an 8-bit integer, which a stream would print as a character, hence the
        // conversion to int.
        SCOPED_TRACE(::testing::Message() << int(c.flag) << " " << c.temperatureStatus);
        // The box of a colour that was not found says nothing, so the test stops here rather than
        // compare its edges.
        ASSERT_GT(arc.count, 0);
        EXPECT_NEAR(arc.left, L + W / 2 - halfSpan, 1);
        EXPECT_NEAR(arc.right, L + W / 2 + halfSpan, 1);
        EXPECT_NEAR(arc.top, T, 1);
        EXPECT_NEAR(arc.bottom, T + depth, 1);
        // The window starts at (0, 0), so right × bottom is its area. Taking off the black pixels
        // must leave exactly the arc, which shows that no second colour is present.
        EXPECT_EQ(arc.count, above.right * above.bottom - In(colour::Black, above).count);
    }
}

TEST_F(WheelTest, the_lower_arc_is_white_across_the_bottom_sixty_degrees)
{
    WheelStatus status;
    status.pressureStatus = 1;
    wheel.Draw(status);
    const int halfSpan = static_cast<int>(40 * std::sin(std::numbers::pi / 6));
    const int depth = static_cast<int>(40 * (1 - std::cos(std::numbers::pi / 6)));
    // The flag for the upper arc is clear, so that arc is white as well. The window starts at row
    // 90, below the middle of the wheel, to keep it out of the measured box.
    const PixelBox arc = In(colour::White, {0, T + H / 2 + 10, kSize, kSize});
    ASSERT_GT(arc.count, 0);
    EXPECT_NEAR(arc.left, L + W / 2 - halfSpan, 2);
    EXPECT_NEAR(arc.right, L + W / 2 + halfSpan, 2);
    EXPECT_NEAR(arc.top, T + H - depth, 2);
    EXPECT_NEAR(arc.bottom, T + H - 1, 1);
}

TEST_F(WheelTest, bar_marks_show_in_green_beside_the_number_only_with_their_flag)
{
    WheelStatus status;
    // The statuses and the flag are chosen so that nothing else is green, which lets the test find
    // the marks by colour alone.
    status.temperatureStatus = 1;
    status.pressureStatus = 3;
    status.flags[1] = 1; // amber arc with the amber temperature
    wheel.Draw(status);
    EXPECT_EQ(Find(colour::Green).count, 0);

    status.flags[2] = 1;
    // Drawn over the first picture without a Clear: that one had no green at all, so what is found
    // now belongs to the marks.
    wheel.Draw(status);
    // The page is split at the wheel's centre, x = 80. The marks should be centred near 70 and 90
    // with the same number of pixels on both sides.
    const PixelBox left = In(colour::Green, {0, 0, L + W / 2, kSize});
    const PixelBox right = In(colour::Green, {L + W / 2, 0, kSize, kSize});
    ASSERT_GT(left.count, 0);
    EXPECT_EQ(left.count, right.count);
    EXPECT_NEAR((left.left + left.right) / 2, wheel.GetMarkLeft().x, 2);
    EXPECT_NEAR((right.left + right.right) / 2, wheel.GetMarkRight().x, 2);
    EXPECT_GE(left.top, wheel.GetNumberPoint().y);
    EXPECT_LT(left.bottom, wheel.GetPressurePoint().y);
}

TEST_F(WheelTest, an_unknown_status_draws_its_value_in_black)
{
    WheelStatus status;
    status.temperature = 300.0f;
    status.temperatureStatus = 9;
    status.pressure = 1000000.0f;
    status.pressureStatus = -1;
    // Number 0 has an empty text, so no digits of its own disturb the black area checked below.
    wheel.SetNumber(0);
    wheel.Draw(status);
    // The area spans x 41 to 118 and rows 48 to 107, between the upper arc and the lower one that
    // starts near row 115. It holds both values, so a wholly black area means they were written in
    // black.
    const gdi::Rect inner{L + 1, wheel.GetTemperaturePoint().y, L + W - 1, T + H - 12};
    EXPECT_EQ(In(colour::Black, inner).count, (inner.right - inner.left) * (inner.bottom - inner.top));
}

TEST_F(WheelTest, the_a320_page_shows_xx_for_status_1_and_white_arcs)
{
    WheelStatus status;
    status.temperature = 150.0f;
    status.temperatureStatus = 1;
    // In Draw this flag would turn the upper arc amber or green. It is set here to show that
    // DrawA320 does not look at it for the arc's colour.
    status.flags[1] = 1;
    wheel.SetNumber(3);
    wheel.DrawA320(status);
    const gdi::Point t = wheel.GetTemperaturePoint();
    const int textHeight = surface.GetTextHeight(213, "XX");
    const PixelBox xx = In(colour::Amber, {0, t.y, kSize, t.y + textHeight});
    ASSERT_GT(xx.count, 0);
    EXPECT_NEAR((xx.left + xx.right) / 2, t.x, 2);
    // The inked part of a text is narrower than its measured width, because the width includes the
    // space around the glyphs, hence the tolerance of 3.
    EXPECT_NEAR(xx.right - xx.left + 1, surface.GetTextWidth(213, "XX"), 3);
    // Both arcs white whatever the flag; the pressure is not drawn.
    EXPECT_GT(In(colour::White, {0, 0, kSize, t.y}).count, 0);
    EXPECT_EQ(Find(colour::Green).count, 0);

    Clear();
    // Status 0 replaces the amber XX with the value in green. The checks then make sure that no
    // amber is left and that the upper arc, green in Draw for this flag and status, has not
    // followed.
    status.temperatureStatus = 0;
    wheel.DrawA320(status);
    const PixelBox value = In(colour::Green, {0, t.y, kSize, t.y + textHeight});
    EXPECT_GT(value.count, 0);
    EXPECT_EQ(In(colour::Amber, {0, 0, kSize, kSize}).count, 0);
    EXPECT_EQ(In(colour::Green, {0, 0, kSize, t.y}).count, 0);
}

TEST_F(WheelTest, draw_arc_draws_one_arc_in_the_colour_given)
{
    // The second argument picks the arc, false for the lower and true for the upper. Different
    // colours let both be drawn without a Clear and still be found apart.
    wheel.DrawArc(colour::Cyan, false);
    const PixelBox lower = Find(colour::Cyan);
    ASSERT_GT(lower.count, 0);
    EXPECT_GT(lower.top, T + H / 2);
    wheel.DrawArcWhite(true);
    const PixelBox upper = Find(colour::White);
    ASSERT_GT(upper.count, 0);
    EXPECT_LT(upper.bottom, T + H / 2);
}

using WheelUnitsTest = WheelFixture;

TEST_F(WheelUnitsTest, legend_texts_and_degree_circle)
{
    WheelUnits units;
    units.SetPlacement(Placement(10, 40, 30, 10)); // 40 by 160 at (120, 40)
    const int w = surface.GetTextWidth(160, "C");
    const int h = surface.GetTextHeight(160, "C");
    // The texts are centred on the box, 120 + 20 = 140, and stand 10 %, 40 % and 70 % down its
    // height of 160: 40 + 16, 40 + 64 and 40 + 112.
    EXPECT_EQ(units.GetCPoint().x, 140);
    EXPECT_EQ(units.GetCPoint().y, 56);
    EXPECT_EQ(units.GetRPoint().y, 104);
    EXPECT_EQ(units.GetPsiPoint().y, 152);
    const gdi::Rect circle = units.GetDegreeCircle();
    // The circle stands one width of "C" to the left of the text's centre and is half a character
    // wide and high.
    EXPECT_EQ(circle.left, 140 - w);
    EXPECT_EQ(circle.top, 56);
    EXPECT_EQ(circle.right, 140 - w + w / 2);
    EXPECT_EQ(circle.bottom, 56 + h / 2);

    Clear();
    units.Draw();
    const gdi::Rect rRow{0, 104, kSize, 104 + h};
    const gdi::Rect psiRow{0, 152, kSize, 152 + h};
    EXPECT_GT(In(colour::White, rRow).count, 0);
    EXPECT_EQ(In(colour::Cyan, rRow).count, 0);
    EXPECT_GT(In(colour::Cyan, psiRow).count, 0);
    // The window ends where the R row begins, so it holds just the degree circle and the "C". Its
    // leftmost cyan pixel must be the circle's edge.
    const PixelBox top = In(colour::Cyan, {0, 0, kSize, 104});
    EXPECT_EQ(top.left, circle.left); // the degree circle leads the "C"
    EXPECT_EQ(top.top, 56);

    Clear();
    // This legend has REL in cyan in the middle row, where Draw writes in white, and leaves the
    // psi row empty.
    units.DrawRelative();
    EXPECT_EQ(Find(colour::White).count, 0);
    const PixelBox rel = In(colour::Cyan, rRow);
    EXPECT_NEAR(rel.right - rel.left + 1, surface.GetTextWidth(160, "REL"), 3);
    EXPECT_EQ(In(colour::Cyan, psiRow).count, 0);

    Clear();
    units.DrawPsi();
    // Everything above row 152 must be free of cyan, so neither the degree sign with its "C" nor
    // REL may appear with DrawPsi.
    EXPECT_EQ(In(colour::Cyan, {0, 0, kSize, 152}).count, 0);
    EXPECT_GT(In(colour::Cyan, psiRow).count, 0);
}

// 80 by 40 pixels at (40, 40).
class UDoorTest : public WheelFixture
{
protected:
    static constexpr int L = 40, T = 40, R = 120, B = 80, W = 80, H = 40;
    // A truncated fraction of a length from a base, as the expected positions need it: Frac(40,
    // 0.25, 80) is 60.
    static int Frac(int base, double f, int length) { return base + static_cast<int>(f * length); }
};

TEST_F(UDoorTest, every_state_on_both_sides)
{
    const struct
    {
        int state;
        bool drawn;
        // Closed state 0 is green, 1 and 3 are red, and 2, 4 and -1 draw nothing. The colour is
        // unused where drawn is false.
        gdi::ColorRef colour;
    } states[] = {{0, true, colour::Green}, {1, true, colour::Red}, {2, false, 0},
                  {3, true, colour::Red},   {4, false, 0},          {-1, false, 0}};
    const double xs[4] = {0.2, 0.4, 0.6, 0.8};
    // Lower ends of the four hatch lines, left to right. Side 1 is the mirror image of side 0, so
    // its list is the same one reversed.
    const double ys[2][4] = {{0.2, 0.35, 0.55, 0.75}, {0.75, 0.55, 0.35, 0.2}};
    for (int side = 0; side < 2; ++side) {
        UDoor door;
        door.SetPosition(side);
        door.SetPlacement(Placement(20, 10, 10, 10));
        for (const auto& s : states) {
            SCOPED_TRACE(::testing::Message() << "side " << side << " state " << s.state);
            Clear();
            door.Draw(s.state);
            if (!s.drawn) {
                EXPECT_EQ(CountNotBlack(), 0);
                continue;
            }
            // Every pixel that is not black has the state's colour, so no part of the door is
            // drawn in another one.
            EXPECT_EQ(CountNotBlack(), Find(s.colour).count);
            EXPECT_EQ(At(L + W / 2, T), s.colour); // top edge
            // The door is a right triangle under its top edge: side 0 has the upright on the right
            // and side 1 on the left. The opposite side is open, so it stays black at half height.
            const int wallX = side == 0 ? R : L;
            const int openX = side == 0 ? L : R;
            EXPECT_EQ(At(wallX, T + H / 2), s.colour);
            EXPECT_EQ(At(openX, T + H / 2), colour::Black);
            // The hypotenuse through the middle of the box.
            EXPECT_EQ(In(s.colour, {L + W / 2 - 1, T + H / 2 - 1, L + W / 2 + 2, T + H / 2 + 2}).count > 0,
                      true);
            for (int i = 0; i < 4; ++i) {
                const int x = Frac(L, xs[i], W);
                const int y = Frac(T, ys[side][i], H);
                // The hatch lines hang from the top edge. They are probed one pixel inside both
                // ends, which does not depend on whether the end pixel itself is drawn; the first
                // on side 0 runs at x = 56 from row 40 to 48.
                EXPECT_EQ(At(x, T + 1), s.colour) << i;
                EXPECT_EQ(At(x, y - 1), s.colour) << i;
            }
        }
    }
}

TEST_F(UDoorTest, the_alternate_hatch_and_the_side_clamp)
{
    UDoor door;
    door.SetAlternateShape();
    // Sides outside 0 and 1 are brought to the nearest one, so 7 becomes 1 here and -4 becomes 0
    // further down.
    door.SetPosition(7);
    EXPECT_EQ(door.GetSide(), 1);
    door.SetPlacement(Placement(20, 10, 10, 10));
    const double xs[4] = {0.1, 0.25, 0.45, 0.65};
    const double y0[4] = {0, 0.25, 0.45, 0.65};
    const double y1[4] = {0.85, 0.65, 0.45, 0.25};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(door.GetHatch(0, i).x, Frac(L, xs[i], W));
        EXPECT_EQ(door.GetHatch(0, i).y, Frac(T, y0[i], H));
        EXPECT_EQ(door.GetHatch(1, i).x, Frac(L, xs[i], W) + 1); // one pen width right
        EXPECT_EQ(door.GetHatch(1, i).y, Frac(T, y1[i], H));
    }
    Clear();
    door.Draw(0);
    EXPECT_EQ(At(Frac(L, 0.1, W) + 1, Frac(T, 0.85, H) - 1), colour::Green);
    door.SetPosition(-4);
    EXPECT_EQ(door.GetSide(), 0);
}

// 80 by 10 pixels at (80, 80).
class UDoorBTest : public WheelFixture
{
protected:
    static constexpr int L = 80, T = 80, R = 160, B = 90, W = 80, h = 10;
    void Place(UDoorB& door) { door.SetPlacement(Placement(20, 2.5, 20, 20)); }
    // A PixelBox includes its right and bottom pixels while a Rect ends one past them, so 1 is
    // taken off before comparing. One pixel of rounding is allowed on each edge.
    static bool Near(const PixelBox& box, const gdi::Rect& r)
    {
        return std::abs(box.left - r.left) <= 1 && std::abs(box.top - r.top) <= 1 &&
               std::abs(box.right - (r.right - 1)) <= 1 && std::abs(box.bottom - (r.bottom - 1)) <= 1;
    }
};

TEST_F(UDoorBTest, default_shape_layout)
{
    UDoorB door;
    Place(door);
    // The hinges are at 75 % and 25 % of the width, x = 140 and 100. The circles lie outward of
    // them, with the box's height as diameter and centred on the bay line at row 80.
    const int pa = L + 60, pc = L + 20;
    const gdi::Rect c0 = door.GetCircle(0), c1 = door.GetCircle(1);
    EXPECT_EQ(c0.left, pa);
    EXPECT_EQ(c0.top, T - 5);
    EXPECT_EQ(c0.right, pa + h);
    EXPECT_EQ(c0.bottom, B - 5);
    EXPECT_EQ(c1.left, pc - h);
    EXPECT_EQ(c1.right, pc);
    const DisplayLine open0 = door.GetOpenLine(0), open1 = door.GetOpenLine(1);
    EXPECT_EQ(open0.x1, pa);
    EXPECT_EQ(open0.y1, T);
    // An open door hangs from its hinge and leans outward, side 0 from x = 140 to 152 and side 1
    // from 100 to 88, both dropping 53 pixels.
    EXPECT_EQ(open0.x2, L + 72);
    EXPECT_EQ(open0.y2, T + 53);
    EXPECT_EQ(open1.x1, pc);
    EXPECT_EQ(open1.x2, L + 8);
    EXPECT_EQ(open1.y2, T + 53);
    const DisplayLine e0 = door.GetExtension(0), e1 = door.GetExtension(1);
    EXPECT_EQ(e0.x1, pa + h);
    EXPECT_EQ(e0.x2, R);
    EXPECT_EQ(e1.x1, pc - h);
    EXPECT_EQ(e1.x2, L);
    EXPECT_EQ(door.GetAcross(0).x1, L - h);
    EXPECT_EQ(door.GetAcross(1).x1, R + h);
    EXPECT_EQ(door.GetHingeLine(0).x1, pa + h);
    EXPECT_EQ(door.GetHingeLine(1).x1, pc - h);
    EXPECT_EQ(door.GetHingeLine(0).y2, B);
}

TEST_F(UDoorBTest, closed_states_lie_along_the_bay_line_other_states_drop_in_amber)
{
    const struct
    {
        // 0 and 2 are the closed states. Any other value, undefined ones such as -5 included,
        // draws the open door in amber.
        int state;
        bool closed;
    } states[] = {{0, true}, {2, true}, {1, false}, {3, false}, {-5, false}};
    for (int side = 0; side < 2; ++side) {
        for (const auto& s : states) {
            SCOPED_TRACE(::testing::Message() << "side " << side << " state " << s.state);
            UDoorB door;
            door.SetPosition(side);
            Place(door);
            Clear();
            door.Draw(s.state);
            const DisplayLine open = door.GetOpenLine(side);
            if (s.closed) {
                EXPECT_EQ(Find(colour::Amber).count, 0);
                EXPECT_EQ(At((L + R) / 2, T), colour::Green);
                // Top and bottom both equal T, so the closed door is a level line one pixel high
                // and no green hangs below it.
                EXPECT_EQ(In(colour::Green, {0, 0, kSize, kSize}).top, T);
                EXPECT_EQ(In(colour::Green, {0, 0, kSize, kSize}).bottom, T);
            } else {
                EXPECT_EQ(Find(colour::Green).count, 0);
                const PixelBox amber = Find(colour::Amber);
                // The line's end point is not painted, so the lowest amber row is expected one
                // above open.y2.
                EXPECT_NEAR(amber.bottom, open.y2 - 1, 1);
                EXPECT_EQ(At((open.x1 + open.x2) / 2, (open.y1 + open.y2) / 2), colour::Amber);
            }
            // The hinge circle in white, its extension and the line across.
            const gdi::Rect circle = door.GetCircle(side);
            // The window reaches one pixel past the circle sideways and can take in the start of a
            // line that meets it. The tolerance in Near allows for that.
            EXPECT_TRUE(Near(In(colour::White, {circle.left - 1, T - 8, circle.right + 1, T + 8}),
                             {circle.left, circle.top, circle.right, circle.bottom}));
            const DisplayLine e = door.GetExtension(side);
            EXPECT_EQ(At((e.x1 + e.x2) / 2, T), colour::White);
            const DisplayLine a = door.GetAcross(side);
            EXPECT_EQ(At((a.x1 + a.x2) / 2, T), colour::White);
        }
    }
}

TEST_F(UDoorBTest, the_alternate_shape_hinges_outside_the_box_and_has_no_line_across)
{
    UDoorB door;
    door.SetAlternateShape();
    door.SetPosition(1);
    Place(door);
    const gdi::Rect c1 = door.GetCircle(1);
    // Here the circles begin at the box's edges, x = 160 to 170 and 70 to 80, and the extensions
    // go on to two more box heights beyond them, to 190 and 50.
    EXPECT_EQ(c1.left, R);
    EXPECT_EQ(c1.right, R + h);
    EXPECT_EQ(door.GetCircle(0).left, L - h);
    EXPECT_EQ(door.GetExtension(1).x2, R + 3 * h);
    EXPECT_EQ(door.GetExtension(0).x2, L - 3 * h);
    // The open doors lean inward in this shape: side 0 ends 40 % across at x = 112, side 1 goes
    // from 160 to 128, and both drop 50 pixels instead of 53.
    EXPECT_EQ(door.GetOpenLine(0).x2, L + 32);
    EXPECT_EQ(door.GetOpenLine(0).y2, T + 50);
    EXPECT_EQ(door.GetOpenLine(1).x1, R);
    EXPECT_EQ(door.GetOpenLine(1).x2, L + 48);

    Clear();
    door.Draw(2);
    EXPECT_EQ(At((L + R) / 2, T), colour::Green);
    EXPECT_EQ(At(R + 2 * h, T), colour::White); // extension
    EXPECT_EQ(At(L - h / 2, T), colour::Black); // no line across
    // With side 1 chosen, the hinge parts are all on the right, so nothing white may appear left
    // of the box.
    EXPECT_EQ(In(colour::White, {0, 0, L, kSize}).count, 0);

    Clear();
    door.Draw(1);
    const DisplayLine open = door.GetOpenLine(1);
    EXPECT_EQ(At((open.x1 + open.x2) / 2, (open.y1 + open.y2) / 2), colour::Amber);
    EXPECT_NEAR(Find(colour::Amber).bottom, open.y2 - 1, 1);
    EXPECT_EQ(Find(colour::Green).count, 0);
}

TEST_F(UDoorBTest, the_amber_and_hinge_entry_points)
{
    UDoorB door;
    Place(door);
    Clear();
    // This draws the closed line in amber without the white hinge parts, as the equal counts show.
    door.DrawAmberState2();
    EXPECT_EQ(At((L + R) / 2, T), colour::Amber);
    EXPECT_EQ(CountNotBlack(), Find(colour::Amber).count);
    Clear();
    door.DrawAmberState0();
    // The amber reaches row 84, the last row of side 0's circle, so this call draws more than the
    // level line. No position was set, and the door uses side 0.
    EXPECT_EQ(Find(colour::Amber).bottom, door.GetCircle(0).bottom - 1);
    EXPECT_EQ(CountNotBlack(), Find(colour::Amber).count);

    Clear();
    // The hinge line and the extension are separate calls. The pixels at (150, 89) and (159, 80)
    // tell them apart: each call must paint its own and leave the other black.
    door.DrawHingeLine(colour::White);
    const DisplayLine hinge = door.GetHingeLine(0);
    EXPECT_EQ(At(hinge.x1, B - 1), colour::White);
    EXPECT_EQ(At(R - 1, T), colour::Black); // no extension
    Clear();
    door.DrawHingeExtension(colour::White);
    EXPECT_EQ(At(R - 1, T), colour::White);
    EXPECT_EQ(At(hinge.x1, B - 1), colour::Black);
}

} // namespace
