/*
 * Checks the normal and alternate roll laws against outputs worked out by hand. A test builds a
 * law, calls Initialise, then feeds Compute with inputs from Roll one step at a time. The bank
 * reference, the lagged roll command and the filters carry over between calls, so the order of the
 * Compute calls is part of what is tested. Cases that must start from a clean state build a new
 * law.
 */
#include "flightcontrols/a320/A320_AileronNormal.h"
#include "flightcontrols/a320/A320_RollAlternate.h"

#include <gtest/gtest.h>

namespace {

constexpr double kDt = 1.0 / 60.0;
// The normal law's speed gain at 100 m/s.
constexpr double kGain = 0.8;

// The airspeed is fixed at 100 so that kGain applies. The bank limit of 67 is wider than the 33
// that the normal law uses without a lateral demand, so a test can tell which one was in force.
RollLawInputs Roll(double stick, double bank, double rollRate = 0.0)
{
    RollLawInputs in;
    in.stick = stick;
    in.dt = kDt;
    in.vcas = 100.0;
    in.bank = bank;
    in.rollRate = rollRate;
    in.bankLimit = 67.0;
    return in;
}

// A law whose first release after initialisation has been taken.
void ReleaseOnce(A320_AileronNormal& law)
{
    // The first release sets the reference to 0 instead of capturing the bank. It is used up here
    // with the wings level, which leaves no error in the integrator.
    law.Initialise();
    RollLawInputs level = Roll(0.0, 0.0);
    law.Compute(0.0, level);
}

TEST(A320AileronLaw, first_release_after_initialise_levels_the_wings)
{
    A320_AileronNormal law;
    law.Initialise();
    RollLawInputs in = Roll(0.0, 20.0);
    const double out = law.Compute(0.0, in);
    EXPECT_DOUBLE_EQ(law.GetBankReference(), 0.0);
    // The bank error is 0 - 20 = -20, integrated at 0.0001 per second for one step: about -3.3e-5.
    // The output is then just above 0.8 x 20 = 16.
    const double integrator = -20.0 * 0.0001 * kDt;
    EXPECT_NEAR(out, -kGain * (-20.0 + integrator), 1e-12);
}

TEST(A320AileronLaw, a_later_release_holds_the_captured_bank)
{
    A320_AileronNormal law;
    ReleaseOnce(law);
    // With the stick off centre the reference follows the measured bank, so it is already 20 when
    // the stick is released and the hold starts with no error.
    RollLawInputs pilot = Roll(-0.5, 20.0);
    law.Compute(0.0, pilot);
    EXPECT_LT(law.GetRollCommand(), 0.0);
    EXPECT_DOUBLE_EQ(law.GetBankReference(), 20.0);

    RollLawInputs released = Roll(0.0, 20.0);
    EXPECT_NEAR(law.Compute(0.0, released), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(law.GetBankReference(), 20.0);
    // Drifting to 21 degrees, the hold pulls back to 20.
    RollLawInputs drifted = Roll(0.0, 21.0);
    // The error is 20 - 21 = -1 and the output has the opposite sign, about +0.8.
    EXPECT_GT(law.Compute(0.0, drifted), 0.0);
}

TEST(A320AileronLaw, release_beyond_33_degrees_rolls_back_to_33)
{
    A320_AileronNormal law;
    ReleaseOnce(law);
    RollLawInputs pilot = Roll(-0.5, 45.0);
    // The captured reference is clipped at 33 although the bank is 45. After the release the error
    // is therefore 33 - 45 = -12, and the output about 9.6.
    law.Compute(0.0, pilot);
    EXPECT_DOUBLE_EQ(law.GetBankReference(), 33.0);

    RollLawInputs released = Roll(0.0, 45.0);
    const double integrator = -12.0 * 0.0001 * kDt;
    EXPECT_NEAR(law.Compute(0.0, released), -kGain * (-12.0 + integrator), 1e-12);
    EXPECT_DOUBLE_EQ(law.GetBankReference(), 33.0);

    // A lateral demand opens the limits to the inputs' bank limit.
    A320_AileronNormal open;
    ReleaseOnce(open);
    RollLawInputs wide = Roll(-0.5, 45.0);
    wide.deadBand = 0.01;
    // With a demand of 0.5 against a dead band of 0.01 the upper limit is 67, so the bank of 45 is
    // captured unclipped.
    open.Compute(0.5, wide);
    EXPECT_DOUBLE_EQ(open.GetBankUpperLimit(), 67.0);
    EXPECT_DOUBLE_EQ(open.GetBankReference(), 45.0);
}

TEST(A320AileronLaw, bank_protection_gain_falls_to_zero_near_the_limit_and_is_lagged)
{
    // The gain is the distance from 33 to the bank plus three times the roll rate, held between 0
    // and 1, and mirrored for a left bank. It acts only on a stick that rolls towards the limit.
    struct Case
    {
        double stick, bank, rollRate, gain;
    } cases[] = {
        {1.0, 30.0, 2.0, 0.0},                            // 33 - (6 + 30) < 0
        {1.0, 20.0, 2.0, 1.0},                            // 33 - 26 > 1
        {1.0, 32.5, 0.0, 0.5},                            // 33 - 32.5
        {-1.0, -30.0, -2.0, 0.0}, {-1.0, 30.0, 2.0, 1.0}, // rolling away from the limit
    };
    for (const Case& c : cases) {
        A320_AileronNormal law;
        law.Initialise();
        RollLawInputs in = Roll(c.stick, c.bank, c.rollRate);
        law.Compute(0.0, in);
        // The lag of 0.3 s from 0 takes a 1/18 of the step in one 1/60 s step.
        EXPECT_NEAR(law.GetRollCommand(), c.stick * c.gain * kDt / 0.3, 1e-12)
            << c.stick << " " << c.bank << " " << c.rollRate;
    }
}

TEST(A320AileronLaw, reset_input_and_reset_reference)
{
    A320_AileronNormal law;
    ReleaseOnce(law);
    RollLawInputs pilot = Roll(-0.5, 20.0);
    law.Compute(0.0, pilot);
    RollLawInputs reset = Roll(0.0, 20.0);
    reset.reset = true;
    law.Compute(0.0, reset);
    EXPECT_DOUBLE_EQ(law.GetBankReference(), 0.0);

    // The reference can also be set directly. Zero output at that bank shows that no integral is
    // left either: one step of a 20 degree error would show up as about 2.7e-5, far above the
    // tolerance.
    law.ResetRollReference(-10.0);
    EXPECT_DOUBLE_EQ(law.GetBankReference(), -10.0);
    RollLawInputs held = Roll(0.0, -10.0);
    EXPECT_NEAR(law.Compute(0.0, held), 0.0, 1e-12);
}

TEST(A320AileronLaw, alternate_law_follows_a_limited_bank_command)
{
    // The output is minus the speed gain times the command less the bank: for 10 and 4 at gain 0.1
    // it is -(10 - 4) x 0.1 = -0.6.
    struct Case
    {
        double command, bank, vcas, expected;
    } cases[] = {
        {100.0, 0.0, 0.0, -67.0},                           // 88 before use, 67 after
        {-100.0, 0.0, 0.0, 67.0}, {10.0, 0.0, 100.0, -5.0}, // speed gain 0.5
        {10.0, 4.0, 300.0, -0.6},                           // speed gain held at 0.1
        {50.0, 0.0, 0.0, -50.0},
    };
    for (const Case& c : cases) {
        A320_RollAlternate law;
        law.Initialise();
        RollLawInputs in = Roll(0.0, c.bank);
        in.vcas = c.vcas;
        EXPECT_NEAR(law.Compute(c.command, in), c.expected, 1e-12) << c.command << " " << c.vcas;
    }

    // The washed-out roll rate damps with gain 0.5: the first 1/60 s step passes 5 of 6.
    A320_RollAlternate law;
    law.Initialise();
    RollLawInputs rolling = Roll(0.0, 0.0, 6.0);
    rolling.vcas = 0.0;
    EXPECT_NEAR(law.Compute(0.0, rolling), -2.5, 1e-8);
    // Without this call the filter would still remember the rate of 6, and a zero rate would give
    // a non-zero output.
    law.ResetRollFilter();
    RollLawInputs still = Roll(0.0, 0.0, 0.0);
    still.vcas = 0.0;
    EXPECT_NEAR(law.Compute(0.0, still), 0.0, 1e-12);
}

} // namespace
