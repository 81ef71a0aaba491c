// The simulation clock: simulated UTC and local solar time in whole seconds.
#include "app/SimulationTime.h"

#include "platform/FakeClock.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

constexpr std::int32_t kStart = 1700000000; // 2023-11-14 22:13:20 UTC
constexpr double kModelStep = 1.0 / 60.0;

// The members are built in this order and destroyed in reverse, so the clock exists for as long as
// the scope that refers to it.
struct SimulationTimeTest : ::testing::Test
{
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    FakeClock clock{0, kStart};
    ScopedClock scoped{clock};

    std::int32_t Utc() const { return record->simulatedTime.utc; }
    std::int32_t Local() const { return record->simulatedTime.localTime; }
};

TEST_F(SimulationTimeTest, starts_at_the_wall_clock_time_with_the_record_zeroed)
{
    // make_unique zeroes the record, so a non-zero value is planted first; otherwise the zero
    // expected below would prove nothing.
    record->simulatedTime.utc = 1234;
    SimulationTime time(record.get());
    EXPECT_EQ(Utc(), 0);
    EXPECT_EQ(time.GetStartTime(), kStart);
    EXPECT_EQ(time.GetElapsed(), 0.0);

    clock.SetWallTime(kStart + 500);
    // Leaves elapsed time to clear, so Reset must both drop it and read the moved wall clock
    // again.
    time.Step(2.5);
    time.Reset();
    EXPECT_EQ(time.GetStartTime(), kStart + 500);
    EXPECT_EQ(time.GetElapsed(), 0.0);
    EXPECT_EQ(time.GetWholeSeconds(), 0);
}

TEST_F(SimulationTimeTest, utc_counts_whole_elapsed_seconds_from_the_start_time)
{
    SimulationTime time(record.get());
    time.SetStartTime(1000);
    time.Step(0.4);
    time.Step(0.4);
    EXPECT_EQ(Utc(), 1000); // 0.8 s truncated
    // The fractions add up across steps: 0.4 three times is 1.2 s, giving one whole second.
    // Truncating each step separately would stay at 0.
    time.Step(0.4);
    EXPECT_EQ(Utc(), 1001);
    EXPECT_EQ(time.GetWholeSeconds(), 1);
    time.Step(-1.3); // back to -0.1 s: truncated towards zero
    EXPECT_EQ(time.GetWholeSeconds(), 0);
    EXPECT_EQ(Utc(), 1000);
}

TEST_F(SimulationTimeTest, local_time_adds_whole_hours_from_the_longitude)
{
    // One hour per 15 degrees, truncated towards zero and held within 12 either way: 179.9 / 15 =
    // 11.99 gives 11, and 200 / 15 = 13.3 gives 12. Not-a-number gives no offset.
    struct Case
    {
        double longitude;
        int hours;
    } cases[] = {
        {0.0, 0},      {7.5, 0},
        {14.99, 0},    {15.0, 1},
        {-14.99, 0},   {-15.0, -1},
        {179.9, 11},   {180.0, 12},
        {-179.9, -11}, {-200.0, -12},
        {200.0, 12},   {1e300, 12},
        {-1e300, -12}, {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SimulationTime time(record.get());
        time.SetStartTime(kStart);
        // Set before Step, which works out the local time from the longitude in the record.
        record->aircraftState.longitudeDegrees = c.longitude;
        time.Step(10.0);
        EXPECT_EQ(Utc(), kStart + 10) << c.longitude;
        EXPECT_EQ(Local() - Utc(), 3600 * c.hours) << c.longitude;
    }
}

TEST_F(SimulationTimeTest, four_steps_of_four_model_steps_in_sixteen_keep_real_time)
{
    // The environment owner steps the clock on four of every sixteen model steps, each time
    // with four steps' worth of time: a minute of model steps advances it a minute.
    SimulationTime time(record.get());
    time.SetStartTime(kStart);
    unsigned counter = 0;
    for (int step = 0; step < 3600; ++step) {
        // The counter runs 1 to 15, then 0, so 3600 steps make 225 rounds with four hits each: 900
        // clock steps of 4/60 s, or 60 s.
        counter = counter + 1 > 15 ? 0 : counter + 1;
        if (counter <= 3) {
            time.Step(4.0 * kModelStep);
        }
    }
    EXPECT_NEAR(time.GetElapsed(), 60.0, 1e-9);
    EXPECT_EQ(Utc(), kStart + 60);
}

TEST_F(SimulationTimeTest, the_32_bit_word_wraps_instead_of_overflowing)
{
    SimulationTime time(record.get());
    // One second past the largest value lands on the smallest. The local time then adds 90 / 15 =
    // 6 hours to that wrapped value.
    time.SetStartTime(std::numeric_limits<std::int32_t>::max());
    record->aircraftState.longitudeDegrees = 90.0;
    time.Step(1.0);
    EXPECT_EQ(Utc(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Local(), std::numeric_limits<std::int32_t>::min() + 6 * 3600);
}

TEST(SimulationTimeWithoutRecord, keeps_time_and_writes_nothing)
{
    // With no record, the elapsed time must live in the object itself; 3.5 s still reads as 3.
    SimulationTime time(nullptr);
    time.SetStartTime(5);
    time.Step(3.5);
    EXPECT_EQ(time.GetWholeSeconds(), 3);
}

} // namespace
