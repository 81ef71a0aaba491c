// Waypoint sequencing, driven by the route main as the FMC calls it: a test
// pilot flies a shipped company route from origin to destination, a waypoint
// passed abeam is sequenced by the wrong-way test, and the inhibit, the
// ground, the special types and the history's end behave as they should.

#include "core/MathConstants.h"
#include "core/Units.h"
#include "flightplan/tests/RouteEditTestPlan.h"

#include "flightplan/CFltPlanAccess.h"
#include "flightplan/tests/RouteManagerAccess.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Flies a simulated aircraft against the route main and checks when the TO waypoint is passed and
// becomes the FROM waypoint. In each cycle the tests put a position into the shared block, make
// one route-main call, and read the result from the block and the plan text. The moving tests use
// TestPilot for this, and the others stand the aircraft at a fixed distance and repeat the call.
// Expected counts such as 30 or 200 are route-main calls, not seconds, and this rate turns one
// into the other.
constexpr int kCallsPerSecond = 30;

// A point-mass aircraft at 250 kt that turns at 3 degrees a second towards
// the commanded course, moved one route-main call at a time.
class TestPilot
{
public:
    static constexpr double kSpeed = 250.0 * Units::kKnotLegacy; // m/s
    static constexpr double kTurnRate = 3.0;                     // degrees per second
    static constexpr double kStep = 1.0 / kCallsPerSecond;       // s

    TestPilot(GeoPoint start, double heading) : position(start), heading(heading) {}

    bool Fly(double commandedCourse)
    {
        // At 30 calls a second the heading can change by 0.1 degrees per call.
        const double limit = kTurnRate * kStep;
        // Wrapping the difference picks the shorter way round before it is limited. From heading
        // 350 to course 10 the difference is +20, not -340, so the heading goes to 350.1.
        heading = Wrap360(heading + std::clamp(Wrap180(commandedCourse - heading), -limit, limit));
        GeoPoint next{};
        if (!DestinationPoint(position, heading, kSpeed * kStep, next))
            return false;
        position = next;
        // The distance is counted only after a successful move, so it stays in step with the
        // position and can be compared with the number of calls.
        distanceFlown += kSpeed * kStep;
        return true;
    }

    void Publish(FmcSharedData& block) const
    {
        block.PresentLatitude = position.latitude;
        block.PresentLongitude = position.longitude;
        block.GroundSpeed = static_cast<float>(kSpeed);
        // This field gets the speed without a cast to float, and the history is later compared
        // with kSpeed as a double.
        block.TrueAirspeed = kSpeed;
        block.AircraftAltitude = 10668.0;
        block.DistanceFlown = distanceFlown;
        // The position goes both into the block's own fields and into the first IRS record with
        // its validity flags, so whichever of the two is read gives the same aircraft.
        FmcIrsRecord& irs = block.IrsData[0];
        irs.latitude = position.latitude;
        irs.longitude = position.longitude;
        irs.positionValid = irs.nav = irs.trackValid = true;
        irs.trueTrack = irs.trueHeading = static_cast<float>(heading);
        irs.groundSpeed = static_cast<float>(kSpeed);
    }

    GeoPoint position;
    double heading;
    double distanceFlown = 0.0;
};

std::string UtcText(int utc)
{
    char text[7];
    FormatUtcHoursMinutes(text, utc);
    return text;
}

class RouteSequencing : public RouteEditTestPlan
{
protected:
    // The plan of a shipped company route: origin, its waypoints, destination.
    // Returns the idents in the order they are to be flown.
    std::vector<std::string> BuildCompanyRoute(const char* file, const char* origin, const char* destination)
    {
        std::vector<std::string> idents;
        CFltPlanAccess access;
        // EXPECT is used throughout this function because it returns a value, which the ASSERT
        // macros don't allow.
        const std::string path = std::string(ZZ_DATA_DIR) + "/CoRoutes/" + file;
        EXPECT_TRUE(access.ReadFlightPlanFile(path.c_str(), nullptr)) << path;
        route.AddOriginWayPoint(origin);
        DestinationPageData end{"", 100.0};
        BoundedCopy(end.ident, destination, sizeof end.ident);
        route.AddDestination(end);
        for (int i = 0; i < access.GetNumberOfEntries(); ++i) {
            FltPlanEntry entry{};
            EXPECT_TRUE(access.GetFlightPlanWayPoint(i, &entry));
            // The destination's place is asked for again before every insertion. Each entry goes
            // in there and pushes the destination back, so entries keep the order of the file: the
            // first follows the origin, the next follows the first.
            const int place = route.GetDestinationWaypointPlace();
            if (entry.latLongPoint) {
                LatLongWayPointRecord point{"", "", entry.latitude, entry.longitude};
                BoundedCopy(point.name, entry.name, sizeof point.name);
                BoundedCopy(point.airway, entry.airway, sizeof point.airway);
                route.InsertLatLongWayPoint(place, point);
            } else {
                route.InsertWayPoint(place, entry.databaseIndex);
            }
            idents.push_back(entry.name);
        }
        // The insertions are confirmed first, then the discontinuities are removed. What remains
        // is one unbroken route of origin, entries and destination, which is the count checked
        // below.
        route.InsertTemporaryFlightPlan();
        Access(route).DeleteAllOfType(DISC_WAYPOINT);
        // The origin is left out of the list on purpose of the comparison: it starts as the FROM
        // waypoint and is not sequenced, while the destination is.
        idents.push_back(destination);
        EXPECT_EQ(route.GetNumberOfWayPoints(), access.GetNumberOfEntries() + 2) << PlanText();
        return idents;
    }

    // The aircraft stands the distance (m) short of the waypoint.
    void StandShortOf(const char* ident, double distance)
    {
        PlaceAircraftNear(ident, distance);
        // With the speed at zero and no movement between calls, the distance to the waypoint stays
        // constant, so repeated calls can't trigger the test for a growing distance.
        block->GroundSpeed = 0.0f;
    }

    bool Call()
    {
        route.DoRouteManagement();
        return block->WaypointSequenced;
    }
};

} // namespace

TEST_F(RouteSequencing, a_test_pilot_flies_a_company_route_sequencing_every_waypoint_once_at_its_distance)
{
    // Eleven entries of the file plus the destination make 12 sequencings.
    const std::vector<std::string> expected = BuildCompanyRoute("EGCC_KJFK_001.Flp", "EGCC", "KJFK");
    ASSERT_EQ(expected.size(), 12u);

    const GeoPoint origin = PositionOf("EGCC");
    TestPilot pilot(origin, CourseTo(origin, PositionOf(expected[0].c_str())) * MathConstants::kRadToDeg);
    struct Passage
    {
        std::string ident;
        double distance;           // m, aircraft to the waypoint when sequenced
        double sequencingDistance; // m
        bool becameFrom;
        std::string time;
        int call;
    };
    std::vector<Passage> passages;
    int firstPerfUpdateCall = -1;
    // The cap of 16 hours, 1,728,000 calls, only ends a flight that would otherwise never arrive.
    const int cap = kCallsPerSecond * 16 * 3600;
    int call = 0;
    // Sequencing drops the old FROM waypoint, so the plan shrinks by one each time. When a single
    // waypoint is left, the destination itself has been sequenced.
    for (; call < cap && route.GetNumberOfWayPoints() > 1; ++call) {
        if (call > 0 && call % kCallsPerSecond == 0)
            ++block->CurrentUtc;
        const double leg = route.GetLegCourse();
        const double dev = route.GetDirectCourseDeviation(leg);
        // The deviation is the leg course minus the direct course, so leg - dev steers straight at
        // the TO waypoint. With a leg of 90 and a deviation of 17 the pilot is told to fly 73.
        ASSERT_TRUE(pilot.Fly(leg - dev)) << call;
        pilot.Publish(*block);

        CWayPoint* to = route.GetWayPoint(1);
        ASSERT_NE(to, nullptr);
        // Everything about the TO waypoint, and the FROM waypoint's turn distance, has to be read
        // before the call. Once it sequences, slot 1 holds the next waypoint and slot 0 the one
        // just passed.
        const std::string ident = to->GetName();
        const int id = to->GetUniqueId();
        const GeoPoint at{to->GetLongitude(), to->GetLatitude()};
        const double turnDistance = route.GetWayPoint(0)->GetTurnDistance();

        if (Call())
            passages.push_back({ident, GreatCircleDistance(pilot.position, at),
                                std::max(turnDistance, 1100.0), route.GetUniqueIdOfSlot(0) == id,
                                UtcText(block->CurrentUtc), call});
        if (firstPerfUpdateCall < 0 && route.IsSequencePerfUpdateNeeded()) {
            firstPerfUpdateCall = call;
            // The request stays pending until it is cleared. Only its first appearance is
            // recorded, to be compared with the first passage.
            route.ClearSequencePerfUpdate();
        }
    }
    ASSERT_LT(call, cap) << "the flight did not reach the destination";

    ASSERT_EQ(passages.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const Passage& p = passages[i];
        EXPECT_EQ(p.ident, expected[i]);
        EXPECT_LT(p.distance, p.sequencingDistance + 0.5) << p.ident;
        // The aircraft covers roughly 4.3 m per call, so 10 m leaves room for about two calls
        // after the threshold is crossed.
        EXPECT_GT(p.distance, p.sequencingDistance - 10.0) << p.ident << ": sequenced late";
        EXPECT_TRUE(p.becameFrom) << p.ident;
    }
    // Some turns of the route are wide enough to be anticipated beyond 1100 m.
    EXPECT_TRUE(std::any_of(passages.begin(), passages.end(),
                            [](const Passage& p) { return p.sequencingDistance > 1100.0; }));
    // A new prediction follows the first sequencing 200 calls later, on a leg
    // longer than 10 km.
    EXPECT_EQ(firstPerfUpdateCall, passages[0].call + 200);

    ASSERT_EQ(block->FlownWaypointCount, static_cast<int>(expected.size()));
    EXPECT_EQ(block->OVHD_REPORT.valid, static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const FlownWaypointEntry& entry = block->FlownWaypoints[i];
        EXPECT_STREQ(entry.ident, expected[i].c_str());
        EXPECT_EQ(std::string(entry.time), passages[i].time) << entry.ident;
        EXPECT_DOUBLE_EQ(entry.trueAirspeed, TestPilot::kSpeed);
        // The aircraft moves before the route main is called, so call 0 already has one step
        // behind it, hence the + 1. The tolerance covers the rounding of many small additions.
        EXPECT_NEAR(entry.distanceFlown, TestPilot::kSpeed * (passages[i].call + 1) / kCallsPerSecond, 1e-3);
    }
    waypoint last{};
    ASSERT_TRUE(CRouteManager::GetLastSequencedRecord(*block, &last));
    EXPECT_STREQ(last.ident, "KJFK");
}

TEST_F(RouteSequencing,
       a_waypoint_passed_1500_m_abeam_is_sequenced_30_calls_after_the_distance_starts_to_grow)
{
    BuildPlan({"KOK", "SPI"});
    const GeoPoint kok = PositionOf("KOK");
    const double course = CourseTo(PositionOf("EGLL"), kok) * MathConstants::kRadToDeg;
    GeoPoint abeam{}, start{};
    // The track runs parallel to the course, 1500 m to its right, and starts 20 km before the
    // abeam point. The closest approach is about 1500 m, so the 1100 m rule can't fire and only
    // the growing distance can sequence KOK.
    ASSERT_TRUE(DestinationPoint(kok, course + 90.0, 1500.0, abeam));
    ASSERT_TRUE(DestinationPoint(abeam, course + 180.0, 20000.0, start));
    TestPilot pilot(start, course);

    // A huge start value keeps the first call from counting as growth.
    double previous = 1e12;
    int growing = 0;
    int sequencedAfter = -1;
    for (int call = 0; call < kCallsPerSecond * 600 && sequencedAfter < 0; ++call) {
        ASSERT_TRUE(pilot.Fly(course)); // straight on: no steering to the waypoint
        pilot.Publish(*block);
        const double distance = GreatCircleDistance(pilot.position, kok);
        // The count is raised before the route main is called, so it includes the call that
        // sequences: 30 means on the 30th growing distance.
        if (distance > previous)
            ++growing;
        previous = distance;
        ASSERT_GT(distance, 1100.0);
        if (Call())
            sequencedAfter = growing;
    }
    EXPECT_EQ(Access(route).GetSequencingDistance(), 1100.0);
    EXPECT_EQ(sequencedAfter, 30);
    EXPECT_EQ(PlanText(), "KOK SPI EDDF");
    EXPECT_TRUE(block->SequenceUpdateArmed);
}

TEST_F(RouteSequencing, an_inhibit_holds_sequencing_off_and_gives_one_true_call_without_sequencing)
{
    for (int inhibit : {10, 25}) {
        BuildPlan({"KOK", "SPI"});
        StandShortOf("KOK", 500.0);
        route.SetSequenceInhibit(inhibit);
        for (int call = 1; call <= inhibit; ++call) {
            // At 500 m the waypoint is due at once, so only the inhibit holds it back. For 10,
            // calls 1 to 9 give false, call 10 gives true with the plan unchanged, and call 11
            // sequences KOK. A true result alone therefore doesn't prove that the plan has moved
            // on.
            EXPECT_EQ(Call(), call == inhibit) << inhibit << " call " << call;
            EXPECT_EQ(PlanText(), "EGLL KOK SPI EDDF") << inhibit << " call " << call;
        }
        EXPECT_TRUE(Call()) << inhibit;
        EXPECT_EQ(PlanText(), "KOK SPI EDDF") << inhibit;
        route.ClearFlightPlan();
    }
}

TEST_F(RouteSequencing, nothing_is_sequenced_on_the_ground)
{
    BuildPlan({"KOK"});
    StandShortOf("KOK", 500.0);
    block->OnGround = true;
    for (int call = 0; call < 100; ++call)
        EXPECT_FALSE(Call());
    // On the ground the wrong-way indication must stay off as well, not just the sequencing.
    EXPECT_FALSE(block->WrongWay);
    EXPECT_EQ(PlanText(), "EGLL KOK EDDF");
    block->OnGround = false;
    // Nothing else has changed, so the first call in the air sequences the waypoint.
    EXPECT_TRUE(Call());
}

TEST_F(RouteSequencing, sequencing_distance_by_turn_distance_and_by_the_type_of_the_to_waypoint)
{
    struct Case
    {
        double turnDistance;
        int toType;
        double expected;
    };
    // For a standard TO waypoint 1100 m is the lower limit: a turn distance of 500 gives 1100, and
    // 3000 is used as it is. For the hold and DECCEL types the result is 2000 whatever the turn
    // distance, so 3000 is reduced and 0 is raised.
    const Case cases[] = {
        {500.0, STANDARD_WAYPOINT, 1100.0},  {3000.0, STANDARD_WAYPOINT, 3000.0},
        {3000.0, HOLD_FIX_WAYPOINT, 2000.0}, {0.0, HOLD_FIX_WAYPOINT, 2000.0},
        {0.0, DECCEL_WAYPOINT, 2000.0},      {2500.0, HOLD_WAYPOINT, 2000.0},
    };
    BuildPlan({"KOK"});
    for (const Case& c : cases) {
        route.GetWayPoint(0)->SetTurnDistance(c.turnDistance);
        route.GetWayPoint(1)->SetType(c.toType);
        EXPECT_EQ(Access(route).GetSequencingDistance(), c.expected) << c.turnDistance << " " << c.toType;
    }

    // 1500 m short: a HOLD_FIX is sequenced, a STANDARD waypoint after a
    // leg without a turn is not.
    for (int type : {STANDARD_WAYPOINT, HOLD_FIX_WAYPOINT}) {
        route.ClearFlightPlan();
        BuildPlan({"KOK", "SPI"});
        route.GetWayPoint(1)->SetType(type);
        // Arriving there from farther away than the wrong-way window.
        StandShortOf("KOK", 20000.0);
        Call();
        StandShortOf("KOK", 1500.0);
        bool sequenced = false;
        for (int call = 0; call < 50; ++call)
            sequenced = Call() || sequenced;
        EXPECT_EQ(sequenced, type == HOLD_FIX_WAYPOINT) << type;
    }
}

TEST_F(RouteSequencing, the_history_stops_at_entry_249_and_rewrites_it)
{
    BuildPlan({"KOK", "SPI"});
    // Index 249 is the last entry written. The count stays at 249 instead of rising, so SPI
    // overwrites KOK in the same entry. Below that limit the newest entry is at the count minus
    // one, but here it is at the count itself.
    block->FlownWaypointCount = 249;
    StandShortOf("KOK", 500.0);
    ASSERT_TRUE(Call());
    EXPECT_EQ(block->FlownWaypointCount, 249);
    EXPECT_STREQ(block->FlownWaypoints[249].ident, "KOK");
    StandShortOf("SPI", 500.0);
    ASSERT_TRUE(Call());
    EXPECT_EQ(block->FlownWaypointCount, 249);
    EXPECT_STREQ(block->FlownWaypoints[249].ident, "SPI");
}

TEST_F(RouteSequencing, the_type_of_the_sequenced_waypoint_triggers_its_action)
{
    struct Case
    {
        int type;
        bool last; // no waypoint after it
        int typeAfter;
        bool todPassed;
        bool ilsDecelPassed;
    };
    const Case cases[] = {
        {TOD_WAYPOINT, false, TOD_WAYPOINT, true, false},
        {ILS_DECEL_WAYPOINT, false, ILS_DECEL_WAYPOINT, false, true},
        {TEMP_SID_WAYPOINT, false, STANDARD_WAYPOINT, false, false},
        {TEMP_STAR_WAYPOINT, false, STANDARD_WAYPOINT, false, false},
        {TEMPORAY_WAYPOINT, false, STANDARD_WAYPOINT, false, false},
        {STANDARD_WAYPOINT, false, STANDARD_WAYPOINT, false, false},
        // The last waypoint of the plan: no type action, no performance update armed.
        {TOD_WAYPOINT, true, TOD_WAYPOINT, false, false},
        {TEMP_SID_WAYPOINT, true, TEMP_SID_WAYPOINT, false, false},
    };
    for (const Case& c : cases) {
        BuildPlan({"KOK", "SPI"});
        if (c.last)
            route.CutBetween(4, 2);
        // The block outlives each case, so flags set by one type would otherwise still be set in
        // the next.
        block->TodPassed = block->IlsDecelPassed = block->SequenceUpdateArmed = false;
        CWayPoint* sequenced = route.GetWayPoint(1);
        sequenced->SetType(c.type);
        // Sequencing is invoked directly, so neither the distance nor the aircraft's position
        // plays a part in these cases.
        route.ConsumeWaypoint();
        // The same waypoint object moves from slot 1 to slot 0, which is why its type can be read
        // through the old pointer. The temporary types turn into STANDARD here, unless the
        // waypoint is the last of the plan.
        EXPECT_EQ(route.GetWayPoint(0), sequenced) << c.type;
        EXPECT_EQ(sequenced->GetType(), c.typeAfter) << c.type;
        EXPECT_EQ(block->TodPassed, c.todPassed) << c.type;
        EXPECT_EQ(block->IlsDecelPassed, c.ilsDecelPassed) << c.type;
        EXPECT_EQ(block->SequenceUpdateArmed, !c.last) << c.type;
        EXPECT_STREQ(block->FlownWaypoints[block->FlownWaypointCount - 1].ident, "KOK") << c.type;
        route.ClearFlightPlan();
    }
}

TEST_F(RouteSequencing, a_hold_waypoint_is_entered_not_sequenced_and_consumed_at_the_exit)
{
    BuildPlan({"KOK", "SPI"});
    route.GetWayPoint(1)->SetType(HOLD_WAYPOINT);
    route.GetWayPoint(1)->SetHoldKind(1); // a hold pattern to enter
    StandShortOf("KOK", 20000.0);
    // This call from 20 km away comes first so that the step to 1500 m counts as an approach.
    Call();
    StandShortOf("KOK", 1500.0); // inside the 2000 m of a hold
    for (int call = 0; call < 40; ++call) {
        EXPECT_FALSE(Call()) << call;
        EXPECT_TRUE(block->InHold) << call;
    }
    EXPECT_EQ(PlanText(), "EGLL KOK SPI EDDF");

    // The exit needs one more route-main call after both flags are set. That call consumes the
    // hold, leaves the InHold state and takes back the armed flag.
    block->HoldExitArmed = true;
    block->HoldExitRequest = true;
    EXPECT_TRUE(Call());
    EXPECT_EQ(PlanText(), "KOK SPI EDDF");
    EXPECT_FALSE(block->InHold);
    EXPECT_FALSE(block->HoldExitArmed);
    // The leg after a hold exit is sequenced at 2200 m, once.
    EXPECT_EQ(Access(route).GetSequencingDistance(), 2200.0);
    // At 2100 m SPI is inside the 2200 m that apply after a hold exit but outside the usual 1100
    // m, so sequencing here shows that the wider distance is really used.
    StandShortOf("SPI", 2100.0);
    EXPECT_TRUE(Call());
    EXPECT_EQ(PlanText(), "SPI EDDF");
    // A turn distance of zero takes the turn out of the result, so 1100 m shows that the 2200 m
    // was used up by the last sequencing.
    route.GetWayPoint(0)->SetTurnDistance(0.0);
    EXPECT_EQ(Access(route).GetSequencingDistance(), 1100.0);
}
