#pragma once
// The hydraulic system monitoring unit: reports each system's reservoir, fire-valve,
// pressure and engine-pump status into the record, raises the engine pumps' low-pressure
// warnings after a delay, keeps the hydraulic entries of the inoperative-systems list and
// decides when the electric pumps run.
#include "core/InopSystem.h"

#include <cstdint>
#include <memory>

class HydraulicCircuit;
struct GenericSimSharedMemory;

class Hsmu
{
public:
    static constexpr int kGreen = 0;
    static constexpr int kBlue = 1;
    static constexpr int kYellow = 2;
    static constexpr int kPumpPositions = 4;

    static constexpr double kLowPressureDelay = 10.0;  // s
    static constexpr double kGreenAutoRunLimit = 25.0; // s
    static constexpr double kDoorRunTime = 20.0;       // s

    void Initialise(GenericSimSharedMemory* record);
    // Monitors circuit i (0 green, 1 blue, 2 yellow); nothing while the simulation is frozen.
    void Step(double dt, const HydraulicCircuit& circuit, int system);
    // Whether the electric pump of system i runs: the circuit's auxiliary pressure input.
    bool ElectricPump(int system, std::uint8_t autoSwitch, std::uint8_t pumpSwitch, std::uint8_t busPowered);
    void Release();

    void ResetGreenAutoTimer() { GreenAutoTimer = 0.0; }

private:
    bool GreenAutoRun();
    bool DoorRun();
    void UpdatePumpLow(int position, int switchIndex, bool engineRunning, double pumpPressure);
    void UpdateInopList();

    const HydraulicCircuit* CurrentCircuit = nullptr;
    std::unique_ptr<InopSystem> Inop;
    double TimeStep = 0.0;
    GenericSimSharedMemory* SharedRecord = nullptr;
    std::uint8_t* PanelLamps = nullptr;
    std::uint8_t* PanelSwitches = nullptr;
    double GreenAutoTimer = 0.0;
    bool GreenEnginePumpLow = false;
    bool GreenElecPumpRunning = false;
    double PumpLowTimers[kPumpPositions] = {};
    bool DoorState = false;
    double DoorTimer = 0.0;
    bool PumpLow[kPumpPositions] = {};
};
