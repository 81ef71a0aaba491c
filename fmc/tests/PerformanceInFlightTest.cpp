#include "fmc/tests/PerformanceFixture.h"

#include "core/FmcSharedData.h"
#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "flightplan/CFltPlanAccess.h"
#include "flightplan/tests/PlaceRecord.h"
#include "flightplan/tests/RouteManagerAccess.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double kFl100 = 3048.0; // m
const GeoPoint kEgll{-0.4610, 51.4712};
const GeoPoint kCpt{-1.219722, 51.491667};

GeoPoint PositionOf(const CWayPoint* w)
{
    return {w->GetLongitude(), w->GetLatitude()};
}

} // namespace

// The company route EGLL-KJFK predicted where the aircraft is not at the origin: standing at
// another airfield before take-off, or in the climb on the first leg. The leg into slot 1 is
// measured from the aircraft; the climb starts at the origin before take-off, at the aircraft
// after it.
class PerformanceInFlight : public PerformanceFixture
{
protected:
    void SetUp() override
    {
        PerformanceFixture::SetUp();
        block.ClimbSpeedLimit = {250.0 * Units::kKnotLegacy, kFl100};
        block.DescentSpeedLimit = {250.0 * Units::kKnotLegacy, kFl100};
        block.Perf.AccAlt = 457.2;
    }

    // The aircraft as the FMS inputs give it to the data block.
    void Place(int phase, const GeoPoint& at, float altitude, float groundSpeed)
    {
        FmsOutputArea in = block.FmsInputs;
        in.fmsPhase = phase;
        in.onGround = phase == 1 ? 1 : 0;
        in.aircraftLatitude = at.latitude;
        in.aircraftLongitude = at.longitude;
        in.altitude = altitude;
        in.standardAltitude = altitude;
        in.groundSpeed = groundSpeed;
        RefreshFmsInputs(block, in);
    }

    // The shipped company route as the INIT A page's company-route entry lays it: origin, the
    // route's points, destination; with the INIT entries and a settled recalculation.
    void PlanAndPredict(int flightLevel = 350)
    {
        CFltPlanAccess company;
        const std::string file = kRouteCompanyRoutes + "/EGLL_KJFK_001.Flp";
        ASSERT_TRUE(company.ReadFlightPlanFile(file.c_str(), nullptr)) << company.GetErrorText();
        route->AddOriginWayPoint("EGLL");
        const int points = company.GetNumberOfEntries();
        for (int i = 0; i < points; ++i) {
            FltPlanEntry entry{};
            ASSERT_TRUE(company.GetFlightPlanWayPoint(i, &entry));
            waypoint point = PositionPoint(entry.name, STANDARD_WAYPOINT, entry.latitude, entry.longitude);
            BoundedCopy(point.airway, entry.airway, static_cast<int>(sizeof point.airway));
            ASSERT_GE(route->InsertWayPointRecord(point, i + 1), 0) << entry.name;
        }
        Access(*route).AddDestinationWayPoint({"KJFK", 4.0}, points + 1);
        ASSERT_TRUE(RunSweep());
        EnterInitialData(flightLevel, 30, 170000.0, 60000.0);
        Settle();
    }

    void Settle()
    {
        ASSERT_TRUE(RunUntil([&] { return block.Perf.PerformanceStatus == -1; }));
        Steps(100); // the pseudo waypoints and a full sweep of the legs
    }

    void Recalculate()
    {
        block.Perf.PerformanceStatus = 0;
        manager.RequestUpdate();
        Settle();
    }

    int SlotOf(const char* ident, int type)
    {
        for (int i = 0; i < route->GetNumberOfWayPoints(); ++i)
            if (CWayPoint* w = route->GetWayPoint(i);
                w && w->GetType() == type && std::strcmp(w->GetName(), ident) == 0)
                return i;
        return -1;
    }

    // The distance from the origin along the plan of every waypoint up to the T/D, by ident.
    std::vector<std::pair<std::string, double>> RouteDistances()
    {
        std::vector<std::pair<std::string, double>> out;
        for (int i = 0; i < route->GetNumberOfWayPoints(); ++i)
            if (CWayPoint* w = route->GetWayPoint(i); w && w->GetType() == STANDARD_WAYPOINT)
                out.emplace_back(w->GetName(), w->GetCumulativeDistance());
        return out;
    }

    // Each waypoint's distance from the origin is the one before it plus the leg between them,
    // the first leg from the origin (not from the aircraft).
    void ExpectDistancesAlongThePlan(const char* what)
    {
        for (int i = 1; i < route->GetNumberOfWayPoints(); ++i) {
            CWayPoint* p = route->GetWayPoint(i - 1);
            CWayPoint* w = route->GetWayPoint(i);
            const double leg = GreatCircleDistance(PositionOf(p), PositionOf(w));
            EXPECT_NEAR(w->GetCumulativeDistance(), p->GetCumulativeDistance() + leg, 500.0)
                << what << ": " << w->GetName() << " after " << p->GetName();
        }
    }
};

TEST_F(PerformanceInFlight, before_take_off_away_from_the_origin_the_climb_starts_at_the_origin)
{
    // The aircraft stands some 330 NM from EGLL, as the trainer starts at its own airfield.
    Place(1, {0.0044, 45.7001}, 99.0f, 0.0f);
    PlanAndPredict();
    const int cpt = SlotOf("CPT", STANDARD_WAYPOINT);
    const int stu = SlotOf("STU", STANDARD_WAYPOINT);
    const int toc = SlotOf("T/C", TOC_WAYPOINT);
    const int limit = SlotOf("(LIM)", CLB_ACCELL_WAYPOINT);
    ASSERT_GT(cpt, 0);
    // The climb reaches FL350 after STU as it does from EGLL, not on the leg to CPT.
    EXPECT_GT(toc, stu);
    CWayPoint* t = route->GetWayPoint(toc);
    ASSERT_NE(t, nullptr);
    EXPECT_LT(t->GetLongitude(), route->GetWayPoint(stu)->GetLongitude());
    EXPECT_GT(t->GetLongitude(), route->GetWayPoint(toc + 1)->GetLongitude());
    // FL100 is reached some 28 NM out of EGLL along the plan, not 330 NM out at the aircraft:
    // the speed limit lies between EGLL and the T/C, west of EGLL.
    ASSERT_GT(limit, 0);
    ASSERT_LT(limit, toc);
    CWayPoint* lim = route->GetWayPoint(limit);
    const double out = GreatCircleDistance(kEgll, PositionOf(lim)) / Units::kNm;
    EXPECT_GT(out, 15.0);
    EXPECT_LT(out, 45.0);
    EXPECT_LT(lim->GetLongitude(), kEgll.longitude);
}

TEST_F(PerformanceInFlight, in_the_climb_at_fl100_on_the_first_leg_the_points_lie_ahead_on_the_route)
{
    const struct
    {
        int flightLevel;
        float altitude; // m
        bool topOfClimbBeforeCpt;
    } cases[] = {
        {350, static_cast<float>(kFl100), false},
        {80, 2000.0f, true}, // reached on the leg the aircraft is flying, below the speed limit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flightLevel);
        TearDown();
        SetUp();
        Place(1, kEgll, 25.0f, 0.0f);
        PlanAndPredict(c.flightLevel);
        const auto distances = RouteDistances();

        // About 35 km west of EGLL at 250 kt, 7.7 NM short of CPT.
        const GeoPoint aircraft{-1.015, 51.489};
        Place(3, aircraft, c.altitude, static_cast<float>(250.0 * Units::kKnotLegacy));
        Recalculate();
        const double flown = GreatCircleDistance(kEgll, kCpt) - GreatCircleDistance(aircraft, kCpt);

        ASSERT_STREQ(route->GetWayPoint(0)->GetName(), "EGLL");
        const int cpt = SlotOf("CPT", STANDARD_WAYPOINT);
        const int toc = SlotOf("T/C", TOC_WAYPOINT);
        ASSERT_GT(toc, 0);
        EXPECT_EQ(toc < cpt, c.topOfClimbBeforeCpt);
        for (const int slot : {toc, SlotOf("(LIM)", CLB_ACCELL_WAYPOINT)}) {
            if (slot < 0)
                continue;
            CWayPoint* w = route->GetWayPoint(slot);
            SCOPED_TRACE(w->GetName());
            // Ahead: west of the aircraft on the westbound route, and farther from EGLL.
            EXPECT_LT(w->GetLongitude(), aircraft.longitude);
            EXPECT_GT(w->GetCumulativeDistance(), flown);
            if (slot < cpt) {
                EXPECT_GT(w->GetLongitude(), kCpt.longitude);
            }
        }
        EXPECT_EQ(RouteDistances(), distances);
        ExpectDistancesAlongThePlan("in the climb");
    }
}

// Each recalculation deletes the descent speed-limit point and puts it back once the T/D is placed;
// the T/D found from a descent that passes the speed-limit altitude on its last leg stays at the
// cruise level before that point, run after run.
TEST_F(PerformanceInFlight, recalculations_keep_one_tod_at_the_cruise_level_before_the_descent_speed_limit)
{
    Place(1, kEgll, 25.0f, 0.0f);
    PlanAndPredict();
    for (int run = 0; run < 6; ++run) {
        SCOPED_TRACE(run);
        Recalculate();
        const int tod = SlotOf("(T/D)", TOD_WAYPOINT);
        const int limit = SlotOf("(LIM)", DES_DECCEL_WAYPOINT);
        const int end = route->GetEndSlot();
        int tods = 0;
        int limits = 0;
        for (int i = 0; i < route->GetNumberOfWayPoints(); ++i) {
            tods += route->GetWayPoint(i)->GetType() == TOD_WAYPOINT ? 1 : 0;
            limits += route->GetWayPoint(i)->GetType() == DES_DECCEL_WAYPOINT ? 1 : 0;
        }
        ASSERT_EQ(tods, 1);
        ASSERT_EQ(limits, 1);
        ASSERT_GT(tod, 0);
        EXPECT_LT(tod, limit);
        EXPECT_LT(limit, end);
        CWayPoint* t = route->GetWayPoint(tod);
        EXPECT_DOUBLE_EQ(t->GetEstimatedAlt(), 10668.0);
        const double before =
            (route->GetWayPoint(end)->GetCumulativeDistance() - t->GetCumulativeDistance()) / Units::kNm;
        EXPECT_GT(before, 80.0);
        EXPECT_LT(before, 170.0);
        for (int i = tod + 1; i < end; ++i)
            EXPECT_EQ(route->GetWayPoint(i)->GetPhase(), POF_DESCENT) << route->GetWayPoint(i)->GetName();
    }
}
