// Pseudo waypoints that the system places in the plan itself (T/C, T/D, ILS
// intercept, DECEL, V2) and the waypoints the pilot defines relative to
// another point (place/bearing/distance and place/distance along the plan).
// The performance manager's own insertions and deletions leave RouteChange
// clear so that they do not restart its recalculation.

#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "flightplan/CRouteManager.h"

#include <cmath>

namespace {

// Builds waypoint records for points that come from calculation rather than from the database,
// hands them to PlaceNewWayPoint and then completes the waypoint it returns. A null return ends
// the insertion, so altitudes and speeds are set on a waypoint that is in the plan. Performance
// points get their position from the caller's record. Approach points go to the destination's
// slot. The V2 point and the pilot's points are first projected from another position, and the
// result passes through the shared member m_computedPosition.
constexpr int kPseudoDatabaseIndex = 999999;
// An aircraft at 10650 m with a cruise altitude of 10668 m is 18 m away and counts as already at
// cruise.
constexpr double kCruiseAltitudeBand = 20.0;        // m
constexpr double kPrecisionApproachHeight = 650.0;  // m above the destination
constexpr double kGlideSlope = 3.0 * MathConstants::kDegToRad;
// Used with the glide slope for approaches without precision guidance: tan(3 degrees) times 14000
// m is about 734 m above the destination.
constexpr double kFinalApproachLength = 14000.0;    // m

// The record starts zeroed, so target altitude and speed stay 0 unless the caller fills them in.
// Records made here share one database index, so a search by that index finds whichever of them
// comes first in the plan.
waypoint PseudoRecord(const char* name, int type, int phase, int slot, double latitude, double longitude)
{
    waypoint record{};
    BoundedCopy(record.ident, name, sizeof record.ident);
    record.type = type;
    record.phase = phase;
    record.constraint = NO_CSTR;
    record.databaseIndex = kPseudoDatabaseIndex;
    record.linkSlot = slot;
    record.latitude = latitude;
    record.longitude = longitude;
    return record;
}

// Gives target, cruise and estimated altitude the same value. Zero or a negative altitude means
// "not given" and leaves what the waypoint got when it was placed.
void SetPseudoAltitude(CWayPoint* w, double altitude)
{
    if (altitude > 0.0) {
        w->SetTgtAlt(altitude);
        w->SetCruiseAlt(altitude);
        w->SetEstimatedAlt(altitude);
    }
}

} // namespace

const char* CRouteManager::PseudoRevision()
{
    return "%Z% KW-P-00001-02 KW-P-0001-02-7100 RoutePseudoWaypoints.cpp $Revision: 1.1 $";
}

// Returns the new waypoint's unique id, or -1 when nothing was placed. The id stays useful after
// later insertions, while a slot number may not.
int CRouteManager::InsertPesudoWaypint(const char* name, int type, const PseudoWayPointRecord& record)
{
    // A zeroed record gives a product of 0 and is turned away here, before the plan is touched.
    if (std::fabs(record.latitude * record.longitude) < 0.001)
        return -1;
    waypoint w = PseudoRecord(name, type, POF_CLIMB, record.slot, record.latitude, record.longitude);
    CWayPoint* created = PlaceNewWayPoint(w, record.slot);
    if (!created)
        return -1;
    SetPseudoAltitude(created, record.altitude);
    created->SetTgtVtas(record.trueAirspeed);
    // Its distance from the origin along the plan. In flight the leg update would take a leg into
    // slot 1 from the aircraft and leave out the part of it already flown.
    const int slot = GetWayPointSlot(created->GetUniqueId());
    // GetWayPointSlot answers 0 both for slot 0 and for an unknown id, so the test covers both and
    // leaves the distance alone. Otherwise a previous waypoint at 50000 m and a leg of 12000 m
    // give 62000 m.
    if (CWayPoint* previous = slot > 0 ? m_slots[slot - 1] : nullptr)
        created->SetCumulativeDistance(previous->GetCumulativeDistance() +
                                       GreatCircleDistance({previous->GetLongitude(), previous->GetLatitude()},
                                                           {created->GetLongitude(), created->GetLatitude()}));
    UpdateAllWayPoints();
    LogWayPointIndex();
    SetRouteChange("InsertPesudoWaypint", false);
    return created->GetUniqueId();
}

// A plan with a discontinuity is left as it is, including a T/C it already has.
void CRouteManager::InsertTopOfClimb(const PseudoWayPointRecord& record)
{
    if (HasDiscontinuity())
        return;
    // The old T/C goes before the altitude test, so reaching cruise altitude removes it without
    // putting a new one in its place. Without a data block the test is skipped and the point is
    // inserted.
    DeleteTopOfClimb();
    if (m_block && std::fabs(m_block->AircraftAltitude - m_block->CruiseAltitude) < kCruiseAltitudeBand)
        return;
    InsertPesudoWaypint("T/C", TOC_WAYPOINT, record);
}

void CRouteManager::DeleteTopOfClimb()
{
    // Starts at 1, so the FROM slot is not considered. The loop ends with the deletion and does
    // not go on with slot numbers from before it.
    for (int slot = 1; slot < GetWayPointIndex(); ++slot) {
        CWayPoint* w = m_slots[slot];
        if (w && w->GetType() == TOC_WAYPOINT) {
            DeleteWayPoint(slot);
            break;
        }
    }
    LogWayPointIndex();
    SetRouteChange("DeleteTopOfClimb", false);
}

// Does not remove an existing T/D, unlike the T/C insertion. A caller that wants to replace the
// point calls DeleteTopOfDescent first.
void CRouteManager::InsertTopOfDescent(const PseudoWayPointRecord& record)
{
    if (HasDiscontinuity())
        return;
    waypoint w =
        PseudoRecord("(T/D)", TOD_WAYPOINT, POF_CRUISE, record.slot, record.latitude, record.longitude);
    CWayPoint* created = PlaceNewWayPoint(w, record.slot);
    if (!created)
        return;
    SetPseudoAltitude(created, record.altitude);
    created->SetTgtVtas(record.trueAirspeed);
    // Its legs measured now, as every other pseudo waypoint's: the speed-limit point placed next
    // on the leg after it would otherwise find that leg 0 m long and sit on the waypoint after it.
    UpdateAllWayPoints();
    LogWayPointIndex();
    SetRouteChange("InsertTopOfDescent", false);
}

void CRouteManager::DeleteTopOfDescent()
{
    // Searches from the back, so with two T/D waypoints in the plan the later one goes. The change
    // flag is set to false even when none was found.
    for (int slot = GetWayPointIndex() - 1; slot >= 1; --slot) {
        CWayPoint* w = m_slots[slot];
        if (w && w->GetType() == TOD_WAYPOINT) {
            DeleteWayPoint(slot);
            break;
        }
    }
    SetRouteChange("DeleteTopOfDescent", false);
}

// Shared by the ILS intercept and DECEL points. Both callers report the route change before
// calling, so it stands even when no point gets placed.
void CRouteManager::InsertApproachPoint(const char* ident, int type, double latitude, double longitude,
                                        double height, double speed)
{
    const int place = GetDestinationWaypointPlace();
    // Without an END or END_RWY waypoint the point would take the FROM slot.
    if (place < 1)
        return;
    // Height is above the destination: an elevation of 120 m and a height of 650 m give 770 m.
    // Without a data block the elevation counts as 0.
    const double altitude = (m_block ? m_block->DestinationElevation : 0.0) + height;
    waypoint record = PositionRecord(ident, " ", type, POF_APPROACH, 0, latitude, longitude);
    record.targetAltitude = altitude;
    record.targetSpeed = speed;
    // Asks for the slot that the destination holds at this moment.
    CWayPoint* created = PlaceNewWayPoint(record, place);
    if (!created)
        return;
    created->SetTgtAlt(altitude, AT_ALT);
    created->SetTgtVtas(speed);
    LogWayPointIndex();
}

void CRouteManager::InsertIlsWayPoint(const ApproachPointRecord& record, bool precision)
{
    SetRouteChange("InsertIlsWayPoint", true);
    // With the destination at 100 m the intercept lies at 750 m for a precision approach and at
    // about 834 m otherwise.
    const double height = precision ? kPrecisionApproachHeight : std::tan(kGlideSlope) * kFinalApproachLength;
    InsertApproachPoint(record.ident, ILS_INCPT_WAYPOINT, record.latitude, record.longitude, height,
                        m_perf ? m_perf->ApproachSpeed : 0.0);
}

// Uses the precision height whatever the kind of approach, and takes the speed from the record
// instead of the performance data.
void CRouteManager::InsertDecelWayPoint(const DecelPointRecord& record)
{
    SetRouteChange("Insert(DECEL)WayPoint", true);
    InsertApproachPoint("(DECEL)", ILS_DECEL_WAYPOINT, record.latitude, record.longitude,
                        kPrecisionApproachHeight, record.speed);
}

// The runway course is in degrees. SetCourse takes radians, while the position calculation takes
// the degrees as they are.
void CRouteManager::InsertV2Waypoint(const V2RunwayRecord& runway, double distance)
{
    SetRouteChange("InsertV2Waypoint", true);
    if (m_slots[0])
        m_slots[0]->SetCourse(runway.course * MathConstants::kDegToRad);
    // On success the position is left in m_computedPosition, which the record below reads. On
    // failure the method leaves with the course of slot 0 and the change flag already set.
    if (!ComputeGeogPositionAt(0, distance, runway.course))
        return;
    waypoint record = PseudoRecord(runway.ident, V2_WAYPOINT, POF_TAKEOFF, runway.slot,
                                   m_computedPosition.latitude, m_computedPosition.longitude);
    // Replaces the common pseudo index with the runway's own, so that a search by database index
    // can find this waypoint.
    record.databaseIndex = runway.databaseIndex;
    record.targetAltitude = runway.altitude;
    record.targetSpeed = runway.speed;
    CWayPoint* created = PlaceNewWayPoint(record, runway.slot);
    if (!created)
        return;
    // A speed of 10 or less counts as not given: the target is then neither converted nor fixed. A
    // higher one is converted from calibrated to true airspeed at the runway's altitude.
    if (runway.speed > 10.0) {
        created->SetTgtVtas(m_atmosphere.TasFromCas(runway.speed, runway.altitude));
        created->SetTargetFixed();
    }
    SetPseudoAltitude(created, runway.altitude);
    LogWayPointIndex();
}

// Common last step of the place/bearing/distance and place/distance entries. A temporary point
// gets a type that CheckTemporaryWayPoints recognises. The route change is reported once the point
// is in the plan, so a refused placement leaves the flag alone.
bool CRouteManager::PlaceDefinedWayPoint(int slot, const char* name, bool temporary, const GeoPoint& position,
                                         double targetAltitude, double targetSpeed)
{
    waypoint record = PseudoRecord(name, temporary ? TEMPORAY_WAYPOINT : STANDARD_WAYPOINT, POF_CLIMB, slot,
                                   position.latitude, position.longitude);
    record.targetAltitude = targetAltitude;
    record.targetSpeed = targetSpeed;
    if (!PlaceNewWayPoint(record, slot))
        return false;
    UpdateAllWayPoints();
    LogWayPointIndex();
    SetRouteChange("InsertPesudoWaypint", true);
    return true;
}

// Tells the pilot through the help text and leaves a line in the log. The distance and place
// appear in the help text alone.
void CRouteManager::PostPositionFailure(double distance, const char* place)
{
    char text[100];
    BoundedFormat(text, sizeof text, "Internal Error can not find position %f from %s ", distance, place);
    PostHelpText(text);
    m_log.WriteLine("CRouteManager::InsertPdWaypint->Could not compute a new position");
}

bool CRouteManager::InsertPdWaypint(const NavAidRecord& place, int slot, const char* name, double bearing,
                                    double distance, bool temporary)
{
    // The entered bearing is magnetic, and the variation at the place makes it true. A bearing of
    // 350 with a variation of 15 gives 365, which wraps to 5 degrees.
    const double trueBearing = Wrap360(bearing + m_world.ComputeMagVar(place.latitude, place.longitude));
    // Cleared first, so that a failed calculation does not leave the position of an earlier one
    // behind.
    m_computedPosition = {0.0, 0.0};
    GeoPoint out{};
    if (!DestinationPoint({place.longitude, place.latitude}, trueBearing, distance, out)) {
        PostPositionFailure(distance, place.name);
        return false;
    }
    m_computedPosition = out;
    return PlaceDefinedWayPoint(slot, name, temporary, m_computedPosition, 0.0, 0.0);
}

// The page's ident serves twice, as the name of the place in error messages and as the name of the
// new waypoint.
bool CRouteManager::InsertPbdFromPage(const PbdPageRecord& page)
{
    NavAidRecord place{};
    BoundedCopy(place.name, page.ident, sizeof place.name);
    place.latitude = page.latitude;
    place.longitude = page.longitude;
    return InsertPdWaypint(place, page.slot, page.ident, page.bearing, page.distance, page.temporary);
}

bool CRouteManager::InsertPbdFromDatabase(int slot, const char* name, int databaseIndex, double bearing,
                                          double distance, bool temporary)
{
    NavAidRecord place{};
    // An unknown index ends quietly with false, with no help text or log line from here.
    if (!m_database.GetRecord(databaseIndex, &place))
        return false;
    return InsertPdWaypint(place, slot, name, bearing, distance, temporary);
}

bool CRouteManager::InsertPdWaypint(int slot, const char* name, const PlaceDistanceRecord& entry,
                                    bool temporary)
{
    char text[100];
    const int p = FindWayPointSlot(entry.place);
    // A name that is not found gives -1. Slot 0 is refused as well, so the place has to be in slot
    // 1 or later.
    if (p < 1) {
        BoundedFormat(text, sizeof text, "%s is not in the flight plan", entry.place);
        PostHelpText(text);
        m_log.WriteLine("CRouteManager::InsertPdWaypint->Place name not in flight plan");
        return false;
    }
    CWayPoint* w = GetWayPoint(p);
    if (!w) {
        BoundedFormat(text, sizeof text, "Internal Error can not find %s is in the flight plan", entry.place);
        PostHelpText(text);
        m_log.WriteFormatted("CRouteManager::InsertPdWaypint->Wpt %s returned NULL pointer", entry.place);
        return false;
    }
    m_computedPosition = {0.0, 0.0};
    GeoPoint out{};
    // The distance is laid off from the place on its course to the next waypoint. The course is
    // not changed at later waypoints, so a distance longer than the leg carries straight on.
    if (!DestinationPoint({w->GetLongitude(true), w->GetLatitude(true)}, w->GetCourseToNext(), entry.distance,
                          out)) {
        PostPositionFailure(entry.distance, entry.place);
        return false;
    }
    m_computedPosition = out;
    // The new point takes over the target altitude and speed of the place it is measured from,
    // whereas a bearing entry passes 0 for both.
    return PlaceDefinedWayPoint(slot, name, temporary, m_computedPosition, w->GetTgtAlt(), w->GetTgtSpd());
}
