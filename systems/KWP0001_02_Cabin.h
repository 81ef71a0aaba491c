#pragma once
// The cabin: one pressure vessel filled by the packs and emptied by the outflow valves, leaks and
// the negative-relief valve, giving the cabin pressure, temperature, altitude and vertical speed.
// A member of the pneumatic system, which steps it.
#include "core/CAtmosphere.h"
#include "core/EngineeringFilter.h"
#include "core/Units.h"

struct GenericSimSharedMemory;

// A fixed volume of air treated as an ideal gas.
class PressureVessel
{
public:
    struct State
    {
        double volume;      // m3
        double mass;        // kg
        double temperature; // K
        double pressure;    // Pa
    };
    struct StepInput
    {
        double inflow;            // kg/s
        double outflow;           // kg/s
        double leak;              // kg/s
        double timeStep;          // s
        double supplyTemperature; // deg C
    };

    PressureVessel() = default;

    void SetState(const State& state);
    void Step(const StepInput& input);
    double GetPressure() const { return m_pressure; }
    double GetTemperature() const { return m_temperature; }
    double GetMass() const { return m_mass; }
    double GetVolume() const { return m_volume; }

private:
    double m_inflow = 0.0;
    double m_outflow = 0.0;
    double m_volume = 1.0;
    double m_initialMass = Units::kIsaSeaLevelDensity;
    double m_initialTemperature = Units::kIsaSeaLevelTemperature;
    double m_initialPressure = Units::kIsaSeaLevelPressure;
    double m_mass = 0.0;
    double m_temperature = 0.0;
    double m_pressure = 0.0;
    double m_density = 0.0;
};

struct CabinInput
{
    double ambientPressure;    // Pa
    double supplyTemperature;  // deg C
    double timeStep;           // s
    double inflow;             // kg/s
    double outflowCoefficient; // kg/s per Pa
};

struct CabinOutput
{
    double pressure = 0.0;      // Pa
    double temperature = 0.0;   // K
    double altitude = 0.0;      // m
    double verticalSpeed = 0.0; // m/s
    double unset = 0.0;         // no operation sets it
    double differential = 0.0;  // Pa, cabin minus ambient
    bool negativeRelief = false;
};

class KWP0001_02_Cabin
{
public:
    static constexpr double kMaximumCabinAltitude = 8000.0 * Units::kFoot;
    static constexpr double kVolume = 800.0;                // m3

    KWP0001_02_Cabin();
    virtual ~KWP0001_02_Cabin() = default;

    KWP0001_02_Cabin(const KWP0001_02_Cabin&) = delete;
    KWP0001_02_Cabin& operator=(const KWP0001_02_Cabin&) = delete;

    virtual void Reset(double altitude);
    virtual double LeakRate(double differentialPressure);
    virtual double GetLeak() const { return m_leak; }
    virtual void ApplyRateDeadband();
    // Sets the cabin pressure and its lag to the given pressure (a reposition on the ground).
    void PresetPressure(double pressure);

    void BindRecord(GenericSimSharedMemory* record) { m_record = record; }
    void Update(const CabinInput& input, CabinOutput& output);

    const PressureVessel& GetVessel() const { return m_vessel; }
    double GetCabinPressure() const { return m_cabinPressure; }
    double GetCabinTemperature() const { return m_cabinTemperature; }
    double GetCabinAltitude() const { return m_cabinAltitude; }
    double GetCabinVerticalSpeed() const { return m_cabinVerticalSpeed; }
    bool GetNegativeRelief() const { return m_negativeRelief; }

protected:
    PressureVessel m_vessel;
    double m_cabinPressure = 0.0;      // Pa, lagged vessel pressure
    double m_cabinTemperature = 0.0;   // K
    double m_cabinAltitude = 0.0;      // m
    double m_cabinVerticalSpeed = 0.0; // m/s
    double m_unsetOutput = 0.0;
    double m_inflow = 0.0;
    double m_outflow = 0.0;
    bool m_negativeRelief = false;
    CAtmosphere m_atmosphere;
    EngineeringFilter m_pressureLag;
    double m_leak = 0.0;
    GenericSimSharedMemory* m_record = nullptr;
    double m_previousCabinAltitude = 0.0;
};
