/*
 * Steps the yaw build-up together with its roll-out law and checks how the total yaw command is
 * composed. The total is a sideslip term plus the steering law's result times a gain that depends
 * on the yaw mode, and the steering part fades in or out when the mode changes. The build-up finds
 * the law through the block's member table, so the pointer must be entered before the first Step.
 * The tests read both objects after the same Step, so that the blended command is compared with
 * the law result it was made from.
 */
#include "autoflight/APDataBlock.h"
#include "autoflight/CApYaw.h"
#include "autoflight/CApYawBuildUp.h"
#include "autoflight/CRollOut.h"
#include "core/MathConstants.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// At this step the blend factor moves by 4/60, so a quarter second is 15 steps.
constexpr double kStep = 1.0 / 60.0;
// The A330 channel's gains.
constexpr double kSideslipGain = -0.1;
constexpr double kSideslipRateGain = 2.0;
constexpr double kRollOutGain = -0.35;

// The yaw build-up of one channel with its roll-out law, on a block of a landing: on the localiser at
// 20 ft, heading 5 degrees off the runway course, both engines running.
struct YawBuildUpTest : ::testing::Test
{
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<APDataBlock> block = std::make_unique<APDataBlock>();
    CApYawBuildUp buildUp;
    CRollOut rollOut;

    APDataBlock& B() { return *block; }
    AircraftStateArea& A() { return record->aircraftState; }

    void SetUp() override
    {
        B().objects.rollOut = &rollOut;
        buildUp.SetUp(block.get(), record.get(), 0);
        rollOut.SetUp(block.get(), record.get(), 0);
        rollOut.InitialiseLaw();
        // Step passes the same step time as an argument, so time advances equally whether code
        // reads the block or the argument.
        B().deltaTime = kStep;
        // In metres, about 19.7 ft, which is below the 9.144 m (30 ft) gate of runway align.
        B().radioAltitude = 6.0;
        B().radioAltitudeValid = true;
        B().locValid = true;
        B().ilsCourse = 270.0f;
        B().heading = B().track = 275.0;
        B().trackValid = true;
        A().engine1Running = 1;
        A().engine2Running = 1;
    }

    double Step() { return buildUp.YawCommand(kStep, kSideslipGain, kSideslipRateGain, kRollOutGain); }
    void SetSideslip(double degrees, double degreesPerSecond)
    {
        // The record holds sideslip in radians while the gains apply to degrees, so the tests
        // state degrees and convert here.
        A().eqmBeta = degrees * MathConstants::kDegToRad;
        A().eqmBetaRate = degreesPerSecond * MathConstants::kDegToRad;
    }
};

TEST_F(YawBuildUpTest, the_sideslip_term_fades_out_below_10_m_and_needs_a_running_engine)
{
    SetSideslip(2.0, 0.5);
    const double full = kSideslipGain * 2.0 - kSideslipRateGain * 0.5; // -1.2
    struct Row
    {
        const char* what;
        bool engine1, engine2, radioValid;
        double radioAltitude;
        bool onGround;
        double expected;
    };
    // Below 10 m the term scales with height, so 5 m gives half of -1.2. An invalid radio altitude
    // gives the full term even though its value is 0, and on the ground the term is 0 with both
    // engines running.
    const Row rows[] = {
        {"both engines stopped", false, false, true, 20.0, false, 0.0},
        {"engine 2 alone, above 10 m", false, true, true, 20.0, false, full},
        {"engine 1 alone, at 5 m", true, false, true, 5.0, false, full * 0.5},
        {"radio altitude invalid", true, true, false, 0.0, false, full},
        {"on the ground", true, true, true, 0.0, true, 0.0},
    };
    for (const Row& row : rows) {
        A().engine1Running = row.engine1;
        A().engine2Running = row.engine2;
        B().radioAltitudeValid = row.radioValid;
        B().radioAltitude = row.radioAltitude;
        B().onGround = row.onGround;
        EXPECT_NEAR(buildUp.SideslipYawCommand(kSideslipGain, kSideslipRateGain), row.expected, 1e-12)
            << row.what;
    }

    B().onGround = false;
    B().radioAltitude = 20.0;
    SetSideslip(0.0, -30.0); // limited to 20 degrees of command
    // Without the limit, -2 times -30 would give 60.
    EXPECT_DOUBLE_EQ(buildUp.SideslipYawCommand(kSideslipGain, kSideslipRateGain), 20.0);
}

TEST_F(YawBuildUpTest, a_new_yaw_mode_blends_in_over_a_quarter_second)
{
    // One step without a mode makes the build-up remember it, so the switch to runway align below
    // counts as a change and starts the blend from 0.
    B().yawMode = CApYaw::kNoYawMode;
    SetSideslip(1.0, 0.0);
    B().radioAltitude = 20.0;
    EXPECT_NEAR(Step(), -0.1, 1e-12);

    // The mode is written directly, so the steering blends in at 20 m although
    // IsRunwayAlignPossible would refuse that height.
    B().yawMode = CApYaw::kRunwayAlign;
    for (int k = 1; k <= 15; ++k) {
        const double total = Step();
        // The factor is 0.067 after the first step and 1 after the fifteenth.
        EXPECT_NEAR(buildUp.GetBlendFactor(), std::min(1.0, k * 4.0 * kStep), 1e-12) << k;
        EXPECT_NEAR(buildUp.GetBlendedCommand(),
                    rollOut.GetLawResult() * kRollOutGain * buildUp.GetBlendFactor(), 1e-12)
            << k;
        EXPECT_NEAR(total, buildUp.GetBlendedCommand() - 0.1, 1e-12) << k;
    }
    EXPECT_DOUBLE_EQ(buildUp.GetBlendFactor(), 1.0);
    // Heading right of the runway course: the rudder steers left (negative command with the negative gain).
    EXPECT_NE(buildUp.GetBlendedCommand(), 0.0);
}

TEST_F(YawBuildUpTest, leaving_runway_align_fades_the_yaw_command_to_the_sideslip_term_over_a_quarter_second)
{
    B().yawMode = CApYaw::kRunwayAlign;
    // 30 steps are twice the blend time, so the command held below is the full one.
    for (int k = 0; k < 30; ++k) {
        Step();
    }
    const double held = buildUp.GetBlendedCommand();
    // With a held command near 0 the fade checks below would pass without proving anything.
    ASSERT_GT(std::fabs(held), 0.1);

    B().yawMode = CApYaw::kNoYawMode;
    for (int k = 1; k <= 15; ++k) {
        const double total = Step();
        // The fade is a straight line from the held value and no longer follows the steering law:
        // a third is left after 10 steps.
        EXPECT_NEAR(buildUp.GetBlendedCommand(), held * (1.0 - k * 4.0 * kStep), 1e-9) << k;
        EXPECT_NEAR(total, buildUp.GetSideslipCommand() + buildUp.GetBlendedCommand(), 1e-12) << k;
    }
    EXPECT_NEAR(buildUp.GetBlendedCommand(), 0.0, 1e-12);
    // The fifteenth step leaves at most a rounding remainder. This further step gives an exact 0
    // and clears the held command.
    Step();
    EXPECT_DOUBLE_EQ(buildUp.GetBlendedCommand(), 0.0);
    EXPECT_DOUBLE_EQ(buildUp.GetHeldCommand(), 0.0);
}

TEST_F(YawBuildUpTest, the_roll_out_steers_with_the_roll_out_gain_and_the_unassigned_mode_with_minus_one)
{
    B().onGround = true;
    B().yawMode = CApYaw::kRollOut;
    // 20 steps outlast the 15 of the blend, so the totals below contain the full gain.
    for (int k = 0; k < 20; ++k) {
        Step();
    }
    // On the ground the sideslip term is 0: the total is the steering law alone.
    EXPECT_NEAR(buildUp.GetTotalYawCommand(), rollOut.GetLawResult() * kRollOutGain, 1e-12);
    // Roll-out keeps the localiser-track condition from the second roll-out step on.
    EXPECT_TRUE(rollOut.GetOnLocaliser());

    B().yawMode = CApYaw::kNotAssigned;
    // Going from one steering mode to another blends again, so the new factor also needs its 15
    // steps.
    for (int k = 0; k < 20; ++k) {
        Step();
    }
    EXPECT_DOUBLE_EQ(CApYawBuildUp::GetNotAssignedFactor(), -1.0);
    EXPECT_NEAR(buildUp.GetTotalYawCommand(), -rollOut.GetLawResult(), 1e-12);
    EXPECT_FALSE(rollOut.GetOnLocaliser());
    EXPECT_EQ(buildUp.GetPreviousYawMode(), CApYaw::kNotAssigned);
}

TEST_F(YawBuildUpTest, runway_align_needs_30_ft_a_valid_localiser_and_20_degrees_of_the_course)
{
    struct Row
    {
        const char* what;
        bool radioValid;
        double radioAltitude;
        bool locValid;
        double heading;
        bool possible;
    };
    // Both limits are strict: exactly 9.144 m and exactly 20 degrees are refused. In the last row
    // the heading is 100 degrees from the course of 270.
    const Row rows[] = {
        {"at 20 ft on course", true, 6.0, true, 275.0, true},
        {"at 30 ft", true, 9.144, true, 275.0, false},
        {"radio altitude invalid", false, 0.0, true, 275.0, false},
        {"localiser invalid", true, 6.0, false, 275.0, false},
        {"19.9 degrees off", true, 6.0, true, 289.9, true},
        {"20 degrees off", true, 6.0, true, 250.0, false},
        {"across north", true, 6.0, true, 10.0, false},
    };
    for (const Row& row : rows) {
        B().radioAltitudeValid = row.radioValid;
        B().radioAltitude = row.radioAltitude;
        B().locValid = row.locValid;
        B().heading = row.heading;
        EXPECT_EQ(buildUp.IsRunwayAlignPossible(), row.possible) << row.what;
    }
    // The other inputs still stand from the last row. The plain difference of 345 degrees must
    // wrap to 15 to be accepted.
    B().ilsCourse = 355.0f;
    B().heading = 10.0; // 15 degrees across north
    EXPECT_TRUE(buildUp.IsRunwayAlignPossible());
}

} // namespace
