// The waypoint's arithmetic without the waypoint: the wind along the leg from
// either side of north, the ground speed, leg time and turn distance at their
// limits, the second leg window, the cruise flight level and the required-time
// tolerance near and far out.

#include "flightplan/WayPointGeometry.h"

#include "core/Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kNm = 1.0 / Units::kNmPerMetreLegacy; // m

TEST(WayPointGeometryTest, the_along_track_wind_is_the_wind_component_along_the_course_to_next)
{
    struct Case
    {
        double course;
        double speed;
        double direction; // the way the air moves
        double along;
    };
    const Case cases[] = {
        {90.0, 20.0, 90.0, 20.0},                                // from behind
        {90.0, 20.0, 270.0, -20.0},                              // head on
        {90.0, 20.0, 0.0, 0.0},                                  // across
        {0.0, 10.0, 60.0, 5.0},      {-10.0, 10.0, 350.0, 10.0}, // angles brought into 0..360 first
        {370.0, 10.0, -350.0, 10.0}, {720.0, 10.0, 180.0, -10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " m/s toward " << c.direction << " on " << c.course);
        EXPECT_NEAR(AlongTrackWind(c.course, c.speed, c.direction), c.along, 1e-9);
    }
}

TEST(WayPointGeometryTest, speeds_times_and_distances_keep_their_limits)
{
    EXPECT_DOUBLE_EQ(GroundSpeedWithinLimits(49.9), 50.0);
    EXPECT_DOUBLE_EQ(GroundSpeedWithinLimits(250.0), 250.0);
    EXPECT_DOUBLE_EQ(GroundSpeedWithinLimits(1000.1), 1000.0);

    struct LegCase
    {
        double distance;
        double speed;
        int legTime;
    };
    const LegCase legs[] = {
        {10000.0, 200.0, 50}, {10099.0, 200.0, 50}, // whole seconds, truncated
        {10000.0, 0.5, 0},    {10000.0, 1.0, 0},    {10000.0, 1.01, 9900},
        {10000.0, 0.0005, 0}, {10000.0, -50.0, 0},
    };
    for (const LegCase& c : legs) {
        SCOPED_TRACE(testing::Message() << c.distance << " m at " << c.speed << " m/s");
        EXPECT_EQ(LegTimeOfDistance(c.distance, c.speed), c.legTime);
    }
    EXPECT_DOUBLE_EQ(TimeOfDistance(1000.0, 250.0), 4.0);
    EXPECT_DOUBLE_EQ(TimeOfDistance(1000.0, 0.99), 0.0);

    EXPECT_DOUBLE_EQ(TurnDistanceWithinLimits(100.0), 250.0);
    EXPECT_DOUBLE_EQ(TurnDistanceWithinLimits(4000.0), 4000.0);
    EXPECT_DOUBLE_EQ(TurnDistanceWithinLimits(2.0e6), 1.0e6);
    EXPECT_TRUE(std::isnan(ClampWithin(0.0, std::numeric_limits<double>::quiet_NaN(), 1.0)));
}

TEST(WayPointGeometryTest, the_second_window_lies_between_its_distances_before_the_leg_end)
{
    struct Case
    {
        double legDistance;
        double d1;
        double d2;
        double start;
        double end;
    };
    const Case cases[] = {
        {10000.0, 2000.0, 5000.0, 5000.0, 8000.0},
        {10000.0, 5000.0, 2000.0, 0.0, 10000.0}, // d1 > d2: the whole leg
        {10000.0, 3000.0, 3000.0, 7000.0, 7000.0},
        {10000.0, -500.0, 12000.0, 0.0, 10000.0}, // kept on the leg
        {10000.0, 11000.0, 12000.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d1 << ".." << c.d2 << " of " << c.legDistance);
        const LegWindow window = SecondLegWindow(c.legDistance, c.d1, c.d2);
        EXPECT_DOUBLE_EQ(window.start, c.start);
        EXPECT_DOUBLE_EQ(window.end, c.end);
    }
}

TEST(WayPointGeometryTest, the_cruise_altitude_is_kept_below_22000_m_and_gives_its_flight_level)
{
    EXPECT_DOUBLE_EQ(CruiseAltitudeWithinLimits(25000.0), 22000.0);
    EXPECT_EQ(CruiseFlightLevel(22000.0), 721);
    EXPECT_DOUBLE_EQ(CruiseAltitudeWithinLimits(-10.0), 0.0);
    EXPECT_EQ(CruiseFlightLevel(0.0), 0);
    EXPECT_EQ(CruiseFlightLevel(10668.0), 350); // 35000 ft
    EXPECT_EQ(WholeFeet(10668.0), 35000);
    EXPECT_EQ(WholeFeet(0.1525), 1); // 0.5003 ft rounds up
    EXPECT_EQ(WholeFeet(0.15), 0);    // 0.492 ft rounds down
}

TEST(WayPointGeometryTest,
     a_required_time_is_met_within_a_tolerance_growing_with_the_distance_or_as_its_kind_allows)
{
    EXPECT_DOUBLE_EQ(RtaTolerance(1500.0 * kNm), 30.0);
    EXPECT_DOUBLE_EQ(RtaTolerance(1999.0 * kNm), 30.0);
    EXPECT_DOUBLE_EQ(RtaTolerance(2500.0 * kNm), 150.0);
    EXPECT_DOUBLE_EQ(RtaTolerance(3000.5 * kNm), 210.0);

    struct Case
    {
        double error; // RTA time - predicted time
        double distanceNm;
        bool atOrBefore;
        bool atOrAfter;
        bool met;
    };
    const Case cases[] = {
        {29.0, 1500.0, false, false, true},   {-29.0, 1500.0, false, false, true},
        {30.0, 1500.0, false, false, false},  {200.0, 1500.0, true, false, true}, // early, at or before
        {-200.0, 1500.0, true, false, false},                                     // late, at or before
        {-200.0, 1500.0, false, true, true},                                      // late, at or after
        {200.0, 1500.0, false, true, false},                                      // early, at or after
        {149.0, 2500.0, false, false, true},  {-150.0, 2500.0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.error << " s at " << c.distanceNm << " NM");
        EXPECT_EQ(IsRtaMet({c.error, c.distanceNm * kNm, c.atOrBefore, c.atOrAfter}), c.met);
    }
}

} // namespace
