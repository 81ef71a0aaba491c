/*
 * Checks the ideal-gas relations for air and the rejection of constants that cannot describe a
 * gas. An object is built from a flag or from a pair of constants, derives its ratios once and
 * then answers state queries. Results that cannot be formed come back as -1, and a rejected object
 * gives -1 throughout.
 */
#include "core/CGas.h"

#include <gtest/gtest.h>

TEST(Gas, air_constants_and_derived_ratios)
{
    CGas air(0);
    EXPECT_TRUE(air.IsValid());
    EXPECT_DOUBLE_EQ(air.GetGamma(), 1.4);
    EXPECT_DOUBLE_EQ(air.GetGasConstant(), 287.05);
    EXPECT_NEAR(air.GetGammaR(), 401.87, 1e-9);
    // (gamma - 1) / (2 gamma) = 0.4 / 2.8, and the next ratio is gamma / (gamma - 1) = 1.4 / 0.4.
    EXPECT_NEAR(air.GetHalfGammaRatio(), 1.0 / 7.0, 1e-15);
    EXPECT_NEAR(air.GetGammaRatio(), 3.5, 1e-14);
}

TEST(Gas, ideal_gas_relations)
{
    CGas air(0);
    EXPECT_NEAR(air.Density(288.15, 101325), 1.2250123, 1e-7);
    // The root of gamma x R x T: 401.87 x 288.15 gives 340.29 squared.
    EXPECT_NEAR(air.SpeedOfSound(288.15), 340.2923, 1e-4);
    EXPECT_NEAR(air.Pressure(288.15, 1.225), 101323.99, 0.01);
    // Compressibility lifts the impact pressure above half rho V squared (6125 Pa).
    EXPECT_NEAR(air.ImpactPressure(100, 101325, 1.225), 6258.4, 0.1);
    EXPECT_DOUBLE_EQ(air.ImpactPressure(0, 101325, 1.225), 0.0);
}

TEST(Gas, relations_that_cannot_be_formed_give_minus_one)
{
    CGas air(0);
    EXPECT_DOUBLE_EQ(air.Density(0, 101325), -1.0);
    EXPECT_DOUBLE_EQ(air.Density(288.15, -1), -1.0);
    EXPECT_DOUBLE_EQ(air.Pressure(288.15, 0), -1.0);
    EXPECT_DOUBLE_EQ(air.SpeedOfSound(0), -1.0);
    EXPECT_DOUBLE_EQ(air.SpeedOfSound(-10), -1.0);
    // A sample with no state yet has no density.
    EXPECT_DOUBLE_EQ(air.Density(), -1.0);
}

TEST(Gas, rejects_constants_that_would_divide_by_zero)
{
    const struct
    {
        // Both constants must be positive and gamma must not be 1, the value that makes gamma - 1
        // zero.
        double gamma, r;
    } rejected[] = {{0.0, 287.05}, {1.0, 287.05}, {-1.4, 287.05}, {1.4, 0.0}, {1.4, -1.0}};
    for (const auto& c : rejected) {
        CGas gas(c.gamma, c.r);
        EXPECT_FALSE(gas.IsValid()) << c.gamma << ", " << c.r;
        // Derived ratios are left at 0, so no infinity gets into later arithmetic.
        EXPECT_DOUBLE_EQ(gas.GetHalfGammaRatio(), 0.0);
        EXPECT_DOUBLE_EQ(gas.GetGammaRatio(), 0.0);
        EXPECT_DOUBLE_EQ(gas.Density(288.15, 101325), -1.0);
        EXPECT_DOUBLE_EQ(gas.Pressure(288.15, 1.2), -1.0);
        EXPECT_DOUBLE_EQ(gas.SpeedOfSound(288.15), -1.0);
        EXPECT_DOUBLE_EQ(gas.ImpactPressure(100, 101325, 1.2), -1.0);
    }
    // Any flag but 0 gives no gas.
    CGas none(1);
    EXPECT_FALSE(none.IsValid());
    EXPECT_DOUBLE_EQ(none.GetGamma(), 0.0);
    EXPECT_TRUE(CGas(1.4, 287.05).IsValid());
}
