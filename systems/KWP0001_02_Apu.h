#pragma once
// The aircraft's auxiliary power unit: the APU block wrapped in its electronic control box (ECB),
// which opens the air intake flap, latches the start, keeps the unit running for a cooling time
// after the master switch goes off and drives the APU panel lamps. It serves the A330 (aircraft
// types 7 to 9) and the A320 family (types 10 to 13). The systems executive builds it and never
// steps it.
#include "core/EngineeringFilter.h"
#include "core/InopSystem.h"
#include "core/KWP0001_02_InitMessage.h"
#include "systems/DataDisplay.h"
#include "systems/blocks/APU.h"

#include <cstdint>
#include <memory>

struct GenericSimSharedMemory;

class KWP0001_02_Apu : public APU
{
public:
    static constexpr int kMessageSlot = 5;
    static constexpr int kDebugPageId = 5;
    static constexpr int kInopId = 748567832;

    // The base only: no record, nothing is read or written.
    KWP0001_02_Apu();
    explicit KWP0001_02_Apu(GenericSimSharedMemory* record);
    ~KWP0001_02_Apu();

    KWP0001_02_Apu(const KWP0001_02_Apu&) = delete;
    KWP0001_02_Apu& operator=(const KWP0001_02_Apu&) = delete;

    static void RegisterVersion();

    // The A330 step.
    void Update(double dt);
    void UpdateForType(double dt, int aircraftType);
    void SetRunning();

    double GetShutdownTimer() const { return ShutdownTimer; }
    int GetTypeCode() const { return TypeCode; }
    double GetFlapPosition() const { return FlapPosition; }
    bool GetStartSelected() const { return StartSelected; }
    bool GetStartCommand() const { return StartCommand; }
    bool GetBleedLatch() const { return BleedLatch; }
    double GetEgtLimit() const { return EgtLimit; }

private:
    void ReadInputsForType(int type);
    void ReadInputsA330();
    void ReadInputsA320();
    void StepFuelTimer();
    double GovernedSpeedA330();
    double GovernedSpeedA320();
    void WriteOutputsForType(int type);
    void WriteOutputsA330();
    void WriteOutputsA320();
    void WriteOutputs(bool a320);
    bool EcbPowered() const;
    bool EcbLogic();
    void EcbLamps();
    bool TrTimerRunning();
    void EgtLimitA330();
    void EgtLimitA320();
    void ReportStateChange();
    void WriteStateFlags();
    void UpdateDebugPage();
    void UpdateInop();
    void BindA330();
    void BindA320();
    bool Frozen() const;

    bool Fault = false;
    bool FirePushButton = false;
    std::int32_t TypeCode = 0;
    std::uint8_t* Panel = nullptr;
    std::uint8_t* Lamps = nullptr;
    bool MasterOn = false;
    bool FlapOpening = false;
    bool StartSelected = false;
    bool StartButton = false;
    bool StartCommand = false;
    bool ShutdownRequest = false;
    double FlapPosition = 0.0;  // %
    double ShutdownTimer = 0.0; // s
    double GeneratorSpeedThreshold = 9000.0;
    std::int32_t LastState = ApuOff;
    double TrTimer = 50400.0; // s
    double FuelTimer = 0.0;   // s
    bool BleedDemand = false;
    bool BleedLatch = false;
    double EgtLimit = 0.0; // deg C
    GenericSimSharedMemory* Record = nullptr;
    std::unique_ptr<KWP0001_02_InitMessage> StartMessage;
    std::unique_ptr<EngineeringFilter> BleedFilter;
    std::unique_ptr<EngineeringFilter> LoadFilter;
    std::unique_ptr<InopSystem> Inop;
    DataDisplay Page;
};
