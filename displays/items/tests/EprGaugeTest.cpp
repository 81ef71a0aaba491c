// The EPR dial and the two fuel-flow values, drawn at the trainer's scale in
// the places the engine section gives them.
#include "DialProbe.h"
#include "displays/items/DisplayEpr.h"
#include "displays/items/DisplayEprFf.h"
#include "displays/items/DisplayFf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

namespace colour = DisplayColour;
using namespace dialprobe;

// Checks the gauge by drawing it and reading pixels back from the picture. Each test places an
// item, clears the picture to black, draws one set of data and then looks for colours at points
// that the test works out itself. An EPR becomes a dial input through EprToDial, the dial input
// becomes an angle through PointerAngle, and OnDial turns the angle into a pixel. The gauge tests
// share one gauge placed in SetUp, and the fuel-flow tests reuse the same fixture with items of
// their own.
constexpr double kScale = 337.0 / 800.0;

int S(int n)
{
    return static_cast<int>(std::trunc(n * kScale + 0.5));
}

// The pointer angle of a dial input: -179 degrees plus a full turn over 1.6.
double PointerAngle(double dialValue)
{
    // An input of 0.8 is half a turn and gives 1 degree, and 0.1 gives -156.5. The clamp holds
    // inputs outside 0 to 1.6 at the ends of the turn.
    return -179.0 + 360.0 * std::clamp(dialValue / 1.6, 0.0, 1.0);
}

class EprGauge : public SurfaceFixture
{
protected:
    double Scale() const override { return kScale; }
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        gauge.SetPlacement(At(20, 20, 20, 5));
        Clear();
    }
    // Sizes and positions are percentages of the display, not pixels: a width of 20 is 67.4 pixels
    // of the 337.
    ItemPlacement At(double w, double h, double x, double y)
    {
        ItemPlacement p;
        p.width = w, p.height = h, p.x = x, p.y = y, p.scale = kScale, p.surface = &surface;
        return p;
    }
    void Clear() { surface.FillRect({0, 0, kSize, kSize}, colour::Black); }
    void DrawFresh(const EprGaugeData& data)
    {
        // Many checks expect a colour to be absent, so whatever the previous case left in the
        // picture has to go first.
        Clear();
        gauge.Draw(data);
    }
    static EprGaugeData Reading(float epr, int status = 0)
    {
        EprGaugeData d;
        d.epr = epr;
        d.status = status;
        // A command above 9 draws no circle, as the command_circle cases show. Leaving it at a
        // small value would add cyan to every picture made from this reading.
        d.command = 10.0; // no circle
        return d;
    }
    gdi::Point Centre() const { return {gauge.GetCentreX(), gauge.GetCentreY()}; }
    gdi::Point OnDial(double dialValue, int r) const
    {
        return PointerPoint(Centre().x, Centre().y, r, PointerAngle(dialValue));
    }

    DisplayEpr gauge;
};

TEST_F(EprGauge, epr_to_dial_input)
{
    struct Case
    {
        // The table pins three straight pieces: EPR less 0.7 up to 1.1, twice that slope from 1.1
        // to 1.2, and EPR less 0.6 above it. So 1.15 gives 0.4 plus 0.1, which is 0.5. The ends
        // hold at 0.1 and 1.3, shown by 0.5 and 2.5.
        double epr, dial;
    } const cases[] = {{0.5, 0.1}, {0.8, 0.1}, {1.0, 0.3}, {1.1, 0.4}, {1.15, 0.5},
                       {1.2, 0.6}, {1.5, 0.9}, {1.9, 1.3}, {2.5, 1.3}};
    for (const Case& c : cases) {
        EXPECT_NEAR(DisplayEpr::EprToDial(c.epr), c.dial, 1e-9) << c.epr;
    }
    // A value that is not a number has to come out at the low end, since a NaN passed on would
    // reach the pixel arithmetic.
    EXPECT_NEAR(DisplayEpr::EprToDial(std::nan("")), 0.1, 1e-9);
}

TEST_F(EprGauge, scale_angle_conversion)
{
    EXPECT_DOUBLE_EQ(DisplayEpr::EprToScaleAngle(1.4), 65.0);
    EXPECT_DOUBLE_EQ(DisplayEpr::EprToScaleAngle(1.8), 180.0);
    EXPECT_DOUBLE_EQ(DisplayEpr::EprToScaleAngle(1.0), -65.0);
    // 0.2 times 287.5 is 57.5, so the expected angle is -122.5 degrees. The same rate leads from
    // 65 at 1.4 to 180 at 1.8, as 115 degrees over 0.4.
    EXPECT_DOUBLE_EQ(DisplayEpr::EprToScaleAngle(1.2), -65.0 - 0.2 * 287.5);
    EXPECT_DOUBLE_EQ(DisplayEpr::EprToScaleAngle(0.5), -65.0);
}

TEST_F(EprGauge, layout_of_the_dial)
{
    // 20 x 20 % at (20 %, 5 %): 67 pixels square at (67, 16).
    const gdi::Rect r = gauge.GetRect();
    ASSERT_EQ(r.left, 67);
    ASSERT_EQ(r.top, 16);
    ASSERT_EQ(r.right - r.left, 67);
    // The division is in whole numbers: 670 / 19 gives a radius of 35 pixels.
    EXPECT_EQ(gauge.GetRadius(), 67 * 10 / 19);
    EXPECT_DOUBLE_EQ(gauge.GetDial().GetRange(), 1.6);
    // kScale * 800 is the display's 337 pixels, so the offset is 53.92, cut to 53 and not rounded
    // to 54. The offset below is 43.81, cut to 43.
    EXPECT_EQ(gauge.GetValuePoint().x, 67 + static_cast<int>(std::trunc(0.8 * 0.2 * kScale * 800)));
    EXPECT_EQ(gauge.GetValuePoint().y, 16 + static_cast<int>(std::trunc(0.65 * 0.2 * kScale * 800)));
    EXPECT_EQ(gauge.GetLegendPoint().x, Centre().x - S(15));
    EXPECT_EQ(gauge.GetLegendPoint().y, Centre().y - S(20));
    // S(3) is 1 at this scale, so the lower bound of 5 decides and the trend rectangle stands 5
    // pixels outside the item on the sides checked.
    const int grow = std::clamp(S(3) * 1, 5, 10);
    EXPECT_EQ(gauge.GetTrendRect().left, r.left - grow);
    EXPECT_EQ(gauge.GetTrendRect().bottom, r.bottom + grow);
}

TEST_F(EprGauge, pointer_through_the_dial_input_stays_green)
{
    struct Case
    {
        float epr;
        double dial; // from the table of the scale
    } const cases[] = {{0.5f, 0.1}, {1.1f, 0.4}, {1.15f, 0.5}, {1.2f, 0.6}, {1.5f, 0.9}, {2.5f, 1.3}};
    const int radius = gauge.GetRadius();
    for (const Case& c : cases) {
        DrawFresh(Reading(c.epr));
        EXPECT_TRUE(LineDrawn(dc, Centre(), OnDial(c.dial, radius), colour::Green)) << c.epr;
        // Even 2.5, beyond the end of the scale, must bring no red into the picture.
        EXPECT_EQ(Find(colour::Red).count, 0) << c.epr;
    }
    // A wrong scale would put the 1.5 pointer a quarter turn off.
    DrawFresh(Reading(1.5f));
    // The pointer for 1.5 stands at input 0.9. The 0.4 between that and 0.5 is 90 of the 360
    // degrees, so a line found here would mean LineDrawn accepts more than the pointer itself.
    EXPECT_FALSE(LineDrawn(dc, Centre(), OnDial(0.5, radius), colour::Green));
}

TEST_F(EprGauge, value_box_scale_and_pointer_by_status)
{
    struct Case
    {
        int status;
        // Statuses 2, 3 and 4 turn the scale amber but keep the pointer, while 1 and the unlisted
        // 7 and -1 lose it as well.
        bool greenValue, amberScale, pointer;
    } const cases[] = {{0, true, false, true},  {1, false, true, false}, {2, false, true, true},
                       {3, false, true, true},  {4, false, true, true},  {7, false, true, false},
                       {-1, false, true, false}};
    const gdi::Rect box = gauge.GetValueBox();
    const gdi::Point tip = OnDial(DisplayEpr::EprToDial(1.3), gauge.GetRadius());
    for (const Case& c : cases) {
        DrawFresh(Reading(1.3f, c.status));
        // The pointer is green too, also at status 2 where no green may be in the box. The test
        // therefore needs an EPR whose pointer stays out of the box; 1.3 points to -21.5 degrees.
        EXPECT_EQ(FindColour(dc, colour::Green, box).count > 0, c.greenValue) << c.status;
        // The box frame, top edge middle.
        EXPECT_EQ(dc.GetPixel((box.left + box.right) / 2, box.top),
                  c.amberScale ? colour::Amber : colour::White)
            << c.status;
        EXPECT_EQ(LineDrawn(dc, Centre(), tip, colour::Green), c.pointer) << c.status;
    }
    // " XX  " for the other statuses, blanks for the invalid value.
    DrawFresh(Reading(1.3f, 2));
    // The area is drawn in by 2 pixels on each side, because the amber frame would otherwise be
    // counted as text.
    EXPECT_GT(FindColour(dc, colour::Amber, {box.left + 2, box.top + 2, box.right - 2, box.bottom - 2}).count,
              0);
    DrawFresh(Reading(1.3f, 1));
    EXPECT_EQ(FindColour(dc, colour::Amber, {box.left + 2, box.top + 2, box.right - 2, box.bottom - 2}).count,
              0);
}

TEST_F(EprGauge, limit_mark_only_from_1_2_to_2)
{
    struct Case
    {
        // Both ends of the range belong to it: 1.2 and 2.0 draw the mark, and 0.01 outside either
        // end does not.
        double limit;
        bool drawn;
    } const cases[] = {{1.19, false}, {1.2, true}, {1.45, true}, {2.0, true}, {2.01, false}};
    for (const Case& c : cases) {
        EprGaugeData d = Reading(1.0f);
        d.limitMark = c.limit;
        DrawFresh(d);
        // Counting amber over the whole picture works because a reading of status 0 without a mark
        // draws none, which the undrawn cases confirm.
        EXPECT_EQ(Find(colour::Amber).count > 0, c.drawn) << c.limit;
        if (c.drawn) {
            // The mark stands at the limit less 0.6, between S(80) and S(90).
            EXPECT_TRUE(Near(dc, OnDial(c.limit - 0.6, (S(80) + S(90)) / 2), colour::Amber)) << c.limit;
        }
    }
}

TEST_F(EprGauge, command_circle)
{
    // The circle's centre runs just outside the dial, at 35 + 1 = 36 pixels from the middle.
    const int r = gauge.GetRadius() + S(3) * 1;
    struct Case
    {
        double command;
        int status;
        // Commands are held to the scale like the EPR, so 0.0 sits at 0.1 and 3.0 at 1.3. Above
        // 9.0 the circle is left out, and so it is at status 2 even with a good command.
        double dial; // < 0: no circle
    } const cases[] = {{1.4, 0, 0.8}, {1.15, 0, 0.5}, {0.0, 0, 0.1}, {3.0, 0, 1.3},
                       {9.0, 0, 1.3}, {9.1, 0, -1},   {1.4, 2, -1}};
    for (const Case& c : cases) {
        EprGaugeData d = Reading(1.0f, c.status);
        d.command = c.command;
        DrawFresh(d);
        const PixelBox cyan = Find(colour::Cyan);
        if (c.dial < 0) {
            EXPECT_EQ(cyan.count, 0) << c.command;
            // Without cyan pixels there is no box to measure, so the position checks below have to
            // be skipped.
            continue;
        }
        const gdi::Point p = OnDial(c.dial, r);
        EXPECT_NEAR((cyan.left + cyan.right) / 2.0, p.x, 1.0) << c.command;
        EXPECT_NEAR((cyan.top + cyan.bottom) / 2.0, p.y, 1.0) << c.command;
        // S(8) is 3, so the circle is 6 pixels across, give or take one.
        EXPECT_NEAR(cyan.right - cyan.left, 2 * S(8), 1) << c.command;
    }
}

TEST_F(EprGauge, trend_figure_from_a_change_of_0_1)
{
    const int radius = gauge.GetRadius();
    struct Case
    {
        // The size of the change counts, not its direction: 0.1 and -0.1 both draw the figure,
        // 0.05 and -0.09 do not.
        double trend;
        bool drawn;
    } const cases[] = {{0.05, false}, {-0.09, false}, {0.1, true}, {-0.1, true}, {0.3, true}};
    for (const Case& c : cases) {
        EprGaugeData d = Reading(1.3f);
        d.trend = c.trend;
        DrawFresh(d);
        // The arrow's shaft toward the commanded EPR.
        const gdi::Point shaft = OnDial(DisplayEpr::EprToDial(1.3 + c.trend), radius - S(15));
        EXPECT_EQ(LineDrawn(dc, Centre(), shaft, colour::Green), c.drawn) << c.trend;
        if (c.drawn) {
            // The outer band ends at the commanded EPR.
            const gdi::Point end = OnDial(DisplayEpr::EprToDial(1.3 + c.trend), radius - S(10));
            EXPECT_TRUE(Near(dc, end, colour::Green)) << c.trend;
        }
    }
}

TEST_F(EprGauge, avail_legend)
{
    EprGaugeData d = Reading(1.0f);
    d.avail = 1;
    DrawFresh(d);
    const gdi::Point p = gauge.GetLegendPoint();
    const int h = surface.GetTextHeight(213, "AVAIL");
    EXPECT_GT(FindColour(dc, colour::Green, {p.x - 20, p.y, p.x + 20, p.y + h}).count, 0);
    // The area covers the few rows around the legend's top, where the box's upper edge runs. More
    // than 5 white pixels are asked for, so that a stray one does not pass as an edge.
    EXPECT_GT(FindColour(dc, colour::White, {p.x - 30, p.y - 3, p.x + 30, p.y + 1}).count, 5); // box top
}

TEST_F(EprGauge, a320_reverser_legend_and_trend_arc)
{
    struct Case
    {
        // The second flag decides the colour: green whenever it is set, amber when the first
        // stands alone.
        std::uint8_t r1, r2;
        gdi::ColorRef legend; // 0: none
    } const cases[] = {{0, 0, 0}, {1, 0, colour::Amber}, {0, 1, colour::Green}, {1, 1, colour::Green}};
    const gdi::Point p = gauge.GetLegendPoint();
    const int h = surface.GetTextHeight(213, "REV");
    const gdi::Rect legend{p.x - 25, p.y - 3, p.x + 25, p.y + h + 3};
    for (const Case& c : cases) {
        EprGaugeData d = Reading(1.3f);
        d.reverser1 = c.r1;
        d.reverser2 = c.r2;
        // DrawFresh would call Draw, so the A320 variant has to be cleared and drawn by hand.
        Clear();
        gauge.DrawA320(d);
        EXPECT_EQ(FindColour(dc, colour::Amber, legend).count > 0, c.legend == colour::Amber) << int(c.r1);
        if (c.legend == colour::Green) {
            EXPECT_GT(FindColour(dc, colour::Green, legend).count, 0) << int(c.r2);
        }
    }

    // The trend arc: ticks at the actual and the target EPR, in cyan.
    EprGaugeData d = Reading(1.3f);
    d.trend = 0.2;
    Clear();
    gauge.DrawA320(d);
    const int mid = (S(80) + S(90)) / 2;
    // The ticks are sought at radius 36, midway between S(80) and S(90), at inputs 0.7 and 0.9.
    EXPECT_TRUE(Near(dc, OnDial(DisplayEpr::EprToDial(1.3), mid), colour::Cyan));
    EXPECT_TRUE(Near(dc, OnDial(DisplayEpr::EprToDial(1.5), mid), colour::Cyan));
    // No arc for an invalid value or a change below 0.1.
    d.status = 2;
    Clear();
    gauge.DrawA320(d);
    // No cyan at all may remain, which also shows that the ticks found above came from the arc and
    // not from another part of the gauge.
    EXPECT_EQ(Find(colour::Cyan).count, 0);
    d.status = 0;
    d.trend = 0.09;
    Clear();
    gauge.DrawA320(d);
    EXPECT_EQ(Find(colour::Cyan).count, 0);
}

TEST_F(EprGauge, bad_values_draw_without_fault)
{
    // NaN, 1.0e300 and infinity do not fit an int, and converting them unchecked is undefined in
    // C++. The two Draw calls pass by returning; the green pixels are asked of the last picture.
    EprGaugeData d = Reading(std::nanf(""));
    d.command = std::nan("");
    d.trend = 1.0e300;
    d.limitMark = std::nan("");
    DrawFresh(d);
    d.epr = 1.0e30f;
    d.trend = -std::numeric_limits<double>::infinity();
    DrawFresh(d);
    Clear();
    gauge.DrawA320(d);
    EXPECT_GT(Find(colour::Green).count, 0);
}

// Derives from the gauge's fixture for At, Clear and the surface. The gauge is placed but not
// drawn, so it adds no pixels.
class FuelFlow : public EprGauge
{
protected:
    // The point is the top centre of a text, and w is half the width of the area.
    static gdi::Rect Around(gdi::Point p, int w, int h) { return {p.x - w, p.y, p.x + w, p.y + h}; }
};

TEST_F(FuelFlow, epr_engine_value_with_name_and_unit)
{
    DisplayEprFf ff;
    ff.SetPlacement(At(10, 10, 5, 30));
    const gdi::Rect valueArea = Around(ff.GetValuePoint(), 30, 12);
    struct Case
    {
        float value;
        int status;
        // At status 0 a flow of 1.0 or less shows no value, while name and unit stay. An expected
        // 0 matches none of the three colours in the loop below, so it demands that all of them
        // are absent.
        gdi::ColorRef value_colour; // 0: no value
    } const cases[] = {{1.0f, 0, 0},
                       {0.5f, 0, 0},
                       {1.5f, 0, colour::Green},
                       {4520.0f, 2, colour::Amber},
                       {4520.0f, 3, colour::Red},
                       {4520.0f, 1, colour::Amber}};
    for (const Case& c : cases) {
        Clear();
        ff.Draw(c.value, c.status);
        EXPECT_GT(FindColour(dc, colour::White, Around(ff.GetLabelPoint(), 15, 12)).count, 0)
            << c.value; // "FF"
        EXPECT_GT(FindColour(dc, colour::Cyan, Around(ff.GetUnitPoint(), 20, 10)).count, 0)
            << c.value; // "KG/H"
        for (gdi::ColorRef k : {colour::Green, colour::Amber, colour::Red}) {
            EXPECT_EQ(FindColour(dc, k, valueArea).count > 0, k == c.value_colour)
                << c.value << " " << c.status;
        }
        // Equal counts mean that no green lies outside the value's area.
        EXPECT_EQ(FindColour(dc, colour::Green, {0, 0, kSize, kSize}).count,
                  FindColour(dc, colour::Green, valueArea).count);
    }
}

TEST_F(FuelFlow, n1_engine_value_whatever_its_size)
{
    DisplayFf ff;
    ff.SetPlacement(At(10, 10, 20, 50));
    EXPECT_EQ(ff.GetValuePoint().x,
              ff.GetRect().left + static_cast<int>(std::trunc(0.5 * 0.1 * kScale * 800)));
    EXPECT_EQ(ff.GetValuePoint().y, ff.GetRect().top);
    const gdi::Rect valueArea = Around(ff.GetValuePoint(), 30, 12);
    struct Case
    {
        float value;
        int status;
        // Unlike the item above, this one shows 1.0 and even 0.0 in green. Status 1 blanks the
        // value here instead of turning it amber.
        gdi::ColorRef value_colour;
    } const cases[] = {
        {1.0f, 0, colour::Green}, {0.0f, 0, colour::Green}, {2400.0f, 2, colour::Amber}, {2400.0f, 1, 0}};
    for (const Case& c : cases) {
        Clear();
        ff.Draw(c.value, c.status);
        for (gdi::ColorRef k : {colour::Green, colour::Amber}) {
            EXPECT_EQ(FindColour(dc, k, valueArea).count > 0, k == c.value_colour)
                << c.value << " " << c.status;
        }
    }
}

} // namespace
