/*
 * Keeps the route as an ordered array of waypoints whose type field tells origin, destination,
 * alternate, temporary and other points apart. The insert methods build a record and hand it to
 * InsertRecord, which makes room, assigns the id and renumbers the slots. New en-route points go
 * in as temporary until InsertTemporaryFlightPlan makes them permanent. The look-ups scan by type,
 * so they follow the points as inserts move them.
 */
#include "navdata/CRouteManager.h"

#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"

#include <cstring>

void CRouteManager::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "CRouteManager Class ",
                          {"%Z% KW-P-00001-02 KW-P-0001-02-7100 RouteManager.cpp $Revision: 1.1 $",
                           "%Z% KW-P-00001-02 KW-P-0001-02-7100 RouteManager.h $Revision: 1.1 $"});
}

CRouteManager::CRouteManager()
{
    RegisterVersion();
    ClearFlightPlan();
}

void CRouteManager::ClearFlightPlan()
{
    // The id counter and the stored cruise altitude are left alone, so points inserted after a
    // clear do not start again from the first id.
    std::memset(m_slots, 0, sizeof m_slots);
    m_count = 0;
}

const char* CRouteManager::GetOriginName() const
{
    // The result points into the slot array, so a later insert or clear can change the text behind
    // it; copy it to keep it.
    for (int i = 0; i < m_count; ++i)
        if (m_slots[i].type == FIRST_WAYPOINT)
            return m_slots[i].ident;
    return "";
}

const char* CRouteManager::GetDestinationName() const
{
    // The search runs from the end, so the last destination point counts. Both destination types
    // are accepted here, whereas GetDestinationWaypointPlace looks for END_RWY_WAYPOINT alone and
    // can return -1 while a name is found.
    for (int i = m_count - 1; i >= 0; --i)
        if (m_slots[i].type == END_WAYPOINT || m_slots[i].type == END_RWY_WAYPOINT)
            return m_slots[i].ident;
    return "";
}

bool CRouteManager::GetWayPointData(int slot, waypoint* out) const
{
    if (slot < 0 || slot >= m_count || !out)
        return false;
    *out = m_slots[slot];
    return true;
}

int CRouteManager::GetDestinationWaypointPlace() const
{
    for (int i = 0; i < m_count; ++i)
        if (m_slots[i].type == END_RWY_WAYPOINT)
            return i;
    return -1;
}

int CRouteManager::GetAlternateSlot() const
{
    for (int i = m_count - 1; i >= 0; --i)
        if (m_slots[i].type == ALTERNATE_WAYPOINT)
            return i;
    return -1;
}

int CRouteManager::InsertRecord(int slot, const waypoint& record)
{
    // A slot equal to the count appends. A larger one is refused, as it would leave a gap of
    // unused records.
    if (slot < 0 || slot > m_count || m_count >= kMaxWayPoints)
        return -1;
    // With five points and slot 2, records 2 to 4 move to 3 to 5. The ranges overlap, hence
    // memmove. The record passed in must not lie in m_slots, since the move would change it before
    // it is copied.
    std::memmove(&m_slots[slot + 1], &m_slots[slot], sizeof(waypoint) * static_cast<size_t>(m_count - slot));
    m_slots[slot] = record;
    // The id is cut to 16 bits, so ids repeat after 65536 inserts.
    m_slots[slot].uniqueId = static_cast<std::uint16_t>(m_nextId++);
    ++m_count;
    // Each point stores its own position, and those behind the new one have just moved.
    for (int i = 0; i < m_count; ++i)
        m_slots[i].slot = static_cast<std::uint16_t>(i);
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
    // A lone blank marks a point that is on no airway; the rest of the text is already zero.
    record.airway[0] = ' ';
    return InsertRecord(slot, record);
}

int CRouteManager::InsertWayPoint(int slot, int databaseIndex)
{
    return InsertDatabasePoint(slot, databaseIndex, TEMPORAY_WAYPOINT);
}

int CRouteManager::InsertAltRouteWayPoint(int slot, int databaseIndex)
{
    return InsertDatabasePoint(slot, databaseIndex, ALTN_ROUTE_WAYPOINT);
}

namespace {

// Also false for infinity and not-a-number.
bool IsPosition(double latitude, double longitude)
{
    return latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0;
}

} // namespace

int CRouteManager::InsertLatLongWayPoint(int slot, const LatLongWayPointRecord& point)
{
    // The check comes before the record is built, so a refused point changes neither the route nor
    // the id counter.
    if (!IsPosition(point.latitude, point.longitude))
        return -1;
    waypoint record{};
    // This index marks a point found in no database, so its name and position must come from the
    // caller.
    record.databaseIndex = CWayPoint::kLatLonPointIndex;
    BoundedCopy(record.ident, point.name, sizeof record.ident);
    BoundedCopy(record.airway, point.airway, sizeof record.airway);
    record.latitude = point.latitude;
    record.longitude = point.longitude;
    record.type = TEMPORAY_WAYPOINT;
    record.phase = POF_CRUISE;
    record.constraint = NO_CSTR;
    return InsertRecord(slot, record);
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
    // This type is not among those InsertTemporaryFlightPlan converts, so points of the alternate
    // route keep it.
    record.type = ALTN_ROUTE_WAYPOINT;
    record.phase = POF_CRUISE;
    record.constraint = NO_CSTR;
    return InsertRecord(slot, record);
}

void CRouteManager::InsertTemporaryFlightPlan()
{
    for (int i = 0; i < m_count; ++i) {
        // The reference changes the slot in place. Order, ids and positions stay as they are, and
        // types without a temporary form pass through untouched.
        int& type = m_slots[i].type;
        if (type == TEMP_SID_WAYPOINT)
            type = SID_WAYPOINT;
        else if (type == TEMPORAY_WAYPOINT)
            type = STANDARD_WAYPOINT;
        else if (type == TEMP_STAR_WAYPOINT)
            type = STAR_WAYPOINT;
        else if (type == TEMP_HOLD_WAYPOINT)
            type = HOLD_WAYPOINT;
        else if (type == TEMP_DECCEL_WAYPOINT)
            type = DECCEL_WAYPOINT;
    }
}

void CRouteManager::SetCruiseAltitudeOnRoute(double altitude)
{
    m_cruiseAltitude = altitude;
    // Only points already in the route are reached. The insert methods do not copy the stored
    // altitude, so call this again after adding cruise points.
    for (int i = 0; i < m_count; ++i)
        if (m_slots[i].phase == POF_CRUISE)
            m_slots[i].cruiseAltitude = altitude;
}
