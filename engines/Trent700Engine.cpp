/*
 * Steps a three-spool engine through its stopping, starting and running states and predicts its
 * steady-state EPR. In a running step the lever sets the fuel flow, the fuel flow drives the
 * spools, and the spools give EPR, temperature and thrust. Blend carries the spools from their
 * values at the end of the start to the model's values, so the hand-over has no jump. Initialise
 * must succeed before the first Step, since it builds the tables and filters that the step uses.
 */
#include "engines/Trent700Engine.h"

#include "core/Limiters.h"
#include "core/Table.h"

#include <cstring>

namespace {

constexpr char kTypeRevisions[][48] = {"%Z% KW-P-0021-01 Epr.cpp $Revision: 1.1 $",
                                       "%Z% KW-P-0021-01 Ff.cpp $Revision: 1.2 $"};

constexpr char kTypeName[] = "ROLLS ROYCE TRENT 700";

} // namespace

Trent700Engine::Trent700Engine() = default;

// The tables go with their unique pointers, before the base's.
Trent700Engine::~Trent700Engine() = default;

bool Trent700Engine::Initialise(std::int32_t engineIndex, double wearFactor, GenericSimSharedMemory* record)
{
    // The flag is tested first, so a second call returns before the base is initialised again.
    if (Initialised || !EngineModel::Initialise(engineIndex, wearFactor, record)) {
        return false;
    }
    Out = EngineOutputBlock{};
    ResetFuelFlowFilter();
    ResetN1Filter();
    ResetN2Filter();
    ResetN3Filter();
    ResetEprFilter();
    ResetEgtFilter();
    InitialiseThrustConstants();
    State = Starting;
    Sequence = SequenceNot;
    ResetStart();
    LightOffN1 = 59.1;
    LightOffN2 = 53.5;
    LightOffN3 = 21.4;
    ThrustScale = 0.9;
    Initialised = 1;
    return true;
}

void Trent700Engine::ResetN3Filter()
{
    InitialiseN3Tables();
    N3Dynamics = Dynamics(0.0, 1.0, 1.0, 1.0, 1.2, 1.0);
    N3DynamicsOut = 0.0;
}

void Trent700Engine::ResetEprFilter()
{
    InitialiseEprTables();
    TrentEprDynamics = Dynamics(0.0, 1.0, 1.0, 1.0, 1.0, 1.0);
    TrentEprDynamicsOut = 0.0;
}

void Trent700Engine::SetRunning()
{
    EngineModel::SetRunning();
    // Arms the hold that pins the spools in StepRunningEngine; Step counts it down by one at the
    // end of each step, 20 in all.
    HoldCountdown = kHoldSteps;
}

void Trent700Engine::InitialiseThrustConstants()
{
    const double constants[kThrustConstants] = {4.5, 0.1, 0.9, 1.0, 3.0, 2.4, 1.0};
    std::memcpy(ThrustConstants, constants, sizeof constants);
}

void Trent700Engine::GetTakeOffRating(TakeOffRatingRecord& rating)
{
    // The slope is left to the caller; ThrustLimits derives 0.19 / 60, about 0.0032 EPR per deg C,
    // from these values.
    rating.BaseRating = 1.69;
    rating.CornerRating = 1.5;
    rating.CornerTemperature = 60.0;
    rating.BaseTemperature = 0.0;
}

void Trent700Engine::Step(double dt)
{
    BeginStep(dt, kTypeName);

    const double oat = In.AmbientTemperature;
    // At 15 deg C the idle speeds come to 55.4, 44.25 and 21.55 % for N3, N2 and N1.
    IdleN3 = 55.1 + 0.02 * oat;
    IdleN2 = 43.5 + 0.05 * oat;
    IdleN1 = 21.4 + 0.01 * oat;
    MaxFuelFlow = 14000.0 + oat;

    // On a change of state the demands restart from the actual spool speeds, so the new state does
    // not begin with a stale demand.
    if (State != PreviousState) {
        SetN1Demand(Out.N1);
        SetN2Demand(Out.N2);
    }
    switch (State) {
    case Stopping:
        StepStopping(dt);
        break;
    case Starting:
        StepStarting();
        break;
    case Running:
        StepRunning(dt);
        break;
    default:
        break;
    }
    EndStep(dt);
    // Only a positive count is ever read; holding it at 0 keeps it from running off.
    if (HoldCountdown > 0) {
        HoldCountdown -= 1;
    }
}

void Trent700Engine::StepStopping(double dt)
{
    Dt = dt;
    RunDown(true);
}

void Trent700Engine::StepRunning(double dt)
{
    Dt = dt;
    if (Out.N1 < 0.0 || !In.FuelAvailable || !In.MasterOn) {
        // The change takes effect on the next step; this one still finishes as a running step.
        State = Stopping;
    }
    StepRunningEngine();
}

double Trent700Engine::Blend(double startValue, double modelValue)
{
    const double value = (1.0 - BlendWeight) * startValue + BlendWeight * modelValue;
    // Each call adds Dt / 100, and a running step makes six calls. With a step of 0.1 s the weight
    // grows by 0.006 per step, so it goes from 0 to 1 in about 17 s. Adding or removing a call
    // changes that time.
    BlendWeight = Clamp(0.0, BlendWeight + Dt / 100.0, 1.0);
    return value;
}

void Trent700Engine::StepRunningEngine()
{
    const double oat = In.AmbientTemperature;
    Out.LeverAngle = In.LeverCommand;
    Out.FuelFlow = StepFuelFlow(In.LeverCommand);

    // All three spool models step before any blended value is stored, so the blend does not feed
    // back into this step's models.
    const double a = StepN3(Out.FuelFlow);
    const double b = StepN2(Out.N3);
    const double c = StepN1(FuelFlowKgPerSecond);
    Out.N3 = Blend(StartN3, a);
    Out.N2 = Blend(StartN2, b);
    Out.N1 = Blend(StartN1, c);

    Out.Epr = StepEpr(Out.N1);
    Out.Egt = StepEgt(Out.FuelFlow) + oat;

    // The idle floors are blended as well; a fixed floor would lift a spool that ended the start
    // below idle in one jump.
    const double f3 = Blend(StartN3, IdleN3);
    const double f2 = Blend(StartN2, IdleN2);
    const double f1 = Blend(StartN1, IdleN1);
    Out.N3 = Clamp(f3, Out.N3, 200.0);
    Out.N2 = Clamp(f2, Out.N2, 200.0);
    Out.N1 = Clamp(f1, Out.N1, 200.0);

    Out.Thrust = LookupThrust(N1Demand, In.TrueAirspeed, In.AirDensity);

    ResetStart();
    AddFluctuation();

    // The hold comes last so that it overrides the blend, the floors and the fluctuation. EPR and
    // thrust are already computed and are not pinned. Setting the weight to 1 means the model
    // values apply in full when the hold ends.
    if (HoldCountdown > 0) {
        Out.N1 = 23.0;
        Out.N2 = 55.0;
        Out.N3 = 60.0;
        BlendWeight = 1.0;
    }
}

double Trent700Engine::StepFuelFlow(double lever)
{
    return StepFuelFlowTo(GetCorrectedFuelFlowTarget(lever, In.AirDensity, In.AmbientTemperature));
}

void Trent700Engine::UpdateMaxFuelFlowFromEpr()
{
    SearchFuelFlowLimitOnEpr(1000.0);
}

double Trent700Engine::StepEpr(double x)
{
    const double t = GetEprTarget(x, In.AmbientTemperature);
    const double f = StepDynamics(TrentEprDynamics, TrentEprDynamicsOut, t);
    // EPR follows its target directly; the filter adds only a thousandth of its output.
    return t + f / 1000.0;
}

void Trent700Engine::FilterEpr()
{
    // Advances the same filter state as StepEpr and drops the result, so the filter keeps
    // following an EPR that was set elsewhere.
    StepDynamics(TrentEprDynamics, TrentEprDynamicsOut, Out.Epr);
}

void Trent700Engine::Predict(double lever, double airDensity)
{
    const double fuelFlow = GetCorrectedFuelFlowTarget(lever, airDensity, In.AmbientTemperature);
    // The N1 lookup takes kg/s, so the fuel flow in kg/h is divided by 3600: 7200 kg/h is 2 kg/s.
    const double spool = GetN1TargetAt(fuelFlow / 3600.0);
    KeepPrediction(lever, fuelFlow, spool, GetEprTargetAtAmbient(spool));
}

double Trent700Engine::PredictEpr(double lever, double airDensity, double temperature)
{
    // Predict reads the temperature from the engine's inputs, so it has to be stored there first,
    // and it stays there after the call.
    In.AmbientTemperature = temperature;
    Predict(lever, airDensity);
    return Prediction.PredictedEpr;
}

double Trent700Engine::GetSteadyStateEpr(double lever)
{
    return GetEprTargetAtAmbient(GetN1TargetAt(GetFuelFlowTargetAtAmbient(lever) / 3600.0));
}
