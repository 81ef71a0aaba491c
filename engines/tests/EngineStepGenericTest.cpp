/*
 * Runs the same container with the generic engine type selected and checks the inputs it prepares
 * for that model, the bus signals and the forces. The record supplies switches, levers, manifold
 * pressures and malfunctions; each step turns them into generic inputs, which the tests read back
 * through GetGenericInputs. Timing matters throughout: fuel follows the start air of the step
 * before, and a failed engine loses command per step and not per second.
 */
#include "engines/tests/EngineContainerFixture.h"

#include "core/BusSignals.h"
#include "core/Units.h"
#include "engines/FADEC.h"
#include "engines/SimpleEngineModel.h"

namespace {

// The generic type has no signals 71 to 74, and its N1 prediction is checked separately because
// its validity follows the FADEC.
constexpr int kGenericSignals[] = {60, 61, 62, 63, 64, 65, 66, 67, 68, 69};

// The type is chosen in the constructor, after the base fixture is built and before the test body,
// so no step runs with another type.
struct EngineStepGenericTest : EngineContainerFixture
{
    EngineStepGenericTest() { SelectType(3); }
};

TEST_F(EngineStepGenericTest, engines_on_sets_both_generic_engines_running_with_valid_bus_values)
{
    EnginesOn();
    Step(90); // it lights off 2 s after its N2 passed half of idle
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(Engine(s).engineRunning, 1) << s;
        EXPECT_GT(Engine(s).engineN1, 15.0) << s;
        EXPECT_TRUE(engines->GetFadec(s)->IsPowered()) << s;
        EXPECT_EQ(LriHealth(KWP0001_02_Engines::kFirstLri + s), 1) << s;
        for (int signal : kGenericSignals) {
            EXPECT_EQ(Signal(signal, s).valid, 1) << signal << " side " << s;
            EXPECT_EQ(Signal(signal, s).sourceLri, KWP0001_02_Engines::kFirstLri + s) << signal;
        }
        EXPECT_DOUBLE_EQ(Signal(bussignal::kN1, s).GetDouble(), Engine(s).engineN1);
        EXPECT_DOUBLE_EQ(Signal(bussignal::kOilTemperature, s).GetDouble(), Engine(s).oilTemperature);
        EXPECT_DOUBLE_EQ(Signal(bussignal::kOilQuantity, s).GetDouble(), Engine(s).oilQuantity);
        EXPECT_DOUBLE_EQ(Signal(bussignal::kFuelUsed, s).GetDouble(), engines->GetFuelUsed(s));
        FadecOutputWord prediction;
        engines->GetFadec(s)->GetPredictionOutput(prediction);
        // The word's status decides whether the bus signal is valid, but the value is sent either
        // way, so it is compared in both cases.
        EXPECT_EQ(Signal(bussignal::kN1Predict, s).valid,
                  prediction.status == FadecOutputWord::kValid ? 1 : 0);
        EXPECT_DOUBLE_EQ(Signal(bussignal::kN1Predict, s).GetDouble(), prediction.value);
    }
    EXPECT_EQ(R().mcduFms.n1ModeAvailable, 0);
}

TEST_F(EngineStepGenericTest, unpowered_fadec_invalidates_every_signal_of_its_engine)
{
    // Power came on more than 300 s ago; masters and mode selector off, engines stopped.
    Step(static_cast<int>(300.0 / kHalfStep) + 2);
    for (int s = 0; s < 2; ++s) {
        EXPECT_FALSE(engines->GetFadec(s)->IsPowered()) << s;
        EXPECT_EQ(LriHealth(KWP0001_02_Engines::kFirstLri + s), 0);
        for (int signal : kGenericSignals)
            EXPECT_EQ(Signal(signal, s).valid, 0) << signal;
        EXPECT_EQ(Signal(bussignal::kN1Predict, s).valid, 0);
    }
}

TEST_F(EngineStepGenericTest, starter_valve_needs_more_than_one_percent_of_manifold_pressure)
{
    R().panels.engineStartSwitch1 = 1;
    R().panels.engineStartSwitch3 = 1;
    // Exactly 1 % above ambient must leave the valve shut, because the comparison is strict.
    R().aircraftState.bleedLeftManifoldPressure = Units::kIsaSeaLevelPressure * 1.01;
    Step(1);
    EXPECT_EQ(engines->GetGenericInputs(0).StarterValve, 0);
    // The input is the pressure above ambient: 1.01 x 101325 - 101325 = 1013.25 Pa. At 1.0101 it
    // is about 1023.4 Pa, which opens the valve.
    EXPECT_NEAR(engines->GetGenericInputs(0).ManifoldPressure, 1013.25, 1e-6);
    R().aircraftState.bleedLeftManifoldPressure = Units::kIsaSeaLevelPressure * 1.0101;
    Step(1);
    EXPECT_EQ(engines->GetGenericInputs(0).StarterValve, 1);
    EXPECT_EQ(engines->GetGenericInputs(1).StarterValve, 0); // master 2 off, no MAN START
    // Manual start opens the valve with the master switch still off. The manifold is at 110000 Pa,
    // 8675 above ambient and well past the 1 %.
    R().panels.manStartSwitch[1] = 1;
    R().aircraftState.bleedRightManifoldPressure = 110000.0;
    Step(1);
    EXPECT_EQ(engines->GetGenericInputs(1).StarterValve, 1);
    EXPECT_EQ(engines->GetGenericInputs(1).ManualStart, 1);
}

TEST_F(EngineStepGenericTest, fuel_on_follows_start_air_one_step_late)
{
    R().panels.engineStartSwitch1 = 1;
    R().aircraftState.fuelFeedEngine1 = 1;
    Step(1);
    EXPECT_EQ(engines->GetGenericInputs(0).FuelOn, 1); // no start input: fuel with the master switch
    // The start input needs manifold pressure with it to give start air. Fuel is then withheld,
    // but from the step after, because the fuel decision uses the start air stored by the previous
    // step.
    R().panels.engineStartInputA = 1;
    R().aircraftState.bleedLeftManifoldPressure = 150000.0;
    Step(1);
    EXPECT_EQ(engines->GetGenericInputs(0).StartAir, 1);
    EXPECT_EQ(engines->GetGenericInputs(0).FuelOn, 1); // start air of the previous step was off
    Step(1);
    EXPECT_EQ(engines->GetGenericInputs(0).FuelOn, 0);
    R().panels.engineStartInputA = 0;
    Step(1);
    // Start air ends in this step, yet the fuel decision still sees it on; fuel returns with the
    // next step.
    EXPECT_EQ(engines->GetGenericInputs(0).FuelOn, 0);
    Step(1);
    EXPECT_EQ(engines->GetGenericInputs(0).FuelOn, 1);
}

TEST_F(EngineStepGenericTest, failed_engine_command_runs_down_by_a_hundredth_per_step)
{
    EnginesOn();
    SetLever(0, 80.0);
    Step(10);
    const double command = engines->GetGenericInputs(0).LeverCommand;
    // Leaves room for the two subtractions, so the command cannot reach 0 during the test.
    ASSERT_GT(command, 0.5);
    // The array starts at malfunction 21, so its index is the number minus 21.
    R().systemStatus.malfunctions21[SystemStatusArea::kEngine1FailMalfunction - 21].active = 1;
    Step(1);
    EXPECT_NEAR(engines->GetGenericInputs(0).LeverCommand, command - 0.01, 1e-9);
    Step(1);
    // The run-down continues from the value of the step before: two steps take off 0.02, whatever
    // the step length is.
    EXPECT_NEAR(engines->GetGenericInputs(0).LeverCommand, command - 0.02, 1e-9);
}

TEST_F(EngineStepGenericTest, generic_step_fills_the_air_data_and_writes_the_forces)
{
    R().aircraftState.trueAirspeed = 120.0;
    R().aircraftState.mach = 0.35;
    EnginesOn();
    SetLever(0, 100.0);
    SetLever(1, 100.0);
    Step(300);
    const GenericEngineInputs& in = engines->GetGenericInputs(1);
    // Exact comparisons, because the inputs are expected to be passed on without conversion.
    EXPECT_EQ(in.TimeStep, kHalfStep);
    EXPECT_EQ(in.TrueAirspeed, 120.0);
    EXPECT_EQ(in.MachNumber, 0.35);
    EXPECT_EQ(in.AmbientTemperature, 15.0);
    EXPECT_EQ(in.LeverAngle, 100.0);
    // No FADEC of an A330 type published a limit: the N1-limit FADEC holds N1 to its lowest limit.
    EXPECT_GT(Engine(0).engineThrust, 30000.0);
    // The forward force is the plain sum of both thrusts.
    EXPECT_NEAR(R().aircraftState.engineForceX, Engine(0).engineThrust + Engine(1).engineThrust, 1e-6);
}

TEST_F(EngineStepGenericTest, fuel_used_restarts_when_the_master_switch_goes_on)
{
    EnginesOn();
    Step(60);
    ASSERT_GT(engines->GetFuelUsed(1), 0.0);
    R().panels.engineStartSwitch2 = 0;
    Step(1);
    // The reset comes with the change to on, so the switch spends one step off first.
    R().panels.engineStartSwitch2 = 1;
    Step(1);
    // The bus integrates this step's flow after the reset of the same step.
    EXPECT_NEAR(engines->GetFuelUsed(1), Engine(1).engineFuelFlow / 3600.0 * kHalfStep, 1e-9);
    EXPECT_DOUBLE_EQ(Signal(bussignal::kFuelUsed, 1).GetDouble(), engines->GetFuelUsed(1));
}

} // namespace
