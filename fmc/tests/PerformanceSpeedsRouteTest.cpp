// The speeds and levels of a shipped company route, as the calculation cycle
// leaves them once a recalculation has completed.
#include "fmc/tests/PerformanceFixture.h"

#include "core/FmcSharedData.h"
#include "core/Units.h"

namespace {

class PerformanceSpeedsRoute : public PerformanceFixture
{
protected:
    void SetUp() override
    {
        PerformanceFixture::SetUp();
        block.FmsPhase = 1;
        block.OnGround = true;
    }

    // EGLL to KJFK at FL350 and CI 30 with ZFW 170 t and 60 t of fuel.
    void Predict()
    {
        ASSERT_TRUE(LoadCompanyRoute("EGLL_KJFK_001"));
        EnterInitialData(350, 30, 170000.0, 60000.0);
        ASSERT_TRUE(RunUntil([&] { return block.Perf.PerformanceStatus == -1; }));
        Steps(20);
    }
};

TEST_F(PerformanceSpeedsRoute, a_recalculated_company_route_has_its_levels_and_managed_climb_speed)
{
    Predict();
    // TOW about 230 t: r = 401.6; table 7 at CI/10 = 3 gives 277, raised to 280.
    EXPECT_EQ(block.RecMaxFlightLevel, 400);
    EXPECT_EQ(block.OptimumFlightLevel, 280);
    // The climb CAS of table 27 at 230 t.
    EXPECT_NEAR(block.TargetCas, 235.6 * Units::kKnotLegacy, 1e-9);
}

TEST_F(PerformanceSpeedsRoute, a_speed_limit_entry_is_taken_within_one_round_of_the_cycle)
{
    Predict();
    block.ClimbSpeedLimitEntry = {true, 220.0 * Units::kKnotLegacy, true, 6000.0 * Units::kFoot};
    ASSERT_TRUE(RunUntil([&] { return !block.ClimbSpeedLimitEntry.speedEntered; }, 9));
    EXPECT_DOUBLE_EQ(block.ClimbSpeedLimit.Speed, 220.0 * Units::kKnotLegacy);
    EXPECT_DOUBLE_EQ(block.ClimbSpeedLimit.Altitude, 6000.0 * Units::kFoot);
}

} // namespace
