// Leg computation and turn anticipation: the turn geometry of the fly-by turn,
// the turns that are not flown, the route distance of a shipped company route
// against an independent great-circle sum, and the sweep's rhythm.

#include "flightplan/tests/RouteFixture.h"

#include "core/MathConstants.h"
#include "core/NavFcns.h"

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;

// Haversine on the same sphere, written apart from the route's own functions.
double IndependentDistance(double lat1, double lon1, double lat2, double lon2)
{
    const double r = 6378137.0;
    const double p1 = lat1 * kPi / 180.0;
    const double p2 = lat2 * kPi / 180.0;
    const double dp = p2 - p1;
    const double dl = (lon2 - lon1) * kPi / 180.0;
    const double a = std::sin(dp / 2) * std::sin(dp / 2) + std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
    return 2.0 * r * std::asin(std::sqrt(a));
}

// The point at a distance (m) and bearing (deg) from a position, on the sphere of 6365346.136 m
// that the destination point uses.
GeoPoint Destination(GeoPoint from, double bearing, double distance)
{
    GeoPoint out{};
    EXPECT_TRUE(DestinationPoint(from, bearing, distance, out));
    return out;
}

class RouteLegsTest : public RouteFixture
{
protected:
    // A plan along the equator: A, P (TO), W, N, E, with the leg W-N turned by `turn` degrees
    // to the left of the eastbound leg P-W; P flies at `speed` m/s.
    void BuildTurn(double turn, double speed, int typeAfterN = STANDARD_WAYPOINT, bool overflyW = false)
    {
        const GeoPoint a{0.5, 0.0};
        const GeoPoint p{1.0, 0.0};
        const GeoPoint w{1.5, 0.0};
        const GeoPoint n = Destination(w, 90.0 - turn, 60000.0);
        const GeoPoint e = Destination(n, 90.0 - turn, 60000.0);
        ASSERT_EQ(PlaceRecord(*route, 0, Point("A", a.latitude, a.longitude)), 0);
        ASSERT_EQ(PlaceRecord(*route, 1, Point("P", p.latitude, p.longitude)), 1);
        ASSERT_EQ(PlaceRecord(*route, 2, Point("W", w.latitude, w.longitude)), 2);
        ASSERT_EQ(PlaceRecord(*route, 3, Point("N", n.latitude, n.longitude)), 3);
        waypoint last = Point("E", e.latitude, e.longitude, typeAfterN);
        ASSERT_EQ(PlaceRecord(*route, 4, last), 4);
        route->GetWayPoint(1)->SetTgtVtas(speed);
        route->GetWayPoint(2)->SetOverfly(overflyW);
        block.PresentLongitude = 0.8;
        // The turn at W uses W's outbound course of the previous sweep.
        route->UpdateAllWayPoints();
        route->UpdateAllWayPoints();
    }
};

TEST_F(RouteLegsTest, a_right_angle_at_120_mps_is_flown_at_30_degrees_of_bank)
{
    BuildTurn(90.0, 120.0);
    CWayPoint* p = route->GetWayPoint(1);
    EXPECT_NEAR(p->GetTurnRadius(), 2461.6, 0.1);
    EXPECT_NEAR(p->GetTurnDistance(), 2461.6, 0.5);
    EXPECT_EQ(p->GetTurnSide(), 0);
    EXPECT_NEAR(route->GetWayPoint(2)->GetLegWindowStart(), 2461.6, 0.5);
    // Turn start and end lie d before and after W, the centre R to the left of the start.
    GeoPoint start{};
    GeoPoint centre{};
    GeoPoint end{};
    p->GetTurnStart(&start);
    p->GetTurnCentre(&centre);
    p->GetTurnEnd(&end);
    const GeoPoint w{1.5, 0.0};
    EXPECT_NEAR(GreatCircleDistance(start, w), 2461.6 * 6378137.0 / 6365346.136, 10.0);
    EXPECT_NEAR(GreatCircleDistance(end, w), 2461.6 * 6378137.0 / 6365346.136, 10.0);
    EXPECT_LT(start.longitude, 1.5);
    EXPECT_GT(end.latitude, 0.0);
    EXPECT_GT(centre.latitude, 0.0);
    EXPECT_NEAR(centre.longitude, start.longitude, 1e-6);
}

// The sphere on which the destination point measures its metres (a nautical mile of 1851.604 m
// to the arc minute), and the reference geometry on it, from first principles.
constexpr double kDestinationSphere = 6365346.136;

double Radians(double degrees)
{
    return degrees * kPi / 180.0;
}

double Degrees(double radians)
{
    return radians * 180.0 / kPi;
}

GeoPoint ReferenceDestination(GeoPoint from, double bearing, double distance)
{
    const double delta = distance / kDestinationSphere;
    const double theta = Radians(bearing);
    const double lat1 = Radians(from.latitude);
    const double lon1 = Radians(from.longitude);
    const double lat2 =
        std::asin(std::sin(lat1) * std::cos(delta) + std::cos(lat1) * std::sin(delta) * std::cos(theta));
    const double lon2 = lon1 + std::atan2(std::sin(theta) * std::sin(delta) * std::cos(lat1),
                                          std::cos(delta) - std::sin(lat1) * std::sin(lat2));
    return {Degrees(lon2), Degrees(lat2)};
}

// The bearing (0..360) at a of the great circle from a to b.
double ReferenceInitialBearing(GeoPoint a, GeoPoint b)
{
    const double lat1 = Radians(a.latitude);
    const double lat2 = Radians(b.latitude);
    const double dLon = Radians(b.longitude - a.longitude);
    const double bearing = Degrees(
        std::atan2(std::sin(dLon) * std::cos(lat2),
                   std::cos(lat1) * std::sin(lat2) - std::sin(lat1) * std::cos(lat2) * std::cos(dLon)));
    return std::fmod(bearing + 360.0, 360.0);
}

// The bearing at b of the great circle from a to b: the course on arriving at b.
double ReferenceFinalBearing(GeoPoint a, GeoPoint b)
{
    return std::fmod(ReferenceInitialBearing(b, a) + 180.0, 360.0);
}

double ReferenceDistance(GeoPoint a, GeoPoint b)
{
    return IndependentDistance(a.latitude, a.longitude, b.latitude, b.longitude) / 6378137.0 *
           kDestinationSphere;
}

// The fly-by turn at W between the legs P-W and W-N, at 120 m/s, for turns of both hands onto and
// from every quadrant: its hand, anticipation distance and start, centre and end points against
// the reference geometry, none of them left at 0N 0E.
TEST_F(RouteLegsTest, the_turn_points_are_right_for_every_direction)
{
    struct Case
    {
        const char* name;
        double inbound;  // the course flown into W, degrees
        double outbound; // the course flown from W
        GeoPoint w;
    } cases[] = {
        {"north to west", 0.0, 270.0, {-4.0, 52.0}},
        {"north to east", 0.0, 90.0, {-4.0, 52.0}},
        {"south to west", 180.0, 270.0, {-4.0, 52.0}},
        {"south to east", 180.0, 90.0, {-4.0, 52.0}},
        {"west to south-west", 270.0, 225.0, {-4.0, 52.0}},
        {"west to north", 270.0, 0.0, {-4.0, 52.0}},
        {"west to south", 270.0, 180.0, {-73.8, 40.6}},
        {"east to north", 90.0, 0.0, {-4.0, 52.0}},
        {"east to south", 90.0, 180.0, {-4.0, 52.0}},
        {"south-west to north-west", 225.0, 315.0, {-4.0, 52.0}},
        {"north-west to south-west", 315.0, 225.0, {-30.0, 55.0}},
        {"north-east to south-east", 45.0, 135.0, {-4.0, 52.0}},
        {"south-east to north-east", 135.0, 45.0, {151.2, -33.9}},
        {"across north, right", 340.0, 20.0, {-4.0, 52.0}},
        {"across north, left", 20.0, 340.0, {-4.0, 52.0}},
        {"across south, right", 160.0, 200.0, {151.2, -33.9}},
        {"across south, left", 200.0, 160.0, {-4.0, 52.0}},
        {"sharp right from west", 280.0, 50.0, {-4.0, 52.0}},
        {"sharp left from south", 190.0, 60.0, {-4.0, 52.0}},
    };
    constexpr double kSpeed = 120.0;
    constexpr double kLeg = 60000.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const GeoPoint p = ReferenceDestination(c.w, std::fmod(c.inbound + 180.0, 360.0), kLeg);
        const GeoPoint a = ReferenceDestination(p, ReferenceInitialBearing(p, c.w) + 180.0, kLeg);
        const GeoPoint n = ReferenceDestination(c.w, c.outbound, kLeg);
        const GeoPoint e = ReferenceDestination(n, ReferenceFinalBearing(c.w, n), kLeg);
        ASSERT_EQ(PlaceRecord(*route, 0, Point("A", a.latitude, a.longitude)), 0);
        ASSERT_EQ(PlaceRecord(*route, 1, Point("P", p.latitude, p.longitude)), 1);
        ASSERT_EQ(PlaceRecord(*route, 2, Point("W", c.w.latitude, c.w.longitude)), 2);
        ASSERT_EQ(PlaceRecord(*route, 3, Point("N", n.latitude, n.longitude)), 3);
        ASSERT_EQ(PlaceRecord(*route, 4, Point("E", e.latitude, e.longitude)), 4);
        route->GetWayPoint(1)->SetTgtVtas(kSpeed);
        block.PresentLatitude = (a.latitude + p.latitude) / 2.0;
        block.PresentLongitude = (a.longitude + p.longitude) / 2.0;
        route->UpdateAllWayPoints();
        route->UpdateAllWayPoints();

        // The reference: the courses on arriving at W and at N, the included angle, the radius
        // at 30 degrees of bank and the anticipation distance.
        const double in = ReferenceFinalBearing(p, c.w);
        const double out = ReferenceFinalBearing(c.w, n);
        const double change = std::remainder(out - in, 360.0);
        const bool right = change >= 0.0;
        const double included = 180.0 - std::fabs(change);
        const double radius =
            kSpeed * kSpeed / (std::tan(Radians(30.0)) * 1.15 * MathConstants::kGravity) + 250.0;
        const double d = radius * std::tan(Radians(90.0 - included / 2.0));
        const GeoPoint start = ReferenceDestination(c.w, std::fmod(in + 180.0, 360.0), d);
        const GeoPoint end = ReferenceDestination(c.w, out, d);
        const GeoPoint centre =
            ReferenceDestination(start, std::fmod(in + (right ? 90.0 : 270.0), 360.0), radius);

        const CWayPoint* turn = route->GetWayPoint(1);
        EXPECT_EQ(turn->GetTurnSide(), right ? 1 : 0);
        EXPECT_NEAR(turn->GetTurnRadius(), radius, 0.01);
        EXPECT_NEAR(turn->GetTurnDistance(), d, 0.01);
        GeoPoint gotStart{};
        GeoPoint gotCentre{};
        GeoPoint gotEnd{};
        turn->GetTurnStart(&gotStart);
        turn->GetTurnCentre(&gotCentre);
        turn->GetTurnEnd(&gotEnd);
        EXPECT_LT(ReferenceDistance(gotStart, start), 1.0) << gotStart.latitude << " " << gotStart.longitude;
        EXPECT_LT(ReferenceDistance(gotCentre, centre), 1.0)
            << gotCentre.latitude << " " << gotCentre.longitude;
        EXPECT_LT(ReferenceDistance(gotEnd, end), 1.0) << gotEnd.latitude << " " << gotEnd.longitude;
    }
}

TEST_F(RouteLegsTest, small_track_changes_give_no_turn)
{
    // 1 degree is below the turn threshold; 2 degrees need less than 800 m of anticipation.
    for (double turn : {1.0, 2.0}) {
        SCOPED_TRACE(turn);
        SetUp();
        BuildTurn(turn, 120.0);
        CWayPoint* p = route->GetWayPoint(1);
        EXPECT_DOUBLE_EQ(p->GetTurnDistance(), 250.0);
        EXPECT_EQ(p->GetTurnRadius(), 0.0);
        GeoPoint centre{};
        p->GetTurnCentre(&centre);
        EXPECT_EQ(centre.latitude, -99.0);
        EXPECT_EQ(route->GetWayPoint(2)->GetLegWindowStart(), 0.0);
    }
}

TEST_F(RouteLegsTest, a_waypoint_before_a_discontinuity_and_after_an_overfly_gets_250_m)
{
    // W followed by a DISC: no turn at W.
    const GeoPoint w{1.5, 0.0};
    ASSERT_EQ(PlaceRecord(*route, 0, Point("A", 0.0, 0.5)), 0);
    ASSERT_EQ(PlaceRecord(*route, 1, Point("P", 0.0, 1.0)), 1);
    ASSERT_EQ(PlaceRecord(*route, 2, Point("W", w.latitude, w.longitude)), 2);
    ASSERT_EQ(PlaceRecord(*route, 3, Point("", 0.0, 0.0, DISC_WAYPOINT)), 3);
    const GeoPoint n = Destination(w, 0.0, 60000.0);
    ASSERT_EQ(PlaceRecord(*route, 4, Point("N", n.latitude, n.longitude)), 4);
    route->GetWayPoint(1)->SetTgtVtas(120.0);
    route->UpdateAllWayPoints();
    route->UpdateAllWayPoints();
    EXPECT_DOUBLE_EQ(route->GetWayPoint(1)->GetTurnDistance(), 250.0);
    EXPECT_EQ(route->GetWayPoint(1)->GetTurnRadius(), 0.0);

    // An overfly W: its predecessor's turn distance is 250 m and the turn starts over W.
    SetUp();
    BuildTurn(90.0, 120.0, STANDARD_WAYPOINT, true);
    CWayPoint* p = route->GetWayPoint(1);
    EXPECT_DOUBLE_EQ(p->GetTurnDistance(), 250.0);
    EXPECT_NEAR(p->GetTurnRadius(), 2461.6, 0.1);
    GeoPoint start{};
    p->GetTurnStart(&start);
    EXPECT_LT(GreatCircleDistance(start, w), 1.0);
}

// The turn at the TO waypoint is flown at the IRS ground speed when there is one of at
// least 60 m/s; in the descent 15 kt are added.
TEST_F(RouteLegsTest, the_turn_at_the_to_waypoint_uses_the_ground_speed)
{
    struct Case
    {
        bool nav;
        float groundSpeed;
        int phase;
        double speed;
    } cases[] = {{false, 0.0f, 4, 120.0}, {true, 150.0f, 4, 150.0}, {true, 50.0f, 4, 120.0},
                 {false, 0.0f, 5, 120.0 + 7.716684500781957}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        SetUp();
        const GeoPoint p{1.0, 0.0};
        const GeoPoint n = Destination(p, 0.0, 60000.0);
        const GeoPoint m = Destination(n, 0.0, 60000.0);
        ASSERT_EQ(PlaceRecord(*route, 0, Point("A", 0.0, 0.5)), 0);
        ASSERT_EQ(PlaceRecord(*route, 1, Point("P", p.latitude, p.longitude)), 1);
        ASSERT_EQ(PlaceRecord(*route, 2, Point("N", n.latitude, n.longitude)), 2);
        ASSERT_EQ(PlaceRecord(*route, 3, Point("M", m.latitude, m.longitude)), 3);
        route->GetWayPoint(0)->SetTgtVtas(120.0);
        block.IrsData[0].nav = c.nav;
        block.IrsData[0].groundSpeed = c.groundSpeed;
        block.FmsPhase = c.phase;
        block.PresentLongitude = 0.8;
        route->UpdateAllWayPoints();
        route->UpdateAllWayPoints();
        const double expected =
            c.speed * c.speed / (std::tan(30.0 * kPi / 180.0) * 1.15 * MathConstants::kGravity) + 250.0;
        EXPECT_NEAR(route->GetWayPoint(0)->GetTurnRadius(), expected, 0.01);
    }
}

TEST_F(RouteLegsTest, a_shipped_route_measures_as_an_independent_great_circle_sum)
{
    ASSERT_TRUE(LoadCompanyRoute("EGLL_KJFK_001"));
    const int count = route->GetNumberOfWayPoints();
    ASSERT_GT(count, 4);
    // The aircraft a little way out of the origin.
    block.PresentLatitude += 0.05;
    block.PresentLongitude -= 0.1;
    ASSERT_TRUE(RunSweep());
    ASSERT_TRUE(RunSweep());

    waypoint to{};
    ASSERT_TRUE(route->GetWayPointData(1, &to));
    double expected = IndependentDistance(block.PresentLatitude, block.PresentLongitude, to.latitude, to.longitude);
    EXPECT_NEAR(route->GetWayPoint(1)->GetLegDistance(), expected, 1.0);
    for (int i = 2; i < count; ++i) {
        waypoint a{};
        waypoint b{};
        ASSERT_TRUE(route->GetWayPointData(i - 1, &a));
        ASSERT_TRUE(route->GetWayPointData(i, &b));
        const double leg = IndependentDistance(a.latitude, a.longitude, b.latitude, b.longitude);
        EXPECT_NEAR(b.legDistance, leg, 1.0) << b.ident;
        EXPECT_NEAR(a.distanceToNext, leg, 1.0) << a.ident;
        expected += leg;
    }
    EXPECT_NEAR(route->GetRouteDistance(), expected, 1.0);
    EXPECT_NEAR(block.RouteDistance, expected, 1.0);
    // Before take-off the distance from the origin is the running sum.
    block.FmsPhase = 1;
    ASSERT_TRUE(RunSweep());
    waypoint last{};
    ASSERT_TRUE(route->GetWayPointData(count - 1, &last));
    EXPECT_NEAR(last.cumulativeDistance, expected, 1.0);
    EXPECT_NEAR(route->DistanceAlongRoute(count - 1), expected, 1.0);
    EXPECT_NEAR(block.DestinationDistance, expected, 1.0);
}

// A westbound plan turning to the south and the west, closed by the end-of-route marker as the
// pilot's plans are and with a discontinuity in it: the markers hold no place (they stand at a
// latitude of 88 degrees), so the legs to and from them measure nothing, and the plan's distances
// are the great-circle sum through its waypoints up to the destination.
TEST_F(RouteLegsTest, markers_add_no_distance_and_the_route_ends_at_the_destination)
{
    struct Place
    {
        const char* ident;
        double latitude, longitude;
        int type;
    } places[] = {
        {"ORIG", 52.0, -1.0, FIRST_WAYPOINT},     {"WSW", 51.6, -3.0, STANDARD_WAYPOINT},
        {"SOUTH", 50.6, -3.1, STANDARD_WAYPOINT}, {"WEST", 50.5, -5.0, STANDARD_WAYPOINT},
        {"SW", 49.9, -6.2, STANDARD_WAYPOINT},    {"DEST", 49.8, -8.0, END_RWY_WAYPOINT},
    };
    const int count = static_cast<int>(std::size(places));
    for (int i = 0; i < count; ++i) {
        const Place& p = places[i];
        ASSERT_EQ(PlaceRecord(*route, i, Point(p.ident, p.latitude, p.longitude, p.type)), i);
    }
    // After the marker, the route to the alternate: not part of the route flown to the destination.
    route->InsertEndOfRoute(count);
    ASSERT_EQ(PlaceRecord(*route, count + 1, Point("DEST", 49.8, -8.0, ALTN_ORIGIN_WAYPOINT)), count + 1);
    ASSERT_EQ(PlaceRecord(*route, count + 2, Point("ALT1", 50.5, -9.0, ALTN_ROUTE_WAYPOINT)), count + 2);
    ASSERT_EQ(route->GetNumberOfWayPoints(), count + 3);
    for (int i = 0; i < count + 3; ++i)
        route->GetWayPoint(i)->SetTgtVtas(200.0);
    block.PresentLatitude = 51.9;
    block.PresentLongitude = -1.5;
    ASSERT_TRUE(RunSweep());
    ASSERT_TRUE(RunSweep());

    double expected = IndependentDistance(block.PresentLatitude, block.PresentLongitude, places[1].latitude,
                                          places[1].longitude);
    for (int i = 2; i < count; ++i)
        expected += IndependentDistance(places[i - 1].latitude, places[i - 1].longitude, places[i].latitude,
                                        places[i].longitude);
    EXPECT_NEAR(route->GetRouteDistance(), expected, 1.0);
    EXPECT_NEAR(block.RouteDistance, expected, 1.0);
    EXPECT_NEAR(block.DestinationDistance, expected, 1.0);
    EXPECT_NEAR(route->DistanceAlongRoute(count - 1), expected, 1.0);
    // The destination's leg to the marker: no distance, no time.
    EXPECT_EQ(route->GetWayPoint(count - 1)->GetDistanceToNext(), 0.0);
    EXPECT_EQ(route->GetWayPoint(count)->GetLegDistance(), 0.0);
    EXPECT_EQ(route->GetWayPoint(count)->GetLegTime(), 0);

    // A discontinuity after SOUTH: the legs into and out of it measure nothing either; the
    // distance to the destination is then unknown.
    route->InsertDiscontinuity(3);
    ASSERT_EQ(route->GetNumberOfWayPoints(), count + 4);
    ASSERT_TRUE(RunSweep());
    ASSERT_TRUE(RunSweep());
    const double gap =
        IndependentDistance(places[2].latitude, places[2].longitude, places[3].latitude, places[3].longitude);
    EXPECT_NEAR(route->GetRouteDistance(), expected - gap, 1.0);
    EXPECT_EQ(route->GetWayPoint(2)->GetDistanceToNext(), 0.0);
    EXPECT_EQ(route->GetWayPoint(4)->GetLegDistance(), 0.0);
    EXPECT_EQ(block.DestinationDistance, -1.0);
}

// A leg whose ends lie at different predicted altitudes is timed at the mean of their true
// airspeeds (a long descent slows along the way); a level leg, or one whose end has no speed,
// at the speed of its start.
TEST_F(RouteLegsTest, a_climbing_or_descending_leg_is_timed_at_the_mean_of_its_speeds)
{
    ASSERT_EQ(PlaceRecord(*route, 0, Point("A", 0.0, 0.5)), 0);
    ASSERT_EQ(PlaceRecord(*route, 1, Point("B", 0.0, 1.0)), 1);
    ASSERT_EQ(PlaceRecord(*route, 2, Point("C", 0.0, 2.0)), 2);
    block.CurrentUtc = 36000;
    const struct {
        double startAltitude, endAltitude, endVtas, speed;
    } cases[] = {
        {7620.0, 3320.0, 160.0, 180.0}, // descending from FL250: the mean
        {3320.0, 7620.0, 160.0, 180.0}, // climbing: the same
        {7620.0, 7640.0, 160.0, 200.0}, // level within 30 m: the start's
        {7620.0, 3320.0, 0.0, 200.0},   // no speed at the end: the start's
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startAltitude << " to " << c.endAltitude);
        CWayPoint* b = route->GetWayPoint(1);
        CWayPoint* end = route->GetWayPoint(2);
        b->SetTgtVtas(200.0);
        b->SetEstimatedAlt(c.startAltitude);
        end->SetTgtVtas(c.endVtas);
        end->SetEstimatedAlt(c.endAltitude);
        route->UpdateAllWayPoints();
        const double leg = end->GetLegDistance();
        EXPECT_EQ(end->GetLegTime(), static_cast<int>(leg / c.speed));
    }
}

TEST_F(RouteLegsTest, a_sweep_takes_the_waypoint_count_plus_eight_calls)
{
    ASSERT_TRUE(LoadCompanyRoute("EGCC_EGLL_001"));
    const int count = route->GetNumberOfWayPoints();
    ASSERT_TRUE(RunSweep()); // the first sweep starts at slot 1
    int calls = 0;
    int idle = 0;
    const int start = route->GetSweepCount();
    while (route->GetSweepCount() == start && calls < 1000) {
        if (route->DoRouteManagement())
            ++idle;
        ++calls;
    }
    EXPECT_EQ(calls, count + 8);
    EXPECT_EQ(idle, 7); // only the idle steps report a complete update
}

TEST_F(RouteLegsTest, predicted_times_add_leg_times_from_the_start_time)
{
    ASSERT_EQ(PlaceRecord(*route, 0, Point("A", 0.0, 0.5)), 0);
    ASSERT_EQ(PlaceRecord(*route, 1, Point("B", 0.0, 1.0)), 1);
    ASSERT_EQ(PlaceRecord(*route, 2, Point("C", 0.0, 2.0)), 2);
    block.CurrentUtc = 36000;
    route->GetWayPoint(1)->SetTgtVtas(200.0);
    route->UpdateAllWayPoints();
    const double leg = route->GetWayPoint(2)->GetLegDistance();
    EXPECT_EQ(route->GetWayPoint(0)->GetPredictedUtc(), 36000);
    EXPECT_EQ(route->GetWayPoint(2)->GetLegTime(), static_cast<int>(leg / 200.0));
    EXPECT_EQ(route->GetWayPoint(2)->GetPredictedUtc(),
              route->GetWayPoint(1)->GetPredictedUtc() + static_cast<int>(leg / 200.0));

    // Before take-off a later take-off time is the start; once it has passed the page is told.
    block.FmsPhase = 1;
    block.TakeOffUtc = 40000;
    EXPECT_EQ(route->GetStartTime(), 40000);
    block.CurrentUtc = 40001;
    EXPECT_EQ(route->GetStartTime(), 40001);
    char message[30] = {};
    ASSERT_TRUE(route->TakePageMessage(message, sizeof message));
    EXPECT_STREQ(message, "CLK IS TAKEOFF TIME");
    EXPECT_EQ(route->GetStartTime(), 40001);
    EXPECT_FALSE(route->TakePageMessage(message, sizeof message));
}

// The sweep predicts one slot a call from a start time that moves with the clock and from speeds
// that change between sweeps; the plan's times are those of one sweep, taken at its end, so they
// never mix two sweeps. A slower leg after the sweep has passed it shows with the next sweep's end.
TEST_F(RouteLegsTest, the_predicted_times_are_those_of_the_last_whole_sweep)
{
    ASSERT_TRUE(LoadCompanyRoute("EGCC_EGLL_001"));
    const int count = route->GetNumberOfWayPoints();
    for (int slot = 0; slot < count; ++slot)
        route->GetWayPoint(slot)->SetTgtVtas(200.0);
    block.CurrentUtc = 36000;
    ASSERT_TRUE(RunSweep());
    ASSERT_TRUE(RunSweep());
    std::vector<int> published;
    for (int slot = 0; slot < count; ++slot)
        published.push_back(route->GetWayPoint(slot)->GetPredictedUtc());
    ASSERT_GT(published[count - 1], 36000);

    block.CurrentUtc = 36030; // the clock moves on: the next sweep starts later
    route->GetWayPoint(2)->SetTgtVtas(60.0); // and flies LISTO-HON slower
    const int start = route->GetSweepCount();
    for (int call = 0; call < 1000 && route->GetSweepCount() == start; ++call) {
        route->DoRouteManagement();
        if (route->GetSweepCount() > start)
            break;
        for (int slot = 0; slot < count; ++slot)
            ASSERT_EQ(route->GetWayPoint(slot)->GetPredictedUtc(), published[slot]) << "call " << call;
    }
    ASSERT_GT(route->GetSweepCount(), start);
    EXPECT_EQ(route->GetWayPoint(0)->GetPredictedUtc(), 36030);
    int previous = 0;
    for (int slot = 0; slot < count; ++slot) {
        CWayPoint* w = route->GetWayPoint(slot);
        EXPECT_GE(w->GetPredictedUtc(), previous) << w->GetName();
        previous = w->GetPredictedUtc();
    }
    EXPECT_GT(route->GetWayPoint(3)->GetPredictedUtc(), published[3] + 30);

    // An edit predicts the whole plan at once.
    route->GetWayPoint(2)->SetTgtVtas(200.0);
    route->UpdateAllWayPoints();
    EXPECT_EQ(route->GetWayPoint(3)->GetPredictedUtc(), published[3] + 30);
}

TEST_F(RouteLegsTest, the_abeam_transformation_moves_and_renames_the_waypoint)
{
    ASSERT_EQ(PlaceRecord(*route, 0, Point("FROM", 0.0, 0.5)), 0);
    ASSERT_EQ(PlaceRecord(*route, 1, Point("TOWPT", 0.2, 1.0)), 1);
    waypoint disc = Point("", 0.0, 0.0, DISC_WAYPOINT);
    ASSERT_EQ(PlaceRecord(*route, 2, disc), 2);
    const GeoPoint s{0.0, 0.0};
    const GeoPoint e{2.0, 0.4};
    ASSERT_TRUE(route->MakeAbeamWayPoint(s, e, 1));
    CWayPoint* w = route->GetWayPoint(1);
    EXPECT_STREQ(w->GetName(), "ABTOW");
    waypoint record{};
    ASSERT_TRUE(route->GetWayPointData(1, &record));
    EXPECT_STREQ(record.airway, " ");
    // The foot of the perpendicular from (1, 0.2) onto the line lies on it, near its middle.
    EXPECT_NEAR(w->GetLatitude(), w->GetLongitude() * 0.2, 2e-3);
    EXPECT_NEAR(w->GetLongitude(), 1.0, 0.05);
    EXPECT_FALSE(route->MakeAbeamWayPoint(s, e, 2)); // a DISC is not transformed
    EXPECT_FALSE(route->MakeAbeamWayPoint(s, e, 7));
}

} // namespace
