/*
 * Drives a single hydraulic circuit step by step at 60 Hz and checks its pressure, reservoir level
 * and heat without the rest of the aircraft. The fixture configures the circuit once and keeps one
 * input struct, so pump selections and demands stay in force until a test changes them. The
 * circuit also carries its state from step to step, which is why the phases within a test must
 * keep their order. Limits are checked on the pressure before the small thermal term of 0.01 bar
 * per degree is added.
 */
#include "systems/HydraulicCircuit.h"

#include <gtest/gtest.h>

namespace {

constexpr double kDt = 1.0 / 60.0;

class HydraulicCircuitTest : public ::testing::Test
{
protected:
    HydraulicCircuit circuit;
    HydraulicCircuitInput in;

    void SetUp() override
    {
        HydraulicCircuitConfig config{15.0, 24.0, 0.0, 215.0, 0.98763, 100.0};
        circuit.Configure(config);
        in.AmbientTemperature = 15.0;
        in.TimeStep = kDt;
    }

    // Selection and drive are separate inputs, as a pump gives pressure only with both. The values
    // hold for all later steps.
    void PumpA(bool selected, bool driven)
    {
        in.PumpASelected = selected;
        in.PumpADriven = driven;
    }

    // The pressure that the pressure state compares: before the thermal term.
    double StatePressure() const { return circuit.GetPressure() - 0.01 * circuit.GetFluidTemperature(); }
};

TEST_F(HydraulicCircuitTest, the_low_pressure_state_falls_below_100_bar_and_recovers_only_above_120)
{
    // A new circuit starts in the low state, 1, with an empty reservoir, before any step has run.
    EXPECT_EQ(circuit.GetPressureState(), 1);
    EXPECT_DOUBLE_EQ(circuit.GetReservoirLevel(), 0.0);

    PumpA(true, true);
    for (int n = 0; n < 600; ++n)
        circuit.Step(in);
    EXPECT_EQ(circuit.GetPressureState(), 0);
    EXPECT_NEAR(circuit.GetIndicatedPressure(), 215.0, 15.0);
    EXPECT_TRUE(circuit.IsPressureNormal());

    // Both pumps off, no auxiliary source: the accumulator bleeds down.
    PumpA(false, true);
    double previous = StatePressure();
    int steps = 0;
    while (circuit.GetPressureState() == 0 && steps < 20000) {
        // Keeps the reading from before the step, so that after the loop previous and the current
        // pressure lie on either side of the switching point.
        previous = StatePressure();
        circuit.Step(in);
        ++steps;
        EXPECT_LE(StatePressure(), previous + 1e-9) << steps;
    }
    ASSERT_EQ(circuit.GetPressureState(), 1);
    // The last reading before the change must still be at least 100 bar and the one after it below
    // 100, which pins the threshold to a single step.
    EXPECT_GE(previous, 100.0);
    EXPECT_LT(StatePressure(), 100.0);
    EXPECT_GT(steps, 600); // 0.05 bar a step and the demand term

    // Back up: between 100 and 120 bar the state stays low.
    PumpA(true, true);
    bool seenBetween = false;
    steps = 0;
    while (circuit.GetPressureState() == 1 && steps < 2000) {
        circuit.Step(in);
        ++steps;
        // Checked only while the state is still low, since the step that clears it ends above 120
        // bar. The flag proves that some step really fell between 100 and 120 bar, so the
        // hysteresis was exercised and not jumped over.
        if (circuit.GetPressureState() == 1) {
            EXPECT_LE(StatePressure(), 120.0 + 1e-9);
            seenBetween = seenBetween || StatePressure() > 100.0;
        }
    }
    EXPECT_TRUE(seenBetween);
    EXPECT_EQ(circuit.GetPressureState(), 0);
    EXPECT_GT(StatePressure(), 120.0);
}

TEST_F(HydraulicCircuitTest, a_pump_selected_but_not_driven_gives_nothing)
{
    PumpA(true, false);
    for (int n = 0; n < 300; ++n)
        circuit.Step(in);
    EXPECT_DOUBLE_EQ(circuit.GetPumpAPressure(), 0.0);
    EXPECT_TRUE(circuit.IsPumpSelected());
    // With no pump pressure the reading is 0.01 bar per degree of fluid, so a fluid at 15 deg C
    // shows 0.15 bar.
    EXPECT_LT(circuit.GetIndicatedPressure(), 2.0); // the thermal term only
    EXPECT_EQ(circuit.GetPressureState(), 1);

    // The auxiliary source alone pressurises the circuit through its surge and correction.
    in.AuxiliaryPressure = 1;
    for (int n = 0; n < 60; ++n)
        circuit.Step(in);
    EXPECT_TRUE(circuit.HasAuxiliaryPressure());
    EXPECT_GT(circuit.GetIndicatedPressure(), 0.0);
}

TEST_F(HydraulicCircuitTest, the_pressure_stays_within_0_and_300_bar_before_the_thermal_term)
{
    PumpA(true, true);
    // Builds up pump pressure first; the transfer set after each step acts from the following one.
    for (int n = 0; n < 120; ++n) {
        circuit.Step(in);
        circuit.SetTransferInput(true, 5000.0);
    }
    for (int n = 0; n < 1200; ++n) {
        circuit.SetTransferInput(true, 5000.0);
        circuit.Step(in);
        // A transfer of 5000 is far beyond the range, so the pressure must run into the 300 bar
        // limit and stay there, as the check after the loop confirms.
        ASSERT_LE(StatePressure(), 300.0 + 1e-9);
    }
    EXPECT_NEAR(StatePressure(), 300.0, 1e-9);

    circuit.SetTransferInput(true, -5000.0);
    for (int n = 0; n < 1200; ++n) {
        circuit.SetTransferInput(true, -5000.0);
        circuit.Step(in);
        ASSERT_GE(circuit.GetPressure(), 0.0);
    }
    EXPECT_NEAR(StatePressure(), 0.0, 1e-9);
}

TEST_F(HydraulicCircuitTest, the_reservoir_level_stays_within_0_and_100_percent)
{
    PumpA(true, true);
    for (int n = 0; n < 6000; ++n) {
        // The offset changes over every 300 steps (5 s) while the demand climbs from 0 to 49.5 and
        // drops back every 100 steps. The 6000 steps cover ten full offset cycles.
        circuit.SetLevelOffset(n % 600 < 300);
        in.Demand = (n % 100) * 0.5;
        circuit.Step(in);
        ASSERT_GE(circuit.GetReservoirLevel(), 0.0);
        ASSERT_LE(circuit.GetReservoirLevel(), 100.0);
    }
    // Rules out a level that met the limits merely by staying at 0.
    EXPECT_GT(circuit.GetReservoirLevel(), 1.0);
}

TEST_F(HydraulicCircuitTest, pump_pressures_by_number_and_the_heat_faults)
{
    PumpA(true, true);
    in.PumpBSelected = 1;
    for (int n = 0; n < 120; ++n)
        circuit.Step(in);
    EXPECT_GT(circuit.GetPumpPressure(0), 100.0);
    EXPECT_DOUBLE_EQ(circuit.GetPumpPressure(1), 0.0); // selected, not driven
    EXPECT_DOUBLE_EQ(circuit.GetPumpPressure(2), 0.0);
    // Numbers other than 0 and 1 read as 0 bar, negative ones included.
    EXPECT_DOUBLE_EQ(circuit.GetPumpPressure(-1), 0.0);

    const double heat = circuit.GetHeat();
    circuit.RaiseHeat();
    // One call is worth one step: heat rises at 2 per second, here 2 / 60 = 0.033, and LowerHeat
    // takes it down at a quarter of that rate. ResetHeat returns to 50, not to 0.
    EXPECT_NEAR(circuit.GetHeat(), heat + 2.0 * kDt, 1e-12);
    circuit.ResetHeat();
    EXPECT_DOUBLE_EQ(circuit.GetHeat(), 50.0);
    circuit.LowerHeat();
    EXPECT_NEAR(circuit.GetHeat(), 50.0 - 0.5 * kDt, 1e-12);
}

} // namespace
