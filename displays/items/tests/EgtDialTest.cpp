// The EGT dial: pointer points from its scale (A330: -90 + EGT * 170 / 1100
// degrees), pointer colours at the limits, the amber mark's range, the box by
// status, ticks, and the A320 style's labels and maximum marker.
#include "DialProbe.h"

#include "displays/items/EgtDial.h"

namespace {

using namespace dialprobe;
namespace colour = DisplayColour;

constexpr double kScale = 337.0 / 800.0;

// Both dials share one surface and one place, so what one draws stays under the next drawing until
// the surface is cleared. The placement is in percent of the 337-pixel picture and fixes the
// points the tests rest on: 10 percent is 33.7, cut to 33, and 30 percent is 101.1, cut to 101
// pixels, which puts the centre at 33 + 50 = 83 and the radius at 50.
class EgtDialTest : public SurfaceFixture
{
protected:
    double Scale() const override { return kScale; }
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        Place(a330);
        a320.SetA320Style();
        Place(a320);
        Clear();
    }
    void Place(EgtDial& g)
    {
        ItemPlacement at;
        at.width = 30, at.height = 30, at.x = 10, at.y = 10, at.scale = kScale, at.surface = &surface;
        g.SetPlacement(at);
    }
    void Clear() { surface.FillRect({0, 0, kSize, kSize}, colour::Black); }
    // Rounds a design length to whole pixels, half up for positive lengths: S(50) is 21.06 + 0.5,
    // cut to 21, and S(90) is 37.91 + 0.5, cut to 38.
    int S(int n) const { return static_cast<int>(std::trunc(n * kScale + 0.5)); }

    // Pointer angles from the scales: startAngle + 360 clamp(t (arcFrom - arcTo) / (360 max), 0, 1).
    static double A330Angle(double t)
    {
        // The clamp is on a full turn, not on the 170 degrees of the scale, so the pointer runs on
        // past the scale's end: 1100 gives 80 degrees and the stop comes near 2329. A negative EGT
        // rests at -90.
        return -90.0 + 360.0 * std::clamp(t * 170.0 / (360.0 * 1100.0), 0.0, 1.0);
    }
    static double A320Angle(double t)
    {
        // One degree of EGT turns the pointer by 0.2 degrees: 600 points straight up, 650 gives 10
        // and 700 gives 20. The dial's 800 gives 40, and 1100 runs on to 100.
        return -120.0 + 360.0 * std::clamp(t * 160.0 / (360.0 * 800.0), 0.0, 1.0);
    }
    gdi::Point At330(double t, int radius) const { return PointerPoint(cx, cy, radius, A330Angle(t)); }
    gdi::Point At320(double t, int radius) const { return PointerPoint(cx, cy, radius, A320Angle(t)); }

    // A 101-pixel box at (33, 33).
    static constexpr int cx = 83, cy = 83, r = 50;
    EgtDial a330;
    EgtDial a320;
};

TEST_F(EgtDialTest, layout_and_scales)
{
    EXPECT_EQ(a330.GetRadius(), r);
    // The divisor is a full turn over the sweep of the scale: 360 / 170 here and 360 / 160 = 2.25
    // for the A320 style.
    EXPECT_DOUBLE_EQ(a330.GetValueDivisor(), 360.0 / 170.0);
    EXPECT_DOUBLE_EQ(a330.GetDial().GetRange(), 1100.0);
    EXPECT_DOUBLE_EQ(a320.GetValueDivisor(), 2.25);
    EXPECT_DOUBLE_EQ(a320.GetDial().GetRange(), 800.0);
    const gdi::Point v = a330.GetValuePoint();
    EXPECT_EQ(v.x, 33 + static_cast<int>(0.5 * 101.1));
    EXPECT_EQ(v.y, 33 + static_cast<int>(0.4 * 101.1));
    const gdi::Rect box = a330.GetValueBox();
    // With the value point at (83, 73) the box is 70 to 99 across and 70 to 87 down. Its size is
    // scaled separately and added to the left and top edges, so a change of offset moves the box
    // without resizing it.
    EXPECT_EQ(box.left, v.x - S(30));
    EXPECT_EQ(box.right, box.left + S(70));
    EXPECT_EQ(box.top, v.y - S(6));
    EXPECT_EQ(box.bottom, box.top + S(40));
    EXPECT_EQ(a320.GetLabelPoint(1).x, ScalePoint(cx, cy, r - S(8), -150).x);
    EXPECT_EQ(a320.GetLabelPoint(1).y, ScalePoint(cx, cy, r - S(8), -150).y);
}

TEST_F(EgtDialTest, pointer_points_and_colours_at_the_limits)
{
    // Both limits belong to the higher colour: 699 is green and 700 amber, 899 is amber and 900
    // red. The 1100 case also takes the A320 pointer beyond the end of its 800 scale.
    struct Case
    {
        float egt;
        gdi::ColorRef colour;
    } const cases[] = {{0, colour::Green},   {550, colour::Green}, {699, colour::Green}, {700, colour::Amber},
                       {899, colour::Amber}, {900, colour::Red},   {1100, colour::Red}};
    for (const Case& c : cases) {
        for (bool style320 : {false, true}) {
            EgtDial& g = style320 ? a320 : a330;
            Clear();
            g.Draw({700, 900, c.egt, 0});
            const gdi::Point root = style320 ? At320(c.egt, S(50)) : At330(c.egt, S(50));
            const gdi::Point tip = style320 ? At320(c.egt, S(90)) : At330(c.egt, S(90));
            EXPECT_TRUE(LineDrawn(dc, root, tip, c.colour)) << c.egt << " a320 " << style320;
        }
    }
    // EGT 0 points left, the top of the scale at 582 C straight up.
    EXPECT_DOUBLE_EQ(A330Angle(0), -90.0);
    EXPECT_NEAR(A330Angle(582.35), 0.0, 0.01);
}

TEST_F(EgtDialTest, amber_mark_only_for_limits_from_500_to_1000)
{
    struct Case
    {
        // Both ends of the range still give a mark: 500 and 1000 do, 499 and 1001 do not.
        float amber;
        bool mark;
    } const cases[] = {{499, false}, {500, true}, {750, true}, {1000, true}, {1001, false}};
    for (const Case& c : cases) {
        Clear();
        // EGT 100 keeps the pointer green and far from the mark, and a red limit of 2000 is out of
        // reach, so amber found anywhere on the surface comes from the mark.
        a330.Draw({c.amber, 2000, 100, 0});
        const gdi::Point mid = At330(c.amber, (S(70) + S(90)) / 2);
        EXPECT_EQ(Find(colour::Amber).count > 0, c.mark) << c.amber;
        if (c.mark) {
            EXPECT_TRUE(LineDrawn(dc, At330(c.amber, S(70)), At330(c.amber, S(90)), colour::Amber))
                << c.amber;
        }
        EXPECT_EQ(Near(dc, mid, colour::Amber), c.mark) << c.amber;
    }
}

TEST_F(EgtDialTest, value_box_by_status)
{
    const gdi::Rect box = a330.GetValueBox();
    // One pixel high and starting right of the corner, so a full frame gives 99 - 71 = 28 white
    // pixels. A partly drawn edge fails as well as a missing one.
    const gdi::Rect topEdge{box.left + 1, box.top, box.right, box.top + 1};
    const gdi::Point inside{box.left + 2, box.top + 1}; // above the digits
    struct Case
    {
        int status;
        bool frame, filled, pointer;
        gdi::ColorRef text; // 0: none
    } const cases[] = {{0, true, true, true, colour::Green},
                       {2, true, true, true, colour::Amber},
                       {1, false, false, false, colour::Amber},
                       {4, true, false, false, 0}};
    for (const Case& c : cases) {
        // Grey instead of black, because the box is filled with black: on a black surface a filled
        // box and an unfilled one would look the same.
        surface.FillRect({0, 0, kSize, kSize}, colour::Grey);
        a330.Draw({700, 900, 550, c.status});
        EXPECT_EQ(FindColour(dc, colour::White, topEdge).count, c.frame ? topEdge.right - topEdge.left : 0)
            << c.status;
        EXPECT_EQ(dc.GetPixel(inside.x, inside.y), c.filled ? colour::Black : colour::Grey) << c.status;
        const gdi::Rect digits{box.left + 1, box.top + 1, box.right, box.bottom};
        if (c.text) {
            EXPECT_GT(FindColour(dc, c.text, digits).count, 0) << c.status;
        } else {
            EXPECT_EQ(
                FindColour(dc, colour::Green, digits).count + FindColour(dc, colour::Amber, digits).count, 0);
        }
        // EGT 550 is below both limits, so the pointer is green where it is drawn, even with
        // status 2, which turns the digits amber. Statuses 1 and 4 leave it out.
        EXPECT_EQ(LineDrawn(dc, At330(550, S(50)), At330(550, S(90)), colour::Green), c.pointer) << c.status;
    }
}

TEST_F(EgtDialTest, scale_ticks_and_red_sector)
{
    a330.Draw({700, 900, 100, 0});
    // Integer arithmetic: 250 / 100 is cut to 2, so the ticks are probed at radius 48.
    const int tick = r - r * 5 / 100;
    // ScalePoint counts its angles from the bottom, with 180 at the top, while the pointer angles
    // have 0 at the top. Here -90 is the left end, where EGT 0 points.
    EXPECT_TRUE(Near(dc, ScalePoint(cx, cy, tick, -90), colour::White));
    EXPECT_TRUE(Near(dc, ScalePoint(cx, cy, tick, 180), colour::White));
    EXPECT_TRUE(Near(dc, ScalePoint(cx, cy, tick, 90), colour::Red));
    EXPECT_TRUE(Near(dc, ScalePoint(cx, cy, r, 105), colour::Red, 2));
    EXPECT_TRUE(Near(dc, ScalePoint(cx, cy, r, 135), colour::White, 2));
    EXPECT_FALSE(Near(dc, ScalePoint(cx, cy, r, 0), colour::White, 2)); // open below

    // The A320 scale has labels in place of ticks.
    Clear();
    a320.Draw({700, 900, 100, 0});
    EXPECT_FALSE(Near(dc, ScalePoint(cx, cy, tick, 180), colour::White));
    EXPECT_TRUE(Near(dc, ScalePoint(cx, cy, r, 140), colour::Red, 2));
    // The A320 amber mark has two strokes across the arc: a long one at the limit, from radius 49
    // to 53, and a shorter one at 710, two degrees further on, ending at 51.
    EXPECT_TRUE(LineDrawn(dc, At320(700, r - S(2)), At320(700, r + S(7)), colour::Amber));
    EXPECT_TRUE(LineDrawn(dc, At320(710, r - S(2)), At320(710, r + S(3)), colour::Amber));
}

TEST_F(EgtDialTest, a320_labels_by_status)
{
    struct Case
    {
        int status;
        // Statuses 0, 2 and 3 have their own colours and the other values tried, 4 and 9, give
        // cyan.
        gdi::ColorRef colour;
    } const cases[] = {
        {0, colour::White}, {2, colour::Amber}, {3, colour::Red}, {4, colour::Cyan}, {9, colour::Cyan}};
    for (const Case& c : cases) {
        for (int k : {1, 2}) {
            Clear();
            a320.Draw({700, 900, 100, c.status});
            const gdi::Point p = a320.GetLabelPoint(k);
            EXPECT_GT(FindColour(dc, c.colour, {p.x - 5, p.y, p.x + 6, p.y + 10}).count, 0)
                << c.status << " label " << k;
        }
    }
}

TEST_F(EgtDialTest, a320_maximum_marker_holds_the_highest_egt_until_an_invalid_reading)
{
    // Radius 54 lies inside the marker, which runs from 47 to 56.
    const int far = r + S(10); // beyond the red band and the pointer
    struct Step
    {
        float egt;
        int status;
        double marker;  // drawn this frame; 0: none
        // The steps build on one another and must stay in order. A frame draws the marker from the
        // state left by the frame before and then updates it, so 650 is drawn one frame after it
        // is reached. The invalid reading ends the marker but keeps the highest value at 650.
        double highest; // after the frame
    } const steps[] = {
        {550, 0, 0, 0},     {600, 0, 0, 600},   // at the red limit: red, the marker from the next frame
        {400, 0, 600, 600},                     // falls back: the marker stays
        {650, 0, 600, 650}, {620, 0, 650, 650}, // moves to the highest seen
        {620, 1, 650, 650},                     // invalid: still drawn this frame, then cleared
        {400, 0, 0, 650},
    };
    for (const Step& s : steps) {
        Clear();
        a320.Draw({500, 600, s.egt, s.status});
        if (s.marker) {
            EXPECT_TRUE(LineDrawn(dc, At320(s.marker, r - S(8)), At320(s.marker, r + S(15)), colour::Red))
                << s.egt;
        } else {
            EXPECT_FALSE(Near(dc, At320(600, far), colour::Red)) << s.egt;
            EXPECT_FALSE(Near(dc, At320(650, far), colour::Red)) << s.egt;
        }
        EXPECT_DOUBLE_EQ(a320.GetMaxEgt(), s.highest) << s.egt;
        if (s.egt == 600) {
            EXPECT_TRUE(LineDrawn(dc, At320(600, S(50)), At320(600, S(90)), colour::Red));
        }
    }
    EXPECT_FALSE(a320.IsOverLimit());
    // The A330 dial keeps the flag but draws no marker.
    a330.Draw({500, 600, 700, 0});
    Clear();
    a330.Draw({500, 600, 400, 0});
    EXPECT_FALSE(Near(dc, At330(700, r + S(10)), colour::Red));
}

} // namespace
