#pragma once
// A fuel tank: fuel mass and volume, overflow, a refuelling ramp and a fuel temperature.
#include "core/EngineeringFilter.h"

#include <cstdint>
#include <memory>

class CFuelTank
{
public:
    static constexpr double kDefaultRefuelRate = 100.0; // kg per refuelling step

    CFuelTank() = default;

    // Ignored for a negative capacity; the fuel is held to 0 .. the capacity mass.
    void SetUp(double fuel, double capacityVolume, double thermalFactor);
    void SetCapacityVolume(double volume);
    void SetIndex(std::int32_t index) { TankIndex = index; }

    // flow: kg/s, positive out of the tank. Returns the mass spilled over the capacity, kg.
    double Consume(double dt, double flow, double ambientTemperature);
    void AddFuel(double mass);
    void AddFuelIfNotRefuelling(double mass);
    void StartRefuel(double target);
    void RefuelStep();

    double GetFuel() const { return Fuel; }
    double GetVolume() const { return Volume; }
    double GetTemperature() const { return Temperature; }
    double GetFuelRate() const { return FuelRate; }
    double GetRefuelTarget() const { return RefuelTarget; }
    bool IsOverflowed() const { return Overflowed; }
    bool IsRefuelling() const { return Refuelling; }
    double GetCapacityMass() const { return CapacityVolume * Density; }
    double GetPercent() const;
    bool IsFull() const { return Fuel > 0.99 * GetCapacityMass(); }
    bool IsLow() const { return Fuel < 500.0; }
    bool HasFuel() const { return Fuel > 50.0; }
    bool IsEmpty() const { return Fuel <= 50.0; }
    bool IsVolumeInvalid() const { return CapacityVolume < 0.0; }
    void SetNearlyEmpty() { Fuel = 0.5; }

private:
    double CapacityVolume = 5000.0; // litres
    double RefuelRate = kDefaultRefuelRate;
    double RefuelTarget = 0.0;
    bool Refuelling = false;
    std::int32_t TankIndex = 0;
    bool Overflowed = false;
    double Fuel = 0.0;   // kg
    double Volume = 0.0; // litres
    double Temperature = 0.0;
    double Density = 0.801; // kg/l
    double DensityAlt = 0.83;
    double Ratio75 = 0.75;
    double HeatGain = 0.5;
    double ThermalFactor = 1.0;
    double PreviousFuel = 0.0;
    double FuelRate = 0.0;
    std::unique_ptr<EngineeringFilter> TemperatureFilter;
};
