// Positions along the flight plan for the pseudo waypoints, the crossing
// points of a latitude or longitude, and the lateral offset of the plan.

#include "core/Limiters.h"
#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "flightplan/CRouteManager.h"

#include <cmath>
#include <cstring>

namespace {

constexpr double kXingSearchStep = 2.0 * Units::kNmLegacy; // m
constexpr int kXingSearchSteps = 200;
constexpr int kMaxXingPoints = 20;
constexpr int kPseudoDatabaseIndex = 999999;

// How a waypoint type meets a lateral offset.
enum class OffsetRole
{
    PassOver,
    Ends,
    Carries,
};

OffsetRole RoleInOffset(int type)
{
    switch (type) {
    case SID_WAYPOINT:
    case FIRST_WAYPOINT:
    case DISC_WAYPOINT:
    case TEMP_SID_WAYPOINT:
    case TEMP_STAR_WAYPOINT:
    case ALTN_ROUTE_WAYPOINT:
    case V2_WAYPOINT:
        return OffsetRole::PassOver;
    case HOLD_WAYPOINT:
    case STAR_WAYPOINT:
    case END_WAYPOINT:
    case END_OF_ROUTE_WAYPOINT:
    case END_RWY_WAYPOINT:
    case ILS_INCPT_WAYPOINT:
    case HOLD_FIX_WAYPOINT:
        return OffsetRole::Ends;
    default:
        return OffsetRole::Carries;
    }
}

GeoPoint PositionOf(const CWayPoint* w, bool base = false)
{
    return {w->GetLongitude(base), w->GetLatitude(base)};
}

double CrossingCoordinate(const CWayPoint* w, bool latitude)
{
    return latitude ? w->GetLatitude() : w->GetLongitude();
}

bool StrictlyBetween(double x, double a, double b)
{
    return (a < x && x < b) || (b < x && x < a);
}

} // namespace

const char* CRouteManager::PositionsRevision()
{
    return "%Z% KW-P-00001-02 KW-P-0001-02-7100 RoutePositions.cpp $Revision: 1.1 $";
}

int CRouteManager::FindWaypointFromStart(double distance)
{
    if (distance < 0.0 || UpdateDistanceToDestination() < 0.0)
        return -1;
    int n = -1;
    bool found = false;
    for (int slot = 0; slot < GetWayPointIndex(); ++slot) {
        CWayPoint* w = m_slots[slot];
        if (w && w->GetCumulativeDistance() > distance) {
            n = slot - 1;
            found = true;
            break;
        }
    }
    if (!found) {
        m_log.WriteFormatted(
            "RouteManager::FindWaypointFromStart->Could not find waypoint before %f from start", distance);
        return -1;
    }
    if (n == 0)
        m_log.WriteFormatted(
            "RouteManager::FindWaypointFromStart->Slot id the FROM waypoint for %f from start", distance);
    else if (n == 1)
        m_log.WriteFormatted("RouteManager::FindWaypointFromStart->Slot id the TO waypoint for %f from start",
                             distance);
    return n;
}

int CRouteManager::FindWaypoint(double distance)
{
    if (distance < 0.0)
        return -1;
    const double total = UpdateDistanceToDestination();
    if (total < 0.0)
        return -1;
    for (int slot = GetWayPointIndex() - 1; slot >= 1; --slot) {
        CWayPoint* w = m_slots[slot];
        if (w && distance < total - w->GetCumulativeDistance())
            return slot;
    }
    m_log.WriteFormatted("RouteManager::FindWaypoint->Could not find waypoint before %f from end", distance);
    return -1;
}

CWayPoint* CRouteManager::PositionSlotWayPoint(int slot, const char* caller)
{
    if (slot < 0 || slot >= m_wayPointIndex || slot >= kMaxWayPoints) {
        m_log.WriteFormatted("CRouteManager::%s->Slot information incorrect this = %d ", caller, slot);
        return nullptr;
    }
    CWayPoint* w = m_slots[slot];
    if (!w)
        m_log.WriteFormatted("CRouteManager::%s->No Waypoint Data this slot = %d", caller, slot);
    return w;
}

bool CRouteManager::ComputePositionFrom(const CWayPoint* w, double course, double distance)
{
    GeoPoint out{};
    if (!DestinationPoint(PositionOf(w), course, distance, out)) {
        m_log.WriteFormatted("CRouteManager::ComputeGeogPosition->Could not compute a new position for %f",
                             std::fabs(distance));
        return false;
    }
    m_computedPosition = out;
    return true;
}

bool CRouteManager::ComputeGeogPosition(int slot, double distance)
{
    m_computedPosition = {0.0, 0.0};
    CWayPoint* w = PositionSlotWayPoint(slot, "ComputeGeogPosition");
    if (!w)
        return false;
    if (w->GetLegDistance() < distance) {
        m_log.WriteFormatted("CRouteManager::ComputeGeogPosition->Leg distance too short %f for %f from %s",
                             w->GetLegDistance(), distance, w->GetName());
        return false;
    }
    CWayPoint* p = slot > 0 ? m_slots[slot - 1] : nullptr;
    if (!p) {
        m_log.WriteFormatted("CRouteManager::ComputeGeogPosition->No Waypoint Data last slot = %d", slot - 1);
        return false;
    }
    return ComputePositionFrom(w, p->GetCourseToNext(), -distance);
}

bool CRouteManager::ComputeGeogPositionOld(int slot, double distance)
{
    m_log.WriteLine("++++++++++++++++++Using Old ComputeGeogPosition function ++++++++++++++++++++++++++");
    m_computedPosition = {0.0, 0.0};
    CWayPoint* w = PositionSlotWayPoint(slot, "ComputeGeogPosition");
    if (!w)
        return false;
    if (w->GetLegDistance() < distance) {
        m_log.WriteFormatted("CRouteManager::ComputeGeogPosition->Leg distance too short %f to %f",
                             w->GetLegDistance(), distance);
        return false;
    }
    return ComputePositionFrom(w, w->GetCourseToNext(), -distance);
}

bool CRouteManager::ComputeGeogPositionFwd(int slot, double distance)
{
    CWayPoint* w = slot >= 0 && slot < kMaxWayPoints ? m_slots[slot] : nullptr;
    if (!w) {
        m_computedPosition = {0.0, 0.0};
        m_log.WriteFormatted("CRouteManager::ComputeGeogPositionFwd->No Waypoint Data this slot = %d", slot);
        return false;
    }
    const double remaining = w->GetDistanceToNext() - distance;
    if (remaining < 0.0) {
        m_computedPosition = {0.0, 0.0};
        m_log.WriteFormatted("CRouteManager::ComputeGeogPositionFwd->Distance is negative %f for slot = %d",
                             remaining, slot);
        return false;
    }
    return ComputeGeogPosition(slot + 1, remaining);
}

bool CRouteManager::ComputeGeogPositionAt(int slot, double distance, double course)
{
    m_computedPosition = {0.0, 0.0};
    CWayPoint* w = PositionSlotWayPoint(slot, "ComputeGeogPosition");
    if (!w)
        return false;
    return ComputePositionFrom(w, course, distance);
}

void CRouteManager::GetComputedPosition(GeoPoint* out) const
{
    if (out)
        *out = m_computedPosition;
}

int CRouteManager::InsertXingPoints(double first, double step, int count, bool latitude, bool deleteOld)
{
    if (deleteOld)
        DeleteAllOfType(XING_WAYPOINT);
    if (count < 1)
        return 0;
    const int n = ClampInt(1, count, kMaxXingPoints);
    int inserted = 0;
    for (int i = 0; i < n; ++i) {
        if (ComputeXingPoint(first + i * step, latitude) > 0) {
            ++inserted;
            UpdateAllWayPoints();
        }
    }
    return inserted;
}

int CRouteManager::ComputeXingPoint(double value, bool latitude)
{
    int found = -1;
    GeoPoint crossing{};
    if (GetWayPointIndex() >= 3) {
        for (int i = 2; i <= m_wayPointIndex - 2 && i + 1 < kMaxWayPoints && found < 0; ++i) {
            CWayPoint* w = m_slots[i];
            CWayPoint* next = m_slots[i + 1];
            if (!w || !next || next->GetType() == END_OF_ROUTE_WAYPOINT || next->GetType() == DISC_WAYPOINT ||
                w->GetType() == DISC_WAYPOINT)
                continue;
            if (!StrictlyBetween(value, CrossingCoordinate(w, latitude), CrossingCoordinate(next, latitude)))
                continue;
            double tolerance = 2.0 / 60.0;
            if (!latitude) {
                const double metresPerDegree =
                    Clamp(1000.0, MetresPerDegreeLongitude(w->GetLatitude()), 10000000.0);
                tolerance = 2.0 / (metresPerDegree * Units::kNmPerMetreLegacy);
            }
            double walked = 0.0;
            for (int k = 0; k < kXingSearchSteps && walked < w->GetDistanceToNext(); ++k) {
                walked += kXingSearchStep;
                GeoPoint p{};
                if (!DestinationPoint(PositionOf(w), w->GetCourseToNext(), walked, p)) {
                    m_log.WriteFormatted(
                        "CRouteManager::ComputeXingPoint->Could not compute Xing position for Slot %d and %f",
                        i, value);
                    break;
                }
                const double coordinate = latitude ? p.latitude : p.longitude;
                if (std::fabs(coordinate - value) <= tolerance) {
                    crossing = p;
                    found = i;
                    break;
                }
            }
        }
    }
    if (found < 0) {
        m_log.WriteFormatted(
            "CRouteManager::ComputeXingPoint->No Xingpoint exists for %f in current flight plan", value);
        return -1;
    }
    const CWayPoint* w = m_slots[found];
    waypoint record{};
    const char hemisphere = value > -0.0001 ? (latitude ? 'N' : 'E') : (latitude ? 'S' : 'W');
    BoundedFormat(record.ident, 5, "%c%03d", hemisphere, static_cast<int>(std::fabs(value)) % 1000);
    BoundedCopy(record.airway, " ", sizeof record.airway);
    record.constraint = NO_CSTR;
    record.type = XING_WAYPOINT;
    record.phase = POF_UNSET;
    record.latitude = crossing.latitude;
    record.longitude = crossing.longitude;
    record.targetSpeed = w->GetTgtSpd();
    record.targetAltitude = w->GetTgtAlt();
    record.predictedTime = 0;
    record.databaseIndex = kPseudoDatabaseIndex;
    record.linkSlot = -1;
    m_log.WriteFormatted("CRouteManager::ComputeXingPoint->Found Xing Point for %f", value);
    if (!InsertCrossingRecord(record, found + 1))
        return -1;
    InheritPreviousSlot(found + 1);
    return found;
}

bool CRouteManager::InsertCrossingRecord(waypoint& record, int slot)
{
    // Placed as any inserted waypoint, but a crossing on the leg into the
    // destination brings no discontinuity with it.
    SetRouteChange("InsertWayPoint", true);
    if (!PlaceNewWayPoint(record, slot))
        return false;
    LogWayPointIndex();
    return true;
}

int CRouteManager::FindCrossingLeg(double value, bool latitude)
{
    if (GetWayPointIndex() < 3)
        return -1;
    for (int i = 0; i + 1 < GetWayPointIndex(); ++i) {
        CWayPoint* a = m_slots[i];
        CWayPoint* b = m_slots[i + 1];
        if (!a || !b)
            continue;
        if (StrictlyBetween(value, CrossingCoordinate(a, latitude), CrossingCoordinate(b, latitude)))
            return i;
    }
    return -1;
}

int CRouteManager::FindLatitudeCrossingLeg(double value)
{
    return FindCrossingLeg(value, true);
}

int CRouteManager::FindLongitudeCrossingLeg(double value)
{
    return FindCrossingLeg(value, false);
}

bool CRouteManager::HasRtaAt(int slot)
{
    CWayPoint* w = GetWayPoint(slot);
    return w && w->HasRta();
}

void CRouteManager::ApplyOffsets(double offset)
{
    const double size = std::fabs(offset);
    for (int slot = 1; slot < GetWayPointIndex(); ++slot) {
        CWayPoint* w = m_slots[slot];
        if (!w)
            continue;
        if (size < 0.9) {
            m_log.WriteFormatted("CRouteManager::ApplyOffsets->Clr Offset for %s", w->GetName());
            PostHelpText("Clearing Offset");
            w->RemoveOffset();
        }
        const OffsetRole role = RoleInOffset(w->GetType());
        if (role == OffsetRole::Ends)
            break;
        if (role == OffsetRole::Carries && size > 0.9 && ComputeOffset(w, offset)) {
            PostHelpText("Inserting Offset");
            m_log.WriteFormatted("CRouteManager::ApplyOffsets->Setting Offset of %f for %s", offset,
                                 w->GetName());
            w->ApplyOffsetPosition(m_computedPosition);
        }
    }
    if (size > 1.0 && m_slots[0])
        m_slots[0]->RemoveOffset();
}

bool CRouteManager::ComputeOffset(int slot, double offset)
{
    m_computedPosition = {0.0, 0.0};
    CWayPoint* w = PositionSlotWayPoint(slot, "ComputeGeogPosition");
    return w && ComputeOffset(w, offset);
}

bool CRouteManager::ComputeOffset(CWayPoint* w, double offset)
{
    m_computedPosition = {0.0, 0.0};
    if (!w) {
        m_log.WriteLine("CRouteManager::ComputeOffset->NULL Pointer passed in");
        return false;
    }
    // Positive offsets lie to the left of the track. The offset is taken from
    // the waypoint's base position, so a new offset replaces an old one.
    const double course = Wrap360(w->GetCourseToNext() + (offset >= 0.0 ? -90.0 : 90.0));
    GeoPoint out{};
    if (!DestinationPoint(PositionOf(w, true), course, std::fabs(offset), out)) {
        m_log.WriteFormatted("CRouteManager::ComputeGeogPosition->Could not compute a new position for %f",
                             offset);
        return false;
    }
    m_computedPosition = out;
    return true;
}

void CRouteManager::AdjustForOffset(CWayPoint* w)
{
    if (w && m_block && m_block->OffsetActive)
        w->MarkOffsetChanged();
}

void CRouteManager::AdjustForOffset(CWayPoint* w, double offset)
{
    if (!m_block || !m_block->OffsetActive)
        return;
    if (!w) {
        m_log.WriteLine("CRouteManager::AdjustForOffset->NULL Pointer passed in");
        return;
    }
    switch (w->GetType()) {
    case STEP_CLIMB_WAYPOINT:
    case STEP_DESCENT_WAYPOINT:
    case DECCEL_WAYPOINT:
    case XING_WAYPOINT:
    case ETP_WAYPOINT:
    case COMPUTED_WAYPOINT:
        // Computed on the offset path: the base position lies back on the plan.
        if (ComputeOffset(w, -offset))
            w->SetBasePosition(m_computedPosition);
        break;
    case STANDARD_WAYPOINT:
    case RUNWAY_WAYPOINT:
    case TEMPORAY_WAYPOINT:
    case TEMP_HOLD_WAYPOINT:
    case DATABASE_HOLD_WYPT:
    case TEMP_DECCEL_WAYPOINT:
    case DES_DECCEL_WAYPOINT:
    case CLB_ACCELL_WAYPOINT:
    case ALTERNATE_WAYPOINT:
    case ALTN_ORIGIN_WAYPOINT:
    case PRESENT_POS_WAYPOINT:
    case ILS_DECEL_WAYPOINT:
        if (ComputeOffset(w, offset))
            w->ApplyOffsetPosition(m_computedPosition);
        break;
    default:
        break;
    }
}

void CRouteManager::ClearOffsetsFromHold()
{
    bool fromHold = false;
    for (int slot = 0; slot < GetWayPointIndex(); ++slot) {
        CWayPoint* w = m_slots[slot];
        if (!w)
            continue;
        if (w->GetType() == HOLD_WAYPOINT || w->GetType() == HOLD_FIX_WAYPOINT)
            fromHold = true;
        if (fromHold)
            w->RemoveOffset();
    }
}

void CRouteManager::SetToWaypointCruiseAlt()
{
    if (m_block && m_block->FmsPhase == 4 && m_to)
        m_to->SetTgtAlt(m_block->CruiseAltitude);
}

void CRouteManager::DeleteDiscontinuitiesFrom(int slot)
{
    CWayPoint* start = GetWayPoint(slot);
    if (!start)
        return;
    const int from = start->GetUniqueId();
    int ids[kMaxWayPoints];
    int count = 0;
    bool reached = false;
    for (int i = 0; i < GetWayPointIndex(); ++i) {
        CWayPoint* w = m_slots[i];
        if (!w)
            continue;
        if (w->GetUniqueId() == from)
            reached = true;
        if (reached && w->GetType() == DISC_WAYPOINT && count < kMaxWayPoints)
            ids[count++] = w->GetUniqueId();
    }
    for (int i = 0; i < count; ++i)
        DeleteThisWayPoint(ids[i]);
}
