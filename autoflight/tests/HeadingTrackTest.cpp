/*
 * Steps the heading and track laws on hand-set inputs and compares the outputs with values worked
 * out from their gains. The mode objects get pointers to one data block and one record, so a field
 * changed there is seen by the next step, while the bare course law takes its inputs as arguments.
 * Lags, the integrator and held targets carry over from step to step, so the order of calls inside
 * a test is part of what it checks. The flag true marks a first step.
 */
#include "autoflight/APDataBlock.h"
#include "autoflight/CHeadingHold.h"
#include "autoflight/CHeadingSelect.h"
#include "autoflight/CTrack.h"
#include "autoflight/CTrackSelect.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct HeadingSelectTest : ::testing::Test
{
    // The law gets raw pointers to this record and to the block and reads both on later steps.
    // Members are destroyed in reverse order, so declaring these two first keeps them alive longer
    // than the law.
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    APDataBlock block{};
    CHeadingSelect hdg;

    void SetUp() override
    {
        // SetUp hands over the pointers and so comes before Initialise, which writes the gains
        // into the record. A test that wants another gain has to set it after this point.
        hdg.SetUp(&block, record.get(), 0);
        hdg.Initialise();
        block.deltaTime = 1.0 / 60.0;
        block.calibratedAirspeed = 200.0;
    }
};

TEST_F(HeadingSelectTest, initialisation_writes_the_law_gains_into_the_record)
{
    EXPECT_EQ(record->options.headingErrorGain, 1.9);
    EXPECT_EQ(record->options.headingYawRateGain, 2.5);
    EXPECT_EQ(record->options.headingSpareGain, 1.0);
}

// The error is the first argument minus the second, wrapped to lie above -180 and up to 180
// inclusive. So 90 - 270 = -180 comes out as 180, and 270 - 80 = 190 as -170.
TEST_F(HeadingSelectTest, heading_error_takes_the_short_way_and_keeps_exactly_180)
{
    struct Case
    {
        double fcu, heading, error;
    } cases[] = {
        {350.0, 10.0, -20.0}, {180.0, 0.0, 180.0}, {10.0, 350.0, 20.0},   {10.0, -10.0, 20.0},
        {90.0, 270.0, 180.0}, {0.0, 181.0, 179.0}, {270.0, 80.0, -170.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CHeadingSelect::HeadingError(c.fcu, c.heading), c.error)
            << c.fcu << " " << c.heading;
}

TEST_F(HeadingSelectTest, the_command_reads_the_record_gain_at_every_step)
{
    // A small gain keeps the command inside the limit, so the signed error shows through.
    record->options.headingErrorGain = 0.1;
    block.selectedHeading = 350.0;
    block.heading = 10.0;
    EXPECT_DOUBLE_EQ(hdg.Update(true), -2.0);
    block.selectedHeading = 180.0;
    block.heading = 0.0;
    EXPECT_DOUBLE_EQ(hdg.Update(false), 18.0);
}

// With the gain of 1.9 the unlimited commands would be 180 x 1.9 = 342 and -20 x 1.9 = -38, so the
// limit is met on both sides.
TEST_F(HeadingSelectTest, the_command_is_limited_to_30_degrees)
{
    block.selectedHeading = 180.0;
    block.heading = 0.0;
    EXPECT_DOUBLE_EQ(hdg.Update(true), 30.0);
    block.selectedHeading = 350.0;
    block.heading = 10.0;
    EXPECT_DOUBLE_EQ(hdg.Update(false), -30.0);
}

// The heading error is 0, which leaves the damping term alone: at 100 the yaw rate of 2 gives -2 x
// 2.5 x 1.3 = -6.5.
TEST_F(HeadingSelectTest, yaw_damping_weakens_with_speed_and_holds_the_table_ends)
{
    struct Case
    {
        double cas, factor;
    } cases[] = {{100.0, 1.3}, {120.0, 1.3}, {140.0, 1.25}, {220.0, 1.0},
                 {375.0, 0.7}, {400.0, 0.6}, {450.0, 0.6}};
    for (const Case& c : cases) {
        block.calibratedAirspeed = c.cas;
        block.selectedHeading = block.heading = 90.0;
        block.yawRate = 2.0;
        // The first step resets the lag to the yaw rate, so the whole rate is damped.
        EXPECT_NEAR(hdg.Update(true), -2.0 * 2.5 * c.factor, 1e-12) << c.cas;
    }
}

// The fixture's airspeed of 200 gives a speed factor of 1, so only the lag shows. The first step
// has to run at yaw rate 0, because it takes over the current rate without any lag.
TEST_F(HeadingSelectTest, the_yaw_rate_is_lagged_by_a_quarter_second)
{
    block.selectedHeading = block.heading = 90.0;
    block.deltaTime = 0.05;
    hdg.Update(true); // yaw rate 0
    block.yawRate = 1.0;
    // One step of 0.05 s moves the lag a fifth of the way.
    EXPECT_NEAR(hdg.Update(false), -0.2 * 2.5, 1e-12);
}

TEST_F(HeadingSelectTest, heading_hold_keeps_the_heading_of_its_first_step)
{
    block.heading = 100.0;
    block.selectedHeading = 200.0;
    // The selected heading is 100 degrees away, so a result of 0 shows that the hold steers to the
    // heading met on this call.
    EXPECT_DOUBLE_EQ(hdg.UpdateHold(true), 0.0);
    EXPECT_TRUE(hdg.IsHolding());
    block.selectedHeading = 300.0;
    block.heading = 95.0;
    EXPECT_NEAR(hdg.UpdateHold(false), 5.0 * 1.9, 1e-12);
    EXPECT_DOUBLE_EQ(hdg.GetTargetHeading(), 100.0);

    // HDG engaged afterwards flies the FCU heading again.
    block.selectedHeading = 97.0;
    // 97 - 95 = 2 degrees; the held heading of 100 would still give 5.
    EXPECT_NEAR(hdg.Update(true), 2.0 * 1.9, 1e-12);
    EXPECT_FALSE(hdg.IsHolding());
}

TEST_F(HeadingSelectTest, engages_only_with_valid_altitude_and_vertical_speed)
{
    EXPECT_FALSE(hdg.CanEngage());
    block.stdAltitudeValid = true;
    EXPECT_FALSE(hdg.CanEngage());
    block.verticalSpeedValid = true;
    EXPECT_TRUE(hdg.CanEngage());
}

// The result is the second angle minus the first, from -180 up to but not including 180. Argument
// order and the sign of a half turn both differ from CHeadingSelect::HeadingError, so the two are
// not interchangeable: 350 and 10 give 20 here and -20 there.
TEST(CTrackAngleError, wraps_once_and_gives_minus_180_for_a_half_turn)
{
    struct Case
    {
        double a, b, error;
    } cases[] = {
        {10.0, 190.0, -180.0}, {190.0, 10.0, -180.0}, {350.0, 10.0, 20.0},  {10.0, 350.0, -20.0},
        {0.0, 179.9, 179.9},   {0.0, -180.0, -180.0}, {0.0, 181.0, -179.0}, {90.0, 90.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CTrack::AngleError(c.a, c.b), c.error, 1e-12) << c.a << " " << c.b;
}

// A bare course law with the NAV gains, stepped on given inputs.
struct CourseLawTest : ::testing::Test
{
    CTrack law{"src", "hdr"};
    static constexpr double dt = 0.1;

    void SetUp() override
    {
        law.Initialise();
        // The expected values below use 12 as the factor on the deviation, 2 on the course error
        // and 0.75 on the command that leaves the law.
        law.SetGains(90.0, 4.0, 12.0, 2.0, 0.75, 30.0);
    }
    double Step(double target, double course, double deviation, bool first = false)
    {
        law.SetInputs(target, course, deviation, dt);
        return law.Step(first);
    }
};

// The course error is target minus course. 90 - 0 = 90 is just past the limit and drops the
// deviation term, while 90 - 10 = 80 brings it back as 2 x 12 = 24.
TEST_F(CourseLawTest, a_course_error_beyond_89_9_ignores_the_deviation)
{
    Step(90.0, 90.0, 2.0, true);
    for (int i = 0; i < 60; ++i)
        Step(90.0, 90.0, 2.0);
    EXPECT_DOUBLE_EQ(law.GetDeviationCommand(), 2.0 * 12.0);

    Step(90.0, 0.0, 2.0);
    EXPECT_DOUBLE_EQ(law.GetCourseError(), 90.0);
    // Only the deviation rate remains, and it is 0 for a steady deviation after the reset.
    EXPECT_NEAR(law.GetDeviationCommand(), 0.0, 1e-9);
    // Back within 89.9 degrees the limited deviation applies at once.
    Step(90.0, 10.0, 2.0);
    EXPECT_NEAR(law.GetDeviationCommand(), 2.0 * 12.0, 1e-9);
}

TEST_F(CourseLawTest, a_localiser_law_washes_the_deviation_out_for_5_s_after_coming_back)
{
    law.SetLocLaw(true);
    Step(90.0, 90.0, 2.0, true);
    Step(90.0, 0.0, 2.0); // 90 degrees off: timer and washout cleared
    Step(90.0, 10.0, 2.0);
    // The washout (gain 4, 1 s) of a step of 2 from its reset to 0: 4 x 2 x (1 - 0.1).
    EXPECT_NEAR(law.GetDeviationCommand(), 4.0 * 2.0 * 0.9 * 12.0, 1e-6);
    // Together with the step before, these make 50 steps of 0.1 s. The law still uses the
    // washed-out signal, which by now has decayed well below 24.
    for (int i = 0; i < 49; ++i)
        Step(90.0, 10.0, 2.0);
    EXPECT_LT(law.GetDeviationCommand(), 2.0 * 12.0 - 0.1);
    // After 5 s the limited deviation itself.
    Step(90.0, 10.0, 2.0);
    // 0.1 has no exact binary form, so the summed time only lands close to 5 s; this extra step
    // puts it clearly past the delay.
    Step(90.0, 10.0, 2.0);
    EXPECT_NEAR(law.GetDeviationCommand(), 2.0 * 12.0, 1e-9);
}

TEST_F(CourseLawTest, the_integrator_runs_per_call_below_7_degrees_and_stops_at_4)
{
    // Course error 1: command out (1 x 2 x 0.75) = 1.5, integrating 0.0015 per call.
    double c = Step(91.0, 90.0, 0.0, true);
    EXPECT_NEAR(c, 1.5 + 0.0015, 1e-12);
    c = Step(91.0, 90.0, 0.0);
    EXPECT_NEAR(law.GetIntegrator(), 0.003, 1e-12);
    // 5000 calls at 0.0015 would add up to 7.5, so the limit of 4 is reached on the way, after
    // about 2665 calls.
    for (int i = 0; i < 5000; ++i)
        c = Step(91.0, 90.0, 0.0);
    EXPECT_DOUBLE_EQ(law.GetIntegrator(), 4.0);
    EXPECT_NEAR(c, 5.5, 1e-12);

    // A command of 7 or more holds it.
    Step(91.0, 86.5, 0.0);
    const double held = law.GetIntegrator();
    Step(91.0, 86.0, 0.0);
    EXPECT_DOUBLE_EQ(law.GetIntegrator(), held);

    // A new target clears it.
    Step(91.2, 91.2, 0.0);
    // The tolerance leaves room for what the clearing step itself may add again.
    EXPECT_NEAR(law.GetIntegrator(), 0.0, 0.01);
}

// Skipping the rate also covers a wrap: a course going from 179 to -179 turns by 2 degrees, but
// its plain difference of -358 would look like a violent turn.
TEST_F(CourseLawTest, a_course_that_changes_sign_uses_no_rate_for_that_step)
{
    Step(0.0, 1.0, 0.0, true);
    Step(0.0, 1.0, 0.0);
    // From +1 to -1: the washed-out rate would be about -2, but the step uses 0.
    Step(0.0, -1.0, 0.0);
    EXPECT_NEAR(law.GetCourseCommand(), 1.0 * 2.0, 1e-12);
    // Still -1 next step: the filter restarted at -1, so no rate either.
    Step(0.0, -1.0, 0.0);
    EXPECT_NEAR(law.GetCourseCommand(), 1.0 * 2.0, 1e-12);

    // Without a sign change the rate counts.
    Step(0.0, -2.0, 0.0);
    // The error of 2 alone would give 4; the rate of the move from -1 to -2 takes off more than
    // 0.5.
    EXPECT_LT(law.GetCourseCommand(), 2.0 * 2.0 - 0.5);
}

TEST_F(CourseLawTest, debug_data_carries_the_law_terms_and_a_bounded_name)
{
    law.SetLawName("A NAME FAR LONGER THAN TWENTY CHARACTERS");
    Step(100.0, 90.0, 1.0, true);
    TrackLawDebugRecord r{};
    law.GetDebugData(r);
    // The name is cut to 19 characters, which leaves room for the terminator within 20.
    EXPECT_STREQ(r.lawName, "A NAME FAR LONGER T");
    EXPECT_DOUBLE_EQ(r.courseTarget, 100.0);
    EXPECT_DOUBLE_EQ(r.course, 90.0);
    EXPECT_DOUBLE_EQ(r.courseError, 10.0);
    EXPECT_DOUBLE_EQ(r.deviation, 1.0);
    // The deviation command is subtracted, so a positive one works against a positive course
    // command.
    EXPECT_DOUBLE_EQ(r.command, law.GetCourseCommand() - law.GetDeviationCommand());
    EXPECT_DOUBLE_EQ(r.commandOut, law.GetCommandOut());
    EXPECT_DOUBLE_EQ(r.commandFinal, r.commandOut + r.integrator);
    EXPECT_FALSE(r.isLocLaw);
}

struct TrackModesTest : ::testing::Test
{
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    APDataBlock block{};
    CTrackSelect trackSelect;
    CHeadingHold headingHold;

    void SetUp() override
    {
        trackSelect.SetUp(&block, record.get(), 0);
        headingHold.SetUp(&block, record.get(), 0);
        trackSelect.Initialise();
        headingHold.Initialise();
        block.deltaTime = 1.0 / 60.0;
    }
};

// 90 x 2 x 0.75 = 135 is cut to 30, and at that size the integrator adds nothing. The 4 degree
// case gives 6, below the 7 at which integration stops, so there the integrator is part of the
// result.
TEST_F(TrackModesTest, track_select_90_degrees_off_is_the_limited_course_term_plus_the_integrator)
{
    block.selectedHeading = 90.0;
    block.track = 0.0;
    EXPECT_DOUBLE_EQ(trackSelect.Update(true), 30.0);

    block.selectedHeading = 4.0;
    const double c = trackSelect.Update(false);
    TrackLawDebugRecord r{};
    trackSelect.GetDebugData(r);
    EXPECT_DOUBLE_EQ(r.deviationCommand, 0.0);
    EXPECT_NEAR(r.commandOut, 4.0 * 2.0 * 0.75, 1e-12);
    EXPECT_DOUBLE_EQ(c, r.commandOut + r.integrator);
}

TEST_F(TrackModesTest, heading_hold_holds_the_track_of_its_first_step)
{
    block.trackValid = true;
    EXPECT_TRUE(headingHold.IsAvailable());
    block.track = 270.0;
    // A selected heading far from the track shows that this mode ignores it and steers to the
    // track it met on its first step.
    block.selectedHeading = 100.0;
    EXPECT_NEAR(headingHold.Update(true), 0.0, 1e-12);
    block.track = 268.0;
    headingHold.Update(false);
    EXPECT_DOUBLE_EQ(headingHold.GetHeldTrack(), 270.0);
    EXPECT_DOUBLE_EQ(headingHold.GetCourseError(), 2.0);
    block.trackValid = false;
    EXPECT_FALSE(headingHold.IsAvailable());
}

} // namespace
