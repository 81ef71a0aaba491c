// The pseudo and special waypoints kept in step with the predictions: the
// climb and descent speed-limit points, the holding speed of the holds, and
// the speed and level of the departure runway waypoint. The approach and
// go-around predictions are empty.
#include "core/FmcSharedData.h"
#include "core/Limiters.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "fmc/CPerformanceManager.h"

namespace {

constexpr int kPreflight = 1;
constexpr int kClimb = 3;
constexpr int kCruise = 4;
constexpr int kGoAround = 7;

constexpr float kPassedMargin = 100.0f;       // m
constexpr double kLowestRunwaySpeed = 50.0;   // m/s
constexpr double kHighestRunwaySpeed = 150.0; // m/s

} // namespace

void CPerformanceManager::RefreshClimbSpeedLimitPoint()
{
    if (!m_routeManager || !m_data)
        return;
    m_routeManager->DeleteClbAccelWayPoint();
    const bool discontinuity = m_routeManager->HasDiscontinuity();
    const bool passed =
        static_cast<float>(m_data->ClimbSpeedLimit.Altitude) < m_data->FmsInputs.altitude - kPassedMargin;
    const int phase = m_data->FmsPhase;
    // In CRUISE the point stays while the aircraft is not yet 100 m above the limit.
    if (phase >= kPreflight && phase <= kCruise && !passed && !discontinuity)
        m_routeManager->InsertClbSpdLim();
}

void CPerformanceManager::RefreshDescentSpeedLimitPoint()
{
    if (!m_routeManager || !m_data)
        return;
    m_routeManager->DeleteDesDecelWayPoint();
    const bool passed =
        m_data->FmsInputs.altitude + kPassedMargin < static_cast<float>(m_data->DescentSpeedLimit.Altitude);
    const int phase = m_data->FmsPhase;
    if (phase >= kPreflight && phase <= kClimb)
        m_routeManager->InsertDescentSpdLim();
    else if (phase >= kCruise && phase <= kGoAround && !passed)
        m_routeManager->InsertDescentSpdLim();
}

void CPerformanceManager::SetHoldSpeeds()
{
    if (!m_routeManager || !m_data)
        return;
    // Both fits hold at the A330 data's green dot.
    const double speed = m_a330Tables.GetGreenDotSpeed(m_data->GW_NOW);
    const int end = GetPredictionEnd();
    for (int slot = 1; slot < end - 1; ++slot) {
        CWayPoint* w = m_routeManager->GetWayPoint(slot);
        if (w && w->GetType() == HOLD_WAYPOINT)
            w->SetTgtCas(speed);
    }
}

void CPerformanceManager::SetRunwaySpeed(double speed)
{
    if (!m_routeManager)
        return;
    CWayPoint* from = m_routeManager->GetWayPoint(0);
    if (!from || from->GetPhase() != POF_RUNWAY)
        return;
    const double s = Clamp(kLowestRunwaySpeed, speed, kHighestRunwaySpeed);
    // Written only on a change, so that a speed set on the waypoint since is kept.
    if (s != m_lastRunwaySpeed)
        from->SetTgtVtas(s);
    m_lastRunwaySpeed = s;
}

void CPerformanceManager::SetRunwayCruiseAlt()
{
    if (!m_routeManager)
        return;
    CWayPoint* from = m_routeManager->GetWayPoint(0);
    CWayPoint* to = m_routeManager->GetWayPoint(1);
    if (from && to && from->GetPhase() == POF_RUNWAY)
        from->SetCruiseAlt(to->GetTgtAlt());
}

void CPerformanceManager::PredictApproach() {}

void CPerformanceManager::PredictGoAround() {}
