/*
 * Checks the servo's first-order lag, its airspeed-dependent travel limits, hold and droop through
 * the positions its calls return. The table-driven cases build a new servo per row, so no lag
 * state carries over, and Hold and Droop are followed by a Drive to show where the lag starts.
 */
#include "flightcontrols/PowerControlUnit.h"

#include <gtest/gtest.h>

namespace {

// Against the 0.05 time constant in MakeServo, one step covers (1/60) / 0.05 = 1/3 of the error.
constexpr double kDt = 1.0 / 60.0;

// The servo as the flight-control system builds it.
PowerControlUnit MakeServo()
{
    return PowerControlUnit(PowerControlUnitParameters{30.0, -30.0, 0.05, 0.001});
}

TEST(PowerControlUnitTest, covers_a_third_of_the_remaining_error_each_step)
{
    PowerControlUnit servo = MakeServo();
    servo.Hold(0.0);
    double expected = 0.0;
    for (int step = 0; step < 5; ++step) {
        expected += (10.0 - expected) / 3.0;
        EXPECT_NEAR(servo.Drive(10.0, kDt, 100.0), expected, 1e-12) << "step " << step;
    }
}

TEST(PowerControlUnitTest, follows_at_once_when_the_step_exceeds_the_time_constant)
{
    PowerControlUnit servo = MakeServo();
    EXPECT_DOUBLE_EQ(servo.Drive(12.0, 0.1, 100.0), 12.0);
}

TEST(PowerControlUnitTest, travel_limits_narrow_above_the_blow_down_speed)
{
    struct Case
    {
        double command;
        double trueAirspeed;
        double position;
    };
    // The rows fit a limit of 30 up to 400 m/s that then loses 0.2 per m/s: 450 gives 20, 550
    // gives 0, and 600 stays at 0.
    const Case cases[] = {
        {40.0, 100.0, 30.0},   {-40.0, 100.0, -30.0}, {40.0, 400.0, 30.0}, {40.0, 450.0, 20.0},
        {-40.0, 450.0, -20.0}, {40.0, 550.0, 0.0},    {-40.0, 600.0, 0.0},
    };
    for (const Case& c : cases) {
        PowerControlUnit servo = MakeServo();
        // A step longer than the time constant puts the lag on the command.
        EXPECT_DOUBLE_EQ(servo.Drive(c.command, 1.0, c.trueAirspeed), c.position)
            << c.command << " at " << c.trueAirspeed << " m/s";
    }
}

TEST(PowerControlUnitTest, a_tiny_position_reads_zero_but_the_lag_keeps_it)
{
    PowerControlUnit servo = MakeServo();
    // Losing the 1e-11 would shift the next result by about 6.7e-12, which the 1e-12 tolerance
    // below still detects.
    EXPECT_EQ(servo.Drive(1e-11, 1.0, 100.0), 0.0);
    // The state carries on from the kept value, not from 0.
    EXPECT_NEAR(servo.Drive(3.0, kDt, 100.0), 1e-11 + (3.0 - 1e-11) / 3.0, 1e-12);
}

TEST(PowerControlUnitTest, hold_puts_the_surface_where_the_next_drive_starts)
{
    PowerControlUnit servo = MakeServo();
    EXPECT_DOUBLE_EQ(servo.Hold(6.0), 6.0);
    EXPECT_NEAR(servo.Drive(0.0, kDt, 100.0), 4.0, 1e-12);
}

TEST(PowerControlUnitTest, droops_with_falling_airspeed)
{
    struct Case
    {
        double trueAirspeed;
        double position;
    };
    // The rows fit airspeed minus 30, held between -30 and 0.
    const Case cases[] = {{0.0, -30.0}, {15.0, -15.0}, {30.0, 0.0}, {200.0, 0.0}, {-5.0, -30.0}};
    for (const Case& c : cases) {
        PowerControlUnit servo = MakeServo();
        EXPECT_DOUBLE_EQ(servo.Droop(c.trueAirspeed), c.position) << c.trueAirspeed << " m/s";
    }
    // The drooped position is where the surface starts when pressure returns.
    PowerControlUnit servo = MakeServo();
    servo.Droop(15.0);
    // From -15, a third of the way to 0 is -10.
    EXPECT_NEAR(servo.Drive(0.0, kDt, 100.0), -10.0, 1e-12);
}

} // namespace
