// Positions along the plan, crossing points of a latitude or longitude, and
// the lateral offset of the plan.

#include "PseudoRouteHelpers.h"

#include "core/NavFcns.h"
#include "flightplan/tests/RouteManagerAccess.h"

#include <cmath>
#include <string>

namespace {

double Distance(const GeoPoint& a, const GeoPoint& b)
{
    return GreatCircleDistance(a, b);
}

// Adds nothing to PlanTest, but gives these tests a suite of their own. Most of them lay a plan,
// ask the route manager for a position or slot, and compare it with the laid coordinates.
class PositionsTest : public PlanTest
{
};

// ComputeGeogPosition measures back from the waypoint in the given slot along the leg that ends
// there. Its bool result tells whether the distance fits on that leg, and GetComputedPosition then
// hands out the stored point.
TEST_F(PositionsTest, a_point_before_a_waypoint_lies_on_the_leg_up_to_the_full_leg_length)
{
    Lay(EastwardPlan(4));
    const double leg = At(2)->GetLegDistance();
    // One degree of longitude at latitude 50 is about 71.6 km, so this catches a leg length that
    // was not computed before the cases derive their distances from it.
    ASSERT_GT(leg, 70000.0);
    struct Case
    {
        int slot;
        double distance;
        bool ok;
    } cases[] = {
        {2, 0.0, true},        {2, leg / 2, true},
        {2, leg, true},        // the whole leg is still on it
        {2, leg + 1.0, false}, // one metre more is not
        {0, 0.0, false},       // no leg ends at the FROM waypoint's predecessor
        {-1, 0.0, false},      {route->GetWayPointIndex(), 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " distance " << c.distance);
        EXPECT_EQ(route->ComputeGeogPosition(c.slot, c.distance), c.ok);
        GeoPoint p{};
        route->GetComputedPosition(&p);
        // The first refusal comes after three successful cases, so a position kept from the
        // previous case would show up here as a latitude near 50.
        if (!c.ok) {
            EXPECT_EQ(p.latitude, 0.0);
            EXPECT_EQ(p.longitude, 0.0);
            continue;
        }
        // Back from W2 towards W1.
        EXPECT_NEAR(NavDistance(p, PositionOf(At(2))), c.distance, 1.0);
        // At distance 0 the point is W2 itself, so only rounding may put it further east.
        EXPECT_LE(p.longitude, At(2)->GetLongitude() + 1e-9);
        // At the full leg length the point falls on W1, and the margin of 0.02 degrees lets it
        // land slightly west of it.
        EXPECT_GT(p.longitude, At(1)->GetLongitude() - 0.02);
    }
}

// ComputeGeogPositionFwd measures forward on the leg that leaves the slot, while
// ComputeGeogPositionAt ignores the legs and goes out from the waypoint on a given course.
TEST_F(PositionsTest, a_point_after_a_waypoint_and_at_a_course_from_it)
{
    Lay(EastwardPlan(4));
    const double leg = At(2)->GetDistanceToNext();
    GeoPoint p{};

    ASSERT_TRUE(Access(*route).ComputeGeogPositionFwd(2, 20000.0));
    route->GetComputedPosition(&p);
    // Measured back from the next waypoint along the leg.
    EXPECT_NEAR(NavDistance(p, PositionOf(At(3))), leg - 20000.0, 1.0);
    EXPECT_GT(p.longitude, At(2)->GetLongitude());

    EXPECT_FALSE(Access(*route).ComputeGeogPositionFwd(2, leg + 10.0)); // beyond the next waypoint
    route->GetComputedPosition(&p);
    // p still held the point from the successful call, so a zero here means that the failed call
    // cleared the stored position and GetComputedPosition wrote it out.
    EXPECT_EQ(p.latitude, 0.0);

    ASSERT_TRUE(Access(*route).ComputeGeogPositionAt(0, 5000.0, 180.0));
    route->GetComputedPosition(&p);
    // Course 180 runs down the meridian of ORIG, so the longitude must stay and the latitude must
    // fall.
    EXPECT_NEAR(p.longitude, At(0)->GetLongitude(), 1e-9);
    EXPECT_LT(p.latitude, At(0)->GetLatitude());
    EXPECT_NEAR(Distance(p, PositionOf(At(0))), 5000.0, 20.0);
    // Slot 99 lies far beyond the six waypoints of the plan and must be refused.
    EXPECT_FALSE(Access(*route).ComputeGeogPositionAt(99, 5000.0, 180.0));
}

// Both searches return the slot at the start of the leg that holds the point, but one counts the
// distance from ORIG and the other back from DEST. With five equal legs, 1.5 legs from the start
// is on W1-W2, slot 1, and 1.5 legs before the destination is on W3-W4, slot 3.
TEST_F(PositionsTest, finds_the_waypoint_before_a_distance_from_the_start_or_before_the_destination)
{
    Lay(EastwardPlan(4)); // ORIG W1 W2 W3 W4 DEST, legs of about 71.6 km
    const double leg = At(2)->GetLegDistance();
    struct Case
    {
        double distance;
        int fromStart;
        int beforeDestination;
    } cases[] = {
        {-1.0, -1, -1},    {0.5 * leg, 0, 4},   {1.5 * leg, 1, 3},
        {3.5 * leg, 3, 1}, {5.5 * leg, -1, -1}, // beyond the plan
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance / leg << " legs");
        EXPECT_EQ(route->FindWaypointFromStart(c.distance), c.fromStart);
        EXPECT_EQ(Access(*route).FindWaypoint(c.distance), c.beforeDestination);
    }
}

// 1000 m falls on an unbroken leg from either end, ORIG-W1 or W2-DEST. The answer is still -1, so
// a discontinuity anywhere in the plan rules out the search.
TEST_F(PositionsTest, no_position_along_a_plan_with_a_discontinuity)
{
    Lay({{"ORIG", FIRST_WAYPOINT, 50.0, 0.2},
         {"W1", STANDARD_WAYPOINT, 50.0, 1.2},
         {"---", DISC_WAYPOINT, 88.0, 0.0},
         {"W2", STANDARD_WAYPOINT, 50.0, 2.2},
         {"DEST", END_WAYPOINT, 50.0, 3.2}});
    EXPECT_EQ(route->FindWaypointFromStart(1000.0), -1);
    EXPECT_EQ(Access(*route).FindWaypoint(1000.0), -1);
}

// The result is the slot of the waypoint that starts the leg. Going north, longitude 6.0 lies
// between A at 5.5 and B at 6.5, which gives slot 1. A value equal to a waypoint's own coordinate
// belongs to no leg and gives -1.
TEST_F(PositionsTest, a_crossing_leg_strictly_brackets_the_value_in_either_direction)
{
    // North-east, or south-west along the same points.
    const std::vector<PlanPoint> northEast = {{"ORIG", FIRST_WAYPOINT, 45.0, 5.0},
                                              {"A", STANDARD_WAYPOINT, 46.0, 5.5},
                                              {"B", STANDARD_WAYPOINT, 47.0, 6.5},
                                              {"DEST", END_WAYPOINT, 48.0, 7.5}};
    // Reversing the list turns the order of the points but not their types, so this plan begins
    // with the END_WAYPOINT at latitude 48.
    const std::vector<PlanPoint> southWest(northEast.rbegin(), northEast.rend());
    struct Case
    {
        bool northbound;
        bool latitude;
        double value;
        int slot;
    } cases[] = {
        {true, true, 45.5, 0},  {true, true, 46.0, -1}, // A's own latitude lies on neither leg beside it
        {true, true, 47.5, 2},  {true, true, 48.5, -1}, {true, false, 6.0, 1},   {true, false, 5.5, -1},
        {false, true, 47.5, 0}, {false, true, 45.1, 2}, {false, true, 47.0, -1}, {false, false, 7.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.northbound ? "northbound " : "southbound ")
                                        << (c.latitude ? "latitude " : "longitude ") << c.value);
        // The test framework calls SetUp once per test, so each case calls it again before it lays
        // its own plan.
        SetUp();
        Lay(c.northbound ? northEast : southWest);
        EXPECT_EQ(c.latitude ? Access(*route).FindLatitudeCrossingLeg(c.value)
                             : Access(*route).FindLongitudeCrossingLeg(c.value),
                  c.slot);
    }
}

// Latitude 46 lies strictly between the two ends, so the bracket rule alone would accept this leg.
// The number of waypoints is what refuses it.
TEST_F(PositionsTest, a_crossing_leg_needs_three_waypoints)
{
    Lay({{"ORIG", FIRST_WAYPOINT, 45.0, 5.0}, {"DEST", END_WAYPOINT, 47.0, 5.0}});
    EXPECT_EQ(Access(*route).FindLatitudeCrossingLeg(46.0), -1);
}

// ComputeXingPoint returns the slot before the crossing and puts the new waypoint in the next one.
// The name drops the fraction towards zero: -3.5 becomes W003 and -10.5 becomes S010, not S011.
TEST_F(PositionsTest, crossing_points_are_named_by_hemisphere_and_whole_degrees)
{
    struct Case
    {
        double startLatitude, startLongitude, stepLatitude, stepLongitude;
        bool latitude;
        double value;
        const char* ident;
    } cases[] = {
        {50.0, 0.2, 0.0, 1.0, false, 3.0, "E003"},
        {50.0, -8.2, 0.0, 1.0, false, -3.5, "W003"},
        {-5.0, 10.0, -1.0, 0.0, true, -10.5, "S010"},
        {40.0, 10.0, 1.0, 0.0, true, 45.5, "N045"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ident);
        SetUp();
        std::vector<PlanPoint> plan;
        static const char* names[] = {"ORIG", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "DEST"};
        // Ten points in equal steps put each crossing on a leg that is searched. Longitude 3.0
        // falls between P2 at 2.2 and P3 at 3.2, slot 2, and latitude 45.5 between P5 at 45 and P6
        // at 46, slot 5.
        for (int i = 0; i < 10; ++i)
            plan.push_back({names[i],
                            i == 0   ? FIRST_WAYPOINT
                            : i == 9 ? END_WAYPOINT
                                     : STANDARD_WAYPOINT,
                            c.startLatitude + i * c.stepLatitude, c.startLongitude + i * c.stepLongitude, 0.0,
                            3000.0});
        Lay(plan);
        const int before = route->GetWayPointIndex();
        const int slot = Access(*route).ComputeXingPoint(c.value, c.latitude);
        // The legs from slots 0 and 1 are not searched, so a valid answer is at least 2. The check
        // also stops the test before a -1 is used as an index.
        ASSERT_GE(slot, 2);
        ASSERT_EQ(route->GetWayPointIndex(), before + 1);
        CWayPoint* x = At(slot + 1);
        EXPECT_STREQ(x->GetName(), c.ident);
        EXPECT_EQ(x->GetType(), XING_WAYPOINT);
        EXPECT_DOUBLE_EQ(x->GetTgtAlt(), At(slot)->GetTgtAlt());
        const double coordinate = c.latitude ? x->GetLatitude() : x->GetLongitude();
        EXPECT_NEAR(coordinate, c.value, 0.06);
        const double a = c.latitude ? At(slot)->GetLatitude() : At(slot)->GetLongitude();
        const double b = c.latitude ? At(slot + 2)->GetLatitude() : At(slot + 2)->GetLongitude();
        // The old next waypoint has moved to slot + 2. The crossing must lie strictly between its
        // two neighbours, whichever way the plan runs.
        EXPECT_TRUE((a < coordinate && coordinate < b) || (b < coordinate && coordinate < a));
    }
}

// Longitude 5.0 lies between W4 and DEST, so the new point takes slot 5 and pushes DEST to slot 6.
// The plan must stay connected, and its total distance must still come out positive.
TEST_F(PositionsTest, a_crossing_on_the_leg_into_the_destination_brings_no_discontinuity)
{
    Lay(EastwardPlan(4)); // W4 at 4.2, DEST at 5.2
    EXPECT_EQ(Access(*route).ComputeXingPoint(5.0, false), 4);
    EXPECT_EQ(Idents(), "ORIG W1 W2 W3 W4 E005 DEST");
    EXPECT_GT(route->UpdateDistanceToDestination(), 0.0);
}

// Longitudes 0.7 and 1.7 lie on the legs from slots 0 and 1 and are refused although those legs
// bracket them. 2.7 lies on the leg from W2, the first one that counts.
TEST_F(PositionsTest, the_two_legs_nearest_the_aircraft_are_not_searched)
{
    Lay(EastwardPlan(6)); // ORIG at 0.2, W1 at 1.2, W2 at 2.2 ...
    EXPECT_EQ(Access(*route).ComputeXingPoint(0.7, false), -1);
    EXPECT_EQ(Access(*route).ComputeXingPoint(1.7, false), -1);
    EXPECT_EQ(Access(*route).ComputeXingPoint(2.7, false), 2);
}

TEST_F(PositionsTest, at_most_twenty_crossing_points_and_a_count_of_zero_only_deletes)
{
    Lay(EastwardPlan(30));
    // The plan runs from longitude 0.2 to 31.2, so all 25 crossings from 3 to 27 would fit. The 20
    // therefore comes from the limit, not from the end of the plan.
    EXPECT_EQ(route->InsertXingPoints(3.0, 1.0, 25, false, false), 20);
    EXPECT_EQ(CountOfType(XING_WAYPOINT), 20);
    EXPECT_EQ(route->InsertXingPoints(3.0, 1.0, 0, false, false), 0);
    EXPECT_EQ(CountOfType(XING_WAYPOINT), 20);
    // The last argument asks for the old crossing points to be deleted. With a count of zero
    // nothing replaces them, and the plan is back to ORIG, 30 waypoints and DEST.
    EXPECT_EQ(route->InsertXingPoints(3.0, 1.0, 0, false, true), 0);
    EXPECT_EQ(CountOfType(XING_WAYPOINT), 0);
    EXPECT_EQ(route->GetWayPointIndex(), 32);
}

// Lays a plan whose legs differ in course, so an offset has to follow each leg's own direction. V2
// in slot 2 is passed over by an offset, and STAR in slot 4 ends it, which leaves W5 in slot 5
// beyond its reach.
class OffsetTest : public PlanTest
{
protected:
    void SetUp() override
    {
        PlanTest::SetUp();
        Lay({{"ORIG", FIRST_WAYPOINT, 50.0, 0.2},
             {"W1", STANDARD_WAYPOINT, 50.3, 1.2},
             {"V2", V2_WAYPOINT, 50.5, 2.2},
             {"W3", STANDARD_WAYPOINT, 50.2, 3.2},
             {"STAR", STAR_WAYPOINT, 50.0, 4.2},
             {"W5", STANDARD_WAYPOINT, 49.8, 5.2},
             {"DEST", END_WAYPOINT, 49.7, 6.2}});
    }

    // Bearing from the base position to the position in use, relative to the course.
    double RelativeBearing(const CWayPoint* w)
    {
        // PositionOf with true gives the base position, without it the position in use. Wrap180
        // makes -90 left and 90 right of the course. The two positions must differ, or there is no
        // bearing to measure.
        return Wrap180(BearingDegrees(PositionOf(w, true), PositionOf(w)) - w->GetCourseToNext());
    }
};

TEST_F(OffsetTest, a_positive_offset_lies_left_and_a_negative_one_right_of_each_leg)
{
    struct Case
    {
        double offset;
        double side;
    } cases[] = {{5000.0, -90.0}, {-5000.0, 90.0}, {1.5, -90.0}};
    // The cases run on the same plan without clearing in between. Distances are taken from the
    // base position, so going from 5000 to -5000 must give 5000 m on the other side, not zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        route->ApplyOffsets(c.offset);
        for (int slot : {1, 3}) {
            CWayPoint* w = At(slot);
            ASSERT_TRUE(w->IsOffset()) << w->GetName();
            EXPECT_NEAR(Distance(PositionOf(w, true), PositionOf(w)), std::fabs(c.offset),
                        0.003 * std::fabs(c.offset) + 0.05);
            // The side is checked for the large offsets only. The tolerance of 0.2 degrees is
            // about 17 m across at 5000 m, but only about 5 mm at 1.5 m.
            if (std::fabs(c.offset) > 100.0) {
                EXPECT_NEAR(RelativeBearing(w), c.side, 0.2) << w->GetName();
            }
        }
        EXPECT_FALSE(At(2)->IsOffset()); // V2 lets the offset pass over it
        EXPECT_FALSE(At(5)->IsOffset()); // the STAR ended it
        EXPECT_EQ(HelpText(), "Inserting Offset");
    }
}

// Adding the offsets would give 7000 m. The second one must start from the base position again.
TEST_F(OffsetTest, a_new_offset_replaces_the_old_one)
{
    route->ApplyOffsets(5000.0);
    route->ApplyOffsets(2000.0);
    EXPECT_NEAR(Distance(PositionOf(At(1), true), PositionOf(At(1))), 2000.0, 10.0);
}

// The size of the offset selects one of three outcomes: 1.5 m is still applied, 0.9 m leaves
// everything as it was, and 0.5 m clears.
TEST_F(OffsetTest, a_small_offset_clears_up_to_the_end_of_the_offset_and_0_9_m_does_nothing)
{
    route->ApplyOffsets(5000.0);
    // An offset the STAR would end, set by hand beyond it.
    At(5)->ApplyOffsetPosition({5.3, 49.9});
    const GeoPoint w1 = PositionOf(At(1));

    route->ApplyOffsets(0.9);
    EXPECT_TRUE(At(1)->IsOffset());
    EXPECT_EQ(PositionOf(At(1)).latitude, w1.latitude);
    EXPECT_EQ(PositionOf(At(1)).longitude, w1.longitude);

    route->ApplyOffsets(0.5);
    for (int slot : {1, 2, 3, 4}) {
        EXPECT_FALSE(At(slot)->IsOffset()) << slot;
        // Once cleared, the position in use must be exactly the base position again, so no
        // tolerance is given.
        EXPECT_EQ(At(slot)->GetLatitude(), At(slot)->GetLatitude(true));
    }
    EXPECT_TRUE(At(5)->IsOffset()); // beyond the STAR
    EXPECT_EQ(HelpText(), "Clearing Offset");
}

TEST_F(OffsetTest, waypoints_created_during_an_offset_join_the_offset_path)
{
    block->OffsetActive = true;
    block->OffsetValue = 4000.0;
    // A plain point is moved onto the offset path; a computed one already lies
    // on it, so its base goes back onto the plan.
    CRouteManager::PseudoWayPointRecord step{2, 50.4, 1.7, 0.0, 200.0};
    ASSERT_GT(route->InsertPesudoWaypint("S/C", STEP_CLIMB_WAYPOINT, step), 0);
    waypoint record{};
    std::strcpy(record.ident, "NEW");
    record.type = STANDARD_WAYPOINT;
    record.latitude = 50.35;
    record.longitude = 2.8;
    CWayPoint* w = Access(*route).CreateNewWayPoint(record);
    // The waypoint goes in by hand: slot 4 is opened between V2 and W3, filled, and the count
    // raised to match. S/C has already moved V2 to slot 3. UpdateAllWayPoints follows before any
    // position is checked.
    Access(*route).OpenSlot(4);
    Access(*route).SetSlotWayPoint(4, w);
    Access(*route).IncrementWayPointIndex();
    route->UpdateAllWayPoints();

    CWayPoint* s = At(2);
    ASSERT_STREQ(s->GetName(), "S/C");
    // For the computed point the given coordinates stay the position in use, and the base is
    // worked out 4000 m to the side. For NEW below it is the other way round.
    EXPECT_NEAR(s->GetLatitude(), 50.4, 1e-12);
    EXPECT_NEAR(s->GetLongitude(), 1.7, 1e-12);
    EXPECT_NEAR(Distance(PositionOf(s, true), PositionOf(s)), 4000.0, 15.0);
    EXPECT_NEAR(RelativeBearing(s), -90.0, 0.5);

    ASSERT_STREQ(At(4)->GetName(), "NEW");
    EXPECT_NEAR(At(4)->GetLatitude(true), 50.35, 1e-12);
    EXPECT_NEAR(Distance(PositionOf(At(4), true), PositionOf(At(4))), 4000.0, 15.0);
    EXPECT_NEAR(RelativeBearing(At(4)), -90.0, 0.5);
}

TEST_F(PositionsTest, deletes_every_discontinuity_from_the_slot_on)
{
    // More discontinuities than the 29 a fixed list would have held.
    static std::string names[40];
    std::vector<PlanPoint> plan{{"ORIG", FIRST_WAYPOINT, 50.0, 0.2}};
    for (int i = 0; i < 35; ++i) {
        names[i] = "W" + std::to_string(i);
        plan.push_back({names[i].c_str(), STANDARD_WAYPOINT, 50.0 + 0.01 * i, 0.5 + 0.1 * i});
        plan.push_back({"---", DISC_WAYPOINT, 88.0, 0.0});
    }
    plan.push_back({"DEST", END_WAYPOINT, 51.0, 5.0});
    Lay(plan);
    ASSERT_EQ(CountOfType(DISC_WAYPOINT), 35);
    // Each waypoint is followed by a discontinuity, so W3 is in slot 7 and 32 of the 35
    // discontinuities lie beyond it.
    const int w3 = route->FindWayPointSlot("W3");
    route->DeleteDiscontinuitiesFrom(w3);
    EXPECT_EQ(CountOfType(DISC_WAYPOINT), 3); // those after W0, W1 and W2
    EXPECT_EQ(route->GetWayPointIndex(), 1 + 35 + 3 + 1);
    // Closing the gaps must leave DEST in the last used slot.
    EXPECT_EQ(At(route->GetWayPointIndex() - 1)->GetType(), END_WAYPOINT);
}

// Slot 1 is the TO waypoint. Phase 3 leaves its altitude at 9000, phase 4 raises it to the cruise
// altitude, and the waypoint after it keeps its own in both cases.
TEST_F(PositionsTest, the_to_waypoint_takes_the_cruise_altitude_only_in_cruise)
{
    Lay(EastwardPlan(3, 9000.0));
    block->CruiseAltitude = 11000.0;
    block->FmsPhase = 3;
    Access(*route).SetToWaypointCruiseAlt();
    EXPECT_DOUBLE_EQ(At(1)->GetTgtAlt(), 9000.0);
    block->FmsPhase = 4;
    Access(*route).SetToWaypointCruiseAlt();
    EXPECT_DOUBLE_EQ(At(1)->GetTgtAlt(), 11000.0);
    EXPECT_DOUBLE_EQ(At(2)->GetTgtAlt(), 9000.0);
}

} // namespace
