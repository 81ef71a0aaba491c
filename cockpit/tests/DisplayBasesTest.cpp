// The display unit and item bases: power bits, aircraft type, the no-data
// diagonal, item placement in the design square and in a rectangle, line
// widths, colours and the red outline of an item that draws nothing.
#include "testsupport/SurfaceFixture.h"

#include "cockpit/BaseDisplayHead.h"
#include "cockpit/BaseDisplayItem.h"

namespace {

namespace colour = DisplayColour;

// Gives the tests a way in to the protected members of the head: SetUnit writes the surface and
// the edges directly, so the diagonal can be drawn without a full initialisation or a shared
// record.
class TestHead : public BaseDisplayHead
{
public:
    void SetUnit(BaseDisplay* surface, int left, int top, int right, int bottom)
    {
        m_surface = surface;
        m_left = left, m_top = top, m_right = right, m_bottom = bottom;
    }
};

TEST(BaseDisplayHead, power_bit_of_the_display_index)
{
    // The mask is one bit shifted left by the display index: index 3 is 0x08 and index 5 is 0x20.
    // 0x37 has the other five of the low six bits set, so index 3 stays dark. Indices 6 and -1 are
    // unpowered even with 0xFF, which holds the valid range to 0 to 5.
    struct Case
    {
        int index;
        std::uint8_t flags;
        bool powered;
    } const cases[] = {{3, 0x08, true}, {3, 0x37, false}, {0, 0x01, true},
                       {5, 0x20, true}, {6, 0xFF, false}, {-1, 0xFF, false}};
    for (const Case& c : cases) {
        TestHead head;
        head.SetDisplayIndex(c.index);
        EXPECT_EQ(head.IsPowered(c.flags), c.powered) << c.index << " " << int(c.flags);
    }
}

TEST(BaseDisplayHead, a320_flag_for_types_10_to_13)
{
    struct Case
    {
        unsigned type;
        bool a320;
    } const cases[] = {{9, false}, {10, true}, {13, true}, {14, false}, {0, false}};
    // One head serves all cases on purpose: going from 13 to 14 also shows that the flag is
    // cleared again, not only set.
    TestHead head;
    for (const Case& c : cases) {
        head.SetAircraftType(c.type);
        EXPECT_EQ(head.IsA320(), c.a320) << c.type;
    }
}

class DisplayBases : public SurfaceFixture
{
};

TEST_F(DisplayBases, no_data_diagonal_runs_corner_to_corner_inside_a_margin)
{
    surface.FillRect({0, 0, kSize, kSize}, colour::Black);
    TestHead head;
    head.SetUnit(&surface, 0, 0, 337, 337);
    head.DrawNoDataDiagonal();
    const PixelBox line = Find(colour::Green);
    // In a unit 337 pixels square the line starts at (10, 327), ten pixels in from the bottom left
    // corner, and runs up towards (327, 10). The pixel before that end is (326, 11).
    EXPECT_EQ(line.left, 10);
    EXPECT_EQ(line.bottom, 327);
    // One-pixel lines leave out their last pixel.
    EXPECT_EQ(line.right, 326);
    EXPECT_EQ(line.top, 11);
}

TEST_F(DisplayBases, placement_in_the_design_square)
{
    BaseDisplayItem item;
    ItemPlacement p;
    // Sizes and positions are per cent of a design square of 800, so one unit is 8 pixels times
    // the scale, here 4. The left edge is 100 + 10 * 4 = 140 and the right 140 + 50 * 4 = 340; the
    // top is 200 + 20 * 4 = 280 and the bottom 280 + 25 * 4 = 380.
    p.width = 50, p.height = 25, p.x = 10, p.y = 20, p.scale = 0.5, p.originX = 100, p.originY = 200;
    p.surface = &surface;
    item.SetPlacement(p);
    const gdi::Rect r = item.GetRect();
    EXPECT_EQ(r.left, 140);
    EXPECT_EQ(r.top, 280);
    EXPECT_EQ(r.right, 340);
    EXPECT_EQ(r.bottom, 380);
    EXPECT_EQ(item.GetCentreX(), 240);
    EXPECT_EQ(item.GetCentreY(), 330);
    EXPECT_EQ(item.GetLineWidth(), 1);
    EXPECT_EQ(item.GetThickLineWidth(), 3);

    gdi::Point corner;
    // ToPixel takes per cent of the item itself, not of the design square: 0, 0 is its top left
    // corner and 100, 100 its bottom right one, where a pixel of rounding is allowed.
    item.ToPixel(0, 0, corner);
    EXPECT_EQ(corner.x, 140);
    EXPECT_EQ(corner.y, 280);
    item.ToPixel(100, 100, corner);
    EXPECT_NEAR(corner.x, 340, 1);
    EXPECT_NEAR(corner.y, 380, 1);
}

TEST_F(DisplayBases, line_widths_follow_the_scale)
{
    // The widths change in steps just above 0.5 and 0.8, and both limits belong to the lower step:
    // 0.5 still gives 1 and 3, while 0.51 gives 2 and 5.
    struct Case
    {
        double scale;
        int thin, thick;
    } const cases[] = {{0.42125, 1, 3}, {0.5, 1, 3}, {0.51, 2, 5}, {0.8, 2, 5}, {0.81, 3, 10}, {1.0, 3, 10}};
    for (const Case& c : cases) {
        BaseDisplayItem item;
        item.SetLineWidths(c.scale);
        EXPECT_EQ(item.GetLineWidth(), c.thin) << c.scale;
        EXPECT_EQ(item.GetThickLineWidth(), c.thick) << c.scale;
    }
}

TEST_F(DisplayBases, placement_centred_in_a_rectangle)
{
    BaseDisplayItem item;
    ItemPlacementInRect q;
    q.centreHorizontally = q.centreVertically = true;
    // Here width and height are per cent of the rectangle, not of the design square: half of 400
    // by 200 is 200 by 100. Centring leaves (400 - 200) / 2 = 100 on the left and (200 - 100) / 2
    // = 50 above.
    q.right = 400, q.bottom = 200, q.width = 50, q.height = 50, q.scale = 1.0;
    q.surface = &surface;
    item.SetPlacementInRect(q);
    const gdi::Rect r = item.GetRect();
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(r.right, 300);
    EXPECT_EQ(r.bottom, 150);
}

TEST_F(DisplayBases, colours_and_scaled_lengths)
{
    BaseDisplayItem item;
    ItemPlacement p;
    p.width = 10, p.height = 10, p.scale = 0.42125, p.surface = &surface;
    item.SetPlacement(p);
    // 10 * 0.42125 is 4.2125, which becomes 4 whole pixels.
    EXPECT_EQ(item.ScaleLength(10), 4);
    // Status codes and value codes are numbered differently and must not be mixed: 1 is amber as a
    // status but white as a value.
    EXPECT_EQ(item.GetStatusColour(4), colour::Black);
    EXPECT_EQ(item.GetStatusColour(0), colour::Green);
    EXPECT_EQ(item.GetStatusColour(1), colour::Amber);
    EXPECT_EQ(item.GetStatusColour(3), colour::Red);
    EXPECT_EQ(BaseDisplayItem::GetValueColour(1), colour::White);
    EXPECT_EQ(BaseDisplayItem::GetValueColour(2), colour::Amber);
    EXPECT_EQ(BaseDisplayItem::GetValueColour(7), colour::Black);
}

TEST_F(DisplayBases, an_item_that_draws_nothing_shows_its_red_outline)
{
    surface.FillRect({0, 0, kSize, kSize}, colour::Black);
    BaseDisplayItem item;
    ItemPlacement p;
    p.width = 25, p.height = 12.5, p.x = 10, p.y = 10, p.scale = 0.5, p.surface = &surface;
    item.SetPlacement(p);
    item.Draw();
    const PixelBox red = Find(colour::Red);
    // One unit is 4 pixels at scale 0.5: the outline starts at 10 * 4 = 40 and is 100 by 50
    // pixels. Its right and bottom strokes lie on 140 and 90 themselves.
    EXPECT_EQ(red.left, 40);
    EXPECT_EQ(red.top, 40);
    EXPECT_EQ(red.right, 140);
    EXPECT_EQ(red.bottom, 90);
    // Equal counts mean that every pixel which is not black is red, so the item drew nothing
    // besides the outline.
    EXPECT_EQ(CountNotBlack(), red.count);
}

TEST_F(DisplayBases, filled_triangles_put_their_apex_where_the_code_says)
{
    surface.FillRect({0, 0, kSize, kSize}, colour::Black);
    // Code 4 puts the apex at the middle of the top edge, so (2, 0) is filled and the corner (0,
    // 0) is not. Code 8, below, puts it at the middle of the right edge.
    surface.FillTriangleWidth({0, 0, 5, 4}, 1, 4, colour::Green);
    EXPECT_EQ(dc.GetPixel(2, 0), colour::Green);
    EXPECT_EQ(dc.GetPixel(0, 0), colour::Black);
    surface.FillTriangleWidth({20, 0, 24, 5}, 1, 8, colour::Amber);
    EXPECT_EQ(dc.GetPixel(24, 2), colour::Amber);
    EXPECT_EQ(dc.GetPixel(24, 0), colour::Black);
    // A code no caller passes draws nothing.
    surface.FillTriangleWidth({40, 0, 50, 10}, 1, 7, colour::White);
    EXPECT_EQ(Find(colour::White).count, 0);
}

TEST_F(DisplayBases, closing_bracket_of_a_ten_pixel_cell)
{
    surface.FillRect({0, 0, kSize, kSize}, colour::Black);
    surface.DrawBracket({0, 0, 10, 20}, colour::White, 1);
    const PixelBox box = Find(colour::White);
    // Strokes from left + 1 to left + 8 meet the vertical at right - 2 = 8.
    EXPECT_EQ(box.left, 1);
    EXPECT_EQ(box.right, 8);
    EXPECT_EQ(dc.GetPixel(8, 10), colour::White);
}

} // namespace

namespace {

class McduGlyphs : public SurfaceFixture
{
protected:
    // The display scale of a unit 337 pixels wide, 0.42125.
    double Scale() const override { return 337.0 / 800.0; }
};

TEST_F(McduGlyphs, slashed_zero_stroke_follows_the_chosen_font)
{
    for (bool large : {true, false}) {
        surface.FillRect({0, 0, kSize, kSize}, DisplayColour::Black);
        const int size = large ? 193 : 140;
        // The slash is checked near its lower left and upper right ends, both worked out from the
        // size of "0" in the font in use. A slash measured with the other font would end
        // elsewhere.
        const int h = surface.GetTextHeight(size, "0");
        const int w = surface.GetTextWidth(size, "0");
        surface.DrawSlashedZero(20, 20, DisplayColour::Green, large);
        EXPECT_EQ(dc.GetPixel(21, 20 + h - 3), DisplayColour::Green) << large;
        EXPECT_EQ(dc.GetPixel(20 + w - 2, 24), DisplayColour::Green) << large;
    }
}

TEST_F(McduGlyphs, delta_takes_its_size_from_the_large_font)
{
    surface.FillRect({0, 0, kSize, kSize}, DisplayColour::Black);
    // The small font is selected first, so that a delta measured with the current font instead of
    // size 193 would fail the checks.
    surface.SelectFont(140);
    surface.DrawMcduDelta(50, 50, DisplayColour::White);
    const PixelBox delta = FindColour(dc, DisplayColour::White, {0, 0, kSize, kSize});
    // The delta starts two pixels below the given y and is centred on x + 3, reaching one width of
    // "J" to each side.
    const int h = surface.GetTextHeight(193, "X") - 2;
    const int w = surface.GetTextWidth(193, "J");
    EXPECT_EQ(delta.top, 52);
    EXPECT_EQ(delta.bottom, 52 + h);
    EXPECT_EQ(delta.left, 53 - w);
    EXPECT_EQ(delta.right, 53 + w);
}

} // namespace
