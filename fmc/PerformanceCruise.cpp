// Cruise predictions of the performance manager: the economy cruise Mach from
// the cost index, the cruise level, speeds and step altitudes of the waypoints
// between the T/C and the T/D, the constant-Mach segment of the VERT REV page
// and the per-waypoint cruise constraint check.
#include "core/FmcSharedData.h"
#include "core/Table.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "fmc/CPerformanceManager.h"

#include <algorithm>

namespace {

constexpr int kCruise = 4;
constexpr double kCostIndexMachRange = 0.025; // between CI 0 and CI 1000
constexpr double kMinCruiseMach = 0.40;
constexpr double kMaxCruiseMach = 0.86;
constexpr double kMinCruiseCas = 210.0 * Units::kKnotLegacy; // m/s, 210 kt
constexpr double kMaxCruiseCas = 330.0 * Units::kKnotLegacy; // m/s, 330 kt

bool IsStepPoint(int type)
{
    return type == STEP_CLIMB_WAYPOINT || type == STEP_DESCENT_WAYPOINT;
}

} // namespace

void CPerformanceManager::ComputeCruiseSpeeds()
{
    if (!m_data)
        return;
    const double hc = m_data->CruiseAltitude;
    double m = 0.0;
    if (Table* t = m_a330Tables.GetTable(8))
        m = t->Lookup2D(m_grossWeight, hc * Units::kFeetPerMetreLegacy);
    const double ci = std::clamp(m_data->CostIndex.value / 1000.0, 0.0, 1.0);
    const double e = m - (1.0 - ci) * kCostIndexMachRange;
    m_cruiseMach = std::clamp(e + m_rtaCruiseMachAdjustment, kMinCruiseMach, kMaxCruiseMach);
    CruiseSpeedsOfMach(hc, m_cruiseMach, m_cruiseCas, m_cruiseTas);
    PublishCruiseSpeeds();
    m_economyCruiseMach = e;
    double economyCas = 0.0;
    CruiseSpeedsOfMach(hc, m_economyCruiseMach, economyCas, m_economyCruiseTas);
}

void CPerformanceManager::CruiseSpeedsOfMach(double altitude, double& mach, double& cas, double& tas) const
{
    // The CAS is held within the cruise limits; a Mach outside them is flown at the limit, so
    // the TAS and the Mach then follow from the CAS at the level.
    tas = m_atmosphere.TasFromMach(mach, altitude);
    const double unclamped = m_atmosphere.CasFromTas(tas, altitude);
    cas = std::clamp(unclamped, kMinCruiseCas, kMaxCruiseCas);
    if (cas != unclamped) {
        tas = m_atmosphere.TasFromCas(cas, altitude);
        mach = m_atmosphere.MachFromTas(tas, altitude);
    }
}

bool CPerformanceManager::PublishCruiseSpeeds()
{
    if (!m_data || m_data->PredictionsUnavailable)
        return false;
    m_data->ManagedCruiseSpeed = m_cruiseTas;
    m_data->ManagedCruiseMach = m_cruiseMach;
    m_data->ManagedCruiseCas = m_cruiseCas;
    return true;
}

void CPerformanceManager::DoCruisePredictions()
{
    if (!m_data || !m_routeManager)
        return;
    const bool cruise = m_data->FmsPhase == kCruise;
    if (!((m_tocInserted || cruise) && m_todInserted)) {
        m_log.WriteLine("CPerformanceManager::DoCruisePredictions -->TOC or TOD not set");
        return;
    }
    m_log.WriteLine("CPerformanceManager::DoCruisePredictions --> Re-doing Perf Calcs CRZ");
    ComputeCruiseSpeeds();
    const int first = cruise ? 1 : m_routeManager->GetTocSlot();
    const int last = m_routeManager->GetTodSlot();
    bool afterLevel = false;
    for (int i = first + 1; i < last; ++i) {
        CWayPoint* w = m_routeManager->GetWayPoint(i);
        if (!w)
            continue;
        if (w->GetPhase() != POF_CRUISE)
            w->SetPhase(POF_CRUISE);
        w->SetTgtVtas(m_cruiseTas);
        if (!w->HasStepAltitude()) {
            afterLevel = true;
            SetWaypointTgtAlt(w, m_cruiseAltitude);
            w->SetEstimatedAlt(m_cruiseAltitude);
            continue;
        }
        const double s = w->GetStepAltitude();
        SetWaypointTgtAlt(w, s);
        if (!afterLevel) {
            w->SetEstimatedAlt(s);
        } else if (IsStepPoint(w->GetType())) {
            // The step point itself is still flown at the old level.
            w->SetEstimatedAlt(m_cruiseAltitude);
            SetWaypointTgtAlt(w, m_cruiseAltitude);
        }
        afterLevel = false;
    }
    ApplyCruiseSpeeds();
}

void CPerformanceManager::ApplyCruiseSpeeds()
{
    if (!m_data || !m_routeManager)
        return;
    ComputeCruiseSpeeds();
    const int toc = m_routeManager->GetTocSlot();
    const int tod = m_routeManager->GetTodSlot();
    for (int i = toc + 1; i < tod; ++i) {
        CWayPoint* w = m_routeManager->GetWayPoint(i);
        if (!w)
            continue;
        if (w->GetPhase() != POF_CRUISE) {
            w->ClearConstantMach();
            continue;
        }
        w->SetTgtVtas(m_cruiseTas);
        if (w->IsConstantMach())
            w->SetConstantMach(m_data->ConstantMach.mach);
    }
}

void CPerformanceManager::ApplySpeedSegment()
{
    if (!m_data)
        return;
    const ConstantMachEntry& segment = m_data->ConstantMach;
    if (!segment.machSet || !segment.startSet || !segment.endSet)
        return;
    // The idents fill their fields and need not be terminated.
    char start[sizeof segment.start + 1];
    char end[sizeof segment.end + 1];
    BoundedCopy(start, segment.start, sizeof start);
    BoundedCopy(end, segment.end, sizeof end);
    ApplyConstantMachSegment(segment.mach, start, end);
}

void CPerformanceManager::ApplyConstantMachSegment(double mach, char* startIdent, char* endIdent)
{
    if (!m_routeManager)
        return;
    ComputeCruiseSpeeds();
    const int toc = m_routeManager->GetTocSlot();
    const int tod = m_routeManager->GetTodSlot();
    for (int i = toc + 1; i < tod; ++i) {
        CWayPoint* w = m_routeManager->GetWayPoint(i);
        if (w && w->GetPhase() == POF_CRUISE) {
            w->SetTgtVtas(m_cruiseTas);
            w->ClearConstantMach();
        }
    }
    const int a = m_routeManager->FindWayPointSlot(startIdent);
    const int b = m_routeManager->FindWayPointSlot(endIdent);
    const int hi = std::max(a, b);
    for (int i = std::max(std::min(a, b), 0); i <= hi; ++i) {
        CWayPoint* w = m_routeManager->GetWayPoint(i);
        if (w && w->GetPhase() == POF_CRUISE)
            w->SetConstantMach(mach);
    }
}

void CPerformanceManager::CheckCruiseConstraint(int slot)
{
    if (!m_data || !m_routeManager || m_data->FmsPhase != kCruise)
        return;
    CWayPoint* w = m_routeManager->GetWayPoint(slot);
    if (!w)
        return;
    if (w->GetConstraint() == CSTR_UNABLE)
        w->SetConstraint(w->GetSavedConstraint());
    // In cruise each call checks one slot and skips the next.
    ++m_predictionWaypoint;
}
