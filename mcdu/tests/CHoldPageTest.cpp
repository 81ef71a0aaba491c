// HOLD through the page manager over the shipped navigation data and a plan of
// real waypoints: the computed hold put in as temporary waypoints, its screen,
// the course, turn and time entries with their refusals and revert, INSERT as
// the F-PLN lines show it, ERASE, a hold already linked to the waypoint, and
// the SEC copy.
#include "mcdu/pages/CHoldPage.h"
#include "McduPageFixture.h"
#include "McduRevisionFixture.h"
#include "core/NavFcns.h"
#include "core/Units.h"
#include "mcdu/pages/CShowFlightPlan.h"
#include "navdata/BaseWorlf.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Shows the hold page for BNN and checks the plan and the screen together. Showing it on a plain
// waypoint already changes the plan: a deceleration point and a temporary hold go in ahead of BNN.
// Entries then alter that hold, INSERT makes it permanent and ERASE takes it out. The tests read
// the plan as a string of names and type numbers and reach the hold through the waypoint it is
// linked to. The revised slot must be set before the page is shown, and the page left and shown
// again after the slot changes.
constexpr int kHold = CHoldPage::kPageId;
constexpr int kSecHold = CHoldPage::kSecPageId;
constexpr int kFpln = 26;
constexpr int kSecFpln = 78;
constexpr int k2L = k1L + 1;

// The hold goes at BNN.
constexpr int kBnnSlot = 2;

// The values an entry can change, taken in one go. The comparison is exact in every field, so a
// refused entry or a revert has to leave the very same numbers.
struct HoldValues
{
    int course;
    double time;
    double length;
    std::string turn;
    bool operator==(const HoldValues&) const = default;
};

class HoldPageTest : public McduRevisionFixture
{
protected:
    void SetUp() override
    {
        McduShippedPagesFixture::SetUp();
        BuildPlan(*route, *active);
        // Both plans start alike, so a test can tell which of them a page has changed.
        BuildPlan(*secondaryRoute, *secondary);
        active->LatRevSlot = kBnnSlot;
        secondary->LatRevSlot = kBnnSlot;
        // Slots move when waypoints go in: BNN is in slot 2 now and in slot 4 once its hold is
        // there. The id still finds it.
        bnnId = route->GetUniqueIdOfSlot(kBnnSlot);
    }

    // Gives name:type for each slot. BNN:20 HOLD:18 is the temporary pair and BNN:21 HOLD:1 the
    // inserted one, while 6 is a plain waypoint.
    static std::string Names(CRouteManager& plan)
    {
        std::string names;
        for (int slot = 0; CWayPoint* w = plan.GetWayPoint(slot); ++slot)
            names += std::string(w->GetName()) + ":" + std::to_string(w->GetType()) + " ";
        return names;
    }
    // Goes from BNN by its id to the waypoint linked to it. The result is null while BNN is not
    // found or has no hold.
    CWayPoint* TheHold()
    {
        CWayPoint* bnn = route->AcquireWayPoint(bnnId);
        return bnn != nullptr ? route->AcquireWayPoint(bnn->GetLinkedWaypoint()) : nullptr;
    }
    // Without a hold the values are zero and empty, so a hold that got lost differs from the
    // computed one.
    HoldValues Values()
    {
        CWayPoint* hold = TheHold();
        if (hold == nullptr)
            return {};
        return {hold->GetHoldInboundCourse(), hold->GetHoldLegTime(), hold->GetHoldLegLength(),
                hold->GetHoldTurnText()};
    }

    // Needs a hold already in the plan, temporary or inserted. BNN itself is then two slots
    // further down, and the page has to find the hold through the link instead of adding a second
    // one.
    void ExpectLinkedHoldShown()
    {
        const std::string names = Names(*route);
        active->LatRevSlot = kBnnSlot + 2;
        Show(kTop);
        Show(kHold);
        EXPECT_EQ(Names(*route), names);
        EXPECT_EQ(Text(0), " COMPUTED HOLD AT BNN   ");
        EXPECT_NE(Text(2).substr(0, 3), "---");
        EXPECT_EQ(Line(12).substr(0, 7), "<RETURN");
        Enter(k3L, "2");
        // Entered in minutes, kept in seconds.
        EXPECT_DOUBLE_EQ(Values().time, 120.0);
        EXPECT_EQ(Text(6).substr(0, 5), " 2.0/");
        PressKey(k6R);
        EXPECT_EQ(manager->GetCurrentPageId(), kFpln);
        // No INSERT is offered for a hold that was already there, so 6R leaves the types as they
        // are, even for a temporary one.
        EXPECT_EQ(Names(*route), names);
    }

    int bnnId = 0;
};

TEST_F(HoldPageTest, a_plain_waypoint_gets_a_temporary_computed_hold_shown_with_its_values)
{
    Show(kHold);
    EXPECT_EQ(Names(*route), "MCT:6 DTY:6 BNN:20 HOLD:18 BNN:6 OCK:6 ");
    CWayPoint* hold = TheHold();
    ASSERT_NE(hold, nullptr);
    EXPECT_EQ(hold->GetSlot(), 3);
    EXPECT_DOUBLE_EQ(hold->GetHoldLegTime(), 60.0);

    // The hold keeps a true course and the page shows a magnetic one: true minus variation,
    // wrapped, then rounded by adding 0.5 and cutting. A true 150 with a variation of -0.7 gives
    // 150.7 and shows 151.
    const int magnetic = static_cast<int>(Wrap360(hold->GetHoldInboundCourse() - hold->GetMagVar()) + 0.5);
    const std::string course = std::to_string(magnetic);
    EXPECT_EQ(Line(0), " COMPUTED HOLD AT BNN   |wwwwwwwwwwwwwwwwwwGGGwww");
    EXPECT_EQ(Text(1), "INB CRS                 ");
    // The course has one to three digits, so the blanks start where it ends and fill up to 24. The
    // conversion is called by name because comparing strings does not convert the builder by
    // itself.
    EXPECT_EQ(Line(2), ExpectedLine()
                           .At(0, course, 'C')
                           .At(course.size(), std::string(24 - course.size(), ' '), 'W')
                           .
                           operator std::string());
    EXPECT_EQ(Text(3), "TURN                    ");
    EXPECT_EQ(Line(4).substr(0, 1) + Line(4).substr(25, 1), "RC");
    EXPECT_EQ(Text(5), "TIME/DIST               ");
    char distance[8];
    // Metres to nautical miles with one decimal. A text such as 4.0 takes columns 5 to 7, and the
    // other 19 - 3 = 16 columns are blank.
    std::snprintf(distance, sizeof distance, "%3.1f", hold->GetHoldLegLength() * Units::kNmPerMetreLegacy);
    EXPECT_EQ(Line(6), ExpectedLine()
                           .At(0, " ", 'W')
                           .At(1, "1.0/", 'C')
                           .At(5, distance, 'g')
                           .At(5 + std::strlen(distance), std::string(19 - std::strlen(distance), ' '), 'W')
                           .
                           operator std::string());
    EXPECT_EQ(Text(8), "       LAST  EXIT       ");
    EXPECT_EQ(Text(9), "       UTC   FUEL       ");
    EXPECT_EQ(Line(12), "<-ERASE          INSERT*|AAAAAAAAAAAAAAAAAAAAAAAA");
    // Nothing changed yet: no revert prompt.
    EXPECT_EQ(Text(3).substr(15), "         ");

    // Staying on the page inserts nothing more.
    Step(10);
    EXPECT_EQ(Names(*route), "MCT:6 DTY:6 BNN:20 HOLD:18 BNN:6 OCK:6 ");
}

TEST_F(HoldPageTest, the_last_exit_shows_time_and_fuel_above_a_tonne_else_dashes)
{
    struct Case
    {
        double fuel;
        const char* shown;
    };
    const Case cases[] = {
        {5400.0, "       13:25 5.4        "},
        {1000.0, "       ----  ----       "},
        {-2.0, "       ----  ----       "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fuel);
        active->HoldExitFuel = c.fuel;
        active->HoldExitUtc = 13 * 3600 + 25 * 60;
        Show(kHold);
        EXPECT_EQ(Text(10), c.shown);
    }
}

TEST_F(HoldPageTest, entries_change_the_hold_and_refused_ones_leave_it_with_their_message)
{
    Show(kHold);
    // The reference for the refusals and also for the revert at the end.
    const HoldValues computed = Values();
    struct Refusal
    {
        int key;
        const char* text;
        const char* message;
    };
    // The first two lie just outside the limits of 0.5 and 10 minutes and have messages of their
    // own. The others fail on form: a comma, a small letter, two turns, a course above 360, a sign
    // and a letter among digits.
    const Refusal refusals[] = {
        {k3L, "0.4", "TOO SHORT A HOLD"}, {k3L, "10.1", "TOO LONG A HOLD"}, {k3L, "1,5", "FORMAT ERROR"},
        {k2L, "l", "FORMAT ERROR"},       {k2L, "LR", "FORMAT ERROR"},      {k1L, "361", "FORMAT ERROR"},
        {k1L, "-5", "FORMAT ERROR"},      {k1L, "09A", "FORMAT ERROR"},
    };
    const std::string names = Names(*route);
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.text);
        Enter(r.key, r.text);
        EXPECT_EQ(Message(), r.message);
        EXPECT_TRUE(Values() == computed);
        EXPECT_EQ(Names(*route), names);
        EXPECT_EQ(manager->GetCurrentPageId(), kHold);
    }

    // The shortest and the longest leg are taken.
    Enter(k3L, "0.5");
    EXPECT_DOUBLE_EQ(Values().time, 30.0);
    Enter(k3L, "10");
    EXPECT_DOUBLE_EQ(Values().time, 600.0);
    EXPECT_EQ(Text(6).substr(0, 5), "10.0/");
    // Compares two digits and the decimal point, which fits a ten-minute leg of some tens of
    // miles.
    EXPECT_EQ(Text(6).substr(5, 3),
              std::to_string(static_cast<int>(Values().length * Units::kNmPerMetreLegacy)) + ".");
    Enter(k2L, "L");
    EXPECT_EQ(Values().turn, "L");
    EXPECT_EQ(Text(4).substr(0, 1), "L");
    // A change offers the return to the computed values.
    EXPECT_EQ(Line(3).substr(15, 9) + Line(3).substr(40, 9), "REVERT TOwwwwwwwww");
    EXPECT_EQ(Line(4).substr(15, 9) + Line(4).substr(40, 9), "COMPUTED}GGGGGGGGG");

    PressKey(k2R);
    // One key takes back both changes, time and turn, and the leg length with them.
    EXPECT_TRUE(Values() == computed);
    EXPECT_EQ(Text(3).substr(15), "         ");
    EXPECT_EQ(Text(4).substr(15), "         ");
}

TEST_F(HoldPageTest, the_course_is_entered_magnetic_and_kept_true)
{
    Show(kHold);
    CWayPoint* hold = TheHold();
    ASSERT_NE(hold, nullptr);
    BaseWorlf world;
    // Worked out from the position of the hold, independently of the page.
    const double variation = world.ComputeMagVar(hold->GetLatitude(), hold->GetLongitude());
    for (int entry : {90, 360, 0, 1, 2}) {
        SCOPED_TRACE(entry);
        Enter(k1L, std::to_string(entry).c_str());
        // The variation is added to get the true course, rounded and wrapped. With a variation of
        // -0.7, say, 90 becomes 89.8 and is kept as 89, and 360 becomes 359.8 and is kept as 359.
        // The entries around north test the wrap, and a result of 360 is expected as 359.
        const int expected = static_cast<int>(Wrap360(static_cast<int>(entry + variation + 0.5)));
        EXPECT_EQ(Values().course, expected < 360 ? expected : 359);
    }
    // Shown back magnetic.
    Enter(k1L, "90");
    EXPECT_EQ(Text(2).substr(0, 2), "90");
}

TEST_F(HoldPageTest, insert_makes_the_hold_permanent_as_the_f_pln_shows_it)
{
    Show(kHold);
    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), kFpln);
    // The same six slots as with the temporary hold; only the types of the deceleration point and
    // the hold have changed.
    EXPECT_EQ(Names(*route), "MCT:6 DTY:6 BNN:21 HOLD:1 BNN:6 OCK:6 ");

    // The test draws the F-PLN lines itself, so that it can choose the slots on them.
    CShowFlightPlan renderer;
    ASSERT_TRUE(renderer.Initialise(record.get(), 0, active.get(), route.get())) << renderer.GetErrorText();
    active->DisplayedPageId[0] = kFpln;
    const int slots[CShowFlightPlan::kSlotCount] = {1, 2, 3, 4, 5, -1};
    renderer.ShowFplnLines(slots, false);
    // Line 3 is the hold: its turn, " SPD" in the time column and its inbound course below.
    EXPECT_EQ(Text(6).substr(0, 6), "HOLD R");
    EXPECT_EQ(Text(6).substr(8, 4), " SPD");
    char course[8];
    // Three digits with leading zeros: 45 gives CRS045. This is the course as the hold keeps it,
    // without the step to magnetic made on the hold page.
    std::snprintf(course, sizeof course, "CRS%03d", TheHold()->GetHoldInboundCourse());
    EXPECT_EQ(Text(7).substr(8, 6), course);
}

TEST_F(HoldPageTest, erase_removes_the_hold_and_6r_without_one_still_leads_to_f_pln)
{
    const std::string plain = Names(*route);
    Show(kHold);
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), kFpln);
    // The deceleration point must go with the hold, leaving the four waypoints of the start.
    EXPECT_EQ(Names(*route), plain);

    // A hold waypoint itself: no insertion, no ERASE/INSERT, and 6R leads to F-PLN.
    Show(kHold);
    PressKey(k6R);
    // Slot 3 is now the inserted hold. The title still names BNN, the waypoint it belongs to.
    active->LatRevSlot = 3;
    Show(kTop);
    Show(kHold);
    EXPECT_EQ(Names(*route), "MCT:6 DTY:6 BNN:21 HOLD:1 BNN:6 OCK:6 ");
    EXPECT_EQ(Text(0), " COMPUTED HOLD AT BNN   ");
    EXPECT_EQ(Line(12).substr(0, 7), "<RETURN");
    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), kFpln);
    EXPECT_EQ(Names(*route), "MCT:6 DTY:6 BNN:21 HOLD:1 BNN:6 OCK:6 ");
}

// HOLD again on BNN itself, two slots down once its hold is in.
TEST_F(HoldPageTest, a_waypoint_with_a_temporary_hold_linked_shows_that_hold_and_inserts_none)
{
    Show(kHold);
    ExpectLinkedHoldShown();
}

TEST_F(HoldPageTest, a_waypoint_with_an_inserted_hold_linked_shows_that_hold_and_inserts_none)
{
    Show(kHold);
    // Inserts the hold, so the shared check runs against the permanent types this time.
    PressKey(k6R);
    ExpectLinkedHoldShown();
}

// The revised slot is still 2, where the deceleration point now sits. It also carries the name
// BNN, but the hold is linked to the BNN in slot 4, so the page shows dashes and the default turn.
TEST_F(HoldPageTest, back_on_the_deceleration_point_the_page_finds_no_hold_and_inserts_none)
{
    Show(kHold);
    const std::string names = Names(*route);
    Show(kTop);
    Show(kHold);
    EXPECT_EQ(Names(*route), names);
    EXPECT_EQ(Text(0), " COMPUTED HOLD AT BNN   ");
    EXPECT_EQ(Line(2).substr(0, 3) + Line(2).substr(25, 3), "---CCC");
    EXPECT_EQ(Line(4).substr(0, 1) + Line(4).substr(25, 1), "RC");
    EXPECT_EQ(Text(6), "     ---/---            ");
    EXPECT_EQ(Line(10).substr(7, 10) + Line(10).substr(32, 10), "----  ----CCCCCCCCCC");
    EXPECT_EQ(Line(12).substr(0, 7), "<RETURN");
    Enter(k3L, "2");
    Enter(k2L, "L");
    // The entries above must not reach the hold in the plan, which keeps its one minute and its
    // right turn.
    EXPECT_DOUBLE_EQ(Values().time, 60.0);
    EXPECT_EQ(Values().turn, "R");
    EXPECT_EQ(Names(*route), names);
}

TEST_F(HoldPageTest, no_waypoint_at_the_revised_slot_leaves_the_page_blank)
{
    // Far beyond the four waypoints of the plan.
    active->LatRevSlot = 40;
    const std::string names = Names(*route);
    Show(kTop);
    Show(kHold);
    for (int index = 0; index <= 12; ++index)
        EXPECT_EQ(Text(index), std::string(24, ' ')) << index;
    Enter(k3L, "2");
    PressKey(k6R);
    // Without a waypoint 6R does not lead to F-PLN either.
    EXPECT_EQ(manager->GetCurrentPageId(), kHold);
    EXPECT_EQ(Names(*route), names);
}

TEST_F(HoldPageTest, the_sec_copy_puts_the_hold_into_the_secondary_plan_and_offers_no_insert)
{
    const std::string activeNames = Names(*route);
    Show(kSecHold);
    EXPECT_EQ(Names(*secondaryRoute), "MCT:6 DTY:6 BNN:20 HOLD:18 BNN:6 OCK:6 ");
    // The hold goes into the plan of the page shown; the active one keeps its waypoints.
    EXPECT_EQ(Names(*route), activeNames);
    EXPECT_EQ(Line(12).substr(0, 7), "<RETURN");
    EXPECT_EQ(Text(12).substr(7), std::string(17, ' '));
    // On the SEC page 6L is RETURN and leaves the hold in, whereas on the active page it is ERASE
    // and takes a temporary one out.
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), kSecFpln);
    // The secondary plan's temporary waypoints wait for the SEC F-PLN page.
    EXPECT_EQ(Names(*secondaryRoute), "MCT:6 DTY:6 BNN:20 HOLD:18 BNN:6 OCK:6 ");
}

} // namespace
