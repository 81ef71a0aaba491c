// Destroying waypoint objects, inheritance from the previous slot and the dump
// of the whole plan to the log.

#include "flightplan/CRouteManager.h"

// Frees waypoint objects and keeps m_slots in step with them: DeleteWayPoint destroys one object,
// and DeleteLastWayPoint and DeleteAllWayPoints call it and then clear the slot that held the
// pointer. The rest compares neighbouring slots for inheritance or reads them for the dump.
const char* CRouteManager::DeletionRevision()
{
    return "%Z% KW-P-00001-02 KW-P-0001-02-7100 RouteDeletion.cpp $Revision: 1.1 $";
}

// Does not touch m_slots, so the caller must clear the slot that held the pointer. Null is
// accepted. The hold flags and the log line need the object and so come before the delete.
void CRouteManager::DeleteWayPoint(CWayPoint* wayPoint)
{
    if (!wayPoint)
        return;
    if (wayPoint->IsHoldNext())
        ResetHoldFlags();
    m_log.WriteFormatted("CRouteManager::DeleteWayPoint->Deleting waypoint %s ", wayPoint->GetName());
    delete wayPoint;
}

// Walks the full array rather than the current count, and leaves m_wayPointIndex alone. Ids
// restart from a base that depends on which plan this is.
void CRouteManager::DeleteAllWayPoints()
{
    for (int i = 0; i < kMaxWayPoints; ++i) {
        DeleteWayPoint(m_slots[i]);
        m_slots[i] = nullptr;
        m_slotWatch[i].SetInt(-1);
        m_slotWatch[i].Remember();
    }
    m_nextUniqueId = m_secondaryPlan ? kSecondaryFirstId : kActiveFirstId;
}

// Does nothing, and leaves the count unchanged, if the plan is empty or its last slot holds no
// waypoint.
void CRouteManager::DeleteLastWayPoint()
{
    const int last = GetWayPointIndex() - 1;
    if (last < 0 || !m_slots[last])
        return;
    DeleteWayPoint(m_slots[last]);
    m_slots[last] = nullptr;
    DecrementWayPointIndex();
    ClearSlotsAbove();
    UpDateToFrom();
}

// Slot 0 has no predecessor and is refused. Behind a hold or temporary deceleration point just the
// step is inherited; types not listed inherit nothing.
void CRouteManager::InheritPreviousSlot(int slot)
{
    if (slot <= 0) {
        m_log.WriteFormatted(
            "CRouteManager::InheritPreviousSlot -> Cant inherit from FROM to TO WAYPPOINT Slot %d", slot);
        return;
    }
    CWayPoint* n = GetWayPoint(slot);
    CWayPoint* p = GetWayPoint(slot - 1);
    if (!n)
        m_log.WriteFormatted("CRouteManager::InheritPreviousSlot -> Null waypoint for Slot %d", slot);
    if (!p)
        m_log.WriteFormatted("CRouteManager::InheritPreviousSlot -> Null waypoint for previous to Slot %d", slot);
    if (!n || !p)
        return;
    switch (p->GetType()) {
    case HOLD_WAYPOINT:
    case TEMP_HOLD_WAYPOINT:
    case TEMP_DECCEL_WAYPOINT:
    case HOLD_FIX_WAYPOINT:
        p->InheritStep(n);
        break;
    case STANDARD_WAYPOINT:
    case XING_WAYPOINT:
    case COMPUTED_WAYPOINT:
        p->InheritStep(n);
        p->InheritTgtAlt(n);
        p->InheritSpeedAndWind(n);
        break;
    default:
        break;
    }
}

void CRouteManager::DumpWayPoints()
{
    if (!m_dump)
        return;
    const char* rule = "<=========================== Waypoint Dump ===========================>";
    m_log.WriteLine(rule);
    m_log.WriteLine("|");
    m_log.WriteLine(" ");
    m_log.WriteFormatted("Number Of Waypoint is % d", GetWayPointIndex());
    for (int i = 0; i < GetWayPointIndex(); ++i)
        DumpWayPoint(i);
    m_log.WriteLine(" ");
    m_log.WriteLine("|");
    m_log.WriteLine(rule);
}

void CRouteManager::DumpWayPoint(int slot)
{
    CWayPoint* w = slot >= 0 && slot < GetWayPointIndex() ? m_slots[slot] : nullptr;
    if (w)
        w->WriteDebugLine();
    else
        m_log.WriteFormatted("Invalid waypoint for slot % d", slot);
}
