#pragma once
// The aircraft model of both flight management and guidance computers: one
// object serves both MCDU sides and holds the active and the secondary flight
// plan (route manager, performance manager and data block each). Its output
// groups feed the autoflight, the autothrust, the IRS, the flight-phase logic,
// the FMS unit and the navigation displays through the shared record; each
// group's operations are in a file of its own.
#include "core/CAtmosphere.h"
#include "core/FmcSharedData.h"
#include "core/KW_ErrorReport.h"
#include "core/KW_Remember.h"
#include "core/LogFileClass.h"
#include "core/SteppedModel.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "fmc/CMessages.h"
#include "fmc/CPerformanceManager.h"
#include "fmc/McduManagerInterface.h"
#include "navdata/WayPointManager.h"

#include <cstdint>
#include <memory>
#include <string>

struct GenericSimSharedMemory;
struct McduKeyRecord;
class FmcCallObserver;
class KWP0001_02_InitMessage;
class SettingsFileClass;

class CDualFmc : public KW_ErrorReport, public SteppedModel
{
public:
    static constexpr int kSideCount = 2;
    static constexpr double kPowerOnDelay = 0.5;   // s an FMS supply must be on
    static constexpr double kPowerOffDelay = 20.0; // s the FMC stays powered after both are off
    static constexpr int kFuelBurnInterval = 20;   // calls
    static constexpr double kDefaultTakeoffAltitude = 457.2; // m, 1500 ft

    // The dual FMC keeps the two page managers (side 0, side 1) for its life.
    CDualFmc(GenericSimSharedMemory* record, std::unique_ptr<McduManagerInterface> side0,
             std::unique_ptr<McduManagerInterface> side1);
    ~CDualFmc();

    CDualFmc(const CDualFmc&) = delete;
    CDualFmc& operator=(const CDualFmc&) = delete;

    bool IsInitialised() const { return m_initialised; }
    void SetAircraftFit(int fit);
    const char* GetStepName() const override { return "CDualFmc::Update"; }
    void Update(double dt) override;
    void SetHelpText(FmcHelpText* helpText);
    void ReInitialiseFmc();
    static void RegisterVersion();

    // Accessors, on the active flight plan.
    int GetActiveWaypointCount() const;
    CWayPoint* GetActiveWayPoint(int slot);
    int GetTocSlot();
    int GetTodSlot();
    bool HasDiscontinuity();
    bool IsHoldActive() const;
    bool IsHoldExitArmed();
    double GetDistanceToDestination() const;
    double GetRouteDistance() const;
    double GetFromLatitude();
    double GetFromLongitude();
    double GetFromCourse();
    double GetZeroFuelWeight() const;
    double GetFuelOnBoard() const;
    void SetRepositionFlag(std::uint8_t flag);
    void SetPhaseOfFlight(int phase);
    const char* GetDepartureRunwayIdent() const;
    double GetDepartureRunwayLength() const;

    // What the dual FMC is made of, for its output groups' tests.
    FmcSharedData& GetActiveData() { return m_activeData; }
    FmcSharedData& GetSecondaryData() { return m_secondaryData; }
    CRouteManager& GetRouteManager(int plan) { return plan == 0 ? m_activeRoute : m_secondaryRoute; }
    CPerformanceManager& GetPerformanceManager(int plan)
    {
        return plan == 0 ? m_activePerformance : m_secondaryPerformance;
    }
    McduManagerInterface& GetMcduManager(int side) { return *m_mcdu[ClampSide(side)]; }
    CMessages& GetMessages(int side) { return m_messages[ClampSide(side)]; }
    std::uint32_t GetUpdateCounter() const { return m_updateCounter; }
    int GetCyclePhase() const { return m_cyclePhase; }
    bool IsA320Family() const { return m_a320Family; }
    double GetVmoKt() const { return m_vmoKt; }
    double GetMmo() const { return m_mmo; }
    McduKeyRecord* GetKeyRecord(int side) const { return m_keyRecords[ClampSide(side)]; }
    bool IsPowered() const { return m_powerOffDelayTimer > 0.0; }
    // Names each call of the powered cycle to the observer; null stops it.
    void SetCallObserver(FmcCallObserver* observer) { m_callObserver = observer; }

    // Scenario files.
    bool SaveFmgsState(SettingsFileClass* file);
    // Restoring checks both plan sections first (see CheckFmgsState) and changes nothing when
    // one is refused.
    bool RestoreFmgsState(SettingsFileClass* file);
    // Reads both plan sections without changing the FMC: false, with the refusal naming the
    // section, when one is missing, misses a key, or holds a value out of its bounds or a
    // waypoint line that does not read.
    bool CheckFmgsState(Ini_File_Reader& reader, std::string& reason);
    // Restores both plans from sections that CheckFmgsState accepted.
    bool RestoreFmgsState(Ini_File_Reader& reader);
    void MakeScenarioFileName(char* buffer, int size) const;

    // Lateral steering and autopilot outputs
    void LatSteering();
    void ComputeHoldNavValues();
    void SetAltitudeTargets();
    void UpdateSpeedMessages();
    void SetVerticalSpeedRequest();
    void SetTakeoffAltitudeOutputs();
    void SetManagedSpeedOutputs();
    void SetIlsApproachOutputs();
    void SetHoldOutput();

    // Autothrust speed targets
    void SetAutothrustTargets();
    bool UpdatePresetSpeed();
    double GetSpeedLimit() const;
    void UpdateConfigurationSpeeds(double flap, double slat);
    double GetDescentTargetSpeed();
    void LimitSpeedTarget();
    void UpdateSpeedLimits(double altitude);
    void SetSpeedTargetValid(bool valid);
    void ClearSpeedTarget();
    void ResetSpeedMemories();

    // Flight-phase events, radio, IRS and take-off/approach outputs
    void PublishRadios();
    void TuneSide(int side);
    void UpdatePhaseEvents();
    void PublishDestinationElevation();
    void PublishDerate();
    void PublishVerticalDeviation();
    void SendIrsPosition();
    void PublishApproachMinima();
    void PublishApproachDeviation();
    void PublishTransitionAltitude();
    void PublishNearDestination();
    void PublishTakeoffSpeeds();
    void PublishFlexTemperature();
    void PublishTakeoffFlaps();

    // Navigation display transfer
    void FmsToHsi(int phase);
    // The ND's texts: an altitude (m) with its marker, a speed (m/s, or a Mach number below 1).
    void FormatAltitudeText(char* dst, int size, char marker, double altitude) const;
    void FormatSpeedText(char* dst, int size, double speed) const;

    // Repositioning jumps
    // The reposition record of a jump to the top of descent.
    struct TodRepositionData
    {
        double altitude;  // m, target
        double vtas;      // m/s, target
        double course;    // degrees true
        double latitude;  // degrees
        double longitude; // degrees
    };
    bool GetTodRepositionData(TodRepositionData* out);
    bool JumpToTod();
    bool JumpTo(const char* ident);

    // Scenario files: the phase name of an FMGS phase word; false, and the buffer
    // left as it was, for a word outside 0..8.
    static bool GetPhaseName(int phase, char* buffer, int size);

private:
    static int ClampSide(int side) { return side <= 0 ? 0 : 1; }

    bool Initialise(GenericSimSharedMemory* record);
    bool InitialiseSecondary();
    bool HasMcduManagers() const { return m_mcdu[0] && m_mcdu[1]; }
    bool ReadDataBases(CRouteManager& route);
    void Fail(KW_ErrorReport& part);
    void ClearScreenBlock();
    void CopyFmsInputs();
    void UpdateDisplayEnable();
    bool IsMcduPowered(int side);
    void DoPoweredModel(double dt);
    void DoUnPoweredModel();
    void RunCyclePhase();
    void UpdateEndOfFlight();
    void DeleteTopOfClimbInCruise();
    void UpdateSecondaryActivation();
    void SendPendingTexts();
    void ResetOnPowerLoss();
    void ClearDataBlocks();
    void ClearPerformanceAreas();
    void ClearFlightPlanData();
    void ResetOutputs();
    void SetClearFlag(int side);
    void Note(const char* operation) const;
    // Names the operation to the call observer, then runs it.
    void Call(void (CDualFmc::*operation)(), const char* name);

    // FMGS debug pages
    void WriteDebugPages();

    // FMS power memory of one side.
    struct FmsPower
    {
        std::uint8_t power;
        double onTime; // s
    };

    FmcSharedData m_activeData;
    FmcSharedData m_secondaryData;
    CWayPoint m_wayPointBuffer;
    double m_stepTime = 0.0; // s
    KW_Remember m_unpowered;
    McduKeyRecord* m_keyRecords[kSideCount] = {};
    FmsPower m_fmsPower[kSideCount] = {};
    bool m_a320Family = false;

    // Speed limits.
    double m_vmoKt = 0.0;
    double m_vmo = 0.0; // m/s
    double m_vmoInUseKt = 0.0;
    double m_vmoInUse = 0.0; // m/s
    double m_mmoCasKt = 0.0;
    double m_mmoCas = 0.0; // m/s
    double m_mmo = 0.0;
    double m_vmoMach = 0.0;
    double m_mmoInUse = 0.0;

    int m_cyclePhase = 0;

    // Descent-speed memories.
    double m_descentSpeedFloor = 0.0; // m/s
    bool m_decelerateLatch = false;
    double m_decelerateSpeed = 0.0; // m/s
    double m_lastToTargetSpeed = 0.0;
    double m_lastToTargetIas = 0.0;

    std::unique_ptr<McduManagerInterface> m_mcdu[kSideCount];
    CRouteManager m_activeRoute;
    CPerformanceManager m_activePerformance;
    CAtmosphere m_atmosphere;
    CRouteManager m_secondaryRoute;
    CPerformanceManager m_secondaryPerformance;
    int m_screenSide = 0;
    bool m_initialised = true;

    // ND transfer state.
    int m_transferIndex = 0;
    int m_roundRobinIndex = 0;
    int m_roundRobinHoldCount = 0;

    // Steering memories.
    KW_Remember m_sequencedMemory;
    double m_fadeTimer = 0.0;
    double m_steeringCommand = 0.0; // degrees

    bool m_endOfFlightDone = false;
    bool m_endOfFlightReportWritten = false;
    int m_lastRouteVersion = 0;
    std::uint8_t m_previousLightTest = 0;
    GenericSimSharedMemory* m_record = nullptr;
    KWP0001_02_InitMessage* m_initMessage = nullptr;
    WayPointManager m_wayPointManager;

    // Phase-event timers.
    double m_levelAccumulator = 0.0;        // s
    double m_atCruiseLevelTimer = 0.0;      // s
    double m_todPassedTimer = 0.0;          // s
    double m_newDestinationTimer = 0.0;     // s
    double m_cruiseAltitudeChangedTimer = 0.0; // s
    double m_initPageTimer = 0.0;           // s
    double m_approachActivationTimer = 0.0; // s
    double m_previousCruiseAltitude = 0.0;  // m

    std::uint32_t m_updateCounter = 0;
    std::uint32_t m_dirToHoldUntil = 0;
    bool m_tocDeleted = false;

    // Configuration speeds (m/s).
    double m_configurationMaximum = 0.0;
    double m_configurationMinimum = 0.0;
    double m_configurationTarget = 0.0;
    int m_a320ConfigurationIndex = 0;

    LogFileClass m_log;
    FmcHelpText* m_savedHelpText = nullptr;
    KW_Remember m_messageClearMemory[kSideCount]; // key-record byte 0
    KW_Remember m_clrMemory[kSideCount];          // key-record byte 1
    KW_Remember m_presetEdgeMemory;

    CMessages m_messages[kSideCount];

    // Speed memories.
    double m_speedLimit = 0.0;      // m/s
    double m_selectedSpeedKt = 0.0;
    double m_selectedSpeed = 0.0;   // m/s
    double m_goAroundRampLow = 0.0; // m/s
    double m_goAroundRamp = 0.0;    // m/s
    double m_presetTimer = 0.0;     // s

    double m_powerOffDelayTimer = 0.0;
    KW_Remember m_holdCircuitMemory;

    FmcCallObserver* m_callObserver = nullptr;

    // Output groups: steps of the speed targets and of the ND transfer
    void SetTakeoffSpeedTarget();
    void SetClimbCruiseSpeedTarget();
    void SetAutoflightSpeedTarget();
    void SetDescentSpeedTarget();
    void SetApproachSpeedTarget();
    void SetGoAroundSpeedTarget();
    double CasForMach(double mach, double altitude) const;
    // The waypoint whose speed the aircraft flies towards: the TO waypoint, or past an (ETP) the
    // point after it, so that the point marked on a leg changes nothing of the speed flown on it.
    CWayPoint* SpeedTargetWayPoint();
    void PublishPreset(bool entered, int value);
    bool SendPreset(bool entered, int value);
    void SendToBox();
    void SendNdWaypointRecord(int index, int activeCount, int secondaryCount);
    void SendCrossTrackError();
    void SendFplnTopWaypoints();
    void SendDirToUpdate();
    void SendHoldState();
    void SendLevelOffPoint();
    void SendDescentEndPoint();
    void SendIlsApproachFlag();
    void SendDescentMonitorPoint();
    void SendSecPageFlag(int side);

    // Repositioning jumps
    bool SequenceActivePlanTo(CWayPoint& target, bool tod, double predicted);

    // FMGS debug pages: one line (1..20) of the record's debug display.
    void WriteDebugLine(int line, const char* format, ...) __attribute__((format(printf, 3, 4)));
};
