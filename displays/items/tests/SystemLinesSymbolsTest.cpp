// The connecting lines, pumps, triangles and the PTU of the SD pages, drawn
// offscreen and compared with the lines, shapes and texts that their code
// tables give, drawn by the surface's primitives at points computed here.
#include "ItemFixture.h"

#include "displays/items/SdPtu.h"
#include "displays/items/SystemLine.h"
#include "displays/items/SystemPump.h"
#include "displays/items/SystemTriangle.h"

#include <cstdint>

namespace {

namespace colour = DisplayColour;

// Checks a line's ends, pens, arrowheads and colours. Lines are placed at the fixture's kScale
// unless a test gives its own scale, and the result is either compared whole with expectedSurface
// or searched for a colour.
class SystemLineTest : public ItemFixture
{
protected:
    // SetGeometry straightens the line, so x2 is ignored when vertical and y2 when horizontal.
    // Callers pass ends that are already straight, so the numbers they give are the ones drawn.
    void Place(SystemLine& line, int x1, int y1, int x2, int y2, bool vertical)
    {
        line.SetGeometry({kScale, x1, y1, x2, y2, vertical, &surface});
    }
    static void ExpectEnds(const SystemLine& line, int x1, int y1, int x2, int y2)
    {
        int a, b, c, d;
        line.GetEnds(a, b, c, d);
        EXPECT_EQ(a, x1);
        EXPECT_EQ(b, y1);
        EXPECT_EQ(c, x2);
        EXPECT_EQ(d, y2);
    }
};

TEST_F(SystemLineTest, set_ups_straighten_the_line_and_set_ends_does_not)
{
    SystemLine line;
    // The first end decides the shared coordinate: a vertical line takes x1 for both ends and a
    // horizontal one y1, so the second end (30, 40) becomes (10, 40) or (30, 20).
    line.SetGeometry({kScale, 10, 20, 30, 40, true, &surface});
    ExpectEnds(line, 10, 20, 10, 40);
    line.SetGeometry({kScale, 10, 20, 30, 40, false, &surface});
    ExpectEnds(line, 10, 20, 30, 20);
    // The offset moves both ends: 10 + 5 = 15, 20 - 3 = 17 and 40 - 3 = 37 for the vertical line,
    // 30 + 5 = 35 for the horizontal one.
    line.SetGeometryOffset({kScale, 10, 20, 30, 40, 5, -3, true, &surface});
    ExpectEnds(line, 15, 17, 15, 37);
    line.SetGeometryOffset({kScale, 10, 20, 30, 40, 5, -3, false, &surface});
    ExpectEnds(line, 15, 17, 35, 17);
    // 10 %, 20 %, 30 % of 337: 33, 67, 101 (truncated), from the origin (7, 9).
    line.SetGeometryPercent({false, 10.0, 20.0, 30.0, 25.0, kScale, 7, 9, &surface});
    // 40 is 7 + 33, 76 is 9 + 67 and 108 is 7 + 101. The line is horizontal, so the 25 % given for
    // its second y has no effect.
    ExpectEnds(line, 40, 76, 108, 76);
    line.SetGeometryPercent({true, 10.0, 20.0, 30.0, 25.0, kScale, 7, 9, &surface});
    // Here that y counts: 25 % of 337 truncates to 84, and 9 + 84 = 93.
    ExpectEnds(line, 40, 76, 40, 93);
    // SetEnds stores its four numbers as given, even after a vertical set-up, and so can make a
    // slanted line.
    line.SetEnds(1, 2, 30, 40);
    ExpectEnds(line, 1, 2, 30, 40);
}

TEST_F(SystemLineTest, pens_and_arrow_size_follow_the_scale_by_their_own_thresholds)
{
    // The scales bracket the switching points. The pens drop from 3 and 10 to 2 and 5 between 0.9
    // and 0.8, the arrow from 20 by 18 to 12 by 8 between 0.76 and 0.75, so at 0.8 and 0.76 a
    // large arrow goes with the middle pens. Both reach their smallest size between 0.6 and 0.5.
    struct Case
    {
        double scale;
        int normal, wide, length, halfWidth;
    } const cases[] = {{0.9, 3, 10, 20, 18}, {0.8, 2, 5, 20, 18}, {0.76, 2, 5, 20, 18}, {0.75, 2, 5, 12, 8},
                       {0.6, 2, 5, 12, 8},   {0.5, 1, 3, 8, 5},   {0.3, 1, 3, 8, 5}};
    for (const Case& c : cases) {
        SystemLine line;
        line.SetGeometry({c.scale, 0, 0, 0, 10, true, &surface});
        EXPECT_EQ(line.GetLineWidth(), c.normal) << c.scale;
        EXPECT_EQ(line.GetThickLineWidth(), c.wide) << c.scale;
        EXPECT_EQ(line.GetArrowLength(), c.length) << c.scale;
        EXPECT_EQ(line.GetArrowHalfWidth(), c.halfWidth) << c.scale;
    }
}

TEST_F(SystemLineTest, arrow_heads_sit_at_the_end_they_point_to)
{
    // At the trainer's scale the head is 8 long with barbs 5 to each side.
    struct Case
    {
        bool vertical;
        int op; // 0 up, 1 down, 2 left, 3 right
        int tipX, tipY, barbX1, barbY1, barbX2, barbY2;
    } const cases[] = {
        // The first end is the lower one: the up arrow's tip is the second.
        {true, 0, 100, 150, 105, 158, 95, 158},
        {true, 1, 100, 200, 105, 192, 95, 192},
        {false, 2, 50, 200, 58, 195, 58, 205},
        {false, 3, 120, 200, 112, 195, 112, 205},
    };
    // The vertical line is given from its lower end to its upper one, the horizontal one from
    // right to left. Up and left arrows therefore have their tip at the second end, down and right
    // arrows at the first.
    for (const Case& c : cases) {
        Clear();
        SystemLine line;
        if (c.vertical) {
            Place(line, 100, 200, 100, 150, true);
        } else {
            Place(line, 120, 200, 50, 200, false);
        }
        switch (c.op) {
        case 0:
            line.DrawArrow(colour::Green);
            break;
        case 1:
            line.DrawArrowDown(colour::Green);
            break;
        case 2:
            line.DrawArrowLeft(colour::Green);
            break;
        default:
            line.DrawArrowRight(colour::Green);
            break;
        }
        // The arrow calls draw the shaft as well as the head, so the expected picture needs the
        // whole line and not just the two barbs.
        if (c.vertical) {
            expectedSurface.DrawLine({100, 200, 100, 150}, 1, colour::Green);
        } else {
            expectedSurface.DrawLine({120, 200, 50, 200}, 1, colour::Green);
        }
        expectedSurface.DrawLine({c.tipX, c.tipY, c.barbX1, c.barbY1}, 1, colour::Green);
        expectedSurface.DrawLine({c.tipX, c.tipY, c.barbX2, c.barbY2}, 1, colour::Green);
        EXPECT_EQ(Differences(), 0) << c.op;
    }
}

// An arrow call tests the line's orientation before it draws anything. Since all four calls must
// leave the picture black, one count at the end covers them and no Clear is needed in between.
TEST_F(SystemLineTest, arrows_of_the_other_orientation_draw_nothing_not_even_the_line)
{
    SystemLine vertical;
    Place(vertical, 100, 200, 100, 150, true);
    vertical.DrawArrowLeft(colour::Green);
    vertical.DrawArrowRight(colour::Green);
    SystemLine horizontal;
    Place(horizontal, 120, 200, 50, 200, false);
    horizontal.DrawArrow(colour::Green);
    horizontal.DrawArrowDown(colour::Green);
    EXPECT_EQ(CountNotBlack(), 0);
}

TEST_F(SystemLineTest, conditional_draws)
{
    // A line is drawn when every bit of the mask is set: 0x0004 lacks bit 0 of 0x0005 and draws
    // nothing. A zero mask asks for nothing and so draws whatever the bits are.
    struct Case
    {
        std::uint16_t bits, mask;
        bool drawn;
    } const cases[] = {
        {0, 0, true}, {0xFFFF, 0, true}, {0x0005, 0x0005, true}, {0x0004, 0x0005, false}, {0, 1, false}};
    SystemLine line;
    Place(line, 20, 30, 120, 30, false);
    for (const Case& c : cases) {
        Clear();
        line.DrawIfBits(colour::Green, c.bits, c.mask);
        EXPECT_EQ(Find(colour::Green).count > 0, c.drawn) << c.bits << " " << c.mask;
    }
    Clear();
    line.DrawIf(colour::Green, false);
    // The second argument is the condition and the third picks the wide pen, so asking for the
    // wide pen must not override a false condition.
    line.DrawIfWide(colour::Green, false, true);
    EXPECT_EQ(CountNotBlack(), 0);
    line.DrawIf(colour::Green, true);
    // The box of the thin line is saved before Clear wipes it. The bottom row is inclusive, so a
    // line one pixel high gives a difference of 0 and one three pixels high gives 2.
    const PixelBox thin = Find(colour::Green);
    Clear();
    line.DrawIfWide(colour::Green, true, true);
    const PixelBox wide = Find(colour::Green);
    EXPECT_EQ(thin.bottom - thin.top, 0);
    EXPECT_EQ(wide.bottom - wide.top, 2); // the wide pen at this scale is 3
}

TEST_F(SystemLineTest, status_colours_with_magenta_for_undefined_statuses)
{
    const std::pair<int, gdi::ColorRef> cases[] = {{0, colour::Green},   {1, colour::Black},
                                                   {2, colour::Amber},   {3, colour::Red},
                                                   {4, colour::Magenta}, {-1, colour::Magenta}};
    SystemLine line;
    Place(line, 20, 30, 120, 30, false);
    for (const auto& [status, expectedColour] : cases) {
        EXPECT_EQ(SystemLine::StatusColour(status), expectedColour) << status;
        // Status 1 is black, which could not be told from an undrawn line on the usual black
        // ground. The white fill makes the pixel at (70, 30), halfway along the line, show that it
        // was really painted.
        surface.FillRect({0, 0, kSize, kSize}, colour::White);
        line.DrawStatus(status);
        EXPECT_EQ(Pixel(70, 30), expectedColour) << status;
    }
}

class SystemPumpTest : public ItemFixture
{
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // 10 % × 10 % at (40 %, 40 %): L = T = 134, R = B = 134 + 33. The
        // stroke points: 25 % → 142, 50 % → 150, 75 % → 159, 100 % → 167.
        pump.SetPlacement(At(10, 10, 40, 40));
    }
    static constexpr gdi::Rect kBox{134, 134, 167, 167};
    SystemPump pump;
};

TEST_F(SystemPumpTest, every_code_draws_its_stroke_in_its_colour)
{
    // The full strokes join opposite sides of the box, the short ones run from its 25 % to its 75
    // % points, and the diagonal rises from lower left to upper right between those same points.
    const DisplayLine fullVertical{150, 134, 150, 167}, shortVertical{150, 142, 150, 159};
    const DisplayLine fullHorizontal{134, 150, 167, 150}, shortHorizontal{142, 150, 159, 150};
    const DisplayLine diagonal{142, 159, 159, 142};
    struct Case
    {
        int code;
        DisplayLine stroke;
        gdi::ColorRef colour;
    } const cases[] = {
        {1, fullVertical, colour::Green},     {2, shortVertical, colour::Green},
        {3, fullHorizontal, colour::Green},   {4, shortHorizontal, colour::Green},
        {6, diagonal, colour::Green},         {7, diagonal, colour::Green},
        {8, diagonal, colour::Green},         {9, diagonal, colour::Green},
        {10, diagonal, colour::Green},        {0, shortHorizontal, colour::Amber},
        {5, shortHorizontal, colour::Amber},  {-3, shortHorizontal, colour::Amber},
        {12, shortHorizontal, colour::Amber},
    };
    for (const Case& c : cases) {
        Clear();
        // The box is cleared before the symbol is drawn.
        surface.FillRect(kBox, colour::White);
        pump.Draw(c.code);
        expectedSurface.DrawRect(kBox, 3, c.colour);
        expectedSurface.DrawLine(c.stroke, 3, c.colour);
        EXPECT_EQ(Differences(), 0) << c.code;
    }
}

TEST_F(SystemPumpTest, lo_draws_the_thin_amber_box_and_its_text_only)
{
    pump.Draw(SystemPump::kLowCode);
    // Top-left of "LO" at the centre less 12 and 10 units: 5 and 4 pixels.
    expectedSurface.DrawRect(kBox, 1, colour::Amber);
    // The centre is 134 + 16 = 150 both ways, which puts the text at (150 - 5, 150 - 4). The box
    // has a pen of 1 here, against 3 for the stroke codes.
    expectedSurface.DrawTextAt(145, 146, "LO", colour::Black, colour::Amber, 160);
    EXPECT_EQ(Differences(), 0);
    EXPECT_EQ(Find(colour::Green).count, 0);
}

TEST_F(SystemPumpTest, normal_pen_draws_box_and_stroke_thin)
{
    // The pen choice must come before Draw, and it thins the box and the stroke together from 3 to
    // 1. Each test has its own fixture object, so the setting does not reach the other pump tests.
    pump.UseNormalPen();
    pump.Draw(1);
    expectedSurface.DrawRect(kBox, 1, colour::Green);
    expectedSurface.DrawLine({150, 134, 150, 167}, 1, colour::Green);
    EXPECT_EQ(Differences(), 0);
}

// A triangle shape drawn from its code table: outlines as three lines,
// filled shapes with the surface's filled-triangle codes.
void DrawExpectedTriangle(BaseDisplay& s, const gdi::Rect& r, int code, gdi::ColorRef c)
{
    const int l = r.left, t = r.top, rr = r.right, b = r.bottom;
    // Half the size is truncated before it is added to the left or top edge: a box from 134 to 154
    // has its middle at 144, one from 126 to 134 at 130.
    const int cx = l + (rr - l) / 2, cy = t + (b - t) / 2;
    auto lines = [&](DisplayLine a, DisplayLine bb, DisplayLine cc) {
        s.DrawLine(a, 1, c);
        s.DrawLine(bb, 1, c);
        s.DrawLine(cc, 1, c);
    };
    switch (code) {
    case 0:
        lines({l, b, cx, t}, {rr, b, cx, t}, {l, b, rr, b});
        break;
    case 1:
        s.FillTriangleWidth(r, 1, 4, c);
        break;
    case 2:
        lines({l, t, cx, b}, {rr, t, cx, b}, {l, t, rr, t});
        break;
    case 3:
        s.FillTriangleWidth(r, 1, 5, c);
        break;
    case 4:
        lines({rr, t, l, cy}, {rr, b, l, cy}, {rr, t, rr, b});
        break;
    // The surface numbers its filled shapes differently: codes 1, 3, 5 and 7 map to 4, 5, 9 and 8,
    // so the last two do not rise with the code.
    case 5:
        s.FillTriangleWidth(r, 1, 9, c);
        break;
    case 6:
        lines({l, t, rr, cy}, {l, b, rr, cy}, {l, t, l, b});
        break;
    case 7:
        s.FillTriangleWidth(r, 1, 8, c);
        break;
    default:
        break;
    }
}

class SystemTriangleTest : public ItemFixture
{
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // 6 % × 8 % at (40 %, 40 %): L 134, T 134, R 134 + 20, B 134 + 26.
        triangle.SetPlacement(At(6, 8, 40, 40));
    }
    // 6 % of 337 truncates to 20 and 8 % to 26, added to the truncated corner at 134.
    static constexpr gdi::Rect kRect{134, 134, 154, 160};
    SystemTriangle triangle;
};

TEST_F(SystemTriangleTest, every_shape_code)
{
    for (int code = 0; code <= 7; ++code) {
        Clear();
        triangle.SetDirection(code);
        triangle.Draw(colour::Green);
        DrawExpectedTriangle(expectedSurface, kRect, code, colour::Green);
        EXPECT_EQ(Differences(), 0) << code;
        // Two blank pictures would also show no differences, so the count makes sure that
        // something was drawn.
        EXPECT_GT(Find(colour::Green).count, 0) << code;
    }
}

TEST_F(SystemTriangleTest, codes_outside_the_table_draw_nothing_not_even_labels)
{
    // The label is set first so that a black picture proves the text is held back along with the
    // shape. 8 is the first value past the table and -1 the last one before it.
    triangle.SetLabel("PUMP");
    for (int code : {8, -1, 100}) {
        triangle.SetDirection(code);
        triangle.Draw(colour::Green);
        EXPECT_EQ(CountNotBlack(), 0) << code;
    }
}

TEST_F(SystemTriangleTest, labels_stack_below_or_above_and_are_cut_to_nine_characters)
{
    triangle.SetLabel("ABCDEFGHIJKL");
    EXPECT_STREQ(triangle.GetLabel1(), "ABCDEFGHI");
    // Setting one label leaves the second as a single space, not as an empty string.
    EXPECT_STREQ(triangle.GetLabel2(), " ");

    const int cx = 144;
    triangle.SetLabels("ENG1", "PUMP");
    triangle.SetDirection(1);
    // The first colour is for the shape and the second for the labels, whereas plain Draw takes
    // the shape's colour alone.
    triangle.DrawLabelled(colour::Green, colour::Amber);
    const int step = expectedSurface.GetTextHeight(160, "ENG1");
    EXPECT_EQ(triangle.GetLabelStep(), step);
    DrawExpectedTriangle(expectedSurface, kRect, 1, colour::Green);
    expectedSurface.DrawTextCentred({cx, 160 + 2}, "ENG1", colour::Black, colour::Amber, 160);
    // Below the triangle the second label is lowered by the text height at size 213, although both
    // labels are written at 160. The step used above the triangle is the height at 160, so the two
    // distances must not be swapped.
    const int drop = expectedSurface.GetTextHeight(213, "PUMP");
    expectedSurface.DrawTextCentred({cx, 160 + 2 + drop}, "PUMP", colour::Black, colour::Amber, 160);
    EXPECT_EQ(Differences(), 0);

    // Above: label 1 one step over the top (less 2), label 2 a step higher;
    // Draw writes the labels in white.
    Clear();
    // The last argument selects the side, true for above. The direction set earlier still holds,
    // which is why the filled shape of code 1 is expected again.
    triangle.SetLabelsAbove("ENG1", "PUMP", true);
    triangle.Draw(colour::Green);
    DrawExpectedTriangle(expectedSurface, kRect, 1, colour::Green);
    expectedSurface.DrawTextCentred({cx, 134 - 2 - step}, "ENG1", colour::Black, colour::White, 160);
    expectedSurface.DrawTextCentred({cx, 134 - 2 - 2 * step}, "PUMP", colour::Black, colour::White, 160);
    EXPECT_EQ(Differences(), 0);

    // One label: the second stays hidden.
    Clear();
    triangle.SetLabelAbove("ENG1", false);
    triangle.Draw(colour::Green);
    DrawExpectedTriangle(expectedSurface, kRect, 1, colour::Green);
    expectedSurface.DrawTextCentred({cx, 160 + 2}, "ENG1", colour::Black, colour::White, 160);
    EXPECT_EQ(Differences(), 0);
}

class SdPtuTest : public ItemFixture
{
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // 40 % × 6 % at (30 %, 40 %): L 101, T 134, R 101 + 134, B 134 + 20;
        // half 67, tenth 6. Arrows 8 wide at 19, 62 and 84 % of 134:
        // 101 + 25, 101 + 83 and 101 + 112.
        ptu.SetPlacement(At(40, 6, 30, 40));
    }
    // Builds the whole expected symbol. The codes give the shapes of the three arrows from left to
    // right, allLines adds the two outer connecting lines, and the text has a colour separate from
    // the rest.
    void DrawExpected(const int (&codes)[3], bool allLines, gdi::ColorRef c, gdi::ColorRef text)
    {
        const gdi::Rect triangles[3] = {{126, 134, 134, 154}, {184, 134, 192, 154}, {213, 134, 221, 154}};
        for (int i = 0; i < 3; ++i) {
            DrawExpectedTriangle(expectedSurface, triangles[i], codes[i], c);
        }
        if (allLines) {
            expectedSurface.DrawLine({126, 144, 101, 144}, 1, c);
        }
        // The inner lines are there for every code. They lie at half height, 134 + 10 = 144, and
        // leave a gap from 162 to 174 for the arc, which is the middle 101 + 67 = 168 less and
        // plus 6.
        expectedSurface.DrawLine({134, 144, 162, 144}, 1, c);
        expectedSurface.DrawLine({174, 144, 184, 144}, 1, c);
        if (allLines) {
            expectedSurface.DrawLine({221, 144, 235, 144}, 1, c);
        }
        // "PTU" 50 units right of the second arrow's left and 15 units up.
        expectedSurface.DrawTextAt(184 + 21, 144 - 6, "PTU", colour::Black, text, 213);
        // GDI draws arcs counterclockwise by default, so going from the left point to the right
        // one gives the lower half. Swapping the two points would give the upper half.
        expectedSurface.DrawArc({162, 134, 174, 154}, {162, 144}, {174, 144}, 1, c);
    }
    SdPtu ptu;
};

TEST_F(SdPtuTest, every_code)
{
    struct Case
    {
        int code;
        int triangles[3];
        bool allLines;
        // Code 2 fills all the arrows pointing one way and code 3 the other, both with the outer
        // lines. Code 4 and undefined codes keep the open arrows of code 1 but turn everything
        // amber, the text included.
        gdi::ColorRef colour, text;
    } const cases[] = {
        {1, {4, 4, 6}, false, colour::Green, colour::White},
        {2, {7, 7, 7}, true, colour::Green, colour::White},
        {3, {5, 5, 5}, true, colour::Green, colour::White},
        {4, {4, 4, 6}, false, colour::Amber, colour::Amber},
        {0, {4, 4, 6}, false, colour::Amber, colour::Amber},
        {-2, {4, 4, 6}, false, colour::Amber, colour::Amber},
    };
    for (const Case& c : cases) {
        Clear();
        ptu.Draw(c.code);
        DrawExpected(c.triangles, c.allLines, c.colour, c.text);
        EXPECT_EQ(Differences(), 0) << c.code;
    }
}

TEST_F(SdPtuTest, the_half_ellipse_is_the_one_below_the_line)
{
    ptu.Draw(1);
    // Both windows lie between the inner arrows and miss row 144 with its connecting lines, so any
    // green found in them can come from the arc alone.
    EXPECT_GT(FindIn(colour::Green, {163, 146, 174, 155}).count, 0);
    EXPECT_EQ(FindIn(colour::Green, {163, 134, 174, 143}).count, 0);
}

} // namespace
