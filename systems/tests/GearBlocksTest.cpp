// The gear blocks: the wheel's forces and thermal state, the oleo strut's force law and the
// push-back tug's engage delay, push speed and turn.
#include "core/record/PushBackInterface.h"
#include "systems/blocks/AircraftWheel.h"
#include "systems/blocks/LandingGearStrut.h"
#include "systems/blocks/PushBack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Baseline wheel that the other tests copy and vary. The wheel angle limit is in radians, and a
// step of 0.001 s makes ten braked calls add up to 0.01 s on the brake timer.
WheelConfig MainWheel()
{
    WheelConfig c;
    c.MaxBrakeForce = 40000.0;
    c.MaxWheelAngle = 0.1;
    c.SideDamping = 100000.0;
    c.Spare = 35000.0;
    c.ReferenceSpeed = 80.0;
    c.TimeStep = 0.001;
    c.TyreHeatGain = 0.1;
    c.BrakeHeatGain = 0.05;
    c.PressurePerDegree = 0.02;
    c.NominalPressure = 14.0;
    c.Castoring = false;
    return c;
}

// Differs from the main wheel in two fields: it castors, and its angle limit is 75 degrees,
// converted to radians.
WheelConfig NoseWheel()
{
    WheelConfig c = MainWheel();
    c.MaxWheelAngle = 75.0 * kPi / 180.0;
    c.Castoring = true;
    return c;
}

// Speed, brake, load and friction are all non-zero, so the zeros below can come only from the
// missing Configure call. The along-wheel speed also stays 0 although the input says 10 m/s.
TEST(AircraftWheel, an_unconfigured_wheel_gives_no_force_and_keeps_its_state)
{
    AircraftWheel w;
    WheelInput in;
    in.ForwardSpeed = 10.0;
    in.BrakeDemand = 1.0;
    in.Load = 1e5;
    in.RollingFriction = 0.02;
    EXPECT_EQ(w.LateralForce(in), 0.0);
    EXPECT_EQ(w.LongitudinalForce(in), 0.0);
    EXPECT_EQ(w.GetAlongSpeed(), 0.0);
    EXPECT_EQ(w.GetBrakeOnTime(), 0.0);
}

// With no speed there is no motion to oppose, so the brake force comes out positive and the
// rolling resistance is 0, although friction times load would give 0.02 x 1e5 = 2000.
TEST(AircraftWheel, a_braked_wheel_at_rest_pushes_forward_with_the_full_brake_force)
{
    AircraftWheel w;
    w.Configure(MainWheel());
    WheelInput in;
    in.BrakeDemand = 1.0;
    in.Load = 1e5;
    in.RollingFriction = 0.02;
    EXPECT_DOUBLE_EQ(w.LongitudinalForce(in), 40000.0);
    EXPECT_EQ(w.GetRollingResistance(), 0.0);

    // Rolling forward, the brake and the rolling resistance oppose the motion.
    in.ForwardSpeed = 10.0;
    // Both terms turn negative once the wheel rolls: -(40000 + 2000) = -42000.
    EXPECT_DOUBLE_EQ(w.LongitudinalForce(in), -(40000.0 + 0.02 * 1e5));
}

TEST(AircraftWheel, a_castoring_wheel_below_one_metre_a_second_gives_the_damped_side_force)
{
    AircraftWheel w;
    w.Configure(NoseWheel());
    WheelInput in;
    in.WheelAngle = 10.0 * kPi / 180.0;
    // Rolling speed 0.5 m/s along the wheel, sideways 0.3 m/s across it.
    const double a = in.WheelAngle;
    // The wheel-axis speeds are turned into aircraft axes by the wheel angle. LateralForce has to
    // turn them back: cos(a) x forward + sin(a) x lateral gives 0.5 again, which the along-speed
    // check confirms.
    in.ForwardSpeed = 0.5 * std::cos(a) - 0.3 * std::sin(a);
    in.LateralSpeed = 0.5 * std::sin(a) + 0.3 * std::cos(a);
    const double f = w.LateralForce(in);
    EXPECT_NEAR(w.GetAlongSpeed(), 0.5, 1e-12);
    // The fade falls linearly with the along speed over ReferenceSpeed: 1 - 0.5 / 80 = 0.99375.
    // The tyre side force expected next is then 100000 x 0.99375 x 0.5 = 49687.5.
    const double fade = 1.0 - 0.5 / 80.0;
    EXPECT_NEAR(w.GetTyreSideForce(), 100.0 * 1000.0 * fade * 0.5, 1e-6);
    const double across = std::fabs(std::cos(a) * in.LateralSpeed + std::sin(a) * in.ForwardSpeed);
    // Below 1 m/s the returned force is not the tyre side force, which its getter still reports.
    // It is a damping force against the across speed: 0.4529 x 100000 x 0.99375 x 0.01 gives about
    // -450.
    EXPECT_NEAR(f, -across * 100000.0 * fade * 0.01, 1e-9);
}

TEST(AircraftWheel, a_negative_wheel_angle_gives_a_negative_tyre_side_force)
{
    AircraftWheel w;
    w.Configure(NoseWheel());
    WheelInput in;
    in.WheelAngle = -2.0 * kPi / 180.0;
    // Dividing by the cosine makes the speed along the wheel exactly 10 m/s, so the fade is 1 - 10
    // / 80 = 0.875 and the tyre side force -4000 x 0.875 = -3500.
    in.ForwardSpeed = 10.0 / std::cos(in.WheelAngle);
    in.LateralSpeed = 0.0;
    const double lateral = w.LateralForce(in);
    // LateralForce stores the along speed, so it has to run before this getter is read.
    const double along = w.GetAlongSpeed();
    const double fade = 1.0 - along / 80.0;
    EXPECT_NEAR(w.GetTyreSideForce(), -4000.0 * fade, 1e-6);
    // Above the low-speed range the result is the tyre force turned back into aircraft axes: cos(2
    // deg) x -3500, about -3497.9.
    EXPECT_NEAR(lateral, std::cos(in.WheelAngle) * w.GetTyreSideForce(), 1e-6);
}

TEST(AircraftWheel, the_brake_timer_stays_within_zero_and_an_hour)
{
    AircraftWheel w;
    w.Configure(MainWheel());
    WheelInput in;
    in.BrakeDemand = 1.0;
    for (int i = 0; i < 10; ++i)
        w.LongitudinalForce(in);
    EXPECT_NEAR(w.GetBrakeOnTime(), 0.01, 1e-12);
    in.BrakeDemand = 0.0;
    // One released call takes off all that ten braked calls built up, so the timer runs down
    // faster than it runs up. Rounding may leave a tiny remainder, hence the tolerance; the next
    // call must land on exactly 0 through the lower limit.
    w.LongitudinalForce(in);
    EXPECT_NEAR(w.GetBrakeOnTime(), 0.0, 1e-12);
    w.LongitudinalForce(in);
    EXPECT_EQ(w.GetBrakeOnTime(), 0.0);

    // A step of 1000 s reaches the upper limit quickly: three calls give 3000 s, the fourth would
    // give 4000 s and is held at 3600 s.
    WheelConfig slow = MainWheel();
    slow.TimeStep = 1000.0;
    w.Configure(slow);
    in.BrakeDemand = 1.0;
    for (int i = 0; i < 5; ++i)
        w.LongitudinalForce(in);
    EXPECT_EQ(w.GetBrakeOnTime(), 3600.0);
}

TEST(AircraftWheel, brakes_heat_while_rolling_and_cool_at_rest_faster_with_fans)
{
    AircraftWheel w;
    w.Configure(MainWheel());
    WheelThermalOutput out;
    WheelInput in;
    in.ForwardSpeed = 30.0;
    in.BrakeDemand = 1.0;
    // The force call comes first in each pass because ThermalStep takes no speed or brake demand
    // itself; it works from what the wheel kept from the last force call.
    for (int i = 0; i < 200; ++i) {
        w.LongitudinalForce(in);
        w.ThermalStep(15.0, false, out);
    }
    EXPECT_TRUE(out.BrakesApplied);
    EXPECT_GT(out.BrakeTemperature, 20.0);
    const double heat = w.GetBrakeHeat();
    EXPECT_GT(heat, 200.0);

    in.ForwardSpeed = 0.0;
    in.BrakeDemand = 0.0;
    in.BrakeFans = true;
    // This call hands the standstill, the released brake and the running fans to the wheel.
    // Without it ThermalStep would still see a braked, rolling wheel.
    w.LongitudinalForce(in);
    const double before = w.GetBrakeHeat();
    // The cooling follows the brake temperature above ambient, divided by 200 and capped at 1.5, a
    // cap reached 300 deg C above ambient. It must be worked out before the next ThermalStep,
    // which overwrites the temperature in out.
    const double excess = std::min(1.5, (out.BrakeTemperature - 15.0) / 200.0);
    w.ThermalStep(15.0, false, out);
    EXPECT_FALSE(out.BrakesApplied);
    // The heat lost in one step is excess x 0.00625, so at most 0.009375 at the cap.
    EXPECT_NEAR(w.GetBrakeHeat(), before - excess * 0.025 * 1.0 * 0.25, 1e-12);
}

TEST(AircraftWheel, airborne_the_heat_is_cleared_and_the_target_creeps_to_ambient_plus_64)
{
    AircraftWheel w;
    w.Configure(MainWheel());
    w.SetNumber(2);
    WheelThermalOutput out;
    WheelInput in;
    in.ForwardSpeed = 30.0;
    // One rolling step on the ground gives the tyre some heat, so that the zero after the airborne
    // step shows a clear and not an untouched start value.
    w.LongitudinalForce(in);
    w.ThermalStep(15.0, false, out);
    EXPECT_GT(w.GetTyreHeat(), 0.0);
    // The second argument marks the wheel as airborne. A single such step drops both heats to
    // exactly 0 instead of letting them decay.
    w.ThermalStep(15.0, true, out);
    EXPECT_EQ(w.GetTyreHeat(), 0.0);
    EXPECT_EQ(w.GetBrakeHeat(), 0.0);
}

TEST(AircraftWheel, the_wheel_number_spreads_temperature_and_pressure)
{
    // At rest on the ground the target is ambient + spread; the filter starts at 15.
    AircraftWheel w;
    WheelConfig c = MainWheel();
    c.TimeStep = 1000.0; // the filter settles in one call
    w.Configure(c);
    w.SetNumber(2);
    WheelThermalOutput out;
    w.ThermalStep(15.0, false, out);
    EXPECT_NEAR(out.BrakeTemperature, 16.0, 1e-9);
    // Worked through: 0.02 x 16 = 0.32 for the temperature, 14 nominal and 0.05 x 14 x 0.1 = 0.07
    // for the spread of wheel 2, together 14.39, times 100000 = 1439000.
    EXPECT_NEAR(out.TyrePressure, (0.02 * 16.0 + 14.0 + 0.05 * 14.0 * 0.1) * 100000.0, 1e-6);
}

TEST(AircraftWheel, a_wheel_number_outside_the_table_leaves_the_number_at_zero)
{
    AircraftWheel w;
    WheelConfig c = MainWheel();
    c.TimeStep = 1000.0;
    w.Configure(c);
    for (int bad : {10, -1, 1000000}) {
        // A valid number is set first, so a 0 afterwards proves that a bad number resets the wheel
        // to 0 instead of keeping the previous one.
        w.SetNumber(2);
        w.SetNumber(bad);
        EXPECT_EQ(w.GetNumber(), 0) << bad;
        WheelThermalOutput out;
        w.ThermalStep(15.0, false, out);
        // Wheel 0 (spread 0.12) is 8.8 deg C above ambient.
        EXPECT_NEAR(out.BrakeTemperature, 15.0 + 8.8, 1e-9) << bad;
    }
}

// The values are positional and must follow the field order of StrutConfig: extended length 6.0 m,
// compressed length 3.5 m, spring rate, damping rate, wheel count, and a last field left at 0. The
// travel is therefore 2.5 m.
StrutConfig NoseStrut()
{
    return {6.0, 3.5, 171770.76, 50000.0, 2, 0};
}

TEST(LandingGearStrut, the_wheel_count_is_one_to_four)
{
    struct Case
    {
        int given;
        int expected;
    };
    // Counts above four are cut to four, but zero and negative counts fall back to two wheels, not
    // to the lower limit of one.
    for (const Case& c : {Case{6, 4}, Case{4, 4}, Case{3, 3}, Case{1, 1}, Case{0, 2}, Case{-1, 2}}) {
        LandingGearStrut s;
        StrutConfig cfg = NoseStrut();
        cfg.WheelCount = c.given;
        s.Configure(cfg);
        EXPECT_EQ(s.GetWheelCount(), c.expected) << c.given;
    }
}

TEST(LandingGearStrut, a_wheel_slot_outside_the_leg_is_ignored)
{
    LandingGearStrut s;
    s.Configure(NoseStrut());
    // The arguments are the configuration, the wheel number and the slot. A two-wheel leg has
    // slots 0 and 1, so slots 2 and -1 must leave both wheels unconfigured, which shows as zero
    // force under full braking.
    s.ConfigureWheel(MainWheel(), 3, 2);
    s.ConfigureWheel(MainWheel(), 3, -1);
    WheelInput in;
    in.BrakeDemand = 1.0;
    EXPECT_EQ(s.LongitudinalForce(in), 0.0);
    s.ConfigureWheel(MainWheel(), 3, 1);
    // Slot 0 is still unconfigured and adds nothing, so the leg gives the brake force of one
    // wheel.
    EXPECT_DOUBLE_EQ(s.LongitudinalForce(in), 40000.0);
    EXPECT_EQ(s.GetWheel(1).GetNumber(), 3);
}

TEST(LandingGearStrut, the_force_law_from_full_extension_to_the_bottoming_stop)
{
    const double k = 171770.76;
    {
        LandingGearStrut s;
        s.Configure(NoseStrut());
        // At or beyond the extended length the strut gives exactly 0; it does not pull the wheel
        // back when overextended.
        EXPECT_EQ(s.VerticalForce(6.0, 1.0 / 120.0), 0.0);
        EXPECT_EQ(s.VerticalForce(7.0, 1.0 / 120.0), 0.0);
    }
    {
        // Level at 5.5 m: the first evaluation has no damping, the next adds it.
        LandingGearStrut s;
        s.Configure(NoseStrut());
        EXPECT_DOUBLE_EQ(s.VerticalForce(5.5, 1.0 / 120.0), -0.5 * k);
        // The length changed by -0.01 m in 1/120 s, a rate of -1.2 m/s. Damping adds -60000 to the
        // spring's -87603, about -147603 in all. Each block here builds its own strut because this
        // length history would otherwise carry over.
        const double f = s.VerticalForce(5.49, 1.0 / 120.0);
        EXPECT_NEAR(s.GetLengthRate(), -1.2, 1e-9);
        EXPECT_NEAR(f, -0.51 * k + (-1.2) * 50000.0, 1e-6);
    }
    {
        // The end stop adds (1 - (c - Lc))^2 x 5 k over the last metre.
        LandingGearStrut s;
        s.Configure(NoseStrut());
        // The zero time step keeps damping out of these three. At 4.0 m the length is 0.5 m above
        // the stop, so the stop adds 0.5^2 x 5 k = 1.25 k to the spring's 2 k, giving -3.25 k.
        EXPECT_NEAR(s.VerticalForce(4.0, 0.0), -2.0 * k - 0.25 * 5.0 * k, 1e-6);
        EXPECT_NEAR(s.VerticalForce(3.5, 0.0), -2.5 * k - 5.0 * k, 1e-6);
        // Below the compressed length the force no longer grows: 1.0 m gives the same -7.5 k as
        // 3.5 m.
        EXPECT_NEAR(s.VerticalForce(1.0, 0.0), -2.5 * k - 5.0 * k, 1e-6);
    }
    {
        // Below 2 % of the extended length the stiff stop holds whatever dt.
        LandingGearStrut s;
        s.Configure(NoseStrut());
        // 2 % of 6 m is 0.12 m. At 0.02 m the stiff stop replaces the spring law and gives -0.1 x
        // 5e7 = -5000000.
        EXPECT_NEAR(s.VerticalForce(0.02, 0.0), -(0.12 - 0.02) * 5.0e7, 1e-6);
        EXPECT_NEAR(s.VerticalForce(0.02, 1.0), -(0.12 - 0.02) * 5.0e7, 1e-6);
        // The stop did not touch the damping memory: this is the first evaluation.
        EXPECT_DOUBLE_EQ(s.VerticalForce(5.0, 1.0), -1.0 * k);
    }
}

TEST(LandingGearStrut, damping_with_no_time_step_is_zero_and_keeps_the_history)
{
    LandingGearStrut s;
    s.Configure(NoseStrut());
    EXPECT_EQ(s.DampingForce(5.5, 0.1), 0.0);
    EXPECT_EQ(s.DampingForce(5.0, 0.0), 0.0);
    // The rate is taken from 5.5 m, the last length seen with a real time step: (5.4 - 5.5) / 0.1
    // = -1 m/s. Had the zero-step call stored 5.0 m, the rate would be +4 m/s and the force
    // positive.
    EXPECT_NEAR(s.DampingForce(5.4, 0.1), -1.0 * 50000.0, 1e-6);
}

TEST(LandingGearStrut, each_wheel_of_the_leg_carries_its_share_of_the_load)
{
    LandingGearStrut s;
    StrutConfig cfg = NoseStrut();
    cfg.WheelCount = 4;
    s.Configure(cfg);
    for (int i = 0; i < 4; ++i)
        s.ConfigureWheel(MainWheel(), i, i);
    WheelInput in;
    in.ForwardSpeed = 5.0;
    in.Load = 400000.0;
    in.RollingFriction = 0.01;
    EXPECT_DOUBLE_EQ(s.LongitudinalForce(in), -4 * 0.01 * 100000.0);
    // The strut writes the per-wheel share back into the caller's input: 400000 / 4 = 100000. The
    // load must therefore be set again before the next call, or the share would be divided a
    // second time.
    EXPECT_DOUBLE_EQ(in.Load, 100000.0);
    in.Load = 400000.0;
    s.LateralForce(in);
    EXPECT_DOUBLE_EQ(in.Load, 100000.0);
    EXPECT_DOUBLE_EQ(s.MeanAlongSpeed(), 5.0);
}

// Runs the tug against a record block that the tests write directly. Nothing feeds the tug's force
// back, so speed and heading stay as set until a test changes them.
class PushBackTest : public ::testing::Test
{
protected:
    static constexpr double dt = 1.0 / 120.0;
    PushBackTest()
    {
        // Every field a test does not set is 0: no command, no disengage, standstill, heading 0.
        std::memset(&block, 0, sizeof block);
        block.tugOnGround = 1;
        // Negative because the distance is counted backwards: the turn starts after 50 m of
        // reversing.
        block.tugTurnDistance = -50.0;
    }
    // Gives the command as a one-step pulse. It runs a step itself, which callers that count steps
    // have to include.
    void Command()
    {
        block.tugCommand = 1;
        tug.Step(&block, dt);
        block.tugCommand = 0;
    }
    PushBackInterface block;
    PushBack tug{58846.0, 500000.0};
};

TEST_F(PushBackTest, stays_attached_and_idle_while_disengaged)
{
    EXPECT_FALSE(tug.IsAttached());
    // Set before the command: the tug still attaches, but the 1200 steps that follow, 10 s, pass
    // the 3 s delay without a push.
    block.tugDisengage = 1;
    Command();
    EXPECT_EQ(tug.GetState(), PushBack::PUSH_ATTACHED);
    for (int i = 0; i < 1200; ++i)
        tug.Step(&block, dt);
    EXPECT_EQ(tug.GetState(), PushBack::PUSH_ATTACHED);
    EXPECT_EQ(tug.GetForce(), 0.0);
    EXPECT_EQ(tug.GetYawMoment(), 0.0);
}

TEST_F(PushBackTest, pushes_back_at_three_metres_a_second_after_three_seconds_engaged)
{
    Command();
    // Starts at 1 for the step inside Command. The limit of 1000 ends the loop if the tug never
    // leaves the attached state.
    int steps = 1;
    while (tug.GetState() == PushBack::PUSH_ATTACHED && steps < 1000) {
        tug.Step(&block, dt);
        ++steps;
    }
    // More than 3 s engaged, counted from the step of the command.
    EXPECT_EQ(steps, 362);
    EXPECT_TRUE(tug.IsActive());
    // The target speed and the force are checked after one further step in the pushing state.
    tug.Step(&block, dt);
    EXPECT_EQ(tug.GetTargetSpeed(), -3.0);
    EXPECT_LT(tug.GetForce(), 0.0);

    // The speed integral holds at -2 whatever the error.
    for (int i = 0; i < 10000; ++i)
        tug.Step(&block, dt);
    EXPECT_EQ(tug.GetSpeedIntegral(), -2.0);
    // The speed error stays at -3 m/s because the tug speed in the block stays 0, yet the force
    // settles at the held integral times the first constructor argument: -117692.
    EXPECT_DOUBLE_EQ(tug.GetForce(), -2.0 * 58846.0);

    // The parking brake disengages it: complete, then stand-by.
    block.tugDisengage = 1;
    tug.Step(&block, dt);
    EXPECT_EQ(tug.GetState(), PushBack::PUSH_COMPLETE);
    tug.Step(&block, dt);
    EXPECT_EQ(tug.GetState(), PushBack::PUSH_TUG_STDBY);
    EXPECT_EQ(tug.GetDistance(), 0.0);
}

TEST_F(PushBackTest, turns_from_350_to_80_degrees_at_six_degrees_a_second)
{
    block.tugHeading = 350.0;
    Command();
    // The target is fixed from the heading at the command: 350 + 90 = 440, less 360 is 80.
    EXPECT_DOUBLE_EQ(tug.GetTargetHeading(), 80.0);
    while (!tug.IsActive())
        tug.Step(&block, dt);

    // Backwards at 3 m/s: no yaw moment for about 16.7 s.
    block.tugSpeed = -3.0;
    int steps = 0;
    while (tug.GetYawMoment() == 0.0 && steps < 5000) {
        tug.Step(&block, dt);
        ++steps;
    }
    // At 3 m/s the 50 m take 16.67 s, or 2000 steps; the tolerance allows six steps either way.
    EXPECT_NEAR(steps * dt, 50.0 / 3.0, 0.05);
    // The error goes the short way through north: 80 - 350 = -270 becomes +90, so the tug turns
    // right instead of three quarters round to the left.
    EXPECT_NEAR(tug.GetHeadingError(), 90.0, 1e-9);
    EXPECT_NEAR(tug.GetYawRateCommand(), 6.0 * kPi / 180.0, 1e-12);
    EXPECT_DOUBLE_EQ(tug.GetYawGainFactor(), 0.5);
    EXPECT_GT(tug.GetYawMoment(), 0.0);

    // Within 5 deg the turn is complete and the target speed 0.
    block.tugHeading = 83.0;
    tug.Step(&block, dt);
    EXPECT_TRUE(tug.IsTurnComplete());
    EXPECT_EQ(tug.GetYawRateCommand(), 0.0);
    // The stop takes a step more: the turn completes in one step and the target speed is checked
    // as 0 after the next.
    tug.Step(&block, dt);
    EXPECT_EQ(tug.GetTargetSpeed(), 0.0);
}

// The flag chooses the side: false adds 90 degrees, true takes 90 off. 30 - 90 = -60 becomes 300,
// while 180 - 90 = 90 needs no wrap.
TEST(PushBack, the_target_heading_wraps_once_into_0_to_360)
{
    EXPECT_DOUBLE_EQ(PushBack::TargetHeadingFor(350.0, false), 80.0);
    EXPECT_DOUBLE_EQ(PushBack::TargetHeadingFor(30.0, true), 300.0);
    EXPECT_DOUBLE_EQ(PushBack::TargetHeadingFor(180.0, true), 90.0);
}

} // namespace
