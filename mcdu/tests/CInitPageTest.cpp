// INIT A on the shipped airports and company routes, with the real route manager
// and an FMC data block of its own.
#include "mcdu/pages/CInitPage.h"

#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightplan/tests/PlanBuilder.h"
#include "mcdu/tests/McduPageFixture.h"
#include "navdata/CAirportManager.h"
#include "navdata/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

constexpr int k1L = 1, k2R = 8, k3R = 9, k4L = 4, k5L = 5, k5R = 11, k6L = 6, k1R = 7;
// The slew key for the other direction is the next number, 14, which the slew test writes as
// kSlewUp + 1.
constexpr int kSlewUp = 13, kNextPage = 16;

class InitPageUnderTest : public CInitPage
{
public:
    bool Bind(GenericSimSharedMemory* record, FmcSharedData* block, CRouteManager* route, bool sec)
    {
        if (!Initialise(record, 0, block))
            return false;
        m_route = route;
        if (sec)
            SetSecondary();
        return true;
    }
};

class InitPageTest : public ::testing::Test
{
protected:
    void SetUp() override { Bind(false); }

    void Bind(bool sec)
    {
        record = std::make_unique<GenericSimSharedMemory>();
        plan = std::make_unique<PlanBuilder>();
        page = std::make_unique<InitPageUnderTest>();
        Block().HelpText = &help;
        Block().FmsPhase = 1;
        // The company route folder is read from the record, so a test with its own routes
        // overwrites this path after Bind. The copy is bounded by the size of the fixed array.
        BoundedCopy(record->paths.companyRoutes, (std::string(ZZ_DATA_DIR) + "/CoRoutes").c_str(),
                    static_cast<int>(sizeof record->paths.companyRoutes));
        ASSERT_TRUE(page->Bind(record.get(), plan->block.get(), plan->route.get(), sec)) << page->GetErrorText();
        CMcduBasePage::PageData() = McduPageData{};
        CMcduBasePage::PageData().weightFactor = 1.0;
        LoadAirports(kMcduNavData + "/PSSAPT.dat");
    }

    static void LoadAirports(const std::string& path)
    {
        // The loaded airports outlive the local manager object below, so they are shared between
        // its instances and stay from one test to the next until they are unloaded here.
        CAirportManager::UnloadForTest();
        CAirportManager airports;
        ASSERT_TRUE(airports.ReadDataBase(path.c_str())) << airports.GetErrorText();
    }

    // One press and its release, as the page manager hands them over; the result of the press.
    int Press(int key, const char* scratchpad = "", int pageId = CInitPage::kPageId)
    {
        // The page id comes from the press and the release's answer is dropped, so a test sees
        // where the key leads. A test of the SEC copy must pass the SEC id itself.
        const int next = page->Update(key, scratchpad, pageId);
        page->Update(0, "", pageId);
        return next;
    }
    // A company route load advances from pass to pass, so tests of it run several. The id is the
    // active page's even after Bind(true), where SetSecondary alone makes the display SEC.
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
            page->Update(0, "", CInitPage::kPageId);
    }

    FmcSharedData& Block() { return *plan->block; }
    McduScreenBlock& Screen() { return record->mcduFms.mcduScreens[0]; }
    std::string Data(int row) { return mcdu_test::McduLineDump(Screen().dataLines[row]); }
    std::string Label(int row) { return mcdu_test::McduLineDump(Screen().labelLines[row]); }
    std::string Title() { return mcdu_test::McduLineDump(Screen().title); }
    std::string Message() const { return plan->block->MessageRequest[0].text; }

    std::unique_ptr<GenericSimSharedMemory> record;
    std::unique_ptr<PlanBuilder> plan;
    std::unique_ptr<InitPageUnderTest> page;
    FmcHelpText help{};
};

// A data line: the white fixed text under the fields the test places.
std::string WhiteLine(const std::string& fixed = std::string(24, ' '))
{
    return ExpectedLine().At(0, fixed, 'W');
}

TEST_F(InitPageTest, first_display_shows_the_labels_with_amber_boxes_and_the_default_tropopause)
{
    Steps(1);
    // At places text over what earlier calls put there, so the blank or fixed line comes first and
    // the fields after it. The conversion is called by name to give EXPECT_EQ two strings to
    // compare.
    EXPECT_EQ(Title(), ExpectedLine().At(0, std::string(24, ' '), 'w').At(10, "INIT", 'w').At(23, "}", 'w')
                           .operator std::string());
    const std::string labels[6] = {"CO ROUTE         FROM/TO", "ALTN ROUTE          ALTN", "FLT NBR                 ",
                                   "LAT                 LONG", "COST INDEX              ", "CRZ FL/TEMP        TROPO"};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(Label(r), Line(0, labels[r], 'w')) << r;
    EXPECT_EQ(Data(0), ExpectedLine()
                           .At(0, "                    /   ", 'W')
                           .At(0, "@@@@@@@@@@@@", 'A')
                           .At(15, "@@@@/@@@@", 'A')
                           .operator std::string());
    EXPECT_EQ(Data(1), ExpectedLine().At(0, std::string(24, ' '), 'W').At(0, "------", 'C').At(19, "NONE", 'C')
                           .operator std::string());
    EXPECT_EQ(Data(2), ExpectedLine().At(0, std::string(24, ' '), 'W').At(0, "@@@@@@@@", 'A').operator std::string());
    EXPECT_EQ(Data(3), ExpectedLine().At(0, std::string(24, ' '), 'W').At(0, "--------", 'c').At(15, "--------", 'c')
                           .operator std::string());
    EXPECT_EQ(Data(4), ExpectedLine().At(0, "                   WIND>", 'W').At(0, "@@@", 'A').operator std::string());
    EXPECT_EQ(Data(5), ExpectedLine().At(0, std::string(24, ' '), 'W').At(0, "-----", 'C').At(18, " 36089", 'C')
                           .operator std::string());
    // The default is stored as an entry, not only drawn, so the block holds a tropopause without
    // anything being typed.
    EXPECT_TRUE(Block().Tropo.entered);
    EXPECT_EQ(Block().Tropo.value, 36089);
}

TEST_F(InitPageTest, the_sec_copy_shows_cyan_brackets_and_no_alternate_ident)
{
    Bind(true);
    // An aligning IRS and a known position make the active page offer ALIGN IRS. With both given
    // here, the missing prompt below is due to the SEC copy.
    record->mcduFms.fmsOutputs.irs[0].align = 1;
    Block().InitLatitude = {true, 53.0};
    Block().InitLongitude = {true, -2.0};
    Steps(1);
    EXPECT_EQ(mcdu_test::McduLineText(Screen().title).substr(8, 8), "SEC INIT");
    EXPECT_EQ(Data(0), ExpectedLine()
                           .At(0, "                    /   ", 'W')
                           .At(0, "[        ]", 'C')
                           .At(15, "[  ]/[  ]", 'C')
                           .operator std::string());
    EXPECT_EQ(Data(1), ExpectedLine().At(0, std::string(24, ' '), 'W').At(0, "------", 'C').operator std::string());
    EXPECT_EQ(Data(2), ExpectedLine().At(0, std::string(24, ' '), 'W').At(0, "[  ]", 'C').operator std::string());
    EXPECT_EQ(Data(4), ExpectedLine().At(0, "                   WIND>", 'W').At(0, "@@@", 'C').operator std::string());
    EXPECT_FALSE(page->IsAlignIrsPromptShown());
    EXPECT_EQ(Press(kNextPage, "", CInitPage::kSecPageId), CInitPage::kSecInitBPageId);
}

TEST_F(InitPageTest, links_of_the_wind_prompt_and_next_page)
{
    EXPECT_EQ(Press(k5R), CInitPage::kClimbWindPageId);
    EXPECT_EQ(Press(kNextPage), CInitPage::kInitBPageId);
}

// A value over the top is taken as 999 rather than refused, and 0 is a true entry, which the
// display keeps apart from the boxes of a missing one.
TEST_F(InitPageTest, cost_index_is_clamped_to_999)
{
    const struct
    {
        const char* typed;
        int stored;
    } cases[] = {{"30", 30}, {"999", 999}, {"1500", 999}, {"0", 0}};
    for (const auto& c : cases) {
        Press(k5L, c.typed);
        EXPECT_TRUE(Block().CostIndex.entered) << c.typed;
        EXPECT_EQ(Block().CostIndex.value, c.stored) << c.typed;
    }
    Steps(1);
    EXPECT_EQ(mcdu_test::McduLineText(Screen().dataLines[4]).substr(0, 3), "  0");
}

TEST_F(InitPageTest, in_flight_phases_the_page_hands_over_to_fuel_pred)
{
    // Phases 0, 1 and 8 stay on the page. Update is called directly because the answer of a single
    // idle pass is wanted.
    for (int phase = 0; phase <= 8; ++phase) {
        Block().FmsPhase = phase;
        const bool inFlight = phase >= 2 && phase <= 7;
        EXPECT_EQ(page->Update(0, "", CInitPage::kPageId), inFlight ? CInitPage::kFuelPredPageId : CInitPage::kPageId)
            << phase;
    }
}

TEST_F(InitPageTest, from_to_loads_the_origin_position_and_leads_to_route_selection)
{
    EXPECT_EQ(Press(k1R, "EGCC/EGLL"), CInitPage::kRouteSelectionPageId);
    Steps(1);
    EXPECT_TRUE(Block().FromToAccepted);
    EXPECT_STREQ(Block().ORIG, "EGCC");
    EXPECT_STREQ(Block().DEST, "EGLL");
    EXPECT_DOUBLE_EQ(Block().InitLatitude.value, 53.347141);
    EXPECT_DOUBLE_EQ(Block().InitLongitude.value, -2.283954);
    EXPECT_EQ(Data(0).substr(15, 9), "EGCC/EGLL");
    // 53.347141 is 53 degrees and 0.347141 x 60 = 20.8 minutes, shown as 5320.8N; 2.283954 west
    // gives 00217.0W, with three digits for the degrees.
    EXPECT_EQ(Data(3), ExpectedLine().At(0, std::string(24, ' '), 'W').At(0, "5320.8N", 'c').At(15, "00217.0W", 'c')
                           .operator std::string());
    EXPECT_NEAR(Block().OriginElevation, 257 * Units::kFoot, 1e-6);
    EXPECT_NEAR(Block().DestinationElevation, 83 * Units::kFoot, 1e-6);
    EXPECT_NEAR(Block().RouteDistance, 245e3, 15e3); // about 132 NM
    EXPECT_EQ(Block().RouteOctant, 4);                // south, within 2 degrees of longitude

    // A later origin leaves the INIT position where it is.
    Press(k1R, "LFPG/EGLL");
    // The elevation moves from 257 to 392 feet with the new origin, which shows that the entry was
    // taken even though the position stands.
    Steps(1);
    EXPECT_DOUBLE_EQ(Block().InitLatitude.value, 53.347141);
    EXPECT_NEAR(Block().OriginElevation, 392 * Units::kFoot, 1e-6);
}

TEST_F(InitPageTest, a_destination_not_in_the_database_invalidates_from_to_and_the_company_route)
{
    // Puts the block in the state after a finished load, 6, so that the test can see the bad city
    // pair take the company route down with it.
    Block().CompanyRoute.entered = true;
    BoundedCopy(Block().CompanyRoute.text, "XYZ", 25);
    Block().CompanyRouteLoadState = 6;
    BoundedCopy(Block().LastCompanyRouteName, "XYZ", 13);
    EXPECT_EQ(Press(k1R, "EGCC/ZZZZ"), CInitPage::kPageId);
    EXPECT_EQ(Message(), "ZZZZ NOT IN DATA BASE");
    EXPECT_EQ(Screen().annunciators[1], 1);
    EXPECT_FALSE(Block().FromTo.entered);
    EXPECT_FALSE(Block().CompanyRoute.entered);
    EXPECT_STREQ(help.text, "Airport is not in our Airport Data Base");
    Steps(1);
    EXPECT_EQ(Data(0).substr(15, 9), "@@@@/@@@@");
    EXPECT_EQ(Data(0).substr(0, 12), "@@@@@@@@@@@@");
}

TEST_F(InitPageTest, the_same_from_to_keeps_the_plan_and_a_new_one_clears_it_and_resets_both_sides)
{
    Press(k1R, "EGCC/EGLL");
    Steps(1);
    // The waypoints are added after the first entry, because a new city pair empties the plan.
    plan->Add("EGCC", 53.35, -2.28);
    plan->Add("HON", 52.36, -1.66);
    ASSERT_EQ(plan->route->GetNumberOfWayPoints(), 2);

    Press(k1R, "EGCC/EGLL");
    EXPECT_EQ(plan->route->GetNumberOfWayPoints(), 2);
    // Still down after two presses, so neither a first entry nor a repeated one leaves a reset
    // request behind.
    EXPECT_FALSE(Block().ResetPagesRequest[0] || Block().ResetPagesRequest[1]);
    EXPECT_FALSE(Block().FromToChanged[0] || Block().FromToChanged[1]);

    Press(k1R, "EGCC/LFPG");
    EXPECT_EQ(plan->route->GetNumberOfWayPoints(), 0);
    // Each MCDU side has its own pair of flags in the one shared block, so a new city pair must
    // raise them for both.
    for (int side = 0; side < 2; ++side) {
        EXPECT_TRUE(Block().ResetPagesRequest[side]) << side;
        EXPECT_TRUE(Block().FromToChanged[side]) << side;
    }
}

TEST_F(InitPageTest, a_refused_from_to_entry_keeps_the_plan_and_the_page)
{
    Press(k1R, "EGCC/EGLL");
    Steps(1);
    plan->Add("EGCC", 53.35, -2.28);
    plan->Add("HON", 52.36, -1.66);
    // The three texts fail for a missing destination, a fifth character in it and small letters. A
    // refusal must come before anything is cleared, so plan, text and flags stay.
    for (const char* typed : {"LFPG", "LFPG/EGLL1", "lfpg/egll"}) {
        EXPECT_EQ(Press(k1R, typed), CInitPage::kPageId) << typed;
        EXPECT_EQ(plan->route->GetNumberOfWayPoints(), 2) << typed;
        EXPECT_FALSE(Block().ResetPagesRequest[0] || Block().FromToChanged[0]) << typed;
        EXPECT_STREQ(Block().FromTo.text, "EGCC/EGLL") << typed;
        EXPECT_EQ(std::string(help.text), "Origin/Destination entry expected to be XXXX/XXXX, EG KIAD/EDDM");
    }
    // An empty scratchpad runs the airport check and leads on again.
    EXPECT_EQ(Press(k1R, ""), CInitPage::kRouteSelectionPageId);
}

TEST_F(InitPageTest, the_route_octant_takes_the_short_way_across_the_antimeridian)
{
    TestFolder folder;
    LoadAirports(folder.Write("PSSAPT.dat", "header\nUHMA 64.73 177.74 194 ;ANADYR\nPAOM 64.51 -165.44 37 ;NOME\n"
                                            "PAEI 64.66 -147.10 547 ;EIELSON\n"));
    // Longitude 177.74 to -165.44 is a raw difference of -343.18 degrees, which would point west;
    // adding 360 gives 16.82 degrees east, octant 2. Octants run clockwise, with east 2, south 4
    // and west 6.
    const struct
    {
        const char* fromTo;
        int octant;
    } cases[] = {
        {"UHMA/PAOM", 2}, // east across the antimeridian, nearly the same latitude
        {"PAOM/UHMA", 6}, // west across it
        {"PAOM/PAEI", 2}, // east without crossing
    };
    for (const auto& c : cases) {
        Bind(false);
        // Bind has just loaded the shipped airports, so the folder's own file must be read again
        // before the press.
        LoadAirports(folder.Folder() + "/PSSAPT.dat");
        Press(k1R, c.fromTo);
        Steps(1);
        ASSERT_TRUE(Block().FromToAccepted) << c.fromTo;
        EXPECT_EQ(Block().RouteOctant, c.octant) << c.fromTo;
    }
}

TEST_F(InitPageTest, a_company_route_loads_its_city_pair_flight_number_cost_index_and_cruise_level)
{
    Press(k1L, "001");
    // Gives the load, which runs over several passes, time to reach its end state 6.
    Steps(8);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Block().CompanyRouteLoadState, 6);
    EXPECT_STREQ(Block().FromTo.text, "EGCC/EGLL");
    EXPECT_TRUE(Block().FromTo.entered);
    EXPECT_STREQ(Block().FlightNumber.text, "KWP1");
    EXPECT_EQ(Block().CostIndex.value, 30);
    EXPECT_STREQ(Block().CruiseFlightLevel.text, "FL290");
    EXPECT_NEAR(Block().CruiseAltitude, 29000 * Units::kFoot, 1e-6);
    EXPECT_EQ(Data(0), ExpectedLine()
                           .At(0, "                    /   ", 'W')
                           .At(0, "001", 'C')
                           .At(15, "EGCC/EGLL", 'C')
                           .operator std::string());
    EXPECT_EQ(Data(2).substr(0, 8), "KWP1    ");
    EXPECT_EQ(Data(4).substr(0, 3), " 30");
    // The temperature is that of the standard atmosphere: 15 - 1.98 x 29 = -42.4 at FL290, shown
    // as -42 in the lower-case colour letter of a computed value.
    EXPECT_EQ(Data(5), ExpectedLine()
                           .At(0, std::string(24, ' '), 'W')
                           .At(0, "FL290", 'C')
                           .At(6, "/-42", 'c')
                           .At(18, " 36089", 'C')
                           .operator std::string());
    EXPECT_EQ(Data(3).substr(0, 7), "5320.8N");
    EXPECT_EQ(Data(3).substr(15, 8), "00217.0W");
    EXPECT_GT(plan->route->GetNumberOfWayPoints(), 2);
    EXPECT_EQ(record->mcduFms.mcduScreens[0].busy, 0);
}

TEST_F(InitPageTest, a_company_route_with_a_three_letter_origin_leaves_from_to_as_it_was)
{
    TestFolder folder;
    // The file has a valid frame but no waypoint lines, and its origin has three letters where
    // FROM/TO needs four. The load still ends in state 6; the city pair is left out.
    folder.Write("EGC_EGLL_XYZ.Flp", "<Start Of Flight Plan>\nFlightPlanVersion=1\nOrigin=EGC\nDestination=EGLL\n"
                                     "<End Of Flight Plan>\n");
    BoundedCopy(record->paths.companyRoutes, folder.Folder().c_str(), static_cast<int>(sizeof record->paths.companyRoutes));
    // Gives FROM/TO a value that the load could overwrite.
    Press(k1R, "EGCC/LFPG");
    Press(k1L, "XYZ");
    Steps(8);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Block().CompanyRouteLoadState, 6);
    EXPECT_TRUE(Block().CompanyRoute.entered);
    EXPECT_STREQ(Block().FromTo.text, "EGCC/LFPG");
    // The file has no flight number line, so KWP1 does not come from the file.
    EXPECT_STREQ(Block().FlightNumber.text, "KWP1");
}

TEST_F(InitPageTest, an_unknown_company_route_is_not_found_and_invalid)
{
    Press(k1L, "NOSUCH");
    Steps(3);
    EXPECT_EQ(Message(), "NOSUCH NOT FOUND");
    EXPECT_FALSE(Block().CompanyRoute.entered);
    // A failed load ends in state 1, against 6 for a good one, and the typed name no longer counts
    // as entered.
    EXPECT_EQ(Block().CompanyRouteLoadState, 1);
    EXPECT_FALSE(Block().FromTo.entered);
}

TEST_F(InitPageTest, a_damaged_company_route_is_not_found_and_leaves_the_plan_as_it_was)
{
    // Read in binary so that line ends reach the copies unchanged; one of the cases turns on a
    // missing line end.
    std::ifstream in(std::string(ZZ_DATA_DIR) + "/CoRoutes/EGCC_EGLL_001.Flp", std::ios::binary);
    const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(shipped.size(), 200u);
    TestFolder folder;
    folder.Write("EGCC_EGLL_001.Flp", shipped);
    folder.Write("EGCC_EGLL_GARBAGE.Flp", "this is not\na flight plan\nName\nIndex\n");
    // The version line and city pair are good and the waypoint lines are bad, so the refusal must
    // come from those and not from the version check.
    folder.Write("EGCC_EGLL_BADLINES.Flp",
                 "<Start Of Flight Plan>\nFlightPlanVersion=1\nOrigin=EGCC\n"
                 "Destination=EGLL\nName=|Index=25185\nName=HON|Index=-5\n"
                 "Name=BNN|Index=926|Lat=51.7|Long=-0.5|Airway=\n<End Of Flight Plan>\n");
    // Half the length must fall inside a line for the expected reason to hold; a cut right after a
    // line end would not leave the last line open.
    folder.Write("EGCC_EGLL_HALF.Flp", shipped.substr(0, shipped.size() / 2));
    BoundedCopy(record->paths.companyRoutes, folder.Folder().c_str(),
                static_cast<int>(sizeof record->paths.companyRoutes));
    // A plan that a failed load must not touch. It is not rebuilt between the cases, so damage
    // done by one of them would show in the next as well.
    plan->Add("EGKK", 51.148, -0.190, SID_WAYPOINT);
    plan->Add("DVR", 51.163, 1.359);
    plan->Add("LFPG", 49.010, 2.548, END_WAYPOINT);

    const struct
    {
        const char* name;
        const char* reason;
    } cases[] = {
        {"GARBAGE", "The file has no version line of version 1 or 2"},
        {"BADLINES", "None of the file's waypoint lines can be read"},
        {"HALF", "The file is cut: its last line has no line end"},
    };
    for (const auto& c : cases) {
        // Help and message are cleared for each case so that neither can be left over from the one
        // before.
        help = FmcHelpText{};
        Block().MessageRequest[0] = {};
        Press(k1L, c.name);
        Steps(8);
        EXPECT_EQ(Message(), std::string(c.name) + " NOT FOUND") << c.name;
        EXPECT_STREQ(help.text, c.reason) << c.name;
        EXPECT_FALSE(Block().CompanyRoute.entered) << c.name;
        EXPECT_EQ(Block().CompanyRouteLoadState, 1) << c.name;
        EXPECT_FALSE(Block().FromTo.entered) << c.name;
        EXPECT_FALSE(Block().FlightNumber.entered) << c.name;
        ASSERT_EQ(plan->route->GetNumberOfWayPoints(), 3) << c.name;
        EXPECT_STREQ(plan->IdentAt(0), "EGKK") << c.name;
        EXPECT_STREQ(plan->IdentAt(1), "DVR") << c.name;
        EXPECT_STREQ(plan->IdentAt(2), "LFPG") << c.name;
    }

    // The whole file still loads after them.
    Block().MessageRequest[0] = {};
    // This time the three waypoints are replaced, and the first is EGCC in place of EGKK: a good
    // load takes the old plan away, a failed one does not.
    Press(k1L, "001");
    Steps(8);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Block().CompanyRouteLoadState, 6);
    EXPECT_STREQ(Block().FromTo.text, "EGCC/EGLL");
    EXPECT_STREQ(plan->IdentAt(0), "EGCC");
    EXPECT_STREQ(Block().FlightNumber.text, "KWP1");
}

TEST_F(InitPageTest, align_irs_is_offered_while_aligning_and_3r_requests_the_position)
{
    Press(k1R, "EGCC/EGLL");
    Steps(1);
    // A position alone gives no prompt while no IRS is aligning, and 3R without the prompt must
    // request nothing.
    EXPECT_FALSE(page->IsAlignIrsPromptShown());
    EXPECT_EQ(Press(k3R), CInitPage::kPageId);
    EXPECT_FALSE(Block().AlignIrsRequest);

    record->mcduFms.fmsOutputs.irs[2].align = 1;
    Steps(1);
    ASSERT_TRUE(page->IsAlignIrsPromptShown());
    EXPECT_EQ(Data(2).substr(14, 10), "ALIGN IRS>");
    EXPECT_EQ(Data(2).substr(25 + 14, 10), "mmmmmmmmmm");
    EXPECT_EQ(Label(3).substr(18, 1), "?"); // LONG selected
    Press(k3R);
    EXPECT_TRUE(Block().AlignIrsRequest);

    // The FMC has sent the position: the prompt goes and the request with it.
    Block().IrsPositionSent = true;
    // The IRS is still aligning, so it is the sent flag alone that removes the prompt and takes
    // the request back.
    Steps(1);
    EXPECT_FALSE(page->IsAlignIrsPromptShown());
    EXPECT_FALSE(Block().AlignIrsRequest);
    EXPECT_EQ(Data(2).substr(14, 10), std::string(10, ' '));
}

TEST_F(InitPageTest, the_position_slews_by_a_tenth_of_a_minute_only_while_align_irs_is_offered)
{
    Press(k1R, "EGCC/EGLL");
    Steps(1);
    Press(kSlewUp);
    EXPECT_DOUBLE_EQ(Block().InitLongitude.value, -2.283954);

    record->mcduFms.fmsOutputs.irs[0].align = 1;
    Steps(1);
    Press(kSlewUp);
    // A tenth of a minute is 1/600 degree. Slewing up adds it, so the longitude goes from
    // -2.283954 to about -2.282287, that is eastwards.
    EXPECT_NEAR(Block().InitLongitude.value, -2.283954 + 1.0 / 600.0, 1e-12);
    Press(k4L, "5000.0N"); // selects LAT; no text entry
    EXPECT_DOUBLE_EQ(Block().InitLatitude.value, 53.347141);
    EXPECT_EQ(Label(3).substr(4, 1), "?");
    Press(kSlewUp + 1);
    // The slew now goes to the selected latitude, and the key after kSlewUp takes the same step
    // away.
    EXPECT_NEAR(Block().InitLatitude.value, 53.347141 - 1.0 / 600.0, 1e-12);
}

TEST_F(InitPageTest, the_alternate_needs_from_to_and_a_known_airport)
{
    // Refused as not allowed, because an alternate can only follow a city pair.
    Press(k2R, "EGLL");
    EXPECT_TRUE(Block().MessageRequest[0].notAllowed);
    Press(k1R, "EGCC/EGLL");
    EXPECT_EQ(Press(k2R, "LFPG"), CInitPage::kAlternatePageId);
    // The press keeps the ident and its airport index as pending values and leads on to the
    // alternate page.
    EXPECT_STREQ(Block().PendingAltnIdent, "LFPG");
    EXPECT_GE(Block().PendingAltnIndex, 1);
}

TEST_F(InitPageTest, cruise_level_entry_shows_its_isa_temperature)
{
    Press(k6L, "350");
    Steps(1);
    EXPECT_STREQ(Block().CruiseFlightLevel.text, "FL350");
    // 15 - 1.98 x 35 = -54.3, shown as -54. The typed 350 gains its FL prefix, and no city pair is
    // needed for either.
    EXPECT_EQ(Data(5).substr(0, 10), "FL350 /-54");
}

} // namespace
