#pragma once
// The frame pacer of the trainer: on the window's thread it dispatches every
// pending window message first and otherwise waits for the next frame
// deadline, then calls OnFrame once. Deadlines follow the actual frame start,
// so a late frame delays the later ones and none is made up. The wait blocks
// in the message pump until about a millisecond before the deadline, sleeps
// on the clock up to a margin for the sleep's late end (what the recent
// sleeps' late ends need, 0.1 to 1 ms) and spins the rest: frames start a
// clock reading after their deadline, so the rate holds, at the cost of a
// spin of a fraction of a millisecond a frame.
//
// All time comes from the process clock (platform/Clock.h): with a test clock
// RunFrames(n) runs n frames, statistics included, without real time passing.
#include "app/RTLoopStatistics.h"
#include "app/RTLoopTimingInfo.h"

#include <cstdint>

class RTLoopMessagePump;

class RTLoop
{
public:
    static constexpr int kRunning = 0;
    static constexpr int kRunningStatisticsHeld = 1;
    static constexpr int kStopped = 2;

    // Ticks per second of the high-resolution counter (the clock's nanoseconds).
    static constexpr std::int64_t kCounterFrequency = 1000000000;
    // Ticks per frame on the millisecond timer, whatever the rate.
    static constexpr std::int64_t kMillisecondTicksPerFrame = 16;
    // The last stretch before a deadline is slept on the clock, not waited in
    // the dispatcher (whose waits end at whole milliseconds).
    static constexpr std::int64_t kClockSleepNanoseconds = 1000000;
    // The spin before a deadline: the clock sleep's expected lateness plus a
    // headroom, at least the minimum.
    static constexpr std::int64_t kMinSpinNanoseconds = 100000;
    static constexpr std::int64_t kSpinHeadroomNanoseconds = 50000;
    static constexpr std::int64_t kInitialSleepLatenessNanoseconds = 100000;

    explicit RTLoop(int rate);
    virtual ~RTLoop();

    RTLoop(const RTLoop&) = delete;
    RTLoop& operator=(const RTLoop&) = delete;

    static void RegisterVersion();

    void Reset();
    void InitialiseTiming();
    bool Start();
    bool Stop();
    bool ToggleHold();
    int GetState() const { return m_state; }

    // Runs until the state leaves running; returns the number of frames run.
    int Run();
    // Runs at most the given number of frames, continuing the current run
    // (the first call starts one as Run does); returns the frames run by
    // this call. Returns 0 at once unless the loop is running.
    int RunFrames(int frames);

    // The frame callback: block index 0..15 within the current block of 16
    // frames, and the loop state. The result is not used.
    virtual int OnFrame(int blockIndex, int state);

    void GetStatistics(RTLoopStatistics& out) const { out = m_published; }
    bool ResetStatistics();
    void SetRate(int rate);
    void GetTimingInfo(RTLoopTimingInfo& out) const;

    // Window messages dispatched between frames; null for none. Not owned.
    void SetMessagePump(RTLoopMessagePump* pump) { m_pump = pump; }

    std::int64_t GetTicksPerFrame() const { return m_ticksPerFrame; }
    double GetSecondsPerTick() const { return m_secondsPerTick; }
    int GetRate() const { return m_rate; }

private:
    std::int64_t ReadClock() const;
    void BeginRun();
    // One pass: messages, or the wait, or one frame. True when a frame ran.
    bool Pass();
    void WaitUntilDeadline(std::int64_t now);
    std::int64_t SpinMargin() const;
    void NoteSleepLateness(std::int64_t late);
    void Publish();
    bool IsRunning() const { return m_state == kRunning || m_state == kRunningStatisticsHeld; }

    RTLoopStatistics m_published;
    bool m_hasCounter = false;
    std::int64_t m_nextDeadline = 0;
    std::int64_t m_lastFrameStart = 0;
    std::int64_t m_frequency = 0;
    std::int64_t m_frameStart = 0;
    double m_lastInterval = 0.0;
    std::int64_t m_ticksPerFrame = 0;
    double m_secondsPerTick = 0.0;
    double m_totalRunTime = 0.0;
    double m_lastCallback = 0.0;
    double m_maxBusy = 0.0;
    double m_maxCallback = 0.0;
    double m_meanCallback = 0.0;
    double m_callbackSum = 0.0;
    double m_lastBusy = 0.0;
    int m_busyFrames = 0;
    double m_period = 0.0;
    int m_rate = 0;
    int m_framesRun = 0;
    double m_busySum = 0.0;
    double m_meanBusy = 0.0;
    int m_warmUp = 0;
    int m_state = kStopped;

    // The current run: overrun threshold, hold-off counter, block index.
    bool m_inRun = false;
    double m_threshold = 0.0;
    int m_holdOff = 0;
    int m_blockIndex = 0;
    int m_intervalOverruns = 0;
    int m_callbackOverruns = 0;

    // How late the recent clock sleeps ended at worst (ns).
    std::int64_t m_sleepLateness = kInitialSleepLatenessNanoseconds;
    // The clock's reading at the last pass of a spin.
    std::int64_t m_lastSpinReading = -1;

    RTLoopMessagePump* m_pump = nullptr;
};
