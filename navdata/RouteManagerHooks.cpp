// Hooks from the route main and the slot primitives to the operations of other
// subjects of the route manager. Each does nothing until its subject's
// operation is built; then its body becomes the call to that operation.

#include "navdata/CRouteManager.h"

const char* CRouteManager::HooksRevision()
{
    return "%Z% KW-P-00001-02 KW-P-0001-02-7100 RouteManagerHooks.cpp $Revision: 1.1 $";
}

// Flight-plan editing: SetStartWayPoint.
void CRouteManager::HookSetStartWayPoint(waypoint& record)
{
    SetStartWayPoint(record);
}

// Flight-plan editing: SetEndWayPoint.
void CRouteManager::HookSetEndWayPoint(waypoint& record)
{
    SetEndWayPoint(record);
}

// Flight-plan editing: SetDestinationUtc.
void CRouteManager::HookSetDestinationUtc(int utc)
{
    SetDestinationUtc(utc);
}

// Equi-time point: SetReferenceWaypoint.
void CRouteManager::HookSetReferenceWaypoint(const char* ident, int reference)
{
    SetReferenceWaypoint(ident, reference);
}

// Equi-time point: UpdateEquiTimePoint.
void CRouteManager::HookUpdateEquiTimePoint()
{
    UpdateEquiTimePoint();
}

// Waypoint sequencing: AtNextWaypoint.
bool CRouteManager::HookAtNextWaypoint()
{
    return AtNextWaypoint();
}

// Waypoint sequencing: CheckSequencePerfUpdate.
void CRouteManager::HookCheckSequencePerfUpdate(double distanceToTo)
{
    CheckSequencePerfUpdate(distanceToTo);
}

// Lateral offsets: AdjustForOffset at creation (marks the waypoint).
void CRouteManager::HookMarkOffsetAtCreation(CWayPoint* wayPoint)
{
    AdjustForOffset(wayPoint);
}

// Lateral offsets: AdjustForOffset, second form (applies the offset).
void CRouteManager::HookApplyOffset(CWayPoint* wayPoint)
{
    AdjustForOffset(wayPoint, m_block ? m_block->OffsetValue : 0.0);
}

// Holding patterns: ResetHoldFlags.
void CRouteManager::HookResetHoldFlags()
{
    ResetHoldFlags();
}

// FIX INFO: CBkgAbeam::StepTask of the reference's task.
void CRouteManager::HookStepAbeamTask(int reference)
{
    m_abeamTasks[reference].StepTask(reference);
}

// FIX INFO: CBkgRadial::StepTask of the reference's radial task.
void CRouteManager::HookStepRadialTask(int reference, int radial)
{
    m_radialTasks[reference * 3 + radial].StepTask(reference, radial);
}
