// Stand-in operations that the flight-plan file uses, until the alternate-route
// operations replace them: inserts of database and airway points as
// alternate-route waypoints, and the alternate's slot.

#include "navdata/CRouteManager.h"

#include "core/TextFunctions.h"

const char* CRouteManager::StandInRevision()
{
    return "%Z% KW-P-00001-02 KW-P-0001-02-7100 RouteManagerStandIn.cpp $Revision: 1.1 $";
}

namespace {

// Also false for infinity and not-a-number.
bool IsPosition(double latitude, double longitude)
{
    return latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0;
}

} // namespace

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

int CRouteManager::InsertDatabasePoint(int slot, int databaseIndex, int type)
{
    NavAidRecord navaid{};
    if (databaseIndex < 0 || !m_database.GetRecord(databaseIndex, &navaid))
        return -1;
    waypoint record{};
    record.databaseIndex = databaseIndex;
    BoundedCopy(record.ident, navaid.ident, sizeof record.ident);
    record.latitude = navaid.latitude;
    record.longitude = navaid.longitude;
    record.type = type;
    record.phase = POF_CRUISE;
    record.constraint = NO_CSTR;
    record.airway[0] = ' ';
    return InsertWayPointRecord(record, slot);
}

int CRouteManager::InsertAltRouteWayPoint(int slot, int databaseIndex)
{
    return InsertDatabasePoint(slot, databaseIndex, ALTN_ROUTE_WAYPOINT);
}

int CRouteManager::InsertAltRouteWayPoint(int slot, const AirwayPointEntry& entry)
{
    if (!IsPosition(entry.latitude, entry.longitude))
        return -1;
    waypoint record{};
    record.databaseIndex = CWayPoint::kLatLonPointIndex;
    BoundedCopy(record.ident, entry.name, sizeof record.ident);
    BoundedCopy(record.airway, entry.airway, sizeof record.airway);
    record.latitude = entry.latitude;
    record.longitude = entry.longitude;
    record.type = ALTN_ROUTE_WAYPOINT;
    record.phase = POF_CRUISE;
    record.constraint = NO_CSTR;
    return InsertWayPointRecord(record, slot);
}

int CRouteManager::GetAlternateSlot()
{
    for (int i = GetWayPointIndex() - 1; i >= 0; --i)
        if (m_slots[i] && m_slots[i]->GetType() == ALTERNATE_WAYPOINT)
            return i;
    return -1;
}
