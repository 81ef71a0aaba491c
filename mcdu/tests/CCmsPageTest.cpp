// The ACARS FUNCTION page, CMS MENUE and its four data pages on side 0.
#include "McduManagerFixture.h"
#include "flightplan/tests/PlanBuilder.h"

#include <string>

namespace {

constexpr int kCms = McduPageId::kCms;
constexpr int kCmsFlight = McduPageId::kCmsFlight;
constexpr int kCmsFmgs = McduPageId::kCmsFmgs;
constexpr int kCmsWaypoint = McduPageId::kCmsWaypoint;
constexpr int kCmsMass = McduPageId::kCmsMass;
constexpr int kAcars = McduPageId::kAcars;
constexpr int kSlewUp = McduKeyRecord::kSlewUp;
constexpr int kSlewDown = McduKeyRecord::kSlewDown;
constexpr int kPrevPage = McduKeyRecord::kPreviousPage;
constexpr int kNextPage = McduKeyRecord::kNextPage;
constexpr const char* kBlank = "                        ";
// What Rows() returns when no list line is visible. The empty string in front makes the first + a
// string operation, as two character pointers cannot be added.
const std::string kNoRows =
    std::string() + kBlank + "\n" + kBlank + "\n" + kBlank + "\n" + kBlank + "\n" + kBlank + "\n";

// The tests open a page, press keys and compare whole rows, with the expected lines built by
// Padded and ListLine. A list page draws its lines from a scroll index: index n puts line n of the
// list on row 1. The limits of that index are not visible on the screen, so the tests find them by
// counting the presses needed to come back.
class CmsPageTest : public McduManagerFixture
{
protected:
    // Shows the page long enough for its key-edge flag to settle.
    void Open(int pageId)
    {
        Show(pageId);
        Step(kScanSteps);
    }
    void Press(int key, int times)
    {
        for (int i = 0; i < times; ++i)
            PressKey(key);
    }
    // The data lines of rows 1..5.
    std::string Rows()
    {
        std::string rows;
        for (int row = 1; row <= 5; ++row)
            rows += Text(2 * row) + "\n";
        return rows;
    }
    // The text must not be longer than 24 characters: the subtraction is unsigned, and a longer
    // text would ask for an enormous string.
    static std::string Padded(const std::string& text) { return text + std::string(24 - text.size(), ' '); }
    static std::string ListLine(const std::string& caption, const std::string& value, int column = 10)
    {
        // The value overwrites blanks instead of being inserted, so the line stays 24 wide as long
        // as column plus value length is at most 24. ALT with 3280.840 gives the caption, seven
        // blanks, the value in columns 10 to 17 and six blanks.
        std::string line = Padded(caption);
        return line.replace(column, value.size(), value);
    }
};

TEST_F(CmsPageTest, the_menu_cms_prompt_opens_cms_menue_whose_four_prompts_lead_to_the_data_pages)
{
    PressFunctionKey(kMcduMenuKey);
    PressKey(k3L);
    ASSERT_EQ(manager->GetCurrentPageId(), kCms);
    EXPECT_EQ(Line(0), "        CMS MENUE       |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(2), "<FLT STATE              |WWWWWWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Text(4), Padded("<FMGS STATE"));
    EXPECT_EQ(Text(6), Padded("<WAYPOINTS IN FLT PLAN"));
    EXPECT_EQ(Text(8), Padded("<MASS VALUES"));
    EXPECT_EQ(Text(10), kBlank);
    EXPECT_EQ(Text(12), kBlank);
    // Only the first four left keys lead anywhere; the other keys tried, slew and page keys among
    // them, must leave the menu in place.
    const struct
    {
        int key;
        int page;
    } cases[] = {{k1L, kCmsFlight}, {k1L + 1, kCmsFmgs}, {k3L, kCmsWaypoint}, {k1L + 3, kCmsMass},
                 {k1L + 4, kCms},   {k6L, kCms},         {k1R, kCms},         {k6R, kCms},
                 {kSlewDown, kCms}, {kNextPage, kCms}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Reopened for each case, because the key before may have led to another page.
        Open(kCms);
        PressKey(c.key);
        EXPECT_EQ(manager->GetCurrentPageId(), c.page);
    }
}

TEST_F(CmsPageTest, flight_data_shows_airspeed_and_altitude_and_scrolls_them_away_within_its_limits)
{
    // The aircraft state is in SI units and the page in knots and feet: 100 m/s is 194.384 kt and
    // 1000 m is 3280.840 ft.
    record->aircraftState.trueAirspeed = 100.0;
    record->aircraftState.altitude = 1000.0;
    Open(kCmsFlight);
    EXPECT_EQ(Line(0), "     CMS FLIGHT DATA    |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(2), "VTAS      194.384       |ccccWWWWWWGGGGGGGWWWWWWW");
    EXPECT_EQ(Text(4), ListLine("ALT", "3280.840"));
    EXPECT_EQ(Text(12), Padded("<RETURN"));
    EXPECT_EQ(Screen().slewArrows, 1);

    // Scroll index 1 drops VTAS, and ALT moves up from row 2 to row 1.
    PressKey(kSlewDown);
    EXPECT_EQ(Text(2), ListLine("ALT", "3280.840"));
    EXPECT_EQ(Text(4), kBlank);
    Press(kSlewDown, 5);
    EXPECT_EQ(Rows(), kNoRows);
    EXPECT_EQ(Text(12), Padded("<RETURN"));
    // Held at 4: two presses up still show nothing, the third shows ALT on row 1.
    Press(kSlewUp, 2);
    EXPECT_EQ(Rows(), kNoRows);
    PressKey(kSlewUp);
    EXPECT_EQ(Text(2), ListLine("ALT", "3280.840"));
    PressKey(kSlewUp);
    EXPECT_EQ(Text(2), ListLine("VTAS", "194.384"));
    PressKey(kSlewUp);
    EXPECT_EQ(Text(2), ListLine("VTAS", "194.384")) << "held at 0";

    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), kCms);
    // The menu needs a step to draw itself before its cleared slew arrows can be read.
    Step();
    EXPECT_EQ(Screen().slewArrows, 0);
}

TEST_F(CmsPageTest, fmgs_data_names_every_phase_code_and_shows_the_guidance_output)
{
    // Entry i is the name expected for codes[i]. The last two codes, 9 and -1, lie outside the
    // named range and both show dashes.
    const char* phases[] = {"-N/A-",    "PREFLIGHT", "TAKEOFF", "CLIMB", "CRUISE", "DESCENT",
                            "APPROACH", "G/A",       "DONE",    "----",  "----"};
    const int codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1};
    Open(kCmsFmgs);
    EXPECT_EQ(Text(0), "      CMS FMGS DATA     ");
    for (int i = 0; i < 11; ++i) {
        record->mcduFms.fmsOutputs.fmsPhase = codes[i];
        Step();
        EXPECT_EQ(Text(2), ListLine("POF", phases[i])) << codes[i];
    }
    // Values with more or fewer than three decimals, to see the rounding to 123.457 and the
    // padding to -2.500.
    active->SteeringCourse = 123.4567;
    active->SteeringCommand = -2.5;
    record->mcduFms.fmsCourseValid = 0;
    Step();
    EXPECT_EQ(Line(4), "CRS:      123.457       |ccccWWWWWWGGGGGGGWWWWWWW");
    EXPECT_EQ(Text(6), ListLine("DEV:", "-2.500"));
    EXPECT_EQ(Text(8), ListLine("STR VALID", "FALSE"));
    record->mcduFms.fmsCourseValid = 1;
    Step();
    EXPECT_EQ(Text(8), ListLine("STR VALID", "TRUE"));
    EXPECT_EQ(Text(10), kBlank);

    // STR VALID is the fourth line of the list, so index 3 brings it to row 1.
    Press(kSlewDown, 3);
    EXPECT_EQ(Text(2), ListLine("STR VALID", "TRUE"));
    // Three and twenty presses would reach 23, but the index stops at 14. Ten presses up lead to
    // 4, still past the last line, and the eleventh to 3.
    Press(kSlewDown, 20);
    EXPECT_EQ(Rows(), kNoRows);
    // Held at 14: ten presses up still show nothing, the eleventh shows the last line on row 1.
    Press(kSlewUp, 10);
    EXPECT_EQ(Text(2), kBlank);
    PressKey(kSlewUp);
    EXPECT_EQ(Text(2), ListLine("STR VALID", "TRUE"));
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), kCms);
}

TEST_F(CmsPageTest, mass_data_shows_aircraft_and_fmc_figures_and_stops_scrolling_at_the_cg_lines)
{
    // The aircraft and FMC figures differ so that a line reading the wrong source is noticed.
    // Masses are shown in thousands, 182345 as 182.345.
    record->aircraftState.grossWeight = 182345.0;
    active->GW_NOW = 180000.0;
    // The aircraft line must show 0.000 here and not borrow the FMC fuel figure that is set next
    // to it.
    record->mcduFms.fmsOutputs.totalFuelQuantity = 0.0f; // signal missing
    active->FUEL_NOW = 45678.9;
    active->CG_NOW = 28.5;
    Open(kCmsMass);
    EXPECT_EQ(Text(0), "    CMS A/C MASS DATA   ");
    EXPECT_EQ(Rows(), ListLine("A/C MASS", "182.345") + "\n" + ListLine("FMC MASS", "180.000") + "\n" +
                          ListLine("A/C FOB", "  0.000") + "\n" + ListLine("FMC FOB", " 45.679") + "\n" +
                          ListLine("A/C CG", "----") + "\n");
    // Index 4 leaves the two CG lines on rows 1 and 2. Unlike the flight and FMGS pages, this one
    // stops there and cannot be scrolled until it is empty, so three more presses change nothing.
    Press(kSlewDown, 4);
    const std::string atFour = ListLine("A/C CG", "----") + "\n" + ListLine("FMC CG", " 28.500") + "\n" +
                               kBlank + "\n" + kBlank + "\n" + kBlank + "\n";
    EXPECT_EQ(Rows(), atFour);
    Press(kSlewDown, 3);
    EXPECT_EQ(Rows(), atFour);
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), kCms);
    // Open shows the page anew, and the list still starts at index 4.
    Open(kCmsMass);
    EXPECT_EQ(Rows(), atFour) << "the scroll index stays when the page is left";
}

// Adds a two-point plan to the page tests: EGCC in slot 0 with the values it was appended with,
// and HON in slot 1 with a value for each line the waypoint page draws.
class CmsWaypointTest : public CmsPageTest
{
protected:
    void SetUp() override
    {
        CmsPageTest::SetUp();
        // The route is bound to the active plan before any waypoint is appended. The order of
        // appending decides the slots that the page keys step through.
        route->InitialiseRouteManagement(active.get(), &active->Perf);
        AppendWayPoint(*route, "EGCC", 53.35, -2.28);
        const int id = AppendWayPoint(*route, "HON", 52.36, -1.66, STANDARD_WAYPOINT, POF_DESCENT);
        ASSERT_EQ(route->GetNumberOfWayPoints(), 2);
        CWayPoint* hon = route->AcquireWayPoint(id);
        waypoint r{};
        // The record is read first and written back whole, so the fields not changed below keep
        // what the append gave them.
        hon->GetRecord(&r);
        // 3048 m is 10000 ft, and the estimated altitude of 6096 m below is 20000 ft.
        r.targetAltitude = 3048.0;
        // The turn points take longitude first, the reverse of AppendWayPoint. {-1.5, 52.5}
        // appears as 5230.0N 00130.0W, in degrees and minutes.
        r.turnStart = {-1.5, 52.5};
        r.turnCentre = {-1.25, 52.25};
        r.turnEnd = {-1.0, 52.0};
        r.turnRadius = 4321.4;
        r.courseToNext = 123.456;
        hon->SetFromRecord(r);
        // These setters follow SetFromRecord, so nothing in the record can replace their values.
        hon->SetConstraint(3); // AT ALT
        hon->SetEstimatedAlt(6096.0);
        // Shown in whole thousands and rounded: 41600 becomes 42.
        hon->SetFuelOnBoard(41600.0);
    }
};

TEST_F(CmsWaypointTest, the_waypoint_page_shows_each_slot_and_none_one_past_the_last)
{
    PressFunctionKey(kMcduMenuKey);
    // The first press opens CMS MENUE from the MCDU MENU, the second opens the waypoint page from
    // there.
    PressKey(k3L);
    PressKey(k3L);
    ASSERT_EQ(manager->GetCurrentPageId(), kCmsWaypoint);
    EXPECT_EQ(Line(0), "        WYPT :EGCC     }|wwwwwwwwwwwwwwGGGGwwwwww");
    PressKey(kPrevPage);
    EXPECT_EQ(Text(0), "        WYPT :EGCC     }") << "held at slot 0";

    PressKey(kNextPage);
    EXPECT_EQ(Text(0), "        WYPT :HON      }");
    EXPECT_EQ(Rows(), ListLine("TGT ALT:", "  10000") + "\n" + ListLine("EST ALT:", "  20000") + "\n" +
                          ListLine("CSTR :", "AT ALT") + "\n" + ListLine("PHASE :", "DESCENT") + "\n" +
                          ListLine("FOB :", "   42") + "\n");
    // The list has ten lines. Index 5 shows the second half, and index 10, five presses later, is
    // just past the end.
    Press(kSlewDown, 5);
    // The radius is rounded to a whole number, 4321.4 to 4321, and the course to two decimals,
    // 123.456 to 123.46.
    EXPECT_EQ(Rows(), ListLine("ST:", "5230.0N 00130.0W", 5) + "\n" +
                          ListLine("CTR:", "5215.0N 00115.0W", 5) + "\n" +
                          ListLine("NXT:", "5200.0N 00100.0W", 5) + "\n" + ListLine("RAD:", "    4321", 5) +
                          "\n" + ListLine("CRS:", "  123.46", 5) + "\n");
    Press(kSlewDown, 5);
    EXPECT_EQ(Text(2), kBlank) << "scroll index 10";

    // With two waypoints the page can go to slot 2, one past the last, where the name is only a
    // colon.
    PressKey(kNextPage);
    EXPECT_EQ(Line(0), "        WYPT ::        }|wwwwwwwwwwwwwwwwwwwwwwww");
    // More presses than the ten needed to reach the top, so the blank rows come from the empty
    // slot and not from the scroll position.
    Press(kSlewUp, 14);
    EXPECT_EQ(Rows(), kNoRows);
    PressKey(kNextPage);
    EXPECT_EQ(Text(0), "        WYPT ::        }") << "held at one past the last";
    PressKey(kPrevPage);
    EXPECT_EQ(Text(0), "        WYPT :HON      }");
}

TEST_F(CmsWaypointTest, returning_from_the_menu_shows_slot_0_with_the_scroll_index_it_had)
{
    Open(kCmsWaypoint);
    PressKey(kNextPage);
    PressKey(kSlewDown);
    EXPECT_EQ(Text(2), ListLine("EST ALT:", "  20000"));
    PressKey(k6L);
    ASSERT_EQ(manager->GetCurrentPageId(), kCms);
    PressKey(k3L);
    ASSERT_EQ(manager->GetCurrentPageId(), kCmsWaypoint);
    EXPECT_EQ(Text(0), "        WYPT :EGCC     }");
    EXPECT_EQ(Text(6), ListLine("PHASE :", "CRZ"));
    EXPECT_EQ(Text(2).substr(0, 8), "EST ALT:");
}

// Phase codes here differ from those of the FMGS page: a waypoint phase of 3 is CRZ, while an FMS
// phase of 3 is CLIMB. The two name tables must not be shared.
TEST_F(CmsWaypointTest, the_waypoint_page_names_each_constraint_and_phase_code)
{
    const struct
    {
        int code;
        const char* constraint;
        const char* phase;
    } cases[] = {
        {0, "CSTR UNKNOWN", "T/O"},    {1, "CSTR UNKNOWN", "RNWY"},   {2, "ABOVE ALT", "CLIMB"},
        {3, "AT ALT", "CRZ"},          {4, "BELOW ALT", "DESCENT"},   {5, "NO CSTR", "APPRCH"},
        {6, "CSTR UNABLE", "UNKNOWN"}, {7, "CSTR IGNORE", "C LEVEL"}, {8, "SPD + ALT", "D LEVEL"},
        {9, "SPD AT ALT", "UNKNOWN"},  {10, "SPD - ALT", "UNKNOWN"},  {11, "CSTR UNKNOWN", "UNKNOWN"}};
    // Slot 0 is the one the page shows when opened, so no page key is needed to see the changes.
    CWayPoint* first = route->GetWayPoint(0);
    Open(kCmsWaypoint);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // A constraint code of 0 cannot be stored: the waypoint keeps NO CSTR for it.
        if (c.code != 0)
            first->SetConstraint(c.code);
        first->SetPhase(c.code);
        Step();
        // With code 0 the constraint line still shows an earlier state, so only the phase is
        // checked.
        if (c.code != 0)
            EXPECT_EQ(Text(6), ListLine("CSTR :", c.constraint));
        EXPECT_EQ(Text(8), ListLine("PHASE :", c.phase));
    }
}

TEST_F(CmsPageTest, acars_pages_between_its_two_sub_pages_and_leads_to_data_index_and_print)
{
    Open(kAcars);
    EXPECT_EQ(Line(0), "    ACARS FUNCTION 1/2 }|wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(1), "                UPLINK  |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(2), "        F-PLN RPT REQ   |WWWWWWWWgggggggggWAAAWWW");
    EXPECT_EQ(Text(4), "        TO DATA   REQ   ");
    EXPECT_EQ(Text(6), "        WIND DATA REQ   ");
    EXPECT_EQ(Text(11), "                  PRINT ");
    EXPECT_EQ(Text(12), "<RETURN        FUNCTION>");
    // The first sub-page has nothing before it, so the key must not wrap round to 2/2. Next page
    // on 2/2 is held in the same way.
    PressKey(kPrevPage);
    EXPECT_EQ(Text(0), "    ACARS FUNCTION 1/2 }");
    PressKey(kNextPage);
    EXPECT_EQ(Text(0), "    ACARS FUNCTION 2/2 {");
    EXPECT_EQ(Text(1), "                REPORT  ");
    EXPECT_EQ(Line(2), "        F-PLN RPT SEND* |WWWWWWWWgggggggggWAAAAAW");
    EXPECT_EQ(Text(4), "     POSITION RPT SEND* ");
    EXPECT_EQ(Text(6), kBlank);
    PressKey(kNextPage);
    EXPECT_EQ(Text(0), "    ACARS FUNCTION 2/2 {");
    // Line keys next to the SEND prompts, and two on the left, must not change the page.
    for (int key : {k1R, k1R + 1, k1R + 2, k1L, k3L}) {
        PressKey(key);
        EXPECT_EQ(manager->GetCurrentPageId(), kAcars) << key;
    }
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), McduPageId::kDataIndex);
    Open(kAcars);
    EXPECT_EQ(Text(0), "    ACARS FUNCTION 2/2 {") << "the sub-page stays when the page is left";
    // Needed because the page reopened on 2/2; the sub-page is not reset by leaving through 6L.
    PressKey(kPrevPage);
    EXPECT_EQ(Text(0), "    ACARS FUNCTION 1/2 }");
    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), McduPageId::kPrintFunction);
}

} // namespace
