/*
 * Drives KWP0001_02_Engines through the shared record: a test writes switches, levers or engine
 * outputs there, runs Update or a single method directly, and reads the results back from the
 * record or the getters. GoogleTest builds the fixture anew for each test, so no timer, latch or
 * lever history passes from one to the next. Inside a test the number of steps matters, because
 * several results come a step late or are taken over a run of steps of 2/60 s. Tests that select
 * no type run the Trent 700, type 0.
 */
#include "engines/tests/EngineContainerFixture.h"

#include "core/BusSignals.h"
#include "engines/SimpleEngineModel.h"

namespace {

using EngineContainerTest = EngineContainerFixture;

// The thrust difference acts on an arm of 9.7 m, and only the part beyond the band counts. 30000 N
// gives 291000, inside the band, so 0; 40000 N gives 388000, which leaves 88000, positive when the
// left engine pushes harder.
TEST_F(EngineContainerTest, yaw_moment_passes_a_dead_band_of_300000_newton_metres)
{
    struct Case
    {
        double left, right, moment;
    } cases[] = {
        {100000.0, 100000.0, 0.0},     {130000.0, 100000.0, 0.0},      {100000.0, 130000.0, 0.0},
        {140000.0, 100000.0, 88000.0}, {100000.0, 140000.0, -88000.0},
    };
    for (const Case& c : cases) {
        Engine(0).engineThrust = c.left;
        Engine(1).engineThrust = c.right;
        engines->ComputeEngineForces();
        const AircraftStateArea& a = R().aircraftState;
        EXPECT_NEAR(a.engineMomentN, c.moment, 1e-6) << c.left << " " << c.right;
        EXPECT_DOUBLE_EQ(a.engineForceX, c.left + c.right);
        EXPECT_EQ(a.engineMomentL, 0.0);
        EXPECT_EQ(a.engineMomentM, 0.0);
    }
}

TEST_F(EngineContainerTest, bleed_and_anti_ice_take_their_share_of_the_thrust)
{
    Engine(0).engineThrust = 100000.0;
    Engine(1).engineThrust = 100000.0;
    Engine(0).engineThrustY = 10.0;
    Engine(1).engineThrustZ = -20.0;
    R().aircraftState.bleedSources[0].flow = 2.0; // 1 % of the thrust
    R().autoflight.airSystemFlags.engAiValve2 = 1;    // 0.425 %
    engines->ComputeEngineForces();
    const AircraftStateArea& a = R().aircraftState;
    // The losses are taken engine by engine before the sum: 100000 - 1000 for the bleed and 100000
    // - 425 for the valve.
    EXPECT_NEAR(a.engineForceX, 99000.0 + 99575.0, 1e-6);
    EXPECT_EQ(a.engineForceY, 10.0);
    EXPECT_EQ(a.engineForceZ, -20.0);
    EXPECT_EQ(a.engineMomentN, 0.0); // 9.7 x 575 is well inside the dead band
}

TEST_F(EngineContainerTest, fuel_used_counts_the_flow_and_restarts_on_the_master_switch_edge)
{
    // 3600 kg/h is 1 kg/s, so a step of 2/60 s adds 2/60 kg, and to this side alone.
    Engine(0).engineFuelFlow = 3600.0;
    engines->IntegrateFuelUsed(0, kHalfStep);
    EXPECT_NEAR(engines->GetFuelUsed(0), 2.0 / 60.0, 1e-12);
    engines->IntegrateFuelUsed(0, kHalfStep);
    EXPECT_NEAR(engines->GetFuelUsed(0), 4.0 / 60.0, 1e-12);
    EXPECT_EQ(engines->GetFuelUsed(1), 0.0);
    engines->ResetFuelUsed(0);
    EXPECT_EQ(engines->GetFuelUsed(0), 0.0);
}

TEST_F(EngineContainerTest, lever_rate_is_taken_over_five_steps)
{
    SetLever(0, 20.0);
    Step(5); // the first evaluation sees the lever move from 0
    // The rate is refreshed on steps 5, 10 and 15 and held in between. Steps 6 to 9 still give 20
    // / (5 x 2/60) = 120 % per second although the lever has moved; step 10 sees the 10 % moved
    // since step 5.
    SetLever(0, 30.0);
    SetLever(1, 0.0);
    Step(4);
    EXPECT_NEAR(engines->GetLeverRate(0), 20.0 / (5 * kHalfStep), 1e-9);
    Step(1);
    EXPECT_NEAR(engines->GetLeverRate(0), 60.0, 1e-9); // 10 % in 5 x 2/60 s
    EXPECT_EQ(engines->GetLeverRate(1), 0.0);
    Step(5);
    EXPECT_EQ(engines->GetLeverRate(0), 0.0);
}

TEST_F(EngineContainerTest, lever_rate_over_a_zero_interval_is_zero_and_keeps_the_lever)
{
    SetLever(0, 50.0);
    EXPECT_EQ(engines->ComputeLeverRate(0, 5), 0.0); // no step yet: the time step is 0
    // The call above must not store 50 as the last lever position, or the difference below would
    // be 0. This one step supplies the time step, yet comes too early for the container's own
    // evaluation on step 5.
    Step(1);
    EXPECT_NEAR(engines->ComputeLeverRate(0, 5), 50.0 / (5 * kHalfStep), 1e-9);
}

TEST_F(EngineContainerTest, fadec_power_lasts_300_s_after_power_up_on_the_ground)
{
    // An update without bus power comes first, so that the calls after it see the power arrive.
    SetBusesPowered(R(), false);
    engines->Update(kHalfStep);
    EXPECT_FALSE(engines->UpdateFadecPower(0, false, false));
    SetBusesPowered(R(), true);
    EXPECT_TRUE(engines->UpdateFadecPower(0, false, false));
    // Each direct call counts as one step, so 300 s are 9000 calls: the one above, 8998 in the
    // loop, and the next one, which already finds the time used up.
    const int steps = static_cast<int>(300.0 / kHalfStep);
    for (int i = 0; i < steps - 2; ++i)
        EXPECT_TRUE(engines->UpdateFadecPower(0, false, false)) << i;
    EXPECT_FALSE(engines->UpdateFadecPower(0, false, false));
    EXPECT_FALSE(engines->UpdateFadecPower(0, false, false));
    EXPECT_TRUE(engines->UpdateFadecPower(0, true, false)); // mode selector
    EXPECT_TRUE(engines->UpdateFadecPower(0, false, true)); // start air
    Engine(0).engineRunning = 1;
    EXPECT_TRUE(engines->UpdateFadecPower(0, false, false)); // running restarts the timer
    // With the engine stopped again the answer stays true only because the running call refilled
    // the timer; the same arguments gave false before it.
    Engine(0).engineRunning = 0;
    EXPECT_TRUE(engines->UpdateFadecPower(0, false, false));
}

TEST_F(EngineContainerTest, fadec_power_timer_does_not_start_in_flight)
{
    SetBusesPowered(R(), false);
    R().aircraftState.onGround = 0;
    engines->Update(kHalfStep);
    EXPECT_FALSE(engines->UpdateFadecPower(1, false, false));
    SetBusesPowered(R(), true);
    // Power arrives just as in the test above, but off the ground it starts no 300 s.
    EXPECT_FALSE(engines->UpdateFadecPower(1, false, false));
}

TEST_F(EngineContainerTest, start_request_lamp_goes_off_eight_calls_after_the_last_request)
{
    R().requests.engineStartRequest = 1;
    Step(3);
    EXPECT_EQ(R().mcduFms.startRequestLamps[1], 1);
    EXPECT_EQ(R().mcduFms.startRequestLamps[0], 0);
    R().requests.engineStartRequest = 0;
    // Each step without a request uses up one count of the hold: the lamp survives the seventh and
    // goes out on the eighth.
    Step(7);
    EXPECT_EQ(R().mcduFms.startRequestLamps[1], 1);
    Step(1);
    EXPECT_EQ(R().mcduFms.startRequestLamps[1], 0);
}

TEST_F(EngineContainerTest, panel_lamps_need_panel_power_and_show_the_light_test)
{
    R().autoflight.engineFire2 = 1;
    R().panels.manStartSwitch[0] = 1;
    // Two steps, because N1 mode becomes available on the second and its lamps are checked in the
    // light test below.
    Step(2);
    EXPECT_EQ(R().mcduFms.enginePanelFireLamps[0], 0);
    EXPECT_EQ(R().mcduFms.enginePanelFireLamps[1], 1);
    EXPECT_EQ(R().mcduFms.manStartLamps[0], 1);
    EXPECT_EQ(R().mcduFms.manStartLamps[2], 0);
    EXPECT_EQ(R().mcduFms.engineFaultLamps[0], 0);

    R().annunciatorLightTest = 1;
    Step(1);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(R().mcduFms.enginePanelFireLamps[s], 1);
        EXPECT_EQ(R().mcduFms.engineFaultLamps[s], 1);
        // The switch lamps of side s sit at index 2 * s, so the right engine uses 2.
        EXPECT_EQ(R().mcduFms.manStartLamps[2 * s], 1);
        EXPECT_EQ(R().mcduFms.n1ModeLamps[2 * s], 1); // the Trent 700 has N1 MODE
    }

    // The light test, the fire warning and the start switch are still on, so the dark lamps come
    // from the loss of this bus alone.
    R().aircraftState.electricalBuses[3].powered = 0;
    Step(1);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(R().mcduFms.enginePanelFireLamps[s], 0);
        EXPECT_EQ(R().mcduFms.engineFaultLamps[s], 0);
        EXPECT_EQ(R().mcduFms.manStartLamps[2 * s], 0);
        EXPECT_EQ(R().mcduFms.n1ModeLamps[2 * s], 0);
    }
}

TEST_F(EngineContainerTest, n1_mode_is_available_from_the_second_step_of_an_epr_type)
{
    R().panels.n1ModeSwitch[1] = 1;
    Step(1);
    EXPECT_TRUE(engines->IsEprEngineType());
    // The switch is already on in step 1, but the latch waits for the availability, which comes
    // one step later.
    EXPECT_EQ(R().mcduFms.n1ModeAvailable, 0);
    EXPECT_FALSE(engines->GetN1ModeLatch(1));
    Step(1);
    EXPECT_EQ(R().mcduFms.n1ModeAvailable, 1);
    EXPECT_TRUE(engines->GetN1ModeLatch(1));
    EXPECT_FALSE(engines->GetN1ModeLatch(0));
    EXPECT_EQ(R().mcduFms.n1ModeLamps[2], 1);
}

TEST_F(EngineContainerTest, a_frozen_simulation_changes_no_output)
{
    Step(2);
    R().requests.frozen = 1;
    R().requests.engineStartRequest = 1;
    R().options.dataScreenPage = KWP0001_02_Engines::kDebugPageId;
    // The copy is taken after the inputs are set, so a difference can only come from the ten
    // steps. In a running simulation the debug page would write its lines and the request would
    // start the reset timer.
    auto before = std::make_unique<GenericSimSharedMemory>(R());
    Step(10);
    EXPECT_EQ(std::memcmp(before.get(), record.get(), sizeof(GenericSimSharedMemory)), 0);
    EXPECT_LE(engines->GetFadecResetTimer(), 0.0);
}

TEST_F(EngineContainerTest, start_request_sets_running_engines_for_20_s_after_the_last_request)
{
    EnginesOn();
    const double left = engines->GetFadecResetTimer();
    // The last requested step loads 20 s and takes its own 2/60 s off at once.
    EXPECT_NEAR(left, 20.0 - kHalfStep, 1e-9);
    // The cast drops a fraction of a step; the + 1 makes the run at least as long as the time
    // left.
    Step(static_cast<int>(left / kHalfStep) + 1);
    EXPECT_LE(engines->GetFadecResetTimer(), 0.0);
}

TEST_F(EngineContainerTest, start_faults_clear_without_master_or_mode_selector)
{
    R().options.startFaults[0] = {1, 1, 1, 1, {}};
    R().options.startFaults[1] = {1, 1, 1, 1, {}};
    R().panels.engineStartSwitch2 = 1; // engine 2 keeps its flags: its master is on
    engines->UpdateStartFaults(0);
    engines->UpdateStartFaults(1);
    engines->UpdateStartFaults(2); // outside the sides: nothing
    EXPECT_EQ(R().options.startFaults[0].anyFault, 0);
    EXPECT_EQ(R().options.startFaults[0].startAborted, 0);
    EXPECT_EQ(R().options.startFaults[1].anyFault, 1);
    EXPECT_EQ(R().options.startFaults[1].retrying, 1);
    Step(1);
    EXPECT_EQ(R().mcduFms.engineFaultLamps[0], 0);
    EXPECT_EQ(R().mcduFms.engineFaultLamps[1], 1);
}

TEST_F(EngineContainerTest, generic_type_keeps_the_start_fault_flags)
{
    SelectType(3);
    R().options.startFaults[0] = {0, 0, 1, 0, {}};
    // With the master on, the clearing rule of the test above does not apply, so the flag has to
    // survive the step.
    R().panels.engineStartSwitch1 = 1;
    Step(1);
    EXPECT_EQ(R().options.startFaults[0].startFault, 1);
    EXPECT_EQ(R().options.startFaults[0].anyFault, 0); // nothing asks the generic engine
}

TEST_F(EngineContainerTest, out_of_range_engine_types_run_the_generic_engine)
{
    for (int type : {-1, 3, 4, 7}) {
        // A record copy and a new container for each type keep the state of one from reaching the
        // next.
        auto local = std::make_unique<GenericSimSharedMemory>(R());
        local->options.engineType = type;
        KWP0001_02_Engines container(local.get());
        container.Update(kHalfStep);
        // An EPR type would report N1 mode from this second step on, so the 0 below means
        // something only after it.
        container.Update(kHalfStep);
        EXPECT_EQ(container.GetGenericInputs(0).TimeStep, kHalfStep) << type;
        EXPECT_FALSE(container.IsEprEngineType()) << type;
        EXPECT_EQ(local->mcduFms.n1ModeAvailable, 0) << type;
        // The generic engine writes its whole image: the engine starts out at ambient EGT.
        EXPECT_EQ(local->aircraftState.engines[0].engineEgt,
                  container.GetGenericModel(0)->GetOutputs().engineEgt);
    }
}

TEST_F(EngineContainerTest, switching_the_engine_type_during_a_run)
{
    R().options.dataScreenPage = KWP0001_02_Engines::kDebugPageId;
    EnginesOn();
    // 150 steps are 5 s, well inside the 20 s during which the start request sets the engines
    // running.
    Step(150);
    ASSERT_EQ(Engine(0).engineRunning, 1);
    ASSERT_EQ(R().mcduFms.n1ModeAvailable, 1);

    struct Case
    {
        int type;
        const char* name;
        std::uint8_t n1ModeAvailable;
    } cases[] = {{1, "Engine...GE CF6", 0}, {2, "Engine...PW 4000", 1}, {3, "Engine...GENERIC", 0}};
    // The generic case has to stay last: it has no type model, so as the previous type it would
    // leave GetTypeModel without an object to read.
    int previous = 0;
    for (const Case& c : cases) {
        EngineOutputBlock left = {};
        engines->GetTypeModel(previous, 0)->GetOutputs(left);
        SelectType(c.type);
        Step(1);
        if (EngineModel* model = engines->GetTypeModel(c.type, 0)) {
            EngineOutputBlock out = {};
            model->GetOutputs(out);
            EXPECT_EQ(Engine(0).engineN1, out.N1) << c.type;
            EXPECT_EQ(Engine(0).engineFuelFlow, out.FuelFlow) << c.type;
        } else {
            EXPECT_EQ(Engine(0).engineEgt, engines->GetGenericModel(0)->GetOutputs().engineEgt);
            EXPECT_EQ(engines->GetGenericInputs(0).TimeStep, kHalfStep);
        }
        EXPECT_EQ(Line(2), c.name) << c.type;
        // The N1 mode availability follows a change of type one step late.
        Step(1);
        EXPECT_EQ(R().mcduFms.n1ModeAvailable, c.n1ModeAvailable) << c.type;
        // The type left behind is not stepped and keeps its state.
        EngineOutputBlock kept = {};
        engines->GetTypeModel(previous, 0)->GetOutputs(kept);
        EXPECT_EQ(std::memcmp(&kept, &left, sizeof kept), 0) << previous;
        if (c.type == 1) {
            EXPECT_EQ(Signal(bussignal::kN1Predict, 0).valid, 1); // the CF6 predicts N1
            EXPECT_DOUBLE_EQ(Signal(bussignal::kN1Predict, 0).GetDouble(),
                             engines->GetFadec(0)->GetPredictedN1());
        }
        previous = c.type;
    }
}

TEST_F(EngineContainerTest, cf6_without_a_valid_limit_takes_n1_100_and_epr_1_35)
{
    SelectType(1);
    Step(1);
    const EngineInputBlock& in = engines->GetEngineInputs();
    EXPECT_EQ(in.N1Limit, 100.0);
    EXPECT_EQ(in.EprLimit, 1.35);
    EXPECT_EQ(in.N1Mode, 1);
    EXPECT_EQ(R().autoflight.thrustLimitSet, 1);
    // The first step found no limit set and used the fixed values, but set one itself; from here
    // the limit in the record is passed on.
    Step(1);
    EXPECT_EQ(engines->GetEngineInputs().N1Limit, R().autoflight.thrustLimitCurrent);
    // An EPR limit would be below 2, so a value above 85 tells the two kinds apart.
    EXPECT_GT(R().autoflight.thrustLimitCurrent, 85.0); // the CF6 limits are N1 values
}

} // namespace
