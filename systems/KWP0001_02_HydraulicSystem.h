#pragma once
// The aircraft's three hydraulic systems, green, blue and yellow: each a hydraulic circuit
// with its engine-driven and electric pumps and its flow demand from the moving surfaces,
// slats and flaps, watched by the monitoring unit. It publishes pressures, reservoir levels,
// fluid temperatures, status flags and panel lamps into the record. The systems executive
// builds it and never steps it.
#include "core/EngineeringFilter.h"
#include "core/KWP0001_02_InitMessage.h"
#include "systems/DataDisplay.h"
#include "systems/Hsmu.h"
#include "systems/HydraulicCircuit.h"

#include <cstdint>
#include <memory>

struct GenericSimSharedMemory;

class KWP0001_02_HydraulicSystem
{
public:
    static constexpr int kSystemCount = 3; // 0 green, 1 blue, 2 yellow
    static constexpr int kSurfaceCount = 5;
    static constexpr int kLampCount = 20;
    static constexpr int kMessageSlot = 14;
    static constexpr int kDebugPageId = 14;

    explicit KWP0001_02_HydraulicSystem(GenericSimSharedMemory* record);
    ~KWP0001_02_HydraulicSystem();

    KWP0001_02_HydraulicSystem(const KWP0001_02_HydraulicSystem&) = delete;
    KWP0001_02_HydraulicSystem& operator=(const KWP0001_02_HydraulicSystem&) = delete;

    static void RegisterVersion();

    void Initialise();
    void Step(double dt);
    void ResetAllHeat();

    const HydraulicCircuit& GetCircuit(int system) const { return Circuits[system]; }
    // The annunciator light test of the panel as the lamps see it (light test and DC 1).
    bool GetLightTestLamp() const { return HydLightTestLamp; }

private:
    void StepCircuit(int system);
    void UpdatePanelLamps();
    void WriteDebugPage();

    Hsmu Monitor;
    HydraulicCircuit Circuits[kSystemCount];
    std::unique_ptr<KWP0001_02_InitMessage> StartupMessage;
    EngineeringFilter SurfaceFilters[kSurfaceCount];
    double SurfaceRates[kSurfaceCount] = {};
    double TimeStep = 0.0;
    bool Dc1Powered = false;
    bool GreenReservoirEmpty = false;
    bool HydLightTestLamp = false;
    GenericSimSharedMemory* SharedRecord;
    std::uint8_t* HydPanelLamps = nullptr;
    std::uint8_t* HydPanelSwitches = nullptr;
    DataDisplay Page;
};
