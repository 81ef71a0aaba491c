// Repositioning jumps: the active plan sequenced, one waypoint at a time with the
// outputs and both MCDUs kept up to date, until the waypoint before the target is
// the FROM waypoint; then the weights are set to the predictions there.

#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "fmc/CDualFmc.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kJumpSequenceInhibit = 25; // calls of the route main
constexpr int kJumpNdPhase = 10;
// The least distance (m) before the T/D a reposition puts the aircraft at: time to arm the
// descent before it begins.
constexpr double kTodRepositionLead = 10.0 * Units::kNm;

// How far back from the T/D (m) a reposition puts the aircraft, given the length of the leg
// before it: half the leg, but never nearer than the lead.
double TodRepositionBack(double legLength)
{
    return std::max(legLength / 2.0, kTodRepositionLead);
}

} // namespace

bool CDualFmc::GetTodRepositionData(TodRepositionData* out)
{
    waypoint tod{};
    waypoint w{};
    const int todSlot = m_activeRoute.GetTodSlot();
    if (out == nullptr || todSlot < 1 || !m_activeRoute.GetWayPointData(todSlot, &tod) ||
        !m_activeRoute.GetWayPointData(todSlot - 1, &w))
        return false;
    // Half the leg before the T/D back from it, but never nearer than the lead, measured back
    // along the plan's legs; what is left past the first leg or a discontinuity is laid back
    // along that leg's reciprocal.
    double back = TodRepositionBack(w.distanceToNext);
    GeoPoint end{tod.longitude, tod.latitude};
    waypoint leg = w;
    for (int slot = todSlot - 1;; --slot) {
        const GeoPoint start{leg.longitude, leg.latitude};
        const double length = GreatCircleDistance(start, end);
        waypoint earlier{};
        const bool more = slot > 0 && m_activeRoute.GetWayPointData(slot - 1, &earlier) &&
                          earlier.type != DISC_WAYPOINT && earlier.type != END_OF_ROUTE_WAYPOINT;
        if (back <= length || !more)
            break;
        back -= length;
        end = start;
        leg = earlier;
    }
    GeoPoint point{};
    if (!DestinationPoint(end, ReciprocalCourse(leg.courseToNext), back, point))
        return false;
    // The aircraft flies on at the level and speed the descent starts at: the T/D's.
    const double altitude = tod.targetAltitude > 0.0 ? tod.targetAltitude : w.targetAltitude;
    const double vtas = tod.targetVtas > 0.0 ? tod.targetVtas : w.targetVtas;
    *out = {altitude, vtas, leg.courseToNext, point.latitude, point.longitude};
    return true;
}

bool CDualFmc::SequenceActivePlanTo(CWayPoint& target, bool tod, double predicted)
{
    if (!HasMcduManagers())
        return false;
    // The fuel predicted where the aircraft is put; a point the predictions leave without fuel
    // (or without a figure) keeps the fuel on board, for a reposition never empties the tanks.
    const double fob = std::isfinite(predicted) && predicted > 0.0 ? predicted : m_activePerformance.GetFuelOnBoard();
    const double gw = fob + m_activeData.ZfwOutput;
    const int id = target.GetUniqueId();
    const int count = m_activeRoute.GetWayPointIndex();
    const char* jump = tod ? "JumpToTod" : "JumpTo";
    m_log.WriteFormatted("CDualFmc::%s->Waypoint Before %sis %s Id %d", jump, tod ? "T/D " : "", target.GetName(),
                         id);
    m_activeRoute.SetSequenceInhibit(kJumpSequenceInhibit);
    bool found = false;
    for (int i = 0; !found && i < count; ++i) {
        const CWayPoint* from = m_activeRoute.GetWayPoint(0);
        found = from != nullptr && from->GetUniqueId() == id;
        if (found)
            break;
        m_log.WriteFormatted("CDualFmc::%s->request TheRoute.ConsumeWaypoint", jump);
        m_activeRoute.ConsumeWaypoint();
        m_activeRoute.UpdateAllWayPoints();
        LatSteering();
        FmsToHsi(kJumpNdPhase);
        SetAltitudeTargets();
        SetAutothrustTargets();
        UpdatePhaseEvents();
        m_mcdu[0]->Update();
        m_mcdu[1]->Update();
    }
    if (!found)
        return false;
    // The fuel first: the gross weight sets the ZFW from the fuel on board it finds.
    m_activePerformance.SetFuelOnBoard(fob / 1000.0);
    m_activePerformance.SetGrossWeight(gw / 1000.0);
    return true;
}

bool CDualFmc::JumpToTod()
{
    const int slot = m_activeRoute.GetTodSlot() - 1;
    CWayPoint* target = slot >= 0 ? m_activeRoute.GetWayPoint(slot) : nullptr;
    if (target == nullptr)
        return false;
    // The aircraft is put back from the T/D by its lead (GetTodRepositionData), not at the
    // waypoint before it: the fuel is the prediction at that point, the T/D's with the leg's burn
    // over the distance back added, so that no part of the leg is counted twice.
    double fuel = target->GetFuelOnBoard();
    const CWayPoint* tod = m_activeRoute.GetWayPoint(slot + 1);
    const double leg = target->GetDistanceToNext();
    if (tod != nullptr && leg > 1.0 && std::isfinite(fuel) && fuel > 0.0) {
        const double atTod = tod->GetFuelOnBoard();
        if (std::isfinite(atTod) && atTod > 0.0 && atTod <= fuel)
            fuel = atTod + (fuel - atTod) * TodRepositionBack(leg) / leg;
    }
    return SequenceActivePlanTo(*target, true, fuel);
}

bool CDualFmc::JumpTo(const char* ident)
{
    if (ident == nullptr || !m_activeRoute.FindCruiseWayPoint(ident)) {
        m_log.WriteFormatted("CDualFmc::JumpTo->Waypoint %s is not part of the cruise segment",
                             ident != nullptr ? ident : "");
        return false;
    }
    const int slot = m_activeRoute.FindWayPointSlot(ident) - 1;
    CWayPoint* target = slot >= 0 ? m_activeRoute.GetWayPoint(slot) : nullptr;
    if (target == nullptr) {
        m_log.WriteFormatted("CDualFmc::JumpTo->No Waypoint exists before %s ", ident);
        return false;
    }
    char name[sizeof(waypoint{}.ident) + 1];
    BoundedCopy(name, target->GetName(), sizeof name);
    if (!SequenceActivePlanTo(*target, false, target->GetFuelOnBoard())) {
        m_log.WriteFormatted("CDualFmc::JumpTo->Unable to sequence through waypoints to %s", name);
        return false;
    }
    return true;
}
