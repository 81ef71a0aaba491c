// The order of the plan's pseudo waypoints on shipped company routes predicted on
// the ground: the T/C before every descent point, the descent's speed-limit point
// after the T/D, and every pseudo waypoint on the leg it was placed on, apart from
// its neighbours, so that no leg of its own (a zero-length leg has no course) turns
// the drawn route off the plan.

#include "fmc/tests/PerformanceFixture.h"

#include "core/NavFcns.h"

#include <string>

namespace {

struct Flight
{
    const char* route;
    int flightLevel;
    int costIndex;
    double zeroFuelWeight; // kg
    double fuel;           // kg
};

bool IsPseudo(int type)
{
    return type == TOC_WAYPOINT || type == TOD_WAYPOINT || type == CLB_ACCELL_WAYPOINT ||
           type == DES_DECCEL_WAYPOINT || type == ETP_WAYPOINT || type == STEP_CLIMB_WAYPOINT ||
           type == STEP_DESCENT_WAYPOINT;
}

bool IsDescentPoint(int type)
{
    return type == TOD_WAYPOINT || type == DES_DECCEL_WAYPOINT;
}

GeoPoint PositionOf(const CWayPoint* w)
{
    return {w->GetLongitude(), w->GetLatitude()};
}

} // namespace

class PlanOrder : public PerformanceFixture, public ::testing::WithParamInterface<Flight>
{
protected:
    void Predict(const Flight& f)
    {
        ASSERT_TRUE(LoadCompanyRoute(f.route));
        block.FmsPhase = 1;
        block.OnGround = true;
        block.ClimbSpeedLimit = {250.0 * Units::kKnotLegacy, 3048.0};
        block.DescentSpeedLimit = {250.0 * Units::kKnotLegacy, 3048.0};
        block.Perf.AccAlt = 457.2;
        EnterInitialData(f.flightLevel, f.costIndex, f.zeroFuelWeight, f.fuel);
        ASSERT_TRUE(RunUntil([&] { return block.Perf.PerformanceStatus == -1; }));
        ASSERT_TRUE(RunUntilSettled());
    }

    int Count(int type)
    {
        int n = 0;
        for (int i = 0; i < route->GetNumberOfWayPoints(); ++i)
            if (CWayPoint* w = route->GetWayPoint(i); w && w->GetType() == type)
                ++n;
        return n;
    }

    std::string Plan()
    {
        std::string text;
        for (int i = 0; i < route->GetNumberOfWayPoints(); ++i)
            if (CWayPoint* w = route->GetWayPoint(i))
                text += std::string(w->GetName()) + " ";
        return text;
    }

    // Each pseudo waypoint lies on the great circle between the waypoints around it, at least
    // 500 m from either.
    void ExpectPseudoWaypointsOnTheirLegs()
    {
        const int count = route->GetNumberOfWayPoints();
        for (int i = 1; i + 1 < count; ++i) {
            CWayPoint* w = route->GetWayPoint(i);
            CWayPoint* p = route->GetWayPoint(i - 1);
            CWayPoint* n = route->GetWayPoint(i + 1);
            if (!w || !p || !n || !IsPseudo(w->GetType()))
                continue;
            SCOPED_TRACE(std::string(w->GetName()) + " after " + p->GetName() + " in " + Plan());
            const double in = GreatCircleDistance(PositionOf(p), PositionOf(w));
            const double out = GreatCircleDistance(PositionOf(w), PositionOf(n));
            EXPECT_GE(in, 500.0);
            EXPECT_GE(out, 500.0);
            EXPECT_NEAR(in + out, GreatCircleDistance(PositionOf(p), PositionOf(n)), 10.0);
        }
    }

    void ExpectOrder()
    {
        const int toc = route->GetTocSlot();
        const int tod = route->GetTodSlot();
        ASSERT_GT(toc, 0) << Plan();
        ASSERT_GT(tod, toc) << Plan();
        for (int i = 0; i < route->GetNumberOfWayPoints(); ++i) {
            CWayPoint* w = route->GetWayPoint(i);
            if (!w)
                continue;
            SCOPED_TRACE(std::string(w->GetName()) + " in " + Plan());
            if (IsDescentPoint(w->GetType())) {
                EXPECT_GT(i, toc);
            }
            if (w->GetType() == DES_DECCEL_WAYPOINT) {
                EXPECT_GT(i, tod);
            }
        }
    }
};

TEST_P(PlanOrder, on_the_ground_the_t_c_leads_the_descent_points_and_each_pseudo_waypoint_lies_on_its_leg)
{
    ASSERT_NO_FATAL_FAILURE(Predict(GetParam()));
    ASSERT_EQ(Count(DES_DECCEL_WAYPOINT), 1) << Plan();
    ExpectOrder();
    ExpectPseudoWaypointsOnTheirLegs();
}

INSTANTIATE_TEST_SUITE_P(ShippedRoutes, PlanOrder,
                         ::testing::Values(Flight{"EGPH_EGLL_001", 290, 40, 122000.0, 12000.0},
                                           Flight{"EGLL_KJFK_001", 350, 50, 170000.0, 60000.0}),
                         [](const ::testing::TestParamInfo<Flight>& info) {
                             std::string name = info.param.route;
                             return name.substr(0, 9);
                         });
