#pragma once
// The aircraft's electrical network: ten busbars, four AC generators, three batteries, four
// transformer-rectifiers, the 76 electrical loads, the overhead ELEC panel, three malfunction-driven
// faults and the electrical display data. Its construction writes the bus names and numbers and the
// whole load table into the record, which every load interface reads once at its owner's
// construction: it must be built before any other model.

#include "core/record/ElectricalBusRecord.h"
#include "systems/blocks/BatteryModel.h"
#include "systems/blocks/ElectricalBus.h"
#include "systems/blocks/ElectricalGenerator.h"

#include <cstdint>
#include <memory>

struct GenericSimSharedMemory;
struct ElecPanelLampBlock;
class InopSystem;
class KWP0001_02_InitMessage;

struct TransformerRectifierState
{
    double TrVoltage = 0.0; // V
    double TrCurrent = 0.0; // A
    bool TrOn = false;
    std::int32_t TrSource = -1;
};

class ElectricModel
{
public:
    static constexpr int kBusCount = elecbus::kCount;
    static constexpr int kGeneratorCount = 4;
    static constexpr int kBatteryCount = 3;
    static constexpr int kLoadCount = 76;
    static constexpr int kMessageSlot = 13;

    using Bus = elecbus::Bus;
    using enum elecbus::Bus;
    enum Source
    {
        NoSource = -1,
        Gen1Source = 0,
        ExtASource = 1,
        ApuGenSource = 2,
        Gen2Source = 3,
        ExtBSource = 4,
        EmerGenSource = 5,
        Bat1Source = 7,
        Bat2Source = 8,
        ApuBatSource = 9,
        BothBatSource = 10
    };
    enum Generator
    {
        Gen1 = 0,
        Gen2 = 1,
        ApuGen = 2,
        EmerGen = 3
    };
    enum Battery
    {
        Bat1 = 0,
        Bat2 = 1,
        ApuBattery = 2
    };
    // ELEC panel switch bytes.
    enum Switch
    {
        SwBat1 = 0,
        SwBat2 = 1,
        SwApuBat = 2,
        SwGalley2 = 3,
        SwGalley1 = 4,
        SwAcEssFeed = 5,
        SwBusTie = 6,
        SwIdg1 = 7,
        SwIdg2 = 8,
        SwGen1 = 9,
        SwGen2 = 10,
        SwApuGen = 11,
        SwExtA = 12,
        SwExtB = 13
    };
    // Inoperative-systems identifiers.
    static constexpr int kInopGen1 = 1739421;
    static constexpr int kInopGen2 = 173521;
    static constexpr int kInopPartGalley = 189321;
    static constexpr int kInopApuTru = 12313716;

    ElectricModel();
    explicit ElectricModel(GenericSimSharedMemory* record);
    ~ElectricModel();
    ElectricModel(const ElectricModel&) = delete;
    ElectricModel& operator=(const ElectricModel&) = delete;

    bool Bind(GenericSimSharedMemory* record);
    void Initialise();
    // One network step; the systems executive never calls it.
    void Step(double timeStep);

    // Out-of-range numbers give -1, false or 0.
    std::int32_t GetBusSource(int bus) const;
    bool IsBusPowered(int bus) const;
    double GetBusLoad(int bus) const;
    double GetBusVoltage(int bus) const;
    double GetGeneratorLoadPercent(int generator);
    double GetGeneratorTemperature(int generator) const;
    double GetGeneratorFrequency(int generator) const;
    double GetBatteryVoltage(int battery) const;
    double GetBatteryTemperature(int battery) const;
    double GetBatteryCurrent(int battery) const;
    std::int32_t GetBatteryMode(int battery) const;
    const TransformerRectifierState& GetEssTr() const { return m_essTr; }
    bool IsInFlight() const { return m_inFlight; }
    bool IsAcEssShedLatched() const { return m_acEssShedLatch; }
    bool IsDcEssShedLatched() const { return m_dcEssShedLatch; }
    bool IsApuTruFailed() const { return m_apuTruFailed; }
    // Operations the step does not call.
    // Clears the latched APU TR fault.
    void ClearApuTruFault() { m_apuTruFailed = false; }
    // The galley lamps and extra loads of AC 1 (lamps 18, 19, switch 3) and AC 2 (lamps 20, 21,
    // switch 4), from the record's bus table.
    void UpdateAc1Galley();
    void UpdateAc2Galley();
    // Lamp 40 follows the annunciator light test.
    void CopyLampTest();
    // Writes the main buses' sources into the record's bus table by their priority lists, copied to
    // DC 1 and DC 2; AC_ESS takes AC 1's.
    void WriteRecordSources();

    static void RegisterVersion();

private:
    // ElectricalBusDefinition.cpp
    void WriteBusNames();
    void FillLoadTable();
    // ElexAcModel.cpp
    void DistributeAc();
    void DistributeDc();
    void StepBatteries();
    void UpdateBusLoads();
    void ClearBus(int bus);
    void SetBusFrom(int bus, int from);
    void PowerBus(int bus, bool powered, std::int32_t source);
    // ElexPanelInterface.cpp
    void ReadPanel();
    void UpdatePanelLamps();
    void UpdateExternalPowerLamps();
    bool Switch(int n) const;
    std::uint8_t& Lamp(int n);
    // ElexMalf.cpp
    void UpdateInoperativeSystems();
    void UpdateMalfunctions();
    // ElexModelOut.cpp
    void WriteBusTable();
    void WriteDisplayOutputs();

    double m_timeStep = 0.0;
    GenericSimSharedMemory* m_record = nullptr;
    bool m_generatorOnline[3] = {};
    bool m_sourceAvailable[6] = {};
    double m_batteryFaultValues[3] = {};
    double m_ac1ExtraLoad = 0.0;
    double m_ac2ExtraLoad = 0.0;
    bool m_bat1Connected = false;
    bool m_bat2Connected = false;
    bool m_essTrOn = false;
    double m_essTrDelay = 0.0;
    bool m_dcEssPowered = false;
    std::unique_ptr<KWP0001_02_InitMessage> m_startupMessage;
    ElecPanelLampBlock* m_panelLamps = nullptr;
    std::uint8_t* m_panelSwitches = nullptr;
    bool m_busTieSwitch = false;
    bool m_acEssFeedSwitch = false;
    bool m_emergencyGeneratorRunning = false;
    bool m_acEssShedLatch = false;
    bool m_dcEssShedLatch = false;
    bool m_bat1Switch = false;
    bool m_bat2Switch = false;
    bool m_apuBatSwitch = false;
    TransformerRectifierState m_tr1;
    TransformerRectifierState m_tr2;
    TransformerRectifierState m_essTr;
    TransformerRectifierState m_apuTr;
    bool m_tr1Ok = false;
    bool m_tr2Ok = false;
    bool m_essTrOk = false;
    bool m_inFlight = false;
    bool m_extBAvailable = false;
    bool m_extAAvailable = false;
    bool m_acEssFromAc1 = false;
    bool m_acEssFromAc2 = false;
    bool m_batteryCharging[3] = {};
    bool m_galleyShed = false;
    bool m_emerPanelSwitchA = false;
    bool m_emerPanelSwitchB = false;
    bool m_emergencyConfiguration = false;
    bool m_acEssOnBatteries = false;
    ElectricalBus m_buses[kBusCount];
    ElectricalGenerator m_generators[kGeneratorCount];
    BatteryModel m_batteries[kBatteryCount];
    std::unique_ptr<InopSystem> m_inop;
    bool m_apuTruFailed = false;
};
