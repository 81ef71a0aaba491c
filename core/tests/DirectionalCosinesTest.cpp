/*
 * Drives DirectionalCosines through its cycle: angles go in by SetFromAngles, body rates by
 * Update, and the attitude comes out as a matrix, a quaternion or an AttitudeOutput. All angles
 * are in radians and the rates in radians per second. A new object has to be set from angles
 * before Update has any effect, which the last test pins down. Expected values are worked out
 * beside the checks from the usual Euler-angle formulas.
 */
#include "core/DirectionalCosines.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

AttitudeOutput ExtractFrom(DirectionalCosines& dcm)
{
    AttitudeOutput out{};
    dcm.Extract(out);
    return out;
}

} // namespace

TEST(DirectionalCosines, level_north_is_the_identity)
{
    DirectionalCosines dcm;
    dcm.SetFromAngles(0, 0, 0);
    double m[9];
    dcm.GetMatrix(m);
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) {
        EXPECT_DOUBLE_EQ(m[i], identity[i]) << i;
    }
    double q[4];
    dcm.GetQuaternion(q);
    EXPECT_DOUBLE_EQ(q[0], 1);
    EXPECT_DOUBLE_EQ(q[1], 0);
    EXPECT_DOUBLE_EQ(q[2], 0);
    EXPECT_DOUBLE_EQ(q[3], 0);
    const AttitudeOutput out = ExtractFrom(dcm);
    EXPECT_NEAR(out.roll, 0, 1e-12);
    EXPECT_NEAR(out.pitch, 0, 1e-12);
    EXPECT_NEAR(out.heading, 0, 1e-12);
}

TEST(DirectionalCosines, heading_east)
{
    DirectionalCosines dcm;
    // A quarter turn tells the matrix from its transpose: m[1] is the sine of the heading (1) and
    // m[3] its negative (-1).
    dcm.SetFromAngles(0, 0, kPi / 2);
    double m[9];
    dcm.GetMatrix(m);
    EXPECT_NEAR(m[1], 1, 1e-12);
    EXPECT_NEAR(m[3], -1, 1e-12);
    EXPECT_NEAR(m[8], 1, 1e-12);
    EXPECT_NEAR(ExtractFrom(dcm).heading, kPi / 2, 1e-9);
}

TEST(DirectionalCosines, angles_survive_the_round_trip_through_the_quaternion)
{
    // Extracted angles are compared without wrapping, so each case keeps pitch within a quarter
    // turn, roll within half a turn either way and heading from 0 to a full circle. The rolls of
    // 2.5 and -2.8 are past the vertical; a roll taken from an arcsine alone would fold them back.
    const struct
    {
        double pitch, roll, heading;
    } cases[] = {
        {0.1, 0.2, 3.0}, {-0.3, 1.0, 5.5}, {0.05, -0.6, 0.4}, {0.2, 2.5, 1.0}, {-0.1, -2.8, 6.0},
    };
    for (const auto& c : cases) {
        DirectionalCosines dcm;
        dcm.SetFromAngles(c.pitch, c.roll, c.heading);
        const AttitudeOutput out = ExtractFrom(dcm);
        EXPECT_NEAR(out.pitch, c.pitch, 1e-10);
        EXPECT_NEAR(out.roll, c.roll, 1e-10);
        EXPECT_NEAR(out.heading, c.heading, 1e-9);
        EXPECT_NEAR(out.sinRoll, std::sin(c.roll), 1e-10);
        EXPECT_NEAR(out.cosPitch, std::cos(c.pitch), 1e-10);
        EXPECT_NEAR(out.cosHeading, std::cos(c.heading), 1e-9);
        // The matrix rebuilt from the quaternion matches the one from the angles.
        double m[9];
        dcm.GetMatrix(m);
        EXPECT_NEAR(m[2], -std::sin(c.pitch), 1e-12);
        EXPECT_NEAR(m[5], std::sin(c.roll) * std::cos(c.pitch), 1e-12);
    }
}

TEST(DirectionalCosines, yaw_rate_turns_the_heading)
{
    DirectionalCosines dcm;
    dcm.SetFromAngles(0, 0, 0);
    // The fields of BodyRates are roll, pitch and yaw rate, then the time step in seconds.
    dcm.Update(BodyRates{0, 0, 0.1, 1.0});
    const AttitudeOutput out = ExtractFrom(dcm);
    EXPECT_NEAR(out.heading, 0.1, 1e-3);
    EXPECT_NEAR(out.headingRate, 0.1, 1e-10);
    EXPECT_NEAR(out.roll, 0, 1e-12);
    EXPECT_NEAR(out.pitch, 0, 1e-12);

    // A turn of a full circle at 60 steps a second comes back to north.
    DirectionalCosines turning;
    turning.SetFromAngles(0, 0, 0);
    // About 0.05236 rad/s. The loop makes 7200 steps of 1/60 s, which is 120 s and so 2 pi in all.
    const double rate = 2 * kPi / 120.0; // rate-one turn, two minutes
    for (int i = 0; i < 120 * 60; ++i) {
        turning.Update(BodyRates{0, 0, rate, 1.0 / 60.0});
    }
    const double heading = ExtractFrom(turning).heading;
    // The heading may end just above 0 or just below 2 pi, so the shorter way round to north is
    // measured: 6.2830 counts as about 0.0002.
    EXPECT_NEAR(std::min(heading, 2 * kPi - heading), 0.0, 1e-3);
}

TEST(DirectionalCosines, time_step_is_clamped_to_zero_to_one_second)
{
    DirectionalCosines clamped;
    clamped.SetFromAngles(0, 0, 0);
    clamped.Update(BodyRates{0, 0, 0.1, 5.0});
    DirectionalCosines oneSecond;
    oneSecond.SetFromAngles(0, 0, 0);
    oneSecond.Update(BodyRates{0, 0, 0.1, 1.0});
    EXPECT_DOUBLE_EQ(ExtractFrom(clamped).heading, ExtractFrom(oneSecond).heading);

    DirectionalCosines backwards;
    backwards.SetFromAngles(0, 0, 0.5);
    backwards.Update(BodyRates{0, 0, 0.1, -1.0});
    // A negative step counts as zero, so the heading stays where it was set.
    EXPECT_NEAR(ExtractFrom(backwards).heading, 0.5, 1e-12);
}

TEST(DirectionalCosines, roll_and_pitch_rates_map_to_euler_rates)
{
    DirectionalCosines dcm;
    dcm.SetFromAngles(0.1, 0.3, 1.0);
    // The zero time step leaves pitch at 0.1 and roll at 0.3, so the rates can be checked against
    // exactly those angles.
    dcm.Update(BodyRates{0.02, 0.01, 0.03, 0.0});
    const AttitudeOutput out = ExtractFrom(dcm);
    // Gives about 0.03177: (0.02866 + 0.00296) / 0.99500. The small term in the divisor keeps the
    // quotient finite when the cosine of the pitch is zero.
    const double psiDot = (0.03 * std::cos(0.3) + 0.01 * std::sin(0.3)) / (std::cos(0.1) + 1e-10);
    EXPECT_NEAR(out.headingRate, psiDot, 1e-9);
    EXPECT_NEAR(out.rollRate, 0.02 + psiDot * std::sin(0.1), 1e-9);
    EXPECT_NEAR(out.pitchRate, 0.01 * std::cos(0.3) - 0.03 * std::sin(0.3), 1e-9);
}

TEST(DirectionalCosines, vertical_pitch_extracts_a_finite_attitude)
{
    for (double pitch : {kPi / 2, -kPi / 2}) {
        DirectionalCosines dcm;
        dcm.SetFromAngles(pitch, 0, 0);
        const AttitudeOutput out = ExtractFrom(dcm);
        // The sine of the pitch is held just below one, so the pitch stops about 4.5e-6 short of
        // vertical. That is more than the tolerance, so an unlimited pi / 2 would fail here.
        EXPECT_NEAR(out.pitch, std::copysign(std::asin(0.99999999999), pitch), 1e-6);
        EXPECT_TRUE(std::isfinite(out.heading));
        EXPECT_TRUE(std::isfinite(out.headingRate));
    }
}

TEST(DirectionalCosines, a_new_integrator_has_a_zero_matrix_until_set)
{
    DirectionalCosines dcm;
    double m[9];
    dcm.GetMatrix(m);
    for (double e : m) {
        EXPECT_EQ(e, 0.0);
    }
    // With no attitude set there is nothing to rotate, so an update leaves the matrix at zero.
    dcm.Update(BodyRates{0.1, 0.1, 0.1, 0.1});
    dcm.GetMatrix(m);
    for (double e : m) {
        EXPECT_EQ(e, 0.0);
    }
    dcm.SetFromAngles(0, 0, 1);
    dcm.ClearQuaternion();
    double q[4];
    dcm.GetQuaternion(q);
    EXPECT_NEAR(q[0], std::cos(0.5), 1e-12); // the normalised copy stays until the next update
}
