// Queries of the flight plan (mostly scans of the slots), the waypoints by
// unique id, distances along the route, the MCDU sides' slots and the lateral
// guidance functions that the FMC's steering calls every step.

#include "flightplan/CRouteManager.h"

#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/TextFunctions.h"

#include <cmath>
#include <cstring>

// Answers questions about the plan by scanning m_slots up to GetWayPointIndex() and passing over
// empty slots. Searches differ in direction and in what they return for "not found" (0, -1 or
// null), so check the one you call before testing its result. The getters by unique id go through
// AcquireWayPoint. Several queries also write members: the name getters share m_nameBuffer,
// GetSideWayPointId can move a side's slot, and GetDirectCourseDeviation stores the course that
// GetLegCourse may return afterwards.
const char* CRouteManager::QueriesRevision()
{
    return "%Z% KW-P-00001-02 KW-P-0001-02-7100 RouteQueries.cpp $Revision: 1.1 $";
}

namespace {

// END_OF_ROUTE_WAYPOINT is not an end in this sense and has its own search.
bool IsEnd(int type)
{
    return type == END_WAYPOINT || type == END_RWY_WAYPOINT;
}

bool IsTemporary(int type)
{
    return type == TEMPORAY_WAYPOINT || type == TEMP_SID_WAYPOINT || type == TEMP_STAR_WAYPOINT ||
           type == TEMP_HOLD_WAYPOINT || type == TEMP_DECCEL_WAYPOINT;
}

// GeoPoint takes longitude first. Both are doubles, so a swapped pair would compile without
// complaint.
GeoPoint PositionOf(const CWayPoint& w)
{
    return {w.GetLongitude(), w.GetLatitude()};
}

} // namespace

// The slot is tested against the array size as well as the plan's length before the array is read.
// When a test fails, the output is left untouched.
bool CRouteManager::GetWayPointData(int slot, waypoint* out)
{
    if (!out || slot < 0 || slot >= kMaxWayPoints || slot >= GetWayPointIndex() || !m_slots[slot])
        return false;
    return m_slots[slot]->GetRecord(out);
}

// An answer of -1 does not prove that the slot is empty, because a waypoint's record can itself
// hold -1 as its index.
int CRouteManager::GetWayPointDbIndex(int slot)
{
    waypoint record{};
    return GetWayPointData(slot, &record) ? record.databaseIndex : -1;
}

int CRouteManager::GetUniqueIdOfSlot(int slot)
{
    if (slot < 0 || slot >= GetWayPointIndex() || !m_slots[slot])
        return -1;
    return m_slots[slot]->GetUniqueId();
}

// An unknown id gives 0, the same as a match in slot 0. Callers that must tell them apart accept
// slots above 0 or look the id up another way.
int CRouteManager::GetWayPointSlot(int uniqueId)
{
    for (int i = 0; i < GetWayPointIndex(); ++i)
        if (m_slots[i] && m_slots[i]->GetUniqueId() == uniqueId)
            return i;
    return 0;
}

// With duplicates the lowest slot wins. This matters for pseudo waypoints, many of which carry the
// same index.
int CRouteManager::GetUniqueIdByDbIndex(int databaseIndex)
{
    for (int i = 0; i < GetWayPointIndex(); ++i)
        if (m_slots[i] && m_slots[i]->GetDatabaseIndex() == databaseIndex)
            return m_slots[i]->GetUniqueId();
    return -1;
}

// Spaces do not count in the comparison. If an ident occurs twice in the plan, the earlier
// occurrence is returned.
int CRouteManager::FindWayPointSlot(const char* ident)
{
    if (!ident)
        return -1;
    for (int i = 0; i < GetWayPointIndex(); ++i)
        if (m_slots[i] && MatchIgnoringSpaces(m_slots[i]->GetName(), ident))
            return i;
    return -1;
}

// A slot of 0 or more comes from a match on a filled slot, so it can be used without a null test.
int CRouteManager::FindWayPointId(const char* ident)
{
    const int slot = FindWayPointSlot(ident);
    return slot < 0 ? -1 : m_slots[slot]->GetUniqueId();
}

// The phase must match too: the same ident in climb or descent does not count.
bool CRouteManager::FindCruiseWayPoint(const char* ident)
{
    if (!ident)
        return false;
    for (int i = 0; i < GetWayPointIndex(); ++i)
        if (m_slots[i] && m_slots[i]->GetPhase() == POF_CRUISE && MatchIgnoringSpaces(m_slots[i]->GetName(), ident))
            return true;
    return false;
}

int CRouteManager::GetFirstIdOfType(int type)
{
    CWayPoint* w = GetFirstWayPointOfType(type);
    return w ? w->GetUniqueId() : -1;
}

CWayPoint* CRouteManager::GetFirstWayPointOfType(int type)
{
    for (int i = 0; i < GetWayPointIndex(); ++i)
        if (m_slots[i] && m_slots[i]->GetType() == type)
            return m_slots[i];
    return nullptr;
}

// Searches from the front and includes slot 0. With ends in slots 5 and 9 it returns the one in
// slot 5.
CWayPoint* CRouteManager::GetEndWayPoint()
{
    for (int i = 0; i < GetWayPointIndex(); ++i)
        if (m_slots[i] && IsEnd(m_slots[i]->GetType()))
            return m_slots[i];
    return nullptr;
}

CWayPoint* CRouteManager::GetIlsInterceptWayPoint()
{
    return GetFirstWayPointOfType(ILS_INCPT_WAYPOINT);
}

// Finds the same waypoint as GetEndWayPoint but gives its slot. No end at all also gives 0, which
// is why InsertApproachPoint refuses a place below 1.
int CRouteManager::GetDestinationWaypointPlace()
{
    const bool log = m_block && m_block->DebugLog;
    for (int i = 0; i < GetWayPointIndex(); ++i) {
        if (m_slots[i] && IsEnd(m_slots[i]->GetType())) {
            if (log)
                m_log.WriteFormatted(">>CRouteManager::GetDestinationWaypointPlace EndRunway is at slot %d of %d", i,
                                     m_wayPointIndex);
            return i;
        }
    }
    if (log)
        m_log.WriteLine(">>CRouteManager::GetDestinationWaypointPlace Did not find End Runway");
    return 0;
}

// Searches from the back, so ends in slots 5 and 9 give 9. The answer is 0 when there is none.
int CRouteManager::GetLastEndSlot()
{
    for (int i = GetWayPointIndex() - 1; i >= 0; --i)
        if (m_slots[i] && IsEnd(m_slots[i]->GetType()))
            return i;
    return 0;
}

// Like GetLastEndSlot but without slot 0, and with -1 for "none". A plan whose sole end is in slot
// 0 gives 0 there and -1 here.
int CRouteManager::GetEndSlot()
{
    for (int i = GetWayPointIndex() - 1; i >= 1; --i)
        if (m_slots[i] && IsEnd(m_slots[i]->GetType()))
            return i;
    return -1;
}

int CRouteManager::GetEndOfRouteSlot()
{
    int found = -1;
    // The scan runs backwards without stopping, so the value kept last is the lowest matching
    // slot.
    for (int i = GetWayPointIndex() - 1; i >= 1; --i)
        if (m_slots[i] && m_slots[i]->GetType() == END_OF_ROUTE_WAYPOINT)
            found = i;
    return found;
}

int CRouteManager::GetTocSlot()
{
    for (int i = GetWayPointIndex() - 1; i >= 0; --i)
        if (m_slots[i] && m_slots[i]->GetType() == TOC_WAYPOINT)
            return i;
    return 0;
}

// Gives the last T/D, the one that DeleteTopOfDescent would remove, while GetTodWayPointData reads
// the first. They agree as long as the plan holds one T/D.
int CRouteManager::GetTodSlot()
{
    for (int i = GetWayPointIndex() - 1; i >= 0; --i)
        if (m_slots[i] && m_slots[i]->GetType() == TOD_WAYPOINT)
            return i;
    return 0;
}

// With STAR waypoints in slots 7, 8 and 9 the backward scan overwrites 9 and 8 and returns 7.
// Temporary STAR waypoints are passed over.
int CRouteManager::GetFirstStarSlot()
{
    int found = 0;
    for (int i = GetWayPointIndex() - 1; i >= 1; --i)
        if (m_slots[i] && m_slots[i]->GetType() == STAR_WAYPOINT)
            found = i;
    return found;
}

// Stops at the first match from the back, so STAR waypoints in slots 7, 8 and 9 give 9. Temporary
// STAR waypoints count here.
int CRouteManager::GetArrivalStartSlot()
{
    for (int i = GetWayPointIndex() - 1; i >= 1; --i)
        if (m_slots[i] && (m_slots[i]->GetType() == STAR_WAYPOINT || m_slots[i]->GetType() == TEMP_STAR_WAYPOINT))
            return i;
    return 0;
}

bool CRouteManager::GetTodWayPointData(waypoint* out)
{
    CWayPoint* w = GetFirstWayPointOfType(TOD_WAYPOINT);
    return w && w->GetRecord(out);
}

int CRouteManager::CountStandardWayPoints()
{
    int count = 0;
    for (int i = 0; i < GetWayPointIndex(); ++i)
        if (m_slots[i] && m_slots[i]->GetType() == STANDARD_WAYPOINT)
            ++count;
    return count;
}

// A true result keeps T/C and T/D from being inserted and makes the distance to the destination
// -1.
bool CRouteManager::HasDiscontinuity()
{
    return GetFirstWayPointOfType(DISC_WAYPOINT) != nullptr;
}

void CRouteManager::CheckTemporaryWayPoints()
{
    // Cleared before the scan, so the flag drops once the last temporary waypoint has left the
    // plan.
    m_temporaryPlan = false;
    for (int i = 0; i < GetWayPointIndex(); ++i)
        if (m_slots[i] && IsTemporary(m_slots[i]->GetType()))
            m_temporaryPlan = true;
}

bool CRouteManager::IsToTopOfDescent()
{
    return m_to && m_to->GetType() == TOD_WAYPOINT;
}

// The ILS intercept, DECEL and V2 points are not among these types, although they are placed by
// the system too.
bool CRouteManager::IsPerformancePseudoWayPoint(const CWayPoint* wayPoint)
{
    if (!wayPoint)
        return false;
    const int type = wayPoint->GetType();
    return type == TOD_WAYPOINT || type == TOC_WAYPOINT || type == DES_DECCEL_WAYPOINT || type == CLB_ACCELL_WAYPOINT;
}

// Returns null when no waypoint is marked for constant Mach, whereas GetCmsEndName returns an
// empty text.
const char* CRouteManager::GetCmsStartName()
{
    for (int i = 0; i < GetWayPointIndex(); ++i)
        if (m_slots[i] && m_slots[i]->IsConstantMach())
            return m_slots[i]->GetName();
    return nullptr;
}

const char* CRouteManager::GetCmsEndName()
{
    m_nameBuffer[0] = '\0';
    // No break on a match: each marked waypoint overwrites the buffer, and the name of the last
    // one remains.
    for (int i = 0; i < GetWayPointIndex(); ++i)
        if (m_slots[i] && m_slots[i]->IsConstantMach())
            CopyTextN(m_nameBuffer, m_slots[i]->GetName(), 9);
    // The origin and destination names use the same buffer, so copy the text before asking for
    // another name.
    return m_nameBuffer;
}

void CRouteManager::ClearCms()
{
    for (int i = 0; i < GetWayPointIndex(); ++i)
        if (m_slots[i])
            m_slots[i]->ClearConstantMach();
    SetRouteChange("ClearCms", true);
}

// ---- by unique id ---------------------------------------------------------

CWayPoint* CRouteManager::AcquireWayPoint(int uniqueId)
{
    for (int i = 0; i < GetWayPointIndex(); ++i)
        if (m_slots[i] && m_slots[i]->GetUniqueId() == uniqueId)
            return m_slots[i];
    // A caller that asks for the same missing id every step gets one log line. Asking for 42, 42,
    // 43, 42 writes three lines, because the last id alone is remembered.
    if (uniqueId != m_lastMissingId) {
        m_log.WriteFormatted("CRouteManager::AcquireWayPoint->No such waypoint with Unique Id %d", uniqueId);
        m_lastMissingId = uniqueId;
    }
    return nullptr;
}

// Fills the caller's own object, so no pointer into the plan is handed out. A negative id is
// refused without a log line, and other misses are logged on each call.
bool CRouteManager::AcquireWayPoint(CWayPoint* out, int uniqueId)
{
    if (!out || uniqueId < 0)
        return false;
    for (int i = 0; i < GetWayPointIndex(); ++i) {
        if (m_slots[i] && m_slots[i]->GetUniqueId() == uniqueId) {
            out->CopyFrom(*m_slots[i]);
            return true;
        }
    }
    m_log.WriteFormatted("CRouteManager::AcquireWayPoint()->No such waypoint with Unique Id %d", uniqueId);
    return false;
}

bool CRouteManager::AcquireWayPoint(waypoint* out, int uniqueId)
{
    if (!out || uniqueId < 0)
        return false;
    for (int i = 0; i < GetWayPointIndex(); ++i)
        if (m_slots[i] && m_slots[i]->GetUniqueId() == uniqueId)
            return GetWayPointData(i, out);
    m_log.WriteFormatted("CRouteManager::AcquireWayPoint(struct waypoint)->No such waypoint with Unique Id %d",
                         uniqueId);
    return false;
}

// An unknown id gives 0.0, which the caller cannot tell from a real altitude of 0.
double CRouteManager::GetWayPointEstimatedAlt(int uniqueId)
{
    CWayPoint* w = AcquireWayPoint(uniqueId);
    return w ? w->GetEstimatedAlt() : 0.0;
}

// The fraction is cut off, not rounded: 12.9 becomes 12.
int CRouteManager::GetWayPointWindSpeed(int uniqueId)
{
    CWayPoint* w = AcquireWayPoint(uniqueId);
    return w ? static_cast<int>(w->GetWindSpeed()) : 0;
}

int CRouteManager::GetWayPointWindDirection(int uniqueId)
{
    CWayPoint* w = AcquireWayPoint(uniqueId);
    return w ? static_cast<int>(w->GetWindDirection()) : 0;
}

void CRouteManager::SetOverfly(int uniqueId)
{
    if (CWayPoint* w = AcquireWayPoint(uniqueId))
        w->SetOverfly(true);
}

// ---- distances and positions ----------------------------------------------

double CRouteManager::UpdateDistanceToDestination()
{
    // While the counter is negative, the distance from the previous calculation is returned
    // unchanged.
    if (m_sweepCounter < 0)
        return m_distanceToDestination;
    // A distance across a gap in the route has no meaning, so a discontinuity stores -1.
    m_distanceToDestination = HasDiscontinuity() ? -1.0 : DistanceAlongRoute(GetEndSlot());
    return m_distanceToDestination;
}

double CRouteManager::GetDistanceToTod()
{
    // Without a T/D the slot passed on is 0.
    return DistanceAlongRoute(GetTodSlot());
}

double CRouteManager::GetLegProgress(const CWayPoint* wayPoint) const
{
    if (!wayPoint)
        return -1.0;
    const double flown = m_block ? m_block->DistanceFlown : 0.0;
    // Takes the flown part of the current leg from the distance remaining to the waypoint. With
    // 100 km cumulative, 70 km flown, a leg of 40 km and 30 km to go, this is 30 - (40 - 30) = 20
    // km.
    return (wayPoint->GetCumulativeDistance() - flown) - (wayPoint->GetLegDistance() - m_distanceToTo);
}

// Measures from the end of b's turn to the start of a's, so the order of the arguments matters. A
// null argument gives -1.
double CRouteManager::TurnEndToStartDistance(const CWayPoint* a, const CWayPoint* b)
{
    if (!a || !b)
        return -1.0;
    GeoPoint end{};
    GeoPoint start{};
    b->GetTurnEnd(&end);
    a->GetTurnStart(&start);
    return GreatCircleDistance(end, start);
}

double CRouteManager::DistanceFromAircraft(const GeoPoint& point) const
{
    if (!m_block)
        return 0.0;
    return GreatCircleDistance({m_block->PresentLongitude, m_block->PresentLatitude}, point);
}

// The result is in radians, and GetDirectCourseDeviation converts it to degrees. Without a data
// block it is 0, which is also a valid course.
double CRouteManager::CourseFromAircraft(const GeoPoint& point) const
{
    if (!m_block)
        return 0.0;
    return CourseTo({m_block->PresentLongitude, m_block->PresentLatitude}, point);
}

bool CRouteManager::GetNavRecord(int databaseIndex, NavAidRecord* out) const
{
    return out && m_database.GetRecord(databaseIndex, out);
}

// ---- MCDU sides, origin and destination -----------------------------------

void CRouteManager::SetSideWayPointSlot(std::int16_t slot, int side)
{
    if (side < 0 || side > 1)
        return;
    // Stored without a check against the plan. GetSideWayPointId tests it on reading, since the
    // plan may have become shorter in between.
    m_sideSlot[side] = slot;
}

std::int16_t CRouteManager::GetSideWayPointId(int side)
{
    if (side < 0 || side > 1)
        return 0;
    int slot = m_sideSlot[side];
    if (slot < 0 || slot >= GetWayPointIndex() || !m_slots[slot])
        return 0;
    // A side that rests on a discontinuity is moved to the following waypoint, and the move is
    // stored for later calls.
    if (m_slots[slot]->GetType() == DISC_WAYPOINT) {
        slot = slot + 1;
        const int last = GetWayPointIndex() - 1;
        // Holds the slot within the plan. A discontinuity in the last slot, 6 of 7 waypoints,
        // would lead to 7 and is held at 6, so its own id is returned.
        slot = slot < 0 ? 0 : (slot > last ? last : slot);
        m_sideSlot[side] = static_cast<std::int16_t>(slot);
        return m_slots[slot] ? static_cast<std::int16_t>(m_slots[slot]->GetUniqueId()) : std::int16_t{-1};
    }
    return static_cast<std::int16_t>(m_slots[slot]->GetUniqueId());
}

// An invalid origin gives an empty literal and leaves the shared buffer as it was.
const char* CRouteManager::GetOriginName()
{
    if (!m_origin.IsValid())
        return "";
    CopyTextN(m_nameBuffer, m_origin.GetName(), 9);
    return m_nameBuffer;
}

const char* CRouteManager::GetDestinationName()
{
    if (!m_destination.IsValid())
        return "";
    CopyTextN(m_nameBuffer, m_destination.GetName(), 9);
    return m_nameBuffer;
}

bool CRouteManager::GetDestinationData(waypoint* out)
{
    return m_destination.IsValid() && m_destination.GetRecord(out);
}

// ---- lateral guidance -----------------------------------------------------

bool CRouteManager::IsLateralGuidanceAvailable()
{
    // An END_RWY waypoint as TO still allows guidance, but an END waypoint or a discontinuity does
    // not.
    return m_to && GetWayPointIndex() > 1 && m_to->GetType() != DISC_WAYPOINT && m_to->GetType() != END_WAYPOINT;
}

double CRouteManager::GetLegCourse()
{
    if (!m_from || GetWayPointIndex() == 0)
        return 0.0;
    // When one end of the leg is offset and the other is not, the stored direct course replaces
    // the leg's own. GetDirectCourseDeviation refreshes that value, so it has to run beforehand
    // for it to be current.
    if (m_to && (m_from->IsOffset() != m_to->IsOffset()))
        return m_directCourse;
    return m_from->GetCourseToNext();
}

double CRouteManager::GetDirectCourseDeviation(double angle)
{
    if (!m_to || GetWayPointIndex() == 0)
        return 0.0;
    // Kept in degrees as a side effect for GetLegCourse. Without a TO waypoint the method returns
    // earlier and the old value stays.
    m_directCourse = CourseFromAircraft(PositionOf(*m_to)) * MathConstants::kRadToDeg;
    return DeltaLatitudeFolded(angle, m_directCourse);
}

bool CRouteManager::GetToPosition(double* latitude, double* longitude)
{
    if (!m_to || GetWayPointIndex() == 0 || !latitude || !longitude)
        return false;
    const int type = m_to->GetType();
    // Also rules out END_OF_ROUTE, which IsLateralGuidanceAvailable lets through. On false the
    // outputs keep their values.
    if (type == DISC_WAYPOINT || type == END_WAYPOINT || type == END_OF_ROUTE_WAYPOINT)
        return false;
    *latitude = m_to->GetLatitude();
    *longitude = m_to->GetLongitude();
    return true;
}
