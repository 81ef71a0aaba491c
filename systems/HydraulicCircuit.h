#pragma once
// One hydraulic system of the block library: two pumps, an auxiliary pressure source,
// an accumulator, a low-pressure state with hysteresis, the fluid temperature, the
// reservoir level and a slow pull of the pressure towards nominal. Pressures in bar,
// temperatures in deg C, the reservoir level in percent.
#include "core/EngineeringFilter.h"
#include "systems/Filters.h"

#include <cstdint>

struct HydraulicCircuitConfig
{
    double InitialHeat;       // deg C before scaling
    double ReservoirQuantity; // before scaling
    double InitialPressure;   // bar
    double PumpDeliveryPressure;
    double Scale; // per-system factor near 1
    double LowPressureThreshold;
};

struct HydraulicThermalParams
{
    double HeatLimit;
    double HeatRiseRate; // per s
    double HeatFallRate; // per s
    double TemperatureOffset;
};

struct HydraulicCircuitInput
{
    std::uint8_t PumpASelected = 0;
    std::uint8_t PumpBSelected = 0;
    std::uint8_t AuxiliaryPressure = 0;
    std::uint8_t PumpADriven = 0;
    std::uint8_t PumpBDriven = 0;
    double Demand = 0.0;             // flow demand in the circuit's own unit
    double AmbientTemperature = 0.0; // deg C
    double TimeStep = 0.0;           // s
};

class HydraulicCircuit
{
public:
    HydraulicCircuit();

    static void RegisterVersion();

    void SetThermalParams(const HydraulicThermalParams& params);
    void Configure(const HydraulicCircuitConfig& config);
    void Step(const HydraulicCircuitInput& input);
    void SetTransferInput(bool active, double otherPressure);
    void SetLevelOffset(bool on);
    // An overheat: raises the heat while the pressure has been normal for over 1 s.
    void RaiseHeat();
    void LowerHeat();
    void ResetHeat();
    void SetHeat(double heat);
    void SetPumpDeliveryPressure(double pressure);
    void SetServiceFlag(bool flag) { ServiceFlag = flag; }
    bool GetServiceFlag() const { return ServiceFlag; }

    double GetFluidTemperature() const { return FluidTemperature; }
    double GetIndicatedPressure() const { return IndicatedPressure; }
    double GetReservoirLevel() const { return ReservoirLevel; }
    double GetPumpAPressure() const { return PumpAPressure; }
    // 0 pump A, 1 pump B; 0 for any other pump.
    double GetPumpPressure(std::int32_t pump) const;
    bool HasAuxiliaryPressure() const { return AuxiliaryPressure; }
    bool IsPumpSelected() const { return PumpSelected; }
    bool IsPressureNormal() const { return IndicatedPressure > LowPressureThreshold; }
    // 0 normal, 1 low.
    std::int32_t GetPressureState() const { return PressureState; }
    double GetPressure() const { return Pressure; }
    double GetHeat() const { return Heat; }

private:
    double NominalPressure = 206.84; // 3000 psi
    double TimeStep = 0.0;
    double HeatLimit = 210.0;
    double HeatRiseRate = 1.0 / 1200.0;
    double HeatFallRate = -1.0 / 360.0;
    double TemperatureOffset = 81.0;
    double TimeNormal = 0.0;
    double TimeLow = 0.0;
    EngineeringFilter TemperatureFilter;
    EngineeringFilter ReservoirFilter;
    EngineeringFilter PumpFilter;
    EngineeringFilter PressureFilter;
    EngineeringFilter TransferFilter;
    double LowPressureThreshold = 0.0;
    double Scale = 0.0;
    double FluidTemperature = 0.0;
    TransferFunctionData DemandFilter{};
    double FilteredDemand = 0.0;
    double AccumulatorPressure = 0.0;
    double ReservoirNormal = 0.0;
    double DisplacedFluid = 0.0;
    double Heat = 0.0;
    double ReservoirLevel = 0.0;
    double Pressure = 0.0;
    double IndicatedPressure = 0.0;
    double PumpPressure = 0.0;
    double PumpAPressure = 0.0;
    double PumpBPressure = 0.0;
    double PumpDeliveryPressure = 0.0;
    bool ServiceFlag = true;
    double TemperatureBias = 0.0;
    bool InitiallyNormal = false;
    std::int32_t PressureState = 1;
    double PressureCorrection = 0.0;
    double LevelOffset = 0.0;
    double LevelOffsetAmount = 0.0;
    bool AuxiliaryPressure = false;
    double TransferPressure = 0.0;
    bool PumpSelected = false;
};
