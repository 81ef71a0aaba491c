// Drawing kept in a record and replayed draws the pixels drawing straight away
// draws; equal records stand for equal pictures, and a record too long for its
// buffer draws at once.
#include "platform/gdi/DrawRecord.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawingBackEnd.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

using gdi::ColorRef;

// The low byte holds red, as 0x0000FF for red shows, so a colour written in web order would come
// out with red and blue swapped.
constexpr ColorRef kBlack = 0x000000;
constexpr ColorRef kWhite = 0xFFFFFF;
constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kGreen = 0x00FF00;

// In most tests dcs[0] takes the drawing directly as the reference, while dcs[1] goes through a
// record, and DifferingPixels compares the two. A test that marks one picture must mark or clean
// the other as well before it expects zero.
class DrawRecordTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(gdi::StartDrawingBackEnd()); }

    void SetUp() override
    {
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(pictures[i].CreateBitmap(160, 120));
            dcs[i].SelectObject(&pictures[i]);
        }
        ASSERT_TRUE(stripPicture.CreateBitmap(8, 8));
        strip.SelectObject(&stripPicture);
        black.CreateSolidBrush(kBlack);
        green.CreateSolidBrush(kGreen);
        // Leaves a green border two pixels wide around a black 4 by 4 square, so a copy shifted or
        // scaled wrongly changes pixels.
        strip.FillRect({0, 0, 8, 8}, &green);
        strip.FillRect({2, 2, 6, 6}, &black);
        // Both pictures start from the same black, without which a pixel neither drawing touches
        // could count as different.
        for (gdi::DeviceContext& dc : dcs) {
            dc.FillRect({0, 0, 160, 120}, &black);
        }
        thin.CreatePen(gdi::PenStyle::Solid, 1, kWhite);
        dashed.CreatePen(gdi::PenStyle::Dash, 1, kRed);
        wide.CreateGeometricPen(gdi::PenStyle::Solid, 5, kWhite, gdi::LineCap::Round);
        square.CreateGeometricPen(gdi::PenStyle::Solid, 3, kGreen, gdi::LineCap::Square);
        gdi::LogFont face;
        std::strcpy(face.faceName, "Arial");
        // GDI counts escapement in tenths of a degree, so 450 turns the text by 45 degrees.
        face.escapement = 450;
        ASSERT_TRUE(turned.CreateFontIndirect(face));
    }

    void TearDown() override
    {
        // The pictures leave their contexts while both still exist. The cast names the bitmap
        // overload, since a bare nullptr would not tell SelectObject which kind of object is
        // meant.
        for (gdi::DeviceContext& dc : dcs) {
            dc.SelectObject(static_cast<gdi::Bitmap*>(nullptr));
        }
        strip.SelectObject(static_cast<gdi::Bitmap*>(nullptr));
    }

    // Every kind of call, a dashed chain running over three lines among them.
    void DrawAll(gdi::DeviceContext& d, int shift)
    {
        const gdi::Point corners[] = {{90, 10}, {130, 20}, {100, 50}};
        d.SelectObject(&dashed);
        d.SetBkMode(gdi::BkMode::Opaque);
        d.SetBkColor(kGreen);
        // shift moves just the first dashed line and the "ALT 350" text. With shift 1 the line
        // runs at y 6 instead of 5 and the text starts at y 96 instead of 95, which is enough to
        // make a different record.
        d.MoveTo(5, 5 + shift);
        d.LineTo(60, 5 + shift);
        d.LineTo(60, 40);
        // The last move of the pen position in DrawAll, which is why the tests expect x to be 20
        // afterwards.
        d.LineTo(20, 30);
        d.SelectObject(&wide);
        d.Polyline(corners, 3);
        d.SelectObject(&thin);
        d.SelectObject(&green);
        d.Polygon(corners, 3);
        d.SelectObject(&square);
        d.Rectangle({10, 60, 40, 90});
        d.Ellipse({50, 60, 80, 85});
        d.Arc({90, 60, 130, 100}, {130, 80}, {90, 80});
        d.FillRect({140, 5, 150, 15}, &green);
        d.SetTextColor(kWhite);
        d.TextOut(10, 95 + shift, "ALT 350", -1);
        // The font found on entry is kept and put back below. If the turned one stayed selected, a
        // second DrawAll would write "ALT 350" with it and no longer match the first.
        gdi::Font* previous = d.SelectObject(&turned);
        d.SetBkMode(gdi::BkMode::Transparent);
        d.TextOut(120, 100, "33", 2);
        d.SelectObject(previous);
        d.BitBlt(140, 30, 8, 8, &strip, 0, 0);
        d.StretchBlt(140, 50, 16, 16, &strip, 0, 0, 8, 8);
    }

    int DifferingPixels() const
    {
        int different = 0;
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 160; ++x) {
                // The comparison counts as 0 or 1, so the result runs from 0 to 19200, the pixels
                // of a 160 by 120 picture.
                different += dcs[0].GetPixel(x, y) != dcs[1].GetPixel(x, y);
            }
        }
        return different;
    }

    // Declared ahead of dcs and therefore destroyed after them.
    gdi::Bitmap pictures[2];
    gdi::DeviceContext dcs[2];
    gdi::Bitmap stripPicture;
    gdi::DeviceContext strip;
    gdi::Brush black, green;
    gdi::Pen thin, dashed, wide, square;
    gdi::Font turned;
};

TEST_F(DrawRecordTest, a_replayed_record_draws_what_drawing_at_once_draws_with_the_state_of_its_calls)
{
    DrawAll(dcs[0], 0);
    gdi::DrawRecord record;
    // Begin is given no context and IsRecording is static: recording is a state of the drawing as
    // a whole, so Begin and End must enclose just the calls meant for the record.
    record.Begin();
    DrawAll(dcs[1], 0);
    record.End();
    EXPECT_FALSE(gdi::DrawRecord::IsRecording());
    EXPECT_FALSE(record.Overflowed());
    // Recorded, nothing is drawn; the selections and the position moved as drawn.
    EXPECT_EQ(dcs[1].GetPixel(30, 5), kBlack);
    EXPECT_EQ(dcs[1].GetCurrentPosition().x, 20);
    EXPECT_EQ(dcs[1].GetBkMode(), gdi::BkMode::Transparent);
    // Shows that dcs[0] really holds a drawing that dcs[1] lacks; otherwise two blank pictures
    // could pass the comparison after the replay.
    EXPECT_GT(DifferingPixels(), 100);

    // The context's state changed before the replay: the calls keep their own.
    dcs[1].SelectObject(&wide);
    dcs[1].SetTextColor(kRed);
    dcs[1].MoveTo(150, 110);
    record.Replay();
    EXPECT_EQ(DifferingPixels(), 0);
    // The replay carries the position along too: it ends at the recorded LineTo(20, 30), not at
    // the 150 set just before.
    EXPECT_EQ(dcs[1].GetCurrentPosition().x, 20);
}

TEST_F(DrawRecordTest, records_of_the_same_calls_are_the_same_and_any_change_of_a_call_or_state_tells)
{
    gdi::DrawRecord first, second;
    // The second from the state the first leaves: all the drawing uses it sets itself.
    auto record = [&](gdi::DrawRecord& r, auto&& draw) {
        r.Begin();
        draw();
        r.End();
    };
    record(first, [&] { DrawAll(dcs[1], 0); });
    record(second, [&] { DrawAll(dcs[1], 0); });
    // This also shows that neither record overflowed, since an overflowed one is not even the same
    // as itself.
    EXPECT_TRUE(first.SameAs(second));
    // Two empty records could be equal without proving anything.
    EXPECT_GT(first.Size(), 0u);

    record(second, [&] { DrawAll(dcs[1], 1); });
    EXPECT_FALSE(first.SameAs(second)) << "a coordinate";
    // The state the drawing starts from is part of it.
    dcs[1].SetTextColor(kRed);
    // Both records hold the same single TextOut, as SetTextColor runs outside the recording.
    // Comparing the calls alone would find them equal.
    record(first, [&] { dcs[1].TextOut(10, 10, "A", 1); });
    dcs[1].SetTextColor(kGreen);
    record(second, [&] { dcs[1].TextOut(10, 10, "A", 1); });
    EXPECT_FALSE(first.SameAs(second)) << "the text colour before";
    // A pen made again with another colour under the same object.
    gdi::Pen pen;
    pen.CreatePen(gdi::PenStyle::Solid, 1, kWhite);
    record(first, [&] {
        dcs[1].SelectObject(&pen);
        dcs[1].LineTo(50, 50);
    });
    // The pen keeps its address while its colour changes, so a comparison by pointer could not
    // tell the two recordings apart.
    pen.DeleteObject();
    pen.CreatePen(gdi::PenStyle::Solid, 1, kRed);
    record(second, [&] {
        dcs[1].SelectObject(&pen);
        dcs[1].LineTo(50, 50);
    });
    EXPECT_FALSE(first.SameAs(second)) << "the pen's colour";
    // The local pen ends with this test, so the context is given one of the fixture's pens first.
    dcs[1].SelectObject(&thin);
}

TEST_F(DrawRecordTest, a_record_past_its_capacity_draws_at_once_and_a_picture_read_draws_first)
{
    auto drawMany = [&](gdi::DeviceContext& d) {
        for (int i = 0; i < 6000; ++i) {
            // One pixel per call, row by row: i = 161 fills the pixel at (1, 1), green because 161
            // % 3 is 2. The 6000 calls reach row 37 and are there to outgrow the record's buffer.
            d.FillRect({i % 160, (i / 160) % 120, i % 160 + 1, (i / 160) % 120 + 1}, i % 3 ? &green : &black);
        }
        // These calls come after the buffer has filled up, so they test that drawing goes on
        // directly with the right state.
        DrawAll(d, 0);
    };
    drawMany(dcs[0]);
    gdi::DrawRecord record;
    record.Begin();
    drawMany(dcs[1]);
    // Checked before End, because the overflow itself has to stop the recording.
    EXPECT_FALSE(gdi::DrawRecord::IsRecording());
    record.End();
    EXPECT_TRUE(record.Overflowed());
    // An overflowed record matches nothing, itself included, so it cannot be mistaken for an
    // unchanged drawing.
    EXPECT_FALSE(record.SameAs(record));
    // Nothing was replayed here, so the calls already held must have been drawn at the overflow,
    // in order and ahead of the later ones.
    EXPECT_EQ(DifferingPixels(), 0);

    // Reading a pixel while recording shows what was drawn before it.
    dcs[0].FillRect({0, 0, 4, 4}, &green);
    gdi::DrawRecord reading;
    reading.Begin();
    dcs[1].FillRect({0, 0, 4, 4}, &green);
    EXPECT_EQ(dcs[1].GetPixel(1, 1), kGreen);
    reading.End();
    // One fill cannot fill the buffer. The flag therefore also means that the record gave up its
    // calls to be drawn early, here for GetPixel.
    EXPECT_TRUE(reading.Overflowed());
    EXPECT_EQ(DifferingPixels(), 0);
}

TEST_F(DrawRecordTest, a_unit_drawn_through_its_records_draws_only_when_its_drawing_changes)
{
    gdi::RecordedDrawing drawing;
    int shift = 0;
    // shift is captured by reference, so setting it later changes what the next DrawChanges
    // records.
    auto draw = [&] { DrawAll(dcs[1], shift); };
    DrawAll(dcs[0], 0);
    EXPECT_TRUE(drawing.DrawChanges(draw, false));
    EXPECT_EQ(DifferingPixels(), 0);
    // The same drawing: nothing drawn, even over a mark.
    dcs[1].FillRect({0, 0, 4, 4}, &green);
    EXPECT_FALSE(drawing.DrawChanges(draw, false));
    EXPECT_EQ(dcs[1].GetPixel(1, 1), kGreen);
    // DrawAll does not touch this corner and clears nothing, so the mark survives the forced
    // drawing and the reference needs it too.
    dcs[0].FillRect({0, 0, 4, 4}, &green);
    EXPECT_TRUE(drawing.DrawChanges(draw, true));
    EXPECT_EQ(DifferingPixels(), 0);
    shift = 2;
    EXPECT_TRUE(drawing.DrawChanges(draw, false));
    // The reference is likewise drawn over its earlier picture, so the remains of shift 0 are the
    // same in both.
    DrawAll(dcs[0], 2);
    EXPECT_EQ(DifferingPixels(), 0);
    EXPECT_FALSE(drawing.DrawChanges(draw, false));
    // Forgets what was drawn, so the next call draws although neither the drawing nor the force
    // argument has changed.
    drawing.Invalidate();
    EXPECT_TRUE(drawing.DrawChanges(draw, false));
}

TEST_F(DrawRecordTest,
       a_record_replayed_within_a_clip_draws_there_what_the_whole_replay_draws_and_nothing_else)
{
    gdi::Brush red;
    red.CreateSolidBrush(kRed);
    DrawAll(dcs[0], 0);
    gdi::DrawRecord record;
    record.Begin();
    // The record begins by blackening the whole picture, so a replay that ignored its clip would
    // wipe out the red around it.
    dcs[1].FillRect({0, 0, 160, 120}, &black);
    DrawAll(dcs[1], 0);
    record.End();
    ASSERT_FALSE(record.Overflowed());
    // Clips through the dashed chain, the wide polyline, the polygon, the
    // figures, the texts and the copies, one beyond the picture, one empty.
    const gdi::Rect clips[] = {{0, 0, 160, 120},   {25, 0, 95, 45},     {55, 20, 135, 70},
                               {0, 50, 45, 120},   {100, 85, 160, 120}, {3, 3, 4, 4},
                               {145, 40, 200, 60}, {-10, 90, 30, 200},  {60, 60, 60, 80}};
    for (const gdi::Rect& clip : clips) {
        // Red is laid afresh for each clip, so nothing left by the previous one is counted.
        dcs[1].FillRect({0, 0, 160, 120}, &red);
        record.Replay(clip);
        int wrongInside = 0;
        int drawnOutside = 0;
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 160; ++x) {
                // Left and top belong to the clip, right and bottom do not: {3, 3, 4, 4} is the
                // single pixel (3, 3), and {60, 60, 60, 80} holds none, so there the whole picture
                // must stay red.
                const bool inside = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
                if (inside) {
                    wrongInside += dcs[1].GetPixel(x, y) != dcs[0].GetPixel(x, y);
                } else {
                    drawnOutside += dcs[1].GetPixel(x, y) != kRed;
                }
            }
        }
        EXPECT_EQ(wrongInside, 0) << clip.left << "," << clip.top << " " << clip.right << "," << clip.bottom;
        EXPECT_EQ(drawnOutside, 0) << clip.left << "," << clip.top << " " << clip.right << "," << clip.bottom;
    }
    // A clipped replay leaves later drawing unclipped.
    dcs[1].FillRect({0, 0, 160, 120}, &red);
    record.Replay();
    EXPECT_EQ(DifferingPixels(), 0);
}

TEST_F(DrawRecordTest, the_extent_of_a_record_is_where_its_replay_draws_and_measuring_draws_nothing)
{
    gdi::DrawRecord record;
    record.Begin();
    DrawAll(dcs[1], 3);
    record.End();
    gdi::DrawRecord::BeginBounds(&dcs[0]);
    DrawAll(dcs[0], 3);
    const gdi::Rect drawn = gdi::DrawRecord::EndBounds();
    // Keeps the comparison below from passing on two empty extents.
    ASSERT_GT(drawn.right - drawn.left, 100);

    // Measured within an outer gathering, which goes on as it was.
    gdi::DrawRecord::BeginBounds(&dcs[1]);
    dcs[1].FillRect({150, 110, 152, 112}, &green);
    // Extent measures while the outer gathering is open. If its result leaked out, outer.left
    // would lie near 5, where the dashed line starts, instead of 150.
    const gdi::Rect extent = record.Extent(&dcs[1]);
    const gdi::Rect outer = gdi::DrawRecord::EndBounds();
    EXPECT_EQ(extent.left, drawn.left);
    EXPECT_EQ(extent.top, drawn.top);
    EXPECT_EQ(extent.right, drawn.right);
    EXPECT_EQ(extent.bottom, drawn.bottom);
    EXPECT_EQ(outer.left, 150);
    EXPECT_EQ(outer.top, 110);
    EXPECT_EQ(outer.right, 152);
    EXPECT_EQ(outer.bottom, 112);
    dcs[1].FillRect({150, 110, 152, 112}, &black);
    EXPECT_EQ(dcs[1].GetPixel(30, 5), kBlack) << "measuring drew";
    EXPECT_EQ(dcs[1].GetPixel(20, 98), kBlack) << "measuring drew";

    gdi::DrawRecord empty;
    empty.Begin();
    empty.End();
    const gdi::Rect none = empty.Extent(&dcs[1]);
    // A rectangle is empty as soon as either axis has no length, so one of the two conditions is
    // enough.
    EXPECT_TRUE(none.left >= none.right || none.top >= none.bottom);
}

TEST_F(DrawRecordTest, a_unit_drawn_in_parts_draws_only_where_a_changed_part_was_or_is)
{
    // Part 0 clears, part 1 draws everything, part 2 a square and a text over it.
    gdi::PartedDrawing drawing(3);
    int shift = 0;
    gdi::Point square{50, 50};
    auto part = [&](gdi::DeviceContext& d, int i) {
        if (i == 0) {
            d.FillRect({0, 0, 160, 120}, &black);
        } else if (i == 1) {
            DrawAll(d, shift);
        } else {
            d.FillRect({square.x, square.y, square.x + 20, square.y + 20}, &green);
            // DrawAll leaves the mode transparent and the text white, so this part sets all the
            // text state it needs itself.
            d.SetBkMode(gdi::BkMode::Opaque);
            d.SetBkColor(kBlack);
            d.SetTextColor(kRed);
            // The text starts 8 pixels left of the square, which makes the part's bounds wider
            // than the square alone.
            d.TextOut(square.x - 8, square.y + 4, "SPD", 3);
        }
    };
    auto reference = [&] {
        for (int i = 0; i < 3; ++i) {
            // Part 0 clears the picture, so each reference is complete in itself and keeps nothing
            // of earlier positions.
            part(dcs[0], i);
        }
    };
    auto draw = [&](bool force) {
        return drawing.DrawChanges([&](int i) { part(dcs[1], i); }, force, &dcs[1], {0, 0, 160, 120});
    };
    auto within = [](const gdi::Rect& r, const gdi::Rect& place) {
        return r.left >= place.left && r.top >= place.top && r.right <= place.right &&
               r.bottom <= place.bottom;
    };

    reference();
    ASSERT_TRUE(draw(false));
    ASSERT_EQ(drawing.ChangedCount(), 1);
    EXPECT_EQ(drawing.Changed(0).right, 160);
    EXPECT_EQ(DifferingPixels(), 0);

    // Nothing changed: nothing drawn, even over a mark.
    dcs[1].FillRect({0, 0, 4, 4}, &green);
    EXPECT_FALSE(draw(false));
    EXPECT_EQ(drawing.ChangedCount(), 0);
    EXPECT_EQ(dcs[1].GetPixel(1, 1), kGreen);
    dcs[1].FillRect({0, 0, 4, 4}, &black);

    // The square moves off what part 1 drew under it: that shows again, in
    // the place the square left and the one it takes, and nowhere else.
    const gdi::Rect before = drawing.PartBounds(2);
    square = {100, 70};
    reference();
    // The mark lies outside both places. Part 0 fills the whole picture, so the mark survives only
    // if the redrawing is clipped to what changed.
    dcs[1].FillRect({0, 0, 4, 4}, &green);
    EXPECT_TRUE(draw(false));
    const gdi::Rect after = drawing.PartBounds(2);
    // The smallest rectangle around both places. For the squares alone, {50, 50, 70, 70} and {100,
    // 70, 120, 90} give {50, 50, 120, 90}.
    const gdi::Rect both{std::min(before.left, after.left), std::min(before.top, after.top),
                         std::max(before.right, after.right), std::max(before.bottom, after.bottom)};
    ASSERT_EQ(drawing.ChangedCount(), 1);
    EXPECT_TRUE(within(drawing.Changed(0), both));
    EXPECT_EQ(dcs[1].GetPixel(1, 1), kGreen);
    dcs[1].FillRect({0, 0, 4, 4}, &black);
    EXPECT_EQ(DifferingPixels(), 0);

    // The part under the square changes: the square is drawn again over it.
    const gdi::Rect under = drawing.PartBounds(1);
    shift = 2;
    reference();
    EXPECT_TRUE(draw(false));
    EXPECT_EQ(DifferingPixels(), 0);
    ASSERT_EQ(drawing.ChangedCount(), 1);
    const gdi::Rect moved = drawing.PartBounds(1);
    EXPECT_TRUE(within(drawing.Changed(0),
                       {std::min(under.left, moved.left), std::min(under.top, moved.top),
                        std::max(under.right, moved.right), std::max(under.bottom, moved.bottom)}));

    // Forced, all is drawn and the whole area reported.
    dcs[1].FillRect({0, 0, 4, 4}, &green);
    // Unlike the partial drawing above, a forced one lets part 0 clear the corner as well, so the
    // mark must be gone for the pictures to match.
    EXPECT_TRUE(draw(true));
    ASSERT_EQ(drawing.ChangedCount(), 1);
    EXPECT_EQ(drawing.Changed(0).left, 0);
    EXPECT_EQ(drawing.Changed(0).bottom, 120);
    EXPECT_EQ(DifferingPixels(), 0);
    drawing.Invalidate();
    EXPECT_TRUE(draw(false));
    EXPECT_EQ(drawing.ChangedCount(), 1);
}

} // namespace
