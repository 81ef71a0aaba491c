// The equi-time point: references, the ETA checks that refuse it, and the
// "(ETP)" pseudo waypoint placed on the leg flown at the mid time.

#include "PlanBuilder.h"
#include "RouteFixture.h"
#include "SphereGeometry.h"
#include "flightplan/tests/RouteManagerAccess.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class EquiTimePoint : public RouteFixture
{
protected:
    // EGLL, A, B, C, EHAM with predicted times and a true airspeed of 100 m/s.
    void BuildPlan(const std::vector<int>& times)
    {
        AirportRecord origin{};
        AirportRecord destination{};
        block.OriginAirportIndex = AirportIndex("EGLL", &origin);
        block.DestinationAirportIndex = AirportIndex("EHAM", &destination);
        ASSERT_GE(block.OriginAirportIndex, 0);
        ASSERT_GE(block.DestinationAirportIndex, 0);
        AppendWayPoint(*route, "EGLL", origin.latitude, origin.longitude, FIRST_WAYPOINT, POF_RUNWAY);
        AppendWayPoint(*route, "A", 51.6, 0.5);
        AppendWayPoint(*route, "B", 51.9, 2.0, STANDARD_WAYPOINT, POF_CLIMB);
        AppendWayPoint(*route, "C", 52.1, 3.5);
        AppendWayPoint(*route, "EHAM", destination.latitude, destination.longitude, END_WAYPOINT, POF_RUNWAY);
        block.PresentLatitude = origin.latitude;
        block.PresentLongitude = origin.longitude;
        route->UpdateAllWayPoints();
        for (int slot = 0; slot < route->GetWayPointIndex(); ++slot) {
            CWayPoint* w = route->GetWayPoint(slot);
            w->SetPredictedUtc(times[slot]);
            w->SetTgtVtas(100.0);
        }
    }

    int EtpSlot()
    {
        for (int slot = 0; slot < route->GetWayPointIndex(); ++slot)
            if (route->GetWayPoint(slot)->GetType() == ETP_WAYPOINT)
                return slot;
        return -1;
    }

    CWayPoint* At(int slot) { return route->GetWayPoint(slot); }
};

TEST_F(EquiTimePoint, the_etp_lies_on_the_leg_flown_at_the_mid_time)
{
    // A at 1000 s and C at 3000 s: the ETP time is 2000 s, 1000 s after A.
    BuildPlan({900, 1000, 2100, 3000, 3600});
    route->SetReferenceWaypoint("A", 0);
    route->SetReferenceWaypoint("C", 1);
    ASSERT_TRUE(block.EtpRefs[0].set);
    EXPECT_EQ(block.EtpRefs[0].slot, 1);
    EXPECT_EQ(block.EtpRefs[1].uniqueId, At(3)->GetUniqueId());
    EXPECT_FALSE(block.EtpRefIsAirport);

    ASSERT_TRUE(route->ComputeEpt());
    ASSERT_EQ(EtpSlot(), 2);
    CWayPoint* etp = At(2);
    EXPECT_STREQ(etp->GetName(), "(ETP)");
    EXPECT_EQ(block.EtpUniqueId, etp->GetUniqueId());
    EXPECT_TRUE(block.EtpValid);
    EXPECT_EQ(block.EtpUtc, 2000);
    EXPECT_STREQ(block.EtpNextIdent, "B");
    EXPECT_EQ(etp->GetPhase(), POF_CRUISE); // A's
    EXPECT_STREQ(route->GetWayPoint(3)->GetName(), "B");

    // 100 km (1000 s at 100 m/s) along A's leg, close to the line from A to B.
    const GeoPoint a{0.5, 51.6};
    const GeoPoint b{2.0, 51.9};
    const GeoPoint e{etp->GetLongitude(), etp->GetLatitude()};
    EXPECT_DOUBLE_EQ(block.EtpLocation.latitude, e.latitude);
    EXPECT_NEAR(GreatCircleDistance(a, e), 100000.0, 300.0);
    EXPECT_NEAR(GreatCircleDistance(a, e) + GreatCircleDistance(e, b), GreatCircleDistance(a, b), 500.0);

    // The next sweep end removes it and puts it back.
    Access(*route).UpdateEquiTimePoint();
    EXPECT_EQ(EtpSlot(), 2);
    EXPECT_EQ(route->GetWayPointIndex(), 6);
}

// A plan whose times come before its speeds (restored, or not yet predicted): the ETP lies at the
// share of A's leg that the times give, not on A with a leg of no length and so of no course.
TEST_F(EquiTimePoint, without_speeds_the_etp_lies_where_the_times_put_it_on_the_leg)
{
    BuildPlan({900, 1000, 2100, 3000, 3600});
    for (int slot = 0; slot < route->GetWayPointIndex(); ++slot)
        At(slot)->SetTgtVtas(0.0);
    route->SetReferenceWaypoint("A", 0);
    route->SetReferenceWaypoint("C", 1);
    ASSERT_TRUE(route->ComputeEpt());
    ASSERT_EQ(EtpSlot(), 2);
    const GeoPoint a{0.5, 51.6};
    const GeoPoint b{2.0, 51.9};
    const GeoPoint e{At(2)->GetLongitude(), At(2)->GetLatitude()};
    EXPECT_NEAR(GreatCircleDistance(a, e), GreatCircleDistance(a, b) * 1000.0 / 1100.0, 300.0);
    EXPECT_GT(At(1)->GetDistanceToNext(), 1000.0);
}

// The ETP's removal and insertion at a sweep end leave RouteChange as they found it: a pilot's
// change made since the last recalculation still starts the next one, and the ETP alone starts none.
TEST_F(EquiTimePoint, the_etp_update_keeps_a_pending_route_change_and_raises_none)
{
    BuildPlan({900, 1000, 2100, 3000, 3600});
    route->SetReferenceWaypoint("A", 0);
    route->SetReferenceWaypoint("C", 1);
    ASSERT_TRUE(route->ComputeEpt());
    for (const bool pending : {true, false}) {
        Access(*route).SetRouteChange("test", pending);
        Access(*route).UpdateEquiTimePoint();
        EXPECT_EQ(EtpSlot(), 2) << pending;
        EXPECT_EQ(Access(*route).IsRouteChangeSet(), pending);
    }
}

// Long legs at high latitude, where a leg's course at its start and at its end differ by
// degrees: the ETP lies on the great circle of its leg, at its time's distance along it, on the
// leg from the aircraft after a DIR TO as on a leg further on.
TEST_F(EquiTimePoint, the_etp_lies_on_a_long_leg_and_on_the_new_leg_after_a_dir_to)
{
    using SphereGeometry::Distance;
    struct Case
    {
        const char* name;
        bool directTo;
        int legEnd; // the slot after the ETP
    };
    const Case cases[] = {{"after_a_dir_to_tusky", true, 1}, {"on_the_leg_old_to_tusky", false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        AppendWayPoint(*route, "YQX", 48.9, -54.5);
        AppendWayPoint(*route, "OLD", 47.5, -59.0);
        AppendWayPoint(*route, "TUSKY", 43.565, -67.0);
        AppendWayPoint(*route, "ACK", 41.28, -70.03);
        AppendWayPoint(*route, "KJFK", 40.64, -73.78, END_WAYPOINT);
        route->SetReferenceWaypoint("YQX", 0);
        route->SetReferenceWaypoint("ACK", 1);
        // The aircraft a little past YQX; the DIR TO turns the FROM into the T.P over it, as
        // the DIR page does.
        block.PresentLatitude = 48.8;
        block.PresentLongitude = -54.8;
        if (c.directTo) {
            route->CutBetween(2, 1);
            CWayPoint* from = At(0);
            from->SetLatitude(block.PresentLatitude);
            from->SetLongitude(block.PresentLongitude);
            from->SetName("T.P");
        }
        route->UpdateAllWayPoints();
        // At 250 m/s from the aircraft, whose leg's length counts from it.
        const double speed = 250.0;
        const GeoPoint aircraft{block.PresentLongitude, block.PresentLatitude};
        double along = 0.0;
        for (int slot = 0; slot < route->GetWayPointIndex(); ++slot) {
            CWayPoint* w = At(slot);
            const GeoPoint here{w->GetLongitude(), w->GetLatitude()};
            if (slot == 1)
                along = Distance(aircraft, here);
            else if (slot > 1)
                along += Distance({At(slot - 1)->GetLongitude(), At(slot - 1)->GetLatitude()}, here);
            w->SetPredictedUtc(1000 + static_cast<int>(along / speed));
            w->SetTgtVtas(speed);
        }
        // The insertion predicts the plan again: the leg's start time is read before it.
        const int startTime = At(c.legEnd - 1)->GetPredictedUtc();
        ASSERT_TRUE(route->ComputeEpt());
        const int slot = EtpSlot();
        ASSERT_EQ(slot, c.legEnd);
        const GeoPoint start =
            c.legEnd == 1 ? aircraft : GeoPoint{At(1)->GetLongitude(), At(1)->GetLatitude()};
        const GeoPoint end{At(slot + 1)->GetLongitude(), At(slot + 1)->GetLatitude()};
        const GeoPoint e{At(slot)->GetLongitude(), At(slot)->GetLatitude()};
        // Off the great circle the two parts add up to more than the leg.
        EXPECT_NEAR(Distance(start, e) + Distance(e, end), Distance(start, end), 50.0);
        // The ETP's time from the leg's start along it, within the 0.2 % by which the sphere
        // positions are placed on and the one distances are measured on differ.
        const double expected = (block.EtpUtc - startTime) * speed;
        EXPECT_NEAR(GreatCircleDistance(start, e), expected, 0.003 * expected);
    }
}

TEST_F(EquiTimePoint, refusals_leave_no_etp_in_the_plan)
{
    struct Case
    {
        const char* name;
        std::vector<int> times; // EGLL, A, B, C, EHAM
        const char* reference1;
        bool discontinuity;
    };
    const Case cases[] = {
        {"times_9_s_apart", {900, 1000, 1005, 1009, 1100}, "C", false},
        {"end_before_start", {900, 3000, 2100, 1000, 3600}, "C", false},
        {"start_time_zero", {0, 0, 2100, 3000, 3600}, "C", false},
        {"reference_1_not_set", {900, 1000, 2100, 3000, 3600}, nullptr, false},
        {"discontinuity_in_the_plan", {900, 1000, 2100, 3000, 3600}, "C", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        BuildPlan(c.times);
        if (c.discontinuity)
            route->InsertDiscontinuity(4);
        route->SetReferenceWaypoint("A", 0);
        if (c.reference1)
            route->SetReferenceWaypoint(c.reference1, 1);
        const int count = route->GetWayPointIndex();
        EXPECT_FALSE(route->ComputeEpt());
        Access(*route).UpdateEquiTimePoint();
        EXPECT_EQ(EtpSlot(), -1);
        EXPECT_EQ(route->GetWayPointIndex(), count);
        EXPECT_FALSE(block.EtpValid);
    }
    // Ten seconds apart is enough.
    SetUp();
    BuildPlan({900, 1000, 1006, 1010, 1100});
    route->SetReferenceWaypoint("A", 0);
    route->SetReferenceWaypoint("C", 1);
    EXPECT_TRUE(route->ComputeEpt());
    EXPECT_EQ(EtpSlot(), 2);
}

TEST_F(EquiTimePoint, no_waypoint_predicted_before_the_etp_time_inserts_nothing)
{
    BuildPlan({1900, 2000, 2100, 3000, 3600});
    route->SetReferenceWaypoint("A", 0);
    route->SetReferenceWaypoint("C", 1);
    // A passed at 500 s keeps that time: the ETP time (1750 s) falls before every waypoint.
    block.EtpRefs[0].eta = 500;
    Access(*route).MarkEtpReferencePassed(block.EtpRefs[0].uniqueId);
    EXPECT_EQ(Access(*route).GetEtpRefUtc(0), 500);
    EXPECT_FALSE(route->ComputeEpt());
    EXPECT_EQ(EtpSlot(), -1);
    EXPECT_EQ(block.EtpUtc, 1750);
}

TEST_F(EquiTimePoint, an_origin_reference_past_preflight_keeps_its_last_eta)
{
    BuildPlan({900, 1000, 2100, 3000, 3600});
    route->SetReferenceWaypoint("C", 1);
    route->SetReferenceWaypoint("EGLL", 0);
    ASSERT_TRUE(block.EtpRefIsAirport);
    EXPECT_EQ(block.EtpRefs[0].slot, 0);

    block.FmsPhase = 1; // PREFLIGHT: the origin's predicted time is taken
    ASSERT_TRUE(route->ComputeEpt());
    EXPECT_EQ(block.EtpRefs[0].eta, 900);
    route->RemoveEtp();
    ASSERT_EQ(EtpSlot(), -1);

    block.FmsPhase = 3; // CLIMB: it stays at 900 whatever the plan now predicts
    const int times[] = {1500, 1000, 2100, 3000, 3600};
    for (int slot = 0; slot < 5; ++slot)
        At(slot)->SetPredictedUtc(times[slot]);
    ASSERT_TRUE(route->ComputeEpt());
    EXPECT_EQ(block.EtpRefs[0].eta, 900);
    EXPECT_EQ(block.EtpUtc, 900 + (3000 - 900) / 2);
}

TEST_F(EquiTimePoint, references_are_airports_of_the_plan_or_its_waypoints)
{
    BuildPlan({900, 1000, 2100, 3000, 3600});
    AirportRecord alternate{};
    block.AlternateAirportIndex = AirportIndex("EGCC", &alternate);
    struct Case
    {
        const char* ident;
        bool accepted;
        bool airport;
    };
    const Case cases[] = {
        {"EHAM", true, true}, {"EGCC", true, true},    {"EDDF", false, true},
        {"B", true, false},   {"XYZZY", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ident);
        std::memset(&block.EtpRefs[1], 0, sizeof block.EtpRefs[1]);
        route->SetReferenceWaypoint(c.ident, 1);
        EXPECT_EQ(block.EtpRefs[1].set, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(block.EtpRefIsAirport, c.airport);
        }
    }
    // An airport reference not in the plan has no slot.
    EXPECT_EQ(block.EtpRefs[1].slot, 0);
    route->SetReferenceWaypoint("EGCC", 1);
    EXPECT_EQ(block.EtpRefs[1].slot, -1);
    EXPECT_EQ(block.EtpRefs[1].uniqueId, -1);
    EXPECT_DOUBLE_EQ(block.EtpRefs[1].latitude, alternate.latitude);
}

TEST_F(EquiTimePoint, the_page_values_follow_the_aircraft_and_the_etp)
{
    BuildPlan({900, 1000, 2100, 3000, 3600});
    route->SetReferenceWaypoint("A", 0);
    route->SetReferenceWaypoint("C", 1);
    block.GroundSpeed = 200.0F;
    block.CurrentUtc = 36000;

    route->ComputeEtpRefDistance(1, false);
    const double toC = GreatCircleDistance({block.PresentLongitude, block.PresentLatitude}, {3.5, 52.1});
    EXPECT_NEAR(block.EtpRefs[1].distanceFromAircraft, toC, 1e-6);
    route->ComputeEtpRefTime(1, false);
    EXPECT_EQ(block.EtpRefs[1].timeFromAircraft, static_cast<int>(toC / 200.0));

    // Without an ETP the ETP values read their "none".
    Access(*route).ComputeEtpBearing();
    route->ComputeEtpTime();
    route->ComputeEtpDistanceFromAircraft();
    EXPECT_EQ(block.EtpBearing, -1.0);
    EXPECT_EQ(block.EtpTimeOver, 0);
    EXPECT_EQ(block.EtpDistance, 0.0);

    ASSERT_TRUE(route->ComputeEpt());
    route->ComputeEtpDistanceFromAircraft();
    const double toEtp = GreatCircleDistance({block.PresentLongitude, block.PresentLatitude},
                                             {block.EtpLocation.longitude, block.EtpLocation.latitude});
    EXPECT_NEAR(block.EtpDistance, toEtp, 1e-6);
    route->ComputeEtpTime();
    EXPECT_EQ(block.EtpTimeOver, 36000 + static_cast<int>(toEtp / 200.0));
    route->ComputeEtpRefDistance(1, true);
    route->ComputeEtpRefTime(1, true);
    EXPECT_EQ(block.EtpRefs[1].timeViaEtp,
              36000 + static_cast<int>(block.EtpRefs[1].distanceFromEtp / 200.0));

    // A reference not set reads -1; standing still takes no time.
    Access(*route).ReleaseEtpReferences();
    route->ComputeEtpRefDistance(0, false);
    route->ComputeEtpRefBearing(0, false);
    EXPECT_EQ(block.EtpRefs[0].distanceFromAircraft, -1.0);
    EXPECT_EQ(block.EtpRefs[0].bearingFromAircraft, -1.0);
    EXPECT_EQ(block.EtpRefs[0].uniqueId, -1);
    EXPECT_TRUE(block.EtpRefs[0].passed);
}

// The ETP cannot be removed while it is the FROM waypoint.
TEST_F(EquiTimePoint, the_etp_stays_while_it_is_the_from_waypoint)
{
    BuildPlan({900, 1000, 2100, 3000, 3600});
    route->SetReferenceWaypoint("A", 0);
    route->SetReferenceWaypoint("C", 1);
    ASSERT_TRUE(route->ComputeEpt());
    route->DeleteWayPoint(0);
    route->DeleteWayPoint(0);
    ASSERT_EQ(At(0)->GetType(), ETP_WAYPOINT);
    route->RemoveEtp();
    EXPECT_EQ(At(0)->GetType(), ETP_WAYPOINT);
    EXPECT_TRUE(block.EtpValid);
}

// An ETP that cannot be inserted (a position at 0/0 is refused) leaves the
// waypoint after it as it was.
TEST_F(EquiTimePoint, a_refused_insertion_turns_no_other_waypoint_into_the_etp)
{
    block.OriginAirportIndex = -5;
    AppendWayPoint(*route, "P", 0.002, 0.1);
    AppendWayPoint(*route, "Q", 0.002, 0.3);
    AppendWayPoint(*route, "R", 0.002, 0.5);
    block.PresentLatitude = 0.002;
    block.PresentLongitude = 0.1;
    route->UpdateAllWayPoints();
    const int times[] = {1000, 1100, 1200};
    for (int slot = 0; slot < 3; ++slot) {
        route->GetWayPoint(slot)->SetPredictedUtc(times[slot]);
        route->GetWayPoint(slot)->SetTgtVtas(100.0);
    }
    route->SetReferenceWaypoint("P", 0);
    route->SetReferenceWaypoint("R", 1);
    EXPECT_FALSE(route->ComputeEpt());
    EXPECT_EQ(route->GetWayPointIndex(), 3);
    EXPECT_EQ(At(1)->GetType(), STANDARD_WAYPOINT);
    EXPECT_STREQ(At(1)->GetName(), "Q");
    EXPECT_FALSE(block.EtpValid);
}

} // namespace

namespace {

// The ETP id kept in the block names no other waypoint to remove.
TEST_F(EquiTimePoint, removing_the_etp_removes_nothing_else)
{
    BuildPlan({900, 1000, 2100, 3000, 3600});
    block.EtpUniqueId = At(2)->GetUniqueId();
    block.EtpValid = true;
    route->RemoveEtp();
    EXPECT_EQ(route->GetWayPointIndex(), 5);
    EXPECT_STREQ(At(2)->GetName(), "B");
    EXPECT_FALSE(block.EtpValid);
}

} // namespace

namespace {

// The route main makes the airports entered on the MCDU the two references.
TEST_F(EquiTimePoint, the_route_main_takes_origin_and_destination_as_references)
{
    block.OriginAirportIndex = AirportIndex("EGLL");
    block.DestinationAirportIndex = AirportIndex("EHAM");
    route->DoRouteManagement();
    EXPECT_TRUE(block.EtpRefs[0].set);
    EXPECT_STREQ(block.EtpRefs[0].ident, "EGLL");
    EXPECT_TRUE(block.EtpRefs[1].set);
    EXPECT_STREQ(block.EtpRefs[1].ident, "EHAM");
    EXPECT_TRUE(block.EtpRefIsAirport);
}

} // namespace
