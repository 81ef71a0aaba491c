#pragma once
// The autobrake and brake indication. The LO, MED and MAX buttons select a mode that arms with
// green pressure (or a charged accumulator) and a valid measured deceleration, brakes after
// touchdown once the spoilers deploy, and becomes a rejected-take-off mode after more than 40 s on
// the ground with an engine running. With the parking brake it writes the brake demand (0 to 1)
// that the undercarriage adds the toe brakes to, and drives the brake lamps and inoperative texts.
#include "core/InopSystem.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/KW_Remember.h"
#include "core/RecordInputs.h"
#include "systems/KWP0001_02_ElectricalInterface.h"

#include <cstdint>
#include <memory>

struct GenericSimSharedMemory;

class KWP0001_02_AutoBrake
{
public:
    enum AutoBrakeState : std::int32_t
    {
        Off = 0,
        Armed = 1,
        Unused = 2,
        Braking = 3,
        Unpowered = 4,
        Rto = 5
    };
    enum AutoBrakeMode : std::int32_t
    {
        Lo = 0,
        Med = 1,
        Max = 2,
        None = 3
    };
    static constexpr int kMessageSlot = 19;
    static constexpr int kLoad = 44;
    static constexpr int kAutoBrkInop = 645663236;
    static constexpr int kNormBrkInop = 345345342;

    explicit KWP0001_02_AutoBrake(GenericSimSharedMemory* record);
    virtual ~KWP0001_02_AutoBrake();

    KWP0001_02_AutoBrake(const KWP0001_02_AutoBrake&) = delete;
    KWP0001_02_AutoBrake& operator=(const KWP0001_02_AutoBrake&) = delete;

    void Initialise();
    void Update(double dt);
    void Reset();

    virtual bool ArmConditions();
    virtual void UpdateInop();

    std::int32_t GetState() const { return State; }
    std::int32_t GetMode() const { return Mode; }
    bool IsOnGround() const { return OnGround; }
    bool IsAccumulatorCharged() const { return AccumulatorCharged; }
    double GetMeasuredDecel() const { return MeasuredDecel; }

    static void RegisterVersion();

private:
    // The toe brakes, kept within 0 .. 1 (0 when not finite).
    double ToeBrake(bool left);
    void CheckReposition();
    double ParkingBrakeDemand();
    void UpdateBrakePressureLamp();
    std::int32_t SelectMode();
    void UpdateGround();
    bool UpdateRtoTimer();
    double RunStateMachine();
    double ModeDemand();
    bool ReadDeceleration();
    bool Disarm();
    bool DecelLamp(std::int32_t mode) const;
    void UpdateLamps(std::int32_t mode);
    void SetPressureFlags(bool okA, bool okB);
    void UpdateBrakeTemperatures();

    std::unique_ptr<InopSystem> Inop;
    std::int32_t State = Unpowered;
    std::int32_t Mode = None;
    bool DecelValid = false;
    bool RtoBraking = false;
    bool SurfacesDeployed = false;
    bool BrakingNow = false;
    bool BrakesHot = false;
    bool FansOn = false;
    bool RtoArmed = false;
    double MeasuredDecel = 0.0;
    double TimeStep = 0.0;
    bool GreenOk = false;
    bool AccumulatorCharged = true;
    bool OnGround = false;
    std::uint8_t* Lamps = nullptr;
    std::uint8_t* Panel = nullptr;
    std::unique_ptr<KWP0001_02_InitMessage> StartMessage;
    KWP0001_02_ElectricalInterface Power;
    KW_Remember ButtonEdges[3];
    std::unique_ptr<KWP0001_02_ArincBus> DataBus;
    KW_Remember RepositionEdge;
    GenericSimSharedMemory* Record;
    double BrakingTime = 0.0;
    double AirborneTime = 0.0;
    double RtoTimer = 0.0;
    bool NoEngineRunning = true;
    double AccumulatorTime = 3600.0;
    RecordInputCheck InputCheck{"KWP0001_02_AutoBrake"};
};
