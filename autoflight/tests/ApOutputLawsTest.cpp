/*
 * Runs the pitch, roll and yaw output laws on one data block and checks the surface commands,
 * flight director bars and rudder trim they leave in it. Each Update takes a command and a step
 * time, reads its conditions from the block and writes its results back there. The integrator, the
 * bar filters and the bar latch carry over from one Update to the next, so the order of the calls
 * within a test matters. Every test starts from a new block and record with the pitch gains of
 * mode 1 loaded.
 */
#include "autoflight/APDataBlock.h"
#include "autoflight/CApInterface.h"
#include "autoflight/CApPitch.h"
#include "autoflight/CApRoll.h"
#include "autoflight/CApYaw.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr double kStep = 1.0 / 60.0;

// One channel's block and record with the three laws set up on it, level flight, AP engaged, V/S active.
struct OutputLawsTest : ::testing::Test
{
    // Record and block are declared before the laws, so they are destroyed after them and the
    // pointers given in SetUp stay valid for the laws' whole life.
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<APDataBlock> block = std::make_unique<APDataBlock>();
    CApPitch pitch;
    CApRoll roll;
    CApYaw yaw;

    APDataBlock& B() { return *block; }

    void SetUp() override
    {
        pitch.SetUp(block.get(), record.get(), 0);
        roll.SetUp(block.get(), record.get(), 0);
        yaw.SetUp(block.get(), record.get(), 0);
        B().apEngaged = true;
        B().activePitchMode = 1;
        B().activeRollMode = 1;
        // Update works with the gains loaded last, whatever activePitchMode says: the demand test
        // below loads mode 7 while the block still names mode 1.
        pitch.SetModeGains(1);
    }

    void SetFit(int aircraftType)
    {
        // The interface object is gone on return, so the laws see the fit only through what
        // SetAircraftType leaves outside it.
        CApInterface fit;
        fit.SetUp(block.get(), record.get(), 0);
        fit.SetAircraftType(aircraftType);
    }
};

struct GainRow
{
    int mode;
    double ki;
    double kp;
    double kq;
};

TEST_F(OutputLawsTest, sets_the_pitch_gains_by_mode_and_reloads_the_integrator_from_the_hold)
{
    // Modes 6 and 7 have the stronger set 0.5, 2 and 0.5. Modes 2, 5 and 13 differ from the others
    // only in Kq, 0.5 instead of 1.
    const GainRow rows[] = {{1, 0.3, 1.5, 1.0}, {2, 0.3, 1.5, 0.5},  {3, 0.3, 1.5, 1.0},  {4, 0.3, 1.5, 1.0},
                            {5, 0.3, 1.5, 0.5}, {6, 0.5, 2.0, 0.5},  {7, 0.5, 2.0, 0.5},  {8, 0.3, 1.5, 1.0},
                            {9, 0.3, 1.5, 1.0}, {10, 0.3, 1.5, 1.0}, {11, 0.3, 1.5, 1.0}, {12, 0.3, 1.5, 1.0},
                            {13, 0.3, 1.5, 0.5}};
    for (const GainRow& row : rows) {
        // A different hold for each row, such as 1.5 for mode 6, shows that each call reloads the
        // integrator.
        B().pitchIntegratorHold = 0.25 * row.mode;
        pitch.SetModeGains(row.mode);
        EXPECT_DOUBLE_EQ(pitch.GetKi(), row.ki) << row.mode;
        EXPECT_DOUBLE_EQ(pitch.GetKp(), row.kp) << row.mode;
        EXPECT_DOUBLE_EQ(pitch.GetKq(), row.kq) << row.mode;
        EXPECT_DOUBLE_EQ(pitch.GetIntegrator(), 0.25 * row.mode) << row.mode;
    }
}

TEST_F(OutputLawsTest, no_pitch_mode_keeps_the_gains_and_holds_the_integrator_at_sync_plus_attitude)
{
    pitch.SetModeGains(7);
    // These values lie outside modes 1 to 13. Kp stays at mode 7's 2.0, and the hold is
    // overwritten with 1.5 + 2.0 = 3.5 before the integrator takes it.
    for (int mode : {0, 14, -1}) {
        B().pitchSync = 1.5;
        B().pitchAttitude = 2.0;
        pitch.SetModeGains(mode);
        EXPECT_DOUBLE_EQ(B().pitchIntegratorHold, 3.5) << mode;
        EXPECT_DOUBLE_EQ(pitch.GetIntegrator(), 3.5) << mode;
        EXPECT_DOUBLE_EQ(pitch.GetKp(), 2.0) << mode;
    }
}

TEST_F(OutputLawsTest, the_pitch_demand_is_proportional_plus_integral_minus_rate_damping)
{
    // The hold must be set before SetModeGains, because that call copies it into the integrator.
    B().pitchIntegratorHold = 1.0;
    pitch.SetModeGains(7);   // Ki 0.5, Kp 2, Kq 0.5
    B().rollAttitude = 60.0; // turn compensation 3 (1 - cos^2 60) = 2.25
    B().pitchRate = 0.4;
    pitch.Update(2.0, 0.1);

    // The integrator advances before it is used, and on the bare command of 2 without the turn
    // compensation: 1 + 0.1 = 1.1. The demand is then 8.5 + 1.1 - 0.2 = 9.4.
    const double integrator = 1.0 + 2.0 * 0.5 * 0.1;
    EXPECT_NEAR(B().pitchProportionalTerm, (2.0 + 2.25) * 2.0, 1e-12);
    EXPECT_NEAR(B().pitchRateTerm, 0.2, 1e-12);
    EXPECT_NEAR(B().pitchIntegralTerm, integrator, 1e-12);
    EXPECT_NEAR(B().pitchDemand, 8.5 + integrator - 0.2, 1e-12);
    EXPECT_DOUBLE_EQ(B().pitchDemandCopy, B().pitchDemand);
    EXPECT_DOUBLE_EQ(B().pitchIntegratorHold, integrator);
    EXPECT_DOUBLE_EQ(B().pitchIntegratorCopy, integrator);
}

TEST_F(OutputLawsTest, the_pitch_integrator_stops_at_fourteen_degrees)
{
    // Each step adds 10 * 0.3 * 0.1 = 0.3 degrees, so the stop is reached after about 47 steps and
    // the remaining steps push against it.
    for (int i = 0; i < 1000; ++i) {
        pitch.Update(10.0, 0.1);
    }
    EXPECT_DOUBLE_EQ(pitch.GetIntegrator(), 14.0);
    for (int i = 0; i < 2000; ++i) {
        pitch.Update(-10.0, 0.1);
    }
    EXPECT_DOUBLE_EQ(pitch.GetIntegrator(), -14.0);
}

TEST_F(OutputLawsTest, with_the_ap_disengaged_the_integrator_follows_the_elevator_for_a_smooth_engagement)
{
    B().apEngaged = false;
    B().elevatorPosition = -3.25;
    // The command of 4 is not integrated while disengaged, but it still enters the demand through
    // Kp: 6 - 3.25 = 2.75.
    pitch.Update(4.0, kStep);
    EXPECT_DOUBLE_EQ(pitch.GetIntegrator(), -3.25);
    EXPECT_NEAR(B().pitchDemand, 4.0 * 1.5 - 3.25, 1e-12);

    // Engaged at the next step: the integrator continues from the elevator position.
    B().apEngaged = true;
    // With a zero command nothing is added, so the first engaged demand equals the elevator
    // position and there is no jump.
    pitch.Update(0.0, kStep);
    EXPECT_DOUBLE_EQ(pitch.GetIntegrator(), -3.25);
    EXPECT_DOUBLE_EQ(B().pitchDemand, -3.25);
}

TEST_F(OutputLawsTest, on_the_ground_for_five_seconds_the_surface_commands_are_zero)
{
    B().onGroundFor5s = true;
    pitch.Update(5.0, kStep);
    roll.Update(12.0, kStep);
    EXPECT_DOUBLE_EQ(B().pitchDemand, 0.0);
    EXPECT_DOUBLE_EQ(B().rollCommand, 0.0);
    // The terms and the bars still run.
    EXPECT_DOUBLE_EQ(B().pitchProportionalTerm, 7.5);
    // A removed pitch or roll bar reads exactly 90, so a value between 0 and 90 is a bar still in
    // use.
    EXPECT_GT(B().fdRollBar, 0.0);
    EXPECT_LT(B().fdRollBar, 90.0);
}

TEST_F(OutputLawsTest,
       the_pitch_bar_latches_off_above_25_degrees_until_below_22_and_below_minus_13_until_above_minus_10)
{
    struct Row
    {
        double attitude;
        bool removed;
    };
    // The rows depend on their order, since the latch remembers. All four limits are strict: 25.0
    // keeps the bar and 22.0 does not yet bring it back. At 23.0 the bar is out only because 25.5
    // came before.
    const Row sequence[] = {{20.0, false}, {25.0, false}, {25.5, true},   {23.0, true},
                            {22.0, true},  {21.9, false}, {-13.0, false}, {-13.1, true},
                            {-11.0, true}, {-10.0, true}, {-9.9, false}};
    for (const Row& row : sequence) {
        B().pitchAttitude = row.attitude;
        pitch.Update(1.0, kStep);
        EXPECT_EQ(B().fdPitchBar == 90.0, row.removed) << row.attitude;
    }
}

TEST_F(OutputLawsTest, a_bank_above_45_degrees_removes_both_bars_but_keeps_the_surface_commands)
{
    B().bankAbove45 = true;
    B().rollAttitude = 46.0;
    pitch.Update(2.0, kStep);
    roll.Update(30.0, kStep);
    EXPECT_DOUBLE_EQ(B().fdPitchBar, 90.0);
    EXPECT_DOUBLE_EQ(B().fdRollBar, 90.0);
    EXPECT_NE(B().pitchDemand, 0.0);
    EXPECT_DOUBLE_EQ(B().rollCommand, 30.0);
}

TEST_F(OutputLawsTest, no_active_mode_removes_its_bar)
{
    B().activePitchMode = 0;
    B().activeRollMode = 0;
    pitch.Update(2.0, kStep);
    roll.Update(10.0, kStep);
    EXPECT_DOUBLE_EQ(B().fdPitchBar, 90.0);
    EXPECT_DOUBLE_EQ(B().fdRollBar, 90.0);
    EXPECT_DOUBLE_EQ(B().rollCommand, 10.0);
}

TEST_F(OutputLawsTest, the_bars_lag_their_commands_by_half_a_second)
{
    pitch.Update(4.0, 0.1);
    roll.Update(10.0, 0.1);
    // The bar filters the command passed to Update, not the surface demand with its gain: the
    // first step gives 0.8 for pitch and 2 for roll.
    EXPECT_NEAR(B().fdPitchBar, 4.0 * 0.1 / 0.5, 1e-12);
    EXPECT_NEAR(B().fdRollBar, 10.0 * 0.1 / 0.5, 1e-12);

    // The filter ran while the bar was removed: it comes back where the lag had got to.
    B().activePitchMode = 0;
    pitch.Update(4.0, 0.1);
    EXPECT_DOUBLE_EQ(B().fdPitchBar, 90.0);
    B().activePitchMode = 1;
    pitch.Update(4.0, 0.1);
    // Three steps ran, one of them with the bar removed: 0.8, then 1.44, then 1.952. Had the
    // filter stopped during the removal, the bar would return at 1.44.
    const double afterTwo = 0.8 + (4.0 - 0.8) * 0.2;
    EXPECT_NEAR(B().fdPitchBar, afterTwo + (4.0 - afterTwo) * 0.2, 1e-12);
}

TEST_F(OutputLawsTest, the_bars_are_bounded_by_the_fit_pitch_limits_and_thirty_degrees_of_bank)
{
    SetFit(9);
    // 200 steps of 0.1 s are forty time constants, so the lag has died out and only the limit
    // shows.
    for (int i = 0; i < 200; ++i) {
        pitch.Update(50.0, 0.1);
        roll.Update(-60.0, 0.1);
    }
    EXPECT_NEAR(B().fdPitchBar, 30.0, 1e-9);
    EXPECT_NEAR(B().fdRollBar, -30.0, 1e-9);

    SetFit(10);
    for (int i = 0; i < 200; ++i) {
        pitch.Update(50.0, 0.1);
    }
    EXPECT_NEAR(B().fdPitchBar, 25.0, 1e-9);
    for (int i = 0; i < 200; ++i) {
        pitch.Update(-50.0, 0.1);
    }
    // The pitch limits of this fit are not symmetric: 25 up but 12 down.
    EXPECT_NEAR(B().fdPitchBar, -12.0, 1e-9);
    // Goes back to the fit the test began with, so that limits kept outside this fixture's block
    // and record would not carry over to a later test.
    SetFit(9);
}

TEST_F(OutputLawsTest, publishes_the_roll_gain_factor_of_the_fit)
{
    B().a320Fit = true;
    roll.SetFitGain();
    // The factor goes to the record's options, not to the block, and is worked out again at each
    // SetFitGain call.
    EXPECT_DOUBLE_EQ(record->options.apRollGainFactor, 0.75);
    B().a320Fit = false;
    roll.SetFitGain();
    EXPECT_DOUBLE_EQ(record->options.apRollGainFactor, 1.0);
}

TEST_F(OutputLawsTest, without_a_yaw_mode_the_command_passes_and_the_yaw_bar_is_stowed)
{
    yaw.Reset();
    B().yawMode = CApYaw::kNoYawMode;
    yaw.Update(2.0, kStep);
    EXPECT_DOUBLE_EQ(B().yawCommandOut, 2.0);
    // The yaw bar stows at -90, unlike the other two bars. In use it shows the filter state with
    // its sign reversed, hence -2 for a command of 2 below.
    EXPECT_DOUBLE_EQ(B().fdYawBar, -90.0);

    // The filter was reset to the command: runway align starts from it without a jump.
    B().yawMode = CApYaw::kRunwayAlign;
    yaw.Update(2.0, kStep);
    EXPECT_DOUBLE_EQ(B().fdYawBar, -2.0);
}

TEST_F(OutputLawsTest, the_yaw_bar_lags_the_command_by_one_second_from_its_reset)
{
    yaw.Reset();
    B().yawMode = CApYaw::kRollOut;
    // A tenth of a second covers a tenth of the way from 45 to 5, which gives 41 and a bar of -41.
    yaw.Update(5.0, 0.1);
    // From the stowed filter state of 45.
    EXPECT_NEAR(B().fdYawBar, -(45.0 + (5.0 - 45.0) * 0.1), 1e-12);
    EXPECT_DOUBLE_EQ(B().yawCommandOut, 5.0);

    B().yawMode = CApYaw::kNotAssigned;
    yaw.Update(5.0, 0.1);
    EXPECT_DOUBLE_EQ(B().yawCommandOut, 0.0);
    EXPECT_LT(B().fdYawBar, 0.0);
}

TEST_F(OutputLawsTest, the_rudder_trim_integrates_commands_of_half_a_degree_or_more_up_to_one)
{
    B().yawMode = CApYaw::kRunwayAlign;
    yaw.Update(0.6, 0.5);
    EXPECT_NEAR(B().rudderTrimCommand, 0.3, 1e-12);
    yaw.Update(-0.4, 0.5); // below the threshold: reset
    EXPECT_DOUBLE_EQ(B().rudderTrimCommand, 0.0);
    // Two seconds at 1 degree would add up to 2, so the last half of the steps runs against the
    // limit of 1.
    for (int i = 0; i < 120; ++i) {
        yaw.Update(1.0, kStep);
    }
    EXPECT_NEAR(B().rudderTrimCommand, 1.0, 1e-9);
    yaw.Update(3.0, 1.0);
    EXPECT_DOUBLE_EQ(B().rudderTrimCommand, 1.0);

    // Roll-out holds no trim; the unassigned mode sends no command, so no trim either.
    B().yawMode = CApYaw::kRollOut;
    yaw.Update(3.0, 1.0);
    EXPECT_DOUBLE_EQ(B().rudderTrimCommand, 0.0);
    B().yawMode = CApYaw::kNotAssigned;
    yaw.Update(3.0, 1.0);
    EXPECT_DOUBLE_EQ(B().rudderTrimCommand, 0.0);
}

} // namespace
