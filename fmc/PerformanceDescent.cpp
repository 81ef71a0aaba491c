// Descent predictions: the descent speed schedule, the backward integration of
// the descent from the destination up to the descent start altitude, the T/D,
// the descent level-off point and the per-waypoint descent constraint check.
#include "core/FmcSharedData.h"
#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/Table.h"
#include "core/Units.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "fmc/CPerformanceManager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kStepTime = 5.0; // s, one step of the backward integration
constexpr int kMaxLegSteps = 2000;
constexpr double kSpeedLimitStraddle = 50.0 * Units::kFoot;
constexpr double kBackDistanceMargin = 1000.0;     // m
constexpr double kMaxDestinationAltitude = 5000.0; // m
constexpr double kStartAltitudeBand = 5.0;         // m: a waypoint this close is at the start altitude
constexpr double kTopOfDescentBand = 10.0;         // m: the backward run ends this close to it
constexpr double kCapHorizon = 200000.0;           // m
constexpr int kDescentRegime = 4;
constexpr double kFcuAltitudeFactor = 100.0 * Units::kFootLegacy; // m per hundred feet
constexpr double kLevelOffMinimumChange = 60.96;                  // m
constexpr double kConstraintMissMargin = 50.0;                    // m
constexpr int kScheduleIterations = 2; // the altitude of an energy height, solved by substitution
constexpr double kBelowLimit = 1.0e-3; // m: the highest altitude on the speed below the limit

double KineticHeight(double trueAirspeed)
{
    return trueAirspeed * trueAirspeed / (2.0 * MathConstants::kGravity);
}

bool IsRunwayRelated(const CWayPoint* w)
{
    const int type = w->GetType();
    return type == RUNWAY_WAYPOINT || type == TEMPORAY_WAYPOINT || type == END_RWY_WAYPOINT ||
           type == TEMP_SID_WAYPOINT;
}

} // namespace

void CPerformanceManager::ResetDescentPredictions()
{
    for (DescentTableEntry& entry : m_descentTable)
        entry = DescentTableEntry{};
    m_todBackDistance = 0.0;
    m_lastDescentRate = 0.0;
    m_todLegLength = 0.0;
    m_todForwardDistance = 0.0;
    m_todInserted = false;
    ClearDescentMach();
    m_rtaDescentMachAdjustment = 0.0;
    m_rawVerticalDeviation = 0.0;
    m_lastFilteredDeviation = 0.0;
    m_verticalDeviationRate = 0.0;
    m_monitorCallCounter = 0;
}

void CPerformanceManager::DoDescentPredictions()
{
    DoDescentPredictions2();
}

void CPerformanceManager::SetDescentStartAltitude()
{
    m_descentStartAltitude = m_data->LastStepAltitude > 0.0 ? m_data->LastStepAltitude : m_cruiseAltitude;
}

void CPerformanceManager::ComputeDescentSpeeds()
{
    if (!m_descentMachSelected) {
        double m = 0.0;
        if (Table* table = m_a330Tables.GetTable(A330_PerformanceTables::kDescentMach))
            m = table->Lookup2D(GetGrossWeightNow(), m_data->CruiseAltitude * Units::kFeetPerMetreLegacy);
        const double ci = Clamp(0.0, m_data->CostIndex.value / 1000.0, 1.0);
        m_economyDescentMach = m - (1.0 - ci) * 0.025;
        m_descentMach = m_economyDescentMach + m_rtaDescentMachAdjustment;
    }
    m_descentTas = m_atmosphere.TasFromMach(m_descentMach, m_crossoverAltitude);
    m_descentCas = m_atmosphere.CasFromTas(m_descentTas, m_crossoverAltitude);
    m_economyDescentTas = m_atmosphere.TasFromMach(m_economyDescentMach, m_crossoverAltitude);
    PublishDescentSpeeds();
}

// The block keeps three descent speeds: the TAS at the crossover altitude, the
// Mach, and the CAS at the descent start altitude for the PERF DES page.
void CPerformanceManager::PublishDescentSpeeds()
{
    if (m_data->PredictionsUnavailable)
        return;
    m_data->ManagedDescentSpeed = m_descentTas;
    m_data->ManagedDescentMach = m_descentMach;
    const double startTas = m_atmosphere.TasFromMach(m_descentMach, m_descentStartAltitude);
    m_data->ManagedDescentCas = m_atmosphere.CasFromTas(startTas, m_descentStartAltitude);
}

void CPerformanceManager::SetDescentMach(double mach)
{
    m_descentMach = mach;
    m_descentMachSelected = true;
    ComputeDescentSpeeds();
    RequestUpdate();
}

void CPerformanceManager::ClearDescentMach()
{
    m_descentMachSelected = false;
}

double CPerformanceManager::GetDescentTas(double altitude, CWayPoint* waypoint)
{
    double tas = altitude >= m_crossoverAltitude ? m_atmosphere.TasFromMach(m_descentMach, altitude)
                                                 : m_atmosphere.TasFromCas(m_descentCas, altitude);
    if (waypoint && IsRunwayRelated(waypoint))
        tas = m_atmosphere.TasFromCas(waypoint->GetSpdConstraint(), altitude);
    if (altitude < m_data->DescentSpeedLimit.Altitude)
        tas = m_atmosphere.TasFromCas(m_data->DescentSpeedLimit.Speed, altitude);
    return tas;
}

double CPerformanceManager::GetDescentTargetTas(double altitude)
{
    if (altitude - 1.0 >= m_data->DescentSpeedLimit.Altitude)
        return altitude >= m_crossoverAltitude ? m_atmosphere.TasFromMach(m_descentMach, altitude)
                                               : m_atmosphere.TasFromCas(m_descentCas, altitude);
    return m_atmosphere.TasFromCas(m_data->DescentSpeedLimit.Speed, altitude);
}

double CPerformanceManager::GetDescentFuelBurn(double altitude, double weight, double trueAirspeed,
                                               double timeStep)
{
    const FuelFlowRecord record{kDescentRegime, weight, trueAirspeed, altitude, 0.0};
    return GetFuelFlow(record) * timeStep;
}

double CPerformanceManager::DescentEnergyAt(double altitude, CWayPoint* waypoint)
{
    return altitude + KineticHeight(GetDescentTas(altitude, waypoint));
}

// The energy height at the T/D: the start altitude at the speed the aircraft comes to it with,
// the cruise speed when it is the higher.
double CPerformanceManager::DescentTopEnergy(CWayPoint* waypoint)
{
    const double top = m_descentStartAltitude;
    const double cruise = std::min(m_cruiseTas, m_atmosphere.TasFromCas(m_cruiseCas, top));
    return top + KineticHeight(std::max(cruise, GetDescentTas(top, waypoint)));
}

// The T/D is passed at the start altitude at the cruise speed. A waypoint before it that is not
// in the cruise (the TO waypoint the climb left behind, a pseudo waypoint) holds another speed.
double CPerformanceManager::TopOfDescentTas(CWayPoint* before) const
{
    if (before->GetPhase() == POF_CRUISE || !(m_cruiseMach > 0.0))
        return before->GetTgtVtasOrDefault();
    double mach = m_cruiseMach;
    double cas = 0.0;
    double tas = 0.0;
    CruiseSpeedsOfMach(m_descentStartAltitude, mach, cas, tas);
    return tas;
}

DescentLimitBand CPerformanceManager::DescentLimitBandOf(CWayPoint* waypoint)
{
    const double limit = m_data->DescentSpeedLimit.Altitude;
    if (!(limit > 0.0 && limit < m_descentStartAltitude))
        return {false, 0.0, 0.0};
    return {true, limit + KineticHeight(m_atmosphere.TasFromCas(m_data->DescentSpeedLimit.Speed, limit)),
            limit + KineticHeight(GetDescentTas(limit, waypoint))};
}

void CPerformanceManager::DescentPointOfEnergy(double e, CWayPoint* waypoint, const DescentLimitBand& band,
                                               double& altitude, double& trueAirspeed)
{
    const double limit = m_data->DescentSpeedLimit.Altitude;
    const double top = m_descentStartAltitude;
    // The speed changes at the limit altitude: the aircraft slows there before it goes below.
    double lowest = -1.0e9;
    double highest = top;
    if (band.inDescent) {
        if (e >= band.below && e <= band.above) {
            altitude = limit;
            trueAirspeed = std::sqrt(2.0 * MathConstants::kGravity * (e - limit));
            return;
        }
        if (e < band.below)
            highest = limit - kBelowLimit;
        else
            lowest = limit;
    }
    // From the altitude passed in (the step before's): the altitude moves little in a step.
    double h = std::clamp(altitude, lowest, highest);
    for (int k = 0; k < kScheduleIterations; ++k)
        h = std::clamp(e - KineticHeight(GetDescentTas(h, waypoint)), lowest, highest);
    altitude = h;
    trueAirspeed = GetDescentTas(h, waypoint);
    // At the start altitude the aircraft still slows from the cruise speed.
    if (h >= top && e > top + KineticHeight(trueAirspeed)) {
        altitude = top;
        trueAirspeed = std::sqrt(2.0 * MathConstants::kGravity * (e - top));
    }
}

// Flown backwards at idle along the speed schedule: each step gains the energy height the idle
// descent gives (its rate at a steady speed) and the altitude is what the schedule leaves of it,
// so that the speed the aircraft loses in the descent and at the speed limit is flown too.
double CPerformanceManager::IntegrateDescentLeg(int laterSlot, int earlierSlot, double laterAltitude)
{
    CWayPoint* later = m_routeManager->GetWayPoint(laterSlot);
    CWayPoint* earlier = m_routeManager->GetWayPoint(earlierSlot);
    if (!later || !earlier)
        return laterAltitude;
    const bool backwards = earlierSlot < laterSlot;
    const double legLength = backwards ? earlier->GetDistanceToNext() : later->GetDistanceToNext();
    const A330_PerformanceTables& tables = m_a320Family ? m_a320Tables : m_a330Tables;

    double h = laterAltitude;
    double e = m_descentCarryAltitude >= 0.0 && std::fabs(m_descentCarryAltitude - h) < 0.01
                   ? m_descentCarryEnergy
                   : DescentEnergyAt(h, earlier);
    const double topEnergy = DescentTopEnergy(earlier);
    double weight = later->GetFuelOnBoard() + m_data->ZfwOutput;
    double s = 0.0;
    double tas = 0.0;
    double rate = 0.0;
    int count = 0;
    bool stopped = false;
    const DescentLimitBand band = DescentLimitBandOf(earlier);
    DescentPointOfEnergy(e, earlier, band, h, tas);
    while (s < legLength && !stopped) {
        rate = std::fabs(tables.LookUpDescent({h, tas, weight, 1.0}));
        e += kStepTime * rate;
        weight += GetDescentFuelBurn(h, weight, tas, kStepTime);
        s += kStepTime * tas;
        DescentPointOfEnergy(e, earlier, band, h, tas);
        ++count;
        stopped = count > kMaxLegSteps || e > topEnergy;
    }
    if (count > kMaxLegSteps)
        m_log.WriteFormatted("       == Wpt %s required more than 2000 iterations", earlier->GetName());
    // Taken before the speed-limit loss: a leg from below the limit up to the start altitude
    // holds the T/D even when the loss would leave it a few metres short.
    const bool reachedStart = e > topEnergy;
    if (reachedStart)
        h = std::max(h, m_descentStartAltitude + 1.0);
    const double speedLimitAltitude = m_data->DescentSpeedLimit.Altitude;
    if (backwards && laterAltitude < speedLimitAltitude && h > speedLimitAltitude) {
        m_log.WriteFormatted("       == Wpt %s leg stradles speed limit alt", earlier->GetName());
        h -= kSpeedLimitStraddle;
        e -= kSpeedLimitStraddle;
    }
    m_descentCarryAltitude = h;
    m_descentCarryEnergy = e;
    earlier->SetVerticalSpeed(-rate);
    m_log.WriteFormatted("       == Wpt %s at %f ft at %f ft/min at %f knots VTAS", earlier->GetName(),
                         h * Units::kFeetPerMetreLegacy, rate * Units::kFeetPerMetreLegacy * 60.0,
                         tas * Units::kKnotsPerMpsLegacy);
    m_lastDescentRate = rate;
    if (reachedStart) {
        m_todBackDistance = Clamp(kBackDistanceMargin, s, legLength - kBackDistanceMargin);
        m_log.WriteFormatted("       == TOD point before Wpt %s at %f nm back", earlier->GetName(),
                             m_todBackDistance * Units::kNmPerMetreLegacy);
        return m_descentStartAltitude;
    }
    // A leg that ends while the aircraft still slows from the cruise speed lies just below the
    // start altitude, so that the backward run goes on to where the slowing starts.
    if (h > m_descentStartAltitude - 2.0 * kTopOfDescentBand) {
        h = m_descentStartAltitude - 2.0 * kTopOfDescentBand;
        m_descentCarryAltitude = h;
    }
    return h;
}

void CPerformanceManager::SetDescentConstraintTargets(int end, double destinationAltitude)
{
    double value = destinationAltitude;
    for (int j = end - 1; j >= 1; --j) {
        CWayPoint* w = m_routeManager->GetWayPoint(j);
        if (!w)
            continue;
        m_descentTable[j].constraintTarget = value;
        if (HasAtOrAboveConstraint(w))
            value = w->GetTgtAlt();
    }
}

bool CPerformanceManager::FindEarlierAltitudeCap(DescentCapRecord& cap)
{
    double a = cap.altitude;
    bool lowered = false;
    for (int j = cap.slot - 1; j >= 1; --j) {
        CWayPoint* w = m_routeManager->GetWayPoint(j);
        if (!w || cap.cumulativeDistance - w->GetCumulativeDistance() > kCapHorizon)
            return false;
        if (CapsClimb(w) && w->GetTgtAlt() < a) {
            a = w->GetTgtAlt();
            lowered = true;
            break;
        }
    }
    cap.cap = a;
    return lowered;
}

double CPerformanceManager::PredictDescentAltitude(int slot, double nextAltitude, double destinationAltitude)
{
    CWayPoint* w = m_routeManager->GetWayPoint(slot);
    if (!w || w->GetType() == DISC_WAYPOINT || w->GetType() == END_WAYPOINT ||
        w->GetType() == END_OF_ROUTE_WAYPOINT)
        return nextAltitude;
    double a = IntegrateDescentLeg(slot + 1, slot, nextAltitude);
    m_log.WriteFormatted("  ++ %s estimated alt is %f m", w->GetName(), a);
    if (m_data->FmsPhase == 5)
        a = Clamp(m_data->AircraftAltitude, a, 100000.0);
    DescentCapRecord cap{slot, a, w->GetCumulativeDistance(), -1.0, -1.0, destinationAltitude};
    if (FindEarlierAltitudeCap(cap)) {
        a = cap.cap;
        m_log.WriteFormatted("  ++ %s is limted to %f m", w->GetName(), a);
    }
    if (HasAtOrAboveConstraint(w) && slot > 1) {
        a = m_descentTable[slot - 1].constraintTarget;
        m_log.WriteFormatted("  ++ %s is limted from another wpt to  %f m", w->GetName(), a);
    }
    DescentTableEntry& entry = m_descentTable[slot];
    entry.estimatedAltitude = a;
    const int constraint = w->GetConstraint();
    if ((constraint == BELOW_ALT || constraint == SPD_BELOW_ALT) &&
        w->GetAltConstraint() < entry.estimatedAltitude) {
        m_log.WriteFormatted("  ++ %s is constrained to be  %f m", w->GetName(), w->GetAltConstraint());
        a = w->GetAltConstraint();
        entry.estimatedAltitude = a;
    }
    if (std::fabs(a - m_descentStartAltitude) < kStartAltitudeBand) {
        entry.estimatedAltitude = -1.0;
        entry.constraintTarget = -1.0;
        m_todLegLength = w->GetDistanceToNext();
        m_todForwardDistance = m_todLegLength - m_todBackDistance;
        a = m_descentStartAltitude;
        m_log.WriteFormatted("  ++ %s is at crz alt of  %f m", w->GetName(), a);
    }
    SetDescentSpeedAtWaypoint(slot, a);
    m_log.WriteFormatted("  ++ %s final estimated alt is %f m", w->GetName(), a);
    return a;
}

void CPerformanceManager::SetDescentSpeedAtWaypoint(int slot, double altitude)
{
    CWayPoint* w = m_routeManager->GetWayPoint(slot);
    if (!w || w->GetPhase() == POF_DESCENT_LEVEL || IsRunwayRelated(w))
        return;
    const int type = w->GetType();
    if (type == SID_WAYPOINT || type == ILS_INCPT_WAYPOINT || type == V2_WAYPOINT)
        return;
    const double tas = GetDescentTargetTas(altitude);
    if (altitude < m_data->CruiseAltitude)
        w->SetTgtVtas(tas);
}

void CPerformanceManager::MarkDescentPhase(CWayPoint* waypoint, bool level)
{
    switch (waypoint->GetPhase()) {
    case POF_TAKEOFF:
    case POF_RUNWAY:
    case POF_CLIMB:
    case POF_CRUISE:
    case POF_APPROACH:
        return;
    default:
        waypoint->SetPhase(level ? POF_DESCENT_LEVEL : POF_DESCENT);
    }
}

void CPerformanceManager::DoDescentPredictions2()
{
    m_log.WriteLine("<---------- START ------- CPerformanceManager::DoDescentPredictions2 ----------->");
    m_routeManager->DeleteTopOfDescent();
    m_routeManager->DeleteDesDecelWayPoint();
    const int end = GetPredictionEnd();
    if (end <= 1)
        return;
    for (DescentTableEntry& entry : m_descentTable)
        entry = DescentTableEntry{};
    SetDescentStartAltitude();
    CWayPoint* endWaypoint = m_routeManager->GetEndWayPoint();
    if (!endWaypoint)
        return;
    const double destinationAltitude = Clamp(0.0, endWaypoint->GetTgtAlt(), kMaxDestinationAltitude);
    SetDescentConstraintTargets(end, destinationAltitude);
    ComputeDescentSpeeds();

    int todSlot = 0;
    double h = destinationAltitude;
    m_descentCarryAltitude = -1.0;
    for (int i = end - 1; i >= 1; --i) {
        h = PredictDescentAltitude(i, h, destinationAltitude);
        if (std::fabs(m_descentStartAltitude - h) < kTopOfDescentBand) {
            todSlot = i + 1;
            break;
        }
    }
    m_log.WriteFormatted("       CPerformanceManager::DoDescentPredictions2-> TOD slot found at slot %d",
                         todSlot);

    double previous = 0.0;
    for (int i = 1; i < end; ++i) {
        CWayPoint* w = m_routeManager->GetWayPoint(i);
        if (!w)
            continue;
        const int phase = w->GetPhase();
        if (phase == POF_TAKEOFF || phase == POF_RUNWAY || phase == POF_CLIMB || phase == POF_CLIMB_LEVEL)
            continue;
        DescentTableEntry& entry = m_descentTable[i];
        if (entry.estimatedAltitude <= 0.0)
            continue;
        // The descent never climbs: a waypoint lies at or below the one before it.
        if (previous > 0.0 && entry.estimatedAltitude > previous)
            entry.estimatedAltitude = previous;
        SetWaypointTgtAlt(w, entry.constraintTarget);
        w->SetEstimatedAlt(entry.estimatedAltitude);
        if (entry.estimatedAltitude == previous)
            entry.level = 1;
        MarkDescentPhase(w, entry.level != 0);
        previous = entry.estimatedAltitude;
    }

    CWayPoint* before = m_routeManager->GetWayPoint(todSlot - 1);
    if (!before) {
        m_log.WriteLine("        No waypoint before TOD , using A/C position --------- "
                        "CPerformanceManager::DoDescentPredictions2 ----------------->");
        before = m_routeManager->GetPresentPositionWayPoint();
    }
    if (!before) {
        m_log.WriteLine(
            "        Invalid waypoint before TOD  --------- CPerformanceManager::DoDescentPredictions2 "
            "----------------->");
        return;
    }
    m_log.WriteFormatted("        Waypoint Before TOD is %s ", before->GetName());
    // Along the leg's great circle from the waypoint before the T/D.
    const double course = before->GetInitialCourseTo(m_routeManager->GetWayPoint(todSlot));
    if (todSlot > 0) {
        m_log.WriteFormatted("        Distance in last leg is %10.2f m", before->GetDistanceToNext());
        m_log.WriteFormatted("        Distance fwd to TOD is %10.2f m UNLIMITED", m_todForwardDistance);
        const double distance = before->ClampToLegWindow(m_todForwardDistance);
        m_log.WriteFormatted("        Distance fwd to TOD is %10.2f m", distance);
        // Back in cruise before the T/D takes its level from the waypoint before it, which the
        // last run may have left in the descent.
        for (int i = todSlot - 1; i >= 1; --i) {
            CWayPoint* w = m_routeManager->GetWayPoint(i);
            if (!w || w->GetPhase() != POF_DESCENT)
                continue;
            w->SetPhase(POF_CRUISE);
            SetWaypointTgtAlt(w, m_descentStartAltitude);
            w->SetEstimatedAlt(m_descentStartAltitude);
        }
        GeoPoint position{};
        if (DestinationPoint({before->GetLongitude(), before->GetLatitude()}, course, distance, position)) {
            // The descent leaves the level it starts from there, whatever the waypoint before
            // aims at (a SID's last constraint, a speed-limit point of the last run).
            m_routeManager->InsertTopOfDescent({todSlot, position.latitude, position.longitude,
                                                m_descentStartAltitude, TopOfDescentTas(before)});
            if (CWayPoint* tod = m_routeManager->GetWayPoint(m_routeManager->GetTodSlot()))
                tod->SetVerticalSpeed(m_lastDescentRate);
            m_todInserted = true;
        }
    }
    for (int i = todSlot + 1; i < end; ++i) {
        CWayPoint* w = m_routeManager->GetWayPoint(i);
        if (w && w->GetPhase() == POF_CRUISE)
            w->SetPhase(POF_DESCENT);
    }
    m_log.WriteLine(
        "<----------- FINISH ---------- CPerformanceManager::DoDescentPredictions2 ----------------->");
}

void CPerformanceManager::ComputeDescentLevelOffPoint(double fcuAltitude)
{
    m_descentLevelOffValid = false;
    const double target = fcuAltitude * kFcuAltitudeFactor;
    if (m_data->FmsPhase != 5 || std::fabs(target - m_data->AircraftAltitude) < kLevelOffMinimumChange)
        return;
    const int end = GetPredictionEnd();
    double above = 0.0;
    for (int slot = 0; slot < end; ++slot) {
        CWayPoint* w = m_routeManager->GetWayPoint(slot);
        if (!w)
            continue;
        if (w->GetPhase() != POF_DESCENT && w->GetPhase() != POF_APPROACH && w->GetType() != TOD_WAYPOINT)
            continue;
        const double e = w->GetEstimatedAlt();
        if (target <= e) {
            above = e;
            continue;
        }
        if (target < above) {
            const double f = (target - above) / (e - above);
            if (m_routeManager->ComputeGeogPosition(slot, (1.0 - f) * w->GetLegDistance())) {
                GeoPoint p{};
                m_routeManager->GetComputedPosition(&p);
                m_descentLevelOff[0] = p.longitude;
                m_descentLevelOff[1] = p.latitude;
                m_descentLevelOffValid = true;
            } else {
                m_descentLevelOff[0] = -181.9;
                m_descentLevelOff[1] = -99.9;
            }
            return;
        }
    }
}

bool CPerformanceManager::IsDescentConstraintMissed(int constraint, double altitude)
{
    if (m_data->FmsPhase != 5)
        return false;
    switch (constraint) {
    case ABOVE_ALT:
    case AT_ALT:
    case SPD_ABOVE_ALT:
    case SPD_AT_ALT:
        return m_data->AircraftAltitude < altitude;
    default:
        return false;
    }
}

void CPerformanceManager::CheckDescentConstraint(int slot)
{
    if (m_data->FmsPhase != 5)
        return;
    CWayPoint* w = m_routeManager->GetWayPoint(slot);
    if (!w)
        return;
    const double x = w->GetTgtAlt() - kConstraintMissMargin;
    if ((w->GetPhase() == POF_DESCENT || w->GetPhase() == POF_APPROACH) &&
        IsDescentConstraintMissed(w->GetConstraint(), x))
        w->SetConstraint(CSTR_UNABLE);
}
