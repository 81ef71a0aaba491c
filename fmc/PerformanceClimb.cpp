// Climb predictions of the performance manager: the climb speed schedule, the
// two-pass integration of the climb from the FROM waypoint to the T/C, the
// climb level-off point, the per-waypoint climb constraint check and the
// climb estimate of the PERF CLB page; with the constraint classes that every
// prediction pass shares.
#include "core/FmcSharedData.h"
#include "core/NavFcns.h"
#include "core/Table.h"
#include "core/Units.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "fmc/CPerformanceManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// These numbers are compared with FmsPhase, and their order matters: PredictClimbAltitude tests
// for kTakeoff or anything lower.
constexpr int kPreflight = 1;
constexpr int kTakeoff = 2;
constexpr int kClimb = 3;

// The horizon bounds how far ahead an altitude constraint may cap the climb;
// ComputeClimbDistanceHorizon keeps its result between these two values.
constexpr double kDefaultDistanceHorizon = 150000.0; // m
constexpr double kMinDistanceHorizon = 50000.0;      // m
constexpr double kV2PointHeight = 500.0 * Units::kFoot;
constexpr double kSpeedLimitAllowance = 700.0;       // m lost accelerating at the speed-limit altitude
// The table speed is the CI 1000 speed, and a lower index takes a share of this range off it: CI
// 400 flies 0.6 * 15 = 9 m/s slower.
constexpr double kCostIndexSpeedRange = 15.0;        // m/s between CI 0 and CI 1000
constexpr double kLevelOffMinimum = 200.0 * Units::kFoot;
constexpr double kMinClimbMach = 0.4;

bool IsEndOfPrediction(int type)
{
    switch (type) {
    case DISC_WAYPOINT:
    case END_WAYPOINT:
    case END_OF_ROUTE_WAYPOINT:
    case TEMPORAY_WAYPOINT:
    case TEMP_SID_WAYPOINT:
    case TEMP_STAR_WAYPOINT:
        return true;
    default:
        return false;
    }
}

bool IsCapConstraint(int constraint)
{
    // AT constraints are both a ceiling and a floor, so they appear here and in
    // IsAtOrAboveConstraint.
    return constraint == AT_ALT || constraint == BELOW_ALT || constraint == SPD_AT_ALT ||
           constraint == SPD_BELOW_ALT;
}

bool IsAtOrAboveConstraint(int constraint)
{
    return constraint == ABOVE_ALT || constraint == AT_ALT || constraint == SPD_ABOVE_ALT ||
           constraint == SPD_AT_ALT;
}

// The waypoint types whose constraint may cap the climb.
bool CanCapClimb(int type)
{
    switch (type) {
    case SID_WAYPOINT:
    case FIRST_WAYPOINT:
    case STANDARD_WAYPOINT:
    case STEP_CLIMB_WAYPOINT:
    case CLB_ACCELL_WAYPOINT:
    case SPEED_LIMIT_WAYPOINT:
    case V2_WAYPOINT:
    case COMPUTED_WAYPOINT:
        return true;
    default:
        return false;
    }
}

// The waypoint types that take no climb speed.
bool TakesNoClimbSpeed(int type)
{
    switch (type) {
    case HOLD_WAYPOINT:
    case STAR_WAYPOINT:
    case FIRST_WAYPOINT:
    case DISC_WAYPOINT:
    case END_WAYPOINT:
    case END_OF_ROUTE_WAYPOINT:
    case RUNWAY_WAYPOINT:
    case TEMPORAY_WAYPOINT:
    case END_RWY_WAYPOINT:
    case TEMP_SID_WAYPOINT:
    case TEMP_STAR_WAYPOINT:
    case TOD_WAYPOINT:
    case TOC_WAYPOINT:
    case ILS_INCPT_WAYPOINT:
    case TEMP_HOLD_WAYPOINT:
    case DATABASE_HOLD_WYPT:
    case ILS_DECEL_WAYPOINT:
        return true;
    default:
        return false;
    }
}

double CostIndexFraction(int costIndex)
{
    // The floating-point divisor keeps the fraction, where an integer one would truncate CI 400 to
    // 0. An index above 1000 counts as 1000.
    return std::clamp(costIndex / 1000.0, 0.0, 1.0);
}

} // namespace

// ---- shared by the prediction passes ----

int CPerformanceManager::GetPredictionEnd()
{
    if (!m_routeManager)
        return 0;
    // Held to kPredictionSlots because the passes index m_climbTable with slots below this bound.
    const int count = std::min(m_routeManager->GetNumberOfWayPoints(), kPredictionSlots);
    for (int slot = 0; slot < count; ++slot) {
        CWayPoint* w = m_routeManager->GetWayPoint(slot);
        // An empty slot is stepped over here and does not end the prediction.
        if (w && IsEndOfPrediction(w->GetType()))
            return slot;
    }
    return count;
}

bool CPerformanceManager::CapsClimb(CWayPoint* waypoint)
{
    if (!waypoint)
        return false;
    const int c = waypoint->GetConstraint();
    // CSTR_UNABLE overwrites the constraint that was missed, so the saved one is consulted. A
    // ceiling marked as missed therefore still caps the prediction.
    if (c == CSTR_UNABLE)
        return IsCapConstraint(waypoint->GetSavedConstraint());
    return IsCapConstraint(c);
}

bool CPerformanceManager::HasAtOrAboveConstraint(CWayPoint* waypoint)
{
    if (!waypoint)
        return false;
    const int c = waypoint->GetConstraint();
    if (c == CSTR_UNABLE)
        return IsAtOrAboveConstraint(waypoint->GetSavedConstraint());
    return IsAtOrAboveConstraint(c);
}

bool CPerformanceManager::IsAltConstrained(CWayPoint* waypoint)
{
    if (!waypoint)
        return false;
    switch (waypoint->GetConstraint()) {
    case ABOVE_ALT:
    case AT_ALT:
    case BELOW_ALT:
    // A missed constraint counts as an altitude constraint whatever its saved kind, unlike in the
    // two tests above.
    case CSTR_UNABLE:
    case SPD_ABOVE_ALT:
    case SPD_AT_ALT:
    case SPD_BELOW_ALT:
        return true;
    default:
        return false;
    }
}

void CPerformanceManager::SetWaypointTgtAlt(CWayPoint* waypoint, double altitude)
{
    if (waypoint)
        waypoint->SetTgtAltWithinConstraint(altitude);
}

// ---- climb ----

void CPerformanceManager::ResetClimbCruisePredictions()
{
    // The RTA adjustments are cleared along with the speeds, so the next speed computation starts
    // from the plain economy values.
    ResetClimbState();
    m_economyClimbCas = m_rtaClimbCasAdjustment = m_climbCas = m_climbTas = m_climbMach = m_economyClimbTas =
        0.0;
    m_cruiseTas = m_cruiseMach = m_cruiseCas = m_rtaCruiseMachAdjustment = 0.0;
    m_economyCruiseMach = m_economyCruiseTas = 0.0;
}

void CPerformanceManager::ResetClimbState()
{
    // -1 marks a slot with no prediction and no cap; the final pass writes an estimated altitude
    // only where the prediction is above 0.
    for (ClimbTableEntry& e : m_climbTable)
        e = {-1.0, -1.0, 0, 0};
    m_unclampedClimbAltitude = 0.0;
    m_climbDistanceHorizon = kDefaultDistanceHorizon;
    m_speedLimitAllowanceTaken = false;
    m_takeoffAltitude = 0.0;
    m_tocInserted = false;
    m_climbLevelOffValid = false;
}

const A330_PerformanceTables& CPerformanceManager::ActivePerformanceTables() const
{
    return m_a320Family ? m_a320Tables : m_a330Tables;
}

// Returns the climb rate in metres per second for an altitude in metres and a true airspeed in
// m/s. It can be negative, so callers that divide by it must bound it first.
double CPerformanceManager::LookUpClimbRate(double altitude, double weight, double trueAirspeed)
{
    A330_PerformanceTables::Query q;
    q.altitude = altitude;
    q.trueAirspeed = trueAirspeed;
    q.mass = weight;
    q.factor = 1.0;
    return ActivePerformanceTables().LookUpClimb(q);
}

// Derives the CAS/Mach climb schedule. It must run before GetClimbTas is used, which reads
// m_climbCas and m_climbMach.
void CPerformanceManager::ComputeClimbSpeeds()
{
    double w = 0.0;
    if (Table* t = m_a330Tables.GetTable(0))
        w = t->Lookup(GetTakeoffWeight());
    const double ci = CostIndexFraction(m_data ? m_data->CostIndex.value : 0);
    // A table value of 300 kt at CI 500 loses 7.5 m/s. With no table, w stays 0 and the clamp on
    // the next line is what brings m_climbCas up to m_lowestClimbSpeed.
    m_economyClimbCas = w * Units::kKnotLegacy - (1.0 - ci) * kCostIndexSpeedRange;
    // The RTA adjustment is added before the clamp, so meeting a time cannot push the speed
    // outside the range. The clamp needs m_lowestClimbSpeed to be no greater than m_vmo.
    m_climbCas = std::clamp(m_economyClimbCas + m_rtaClimbCasAdjustment, m_lowestClimbSpeed, m_vmo);
    m_climbTas = m_atmosphere.TasFromCas(m_climbCas, m_crossoverAltitude);
    // The Mach is taken from the TAS of the climb CAS at the crossover altitude, so the two halves
    // of the schedule meet there without a speed jump, unless this clamp takes effect.
    m_climbMach = std::clamp(m_atmosphere.MachFromTas(m_climbTas, m_crossoverAltitude), kMinClimbMach, m_mmo);
    m_economyClimbTas = m_atmosphere.TasFromCas(m_economyClimbCas, m_crossoverAltitude);
}

bool CPerformanceManager::PublishClimbSpeeds()
{
    // When predictions are unavailable the shared block keeps its earlier values, while the
    // members computed by ComputeClimbSpeeds are already updated.
    if (!m_data || m_data->PredictionsUnavailable)
        return false;
    m_data->ManagedClimbSpeed = m_climbTas;
    m_data->ManagedClimbMach = m_climbMach;
    m_data->ManagedClimbCas = m_climbCas;
    return true;
}

// Picks the speed for an altitude: the speed limit strictly below its altitude, the constant CAS
// up to the crossover, the constant Mach from there on. At the limit altitude itself the climb CAS
// already applies. The caller must have checked m_data.
double CPerformanceManager::GetClimbTas(double altitude)
{
    const FmcSpeedLimit& limit = m_data->ClimbSpeedLimit;
    if (altitude < limit.Altitude)
        return m_atmosphere.TasFromCas(limit.Speed, altitude);
    if (altitude >= m_crossoverAltitude)
        return m_atmosphere.TasFromMach(m_climbMach, altitude);
    return m_atmosphere.TasFromCas(m_climbCas, altitude);
}

// The start of the climb: the origin and the take-off weight in PREFLIGHT, the aircraft otherwise.
void CPerformanceManager::GetClimbStart(double* altitude, double* weight) const
{
    if (m_data->FmsPhase == kPreflight) {
        *altitude = m_data->OriginElevation;
        *weight = GetTakeoffWeight();
    } else {
        *altitude = m_data->AircraftAltitude;
        *weight = m_fuelOnBoard + m_zeroFuelWeight;
    }
}

// In PREFLIGHT the climb starts at the origin, wherever the aircraft stands; otherwise at the
// aircraft, somewhere along the leg from the FROM waypoint.
void CPerformanceManager::GetClimbFirstLeg(double* length, double* behind) const
{
    *length = 0.0;
    *behind = 0.0;
    // If either end of the leg is missing both outputs stay 0, and PredictClimbAltitude then flies
    // the leg in no time and gains no height.
    CWayPoint* from = m_routeManager->GetWayPoint(0);
    CWayPoint* to = m_routeManager->GetWayPoint(1);
    if (!from || !to)
        return;
    const GeoPoint end{to->GetLongitude(), to->GetLatitude()};
    const double leg = GreatCircleDistance({from->GetLongitude(), from->GetLatitude()}, end);
    if (m_data->FmsPhase == kPreflight) {
        *length = leg;
        return;
    }
    // From the aircraft's present position, as the route's leg into slot 1 is measured.
    *length = GreatCircleDistance({m_data->PresentLongitude, m_data->PresentLatitude}, end);
    *behind = std::max(leg - *length, 0.0);
}

double CPerformanceManager::ComputeClimbDistanceHorizon()
{
    CWayPoint* from = m_routeManager->GetWayPoint(0);
    if (!from)
        return kDefaultDistanceHorizon;
    // The bounds keep an unusable waypoint speed out of the rate lookup and the distance below.
    const double vf = std::clamp(from->GetTgtVtasOrDefault(), 100.0, 1000.0);
    const double weight =
        m_data->FmsPhase == kPreflight ? GetTakeoffWeight() : m_fuelOnBoard + m_zeroFuelWeight;
    // The floor of 1 m/s keeps a zero or negative rate out of the division.
    const double rate = std::max(LookUpClimbRate(m_cruiseAltitude, weight, vf), 1.0);
    const double dh = m_cruiseAltitude - m_data->AircraftAltitude;
    if (dh < 0.0)
        return kDefaultDistanceHorizon;
    // Time to climb multiplied by speed. 3000 m at 10 m/s and 150 m/s gives 45 km, raised to 50
    // km; 10000 m at 10 m/s and 200 m/s gives 200 km, cut to 150 km.
    return std::clamp(dh / rate * vf, kMinDistanceHorizon, kDefaultDistanceHorizon);
}

// Finds the ceiling for a slot by looking ahead from it: the first capping waypoint gives its
// target altitude, and the cruise altitude holds if there is none. The cap thus already applies to
// the slots before the constrained waypoint.
double CPerformanceManager::GetClimbAltitudeCap(int slot, int end)
{
    double cap = m_cruiseAltitude;
    for (int i = std::max(slot, 0); i < end; ++i) {
        CWayPoint* w = m_routeManager->GetWayPoint(i);
        // The horizon is compared with the route's cumulative distance, not with the distance from
        // this slot. A gap in the route also ends the search.
        if (!w || w->GetCumulativeDistance() > m_climbDistanceHorizon)
            break;
        if (CanCapClimb(w->GetType()) && CapsClimb(w))
            return w->GetTgtAlt();
    }
    return cap;
}

// Predicts the altitude at the end of one leg from the state at its start. Besides the capped
// result it leaves the uncapped altitude in m_unclampedClimbAltitude, which the pass reads
// straight afterwards to find the T/C.
double CPerformanceManager::PredictClimbAltitude(const ClimbStepRecord& step)
{
    CWayPoint* w = step.waypoint;
    if (!w)
        return 0.0;
    const int phase = m_data->FmsPhase;
    // The V2 point lies a fixed 500 ft above the take-off altitude and skips the rate integration
    // and the cap. That altitude is refreshed only on the ground, so the point does not rise with
    // the aircraft after lift-off.
    if (phase <= kTakeoff && step.slot == 1 && w->GetType() == V2_WAYPOINT) {
        if (m_data->OnGround)
            m_takeoffAltitude = m_data->AircraftAltitude;
        m_unclampedClimbAltitude = m_takeoffAltitude + kV2PointHeight;
        return m_unclampedClimbAltitude;
    }
    double d = w->GetLegDistance();
    if (step.slot == 1) {
        double behind = 0.0;
        GetClimbFirstLeg(&d, &behind);
    }
    const double h0 = step.previousAltitude;
    const double r1 = LookUpClimbRate(h0, step.previousGrossWeight, step.previousTas);
    const double vtas = w->GetTgtVtas();
    // A waypoint without a usable speed gives zero time, so the altitude carries over unchanged.
    const double t = vtas > 1.0 ? d / vtas : 0.0;
    // A first estimate with the rate at the start of the leg, used to look up a second rate near
    // its end; the two are then blended. From 1000 m, 100 s at 10 m/s gives 2000 m; with 8 m/s
    // there, the result is 1000 + 100 * (5.5 + 3.6) = 1910 m.
    double h = h0 + t * r1;
    // The climb ends at the cruise level: on a leg that passes it, the rate above it is not flown.
    const double r2 = LookUpClimbRate(std::min(h, m_cruiseAltitude), step.previousGrossWeight, step.previousTas);
    // Where the climb thrust does not cover the drag the tables' rate is negative: the climb holds
    // its altitude rather than predicting a descent.
    h = std::max(h0 + t * (0.55 * r1 + 0.45 * r2), h0);
    // Recorded before the cap is applied, because a capped altitude would not show that the leg
    // passes the cruise level.
    m_unclampedClimbAltitude = h;
    const double limitAltitude = m_data->ClimbSpeedLimit.Altitude;
    // The height lost while accelerating is charged once in a pass, at the first waypoint
    // predicted above the limit.
    if (!m_speedLimitAllowanceTaken && h > limitAltitude) {
        h -= kSpeedLimitAllowance;
        // The loss may not bring the waypoint back under the limit. With a limit at 3048 m, 3500 m
        // would become 2800 m and is set to 3050 m, so that GetClimbTas still chooses the climb
        // speed; 4000 m simply becomes 3300 m.
        if (h < limitAltitude)
            h = limitAltitude + 2.0;
        m_speedLimitAllowanceTaken = true;
        m_unclampedClimbAltitude = h;
    }
    double cap = 0.0;
    if (step.slot >= 0 && step.slot < kPredictionSlots)
        cap = m_climbTable[step.slot].cap;
    // The inner maximum keeps the upper bound from falling below the lower one when the slot's cap
    // is -1, as std::clamp requires.
    return std::clamp(h, 0.0, std::max(cap, 0.0));
}

void CPerformanceManager::SetClimbSpeedAtWaypoint(int slot, double altitude)
{
    CWayPoint* w = m_routeManager->GetWayPoint(slot);
    if (!w || TakesNoClimbSpeed(w->GetType()))
        return;
    if (w->GetPhase() == POF_CLIMB_LEVEL || w->GetPhase() == POF_APPROACH)
        return;
    // This is the altitude stored on the waypoint, not the one passed in. The pass stores new
    // estimates only after its integration, so the choice of regime here rests on an earlier run.
    const double e = w->GetEstimatedAlt();
    if (e >= m_performanceArea->AccAlt) {
        // A waypoint at the cruise altitude keeps the speed it has.
        if (altitude < m_data->CruiseAltitude)
            w->SetTgtVtas(GetClimbTas(altitude));
        return;
    }
    // Below the acceleration altitude V2 is flown. A V2 under 1 m/s counts as not entered, and the
    // normal climb schedule is used.
    const double c2 = m_data->V2.value * Units::kKnotLegacy;
    w->SetTgtVtas(c2 >= 1.0 ? m_atmosphere.TasFromCas(c2, e) : GetClimbTas(e));
}

void CPerformanceManager::MarkClimbPhase(CWayPoint* waypoint)
{
    if (!waypoint)
        return;
    const int phase = waypoint->GetPhase();
    if (phase == POF_TAKEOFF || phase == POF_RUNWAY || phase == POF_APPROACH)
        return;
    if (phase != POF_CLIMB)
        waypoint->SetPhase(POF_CLIMB);
}

void CPerformanceManager::DoClimbPredictions()
{
    m_log.WriteLine(
        "<---------- START ------------ CPerformanceManager::DoClimbPredictions ----------------->");
    m_log.WriteLine("CPerformanceManager::DoClimbPredictions --> Re-doing Perf Calcs CLIMB");
    // The integration reads each waypoint's target speed before it sets a new one. The first pass
    // therefore works with the old speeds and leaves new ones behind, and the second integrates
    // with those.
    DoClimbPredictionPass(false);
    DoClimbPredictionPass(true);
    m_log.WriteLine(
        "<----------- FINISH ---------- CPerformanceManager::DoClimbPredictions ----------------->");
}

void CPerformanceManager::DoClimbPredictionPass(bool final)
{
    if (!m_routeManager || !m_data)
        return;
    m_speedLimitAllowanceTaken = false;
    // Removed before GetPredictionEnd runs, so that the slot numbers used below belong to the
    // route without it.
    m_routeManager->DeleteClbAccelWayPoint();
    int tocSlot = 0;
    double distanceToToc = 0.0;
    double tocLegBehind = 0.0;   // m of the T/C's leg behind the climb's start
    double tocWindowShift = 0.0; // m by which the leg window's measure runs ahead of the climb's
    CWayPoint* previous = nullptr;
    const int end = GetPredictionEnd();
    for (ClimbTableEntry& e : m_climbTable)
        e = {-1.0, -1.0, 0, 0};
    // The horizon must be set before the caps, since GetClimbAltitudeCap reads it.
    m_climbDistanceHorizon = ComputeClimbDistanceHorizon();
    for (int slot = 0; slot < end; ++slot)
        m_climbTable[slot].cap = GetClimbAltitudeCap(slot, end);
    ComputeClimbSpeeds();
    PublishClimbSpeeds();

    CWayPoint* from = m_routeManager->GetWayPoint(0);
    if (!from)
        return;
    double vtas = from->GetTgtVtasOrDefault();
    double altitude = 0.0;
    double weight = 0.0;
    GetClimbStart(&altitude, &weight);
    previous = from;

    for (int i = 1; i < end; ++i) {
        CWayPoint* w = m_routeManager->GetWayPoint(i);
        if (!w || w->GetType() == DISC_WAYPOINT || w->GetType() == END_WAYPOINT ||
            w->GetType() == END_OF_ROUTE_WAYPOINT)
            break;
        // Speed, weight and altitude describe the previous waypoint, where this leg starts.
        const double h = PredictClimbAltitude({end, i, vtas, weight, altitude, w});
        m_climbTable[i].predicted = h;
        if (m_unclampedClimbAltitude <= m_cruiseAltitude) {
            vtas = w->GetTgtVtasOrDefault();
            weight = w->GetFuelOnBoard() + m_zeroFuelWeight;
            // The capped altitude is carried on, so a climb held at a constraint resumes from that
            // level on the next leg.
            altitude = h;
            SetClimbSpeedAtWaypoint(i, h);
            previous = w;
            continue;
        }
        // This leg passes the cruise level, so its slot gets no climb prediction. The -1 also
        // keeps the restore loop below from treating the slot as having reached a positive target.
        m_climbTable[i].predicted = -1.0;
        m_climbTable[i].cap = -1.0;
        tocSlot = i;
        double length = w->GetLegDistance();
        if (i == 1) {
            GetClimbFirstLeg(&length, &tocLegBehind);
            // Example: 40 km from FROM to TO with the aircraft 10 km along gives a length of 30
            // km, 10 km behind and a shift of 10 km. A T/C 20 km ahead is checked against the leg
            // window as 30 km and, if not clamped, placed at 10 + 30 - 10 = 30 km from the FROM
            // waypoint.
            tocWindowShift = from->GetDistanceToNext() - length;
        }
        const double rise = m_unclampedClimbAltitude - altitude;
        const double gradient = rise / (length + 1e-10);
        // The numerator comes down to cruise altitude minus start altitude. From 9000 m to an
        // uncapped 11000 m over 40 km with cruise at 10000 m, the gradient is 0.05 and the T/C
        // lies 20 km along. The small terms prevent division by zero.
        distanceToToc = (rise - (m_unclampedClimbAltitude - m_cruiseAltitude)) / (gradient + 1e-10);
        break;
    }
    if (!final)
        return;

    // Missed floors and AT constraints come back once the new prediction reaches them. This goes
    // before the targets are written, so that those are set with the restored constraint in place.
    // A missed BELOW constraint stays marked.
    for (int i = 1; i < end; ++i) {
        CWayPoint* w = m_routeManager->GetWayPoint(i);
        if (!w)
            break;
        if (w->GetConstraint() != CSTR_UNABLE)
            continue;
        const double target = w->GetTgtAlt();
        const double p = m_climbTable[i].predicted;
        const int saved = w->GetSavedConstraint();
        if ((saved == ABOVE_ALT || saved == SPD_ABOVE_ALT) && p >= target) {
            w->RestoreConstraint();
            m_climbTable[i].predicted = target;
        } else if ((saved == AT_ALT || saved == SPD_AT_ALT) && p >= target) {
            w->RestoreConstraint();
        }
    }

    // If no leg passed the cruise level, tocSlot is 0: no altitudes are written and no T/C is
    // inserted.
    for (int i = 1; i < tocSlot; ++i) {
        CWayPoint* w = m_routeManager->GetWayPoint(i);
        if (!w)
            continue;
        SetWaypointTgtAlt(w, m_climbTable[i].cap);
        if (m_climbTable[i].predicted > 0.0) {
            w->SetEstimatedAlt(m_climbTable[i].predicted);
            MarkClimbPhase(w);
        }
    }
    if (tocSlot <= 0)
        return;
    // Waypoints beyond the T/C that an earlier run left in a climb phase go back to cruise;
    // descent and approach phases are untouched.
    for (int i = tocSlot; i < end; ++i) {
        CWayPoint* w = m_routeManager->GetWayPoint(i);
        if (!w)
            continue;
        const int phase = w->GetPhase();
        if (phase == POF_TAKEOFF || phase == POF_CLIMB || phase == POF_CLIMB_LEVEL)
            w->SetPhase(POF_CRUISE);
    }
    if (!previous)
        return;
    // Along the leg's great circle from the waypoint before the T/C.
    const double course = previous->GetInitialCourseTo(m_routeManager->GetWayPoint(tocSlot));
    GeoPoint position{};
    const GeoPoint start{previous->GetLongitude(), previous->GetLatitude()};
    // The distance to the T/C counts from where the climb starts on the leg: on the first leg in
    // flight that is the aircraft, not the FROM waypoint behind it.
    const double offset =
        tocLegBehind + previous->ClampToLegWindow(distanceToToc + tocWindowShift) - tocWindowShift;
    if (!DestinationPoint(start, course, offset, position))
        return;
    const CRouteManager::PseudoWayPointRecord record{tocSlot, position.latitude, position.longitude,
                                                     m_cruiseAltitude, GetClimbTas(m_cruiseAltitude)};
    m_routeManager->InsertTopOfClimb(record);
    // DoCruisePredictions runs outside the cruise phase only when this flag is set.
    m_tocInserted = true;
}

void CPerformanceManager::ComputeClimbLevelOffPoint(double fcuAltitude)
{
    // Cleared first, so that each early return and a search without a crossing leave no valid
    // point.
    m_climbLevelOffValid = false;
    if (!m_data || !m_routeManager)
        return;
    // The FCU altitude is in hundreds of feet: 350 stands for 35000 ft.
    const double target = fcuAltitude * 100.0 * Units::kFootLegacy;
    if (m_data->FmsPhase != kClimb || std::fabs(target - m_data->AircraftAltitude) < kLevelOffMinimum)
        return;
    double below = 0.0;
    const int end = GetPredictionEnd();
    for (int slot = 0; slot < end; ++slot) {
        CWayPoint* w = m_routeManager->GetWayPoint(slot);
        if (!w || w->GetPhase() != POF_CLIMB)
            continue;
        const double e = w->GetEstimatedAlt();
        // Remembers the last climb waypoint at or below the target; the first one above it closes
        // the bracket.
        if (e <= target) {
            below = e;
            continue;
        }
        if (below >= target)
            continue;
        // The fraction of the leg flown when the target is reached. Between 3000 m and 5000 m a
        // target of 4500 m gives 0.75, so the point lies a quarter of the leg back from this slot.
        const double f = (target - below) / (e - below);
        if (m_routeManager->ComputeGeogPosition(slot, (1.0 - f) * w->GetLegDistance())) {
            GeoPoint p{};
            m_routeManager->GetComputedPosition(&p);
            m_climbLevelOff[0] = p.longitude;
            m_climbLevelOff[1] = p.latitude;
            m_climbLevelOffValid = true;
        } else {
            // Both values are outside the range of real coordinates, and the valid flag stays
            // false.
            m_climbLevelOff[0] = -181.9;
            m_climbLevelOff[1] = -99.9;
        }
        return;
    }
}

bool CPerformanceManager::IsClimbConstraintMissed(int constraint, double altitude)
{
    if (!m_data || m_data->FmsPhase != kClimb || !IsCapConstraint(constraint))
        return false;
    return m_data->AircraftAltitude > altitude;
}

void CPerformanceManager::CheckClimbConstraint(int slot)
{
    if (!m_data || !m_routeManager || m_data->FmsPhase != kClimb)
        return;
    CWayPoint* w = m_routeManager->GetWayPoint(slot);
    if (!w)
        return;
    // The aircraft must be more than 50 m above the target before the constraint counts as missed.
    // Once marked CSTR_UNABLE it no longer passes the ceiling test, so later calls leave it alone.
    const double x = w->GetTgtAlt() + 50.0;
    const int phase = w->GetPhase();
    if ((phase == POF_CLIMB || phase == POF_TAKEOFF) && IsClimbConstraintMissed(w->GetConstraint(), x))
        w->SetConstraint(CSTR_UNABLE);
}

// Takes the speed in m/s and passes it on in knots. On a false return neither output has been
// written.
bool CPerformanceManager::PredictToAltitude(double targetAltitude, double speed, double& distance, int& time)
{
    if (speed < 1.0)
        return false;
    return PredictClimbToAltitude(targetAltitude, speed / Units::kKnotLegacy, &distance, &time);
}

bool CPerformanceManager::PredictClimbToAltitude(double targetAltitude, double speedKnots, double* distance,
                                                 int* time)
{
    if (!m_data || targetAltitude < 1.0 || speedKnots < 1.0)
        return false;
    const double ci = CostIndexFraction(m_data->CostIndex.value);
    // The same cost index reduction as in ComputeClimbSpeeds, but with no RTA adjustment and no
    // clamp to the speed range.
    const double cas = speedKnots * Units::kKnotLegacy - (1.0 - ci) * kCostIndexSpeedRange;
    const double tas = m_atmosphere.TasFromCas(cas, m_crossoverAltitude);
    double altitude = 0.0;
    double weight = 0.0;
    GetClimbStart(&altitude, &weight);
    const double dh = targetAltitude - altitude;
    if (dh < 1.0)
        return false;
    // One rate, taken at the start altitude, serves the whole climb, without constraints or the
    // speed limit. 6000 m at 12 m/s takes 500 s, and at 200 m/s covers 100 km.
    const double rate = LookUpClimbRate(altitude, weight, tas);
    if (rate < 0.1)
        return false;
    const double t = dh / rate;
    // Written as a negated comparison so that a NaN is rejected too; the cast to int below needs a
    // value in range.
    if (!(t < static_cast<double>(std::numeric_limits<int>::max())))
        return false;
    // Either output pointer may be null, and the time is cut to whole seconds.
    if (time)
        *time = static_cast<int>(t);
    if (distance)
        *distance = tas * t;
    return true;
}
