// The CRUISE page drawn by the real system display: the fuel-used total, the
// N3 row, the cabin rate as a gauge or an arrow, the landing-elevation mode,
// and the pictures of the page.
#include "SdUnitFixture.h"

#include "displays/ecam/DisplayCruise.h"
#include "displays/ecam/SdPageSetup.h"
#include "displays/items/DisplaySdValue.h"

namespace {

using ecamtest::SdUnitFixture;
namespace colour = DisplayColour;

// Drives the CRUISE page through the whole system display and judges it by its pixels. Each test
// fills the shared page record through InCruise, calls Show once with the page code, and after a
// later change to the record calls Frame before it looks at the surface again. Most areas to look
// in come from the page's own items, so the colour counts follow an item that moves; the fuel
// values are looked for at fixed placements, and the pictures are compared as a whole.
constexpr int kCruiseCode = 20;

class CruisePage : public SdUnitFixture
{
protected:
    // A cast to a reference throws std::bad_cast when another kind of page sits under this id, so
    // the test fails instead of reading a wrong object.
    DisplayCruise& Cruise() { return dynamic_cast<DisplayCruise&>(sd->GetPage(SdPageId::Cruise)); }
    SdCruisePageData& Data() { return block->cruisePage; }
    // Only writes the record; the caller still has to call Show. Engine 1 gets fuel status 1 and
    // engine 2 status 0, which the test of the total depends on.
    void InCruise()
    {
        SdCruisePageData& d = Data();
        d.showN3Vibration = 1;
        d.fuelUsed[0] = {1230.0f, 1};
        d.fuelUsed[1] = {2000.0f, 0};
        for (int k = 0; k < 2; ++k) {
            d.oil[k].quantity = {18.5f, 0};
            d.vibration[k].n1 = {0.6f, 0};
            d.vibration[k].n2 = {1.1f, 0};
            d.vibration[k].n3 = {0.9f, 0};
        }
        const float zones[6] = {22.0f, 23.0f, 24.0f, 22.5f, 10.0f, 12.0f};
        for (int i = 0; i < 6; ++i) {
            d.zoneTemperature[i] = zones[i];
        }
        d.zoneTemperaturesValid = 1;
        d.landingElevation = 100.0f;
        d.cabinAltitude = {2400.0f, 0};
        d.cabinVerticalSpeed = {-1.5f, 0};
        d.cabinDeltaP = {55000.0f, 0};
    }
    // The value at the placement of a whole centred value (fuel used, total).
    bool FuelValueShows(double x, double y, double value)
    {
        return DrawsInPicture(colour::Green, [&](const DisplayInit& at) {
            DisplaySdValue v;
            v.SetPlacement(SdPageSetup::Place(at, 15, 8, x, y));
            const DisplaySdValue::Style whole = {0, 0, 1, 1};
            v.SetStyle(whole);
            v.Draw(value, 0);
        });
    }
    int WhiteIn(const gdi::Rect& r) const
    {
        // Count leaves out the right and bottom edges of its rectangle, so both grow by one pixel
        // to take in strokes drawn on them.
        return Count(colour::White, {r.left, r.top, r.right + 1, r.bottom + 1});
    }
};

TEST_F(CruisePage, the_total_counts_both_engines_whatever_their_statuses)
{
    InCruise();
    Show(kCruiseCode);
    const gdi::Rect first = Cruise().GetFuelUsed(0).GetRect();
    // Status 1 takes away the green value of engine 1, yet its 1230 stays in the total: 1230 +
    // 2000 = 3230.
    EXPECT_EQ(Count(colour::Green, first), 0);
    EXPECT_TRUE(FuelValueShows(67.5, 10, 2000.0));
    EXPECT_TRUE(FuelValueShows(42.5, 14, 3230.0));
}

TEST_F(CruisePage, without_a_third_spool_no_n3_label_or_values)
{
    InCruise();
    Show(kCruiseCode);
    const gdi::Rect n3 = Cruise().GetVibration(2, 0).GetRect();
    // Upper half of the N3 row over the full width of the display, not just the one value whose
    // rectangle is read.
    const gdi::Rect row{0, n3.top, kSize, n3.top + (n3.bottom - n3.top) / 2};
    EXPECT_GT(Count(colour::Green, row), 0);
    const gdi::Rect label = Cruise().GetEngineLabel(DisplayCruise::kN3Label).GetRect();
    const gdi::Rect labelRow{label.left, label.top, label.right, label.top + (label.bottom - label.top) / 2};
    const int labelWhite = Count(colour::White, labelRow);
    EXPECT_GT(labelWhite, 0);
    Data().showN3Vibration = 0;
    Frame();
    EXPECT_EQ(Count(colour::Green, row), 0);
    // Asks for fewer white pixels, not for none, so other white in the strip does not fail the
    // test.
    EXPECT_LT(Count(colour::White, labelRow), labelWhite);
}

TEST_F(CruisePage, the_arrow_mode_shows_the_rate_beyond_a_tenth_of_a_metre_per_second)
{
    struct Case
    {
        float rate;
        bool up;
        bool down;
    };
    // 0.05 draws neither slope and 3.0 only the upward one. 0.1f must already draw its slope, so a
    // strict comparison against 0.1f would fail here; the negative rates mirror this for the
    // downward slope.
    const Case cases[] = {{0.05f, false, false},  {0.1f, true, false}, {-0.1f, false, true},
                          {-0.05f, false, false}, {3.0f, true, false}, {-3.0f, false, true}};
    InCruise();
    Data().cabinRateArrowMode = 1;
    Show(kCruiseCode);
    const UpDnArrow& arrow = Cruise().GetRateArrow();
    for (const Case& c : cases) {
        Data().cabinVerticalSpeed = {c.rate, 0};
        Frame();
        const DisplayLine up = arrow.GetSlope(true);
        const DisplayLine down = arrow.GetSlope(false);
        // The far ends of the two slopes.
        EXPECT_EQ(dc.GetPixel(up.x2, up.y2) == colour::White, c.up) << c.rate;
        EXPECT_EQ(dc.GetPixel(down.x2, down.y2) == colour::White, c.down) << c.rate;
    }
    // No gauge in this mode.
    Data().cabinVerticalSpeed = {0.05f, 0};
    // At 0.05 no slope is drawn, so white inside the gauge's rectangle could not be blamed on the
    // arrow.
    Frame();
    const gdi::Rect gauge = Cruise().GetRateGauge().GetRect();
    EXPECT_EQ(WhiteIn(gauge), 0);
    Data().cabinRateArrowMode = 0;
    Frame();
    EXPECT_GT(WhiteIn(gauge), 0);
    const gdi::Rect mask = Cruise().GetGaugeMask();
    // Each pixel of the mask has to be black or one of four colours: the area less green, cyan,
    // white and amber must equal the black count. A pixel of any other colour, such as a blended
    // edge, makes the two sides differ.
    EXPECT_EQ(Count(colour::Black, mask), (mask.right - mask.left) * (mask.bottom - mask.top) -
                                              Count(colour::Green, mask) - Count(colour::Cyan, mask) -
                                              Count(colour::White, mask) - Count(colour::Amber, mask));
}

TEST_F(CruisePage, the_landing_elevation_mode_follows_its_byte)
{
    InCruise();
    Show(kCruiseCode);
    const gdi::Point at = Cruise().GetLandingElevationMode().GetTextPoint();
    EXPECT_TRUE(ShowsTextRecord(at, "AUTO", colour::Green, TextRecord::kSize213));
    Data().landingElevationManual = 1;
    Frame();
    EXPECT_TRUE(ShowsTextRecord(at, "MAN", colour::Green, TextRecord::kSize213));
    EXPECT_FALSE(ShowsTextRecord(at, "AUTO", colour::Green, TextRecord::kSize213));
}

TEST_F(CruisePage, pictures_of_the_cruise_and_of_a_climbing_cabin)
{
    InCruise();
    Show(kCruiseCode);
    ExpectPicture("cruise_gauge_n3");
    ExpectSameOnRedraw();

    Data().cabinRateArrowMode = 1;
    Data().cabinVerticalSpeed = {2.0f, 0};
    Data().landingElevationManual = 1;
    // The second picture changes four fields at once, so it covers the arrow, MAN and the absent
    // N3 row together.
    Data().showN3Vibration = 0;
    Frame();
    ExpectPicture("cruise_arrow_climbing");
}

} // namespace
