// F-PLN through the page manager over the shipped navigation data and airports:
// the first plan built from FROM/TO, the lines and title, the revision pages a
// line key asks for, CLR, waypoints typed at a line (DUPLICATE NAMES among
// them), the temporary plan's ERASE/INSERT, a pending NEW DEST, slewing and the
// SEC copy. Refused entries leave the plan and the FMC data block as they were.
#include "core/Units.h"
#include "mcdu/pages/CFlightPlanPage.h"
#include "McduEntryFixture.h"
#include "McduPageFixture.h"
#include "McduShippedData.h"
#include "navdata/CAirportManager.h"
#include "navdata/WayPointManager.h"

#include <string>
#include <vector>

namespace {

constexpr int kFpln = CFlightPlanPage::kPageId;
constexpr int kSecFpln = CFlightPlanPage::kSecPageId;
constexpr int kInitKey = McduKeyRecord::kInit;
constexpr int kFplnKey = McduKeyRecord::kFPlan;
constexpr int kSlewUp = McduKeyRecord::kSlewUp;
constexpr int kSlewDown = McduKeyRecord::kSlewDown;
// The line keys are numbered in sequence down the screen, so a row index can be added to k1L or
// k1R; several tests below press k1L + slot this way.
constexpr int k2L = k1L + 1;
constexpr int k4L = k1L + 3;
constexpr int k5L = k1L + 4;
constexpr int k2R = k1R + 1;
constexpr int k3R = k1R + 2;
constexpr int k4R = k1R + 3;
constexpr int k5R = k1R + 4;

// This is exactly 24 characters, the full width of a screen line (7 + 10 spaces + 7), so it can be
// compared with a whole data line without padding.
const std::string kEraseInsert = "<-ERASE          INSERT*";

using mcdu_test::NavaidIndex;

// Each test drives the pages through key presses and then checks both the drawn screen and the
// state behind it: the route manager's waypoints and the fields of the active block. On an
// unslewed plan, slot n is drawn on line n + 1, which is why slot numbers and key offsets are used
// interchangeably.
class FlightPlanPageTest : public McduEntryFixture
{
protected:
    // The base fixture has to run first, because the lines after it use its record, secondary
    // block and routes.
    void SetUp() override
    {
        McduEntryFixture::SetUp();
        mcdu_test::UseShippedCompanyRoutes(*record);
        // A fatal assertion inside a helper returns from the helper alone. The wrapper makes SetUp
        // stop here too, so no plan is bound when the airports failed to load.
        ASSERT_NO_FATAL_FAILURE(mcdu_test::LoadShippedAirports());
        BindActivePlan();
        // The secondary route works on its own block and its own Perf, which lets the SEC test
        // change one plan and check that the other stays empty.
        secondaryRoute->InitialiseRouteManagement(secondary.get(), &secondary->Perf);
        // The counters are set through the class and not through a page object. Starting them at
        // zero makes generated names predictable: the first lat/long entry of a test is LL01 and
        // the first place/bearing/distance entry PBD01.
        CMcduBasePage::SetPilotWaypointCounters({0, 0, 0, 0});
    }
    void TearDown() override { CAirportManager::UnloadForTest(); }

    // FROM/TO typed on INIT A, then the F-PLN key.
    void EnterFromTo(const char* fromTo = "EGCC/EGLL")
    {
        // INIT A accepts the airport pair, but the plan is judged on the F-PLN page, so this ends
        // there. A caller that needs another page must open it afterwards.
        PressFunctionKey(kInitKey);
        Enter(fromTo, k1R);
        // Back from the company-route list INIT A takes the airports.
        PressFunctionKey(kInitKey);
        PressFunctionKey(kFplnKey);
    }
    // A plan of count waypoints W0, W1 ... in a line north of Manchester.
    void BuildPlan(int count)
    {
        // Clearing first lets a test call this repeatedly and get the same plan each time.
        // Latitude grows by 0.1 degree per slot, about 6 nautical miles, so no two waypoints share
        // a position.
        route->ClearFlightPlan();
        for (int i = 0; i < count; ++i)
            AppendWayPoint(*route, ("W" + std::to_string(i)).c_str(), 53.0 + 0.1 * i, -2.0);
        route->SetFlightPlanEntered();
    }
    void Clr(int key)
    {
        // The clear flag is set by hand alongside the CLR text. An accepted clear resets it, which
        // the tests check through ClearSet[0] after the key press.
        active->ClearSet[0] = true;
        Enter("CLR", key);
    }
    int Page() const { return manager->GetCurrentPageId(); }
    // Writes a plan as one string, with idents separated by single spaces, so that order, count
    // and markers are compared at once. An empty plan gives an empty string.
    static std::string Idents(CRouteManager& plan)
    {
        std::string text;
        for (int slot = 0; slot < plan.GetNumberOfWayPoints(); ++slot) {
            // The record is zeroed anew for each slot, so nothing read from the slot before can
            // carry over into this one.
            waypoint w{};
            plan.GetWayPointData(slot, &w);
            if (!text.empty())
                text += ' ';
            // Discontinuities and the end-of-route marker are named by type, whatever their ident
            // holds. An END_WAYPOINT is not the marker: it prints its ident, so a finished plan
            // ends in "EGLL END".
            text += w.type == DISC_WAYPOINT ? "DISC" : w.type == END_OF_ROUTE_WAYPOINT ? "END" : w.ident;
        }
        return text;
    }
    std::string Plan() { return Idents(*route); }
    // Data line n (1-6) and label n (1-6): text and colours.
    std::string Data(int line) { return Line(2 * line); }
    std::string Label(int line) { return Line(2 * line - 1); }
    std::string DataText(int line) { return Text(2 * line); }
    std::string Message() const { return mcdu_test::EntryMessage(*active); }
    // Returns a copy of the slot's data for reading. To change a waypoint in the plan, the tests
    // go through route->GetWayPoint, which gives a pointer.
    waypoint At(int slot)
    {
        waypoint w{};
        route->GetWayPointData(slot, &w);
        return w;
    }
};

TEST_F(FlightPlanPageTest, from_to_on_init_a_gives_origin_discontinuity_destination_and_end_of_plan)
{
    EnterFromTo();
    ASSERT_EQ(Page(), kFpln);
    EXPECT_EQ(Plan(), "EGCC DISC EGLL END");
    // The blank white line comes first and the later pieces are laid over it at their columns. The
    // conversion is called by name because EXPECT_EQ compares the two types as given and would not
    // turn the builder into a string.
    EXPECT_EQ(Line(0), ExpectedLine()
                           .At(0, std::string(24, ' '), 'w')
                           .At(2, "FROM", 'w')
                           .At(9, "EGCC", 'g')
                           .At(23, "}", 'w')
                           .
                           operator std::string());
    EXPECT_EQ(Text(1), "         TIME   SPD/ALT ");
    EXPECT_EQ(Data(1).substr(0, 4), "EGCC");
    EXPECT_EQ(Data(1).substr(25, 4), "GGGG");
    EXPECT_EQ(Data(2), "---F-PLN DISCONTINUITY--|" + std::string(24, 'W'));
    EXPECT_EQ(DataText(3).substr(0, 4), "EGLL");
    EXPECT_EQ(Data(4), "---- END OF F-PLN ----  |" + std::string(24, 'W'));
    // The destination line follows the route manager's destination record.
    for (int i = 0; i < 4; ++i) {
        // The route pass goes before the display step, so each redraw sees what the pass has just
        // worked out.
        route->DoRouteManagement();
        Step();
    }
    EXPECT_EQ(Text(11), "DEST    TIME  DIST  EFOB");
    EXPECT_EQ(DataText(6).substr(0, 4), "EGLL");

    // Entered again, the plan stays as it is.
    PressFunctionKey(kInitKey);
    Enter("EGCC/EGLL", k1R);
    PressFunctionKey(kFplnKey);
    EXPECT_EQ(Plan(), "EGCC DISC EGLL END");
}

TEST_F(FlightPlanPageTest, without_a_plan_it_shows_title_labels_and_destination_line_and_ignores_line_keys)
{
    Show(kFpln);
    EXPECT_EQ(Text(0), "  FROM                 }");
    EXPECT_EQ(Text(1), "         TIME   SPD/ALT ");
    EXPECT_EQ(Text(11), "DEST    TIME  DIST  EFOB");
    // -7 is a marker that no line key could store as a slot. If it is still there after all the
    // presses, none of them wrote to the field.
    active->LatRevSlot = -7;
    // The loop relies on the left and right line keys having consecutive numbers from 1L to 6R.
    for (int key = k1L; key <= k6R; ++key) {
        PressKey(key);
        EXPECT_EQ(Page(), kFpln) << key;
    }
    EXPECT_EQ(active->LatRevSlot, -7);
    EXPECT_EQ(route->GetNumberOfWayPoints(), 0);

    active->OffsetActive = true;
    Step();
    EXPECT_EQ(Text(0), "       FROM   OFST     }");
}

TEST_F(FlightPlanPageTest, a_new_from_to_on_init_a_gives_a_new_first_plan)
{
    EnterFromTo();
    ASSERT_EQ(Plan(), "EGCC DISC EGLL END");
    PressFunctionKey(kInitKey);
    Enter("EGCC/LFPG", k1R);
    PressFunctionKey(kInitKey);
    PressFunctionKey(kFplnKey);
    EXPECT_EQ(Plan(), "EGCC DISC LFPG END");
    // Both change flags must be down once the new plan has been built; the second FROM/TO pair is
    // then fully taken over.
    EXPECT_FALSE(active->FromToChanged[0] || active->FromToChanged[1]);
}

TEST_F(FlightPlanPageTest, a_left_line_key_names_the_waypoint_and_opens_the_lateral_revision_of_its_kind)
{
    struct Case
    {
        int slot;
        int type;
        int phase;
        int page;
        bool message;
    };
    // The order of precedence shows in the rows. A hold wins over the TO waypoint, and the TO
    // waypoint wins over a temporary type. The runway phase turns a standard waypoint into page
    // 27, yet a destination in that same phase still gives page 36.
    const Case cases[] = {
        {0, SID_WAYPOINT, POF_RUNWAY, 27, false},      // the origin: runway phase
        {1, STANDARD_WAYPOINT, POF_CRUISE, 44, false}, // the TO waypoint
        {1, HOLD_WAYPOINT, POF_CRUISE, 67, false},     // a hold, even as TO waypoint
        {1, TEMP_SID_WAYPOINT, POF_CRUISE, 44, false}, // TO overrides the temporary plan
        {2, STANDARD_WAYPOINT, POF_CRUISE, 35, false},
        {2, SID_WAYPOINT, POF_CLIMB, 35, false},
        {2, STAR_WAYPOINT, POF_APPROACH, 35, false},
        {2, ALTN_ROUTE_WAYPOINT, POF_CRUISE, 35, false},
        {2, COMPUTED_WAYPOINT, POF_CRUISE, 35, false},
        {2, HOLD_WAYPOINT, POF_CRUISE, 67, false},
        {2, STANDARD_WAYPOINT, POF_RUNWAY, 27, false}, // runway phase wins
        {3, RUNWAY_WAYPOINT, POF_CRUISE, 27, false},
        {3, END_WAYPOINT, POF_RUNWAY, 36, false},
        {3, END_RWY_WAYPOINT, POF_RUNWAY, 36, false},
        {2, DISC_WAYPOINT, POF_CRUISE, kFpln, false},
        {2, END_OF_ROUTE_WAYPOINT, POF_CRUISE, kFpln, false},
        {2, TEMPORAY_WAYPOINT, POF_CRUISE, kFpln, true},
        {2, TEMP_STAR_WAYPOINT, POF_APPROACH, kFpln, true},
    };
    // The plan is built once and altered in place, so each case puts back the type and phase it
    // changed. Otherwise slot 1 or 3 would keep an odd type and affect how later cases are drawn.
    BuildPlan(6);
    for (const Case& c : cases) {
        CWayPoint* w = route->GetWayPoint(c.slot);
        const int type = w->GetType();
        const int phase = w->GetPhase();
        w->SetType(c.type);
        w->SetPhase(c.phase);
        Show(kFpln);
        ForgetMessages();
        active->LatRevSlot = -7;
        PressKey(k1L + c.slot);
        EXPECT_EQ(Page(), c.page) << c.slot << " type " << c.type;
        // The slot is recorded even when no page opens: a discontinuity at slot 2 leaves the F-PLN
        // showing but sets LatRevSlot to 2. The alternate origin after the loop differs, as it
        // leaves the field at -7.
        EXPECT_EQ(active->LatRevSlot, c.slot) << c.type;
        EXPECT_EQ(Message(), c.message ? "TEMPORARY F-PLN EXISTS" : "") << c.type;
        EXPECT_EQ(active->MessageSlot[0].colour, 0);
        w->SetType(type);
        w->SetPhase(phase);
    }

    // The first alternate waypoint does not take a revision.
    route->GetWayPoint(2)->SetType(ALTN_ORIGIN_WAYPOINT);
    Show(kFpln);
    active->LatRevSlot = -7;
    PressKey(k1L + 2);
    EXPECT_EQ(Page(), kFpln);
    EXPECT_EQ(active->LatRevSlot, -7);
}

TEST_F(FlightPlanPageTest, a_right_line_key_opens_vert_rev_for_a_plan_waypoint_of_the_database)
{
    struct Case
    {
        int type;
        int databaseIndex;
        int page;
    };
    // For a standard waypoint the database index decides: 0 is a valid index and opens the page,
    // -1 does not. SID and STAR points open it even with -1. The destination, discontinuity, ILS
    // and temporary types stay on the F-PLN although their index is 12.
    const Case cases[] = {
        {STANDARD_WAYPOINT, 0, 50},     {SID_WAYPOINT, 12, 50},          {STAR_WAYPOINT, 12, 50},
        {COMPUTED_WAYPOINT, 12, 50},    {STANDARD_WAYPOINT, -1, kFpln},  {END_WAYPOINT, 12, kFpln},
        {DISC_WAYPOINT, 12, kFpln},     {ILS_INCPT_WAYPOINT, 12, kFpln}, {ILS_DECEL_WAYPOINT, 12, kFpln},
        {TEMPORAY_WAYPOINT, 12, kFpln}, {SID_WAYPOINT, -1, 50},          {STAR_WAYPOINT, -1, 50},
    };
    for (const Case& c : cases) {
        route->ClearFlightPlan();
        AppendWayPoint(*route, "W0", 53.0, -2.0);
        AppendWayPoint(*route, "W1", 53.1, -2.0);
        AppendWayPoint(*route, "W2", 53.2, -2.0, c.type, POF_CRUISE, c.databaseIndex);
        Show(kFpln);
        active->VertRevSlot = -7;
        PressKey(k3R);
        EXPECT_EQ(Page(), c.page) << c.type << " " << c.databaseIndex;
        // Unlike the lateral key, the right key writes its slot only when the revision opens, so
        // the marker survives each refusal.
        EXPECT_EQ(active->VertRevSlot, c.page == kFpln ? -7 : 2) << c.type;
    }
}

TEST_F(FlightPlanPageTest, the_right_key_of_a_hold_line_toggles_its_exit)
{
    BuildPlan(4);
    CWayPoint* hold = route->GetWayPoint(2);
    hold->SetType(HOLD_WAYPOINT);
    // Hold kind 2 offers "EXIT*" and kind 3 offers "HOLD*": the prompt names what the next press
    // will do. It fills the last five columns, 19 to 23.
    hold->SetHoldKind(2);
    Show(kFpln);
    EXPECT_EQ(DataText(3).substr(19, 5), "EXIT*");
    PressKey(k3R);
    EXPECT_EQ(Page(), kFpln);
    EXPECT_EQ(hold->GetHoldKind(), 3);
    EXPECT_TRUE(active->HoldExitArmed);
    EXPECT_EQ(DataText(3).substr(19, 5), "HOLD*");
    PressKey(k3R);
    EXPECT_EQ(hold->GetHoldKind(), 2);
    EXPECT_EQ(DataText(3).substr(19, 5), "EXIT*");
}

TEST_F(FlightPlanPageTest, clr_and_a_line_key_remove_the_discontinuity_and_clr_at_a_right_key_its_constraints)
{
    EnterFromTo();
    Clr(k2L);
    EXPECT_EQ(Plan(), "EGCC EGLL END");
    EXPECT_FALSE(active->ClearSet[0]);
    EXPECT_EQ(DataText(2).substr(0, 4), "EGLL");
    EXPECT_EQ(Page(), kFpln);

    BuildPlan(4);
    Show(kFpln);
    // The leading slash means the speed is left out, so the result is a plain altitude constraint.
    // An entry with both parts, such as 250/FL100, gives SPD_AT_ALT instead.
    Enter("/5000", k3R);
    ASSERT_EQ(At(2).constraint, AT_ALT);
    // The same CLR removes a waypoint at a left key but just the constraint at a right key, so the
    // plan has to keep all four points here.
    Clr(k3R);
    EXPECT_EQ(At(2).constraint, NO_CSTR);
    EXPECT_FALSE(active->ClearSet[0]);
    EXPECT_EQ(Plan(), "W0 W1 W2 W3");
}

TEST_F(FlightPlanPageTest, an_ident_typed_at_a_line_goes_in_front_of_it)
{
    EnterFromTo();
    Enter("DTY", k2L);
    EXPECT_EQ(Plan(), "EGCC DTY DISC EGLL END");
    EXPECT_EQ(At(1).databaseIndex, NavaidIndex("DTY", -1));
    EXPECT_EQ(DataText(2).substr(0, 3), "DTY");

    // A lat/long entry becomes a pilot waypoint.
    Enter("N5200.0/W00130.0", k4L);
    EXPECT_EQ(Plan(), "EGCC DTY DISC LL01 EGLL END");
    // The entry is in degrees and minutes: N5200.0 is 52 degrees 00.0 minutes, and W00130.0 is 1
    // degree 30.0 minutes west, stored as -1.5.
    EXPECT_NEAR(At(3).latitude, 52.0, 1e-9);
    EXPECT_NEAR(At(3).longitude, -1.5, 1e-9);

    // A place/bearing/distance and a place/distance entry become pilot waypoints too.
    Enter("DTY/090/10", k5L);
    EXPECT_EQ(Plan(), "EGCC DTY DISC LL01 PBD01 EGLL END");
    Enter("DTY/10", k4L);
    EXPECT_NE(Plan().find("PD01"), std::string::npos) << Plan();

    // At 1L the entry waits.
    Type("OCK");
    PressKey(k1L);
    EXPECT_EQ(Plan().find("OCK"), std::string::npos);
    EXPECT_EQ(Page(), kFpln);
}

TEST_F(FlightPlanPageTest, an_ident_of_two_navaids_opens_duplicate_names_and_the_chosen_one_goes_in)
{
    EnterFromTo();
    Enter("HON", k2L);
    ASSERT_TRUE(Text(0).find("DUPLICATE NAMES") != std::string::npos) << Text(0);
    EXPECT_EQ(Plan(), "EGCC DISC EGLL END");
    // The order of the two HON rows is not assumed. The VOR is found by its frequency, and its row
    // number then selects the matching left key.
    int vorRow = -1;
    int rows = 0;
    for (int r = 0; r < 5; ++r) {
        if (DataText(r + 1).substr(0, 3) == "HON")
            ++rows;
        if (DataText(r + 1).find("113.65") != std::string::npos)
            vorRow = r;
    }
    EXPECT_EQ(rows, 2);
    ASSERT_GE(vorRow, 0);
    PressKey(k1L + vorRow);
    Step();
    EXPECT_FALSE(Text(0).find("DUPLICATE NAMES") != std::string::npos);
    EXPECT_EQ(Plan(), "EGCC HON DISC EGLL END");
    EXPECT_EQ(At(1).databaseIndex, NavaidIndex("HON", 3));
    EXPECT_EQ(Page(), kFpln);

    // 6L there inserts nothing and the plan comes back.
    Enter("HON", k4L);
    ASSERT_TRUE(Text(0).find("DUPLICATE NAMES") != std::string::npos);
    PressKey(k6L);
    Step();
    EXPECT_EQ(Plan(), "EGCC HON DISC EGLL END");
    EXPECT_EQ(Page(), kFpln);
    EXPECT_EQ(Text(0).substr(2, 4), "FROM");
}

TEST_F(FlightPlanPageTest, a_waypoint_typed_after_the_destination_joins_the_alternate_route)
{
    route->ClearFlightPlan();
    for (int i = 0; i < 4; ++i)
        AppendWayPoint(*route, ("W" + std::to_string(i)).c_str(), 53.0 - 0.1 * i, -2.0);
    // The destination appears twice: in slot 4 as the end of the main route and in slot 5 as the
    // origin of the alternate route. Whatever comes after slot 5 belongs to the alternate part.
    AppendWayPoint(*route, "EGLL", 51.47, -0.46, END_WAYPOINT, POF_RUNWAY);
    AppendWayPoint(*route, "EGLL", 51.47, -0.46, ALTN_ORIGIN_WAYPOINT);
    AppendWayPoint(*route, "", 0.0, 0.0, DISC_WAYPOINT);
    AppendWayPoint(*route, "EGBB", 52.45, -1.75, ALTERNATE_WAYPOINT);
    Show(kFpln);
    PressKey(kSlewDown);
    PressKey(kSlewDown);
    Enter("DTY", k5L);
    EXPECT_EQ(Plan(), "W0 W1 W2 W3 EGLL EGLL DTY EGBB");
    EXPECT_EQ(At(6).type, ALTN_ROUTE_WAYPOINT);
}

TEST_F(FlightPlanPageTest, a_waypoint_that_a_full_plan_refuses_leaves_the_line_as_it_was)
{
    route->ClearFlightPlan();
    for (int i = 0; i < 244; ++i)
        AppendWayPoint(*route, ("W" + std::to_string(i)).c_str(), 50.0 + 0.01 * i, -2.0);
    AppendWayPoint(*route, "EGLL", 51.47, -0.46, END_WAYPOINT, POF_RUNWAY);
    AppendWayPoint(*route, "EGLL", 51.47, -0.46, ALTN_ORIGIN_WAYPOINT);
    AppendWayPoint(*route, "A1", 51.6, -0.8, ALTN_ROUTE_WAYPOINT);
    AppendWayPoint(*route, "", 0.0, 0.0, DISC_WAYPOINT);
    AppendWayPoint(*route, "EGBB", 52.45, -1.75, ALTERNATE_WAYPOINT);
    // 244 numbered waypoints and the five appended after them make 249, which must equal the limit
    // exactly. With one fewer the entry below would fit and the refusal would not be tested.
    ASSERT_EQ(route->GetNumberOfWayPoints(), kMaxReachablePlanWayPoints);
    // The AIRPORT key twice: the destination on line 1, the discontinuity on line 4.
    PressFunctionKey(McduKeyRecord::kAirport);
    PressFunctionKey(McduKeyRecord::kAirport);
    ASSERT_EQ(DataText(4), "---F-PLN DISCONTINUITY--");
    // An accepted waypoint would replace this discontinuity. A refused one must not, so the
    // removal may not happen unless the insertion succeeds.
    Enter("DTY", k4L);
    EXPECT_EQ(route->GetNumberOfWayPoints(), kMaxReachablePlanWayPoints);
    EXPECT_EQ(At(247).type, DISC_WAYPOINT);
    EXPECT_EQ(DataText(4), "---F-PLN DISCONTINUITY--");
}

TEST_F(FlightPlanPageTest, refused_entries_leave_the_plan_and_the_block_as_they_were)
{
    struct Case
    {
        const char* text;
        int key;
        const char* message;
        int colour;
    };
    // The rows mix unknown idents, bad formats, values out of range and lines that take no entry.
    // N9100.0 lies beyond 90 degrees of latitude and DTY/400 beyond 360 degrees of bearing. An
    // empty message means that the key is ignored silently.
    const Case cases[] = {
        {"ZZQX", k2L, "ZZQX NOT IN DATA BASE", 0},    {"HON/090-BNN/180", k2L, "FCN NOT AVAILABLE", 3},
        {"N9100.0/W00130.0", k2L, "FORMAT ERROR", 0}, {"DTY/400/10", k2L, "FORMAT ERROR", 0},
        {"999", k3R, "ENTRY OUT OF RANGE", 0},        {";", k2L, "", 0}, // OVFY on a discontinuity
        {"/ABC", k3R, "FORMAT ERROR", 0},             {"/5000", k2R, "NOT ALLOWED", 0},
        {"HON", k1L, "NOT ALLOWED", 0}, // the origin's line takes no entry
    };
    EnterFromTo();
    Enter("DTY", k3L);
    ASSERT_EQ(Plan(), "EGCC DISC DTY DISC EGLL END");
    for (const Case& c : cases) {
        const std::string plan = Plan();
        Type(c.text);
        Step();
        ForgetMessages();
        // The snapshot comes after typing, stepping and forgetting old messages, so a difference
        // found later can come only from the line key.
        auto before = Snapshot();
        PressKey(c.key);
        EXPECT_EQ(Plan(), plan) << c.text;
        EXPECT_EQ(Page(), kFpln) << c.text;
        EXPECT_EQ(Message(), c.message) << c.text;
        // The colour is compared where there is a message whose text lacks "ERR". For FORMAT ERROR
        // the colour column of the table is not used.
        if (c.message[0] != '\0' && std::string(c.message).find("ERR") == std::string::npos) {
            EXPECT_EQ(active->MessageSlot[0].colour, c.colour) << c.text;
        }
        EXPECT_TRUE(Unchanged(*before)) << c.text;
        Type("");
        Step();
    }
    // Slot 1 is the discontinuity that the ";" was pressed on; it must not have been marked as
    // overflown.
    EXPECT_EQ(At(1).overfly, 0);
}

TEST_F(FlightPlanPageTest, ovfy_marks_a_waypoint_and_a_speed_altitude_entry_constrains_it)
{
    BuildPlan(4);
    Show(kFpln);
    Type(";");
    PressKey(k3L);
    EXPECT_EQ(At(2).overfly, 1);
    EXPECT_EQ(DataText(3).substr(7, 1), ";");
    EXPECT_EQ(Plan(), "W0 W1 W2 W3");

    Enter("250/FL100", k3R);
    EXPECT_EQ(At(2).constraint, SPD_AT_ALT);
    EXPECT_EQ(Page(), kFpln);
}

TEST_F(FlightPlanPageTest, the_right_key_of_a_procedure_point_takes_its_constraints)
{
    // BNN and NHT45 of a STAR come from the procedure files, with no database index.
    route->ClearFlightPlan();
    // Slots 2, 3 and 4 all lack a database index; what separates them is the type. The two STAR
    // points take constraints and the standard one in slot 4 refuses them.
    AppendWayPoint(*route, "W0", 53.0, -2.0);
    AppendWayPoint(*route, "W1", 52.5, -1.0);
    AppendWayPoint(*route, "BNN", 51.7, -0.6, STAR_WAYPOINT, POF_DESCENT, -1);
    AppendWayPoint(*route, "NHT45", 51.6, -0.5, STAR_WAYPOINT, POF_DESCENT, -1);
    AppendWayPoint(*route, "W4", 51.5, -0.4, STANDARD_WAYPOINT, POF_DESCENT, -1);
    route->SetFlightPlanEntered();
    Show(kFpln);
    ForgetMessages();
    Enter("/-FL250", k3R);
    EXPECT_EQ(At(2).constraint, BELOW_ALT);
    // The minus sign makes the altitude an upper limit. FL250 is 25000 feet, converted here with
    // the same foot factor as the 5000 below; the tolerance of 1.0 absorbs rounding.
    EXPECT_NEAR(At(2).targetAltitude, 25000.0 * Units::kFootLegacy, 1.0);
    Enter("/5000", k4R);
    EXPECT_EQ(At(3).constraint, AT_ALT);
    EXPECT_NEAR(At(3).targetAltitude, 5000.0 * Units::kFootLegacy, 1.0);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Page(), kFpln);
    // A waypoint in no database and no procedure refuses the entry and says so.
    Enter("/5000", k5R);
    EXPECT_EQ(At(4).constraint, NO_CSTR);
    EXPECT_EQ(Message(), "NOT ALLOWED");
    // The scratchpad has to be empty before the next press, since with text in it a right key is
    // taken as a constraint entry and not as a request for VERT REV.
    Type("");
    Step();
    // With an empty scratchpad the key opens VERT REV at the procedure point.
    PressKey(k3R);
    EXPECT_EQ(Page(), 50);
    EXPECT_EQ(active->VertRevSlot, 2);
}

TEST_F(FlightPlanPageTest, a_temporary_plan_shows_tempy_and_erase_insert_and_6r_keeps_it)
{
    EnterFromTo();
    // A revision page's temporary waypoint in front of the destination.
    route->InsertWayPoint(2, NavaidIndex("OCK", -1), TEMPORAY_WAYPOINT);
    active->TemporaryRevision = true;
    // The plan is kept as text because INSERT must alter just the waypoint's type: idents and
    // order have to be the same afterwards.
    const std::string plan = Plan();
    ASSERT_EQ(At(2).type, TEMPORAY_WAYPOINT) << plan;
    Step();
    EXPECT_EQ(Line(0).substr(0, 24), "          TEMPY        }");
    EXPECT_EQ(Line(0).substr(25 + 10, 5), "aaaaa");
    EXPECT_EQ(Data(3).substr(0, 3), "OCK");
    EXPECT_EQ(Data(3).substr(25, 3), "AAA");
    EXPECT_EQ(Data(6), kEraseInsert + "|" + std::string(24, 'A'));
    EXPECT_EQ(Text(11), std::string(24, ' '));

    // A temporary waypoint takes no revision.
    PressKey(k1L + 2);
    EXPECT_EQ(Page(), kFpln);
    EXPECT_EQ(Message(), "TEMPORARY F-PLN EXISTS");

    PressKey(k6R);
    EXPECT_EQ(Page(), kFpln);
    EXPECT_EQ(At(2).type, STANDARD_WAYPOINT);
    EXPECT_FALSE(active->TemporaryRevision);
    EXPECT_EQ(Text(0).substr(2, 4), "FROM");
    EXPECT_EQ(Data(3).substr(25, 3), "GGG");
    EXPECT_EQ(Text(11), "DEST    TIME  DIST  EFOB");
    EXPECT_EQ(Plan(), plan);
}

TEST_F(FlightPlanPageTest, six_l_erases_the_temporary_plan_and_opens_the_destination_lat_rev)
{
    EnterFromTo();
    route->InsertWayPoint(2, NavaidIndex("OCK", -1), TEMPORAY_WAYPOINT);
    active->TemporaryRevision = true;
    Show(kFpln);
    PressKey(k6L);
    EXPECT_EQ(Page(), 36);
    EXPECT_EQ(Plan().find("OCK"), std::string::npos) << Plan();
    EXPECT_FALSE(active->TemporaryRevision);

    // Without one it only opens the page.
    const std::string plan = Plan();
    // The first press left the display on page 36, so the F-PLN has to be shown again before 6L
    // can be tried without a temporary plan.
    Show(kFpln);
    PressKey(k6L);
    EXPECT_EQ(Page(), 36);
    EXPECT_EQ(Plan(), plan);
}

TEST_F(FlightPlanPageTest, a_pending_new_dest_shows_its_line_refuses_revisions_and_6l_cancels_it)
{
    EnterFromTo();
    Clr(k2L);
    BasePageUnderTest entry;
    // The helper page is bound to the same record, block and route as the F-PLN page, so the new
    // destination it leaves pending is seen there without going through a revision page.
    ASSERT_TRUE(entry.Bind(record.get(), active.get(), route.get()));
    ASSERT_TRUE(entry.NewDestinationEntry("EGBB"));
    Show(kFpln);
    EXPECT_EQ(Text(0).substr(10, 5), "TEMPY");
    EXPECT_EQ(Text(9), "DEST    TIME  DIST  EFOB");
    char expected[32];
    // The distance is read from the block, not fixed in the test. The format pads it to four
    // places with room for a sign, and just the first part of the line, up to the dashes, is
    // compared.
    std::snprintf(expected, sizeof expected, " %s   ---   % 4d ---", "EGBB", active->NewDestDistance);
    EXPECT_EQ(DataText(5).substr(0, std::string(expected).size()), expected);
    EXPECT_EQ(DataText(6), kEraseInsert);

    active->LatRevSlot = -7;
    for (int key : {k1L, k2L, k1R, k3R}) {
        PressKey(key);
        EXPECT_EQ(Page(), kFpln);
    }
    EXPECT_EQ(active->LatRevSlot, -7);

    PressKey(k6L);
    EXPECT_EQ(Page(), 36);
    EXPECT_FALSE(active->NewDestPending);
}

TEST_F(FlightPlanPageTest, six_r_applies_a_pending_new_dest_and_restarts_the_arrival_pages)
{
    EnterFromTo();
    Clr(k2L);
    BasePageUnderTest entry;
    ASSERT_TRUE(entry.Bind(record.get(), active.get(), route.get()));
    ASSERT_TRUE(entry.NewDestinationEntry("EGBB"));
    // The alternate is put into a state that the change must undo: accepting a new destination
    // brings AltnState from 2 to 1 and the ident back to "NONE".
    active->AltnEnabledAsDest = true;
    active->AltnState = 2;
    Show(kFpln);
    PressKey(k6R);
    EXPECT_FALSE(active->NewDestPending);
    EXPECT_EQ(active->AltnState, 1);
    EXPECT_STREQ(active->AltnIdent, "NONE");
    EXPECT_TRUE(active->ArrivalResetRequest[0]);
    EXPECT_NE(Plan().find("EGBB"), std::string::npos) << Plan();
}

TEST_F(FlightPlanPageTest, slewing_stops_with_the_last_two_waypoints_on_top_and_page_keys_switch_columns)
{
    BuildPlan(8);
    Show(kFpln);
    EXPECT_EQ(Screen().slewArrows, 1);
    PressKey(kSlewUp);
    EXPECT_EQ(DataText(1).substr(0, 2), "W0");
    // Six presses reach the last position, W6 with W7 below it (8 - 2 = 6). The other four must
    // not be counted up, or the single press back would not show at once.
    for (int i = 0; i < 10; ++i)
        PressKey(kSlewDown);
    EXPECT_EQ(DataText(1).substr(0, 2), "W6");
    EXPECT_EQ(DataText(2).substr(0, 2), "W7");
    // One press back moves at once.
    PressKey(kSlewUp);
    EXPECT_EQ(DataText(1).substr(0, 2), "W5");

    PressKey(McduKeyRecord::kNextPage);
    EXPECT_EQ(Text(0).substr(23, 1), "{");
    EXPECT_EQ(Text(1), "         EFOB   WIND    ");
    PressKey(McduKeyRecord::kPreviousPage);
    EXPECT_EQ(Text(0).substr(23, 1), "}");

    // A plan cut short: the lines and the next slew start from the last two waypoints.
    PressKey(kSlewDown);
    // The top stands at slot 6 when the cut removes W3 to W6. Four waypoints remain, so the top
    // falls back to 4 - 2 = 2, which is W2. The next slew up gives W1, which shows that the stored
    // position was corrected and not just the drawing.
    route->CutBetween(7, 3);
    ASSERT_EQ(Plan(), "W0 W1 W2 W7");
    Step();
    EXPECT_EQ(DataText(1).substr(0, 2), "W2");
    PressKey(kSlewUp);
    EXPECT_EQ(DataText(1).substr(0, 2), "W1");

    BuildPlan(8);
    // The top is still at W1 from the slew before, as rebuilding the plan does not reset it; four
    // presses more bring W5.
    for (int i = 0; i < 4; ++i)
        PressKey(kSlewDown);
    ASSERT_EQ(DataText(1).substr(0, 2), "W5");
    // Back from a revision the plan is where it was; from another page it starts at the top.
    PressKey(k1L + 2);
    ASSERT_EQ(Page(), 35);
    EXPECT_EQ(active->LatRevSlot, 7);
    Show(kFpln);
    EXPECT_EQ(DataText(1).substr(0, 2), "W5");
    PressFunctionKey(kInitKey);
    PressFunctionKey(kFplnKey);
    EXPECT_EQ(DataText(1).substr(0, 2), "W0");
}

TEST_F(FlightPlanPageTest, with_a_new_dest_pending_slewing_stops_three_lines_above_it)
{
    BuildPlan(10);
    active->NewDestPending = true;
    active->NewDestSlot = 7;
    BoundedCopy(active->NewDestIdent, "EGBB", static_cast<int>(sizeof active->NewDestIdent));
    Show(kFpln);
    for (int i = 0; i < 10; ++i)
        PressKey(kSlewDown);
    EXPECT_EQ(DataText(1).substr(0, 2), "W4");
}

TEST_F(FlightPlanPageTest, a_short_plan_requests_no_slew_arrows)
{
    BuildPlan(4);
    Show(kFpln);
    // The arrows are not requested for four waypoints, but the keys still work: three presses stop
    // at slot 4 - 2 = 2.
    EXPECT_EQ(Screen().slewArrows, 0);
    PressKey(kSlewDown);
    PressKey(kSlewDown);
    PressKey(kSlewDown);
    EXPECT_EQ(DataText(1).substr(0, 2), "W2");
}

TEST_F(FlightPlanPageTest, the_sec_copy_draws_the_secondary_plan_and_makes_its_temporary_plan_permanent)
{
    secondaryRoute->ClearFlightPlan();
    for (int i = 0; i < 4; ++i)
        AppendWayPoint(*secondaryRoute, ("S" + std::to_string(i)).c_str(), 53.0 + 0.1 * i, -2.0,
                       i == 2 ? TEMPORAY_WAYPOINT : STANDARD_WAYPOINT);
    secondary->TemporaryRevision = true;
    Show(kSecFpln);
    EXPECT_EQ(Text(0).substr(10, 5), "TEMPY");
    EXPECT_EQ(DataText(1).substr(0, 2), "S0");
    EXPECT_EQ(Line(2).substr(25, 2), "WW"); // the SEC plan is white
    // The SEC page offers no ERASE or INSERT here. Nobody has to confirm its temporary waypoint.
    EXPECT_EQ(DataText(6), std::string(24, ' '));
    // The temporary waypoint becomes a standard one while the page merely keeps running, with no
    // key pressed. The title was checked before these steps because TEMPY no longer applies after
    // them.
    Step(20);
    EXPECT_EQ(Idents(*secondaryRoute), "S0 S1 S2 S3");
    waypoint w{};
    secondaryRoute->GetWayPointData(2, &w);
    EXPECT_EQ(w.type, STANDARD_WAYPOINT);
    EXPECT_FALSE(secondary->TemporaryRevision);
    EXPECT_EQ(Plan(), "");

    // Its revisions are the SEC copies.
    PressKey(k1L + 2);
    EXPECT_EQ(Page(), 82);
    EXPECT_EQ(secondary->LatRevSlot, 2);
    Show(kSecFpln);
    PressKey(k1L + 1);
    // The SEC pages mirror the active ones: 82 stands for 35, 103 for the TO waypoint's 44, 102
    // for the vertical revision 50, and 96 for the destination's 36.
    EXPECT_EQ(Page(), 103);
    Show(kSecFpln);
    PressKey(k3R);
    EXPECT_EQ(Page(), 102);
    Show(kSecFpln);
    PressKey(k6L);
    EXPECT_EQ(Page(), 96);
}

} // namespace

// Before the predictions exist, the route's own sweep has given the lines a time and a speed of
// no prediction: the time column shows "-----" and the speed "---/", the FROM line's and the
// destination line's time "-----" too; once the predictions exist the lines show them.
TEST_F(FlightPlanPageTest, without_predictions_the_lines_show_no_time_and_no_speed)
{
    BuildPlan(4);
    active->FmsPhase = 1;
    for (int slot = 0; slot < 4; ++slot) {
        CWayPoint* w = route->GetWayPoint(slot);
        w->SetEstimatedAlt(10668.0);
        w->SetTgtVtas(0.0);
        // The times run from 07:34 at W0 in steps of one minute, so each line shows its own value
        // once it is allowed to. The values are already present while the flag hides them.
        w->SetPredictedUtc(7 * 3600 + 34 * 60 + slot * 60);
    }
    CWayPoint* last = route->GetWayPoint(3);
    last->SetPredictedUtc(8 * 3600);
    active->PredictionsUnavailable = true;
    Show(kFpln);
    EXPECT_EQ(DataText(1).substr(0, 13), "W0      -----");
    EXPECT_EQ(DataText(2).substr(0, 18), "W1      ----- ---/");
    EXPECT_EQ(DataText(3).substr(0, 18), "W2      ----- ---/");

    // The predictions made: their times and speeds.
    active->PredictionsUnavailable = false;
    // At the estimated altitude of 10668 given above, the target speed of 230 is shown as the Mach
    // number .77. Slot 0 is left out because the FROM line is checked for its time alone.
    for (int slot = 1; slot < 4; ++slot)
        route->GetWayPoint(slot)->SetTgtVtas(230.0);
    Step();
    EXPECT_EQ(DataText(1).substr(0, 13), "W0      07:34");
    EXPECT_EQ(DataText(2).substr(0, 17), "W1      07:35 .77");

}

TEST_F(FlightPlanPageTest, without_predictions_the_destination_line_shows_no_time)
{
    EnterFromTo();
    // The passes let the route manager set up its destination record, which the next line
    // dereferences.
    for (int i = 0; i < 4; ++i)
        route->DoRouteManagement();
    route->GetEndWayPoint()->SetPredictedUtc(8 * 3600);
    active->PredictionsUnavailable = true;
    Step();
    EXPECT_EQ(DataText(6).substr(0, 13), "EGLL    -----");
    active->PredictionsUnavailable = false;
    Step();
    EXPECT_EQ(DataText(6).substr(0, 13), "EGLL    08:00");
}

TEST_F(FlightPlanPageTest, clr_removes_the_discontinuity_above_the_decel_point_and_never_a_computed_point)
{
    EnterFromTo("EGPH/EGLL");
    ASSERT_EQ(Plan(), "EGPH DISC EGLL END");
    // A STAR point in front of the discontinuity, the approach behind it.
    route->InsertWayPoint(1, NavaidIndex("BNN", -1));
    route->InsertDecelWayPoint({51.47, -0.70, 90.0});
    route->InsertIlsWayPoint({"CF27R", 51.46, -0.60}, true);
    route->UpdateAllWayPoints();
    ASSERT_EQ(Plan(), "EGPH BNN DISC (DECEL) CF27R EGLL END");
    Show(kFpln);
    PressKey(kSlewDown);
    PressKey(kSlewDown);
    ASSERT_EQ(Text(2), "---F-PLN DISCONTINUITY--");
    ASSERT_EQ(DataText(2).substr(0, 7), "(DECEL)");

    // CLR at the line below the discontinuity: the (DECEL) stays and the pilot is told.
    Clr(k2L);
    EXPECT_EQ(Plan(), "EGPH BNN DISC (DECEL) CF27R EGLL END");
    EXPECT_EQ(Message(), "NOT ALLOWED");
    ForgetMessages();
    Clr(k1L);
    EXPECT_EQ(Plan(), "EGPH BNN (DECEL) CF27R EGLL END");
    EXPECT_FALSE(active->ClearSet[0]);

    // Every point the system places itself refuses CLR; a point of the pilot's goes. From
    // another page the F-PLN opens at its top, W2 on line 3.
    for (int type : {TOD_WAYPOINT, TOC_WAYPOINT, DES_DECCEL_WAYPOINT, CLB_ACCELL_WAYPOINT, ETP_WAYPOINT,
                     SPEED_LIMIT_WAYPOINT, V2_WAYPOINT, ILS_DECEL_WAYPOINT}) {
        BuildPlan(4);
        route->GetWayPoint(2)->SetType(type);
        PressFunctionKey(kInitKey);
        PressFunctionKey(kFplnKey);
        ASSERT_EQ(DataText(3).substr(0, 2), "W2");
        ForgetMessages();
        Clr(k1L + 2);
        EXPECT_EQ(Plan(), "W0 W1 W2 W3") << "type " << type;
        EXPECT_EQ(Message(), "NOT ALLOWED") << "type " << type;
    }
    // The same keys on an ordinary waypoint do remove it. This shows that the refusals in the loop
    // came from the types and not from the way CLR was entered.
    BuildPlan(4);
    Show(kFpln);
    ASSERT_EQ(DataText(3).substr(0, 2), "W2");
    ForgetMessages();
    Clr(k1L + 2);
    EXPECT_EQ(Plan(), "W0 W1 W3");
}
