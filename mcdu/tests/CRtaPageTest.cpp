// RTA through the page manager, on the real route and performance managers.
#include "mcdu/pages/CRtaPage.h"
#include "McduEntryFixture.h"
#include "core/Units.h"
#include "flightplan/CWayPoint.h"
#include "flightplan/tests/PlanBuilder.h"
#include "mcdu/tests/McduPageFixture.h"

#include <cstring>
#include <memory>

namespace {

// Enters required arrival times on the RTA page and checks three places that must agree: the
// plan's RTA block, the waypoint that carries the RTA, and the drawn lines. A waypoint is named at
// 1L first, and 1R then takes a time for it, whose day is chosen from the waypoint's predicted
// time. So the predicted time has to be set before the entry. Further tests cover the ways an RTA
// ends, the refused entries, which must leave the block as it was, and the take-off time at 6R.
constexpr int kRta = CRtaPage::kPageId;
constexpr int kHour = 3600;
constexpr int kDay = 86400;

class RtaPageTest : public McduEntryFixture
{
protected:
    void SetUp() override
    {
        McduEntryFixture::SetUp();
        BindActivePlan();
        AppendWayPoint(*route, "EGCC", 53.35, -2.28, STANDARD_WAYPOINT, POF_CLIMB);
        // The value returned is the waypoint's unique id, not its slot; the RTA block refers to
        // waypoints by this id, and -1 means none.
        dty = AppendWayPoint(*route, "DTY", 52.18, -1.11);
        bnn = AppendWayPoint(*route, "BNN", 51.73, -0.55);
        AppendWayPoint(*route, "(T/D)", 51.70, -0.50, TOD_WAYPOINT);
        AppendWayPoint(*route, "EGLL", 51.47, -0.46, END_WAYPOINT, POF_APPROACH);
        // Utc for this date gives noon, so twelve hours are taken off to have a midnight that the
        // times below can be added to.
        midnight = Utc(2026, 1, 15) - 12 * kHour;
        active->CurrentUtc = midnight + 9 * kHour;
        active->FmsPhase = 4;
        // 120.5 NM is drawn as 120, so the page does not round the half up.
        SetEta(dty, midnight + 10 * kHour, 120.5);
        SetEta(bnn, midnight + 10 * kHour + 600, 150.0);
        Show(kRta);
    }
    CWayPoint* Waypoint(int id) { return route->AcquireWayPoint(id); }
    void SetEta(int id, int utc, double nauticalMiles)
    {
        Waypoint(id)->SetPredictedUtc(utc);
        Waypoint(id)->SetDistanceFromAircraft(nauticalMiles * Units::kNm);
    }
    const RtaRequest& Rta() const { return active->Rta; }

    int dty = -1;
    int bnn = -1;
    int midnight = 0;
};

TEST_F(RtaPageTest, without_a_waypoint_the_page_asks_for_one_and_1r_does_nothing)
{
    EXPECT_EQ(Text(0), "           RTA          ");
    EXPECT_EQ(Line(1), std::string(ExpectedLine().At(0, std::string(24, ' '), 'w').At(1, "AT", 'w')));
    EXPECT_EQ(Line(2), std::string(ExpectedLine().At(0, std::string(24, ' '), 'W').At(1, "[     ]", 'C')));
    EXPECT_EQ(Text(6), "SELECTED                ");
    EXPECT_EQ(Rta().waypointUniqueId, -1);
    EXPECT_EQ(Rta().constraint, 2);
    // The copy is taken straight before the key press, so that Unchanged judges this one entry and
    // not the set-up.
    auto before = Snapshot();
    Enter("001000", k1R);
    EXPECT_TRUE(Unchanged(*before));
    EXPECT_EQ(std::string(help.text), "");
}

TEST_F(RtaPageTest, a_named_waypoint_shows_its_distance_eta_and_managed_speed)
{
    // The tiny surplus keeps the conversion back to knots from landing just under 250, which would
    // show as 249 if the fraction were cut off.
    active->ManagedCruiseSpeed = 250.0 / Units::kKnotsPerMpsLegacy + 1e-9;
    active->ManagedCruiseMach = 0.82;
    active->SpeedModeManaged = true;
    Enter("DTY", k1L);
    EXPECT_TRUE(Rta().waypointEntered);
    EXPECT_EQ(Rta().waypointUniqueId, dty);
    EXPECT_STREQ(Rta().waypointText, "DTY");
    EXPECT_EQ(Text(1), " AT       DIST     RTA  ");
    // At lays text and one attribute over the given column, so later calls overwrite the blank
    // white line laid down by the first.
    EXPECT_EQ(Line(2), std::string(ExpectedLine()
                                       .At(0, std::string(24, ' '), 'W')
                                       .At(1, "DTY", 'C')
                                       .At(9, "  120", 'C')
                                       .At(16, "[     ]*", 'C')));
    EXPECT_EQ(Line(3).substr(19, 3), "ETA");
    EXPECT_EQ(Line(4), std::string(ExpectedLine()
                                       .At(0, std::string(24, ' '), 'W')
                                       .At(1, "250/", 'c')
                                       .At(5, ".82", 'c')
                                       .At(16, "10:00:00", 'g')));
    EXPECT_EQ(Rta().eta, midnight + 10 * kHour);
    EXPECT_EQ(Text(6), "MANAGED                 ");
    EXPECT_EQ(Line(11).substr(19, 3), "UTC");
    EXPECT_EQ(Line(12).substr(16, 8), "09:00:00");
    EXPECT_EQ(Line(12).substr(41, 8), "GGGGGGGG");
}

// Times are seconds after midnight of the test day, so a target of kDay or more lies on the next
// day. The constraint is 2 for a time without sign, 4 for plus and 3 for minus.
struct RtaTimeCase
{
    const char* entry;
    int eta;    // s after midnight
    int target; // s after midnight
    int constraint;
    const char* text;
    const char* error; // line 3 from column 17, "" when within tolerance
};

// The day is the one that brings the target nearest the ETA. For 001000 against 23:55, the same
// day is 23:45 hours early but the next day only 15 minutes late, so the target is kDay + 600.
// With 100000 against 22:00 both days are 12 hours away and the later wins. Ten seconds off shows
// no error; 15 minutes does.
TEST_F(RtaPageTest, the_rta_takes_the_day_nearer_the_eta_and_shows_the_error_out_of_tolerance)
{
    const RtaTimeCase cases[] = {
        // 00:10:00 for an ETA of 23:55 is 15 minutes after it, on the next day.
        {"001000", 23 * kHour + 55 * 60, kDay + 600, 2, " 00:10:00", "+15:00"},
        {"+120000", 10 * kHour, 12 * kHour, 4, "+12:00:00", "+59:19"}, // two hours late, capped
        {"-080000", 10 * kHour, 8 * kHour, 3, "-08:00:00", "-59:19"},
        {"100010", 10 * kHour, 10 * kHour + 10, 2, " 10:00:10", ""},
        {"100000", 22 * kHour, kDay + 10 * kHour, 2, " 10:00:00", "+59:19"}, // 12 h either way: the later
    };
    for (const RtaTimeCase& c : cases) {
        SCOPED_TRACE(c.entry);
        // Removes the RTA of the previous case first, so that naming DTY starts each case from an
        // empty block.
        manager->DeleteRta();
        SetEta(dty, midnight + c.eta, 120.0);
        Enter("DTY", k1L);
        Enter(c.entry, k1R);
        EXPECT_TRUE(Rta().timeEntered);
        EXPECT_EQ(Rta().targetTime, midnight + c.target);
        EXPECT_EQ(Rta().constraint, c.constraint);
        EXPECT_STREQ(Rta().rtaText, c.text);
        EXPECT_TRUE(Waypoint(dty)->HasRta());
        // The waypoint keeps the full signed difference, positive when the target is after the
        // ETA. The cap applies to the display: 7200 seconds is stored but drawn as +59:19.
        EXPECT_EQ(Waypoint(dty)->GetRtaError(), c.target - c.eta);
        EXPECT_EQ(Line(2).substr(15, 9), c.text);
        EXPECT_EQ(Line(2).substr(40, 9), "GGGGGGGGG");
        if (c.error[0] != '\0') {
            EXPECT_EQ(Line(5).substr(15, 9), "RTA ERROR");
            EXPECT_EQ(Line(6).substr(17, 6), c.error);
            EXPECT_EQ(Line(6).substr(42, 6), "aaaaaa");
        } else {
            EXPECT_EQ(Text(5), std::string(24, ' '));
            // Skips the first eight columns, where the speed mode word, SELECTED or MANAGED, still
            // stands.
            EXPECT_EQ(Text(6).substr(8), std::string(16, ' '));
        }
    }
}

TEST_F(RtaPageTest, naming_a_second_waypoint_deletes_the_first_rta)
{
    Enter("DTY", k1L);
    Enter("103000", k1R);
    ASSERT_TRUE(Waypoint(dty)->HasRta());
    // Clears what the earlier entries left, so that the message checked below comes from naming
    // BNN.
    ForgetMessages();
    Enter("BNN", k1L);
    EXPECT_TRUE(active->MessageRequest[0].freeText);
    EXPECT_STREQ(active->MessageRequest[0].text, "RTA DELETED");
    EXPECT_FALSE(Waypoint(dty)->HasRta());
    EXPECT_EQ(Rta().waypointUniqueId, bnn);
    EXPECT_TRUE(Rta().waypointEntered);
    EXPECT_FALSE(Rta().timeEntered);
    EXPECT_EQ(Rta().targetTime, 0);
    EXPECT_STREQ(Rta().rtaText, "");
    EXPECT_EQ(Text(2).substr(1, 3), "BNN");
    EXPECT_EQ(Text(2).substr(16, 8), "[     ]*");
}

// MCT and CLR are not in the plan; (T/D) and EGLL are, but their types are not accepted. The help
// text tells the two reasons apart. An RTA is set on DTY beforehand, because a refused ident must
// not delete it the way an accepted one does.
TEST_F(RtaPageTest, a_waypoint_not_in_the_plan_or_of_another_type_is_refused)
{
    struct Refusal
    {
        const char* ident;
        const char* help;
    };
    const Refusal cases[] = {
        {"MCT", "Waypoint >MCT< not in the flight plan "},
        {"CLR", "Waypoint >CLR< not in the flight plan "},
        {"(T/D)", "Waypoint >(T/D)< of type TOD_WAYPOINT not allowed for RTA"},
        {"EGLL", "Waypoint >EGLL< of type END_WAYPOINT not allowed for RTA"},
    };
    Enter("DTY", k1L);
    Enter("103000", k1R);
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.ident);
        ForgetMessages();
        auto before = Snapshot();
        Enter(c.ident, k1L);
        EXPECT_TRUE(active->MessageRequest[0].notAllowed);
        EXPECT_FALSE(active->MessageRequest[0].freeText) << "the RTA stays";
        EXPECT_EQ(std::string(help.text), c.help);
        EXPECT_TRUE(Unchanged(*before));
        EXPECT_TRUE(Waypoint(dty)->HasRta());
    }
}

// Two entries have too few digits, with and without a sign, and two have six digits but an hour of
// 25 or a minute of 61. Either message flag is accepted, so the test does not fix which fault
// raises which.
TEST_F(RtaPageTest, refused_times_leave_the_block_as_it_was)
{
    Enter("DTY", k1L);
    for (const char* entry : {"1030", "250000", "106100", "+12"}) {
        SCOPED_TRACE(entry);
        ForgetMessages();
        auto before = Snapshot();
        Enter(entry, k1R);
        EXPECT_TRUE(active->MessageRequest[0].formatError || active->MessageRequest[0].entryOutOfRange);
        EXPECT_NE(std::string(help.text), "");
        EXPECT_TRUE(Unchanged(*before));
    }
}

TEST_F(RtaPageTest, the_estimated_take_off_time_is_taken_in_preflight_only)
{
    EXPECT_EQ(Text(11).substr(19, 3), "UTC");
    auto before = Snapshot();
    Enter("093000", k6R);
    EXPECT_TRUE(Unchanged(*before)) << "outside PREFLIGHT 6R does nothing";

    active->FmsPhase = 1;
    // The phase is changed behind the page's back, so a step is needed to redraw 6R from the UTC
    // clock to the take-off time prompt.
    Step();
    EXPECT_EQ(Text(11).substr(19, 3), "ETT");
    EXPECT_EQ(Line(12).substr(16, 8), "[     ]*");
    EXPECT_EQ(Line(12).substr(41, 8), "CCCCCCCC");
    Enter("093000", k6R);
    EXPECT_TRUE(Rta().ettEntered);
    EXPECT_EQ(Rta().ettTime, midnight + 9 * kHour + 1800);
    EXPECT_STREQ(Rta().ettText, " 09:30:00");
    EXPECT_EQ(Line(12).substr(15, 9), " 09:30:00");
    EXPECT_EQ(Line(12).substr(40, 9), "MMMMMMMMM");
}

TEST_F(RtaPageTest, an_rta_the_waypoint_no_longer_carries_is_dropped_at_the_next_step)
{
    Enter("DTY", k1L);
    Enter("103000", k1R);
    ASSERT_TRUE(Rta().timeEntered);
    Waypoint(dty)->ClearRta();
    // Another page is made current before the step, so the block is seen to be reset even while
    // the RTA page is not the one shown.
    manager->SetCurrentPageId(kTop);
    Step();
    EXPECT_FALSE(Rta().waypointEntered);
    EXPECT_FALSE(Rta().timeEntered);
    EXPECT_EQ(Rta().waypointUniqueId, -1);
    EXPECT_EQ(Rta().constraint, 2);
}

TEST_F(RtaPageTest, the_fmc_deletes_the_rta_through_the_manager)
{
    Enter("DTY", k1L);
    // The minus sign makes the constraint 3, so the 2 expected after DeleteRta shows a real reset
    // and not a value that never changed.
    Enter("-103000", k1R);
    ASSERT_TRUE(Waypoint(dty)->HasRta());
    manager->DeleteRta();
    EXPECT_FALSE(Waypoint(dty)->HasRta());
    EXPECT_FALSE(Rta().waypointEntered);
    EXPECT_EQ(Rta().targetTime, 0);
    EXPECT_EQ(Rta().constraint, 2);
    Step();
    EXPECT_EQ(Text(2), " [     ]                ");
}

TEST_F(RtaPageTest, six_left_returns_to_the_flight_plan)
{
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), CRtaPage::kFlightPlanPageId);
}

} // namespace
