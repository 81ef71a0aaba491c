#pragma once
// The simulation clock: turns the simulated time elapsed since the start time into the
// simulated UTC and local solar time of the shared record, in whole seconds.
#include "core/record/GenericSimSharedMemory.h"

#include <cstdint>

class SimulationTime
{
public:
    // Zeroes the simulated UTC of the record and starts the clock at the wall-clock time.
    explicit SimulationTime(GenericSimSharedMemory* record);

    // Start time = the wall-clock time now; elapsed time 0.
    void Reset();
    // Start time in seconds since 1970; elapsed time 0.
    void SetStartTime(std::int32_t seconds);
    // Advances the clock and writes UTC and local time (UTC plus whole hours from the longitude).
    void Step(double dt);

    double GetElapsed() const { return m_elapsed; }
    std::int32_t GetWholeSeconds() const { return m_wholeSeconds; }
    std::int32_t GetStartTime() const { return m_startTime; }

    static void RegisterVersion();

private:
    GenericSimSharedMemory* m_record;
    double m_elapsed = 0.0;
    std::int32_t m_wholeSeconds = 0;
    std::int32_t m_startTime = 0;
};
