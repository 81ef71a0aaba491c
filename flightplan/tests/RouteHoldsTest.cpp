// Holds at a fix of a shipped company route: insertion, confirmation and
// erasure, the entry chosen from the heading, and a point-mass pilot flying the
// commanded course circuit by circuit until the exit, with the route main
// called at a fixed call rate.

#include "flightplan/tests/RouteEditTestPlan.h"

#include "flightplan/CFltPlanAccess.h"

#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/Units.h"
#include "flightplan/tests/RouteManagerAccess.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr double kCallRate = 30.0; // route-main calls per simulated second
constexpr double kDt = 1.0 / kCallRate;
constexpr double kPilotTurnRate = 3.0; // degrees per second
constexpr double kHoldSpeed = RouteManagerAccess::kHoldSpeed;
constexpr const char* kRoute = "EGLL_EDDF_001";

GeoPoint PositionAt(const CWayPoint& w)
{
    return {w.GetLongitude(), w.GetLatitude()};
}

double Distance(const CWayPoint& a, const CWayPoint& b)
{
    return GreatCircleDistance(PositionAt(a), PositionAt(b));
}

// A distance laid off by the destination point (one arc-minute per nautical mile)
// as the great-circle distance measures it.
double Measured(double laidOff)
{
    const double effectiveRadius = 1.0 / (Units::kNmPerMetreLegacy * NavConstants::kRadiansPerNauticalMile);
    return laidOff * NavConstants::kEarthRadiusMetres / effectiveRadius;
}

// The state changes seen in a flight, with the call they happened at.
struct StateChange
{
    int state;
    int call;
    int circuit;
};

} // namespace

class RouteHoldsTest : public RouteEditTestPlan
{
protected:
    void SetUp() override
    {
        RouteEditTestPlan::SetUp();
        ASSERT_TRUE(LoadCompanyRoute());
        ASSERT_TRUE(RunSweep());
        ASSERT_TRUE(RunSweep());
    }

    // The plan of the shipped company route: origin, its waypoints, destination;
    // the aircraft stands at the origin.
    bool LoadCompanyRoute()
    {
        CFltPlanAccess access;
        const std::string path = std::string(ZZ_DATA_DIR) + "/CoRoutes/" + kRoute + ".Flp";
        if (!access.ReadFlightPlanFile(path.c_str(), nullptr))
            return false;
        route.AddOriginWayPoint(access.GetOrigin());
        DestinationPageData end{"", 100.0};
        BoundedCopy(end.ident, access.GetDestination(), sizeof end.ident);
        route.AddDestination(end);
        for (int i = 0; i < access.GetNumberOfEntries(); ++i) {
            FltPlanEntry entry{};
            if (!access.GetFlightPlanWayPoint(i, &entry) || entry.latLongPoint)
                return false;
            route.InsertWayPoint(route.GetDestinationWaypointPlace(), entry.databaseIndex);
        }
        route.InsertTemporaryFlightPlan();
        Access(route).DeleteAllOfType(DISC_WAYPOINT);
        const GeoPoint origin = PositionOf(access.GetOrigin());
        block->PresentLatitude = origin.latitude;
        block->PresentLongitude = origin.longitude;
        return route.GetNumberOfWayPoints() == access.GetNumberOfEntries() + 2;
    }

    // Runs the route main until a sweep has completed; false past the cap.
    bool RunSweep(int cap = 1000)
    {
        const int start = route.GetSweepCount();
        for (int i = 0; i < cap; ++i) {
            route.DoRouteManagement();
            if (route.GetSweepCount() > start)
                return true;
        }
        return false;
    }

    // The first STANDARD waypoint at or after slot 3 whose legs in and out turn by
    // less than the given angle, so the hold is entered straight ahead.
    int StraightFixSlot(double maxTurn = 15.0)
    {
        for (int slot = 3; slot + 1 < route.GetNumberOfWayPoints(); ++slot) {
            CWayPoint* w = route.GetWayPoint(slot);
            CWayPoint* p = route.GetWayPoint(slot - 1);
            if (w && p && w->GetType() == STANDARD_WAYPOINT &&
                std::fabs(Wrap180(w->GetCourseToNext() - p->GetCourseToNext())) < maxTurn &&
                p->GetLegDistance() > 20000.0 && w->GetLegDistance() > 20000.0)
                return slot;
        }
        return -1;
    }

    // Inserts a hold ahead of the fix in the slot; the fix's id.
    int InsertHoldAt(int slot, double fixAltitude)
    {
        CWayPoint* fix = route.GetWayPoint(slot);
        if (!fix)
            return -1;
        fix->SetTgtAlt(fixAltitude);
        const int id = fix->GetUniqueId();
        route.InsertHoldWayPoint(id);
        return id;
    }

    // Sequences the plan until the waypoint with the id is the TO waypoint.
    bool ConsumeUntilTo(int uniqueId)
    {
        for (int i = 0; i < 250; ++i) {
            CWayPoint* to = route.GetWayPoint(1);
            if (to && to->GetUniqueId() == uniqueId)
                return true;
            if (!to)
                return false;
            route.ConsumeWaypoint();
        }
        return false;
    }

    // The pilot: a point mass at the hold speed turning at 3 deg/s.
    void Publish()
    {
        block->PresentLatitude = position.latitude;
        block->PresentLongitude = position.longitude;
        FmcIrsRecord& irs = block->IrsData[0];
        irs.trackValid = true;
        irs.trueTrack = static_cast<float>(Wrap180(heading));
        irs.trueHeading = static_cast<float>(Wrap180(heading));
        irs.groundSpeed = static_cast<float>(speed);
        block->GroundSpeed = static_cast<float>(speed);
        block->TrueAirspeed = speed;
        block->AircraftAltitude = altitude;
    }

    // One call: the route main, the course to fly (the hold's, else straight to
    // the TO waypoint), then the aircraft turns toward it and moves.
    void Fly()
    {
        Publish();
        route.DoRouteManagement();
        if (route.IsHoldActive()) {
            if (entryState < 0)
                entryState = route.GetHoldState();
            commanded = route.GetHoldCourse(kDt);
        } else {
            const double leg = route.GetLegCourse();
            commanded = Wrap360(leg - route.GetDirectCourseDeviation(leg));
        }
        const double step = kPilotTurnRate * kDt;
        heading = Wrap360(heading + Clamp(-step, Wrap180(commanded - heading), step));
        GeoPoint next{};
        ASSERT_TRUE(DestinationPoint(position, heading, speed * kDt, next));
        position = next;
        ++calls;
        const int state = route.IsHoldActive() ? route.GetHoldState() : CRouteManager::NOT_IN_HOLD;
        if (changes.empty() || changes.back().state != state)
            changes.push_back({state, calls, route.GetHoldCircuit()});
    }

    // Flies until the condition holds; false past the cap.
    template <class Condition> bool FlyUntil(Condition done, int cap)
    {
        for (int i = 0; i < cap; ++i) {
            Fly();
            if (HasFatalFailure())
                return false;
            if (done())
                return true;
        }
        return false;
    }

    // Puts the aircraft over the waypoint heading along its leg.
    void StartAt(const CWayPoint& w)
    {
        position = PositionAt(w);
        heading = Wrap360(w.GetCourseToNext());
        Publish();
    }

    GeoPoint position{0.0, 0.0};
    double heading = 0.0;
    double speed = kHoldSpeed;
    double altitude = 3000.0;
    double commanded = 0.0;
    int calls = 0;
    int entryState = -1; // the state the hold started in
    std::vector<StateChange> changes;
};

using R = CRouteManager;

// The leg time given by the fix's target altitude.
struct LegCase
{
    double fixAltitude; // m
    double legTime;     // s
};

class RouteHoldInsertion : public RouteHoldsTest, public ::testing::WithParamInterface<LegCase>
{
};
INSTANTIATE_TEST_SUITE_P(ByFixAltitude, RouteHoldInsertion,
                         ::testing::Values(LegCase{3000.0, 60.0}, LegCase{4267.2, 60.0},
                                           LegCase{4267.3, 90.0}, LegCase{11000.0, 90.0}));

class RouteHoldFlight : public RouteHoldsTest, public ::testing::WithParamInterface<LegCase>
{
};
INSTANTIATE_TEST_SUITE_P(ByFixAltitude, RouteHoldFlight,
                         ::testing::Values(LegCase{3000.0, 60.0}, LegCase{6000.0, 90.0}));

struct EntryCase
{
    bool left;
    double theta; // heading less the inbound course, degrees
    int entry;
};

class RouteHoldEntryFlight : public RouteHoldsTest, public ::testing::WithParamInterface<EntryCase>
{
};
INSTANTIATE_TEST_SUITE_P(TearDropAndParallel, RouteHoldEntryFlight,
                         ::testing::Values(EntryCase{false, 135.0, R::TEAR_DROP},
                                           EntryCase{false, 225.0, R::PARALELLE},
                                           EntryCase{true, 225.0, R::TEAR_DROP},
                                           EntryCase{true, 135.0, R::PARALELLE}));

TEST_P(RouteHoldInsertion, inserts_a_deceleration_point_and_a_hold_ahead_of_the_fix)
{
    const auto& c = GetParam();
    const int slot = StraightFixSlot();
    ASSERT_GT(slot, 2);
    const int before = route.GetNumberOfWayPoints();
    CWayPoint* fix = route.GetWayPoint(slot);
    const int id = InsertHoldAt(slot, c.fixAltitude);
    ASSERT_EQ(route.GetNumberOfWayPoints(), before + 2);

    CWayPoint* decel = route.GetWayPoint(slot);
    CWayPoint* hold = route.GetWayPoint(slot + 1);
    ASSERT_EQ(route.GetWayPoint(slot + 2), fix);
    ASSERT_TRUE(decel && hold);
    EXPECT_EQ(decel->GetType(), TEMP_DECCEL_WAYPOINT);
    EXPECT_STREQ(decel->GetName(), fix->GetName());
    EXPECT_DOUBLE_EQ(decel->GetTgtVtas(), kHoldSpeed);
    EXPECT_EQ(hold->GetType(), TEMP_HOLD_WAYPOINT);
    EXPECT_STREQ(hold->GetName(), "HOLD");
    EXPECT_STREQ(hold->GetHoldName(), fix->GetName());
    EXPECT_NEAR(Distance(*hold, *fix), 0.0, 1e-6);
    EXPECT_EQ(fix->GetLinkedWaypoint(), hold->GetUniqueId());
    EXPECT_EQ(hold->GetHoldInboundCourse(), static_cast<int>(fix->GetCourseToNext()));
    EXPECT_DOUBLE_EQ(hold->GetHoldLegTime(), c.legTime);
    EXPECT_FALSE(hold->IsHoldTurnLeft());
    // The fix was given no speed of its own: no deceleration, 3000 m back along its course.
    EXPECT_NEAR(Distance(*decel, *fix), Measured(3000.0), 1.0);
    EXPECT_EQ(route.GetWayPointSlot(id), slot + 2);
}

TEST_F(RouteHoldsTest, places_the_deceleration_point_by_the_speed_to_lose)
{
    const int slot = StraightFixSlot();
    ASSERT_GT(slot, 2);
    CWayPoint* fix = route.GetWayPoint(slot);
    CWayPoint* p1 = route.GetWayPoint(slot - 1);
    CWayPoint* p2 = route.GetWayPoint(slot - 2);
    const double legIn = fix->GetLegDistance();
    const double cap = 0.8 * Distance(*p1, *p2);

    // Within 1 m/s of the hold speed: 3000 m.
    fix->SetTgtVtas(kHoldSpeed + 0.9);
    route.InsertHoldWayPoint(fix->GetUniqueId());
    EXPECT_NEAR(Distance(*route.GetWayPoint(slot), *fix), Measured(3000.0), 1.0);
    route.EraseTemporaryHold();
    ASSERT_EQ(route.GetWayPoint(slot), fix);

    // One second per knot to lose at the fix's speed, along the leg into the fix.
    const double v = kHoldSpeed + 20.0;
    const double expected = 20.0 / Units::kKnotLegacy * v;
    ASSERT_LT(expected, std::fmin(cap, legIn));
    fix->SetTgtVtas(v);
    route.InsertHoldWayPoint(fix->GetUniqueId());
    CWayPoint* decel = route.GetWayPoint(slot);
    EXPECT_NEAR(Distance(*decel, *fix), Measured(expected), 1.0);
    EXPECT_NEAR(Distance(*decel, *p1), legIn - expected, 50.0);
    route.EraseTemporaryHold();

    // Cut to 80 % of the leg before; when that is longer than the leg into the fix, no hold.
    fix->SetTgtVtas(400.0);
    const int before = route.GetNumberOfWayPoints();
    route.InsertHoldWayPoint(fix->GetUniqueId());
    if (cap < legIn) {
        ASSERT_EQ(route.GetNumberOfWayPoints(), before + 2);
        EXPECT_NEAR(Distance(*route.GetWayPoint(slot), *fix), Measured(cap), 1.0);
    } else {
        EXPECT_EQ(route.GetNumberOfWayPoints(), before);
    }
}

TEST_F(RouteHoldsTest, refuses_an_unknown_fix_and_a_deceleration_point_that_does_not_fit)
{
    const int before = route.GetNumberOfWayPoints();
    route.InsertHoldWayPoint(60000);
    EXPECT_EQ(route.GetNumberOfWayPoints(), before);

    // A leg into the fix shorter than the deceleration distance.
    int shortSlot = -1;
    for (int slot = 3; slot < before && shortSlot < 0; ++slot) {
        CWayPoint* w = route.GetWayPoint(slot);
        if (w && w->GetType() == STANDARD_WAYPOINT && w->GetLegDistance() > 1.0)
            shortSlot = slot;
    }
    ASSERT_GT(shortSlot, 0);
    CWayPoint* fix = route.GetWayPoint(shortSlot);
    const double legIn = fix->GetLegDistance();
    // Enough speed to lose that the distance passes the leg whatever the cap.
    fix->SetTgtVtas(kHoldSpeed + 1.0 + legIn);
    const double cap = 0.8 * Distance(*route.GetWayPoint(shortSlot - 1), *route.GetWayPoint(shortSlot - 2));
    route.InsertHoldWayPoint(fix->GetUniqueId());
    EXPECT_EQ(route.GetNumberOfWayPoints(), cap > legIn ? before : before + 2);
}

TEST_F(RouteHoldsTest, confirms_and_erases_the_temporary_hold)
{
    const int slot = StraightFixSlot();
    ASSERT_GT(slot, 2);
    const int before = route.GetNumberOfWayPoints();
    CWayPoint* fix = route.GetWayPoint(slot);
    InsertHoldAt(slot, 3000.0);
    route.CheckTemporaryWayPoints();
    EXPECT_TRUE(route.HasTemporaryWayPoints());
    route.EraseTemporaryHold();
    EXPECT_EQ(route.GetNumberOfWayPoints(), before);
    EXPECT_EQ(route.GetWayPoint(slot), fix);
    route.CheckTemporaryWayPoints();
    EXPECT_FALSE(route.HasTemporaryWayPoints());

    InsertHoldAt(slot, 3000.0);
    route.TakeRouteChange();
    route.ConfirmTemporaryHold();
    EXPECT_EQ(route.GetWayPoint(slot)->GetType(), DECCEL_WAYPOINT);
    EXPECT_EQ(route.GetWayPoint(slot + 1)->GetType(), HOLD_WAYPOINT);
    EXPECT_EQ(route.GetWayPoint(slot + 2), fix);
    EXPECT_TRUE(Access(route).IsRouteChangeSet());
    route.CheckTemporaryWayPoints();
    EXPECT_FALSE(route.HasTemporaryWayPoints());
}

TEST_F(RouteHoldsTest, chooses_the_entry_from_the_heading_with_each_bound_in_the_higher_sector)
{
    struct Case
    {
        bool left;
        double theta; // heading less the inbound course
        int entry;
    };
    const Case cases[] = {
        {false, 0.0, R::DN_LEG},      {false, 89.0, R::DN_LEG},     {false, 90.0, R::TEAR_DROP},
        {false, 179.0, R::TEAR_DROP}, {false, 180.0, R::PARALELLE}, {false, 269.0, R::PARALELLE},
        {false, 270.0, R::DN_LEG},    {false, 359.0, R::DN_LEG},    {true, 0.0, R::DN_LEG},
        {true, 89.0, R::DN_LEG},      {true, 90.0, R::PARALELLE},   {true, 179.0, R::PARALELLE},
        {true, 180.0, R::TEAR_DROP},  {true, 269.0, R::TEAR_DROP},  {true, 270.0, R::DN_LEG},
        {true, 359.0, R::DN_LEG},
    };
    const int slot = StraightFixSlot();
    ASSERT_GT(slot, 2);
    InsertHoldAt(slot, 3000.0);
    route.ConfirmTemporaryHold();
    CWayPoint* hold = route.GetWayPoint(slot + 1);
    ASSERT_TRUE(ConsumeUntilTo(hold->GetUniqueId()));
    constexpr int kInbound = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.left ? "left " : "right ") << c.theta);
        hold->SetHoldTurnLeft(c.left);
        hold->SetHoldInboundCourse(kInbound);
        block->HoldAngle = static_cast<float>(Wrap360(kInbound + c.theta));
        block->FmsTrack360 = block->HoldAngle;
        block->InHold = true;
        ASSERT_TRUE(Access(route).EnterHold(hold));
        EXPECT_EQ(route.GetHoldState(), c.entry);
        EXPECT_EQ(route.GetHoldCircuit(), -1);
        EXPECT_TRUE(route.IsOnInboundLeg());
        EXPECT_EQ(block->Hold.TurnLeft, c.left);
        EXPECT_DOUBLE_EQ(block->Hold.InboundCourse, kInbound);
        EXPECT_DOUBLE_EQ(block->Hold.OutboundCourse, kInbound + 180);

        CRouteManager::HoldEntryPoints points{};
        route.GetHoldEntryPoints(&points);
        if (c.entry == R::DN_LEG) {
            // Direct: straight on along the track, no entry points.
            EXPECT_DOUBLE_EQ(block->Hold.CommandedCourse, block->FmsTrack360);
            EXPECT_FLOAT_EQ(points.points[0].longitude, -190.0f);
            EXPECT_FLOAT_EQ(points.points[3].latitude, -99.0f);
            EXPECT_FLOAT_EQ(points.radius, -1.0f);
        } else {
            EXPECT_DOUBLE_EQ(block->Hold.CommandedCourse, kInbound);
            EXPECT_FLOAT_EQ(points.radius,
                            static_cast<float>(Clamp(2000.0, hold->GetHoldTurnRadius(), 4500.0)));
            // A lies on the holding side: 7000 m (tear drop) or 3000 m (parallel) from the fix.
            const GeoPoint fix{block->Hold.FixLongitude, block->Hold.FixLatitude};
            const GeoPoint a{points.points[0].longitude, points.points[0].latitude};
            EXPECT_NEAR(GreatCircleDistance(fix, a), c.entry == R::TEAR_DROP ? 7000.0 : 3000.0, 20.0);
            const double side = Wrap180(GreatCircleCourse(fix, a) * MathConstants::kRadToDeg - kInbound);
            EXPECT_EQ(side < 0.0, c.left == (c.entry == R::TEAR_DROP)) << side;
        }
    }
}

TEST_P(RouteHoldFlight, flies_two_circuits_then_leaves_on_the_inbound_leg_after_a_25_s_outbound_leg)
{
    const auto& c = GetParam();
    altitude = c.fixAltitude;
    const int slot = StraightFixSlot();
    ASSERT_GT(slot, 2);
    const int fixId = InsertHoldAt(slot, c.fixAltitude);
    route.ConfirmTemporaryHold();
    CWayPoint* hold = route.GetWayPoint(slot + 1);
    const int holdId = hold->GetUniqueId();
    const int afterFixId = route.GetUniqueIdOfSlot(slot + 3);
    ASSERT_DOUBLE_EQ(hold->GetHoldLegTime(), c.legTime);
    // From the waypoint before the deceleration point.
    ASSERT_TRUE(ConsumeUntilTo(route.GetUniqueIdOfSlot(slot)));
    ASSERT_TRUE(RunSweep());
    StartAt(*route.GetWayPoint(0));

    const int cap = static_cast<int>(kCallRate * 3600.0);
    ASSERT_TRUE(FlyUntil([&] { return route.IsHoldActive(); }, cap));
    EXPECT_EQ(entryState, R::DN_LEG);
    EXPECT_EQ(route.GetWayPoint(1)->GetUniqueId(), holdId);

    // Circuit 0 and circuit 1, each from the pass over the fix back to the inbound leg.
    double maxDistance = 0.0;
    double lag = 0.0;
    std::vector<double> upLegEndLags;
    std::vector<double> upLegTimes;
    int upLegStart = -1;
    auto watch = [&] {
        maxDistance = std::fmax(maxDistance, GreatCircleDistance(position, PositionAt(*hold)));
        const int state = route.GetHoldState();
        if (state == R::UP_LEG && upLegStart < 0)
            upLegStart = calls;
        if (state != R::UP_LEG && upLegStart >= 0) {
            upLegTimes.push_back((calls - upLegStart) * kDt);
            upLegEndLags.push_back(lag);
            upLegStart = -1;
        }
        lag = std::fabs(Wrap180(commanded - heading));
    };
    ASSERT_TRUE(FlyUntil(
        [&] {
            watch();
            return route.GetHoldCircuit() == 1 && route.GetHoldState() == R::TO_UP_LEG;
        },
        cap));
    // Arm the exit as the aircraft turns onto the outbound leg of circuit 1.
    route.SetHoldExit(true);
    EXPECT_TRUE(route.IsHoldExitArmed());
    EXPECT_EQ(hold->GetHoldKind(), 3);
    ASSERT_TRUE(FlyUntil(
        [&] {
            watch();
            return block->HoldExitRequest;
        },
        cap));
    EXPECT_DOUBLE_EQ(hold->GetHoldLegTime(), 25.0);
    EXPECT_EQ(route.GetHoldState(), R::DN_LEG);
    EXPECT_EQ(route.GetHoldCircuit(), 1);
    EXPECT_LT(std::fabs(Wrap180(block->HoldAngle - block->Hold.InboundCourse)), 15.0);

    // Per pass over the fix UP_WIND, TO_UP_LEG, UP_LEG, TO_DN_LEG, DN_LEG. The direct entry's
    // inbound leg ends at once: the hold starts 2000 m before the fix, within the 4500 m of
    // the turn test, and its distance has grown from the 0 of the start. The pass counts at
    // the first UP_WIND step, just after the change.
    std::vector<int> holdStates;
    std::vector<int> circuits;
    for (const StateChange& s : changes) {
        if (s.state == R::NOT_IN_HOLD)
            continue;
        holdStates.push_back(s.state);
        circuits.push_back(s.circuit);
    }
    const std::vector<int> expected = {R::UP_WIND, R::TO_UP_LEG, R::UP_LEG, R::TO_DN_LEG, R::DN_LEG,
                                       R::UP_WIND, R::TO_UP_LEG, R::UP_LEG, R::TO_DN_LEG, R::DN_LEG};
    EXPECT_EQ(holdStates, expected);
    const std::vector<int> expectedCircuits = {-1, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    EXPECT_EQ(circuits, expectedCircuits);

    // The pilot was on the commanded course at the end of each outbound leg and stayed
    // within the pattern's area.
    const double legLength = c.legTime * kHoldSpeed;
    const double radius = hold->GetHoldTurnRadius();
    EXPECT_LT(maxDistance, legLength + 3.0 * radius);
    ASSERT_EQ(upLegTimes.size(), 2u);
    for (double endLag : upLegEndLags)
        EXPECT_LT(endLag, 1.0);
    // A full outbound leg lasts about the leg time, the exit's outbound leg about 25 s.
    EXPECT_GT(upLegTimes[0], c.legTime - 15.0);
    EXPECT_LT(upLegTimes[0], c.legTime + 5.0);
    EXPECT_GT(upLegTimes[1], 25.0 - 5.0);
    EXPECT_LT(upLegTimes[1], 25.0 + 10.0);

    // The next route main consumes the hold: the fix is TO, the hold FROM.
    Fly();
    EXPECT_FALSE(route.IsHoldActive());
    EXPECT_FALSE(block->HoldExitArmed);
    EXPECT_DOUBLE_EQ(route.GetHoldCourse(kDt), -1.0);
    ASSERT_TRUE(route.GetWayPoint(0) && route.GetWayPoint(1));
    EXPECT_EQ(route.GetWayPoint(0)->GetUniqueId(), holdId);
    EXPECT_EQ(route.GetWayPoint(1)->GetUniqueId(), fixId);

    // The route is flown on: the fix and the waypoint after it are sequenced.
    ASSERT_TRUE(FlyUntil([&] { return route.GetWayPoint(1)->GetUniqueId() == afterFixId; }, cap));
    ASSERT_TRUE(FlyUntil([&] { return route.GetWayPoint(0)->GetUniqueId() == afterFixId; }, cap));
    EXPECT_EQ(route.AcquireWayPoint(holdId), nullptr);
    EXPECT_FALSE(route.IsHoldActive());
}

TEST_P(RouteHoldEntryFlight, flies_the_tear_drop_and_parallel_entries_onto_the_inbound_leg)
{
    const auto& c = GetParam();
    const int slot = StraightFixSlot();
    ASSERT_GT(slot, 2);
    InsertHoldAt(slot, 3000.0);
    route.ConfirmTemporaryHold();
    CWayPoint* hold = route.GetWayPoint(slot + 1);
    ASSERT_TRUE(ConsumeUntilTo(hold->GetUniqueId()));
    hold->SetHoldTurnLeft(c.left);
    const int inbound = hold->GetHoldInboundCourse();
    // Over the fix on the entry heading, as sequencing starts the hold.
    position = PositionAt(*hold);
    heading = Wrap360(inbound + c.theta);
    Publish();
    route.DoRouteManagement();
    block->InHold = true;
    ASSERT_TRUE(Access(route).EnterHold(hold));
    ASSERT_EQ(route.GetHoldState(), c.entry);

    int entryCalls = 0;
    ASSERT_TRUE(FlyUntil(
        [&] {
            if (route.GetHoldState() == c.entry)
                ++entryCalls;
            return route.GetHoldState() == R::UP_WIND;
        },
        static_cast<int>(kCallRate * 1200.0)));
    const double entryTime = entryCalls * kDt;
    if (c.entry == R::TEAR_DROP) {
        EXPECT_GE(entryTime, 40.0);
        EXPECT_LE(entryTime, 300.0 + 2 * kDt);
    } else {
        // The parallel entry's first leg lasts 30 s at this speed; the whole entry four of them and more.
        EXPECT_GE(entryTime, 4.0 * 30.0);
    }
    // The entry ends on the inbound leg, then the pass over the fix starts circuit 0.
    ASSERT_GE(changes.size(), 2u);
    EXPECT_EQ(changes[changes.size() - 2].state, R::DN_LEG);
    Fly();
    EXPECT_EQ(route.GetHoldCircuit(), 0);
}

TEST_F(RouteHoldsTest, reports_no_hold_course_and_names_the_states)
{
    EXPECT_FALSE(route.IsHoldActive());
    EXPECT_DOUBLE_EQ(route.GetHoldCourse(kDt), -1.0);

    const struct
    {
        int state;
        const char* name;
    } names[] = {{0, "DN_LEG"},      {1, "TO_UP_LEG"}, {2, "UP_LEG"},    {3, "TO_DN_LEG"},
                 {4, "EXIT_NOW"},    {5, "EXIT_NEXT"}, {6, "TEAR DROP"}, {7, "PARALELLE"},
                 {8, "NOT IN HOLD"}, {9, "UP WIND"},   {10, "DN WIND"}};
    for (const auto& n : names) {
        Access(route).ForceHoldState(n.state);
        char buffer[20] = "x";
        route.GetHoldStateName(buffer, sizeof buffer);
        EXPECT_STREQ(buffer, n.name);
    }
    char small[4] = "abc";
    Access(route).ForceHoldState(8);
    route.GetHoldStateName(small, sizeof small);
    EXPECT_STREQ(small, "NOT");
    char untouched[8] = "keep";
    Access(route).ForceHoldState(11);
    route.GetHoldStateName(untouched, sizeof untouched);
    EXPECT_STREQ(untouched, "keep");
}

TEST_F(RouteHoldsTest, exit_and_cancel_follow_the_hold_waypoint)
{
    const int slot = StraightFixSlot();
    ASSERT_GT(slot, 2);
    InsertHoldAt(slot, 3000.0);
    route.ConfirmTemporaryHold();
    CWayPoint* hold = route.GetWayPoint(slot + 1);

    // Not the TO waypoint: the flag is kept but not reported.
    route.SetHoldExit(true);
    EXPECT_TRUE(block->HoldExitArmed);
    EXPECT_FALSE(route.IsHoldExitArmed());
    route.SetHoldExit(false);

    ASSERT_TRUE(ConsumeUntilTo(hold->GetUniqueId()));
    EXPECT_EQ(hold->GetHoldKind(), 1);
    route.SetHoldExit(true);
    EXPECT_TRUE(route.IsHoldExitArmed());
    EXPECT_EQ(hold->GetHoldKind(), 3);
    hold->SetHoldLegTime(25.0);
    block->HoldExitRequest = true;

    // Above 4267.2 m the leg goes back to 90 s.
    block->AircraftAltitude = 5000.0;
    route.CancelHoldExit();
    EXPECT_DOUBLE_EQ(hold->GetHoldLegTime(), 90.0);
    EXPECT_FALSE(route.IsHoldExitArmed());
    EXPECT_FALSE(block->HoldExitRequest);
    EXPECT_EQ(hold->GetHoldKind(), 2);

    block->InHold = true;
    route.SetHoldExit(true);
    route.ExitHold();
    EXPECT_EQ(route.GetHoldState(), CRouteManager::NOT_IN_HOLD);
    EXPECT_FALSE(block->InHold);
    EXPECT_FALSE(block->HoldExitArmed);
    EXPECT_FALSE(block->HoldExitRequest);
}

TEST_F(RouteHoldsTest, ends_an_outbound_leg_at_once_when_the_to_waypoint_is_not_the_hold)
{
    const int slot = StraightFixSlot();
    ASSERT_GT(slot, 2);
    InsertHoldAt(slot, 3000.0);
    route.ConfirmTemporaryHold();
    CWayPoint* hold = route.GetWayPoint(slot + 1);
    hold->SetHoldKind(1);
    block->HoldAngle = static_cast<float>(hold->GetHoldInboundCourse());
    block->InHold = true;
    // Leg time -1, safety limit -3 s.
    ASSERT_TRUE(Access(route).EnterHold(hold));
    Access(route).ForceHoldState(CRouteManager::UP_LEG);
    route.GetHoldCourse(kDt);
    EXPECT_EQ(route.GetHoldState(), CRouteManager::TO_DN_LEG);
}

TEST_F(RouteHoldsTest, leaves_no_deceleration_point_behind_when_the_plan_fills_before_the_hold)
{
    const int slot = StraightFixSlot();
    ASSERT_GT(slot, 2);
    CWayPoint* fix = route.GetWayPoint(slot);
    // Points after the fix until one more waypoint fits.
    for (int i = 0; route.GetNumberOfWayPoints() < kMaxReachablePlanWayPoints - 1; ++i) {
        LatLongWayPointRecord point{"FILL", " ", 48.0 + 0.01 * i, 9.0};
        ASSERT_GT(route.InsertLatLongWayPoint(route.GetDestinationWaypointPlace(), point), 0);
    }
    route.UpdateAllWayPoints();
    const std::string before = PlanText();

    route.InsertHoldWayPoint(fix->GetUniqueId());
    EXPECT_EQ(route.GetNumberOfWayPoints(), kMaxReachablePlanWayPoints - 1);
    EXPECT_EQ(PlanText(), before);
    EXPECT_EQ(route.GetWayPoint(slot), fix);
    EXPECT_EQ(route.GetFirstWayPointOfType(TEMP_DECCEL_WAYPOINT), nullptr);
}
