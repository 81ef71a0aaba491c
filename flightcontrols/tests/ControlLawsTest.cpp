#include "core/MathConstants.h"
#include "core/Units.h"
#include "flightcontrols/PitchCLaw.h"
#include "flightcontrols/RollCLaw.h"
#include "flightcontrols/YawCLaw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDt = 1.0 / 60.0;
constexpr double kNoAlphaFloor = 1e9;
constexpr double kNoOverspeed = -1e9;

ControlLawRates Attitude(double pitch, double roll, double airspeed = 150.0)
{
    ControlLawRates rates;
    rates.pitch = pitch;
    rates.roll = roll;
    rates.calibratedAirspeed = airspeed;
    return rates;
}

// Steps until the time has passed; returns the last command.
template <typename Step> double RunFor(double seconds, Step step)
{
    double command = 0.0;
    const int steps = static_cast<int>(std::lround(seconds / kDt));
    for (int i = 0; i < steps; ++i)
        command = step();
    return command;
}

TEST(PitchCLawTest, stick_authority_fades_inside_the_pitch_attitude_limits)
{
    struct Case
    {
        double pitch;
        double column;
        bool protection;
        double authority;
    };
    const Case cases[] = {
        {20.0, 1.0, true, 1.0},  {27.0, 1.0, true, 0.6},    {30.0, 1.0, true, 0.0},   {35.0, 1.0, true, 0.0},
        {27.0, -1.0, true, 1.0}, {-12.0, -1.0, true, 0.6},  {-15.0, -1.0, true, 0.0}, {-12.0, 1.0, true, 1.0},
        {30.0, 1.0, false, 1.0}, {-15.0, -1.0, false, 1.0},
    };
    for (const Case& c : cases) {
        PitchCLaw law;
        law.SetNormal(c.protection);
        law.NormalStep(c.column, kDt, kNoAlphaFloor, kNoOverspeed, Attitude(c.pitch, 0.0));
        EXPECT_NEAR(law.GetPublishedValues()[PitchCLaw::DemandValue], 0.2 * c.column * c.authority, 1e-12)
            << "pitch " << c.pitch << " column " << c.column << " protection " << c.protection;
    }
}

TEST(PitchCLawTest, gain_is_scheduled_with_airspeed)
{
    struct Case
    {
        double airspeed;
        double gain;
    };
    const Case cases[] = {{50.0, 1.0}, {100.0, 1.0}, {300.0, 0.4}, {400.0, 0.1}, {500.0, 0.1}};
    for (const Case& c : cases) {
        PitchCLaw law;
        // The direct law with no pitch rate: the elevator is the scheduled stick.
        EXPECT_NEAR(law.DirectStep(1.0, kDt, Attitude(0.0, 0.0, c.airspeed), false), -c.gain, 1e-12)
            << c.airspeed << " m/s";
    }
}

TEST(PitchCLawTest, autopilot_gain_rises_below_190_knots)
{
    struct Case
    {
        double knots;
        double gain;
    };
    const Case cases[] = {{150.0, (97.74467034323811 - 150.0 * Units::kKnotLegacy) / 22.0 + 1.0},
                          {190.0, 1.0},
                          {250.0, 1.0},
                          {40.0, 3.0}};
    for (const Case& c : cases) {
        PitchCLaw law;
        const double speed = c.knots * Units::kKnotLegacy;
        const double speedGain = std::fmin(1.0, 1.3 - 0.003 * speed);
        EXPECT_NEAR(law.DirectStep(1.0, kDt, Attitude(0.0, 0.0, speed), true), -0.22 * c.gain * speedGain,
                    1e-12)
            << c.knots << " kt";
    }
    EXPECT_NEAR((97.74467034323811 - 150.0 * Units::kKnotLegacy) / 22.0 + 1.0, 1.935, 5e-4);
}

TEST(PitchCLawTest, autopilot_pitch_limit_cuts_the_command_and_shows_limiting)
{
    PitchCLaw law;
    law.SetApLimits(10.0, -5.0);
    const double speedGain = 1.3 - 0.003 * 150.0;
    EXPECT_NEAR(law.DirectStep(1.0, kDt, Attitude(8.0, 0.0), true), -0.22 * 0.4 * speedGain, 1e-12);
    EXPECT_TRUE(law.IsLimiting());
    // Nose down from the same attitude, and nose up well below the limit, are not cut.
    EXPECT_NEAR(law.DirectStep(-1.0, kDt, Attitude(8.0, 0.0), true), 0.22 * speedGain, 1e-12);
    EXPECT_FALSE(law.IsLimiting());
    law.DirectStep(1.0, kDt, Attitude(4.0, 0.0), true);
    EXPECT_FALSE(law.IsLimiting());
    // Nose down close to the lower limit.
    EXPECT_NEAR(law.DirectStep(-1.0, kDt, Attitude(-3.0, 0.0), true), 0.22 * 0.4 * speedGain, 1e-12);
    EXPECT_TRUE(law.IsLimiting());
    // The pilot's direct stick ignores the autopilot's limits.
    law.DirectStep(1.0, kDt, Attitude(9.5, 0.0), false);
    EXPECT_FALSE(law.IsLimiting());
}

TEST(PitchCLawTest, stick_neutral_holds_the_attitude_with_a_bounded_integral)
{
    PitchCLaw law;
    law.SetNormal(true);
    law.Recentre(5.0);
    // Released at 5 degrees, the aircraft sags to 4: the target stays at 5 and the integral builds
    // at 1 per second per degree of error until it stops at 4.
    double integral = 0.0;
    for (int i = 1; i <= 360; ++i) {
        law.NormalStep(0.0, kDt, kNoAlphaFloor, kNoOverspeed, Attitude(4.0, 0.0));
        const auto& v = law.GetPublishedValues();
        EXPECT_DOUBLE_EQ(v[PitchCLaw::AttitudeTargetValue], 5.0);
        // sum = 4 x proportional (1) + C* error (0) + integral
        integral = v[PitchCLaw::SumValue] - 4.0;
        if (i == 60) {
            EXPECT_NEAR(integral, 1.0, 1e-9);
        }
    }
    EXPECT_NEAR(integral, 4.0, 1e-12);
    // Recentring clears the integral and takes the new attitude.
    law.Recentre(4.0);
    law.NormalStep(0.0, kDt, kNoAlphaFloor, kNoOverspeed, Attitude(4.0, 0.0));
    EXPECT_NEAR(law.GetPublishedValues()[PitchCLaw::SumValue], 0.0, 1e-12);
}

TEST(PitchCLawTest, alpha_floor_and_overspeed_terms_bound_the_demand)
{
    PitchCLaw law;
    law.NormalStep(1.0, kDt, 0.05, kNoOverspeed, Attitude(5.0, 0.0));
    auto v = law.GetPublishedValues();
    EXPECT_DOUBLE_EQ(v[PitchCLaw::LimitedDemandValue], 0.05);
    // Limited, the attitude target follows the aircraft.
    law.NormalStep(0.0, kDt, -0.1, kNoOverspeed, Attitude(6.0, 0.0));
    v = law.GetPublishedValues();
    EXPECT_DOUBLE_EQ(v[PitchCLaw::LimitedDemandValue], -0.1);
    EXPECT_DOUBLE_EQ(v[PitchCLaw::AttitudeTargetValue], 6.0);
    // The overspeed term raises a nose-down demand.
    law.NormalStep(-1.0, kDt, kNoAlphaFloor, 0.3, Attitude(6.0, 0.0));
    EXPECT_DOUBLE_EQ(law.GetPublishedValues()[PitchCLaw::LimitedDemandValue], 0.3);
}

TEST(PitchCLawTest, normal_command_is_limited_to_30_degrees_and_synchronises_the_autopilot)
{
    PitchCLaw law;
    const ControlLawRates rates = Attitude(0.0, 0.0, 100.0);
    // 2 x 0.2 x 100 = 40 before the limit; nose up is a negative elevator.
    EXPECT_DOUBLE_EQ(law.NormalStep(100.0, kDt, kNoAlphaFloor, kNoOverspeed, rates), -30.0);
    // The hold integral moved by one step while the stick was out.
    EXPECT_NEAR(law.GetApSync(), (40.0 + kDt) / 0.4, 1e-9);
}

TEST(PitchCLawTest, auto_trim_commands_after_five_seconds_of_elevator)
{
    PitchCLaw law;
    EXPECT_EQ(RunFor(4.9, [&] { return law.AutoTrimStep(true, 2.0, kDt, 0.0); }), 0.0);
    EXPECT_DOUBLE_EQ(RunFor(0.2, [&] { return law.AutoTrimStep(true, 2.0, kDt, 0.0); }), -0.1);
    // The elevator falling below the stop threshold ends it.
    EXPECT_DOUBLE_EQ(law.AutoTrimStep(true, 1.2, kDt, 0.0), -0.1);
    EXPECT_EQ(law.AutoTrimStep(true, 1.0, kDt, 0.0), 0.0);

    // Nose-up elevator trims the other way; with flaps the thresholds are lower.
    PitchCLaw up;
    EXPECT_DOUBLE_EQ(RunFor(5.1, [&] { return up.AutoTrimStep(false, -1.2, kDt, 0.0); }), 0.1);
    EXPECT_DOUBLE_EQ(up.AutoTrimStep(false, -0.9, kDt, 0.0), 0.1);
    EXPECT_EQ(up.AutoTrimStep(false, -0.7, kDt, 0.0), 0.0);
}

TEST(PitchCLawTest, auto_trim_stops_after_ten_seconds_and_not_in_a_bank)
{
    PitchCLaw law;
    RunFor(5.1, [&] { return law.AutoTrimStep(true, 2.0, kDt, 0.0); });
    EXPECT_DOUBLE_EQ(RunFor(9.9, [&] { return law.AutoTrimStep(true, 2.0, kDt, 0.0); }), -0.1);
    EXPECT_EQ(RunFor(0.2, [&] { return law.AutoTrimStep(true, 2.0, kDt, 0.0); }), 0.0);

    PitchCLaw banked;
    EXPECT_EQ(RunFor(5.1, [&] { return banked.AutoTrimStep(true, 2.0, kDt, 20.0); }), 0.0);
    EXPECT_DOUBLE_EQ(banked.AutoTrimStep(true, 2.0, kDt, 10.0), -0.1);

    // Once started, the accumulator runs on in Idle whatever the elevator does.
    PitchCLaw started;
    started.AutoTrimStep(true, 2.0, kDt, 0.0);
    EXPECT_DOUBLE_EQ(RunFor(5.1, [&] { return started.AutoTrimStep(true, 1.2, kDt, 0.0); }), -0.1);
}

TEST(PitchCLawTest, low_height_bias_ramps_down_then_back_up)
{
    PitchCLaw law;
    RunFor(2.0, [&] {
        law.StepLowHeightBias(true, kDt);
        return 0.0;
    });
    EXPECT_NEAR(law.GetLowHeightBias(), -2.0, 1e-9);
    RunFor(2.1, [&] {
        law.StepLowHeightBias(true, kDt);
        return 0.0;
    });
    EXPECT_DOUBLE_EQ(law.GetLowHeightBias(), -4.0);
    RunFor(15.8, [&] {
        law.StepLowHeightBias(true, kDt);
        return 0.0;
    });
    EXPECT_DOUBLE_EQ(law.GetLowHeightBias(), -4.0);
    RunFor(1.0, [&] {
        law.StepLowHeightBias(true, kDt);
        return 0.0;
    });
    EXPECT_GT(law.GetLowHeightBias(), -4.0);
    EXPECT_LT(law.GetLowHeightBias(), -3.0);
    // The direct law carries the bias; the first step above ten feet clears it.
    EXPECT_NEAR(law.DirectStep(0.0, kDt, Attitude(0.0, 0.0, 100.0), false), -law.GetLowHeightBias(), 1e-12);
    law.StepLowHeightBias(false, kDt);
    EXPECT_EQ(law.GetLowHeightBias(), 0.0);
}

TEST(PitchCLawTest, reset_clears_the_law_and_the_trim)
{
    PitchCLaw law;
    law.SetApLimits(5.0, -5.0);
    law.StepLowHeightBias(true, 1.0);
    RunFor(5.1, [&] { return law.AutoTrimStep(true, 2.0, kDt, 0.0); });
    law.Reset();
    EXPECT_EQ(law.GetLowHeightBias(), 0.0);
    EXPECT_EQ(law.AutoTrimStep(true, 0.0, kDt, 0.0), 0.0);
    law.DirectStep(1.0, kDt, Attitude(8.0, 0.0), true);
    EXPECT_FALSE(law.IsLimiting());
}

TEST(RollCLawTest, released_bank_beyond_30_degrees_returns_to_30)
{
    RollCLaw law;
    law.SetNormal(true);
    const ControlLawRates banked = Attitude(0.0, 45.0);
    RunFor(1.0, [&] { return law.NormalStep(0.5, kDt, banked); });
    const double aileron = law.NormalStep(0.0, kDt, banked);
    const auto& v = law.GetPublishedValues();
    EXPECT_DOUBLE_EQ(v[RollCLaw::ProportionalTargetValue], 30.0);
    EXPECT_NEAR(aileron, 15.0, 1e-3);
    EXPECT_GT(aileron, 0.0);
    EXPECT_DOUBLE_EQ(law.GetApSync(), 0.0);
}

TEST(RollCLawTest, released_bank_inside_30_degrees_is_held)
{
    RollCLaw law;
    RunFor(1.0, [&] { return law.NormalStep(0.5, kDt, Attitude(0.0, 25.0)); });
    law.NormalStep(0.0, kDt, Attitude(0.0, 25.0));
    EXPECT_DOUBLE_EQ(law.GetPublishedValues()[RollCLaw::ProportionalTargetValue], 25.0);
    // Sagging to 24 the law rolls back: aileron negative, as the wheel's positive input gives.
    EXPECT_NEAR(law.NormalStep(0.0, kDt, Attitude(0.0, 24.0)), -1.0, 1e-3);
}

TEST(RollCLawTest, bank_protection_removes_the_wheel_towards_67_degrees)
{
    RollCLaw law;
    law.SetNormal(true);
    RunFor(3.0, [&] { return law.NormalStep(1.0, kDt, Attitude(0.0, 20.0)); });
    EXPECT_NEAR(law.GetApSync(), 1.0, 1e-3);
    RunFor(3.0, [&] { return law.NormalStep(1.0, kDt, Attitude(0.0, 67.0)); });
    EXPECT_NEAR(law.GetApSync(), 0.0, 1e-3);
    // Without protection the wheel passes unchanged.
    law.SetNormal(false);
    law.NormalStep(1.0, kDt, Attitude(0.0, 67.0));
    EXPECT_DOUBLE_EQ(law.GetApSync(), 1.0);
}

// The roll-rate lead only brings the limit nearer: beyond 67 degrees and rolling back the wheel gets
// no authority, so a held full wheel cannot ratchet the bank past the limit.
TEST(RollCLawTest, bank_protection_gives_the_wheel_no_authority_beyond_67_degrees)
{
    struct Case
    {
        double roll, p, wheel, authority;
    } cases[] = {
        {50.0, -3.0, 45.0, 1.0},   // inside, rolling away from the limit
        {60.0, 3.0, 45.0, 0.0},    // inside, 3 s of roll rate reach 69
        {68.5, -0.85, 45.0, 0.0},  // beyond, rolling back
        {-68.5, 0.85, -45.0, 0.0}, // the same to the left
        {-60.0, -3.0, -45.0, 0.0},
    };
    for (const Case& c : cases) {
        RollCLaw law;
        law.SetNormal(true);
        ControlLawRates rates = Attitude(0.0, c.roll);
        rates.p = c.p;
        RunFor(3.0, [&] { return law.NormalStep(c.wheel, kDt, rates); });
        EXPECT_NEAR(law.GetPublishedValues()[RollCLaw::CommandValue] / c.wheel, c.authority, 1e-3)
            << c.roll << " " << c.p;
    }
}

TEST(RollCLawTest, direct_law_commands_bank_up_to_88_degrees)
{
    RollCLaw law;
    EXPECT_DOUBLE_EQ(law.DirectStep(100.0, kDt, Attitude(0.0, 0.0)), -67.0);
    EXPECT_DOUBLE_EQ(law.GetPublishedValues()[RollCLaw::CommandValue], 88.0);
    EXPECT_DOUBLE_EQ(law.DirectStep(10.0, kDt, Attitude(0.0, 4.0)), -6.0);
    EXPECT_DOUBLE_EQ(law.GetPublishedValues()[RollCLaw::CommandValue], 10.0);
}

TEST(YawCLawTest, sideslip_damper_opposes_a_new_sideslip_and_washes_out_on_top_of_the_pedals)
{
    YawCLaw law;
    ControlLawRates rates;
    rates.sideslip = 1.0 / MathConstants::kRadToDeg; // one degree, the nose left of the airflow
    // Nose-right rudder (negative) against the new sideslip.
    EXPECT_NEAR(law.Step(2.0, kDt, rates), 2.0 - (1.0 - kDt), 1e-9);
    // Held sideslip washes out.
    EXPECT_NEAR(RunFor(20.0, [&] { return law.Step(2.0, kDt, rates); }), 2.0, 1e-6);
    EXPECT_DOUBLE_EQ(law.Step(40.0, kDt, rates), 25.0);
    EXPECT_DOUBLE_EQ(law.Step(-40.0, kDt, rates), -25.0);
    law.Reset();
    EXPECT_NEAR(law.Step(0.0, kDt, rates), -(1.0 - kDt), 1e-9);
}

// The yaw axis of the clean aircraft at 210 kt, 200 t, as the aerodynamic model gives it: weathercock
// stable, lightly yaw-damped, and yawed nose left by positive rudder.
TEST(YawCLawTest, damps_the_dutch_roll_of_a_weathercock_stable_aircraft)
{
    constexpr double kSideForce = -0.117; // 1/s, per unit of sideslip
    constexpr double kWeathercock = 0.27; // 1/s2, yaw acceleration per radian of sideslip
    constexpr double kYawDamping = -0.22; // 1/s
    constexpr double kRudder = -1.43;     // 1/s2 per radian of rudder
    YawCLaw law;
    ControlLawRates rates;
    double beta = 2.0 * MathConstants::kDegToRad, r = 0.0, worstLate = 0.0;
    for (int i = 0; i < 60 * 60; ++i) {
        rates.sideslip = beta;
        const double rudder = law.Step(0.0, kDt, rates) * MathConstants::kDegToRad;
        const double betaDot = kSideForce * beta - r;
        const double rDot = kWeathercock * beta + kYawDamping * r + kRudder * rudder;
        beta += betaDot * kDt;
        r += rDot * kDt;
        if (i > 30 * 60)
            worstLate = std::max(worstLate, std::fabs(beta));
    }
    // A damper of the wrong sense drives the oscillation up to the rudder's stops.
    EXPECT_LT(worstLate, 0.01 * MathConstants::kDegToRad);
}

} // namespace
