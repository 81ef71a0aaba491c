#pragma once
// A clock for tests: time stands still until advanced, and sleeping advances
// it at once instead of waiting.
#include "platform/Clock.h"

class FakeClock : public Clock
{
public:
    explicit FakeClock(std::int64_t startNs = 0, std::time_t wallTime = 0) : m_now(startNs), m_wall(wallTime)
    {
    }

    std::int64_t NowNs() override;
    void SleepNs(std::int64_t ns) override;
    std::time_t WallTime() override { return m_wall; }
    bool HasHighResolutionCounter() override { return m_hasCounter; }

    void Advance(std::int64_t ns) { m_now += ns; }
    void AdvanceMs(std::int64_t ms) { m_now += ms * 1000000; }
    void SetNow(std::int64_t ns) { m_now = ns; }
    void SetWallTime(std::time_t t) { m_wall = t; }
    void SetHighResolutionCounter(bool present) { m_hasCounter = present; }
    // Time added to every reading, so that a busy wait on the clock ends.
    void SetStepPerReading(std::int64_t ns) { m_stepPerReading = ns; }

    std::int64_t SleptNs() const { return m_slept; }
    int Readings() const { return m_readings; }

private:
    std::int64_t m_now;
    std::time_t m_wall;
    bool m_hasCounter = true;
    std::int64_t m_stepPerReading = 0;
    std::int64_t m_slept = 0;
    int m_readings = 0;
};
