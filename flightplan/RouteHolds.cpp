// Holding patterns of the route manager: a hold inserted ahead of a fix as a
// deceleration point and a hold waypoint, its confirmation and erasure, the
// entry choice, the state machine that works out the course to fly leg by leg
// and the exit. The racetrack geometry is the hold waypoint's own pattern.

#include "flightplan/CRouteManager.h"
#include "flightplan/HoldGeometry.h"

#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"

#include <cmath>
#include <cstring>

namespace {

constexpr double kHighHoldAltitude = 14000.0 * Units::kFoot;
constexpr double kLowLegTime = 60.0;         // s
constexpr double kHighLegTime = 90.0;        // s
// Put on the hold waypoint by HoldOntoOutbound when an exit is armed, to shorten the outbound leg
// that follows.
constexpr double kExitLegTime = 25.0;        // s
constexpr double kMinDecelDistance = 3000.0; // m

// These values lie outside the ranges of real coordinates and radii, so a reader can tell a point
// that was not computed from a position.
constexpr float kUnsetLongitude = -190.0f;
constexpr float kUnsetLatitude = -99.0f;
constexpr float kUnsetRadius = -1.0f;

// The display text goes to callers of GetHoldStateName, the change text to the log when
// GetHoldCourse first runs a state.
struct HoldStateText
{
    const char* display;
    const char* change; // null: no change line
};

// Indexed by the state number, so the entries must stand in the order of the state constants in
// CRouteManager. A new state needs its entry at the matching place, or each later state shows the
// wrong text.
const HoldStateText kHoldStateTexts[] = {
    {"DN_LEG", "DOWN_FLIGHT_PLAN_LEG"}, {"TO_UP_LEG", "TURN_ONTO_UP_LEG"}, {"UP_LEG", "UP_FLIGHT_PLAN_LEG"},
    {"TO_DN_LEG", "TURN_ONTO_DN_LEG"},  {"EXIT_NOW", "EMEDIATE_EXIT"},     {"EXIT_NEXT", "EXIT_NEXT_CICUIT"},
    {"TEAR DROP", "TEAR DROP"},         {"PARALELLE", "PARALELLE"},        {"NOT IN HOLD", nullptr},
    {"UP WIND", "UP WIND LEG"},         {"DN WIND", "DOWM WIND LEG"},
};
constexpr int kHoldStateCount = static_cast<int>(sizeof kHoldStateTexts / sizeof kHoldStateTexts[0]);

char Flag(bool value)
{
    return value ? 'T' : 'F';
}

// The comparison is strict: at exactly 14000 ft the 60 s leg applies, above it the 90 s leg.
// Altitudes are passed in metres.
double LegTimeForAltitude(double altitude)
{
    return altitude > kHighHoldAltitude ? kHighLegTime : kLowLegTime;
}

double RadToDeg(double radians)
{
    return radians * MathConstants::kRadToDeg;
}

// A direct entry has no state of its own: the aircraft is already flying to the fix, which is what
// DN_LEG does.
int HoldStateOfEntry(HoldEntry entry)
{
    switch (entry) {
    case HoldEntry::TearDrop:
        return CRouteManager::TEAR_DROP;
    case HoldEntry::Parallel:
        return CRouteManager::PARALELLE;
    case HoldEntry::Direct:
        break;
    }
    return CRouteManager::DN_LEG;
}

} // namespace

// ---- Insertion and editing -------------------------------------------------

void CRouteManager::InsertHoldWayPoint(int uniqueId)
{
    // Builds a group of three in the plan. If the fix is in slot 5, the deceleration point ends up
    // in slot 5, the hold in slot 6 and the fix in slot 7. Both new waypoints are temporary until
    // ConfirmTemporaryHold or EraseTemporaryHold.
    CWayPoint* fix = AcquireWayPoint(uniqueId);
    if (!fix) {
        m_log.WriteFormatted("CRouteManager::InsertHoldWayPoint->No such waypoint with Unique Id %d ",
                             uniqueId);
        return;
    }
    fix->SetTurnCentre({-99.0, -99.0});
    // Has to run before the record is filled, which takes its position from m_computedPosition. If
    // no point can be found, nothing has been inserted yet.
    if (!FindDeccelPoint(fix->GetTgtVtasOrDefault(), kHoldSpeed, uniqueId))
        return;

    // Taken once before the insertions. The fix moves with each of them, but this number stays
    // right for the deceleration point, and slot + 1 for the hold.
    const int slot = GetWayPointSlot(uniqueId);
    waypoint record{};
    CopyTextN(record.ident, fix->GetName(), 9);
    CopyTextN(record.airway, " ", 9);
    record.constraint = NO_CSTR;
    record.type = TEMP_DECCEL_WAYPOINT;
    record.phase = POF_UNSET;
    record.longitude = m_computedPosition.longitude;
    record.latitude = m_computedPosition.latitude;
    record.targetSpeed = kHoldSpeed;
    record.targetAltitude = fix->GetTgtAlt();
    record.predictedTime = 0;
    record.databaseIndex = 999999;
    record.linkSlot = -1;
    if (InsertWayPointRecord(record, slot) < 0)
        return;
    if (CWayPoint* decel = AcquireWayPoint(GetUniqueIdOfSlot(slot))) {
        decel->SetTgtVtas(kHoldSpeed);
        decel->ResetTurnGeometry();
    }

    // The fix moved down one slot; the hold goes between it and the deceleration point.
    CopyTextN(record.ident, "HOLD", 9);
    // The same record is used again: ident, type and position change, while speed, altitude and
    // the empty constraint carry over from the deceleration point.
    record.type = TEMP_HOLD_WAYPOINT;
    record.longitude = fix->GetLongitude();
    record.latitude = fix->GetLatitude();
    if (InsertWayPointRecord(record, slot + 1) < 0) {
        // No hold without its deceleration point either.
        DeleteSlotWayPoint(slot);
        CloseSlots(slot + 1, 1);
        ClearSlotsAbove();
        return;
    }
    CWayPoint* hold = AcquireWayPoint(GetUniqueIdOfSlot(slot + 1));
    int holdId = -1;
    if (hold) {
        HoldDefinition definition{};
        // The course out of the fix serves as the inbound course, so the aircraft leaves the hold
        // lined up with the next leg.
        definition.inboundCourse = fix->GetCourseToNext();
        definition.legTime = LegTimeForAltitude(fix->GetTgtAlt());
        definition.speed = kHoldSpeed;
        definition.fixLatitude = fix->GetLatitude();
        definition.fixLongitude = fix->GetLongitude();
        CopyTextN(definition.name, fix->GetName(), 9);
        hold->InitialiseHold(definition);
        hold->SetTgtVtas(kHoldSpeed);
        holdId = hold->GetUniqueId();
    }
    // The link stays at -1 if the hold could not be acquired after its insertion.
    fix->SetLinkedWaypoint(holdId);
    m_log.WriteFormatted("CRouteManager::InsertHoldWayPoint->Associated Hold Id is %d ", holdId);
    LogWayPointIndex();
}

bool CRouteManager::FindDeccelPoint(double speedAtFix, double holdSpeed, int uniqueId)
{
    CWayPoint* fix = AcquireWayPoint(uniqueId);
    if (!fix) {
        m_log.WriteFormatted("CRouteManager::FindDeccelPoint->No such waypoint with Unique Id %d ", uniqueId);
        return false;
    }
    const int slot = GetWayPointSlot(uniqueId);
    // With a speed reduction of less than 1 m/s there is next to nothing to lose, so the fixed
    // minimum distance is used. For a hold speed of 110, a fix speed of 110.5 goes this way, while
    // 111 is computed below.
    if (speedAtFix - 1.0 < holdSpeed)
        return ComputeGeogPositionOld(slot, kMinDecelDistance);

    // Allows one second per knot to lose, flown at the speed of the fix. From 150 m/s to 110 m/s
    // is about 78 knots, so about 78 s at 150 m/s, or some 11.7 km.
    double distance = (speedAtFix - holdSpeed) / Units::kKnotLegacy * speedAtFix;
    CWayPoint* before = slot >= 1 ? GetWayPoint(slot - 1) : nullptr;
    CWayPoint* twoBefore = slot >= 2 ? GetWayPoint(slot - 2) : nullptr;
    // A fix in slot 0 or 1 lacks the two waypoints needed for the upper limit, so no point is
    // computed for it.
    if (!before || !twoBefore)
        return false;
    const double upper = 0.8 * GreatCircleDistance({before->GetLongitude(), before->GetLatitude()},
                                                   {twoBefore->GetLongitude(), twoBefore->GetLatitude()});
    // Clamp takes the lower limit first, then the value, then the upper limit.
    distance = Clamp(kMinDecelDistance, distance, upper);
    return ComputeGeogPosition(slot, distance);
}

void CRouteManager::ConfirmTemporaryHold()
{
    InsertTemporaryWaypoints(TEMP_HOLD_WAYPOINT, HOLD_WAYPOINT);
    InsertTemporaryWaypoints(TEMP_DECCEL_WAYPOINT, DECCEL_WAYPOINT);
    bool clearing = false;
    for (int slot = 0; slot < GetWayPointIndex(); ++slot) {
        CWayPoint* w = GetWayPoint(slot);
        if (!w)
            continue;
        if (w->GetType() == HOLD_WAYPOINT || w->GetType() == HOLD_FIX_WAYPOINT)
            clearing = true;
        // Once the first hold is met the flag stays on, so the hold and everything after it lose
        // their offset while the waypoints ahead of it keep theirs.
        if (clearing)
            w->RemoveOffset();
    }
}

void CRouteManager::EraseTemporaryHold()
{
    // The hold and its deceleration point belong together, so both temporary types go. Confirmed
    // holds have other types and are not touched.
    DeleteWayPointsOfType(TEMP_HOLD_WAYPOINT);
    DeleteWayPointsOfType(TEMP_DECCEL_WAYPOINT);
}

// Resizes the waypoint's racetrack for the present airspeed and wind, then copies fix, outbound
// end, courses and turn side into the block, where the state machine reads them. On a false return
// after the speed update, the block still holds its former geometry.
bool CRouteManager::InitialiseHoldPatern(CWayPoint* hold)
{
    if (!hold) {
        m_log.WriteLine("CRouteManager::InitialiseHoldPatern->NULL waypoint given");
        return false;
    }
    if (hold->GetHoldKind() == 0 || !m_block)
        return false;
    // Uses the crosswind from the last ComputeHoldWind. UpdateHoldPatern calls that one after this
    // method, so a change of wind reaches the pattern at the following refresh.
    const double speed = HoldSpeedWithWind();
    m_log.WriteFormatted("CRouteManager::InitialiseHoldPatern->For VTAS %f",
                         speed * Units::kKnotsPerMpsLegacy);
    // The speed goes in before the record is fetched, since the corner points copied below depend
    // on it.
    hold->UpdateHoldSpeed(speed);

    waypoint record{};
    if (!hold->GetRecord(&record)) {
        m_log.WriteLine("CRouteManager::InitialiseHoldPatern->Unable to get Hold waypoint Info");
        return false;
    }
    FmcHoldArea& area = m_block->Hold;
    area.TurnLeft = hold->IsHoldTurnLeft();
    const float* p = record.block.hold.points;
    // Corner P0 and P5 sit at different places of the display block for each turn side.
    const int fix = area.TurnLeft ? 4 : 0;
    const int outboundEnd = area.TurnLeft ? 10 : 6;
    area.FixLatitude = p[fix];
    area.FixLongitude = p[fix + 1];
    area.OutboundEndLatitude = p[outboundEnd];
    area.OutboundEndLongitude = p[outboundEnd + 1];
    area.InboundCourse = record.block.hold.inboundCourse;
    // The reciprocal, kept from going negative: inbound 270 gives 90, inbound 90 gives -90 and
    // then 270.
    area.OutboundCourse = area.InboundCourse - 180.0;
    if (area.OutboundCourse < 0.0)
        area.OutboundCourse += 360.0;

    // Taken from the TO waypoint, not from the argument. A leg time of 60 s gives a limit of 180
    // s, after which GetHoldCourse ends the outbound leg by itself.
    m_holdLegTime = IsHoldToWaypoint(m_to) ? m_to->GetHoldLegTime() : -1.0;
    m_holdSafetyLimit = 3.0 * m_holdLegTime;
    m_log.WriteLine("CRouteManager::InitialiseHoldPatern->Initialised Hold Waypoint steering Data");
    return true;
}

void CRouteManager::SetHoldExit(bool armed)
{
    if (!m_block)
        return;
    // The flag has to be set before the refresh below, because UpdateHoldPatern derives the hold
    // kind from it. Arming does not request the exit; HoldInboundLeg does that when the aircraft
    // is in position. Disarming withdraws a request already made.
    m_block->HoldExitArmed = armed;
    if (IsHoldToWaypoint(m_to)) {
        m_to->SetHoldActive(armed);
        UpdateHoldPatern();
    }
    if (!armed)
        m_block->HoldExitRequest = false;
}

void CRouteManager::CancelHoldExit()
{
    if (!m_block || !m_block->HoldExitArmed || !IsHoldToWaypoint(m_to))
        return;
    // HoldOntoOutbound may have cut the leg time to 25 s, so the normal value for the present
    // altitude is put back. It comes before SetHoldExit, whose refresh then works with the
    // restored time.
    m_to->SetHoldLegTime(LegTimeForAltitude(m_block->AircraftAltitude));
    SetHoldExit(false);
}

void CRouteManager::ExitHold()
{
    if (!m_block)
        return;
    // ResetHoldFlags does not touch the state, so it is set here. With InHold cleared,
    // GetHoldCourse returns -1 from the next call on.
    m_block->Hold.State = NOT_IN_HOLD;
    m_block->InHold = false;
    ResetHoldFlags();
}

void CRouteManager::ResetHoldFlags()
{
    m_log.WriteLine("CRouteManager::ResetHoldFlags->Resetting all hold flags");
    if (!m_block)
        return;
    m_block->HoldExitArmed = false;
    m_block->HoldExitRequest = false;
    m_block->InHold = false;
}

// ---- Flying ------------------------------------------------------------------

bool CRouteManager::IsHoldToWaypoint(CWayPoint* hold)
{
    if (!hold) {
        m_log.WriteLine("CRouteManager::UpdateHoldPatern->NULL waypoint for TO_WAYPOINT");
        return false;
    }
    if (hold->GetType() != HOLD_WAYPOINT) {
        m_log.WriteLine("CRouteManager::UpdateHoldPatern->This is not a hold waypoint");
        return false;
    }
    return true;
}

// The crosswind is added as a magnitude, so wind from either side makes the speed, and with it the
// pattern, larger. Callers must have checked m_block.
double CRouteManager::HoldSpeedWithWind() const
{
    return m_block->TrueAirspeed + std::fabs(m_holdCrosswind);
}

// Resolves the wind along the inbound course, so course and turn side must already be in the
// block. The headwind changes sign for the outbound leg, and the across part is signed by turn
// side: a value of 10 gives a crosswind of 10 for left turns and -10 for right turns.
void CRouteManager::ComputeHoldWind()
{
    WindComponentsRecord wind{};
    wind.speed = m_block->WindSpeed;
    wind.referenceDirection = m_block->WindDirection;
    wind.vectorDirection = m_block->Hold.InboundCourse;
    WindComponents(wind);
    m_holdHeadwind = wind.along;
    m_holdOutboundHeadwind = -wind.along;
    if (m_block->Hold.TurnLeft) {
        m_holdCrosswind = wind.across;
        m_holdOppositeCrosswind = -wind.across;
    } else {
        m_holdOppositeCrosswind = wind.across;
        m_holdCrosswind = -wind.across;
    }
}

// Prepares the state machine for a new hold: geometry first, then the wind on its inbound course,
// then the entry that suits both. A failed initialisation is passed on in the return value, but
// the rest of the setup still runs.
bool CRouteManager::EnterHold(CWayPoint* hold)
{
    if (!m_block)
        return false;
    FmcHoldArea& area = m_block->Hold;
    const bool ok = InitialiseHoldPatern(hold);
    area.CommandedCourse = area.InboundCourse;
    m_holdPreviousDistance = 0.0;
    m_holdTimeInState = 0.0;
    m_holdRecedingTime = 0.0;
    ComputeHoldWind();
    // The choice compares the aircraft's hold angle with the inbound course just loaded, taking
    // the turn side into account.
    area.State = HoldStateOfEntry(ChooseHoldEntry(area.CommandedCourse, m_block->HoldAngle, area.TurnLeft));
    m_holdPreviousState = 0;
    // HoldOverFix adds one at each passage of the fix, so the first passage makes this circuit 0.
    area.Circuit = -1;
    m_holdOnInbound = true;
    m_holdEntryTimer = 0.0;
    // This second initialisation uses the crosswind computed a few lines above, which the first
    // one could not yet know.
    UpdateHoldPatern();
    // Reset before the computation, so points of an earlier hold cannot remain when
    // MakeTearDropPoints stops part way.
    for (int i = 0; i < 4; ++i) {
        m_holdEntryPoints.points[i] = {kUnsetLongitude, kUnsetLatitude};
    }
    m_holdEntryPoints.radius = kUnsetRadius;
    if (area.State == TEAR_DROP || area.State == PARALELLE) {
        if (hold)
            MakeTearDropPoints(*hold, area.State == TEAR_DROP);
        // Passed on to the waypoint at each refresh and cleared by HoldInboundLeg once the
        // aircraft reaches the fix.
        m_holdEntryComputed = true;
    } else if (area.State == DN_LEG) {
        // Starting from the present track makes the commanded course turn gradually to the inbound
        // course instead of jumping to it.
        area.CommandedCourse = m_block->FmsTrack360;
    }
    if (hold)
        m_holdEntryPosition = {hold->GetLongitude(), hold->GetLatitude()};
    return ok;
}

// Builds the entry path as a chain, each point projected from the one before, so a failure ends
// the method and leaves the remaining points unset. The radius is stored last: a positive value
// means that all four points are there.
void CRouteManager::MakeTearDropPoints(const CWayPoint& hold, bool tearDrop)
{
    const FmcHoldArea& area = m_block->Hold;
    // Offsets toward the holding side: + for left turns.
    const double side = area.TurnLeft ? 1.0 : -1.0;
    const double radius = Clamp(2000.0, hold.GetHoldTurnRadius(), 4500.0);
    const GeoPoint fix{area.FixLongitude, area.FixLatitude};
    GeoPoint a{}, b{}, c{}, d{};
    auto store = [this](int i, const GeoPoint& p) {
        m_holdEntryPoints.points[i] = {static_cast<float>(p.longitude), static_cast<float>(p.latitude)};
    };

    if (tearDrop) {
        // With left turns and an outbound course of 90, the first point lies 7000 m from the fix
        // on course 135; with right turns it lies on course 45.
        if (!DestinationPoint(fix, Wrap360(area.OutboundCourse + side * 45.0), 7000.0, a)) {
            m_log.WriteLine("CRouteManager::MakeTearDropPoints->Could not compute Tear Drop Pt A");
            return;
        }
        store(0, a);
        const double legTime = hold.GetHoldLegTime();
        // The factor shortens the straight part: a 60 s leg at 200 m/s gives 7200 m instead of
        // 12000 m.
        if (!DestinationPoint(a, Wrap360(area.OutboundCourse), legTime * m_block->TrueAirspeed * 0.6, b)) {
            m_log.WriteLine("CRouteManager::MakeTearDropPoints->Could not compute Tear Drop Pt B");
            return;
        }
        store(1, b);
        // The aircraft is steered straight from the fix to the second point with this course and
        // distance; the first point only shapes the stored path. Both values are set before the
        // last two points, so they are available even if those fail.
        m_holdTearDropCourse = RadToDeg(GreatCircleCourse(fix, b));
        m_holdTearDropDistance = GreatCircleDistance(fix, b);
        if (!DestinationPoint(b, Wrap360(area.OutboundCourse - side * 110.0), 2.0 * radius, c)) {
            m_log.WriteLine("CRouteManager::MakeTearDropPoints->Could not compute paralelle Pt C");
            return;
        }
        store(2, c);
        if (!DestinationPoint(c, Wrap360(area.OutboundCourse - side * 90.0), radius, d)) {
            m_log.WriteLine("CRouteManager::MakeTearDropPoints->Could not compute paralelle Pt D");
            return;
        }
    } else {
        // The parallel entry starts on the side away from the hold: for left turns and an inbound
        // course of 270, the first point is on course 45 from the fix, while the racetrack lies to
        // the south.
        if (!DestinationPoint(fix, Wrap360(area.InboundCourse + side * 135.0), 3000.0, a)) {
            m_log.WriteLine("CRouteManager::MakeTearDropPoints->Could not compute paralelle Pt A");
            return;
        }
        store(0, a);
        if (!DestinationPoint(a, Wrap360(area.OutboundCourse), 12000.0, b)) {
            m_log.WriteLine("CRouteManager::MakeTearDropPoints->Could not compute paralelle Pt B");
            return;
        }
        store(1, b);
        if (!DestinationPoint(b, Wrap360(area.InboundCourse - side * 65.0), 2.0 * radius, c)) {
            m_log.WriteLine("CRouteManager::MakeTearDropPoints->Could not compute paralelle Pt C");
            return;
        }
        store(2, c);
        if (!DestinationPoint(c, Wrap360(area.InboundCourse - side * 90.0), radius, d)) {
            m_log.WriteLine("CRouteManager::MakeTearDropPoints->Could not compute paralelle Pt D");
            return;
        }
    }
    store(3, d);
    m_holdEntryPoints.radius = static_cast<float>(radius);
}

double CRouteManager::TurnCommandCourse(double target, double rate)
{
    // The reference makes the block's commanded course the running state of the turn. Each call
    // moves it another step, so a leg handler calls this once per pass.
    double& course = m_block->Hold.CommandedCourse;
    course = TurnHoldCourse(course, target, rate, m_block->Hold.TurnLeft);
    return course;
}

// Besides testing the point, this shifts the distance history by which the next call decides
// whether the aircraft is flying away. The receding time adds up over calls and falls to zero as
// soon as the distance stops growing, so a brief increase does not end a leg.
bool CRouteManager::CheckHoldLeg(const GeoPoint& point, double timeStep)
{
    m_holdDistance = DistanceFromAircraft(point);
    const bool receding = m_holdPreviousDistance < m_holdDistance;
    m_holdPreviousDistance = m_holdDistance;
    m_holdRecedingTime = receding ? m_holdRecedingTime + timeStep : 0.0;
    switch (ReachOfHoldLeg(m_holdDistance, receding, m_holdRecedingTime)) {
    case HoldLegReach::AtPoint:
        m_log.WriteLine("++++++ CRouteManager::CheckHoldLeg-> At Turn Point");
        return true;
    case HoldLegReach::CloseAndReceding:
        m_log.WriteLine("++++++ CRouteManager::CheckHoldLeg-> Close to Turn and flying away");
        return true;
    case HoldLegReach::RecedingTooLong:
        m_log.WriteLine("++++++ CRouteManager::CheckHoldLeg-> Flying away for more than 5 seconds");
        return true;
    case HoldLegReach::NotYet:
        break;
    }
    return false;
}

int CRouteManager::HoldInboundLeg(bool first, double timeStep)
{
    // Flies to the fix along the inbound course. Reaching the fix leads to UP_WIND even with an
    // exit armed: the exit is signalled through HoldExitRequest and not through the state.
    const FmcHoldArea& area = m_block->Hold;
    const GeoPoint fix{area.FixLongitude, area.FixLatitude}; // before the refresh
    int next = DN_LEG;
    m_holdOnInbound = true;
    m_holdCourseOutput = TurnCommandCourse(area.InboundCourse, kHoldTurnStep);
    if (first) {
        m_log.WriteFormatted("---------------------------- HOLD::DownFltPlanLeg toward Hold fix Time in Last "
                             "Hold state %f Track",
                             m_holdTimeInState);
        UpdateHoldPatern();
        m_holdTimeInState = 0.0;
        m_holdRecedingTime = 0.0;
    }
    if (CheckHoldLeg(fix, 0.0)) {
        m_log.WriteFormatted("CRouteManager::GetHoldCourse->Turning onto down leg Exit Req = %c",
                             Flag(m_block->HoldExitArmed));
        if (m_performance)
            m_performance->ComputeTimeToExit();
        // The entry is over once the fix is reached; the next refresh passes this on to the hold
        // waypoint.
        m_holdEntryComputed = false;
        next = UP_WIND;
    }
    if (m_block->HoldExitArmed) {
        const double holdAngle = m_block->HoldAngle;
        // An armed exit becomes a request when the aircraft points along the inbound course within
        // the capture angle, wherever it is on the leg. The distance test below can raise the
        // request as well.
        if (IsWithinAngle(holdAngle, area.InboundCourse, kHoldCaptureAngle)) {
            m_log.WriteFormatted("CRouteManager::GetHoldCourse->Exit Now Set ,Trk %f, CrsDev %f",
                                 m_block->FmsTrack360, Wrap180(holdAngle - area.InboundCourse));
            m_block->HoldExitRequest = true;
        }
        if (CheckHoldLeg(fix, timeStep)) {
            m_log.WriteLine("CRouteManager::GetHoldCourse->Exit Set due to Closeness");
            m_block->HoldExitRequest = true;
        }
    }
    return next;
}

int CRouteManager::HoldOverFix(bool first, double timeStep)
{
    // Flies the first half of the turn at the fix, toward the course square to the outbound leg,
    // and holds that course until the upwind leg has given enough width for the rest of the turn.
    FmcHoldArea& area = m_block->Hold;
    const bool left = area.TurnLeft; // as it was before the refresh
    m_holdOnInbound = false;
    if (first) {
        m_log.WriteFormatted("----------------------------HOLD::TurningOntoUpLeg1,Circuit %d", area.Circuit);
        // Counted ahead of the refresh, because UpdateHoldPatern hands the circuit number to the
        // waypoint.
        ++area.Circuit;
        UpdateHoldPatern();
        m_holdPerpendicularTimer = 0.0;
        m_holdPreviousEntryDistance = 0.0;
    }
    const double target = HoldPerpendicular(area.OutboundCourse, left);
    m_holdCourseOutput = TurnCommandCourse(target, kHoldTurnStep);
    const double e = DistanceFromAircraft(m_holdEntryPosition);
    const bool increasing = m_holdPreviousEntryDistance < e;
    m_holdPreviousEntryDistance = e;
    if (!IsWithinAngle(m_block->HoldAngle, target, kHoldCaptureAngle))
        return UP_WIND;
    // The timer starts running only when the aircraft is established on the perpendicular course,
    // so the time spent turning is not counted.
    m_holdPerpendicularTimer += timeStep;
    if (!UpWindLegDone(m_holdPerpendicularTimer, m_holdCrosswind, increasing, e, HoldSpeedWithWind()))
        return UP_WIND;
    m_log.WriteLine("CRouteManager::TurningOntoUpLeg1->heading toward Up Leg");
    return TO_UP_LEG;
}

int CRouteManager::HoldOntoOutbound(bool first)
{
    const FmcHoldArea& area = m_block->Hold;
    int next = TO_UP_LEG;
    m_holdOnInbound = false;
    if (first)
        m_log.WriteFormatted("----------------------------HOLD::TurningOntoUpLeg, top bend over the Hold Fix "
                             "Hold No. %d",
                             area.Circuit);
    m_holdCourseOutput = TurnCommandCourse(area.OutboundCourse, kHoldTurnStep);
    if (IsWithinAngle(m_block->HoldAngle, area.OutboundCourse, kHoldCaptureAngle)) {
        m_log.WriteFormatted("CRouteManager::TurningOntoUpLeg->heading toward Hold Fix Exit Req = %c",
                             Flag(m_block->HoldExitArmed));
        next = UP_LEG;
    }
    // Repeated in each pass while the exit is armed. The shorter leg takes effect when
    // HoldOutboundLeg refreshes the pattern on its first pass; with 25 s the time limit for that
    // leg falls to 75 s.
    if (m_block->HoldExitArmed && IsHoldToWaypoint(m_to))
        m_to->SetHoldLegTime(kExitLegTime);
    return next;
}

int CRouteManager::HoldOutboundLeg(bool first, double timeStep)
{
    const FmcHoldArea& area = m_block->Hold;
    const GeoPoint outboundEnd{area.OutboundEndLongitude, area.OutboundEndLatitude}; // before the refresh
    m_holdOnInbound = false;
    m_holdCourseOutput = TurnCommandCourse(area.OutboundCourse, kHoldTurnStep);
    if (first) {
        m_log.WriteLine("----------------------------HOLD::UpFltPlanLeg flying away from hold fix reciprocal "
                        "of Inbound crs");
        UpdateHoldPatern();
        m_holdTurnPointTimer = 0.0;
        // The delay depends on whether a tear drop entry was flown. The flag is then cleared, so
        // it affects one outbound leg only.
        m_holdTurnDelay = OutboundTurnDelay(m_holdTearDrop);
        m_holdTearDrop = false;
    }
    if (!CheckHoldLeg(outboundEnd, timeStep))
        return UP_LEG;
    // Counts only passes in which the end point is reported as reached, and the turn starts once
    // that time exceeds the delay. With a delay of 0 the first such pass with a positive time step
    // is enough.
    m_holdTurnPointTimer += timeStep;
    if (m_holdTurnPointTimer <= m_holdTurnDelay)
        return UP_LEG;
    m_log.WriteFormatted("CRouteManager::GetHoldCourse->exiting hold down leg, %f sec Exit Req = %c", 0.0,
                         Flag(m_block->HoldExitArmed));
    return TO_DN_LEG;
}

int CRouteManager::HoldOntoInbound(bool first)
{
    // Flies the turn at the far end in two stages: first to the course square to the inbound leg,
    // then on that course until the deviation from the inbound course shows that it is time to
    // turn in. DN_LEG completes the turn.
    const FmcHoldArea& area = m_block->Hold;
    const bool left = area.TurnLeft; // as it was before the refresh
    m_holdOnInbound = false;
    if (first) {
        m_log.WriteLine("----------------------------HOLD::TurningOntoDnLeg bottom bend now turning toward "
                        "Hold Fix");
        UpdateHoldPatern();
        m_holdPerpendicularTimer = 0.0;
    }
    const double target = HoldPerpendicular(area.InboundCourse, left);
    m_holdCourseOutput = TurnCommandCourse(target, kHoldFarEndTurnStep);
    const double holdAngle = m_block->HoldAngle;
    if (!IsWithinAngle(holdAngle, target, kHoldCaptureAngle))
        return TO_DN_LEG;
    // Examined only after the perpendicular course is reached, so the deviation is not judged
    // while the aircraft is still in the first half of the turn.
    m_holdFixBearingOffset = GetDirectCourseDeviation(area.InboundCourse);
    if (!InboundCaptured(m_holdFixBearingOffset, m_holdOppositeCrosswind))
        return TO_DN_LEG;
    m_log.WriteFormatted("CRouteManager::TurningOntoDnLeg->Exiting this  state :: Hdg %f Crs %f Exit "
                         "Armed = %c",
                         Wrap180(holdAngle), area.CommandedCourse, Flag(m_block->HoldExitArmed));
    return DN_LEG;
}

int CRouteManager::HoldEntryManoeuvre(int state, double timeStep)
{
    // Flies the entry by elapsed time, counted from EnterHold. A tear drop keeps one course for
    // the time its distance takes and then joins the far-end turn; a parallel entry is stepped
    // until it reports that it has joined the inbound leg.
    FmcHoldArea& area = m_block->Hold;
    int next = state;
    m_holdOnInbound = false;
    m_holdEntryTimer += timeStep;
    if (state == TEAR_DROP) {
        // Remembered for HoldOutboundLeg, which chooses its turn delay by it.
        m_holdTearDrop = true;
        if (m_holdEntryTimer < TearDropTime(HoldSpeedWithWind(), m_holdTearDropDistance))
            area.CommandedCourse = Wrap360(m_holdTearDropCourse);
        else
            next = TO_DN_LEG;
    } else {
        const ParallelEntry entry{area.InboundCourse, area.OutboundCourse, area.TurnLeft,
                                  m_block->FmsTrack360, ParallelLegTime(m_block->TrueAirspeed)};
        bool joined = false;
        area.CommandedCourse = StepParallelEntry(entry, m_holdEntryTimer, area.CommandedCourse, &joined);
        if (joined)
            next = DN_LEG;
    }
    m_holdCourseOutput = area.CommandedCourse;
    return next;
}

// Runs one step of the state machine and returns the course to fly, or -1 outside a hold. The
// normal circuit is DN_LEG, UP_WIND, TO_UP_LEG, UP_LEG, TO_DN_LEG and back to DN_LEG. The leg
// timers add up timeStep, so it has to be the time since the previous call in seconds. Circling
// goes on until InHold is cleared.
double CRouteManager::GetHoldCourse(double timeStep)
{
    if (!m_block || !m_block->InHold)
        return -1.0;
    FmcHoldArea& area = m_block->Hold;
    const int state = area.State;
    // True in the first pass of a state, when the handlers refresh the pattern and restart their
    // timers. It has to be worked out before the previous state is overwritten below.
    const bool first = m_holdPreviousState != state;
    int next = state;

    switch (state) {
    case DN_LEG:
        next = HoldInboundLeg(first, timeStep);
        break;
    case UP_WIND:
        next = HoldOverFix(first, timeStep);
        break;
    case TO_UP_LEG:
        next = HoldOntoOutbound(first);
        break;
    case UP_LEG:
        next = HoldOutboundLeg(first, timeStep);
        break;
    case TO_DN_LEG:
        next = HoldOntoInbound(first);
        break;
    case TEAR_DROP:
    case PARALELLE:
        next = HoldEntryManoeuvre(state, timeStep);
        break;
    case EXIT_NOW:
        // The state stays and the last course is returned again; only the request is raised.
        m_block->HoldExitRequest = true;
        break;
    case DN_WIND:
        next = TO_DN_LEG;
        break;
    default: // EXIT_NEXT, NOT_IN_HOLD and unknown values
        break;
    }

    if (first && state >= 0 && state < kHoldStateCount && kHoldStateTexts[state].change)
        m_log.WriteFormatted("----------------------------HOLD:: %s", kHoldStateTexts[state].change);
    // Stores the state just run, not the next one, so the next pass sees a difference and treats
    // the new state as entered.
    m_holdPreviousState = state;
    area.State = next;
    if (next != state)
        m_holdTimeInState = 0.0;
    m_holdTimeInState += timeStep;
    // Keeps the aircraft from flying outbound without end if the turn point is never recognised.
    // With a 60 s leg the turn back is forced after 180 s; the other states have no such limit.
    if (m_holdTimeInState > m_holdSafetyLimit && area.State == UP_LEG) {
        area.State = TO_DN_LEG;
        m_log.WriteFormatted(
            "CRouteManager::GetHoldCourse->++++ Envoked saftety hold state exit +++ at %f sec "
            "Change to %d from %d",
            m_holdTimeInState, area.State, m_holdPreviousState);
        m_holdTimeInState = 0.0;
    }
    return m_holdCourseOutput;
}

// Brings the TO hold's geometry, display state and wind up to date. The wind comes last, as it
// needs the inbound course and turn side just loaded, and it is recomputed even when the TO
// waypoint is no hold.
void CRouteManager::UpdateHoldPatern()
{
    if (!m_block)
        return;
    if (IsHoldToWaypoint(m_to)) {
        if (!InitialiseHoldPatern(m_to))
            m_log.WriteLine("CRouteManager::UpdateHoldPatern->Unable to update Hold");
        m_to->SetHoldKind(m_block->HoldExitArmed ? 3 : 2);
        // Before the first passage of the fix the circuit is -1, which is shown as 0.
        m_to->SetHoldState(ClampInt(0, m_block->Hold.Circuit, 255));
        m_to->SetHoldExitFlag(m_holdEntryComputed);
    }
    ComputeHoldWind();
}

// ---- State queries -------------------------------------------------------------

bool CRouteManager::IsHoldActive() const
{
    return m_block && m_block->InHold;
}

// The flag alone is not enough: the TO waypoint must be a confirmed hold as well.
bool CRouteManager::IsHoldExitArmed()
{
    return m_block && IsHoldToWaypoint(m_to) && m_block->HoldExitArmed;
}

int CRouteManager::GetHoldState() const
{
    return m_block ? m_block->Hold.State : NOT_IN_HOLD;
}

// An unknown state leaves the buffer as it was, so the caller should set it beforehand.
void CRouteManager::GetHoldStateName(char* buffer, int length) const
{
    const int state = GetHoldState();
    if (!buffer || length <= 0 || state < 0 || state >= kHoldStateCount)
        return;
    BoundedCopy(buffer, kHoldStateTexts[state].display, length);
}

// The value -1 stands both for no data block and for a hold whose fix has not yet been passed.
int CRouteManager::GetHoldCircuit() const
{
    return m_block ? m_block->Hold.Circuit : -1;
}

// Gives the fix while turning to or flying the inbound leg, and the outbound end from the passage
// of the fix onward. Entry and exit states write nothing, so the caller has to preset both values.
void CRouteManager::GetHoldLegTarget(double* latitude, double* longitude) const
{
    if (!m_block || !latitude || !longitude)
        return;
    const FmcHoldArea& area = m_block->Hold;
    switch (area.State) {
    case DN_LEG:
    case TO_DN_LEG:
        *latitude = area.FixLatitude;
        *longitude = area.FixLongitude;
        break;
    case TO_UP_LEG:
    case UP_LEG:
    case UP_WIND:
        *latitude = area.OutboundEndLatitude;
        *longitude = area.OutboundEndLongitude;
        break;
    default:
        break;
    }
}

// Points that were not computed are copied with their out-of-range marks, which the caller has to
// test for.
void CRouteManager::GetHoldEntryPoints(HoldEntryPoints* out) const
{
    if (out)
        *out = m_holdEntryPoints;
}

void CRouteManager::GetHoldBlock(HoldBlockCopy* out) const
{
    if (!out || !m_block)
        return;
    out->inHold = m_block->InHold;
    out->exitArmed = m_block->HoldExitArmed;
    out->exitRequest = m_block->HoldExitRequest;
    out->area = m_block->Hold;
}

// Changes the state alone; timers, flags and InHold stay. The next GetHoldCourse treats a
// different state as newly entered, and a number it does not know keeps the last course.
void CRouteManager::ForceHoldState(int state)
{
    if (m_block)
        m_block->Hold.State = state;
}

// The sign is dropped, so the result tells how far the course is from north but not to which side.
// Without a data block it is 0 too.
double CRouteManager::GetCourseToHoldEntry() const
{
    if (!m_block)
        return 0.0;
    const GeoPoint3 aircraft{m_block->PresentLongitude, m_block->PresentLatitude, 0.0};
    const GeoPoint3 entry{m_holdEntryPosition.longitude, m_holdEntryPosition.latitude, 0.0};
    return std::fabs(Wrap180(RadToDeg(CourseBetween(aircraft, entry))));
}

// The fix is abeam when its bearing is within 10 degrees of square to the course on either side.
// For course 0 the sides are 90 and -90: a bearing of 84 is 6 off and counts, 70 is 20 off and
// does not.
bool CRouteManager::IsAbeamHoldFix(double course) const
{
    if (!m_block)
        return false;
    const GeoPoint fix{m_block->Hold.FixLongitude, m_block->Hold.FixLatitude};
    const double b = Wrap180(RadToDeg(CourseFromAircraft(fix)));
    return std::fabs(b - Wrap180(course + 90.0)) < 10.0 || std::fabs(b - Wrap180(course + 270.0)) < 10.0;
}
