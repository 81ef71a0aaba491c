/*
 * Drives the normal, alternate and direct pitch laws and the stabiliser trim law one 1/60 s step
 * at a time and checks outputs against hand-worked numbers. Pitch cases start from LevelInputs,
 * which keeps the speed gain at 0.8 and the protections out of play, then change the one input
 * under test. The laws carry integrators, references and lags from step to step, so the order and
 * number of calls in a test are part of its expected values. Cases that must not inherit state
 * construct and initialise a new law.
 */
#include "flightcontrols/a320/A320_PitchAlternate.h"
#include "flightcontrols/a320/A320_PitchDirect.h"
#include "flightcontrols/a320/A320_PitchNormal.h"
#include "flightcontrols/a320/StabCLaw.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr double kDt = 1.0 / 60.0;

// A step at 100 m/s (speed gain 0.8) with no alpha protection and the high-speed term far below.
PitchLawInputs LevelInputs(double stick, double pitch)
{
    // With vcas at 100 the gain is 1.1 - 0.003 * 100 = 0.8, the top of its range, so expected
    // outputs carry a plain factor of 0.8. Changing this speed changes those numbers.
    PitchLawInputs in;
    in.stick = stick;
    in.dt = kDt;
    in.highSpeedTerm = -1000.0;
    in.vcas = 100.0;
    in.pitch = pitch;
    in.pitchUpperLimit = 50.0;
    in.pitchLowerLimit = -50.0;
    return in;
}

TEST(A320PitchLaws, dead_band_takes_its_width_off_the_stick)
{
    // The remaining stick is measured from the edge of the band, so the output has no jump there:
    // 0.5 with a band of 0.1 gives 0.4, and exactly 0.1 gives 0.
    struct Case
    {
        double stick, band, expected;
    } cases[] = {{0.5, 0.1, 0.4},  {-0.5, 0.1, -0.4}, {0.1, 0.1, 0.0},
                 {0.05, 0.1, 0.0}, {-0.05, 0.1, 0.0}, {0.3, 0.0, 0.3}};
    for (const Case& c : cases) {
        EXPECT_NEAR(BaseClaw::DeadBand(c.stick, c.band), c.expected, 1e-12) << c.stick << " " << c.band;
    }
}

TEST(A320PitchLaws, neutral_stick_holds_the_reference_with_gain_four_and_integrates_to_the_limit)
{
    A320_PitchNormal law;
    law.Initialise();
    law.ResetPitchReference(0.0);
    PitchLawInputs in = LevelInputs(0.0, 5.0);

    const double out = law.Compute(in);
    PitchLawOutputs o;
    law.CopyOutputs(o);
    EXPECT_DOUBLE_EQ(o.attitudeHoldTerm, -5.0);
    EXPECT_NEAR(law.GetIntegrator(), -5.0 * kDt, 1e-12);
    // The hold term of -5 counts four times and the integrator, already advanced in this step,
    // once: -(-20 - 0.0833) * 0.8 is about 16.07. The leading minus makes a nose-down correction a
    // positive output.
    EXPECT_NEAR(out, -((-5.0 * 4.0 - 5.0 * kDt) * 0.8), 1e-12);
    EXPECT_FALSE(o.referenceCaptured);

    // Each step adds -5/60, so the bound of -4 is reached after 48 steps and the 101 taken here
    // would otherwise give about -8.4.
    for (int i = 0; i < 100; ++i) {
        law.Compute(in);
    }
    EXPECT_DOUBLE_EQ(law.GetIntegrator(), -4.0);
    EXPECT_DOUBLE_EQ(law.GetAttitudeReference(), 0.0);
}

TEST(A320PitchLaws, stick_captures_the_attitude_and_bleeds_the_integrator)
{
    A320_PitchNormal law;
    law.Initialise();
    law.ResetPitchReference(0.0);
    PitchLawInputs neutral = LevelInputs(0.0, 5.0);
    // Twelve steps of -5/60 bring the integrator to -1, clear of both zero and its -4 bound, so
    // the slow bleed in the next step can be measured.
    for (int i = 0; i < 12; ++i) {
        law.Compute(neutral);
    }
    const double before = law.GetIntegrator();
    PitchLawInputs pull = LevelInputs(0.5, 5.0);
    law.Compute(pull);
    PitchLawOutputs o;
    law.CopyOutputs(o);
    EXPECT_TRUE(o.referenceCaptured);
    EXPECT_DOUBLE_EQ(law.GetAttitudeReference(), 5.0);
    // The bleed moves towards zero at 0.1 per second, here from -1 to about -0.9983. Capture
    // therefore does not clear the integrator at once.
    EXPECT_NEAR(law.GetIntegrator(), before + 0.1 * kDt, 1e-12);
    EXPECT_DOUBLE_EQ(o.attitudeHoldTerm, 0.0);
}

TEST(A320PitchLaws, demand_falls_with_pitch_near_the_limits_and_with_pitch_rate)
{
    // Authority fades over the last 5 degrees before 30 up or -15 down: at 28 it is (30 - 28) / 5
    // = 0.4. A stick moving away from the near limit keeps full authority. Pitch rate removes it
    // over the last unit before 12, whichever way the aircraft is pitching, so 11.5 and -11.5 both
    // give 0.5.
    struct Case
    {
        double stick, pitch, q, expected;
    } cases[] = {
        {1.0, 28.0, 0.0, 0.4},  {1.0, 30.0, 0.0, 0.0},    {1.0, 0.0, 11.5, 0.5},   {1.0, 0.0, 12.0, 0.0},
        {1.0, 0.0, -11.5, 0.5}, {-1.0, -13.0, 0.0, -0.4}, {-1.0, -15.0, 0.0, 0.0}, {-1.0, 10.0, 0.0, -1.0},
    };
    for (const Case& c : cases) {
        A320_PitchNormal law;
        law.Initialise();
        PitchLawInputs in = LevelInputs(c.stick, c.pitch);
        in.pitchRate = c.q;
        law.Compute(in);
        PitchLawOutputs o;
        law.CopyOutputs(o);
        EXPECT_NEAR(o.stickCommand, c.expected, 1e-12) << c.stick << " " << c.pitch << " " << c.q;
    }
}

TEST(A320PitchLaws, alpha_protection_limits_only_with_a_computed_protection_speed)
{
    double block[kAlphaSpeedCount];
    for (double& v : block) {
        // A negative entry stands for a speed that has not been computed, and the protection must
        // stay out even though the stick is fully back.
        v = -1.0;
    }
    A320_PitchNormal law;
    law.Initialise();
    PitchLawInputs in = LevelInputs(1.0, 0.0);
    in.alphaSpeeds = block;
    law.Compute(in);
    EXPECT_FALSE(law.IsProtectionActive());
    EXPECT_FALSE(law.IsUpperLimited());
    PitchLawOutputs o;
    law.CopyOutputs(o);
    EXPECT_DOUBLE_EQ(o.limitedCommand, 1.0);

    // 20 m/s below the protection speed: the limit is -20 + the integrator, well below the demand.
    block[kAlphaProtectionSpeedIndex] = 120.0;
    // The inputs still refer to the same block, so the new speed is seen without assigning it
    // again. The margin is 100 - 120 = -20 and one step integrates -20 * 0.75 / 60 = -0.25, giving
    // a limit of -20.25.
    law.Compute(in);
    EXPECT_TRUE(law.IsProtectionActive());
    EXPECT_TRUE(law.IsUpperLimited());
    EXPECT_NEAR(law.GetProtectionIntegrator(), -20.0 * 0.75 * kDt, 1e-12);
    law.CopyOutputs(o);
    EXPECT_NEAR(o.limitedCommand, -20.0 - 20.0 * 0.75 * kDt, 1e-12);

    // The bias counts eight times against the speed margin.
    A320_PitchNormal biased;
    biased.Initialise();
    biased.SetProtectionBias(1.0);
    PitchLawInputs at = LevelInputs(0.0, 0.0);
    // Flying exactly at the protection speed makes the margin zero, which leaves the bias alone to
    // move the integrator: 8 * 0.75 / 60 = 0.1.
    at.vcas = 120.0;
    at.alphaSpeeds = block;
    biased.Compute(at);
    EXPECT_NEAR(biased.GetProtectionIntegrator(), 8.0 * 0.75 * kDt, 1e-12);

    // The integrator stays within -20 .. 35.
    for (int i = 0; i < 10000; ++i) {
        law.Compute(in);
    }
    EXPECT_DOUBLE_EQ(law.GetProtectionIntegrator(), -20.0);
}

TEST(A320PitchLaws, high_speed_term_limits_the_command_from_below)
{
    A320_PitchNormal law;
    law.Initialise();
    PitchLawInputs in = LevelInputs(-1.0, 0.0);
    in.highSpeedTerm = -0.25;
    law.Compute(in);
    EXPECT_TRUE(law.IsLowerLimited());
    PitchLawOutputs o;
    law.CopyOutputs(o);
    EXPECT_DOUBLE_EQ(o.limitedCommand, -0.25);
}

TEST(A320PitchLaws, flare_reference_falls_with_radio_altitude_and_stops_at_two_degrees)
{
    A320_PitchNormal law;
    law.Initialise();
    PitchLawInputs in = LevelInputs(0.0, 6.0);
    law.ComputeFlare(6.0, 20.0, in);
    EXPECT_DOUBLE_EQ(law.GetFlareReference(), 6.0);
    EXPECT_FALSE(law.IsFlare());

    // Flare is already engaged at 12, but the reference holds its starting value there and begins
    // to fall only in the step at 8.
    law.ComputeFlare(6.0, 12.0, in);
    EXPECT_DOUBLE_EQ(law.GetFlareReference(), 6.0);
    EXPECT_TRUE(law.IsFlare());
    // In flare the attitude reference is the flare reference.
    EXPECT_DOUBLE_EQ(law.GetAttitudeReference(), 6.0);

    law.ComputeFlare(6.0, 8.0, in);
    EXPECT_NEAR(law.GetFlareReference(), 6.0 - 0.8 * kDt, 1e-12);
    // Falling at 0.8 per second from 6 to 2 takes about 300 steps, so the rest of the loop shows
    // that the reference stays at the floor.
    for (int i = 0; i < 2000; ++i) {
        law.ComputeFlare(6.0, 8.0, in);
    }
    EXPECT_DOUBLE_EQ(law.GetFlareReference(), 2.0);
    law.ClearFlare();
    EXPECT_FALSE(law.IsFlare());
}

TEST(A320PitchLaws, alternate_law_computes_as_the_normal_law)
{
    A320_PitchNormal normal;
    A320_PitchAlternate alternate;
    normal.Initialise();
    alternate.Initialise();
    for (int i = 0; i < 30; ++i) {
        // Ten steps of stick followed by release take both laws through attitude capture and then
        // hold. Each law is stepped once per pass, which keeps their internal states in line for
        // an exact comparison.
        PitchLawInputs in = LevelInputs(i < 10 ? 0.4 : 0.0, 2.0 + 0.1 * i);
        in.pitchRate = 1.0;
        in.bank = 20.0;
        in.yawRate = 0.5;
        EXPECT_DOUBLE_EQ(alternate.Compute(in), normal.Compute(in)) << i;
    }
}

TEST(A320PitchLaws, direct_law_on_the_ground_and_in_rotation)
{
    A320_PitchDirect law;
    law.Initialise();
    PitchLawInputs in = LevelInputs(0.5, 0.0);
    EXPECT_NEAR(law.Compute(false, in), -0.8 * 0.5, 1e-12);
    EXPECT_FALSE(law.IsProtectionLimited());

    // Rotation at 50 m/s: the direct speed gain is held at 3, the rotation limits scale the demand.
    A320_PitchDirect rotation;
    rotation.Initialise();
    rotation.SetPitchLimits(10.0, -5.0);
    PitchLawInputs slow = LevelInputs(1.0, 9.0);
    slow.vcas = 50.0;
    // At 9 degrees against a limit of 10 the remaining authority is 1 / 5 = 0.2. The other 0.2 is
    // the rotation stick scaling, so the result is -0.8 * 0.12 = -0.096.
    EXPECT_NEAR(rotation.Compute(true, slow), -0.8 * (1.0 * 0.2 * 3.0 * 0.2), 1e-12);
    EXPECT_TRUE(rotation.IsProtectionLimited());
    EXPECT_NEAR(rotation.GetElapsedTime(), kDt, 1e-15);

    struct Case
    {
        // Below 97.74467034 the gain rises by 1 for each 22 m/s and is held at 3: 75.74467034
        // gives 2, while 30 would give about 4.08 without the cap.
        double vcas, gain;
    } cases[] = {{160.0, 0.5},       {154.33369, 1.0},   {150.0, 1.0},
                 {97.74467034, 1.0}, {75.74467034, 2.0}, {30.0, 3.0}};
    for (const Case& c : cases) {
        A320_PitchDirect d;
        d.Initialise();
        // Limits this wide leave the attitude scaling at 1, so only the speed-dependent gains show
        // in the output.
        d.SetPitchLimits(50.0, -50.0);
        PitchLawInputs r = LevelInputs(1.0, 0.0);
        r.vcas = c.vcas;
        const double speedGain = std::min(0.8, std::max(0.1, 1.1 - 0.003 * c.vcas));
        EXPECT_NEAR(d.Compute(true, r), -speedGain * 0.2 * c.gain, 1e-9) << c.vcas;
    }
}

TEST(A320PitchLaws, direct_law_washes_out_pitch_rate)
{
    A320_PitchDirect law;
    law.Initialise();
    PitchLawInputs in = LevelInputs(0.0, 0.0);
    in.pitchRate = 6.0;
    // Washout 0.1 s / 0.1 s: the lag moves a sixth of the way in one 1/60 s step.
    EXPECT_NEAR(law.Compute(false, in), 0.8 * (6.0 - 1.0), 1e-12);
}

TEST(A320PitchLaws, stab_trim_law_trims_against_a_sustained_demand)
{
    StabCLaw law;
    law.Initialise();
    int firstTrimStep = -1;
    for (int i = 0; i < 60; ++i) {
        // Output is zero until the trip, so the first nonzero return marks the engaging step. The
        // index counts from zero, which makes 30 the 31st step. A positive demand gives negative
        // trim.
        if (law.Step(false, 1.5, kDt, 0.0) != 0.0 && firstTrimStep < 0) {
            firstTrimStep = i;
            EXPECT_DOUBLE_EQ(law.GetOutput(), -0.1);
        }
    }
    // 2 per second past the trip of 1.0: 31 steps.
    EXPECT_EQ(firstTrimStep, 30);
    EXPECT_EQ(law.GetState(), StabCLaw::TrimmingDown);

    // It holds while the demand stays above the release threshold, and stops below it.
    EXPECT_DOUBLE_EQ(law.Step(false, 1.05, kDt, 0.0), -0.1);
    // Release drops the state and the integrator together, so a later demand has to build up to
    // the trip again.
    EXPECT_DOUBLE_EQ(law.Step(false, 0.9, kDt, 0.0), 0.0);
    EXPECT_EQ(law.GetState(), StabCLaw::Monitoring);
    EXPECT_DOUBLE_EQ(law.GetIntegrator(), 0.0);
}

TEST(A320PitchLaws, stab_trim_law_stops_after_ten_seconds_and_obeys_the_inhibit)
{
    StabCLaw law;
    law.Initialise();
    for (int i = 0; i < 31; ++i) {
        law.Step(false, 1.5, kDt, 0.0);
    }
    ASSERT_DOUBLE_EQ(law.GetOutput(), -0.1);
    int steps = 0;
    // The step count bound ends the loop if the output never returns to zero. About 600 steps are
    // expected, and the tolerance allows two steps either side for where the time limit falls.
    while (law.Step(false, 1.5, kDt, 0.0) != 0.0 && steps < 2000) {
        ++steps;
    }
    EXPECT_NEAR(steps * kDt, 10.0, 2 * kDt);

    // Inhibited: the trip is taken but the output stays 0.
    StabCLaw inhibited;
    inhibited.Initialise();
    for (int i = 0; i < 40; ++i) {
        EXPECT_DOUBLE_EQ(inhibited.Step(false, 1.5, kDt, 20.0), 0.0);
    }
    // The state follows the demand even while inhibited, so it must not be read as proof that trim
    // is being commanded.
    EXPECT_EQ(inhibited.GetState(), StabCLaw::TrimmingDown);
    // With the flag the inhibit limit is 10.
    StabCLaw flagged;
    flagged.Initialise();
    double out = 0.0;
    for (int i = 0; i < 40; ++i) {
        // A demand of -1.1 is enough to engage with the flag set, so the zero output comes from 12
        // exceeding the inhibit limit and not from a missing trip.
        out = flagged.Step(true, -1.1, kDt, 12.0);
    }
    EXPECT_EQ(flagged.GetState(), StabCLaw::TrimmingUp);
    EXPECT_DOUBLE_EQ(out, 0.0);
}

TEST(A320PitchLaws, stab_trim_law_engage_thresholds_follow_the_flag)
{
    StabCLaw unflagged;
    StabCLaw flagged;
    unflagged.Initialise();
    flagged.Initialise();
    double a = 0.0;
    double b = 0.0;
    for (int i = 0; i < 60; ++i) {
        // The magnitude 1.1 lies between the two engage thresholds: 60 steps are well past the 31
        // needed to trip, yet only the flagged law responds.
        a = unflagged.Step(false, -1.1, kDt, 0.0);
        b = flagged.Step(true, -1.1, kDt, 0.0);
    }
    EXPECT_DOUBLE_EQ(a, 0.0);
    EXPECT_DOUBLE_EQ(b, 0.1);
    flagged.Reset();
    EXPECT_DOUBLE_EQ(flagged.GetOutput(), 0.0);
    EXPECT_EQ(flagged.GetState(), StabCLaw::Monitoring);
}

} // namespace
