// PROG through the page manager over the shipped navaids: its lines by phase,
// the vertical deviation, UPDATE AT, BRG/DIST with the DUPLICATE NAMES list,
// the cruise level at 1L and the REPORT link.
#include "mcdu/pages/CProgressPage.h"
#include "McduShippedPagesFixture.h"
#include "core/MathConstants.h"
#include "core/Units.h"
#include "flightplan/tests/PlanBuilder.h"
#include "mcdu/pages/CChooseNavAidPage.h"
#include "mcdu/pages/CReportPage.h"
#include "navdata/CFixManager.h"
#include "navdata/WayPointManager.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int k2L = k1L + 1;
constexpr int k4L = k1L + 3;
constexpr int k3R = k1R + 2;
constexpr int k4R = k1R + 3;
constexpr double kEgccLatitude = 53.347141;
constexpr double kEgccLongitude = -2.283954;
// The same figures as the shipped database holds for DTY. The confirmation test compares them as
// equal doubles, so they cannot be rounded.
constexpr double kDtyLatitude = 52.180278;
constexpr double kDtyLongitude = -1.113889;

// Drives the page through typed entries and line-select keys, and reads the result from the drawn
// screen and the active side. Real navaid and fix data are loaded, so idents, coordinates and the
// number of duplicates in the tests depend on those files.
class ProgressPageTest : public McduShippedPagesFixture
{
protected:
    void SetUp() override
    {
        McduShippedPagesFixture::SetUp();
        route->InitialiseRouteManagement(active.get(), &active->Perf);
        // Adds the named fixes to the navaids. Without them an ident such as ROSUN could not be
        // found.
        ASSERT_TRUE(route->ReadFixDataBase((std::string(ZZ_DATA_DIR) + "/NavData/pssfix.dat").c_str()))
            << route->GetErrorText();
        // The present position is where bearing and distance are measured from, so the expected
        // figures start at Manchester.
        active->PresentLatitude = kEgccLatitude;
        active->PresentLongitude = kEgccLongitude;
        BoundedCopy(active->FlightNumber.text, "KWP1", 8);
        active->FlightNumber.entered = true;
        BoundedCopy(active->CruiseFlightLevel.text, "FL290", 25);
        active->CruiseFlightLevel.entered = true;
        // The level is held as text and as an altitude in metres, and both have to say FL290.
        active->CruiseAltitude = 29000 * Units::kFootLegacy;
    }
    void TearDown() override
    {
        // The fix data is held outside the fixture, so it is unloaded here before the next test
        // loads its own.
        CFixManager::UnloadForTest();
        McduShippedPagesFixture::TearDown();
    }
    void ShowProg()
    {
        PressFunctionKey(kProgKey);
        ASSERT_EQ(manager->GetCurrentPageId(), CProgressPage::kPageId);
    }
    // An entry typed and sent with a line-select key, the scratchpad then empty as the panel leaves it.
    void Enter(const char* text, int key)
    {
        // Clearing the scratchpad and stepping once more lets the page draw what the key changed,
        // so a test can read the screen right after the call.
        Type(text);
        PressKey(key);
        Type("");
        Step();
    }
    // CLR is more than typed text: a flag of the side goes with it. The page resets that flag once
    // it has acted, which the tests check.
    void EnterClr(int key)
    {
        active->ClearSet[0] = true;
        Enter("CLR", key);
    }
    std::string Message() const { return active->MessageRequest[0].text; }
    // Uses the same unit constants as the rest of the program. A value of 50.0 ft lies exactly on
    // a step of the display, so the conversion must come back out at 50.
    void SetDeviationFeet(double feet)
    {
        active->VerticalDeviation = feet / Units::kFeetPerMetreLegacy;
        active->VerticalDeviationValid = true;
    }
};

TEST_F(ProgressPageTest, in_cruise_the_page_shows_the_levels_and_the_accuracy_without_update_at)
{
    active->FmsPhase = 4;
    // The optimum and maximum levels are drawn only once the block fuel is entered.
    active->BLOCK.entered = true;
    active->OptimumFlightLevel = 310;
    active->RecMaxFlightLevel = 370;
    ShowProg();
    // Each string holds the 24 characters of a line, a bar, and one colour letter for each column.
    // The colour of column n is therefore at index 25 + n, and small letters stand for the small
    // font.
    const std::vector<std::string> expected = {
        "           CRZ KWP1     |ggggggggggggggwwwwwggggg",
        " CRZ     OPT    REC MAX |wwwwwwwwwwwwwwwwwwwwwwww",
        "FL290   FL310     FL370 |CCCCCWWWGGGGGWWWWWMMMMMW",
        "                        |wwwwwwwwwwwwwwwwwwwwwwww",
        "<REPORT                 |WWWWWWWWWWWWWWWWWWWWWWWW",
        "                        |wwwwwwwwwwwwwwwwwwwwwwww",
        "                        |WWWWWWWWWWWWWWWWWWWWWWWW",
        "  BRG / DIST            |wwwwwwwwwwwwwwwwwwwwwwww",
        " --- / ----  TO [     ] |cccccccccccWWWWWcccccccW",
        " PREDICTIVE             |wwwwwwwwwwwwwwwwwwwwwwww",
        "<GPS         GPS PRIMARY|WWWWWWWWWWWWWWWWWWWWWWWW",
        "REQUIRED ACCUR ESTIMATED|wwwwwwwwwwwwwwwwwwwwwwww",
        "2.0 NM   HIGH     0.16NM|GGGWwwWWWGGGGWWWWWGGGGww",
    };
    EXPECT_EQ(mcdu_test::McduScreenLines(Screen()), expected);
}

TEST_F(ProgressPageTest, the_phase_gives_the_title_and_the_lines_drawn)
{
    struct Case
    {
        int phase;
        const char* title;
        // These flags say whether an item must be present, and a false one makes the test fail if
        // the item is drawn.
        bool cruiseLevel;
        bool updateAt;
        bool descentDashes;
        bool vdev;
        const char* accuracy;
    };
    // Phase 0 has no title and no levels. Phase 8 looks like 1 and 2, with the tighter accuracy of
    // 1.0. Only phase 5 shows the vertical deviation.
    const Case cases[] = {
        {0, "   ", false, false, false, false, "   "}, {1, "TO ", true, true, false, false, "1.0"},
        {2, "TO ", true, true, false, false, "1.0"},   {3, "CLB", true, true, false, false, "2.0"},
        {4, "CRZ", true, false, false, false, "2.0"},  {5, "DES", false, false, true, true, "2.0"},
        {6, "APP", false, false, true, false, "2.0"},  {7, "GA ", true, true, false, false, "2.0"},
        {8, "TO ", true, true, false, false, "1.0"},
    };
    // The page is opened once and the phase changes under it, so the test also shows that the
    // layout follows the phase at the next step.
    ShowProg();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        active->FmsPhase = c.phase;
        Step();
        EXPECT_EQ(Text(0).substr(11, 3), c.title);
        EXPECT_EQ(Text(0).substr(14, 5), " KWP1");
        EXPECT_EQ(Text(2).substr(0, 5) == "FL290", c.cruiseLevel) << Text(2);
        EXPECT_EQ(Text(2).substr(2, 13) == "----    -----", c.descentDashes) << Text(2);
        // The block fuel is not entered here, so the maximum level reads as dashes wherever it is
        // drawn.
        EXPECT_EQ(Text(2).substr(18, 4), c.phase == 0 ? "    " : "----");
        EXPECT_EQ(Text(5) == "   UPDATE AT            ", c.updateAt) << Text(5);
        EXPECT_EQ(Text(6) == "*[     ]                ", c.updateAt) << Text(6);
        EXPECT_EQ(Text(4).substr(10, 5) == "VDEV ", c.vdev) << Text(4);
        EXPECT_EQ(Text(12).substr(0, 3), c.accuracy);
        // BRG/DIST is drawn in every phase.
        EXPECT_EQ(Text(8), " --- / ----  TO [     ] ");
    }
}

TEST_F(ProgressPageTest, the_levels_need_the_block_fuel_and_the_cruise_level_its_entry)
{
    active->OptimumFlightLevel = 310;
    active->RecMaxFlightLevel = 370;
    // The text FL290 stays in place, so the dashes show that the flag decides and not the text.
    active->CruiseFlightLevel.entered = false;
    ShowProg();
    EXPECT_EQ(Text(2), "----    ----      ----  ");
    active->BLOCK.entered = true;
    Step();
    EXPECT_EQ(Text(2), "----    FL310     FL370 ");
}

TEST_F(ProgressPageTest, the_vertical_deviation_is_a_multiple_of_50_ft_in_four_characters)
{
    struct Case
    {
        double feet;
        const char* text;
    };
    // The value is cut towards zero to a multiple of 50: 74 gives +50, -74 gives -50 and 1234
    // gives +1200. A small negative value such as -20 becomes +0, not -0. Beyond four digits the
    // display stops at 9999 with its sign.
    const Case cases[] = {
        {74.0, " +50"}, {-20.0, "  +0"},   {49.0, "  +0"},     {50.0, " +50"},      {-74.0, " -50"},
        {0.0, "  +0"},  {1234.0, "+1200"}, {50000.0, "+9999"}, {-50000.0, "-9999"},
    };
    active->FmsPhase = 5;
    ShowProg();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feet);
        SetDeviationFeet(c.feet);
        Step();
        const std::string text = c.text;
        EXPECT_EQ(Line(4).substr(10, 6), "VDEV  ");
        // Compares as many columns as the expected text has, since a sign with four digits takes
        // five and the shorter ones four.
        EXPECT_EQ(Text(4).substr(16, text.size()), text);
        EXPECT_EQ(Line(4).substr(25 + 16, 4), "CCCC");
        EXPECT_EQ(Line(4).substr(21, 2), "FT");
        EXPECT_EQ(Line(4).substr(25 + 21, 2), "ww");
    }
    // The last number is still stored, but without the valid flag it must not be shown.
    active->VerticalDeviationValid = false;
    Step();
    EXPECT_EQ(Text(4).substr(10, 13), "VDEV  ---- FT");
}

// The first entry only proposes a place. The init position and the alignment request stay
// untouched until 3R is pressed with an empty scratchpad.
TEST_F(ProgressPageTest, update_at_a_place_then_3r_moves_the_init_position_and_asks_for_the_alignment)
{
    active->FmsPhase = 3;
    ShowProg();
    Enter("DTY", k3L);
    EXPECT_EQ(Line(5), "   CONFIRM UPDATE AT    |wwwwwwwwwwwwwwwwwwwwwwww");
    // Degrees and minutes with one decimal: 0.180278 x 60 = 10.8 gives 5210.8N, and 0.113889 x 60
    // = 6.8 gives 00106.8W.
    EXPECT_EQ(Line(6), "5210.8N/00106.8W DTY*   |gggggggggggggggggggggWWW");
    // A second place waits until the first is confirmed.
    Enter("MCT", k3L);
    EXPECT_EQ(Text(6), "5210.8N/00106.8W DTY*   ");

    Enter("", k3R);
    EXPECT_TRUE(active->AlignIrsRequest);
    EXPECT_TRUE(active->InitLatitude.entered);
    // The position taken is the full value from the database, not the rounded minutes on the
    // screen.
    EXPECT_DOUBLE_EQ(active->InitLatitude.value, kDtyLatitude);
    EXPECT_DOUBLE_EQ(active->InitLongitude.value, kDtyLongitude);
    EXPECT_EQ(Text(5), "   UPDATE AT            ");
    EXPECT_EQ(Text(6), "*[     ]                ");
}

TEST_F(ProgressPageTest, in_cruise_update_at_is_not_drawn_but_3l_and_3r_still_act)
{
    active->FmsPhase = 4;
    ShowProg();
    Enter("MCT", k3L);
    EXPECT_EQ(Text(6), std::string(24, ' '));
    Enter("", k3R);
    EXPECT_TRUE(active->AlignIrsRequest);
    EXPECT_DOUBLE_EQ(active->InitLatitude.value, 53.356944);
    EXPECT_DOUBLE_EQ(active->InitLongitude.value, -2.262222);
}

TEST_F(ProgressPageTest, clr_at_3l_or_3r_drops_the_waiting_place_and_3r_alone_does_nothing)
{
    ShowProg();
    Enter("", k3R);
    EXPECT_FALSE(active->AlignIrsRequest);
    // Both keys must cancel, and each round proposes the place anew because the one before dropped
    // it.
    for (int key : {k3L, k3R}) {
        SCOPED_TRACE(key);
        Enter("DTY", k3L);
        ASSERT_EQ(Text(5), "   CONFIRM UPDATE AT    ");
        EnterClr(key);
        EXPECT_EQ(Text(6), "*[     ]                ");
        EXPECT_FALSE(active->ClearSet[0]);
        EXPECT_FALSE(active->AlignIrsRequest);
        EXPECT_FALSE(active->InitLatitude.entered);
    }
}

TEST_F(ProgressPageTest, brg_dist_to_dty_follows_the_present_position)
{
    ShowProg();
    Enter("DTY", k4R);
    // Reads the drawn line back as numbers and compares it with an independent calculation from
    // the given position. Longitudes are positive to the east.
    const auto check = [&](double latitude, double longitude) {
        // The course and distance of the great circle, on a sphere of 3440 NM.
        const double la1 = latitude * MathConstants::kDegToRad, la2 = kDtyLatitude * MathConstants::kDegToRad;
        const double dl = (kDtyLongitude - longitude) * MathConstants::kDegToRad;
        // The spherical law of cosines gives the angle between the two points, and times the
        // radius in NM this is the distance.
        const double angle =
            std::acos(std::sin(la1) * std::sin(la2) + std::cos(la1) * std::cos(la2) * std::cos(dl));
        const double course =
            std::atan2(std::sin(dl) * std::cos(la2),
                       std::cos(la1) * std::sin(la2) - std::sin(la1) * std::cos(la2) * std::cos(dl)) /
            MathConstants::kDegToRad;
        int bearing = 0;
        double distance = 0.0;
        ASSERT_EQ(std::sscanf(Text(8).c_str() + 3, "%d/%lf", &bearing, &distance), 2) << Text(8);
        // atan2 gives a course from -180 to 180 degrees. Adding 360 and taking the remainder
        // brings it to 0 to 360, as the page shows it.
        EXPECT_NEAR(bearing, std::fmod(course + 360.0, 360.0), 1.5);
        EXPECT_NEAR(distance, angle * 3440.0, 0.5);
        EXPECT_EQ(Text(8).substr(13, 11), "TO   DTY   ");
        EXPECT_EQ(Line(8).substr(25 + 18, 3), "GGG");
    };
    check(kEgccLatitude, kEgccLongitude);
    EXPECT_EQ(Text(8).substr(0, 12), "   149/ 82.1") << "EGCC to DTY";
    // Only the position moves and the ident is not entered again, so the line must be worked out
    // anew from the stored place.
    active->PresentLatitude = 51.0;
    active->PresentLongitude = -3.0;
    // Computed after the lines are drawn: shown at the next step.
    Step(2);
    check(51.0, -3.0);
}

TEST_F(ProgressPageTest, clr_at_4r_gives_the_empty_brg_dist_line)
{
    ShowProg();
    Enter("DTY", k4R);
    ASSERT_EQ(Text(8).substr(18, 3), "DTY");
    EnterClr(k4R);
    EXPECT_EQ(Line(8), " --- / ----  TO [     ] |cccccccccccWWWWWcccccccW");
    EXPECT_FALSE(active->ClearSet[0]);
}

TEST_F(ProgressPageTest, an_unknown_ident_is_not_in_the_database_and_changes_nothing)
{
    ShowProg();
    Enter("DTY", k4R);
    // DTY is already shown, so a refused ident can be seen to leave the earlier result standing.
    const std::string before = Text(8);
    for (int key : {k4R, k3L}) {
        SCOPED_TRACE(key);
        // Emptied for each key, as the text from the first one would otherwise satisfy the check
        // of the second.
        active->MessageRequest[0] = FmcMessageRequest{};
        Enter("ZZQ", key);
        EXPECT_EQ(Message(), "ZZQ NOT IN DATA BASE");
        EXPECT_EQ(Text(8), before);
        EXPECT_EQ(Text(6), "*[     ]                ");
    }
    EXPECT_FALSE(active->AlignIrsRequest);
}

TEST_F(ProgressPageTest, a_fix_is_shown_by_its_name)
{
    ShowProg();
    Enter("ROSUN", k4R);
    // Five letters fill the whole width between the brackets.
    EXPECT_EQ(Text(8).substr(18, 5), "ROSUN");
}

TEST_F(ProgressPageTest, bnn_at_4r_opens_duplicate_names_and_the_choice_gives_brg_dist)
{
    ShowProg();
    Enter("BNN", k4R);
    // Positions are cut to whole degrees here: a latitude of 51.73 reads 51N, and a longitude of
    // half a degree west reads 000W. Each candidate takes one large line, beside its own key.
    const std::vector<std::string> expected = {
        "     DUPLICATE NAMES    |wwwwwwwwwwwwwwwwwwwwwwww",
        "         LAT/LONG  FREQ |wwwwwwwwwwwwwwwwwwwwwwww",
        "BNN     65N/012E  115.30|CCCWWWWWGGGGGGGGWWGGGGGG",
        "                        |wwwwwwwwwwwwwwwwwwwwwwww",
        "BNN     51N/000W  113.75|CCCWWWWWGGGGGGGGWWGGGGGG",
        "                        |wwwwwwwwwwwwwwwwwwwwwwww",
        "                        |WWWWWWWWWWWWWWWWWWWWWWWW",
        "                        |wwwwwwwwwwwwwwwwwwwwwwww",
        "                        |WWWWWWWWWWWWWWWWWWWWWWWW",
        "                        |wwwwwwwwwwwwwwwwwwwwwwww",
        "                        |WWWWWWWWWWWWWWWWWWWWWWWW",
        "                        |wwwwwwwwwwwwwwwwwwwwwwww",
        "<RETURN                 |WWWWWWWWWWWWWWWWWWWWWWWW",
    };
    EXPECT_EQ(mcdu_test::McduScreenLines(Screen()), expected);
    // Both candidates fit on the screen, so no slew arrows are asked for.
    EXPECT_FALSE(active->SlewArrowRequest[0]);
    // Keys beside no candidate, the right keys and slewing do nothing.
    for (int key : {k4L, k1R, k4R, static_cast<int>(McduKeyRecord::kSlewDown)}) {
        PressKey(key);
        EXPECT_EQ(Text(0), "     DUPLICATE NAMES    ") << key;
        EXPECT_EQ(Text(2).substr(8, 4), "65N/") << key;
    }
    PressKey(k2L);
    EXPECT_EQ(Text(0).substr(14, 5), " KWP1");
    EXPECT_EQ(Text(8).substr(18, 3), "BNN");
    int bearing = 0;
    double distance = 0.0;
    ASSERT_EQ(std::sscanf(Text(8).c_str() + 3, "%d/%lf", &bearing, &distance), 2) << Text(8);
    // Bovingdon, 116 NM to the south-east; Bronnoy is 700 NM to the north.
    EXPECT_NEAR(distance, 116.3, 0.5);
    EXPECT_NEAR(bearing, 147, 1);
}

TEST_F(ProgressPageTest, duplicate_names_cancelled_with_6l_takes_no_place)
{
    ShowProg();
    // The list can be opened from either key, and cancelling must leave both lines as empty as
    // they were.
    for (int key : {k3L, k4R}) {
        SCOPED_TRACE(key);
        Enter("BNN", key);
        ASSERT_EQ(Text(0), "     DUPLICATE NAMES    ");
        PressKey(k6L);
        EXPECT_EQ(manager->GetCurrentPageId(), CProgressPage::kPageId);
        EXPECT_EQ(Text(0).substr(14, 5), " KWP1");
        EXPECT_EQ(Text(6), "*[     ]                ");
        EXPECT_EQ(Text(8), " --- / ----  TO [     ] ");
    }
    // The UPDATE AT choice waits for 3R.
    Enter("BNN", k3L);
    // The first candidate is the northern one at 65 degrees 27.4 minutes, so the latitude shows
    // which of the two was taken.
    PressKey(k1L);
    EXPECT_EQ(Text(6).substr(17, 4), "BNN*");
    EXPECT_EQ(Text(6).substr(0, 7), "6527.4N");
}

TEST_F(ProgressPageTest, eleven_candidates_slew_in_the_list)
{
    ShowProg();
    Enter("O", k4R);
    // Eleven candidates do not fit on the five lines of the list, so the arrows are offered.
    EXPECT_TRUE(active->SlewArrowRequest[0]);
    const std::string first = Text(2);
    const std::string second = Text(4);
    PressKey(McduKeyRecord::kSlewDown);
    EXPECT_EQ(Text(2), second);
    // Six steps from the top already bring the eleventh candidate to the fifth line. The extra
    // presses make sure that the list has reached its stop.
    for (int i = 0; i < 10; ++i)
        PressKey(McduKeyRecord::kSlewDown);
    // The list stops with the eleventh candidate on line 5, the last that can be chosen.
    const std::string last = Text(10);
    EXPECT_NE(last, std::string(24, ' '));
    PressKey(McduKeyRecord::kSlewDown);
    EXPECT_EQ(Text(10), last);
    const std::string tenth = Text(8);
    PressKey(McduKeyRecord::kSlewUp);
    EXPECT_EQ(Text(10), tenth);
    for (int i = 0; i < 10; ++i)
        PressKey(McduKeyRecord::kSlewUp);
    EXPECT_EQ(Text(2), first);
    PressKey(k1L);
    EXPECT_EQ(Text(8).substr(18, 1), "O");
}

TEST_F(ProgressPageTest, the_list_measures_distances_from_a_reference_position_when_it_has_one)
{
    // The list is used directly, without the page manager, so the value returned by Update can be
    // checked for each key.
    CChooseNavAidPage list;
    ASSERT_TRUE(list.Initialise(record.get(), 0, active.get())) << list.GetErrorText();
    int candidates[CChooseNavAidPage::kCandidates];
    ASSERT_TRUE(WayPointManager().FindWayPoints("BNN", candidates, CChooseNavAidPage::kCandidates));
    list.SetReferencePosition(kEgccLatitude, kEgccLongitude);
    // Key 0 means that no key was pressed: the list is drawn and no choice is reported.
    EXPECT_EQ(list.Update(0, nullptr, candidates), CChooseNavAidPage::kNoChoice);
    // Bronnoy's distance fills the blanks before the heading; Bovingdon's is on its own label.
    EXPECT_EQ(Line(1), "  848NM  LAT/LONG  FREQ |gggggwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(3), "  116                   |gggggwwwwwwwwwwwwwwwwwww");
    // The result is the chosen entry of the array that was passed in, not the row number.
    EXPECT_EQ(list.Update(k2L, nullptr, candidates), candidates[1]);
    EXPECT_EQ(list.Update(k6L, nullptr, candidates), CChooseNavAidPage::kCancelled);

    // Without a reference the list is loaded again and shows no distances.
    list.SetReferencePosition(-90.0, 0.0);
    // Latitude -90 with longitude 0 stands for having no reference position.
    list.Update(0, nullptr, candidates);
    EXPECT_EQ(Text(1), "         LAT/LONG  FREQ ");
    EXPECT_EQ(Text(3), std::string(24, ' '));
}

TEST_F(ProgressPageTest, a_cruise_level_at_1l_is_taken_and_in_cruise_the_to_waypoint_takes_it)
{
    AppendWayPoint(*route, "MCT", 53.356944, -2.262222);
    // Slot 1 of the plan is the waypoint being flown to, the one that takes a new level in cruise.
    AppendWayPoint(*route, "DTY", kDtyLatitude, kDtyLongitude);
    AppendWayPoint(*route, "BNN", 51.726111, -0.549722);
    ShowProg();
    // A level is accepted with or without the FL in front, and is stored with it.
    Enter("310", k1L);
    EXPECT_STREQ(active->CruiseFlightLevel.text, "FL310");
    EXPECT_EQ(Text(2).substr(0, 5), "FL310");
    EXPECT_EQ(route->GetWayPoint(1)->GetCruiseFlightLevel(), 0) << "only in cruise";

    active->FmsPhase = 4;
    Enter("FL330", k1L);
    EXPECT_NEAR(active->CruiseAltitude, 33000 * Units::kFootLegacy, 1e-6);
    EXPECT_EQ(route->GetWayPoint(1)->GetCruiseFlightLevel(), 330);
    EXPECT_EQ(route->GetWayPoint(2)->GetCruiseFlightLevel(), 0);
    // 33000 ft is 10058 m, and 15 - 0.0065 x 10058 = -50.4 degrees.
    EXPECT_NEAR(active->CruiseIsaTemperature, -50.4, 0.1);

    // A refused level changes nothing.
    Enter("FL500", k1L);
    EXPECT_STREQ(active->CruiseFlightLevel.text, "FL330");
    EXPECT_EQ(route->GetWayPoint(1)->GetCruiseFlightLevel(), 330);
}

TEST_F(ProgressPageTest, report_at_2l_and_the_other_keys_stay)
{
    ShowProg();
    // None of these keys has a function on this page with an empty scratchpad, so the page must
    // stay in view after each.
    for (int key : {k4L, k1L + 4, k6L, k2R, k6R}) {
        PressKey(key);
        EXPECT_EQ(manager->GetCurrentPageId(), CProgressPage::kPageId) << key;
    }
    PressKey(k2L);
    EXPECT_EQ(manager->GetCurrentPageId(), CReportPage::kPageId);
}

} // namespace
