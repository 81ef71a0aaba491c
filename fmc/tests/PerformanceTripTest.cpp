// The trip predictions of the company route EGCC-EGLL 001 on the ground (FL200, CI 30, ZFW 122 t,
// 13 t of fuel): the trip time is the time the plan's legs take, the landing weight is what the
// fuel left at the destination leaves, and the predicted times grow along the plan.
#include "core/FmcSharedData.h"
#include "core/Units.h"
#include "flightplan/CWayPoint.h"
#include "fmc/tests/PerformanceFixture.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class PerformanceTrip : public PerformanceFixture
{
protected:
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
        ASSERT_TRUE(RunUntil([&] { return block.Perf.PerformanceStatus == -1; }));
        ASSERT_TRUE(RunUntilSettled());
        Steps(20); // the fuel predictions run every ninth call
    }
};

TEST_F(PerformanceTrip, the_trip_time_is_the_time_the_legs_take_and_the_times_grow_along_the_plan)
{
    ASSERT_NO_FATAL_FAILURE(Predict(122000.0, 13000.0));
    CWayPoint* first = route->GetWayPoint(0);
    CWayPoint* last = route->GetEndWayPoint();
    ASSERT_NE(last, nullptr);
    const int elapsed = last->GetPredictedUtc() - first->GetPredictedUtc();
    std::printf("[ trip ] %.0f kg, %04d, %d s to the destination; LW %.0f kg, EFOB %.0f kg\n", block.FUEL_T,
                block.TripTime, elapsed, block.LandingWeight, block.DestinationEfob);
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

TEST_F(PerformanceTrip, the_landing_weight_is_the_zero_fuel_weight_and_the_fuel_left_at_the_destination)
{
    ASSERT_NO_FATAL_FAILURE(Predict(122000.0, 13000.0));
    // 13 t, then 2 t: less than the trip takes.
    for (const double fuel : {13000.0, 2000.0}) {
        SCOPED_TRACE(fuel);
        manager.SetBlockFuel(fuel / 1000.0);
        Steps(40);
        EXPECT_GT(block.FUEL_T, 2000.0);
        EXPECT_NEAR(block.DestinationEfob, fuel - block.FUEL_T, 1.0);
        EXPECT_NEAR(manager.GetLandingWeight(), 122000.0 + block.DestinationEfob, 1.0);
        // Below the zero-fuel weight only when the trip takes more than the fuel on board.
        EXPECT_EQ(manager.GetLandingWeight() < 122000.0, block.FUEL_T > fuel);
    }
}

} // namespace
