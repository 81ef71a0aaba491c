/*
 * Tracks fuel mass along two exclusive paths: Consume integrates flow, spill and temperature in
 * normal use, while RefuelStep moves the mass to a target once StartRefuel has been called. The
 * Refuelling flag chooses between them. Mass is the leading quantity, and volume is derived from
 * it through the density.
 */
#include "systems/CFuelTank.h"

#include "core/Limiters.h"

#include <cmath>

namespace {
constexpr double kInitialTemperature = 15.0; // deg C
constexpr double kFilterTimeStep = 0.01;     // s
constexpr double kLowestTemperature = -86.75452;
constexpr double kHighestTemperature = 43.454;
} // namespace

void CFuelTank::SetUp(double fuel, double capacityVolume, double thermalFactor)
{
    if (capacityVolume < 0.0)
        return;
    CapacityVolume = capacityVolume;
    // With 5000 l at 0.801 kg/l the capacity is 4005 kg, so a request for 6000 kg is cut to 4005.
    Fuel = fuel < GetCapacityMass() ? fuel : GetCapacityMass();
    if (!(Fuel >= 0.0))
        Fuel = 0.0;
    Volume = Fuel / Density;
    ThermalFactor = Clamp(0.7, thermalFactor, 1.4);
    HeatGain *= ThermalFactor;
    TemperatureFilter = std::make_unique<EngineeringFilter>(500.0 * ThermalFactor);
    TemperatureFilter->SetTimeStep(kFilterTimeStep);
    TemperatureFilter->Reset(kInitialTemperature);
    Temperature = kInitialTemperature;
}

void CFuelTank::SetCapacityVolume(double volume)
{
    if (volume >= 0.0)
        CapacityVolume = volume;
}

double CFuelTank::Consume(double dt, double flow, double ambientTemperature)
{
    Overflowed = false;
    if (Refuelling)
        return 0.0;
    Fuel -= dt * flow;
    Volume = Fuel / Density;
    double spill = 0.0;
    if (Volume > CapacityVolume) {
        // At 5100 l in a 5000 l tank, the extra 100 l, or 80.1 kg, is removed and returned as
        // spill.
        spill = (Volume - CapacityVolume) * Density;
        Fuel -= spill;
        Volume = CapacityVolume;
        Overflowed = true;
    }
    // No filter exists until SetUp has run, so the temperature stays unchanged before that.
    if (TemperatureFilter) {
        const double filtered = TemperatureFilter->Filter(flow * HeatGain + ambientTemperature, dt);
        Temperature = Clamp(kLowestTemperature, filtered + (0.5 - 3.0 * ThermalFactor), kHighestTemperature);
    }
    if (Fuel < 0.0)
        Fuel = 0.0;
    // A zero step keeps the last rate instead of dividing by zero.
    if (dt > 0.0)
        FuelRate = (Fuel - PreviousFuel) / dt;
    PreviousFuel = Fuel;
    return spill;
}

void CFuelTank::AddFuel(double mass)
{
    if (Fuel < 0.0)
        Fuel = 0.0;
    // A tank below capacity takes the whole mass, even past the top; outside refuelling, the next
    // Consume trims what is still in excess.
    if (Volume < CapacityVolume)
        Fuel += mass;
    Volume = Fuel / Density;
}

void CFuelTank::AddFuelIfNotRefuelling(double mass)
{
    if (Refuelling)
        return;
    Fuel += mass;
    Volume = Fuel / Density;
}

void CFuelTank::StartRefuel(double target)
{
    // A target the tank cannot reach would keep it refuelling for ever.
    RefuelTarget = Clamp(0.0, target, GetCapacityMass());
    RefuelRate = kDefaultRefuelRate;
    Refuelling = true;
}

void CFuelTank::RefuelStep()
{
    if (!Refuelling)
        return;
    // At most the gap to the target, so the ramp ends exactly on it.
    const double before = Fuel;
    const double gap = RefuelTarget - Fuel;
    // At 100 kg a step, 3850 kg with a target of 4005 goes to 3950 and then to 4005.
    if (std::fabs(gap) <= RefuelRate)
        Fuel = RefuelTarget;
    else
        Fuel += gap < 0.0 ? -RefuelRate : RefuelRate;
    Fuel = Clamp(0.0, Fuel, GetCapacityMass());
    Volume = Fuel / Density;
    if (TemperatureFilter)
        Temperature = TemperatureFilter->Reset(Temperature);
    // A tank held at a bound short of its target ends there as well.
    if (Fuel == RefuelTarget || Fuel == before)
        Refuelling = false;
}

double CFuelTank::GetPercent() const
{
    const double capacity = GetCapacityMass();
    return capacity > 0.0 ? Fuel / capacity * 100.0 : 0.0;
}
