/*
 * Checks an angle object that keeps a value in radians together with cached degrees, sine, cosine,
 * tangent and a turn count. Values enter through the setter and the arithmetic calls, which leave
 * them unfolded; bringing them into a range is left to the separate normalise and fold calls. The
 * cases set a value, apply an operation and read the result back, with tolerances where rounding
 * of pi comes in.
 */
#include "core/Angle.h"
#include "core/MathConstants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr double kPi = 3.141592653589793;
}

TEST(Angle, a_new_angle_is_zero_with_its_cached_values)
{
    Angle a;
    EXPECT_EQ(a.GetRadians(), 0.0);
    EXPECT_EQ(a.GetDegrees(), 0.0);
    EXPECT_EQ(a.GetSin(), 0.0);
    EXPECT_EQ(a.GetCos(), 1.0);
    EXPECT_EQ(a.GetTan(), 0.0);
    EXPECT_EQ(a.GetTurns(), 0);
}

TEST(Angle, setting_refreshes_the_cache_and_keeps_the_tangent_finite)
{
    Angle a;
    EXPECT_DOUBLE_EQ(a.SetRadians(kPi / 2), kPi / 2);
    EXPECT_DOUBLE_EQ(a.GetDegrees(), 90);
    EXPECT_DOUBLE_EQ(a.GetSin(), 1);
    EXPECT_NEAR(a.GetCos(), 6e-17, 1e-17);
    EXPECT_TRUE(std::isfinite(a.GetTan()));
    // The 1e-10 added to the cosine bounds the tangent: at a quarter turn the cosine is about
    // 6e-17, so the result is close to 1e10 instead of some 1.6e16.
    EXPECT_DOUBLE_EQ(a.GetTan(), 1.0 / (a.GetCos() + 1e-10));
    EXPECT_GT(a.GetTan(), 9.9e9);
    a.SetRadians(kPi / 4);
    EXPECT_NEAR(a.GetTan(), 1.0, 1e-9);
}

TEST(Angle, normalise_folds_into_zero_to_two_pi_and_counts_turns)
{
    // The count truncates towards zero: 7 is one turn plus 0.717, and -7 gives -1 although its
    // folded value is -7 + 4 pi = 5.566. An input of 0 comes out as 2 pi with no turn, while 2 pi
    // comes out as 0 with one.
    const struct
    {
        double in, out;
        int turns;
    } cases[] = {
        {7, 0.716814692820414, 1}, {-1, 5.283185307179586, 0},  {0, 2 * kPi, 0},
        {2 * kPi, 0, 1},           {-7, 5.566370614359172, -1}, {20, 1.150444078461241, 3},
    };
    for (const auto& c : cases) {
        Angle a;
        a.SetRadians(c.in);
        a.Normalise();
        EXPECT_NEAR(a.GetRadians(), c.out, 1e-12) << c.in;
        EXPECT_EQ(a.GetTurns(), c.turns) << c.in;
        EXPECT_NEAR(a.GetDegrees(), c.out * 180 / kPi, 1e-9);
    }
    // 1e300 radians is far more turns than an int can hold, so the check asks just for a count
    // other than zero.
    Angle huge;
    huge.SetRadians(1e300);
    huge.Normalise();
    EXPECT_NE(huge.GetTurns(), 0);
}

TEST(Angle, folds_from_cosine_sine_and_into_signed_and_latitude_ranges)
{
    Angle a;
    a.SetRadians(3 * kPi / 2);
    a.FoldFromCosine();
    EXPECT_NEAR(a.GetRadians(), -kPi / 2, 1e-12);
    a.SetRadians(kPi / 2);
    a.FoldFromCosine();
    EXPECT_NEAR(a.GetRadians(), kPi / 2, 1e-12);
    a.SetRadians(kPi * 0.75);
    a.FoldFromSine();
    EXPECT_NEAR(a.GetRadians(), kPi / 4, 1e-12);
    a.SetRadians(350 * kPi / 180);
    a.FoldSigned();
    EXPECT_NEAR(a.GetDegrees(), -10, 1e-9);
    a.SetRadians(100 * kPi / 180);
    a.FoldLatitude();
    EXPECT_NEAR(a.GetDegrees(), 80, 1e-9);
}

TEST(Angle, arithmetic_never_folds)
{
    Angle a;
    a.SetRadians(350 * kPi / 180);
    a.Add(20 * kPi / 180);
    EXPECT_NEAR(a.GetDegrees(), 370, 1e-9);
    a.Scale(2);
    EXPECT_NEAR(a.GetDegrees(), 740, 1e-9);
    Angle b;
    b.SetRadians(1.0);
    a.SetRadians(3.0);
    a.Subtract(b);
    EXPECT_DOUBLE_EQ(a.GetRadians(), 2.0);
    a.Add(b);
    EXPECT_DOUBLE_EQ(a.GetRadians(), 3.0);
    a.Subtract(0.5);
    EXPECT_DOUBLE_EQ(a.GetRadians(), 2.5);
    EXPECT_DOUBLE_EQ(a.Difference(b), 1.5);
    EXPECT_DOUBLE_EQ(a.Difference(0.5), 2.0);
    EXPECT_DOUBLE_EQ(a.Sum(b), 3.5);
    EXPECT_DOUBLE_EQ(a.Sum(1.0), 3.5);
    // Sum and Difference return a result and leave the object alone, so it still holds 2.5.
    EXPECT_DOUBLE_EQ(a.GetRadians(), 2.5);
    a.Assign(0.25);
    EXPECT_DOUBLE_EQ(a.GetSin(), std::sin(0.25));
}

TEST(Angle, degree_steps_return_the_value_before_or_after)
{
    const double oneDegree = MathConstants::kDegToRad;
    Angle a;
    // Without an argument the step returns the value from before it; with the argument 0 it
    // returns the new value.
    EXPECT_DOUBLE_EQ(a.IncrementDegree(), 0.0);
    EXPECT_DOUBLE_EQ(a.GetRadians(), oneDegree);
    EXPECT_DOUBLE_EQ(a.IncrementDegree(0), 2 * oneDegree);
    EXPECT_DOUBLE_EQ(a.DecrementDegree(), 2 * oneDegree);
    EXPECT_DOUBLE_EQ(a.DecrementDegree(0), 0.0);
}

TEST(Angle, assign_angle_copies_the_value_but_not_the_turns)
{
    Angle a;
    a.SetRadians(7);
    a.Normalise();
    Angle b;
    EXPECT_DOUBLE_EQ(b.AssignAngle(a), a.GetRadians());
    EXPECT_DOUBLE_EQ(b.GetCos(), a.GetCos());
    EXPECT_EQ(b.GetTurns(), 0);
}
