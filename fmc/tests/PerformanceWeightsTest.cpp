/*
 * Checks how the performance manager turns weight, fuel and centre of gravity entries into the
 * values it keeps in the shared block. Entries go in as tonnes and are read back in kilograms,
 * partly from the block and partly through the manager's getters, so a test also shows that the
 * two agree. Each test starts in the preflight phase with the block fuel marked as entered, and
 * the tests of in-flight behaviour then move the phase to 4 themselves. Where the weight-changed
 * flag matters, the manager's cycle has to run until its weight step has consumed the flag.
 */
#include "fmc/tests/PerformanceFixture.h"

#include "core/FmcSharedData.h"
#include "flightplan/tests/PlaceRecord.h"

class PerformanceWeights : public PerformanceFixture
{
protected:
    void SetUp() override
    {
        PerformanceFixture::SetUp();
        block.FmsPhase = 1; // PREFLIGHT
        block.BLOCK.entered = true;
    }

    // Runs the cycle until its weight step has taken the weight-changed flag.
    void TakeWeightChange()
    {
        // The route update is driven to its end before the performance cycle is called.
        while (!route->IsRouteUpdateComplete())
            route->DoRouteManagement();
        // The call comes before the test of the step, so a counter that already stands at 1 still
        // gets at least one pass.
        do
            manager.PerformanceMain(State());
        while (manager.GetRoundRobinStep() != 1);
    }
};

TEST_F(PerformanceWeights, a_block_entry_is_held_to_0_to_111_t)
{
    struct Case
    {
        double tonnes;
        double kg;
    };
    // 150 t and -3 t lie outside the range and are pulled to its ends, 60 t passes unchanged, and
    // 111 t shows that the upper limit itself is allowed.
    for (const Case c :
         {Case{150.0, 111000.0}, Case{-3.0, 0.0}, Case{60.0, 60000.0}, Case{111.0, 111000.0}}) {
        manager.SetBlockFuel(c.tonnes);
        EXPECT_DOUBLE_EQ(block.FUEL_NOW, c.kg) << c.tonnes;
        EXPECT_DOUBLE_EQ(block.PerfBlockFuel, c.kg) << c.tonnes;
        EXPECT_DOUBLE_EQ(manager.GetFuelOnBoard(), c.kg) << c.tonnes;
    }
}

TEST_F(PerformanceWeights, a_take_off_weight_change_of_exactly_100_kg_is_no_weight_change)
{
    // Fuel entries whose kilograms are exact, so that the step is exactly 100 kg; the taxi
    // fuel is not a change.
    block.FUEL_X = 200.0;
    // 170,000 kg and 500 kg of fuel less 200 kg of taxi fuel give a take-off weight of 170,300 kg,
    // the base for the steps below.
    manager.SetZeroFuelWeight(170.0);
    manager.SetBlockFuel(0.5);
    TakeWeightChange();
    // Computing again from the same inputs must leave the flag down. If it were still up here, the
    // 100 kg check below would fail for the wrong reason.
    manager.ComputeWeights();
    ASSERT_FALSE(manager.HasWeightChanged()) << "the same weights again";

    // The fuel goes from 500 to 600 kg, a step of exactly 100 kg, so the limit itself does not
    // count as a change.
    manager.SetFuelOnBoard(0.6);
    EXPECT_FALSE(manager.HasWeightChanged()) << "100 kg";
    // From 600 to 700.1 kg the step is just over the limit.
    manager.SetFuelOnBoard(0.7001);
    EXPECT_TRUE(manager.HasWeightChanged()) << "100.1 kg";
}

TEST_F(PerformanceWeights, preflight_entries_set_the_weights_of_the_block)
{
    // The taxi fuel is in kilograms. It comes off the take-off weight but stays in the gross
    // weight, hence 230,000 against 229,800.
    block.FUEL_X = 200.0;
    manager.SetZeroFuelWeight(170.0);
    manager.SetBlockFuel(60.0);
    EXPECT_DOUBLE_EQ(block.ZfwOutput, 170000.0);
    EXPECT_DOUBLE_EQ(block.GW_NOW, 230000.0);
    EXPECT_DOUBLE_EQ(manager.GetZeroFuelWeight(), 170000.0);
    // The take-off weight is this entry's: ZFW and block less the taxi, at once.
    EXPECT_DOUBLE_EQ(manager.GetTakeoffWeight(), 230000.0 - 200.0);
    // Only the zero-fuel weight changes and the 60 t of block fuel stay: 120 + 60 = 180 t before
    // the taxi fuel.
    manager.SetZeroFuelWeight(120.0);
    EXPECT_DOUBLE_EQ(manager.GetTakeoffWeight(), 180000.0 - 200.0);
    manager.SetBlockFuel(12.0);
    EXPECT_DOUBLE_EQ(manager.GetTakeoffWeight(), 132000.0 - 200.0);
}

TEST_F(PerformanceWeights, after_preflight_entries_no_longer_recompute_but_recompute_weights_does)
{
    manager.SetZeroFuelWeight(170.0);
    manager.SetBlockFuel(60.0);
    // The phase changes only after the entries, so the block already holds the preflight gross
    // weight of 230,000 kg.
    block.FmsPhase = 4; // CRUISE
    block.FUEL_X = 0.0;
    // In preflight this entry would make the gross weight 170 + 50 = 220 t; here it must stay at
    // 230 t.
    manager.SetFuelOnBoard(50.0);
    EXPECT_DOUBLE_EQ(block.GW_NOW, 230000.0) << "ComputeWeights does nothing in flight";
    // The gross weight is written directly, and with no taxi fuel the recomputed take-off weight
    // must equal it.
    block.GW_NOW = 220000.0;
    manager.RecomputeWeights();
    EXPECT_DOUBLE_EQ(manager.GetTakeoffWeight(), 220000.0);
    EXPECT_DOUBLE_EQ(manager.GetLandingWeight(), 170000.0) << "no end waypoint: no fuel at the end";
}

TEST_F(PerformanceWeights, the_gross_weight_sets_the_zero_fuel_weight_and_the_cg_keeps_its_offset)
{
    manager.SetBlockFuel(40.0);
    // The fuel stays as entered and the zero-fuel weight gives way: 150 - 40 = 110 t.
    manager.SetGrossWeight(150.0);
    EXPECT_DOUBLE_EQ(manager.GetGrossWeightNow(), 150000.0);
    EXPECT_DOUBLE_EQ(block.ZfwOutput, 110000.0);

    block.FmsInputs.centreOfGravity = 25.0;
    // 28 entered while the input reads 25 leaves an offset of 3, so an input of 26 gives 29 after
    // the update.
    manager.SetCg(28.0);
    EXPECT_DOUBLE_EQ(manager.GetCgNow(), 28.0);
    block.FmsInputs.centreOfGravity = 26.0;
    manager.UpdateCg();
    EXPECT_DOUBLE_EQ(manager.GetCgNow(), 29.0);
}

TEST_F(PerformanceWeights, fuel_burns_at_the_fuel_flow_and_stops_at_empty)
{
    block.FUEL_NOW = 1000.0;
    // The flow is per hour: 3600 kg/h over 3600 s.
    block.FmsInputs.totalFuelFlow = 3600.0f; // 1 kg/s
    // No elapsed time burns nothing, and the false result says so.
    EXPECT_FALSE(manager.BurnFuel(0.0));
    EXPECT_DOUBLE_EQ(block.FUEL_NOW, 1000.0);
    EXPECT_TRUE(manager.BurnFuel(20.0));
    EXPECT_DOUBLE_EQ(block.FUEL_NOW, 980.0);
    // 2000 s would take 2000 kg from the 980 left. The fuel stops at zero instead of going
    // negative, and the call still reports a burn.
    EXPECT_TRUE(manager.BurnFuel(2000.0));
    EXPECT_DOUBLE_EQ(block.FUEL_NOW, 0.0);
}

TEST_F(PerformanceWeights, the_gross_weight_follows_the_fuel_on_the_ground_and_burns_in_flight)
{
    block.ZfwOutput = 170000.0;
    block.FUEL_NOW = 60000.0;
    block.FmsInputs.totalFuelFlow = 7200.0f; // 2 kg/s
    EXPECT_TRUE(manager.UpdateGrossWeight(0.0)) << "PREFLIGHT takes the sum whatever the time";
    EXPECT_DOUBLE_EQ(block.GW_NOW, 230000.0);

    block.FmsPhase = 4;
    // In flight a step of 0.05 ms is too short to be applied, and the call returns false.
    EXPECT_FALSE(manager.UpdateGrossWeight(0.00005));
    // 10 s at 2 kg/s take 20 kg from 230,000.
    EXPECT_TRUE(manager.UpdateGrossWeight(10.0));
    EXPECT_DOUBLE_EQ(block.GW_NOW, 229980.0);
}

TEST_F(PerformanceWeights, the_fuel_estimate_follows_the_distance_and_a_discontinuity_needs_none)
{
    ASSERT_TRUE(LoadCompanyRoute("EGCC_EGLL_001"));
    ASSERT_TRUE(RunSweep());
    const double distance = route->UpdateDistanceToDestination();
    ASSERT_GT(distance, 100000.0);
    // The estimate is linear in the distance: 200,000 would give 1,700 kg.
    EXPECT_DOUBLE_EQ(manager.EstimateFuelFromDistance(), distance * 0.0085);

    // The gap is placed inside the route, and a negative result from PlaceRecord would mean that
    // it is not there.
    ASSERT_GE(PlaceRecord(*route, 2, PositionPoint("", DISC_WAYPOINT, 0.0, 0.0)), 0);
    ASSERT_TRUE(RunSweep());
    // The distance reads -1 across a gap. The estimate must turn that into zero, not multiply it
    // into a small negative fuel.
    ASSERT_EQ(route->UpdateDistanceToDestination(), -1.0);
    EXPECT_EQ(manager.EstimateFuelFromDistance(), 0.0);
}

TEST_F(PerformanceWeights, reset_puts_back_the_default_zero_fuel_weight)
{
    manager.SetZeroFuelWeight(170.0);
    manager.SetWeightChanged();
    // The entered 170 t must give way to the default, which is kept in kilograms.
    manager.Reset();
    EXPECT_DOUBLE_EQ(manager.GetZeroFuelWeight(), 128950.0);
}

TEST_F(PerformanceWeights, the_fuel_refresh_of_the_cycle_keeps_a_weight_change_for_its_weight_step)
{
    manager.SetWeightChanged();
    // If the refresh cleared the flag, the weight step would never see the change.
    manager.UpdateFuelWeights();
    EXPECT_TRUE(manager.HasWeightChanged());
    TakeWeightChange();
    EXPECT_FALSE(manager.HasWeightChanged());
}
