#include "app/SimulationTime.h"

#include "core/Limiters.h"
#include "core/RevisionRegistry.h"
#include "platform/Clock.h"

#include <cmath>

namespace {
const char kSourceRevision[] = "%Z% KW-P-0001-02 ZZ-APP-005 SimulationTime.cpp $Revision: 1.2 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 ZZ-APP-005 SimulationTime.h $Revision: 1.1 $";

constexpr double kDegreesPerHour = 15.0;
constexpr int kSecondsPerHour = 3600;
constexpr int kMaxZoneHours = 12;

// Whole hours east of Greenwich, truncated towards zero and kept within -12..12. A value
// that is not a number counts as 0 (a double outside int range cannot be truncated to int).
int ZoneHours(double longitudeDegrees)
{
    const double hours = longitudeDegrees / kDegreesPerHour;
    if (std::isnan(hours)) {
        return 0;
    }
    const double bounded = hours < -100.0 ? -100.0 : (hours > 100.0 ? 100.0 : hours);
    return ClampInt(-kMaxZoneHours, static_cast<int>(bounded), kMaxZoneHours);
}

// Seconds since 1970 in the record's 32-bit word; the sum wraps instead of overflowing.
std::int32_t AddSeconds(std::int32_t base, std::int64_t seconds)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(base) + seconds));
}
} // namespace

void SimulationTime::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "SimulationTime", {kSourceRevision, kHeaderRevision});
}

SimulationTime::SimulationTime(GenericSimSharedMemory* record) : m_record(record)
{
    RegisterVersion();
    if (m_record != nullptr) {
        m_record->simulatedTime.utc = 0;
    }
    Reset();
}

void SimulationTime::Reset()
{
    SetStartTime(static_cast<std::int32_t>(GetClock().WallTime()));
}

void SimulationTime::SetStartTime(std::int32_t seconds)
{
    m_startTime = seconds;
    m_elapsed = 0.0;
    m_wholeSeconds = 0;
}

void SimulationTime::Step(double dt)
{
    m_elapsed += dt;
    m_wholeSeconds = static_cast<std::int32_t>(std::trunc(m_elapsed));
    if (m_record == nullptr) {
        return;
    }
    const std::int32_t utc = AddSeconds(m_startTime, m_wholeSeconds);
    const double longitude = m_record->aircraftState.longitudeDegrees;
    m_record->simulatedTime.utc = utc;
    m_record->simulatedTime.localTime =
        AddSeconds(utc, static_cast<std::int64_t>(kSecondsPerHour) * ZoneHours(longitude));
}
