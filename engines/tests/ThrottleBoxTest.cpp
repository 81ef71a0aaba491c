/*
 * Checks how the throttle box chooses who moves the two levers and where they end up. Everything
 * passes through the shared record: a test writes pilot inputs, trim, autothrust, requests or N1
 * into it, calls Update with a time step, and reads back the lever angles, the input copies and
 * the acknowledgement. The trim comes before both the autothrust and a preset, and the pilot's
 * input takes over when none of them is active. A frozen simulation stops the update altogether.
 * Rates are in percent per second, so the movement in one step is the rate times the time step.
 */
#include "engines/ThrottleBox.h"

#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double kQuarterDt = 4.0 / 60.0;
constexpr double kTrimDt = 1.0 / 60.0;

class ThrottleBoxTest : public ::testing::Test
{
protected:
    // Has to stay above box_: members are constructed in order of declaration, and box_ takes this
    // pointer when it is built. It also outlives the box, since destruction runs in reverse.
    std::unique_ptr<GenericSimSharedMemory> record_ = std::make_unique<GenericSimSharedMemory>();
    GenericSimSharedMemory& R() { return *record_; }
    ThrottleBox box_{record_.get()};

    double Angle(int lever) { return R().aircraftState.throttleBoxOut[lever].leverAngle; }
    void SetInputs(double left, double right)
    {
        R().pilotInputs.throttleLever1 = left;
        R().pilotInputs.throttleLever2 = right;
    }
    // Both levers placed through the pilot's input.
    void PlaceLevers(double lever)
    {
        // Works for values the detents leave alone, such as those from 2 to just under 80. A value
        // of 0 would be moved to 2 and fail the check below.
        SetInputs(lever, lever);
        box_.Update(kQuarterDt);
        ASSERT_DOUBLE_EQ(Angle(0), lever);
        ASSERT_DOUBLE_EQ(Angle(1), lever);
    }
    std::int16_t Settled()
    {
        return R().holdAcknowledgements.entries[HoldAcknowledgementTable::kThrottleBoxEntry].acknowledgement;
    }
};

// Update isn't called here, so the closed levers, the limits and the registration must all come
// from the constructor.
TEST_F(ThrottleBoxTest, starts_with_closed_levers_full_limits_and_reports_ready)
{
    for (int lever = 0; lever < 2; ++lever) {
        EXPECT_EQ(R().aircraftState.throttleBoxOut[lever].leverAngle, 0.0);
        EXPECT_EQ(R().aircraftState.throttleBoxOut[lever].leverMax, 100.0);
        EXPECT_EQ(R().aircraftState.throttleBoxOut[lever].leverMin, 0.0);
    }
    EXPECT_EQ(R().holdAcknowledgements.entries[HoldAcknowledgementTable::kThrottleBoxEntry].registered, 1);
}

// In these cases -11 and below give 0, -10 up to 2 give 2, values from 2 to under 80 pass
// unchanged, 80 to under 97 give 92, and 97 and above give 100. NaN closes the lever.
TEST_F(ThrottleBoxTest, snaps_the_pilots_input_to_the_detents)
{
    const struct
    {
        double input;
        double lever;
    } cases[] = {
        {85.0, 92.0},
        {97.0, 100.0},
        {1.9, 2.0},
        {-11.0, 0.0},
        {79.9, 79.9},
        {-10.0, 2.0},
        {2.0, 2.0},
        {80.0, 92.0},
        {96.99, 92.0},
        {100.0, 100.0},
        {150.0, 100.0},
        {-1000.0, 0.0},
        {std::numeric_limits<double>::quiet_NaN(), 0.0},
    };
    for (const auto& c : cases) {
        // The other lever stays at 50 to show that each lever is snapped by its own input alone;
        // the second half swaps the two.
        SetInputs(c.input, 50.0);
        box_.Update(kQuarterDt);
        EXPECT_DOUBLE_EQ(Angle(0), c.lever) << c.input;
        EXPECT_DOUBLE_EQ(Angle(1), 50.0) << c.input;
        SetInputs(50.0, c.input);
        box_.Update(kQuarterDt);
        EXPECT_DOUBLE_EQ(Angle(1), c.lever) << c.input;
        const double copy = R().aircraftState.throttleBoxOut[1].leverInputCopy;
        // The copy holds the input as given, before the detents. NaN is unequal to itself, so that
        // case needs isnan on both sides.
        EXPECT_TRUE(copy == c.input || (std::isnan(copy) && std::isnan(c.input))) << c.input;
        EXPECT_EQ(box_.GetSource(), ThrottleBox::PilotSource);
    }
}

TEST_F(ThrottleBoxTest, the_trim_moves_both_levers_at_its_rate_within_the_limits)
{
    PlaceLevers(40.0);
    R().aircraftState.thrustTrimActive = 1;
    R().aircraftState.thrustCorrection = 30.0; // %/s
    R().autoflight.athrEngaged = 1;            // the trim comes first
    box_.Update(kQuarterDt);
    EXPECT_EQ(box_.GetSource(), ThrottleBox::TrimSource);
    // 30 %/s for 4/60 s is 2 %, so 40 becomes 42. The next step of 1/60 s adds 0.5 %, which shows
    // that the time step is used and not a fixed amount.
    EXPECT_NEAR(Angle(0), 42.0, 1e-12);
    EXPECT_NEAR(Angle(1), 42.0, 1e-12);
    box_.Update(kTrimDt);
    EXPECT_NEAR(Angle(0), 42.5, 1e-12);
    // 100 steps of 2 % would go far past the end, so the exact 100 proves the limit.
    for (int i = 0; i < 100; ++i)
        box_.Update(kQuarterDt);
    EXPECT_EQ(Angle(0), 100.0);
    EXPECT_EQ(Angle(1), 100.0);

    // -300 %/s takes off 20 % a step, so five steps close the levers from 100 and the other five
    // press against the lower limit.
    R().aircraftState.thrustCorrection = -300.0;
    for (int i = 0; i < 10; ++i)
        box_.Update(kQuarterDt);
    EXPECT_EQ(Angle(0), 0.0);
    EXPECT_EQ(Angle(1), 0.0);
}

TEST_F(ThrottleBoxTest, the_autothrust_drives_each_lever_at_its_own_rate)
{
    PlaceLevers(50.0);
    R().autoflight.athrEngaged = 1;
    R().autoflight.athrLeverRate[0] = -15.0;
    R().autoflight.athrLeverRate[1] = 15.0;
    // 15 %/s over 4/60 s is 1 % a step. The ends are reached at step 50, and the last ten steps
    // check that the levers stay there.
    for (int i = 1; i <= 60; ++i) {
        box_.Update(kQuarterDt);
        ASSERT_NEAR(Angle(0), std::max(50.0 - i, 0.0), 1e-9) << i;
        ASSERT_NEAR(Angle(1), std::min(50.0 + i, 100.0), 1e-9) << i;
    }
    EXPECT_EQ(box_.GetSource(), ThrottleBox::AthrSource);
    EXPECT_EQ(Angle(0), 0.0);
    EXPECT_EQ(Angle(1), 100.0);
}

TEST_F(ThrottleBoxTest, an_enabled_autothrust_limit_holds_the_lever_except_in_toga_lock_and_alpha_floor)
{
    box_.SetAthrLimitEnabled(true);
    R().autoflight.athrEngaged = 1;
    R().autoflight.athrLeverRate[0] = 60.0;
    R().autoflight.athrLeverRate[1] = 60.0;
    R().options.athrLeverMax[0] = 70.0;
    R().options.athrLeverMax[1] = 80.0;
    // The levers start closed and rise by 4 % a step. The first is stopped at step 18, where 72 is
    // cut to 70, and the second arrives at 80 at step 20.
    for (int i = 0; i < 40; ++i)
        box_.Update(kQuarterDt);
    EXPECT_EQ(Angle(0), 70.0);
    EXPECT_EQ(Angle(1), 80.0);
    // Pass 0 sets the TOGA lock and pass 1 the alpha floor, so each is shown to lift the limit by
    // itself. Ten steps of 4 % are enough to go from 70 to 100.
    for (int flag = 0; flag < 2; ++flag) {
        R().autoflight.athrTogaLock = flag == 0;
        R().autoflight.athrAlphaFloor = flag == 1;
        for (int i = 0; i < 10; ++i)
            box_.Update(kQuarterDt);
        EXPECT_EQ(Angle(0), 100.0) << flag;
        R().autoflight.athrTogaLock = 0;
        R().autoflight.athrAlphaFloor = 0;
        // One step brings the lever from 100 to 70, so the restored limit acts at once and not at
        // the lever rate.
        box_.Update(kQuarterDt);
        EXPECT_EQ(Angle(0), 70.0) << flag;
    }
}

TEST_F(ThrottleBoxTest, a_preset_places_both_levers_and_inputs_for_one_step)
{
    PlaceLevers(30.0);
    R().requests.value12.newValue = 1;
    // 85 lies in the band that the detents move to 92, so the angle tells a preset (85) from the
    // pilot's input (92).
    R().requests.value12.value = 85.0;
    box_.Update(kQuarterDt);
    EXPECT_EQ(box_.GetSource(), ThrottleBox::PresetSource);
    EXPECT_EQ(R().requests.value12.newValue, 0);
    for (int lever = 0; lever < 2; ++lever)
        EXPECT_EQ(Angle(lever), 85.0);
    // The preset is written back into the pilot's inputs as well; otherwise the next step would
    // return the levers to the old input of 30.
    EXPECT_EQ(R().pilotInputs.throttleLever1, 85.0);
    EXPECT_EQ(R().pilotInputs.throttleLever2, 85.0);
    EXPECT_EQ(R().aircraftState.throttleBoxOut[0].leverInputCopy, 85.0);

    // The next step reads the preset back through the detents.
    box_.Update(kQuarterDt);
    EXPECT_EQ(box_.GetSource(), ThrottleBox::PilotSource);
    EXPECT_EQ(Angle(0), 92.0);
    EXPECT_EQ(Angle(1), 92.0);
}

TEST_F(ThrottleBoxTest, a_preset_request_under_the_trim_is_dropped)
{
    PlaceLevers(30.0);
    R().aircraftState.thrustTrimActive = 1;
    R().requests.value12.newValue = 1;
    R().requests.value12.value = 85.0;
    box_.Update(kQuarterDt);
    // The request is cleared although it had no effect, so it can't fire later when the trim ends.
    // The levers stay at 30 because no correction is set.
    EXPECT_EQ(R().requests.value12.newValue, 0);
    EXPECT_EQ(Angle(0), 30.0);
    EXPECT_EQ(R().pilotInputs.throttleLever1, 30.0);
}

TEST_F(ThrottleBoxTest, autothrust_mode_12_holds_the_levers_against_the_pilots_input)
{
    PlaceLevers(60.0);
    R().autoflight.athrMode12 = 1;
    // Without the hold these inputs would place the levers at 100 and 2. The input copy still
    // follows the pilot, which the last check shows.
    SetInputs(100.0, 2.0);
    box_.Update(kQuarterDt);
    EXPECT_EQ(Angle(0), 60.0);
    EXPECT_EQ(Angle(1), 60.0);
    EXPECT_EQ(R().aircraftState.throttleBoxOut[0].leverInputCopy, 100.0);
}

TEST_F(ThrottleBoxTest, a_frozen_simulation_changes_nothing_and_keeps_a_preset_pending)
{
    PlaceLevers(40.0);
    R().requests.frozen = 1;
    R().requests.value12.newValue = 1;
    R().requests.value12.value = 70.0;
    SetInputs(90.0, 90.0);
    box_.Update(kQuarterDt);
    EXPECT_EQ(Angle(0), 40.0);
    // The copy still shows the 40 from before the freeze, so even the inputs aren't taken over
    // while frozen.
    EXPECT_EQ(R().aircraftState.throttleBoxOut[0].leverInputCopy, 40.0);
    EXPECT_EQ(R().requests.value12.newValue, 1);
    EXPECT_EQ(R().pilotInputs.throttleLever1, 90.0);

    R().requests.frozen = 0;
    box_.Update(kQuarterDt);
    // The waiting preset wins over the pilot's 90, which would have given 92.
    EXPECT_EQ(Angle(0), 70.0);
    EXPECT_EQ(R().requests.value12.newValue, 0);
}

TEST_F(ThrottleBoxTest, levers_are_settled_in_a_reposition_only_while_both_n1_move_slowly)
{
    R().requests.repositionPending = 1;
    const struct
    {
        double rate1; // N1 %/s
        double rate2;
        std::int16_t settled;
    } cases[] = {
        {0.0, 0.0, 0},    // still: a rate of exactly zero is not settled
        {0.05, -0.05, 1}, // both slow
        {0.05, 0.0, 0},   // one still
        {0.05, 0.5, 0},   // one fast
        {-0.2, 0.05, 0},
    };
    for (const auto& c : cases) {
        // A new box for each case, since the box has to work out the N1 rates from one update to
        // the next and must not carry over history from the case before.
        ThrottleBox box(record_.get());
        R().aircraftState.engine1N1 = 0.0;
        R().aircraftState.engine2N1 = 0.0;
        // 150 steps of 4/60 s are 10 s, so at 0.05 %/s N1 moves by just 0.5 % in total, about
        // 0.0033 % a step.
        for (int i = 0; i < 150; ++i) {
            R().aircraftState.engine1N1 = R().aircraftState.engine1N1 + c.rate1 * kQuarterDt;
            R().aircraftState.engine2N1 = R().aircraftState.engine2N1 + c.rate2 * kQuarterDt;
            box.Update(kQuarterDt);
        }
        EXPECT_EQ(Settled(), c.settled) << c.rate1 << " " << c.rate2;
    }

    // Outside a reposition the acknowledgement is left alone.
    R().requests.repositionPending = 0;
    // 7 is neither of the values expected above, so any write by the box would show.
    R().holdAcknowledgements.entries[HoldAcknowledgementTable::kThrottleBoxEntry].acknowledgement = 7;
    box_.Update(kQuarterDt);
    EXPECT_EQ(Settled(), 7);
}

} // namespace
