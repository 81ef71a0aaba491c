/*
 * Counts nanoseconds from the steady clock's own epoch, so only differences between readings are
 * meaningful; WallTime gives calendar time instead.
 */
#include "platform/SteadyClock.h"

#include <chrono>
#include <thread>

std::int64_t SteadyClock::NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SteadyClock::SleepNs(std::int64_t ns)
{
    if (ns > 0)
        std::this_thread::sleep_for(std::chrono::nanoseconds(ns));
}

std::time_t SteadyClock::WallTime()
{
    return std::time(nullptr);
}
