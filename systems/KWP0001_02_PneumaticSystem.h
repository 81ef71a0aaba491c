#pragma once
// The air systems of the aircraft: it owns the cabin, the zone temperature control, the bleed and pack
// air network and the cabin pressure controller, and adds the wing and engine anti-ice, the ram-air
// valve, the bleed monitor of each side, the overhead lamps, the inoperative texts and the air systems'
// output block. The systems executive builds and initialises it and never steps it.
#include "core/EngineeringFilter.h"
#include "core/InopSystem.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/KW_Remember.h"
#include "core/RecordInputs.h"
#include "systems/CabinPressureController.h"
#include "systems/KWP0001_02_Cabin.h"
#include "systems/KWP0001_02_Ecs.h"
#include "systems/KWP0001_02_ElectricalInterface.h"
#include "systems/KWP0001_02_PackSystem.h"

#include <cstdint>
#include <memory>

struct CockpitPanelArea;
struct GenericSimSharedMemory;

class KWP0001_02_PneumaticSystem
{
public:
    static constexpr int kMessageSlot = 23;
    static constexpr int kWingAiInop = 936418;
    static constexpr int kEng1BleedInop = 9745618;
    static constexpr int kEng2BleedInop = 92345617;
    static constexpr int kPack12Inop = 3476345;
    static constexpr int kPack1Inop = 976418;
    static constexpr int kPack2Inop = 972418;
    static constexpr int kCabPr12Inop = 453536;
    static constexpr int kCabPr1Inop = 4573536;
    static constexpr int kCabPr2Inop = 56573536;

    explicit KWP0001_02_PneumaticSystem(GenericSimSharedMemory* record);
    ~KWP0001_02_PneumaticSystem();

    KWP0001_02_PneumaticSystem(const KWP0001_02_PneumaticSystem&) = delete;
    KWP0001_02_PneumaticSystem& operator=(const KWP0001_02_PneumaticSystem&) = delete;

    static void RegisterVersion();
    void Initialise();
    void Step(double dt);

    double GetHotAirTemperature(int side) const { return m_ecs.GetHotAirTemperature(side); }
    void ReadDuct(int index, DuctReading& out) const { m_packs.ReadDuct(index, out); }
    double GetInflow() const { return m_inflow; }
    double GetOutflowCoefficient() const { return m_outflowCoefficient; }
    double GetLeak() const { return m_cabin.GetLeak(); }
    bool IsNegativeReliefOpen() const { return m_cabinOutput.negativeRelief; }

    const CabinOutput& GetCabinOutput() const { return m_cabinOutput; }
    bool IsSafetyValveOpen() const { return m_safetyValveOpen; }
    double GetEngineAntiIceHeat(int side) const { return m_antiIceHeat[side != 0 ? 1 : 0]; }
    double GetNacelleWarmUp(int side) const { return m_nacelleWarmUp[side != 0 ? 1 : 0]; }
    bool IsInFlight() const { return m_inFlight; }
    double GetTimeStep() const { return m_timeStep; }

private:
    void Update();
    void UpdateLamps(bool powered, bool test);
    void UpdateAntiIce();
    void UpdateFaults();
    void UpdateInop();
    void BleedMonitor(int side);
    void WriteOutputs();
    void SetInop(bool shown, const char* name, int id);

    std::unique_ptr<KWP0001_02_InitMessage> m_startMessage;
    KWP0001_02_ElectricalInterface m_load66;
    KWP0001_02_ElectricalInterface m_load67;
    KWP0001_02_ElectricalInterface m_load64;
    KWP0001_02_ElectricalInterface m_load65;
    std::unique_ptr<InopSystem> m_inop;
    std::unique_ptr<EngineeringFilter> m_cabinRateLag;
    double m_timeStep = 0.0;
    GenericSimSharedMemory* m_record = nullptr;
    std::uint8_t* m_lamps = nullptr;
    const CockpitPanelArea* m_panel = nullptr;
    KWP0001_02_Cabin m_cabin;
    KWP0001_02_Ecs m_ecs;
    KWP0001_02_PackSystem m_packs;
    CabinPressureController m_controller;
    CabinOutput m_cabinOutput;
    double m_outflowValve1 = 0.0;
    double m_outflowValve2 = 0.0;
    bool m_wingAntiIceOn = false;
    bool m_wingAntiIceFault = false;
    bool m_ramAirOn = false;
    bool m_wingAntiIceButton = false;
    bool m_inFlight = false;
    bool m_controller1Active = false;
    bool m_controller2Active = false;
    KW_Remember m_onGround;
    bool m_ditching = false;
    bool m_safetyValveOpen = false;
    bool m_engineAntiIceOn[2] = {};
    bool m_panelByte11 = false;
    double m_antiIceHeat[2] = {};
    double m_nacelleWarmUp[2] = {};
    // Step inputs and selections held between steps.
    double m_inflow = 0.0;
    double m_outflowCoefficient = 0.0;
    double m_cockpitSelected = 24.0;
    double m_cabinSelected = 24.0;
    bool m_controllerPowered = false;
    RecordInputCheck m_inputCheck{"KWP0001_02_PneumaticSystem"};
};
