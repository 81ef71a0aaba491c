// Step-climb and step-descent points, the step check at sequencing, and the
// climb and descent speed-limit points.

#include "PseudoRouteHelpers.h"

#include "core/CAtmosphere.h"
#include "core/NavFcns.h"
#include "core/Units.h"
#include "flightplan/tests/RouteManagerAccess.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Adds nothing to PlanTest; the separate name only groups the step tests. The table-driven tests
// call SetUp() again for each row, so that a row never sees the waypoints left by the row before.
class StepTest : public PlanTest
{
};

// The refusal depends on the type of the waypoint in front of the step, here slot 1. The plan is
// otherwise fit for a step: level at 11000 m, with the step 10 km into a leg of about 71.6 km.
TEST_F(StepTest, a_step_is_refused_after_a_waypoint_that_is_not_a_route_point)
{
    struct Case
    {
        // The type and the name that the help text is expected to show for it. The two must be
        // kept in step by hand.
        int type;
        const char* text;
    } cases[] = {
        {SID_WAYPOINT, "SID_WAYPOINT"},       {STAR_WAYPOINT, "STAR_WAYPOINT"},
        {DECCEL_WAYPOINT, "DECCEL_WAYPOINT"}, {CLB_ACCELL_WAYPOINT, "CLB_ACCELL_WAYPOINT"},
        {TOC_WAYPOINT, "TOC_WAYPOINT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetUp();
        Lay({{"ORIG", FIRST_WAYPOINT, 50.0, 0.2},
             {"P1", c.type, 50.0, 1.2, 11000.0, 11000.0},
             {"W2", STANDARD_WAYPOINT, 50.0, 2.2, 11000.0, 11000.0},
             {"DEST", END_WAYPOINT, 50.0, 3.2}});
        EXPECT_FALSE(route->InsertGeograqphicStep(0, true, 1, 10000.0, 11600.0));
        // The refusal has to name the type that blocked the step, so the expected text is built
        // from the row's own type name.
        EXPECT_EQ(HelpText(),
                  std::string("Sorry Cannot insert a step just infront of this type of waypoint : ") +
                      c.text);
        // A refused step must leave the plan as it was, with no half-inserted waypoint.
        EXPECT_EQ(Idents(), "ORIG P1 W2 DEST");
    }
}

// The requested altitude of 11600 m is not what the step point carries. The point holds the 11000
// m of the line before the step, which is why the target, cruise and estimated altitudes are all
// expected to be 11000 m.
TEST_F(StepTest, a_step_point_lies_the_distance_after_its_waypoint_and_holds_its_line)
{
    struct Case
    {
        int step;
        bool climb;
        int line;
        const char* ident;
        int type;
    } cases[] = {
        {1, true, 1, "S/C", STEP_CLIMB_WAYPOINT},
        {-1, true, 0, "S/C", STEP_CLIMB_WAYPOINT},
        {7, false, 3, "S/D", STEP_DESCENT_WAYPOINT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        SetUp();
        Lay(EastwardPlan(3, 11000.0));
        // A speed set on W1 alone, so that finding 240 m/s on the step point shows it came from
        // the waypoint before it.
        At(1)->SetTgtVtas(240.0);
        // The step lies 30 km after slot 1. That is within the leg W1 -> W2, so the new point
        // takes slot 2 and W2 moves to slot 3.
        ASSERT_TRUE(route->InsertGeograqphicStep(c.step, c.climb, 1, 30000.0, 11600.0));
        ASSERT_EQ(Idents(), std::string("ORIG W1 ") + c.ident + " W2 W3 DEST");
        CWayPoint* s = At(2);
        EXPECT_EQ(s->GetType(), c.type);
        EXPECT_EQ(s->GetPhase(), POF_CRUISE);
        EXPECT_EQ(s->GetConstraint(), AT_ALT);
        EXPECT_DOUBLE_EQ(s->GetTgtAlt(), 11000.0);
        EXPECT_DOUBLE_EQ(s->GetCruiseAlt(), 11000.0);
        EXPECT_DOUBLE_EQ(s->GetEstimatedAlt(), 11000.0);
        EXPECT_DOUBLE_EQ(s->GetTgtVtas(), 240.0);
        EXPECT_EQ(s->GetStepNumber(), c.line);
        EXPECT_DOUBLE_EQ(s->GetStepDistance(), 11600.0);
        // The table line and the waypoint are tied by unique id, not by slot, since slots shift
        // with each insertion.
        EXPECT_EQ(block->StepAlts[c.line].StepWaypointId, s->GetUniqueId());
        EXPECT_NEAR(GreatCircleDistance(PositionOf(At(1)), PositionOf(s)), 30000.0, 100.0);
    }
}

// InsertOptimum measures back from the destination instead of forward from a waypoint. The point
// it leaves is an ordinary waypoint already at the new altitude, 11600 m, unlike a geographic
// step, which holds the old one.
TEST_F(StepTest, a_step_before_the_destination_becomes_a_standard_waypoint)
{
    Lay(EastwardPlan(3, 11000.0));
    // Brings the distances to the destination up to date before the step is placed by them. The
    // check that follows makes sure that 100 km before the destination falls well inside the plan.
    const double total = route->UpdateDistanceToDestination();
    ASSERT_GT(total, 250000.0);
    ASSERT_TRUE(Access(*route).InsertOptimum(100000.0, 11600.0));
    // About 71.6 km legs: 100 km before the destination lies on the leg W2 -> W3.
    ASSERT_EQ(Idents(), "ORIG W1 W2 S/C W3 DEST");
    CWayPoint* s = At(3);
    EXPECT_EQ(s->GetType(), STANDARD_WAYPOINT);
    EXPECT_EQ(s->GetConstraint(), AT_ALT);
    EXPECT_DOUBLE_EQ(s->GetTgtAlt(), 11600.0);
    // Summed over the two legs through W3, because the distance before the destination runs along
    // the route and not straight to DEST.
    const double toDestination = GreatCircleDistance(PositionOf(s), PositionOf(At(4))) +
                                 GreatCircleDistance(PositionOf(At(4)), PositionOf(At(5)));
    EXPECT_NEAR(toDestination, 100000.0, 300.0);
}

// 30 km before DEST lies on the last leg, so the waypoint in front of the step is the T/D and the
// same type rule applies as for a geographic step. A negative distance is refused as well.
TEST_F(StepTest, a_step_before_the_destination_needs_a_route_point_before_it)
{
    Lay({{"ORIG", FIRST_WAYPOINT, 50.0, 0.2},
         {"W1", STANDARD_WAYPOINT, 50.0, 1.2},
         {"T/D", TOD_WAYPOINT, 50.0, 2.2},
         {"DEST", END_WAYPOINT, 50.0, 3.2}});
    EXPECT_FALSE(Access(*route).InsertOptimum(30000.0, 11600.0));
    EXPECT_EQ(HelpText(), "Sorry Cannot insert a step just infront of this type of waypoint : TOD_WAYPOINT");
    EXPECT_FALSE(Access(*route).InsertOptimum(-1.0, 11600.0));
}

// A step counts as not flown when its altitude lies more than 20 m beyond the FCU altitude in the
// direction of the step. With the FCU at 10972.8 m, a climb to 10992.7 m is kept and one to
// 10992.9 m is cleared; a descent mirrors this below the FCU altitude.
TEST_F(StepTest, a_sequenced_step_without_the_fcu_altitude_change_is_cleared)
{
    const double fcu = 360 * 100 * Units::kFoot; // 10972.8 m
    struct Case
    {
        bool climb;
        // The step's altitude in metres, written as an offset from the FCU altitude. An offset
        // against the step's direction, such as a climb to 500 m below the FCU altitude, never
        // clears the step.
        double requested;
        bool keep;
        bool cleared;
    } cases[] = {
        {true, fcu + 19.9, false, false},  {true, fcu + 20.1, false, true},
        {true, fcu - 500.0, false, false}, {false, fcu - 19.9, false, false},
        {false, fcu - 20.1, false, true},  {false, fcu + 500.0, false, false},
        {true, fcu + 500.0, true, false}, // the step-keep flag keeps it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.climb << " " << c.requested - fcu << " " << c.keep);
        SetUp();
        Lay(EastwardPlan(3, 10000.0));
        if (c.keep)
            Access(*route).SetStepKeepFlag();
        // The FCU altitude is held in hundreds of feet, while the step altitudes are in metres.
        block->FcuAltitude = 360;
        ASSERT_TRUE(route->InsertGeograqphicStep(0, c.climb, 1, 30000.0, c.requested));
        // The step was inserted after slot 1, so slot 2 is the step point being sequenced.
        Access(*route).CheckSequencedStep(At(2));
        EXPECT_EQ(block->StepDeleted, c.cleared);
        // The row after a cleared one expects no call again, so the count relies on SetUp()
        // starting afresh.
        EXPECT_EQ(performance.clearStepCalls, c.cleared ? 1 : 0);
        if (c.cleared) {
            // The step is cleared on its own table line, back to the 10000 m of the plan rather
            // than to the altitude it asked for, and it is reported as failed.
            EXPECT_EQ(performance.lastLine, 0);
            EXPECT_DOUBLE_EQ(performance.lastAltitude, 10000.0);
            EXPECT_TRUE(performance.lastFailed);
        }
    }
    Access(*route).CheckSequencedStep(nullptr); // logged, nothing else
}

// The table has four lines but the plan carries six steps, so the last two in plan order must be
// left out.
TEST_F(StepTest, the_step_table_follows_the_first_four_step_waypoints_in_plan_order)
{
    Lay(EastwardPlan(6, 11000.0));
    // Inserting from the back keeps the slots of the waypoints still to come unchanged. The step
    // after W3 is the only descent; it is third in plan order and so falls within the first four
    // lines.
    for (int slot = 6; slot >= 1; --slot)
        ASSERT_TRUE(route->InsertGeograqphicStep(0, slot != 3, slot, 20000.0, 11600.0));
    // A wrong id is planted on the first line, so that the comparison below can only pass if the
    // refresh rewrites it.
    block->StepAlts[0].StepWaypointId = -5;
    route->RefreshStepTable();
    int line = 0;
    for (int slot = 0; slot < route->GetWayPointIndex() && line < 4; ++slot) {
        if (At(slot)->GetType() == STEP_CLIMB_WAYPOINT || At(slot)->GetType() == STEP_DESCENT_WAYPOINT) {
            EXPECT_EQ(block->StepAlts[line].StepWaypointId, At(slot)->GetUniqueId()) << line;
            ++line;
        }
    }
    // Without this count the loop would also pass on a plan where it found no step at all.
    EXPECT_EQ(line, 4);
    EXPECT_TRUE(route->HasStepDescent());
}

// The distance follows from the share of the height lost above the limit: (6000 - 3048) / (6000 -
// 2000) of 10000 m is 7380 m. A result of 0 means that the leg does not cross the limit; a
// crossing is never placed nearer than 500 m to the upper waypoint.
TEST_F(StepTest, the_speed_limit_crossing_distance_from_the_upper_waypoint)
{
    struct Case
    {
        // Altitudes and distances are all in metres. The last row has both waypoints exactly at
        // the limit, where the height difference is zero and the share above cannot be formed; 500
        // m is still expected.
        double upper, lower, length, limit, distance;
    } cases[] = {
        {6000.0, 2000.0, 10000.0, 3048.0, 7380.0},
        {6000.0, 2000.0, 10000.0, 1999.0, 0.0},   // limit below the lower waypoint
        {2000.0, 6000.0, 10000.0, 3048.0, 0.0},   // upper waypoint below the lower one
        {3050.0, 2000.0, 71600.0, 3048.0, 500.0}, // 136 m from the upper waypoint is pulled out to 500 m
        {6000.0, 2000.0, 400.0, 3048.0, 500.0},   // the lower bound wins over a leg shorter than 500 m
        {6000.0, 6000.0, 10000.0, 6000.0, 500.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.upper << " " << c.lower << " " << c.length << " " << c.limit);
        EXPECT_NEAR(RouteManagerAccess::ComputeSpeedLimitDistance(c.upper, c.lower, c.length, c.limit),
                    c.distance, 1e-6);
    }
}

// Lays a whole climb, cruise and descent profile whose altitudes each test chooses, so that it
// decides on which leg the limit is crossed.
class SpeedLimitTest : public PlanTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, as the limits are then written into the block it
        // prepares.
        PlanTest::SetUp();
        // The speed is a calibrated airspeed in m/s and the altitude is in metres; 3048 m is 10000
        // ft.
        block->ClimbSpeedLimit = {128.6114, 3048.0};
        block->DescentSpeedLimit = {128.6114, 3048.0};
    }

    // Eastwards along 50 N, or turning south at W3 at 200 m/s.
    void LayProfile(double a1, double a2, double a3, double a4, bool turnAtW3 = false)
    {
        // The fifth value of each entry is the estimated altitude, which decides where the limit
        // is crossed. The sixth is the target altitude, which a limit point takes over from the
        // waypoint after it.
        Lay({{"ORIG", FIRST_WAYPOINT, 50.0, 0.2, 100.0, 0.0},
             {"W1", STANDARD_WAYPOINT, 50.0, 1.2, a1, 11000.0},
             {"W2", STANDARD_WAYPOINT, 50.0, 2.2, a2, 11000.0},
             {"W3", STANDARD_WAYPOINT, 50.0, 3.2, a3, 9000.0},
             {"W4", STANDARD_WAYPOINT, turnAtW3 ? 49.4 : 50.0, turnAtW3 ? 3.2 : 4.2, a4, 5000.0},
             {"DEST", END_WAYPOINT, turnAtW3 ? 48.8 : 50.0, turnAtW3 ? 3.2 : 5.2, 100.0, 0.0}});
        if (turnAtW3) {
            // The speed goes on W2, the waypoint before the turn. All waypoints are updated
            // afterwards so that the turn at W3 shows in the leg windows.
            At(2)->SetTgtVtas(200.0);
            route->UpdateAllWayPoints();
        }
    }
};

// W3 is the upper waypoint and W4 the lower one. From 6000 m to 2000 m the limit lies at 2952 /
// 4000 of the leg; from 3050 m it would lie only some 136 m after W3, so the 500 m bound or the
// end of the turn takes over.
TEST_F(SpeedLimitTest, the_descent_limit_point_lies_where_the_profile_reaches_the_limit_altitude)
{
    struct Case
    {
        double upperAltitude;
        bool turn;
        double fraction; // of the leg from the upper waypoint; -1 for 500 m, pulled out of the turn
    } cases[] = {{6000.0, false, 2952.0 / 4000.0}, {3050.0, false, -1.0}, {3050.0, true, -1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.upperAltitude << (c.turn ? " turning" : ""));
        SetUp();
        LayProfile(11000.0, 11000.0, c.upperAltitude, 2000.0, c.turn);
        // The leg length and the window start are read before the insertion, because the new point
        // splits the leg after W3.
        const double leg = At(3)->GetDistanceToNext();
        const double straightStart = At(3)->GetLegWindowStart();
        if (c.turn) {
            // Makes sure that the turn reaches beyond 500 m. Otherwise the turning row would
            // expect the same place as the straight one and prove nothing.
            ASSERT_GT(straightStart, 1000.0);
        }
        // Raises the route change flag beforehand, so that finding it down after the insertion
        // shows that the insertion took it back.
        Access(*route).SetRouteChange("pilot", true);
        route->InsertDescentSpdLim();
        ASSERT_EQ(Idents(), "ORIG W1 W2 W3 (LIM) W4 DEST");
        CWayPoint* s = At(4);
        EXPECT_EQ(s->GetUniqueId(), Access(*route).GetDescentSpeedLimitId());
        EXPECT_EQ(s->GetType(), DES_DECCEL_WAYPOINT);
        EXPECT_EQ(s->GetPhase(), POF_DESCENT);
        EXPECT_DOUBLE_EQ(s->GetEstimatedAlt(), 3048.0);
        EXPECT_DOUBLE_EQ(s->GetTgtAlt(), 5000.0); // W4's, the waypoint after it
        CAtmosphere atmosphere;
        EXPECT_NEAR(s->GetTgtVtas(), atmosphere.TasFromCas(128.6114, 3048.0), 1e-9);
        EXPECT_FALSE(Access(*route).IsRouteChangeSet());
        // The distance from the upper waypoint, laid back from the lower one along the leg.
        const double fromUpper = c.fraction < 0.0 ? std::max(500.0, straightStart) : c.fraction * leg;
        // The point is laid back from W4, so this distance holds to a metre. The one from W3 is
        // given 0.3 % of the leg, about 215 m on a leg of 71.6 km.
        EXPECT_NEAR(NavDistance(PositionOf(At(5)), PositionOf(s)), leg - fromUpper, 1.0);
        EXPECT_NEAR(NavDistance(PositionOf(At(3)), PositionOf(s)), fromUpper, 0.003 * leg);
        waypoint record{};
        ASSERT_TRUE(s->GetRecord(&record));
        EXPECT_STREQ(record.airway, "(SPD)");
        // What the F-PLN shows on the point's line: the limit's speed and altitude.
        EXPECT_DOUBLE_EQ(block->DesDecelSpeed, block->DescentSpeedLimit.Speed);
        EXPECT_DOUBLE_EQ(block->DesDecelAltitude, 3048.0);
    }
}

// The second insertion must remove the first point as well as place its own: one point remains,
// with a new id.
TEST_F(SpeedLimitTest, a_new_descent_limit_point_replaces_the_old_one)
{
    LayProfile(11000.0, 11000.0, 6000.0, 2000.0);
    route->InsertDescentSpdLim();
    const int first = Access(*route).GetDescentSpeedLimitId();
    // Slots 2 and 3 are W2 and W3, in front of the old limit point at slot 4. With both below 3048
    // m the crossing moves to the leg W1 -> W2.
    At(2)->SetEstimatedAlt(2500.0);
    At(3)->SetEstimatedAlt(2400.0); // now W1 is the upper waypoint
    route->InsertDescentSpdLim();
    EXPECT_EQ(CountOfType(DES_DECCEL_WAYPOINT), 1);
    EXPECT_NE(Access(*route).GetDescentSpeedLimitId(), first);
    EXPECT_EQ(Idents(), "ORIG W1 (LIM) W2 W3 W4 DEST");
}

TEST_F(SpeedLimitTest, a_plan_that_ends_above_the_descent_limit_gets_no_descent_limit_point)
{
    LayProfile(11000.0, 11000.0, 11000.0, 11000.0);
    // LayProfile leaves the destination at 100 m, which would put a crossing on the last leg.
    At(5)->SetEstimatedAlt(11000.0); // the destination too, as before any descent prediction
    route->InsertDescentSpdLim();
    EXPECT_EQ(CountOfType(DES_DECCEL_WAYPOINT), 0);
    EXPECT_EQ(Idents(), "ORIG W1 W2 W3 W4 DEST");
}

// The descent starts at the T/D: a T/D left below the limit (one placed before the levels were
// predicted) ends the walk, and no descent limit point goes in front of it.
TEST_F(SpeedLimitTest, the_descent_limit_point_is_never_placed_before_the_tod)
{
    Lay({{"ORIG", FIRST_WAYPOINT, 50.0, 0.2, 100.0, 0.0},
         {"W1", STANDARD_WAYPOINT, 50.0, 1.2, 11000.0, 11000.0},
         {"(T/D)", TOD_WAYPOINT, 50.0, 2.2, 0.0, 0.0},
         {"W3", STANDARD_WAYPOINT, 50.0, 3.2, 2500.0, 0.0},
         {"DEST", END_WAYPOINT, 50.0, 4.2, 100.0, 0.0}});
    // W1 at 11000 m and the T/D at 0 m do enclose the limit, yet nothing may be inserted between
    // them. The id then stays at -1, meaning no point.
    route->InsertDescentSpdLim();
    EXPECT_EQ(Idents(), "ORIG W1 (T/D) W3 DEST");
    EXPECT_EQ(Access(*route).GetDescentSpeedLimitId(), -1);
    // At the cruise level the T/D is the upper waypoint: the point follows it.
    At(2)->SetEstimatedAlt(11000.0);
    route->InsertDescentSpdLim();
    EXPECT_EQ(Idents(), "ORIG W1 (T/D) (LIM) W3 DEST");
}

// The mirror of the descent case: W1 at 2000 m is the lower waypoint and W2 at 6000 m the upper
// one, so the limit is passed on the leg W1 -> W2.
TEST_F(SpeedLimitTest, the_climb_limit_point_lies_where_the_climb_passes_the_limit_altitude)
{
    LayProfile(2000.0, 6000.0, 11000.0, 11000.0);
    // The length of the leg leading to W2, read before the new point shortens it.
    const double leg = At(2)->GetLegDistance();
    route->InsertClbSpdLim();
    ASSERT_EQ(Idents(), "ORIG W1 (LIM) W2 W3 W4 DEST");
    CWayPoint* s = At(2);
    EXPECT_EQ(s->GetUniqueId(), Access(*route).GetClimbSpeedLimitId());
    EXPECT_EQ(s->GetType(), CLB_ACCELL_WAYPOINT);
    EXPECT_EQ(s->GetPhase(), POF_CLIMB);
    EXPECT_DOUBLE_EQ(s->GetEstimatedAlt(), 3048.0);
    EXPECT_DOUBLE_EQ(s->GetTgtAlt(), 11000.0);
    // W2 has no speed yet: its default is pulled up to 220 kt.
    EXPECT_NEAR(s->GetTgtVtas(), 113.17803934480203, 1e-9);
    // 2952 m of the 4000 m climb on the leg remain above the limit: that part is laid back from W2.
    EXPECT_NEAR(NavDistance(PositionOf(At(3)), PositionOf(s)), (2952.0 / 4000.0) * leg, 1.0);
    EXPECT_DOUBLE_EQ(block->ClbAccelSpeed, block->ClimbSpeedLimit.Speed);
    EXPECT_DOUBLE_EQ(block->ClbAccelAltitude, 3048.0);
}

// The highest estimated altitude is 2500 m, so neither the climb nor the descent meets the 3048 m
// limit and both ids stay at -1.
TEST_F(SpeedLimitTest, no_limit_point_when_the_whole_profile_stays_below_the_limit)
{
    LayProfile(2000.0, 2500.0, 2500.0, 2000.0);
    route->InsertClbSpdLim();
    route->InsertDescentSpdLim();
    EXPECT_EQ(Idents(), "ORIG W1 W2 W3 W4 DEST");
    EXPECT_EQ(Access(*route).GetClimbSpeedLimitId(), -1);
    EXPECT_EQ(Access(*route).GetDescentSpeedLimitId(), -1);
}

// In phases 1 and 3 the climb point goes once the aircraft is above 3148 m; in phases 4 and 5 the
// descent point goes once it is below 2948 m. At 3140 m or 2960 m both points are still there.
TEST_F(SpeedLimitTest, passed_limit_points_are_deleted_100_m_beyond_the_limit_in_their_phases)
{
    struct Case
    {
        int phase;
        float altitude;
        int climbPoints, descentPoints;
    } cases[] = {
        {3, 3148.5f, 0, 1}, {3, 3140.0f, 1, 1}, {1, 9000.0f, 0, 1},
        {5, 2947.5f, 1, 0}, {5, 2960.0f, 1, 1}, {4, 100.0f, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.phase << " " << c.altitude);
        SetUp();
        // The limit is crossed twice, on W1 -> W2 going up and on W3 -> W4 going down, so the plan
        // gets one point of each kind.
        LayProfile(2000.0, 6000.0, 6000.0, 2000.0);
        route->InsertClbSpdLim();
        route->InsertDescentSpdLim();
        // Both points must exist before the removal, or a row expecting none would pass without
        // anything being deleted.
        ASSERT_EQ(CountOfType(CLB_ACCELL_WAYPOINT), 1);
        ASSERT_EQ(CountOfType(DES_DECCEL_WAYPOINT), 1);
        block->FmsPhase = c.phase;
        block->AircraftAltitude = c.altitude;
        route->RemovePassedSpeedLimits();
        EXPECT_EQ(CountOfType(CLB_ACCELL_WAYPOINT), c.climbPoints);
        EXPECT_EQ(CountOfType(DES_DECCEL_WAYPOINT), c.descentPoints);
    }
}

// The limit point in slot 0 must stay, as the plan starts from it. The second one, further along,
// is left in place by the same call.
TEST_F(SpeedLimitTest, a_limit_point_that_is_the_from_waypoint_is_not_deleted)
{
    Lay({{"(LIM)", CLB_ACCELL_WAYPOINT, 50.0, 0.2},
         {"W1", STANDARD_WAYPOINT, 50.0, 1.2},
         {"(LIM)", CLB_ACCELL_WAYPOINT, 50.0, 1.7},
         {"DEST", END_WAYPOINT, 50.0, 3.2}});
    route->DeleteClbAccelWayPoint();
    EXPECT_EQ(CountOfType(CLB_ACCELL_WAYPOINT), 2);
}

} // namespace
