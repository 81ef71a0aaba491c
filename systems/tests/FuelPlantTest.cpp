/*
 * Checks the fuel pump, tank and valve classes alone, with no shared record or fuel system around
 * them. Inputs go in through set-up, command and update calls, and results are read back through
 * getters. The pump and valve depend on accumulated update time, so the number and length of
 * updates decide the outcome. The tank tests centre on limits: contents stay between empty and
 * capacity, and a running refuel shuts out other flows.
 */
#include "systems/CFuelPump.h"
#include "systems/CFuelTank.h"
#include "systems/CFuelValve.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double kFuelStep = 4.0 / 60.0;

// Returned by value, so each test starts with a stopped pump with no run time or latched fault
// behind it.
CFuelPump Pump()
{
    CFuelPumpSetUp setUp;
    setUp.NominalFlow = 0.35;
    setUp.NominalPressure = 25.0;
    setUp.DryRunLimit = 350.0;
    CFuelPump pump;
    pump.SetUp(setUp);
    return pump;
}

void RunPump(CFuelPump& pump, double seconds, double dt = 0.1)
{
    // The small margin absorbs rounding in the summed time. Ten additions of 0.1 give slightly
    // less than 1.0, which would otherwise cause an eleventh update.
    for (double t = 0.0; t < seconds - 1e-9; t += dt)
        pump.Update(dt);
}

TEST(FuelPump, spins_up_with_fuel_before_it_counts_as_running)
{
    CFuelPump pump = Pump();
    pump.SetCommand(true, true);
    // Five updates reach 0.5 s: the flow is already nominal while the pump still reports low
    // pressure. The sixth update makes it count as running.
    RunPump(pump, 0.5);
    EXPECT_FALSE(pump.IsRunning());
    EXPECT_TRUE(pump.LowPressure());
    EXPECT_DOUBLE_EQ(pump.GetFlow(), 0.35);
    pump.Update(0.1);
    EXPECT_TRUE(pump.IsRunning());
    EXPECT_FALSE(pump.LowPressure());
    EXPECT_EQ(pump.GetStatus(), 3);

    pump.SetCommand(false, true);
    pump.Update(0.1);
    EXPECT_FALSE(pump.IsRunning());
    EXPECT_EQ(pump.GetFlow(), 0.0);
    EXPECT_EQ(pump.GetStatus(), 1);
}

TEST(FuelPump, running_dry_past_its_limit_faults)
{
    CFuelPump pump = Pump();
    pump.SetCommand(true, false);
    // 350 one-second updates land exactly on the dry-run limit, which does not trip yet; the next
    // one exceeds it.
    RunPump(pump, 350.0, 1.0);
    EXPECT_FALSE(pump.IsDryRunFault());
    EXPECT_TRUE(pump.LowPressure());
    pump.Update(1.0);
    EXPECT_TRUE(pump.IsDryRunFault());
    EXPECT_EQ(pump.GetStatus(), 4);
    EXPECT_TRUE(pump.UpdateFaultLatch());
}

TEST(FuelPump, hours_of_running_with_fuel_do_not_delay_the_dry_run_fault)
{
    CFuelPump pump = Pump();
    pump.SetCommand(true, true);
    RunPump(pump, 3600.0, 1.0);
    // Running with fuel must leave the dry time at zero, so that 351 s without fuel are enough to
    // fault after an hour of normal running.
    EXPECT_EQ(pump.GetDryRunTime(), 0.0);
    pump.SetCommand(true, false);
    RunPump(pump, 351.0, 1.0);
    EXPECT_TRUE(pump.IsDryRunFault());
}

TEST(FuelPump, a_failure_latches_while_running_and_clears)
{
    CFuelPump pump = Pump();
    pump.SetCommand(true, true);
    RunPump(pump, 1.0);
    // Fail and ClearFailure act at once, with no Update between them and the checks, and clearing
    // returns to status 3 without a new spin-up.
    pump.Fail();
    EXPECT_TRUE(pump.LowPressure());
    EXPECT_EQ(pump.GetStatus(), 6);
    EXPECT_TRUE(pump.UpdateFaultLatch());
    pump.ClearFailure();
    EXPECT_FALSE(pump.UpdateFaultLatch());
    EXPECT_EQ(pump.GetStatus(), 3);
}

TEST(FuelTank, set_up_holds_the_fuel_to_the_capacity)
{
    CFuelTank tank;
    tank.SetUp(5000.0, 3650.0, 0.978686);
    // The capacity is given as a volume and the contents as a mass: 3650 x 0.801 = 2923.65 kg, so
    // the 5000 kg start is cut to that.
    EXPECT_NEAR(tank.GetCapacityMass(), 2923.65, 1e-9);
    EXPECT_NEAR(tank.GetFuel(), 2923.65, 1e-9);
    EXPECT_EQ(tank.GetTemperature(), 15.0);
    EXPECT_TRUE(tank.IsFull());

    CFuelTank negative;
    negative.SetUp(-10.0, 3650.0, 1.0);
    EXPECT_EQ(negative.GetFuel(), 0.0);
    negative.SetUp(100.0, -1.0, 1.0); // ignored
    EXPECT_EQ(negative.GetFuel(), 0.0);
    EXPECT_NEAR(negative.GetCapacityMass(), 2923.65, 1e-9);
}

TEST(FuelTank, an_overfill_spills_and_leaves_the_tank_at_its_capacity)
{
    CFuelTank tank;
    tank.SetUp(2900.0, 3650.0, 1.0);
    // A negative flow adds fuel: 2900 + 50 = 2950 kg, and the 26.35 kg above capacity are returned
    // as spill.
    const double spill = tank.Consume(1.0, -50.0, 15.0);
    EXPECT_NEAR(spill, 26.35, 1e-9);
    EXPECT_TRUE(tank.IsOverflowed());
    EXPECT_NEAR(tank.GetVolume(), 3650.0, 1e-9);
    EXPECT_NEAR(tank.GetFuel(), 2923.65, 1e-9);
    // The overflow flag describes the last call only, so an ordinary draw clears it.
    EXPECT_EQ(tank.Consume(1.0, 10.0, 15.0), 0.0);
    EXPECT_FALSE(tank.IsOverflowed());
    EXPECT_NEAR(tank.GetFuelRate(), -10.0, 1e-9);

    tank.Consume(1.0, 1e6, 15.0); // more than it holds
    EXPECT_EQ(tank.GetFuel(), 0.0);
}

TEST(FuelTank, refuelling_moves_at_most_the_gap_and_ends_on_the_target)
{
    struct Case
    {
        double start, target;
        // Contents after each call of RefuelStep. A step moves 100 kg up or down, and the last one
        // covers just the remaining gap, so the target is met without overshoot.
        std::vector<double> steps;
    } cases[] = {
        {0.0, 250.0, {100.0, 200.0, 250.0}},
        {0.0, 1000.0, {100.0, 200.0, 300.0, 400.0, 500.0, 600.0, 700.0, 800.0, 900.0, 1000.0}},
        {999.8370558,
         40.0,
         {899.8370558, 799.8370558, 699.8370558, 599.8370558, 499.8370558, 399.8370558, 299.8370558,
          199.8370558, 99.8370558, 40.0}},
        {2800.0, 5000.0, {2900.0, 2923.65}}, // target held to the capacity
        {50.0, -100.0, {0.0}},               // and to empty
    };
    for (const Case& c : cases) {
        CFuelTank tank;
        tank.SetUp(c.start, 3650.0, 1.0);
        tank.StartRefuel(c.target);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            ASSERT_TRUE(tank.IsRefuelling()) << c.target << " step " << i;
            tank.RefuelStep();
            EXPECT_NEAR(tank.GetFuel(), c.steps[i], 1e-6) << c.target << " step " << i;
        }
        EXPECT_FALSE(tank.IsRefuelling()) << c.target;
        // A zero flow after the refuel must report no spill, including where the tank was filled
        // to capacity.
        EXPECT_EQ(tank.Consume(1.0, 0.0, 15.0), 0.0);
    }
}

TEST(FuelTank, while_refuelling_it_takes_no_other_flow)
{
    CFuelTank tank;
    tank.SetUp(0.0, 3650.0, 1.0);
    tank.StartRefuel(1000.0);
    tank.Consume(1.0, 50.0, 15.0);
    tank.AddFuelIfNotRefuelling(30.0);
    EXPECT_EQ(tank.GetFuel(), 0.0);
    tank.AddFuel(30.0); // the panel refuelling still adds
    EXPECT_EQ(tank.GetFuel(), 30.0);
}

TEST(FuelValve, opens_after_its_travel_on_powered_updates_only)
{
    CFuelValve valve;
    valve.SetUp({0.5, CFuelValve::kClosed});
    valve.CommandOpen();
    // An unpowered update must not count towards the travel.
    valve.Update(kFuelStep, false);
    EXPECT_EQ(valve.GetState(), CFuelValve::kClosed);
    // Seven steps make 0.467 s, short of the 0.5 s travel. The eighth reaches 0.533 s and opens
    // the valve; the position keeps that overshoot of 1/30.
    for (int i = 1; i <= 7; ++i) {
        valve.Update(kFuelStep, true);
        EXPECT_EQ(valve.GetState(), CFuelValve::kOpening) << i;
    }
    valve.Update(kFuelStep, true);
    EXPECT_TRUE(valve.IsOpen());
    EXPECT_NEAR(valve.GetPosition(), 0.5 + 1.0 / 30.0, 1e-12);
    valve.CommandClose();
    valve.Update(kFuelStep, true);
    EXPECT_EQ(valve.GetState(), CFuelValve::kClosing);

    CFuelValve forced;
    forced.SetUp({2.0, CFuelValve::kClosed});
    // Skips the travel without an update and sets the position to the full 2.0.
    forced.ForceOpen();
    EXPECT_TRUE(forced.IsOpen());
    EXPECT_EQ(forced.GetPosition(), 2.0);
}

} // namespace
