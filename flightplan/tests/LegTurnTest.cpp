// The fly-by turn between two legs: the included angle and side from the two
// courses, across north and across 180, the course changes that make no turn,
// and the radius at the bank of the included angle.

#include "flightplan/LegTurn.h"

#include <gtest/gtest.h>

namespace {

TEST(LegTurnTest, a_right_angle_at_120_mps_is_flown_at_30_degrees_of_bank)
{
    double angle = 0.0;
    int direction = -1;
    ASSERT_TRUE(TurnAngle(0.0, 90.0, &angle, &direction));
    EXPECT_DOUBLE_EQ(angle, 90.0);
    EXPECT_EQ(direction, 0); // left
    EXPECT_NEAR(TurnRadius(90.0, 120.0), 2461.6, 0.1);
    // Every turn above 10 degrees of included angle has the same bank.
    EXPECT_DOUBLE_EQ(TurnRadius(11.0, 120.0), TurnRadius(170.0, 120.0));
    EXPECT_EQ(TurnRadius(90.0, 0.5), 0.0);
}

TEST(LegTurnTest, the_included_angle_and_side_of_a_course_change)
{
    struct Case
    {
        double outbound;
        double inbound;
        double angle;
        int direction;
    };
    const Case cases[] = {
        {92.0, 90.0, 178.0, kTurnRight},
        {88.8, 90.0, 178.8, kTurnLeft},   // just past the 1.1 degree threshold
        {10.0, 350.0, 160.0, kTurnRight}, // across north
        {350.0, 10.0, 160.0, kTurnLeft},
        {181.0, 179.0, 178.0, kTurnRight}, // across 180
        {-179.0, 179.0, 178.0, kTurnRight},
        {179.0, 181.0, 178.0, kTurnLeft},
        {260.0, 90.0, 10.0, kTurnRight}, // 170 degrees of course change
        {280.0, 90.0, 10.0, kTurnLeft},
        {450.0, 0.0, 90.0, kTurnRight}, // courses beyond a turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outbound << " after " << c.inbound);
        double angle = 0.0;
        int direction = -1;
        ASSERT_TRUE(TurnAngle(c.outbound, c.inbound, &angle, &direction));
        EXPECT_NEAR(angle, c.angle, 1e-9);
        EXPECT_EQ(direction, c.direction);
    }
    double angle = 0.0;
    EXPECT_TRUE(TurnAngle(0.0, 90.0, &angle, nullptr));
    EXPECT_DOUBLE_EQ(angle, 90.0);
    int direction = -1;
    EXPECT_TRUE(TurnAngle(0.0, 90.0, nullptr, &direction));
    EXPECT_EQ(direction, kTurnLeft);
}

TEST(LegTurnTest, small_course_changes_and_reversals_give_no_turn)
{
    double angle = 0.0;
    int direction = 0;
    EXPECT_FALSE(TurnAngle(91.0, 90.0, &angle, &direction));
    ASSERT_TRUE(TurnAngle(92.0, 90.0, &angle, &direction));
    EXPECT_DOUBLE_EQ(angle, 178.0);
    EXPECT_EQ(direction, 1); // right

    for (const double outbound : {90.0, 89.0, 91.05, 450.0, -270.0, 270.0}) {
        SCOPED_TRACE(outbound);
        double untouched = -1.0;
        int side = -1;
        EXPECT_FALSE(TurnAngle(outbound, 90.0, &untouched, &side));
        EXPECT_EQ(untouched, -1.0);
        EXPECT_EQ(side, -1);
    }
    EXPECT_FALSE(TurnAngle(0.5, 359.5, &angle, &direction)); // 1 degree across north
    EXPECT_FALSE(TurnAngle(90.0, 270.0, &angle, &direction));
}

TEST(LegTurnTest, the_radius_follows_the_bank_of_the_included_angle_within_its_limits)
{
    struct Case
    {
        double includedAngle;
        double speed;
        double radius;
    };
    // v^2 / (tan(bank) * 1.15 * 9.8065) + 250 m, the bank three times the included angle up to 30 degrees.
    const Case cases[] = {
        {90.0, 120.0, 2461.62},  {10.0, 120.0, 2461.62}, {5.0, 120.0, 5015.39}, // 15 degrees of bank
        {1.0, 120.0, 24614.35},                                                 // 3 degrees
        {90.0, 200.0, 6393.40},  {90.0, 1.0, 250.15},                        // the slowest speed that turns
        {90.0, 1000.0, 75000.0}, {1.0, 300.0, 75000.0},  {0.03, 120.0, 0.0}, // below 0.1 degree of bank
        {90.0, 0.99, 0.0},       {90.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.includedAngle << " deg at " << c.speed << " m/s");
        EXPECT_NEAR(TurnRadius(c.includedAngle, c.speed), c.radius, 0.01);
    }
}

} // namespace
