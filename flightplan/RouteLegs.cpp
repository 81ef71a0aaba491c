// Leg computation and turn anticipation: the leg ending at a slot, its length,
// course, running distances and predicted time, and the fly-by turn at the
// waypoint, whose anticipation distance is the sequencing distance of FROM.

#include "flightplan/CRouteManager.h"

#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/Units.h"
#include "flightplan/LegTurn.h"

#include <cmath>

const char* CRouteManager::LegsRevision()
{
    return "%Z% KW-P-00001-02 KW-P-0001-02-7100 RouteLegs.cpp $Revision: 1.1 $";
}

namespace {

constexpr int kPreflight = 1;
constexpr int kDescent = 5;
constexpr double kDescentTurnSpeedMargin = 15.0 * Units::kKnotLegacy; // m/s, 15 kt
// Shorter anticipations count as no turn. With a radius of 5000 m and 170 degrees between the
// legs, 5000 * tan(5 degrees) is about 437 m, so ComputeTurn clears the turn.
constexpr double kMinimumTurnAnticipation = 800.0;            // m
constexpr double kMinimumTurnGroundSpeed = 60.0;              // m/s
constexpr double kClimbingLegBand = 30.0;                     // m between the ends of a level leg

bool EndsTheRoute(int type)
{
    return type == DISC_WAYPOINT || type == END_WAYPOINT || type == END_OF_ROUTE_WAYPOINT;
}

// Markers that stand for no place (they are kept at a latitude of 88 degrees): a leg to or from
// one is not flown.
bool HoldsNoPlace(int type)
{
    // END_WAYPOINT is left out here, unlike in EndsTheRoute: it has a position, so the leg to it
    // adds to the distances although no turn is computed at it.
    return type == DISC_WAYPOINT || type == END_OF_ROUTE_WAYPOINT;
}

GeoPoint PositionOf(const waypoint& w)
{
    // GeoPoint takes longitude first; two swapped doubles would still compile.
    return {w.longitude, w.latitude};
}

GeoPoint PositionOf(const CWayPoint& w)
{
    return {w.GetLongitude(), w.GetLatitude()};
}

} // namespace

// Fills in distance and course and returns the new running distance. The length may start at the
// aircraft, but the course is taken between the two waypoints, so it does not swing as the
// aircraft moves off the leg. The course is in radians.
double CRouteManager::LegCalculation(LegRecord& leg)
{
    const GeoPoint to = PositionOf(leg.to);
    const GeoPoint start = leg.fromAircraft && m_block ? GeoPoint{m_block->PresentLongitude, m_block->PresentLatitude}
                                                       : PositionOf(leg.from);
    leg.distance =
        HoldsNoPlace(leg.to.type) || HoldsNoPlace(leg.from.type) ? 0.0 : GreatCircleDistance(start, to);
    leg.course = CourseTo(PositionOf(leg.from), to);
    return leg.runningDistance + leg.distance;
}

// Computes the leg from slot - 1 to slot and writes results to both waypoints. Slots must be run
// in ascending order from 0, because slot 0 clears the running distance and each later leg adds to
// it.
void CRouteManager::UpdateRoute(int slot)
{
    if (slot < 0 || slot >= kMaxWayPoints)
        return;
    if (slot == 0) {
        m_routeDistanceSum = 0.0;
        m_sweepStartTime = m_block ? m_block->CurrentUtc : 0;
    }
    CWayPoint* w = GetWayPoint(slot);
    LegRecord leg{};
    if (!w || !w->GetRecord(&leg.to))
        return;
    CWayPoint* p = slot > 0 ? GetWayPoint(slot - 1) : nullptr;
    // Slot 0, or a slot without a usable predecessor, has no leg to time, so it takes the start
    // time itself. During a sweep the predicted time is left alone until PublishSweepTimes copies
    // it.
    if (!p || !p->GetRecord(&leg.from)) {
        w->SetSweepUtc(GetStartTime());
        if (!m_sweeping)
            w->SetPredictedUtc(w->GetSweepUtc());
        return;
    }

    leg.runningDistance = m_routeDistanceSum;
    // The first leg is measured from the aircraft. With 10000 m to go to slot 1 and a 50000 m leg
    // to slot 2, the running distances become 10000 and 60000.
    leg.fromAircraft = slot == 1;
    m_routeDistanceSum = LegCalculation(leg);
    const double distance = leg.distance;

    w->SetDistanceFromAircraft(m_routeDistanceSum);

    p->SetCourse(leg.course);
    p->SetDistanceToNext(distance);
    p->StoreDistanceToNext();
    p->ClearFromTo();
    if (slot - 1 == 0)
        p->MarkFrom();
    else if (slot - 1 == 1)
        p->MarkTo();

    w->SetLegDistance(distance);
    // In preflight the cumulative distance follows the running sum. Later a value above 1 m is
    // kept, because the running sum then shrinks as the aircraft advances.
    if (m_block && m_block->FmsPhase == kPreflight)
        w->SetCumulativeDistance(m_routeDistanceSum);
    else if (w->GetCumulativeDistance() <= 1.0)
        w->SetCumulativeDistance(p->GetCumulativeDistance() + distance);

    // A leg that climbs or descends changes its speed along the way: it is timed at the mean of
    // the true airspeeds at its two ends, with the wind of its start.
    double v = p->GetGroundSpeed();
    // Both airspeeds must be set: a missing one, left at 0, would take half of the other off the
    // ground speed. With 200 and 220 m/s at the ends and a ground speed of 210, the leg is timed
    // at 220.
    if (p->GetTgtVtas() > 1.0 && w->GetTgtVtas() > 1.0 &&
        std::fabs(p->GetEstimatedAlt() - w->GetEstimatedAlt()) > kClimbingLegBand)
        v += 0.5 * (w->GetTgtVtas() - p->GetTgtVtas());
    if (m_sweeping)
        w->SetSweepUtcFromLeg(distance, p->GetSweepUtc(), v > 1.0 ? v : 0.0);
    else
        w->SetPredictedUtcFromLeg(distance, p->GetPredictedUtc(), v > 1.0 ? v : 0.0);

    if (m_perf && m_perf->PerformanceStatus < 0)
        w->ClearTargetSetFlag();

    // A turn at this waypoint needs a flown leg after it. UpdateRoute stores the outbound course
    // of w when it runs for slot + 1, so in an ascending pass the turn uses the course stored
    // earlier.
    bool allowed = true;
    if (slot + 1 < GetWayPointIndex()) {
        if (CWayPoint* next = m_slots[slot + 1]) {
            const int type = next->GetType();
            allowed = !EndsTheRoute(type) && type != ALTERNATE_WAYPOINT;
        }
    }
    ComputeTurn(w, p, allowed);

    w->SetSlot(slot);
    // The window start of p is the anticipation distance found when p was itself the end of a leg.
    w->SetSecondWindow(p->GetLegWindowStart(), p->GetLegWindowEnd());
    if (p->TakeOffsetChanged())
        AdjustForOffset(p, m_block ? m_block->OffsetValue : 0.0);
}

// Runs the whole route in one call. Outside a sweep UpdateRoute writes predicted times directly,
// so no publishing step is needed.
void CRouteManager::UpdateAllWayPoints()
{
    if (GetWayPointIndex() > 1)
        for (int i = 0; i < GetWayPointIndex(); ++i)
            UpdateRoute(i);
    LogWayPointIndex();
}

// Before take-off a later planned take-off time wins over the clock. Once the clock reaches it,
// the flag lets the message be posted a single time: with take-off at 3600, a call at 3000 returns
// 3600, and the first call at 3600 or after posts the message and returns the clock.
int CRouteManager::GetStartTime()
{
    const int utc = m_block ? m_block->CurrentUtc : 0;
    if (!m_block || m_block->FmsPhase != kPreflight)
        return utc;
    if (m_block->TakeOffUtc > utc) {
        m_takeOffTimeUsed = true;
        return m_block->TakeOffUtc;
    }
    if (m_takeOffTimeUsed) {
        SetPageMessage("CLK IS TAKEOFF TIME");
        m_takeOffTimeUsed = false;
    }
    return utc;
}

// Collapses the turn onto w. The turn at w is stored on p, the start of the leg leading to it,
// except for the window start, which belongs to w.
void CRouteManager::ClearTurn(CWayPoint* w, CWayPoint* p)
{
    if (!w || !p)
        return;
    const GeoPoint position = PositionOf(*w);
    p->SetTurnStart(position);
    p->SetTurnCentre({NavConstants::kNoPosition, NavConstants::kNoPosition});
    p->SetTurnEnd(position);
    p->SetTurnDistance(0.0);
    p->SetTurnRadiusAndSide(0.0, kTurnLeft);
    w->SetLegWindowStart(0.0);
}

void CRouteManager::ComputeTurn(CWayPoint* w, CWayPoint* p, bool allowed)
{
    if (!w || !p)
        return;
    if (!allowed || EndsTheRoute(w->GetType())) {
        ClearTurn(w, p);
        return;
    }
    const double in = p->GetCourseToNext();
    double out = w->GetCourseToNext();
    double angle = 0.0;
    int direction = kTurnLeft;
    if (!TurnAngle(out, in, &angle, &direction)) {
        ClearTurn(w, p);
        return;
    }
    double speed = w->WasTo() ? TurnSpeed(p->GetTgtVtas()) : p->GetTgtVtasOrDefault();
    // The extra speed widens the radius, so a descending turn begins earlier.
    if (m_block && m_block->FmsPhase == kDescent)
        speed += kDescentTurnSpeedMargin;
    const double radius = TurnRadius(angle, speed);
    if (radius == 0.0) {
        ClearTurn(w, p);
        return;
    }
    // The angle is the one between the legs, 180 being straight on. At 90 degrees d equals the
    // radius; at 120 degrees it is 0.58 of it.
    const double d = radius * std::tan((90.0 - angle / 2.0) * MathConstants::kDegToRad);
    if (d < kMinimumTurnAnticipation) {
        ClearTurn(w, p);
        return;
    }
    double back = in - 180.0;
    if (back < 0.0)
        back += 360.0;
    GeoPoint q = PositionOf(*w);
    // An overfly turn is shifted d beyond w along the inbound course, so that stepping back by d
    // puts its start overhead w. The outbound course is then taken again from the shifted point.
    if (w->IsOverfly()) {
        GeoPoint beyond{};
        if (DestinationPoint(q, back, -d, beyond)) {
            q = beyond;
            const int count = GetWayPointIndex();
            for (int i = 0; i + 1 < count; ++i) {
                if (m_slots[i] == w) {
                    if (m_slots[i + 1])
                        out = CourseTo(q, PositionOf(*m_slots[i + 1])) * MathConstants::kRadToDeg;
                    break;
                }
            }
        }
    }
    GeoPoint start{};
    GeoPoint end{};
    DestinationPoint(q, back, d, start);
    DestinationPoint(q, Wrap360(out), d, end);
    // The centre lies square to the inbound course, one radius from the start. Inbound 350 with a
    // right turn gives 440, wrapped to 80.
    const double centreBearing = Wrap360(direction == kTurnRight ? in + 90.0 : in - 90.0);
    GeoPoint centre{};
    DestinationPoint(start, centreBearing, radius, centre);

    p->SetTurnStart(start);
    p->SetTurnCentre(centre);
    p->SetTurnEnd(end);
    p->SetTurnDistance(w->IsOverfly() ? 0.0 : d);
    p->SetTurnRadiusAndSide(radius, direction);
    w->SetLegWindowStart(d);
}

double CRouteManager::TurnSpeed(double plannedSpeed) const
{
    if (m_block) {
        for (const FmcIrsRecord& irs : m_block->IrsData) {
            if (irs.nav) {
                if (irs.groundSpeed >= kMinimumTurnGroundSpeed)
                    return irs.groundSpeed;
                // The first unit in nav mode decides alone; if it is too slow, the planned speed
                // is used and later units are not tried.
                break;
            }
        }
    }
    return plannedSpeed;
}

double CRouteManager::DistanceAlongRoute(int slot)
{
    if (slot < 1 || slot > GetWayPointIndex())
        return -1.0;
    // Slot 1 is reached after the live distance to TO, so stored leg lengths are added from slot 2
    // on. With 10000 m to TO and legs of 50000 and 30000, slot 3 gives 90000.
    double distance = m_distanceToTo;
    for (int i = 2; i <= slot && i < GetWayPointIndex(); ++i)
        if (m_slots[i])
            distance += m_slots[i]->GetLegDistance();
    return distance;
}

bool CRouteManager::MakeAbeamWayPoint(const GeoPoint& lineStart, const GeoPoint& lineEnd, int slot)
{
    CWayPoint* w = GetWayPoint(slot);
    if (!w)
        return false;
    const int type = w->GetType();
    const bool transformed = type == SID_WAYPOINT || type == STAR_WAYPOINT || type == FIRST_WAYPOINT ||
                             type == STANDARD_WAYPOINT || type == ALTERNATE_WAYPOINT || type == ALTN_ORIGIN_WAYPOINT ||
                             type == PRESENT_POS_WAYPOINT || type == ETP_WAYPOINT || type == ALTN_ROUTE_WAYPOINT ||
                             type == SPEED_LIMIT_WAYPOINT || type == V2_WAYPOINT || type > ILS_DECEL_WAYPOINT;
    if (!transformed)
        return false;
    AbeamQuery query{lineStart, lineEnd, PositionOf(*w), {}};
    ComputeAbeamPoint(query);
    // A latitude below -90 marks a query without a result; the waypoint then stays as it was.
    if (query.result.latitude < -90.0)
        return false;
    CWayPoint* p = slot != 1 && slot > 0 ? GetWayPoint(slot - 1) : nullptr;
    if (p) {
        const GeoPoint previous = PositionOf(*p);
        // If the new point falls nearer the line start than its predecessor, the two positions are
        // exchanged so that the slots still advance along the line. Slot 1 is not compared with
        // FROM.
        if (GreatCircleDistance(query.result, lineStart) < GreatCircleDistance(previous, lineStart)) {
            p->SetLatitude(query.result.latitude);
            p->SetLongitude(query.result.longitude);
            w->SetLatitude(previous.latitude);
            w->SetLongitude(previous.longitude);
        } else {
            w->SetLatitude(query.result.latitude);
            w->SetLongitude(query.result.longitude);
        }
    } else {
        w->SetLatitude(query.result.latitude);
        w->SetLongitude(query.result.longitude);
    }
    char name[10] = "AB";
    const char* old = w->GetName();
    // Up to three letters of the old name follow the prefix: KARLO becomes ABKAR.
    for (int i = 0; i < 3 && old[i]; ++i) {
        name[2 + i] = old[i];
        name[3 + i] = '\0';
    }
    w->SetName(name);
    w->SetAirway(" ");
    return true;
}
