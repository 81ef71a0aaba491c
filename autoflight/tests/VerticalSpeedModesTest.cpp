// The V/S and FPA mode objects on a data block of their own: the rate-limited V/S selection, the preset
// of a V/S knob push, the speed-envelope protection and its recovery, the output laws with their
// clamps and record gains, and the V/S ramp.
#include "autoflight/APDataBlock.h"
#include "autoflight/CFpa.h"
#include "autoflight/CVerticalSpeed.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// One step is a sixtieth of a second, so 60 steps make up one second of the rates tested below.
constexpr double kDt = 1.0 / 60.0;

// Both modes write their target, terms and command into the same block, so after a step the block
// shows whichever mode ran last.
struct VerticalSpeedModesTest : ::testing::Test
{
    // Declared ahead of the modes, which are given its raw pointer, so that it is destroyed after
    // them.
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    APDataBlock block{};
    CVerticalSpeed vs;
    CFpa fpa;

    // Every test starts well inside the speed envelope, with 130 between 70 and 170, so protection
    // stays out until a test calls SpeedTrend.
    VerticalSpeedModesTest()
    {
        block.deltaTime = kDt;
        block.verticalSpeedValid = true;
        block.flightPathAngleValid = true;
        block.calibratedAirspeedValid = true;
        block.speedTrendValid = true;
        block.calibratedAirspeed = 130.0;
        block.minSpeed = 70.0;
        block.maxSpeed = 170.0;
        vs.SetUp(&block, record.get(), 0);
        vs.Initialise();
        fpa.SetUp(&block, record.get(), 0);
        fpa.Initialise();
    }

    // CAS 165 m/s with a trend that predicts it 10 s on; the limit is 170.
    void SpeedTrend(double trend)
    {
        // At 165 only 5 m/s are left below the limit, so over the 10 s prediction a trend above
        // 0.5 triggers protection: 0.625 predicts 171.25, while 0.0 stays at 165.
        block.calibratedAirspeed = 165.0;
        block.speedTrend = trend;
    }
    void StepVs(int n)
    {
        // These are continuing steps only; a test makes the first one itself with Update(true),
        // which sets the starting target.
        for (int i = 0; i < n; ++i)
            vs.Update(false);
    }
    void StepFpa(int n)
    {
        for (int i = 0; i < n; ++i)
            fpa.Update(false);
    }
};

TEST_F(VerticalSpeedModesTest, initialisation_writes_the_gains_the_laws_read)
{
    EXPECT_DOUBLE_EQ(record->options.vsErrorGain, 1.4);
    EXPECT_DOUBLE_EQ(record->options.vsAccelerationGain, 0.5);
    EXPECT_DOUBLE_EQ(record->options.vsSpareGain, 0.075);
    EXPECT_DOUBLE_EQ(record->options.fpaErrorGain, 5.0);
    EXPECT_DOUBLE_EQ(record->options.fpaAccelerationGain, 0.5);

    // A program attached to the record may change a gain while the simulation runs.
    record->options.vsErrorGain = 2.0;
    // The error is 1.0 and nothing damps it, so the output equals the gain. This shows that the
    // law reads the record at each call instead of keeping a copy from initialisation.
    EXPECT_DOUBLE_EQ(vs.Command(1.0), 2.0);
    record->options.fpaErrorGain = 1.0;
    EXPECT_DOUBLE_EQ(fpa.Command(1.0), 1.0);
}

TEST_F(VerticalSpeedModesTest, the_selection_is_followed_at_one_metre_per_second_each_second)
{
    // Engaged at +10 m/s with the FCU showing -5 m/s.
    block.verticalSpeed = 10.0;
    block.selectedVerticalSpeed = -5.0;
    // The first step takes the present +10 as its start and already moves by one step towards the
    // selection, giving 10 - 1/60.
    vs.Update(true);
    EXPECT_NEAR(block.modeTarget, 10.0 - kDt, 1e-12);
    // Together with the first step these make 60, so the loop's first check falls exactly at one
    // second.
    StepVs(59);
    for (int second = 1; second <= 15; ++second) {
        EXPECT_NEAR(vs.GetCommand(), 10.0 - second, 1e-9) << "after " << second << " s";
        StepVs(60);
    }
    // The last pass of the loop ran one more second after -5 was reached. The exact comparison
    // shows that the target settles on the selection itself, without overshoot or summed rounding.
    EXPECT_DOUBLE_EQ(vs.GetCommand(), -5.0);
    EXPECT_DOUBLE_EQ(block.modeTarget, -5.0);
    EXPECT_FALSE(vs.IsProtectionActive());
}

TEST_F(VerticalSpeedModesTest, the_vs_law_clamps_the_error_and_damps_on_valid_vertical_acceleration)
{
    struct Case
    {
        double target, actual, acceleration;
        bool accelerationValid;
        double proportional, damping;
    };
    // The proportional term is 1.4 times the limited error, 1.4 x 8 = 11.2 in the first row.
    // Damping is 0.5 times the acceleration, so the third row gives 4.2 - 0.5 = 3.7 as output.
    const Case cases[] = {
        {20.0, 0.0, 0.0, true, 11.2, 0.0},    // an error of 20 counts as 8
        {-25.0, -5.0, 0.0, true, -11.2, 0.0}, // -20 counts as -8
        {5.0, 2.0, 1.0, true, 4.2, 0.5},
        {5.0, 2.0, 1.0, false, 4.2, 0.0}, // no damping without a valid acceleration
        {-3.0, -1.0, -2.0, true, -2.8, -1.0},
    };
    for (const Case& c : cases) {
        block.verticalSpeed = c.actual;
        block.verticalAcceleration = c.acceleration;
        block.verticalAccelerationValid = c.accelerationValid;
        // A value that the law cannot produce, to prove that Command writes 0 here and does not
        // just leave the term alone.
        block.modeIntegral = 99.0;
        const double out = vs.Command(c.target);
        EXPECT_NEAR(block.modeProportional, c.proportional, 1e-12) << c.target;
        EXPECT_NEAR(block.modeDamping, c.damping, 1e-12) << c.target;
        EXPECT_NEAR(out, c.proportional - c.damping, 1e-12) << c.target;
        EXPECT_DOUBLE_EQ(block.modeCommand, out);
        EXPECT_DOUBLE_EQ(block.modeTarget, c.target);
        EXPECT_DOUBLE_EQ(block.modeActual, c.actual);
        EXPECT_DOUBLE_EQ(block.modeIntegral, 0.0);
    }
}

TEST_F(VerticalSpeedModesTest, a_knob_push_preset_levels_off_from_the_first_step)
{
    block.verticalSpeed = 8.0;
    block.selectedVerticalSpeed = 0.0;
    // The preset replaces the present 8 m/s as the starting target. As it equals the selection
    // there is nothing left to ramp, and the first step uses it up.
    vs.SetPresetTarget(0.0);
    vs.Update(true);
    EXPECT_DOUBLE_EQ(block.modeTarget, 0.0);
    EXPECT_FALSE(vs.IsPreset());

    // Without the preset the mode starts from the present vertical speed.
    vs.Update(true);
    EXPECT_NEAR(block.modeTarget, 8.0 - kDt, 1e-12);
}

TEST_F(VerticalSpeedModesTest, a_preset_is_cleared_by_any_vs_step_and_used_only_by_a_first_one)
{
    block.verticalSpeed = 4.0;
    block.selectedVerticalSpeed = 4.0;
    vs.Update(true);
    // The mode is already running, so this preset comes too late to act. The next step drops it,
    // which keeps it from surfacing at some later engagement.
    vs.SetPresetTarget(-3.0);
    vs.Update(false);
    EXPECT_FALSE(vs.IsPreset());
    EXPECT_DOUBLE_EQ(vs.GetCommand(), 4.0);
}

TEST_F(VerticalSpeedModesTest, predicted_overspeed_eases_a_climb_then_the_target_recovers_slowly)
{
    block.verticalSpeed = 15.0;
    block.selectedVerticalSpeed = 15.0;
    vs.Update(true);
    EXPECT_DOUBLE_EQ(vs.GetCommand(), 15.0);

    SpeedTrend(1.0); // 165 + 10 x 1.0 lies above 170
    // The trend of 1.0 lowers the target by 1.6 m/s per second, so one second takes it from 15 to
    // 13.4.
    StepVs(60);
    EXPECT_TRUE(vs.IsProtectionActive());
    EXPECT_NEAR(vs.GetCommand(), 15.0 - 1.6, 1e-9);
    // Protection moves only the command. The limited selection keeps 15, and that is the value the
    // recovery heads for.
    EXPECT_DOUBLE_EQ(vs.GetLimitedSelection(), 15.0);

    SpeedTrend(0.0); // back inside: +0.2 m/s per second, 8 s to go
    // Four seconds at 0.2 give back 0.8, from 13.4 to 14.2. The other 0.8 needs 240 more steps:
    // after 230 protection is still active, and the next 20 go past the end.
    StepVs(240);
    EXPECT_TRUE(vs.IsProtectionActive());
    EXPECT_NEAR(vs.GetCommand(), 15.0 - 0.8, 1e-9);
    StepVs(230);
    EXPECT_TRUE(vs.IsProtectionActive());
    StepVs(20);
    EXPECT_FALSE(vs.IsProtectionActive());
    EXPECT_DOUBLE_EQ(vs.GetCommand(), 15.0);
}

TEST_F(VerticalSpeedModesTest, protection_of_a_descent_flattens_it_and_zero_counts_as_not_positive)
{
    block.verticalSpeed = -10.0;
    block.selectedVerticalSpeed = -10.0;
    vs.Update(true);
    SpeedTrend(1.5); // 2.4 m/s per second
    StepVs(60);
    // A target that is not positive is raised: 2.4 m/s in one second turns -10 into -7.6.
    EXPECT_NEAR(vs.GetCommand(), -10.0 + 2.4, 1e-9);

    // From a target of exactly 0 the protected step goes up.
    block.verticalSpeed = 0.0;
    block.selectedVerticalSpeed = -5.0;
    // The trend is still 1.5, but 130 + 15 = 145 lies below the limit, so this engagement is
    // unprotected.
    block.calibratedAirspeed = 130.0;
    vs.Update(true);
    EXPECT_DOUBLE_EQ(vs.GetCommand(), -kDt); // outside protection the selection is followed
    SpeedTrend(0.625);                       // 1.0 m/s per second
    // Another first step, so the target starts again from the present 0 and not from the -1/60
    // left by the step before.
    vs.Update(true);
    EXPECT_NEAR(vs.GetCommand(), kDt, 1e-12);
    EXPECT_TRUE(vs.IsProtectionActive());
}

TEST_F(VerticalSpeedModesTest, protection_needs_valid_speed_and_trend)
{
    block.verticalSpeed = 15.0;
    block.selectedVerticalSpeed = 15.0;
    vs.Update(true);
    // The prediction of 165 + 30 = 195 is far over the limit, so only the invalid trend can be
    // what holds protection back.
    SpeedTrend(3.0);
    block.speedTrendValid = false;
    StepVs(60);
    EXPECT_FALSE(vs.IsProtectionActive());
    EXPECT_DOUBLE_EQ(vs.GetCommand(), 15.0);
}

TEST_F(VerticalSpeedModesTest, the_ramp_reaches_its_target_in_five_seconds_and_holds_it)
{
    // The arguments are the first-step flag, the target and the initial value. The distance of
    // 4.08 is spread over 300 steps, and the first call already takes one of them.
    vs.Ramp(true, -5.08, -1.0);
    EXPECT_NEAR(vs.GetRampValue(), -1.0 - 4.08 / 300.0, 1e-12);
    // With the first call this makes 150 steps, half of the five seconds and so half of the
    // distance, 2.04.
    for (int i = 1; i < 150; ++i)
        vs.Ramp(false, -5.08, -1.0);
    EXPECT_NEAR(vs.GetRampValue(), -1.0 - 2.04, 1e-9);
    // Ten steps more than the ramp needs, to show that it stops on the target and does not run
    // past it.
    for (int i = 0; i < 160; ++i)
        vs.Ramp(false, -5.08, -1.0);
    EXPECT_DOUBLE_EQ(vs.GetRampValue(), -5.08);
    EXPECT_DOUBLE_EQ(block.modeTarget, -5.08);

    // Upwards, and a ramp whose target is its initial value.
    vs.Ramp(true, 2.0, -3.0);
    for (int i = 1; i < 320; ++i)
        vs.Ramp(false, 2.0, -3.0);
    EXPECT_DOUBLE_EQ(vs.GetRampValue(), 2.0);
    // With no distance to cover each step is zero, so the value must stay exactly where it began.
    vs.Ramp(true, -2.0, -2.0);
    vs.Ramp(false, -2.0, -2.0);
    EXPECT_DOUBLE_EQ(vs.GetRampValue(), -2.0);
}

TEST_F(VerticalSpeedModesTest, vs_can_engage_only_with_a_valid_vertical_speed)
{
    EXPECT_TRUE(vs.CanEngage());
    block.verticalSpeedValid = false;
    EXPECT_FALSE(vs.CanEngage());
}

TEST_F(VerticalSpeedModesTest, the_fpa_law_on_a_three_degree_path)
{
    block.selectedFlightPathAngle = -3.0;
    block.flightPathAngle = -1.0;
    block.verticalAcceleration = 0.2;
    block.verticalAccelerationValid = true;
    // The error is -3 - (-1) = -2, and times 5 this gives -10. Damping of 0.5 x 0.2 = 0.1 is
    // subtracted, which leaves -10.1.
    const double out = fpa.Update(true);
    EXPECT_DOUBLE_EQ(block.modeTarget, -3.0);
    EXPECT_DOUBLE_EQ(block.modeActual, -1.0);
    EXPECT_NEAR(block.modeProportional, -10.0, 1e-12);
    EXPECT_NEAR(block.modeDamping, 0.1, 1e-12);
    EXPECT_NEAR(out, -10.1, 1e-12);

    // The error counts as at most 8 degrees.
    block.flightPathAngle = 7.0;
    // The error of -10 counts as -8, giving -40. The acceleration set above still damps by 0.1.
    EXPECT_NEAR(fpa.Command(-3.0), -40.0 - 0.1, 1e-12);
}

TEST_F(VerticalSpeedModesTest, an_invalid_flight_path_angle_commands_nothing_but_shows_the_terms)
{
    block.flightPathAngle = 1.0;
    block.flightPathAngleValid = false;
    // The return value and modeCommand differ here: the caller gets 0, while the block shows 5 x
    // (-2 - 1) = -15.
    EXPECT_DOUBLE_EQ(fpa.Command(-2.0), 0.0);
    EXPECT_DOUBLE_EQ(block.modeProportional, -15.0);
    EXPECT_DOUBLE_EQ(block.modeCommand, -15.0);
    EXPECT_DOUBLE_EQ(block.modeTarget, -2.0);
}

TEST_F(VerticalSpeedModesTest, the_fpa_selection_is_taken_at_once_and_ignores_a_preset)
{
    block.selectedFlightPathAngle = -3.0;
    // Unlike the V/S mode, this one neither starts from a preset nor clears it on a step, so it is
    // still pending afterwards.
    fpa.SetPresetTarget(0.0);
    fpa.Update(true);
    EXPECT_DOUBLE_EQ(fpa.GetCommand(), -3.0);
    EXPECT_TRUE(fpa.IsPreset());
    block.selectedFlightPathAngle = 2.5;
    fpa.Update(false);
    EXPECT_DOUBLE_EQ(fpa.GetCommand(), 2.5);
    // A derived mode passes its own target.
    fpa.Update(false, -1.5);
    EXPECT_DOUBLE_EQ(block.modeTarget, -1.5);
}

TEST_F(VerticalSpeedModesTest,
       predicted_overspeed_flattens_the_path_then_it_returns_at_a_twentieth_degree_per_second)
{
    block.selectedFlightPathAngle = -3.0;
    fpa.Update(true);
    SpeedTrend(1.2); // 0.6 degrees per second
    // The prediction is 165 + 12 = 177, and one second at 0.6 raises the path from -3 to -2.4.
    StepFpa(60);
    EXPECT_TRUE(fpa.IsProtectionActive());
    EXPECT_NEAR(fpa.GetCommand(), -2.4, 1e-9);

    SpeedTrend(0.0);
    // Ten seconds at 0.05 bring back 0.5 degrees, to -2.9. The last 0.1 takes 120 steps, so the
    // 130 below complete it.
    StepFpa(600);
    EXPECT_NEAR(fpa.GetCommand(), -2.9, 1e-9);
    EXPECT_TRUE(fpa.IsProtectionActive());
    StepFpa(130);
    EXPECT_FALSE(fpa.IsProtectionActive());
    EXPECT_DOUBLE_EQ(fpa.GetCommand(), -3.0);
}

TEST_F(VerticalSpeedModesTest, mode_objects_without_a_block_command_nothing)
{
    // SetUp is never called on these two, so every entry point has to cope without a block and
    // return 0 or false.
    CVerticalSpeed loose;
    CFpa looseFpa;
    EXPECT_DOUBLE_EQ(loose.Update(true), 0.0);
    EXPECT_DOUBLE_EQ(loose.Ramp(true, 1.0, 0.0), 0.0);
    EXPECT_FALSE(loose.CanEngage());
    EXPECT_DOUBLE_EQ(looseFpa.Update(true), 0.0);
}

} // namespace
