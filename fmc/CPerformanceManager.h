#pragma once
// The performance predictions of one flight plan: weights and fuel on board,
// the fuel plan, the managed and characteristic speeds, the flight levels and
// speed limits, the take-off altitudes and approach speeds, the winds, the step
// altitudes, the climb, cruise and descent profile with its T/C and T/D, the
// descent monitor and the required time of arrival. The dual FMC owns one per
// plan, binds it to the plan's route manager and data block and calls
// PerformanceMain every second powered call; the work is spread over calls
// (one round-robin task and one waypoint of prediction each), and a full
// recalculation runs only when a reason was raised.
//
// The class is spread over files by subject; each subject keeps its
// operations and members in its own labelled block below.
#include "core/CAtmosphere.h"
#include "core/FmcSharedData.h"
#include "core/KW_ErrorReport.h"
#include "core/KW_Remember.h"
#include "core/LogFileClass.h"
#include "core/Units.h"
#include "flightcontrols/KWP0001_02_FlightControlComputer.h"
#include "flightcontrols/a320/CElacSec.h"
#include "flightplan/PerformanceManagerInterface.h"
#include "fmc/A320_PerformanceTables.h"
#include "fmc/A330_PerformanceTables.h"

#include <cstdint>

struct FmcSharedData;
struct FmcPerformanceArea;
struct WindEntry;
class CRouteManager;
class CWayPoint;
class EngineeringFilter;

// What the performance manager is bound to.
struct PerformanceInitRecord
{
    CRouteManager* routeManager;
    FmcPerformanceArea* performanceArea;
    FmcSharedData* data;
};

// The state the dual FMC hands to each cycle.
struct PerformanceStateRecord
{
    int fmgsPhase;
    double groundSpeed;      // m/s
    double standardAltitude; // m
    double altitude;         // m
};

// A level-off point for the navigation display.
struct LevelOffDisplayPoint
{
    float latitude;  // degrees
    float longitude; // degrees
    int kind;        // 0 climb, 1 descent
};

// What the fuel-flow model of a fit is given for one waypoint.
struct FuelFlowRecord
{
    int phase;
    double weight;       // kg
    double trueAirspeed; // m/s
    double altitude;     // m
    double targetSpeed;  // kt or Mach, as the waypoint holds it
};

// One step of the climb integration: the waypoint at the slot and the state at the one before.
struct ClimbStepRecord
{
    int end; // the prediction end
    int slot;
    double previousTas;         // m/s
    double previousGrossWeight; // kg
    double previousAltitude;    // m
    CWayPoint* waypoint;
};

// The search for an altitude cap before a descent waypoint.
struct DescentCapRecord
{
    int slot;
    double altitude;            // m
    double cumulativeDistance;  // m, of the slot's waypoint
    double cap;                 // m, out; -1 on entry
    double unused;              // -1
    double destinationAltitude; // m, not used
};

// The energy heights (m) between which the descent holds the speed-limit altitude while it
// slows to the limit speed; none when the limit lies outside the descent.
struct DescentLimitBand
{
    bool inDescent;
    double below; // at the limit speed
    double above; // at the schedule's speed above the limit
};

// The RTA page's request as the data block holds it.
using RtaRequestRecord = RtaRequest;

class CPerformanceManager final : public KW_ErrorReport, public PerformanceManagerInterface
{
public:
    static constexpr double kDefaultZeroFuelWeight = 128950.0; // kg

    CPerformanceManager();
    ~CPerformanceManager();
    CPerformanceManager(const CPerformanceManager&) = delete;
    CPerformanceManager& operator=(const CPerformanceManager&) = delete;

    // ---- Set-up, calculation cycle, messages and display points ----
    bool Initialise(const PerformanceInitRecord* init);
    bool Initialise(const PerformanceInitRecord& init) { return Initialise(&init); }
    void Reset();
    static void RegisterVersion();
    void SetA330Family();
    void SetA320Family();
    bool IsA320Family() const { return m_a320Family; }

    void PerformanceMain(const PerformanceStateRecord& state);
    void RequestUpdate();
    bool DoPerformanceCalculations();
    const char* GetPhaseName(int phase);
    void LogUpdateReasons(int code);
    void PublishCruiseData();

    void PerformPreFlightPhase(int lastPhase);
    void PerformTakeoffPhase(int lastPhase);
    void PerformClimbPhase(int lastPhase);
    void PerformCruisePhase(int lastPhase);
    void PerformDescentPhase(int lastPhase);
    void PerformApproachPhase(int lastPhase);
    void PerformGoArroundPhase(int lastPhase);
    void PreflightSetUp();
    void RefreshSpeedLimitWaypoints();

    bool GetClimbLevelOffForDisplay(LevelOffDisplayPoint& out) const;
    bool GetDescentLevelOffForDisplay(LevelOffDisplayPoint& out) const;
    double GetDisplayPoint1Longitude() const { return m_displayPoint1[0]; }
    double GetDisplayPoint1Latitude() const { return m_displayPoint1[1]; }
    double GetDisplayPoint2Longitude() const { return m_displayPoint2[0]; }
    double GetDisplayPoint2Latitude() const { return m_displayPoint2[1]; }

    void SetPageMessage(const char* text);
    void SetPageMessage(const char* text, int value);
    // A pending scratchpad message: at most length - 1 characters, and its value; false when none.
    bool TakePageMessage(char* buffer, int length, int& value);
    void PostHelpText(const char* text);

    double DebugFuelFlow(double weight, double altitude, double trueAirspeed, double targetSpeed);
    double DebugClimbValue(double altitude, double trueAirspeed, double weight);
    double DebugDescentValue(double altitude, double trueAirspeed, double weight);

    // What the cycle holds, for the dual FMC's tests and the debug pages.
    const PerformanceStateRecord& GetStateSnapshot() const { return m_state; }
    const FmcSharedData* GetDataBlock() const { return m_data; }
    bool IsPerformanceActive() const { return m_performanceActive; }
    bool IsRecalculationPending() const { return m_recalculationPending; }
    int GetRoundRobinStep() const { return m_roundRobinStep; }
    int GetPredictionWaypoint() const { return m_predictionWaypoint; }
    double GetMinimumSpeed() const { return m_minimumSpeed; }
    LogFileClass& GetLog() { return m_log; }
    // ---- end of set-up, calculation cycle, messages and display points ----

    // ---- Weights and fuel on board ----
    void SetZeroFuelWeight(double tonnes);
    void SetZeroFuelWeightCg(double percent);
    void SetGrossWeight(double tonnes);
    void SetCg(double percent);
    void UpdateCg();
    void SetFuelOnBoard(double tonnes);
    void SetBlockFuel(double tonnes);
    void SetWeightChanged();
    void ResetWeights();
    void ComputeWeights();
    void RecomputeWeights();
    void UpdateFuelWeights();
    bool BurnFuel(double dt);
    bool UpdateGrossWeight(double dt);
    double GetTakeoffWeight() const;
    double GetLandingWeight() const;
    double GetZeroFuelWeight() const { return m_zeroFuelWeight; }
    double GetGrossWeightNow() const;
    double GetCgNow() const;
    double GetFuelOnBoard() const;
    double EstimateFuelFromDistance();
    bool HasWeightChanged() const { return m_weightChanged; }
    // ---- end of weights and fuel on board ----

    // ---- Take-off altitudes and approach speeds ----
    void ComputeThrustReductionAltitude();
    void ComputeAccelerationAltitude();
    bool IsAboveThrustReductionAltitude(double altitude) const;
    bool IsAboveAccelerationAltitude(double altitude) const;
    void CheckTakeoffAltitudes(double altitude);
    void SetApproachSpeedDefault();
    void UpdateApproachSpeeds();
    void SetApproachWaypointSpeeds();
    void SetVapp(double speed);
    void ClearVapp();
    void ComputeApproachSpeeds();
    // ---- end of take-off altitudes and approach speeds ----

    // ---- Fuel planning and predictions ----
    void ResetFuelPlan();
    void SetTaxiFuel(double tonnes);
    void SetReserveFuel(double value, bool isPercent);
    void ComputeReserveFuel();
    void SetFinalFuel(double value, bool isTime);
    void SetAlternateFuel(double tonnes);
    void PlanFuel();
    void UpdateFuelPredictions();
    void ComputeAllLegFuel();
    bool ComputeLegFuel(int slot, bool quiet);
    void ComputeTripFuel();
    void ComputeBlockFuel();
    void ComputeExtraFuel();
    void UpdateFuelOnBoard();
    void PropagateFuelOnBoard();
    void ComputeTimeToExit() override;
    int FuelToTime(double fuel, bool reserveMode);
    // The predicted time from the FROM waypoint to the destination, HHMM; 0 while not predicted.
    int PredictedTripTime();
    double GetLegFuelFlow(CWayPoint* waypoint);
    // The share of a level-costed leg's time spent descending to the next waypoint's level.
    double DescendingShare(CWayPoint* waypoint);
    double GetFuelFlow(const FuelFlowRecord& record);
    // ---- end of fuel planning and predictions ----

    // ---- Winds ----
    void CalculateAllWinds();
    void CalculateWindValues(CWayPoint* waypoint);
    void CalculateWaypointWind(CWayPoint* waypoint);
    void InterpolateWind(double altitude, const WindEntry& lower, const WindEntry& upper, double& speed,
                         double& direction);
    // ---- end of winds ----

    // ---- Speeds, levels and speed limits ----
    void ComputeManagedSpeeds();
    void ComputeGreenDotSpeed();
    double GetMinimumCas(double speed);
    void SetMinimumSpeed(double speed);
    double GetFSpeed(double weight);
    void ComputeCharacteristicSpeeds();
    void ComputeOptimumLevels();
    void ResetSpeedLimits();
    bool CheckSpdLimits();
    void RefreshClimbSpeedLimitPoint();
    void RefreshDescentSpeedLimitPoint();
    void SetHoldSpeeds();
    void SetRunwaySpeed(double speed);
    void SetRunwayCruiseAlt();
    void PredictApproach();
    void PredictGoAround();
    // ---- end of speeds, levels and speed limits ----

    // ---- Climb and cruise predictions ----
    void DoClimbPredictions();
    void DoClimbPredictionPass(bool final);
    void ComputeClimbSpeeds();
    bool PublishClimbSpeeds();
    double ComputeClimbDistanceHorizon();
    double GetClimbAltitudeCap(int slot, int end);
    double PredictClimbAltitude(const ClimbStepRecord& step);
    double LookUpClimbRate(double altitude, double weight, double trueAirspeed);
    double GetClimbTas(double altitude);
    void SetClimbSpeedAtWaypoint(int slot, double altitude);
    void MarkClimbPhase(CWayPoint* waypoint);
    void ComputeClimbLevelOffPoint(double fcuAltitude);
    void CheckClimbConstraint(int slot);
    bool IsClimbConstraintMissed(int constraint, double altitude);
    bool PredictClimbToAltitude(double targetAltitude, double speedKnots, double* distance, int* time);
    // The same with the speed in m/s CAS; the outputs are kept on failure.
    bool PredictToAltitude(double targetAltitude, double speed, double& distance, int& time);
    void ResetClimbState();

    int GetPredictionEnd();
    bool CapsClimb(CWayPoint* waypoint);
    bool HasAtOrAboveConstraint(CWayPoint* waypoint);
    bool IsAltConstrained(CWayPoint* waypoint);
    void SetWaypointTgtAlt(CWayPoint* waypoint, double altitude);

    void DoCruisePredictions();
    void ComputeCruiseSpeeds();
    // The CAS, TAS and Mach of a cruise Mach at a level, the CAS within the cruise limits.
    void CruiseSpeedsOfMach(double altitude, double& mach, double& cas, double& tas) const;
    bool PublishCruiseSpeeds();
    void ApplyCruiseSpeeds();
    void ApplySpeedSegment();
    void ApplyConstantMachSegment(double mach, char* startIdent, char* endIdent);
    void CheckCruiseConstraint(int slot);
    // ---- end of climb and cruise predictions ----

    // ---- Descent predictions and monitor ----
    void DoDescentPredictions();
    void DoDescentPredictions2();
    void SetDescentStartAltitude();
    void SetDescentConstraintTargets(int end, double destinationAltitude);
    double PredictDescentAltitude(int slot, double nextAltitude, double destinationAltitude);
    double IntegrateDescentLeg(int laterSlot, int earlierSlot, double laterAltitude);
    bool FindEarlierAltitudeCap(DescentCapRecord& cap);
    double GetDescentTas(double altitude, CWayPoint* waypoint);
    // The altitude (m) and TAS (m/s) of the energy height e (m) on the descent's speed schedule,
    // level while the speed falls at the speed-limit altitude and at the descent start altitude;
    // altitude comes in as the first guess (the last step's).
    void DescentPointOfEnergy(double e, CWayPoint* waypoint, const DescentLimitBand& band, double& altitude,
                              double& trueAirspeed);
    DescentLimitBand DescentLimitBandOf(CWayPoint* waypoint);
    double DescentEnergyAt(double altitude, CWayPoint* waypoint);
    double DescentTopEnergy(CWayPoint* waypoint);
    double TopOfDescentTas(CWayPoint* before) const;
    double GetDescentFuelBurn(double altitude, double weight, double trueAirspeed, double timeStep);
    double GetDescentTargetTas(double altitude);
    void SetDescentSpeedAtWaypoint(int slot, double altitude);
    void MarkDescentPhase(CWayPoint* waypoint, bool level);
    void ComputeDescentSpeeds();
    void PublishDescentSpeeds();
    void SetDescentMach(double mach);
    void ClearDescentMach();
    void ComputeDescentLevelOffPoint(double fcuAltitude);
    void CheckDescentConstraint(int slot);
    bool IsDescentConstraintMissed(int constraint, double altitude);

    void CreateDescentFilters();
    void DeleteDescentFilters();
    void FilterVerticalDeviation();
    void ResetVerticalDeviation();
    void MonitorDescent();
    void SetDescentMonitorValid(bool valid);
    void SetRawVerticalDeviation(double deviation);
    void LogDescentMonitor(double profileAltitude);
    void ComputeDescentIntercept();
    double GetTimeToIntercept(bool below);
    void LogDescentIntercept(double deviation, double rate, const char* fromIdent, const char* toIdent,
                             double aircraftAltitude, bool below, double distance, double crossoverTime,
                             double time);
    void DoDescentPerformance();
    // The filtered rate of the vertical deviation (m/s), for the PROG page.
    double GetVerticalDeviationRate() const { return m_verticalDeviationRate; }
    // ---- end of descent predictions and monitor ----

    // ---- Step altitudes and RTA ----
    // True when the step was placed.
    bool EnterStep(int line);
    bool EnterGeographicStep(int line);
    void ApplyStepFrom(int slot, int line);
    void ReapplyStep(int line);
    void ModifyGeographicStep(int line);
    void CancelStep(int stepNumber, CWayPoint* waypoint);
    void DeleteStep(int line);
    void ClearStep(int line, double altitude, bool failed) override;
    void RenumberStep(int line, int oldNumber);
    void StepAltsChanged();
    // The STEP ALTS page's edits of a line already placed: a new position, a new
    // altitude, and the line's steps taken over by another line.
    void ChangeStepPosition(int line);
    void ChangeStepAltitude(int line);
    void MoveStep(int line, int oldLine);
    // Constraint codes that carry an altitude (CSTR IGNORE does not).
    static bool HasAltitudeConstraint(const CWayPoint& waypoint);

    void SetRta(const RtaRequestRecord& request);
    void ClearRta();
    void ResetRtaAdjustments();
    void DoRta();
    void AdjustSpeedsForRta(CWayPoint* waypoint);
    bool AdjustClimbSpeedForRta(double timeError, double gain);
    bool AdjustCruiseSpeedForRta(double timeError, double gain);
    bool AdjustDescentSpeedForRta(double timeError, double gain);
    // ---- end of step altitudes and RTA ----

private:
    // ---- Set-up, calculation cycle, messages and display points ----
    void ApproachHook();
    void RunRoundRobinTask(bool ready);
    void PredictOneWaypoint();
    void RefreshPseudoWaypoints(bool ready, bool speedLimitReason);
    double StallSpeed(double configurationAngle, double weight) const;

    double m_minimumSpeed = 0.0; // m/s
    CRouteManager* m_routeManager = nullptr;
    FmcPerformanceArea* m_performanceArea = nullptr;
    FmcSharedData* m_data = nullptr;
    bool m_recalculationRequest = false;
    bool m_climbPredictionFlag = false;
    bool m_a320Family = false;
    // Aircraft fit.
    double m_mmo = 0.86;
    double m_vmo = 330.0 * Units::kKnotLegacy;              // m/s
    double m_lowestClimbSpeed = 225.0 * Units::kKnotLegacy; // m/s
    double m_crossoverAltitude = 7620.0;             // m
    double m_highestManagedCas = 320.0 * Units::kKnotLegacy; // m/s
    double m_highestManagedMach = 0.84;
    CAtmosphere m_atmosphere;
    KW_Remember m_windEntryWatch;
    A330_PerformanceTables m_a330Tables;
    A320_PerformanceTables m_a320Tables;
    EngineeringFilter* m_deviationFilter = nullptr;
    EngineeringFilter* m_rateFilter = nullptr;
    KW_Remember m_rtaWatch;
    KWP0001_02_FlightControlComputer m_flightControlComputer;
    CElacSec m_a320FlightControlComputer;
    int m_roundRobinStep = 0;
    int m_roundCounter = 0;
    double m_displayPoint1[2] = {};
    double m_displayPoint2[2] = {};
    double m_climbLevelOff[2] = {};   // longitude, latitude (degrees)
    double m_descentLevelOff[2] = {}; // longitude, latitude (degrees)
    bool m_climbLevelOffValid = false;
    bool m_descentLevelOffValid = false;
    double m_cruiseAltitude = 0.0;       // m
    double m_descentStartAltitude = 0.0; // m
    bool m_performanceActive = false;
    PerformanceStateRecord m_state{};
    bool m_weightChanged = false;
    bool m_stepChanged = false;
    int m_stepSlot = 0;
    bool m_recalculationPending = false;
    int m_lastPhase = 8;
    int m_pseudoWaypointCountdown = 0;
    bool m_pseudoWaypointDue = false;
    bool m_pseudoWaypointCounting = false;
    int m_holdCircuitCopy = 0;
    int m_characteristicSpeedCounter = 0;
    double m_managedTas = 0.0; // m/s
    double m_managedMach = 0.0;
    double m_managedCas = 0.0; // m/s
    char m_phaseName[100] = {};
    int m_costIndexCopy = 0;
    bool m_verticalGuidanceCopy = false;
    int m_predictionWaypoint = 0;
    int m_predictionCycleCounter = 0;
    double m_predictionTolerance = 0.1;
    double m_fcuAltitude = 0.0; // hundreds of feet
    // Reasons of the current call.
    bool m_cruiseAltitudeReason = false;
    bool m_costIndexReason = false;
    bool m_weightReason = false;
    bool m_windReason = false;
    bool m_speedLimitReason = false;
    bool m_holdReason = false;
    bool m_preflightMarker = false;
    LogFileClass m_log;
    int m_pageMessageValue = 0;
    char m_pageMessage[23] = {};
    bool m_pageMessagePending = false;
    // ---- end of set-up, calculation cycle, messages and display points ----

    // ---- Weights and fuel on board ----
    double m_zeroFuelWeight = kDefaultZeroFuelWeight; // kg
    double m_fuelOnBoard = 0.0;                       // kg
    double m_takeoffWeight = 0.0;                     // kg
    double m_landingWeight = 0.0;                     // kg
    double m_grossWeight = 0.0;                       // kg
    double m_previousTakeoffWeight = 0.0;             // kg
    double m_cgOffset = 0.0;                          // % MAC
    // ---- end of weights and fuel on board ----

    // ---- Take-off altitudes and approach speeds ----
    // ---- end of take-off altitudes and approach speeds ----

    // ---- Fuel planning and predictions ----
    // One leg of the planning sweep; true once the last sweep is done.
    bool PlanFuelIteration();
    // ---- end of fuel planning and predictions ----

    // ---- Winds ----
    // ---- end of winds ----

    // ---- Speeds, levels and speed limits ----
    // The table set of the fit in use.
    A330_PerformanceTables& ActiveTables();
    // F, S and green dot (kt) at a weight; false when the set lacks a table.
    bool LookUpCharacteristicSpeeds(double weight, double knots[3]);
    // Group 0 take-off, 1 approach, 2 go-around.
    void PublishCharacteristicSpeeds(int group, const double knots[3]);

    double m_takeoffSpeedsKnots[3] = {}; // F, S, green dot at the take-off weight
    double m_lastRunwaySpeed = 0.0;      // m/s
    // ---- end of speeds, levels and speed limits ----

    // ---- Climb and cruise predictions ----
    // Clears the climb and cruise state for Reset.
    void ResetClimbCruisePredictions();
    // The table set of the fit.
    const A330_PerformanceTables& ActivePerformanceTables() const;
    // Where the climb starts: the origin at the take-off weight in PREFLIGHT, else the aircraft.
    void GetClimbStart(double* altitude, double* weight) const;
    // The climb's first leg, to the TO waypoint, from where the climb starts: its length (m), and
    // how much of the leg from the FROM waypoint lies behind that start (m).
    void GetClimbFirstLeg(double* length, double* behind) const;

    // Per slot: the predicted altitude and its cap (m); -1 unset.
    struct ClimbTableEntry
    {
        double predicted;
        double cap;
        std::uint8_t flag1;
        std::uint8_t flag2;
    };
    static constexpr int kPredictionSlots = 250;
    ClimbTableEntry m_climbTable[kPredictionSlots] = {};
    double m_unclampedClimbAltitude = 0.0;     // m
    double m_climbDistanceHorizon = 150000.0;  // m
    bool m_speedLimitAllowanceTaken = false;
    double m_takeoffAltitude = 0.0; // m
    bool m_tocInserted = false;
    double m_economyClimbCas = 0.0;       // m/s
    double m_rtaClimbCasAdjustment = 0.0; // m/s
    double m_climbCas = 0.0;              // m/s
    double m_climbTas = 0.0;              // m/s
    double m_climbMach = 0.0;
    double m_economyClimbTas = 0.0; // m/s
    double m_cruiseTas = 0.0;       // m/s
    double m_cruiseMach = 0.0;
    double m_cruiseCas = 0.0; // m/s
    double m_rtaCruiseMachAdjustment = 0.0;
    double m_economyCruiseMach = 0.0;
    double m_economyCruiseTas = 0.0; // m/s
    // ---- end of climb and cruise predictions ----

    // ---- Descent predictions and monitor ----
    // Clears the descent state for Reset.
    void ResetDescentPredictions();

    // One slot of the descent table.
    struct DescentTableEntry
    {
        double estimatedAltitude = -1.0; // m
        double constraintTarget = -1.0;  // m
        std::uint8_t cleared = 0;
        std::uint8_t level = 0; // the estimated altitude equals that of the slot before
    };
    DescentTableEntry m_descentTable[250];
    double m_todBackDistance = 0.0;    // m before the later waypoint of the T/D leg
    double m_lastDescentRate = 0.0;    // m/s, magnitude
    // Where the last integrated leg ended: its altitude (m) and energy height (m), which the
    // leg before it starts from while it starts at that altitude.
    double m_descentCarryAltitude = -1.0;
    double m_descentCarryEnergy = 0.0;
    double m_todLegLength = 0.0;       // m
    double m_todForwardDistance = 0.0; // m after the waypoint before the T/D
    bool m_todInserted = false;
    bool m_descentMachSelected = false;
    double m_economyDescentMach = 0.0;
    double m_rtaDescentMachAdjustment = 0.0;
    double m_descentMach = 0.0;
    double m_descentTas = 0.0;        // m/s at the crossover altitude
    double m_descentCas = 0.0;        // m/s at the crossover altitude
    double m_economyDescentTas = 0.0; // m/s at the crossover altitude
    // Descent monitor.
    double m_rawVerticalDeviation = 0.0;  // m, above the profile positive
    double m_lastFilteredDeviation = 0.0; // m
    double m_lastDeviationTime = 0.0;     // s of the data block's clock
    double m_verticalDeviationRate = 0.0; // m/s
    int m_monitorCallCounter = 0;
    // ---- end of descent predictions and monitor ----

    // ---- Step altitudes and RTA ----
    // Clears the RTA request fields for Initialise.
    void ResetRtaRequest();
    // Revision strings of the step-altitude and RTA sources, for RegisterVersion.
    static void RegisterStepsVersion();
    static void RegisterRtaVersion();
    // Target VTAS of the waypoints of a phase in slots first .. end - 1: the adjusted speed up to and
    // including the RTA waypoint, the economy speed after it.
    void SetRtaSpeeds(int first, int end, int phase, double adjusted, double economy);
    // The lowest Mach an RTA may ask of the cruise and the descent.
    double GetRtaMinimumMach() const;

    RtaRequestRecord m_rtaRequest{};
    KW_Remember m_rtaUnableWatch;
    // ---- end of step altitudes and RTA ----
};
