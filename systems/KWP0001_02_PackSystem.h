/*
 * Models bleed air as a set of lagged ducts feeding two packs, stepped as one unit by Update.
 * Results leave in two ways: through the air source table in the record, addressed by entry number
 * with WriteSource and ReadSource, and through getters for valve positions, flow modes, duct
 * readings and faults. The record pointer is null until Initialise supplies it, so that call comes
 * before the first Update.
 */
#pragma once
// The bleed and pack air network: engine bleeds with their IP and HP ports, the APU bleed, the
// crossbleed, the two manifolds, the packs and the cabin supply, carried through ducts into the air
// source table of the record. A member of the pneumatic system, which steps it.
#include "core/EngineeringFilter.h"
#include "core/Units.h"

#include <cstdint>

struct GenericSimSharedMemory;

struct DuctInput
{
    double downstreamPressure = 0.0; // Pa
    double upstreamPressure = 0.0;   // Pa
    double temperature = 0.0;        // deg C
    double flow = 0.0;               // kg/s
    bool flowing = false;
    bool open = false;
};

// A length of duct: pressure and temperature follow its inputs through lags, the flow passes only
// towards a lower pressure.
class Duct
{
public:
    Duct();

    void Update(double dt, const DuctInput& input);
    void Preset(const DuctInput& input);
    void SetGain(double gain);
    double GetPressure() const { return m_pressure; }
    double GetTemperature() const { return m_temperature; }
    double GetFlow() const { return m_flow; }
    // Hands out pressure first, whereas ReadSource hands out temperature first. All the arguments
    // are double, so a swapped pair compiles without a warning.
    void Read(double& pressure, double& temperature, double& flow) const;

    void UpdateClosed(double dt, double pressure, double temperature);
    void Bleed(double percent);
    // The upstream duct is passed by non-const reference, so a call can change that duct as well
    // as this one.
    void UpdateFrom(double dt, double downstreamPressure, Duct& upstream, bool bleed);
    void Decay(double dt, double minimumTemperature, double minimumPressure, double pressureRate);

private:
    double m_downstreamPressure = 0.0;
    // The defaults are standard sea-level air at 15 deg C, not a vacuum, so the lags have a
    // plausible state to start from.
    double m_pressure = Units::kIsaSeaLevelPressure;
    double m_temperature = 15.0;
    double m_flow = 0.0;
    double m_spare = 0.0;
    double m_temperatureGain = 1.0;
    double m_pressureGain = 1.0;
    EngineeringFilter m_pressureLag;
    EngineeringFilter m_temperatureLag;
};

struct PackInput
{
    // A gauge value: 300000 Pa in the manifold with 100000 Pa outside is entered as 200000.
    double bleedPressure = 0.0; // Pa above ambient
    double flowDemand = 0.0;
    double manifoldTemperature = 0.0; // deg C
    double targetTemperature = 0.0;   // deg C
    double ambientTemperature = 0.0;  // deg C
    bool valveOpen = false;
};

struct PackReading
{
    double compressorTemperature = 0.0;
    double outletTemperature = 0.0;
    double flow = 0.0;
    double bypassValve = 0.0;
};

class Pack
{
public:
    Pack();

    void Update(double dt, const PackInput& input);
    void Read(PackReading& out) const;
    void SetEfficiency(double gain);
    void SetEfficiencyAndCooling(double gain, double rate);
    bool IsValveOpen() const { return m_valveOpen; }
    void UpdateCompression();
    double GetCompression() const { return m_compression; }

private:
    bool m_valveOpen = false;
    double m_compression = 1.0;
    double m_flowDemand = 0.0;
    double m_coolingRate = 1.0;
    double m_timeSinceShutDown = 0.0;
    double m_efficiency = 1.0;
    double m_temperatureGain = 1.0;
    double m_flow = 0.0;
    double m_temperatureCommand = 0.0;
    double m_temperatureError = 0.0;
    double m_compressorTemperature = 0.0;
    EngineeringFilter m_compressorLag;
    double m_outletTemperature = 0.0;
    EngineeringFilter m_outletLag;
};

// The -1 defaults cannot be mistaken for a real pressure, and they fall below an overpressure
// limit, so a reading that was not filled in raises no warning.
struct DuctReading
{
    double pressure = -1.0;
    double temperature = -1.0;
    double flow = -1.0;
    bool flowing = false;
};

class KWP0001_02_PackSystem
{
public:
    static constexpr int kDucts = 12;
    // The pneumatic system reads entries 0 and 1 as the engine bleeds, 3 as the APU, 4 and 5 as
    // the left and right manifolds and 8 as the cabin supply. Renumbering them breaks those reads.
    static constexpr int kSources = 9;
    static constexpr double kPackPressure = 103419.78; // Pa, 15 psi

    // Indexes m_valve. The paired valves are consecutive, so a base plus the side (0 or 1) selects
    // one: HpValve1 + 1 is HpValve2.
    enum ValveIndex
    {
        EngineBleed1 = 0,
        EngineBleed2 = 1,
        HpValve1 = 2,
        HpValve2 = 3,
        Crossbleed = 4,
        ApuBleed = 5
    };

    KWP0001_02_PackSystem();
    ~KWP0001_02_PackSystem() = default;

    KWP0001_02_PackSystem(const KWP0001_02_PackSystem&) = delete;
    KWP0001_02_PackSystem& operator=(const KWP0001_02_PackSystem&) = delete;

    void Initialise(GenericSimSharedMemory* record);
    void Update(double dt);
    void ReadDuct(int index, DuctReading& out) const;
    // The pneumatic system calls this first and then overwrites entries 2 to 4, 7 and 8 of the
    // same array, so values stored there would not survive.
    void ReadFaults(std::uint8_t* faults) const;

    // The index is not checked: valve must be 0 to 5, and side in the two getters below must be 0
    // or 1.
    double GetValvePosition(int valve) const { return m_valve[valve]; }
    int GetFlowMode(int side) const { return m_flowMode[side]; }
    bool GetBleedFault(int side) const { return m_bleedFault[side]; }

    // The air source table entry n (0..8).
    static void WriteSource(GenericSimSharedMemory& record, int n, double temperature, double pressure,
                            double flow);
    static void ReadSource(const GenericSimSharedMemory& record, int n, double& temperature, double& pressure,
                           double& flow);

private:
    // Has no default initialisers, so give all three values when creating one. The order is
    // pressure, temperature, flow, which differs from the temperature-first order of WriteSource.
    struct Air
    {
        double pressure;
        double temperature;
        double flow;
    };

    void EngineBleed(int side);
    void ApuBleedAir();
    void LeftManifold();
    void RightManifold();
    void PackInlet(int n);
    void CabinSupply();
    void Lamps();
    void PackControl(int n);
    bool MoveValve(int valve, bool command, bool mayOpen);
    double Precooler(int side, double temperature, double flow);
    void UpdateDuct(int duct, const Air& air, bool flowing, bool open);
    Air DuctAir(int duct) const;

    bool m_packValveOpen[2] = {};
    GenericSimSharedMemory* m_record = nullptr;
    double m_timeStep = 0.0;
    bool m_hpCommand[2] = {};
    bool m_apuBleedOpen = false;
    EngineeringFilter m_precoolerLag[2];
    EngineeringFilter m_precoolerWashout[2];
    Duct m_duct[kDucts];
    Pack m_pack[2];
    // One position for each ValveIndex value; a new enumerator needs a larger array.
    double m_valve[6] = {};
    int m_flowMode[2] = {};
    bool m_supplyPath[4] = {};
    bool m_apuSupplying = false;
    bool m_doorInhibit[2] = {};
    double m_overheatTimer[2] = {};
    bool m_bleedFault[2] = {};
    bool m_doorInhibitSource = false;
    double m_ambientPressure = Units::kIsaSeaLevelPressure;
    double m_ambientTemperature = 15.0;
};
