/*
 * Moves a stored time forward on sleeps and, by a set step, after each reading.
 */
#include "platform/FakeClock.h"

std::int64_t FakeClock::NowNs()
{
    ++m_readings;
    std::int64_t now = m_now;
    m_now += m_stepPerReading;
    return now;
}

void FakeClock::SleepNs(std::int64_t ns)
{
    if (ns <= 0)
        return;
    m_now += ns;
    m_slept += ns;
}
