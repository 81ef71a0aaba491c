// The A320 CAB PRESS page: the landing elevation only in automatic mode, the
// outline's "MAN" in manual mode, the single outflow valve whose pointer takes
// "normal" from the first valve position and its angle from the second; and
// pictures of the automatic and the manual page.
#include "A320PageUnit.h"

#include "core/record/SdCabPressPageData.h"
#include "displays/items/DisplaySdValue.h"
#include "displays/items/SdOutFlow.h"
#include "displays/items/SdPressOutline.h"

namespace {

using namespace a320test;

// Checks the CAB PRESS page by comparing what it draws with items the tests place and draw
// themselves. The tests start from the values Automatic fills in, change a few fields, and call
// Show or Redraw before looking at the pixels. Expected items are drawn after a call to Expect,
// and the checks then look for their colours on the page. Two tests compare whole pictures, and
// the last compares the list of revisions.
class A320CabPressPageTest : public A320PageUnit
{
protected:
    SdCabPressPageData& data() { return block->cabPressPage; }

    void Automatic()
    {
        SdCabPressPageData& d = data();
        d.landingElevation = 450.0f;
        d.cabinAltitude = {1800.0f, 0};
        d.cabinVs = {-1.2f, 0};
        d.deltaP = {52000.0f, 0};
        d.outflowAuto = 1;
        d.outflowValve[0] = 1.0f;
        d.outflowValve[1] = 0.25f;
        d.packFlow[0] = 1;
        d.packFlow[1] = 1;
        d.system1Active = 1;
    }
    const SdText& Mode()
    {
        return static_cast<A320_Press&>(sd->GetPage(SdPageId::A320Press)).GetLandingElevationMode();
    }

    // The forward valve as the page places and draws it.
    void ExpectValve(float pointer, bool normal)
    {
        // This valve is built from the test's own coordinates, not fetched from the page, so a
        // shifted placement on the page fails the comparison as well as a wrong pointer or colour.
        SdOutFlow valve;
        PlaceExpected(valve, 63.0, 60.0, 15.0, 15.0);
        valve.SetValve(0);
        Expect();
        valve.DrawFull(pointer, false, false, normal);
    }
    // The landing elevation row, right of the title.
    const gdi::Rect ldgRow = {Percent(30.0), 0, kSize, Percent(7.0)};
};

TEST_F(A320CabPressPageTest, the_landing_elevation_shows_only_in_automatic_mode)
{
    // Any automatic value other than 0 counts as automatic, which the -3 row pins down. The manual
    // elevation flag only chooses between "AUTO" and "MAN"; with automatic at 0 it has no effect,
    // as the last two rows show.
    struct Case
    {
        std::int32_t automatic;
        std::uint8_t manualElevation;
        const char* mode; // nullptr: no landing elevation at all
    } cases[] = {{1, 0, "AUTO"}, {1, 1, "MAN"}, {-3, 0, "AUTO"}, {0, 0, nullptr}, {0, 1, nullptr}};
    Automatic();
    Show(31);
    for (const Case& c : cases) {
        data().outflowAuto = c.automatic;
        data().manualLandingElevation = c.manualElevation;
        Redraw();
        // An absent elevation is tested by finding none of its three colours in the row. The
        // continue also keeps the null mode away from the text check below.
        if (c.mode == nullptr) {
            EXPECT_EQ(Count(colour::White, ldgRow), 0) << c.automatic;
            EXPECT_EQ(Count(colour::Green, ldgRow), 0) << c.automatic;
            EXPECT_EQ(Count(colour::Cyan, ldgRow), 0) << c.automatic;
            continue;
        }
        const gdi::Point p = Mode().GetTextPoint();
        EXPECT_TRUE(ShowsText(p, c.mode, colour::Green, TextRecord::kSize213)) << c.automatic;
        EXPECT_GT(Count(colour::White, ldgRow), 0) << "LDG ELEV";
    }
}

TEST_F(A320CabPressPageTest, landing_elevation_100_m_reads_328_ft)
{
    Automatic();
    // The data is in metres and the page in feet: 100 x 3.28084 is 328.08, shown as 328.
    data().landingElevation = 100.0f;
    Show(31);
    DisplaySdValue value;
    PlaceExpected(value, 70.0, 1.0, 20.0, 10.0);
    value.SetUnits("FT", {1, 0, 1, 0});
    Expect();
    value.Draw(328.0, 0);
    EXPECT_TRUE(ShowsExpected(colour::Green));
    EXPECT_TRUE(ShowsExpected(colour::Cyan));
}

TEST_F(A320CabPressPageTest, the_outline_shows_man_while_the_outflow_valve_is_manual)
{
    Automatic();
    data().system1Active = 0;
    Show(31);
    const gdi::Rect outlineArea = {Percent(10.0), Percent(45.0), Percent(90.0) + 1, Percent(75.0) + 1};
    // Both arrays are indexed by the automatic flag, so element 0 holds the manual count and
    // element 1 the automatic one.
    int pageGreen[2] = {};
    int outlineGreen[2] = {};
    for (std::int32_t automatic : {0, 1}) {
        data().outflowAuto = automatic;
        Redraw();
        pageGreen[automatic] = Count(colour::Green, outlineArea);
        SdPressOutline outline;
        outline.SetA320Layout();
        PlaceExpected(outline, 10.0, 45.0, 80.0, 30.0);
        Expect();
        CabPressPageData view;
        // The outline takes another struct type, so the bytes of the page data are copied into it;
        // the two layouts have to match for the expected drawing to mean anything.
        std::memcpy(&view, &data(), sizeof view);
        outline.Draw(view);
        outlineGreen[automatic] = FindColour(expected.dc, colour::Green, outlineArea).count;
        EXPECT_TRUE(ContainsExpected(colour::Green)) << automatic;
    }
    // The outline's "MAN" is all the page draws more in manual mode there.
    EXPECT_GT(outlineGreen[0], outlineGreen[1]);
    // Comparing differences cancels the green that other items add in both modes. With page counts
    // of 150 and 130 and outline counts of 60 and 40, both sides are 20.
    EXPECT_EQ(pageGreen[0] - pageGreen[1], outlineGreen[0] - outlineGreen[1]);
}

TEST_F(A320CabPressPageTest, the_valve_pointer_is_green_only_above_half_open)
{
    // 0.5 and 0.51 straddle the limit and show that exactly half does not count as normal. The
    // second valve position stays at 0.8 throughout, so only the first can change the colour.
    struct Case
    {
        float normalFrom;
        bool normal;
    } cases[] = {{0.5f, false}, {0.51f, true}, {0.0f, false}, {1.0f, true}};
    Automatic();
    Show(31);
    for (const Case& c : cases) {
        data().outflowValve[0] = c.normalFrom;
        data().outflowValve[1] = 0.8f;
        Redraw();
        ExpectValve(0.8f, c.normal);
        EXPECT_TRUE(ShowsExpected(c.normal ? colour::Green : colour::Amber)) << c.normalFrom;
    }
}

TEST_F(A320CabPressPageTest, picture_automatic_with_landing_elevation)
{
    Automatic();
    Show(31);
    ExpectPictureTwice("a320_cab_press_auto");
}

TEST_F(A320CabPressPageTest, picture_manual_valve_not_normal)
{
    // Automatic comes first because it writes these same fields; called later it would undo the
    // manual settings. The first valve position is put at 0.5, the highest value tested that is
    // still not normal.
    Automatic();
    data().outflowAuto = 0;
    data().outflowValve[0] = 0.5f;
    data().outflowValve[1] = 0.6f;
    data().system1Active = 0;
    data().system2Active = 1;
    Show(31);
    ExpectPicture("a320_cab_press_manual");
}

TEST(A320CabPressPageRevisions, the_four_page_files_and_no_items)
{
    // The vectors are compared whole, so an extra line, a lacking one or a change in the order of
    // registration fails the test.
    const std::vector<std::string> lines = RevisionLines(RevisionListingOf<A320_Press>("a320_press"));
    const std::vector<std::string> expected = {
        "KW-P-0023 KW-P-0023-1000 A320_Press.cpp 1.1", "KW-P-0023 KW-P-0023-01-1002 A320_Press.h 1.1",
        "KW-P-0023 KW-P-0023-1000 A320_Crz.cpp 1.1", "KW-P-0023 KW-P-0023-1000 Update.cpp 1.1"};
    EXPECT_EQ(lines, expected);
}

} // namespace
