// The automatic sequencer's control holds and throttle command on a record of their own.
#include "app/AutoSequenceControls.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// GoogleTest builds a fresh fixture for each test, so commands, levers and autopilot flags set in
// one test never reach the next.
class AutoSequenceControlsTest : public ::testing::Test
{
protected:
    std::unique_ptr<GenericSimSharedMemory> owner = std::make_unique<GenericSimSharedMemory>();
    // Members are initialised in the order they are declared, so the owner must stay above this
    // reference, which binds to the record it holds.
    GenericSimSharedMemory& r = *owner;
    AutoSequenceControls controls;
};

TEST_F(AutoSequenceControlsTest, moves_the_throttle_command_half_a_percent_a_call_within_0_to_100)
{
    controls.SetThrottleCommand(r, 100.0, false);
    EXPECT_DOUBLE_EQ(controls.GetThrottleCommand(), 0.5);
    EXPECT_DOUBLE_EQ(r.pilotInputs.throttleLever1, 0.5);
    EXPECT_DOUBLE_EQ(r.pilotInputs.throttleLever2, 0.5);
    int calls = 1;
    // The bound on calls ends the loop if the command stops short of 100. Steps of 0.5 add up
    // exactly in binary, so 100 / 0.5 gives exactly 200 calls, the one made above included.
    while (controls.GetThrottleCommand() < 100.0 && calls < 1000) {
        controls.SetThrottleCommand(r, 100.0, false);
        ++calls;
    }
    EXPECT_EQ(calls, 200);
    // Beyond the range: held at the end.
    controls.SetThrottleCommand(r, 150.0, false);
    EXPECT_DOUBLE_EQ(controls.GetThrottleCommand(), 100.0);
    // Down to the climb setting by the same steps.
    controls.SetThrottleCommand(r, 78.0, false);
    EXPECT_DOUBLE_EQ(controls.GetThrottleCommand(), 99.5);
    // 43 more calls cover the 21.5 left from 99.5 to 78; the remaining passes show that the
    // command rests on the target instead of stepping past it.
    for (int n = 0; n < 100; ++n) {
        controls.SetThrottleCommand(r, 78.0, false);
    }
    EXPECT_DOUBLE_EQ(controls.GetThrottleCommand(), 78.0);
    EXPECT_DOUBLE_EQ(r.pilotInputs.throttleLever1, 78.0);
    // From 78 down to 0 takes 156 calls. The rest push against the lower end, since the target of
    // -20 lies outside the range.
    for (int n = 0; n < 400; ++n) {
        controls.SetThrottleCommand(r, -20.0, false);
    }
    EXPECT_DOUBLE_EQ(controls.GetThrottleCommand(), 0.0);
    EXPECT_DOUBLE_EQ(r.pilotInputs.throttleLever2, 0.0);
}

TEST_F(AutoSequenceControlsTest, with_the_override_on_the_command_follows_but_the_levers_stay)
{
    r.pilotInputs.throttleLever1 = 40.0;
    r.pilotInputs.throttleLever2 = 41.0;
    // Ten calls of 0.5 bring the command to 5.0. The levers start at two different values, so a
    // write to either one would show.
    for (int n = 0; n < 10; ++n) {
        controls.SetThrottleCommand(r, 100.0, true);
    }
    EXPECT_DOUBLE_EQ(controls.GetThrottleCommand(), 5.0);
    EXPECT_DOUBLE_EQ(r.pilotInputs.throttleLever1, 40.0);
    EXPECT_DOUBLE_EQ(r.pilotInputs.throttleLever2, 41.0);
    // Override off: the levers jump to the command, not to the target.
    controls.SetThrottleCommand(r, 100.0, false);
    EXPECT_DOUBLE_EQ(r.pilotInputs.throttleLever1, 5.5);
}

TEST_F(AutoSequenceControlsTest, holds_pitch_by_steps_of_0_02_and_lets_go_inside_a_degree)
{
    struct Case
    {
        // Pitch and target are in degrees; before and after are the pitch command on either side
        // of a single call.
        double pitch, target, before, after;
    };
    const Case cases[] = {
        {5.0, 12.0, 0.0, 0.02},    // below: pulls
        {10.9, 12.0, 1.0, 1.02},   // just outside the band
        {11.0, 12.0, 3.0, 0.0},    // on the band's edge: let go
        {12.5, 12.0, -2.0, 0.0},   // inside
        {13.0, 12.0, 3.0, 0.0},    // upper edge
        {13.5, 12.0, 0.0, -0.02},  // above: pushes
        {0.0, 12.0, 20.0, 20.0},   // held at the top of the range
        {20.0, 0.0, -10.0, -10.0}, // and at the bottom
    };
    for (const Case& c : cases) {
        // A new object starts with a command of 0, so a case whose starting command is 0 skips the
        // loop below.
        AutoSequenceControls hold;
        // Reach the starting command through the holds themselves.
        r.aircraftState.pitchDegrees = c.before > 0.0 ? -100.0 : 100.0;
        // A pitch 100 degrees off the target of 0 moves the command 0.02 a call towards the wanted
        // sign: 20 takes 1000 calls and -10 takes 500, both within the bound. The tolerance
        // absorbs the rounding of 0.02, which has no exact binary form.
        for (int n = 0; n < 2000 && std::abs(hold.GetPitchCommand() - c.before) > 1e-9; ++n) {
            hold.HoldPitch(r, 0.0);
        }
        ASSERT_NEAR(hold.GetPitchCommand(), c.before, 1e-9) << c.pitch;
        r.aircraftState.pitchDegrees = c.pitch;
        hold.HoldPitch(r, c.target);
        EXPECT_NEAR(hold.GetPitchCommand(), c.after, 1e-9) << c.pitch << " for " << c.target;
        EXPECT_DOUBLE_EQ(r.pilotInputs.pitchInput, hold.GetPitchCommand());
        EXPECT_FALSE(hold.AutopilotHoldsControls());
    }
}

TEST_F(AutoSequenceControlsTest, holds_bank_by_steps_of_0_1_level_beyond_70_and_limited_to_45)
{
    struct Case
    {
        double bank, target, after;
    };
    // The command starts at 0, so one call shows the direction chosen. With bank -46.5 and target
    // -60, the target becomes -45, the bank is 1.5 too far left and the step is +0.1; an unlimited
    // target would give -0.1.
    const Case cases[] = {
        {0.0, 20.0, 0.1},   {19.5, 20.0, 0.0},
        {22.0, 20.0, -0.1}, {5.0, 80.0, -0.1}, // no order: wings level
        {-5.0, -80.0, 0.1},                    // the same to the left
        {0.5, 71.0, 0.0},                      // level within the band
        {44.5, 60.0, 0.0},                     // limited to 45
        {43.0, 60.0, 0.1},  {-46.5, -60.0, 0.1},
    };
    for (const Case& c : cases) {
        AutoSequenceControls hold;
        r.aircraftState.bankDegrees = c.bank;
        hold.HoldBank(r, c.target);
        EXPECT_NEAR(hold.GetBankCommand(), c.after, 1e-12) << c.bank << " for " << c.target;
        EXPECT_DOUBLE_EQ(r.pilotInputs.rollInput, hold.GetBankCommand());
    }
    // The command is limited to 30 either way.
    AutoSequenceControls hold;
    r.aircraftState.bankDegrees = -40.0;
    // 300 calls reach 30 and the other 100 press against the limit. The way back to -30 below
    // needs 600 of its 700.
    for (int n = 0; n < 400; ++n) {
        hold.HoldBank(r, 30.0);
    }
    EXPECT_NEAR(hold.GetBankCommand(), 30.0, 1e-9);
    r.aircraftState.bankDegrees = 40.0;
    for (int n = 0; n < 700; ++n) {
        hold.HoldBank(r, -30.0);
    }
    EXPECT_NEAR(hold.GetBankCommand(), -30.0, 1e-9);
}

TEST_F(AutoSequenceControlsTest, with_an_autopilot_engaged_the_holds_integrate_but_leave_the_inputs_at_0)
{
    for (int ap = 0; ap < 2; ++ap) {
        AutoSequenceControls hold;
        // Both flags are written on each pass, so exactly one autopilot is engaged and each is
        // shown to be enough by itself.
        r.autoflight.autopilot1Engaged = ap == 0;
        r.autoflight.autopilot2Engaged = ap == 1;
        r.aircraftState.pitchDegrees = 0.0;
        r.aircraftState.bankDegrees = 0.0;
        // Starting from 7 proves that the holds write 0 to the inputs, not merely leave them
        // alone.
        r.pilotInputs.pitchInput = 7.0;
        r.pilotInputs.rollInput = 7.0;
        for (int n = 0; n < 50; ++n) {
            hold.HoldPitch(r, 10.0);
            hold.HoldBank(r, 20.0);
        }
        // The commands kept counting while the inputs stood at 0: 50 x 0.02 = 1.0 and 50 x 0.1 =
        // 5.0.
        EXPECT_NEAR(hold.GetPitchCommand(), 1.0, 1e-9);
        EXPECT_NEAR(hold.GetBankCommand(), 5.0, 1e-9);
        EXPECT_TRUE(hold.AutopilotHoldsControls());
        EXPECT_EQ(r.pilotInputs.pitchInput, 0.0);
        EXPECT_EQ(r.pilotInputs.rollInput, 0.0);
        // Disengaged: the inputs take up the commands where they stand.
        r.autoflight.autopilot1Engaged = 0;
        r.autoflight.autopilot2Engaged = 0;
        hold.HoldPitch(r, 10.0);
        hold.HoldBank(r, 20.0);
        EXPECT_FALSE(hold.AutopilotHoldsControls());
        // The call after disengaging adds one more step before writing, hence 1.02 and 5.1.
        EXPECT_NEAR(r.pilotInputs.pitchInput, 1.02, 1e-9);
        EXPECT_NEAR(r.pilotInputs.rollInput, 5.1, 1e-9);
    }
    // The inputs still hold 1.02 and 5.1 from the last pass, so the zeros checked next come from
    // this call.
    AutoSequenceControls::CentreControls(r);
    EXPECT_EQ(r.pilotInputs.pitchInput, 0.0);
    EXPECT_EQ(r.pilotInputs.rollInput, 0.0);
}

} // namespace
