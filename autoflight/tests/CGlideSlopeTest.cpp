/*
 * Tests the vertical guidance of an approach by driving the glide slope, flare and final approach
 * objects directly, with no autopilot channel around them. Each fixture owns a shared record and a
 * data block, binds them to its object and then plays the channel's part: a test writes inputs
 * into the block or record, steps the law and reads the result from the block or the object.
 * Update(true) is a new engagement and restarts the object's state, while TrackLaw() and
 * Update(false) carry it on, so the order of calls matters. Rows of a table share one fixture and
 * therefore its state.
 */
#include "autoflight/CGlideSlope.h"
#include "autoflight/CFinal.h"
#include "autoflight/CFlare.h"

#include "autoflight/APDataBlock.h"
#include "core/MathConstants.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// 60 steps make one second; the step counts in the tests below rely on this.
constexpr double kDt = 1.0 / 60.0;

// A channel block on an ILS approach: localiser captured, glide slope valid, 70 m/s true airspeed.
struct ApproachTest : ::testing::Test
{
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    // The mode object is handed pointers to the record and the block, so both are declared before
    // it and outlive it.
    APDataBlock block{};
    CGlideSlope glideSlope;

    void SetUp() override
    {
        block.deltaTime = kDt;
        block.activeRollMode = 7;
        block.activePitchMode = 6;
        block.glideSlopeValid = true;
        block.trueAirspeed = 70.0;
        block.verticalSpeedValid = true;
        // Binding has to come before Initialise(), which writes its gains into the record.
        glideSlope.SetUp(&block, record.get(), 0);
        glideSlope.Initialise();
    }

    void StepGlideSlope(int steps)
    {
        for (int i = 0; i < steps; ++i)
            glideSlope.TrackLaw();
    }
};

TEST_F(ApproachTest, initialisation_writes_the_glide_slope_gains_and_the_inner_vs_gains)
{
    EXPECT_DOUBLE_EQ(record->options.glideSlopeDeviationGain, 1.5);
    EXPECT_DOUBLE_EQ(record->options.glideSlopeRateGain, 5.0);
    EXPECT_DOUBLE_EQ(record->options.glideSlopeIntegratorGain, 0.3);
    EXPECT_DOUBLE_EQ(record->options.vsErrorGain, 1.4);
    // Starts far above any real height, so the first valid radio altitude becomes the minimum.
    EXPECT_DOUBLE_EQ(glideSlope.GetMinRadioAltitude(), 500000.0);
    EXPECT_DOUBLE_EQ(glideSlope.GetRadioGain(), 1.0);
}

TEST_F(ApproachTest, captures_only_in_a_localiser_mode_near_the_beam_or_already_on_it)
{
    struct Case
    {
        bool valid;
        int rollMode;
        int pitchMode;
        float deviation;
        bool capture;
    };
    // From another pitch mode the deviation must lie strictly inside 0.25 on either side. Once
    // mode 7 is active the deviation no longer counts, so 1.5 and -2.0 pass, but the signal must
    // still be valid.
    const Case cases[] = {
        {true, 7, 0, 0.2f, true},   {true, 8, 0, -0.2f, true},   {true, 5, 0, 0.0f, false},
        {true, 7, 0, 0.25f, false}, {true, 7, 0, -0.25f, false}, {true, 7, 7, 1.5f, true},
        {true, 8, 7, -2.0f, true},  {false, 7, 7, 0.0f, false},
    };
    for (const Case& c : cases) {
        block.glideSlopeValid = c.valid;
        block.activeRollMode = c.rollMode;
        block.activePitchMode = c.pitchMode;
        block.glideSlopeDeviation = c.deviation;
        EXPECT_EQ(glideSlope.CaptureCondition(), c.capture)
            << "roll " << c.rollMode << " pitch " << c.pitchMode << " deviation " << c.deviation;
    }
    block.glideSlopeValid = true;
    EXPECT_TRUE(glideSlope.IsAvailable());
    block.glideSlopeValid = false;
    EXPECT_FALSE(glideSlope.IsAvailable());
}

TEST_F(ApproachTest, the_capture_is_complete_5_s_after_the_last_deviation_came_within_a_tenth)
{
    // First engagement: no law has run yet, so the capture is complete at once.
    block.glideSlopeDeviation = 0.8f;
    EXPECT_FALSE(glideSlope.IsCaptureInProgress());

    glideSlope.Update(true);
    // The object keeps the deviation with its sign reversed, so a positive value means fly up.
    EXPECT_DOUBLE_EQ(glideSlope.GetLastDeviation(), -0.8f);
    EXPECT_TRUE(glideSlope.IsCaptureInProgress());
    block.glideSlopeDeviation = 0.05f;
    // This step takes in the small deviation and starts the 5 s; the loop counts from here.
    glideSlope.TrackLaw();
    int steps = 0;
    while (glideSlope.IsCaptureInProgress() && steps < 1000) {
        glideSlope.TrackLaw();
        ++steps;
    }
    // One and a half steps of tolerance absorb the step at which the timer starts and the rounding
    // of the summed time.
    EXPECT_NEAR(steps * kDt, 5.0, 1.5 * kDt);
}

TEST_F(ApproachTest, the_radio_gain_follows_the_lowest_radio_altitude_of_the_approach)
{
    glideSlope.Update(true);
    block.radioAltitudeValid = true;
    block.radioAltitude = 60.0;
    glideSlope.TrackLaw();
    // The gain is the lowest radio altitude divided by 100 m: 60 m gives 0.6. Climbing back to 80
    // m does not raise it.
    EXPECT_NEAR(glideSlope.GetRadioGain(), 0.6, 1e-12);
    block.radioAltitude = 80.0;
    glideSlope.TrackLaw();
    EXPECT_NEAR(glideSlope.GetRadioGain(), 0.6, 1e-12);
    block.radioAltitudeValid = false;
    glideSlope.TrackLaw();
    // An invalid radio altitude gives full gain but leaves the stored minimum of 60 m alone, so
    // 0.6 returns with the signal.
    EXPECT_DOUBLE_EQ(glideSlope.GetRadioGain(), 1.0);
    // G/S continues from the capture; only a new G/S* starts again.
    block.radioAltitudeValid = true;
    glideSlope.TrackLaw();
    EXPECT_NEAR(glideSlope.GetRadioGain(), 0.6, 1e-12);
    glideSlope.Update(true);
    EXPECT_NEAR(glideSlope.GetRadioGain(), 0.8, 1e-12);
    block.radioAltitude = 150.0;
    glideSlope.Update(true);
    EXPECT_DOUBLE_EQ(glideSlope.GetRadioGain(), 1.0);
}

TEST_F(ApproachTest, the_path_fades_in_over_10_s_and_the_terms_add_up)
{
    block.glideSlopeDeviation = -0.4f; // below the beam: fly up
    block.radioAltitudeValid = true;
    block.radioAltitude = 50.0;
    glideSlope.Update(true);
    // With the step made by Update(true) this is 300 steps, or 5 s, half of the 10 s fade.
    StepGlideSlope(299);
    ASSERT_NEAR(glideSlope.GetBlend(), 0.5, 1e-9);
    // The fade acts on the angle, not on the vertical speed: half of -3 degrees is -1.5, which at
    // 70 m/s gives -1.832 m/s. The block's vertical speed is 0, so the whole of it is error, and
    // the gain of 1.4 makes the command -2.565.
    const double pathVs = 70.0 * std::sin(-1.5 * MathConstants::kDegToRad);
    EXPECT_NEAR(block.modeCommand, 1.4 * pathVs, 1e-9);

    // The radio gain at 50 m is 0.5, so 0.4 becomes 0.2; the blend of 0.5 and the deviation gain
    // of 1.5 then leave 0.15.
    const double deviation = 0.4 * 0.5;
    EXPECT_NEAR(block.modeProportional, deviation * 0.5 * 1.5, 1e-6);
    EXPECT_NEAR(block.modeTarget,
                block.modeProportional + block.modeCommand - block.modeDamping + block.modeIntegral, 1e-12);
    EXPECT_GT(block.modeIntegral, 0.0);
    EXPECT_FLOAT_EQ(static_cast<float>(block.modeActual), -0.4f);

    StepGlideSlope(600);
    EXPECT_DOUBLE_EQ(glideSlope.GetBlend(), 1.0);
    EXPECT_NEAR(block.modeCommand, 1.4 * 70.0 * std::sin(-3.0 * MathConstants::kDegToRad), 1e-9);
}

TEST_F(ApproachTest, the_deviation_rate_damps_a_moving_beam)
{
    glideSlope.Update(true);
    block.glideSlopeDeviation = 0.5f; // a jump upwards: the washout passes it
    glideSlope.TrackLaw();
    // The first step passes the jump less one step of decay: 0.5 * 0.98333 * 5 = 2.458.
    EXPECT_NEAR(block.modeDamping, 0.5 * (1.0 - kDt) * 5.0, 1e-6);
    StepGlideSlope(600); // the washout has settled
    EXPECT_NEAR(block.modeDamping, 0.0, 1e-3);
}

TEST_F(ApproachTest, the_integrator_stops_at_two_and_bleeds_off_inside_the_dead_band)
{
    block.glideSlopeDeviation = -30.0f;
    glideSlope.Update(true);
    StepGlideSlope(1200);
    EXPECT_DOUBLE_EQ(glideSlope.GetIntegrator(), 2.0);
    block.glideSlopeDeviation = 30.0f;
    StepGlideSlope(1200);
    EXPECT_DOUBLE_EQ(glideSlope.GetIntegrator(), -2.0);

    block.glideSlopeDeviation = 0.0f;
    StepGlideSlope(60);
    // Inside the dead band the integrator loses 0.25 per second, so one second takes it from -2.0
    // to -1.75. The remaining 1.75 needs 7 s, and the 8 s that follow reach zero with time to
    // spare.
    EXPECT_NEAR(glideSlope.GetIntegrator(), -1.75, 1e-9);
    StepGlideSlope(480);
    // At zero it keeps chattering by one bleed step.
    EXPECT_NEAR(glideSlope.GetIntegrator(), 0.0, 0.25 * kDt + 1e-12);

    // A new G/S* starts from 0.
    block.glideSlopeDeviation = -30.0f;
    StepGlideSlope(1200);
    glideSlope.Update(true);
    // Not exactly 0, because the engaging call already integrates one step of the large deviation.
    EXPECT_LT(glideSlope.GetIntegrator(), 0.1);
}

// The flare on its inner V/S law.
struct FlareTest : ::testing::Test
{
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    APDataBlock block{};
    CFlare flare;

    void SetUp() override
    {
        block.deltaTime = kDt;
        block.verticalSpeed = -3.0;
        block.verticalSpeedValid = true;
        // The channel's V/S object publishes the V/S gains.
        record->options.vsErrorGain = 1.4;
        record->options.vsAccelerationGain = 0.5;
        flare.SetUp(&block, record.get(), 0);
    }
};

TEST_F(FlareTest, flare_height_is_a_valid_radio_altitude_below_50_ft)
{
    block.radioAltitudeValid = true;
    block.radioAltitude = 15.23;
    EXPECT_TRUE(flare.IsFlareHeight());
    block.radioAltitude = 15.24;
    EXPECT_FALSE(flare.IsFlareHeight());
    block.radioAltitude = 3.0;
    block.radioAltitudeValid = false;
    EXPECT_FALSE(flare.IsFlareHeight());
}

TEST_F(FlareTest, flies_350_ft_per_minute_down_then_eases_off_after_touchdown_never_below_zero)
{
    const double airborne = flare.Update(true);
    // 350 ft/min is 1.778 m/s. Sinking at 3 m/s is 1.222 too fast, and the gain of 1.4 turns that
    // into a command of 1.711.
    EXPECT_NEAR(airborne, 1.4 * (-1.778 - -3.0), 1e-12);
    EXPECT_DOUBLE_EQ(block.modeTarget, -1.778);

    block.onGround = true;
    EXPECT_NEAR(flare.Update(false), airborne - 0.1 * kDt, 1e-12);
    EXPECT_TRUE(flare.IsTouchdownLatched());
    // A bounce keeps the latch.
    block.onGround = false;
    // The reduction of 0.1 per second neither grows nor is taken back while airborne, so the value
    // equals that of the step before.
    EXPECT_NEAR(flare.Update(false), airborne - 0.1 * kDt, 1e-12);
    // Sinking less than the target: the V/S command is negative, and the result 0.
    block.verticalSpeed = 0.0;
    EXPECT_DOUBLE_EQ(flare.Update(false), 0.0);
    // A new FLARE engagement clears the latch.
    EXPECT_NEAR(flare.Update(true), 1.4 * -1.778, 1e-12);
    EXPECT_FALSE(flare.IsTouchdownLatched());
}

// FINAL APP on the FPA law with the FMS's vertical deviation written as the FMC would.
struct FinalTest : ::testing::Test
{
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    APDataBlock block{};
    CFinal final;

    void SetUp() override
    {
        block.deltaTime = kDt;
        block.flightPathAngle = 2.0;
        block.flightPathAngleValid = true;
        final.SetUp(&block, record.get(), 0);
        final.Initialise();
    }

    // Steps from the engagement to the given time (s); returns the target of the last step.
    double TargetAt(double seconds)
    {
        // The engaging call is itself the first step, so the loop starts at 1. A time of 1/60 s
        // runs no further step.
        final.Update(true);
        // Rounded, since the division can land just below a whole number and a plain cast would
        // then lose a step.
        const int steps = static_cast<int>(std::lround(seconds / kDt));
        for (int i = 1; i < steps; ++i)
            final.Update(false);
        return block.modeTarget;
    }
};

TEST_F(FinalTest, the_path_runs_from_plus_one_down_to_minus_three)
{
    struct Case
    {
        double seconds;
        double target;
    };
    // The angle starts at 2.0 and falls by 0.1 degrees per second, while the target is held
    // between 1 and -3. It therefore stays at 1 for 10 s, passes 0 at 20 s and meets the lower
    // limit at 50 s.
    const Case cases[] = {{1.0 / 60.0, 1.0}, {5.0, 1.0},   {10.0, 1.0},  {20.0, 0.0},
                          {40.0, -2.0},      {50.0, -3.0}, {120.0, -3.0}};
    for (const Case& c : cases)
        EXPECT_NEAR(TargetAt(c.seconds), c.target, 1e-9) << c.seconds << " s";
    // These checks rely on the 120 s row being the last one run.
    EXPECT_NEAR(final.GetPathAngle(), 2.0 - 12.0, 1e-9); // it keeps running down
    EXPECT_NEAR(block.modeActual, 2.0, 1e-12);
    // Protection off: the FPA law's error term on the target.
    EXPECT_NEAR(block.modeProportional, (-3.0 - 2.0) * 5.0, 1e-9);
}

TEST_F(FinalTest, the_fms_deviation_steepens_or_flattens_the_path_by_at_most_half_a_degree)
{
    struct Case
    {
        float deviation; // m, positive above the path
        double seconds;
        double target;
    };
    // Full gain is 0.005 degrees per metre, limited to 0.5 degrees: 50 m gives 0.25, while 200 m
    // would give 1.0 and is cut. The correction comes after the -3 limit, so -3.5 can be reached.
    // At 0.25 s the gain is half built up, and 100 m takes 0.25 off the starting target of 1.
    const Case cases[] = {
        {200.0f, 120.0, -3.5},
        {-200.0f, 120.0, -2.5},
        {50.0f, 120.0, -3.25},
        {100.0f, 0.25, 1.0 - 100.0 * 0.0025}, // the gain builds up over 0.5 s
    };
    for (const Case& c : cases) {
        record->mcduFms.finalApproachDeviation = c.deviation;
        EXPECT_NEAR(TargetAt(c.seconds), c.target, 1e-9) << c.deviation << " m at " << c.seconds << " s";
    }
}

TEST_F(FinalTest, an_invalid_flight_path_angle_gives_no_command)
{
    block.flightPathAngleValid = false;
    EXPECT_DOUBLE_EQ(final.Update(true), 0.0);
    // The target is still worked out; it is the command that drops to zero.
    EXPECT_NEAR(block.modeTarget, 1.0, 1e-12);
}

} // namespace
