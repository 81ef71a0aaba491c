/*
 * Advances one circuit by a time step, from pump and accumulator pressure through surge, demand
 * and corrections to the total pressure, and from there to the state, heat, indicated pressure and
 * reservoir level. Configure comes first, as it sets up the filters and the reservoir quantity
 * that Step relies on. PressureCorrection and AccumulatorPressure carry over, so a step builds on
 * values left by the one before. The setters called between steps change the heat, transfer
 * pressure or level offset that the next Step takes up.
 */
#include "systems/HydraulicCircuit.h"

#include "core/Limiters.h"
#include "core/RevisionRegistry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int32_t kNormal = 0;
constexpr std::int32_t kLow = 1;
constexpr double kMaximumPressure = 300.0;    // bar, before the thermal term
constexpr double kMaximumWithThermal = 500.0; // bar
constexpr double kStartSurge = 25.0;          // bar, fading over the first 2 s of normal pressure
constexpr double kAccumulatorBleed = 0.05;    // bar per step
constexpr double kLowToNormalRatio = 1.2;

EngineeringFilter Lag(double timeConstant)
{
    return EngineeringFilter(
        EngineeringFilter::Definition(EngineeringFilter::Lag, timeConstant, timeConstant, 1.0));
}

} // namespace

void HydraulicCircuit::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "HydraulicCircuit",
                          {"%Z% KW-P-0001-02 KW2129 HydraulicCircuit.cpp $Revision: 1.5 $",
                           "%Z% KW-P-0001-02 KW2129 HydraulicCircuit.h $Revision: 1.1 $"});
}

HydraulicCircuit::HydraulicCircuit()
{
    RegisterVersion();
}

void HydraulicCircuit::SetThermalParams(const HydraulicThermalParams& params)
{
    HeatLimit = params.HeatLimit;
    HeatRiseRate = params.HeatRiseRate;
    HeatFallRate = params.HeatFallRate;
    TemperatureOffset = params.TemperatureOffset;
}

void HydraulicCircuit::Configure(const HydraulicCircuitConfig& config)
{
    Heat = config.InitialHeat * config.Scale;
    ReservoirNormal = config.ReservoirQuantity * config.Scale;
    LevelOffsetAmount = 0.1 * ReservoirNormal;
    Pressure = config.InitialPressure;
    PumpDeliveryPressure = config.PumpDeliveryPressure;
    LowPressureThreshold = config.LowPressureThreshold;
    Scale = config.Scale;

    const bool normal = Pressure > 200.0 && ReservoirLevel > 0.0;
    PressureState = normal ? kNormal : kLow;
    InitiallyNormal = normal;

    TemperatureFilter = Lag(25.0);
    TemperatureFilter.Reset(0.0);
    ReservoirFilter = Lag(20.0);
    ReservoirFilter.Reset(ReservoirNormal);
    PumpFilter = Lag(0.5);
    PumpFilter.Reset(0.0);
    PressureFilter = Lag(0.4);
    PressureFilter.Reset(0.0);
    TransferFilter = Lag(10.0);
    TransferFilter.Reset(0.0);

    DemandFilter = TransferFunctionData{};
    DemandFilter.N2 = 0.7;
    DemandFilter.N1 = 0.7;
    DemandFilter.N0 = 1.0;
    DemandFilter.D2 = 0.35;
    DemandFilter.D1 = 0.35;
    DemandFilter.D0 = 1.0;

    AccumulatorPressure = 0.0;
    PressureCorrection = 0.0;
    LevelOffset = 0.0;
    TransferPressure = 0.0;
    FilteredDemand = 0.0;
}

void HydraulicCircuit::Step(const HydraulicCircuitInput& in)
{
    const double dt = in.TimeStep;
    TimeStep = dt;
    const double ambient = Clamp(-20.0, in.AmbientTemperature, 25.0);

    const bool pumpA = in.PumpASelected && in.PumpADriven;
    const bool pumpB = in.PumpBSelected && in.PumpBDriven;
    const bool running = pumpA || pumpB;
    // With no pump running the filter follows the accumulator value of the previous step.
    // Auxiliary pressure therefore acts through the accumulator, which it holds at delivery
    // pressure.
    PumpPressure = PumpFilter.Filter(running ? PumpDeliveryPressure : AccumulatorPressure, dt);

    AuxiliaryPressure = in.AuxiliaryPressure != 0;
    const bool pressurised = AuxiliaryPressure || running;
    PumpAPressure = pumpA ? PumpPressure : 0.0;
    PumpBPressure = pumpB ? PumpPressure : 0.0;
    PumpSelected = in.PumpASelected || in.PumpBSelected;

    DemandFilter.TimeStep = dt;
    FilteredDemand = SecondOrderTransferFunction(in.Demand, FilteredDemand, DemandFilter);

    double surge = 0.0;
    if (pressurised) {
        // The surge is 25 bar at the start of normal pressure, 12.5 bar after 1 s and gone after 2
        // s; the filtered demand comes off in full.
        surge = kStartSurge * (1.0 - std::min(TimeNormal, 2.0) / 2.0) - FilteredDemand;
        AccumulatorPressure = PumpDeliveryPressure;
    } else {
        AccumulatorPressure -= kAccumulatorBleed;
        // Even without demand the store drains: at a Scale of 1 and 0.1 s steps it loses 0.05 +
        // 0.1 = 0.15 bar per step.
        AccumulatorPressure -= std::fabs(FilteredDemand + Scale) * dt;
        AccumulatorPressure = Clamp(0.0, AccumulatorPressure, PumpDeliveryPressure);
    }
    Pressure = Clamp(0.0, surge + PumpPressure + PressureCorrection + TransferPressure, kMaximumPressure);

    if (PressureState == kNormal) {
        TemperatureBias = 10.0 * Scale + TemperatureOffset;
        TimeLow = 0.0;
        TimeNormal += dt;
        // Tested before the thermal term is added. With a threshold of 100 bar the state turns low
        // under 100 and normal again above 120, so 110 bar keeps either state.
        if (Pressure < LowPressureThreshold)
            PressureState = kLow;
    } else {
        TemperatureBias = 10.0 * Scale + 6.0;
        TimeLow += dt;
        TimeNormal = 0.0;
        if (Pressure > kLowToNormalRatio * LowPressureThreshold)
            PressureState = kNormal;
    }

    Heat += dt * (TimeNormal > 0.0 ? HeatRiseRate : HeatFallRate);
    Heat = Clamp(ambient, Heat, HeatLimit);
    FluidTemperature = TemperatureFilter.Filter(Heat + TemperatureBias, dt);

    Pressure = Clamp(0.0, Pressure + 0.01 * FluidTemperature, kMaximumWithThermal);
    IndicatedPressure = PressureFilter.Filter(Pressure, dt);

    const double expansion = Clamp(-1.0, 0.01 * FluidTemperature, 1.0);
    const double cap = 0.45 * ReservoirNormal;
    // With a ReservoirNormal of 20 the displaced amount starts at 2 and grows by 0.02 per second
    // to the cap of 9, reached after 350 s. At low pressure it shrinks faster the longer the state
    // lasts.
    if (PressureState == kNormal)
        DisplacedFluid = Clamp(0.0, 0.1 * ReservoirNormal + 0.02 * TimeNormal, cap);
    else
        DisplacedFluid -= 0.1 * TimeLow;
    DisplacedFluid = Clamp(0.0, DisplacedFluid, cap);
    const double fluid =
        ReservoirFilter.Filter(expansion + ReservoirNormal + LevelOffset - DisplacedFluid, dt);
    // An unconfigured circuit has no reservoir: its level stays 0.
    ReservoirLevel = ReservoirNormal > 0.0 ? Clamp(0.0, fluid / ReservoirNormal * 100.0, 100.0) : 0.0;

    if (pressurised) {
        // Integrates 1 % of the error per second: 10 bar below nominal adds 0.1 bar each second.
        // Without a pressure source the correction falls by 1 bar per second to zero, and a
        // negative value goes to zero at once.
        PressureCorrection += (NominalPressure - IndicatedPressure) * 0.01 * dt;
    } else {
        PressureCorrection -= dt;
        if (PressureCorrection < 0.0)
            PressureCorrection = 0.0;
    }
}

void HydraulicCircuit::SetTransferInput(bool active, double otherPressure)
{
    if (active) {
        // Aims for 98 % of the other circuit's pressure once Step adds PumpPressure back; the
        // result is negative if this circuit is the stronger. It uses the time step of the latest
        // Step.
        TransferPressure = TransferFilter.Filter(0.98 * otherPressure - PumpPressure, TimeStep);
    } else {
        TransferFilter.Reset(0.0);
        TransferPressure = 0.0;
    }
}

void HydraulicCircuit::SetLevelOffset(bool on)
{
    LevelOffset = on ? LevelOffsetAmount : 0.0;
}

void HydraulicCircuit::RaiseHeat()
{
    if (Heat <= 120.0 && TimeNormal > 1.0)
        Heat += 2.0 * TimeStep;
}

void HydraulicCircuit::LowerHeat()
{
    if (Heat > 50.0)
        Heat -= 2.0 * TimeStep;
    else if (Heat > 20.0)
        Heat -= 0.5 * TimeStep;
}

void HydraulicCircuit::ResetHeat()
{
    Heat = 50.0;
    AccumulatorPressure = 0.0;
}

void HydraulicCircuit::SetHeat(double heat)
{
    Heat = heat;
    AccumulatorPressure = 0.0;
}

void HydraulicCircuit::SetPumpDeliveryPressure(double pressure)
{
    // Moves the nominal as well, so the slow correction in Step does not pull towards the old
    // value.
    PumpDeliveryPressure = pressure;
    NominalPressure = pressure;
}

double HydraulicCircuit::GetPumpPressure(std::int32_t pump) const
{
    if (pump == 0)
        return PumpAPressure;
    if (pump == 1)
        return PumpBPressure;
    return 0.0;
}
