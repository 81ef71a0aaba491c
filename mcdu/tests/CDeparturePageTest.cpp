// DEPARTURES FROM the origin on the page manager: the runway list, the SIDs
// of the chosen runway from the generated SID file, the temporary SID, INSERT
// with its V2 point and the departure ILS, and what the page leaves alone.
#include "mcdu/pages/CDeparturePage.h"
#include "McduProcedurePagesFixture.h"
#include "flightplan/tests/RouteManagerAccess.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

constexpr int kDeparture = CDeparturePage::kPageId;
constexpr int kSecDeparture = CDeparturePage::kSecPageId;
constexpr int k2L = k1L + 1;
constexpr int k4L = k1L + 3;
constexpr int k5L = k1L + 4;
constexpr int kSlewUp = McduKeyRecord::kSlewUp;
constexpr int kSlewDown = McduKeyRecord::kSlewDown;
constexpr int kFplnPage = 26;
constexpr int kSecFplnPage = 78;

class DeparturePageTest : public McduProcedurePagesFixture
{
protected:
    void TearDown() override
    {
        if (!scratch.empty())
            std::filesystem::remove(scratch);
        McduProcedurePagesFixture::TearDown();
    }
    // Runway 23R (second line), then the first SID of its list (LISTO1B).
    void ChooseRunwayAndSid()
    {
        Show(kDeparture);
        PressKey(k1L + 2);
        PressKey(k2L);
    }
    // A SID file of its own with one procedure for EGCC 23R of the given leg lines.
    void UseSidFile(const std::string& legs)
    {
        scratch = std::filesystem::temp_directory_path() /
                  ("departure_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".dat");
        std::ofstream(scratch) << "SIDs of a test\n[EGCC/NEAR1B/RW23R/NEAR]\n" << legs << "\n";
        BoundedCopy(record->paths.sidFile, scratch.c_str(), static_cast<int>(sizeof record->paths.sidFile));
    }
    std::filesystem::path scratch;
};

TEST_F(DeparturePageTest, egcc_lists_its_four_runway_ends_as_ils_lines_with_return)
{
    Show(kDeparture);
    EXPECT_EQ(Line(0), "  DEPARTURES FROM EGCC  |wwwwwwwwwwwwwwwwwwggggww");
    EXPECT_EQ(Text(1), "RNY       SID      TRANS");
    EXPECT_EQ(Line(2).substr(19), " 6000|WWWWWWWWWWWWWWWWWWWYYYYY");
    EXPECT_EQ(Text(3), "    AVAILABLE RNWYS     ");
    const char* lines[] = {"{ILS05L      3045M      ", "   051       IMM/109.50 ", "{ILS23R      3045M      ",
                           "   230       INN/109.50 ", "{ILS05R      3036M      ", "   051       IMC/111.55 ",
                           "{   23L      3036M      ", "   231                  "};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Text(4 + i), lines[i]) << i;
    EXPECT_EQ(Line(4).substr(25, 18), std::string(18, 'C'));
    EXPECT_EQ(Line(12), "<RETURN                 |WWWWWWWWWWWWWWWWWWWWWWWW");

    // Four runways fill the window: the arrows move nothing.
    PressKey(kSlewDown);
    EXPECT_EQ(Text(4), lines[0]);

    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), kFplnPage); // F-PLN, asked for by its id
}

TEST_F(DeparturePageTest, runway_23r_and_a_sid_give_a_temporary_sid_with_erase_and_insert_in_amber)
{
    Show(kDeparture);
    PressKey(k1L + 2);
    // The runway is the plan's start at once, and the take-off runway.
    EXPECT_EQ(Plan(), "EGCC23R:8 ---:4 EGLL:5 ---:7 ");
    EXPECT_STREQ(active->TakeOffRunway.name, "EGCC23R");
    EXPECT_DOUBLE_EQ(active->TakeOffRunway.length, 3045.0);
    EXPECT_TRUE(active->TakeOffRunway.valid);
    EXPECT_STREQ(active->TakeOffRunwayText, "23R");
    EXPECT_EQ(Text(2).substr(0, 3), "23R");
    EXPECT_EQ(Text(3), "    AVAILABLE SIDS      ");
    EXPECT_EQ(Text(4), "{LISTO1B                ");
    EXPECT_EQ(Text(10), "{LAMIX1B                ");
    EXPECT_EQ(Line(12), "<ERASE                  |AAAAAAWWWWWWWWWWWWWWWWWW");

    PressKey(k2L);
    EXPECT_EQ(Line(2), "23R       LISTO1B   6000|YYYWWWWWWWYYYYYYYWWYYYYY");
    EXPECT_EQ(Line(12), "<ERASE           INSERT*|AAAAAAWWWWWWWWWWWAAAAAAA");
    EXPECT_EQ(OfType(TEMP_SID_WAYPOINT), "234D5 LOVEL LISTO ");

    PressKey(k6R);
    EXPECT_EQ(Plan(), "EGCC23R:8 X23R:32 234D5:0 LOVEL:0 LISTO:0 ---:4 EGLL:5 ---:7 ");
    EXPECT_EQ(Line(12), "<RETURN                 |WWWWWWWWWWWWWWWWWWWWWWWW");
    // The V2 point: 2000 m beyond the runway end along the runway, 200 m above it, 65 m/s CAS.
    CWayPoint* v2 = route->GetWayPoint(1);
    ASSERT_NE(v2, nullptr);
    waypoint w{};
    v2->GetRecord(&w);
    EXPECT_NEAR(w.targetAltitude, 278.3, 0.01);
    EXPECT_NEAR(GreatCircleDistance({-2.259282, 53.361320}, {w.longitude, w.latitude}), 5045.0, 50.0);
}

TEST_F(DeparturePageTest, inserted_sid_tunes_the_departure_ils_unless_an_approach_is_inserted)
{
    ChooseRunwayAndSid();
    PressKey(k6R);
    EXPECT_TRUE(active->ILS_SET);
    EXPECT_FALSE(active->ILS_MAN);
    EXPECT_STREQ(active->ILS_ID, "INN");
    EXPECT_DOUBLE_EQ(active->ILS_FREQ, 109.50);
    EXPECT_GE(active->ILS_M_IND, 0);
    EXPECT_EQ(active->ILS_T_IND, active->ILS_M_IND);
    EXPECT_EQ(active->ILS_L_IND, -1);
    EXPECT_EQ(active->IlsRunwayListIndex, 1);
    // 230.98 true less the westerly variation at EGCC.
    EXPECT_GT(active->ILS_CRS, 230);
    EXPECT_LT(active->ILS_CRS, 240);

    // With an approach inserted the tuning stays as it is.
    active->ApprInserted.inserted = true;
    active->ILS_SET = false;
    BoundedCopy(active->ILS_ID, "ILL", 10);
    Step(3);
    EXPECT_FALSE(active->ILS_SET);
    EXPECT_STREQ(active->ILS_ID, "ILL");
}

TEST_F(DeparturePageTest, erase_cuts_the_temporary_sid_and_goes_back_to_the_runway_list)
{
    ChooseRunwayAndSid();
    PressKey(k6L);
    EXPECT_EQ(Plan(), "EGCC23R:8 ---:4 EGLL:5 ---:7 ");
    EXPECT_EQ(Text(3), "    AVAILABLE RNWYS     ");
    // The choice is kept on line 1.
    EXPECT_EQ(Text(2).substr(0, 17), "23R       LISTO1B");
    // From the SID list 6L also goes back to the runways.
    PressKey(k1L + 2);
    PressKey(k6L);
    EXPECT_EQ(Text(3), "    AVAILABLE RNWYS     ");
    EXPECT_EQ(manager->GetCurrentPageId(), kDeparture);
}

TEST_F(DeparturePageTest, coming_back_opens_the_runway_list_and_another_sid_replaces_the_temporary_one)
{
    ChooseRunwayAndSid();
    Show(kFplnPage);
    Show(kDeparture);
    EXPECT_EQ(Text(3), "    AVAILABLE RNWYS     ");
    EXPECT_EQ(Text(2).substr(0, 17), "23R       LISTO1B");
    PressKey(k1L + 2);
    PressKey(k2L + 1); // POL1B
    EXPECT_EQ(OfType(TEMP_SID_WAYPOINT), "234D5 SONEX POL ");
    EXPECT_EQ(Plan(), "EGCC23R:8 234D5:11 SONEX:11 POL:11 ---:4 EGLL:5 ---:7 ");
}

TEST_F(DeparturePageTest, six_sids_page_one_line_at_a_time_within_the_list)
{
    Show(kDeparture);
    PressKey(k1L + 2);
    const char* firsts[] = {"{LISTO1B", "{POL1B", "{HON1B"};
    for (int i = 1; i <= 3; ++i) {
        PressKey(kSlewDown);
        EXPECT_EQ(Text(4).substr(0, std::strlen(firsts[i < 3 ? i : 2])), firsts[i < 3 ? i : 2]) << i;
    }
    EXPECT_EQ(Text(10), "{MALUD1B                ");
    PressKey(k5L); // the line shows MALUD1B, the sixth
    EXPECT_EQ(Text(2).substr(10, 7), "MALUD1B");
    EXPECT_EQ(OfType(TEMP_SID_WAYPOINT).substr(0, 6), "234D5 ");
    PressKey(kSlewUp); // state 4 has no list: nothing moves, nothing breaks
    EXPECT_EQ(Line(12).substr(0, 24), "<ERASE           INSERT*");
}

TEST_F(DeparturePageTest, a_first_sid_point_near_the_runway_gives_no_v2_point)
{
    UseSidFile("1,FIX,0,NEAR1,53.345,-2.290,DCT,0,F,0,0,0,0,0,0,0,0,0");
    ChooseRunwayAndSid();
    PressKey(k6R);
    EXPECT_EQ(Plan(), "EGCC23R:8 NEAR1:0 ---:4 EGLL:5 ---:7 ");
}

TEST_F(DeparturePageTest, without_sids_for_the_runway_it_says_so_and_return_leads_back_to_the_runways)
{
    BoundedCopy(record->paths.sidFile, "/nonexistent/psssid.dat",
                static_cast<int>(sizeof record->paths.sidFile));
    Show(kDeparture);
    Keys().keyCode = k1L + 2;
    Step(); // the runway
    Keys().keyCode = 0;
    Step(); // the call that reads the list
    EXPECT_EQ(Line(3), "      NO SIDS AVAILABLE |wwwwcccccccccccccccccccw") << Screen13();
    EXPECT_EQ(Line(5), "      NO SID AVAILABLE  |wwwwccccccccccccccccccww");
    EXPECT_EQ(Line(12).substr(0, 24), "<RETURN                 ");
    Step();
    EXPECT_EQ(Text(5), std::string(24, ' '));
    auto block = Snapshot();
    PressKey(k2L); // no SID line: nothing chosen
    EXPECT_TRUE(Unchanged(*block));
    EXPECT_EQ(Text(3), "      NO SIDS AVAILABLE ");
    EXPECT_EQ(Plan(), "EGCC23R:8 ---:4 EGLL:5 ---:7 ");
    PressKey(k6L);
    EXPECT_EQ(Text(3), "    AVAILABLE RNWYS     ");
    EXPECT_EQ(manager->GetCurrentPageId(), kDeparture);
}

TEST_F(DeparturePageTest, a_sid_the_plan_cannot_take_shows_no_sid_file_available_and_changes_nothing)
{
    Show(kDeparture);
    PressKey(k1L + 2);
    // A plan with no room left: the SID's legs cannot go in.
    for (int i = route->GetNumberOfWayPoints(); i < kMaxReachablePlanWayPoints; ++i) {
        waypoint w{};
        BoundedFormat(w.ident, 10, "P%03d", i);
        w.type = STANDARD_WAYPOINT;
        w.latitude = 53.0;
        w.longitude = -2.0 + i * 0.001;
        if (Access(*route).InsertThisWayPoint(w, 2) < 0)
            break;
    }
    const std::string before = Plan();
    auto block = Snapshot();
    Keys().keyCode = k2L;
    Step();
    EXPECT_EQ(Line(3), "  NO SID FILE AVAILABLE |rrrrrrrrrrrrrrrrrrrrrrrw") << Screen13();
    Keys().keyCode = 0;
    Step(4);
    EXPECT_EQ(Plan(), before);
    EXPECT_TRUE(Unchanged(*block));
    // Still the SID list, with no SID chosen.
    EXPECT_EQ(Text(3), "    AVAILABLE SIDS      ");
    EXPECT_EQ(Text(2).substr(0, 19), "23R                ");
    EXPECT_EQ(Line(12).substr(0, 24), "<ERASE                  ");
}

TEST_F(DeparturePageTest, without_from_to_only_the_title_labels_and_transition_altitude_show)
{
    active->FromTo.entered = false;
    Show(kDeparture);
    EXPECT_EQ(Line(0), "  DEPARTURES FROM       |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Text(2), "                    6000");
    for (int line = 3; line <= 12; ++line)
        EXPECT_EQ(Text(line), std::string(24, ' ')) << line;
    const std::string before = Plan();
    auto block = Snapshot();
    for (int key : {k2L, k4L, k6L, k6R})
        PressKey(key);
    EXPECT_EQ(manager->GetCurrentPageId(), kDeparture);
    EXPECT_EQ(Plan(), before);
    EXPECT_TRUE(Unchanged(*block));
}

TEST_F(DeparturePageTest, clearing_the_init_data_restarts_the_page)
{
    ChooseRunwayAndSid();
    PressKey(k6R);
    manager->ClearInitData();
    Step();
    EXPECT_EQ(Text(2), "                    6000");
    // FROM/TO again: the page starts from the runway list with nothing chosen.
    active->FromTo.entered = true;
    Step();
    EXPECT_EQ(Text(3), "    AVAILABLE RNWYS     ");
    EXPECT_EQ(Text(2), "                    6000");
}

TEST_F(DeparturePageTest, the_sec_copy_inserts_the_sid_at_once_on_the_secondary_plan_without_ils)
{
    EnterCityPair(*secondary, *secondaryRoute, "EGCC", "EGLL");
    const std::string active_before = Plan();
    Show(kSecDeparture);
    EXPECT_EQ(Text(0), "  DEPARTURES FROM EGCC  ");
    PressKey(k1L + 2);
    PressKey(k2L);
    EXPECT_EQ(Plan(*secondaryRoute), "EGCC23R:8 X23R:32 234D5:0 LOVEL:0 LISTO:0 ---:4 EGLL:5 ---:7 ");
    EXPECT_EQ(Line(12).substr(0, 24), "<RETURN                 ");
    EXPECT_FALSE(secondary->ILS_SET);
    EXPECT_EQ(Plan(), active_before);
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), kSecFplnPage);
}

} // namespace
