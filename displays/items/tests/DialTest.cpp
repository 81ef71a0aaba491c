// The value-to-angle object, the surface's lines through a dial and the
// general dial gauge: points of given values, pointer colours by status,
// the invalid and hidden values, labels, red sectors and the degenerate scale.
#include "DialProbe.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/Dial.h"
#include "displays/items/BasicDial.h"

namespace {

using namespace dialprobe;
namespace colour = DisplayColour;

// Draws dials on a fixture's surface and reads the pixels back, comparing them with points that
// the probe functions work out on their own. The first tests check the value-to-point arithmetic
// without drawing, the next ones draw single lines through a Dial, and the last group drives a
// complete BasicDial. In that group parameters and placement go in first, then a draw call, then
// the probes. The surface keeps its pixels between draws, so a new case needs a repainted
// background, or a line left by the previous case could satisfy its check.
constexpr double kScale = 337.0 / 800.0;

// The range is max minus min, 175 + 17 = 192, and one full turn of the pointer stands for it. The
// minimum widens the range but does not shift the zero: value 0 lies at the start angle of -150.
DialParams N1Like()
{
    DialParams p;
    p.centreX = 100, p.centreY = 100, p.radius = 50, p.max = 175, p.min = -17, p.startAngle = -150;
    return p;
}

TEST(DialPoints, values_turn_the_pointer_through_one_turn_from_the_start_angle)
{
    // Pointer angle -150 + 360 * clamp(v / 192, 0, 1) on a radius of 50.
    struct Case
    {
        double value;
        // Coordinates are cut toward zero after the floating-point sine, which is why 0 and 192
        // differ by a pixel although they lie a full turn apart: at -150 degrees 50 times the sine
        // falls just short of -25 and gives 76, at 210 degrees it gives 75. Value 96 is half the
        // range, -150 + 180 = 30 degrees, so x is 100 + 24 and y is 100 - 43.
        gdi::Point expected;
    } const cases[] = {
        {0, {76, 143}},   {48, {57, 75}},   {96, {124, 57}}, {144, {143, 124}},
        {192, {75, 143}}, {250, {75, 143}}, {-5, {76, 143}},
    };
    const Dial dial(N1Like());
    EXPECT_DOUBLE_EQ(dial.GetRange(), 192.0);
    for (const Case& c : cases) {
        gdi::Point out;
        dial.ValueToPoint(c.value, out);
        EXPECT_EQ(out.x, c.expected.x) << c.value;
        EXPECT_EQ(out.y, c.expected.y) << c.value;
    }
    gdi::Point inner;
    // The angle is the 30 degrees of value 96 again, but on the caller's radius of 20 instead of
    // the dial's 50.
    dial.ValueToPointAtRadius(96, inner, 20);
    EXPECT_EQ(inner.x, PointerPoint(100, 100, 20, 30).x);
    EXPECT_EQ(inner.y, PointerPoint(100, 100, 20, 30).y);
}

TEST(DialPoints, an_unset_dial_leaves_points_alone_and_an_empty_scale_gets_a_tenth)
{
    Dial unset;
    EXPECT_FALSE(unset.IsValid());
    // Recognisable start values: on an unset dial ValueToPoint returns without writing, so a
    // caller has to give the point a value beforehand.
    gdi::Point out{7, 9};
    unset.ValueToPoint(50, out);
    EXPECT_EQ(out.x, 7);
    EXPECT_EQ(out.y, 9);

    DialParams flat = N1Like();
    // max - min is 0 here and -10 further down. Both are replaced by 0.1, which keeps the division
    // by the range finite and positive.
    flat.min = flat.max;
    Dial dial(flat);
    EXPECT_TRUE(dial.IsValid());
    EXPECT_DOUBLE_EQ(dial.GetRange(), 0.1);
    flat.min = flat.max + 10;
    dial.SetParameters(flat);
    EXPECT_DOUBLE_EQ(dial.GetRange(), 0.1);
    dial.ValueToPoint(0.05, out); // half a turn from -150
    EXPECT_EQ(out.x, PointerPoint(100, 100, 50, 30).x);
    EXPECT_EQ(out.y, PointerPoint(100, 100, 50, 30).y);
}

class DialLines : public SurfaceFixture
{
protected:
    // Black is the background that CountNotBlack measures against, so the pixel counts below rely
    // on this call.
    void Clear() { surface.FillRect({0, 0, kSize, kSize}, colour::Black); }
};

TEST_F(DialLines, the_mark_turns_red_only_past_the_range_not_past_max)
{
    const Dial dial(N1Like());
    struct Case
    {
        double value;
        gdi::ColorRef colour;
    } const cases[] = {{96, colour::Green}, {180, colour::Green}, {192, colour::Green}, {193, colour::Red}};
    for (const Case& c : cases) {
        Clear();
        surface.DrawDialMark({100, 100, c.value}, dial);
        gdi::Point tip;
        // For 193 the tip is that of 192, since the angle is clamped at the end of the turn. The
        // colour alone tells that the value has run past the range.
        dial.ValueToPoint(c.value, tip);
        EXPECT_TRUE(LineDrawn(dc, {100, 100}, tip, c.colour)) << c.value;
        // Equal counts mean that no pixel of any other colour was drawn.
        EXPECT_EQ(CountNotBlack(), Find(c.colour).count) << c.value;
    }
    // The value-only form starts at the dial's own centre.
    Clear();
    surface.DrawDialMark(96.0, dial);
    EXPECT_TRUE(LineDrawn(dc, {100, 100}, {124, 57}, colour::Green));
}

TEST_F(DialLines, ticks_radials_and_tick_points)
{
    const Dial dial(N1Like());
    const DialPointer at96{0, 0, 96}; // x and y unused by ticks
    gdi::Point p1, p2;
    // The value fixes the direction and the two radii fix the ends: p1 is the inner end at 20, p2
    // the outer end at 40.
    BaseDisplay::GetDialTickPoints(at96, dial, 20, 40, p1, p2);
    EXPECT_EQ(p1.x, PointerPoint(100, 100, 20, 30).x);
    EXPECT_EQ(p1.y, PointerPoint(100, 100, 20, 30).y);
    EXPECT_EQ(p2.x, PointerPoint(100, 100, 40, 30).x);
    EXPECT_EQ(p2.y, PointerPoint(100, 100, 40, 30).y);

    Clear();
    surface.DrawDialTick(at96, dial, 20, 40, 1, colour::Amber);
    EXPECT_TRUE(LineDrawn(dc, p1, p2, colour::Amber));
    // Radii 10 and 48 lie at least 8 pixels beyond the ends of the tick, so the one-pixel
    // tolerance of Near cannot pick up the tick itself.
    EXPECT_FALSE(Near(dc, PointerPoint(100, 100, 10, 30), colour::Amber));
    EXPECT_FALSE(Near(dc, PointerPoint(100, 100, 48, 30), colour::Amber));

    Clear();
    // This form takes the inner radius only; the outer end is the rim at radius 50, which is (124,
    // 57) for value 96.
    surface.DrawDialTickGreen(at96, dial, 30, 1);
    EXPECT_TRUE(LineDrawn(dc, PointerPoint(100, 100, 30, 30), {124, 57}, colour::Green));
    EXPECT_FALSE(Near(dc, PointerPoint(100, 100, 20, 30), colour::Green));

    Clear();
    surface.DrawDialRadial({100, 100, 96}, dial, colour::White);
    EXPECT_TRUE(LineDrawn(dc, {100, 100}, {124, 57}, colour::White));

    // An unset dial draws nothing.
    Clear();
    const Dial unset;
    surface.DrawDialMark({100, 100, 96}, unset);
    surface.DrawDialRadial({100, 100, 96}, unset, colour::White);
    surface.DrawDialTick(at96, unset, 1, 40, 1, colour::White);
    // Nothing is cleared between the three calls, so one count covers them all.
    EXPECT_EQ(CountNotBlack(), 0);
}

// A 270-degree scale of 0 to 100: the pointer angle is -135 + 2.7 v.
class BasicDialTest : public SurfaceFixture
{
protected:
    // The same factor goes into the placement and into S, so the fixture, the item and the
    // expected lengths agree.
    double Scale() const override { return kScale; }
    void Clear() { surface.FillRect({0, 0, kSize, kSize}, colour::Black); }

    // Pointer and scale angles are related by pointer = 180 - scale, give or take a full turn:
    // scale -45 is pointer 225, the same direction as the start angle of -135. The arc spans 225 +
    // 45 = 270 degrees. The show flags keep their defaults, and a test switches on what it needs.
    static BasicDialParams Params()
    {
        BasicDialParams p;
        p.max = 100, p.min = 0, p.startAngle = -135;
        p.arcFrom = -45, p.arcTo = 225;
        p.redFrom = 90, p.redTo = 120;
        p.tick1Angle = -45, p.tick2Angle = 90, p.tick3Angle = 180;
        p.label1Angle = -45, p.label2Angle = 180;
        p.upperLimit = 100, p.lowerLimit = 0;
        p.label1[0] = '0', p.label2[0] = '1', p.label2[1] = '0';
        return p;
    }
    // Width, height and position are percentages of 800 * kScale = 337 pixels: 5 percent is 16.85,
    // cut to 16, and 40 percent is 134.8, cut to 134.
    void Place(BasicDial& d, const BasicDialParams& p)
    {
        d.SetParameters(p);
        ItemPlacement at;
        at.width = 40, at.height = 40, at.x = 5, at.y = 5, at.scale = kScale, at.surface = &surface;
        d.SetPlacement(at);
    }
    // The item box is 134 pixels square at (16, 16).
    static constexpr int cx = 83, cy = 83, r = 67;
    // Scales a positive length and rounds it to the nearest pixel: S(30) is 13, S(50) is 21, S(70)
    // is 29 and S(90) is 38.
    int S(int n) const { return static_cast<int>(std::trunc(n * kScale + 0.5)); }
};

TEST_F(BasicDialTest, layout_follows_the_item_box)
{
    BasicDial d;
    Place(d, Params());
    EXPECT_EQ(d.GetParameters().centreX, cx);
    EXPECT_EQ(d.GetParameters().centreY, cy);
    EXPECT_EQ(d.GetParameters().radius, r);
    // A full turn over the arc's span, 4/3. Divided by it, the top value of 100 becomes 75, which
    // a one-turn dial with a range of 100 places 270 degrees from the start.
    EXPECT_DOUBLE_EQ(d.GetParameters().valueDivisor, 360.0 / 270.0);
    const gdi::Rect box = d.GetValueBox();
    // In numbers the box runs from (70, 66) to (99, 83): left is 16 + 67 - 13, and top is 16 + 53
    // - 3, with 53.6 cut to 53.
    EXPECT_EQ(box.left, 16 + 134 * 50 / 100 - S(30));
    EXPECT_EQ(box.right, box.left + S(70));
    EXPECT_EQ(box.top, 16 + 134 * 40 / 100 - S(6));
    EXPECT_EQ(box.bottom, box.top + S(40));
    // Scale angle 180 is straight above the centre, on radius 67 - 5 = 62, so the label point is
    // (83, 21).
    EXPECT_EQ(d.GetLabelPoint(2).x, ScalePoint(cx, cy, r - S(12), 180).x);
    EXPECT_EQ(d.GetLabelPoint(2).y, ScalePoint(cx, cy, r - S(12), 180).y);
}

TEST_F(BasicDialTest, pointer_angle_follows_the_value_within_the_limits)
{
    struct Case
    {
        float value;
        // 150 and -20 stop at the limits 100 and 0 and so share the end angles, while 25 gives 25
        // * 2.7 - 135 = -67.5.
        double angle;
    } const cases[] = {{0, -135}, {50, 0}, {100, 135}, {150, 135}, {-20, -135}, {25, -67.5}};
    // A radial pointer runs from the centre to the rim; the other kind is a short piece between
    // radii 21 and 38.
    for (bool radial : {true, false}) {
        BasicDialParams p = Params();
        p.radialPointer = radial;
        BasicDial d;
        Place(d, p);
        for (const Case& c : cases) {
            Clear();
            d.Draw({c.value, 0});
            const gdi::Point tip = PointerPoint(cx, cy, radial ? r : S(90), c.angle);
            const gdi::Point root = radial ? gdi::Point{cx, cy} : PointerPoint(cx, cy, S(50), c.angle);
            EXPECT_TRUE(LineDrawn(dc, root, tip, colour::Green)) << c.value << " radial " << radial;
            // Radius 13 tells the two kinds apart, as it lies inside the root of the short
            // pointer. Reach 0 asks for that exact pixel.
            EXPECT_EQ(Near(dc, PointerPoint(cx, cy, S(30), c.angle), colour::Green, 0), radial) << c.value;
            // A pointer turned by half, or one running on through the centre, would show up here.
            EXPECT_FALSE(Near(dc, PointerPoint(cx, cy, S(70), c.angle + 180), colour::Green)) << c.value;
        }
    }
}

TEST_F(BasicDialTest, pointer_colour_by_status_with_amber_for_unlisted_statuses)
{
    struct Case
    {
        int status;
        gdi::ColorRef pointer; // 0: none
    } const cases[] = {{0, colour::Green}, {2, colour::Amber}, {3, colour::Red},   {1, 0},
                       {4, colour::Amber}, {5, colour::Amber}, {-1, colour::Amber}};
    BasicDial d;
    Place(d, Params());
    const gdi::Point root = PointerPoint(cx, cy, S(50), 0), tip = PointerPoint(cx, cy, S(90), 0);
    for (const Case& c : cases) {
        // The owner's colour must not reach the pointer: the status decides its colour in both
        // drawing calls.
        for (bool own : {false, true}) {
            Clear();
            if (own) {
                d.DrawInColour({50, c.status}, colour::White);
            } else {
                d.Draw({50, c.status});
            }
            // Value 50 points straight up from (83, 62) to (83, 45), so the middle is (83, 53),
            // well inside the arc at radius 67.
            const gdi::Point mid{(root.x + tip.x) / 2, (root.y + tip.y) / 2};
            if (c.pointer) {
                EXPECT_TRUE(LineDrawn(dc, root, tip, c.pointer)) << c.status << " own " << own;
            } else {
                for (gdi::ColorRef any : {colour::Green, colour::Amber, colour::Red}) {
                    EXPECT_FALSE(Near(dc, mid, any)) << c.status << " own " << own;
                }
            }
        }
    }
}

TEST_F(BasicDialTest, equal_arc_ends_keep_the_value_as_the_dial_input)
{
    BasicDialParams p = Params();
    // A span of 0 cannot divide the full turn, so the value goes in undivided and 100 stands for
    // 360 degrees.
    p.arcFrom = p.arcTo = 30;
    BasicDial d;
    Place(d, p);
    EXPECT_DOUBLE_EQ(d.GetParameters().valueDivisor, 1.0);
    Clear();
    d.Draw({50, 0}); // half a turn from -135
    EXPECT_TRUE(
        LineDrawn(dc, PointerPoint(cx, cy, S(50), 45), PointerPoint(cx, cy, S(90), 45), colour::Green));
}

TEST_F(BasicDialTest, invalid_and_hidden_values)
{
    BasicDialParams p = Params();
    p.showValueBox = 1;
    p.showInvalidText = 1;
    BasicDial d;
    Place(d, p);
    const gdi::Rect box = d.GetValueBox();
    const gdi::Point boxFoot{(box.left + box.right) / 2, box.top}; // above the text
    const gdi::Rect text{box.left - 10, box.top, box.right + 10, box.bottom};

    // Invalid: amber "xx", no box fill, no pointer.
    surface.FillRect({0, 0, kSize, kSize}, colour::Grey);
    d.Draw({42, 1});
    EXPECT_GT(FindColour(dc, colour::Amber, text).count, 0);
    // The grey background makes this check possible: on black, the black fill of the box would
    // look like no fill.
    EXPECT_EQ(dc.GetPixel(boxFoot.x, boxFoot.y), colour::Grey);
    // The search covers the whole surface and so rules out a green pointer as well as green
    // digits.
    EXPECT_EQ(Find(colour::Green).count, 0);

    // Valid: the box is filled and the value drawn in it.
    surface.FillRect({0, 0, kSize, kSize}, colour::Grey);
    d.Draw({42, 0});
    EXPECT_EQ(dc.GetPixel(boxFoot.x, boxFoot.y), colour::Black);
    EXPECT_GT(FindColour(dc, colour::Green, text).count, 0);

    // Invalid without the invalid text: nothing at the value.
    p.showInvalidText = 0;
    // A placed dial takes new parameters without a second SetPlacement; the draws below rely on
    // its layout staying usable.
    d.SetParameters(p);
    Clear();
    d.Draw({42, 1});
    // The search stays within the text area because the arc itself turns amber for an invalid
    // value.
    EXPECT_EQ(FindColour(dc, colour::Amber, text).count, 0);

    // Unboxed values stand at the 60 % point; status 4 hides them.
    p.showValueBox = 0;
    d.SetParameters(p);
    const gdi::Point low = d.GetValuePoint(false);
    const gdi::Rect lowText{low.x - 20, low.y, low.x + 20, low.y + 14};
    Clear();
    d.Draw({42, 0});
    EXPECT_GT(FindColour(dc, colour::Green, lowText).count, 0);
    Clear();
    d.Draw({42, 4});
    // All 40 by 14 pixels must be black. The amber pointer of status 4 does not disturb this:
    // value 42 lies at -21.6 degrees, in the upper half, and the text stands below the centre.
    EXPECT_EQ(FindColour(dc, colour::Black, lowText).count, (lowText.right - lowText.left) * 14);
}

TEST_F(BasicDialTest, red_sector_ticks_maximum_mark_and_labels)
{
    BasicDialParams p = Params();
    p.showRedArc = 1;
    p.showTicks = 1;
    p.showLabels = 1;
    p.showMaxMark = 1;
    BasicDial d;
    Place(d, p);
    d.maxMark = 75; // pointer angle 67.5
    const gdi::Point redMid = ScalePoint(cx, cy, r, 105);
    // 67 * 10 / 200 is cut to 3, so the probe sits at radius 64, just inside the arc.
    const gdi::Point tick = ScalePoint(cx, cy, r - r * 10 / 200, 90);
    const gdi::Point label = d.GetLabelPoint(1);
    const gdi::Rect labelArea{label.x - 8, label.y, label.x + 9, label.y + 12};

    Clear();
    d.Draw({50, 0});
    EXPECT_TRUE(Near(dc, redMid, colour::Red, 2));
    EXPECT_TRUE(Near(dc, tick, colour::White));
    EXPECT_TRUE(
        LineDrawn(dc, PointerPoint(cx, cy, S(70), 67.5), PointerPoint(cx, cy, S(90), 67.5), colour::Amber));
    EXPECT_GT(FindColour(dc, colour::White, labelArea).count, 0);

    // Labels: white on green or white, amber on amber, red otherwise.
    struct Case
    {
        gdi::ColorRef drawn, label;
    } const cases[] = {{colour::Green, colour::White},
                       {colour::White, colour::White},
                       {colour::Amber, colour::Amber},
                       {colour::Cyan, colour::Red}};
    for (const Case& c : cases) {
        Clear();
        // The status stays 0 throughout, so the label colour follows from the colour passed in
        // alone.
        d.DrawInColour({50, 0}, c.drawn);
        EXPECT_GT(FindColour(dc, c.label, labelArea).count, 0) << std::hex << c.drawn;
    }

    // The owner's red sector shows in its own colour only with a sector.
    Clear();
    d.DrawInColour({50, 0}, colour::White);
    EXPECT_TRUE(Near(dc, redMid, colour::Red, 2));
    Clear();
    // Status 1 overrides the owner's white: the arc turns amber and the red sector is dropped.
    d.DrawInColour({50, 1}, colour::White);
    EXPECT_FALSE(Near(dc, redMid, colour::Red, 2));
    EXPECT_TRUE(Near(dc, ScalePoint(cx, cy, r, 180), colour::Amber, 2)); // the arc alone, amber
    // A start angle of 0 counts as no sector, although redTo is still 120 and showRedArc is still
    // set.
    p.redFrom = 0;
    d.SetParameters(p);
    Clear();
    d.DrawInColour({50, 0}, colour::White);
    EXPECT_FALSE(Near(dc, redMid, colour::Red, 2));
    p.showRedArc = 0;
    d.SetParameters(p);
    Clear();
    d.Draw({50, 0});
    EXPECT_FALSE(Near(dc, redMid, colour::Red, 2));
}

} // namespace
