// Stand-in operation that the route-manager tests use: a record of any type
// placed in a slot without the editing rules.

#include "navdata/CRouteManager.h"

const char* CRouteManager::StandInRevision()
{
    return "%Z% KW-P-00001-02 KW-P-0001-02-7100 RouteManagerStandIn.cpp $Revision: 1.1 $";
}

// Places a record of any type in front of the slot without the editing rules;
// the route-manager tests build their plans with it. The slot, or -1.
int CRouteManager::InsertRecord(int slot, const waypoint& record)
{
    // Slot 249 is never reached: the plan holds at most 249 waypoints.
    if (slot < 0 || slot > GetWayPointIndex() || m_wayPointIndex >= kMaxWayPoints - 1)
        return -1;
    waypoint copy = record;
    CWayPoint* w = CreateNewWayPoint(copy);
    if (!w)
        return -1;
    OpenSlot(slot);
    SetSlotWayPoint(slot, w);
    IncrementWayPointIndex();
    for (int i = 0; i < GetWayPointIndex(); ++i)
        if (m_slots[i])
            m_slots[i]->SetSlot(i);
    if (record.type == FIRST_WAYPOINT)
        m_origin.SetFromRecord(copy);
    else if (record.type == END_WAYPOINT || record.type == END_RWY_WAYPOINT)
        m_destination.SetFromRecord(copy);
    LogWayPointIndex();
    return slot;
}
