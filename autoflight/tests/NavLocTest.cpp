/*
 * Checks when the NAV and localiser laws may engage, and how the gains and deviation inputs of
 * these laws and the roll-out law change over time. Time passes only through calls, each worth one
 * deltaTime from the shared block, so the call counts in the assertions stand for seconds. The
 * fixtures begin with valid data and each test moves the few fields it is about. Delays, latches,
 * fades and lags live in the law objects, so one extra call can shift a later result.
 */
#include "autoflight/APDataBlock.h"
#include "autoflight/CLnav.h"
#include "autoflight/CLoc.h"
#include "autoflight/CRollOut.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr double kStep = 0.25; // s, exact in binary so the 5 s delays end on a known call

struct NavTest : ::testing::Test
{
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    APDataBlock block{};
    CLnav nav;

    void SetUp() override
    {
        nav.SetUp(&block, record.get(), 0);
        nav.Initialise();
        block.deltaTime = kStep;
        block.navAvailable = true;
        block.magneticTrackValid = true;
        block.radioAltitudeValid = true;
        block.radioAltitude = 300.0;
        // These inputs lie just inside the capture limits: a deviation of 8 no longer passes, nor
        // does a track 100 degrees off the leg.
        block.fmsCourse = 90.0;
        block.magneticTrack = 10.0; // 80 degrees off the leg
        block.fmsDeviation = 7.9;
    }
    // The call on which the condition first holds, or 0 within the cap.
    int CallsUntilCondition(int cap = 100)
    {
        // NavCondition advances its own delay on each call, so this loop is also the clock: the
        // count times 0.25 s is the time waited.
        for (int i = 1; i <= cap; ++i)
            if (nav.NavCondition())
                return i;
        // Counting starts at 1, so 0 cannot be mistaken for a call number.
        return 0;
    }
    // Reads the deviation as it last entered the law, after limit and fade, which can differ from
    // fmsDeviation in the block.
    double DeviationInput()
    {
        TrackLawDebugRecord r{};
        nav.GetDebugData(r);
        return r.deviation;
    }
};

TEST_F(NavTest, the_condition_engages_5_s_after_it_holds_even_on_the_first_call)
{
    // 20 calls of 0.25 s are exactly 5 s; more than 5 s is needed.
    EXPECT_EQ(CallsUntilCondition(), 21);
    EXPECT_TRUE(nav.NavCondition());
}

// The height floor applies only while the radio altitude is valid, so a reading of 0 flagged
// invalid still engages. Track 350 against the leg at 90 is 100 degrees off the short way round.
TEST_F(NavTest, the_condition_needs_the_leg_close_valid_data_and_50_ft)
{
    struct Case
    {
        const char* what;
        double deviation, track, radioAltitude;
        bool radioValid, navAvailable, trackValid, engages;
    } cases[] = {
        {"deviation 7.9, 80 degrees off", 7.9, 10.0, 300.0, true, true, true, true},
        {"deviation 9", 9.0, 10.0, 300.0, true, true, true, false},
        {"deviation -8", -8.0, 90.0, 300.0, true, true, true, false},
        {"100 degrees off", 1.0, 350.0, 300.0, true, true, true, false},
        {"below 50 ft", 1.0, 90.0, 15.0, true, true, true, false},
        {"radio altitude invalid", 1.0, 90.0, 0.0, false, true, true, true},
        {"no FMS data", 1.0, 90.0, 300.0, true, false, true, false},
        {"track invalid", 1.0, 90.0, 300.0, true, true, false, false},
    };
    for (const Case& c : cases) {
        // A new object for each case keeps the delay built up in one case out of the next.
        CLnav fresh;
        fresh.SetUp(&block, record.get(), 0);
        block.fmsDeviation = c.deviation;
        block.magneticTrack = c.track;
        block.radioAltitude = c.radioAltitude;
        block.radioAltitudeValid = c.radioValid;
        block.navAvailable = c.navAvailable;
        block.magneticTrackValid = c.trackValid;
        bool engaged = false;
        // 40 calls are 10 s, twice the delay, so a case that is still false at the end was refused
        // and is not just waiting.
        for (int i = 0; i < 40; ++i)
            engaged = fresh.NavCondition();
        EXPECT_EQ(engaged, c.engages) << c.what;
    }
}

TEST_F(NavTest, an_active_nav_drops_at_once_when_the_fms_data_is_lost_for_a_step)
{
    block.activeRollMode = 5;
    block.fmsDeviation = 20.0; // the capture limits do not apply while NAV is active
    ASSERT_EQ(CallsUntilCondition(), 21);
    block.navAvailable = false;
    EXPECT_FALSE(nav.NavCondition());
    block.navAvailable = true;
    // This call already counts as the first 0.25 s of a new delay, which is why 20 more calls are
    // enough below instead of 21.
    EXPECT_FALSE(nav.NavCondition());
    // The deviation is still 20, so the condition can only return if mode 13 is exempt from the
    // capture limits as well.
    block.activeRollMode = 13;
    EXPECT_EQ(CallsUntilCondition(), 20);
}

TEST_F(NavTest, the_cross_track_term_waits_for_45_degrees_on_a_new_leg_then_fades_in_over_10_s)
{
    block.fmsCourse = 0.0;
    block.magneticTrack = 0.0;
    block.fmsDeviation = 2.0;
    nav.Update(true);
    // With the first step this makes 61 calls or 15.25 s, longer than the 10 s fade, so the
    // deviation enters in full.
    for (int i = 0; i < 60; ++i)
        nav.Update(false);
    EXPECT_NEAR(DeviationInput(), 2.0, 1e-12);

    // A new leg 60 degrees off the track.
    block.fmsCourse = 60.0;
    // These 40 calls last as long as a whole fade. If the fade ran on during the latch, the
    // deviation would jump in at full size on release instead of starting from 0.
    for (int i = 0; i < 40; ++i) {
        nav.Update(false);
        EXPECT_EQ(DeviationInput(), 0.0) << i;
        EXPECT_TRUE(nav.IsTrackChangeLatched()) << i;
    }
    // Within 45 degrees: the step that sees the new error still has the latch, then the fade starts.
    block.magneticTrack = 20.0;
    // 60 - 20 = 40 degrees is inside the limit, but the latch is judged on the error left by the
    // previous step, so releasing it takes a second call.
    nav.Update(false);
    nav.Update(false);
    EXPECT_FALSE(nav.IsTrackChangeLatched());
    EXPECT_EQ(DeviationInput(), 0.0);
    // The fade grows by 0.1 per second: 20 x 0.25 x 0.1 = 0.5. The next 20 calls bring it to 1.
    for (int i = 0; i < 20; ++i)
        nav.Update(false);
    EXPECT_NEAR(DeviationInput(), 2.0 * 0.5, 1e-9);
    for (int i = 0; i < 20; ++i)
        nav.Update(false);
    EXPECT_NEAR(DeviationInput(), 2.0, 1e-9);
}

// The limit comes before the fade: 4 x 0.075 = 0.3. Fading the raw 10 first would give 0.75, which
// a limit of 4 would let through.
TEST_F(NavTest, a_large_fms_deviation_enters_the_law_limited_to_4_times_the_fade)
{
    block.fmsCourse = 0.0;
    block.magneticTrack = 0.0;
    block.fmsDeviation = 10.0;
    nav.Update(true);
    nav.Update(false);
    nav.Update(false);
    // The leg is the one remembered from construction, so the fade runs from the first call.
    EXPECT_NEAR(DeviationInput(), 4.0 * 3 * 0.1 * kStep, 1e-12);
    EXPECT_NEAR(nav.GetFadeIn(), 3 * 0.1 * kStep, 1e-12);
}

// The unchanged course error tells a skipped step from one that ran and returned 0: with the track
// at 40, a running law would have moved from -20 to -40.
TEST_F(NavTest, without_fms_data_the_step_gives_0_and_leaves_the_law_alone)
{
    block.fmsCourse = 0.0;
    block.magneticTrack = 20.0;
    nav.Update(true);
    const double before = nav.GetCourseError();
    block.navAvailable = false;
    block.magneticTrack = 40.0;
    EXPECT_EQ(nav.Update(false), 0.0);
    EXPECT_EQ(nav.GetCourseError(), before);
}

struct LocTest : ::testing::Test
{
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    APDataBlock block{};
    CLoc loc;
    CRollOut rollOut;

    void SetUp() override
    {
        loc.SetUp(&block, record.get(), 0);
        rollOut.SetUp(&block, record.get(), 0);
        loc.InitialiseLaw();
        rollOut.InitialiseLaw();
        block.deltaTime = kStep;
        block.locValid = true;
        block.trackValid = true;
        block.ilsCourse = 270.0f;
        block.track = 270.0;
    }
    // Steps the law long enough for the 0.5 s distance lag to settle.
    void Settle(CLoc& law)
    {
        // The number of steps is fixed but the time is not: at 0.02 s a step it is 30 s, or 60 lag
        // times. The first-step flag stays false so that the lag is not restarted on the way.
        for (int i = 0; i < 1500; ++i)
            law.SteeringLaw(false, block.track);
    }
};

TEST_F(LocTest, gains_fall_with_the_dme_distance_once_on_the_localiser)
{
    block.ilsDmeDistance = 1000.0f;
    block.locDeviation = 0.1f;
    block.deltaTime = 0.02;
    loc.SteeringLaw(true, block.track);
    // Still full gains until the localiser-track condition holds.
    EXPECT_DOUBLE_EQ(loc.GetScheduledDeviationGain(), 15.0);
    EXPECT_DOUBLE_EQ(loc.GetScheduledCourseGain(), 0.9);
    ASSERT_TRUE(loc.IsOnLocaliser());
    Settle(loc);
    EXPECT_NEAR(loc.GetScheduledDeviationGain(), 7.5, 1e-9);
    // The course gains expected of CLoc in these tests fit a straight line through the lagged
    // distance: 0.9 x 1000 / 200000 = 0.0045.
    EXPECT_NEAR(loc.GetScheduledCourseGain(), 0.0045, 1e-12);
    // The law flies the scheduled gains.
    EXPECT_DOUBLE_EQ(loc.GetDeviationGain(), loc.GetScheduledDeviationGain());
    EXPECT_DOUBLE_EQ(loc.GetCourseGain(), loc.GetScheduledCourseGain());

    // The roll-out law on the same schedule.
    rollOut.SetOnLocaliser(false); // leaves the condition set
    ASSERT_TRUE(rollOut.GetOnLocaliser());
    Settle(rollOut);
    EXPECT_NEAR(rollOut.GetScheduledDeviationGain(), 10.0, 1e-9);
    EXPECT_NEAR(rollOut.GetScheduledCourseGain(), 0.0065, 1e-12);
}

// Arming LOC, mode 7, overrides the schedule: the distance that gives 7.5 and 0.0045 in the test
// above leaves both gains full here, even with the lag settled.
TEST_F(LocTest, full_gains_while_loc_is_armed_even_on_the_localiser)
{
    block.ilsDmeDistance = 1000.0f;
    block.armedRollMode = 7;
    ASSERT_TRUE(loc.IsOnLocaliser());
    Settle(loc);
    EXPECT_DOUBLE_EQ(loc.GetScheduledDeviationGain(), 15.0);
    EXPECT_DOUBLE_EQ(loc.GetScheduledCourseGain(), 0.9);
}

TEST_F(LocTest, without_dme_the_gains_fade_to_0_and_only_the_integrator_is_left)
{
    block.ilsDmeDistance = 0.0f;
    block.deltaTime = 0.05;
    block.track = 269.0; // a course term that the integrator takes in
    loc.SteeringLaw(true, block.track);
    loc.SteeringLaw(false, block.track);
    ASSERT_TRUE(loc.IsOnLocaliser());
    loc.SteeringLaw(false, block.track);
    // One step of the lag from 200000 m: the course gain has already lost a tenth.
    EXPECT_NEAR(loc.GetScheduledCourseGain(), 0.9 * 0.9, 1e-12);
    EXPECT_DOUBLE_EQ(loc.GetScheduledDeviationGain(), 15.0);
    double fullUntil = 0.0;
    // Looks for the step at which the lagged distance gets short enough to lower the deviation
    // gain. The bound of 200 ends the search after about 10 s if that never happens.
    for (int i = 2; i < 200 && loc.GetScheduledDeviationGain() == 15.0; ++i) {
        loc.SteeringLaw(false, block.track);
        fullUntil = i * block.deltaTime;
    }
    EXPECT_NEAR(fullUntil, 2.3, 0.1);
    for (int i = 0; i < 2000; ++i)
        loc.SteeringLaw(false, block.track);
    EXPECT_NEAR(loc.GetScheduledDeviationGain(), 0.0, 1e-9);
    EXPECT_NEAR(loc.GetScheduledCourseGain(), 0.0, 1e-9);
    EXPECT_NEAR(loc.GetCommandOut(), 0.0, 1e-9);
    // The fading gains do not scale the integrator, so what it gathered from the 1 degree course
    // error stays in the law's result.
    EXPECT_NE(loc.GetIntegrator(), 0.0);
    EXPECT_NEAR(loc.GetLawResult(), loc.GetIntegrator(), 1e-9);
}

// The latch needs both a course error within 85 degrees and a course term larger than the
// deviation term. At 90 degrees off only the second holds, so even 10 s of calls set nothing.
TEST_F(LocTest, capture_latches_within_85_degrees_and_loc_star_follows_5_s_later)
{
    block.armedRollMode = 7;
    block.locDeviation = 0.5f;
    block.track = 180.0; // 90 degrees off the localiser course
    for (int i = 0; i < 40; ++i)
        EXPECT_FALSE(loc.CaptureCondition(i == 0));
    EXPECT_FALSE(loc.IsWithinCapture());
    EXPECT_TRUE(loc.DoesCourseExceedDeviation());
    EXPECT_FALSE(loc.IsCaptureLatched());

    block.track = 210.0; // 60 degrees off
    int calls = 0;
    for (int i = 1; i <= 40 && calls == 0; ++i)
        if (loc.CaptureCondition(false))
            calls = i;
    EXPECT_TRUE(loc.IsCaptureLatched());
    // The delay runs from the point where the conditions are met; the 40 refused calls before it
    // do not count.
    EXPECT_EQ(calls, 21); // more than 5 s of calls of 0.25 s

    // The latch stays until the reset.
    block.track = 180.0;
    loc.CaptureCondition(false);
    EXPECT_TRUE(loc.IsCaptureLatched());
    loc.Reset();
    EXPECT_FALSE(loc.IsCaptureLatched());
}

// The reverse of the test above: 5 degrees off is well within range, but 3 x 15 = 45 for the
// deviation outweighs 5 x 0.9 = 4.5 for the course.
TEST_F(LocTest, the_capture_waits_while_the_deviation_term_dominates)
{
    block.armedRollMode = 7;
    block.track = 265.0;
    block.locDeviation = 3.0f; // 45 x 1 = far above the course term of 4.5
    for (int i = 0; i < 40; ++i)
        EXPECT_FALSE(loc.CaptureCondition(i == 0));
    EXPECT_TRUE(loc.IsWithinCapture());
    EXPECT_FALSE(loc.IsCaptureLatched());
    // In LOC itself valid data is enough.
    block.activeRollMode = 7;
    int calls = 0;
    for (int i = 1; i <= 40 && calls == 0; ++i)
        if (loc.CaptureCondition(false))
            calls = i;
    // The refused calls added nothing to the delay, so the full 21 are needed once the mode is
    // active.
    EXPECT_EQ(calls, 21);
    block.locValid = false;
    // Losing the signal acts on the same call, while coming back would have to wait out the delay.
    EXPECT_FALSE(loc.CaptureCondition(false));
    EXPECT_FALSE(loc.IsAvailable());
}

TEST_F(LocTest, a_condition_true_from_the_first_call_still_waits_5_s)
{
    block.activeRollMode = 7;
    int calls = 0;
    for (int i = 1; i <= 40 && calls == 0; ++i)
        if (loc.CaptureCondition(i == 1))
            calls = i;
    // The call flagged as first neither skips the delay nor loses its own 0.25 s, which would make
    // it 22.
    EXPECT_EQ(calls, 21);
}

// The cases bracket the limits around the course of 270: the deviation limit lies between 0.2 and
// 0.3, the course limit between 29 and 35 degrees, and a negative deviation counts by its size.
TEST_F(LocTest, on_the_localiser_needs_the_beam_and_the_course_in_the_same_step)
{
    struct Case
    {
        float deviation;
        double track;
        bool on;
    } cases[] = {{0.2f, 250.0, true}, {0.3f, 250.0, false}, {0.2f, 235.0, false}, {-0.2f, 299.0, true}};
    for (const Case& c : cases) {
        block.locDeviation = c.deviation;
        block.track = c.track;
        loc.SteeringLaw(true, block.track);
        EXPECT_EQ(loc.IsOnLocaliser(), c.on) << c.deviation << " " << c.track;
    }
}

// The washout choice decides how the deviation returns after a large course error: the localiser
// law blends it back over 5 s, while the roll-out law takes it at once.
TEST_F(LocTest, the_laws_carry_their_names_and_washout_choice)
{
    TrackLawDebugRecord r{};
    loc.GetDebugData(r);
    EXPECT_STREQ(r.lawName, "LOC C LAW");
    EXPECT_TRUE(r.isLocLaw);
    rollOut.GetDebugData(r);
    EXPECT_STREQ(r.lawName, "ROLL OUT");
    EXPECT_FALSE(r.isLocLaw);
    rollOut.ClearOnLocaliser();
    EXPECT_FALSE(rollOut.GetOnLocaliser());
}

TEST_F(LocTest, debug_lines_are_written_for_the_own_side_only)
{
    // Building a std::string makes EXPECT_EQ compare the text; a plain character array would be
    // compared by address.
    auto line = [&](int k) { return std::string(record->options.dataScreenLines[k]); };
    block.locDeviation = 0.5f;
    block.track = 210.0;
    block.armedRollMode = 7;
    // The debug lines show the terms of the last calculation, so one has to run before they are
    // written.
    loc.CaptureCondition(true);

    // The argument is a side and is matched against the 0 given to SetUp.
    loc.WriteDebugLines(1);
    EXPECT_EQ(line(2), "");
    loc.WriteDebugLines(0);
    EXPECT_EQ(line(2), "CRS CMDING");
    EXPECT_EQ(line(3), "LOC DEV... 0.50");
    EXPECT_EQ(line(4), "CRS ERR...60.00");
    EXPECT_EQ(line(11), "CAPTURE ACTIVE");
    EXPECT_EQ(line(13), "CRS GAIN... 0.90");
    EXPECT_EQ(line(15), "DEV GAIN...15.00");
    EXPECT_EQ(line(9), line(14));

    // Terms within 0.1 of each other are balanced whichever is larger.
    block.track = 269.55;
    block.locDeviation = 0.03f;
    loc.CaptureCondition(true);
    for (int i = 0; i < 30; ++i) // past the 5 s of washed-out deviation
        loc.CaptureCondition(false);
    // These two stop the test if the deviation no longer leads by less than 0.1, because the text
    // checked below would then say nothing about the band.
    ASSERT_GT(std::fabs(loc.GetDeviationCommand()), std::fabs(loc.GetCourseCommand()));
    ASSERT_LT(std::fabs(loc.GetDeviationCommand()) - std::fabs(loc.GetCourseCommand()), 0.1);
    loc.WriteDebugLines(0);
    EXPECT_EQ(line(2), "BALANCED");
}

} // namespace
