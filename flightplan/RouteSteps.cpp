// Step-climb and step-descent points of the STEP ALTS page and the climb and
// descent speed-limit points of the predictions, placed through the
// pseudo-waypoint insertion; the step table of the FMC data block follows the
// step waypoints by unique id.

#include "core/Limiters.h"
#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "flightplan/CRouteManager.h"

namespace {

// Allowance in CheckSequencedStep for an FCU altitude that does not match the step exactly.
constexpr double kStepTolerance = 20.0;          // m
constexpr double kSpeedLimitMargin = 100.0;      // m
constexpr double kMinSpeedLimitDistance = 500.0; // m from the upper waypoint
constexpr int kPreflight = 1;
constexpr double kMinClimbLimitTas = 220.0 * Units::kKnotLegacy; // m/s, 220 kt
constexpr double kMaxClimbLimitTas = 300.0 * Units::kKnotLegacy; // m/s, 300 kt

// Judges the waypoint that the step would follow. Types not listed are refused, so a new type has
// to be added here before steps can be placed after it.
bool AcceptsStepAfter(int type)
{
    switch (type) {
    case STANDARD_WAYPOINT:
    case STEP_CLIMB_WAYPOINT:
    case STEP_DESCENT_WAYPOINT:
    case XING_WAYPOINT:
    case PRESENT_POS_WAYPOINT:
    case ETP_WAYPOINT:
    case COMPUTED_WAYPOINT:
        return true;
    default:
        return false;
    }
}

bool IsStepWayPoint(const CWayPoint* w)
{
    return w && (w->GetType() == STEP_CLIMB_WAYPOINT || w->GetType() == STEP_DESCENT_WAYPOINT);
}

} // namespace

const char* CRouteManager::StepsRevision()
{
    return "%Z% KW-P-00001-02 KW-P-0001-02-7100 RouteSteps.cpp $Revision: 1.1 $";
}

// Shared by both step insertions, so the crew message is the same for either; the log lines
// differ.
void CRouteManager::PostStepTypeRefusal(int type)
{
    char typeText[40];
    char text[120];
    CWayPoint::TypeText(type, typeText, sizeof typeText);
    BoundedFormat(text, sizeof text, "Sorry Cannot insert a step just infront of this type of waypoint : %s",
                  typeText);
    PostHelpText(text);
}

// A negative id is a failed insertion. Comparing the id as well as the slot keeps the callers from
// changing a neighbouring waypoint if the new one did not land where it was asked for.
CWayPoint* CRouteManager::InsertedPseudoWayPoint(int id, int slot)
{
    // The waypoint now in the slot, when it is the one just inserted.
    CWayPoint* s = id >= 0 && slot >= 0 && slot < kMaxWayPoints ? m_slots[slot] : nullptr;
    return s && s->GetUniqueId() == id ? s : nullptr;
}

// Places a step the given distance along the leg that leaves the waypoint in slot, and links it to
// its STEP ALTS line. Nothing is inserted until the waypoint, its type and the position have all
// been accepted.
bool CRouteManager::InsertGeograqphicStep(int step, bool climb, int slot, double distance,
                                          double stepAltitude)
{
    CWayPoint* w = slot >= 0 && slot < kMaxWayPoints ? m_slots[slot] : nullptr;
    if (!w) {
        m_log.WriteFormatted("CRouteManager::InsertGeograqphicStep->Invalid Waypoint returned for index %d",
                             slot);
        return false;
    }
    if (!AcceptsStepAfter(w->GetType())) {
        m_log.WriteFormatted(
            "CRouteManager::InsertGeograqphicStep->Previous Waypoint is not a standard waypoint (%d)",
            w->GetType());
        PostStepTypeRefusal(w->GetType());
        return false;
    }
    GeoPoint position{};
    // GeoPoint takes the longitude first, while the pseudo-waypoint record below takes the
    // latitude first; swapped values would still compile.
    if (!DestinationPoint({w->GetLongitude(), w->GetLatitude()}, w->GetCourseToNext(), distance, position)) {
        m_log.WriteFormatted(
            "CRouteManager::InsertGeograqphicStep->Could not compute a position to insert S/C for offset %f",
            distance);
        return false;
    }
    const PseudoWayPointRecord record{slot + 1, position.latitude, position.longitude, w->GetEstimatedAlt(),
                                      w->GetTgtVtasOrDefault()};
    const int type = climb ? STEP_CLIMB_WAYPOINT : STEP_DESCENT_WAYPOINT;
    const int id = InsertPesudoWaypint(climb ? "S/C" : "S/D", type, record);
    CWayPoint* s = InsertedPseudoWayPoint(id, record.slot);
    if (!s) {
        m_log.WriteFormatted("CRouteManager::InsertGeograqphicStep->Unable to set S/C waypoint Alt at %d",
                             record.slot);
        return false;
    }
    // The step point keeps the target of the waypoint before it, because the level changes only
    // from the step onwards. The new level travels separately in stepAltitude.
    const double altitude = w->GetTgtAlt();
    const int line = ClampInt(0, step, 3);
    s->SetType(type);
    s->SetTgtVtas(w->GetTgtVtas());
    s->SetTgtAlt(altitude, AT_ALT);
    s->SetPhase(POF_CRUISE);
    s->SetCruiseAlt(altitude);
    s->SetEstimatedAlt(w->GetEstimatedAlt());
    s->SetStep(line, altitude);
    // The step distance field carries the requested altitude in metres here, not a distance;
    // CheckSequencedStep reads it back as such.
    s->SetStepDistance(stepAltitude);
    if (m_block)
        m_block->StepAlts[line].StepWaypointId = s->GetUniqueId();
    return true;
}

// The distance is measured back from the destination, and the new point gets the given altitude as
// its target. Fewer types are accepted before it than for a geographic step: STANDARD_WAYPOINT and
// COMPUTED_WAYPOINT.
bool CRouteManager::InsertOptimum(double distance, double altitude)
{
    const int i = FindWaypoint(distance);
    CWayPoint* w = i >= 0 && i < kMaxWayPoints ? m_slots[i] : nullptr;
    if (!w) {
        m_log.WriteFormatted("CRouteManager::InsertOptimum->Invalid Waypoint returned for index %d", i);
        return false;
    }
    if (w->GetType() != STANDARD_WAYPOINT && w->GetType() != COMPUTED_WAYPOINT) {
        m_log.WriteFormatted(
            "CRouteManager::InsertOptimum->Previous Waypoint is not a standard waypoint (%d)", w->GetType());
        PostStepTypeRefusal(w->GetType());
        return false;
    }
    const double total = UpdateDistanceToDestination();
    // A negative total means that no route length is available, so no offset can be worked out.
    if (total < 0.0)
        return false;
    // Turns the distance to go into an offset from the chosen waypoint. With a total of 1000 km,
    // 400 km to go and the waypoint at 550 km, the point lies 50 km after it.
    const double along = (total - distance) - w->GetCumulativeDistance();
    GeoPoint position{};
    if (!DestinationPoint({w->GetLongitude(), w->GetLatitude()}, w->GetCourseToNext(), along, position)) {
        m_log.WriteFormatted("InsertStepPoint->Could not compute a position to insert S/C for offset %f",
                             along);
        return false;
    }
    const PseudoWayPointRecord record{i + 1, position.latitude, position.longitude, w->GetEstimatedAlt(),
                                      w->GetTgtVtasOrDefault()};
    const int id = InsertPesudoWaypint("S/C", STEP_CLIMB_WAYPOINT, record);
    CWayPoint* s = InsertedPseudoWayPoint(id, i + 1);
    if (!s) {
        m_log.WriteFormatted("CRouteManager::InsertOptimum->Unable to make S/C waypoint at %d", i + 1);
        return false;
    }
    // The point is inserted as a step climb but goes on as a standard waypoint. RefreshStepTable
    // and the step check at sequencing therefore pass it by, although it is named S/C.
    s->SetType(STANDARD_WAYPOINT);
    s->SetTgtVtas(w->GetTgtVtasOrDefault());
    s->SetTgtAlt(altitude, AT_ALT);
    return true;
}

// Runs when ConsumeWaypoint passes a step waypoint, and drops the step if the crew has not set the
// FCU altitude for it. Setting m_stepKeep prevents the deletion.
void CRouteManager::CheckSequencedStep(CWayPoint* w)
{
    if (!w) {
        m_log.WriteLine("CRouteManager::CheckSequencedStep : invalid step waypoint  pointer passed in");
        return;
    }
    if (!m_block)
        return;
    const double requested = w->GetStepDistance();
    // The FCU altitude is held in hundreds of feet and converted to metres: 350 becomes 35000 ft,
    // or 10668 m.
    const double fcu = m_block->FcuAltitude * 100.0 * Units::kFoot;
    // A climb fails when the FCU is more than 20 m below the requested level, a descent when it is
    // more than 20 m above. For a climb to 10668 m with the FCU at 330 (10058 m), 10648 is greater
    // than 10058, so the step is dropped.
    const bool failed = w->GetType() == STEP_CLIMB_WAYPOINT ? requested - kStepTolerance > fcu
                                                            : requested + kStepTolerance < fcu;
    if (failed && !m_stepKeep) {
        m_log.WriteLine("CRouteManager::CheckSequencedStep : Step deleted due to no FCU Alt change");
        if (m_performance)
            m_performance->ClearStep(0, w->GetTgtAlt(), true);
        // Set even without a performance manager, so the deletion is still reported in the data
        // block.
        m_block->StepDeleted = true;
    }
}

bool CRouteManager::HasStepDescent()
{
    for (int slot = 0; slot < GetWayPointIndex(); ++slot)
        if (m_slots[slot] && m_slots[slot]->GetType() == STEP_DESCENT_WAYPOINT)
            return true;
    return false;
}

void CRouteManager::RefreshStepTable()
{
    if (!m_block)
        return;
    int line = 0;
    for (int slot = 0; slot < GetWayPointIndex() && line < 4; ++slot)
        if (IsStepWayPoint(m_slots[slot]))
            m_block->StepAlts[line++].StepWaypointId = m_slots[slot]->GetUniqueId();
}

// Distance from the upper waypoint to where a straight altitude profile crosses the limit, for
// climb and descent alike. From 4000 m to 2000 m over 40 km, a limit of 3500 m is met 10 km from
// the upper one. Returns 0 if the limit is under the lower altitude or the two altitudes are
// reversed.
double CRouteManager::ComputeSpeedLimitDistance(double upper, double lower, double length, double limit)
{
    if (limit < lower || upper < lower)
        return 0.0;
    // The tiny addend avoids a division by zero on a level leg. The lower clamp keeps the point
    // 500 m or more away from the upper waypoint on legs of at least that length.
    return Clamp(kMinSpeedLimitDistance, (upper - limit) / ((upper - lower) + 1e-10) * length, length);
}

// Searches back from the destination for the leg that crosses the limit and puts the deceleration
// point on it. The old point is deleted only after the new position is known, so the failures
// before that leave it in place.
void CRouteManager::InsertDescentSpdLim()
{
    if (!m_block)
        return;
    const double limit = m_block->DescentSpeedLimit.Altitude;
    CWayPoint* upper = nullptr;
    CWayPoint* lower = nullptr;
    // Going backwards, the first waypoint above the limit is the upper end of the leg, and the one
    // visited before it is the lower end. Slot 0 is not considered.
    for (int slot = GetWayPointIndex() - 1; slot >= 1; --slot) {
        CWayPoint* w = m_slots[slot];
        if (!w)
            break;
        if (w->GetEstimatedAlt() > limit) {
            upper = w;
            break;
        }
        // The descent starts at the T/D: what lies before it is not the descent.
        if (w->GetType() == TOD_WAYPOINT)
            break;
        lower = w;
    }
    const double lowerAltitude = lower ? lower->GetEstimatedAlt() : 0.0;
    // With the last waypoint above the limit the descent ends before reaching it: no point.
    if (!lower || limit - lowerAltitude < 1.0) {
        m_log.WriteFormatted("CRouteManager::InsertDescentSpdLim->Bad Spd Lim position for %s at %f",
                             lower ? lower->GetName() : "", lowerAltitude);
        return;
    }
    if (!upper) {
        m_log.WriteLine("CRouteManager::InsertDescentSpdLim-> No valid waypoint to use ");
        return;
    }
    double t =
        ComputeSpeedLimitDistance(upper->GetEstimatedAlt(), lowerAltitude, upper->GetDistanceToNext(), limit);
    t = upper->ClampToLegWindow(t);
    const int lowerSlot = GetWayPointSlot(lower->GetUniqueId());
    // This position is measured back from the lower waypoint, while t runs forward from the upper
    // one. On a 40 km leg with t at 10 km, the call gets 30 km.
    if (!ComputeGeogPosition(lowerSlot, upper->GetDistanceToNext() - t)) {
        m_log.WriteFormatted("CRouteManager::InsertDescentSpdLim->Position invalid for %s from %f",
                             lower->GetName(), t);
        return;
    }
    // The id outlasts a change of slots, so the insertion slot can be looked up again after the
    // deletion.
    const int lowerId = lower->GetUniqueId();
    // The point aims at the target of the waypoint after it, as the climb point does: the upper
    // waypoint may be the T/D, still at the cruise level.
    const double lowerTarget = lower->GetTgtAlt();
    // Taken out of the shared member before the route is changed.
    const GeoPoint position = m_computedPosition;
    DeleteDesDecelWayPoint();
    // The deletion may have moved the lower waypoint up by a slot.
    const PseudoWayPointRecord record{GetWayPointSlot(lowerId), position.latitude, position.longitude, limit,
                                      m_block->DescentSpeedLimit.Speed};
    m_descentSpeedLimitId = InsertPesudoWaypint("(LIM)", SPEED_LIMIT_WAYPOINT, record);
    CWayPoint* s = AcquireWayPoint(m_descentSpeedLimitId);
    if (m_descentSpeedLimitId < 0 || !s)
        return;
    // The type must change from SPEED_LIMIT_WAYPOINT, because DeleteDesDecelWayPoint finds the
    // point by this type on the next run. It also keeps the legs on either side of it out of the
    // performance update after sequencing.
    s->SetType(DES_DECCEL_WAYPOINT);
    s->SetTgtAlt(lowerTarget);
    s->SetDecelEstimatedAlt(limit);
    // The speed limit is a calibrated airspeed, so it is converted to true airspeed at the limit
    // altitude.
    s->SetTgtVtas(m_atmosphere.TasFromCas(m_block->DescentSpeedLimit.Speed, limit));
    s->SetAirway("(SPD)");
    s->SetPhase(POF_DESCENT);
    // The F-PLN shows the point at the limit's speed and altitude.
    m_block->DesDecelSpeed = m_block->DescentSpeedLimit.Speed;
    m_block->DesDecelAltitude = limit;
}

// The climb counterpart searches forward from slot 0 and places its point after the lower
// waypoint. Without a waypoint at or below the limit followed by one above it, there is no
// crossing and the old point stays.
void CRouteManager::InsertClbSpdLim()
{
    if (!m_block)
        return;
    const double limit = m_block->ClimbSpeedLimit.Altitude;
    CWayPoint* upper = nullptr;
    CWayPoint* lower = nullptr;
    double lastAltitude = 0.0;
    for (int slot = 0; slot < GetWayPointIndex(); ++slot) {
        CWayPoint* w = m_slots[slot];
        if (!w)
            break;
        lastAltitude = w->GetEstimatedAlt();
        if (lastAltitude > limit) {
            upper = w;
            break;
        }
        lower = w;
    }
    if (!lower) {
        m_log.WriteLine("CRouteManager::InsertClbSpdLim->Null waypoint for Prev");
        return;
    }
    if (!upper) {
        m_log.WriteFormatted("CRouteManager::InsertClbSpdLim->Bad Spd Lim position for %s at %f",
                             lower->GetName(), lastAltitude);
        return;
    }
    const int lowerId = lower->GetUniqueId();
    const int lowerSlot = GetWayPointSlot(lowerId);
    double length = upper->GetLegDistance();
    // The leg into slot 1 is measured from the aircraft. In flight the climb starts there; in
    // PREFLIGHT at the FROM waypoint, wherever the aircraft stands.
    if (lowerSlot == 0 && m_block->FmsPhase == kPreflight)
        length = GreatCircleDistance({lower->GetLongitude(), lower->GetLatitude()},
                                     {upper->GetLongitude(), upper->GetLatitude()});
    // The result is the distance back from the upper waypoint, so length - t is the distance from
    // the start of the climb on this leg.
    const double t =
        ComputeSpeedLimitDistance(upper->GetEstimatedAlt(), lower->GetEstimatedAlt(), length, limit);
    // The leg window is measured as the leg into slot 1 is.
    const double shift = lowerSlot == 0 ? lower->GetDistanceToNext() - length : 0.0;
    const double u = lower->ClampToLegWindow(length - t + shift) - shift;
    // On the first leg the point is placed from the upper waypoint, with a negative offset that
    // goes back along the course: u at 20 km and a length of 30 km give -10 km. The aircraft's own
    // position is not needed for it.
    const bool placed = lowerSlot == 0 ? ComputePositionFrom(upper, lower->GetCourseToNext(), u - length)
                                       : ComputeGeogPositionFwd(lowerSlot, u);
    if (!placed) {
        m_log.WriteFormatted("CRouteManager::InsertClbSpdLim->Position invalid for %s from %f",
                             lower->GetName(), t);
        return;
    }
    // The target and speed are read before the deletion and insertion change the route.
    const double upperTarget = upper->GetTgtAlt();
    const double upperVtas = upper->GetTgtVtasOrDefault();
    const GeoPoint position = m_computedPosition;
    DeleteClbAccelWayPoint();
    // The lower waypoint's slot is looked up again after the deletion; the new point goes directly
    // behind it.
    const PseudoWayPointRecord record{GetWayPointSlot(lowerId) + 1, position.latitude, position.longitude,
                                      limit, m_block->ClimbSpeedLimit.Speed};
    m_climbSpeedLimitId = InsertPesudoWaypint("(LIM)", SPEED_LIMIT_WAYPOINT, record);
    CWayPoint* s = AcquireWayPoint(m_climbSpeedLimitId);
    if (m_climbSpeedLimitId < 0 || !s)
        return;
    s->SetType(CLB_ACCELL_WAYPOINT);
    s->SetTgtAlt(upperTarget);
    s->SetDecelEstimatedAlt(limit);
    // The point takes the speed of the waypoint after it, held between 220 kt and 300 kt true
    // airspeed: 450 kt becomes 300 kt. The limit's own speed goes only to the pseudo-waypoint
    // record and the data block.
    s->SetTgtVtas(Clamp(kMinClimbLimitTas, upperVtas, kMaxClimbLimitTas));
    s->SetAirway("(SPD)");
    m_block->ClbAccelSpeed = m_block->ClimbSpeedLimit.Speed;
    m_block->ClbAccelAltitude = limit;
}

// Stops at the first match, as the deletion shifts the slots being walked. A match in slot 0 is
// left alone, because that is the FROM waypoint, and it ends the search too.
void CRouteManager::DeleteFirstOfType(int type)
{
    for (int slot = 0; slot < GetWayPointIndex(); ++slot) {
        CWayPoint* w = m_slots[slot];
        if (w && w->GetType() == type) {
            if (slot > 0)
                DeleteWayPoint(slot);
            return;
        }
    }
}

void CRouteManager::DeleteClbAccelWayPoint()
{
    DeleteFirstOfType(CLB_ACCELL_WAYPOINT);
}

void CRouteManager::DeleteDesDecelWayPoint()
{
    DeleteFirstOfType(DES_DECCEL_WAYPOINT);
}

// Removes a speed-limit point once the aircraft is clearly beyond its altitude: the climb point in
// phases 0 to 3, the descent point in phases 4 to 8. Other phase values change nothing.
void CRouteManager::RemovePassedSpeedLimits()
{
    if (!m_block)
        return;
    const int phase = m_block->FmsPhase;
    const double altitude = m_block->AircraftAltitude;
    if (phase >= 0 && phase <= 3) {
        // The 100 m margin keeps the point while the aircraft is still near the limit. With a
        // limit of 3048 m it goes above 3148 m in the climb, and below 2948 m in the descent.
        if (altitude > m_block->ClimbSpeedLimit.Altitude + kSpeedLimitMargin)
            DeleteClbAccelWayPoint();
    } else if (phase >= 4 && phase <= 8) {
        if (altitude < m_block->DescentSpeedLimit.Altitude - kSpeedLimitMargin)
            DeleteDesDecelWayPoint();
    }
}
