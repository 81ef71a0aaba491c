// Flight-plan editing on the shipped navigation data: INIT A's origin and
// destination, database waypoints and their discontinuities, cuts, the
// temporary flight plan, a direct-to composed as the DIR TO page does it, the
// RouteChange flag of each edit and the 249-waypoint limit.

#include "flightplan/tests/RouteEditTestPlan.h"
#include "flightplan/tests/RouteManagerAccess.h"

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Builds small plans from EGLL to EDDF, applies one edit at a time and compares the result as a
// string of idents in slot order, with "---" for a discontinuity. Slots count from 0, so the
// origin is slot 0 and an insertion at slot 1 becomes the TO waypoint. The base fixture gives each
// test a fresh route manager and data block, while the table-driven tests that rebuild a plan per
// case also clear it at the end of each pass. Because building a plan raises RouteChange itself,
// the flag is lowered between building and editing wherever it is checked. The later tests fill
// the plan to its limit, where a wrong shift or a refused insertion shows up as a duplicate, lost
// or left-over slot.
class RouteEditing : public RouteEditTestPlan
{
};

} // namespace

TEST_F(RouteEditing, init_a_origin_and_destination_give_the_runway_slots)
{
    route.AddOriginWayPoint("EGLL");
    // Read before the destination is added, so the flag can have come from the origin alone.
    EXPECT_TRUE(Access(route).IsRouteChangeSet());
    route.AddDestination({"EDDF", 111.0});
    ASSERT_EQ(PlanText(), "EGLL EDDF");
    EXPECT_TRUE(route.IsFlightPlanEntered());

    waypoint origin{}, destination{};
    ASSERT_TRUE(route.GetWayPointData(0, &origin));
    ASSERT_TRUE(route.GetWayPointData(1, &destination));
    EXPECT_EQ(origin.type, SID_WAYPOINT);
    EXPECT_EQ(origin.phase, POF_RUNWAY);
    EXPECT_EQ(origin.databaseIndex, 99998);
    EXPECT_EQ(destination.type, END_WAYPOINT);
    EXPECT_EQ(destination.phase, POF_RUNWAY);
    EXPECT_EQ(destination.constraint, AT_ALT);
    EXPECT_DOUBLE_EQ(destination.targetAltitude, 111.0);
    // The destination's altitude goes into the estimate as well as into the AT_ALT target.
    EXPECT_DOUBLE_EQ(route.GetWayPoint(1)->GetEstimatedAlt(), 111.0);

    // An unknown airport changes nothing but still raises RouteChange.
    ClearRouteChange();
    route.AddOriginWayPoint("ZZZQ");
    route.AddDestination({"ZZZQ", 0.0});
    EXPECT_EQ(PlanText(), "EGLL EDDF");
    EXPECT_TRUE(Access(route).IsRouteChangeSet());
}

TEST_F(RouteEditing, database_waypoints_bring_a_discontinuity_where_the_plan_breaks)
{
    InitA();
    // The steps are not independent: each edit works on the plan the previous one left, so adding,
    // removing or reordering a step changes the slots and the expected text of those after it.
    struct Step
    {
        const char* what;
        std::function<void()> edit;
        const char* plan;
    };
    // Example for the first two steps: KONAN at slot 1 of "EGLL EDDF" stands directly before the
    // destination, so a DISC follows it. FERDI at slot 2 pushes that DISC to slot 3, and no second
    // one is added. In the last step the refused insertion returns 8, which equals the number of
    // waypoints then in the plan, discontinuity included.
    const std::vector<Step> steps = {
        {"fix A as TO before the destination", [&] { Insert(1, "KONAN"); }, "EGLL KONAN --- EDDF"},
        {"fix B after A: slot 3 already a DISC", [&] { Insert(2, "FERDI"); }, "EGLL KONAN FERDI --- EDDF"},
        {"a new TO waypoint takes no DISC", [&] { Insert(1, "DVR"); }, "EGLL DVR KONAN FERDI --- EDDF"},
        {"after a DISC, before the END", [&] { Insert(5, "SPI"); }, "EGLL DVR KONAN FERDI --- SPI --- EDDF"},
        {"discontinuities cleared", [&] { Access(route).DeleteAllOfType(DISC_WAYPOINT); },
         "EGLL DVR KONAN FERDI SPI EDDF"},
        {"slot 3 after a STANDARD waypoint", [&] { Insert(3, "KOK"); },
         "EGLL DVR KONAN KOK --- FERDI SPI EDDF"},
        {"an unknown index", [&] { EXPECT_EQ(route.InsertWayPoint(2, 19999), 8); },
         "EGLL DVR KONAN KOK --- FERDI SPI EDDF"},
    };
    for (const Step& step : steps) {
        step.edit();
        EXPECT_EQ(PlanText(), step.plan) << step.what;
    }
    // KONAN entered at slot 1 and was shifted by DVR. Its type and database index are read back at
    // slot 2 to show that the shift moved the whole record and not just the ident.
    waypoint konan{};
    ASSERT_TRUE(route.GetWayPointData(2, &konan));
    EXPECT_EQ(konan.type, STANDARD_WAYPOINT);
    EXPECT_EQ(konan.databaseIndex, Index("KONAN"));
    waypoint dvr{};
    ASSERT_TRUE(route.GetWayPointData(1, &dvr));
    EXPECT_EQ(dvr.databaseIndex, Index("DVR"));
}

TEST_F(RouteEditing, cuts_remove_the_range_and_raise_route_change_also_at_the_end_of_the_plan)
{
    // The members stand in the order of CutBetween's parameters, end before start.
    struct Case
    {
        int end;
        int start;
        const char* plan;
        bool routeChange;
    };
    // The range is half open: start is removed, end stays. With EGLL 0, DVR 1, KONAN 2, KOK 3, SPI
    // 4, EDDF 5, the pair {3, 1} removes slots 1 and 2 and KOK becomes the TO waypoint. The plan
    // has 6 waypoints, so an end of 6 is still valid and takes EDDF too, while 7 is refused. An
    // empty but valid range raises the flag; a refused one does not.
    const Case cases[] = {
        {2, 2, "EGLL DVR KONAN KOK SPI EDDF", true},  // start = end removes nothing
        {3, 1, "EGLL KOK SPI EDDF", true},            // the DIR TO cut
        {6, 4, "EGLL DVR KONAN KOK", true},           // reaching the end of the plan
        {6, 0, "", true},                             // the whole plan
        {7, 1, "EGLL DVR KONAN KOK SPI EDDF", false}, // beyond the plan
        {2, 3, "EGLL DVR KONAN KOK SPI EDDF", false}, // start after end
        {2, -1, "EGLL DVR KONAN KOK SPI EDDF", false},
    };
    for (const Case& c : cases) {
        BuildPlan({"DVR", "KONAN", "KOK", "SPI"});
        ClearRouteChange();
        route.CutBetween(c.end, c.start);
        EXPECT_EQ(PlanText(), c.plan) << c.end << "," << c.start;
        EXPECT_EQ(Access(route).IsRouteChangeSet(), c.routeChange) << c.end << "," << c.start;
        // The next pass builds its plan from nothing; without this it would add to what the cut
        // left.
        route.ClearFlightPlan();
    }
}

TEST_F(RouteEditing, deleting_by_slot_and_by_unique_id)
{
    BuildPlan({"DVR", "KONAN", "KOK"});
    route.DeleteWayPoint(2);
    EXPECT_EQ(PlanText(), "EGLL DVR KOK EDDF");
    // Deleting slot 2 moved KOK down from slot 3, so its id is now found at slot 2. The id belongs
    // to the waypoint and stays with it through such shifts.
    const int kok = route.GetUniqueIdOfSlot(2);
    route.DeleteThisWayPoint(kok);
    EXPECT_EQ(PlanText(), "EGLL DVR EDDF");
    ClearRouteChange();
    // The id has just left the plan, and -1 matches no waypoint. Both calls must find nothing,
    // remove nothing and leave the flag down.
    route.DeleteThisWayPoint(kok);
    route.DeleteThisWayPoint(-1);
    EXPECT_EQ(PlanText(), "EGLL DVR EDDF");
    EXPECT_FALSE(Access(route).IsRouteChangeSet());
}

TEST_F(RouteEditing, cut_by_type_takes_everything_from_the_first_to_the_last_of_the_type)
{
    BuildPlan({"DVR", "KONAN", "KOK", "SPI"});
    // The slots allow for the points already inserted. SIDA at 2 pushes KONAN, KOK and SPI to 3, 4
    // and 5, so SIDB at 5 lands between KOK and SPI.
    InsertProcedurePoint(2, "SIDA", false);
    InsertProcedurePoint(5, "SIDB", false);
    ASSERT_EQ(PlanText(), "EGLL DVR SIDA KONAN KOK SIDB SPI EDDF");
    ASSERT_EQ(route.GetWayPoint(2)->GetType(), TEMP_SID_WAYPOINT);
    ClearRouteChange();
    // The first TEMP_SID is at slot 2 and the last at slot 5, so KONAN and KOK between them go as
    // well although they are STANDARD waypoints.
    Access(route).CutWayPointsOfType(TEMP_SID_WAYPOINT);
    EXPECT_EQ(PlanText(), "EGLL DVR SPI EDDF");
    EXPECT_TRUE(Access(route).IsRouteChangeSet());
}

TEST_F(RouteEditing, temporary_flight_plan_insert_makes_it_permanent_and_erase_cuts_it)
{
    // Run twice, because inserting the temporary plan makes its points permanent and leaves
    // nothing for the erase to work on. The insertions go from low to high slots, each counting
    // those before it: after the two SID points DVR is at slot 3, which puts N51E002 at 4, KOK at
    // 5 and FERDI at 6. With KOK's DISC then at 7 and SPI at 8, STARA goes in at 9.
    const auto buildTemporary = [&] {
        BuildPlan({"DVR", "SPI"});
        InsertProcedurePoint(1, "SIDA", false);                        // TEMP_SID
        InsertProcedurePoint(2, "SIDB", false);                        // TEMP_SID
        route.InsertLatLongWayPoint(4, {"N51E002", " ", 51.0, 2.0});   // TEMPORAY
        route.InsertWayPoint(5, Index("KOK"), TEMP_HOLD_WAYPOINT);     // brings a DISC at 6
        route.InsertWayPoint(6, Index("FERDI"), TEMP_DECCEL_WAYPOINT); // before that DISC
        InsertProcedurePoint(9, "STARA", true);                        // TEMP_STAR, DISC before EDDF
        Access(route).DeleteAllOfType(DISC_WAYPOINT);
        ASSERT_EQ(PlanText(), "EGLL SIDA SIDB DVR N51E002 KOK FERDI SPI STARA EDDF");
    };
    buildTemporary();
    ClearRouteChange();
    route.InsertTemporaryFlightPlan();
    EXPECT_TRUE(Access(route).IsRouteChangeSet());
    EXPECT_EQ(PlanText(), "EGLL SIDA SIDB DVR N51E002 KOK FERDI SPI STARA EDDF");
    // The idents do not change on insertion, so the types carry the proof: each temporary kind
    // becomes its permanent counterpart, and TEMPORAY becomes STANDARD. EGLL at slot 0 is a SID
    // waypoint from the start.
    EXPECT_EQ(PlanTypes(), (std::vector<int>{SID_WAYPOINT, SID_WAYPOINT, SID_WAYPOINT, STANDARD_WAYPOINT,
                                             STANDARD_WAYPOINT, HOLD_WAYPOINT, DECCEL_WAYPOINT,
                                             STANDARD_WAYPOINT, STAR_WAYPOINT, END_WAYPOINT}));
    route.ClearFlightPlan();

    buildTemporary();
    route.EraseTemporaryFlightPlan();
    // DVR and SPI survive although temporary points stood on both sides of each. The erase
    // therefore does not take one single range from the first temporary point to the last.
    EXPECT_EQ(PlanText(), "EGLL DVR SPI EDDF");
}

TEST_F(RouteEditing, procedure_points_take_their_speed_and_altitude)
{
    InitA();
    // The two numbers after the position are the altitude and then the speed, as the checks on the
    // waypoint below show.
    ProcedureRecord sid{1, "SIDA", 30000, 51.3, -0.9, 1000.0, 100.0, AT_ALT};
    // The id is kept instead of the slot, since AcquireWayPoint looks the waypoint up by id and
    // later insertions may move it.
    const int sidId = route.InsertSidWayPoint(sid);
    ProcedureRecord star{2, "STARA", 30000, 50.2, 8.3, 2000.0, 5.0, BELOW_ALT};
    const int starId = route.InsertStarWayPoint(star);
    ASSERT_EQ(PlanText(), "EGLL SIDA STARA --- EDDF");

    CWayPoint* s = route.AcquireWayPoint(sidId);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetType(), TEMP_SID_WAYPOINT);
    EXPECT_EQ(s->GetConstraint(), AT_ALT);
    EXPECT_TRUE(s->IsTargetFixed());
    // The record's speed is a calibrated airspeed. It is stored as true airspeed, converted at the
    // record's own altitude of 1000 m.
    EXPECT_NEAR(s->GetTgtVtas(), CAtmosphere().TasFromCas(100.0, 1000.0), 1e-9);
    EXPECT_DOUBLE_EQ(s->GetTgtAlt(), 1000.0);
    EXPECT_DOUBLE_EQ(s->GetEstimatedAlt(), 1000.0);

    CWayPoint* a = route.AcquireWayPoint(starId);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetType(), TEMP_STAR_WAYPOINT);
    EXPECT_EQ(a->GetPhase(), POF_APPROACH);
    EXPECT_FALSE(a->IsTargetFixed()); // 5 m/s is no speed
    // The rejected 5.0 does not reach the waypoint, which holds another target speed instead. The
    // altitude of the same record is still accepted.
    EXPECT_DOUBLE_EQ(a->GetTgtSpd(), 120.894723845584);
    EXPECT_DOUBLE_EQ(a->GetTgtAlt(), 2000.0);
    // Unlike the AT_ALT point above, this BELOW_ALT point does not take its target altitude as its
    // estimate.
    EXPECT_DOUBLE_EQ(a->GetEstimatedAlt(), 0.0);
}

TEST_F(RouteEditing, altitude_constraint_kinds)
{
    struct Case
    {
        bool above;
        bool below;
        int constraint;
    };
    // With neither flag the constraint is AT_ALT, and with both set, above wins.
    const Case cases[] = {
        {true, false, ABOVE_ALT}, {false, true, BELOW_ALT}, {false, false, AT_ALT}, {true, true, ABOVE_ALT}};
    BuildPlan({"DVR"});
    for (const Case& c : cases) {
        // DVR at slot 1 is constrained again on each pass, so a case also shows that the previous
        // kind is replaced.
        route.SetTgtAltConstraint(1, 3048.0, c.above, c.below);
        EXPECT_EQ(route.GetWayPoint(1)->GetConstraint(), c.constraint) << c.above << c.below;
        EXPECT_DOUBLE_EQ(route.GetWayPoint(1)->GetTgtAlt(), 3048.0);
        EXPECT_DOUBLE_EQ(route.GetWayPoint(1)->GetEstimatedAlt(), 3048.0);
    }
}

TEST_F(RouteEditing, route_change_is_raised_by_every_edit_and_not_by_the_file_and_marker_insertions)
{
    struct Case
    {
        const char* what;
        std::function<void()> edit;
        bool raised;
    };
    // These records are captured by reference and read when the edits run in the loop below, so
    // they must stay alive and unchanged until then.
    waypoint record{};
    record.type = STANDARD_WAYPOINT;
    BoundedCopy(record.ident, "REC", sizeof record.ident);
    record.latitude = 51.0;
    record.longitude = 1.0;
    waypoint runway = record;
    runway.type = RUNWAY_WAYPOINT;
    waypoint first = record;
    first.type = FIRST_WAYPOINT;
    CRouteManager other;
    ProcedureRecord sid{1, "SIDA", 30000, 51.3, -0.9, 0.0, 0.0, NO_CSTR};
    // Each edit starts from EGLL 0, DVR 1, KONAN 2, SPI 3, EDDF 4, so slots 1 and 2 are valid and
    // 40 is not. Ids and waypoint pointers are fetched inside the lambdas, because the plan they
    // refer to does not exist until its pass of the loop has built it.
    const std::vector<Case> cases = {
        {"AddOriginWayPoint", [&] { route.AddOriginWayPoint("EGKK"); }, true},
        {"AddDestinationWayPoint",
         [&] {
             Access(route).AddDestinationWayPoint({"LFPG", 100.0}, 2);
         },
         true},
        {"InsertWayPoint", [&] { Insert(2, "KOK"); }, true},
        {"InsertWayPointRecord", [&] { route.InsertWayPointRecord(record, 2); }, true},
        {"InsertThisWayPoint", [&] { Access(route).InsertThisWayPoint(record, 2); }, true},
        {"InsertSidWayPoint", [&] { route.InsertSidWayPoint(sid); }, true},
        {"InsertStarWayPoint", [&] { route.InsertStarWayPoint(sid); }, true},
        {"InsertComputedWayPoint",
         [&] {
             route.InsertComputedWayPoint(1, {"c090", "IN-BND", 51.0, 1.0, 120.0, 3000.0});
         },
         true},
        {"CopyWayPoint", [&] { route.CopyWayPoint(route.GetWayPoint(1), 2); }, true},
        {"DeleteWayPoint", [&] { route.DeleteWayPoint(1); }, true},
        {"DeleteThisWayPoint", [&] { route.DeleteThisWayPoint(route.GetUniqueIdOfSlot(1)); }, true},
        {"CutBetween", [&] { route.CutBetween(3, 1); }, true},
        {"InsertTemporaryFlightPlan", [&] { route.InsertTemporaryFlightPlan(); }, true},
        {"SetStartWayPoint", [&] { Access(route).SetStartWayPoint(first); }, true},
        {"UpdateStartWayPoint", [&] { route.UpdateStartWayPoint(runway); }, true},
        {"UpdateEndWayPoint", [&] { route.UpdateEndWayPoint(runway); }, true},
        {"ClearConstraint", [&] { route.ClearConstraint(1); }, true},
        {"ClearAltConstraint", [&] { route.ClearAltConstraint(1); }, true},
        {"ClearSpdConstraint", [&] { route.ClearSpdConstraint(1); }, true},
        {"SetTgtAltConstraint", [&] { route.SetTgtAltConstraint(1, 3000.0, false, false); }, true},
        {"UpdateTgtAlt", [&] { Access(route).UpdateTgtAlt(1, 3000.0); }, true},
        {"UpdateTgtSpd", [&] { route.UpdateTgtSpd(1, 120.0); }, true},
        {"UpdateTgtSpd beyond the plan", [&] { route.UpdateTgtSpd(40, 120.0); }, false},
        {"InsertLatLongWayPoint",
         [&] {
             route.InsertLatLongWayPoint(2, {"N51E001", " ", 51.0, 1.0});
         },
         false},
        {"InsertDiscontinuity", [&] { route.InsertDiscontinuity(2); }, false},
        {"InsertEndOfRoute", [&] { route.InsertEndOfRoute(2); }, false},
        {"SetEndWayPoint", [&] { Access(route).SetEndWayPoint(record); }, false},
        {"SetDestinationUtc", [&] { Access(route).SetDestinationUtc(3600); }, false},
        {"SetCruiseAltitudeOnRoute", [&] { route.SetCruiseAltitudeOnRoute(11000.0); }, false},
        {"ClearFlightPlan", [&] { route.ClearFlightPlan(); }, false},
    };
    for (const Case& c : cases) {
        BuildPlan({"DVR", "KONAN", "SPI"});
        // BuildPlan raises the flag through its own insertions. Without this reset the cases that
        // expect false would fail.
        ClearRouteChange();
        c.edit();
        EXPECT_EQ(Access(route).IsRouteChangeSet(), c.raised) << c.what;
        route.ClearFlightPlan();
    }
}

TEST_F(RouteEditing, a_plan_of_249_waypoints_refuses_every_insertion_without_overwriting_or_leaking)
{
    InitA();
    // InitA supplies two waypoints, so 247 discontinuities fill the plan to 249. A refused
    // insertion returns -1 and leaves the count as it is; the ASSERT then ends the test instead of
    // letting the loop run forever.
    while (route.GetNumberOfWayPoints() < kMaxReachablePlanWayPoints)
        ASSERT_GT(route.InsertDiscontinuityWaypoint(1, true), 0);
    std::vector<int> ids;
    for (int slot = 0; slot < route.GetNumberOfWayPoints(); ++slot)
        ids.push_back(route.GetUniqueIdOfSlot(slot));
    // The ids must be distinct first, or the slot-by-slot comparison at the end could miss a
    // waypoint that was exchanged for another.
    ASSERT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());

    waypoint record{};
    record.type = STANDARD_WAYPOINT;
    record.latitude = 51.0;
    record.longitude = 1.0;
    ProcedureRecord sid{1, "SIDA", 30000, 51.3, -0.9, 0.0, 0.0, NO_CSTR};
    EXPECT_EQ(route.InsertWayPointRecord(record, 1), -1);
    EXPECT_EQ(Access(route).InsertThisWayPoint(record, 1), -1);
    EXPECT_EQ(route.InsertWayPoint(1, Index("DVR")), -1);
    EXPECT_EQ(route.InsertLatLongWayPoint(1, {"N51E001", " ", 51.0, 1.0}), -1);
    EXPECT_EQ(route.InsertComputedWayPoint(1, {"c090", "IN-BND", 51.0, 1.0, 120.0, 3000.0}), -1);
    EXPECT_EQ(route.InsertSidWayPoint(sid), -1);
    EXPECT_EQ(route.InsertStarWayPoint(sid), -1);
    // With 249 waypoints the last occupied slot is 248, so this and the next call aim at the
    // destination's own slot.
    EXPECT_EQ(route.InsertDiscontinuityWaypoint(248, true), -1);
    EXPECT_EQ(route.InsertEndOfRoute(248), -1);
    EXPECT_EQ(route.CopyWayPoint(route.GetWayPoint(1), 1), -1);
    // No result is checked here; a refused origin shows in the count and in the unchanged id of
    // slot 0 below.
    route.AddOriginWayPoint("EGKK");

    EXPECT_EQ(route.GetNumberOfWayPoints(), kMaxReachablePlanWayPoints);
    // Comparing ids catches an overwritten slot even where the count is still right.
    for (int slot = 0; slot < route.GetNumberOfWayPoints(); ++slot)
        EXPECT_EQ(route.GetUniqueIdOfSlot(slot), ids[static_cast<size_t>(slot)]) << slot;
}

TEST_F(RouteEditing, direct_to_a_plan_waypoint_and_to_a_database_waypoint_as_the_page_composes_it)
{
    BuildPlan({"DVR", "KONAN", "KOK", "FERDI"});
    // The aircraft 500 m short of KOK: a sequencing the inhibit holds off.
    PlaceAircraftNear("KOK", 500.0);
    for (int call = 0; call < 30; ++call)
        route.DoRouteManagement();

    // DIR TO KOK (plan slot 3), then the turn point.
    route.CutBetween(3, 1);
    // Set before the next DoRouteManagement call: the aircraft is already close enough to KOK to
    // sequence, and the turn point would otherwise be consumed too early.
    route.SetSequenceInhibit(10);
    MakeTurnPoint();
    ASSERT_EQ(PlanText(), "T.P KOK FERDI EDDF");
    waypoint tp{};
    ASSERT_TRUE(route.GetWayPointData(0, &tp));
    EXPECT_STREQ(tp.airway, "DIRECT");
    EXPECT_DOUBLE_EQ(tp.latitude, block->PresentLatitude);
    EXPECT_DOUBLE_EQ(tp.longitude, block->PresentLongitude);

    // The inhibit counts calls. Calls 1 to 9 report nothing, call 10 sets WaypointSequenced with
    // the plan still whole, and the plan moves on with call 11.
    for (int call = 1; call <= 10; ++call) {
        route.DoRouteManagement();
        EXPECT_EQ(block->WaypointSequenced, call == 10) << call;
        EXPECT_EQ(PlanText(), "T.P KOK FERDI EDDF") << call;
    }
    route.DoRouteManagement();
    EXPECT_TRUE(block->WaypointSequenced);
    EXPECT_EQ(PlanText(), "KOK FERDI EDDF");

    // DIR TO a database waypoint: inserted as the TO waypoint, no discontinuity.
    route.InsertWayPoint(1, Index("SPI"));
    route.SetSequenceInhibit(10);
    MakeTurnPoint();
    EXPECT_EQ(PlanText(), "T.P SPI FERDI EDDF");
}

TEST_F(RouteEditing, an_insertion_outside_the_plan_is_refused)
{
    BuildPlan({"DVR"});
    waypoint record{};
    record.type = STANDARD_WAYPOINT;
    record.latitude = 51.0;
    record.longitude = 1.0;
    // The plan holds three waypoints, so 3 is the highest slot an insertion may name. The values
    // -1 and 4 lie just outside that range, and 249 and 250 lie at and beyond the plan limit.
    for (int slot : {-1, 4, 249, 250}) {
        EXPECT_EQ(route.InsertWayPointRecord(record, slot), -1) << slot;
        EXPECT_EQ(route.InsertLatLongWayPoint(slot, {"N51E001", " ", 51.0, 1.0}), -1) << slot;
        EXPECT_EQ(route.InsertDiscontinuityWaypoint(slot, true), -1) << slot;
    }
    EXPECT_EQ(PlanText(), "EGLL DVR EDDF");
    // At the end of the plan is inside it.
    EXPECT_EQ(route.InsertWayPointRecord(record, 3), 4);
}

namespace {

// Starts each edit from a plan at its limit, so that a shift reaches the very last slot. The mixed
// kinds give the edits that select by type something to find throughout the plan.
class FullPlanEditing : public RouteEditTestPlan
{
protected:
    // EGLL, 246 points of mixed kinds, a discontinuity, EDDF: 249 waypoints.
    void BuildFullPlan()
    {
        InitA();
        constexpr int kinds[] = {STANDARD_WAYPOINT, TEMP_SID_WAYPOINT, DISC_WAYPOINT,      TOC_WAYPOINT,
                                 TEMPORAY_WAYPOINT, XING_WAYPOINT,     TEMP_STAR_WAYPOINT, TOD_WAYPOINT};
        // Each point goes in at slot 1, so the plan reads in reverse order of creation. The first
        // one also brings the discontinuity before EDDF, which makes i = 0 add two waypoints and i
        // end at 245. Slot s then holds point 246 - s: P245 is at slot 1 and P000 at slot 246.
        for (int i = 0; route.GetNumberOfWayPoints() < kMaxReachablePlanWayPoints; ++i) {
            const int kind = kinds[i % 8];
            if (kind == DISC_WAYPOINT) {
                ASSERT_GT(route.InsertDiscontinuityWaypoint(1, true), 0);
                continue;
            }
            waypoint record{};
            std::snprintf(record.ident, sizeof record.ident, "P%03d", i);
            record.type = kind;
            record.phase = POF_CRUISE;
            // Spreads the points so that no two coincide. P100, for example, lies at 50.5 north
            // and 2 west.
            record.latitude = 50.0 + 0.005 * i;
            record.longitude = 8.0 - 0.1 * i;
            ASSERT_GT(Access(route).InsertThisWayPoint(record, 1), 0) << i;
        }
        ASSERT_EQ(route.GetNumberOfWayPoints(), kMaxReachablePlanWayPoints);
    }

    // The plan's slots hold each waypoint once and nothing above its end.
    void ExpectSound(const char* what)
    {
        EXPECT_TRUE(Access(route).AreSlotsAboveIndexEmpty()) << what;
        std::set<int> ids;
        for (int slot = 0; slot < route.GetNumberOfWayPoints(); ++slot) {
            // An ASSERT, because an empty slot inside the plan leaves no waypoint whose id could
            // be checked.
            ASSERT_NE(route.GetWayPoint(slot), nullptr) << what << " slot " << slot;
            // The insert reports false for an id already seen, which is how a waypoint left in two
            // slots by a shift is found.
            EXPECT_TRUE(ids.insert(route.GetUniqueIdOfSlot(slot)).second) << what << " slot " << slot;
        }
    }
};

} // namespace

TEST_F(FullPlanEditing, every_edit_of_a_full_plan_leaves_the_slots_above_its_end_empty)
{
    struct Edit
    {
        const char* what;
        std::function<void()> edit;
    };
    // Slots and ids are worked out when a lambda runs, not when the table is built. Each edit runs
    // twice, on a newly built plan each time, so it must not depend on what an earlier run left
    // behind.
    const std::vector<Edit> edits = {
        {"cut of five in the middle", [&] { route.CutBetween(10, 5); }},
        {"cut of two in the middle", [&] { route.CutBetween(12, 10); }},
        {"cut of most of the plan", [&] { route.CutBetween(200, 10); }},
        {"cut of the tail", [&] { route.CutBetween(route.GetNumberOfWayPoints(), 240); }},
        {"cut of nothing", [&] { route.CutBetween(5, 5); }},
        {"delete by slot", [&] { route.DeleteWayPoint(3); }},
        {"delete the last waypoint", [&] { route.DeleteWayPoint(route.GetNumberOfWayPoints() - 1); }},
        {"delete by unique id", [&] { route.DeleteThisWayPoint(route.GetUniqueIdOfSlot(100)); }},
        {"cut by type", [&] { Access(route).CutWayPointsOfType(TEMP_SID_WAYPOINT); }},
        {"erase the temporary flight plan", [&] { route.EraseTemporaryFlightPlan(); }},
        {"insert the temporary flight plan", [&] { route.InsertTemporaryFlightPlan(); }},
        {"delete every discontinuity", [&] { Access(route).DeleteAllOfType(DISC_WAYPOINT); }},
        {"discontinuities from a slot on", [&] { route.DeleteDiscontinuitiesFrom(120); }},
        {"delete the pseudo waypoints", [&] { Access(route).DeletePseudoWayPoints(); }},
        {"delete T/C and T/D",
         [&] {
             route.DeleteTopOfClimb();
             route.DeleteTopOfDescent();
         }},
        {"new crossing points replace the old", [&] { route.InsertXingPoints(50.5, 0.1, 3, true, true); }},
        {"direct to a plan waypoint",
         [&] {
             // Removes slots 1 to 59, so that the waypoint from slot 60 follows the turn point
             // directly.
             route.CutBetween(60, 1);
             MakeTurnPoint();
         }},
        {"direct to a database waypoint after a cut",
         [&] {
             // Besides shortening the route, the cut frees two slots. Without it the plan would
             // still be full and the insertion of SPI would be refused.
             route.CutBetween(3, 1);
             route.InsertWayPoint(1, Index("SPI"));
             MakeTurnPoint();
         }},
        {"sequencing", [&] { route.ConsumeWaypoint(); }},
        {"new destination at a slot",
         [&] {
             // NewDestination takes no arguments. The slot, ident and position are placed in the
             // data block the route manager is bound to, and must be there before the call.
             block->NewDestSlot = 150;
             BoundedCopy(block->NewDestIdent, "EDDM", sizeof block->NewDestIdent);
             block->NewDestLatitude = 48.35;
             block->NewDestLongitude = 11.79;
             route.NewDestination();
         }},
        {"refused insertions",
         [&] {
             waypoint record{};
             record.type = STANDARD_WAYPOINT;
             record.latitude = 51.0;
             record.longitude = 1.0;
             // The plan is still at its limit here, so these calls must leave it exactly as sound
             // as before.
             route.InsertWayPointRecord(record, 1);
             route.InsertWayPoint(2, Index("DVR"));
             route.InsertDiscontinuity(5);
             route.InsertEndOfRoute(route.GetNumberOfWayPoints());
         }},
        {"clear", [&] { route.ClearFlightPlan(); }},
    };
    for (const Edit& e : edits) {
        // Cleared straight after the edit: a slot left behind would be deleted twice.
        BuildFullPlan();
        e.edit();
        ExpectSound(e.what);
        route.ClearFlightPlan();
        EXPECT_EQ(route.GetNumberOfWayPoints(), 0) << e.what;
        EXPECT_TRUE(Access(route).AreSlotsAboveIndexEmpty()) << e.what;

        // Filling the plan again after the edit reuses the freed slots.
        BuildFullPlan();
        e.edit();
        // Refills at slot 1, behind the origin. After the "clear" edit the plan is empty and slot
        // 1 would lie outside it, so the first insertion goes to slot 0.
        while (route.GetNumberOfWayPoints() < kMaxReachablePlanWayPoints)
            ASSERT_GT(route.InsertDiscontinuityWaypoint(route.GetNumberOfWayPoints() > 0 ? 1 : 0, true), 0)
                << e.what;
        ExpectSound(e.what);
        route.ClearFlightPlan();
    }
}

TEST_F(FullPlanEditing, a_hold_that_does_not_fit_takes_its_deceleration_point_back)
{
    // A STANDARD fix after a leg from another point, at the hold speed.
    const auto holdFix = [&] {
        int slot = 100;
        while (route.GetWayPoint(slot)->GetType() != STANDARD_WAYPOINT ||
               route.GetWayPoint(slot - 1)->GetType() == DISC_WAYPOINT)
            ++slot;
        route.UpdateAllWayPoints();
        // Set after UpdateAllWayPoints, so that the update cannot replace the speed before the
        // hold is inserted.
        route.GetWayPoint(slot)->SetTgtVtas(RouteManagerAccess::kHoldSpeed);
        return slot;
    };

    // Room for both: the deceleration point and the hold go in before the fix.
    BuildFullPlan();
    // Removes slots 2 and 3 and leaves 247 waypoints. The deceleration point and the hold bring
    // the plan back to exactly 249.
    route.CutBetween(4, 2);
    int slot = holdFix();
    route.InsertHoldWayPoint(route.GetUniqueIdOfSlot(slot));
    EXPECT_EQ(route.GetNumberOfWayPoints(), kMaxReachablePlanWayPoints);
    // The deceleration point takes the fix's old slot and the hold the next one, which moves the
    // fix itself up by two.
    EXPECT_EQ(route.GetWayPoint(slot)->GetType(), TEMP_DECCEL_WAYPOINT);
    EXPECT_EQ(route.GetWayPoint(slot + 1)->GetType(), TEMP_HOLD_WAYPOINT);
    ExpectSound("hold inserted");
    route.ClearFlightPlan();

    // Room for one: the deceleration point goes in, the hold is refused, the point is taken back.
    BuildFullPlan();
    // Removes slot 2 alone and leaves 248 waypoints, so the deceleration point fills the plan and
    // the hold finds no room.
    route.CutBetween(3, 2);
    slot = holdFix();
    // Taken after the cut and after holdFix, so that the insertion of the hold is the sole edit
    // between the two texts.
    const std::string before = PlanText();
    route.InsertHoldWayPoint(route.GetUniqueIdOfSlot(slot));
    EXPECT_EQ(PlanText(), before);
    ExpectSound("hold refused");
    route.ClearFlightPlan();
}
