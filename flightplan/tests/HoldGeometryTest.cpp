// The hold's course logic: the entry sectors and their bounds for both turn
// sides, the commanded course turned across north and snapped to its target,
// the turn-point and capture tests, and the entry manoeuvres' timing.

#include "flightplan/HoldGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(HoldGeometryTest, the_entry_follows_the_sector_of_the_heading_and_a_bound_belongs_to_the_higher_sector)
{
    struct Case
    {
        double commandedCourse;
        double holdAngle;
        HoldEntry right;
        HoldEntry left;
    };
    // theta = 360 - commanded course + hold angle, wrapped once into 0..360.
    const Case cases[] = {
        {90.0, 90.0, HoldEntry::Direct, HoldEntry::Direct},       // theta 0
        {90.0, 179.9, HoldEntry::Direct, HoldEntry::Direct},      // 89.9
        {90.0, 180.0, HoldEntry::TearDrop, HoldEntry::Parallel},  // 90
        {90.0, 269.9, HoldEntry::TearDrop, HoldEntry::Parallel},  // 179.9
        {90.0, 270.0, HoldEntry::Parallel, HoldEntry::TearDrop},  // 180
        {90.0, 359.9, HoldEntry::Parallel, HoldEntry::TearDrop},  // 269.9
        {90.0, 0.0, HoldEntry::Direct, HoldEntry::Direct},        // 270
        {90.0, 89.9, HoldEntry::Direct, HoldEntry::Direct},       // 359.9
        {0.0, 0.0, HoldEntry::Direct, HoldEntry::Direct},         // 360 wraps to 0
        {0.0, 120.0, HoldEntry::TearDrop, HoldEntry::Parallel},   // 480 wraps to 120
        {350.0, 150.0, HoldEntry::TearDrop, HoldEntry::Parallel}, // 160
        {350.0, 200.0, HoldEntry::Parallel, HoldEntry::TearDrop}, // 210
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "course " << c.commandedCourse << " hold angle " << c.holdAngle);
        EXPECT_EQ(ChooseHoldEntry(c.commandedCourse, c.holdAngle, false), c.right);
        EXPECT_EQ(ChooseHoldEntry(c.commandedCourse, c.holdAngle, true), c.left);
    }
}

TEST(HoldGeometryTest,
     the_commanded_course_turns_by_its_step_across_north_and_takes_the_target_within_20_degrees)
{
    struct Case
    {
        double course;
        double target;
        double rate;
        bool turnLeft;
        double expected;
    };
    const Case cases[] = {
        {100.0, 200.0, 0.25, false, 100.25}, {100.0, 0.0, 0.25, true, 99.75},
        {100.0, 0.0, -0.15, true, 100.15},   // a negative rate turns the other way
        {0.1, 180.0, 0.25, true, 359.85},    // below 0 gains 360
        {359.9, 180.0, 0.25, false, 0.15},   // above 360 loses 360
        {170.0, 190.0, 0.25, false, 190.0},  // 19.75 off: snapped
        {169.0, 190.0, 0.25, false, 169.25}, // 20.75 off: still turning
        {350.0, 5.0, 0.25, false, 5.0},      // snapped across north
        {10.0, 355.0, 0.1, true, 355.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.course << " toward " << c.target << " by " << c.rate);
        EXPECT_NEAR(TurnHoldCourse(c.course, c.target, c.rate, c.turnLeft), c.expected, 1e-9);
    }
    EXPECT_TRUE(IsWithinAngle(355.0, 5.0, 15.0));
    EXPECT_TRUE(IsWithinAngle(100.0, 114.9, 15.0));
    EXPECT_FALSE(IsWithinAngle(100.0, 115.1, 15.0));
    EXPECT_DOUBLE_EQ(HoldPerpendicular(90.0, true), 180.0);
    EXPECT_DOUBLE_EQ(HoldPerpendicular(30.0, false), 300.0);
}

TEST(HoldGeometryTest, the_turn_point_is_reached_at_it_close_to_it_flying_away_or_after_5_seconds_flying_away)
{
    struct Case
    {
        double distance;
        bool receding;
        double recedingTime;
        HoldLegReach reach;
    };
    const Case cases[] = {
        {499.9, false, 0.0, HoldLegReach::AtPoint},
        {499.9, true, 9.0, HoldLegReach::AtPoint}, // the first that applies
        {500.0, false, 0.0, HoldLegReach::NotYet},
        {4499.0, true, 0.1, HoldLegReach::CloseAndReceding},
        {4500.0, true, 0.1, HoldLegReach::NotYet},
        {4400.0, false, 0.0, HoldLegReach::NotYet},
        {20000.0, true, 5.0, HoldLegReach::NotYet},
        {20000.0, true, 5.01, HoldLegReach::RecedingTooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.distance << " m receding " << c.receding << " for " << c.recedingTime);
        EXPECT_EQ(ReachOfHoldLeg(c.distance, c.receding, c.recedingTime), c.reach);
    }
}

TEST(HoldGeometryTest, the_turns_over_the_fix_and_at_the_far_end_end_by_wind_time_and_distance)
{
    // The wait on the perpendicular heading: 0.9 s per m/s of crosswind, at most 28 s.
    EXPECT_FALSE(UpWindLegDone(8.9, -10.0, true, 10000.0, 120.0));
    EXPECT_TRUE(UpWindLegDone(9.1, -10.0, true, 10000.0, 120.0));
    EXPECT_FALSE(UpWindLegDone(27.9, 50.0, true, 10000.0, 120.0));
    EXPECT_TRUE(UpWindLegDone(28.1, 50.0, true, 10000.0, 120.0));
    EXPECT_FALSE(UpWindLegDone(30.0, 0.0, false, 10000.0, 120.0)); // closing on the entry position
    EXPECT_FALSE(UpWindLegDone(30.0, 0.0, true, 4800.0, 120.0));   // not 40 s of flight away
    EXPECT_TRUE(UpWindLegDone(30.0, 0.0, true, 4801.0, 120.0));

    struct Case
    {
        double offset;
        double oppositeCrosswind;
        bool captured;
    };
    // 20 degrees moved by a fifth of the opposite crosswind, within 5..40.
    const Case cases[] = {
        {19.9, 0.0, true},    {-19.9, 0.0, true},  {20.0, 0.0, false},
        {29.9, 50.0, true},   {30.0, 50.0, false}, {39.9, 500.0, true},
        {40.0, 500.0, false}, {4.9, -500.0, true}, {5.0, -500.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << " deg with " << c.oppositeCrosswind << " m/s");
        EXPECT_EQ(InboundCaptured(c.offset, c.oppositeCrosswind), c.captured);
    }
    EXPECT_DOUBLE_EQ(OutboundTurnDelay(true), 10.0);
    EXPECT_DOUBLE_EQ(OutboundTurnDelay(false), 0.0);
}

TEST(HoldGeometryTest, the_entry_legs_are_timed_within_their_bounds)
{
    struct Case
    {
        double speed;
        double distance;
        double tearDrop;
        double parallel;
    };
    const Case cases[] = {
        {120.0, 12000.0, 100.0, 30.0}, // 3000 m / 120 m/s = 25 s: the parallel floor
        {120.0, 1200.0, 40.0, 30.0},   // tear-drop floor
        {120.0, 60000.0, 300.0, 30.0}, // tear-drop ceiling
        {100.0, 12000.0, 40.0, 30.0},  // not above 100 m/s: the floors
        {70.0, 12000.0, 40.0, 30.0},
        {100.1, 3500.0, 40.0, 30.0}, // 3000 m / 100.1 m/s = 29.97 s: the parallel floor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " m/s over " << c.distance << " m");
        EXPECT_NEAR(TearDropTime(c.speed, c.distance), c.tearDrop, 1e-9);
        EXPECT_NEAR(ParallelLegTime(c.speed), c.parallel, 1e-9);
    }
}

TEST(HoldGeometryTest, the_parallel_entry_flies_away_turns_back_then_joins_the_inbound_course)
{
    // A right-turn hold inbound 090: away on 315, the turn back toward the outbound course.
    const ParallelEntry right{90.0, 270.0, false, 200.0, 30.0};
    bool joined = true;
    EXPECT_DOUBLE_EQ(StepParallelEntry(right, 29.9, 0.0, &joined), 315.0);
    EXPECT_FALSE(joined);
    EXPECT_DOUBLE_EQ(StepParallelEntry(right, 30.0, 315.0, &joined), 314.85); // -0.15 a step, right side
    EXPECT_DOUBLE_EQ(StepParallelEntry(right, 119.9, 100.0, &joined), 99.85);
    EXPECT_FALSE(joined);
    // From four first legs on: the turn toward the inbound course until the track is within 45 degrees.
    EXPECT_DOUBLE_EQ(StepParallelEntry(right, 120.0, 200.0, &joined), 199.75);
    EXPECT_FALSE(joined);
    const ParallelEntry established{90.0, 270.0, false, 134.9, 30.0};
    EXPECT_DOUBLE_EQ(StepParallelEntry(established, 120.0, 150.0, &joined), 90.0);
    EXPECT_TRUE(joined);

    const ParallelEntry left{90.0, 270.0, true, 0.0, 40.0};
    EXPECT_DOUBLE_EQ(StepParallelEntry(left, 0.0, 0.0, nullptr), 225.0);
    EXPECT_DOUBLE_EQ(StepParallelEntry(left, 40.0, 225.0, nullptr), 225.15);
    EXPECT_DOUBLE_EQ(StepParallelEntry(left, 160.0, 225.0, nullptr), 225.25);
}

} // namespace
