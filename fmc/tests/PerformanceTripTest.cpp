// The trip predictions of the company route EGCC-EGLL 001 on the ground (FL200, CI 30, ZFW 122 t,
// 13 t of fuel, 0.2 t of taxi fuel): the trip time is the time the plan's legs take, the landing
// weight is the take-off weight less the trip, and the predicted times grow along the plan.
#include "core/FmcSharedData.h"
#include "core/Units.h"
#include "flightplan/CWayPoint.h"
#include "flightplan/tests/PlanPredictions.h"
#include "fmc/A330_PerformanceTables.h"
#include "fmc/tests/PerformanceFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

class PerformanceTrip : public PerformanceFixture
{
protected:
    static constexpr double kTaxi = 200.0; // kg
    void SetUp() override
    {
        PerformanceFixture::SetUp();
        block.FmsPhase = 1;
        block.OnGround = true;
        block.ClimbSpeedLimit = {250.0 * Units::kKnotLegacy, 3048.0};
    }
    void Predict(double zeroFuelWeight, double fuelOnBoard)
    {
        ASSERT_TRUE(LoadCompanyRoute("EGCC_EGLL_001"));
        EnterInitialData(200, 30, zeroFuelWeight, fuelOnBoard);
        manager.SetTaxiFuel(kTaxi / 1000.0);
        ASSERT_TRUE(RunUntil([&] { return block.Perf.PerformanceStatus == -1; }));
        ASSERT_TRUE(RunUntilSettled());
        Steps(20); // the fuel predictions run every ninth call
    }

    double LegFuelSum() { return PlanLegFuel(*route); }
    int DestinationTime() { return PlanDestinationTime(*route); }
    // The trip and its time agree with the legs, the destination and the landing weight.
    bool TripAgreesWithThePlan()
    {
        return std::fabs(block.FUEL_T - LegFuelSum()) < 1.0 && block.TripTime == DestinationTime() &&
               std::fabs(block.LandingWeight - (manager.GetTakeoffWeight() - block.FUEL_T)) < 1.0;
    }
};

TEST_F(PerformanceTrip, the_trip_time_is_the_time_the_legs_take_and_the_times_grow_along_the_plan)
{
    ASSERT_NO_FATAL_FAILURE(Predict(122000.0, 13000.0));
    CWayPoint* first = route->GetWayPoint(0);
    CWayPoint* last = route->GetEndWayPoint();
    ASSERT_NE(last, nullptr);
    const int elapsed = last->GetPredictedUtc() - first->GetPredictedUtc();
    const double toc =
        route->GetTocSlot() > 0 ? route->GetWayPoint(route->GetTocSlot())->GetCumulativeDistance() : -1.0;
    const double tod =
        route->GetTodSlot() > 0 ? route->GetWayPoint(route->GetTodSlot())->GetCumulativeDistance() : -1.0;
    std::printf(
        "[ trip ] %.0f kg, %04d, %d s to the destination; LW %.0f kg, EFOB %.0f kg; T/C %.1f NM, T/D %.1f NM "
        "of %.1f NM\n",
        block.FUEL_T, block.TripTime, elapsed, block.LandingWeight, block.DestinationEfob, toc / Units::kNm,
        tod / Units::kNm, last->GetCumulativeDistance() / Units::kNm);
    ASSERT_GT(elapsed, 15 * 60);
    EXPECT_LT(elapsed, 60 * 60);
    EXPECT_EQ(block.TripTime, elapsed / 3600 * 100 + elapsed % 3600 / 60);

    int previous = first->GetPredictedUtc();
    for (int slot = 1; slot < route->GetNumberOfWayPoints(); ++slot) {
        CWayPoint* w = route->GetWayPoint(slot);
        if (w->GetType() == END_OF_ROUTE_WAYPOINT)
            break;
        EXPECT_GE(w->GetPredictedUtc(), previous) << w->GetName();
        previous = w->GetPredictedUtc();
    }
}

TEST_F(PerformanceTrip, the_trip_burns_between_the_engines_idle_and_climb_limit_flows)
{
    ASSERT_NO_FATAL_FAILURE(Predict(122000.0, 13000.0));
    const int elapsed = route->GetEndWayPoint()->GetPredictedUtc() - route->GetWayPoint(0)->GetPredictedUtc();
    ASSERT_GT(elapsed, 15 * 60);
    // The aircraft the tables were made from burns no more than its climb limit and no less than
    // flight idle, whatever the profile.
    const A330_PerformanceTables tables;
    const double most = tables.LookUpEngineFlow(true, 0.0, 150.0) * elapsed;
    const double least = tables.LookUpEngineFlow(false, 0.0, 150.0) * elapsed;
    std::printf("[ trip ] %.0f kg in %d s: between %.0f and %.0f kg\n", block.FUEL_T, elapsed, least, most);
    EXPECT_LT(block.FUEL_T, most);
    EXPECT_GT(block.FUEL_T, least);
    // The landing weight is the take-off weight less the trip: the taxi fuel is burnt before.
    EXPECT_NEAR(manager.GetTakeoffWeight(), 122000.0 + 13000.0 - kTaxi, 1.0);
    EXPECT_NEAR(block.LandingWeight, manager.GetTakeoffWeight() - block.FUEL_T, 1.0);
}

// The T/C and the T/D keep the phase they were placed in; the leg after each is flown in the next
// phase: level at the cruise level's burn after the T/C, at flight idle after the T/D.
TEST_F(PerformanceTrip, the_legs_after_the_tc_and_the_td_burn_the_cruise_and_the_idle_flows)
{
    ASSERT_NO_FATAL_FAILURE(Predict(122000.0, 13000.0));
    const CWayPoint* toc = nullptr;
    const CWayPoint* tod = nullptr;
    for (int slot = 0; const CWayPoint* w = route->GetWayPoint(slot); ++slot) {
        if (w->GetType() == TOC_WAYPOINT)
            toc = w;
        if (w->GetType() == TOD_WAYPOINT)
            tod = w;
    }
    ASSERT_NE(toc, nullptr);
    ASSERT_NE(tod, nullptr);
    ASSERT_GT(toc->GetTimeToNext(), 1.0);
    ASSERT_GT(tod->GetTimeToNext(), 1.0);
    const A330_PerformanceTables tables;
    const double tocWeight = toc->GetFuelOnBoard() + 122000.0;
    const double cruiseFlow = toc->GetLegFuel() / toc->GetTimeToNext();
    const double climbFlow = tables.LookUpEngineFlow(true, toc->GetEstimatedAlt(), toc->GetTgtVtas());
    const double idleFlow = tables.LookUpEngineFlow(false, tod->GetEstimatedAlt(), tod->GetTgtVtas());
    std::printf("[ trip ] after the T/C %.3f kg/s (climb limit %.3f); after the T/D %.3f kg/s (idle %.3f)\n",
                cruiseFlow, climbFlow, tod->GetLegFuel() / tod->GetTimeToNext(), idleFlow);
    EXPECT_LT(cruiseFlow, 0.9 * climbFlow);
    EXPECT_GT(cruiseFlow, 0.5 * tables.LookUpFuelBurn(tocWeight, toc->GetEstimatedAlt(), 0.5));
    EXPECT_NEAR(tod->GetLegFuel(), idleFlow * tod->GetTimeToNext(), 1e-6);
}

TEST_F(PerformanceTrip, the_landing_weight_is_the_zero_fuel_weight_and_the_fuel_left_at_the_destination)
{
    ASSERT_NO_FATAL_FAILURE(Predict(122000.0, 13000.0));
    // 13 t, then 1 t: less than the trip takes.
    for (const double fuel : {13000.0, 1000.0}) {
        SCOPED_TRACE(fuel);
        manager.SetBlockFuel(fuel / 1000.0);
        Steps(40);
        EXPECT_GT(block.FUEL_T, 1000.0);
        EXPECT_NEAR(block.DestinationEfob, fuel - kTaxi - block.FUEL_T, 1.0);
        EXPECT_NEAR(manager.GetLandingWeight(), 122000.0 + block.DestinationEfob, 1.0);
        // Below the zero-fuel weight only when the taxi and the trip take more than the fuel on board.
        EXPECT_EQ(manager.GetLandingWeight() < 122000.0, block.FUEL_T + kTaxi > fuel);
    }
}

// The pilot's edit of the F-PLN: a gap after LISTO, HON deleted, then the gap cleared. Two route
// waypoints are then left, fewer than the ground needs to start the predictions, but once started
// they keep running: the trip follows the plan as its legs and its landing weight do.
TEST_F(PerformanceTrip, the_trip_follows_the_plan_once_an_edit_leaves_it_continuous_again)
{
    ASSERT_NO_FATAL_FAILURE(Predict(122000.0, 12800.0));
    ASSERT_TRUE(TripAgreesWithThePlan());
    route->InsertDiscontinuity(route->FindWayPointSlot("HON"));
    Steps(300);
    EXPECT_EQ(block.TripTime, 0) << "the destination is not predicted across the gap";
    const double gapTrip = block.FUEL_T;

    const int hon = route->FindWayPointSlot("HON");
    route->CutBetween(hon + 1, hon);
    int gap = 1;
    while (gap < route->GetNumberOfWayPoints() && route->GetWayPoint(gap)->GetType() != DISC_WAYPOINT)
        ++gap;
    ASSERT_LT(gap, route->GetNumberOfWayPoints());
    route->CutBetween(gap + 1, gap);
    ASSERT_FALSE(route->HasDiscontinuity());
    ASSERT_EQ(route->CountStandardWayPoints(), 2);

    // The cycle runs about 30 times a second: within five seconds.
    EXPECT_TRUE(RunUntil([&] { return TripAgreesWithThePlan(); }, 150))
        << "trip " << block.FUEL_T << " kg " << block.TripTime << ", legs " << LegFuelSum() << " kg "
        << DestinationTime() << ", LW " << block.LandingWeight << " TOW " << manager.GetTakeoffWeight();
    EXPECT_GT(block.FUEL_T, gapTrip);
    EXPECT_GT(block.TripTime, 0);
}

} // namespace
