/*
 * Supplies the default behaviour of the engine components: spool demands, fuel flow with its idle
 * and upper limits, EGT, EPR, thrust, fluctuation, oil, vibration and starter acceleration. A
 * component looks up a steady target through a virtual hook, then runs it through a second-order
 * filter whose state lives in the model between steps. The spools also move a demand towards the
 * target at a table rate. The steps share Dt, the inputs in In and the values in Out, which serve
 * both as results and as the state the next step starts from. The reset methods build the tables
 * before the look-ups need them.
 */
#include "engines/EngineModel.h"

#include "core/Limiters.h"
#include "core/Table.h"

#include <cmath>

namespace {

constexpr char kComponentRevisions[][48] = {
    "%Z% KW-P-0021-01 Epr.cpp $Revision: 1.1 $", "%Z% KW-P-0021-01 Egt.cpp $Revision: 1.1 $",
    "%Z% KW-P-0021-01 Ff.cpp $Revision: 1.1 $",  "%Z% KW-P-0021-01 N3.cpp $Revision: 1.1 $",
    "%Z% KW-P-0021-01 N2.cpp $Revision: 1.1 $",  "%Z% KW-P-0021-01 N1.cpp $Revision: 1.1 $"};

// The spool demands move at the table rate while far from the target, proportionally near it.
double MoveDemand(double demand, double target, double speed, double diff, double rate, double threshold,
                  double dt)
{
    // The size of diff picks the branch, but far from the target the direction comes from target
    // against speed, so equal values leave the demand alone. With rate 5 and dt 0.1 the demand
    // rises 0.5 or falls 0.7 a step; near the target a diff of 4 moves it 0.28.
    if (std::fabs(diff) >= threshold) {
        if (target < speed) {
            demand -= 1.4 * rate * dt;
        } else if (target > speed) {
            demand += rate * dt;
        }
    } else {
        demand += 0.7 * diff * dt;
    }
    return demand;
}

} // namespace

// Coefficients run from the highest power down, numerator first. The integrals start at zero, and
// the time step is only a starting value that StepDynamics replaces with Dt.
TransferFunctionData EngineModel::Dynamics(double n2, double n1, double n0, double d2, double d1, double d0)
{
    TransferFunctionData data{};
    data.N2 = n2;
    data.N1 = n1;
    data.N0 = n0;
    data.D2 = d2;
    data.D1 = d1;
    data.D0 = d0;
    data.TimeStep = 0.1;
    return data;
}

double EngineModel::StepDynamics(TransferFunctionData& dynamics, double& output, double x)
{
    dynamics.TimeStep = Dt;
    output = SecondOrderTransferFunction(x, output, dynamics);
    return output;
}

// Default dynamics.

void EngineModel::ResetN1Filter()
{
    InitialiseN1Tables();
    // N0 and D0 are equal, so a steady input comes out of the filter at its own value; StepN1
    // relies on this when it adds a share of the output.
    N1Dynamics = Dynamics(0.0, 1.0, 1.0, 0.0, 3.0, 1.0);
    N1DynamicsOut = 0.0;
}

void EngineModel::SetN2Filter(const TransferFunctionData& record)
{
    InitialiseN2Tables();
    N2Dynamics = record;
    N2DynamicsOut = 0.0;
    // One step with zero input runs on the copied record. Its output goes to a throwaway, so
    // N2DynamicsOut stays 0.
    double previous = 0.0;
    N2Dynamics.TimeStep = Dt;
    SecondOrderTransferFunction(0.0, previous, N2Dynamics);
}

void EngineModel::ResetN2Filter()
{
    InitialiseN2Tables();
    N2Dynamics = Dynamics(0.0, 1.0, 1.0, 0.5, 1.0, 1.0);
    N2DynamicsOut = 0.0;
}

void EngineModel::ResetFuelFlowFilter()
{
    InitialiseFuelFlowTables();
    FuelFlowDynamics = Dynamics(0.0, 1.0, 1.0, 1.0, 1.0, 1.0);
    FuelFlowDynamicsOut = 0.0;
    FuelFlowScale = 1.0;
    // A low starting value; the first UpdateMaxFuelFlowFromN1 lifts it to 3000 or more.
    FuelFlowUpperLimit = 500.0;
}

void EngineModel::ResetEgtFilter()
{
    InitialiseEgtTables();
    EgtDynamics = Dynamics(0.0, 1.0, 1.0, 1.0, 7.0, 1.0);
    EgtDynamicsOut = 0.0;
}

void EngineModel::ResetEprFilter()
{
    InitialiseEprTables();
    EprDynamics = Dynamics(0.0, 1.0, 1.0, 1.0, 1.0, 1.0);
    EprDynamicsOut = 0.0;
}

// Spools.

double EngineModel::UpdateN1Demand(double x)
{
    const double target = GetN1Target(x, 0.0);
    // Rate and distance use N1 as it was before the last fluctuation, so the added noise does not
    // drive the demand.
    N1Rate = LookupN1Rate(CleanN1);
    const double diff = target - CleanN1;
    N1Demand = MoveDemand(N1Demand, target, Out.N1, diff, N1Rate, 8.0, Dt);
    // The clamped value is stored, so the demand cannot wind up beyond idle or 200 and then lag
    // when the target returns.
    N1Demand = Clamp(IdleN1, N1Demand, 200.0);
    return N1Demand;
}

double EngineModel::StepN1(double x)
{
    const double demand = UpdateN1Demand(x);
    const double f = StepDynamics(N1Dynamics, N1DynamicsOut, demand);
    return demand + kDynamicsShare * f;
}

void EngineModel::SetN1Demand(double v)
{
    N1Demand = v;
    N1DynamicsOut = v;
}

double EngineModel::UpdateN2Demand(double x)
{
    const double target = GetN2Target(x, 0.0);
    N2Rate = LookupN2Rate(Out.N2);
    const double diff = target - Out.N2;
    N2Demand = MoveDemand(N2Demand, target, Out.N2, diff, N2Rate, 12.0, Dt);
    N2Demand = Clamp(IdleN2, N2Demand, 200.0);
    return N2Demand;
}

double EngineModel::UpdateN2DemandFiltered(double x)
{
    const double target = GetN2Target(x, 0.0);
    // The filter output shifts only the distance, not the direction test in MoveDemand. StepN2
    // advances the same filter state, so using both in one step would advance it twice.
    const double f = StepDynamics(N2Dynamics, N2DynamicsOut, target);
    N2Rate = LookupN2Rate(Out.N2);
    const double diff = target + f - Out.N2;
    N2Demand = MoveDemand(N2Demand, target, Out.N2, diff, N2Rate, 12.0, Dt);
    N2Demand = Clamp(IdleN2, N2Demand, 200.0);
    return N2Demand;
}

double EngineModel::StepN2(double x)
{
    const double demand = UpdateN2Demand(x);
    return StepDynamics(N2Dynamics, N2DynamicsOut, demand);
}

void EngineModel::SetN2Demand(double v)
{
    N2Demand = v;
    N2DynamicsOut = v;
}

void EngineModel::SetN2FilterState(double v)
{
    // Presets the integrals as well as the previous output, which SetN2Demand leaves untouched.
    N2Dynamics.Integral1 = 0.0;
    N2Dynamics.Integral2 = v / 2.0;
    N2DynamicsOut = v;
    N2Dynamics.TimeStep = Dt;
}

double EngineModel::StepN3(double fuelFlow)
{
    return StepDynamics(N3Dynamics, N3DynamicsOut, GetN3Target(fuelFlow / 14000.0, 0.0));
}

void EngineModel::SetN3FilterState(double v)
{
    N3Dynamics.Integral1 = v / 5.0;
    N3Dynamics.Integral2 = v;
    N3DynamicsOut = v;
}

double EngineModel::LookupN1Rate(double n1)
{
    return N1RateTable->Lookup(n1);
}

double EngineModel::LookupN2Rate(double n2)
{
    return N2RateTable->Lookup(n2);
}

// Fuel flow.

double EngineModel::UpdateIdleFuelFlow(double n1Idle)
{
    // A search spread over the steps: the idle flow moves until its N1 target meets n1Idle. If the
    // table gives 18 for a wanted 20, a 0.1 s step adds 20 kg/h. The table takes kg/s, hence the
    // division by 3600.
    IdleFuelFlow += (n1Idle - GetN1TargetAt(IdleFuelFlow / 3600.0)) * 100.0 * Dt;
    IdleFuelFlow = Clamp(200.0, IdleFuelFlow, MaxFuelFlow);
    return IdleFuelFlow;
}

void EngineModel::UpdateMaxFuelFlowFromN1()
{
    FuelFlowUpperLimit += (In.N1Limit - GetN1TargetAt(FuelFlowUpperLimit / 3600.0)) * 100.0 * Dt;
    FuelFlowUpperLimit = Clamp(3000.0, FuelFlowUpperLimit, MaxFuelFlow);
}

double EngineModel::LimitFuelFlow(double fuelFlow)
{
    // The limit moves first, so the clamp below uses this step's value.
    UpdateFuelFlowLimit();
    return Clamp(MinFuelFlow, fuelFlow, FuelFlowUpperLimit);
}

double EngineModel::StepFuelFlowTo(double target, bool dynamicsOutput)
{
    const double idleN1 = In.TrueAirspeed >= 30.0 ? FlightIdleN1 : GroundIdleN1;
    const double idle = UpdateIdleFuelFlow(idleN1);
    const double t = target * FuelFlowScale;
    const double f = StepDynamics(FuelFlowDynamics, FuelFlowDynamicsOut, t);
    // With scale 1, a steady target of 3600 gives 3600 + 36 = 3636 kg/h, or 1.01 kg/s, if no limit
    // applies.
    const double v = dynamicsOutput ? f : t + kDynamicsShare * f;
    // Idle is applied first and the upper limit last, so the upper limit wins where the two
    // conflict.
    FuelFlowResult = LimitFuelFlow(Clamp(idle, v, MaxFuelFlow));
    FuelFlowKgPerSecond = FuelFlowResult / 3600.0;
    return FuelFlowResult;
}

void EngineModel::FilterFuelFlow()
{
    // The result is dropped: this only keeps the filter state following the present fuel flow, so
    // StepFuelFlowTo can take over from it. The idle search starts again from 400.
    StepDynamics(FuelFlowDynamics, FuelFlowDynamicsOut, Out.FuelFlow);
    IdleFuelFlow = 400.0;
}

// EGT and EPR.

double EngineModel::StepEgt(double fuelFlow)
{
    return FilterEgtValue(GetEgtTarget(fuelFlow / EgtNormaliser, 0.0));
}

double EngineModel::FilterEgtValue(double v)
{
    return StepDynamics(EgtDynamics, EgtDynamicsOut, v);
}

void EngineModel::FilterEgt()
{
    StepDynamics(EgtDynamics, EgtDynamicsOut, Out.Egt);
    // The lag restarts at the present EGT, so its next use does not begin from an old temperature.
    EgtLag.Reset(Out.Egt);
}

double EngineModel::StepEpr(double x)
{
    const double t = GetEprTarget(x, In.AmbientTemperature);
    const double f = StepDynamics(EprDynamics, EprDynamicsOut, t);
    // The dynamics only trim the target: an output of 1.5 adds 0.0015, and the clamp holds the
    // trim within 0.02.
    return t + Clamp(-0.02, f / 1000.0, 0.02);
}

void EngineModel::FilterEpr()
{
    StepDynamics(EprDynamics, EprDynamicsOut, Out.Epr);
}

double EngineModel::LookupThrust(double n1Demand, double airspeed, double factor)
{
    return ThrustTable->Lookup2D(n1Demand, airspeed) * ThrustScale * 1000.0 * factor;
}

void EngineModel::UpdateRates(double n1, double epr, double dt)
{
    Dt = dt;
    // Replaces the filter's own previous output, so the next StepEpr continues from the EPR given
    // here.
    EprDynamicsOut = epr;
    PreviousN1 = n1;
}

// Fluctuation: each channel flips sign every period steps, its amplitude creeping up and wrapping.

double EngineModel::Channel(int index, std::int32_t k)
{
    FluctuationChannel& c = Fluctuation[index];
    // A period of zero or less leaves the channel's value unchanged and keeps the modulo from
    // dividing by zero. Between flips the last value is held.
    if (c.Period > 0 && k % c.Period == 0) {
        c.Value = c.Amplitude * c.Sign * In.FluctuationScale;
        c.Sign = -c.Sign;
        c.Amplitude += 0.13;
        // From 0.012 the amplitude climbs to 0.792 in six additions; the seventh gives 0.922 and
        // wraps it.
        if (c.Amplitude > 0.9) {
            c.Amplitude = 0.012;
        }
    }
    return c.Value;
}

void EngineModel::AddFluctuation()
{
    AddFluctuationScaled(WearFactor);
}

void EngineModel::AddFluctuationScaled(double gain)
{
    FluctuationCounter += 1;
    if (FluctuationCounter > 100) {
        FluctuationCounter = 0;
    }
    // Must come before the channels are added, since UpdateN1Demand works from CleanN1.
    CleanEpr = Out.Epr;
    CleanN1 = Out.N1;
    CleanN2 = Out.N2;
    CleanN3 = Out.N3;
    CleanFuelFlow = Out.FuelFlow;
    CleanEgt = Out.Egt;
    // The two engines run their channels ten steps apart.
    const std::int32_t k = FluctuationCounter + (EngineIndex == 0 ? 10 : 0);
    Out.FuelFlow += Channel(0, k) * 7.0 * gain;
    Out.N3 += Channel(1, k) * 0.2 * gain;
    Out.N2 += Channel(2, k) * 0.05 * gain;
    Out.N1 += Channel(3, k) * 0.02 * gain;
    Out.Epr += Channel(4, k) * 0.001 * gain;
    Out.Egt += Channel(5, k) * 3.0 * gain;
}

// Oil and vibration.

void EngineModel::StepOil()
{
    const double oat = In.AmbientTemperature;
    const double drive = Out.N1 > 2.0 ? OilPressureTurning : 0.0;
    double target = 0.0;
    double factor = 0.0;
    if (State == Running) {
        OilRunTimer += Dt;
        // The run and stop timers count against each other, so a short stop does not lose the
        // warm-up already gained.
        OilStopTimer = OilStopTimer > 0.0 ? OilStopTimer - Dt : 0.0;
        target = RangeFraction(OilRunTimer, 500.0) * OilTemperatureRise + oat;
        // Kept for the stopped branch, which fades it out as the stop timer grows.
        OilTemperatureTarget = target;
        OilQuantityBase = OilQuantityFull - 300.0 * WearTerm;
        factor = RangeFraction(Out.N1, 100.0) + 1.8 + Random2.NextEvery(150, 0.5);
    } else {
        OilStopTimer += Dt;
        OilRunTimer = OilRunTimer > 0.0 ? OilRunTimer - Dt : 0.0;
        target = RangeFractionRemaining(OilStopTimer, 1000.0) * OilTemperatureTarget + oat;
        OilQuantityBase = OilQuantityFull;
        factor = RangeFraction(OilRunTimer, 100.0) + 1.5;
    }
    // Uses the pressure of the previous step; the new temperature then feeds the pressure below,
    // so the order matters.
    OilTemperature = OilTemperatureLag.Filter(2.0 * OilPressure + target, Dt);
    // Only oil below 0 deg C adds pressure: at -20 and N2 60 the term is 10. The N2 test also
    // avoids division by zero.
    const double cold = Out.N2 >= 4.0 ? Clamp(0.0, -30.0 * OilTemperature / Out.N2, OilPressureLimit) : 0.0;
    OilPressure = OilPressureLag.Filter(cold + 0.03 * Out.N1 * factor + drive, Dt);
    // The level falls by up to 3 with N2, reached at 15 %, and by up to 3 more after 300 s on the
    // run timer.
    OilLevelDrop = Clamp(0.0, 0.2 * Out.N2, 3.0) + Clamp(0.0, OilRunTimer / 100.0, 3.0);
    Out.OilTemperature = Clamp(oat, OilTemperature, OilTemperatureLimit);
    OilQuantity = OilQuantityBase - OilLevelDrop - 0.005 * Out.OilTemperature;
    Out.OilPressure = Clamp(0.0, OilPressure, OilPressureLimit);
    Out.OilQuantity = Clamp(0.0, OilQuantity, OilQuantityLimit);
}

void EngineModel::StepVibration()
{
    // At N1 80 and the default wear term of 0.004 this gives about 0.092.
    Out.N1Vibration = 0.01435 * Out.N1 * 20.0 * WearTerm;
    Out.N2Vibration = 0.02324 * Out.N2 * 30.0 * WearTerm;
    Out.N3Vibration = 0.03448 * Out.N3 * 15.0 * WearTerm;
}

void EngineModel::SetStatusFlags()
{
    // A retry or an abort clears the flag even while State is still Starting.
    Out.Starting = State == Starting && Sequence != SequenceNot && Sequence != SequenceRetry &&
                   Sequence != SequenceAborted;
    Out.Running = State == Running;
}

// Starter-phase acceleration of the two-spool types.

double EngineModel::StartAccelerationN2(double drive, double n2, double dt) const
{
    const double g = n2 >= 5.0 ? 0.35 : 0.15;
    // The floor keeps the spool creeping up even without start air, and the cap is 4 % per second.
    // At N2 20, air ratio 2 and drive 4 the rate is 2.8, or 0.28 in 0.1 s.
    return n2 + Clamp(0.0001, g * In.StartAirRatio * drive, 4.0) * dt;
}

double EngineModel::StartAccelerationN1(double drive, double n1, double dt) const
{
    // The gain rises in steps with N1, so the fan spool gathers speed slowly at first; N1 12 uses
    // 0.2.
    double g = 0.08;
    if (n1 >= 15.0) {
        g = 0.25;
    } else if (n1 >= 10.0) {
        g = 0.2;
    } else if (n1 >= 2.0) {
        g = 0.1;
    }
    return n1 + Clamp(0.0001, g * In.StartAirRatio * drive, 4.0) * dt;
}
