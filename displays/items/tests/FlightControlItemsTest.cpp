// The F/CTL page's surface scales, rudder, hydraulic-system letters and
// computer boxes, drawn offscreen at the trainer's scale and compared with
// the lines, arcs and texts drawn by the surface's primitives at points
// computed here from the items' rectangles.
#include "ItemFixture.h"

#include "displays/items/FltCtlsRudder.h"
#include "displays/items/FltCtlsSysId.h"
#include "displays/items/SdFccBox.h"
#include "displays/items/SdSurfaceLine.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

namespace colour = DisplayColour;

// n design units at the trainer's scale, rounded.
int S(int n)
{
    // Adding 0.5 before truncating rounds to nearest for positive n. Callers subtract S(n) instead
    // of passing a negative n, because the two differ: 1.3 + 0.5 truncates to 1, but -1.3 + 0.5
    // truncates to 0, so offsets left and right of a point would no longer match.
    return static_cast<int>(std::trunc(n * ItemFixture::kScale + 0.5));
}

// Each test draws with the item, repeats the picture on expectedSurface through the Expect
// helpers, and requires Differences() to be 0. The helpers draw at once, so their call order is
// the expected painting order where colours overlap.
class SurfaceLineTest : public ItemFixture
{
protected:
    // 4 % × 20 % at (40 %, 30 %): L 134, T 101, W 13, H 67; the scale at
    // x 140, the neutral position at 101 + 33.
    static constexpr int kT = 101, kB = 168, kX = 140, kHalf = 33, kCentreY = 134;

    // Positive values go up the screen. The offset is truncated before it is subtracted, so v and
    // -v lie equally far from the centre: 0.5 gives 134 - 16 = 118 and -0.5 gives 150. A value of
    // -1 gives 167, one pixel short of kB.
    static int Y(double v) { return kCentreY - static_cast<int>(std::trunc(kHalf * v)); }

    void Place(SdSurfaceLine& line, bool left)
    {
        if (left) {
            line.SetLeftSide();
        } else {
            line.SetRightSide();
        }
        line.SetPlacement(At(4.0, 20.0, 40.0, 30.0));
    }
    // The unmarked scale looks the same for both sides, so it takes no side argument. Only the
    // line takes the colour c; the end boxes stay white even when the line is amber.
    void ExpectPlainScale(gdi::ColorRef c)
    {
        expectedSurface.DrawLine({kX, kT, kX, kB}, 1, c);
        // The end boxes lie inside the scale. 67 * 5 / 100 is 3 in integer arithmetic, so they
        // cover y 101 to 104 and 165 to 168.
        expectedSurface.DrawRect({kX - S(3), kT, kX + S(3), kT + 67 * 5 / 100}, 1, colour::White);
        expectedSurface.DrawRect({kX - S(3), kB - 67 * 5 / 100, kX + S(3), kB}, 1, colour::White);
    }
    // Here the end boxes and ticks lie on one side of the line, the side given by left. The line
    // and ticks take c, while the boxes stay white.
    void ExpectMarkedScale(gdi::ColorRef c, bool left, double limit)
    {
        const int end = left ? kX - S(6) : kX + S(6);
        const int capX = left ? kX - S(6) : kX + S(6);
        expectedSurface.DrawLine({kX, kT, kX, kB}, 1, c);
        // Unlike the plain scale's boxes, these reach past the ends: the upper one straddles kT,
        // and the lower one starts at kB and hangs below it.
        expectedSurface.DrawRect({capX, kT - S(12), kX, kT + S(4)}, 1, colour::White);
        expectedSurface.DrawRect({capX, kB, kX, kB + S(8)}, 1, colour::White);
        expectedSurface.DrawLine({kX, kCentreY, end, kCentreY}, 1, c);
        expectedSurface.DrawLine({kX, Y(limit), end, Y(limit)}, 1, c);
    }
    // The pointer is an open-ended list of three green lines forming a triangle, its tip on the
    // scale at Y(v) and its upright base S(20) away. Here left names the side of the base, which
    // is not always the side the item was set to.
    void ExpectPointer(double v, bool left)
    {
        const int base = left ? kX - S(20) : kX + S(20), y = Y(v), h = S(8);
        expectedSurface.DrawLine({base, y - h, base, y + h}, 1, colour::Green);
        expectedSurface.DrawLine({base, y - h, kX, y}, 1, colour::Green);
        expectedSurface.DrawLine({kX, y, base, y + h}, 1, colour::Green);
    }
    void ExpectXX(int x)
    {
        TextRecord t;
        t.x = x;
        t.y = kCentreY;
        t.text = "XX";
        t.background = colour::Black;
        t.textColour = colour::Amber;
        t.flags = TextRecord::kSize160;
        expectedSurface.DrawTextRecord(t);
    }
};

// Converting a double that does not fit an int is undefined in C++, so PositionY has to bound the
// offset first. A value of 3 is still well inside the bound and gives 134 - 99 = 35.
TEST_F(SurfaceLineTest, positions_far_past_the_ends_or_not_a_number_stay_defined)
{
    SdSurfaceLine line;
    Place(line, true);
    // Beyond the scale the pointer goes on past its ends, held a million pixels out.
    EXPECT_EQ(line.PositionY(3.0), kCentreY - 3 * kHalf);
    EXPECT_EQ(line.PositionY(1e30), kCentreY - (1 << 20));
    EXPECT_EQ(line.PositionY(-1e30), kCentreY + (1 << 20));
    EXPECT_EQ(line.PositionY(std::numeric_limits<double>::infinity()), kCentreY - (1 << 20));
    // NaN compares false with everything, so a plain range check does not catch it. The expected
    // result is the neutral position.
    EXPECT_EQ(line.PositionY(std::numeric_limits<double>::quiet_NaN()), kCentreY);
    // These two calls have no expected picture; they exercise the drawing paths with values near
    // the float limit and with NaN, which must run to completion.
    line.DrawPair(3e38f, -3e38f);
    line.DrawWithMarks(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f, 0, true);
}

TEST_F(SurfaceLineTest, pointers_stand_at_the_position_along_the_half_scale)
{
    {
        // 0.5 puts the tip a quarter of the height above the centre.
        SdSurfaceLine line;
        Place(line, true);
        // 33 * 0.5 is 16.5, truncated to 16, so the tip stands at y 118.
        EXPECT_EQ(line.PositionY(0.5), kCentreY - 16);
        line.Draw(0.5f);
        ExpectPlainScale(colour::White);
        ExpectPointer(0.5, true);
        EXPECT_EQ(Differences(), 0);
    }
    Clear();
    {
        SdSurfaceLine line;
        Place(line, false);
        EXPECT_EQ(line.PositionY(-1.0), kCentreY + kHalf);
        // Draw puts the pointer on the item's own side, so a right-hand item is expected with its
        // base to the right.
        line.Draw(-1.0f);
        ExpectPlainScale(colour::White);
        ExpectPointer(-1.0, false);
        EXPECT_EQ(Differences(), 0);
    }
    Clear();
    {
        SdSurfaceLine line;
        Place(line, true);
        // DrawPair shares one scale between two pointers: the first value goes to the left and the
        // second to the right. Their tips are at 134 - 6 = 128 and 134 + 9 = 143.
        line.DrawPair(0.2f, -0.3f);
        ExpectPlainScale(colour::White);
        ExpectPointer(0.2, true);
        ExpectPointer(-0.3, false);
        EXPECT_EQ(Differences(), 0);
    }
}

// Status 1 replaces the pointer with "XX", while 0 and 2 keep it. Validity alone picks the scale
// colour, so an invalid value and a missing pointer are separate conditions, as the third case
// shows with a white scale and "XX".
TEST_F(SurfaceLineTest, marked_scales_put_the_pointer_or_xx_opposite_the_ticks)
{
    struct Case
    {
        bool left, marks, valid;
        int status;
    } const cases[] = {
        {true, true, true, 0},   // white ticks on the left, pointer on the right
        {false, true, false, 1}, // amber scale, "XX" left of it, no pointer
        {true, true, true, 1},   // "XX" right of the scale
        {false, false, true, 2}, // plain scale, pointer on the left
        {true, false, false, 1},
    };
    for (const Case& c : cases) {
        Clear();
        SdSurfaceLine line;
        Place(line, c.left);
        // -0.08 puts the limit tick at 134 + 2 = 136, close to the neutral tick but on a row of
        // its own. DrawStatus is given the same mark and must not draw it.
        line.SetLimitMark(-0.08);
        const gdi::ColorRef scale = c.valid ? colour::White : colour::Amber;
        if (c.marks) {
            // The two 9.0 arguments leave no trace in the expected picture, so a pointer taken
            // from the wrong argument would show up as a difference.
            line.DrawWithMarks(0.4f, 9.0f, 9.0f, c.status, c.valid);
            ExpectMarkedScale(scale, c.left, -0.08);
        } else {
            line.DrawStatus(0.4f, 9.0f, 9.0f, c.status, c.valid);
            ExpectPlainScale(scale);
        }
        if (c.status == 1) {
            ExpectXX(c.left ? kX + S(10) : kX - S(30));
        } else {
            // DrawWithMarks and DrawStatus put the pointer opposite the item's side, the reverse
            // of Draw, hence the negated flag.
            ExpectPointer(0.4, !c.left);
        }
        EXPECT_EQ(Differences(), 0) << c.left << c.marks << c.status;
        // Two blank pictures would also compare equal, so this checks separately that green is
        // present exactly when a pointer is expected.
        EXPECT_EQ(Find(colour::Green).count > 0, c.status != 1) << c.left << c.marks << c.status;
    }
}

class RudderTest : public ItemFixture
{
protected:
    // 20 % × 10 % at (30 %, 30 %): L 101, T 101, R 168, B 134, W 67, H 33;
    // the pivot at the top centre (134, 101).
    static constexpr int kL = 101, kT = 101, kR = 168, kB = 134, kW = 67, kH = 33, kPx = 134;

    // Angle a in degrees, clamped to ±m, at radius r from the pivot. Zero points straight down and
    // positive angles swing left. Truncating the offsets rather than the coordinates keeps a and
    // -a mirrored: at 45° and radius 33 the x values are 134 - 23 and 134 + 23.
    static gdi::Point P(double a, double r, double m)
    {
        const double c = std::clamp(a, -m, m) * std::numbers::pi / 180.0;
        return {kPx - static_cast<int>(std::trunc(r * std::sin(c))),
                kT + static_cast<int>(std::trunc(r * std::cos(c)))};
    }
    void Line(gdi::Point a, gdi::Point b, gdi::ColorRef c, unsigned pen = 1)
    {
        expectedSurface.DrawLine({a.x, a.y, b.x, b.y}, pen, c);
    }
    // With integer division this is 101 - 6, 134 - 5 * 22, 168 + 6 and 134, that is (95, 24) to
    // (174, 134). The box reaches far above the pivot so that its lower part forms the scale.
    gdi::Rect ArcRect() const { return {kL - kW / 10, kB - 5 * (kW / 3), kR + kW / 10, kB}; }
    gdi::Rect PivotCircle() const { return {kPx - S(10), kT - S(10), kPx + S(10), kT + S(10)}; }

    // Arc, stops and ticks of the scale, in white.
    void ExpectScale()
    {
        const gdi::Rect arc = ArcRect();
        const gdi::Point start{arc.left + S(40), kB}, end{arc.right - S(40), kB};
        expectedSurface.DrawArc(arc, start, end, 1, colour::White);
        const gdi::Rect outer{arc.left - S(6), arc.top - S(6), arc.right + S(6), arc.bottom + S(6)};
        expectedSurface.DrawArc(outer, start, {start.x + S(12), kB}, 1, colour::White);
        expectedSurface.DrawArc(outer, {end.x - S(12), kB}, end, 1, colour::White);
        // The limit of 89 keeps the clamp out of play. The ticks are tiny: at 52° the radii 34.32
        // and 35.97 give (107, 122) and (106, 123), so a slight change of either factor can lose
        // or move a pixel.
        for (double a : {52.0, 45.0, -52.0, -45.0}) {
            const double far = std::fabs(a) == 52.0 ? 1.09 : 1.08;
            Line(P(a, 1.04 * kH, 89), P(a, far * kH, 89), colour::White);
        }
    }
    // The rudder is two lines from the sides of the pivot circle meeting at the tip, with no line
    // closing the top.
    void ExpectRudder(gdi::Point tip, gdi::ColorRef c)
    {
        Line({kPx - S(10), kT}, tip, c);
        Line({kPx + S(10), kT}, tip, c);
    }
};

TEST_F(RudderTest, the_rudder_turns_45_degrees_per_unit_and_stops_at_55)
{
    struct Case
    {
        double rudder;
        gdi::Point tip; // from the pivot at radius H, positive angles to the left
    } const cases[] = {
        {1.0, {kPx - 23, kT + 23}},  // 45°: trunc(33 sin 45°) = 23
        {1.5, {kPx - 27, kT + 18}},  // 67.5° stops at 55°: 27.03, 18.93
        {-1.5, {kPx + 27, kT + 18}}, // −55°
        {0.0, {kPx, kT + kH}},
    };
    for (const Case& c : cases) {
        Clear();
        FltCtlsRudder rudder;
        rudder.SetPlacement(At(20.0, 10.0, 30.0, 30.0));
        // RudderPoint takes degrees, a radius and a limit, whereas Draw takes units of 45°, hence
        // the multiplication here. Checking the point directly separates a wrong angle from a
        // wrong drawing.
        EXPECT_EQ(rudder.RudderPoint(c.rudder * 45.0, kH, 55.0).x, c.tip.x) << c.rudder;
        EXPECT_EQ(rudder.RudderPoint(c.rudder * 45.0, kH, 55.0).y, c.tip.y) << c.rudder;

        // Limits of 0.5 (22.5°) and 2 (90° stopped at 55°), trim 0.1 and −3.
        rudder.Draw(colour::Green, c.rudder, 0.5, 0.1);
        ExpectScale();
        // The trim line is cyan whatever colour is passed to Draw. 0.1 is 4.5°, which runs from
        // (132, 133) to (132, 138); the limit lines below take the passed colour.
        Line(P(4.5, kH, 55), P(4.5, 1.15 * kH, 55), colour::Cyan);
        Line(P(22.5, kH, 55), P(22.5, 1.15 * kH, 55), colour::Green);
        Line(P(-22.5, kH, 55), P(-22.5, 1.15 * kH, 55), colour::Green);
        ExpectRudder(c.tip, colour::Green);
        expectedSurface.DrawEllipse(PivotCircle(), 1, colour::Green);
        EXPECT_EQ(Differences(), 0) << c.rudder;
    }

    Clear();
    FltCtlsRudder rudder;
    rudder.SetPlacement(At(20.0, 10.0, 30.0, 30.0));
    rudder.Draw(colour::Amber, 0.0, 2.0, -3.0);
    ExpectScale();
    // A trim of -3 is -135°, held at -55°, the same pixels as the left-over limit line on that
    // side. The limit lines come later, so amber must cover the cyan here.
    Line(P(-55, kH, 55), P(-55, 1.15 * kH, 55), colour::Cyan);
    Line(P(55, kH, 55), P(55, 1.15 * kH, 55), colour::Amber);
    Line(P(-55, kH, 55), P(-55, 1.15 * kH, 55), colour::Amber);
    ExpectRudder({kPx, kT + kH}, colour::Amber);
    expectedSurface.DrawEllipse(PivotCircle(), 1, colour::Amber);
    EXPECT_EQ(Differences(), 0);
}

TEST_F(RudderTest, the_degrees_draw_masks_the_sides_and_keeps_the_last_trim)
{
    FltCtlsRudder rudder;
    rudder.SetPlacement(At(20.0, 10.0, 30.0, 30.0));
    // This call is made for its trim, 0.2 or 9°, which the item remembers; Clear then removes the
    // picture but not the stored value.
    rudder.Draw(colour::Green, 0.0, 0.5, 0.2);
    Clear();
    // DrawDegrees takes the rudder and limit angles in degrees, not units, and has no trim
    // argument.
    rudder.DrawDegrees(colour::Green, 20.0, 30.0);

    const gdi::Rect arc = ArcRect();
    expectedSurface.DrawArc(arc, {arc.left + S(40), kB}, {arc.right - S(40), kB}, 1, colour::White);
    // The ±30° marks on the scale radius (limit 40), 8 by 2 pixels.
    const gdi::Point p = P(30, kH, 40), q = P(-30, kH, 40);
    expectedSurface.FillEllipse({p.x - 4, p.y, p.x + 4, p.y + 2}, colour::White);
    expectedSurface.FillEllipse({q.x - 4, q.y, q.x + 4, q.y + 2}, colour::White);
    // The masks must follow the arc and marks, and precede the circle and lines, or they would
    // blacken parts of the rudder. They stop at kL and kR, so the arc's ends outside the item's
    // rectangle remain.
    expectedSurface.FillRect({kL, kT, p.x - S(30), kB}, colour::Black);
    expectedSurface.FillRect({q.x + S(30), kT, kR, kB}, colour::Black);
    expectedSurface.DrawEllipse(PivotCircle(), 1, colour::Green);
    // The remembered trim is drawn in white here, not in the cyan that Draw uses.
    Line(P(9, kH, 55), P(9, 1.15 * kH, 55), colour::White);
    ExpectRudder(P(20, kH, 55), colour::Green);
    Line(P(30, kH, 55), P(30, 1.15 * kH, 55), colour::Green);
    Line(P(-30, kH, 55), P(-30, 1.15 * kH, 55), colour::Green);
    EXPECT_EQ(Differences(), 0);
}

TEST_F(RudderTest, the_sweep_test_line_runs_to_90_degrees_and_starts_again_at_minus_90)
{
    FltCtlsRudder rudder;
    rudder.SetPlacement(At(20.0, 10.0, 30.0, 30.0));
    rudder.DrawSweepTest();
    EXPECT_DOUBLE_EQ(rudder.GetSweepAngle(), 0.05);
    // The angle advances before the line is drawn. At 0.05° the tip's y is 101 + 32 = 133, since
    // 32.99999 truncates, while a line still at 0° would end at 134.
    Line({kPx, kT}, P(0.05, kH, 40), colour::Red);
    EXPECT_EQ(Differences(), 0);
    double last = 0.0;
    // At 0.05° a call, 90° takes about 1800 calls, so 2000 leaves room for the wrap and still ends
    // the loop if it never comes. The loop stops at the first angle not above zero, and last holds
    // the one before it.
    for (int i = 0; i < 2000 && rudder.GetSweepAngle() > 0.0; ++i) {
        last = rudder.GetSweepAngle();
        rudder.DrawSweepTest();
    }
    EXPECT_GT(last, 89.9);
    // 0.05 has no exact binary form, so the sum may drift slightly past 90; the small tolerance
    // allows for that.
    EXPECT_LE(last, 90.0 + 1e-9);
    EXPECT_DOUBLE_EQ(rudder.GetSweepAngle(), -90.0);
}

class SysIdTest : public ItemFixture
{
protected:
    // 8 % × 4 % at (50 %, 50 %): L 168, T 168, B 168 + 13.
    static constexpr int kL = 168, kT = 168, kB = 181;

    void Place(FltCtlsSysId& id) { id.SetPlacement(At(8.0, 4.0, 50.0, 50.0)); }
    void ExpectLetter(int i, const char* text, gdi::ColorRef c)
    {
        TextRecord t;
        // Letters sit in columns one width of 'B' apart. The width is measured, not written as a
        // number, so the test follows the font.
        t.x = kL + i * expectedSurface.GetCharTextWidth(213, 'B');
        t.y = kT;
        t.text = text;
        t.background = colour::Grey;
        t.textColour = c;
        t.flags = 0x11;
        expectedSurface.DrawTextRecord(t);
    }
};

TEST_F(SysIdTest, letter_codes_draw_green_capitals_amber_lower_case_and_amber_x)
{
    struct Case
    {
        char code;
        const char* text;
        gdi::ColorRef colour;
    } const cases[] = {{'B', "B", colour::Green}, {'G', "G", colour::Green}, {'Y', "Y", colour::Green},
                       {'b', "B", colour::Amber}, {'g', "G", colour::Amber}, {'y', "Y", colour::Amber},
                       {'Q', "X", colour::Amber}, {'\0', "X", colour::Amber}};
    for (const Case& c : cases) {
        Clear();
        FltCtlsSysId id;
        Place(id);
        // Column 1 is used so that a letter drawn without its column offset would differ. Codes
        // outside the six known letters, the null character included, fall back to "X".
        id.DrawLetter(1, c.code);
        ExpectLetter(1, c.text, c.colour);
        EXPECT_EQ(Differences(), 0) << c.code;
        EXPECT_GT(Find(c.colour).count, 0) << c.code;
    }
}

TEST_F(SysIdTest, lost_systems_get_an_amber_mark_and_the_stored_letter_turns_amber)
{
    FltCtlsSysId id;
    Place(id);
    const int cw = expectedSurface.GetCharTextWidth(213, 'B');
    // With a zero width both letters would land on the same spot and the checks below would prove
    // little.
    ASSERT_GT(cw, 0);
    // The flags control the marks and the letter's case controls its colour, independently: 'G' is
    // flagged lost but stays green, and 'y' is flagged good but turns amber. The marks are painted
    // first, with the letters over them.
    id.DrawTwoMarked('G', 'y', false, true);
    expectedSurface.FillRect({kL - cw + S(2), kT - S(5), kL + cw / 2 - S(5), kB + S(12)}, colour::Amber);
    ExpectLetter(0, "G", colour::Green);
    ExpectLetter(1, "Y", colour::Amber);
    EXPECT_EQ(Differences(), 0);

    Clear();
    id.DrawTwoMarked('B', 'G', true, false);
    // The second mark is not the first one moved by a column; its left and right insets differ, so
    // each is written out.
    expectedSurface.FillRect({kL + cw - S(2), kT - S(5), kL + 2 * cw - S(4), kB + S(12)}, colour::Amber);
    ExpectLetter(0, "B", colour::Green);
    ExpectLetter(1, "G", colour::Green);
    EXPECT_EQ(Differences(), 0);

    Clear();
    id.SetLetter('Y');
    id.DrawStored(false);
    ExpectLetter(0, "Y", colour::Amber);
    EXPECT_EQ(Differences(), 0);
    Clear();
    // The letter set once must survive the amber draw; the same 'Y' is now expected in green.
    id.DrawStored(true);
    ExpectLetter(0, "Y", colour::Green);
    EXPECT_EQ(Differences(), 0);
}

using FccBoxTest = ItemFixture;

TEST_F(FccBoxTest, the_frame_and_digit_turn_amber_when_the_computer_is_lost)
{
    // 20 % × 10 % at (10 %, 20 %): L 33, T 67, R 100, B 100, W 67.
    const int l = 33, t = 67, r = 100, b = 100, w = 67;
    for (bool valid : {true, false}) {
        Clear();
        SdFccBox box;
        box.SetPlacement(At(20.0, 10.0, 10.0, 20.0));
        box.DrawLabelled("PRIM", '1', valid);
        const gdi::ColorRef frame = valid ? colour::White : colour::Amber;
        // The frame is open: a bottom line, the right side and a short stub along the top. The
        // stub is 67 * 10 / 100 = 6 pixels, from x 100 to 94.
        expectedSurface.DrawLine({l, b, r, b}, 1, frame);
        expectedSurface.DrawLine({r, b, r, t}, 1, frame);
        expectedSurface.DrawLine({r, t, r - w * 10 / 100, t}, 1, frame);
        // Both text offsets come from the width, even the vertical one: x is 100 - 10 = 90 and y
        // is 67 + 4 = 71.
        expectedSurface.DrawTextAt(r - w * 15 / 100, t + w * 7 / 100, "1", colour::Black,
                                   valid ? colour::Green : colour::Amber, 213);
        // The label stays white in both cases; losing the computer affects the frame and the
        // digit.
        expectedSurface.DrawTextAt(l, t + w * 7 / 100, "PRIM", colour::Black, colour::White, 213);
        EXPECT_EQ(Differences(), 0) << valid;
        EXPECT_EQ(Find(colour::Green).count > 0, valid);
    }
}

} // namespace
