// The alternate route: the alternate airport and the route to it, appended
// after the end of the primary plan (END_OF_ROUTE, ALTN_ORIGIN, the route's
// waypoints, ALTERNATE), and its conversion into ordinary waypoints.

#include "flightplan/CRouteManager.h"

#include "core/TextFunctions.h"

namespace {

// Builds the alternate part of a plan in steps that depend on each other's slots.
// AddAlternateOrigin places a copy of the destination right behind the end of route,
// AddAlnernateWayPoint puts the alternate airport behind that, and both InsertAltRouteWayPoint
// forms fill in route points through MakeAltRouteWayPoint. Clearing and converting first collect
// unique ids, because insertions and cuts move waypoints to other slots while an id stays with its
// waypoint.
constexpr int kAlternateOriginIndex = 99996;
constexpr int kAlternateIndex = 999999;

// Also false for infinity and not-a-number.
bool IsPosition(double latitude, double longitude)
{
    return latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0;
}

} // namespace

// Reuses InsertStarWayPoint to create the waypoint and then retypes it. The procedure record
// starts zeroed, so its speed and altitude of 0 make ApplyProcedureTargets set nothing, and the
// altitudes are set here from the destination's estimated altitude.
void CRouteManager::AddAlternateOrigin()
{
    CWayPoint* destination = GetEndWayPoint();
    if (!destination)
        return;
    ProcedureRecord procedure{};
    procedure.slot = GetEndOfRouteSlot() + 1;
    BoundedCopy(procedure.ident, destination->GetName(), sizeof procedure.ident);
    procedure.databaseIndex = kAlternateOriginIndex;
    procedure.latitude = destination->GetLatitude();
    procedure.longitude = destination->GetLongitude();
    const int id = InsertStarWayPoint(procedure);
    // Only the waypoint just made becomes the alternate origin.
    CWayPoint* origin = GetWayPoint(procedure.slot);
    if (id < 0 || !origin || origin->GetUniqueId() != id)
        return;
    origin->SetPhase(POF_RUNWAY);
    origin->SetType(ALTN_ORIGIN_WAYPOINT);
    origin->SetTgtAlt(destination->GetEstimatedAlt());
    origin->SetEstimatedAlt(destination->GetEstimatedAlt());
    origin->SetConstraint(AT_ALT);
}

// Needs the alternate origin in place. With the end of route in slot 7 and the origin in slot 8,
// the count is 9 and slot 9 is accepted as an append; without the origin the count is 8 and
// CanPlaceAt refuses slot 9. Returns the slot, not the unique id, or -1 on failure.
int CRouteManager::AddAlnernateWayPoint()
{
    SetRouteChange("AddAlnernateWayPoint", false);
    const int slot = GetEndOfRouteSlot() + 2;
    if (!m_block || !CanPlaceAt(slot))
        return -1;
    waypoint record{};
    BoundedCopy(record.ident, m_block->AltnAirportIdent, sizeof record.ident);
    record.linkSlot = slot;
    record.type = ALTERNATE_WAYPOINT;
    record.phase = POF_APPROACH;
    record.constraint = NO_CSTR;
    record.latitude = m_block->AltnAirportLatitude;
    record.longitude = m_block->AltnAirportLongitude;
    record.targetAltitude = m_block->AltnAirportElevation;
    record.databaseIndex = kAlternateIndex;
    CWayPoint* w = CreateNewWayPoint(record);
    if (!w)
        return -1;
    OpenSlot(slot);
    SetSlotWayPoint(slot, w);
    IncrementWayPointIndex();
    LogWayPointIndex();
    return slot;
}

// The database index serves just for the lookup here: MakeAltRouteWayPoint replaces it in the
// record with kLatLonPointIndex, so the new waypoint keeps the ident and position but not the link
// to its database entry.
int CRouteManager::InsertAltRouteWayPoint(int slot, int databaseIndex)
{
    SetRouteChange("InsertWayPoint", true);
    NavAidRecord navaid{};
    if (databaseIndex < 0 || !m_database.GetRecord(databaseIndex, &navaid)) {
        LogWayPointIndex();
        return -1;
    }
    waypoint record{};
    // A fix has its ident in the record's name.
    const bool fix = databaseIndex >= WayPointManager::kFixIndexBase;
    BoundedCopy(record.ident, fix ? navaid.name : navaid.ident, sizeof record.ident);
    record.latitude = navaid.latitude;
    record.longitude = navaid.longitude;
    m_log.WriteFormatted("CRouteManager::InsertAltRouteWayPoint->Inserting Alt Wpt %s at slot %d",
                         record.ident, slot);
    return MakeAltRouteWayPoint(slot, record);
}

int CRouteManager::InsertAltRouteWayPoint(int slot, const AirwayPointEntry& entry)
{
    // A point read from a file takes a place on the earth or none.
    if (!IsPosition(entry.latitude, entry.longitude))
        return -1;
    waypoint record{};
    BoundedCopy(record.ident, entry.name, sizeof record.ident);
    BoundedCopy(record.airway, entry.airway, sizeof record.airway);
    record.latitude = entry.latitude;
    record.longitude = entry.longitude;
    m_log.WriteFormatted("CRouteManager::InsertAltRouteWayPoint->Inserting Awy Alt Wpt %s at slot %d",
                         record.ident, slot);
    return MakeAltRouteWayPoint(slot, record);
}

// Shared last step of both InsertAltRouteWayPoint forms. It overwrites the type, phase, targets
// and indexes in the caller's record, so callers need to fill in just the ident, airway and
// position. Returns the unique id, or -1.
int CRouteManager::MakeAltRouteWayPoint(int slot, waypoint& record)
{
    record.linkSlot = -1;
    record.constraint = NO_CSTR;
    record.type = ALTN_ROUTE_WAYPOINT;
    record.phase = POF_CRUISE;
    record.targetSpeed = 0.0;
    record.targetAltitude = 0.0;
    record.predictedTime = 0;
    record.databaseIndex = CWayPoint::kLatLonPointIndex;
    // Checked before creation, so a refused slot never leaves a waypoint object that no slot
    // holds.
    if (!CanPlaceAt(slot))
        return -1;
    CWayPoint* w = CreateNewWayPoint(record);
    if (!w)
        return -1;
    OpenSlot(slot);
    SetSlotWayPoint(slot, w);
    w->SetSlot(slot);
    IncrementWayPointIndex();
    LogWayPointIndex();
    return w->GetUniqueId();
}

// Returns the last match if there are several, or -1 if the plan has no alternate.
int CRouteManager::GetAlternateSlot()
{
    int found = -1;
    for (int slot = 0; slot < GetWayPointIndex(); ++slot) {
        CWayPoint* w = GetWayPoint(slot);
        if (w && w->GetType() == ALTERNATE_WAYPOINT)
            found = slot;
    }
    return found;
}

// With the origin in slot 8, route points in 9 to 11 and the alternate in 12, the cut moves the
// alternate to slot 9 and deleting the origin moves it to 8. Its id still finds it. An id left at
// -1 is ignored by DeleteThisWayPoint.
void CRouteManager::ClearAlternateRoute()
{
    int originId = -1;
    int alternateId = -1;
    for (int slot = 0; slot < GetWayPointIndex(); ++slot) {
        CWayPoint* w = GetWayPoint(slot);
        if (!w)
            continue;
        if (w->GetType() == ALTN_ORIGIN_WAYPOINT)
            originId = w->GetUniqueId();
        else if (w->GetType() == ALTERNATE_WAYPOINT)
            alternateId = w->GetUniqueId();
    }
    CutWayPointsOfType(ALTN_ROUTE_WAYPOINT);
    DeleteThisWayPoint(originId);
    DeleteThisWayPoint(alternateId);
}

// The caller's array must have room for kMaxWayPoints ids. Ids come out in slot order.
int CRouteManager::CollectAlternateRouteIds(int* ids)
{
    int count = 0;
    for (int slot = 0; slot < GetWayPointIndex() && count < kMaxWayPoints; ++slot) {
        CWayPoint* w = GetWayPoint(slot);
        if (w && w->GetType() == ALTN_ROUTE_WAYPOINT)
            ids[count++] = w->GetUniqueId();
    }
    return count;
}

CWayPoint* CRouteManager::FindAlternateRouteWayPoint(int uniqueId)
{
    for (int slot = 0; slot < GetWayPointIndex(); ++slot) {
        CWayPoint* w = GetWayPoint(slot);
        if (w && w->GetUniqueId() == uniqueId)
            return w->GetType() == ALTN_ROUTE_WAYPOINT ? w : nullptr;
    }
    return nullptr;
}

// Inserts standard copies from the given slot on and leaves the alternate route itself in place.
// If the slot holds the END waypoint, the first insertion also puts a discontinuity before END;
// the next copy goes in ahead of that discontinuity, so no second one is added.
void CRouteManager::ConvertAlternateRoute(int slot)
{
    if (!m_block || slot < 0 || slot > GetWayPointIndex())
        return;
    int ids[kMaxWayPoints];
    const int count = CollectAlternateRouteIds(ids);
    for (int i = 0; i < count; ++i) {
        CWayPoint* w = FindAlternateRouteWayPoint(ids[i]);
        if (!w)
            continue;
        waypoint record = StandardCopyRecord(*w, POF_CRUISE, slot, 0);
        record.targetSpeed = m_block->GroundSpeed;
        // The slot advances just after a successful insertion, which keeps the copies in route
        // order without gaps.
        if (InsertWayPointRecord(record, slot) >= 0)
            ++slot;
    }
}

// Carries over the ident and position alone. Airway, target speed and target altitude stay empty
// or zero unless the caller sets them, as ConvertAlternateRoute does for the speed.
waypoint CRouteManager::StandardCopyRecord(CWayPoint& wayPoint, int phase, int linkSlot, int databaseIndex)
{
    waypoint record{};
    BoundedCopy(record.ident, wayPoint.GetName(), sizeof record.ident);
    record.linkSlot = linkSlot;
    record.databaseIndex = databaseIndex;
    record.type = STANDARD_WAYPOINT;
    record.phase = phase;
    record.constraint = NO_CSTR;
    record.latitude = wayPoint.GetLatitude();
    record.longitude = wayPoint.GetLongitude();
    return record;
}

bool CRouteManager::CanPlaceAt(int slot) const
{
    // Slot 249 is never reached: the plan holds at most 249 waypoints.
    return slot >= 0 && slot <= m_wayPointIndex && m_wayPointIndex < kMaxWayPoints - 1;
}
