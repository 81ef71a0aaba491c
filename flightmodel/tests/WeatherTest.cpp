/*
 * Checks how Weather turns a shared record, a wall clock and a local time into temperature,
 * pressure and wind. The fixture pins both times and gives Weather a new record; a test writes
 * position or speed into that record, calls Step, then reads the targets from Weather and the
 * resulting values from the same record. Inputs have to be in place before Step, because the
 * targets and winds are worked out there. Expected values are mostly written as sums of their
 * parts, so a failure can be traced to one term.
 */
#include "flightmodel/Weather.h"

#include "core/MathConstants.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/Clock.h"
#include "platform/FakeClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <memory>

namespace {
// tm counts years from 1900 and months from 0, so March 2026 goes in as 126 and 2. timegm reads
// the fields as UTC, which keeps the result the same in whatever time zone the tests run.
std::time_t Utc(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return timegm(&t);
}

// Wall clock at 10:20:30 on the 15th.
struct WeatherFixture : ::testing::Test
{
    // Members are built in declaration order, so clock exists before scoped takes it and rec
    // before weather takes its raw pointer. The fixture keeps ownership of rec, which is destroyed
    // after weather.
    WeatherFixture()
        : clock(0, Utc(2026, 3, 15, 10, 20, 30)), scoped(clock),
          rec(std::make_unique<GenericSimSharedMemory>()), weather(rec.get())
    {
        SetLocalTime(Utc(2026, 7, 4, 13, 0, 0));
    }
    // The cast to 32 bits holds seconds up to January 2038, so test dates must stay below that.
    void SetLocalTime(std::time_t t) { rec->simulatedTime.localTime = static_cast<std::int32_t>(t); }
    // All four fields are overwritten, so leaving out altitude and height puts both back to zero.
    void Place(double latitude, double longitude, double altitude = 0.0, double height = 0.0)
    {
        rec->aircraftState.latitudeDegrees = latitude;
        rec->aircraftState.longitudeDegrees = longitude;
        rec->aircraftState.scenarioAltitude = altitude;
        rec->aircraftState.heightAboveTerrain = height;
    }
    FakeClock clock;
    ScopedClock scoped;
    std::unique_ptr<GenericSimSharedMemory> rec;
    Weather weather;
};
} // namespace

TEST_F(WeatherFixture, sea_level_targets_follow_latitude_longitude_date_and_local_time)
{
    Place(45.0, 0.0);
    weather.Step();
    // The sum is 20.502 - 0.833 + 0 + 2 = 21.669 degrees Celsius, or 294.82 K, which the looser
    // check below restates as one number.
    EXPECT_NEAR(weather.GetTemperatureTarget(), 20.5 * 1.0001 + (15.0 - 20.0) / 6.0 + 0.0 + 2.0 + 273.15,
                1e-9);
    EXPECT_NEAR(weather.GetTemperatureTarget(), 294.82, 0.01);
    // Hour 10, minute 20, day 15 and second 30 of the wall clock add up to 75, which puts 750 Pa
    // on top of 0.9871 of standard pressure.
    EXPECT_NEAR(weather.GetPressureTarget(),
                10.0 * (10 + 20 + 15 + 30) + 0.9871 * Units::kIsaSeaLevelPressure, 1e-6);
    EXPECT_NEAR(weather.GetPressureTarget(), 100768.0, 1.0);
    // The record values follow through the filters: 0.001 of the way per call.
    EXPECT_NEAR(rec->options.seaLevelTemperature, 288.15 + (weather.GetTemperatureTarget() - 288.15) * 0.001,
                1e-9);
    EXPECT_NEAR(rec->options.seaLevelPressure,
                Units::kIsaSeaLevelPressure +
                    (weather.GetPressureTarget() - Units::kIsaSeaLevelPressure) * 0.001,
                1e-6);
    EXPECT_DOUBLE_EQ(rec->options.weatherVariation, 0.5);
}

TEST_F(WeatherFixture, winter_nights_at_high_latitude_are_cold)
{
    Place(60.0, 0.0);
    SetLocalTime(Utc(2026, 1, 10, 4, 0, 0));
    weather.Step();
    // Against the July afternoon, the last two terms change from 0 and +2 to -10 and -8, so 5.0005
    // - 0.833 - 18 gives about -13.8 degrees Celsius, or 259.3 K.
    EXPECT_NEAR(weather.GetTemperatureTarget(), 5.0 * 1.0001 + (15.0 - 20.0) / 6.0 - 10.0 - 8.0 + 273.15,
                1e-9);
}

TEST_F(WeatherFixture, southern_latitudes_take_the_equator_pressure_ratio)
{
    Place(-30.0, 0.0);
    weather.Step();
    EXPECT_NEAR(weather.GetTemperatureTarget(), 28.0 * 1.0001 + (15.0 - 20.0) / 6.0 + 0.0 + 2.0 + 273.15,
                1e-9);
    EXPECT_NEAR(weather.GetPressureTarget(), 750.0 + 1.0028 * Units::kIsaSeaLevelPressure, 1e-6);
}

TEST_F(WeatherFixture, isa_targets_are_standard_and_the_record_converges_to_them)
{
    weather.SetIsa();
    Place(10.0, 90.0);
    // A filter gap shrinks by 0.999 per call, so 6000 calls still leave about 0.25 percent of it.
    // The 1e-9 tolerances below therefore hold only if the record starts practically at the
    // standard values.
    for (int i = 0; i < 6000; ++i) {
        weather.Step();
    }
    EXPECT_DOUBLE_EQ(weather.GetTemperatureTarget(), 288.15);
    EXPECT_DOUBLE_EQ(weather.GetPressureTarget(), Units::kIsaSeaLevelPressure);
    EXPECT_NEAR(rec->options.seaLevelTemperature, 288.15, 1e-9);
    EXPECT_NEAR(rec->options.seaLevelPressure, Units::kIsaSeaLevelPressure, 1e-9);
}

TEST_F(WeatherFixture, upper_wind_grows_with_altitude_and_scales)
{
    Place(45.0, 0.0, 11000.0, 2000.0);
    weather.Step();
    weather.SetWindScale(1.0);
    weather.Step();
    EXPECT_DOUBLE_EQ(weather.GetBlend(), 0.0);
    EXPECT_NEAR(weather.GetUpperWindSpeed(), 39.5, 1e-9);
    // The record takes the new scale in full on the next Step; this speed does not creep by 0.001
    // per call as temperature and pressure do.
    EXPECT_NEAR(rec->options.windSpeed, 39.5, 1e-9);
    weather.SetWindScale(0.05);
    weather.Step();
    EXPECT_NEAR(rec->options.windSpeed, 1.975, 1e-9);
    // The record holds degrees. North takes the cosine and east the sine with no sign change, so
    // the components point along windDirection.
    const double dir = rec->options.windDirection * MathConstants::kDegToRad;
    EXPECT_NEAR(rec->options.windNorth, 1.975 * std::cos(dir), 1e-12);
    EXPECT_NEAR(rec->options.windEast, 1.975 * std::sin(dir), 1e-12);
    EXPECT_EQ(rec->options.windDown, 0.0);
    // The scale is clamped to 0..1 and reaches the record at once, without a Step in between.
    weather.SetWindScale(3.0);
    EXPECT_DOUBLE_EQ(rec->options.weatherVariation, 1.0);
    weather.SetWindScale(-1.0);
    EXPECT_DOUBLE_EQ(rec->options.weatherVariation, 0.0);
}

TEST_F(WeatherFixture, low_down_the_wind_is_the_surface_wind_scaled_by_ground_speed)
{
    Place(45.0, 0.0, 400.0, 400.0);
    weather.SetWindScale(1.0);
    weather.Step();
    EXPECT_DOUBLE_EQ(weather.GetBlend(), 1.0);
    EXPECT_DOUBLE_EQ(rec->options.windSpeed, 0.0); // no surface wind set
    // The speed of 80 is stored as 50, as the read-back at the end shows, and a ground speed of 10
    // then halves it to 25.
    weather.SetSurfaceWind(270.0, 80.0);
    rec->aircraftState.groundSpeed = 10.0;
    weather.Step();
    EXPECT_DOUBLE_EQ(rec->options.windSpeed, 25.0); // half of the 50 m/s limit
    EXPECT_DOUBLE_EQ(rec->options.windDirection, 270.0);
    double direction = 0.0, speed = 0.0;
    weather.GetSurfaceWind(direction, speed);
    EXPECT_DOUBLE_EQ(speed, 50.0);
}

TEST_F(WeatherFixture, a_fixed_upper_wind_direction_is_filtered_towards)
{
    Place(45.0, 0.0, 11000.0, 5000.0);
    // The direction is clamped, not wrapped: 400 becomes 360, and one filter step from zero gives
    // 0.36. Wrapping to 40 would give 0.04.
    weather.SetFixedWindDirection(400.0, true);
    EXPECT_TRUE(weather.HasFixedWindDirection());
    weather.Step();
    EXPECT_NEAR(weather.GetWindDirection(), 360.0 * 0.001, 1e-12);
    weather.SetFixedWindDirection(90.0, false);
    EXPECT_FALSE(weather.HasFixedWindDirection());
}

TEST(Weather, an_unreadable_wall_clock_takes_fixed_values)
{
    // The largest 64-bit time_t lies in a year too large for the int year field of tm, so it
    // cannot be broken down into a date.
    FakeClock clock(0, std::numeric_limits<std::time_t>::max());
    ScopedClock scoped(clock);
    auto rec = std::make_unique<GenericSimSharedMemory>();
    Weather weather(rec.get());
    // Setting and clearing ISA first shows that the computed targets come back afterwards.
    weather.SetIsa();
    weather.ClearIsa();
    weather.Step();
    EXPECT_NEAR(weather.GetPressureTarget(),
                10.0 * (10.3542345 + 15.4525345 + 23.3425466 + 7.3425466) +
                    1.0028 * Units::kIsaSeaLevelPressure,
                1e-6);
}
