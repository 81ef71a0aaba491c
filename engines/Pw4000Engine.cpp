/*
 * Models the engine as one chain: lever to corrected fuel flow in kg/h, fuel flow to N1 and N2, N1
 * to EPR. PredictEpr reads the chain from the target functions, while StepRunningEngine takes it
 * through the step functions. The constructor does not build the EPR table, so InitialiseEprTables
 * or ResetEprFilter has to run before an EPR is read.
 */
#include "engines/Pw4000Engine.h"

#include "core/Limiters.h"
#include "core/Table.h"
#include "engines/Pw4000Tables.h"

namespace {

// Carried by the type's sources; nothing registers them.
[[maybe_unused]] constexpr const char* kRevisions[] = {
    "%Z% KW-P-0021-01 Epr $Revision: 1.1 $",       "%Z% KW-P-0021-01 EprTables $Revision: 1.3 $",
    "%Z% KW-P-0021-01 EgtTables $Revision: 1.3 $", "%Z% KW-P-0021-01 Ff $Revision: 1.1 $",
    "%Z% KW-P-0021-01 FfTables $Revision: 1.3 $",  "%Z% KW-P-0021-01 N2Tables $Revision: 1.3 $",
    "%Z% KW-P-0021-01 N1Tables $Revision: 1.3 $",  "%Z% KW-P-0021-01 Start $Revision: 1.2 $",
};

// The axis of the N2 table is fuel flow divided by this value, so the two must change together:
// about 10230 kg/h gives a ratio of 0.8, which the table reads as 98 % N2.
constexpr double kFuelFlowNormaliser = 12787.0; // kg/h

const TwoSpoolEngineData kPw4000{
    "PW4000",
    kFuelFlowNormaliser,
    0.85,
    33.0,
    62.0,
    0.0,
    true,
    &Pw4000Tables::N1Target,
    &Pw4000Tables::N2Target,
    &Pw4000Tables::FuelFlowTarget,
    &Pw4000Tables::StartFuelFlow,
};

} // namespace

Pw4000Engine::Pw4000Engine() : TwoSpoolEngine(kPw4000) {}

Pw4000Engine::~Pw4000Engine() = default;

void Pw4000Engine::GetTakeOffRating(TakeOffRatingRecord& rating)
{
    rating.BaseRating = 1.69;
    rating.CornerRating = 1.45;
    rating.CornerTemperature = 70.0;
    rating.BaseTemperature = 0.0;
}

double Pw4000Engine::GetCorrectedFuelFlowTarget(double lever, double airDensity, double temperature)
{
    return GetFuelFlowTarget(lever, temperature) * GetFuelFlowCorrection(airDensity);
}

double Pw4000Engine::PredictEpr(double lever, double airDensity, double temperature)
{
    const double fuelFlow = GetCorrectedFuelFlowTarget(lever, airDensity, temperature);
    // The N1 table is in kg/s, hence the 3600. With a correction of 1 and linear interpolation,
    // lever 80 at 0 °C gives 5200 kg/h, 1.444 kg/s, 88.3 % N1 and an EPR of 1.485.
    const double n1 = GetN1TargetAt(fuelFlow / 3600.0);
    const double epr = GetEprTargetAtAmbient(n1);
    KeepPrediction(lever, fuelFlow, n1, epr);
    return epr;
}

void Pw4000Engine::ResetEprFilter()
{
    InitialiseEprTables();
    EprDynamics = Dynamics(1.0, 1.0, 1.0, 0.1, 1.0, 1.0);
    EprDynamicsOut = 0.0;
}

void Pw4000Engine::InitialiseEprTables()
{
    EprTarget = NewTable(Pw4000Tables::EprTarget);
}

double Pw4000Engine::GetEprTarget(double x, double y)
{
    return LookupTable(EprTarget, x, y);
}

double Pw4000Engine::GetEprTargetAtAmbient(double x)
{
    return GetEprTarget(x, In.AmbientTemperature);
}

double Pw4000Engine::StepN2(double fuelFlow)
{
    FuelFlowRatio = fuelFlow / kFuelFlowNormaliser;
    return StepN2Dynamics(FuelFlowRatio);
}

double Pw4000Engine::StepFuelFlow(double lever)
{
    return StepFuelFlowTo(GetCorrectedFuelFlowTarget(lever, In.AirDensity, In.AmbientTemperature));
}

// Integrates the fuel-flow ceiling until the steady EPR that the ceiling itself would give equals
// the EPR limit. The present fuel flow and spool speeds play no part. An EPR 0.001 under the limit
// with a Dt of 0.05 raises the ceiling by 5 kg/h.
void Pw4000Engine::UpdateMaxFuelFlowFromEpr()
{
    const double epr = GetEprTargetAtAmbient(GetN1TargetAt(FuelFlowUpperLimit / 3600.0));
    FuelFlowUpperLimit += (In.EprLimit - epr) * 100000.0 * Dt;
    // The clamp also keeps the integrator from running away while the limit cannot be reached.
    FuelFlowUpperLimit = Clamp(3000.0, FuelFlowUpperLimit, MaxFuelFlow);
}

void Pw4000Engine::StepRunningEngine()
{
    const double oat = In.AmbientTemperature;
    Out.LeverAngle = In.LeverCommand;
    Out.FuelFlow = StepFuelFlow(In.LeverCommand);
    Out.N3 = 0.0;
    Out.N2 = StepN2(Out.FuelFlow);
    Out.N1 = StepN1(FuelFlowKgPerSecond);
    Out.Epr = StepEpr(Out.N1);
    Out.Egt = StepEgt(Out.FuelFlow) + oat;

    Out.N3 = Clamp(0.0, Out.N3, 200.0);
    Out.N2 = Clamp(IdleN2, Out.N2, 200.0);
    Out.N1 = Clamp(IdleN1, Out.N1, 200.0);

    Out.Thrust = LookupThrust(N1Demand, In.TrueAirspeed, In.AirDensity);
    ResetStart();
    AddFluctuation();
}
