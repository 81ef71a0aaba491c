// The CAB PRESS page: "MAN" on the outflow valves and in place of "AUTO", the
// landing elevation in feet, the pack arrows, the dark phase of a gauge's
// readout; and pictures of the automatic and the manual page.
#include "ScriptedSystemDisplay.h"

#include "core/record/SdCabPressPageData.h"
#include "displays/items/DisplaySdValue.h"
#include "displays/items/SdCabVs.h"
#include "displays/items/SdOutFlow.h"
#include "displays/items/SystemTriangle.h"

namespace {

namespace colour = DisplayColour;

// Draws the CAB PRESS page from values written into the block and compares it with single items
// drawn separately on an expected surface. A comparison runs in a fixed order: place the item with
// PlaceExpected, call Expect(), draw the item, then ask ShowsExpected for one colour at a time.
// Show(8) brings the page up first, and Redraw() takes in later changes to the block. Whole-page
// pictures cover what the item checks leave out.
class CabPressurePageTest : public ScriptedSystemDisplay
{
protected:
    SdCabPressPageData& data() { return block->cabPressPage; }

    // Sets both packs flowing and the outflow valves automatic. It does not write
    // manualLandingElevation, so that flag keeps whatever the block holds. The second value of
    // each gauge is its status, 0 here; 4 is the dark phase.
    void Cruise()
    {
        SdCabPressPageData& d = data();
        d.landingElevation = 120.0f;
        d.cabinAltitude = {2130.0f, 0};
        d.cabinVs = {-1.5f, 0};
        d.deltaP = {55000.0f, 0};
        d.outflowAuto = 1;
        d.outflowValve[0] = 0.3f;
        d.outflowValve[1] = 0.35f;
        d.packFlow[0] = 1;
        d.packFlow[1] = 1;
        d.system1Active = 1;
    }

    // The outflow valve as the page places it.
    void ExpectValve(int which, double x, float position, bool manual)
    {
        SdOutFlow valve;
        PlaceExpected(valve, x, 60.0, 15.0, 15.0);
        valve.SetValve(which);
        Expect();
        valve.DrawWithManual(position, manual);
    }

    const gdi::Rect modeArea = {Percent(64.0), 0, Percent(69.5), Percent(6.0)};
};

TEST_F(CabPressurePageTest, outflow_auto_zero_shows_man_on_both_valves)
{
    Cruise();
    // Zero alone means manual; -7 shows that any other value counts as automatic, not just 1. Zero
    // must stay first in the list, because that pass is the one that calls Show.
    for (int automatic : {0, 1, -7}) {
        data().outflowAuto = automatic;
        if (automatic == 0) {
            Show(8);
        } else {
            Redraw();
        }
        ExpectValve(0, 49.0, 0.3f, automatic == 0);
        EXPECT_TRUE(ShowsExpected(colour::Green)) << automatic;
        ExpectValve(1, 70.0, 0.35f, automatic == 0);
        EXPECT_TRUE(ShowsExpected(colour::Green)) << automatic;
    }
}

TEST_F(CabPressurePageTest, the_landing_elevation_mode_and_value)
{
    struct Case
    {
        std::uint8_t manual;
        const char* mode;
        float metres;
        // The block holds metres and the page shows feet: 100 m x 3.28084 = 328.084, and -30 m
        // gives -98.4252.
        float feet; // as the page multiplies
    } cases[] = {{0, "AUTO", 100.0f, 328.084f}, {1, "MAN", 100.0f, 328.084f}, {0, "AUTO", -30.0f, -98.4252f}};
    Cruise();
    Show(8);
    for (const Case& c : cases) {
        data().manualLandingElevation = c.manual;
        data().landingElevation = c.metres;
        Redraw();
        const SdText& mode =
            static_cast<DisplayCabPressure&>(sd->GetPage(SdPageId::CabPressure)).GetLandingElevationMode();
        EXPECT_TRUE(ShowsText(mode.GetTextPoint().x, mode.GetTextPoint().y, c.mode, colour::Green,
                              TextRecord::kSize213))
            << c.mode;
        DisplaySdValue value;
        PlaceExpected(value, 70.0, 1.0, 20.0, 10.0);
        const DisplaySdValue::Style style = {1, 0, 1, 0};
        // The units are drawn along with the value, so the digits are compared in green and the
        // "FT" in cyan.
        value.SetUnits("FT", style);
        Expect();
        value.Draw(c.feet, 0);
        EXPECT_TRUE(ShowsExpected(colour::Green)) << c.metres;
        EXPECT_TRUE(ShowsExpected(colour::Cyan));
    }
    // 100 m reads "328": the value item truncates 328.084.
    data().landingElevation = 100.0f;
    data().manualLandingElevation = 0;
    Redraw();
    DisplaySdValue value;
    PlaceExpected(value, 70.0, 1.0, 20.0, 10.0);
    const DisplaySdValue::Style style = {1, 0, 1, 0};
    // No units are set on this item, so the green digits are all that is compared.
    value.SetStyle(style);
    Expect();
    value.Draw(328.0, 0);
    EXPECT_TRUE(ShowsExpected(colour::Green));
}

TEST_F(CabPressurePageTest, each_pack_arrow_is_green_while_its_pack_flows)
{
    Cruise();
    data().packFlow[0] = 1;
    data().packFlow[1] = 0;
    Show(8);
    // One pack flows and the other does not, so arrows swapped between left and right would fail.
    for (auto [x, flowing] : {std::pair{10.0, true}, {90.0, false}}) {
        SystemTriangle arrow;
        PlaceExpected(arrow, x, 78.0, 3.0, 3.0);
        Expect();
        arrow.Draw(flowing ? colour::Green : colour::White);
        EXPECT_TRUE(ShowsExpected(flowing ? colour::Green : colour::White)) << x;
    }
    // The strip spans the full width below the arrows. Its labels stay white even while pack 1
    // flows; just the arrow changes colour.
    const gdi::Rect labels = {0, Percent(82.5), kSize, Percent(87.0)};
    EXPECT_EQ(Count(colour::Green, labels), 0);
    EXPECT_GT(Count(colour::White, labels), 0);
}

TEST_F(CabPressurePageTest, a_gauge_in_its_dark_phase_hides_its_readout_only)
{
    Cruise();
    data().cabinVs = {2.5f, 0};
    Show(8);
    const gdi::Rect gauge = {Percent(40.0), Percent(12.0), Percent(60.0), Percent(40.0)};
    // Must be counted before the status changes, since it is the measure for the dark phase below.
    const int lit = Count(colour::Green, gauge);
    data().cabinVs.status = 4;
    Redraw();
    SdCabVs expectedGauge;
    PlaceExpected(expectedGauge, 40.0, 12.0, 20.0, 28.0);
    Expect();
    // The expected gauge gets the same status 4, so its readout is missing as well and the
    // remaining green must match.
    expectedGauge.Draw(2.5f, 4);
    EXPECT_TRUE(ShowsExpected(colour::Green));
    const int dark = Count(colour::Green, gauge);
    // Both bounds are needed: more than zero proves the pointer is still there, fewer than before
    // proves the readout is gone.
    EXPECT_GT(dark, 0); // the pointer stays
    EXPECT_LT(dark, lit);
}

TEST_F(CabPressurePageTest, picture_cruise_automatic)
{
    Cruise();
    Show(8);
    ExpectPicture("cab_press_cruise_auto");
    // A second drawing from unchanged data must give the same picture, so nothing may build up
    // from frame to frame.
    Redraw();
    ExpectPicture("cab_press_cruise_auto");
}

TEST_F(CabPressurePageTest, picture_manual_with_vs_dark)
{
    Cruise();
    data().outflowAuto = 0;
    data().manualLandingElevation = 1;
    // Status 4 from the very first frame, so the gauge must come up dark without having shown its
    // readout before.
    data().cabinVs = {3.0f, 4};
    data().outflowValve[0] = 0.6f;
    data().packFlow[1] = 0;
    Show(8);
    ExpectPicture("cab_press_manual_vs_dark");
}

TEST_F(CabPressurePageTest, a_frame_allocates_nothing)
{
    Cruise();
    // The page is brought up before counting starts, so just the cost of a running frame is
    // measured.
    Show(8);
    AllocationCounter::Start();
    Frame();
    EXPECT_EQ(AllocationCounter::Stop(), 0);
}

TEST_F(CabPressurePageTest, bad_page_data_draws_without_fault)
{
    for (std::uint8_t byte : kBadBytes) {
        // The pattern goes in as raw bytes, with no regard to field types. White pixels in the top
        // 6 % show that the title was still drawn.
        std::memset(block->pageData, byte, sizeof block->pageData);
        Show(8);
        Redraw();
        EXPECT_GT(Count(colour::White, {0, 0, kSize, Percent(6.0)}), 0) << int(byte);
    }
}

TEST(CabPressurePageRevisions, the_page_files_then_the_title)
{
    const std::string listing = RevisionListingOf<DisplayCabPressure>("cab_press");
    EXPECT_TRUE(InOrder(listing, {"KW-P-0001-03-1532", "DisplayCabPressure.cpp", "1.1", "KW-P-0001-03-1532",
                                  "DisplayCabPressureInit.cpp", "1.1", "KW-P-0001-03-1532",
                                  "DisplayCabPressureUpdate.cpp", "1.1", "SdTitle.cpp"}));
}

} // namespace
