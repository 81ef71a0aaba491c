#pragma once
// The real clock: std::chrono::steady_clock, sleeping with sleep_for.
#include "platform/Clock.h"

class SteadyClock : public Clock
{
public:
    std::int64_t NowNs() override;
    void SleepNs(std::int64_t ns) override;
    std::time_t WallTime() override;
};
