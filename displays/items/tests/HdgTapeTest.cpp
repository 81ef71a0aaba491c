// The PFD heading tape at the trainer's scale, placed where the PFD puts it:
// tape positions of headings, the selected-heading triangle or digits, the
// ILS course bar or box, the track diamond, the labels and the invalid heading.
#include "displays/items/HdgTape.h"
#include "testsupport/SurfaceFixture.h"
#include "core/record/PfdOutputBlock.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

namespace colour = DisplayColour;

// Feeds a heading tape with output blocks and checks the picture through the bounding boxes of its
// colours: cyan for the selected heading, magenta for the ILS course, green for the track, yellow
// for the reference line. The expected points come from the constants below, computed apart from
// the item. SetUp starts with course and track switched off, a test fills in the fields it is
// about, and Draw sets the heading, wipes the surface and calls Update. The block keeps its values
// between draws, so later steps in a test change just what differs.
constexpr double kScale = 337.0 / 800.0;

// 56.25 % x 7.5 % at (17.75 %, 85 %) of 337 pixels.
constexpr int kLeft = 59;
constexpr int kTop = 286;
constexpr int kRight = 59 + 189;
constexpr int kBottom = 286 + 25;
constexpr int kCentre = kLeft + 189 / 2;

// Design units to pixels, rounded to nearest for the positive lengths used here, unlike the
// truncated placements: S(12) = trunc(5.055 + 0.5) = 5 and S(25) = trunc(10.53 + 0.5) = 11.
int S(int n)
{
    return static_cast<int>(n * kScale + 0.5);
}

// Records the labels the tape asks for.
class RecordingHdgTape : public HdgTape
{
public:
    struct Label
    {
        int x;
        double value;
    };
    // Notes the call and passes it on, so the picture stays that of the plain tape. labelY keeps
    // the y of the last call, which the label test takes as the row of all its labels.
    void DrawLabel(int x, int y, double value) override
    {
        labels.push_back({x, value});
        labelY = y;
        HdgTape::DrawLabel(x, y, value);
    }
    std::vector<Label> labels;
    int labelY = 0;
};

class HdgTapeItem : public SurfaceFixture
{
protected:
    double Scale() const override { return kScale; }
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        ItemPlacement p;
        p.width = 56.25, p.height = 7.5, p.x = 17.75, p.y = 85, p.scale = kScale, p.surface = &surface;
        tape.SetPlacement(p);
        tape.SetLabel("HDG");
        std::memset(&block, 0, sizeof block);
        // A zeroed block would mean a valid drift of 0 and a usable localiser, so both are set to
        // values that draw nothing; the zeroed heading status stays as valid.
        block.driftDeg = 999.0f;
        block.localiserStatus = 1;
    }
    void Draw(double heading)
    {
        block.headingDeg = static_cast<float>(heading);
        surface.FillRect({0, 0, kSize, kSize}, colour::Black);
        // The recorder appends, so labels of an earlier heading would otherwise still be found.
        tape.labels.clear();
        tape.Update(block);
    }
    PixelBox In(gdi::ColorRef c, const gdi::Rect& area) const { return FindColour(dc, c, area); }

    RecordingHdgTape tape;
    PfdOutputBlock block;
};

// The tape shows 50 degrees over 189 pixels, 25 to either side, with the ends included. Beyond
// them ValueToX returns a marker instead of a clamped position. Truncating towards zero keeps the
// sides symmetric: 25 degrees is 94.5 pixels and gives 94 both ways.
TEST_F(HdgTapeItem, tape_x_of_headings_and_the_ends)
{
    ASSERT_EQ(tape.GetTapeRect().left, kLeft);
    ASSERT_EQ(tape.GetTapeRect().right, kRight);
    // x = centre + trunc(g / 50 x width), g the shortest way from the heading.
    struct Case
    {
        double heading, value;
        int x;
    } const cases[] = {
        {358, 10, kCentre + 45},           // 12 degrees: 45.36
        {0, 25, kCentre + 94},             // 94.5, still on the tape
        {0, 26, HdgTape::kRightOfTape},    // 98.28
        {0, 335, kCentre - 94},            // -25
        {0, 334, HdgTape::kLeftOfTape},    // -26
        {350, 10, kCentre + 75},           // 75.6
        {10, 350, kCentre - 75},           //
        {180, 190, kCentre + 37},          // -170 - 180 + 360 = 10
        {100, 130, HdgTape::kRightOfTape}, //
        {60, 90, HdgTape::kRightOfTape},   //
        {60, 30, HdgTape::kLeftOfTape},    //
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tape.ValueToX(c.heading, c.value), c.x) << c.heading << " " << c.value;
    }
}

TEST_F(HdgTapeItem, selected_heading_triangle_on_the_tape)
{
    block.selectedHeadingDeg = 10;
    block.showSelectedHeading = 1;
    Draw(358.0);
    // Apex at (centre + 12/50 of the width, top), base S(24) above, half-width S(12).
    const int x = kCentre + 45;
    // A PixelBox holds its last coloured pixels inclusively. With x = 198 the triangle spans 193
    // to 203 across and 276 to 286 down.
    const PixelBox triangle = Find(colour::Cyan);
    EXPECT_EQ(triangle.left, x - S(12));
    EXPECT_EQ(triangle.right, x + S(12));
    EXPECT_EQ(triangle.top, kTop - S(24));
    EXPECT_EQ(triangle.bottom, kTop);
    EXPECT_EQ(dc.GetPixel(x, kTop), colour::Cyan);

    block.showSelectedHeading = 0;
    Draw(358.0);
    EXPECT_EQ(Find(colour::Cyan).count, 0);
}

TEST_F(HdgTapeItem, selected_heading_beyond_the_ends_as_three_cyan_digits_above_the_tape)
{
    block.showSelectedHeading = 1;
    const int w888 = surface.GetTextWidth(160, "888");
    const int h888 = surface.GetTextHeight(160, "888");
    struct Case
    {
        double heading;
        std::uint16_t selected;
        const char* text;
        int left, right; // where the digits lie
    } const cases[] = {
        {100.0, 130, "130", kRight - w888, kRight},
        {100.0, 60, "060", kLeft, kLeft + w888},
        {350.0, 5, "005", kLeft, kLeft}, // 15 degrees: on the tape
    };
    for (const Case& c : cases) {
        block.selectedHeadingDeg = c.selected;
        Draw(c.heading);
        const PixelBox digits = Find(colour::Cyan);
        // Equal bounds mark the case that lies on the tape. The case before it left "060" in the
        // same item, so the empty text also shows that the digits are reset when the triangle
        // returns.
        if (c.left == c.right) {
            EXPECT_STREQ(tape.GetSelectedText(), "") << c.selected;
            EXPECT_EQ(digits.bottom, kTop) << "the triangle";
            continue;
        }
        EXPECT_STREQ(tape.GetSelectedText(), c.text);
        ASSERT_GT(digits.count, 0) << c.text;
        EXPECT_GE(digits.left, c.left) << c.text;
        EXPECT_LE(digits.right, c.right) << c.text;
        EXPECT_GE(digits.top, kTop - h888) << c.text;
        EXPECT_LT(digits.bottom, kTop) << c.text;
    }
}

TEST_F(HdgTapeItem, ils_course_bar_on_the_tape_and_magenta_box_beyond_it)
{
    block.localiserStatus = 0;
    block.ils.course = 70;
    Draw(60.0);
    const int x = kCentre + 37; // 10 degrees: 37.8
    // This rectangle stays at the tape's left end although the bar is drawn around x, so only its
    // height and width serve the checks below.
    const gdi::Rect bar = tape.GetCourseBar().GetRect();
    EXPECT_EQ(bar.left, kLeft);
    EXPECT_EQ(bar.top, kTop + 25 * 20 / 100);
    const PixelBox magenta = Find(colour::Magenta);
    EXPECT_EQ(dc.GetPixel(x, bar.top + 1), colour::Magenta);
    EXPECT_EQ(dc.GetPixel(x, bar.bottom - 2), colour::Magenta);
    EXPECT_GE(magenta.top, bar.top - 1);
    EXPECT_LE(magenta.bottom, bar.bottom + 1);
    // The cross bar lies 30 % of the height above the bottom. Its right end is probed one pixel
    // short of the full half-width.
    const int crossBar = bar.bottom - (bar.bottom - bar.top) * 30 / 100;
    const int half = (bar.right - bar.left) / 2;
    EXPECT_EQ(dc.GetPixel(x - half, crossBar), colour::Magenta);
    EXPECT_EQ(dc.GetPixel(x + half - 1, crossBar), colour::Magenta);
    EXPECT_LE(magenta.right - magenta.left, 2 * half + 3);

    // Course 90 at heading 60: "090" boxed at the right-centre point.
    block.ils.course = 90;
    Draw(60.0);
    EXPECT_STREQ(tape.GetCourseText(), "090");
    // The box starts S(20) = 8 pixels left of the end point and S(2) = 1 above it, so at the right
    // end it spans 240 to 256 across and 297 to 308 down, partly beyond the tape.
    const int py = kTop + 25 / 2;
    const PixelBox box = Find(colour::Magenta);
    EXPECT_EQ(box.left, kRight - S(20));
    EXPECT_EQ(box.right, kRight - S(20) + S(38));
    EXPECT_EQ(box.top, py - S(2));
    EXPECT_EQ(box.bottom, py - S(2) + S(25));

    // Off the left end, and not at all without the localiser.
    block.ils.course = 20;
    Draw(60.0);
    EXPECT_STREQ(tape.GetCourseText(), "020");
    EXPECT_EQ(Find(colour::Magenta).left, kLeft - S(20));
    block.localiserStatus = 2;
    Draw(60.0);
    EXPECT_EQ(Find(colour::Magenta).count, 0);
}

TEST_F(HdgTapeItem, track_diamond_reference_line_and_masks)
{
    // Drift counts from the heading: 90 + 10 puts the track 10 degrees right of the centre,
    // trunc(37.8) = 37 pixels.
    block.driftDeg = 10.0f;
    Draw(90.0);
    const PixelBox diamond = Find(colour::Green);
    ASSERT_GT(diamond.count, 0);
    EXPECT_EQ((diamond.left + diamond.right) / 2, kCentre + 37);
    EXPECT_EQ((diamond.top + diamond.bottom) / 2, kBottom - S(30));
    const PixelBox line = Find(colour::Yellow);
    EXPECT_EQ((line.left + line.right) / 2, kCentre);
    EXPECT_LE(line.top, kTop - S(15) + 1);
    EXPECT_GE(line.bottom, kTop + S(15) - 2);
    // Grey only on the tape: the masks cover S(20) beyond each end.
    const PixelBox grey = Find(colour::Grey);
    EXPECT_EQ(grey.left, kLeft);
    EXPECT_EQ(grey.right, kRight - 1);

    block.driftDeg = 999.0f; // no track
    Draw(90.0);
    EXPECT_EQ(Find(colour::Green).count, 0);
    block.driftDeg = 40.0f; // off the tape
    Draw(90.0);
    EXPECT_EQ(Find(colour::Green).count, 0);
}

TEST_F(HdgTapeItem, labels_every_ten_degrees_large_every_thirty)
{
    const int h99 = surface.GetTextHeight(213, "99");
    // Labels are spaced by this truncated step, not placed one by one with ValueToX: two steps are
    // 74 pixels, where 20 degrees in one go would give trunc(75.6) = 75. At heading 45 the label
    // 50 thus lies 37 - 18 = 19 pixels right of the centre.
    const int step = 37; // 10 / (50 / 189)
    struct Expected
    {
        int x;
        const char* text;
        int size;
    };
    struct Case
    {
        double heading;
        std::vector<Expected> labels;
    } const cases[] = {
        {0.0,
         {{kCentre - 2 * step, "34", 160},
          {kCentre - step, "35", 160},
          {kCentre, "00", 240},
          {kCentre + step, "01", 160},
          {kCentre + 2 * step, "02", 160}}},
        {30.0,
         {{kCentre - 2 * step, "01", 160},
          {kCentre - step, "02", 160},
          {kCentre, "03", 240},
          {kCentre + step, "04", 160},
          {kCentre + 2 * step, "05", 160}}},
        // 45: the scale scrolls, 40 lies 5 degrees (18 pixels) left of the centre.
        {45.0,
         {{kCentre - 18 - step, "03", 240}, {kCentre - 18, "04", 160}, {kCentre - 18 + step, "05", 160}}},
    };
    for (const Case& c : cases) {
        Draw(c.heading);
        ExpectedPicture expected;
        BaseDisplay reference;
        reference.SetTarget(&expected.dc, nullptr);
        reference.SetScale(kScale);
        for (const Expected& e : c.labels) {
            bool asked = false;
            for (const RecordingHdgTape::Label& l : tape.labels) {
                asked = asked || l.x == e.x;
            }
            EXPECT_TRUE(asked) << c.heading << " " << e.text;
            // Large and small labels share one top, set by the height of "99" at size 213 and not
            // by their own height.
            const int top = tape.labelY - h99 / 2;
            const int w = surface.GetTextWidth(e.size, e.text);
            const int h = surface.GetTextHeight(e.size, e.text);
            reference.DrawTextCentred({e.x, top}, e.text, colour::Grey, colour::White, e.size);
            int differences = 0;
            // Only the text's own cell is compared, because the reference picture has no other
            // parts of the tape.
            for (int y = top; y < top + h; ++y) {
                for (int x = e.x - w / 2; x < e.x - w / 2 + w; ++x) {
                    // The reference line is drawn over the centre label's top.
                    const gdi::ColorRef shown = dc.GetPixel(x, y);
                    differences += shown != colour::Yellow && shown != expected.dc.GetPixel(x, y);
                }
            }
            EXPECT_EQ(differences, 0) << c.heading << " " << e.text;
        }
    }
}

TEST_F(HdgTapeItem, invalid_heading_shows_the_flag_and_still_the_selected_heading)
{
    block.headingStatus = 1;
    // A drift of 0 would put the diamond at the centre if the heading were valid, so the missing
    // green shows that the track is hidden with it. Heading 123 must be ignored too: against it,
    // 10 would lie 113 degrees to the left and appear as digits, not as a triangle.
    block.driftDeg = 0.0f;
    block.selectedHeadingDeg = 10;
    block.showSelectedHeading = 1;
    Draw(123.0);
    EXPECT_GT(Find(colour::Red).count, 0);
    EXPECT_EQ(Find(colour::Yellow).count, 0);
    EXPECT_EQ(Find(colour::Green).count, 0);
    // Against heading 0: 10 degrees right of the centre.
    const PixelBox triangle = Find(colour::Cyan);
    EXPECT_EQ((triangle.left + triangle.right) / 2, kCentre + 37);
    EXPECT_EQ(triangle.bottom, kTop);
}

} // namespace
