/*
 * Drives the aircraft's equations of motion with chosen forces, moments and wind, and checks the
 * state and the values derived from it. A test sets the start with SetInitialConditions (pitch,
 * roll, heading, speed, altitude), then the loads, then calls Update and reads Data. Angles are in
 * radians; earth velocity is north, east, down, so a climb has a negative third component. Lift is
 * given as a multiple of GetWeight, which keeps the tests independent of the aircraft's mass.
 */
#include "flightmodel/EquationsOfMotion.h"
#include "core/MathConstants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr double kHalfPi = 1.5707963267948966;

// GoogleTest builds a new fixture for each test, so no state or load carries over between them.
struct Eom : ::testing::Test
{
    Eom()
    {
        eom.Select(7, 0);
        eom.SetAddedMass(0.0);
    }
    EquationsOfMotion eom;
};
} // namespace

TEST_F(Eom, a_zero_step_keeps_the_state_and_refreshes_the_derived_values)
{
    eom.SetInitialConditions(0.05, 0.1, 1.0, 150.0, 3000.0);
    eom.SetAeroForces(eom.GetWeight(), 50000.0, 0.0);
    eom.Update(0.0);
    const EqmData& d = eom.Data();
    EXPECT_NEAR(d.pitch, 0.05, 1e-9);
    EXPECT_NEAR(d.roll, 0.1, 1e-9);
    EXPECT_NEAR(d.heading, 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(d.altitude, 3000.0);
    EXPECT_DOUBLE_EQ(d.velocity[0], 150.0 * std::cos(1.0));
    EXPECT_DOUBLE_EQ(d.velocity[1], 150.0 * std::sin(1.0));
    EXPECT_EQ(d.p, 0.0);
    EXPECT_NEAR(d.trueAirspeed, 150.0, 1e-9);
    EXPECT_NEAR(d.groundSpeed, 150.0, 1e-9);
    // The velocity is horizontal while the nose is 0.05 rad up, so the forward body component is
    // 150 cos(0.05), about 149.8.
    EXPECT_NEAR(d.u, 150.0 * std::cos(0.05), 1e-6);
    EXPECT_NE(d.specificForce[0], 0.0);
}

TEST_F(Eom, level_flight_with_lift_equal_to_weight_is_one_g)
{
    eom.SetInitialConditions(0.0, 0.0, 0.0, 200.0, 10000.0);
    eom.SetAeroForces(eom.GetWeight(), 0.0, 0.0);
    eom.Update(1.0 / 120.0);
    const EqmData& d = eom.Data();
    // This component includes gravity, so lift equal to weight gives zero here, while nz leaves
    // gravity out and reads 1.
    EXPECT_NEAR(d.specificForce[2], 0.0, 1e-9);
    EXPECT_NEAR(d.wDot, 0.0, 1e-9);
    EXPECT_NEAR(d.nz, 1.0, 1e-9);
    EXPECT_NEAR(d.altitude, 10000.0, 1e-9);
}

TEST_F(Eom, normal_load_factor_counts_the_non_gravity_force)
{
    // Twice the weight in lift: a 2 g pull; no lift at all: free fall, 0 g.
    eom.SetInitialConditions(0.0, 0.0, 0.0, 200.0, 10000.0);
    eom.SetAeroForces(2.0 * eom.GetWeight(), 0.0, 0.0);
    eom.Update(1.0 / 120.0);
    EXPECT_NEAR(eom.GetNormalLoadFactor(), 2.0, 1e-9);
    // (W - 2W) / m = -g, negative because the body z axis points down.
    EXPECT_NEAR(eom.Data().specificForce[2], -MathConstants::kGravity, 1e-9);

    // The pull above has already changed the velocity, so the second case starts afresh.
    eom.SetInitialConditions(0.0, 0.0, 0.0, 200.0, 10000.0);
    eom.SetAeroForces(0.0, 0.0, 0.0);
    eom.Update(1.0 / 120.0);
    EXPECT_NEAR(eom.GetNormalLoadFactor(), 0.0, 1e-9);
}

TEST_F(Eom, angular_acceleration_and_rate_are_bounded)
{
    eom.SetInitialConditions(0.0, 0.0, 0.0, 200.0, 10000.0);
    eom.SetAeroForces(eom.GetWeight(), 0.0, 0.0);
    eom.SetAeroMoments(0.0, 1e9, 0.0);
    eom.Update(0.01);
    EXPECT_DOUBLE_EQ(eom.GetQDot(), 0.8726646259971648);
    // At about 0.873 rad/s2 the rate limit of about 2.618 rad/s is reached after 3 s; 400 steps of
    // 0.01 s run past it.
    for (int i = 0; i < 400; ++i) {
        eom.Update(0.01);
    }
    EXPECT_DOUBLE_EQ(eom.GetQ(), 2.6179938779914944);
}

TEST_F(Eom, a_wind_equal_to_the_earth_velocity_leaves_no_airspeed)
{
    eom.SetInitialConditions(0.0, 0.0, 0.0, 100.0, 1000.0);
    eom.SetAeroForces(eom.GetWeight(), 0.0, 0.0);
    eom.SetWind(100.0, 0.0, 0.0);
    eom.Update(0.0);
    const EqmData& d = eom.Data();
    EXPECT_NEAR(d.trueAirspeed, 0.0, 1e-9);
    // Exactly zero, not merely near: with no airflow the angles have no direction to come from.
    EXPECT_EQ(d.alpha, 0.0);
    EXPECT_EQ(d.alphaRate, 0.0);
    EXPECT_EQ(d.beta, 0.0);
    EXPECT_EQ(d.betaRate, 0.0);
    // The body velocity u is relative to the earth, so wind does not change it.
    EXPECT_NEAR(d.u, 100.0, 1e-9);
}

TEST_F(Eom, at_rest_the_angle_of_attack_is_zero_even_when_sinking_fast)
{
    eom.SetInitialConditions(0.0, 0.0, 0.0, 0.0, 1000.0);
    eom.Update(0.5); // free fall: w grows to about 4.9 m/s while u stays 0
    // A zero step refreshes the derived values from the state reached above.
    eom.Update(0.0);
    EXPECT_GT(eom.Data().w, 4.0);
    // An arctangent of w over a zero u would give 90 degrees here.
    EXPECT_EQ(eom.GetAlpha(), 0.0);
    EXPECT_EQ(eom.Data().alphaRate, 0.0);
    EXPECT_GT(eom.GetTrueAirspeed(), 1.0);
}

TEST_F(Eom, altitude_is_held_within_its_range)
{
    eom.SetAltitude(35000.0);
    EXPECT_DOUBLE_EQ(eom.GetAltitude(), 30000.0);
    eom.SetInitialConditions(0.0, 0.0, 0.0, 0.0, -1990.0);
    // The floor is only 10 m below the start, about 1.4 s of free fall; the remaining steps of the
    // 15 s check that it holds.
    for (int i = 0; i < 300; ++i) {
        eom.Update(0.05);
    }
    EXPECT_DOUBLE_EQ(eom.GetAltitude(), -2000.0);
}

TEST_F(Eom, initial_conditions_put_the_speed_along_the_heading)
{
    eom.SetInitialConditions(0.0, 0.0, kHalfPi, 100.0, 0.0);
    EXPECT_NEAR(eom.Data().velocity[0], 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(eom.Data().velocity[1], 100.0);
    // The starting speed is capped at 5000.
    eom.SetInitialConditions(0.0, 0.0, 0.0, 9000.0, 0.0);
    EXPECT_DOUBLE_EQ(eom.Data().velocity[0], 5000.0);
}

TEST_F(Eom, a_climb_gives_the_flight_path_angle_and_altitude_rate)
{
    eom.SetInitialConditions(0.0, 0.0, 0.0, 100.0, 1000.0);
    // Half a g of surplus lift for one second builds a climb of roughly 4.9 m/s.
    eom.SetAeroForces(eom.GetWeight() * 1.5, 0.0, 0.0);
    for (int i = 0; i < 120; ++i) {
        eom.Update(1.0 / 120.0);
    }
    const EqmData& d = eom.Data();
    EXPECT_LT(d.velocity[2], 0.0);
    EXPECT_GT(d.altitude, 1000.0);
    EXPECT_NEAR(d.gamma, std::atan2(-d.velocity[2], d.groundSpeed), 1e-12);
    EXPECT_GT(d.gamma, 0.0);
}
