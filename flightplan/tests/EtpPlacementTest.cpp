// The equi-time point's arithmetic: which reference times give an ETP, its time
// halfway between them, and the point of the plan it follows with the time still
// to fly from there.

#include "flightplan/EtpPlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(EtpPlacementTest, the_reference_times_that_give_no_etp_and_the_time_between_them)
{
    struct Case
    {
        int first;
        int second;
        EtpTimeFault fault;
    };
    const Case cases[] = {
        {1000, 3000, kEtpTimesValid},    {1000, 1010, kEtpTimesValid}, // 10 s apart is enough
        {1000, 1009, kEtpSameTime},                                    // 9 s apart is not
        {1009, 1000, kEtpSameTime}, // the same time is found before the order
        {3000, 1000, kEtpStartAfterEnd}, {0, 3000, kEtpStartInvalid},
        {-500, 3000, kEtpStartInvalid},  {-3000, 0, kEtpStartInvalid}, // in order, but the first has no time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " to " << c.second);
        EXPECT_EQ(CheckEtpTimes(c.first, c.second), c.fault);
    }
    EXPECT_EQ(EquiTime(1000, 3000), 2000);
    EXPECT_EQ(EquiTime(1000, 3001), 2000); // the half second is dropped
    EXPECT_EQ(EquiTime(86000, 90000), 88000);
}

TEST(EtpPlacementTest, the_etp_follows_the_last_point_predicted_before_its_time)
{
    // Four points a thousand seconds apart, each flown at its own speed.
    const EtpPlanPoint plan[] = {{1000, 100.0}, {2000, 200.0}, {3000, 250.0}, {4000, 0.0}};
    struct Case
    {
        int etpTime;
        int before;
        int after;
        double offset; // m
    };
    const Case cases[] = {
        {2500, 1, 2, 500 * 200.0},
        {2000, 0, 1, 1000 * 100.0}, // a point at the ETP time itself is the one after it
        {2001, 1, 2, 1 * 200.0},
        {3999, 2, 3, 999 * 250.0},
        {5000, 3, -1, 0.0}, // past the last point, at its speed of 0
        {900, -1, 0, 0.0},  // before the first point: none before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.etpTime);
        const EtpPlacement p = PlaceEtp(plan, 4, c.etpTime);
        EXPECT_EQ(p.before, c.before);
        EXPECT_EQ(p.after, c.after);
        EXPECT_DOUBLE_EQ(p.offset, c.offset);
    }
    // Without speeds (a plan not yet predicted) the times share out the leg: never the point itself.
    const EtpPlanPoint unflown[] = {{1000, 0.0, 80000.0}, {2000, 0.0, 50000.0}, {3000, 0.0, 0.0}};
    struct Share
    {
        int etpTime;
        int before;
        double offset; // m
    };
    for (const Share& c : {Share{2500, 1, 25000.0}, Share{1250, 0, 20000.0}, Share{1001, 0, 80.0}}) {
        SCOPED_TRACE(c.etpTime);
        const EtpPlacement p = PlaceEtp(unflown, 3, c.etpTime);
        EXPECT_EQ(p.before, c.before);
        EXPECT_EQ(p.after, c.before + 1);
        EXPECT_DOUBLE_EQ(p.offset, c.offset);
    }
    EXPECT_DOUBLE_EQ(PlaceEtp(unflown, 3, 3500).offset, 0.0); // past the last point: nowhere to go
    const EtpPlacement none = PlaceEtp(nullptr, 4, 2000);
    EXPECT_EQ(none.before, -1);
    EXPECT_EQ(none.after, -1);
    EXPECT_EQ(PlaceEtp(plan, 0, 2000).before, -1);
}

TEST(EtpPlacementTest, the_seconds_to_cover_a_distance)
{
    struct Case
    {
        double distance;
        double groundSpeed;
        int seconds;
    };
    const Case cases[] = {
        {10000.0, 200.0, 50},   {10050.0, 200.0, 50},                   // truncated
        {10000.0, 1.0, 0},                                              // standing still
        {10000.0, 0.5, 0},      {10000.0, -200.0, 0}, {1.0e12, 2.0, 0}, // beyond the int range
        {-10000.0, 200.0, -50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " at " << c.groundSpeed);
        EXPECT_EQ(SecondsToCover(c.distance, c.groundSpeed), c.seconds);
    }
}

} // namespace
