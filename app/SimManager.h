#pragma once
// The run-state manager: owns the run state and the run-state word of the shared record and
// is the one writer of the run-state request area, through which the main program asks the
// models to reposition the aircraft, take new values, hold quantities still, start the
// engines or align the inertial reference. It also saves and restores the aircraft's state
// in the [AIRCAFT] section of a scenario file (ScenarioAircraftSection).
#include "app/AirReposition.h"
#include "app/CPhaseOfFlight.h"
#include "app/GroundReposition.h"
#include "app/ScenarioAircraftSection.h"
#include "core/KW_ErrorReport.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstdint>
#include <string>

class Ini_File_Reader;
class SettingsFileClass;

class SimManager : public KW_ErrorReport
{
public:
    enum State
    {
        kUnknown = 0,
        kCrashed = 1,
        kFrozen = 2,
        kNormal = 3,
        kResetting = 4,
        kLoadedNotReady = 5,
        kNotLoaded = 6,
        kRunning = 7,
    };
    // Run-state word values besides the states.
    static constexpr std::int32_t kWordRepositionDoneOnHold = 9;

    // Request types: each names a quantity with a value slot and, for some, a hold flag.
    enum RequestType
    {
        kAltitude = 1,
        kSpeed = 2,
        kLatitude = 3,
        kLongitude = 4,
        kHeading = 5,
        kValue6 = 6,
        kValue7 = 7,
        kValue8 = 8,
        kValue9 = 9,
        kFuel = 10,
        kStabiliserTrim = 11,
        kValue12 = 12,
        kValue13 = 13,
        kZeroFuelWeight = 14,
        kGroundElevation = 15,
    };

    // Updates for which a panel request stays set.
    static constexpr std::int32_t kRequestHoldSteps = 16;

    // What a total freeze request asks for.
    enum class FreezeMode
    {
        kFreeze = 0,
        kRelease = 1,
        kToggle = 2,
    };
    // What a reset request asks for.
    enum class ResetMode
    {
        kReset = 0,
        kEndReset = 1,
        kToggle = 2,
    };
    // The steps of the reset hold: it begins, waits for the models' acknowledgements, ends.
    enum class ResetHoldStep
    {
        kBegin = 0,
        kEnd = 1,
        kAwaitAcknowledgements = 2,
    };
    // What a scenario restore did: refused the section (nothing requested), or requested a
    // reposition on the ground or in the air.
    enum class RestoreResult
    {
        kRefused,
        kOnGround,
        kInAir,
    };

    SimManager();
    explicit SimManager(GenericSimSharedMemory* record);
    ~SimManager() = default;

    SimManager(const SimManager&) = delete;
    SimManager& operator=(const SimManager&) = delete;

    void SetRecord(GenericSimSharedMemory* record);
    bool IsAttached() const { return m_attached; }

    // Run state.
    void SetState(std::int32_t value);
    std::int32_t GetState();
    bool ChangeState(std::int32_t newState);
    bool RequestTotalFreeze(FreezeMode mode);
    bool RequestReset(ResetMode mode);
    bool RequestNormal();
    bool IsReady() const;
    bool IsFrozenOrNormal() const;
    bool IsNotResetting() const;
    // True from the flight model's crash report until a reposition has been requested.
    bool IsCrashed() const { return m_state == kCrashed; }
    static const char* GetStateName(std::int32_t state);
    void ResetHold(ResetHoldStep step);

    // Every model step.
    void Update();

    // Panel requests, each held for the next kRequestHoldSteps updates.
    void RequestEngineStart();
    void RequestAdiruAlign();
    void RequestPanel3();
    void RequestPanel4();
    void RequestAllPanels();

    // Value requests and hold flags by request type. A value that is not a finite number is
    // refused (false, with the error text).
    bool SetRequestValue(int type, double value);
    void SetFreezeFlag(int type, std::uint8_t flag);
    bool GetFreezeFlag(int type) const;

    // A reposition requests nothing and gives false, with the error text naming the value,
    // unless the record is attached and every requested value is a finite number within what
    // the flight model takes: latitude -90..90, longitude -180..180 degrees, altitude
    // -2000..30000 m, speed 0..5000 m/s.
    bool RepositionOnGround(const GroundReposition& reposition);
    bool RepositionInAir(const AirReposition& reposition);

    // The [AIRCAFT] section of a scenario file. Saving gives false when there is no file or a
    // line could not be written; restoring gives where the aircraft was repositioned, or
    // kRefused without a file, when the file cannot be read, when it has no [AIRCAFT] section
    // or when a value of it is refused (then nothing is requested and the error text says so).
    bool SaveAircraftState(SettingsFileClass* file);
    RestoreResult RestoreAircraftState(SettingsFileClass* file);
    // Reads and checks the section of the named file without touching any record (it needs
    // none): false, with the error text, when the file cannot be read or the section refuses
    // it (ScenarioAircraftSection::Read). The error text's second line is the refusal, naming
    // the section.
    bool ReadAircraftState(const char* fileName, AircraftScenario& state);
    bool ReadAircraftState(Ini_File_Reader& reader, AircraftScenario& state, std::string& reason);
    // Requests the repositions and values of a section read by ReadAircraftState.
    void ApplyAircraftState(const AircraftScenario& state);

    bool IsAirborne() const;
    void SetGroundFlags(bool onGround);
    void ClearGroundFlags();
    bool IsGroundPowerAvailable() const;
    bool IsSlowOnGround() const;
    void RefreshGroundPower();
    void ClearGroundPower(bool keep);
    double GetFuel() const;
    double GetZeroFuelWeight() const;
    const char* EngineStartStatus();
    const char* AdiruStatus() const;
    const char* GroundPowerStatus() const;

    // Panel presets: each sets a fixed group of cockpit switch bytes.
    void PresetAdirsPanel();
    void PresetEngineStartSwitches();
    void PresetPanelSwitches();
    void PresetFcuPanelSwitches();
    void PresetFuelPanel();

    // The monitor that sets the FMGS and ECAM phases on a reposition.
    CPhaseOfFlight& GetPhaseMonitor() { return m_phaseMonitor; }
    std::int32_t GetRequestHold() const { return m_requestHold; }
    std::int32_t GetPreviousState() const { return m_previousState; }
    std::int32_t GetStallCount() const { return m_stallCount; }

    static void RegisterVersion();

private:
    void UpdateRunState();
    void ClearRequests();
    void ClearPanelRequests();
    // A reposition requested while CRASHED: RESETTING until the flight model has applied it.
    void ResetFromCrash();
    void StartRequestHold() { m_requestHold = kRequestHoldSteps; }
    RequestValueSlot* ValueSlot(int type) const;
    HoldFlagSlot* HoldFlag(int type) const;
    void SetHold(int type, std::uint8_t flag);
    std::uint8_t HoldValue(int type) const;
    bool AllHoldsAcknowledged() const;

    GenericSimSharedMemory* m_record = nullptr;
    SimRequestArea* m_requests = nullptr;
    bool m_attached = false;
    std::int32_t m_state = kUnknown;
    std::int32_t m_previousState = kUnknown;
    CPhaseOfFlight m_phaseMonitor;
    std::uint8_t m_savedHolds[4] = {}; // hold flags 10, 1, 2 and 3/4
    std::uint32_t m_lastStepCount = 0;
    std::int32_t m_stallCount = 0;
    std::int32_t m_requestHold = 0;
    std::int32_t m_acknowledgementWait = 0;
    bool m_pendingFreeze = false;
    std::int32_t m_stateBeforeCrash = kUnknown;
    bool m_resettingFromCrash = false;
    char m_statusText[64] = {};
};
