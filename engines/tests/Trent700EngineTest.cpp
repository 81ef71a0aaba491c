/*
 * Drives one Trent700Engine through starts, running, shutdown and windmilling, then checks its
 * rating and prediction functions. The fixture owns the shared record and the engine; a test edits
 * the input block `in`, and Step hands it over, advances the model by one half-rate step and
 * copies the results into `out`. Inputs stay as written until a test changes them, so most cases
 * read as a timeline of edits and waits. The probe opens protected members, both to read the
 * sequence and to place the spools before a case begins.
 */
#include "engines/Trent700Engine.h"

#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr double kDt = 2.0 / 60.0; // the container's half-rate step

// Republishes protected members through using-declarations and adds no state or behaviour, so the
// tests still exercise the engine's own code.
class TrentProbe : public Trent700Engine
{
public:
    using Trent700Engine::AbortLatch;
    using Trent700Engine::BlendWeight;
    using Trent700Engine::EgtRise;
    using Trent700Engine::FailedAttempts;
    using Trent700Engine::FuelCommand;
    using Trent700Engine::HoldCountdown;
    using Trent700Engine::IdleN1;
    using Trent700Engine::IdleN2;
    using Trent700Engine::IdleN3;
    using Trent700Engine::LightOff;
    using Trent700Engine::LightOffN1;
    using Trent700Engine::LightOffN2;
    using Trent700Engine::LightOffN3;
    using Trent700Engine::Mode;
    using Trent700Engine::Out;
    using Trent700Engine::Sequence;
    using Trent700Engine::StartTimer;
    using Trent700Engine::State;
    using Trent700Engine::ThrustScale;
    using Trent700Engine::UpdateCounter;
};

class Trent700EngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.Initialise(0, 0.824523, record.get()));
        in.AirDensity = 1.225;
        in.AmbientTemperature = 15.0;
        in.FluctuationScale = 1.0;
        in.EprLimit = 1.69;
        in.N1Limit = 100.0;
    }

    // An automatic start: master on, mode selector at IGN/START, fuel and start air.
    void AutomaticStartInputs()
    {
        in.MasterOn = 1;
        in.MasterSwitch = 1;
        in.StartRequest = 1;
        in.IgnStartSelected = 1;
        in.FuelAvailable = 1;
        in.StartAirRatio = 2.8;
    }

    void Step()
    {
        // The order matters: the step works on the inputs handed over just before it, and out is
        // stale until GetOutputs copies the new results.
        engine.SetInputs(in);
        engine.Step(kDt);
        engine.GetOutputs(out);
        elapsed += kDt;
    }

    // Steps until the condition holds or the time runs out; true when it held.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds)
    {
        // The cast drops a partial step, so a limit shorter than kDt steps nothing and returns
        // false. The condition is tested after a step, so one that already holds still costs 1/30
        // s.
        const int cap = static_cast<int>(maxSeconds / kDt);
        for (int i = 0; i < cap; ++i) {
            Step();
            if (done())
                return true;
        }
        return false;
    }

    void RunFor(double seconds)
    {
        RunUntil([] { return false; }, seconds);
    }

    // Declared before engine so that it is destroyed after it: SetUp gives the engine a raw
    // pointer to this record.
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    TrentProbe engine;
    EngineInputBlock in;
    EngineOutputBlock out{};
    // Counts from the start of the test and is never reset, so the length of a later phase is the
    // difference of two readings.
    double elapsed = 0.0;
};

TEST_F(Trent700EngineTest, initialise_sets_the_starting_state_and_a_second_call_changes_nothing)
{
    EXPECT_EQ(engine.State, EngineModel::Starting);
    EXPECT_EQ(engine.Sequence, EngineModel::SequenceNot);
    EXPECT_DOUBLE_EQ(engine.ThrustScale, 0.9);
    EXPECT_DOUBLE_EQ(engine.LightOffN1, 59.1);
    AutomaticStartInputs();
    // Lets a start get under way first, so that a second Initialise which reset the model would
    // show in the comparison.
    RunFor(5.0);
    const EngineOutputBlock before = out;
    const std::int32_t sequence = engine.Sequence;
    EXPECT_FALSE(engine.Initialise(1, 0.9, record.get()));
    engine.GetOutputs(out);
    EXPECT_DOUBLE_EQ(out.N3, before.N3);
    EXPECT_EQ(engine.Sequence, sequence);
    EXPECT_EQ(engine.State, EngineModel::Starting);
}

TEST_F(Trent700EngineTest, an_uninitialised_model_steps_on_its_construction_defaults)
{
    TrentProbe bare;
    EXPECT_FALSE(bare.Initialise(0, 0.9, nullptr));
    EXPECT_FALSE(bare.IsInitialised());
    AutomaticStartInputs();
    for (int i = 0; i < 100; ++i) {
        bare.SetInputs(in);
        bare.Step(kDt);
    }
    EXPECT_STREQ(bare.GetName(), "ROLLS ROYCE TRENT 700");
    EXPECT_TRUE(bare.Initialise(0, 0.9, record.get())); // a later call tries again
}

TEST_F(Trent700EngineTest, an_automatic_start_with_start_air_reaches_running_and_settles_at_idle)
{
    AutomaticStartInputs();
    bool sawFuelOn = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Latched, because the sequence may have moved on from FUEL ON by the time the state
            // becomes Running.
            sawFuelOn = sawFuelOn || engine.Sequence == EngineModel::SequenceFuelOn;
            return engine.State == EngineModel::Running;
        },
        180.0));
    EXPECT_TRUE(sawFuelOn);
    EXPECT_EQ(engine.Mode, EngineModel::AutomaticMode);
    EXPECT_EQ(engine.LightOff, 1);
    EXPECT_EQ(out.Running, 1);
    EXPECT_EQ(out.RunningState, EngineModel::Running);
    EXPECT_STREQ(engine.GetName(), "ROLLS ROYCE TRENT 700");

    RunFor(120.0);
    EXPECT_EQ(engine.State, EngineModel::Running);
    EXPECT_NEAR(out.N1, 21.55, 1.5);
    EXPECT_GE(out.N2, engine.IdleN2 - 0.5);
    EXPECT_GE(out.N3, engine.IdleN3 - 0.5);
    EXPECT_GE(out.FuelFlow, 400.0);
    EXPECT_LT(out.FuelFlow, 1500.0);
    EXPECT_GT(out.Egt, 300.0);
    EXPECT_GT(out.Thrust, 0.0);
    EXPECT_GT(out.OilPressure, 0.0);
}

TEST_F(Trent700EngineTest, without_light_off_an_automatic_start_retries_after_70_s_then_aborts)
{
    AutomaticStartInputs();
    in.LightOffInhibit = 1;
    ASSERT_TRUE(RunUntil([&] { return engine.Sequence == EngineModel::SequenceRetry; }, 200.0));
    EXPECT_NEAR(elapsed, 70.0, 0.2);
    // The first attempt began with the clock at zero; the second has to be timed from this
    // reading.
    const double retry = elapsed;
    EXPECT_TRUE(engine.IsStartRetrying());
    EXPECT_TRUE(engine.HasStartFault());
    EXPECT_EQ(engine.State, EngineModel::Starting);
    EXPECT_GT(out.N3, 27.0); // it motored with fuel
    EXPECT_EQ(engine.FuelCommand, 1);

    ASSERT_TRUE(RunUntil([&] { return engine.Sequence == EngineModel::SequenceNot; }, 100.0));
    EXPECT_LT(out.N3, 5.0);
    ASSERT_TRUE(RunUntil([&] { return engine.Sequence != EngineModel::SequenceNot; }, 1.0));
    EXPECT_EQ(engine.Sequence, EngineModel::SequenceInitial);

    // The run-down of the retry counts towards the second 70 s.
    ASSERT_TRUE(RunUntil([&] { return engine.Sequence == EngineModel::SequenceAborted; }, 200.0));
    EXPECT_NEAR(elapsed - retry, 70.0, 0.2);
    EXPECT_TRUE(engine.IsStartAborted());
    EXPECT_FALSE(engine.IsStartRetrying());

    ASSERT_TRUE(RunUntil([&] { return engine.Sequence == EngineModel::SequenceNot; }, 200.0));
    // The start inputs are still set, so another minute in NOT shows the latch holding off a third
    // attempt.
    RunFor(60.0);
    EXPECT_EQ(engine.Sequence, EngineModel::SequenceNot);
    EXPECT_EQ(engine.AbortLatch, 1);
    EXPECT_EQ(engine.State, EngineModel::Starting);
    EXPECT_LT(out.N3, 1.0);
    EXPECT_EQ(out.Starting, 0);
}

TEST_F(Trent700EngineTest, an_automatic_abort_clears_when_ign_start_is_deselected)
{
    AutomaticStartInputs();
    in.LightOffInhibit = 1;
    // The 400 s cover two 70 s attempts and both run-downs. Waiting for NOT as well as the latch
    // makes sure that the last run-down is over.
    ASSERT_TRUE(RunUntil(
        [&] { return engine.AbortLatch == 1 && engine.Sequence == EngineModel::SequenceNot; }, 400.0));
    RunFor(10.0);
    EXPECT_EQ(engine.Sequence, EngineModel::SequenceNot);
    in.IgnStartSelected = 0;
    // This one step clears the latch and the failure count and also moves the sequence on to
    // INITIAL.
    Step();
    EXPECT_EQ(engine.FailedAttempts, 0);
    EXPECT_EQ(engine.AbortLatch, 0);
    EXPECT_EQ(engine.Sequence, EngineModel::SequenceInitial); // the master still asks for a start
}

TEST_F(Trent700EngineTest, without_start_air_the_starter_phase_does_not_turn_the_spools)
{
    AutomaticStartInputs();
    in.StartAirRatio = 0.0;
    RunFor(30.0);
    EXPECT_EQ(engine.Sequence, EngineModel::SequenceInitial);
    // Exactly zero: this type has no least creep rate, unlike the two-spool types, whose spools
    // gain 0.0001 %/s without air.
    EXPECT_DOUBLE_EQ(out.N1, 0.0);
    EXPECT_DOUBLE_EQ(out.N2, 0.0);
    EXPECT_DOUBLE_EQ(out.N3, 0.0);
}

TEST_F(Trent700EngineTest, a_manual_start_without_light_off_has_no_timeout_and_completes_in_stable)
{
    AutomaticStartInputs();
    in.ManualStart = 1;
    in.MasterOn = 0; // fuel command from the master only; a manual start keeps going
    in.LightOffInhibit = 1;
    Step();
    EXPECT_EQ(engine.Mode, EngineModel::ManualMode);
    in.MasterOn = 1;
    // An automatic start would have failed twice by about 140 s, so passing 150 s unlit with no
    // failed attempt shows that the timer does not act in manual mode.
    ASSERT_TRUE(RunUntil([&] { return engine.Sequence == EngineModel::SequenceStable; }, 400.0));
    EXPECT_GT(elapsed, 150.0); // the unlit rates
    EXPECT_EQ(engine.FailedAttempts, 0);
    EXPECT_EQ(engine.LightOff, 0);
}

TEST_F(Trent700EngineTest, a_sequence_in_not_picks_up_a_turning_spool_without_a_start_input)
{
    const struct
    {
        double n3;
        std::int32_t sequence;
    } cases[] = {{30.0, EngineModel::SequenceNot},
                 {45.0, EngineModel::SequenceInitial},
                 {57.0, EngineModel::SequenceStable}};
    for (const auto& c : cases) {
        TrentProbe e;
        ASSERT_TRUE(e.Initialise(0, 0.9, record.get()));
        // The step starts from the speeds left in Out, so writing N3 here stands for a spool
        // already turning. The three values place one boundary between 30 and 45 % and the other
        // between 45 and 57 %. A new engine per case keeps one sequence from carrying over into
        // the next.
        e.Out.N3 = c.n3;
        EngineInputBlock quiet;
        quiet.AmbientTemperature = 15.0;
        e.SetInputs(quiet);
        e.Step(kDt);
        EXPECT_EQ(e.Sequence, c.sequence) << c.n3;
    }
}

TEST_F(Trent700EngineTest, with_fuel_the_egt_rises_one_degree_per_step_above_38_percent_n3)
{
    AutomaticStartInputs();
    ASSERT_TRUE(
        RunUntil([&] { return engine.Sequence == EngineModel::SequenceFuelOn && out.N3 > 38.5; }, 120.0));
    ASSERT_LT(out.N3, 54.0);
    const double rise = engine.EgtRise;
    Step();
    ASSERT_EQ(engine.Sequence, EngineModel::SequenceFuelOn);
    // The gain is one degree per step, not per second: 30 deg/s at this kDt, and another step
    // length would change it. A rise of 200 becomes 201, unless fuel flow plus N2 is smaller, in
    // which case that sum is the cap.
    EXPECT_NEAR(engine.EgtRise, std::min(rise + 1.0, out.FuelFlow + out.N2), 1e-9);
    EXPECT_NEAR(out.Egt, engine.EgtRise + 15.0, 1e-9);
}

TEST_F(Trent700EngineTest, stable_without_fuel_settles_at_the_light_off_levels_and_never_completes)
{
    // The pick-up test above maps an N3 of 57 % to STABLE, so the run begins there without a
    // starter phase.
    engine.Out.N3 = 57.0;
    engine.Out.N2 = 40.0;
    engine.Out.N1 = 15.0;
    in.ManualStart = 1; // with the master off no fuel command
    in.IgnStartSelected = 1;
    in.FuelAvailable = 1;
    RunFor(300.0);
    EXPECT_EQ(engine.Sequence, EngineModel::SequenceStable);
    EXPECT_EQ(engine.State, EngineModel::Starting);
    EXPECT_NEAR(out.N3, engine.LightOffN3, 0.5);
    EXPECT_NEAR(out.N2, engine.LightOffN2, 0.5);
    EXPECT_NEAR(out.N1, engine.LightOffN1, 0.5);
}

TEST_F(Trent700EngineTest, set_running_holds_23_55_60_percent_for_20_steps)
{
    in.MasterOn = 1;
    in.FuelAvailable = 1;
    engine.SetRunning();
    for (int i = 0; i < Trent700Engine::kHoldSteps; ++i) {
        Step();
        ASSERT_EQ(engine.State, EngineModel::Running) << i;
        EXPECT_DOUBLE_EQ(out.N1, 23.0) << i;
        EXPECT_DOUBLE_EQ(out.N2, 55.0) << i;
        EXPECT_DOUBLE_EQ(out.N3, 60.0) << i;
    }
    // The first step past the hold: N1 and N3 must leave the held values at once, with the blend
    // weight already at 1.
    Step();
    EXPECT_NE(out.N1, 23.0);
    EXPECT_NE(out.N3, 60.0);
    EXPECT_DOUBLE_EQ(engine.BlendWeight, 1.0);
    RunFor(60.0);
    EXPECT_EQ(engine.State, EngineModel::Running);
    EXPECT_GT(out.N1, 19.0);
    EXPECT_LT(out.N1, 25.0);
    EXPECT_GE(out.FuelFlow, 400.0);
}

TEST_F(Trent700EngineTest, the_master_switch_off_runs_the_engine_once_more_then_runs_it_down)
{
    in.MasterOn = 1;
    in.FuelAvailable = 1;
    engine.SetRunning();
    RunFor(30.0);
    in.MasterOn = 0;
    // The state changes at once but the outputs lag by a step: the step that sees the master off
    // still gives at least 400 kg/h, and the next gives zero.
    Step();
    EXPECT_EQ(engine.State, EngineModel::Stopping);
    EXPECT_GE(out.FuelFlow, 400.0); // the running computation still ran
    Step();
    EXPECT_DOUBLE_EQ(out.FuelFlow, 0.0);
    EXPECT_EQ(out.Running, 0);
}

TEST_F(Trent700EngineTest, a_stopped_engine_windmills_at_250_kt)
{
    in.MasterOn = 1;
    in.FuelAvailable = 1;
    in.TrueAirspeed = 128.6;
    in.LeverCommand = 80.0;
    engine.SetRunning();
    RunFor(60.0);
    in.MasterOn = 0;
    // Ten minutes let the spools decay all the way to their airspeed floors, which is why exact
    // comparisons work below. Thrust is then 100 * 16.075 = 1607.5.
    RunFor(600.0);
    EXPECT_EQ(engine.State, EngineModel::Stopping);
    EXPECT_DOUBLE_EQ(out.N1, 128.6 / 8.0); // 16.1 %
    EXPECT_DOUBLE_EQ(out.N2, 128.6 / 7.0); // 18.4 %
    EXPECT_DOUBLE_EQ(out.N3, 128.6 / 5.0); // 25.7 %
    EXPECT_DOUBLE_EQ(out.Epr, 1.0);
    EXPECT_DOUBLE_EQ(out.Egt, 15.0);
    EXPECT_DOUBLE_EQ(out.FuelFlow, 0.0);
    EXPECT_DOUBLE_EQ(out.Thrust, 100.0 * out.N1);
}

TEST_F(Trent700EngineTest, a_stopped_engine_restarts_when_the_master_comes_back_with_fuel)
{
    in.MasterOn = 1;
    in.FuelAvailable = 1;
    engine.SetRunning();
    RunFor(10.0);
    in.MasterOn = 0;
    RunFor(10.0);
    ASSERT_EQ(engine.State, EngineModel::Stopping);
    // The test sets no start request or mode selection, so master and fuel are enough to leave
    // Stopping, and the engine goes to Starting rather than straight back to Running.
    in.MasterOn = 1;
    Step();
    EXPECT_EQ(engine.State, EngineModel::Starting);
}

TEST_F(Trent700EngineTest, full_lever_at_sea_level_rises_to_take_off_thrust_within_the_epr_limit)
{
    in.MasterOn = 1;
    in.FuelAvailable = 1;
    engine.SetRunning();
    RunFor(30.0);
    in.LeverCommand = 100.0;
    // Lowered from the 1.69 of SetUp, so that settling at 1.6 can be put down to the limit.
    in.EprLimit = 1.6;
    RunFor(120.0);
    EXPECT_NEAR(out.Epr, 1.6, 0.02);
    EXPECT_LT(out.FuelFlow, 14015.0);
    EXPECT_GT(out.N1, 85.0);
    EXPECT_GT(out.Thrust, 200000.0);
    in.LeverCommand = 0.0;
    RunFor(120.0);
    EXPECT_LT(out.N1, 25.0);
}

TEST_F(Trent700EngineTest, take_off_rating_and_its_slope)
{
    // The -7 is a marker in Slope that must come back untouched: GetTakeOffRating fills the other
    // four fields and leaves the slope to the caller, here (1.69 - 1.5) / (60 - 0) = 0.0031667 per
    // degree.
    TakeOffRatingRecord rating{0.0, 0.0, -7.0, 0.0, 0.0};
    Trent700Engine temporary;
    temporary.GetTakeOffRating(rating);
    EXPECT_DOUBLE_EQ(rating.BaseRating, 1.69);
    EXPECT_DOUBLE_EQ(rating.CornerRating, 1.5);
    EXPECT_DOUBLE_EQ(rating.CornerTemperature, 60.0);
    EXPECT_DOUBLE_EQ(rating.BaseTemperature, 0.0);
    EXPECT_DOUBLE_EQ(rating.Slope, -7.0);
    const double slope =
        (rating.BaseRating - rating.CornerRating) / (rating.CornerTemperature - rating.BaseTemperature);
    EXPECT_NEAR(slope, 0.0031667, 1e-7);
}

TEST_F(Trent700EngineTest, the_prediction_takes_the_density_correction_and_the_steady_state_does_not)
{
    // Lever 100 at 30 deg C: 14000 kg/h; at 1.1 kg/m^3 the correction is 1.0.
    EXPECT_NEAR(engine.PredictEpr(100.0, 1.1, 30.0),
                1.64 + 0.021 * (101.0 + 2.5 * (14000.0 / 3600 - 3.5) / 0.5 - 100.0), 1e-12);
    EnginePrediction prediction{};
    prediction.Unused1 = 5.0;
    engine.GetPrediction(prediction);
    EXPECT_DOUBLE_EQ(prediction.PredictedLever, 100.0);
    EXPECT_DOUBLE_EQ(prediction.PredictedFuelFlow, 14000.0);
    EXPECT_DOUBLE_EQ(engine.GetPredictedFuelFlow(), 14000.0);
    EXPECT_NEAR(engine.GetPredictedN1(), 102.944444444, 1e-8);
    EXPECT_DOUBLE_EQ(prediction.Unused1, 0.0);

    // At half the density the fuel flow is 0.9 of the target, the steady state ignores it.
    engine.PredictEpr(70.0, 0.5, 20.0);
    EXPECT_DOUBLE_EQ(engine.GetPredictedFuelFlow(), 4400.0 * 0.9);
    in.AmbientTemperature = 20.0;
    engine.SetInputs(in);
    // N1 is 75 + 10 * 0.2222 / 0.5 = 79.444 and the EPR 1.4894. With the 0.9 factor the flow would
    // be 1.1 kg/s and the EPR 1.443, so a density correction that crept in here would fail the
    // check.
    const double steady = engine.GetSteadyStateEpr(70.0); // 4400 kg/h: 1.2222 kg/s
    const double n1 = 75.0 + 10.0 * (4400.0 / 3600 - 1.0) / 0.5;
    EXPECT_NEAR(steady, 1.31 + 0.19 * (n1 - 70.0) / 10.0, 1e-12);
}

} // namespace
