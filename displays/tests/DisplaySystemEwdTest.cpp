// The E/WD logic on a zeroed record with the engines' data scripted on bus 3: gauge values
// and their colours, fuel on board, the EGT limits, the flap lever code, the commands and
// the thrust limit.
#include "core/BusSignals.h"
#include "displays/DisplaySystem.h"
#include "displays/tests/BusScript.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using namespace busscript;
constexpr double kStep = 1.0 / 60.0;
constexpr int kFirstEngineLri = 54;

// Tests put signals on bus 3 or write the record's state directly, run one update with Step and
// then read the result through ewd(). An input changed after a Step shows up in the block with the
// next one, so the order is put, step, check.
class EwdLogic : public ::testing::Test
{
protected:
    EwdLogic()
    {
        for (int b = 0; b <= 8; ++b)
            s.record->aircraftState.electricalBuses[b].powered = 1;
        displays = std::make_unique<DisplaySystem>(s.record.get());
    }

    // Engine e's signal from its LRI 54 + e in slot e, as the engines put theirs.
    void PutEngine(int signal, int engine, double value, bool valid = true)
    {
        const int lri = kFirstEngineLri + engine;
        s.bus3.SetLriStatus(1, lri);
        s.bus3.SetSource(signal, engine, lri);
        s.bus3.PutSignal(signal, &value, KWP0001_02_ArincBus::kTypeDouble, lri, engine, valid ? 1 : 0);
    }
    void PutFuel(double kg)
    {
        s.bus3.SetLriStatus(1, 41);
        s.bus3.SetSource(bussignal::kTotalFuelQuantity, 0, 41);
        s.bus3.PutSignal(bussignal::kTotalFuelQuantity, &kg, KWP0001_02_ArincBus::kTypeDouble, 41, 0, 1);
    }
    void PutFlapLever(std::int32_t code)
    {
        s.bus3.SetLriStatus(1, 34);
        s.bus3.SetSource(bussignal::kFlapSetting, 0, 34);
        s.bus3.PutSignal(bussignal::kFlapSetting, &code, KWP0001_02_ArincBus::kTypeInteger, 34, 0, 1);
    }
    void Step() { displays->Update(kStep); }
    const EwdOutputBlock& ewd() const { return s.record->displayOutputs.ewd; }

    // Declared before displays, which works on this record through a raw pointer: members are
    // destroyed in reverse order, so the record outlives its user.
    ScriptedRecord s;
    std::unique_ptr<DisplaySystem> displays;
};

TEST_F(EwdLogic, n1_values_and_colours_on_the_a330)
{
    struct Case
    {
        double n1;
        float shown;
        // Status codes as the tests here use them: 0 normal, 1 not available, 2 amber, 3 red, 4
        // the off state, which also serves as the other phase of the A320's blinking.
        int status;
    };
    // Below 5 the value is shown as 0, and 5.0 itself passes. Amber starts between 103.0 and 103.5
    // and still holds at 106.0; 106.01 is red.
    const Case cases[] = {{4.9, 0.0f, 0},     {5.0, 5.0f, 0},     {103.0, 103.0f, 0},
                          {103.5, 103.5f, 2}, {106.0, 106.0f, 2}, {106.01, 106.01f, 3}};
    for (const Case& c : cases) {
        PutEngine(bussignal::kN1, 1, c.n1);
        Step();
        EXPECT_FLOAT_EQ(ewd().n1[1].value, c.shown) << c.n1;
        EXPECT_EQ(ewd().n1[1].status, c.status) << c.n1;
    }
    // Engine 1 puts nothing: not available, value 0.
    EXPECT_EQ(ewd().n1[0].status, 1);
    EXPECT_FLOAT_EQ(ewd().n1[0].value, 0.0f);
    // A value in the other engine's slot is not engine 1's.
    PutEngine(bussignal::kN1, 1, 50.0, false);
    Step();
    EXPECT_EQ(ewd().n1[1].status, 1);
}

TEST_F(EwdLogic, n2_below_2_percent_is_the_off_state_and_the_other_gauges_have_their_limits)
{
    PutEngine(bussignal::kN2, 0, 1.9);
    PutEngine(bussignal::kFuelFlow, 0, 20000.5);
    PutEngine(bussignal::kEpr, 0, 1.96);
    PutEngine(bussignal::kN3, 0, 114.0);
    Step();
    EXPECT_EQ(ewd().n2[0].status, 4);
    EXPECT_EQ(ewd().fuelFlow[0].status, 2);
    EXPECT_EQ(ewd().epr[0].status, 3);
    EXPECT_EQ(ewd().n3[0].status, 2);
    EXPECT_EQ(ewd().n3[1].status, 1);
    PutEngine(bussignal::kN2, 0, 115.5);
    Step();
    EXPECT_EQ(ewd().n2[0].status, 3);
}

TEST_F(EwdLogic, egt_amber_limit_follows_the_engine_before_start_and_is_850_once_running)
{
    EngineRecord& engine = s.record->aircraftState.engines[0];
    // The limit before start takes N1 from the engine record; no N1 is put on the bus in this
    // test.
    engine.engineN1 = 20.0;
    PutEngine(bussignal::kEgt, 0, 700.0);
    Step();
    EXPECT_FLOAT_EQ(ewd().egtAmberLimit[0], 730.0f); // 650 + 4 x 20
    EXPECT_FLOAT_EQ(ewd().egtRedLimit[0], 900.0f);
    EXPECT_EQ(ewd().egt[0].status, 0);
    PutEngine(bussignal::kEgt, 0, 731.0);
    Step();
    EXPECT_EQ(ewd().egt[0].status, 2);
    // Running raises the limit from 730 to 850, so the unchanged 731 goes from amber back to
    // normal.
    engine.engineRunning = 1;
    Step();
    EXPECT_FLOAT_EQ(ewd().egtAmberLimit[0], 850.0f);
    EXPECT_EQ(ewd().egt[0].status, 0);
    // Clamped to 1000, red above 900; 0 is shown as not available.
    PutEngine(bussignal::kEgt, 0, 1200.0);
    Step();
    EXPECT_FLOAT_EQ(ewd().egt[0].value, 1000.0f);
    EXPECT_EQ(ewd().egt[0].status, 3);
    PutEngine(bussignal::kEgt, 0, 0.0);
    Step();
    EXPECT_EQ(ewd().egt[0].status, 1);
}

TEST_F(EwdLogic, fuel_on_board_rounded_down_to_10_with_its_colour)
{
    struct Case
    {
        double kg;
        float shown;
        int status;
    };
    // The value drops to the next lower multiple of 10, 45678.9 to 45670. 999 is red, 1234 and
    // 1999 are amber, and 2001 is normal although it shows as 2000.
    const Case cases[] = {{1234.0, 1230.0f, 2},
                          {1999.0, 1990.0f, 2},
                          {999.0, 990.0f, 3},
                          {2001.0, 2000.0f, 0},
                          {45678.9, 45670.0f, 0}};
    for (const Case& c : cases) {
        PutFuel(c.kg);
        Step();
        EXPECT_FLOAT_EQ(ewd().fuelOnBoard, c.shown) << c.kg;
        EXPECT_EQ(ewd().fuelOnBoardStatus, c.status) << c.kg;
    }
    // The source computer goes down without a new signal being put. That is enough to lose the
    // quantity, which falls to 0 rather than keeping its last value.
    s.bus3.SetLriStatus(0, 41);
    Step();
    EXPECT_EQ(ewd().fuelOnBoardStatus, 1);
    EXPECT_FLOAT_EQ(ewd().fuelOnBoard, 0.0f);
}

TEST_F(EwdLogic, flap_lever_codes_and_surfaces)
{
    AircraftStateArea& state = s.record->aircraftState;
    Step();
    EXPECT_EQ(ewd().flapLever, -3);
    PutFlapLever(2);
    // The output code depends on lever and surfaces together: lever 2 gives 16 with the flaps at
    // 1.5 but 2 with them at 0.5, and lever 3 gives 17 with them at 20 and 21.
    state.flapLeft = state.flapRight = 1.5;
    Step();
    EXPECT_EQ(ewd().flapLever, 16);
    state.flapLeft = state.flapRight = 0.5;
    Step();
    EXPECT_EQ(ewd().flapLever, 2);
    PutFlapLever(3);
    state.flapLeft = 20.0;
    state.flapRight = 21.0;
    state.slatLeft = 23.0;
    state.slatRight = 21.0;
    Step();
    EXPECT_EQ(ewd().flapLever, 17);
    // Left and right are averaged: (20 + 21) / 2 = 20.5 for the flaps and (23 + 21) / 2 = 22 for
    // the slats.
    EXPECT_FLOAT_EQ(ewd().flapPosition, 20.5f);
    EXPECT_FLOAT_EQ(ewd().slatPosition, 22.0f);
    EXPECT_EQ(ewd().surfacesStopped, 1);
    state.flapsMoving = 1;
    Step();
    EXPECT_EQ(ewd().surfacesStopped, 0);
}

TEST_F(EwdLogic, commands_thrust_limit_and_command_lines_by_n1_mode)
{
    PutEngine(bussignal::kN1Predict, 0, 85.0);
    PutEngine(bussignal::kEprPredict, 0, 1.4);
    PutEngine(bussignal::kEprPredict, 1, 0.9);
    AutoflightInterfaceArea& limits = s.record->autoflight;
    // Ten characters padded with blanks and without a terminator, which is why the check below
    // uses memcmp.
    std::memcpy(limits.thrustLimitModeText, "FLX       ", 10);
    limits.thrustLimitSet = 1;
    limits.thrustLimitFlx = 1;
    limits.flexTemperatureOut = 45.0;
    limits.thrustLimitCurrent = 1.42;
    s.record->options.leverPredictedEpr[0] = 1.3;
    s.record->options.leverPredictedN1[0] = 88.0;
    Step();
    EXPECT_FLOAT_EQ(ewd().command[0].value, 1.4f); // the EPR command of an EPR engine
    EXPECT_EQ(ewd().command[0].status, 0);
    EXPECT_EQ(ewd().command[1].status, 1); // EPR command below 1.0
    EXPECT_EQ(std::memcmp(ewd().thrustLimitText, "FLX       ", 10), 0);
    EXPECT_EQ(ewd().thrustLimitStatus, 0);
    EXPECT_FLOAT_EQ(ewd().flexTemperature, 45.0f);
    EXPECT_EQ(ewd().thrustLimitFlag, 1);
    EXPECT_FLOAT_EQ(ewd().eprCommand[0], 1.3f);
    EXPECT_FLOAT_EQ(ewd().n1Command[0], 0.0f);

    s.record->panels.n1ModeSwitch[0] = 1;
    limits.thrustLimitSet = 0;
    Step();
    EXPECT_FLOAT_EQ(ewd().command[0].value, 85.0f);
    EXPECT_FLOAT_EQ(ewd().n1Command[0], 88.0f);
    EXPECT_FLOAT_EQ(ewd().eprCommand[0], 0.0f);
    EXPECT_EQ(ewd().thrustLimitStatus, 1);
}

TEST_F(EwdLogic, the_engine_hold_ends_500_steps_after_the_start_flag)
{
    EngineRecord& engine = s.record->aircraftState.engines[1];
    engine.engineStarting = 1;
    engine.engineRunning = 1;
    Step();
    engine.engineStarting = 0;
    EXPECT_EQ(ewd().engineHold[1], 1);
    // The step with the start flag set counts as the first. Another 498 make 499 with the hold
    // still on, and the next one, the 500th, ends it, about 8.3 s at 60 steps a second.
    for (int i = 0; i < 498; ++i) {
        Step();
    }
    EXPECT_EQ(ewd().engineHold[1], 1);
    Step();
    EXPECT_EQ(ewd().engineHold[1], 0);
}

TEST_F(EwdLogic, a320_n1_blinks_above_its_limits_and_keeps_its_value_when_lost)
{
    displays->SetAircraftType(10);
    // Above the limit of 98 the status follows the blink phase: 2 while fast is 1, and 4 while it
    // is 0.
    s.record->blink.fast = 1;
    PutEngine(bussignal::kN1, 0, 99.0);
    Step();
    EXPECT_EQ(ewd().n1[0].status, 2);
    EXPECT_FLOAT_EQ(ewd().n1LimitLine, 98.0f);
    s.record->blink.fast = 0;
    Step();
    EXPECT_EQ(ewd().n1[0].status, 4);
    PutEngine(bussignal::kN1, 0, 112.0);
    s.record->blink.fast = 1;
    Step();
    EXPECT_FLOAT_EQ(ewd().n1[0].value, 110.0f);
    EXPECT_EQ(ewd().n1[0].status, 3);
    // 112.0 was clamped to 110.0, and that value stays when the signal turns invalid, where the
    // A330 logic shows 0.
    PutEngine(bussignal::kN1, 0, 50.0, false);
    Step();
    EXPECT_EQ(ewd().n1[0].status, 1);
    EXPECT_FLOAT_EQ(ewd().n1[0].value, 110.0f);
}

TEST_F(EwdLogic, weights_in_pounds_follow_the_unit_option)
{
    // The output flag is the inverse of the option, so an option left at 0 means pounds.
    s.record->options.weightsInKilograms = 1;
    Step();
    EXPECT_EQ(ewd().weightInPounds, 0);
    s.record->options.weightsInKilograms = 0;
    Step();
    EXPECT_EQ(ewd().weightInPounds, 1);
}

} // namespace
