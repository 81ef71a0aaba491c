// Hooks from flight-plan editing and waypoint sequencing to the operations of
// the holds, step altitudes and equi-time point. Each does nothing until its
// subject's operation is built; then its body becomes the call to that operation.

#include "navdata/CRouteManager.h"

const char* CRouteManager::SequencingHooksRevision()
{
    return "%Z% KW-P-00001-02 KW-P-0001-02-7100 RouteSequencingHooks.cpp $Revision: 1.1 $";
}

// Equi-time point: RefreshEtpRefSlot and RefreshEtpRefId of the reference.
void CRouteManager::HookRefreshEtpReference(int reference)
{
    RefreshEtpRefSlot(reference);
    RefreshEtpRefId(reference);
}

// Holding patterns: EnterHold at the hold waypoint; a failed entry has the
// hold left at the next crossing.
bool CRouteManager::HookEnterHold(CWayPoint* hold)
{
    return EnterHold(hold);
}

// Holding patterns: SetHoldExit.
void CRouteManager::HookSetHoldExit(bool exit)
{
    SetHoldExit(exit);
}

// Step altitudes: CheckSequencedStep of the sequenced waypoint.
void CRouteManager::HookCheckSequencedStep(CWayPoint* sequenced)
{
    CheckSequencedStep(sequenced);
}

// Equi-time point: ReleaseEtpReferences.
void CRouteManager::HookReleaseEtpReferences()
{
    ReleaseEtpReferences();
}

// Equi-time point: MarkEtpReferencePassed.
void CRouteManager::HookMarkEtpReferencePassed(int uniqueId)
{
    MarkEtpReferencePassed(uniqueId);
}
