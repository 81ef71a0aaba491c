// The flight mode annunciator drawn from scripted FMA blocks at the trainer's
// scale: its columns and rows, separators, colours, boxes, two-part texts,
// wide cells, the message line and blocks whose texts lack terminators.
#include "displays/items/Fma.h"
#include "testsupport/SurfaceFixture.h"
#include "core/TextFunctions.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

namespace colour = DisplayColour;

// About 0.42 pixels per design unit. The literal pixel values below hold for this scale and must
// be worked out again if it changes.
constexpr double kScale = 337.0 / 800.0;

// Geometry from the placement the PFD gives (100 % x 15 % at 0 %, 2 %):
// a 337 x 50 box from y 6; column edges at 0, 20, 40, 60, 80 % of 337,
// rows at 0, 33, 66 % of 50; thin line width 1 at this scale.
constexpr int kTop = 6;
// 15 % of 337 is 50.55, cut to 50, and 6 + 50 is 56. This is the first row below the item; the
// separators end at 55.
constexpr int kBottom = 56;
// Each edge is truncated on its own: 134.8 gives 134 and 202.2 gives 202. The gaps are therefore
// 67 or 68 pixels, and the edges cannot be had by repeated addition of 67.
constexpr int kX[5] = {0, 67, 134, 202, 269};
constexpr int kY[3] = {6, 6 + 16, 6 + 33};
// Row tops are 16 and then 17 pixels apart, so row 0, from 6 to 23, overlaps row 1 by a pixel. Row
// 2 ends exactly at 39 + 17 = 56.
constexpr int kH = 17;
constexpr int kT = 1;
constexpr int kW = 67 - 2 * kT;

// Tests fill in block, call Draw and then look for colours in areas of the picture. Where exact
// pixels matter, a second BaseDisplay draws the expected text into an ExpectedPicture for
// comparison.
class FmaItem : public SurfaceFixture
{
protected:
    double Scale() const override { return kScale; }
    void SetUp() override
    {
        // The base set-up comes first because the placement below keeps a pointer to its surface.
        SurfaceFixture::SetUp();
        ItemPlacement p;
        p.width = 100, p.height = 15, p.x = 0, p.y = 2, p.scale = kScale, p.surface = &surface;
        fma.SetPlacement(p);
        // A zeroed block has empty texts, no attribute bits and a hidden message, so each test
        // sees just what it sets.
        std::memset(&block, 0, sizeof block);
    }
    void Draw()
    {
        // The background is painted here so that nothing from an earlier Draw in the same test is
        // counted again.
        surface.FillRect({0, 0, kSize, kSize}, colour::Black);
        fma.Update(block);
    }
    static void SetCell(FmaCell& cell, const char* text, std::uint16_t attribute)
    {
        BoundedCopy(cell.text, text, sizeof cell.text);
        cell.attribute = attribute;
    }
    // Cells are stored column by column, three rows each: Cell(3, 1) is cells[10].
    FmaCell& Cell(int column, int row) { return block.cells[3 * column + row]; }
    PixelBox In(gdi::ColorRef c, const gdi::Rect& area) const { return FindColour(dc, c, area); }
    // The band of a column's cells.
    static gdi::Rect Column(int c) { return {kX[c] + 1, 0, c < 4 ? kX[c + 1] : kSize, kBottom + 4}; }
    // Counts differing pixels inside area, with right and bottom excluded. Limiting the area lets
    // a test compare one cell with a reference that has no separators.
    int DifferencesIn(const gdi::DeviceContext& other, const gdi::Rect& area) const
    {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                n += dc.GetPixel(x, y) != other.GetPixel(x, y);
            }
        }
        return n;
    }

    Fma fma;
    FmaBlock block;
};

TEST_F(FmaItem, columns_rows_and_text_positions_follow_the_item_box)
{
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(fma.GetColumnLeft(c), kX[c]) << c;
        // Text starts two line widths right of its column edge, at 2, 69, 136, 204 and 271.
        EXPECT_EQ(fma.GetTextX(c), kX[c] + 2 * kT) << c;
    }
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(fma.GetRowTop(r), kY[r]) << r;
    }
    EXPECT_EQ(fma.GetRowHeight(), kH);
    EXPECT_EQ(fma.GetColumnWidth(), kW);
}

TEST_F(FmaItem, white_separators_and_the_wide_cells_that_hide_x2)
{
    Draw();
    for (int x : {kX[1], kX[3], kX[4]}) {
        // The search area is one pixel wide and excludes its right edge, while the returned box
        // includes its last row, hence the - 1 on the bottom. The count also proves that the line
        // has no gaps.
        const PixelBox line = In(colour::White, {x, 0, x + 1, kSize});
        EXPECT_EQ(line.top, kTop) << x;
        EXPECT_EQ(line.bottom, kBottom - 1) << x;
        EXPECT_EQ(line.count, kBottom - kTop) << x;
    }
    PixelBox x2 = In(colour::White, {kX[2], 0, kX[2] + 1, kSize});
    EXPECT_EQ(x2.top, kTop);
    // This separator stops at y 38, just above row 2, leaving that row free for the wide text that
    // crosses it.
    EXPECT_EQ(x2.bottom, kBottom - kH - 1);
    // The total over the whole picture is 3 * 50 + 33 = 183, so an empty block must draw nothing
    // else in white.
    EXPECT_EQ(Find(colour::White).count, 3 * (kBottom - kTop) + (kBottom - kH - kTop));

    // The vertical and lateral cells of rows 0 and 1 show until W0 takes their place.
    for (int i : {3, 4, 6, 7}) {
        SetCell(block.cells[i], "ALT", Fma::kLeft | Fma::kGreen);
    }
    // Column 0 serves as a control: it must remain when the wide text hides its neighbours.
    SetCell(Cell(0, 0), "SPEED", Fma::kLeft | Fma::kGreen);
    BoundedCopy(block.wide[1].text, "W1", sizeof block.wide[1].text);
    block.wide[1].attribute = Fma::kLeft | Fma::kCyan;
    Draw();
    for (int c : {1, 2}) {
        EXPECT_GT(In(colour::Green, Column(c)).count, 0) << "W1 alone hides nothing, column " << c;
    }
    EXPECT_GT(In(colour::White, {kX[2], 0, kX[2] + 1, kSize}).count, 0);
    const PixelBox w1 = Find(colour::Cyan);
    EXPECT_GE(w1.top, kY[2]);
    // The wide text is centred although its attribute says left. The glyphs' ink need not fill the
    // measured text width, so the centre may be up to 2 pixels away from 136.
    EXPECT_LT(std::abs((w1.left + w1.right + 1) / 2 - (kX[2] + 2 * kT)), 3) << "centred on column 2's text x";

    BoundedCopy(block.wide[0].text, "LAND", sizeof block.wide[0].text);
    block.wide[0].attribute = Fma::kLeft | Fma::kMagenta;
    Draw();
    // The area spans columns 1 and 2 together; a text in the first wide cell must remove all four
    // cells and the separator between them.
    EXPECT_EQ(In(colour::Green, {kX[1] + 1, 0, kX[3], kSize}).count, 0);
    EXPECT_GT(In(colour::Green, Column(0)).count, 0);
    EXPECT_EQ(In(colour::White, {kX[2], 0, kX[2] + 1, kSize}).count, 0);
    const PixelBox w0 = Find(colour::Magenta);
    EXPECT_GE(w0.top, kY[0]);
    EXPECT_LT(w0.bottom, kY[1]);
    EXPECT_LT(std::abs((w0.left + w0.right + 1) / 2 - (kX[2] + 2 * kT)), 3);
}

// The combined values fix the precedence. 0x0028 is amber though 0x0008 alone is yellow and 0x0020
// alone red; 0x0018 shows yellow beating green, and 0x00C0 white beating magenta. With no colour
// bit the text is red.
TEST_F(FmaItem, colours_by_attribute_in_the_order_of_their_tests)
{
    struct Case
    {
        std::uint16_t attribute;
        gdi::ColorRef expected;
    } const cases[] = {
        {0x0028, colour::Amber}, {0x0008, colour::Yellow},  {0x0018, colour::Yellow},
        {0x0010, colour::Green}, {0x0030, colour::Green},   {0x0020, colour::Red},
        {0x0040, colour::White}, {0x0080, colour::Magenta}, {0x00C0, colour::White},
        {0x0100, colour::Cyan},  {0x0000, colour::Red},     {0xFFFF, colour::Amber},
        {0x3E00, colour::Red},
    };
    for (const Case& c : cases) {
        // The left bit is added because a cell without a justification bit draws no text, and then
        // no colour could be found.
        SetCell(Cell(3, 1), "CAT3", static_cast<std::uint16_t>(c.attribute | Fma::kLeft));
        Draw();
        const gdi::Rect area = Column(3);
        EXPECT_GT(In(c.expected, area).count, 0) << std::hex << c.attribute;
        for (gdi::ColorRef other : {colour::Amber, colour::Yellow, colour::Green, colour::Red, colour::White,
                                    colour::Magenta, colour::Cyan}) {
            // Attributes touching 0x0E00, here 0xFFFF and 0x3E00, are checked for their expected
            // colour alone. For the rest, the area starts right of the separator so that its white
            // is not mistaken for text.
            if (other != c.expected && !(c.attribute & 0x0E00)) {
                EXPECT_EQ(In(other, {kX[3] + 1, kY[1], kX[4], kY[2]}).count, 0)
                    << std::hex << c.attribute << " " << other;
            }
        }
    }
}

TEST_F(FmaItem, justification_bits_decide_whether_and_where_the_text_goes)
{
    ExpectedPicture expected;
    BaseDisplay reference;
    reference.SetTarget(&expected.dc, nullptr);
    reference.SetScale(kScale);
    const int x = kX[1] + 2 * kT;
    const int y = kY[0];
    const int space = surface.GetTextWidth(213, " ");
    // The width divides below, so zero has to be ruled out first.
    ASSERT_GE(space, 2);

    // No justification bit: nothing, even with a colour.
    SetCell(Cell(1, 0), "OP CLB", Fma::kGreen);
    Draw();
    EXPECT_EQ(In(colour::Green, Column(1)).count, 0);

    // Centred by whole leading spaces; left-aligned copies win over centring.
    struct Case
    {
        const char* text;
        std::uint16_t bits;
        bool centred;
    } const cases[] = {
        {"OP CLB", Fma::kCentre, true},
        {"OP CLB", Fma::kCentre | Fma::kLeft, false},
        {"OP CLB", Fma::kCentre | Fma::kLeftPadded, false},
        {"WWWWWWWWWWWWW", Fma::kCentre, false}, // wider than the column: no spaces
    };
    for (const Case& c : cases) {
        SetCell(Cell(1, 0), c.text, static_cast<std::uint16_t>(c.bits | Fma::kGreen));
        Draw();
        char text[20] = {};
        int n = 0;
        const int width = surface.GetTextWidth(213, c.text);
        if (c.centred) {
            // Centring is as coarse as a space. With a text 40 wide and a space 4 wide, (65 - 40)
            // / 2 is 12 and 12 / 4 is 3 leading spaces; any remainder leaves the text slightly
            // left of centre.
            n = ((kW - width) / 2) / space;
            ASSERT_GT(n, 0);
        }
        std::memset(text, ' ', static_cast<std::size_t>(n));
        // The copy starts after the spaces, so its bound is the room left in the buffer, not the
        // whole size.
        BoundedCopy(text + n, c.text, static_cast<int>(sizeof text) - n);
        reference.FillRect({0, 0, kSize, kSize}, colour::Black);
        // The padded text is drawn from the ordinary text x, as the centring lies entirely in the
        // spaces.
        reference.DrawText({x, y}, text, colour::Black, colour::Green, 213);
        const gdi::Rect cell{x, y, x + surface.GetTextWidth(213, text), y + surface.GetTextHeight(213, text)};
        // The cell comparison checks the exact pixels, and the green count over the full picture
        // then catches any text drawn outside the cell.
        EXPECT_EQ(DifferencesIn(expected.dc, cell), 0) << c.text << " " << c.bits;
        EXPECT_EQ(Find(colour::Green).count,
                  FindColour(expected.dc, colour::Green, {0, 0, kSize, kSize}).count)
            << c.text << " " << c.bits;
    }
}

TEST_F(FmaItem, two_part_text_puts_its_second_part_in_cyan_four_design_units_on)
{
    char text[14];
    // The result is "FLX@ 66". The "@" separates the parts and is not drawn itself, and the space
    // after it belongs to the second part.
    BoundedFormat(text, sizeof text, "FLX@ %2d", 66);
    SetCell(Cell(0, 1), text, Fma::kTwoPart | Fma::kLeft | Fma::kWhite);
    Draw();

    ExpectedPicture expected;
    BaseDisplay reference;
    reference.SetTarget(&expected.dc, nullptr);
    reference.SetScale(kScale);
    reference.FillRect({0, 0, kSize, kSize}, colour::Black);
    const int x = kX[0] + 2 * kT;
    // 4 * 0.42125 + 0.5 is 2.185, so the gap is 2 pixels. It comes on top of the space that begins
    // " 66".
    const int gap = static_cast<int>(4 * kScale + 0.5);
    reference.DrawText({x, kY[1]}, "FLX", colour::Black, colour::White, 213);
    reference.DrawText({x + surface.GetTextWidth(213, "FLX") + gap, kY[1]}, " 66", colour::Black,
                       colour::Cyan, 213);
    // The comparison stops before the first separator, which the reference picture does not
    // contain.
    EXPECT_EQ(DifferencesIn(expected.dc, {0, kY[1], kX[1], kY[2]}), 0);
    EXPECT_GT(Find(colour::Cyan).count, 0);
    EXPECT_GE(Find(colour::Cyan).left, x + surface.GetTextWidth(213, "FLX") + gap);

    // Without the two-part bit the "@" is an ordinary character.
    SetCell(Cell(0, 1), text, Fma::kLeft | Fma::kWhite);
    Draw();
    EXPECT_EQ(Find(colour::Cyan).count, 0);
}

TEST_F(FmaItem, boxes_by_colour_joined_and_hidden)
{
    // Box of a cell at (x, y): (x + 2t, y - 2t) to (x - 2t + W, y - 2t + H).
    auto box = [](int column, int row) {
        const int x = kX[column] + 2 * kT;
        const int y = kY[row];
        // For column 4, row 2 this gives (273, 37) to (334, 54). The box is narrower than the cell
        // and sits two pixels higher, so it crosses into the row above.
        return gdi::Rect{x + 2 * kT, y - 2 * kT, x - 2 * kT + kW, y - 2 * kT + kH};
    };
    struct Case
    {
        std::uint16_t bits;
        // Zero marks a case in which no box is expected. The combined case shows white winning
        // over green.
        gdi::ColorRef box;
    } const cases[] = {
        {Fma::kWhiteBox, colour::White},       {Fma::kAmberBox, colour::Amber},
        {Fma::kGreenBox, colour::Green},       {Fma::kWhiteBox | Fma::kGreenBox, colour::White},
        {Fma::kGreenBox | Fma::kBoxHidden, 0}, {Fma::kBoxHidden, 0},
    };
    for (const Case& c : cases) {
        // The text is cyan, which no box uses, so any white, amber or green found in the column
        // comes from a box.
        SetCell(Cell(4, 2), "1FD2", static_cast<std::uint16_t>(c.bits | Fma::kLeft | Fma::kCyan));
        Draw();
        const gdi::Rect b = box(4, 2);
        EXPECT_GT(In(colour::Cyan, Column(4)).count, 0) << "the text is drawn, bits " << c.bits;
        if (c.box == 0) {
            for (gdi::ColorRef k : {colour::White, colour::Amber, colour::Green}) {
                EXPECT_EQ(In(k, {kX[4] + 1, 0, kSize, kSize}).count, 0) << c.bits;
            }
            continue;
        }
        const PixelBox outline = In(c.box, {kX[4] + 1, 0, kSize, kSize});
        EXPECT_EQ(outline.left, b.left) << c.bits;
        EXPECT_EQ(outline.top, b.top) << c.bits;
        // The found box includes its last column and row, so the outline is painted on the right
        // and bottom coordinates themselves.
        EXPECT_EQ(outline.right, b.right) << c.bits;
        EXPECT_EQ(outline.bottom, b.bottom) << c.bits;
    }

    // Rows 0 and 1 joined: one green box around both without the middle line.
    const gdi::Rect upper = box(3, 0);
    const gdi::Rect lower = box(3, 1);
    const int mid = (upper.left + upper.right) / 2;
    // Lists the green rows on one vertical line through the boxes. The texts are white, so each
    // entry is a horizontal box edge.
    auto greenRows = [&] {
        std::vector<int> rows;
        for (int y = 0; y < kSize; ++y) {
            if (dc.GetPixel(mid, y) == colour::Green) {
                rows.push_back(y);
            }
        }
        return rows;
    };
    SetCell(Cell(3, 0), "LAND", Fma::kLeft | Fma::kWhite | Fma::kGreenBox);
    SetCell(Cell(3, 1), "CAT3", Fma::kLeft | Fma::kWhite | Fma::kGreenBox);
    Draw();
    // The rows are 4, 20, 21 and 37. The lower box's top comes before the upper box's bottom
    // because the two overlap by a pixel.
    EXPECT_EQ(greenRows(), (std::vector<int>{upper.top, lower.top, upper.bottom, lower.bottom}));
    Cell(3, 0).attribute |= Fma::kJoinedBox;
    Cell(3, 1).attribute |= Fma::kJoinedBox;
    Draw();
    EXPECT_EQ(greenRows(), (std::vector<int>{upper.top, lower.bottom}));
    // The left edge is searched in both halves, since the vertical line through the middle cannot
    // tell whether the sides survive the joining.
    EXPECT_GT(In(colour::Green, {upper.left, upper.top + 2, upper.left + 1, lower.top - 2}).count, 0);
    EXPECT_GT(In(colour::Green, {lower.left, lower.top + 3, lower.left + 1, lower.bottom}).count, 0);
    // Joined, the box shows even with the hidden bit.
    Cell(3, 0).attribute |= Fma::kBoxHidden;
    Draw();
    const std::vector<int> rows = greenRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), upper.top);
}

TEST_F(FmaItem, message_line_with_its_box_only_while_shown)
{
    BoundedCopy(block.message, "USE MAN PITCH TRIM", sizeof block.message);
    // Red and yellow together make amber, so text and box share a colour. There is no
    // justification bit: the message does not need one, unlike a cell.
    block.messageAttribute = Fma::kAmberBox | Fma::kRed | Fma::kYellow;
    Draw();
    EXPECT_EQ(Find(colour::Amber).count, 0);

    block.messageShown = 1;
    Draw();
    // Outline of (X0, Y2) to (X2 - 2t, Y2 + H + 2t), text from column 0's text x.
    const PixelBox box = In(colour::Amber, {0, 0, kSize, kSize});
    // The box runs from (0, 39) to (132, 58), two pixels below the item's own bottom at 56.
    EXPECT_EQ(box.left, kX[0]);
    EXPECT_EQ(box.top, kY[2]);
    EXPECT_EQ(box.right, kX[2] - 2 * kT);
    EXPECT_EQ(box.bottom, kY[2] + kH + 2 * kT);
    // This area lies inside the outline, so the amber found here is the text itself.
    EXPECT_GT(In(colour::Amber, {kX[0] + 2 * kT, kY[2] + 1, kX[2] - 3 * kT, kY[2] + kH}).count, 0);

    // The shown flag is still set; an empty text alone must suppress the box as well.
    block.message[0] = '\0';
    Draw();
    EXPECT_EQ(Find(colour::Amber).count, 0);
}

TEST_F(FmaItem, texts_without_terminators_are_cut_at_their_fields)
{
    // Each text runs into its attribute word 0x0042 ("B" and a terminator):
    // read on, the cut texts would gain a "B".
    auto draw = [&](bool terminated) {
        std::memset(&block, 0, sizeof block);
        std::memset(Cell(0, 0).text, 'I', sizeof Cell(0, 0).text);
        Cell(0, 0).attribute = Fma::kLeft | Fma::kWhite;
        std::memset(block.wide[1].text, 'I', sizeof block.wide[1].text);
        block.wide[1].attribute = Fma::kLeft | Fma::kWhite;
        std::memset(block.message, 'I', sizeof block.message);
        block.messageAttribute = Fma::kLeft | Fma::kWhite;
        block.messageShown = 1;
        if (terminated) {
            // Index 13 leaves 13 letters in the cell, and 27 leaves that many in the wide text and
            // the message. The unterminated run must give the same picture, so those are the most
            // characters that may be drawn.
            Cell(0, 0).text[13] = '\0';
            block.wide[1].text[27] = '\0';
            block.message[27] = '\0';
        }
        Draw();
    };
    draw(true);
    ExpectedPicture cut;
    // The first picture is copied aside because the second run paints over the same device
    // context.
    cut.dc.BitBlt(0, 0, kSize, kSize, &dc, 0, 0);
    draw(false);
    EXPECT_EQ(DifferencesIn(cut.dc, {0, 0, kSize, kSize}), 0);
}

TEST_F(FmaItem, a_block_of_unterminated_texts_with_every_attribute_bit_set)
{
    // Filling every byte with 'W' also makes messageShown non-zero, so the message line is drawn
    // too. The attributes must be set after this, or they would hold the letters' bits.
    std::memset(&block, 'W', sizeof block);
    for (FmaCell& cell : block.cells) {
        cell.attribute = 0xFFFF;
    }
    block.wide[0].attribute = 0xFFFF;
    block.wide[1].attribute = 0xFFFF;
    block.messageAttribute = 0xFFFF;
    Draw();
    // Amber texts in white boxes; W0 takes the X2 separator's place.
    EXPECT_GT(Find(colour::Amber).count, 0);
    // This also requires the message's box, whose right edge is at 132, to stay clear of the
    // column edge at 134.
    EXPECT_EQ(In(colour::White, {kX[2], 0, kX[2] + 1, kSize}).count, 0);
}

} // namespace
