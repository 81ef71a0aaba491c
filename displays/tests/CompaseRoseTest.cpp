// The ND compass rose, in rose form over the ROSE pages' circle (centre
// (168, 168), radius 128 at the trainer's scale) and in arc form over the
// ARC page's arc (centre (168, 303), radius 252), drawn offscreen and
// compared with scales and symbols drawn here from the rose's geometry, and
// with two small reference pictures.
#include "NdItemFixture.h"

#include "testsupport/PictureCheck.h"
#include "displays/CompaseRose.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

namespace colour = DisplayColour;

constexpr double kNone = -999.0;

// (cx + trunc(rho sin a), cy - trunc(rho cos a)), a in degrees clockwise from up.
gdi::Point Polar(int cx, int cy, double rho, double deg)
{
    const double a = deg * std::numbers::pi / 180.0;
    return {cx + static_cast<int>(std::trunc(rho * std::sin(a))),
            cy - static_cast<int>(std::trunc(rho * std::cos(a)))};
}

double Normalised(double a)
{
    a = std::fmod(a, 360.0);
    return a < 0.0 ? a + 360.0 : a;
}

// At the trainer's scale: long ticks 6, short 4, tick pen 1, label inset 26,
// index marks 4, thick lines 3.
class CompaseRoseTest : public NdItemFixture
{
protected:
    static constexpr int kRoseX = 168, kRoseY = 168, kRoseR = 128;
    static constexpr int kArcX = 168, kArcY = 303, kArcR = 252;

    void SetUp() override
    {
        NdItemFixture::SetUp();
        rose.SetPlacement(At(100, 100, 0, 0));
        arc.SetArcForm();
        arc.SetPlacement(At(100, 100, 0, 0));
        reference.SetPlacement(AtExpected());
        referenceArc.SetArcForm();
        referenceArc.SetPlacement(AtExpected());
    }

    ItemPlacement AtExpected()
    {
        ItemPlacement p = At(100, 100, 0, 0);
        p.surface = &expectedSurface;
        return p;
    }

    static RoseInput Input(bool arcForm, double heading, double selected = kNone, double track = kNone,
                           double ils = kNone)
    {
        RoseInput in;
        in.centreX = arcForm ? kArcX : kRoseX;
        in.centreY = arcForm ? kArcY : kRoseY;
        in.radius = arcForm ? kArcR : kRoseR;
        in.heading = heading;
        in.selectedHeading = selected;
        in.track = track;
        in.ilsCourse = ils;
        in.arcForm = arcForm ? 1 : 0;
        return in;
    }

    // The label as the rose places it: radius r + 26 for the 213 labels,
    // r + 26 - 5 for the small ones, shifted back by size / 130 degrees and
    // 0.2 or 0.3 more for the tens 1 and 2 or 3.
    void ExpectLabel(int cx, int cy, int r, double alpha, int value, const char* format, int size)
    {
        char text[8];
        std::snprintf(text, sizeof text, format, value);
        const int radius = size == 213 ? r + 26 : r + 26 - 5;
        const int tens = value / 10;
        const double k = tens == 0 ? 0.0 : tens == 1 ? 0.2 : 0.3;
        const gdi::Point p = Polar(cx, cy, radius, alpha - (size / 130.0 + k));
        expectedSurface.DrawRotatedText(p.x, p.y, text, size, colour::White, Normalised(alpha));
    }

    // The scale: circle or arc, ticks every 10 and 5 degrees and, when the
    // heading is valid, the labels every 30.
    void ExpectScale(bool arcForm, double heading)
    {
        BaseDisplay& e = expectedSurface;
        const int cx = arcForm ? kArcX : kRoseX, cy = arcForm ? kArcY : kRoseY, r = arcForm ? kArcR : kRoseR;
        const bool valid = heading > -400.0;
        const gdi::ColorRef c = valid ? colour::White : colour::Red;
        const gdi::Rect box{cx - r, cy - r, cx + r, cy + r};
        gdi::Point right = Polar(cx, cy, r, 45.0), left = Polar(cx, cy, r, -45.0);
        right.x = std::max(right.x, 0);
        left.x = std::max(left.x, 0);
        if (arcForm) {
            e.DrawArc(box, right, left, 1, c);
        } else {
            e.DrawArc(box, {cx, cy - r}, {cx, cy - r}, 1, c);
        }
        auto outside = [&](gdi::Point p) { return arcForm && (p.x < left.x || p.x > right.x || p.y > cy); };
        for (int i = 0; i < 36; ++i) {
            const double a = 10.0 * i - heading;
            const gdi::Point p = Polar(cx, cy, r, a), q = Polar(cx, cy, r + 6, a);
            if (outside(p)) {
                continue;
            }
            e.DrawLine({p.x, p.y, q.x, q.y}, 1, c);
            if (valid && i % 3 == 0) {
                ExpectLabel(cx, cy, r, a, i, "%d", 213);
            }
        }
        for (int j = 0; j < 72; ++j) {
            const double a = 5.0 * j - heading;
            const gdi::Point p = Polar(cx, cy, r, a), q = Polar(cx, cy, r + 4, a);
            if (!outside(p)) {
                e.DrawLine({p.x, p.y, q.x, q.y}, 1, c);
            }
        }
    }

    // The rose's index marks: corners on the circle at the diagonals.
    void ExpectIndexMarks()
    {
        BaseDisplay& e = expectedSurface;
        e.FillTriangle({258, 258, 266, 266}, 2, colour::White);
        e.FillTriangle({70, 258, 78, 266}, 3, colour::White);
        e.FillTriangle({258, 70, 266, 78}, 0, colour::White);
        e.FillTriangle({70, 70, 78, 78}, 1, colour::White);
    }

    void ExpectLines(const gdi::Point (&p)[3], gdi::ColorRef c)
    {
        expectedSurface.DrawLine({p[0].x, p[0].y, p[1].x, p[1].y}, 1, c);
        expectedSurface.DrawLine({p[0].x, p[0].y, p[2].x, p[2].y}, 1, c);
        expectedSurface.DrawLine({p[1].x, p[1].y, p[2].x, p[2].y}, 1, c);
    }

    CompaseRose rose;
    CompaseRose arc;
    // The same items on the expected surface, for the scale under a symbol.
    CompaseRose reference;
    CompaseRose referenceArc;
};

TEST_F(CompaseRoseTest, geometry_of_the_placement)
{
    EXPECT_EQ(rose.GetLongTick(), 6);
    EXPECT_EQ(rose.GetShortTick(), 4);
    EXPECT_EQ(rose.GetTickPenWidth(), 1);
    EXPECT_EQ(rose.GetLabelInset(), 26);
    EXPECT_EQ(rose.GetIndexMarkSize(), 4);
    EXPECT_EQ(rose.GetLabelSize(), 213);
    EXPECT_EQ(rose.GetLubberLength(), 13);
    EXPECT_EQ(rose.GetLubberTop(), 33);
    EXPECT_EQ(arc.GetLubberTop(), 43);
    // The TRU legend: 7 % x 4 % at (50 %, 2 %) of the rose's box.
    EXPECT_EQ(rose.GetTru().GetRect().left, 168);
    EXPECT_EQ(rose.GetTru().GetRect().top, 6);
    EXPECT_EQ(rose.GetTru().GetRect().right, 191);
    // The arc starts from the arc of its placement; the rose from nothing.
    EXPECT_EQ(arc.GetCentreXStored(), kArcX);
    EXPECT_EQ(arc.GetCentreYStored(), kArcY);
    EXPECT_EQ(arc.GetRadius(), kArcR);
    EXPECT_EQ(rose.GetRadius(), 0);
}

TEST_F(CompaseRoseTest,
       heading_0_puts_the_labels_at_top_right_bottom_and_left_and_the_index_marks_at_the_diagonals)
{
    rose.DrawRose(Input(false, 0.0));
    // Label positions: 0 at the top, 9 at the right, 18 at the bottom, 27 at the left.
    struct Label
    {
        double alpha;
        const char* text;
        int x, y;
    } const labels[] = {
        {0.0, "0", 164, 15}, {90.0, "9", 321, 164}, {180.0, "18", 172, 321}, {270.0, "27", 15, 173}};
    for (const Label& l : labels) {
        const gdi::Point p = rose.LabelPosition(l.alpha, l.text, 213);
        EXPECT_EQ(p.x, l.x) << l.text;
        EXPECT_EQ(p.y, l.y) << l.text;
    }
    for (const gdi::Point corner :
         {gdi::Point{259, 259}, gdi::Point{77, 259}, gdi::Point{259, 77}, gdi::Point{77, 77}}) {
        EXPECT_EQ(Pixel(corner.x, corner.y), colour::White) << corner.x << "," << corner.y;
    }
    ExpectScale(false, 0.0);
    ExpectIndexMarks();
    EXPECT_EQ(Differences(), 0);
}

TEST_F(CompaseRoseTest, rose_turns_with_the_heading)
{
    rose.DrawRose(Input(false, 93.0));
    ExpectScale(false, 93.0);
    ExpectIndexMarks();
    EXPECT_EQ(Differences(), 0);
}

TEST_F(CompaseRoseTest, arc_at_heading_0_spans_315_to_045_with_its_30_and_10_degree_labels)
{
    arc.DrawArcLabels(0, 0, 0.0);
    arc.DrawRose(Input(true, 0.0));
    ExpectScale(true, 0.0);
    // Only 01, 02, 34 and 35 lie within 35 degrees; 33, 0 and 3 are the scale's.
    for (int i : {1, 2, 34, 35}) {
        ExpectLabel(kArcX, kArcY, kArcR, Normalised(10.0 * i), i, "%02d", 160);
    }
    EXPECT_EQ(Differences(), 0);
    const gdi::Point p01 = arc.LabelPosition(10.0, "01", 160);
    EXPECT_EQ(p01.x, 209);
    EXPECT_EQ(p01.y, 34);
    const gdi::Point p35 = arc.LabelPosition(350.0, "35", 160);
    EXPECT_EQ(p35.x, 114);
    EXPECT_EQ(p35.y, 36);
    // Nothing of the scale below the arc's ends.
    EXPECT_EQ(CountIn(colour::White, {0, 130, kSize, kSize}), 0);
}

TEST_F(CompaseRoseTest, arc_labels_of_the_first_frame_stand_on_the_arc_of_the_placement)
{
    // As the ARC page calls it: the labels before the frame's first rose.
    arc.DrawArcLabels(kArcX, kArcY, 0.0);
    for (int i : {1, 2, 34, 35}) {
        ExpectLabel(kArcX, kArcY, kArcR, Normalised(10.0 * i), i, "%02d", 160);
    }
    EXPECT_EQ(Differences(), 0);
    EXPECT_GT(Find(colour::White).count, 20);
}

TEST_F(CompaseRoseTest, selected_heading_on_the_arc_is_a_triangle_to_40_degrees_and_a_value_beyond)
{
    struct Case
    {
        double selected;
        gdi::Point triangle[3]; // apex on the arc, base corners outside
        const char* value;      // the off-scale value instead
        gdi::Point at;
        double rotation;
    } const cases[] = {
        {40.0, {{329, 110}, {341, 109}, {329, 98}}, nullptr, {}, 0.0},
        {41.0, {}, "041", {311, 54}, 30.0},
        {319.0, {}, "319", {3, 68}, 330.0},
        {320.0,
         {Polar(kArcX, kArcY, 252, 320.0), Polar(kArcX, kArcY, 261, 321.8), Polar(kArcX, kArcY, 261, 318.2)},
         nullptr,
         {},
         0.0},
    };
    for (const Case& c : cases) {
        Clear();
        arc.DrawRose(Input(true, 0.0, c.selected));
        referenceArc.DrawRose(Input(true, 0.0));
        if (c.value == nullptr) {
            ExpectLines(c.triangle, colour::Cyan);
        } else {
            expectedSurface.DrawRotatedText(c.at.x, c.at.y, c.value, 160, colour::Cyan, c.rotation);
        }
        EXPECT_EQ(Differences(), 0) << c.selected;
        EXPECT_GT(Find(colour::Cyan).count, 5) << c.selected;
    }
}

TEST_F(CompaseRoseTest, rose_symbols_have_no_off_scale_value)
{
    // Selected heading 170 off: a triangle near the bottom; track 30 and ILS
    // course 200 inside the circle and outside it; the track line to the
    // diamond's inner tip.
    RoseInput in = Input(false, 0.0, 170.0, 30.0, 200.0);
    in.trackLine = 1;
    rose.DrawRose(in);
    reference.DrawRose(Input(false, 0.0));
    const gdi::Point selected[3] = {Polar(168, 168, 128, 170), Polar(168, 168, 137, 173),
                                    Polar(168, 168, 137, 167)};
    ExpectLines(selected, colour::Cyan);
    const gdi::Point p0 = Polar(168, 168, 128, 30), p1 = Polar(168, 168, 122, 32),
                     p2 = Polar(168, 168, 122, 28), p3 = Polar(168, 168, 116, 30);
    BaseDisplay& e = expectedSurface;
    e.DrawCappedLine({p0.x, p0.y, p1.x, p1.y}, 2, colour::Green);
    e.DrawCappedLine({p0.x, p0.y, p2.x, p2.y}, 2, colour::Green);
    e.DrawCappedLine({p2.x, p2.y, p3.x, p3.y}, 2, colour::Green);
    e.DrawCappedLine({p1.x, p1.y, p3.x, p3.y}, 2, colour::Green);
    const gdi::Point i0 = Polar(168, 168, 128, 200), i1 = Polar(168, 168, 136, 202),
                     i2 = Polar(168, 168, 136, 198), i3 = Polar(168, 168, 149, 200);
    e.DrawLine({i0.x, i0.y, i3.x, i3.y}, 3, colour::Magenta);
    e.DrawLine({i1.x, i1.y, i2.x, i2.y}, 3, colour::Magenta);
    e.DrawLine({168, 168, p3.x, p3.y}, 1, colour::Green);
    EXPECT_EQ(Differences(), 0);
    EXPECT_EQ(rose.GetTrackTip().x, p3.x);
    EXPECT_EQ(rose.GetTrackTip().y, p3.y);
    EXPECT_GT(CountIn(colour::Cyan, {140, 280, 200, 310}), 5);
}

TEST_F(CompaseRoseTest, symbols_outside_their_window_draw_nothing_and_a_missing_track_no_line)
{
    for (double v : {kNone, -180.0, 360.0, std::nan("")}) {
        Clear();
        RoseInput in = Input(false, 0.0, v, v, v);
        in.trackLine = 1;
        rose.DrawRose(in);
        reference.DrawRose(Input(false, 0.0));
        EXPECT_EQ(Differences(), 0) << v;
        EXPECT_EQ(Find(colour::Green).count + Find(colour::Cyan).count + Find(colour::Magenta).count, 0) << v;
    }
}

TEST_F(CompaseRoseTest, ils_course_beyond_40_degrees_on_the_arc_is_a_magenta_value)
{
    arc.DrawRose(Input(true, 10.0, kNone, kNone, 300.0));
    referenceArc.DrawRose(Input(true, 10.0));
    // 70 degrees left of the heading: at -35 degrees, r + 46, rotated 330.
    const gdi::Point p = Polar(kArcX, kArcY, kArcR + 46, -35.0);
    expectedSurface.DrawRotatedText(p.x, p.y, "300", 160, colour::Magenta, 330.0);
    EXPECT_EQ(Differences(), 0);
    EXPECT_GT(Find(colour::Magenta).count, 5);
}

TEST_F(CompaseRoseTest, invalid_heading_gives_a_red_scale_and_range_circle_without_labels)
{
    // The symbols stand on the scale as it is drawn, against the value passed.
    rose.DrawRose(Input(false, -401.0, 30.0));
    rose.DrawRangeCircle(2, false);
    reference.DrawRose(Input(false, -401.0));
    const gdi::Point selected[3] = {Polar(168, 168, 128, 431), Polar(168, 168, 137, 434),
                                    Polar(168, 168, 137, 428)};
    ExpectLines(selected, colour::Cyan);
    expectedSurface.DrawDashedArc({104, 104, 232, 232}, {168, 104}, {168, 104}, 1, colour::Red);
    EXPECT_EQ(Differences(), 0);
    // Red ticks against the value passed; white only in the index marks.
    EXPECT_GT(Find(colour::Red).count, 500);
    EXPECT_EQ(CountIn(colour::White, {90, 0, 250, 60}), 0);
    Clear();
    ExpectScale(false, -401.0);
    ExpectIndexMarks();
    reference.DrawRangeCircle(2, false);
    rose.DrawRose(Input(false, -401.0));
    rose.DrawRangeCircle(2, false);
    EXPECT_EQ(Differences(), 0);

    Clear();
    arc.DrawArcLabels(kArcX, kArcY, -401.0);
    EXPECT_EQ(CountNotBlack(), 0);
}

TEST_F(CompaseRoseTest, lubber_line_aircraft_symbol_and_half_range_circle)
{
    rose.DrawRose(Input(false, 0.0));
    reference.DrawRose(Input(false, 0.0));
    rose.DrawLubberLine();
    rose.DrawAircraftSymbol();
    rose.DrawRangeCircle(2, true);
    BaseDisplay& e = expectedSurface;
    e.DrawLine({168, 33, 168, 46}, 3, colour::Amber);
    e.DrawLine({168, 200, 168, 150}, 4, colour::Yellow);
    e.DrawLine({148, 168, 188, 168}, 4, colour::Yellow);
    e.DrawLine({158, 193, 178, 193}, 4, colour::Yellow);
    e.DrawDashedArc({104, 104, 232, 232}, {168, 104}, {168, 104}, 1, colour::White);
    EXPECT_EQ(Differences(), 0);
}

TEST_F(CompaseRoseTest, tru_legend_on_request)
{
    RoseInput in = Input(false, 0.0);
    in.tru = 1;
    rose.DrawRose(in);
    EXPECT_GT(CountIn(colour::Cyan, {168, 6, 192, 20}), 20);
    Clear();
    rose.DrawRose(Input(false, 0.0));
    EXPECT_EQ(Find(colour::Cyan).count, 0);
}

TEST_F(CompaseRoseTest, reference_pictures)
{
    RoseInput in = Input(false, 93.0, 120.0, 88.0, 60.0);
    in.trackLine = 1;
    in.tru = 1;
    rose.DrawRose(in);
    rose.DrawRangeCircle(2, true);
    rose.DrawLubberLine();
    rose.DrawAircraftSymbol();
    ExpectMatchesReferenceFile(bitmap, dc,
                               ZZ_SOURCE_DIR "/displays/tests/reference/compass_rose_heading_093.png",
                               ZZ_BINARY_DIR "/test-output/displays");
    Clear();
    arc.DrawArcLabels(kArcX, kArcY, 93.0);
    RoseInput a = Input(true, 93.0, 150.0, 98.0, 75.0);
    a.trackLine = 1;
    arc.DrawRose(a);
    arc.DrawLubberLine();
    arc.DrawAircraftSymbol();
    ExpectMatchesReferenceFile(bitmap, dc,
                               ZZ_SOURCE_DIR "/displays/tests/reference/compass_arc_heading_093.png",
                               ZZ_BINARY_DIR "/test-output/displays");
}

} // namespace
