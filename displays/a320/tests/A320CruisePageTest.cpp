// The A320 CRUISE page: its own cabin V/S and altitude values with their
// statuses, the cruise part's rate indicator at the A320 place, the three
// zone temperatures, the divider, fuel used and oil quantity.
#include "A320PageUnit.h"

#include "core/Units.h"
#include "core/record/SdA320CruisePageData.h"
#include "displays/items/DisplayFuelUsed.h"
#include "displays/items/DisplaySdValue.h"
#include "displays/items/UpDnArrow.h"

namespace {

using namespace a320test;

// Tests start from Cruise(), where the values that carry a status have status 0, and then change
// single fields. The cabin values are compared with a DisplaySdValue drawn at the same place, the
// other parts through the positions the page reports.
class A320CruisePageTest : public A320PageUnit
{
protected:
    SdA320CruisePageData& data() { return block->a320CruisePage; }
    A320_Crz& page() { return static_cast<A320_Crz&>(sd->GetPage(SdPageId::A320Cruise)); }

    void Cruise()
    {
        SdA320CruisePageData& d = data();
        d.fuelUsed[0] = {1230.0f, 0};
        d.fuelUsed[1] = {1250.0f, 0};
        d.oil[0].quantity = {14.5f, 0};
        d.oil[1].quantity = {13.0f, 0};
        d.zoneTemperature[0] = 21.0f;
        d.zoneTemperature[1] = 22.0f;
        d.zoneTemperature[2] = 88.0f; // never shown
        d.zoneTemperature[3] = 24.0f;
        d.zoneTemperaturesValid = 1;
        d.press.landingElevation = 150.0f;
        // Stored in metres and converted when drawn: 2000 appears as roughly 6560 ft.
        d.press.cabinAltitude = {2000.0f, 0};
        // Metres per second, negative in descent: -1.5 is about -295 ft/min.
        d.press.cabinVs = {-1.5f, 0};
        d.press.deltaP = {55000.0f, 0};
    }
    // A cabin value as the page draws it, at its place.
    bool ShowsCabinValue(double y, double factor, const SdValueStatus& v, gdi::ColorRef c)
    {
        DisplaySdValue value;
        PlaceExpected(value, 61.0, y, 20.0, 10.0);
        value.SetStyle({0, 0, 1, 0});
        Expect();
        // The status goes in with the value and picks the colour, so the caller's colour is
        // checked against what the item itself does with that status.
        value.DrawConverted(factor, v.status, v.value);
        return ShowsExpected(c);
    }
    gdi::Rect ValueArea(double y) const
    {
        // Covers the left 3.9 percent of the value's 20 percent width and its top 4 percent. It is
        // meant for proving that no value is there.
        return {Percent(61.0), Percent(y), Percent(64.9), Percent(y + 4.0)};
    }
};

TEST_F(A320CruisePageTest, the_cabin_altitude_by_its_status)
{
    struct Case
    {
        std::int32_t status;
        gdi::ColorRef colour; // black: no value
    } cases[] = {{0, colour::Green}, {2, colour::Amber}, {3, colour::Red}, {4, colour::Black}};
    Cruise();
    Show(28);
    for (const Case& c : cases) {
        // Only the status changes and the 2000 m stay, so a missing value can come from nothing
        // but the status.
        data().press.cabinAltitude.status = c.status;
        Redraw();
        if (c.colour != colour::Black) {
            EXPECT_TRUE(
                ShowsCabinValue(75.0, Units::kFeetPerMetreLegacy, data().press.cabinAltitude, c.colour))
                << c.status;
        } else {
            // The black pixels must equal width times height, which means the whole area is empty.
            // This is stricter than looking for one missing colour.
            EXPECT_EQ(Count(colour::Black, ValueArea(75.0)),
                      (ValueArea(75.0).right - ValueArea(75.0).left) *
                          (ValueArea(75.0).bottom - ValueArea(75.0).top));
        }
        // "CAB ALT" and "FT" whatever the status.
        EXPECT_TRUE(
            ShowsText(page().GetCabinText(2).GetTextPoint(), "CAB ALT", colour::White, TextRecord::kSize213));
        EXPECT_TRUE(
            ShowsText(page().GetCabinText(3).GetTextPoint(), "FT", colour::Cyan, TextRecord::kSize160));
    }
}

TEST_F(A320CruisePageTest, the_cabin_vs_value_and_the_gauge)
{
    Cruise();
    Show(28);
    EXPECT_TRUE(ShowsCabinValue(61.0, Units::kFpmPerMpsLegacy, data().press.cabinVs, colour::Green));
    EXPECT_TRUE(
        ShowsText(page().GetCabinText(0).GetTextPoint(), "CAB V/S", colour::White, TextRecord::kSize213));
    EXPECT_TRUE(
        ShowsText(page().GetCabinText(1).GetTextPoint(), "FT/MIN", colour::Cyan, TextRecord::kSize160));
    const gdi::Rect gauge = page().GetCruisePart().GetRateGauge().GetRect();
    // Both statuses take away the green digits, yet the white scale of the gauge has to remain.
    for (std::int32_t status : {1, 4}) {
        data().press.cabinVs.status = status;
        Redraw();
        EXPECT_EQ(Count(colour::Green, ValueArea(61.0)), 0) << status;
        EXPECT_GT(Count(colour::White, gauge), 0) << "the gauge stays, status " << status;
    }
}

TEST_F(A320CruisePageTest, the_arrow_mode_climbing_at_the_a320_place)
{
    Cruise();
    data().cabinRateArrowMode = 1;
    // A positive rate is a climb, so the up slope should be lit and the down slope not.
    data().press.cabinVs = {0.5f, 0};
    Show(28);
    const UpDnArrow& arrow = page().GetCruisePart().GetRateArrow();
    const gdi::Rect r = arrow.GetRect();
    EXPECT_EQ(r.left, Percent(80.0));
    EXPECT_EQ(r.top, Percent(61.0));
    const DisplayLine up = arrow.GetSlope(true);
    const DisplayLine down = arrow.GetSlope(false);
    // Samples the end point of each slope. Only the down slope needs "not white", as its unlit
    // colour does not matter here.
    EXPECT_EQ(dc.GetPixel(up.x2, up.y2), colour::White);
    EXPECT_NE(dc.GetPixel(down.x2, down.y2), colour::White);
    // No gauge: its green pointer shows only in the gauge mode.
    const gdi::Rect gauge = page().GetCruisePart().GetRateGauge().GetRect();
    EXPECT_EQ(Count(colour::Green, gauge), 0);
    // Switching back to gauge mode must bring green into the same rectangle. Without this step the
    // zero count above would also pass on a wrongly placed rectangle.
    data().cabinRateArrowMode = 0;
    Redraw();
    EXPECT_GT(Count(colour::Green, gauge), 0);
}

TEST_F(A320CruisePageTest, zone_entries_0_1_and_3_are_shown_never_entry_2)
{
    Cruise();
    Show(28);
    // Keeps a copy of every pixel, row by row, because the page is later redrawn on the same
    // surface. The lambda is called on the spot, so the copy can be const.
    const std::vector<gdi::ColorRef> first = [this] {
        std::vector<gdi::ColorRef> pixels;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                pixels.push_back(dc.GetPixel(x, y));
            }
        }
        return pixels;
    }();
    auto differences = [&] {
        int n = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // The pixel at x, y sits at y * kSize + x, matching the order of the copying loop.
                // Each comparison adds 0 or 1.
                n += dc.GetPixel(x, y) != first[static_cast<std::size_t>(y * kSize + x)];
            }
        }
        return n;
    };
    // Entries 2, 4 and 5 change together, and not one pixel may differ from the first picture.
    data().zoneTemperature[2] = -40.0f;
    data().zoneTemperature[4] = 55.0f;
    data().zoneTemperature[5] = 66.0f;
    Redraw();
    EXPECT_EQ(differences(), 0);
    for (int entry : {0, 1, 3}) {
        data().zoneTemperature[entry] += 30.0f;
        Redraw();
        EXPECT_GT(differences(), 0) << entry;
        // Puts the entry back, for example 21 to 51 and to 21 again. Otherwise the next entry
        // would differ from the first picture even if it were not drawn.
        data().zoneTemperature[entry] -= 30.0f;
    }
}

TEST_F(A320CruisePageTest, fuel_used_oil_and_the_divider)
{
    Cruise();
    Show(28);
    for (int k = 0; k < 2; ++k) {
        // Engine 0 stands at 2 percent and engine 1 at 43; the fuel used and the oil share the
        // column.
        const double x = k == 0 ? 2.0 : 43.0;
        DisplayFuelUsed fuel;
        PlaceExpected(fuel, x, 10.0, 15.0, 8.0);
        Expect();
        fuel.Draw(data().fuelUsed[k].value, 0);
        EXPECT_TRUE(ShowsExpected(colour::Green)) << k;
        DisplaySdValue oil;
        PlaceExpected(oil, x, 26.0, 15.0, 14.0);
        // The style has to be set before Draw, and it differs from the one used for the cabin
        // values.
        oil.SetStyle({0, 1, 1, 1});
        Expect();
        oil.Draw(data().oil[k].quantity.value, 0);
        EXPECT_TRUE(ShowsExpected(colour::Green)) << k;
    }
    const gdi::Point top = page().GetDividerEnd(0);
    const gdi::Point bottom = page().GetDividerEnd(1);
    EXPECT_EQ(top.x, bottom.x);
    // One pixel of tolerance allows for rounding the percentages to whole pixels.
    EXPECT_NEAR(top.y, Percent(5.0), 1);
    EXPECT_NEAR(bottom.y, Percent(40.0), 1);
    EXPECT_EQ(dc.GetPixel(top.x, (top.y + bottom.y) / 2), colour::White);
}

TEST(A320CruisePageRevisions, the_class_file_string_twice)
{
    const std::vector<std::string> lines = RevisionLines(RevisionListingOf<A320_Crz>("a320_crz"));
    const std::vector<std::string> expected = {
        "KW-P-0023 KW-P-0023-1000 A320_Crz.cpp 1.1", "KW-P-0001-02 KW-P-0023-01-1002 A320_Crz.h 1.1",
        "KW-P-0023 KW-P-0023-1000 A320_Crz.cpp 1.1", "KW-P-0023 KW-P-0023-1000 Update.cpp 1.1"};
    EXPECT_EQ(lines, expected);
}

TEST_F(A320CruisePageTest, picture_cruise_with_the_vs_gauge)
{
    Cruise();
    for (SdEngineVibration& v : data().vibration) {
        // Both engines get the same vibration values, so this picture cannot show whether the
        // sides are swapped.
        v.n1 = {0.8f, 0};
        v.n2 = {1.2f, 0};
    }
    data().pressureShown = 1;
    data().cabinRateArrowMode = 0;
    Show(28);
    ExpectPictureTwice("a320_cruise_gauge");
}

TEST_F(A320CruisePageTest, picture_cabin_altitude_dark_phase_in_arrow_mode)
{
    Cruise();
    data().pressureShown = 1;
    // Status 4 blanks the altitude value while its label and unit stay, as the status test checks
    // one by one.
    data().press.cabinAltitude = {2000.0f, 4};
    data().press.cabinVs = {2.5f, 0};
    data().cabinRateArrowMode = 1;
    Show(28);
    ExpectPictureTwice("a320_cruise_arrow_altitude_dark");
}

} // namespace
