#pragma once
// The engine subsystem: owns every engine model of both positions, steps the type that the
// record's engine type selects, and publishes the engine records, the engine forces, the bus-3
// engine signals, the engine-panel lamps, the start faults and the fuel used.
#include "core/KW_Remember.h"
#include "core/SteppedModel.h"
#include "engines/EngineModel.h"
#include "engines/GenericEngineInputs.h"
#include "engines/KWP0001_A330_FADEC.h"
#include "systems/DataDisplay.h"
#include "systems/KWP0001_02_ElectricalInterface.h"

#include <cstdint>

struct GenericSimSharedMemory;
class KWP0001_02_ArincBus;
class KWP0001_02_InitMessage;
class SimpleEngineModel;
class Trent700Engine;
class Cf6Engine;
class Pw4000Engine;

class KWP0001_02_Engines : public SteppedModel
{
public:
    static constexpr int kMessageSlot = 12;
    static constexpr int kFirstLri = 54; // engine 1; engine 2 is 55
    static constexpr int kFirstLoad = 54;
    static constexpr int kBus = 3;
    static constexpr int kTrent700 = 0;
    static constexpr int kCf6 = 1;
    static constexpr int kPw4000 = 2;
    static constexpr int kDebugPageId = 12;

    // Data bus 3 engine signals.

    static constexpr double kFadecResetTime = 20.0;  // s of repeated running resets after a start request
    static constexpr double kFadecPowerTime = 300.0; // s of FADEC power after power-up on the ground
    static constexpr double kEngineArm = 9.7;        // m, lateral arm of each engine

    explicit KWP0001_02_Engines(GenericSimSharedMemory* record);
    ~KWP0001_02_Engines();

    KWP0001_02_Engines(const KWP0001_02_Engines&) = delete;
    KWP0001_02_Engines& operator=(const KWP0001_02_Engines&) = delete;

    static void RegisterVersion();
    const char* GetStepName() const override { return "KWP0001_02_Engines::Update"; }
    void Update(double dt) override;

    // Shared by the steps of the engine types.
    bool UpdateFadecPower(int side, bool modeSelector, bool startAir);
    void UpdateStartFaults(int side);
    void IntegrateFuelUsed(int side, double dt);
    void ResetFuelUsed(int side);
    void ComputeEngineForces();
    double ComputeLeverRate(int side, int n);

    // Read-outs for the owner's tests and the debug pages.
    double GetFuelUsed(int side) const { return FuelUsed[Side(side)]; }
    double GetLeverRate(int side) const { return LeverRate[Side(side)]; }
    double GetFadecResetTimer() const { return FadecResetTimer; }
    bool IsEprEngineType() const { return EprEngineType; }
    bool GetN1ModeLatch(int side) const { return N1ModeLatch[Side(side)]; }
    const EngineInputBlock& GetEngineInputs() const { return Inputs; }
    const GenericEngineInputs& GetGenericInputs(int side) const { return GenericInputs[Side(side)]; }
    EngineModel* GetTypeModel(int type, int side) const;
    SimpleEngineModel* GetGenericModel(int side) const { return GenericEngines[Side(side)]; }
    KWP0001_A330_FADEC* GetFadec(int side) const { return Fadecs[Side(side)]; }

    static double N1ModeLimit(double limit, double temperature);

private:
    static int Side(int side) { return side < 0 ? 0 : side > 1 ? 1 : side; }
    static std::uint8_t Byte(bool b) { return b ? 1 : 0; }
    // A double into the side's slot of an engine signal on data bus 3.
    void PutSignal(int signal, int side, double value, std::uint8_t valid);

    void ResetState();
    void InitialiseFadecData();
    void UpdateStartRequestLamp();
    void UpdateFireAndFaultLamps();
    void UpdateManStartAndN1ModeLamps();
    double LeverAngle(int side) const;
    double LeverInputCopy(int side) const;
    double ManifoldPressure(int side) const;

    // The step of the A330 engine types.
    void StepTrentEngines(double dt) { StepTableEngines(kTrent700, dt); }
    void StepCf6Engines(double dt) { StepTableEngines(kCf6, dt); }
    void StepPw4000Engines(double dt) { StepTableEngines(kPw4000, dt); }
    void StepTableEngines(int type, double dt);
    void OutputTableEngineBus(int type, int side, double dt, const EngineOutputBlock& out);
    void UpdateLeverPredictions(int type);
    double PredictLeverTrent(int side, double rate);
    double PredictLeverCf6(int side, double rate);
    double PredictLeverPw4000(int side, double rate);
    double PredictedLever(int side, double rate) const;

    // The step of the generic engine.
    void StepGenericEngines(double dt);
    void UpdateGenericStartLogic();
    void SetStarterValve(bool pressureOk, bool manualStart, int side);
    void OutputGenericBus(double dt);

    // The debug pages.
    void UpdateDebugPage();
    void WriteOverviewPage();
    void WriteThrustPage(int side);
    void WriteFadecPage(int side);
    void WriteThrustLimitPage();

    GenericEngineInputs GenericInputs[2] = {};
    SimpleEngineModel* GenericEngines[2] = {};
    KWP0001_A330_FADEC* Fadecs[2] = {};
    KWP0001_02_InitMessage* InitMessage = nullptr;
    Trent700Engine* TrentEngines[2] = {};
    Cf6Engine* Cf6Engines[2] = {};
    Pw4000Engine* Pw4000Engines[2] = {};
    double TimeStep = 0.0;
    bool EprEngineType = false;
    bool EngineFault[2] = {};
    AutothrustLeverBlock Autothrust[2];
    double YawMomentDeadBand = 300000.0; // N m
    bool ManualStart[2] = {};
    bool N1ModeLatch[2] = {};
    GenericSimSharedMemory* SharedRecord = nullptr;
    KW_Remember MasterSwitchMemory[2];
    double FadecResetTimer = 0.0;
    struct ThrustLoss
    {
        double Bleed = 0.0;
        double AntiIce = 0.0;
    } ThrustLosses[2];
    KW_Remember FadecPowerMemory[2];
    double FadecPowerTimer[2] = {};
    KWP0001_02_ArincBus* EngineDataBus = nullptr;
    KWP0001_02_ElectricalInterface Loads[2];
    double FuelUsed[2] = {};
    std::int32_t StartRequestLampCounter = 0;
    double ModelN1[2] = {};
    double ModelEpr[2] = {};
    EngineInputBlock Inputs;
    EngineOutputBlock Outputs = {};
    std::int32_t LeverRateCounter = 0;
    double PreviousLeverAngle[2] = {};
    double LeverRate[2] = {};
    EnginePrediction Predictions[2] = {};
    DataDisplay Display;
};
