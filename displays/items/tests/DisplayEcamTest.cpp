// The E/WD memo area: its layout on the unit, the lines it shows of each
// column, the overflow arrow and the STS reminder.
#include "testsupport/SurfaceFixture.h"

#include "core/TextFunctions.h"
#include "displays/items/DisplayEcam.h"

#include <cmath>
#include <cstring>

namespace {

namespace colour = DisplayColour;

// Writes line records and flag bytes into raw memo blocks, hands them to a DisplayEcam and checks
// the resulting geometry and pixels. Initialise comes first, as it supplies the surface and the
// layout; from then on SetMemo draws at once, without a separate draw call. Block 0 feeds the left
// column and carries the arrow and STS flags, block 1 feeds the right column. Old pixels stay on
// the surface, so a test that expects something to be gone clears it before the next SetMemo.
constexpr double kScale = 337.0 / 800.0;

class MemoArea : public SurfaceFixture
{
protected:
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        DisplayInit init;
        init.scale = kScale;
        init.right = kSize;
        init.bottom = kSize;
        init.surface = &surface;
        memo.Initialise(init);
        // Zeroed blocks mean empty records with both flags off, so a test sets only the bytes it
        // is about.
        std::memset(blocks, 0, sizeof blocks);
        Clear();
    }
    double Scale() const override { return kScale; }
    void Clear() { surface.FillRect({0, 0, kSize, kSize}, colour::Black); }
    // The block is plain bytes, so the record is built as a local and copied to its slot with
    // memcpy, which needs no alignment. The slot index is not checked; the caller keeps it within
    // the block.
    static void SetLine(MemoBlock& block, int i, const char* text, int type)
    {
        EcamLineRecord line;
        BoundedCopy(line.text, text, EcamLineRecord::kTextSize);
        line.type = type;
        std::memcpy(block.bytes + DisplayEcam::kFirstRecord + i * sizeof line, &line, sizeof line);
    }
    static void SetOverflow(MemoBlock& block, bool on) { block.bytes[DisplayEcam::kOverflowByte] = on; }
    static void SetSts(MemoBlock& block, bool on) { block.bytes[DisplayEcam::kStsByte] = on; }
    int InLine(int line, gdi::ColorRef c) const
    {
        return FindColour(dc, c, memo.GetLine(line).GetLineRect()).count;
    }

    DisplayEcam memo;
    MemoBlock blocks[2];
};

TEST_F(MemoArea, layout_of_a_square_unit)
{
    // The lower 30 % of the unit, split at 65 % of its width.
    const int top = static_cast<int>(0.7 * kSize);
    const int split = static_cast<int>(0.65 * kSize);
    EXPECT_EQ(memo.GetTop(), top);
    // The height is cut to whole pixels separately from the top, so the bottom can fall one pixel
    // short of the unit's edge.
    EXPECT_EQ(memo.GetBottom(), top + static_cast<int>(0.3 * kSize));
    const DisplayLine& across = memo.GetSeparator(0);
    EXPECT_EQ(across.x1, 0);
    EXPECT_EQ(across.x2, kSize);
    EXPECT_EQ(across.y1, top);
    EXPECT_EQ(memo.GetSeparator(1).x1, split);
    // The third separator reaches as far above the area as the area is high.
    EXPECT_EQ(memo.GetSeparator(2).y2, top - (memo.GetBottom() - top));
    // The gap extends 12 pixels to either side of the split and 6 above and below the top line.
    const int g = static_cast<int>(30 * kScale);
    const int v = static_cast<int>(15 * kScale);
    EXPECT_EQ(memo.GetGap().left, split - g);
    EXPECT_EQ(memo.GetGap().right, split + g);
    EXPECT_EQ(memo.GetGap().top, top - v);
    EXPECT_EQ(memo.GetGap().bottom, top + v);

    // Line spacing: (0.3 w / 8) / h x 100 + 0.5 percent, reduced so that the
    // ninth step stays at 105 %.
    double d = 0.3 * kSize / 8.0 / kSize * 100.0 + 0.5;
    // The unit size cancels out of d, leaving 3.75 + 0.5 = 4.25 percent. The first line stands at
    // 70.8425 percent and the ninth step would reach 106.5275, which is past 105.
    const double first = 70.0 + 2.0 * kScale;
    const double ninth = first + 8.0 * (d + 0.5 * kScale);
    ASSERT_GT(ninth, 105.0);
    d -= (ninth - 105.0) / 8.0;
    for (int i = 0; i < 8; ++i) {
        const int y = static_cast<int>((first + i * (d + 0.5 * kScale)) / 100.0 * 800.0 * kScale);
        EXPECT_EQ(memo.GetLine(i).GetLineRect().top, y) << i;
        EXPECT_EQ(memo.GetLine(8 + i).GetLineRect().top, y) << i;
        EXPECT_EQ(memo.GetLine(i).GetLineRect().left, 0);
        EXPECT_EQ(memo.GetLine(8 + i).GetLineRect().left,
                  static_cast<int>((65.0 + 3.0 * kScale) / 100.0 * 800.0 * kScale));
    }
    EXPECT_EQ(memo.GetLine(0).GetLength(), 24);
    EXPECT_EQ(memo.GetLine(8).GetLength(), 12);

    // The arrow at (63.5 %, 98 %), 3 % square; its stem 20 pixels up from
    // its middle, on the split.
    const gdi::Rect arrow = memo.GetArrow().GetRect();
    // In pixels the arrow's corner is (213, 330), both values cut down from 213.995 and 330.26.
    EXPECT_EQ(arrow.left, static_cast<int>(63.5 / 100.0 * 800.0 * kScale));
    EXPECT_EQ(arrow.top, static_cast<int>(98.0 / 100.0 * 800.0 * kScale));
    EXPECT_EQ(memo.GetArrowTop(), arrow.top);
    EXPECT_EQ(memo.GetStem().x1, split);
    EXPECT_EQ(memo.GetStem().y1 - memo.GetStem().y2, 20);
    EXPECT_EQ(memo.GetStsPoint().x, split);
    // The text height is taken off the bottom so that the reminder ends at the lower edge of the
    // area.
    EXPECT_EQ(memo.GetStsPoint().y, memo.GetBottom() - surface.GetTextHeight(213, "STS"));
}

TEST_F(MemoArea, a_column_shows_its_first_seven_records_skipping_empty_ones)
{
    const char* texts[] = {"SEAT BELTS", "NO SMOKING", "",           "APU AVAIL", "LDG LT",
                           "PARK BRK",   "ENG A.ICE",  "WING A.ICE", "IGNITION"};
    for (int i = 0, slot = 0; slot < 8; ++i, ++slot) {
        SetLine(blocks[0], slot, texts[i], EcamLineRecord::kGreen);
    }
    // Slot 2 is empty: seven records in slots 0, 1, 3..7 are drawn on lines 0..6.
    memo.SetMemo(0, &blocks[0]);
    for (int i = 0; i < 7; ++i) {
        EXPECT_GT(InLine(i, colour::Green), 0) << i;
    }
    EXPECT_EQ(InLine(7, colour::Green), 0);

    // Eight non-empty records: only the first seven.
    Clear();
    // With slot 2 filled, slots 0 to 6 take the seven lines and the record in slot 7 is dropped.
    SetLine(blocks[0], 2, "SPLR", EcamLineRecord::kGreen);
    memo.SetMemo(0, &blocks[0]);
    for (int i = 0; i < 7; ++i) {
        EXPECT_GT(InLine(i, colour::Green), 0) << i;
    }
    EXPECT_EQ(InLine(7, colour::Green), 0);

    // The right column from block 1.
    Clear();
    SetLine(blocks[1], 0, "T.O INHIBIT", EcamLineRecord::kWhite);
    memo.SetMemo(1, &blocks[1]);
    EXPECT_GT(FindColour(dc, colour::White, memo.GetLine(8).GetLineRect()).count, 0);
    EXPECT_EQ(memo.GetLastColumn(), 1);
}

TEST_F(MemoArea, a_third_column_is_ignored)
{
    SetLine(blocks[0], 0, "SEAT BELTS", EcamLineRecord::kGreen);
    memo.SetMemo(2, &blocks[0]);
    memo.SetMemo(-1, &blocks[0]);
    EXPECT_EQ(CountNotBlack(), 0);
    // -1 means no column has been accepted yet; the refused calls with 2 and -1 leave it
    // unchanged.
    EXPECT_EQ(memo.GetLastColumn(), -1);
    // Here the column is valid and the block is null, which also draws nothing.
    memo.SetMemo(0, nullptr);
    EXPECT_EQ(CountNotBlack(), 0);
}

TEST_F(MemoArea, separators_with_the_gap_cut_where_they_meet)
{
    // An empty block is enough to get the separators, as they do not depend on any record.
    memo.SetMemo(0, &blocks[0]);
    const int top = memo.GetTop();
    const int split = memo.GetSeparator(1).x1;
    EXPECT_EQ(dc.GetPixel(20, top), colour::White);
    EXPECT_EQ(dc.GetPixel(split, memo.GetBottom() - 3), colour::White);
    EXPECT_EQ(dc.GetPixel(split, top), colour::Black);
    // Two pixels left of the gap the line is white again, so the cut is limited to the crossing.
    EXPECT_EQ(dc.GetPixel(memo.GetGap().left - 2, top), colour::White);
    // No third separator above the area for the A330 types.
    EXPECT_EQ(dc.GetPixel(split, top - 20), colour::Black);

    // The type takes effect at the next SetMemo. Type 11 gets the separator above the area, type
    // 14 does not.
    memo.SetAircraftType(11);
    memo.SetMemo(0, &blocks[0]);
    EXPECT_EQ(dc.GetPixel(split, top - 20), colour::White);
    memo.SetAircraftType(14);
    // Without this the white pixel drawn for type 11 could still be there and hide the difference.
    Clear();
    memo.SetMemo(0, &blocks[0]);
    EXPECT_EQ(dc.GetPixel(split, top - 20), colour::Black);
}

TEST_F(MemoArea, the_overflow_arrow_wins_over_sts)
{
    const gdi::Rect arrowArea = {memo.GetStem().x1 - 15, memo.GetStem().y2 - 2, memo.GetStem().x1 + 15,
                                 kSize};
    const gdi::Point sts = memo.GetStsPoint();
    const gdi::Rect stsArea = {sts.x - 20, sts.y - 4, sts.x + 20, kSize};

    SetSts(blocks[0], 1);
    memo.SetMemo(0, &blocks[0]);
    EXPECT_EQ(FindColour(dc, colour::Green, arrowArea).count, 0);
    // More than 20 white pixels are asked for, so that a few stray ones cannot pass for the text.
    EXPECT_GT(FindColour(dc, colour::White, {sts.x - 20, sts.y, sts.x + 20, kSize}).count, 20);
    // The split line stops at the arrow's top.
    EXPECT_EQ(dc.GetPixel(memo.GetStem().x1, memo.GetArrowTop() - 2), colour::White);

    SetOverflow(blocks[0], 1);
    Clear();
    memo.SetMemo(0, &blocks[0]);
    const PixelBox arrow = FindColour(dc, colour::Green, arrowArea);
    EXPECT_GT(arrow.count, 20);
    // The stem's top, widened by its pen.
    EXPECT_LE(arrow.top, memo.GetStem().y2);
    EXPECT_GE(arrow.top, memo.GetStem().y2 - 3);
    // The same pixel was white with STS alone: the green stem now covers the split line there.
    EXPECT_EQ(dc.GetPixel(memo.GetStem().x1, memo.GetArrowTop() - 2), colour::Green);
    EXPECT_EQ(FindColour(dc, colour::White, stsArea).count, 0);

    // Block 1's bytes are not read.
    SetOverflow(blocks[0], 0);
    SetSts(blocks[0], 0);
    SetOverflow(blocks[1], 1);
    SetSts(blocks[1], 1);
    Clear();
    memo.SetMemo(0, &blocks[0]);
    memo.SetMemo(1, &blocks[1]);
    EXPECT_EQ(FindColour(dc, colour::Green, arrowArea).count, 0);
    // With neither arrow nor STS to make room for, the split line runs down to the bottom of the
    // area.
    EXPECT_EQ(dc.GetPixel(memo.GetStem().x1, memo.GetBottom() - 2), colour::White);
}

TEST_F(MemoArea, records_without_terminators_are_drawn_bounded)
{
    // This fills the flag bytes and the type fields as well as the texts, so no text has a zero
    // byte to end it and drawing has to stop at the size of the field.
    std::memset(&blocks[0], 0x41, sizeof blocks[0]);
    memo.SetMemo(0, &blocks[0]);
    EXPECT_GT(CountNotBlack(), 0);
}

TEST(MemoAreaUnplaced, nothing_is_drawn_before_initialise)
{
    DisplayEcam memo;
    MemoBlock block{};
    block.bytes[DisplayEcam::kOverflowByte] = 1;
    memo.SetMemo(0, &block); // no surface, no layout: nothing happens
    // The column is noted even though the missing surface stops the drawing.
    EXPECT_EQ(memo.GetLastColumn(), 0);
}

} // namespace
