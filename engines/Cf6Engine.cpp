/*
 * Adapts the shared two-spool engine to the CF6 through a constant record of limits and table
 * pointers and a few overridden steps. Each running step turns the lever into fuel flow, the fuel
 * flow into N2, N1 and EGT, and N1Demand into thrust. StepFuelFlow keeps its result without the
 * density correction in FuelFlowResult and FuelFlowKgPerSecond, and StepRunningEngine multiplies
 * by the correction wherever it uses them.
 */
#include "engines/Cf6Engine.h"

#include "core/Limiters.h"
#include "engines/Cf6Tables.h"

namespace {

// Carried by the type's sources; nothing registers them.
[[maybe_unused]] constexpr const char* kRevisions[] = {
    "%Z% KW-P-0021-01 EgtTables $Revision: 1.3 $", "%Z% KW-P-0021-01 FfTables $Revision: 1.3 $",
    "%Z% KW-P-0021-01 Ff $Revision: 1.1 $",        "%Z% KW-P-0021-01 N2Tables $Revision: 1.3 $",
    "%Z% KW-P-0021-01 N1Tables $Revision: 1.3 $",  "%Z% KW-P-0021-01 Start $Revision: 1.2 $",
};

// Scales fuel flow to the axis of the N2 table, which ends at 1.0; 6893.5 kg/h reads the table at
// 0.5.
constexpr double kFuelFlowNormaliser = 13787.0; // kg/h

const TwoSpoolEngineData kCf6{
    "CFM 6",
    kFuelFlowNormaliser,
    0.98,
    15.0,
    56.0,
    0.75,
    false,
    &Cf6Tables::N1Target,
    &Cf6Tables::N2Target,
    &Cf6Tables::FuelFlowTarget,
    &Cf6Tables::StartFuelFlow,
};

} // namespace

Cf6Engine::Cf6Engine() : TwoSpoolEngine(kCf6) {}

Cf6Engine::~Cf6Engine() = default;

void Cf6Engine::GetTakeOffRating(TakeOffRatingRecord& rating)
{
    rating.BaseRating = 101.0;
    rating.CornerRating = 85.0;
    rating.CornerTemperature = 70.0;
    rating.BaseTemperature = 0.0;
}

double Cf6Engine::PredictN1(double lever, double airDensity, double temperature)
{
    // The inputs must be set first, since the fuel flow lookup below takes its temperature from
    // them.
    In.AmbientTemperature = temperature;
    In.AirDensity = airDensity;
    const double fuelFlow = GetFuelFlowTargetAtAmbient(lever) * GetFuelFlowCorrection(airDensity);
    // The N1 table is in kg/s: 7200 kg/h becomes 2.0 and gives 90 %.
    const double n1 = GetN1Target(fuelFlow / 3600.0, 0.0);
    KeepPrediction(lever, fuelFlow, n1, 0.0);
    return n1;
}

double Cf6Engine::StepN2(double fuelFlow)
{
    return StepN2Dynamics(fuelFlow / kFuelFlowNormaliser);
}

// The fuel flow is the dynamics output itself; the caller applies the density correction.
double Cf6Engine::StepFuelFlow(double lever)
{
    const double idleN1 = In.TrueAirspeed >= 30.0 ? FlightIdleN1 : GroundIdleN1;
    const double idle = UpdateIdleFuelFlow(idleN1);
    const double target = GetFuelFlowTarget(lever, In.AmbientTemperature) * FuelFlowScale;
    const double f = StepDynamics(FuelFlowDynamics, FuelFlowDynamicsOut, target);
    // Clamp takes the lower bound first, so the idle flow is the floor and MaxFuelFlow the
    // ceiling.
    FuelFlowResult = LimitFuelFlow(Clamp(idle, f, MaxFuelFlow));
    FuelFlowKgPerSecond = FuelFlowResult / 3600.0;
    return FuelFlowResult;
}

void Cf6Engine::StepRunningEngine()
{
    const double k = GetFuelFlowCorrection(In.AirDensity);
    Out.LeverAngle = In.LeverCommand;
    // This has to come before StepN1, which reads the FuelFlowKgPerSecond set inside StepFuelFlow.
    Out.FuelFlow = k * StepFuelFlow(In.LeverCommand);
    Out.N2 = StepN2(Out.FuelFlow);
    Out.N1 = StepN1(k * FuelFlowKgPerSecond);
    Out.Egt = StepEgt(Out.FuelFlow) + In.AmbientTemperature;

    Out.N2 = Clamp(IdleN2, Out.N2, 200.0);
    Out.N1 = Clamp(IdleN1, Out.N1, 200.0);

    Out.Thrust = LookupThrust(N1Demand, In.TrueAirspeed, In.AirDensity);
    ResetStart();
    AddFluctuation();
}
