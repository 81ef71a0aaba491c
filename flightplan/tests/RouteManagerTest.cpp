// The route manager's set-up, unique ids, slot primitives, per-step cycle and
// RouteChange; waypoint deletion and inheritance; the background-task base.

#include "core/Units.h"
#include "flightplan/tests/RouteFixture.h"

#include "flightplan/BkgTask.h"
#include "flightplan/tests/RouteManagerAccess.h"

#include <string>

namespace {

// Adds a quick way to fill the plan to the shared fixture. The tests set inputs in block, run a
// step of route and read the results back from either.
class RouteManagerTest : public RouteFixture
{
protected:
    // Places P0, P1 and so on northwards along longitude 1, 0.01 degrees apart, so Fill(3) ends
    // with P2 at latitude 50.02. It starts at slot 0 and expects each record to land in the slot
    // asked for, so call it on an empty plan. A failed ASSERT leaves only Fill, not the test that
    // called it.
    void Fill(int count)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(PlaceRecord(*route, i, Point(("P" + std::to_string(i)).c_str(), 50.0 + i * 0.01, 1.0)), i);
    }
};

// The texts are compared character for character, line break and spelling included, so a change of
// wording in the manager must be made here too.
TEST_F(RouteManagerTest, binding_refuses_null_pointers_with_their_texts)
{
    CRouteManager unbound;
    FmcSharedData data{};
    EXPECT_FALSE(unbound.InitialiseRouteManagement(nullptr, &data.Perf));
    EXPECT_STREQ(unbound.GetErrorText(),
                 "CRouteManager::InitialiseRouteManagement\nNULL Ptr for RoutePage Interface");
    // The first pointer is valid this time, so the text must name the second one.
    EXPECT_FALSE(unbound.InitialiseRouteManagement(&data, nullptr));
    EXPECT_STREQ(unbound.GetErrorText(),
                 "CRouteManager::InitialiseRouteManagement\nNULL Ptr for RoutePerf Interface");
    // This setter returns nothing; the error text is the only sign of the refusal.
    unbound.SetPerformanceManagerPtr(nullptr);
    EXPECT_STREQ(unbound.GetErrorText(),
                 "CRouteManager::SetPerformanceManagerPtr\nNULL Ptr given for Performanace Manager Object");
    // Unbound, the route main does nothing.
    EXPECT_FALSE(unbound.DoRouteManagement());

    // Stale values at both ends of the slot table and in the flown count show that a successful
    // binding clears the block rather than relying on zeroed memory.
    data.RouteSlotTable[0] = data.RouteSlotTable[249] = 7;
    data.FlownWaypointCount = 12;
    ASSERT_TRUE(unbound.InitialiseRouteManagement(&data, &data.Perf));
    EXPECT_EQ(data.RouteSlotTable[0], -1);
    EXPECT_EQ(data.RouteSlotTable[249], -1);
    EXPECT_EQ(data.FlownWaypointCount, 0);
}

TEST_F(RouteManagerTest, unique_ids_start_per_plan_wrap_and_restart_when_the_plan_is_emptied)
{
    Fill(2);
    EXPECT_EQ(route->GetUniqueIdOfSlot(0), 1);
    EXPECT_EQ(route->GetUniqueIdOfSlot(1), 2);
    // Deleting all waypoints is what restarts the ids: the secondary plan below gets 257 again
    // without a ResetSlots.
    Access(*route).DeleteAllWayPoints();
    Access(*route).ResetSlots();
    Fill(1);
    EXPECT_EQ(route->GetUniqueIdOfSlot(0), 1);

    CRouteManager secondary;
    secondary.MarkSecondaryPlan();
    waypoint w = Point("S1", 50.0, 1.0);
    // The id is read from the record, since the waypoint itself is already gone. Deleting a
    // waypoint does not give its id back, so the same record gets 257 first and 258 next.
    secondary.DeleteWayPoint(Access(secondary).CreateNewWayPoint(w));
    EXPECT_EQ(w.uniqueId, 257);
    secondary.DeleteWayPoint(Access(secondary).CreateNewWayPoint(w));
    EXPECT_EQ(w.uniqueId, 258);
    Access(secondary).DeleteAllWayPoints();
    EXPECT_EQ(PlaceRecord(secondary, 0, Point("S2", 50.0, 1.0)), 0);
    EXPECT_EQ(secondary.GetUniqueIdOfSlot(0), 257);

    // Past 65535 the next id is 0 (ids 2..65535 go first).
    for (int i = 0; i < 65534; ++i) {
        // Fill(1) above used id 1, so the first pass takes 2 and the last, with i at 65533, takes
        // 65535. The loop count depends on that: one more waypoint placed beforehand would need
        // one pass fewer. Each waypoint is freed at once and never takes a slot, so the limit on
        // the plan's size plays no part.
        waypoint p = Point("X", 50.0, 1.0);
        route->DeleteWayPoint(Access(*route).CreateNewWayPoint(p));
    }
    waypoint last = Point("X", 50.0, 1.0);
    route->DeleteWayPoint(Access(*route).CreateNewWayPoint(last));
    EXPECT_EQ(last.uniqueId, 0);
}

// A reset of a plan in use frees its waypoints (the leak check of the sanitizer build shows it)
// and starts the ids again.
TEST_F(RouteManagerTest, a_reset_frees_the_plan_and_unbinds_the_block)
{
    Fill(5);
    Access(*route).SetRouteChange("test", true);
    Access(*route).ResetRouteManager();
    EXPECT_EQ(route->GetWayPointIndex(), 0);
    EXPECT_FALSE(route->DoRouteManagement()); // unbound until initialised again
    // The present position waypoint does not belong to the plan's slots and must be there even
    // while the manager is unbound.
    EXPECT_STREQ(route->GetPresentPositionWayPoint()->GetName(), "PPOS");
    EXPECT_EQ(route->GetPresentPositionWayPoint()->GetType(), PRESENT_POS_WAYPOINT);
    // The reset dropped the binding, so the block has to be bound again before the plan is used.
    // The id then starts at 1, although five were given out before.
    ASSERT_TRUE(route->InitialiseRouteManagement(&block, &block.Perf));
    Fill(1);
    EXPECT_EQ(route->GetUniqueIdOfSlot(0), 1);
}

TEST_F(RouteManagerTest, a_waypoint_needs_a_position_unless_it_ends_or_breaks_the_route)
{
    // Latitude and longitude both zero count as no position. A latitude of 0.0002 is already
    // enough, and the discontinuity and the two end types are exempt, but FIRST_WAYPOINT is not.
    struct Case
    {
        int type;
        double latitude;
        bool created;
    } cases[] = {{STANDARD_WAYPOINT, 0.0, false}, {STANDARD_WAYPOINT, 0.0002, true}, {DISC_WAYPOINT, 0.0, true},
                 {END_WAYPOINT, 0.0, true},       {END_OF_ROUTE_WAYPOINT, 0.0, true}, {FIRST_WAYPOINT, 0.0, false}};
    for (const Case& c : cases) {
        waypoint w = Point("W", c.latitude, 0.0, c.type);
        CWayPoint* created = Access(*route).CreateNewWayPoint(w);
        EXPECT_EQ(created != nullptr, c.created) << c.type << " " << c.latitude;
        // In the refused cases this passes null, so DeleteWayPoint has to accept it.
        route->DeleteWayPoint(created);
    }
    // The new waypoint takes the world model's variation at its position.
    waypoint w = Point("W", 53.35, -2.27);
    // This waypoint never enters a slot, so the test has to delete it itself.
    CWayPoint* created = Access(*route).CreateNewWayPoint(w);
    ASSERT_NE(created, nullptr);
    EXPECT_NE(created->GetMagVar(), 0.0);
    route->DeleteWayPoint(created);
}

TEST_F(RouteManagerTest, the_plan_keeps_within_249_reachable_waypoints)
{
    Fill(249);
    EXPECT_EQ(route->GetWayPointIndex(), 249);
    // A full plan refuses an insertion in the middle with -1 instead of pushing its last waypoint
    // out; P248 is still in slot 248 afterwards.
    EXPECT_EQ(PlaceRecord(*route, 10, Point("MORE", 40.0, 1.0)), -1);
    EXPECT_EQ(route->GetWayPointIndex(), 249);
    EXPECT_STREQ(route->GetWayPoint(248)->GetName(), "P248");
    EXPECT_EQ(route->GetWayPoint(249), nullptr);
    EXPECT_EQ(route->GetWayPoint(-1), nullptr);
    EXPECT_EQ(route->GetWayPoint(250), nullptr);

    // With 250 slots counted, the index is still reported as 249 and stops at 250.
    Access(*route).IncrementWayPointIndex();
    // The inner count goes from 249 to 250 and this second call leaves it there, while the
    // reported index is 249 both times.
    Access(*route).IncrementWayPointIndex();
    EXPECT_EQ(route->GetWayPointIndex(), 249);
    Access(*route).DecrementWayPointIndex();
    EXPECT_EQ(route->GetWayPointIndex(), 249);
    // From 250 the two decrements give 249 and then 248. Had the count run on to 251, the index
    // would still read 249 here.
    Access(*route).DecrementWayPointIndex();
    EXPECT_EQ(route->GetWayPointIndex(), 248);
}

TEST_F(RouteManagerTest, slots_open_close_and_keep_from_and_to)
{
    Fill(4);
    // Kept to show that the slots move the same object about and do not copy it.
    CWayPoint* second = route->GetWayPoint(1);
    Access(*route).DeleteSlotWayPoint(0);
    Access(*route).CloseSlots(1, 1);
    EXPECT_EQ(route->GetWayPointIndex(), 3);
    EXPECT_EQ(route->GetWayPoint(0), second);
    // Moving the slots must leave a valid TO waypoint behind, as lateral guidance depends on it.
    ASSERT_TRUE(route->IsLateralGuidanceAvailable());
    Access(*route).DeleteLastWayPoint();
    EXPECT_EQ(route->GetWayPointIndex(), 2);
    Access(*route).OpenSlot(0);
    waypoint front = Point("FRONT", 49.0, 1.0);
    Access(*route).SetSlotWayPoint(0, Access(*route).CreateNewWayPoint(front));
    // Counting is a step of its own: the index goes from 2 to 3 only because of this call.
    Access(*route).IncrementWayPointIndex();
    EXPECT_EQ(route->GetWayPoint(1), second);
    EXPECT_STREQ(route->GetWayPoint(0)->GetName(), "FRONT");
    EXPECT_EQ(route->GetWayPointIndex(), 3);
}

// Deleting the TO waypoint as the last of the plan leaves no pointer to it behind.
TEST_F(RouteManagerTest, deleting_the_last_waypoint_also_drops_it_as_to)
{
    // With two waypoints, P1 in slot 1 is the TO waypoint as well as the last one.
    Fill(2);
    ASSERT_TRUE(route->IsLateralGuidanceAvailable());
    Access(*route).DeleteLastWayPoint();
    EXPECT_EQ(route->GetWayPointIndex(), 1);
    EXPECT_FALSE(route->IsLateralGuidanceAvailable());
    // The step would read the freed waypoint if the manager still held it as TO. Instead the
    // distance falls back to its value for no TO waypoint.
    route->DoRouteManagement();
    EXPECT_DOUBLE_EQ(route->GetDistanceToNextWayPoint(), 100000.0);
    Access(*route).DeleteLastWayPoint();
    Access(*route).DeleteLastWayPoint(); // an empty plan: nothing
    EXPECT_EQ(route->GetWayPointIndex(), 0);
    EXPECT_EQ(route->GetLegCourse(), 0.0);
}

TEST_F(RouteManagerTest, without_a_to_waypoint_the_distance_is_100_km_and_nothing_is_sequenced)
{
    Fill(1);
    // Set beforehand so that the step would show if it touched the flag. With one waypoint there
    // is no TO to sequence, and the flag stays as it was.
    block.WaypointSequenced = true;
    route->DoRouteManagement();
    EXPECT_DOUBLE_EQ(route->GetDistanceToNextWayPoint(), 100000.0);
    EXPECT_TRUE(block.WaypointSequenced);
    ASSERT_EQ(PlaceRecord(*route, 1, Point("TO", 50.1, 1.0)), 1);
    // The aircraft stands on P0 and TO lies 0.1 degrees further north, about 11132 m away. At a
    // ground speed of 100 the time to the waypoint is about 111.3.
    block.PresentLatitude = 50.0;
    block.PresentLongitude = 1.0;
    block.GroundSpeed = 100.0f;
    route->DoRouteManagement();
    EXPECT_NEAR(route->GetDistanceToNextWayPoint(), 11132.0, 5.0);
    EXPECT_NEAR(block.TimeToWaypoint, route->GetDistanceToNextWayPoint() / 100.0, 1e-9);
    // The present position waypoint follows the block's position at each step.
    EXPECT_NEAR(route->GetPresentPositionWayPoint()->GetLatitude(), 50.0, 1e-12);
}

TEST_F(RouteManagerTest, the_airport_watches_react_to_every_change_but_zero)
{
    AirportRecord egcc{};
    AirportRecord egll{};
    const int egccIndex = AirportIndex("EGCC", &egcc);
    const int egllIndex = AirportIndex("EGLL", &egll);
    // Index 0 stands for no airport in the watches, so both airports must be found at a higher
    // index for the sequence below to mean anything.
    ASSERT_GT(egccIndex, 0);
    ASSERT_GT(egllIndex, 0);
    // The 0 copies nothing but is still remembered: EGCC comes directly before and after it, and
    // its second entry counts as a change again.
    const int steps[] = {egccIndex, egllIndex, egccIndex, 0, egccIndex};
    const bool copied[] = {true, true, true, false, true};
    for (int i = 0; i < 5; ++i) {
        // A marker put back before every step, so that a copy shows even when the same airport's
        // altitude is written again.
        block.TransitionAltitude = -1.0;
        block.OriginAirportIndex = steps[i];
        route->DoRouteManagement();
        EXPECT_EQ(block.TransitionAltitude != -1.0, copied[i]) << i;
    }
    EXPECT_DOUBLE_EQ(block.TransitionAltitude, egcc.transitionAltitude);
    block.TransitionAltitude = -1.0;
    route->DoRouteManagement();
    EXPECT_EQ(block.TransitionAltitude, -1.0); // unchanged index
    // The destination has its own watch and fills the arrival altitude.
    block.DestinationAirportIndex = egllIndex;
    route->DoRouteManagement();
    EXPECT_DOUBLE_EQ(block.ArrivalTransitionAltitude, egll.transitionAltitude);
}

TEST_F(RouteManagerTest, the_track_comes_from_the_first_irs_with_a_valid_track)
{
    // No IRS has a valid track yet, so the step must leave both old values alone.
    block.FmsTrack = 12.0f;
    block.HoldAngle = 34.0f;
    route->DoRouteManagement();
    EXPECT_EQ(block.FmsTrack, 12.0f);
    EXPECT_EQ(block.HoldAngle, 34.0f);
    // Index 0 stays invalid, which makes index 1 the first valid one; the 99 of index 2 must not
    // be used.
    block.IrsData[1].trackValid = true;
    block.IrsData[1].trueTrack = -10.0f;
    block.IrsData[1].trueHeading = -20.0f;
    block.IrsData[2].trackValid = true;
    block.IrsData[2].trueTrack = 99.0f;
    route->DoRouteManagement();
    // FmsTrack keeps the signed value as delivered, while FmsTrack360 turns -10 into 350.
    // HoldAngle comes from the heading, not the track: -20 becomes 340.
    EXPECT_EQ(block.FmsTrack, -10.0f);
    EXPECT_FLOAT_EQ(block.HoldAngle, 340.0f);
    EXPECT_FLOAT_EQ(block.FmsTrack360, 350.0f);
    // Angles given as 0..360 wrap the same way.
    block.IrsData[1].trueTrack = 350.0f;
    block.IrsData[1].trueHeading = 200.0f;
    route->DoRouteManagement();
    EXPECT_FLOAT_EQ(block.HoldAngle, 200.0f);
    EXPECT_FLOAT_EQ(block.FmsTrack360, 350.0f);
}

TEST_F(RouteManagerTest, a_fuel_plan_in_progress_stops_the_step_before_the_legs)
{
    Fill(3);
    block.FuelPlanningState = 2;
    // The step still reports true, as the route is bound; only the unchanged distance shows that
    // the legs were not computed.
    EXPECT_TRUE(route->DoRouteManagement());
    EXPECT_EQ(block.RouteDistance, 0.0);
    block.FuelPlanningState = 0;
    ASSERT_TRUE(RunSweep());
    EXPECT_GT(block.RouteDistance, 0.0);
    // A V2 entry gives the performance area its runway speed at the sweep end.
    block.V2 = {true, false, 150};
    // A whole sweep is needed, since the runway speed is passed on only at its end. The 150 is
    // converted with the same knot factor as the expectation, which allows the tight tolerance.
    ASSERT_TRUE(RunSweep());
    EXPECT_NEAR(block.Perf.RunwaySpeed, 150 * Units::kKnotLegacy, 1e-9);
    EXPECT_DOUBLE_EQ(block.LastSequencedAltitude, block.CruiseAltitude);
}

TEST_F(RouteManagerTest, route_change_is_taken_only_on_a_fully_recomputed_route)
{
    Fill(3);
    Access(*route).SetRouteChange("test", true);
    ASSERT_TRUE(RunSweep());
    EXPECT_FALSE(route->TakeRouteChange()); // the finishing step is not yet idle
    route->DoRouteManagement();
    EXPECT_TRUE(route->IsRouteUpdateComplete());
    // Taking the change also clears it, so the second call finds nothing.
    EXPECT_TRUE(route->TakeRouteChange());
    EXPECT_FALSE(route->TakeRouteChange());

    // A delayed RouteChange rises when its countdown runs out, exactly once.
    Access(*route).SetRouteChangeIn("test", 3);
    // Of the 3 steps, two counts leave 1 and RouteChange stays down; the third raises it.
    Access(*route).CountRouteChangeDelay();
    Access(*route).CountRouteChangeDelay();
    EXPECT_FALSE(Access(*route).IsRouteChangeSet());
    Access(*route).CountRouteChangeDelay();
    EXPECT_TRUE(Access(*route).IsRouteChangeSet());
    Access(*route).SetRouteChange("test", false);
    // The countdown is spent, so another count must not raise the flag that was just cleared.
    Access(*route).CountRouteChangeDelay();
    EXPECT_FALSE(Access(*route).IsRouteChangeSet());
}

TEST_F(RouteManagerTest, page_messages_and_help_texts_are_bounded)
{
    char buffer[40] = {};
    EXPECT_FALSE(route->TakePageMessage(buffer, sizeof buffer));
    route->SetPageMessage("A MESSAGE FAR LONGER THAN TWENTY-TWO");
    // A buffer of size 0 is refused without using up the message; the next call still gets it.
    EXPECT_FALSE(route->TakePageMessage(buffer, 0));
    // Five bytes hold four characters and the terminating zero. The message counts as taken even
    // when it was cut, so the rest cannot be fetched later.
    ASSERT_TRUE(route->TakePageMessage(buffer, 5));
    EXPECT_STREQ(buffer, "A ME");
    EXPECT_FALSE(route->TakePageMessage(buffer, sizeof buffer));
    route->SetPageMessage("A MESSAGE FAR LONGER THAN TWENTY-TWO");
    // The buffer has room for the whole text, so the cut after 22 characters comes from the
    // manager's own limit.
    ASSERT_TRUE(route->TakePageMessage(buffer, sizeof buffer));
    EXPECT_EQ(std::string(buffer), "A MESSAGE FAR LONGER T");

    // Of 600 characters 499 are kept, followed by the terminating zero.
    route->PostHelpText(std::string(600, 'h').c_str());
    EXPECT_EQ(std::string(helpText.text).size(), 499u);
    EXPECT_TRUE(helpText.shown);
    block.HelpText = nullptr;
    route->PostHelpText("nowhere"); // no area: nothing
}

TEST_F(RouteManagerTest, inheritance_follows_the_type_of_the_previous_waypoint)
{
    Fill(3);
    // Slot 1 must take over both the step number and the target altitude from here.
    route->GetWayPoint(0)->SetStep(1, 11000.0);
    route->GetWayPoint(0)->SetTgtAlt(9000.0);
    Access(*route).InheritPreviousSlot(1);
    EXPECT_EQ(route->GetWayPoint(1)->GetStepNumber(), 1);
    EXPECT_DOUBLE_EQ(route->GetWayPoint(1)->GetTgtAlt(), 9000.0);
    // Slot 1 still carries step 1, so the -1 in slot 2 shows that a top of climb does not hand its
    // step on.
    route->GetWayPoint(1)->SetType(TOC_WAYPOINT);
    Access(*route).InheritPreviousSlot(2);
    EXPECT_EQ(route->GetWayPoint(2)->GetStepNumber(), -1);
    Access(*route).InheritPreviousSlot(0); // refused, nothing to inherit from
    // Slot 9 lies beyond the three waypoints. Neither refused call has a result to check; the test
    // passes if they return without touching a missing waypoint.
    Access(*route).InheritPreviousSlot(9);
}

// Overrides a single state handler and counts its calls, which makes the dispatch visible;
// everything else runs as in BkgTask.
class ProbeTask : public BkgTask
{
public:
    ProbeTask() : BkgTask("source", "header") {}
    int state3 = 0;
    void HandleState3() override { ++state3; }
};

TEST(BkgTask, dispatches_by_state_and_counts_its_working_steps)
{
    ProbeTask task;
    EXPECT_FALSE(task.IsActive());
    FmcSharedData data{};
    // The task becomes active through this call, even with a null second argument.
    task.Initialise(&data, nullptr);
    EXPECT_TRUE(task.IsActive());
    task.SetState(1);
    task.Step();
    task.SetState(2);
    // Each step in state 2 adds one to the progress counter.
    for (int i = 0; i < 3; ++i)
        task.Step();
    EXPECT_EQ(task.GetProgressCounter(), 3);
    // None of these states may count as work or reach HandleState3: the counter stays at 3, and
    // state3 is 1 only after the step in state 3 below.
    for (int state : {0, 6, -1, 4, 5}) {
        task.SetState(state);
        task.Step();
    }
    EXPECT_EQ(task.GetProgressCounter(), 3);
    task.SetState(3);
    task.Step();
    EXPECT_EQ(task.state3, 1);
    // A step in state 1 starts the work afresh and takes the counter from 3 back to 0.
    task.SetState(1);
    task.Step();
    EXPECT_EQ(task.GetProgressCounter(), 0);
}

} // namespace
