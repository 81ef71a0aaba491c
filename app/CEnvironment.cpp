/*
 * Creates, steps and deletes the clock, weather and terrain models, which share one simulation
 * record. BuildModels must succeed before Step has an effect, since Step returns early while one
 * of the three is missing. A counter kept between steps picks the models that run; ResetWeather
 * needs the weather model alone. DeleteModels clears the pointers, so the destructor can follow an
 * explicit call without deleting twice.
 */
#include "app/CEnvironment.h"

#include "app/SimulationTime.h"
#include "flightmodel/Weather.h"
#include "navdata/Terrain.h"

#include <new>

namespace {

const char* const kWhere = "CEnvironment::BuildModels";

} // namespace

CEnvironment::CEnvironment() = default;

CEnvironment::~CEnvironment()
{
    DeleteModels();
}

bool CEnvironment::BuildModels(GenericSimSharedMemory* record)
{
    m_record = record;
    bool ok = true;
    m_time = new (std::nothrow) SimulationTime(record);
    if (!m_time) {
        SetError3(kWhere, "Unable to create model", "SimulationTime");
        ok = false;
    }
    m_weather = new (std::nothrow) Weather(record);
    if (!m_weather) {
        SetError3(kWhere, "Unable to create model", "Weather");
        ok = false;
    }
    m_terrain = new (std::nothrow) Terrain(record);
    if (!m_terrain) {
        SetError3(kWhere, "Unable to create model", "Terrain");
        ok = false;
    }
    return ok;
}

void CEnvironment::Step(double dt)
{
    if (!m_time || !m_weather || !m_terrain)
        return;
    m_timeSteps[0] = 4.0 * dt;
    m_timeSteps[1] = 2.0 * dt;
    m_timeSteps[2] = dt;
    m_timeSteps[3] = dt / 2.0;

    // The first step after construction runs with 1, and 15 wraps to 0. The clock's larger step
    // makes up for its idle steps: with dt 0.01, 4 x 0.04 = 0.16 = 16 x 0.01.
    if (++m_counter > 15)
        m_counter = 0;

    ScheduleObserver::Note(m_observer, "Terrain::Step", 0.0);
    m_terrain->Step();
    if (m_counter <= 3) {
        ScheduleObserver::Note(m_observer, "SimulationTime::Step", m_timeSteps[0]);
        m_time->Step(m_timeSteps[0]);
    } else if (m_counter <= 7) {
        ScheduleObserver::Note(m_observer, "Weather::Step", 0.0);
        m_weather->Step();
    }
}

void CEnvironment::ResetWeather()
{
    if (!m_weather)
        return;
    m_weather->SetWindScale(kResetWindScale);
    m_weather->SetIsa();
}

void CEnvironment::DeleteModels()
{
    delete m_time;
    m_time = nullptr;
    delete m_terrain;
    m_terrain = nullptr;
    delete m_weather;
    m_weather = nullptr;
}
