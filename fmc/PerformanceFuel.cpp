// Fuel planning and fuel predictions: leg fuel from the flow model of the fit,
// trip, reserve, final, alternate, extra and block fuel with their times, the
// fuel on board along the plan, the hold exit time, and the planning machine
// that the INIT B page starts to propose a block fuel.
#include "core/FmcSharedData.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "fmc/CPerformanceManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kDefaultTaxiFuel = 200.0;   // kg
constexpr double kDefaultFinalFuel = 1000.0; // kg
constexpr double kMaxFuel = 111000.0;        // kg
constexpr double kFinalFuelFlow = 7000.0;    // kg/h, a final fuel entered as a time
constexpr double kMaxLegTime = 7000.0;       // s
constexpr double kFirstTripGuess = 10000.0;  // kg
constexpr int kSweeps = 6;
constexpr int kFailedCalls = 20;
constexpr double kA330HoldFlow = 2.5;                // kg/s
constexpr double kA320HoldFlow = 1.1111111111111112; // kg/s
constexpr double kExitMessageFuel = 200.0;           // kg
constexpr int kMaxTripHours = 99;                    // the four digits of HHMM
constexpr double kHighestMachTarget = 1.0;           // a target speed below it is a Mach
constexpr int kPreflightPhase = 1;
constexpr double kLevelBand = 30.0; // m: a leg that drops less is level

// The A330 fit's flow for the phases outside cruise, kg/s.
double A330PhaseFlow(int phase, double k, double altitude)
{
    double base = 20.0;
    switch (phase) {
    case POF_TAKEOFF:
    case POF_RUNWAY:
        base = 100.0;
        break;
    case POF_CLIMB:
        base = 85.0;
        break;
    case POF_CRUISE:
        base = 54.0 * k;
        break;
    case POF_DESCENT:
        base = 21.0;
        break;
    case POF_APPROACH:
        base = 66.0 * k;
        break;
    case POF_CLIMB_LEVEL:
    case POF_DESCENT_LEVEL:
        base = 60.0 * k;
        break;
    default:
        break;
    }
    const double h = std::clamp(50.0 - altitude / 1000.0, 0.4, 1.0);
    return base / 100.0 * 7.0 * h;
}
} // namespace

void CPerformanceManager::ResetFuelPlan()
{
    if (!m_data)
        return;
    FmcSharedData& b = *m_data;
    b.FUEL_NOW = 0.0;
    b.FUEL_X = kDefaultTaxiFuel;
    b.FUEL_T = 0.0;
    b.TripAccumulator = 0.0;
    b.FUEL_R = 0.0;
    b.RouteReservePercent = 0.0;
    b.FUEL_A = 0.0;
    b.ExtraFuel = 0.0;
    b.PerfBlockFuel = 0.0;
    b.FUEL_F = kDefaultFinalFuel;
    b.FUEL_B = 0.0;
    b.HoldExitFuel = 0.0;
    b.HoldExitUtc = 0;
    b.TripTime = 0;
    b.AltnTime = 0;
    b.FinalTime = 0;
    b.ExtraTime = 0;
    b.FuelPlanningState = PLANNING_IDLE;
    b.FuelPlanningSlot = 0;
    b.FuelPlanningEnd = 0;
    b.FuelPlanningFailures = 0;
    b.FuelPlanningIterations = 0;
    b.FuelPlanningInProgress = false;
    b.ReserveIsPercent = false;
}

void CPerformanceManager::SetTaxiFuel(double tonnes)
{
    if (m_data)
        m_data->FUEL_X = tonnes * 1000.0;
}

void CPerformanceManager::SetReserveFuel(double value, bool isPercent)
{
    if (!m_data)
        return;
    FmcSharedData& b = *m_data;
    if (isPercent) {
        b.FUEL_R = b.FUEL_T * value / 100.0;
        b.RouteReservePercent = value;
        b.ReserveIsPercent = true;
        return;
    }
    b.ReserveIsPercent = false;
    b.FUEL_R = value * 1000.0;
    if (b.FUEL_T > 100.0)
        b.RouteReservePercent = b.FUEL_R / b.FUEL_T * 100.0;
    else if (b.PerfBlockFuel > 100.0)
        b.RouteReservePercent = b.FUEL_R / b.PerfBlockFuel * 100.0;
    else
        b.RouteReservePercent = -1.0;
}

void CPerformanceManager::ComputeReserveFuel()
{
    if (!m_data)
        return;
    if (m_data->ReserveIsPercent)
        SetReserveFuel(m_data->RouteReservePercent, true);
    else
        SetReserveFuel(m_data->FUEL_R / 1000.0, false);
}

void CPerformanceManager::SetFinalFuel(double value, bool isTime)
{
    if (!m_data)
        return;
    m_data->FUEL_F = isTime ? value * kFinalFuelFlow : value * 1000.0;
    m_data->FinalTime = FuelToTime(m_data->FUEL_F, true);
}

void CPerformanceManager::SetAlternateFuel(double tonnes)
{
    if (!m_data)
        return;
    m_data->FUEL_A = tonnes * 1000.0;
    m_data->AltnTime = FuelToTime(m_data->FUEL_A, true);
}

void CPerformanceManager::PlanFuel()
{
    if (!m_data)
        return;
    FmcSharedData& b = *m_data;
    switch (b.FuelPlanningState) {
    case PLANNING_START:
        b.FUEL_B = 0.0;
        b.FuelPlanningFailures = 0;
        b.FuelPlanningIterations = 0;
        b.FuelPlanningSlot = 0;
        b.FuelPlanningEnd = GetPredictionEnd();
        b.FuelPlanningState = PLANNING_ITERATING;
        m_log.WriteLine(
            "============== CPerformanceManager::PlanFuel ================> Planning Started ===========>");
        break;
    case PLANNING_ITERATING:
        if (PlanFuelIteration())
            b.FuelPlanningState = PLANNING_FINISHED;
        break;
    case PLANNING_FINISHED:
        b.FuelPlanningInProgress = false;
        ComputeBlockFuel();
        UpdateFuelOnBoard();
        break;
    case PLANNING_FAILED:
        b.FuelPlanningInProgress = false;
        b.PerfBlockFuel = 0.0;
        if (++b.FuelPlanningFailures > kFailedCalls)
            b.FuelPlanningState = PLANNING_IDLE;
        break;
    default:
        break;
    }
}

bool CPerformanceManager::PlanFuelIteration()
{
    FmcSharedData& b = *m_data;
    b.FuelPlanningInProgress = true;
    if (b.FUEL_T < 100.0)
        b.FUEL_T = kFirstTripGuess;
    if (b.FuelPlanningSlot == 0) {
        m_log.WriteLine("  ");
        m_log.WriteFormatted("   Trip     : %10.3f", b.FUEL_T);
        m_log.WriteFormatted("   Block    : %10.3f", b.PerfBlockFuel);
        m_log.WriteFormatted("   Rsv\t\t : %10.3f", b.FUEL_R);
        m_log.WriteFormatted("   Final\t : %10.3f", b.FUEL_F);
        m_log.WriteFormatted("   Alternate: %10.3f", b.FUEL_A);
        m_log.WriteFormatted("   Taxi\t : %10.3f", b.FUEL_X);
        m_log.WriteLine("  ");
        m_log.WriteLine("   Name         Br      Time         Segmnt     WptFob      TripCalc    Trip ");
    }
    if (!ComputeLegFuel(b.FuelPlanningSlot, false)) {
        b.FuelPlanningState = PLANNING_FAILED;
        return false;
    }
    if (++b.FuelPlanningSlot >= b.FuelPlanningEnd) {
        ++b.FuelPlanningIterations;
        b.FuelPlanningSlot = 0;
        ComputeTripFuel();
        ComputeBlockFuel();
        SetBlockFuel(b.FUEL_B / 1000.0);
        UpdateFuelOnBoard();
    }
    return b.FuelPlanningIterations >= kSweeps;
}

void CPerformanceManager::UpdateFuelPredictions()
{
    // The legs are burnt again on the plan as the predictions leave it: a recalculation burns
    // them before it places its T/C and T/D, and the waypoints settle one a call after it.
    ComputeAllLegFuel();
    ComputeTripFuel();
    ComputeReserveFuel();
}

void CPerformanceManager::ComputeAllLegFuel()
{
    const int end = GetPredictionEnd();
    for (int slot = 0; slot < end; ++slot)
        ComputeLegFuel(slot, true);
    UpdateFuelOnBoard();
}

bool CPerformanceManager::ComputeLegFuel(int slot, bool quiet)
{
    CWayPoint* w = m_routeManager ? m_routeManager->GetWayPoint(slot) : nullptr;
    if (!w || !m_data)
        return false;
    switch (w->GetType()) {
    case FIRST_WAYPOINT:
    case DISC_WAYPOINT:
    case TEMPORAY_WAYPOINT:
    case TEMP_SID_WAYPOINT:
    case TEMP_STAR_WAYPOINT:
    case TEMP_HOLD_WAYPOINT:
    case TEMP_DECCEL_WAYPOINT:
        return false;
    case END_WAYPOINT:
    case END_OF_ROUTE_WAYPOINT:
    case END_RWY_WAYPOINT:
    case ALTERNATE_WAYPOINT:
    case ALTN_ORIGIN_WAYPOINT:
    case PRESENT_POS_WAYPOINT:
        return true;
    default:
        break;
    }
    const double flow = GetLegFuelFlow(w);
    const double time = std::clamp(w->GetTimeToNext(), 0.0, kMaxLegTime);
    const double legFuel = flow * time;
    w->SetLegFuel(legFuel);
    if (quiet)
        return true;

    FmcSharedData& b = *m_data;
    if (slot == 0)
        b.TripAccumulator = 0.0;
    b.TripAccumulator += legFuel;
    m_log.WriteFormatted("   %-10s   %4.2f  %9.3f  %9.3f   %9.3f   %9.3f   %9.3f", w->GetName(), flow, time,
                         legFuel / 1000.0, w->GetFuelOnBoard() / 1000.0, b.TripAccumulator / 1000.0,
                         b.FUEL_T / 1000.0);
    if (b.TripAccumulator > kMaxFuel) {
        b.TripAccumulator = kMaxFuel;
        return false;
    }
    return true;
}

void CPerformanceManager::ComputeTripFuel()
{
    if (!m_data || !m_routeManager)
        return;
    const int end = GetPredictionEnd();
    double sum = 0.0;
    for (int slot = 0; slot < end; ++slot) {
        if (const CWayPoint* w = m_routeManager->GetWayPoint(slot))
            sum += w->GetLegFuel();
    }
    m_data->FUEL_T = std::clamp(sum, 0.0, kMaxFuel);
    m_data->TripTime = PredictedTripTime();
}

int CPerformanceManager::PredictedTripTime()
{
    // The time the legs take from the FROM waypoint to the destination; none while a gap in the
    // plan leaves the destination unpredicted.
    const CWayPoint* first = m_routeManager->GetWayPoint(0);
    const CWayPoint* last = m_routeManager->GetEndWayPoint();
    if (!first || !last || m_routeManager->HasDiscontinuity())
        return 0;
    const int seconds = last->GetPredictedUtc() - first->GetPredictedUtc();
    if (seconds <= 0)
        return 0;
    const int minutes = std::min(seconds / 60, kMaxTripHours * 60 + 59);
    return minutes / 60 * 100 + minutes % 60;
}

void CPerformanceManager::ComputeBlockFuel()
{
    if (!m_data)
        return;
    const FmcSharedData& b = *m_data;
    m_data->FUEL_B = b.FUEL_T + b.FUEL_X + b.FUEL_R + b.FUEL_A + b.FUEL_F;
}

void CPerformanceManager::ComputeExtraFuel()
{
    if (!m_data)
        return;
    FmcSharedData& b = *m_data;
    const double available = b.OnGround ? b.PerfBlockFuel : b.FUEL_NOW;
    b.ExtraFuel = available - b.FUEL_T - b.FUEL_X - b.FUEL_R - b.FUEL_A - b.FUEL_F;
    b.ExtraTime = FuelToTime(b.ExtraFuel, true);
}

void CPerformanceManager::UpdateFuelOnBoard()
{
    if (m_data && m_data->OnGround)
        PropagateFuelOnBoard();
}

void CPerformanceManager::PropagateFuelOnBoard()
{
    if (!m_data || !m_routeManager)
        return;
    // Before the take-off the plan starts with the fuel the taxi leaves: the landing weight is
    // then the take-off weight less the trip.
    const bool beforeTakeOff = m_data->OnGround && m_data->FmsPhase == kPreflightPhase;
    double f = beforeTakeOff ? std::max(m_data->FUEL_NOW - m_data->FUEL_X, 0.0) : m_data->FUEL_NOW;
    const int end = GetPredictionEnd();
    for (int slot = 0; slot < end; ++slot) {
        if (CWayPoint* w = m_routeManager->GetWayPoint(slot)) {
            w->SetFuelOnBoard(f);
            f -= w->GetLegFuel();
        }
    }
    if (CWayPoint* last = m_routeManager->GetEndWayPoint()) {
        last->SetFuelOnBoard(f);
        // The landing weight is the zero-fuel weight and the fuel left at the destination.
        m_data->LandingWeight = f + m_data->ZfwOutput;
        m_landingWeight = m_data->LandingWeight;
    }
    if (m_performanceArea)
        m_performanceArea->DestinationFob = f;
    m_data->DestinationEfob = f;
}

void CPerformanceManager::ComputeTimeToExit()
{
    if (!m_data)
        return;
    FmcSharedData& b = *m_data;
    const double fitFlow = m_a320Family ? kA320HoldFlow : kA330HoldFlow;
    double flow = fitFlow;
    // A hold with no measured flow (engines off, a frozen record) keeps the fit's flow.
    if (b.InHold && b.FmsInputs.totalFuelFlow > 0.0f)
        flow = b.FmsInputs.totalFuelFlow / 3600.0;
    if (b.ExtraFuel >= 0.0) {
        b.HoldExitFuel = b.FUEL_NOW - b.ExtraFuel;
        const double latest = static_cast<double>(std::numeric_limits<int>::max()) - b.FmsInputs.clockTime;
        const double seconds = std::min(std::trunc(b.ExtraFuel / flow), std::max(latest, 0.0));
        b.HoldExitUtc = static_cast<int>(seconds) + b.FmsInputs.clockTime;
        if (b.InHold && b.ExtraFuel < kExitMessageFuel)
            SetPageMessage("TIME TO EXIT", 1);
    } else {
        b.HoldExitFuel = -2.0;
        b.HoldExitUtc = 0;
    }
}

int CPerformanceManager::FuelToTime(double fuel, bool reserveMode)
{
    if (!(fuel >= 1.0))
        return 0;
    const double a = reserveMode ? 5000.0 : 10000.0;
    const double b = reserveMode ? 4000.0 : 7000.0;
    const double c = reserveMode ? 0.5 : 2.0;
    const double x = std::clamp(fuel - a - b - 5000.0, 0.0, kMaxFuel);
    const double hours = std::clamp(x / 7000.0 + c, 0.0, 16.0);
    const double whole = std::trunc(hours);
    return static_cast<int>(whole) * 100 + static_cast<int>((hours - whole) * 60.0);
}

double CPerformanceManager::GetLegFuelFlow(CWayPoint* waypoint)
{
    if (!waypoint)
        return 0.0;
    FuelFlowRecord record{};
    record.phase = waypoint->GetPhase();
    // A pseudo waypoint keeps the phase it was placed in, the leg after it is flown in the next:
    // the cruise after the T/C, the idle descent after the T/D.
    if (waypoint->GetType() == TOC_WAYPOINT)
        record.phase = POF_CRUISE;
    else if (waypoint->GetType() == TOD_WAYPOINT)
        record.phase = POF_DESCENT;
    record.weight = waypoint->GetFuelOnBoard() + m_zeroFuelWeight;
    record.trueAirspeed = waypoint->GetTgtVtasOrDefault();
    record.altitude = waypoint->GetEstimatedAlt();
    record.targetSpeed = waypoint->GetTgtSpd();
    const double flow = GetFuelFlow(record);
    const double idleShare = DescendingShare(waypoint);
    if (idleShare <= 0.0)
        return flow;
    FuelFlowRecord idle = record;
    idle.phase = POF_DESCENT;
    return idleShare * GetFuelFlow(idle) + (1.0 - idleShare) * flow;
}

double CPerformanceManager::DescendingShare(CWayPoint* waypoint)
{
    // The arrival's legs and the level-marked legs of the descent are costed as level flight; the
    // part of such a leg that descends to the next waypoint's predicted level is flown at flight
    // idle. The final approach to the runway keeps the flow of its configuration.
    const int phase = waypoint->GetPhase();
    if (m_a320Family || !m_routeManager || (phase != POF_APPROACH && phase != POF_DESCENT_LEVEL))
        return 0.0;
    const int type = waypoint->GetType();
    if (type == ILS_INCPT_WAYPOINT || type == ILS_DECEL_WAYPOINT)
        return 0.0;
    const CWayPoint* next = m_routeManager->GetWayPoint(waypoint->GetSlot() + 1);
    if (!next || next->GetType() == RUNWAY_WAYPOINT || next->GetType() == END_RWY_WAYPOINT ||
        next->GetType() == END_WAYPOINT)
        return 0.0;
    const double drop = waypoint->GetEstimatedAlt() - next->GetEstimatedAlt();
    const double time = waypoint->GetTimeToNext();
    if (!(drop > kLevelBand) || !(time > 0.0) || next->GetEstimatedAlt() <= 0.0)
        return 0.0;
    const double rate = std::fabs(waypoint->GetVerticalSpeed());
    return rate > 0.0 ? std::clamp(drop / rate / time, 0.0, 1.0) : 1.0;
}

double CPerformanceManager::GetFuelFlow(const FuelFlowRecord& record)
{
    if (m_a320Family) {
        if (record.phase == POF_CRUISE)
            return m_a320Tables.LookUpFuelBurn(record.weight, record.altitude, record.targetSpeed);
        return (2800.0 - 0.138 * record.altitude) * 2.0 / 3600.0;
    }
    // The trainer's own aircraft: the climb at the climb limit, the descent at flight idle and
    // level flight at the fuel burn of its weight, level and Mach.
    switch (record.phase) {
    case POF_TAKEOFF:
    case POF_RUNWAY:
    case POF_CLIMB:
        return m_a330Tables.LookUpEngineFlow(true, record.altitude, record.trueAirspeed);
    case POF_DESCENT:
        return m_a330Tables.LookUpEngineFlow(false, record.altitude, record.trueAirspeed);
    case POF_CRUISE:
    case POF_CLIMB_LEVEL:
    case POF_DESCENT_LEVEL:
    case POF_APPROACH: {
        const bool isMach = record.targetSpeed > 0.0 && record.targetSpeed < kHighestMachTarget;
        const double mach =
            isMach ? record.targetSpeed : m_atmosphere.MachFromTas(record.trueAirspeed, record.altitude);
        return m_a330Tables.LookUpFuelBurn(record.weight, record.altitude, mach);
    }
    default:
        break;
    }
    const double a = std::clamp(record.trueAirspeed / 200.0, 0.4, 1.0);
    const double w = std::clamp(record.weight / 250000.0, 0.2, 1.0);
    return A330PhaseFlow(record.phase, a * w, record.altitude);
}
