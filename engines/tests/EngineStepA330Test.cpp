/*
 * Steps the complete engine container with table-based engine types and checks what reaches the
 * shared record and the bus. Each test sets switches, levers or modes in the record, advances by
 * whole steps of kHalfStep seconds, and reads back engine values, signals and the container's own
 * accessors. Some inputs, such as the thrust limit and the fuel flow being integrated, are those
 * of the previous step, so several tests save a value before the step that replaces it.
 */
#include "engines/tests/EngineContainerFixture.h"

#include "core/BusSignals.h"
#include "engines/Cf6Engine.h"
#include "engines/Pw4000Engine.h"
#include "engines/Trent700Engine.h"

#include <cmath>

namespace {

// The signals expected valid on both sides. 71 to 74 come on top of the ones the generic type
// sends, and 70 is not among them.
constexpr int kTableSignals[] = {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 71, 72, 73, 74};

using EngineStepA330Test = EngineContainerFixture;

TEST_F(EngineStepA330Test, engines_on_gives_both_trent_700s_running_at_idle_within_5_s)
{
    EnginesOn();
    // Ends eight steps short of 5 s, counted from the return of EnginesOn.
    Step(static_cast<int>(5.0 / kHalfStep) - 8);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(Engine(s).engineRunning, 1) << s;
        EXPECT_GE(Engine(s).engineN1, 20.0) << s;
        EXPECT_LE(Engine(s).engineN1, 24.0) << s;
        EXPECT_GE(Engine(s).engineFuelFlow, 400.0) << s;
        EXPECT_GT(Engine(s).engineN3, 0.0) << s;
        EXPECT_EQ(Engine(s).engineN1Above17, 1) << s;
        EXPECT_EQ(Engine(s).engineN1Above19, 1) << s;
    }
    // The names the other models read are the same bytes.
    EXPECT_EQ(R().aircraftState.engine1Running, 1);
    // The named fields count engines from 1 and the array counts from 0, so engine2N1 belongs to
    // Engine(1).
    EXPECT_EQ(R().aircraftState.engine2N1, Engine(1).engineN1);
    EXPECT_EQ(R().aircraftState.engine1FuelFlow, Engine(0).engineFuelFlow);
}

TEST_F(EngineStepA330Test, engine_signals_are_valid_on_bus_3_from_lris_54_and_55)
{
    EnginesOn();
    Step(30);
    for (int s = 0; s < 2; ++s) {
        const int lri = KWP0001_02_Engines::kFirstLri + s;
        EXPECT_EQ(LriHealth(lri), 1) << lri;
        for (int signal : kTableSignals) {
            EXPECT_EQ(Signal(signal, s).valid, 1) << signal << " side " << s;
            EXPECT_EQ(Signal(signal, s).sourceLri, lri) << signal;
        }
        // An invalid signal still carries its source, so the validity flag is the one thing that
        // tells a reader not to use the value.
        EXPECT_EQ(Signal(bussignal::kN1Predict, s).valid, 0) << "the CF6's prediction";
        EXPECT_EQ(Signal(bussignal::kN1Predict, s).sourceLri, lri);
        EXPECT_DOUBLE_EQ(Signal(bussignal::kN1, s).GetDouble(), Engine(s).engineN1);
        EXPECT_DOUBLE_EQ(Signal(bussignal::kN3, s).GetDouble(), Engine(s).engineN3);
        EXPECT_DOUBLE_EQ(Signal(bussignal::kEprPredict, s).GetDouble(),
                         engines->GetFadec(s)->GetPredictedEpr());
        EXPECT_DOUBLE_EQ(Signal(bussignal::kFuelUsed, s).GetDouble(), engines->GetFuelUsed(s));
        // Without this check the comparison above would also pass with both totals stuck at 0.
        EXPECT_GT(engines->GetFuelUsed(s), 0.0);
    }
}

TEST_F(EngineStepA330Test, the_fadecs_publish_an_epr_limit_from_the_first_step)
{
    // Within a step the engines read the limit before the FADECs publish theirs, so the first step
    // runs on the default of 1.35.
    Step(1);
    // The step read no valid limit yet: the EPR defaults.
    EXPECT_EQ(engines->GetEngineInputs().EprLimit, 1.35);
    EXPECT_EQ(engines->GetEngineInputs().N1Limit, 1.35);
    EXPECT_EQ(R().autoflight.thrustLimitSet, 1);
    // Copied before the next step, because that step publishes a limit again.
    const double limit = R().autoflight.thrustLimitCurrent;
    EXPECT_GT(limit, 1.0);
    EXPECT_LT(limit, 2.0);
    Step(1);
    // The next step reads what the FADECs published.
    EXPECT_EQ(engines->GetEngineInputs().EprLimit, limit);
}

TEST_F(EngineStepA330Test, a_record_without_air_state_gives_no_start_air_rather_than_a_nan)
{
    // Before the atmosphere's first step the ambient pressure is 0.
    auto bare = std::make_unique<GenericSimSharedMemory>();
    // Built directly on the bare record, so the fixture's sea-level air never reaches it. A ratio
    // of two zero pressures would be a NaN and would spread into N1.
    KWP0001_02_Engines container(bare.get());
    container.Update(kHalfStep);
    EXPECT_EQ(container.GetEngineInputs().StartAirRatio, 0.0);
    EXPECT_FALSE(std::isnan(bare->aircraftState.engines[1].engineN1));
}

TEST_F(EngineStepA330Test, n1_mode_limit_is_an_n1_from_the_temperature_or_the_limit_itself)
{
    struct Case
    {
        // A limit of 1.52 is an EPR, so the N1 comes from the temperature: 98.5 at 15 degrees,
        // held to 104 in the cold and 90 in the heat. 92 is already an N1 and is returned as it
        // is, while 85 still goes by the temperature.
        double limit, temperature, n1;
    } cases[] = {
        {1.52, 15.0, 98.5}, {1.52, -60.0, 104.0}, {1.52, 150.0, 90.0}, {92.0, 15.0, 92.0}, {85.0, 15.0, 98.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(KWP0001_02_Engines::N1ModeLimit(c.limit, c.temperature), c.n1)
            << c.limit << " " << c.temperature;
}

TEST_F(EngineStepA330Test, n1_mode_latch_gives_the_n1_limit_and_invalidates_the_epr_signal)
{
    EnginesOn();
    // One button latches its own side only; the other engine keeps a valid EPR signal.
    R().panels.n1ModeSwitch[0] = 1;
    Step(2);
    EXPECT_TRUE(engines->GetN1ModeLatch(0));
    EXPECT_FALSE(engines->GetN1ModeLatch(1));
    EXPECT_EQ(Signal(bussignal::kEpr, 0).valid, 0);
    EXPECT_EQ(Signal(bussignal::kEpr, 1).valid, 1);
    EXPECT_GT(Signal(bussignal::kEpr, 0).GetDouble(), 0.9); // written all the same

    // With both buttons the FADECs publish an N1, which the engines take as it is.
    R().panels.n1ModeSwitch[1] = 1;
    // One step publishes the N1 limit and the next one reads it. The exact comparison below relies
    // on the limit staying the same between the two.
    Step(2);
    EXPECT_EQ(engines->GetEngineInputs().N1Mode, 1);
    EXPECT_GT(R().autoflight.thrustLimitCurrent, 85.0);
    EXPECT_DOUBLE_EQ(engines->GetEngineInputs().N1Limit, R().autoflight.thrustLimitCurrent);
}

TEST_F(EngineStepA330Test, lever_predictions_only_while_the_autothrust_moves_a_running_engine)
{
    EnginesOn();
    Step(30);
    OptionsArea& o = R().options;
    // A value no prediction would give, so the 0 expected after the step must have been written by
    // it.
    o.leverPredictedEpr[0] = 9.0;
    Step(1);
    EXPECT_EQ(o.leverPredictedEpr[0], 0.0); // autothrust not engaged

    R().autoflight.athrEngaged = 1;
    SetLever(0, 30.0);
    SetLever(1, 30.0);
    // Lets the levers rest at 30 for one full rate window, so the jump to 30 is not measured as
    // motion.
    Step(5);
    // Lever 0 moves at 10 %/s (clamped to 3), lever 1 at 0.05 %/s (below 0.1); after 12 steps
    // the last two rate evaluations each saw five steps of the motion.
    double lever = 30.0;
    for (int i = 1; i <= 12; ++i) {
        lever = 30.0 + 10.0 * kHalfStep * i;
        SetLever(0, lever);
        SetLever(1, 30.0 + 0.05 * kHalfStep * i);
        Step(1);
    }
    ASSERT_NEAR(engines->GetLeverRate(0), 10.0, 1e-9);
    ASSERT_NEAR(engines->GetLeverRate(1), 0.05, 1e-9);
    // The prediction looks 15 % ahead of the lever. It follows the rate after clamping to 3 %/s,
    // not the measured 10 %/s.
    const double expected = engines->GetTypeModel(0, 0)->GetSteadyStateEpr(lever + 15.0);
    EXPECT_DOUBLE_EQ(o.leverPredictedEpr[0], expected);
    EXPECT_GT(expected, 1.0);
    // This type predicts an EPR, so the N1 field stays at 0.
    EXPECT_EQ(o.leverPredictedN1[0], 0.0);
    EXPECT_EQ(o.leverPredictedEpr[1], 0.0);

    R().panels.engineStartSwitch1 = 0; // a stopped engine predicts nothing
    Step(300);
    ASSERT_EQ(Engine(0).engineRunning, 0);
    for (int i = 1; i <= 5; ++i) {
        // The lever has to be moving again, otherwise the 0 could come from a resting lever and
        // not from the stopped engine.
        SetLever(0, 60.0 + 10.0 * kHalfStep * i);
        Step(1);
    }
    EXPECT_EQ(o.leverPredictedEpr[0], 0.0);
}

TEST_F(EngineStepA330Test, fuel_used_restarts_from_one_step_of_flow_after_the_master_switch_edge)
{
    EnginesOn();
    Step(60);
    ASSERT_GT(engines->GetFuelUsed(0), 0.0);
    // The reset hangs on the change from off to on, so the switch must be seen off for a step
    // first.
    R().panels.engineStartSwitch1 = 0;
    Step(1);
    R().panels.engineStartSwitch1 = 1;
    Step(1);
    EXPECT_EQ(engines->GetFuelUsed(0), 0.0);
    // Read before the step, which overwrites the flow with its new value.
    const double flow = Engine(0).engineFuelFlow;
    Step(1);
    // The bus integrates the flow the record held before this step.
    EXPECT_NEAR(Signal(bussignal::kFuelUsed, 0).GetDouble(), flow / 3600.0 * kHalfStep, 1e-12);
}

TEST_F(EngineStepA330Test, one_master_switch_off_runs_that_engine_down_and_yaws)
{
    EnginesOn();
    SetLever(0, 80.0);
    SetLever(1, 80.0);
    // Both engines need time to build up thrust first, otherwise the shutdown would leave too
    // small a difference for a positive moment.
    Step(600);
    R().panels.engineStartSwitch2 = 0;
    Step(900);
    EXPECT_EQ(Engine(1).engineRunning, 0);
    EXPECT_EQ(Engine(0).engineRunning, 1);
    EXPECT_GT(R().aircraftState.engineMomentN, 0.0);
    // The thrust difference acts on an arm of 9.7 and a fixed 300000 is taken off. The moment
    // turns positive once the difference passes about 30928, which engine 1 alone at lever 80
    // exceeds.
    EXPECT_NEAR(R().aircraftState.engineMomentN,
                9.7 * (Engine(0).engineThrust - Engine(1).engineThrust) - 300000.0, 1e-3);
}

} // namespace
