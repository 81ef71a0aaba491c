/*
 * Runs the performance side of the FMC in small portions. Each PerformanceMain call that passes
 * its gates does one round robin task and checks one waypoint; the tasks also compare inputs with
 * kept copies and raise reasons for a recalculation. A reason sets m_recalculationPending, which
 * stays until DoPerformanceCalculations has run the predictions for the flight phase. A
 * recalculation also starts the count after which the pseudo waypoints are refreshed. Initialise
 * must bind the route manager, the performance area and the data block first, as PerformanceMain
 * returns at once without them.
 */
#include "fmc/CPerformanceManager.h"
#include "core/FmcSharedData.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "flightplan/CRouteManager.h"

#include <cstring>

namespace {

constexpr const char* kRevision =
    "%Z% KW-P-00001-02 ZZ-FMC-003 CPerformanceManager.cpp $Revision: 2.1 $";
constexpr const char* kHeaderRevision =
    "%Z% KW-P-00001-02 ZZ-FMC-003 CPerformanceManager.h $Revision: 2.1 $";

// The phase values of the data block. They also index kPhaseNames, so the names must keep this
// order, with the undetermined phase at 0.
constexpr int kPreflight = 1;
constexpr int kTakeoff = 2;
constexpr int kClimb = 3;
constexpr int kCruise = 4;
constexpr int kDescent = 5;
constexpr int kApproach = 6;
constexpr int kGoAround = 7;
constexpr int kDone = 8;

// Last of nine steps, 0 to 8. The step is raised before it is used, so after Reset the first call
// runs step 1 and step 0 comes after step 8.
constexpr int kLastRoundRobinStep = 8;
constexpr int kPredictionCycleLength = 1000;
constexpr int kWindRefreshCall = 990;
constexpr int kPseudoWaypointDelay = 10;
constexpr int kPageMessageLength = 22;
constexpr int kHelpTextLength = 499;

const char* const kPhaseNames[] = {
    " POF ==> UNDETERMINED ", " POF ==> PREFLIGHT    ", " POF ==> TAKEOFF      ",
    " POF ==> CLIMB        ", " POF ==> CRUISE       ", " POF ==> DESCENT      ",
    " POF ==> APPROACH     ", " POF ==> GO_ARROUND   ", " POF ==> DONE         ",
};

} // namespace

CPerformanceManager::CPerformanceManager()
{
    m_windEntryWatch.SetInt(0);
    ResetClimbState();
    CreateDescentFilters();
}

CPerformanceManager::~CPerformanceManager()
{
    DeleteDescentFilters();
}

// A null record is refused, but null pointers inside it are accepted here and stop the work later
// in PerformanceMain.
bool CPerformanceManager::Initialise(const PerformanceInitRecord* init)
{
    if (init == nullptr) {
        SetError("CPerformanceManager::Initialise", "NULL Ptr for RouteManager");
        return false;
    }
    m_routeManager = init->routeManager;
    m_performanceArea = init->performanceArea;
    m_data = init->data;
    ResetRtaRequest();
    if (m_performanceArea)
        m_performanceArea->PerformanceStatus = 0;
    // Reset writes to the data block, so the pointers are bound before it.
    Reset();
    m_predictionCycleCounter = 0;
    m_windEntryWatch.SetInt(0);
    m_lastPhase = kDone;
    m_performanceActive = false;
    m_pseudoWaypointDue = false;
    m_pseudoWaypointCounting = false;
    m_pseudoWaypointCountdown = 0;
    m_holdCircuitCopy = 0;
    m_predictionWaypoint = 0;
    // The A330 figures are the starting point. SetA320Family has to be called after Initialise,
    // because this line would undo an earlier call.
    SetA330Family();
    m_flightControlComputer.InitialiseAlphaSpeeds();
    return true;
}

// Returns predictions, weights, speed limits and managed speeds to their start. It does not itself
// touch the bound pointers, the aircraft family or m_performanceActive.
void CPerformanceManager::Reset()
{
    ResetClimbCruisePredictions();
    ResetDescentPredictions();
    m_roundRobinStep = 0;
    m_lastPhase = kDone;
    m_predictionCycleCounter = 0;
    m_holdCircuitCopy = 0;
    ResetWeights();
    ResetSpeedLimits();
    m_managedTas = 0.0;
    m_managedMach = 0.0;
    m_managedCas = 0.0;
    m_climbLevelOffValid = false;
    m_descentLevelOffValid = false;
    m_pageMessagePending = false;
    m_rtaWatch.SetBool(false);
    m_predictionWaypoint = 0;
    if (m_data)
        m_data->VappEntered = false;
}

void CPerformanceManager::RegisterVersion()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    AddRevision(kRevision);
    AddRevision(kHeaderRevision);
    AddRevision("%Z% KW-P-00001-02 ZZ-FMC-003 PerformanceWeights.cpp $Revision: 2.1 $");
    AddRevision("%Z% KW-P-00001-02 ZZ-FMC-003 PerformanceApproach.cpp $Revision: 2.1 $");
    RegisterStepsVersion();
    RegisterRtaVersion();
    A330_PerformanceTables::RegisterVersion();
}

// Both family methods set the same seven members, so a change of family leaves no figure of the
// other one behind. The speeds are given in knots and converted.
void CPerformanceManager::SetA330Family()
{
    m_a320Family = false;
    m_mmo = 0.86;
    m_vmo = 330.0 * Units::kKnotLegacy;
    m_lowestClimbSpeed = 225.0 * Units::kKnotLegacy;
    m_crossoverAltitude = 7620.0;
    m_highestManagedCas = 320.0 * Units::kKnotLegacy;
    m_highestManagedMach = 0.84;
}

void CPerformanceManager::SetA320Family()
{
    m_a320Family = true;
    m_mmo = 0.82;
    m_vmo = 350.0 * Units::kKnotLegacy;
    m_lowestClimbSpeed = 225.0 * Units::kKnotLegacy;
    m_crossoverAltitude = 7620.0;
    m_highestManagedCas = 340.0 * Units::kKnotLegacy;
    m_highestManagedMach = 0.80;
}

// The request survives calls that PerformanceMain leaves early, on suspension, a blocked route or
// missing entries. It is cleared at the end of a full pass.
void CPerformanceManager::RequestUpdate()
{
    m_recalculationRequest = true;
}

// The result points into a member buffer, so the next call overwrites it. A phase outside 0 to 8
// gives the default text.
const char* CPerformanceManager::GetPhaseName(int phase)
{
    const char* name = phase >= 0 && phase <= kDone ? kPhaseNames[phase] : " POF ==> Default      ";
    BoundedCopy(m_phaseName, name, static_cast<int>(sizeof m_phaseName));
    return m_phaseName;
}

void CPerformanceManager::LogUpdateReasons(int code)
{
    m_log.WriteLine("  ");
    m_log.WriteLine("Beacuse =>");
    m_log.WriteLine("  ");
    // Each code is one bit, 1 shifted by the place of the reason in PerformanceMain's array: place
    // 6, the step altitude, gives 64. Code 0 falls to the default; it occurs when an earlier
    // recalculation is still pending and nothing new was raised.
    switch (code) {
    case 1:
        m_log.WriteLine("Route change ........................");
        break;
    case 2:
        m_log.WriteLine("New Cruise altitude .................");
        break;
    case 4:
        m_log.WriteLine("New Cost Index ......................");
        break;
    case 8:
        m_log.WriteLine("New aircraft weight .................");
        break;
    case 16:
        m_log.WriteLine("New Wind value ..................... ");
        break;
    case 32:
        m_log.WriteLine("Speed Limit change ................. ");
        break;
    case 64:
        m_log.WriteLine("Step Alt change .................... ");
        break;
    case 128:
        m_log.WriteLine("New Hold Cicuit .................... ");
        break;
    default:
        m_log.WriteLine("Dont know why I am re-doing prediuctions ");
        break;
    }
    m_log.WriteLine("  ");
}

void CPerformanceManager::PublishCruiseData()
{
    if (!m_data)
        return;
    // This is the altitude taken over by round robin step 1, so a new cruise altitude shows up
    // here only after that step has run.
    m_data->PerfCruiseAltitude = m_cruiseAltitude;
    for (int line = 0; line < 4; ++line)
        m_data->PerfStepAltitudes[line] = m_data->StepAlts[line].Altitude;
    m_data->DescentStartAltitude = m_descentStartAltitude;
}

void CPerformanceManager::PerformanceMain(const PerformanceStateRecord& state)
{
    if (!m_data || !m_routeManager || !m_performanceArea)
        return;
    FmcSharedData& data = *m_data;
    const int phase = data.FmsPhase;

    // A change of vertical guidance in the climb or descent would ask for new predictions
    // here; the FMS inputs carry no vertical-guidance flag, so the copy stays false.

    if (phase == kDescent)
        FilterVerticalDeviation();
    else
        ResetVerticalDeviation();
    // Published ahead of the suspend test, so these values are kept up to date during a suspension
    // too.
    PublishCruiseData();

    if (m_performanceArea->Suspend) {
        m_lastPhase = phase;
        return;
    }
    m_state = state;
    PlanFuel();
    CheckTakeoffAltitudes(m_state.altitude);

    // A reason lives for one call. What must outlast the call is carried by
    // m_recalculationPending, and m_stepChanged is cleared only after a successful recalculation.
    m_cruiseAltitudeReason = false;
    m_costIndexReason = false;
    m_weightReason = false;
    m_windReason = false;
    m_speedLimitReason = false;
    m_holdReason = false;
    m_preflightMarker = false;

    const bool routeChanged = m_routeManager->TakeRouteChange();
    // On the ground more than two standard waypoints are needed: two are too few, three are
    // enough. In the air the count does not matter.
    const bool enoughWaypoints = !(m_routeManager->CountStandardWayPoints() <= 2 && data.OnGround);
    const bool ready = data.FromTo.entered && data.CruiseFlightLevel.entered && data.CostIndex.entered &&
                       enoughWaypoints && data.ZFW.entered;
    // Fuel planning in progress (state 2) holds the cycle, as it holds the route main; the
    // FMS inputs carry no calculation-inhibit flag.
    const bool blocked = data.FuelPlanningState == PLANNING_ITERATING || !m_routeManager->IsRouteUpdateComplete();
    // Leaving before the counters move means that the round robin goes on with the next step
    // afterwards and skips none.
    if (blocked) {
        m_lastPhase = phase;
        return;
    }

    if (m_routeManager->IsSequencePerfUpdateNeeded()) {
        m_routeManager->ClearSequencePerfUpdate();
        PropagateFuelOnBoard();
    }

    if (++m_roundRobinStep > kLastRoundRobinStep) {
        m_roundRobinStep = 0;
        if (++m_roundCounter > GetPredictionEnd())
            m_roundCounter = 0;
    }
    if (++m_predictionCycleCounter > kPredictionCycleLength)
        m_predictionCycleCounter = 0;
    m_fcuAltitude = static_cast<double>(data.FcuAltitude);

    // Runs ahead of the code below because the reasons it raises are read in this same call, first
    // by the pseudo waypoint refresh and then by the recalculation test.
    RunRoundRobinTask(ready);
    PredictOneWaypoint();
    ComputeCharacteristicSpeeds();
    RefreshPseudoWaypoints(ready, m_speedLimitReason);

    // Latches: once all entries were there, predictions go on even if one is deleted later.
    // Initialise clears it.
    m_performanceActive = ready || m_performanceActive;
    if (!m_performanceActive) {
        m_performanceArea->PerformanceStatus = 5;
        data.PredictionsUnavailable = true;
        m_lastPhase = phase;
        return;
    }
    data.PredictionsUnavailable = false;

    // A route change adds no new reason while a recalculation is already pending, as that one will
    // work on the changed route. An explicit request counts in either case.
    const bool routeReason = (routeChanged && !m_recalculationPending) || m_recalculationRequest;
    const bool any = routeReason || m_cruiseAltitudeReason || m_costIndexReason || m_weightReason ||
                     m_windReason || m_speedLimitReason || m_holdReason || m_stepChanged;
    m_recalculationPending = any || m_recalculationPending;

    // One reason is logged: the last in this order that is raised.
    int code = 0;
    // The order must match the codes in LogUpdateReasons. With both a new weight (place 3) and a
    // new wind (place 4) the code is 16, and only the wind is logged.
    const bool reasons[] = {routeReason,  m_cruiseAltitudeReason, m_costIndexReason, m_weightReason,
                            m_windReason, m_speedLimitReason,     m_stepChanged,     m_holdReason};
    for (int i = 0; i < 8; ++i)
        if (reasons[i])
            code = 1 << i;

    if (m_recalculationPending) {
        m_log.WriteLine("  ");
        m_log.WriteLine("  ");
        m_log.WriteLine("       +++++++++++++++++++++++ START PERFORMANCE CALCS "
                        "+++++++++++++++++++++++++++++++++++++");
        LogUpdateReasons(code);
        CalculateAllWinds();
        // A false result leaves the pending flag set, so the next call that gets this far tries
        // again.
        if (DoPerformanceCalculations()) {
            m_recalculationPending = false;
            m_performanceArea->PerformanceStatus = -1;
            m_stepChanged = false;
        }
        m_log.WriteLine("      +++++++++++++++++++++++ END PERFORMANCE CALCS "
                        "++++++++++++++++++++++++++++++++++++++++");
        m_log.WriteLine("  ");
        m_log.WriteLine("  ");
        // Counting begins with the next call, since this call's pseudo waypoint refresh has
        // already run.
        m_pseudoWaypointCounting = true;
    }
    m_lastPhase = phase;
    m_recalculationRequest = false;
}

// Spreads the work over nine calls. A change is found by comparing the data block with the copy
// kept from the last round, so it is noticed when its step comes up and not at once.
void CPerformanceManager::RunRoundRobinTask(bool ready)
{
    FmcSharedData& data = *m_data;
    switch (m_roundRobinStep) {
    case 0:
        m_speedLimitReason = CheckSpdLimits();
        m_costIndexReason = data.CostIndex.value != m_costIndexCopy;
        m_costIndexCopy = data.CostIndex.value;
        break;
    case 1:
        // The flag is taken over and cleared, so one weight change raises one reason.
        m_weightReason = m_weightChanged;
        m_weightChanged = false;
        m_cruiseAltitudeReason = data.CruiseAltitude != m_cruiseAltitude;
        m_cruiseAltitude = data.CruiseAltitude;
        break;
    case 2:
        ComputeDescentIntercept();
        SetApproachSpeedDefault();
        break;
    case 3:
        m_holdReason = data.Hold.Circuit != m_holdCircuitCopy;
        m_holdCircuitCopy = data.Hold.Circuit;
        UpdateFuelWeights();
        break;
    case 4:
        ComputeManagedSpeeds();
        if (ready) {
            DoRta();
            ComputeDescentLevelOffPoint(m_fcuAltitude);
        }
        break;
    case 5:
        // The count of wind changes is watched, not the winds themselves, so an entry that repeats
        // an old value is noticed as long as the count moves.
        m_windEntryWatch.SetInt(data.WindChangeCount);
        if (m_windEntryWatch.ChangedAndRemember()) {
            CalculateAllWinds();
            m_windReason = true;
        } else if (m_predictionCycleCounter == kWindRefreshCall) {
            // This timed refresh raises no reason, so by itself it starts no recalculation. It
            // runs only when step 5 and count 990 fall in the same call.
            CalculateAllWinds();
        }
        break;
    case 6:
        if (data.FmsPhase == kDescent)
            MonitorDescent();
        else
            SetDescentMonitorValid(false);
        if (data.FmsPhase == kPreflight)
            m_preflightMarker = true;
        break;
    case 7:
        ComputeBlockFuel();
        ComputeExtraFuel();
        // The trip follows the legs that the recalculations burn: once the predictions have
        // started they run on, also when an edit leaves fewer waypoints than it took to start.
        if (ready || m_performanceActive)
            UpdateFuelPredictions();
        if (ready)
            ComputeClimbLevelOffPoint(m_fcuAltitude);
        break;
    default:
        if (m_routeManager->IsRouteUpdateComplete())
            m_routeManager->RemovePassedSpeedLimits();
        break;
    }
}

void CPerformanceManager::PredictOneWaypoint()
{
    const int end = GetPredictionEnd();
    // Moves on by one and wraps at the end: with an end of 5 the order is 1, 2, 3, 4, 0. With an
    // end of 0 the index stays 0 and is still passed to the check.
    ++m_predictionWaypoint;
    if (m_predictionWaypoint >= end || m_predictionWaypoint < 0)
        m_predictionWaypoint = 0;
    switch (m_data->FmsPhase) {
    case kClimb:
        CheckClimbConstraint(m_predictionWaypoint);
        break;
    case kDescent:
        CheckDescentConstraint(m_predictionWaypoint);
        break;
    default:
        CheckCruiseConstraint(m_predictionWaypoint);
        break;
    }
}

void CPerformanceManager::RefreshPseudoWaypoints(bool ready, bool speedLimitReason)
{
    if (m_pseudoWaypointCounting)
        ++m_pseudoWaypointCountdown;
    // The refresh is due on the 11th counted call, or later once no discontinuity is left in the
    // route. A speed limit change skips both the delay and the discontinuity test.
    m_pseudoWaypointDue =
        (m_pseudoWaypointCountdown > kPseudoWaypointDelay && !m_routeManager->HasDiscontinuity()) ||
        speedLimitReason;
    // While the entries are not complete the count is kept, so the refresh follows as soon as they
    // are.
    if (m_pseudoWaypointDue && ready) {
        RefreshSpeedLimitWaypoints();
        SetHoldSpeeds();
        m_pseudoWaypointDue = false;
        m_pseudoWaypointCountdown = 0;
        m_pseudoWaypointCounting = false;
        PostHelpText("Psuedo Waypoint Update");
    }
}

void CPerformanceManager::RefreshSpeedLimitWaypoints()
{
    if (!m_routeManager->IsRouteUpdateComplete())
        return;
    RefreshClimbSpeedLimitPoint();
    RefreshDescentSpeedLimitPoint();
}

bool CPerformanceManager::DoPerformanceCalculations()
{
    if (!m_data || !m_routeManager || !m_performanceArea)
        return false;
    FmcSharedData& data = *m_data;
    // A climb limit speed below 10 is taken as unusable, and the limits are reset before any
    // prediction starts.
    if (data.ClimbSpeedLimit.Speed < 10.0)
        ResetSpeedLimits();
    // Tested before the old top of climb and top of descent are deleted, so a refused run leaves
    // them in the route.
    if (!m_routeManager->IsRouteUpdateComplete()) {
        m_log.WriteLine(
            "CPerformanceManager::DoPerformanceCalculations->Route Update Not Yet Done No Calcs this time");
        return false;
    }
    m_log.WriteFormatted("Current POF is %s", GetPhaseName(data.FmsPhase));
    m_routeManager->DumpWayPoints();
    m_tocInserted = false;
    // The points of the last run go first, so that they are no longer in the route when the leg
    // fuel is computed and the predictions start.
    m_routeManager->DeleteTopOfClimb();
    m_todInserted = false;
    m_routeManager->DeleteTopOfDescent();
    ComputeAllLegFuel();
    // Approach and done share one method. A phase without a case computes nothing, yet true is
    // returned and the recalculation counts as done.
    switch (data.FmsPhase) {
    case kPreflight:
        PerformPreFlightPhase(m_lastPhase);
        break;
    case kTakeoff:
        PerformTakeoffPhase(m_lastPhase);
        break;
    case kClimb:
        PerformClimbPhase(m_lastPhase);
        break;
    case kCruise:
        PerformCruisePhase(m_lastPhase);
        break;
    case kDescent:
        PerformDescentPhase(m_lastPhase);
        break;
    case kApproach:
    case kDone:
        PerformApproachPhase(m_lastPhase);
        break;
    case kGoAround:
        PerformGoArroundPhase(m_lastPhase);
        break;
    default:
        break;
    }
    m_routeManager->DumpWayPoints();
    return true;
}

void CPerformanceManager::PreflightSetUp()
{
    ComputeWeights();
    SetRunwaySpeed(m_performanceArea->RunwaySpeed);
    SetRunwayCruiseAlt();
    ComputeThrustReductionAltitude();
    ComputeAccelerationAltitude();
}

void CPerformanceManager::PerformPreFlightPhase(int)
{
    m_log.WriteLine("CPerformanceManager::PerformPreFlightPhase....");
    PreflightSetUp();
    ComputeOptimumLevels();
    // The cruise is predicted last, after the climb and the descent; the other phase methods that
    // predict it keep this order.
    DoClimbPredictions();
    DoDescentPredictions();
    DoCruisePredictions();
    UpdateApproachSpeeds();
    FormatUtcHoursMinutes(m_data->PerfUtcText, static_cast<std::time_t>(m_data->FmsInputs.clockTime));
}

void CPerformanceManager::PerformTakeoffPhase(int)
{
    m_log.WriteLine("CPerformanceManager::PerformTakeoffPhase....");
    // Takeoff repeats only this part of the preflight setup and leaves the optimum levels alone.
    ComputeThrustReductionAltitude();
    DoClimbPredictions();
    DoDescentPredictions();
    DoCruisePredictions();
    UpdateApproachSpeeds();
}

void CPerformanceManager::PerformClimbPhase(int)
{
    m_log.WriteLine("CPerformanceManager::PerformClimbPhase....");
    ComputeAccelerationAltitude();
    ComputeOptimumLevels();
    DoClimbPredictions();
    DoDescentPredictions();
    DoCruisePredictions();
    UpdateApproachSpeeds();
}

void CPerformanceManager::PerformCruisePhase(int lastPhase)
{
    m_log.WriteLine("CPerformanceManager::PerformCruisePhase....");
    if (lastPhase != kCruise)
        m_routeManager->DeleteTopOfClimb();
    // The climb is behind the aircraft, so only descent and cruise are predicted from here on.
    ComputeOptimumLevels();
    DoDescentPredictions();
    DoCruisePredictions();
    UpdateApproachSpeeds();
}

void CPerformanceManager::PerformDescentPhase(int)
{
    m_log.WriteLine("CPerformanceManager::PerformDescentPhase....");
    DoDescentPerformance();
    UpdateApproachSpeeds();
}

void CPerformanceManager::PerformApproachPhase(int)
{
    m_log.WriteLine("CPerformanceManager::PerformApproachPhase....");
    ApproachHook();
    PredictApproach();
}

void CPerformanceManager::PerformGoArroundPhase(int)
{
    m_log.WriteLine("CPerformanceManager::PerformGoArroundPhase....");
    ComputeOptimumLevels();
    PredictGoAround();
    // A go-around climbs again, so climb and cruise are predicted anew, without a descent
    // prediction.
    DoClimbPredictions();
    DoCruisePredictions();
}

void CPerformanceManager::ApproachHook() {}

bool CPerformanceManager::GetClimbLevelOffForDisplay(LevelOffDisplayPoint& out) const
{
    if (!m_data)
        return false;
    // The FCU altitude is in hundreds of feet: 350 stands for 35000 ft and is converted to the
    // unit of the cruise altitude.
    const double fcuAltitude = static_cast<double>(m_data->FcuAltitude) * 100.0 * Units::kFoot;
    const double difference = fcuAltitude - m_cruiseAltitude;
    // Within 152.4 m (500 ft) of the cruise altitude there is no separate level-off to show. With
    // a cruise at 35000 ft, 350 on the FCU returns false here and 340 goes on.
    if (difference < 152.4 && difference > -152.4)
        return false;
    // The point is filled in even when it is not valid, so callers may use it only on true. The
    // two coordinates change places, and the last value tells climb (0) from descent (1).
    out = {static_cast<float>(m_climbLevelOff[1]), static_cast<float>(m_climbLevelOff[0]), 0};
    return m_climbLevelOffValid;
}

bool CPerformanceManager::GetDescentLevelOffForDisplay(LevelOffDisplayPoint& out) const
{
    out = {static_cast<float>(m_descentLevelOff[1]), static_cast<float>(m_descentLevelOff[0]), 1};
    return m_descentLevelOffValid;
}

void CPerformanceManager::SetPageMessage(const char* text)
{
    SetPageMessage(text, 0);
}

void CPerformanceManager::SetPageMessage(const char* text, int value)
{
    // One message is kept, so a new one replaces a message not yet taken. A null text is stored as
    // an empty message and is still pending.
    BoundedCopy(m_pageMessage, text != nullptr ? text : "", kPageMessageLength + 1);
    m_pageMessageValue = value;
    m_pageMessagePending = true;
}

bool CPerformanceManager::TakePageMessage(char* buffer, int length, int& value)
{
    // A refused call leaves the message pending and the outputs untouched; a successful one hands
    // it over once.
    if (length <= 0 || buffer == nullptr || !m_pageMessagePending)
        return false;
    BoundedCopy(buffer, m_pageMessage, length);
    m_pageMessagePending = false;
    value = m_pageMessageValue;
    return true;
}

void CPerformanceManager::PostHelpText(const char* text)
{
    if (text == nullptr || m_data == nullptr || m_data->HelpText == nullptr)
        return;
    BoundedCopy(m_data->HelpText->text, text, kHelpTextLength + 1);
    m_data->HelpText->shown = true;
}

double CPerformanceManager::DebugFuelFlow(double weight, double altitude, double trueAirspeed,
                                          double targetSpeed)
{
    // The fuel flow lookup has its own phase numbers: 3 for cruise, which is 4 in the data block,
    // and 2 for everything else, also without a data block.
    const int phase = m_data != nullptr && m_data->FmsPhase == kCruise ? 3 : 2;
    // The record takes the true airspeed before the altitude, the reverse of this method's
    // parameters.
    return GetFuelFlow({phase, weight, trueAirspeed, altitude, targetSpeed});
}

double CPerformanceManager::DebugClimbValue(double altitude, double trueAirspeed, double weight)
{
    // Reads the A320 tables whichever family is set, as DebugDescentValue does.
    return m_a320Tables.LookUpClimb({altitude, trueAirspeed, weight, 1.0});
}

double CPerformanceManager::DebugDescentValue(double altitude, double trueAirspeed, double weight)
{
    return m_a320Tables.LookUpDescent({altitude, trueAirspeed, weight, 1.0});
}

double CPerformanceManager::StallSpeed(double configurationAngle, double weight) const
{
    // The family flag chooses the computer, so the result follows the last family method called.
    return m_a320Family ? m_a320FlightControlComputer.StallSpeed(configurationAngle, weight)
                        : m_flightControlComputer.AlphaSpeedLookup(configurationAngle, weight);
}
