// Pseudo waypoints (T/C, T/D, ILS intercept, DECEL, V2) and the waypoints the
// pilot defines from a place, a bearing and a distance.

#include "PseudoRouteHelpers.h"
#include "RouteFixture.h"

#include "core/CAtmosphere.h"
#include "core/NavFcns.h"
#include "flightplan/tests/RouteManagerAccess.h"
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"
#include "navdata/Terrain.h"
#include "navdata/WayPointManager.h"

#include <cmath>
#include <functional>
#include <string>

namespace {

using Record = CRouteManager::PseudoWayPointRecord;

// The tests lay a plan, set the values in block that an insertion reads, call the insertion and
// compare the order of the names. Where a test covers several cases it calls SetUp again to start
// from a new plan.
class PseudoTest : public PlanTest
{
};

// The old T/C is in slot 2 and the discontinuity in slot 4, between W2 and W3.
const std::vector<PlanPoint> kPlanWithTopOfClimbAndDisc = {
    {"ORIG", FIRST_WAYPOINT, 50.0, 0.2}, {"W1", STANDARD_WAYPOINT, 50.0, 1.2},
    {"T/C", TOC_WAYPOINT, 50.0, 1.7},    {"W2", STANDARD_WAYPOINT, 50.0, 2.2},
    {"---", DISC_WAYPOINT, 88.0, 0.0},   {"W3", STANDARD_WAYPOINT, 50.0, 3.2},
    {"DEST", END_WAYPOINT, 50.0, 4.2},
};

// InsertTopOfClimb otherwise removes the old T/C before it places the new one. The discontinuity
// must be noticed before that removal, or the plan would end up with no T/C at all.
TEST_F(PseudoTest, no_top_of_climb_or_descent_while_the_plan_has_a_discontinuity)
{
    Lay(kPlanWithTopOfClimbAndDisc);
    // The unique id tells the original T/C from a new one of the same name.
    const int oldTopOfClimb = At(2)->GetUniqueId();
    const std::string before = Idents();
    route->InsertTopOfClimb({4, 50.0, 2.0, 11000.0, 230.0});
    route->InsertTopOfDescent({6, 50.0, 3.5, 11000.0, 230.0});
    EXPECT_EQ(Idents(), before);
    EXPECT_EQ(At(2)->GetUniqueId(), oldTopOfClimb); // the old T/C stays too
}

// The test for a missing position multiplies latitude by longitude and refuses a product below
// 0.001. So 1.0 and -0.0009 are refused, while 0.001 and 1.0 sit exactly on the limit and pass.
TEST_F(PseudoTest, a_pseudo_waypoint_at_or_near_0_0_is_refused)
{
    struct Case
    {
        double latitude, longitude;
        bool placed;
    } cases[] = {
        {0.0005, 1.0, false}, // product 0.0005
        {1.0, -0.0009, false},
        {0.001, 1.0, true}, // product 0.001 is not below the limit
        {50.0, 2.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.latitude << " " << c.longitude);
        SetUp();
        Lay(EastwardPlan(3));
        const int id =
            route->InsertPesudoWaypint("T/C", TOC_WAYPOINT, {2, c.latitude, c.longitude, 0.0, 230.0});
        // A placed waypoint returns its unique id, which is zero or more, and a refusal returns a
        // negative value. The count goes from 5 to 6 only when the point was placed.
        EXPECT_EQ(id >= 0, c.placed);
        EXPECT_EQ(route->GetWayPointIndex(), c.placed ? 6 : 5);
        EXPECT_EQ(CountOfType(TOC_WAYPOINT), c.placed ? 1 : 0);
    }
}

// The record holds slot, latitude, longitude, altitude and speed in that order. The one altitude
// fills the target, cruise and estimated altitudes alike.
TEST_F(PseudoTest, a_pseudo_waypoint_takes_the_record_altitude_and_speed)
{
    Lay(EastwardPlan(3));
    const int id = route->InsertPesudoWaypint("T/C", TOC_WAYPOINT, {2, 50.0, 1.7, 10668.0, 236.0});
    CWayPoint* w = At(2);
    ASSERT_EQ(w->GetUniqueId(), id);
    EXPECT_STREQ(w->GetName(), "T/C");
    EXPECT_EQ(w->GetPhase(), POF_CLIMB);
    EXPECT_EQ(w->GetConstraint(), NO_CSTR);
    EXPECT_EQ(w->GetDatabaseIndex(), 999999);
    EXPECT_DOUBLE_EQ(w->GetTgtAlt(), 10668.0);
    EXPECT_DOUBLE_EQ(w->GetCruiseAlt(), 10668.0);
    EXPECT_DOUBLE_EQ(w->GetEstimatedAlt(), 10668.0);
    EXPECT_DOUBLE_EQ(w->GetTgtVtas(), 236.0);
    EXPECT_EQ(Idents(), "ORIG W1 T/C W2 W3 DEST");
}

// The distance from the cruise altitude counts in both directions: 10985 and 11015 are 15 m away
// and give no T/C, 10975 is 25 m away and gives one. The old T/C is deleted in either case.
TEST_F(PseudoTest, within_20_m_of_the_cruise_altitude_the_old_top_of_climb_goes_and_no_new_one_comes)
{
    struct Case
    {
        float aircraftAltitude;
        int expected;
    } cases[] = {{10985.0f, 0}, {11015.0f, 0}, {10975.0f, 1}, {5000.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aircraftAltitude);
        SetUp();
        Lay(EastwardPlan(3));
        // InsertPesudoWaypint places the old T/C directly, and the altitudes that decide about the
        // new one are set afterwards.
        const int old = route->InsertPesudoWaypint("T/C", TOC_WAYPOINT, {2, 50.0, 1.7, 11000.0, 230.0});
        block->CruiseAltitude = 11000.0;
        block->AircraftAltitude = c.aircraftAltitude;
        route->InsertTopOfClimb({3, 50.0, 2.5, 11000.0, 230.0});
        ASSERT_EQ(CountOfType(TOC_WAYPOINT), c.expected);
        EXPECT_EQ(route->AcquireWayPoint(old), nullptr);
        if (c.expected) {
            // Slot 3 counts in the plan after the old T/C has gone: ORIG W1 W2, then the new point
            // at longitude 2.5, then W3.
            EXPECT_EQ(route->GetTocSlot(), 3);
        }
    }
}

// Unlike a T/C, a new T/D does not replace the one before it. The second record's slot 5 therefore
// counts the first T/D, and one call to DeleteTopOfDescent removes only the later of the two.
TEST_F(PseudoTest, the_top_of_descent_goes_at_the_record_slot_and_the_last_one_is_deleted)
{
    Lay(EastwardPlan(4));
    route->InsertTopOfDescent({3, 50.0, 2.5, 11000.0, 230.0});
    route->InsertTopOfDescent({5, 50.0, 3.5, 11000.0, 230.0});
    EXPECT_EQ(Idents(), "ORIG W1 W2 (T/D) W3 (T/D) W4 DEST");
    EXPECT_EQ(At(3)->GetPhase(), POF_CRUISE);
    EXPECT_DOUBLE_EQ(At(3)->GetTgtVtas(), 230.0);
    route->DeleteTopOfDescent();
    EXPECT_EQ(Idents(), "ORIG W1 W2 (T/D) W3 W4 DEST");
}

// With the destination at 100 m, a precision approach gives 100 + 650 = 750 m. The other case adds
// 733.7 m, which is what a 3 degree slope rises over 14 km.
TEST_F(PseudoTest, the_ils_intercept_lies_650_m_or_a_3_degree_slope_above_the_destination)
{
    struct Case
    {
        bool precision;
        double altitude;
    } cases[] = {{true, 750.0}, {false, 833.7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.precision);
        SetUp();
        Lay(EastwardPlan(3));
        block->DestinationElevation = 100.0;
        block->Perf.ApproachSpeed = 70.0;
        CRouteManager::ApproachPointRecord page{};
        std::strcpy(page.ident, "CF27");
        page.latitude = 50.0;
        page.longitude = 3.9;
        route->InsertIlsWayPoint(page, c.precision);
        // The intercept takes the slot DEST had, and DEST moves from slot 4 to slot 5.
        EXPECT_EQ(Idents(), "ORIG W1 W2 W3 CF27 DEST");
        CWayPoint* w = At(4);
        EXPECT_EQ(w->GetType(), ILS_INCPT_WAYPOINT);
        EXPECT_EQ(w->GetPhase(), POF_APPROACH);
        EXPECT_EQ(w->GetConstraint(), AT_ALT);
        EXPECT_EQ(w->GetDatabaseIndex(), CWayPoint::kLatLonPointIndex);
        EXPECT_NEAR(w->GetTgtAlt(), c.altitude, 0.05);
        EXPECT_DOUBLE_EQ(w->GetTgtVtas(), 70.0);
        EXPECT_EQ(w->GetSlot(), 4);
        // An ILS intercept raises the route change flag, whereas inserting a T/C or T/D clears it.
        EXPECT_TRUE(Access(*route).IsRouteChangeSet());
    }
}

// The record holds latitude, longitude and speed but no altitude. The altitude comes from the
// destination elevation, 100 + 650 = 750 m.
TEST_F(PseudoTest, the_decel_point_lies_650_m_above_the_destination_before_it)
{
    Lay(EastwardPlan(3));
    block->DestinationElevation = 100.0;
    route->InsertDecelWayPoint({50.0, 3.5, 80.0});
    EXPECT_EQ(Idents(), "ORIG W1 W2 W3 (DECEL) DEST");
    CWayPoint* w = At(4);
    EXPECT_EQ(w->GetType(), ILS_DECEL_WAYPOINT);
    EXPECT_EQ(w->GetConstraint(), AT_ALT);
    EXPECT_DOUBLE_EQ(w->GetTgtAlt(), 750.0);
    EXPECT_DOUBLE_EQ(w->GetTgtVtas(), 80.0);
}

// The point goes in front of the waypoint of type END_WAYPOINT. This plan has none, so the call
// must leave it unchanged.
TEST_F(PseudoTest, approach_points_need_a_destination_waypoint)
{
    Lay({{"ORIG", FIRST_WAYPOINT, 50.0, 0.2}, {"W1", STANDARD_WAYPOINT, 50.0, 1.2}});
    route->InsertDecelWayPoint({50.0, 3.5, 80.0});
    EXPECT_EQ(Idents(), "ORIG W1");
}

// The runway course decides the position, not the course of the plan. The plan runs east from
// ORIG, but course 270 puts V2 to the west, about 0.07 degrees of longitude for 5000 m.
TEST_F(PseudoTest, the_v2_point_lies_on_the_runway_course_from_the_origin)
{
    Lay(EastwardPlan(3));
    CRouteManager::V2RunwayRecord runway{};
    runway.slot = 1;
    std::strcpy(runway.ident, "X27L");
    runway.databaseIndex = 42;
    runway.altitude = 300.0;
    runway.course = 270.0;
    runway.speed = 65.0;
    route->InsertV2Waypoint(runway, 5000.0);
    EXPECT_EQ(Idents(), "ORIG X27L W1 W2 W3 DEST");
    CWayPoint* v2 = At(1);
    EXPECT_EQ(v2->GetType(), V2_WAYPOINT);
    EXPECT_EQ(v2->GetDatabaseIndex(), 42);
    EXPECT_NEAR(GreatCircleDistance(PositionOf(At(0)), PositionOf(v2)), 5000.0, 20.0);
    EXPECT_NEAR(v2->GetLatitude(), 50.0, 1e-4);
    EXPECT_LT(v2->GetLongitude(), 0.2);
    // The leg out of ORIG must take over the runway course, so that it leads to V2 and no longer
    // towards W1.
    EXPECT_DOUBLE_EQ(At(0)->GetCourseToNext(), 270.0);
    CAtmosphere atmosphere;
    // The runway record gives a calibrated airspeed. The waypoint stores the true airspeed that
    // this makes at the runway altitude of 300 m.
    EXPECT_NEAR(v2->GetTgtVtas(), atmosphere.TasFromCas(65.0, 300.0), 1e-9);
    EXPECT_TRUE(v2->IsTargetFixed());
    EXPECT_DOUBLE_EQ(v2->GetTgtAlt(), 300.0);
}

// The place name selects the waypoint, and its course to the next one gives the direction. The
// caller chooses the slot, which has to be the one after the place: 3 for W2 in slot 2. The last
// argument makes the point temporary when true and standard when false.
TEST_F(PseudoTest, a_place_distance_point_lies_along_the_place_waypoints_course)
{
    Lay(EastwardPlan(3, 9000.0));
    CRouteManager::PlaceDistanceRecord entry{};
    entry.distance = 20000.0;
    std::strcpy(entry.place, "W2");
    ASSERT_TRUE(route->InsertPdWaypint(3, "PD01", entry, true));
    EXPECT_EQ(Idents(), "ORIG W1 W2 PD01 W3 DEST");
    CWayPoint* w = At(3);
    EXPECT_EQ(w->GetType(), TEMPORAY_WAYPOINT);
    EXPECT_EQ(w->GetPhase(), POF_CLIMB);
    EXPECT_DOUBLE_EQ(w->GetTgtAlt(), 9000.0);
    EXPECT_NEAR(GreatCircleDistance(PositionOf(At(2)), PositionOf(w)), 20000.0, 60.0);
    EXPECT_GT(w->GetLongitude(), At(2)->GetLongitude());
    EXPECT_TRUE(Access(*route).IsRouteChangeSet());

    std::strcpy(entry.place, "W1");
    ASSERT_TRUE(route->InsertPdWaypint(2, "PD02", entry, false));
    EXPECT_EQ(At(2)->GetType(), STANDARD_WAYPOINT);
}

// ORIG is in the plan, but as the FROM waypoint it is refused with the same message as an unknown
// name. A refusal must leave the plan as it was.
TEST_F(PseudoTest, a_place_distance_point_needs_a_place_beyond_the_from_waypoint)
{
    Lay(EastwardPlan(3));
    for (const char* place : {"ORIG", "NOWHERE"}) {
        SCOPED_TRACE(place);
        CRouteManager::PlaceDistanceRecord entry{};
        entry.distance = 20000.0;
        std::strcpy(entry.place, place);
        EXPECT_FALSE(route->InsertPdWaypint(2, "PD01", entry, false));
        EXPECT_EQ(HelpText(), std::string(place) + " is not in the flight plan");
        EXPECT_EQ(Idents(), "ORIG W1 W2 W3 DEST");
    }
}

// The true bearing is the magnetic bearing plus the variation at the place itself, not at the new
// point. The place comes from the page's coordinates and need not be in the plan.
TEST_F(PseudoTest, a_place_bearing_distance_point_turns_the_magnetic_bearing_true_with_the_places_variation)
{
    Lay(EastwardPlan(3));
    Terrain world;
    struct Case
    {
        double latitude, longitude, bearing;
    } cases[] = {{50.0, 10.0, 90.0}, {40.0, -100.0, 90.0}, {50.5, 1.0, 350.0}};
    // The plan is not laid again between cases. Each new point goes into slot 2 and pushes the
    // earlier ones back, so At(2) is the latest one.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.latitude << " " << c.longitude);
        const double variation = world.ComputeMagVar(c.latitude, c.longitude);
        // The bearing is checked to 0.01 degrees. A variation above 0.5 makes sure that a
        // correction left out or applied with the wrong sign would fail that check.
        ASSERT_GT(std::fabs(variation), 0.5);
        CRouteManager::PbdPageRecord page{};
        page.slot = 2;
        std::strcpy(page.ident, "PBD01");
        page.bearing = c.bearing;
        page.distance = 30000.0;
        page.latitude = c.latitude;
        page.longitude = c.longitude;
        ASSERT_TRUE(route->InsertPbdFromPage(page));
        CWayPoint* w = At(2);
        EXPECT_STREQ(w->GetName(), "PBD01");
        const GeoPoint place{c.longitude, c.latitude};
        EXPECT_NEAR(NavDistance(place, PositionOf(w)), 30000.0, 1.0);
        // Bearing 350 plus the variation may pass north, so the sum is wrapped to a full circle.
        // The difference is wrapped as well, so that 359.99 and 0.01 count as close.
        EXPECT_NEAR(Wrap180(BearingDegrees(place, PositionOf(w)) - Wrap360(c.bearing + variation)), 0.0,
                    0.01);
    }
}

// The fix and navaid databases are unloaded through static calls, before the first test and after
// the last. This way the suite neither starts with data loaded by another suite nor leaves its own
// behind.
class PbdDatabaseTest : public PlanTest
{
protected:
    static void SetUpTestSuite()
    {
        CFixManager::UnloadForTest();
        CNavAidManager::UnloadForTest();
    }
    static void TearDownTestSuite() { SetUpTestSuite(); }
};

TEST_F(PbdDatabaseTest, a_place_bearing_distance_point_from_a_database_navaid)
{
    const std::string navData = std::string(ZZ_DATA_DIR) + "/NavData";
    ASSERT_TRUE(route->ReadNavDataBase(navData.c_str())) << route->GetErrorText();
    Lay(EastwardPlan(3));
    WayPointManager lookUp;
    // FindWayPoints fills in up to four database indices for the name. The first one identifies
    // the navaid, and its record gives the coordinates that the result is checked against.
    int indices[4] = {-1, -1, -1, -1};
    ASSERT_TRUE(lookUp.FindWayPoints("BNN", indices, 4));
    NavAidRecord navaid{};
    ASSERT_TRUE(lookUp.GetRecord(indices[0], &navaid));

    // An index that yields no navaid must be refused before the plan is touched.
    EXPECT_FALSE(route->InsertPbdFromDatabase(2, "PBD01", 19999, 90.0, 30000.0, false));
    EXPECT_EQ(Idents(), "ORIG W1 W2 W3 DEST");

    ASSERT_TRUE(route->InsertPbdFromDatabase(2, "PBD01", indices[0], 90.0, 30000.0, true));
    EXPECT_EQ(Idents(), "ORIG W1 PBD01 W2 W3 DEST");
    CWayPoint* w = At(2);
    EXPECT_EQ(w->GetType(), TEMPORAY_WAYPOINT);
    const GeoPoint place{navaid.longitude, navaid.latitude};
    EXPECT_NEAR(NavDistance(place, PositionOf(w)), 30000.0, 1.0);
    Terrain world;
    EXPECT_NEAR(Wrap180(BearingDegrees(place, PositionOf(w)) -
                        Wrap360(90.0 + world.ComputeMagVar(navaid.latitude, navaid.longitude))),
                0.0, 0.01);
}

class ShippedRoutePseudoTest : public RouteFixture
{
};

// Repeats the discontinuity rule on a route loaded from the shipped data. The T/C and T/D are
// refused while the discontinuity is there, and the same T/C record is accepted once it has gone.
TEST_F(ShippedRoutePseudoTest, on_a_company_route_the_top_of_climb_waits_for_the_discontinuity_to_go)
{
    ASSERT_TRUE(LoadCompanyRoute("EGCC_EGLL_001"));
    ASSERT_TRUE(RunSweep());
    // This leaves the aircraft far more than 20 m below the cruise altitude, so being close to
    // cruise cannot be the reason for a missing T/C.
    block.CruiseAltitude = 7000.0; // the aircraft stands on the ground
    CWayPoint* first = route->GetWayPoint(1);
    CWayPoint* second = route->GetWayPoint(2);
    ASSERT_TRUE(first && second);
    // Halfway between waypoints 1 and 2, which makes slot 2 the place for it.
    const CRouteManager::PseudoWayPointRecord topOfClimb{
        2, (first->GetLatitude() + second->GetLatitude()) / 2,
        (first->GetLongitude() + second->GetLongitude()) / 2, 7000.0, 220.0};
    route->InsertDiscontinuity(3);
    // Counted after the discontinuity went in, so the two refused insertions must leave this
    // number and the deletion below must lower it by one.
    const int withDisc = route->GetNumberOfWayPoints();
    route->InsertTopOfClimb(topOfClimb);
    route->InsertTopOfDescent(topOfClimb);
    EXPECT_EQ(route->GetNumberOfWayPoints(), withDisc);

    route->DeleteDiscontinuitiesFrom(1);
    ASSERT_EQ(route->GetNumberOfWayPoints(), withDisc - 1);
    // Raised by hand so that the check below can see InsertTopOfClimb clear it.
    Access(*route).SetRouteChange("pilot", true);
    route->InsertTopOfClimb(topOfClimb);
    EXPECT_EQ(route->GetTocSlot(), 2);
    EXPECT_FALSE(Access(*route).IsRouteChangeSet());

    // The ILS intercept goes in front of the destination runway.
    const int end = route->GetDestinationWaypointPlace();
    CWayPoint* destination = route->GetWayPoint(end);
    ASSERT_NE(destination, nullptr);
    block.DestinationElevation = 25.0;
    CRouteManager::ApproachPointRecord intercept{};
    std::strcpy(intercept.ident, "CF27R");
    intercept.latitude = destination->GetLatitude();
    intercept.longitude = destination->GetLongitude() + 0.2;
    route->InsertIlsWayPoint(intercept, true);
    ASSERT_EQ(route->GetIlsInterceptWayPoint(), route->GetWayPoint(end));
    // The destination elevation of 25 m plus 650 m.
    EXPECT_DOUBLE_EQ(route->GetWayPoint(end)->GetTgtAlt(), 675.0);
    EXPECT_EQ(route->GetWayPoint(end + 1), destination);
}

// Every edit starts with the flag raised, so a pseudo waypoint edit has to clear it actively. The
// two edits that should raise it lower it first, or the value from the start would pass for their
// own.
TEST_F(PseudoTest, pseudo_waypoint_edits_leave_route_change_clear_and_defined_waypoints_raise_it)
{
    struct Case
    {
        const char* name;
        std::function<void(CRouteManager&)> edit;
        bool routeChange;
    } cases[] = {
        {"InsertPesudoWaypint",
         [](CRouteManager& r) {
             r.InsertPesudoWaypint("T/C", TOC_WAYPOINT, {2, 50.0, 1.7, 0.0, 230.0});
         },
         false},
        {"InsertTopOfClimb",
         [](CRouteManager& r) {
             r.InsertTopOfClimb({2, 50.0, 1.7, 0.0, 230.0});
             EXPECT_EQ(r.GetTocSlot(), 2);
         },
         false},
        {"DeleteTopOfClimb",
         [](CRouteManager& r) {
             r.InsertPesudoWaypint("T/C", TOC_WAYPOINT, {2, 50.0, 1.7, 0.0, 230.0});
             // The insertion above has already cleared the flag. It is raised again so that the
             // result depends on the deletion alone.
             Access(r).SetRouteChange("pilot", true);
             r.DeleteTopOfClimb();
         },
         false},
        {"InsertTopOfDescent",
         [](CRouteManager& r) {
             r.InsertTopOfDescent({3, 50.0, 2.7, 0.0, 230.0});
         },
         false},
        {"DeleteTopOfDescent",
         [](CRouteManager& r) {
             r.InsertTopOfDescent({3, 50.0, 2.7, 0.0, 230.0});
             Access(r).SetRouteChange("pilot", true);
             r.DeleteTopOfDescent();
         },
         false},
        {"InsertPdWaypint",
         [](CRouteManager& r) {
             CRouteManager::PlaceDistanceRecord entry{};
             entry.distance = 10000.0;
             std::strcpy(entry.place, "W1");
             // Lowered just before the insertion, so that a flag found raised afterwards was
             // raised by InsertPdWaypint.
             Access(r).SetRouteChange("performance", false);
             r.InsertPdWaypint(2, "PD01", entry, false);
         },
         true},
        {"InsertIlsWayPoint",
         [](CRouteManager& r) {
             Access(r).SetRouteChange("performance", false);
             r.InsertIlsWayPoint({"CF27", 50.0, 3.9}, true);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Lay(EastwardPlan(3));
        Access(*route).SetRouteChange("pilot", true);
        c.edit(*route);
        EXPECT_EQ(Access(*route).IsRouteChangeSet(), c.routeChange);
    }
}

// 247 waypoints plus ORIG and DEST make 249, which already counts as full. Each kind of insertion
// must refuse before it moves any waypoint, or DEST would be pushed out of the last slot.
TEST_F(PseudoTest, a_full_plan_takes_no_pseudo_waypoint)
{
    Lay(EastwardPlan(247, 0.0, 0.1)); // 249 waypoints
    ASSERT_EQ(route->GetWayPointIndex(), 249);
    EXPECT_EQ(route->InsertPesudoWaypint("T/C", TOC_WAYPOINT, {2, 50.0, 1.7, 0.0, 230.0}), -1);
    // This call returns nothing, so only the count below shows that it was refused.
    route->InsertTopOfDescent({3, 50.0, 2.7, 0.0, 230.0});
    CRouteManager::PlaceDistanceRecord entry{};
    entry.distance = 10000.0;
    std::strcpy(entry.place, "W1");
    EXPECT_FALSE(route->InsertPdWaypint(2, "PD01", entry, false));
    EXPECT_EQ(route->GetWayPointIndex(), 249);
    EXPECT_STREQ(At(248)->GetName(), "DEST");
}

} // namespace
