/*
 * Shows that code reading time through GetClock() sees a fake clock while a ScopedClock lives, and
 * the process clock again once it is destroyed.
 */
#include "platform/Clock.h"
#include "platform/FakeClock.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, a_fake_clock_replaces_the_process_clock_and_sleeps_without_waiting)
{
    Clock* steady = &GetClock();
    {
        FakeClock fake(5000000000, 86400);
        ScopedClock use(fake);
        EXPECT_EQ(&GetClock(), &fake);
        EXPECT_EQ(GetClock().NowNs(), 5000000000);
        GetClock().SleepMs(1500); // returns at once, time moves on
        // The start of 5000000000 ns plus 1500 ms slept is 6500000000 ns, read as 6500 ms.
        EXPECT_EQ(GetClock().NowMs(), 6500);
        EXPECT_EQ(fake.SleptNs(), 1500000000);
        GetClock().SleepNs(-5);
        // A negative sleep adds nothing to the total.
        EXPECT_EQ(fake.SleptNs(), 1500000000);
        EXPECT_EQ(GetClock().WallTime(), 86400);
        fake.SetHighResolutionCounter(false);
        EXPECT_FALSE(GetClock().HasHighResolutionCounter());
        fake.SetStepPerReading(10);
        std::int64_t a = GetClock().NowNs();
        // Every reading moves the fake on by the step, here 10 ns.
        EXPECT_EQ(GetClock().NowNs(), a + 10);
    }
    EXPECT_EQ(&GetClock(), steady);
    EXPECT_TRUE(GetClock().HasHighResolutionCounter());
}

TEST(Clock, the_steady_clock_never_goes_back)
{
    std::int64_t a = GetClock().NowNs();
    std::int64_t b = GetClock().NowNs();
    EXPECT_LE(a, b);
    EXPECT_GT(GetClock().WallTime(), 1600000000);
}

} // namespace
