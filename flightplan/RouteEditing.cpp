// Flight-plan editing: every change that the pages, the flight-plan file, the
// revisions and the scenario restore make to the plan. Each operation builds a
// plain waypoint record, creates the waypoint and places it with the slot
// primitives; all but the pseudo and file insertions raise RouteChange.

#include "flightplan/CRouteManager.h"

#include "core/Limiters.h"
#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"

#include <cmath>

namespace {

// Insertions run from a filled record through PlaceNewWayPoint, which checks the slot, creates the
// object and updates m_slots and the count m_wayPointIndex together. Removals by slot, id or type
// end in CutBetween, which also refreshes the remaining waypoints. Temporary points are ordinary
// entries in the same plan that are confirmed by changing their type or erased by a cut. Return
// values differ between insertions: some give the new waypoint's unique id, others the new
// waypoint count, and -1 marks a refused placement.
constexpr int kAirportDatabaseIndex = 99998;
constexpr double kStarTargetSpeed = 235.0 * Units::kKnotLegacy; // m/s, 235 kt
constexpr double kNoPositionLatitude = 88.0;          // discontinuities and route ends
constexpr double kMinCruiseAltitude = 4999.0 * Units::kFoot; // m, 4999 ft
constexpr double kMaxCruiseAltitude = 12497.1048;     // m, 41001 ft

// Also false for infinity and not-a-number.
bool IsPosition(double latitude, double longitude)
{
    return latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0;
}

bool IsFinite(double value)
{
    return std::isfinite(value);
}

// Leaves target speed and altitude at zero; ApplyProcedureTargets sets them on the finished
// waypoint, where the calibrated speed can be converted.
waypoint ProcedureWayPointRecord(const ProcedureRecord& procedure, int type, int phase)
{
    waypoint record{};
    BoundedCopy(record.ident, procedure.ident, sizeof record.ident);
    record.type = type;
    record.phase = phase;
    record.constraint = procedure.constraint;
    record.databaseIndex = procedure.databaseIndex;
    record.linkSlot = procedure.slot;
    record.latitude = procedure.latitude;
    record.longitude = procedure.longitude;
    return record;
}

// Markers stand for no real place, so they share one dummy position and a database index of -1.
// Code that needs to recognise them must go by the type.
waypoint MarkerRecord(int type, int slot)
{
    waypoint record{};
    BoundedCopy(record.ident, "---", sizeof record.ident);
    record.type = type;
    record.phase = POF_TAKEOFF;
    record.constraint = NO_CSTR;
    record.databaseIndex = -1;
    record.linkSlot = slot;
    record.latitude = kNoPositionLatitude;
    record.longitude = 0.0;
    return record;
}

} // namespace

const char* CRouteManager::EditingRevision()
{
    return "%Z% KW-P-00001-02 KW-P-0001-02-7100 RouteEditing.cpp $Revision: 1.1 $";
}

// ---- Placement ----------------------------------------------------------------------

CWayPoint* CRouteManager::PlaceNewWayPoint(waypoint& record, int slot)
{
    // A full plan refuses the insertion before anything is created: opening a
    // slot would overwrite the waypoint in slot 248.
    if (slot < 0 || slot > m_wayPointIndex || m_wayPointIndex >= kMaxReachableWayPoints) {
        m_log.WriteFormatted("CRouteManager::PlaceNewWayPoint->Refused %s at slot %d with %d waypoints",
                             record.ident, slot, m_wayPointIndex);
        return nullptr;
    }
    // The checks above come first because a waypoint created and then refused would belong to no
    // slot.
    CWayPoint* w = CreateNewWayPoint(record);
    if (!w)
        return nullptr;
    // The slot is opened before the pointer is stored, so the waypoint that was there moves up
    // instead of being replaced. The count rises last, once the slot is filled.
    OpenSlot(slot);
    SetSlotWayPoint(slot, w);
    IncrementWayPointIndex();
    w->SetSlot(slot);
    return w;
}

// ---- Origin and destination -----------------------------------------------------------

void CRouteManager::SetStartWayPoint(waypoint& record)
{
    // m_origin is kept apart from the slots, so this changes no waypoint in the plan itself. The
    // caller's record gets its linkSlot overwritten whatever its type.
    SetRouteChange("SetStartWayPoint", true);
    record.linkSlot = 0;
    if (record.type == FIRST_WAYPOINT)
        m_origin.SetFromRecord(record);
}

// The target altitude is applied for every record type, while the rest of the record reaches
// m_destination just for END_WAYPOINT.
void CRouteManager::SetEndWayPoint(waypoint& record)
{
    record.linkSlot = 999;
    if (record.type == END_WAYPOINT)
        m_destination.SetFromRecord(record);
    m_destination.SetTgtAlt(record.targetAltitude, POF_UNSET);
}

// Keeps two copies of the origin in step: m_origin and the waypoint in slot 0. The type test on
// the record guards m_origin alone; slot 0 is judged by the type of the waypoint already there.
void CRouteManager::UpdateStartWayPoint(waypoint& record)
{
    SetRouteChange("UpdateStartWayPoint", true);
    record.linkSlot = 0;
    if (record.type == RUNWAY_WAYPOINT)
        m_origin.SetRunwayData(false, record);
    CWayPoint* first = GetWayPoint(0);
    if (first && (first->GetType() == SID_WAYPOINT || first->GetType() == RUNWAY_WAYPOINT))
        first->SetRunwayData(false, record);
}

// Mirrors UpdateStartWayPoint for the destination, with true passed to mark the arrival end. The
// waypoint in the plan also gets the destination elevation as an at-altitude target, or 0 if there
// is no block.
void CRouteManager::UpdateEndWayPoint(waypoint& record)
{
    SetRouteChange("UpdateEndWayPoint", true);
    record.linkSlot = 0;
    if (record.type == RUNWAY_WAYPOINT)
        m_destination.SetRunwayData(true, record);
    CWayPoint* end = GetWayPoint(GetDestinationWaypointPlace());
    if (end && (end->GetType() == END_WAYPOINT || end->GetType() == END_RWY_WAYPOINT)) {
        end->SetRunwayData(true, record);
        end->SetTgtAlt(m_block ? m_block->DestinationElevation : 0.0, AT_ALT);
    }
}

void CRouteManager::SetDestinationUtc(int utc)
{
    m_destination.SetDestinationTag(utc);
}

// Inserts at slot 0, so waypoints already in the plan move up by one. A null ident or an unknown
// airport leaves the plan as it is, though the route change has already been raised.
void CRouteManager::AddOriginWayPoint(const char* ident)
{
    SetRouteChange("AddOriginWayPoint", true);
    AirportRecord airport{};
    if (!ident || !m_airports.GetAirportByIdent(ident, &airport))
        return;
    ProcedureRecord procedure{};
    procedure.slot = 0;
    BoundedCopy(procedure.ident, airport.ident, sizeof procedure.ident);
    procedure.databaseIndex = kAirportDatabaseIndex;
    procedure.latitude = airport.latitude;
    procedure.longitude = airport.longitude;
    InsertSidWayPoint(procedure);
    if (CWayPoint* origin = GetWayPoint(0))
        origin->SetPhase(POF_RUNWAY);
    m_flightPlanEntered = true;
    RefreshEtpRefSlot(0);
    RefreshEtpRefId(0);
}

// The origin must be in the plan first: with no waypoints the count is 0, and slot 1 is refused.
void CRouteManager::AddDestination(const DestinationPageData& page)
{
    AddDestinationWayPoint(page, 1);
}

// Goes in as a STAR point and becomes END_WAYPOINT afterwards, together with its runway phase and
// elevation. An unknown airport adds nothing.
void CRouteManager::AddDestinationWayPoint(const DestinationPageData& page, int slot)
{
    SetRouteChange("AddDestinationWayPoint", true);
    AirportRecord airport{};
    if (!m_airports.GetAirportByIdent(page.ident, &airport))
        return;
    ProcedureRecord procedure{};
    procedure.slot = slot;
    BoundedCopy(procedure.ident, airport.ident, sizeof procedure.ident);
    procedure.databaseIndex = kAirportDatabaseIndex;
    procedure.latitude = airport.latitude;
    procedure.longitude = airport.longitude;
    InsertStarWayPoint(procedure);
    if (CWayPoint* end = GetWayPoint(slot)) {
        end->SetPhase(POF_RUNWAY);
        end->SetType(END_WAYPOINT);
        end->SetTgtAlt(page.elevation, AT_ALT);
        end->SetEstimatedAlt(page.elevation);
    }
    // Just slots 0 and 1, the FROM and TO ends, concern the ETP references here.
    if (slot <= 1) {
        RefreshEtpRefSlot(slot);
        RefreshEtpRefId(slot);
    }
}

// ---- Procedure points ---------------------------------------------------------------

void CRouteManager::ApplyProcedureTargets(CWayPoint* w, const ProcedureRecord& procedure, bool estimated)
{
    // A speed of 10 or less counts as not given, which covers zeroed records; not-a-number fails
    // the comparison too. The altitude must be finite because the conversion to true airspeed
    // depends on it.
    if (procedure.speed > 10.0 && IsFinite(procedure.altitude)) {
        w->SetTgtVtas(m_atmosphere.TasFromCas(procedure.speed, procedure.altitude));
        w->SetTargetFixed();
    }
    // An altitude of zero or below means no altitude, so the waypoint keeps what its record gave
    // it.
    if (procedure.altitude > 0.0 && IsFinite(procedure.altitude)) {
        w->SetTgtAlt(procedure.altitude);
        w->SetCruiseAlt(procedure.altitude);
        if (estimated)
            w->SetEstimatedAlt(procedure.altitude);
    }
}

// Slot 0 gives a confirmed SID point; any other slot gives a temporary one that waits for
// ConfirmTempSid or EraseTempSid. Unlike the STAR insertion, it places directly and never adds a
// discontinuity.
int CRouteManager::InsertSidWayPoint(const ProcedureRecord& procedure)
{
    SetRouteChange("UpdateEndWayPoint", true);
    waypoint record = ProcedureWayPointRecord(
        procedure, procedure.slot == 0 ? SID_WAYPOINT : TEMP_SID_WAYPOINT, POF_TAKEOFF);
    CWayPoint* w = PlaceNewWayPoint(record, procedure.slot);
    if (!w)
        return -1;
    ApplyProcedureTargets(w, procedure, true);
    LogWayPointIndex();
    return w->GetUniqueId();
}

// Slot 1 gives a confirmed STAR point, other slots a temporary one. Placing through
// InsertWayPointRecord adds a discontinuity if END follows directly. The default speed holds
// unless the procedure has a speed above 10. Returns the unique id.
int CRouteManager::InsertStarWayPoint(const ProcedureRecord& procedure)
{
    SetRouteChange("InsertStarWayPoint", true);
    waypoint record = ProcedureWayPointRecord(
        procedure, procedure.slot == 1 ? STAR_WAYPOINT : TEMP_STAR_WAYPOINT, POF_APPROACH);
    record.targetSpeed = kStarTargetSpeed;
    if (InsertWayPointRecord(record, procedure.slot) < 0)
        return -1;
    CWayPoint* w = GetWayPoint(procedure.slot);
    if (!w)
        return -1;
    ApplyProcedureTargets(w, procedure, false);
    return w->GetUniqueId();
}

// ---- Database, position and record insertions -------------------------------------

int CRouteManager::InsertWayPoint(int slot, int databaseIndex)
{
    SetRouteChange("InsertWayPoint", true);
    // Notes whether a discontinuity is wanted behind the new point: just from slot 2 on, and not
    // if the point before is already a discontinuity.
    bool need = false;
    if (slot > 1)
        if (CWayPoint* before = GetWayPoint(slot - 1))
            need = before->GetType() != DISC_WAYPOINT;
    waypoint record{};
    // A failed lookup returns the unchanged count, not -1, so a caller must compare counts to see
    // whether anything was added.
    if (!BuildDatabaseRecord(databaseIndex, &record)) {
        LogWayPointIndex();
        return m_wayPointIndex;
    }
    const int result = InsertWayPointRecord(record, slot);
    if (result < 0)
        return result;
    // InsertWayPointRecord may just have put a discontinuity in front of END, or one may have
    // stood there before; either way a second one would be redundant.
    if (CWayPoint* after = GetWayPoint(slot + 1))
        if (after->GetType() == DISC_WAYPOINT)
            need = false;
    // In a plan of A, B, C and END, inserting X at slot 2 gives A, B, X, C, END. C is no
    // discontinuity, so one goes into slot 3 and the count rises from 4 to 6.
    if (need)
        InsertDiscontinuity(slot + 1);
    LogWayPointIndex();
    return m_wayPointIndex;
}

// Success is judged by the count, because the other form returns a non-negative value even if the
// lookup failed. Without the test, the type of the waypoint already in that slot would be changed.
int CRouteManager::InsertWayPoint(int slot, int databaseIndex, int type)
{
    const int before = m_wayPointIndex;
    const int result = InsertWayPoint(slot, databaseIndex);
    if (m_wayPointIndex > before)
        if (CWayPoint* w = GetWayPoint(slot))
            w->SetType(type);
    return result;
}

// Leaves the output untouched on failure. Position-only points carry kLatLonPointIndex and are
// refused before the lookup. Below kFixIndexBase the ident and index come from the database entry;
// from there on the entry's name is the ident and the requested index is kept.
bool CRouteManager::BuildDatabaseRecord(int databaseIndex, waypoint* out) const
{
    NavAidRecord navaid{};
    if (!out || databaseIndex < 0 || databaseIndex == CWayPoint::kLatLonPointIndex ||
        !m_database.GetRecord(databaseIndex, &navaid))
        return false;
    waypoint record{};
    if (databaseIndex < WayPointManager::kFixIndexBase) {
        BoundedCopy(record.ident, navaid.ident, sizeof record.ident);
        record.databaseIndex = navaid.index;
    } else {
        BoundedCopy(record.ident, navaid.name, sizeof record.ident);
        record.databaseIndex = databaseIndex;
    }
    record.type = STANDARD_WAYPOINT;
    record.phase = POF_UNSET;
    record.constraint = 0;
    record.linkSlot = m_wayPointIndex;
    record.latitude = navaid.latitude;
    record.longitude = navaid.longitude;
    *out = record;
    return true;
}

// Works on a copy because PlaceNewWayPoint takes a reference it may change.
int CRouteManager::InsertWayPointRecord(const waypoint& source, int slot)
{
    SetRouteChange("InsertWayPoint", true);
    waypoint record = source;
    if (!PlaceNewWayPoint(record, slot))
        return -1;
    LogWayPointIndex();
    // Keeps a discontinuity between a new point and END. Inserting at slot 4 where END stands
    // moves END to 5, and the discontinuity then moves it to 6, so one call raises the count by
    // two. The new point itself stays in its slot.
    if (slot >= 1)
        if (CWayPoint* after = GetWayPoint(slot + 1))
            if (after->GetType() == END_WAYPOINT)
                InsertDiscontinuity(slot + 1);
    LogWayPointIndex();
    return m_wayPointIndex;
}

// Same as InsertWayPointRecord but returns the unique id. Reading the slot afterwards is correct
// because an added discontinuity goes behind the new point.
int CRouteManager::InsertThisWayPoint(const waypoint& record, int slot)
{
    SetRouteChange("InsertThisWayPoint", true);
    if (InsertWayPointRecord(record, slot) < 0)
        return -1;
    CWayPoint* w = GetWayPoint(slot);
    return w ? w->GetUniqueId() : -1;
}

// For points known by coordinates alone: kLatLonPointIndex replaces a database index, and a
// linkSlot of -1 means no link.
waypoint CRouteManager::PositionRecord(const char* ident, const char* airway, int type, int phase, int constraint,
                                       double latitude, double longitude)
{
    waypoint record{};
    BoundedCopy(record.ident, ident, sizeof record.ident);
    BoundedCopy(record.airway, airway, sizeof record.airway);
    record.type = type;
    record.phase = phase;
    record.constraint = constraint;
    record.databaseIndex = CWayPoint::kLatLonPointIndex;
    record.linkSlot = -1;
    record.latitude = latitude;
    record.longitude = longitude;
    return record;
}

// Adds a temporary point, which InsertTemporaryFlightPlan later turns into a standard one. Returns
// the waypoint count, whereas InsertComputedWayPoint returns the unique id.
int CRouteManager::InsertLatLongWayPoint(int slot, const LatLongWayPointRecord& point)
{
    if (!IsPosition(point.latitude, point.longitude))
        return -1;
    waypoint record = PositionRecord(point.name, point.airway, TEMPORAY_WAYPOINT, POF_CRUISE, NO_CSTR,
                                     point.latitude, point.longitude);
    record.targetAltitude = 1.0;
    record.targetSpeed = 1.0;
    if (!PlaceNewWayPoint(record, slot))
        return -1;
    LogWayPointIndex();
    return m_wayPointIndex;
}

// Besides the position, the targets must be finite because they go into the record unchanged. A
// refused point has still raised the first route change.
int CRouteManager::InsertComputedWayPoint(int slot, const LatLongWayPointRecord& point)
{
    SetRouteChange("InsertComputedWayPoint", true);
    if (!IsPosition(point.latitude, point.longitude) || !IsFinite(point.targetAltitude) ||
        !IsFinite(point.targetSpeed))
        return -1;
    waypoint record =
        PositionRecord(point.name, point.airway, COMPUTED_WAYPOINT, POF_UNSET, 0, point.latitude, point.longitude);
    record.targetAltitude = point.targetAltitude;
    record.targetSpeed = point.targetSpeed;
    CWayPoint* w = PlaceNewWayPoint(record, slot);
    if (!w)
        return -1;
    LogWayPointIndex();
    SetRouteChangeIn("InsertComputedWayPoint", 100);
    return w->GetUniqueId();
}

void CRouteManager::InsertDiscontinuity(int slot)
{
    InsertDiscontinuityWaypoint(slot, false);
}

// The caller's flag decides what the result means: the unique id or the waypoint count. Both are
// non-negative, so the number alone does not tell which it is.
int CRouteManager::InsertDiscontinuityWaypoint(int slot, bool giveId)
{
    waypoint record = MarkerRecord(DISC_WAYPOINT, slot);
    CWayPoint* w = PlaceNewWayPoint(record, slot);
    if (!w)
        return -1;
    LogWayPointIndex();
    return giveId ? w->GetUniqueId() : m_wayPointIndex;
}

int CRouteManager::InsertEndOfRoute(int slot)
{
    waypoint record = MarkerRecord(END_OF_ROUTE_WAYPOINT, slot);
    if (!PlaceNewWayPoint(record, slot))
        return -1;
    LogWayPointIndex();
    return m_wayPointIndex;
}

// Duplicates a waypoint of this or another plan as a new object with its own slot. The source's
// database index travels in linkSlot, while databaseIndex is -1.
int CRouteManager::CopyWayPoint(CWayPoint* source, int slot)
{
    SetRouteChange("CopyWayPoint", true);
    if (!source)
        return -1;
    waypoint record{};
    BoundedCopy(record.ident, source->GetName(), sizeof record.ident);
    record.type = source->GetType();
    record.phase = source->GetPhase();
    record.constraint = source->GetConstraint();
    record.databaseIndex = -1;
    record.linkSlot = source->GetDatabaseIndex();
    record.latitude = source->GetLatitude(true);
    record.longitude = source->GetLongitude(true);
    record.targetAltitude = source->GetTgtAlt();
    record.targetSpeed = source->GetTgtSpd();
    CWayPoint* w = PlaceNewWayPoint(record, slot);
    if (!w)
        return -1;
    // Phase, type, altitude and slot are set after CopyFrom, so they hold whatever CopyFrom brings
    // over. The slot in particular must be the new place, not that of the source.
    w->CopyFrom(*source);
    w->SetPhase(source->GetPhase());
    w->SetType(source->GetType());
    w->SetTgtAlt(source->GetTgtAlt(), POF_UNSET);
    w->SetSlot(slot);
    LogWayPointIndex();
    return w->GetUniqueId();
}

// ---- Deletions and cuts -----------------------------------------------------------------

void CRouteManager::DeleteWayPoint(int slot)
{
    SetRouteChange("DeleteWayPoint", true);
    // The end is exclusive, so this pair covers exactly one slot. Slots outside the plan are
    // turned down by CutBetween.
    CutBetween(slot + 1, slot);
}

// A negative id is a valid way to say there is nothing to delete, which ClearAlternateRoute relies
// on. An id not found changes nothing.
void CRouteManager::DeleteThisWayPoint(int uniqueId)
{
    if (uniqueId < 0)
        return;
    int slot = -1;
    for (int i = 0; i < GetWayPointIndex(); ++i)
        if (m_slots[i] && m_slots[i]->GetUniqueId() == uniqueId)
            slot = i;
    if (slot < 0)
        return;
    SetRouteChange("DeleteThisWayPoint", true);
    m_log.WriteFormatted("CRouteManager::DeleteThisWayPoint->Deleting waypoint with Unique Id %d ", uniqueId);
    DeleteWayPoint(slot);
}

// Removes slots from start up to but not including end. Both must lie within the current count,
// and equal values remove nothing yet still raise the change and refresh the plan.
void CRouteManager::CutBetween(int end, int start)
{
    if (end < 0 || end >= kMaxWayPoints || start < 0 || start >= kMaxWayPoints || start > m_wayPointIndex ||
        end < start || end > m_wayPointIndex)
        return;
    // A cut reaching the end of the plan changes the route as much as any other.
    SetRouteChange("CutBetween", true);
    // A cut to the end needs no closing of slots. With 10 waypoints, CutBetween(10, 7) removes
    // slots 9, 8 and 7 in that order and leaves 7.
    if (end == m_wayPointIndex) {
        for (int slot = end - 1; slot >= start; --slot)
            DeleteLastWayPoint();
        UpdateAllWayPoints();
        return;
    }
    if (CWayPoint* first = GetWayPoint(start))
        if (first->GetType() == ETP_WAYPOINT && m_block)
            m_block->EtpCut = true;
    if (start < end) {
        for (int slot = start; slot < end; ++slot)
            DeleteSlotWayPoint(slot);
        // For CutBetween(6, 4), slots 4 and 5 are emptied first, then CloseSlots gets 6 as the
        // first slot to keep and 2 as the size of the gap.
        CloseSlots(end, end - start);
    }
    UpdateAllWayPoints();
}

// Cuts one block from the first match to the last, including waypoints of other types in between.
// Matches in slots 4, 5 and 7 remove slot 6 as well. Use DeleteAllOfType to remove just the
// matches.
void CRouteManager::CutWayPointsOfType(int type)
{
    int first = -1;
    int last = -1;
    waypoint record{};
    for (int slot = 0; slot < kMaxWayPoints && GetWayPointData(slot, &record); ++slot) {
        if (record.type != type)
            continue;
        if (first < 0)
            first = slot;
        last = slot;
    }
    if (first < 0)
        return;
    CutBetween(last + 1, first);
    UpdateAllWayPoints();
}

void CRouteManager::DeleteWayPointsOfType(int type)
{
    CutWayPointsOfType(type);
}

// Runs downwards because each deletion moves later waypoints down one slot. Going up, a match in
// slot 5 would move to slot 4 after slot 4 was deleted and be skipped.
void CRouteManager::DeleteAllOfType(int type)
{
    for (int slot = GetWayPointIndex() - 1; slot >= 0; --slot)
        if (m_slots[slot] && m_slots[slot]->GetType() == type)
            DeleteWayPoint(slot);
}

void CRouteManager::DeletePseudoWayPoints()
{
    for (int slot = GetWayPointIndex() - 1; slot >= 0; --slot)
        if (IsPerformancePseudoWayPoint(m_slots[slot]))
            DeleteWayPoint(slot);
}

// ---- Temporary flight plan ----------------------------------------------------------------

void CRouteManager::EraseTempSid()
{
    CutWayPointsOfType(TEMP_SID_WAYPOINT);
}

void CRouteManager::EraseTemporaryStar()
{
    CutWayPointsOfType(TEMP_STAR_WAYPOINT);
}

// Each cut searches again for its own type, so slots moved by the previous cut do no harm.
void CRouteManager::EraseTemporaryFlightPlan()
{
    CutWayPointsOfType(TEMP_STAR_WAYPOINT);
    CutWayPointsOfType(TEMPORAY_WAYPOINT);
    CutWayPointsOfType(TEMP_SID_WAYPOINT);
    CutWayPointsOfType(TEMP_DECCEL_WAYPOINT);
    CutWayPointsOfType(TEMP_HOLD_WAYPOINT);
}

// Confirms points in place by changing the type; slots, ids and count stay the same. The test uses
// the slot number stored in the waypoint, and one that reports slot 0 keeps its temporary type.
void CRouteManager::InsertTemporaryWaypoints(int fromType, int toType)
{
    SetRouteChange("InsertTemporaryWaypoints", true);
    const bool debug = m_block && m_block->DebugLog;
    for (int slot = 0; slot < GetWayPointIndex(); ++slot) {
        CWayPoint* w = m_slots[slot];
        if (!w || w->GetType() != fromType)
            continue;
        if (w->GetSlot() != 0) {
            w->SetType(toType);
            if (debug)
                m_log.WriteFormatted("Inserting Temp Waypoint %s in slot %d", w->GetName(), w->GetSlot());
        } else if (debug) {
            m_log.WriteFormatted("CRouteManager::InsertTemporaryWaypoints invalid slot of %d for %s ",
                                 w->GetSlot(), w->GetName());
        }
    }
    LogWayPointIndex();
}

void CRouteManager::ConfirmTempSid()
{
    InsertTemporaryWaypoints(TEMP_SID_WAYPOINT, SID_WAYPOINT);
}

void CRouteManager::ConfirmTempStar()
{
    InsertTemporaryWaypoints(TEMP_STAR_WAYPOINT, STAR_WAYPOINT);
}

// None of the target types is a source type of another call, so no waypoint is converted twice.
void CRouteManager::InsertTemporaryFlightPlan()
{
    InsertTemporaryWaypoints(TEMP_SID_WAYPOINT, SID_WAYPOINT);
    InsertTemporaryWaypoints(TEMPORAY_WAYPOINT, STANDARD_WAYPOINT);
    InsertTemporaryWaypoints(TEMP_STAR_WAYPOINT, STAR_WAYPOINT);
    InsertTemporaryWaypoints(TEMP_HOLD_WAYPOINT, HOLD_WAYPOINT);
    InsertTemporaryWaypoints(TEMP_DECCEL_WAYPOINT, DECCEL_WAYPOINT);
}

// ---- Whole plan ---------------------------------------------------------------------------

void CRouteManager::ClearFlightPlan()
{
    // The objects are destroyed while m_slots still holds their pointers, before ResetSlots runs.
    DeleteAllWayPoints();
    ResetSlots();
    m_flightPlanEntered = false;
    if (m_block) {
        // The loop variable is a reference, so the table in the block is really overwritten.
        for (int& entry : m_block->RouteSlotTable)
            entry = -1;
        m_block->FlownWaypointCount = 0;
    }
}

// Affects just waypoints in the cruise phase. An altitude of 1000 m is raised to about 1523.7 m,
// and 12800 m is lowered to 12497.1048 m.
void CRouteManager::SetCruiseAltitudeOnRoute(double altitude)
{
    // Not-a-number has no order, so a limiter could not be relied on to bring it into range.
    if (!IsFinite(altitude))
        return;
    const double limited = Clamp(kMinCruiseAltitude, altitude, kMaxCruiseAltitude);
    for (int slot = 0; slot < GetWayPointIndex(); ++slot) {
        CWayPoint* w = m_slots[slot];
        if (w && w->GetPhase() == POF_CRUISE) {
            w->SetTgtAlt(limited, POF_CRUISE);
            w->SetEstimatedAlt(limited);
        }
    }
}

// Works in the cruise phase alone and touches just the TO waypoint in slot 1. A plan with fewer
// than two waypoints is left as it is.
void CRouteManager::ApplyCruiseLevelToNextWaypoint()
{
    constexpr int kCruisePhase = 4;
    constexpr int kToSlot = 1;
    if (!m_block || m_block->FmsPhase != kCruisePhase || !IsFinite(m_block->CruiseAltitude))
        return;
    if (kToSlot < GetWayPointIndex() && m_slots[kToSlot])
        m_slots[kToSlot]->SetCruiseAlt(m_block->CruiseAltitude);
}

// ---- Constraints and targets ----------------------------------------------------------------

CWayPoint* CRouteManager::EditableWayPoint(int slot)
{
    // Callers must test for null, which covers a slot outside the plan as well as an empty one.
    if (slot < 0 || slot >= kMaxWayPoints || slot >= GetWayPointIndex())
        return nullptr;
    return m_slots[slot];
}

// Acts on this waypoint alone, without the linked one that ClearAltConstraint also clears. The
// route change is raised for a valid slot even if it is empty.
void CRouteManager::ClearConstraint(int slot)
{
    if (slot < 0 || slot >= kMaxWayPoints || slot >= GetWayPointIndex())
        return;
    if (CWayPoint* w = m_slots[slot])
        w->ClearConstraints();
    SetRouteChange("ClearConstraint", true);
}

void CRouteManager::ClearAltConstraint(int slot)
{
    CWayPoint* w = EditableWayPoint(slot);
    if (!w)
        return;
    SetRouteChange("ClearAltConstraint", true);
    w->ClearConstraints();
    // A link of zero or less means there is no partner. The partner is cleared too, so that the
    // pair does not end up with different constraints.
    if (w->GetLinkedWaypoint() > 0)
        if (CWayPoint* linked = AcquireWayPoint(w->GetLinkedWaypoint()))
            linked->ClearConstraints();
}

void CRouteManager::ClearSpdConstraint(int slot)
{
    CWayPoint* w = EditableWayPoint(slot);
    if (!w)
        return;
    SetRouteChange("ClearSpdConstraint", true);
    w->ClearSpeedConstraint();
}

// If both flags are set, above wins; with neither, the altitude is an exact one. A linked waypoint
// gets the same altitude and constraint.
void CRouteManager::SetTgtAltConstraint(int slot, double altitude, bool above, bool below)
{
    CWayPoint* w = EditableWayPoint(slot);
    if (!w || !IsFinite(altitude))
        return;
    SetRouteChange("SetTgtAltConstraint", true);
    const wpt_alt_constraint constraint = above ? ABOVE_ALT : (below ? BELOW_ALT : AT_ALT);
    w->SetTgtAlt(altitude, constraint);
    w->SetEstimatedAlt(altitude);
    if (w->GetLinkedWaypoint() > 0)
        if (CWayPoint* linked = AcquireWayPoint(w->GetLinkedWaypoint())) {
            linked->SetTgtAlt(altitude, constraint);
            linked->SetEstimatedAlt(altitude);
        }
}

// Passes no constraint and does not reach the linked waypoint, unlike SetTgtAltConstraint. A value
// that is not finite is dropped before the route change is raised.
void CRouteManager::UpdateTgtAlt(int slot, double altitude)
{
    CWayPoint* w = EditableWayPoint(slot);
    if (!w || !IsFinite(altitude))
        return;
    SetRouteChange("UpdateTgtAlt", true);
    w->SetTgtAlt(altitude);
}

// The speed is stored as a constraint, which ClearSpdConstraint removes again.
void CRouteManager::UpdateTgtSpd(int slot, double speed)
{
    CWayPoint* w = EditableWayPoint(slot);
    if (!w || !IsFinite(speed))
        return;
    SetRouteChange("UpdateTgtSpd", true);
    w->SetSpeedConstraint(speed);
}
