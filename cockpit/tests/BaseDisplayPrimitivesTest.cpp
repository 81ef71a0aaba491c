// Lines, shapes, arcs and strips of the drawing surface, checked in pixels.
#include "testsupport/SurfaceFixture.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/Pen.h"

#include <numbers>

namespace {

namespace colour = DisplayColour;

using SurfacePrimitives = SurfaceFixture;

TEST_F(SurfacePrimitives, dashed_lines_use_the_dashed_pen_of_their_colour_on_black_gaps)
{
    struct Case
    {
        gdi::ColorRef asked;
        // Differs from the asked colour where that one has no dashed pen: blue falls back to cyan,
        // and yellow, red and magenta to amber.
        gdi::ColorRef drawn;
    };
    const Case cases[] = {{colour::White, colour::White}, {colour::Green, colour::Green},
                          {colour::Cyan, colour::Cyan},   {colour::Blue, colour::Cyan},
                          {colour::Amber, colour::Amber}, {colour::Yellow, colour::Amber},
                          {colour::Red, colour::Amber},   {colour::Magenta, colour::Amber}};
    int row = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.asked);
        // Set to white first, so that black afterwards can only come from the call under test.
        dc.SetBkColor(colour::White);
        // Asks for width 5, yet the pen checked below is 1 pixel wide: the width does not matter
        // for dashed lines.
        surface.DrawDashedLine({0, row, 48, row}, 5, c.asked);
        EXPECT_EQ(dc.GetBkColor(), colour::Black);
        EXPECT_EQ(dc.GetCurrentPen()->Style(), gdi::PenStyle::Dash);
        EXPECT_EQ(dc.GetCurrentPen()->Width(), 1);
        EXPECT_EQ(dc.GetPixel(0, row), c.drawn);
        // The probes fit a dash of 18 pixels and a gap of 6: column 17 ends the first dash, 20
        // lies in the gap and 24 begins the next dash.
        EXPECT_EQ(dc.GetPixel(17, row), c.drawn);
        EXPECT_EQ(dc.GetPixel(20, row), colour::Black);
        EXPECT_EQ(dc.GetPixel(24, row), c.drawn);
        // A fresh row for each case, so pixels of the previous line cannot satisfy the checks.
        row += 4;
    }
}

TEST_F(SurfacePrimitives, capped_lines_choose_their_pen_by_colour_and_width)
{
    struct Case
    {
        gdi::ColorRef asked;
        int width;
        int penWidth; // 0: no pen, nothing drawn
    };
    // The asked width only picks a pen and is not its width in pixels: green 2 gives 1 pixel and
    // green 3 gives 6, while yellow 9 gives 3.
    const Case cases[] = {{colour::Green, 2, 1}, {colour::Green, 3, 6},   {colour::Grey, 2, 2},
                          {colour::Grey, 3, 6},  {colour::Magenta, 1, 4}, {colour::Yellow, 9, 3},
                          {colour::Blue, 1, 4},  {colour::Cyan, 1, 3},    {colour::White, 5, 1},
                          {colour::Amber, 3, 0}, {colour::Red, 1, 0},     {colour::LightGrey, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.asked << std::dec << " width " << c.width);
        // Find and CountNotBlack look for pixels by colour, so what the previous case drew has to
        // go first.
        surface.FillRect({0, 0, kSize, kSize}, colour::Black);
        // A marker pen that no case asks for: where there is no capped pen, the same pen object
        // must still be selected afterwards.
        surface.SelectPen(1, colour::SkyBlue);
        const gdi::Pen* before = dc.GetCurrentPen();
        surface.DrawCappedLine({100, 100, 200, 100}, c.width, c.asked);
        if (c.penWidth == 0) {
            EXPECT_EQ(dc.GetCurrentPen(), before);
            EXPECT_EQ(CountNotBlack(), 0);
            continue;
        }
        const gdi::Pen* pen = dc.GetCurrentPen();
        EXPECT_EQ(pen->Width(), c.penWidth);
        EXPECT_EQ(pen->Cap(), gdi::LineCap::Square);
        const PixelBox line = Find(pen->Colour());
        // The edges of a PixelBox are inclusive, hence the 1 added to get the thickness.
        EXPECT_EQ(line.bottom - line.top + 1, c.penWidth);
        if (c.penWidth > 1) {
            // A square cap adds half the pen width: the 6-pixel pen starts at column 97 and the
            // 3-pixel pen at 99.
            EXPECT_EQ(line.left, 100 - c.penWidth / 2) << "square ends reach past the end points";
        }
    }
}

TEST_F(SurfacePrimitives, polar_point_truncates_sine_and_cosine_offsets)
{
    struct Case
    {
        int radius;
        double angle;
        int x, y;
    };
    // The angle is in radians; x takes the sine and y the cosine, both cut towards zero. 100 at pi
    // / 4 is 70.71 and gives 70. The sine of pi / 6 falls just below 0.5 in a double, so -50 gives
    // -24 and not -25.
    const Case cases[] = {{100, std::numbers::pi / 2, 100, 0},
                          {100, std::numbers::pi, 0, -100},
                          {100, 0.0, 0, 100},
                          {100, std::numbers::pi / 4, 70, 70},
                          {-50, std::numbers::pi / 6, -24, -43},
                          {10, -std::numbers::pi / 2, -10, 0}};
    for (const Case& c : cases) {
        // Starts away from zero, so the test notices a coordinate that is left unwritten or added
        // to.
        gdi::Point offset{99, 99};
        BaseDisplay::PolarPoint(offset, c.radius, c.angle);
        EXPECT_EQ(offset.x, c.x) << c.radius << " " << c.angle;
        EXPECT_EQ(offset.y, c.y) << c.radius << " " << c.angle;
    }
    // These two keep their fraction, unlike the whole-pixel offsets above.
    EXPECT_DOUBLE_EQ(BaseDisplay::ScaleBy(10, 0.42125), 4.2125);
    EXPECT_DOUBLE_EQ(BaseDisplay::PercentOf(25.0, 337), 84.25);
}

TEST_F(SurfacePrimitives, radials_point_up_at_zero_and_turn_clockwise)
{
    surface.DrawRadial({168, 168}, 100, 0.0, 1, colour::White);
    // The angle is in degrees here. Another colour and row 200 keep this line clear of the first,
    // which covers rows 69 to 168.
    surface.DrawRadial({168, 200}, 100, 90.0, 1, colour::Green);
    const PixelBox up = Find(colour::White);
    // 100 pixels from 168 upwards end at row 69; the end point at row 68 is not drawn.
    EXPECT_EQ(up.top, 69);
    EXPECT_EQ(up.bottom, 168);
    EXPECT_EQ(up.left, 168);
    const PixelBox right = Find(colour::Green);
    EXPECT_EQ(right.left, 168);
    EXPECT_EQ(right.right, 267);
    EXPECT_EQ(right.top, 200);
}

TEST_F(SurfacePrimitives, arrows_have_barbs_only_in_colours_with_capped_pens)
{
    // Pointing right, width class 3: a 3-pixel shaft and barbs of head length 6
    // at +-15 degrees, drawn with the 6-pixel capped green pen.
    surface.DrawArrow({100, 100}, 50, 90.0, 3, colour::Green);
    const PixelBox green = Find(colour::Green);
    EXPECT_GE(green.right, 150);
    EXPECT_LE(green.top, 100 - 11 - 2) << "the upper barb ends near (142, 89)";
    EXPECT_GE(green.bottom, 100 + 11 + 2) << "the lower barb ends near (142, 111)";
    // This pixel lies on the lower barb and below the shaft, so it tells the two apart; the amber
    // arrow must leave it black.
    EXPECT_EQ(dc.GetPixel(145, 106), colour::Green);

    surface.FillRect({0, 0, kSize, kSize}, colour::Black);
    // Amber has a pen for the shaft but no capped one, so the barbs are missing.
    surface.DrawArrow({100, 100}, 50, 90.0, 3, colour::Amber);
    const PixelBox amber = Find(colour::Amber);
    EXPECT_EQ(amber.top, 99) << "the shaft alone";
    EXPECT_EQ(amber.bottom, 101);
    EXPECT_EQ(dc.GetPixel(145, 106), colour::Black);
}

TEST_F(SurfacePrimitives, rectangles_outline_corners_and_fill_without_the_far_edges)
{
    surface.DrawRect({10, 10, 50, 30}, 1, colour::White);
    const PixelBox outline = Find(colour::White);
    EXPECT_EQ(outline.right, 50);
    EXPECT_EQ(outline.bottom, 30);
    // The outline includes both far edges and is 41 by 21 pixels; counting each corner once gives
    // 2 * 41 + 2 * 21 - 4 = 120.
    EXPECT_EQ(outline.count, 2 * 40 + 2 * 20);
    EXPECT_EQ(dc.GetPixel(30, 20), colour::Black) << "no fill";

    surface.FillRect({100, 100, 140, 120}, colour::Magenta);
    const PixelBox fill = Find(colour::Magenta);
    // A fill stops one short of right and bottom, so 100 to 140 covers 40 columns, the last being
    // 139.
    EXPECT_EQ(fill.right, 139);
    EXPECT_EQ(fill.bottom, 119);
    EXPECT_EQ(fill.count, 40 * 20);
}

TEST_F(SurfacePrimitives, shapes_fill_with_the_brush_the_last_operation_left)
{
    // After FillRect the black brush is selected: the ellipse fills black.
    surface.FillRect({0, 0, 10, 10}, colour::Green);
    EXPECT_EQ(dc.GetCurrentBrush()->Colour(), colour::Black);
    // With white selected beforehand, a FillRect that put the old brush back would turn the
    // ellipse below white instead of black.
    surface.SelectBrush(colour::White);
    surface.FillRect({0, 0, 10, 10}, colour::Green);
    surface.DrawEllipse({20, 20, 61, 61}, 1, colour::Yellow);
    EXPECT_EQ(dc.GetPixel(40, 40), colour::Black);
    // The left edge of the outline, drawn by the pen and not by the brush.
    EXPECT_EQ(dc.GetPixel(20, 40), colour::Yellow);

    // After FillEllipse its brush stays selected.
    surface.FillEllipse({100, 20, 141, 61}, colour::Amber);
    EXPECT_EQ(dc.GetPixel(120, 40), colour::Amber);
    surface.DrawEllipse({200, 20, 241, 61}, 1, colour::White);
    EXPECT_EQ(dc.GetPixel(220, 40), colour::Amber);
    EXPECT_EQ(dc.GetPixel(200, 40), colour::White);

    // FillRectOutlined puts back the brush that was selected and leaves the
    // surface's current brush alone.
    gdi::Brush* current = surface.SelectBrush(colour::Grey);
    surface.FillRectOutlined({20, 100, 60, 140}, colour::Magenta);
    EXPECT_EQ(dc.GetCurrentBrush(), current);
    EXPECT_EQ(dc.GetPixel(40, 120), colour::Magenta);
    // The last pixel inside; the next one on the diagonal is already outside the fill.
    EXPECT_EQ(dc.GetPixel(59, 139), colour::Magenta);
    EXPECT_EQ(dc.GetPixel(60, 140), colour::Black);

    // A disc is black inside its outline.
    surface.SelectBrush(colour::White);
    surface.DrawDisc(200, 200, 20, 1, colour::Cyan);
    EXPECT_EQ(dc.GetPixel(200, 200), colour::Black);
    // The leftmost point of the outline, 200 - 20.
    EXPECT_EQ(dc.GetPixel(180, 200), colour::Cyan);
    EXPECT_EQ(dc.GetCurrentBrush()->Colour(), colour::Black);
}

TEST_F(SurfacePrimitives, ellipse_outline_is_the_whole_unfilled_ellipse)
{
    // A white brush makes any filling visible: the count of white pixels at the end must be zero.
    surface.SelectBrush(colour::White);
    surface.DrawEllipseOutline({20, 20, 121, 81}, 1, colour::Green);
    const PixelBox outline = Find(colour::Green);
    EXPECT_EQ(outline.left, 20);
    EXPECT_EQ(outline.right, 120);
    EXPECT_EQ(outline.top, 20);
    EXPECT_EQ(outline.bottom, 80);
    EXPECT_EQ(dc.GetPixel(70, 50), colour::Black);
    EXPECT_EQ(Find(colour::White).count, 0);
}

TEST_F(SurfacePrimitives, arcs_run_counter_clockwise_and_dashed_arcs_fall_back_to_solid_red)
{
    // Upper half of a circle round (168, 168): from the ray to the right
    // counter-clockwise to the ray to the left.
    const gdi::Rect circle{68, 68, 269, 269};
    surface.DrawArc(circle, {300, 168}, {0, 168}, 1, colour::White);
    const PixelBox upper = Find(colour::White);
    EXPECT_EQ(upper.top, 68);
    // Leaves one row of play below the centre, where the arc meets the rays.
    EXPECT_LE(upper.bottom, 169);
    EXPECT_EQ(upper.left, 68);
    EXPECT_EQ(upper.right, 268);

    surface.FillRect({0, 0, kSize, kSize}, colour::Black);
    // The same rays in the opposite order give the lower half. Green has no dashed arc pen, so the
    // arc comes out solid red and 1 pixel wide, although 3 was asked for.
    surface.DrawDashedArc(circle, {0, 168}, {300, 168}, 3, colour::Green);
    const gdi::Pen* pen = dc.GetCurrentPen();
    EXPECT_EQ(pen->Colour(), colour::Red);
    EXPECT_EQ(pen->Width(), 1);
    EXPECT_EQ(pen->Style(), gdi::PenStyle::Solid);
    const PixelBox lower = Find(colour::Red);
    EXPECT_GE(lower.top, 167);
    EXPECT_EQ(lower.bottom, 268);

    // Amber does have a dashed arc pen, so style and colour are kept.
    surface.DrawDashedArc(circle, {0, 168}, {300, 168}, 3, colour::Amber);
    EXPECT_EQ(dc.GetCurrentPen()->Style(), gdi::PenStyle::Dash);
    EXPECT_EQ(dc.GetCurrentPen()->Colour(), colour::Amber);
}

// A strip whose row r (or column r) has the colour (r mod 256, r / 256, 7), so
// that a copied pixel tells where in the strip it came from.
class StripFixture : public SurfaceFixture
{
protected:
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        ASSERT_TRUE(stripBitmap.CreateBitmap(9, 400));
        stripDc.SelectObject(&stripBitmap);
        for (int row = 0; row < 400; ++row) {
            gdi::Brush brush;
            // A channel holds only 0 to 255, so the row is split over two: row 300 becomes red 44
            // and green 1. The constant blue keeps row 0 different from the black background.
            brush.CreateSolidBrush(gdi::Rgb(row % 256, row / 256, 7));
            stripDc.FillRect({0, row, 9, row + 1}, &brush);
        }
        strip.source = &stripDc;
        strip.bitmap = &stripBitmap;
        // The strip holds the address of the destination, so a test can assign a new rectangle to
        // the member and the strip follows.
        strip.destination = &destination;
        strip.vertical = true;
    }

    // Undoes the colour code of the strip: red 44 and green 1 give 44 + 256 = 300. A black pixel
    // that was never copied reads as 0.
    int SourceRowAt(int x, int y) const
    {
        const gdi::ColorRef pixel = dc.GetPixel(x, y);
        return gdi::RedOf(pixel) + 256 * gdi::GreenOf(pixel);
    }

    gdi::Bitmap stripBitmap;
    gdi::DeviceContext stripDc;
    gdi::Rect destination{100, 100, 109, 120};
    StripBitmap strip;
};

TEST_F(StripFixture, rolling_digit_rolls_over_the_last_part_of_each_period)
{
    // Source row = trunc(10 * (20 - position - 2 / 2)) = 190 - 10 * position.
    strip.referenceValue = 20.0;
    strip.span = 2.0;
    strip.pixelsPerUnit = 10;
    strip.period = 100.0;
    // The digit stands still for the first 80 of each 100 and rolls to the next one over the last
    // 20.
    strip.rollWindow = 20.0;
    struct Case
    {
        double value;
        int row; // position 2 gives 170
    };
    // For 1290 the digit is 2 and 90 lies 10 into the 20 of the roll, so the position is 2.5 and
    // the row 190 - 25 = 165. For 1299 the position is 2.95 and the row 160.5, cut to 160.
    const Case cases[] = {
        {1234.0, 170}, // digit 2
        {1280.0, 170}, // the roll starts after 80 of the 100
        {1290.0, 165}, // halfway from 2 to 3
        {1299.0, 160}, // position 2.95, nearly 3
        {9990.0, 95},  // 9.5: halfway from 9 to 10
        {35.0, 190},   // digit 0
        {-150.0, 200}, // negative values keep their digit: -1
    };
    for (const Case& c : cases) {
        surface.BlitRollingDigit(c.value, strip);
        EXPECT_EQ(SourceRowAt(100, 100), c.row) << c.value;
        // The last row of the destination is 19 below the first and shows the strip row 19 further
        // on, so the copy is not stretched.
        EXPECT_EQ(SourceRowAt(108, 119), c.row + 19) << c.value;
        EXPECT_EQ(dc.GetPixel(109, 100), colour::Black) << "the strip's width only";
        EXPECT_EQ(dc.GetPixel(100, 120), colour::Black) << "the destination's height only";
    }
}

TEST_F(StripFixture, vertical_strip_copies_from_the_callers_offset)
{
    // The value has no effect on a vertical strip: the copy starts at row 37 as passed, and 19
    // rows lower it shows row 56.
    surface.BlitStrip(12345.0, strip, 37);
    EXPECT_EQ(SourceRowAt(100, 100), 37);
    EXPECT_EQ(SourceRowAt(104, 119), 56);
    EXPECT_EQ(dc.GetPixel(100, 120), colour::Black);
}

TEST_F(StripFixture, horizontal_strip_starts_at_the_value_in_pixels)
{
    // A horizontal strip: column c has the colour of c.
    gdi::Bitmap wide;
    // Only 6 pixels high, less than the 30 of the destination below, so that the height limit can
    // be seen. The bitmap is declared before its context and therefore outlives it.
    ASSERT_TRUE(wide.CreateBitmap(400, 6));
    gdi::DeviceContext wideDc;
    wideDc.SelectObject(&wide);
    for (int column = 0; column < 400; ++column) {
        gdi::Brush brush;
        brush.CreateSolidBrush(gdi::Rgb(column % 256, column / 256, 7));
        wideDc.FillRect({column, 0, column + 1, 6}, &brush);
    }
    strip.source = &wideDc;
    strip.bitmap = &wide;
    strip.vertical = false;
    strip.referenceValue = 100.0;
    strip.pixelsPerUnit = 4;
    // 50 columns wide, so the copy runs from column 123 to column 172 of the strip.
    destination = {10, 10, 60, 40};
    // The offset passed last is 0, so the start at 123 comes from the value alone.
    surface.BlitStrip(130.9, strip, 0); // trunc(4 * 30.9) = 123
    EXPECT_EQ(SourceRowAt(10, 10), 123);
    EXPECT_EQ(SourceRowAt(59, 15), 172);
    // Rows 10 to 15 take the strip's 6 rows; row 16 stays black although the destination reaches
    // to 40.
    EXPECT_EQ(dc.GetPixel(10, 16), colour::Black) << "the strip's height only";
    EXPECT_EQ(dc.GetPixel(60, 10), colour::Black) << "the destination's width only";
}

} // namespace
