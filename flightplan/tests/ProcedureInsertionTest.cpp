// SIDs and STARs put into a flight plan: the legs that go in and those that
// do not, the waypoints they become, and the shipped procedures of a shipped
// company route with their computed fixes where the runways put them.

#include "core/Units.h"
#include "flightplan/CFltPlanAccess.h"
#include "flightplan/tests/RouteEditTestPlan.h"
#include "flightplan/tests/RouteFixture.h"
#include "flightplan/tests/SphereGeometry.h"
#include "navdata/BaseWorlf.h"
#include "navdata/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using SphereGeometry::Destination;
using SphereGeometry::Distance;

// Builds one procedure line ending in a newline, so calls can be joined with + into a leg list.
// Longitude stays at -0.9, and legs differ by ident and latitude. The default sign and altitude
// "0" give a leg without a constraint, and kind "R" makes a leg that the insertion leaves out.
std::string Leg(const std::string& ident, double latitude, const std::string& sign = "0",
                const std::string& altitude = "0", const std::string& kind = "F")
{
    return "1,FIX,0," + ident + "," + std::to_string(latitude) + ",-0.9,DCT,0," + kind + ",0,0,0,130,0,0,0," +
           sign + "," + altitude + "\n";
}

// Builds a request for the procedures of one airport and runway. The braces zero the count and the
// names before the reader fills them, and the runway is given without the RW prefix that stands in
// the file's headers.
ProcedureList ListOf(const std::string& path, const char* airport, const char* runway)
{
    ProcedureList list{};
    BoundedCopy(list.path, path.c_str(), sizeof list.path);
    BoundedCopy(list.airport, airport, sizeof list.airport);
    BoundedCopy(list.runway, runway, sizeof list.runway);
    // The capacity has to be set by the caller, since value-initialisation leaves it at zero.
    list.capacity = ProcedureList::kMaxNames;
    return list;
}

// Adds a small procedure file to the hand-built plan of the base fixture. The access object keeps
// the procedures of its last list call, so ReadOne must succeed before an index passed to
// InsertSid or InsertStar means anything.
class ProcedureInsertionTest : public RouteEditTestPlan
{
protected:
    // One procedure of the legs into a small file; true when it was listed.
    bool ReadOne(const std::string& legs)
    {
        // The header names runway RW27L while the request asks for 27L. The word "format" fills
        // the first line, which stands ahead of the first header.
        ProcedureList list =
            ListOf(folder.Write("psssid.dat", "format\n[EGLL/TEST1A/RW27L]\n" + legs), "EGLL", "27L");
        // Requiring a count of exactly one makes index 0 the valid choice for the insertions that
        // follow.
        return access.GetSidList(&list) && list.count == 1;
    }

    TestFolder folder;
    CFltPlanAccess access;
};

} // namespace

// A leg that repeats the ident before it goes in once, with an exception at the start of the
// procedure. In the middle, C followed by C at +5000 gives a single C, but the same pair as the
// first two legs stays as A A.
TEST_F(ProcedureInsertionTest, a_sid_goes_after_the_origin_without_its_repeated_and_r_legs)
{
    const struct
    {
        const char* name;
        std::string legs;
        // The idents expected from origin to destination, separated by blanks. In the blanks case
        // " A " counts as a repeat of A, so the padding takes no part in the comparison.
        const char* plan;
    } cases[] = {
        {"repeat without a constraint", Leg("A", 51.5) + Leg("A", 51.5) + Leg("B", 51.6), "EGLL A B EDDF"},
        {"repeat of a constrained leg",
         Leg("B", 51.6) + Leg("C", 51.7) + Leg("C", 51.7, "+", "5000") + Leg("D", 51.8), "EGLL B C D EDDF"},
        {"first leg kept", Leg("A", 51.5) + Leg("A", 51.5, "+", "3000") + Leg("B", 51.6), "EGLL A A B EDDF"},
        {"blanks ignored", Leg("A", 51.5, "-", "FL100") + Leg(" A ", 51.5) + Leg("B", 51.6), "EGLL A B EDDF"},
        {"r leg", Leg("A", 51.5) + Leg("ARC", 51.55, "0", "0", "R") + Leg("B", 51.6), "EGLL A B EDDF"},
    };
    for (const auto& c : cases) {
        // Back to EGLL EDDF for each case, otherwise the legs inserted by the previous case would
        // still stand in the plan.
        route.ClearFlightPlan();
        InitA();
        ASSERT_TRUE(ReadOne(c.legs)) << c.name;
        EXPECT_TRUE(access.InsertSid(0, &route)) << c.name;
        EXPECT_EQ(PlanText(), c.plan) << c.name;
    }
}

TEST_F(ProcedureInsertionTest, procedure_points_are_in_no_database_and_keep_their_constraints)
{
    InitA();
    ASSERT_TRUE(ReadOne(Leg("A", 51.5, "+", "3000") + Leg("B", 51.6, "-", "FL100") + Leg("C", 51.7)));
    ASSERT_TRUE(access.InsertSid(0, &route));
    ASSERT_EQ(PlanText(), "EGLL A B C EDDF");
    // Expected values in leg order. FL100 is read as 10000 ft, and a leg without a sign has a
    // target altitude of zero.
    const struct
    {
        int constraint;
        double altitude;
    } expected[] = {{ABOVE_ALT, 3000 * Units::kFoot}, {BELOW_ALT, 10000 * Units::kFoot}, {NO_CSTR, 0.0}};
    // Slot 0 is the origin, so the three legs lie in slots 1 to 3 and the expected row is slot -
    // 1.
    for (int slot = 1; slot <= 3; ++slot) {
        waypoint w{};
        ASSERT_TRUE(route.GetWayPointData(slot, &w));
        EXPECT_EQ(w.type, TEMP_SID_WAYPOINT) << slot;
        // Not 30000, which names fix 10000 of the fix database.
        EXPECT_EQ(w.databaseIndex, -1) << slot;
        EXPECT_EQ(w.constraint, expected[slot - 1].constraint) << slot;
        EXPECT_NEAR(w.targetAltitude, expected[slot - 1].altitude, 1e-9) << slot;
        // The latitudes were chosen to rise by 0.1 a leg: slot 1 gives 51.5, slot 2 gives 51.6 and
        // slot 3 gives 51.7. A leg in the wrong slot therefore shows up here as well as in the
        // plan text.
        EXPECT_DOUBLE_EQ(w.latitude, 51.4 + 0.1 * slot) << slot;
    }

    // The same legs as a STAR go before the destination.
    route.ClearFlightPlan();
    InitA();
    // The access object still holds the procedure read above, although it was listed through
    // GetSidList; the insertion call decides whether its points become SID or STAR waypoints.
    ASSERT_TRUE(access.InsertStar(0, &route));
    // Unlike the SID, the STAR leaves a discontinuity between its last leg and the destination.
    EXPECT_EQ(PlanText(), "EGLL A B C --- EDDF");
    waypoint w{};
    ASSERT_TRUE(route.GetWayPointData(2, &w));
    EXPECT_EQ(w.type, TEMP_STAR_WAYPOINT);
    EXPECT_EQ(w.databaseIndex, -1);
}

// The SID's last leg and the first route waypoint are both DVR. Confirming must not merge them,
// whether or not the SID's DVR has a constraint, and a discontinuity between the two must survive.
TEST_F(ProcedureInsertionTest, a_confirmed_sid_ending_on_the_next_route_waypoint_keeps_both_and_the_discontinuity)
{
    auto dvr = [](const std::string& sign, const std::string& altitude) {
        return std::string("3,VOR,0,DVR,51.162500,1.359167,DCT,0,F,0,0,0,0,0,0,0,") + sign + "," + altitude +
               "\n";
    };
    const struct
    {
        const char* name;
        std::string legs;
        bool discontinuity;
        const char* plan;
    } cases[] = {
        {"no constraint", Leg("A", 51.5) + dvr("0", "0"), false, "EGLL A DVR DVR KOK EDDF"},
        {"the sid's constrained", Leg("A", 51.5) + dvr("+", "5000"), false, "EGLL A DVR DVR KOK EDDF"},
        {"a discontinuity between", Leg("A", 51.5) + dvr("+", "5000"), true, "EGLL A DVR --- DVR KOK EDDF"},
    };
    for (const auto& c : cases) {
        route.ClearFlightPlan();
        // The route is laid anew for each case because the confirmed SID of the last one has
        // become part of the plan.
        BuildPlan({"DVR", "KOK"});
        if (c.discontinuity)
            route.InsertDiscontinuity(1);
        ASSERT_TRUE(ReadOne(c.legs)) << c.name;
        ASSERT_TRUE(access.InsertSid(0, &route)) << c.name;
        // Confirming turns the temporary SID points into SID_WAYPOINT, which the type check on
        // slot 2 relies on.
        route.ConfirmTempSid();
        EXPECT_EQ(PlanText(), c.plan) << c.name;
        waypoint w{};
        ASSERT_TRUE(route.GetWayPointData(2, &w)) << c.name;
        EXPECT_EQ(w.type, SID_WAYPOINT) << c.name;
        // A discontinuity takes a slot of its own. Without one the plan is EGLL, A, DVR, DVR and
        // the route's DVR is in slot 3; with one it moves to slot 4.
        ASSERT_TRUE(route.GetWayPointData(c.discontinuity ? 4 : 3, &w)) << c.name;
        EXPECT_EQ(w.type, STANDARD_WAYPOINT) << c.name;
    }
}

TEST_F(ProcedureInsertionTest, refuses_what_it_cannot_insert)
{
    InitA();
    ASSERT_TRUE(ReadOne(Leg("A", 51.5) + Leg("B", 51.6)));
    // One procedure was read, so index 1 is the first past the end. Together with -1 this covers
    // both sides of the valid range.
    EXPECT_FALSE(access.InsertSid(1, &route));
    EXPECT_FALSE(access.InsertSid(-1, &route));
    EXPECT_FALSE(access.InsertStar(1, &route));
    EXPECT_FALSE(access.InsertSid(0, nullptr));
    // A refused insertion must leave the plan as it was, with no leg half inserted.
    EXPECT_EQ(PlanText(), "EGLL EDDF");

    // A STAR needs a destination to go before; it never goes before the origin.
    route.ClearFlightPlan();
    route.AddOriginWayPoint("EGLL");
    EXPECT_FALSE(access.InsertStar(0, &route));
    EXPECT_EQ(PlanText(), "EGLL");

    // A plan of 249 waypoints takes no more, and the insertion says so.
    route.ClearFlightPlan();
    InitA();
    // InitA already supplies origin and destination, so counting starts at 2 and the loop adds 247
    // points to reach 249. Inserting at slot 1 keeps the two airports at the ends.
    for (int i = 2; i < kMaxReachablePlanWayPoints; ++i)
        ASSERT_GE(InsertProcedurePoint(1, "P", false), 0) << i;
    ASSERT_EQ(route.GetNumberOfWayPoints(), kMaxReachablePlanWayPoints);
    EXPECT_FALSE(access.InsertSid(0, &route));
    EXPECT_FALSE(access.InsertStar(0, &route));
    // The count is checked again because a procedure of two legs must not push waypoints out of a
    // full plan or go in partly.
    EXPECT_EQ(route.GetNumberOfWayPoints(), kMaxReachablePlanWayPoints);
}

namespace {

// Works on company routes and procedure files from the shipped data. The runway and magnetic
// variation sources are used to recompute fixes independently of the inserted waypoints.
class ShippedProcedureInsertionTest : public RouteFixture
{
protected:
    // Collects the idents from slot 0 until the first slot that cannot be read, so the result has
    // the length of the plan.
    std::vector<std::string> Idents()
    {
        std::vector<std::string> idents;
        waypoint w{};
        for (int slot = 0; route->GetWayPointData(slot, &w); ++slot)
            idents.push_back(w.ident);
        return idents;
    }

    // A slot that cannot be read fails the test without stopping it, and the caller then goes on
    // with the record as it stands.
    waypoint At(int slot)
    {
        waypoint w{};
        EXPECT_TRUE(route->GetWayPointData(slot, &w)) << slot;
        return w;
    }

    // The name is airport and runway run together, as in EGLL27L.
    RunwayRecord Runway(const char* name)
    {
        CRunwayManager runways;
        RunwayRecord r{};
        EXPECT_TRUE(runways.GetRunway(runways.FindRunway(name), &r)) << name;
        return r;
    }

    CFltPlanAccess procedures;
    BaseWorlf world;
};

} // namespace

TEST_F(ShippedProcedureInsertionTest, a_shipped_sid_follows_the_origin_from_5_nm_past_the_runway_end)
{
    ASSERT_TRUE(LoadCompanyRoute("EGLL_EDDF_001"));
    const std::vector<std::string> before = Idents();
    ProcedureList list = ListOf(kRouteNavData + "/psssid.dat", "EGLL", "27L");
    ASSERT_TRUE(procedures.GetSidList(&list)) << procedures.GetErrorText();
    // Refers into the reader's own storage, so the list must not be read again while sid is in
    // use.
    const Procedure& sid = *procedures.GetProcedureReader().GetProcedure(0);
    ASSERT_TRUE(procedures.InsertSid(0, route.get())) << procedures.GetErrorText();

    std::vector<std::string> expected{before.front()};
    // Expects each leg of the procedure in the plan, which holds for a SID without repeated or R
    // legs. A route O X D with legs A B becomes O A B X D.
    for (int i = 0; i < sid.legCount; ++i)
        expected.push_back(sid.legs[i].ident);
    expected.insert(expected.end(), before.begin() + 1, before.end());
    ASSERT_EQ(Idents(), expected);
    for (int slot = 1; slot <= sid.legCount; ++slot) {
        EXPECT_EQ(At(slot).type, TEMP_SID_WAYPOINT) << slot;
        EXPECT_EQ(At(slot).databaseIndex, -1) << slot;
    }
    EXPECT_EQ(At(sid.legCount + 1).type, STANDARD_WAYPOINT);

    // The first fix: the runway's magnetic course in whole degrees, back to
    // true with the variation at the far end, 5 NM on from there.
    const RunwayRecord runway = Runway("EGLL27L");
    const GeoPoint threshold{runway.thresholdLongitude, runway.thresholdLatitude};
    const GeoPoint farEnd = Destination(threshold, runway.heading, runway.length);
    // True heading less variation gives the magnetic course, rounded as the procedure names it. A
    // true heading of 101.4 with a variation of 2.0 gives 99.4, hence 99, and with the same
    // variation at the far end the fix is laid out on 101.0, not 101.4.
    const double magnetic =
        std::round(runway.heading - world.ComputeMagVar(threshold.latitude, threshold.longitude));
    const GeoPoint fix = Destination(
        farEnd, magnetic + world.ComputeMagVar(farEnd.latitude, farEnd.longitude), 5 * Units::kNmLegacy);
    const waypoint first = At(1);
    // std::to_string writes no leading zeros, so this comparison suits courses of three digits
    // such as that of 27L. Smaller courses are padded in the ident, as 054D5 from EGCC 05L shows.
    EXPECT_STREQ(first.ident, (std::to_string(static_cast<int>(magnetic)) + "D5").c_str());
    EXPECT_LT(Distance(fix, GeoPoint{first.longitude, first.latitude}), 50.0);
    EXPECT_EQ(first.constraint, ABOVE_ALT);
    EXPECT_NEAR(first.targetAltitude, 3000 * Units::kFoot, 1e-9);
}

TEST_F(ShippedProcedureInsertionTest, a_shipped_star_goes_before_the_destination_and_ends_on_the_centreline)
{
    ASSERT_TRUE(LoadCompanyRoute("EGLL_EDDF_001"));
    const std::vector<std::string> before = Idents();
    ProcedureList list = ListOf(kRouteNavData + "/pssstar.dat", "EDDF", "25C");
    ASSERT_TRUE(procedures.GetStarList(&list)) << procedures.GetErrorText();
    const Procedure& star = *procedures.GetProcedureReader().GetProcedure(0);
    // The constraints of the first and the last leg are checked separately below and differ, so
    // they must be two legs.
    ASSERT_GE(star.legCount, 2);
    // Taken before the insertion. The STAR pushes the destination back, so this slot then holds
    // its first leg and leg i lies at place + i.
    const int place = route->GetDestinationWaypointPlace();
    ASSERT_EQ(place, static_cast<int>(before.size()) - 1);
    ASSERT_TRUE(procedures.InsertStar(0, route.get())) << procedures.GetErrorText();

    std::vector<std::string> expected(before.begin(), before.end() - 1);
    for (int i = 0; i < star.legCount; ++i)
        expected.push_back(star.legs[i].ident);
    expected.push_back(before.back());
    ASSERT_EQ(Idents(), expected);
    for (int i = 0; i < star.legCount; ++i) {
        EXPECT_EQ(At(place + i).type, TEMP_STAR_WAYPOINT) << i;
        EXPECT_EQ(At(place + i).databaseIndex, -1) << i;
    }
    EXPECT_EQ(At(place).constraint, BELOW_ALT);

    // The computed last fix lies 12 NM out on the extended centreline, as far
    // as a whole-degree course and a distance to 0.1 NM put it.
    const RunwayRecord runway = Runway("EDDF25C");
    // Adding 180 degrees turns the landing direction round, so the point lies before the threshold
    // on the approach side.
    const GeoPoint outer = Destination(GeoPoint{runway.thresholdLongitude, runway.thresholdLatitude},
                                       runway.heading + 180.0, 12 * Units::kNmLegacy);
    const waypoint last = At(place + star.legCount - 1);
    // Half a degree of course rounding shifts a point 12 NM out by about 0.1 NM sideways, and
    // rounding the distance adds up to 0.05 NM along the line. The bound leaves room for both.
    EXPECT_LT(Distance(outer, GeoPoint{last.longitude, last.latitude}), 800.0);
    EXPECT_EQ(last.constraint, AT_ALT);
}

// Counts the legs with a simple parser of its own and compares them with what the reader returns.
// Both files go through GetSidList, as only the reading is tested here.
TEST_F(ShippedProcedureInsertionTest, every_leg_of_the_shipped_files_is_read)
{
    for (const char* name : {"/psssid.dat", "/pssstar.dat"}) {
        // Each header's airport, runway and number of leg lines, in file order.
        struct Header
        {
            std::string airport, runway;
            int legs;
        };
        std::vector<Header> headers;
        std::ifstream file(kRouteNavData + name);
        std::string line;
        // Drops the first line, which belongs to no procedure.
        std::getline(file, line);
        while (std::getline(file, line)) {
            // Asking for more than one character passes over empty lines and those holding just a
            // carriage return.
            if (line.size() > 1 && line[0] == '[') {
                // In a header starting [EGLL/TEST1A/RW27L/ the slashes are at 5, 12 and 18. The
                // airport is the 4 characters from 1, and the runway starts at 15, past "/RW", and
                // has 18 - 12 - 3 = 3 characters. The parse relies on that third slash.
                const std::size_t a = line.find('/'), b = line.find('/', a + 1);
                headers.push_back(
                    {line.substr(1, a - 1), line.substr(b + 3, line.find('/', b + 1) - b - 3), 0});
            } else if (line.size() > 1 && !headers.empty()) {
                ++headers.back().legs;
            }
        }
        // A file that failed to open would give no headers and let the loop below pass without
        // checking anything.
        ASSERT_GT(headers.size(), 100u) << name;
        std::string last;
        int order = 0;
        for (const Header& h : headers) {
            const std::string key = h.airport + "/" + h.runway;
            // Numbers the procedures within a run of the same airport and runway: keys EGLL/27L,
            // EGLL/27L, EGLL/27R give 0, 1, 0. This matches the reader's index as long as the file
            // keeps such procedures together.
            order = key == last ? order + 1 : 0;
            last = key;
            ProcedureList list = ListOf(kRouteNavData + name, h.airport.c_str(), h.runway.c_str());
            ASSERT_TRUE(procedures.GetSidList(&list)) << key;
            const Procedure* p = procedures.GetProcedureReader().GetProcedure(order);
            ASSERT_NE(p, nullptr) << key << " " << order;
            // The reader stores at most kMaxLegs legs, so a longer procedure is expected to be cut
            // to that number.
            EXPECT_EQ(p->legCount, std::min(h.legs, Procedure::kMaxLegs))
                << name << " " << key << " " << order;
        }
    }
}

TEST_F(ShippedProcedureInsertionTest, a_sid_that_ends_on_the_first_route_waypoint_keeps_every_leg_when_confirmed)
{
    // EGCC-EGLL 001 (LISTO HON BNN) with LISTO1A from 05L, which ends at LISTO.
    ASSERT_TRUE(LoadCompanyRoute("EGCC_EGLL_001"));
    // Reads the plan afresh at each call and leaves a blank after the last ident, which the
    // expected texts include.
    auto joined = [&] {
        std::string text;
        for (const std::string& ident : Idents())
            text += ident + " ";
        return text;
    };
    ASSERT_EQ(joined(), "EGCC LISTO HON BNN EGLL ");
    ProcedureList sids = ListOf(kRouteNavData + "/psssid.dat", "EGCC", "05L");
    ASSERT_TRUE(procedures.GetSidList(&sids)) << procedures.GetErrorText();
    // Ties index 0, used by both insertions below, to the SID whose last leg is LISTO.
    ASSERT_STREQ(sids.names[0].name, "LISTO1A");
    ASSERT_TRUE(procedures.InsertSid(0, route.get())) << procedures.GetErrorText();
    // The temporary SID shows beside the route it would replace; ERASE gives the route back whole.
    EXPECT_EQ(joined(), "EGCC 054D5 WFD LISTO LISTO HON BNN EGLL ");
    route->EraseTempSid();
    EXPECT_EQ(joined(), "EGCC LISTO HON BNN EGLL ");
    // Erasing touched the route alone, so the procedure can go in again without another list call.
    ASSERT_TRUE(procedures.InsertSid(0, route.get()));
    route->ConfirmTempSid();
    // Every leg of the SID stays beside the route: LISTO twice, the SID's then the route's.
    EXPECT_EQ(joined(), "EGCC 054D5 WFD LISTO LISTO HON BNN EGLL ");
    EXPECT_EQ(At(3).type, SID_WAYPOINT);
    EXPECT_EQ(At(4).type, STANDARD_WAYPOINT);
    // The route's own LISTO keeps its database index, whereas points made from a procedure carry
    // -1. This tells the two apart beyond their type.
    EXPECT_EQ(At(4).databaseIndex, 25185);

    // Confirming again changes nothing.
    route->ConfirmTempSid();
    EXPECT_EQ(joined(), "EGCC 054D5 WFD LISTO LISTO HON BNN EGLL ");
}
