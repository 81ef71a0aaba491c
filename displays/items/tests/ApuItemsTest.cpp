// The APU page's speed and EGT dials and its bleed, drawn offscreen at the
// trainer's scale and compared with the arcs, marks, needles and texts drawn
// by the surface's primitives at points computed here from the dial
// geometry, the interpolation tables and the pointer formula.
#include "ItemFixture.h"

#include "core/MathConstants.h"
#include "displays/items/A320ApuEgt.h"
#include "displays/items/ApuBleed.h"
#include "displays/items/ApuEgt.h"
#include "displays/items/ApuN1.h"

#include <cmath>
#include <optional>

namespace {

namespace colour = DisplayColour;

// Every dial at 24 % × 24 % from (30 %, 30 %): the square (101, 101)–(181,
// 181), centre (141, 141), radius 40.
constexpr int kC = 141, kR = 40;
constexpr gdi::Rect kRect{101, 101, 181, 181};

// The point at radius r and scale angle a (0 down, counter-clockwise).
gdi::Point ScaleAt(int r, double a)
{
    // Screen y grows downward, so adding the cosine puts angle 0 at the bottom, and 90 is on the
    // right. Offsets are cut towards the centre: radius 40 at -35 gives -22.9 and 32.8, hence
    // (119, 173).
    return {kC + static_cast<int>(std::trunc(r * std::sin(a * MathConstants::kDegToRad))),
            kC + static_cast<int>(std::trunc(r * std::cos(a * MathConstants::kDegToRad)))};
}

// The pointer point of a pointer angle (0 up, clockwise) on the rim.
gdi::Point PointerAt(double p)
{
    // Pointer angle p is scale angle 180 - p. Pointer 216, for example, is scale angle -36, right
    // beside the "3" mark of the EGT dial at -35.
    return {kC + static_cast<int>(std::trunc(std::sin(p * MathConstants::kDegToRad) * kR)),
            kC - static_cast<int>(std::trunc(std::cos(p * MathConstants::kDegToRad) * kR))};
}

// One tick of a scale with its optional text.
struct Mark
{
    double angle;
    // Null for a tick without a text, such as the one at -125 on the speed dial.
    const char* label;
    int labelRadius; // 70 % or 60 % of the radius
};

// The Expect functions build the wanted picture on expectedSurface, and a test then asks for zero
// Differences. Their order matters because later strokes cover earlier ones: scale first, then red
// zone or needle, as the item under test paints them.
class ApuItemsTest : public ItemFixture
{
protected:
    ItemPlacement DialPlace() { return At(24.0, 24.0, 30.0, 30.0); }

    void ExpectScale(double from, double to, std::initializer_list<Mark> marks)
    {
        expectedSurface.DrawArc(kRect, ScaleAt(kR, from), ScaleAt(kR, to), 1, colour::White);
        for (const Mark& m : marks) {
            if (m.label != nullptr) {
                // The labels go down in a loop of their own before the ticks, so that a tick stays
                // on top where the two meet.
                expectedSurface.DrawTextCentred(ScaleAt(m.labelRadius, m.angle), m.label, colour::Black,
                                                colour::White, 160);
            }
        }
        for (const Mark& m : marks) {
            // Ticks run 4 pixels inward from the rim. Both ends are truncated separately, so a
            // tick may be slightly off the exact radial direction.
            const gdi::Point a = ScaleAt(kR, m.angle), b = ScaleAt(kR - 4, m.angle);
            expectedSurface.DrawLine({a.x, a.y, b.x, b.y}, 1, colour::White);
        }
    }
    void ExpectNeedle(double pointerAngle, gdi::ColorRef c)
    {
        const gdi::Point tip = PointerAt(pointerAngle);
        expectedSurface.DrawLine({kC, kC, tip.x, tip.y}, 3, c);
    }
    void ExpectDigits(gdi::Point at, float value, int status)
    {
        // Status 1 replaces the number by an amber "XX" and ignores the value. Tests also pass 1
        // when the value itself is too low to be shown.
        if (status == 1) {
            expectedSurface.DrawTextCentred(at, "XX", colour::Black, colour::Amber, 213);
            return;
        }
        NumberRecord n;
        n.x = at.x;
        n.y = at.y;
        n.value = value;
        n.status = status;
        n.flags = 0x51;
        n.lineColour = status == 3 ? colour::Red : colour::White;
        expectedSurface.DrawNumberRecord(n);
    }
    // The band of the dial frame (margin 5 units = 2 pixels) from scale
    // angle b counter-clockwise to a.
    void ExpectBand(double a, double b, gdi::ColorRef c)
    {
        const gdi::Rect inner{kRect.left + 2, kRect.top + 2, kRect.right - 2, kRect.bottom - 2};
        const gdi::Point pa = ScaleAt(kR, a), pb = ScaleAt(kR, b);
        const gdi::Point pai = ScaleAt(kR - 2, a), pbi = ScaleAt(kR - 2, b);
        // The wide black arc comes first and wipes the white scale line under the band, so
        // ExpectBand has to follow ExpectScale. Two thin arcs, at the rim and 2 pixels inside it,
        // are then closed by a line at either end.
        expectedSurface.DrawArc(kRect, pb, pa, 3, colour::Black);
        expectedSurface.DrawArc(kRect, pb, pa, 1, c);
        expectedSurface.DrawArc(inner, pbi, pai, 1, c);
        expectedSurface.DrawLine({pa.x, pa.y, pai.x, pai.y}, 1, c);
        expectedSurface.DrawLine({pb.x, pb.y, pbi.x, pbi.y}, 1, c);
    }
};

// (60 %, 70 %) of the dial box: the EGT digits.
constexpr gdi::Point kEgtDigits{101 + 48, 101 + 56};

TEST_F(ApuItemsTest, egt_goes_through_its_table_to_the_needle)
{
    ApuEgt dial;
    dial.SetPlacement(DialPlace());
    // The table turns degrees into a dial input where 100 is a full turn. Above its upper end the
    // input stays at 80, as 1500 °C shows.
    EXPECT_DOUBLE_EQ(dial.DialInput(650.0), 47.5);
    EXPECT_DOUBLE_EQ(dial.DialInput(1500.0), 80.0);
    EXPECT_DOUBLE_EQ(dial.DialInput(300.0), 10.0);

    struct Case
    {
        float egt;
        int status;
        // The angle may pass a full turn: input 80 gives 180 + 288 = 468, the same direction as
        // 108. At 0 °C the input is 0 and the needle points straight down.
        double pointer; // 180 + 360 × input / 100
    } const cases[] = {
        {650.0f, 0, 351.0},  // input 47.5
        {1500.0f, 2, 468.0}, // input held at 80
        {300.0f, 3, 216.0},  // input 10
        {650.0f, 1, 0.0},    // no needle, "XX"
        {0.0f, 0, 180.0},    // no digits at 0 °C
    };
    for (const Case& c : cases) {
        Clear();
        ApuEgt egt;
        egt.SetPlacement(DialPlace());
        // The limit of 1200 lies above 1100, the highest for which the next test expects a red
        // arc, so none disturbs this picture.
        egt.Draw({c.egt, c.status, 1200.0f, 0});
        ExpectScale(100.0, -35.0, {{-35, "3", 28}, {-110, "5", 28}, {170, "7", 28}, {110, "11", 24}});
        if (c.status != 1) {
            ExpectNeedle(c.pointer, colour::Green);
        }
        // A reading of 0 is expected as "XX" even with status 0, while the needle is still drawn.
        // At 1500 °C the needle is held but the digits show the full value.
        ExpectDigits(kEgtDigits, c.egt, c.egt > 0.0f ? c.status : 1);
        EXPECT_EQ(Differences(), 0) << c.egt << " " << c.status;
    }
    // Since PointerAt also computes the expected needles, it is itself checked against numbers
    // worked by hand: 40 × sin 351° is -6.3 and 40 × cos 351° is 39.5, both cut towards zero.
    EXPECT_EQ(PointerAt(351.0).x, kC - 6);
    EXPECT_EQ(PointerAt(351.0).y, kC - 39);
}

TEST_F(ApuItemsTest, the_egt_limit_band_runs_from_100_degrees_to_the_limit_angle)
{
    struct Case
    {
        float limit;
        // The scale angle where the red arc ends, or no value when no arc is expected. 1100 °C
        // still has an arc and 1100.5 °C has none; a limit of 0 leaves an arc of one degree, from
        // 100 to 101.
        std::optional<double> to;
    } const cases[] = {
        {625.0f, 200.0}, {1100.0f, 110.0}, {1100.5f, std::nullopt}, {0.0f, 101.0}, {660.0f, 186.0}};
    for (const Case& c : cases) {
        Clear();
        ApuEgt egt;
        egt.SetPlacement(DialPlace());
        egt.Draw({400.0f, 0, c.limit, 0});
        ExpectScale(100.0, -35.0, {{-35, "3", 28}, {-110, "5", 28}, {170, "7", 28}, {110, "11", 24}});
        // 400 °C gives input 18, so the needle stands at 244.8, between the marks "3" and "5".
        ExpectNeedle(180.0 + 360.0 * 18.0 / 100.0, colour::Green);
        ExpectDigits(kEgtDigits, 400.0f, 0);
        if (c.to) {
            expectedSurface.DrawArc(kRect, ScaleAt(kR, 100.0), ScaleAt(kR, *c.to), 1, colour::Red);
        }
        EXPECT_EQ(Differences(), 0) << c.limit;
        // Counting red as well makes sure that the pictures do not agree merely because the arc
        // left no pixel in either.
        EXPECT_EQ(Find(colour::Red).count > 0, c.to.has_value()) << c.limit;
    }
}

TEST_F(ApuItemsTest, the_a320_egt_needle_is_always_drawn_and_its_limit_is_a_band_with_a_mark)
{
    struct Case
    {
        float egt;
        int status;
        float limit;
        gdi::ColorRef needle;
        // False where neither a number nor "XX" may appear. Status 1 is true here, because
        // ExpectDigits then draws the "XX".
        bool digits;
    } const cases[] = {
        {650.0f, 0, 700.0f, colour::Green, true},
        {650.0f, 4, 700.0f, colour::Amber, false}, // amber needle, no digits
        {650.0f, 1, 1200.0f, colour::Green, true}, // green needle and "XX"
        {650.0f, 3, 1200.0f, colour::Red, true},
        {650.0f, 2, 1200.0f, colour::Amber, true},
    };
    for (const Case& c : cases) {
        Clear();
        A320ApuEgt egt;
        egt.SetPlacement(DialPlace());
        EXPECT_DOUBLE_EQ(egt.DialInput(650.0), 34.5);
        // 229.9 belongs to the fixed temperature of the amber mark, not to the limit passed to
        // Draw, so the mark does not move with the limit.
        EXPECT_DOUBLE_EQ(egt.LimitAngle(667.0), 229.9);
        egt.Draw({c.egt, c.status, c.limit, 0});
        ExpectScale(100.0, -35.0, {{-35, "3", 28}, {-140, "7", 28}, {125, "10", 24}});
        // Input 34.5 gives pointer angle 304.2, drawn whatever the status; the status only picks
        // the colour.
        ExpectNeedle(180.0 + 360.0 * 34.5 / 100.0, c.needle);
        if (c.digits) {
            ExpectDigits(kEgtDigits, c.egt, c.status);
        }
        // The limit of 700 °C ends the band at 220, the same direction as the "7" mark at -140. At
        // 1200 °C both the band and the amber mark are absent.
        if (c.limit <= 1100.0f) {
            // The band from 100 to the limit's angle 220, the amber mark at
            // the angle of 667 °C, from the rim 2 pixels (5 units) out.
            ExpectBand(220.0, 100.0, colour::Red);
            const gdi::Point a = ScaleAt(kR, 229.9), b = ScaleAt(kR + 2, 229.9);
            expectedSurface.DrawLine({a.x, a.y, b.x, b.y}, 3, colour::Amber);
        }
        EXPECT_EQ(Differences(), 0) << c.status;
    }
}

TEST_F(ApuItemsTest, apu_speed_needle_digits_and_red_arc)
{
    // (50 %, 40 %) of the dial box.
    const gdi::Point digits{101 + 40, 101 + 32};
    struct Case
    {
        float n;
        int status;
        bool a320;
        // A full turn stands for 192, starting at -150. 100 gives 37.5, next to the "10" mark; 200
        // would give 225 and is held at 210, which is -150 plus one turn.
        double pointer; // −150 + 360 × N / 192
    } const cases[] = {
        {100.0f, 0, false, 37.5},  {0.5f, 0, false, -150.0 + 360.0 * 0.5 / 192.0}, // "XX"
        {100.0f, 1, false, 0.0},   {100.0f, 3, true, 37.5},
        {50.0f, 4, false, -56.25}, {200.0f, 2, false, 210.0}, // past the range: red, held at one turn
    };
    for (const Case& c : cases) {
        Clear();
        ApuN1 n1;
        n1.SetPlacement(DialPlace());
        if (c.a320) {
            n1.DrawA320(c.n, c.status);
        } else {
            n1.Draw(c.n, c.status);
        }
        ExpectScale(125.0, -35.0, {{-35, "0", 24}, {-125, nullptr, 28}, {140, "10", 28}});
        // The two layouts differ here just in the red zone: a closed band from 120 to 135 for the
        // A320, a plain arc from 100 to 125 otherwise.
        if (c.a320) {
            ExpectBand(135.0, 120.0, colour::Red);
        } else {
            expectedSurface.DrawArc(kRect, ScaleAt(kR, 100.0), ScaleAt(kR, 125.0), 1, colour::Red);
        }
        if (c.status != 1) {
            // The needle turns red by the value alone, above 192, and not by the status: status 3
            // at 100 keeps it green.
            ExpectNeedle(c.pointer, c.n > 192.0f ? colour::Red : colour::Green);
        }
        // At 1 or below the digits give way to "XX", yet the needle is still drawn, as the 0.5
        // case shows.
        ExpectDigits(digits, c.n, c.n > 1.0f ? c.status : 1);
        EXPECT_EQ(Differences(), 0) << c.n << " " << c.status;
    }
    EXPECT_EQ(PointerAt(37.5).x, kC + 24);
    EXPECT_EQ(PointerAt(37.5).y, kC - 31);
}

class ApuBleedTest : public ItemFixture
{
protected:
    // 20 % × 20 % at (40 %, 40 %): the box 20 % × 10 % from (40 %, 52 %),
    // the valve 6 % square from (47 %, 43 %), the arrow 4 % × 3 % from
    // (48 %, 35 %).
    void Place(ApuBleed& bleed) { bleed.SetPlacement(At(20.0, 20.0, 40.0, 40.0)); }
};

TEST_F(ApuBleedTest, the_bleed_is_laid_out_around_the_valve)
{
    ApuBleed bleed;
    Place(bleed);
    // Valve and arrow share the item's centre line at 50 %: 47 + 3 and 48 + 2. The arrow starts at
    // 35 %, above the item's own top edge at 40 %.
    const gdi::Rect box = bleed.GetBox().GetRect(), valve = bleed.GetValve().GetRect(),
                    arrow = bleed.GetArrow().GetRect();
    EXPECT_EQ(box.left, Percent(40.0));
    EXPECT_EQ(box.top, Percent(52.0));
    EXPECT_EQ(box.right - box.left, Percent(20.0));
    EXPECT_EQ(box.bottom - box.top, Percent(10.0));
    EXPECT_EQ(valve.left, Percent(47.0));
    EXPECT_EQ(valve.top, Percent(43.0));
    EXPECT_EQ(valve.right - valve.left, Percent(6.0));
    EXPECT_EQ(arrow.left, Percent(48.0));
    EXPECT_EQ(arrow.top, Percent(35.0));
    EXPECT_EQ(arrow.bottom - arrow.top, Percent(3.0));
    EXPECT_EQ(bleed.GetArrow().GetDirection(), SystemTriangle::kOutlineUp);
}

TEST_F(ApuBleedTest, the_box_shows_the_pressure_in_psi_or_xx)
{
    ApuBleed bleed;
    Place(bleed);
    const SystemBox& box = bleed.GetBox();
    const gdi::Point value = box.GetValuePoint(0);
    // The row leaves out the box's border and the unit text, so the comparison sees the number
    // alone.
    const gdi::Rect row{box.GetBox().left + 2, value.y, box.GetUnitPoint(0).x - 1, box.GetBox().bottom - 1};

    // 1 000 000 Pa is 145.04 psi.
    bleed.Draw(true, 1.0e6f, 1);
    expectedSurface.DrawTextCentred(value, "145", colour::Black, colour::White, 213);
    EXPECT_EQ(DifferencesIn(row), 0);
    EXPECT_GT(FindIn(colour::White, row).count, 0);

    Clear();
    bleed.DrawA320(true, 1.0e6f, 0);
    expectedSurface.DrawTextCentred(value, "145", colour::Black, colour::White, 213);
    EXPECT_EQ(DifferencesIn(row), 0);

    Clear();
    // The same last argument, 1, that left the number on show in Draw makes DrawA320 replace it
    // with amber, while the box's edge stays green.
    bleed.DrawA320(true, 1.0e6f, 1);
    EXPECT_EQ(FindIn(colour::White, row).count, 0);
    EXPECT_GT(FindIn(colour::Amber, box.GetBox()).count, 0);
    EXPECT_EQ(Pixel(box.GetBox().left, box.GetBox().top + 5), colour::Green);
}

TEST_F(ApuBleedTest, the_valve_bar_follows_the_valve_and_green_ducts_join_it)
{
    for (bool open : {true, false}) {
        Clear();
        ApuBleed bleed;
        Place(bleed);
        bleed.Draw(open, 2.0e5f, 0);
        const gdi::Rect valve = bleed.GetValve().GetRect();
        const int cx = valve.left + (valve.right - valve.left) / 2,
                  cy = valve.top + (valve.bottom - valve.top) / 2;
        // Comparing with open tests both ways: the bar must be present along one axis and missing
        // from the other, vertical when open and horizontal when closed.
        EXPECT_EQ(Pixel(cx, valve.top + 3) == colour::Green, open);
        EXPECT_EQ(Pixel(valve.left + 3, cy) == colour::Green, !open);
        const gdi::Rect arrow = bleed.GetArrow().GetRect(), box = bleed.GetBox().GetBox();
        // The ducts are looked for in the gaps between arrow, valve and box, with the valve open
        // and shut alike.
        EXPECT_GT(FindIn(colour::Green, {cx - 3, arrow.bottom + 1, cx + 3, valve.top - 1}).count, 0);
        EXPECT_GT(FindIn(colour::Green, {cx - 3, valve.bottom + 1, cx + 3, box.top - 1}).count, 0);
        EXPECT_EQ(Pixel(arrow.left, arrow.bottom), colour::Green);
    }
}

} // namespace
