// Winds at the waypoints: each waypoint takes the wind at its predicted
// altitude from the entries of the WIND page of its phase.
#include "core/FmcSharedData.h"
#include "core/Units.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "fmc/CPerformanceManager.h"

#include <cmath>

namespace
{
constexpr int kClimbWinds = 0;
constexpr int kCruiseWinds = 1;
constexpr int kDescentWinds = 2;
constexpr int kUsedEntries = 4;

int WindGroupOfPhase(int phase)
{
    switch (phase) {
    case POF_CRUISE:
        return kCruiseWinds;
    case POF_DESCENT:
    case POF_APPROACH:
    case POF_DESCENT_LEVEL:
        return kDescentWinds;
    default: // take-off, runway, climb, climb level, unset and above
        return kClimbWinds;
    }
}

double Normalise360Once(double direction)
{
    if (direction < 0.0)
        return direction + 360.0;
    if (direction > 360.0)
        return direction - 360.0;
    return direction;
}
} // namespace

void CPerformanceManager::CalculateAllWinds()
{
    if (!m_routeManager)
        return;
    const int count = m_routeManager->GetNumberOfWayPoints();
    for (int slot = 0; slot < count; ++slot) {
        if (CWayPoint* w = m_routeManager->GetWayPoint(slot))
            CalculateWindValues(w);
    }
}

void CPerformanceManager::CalculateWaypointWind(CWayPoint* waypoint)
{
    if (waypoint)
        CalculateWindValues(waypoint);
}

void CPerformanceManager::CalculateWindValues(CWayPoint* waypoint)
{
    if (!waypoint || !m_data)
        return;
    const WindEntry* e = m_data->Winds[WindGroupOfPhase(waypoint->GetPhase())];
    const double h = waypoint->GetEstimatedAlt();
    double speed = 0.0;
    double direction = 0.0;

    if (e[0].entered) {
        int n = 1;
        while (n < kUsedEntries && e[n].entered)
            ++n;
        if (n == 1 || h < e[0].altitude) {
            speed = e[0].speed;
            direction = e[0].direction;
        } else if (h >= e[n - 1].altitude) {
            speed = e[n - 1].speed;
            direction = e[n - 1].direction;
        } else {
            // The entries are taken in slot order as ascending levels; when the
            // pilot's order leaves h unbracketed, the nearest level gives the wind.
            int nearest = 0;
            bool bracketed = false;
            for (int k = 0; k + 1 < n; ++k) {
                if (e[k].altitude <= h && h < e[k + 1].altitude) {
                    InterpolateWind(h, e[k], e[k + 1], speed, direction);
                    bracketed = true;
                    break;
                }
                if (std::fabs(e[k + 1].altitude - h) < std::fabs(e[nearest].altitude - h))
                    nearest = k + 1;
            }
            if (!bracketed) {
                speed = e[nearest].speed;
                direction = e[nearest].direction;
            }
        }
    }

    direction = Normalise360Once(direction);
    waypoint->SetWind(speed, direction);

    const double stored = waypoint->GetWindDirection();
    const int degrees = std::isfinite(stored) && std::fabs(stored) < 1.0e6 ? static_cast<int>(stored) : 0;
    // The log line keeps its space flag on %s, which printf ignores.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
    m_log.WriteFormatted("CPerformanceManager::CalculateWindValues :: % 10s %03d %5.0f kts %9.1f",
                         waypoint->GetName(), degrees, waypoint->GetWindSpeed() * Units::kKnotsPerMpsLegacy,
                         waypoint->GetEstimatedAlt() * Units::kFeetPerMetreLegacy);
#pragma GCC diagnostic pop
}

void CPerformanceManager::InterpolateWind(double altitude, const WindEntry& lower, const WindEntry& upper,
                                          double& speed, double& direction)
{
    // Plain linear interpolation: no wrap at 360 degrees.
    const double span = upper.altitude - lower.altitude;
    const double t = span != 0.0 ? (altitude - lower.altitude) / span : 0.0;
    speed = lower.speed + (upper.speed - lower.speed) * t;
    direction = lower.direction + (upper.direction - lower.direction) * t;
}
