/*
 * Steps the VNAV law on a block shared with the altitude hold, altitude capture, vertical speed
 * and level-change laws, and checks which of them it hands the step to. The choice appears in
 * vnavSubMode: 2 holds, 3 captures, 4 flies the level-change law, 5 the fixed descent, and 0 means
 * that none is chosen yet. VNAV finds the laws through the block's object pointers, which must be
 * set before a step. The capture latch lives in a ChannelState that the caller passes to each
 * Command, so it carries over from step to step.
 */
#include "autoflight/CVnav.h"

#include "autoflight/APDataBlock.h"
#include "autoflight/CAltAcquire.h"
#include "autoflight/CAltHold.h"
#include "autoflight/CLvlChange.h"
#include "autoflight/CVerticalSpeed.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr double kDt = 1.0 / 60.0;

// The channel objects the VNAV step runs, set up on one block as the channel does.
struct VnavTest : ::testing::Test
{
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    APDataBlock block{};
    CAltHold altHold;
    CAltAcquire altAcquire;
    CVerticalSpeed verticalSpeed;
    CLvlChange lvlChange;
    CVnav vnav;
    // Kept in the fixture and not made anew per call, as the latch must survive between steps.
    CVnav::ChannelState state;

    void SetUp() override
    {
        block.objects.altHold = &altHold;
        block.objects.altAcquire = &altAcquire;
        block.objects.verticalSpeed = &verticalSpeed;
        block.objects.levelChange = &lvlChange;
        block.objects.vnav = &vnav;
        // The base-class pointers allow one loop to bind all five objects to the same block and
        // record.
        CApBase* objects[] = {&altHold, &altAcquire, &verticalSpeed, &lvlChange, &vnav};
        for (CApBase* object : objects)
            object->SetUp(&block, record.get(), 0);
        altHold.Initialise();
        altAcquire.Initialise();
        verticalSpeed.Initialise();
        lvlChange.Initialise();

        block.deltaTime = kDt;
        block.activePitchMode = 12;
        // Equal to the selected speed further down, so the speed law has no error to work off
        // unless a trend is added.
        block.calibratedAirspeed = 130.0;
        block.calibratedAirspeedValid = true;
        block.speedTrendValid = true;
        block.stdAltitudeValid = true;
        block.verticalSpeedValid = true;
        block.minSpeed = 60.0;
        block.maxSpeed = 170.0;
        block.selectedSpeed = 130.0;
        block.engineN1State = 2;
        SetTarget(3000.0);
        // The constraint is stored in hundreds of feet: 3000 m is about 98.4. It starts equal to
        // the target.
        record->autoflight.fmsConstraintAltitude = 3000.0 / Units::kFoot / 100.0;
    }

    // The FCU interface publishes the target and the channel's interface copies it.
    void SetTarget(double metres)
    {
        // No interface runs in this fixture, so the record and the block have to be kept in step
        // by hand.
        record->autoflight.altitudeTarget = metres;
        block.selectedAltitude = metres;
    }
    // Passing true starts a new VNAV engagement; the default continues the running one.
    double Step(bool first = false) { return vnav.Command(first, state); }
};

TEST_F(VnavTest, answers_whether_nav_is_engaged)
{
    block.activeRollMode = 5;
    EXPECT_TRUE(vnav.IsNavEngaged());
    block.activeRollMode = 1;
    EXPECT_FALSE(vnav.IsNavEngaged());
}

TEST_F(VnavTest, inside_the_band_with_no_capture_the_sub_mode_stays_zero_until_the_capture_comes)
{
    // Entered 10 m below a target that has just been set: the capture waits 2 s after the change.
    block.baroAltitude = 2990.0;
    block.vnavSubMode = 4; // left over from an earlier VNAV engagement
    EXPECT_DOUBLE_EQ(Step(true), 0.0);
    EXPECT_EQ(block.vnavSubMode, 0);
    int steps = 1;
    // The cap of 600 steps, 10 s, ends the loop if no capture comes; the checks below then fail.
    while (block.vnavSubMode == 0 && steps < 600) {
        EXPECT_DOUBLE_EQ(Step(), 0.0);
        ++steps;
    }
    // Then the near-altitude capture of ALT* starts.
    EXPECT_EQ(block.vnavSubMode, 3);
    // The step count includes the entry step. The tolerance of 2.5 steps accepts 118 to 122 steps.
    EXPECT_NEAR(steps * kDt, 2.0, 2.5 * kDt);
    EXPECT_TRUE(state.captureLatch);
}

TEST_F(VnavTest, far_from_the_target_it_climbs_or_descends_on_the_level_change_law)
{
    struct Case
    {
        double baroAltitude;
        bool cruise;
        bool descentLatch;
        int subMode;
    };
    // The cruise and descent flags matter only above the target: 1000 m below it, cruise still
    // gives the level-change climb. Above it, either flag selects the fixed descent, and with
    // neither the level-change law flies the descent.
    const Case cases[] = {
        {2000.0, false, false, 4}, {2000.0, true, false, 4}, {4000.0, false, false, 4},
        {4000.0, true, false, 5},  {4000.0, false, true, 5},
    };
    for (const Case& c : cases) {
        block.baroAltitude = c.baroAltitude;
        block.cruisePhase = c.cruise;
        block.fmsDescentLatch = c.descentLatch;
        block.verticalSpeed = -1.0;
        const double command = Step(true);
        EXPECT_EQ(block.vnavSubMode, c.subMode) << "baro " << c.baroAltitude << " cruise " << c.cruise;
        if (c.subMode == 4) {
            // In sub-mode 4 the level-change command is passed on unchanged. Sub-mode 5 runs the
            // vertical speed law, so these two checks do not apply to it.
            EXPECT_DOUBLE_EQ(command, block.outerCommand);
            EXPECT_EQ(block.levelChangeClimb, c.baroAltitude < 3000.0);
        }
    }
}

TEST_F(VnavTest, the_fixed_descent_ramps_to_1000_ft_per_minute_in_5_s)
{
    block.baroAltitude = 4000.0;
    block.cruisePhase = true;
    block.verticalSpeed = -1.0;
    Step(true);
    for (int i = 1; i < 150; ++i)
        Step();
    // The ramp starts at the present -1.0 m/s and has 4.08 m/s to go to -5.08. After 150 steps,
    // 2.5 s, half is done: -3.04 m/s.
    EXPECT_NEAR(verticalSpeed.GetRampValue(), -1.0 - 4.08 / 2.0, 1e-9);
    for (int i = 0; i < 150; ++i)
        Step();
    EXPECT_NEAR(verticalSpeed.GetRampValue(), -5.08, 1e-9);
    // One step past the 5 s shows that the ramp stops at its end value.
    const double command = Step();
    EXPECT_NEAR(verticalSpeed.GetRampValue(), -5.08, 1e-12);
    // The present vertical speed never moves from -1.0 here, so the command is 1.4 * -4.08 =
    // -5.712.
    EXPECT_NEAR(command, 1.4 * (-5.08 - -1.0), 1e-9);
    EXPECT_EQ(block.vnavSubMode, 5);
}

TEST_F(VnavTest, a_completed_capture_holds_the_altitude_with_a_new_engagement_of_alt_hold)
{
    block.baroAltitude = 2990.0;
    Step(true);
    // Waits out the 2 s that follow a target change, until the capture has latched.
    while (block.vnavSubMode != 3)
        Step();
    // 4 m below the target, inside the 6.1 m that 20 ft make.
    block.baroAltitude = 2996.0; // within 20 ft
    block.stdAltitude = 2996.0;
    block.calibratedAirspeed = 130.0;
    const double command = Step();
    EXPECT_EQ(block.vnavSubMode, 2);
    // The latch is released in the same step that hands over to the hold.
    EXPECT_FALSE(state.captureLatch);
    // ALT HOLD's first step: a sixhundredth of its full law output.
    EXPECT_NEAR(altHold.GetEngageRamp(), 0.1 * kDt, 1e-12);
    EXPECT_NEAR(command, block.outerDifference / 600.0, 1e-12);
}

TEST_F(VnavTest, a_new_fms_constraint_clears_the_capture_latch)
{
    // A fast climb captures 300 m below the target; then the capture condition drops.
    block.baroAltitude = 2700.0;
    block.verticalSpeed = 12.0;
    Step(true);
    // 150 steps are 2.5 s, a little more than the 2 s wait.
    for (int i = 0; i < 150 && block.vnavSubMode != 3; ++i)
        Step();
    // Without a capture there would be no latch to test, so the test ends here.
    ASSERT_EQ(block.vnavSubMode, 3);
    block.verticalSpeed = 5.0;
    Step();
    EXPECT_EQ(block.vnavSubMode, 3); // latched: the band test does not choose
    // A constraint change of no more than 20 m keeps the latch.
    record->autoflight.fmsConstraintAltitude += 19.0 / Units::kFoot / 100.0;
    Step();
    Step();
    EXPECT_EQ(block.vnavSubMode, 3);
    record->autoflight.fmsConstraintAltitude += 21.0 / Units::kFoot / 100.0;
    // The first step after the change clears the latch; the sub-mode is chosen anew on the step
    // after that. At 300 m from the target this gives the level-change climb.
    Step();
    EXPECT_FALSE(state.captureLatch);
    Step();
    EXPECT_EQ(block.vnavSubMode, 4);
}

} // namespace
