#pragma once
// The owner of the models of the world around the aircraft: the simulation
// clock, the weather and the terrain. Stepped once per model step before the
// systems executive; the terrain runs every step, the clock and the weather
// share a 16-step cycle (the clock four steps' worth at a time on four steps,
// the weather on the four steps after them).
#include "app/ScheduleObserver.h"
#include "core/KW_ErrorReport.h"

#include <cstdint>

struct GenericSimSharedMemory;
class Weather;
class SimulationTime;
class Terrain;

class CEnvironment : public KW_ErrorReport
{
public:
    static constexpr double kResetWindScale = 0.05;

    CEnvironment();
    ~CEnvironment();

    CEnvironment(const CEnvironment&) = delete;
    CEnvironment& operator=(const CEnvironment&) = delete;

    // Builds the clock, the weather and the terrain on the record. False, with
    // the error text, when one of them cannot be created.
    bool BuildModels(GenericSimSharedMemory* record);
    // One model step. Does nothing unless every model was built.
    void Step(double dt);
    // Calm upper winds and ISA sea-level values from now on.
    void ResetWeather();
    void DeleteModels();

    Weather* GetWeather() const { return m_weather; }
    SimulationTime* GetSimulationTime() const { return m_time; }
    Terrain* GetTerrain() const { return m_terrain; }
    std::uint16_t GetCycleCounter() const { return m_counter; }
    double GetTimeStep(int i) const { return i >= 0 && i < 4 ? m_timeSteps[i] : 0.0; }
    void SetScheduleObserver(ScheduleObserver* observer) { m_observer = observer; }

private:
    Weather* m_weather = nullptr;
    SimulationTime* m_time = nullptr;
    Terrain* m_terrain = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    double m_timeSteps[4] = {};
    std::uint16_t m_counter = 0;
    ScheduleObserver* m_observer = nullptr;
};
