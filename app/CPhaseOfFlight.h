#pragma once
// Flight phase monitor: decides the general (1..10), FMGS (0..8) and ECAM (1..11) flight
// phases from the aircraft's state in the shared record, writes the three phase words back
// into the record and fills the phase-of-flight page of the data screen.
#include "core/LogFileClass.h"
#include "core/SteppedModel.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstdint>

class CPhaseOfFlight : public SteppedModel
{
public:
    enum GeneralPhase
    {
        kParked = 1,
        kTaxi = 2,
        kTakeOff = 3,
        kInitClimb = 4,
        kClimb = 5,
        kCruise = 6,
        kDescent = 7,
        kApproach = 8,
        kLanding = 9,
        kRollOut = 10,
    };
    enum FmgsPhase
    {
        kFmgsUndetermined = 0,
        kFmgsPreflight = 1,
        kFmgsTakeOff = 2,
        kFmgsClimb = 3,
        kFmgsCruise = 4,
        kFmgsDescent = 5,
        kFmgsApproach = 6,
        kFmgsGoAround = 7,
        kFmgsDone = 8,
    };
    enum EcamPhase
    {
        kEcamParked = 1,
        kEcamTaxi = 2,
        kEcamTakeOff = 3,
        kEcam80Knots = 4,
        kEcamLiftOff = 5,
        kEcamAirborne = 6,
        kEcamLanding = 7,
        kEcamTouchdown = 8,
        kEcamFlightEnd = 9,
        kEcamShutDown = 10,
        kEcamAtGate = 11,
    };
    static constexpr int kNameSize = 100;
    static constexpr int kDataScreenPage = 31;

    // The deciding instance: general and ECAM phase words start at PARKED.
    explicit CPhaseOfFlight(GenericSimSharedMemory* record);
    // An instance without a record, given one later with SetRecord.
    CPhaseOfFlight();
    ~CPhaseOfFlight() = default;

    CPhaseOfFlight(const CPhaseOfFlight&) = delete;
    CPhaseOfFlight& operator=(const CPhaseOfFlight&) = delete;

    // Only the pointer: no phase word is written.
    void SetRecord(GenericSimSharedMemory* record) { m_record = record; }

    // One determination of the three phases; dt in seconds.
    const char* GetStepName() const override { return "CPhaseOfFlight::Update"; }
    void Update(double dt) override;

    void SetPhaseOfFlightForFmgs(int phase);
    void SetPhaseOfFlightForEcam(int phase);
    void SetFlightPhaseWord(int phase);
    void ClearLatches();

    // Each copies the name into the name text and returns it (the next call overwrites it).
    const char* GetGeneralPhaseName(int phase);
    const char* GetFmgsPhaseName(int phase);
    const char* GetEcamPhaseName(int phase);

    // Conditions and timers, as found by the last update.
    bool IsOnGround() const { return m_onGround; }
    bool IsRawOnGround() const { return m_rawOnGround; }
    bool IsEngineRunning() const { return m_engineRunning; }
    bool AreBothEnginesRunning() const { return m_bothEnginesRunning; }
    bool IsTakeOff() const { return m_takeOff; }
    bool IsTaxi() const { return m_taxi; }
    bool IsFlying() const { return m_flying; }
    bool IsLevel() const { return m_level; }
    bool IsLongOnGround() const { return m_longOnGround; }
    bool IsLongInAir() const { return m_longInAir; }
    double GetGroundTime() const { return m_groundTime; }
    double GetAirTime() const { return m_airTime; }
    bool IsCruiseLatched() const { return m_cruiseLatch; }
    bool IsDescentLatched() const { return m_descentLatch; }
    bool IsLandingLatched() const { return m_landingLatch; }
    bool IsEcamHeightLatched() const { return m_ecamHeightLatch; }

    static void RegisterVersion();

private:
    void HandleReposition();
    void EvaluateConditions();
    void DetermineGeneralPhase();
    void DeterminePhaseOfFlightForFmgs();
    void FmgsSpecialCases(int generalPhase, int& fmgsPhase);
    void DeterminePhaseOfFlightForEcam();
    void UpdateDataPage();
    bool IsTopOfDescent() const;
    void LogFmgs(const char* tail);
    const char* CopyName(const char* name);

    char m_name[kNameSize] = {};
    bool m_onGround = false;
    bool m_enginesRunning = false;
    bool m_parkingBrake = false;
    bool m_takeOff = false;
    bool m_taxi = false;
    bool m_firstFlaps = false;
    bool m_secondFlaps = false;
    bool m_flying = false;
    bool m_level = false;
    bool m_cruiseLatch = false;
    bool m_descentLatch = false;
    bool m_landingLatch = false;
    bool m_gearNotAllRetracted = false;
    double m_height = 0.0;
    double m_altitude = 0.0;
    double m_speed = 0.0;
    double m_verticalVelocityDown = 0.0;
    bool m_longOnGround = false;
    bool m_longInAir = false;
    double m_groundTime = 0.0;
    double m_airTime = 0.0;
    double m_oneEngineTime = 0.0;
    double m_twoEngineTime = 0.0;
    bool m_rawOnGround = true;
    bool m_engineRunning = false;
    bool m_repositionHandled = false;
    bool m_ecamHeightLatch = false;
    bool m_bothEnginesRunning = false;
    GenericSimSharedMemory* m_record = nullptr;
    int m_lastFmgsPhase = 0;
    LogFileClass m_log;
};
