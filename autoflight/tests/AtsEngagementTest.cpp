/*
 * Drives the A/THR engagement logic through a simulated rig and checks the state, the recorded
 * disconnect cause, the message text and the published flags. A test sets inputs such as power,
 * levers, engines or the disconnect switch, lets the model run with a step, a time span or a
 * button press, and then reads the data block through D() and the published autoflight values
 * through A(). The message stays readable after it is posted, so a test clears it before checking
 * that something new, or nothing, was said. Time limits are checked from both sides, with one
 * reading shortly before the limit and one shortly after.
 */
#include "AtsTestRig.h"

#include <gtest/gtest.h>

namespace {

using namespace ats_test;
using D = AtsDataBlock;

struct AtsEngagementTest : ::testing::Test
{
    // GoogleTest builds a new fixture for each test, so no latch, timer or message carries over
    // from one test to the next.
    AtsRig rig;
};

TEST_F(AtsEngagementTest, stays_off_for_two_seconds_of_power_then_goes_not_on_and_says_so)
{
    // 1.9 s and then 0.2 s more give readings at 1.9 s and 2.1 s, a tenth of a second either side
    // of the limit, so the result does not hang on one exact step.
    rig.StepSeconds(1.9);
    EXPECT_EQ(rig.D().engagementState, D::kStateOff);
    EXPECT_FALSE(rig.HasNewMessage());
    rig.StepSeconds(0.2);
    EXPECT_EQ(rig.D().engagementState, D::kStateNotOn);
    // The first power-up is announced like every other.
    EXPECT_TRUE(rig.HasNewMessage());
    EXPECT_EQ(rig.Message(), "A/THR state changed to NOT ON");
}

TEST_F(AtsEngagementTest, every_power_up_announces_not_on_after_its_two_seconds)
{
    // Back after losing an engaged A/THR: the loss is the external fault.
    rig.Engage();
    rig.SetPower(false);
    rig.StepSeconds(1.0);
    // Drops the texts of the engagement and the power loss, so that a new message further down can
    // only come from the power-up.
    rig.ClearMessage();
    rig.SetPower(true);
    rig.StepSeconds(1.9);
    EXPECT_EQ(rig.D().engagementState, D::kStateOff);
    // The cause is already recorded while the state is still off; it does not wait for the two
    // seconds to end.
    EXPECT_EQ(rig.D().disconnectCause, D::kCauseExternalFault);
    EXPECT_FALSE(rig.HasNewMessage());
    rig.StepSeconds(0.2);
    EXPECT_EQ(rig.D().engagementState, D::kStateNotOn);
    EXPECT_TRUE(rig.HasNewMessage());
    EXPECT_EQ(rig.Message(), "A/THR state changed to NOT ON");

    // Back after a loss with the A/THR not on: the same text, once.
    rig.SetPower(false);
    rig.StepSeconds(1.0);
    rig.ClearMessage();
    rig.SetPower(true);
    rig.StepSeconds(2.1);
    EXPECT_EQ(rig.D().engagementState, D::kStateNotOn);
    EXPECT_TRUE(rig.HasNewMessage());
    EXPECT_EQ(rig.Message(), "A/THR state changed to NOT ON");
    rig.ClearMessage();
    // The text belongs to the change of state. A further second in the same state must not post it
    // again.
    rig.StepSeconds(1.0);
    EXPECT_FALSE(rig.HasNewMessage());
}

TEST_F(AtsEngagementTest, the_pushbutton_engages_in_flight_with_levers_in_the_active_range_and_disconnects)
{
    rig.Engage();
    EXPECT_EQ(rig.D().engagementState, D::kStateEngaged);
    EXPECT_EQ(rig.Message(), "A/THR state changed to ENGAGED");
    // athrOn is set both when engaged and when armed; only athrEngaged and athrArmed tell the two
    // apart.
    EXPECT_EQ(rig.A().athrOn, 1);
    EXPECT_EQ(rig.A().athrEngaged, 1);
    EXPECT_EQ(rig.A().athrArmed, 0);
    EXPECT_EQ(rig.D().mode, D::kModeSpeed);
    EXPECT_STREQ(rig.AthrCell(0).text, "SPEED");
    EXPECT_STREQ(rig.EngagementCell().text, "A/THR");
    // Engaged and armed share the text "A/THR", so the attribute is what separates them: 0x41
    // here, 0x101 when armed, and 0x21 with the blank text.
    EXPECT_EQ(rig.EngagementCell().attribute, 0x41);

    rig.Press();
    EXPECT_EQ(rig.D().engagementState, D::kStateNotOn);
    EXPECT_EQ(rig.D().disconnectCause, D::kCauseFcuButton);
    EXPECT_EQ(rig.Message(), "A/THR state changed to NOT ON : FCU button press");
    EXPECT_EQ(rig.A().athrOn, 0);
    EXPECT_EQ(rig.A().athrEngaged, 0);
    EXPECT_STREQ(rig.EngagementCell().text, "     ");
    EXPECT_EQ(rig.EngagementCell().attribute, 0x21);
}

TEST_F(AtsEngagementTest, levers_above_the_active_range_arm_and_engage_when_brought_back)
{
    rig.PowerUp();
    // 95 lies in the MCT detent (80 up to but not including 97), above the active range of 2 to
    // 80.
    rig.SetLevers(95.0, 95.0);
    rig.Press();
    EXPECT_EQ(rig.D().engagementState, D::kStateArmed);
    EXPECT_EQ(rig.Message(), "A/THR state changed to ARMED");
    EXPECT_EQ(rig.A().athrOn, 1);
    EXPECT_EQ(rig.A().athrArmed, 1);
    EXPECT_EQ(rig.A().athrEngaged, 0);
    EXPECT_STREQ(rig.EngagementCell().text, "A/THR");
    EXPECT_EQ(rig.EngagementCell().attribute, 0x101);

    // One lever back in the active range is not enough. With 70 and 95 the state stays armed even
    // after ten steps, and it engages in the first step with both at 70.
    rig.SetLevers(70.0, 95.0);
    rig.Step(10);
    EXPECT_EQ(rig.D().engagementState, D::kStateArmed);
    rig.SetLevers(70.0, 70.0);
    rig.Step();
    EXPECT_EQ(rig.D().engagementState, D::kStateEngaged);
    EXPECT_EQ(rig.Message(), "A/THR state changed to ENGAGED");
}

TEST_F(AtsEngagementTest, on_the_ground_the_pushbutton_arms_only_with_the_engines_below_idle)
{
    rig.SetOnGround(true);
    rig.SetEngines(10.0, 10.0, false, false);
    rig.SetLevers(0.0, 0.0);
    rig.PowerUp();
    rig.Press();
    EXPECT_EQ(rig.D().engagementState, D::kStateArmed);

    // Needs a rig of its own because the first one is already armed. This one keeps its default
    // engines, which count as running.
    AtsRig running;
    running.SetOnGround(true);
    running.SetLevers(0.0, 0.0);
    running.PowerUp();
    running.Press();
    // A refused press leaves the state alone and only posts the reason.
    EXPECT_EQ(running.D().engagementState, D::kStateNotOn);
    EXPECT_EQ(running.Message(), "Can not arm A/THR via FCU button when engines running");

    // A lever at MCT or TOGA on the ground arms without the pushbutton.
    running.ClearMessage();
    // One lever is enough: 85 is in the MCT detent while the other stays at idle. The engines are
    // still running, so the refusal above applies to the pushbutton and not to this path.
    running.SetLevers(85.0, 0.0);
    running.Step();
    EXPECT_EQ(running.D().engagementState, D::kStateArmed);
    EXPECT_EQ(running.Message(), "A/THR state changed to ARMED");
}

TEST_F(AtsEngagementTest, arming_needs_the_equipment)
{
    rig.PowerUp();
    // The equipment is taken away after power-up, so the state is already not on and the refusal
    // can be pinned to the press. The levers at 95 would otherwise arm.
    rig.R().buses[0].lriHealth[2] = 0;
    rig.R().buses[0].lriHealth[3] = 0;
    rig.SetLevers(95.0, 95.0);
    rig.Press();
    EXPECT_EQ(rig.D().engagementState, D::kStateNotOn);
    EXPECT_EQ(rig.Message(), "A/THR can not arm due to external equipment failure");
}

TEST_F(AtsEngagementTest, an_equipment_failure_while_engaged_disconnects_with_cause_five)
{
    rig.Engage();
    rig.SetAirData(250.0, 0.5, 3000.0, false);
    rig.Step();
    EXPECT_EQ(rig.D().engagementState, D::kStateNotOn);
    EXPECT_EQ(rig.D().disconnectCause, D::kCauseExternalFault);
    // Texts are compared character by character, so the uneven spacing is part of what is checked:
    // two spaces before NOT ON here, one in the pushbutton text.
    EXPECT_EQ(rig.Message(), "A/THR state changed to  NOT ON :  external equipment failure");
}

TEST_F(AtsEngagementTest, both_levers_to_idle_disconnect_when_the_second_reaches_idle)
{
    rig.Engage();
    // 1.0 is below the idle limit of 2.0 while 50 is in the active range, so only one lever is at
    // idle and the A/THR stays engaged.
    rig.SetLevers(1.0, 50.0);
    rig.Step();
    EXPECT_EQ(rig.D().engagementState, D::kStateEngaged);
    rig.SetLevers(1.0, 1.0);
    rig.Step();
    EXPECT_EQ(rig.D().engagementState, D::kStateNotOn);
    EXPECT_EQ(rig.D().disconnectCause, D::kCauseIdle);
    EXPECT_EQ(rig.Message(), "A/THR state changed to  NOT ON :  Thrust Lever set to idle");
}

TEST_F(AtsEngagementTest, engaging_with_both_levers_at_idle_stays_engaged_in_idle)
{
    // The levers are at idle before the engagement. What disconnects is a lever arriving at idle,
    // not the idle position itself, so thirty steps here change nothing.
    rig.SetLevers(0.0, 0.0);
    rig.Engage();
    rig.Step(30);
    EXPECT_EQ(rig.D().engagementState, D::kStateEngaged);
    EXPECT_EQ(rig.D().mode, D::kModeIdle);
    EXPECT_EQ(rig.A().athrLeverRate[0], -2.0);
    EXPECT_STREQ(rig.AthrCell(0).text, "THR IDLE");
}

TEST_F(AtsEngagementTest, a_lever_above_climb_with_both_engines_goes_back_to_armed)
{
    rig.Engage();
    // 85 is in the MCT detent. One lever there is enough to leave the engaged state, but the A/THR
    // stays armed and is not lost.
    rig.SetLevers(85.0, 50.0);
    rig.Step();
    EXPECT_EQ(rig.D().engagementState, D::kStateArmed);
    EXPECT_EQ(rig.D().disconnectCause, D::kCauseAboveClimb);
    EXPECT_EQ(rig.Message(), "A/THR state changed to ARM  :  Thrust Lever above CL detent");
}

TEST_F(AtsEngagementTest, reverse_and_running_engines_on_the_ground_disconnect)
{
    rig.Engage();
    // -20 is below -10, the lower end of idle, and so counts as reverse.
    rig.SetLevers(-20.0, 50.0);
    rig.Step();
    EXPECT_EQ(rig.D().disconnectCause, D::kCauseReverse);
    EXPECT_EQ(rig.Message(), "A/THR state changed to  NOT ON : reverse thrust selected");

    AtsRig ground;
    ground.Engage();
    // The rig goes on the ground only after engaging, because with running engines on the ground
    // the pushbutton is refused.
    ground.SetOnGround(true);
    ground.Step();
    EXPECT_EQ(ground.D().engagementState, D::kStateNotOn);
    EXPECT_EQ(ground.D().disconnectCause, D::kCauseEnginesOnGround);
    EXPECT_EQ(ground.Message(), "A/THR state changed to  NOT ON : Engines running and on ground");
}

TEST_F(AtsEngagementTest, a_reposition_forces_not_on_without_cause_or_text)
{
    rig.Engage();
    rig.ClearMessage();
    rig.R().requests.repositionPending = 1;
    rig.Step();
    EXPECT_EQ(rig.D().engagementState, D::kStateNotOn);
    // -1 means that no cause is recorded, which sets a reposition apart from the real
    // disconnections.
    EXPECT_EQ(rig.D().disconnectCause, -1);
    EXPECT_FALSE(rig.HasNewMessage());
    EXPECT_EQ(rig.D().mode, D::kModeNotEngaged);
}

TEST_F(AtsEngagementTest, the_disconnect_switch_disconnects_at_once_and_sets_the_lock_after_fifteen_seconds)
{
    rig.Engage();
    rig.SetDisconnectSwitch(true);
    rig.Step();
    EXPECT_EQ(rig.D().engagementState, D::kStateNotOn);
    EXPECT_EQ(rig.D().disconnectCause, D::kCauseDisconnectSwitch);
    EXPECT_EQ(rig.Message(), "A/THR state changed to NOT ON  :  Thrust Lever switch press");
    // The switch gives no thrust lock.
    EXPECT_EQ(rig.D().mode, D::kModeNotEngaged);

    // With the step above, this makes just over 14.8 s of holding the switch; the next 0.4 s takes
    // it to about 15.2 s, past the limit.
    rig.StepSeconds(14.8);
    EXPECT_FALSE(rig.D().disconnectLock);
    rig.StepSeconds(0.4);
    EXPECT_TRUE(rig.D().disconnectLock);
    // Releasing the switch resets the hold time but not the lock, which is latched.
    rig.SetDisconnectSwitch(false);
    rig.Step();
    EXPECT_TRUE(rig.D().disconnectLock);
    EXPECT_DOUBLE_EQ(rig.D().disconnectHoldTime, 0.0);
}

TEST_F(AtsEngagementTest, while_the_lock_holds_the_pushbutton_neither_arms_nor_engages)
{
    rig.Engage();
    rig.SetDisconnectSwitch(true);
    rig.StepSeconds(15.5);
    rig.SetDisconnectSwitch(false);
    ASSERT_TRUE(rig.D().disconnectLock);

    // Without the lock, levers at 50 would engage and levers at 95 would arm. Both ways must be
    // refused.
    for (const double lever : {50.0, 95.0}) {
        SCOPED_TRACE(lever);
        rig.SetLevers(lever, lever);
        rig.Press();
        EXPECT_EQ(rig.Message(), "Not been 15 seconds since thrust lever disconect");
        EXPECT_EQ(rig.D().engagementState, D::kStateNotOn);
        EXPECT_EQ(rig.A().athrEngaged, 0);
        EXPECT_EQ(rig.A().athrOn, 0);
        rig.ClearMessage();
        // A refused press is not remembered: the next step neither repeats the text nor engages.
        rig.Step();
        EXPECT_FALSE(rig.HasNewMessage());
        EXPECT_EQ(rig.D().engagementState, D::kStateNotOn);
    }
    EXPECT_NE(rig.D().disconnectCause, D::kCauseDisconnectLock);

    // A loss of power clears the lock.
    rig.SetPower(false);
    rig.Step();
    EXPECT_FALSE(rig.D().disconnectLock);
    rig.SetPower(true);
    // The loop left the levers at 95, where a press would arm and not engage.
    rig.SetLevers(50.0, 50.0);
    rig.Engage();
    EXPECT_EQ(rig.D().engagementState, D::kStateEngaged);
}

TEST_F(AtsEngagementTest, the_pushbutton_disconnection_locks_the_thrust_until_the_levers_move)
{
    rig.A().fcuSpeedTarget = 260.0;
    rig.Engage();
    rig.Step(30);
    // A lever rate other than zero is the precondition. Without it, the zero rates after the press
    // would prove nothing.
    ASSERT_NE(rig.A().athrLeverRate[0], 0.0);
    rig.R().blink.fast = 1;
    rig.Press();
    EXPECT_EQ(rig.D().disconnectCause, D::kCauseFcuButton);
    EXPECT_EQ(rig.D().mode, D::kModeThrustLock);
    EXPECT_EQ(rig.A().athrMode12, 1);
    EXPECT_EQ(rig.A().athrLeverRate[0], 0.0);
    EXPECT_EQ(rig.A().athrLeverRate[1], 0.0);
    EXPECT_STREQ(rig.AthrCell(0).text, "  ");
    EXPECT_EQ(rig.AthrCell(0).attribute, 0);
    EXPECT_STREQ(rig.AthrCell(2).text, "THR LCK");
    EXPECT_EQ(rig.AthrCell(2).attribute, 0x409);
    EXPECT_EQ(rig.A().athrThrustMessage, 1);

    // It flashes with the fast phase.
    rig.R().blink.fast = 0;
    rig.Step();
    EXPECT_STREQ(rig.AthrCell(2).text, "  ");
    EXPECT_EQ(rig.AthrCell(2).attribute, 0);
    EXPECT_EQ(rig.D().mode, D::kModeThrustLock);

    // One lever unit in sum is not enough.
    rig.SetLevers(50.4, 50.5);
    rig.Step(5);
    EXPECT_EQ(rig.D().mode, D::kModeThrustLock);
    EXPECT_EQ(rig.A().athrLeverRate[0], 0.0);
    rig.SetLevers(50.6, 50.5);
    rig.Step();
    EXPECT_EQ(rig.D().mode, D::kModeArmed);
    EXPECT_EQ(rig.A().athrMode12, 0);
    EXPECT_EQ(rig.A().athrLeverRate[0], 0.0);
}

TEST_F(AtsEngagementTest, alpha_floor_gives_a_floor_at_once_then_toga_lock_four_seconds_after_it_ends)
{
    rig.PowerUp();
    rig.R().blink.fast = 1;
    rig.SetAlphaFloor(true);
    rig.Step();
    // No button is pressed: alpha floor takes over straight from the not-on state.
    EXPECT_EQ(rig.D().engagementState, D::kStateAlphaFloor);
    EXPECT_EQ(rig.D().mode, D::kModeAlphaProt);
    EXPECT_EQ(rig.A().athrEngaged, 1);
    EXPECT_EQ(rig.A().athrAlphaFloor, 1);
    EXPECT_STREQ(rig.AthrCell(0).text, "A FLOOR");
    EXPECT_EQ(rig.AthrCell(0).attribute, 0x411);
    EXPECT_EQ(rig.A().athrLeverRate[0], 5.0);

    rig.SetAlphaFloor(false);
    rig.Step();
    // State and mode part here. The state becomes TOGA lock in the next step, while the mode stays
    // alpha protection until the four seconds are over.
    EXPECT_EQ(rig.D().engagementState, D::kStateTogaLock);
    rig.StepSeconds(3.8);
    EXPECT_EQ(rig.D().mode, D::kModeAlphaProt);
    rig.StepSeconds(0.4);
    EXPECT_EQ(rig.D().mode, D::kModeTogaLockout);
    EXPECT_EQ(rig.A().athrAlphaFloor, 0);
    EXPECT_EQ(rig.A().athrTogaLock, 1);
    EXPECT_STREQ(rig.AthrCell(0).text, "TOGA LK");
    EXPECT_EQ(rig.AthrCell(0).attribute, 0x411);
    rig.R().blink.fast = 0;
    // A minute is far longer than the other timers in play, so the lock does not run out by
    // itself. With the fast phase off, the attribute falls from 0x411 to 0x11.
    rig.StepSeconds(60.0);
    EXPECT_EQ(rig.D().mode, D::kModeTogaLockout);
    EXPECT_EQ(rig.AthrCell(0).attribute, 0x11);
    EXPECT_EQ(rig.A().athrLeverRate[0], 5.0);

    // Until the pilot disconnects.
    rig.Press();
    EXPECT_EQ(rig.D().engagementState, D::kStateNotOn);
    // Unlike a press in speed mode, this one leaves no thrust lock behind.
    EXPECT_EQ(rig.D().mode, D::kModeNotEngaged);
    EXPECT_EQ(rig.A().athrTogaLock, 0);
}

TEST_F(AtsEngagementTest, power_back_after_a_loss_while_engaged_records_an_external_fault)
{
    rig.Engage();
    rig.SetPower(false);
    rig.Step();
    EXPECT_EQ(rig.D().engagementState, D::kStateOff);
    rig.SetPower(true);
    // One powered step is enough to record the cause, well before the state leaves off.
    rig.Step();
    EXPECT_EQ(rig.D().disconnectCause, D::kCauseExternalFault);
    rig.StepSeconds(2.5);
    EXPECT_EQ(rig.D().engagementState, D::kStateNotOn);
}

} // namespace
