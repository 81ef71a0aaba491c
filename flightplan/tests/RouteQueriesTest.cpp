// Route queries: scans by type and ident, waypoints by unique id, distances
// along the route, the MCDU sides' slots and the lateral-guidance functions.

#include "core/MathConstants.h"
#include "flightplan/tests/RouteFixture.h"
#include "flightplan/tests/RouteManagerAccess.h"
#include "navdata/tests/LogCapture.h"

#include <string>

namespace {

// Pins down what the route manager answers when it is asked about a plan instead of told to change
// it. Each test fills the fixture's route, either with the small hand-made plan of BuildMixed,
// with a few points, or with a company route, and then compares query results with slots and ids
// worked out by hand. Several answers are cached in the route manager or the shared block, so some
// tests must run a sweep or a management call before the query shows the new state. Log texts are
// checked word for word through a capture object that is created before the calls that log.
class RouteQueriesTest : public RouteFixture
{
protected:
    // FIRST, A, END_RWY, DISC, B (STAR), C (TEMP_STAR), END, END_OF_ROUTE
    void BuildMixed()
    {
        // The order of this table is the slot order, so the numbers expected in the tests are
        // indexes into it. It holds both an END_RWY (slot 2) and an END (slot 6) so that queries
        // which stop at different end types give different answers.
        const struct
        {
            const char* ident;
            int type;
        } points[] = {{"ORIG", FIRST_WAYPOINT}, {"A", STANDARD_WAYPOINT},      {"RW27", END_RWY_WAYPOINT},
                      {"", DISC_WAYPOINT},      {"B", STAR_WAYPOINT},          {"C", TEMP_STAR_WAYPOINT},
                      {"DEST", END_WAYPOINT},   {"EOR", END_OF_ROUTE_WAYPOINT}};
        int slot = 0;
        for (const auto& p : points) {
            // PlaceRecord returns the slot it used, so a refused or shifted record shows up here.
            // ASSERT macros return from the enclosing function without a value, which is why this
            // helper has to return void.
            ASSERT_EQ(PlaceRecord(*route, slot, Point(p.ident, 50.0 + slot * 0.1, 1.0, p.type)), slot);
            ++slot;
        }
    }
};

TEST_F(RouteQueriesTest, scans_find_the_first_or_last_of_a_type_as_each_query_says)
{
    BuildMixed();
    // Three notions of the end exist side by side: the destination place is the runway in slot 2,
    // the end slot is the END in slot 6, and GetEndWayPoint yields RW27 from slot 2. Code that
    // swaps one query for another gets a different slot as soon as a plan holds both types.
    EXPECT_EQ(route->GetDestinationWaypointPlace(), 2);
    EXPECT_EQ(route->GetLastEndSlot(), 6);
    EXPECT_EQ(route->GetEndSlot(), 6);
    EXPECT_STREQ(route->GetEndWayPoint()->GetName(), "RW27");
    EXPECT_EQ(Access(*route).GetEndOfRouteSlot(), 7);
    EXPECT_EQ(route->GetFirstStarSlot(), 4);
    // The arrival starts at the TEMP_STAR in slot 5, although the STAR in slot 4 comes earlier, so
    // this is not the same question as GetFirstStarSlot.
    EXPECT_EQ(route->GetArrivalStartSlot(), 5);
    // No T/D or T/C is in the plan, and the answer is 0, not -1. A caller has to read slot 0 as
    // "none", whereas GetFirstIdOfType below reports a missing type with -1.
    EXPECT_EQ(route->GetTodSlot(), 0);
    EXPECT_EQ(route->GetTocSlot(), 0);
    EXPECT_EQ(route->CountStandardWayPoints(), 1);
    EXPECT_TRUE(route->HasDiscontinuity());
    EXPECT_EQ(route->FindWayPointSlot("B"), 4);
    // Blanks around the ident are ignored in the search.
    EXPECT_EQ(route->FindWayPointSlot(" B "), 4);
    EXPECT_EQ(route->FindWayPointSlot("NONE"), -1);
    EXPECT_EQ(route->FindWayPointId(nullptr), -1);
    EXPECT_EQ(route->FindWayPointId("A"), route->GetUniqueIdOfSlot(1));
    EXPECT_TRUE(route->FindCruiseWayPoint("A"));
    EXPECT_EQ(route->GetFirstIdOfType(TOD_WAYPOINT), -1);
    EXPECT_EQ(route->GetIlsInterceptWayPoint(), nullptr);
    EXPECT_FALSE(route->IsToTopOfDescent());

    route->CheckTemporaryWayPoints();
    EXPECT_TRUE(route->HasTemporaryWayPoints());
    route->InsertTemporaryFlightPlan();
    // The flag is a stored result: confirming the temporary plan does not refresh it by itself, so
    // the check has to run again before the flag is read.
    route->CheckTemporaryWayPoints();
    EXPECT_FALSE(route->HasTemporaryWayPoints());

    // An empty plan answers every scan without a waypoint.
    route->ClearFlightPlan();
    // The empty answers are not uniform: the destination place falls back to 0, while the end
    // slots give -1 and the waypoint query gives null.
    EXPECT_EQ(route->GetDestinationWaypointPlace(), 0);
    EXPECT_EQ(route->GetEndSlot(), -1);
    EXPECT_EQ(Access(*route).GetEndOfRouteSlot(), -1);
    EXPECT_EQ(route->GetEndWayPoint(), nullptr);
    EXPECT_FALSE(route->HasDiscontinuity());
    EXPECT_EQ(Access(*route).GetWayPointDbIndex(0), -1);
}

TEST_F(RouteQueriesTest, waypoints_are_found_by_unique_id)
{
    BuildMixed();
    const int id = route->GetUniqueIdOfSlot(4);
    EXPECT_EQ(route->GetWayPointSlot(id), 4);
    // Because 0 also stands for an unknown id, this result alone can't prove that the waypoint
    // exists. AcquireWayPoint can, since it returns null or false for an unknown id.
    EXPECT_EQ(route->GetWayPointSlot(9999), 0); // the same answer as the FROM waypoint's id
    EXPECT_EQ(route->GetUniqueIdOfSlot(-1), -1);
    // The plan has eight waypoints, so slot 8 is the first one past the end.
    EXPECT_EQ(route->GetUniqueIdOfSlot(8), -1);
    EXPECT_EQ(route->AcquireWayPoint(id), route->GetWayPoint(4));
    EXPECT_EQ(route->AcquireWayPoint(9999), nullptr);
    waypoint record{};
    EXPECT_TRUE(route->AcquireWayPoint(&record, id));
    EXPECT_STREQ(record.ident, "B");
    EXPECT_FALSE(route->AcquireWayPoint(&record, -1));
    CWayPoint copy;
    EXPECT_TRUE(route->AcquireWayPoint(&copy, id));
    EXPECT_STREQ(copy.GetName(), "B");
    EXPECT_FALSE(route->AcquireWayPoint(&copy, 9999));
    route->SetOverfly(id);
    EXPECT_TRUE(route->GetWayPoint(4)->IsOverfly());
    EXPECT_EQ(Access(*route).GetUniqueIdByDbIndex(CWayPoint::kLatLonPointIndex), route->GetUniqueIdOfSlot(0));
    EXPECT_EQ(Access(*route).GetUniqueIdByDbIndex(42), -1);
    EXPECT_EQ(route->GetWayPointEstimatedAlt(9999), 0.0);
}

TEST_F(RouteQueriesTest, distances_along_the_route_and_to_the_destination)
{
    ASSERT_TRUE(LoadCompanyRoute("EGCC_EGLL_001"));
    const int count = route->GetNumberOfWayPoints();
    ASSERT_TRUE(RunSweep());
    ASSERT_TRUE(RunSweep());
    // Slot 0 is the FROM waypoint and has no distance ahead of it, so it is answered with -1 just
    // like a slot beyond the plan.
    EXPECT_EQ(route->DistanceAlongRoute(0), -1.0);
    EXPECT_EQ(route->DistanceAlongRoute(count + 1), -1.0);
    // Up to the TO waypoint the route distance is the distance to the next waypoint. Later slots
    // add the legs behind it.
    EXPECT_DOUBLE_EQ(route->DistanceAlongRoute(1), route->GetDistanceToNextWayPoint());
    const double toEnd = route->DistanceAlongRoute(count - 1);
    EXPECT_GT(toEnd, 100000.0);
    // The sweep writes the destination distance into the shared block, and it must agree with the
    // query for the last slot.
    EXPECT_NEAR(block.DestinationDistance, toEnd, 1e-6);

    // With a discontinuity anywhere the distance to the destination is -1.
    ASSERT_EQ(PlaceRecord(*route, count - 1, Point("", 0.0, 0.0, DISC_WAYPOINT)), count - 1);
    // The block still holds the old distance until a sweep runs, so the discontinuity only shows
    // after this call.
    ASSERT_TRUE(RunSweep());
    EXPECT_EQ(block.DestinationDistance, -1.0);
    EXPECT_EQ(route->GetDistanceToTod(), -1.0); // no T/D: slot 0
}

TEST_F(RouteQueriesTest, side_slots_skip_a_discontinuity_and_ignore_a_bad_side)
{
    BuildMixed();
    route->SetSideWayPointSlot(3, 0); // the DISC
    EXPECT_EQ(route->GetSideWayPointId(0), route->GetUniqueIdOfSlot(4));
    // Reading the id moves the stored side slot from the DISC in slot 3 to slot 4, so the second
    // read starts from a real waypoint and must give the same id.
    EXPECT_EQ(route->GetSideWayPointId(0), route->GetUniqueIdOfSlot(4)); // the side slot moved on
    route->SetSideWayPointSlot(1, 1);
    // A side outside 0..1 is ignored and leaves both sides as they were.
    for (int side : {-1, 2, 1000}) {
        route->SetSideWayPointSlot(6, side);
        // A bad side is answered with id 0, not with the -1 that GetUniqueIdOfSlot uses for a bad
        // slot.
        EXPECT_EQ(route->GetSideWayPointId(side), 0);
    }
    EXPECT_EQ(route->GetSideWayPointId(0), route->GetUniqueIdOfSlot(4));
    EXPECT_EQ(route->GetSideWayPointId(1), route->GetUniqueIdOfSlot(1));
    // On a valid side a slot outside the plan is accepted as a setting, but the id query then
    // gives 0. Slot 8 is just past the last waypoint.
    route->SetSideWayPointSlot(8, 1);
    EXPECT_EQ(route->GetSideWayPointId(1), 0);
    route->SetSideWayPointSlot(-1, 1);
    EXPECT_EQ(route->GetSideWayPointId(1), 0);
}

TEST_F(RouteQueriesTest, origin_and_destination_names_come_from_their_waypoints)
{
    EXPECT_STREQ(route->GetOriginName(), "");
    EXPECT_STREQ(route->GetDestinationName(), "");
    waypoint out{};
    EXPECT_FALSE(route->GetDestinationData(&out));
    ASSERT_TRUE(LoadCompanyRoute("EGCC_EGLL_001"));
    EXPECT_STREQ(route->GetOriginName(), "EGCC");
    EXPECT_STREQ(route->GetDestinationName(), "EGLL");
    ASSERT_TRUE(route->GetDestinationData(&out));
    EXPECT_STREQ(out.ident, "EGLL");
}

TEST_F(RouteQueriesTest, lateral_guidance_follows_the_from_leg_and_the_direct_course)
{
    EXPECT_FALSE(route->IsLateralGuidanceAvailable());
    EXPECT_EQ(route->GetLegCourse(), 0.0);
    EXPECT_EQ(route->GetDirectCourseDeviation(10.0), 0.0);
    double latitude = 0.0;
    double longitude = 0.0;
    EXPECT_FALSE(route->GetToPosition(&latitude, &longitude));

    ASSERT_EQ(PlaceRecord(*route, 0, Point("A", 50.0, 0.0)), 0);
    ASSERT_EQ(PlaceRecord(*route, 1, Point("B", 50.0, 1.0)), 1);
    ASSERT_EQ(PlaceRecord(*route, 2, Point("C", 51.0, 1.0)), 2);
    // The aircraft stands south of the leg from A to B, halfway along it. The leg course is about
    // 90 degrees and the direct course to B about 73, so the two differ by some 17 degrees and
    // can't be mixed up.
    block.PresentLatitude = 49.9;
    block.PresentLongitude = 0.5;
    // The leg courses are computed here, so GetCourseToNext below must be read after this call.
    route->UpdateAllWayPoints();
    ASSERT_TRUE(route->IsLateralGuidanceAvailable());
    const double leg = route->GetWayPoint(0)->GetCourseToNext();
    EXPECT_NEAR(route->GetLegCourse(), leg, 1e-12);
    // The deviation from the direct course folds into -90..90.
    const double deviation = route->GetDirectCourseDeviation(leg);
    // Points are given as longitude, then latitude, and CourseTo returns radians, while the route
    // queries work in degrees.
    const double direct = CourseTo({0.5, 49.9}, {1.0, 50.0}) * MathConstants::kRadToDeg;
    EXPECT_NEAR(deviation, DeltaLatitudeFolded(leg, direct), 1e-9);
    // A course opposite to the direct one is 180 degrees off, which folds to 0. The deviation
    // therefore can't tell flying towards the waypoint from flying away from it.
    EXPECT_NEAR(route->GetDirectCourseDeviation(direct + 180.0), 0.0, 1e-9);
    // One end offset: the leg course is the direct course.
    route->GetWayPoint(1)->ApplyOffsetPosition({1.0, 50.0});
    ASSERT_TRUE(route->GetWayPoint(1)->IsOffset());
    EXPECT_NEAR(route->GetLegCourse(), direct, 1e-9);
    ASSERT_TRUE(route->GetToPosition(&latitude, &longitude));
    EXPECT_DOUBLE_EQ(latitude, 50.0);

    // A TO waypoint that ends the route gives no guidance.
    route->GetWayPoint(1)->SetType(END_WAYPOINT);
    EXPECT_FALSE(route->IsLateralGuidanceAvailable());
    EXPECT_FALSE(route->GetToPosition(&latitude, &longitude));
}

TEST_F(RouteQueriesTest, a_missing_id_is_logged_once_in_a_row_and_a_bad_slot_once_per_text)
{
    BuildMixed();
    LogCapture capture;
    // Only the id logged last is remembered. The sequence 900, 900, 901, 900 gives the texts 900,
    // 901, 900: the direct repeat is silent, but 901 in between makes 900 count as new again.
    route->AcquireWayPoint(900);
    route->AcquireWayPoint(900);
    route->AcquireWayPoint(901);
    route->AcquireWayPoint(900);
    // Three texts exist for a bad slot: past the plan's end (20 of 8), negative (-3) and beyond
    // the maximum of 250 (300). The second call with 20 adds no line.
    route->GetWayPoint(20);
    route->GetWayPoint(20);
    route->GetWayPoint(-3);
    route->GetWayPoint(300);
    Access(*route).DumpWayPoint(30);
    const std::string log = capture.Take();
    EXPECT_EQ(CountOccurrences(log, "CRouteManager::AcquireWayPoint->No such waypoint with Unique Id 900\n"),
              2)
        << log;
    EXPECT_EQ(CountOccurrences(log, "CRouteManager::AcquireWayPoint->No such waypoint with Unique Id 901\n"),
              1);
    EXPECT_EQ(
        CountOccurrences(log, "CRouteManager::GetWayPoint-> NULL waypoint for 20 where WayPointIndex is 8\n"),
        1);
    EXPECT_EQ(CountOccurrences(log, "CRouteManager::GetWayPoint-> NULL waypoint for -3\n"), 1);
    EXPECT_EQ(CountOccurrences(
                  log, "CRouteManager::GetWayPoint-> NULL waypoint for 300 where max waypoints is 250\n"),
              1);
    EXPECT_EQ(CountOccurrences(log, "Invalid waypoint for slot  30\n"), 1);
}

TEST_F(RouteQueriesTest, the_dump_writes_every_slot_between_its_frame_lines)
{
    BuildMixed();
    LogCapture capture;
    route->DumpWayPoints();
    const std::string log = capture.Take();
    const std::string rule = "<=========================== Waypoint Dump ===========================>\n";
    EXPECT_EQ(CountOccurrences(log, rule), 2) << log;
    // Joining the rule with the following text ties the header to the opening frame line, and the
    // next check ties the trailer to the closing one.
    EXPECT_NE(log.find(rule + "|\n \nNumber Of Waypoint is  8\n"), std::string::npos) << log;
    EXPECT_NE(log.find(" \n|\n" + rule), std::string::npos);
}

TEST_F(RouteQueriesTest, the_temporary_flag_follows_the_plan_every_17_calls)
{
    // Confirming leaves a temporary FROM waypoint alone: the temporary one is the TO waypoint.
    ASSERT_EQ(PlaceRecord(*route, 0, Point("F", 50.0, 0.5)), 0);
    ASSERT_EQ(PlaceRecord(*route, 1, Point("A", 50.0, 1.0, TEMPORAY_WAYPOINT)), 1);
    int calls = 0;
    while (!route->HasTemporaryWayPoints() && calls < 100) {
        route->DoRouteManagement();
        ++calls;
    }
    // The flag is refreshed on one position of a 17-call cycle. It is first set on call 8 and next
    // refreshed on call 25, so after the confirmation below calls 9 to 24 still report the old
    // value and the 17th call clears it.
    EXPECT_EQ(calls, 8); // position 8 of the background cycle
    route->InsertTemporaryFlightPlan();
    for (int i = 0; i < 16; ++i)
        route->DoRouteManagement();
    EXPECT_TRUE(route->HasTemporaryWayPoints());
    route->DoRouteManagement();
    EXPECT_FALSE(route->HasTemporaryWayPoints());
}

} // namespace
