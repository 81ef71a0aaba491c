// The PFD's items at their edges: deviation scales, vertical speed, altitude
// and speed tapes, the attitude indicator and sphere, the text box and the
// unit's choice of vertical scale and metric altitudes.
#include "testsupport/SurfaceFixture.h"
#include "core/Units.h"

#include "PfdScenes.h"

#include "cockpit/TextBox.h"
#include "displays/items/PfdDev.h"

#include <string>

namespace {

using namespace pfdscene;
namespace colour = DisplayColour;

class PfdItems : public SurfaceFixture
{
protected:
    // 800 design units shrink to 337 pixels. At() repeats this factor, so the two have to change
    // together.
    double Scale() const override { return 337.0 / 800.0; }
    // Width, height and position are percentages: 56.25 of 337 pixels is about 189. The placement
    // points to the fixture's surface, so an item must not outlive the fixture; the tests keep
    // their items as locals.
    ItemPlacement At(double w, double h, double x, double y, bool vertical)
    {
        ItemPlacement p;
        p.width = w, p.height = h, p.x = x, p.y = y, p.scale = 337.0 / 800.0, p.surface = &surface;
        p.options[1] = vertical ? 1 : 0;
        return p;
    }
    // Black is the background that the pixel counts treat as empty. Tests that draw more than once
    // call this in between, so that old pixels are not counted again.
    void Clear() { surface.FillRect({0, 0, kSize, kSize}, colour::Black); }
};

TEST_F(PfdItems, deviation_pointer_at_and_beyond_the_end_of_the_scale)
{
    PfdDev loc;
    loc.SetRange(-1.6, 1.6, 4);
    loc.SetPlacement(At(50, 5, 21, 77, false));
    const gdi::Rect r = loc.GetRect();
    const int end = loc.GetPointerPosition(1.6);
    EXPECT_NEAR(end, r.right, 1);

    Clear();
    // Exactly at the limit the diamond is still whole and reaches more than 5 pixels to both sides
    // of the end of the scale.
    loc.DrawPointer(1.6);
    PixelBox diamond = Find(colour::Magenta);
    EXPECT_LT(diamond.left, end - 5);
    EXPECT_GT(diamond.right, end + 5);

    Clear();
    loc.DrawPointer(2.5);
    diamond = Find(colour::Magenta);
    EXPECT_GE(diamond.left, end - 1); // only the outer half, at the end
    EXPECT_GT(diamond.right, end + 5);
}

TEST_F(PfdItems, deviation_scale_by_status)
{
    // Dots stands for the white dots and the yellow centre mark, which appear and vanish together.
    // Status 1 drops the pointer, status 3 with the hide flag drops the dots, and status 4 drops
    // both.
    struct Case
    {
        int status;
        bool hide;
        bool dots, pointer;
    } const cases[] = {
        {0, false, true, true}, {3, true, false, true}, {1, false, true, false}, {4, false, false, false}};
    PfdDev gs;
    gs.SetRange(-0.8, 0.8, 4);
    gs.SetPlacement(At(5, 56.25, 74, 22.5, true));
    for (const Case& c : cases) {
        Clear();
        gs.DrawWithStatus(0.2f, c.status, c.hide);
        EXPECT_EQ(Find(colour::White).count > 0, c.dots) << c.status;
        EXPECT_EQ(Find(colour::Yellow).count > 0, c.dots) << c.status;
        EXPECT_EQ(Find(colour::Magenta).count > 0, c.pointer) << c.status;
    }
}

TEST_F(PfdItems, vertical_speed_digits_and_pointer)
{
    VsInd vs;
    vs.SetPlacement(At(5.625, 56.25, 94, 22.5, true));
    const gdi::Rect r = vs.GetRect();
    const int cy = vs.GetCentreY();
    const int half = (r.bottom - r.top) / 2;
    // The digits are hundreds of feet per minute without a sign, so -2100 reads 21 and its place
    // below the scale tells the direction. 1998.05 reads 20 and not 19, yet still counts as within
    // the scale. At 98 and 150 there are no digits.
    struct Case
    {
        double fpm;
        const char* digits;
        VsInd::DigitsPlace place;
    } const cases[] = {{1500, " 15  ", VsInd::InScale},     {2100, " 21  ", VsInd::AboveScale},
                       {-2100, " 21  ", VsInd::BelowScale}, {150, "", VsInd::NoDigits},
                       {98, "", VsInd::NoDigits},           {4000, " 40  ", VsInd::AboveScale},
                       {1998.05, " 20  ", VsInd::InScale}};
    for (const Case& c : cases) {
        PfdOutputBlock b{};
        // The block carries metres per second as a float, so the speeds of the table are converted
        // first.
        b.verticalSpeedMps = static_cast<float>(c.fpm * kMpsPerFpm);
        vs.Update(&b);
        EXPECT_EQ(vs.GetDigitsPlace(), c.place) << c.fpm;
        if (c.place != VsInd::NoDigits) {
            EXPECT_STREQ(vs.GetDigits(), c.digits) << c.fpm;
        }
    }
    gdi::Point left, right;
    // Rows grow downwards, so a climb is subtracted from the centre: 1500 ft/min lies halfway up
    // the upper half and 3000 at its end.
    vs.PointerFor(1500, left, right);
    EXPECT_EQ(left.y, cy - half / 2);
    vs.PointerFor(3000, left, right);
    EXPECT_EQ(left.y, cy - half);

    // A failed status has to replace the pointer and the digits by a red flag, so no green may
    // remain.
    PfdOutputBlock failed{};
    failed.verticalSpeedStatus = 1;
    Clear();
    vs.Update(&failed);
    EXPECT_GT(Find(colour::Red).count, 5);
    EXPECT_EQ(Find(colour::Green).count, 0);
}

// Records the value of each label and then calls the base method, so the drawing itself is
// unchanged. The list grows with each Update until a test clears it.
class NotingAltTape : public AltTape
{
public:
    void DrawLabel(int x, int y, double value) override
    {
        labels.push_back(value);
        AltTape::DrawLabel(x, y, value);
    }
    std::vector<double> labels;
};

TEST_F(PfdItems, altitude_tape_target_and_graduations_on_std)
{
    NotingAltTape alt;
    alt.SetPlacement(At(9, 56.25, 80, 22.5, true));
    PfdOutputBlock b{};
    std::strcpy(b.baroText, "Std");
    b.fcuAltitudeHundredsFt = 350;
    b.altitudeM = static_cast<float>(35000 / Units::kFeetPerMetreLegacy);
    b.radioHeightStatus = 1;
    alt.Update(&b);
    // Drops the labels of the first Update, so that the three counted below come from the second
    // alone: 34500, 35000 and 35500 ft.
    alt.labels.clear();
    alt.Update(&b);
    EXPECT_TRUE(alt.IsStd());
    EXPECT_STREQ(alt.GetInWindowText(), "350");
    EXPECT_STREQ(alt.GetOutOfWindowText(), "FL350");
    ASSERT_EQ(alt.labels.size(), 3u);
    EXPECT_NEAR(alt.labels[0], 34500, 1);
    EXPECT_NEAR(alt.labels[2], 35500, 1);

    // Exactly 500 ft above is out of the window.
    EXPECT_EQ(alt.TargetToY(35000, 35500), -1);
    // -1 is the answer for a target outside the window; one foot less still gets a row.
    EXPECT_GT(alt.TargetToY(35000, 35499), 0);
}

TEST_F(PfdItems, altitude_target_texts_by_reference)
{
    // On Std the text changes between 50 and 51 hundred feet: 5000 ft is still written in feet,
    // 5100 ft as FL051. An unreadable reference such as xxxx gives a flight level as well.
    struct Case
    {
        const char* baro;
        unsigned hundreds;
        const char* text;
    } const cases[] = {
        {"1013", 40, " 4000"}, {"Std", 50, " 5000"}, {"Std", 51, "FL051"}, {"xxxx", 51, "FL051"}};
    for (const Case& c : cases) {
        AltTape alt;
        alt.SetPlacement(At(9, 56.25, 80, 22.5, true));
        PfdOutputBlock b{};
        std::strcpy(b.baroText, c.baro);
        b.fcuAltitudeHundredsFt = static_cast<std::uint16_t>(c.hundreds);
        // At 20000 ft the targets of 4000 to 5100 ft lie far outside the window, where the text
        // under test applies.
        b.altitudeM = static_cast<float>(20000 / Units::kFeetPerMetreLegacy);
        alt.Update(&b);
        alt.Update(&b);
        EXPECT_STREQ(alt.GetOutOfWindowText(), c.text) << c.baro << " " << c.hundreds;
    }
}

TEST_F(PfdItems, ground_ribbon_below_500_ft_radio_height)
{
    // 500.001 ft keeps its distance from 500 in the block's float metres: the excess is about
    // 0.0003 m, some twenty times the float step at 152 m. A height below zero gives no ribbon
    // either.
    struct Case
    {
        double feet;
        bool ribbon;
    } const cases[] = {{499, true}, {500.001, false}, {-25, false}, {100, true}};
    for (const Case& c : cases) {
        AltTape alt;
        alt.SetPlacement(At(9, 56.25, 80, 22.5, true));
        PfdOutputBlock b{};
        std::strcpy(b.baroText, "1013");
        b.fcuAltitudeHundredsFt = 100;
        b.altitudeM = static_cast<float>(1500 / Units::kFeetPerMetreLegacy);
        b.radioHeightM = static_cast<float>(c.feet / Units::kFeetPerMetreLegacy);
        Clear();
        alt.Update(&b);
        const gdi::Rect r = alt.GetRect();
        // Looks at the 8 columns directly right of the tape, so red inside the tape does not
        // count.
        const int red = FindColour(dc, colour::Red, {r.right, r.top, r.right + 8, r.bottom}).count;
        EXPECT_EQ(red > 0, c.ribbon) << c.feet << " " << red;
    }
}

TEST_F(PfdItems, altitude_window_flashes_8_updates_thin_and_9_thick)
{
    AltTape alt;
    alt.SetPlacement(At(9, 56.25, 80, 22.5, true));
    PfdOutputBlock b{};
    std::strcpy(b.baroText, "Std");
    b.altitudeM = 3000.0f;
    b.altitudeFlash = 1;
    int thin = 0;
    // 17 updates make one round of 8 thin and 9 thick. The test reads the counter after each
    // update and does not measure the drawn frame.
    for (int i = 0; i < 17; ++i) {
        alt.Update(&b);
        thin += alt.GetFlashCounter() < 8;
    }
    EXPECT_EQ(thin, 8);
}

TEST_F(PfdItems, speed_tape_edges)
{
    SpdTape spd;
    spd.SetPlacement(At(11.25, 56.25, 0, 22.5, true));
    spd.SetLabel("SPD");
    PfdOutputBlock b{};
    // 20 m/s (38.9 kt): the window reaches below 0, the scale stops at 30 kt.
    b.airspeedMps = 20.0f;
    spd.Update(&b);
    EXPECT_NEAR(spd.GetShownSpeedKnots(), 38.877, 1e-3);
    EXPECT_DOUBLE_EQ(spd.GetExtendedLow(), 30.0);

    // The target of 250 kt is 50 kt above the speed and outside the window, so it is written as
    // digits.
    b.airspeedMps = static_cast<float>(200 * Units::kKnotLegacy);
    b.speedTargetKt = 250;
    spd.Update(&b);
    EXPECT_STREQ(spd.GetTargetReadOut(), "250");
    // The speed target is still 250 here: a Mach target other than zero takes its place in the
    // read-out.
    b.machTargetThousandths = 780;
    spd.Update(&b);
    EXPECT_STREQ(spd.GetTargetReadOut(), "0.780");
    b.speedTargetKt = 210;
    // The Mach target must go back to zero, or it would still fill the read-out although 210 kt
    // lies in the window.
    b.machTargetThousandths = 0;
    spd.Update(&b);
    EXPECT_STREQ(spd.GetTargetReadOut(), ""); // a triangle in the window
}

TEST_F(PfdItems, speed_symbols_change_over_in_the_31st_frame_after_take_off)
{
    SpdTape spd;
    spd.SetPlacement(At(11.25, 56.25, 0, 22.5, true));
    PfdOutputBlock b{};
    b.airspeedMps = 80.0f;
    b.groundPhase = 1;
    spd.Update(&b);
    EXPECT_EQ(spd.GetSymbolTimer(), 0.0);
    b.groundPhase = 0;
    // The timer counts updates, not real time: 31 steps of 0.033 make 1.023, while 30 would make
    // 0.990. The symbols themselves are not examined.
    for (int i = 0; i < 31; ++i) {
        spd.Update(&b);
    }
    EXPECT_NEAR(spd.GetSymbolTimer(), 1.023, 1e-9);
}

TEST_F(PfdItems, mach_status_1_hides_the_read_out)
{
    SpdTape spd;
    spd.SetPlacement(At(11.25, 56.25, 0, 22.5, true));
    PfdOutputBlock b{};
    b.airspeedMps = 150.0f;
    b.mach = 0.78f;
    b.speedTrendStatus = 1;
    b.overspeedStatus = 1;
    // Begins just below the tape, which ends near row 265, so green on the tape is not taken for
    // the Mach digits.
    const gdi::Rect below{0, 266, 60, 300};
    Clear();
    spd.Update(&b);
    // Proves that the read-out is there first; otherwise its absence below would prove nothing.
    EXPECT_GT(FindColour(dc, colour::Green, below).count, 5);
    b.machStatus = 1;
    Clear();
    spd.Update(&b);
    EXPECT_EQ(FindColour(dc, colour::Green, below).count, 0);
}

TEST_F(PfdItems, trend_equal_to_the_speed_points_down_at_the_reference)
{
    SpdTape spd;
    spd.SetPlacement(At(11.25, 56.25, 0, 22.5, true));
    PfdOutputBlock b{};
    b.airspeedMps = 150.0f;
    b.speedTrendMps = 150.0f;
    b.overspeedStatus = 1;
    b.machStatus = 1;
    Clear();
    spd.Update(&b);
    const gdi::Rect r = spd.GetRect();
    const int x = r.left + static_cast<int>(0.75 * r.Width());
    const int cy = r.top + r.Height() / 2;
    // The trend is a speed, not a difference, so 150 against 150 means no change. The rows from cy
    // - 2 to cy + 2 are left out of both windows, because the yellow reference line runs there.
    EXPECT_GT(FindColour(dc, colour::Yellow, {x - 4, cy - 8, x + 5, cy - 2}).count, 2);
    EXPECT_EQ(FindColour(dc, colour::Yellow, {x - 4, cy + 3, x + 5, cy + 8}).count, 0);
}

TEST_F(PfdItems, attitude_flag_from_39_degrees_of_pitch)
{
    // 39.0 is exact as a float, so the second pass tests the limit itself, which already belongs
    // to the flag.
    for (double pitch : {38.9, 39.0}) {
        Adi adi;
        adi.SetPlacement(At(56.25, 56.25, 17.75, 20.5, true));
        PfdOutputBlock b{};
        b.pitchDeg = static_cast<float>(pitch);
        b.fdPitchCommand = 90.0f;
        b.fdRollCommand = 90.0f;
        Clear();
        adi.Update(&b);
        EXPECT_EQ(Find(ADIBall::kSky).count > 0, pitch < 39.0) << pitch;
        if (pitch >= 39.0) {
            // Only the red flag.
            EXPECT_EQ(Find(colour::Red).count, CountNotBlack());
            EXPECT_GT(Find(colour::Red).count, 10);
        }
    }
}

TEST_F(PfdItems, flight_director_bars_and_their_limits)
{
    Adi adi;
    adi.SetPlacement(At(56.25, 56.25, 17.75, 20.5, true));
    const int cx = adi.GetCentreX();
    const int w = adi.GetRect().Width();
    // The bar moves w / 140 pixels per unit, so with a width near 189 a command of 5 gives 6
    // pixels after truncation.
    EXPECT_EQ(adi.RollBarX(5.0), cx + static_cast<int>(5.0 * w / 140.0));
    const int rightMaskLeft = cx + w / 2 - static_cast<int>(0.04 * w);
    // A command of 200 would move the bar some 270 pixels, far past the edge; it is held 3 pixels
    // inside the right mask, which covers 4 % of the width.
    EXPECT_EQ(adi.RollBarX(200.0), rightMaskLeft - 3);

    PfdOutputBlock b{};
    b.fdPitchCommand = 90.0f;
    b.fdRollCommand = 5.0f;
    Clear();
    adi.Update(&b);
    // Only the vertical bar: green pixels in one narrow column.
    const PixelBox bars =
        FindColour(dc, colour::Green, {cx - 60, adi.GetRect().top + 40, cx + 60, adi.GetRect().bottom - 40});
    EXPECT_GT(bars.count, 20);
    // A horizontal bar would widen this box at once, so its narrowness shows that the pitch
    // command of 90 draws no bar.
    EXPECT_LE(bars.right - bars.left, 5);
}

TEST_F(PfdItems, pitch_ladder_top_by_band)
{
    // The top moves in steps and not at a fixed distance from the pitch: it is 45 above it at 0,
    // 52.4 at 2.6 and 75 at 30 degrees.
    struct Case
    {
        double pitch;
        int top;
    } const cases[] = {{0.0, 45}, {30.0, 105}, {-12.0, 30}, {2.6, 55}};
    for (const Case& c : cases) {
        Adi adi;
        adi.SetPlacement(At(56.25, 56.25, 17.75, 20.5, true));
        PfdOutputBlock b{};
        b.pitchDeg = static_cast<float>(c.pitch);
        b.radioHeightStatus = 1;
        b.radioHeightM = 3000.0f;
        adi.Update(&b);
        EXPECT_EQ(adi.GetBall()->GetLadderTop(), c.top) << c.pitch;
    }
}

TEST_F(PfdItems, flight_path_vector_held_in_the_upper_zone)
{
    Adi adi;
    adi.SetPlacement(At(56.25, 56.25, 17.75, 20.5, true));
    PfdOutputBlock b{};
    b.fpvShown = 1;
    b.fdDisplayMode = 1;
    b.flightPathAngleDeg = 40.0f;
    b.radioHeightStatus = 1;
    adi.Update(&b);
    const int cy = adi.GetCentreY();
    const int w = adi.GetRect().Width();
    // Smaller rows are higher, so the two checks keep the symbol between 55 pixels above the
    // centre and the top edge of the square item.
    EXPECT_GE(adi.GetFpvCentre().y, cy - w / 2);
    EXPECT_LE(adi.GetFpvCentre().y, cy - 55);
}

TEST_F(PfdItems, text_box_keeps_49_characters_and_starts_blank)
{
    TextBox box;
    box.SetPlacement(At(7, 5, 73, 18, false));
    // A new box holds one blank, not an empty text.
    EXPECT_STREQ(box.GetText(), " ");
    const std::string sixty(60, 'A');
    box.SetText(sixty.c_str(), 160);
    EXPECT_EQ(std::string(box.GetText()), std::string(49, 'A'));
}

TEST(PfdUnit, vertical_scale_by_kind_and_metric_altitudes)
{
    PfdBench bench;
    // One block serves the whole test and its changes add up: the localiser status set below still
    // holds in the metric steps.
    PfdOutputBlock b = IlsApproach();
    const gdi::Rect column{249, 76, 262, 266};
    for (int kind : {0, 3}) {
        b.verticalDeviationKind = static_cast<std::uint8_t>(kind);
        bench.Draw(b);
        EXPECT_EQ(FindColour(bench.dc, colour::Magenta, column).count, 0) << kind;
    }
    b.verticalDeviationKind = 1;
    bench.Draw(b);
    EXPECT_GT(FindColour(bench.dc, colour::Magenta, column).count, 0);

    // Localiser status 3: the diamond without dots or centre mark.
    b.localiserStatus = 3;
    bench.Draw(b);
    const gdi::Rect loc{80, 258, 240, 278};
    EXPECT_GT(FindColour(bench.dc, colour::Magenta, loc).count, 0);
    EXPECT_EQ(FindColour(bench.dc, colour::Yellow, loc).count, 0);

    b.metricAltitudeOn = 1;
    b.fcuAltitudeHundredsFt = 350;
    b.altitudeStatus = 1;
    bench.Draw(b);
    // 350 hundred feet are 35000 ft, which is 10668 m.
    EXPECT_STREQ(bench.pfd.GetMetricTarget().GetText(), "10668");
    EXPECT_EQ(FindColour(bench.dc, colour::Amber, bench.pfd.GetMetricAltitude().GetRect()).count, 0);
    b.altitudeStatus = 0;
    bench.Draw(b);
    // The window is now the bottom right corner of the picture instead of the item's own
    // rectangle.
    EXPECT_GT(FindColour(bench.dc, colour::Amber, {260, 300, 337, 337}).count, 10);
}

TEST(PfdUnit, unpowered_is_black_and_unsupplied_shows_the_diagonal)
{
    PfdBench bench;
    PfdOutputBlock b = LevelFlight();
    // With 0x02 alone the entire picture must stay black. The bits change to 0x01 before the
    // source is taken away, because the diagonal belongs to a powered unit.
    b.powerBits = 0x02;
    bench.Draw(b);
    EXPECT_EQ(FindColour(bench.dc, colour::Black, {0, 0, kSize, kSize}).count, kSize * kSize);
    b.powerBits = 0x01;
    b.sourceAvailable = 0;
    bench.Draw(b);
    const PixelBox diagonal = FindColour(bench.dc, colour::Green, {0, 0, kSize, kSize});
    // The diagonal keeps 10 pixels from the edges: it starts at column 10 and ends at row 337 - 10
    // = 327.
    EXPECT_EQ(diagonal.left, 10);
    EXPECT_EQ(diagonal.bottom, 327);
    EXPECT_EQ(FindColour(bench.dc, ADIBall::kSky, {0, 0, kSize, kSize}).count, 0);
}

} // namespace
