/*
 * Runs the clock against a shared record and checks its display texts, its chronometer and the
 * time it puts on a data bus. The tests write buttons, power and time into the record, call Update
 * and read the results back from the same record. The chronometer state is asked from the clock
 * itself, because the display alone cannot tell a stopped count from a running one.
 */
#include "core/BusSignals.h"
#include "systems/KWP0001_02_Clock.h"
#include "systems/tests/SensorTestRecord.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr double kDt = 4.0 / 60.0;

// The record comes from the SensorTestRecord base, which is constructed before the clock that
// takes a pointer to it.
struct ClockTest : ::testing::Test, SensorTestRecord
{
    ClockTest()
    {
        PowerBuses(true);
        // 43200 s is 12 h and 754 s is 12 min 34 s, so this agrees with the hours, minutes and
        // seconds set below.
        R().simulatedTime.utc = 43200 + 754;
        R().displayOutputs.sd.permanent.utcHours = 12;
        R().displayOutputs.sd.permanent.utcMinutes = 12;
        R().displayOutputs.sd.permanent.utcSeconds = 34;
        clock = std::make_unique<KWP0001_02_Clock>(record.get());
    }
    void Press()
    {
        R().panels.clockButtons[1][3] = 1;
        clock->Update(kDt);
        // The release is written after the step, so the clock sees it only at the next Update.
        R().panels.clockButtons[1][3] = 0;
    }
    void RunSeconds(double seconds)
    {
        // Adding 0.5 rounds to the nearest step; plain truncation could lose one when the quotient
        // falls just below a whole number.
        const int steps = static_cast<int>(seconds / kDt + 0.5);
        for (int i = 0; i < steps; ++i)
            clock->Update(kDt);
    }
    std::string Chrono() const { return std::string(record->mcduFms.clockChronoText, 4); }
    std::string Utc() const { return std::string(record->mcduFms.clockUtcText, 6); }
    std::unique_ptr<KWP0001_02_Clock> clock;
};

TEST_F(ClockTest, shows_utc_and_puts_the_simulated_time_on_data_bus_3)
{
    clock->Update(kDt);
    EXPECT_EQ(Utc(), "121234");
    EXPECT_EQ(Chrono(), "0000");
    std::int32_t seconds = 0;
    // Bus 3 is element 2 of the array, while SlotValid takes the bus number itself.
    std::memcpy(&seconds, R().buses[2].signal[bussignal::kClockTime].slot[0].value, sizeof seconds);
    EXPECT_EQ(seconds, 43954);
    EXPECT_TRUE(SlotValid(3, bussignal::kClockTime, 0));
    EXPECT_EQ(R().buses[2].lriHealth[KWP0001_02_Clock::kLri], 1);
}

TEST_F(ClockTest, presses_cycle_ready_running_stopped_reset_ready)
{
    EXPECT_EQ(clock->GetChronometerState(), KWP0001_02_Clock::Ready);
    Press();
    EXPECT_EQ(clock->GetChronometerState(), KWP0001_02_Clock::Running);
    // The extra half second keeps the count away from a whole second, where rounding of 1/15 s
    // steps could decide the digits.
    RunSeconds(30.5);
    EXPECT_EQ(Chrono(), "0030");
    Press();
    EXPECT_EQ(clock->GetChronometerState(), KWP0001_02_Clock::Stopped);
    RunSeconds(10.0);
    EXPECT_EQ(Chrono(), "0030");
    Press();
    EXPECT_EQ(clock->GetChronometerState(), KWP0001_02_Clock::Reset);
    clock->Update(kDt); // the reset lasts one step
    EXPECT_EQ(clock->GetChronometerState(), KWP0001_02_Clock::Ready);
    EXPECT_EQ(Chrono(), "0000");
}

TEST_F(ClockTest, sixty_seconds_still_show_0060_and_61_show_0100)
{
    Press();
    // A time step that adds up exactly.
    for (int i = 0; i < 120; ++i)
        clock->Update(0.5);
    EXPECT_EQ(Chrono(), "0060");
    clock->Update(0.5);
    clock->Update(0.5);
    EXPECT_EQ(Chrono(), "0100");
}

TEST_F(ClockTest, past_98_min_59_s_the_chronometer_restarts_from_zero_and_keeps_running)
{
    Press();
    // 5939 s is 98 min 59 s. The half second carries the count past it, and after the restart too
    // little has passed to show a second.
    RunSeconds(5939.0 + 0.5);
    EXPECT_EQ(clock->GetChronometerState(), KWP0001_02_Clock::Running);
    EXPECT_EQ(Chrono(), "0000");
    RunSeconds(5.0);
    EXPECT_EQ(Chrono(), "0005");
}

TEST_F(ClockTest, power_loss_blanks_and_clears_but_a_running_chronometer_continues_from_zero)
{
    Press();
    RunSeconds(20.0);
    PowerBuses(false);
    clock->Update(kDt);
    EXPECT_EQ(Utc(), "      ");
    EXPECT_EQ(Chrono(), "    ");
    EXPECT_FALSE(SlotValid(3, bussignal::kClockTime, 0));
    EXPECT_EQ(R().buses[2].lriHealth[KWP0001_02_Clock::kLri], 0);
    PowerBuses(true);
    // The 20 s counted before the power loss are gone, but the running state survives: the display
    // shows 3 and not 23.
    RunSeconds(3.0);
    EXPECT_EQ(Chrono(), "0003");
    EXPECT_EQ(clock->GetChronometerState(), KWP0001_02_Clock::Running);
}

TEST_F(ClockTest, the_light_test_lights_every_segment_only_while_powered)
{
    R().annunciatorLightTest = 1;
    clock->Update(kDt);
    EXPECT_EQ(Utc(), "888888");
    EXPECT_EQ(Chrono(), "8888");
    // The light test is still on here, so the blank text shows that missing power takes
    // precedence.
    PowerBuses(false);
    clock->Update(kDt);
    EXPECT_EQ(Utc(), "      ");
}

} // namespace
