// Step altitudes: a STEP ALTS line becomes an S/C or S/D pseudo waypoint at its
// distance from a reference waypoint, and the cruise waypoints after it take the
// step's number and altitude up to the next step waypoint. Clearing a line drops
// its waypoints back to the altitude in force before it.

#include "core/FmcSharedData.h"
#include "core/Limiters.h"
#include "core/RevisionRegistry.h"
#include "core/Units.h"
#include "flightplan/CRouteManager.h"
#include "fmc/CPerformanceManager.h"

namespace {

// Entering a line runs in two stages: the geographic stage finds a slot and has the route manager
// insert the step waypoint, then the altitude stage walks the slots after it. The stages share
// m_stepSlot, so the first must succeed before the second runs. Moving, changing, clearing and
// renumbering a line find its waypoints again through the step waypoint id in StepAlts or the step
// number held by each waypoint. Each of these paths reads altitudes from StepAlts, so the table
// must hold the new values before the call. The paths that finish their work raise m_stepChanged.
constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-FMC-005 PerformanceSteps.cpp $Revision: 1.1 $";

// Lines count from 0, so there are four: 0 to 3.
constexpr int kLastLine = 3;
constexpr double kMinStepOffset = 2.0 * Units::kNmLegacy; // m: 2 NM either way
constexpr double kMinReferenceDistance = 10.0;  // m: below it the leg distances are not yet computed

// Climb and descent steps count alike. The pointer is not tested here, so callers must rule out
// null first.
bool IsStepWayPoint(const CWayPoint* w)
{
    return w->GetType() == STEP_CLIMB_WAYPOINT || w->GetType() == STEP_DESCENT_WAYPOINT;
}

} // namespace

void CPerformanceManager::RegisterStepsVersion()
{
    AddRevision(kRevision);
}

bool CPerformanceManager::EnterStep(int line)
{
    if (!EnterGeographicStep(line))
        return false;
    // m_stepSlot still names the waypoint before the insertion, so the new step waypoint is
    // expected at m_stepSlot + 1.
    ApplyStepFrom(m_stepSlot, line);
    m_stepChanged = true;
    return true;
}

bool CPerformanceManager::EnterGeographicStep(int line)
{
    if (line < 0 || line > kLastLine) {
        m_log.WriteFormatted("CPerformanceManager::EnterGeographicStep -> Given Line >%d< invalid", line);
        return false;
    }
    if (!m_routeManager || !m_data)
        return false;
    const StepAltEntry& entry = m_data->StepAlts[line];
    double offset = entry.Offset;
    // A zero offset becomes 2 NM past the reference, so the step does not fall on the reference
    // itself. An offset of exactly 2 NM is kept.
    if (offset > -kMinStepOffset && offset < kMinStepOffset)
        offset = kMinStepOffset;
    CWayPoint* reference = m_routeManager->AcquireWayPoint(entry.ReferenceWaypointId);
    if (!reference)
        return false;
    const double start = reference->GetCumulativeDistance();
    if (start < kMinReferenceDistance) {
        m_log.WriteFormatted("CPerformanceManager::EnterGeographicStep ->No distance value for %s",
                             reference->GetName());
        return false;
    }
    const double along = start + offset;
    const int slot = m_routeManager->FindWaypointFromStart(along);
    // Stored before the test below, so after a failure it may hold a rejected slot. Use it only
    // when this method has returned true.
    m_stepSlot = slot;
    if (slot <= 0) {
        m_log.WriteFormatted("CPerformanceManager::EnterGeographicStep -> No slot found for %f ", along);
        return false;
    }
    CWayPoint* from = m_routeManager->GetWayPoint(slot);
    if (!from)
        return false;
    // The insertion distance counts from the waypoint in the slot, not from the reference. With
    // the reference at 100 km, an offset of 20 km and the slot's waypoint at 110 km, the step goes
    // 10 km after that waypoint.
    return m_routeManager->InsertGeograqphicStep(line, !entry.Descent, slot,
                                                 along - from->GetCumulativeDistance(), entry.Altitude);
}

// Walks forward from the slot after the given one. With slot 5 and step waypoints at 6 and 9, slot
// 6 is passed over, 7 and 8 take the step, and 9 ends the walk, so the later step's waypoints keep
// their own values.
void CPerformanceManager::ApplyStepFrom(int slot, int line)
{
    if (!m_routeManager || !m_data || line < 0 || line > kLastLine)
        return;
    const double altitude = m_data->StepAlts[line].Altitude;
    for (int i = slot + 1; i < m_routeManager->GetWayPointIndex(); ++i) {
        CWayPoint* w = m_routeManager->GetWayPoint(i);
        if (!w)
            continue;
        // The step's own waypoint follows the slot; the next step waypoint ends this step's reach.
        if (IsStepWayPoint(w)) {
            if (i > slot + 1)
                break;
            continue;
        }
        w->SetStep(line, altitude);
    }
    SetDescentStartAltitude();
}

void CPerformanceManager::ReapplyStep(int line)
{
    if (!m_routeManager || !m_data || line < 0 || line > kLastLine)
        return;
    const int id = m_data->StepAlts[line].StepWaypointId;
    // Without its step waypoint the line has nothing to reapply (the slot look-up would give 0).
    if (!m_routeManager->AcquireWayPoint(id))
        return;
    ApplyStepFrom(m_routeManager->GetWayPointSlot(id), line);
    m_stepChanged = true;
}

void CPerformanceManager::ModifyGeographicStep(int line)
{
    if (!m_routeManager || !m_data)
        return;
    const int b = ClampInt(0, line, kLastLine);
    // The old step waypoint goes first, so that it is not found in the slot search for the new
    // position.
    m_routeManager->DeleteThisWayPoint(m_data->StepAlts[b].StepWaypointId);
    if (!EnterGeographicStep(b))
        return;
    // The id is read again here because the look-up needs the newly inserted waypoint, not the one
    // deleted above.
    const int c = m_routeManager->GetWayPointSlot(m_data->StepAlts[b].StepWaypointId);
    const double altitude = m_data->StepAlts[b].Altitude;
    for (int i = 0; i < m_routeManager->GetWayPointIndex(); ++i) {
        CWayPoint* w = m_routeManager->GetWayPoint(i);
        if (!w || w->GetPhase() != POF_CRUISE)
            continue;
        const bool beyond = i > c + 1 && IsStepWayPoint(w);
        // When a step moves further along, waypoints up to its new position still carry its
        // number. They fall back to the altitude before the step, and so does the step waypoint
        // itself if it carries the number.
        if (w->GetStepNumber() == b && i <= c)
            CancelStep(b, w);
        if (i > c && !beyond)
            w->SetStep(b, altitude);
        if (beyond)
            break;
    }
    m_stepChanged = true;
}

void CPerformanceManager::CancelStep(int stepNumber, CWayPoint* waypoint)
{
    if (!waypoint || !m_data)
        return;
    if (stepNumber > 0) {
        const double altitude = m_data->StepAlts[ClampInt(1, stepNumber, kLastLine + 1) - 1].Altitude;
        waypoint->SetStep(stepNumber, altitude);
        m_log.WriteFormatted("CPerformanceManager::CancelStep->Reseting Tgt Alt for %s to %f",
                             waypoint->GetName(), altitude);
    } else {
        waypoint->ClearStep();
        m_log.WriteFormatted("CPerformanceManager::CancelStep->Reseting Tgt Alt for %s to Crz FL %f",
                             waypoint->GetName(), m_data->CruiseAltitude);
    }
}

void CPerformanceManager::DeleteStep(int line)
{
    if (m_data)
        ClearStep(line, m_data->CruiseAltitude, false);
}

void CPerformanceManager::ClearStep(int line, double altitude, bool failed)
{
    const int d = ClampInt(0, line, kLastLine);
    m_log.WriteFormatted("CPerformanceManager::ClearStep-> Clearing Step Alt %d", line);
    if (!m_routeManager || !m_data)
        return;
    double a = m_cruiseAltitude;
    if (d > 0)
        a = m_data->StepAlts[d - 1].Altitude;
    else if (altitude >= 1.0)
        a = altitude;
    for (int i = 0; i < m_routeManager->GetWayPointIndex(); ++i) {
        CWayPoint* w = m_routeManager->GetWayPoint(i);
        if (!w || w->GetStepNumber() != d)
            continue;
        if (d > 0) {
            w->SetStep(d, a);
            m_log.WriteFormatted("CPerformanceManager::ClearStep->Reseting Tgt Alt for %s to %f",
                                 w->GetName(), a);
        } else if (failed) {
            w->ClearStepIfNumber(0, a);
            m_log.WriteFormatted(
                "CPerformanceManager::ClearStep->Reseting Tgt Alt for %s to Crz FL %f (failed Step)",
                w->GetName(), a);
        } else {
            w->ClearStep();
            m_log.WriteFormatted("CPerformanceManager::ClearStep->Reseting Tgt Alt for %s to Crz FL %f",
                                 w->GetName(), a);
        }
    }
    // A failed step keeps its waypoint: it has been sequenced and stays in the flown plan.
    if (!failed)
        m_routeManager->DeleteThisWayPoint(m_data->StepAlts[d].StepWaypointId);
    if (d < kLastLine) {
        // The next step now starts from the altitude in force before this one.
        const int nextId = m_data->StepAlts[d + 1].StepWaypointId;
        if (CWayPoint* next = nextId > 0 ? m_routeManager->AcquireWayPoint(nextId) : nullptr) {
            next->SetTgtAlt(a, AT_ALT);
            next->SetCruiseAlt(a);
            next->SetEstimatedAlt(a);
        }
    }
    m_stepChanged = true;
}

// The altitude comes from the target line, so StepAlts must be rearranged before this call.
// Waypoints moved from 1 to 2 can no longer be told from those already numbered 2, so the order
// matters when several lines move.
void CPerformanceManager::RenumberStep(int line, int oldNumber)
{
    if (!m_routeManager || !m_data)
        return;
    const int to = ClampInt(0, line, kLastLine);
    const int from = ClampInt(0, oldNumber, kLastLine);
    const double altitude = m_data->StepAlts[to].Altitude;
    for (int i = 0; i < m_routeManager->GetWayPointIndex(); ++i) {
        CWayPoint* w = m_routeManager->GetWayPoint(i);
        if (w && w->GetStepNumber() == from)
            w->SetStep(to, altitude);
    }
    m_stepChanged = true;
}

void CPerformanceManager::StepAltsChanged() {}

void CPerformanceManager::ChangeStepPosition(int line)
{
    ModifyGeographicStep(line);
}

void CPerformanceManager::ChangeStepAltitude(int line)
{
    // Only the altitude is spread again; the step waypoint stays where it is. The update is
    // requested even when the line has no step waypoint.
    ReapplyStep(line);
    RequestUpdate();
}

void CPerformanceManager::MoveStep(int line, int oldLine)
{
    RenumberStep(line, oldLine);
}

bool CPerformanceManager::HasAltitudeConstraint(const CWayPoint& waypoint)
{
    return waypoint.HasAltConstraint();
}
