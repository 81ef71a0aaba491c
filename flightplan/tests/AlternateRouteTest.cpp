// The alternate route appended after the primary plan, and the NEW DEST
// revision that carries a pending new destination out or takes it back.

#include "PlanBuilder.h"
#include "RouteFixture.h"
#include "flightplan/tests/RouteManagerAccess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Builds the plans that the tests edit and reads them back as lists of idents or types, so that
// one comparison covers the order and the length of the whole plan. The helpers work on what is
// already there: BuildPlan comes first, then BuildAlternate, which appends at the end, then
// EnterNewDestination, which shifts the slots behind the revised waypoint.
class AlternateRoute : public RouteFixture
{
protected:
    // EGLL, A, B, C, D, EHAM: the plan of the NEW DEST example.
    void BuildPlan()
    {
        AirportRecord origin{};
        AirportRecord destination{};
        // AirportIndex also fills the record, so the waypoint positions below come from the same
        // airport as the index.
        block.OriginAirportIndex = AirportIndex("EGLL", &origin);
        block.DestinationAirportIndex = AirportIndex("EHAM", &destination);
        AppendWayPoint(*route, "EGLL", origin.latitude, origin.longitude, FIRST_WAYPOINT, POF_RUNWAY);
        AppendWayPoint(*route, "A", 51.6, 0.5);
        AppendWayPoint(*route, "B", 51.9, 2.0);
        AppendWayPoint(*route, "C", 52.1, 3.0);
        AppendWayPoint(*route, "D", 52.2, 4.0);
        AppendWayPoint(*route, "EHAM", destination.latitude, destination.longitude, END_WAYPOINT, POF_RUNWAY);
        block.PresentLatitude = origin.latitude;
        block.PresentLongitude = origin.longitude;
    }

    // END_OF_ROUTE, ALTN_ORIGIN, `count` alternate-route points R01.., ALTERNATE (EGCC).
    void BuildAlternate(int count)
    {
        // The end-of-route marker goes in first, behind the last waypoint. Without it the
        // alternate part would be placed at the start of the plan.
        route->InsertEndOfRoute(route->GetWayPointIndex());
        AirportRecord alternate{};
        block.AlternateAirportIndex = AirportIndex("EGCC", &alternate);
        // The block's alternate fields must be filled before AddAlnernateWayPoint, which takes the
        // new waypoint's values from them.
        BoundedCopy(block.AltnAirportIdent, "EGCC", sizeof block.AltnAirportIdent);
        block.AltnAirportLatitude = alternate.latitude;
        block.AltnAirportLongitude = alternate.longitude;
        block.AltnAirportElevation = alternate.elevation;
        route->AddAlternateOrigin();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_GE(route->AddAlnernateWayPoint(), 0);
        for (int i = 0; i < count; ++i) {
            AirwayPointEntry point{};
            BoundedCopy(point.airway, "UL9", sizeof point.airway);
            std::snprintf(point.name, sizeof point.name, "R%02d", i + 1);
            point.latitude = 52.3 + 0.02 * i;
            point.longitude = 4.5 - 0.1 * i;
            // The alternate's slot is read again for each point, because every insertion pushes
            // the alternate back by one. After BuildPlan it stands at 8: R01 goes to 8, R02 to 9,
            // and EGCC ends at 10, so the points keep their order.
            ASSERT_GE(route->InsertAltRouteWayPoint(route->GetAlternateSlot(), point), 0);
        }
    }

    // The NEW DEST entry at slot `revised`: a discontinuity after it and the block's area filled.
    void EnterNewDestination(int revised, const char* ident)
    {
        AirportRecord airport{};
        const int index = AirportIndex(ident, &airport);
        ASSERT_GE(index, 0);
        // The discontinuity's id is kept in the block so that it can be found again when the entry
        // is carried out or cancelled.
        block.NewDestDiscontinuityId = route->InsertDiscontinuityWaypoint(revised + 1, true);
        BoundedCopy(block.NewDestIdent, ident, sizeof block.NewDestIdent);
        block.NewDestAirport = index;
        block.NewDestPending = true;
        block.NewDestNotice = true;
        // The slot just behind the discontinuity: with revised 2 the discontinuity is at 3 and the
        // new destination belongs at 4.
        block.NewDestSlot = revised + 2;
        // An arbitrary value that the tests look for later, to tell a field left alone from one
        // that was reset.
        block.NewDestDistance = 123;
        block.NewDestLatitude = airport.latitude;
        block.NewDestLongitude = airport.longitude;
        block.NewDestElevation = airport.elevation;
    }

    std::vector<std::string> Idents()
    {
        // GetWayPointIndex serves as the number of waypoints, so the last one read is at one below
        // it.
        std::vector<std::string> out;
        for (int slot = 0; slot < route->GetWayPointIndex(); ++slot)
            out.push_back(route->GetWayPoint(slot)->GetName());
        return out;
    }

    std::vector<int> Types()
    {
        std::vector<int> out;
        for (int slot = 0; slot < route->GetWayPointIndex(); ++slot)
            out.push_back(route->GetWayPoint(slot)->GetType());
        return out;
    }

    // Both ends are included: Points(1, 3) gives R01, R02, R03, the names that BuildAlternate
    // hands out.
    static std::vector<std::string> Points(int first, int last)
    {
        std::vector<std::string> out;
        for (int i = first; i <= last; ++i) {
            char name[8];
            std::snprintf(name, sizeof name, "R%02d", i);
            out.push_back(name);
        }
        return out;
    }

    // Puts the parts end to end, so that an expected plan can mix fixed idents with a run from
    // Points.
    static std::vector<std::string> Join(std::vector<std::vector<std::string>> parts)
    {
        std::vector<std::string> out;
        for (const auto& part : parts)
            out.insert(out.end(), part.begin(), part.end());
        return out;
    }

    CWayPoint* At(int slot) { return route->GetWayPoint(slot); }
};

TEST_F(AlternateRoute, the_alternate_part_follows_the_end_of_route)
{
    BuildPlan();
    // Set on the destination before the alternate part exists, because the alternate origin copies
    // it as its target altitude when it is added.
    At(5)->SetEstimatedAlt(7.0);
    BuildAlternate(2);
    EXPECT_EQ(Idents(), (std::vector<std::string>{"EGLL", "A", "B", "C", "D", "EHAM", "---", "EHAM", "R01",
                                                  "R02", "EGCC"}));
    EXPECT_EQ(Types(),
              (std::vector<int>{FIRST_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT,
                                STANDARD_WAYPOINT, END_WAYPOINT, END_OF_ROUTE_WAYPOINT, ALTN_ORIGIN_WAYPOINT,
                                ALTN_ROUTE_WAYPOINT, ALTN_ROUTE_WAYPOINT, ALTERNATE_WAYPOINT}));
    CWayPoint* origin = At(7);
    EXPECT_EQ(origin->GetPhase(), POF_RUNWAY);
    EXPECT_EQ(origin->GetConstraint(), AT_ALT);
    EXPECT_DOUBLE_EQ(origin->GetTgtAlt(), 7.0);
    CWayPoint* point = At(8);
    EXPECT_EQ(point->GetPhase(), POF_CRUISE);
    EXPECT_EQ(point->GetDatabaseIndex(), CWayPoint::kLatLonPointIndex);
    waypoint record{};
    point->GetRecord(&record);
    EXPECT_STREQ(record.airway, "UL9");
    CWayPoint* alternate = At(10);
    EXPECT_EQ(alternate->GetPhase(), POF_APPROACH);
    EXPECT_EQ(alternate->GetDatabaseIndex(), 999999);
    EXPECT_DOUBLE_EQ(alternate->GetTgtAlt(), block.AltnAirportElevation);
    EXPECT_EQ(route->GetAlternateSlot(), 10);

    route->ClearAlternateRoute();
    // The end-of-route marker stays; only the waypoints behind it go.
    EXPECT_EQ(Idents(), (std::vector<std::string>{"EGLL", "A", "B", "C", "D", "EHAM", "---"}));
    EXPECT_EQ(route->GetAlternateSlot(), -1);
}

TEST_F(AlternateRoute, without_an_end_of_route_the_alternate_part_starts_the_plan)
{
    BuildPlan();
    // BuildAlternate is not used here, since it would insert the end-of-route marker whose absence
    // is being tested.
    route->AddAlternateOrigin();
    BoundedCopy(block.AltnAirportIdent, "EGCC", sizeof block.AltnAirportIdent);
    block.AltnAirportLatitude = 53.35;
    block.AltnAirportLongitude = -2.27;
    EXPECT_EQ(route->AddAlnernateWayPoint(), 1);
    EXPECT_EQ(At(0)->GetType(), ALTN_ORIGIN_WAYPOINT);
    EXPECT_STREQ(At(0)->GetName(), "EHAM");
    EXPECT_EQ(At(1)->GetType(), ALTERNATE_WAYPOINT);
    // The last of several ALTERNATE waypoints is the alternate.
    EXPECT_EQ(route->AddAlnernateWayPoint(), 1);
    // The second call inserted at slot 1 again and pushed the first alternate to 2, which is the
    // one reported.
    EXPECT_EQ(route->GetAlternateSlot(), 2);
}

TEST_F(AlternateRoute, alternate_route_points_come_from_the_database_or_not_at_all)
{
    BuildPlan();
    // No route points, so the alternate stands directly behind its origin and the fix inserted
    // below takes over its slot.
    BuildAlternate(0);
    const int count = route->GetWayPointIndex();
    NavAidRecord navaid{};
    WayPointManager database;
    ASSERT_TRUE(database.GetRecord(WayPointManager::kFixIndexBase + 10, &navaid));
    const int place = route->GetAlternateSlot();
    EXPECT_GE(route->InsertAltRouteWayPoint(place, WayPointManager::kFixIndexBase + 10), 0);
    // A fix's ident is its record's name.
    ASSERT_STRNE(navaid.name, "");
    EXPECT_STREQ(At(place)->GetName(), navaid.name);
    EXPECT_EQ(At(place)->GetType(), ALTN_ROUTE_WAYPOINT);
    EXPECT_DOUBLE_EQ(At(place)->GetLatitude(), navaid.latitude);

    EXPECT_EQ(route->InsertAltRouteWayPoint(place, 9999999), -1);
    EXPECT_EQ(route->InsertAltRouteWayPoint(place, -1), -1);
    // Latitude 91 lies beyond the pole, so the position is refused although the entry has a name.
    EXPECT_EQ(route->InsertAltRouteWayPoint(place, AirwayPointEntry{" ", "P", 91.0, 0.0}), -1);
    // Of the four insertions only the fix was accepted; a refused one must not leave a slot
    // behind.
    EXPECT_EQ(route->GetWayPointIndex(), count + 1);
}

TEST_F(AlternateRoute, a_full_plan_takes_no_alternate_waypoint)
{
    // One waypoint below kMaxPlanWayPoints already counts as full, hence 249 and not 250.
    for (int i = 0; i < kMaxPlanWayPoints - 1; ++i)
        AppendWayPoint(*route, "W", 50.0 + 0.01 * i, 1.0);
    ASSERT_EQ(route->GetWayPointIndex(), 249);
    EXPECT_EQ(route->AddAlnernateWayPoint(), -1);
    waypoint record{};
    record.latitude = 50.0;
    record.longitude = 2.0;
    EXPECT_EQ(Access(*route).MakeAltRouteWayPoint(10, record), -1);
    EXPECT_EQ(route->InsertAltRouteWayPoint(10, AirwayPointEntry{" ", "P", 50.0, 2.0}), -1);
    EXPECT_EQ(route->GetWayPointIndex(), 249);
    // The last waypoint would be the one lost if a refused insertion had shifted the plan before
    // giving up.
    EXPECT_STREQ(At(248)->GetName(), "W");
}

// Every alternate-route waypoint is converted, not only the first 48 and the last.
TEST_F(AlternateRoute, converting_the_alternate_route_takes_every_point)
{
    BuildPlan();
    BuildAlternate(52);
    // The copies go in at slot 5, where EHAM stood: R01 to R52 fill 5 to 56, the discontinuity
    // takes 57 and EHAM moves to 58.
    Access(*route).ConvertAlternateRoute(5);
    const std::vector<std::string> idents = Idents();
    const std::vector<std::string> converted(idents.begin() + 5, idents.begin() + 5 + 52);
    EXPECT_EQ(converted, Points(1, 52));
    for (int slot = 5; slot < 5 + 52; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(At(slot)->GetType(), STANDARD_WAYPOINT);
        EXPECT_EQ(At(slot)->GetPhase(), POF_CRUISE);
    }
    // A discontinuity keeps the destination apart; the alternate route itself stays.
    EXPECT_EQ(At(57)->GetType(), DISC_WAYPOINT);
    EXPECT_STREQ(At(58)->GetName(), "EHAM");
    EXPECT_EQ(route->GetAlternateSlot(), route->GetWayPointIndex() - 1);

    // Out of the plan's range nothing is converted.
    const int count = route->GetWayPointIndex();
    // One slot before the plan and one past its count are both refused without a change.
    Access(*route).ConvertAlternateRoute(-1);
    Access(*route).ConvertAlternateRoute(count + 1);
    EXPECT_EQ(route->GetWayPointIndex(), count);
}

TEST_F(AlternateRoute, new_destination_replaces_the_end_of_the_plan)
{
    BuildPlan();
    EnterNewDestination(2, "EDDF");
    EXPECT_EQ(Idents(), (std::vector<std::string>{"EGLL", "A", "B", "---", "C", "D", "EHAM"}));
    EXPECT_EQ(block.NewDestSlot, 4);

    route->NewDestination();
    // C, D and EHAM behind the discontinuity are gone and EDDF takes slot 4; the discontinuity
    // itself stays, as nothing joins B to the new destination.
    EXPECT_EQ(Idents(), (std::vector<std::string>{"EGLL", "A", "B", "---", "EDDF"}));
    CWayPoint* destination = At(4);
    EXPECT_EQ(destination->GetType(), END_WAYPOINT);
    EXPECT_EQ(destination->GetPhase(), POF_RUNWAY);
    EXPECT_DOUBLE_EQ(destination->GetLatitude(), block.NewDestLatitude);
    EXPECT_DOUBLE_EQ(destination->GetLongitude(), block.NewDestLongitude);
    EXPECT_DOUBLE_EQ(destination->GetTgtAlt(), block.NewDestElevation);

    EXPECT_STREQ(block.DEST, "EDDF");
    EXPECT_EQ(block.DestinationAirportIndex, block.NewDestAirport);
    EXPECT_EQ(block.DestinationElevation, 0.0);
    EXPECT_TRUE(block.ElevationsValid);
    EXPECT_FALSE(block.NewDestPending);
    EXPECT_FALSE(block.NewDestNotice);
    EXPECT_STREQ(block.NewDestIdent, "");
    // The rest of the area keeps its values.
    EXPECT_EQ(block.NewDestSlot, 4);
    EXPECT_EQ(block.NewDestDistance, 123);
}

TEST_F(AlternateRoute, new_destination_sets_the_cruise_level_from_the_plan_or_the_aircraft)
{
    struct Case
    {
        const char* name;
        double targetA;
        double targetB;
        const char* text;
        double cruise;
    };
    // The texts are the cruise altitude in whole feet: 10000 m is about 32808.4 ft, 5000 m about
    // 16404.2 ft. The aircraft is at 5000 m in both cases, so the first also shows that a target
    // altitude in the plan goes before the aircraft's own.
    const Case cases[] = {
        {"highest_target_altitude", 10000.0, 9000.0, "32808", 10000.0},
        {"no_target_altitude", 0.0, 0.0, "16404", 5000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh route and block, because BuildPlan appends and would otherwise
        // add a second plan behind the first.
        SetUp();
        BuildPlan();
        block.AircraftAltitude = 5000.0;
        // Zero in the table means that the waypoint keeps the altitude it was built with.
        if (c.targetA > 0.0)
            At(1)->SetTgtAlt(c.targetA);
        if (c.targetB > 0.0)
            At(2)->SetTgtAlt(c.targetB);
        EnterNewDestination(2, "EDDF");
        route->NewDestination();
        EXPECT_DOUBLE_EQ(block.CruiseAltitude, c.cruise);
        EXPECT_TRUE(block.CruiseFlightLevel.entered);
        EXPECT_STREQ(block.CruiseFlightLevel.text, c.text);
    }
}

TEST_F(AlternateRoute, erase_takes_the_pending_new_destination_back)
{
    BuildPlan();
    const std::vector<std::string> before = Idents();
    EnterNewDestination(2, "EDDF");
    route->CancelNewDestination();
    // Removing the discontinuity is enough to restore the plan, since entering the destination had
    // changed no other waypoint.
    EXPECT_EQ(Idents(), before);
    EXPECT_EQ(block.NewDestAirport, -1);
    EXPECT_EQ(block.NewDestSlot, -1);
    EXPECT_EQ(block.NewDestDistance, -1);
    EXPECT_FALSE(block.NewDestPending);
    EXPECT_STREQ(block.NewDestIdent, "");
    // A second ERASE finds no discontinuity to remove.
    route->CancelNewDestination();
    EXPECT_EQ(Idents(), before);
}

TEST_F(AlternateRoute, without_an_end_waypoint_the_new_destination_is_added)
{
    AppendWayPoint(*route, "A", 51.6, 0.5);
    AppendWayPoint(*route, "B", 51.9, 2.0);
    AppendWayPoint(*route, "C", 52.1, 3.0);
    EnterNewDestination(1, "EDDF");
    route->NewDestination();
    // With no end waypoint to replace, EDDF is inserted at slot 3 and C moves back behind it
    // instead of being removed.
    EXPECT_EQ(Idents(), (std::vector<std::string>{"A", "B", "---", "EDDF", "C"}));
    EXPECT_EQ(At(3)->GetType(), END_WAYPOINT);
    EXPECT_DOUBLE_EQ(At(3)->GetTgtAlt(), block.NewDestElevation);
}

// All of the alternate route moves in front of the discontinuity, not only its first 28 points.
TEST_F(AlternateRoute, new_destination_moves_the_whole_alternate_route)
{
    BuildPlan();
    BuildAlternate(30);
    EnterNewDestination(2, "EDDF");
    route->NewDestination();
    // The 30 points fill slots 3 to 32, followed by the discontinuity at 33, EDDF at 34 and the
    // end of route at 35. The old destination, the alternate origin and EGCC are gone.
    EXPECT_EQ(Idents(), Join({{"EGLL", "A", "B"}, Points(1, 30), {"---", "EDDF", "---"}}));
    for (int slot = 3; slot < 33; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(At(slot)->GetType(), STANDARD_WAYPOINT);
        // Points moved this way have no phase set, unlike those from ConvertAlternateRoute, which
        // are given POF_CRUISE.
        EXPECT_EQ(At(slot)->GetPhase(), POF_UNSET);
        EXPECT_EQ(At(slot)->GetDatabaseIndex(), 999999);
    }
    // A discontinuity and the end of route both read "---", so only the type tells which one is
    // left at the end.
    EXPECT_EQ(At(35)->GetType(), END_OF_ROUTE_WAYPOINT);
}

// NEW DEST to the alternate with an alternate route selected: the route is
// converted once, in front of the new destination, and not again after the
// revised waypoint.
TEST_F(AlternateRoute, new_destination_to_the_alternate_takes_its_route_once)
{
    BuildPlan();
    BuildAlternate(3);
    // Both flags are needed for the conversion, and they must be set before NewDestination runs.
    block.AltnEnabledAsDest = true;
    block.AltnRouteSelected = true;
    EnterNewDestination(2, "EGCC");
    route->NewDestination();
    // Here the points stand behind the first discontinuity, at 4 to 6, with a second one at 7
    // before EGCC. In the usual move they come directly after B.
    EXPECT_EQ(Idents(), Join({{"EGLL", "A", "B", "---"}, Points(1, 3), {"---", "EGCC", "---"}}));
    for (int slot = 4; slot < 7; ++slot)
        EXPECT_EQ(At(slot)->GetType(), STANDARD_WAYPOINT) << slot;
    // EGCC is now the destination, so no waypoint of the ALTERNATE type is left to find.
    EXPECT_EQ(route->GetAlternateSlot(), -1);

    // Either flag alone moves the route behind the revised waypoint as usual.
    SetUp();
    BuildPlan();
    BuildAlternate(3);
    // Only this flag is set now; the check relies on SetUp having cleared AltnRouteSelected from
    // the first half.
    block.AltnEnabledAsDest = true;
    EnterNewDestination(2, "EGCC");
    route->NewDestination();
    EXPECT_EQ(Idents(), Join({{"EGLL", "A", "B"}, Points(1, 3), {"---", "EGCC", "---"}}));
}

} // namespace
