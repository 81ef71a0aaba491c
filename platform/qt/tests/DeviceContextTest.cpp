// Pixel tests of the drawing layer: the desktop conventions the displays rely on.
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DrawingBackEnd.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"
#include "platform/qt/RotatedText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

namespace {

using gdi::ColorRef;

constexpr ColorRef kBlack = 0x000000;
constexpr ColorRef kWhite = 0xFFFFFF;
// The red component is the low byte and blue the high one, so red is 0x0000FF and blue 0xFF0000.
constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kGreen = 0x00FF00;
constexpr ColorRef kBlue = 0xFF0000;

// The smallest box round the matching pixels. It starts inside out, so the first match sets all
// four edges through min and max. Without a match, count stays 0 and right and bottom stay -1.
struct Box
{
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1; // inclusive
    int count = 0;
};

// Gives each test its own 120 x 100 bitmap, selected into its own context. Many tests rely on the
// untouched pixels being black. The bitmap is declared before the context, so it is destroyed
// after it.
class DeviceContextTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, since the back end is shared by all of them.
    static void SetUpTestSuite() { ASSERT_TRUE(gdi::StartDrawingBackEnd()); }

    void SetUp() override
    {
        ASSERT_TRUE(bitmap.CreateBitmap(120, 100));
        // SelectObject returns the object selected before, and a new context has no bitmap.
        ASSERT_EQ(dc.SelectObject(&bitmap), nullptr);
    }

    // Pixels of one colour in the whole picture.
    Box Find(ColorRef colour) const
    {
        Box box;
        for (int y = 0; y < bitmap.Height(); ++y) {
            for (int x = 0; x < bitmap.Width(); ++x) {
                if (dc.GetPixel(x, y) == colour) {
                    box.left = std::min(box.left, x);
                    box.right = std::max(box.right, x);
                    box.top = std::min(box.top, y);
                    box.bottom = std::max(box.bottom, y);
                    ++box.count;
                }
            }
        }
        return box;
    }

    // Replaces the fixture's one pen, so the pen from an earlier call in the same test no longer
    // exists. A failed ASSERT_TRUE leaves only this helper; the calling test goes on.
    void UsePen(gdi::PenStyle style, int width, ColorRef colour)
    {
        pen.DeleteObject();
        ASSERT_TRUE(pen.CreatePen(style, width, colour));
        dc.SelectObject(&pen);
    }

    gdi::Bitmap bitmap;
    gdi::DeviceContext dc;
    gdi::Pen pen;
};

TEST_F(DeviceContextTest, one_pixel_lines_leave_out_their_end_point)
{
    UsePen(gdi::PenStyle::Solid, 1, kRed);
    dc.MoveTo(10, 10);
    dc.LineTo(20, 10);
    const Box line = Find(kRed);
    EXPECT_EQ(line.left, 10);
    EXPECT_EQ(line.right, 19);
    EXPECT_EQ(line.count, 10);
    // The position moves to the end point although its pixel is not drawn, so a following LineTo
    // would start by drawing it.
    EXPECT_EQ(dc.GetCurrentPosition().x, 20);
}

TEST_F(DeviceContextTest, four_line_outline_covers_both_corners)
{
    UsePen(gdi::PenStyle::Solid, 1, kRed);
    dc.MoveTo(10, 20);
    dc.LineTo(30, 20);
    dc.LineTo(30, 40);
    dc.LineTo(10, 40);
    dc.LineTo(10, 20);
    const Box box = Find(kRed);
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.top, 20);
    EXPECT_EQ(box.right, 30);
    EXPECT_EQ(box.bottom, 40);
    // Each side covers 20 pixels and leaves its end to the next side, so no corner is missed or
    // counted twice: 80 pixels in all, the whole border of a 21 x 21 square.
    EXPECT_EQ(box.count, 4 * 20);
}

TEST_F(DeviceContextTest, rectangles_exclude_right_and_bottom_edges)
{
    gdi::Brush green;
    ASSERT_TRUE(green.CreateSolidBrush(kGreen));
    dc.FillRect({10, 10, 20, 15}, &green);
    Box fill = Find(kGreen);
    EXPECT_EQ(fill.right, 19);
    EXPECT_EQ(fill.bottom, 14);
    // Ten columns (10 to 19) by five rows (10 to 14).
    EXPECT_EQ(fill.count, 50);

    UsePen(gdi::PenStyle::Solid, 1, kRed);
    dc.SelectObject(&green);
    // The outline is drawn inside the excluded edges, so right 50 and bottom 46 put its last
    // column at 49 and its last row at 45.
    dc.Rectangle({40, 40, 50, 46});
    const Box outline = Find(kRed);
    EXPECT_EQ(outline.left, 40);
    EXPECT_EQ(outline.top, 40);
    EXPECT_EQ(outline.right, 49);
    EXPECT_EQ(outline.bottom, 45);
    EXPECT_EQ(dc.GetPixel(45, 43), kGreen) << "filled with the selected brush";
}

TEST_F(DeviceContextTest, ellipse_is_inscribed_in_the_rectangle_and_filled)
{
    gdi::Brush blue;
    ASSERT_TRUE(blue.CreateSolidBrush(kBlue));
    dc.SelectObject(&blue);
    UsePen(gdi::PenStyle::Solid, 1, kRed);
    // With 61 and 41 excluded, the outline spans columns 20 to 60 and rows 20 to 40, which puts
    // its centre at (40, 30), the pixel probed for the fill.
    dc.Ellipse({20, 20, 61, 41});
    const Box outline = Find(kRed);
    EXPECT_EQ(outline.left, 20);
    EXPECT_EQ(outline.right, 60);
    EXPECT_EQ(outline.top, 20);
    EXPECT_EQ(outline.bottom, 40);
    EXPECT_EQ(dc.GetPixel(40, 30), kBlue);
    EXPECT_EQ(dc.GetPixel(21, 21), kBlack) << "corners stay outside";
}

TEST_F(DeviceContextTest, arcs_run_counter_clockwise_from_the_start_ray)
{
    // The start and end points only give the direction of a ray from the circle's centre; they
    // need not lie on the circle. The four flags say in which quadrants the arc must show.
    struct Case
    {
        const char* name;
        gdi::Point start, end;
        bool topRight, topLeft, bottomLeft, bottomRight;
    };
    // Circle of radius 40 round (50, 50); the rays go through points far away.
    const Case cases[] = {
        {"three to twelve o'clock", {99, 50}, {50, 0}, true, false, false, false},
        {"twelve to three o'clock", {50, 0}, {99, 50}, false, true, true, true},
        {"nine to three o'clock", {0, 50}, {99, 50}, false, false, true, true},
        {"same ray: whole circle", {99, 0}, {99, 0}, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gdi::Brush black;
        black.CreateSolidBrush(kBlack);
        // All cases draw on the same bitmap, so the arc of the previous case has to be wiped out
        // first.
        dc.FillRect({0, 0, 120, 100}, &black);
        UsePen(gdi::PenStyle::Solid, 1, kRed);
        dc.Arc({10, 10, 91, 91}, c.start, c.end);
        // Probe the middle of each quadrant's arc (45 degrees), one pixel wide.
        auto lit = [&](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (dc.GetPixel(x + dx, y + dy) == kRed) {
                        return true;
                    }
                }
            }
            return false;
        };
        // At 45 degrees the circle is 40 * 0.707 = 28 pixels from the centre on both axes, so the
        // probes lie at 50 + 28 = 78 and 50 - 28 = 22. Since y grows downwards, 22 is the top.
        EXPECT_EQ(lit(78, 22), c.topRight);
        EXPECT_EQ(lit(22, 22), c.topLeft);
        EXPECT_EQ(lit(22, 78), c.bottomLeft);
        EXPECT_EQ(lit(78, 78), c.bottomRight);
    }
}

TEST_F(DeviceContextTest, arc_of_an_ellipse_ends_on_the_rays_through_the_points)
{
    UsePen(gdi::PenStyle::Solid, 1, kRed);
    // Ellipse 100 by 40 round (50, 50); from the ray at 45 degrees up-right to
    // the ray straight up. The 45-degree ray cuts the ellipse at about
    // (68.6, 31.4), far from the parameter point at 45 degrees (85.4, 35.9).
    dc.Arc({0, 30, 101, 71}, {90, 10}, {50, 0});
    const Box arc = Find(kRed);
    // The start point (90, 10) is (40, -40) from the centre, a true 45-degree ray. Taking 45
    // degrees as the ellipse's parameter instead would put the right edge near 85 and fail here.
    EXPECT_NEAR(arc.right, 68, 2);
    EXPECT_NEAR(arc.left, 50, 1);
    EXPECT_EQ(arc.top, 30);
}

TEST_F(DeviceContextTest, dashed_pen_gaps_show_the_background_colour_when_opaque)
{
    UsePen(gdi::PenStyle::Dash, 1, kRed);
    dc.SetBkColor(kBlue);
    dc.MoveTo(0, 5);
    dc.LineTo(48, 5);
    // A dash is 18 pixels and a gap 6, a pattern of 24: pixels 0 to 17 are red, 18 to 23 show the
    // background colour, and 24 begins the next dash.
    EXPECT_EQ(dc.GetPixel(0, 5), kRed);
    EXPECT_EQ(dc.GetPixel(17, 5), kRed);
    EXPECT_EQ(dc.GetPixel(18, 5), kBlue);
    EXPECT_EQ(dc.GetPixel(23, 5), kBlue);
    EXPECT_EQ(dc.GetPixel(24, 5), kRed);

    dc.SetBkMode(gdi::BkMode::Transparent);
    dc.MoveTo(0, 9);
    dc.LineTo(48, 9);
    // Pixel 20 falls in the first gap. In transparent mode the gap is not painted at all, so the
    // black of the bitmap stays.
    EXPECT_EQ(dc.GetPixel(20, 9), kBlack);
    EXPECT_EQ(dc.GetPixel(10, 9), kRed);
}

TEST_F(DeviceContextTest, wide_pens_are_solid_and_square_caps_extend_the_line)
{
    UsePen(gdi::PenStyle::Dash, 3, kRed);
    // The pen is already turned solid when it is created: Dash was asked for, but with width 3 the
    // pen reports Solid.
    EXPECT_EQ(pen.Style(), gdi::PenStyle::Solid);
    dc.MoveTo(10, 10);
    dc.LineTo(60, 10);
    Box line = Find(kRed);
    EXPECT_EQ(line.top, 9);
    EXPECT_EQ(line.bottom, 11);
    // Round ends reach half the width past both end points, alike.
    EXPECT_EQ(line.left, 9);
    EXPECT_EQ(line.right, 61);
    // Columns 9 to 61 are 53, and all three rows are filled over that whole length. A gap from a
    // dash or a missing corner pixel would lower the count.
    EXPECT_EQ(line.count, 3 * 53);

    gdi::Pen capped;
    ASSERT_TRUE(capped.CreateGeometricPen(gdi::PenStyle::Solid, 4, kGreen, gdi::LineCap::Square));
    dc.SelectObject(&capped);
    dc.MoveTo(20, 50);
    dc.LineTo(40, 50);
    const Box square = Find(kGreen);
    // A square cap adds half the width, 2 pixels, at both ends. The line from 20 to 40 therefore
    // covers 18 up to but not including 42, so its last column is 41.
    EXPECT_EQ(square.left, 18);
    EXPECT_EQ(square.right, 41);
    EXPECT_EQ(square.bottom - square.top + 1, 4);
}

TEST_F(DeviceContextTest, selection_returns_the_previous_object_and_refuses_uncreated_ones)
{
    gdi::Pen first, second, never;
    first.CreatePen(gdi::PenStyle::Solid, 1, kRed);
    second.CreatePen(gdi::PenStyle::Solid, 5, kGreen);
    // The first selection hands back the pen the context started with, which the next lines check
    // to be the black one-pixel default.
    gdi::Pen* stock = dc.SelectObject(&first);
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->Colour(), kBlack);
    EXPECT_EQ(stock->Width(), 1);
    EXPECT_EQ(dc.SelectObject(&second), &first);
    // A pen that was never created is refused with null, and the selection is left as it was, so
    // the second pen is still current.
    EXPECT_EQ(dc.SelectObject(&never), nullptr);
    EXPECT_EQ(dc.GetCurrentPen(), &second);

    gdi::Brush* stockBrush = dc.GetCurrentBrush();
    ASSERT_NE(stockBrush, nullptr);
    EXPECT_EQ(stockBrush->Colour(), kWhite);
    EXPECT_EQ(dc.GetBkMode(), gdi::BkMode::Opaque);
    EXPECT_EQ(dc.GetBkColor(), kWhite);
    EXPECT_EQ(dc.GetTextColor(), kBlack);
    EXPECT_NE(dc.GetCurrentFont(), nullptr);
}

TEST_F(DeviceContextTest, a_bitmap_is_selected_into_one_context_and_released_when_deleted)
{
    gdi::DeviceContext other;
    // The bitmap is still selected into the fixture's context, so the second context refuses it,
    // stays without a bitmap, and the bitmap's owner does not change.
    EXPECT_EQ(other.SelectObject(&bitmap), nullptr);
    EXPECT_EQ(other.GetCurrentBitmap(), nullptr);
    EXPECT_EQ(bitmap.SelectedInto(), &dc);

    gdi::Bitmap own;
    own.CreateBitmap(8, 8);
    EXPECT_EQ(other.SelectObject(&own), nullptr);
    // Deleting a selected bitmap also takes it out of its context. From then on drawing reports
    // failure and GetPixel gives the invalid colour, so a caller has to expect both from a context
    // without a bitmap.
    own.DeleteObject();
    EXPECT_EQ(other.GetCurrentBitmap(), nullptr);
    EXPECT_FALSE(other.LineTo(3, 3));
    EXPECT_EQ(other.GetPixel(0, 0), gdi::kInvalidColour);
}

TEST_F(DeviceContextTest, point_fonts_convert_tenths_of_a_point_at_96_dpi)
{
    struct Case
    {
        int tenths;
        int height;
    };
    // The height is minus tenths * 96 / 720, rounded to the nearest pixel: 210 gives 28, 160 gives
    // 21.3 and so 21, 200 gives 26.7 and so 27. The minus sign marks a character height rather
    // than a cell height. Zero stays zero.
    const Case cases[] = {{210, -28}, {160, -21}, {200, -27}, {90, -12}, {0, 0}};
    for (const Case& c : cases) {
        gdi::Font font;
        ASSERT_TRUE(font.CreatePointFont(c.tenths, "Arial", &dc));
        gdi::LogFont description;
        ASSERT_TRUE(font.GetLogFont(description));
        EXPECT_EQ(description.height, c.height) << c.tenths;
        // The requested size must be kept, because it cannot be regained from the rounded height:
        // 21 pixels would convert back to 157.5 tenths, not 160.
        EXPECT_EQ(font.GetPointSizeTenths(), c.tenths);
        EXPECT_STREQ(description.faceName, "Arial");
    }
    gdi::Font font0, font90;
    font0.CreatePointFont(0, "Arial");
    // 120 tenths are 12 points, the size that a height of 0 must also give.
    font90.CreatePointFont(120, "Arial");
    dc.SelectObject(&font0);
    const int defaultHeight = dc.GetTextExtent("X").cy;
    dc.SelectObject(&font90);
    EXPECT_EQ(dc.GetTextExtent("X").cy, defaultHeight) << "height 0 is the 12-point default";
}

TEST_F(DeviceContextTest, faces_map_to_the_metric_compatible_fonts)
{
    gdi::Font mono, sans;
    ASSERT_TRUE(mono.CreatePointFont(200, "Courier New"));
    ASSERT_TRUE(sans.CreatePointFont(200, "Arial"));
    int monoWidths[2], sansWidths[2];
    dc.SelectObject(&mono);
    // GetCharWidth writes one width for each character from the first to the last, so equal ends
    // fill exactly one element.
    ASSERT_TRUE(dc.GetCharWidth('i', 'i', &monoWidths[0]));
    dc.GetCharWidth('W', 'W', &monoWidths[1]);
    EXPECT_EQ(monoWidths[0], monoWidths[1]);
    // Courier New's advance is 0.6 em: 27 px * 0.6.
    EXPECT_NEAR(monoWidths[0], 16, 1);
    dc.SelectObject(&sans);
    dc.GetCharWidth('i', 'i', &sansWidths[0]);
    dc.GetCharWidth('W', 'W', &sansWidths[1]);
    // Tells a proportional face from a fixed-pitch substitute, in which both widths would be
    // equal.
    EXPECT_LT(sansWidths[0] * 3, sansWidths[1]);
    // Arial's "W" is 0.944 em.
    EXPECT_NEAR(sansWidths[1], 25, 1);
}

// "Courier" is the desktop's bitmap face: a request smaller than its smallest
// size gets that size (a cell of about 13 pixels); larger ones are drawn as asked.
TEST_F(DeviceContextTest, courier_is_never_smaller_than_its_smallest_bitmap_size)
{
    gdi::Font tiny, six, large, courierNew;
    ASSERT_TRUE(tiny.CreatePointFont(40, "Courier"));
    ASSERT_TRUE(six.CreatePointFont(60, "Courier"));
    ASSERT_TRUE(large.CreatePointFont(200, "Courier"));
    ASSERT_TRUE(courierNew.CreatePointFont(40, "Courier New"));
    // Measuring leaves the font selected in the context, which is why the tiny font is selected
    // again before its character widths are read below.
    auto cell = [this](gdi::Font& font) {
        dc.SelectObject(&font);
        return dc.GetTextExtent("X").cy;
    };
    EXPECT_GE(cell(tiny), 12);
    EXPECT_LE(cell(tiny), 13);
    // Four and six points are about 5 and 8 pixels, both under the smallest size, so both end up
    // with the same cell.
    EXPECT_EQ(cell(six), cell(tiny));
    EXPECT_GT(cell(large), 20);
    // The minimum belongs to "Courier" alone. "Courier New" at the same four points must stay as
    // small as it was asked for.
    EXPECT_LT(cell(courierNew), 8);
    int widths[2];
    dc.SelectObject(&tiny);
    dc.GetCharWidth('i', 'i', &widths[0]);
    dc.GetCharWidth('W', 'W', &widths[1]);
    EXPECT_EQ(widths[0], widths[1]) << "a fixed-pitch face";
}

TEST_F(DeviceContextTest, text_is_placed_by_its_cell_top_left_and_fills_the_cell_when_opaque)
{
    gdi::Font font;
    ASSERT_TRUE(font.CreatePointFont(210, "Arial"));
    dc.SelectObject(&font);
    dc.SetTextColor(kRed);
    dc.SetBkColor(kBlue);
    const gdi::Size extent = dc.GetTextExtent("HX1");
    // The width of a text is the plain sum of its characters' advances, with no kerning between
    // them. Code that adds up single widths relies on this.
    EXPECT_EQ(extent.cx, dc.GetTextExtent("H").cx + dc.GetTextExtent("X").cx + dc.GetTextExtent("1").cx);
    ASSERT_TRUE(dc.TextOut(10, 20, "HX1"));
    const Box paper = Find(kBlue);
    const Box ink = Find(kRed);
    EXPECT_EQ(paper.left, 10);
    EXPECT_EQ(paper.top, 20);
    EXPECT_EQ(paper.bottom, 20 + extent.cy - 1);
    // The last column of the cell is 10 + cx - 1, so this bound lets the ink reach one pixel
    // beyond it.
    EXPECT_LE(ink.right, 10 + extent.cx);
    EXPECT_GT(ink.top, 20) << "the cell's internal leading is above the capitals";
    EXPECT_LT(ink.bottom, 20 + extent.cy);
    // Each pixel of the cell is either pure paper or pure ink. An antialiased edge would have a
    // blended colour, which neither count includes, and the sum would fall short of the cell's
    // area.
    EXPECT_EQ(paper.count + ink.count, extent.cx * extent.cy);

    dc.SetBkMode(gdi::BkMode::Transparent);
    dc.SetTextColor(kGreen);
    dc.TextOut(10, 60, "HX1");
    EXPECT_EQ(Find(kGreen).count, ink.count) << "the same glyphs, no paper";
    // The second text lies lower down and paints no paper, so the blue of the first one must be
    // unchanged.
    EXPECT_EQ(Find(kBlue).count, paper.count);
}

TEST_F(DeviceContextTest, escapement_turns_the_text_round_its_cell_corner)
{
    gdi::Font upright, clockwise;
    gdi::LogFont description;
    // CreatePointFontIndirect reads the height as tenths of a point, so this is 16 points.
    description.height = 160;
    std::strcpy(description.faceName, "Arial");
    ASSERT_TRUE(upright.CreatePointFontIndirect(description));
    // Escapement is in tenths of a degree and positive values turn counter-clockwise, so -900 is a
    // quarter turn clockwise.
    description.escapement = -900;
    ASSERT_TRUE(clockwise.CreatePointFontIndirect(description));
    dc.SelectObject(&upright);
    const gdi::Size extent = dc.GetTextExtent("WIDE");
    dc.SelectObject(&clockwise);
    EXPECT_EQ(dc.GetTextExtent("WIDE").cx, extent.cx) << "extents are measured upright";
    dc.SetBkMode(gdi::BkMode::Transparent);
    dc.SetTextColor(kRed);
    dc.TextOut(60, 10, "WIDE");
    const Box ink = Find(kRed);
    // Turned 90 degrees clockwise: the text runs down, its cell lies left of x.
    EXPECT_LE(ink.right, 60);
    // The quarter turn swaps the extents: the cell height now reaches left from x = 60 and the
    // text width reaches down from y = 10.
    EXPECT_GE(ink.left, 60 - extent.cy);
    EXPECT_GE(ink.top, 10);
    EXPECT_LE(ink.bottom, 10 + extent.cx);
    EXPECT_GT(ink.bottom - ink.top, 2 * (ink.right - ink.left));
}

TEST_F(DeviceContextTest, block_transfers_copy_exactly_and_clip_at_both_pictures)
{
    gdi::Bitmap stripBitmap;
    ASSERT_TRUE(stripBitmap.CreateBitmap(4, 30));
    gdi::DeviceContext strip;
    strip.SelectObject(&stripBitmap);
    gdi::Brush brushes[30];
    for (int row = 0; row < 30; ++row) {
        // The red component holds the row number, so a copied pixel tells which source row it came
        // from.
        brushes[row].CreateSolidBrush(gdi::Rgb(row, 100, 200));
        strip.FillRect({0, row, 4, row + 1}, &brushes[row]);
    }
    ASSERT_TRUE(dc.BitBlt(10, 10, 4, 5, &strip, 0, 12));
    // Source row 12 lands on y = 10, so y = 14 must show row 16. Column 14 and row 15 are the
    // first ones outside the 4 x 5 block and stay black.
    EXPECT_EQ(dc.GetPixel(10, 10), gdi::Rgb(12, 100, 200));
    EXPECT_EQ(dc.GetPixel(13, 14), gdi::Rgb(16, 100, 200));
    EXPECT_EQ(dc.GetPixel(14, 14), kBlack);
    EXPECT_EQ(dc.GetPixel(10, 15), kBlack);

    // Source rows above the strip are left out; the rest lands in place.
    dc.BitBlt(30, 10, 4, 5, &strip, 0, -2);
    // The copy starts at source row -2, so y = 10 and 11 have no source and keep their black,
    // while row 0 lands on y = 12. Clipping must not move the remaining rows up.
    EXPECT_EQ(dc.GetPixel(30, 11), kBlack);
    EXPECT_EQ(dc.GetPixel(30, 12), gdi::Rgb(0, 100, 200));
    // Destination beyond the picture's edge.
    EXPECT_TRUE(dc.BitBlt(118, 98, 4, 5, &strip, 0, 0));
    // Only columns 118 and 119 and rows 98 and 99 exist, so 2 x 2 pixels are copied and the corner
    // shows source row 1.
    EXPECT_EQ(dc.GetPixel(119, 99), gdi::Rgb(1, 100, 200));

    // Overlapping copy within one picture.
    dc.BitBlt(10, 11, 4, 5, &dc, 10, 10);
    // The block moves down by one row onto itself. Copying row by row from the top would read rows
    // already overwritten and repeat row 12 throughout; y = 15 showing row 16 proves that the old
    // contents were used.
    EXPECT_EQ(dc.GetPixel(10, 11), gdi::Rgb(12, 100, 200));
    EXPECT_EQ(dc.GetPixel(10, 15), gdi::Rgb(16, 100, 200));

    // Doubled in both directions, each source row fills two rows: y = 50 and 51 show row 0, y = 52
    // shows row 1, and y = 59, the last one, shows row 4.
    ASSERT_TRUE(dc.StretchBlt(50, 50, 8, 10, &strip, 0, 0, 4, 5));
    EXPECT_EQ(dc.GetPixel(50, 50), gdi::Rgb(0, 100, 200));
    EXPECT_EQ(dc.GetPixel(57, 51), gdi::Rgb(0, 100, 200));
    EXPECT_EQ(dc.GetPixel(57, 52), gdi::Rgb(1, 100, 200));
    EXPECT_EQ(dc.GetPixel(50, 59), gdi::Rgb(4, 100, 200));
}

// The changed-tiles copy: only tiles of 64 x 16 pixels that differ are copied
// and reported, tiles side by side and one below another of the same width
// merged, and past the capacity the last rectangle takes the rest in.
TEST_F(DeviceContextTest, a_copy_of_the_changes_copies_and_reports_only_the_tiles_that_differ)
{
    gdi::Bitmap pictureBitmap;
    ASSERT_TRUE(pictureBitmap.CreateBitmap(200, 60));
    gdi::DeviceContext picture;
    picture.SelectObject(&pictureBitmap);
    gdi::Brush white;
    white.CreateSolidBrush(kWhite);
    gdi::Brush black;
    black.CreateSolidBrush(kBlack);
    // Room for three rectangles only, so that the last part of the test can go past the capacity.
    gdi::Rect changed[3];

    // A black picture over a black one: nothing to copy.
    EXPECT_EQ(dc.BitBltChanges(10, 20, 200, 60, &picture, 0, 0, changed, 3), 0);

    struct Case
    {
        gdi::Rect drawn; // in the source picture
        int count;       // rectangles reported
        gdi::Rect first; // in the destination, at (10, 20)
    };
    // The tiles here are counted from the source's corner and moved by (10, 20). A pixel at (5, 5)
    // lies in tile (0, 0)-(64, 16), reported as (10, 20)-(74, 36). In the last case the tile
    // starts at (64, 48), which becomes (74, 68), and its bottom is cut at the source's height: 60
    // + 20 = 80.
    const Case cases[] = {
        {{5, 5, 6, 6}, 1, {10, 20, 74, 36}},        // one pixel: its tile
        {{60, 5, 70, 6}, 1, {10, 20, 138, 36}},     // across two tiles side by side
        {{5, 10, 6, 20}, 1, {10, 20, 74, 52}},      // two tiles one below the other
        {{100, 50, 110, 60}, 1, {74, 68, 130, 80}}, // the last tiles are cut at the edges
    };
    for (const Case& c : cases) {
        // Both pictures go back to black, so the only difference left is the one this case draws.
        picture.FillRect({0, 0, 200, 60}, &black);
        dc.FillRect({0, 0, 120, 100}, &black);
        picture.FillRect(c.drawn, &white);
        const int count = dc.BitBltChanges(10, 20, 200, 60, &picture, 0, 0, changed, 3);
        ASSERT_EQ(count, c.count) << c.drawn.left << "," << c.drawn.top;
        EXPECT_EQ(changed[0].left, c.first.left);
        EXPECT_EQ(changed[0].top, c.first.top);
        // The destination is 120 x 100: what lies beyond it is left out.
        EXPECT_EQ(changed[0].right, std::min(c.first.right, 120));
        EXPECT_EQ(changed[0].bottom, std::min(c.first.bottom, 100));
        // The pixel is checked only if the whole drawn area lands inside the destination. The last
        // case just does: it ends at 110 + 10 = 120 and 60 + 20 = 80.
        if (c.drawn.right + 10 <= 120 && c.drawn.bottom + 20 <= 100) {
            EXPECT_EQ(dc.GetPixel(c.drawn.left + 10, c.drawn.top + 20), kWhite);
        }
        // Copied: a second pass finds nothing.
        EXPECT_EQ(dc.BitBltChanges(10, 20, 200, 60, &picture, 0, 0, changed, 3), 0);
    }

    // Tiles apart are reported apart; past the capacity the last one grows.
    picture.FillRect({0, 0, 200, 60}, &black);
    dc.FillRect({0, 0, 120, 100}, &black);
    const gdi::Rect spots[] = {
        {0, 0, 1, 1}, {70, 20, 71, 21}, {0, 40, 1, 41}, {70, 40, 71, 41}, {0, 55, 1, 56}};
    for (const gdi::Rect& spot : spots) {
        picture.FillRect(spot, &white);
    }
    ASSERT_EQ(dc.BitBltChanges(0, 0, 200, 60, &picture, 0, 0, changed, 3), 3);
    // The first two spots give a rectangle each, the second cut from 128 to 120. The spots at y =
    // 40 lie in neighbouring tiles and merge into (0, 32)-(120, 48). The spot at y = 55 would need
    // a fourth rectangle, so the third grows down to 60 and also covers an unchanged tile.
    const gdi::Rect expected[] = {{0, 0, 64, 16}, {64, 16, 120, 32}, {0, 32, 120, 60}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(changed[i].left, expected[i].left) << i;
        EXPECT_EQ(changed[i].top, expected[i].top) << i;
        EXPECT_EQ(changed[i].right, expected[i].right) << i;
        EXPECT_EQ(changed[i].bottom, expected[i].bottom) << i;
    }
    // This spot lies in the tile that was reported only by growing the last rectangle; its pixels
    // must be copied all the same.
    EXPECT_EQ(dc.GetPixel(0, 55), kWhite);
    // Takes the bitmap out of the context before both are destroyed. The cast picks the overload
    // for bitmaps, as a bare null would fit the pen, brush and font ones too.
    picture.SelectObject(static_cast<gdi::Bitmap*>(nullptr));
}

// Every kind of drawing marks the tiles it draws on, so that a copy of the
// changes finds it: after each the copy leaves the two pictures equal.
TEST_F(DeviceContextTest, a_copy_of_the_changes_finds_every_kind_of_drawing)
{
    gdi::Bitmap sourceBitmap;
    ASSERT_TRUE(sourceBitmap.CreateBitmap(120, 100));
    gdi::DeviceContext source;
    source.SelectObject(&sourceBitmap);
    gdi::Bitmap stripBitmap;
    ASSERT_TRUE(stripBitmap.CreateBitmap(8, 8));
    gdi::DeviceContext strip;
    strip.SelectObject(&stripBitmap);
    gdi::Brush white;
    white.CreateSolidBrush(kWhite);
    gdi::Brush black;
    black.CreateSolidBrush(kBlack);
    strip.FillRect({0, 0, 8, 8}, &white);
    gdi::Pen thin, dashed, wideRound, wideSquare;
    thin.CreatePen(gdi::PenStyle::Solid, 1, kWhite);
    dashed.CreatePen(gdi::PenStyle::Dash, 1, kWhite);
    wideRound.CreateGeometricPen(gdi::PenStyle::Solid, 5, kWhite, gdi::LineCap::Round);
    wideSquare.CreateGeometricPen(gdi::PenStyle::Solid, 5, kWhite, gdi::LineCap::Square);
    gdi::LogFont rotatedFace;
    std::strcpy(rotatedFace.faceName, "Arial");
    rotatedFace.escapement = 900;
    gdi::Font rotated;
    ASSERT_TRUE(rotated.CreateFontIndirect(rotatedFace));
    // The drawings lie around (70, 60) and beyond, outside the first column of tiles, which ends
    // at 64. Marking only the picture's first tile would therefore not be enough to pass.
    const gdi::Point corners[] = {{70, 60}, {100, 70}, {80, 90}};

    // One way of drawing, run on the source picture. Pens, brushes and text settings stay selected
    // from one entry to the next, so an entry has to select whatever its result depends on.
    struct Drawing
    {
        const char* name;
        std::function<void(gdi::DeviceContext&)> draw;
    };
    const Drawing drawings[] = {
        {"fill",
         [&](gdi::DeviceContext& d) {
             d.FillRect({70, 60, 75, 65}, &white);
         }},
        {"text",
         [&](gdi::DeviceContext& d) {
             d.SetTextColor(kWhite);
             d.SetBkMode(gdi::BkMode::Transparent);
             d.TextOut(70, 60, "W", 1);
         }},
        {"rotated text",
         [&](gdi::DeviceContext& d) {
             // The previous font is put back, so the turned one does not remain selected after
             // this entry.
             gdi::Font* previous = d.SelectObject(&rotated);
             d.SetTextColor(kWhite);
             d.SetBkMode(gdi::BkMode::Transparent);
             d.TextOut(70, 90, "W", 1);
             d.SelectObject(previous);
         }},
        {"thin line",
         [&](gdi::DeviceContext& d) {
             // This line runs up and to the left, so its end is smaller than its start in both
             // directions. The marked area has to be right for that order too.
             d.SelectObject(&thin);
             d.MoveTo(100, 90);
             d.LineTo(70, 60);
         }},
        {"dashed line",
         [&](gdi::DeviceContext& d) {
             d.SelectObject(&dashed);
             d.MoveTo(70, 60);
             d.LineTo(110, 60);
         }},
        {"wide round line",
         [&](gdi::DeviceContext& d) {
             d.SelectObject(&wideRound);
             d.MoveTo(70, 60);
             d.LineTo(90, 80);
         }},
        {"wide square line",
         [&](gdi::DeviceContext& d) {
             d.SelectObject(&wideSquare);
             d.MoveTo(70, 60);
             d.LineTo(90, 80);
         }},
        {"polyline",
         [&](gdi::DeviceContext& d) {
             d.SelectObject(&wideSquare);
             d.Polyline(corners, 3);
         }},
        {"polygon",
         [&](gdi::DeviceContext& d) {
             d.SelectObject(&thin);
             d.SelectObject(&white);
             d.Polygon(corners, 3);
         }},
        {"rectangle",
         [&](gdi::DeviceContext& d) {
             d.SelectObject(&wideSquare);
             d.SelectObject(&white);
             d.Rectangle({70, 60, 90, 80});
         }},
        {"ellipse",
         [&](gdi::DeviceContext& d) {
             d.SelectObject(&thin);
             d.SelectObject(&white);
             d.Ellipse({70, 60, 90, 80});
         }},
        {"arc",
         [&](gdi::DeviceContext& d) {
             d.SelectObject(&wideRound);
             d.Arc({70, 60, 110, 90}, {110, 75}, {70, 75});
         }},
        {"block transfer", [&](gdi::DeviceContext& d) { d.BitBlt(100, 90, 8, 8, &strip, 0, 0); }},
        {"scaled transfer", [&](gdi::DeviceContext& d) { d.StretchBlt(70, 60, 16, 16, &strip, 0, 0, 8, 8); }},
    };
    gdi::Rect changed[8];
    for (const Drawing& drawing : drawings) {
        source.FillRect({0, 0, 120, 100}, &black);
        // Brings the destination level with the blackened source and uses up its marks, so the
        // next copy has only the new drawing to find. The count is of no interest here.
        dc.BitBltChanges(0, 0, 120, 100, &source, 0, 0, changed, 8);
        drawing.draw(source);
        EXPECT_GT(dc.BitBltChanges(0, 0, 120, 100, &source, 0, 0, changed, 8), 0) << drawing.name;
        int different = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 120; ++x) {
                // Each comparison adds 0 or 1. A tile that was drawn on but not marked would be
                // skipped by the copy and show up here as differing pixels, even if other tiles
                // were reported.
                different += dc.GetPixel(x, y) != source.GetPixel(x, y);
            }
        }
        EXPECT_EQ(different, 0) << drawing.name;
    }
    source.SelectObject(static_cast<gdi::Bitmap*>(nullptr));
    strip.SelectObject(static_cast<gdi::Bitmap*>(nullptr));
}

TEST_F(DeviceContextTest, polygons_fill_and_polylines_join)
{
    gdi::Brush green;
    green.CreateSolidBrush(kGreen);
    dc.SelectObject(&green);
    UsePen(gdi::PenStyle::Solid, 1, kRed);
    const gdi::Point triangle[] = {{10, 50}, {30, 10}, {50, 50}};
    ASSERT_TRUE(dc.Polygon(triangle, 3));
    // (30, 40) is inside the triangle and shows the brush, (30, 10) is its tip and shows the pen,
    // and (10, 10) lies outside and stays untouched.
    EXPECT_EQ(dc.GetPixel(30, 40), kGreen);
    EXPECT_EQ(dc.GetPixel(30, 10), kRed);
    EXPECT_EQ(dc.GetPixel(10, 10), kBlack);

    UsePen(gdi::PenStyle::Solid, 1, kBlue);
    const gdi::Point zigzag[] = {{60, 10}, {70, 20}, {80, 10}};
    ASSERT_TRUE(dc.Polyline(zigzag, 3));
    // The middle point is the left-out end of the first segment but the start of the second, so it
    // is drawn.
    EXPECT_EQ(dc.GetPixel(70, 20), kBlue);
    EXPECT_EQ(dc.GetPixel(80, 10), kBlack) << "the last point is left out";
    // One point makes no segment, and the call reports failure.
    EXPECT_FALSE(dc.Polyline(zigzag, 1));
}

// The pixels of one colour as (x, y) pairs, and their 8-connected groups.
std::vector<std::pair<int, int>> PixelsOf(const gdi::DeviceContext& dc, int width, int height,
                                          ColorRef colour)
{
    std::vector<std::pair<int, int>> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (dc.GetPixel(x, y) == colour) {
                pixels.emplace_back(x, y);
            }
        }
    }
    return pixels;
}

// Counts the groups by flood fill: it takes any remaining pixel, removes everything reachable from
// it through the eight neighbours, and repeats until nothing is left. Pixels that touch only at a
// corner belong to one group. An empty list gives 0.
int GroupCount(const std::vector<std::pair<int, int>>& pixels)
{
    std::set<std::pair<int, int>> left(pixels.begin(), pixels.end());
    int groups = 0;
    while (!left.empty()) {
        ++groups;
        std::vector<std::pair<int, int>> stack{*left.begin()};
        left.erase(left.begin());
        while (!stack.empty()) {
            const auto [x, y] = stack.back();
            stack.pop_back();
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const auto found = left.find({x + dx, y + dy});
                    if (found != left.end()) {
                        // The pixel is copied to the stack before it is erased, because erasing
                        // invalidates the iterator. Removing it at once also keeps it from being
                        // pushed a second time by another neighbour.
                        stack.push_back(*found);
                        left.erase(found);
                    }
                }
            }
        }
    }
    return groups;
}

TEST_F(DeviceContextTest, small_digits_turned_30_degrees_keep_their_strokes_and_shape)
{
    // The pitch-ladder numbers' size: 7.1 points, one-pixel strokes.
    for (const char* text : {"0", "1", "2", "10", "20"}) {
        SCOPED_TRACE(text);
        gdi::Brush paper;
        ASSERT_TRUE(paper.CreateSolidBrush(kBlack));
        gdi::Font upright, turned;
        gdi::LogFont description;
        description.height = 71;
        std::strcpy(description.faceName, "Arial");
        ASSERT_TRUE(upright.CreatePointFontIndirect(description));
        // 300 tenths of a degree, the 30 degrees counter-clockwise used for the sine and cosine
        // below.
        description.escapement = 300;
        ASSERT_TRUE(turned.CreatePointFontIndirect(description));
        dc.SetBkMode(gdi::BkMode::Transparent);
        dc.FillRect({0, 0, 120, 100}, &paper);
        dc.SetTextColor(kWhite);
        dc.SelectObject(&upright);
        dc.TextOut(10, 10, text);
        const auto straight = PixelsOf(dc, 120, 100, kWhite);
        dc.FillRect({0, 0, 120, 100}, &paper);
        dc.SelectObject(&turned);
        dc.TextOut(60, 60, text);
        const auto rotated = PixelsOf(dc, 120, 100, kWhite);
        ASSERT_FALSE(straight.empty());

        // Every upright pixel's centre, turned about the cell corner, lands on or
        // beside ink, and every turned pixel, turned back, on or beside an upright one.
        const double c = std::cos(30.0 * std::numbers::pi / 180.0);
        const double s = std::sin(30.0 * std::numbers::pi / 180.0);
        const std::set<std::pair<int, int>> ink(rotated.begin(), rotated.end());
        const std::set<std::pair<int, int>> upInk(straight.begin(), straight.end());
        // Looks for a pixel in the 3 x 3 block round the position, which allows for one pixel of
        // rounding in each direction.
        const auto Near = [](const std::set<std::pair<int, int>>& set, int x, int y) {
            for (int ny = -1; ny <= 1; ++ny) {
                for (int nx = -1; nx <= 1; ++nx) {
                    if (set.count({x + nx, y + ny}) != 0) {
                        return true;
                    }
                }
            }
            return false;
        };
        for (const auto& [x, y] : straight) {
            // Takes the pixel's centre relative to the upright text's corner (10, 10), turns it
            // and moves it to (60, 60). For pixel (12, 15), u = 2.5 and v = 5.5, which gives x =
            // 60 + 2.17 + 2.75, so 64, and y = 60 - 1.25 + 4.76, so 63.
            const double u = x - 10 + 0.5, v = y - 10 + 0.5;
            EXPECT_TRUE(Near(ink, static_cast<int>(std::floor(60 + u * c + v * s)),
                             static_cast<int>(std::floor(60 - u * s + v * c))))
                << x << "," << y;
        }
        for (const auto& [x, y] : rotated) {
            // The opposite turn, from the corner (60, 60) back to (10, 10). The first loop finds
            // strokes that were lost, this one finds ink that has no counterpart in the upright
            // text.
            const double dx = x + 0.5 - 60, dy = y + 0.5 - 60;
            EXPECT_TRUE(Near(upInk, 10 + static_cast<int>(std::floor(dx * c - dy * s)),
                             10 + static_cast<int>(std::floor(dx * s + dy * c))))
                << x << "," << y;
        }
        // Together these two checks keep the turned pixel count between 4/5 and 5/4 of the upright
        // one without division: 20 upright pixels allow 16 to 25. Strokes that became thinner or
        // doubled would fall outside.
        EXPECT_GE(rotated.size() * 5, straight.size() * 4);
        EXPECT_LE(rotated.size() * 4, straight.size() * 5);
        // Joined strokes: as many separate pieces as the upright text has.
        EXPECT_EQ(GroupCount(rotated), GroupCount(straight));
    }
}

// A turned text drawn from its kept picture gives the pixels of the text drawn
// directly, at every angle, wherever it lies (also partly off the picture),
// with and without paper, on its first drawing and when found again.
TEST_F(DeviceContextTest, turned_texts_from_their_kept_pictures_match_the_direct_drawing)
{
    // The cache is a single instance for the whole process, so switching it off and on here
    // affects the other tests as well.
    gdi::RotatedTextCache& cache = gdi::RotatedTextCache::Instance();
    gdi::Bitmap directBitmap;
    ASSERT_TRUE(directBitmap.CreateBitmap(120, 100));
    gdi::DeviceContext direct;
    direct.SelectObject(&directBitmap);
    gdi::Brush grey;
    // A background that is neither the paper nor the ink colour, so a missing or stray pixel of
    // either kind shows up in the comparison.
    grey.CreateSolidBrush(0x404040);
    const int angles[] = {1, 7, 30, 45, 89, 90, 91, 135, 180, 233, 270, 300, 330, 359};
    // The negative coordinates start a text before the left or top edge, and (118, 50) and (40,
    // 99) leave it two columns or one row. Clipping of a kept picture is thus tried at all four
    // edges.
    const gdi::Point places[] = {{60, 50}, {2, 3}, {-6, 40}, {110, 95}, {60, -4}, {118, 50}, {40, 99}};
    // The twenty letters of the last text are more than the 16 that a slot can hold, so Find
    // refuses it and it is drawn directly even with the cache on.
    const char* const texts[] = {"0", "33", " 10", "-20", "RA", "MMMMMMMMMMMMMMMMMMMM"};
    for (const int height : {100, 213}) {
        for (const int angle : angles) {
            gdi::LogFont description;
            std::strcpy(description.faceName, "Arial");
            description.height = height;
            description.escapement = angle * 10;
            gdi::Font font;
            ASSERT_TRUE(font.CreatePointFontIndirect(description));
            for (const gdi::BkMode mode : {gdi::BkMode::Opaque, gdi::BkMode::Transparent}) {
                for (const char* text : texts) {
                    for (const gdi::Point& at : places) {
                        // Directly, then twice from the picture: once made, once found.
                        for (int pass = 0; pass < 3; ++pass) {
                            // Pass 0 draws into the separate bitmap with the cache off; passes 1
                            // and 2 draw into the fixture's bitmap with it on. Only the result of
                            // pass 2 is compared, as each pass fills the background again.
                            gdi::DeviceContext& target = pass == 0 ? direct : dc;
                            cache.SetEnabled(pass > 0);
                            target.FillRect({0, 0, 120, 100}, &grey);
                            target.SelectObject(&font);
                            target.SetBkMode(mode);
                            target.SetBkColor(kBlue);
                            target.SetTextColor(kWhite);
                            target.TextOut(at.x, at.y, text);
                        }
                        cache.SetEnabled(true);
                        int differing = 0;
                        for (int y = 0; y < 100; ++y) {
                            for (int x = 0; x < 120; ++x) {
                                differing += dc.GetPixel(x, y) != direct.GetPixel(x, y);
                            }
                        }
                        // The assertion ends the test at the first failure, instead of reporting
                        // up to 2 x 14 x 2 x 6 x 7 = 2352 combinations.
                        ASSERT_EQ(differing, 0) << "\"" << text << "\" at " << angle << " degrees, height "
                                                << height << ", (" << at.x << ", " << at.y << ")"
                                                << (mode == gdi::BkMode::Opaque ? ", opaque" : "");
                    }
                }
            }
        }
    }
}

// Texts are kept: drawn again they come from the picture, and a text too large
// for a picture is drawn directly.
TEST_F(DeviceContextTest, a_turned_text_drawn_again_comes_from_its_picture)
{
    gdi::RotatedTextCache& cache = gdi::RotatedTextCache::Instance();
    gdi::LogFont description;
    std::strcpy(description.faceName, "Arial");
    description.height = 160;
    description.escapement = 170;
    gdi::Font font;
    ASSERT_TRUE(font.CreatePointFontIndirect(description));
    dc.SelectObject(&font);
    dc.TextOut(30, 30, "27");
    // The counters run on from earlier tests, so only their change after this point is compared.
    // The first drawing may have made the picture or found it already there.
    const long made = cache.Made(), found = cache.Found();
    // The place is not part of what Find compares, so the same text elsewhere must use the same
    // picture.
    dc.TextOut(50, 40, "27");
    EXPECT_EQ(cache.Made(), made);
    EXPECT_EQ(cache.Found(), found + 1);
    // Sixteen letters are just within the allowed length, so it is the pixel limit that refuses
    // this text: at 21 pixels a "W" is about 20 wide, which makes some 320 columns, far beyond
    // 4096 pixels in all.
    dc.TextOut(50, 40, "WWWWWWWWWWWWWWWW");
    EXPECT_EQ(cache.Made(), made) << "too large for a picture";
}

} // namespace
