#pragma once
// The process-wide clock: steady nanosecond time, sleeping and the wall-clock
// time. Everything that reads a clock or sleeps takes it from GetClock(), so
// that tests can install a FakeClock that advances without waiting.
#include <cstdint>
#include <ctime>

class Clock
{
public:
    virtual ~Clock() = default;

    // Steady time in nanoseconds from an arbitrary origin; never goes back.
    virtual std::int64_t NowNs() = 0;
    // Sleeps for at least the given time (nothing for zero or less).
    virtual void SleepNs(std::int64_t ns) = 0;
    // Calendar time, seconds since 1970 (UTC).
    virtual std::time_t WallTime() = 0;
    // False when only a millisecond timer is available; the real-time loop
    // then paces itself on NowMs().
    virtual bool HasHighResolutionCounter() { return true; }

    std::int64_t NowMs() { return NowNs() / 1000000; }
    double NowSeconds() { return static_cast<double>(NowNs()) * 1e-9; }
    void SleepMs(std::int64_t ms) { SleepNs(ms * 1000000); }
};

// The clock in use: the steady clock unless a test installed another.
Clock& GetClock();

// Installs a clock (null restores the steady clock); returns the previous one.
// The caller keeps ownership and must restore before the clock dies.
Clock* SetClock(Clock* clock);

// Installs a clock for the life of the object.
class ScopedClock
{
public:
    explicit ScopedClock(Clock& clock) : m_previous(SetClock(&clock)) {}
    ~ScopedClock() { SetClock(m_previous); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* m_previous;
};
