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

#include <cstring>

namespace {

using gdi::ColorRef;

constexpr ColorRef kBlack = 0x000000;
constexpr ColorRef kWhite = 0xFFFFFF;
constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kGreen = 0x00FF00;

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
        strip.FillRect({0, 0, 8, 8}, &green);
        strip.FillRect({2, 2, 6, 6}, &black);
        for (gdi::DeviceContext& dc : dcs) {
            dc.FillRect({0, 0, 160, 120}, &black);
        }
        thin.CreatePen(gdi::PenStyle::Solid, 1, kWhite);
        dashed.CreatePen(gdi::PenStyle::Dash, 1, kRed);
        wide.CreateGeometricPen(gdi::PenStyle::Solid, 5, kWhite, gdi::LineCap::Round);
        square.CreateGeometricPen(gdi::PenStyle::Solid, 3, kGreen, gdi::LineCap::Square);
        gdi::LogFont face;
        std::strcpy(face.faceName, "Arial");
        face.escapement = 450;
        ASSERT_TRUE(turned.CreateFontIndirect(face));
    }

    void TearDown() override
    {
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
        d.MoveTo(5, 5 + shift);
        d.LineTo(60, 5 + shift);
        d.LineTo(60, 40);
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
                different += dcs[0].GetPixel(x, y) != dcs[1].GetPixel(x, y);
            }
        }
        return different;
    }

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
    record.Begin();
    DrawAll(dcs[1], 0);
    record.End();
    EXPECT_FALSE(gdi::DrawRecord::IsRecording());
    EXPECT_FALSE(record.Overflowed());
    // Recorded, nothing is drawn; the selections and the position moved as drawn.
    EXPECT_EQ(dcs[1].GetPixel(30, 5), kBlack);
    EXPECT_EQ(dcs[1].GetCurrentPosition().x, 20);
    EXPECT_EQ(dcs[1].GetBkMode(), gdi::BkMode::Transparent);
    EXPECT_GT(DifferingPixels(), 100);

    // The context's state changed before the replay: the calls keep their own.
    dcs[1].SelectObject(&wide);
    dcs[1].SetTextColor(kRed);
    dcs[1].MoveTo(150, 110);
    record.Replay();
    EXPECT_EQ(DifferingPixels(), 0);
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
    EXPECT_TRUE(first.SameAs(second));
    EXPECT_GT(first.Size(), 0u);

    record(second, [&] { DrawAll(dcs[1], 1); });
    EXPECT_FALSE(first.SameAs(second)) << "a coordinate";
    // The state the drawing starts from is part of it.
    dcs[1].SetTextColor(kRed);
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
    pen.DeleteObject();
    pen.CreatePen(gdi::PenStyle::Solid, 1, kRed);
    record(second, [&] {
        dcs[1].SelectObject(&pen);
        dcs[1].LineTo(50, 50);
    });
    EXPECT_FALSE(first.SameAs(second)) << "the pen's colour";
    dcs[1].SelectObject(&thin);
}

TEST_F(DrawRecordTest, a_record_past_its_capacity_draws_at_once_and_a_picture_read_draws_first)
{
    auto drawMany = [&](gdi::DeviceContext& d) {
        for (int i = 0; i < 6000; ++i) {
            d.FillRect({i % 160, (i / 160) % 120, i % 160 + 1, (i / 160) % 120 + 1}, i % 3 ? &green : &black);
        }
        DrawAll(d, 0);
    };
    drawMany(dcs[0]);
    gdi::DrawRecord record;
    record.Begin();
    drawMany(dcs[1]);
    EXPECT_FALSE(gdi::DrawRecord::IsRecording());
    record.End();
    EXPECT_TRUE(record.Overflowed());
    EXPECT_FALSE(record.SameAs(record));
    EXPECT_EQ(DifferingPixels(), 0);

    // Reading a pixel while recording shows what was drawn before it.
    dcs[0].FillRect({0, 0, 4, 4}, &green);
    gdi::DrawRecord reading;
    reading.Begin();
    dcs[1].FillRect({0, 0, 4, 4}, &green);
    EXPECT_EQ(dcs[1].GetPixel(1, 1), kGreen);
    reading.End();
    EXPECT_TRUE(reading.Overflowed());
    EXPECT_EQ(DifferingPixels(), 0);
}

TEST_F(DrawRecordTest, a_unit_drawn_through_its_records_draws_only_when_its_drawing_changes)
{
    gdi::RecordedDrawing drawing;
    int shift = 0;
    auto draw = [&] { DrawAll(dcs[1], shift); };
    DrawAll(dcs[0], 0);
    EXPECT_TRUE(drawing.DrawChanges(draw, false));
    EXPECT_EQ(DifferingPixels(), 0);
    // The same drawing: nothing drawn, even over a mark.
    dcs[1].FillRect({0, 0, 4, 4}, &green);
    EXPECT_FALSE(drawing.DrawChanges(draw, false));
    EXPECT_EQ(dcs[1].GetPixel(1, 1), kGreen);
    dcs[0].FillRect({0, 0, 4, 4}, &green);
    EXPECT_TRUE(drawing.DrawChanges(draw, true));
    EXPECT_EQ(DifferingPixels(), 0);
    shift = 2;
    EXPECT_TRUE(drawing.DrawChanges(draw, false));
    DrawAll(dcs[0], 2);
    EXPECT_EQ(DifferingPixels(), 0);
    EXPECT_FALSE(drawing.DrawChanges(draw, false));
    drawing.Invalidate();
    EXPECT_TRUE(drawing.DrawChanges(draw, false));
}

} // namespace
