/*
 * Runs RTLoop on a fake clock to check its pacing, start and stop states, message handling and
 * timing statistics without real waiting. The clock moves a little at each reading and jumps when
 * something sleeps, waits or plays a slow frame, so elapsed time is exact and repeatable.
 * ProbeLoop notes the start of each frame and hands control to a hook, while the pumps stand in
 * for a message dispatcher. A loop has to be started before it runs frames, and a pump or hook is
 * set before the frames that need it.
 */
#include "app/RTLoop.h"

#include "app/RTLoopMessagePump.h"
#include "platform/FakeClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr std::int64_t kReadingNs = 1000; // the fake clock moves 1 us per reading

// A loop whose frames record when they started and can be made slow.
class ProbeLoop : public RTLoop
{
public:
    ProbeLoop(int rate, FakeClock& clock) : RTLoop(rate), m_clock(clock) {}

    // The count goes up before the hook runs, so hooks see frame numbers from 1, while blockIndex
    // starts at 0.
    int OnFrame(int blockIndex, int state) override
    {
        ++frames;
        blockIndices.push_back(blockIndex);
        states.push_back(state);
        // Read before the hook, so time the hook adds lengthens the callback and does not shift
        // this frame's own start. The reading itself moves the clock by one step, which is why
        // callback times are compared with a few microseconds of tolerance.
        starts.push_back(m_clock.NowNs());
        if (onFrame)
            onFrame(frames);
        return 0;
    }

    int frames = 0;
    std::vector<int> blockIndices;
    std::vector<int> states;
    std::vector<std::int64_t> starts;
    std::function<void(int)> onFrame;

private:
    FakeClock& m_clock;
};

// Hands out a set number of messages, then reports none. A wait moves the clock by exactly the
// time asked for, so it ends on time. The clock pointer must be set before the loop can wait.
class ScriptedPump : public RTLoopMessagePump
{
public:
    bool DispatchPendingMessage() override
    {
        if (pending == 0)
            return false;
        // Counted down before the handler runs, so a handler may queue further messages by raising
        // pending.
        --pending;
        ++dispatched;
        if (onMessage)
            onMessage();
        return true;
    }
    void WaitForMessage(std::int64_t maxNanoseconds) override
    {
        ++waits;
        clock->Advance(maxNanoseconds);
    }

    FakeClock* clock = nullptr;
    int pending = 0;
    int dispatched = 0;
    int waits = 0;
    std::function<void()> onMessage;
};

struct RTLoopTest : ::testing::Test
{
    // Declared before the ScopedClock that refers to it, because members are built in this order
    // and destroyed in reverse: the clock outlives its use.
    FakeClock clock{1000000000};
    ScopedClock use{clock};

    RTLoopTest() { clock.SetStepPerReading(kReadingNs); }
};

} // namespace

TEST_F(RTLoopTest, rates_outside_1_to_1000_run_at_one_frame_per_second)
{
    for (int rate : {0, 1001, -5}) {
        RTLoop loop(rate);
        EXPECT_EQ(loop.GetRate(), 1) << rate;
        EXPECT_EQ(loop.GetTicksPerFrame(), RTLoop::kCounterFrequency) << rate;
        RTLoopTimingInfo info;
        loop.GetTimingInfo(info);
        EXPECT_DOUBLE_EQ(info.period, 1.0);
        EXPECT_EQ(info.hasCounter, 1);
    }
    ProbeLoop zero(0, clock);
    zero.Start();
    zero.RunFrames(3);
    ASSERT_EQ(zero.starts.size(), 3u);
    // Rate 0 falls back to one frame per second, so the frames must really start a second apart,
    // not just report that period.
    EXPECT_NEAR(static_cast<double>(zero.starts[2] - zero.starts[1]) * 1e-9, 1.0, 0.001);

    RTLoop sixty(60);
    // A tick is a nanosecond, and the integer division drops the fraction: 1000000000 / 60 gives
    // 16666666 ticks.
    EXPECT_EQ(sixty.GetTicksPerFrame(), RTLoop::kCounterFrequency / 60);
    EXPECT_DOUBLE_EQ(sixty.GetSecondsPerTick(), 1e-9);
}

TEST_F(RTLoopTest, stop_before_run_returns_at_once)
{
    ProbeLoop loop(60, clock);
    EXPECT_EQ(loop.Run(), 0);
    loop.Start();
    loop.Stop();
    // Run gives 0 both before the first Start and after a Stop, and RunFrames does the same
    // however many frames are asked for.
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_EQ(loop.RunFrames(5), 0);
    EXPECT_EQ(loop.frames, 0);
    EXPECT_EQ(loop.GetState(), RTLoop::kStopped);
}

TEST_F(RTLoopTest, states_start_stop_and_hold)
{
    RTLoop loop(30);
    EXPECT_EQ(loop.GetState(), RTLoop::kStopped);
    EXPECT_FALSE(loop.ToggleHold());
    EXPECT_TRUE(loop.Start());
    EXPECT_EQ(loop.GetState(), RTLoop::kRunning);
    EXPECT_TRUE(loop.ToggleHold());
    EXPECT_EQ(loop.GetState(), RTLoop::kRunningStatisticsHeld);
    EXPECT_FALSE(loop.ToggleHold());
    EXPECT_EQ(loop.GetState(), RTLoop::kRunning);
    EXPECT_TRUE(loop.Stop());
    EXPECT_EQ(loop.GetState(), RTLoop::kStopped);
}

TEST_F(RTLoopTest, frames_start_within_a_millisecond_of_their_deadlines_without_spinning)
{
    ProbeLoop loop(60, clock);
    loop.Start();
    const int readingsBefore = clock.Readings();
    EXPECT_EQ(loop.RunFrames(120), 120);
    ASSERT_EQ(loop.starts.size(), 120u);

    const std::int64_t period = RTLoop::kCounterFrequency / 60;
    for (std::size_t i = 1; i < loop.starts.size(); ++i) {
        // Lateness is measured from the previous frame's actual start, not from a fixed schedule.
        // Zero or more means no frame starts early.
        const std::int64_t late = loop.starts[i] - (loop.starts[i - 1] + period);
        EXPECT_GE(late, 0) << i;
        EXPECT_LT(late, 1000000) << i;
    }
    // The wait sleeps up to the last stretch before each deadline: with
    // sleeps that end on time a frame spins a fraction of a millisecond (the
    // clock moves 1 us per reading).
    EXPECT_GT(clock.SleptNs(), 119 * (period - RTLoop::kClockSleepNanoseconds));
    // At 1 us per reading this allows under 0.2 ms of spinning per frame on average. Spinning
    // through a whole 16.7 ms period would take over 16000 readings.
    EXPECT_LT(clock.Readings() - readingsBefore, 120 * 200);

    RTLoopStatistics s;
    loop.GetStatistics(s);
    EXPECT_EQ(s.framesRun, 120);
    EXPECT_EQ(s.intervalOverruns, 0);
    EXPECT_EQ(s.callbackOverruns, 0);
    // 120 frames have 119 intervals between them, about 1.983 s. The tolerance allows each frame a
    // millisecond.
    EXPECT_NEAR(s.totalRunTime, 119.0 / 60.0, 120 * 0.001);
    EXPECT_NEAR(s.lastInterval, 1.0 / 60.0, 0.001);
}

namespace {

// A clock whose sleeps end late as a loaded system's do: 40 to 160 us, and
// now and then (one sleep in 97) 700 us.
class LateSleepClock : public FakeClock
{
public:
    using FakeClock::FakeClock;
    void SleepNs(std::int64_t ns) override
    {
        if (ns <= 0)
            return;
        ++m_sleeps;
        // The multiplier scatters the lateness over 40000 to 159999 ns in a repeatable way: the
        // first sleep ends 47919 ns late, and the 97th 700000 ns late.
        const std::int64_t late = m_sleeps % 97 == 0 ? 700000 : 40000 + (m_sleeps * 7919) % 120000;
        FakeClock::SleepNs(ns + late);
    }

private:
    std::int64_t m_sleeps = 0;
};

// The dispatcher's waits: whole milliseconds, ending up to 0.4 ms late.
class LateWaitPump : public RTLoopMessagePump
{
public:
    explicit LateWaitPump(FakeClock& clock) : m_clock(clock) {}
    bool DispatchPendingMessage() override { return false; }
    void WaitForMessage(std::int64_t maxNanoseconds) override
    {
        ++m_waits;
        // Dividing and multiplying back cuts the wait to whole milliseconds, so 15700000 becomes
        // 15000000, and the first wait then ends 104729 ns late. A request below 1 ms keeps only
        // the lateness.
        const std::int64_t wait = maxNanoseconds / 1000000 * 1000000 + (m_waits * 104729) % 400000;
        m_clock.Advance(wait);
        waited += wait;
    }
    std::int64_t waited = 0;

private:
    FakeClock& m_clock;
    std::int64_t m_waits = 0;
};

} // namespace

TEST(RTLoopRateTest, a_minute_at_60_hz_starts_3600_frames_when_sleeps_end_late)
{
    for (bool withPump : {true, false}) {
        SCOPED_TRACE(withPump ? "waits in the dispatcher" : "no dispatcher");
        LateSleepClock clock(1000000000);
        clock.SetStepPerReading(kReadingNs);
        ScopedClock use(clock);
        LateWaitPump pump(clock);
        ProbeLoop loop(60, clock);
        if (withPump)
            loop.SetMessagePump(&pump);
        loop.Start();
        // One frame is run first to fix the start of the minute, so the sleep and reading totals
        // taken below leave out the start-up.
        loop.RunFrames(1);
        const std::int64_t first = loop.starts.front();
        const std::int64_t minute = 60 * RTLoop::kCounterFrequency;
        const std::int64_t sleptBefore = clock.SleptNs();
        const int readingsBefore = clock.Readings();
        while (loop.starts.back() < first + minute)
            loop.RunFrames(1);
        // The first frame marks time zero and is not counted. The last may start just before or
        // after the minute's end, hence the tolerance of one.
        const int inMinute = static_cast<int>(loop.starts.size()) - 1;
        EXPECT_NEAR(inMinute, 3600, 1);

        const std::int64_t period = RTLoop::kCounterFrequency / 60;
        std::int64_t worst = 0;
        for (std::size_t i = 1; i < loop.starts.size(); ++i)
            worst = std::max(worst, loop.starts[i] - (loop.starts[i - 1] + period));
        EXPECT_LT(worst, 1000000);

        // What is neither slept nor waited is spun: about 1 % of the minute.
        const std::int64_t spun = loop.starts.back() - first - (clock.SleptNs() - sleptBefore) - pump.waited;
        // 1.5 % of a minute is 0.9 s, or 250 us for each of the 3600 frames.
        EXPECT_LT(static_cast<double>(spun) / static_cast<double>(minute), 0.015);
        // A cross-check of the remainder: spinning moves the clock only through readings of 1 us,
        // so their number must account for the same time within 1 %.
        EXPECT_NEAR(static_cast<double>(spun),
                    static_cast<double>(clock.Readings() - readingsBefore) * kReadingNs,
                    0.01 * static_cast<double>(spun));
        std::printf("%s: %d frames, %.2f %% spun, worst %.0f us late\n", withPump ? "pump" : "clock",
                    inMinute, 100.0 * static_cast<double>(spun) / static_cast<double>(minute), worst * 1e-3);
    }
}

TEST_F(RTLoopTest, block_index_counts_sixteen_frames_and_means_follow_each_block)
{
    ProbeLoop loop(50, clock);
    // The first block of 16 callbacks takes 2 ms each and the second 4 ms, so each block's mean
    // can be told apart.
    loop.onFrame = [&](int frame) { clock.Advance(frame <= 16 ? 2000000 : 4000000); };
    loop.Start();
    loop.RunFrames(16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(loop.blockIndices[i], i);
    RTLoopStatistics s;
    loop.GetStatistics(s);
    EXPECT_NEAR(s.meanCallback, 0.002, 5e-6);
    EXPECT_GT(s.meanBusy, s.meanCallback);

    loop.RunFrames(16);
    EXPECT_EQ(loop.blockIndices[16], 0);
    loop.GetStatistics(s);
    // A mean over all 32 frames would be 0.003, so 0.004 shows that the second block is averaged
    // alone.
    EXPECT_NEAR(s.meanCallback, 0.004, 5e-6);
    EXPECT_NEAR(s.callbackHistory[0], 0.004, 5e-6);
}

TEST_F(RTLoopTest, one_slow_frame_counts_one_interval_overrun_and_a_second_within_120_frames_does_not)
{
    const std::int64_t period = RTLoop::kCounterFrequency / 60;
    ProbeLoop loop(60, clock);
    // Three periods, 50 ms, spent inside frame 30 make that callback too long and also make frame
    // 31 start late, so one slow frame can raise both counts.
    loop.onFrame = [&](int frame) {
        if (frame == 30 || frame == 80)
            clock.Advance(3 * period);
    };
    loop.Start();
    loop.RunFrames(100);
    RTLoopStatistics s;
    loop.GetStatistics(s);
    EXPECT_EQ(s.intervalOverruns, 1);
    EXPECT_EQ(s.callbackOverruns, 2); // callback overruns have no hold-off

    // 121 frames after the first, a slow frame counts again.
    loop.onFrame = [&](int frame) {
        // Frame 160 comes 130 frames after frame 30 but only 80 after frame 80. That it counts
        // shows the hold-off runs from the last counted overrun and is not extended by the one
        // ignored.
        if (frame == 160)
            clock.Advance(3 * period);
    };
    loop.RunFrames(100);
    loop.GetStatistics(s);
    EXPECT_EQ(s.intervalOverruns, 2);
}

TEST_F(RTLoopTest, no_interval_overrun_is_counted_in_the_first_17_frames)
{
    const std::int64_t period = RTLoop::kCounterFrequency / 30;
    ProbeLoop loop(30, clock);
    // Frame 16 takes two periods, so frame 17 starts late, still inside the warm-up: the late
    // start is ignored while the long callback is counted.
    loop.onFrame = [&](int frame) {
        if (frame == 16)
            clock.Advance(2 * period);
    };
    loop.Start();
    loop.RunFrames(30);
    RTLoopStatistics s;
    loop.GetStatistics(s);
    EXPECT_EQ(s.intervalOverruns, 0);
    EXPECT_EQ(s.callbackOverruns, 1);
}

TEST_F(RTLoopTest, maxima_show_each_frames_own_values_during_the_warm_up)
{
    ProbeLoop loop(20, clock);
    loop.onFrame = [&](int frame) { clock.Advance(frame == 10 || frame == 70 ? 5000000 : 1000000); };
    loop.Start();
    RTLoopStatistics s;
    loop.RunFrames(10);
    loop.GetStatistics(s);
    EXPECT_NEAR(s.maxCallback, 0.005, 5e-6);
    loop.RunFrames(1);
    loop.GetStatistics(s);
    EXPECT_NEAR(s.maxCallback, 0.001, 5e-6); // cleared after frame 10 was published

    loop.RunFrames(59); // frames 12 to 70
    loop.GetStatistics(s);
    EXPECT_NEAR(s.maxCallback, 0.005, 5e-6);
    loop.RunFrames(5);
    loop.GetStatistics(s);
    EXPECT_NEAR(s.maxCallback, 0.005, 5e-6); // true maxima from frame 60 on
    EXPECT_GE(s.maxBusy, s.maxCallback);

    // Resetting the statistics restarts the warm-up and clears the callback overruns.
    EXPECT_TRUE(loop.ResetStatistics());
    // Frame 76 takes 1 ms. Without the reset the 5 ms of frame 70 would still show as the maximum.
    loop.RunFrames(1);
    loop.GetStatistics(s);
    EXPECT_NEAR(s.maxCallback, 0.001, 5e-6);
    EXPECT_EQ(s.callbackOverruns, 0);
}

TEST_F(RTLoopTest, held_statistics_publish_no_callback_values)
{
    ProbeLoop loop(60, clock);
    loop.onFrame = [&](int) { clock.Advance(1000000); };
    loop.Start();
    // Held before the first frame, so no earlier callback value can remain in the statistics. Busy
    // time is still measured.
    loop.ToggleHold();
    loop.RunFrames(20);
    RTLoopStatistics s;
    loop.GetStatistics(s);
    EXPECT_EQ(loop.states.back(), RTLoop::kRunningStatisticsHeld);
    EXPECT_EQ(s.lastCallback, 0.0);
    EXPECT_EQ(s.meanCallback, 0.0);
    EXPECT_EQ(s.maxCallback, 0.0);
    EXPECT_GT(s.lastBusy, 0.0);
}

TEST_F(RTLoopTest, messages_go_before_frames_and_a_flood_starves_them)
{
    ScriptedPump pump;
    pump.clock = &clock;
    pump.pending = 500;
    ProbeLoop loop(60, clock);
    loop.SetMessagePump(&pump);
    // Starts at -1 so that a 0 afterwards proves a message was handled before the first frame.
    int framesAtLastMessage = -1;
    pump.onMessage = [&] { framesAtLastMessage = loop.frames; };
    loop.Start();
    loop.RunFrames(3);
    EXPECT_EQ(pump.dispatched, 500);
    EXPECT_EQ(framesAtLastMessage, 0);
    EXPECT_EQ(loop.frames, 3);
    // Waits block in the pump; only the last stretch before each later frame is slept.
    EXPECT_GT(pump.waits, 0);
    // Three frames have two waits between them, and each is allowed two stretches of
    // kClockSleepNanoseconds.
    EXPECT_LE(clock.SleptNs(), 2 * 2 * RTLoop::kClockSleepNanoseconds);
}

TEST_F(RTLoopTest, a_stop_from_a_message_handler_ends_run_at_its_next_pass)
{
    ScriptedPump pump;
    pump.clock = &clock;
    ProbeLoop loop(30, clock);
    loop.SetMessagePump(&pump);
    loop.onFrame = [&](int frame) {
        // The message is queued during frame 25 and dispatched before another frame can start, so
        // Run returns 25 and not 26.
        if (frame == 25)
            pump.pending = 1;
    };
    pump.onMessage = [&] { loop.Stop(); };
    loop.Start();
    EXPECT_EQ(loop.Run(), 25);
    EXPECT_EQ(loop.GetState(), RTLoop::kStopped);
}

TEST_F(RTLoopTest, without_a_counter_the_loop_paces_16_ms_frames_on_the_millisecond_timer)
{
    // Switched off before the loop is built, as the timing is checked before any frame has run.
    clock.SetHighResolutionCounter(false);
    clock.SetStepPerReading(100000); // 0.1 ms per reading
    ProbeLoop loop(60, clock);
    RTLoopTimingInfo info;
    loop.GetTimingInfo(info);
    EXPECT_EQ(info.hasCounter, 0);
    EXPECT_DOUBLE_EQ(info.period, 0.016);
    // A millisecond tick cannot hold 16.67 ms: 1000 / 60 is cut to 16, so the loop paces 62.5
    // frames per second.
    EXPECT_EQ(loop.GetTicksPerFrame(), 16);

    loop.Start();
    loop.RunFrames(10);
    for (std::size_t i = 1; i < loop.starts.size(); ++i) {
        const std::int64_t gap = loop.starts[i] - loop.starts[i - 1];
        EXPECT_GE(gap, 16000000) << i;
        EXPECT_LT(gap, 18000000) << i;
    }
    RTLoopStatistics s;
    loop.GetStatistics(s);
    EXPECT_EQ(s.lastBusy, 0.0);
    EXPECT_EQ(s.maxBusy, 0.0);
}

TEST_F(RTLoopTest, set_rate_changes_the_pacing_but_not_the_period)
{
    RTLoop loop(30);
    loop.SetRate(60);
    EXPECT_EQ(loop.GetTicksPerFrame(), RTLoop::kCounterFrequency / 60);
    RTLoopTimingInfo info;
    loop.GetTimingInfo(info);
    // The reported period still belongs to the rate given at construction, 30, although the ticks
    // per frame now follow 60.
    EXPECT_NEAR(info.period, 1.0 / 30.0, 1e-8);
    // An out-of-range rate is ignored here and the pacing stays at 60, unlike in the constructor,
    // which falls back to 1.
    loop.SetRate(0);
    EXPECT_EQ(loop.GetTicksPerFrame(), RTLoop::kCounterFrequency / 60);
}
