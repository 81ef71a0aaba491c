/*
 * Carries the parts common to the engine types: setup, the frame around a step, state names, table
 * lookups and the default behaviour that types override. BeginStep opens a step by taking the time
 * step, and EndStep closes it by publishing the state and updating vibration, oil, rates and
 * flags. The lookups read table members that a type has to fill, and the AtAmbient variants take
 * their temperature from the current inputs.
 */
#include "engines/EngineModel.h"

#include "core/Limiters.h"
#include "core/Table.h"

#include <cstring>

namespace {

// Indexed directly by the state values, so the names must keep the order of the enumerations.
const char* const kRunStateNames[] = {"STOPPING", "STARTING", "RUNNING", "FAILING"};
const char* const kSequenceNames[] = {"NOT", "INITIAL", "FUEL ON", "STABLE", "RETRY", "ABORTED"};

constexpr double kFluctuationAmplitudes[EngineModel::kFluctuationChannels] = {0.2, 0.1, 0.5, 0.3, 0.1,
                                                                              0.2, 0.4, 0.3, 0.7, 0.1};
constexpr std::int32_t kFluctuationPeriods[EngineModel::kFluctuationChannels] = {10, 25,  30,  50,  75,
                                                                                 20, 330, 201, 107, 908};

void CopyText(char* to, int size, const char* from)
{
    // strncpy leaves no terminator when the source fills the space, so the last byte is set by
    // hand. Longer names are cut to size - 1 characters.
    std::strncpy(to, from, static_cast<std::size_t>(size - 1));
    to[size - 1] = '\0';
}

FilterDefinition Lag(double timeConstant)
{
    return EngineeringFilter::Definition(EngineeringFilter::Lag, timeConstant, 0.0, 0.1);
}

} // namespace

EngineModel::EngineModel()
    : N1RateTable(MakeSpoolRateTable()), N2RateTable(MakeSpoolRateTable()), ThrustTable(MakeThrustTable())
{
    for (int i = 0; i < kFluctuationChannels; ++i) {
        Fluctuation[i] = FluctuationChannel{0.0, 1.0, kFluctuationAmplitudes[i], kFluctuationPeriods[i]};
    }
}

EngineModel::~EngineModel() = default;

// Returns false for a null record or a negative index before any filter, timer or oil value is
// touched.
bool EngineModel::Initialise(std::int32_t engineIndex, double wearFactor, GenericSimSharedMemory* record)
{
    if (record == nullptr) {
        return false;
    }
    Record = record;
    if (engineIndex < 0) {
        return false;
    }
    EngineIndex = engineIndex;
    // The wear factor is held within 0.8 to 0.9999, which keeps WearTerm between 0.004 and just
    // under 0.005. The full oil quantity below then lies between 19.0 and just under 19.5.
    WearFactor = Clamp(0.8, wearFactor, 0.9999);
    WearTerm = 0.005 * WearFactor;

    SettleN1 = EngineeringFilter(Lag(15.0));
    SettleN2 = EngineeringFilter(Lag(15.0));
    SettleN3 = EngineeringFilter(Lag(15.0));
    EgtLag = EngineeringFilter(Lag(30.0));
    EgtLag.Reset(15.0);
    StartTimer = 0.0;
    FailedAttempts = 0;
    UpdateCounter = 0;

    OilTemperatureLag = EngineeringFilter(Lag(120.0));
    OilTemperatureLag.Reset(15.0);
    OilPressureLag = EngineeringFilter(Lag(4.0));
    OilPressureLag.Reset(0.0);
    OilQuantityFull = 17.0 + 500.0 * WearTerm;
    OilRunTimer = 0.0;
    OilStopTimer = 1000.0;
    OilPressure = 0.0;
    OilTemperature = 15.0;
    OilQuantity = 17.576;
    return true;
}

bool EngineModel::IsStartRetrying() const
{
    // Stays true after the sequence has left the retry state, as long as exactly one attempt has
    // failed.
    return Sequence == SequenceRetry || FailedAttempts == 1;
}

bool EngineModel::HasStartFault() const
{
    return FailedAttempts != 0;
}

bool EngineModel::IsStartAborted() const
{
    return Sequence == SequenceAborted || AbortLatch != 0;
}

const char* EngineModel::GetStateName()
{
    // The range check protects the array index. For a value outside it the buffer keeps the name
    // copied last.
    if (State >= Stopping && State <= Failing) {
        CopyText(StateName, kStateNameSize, kRunStateNames[State]);
    }
    return StateName;
}

const char* EngineModel::GetStartStateName()
{
    if (Sequence >= SequenceNot && Sequence <= SequenceAborted) {
        CopyText(StartStateName, kStateNameSize, kSequenceNames[Sequence]);
    }
    return StartStateName;
}

void EngineModel::SetName(const char* name)
{
    CopyText(Name, kNameSize, name != nullptr ? name : "");
}

void EngineModel::BeginStep(double dt, const char* name)
{
    // The name is taken on the first step after Initialise, which zeroes the counter; names passed
    // later are ignored.
    if (UpdateCounter < 1) {
        SetName(name);
    }
    ++UpdateCounter;
    Dt = dt;
}

void EngineModel::EndStep(double dt)
{
    // Saved at the end, so the next step can compare its state with the one this step finished in.
    PreviousState = State;
    Out.RunningState = State;

    StepVibration();
    StepOil();
    UpdateRates(Out.N1, Out.Epr, dt);
    SetStatusFlags();
}

// The base behaviour of the virtual operations; the types replace what they model.

void EngineModel::SetRunning()
{
    State = Running;
    Out.N1 = 30.0;
    // A starting value for the limit, which SearchFuelFlowLimitOnEpr moves gradually from wherever
    // it stands.
    FuelFlowUpperLimit = 5000.0;
    IdleFuelFlow = 500.0;
}

void EngineModel::InitialiseThrustConstants()
{
    const double constants[kThrustConstants] = {1.1, 0.3, 0.7, 5.0, 14.0, 1.0, 6.767};
    std::memcpy(ThrustConstants, constants, sizeof constants);
}

double EngineModel::GetFuelFlowRatio()
{
    return FuelFlowRatio;
}

double EngineModel::GetSteadyStateEpr(double)
{
    return 0.0;
}

void EngineModel::GetTakeOffRating(TakeOffRatingRecord&) {}

void EngineModel::UpdateFuelFlowLimit()
{
    if (In.N1Mode) {
        UpdateMaxFuelFlowFromN1();
    } else {
        UpdateMaxFuelFlowFromEpr();
    }
}

double EngineModel::GetN1StartRate(double, bool)
{
    return 0.0;
}

double EngineModel::GetN2StartRate(double, bool)
{
    return 0.0;
}

double EngineModel::GetN3StartRate(double, bool)
{
    return 0.0;
}

void EngineModel::UpdateStartFuelFlow(bool) {}

bool EngineModel::StepAlternateStart()
{
    FuelCommand = 1;
    // With both start selections off and a sequence under way, the start is dropped before
    // StepStart runs, so that call already sees the stopped state.
    if (!In.StartInputA && !In.IgnStartSelected && Sequence != SequenceNot) {
        State = Stopping;
        Sequence = SequenceNot;
    }
    return StepStart();
}

bool EngineModel::StepStart()
{
    return false;
}

void EngineModel::InitialiseN1Tables() {}
void EngineModel::InitialiseN2Tables() {}
void EngineModel::InitialiseN3Tables() {}
void EngineModel::InitialiseFuelFlowTables() {}
void EngineModel::InitialiseEgtTables() {}
void EngineModel::InitialiseEprTables() {}

double EngineModel::GetFuelFlowTargetAtAmbient(double lever)
{
    return GetFuelFlowTarget(lever, In.AmbientTemperature);
}

double EngineModel::GetStartEgtRise()
{
    return 1.0;
}

double EngineModel::GetStartEgtLimit()
{
    return Out.FuelFlow + Out.N2;
}

double EngineModel::GetN1Target(double x, double y)
{
    return LookupTable(N1TargetTable, x, y);
}

double EngineModel::GetN1TargetAt(double x)
{
    return GetN1Target(x, 0.0);
}

double EngineModel::GetN2Target(double x, double y)
{
    return LookupTable(N2TargetTable, x, y);
}

double EngineModel::GetN2TargetAt(double x)
{
    return GetN2Target(x, 0.0);
}

double EngineModel::GetN3Target(double x, double y)
{
    return LookupTable(N3TargetTable, x, y);
}

double EngineModel::GetN3TargetAt(double fuelFlow)
{
    // Takes fuel flow itself and scales it to the table, so 7000 reads at 0.5. The N1 and N2
    // counterparts expect a value already on the table's axis.
    return GetN3Target(fuelFlow / 14000.0, 0.0);
}

double EngineModel::GetFuelFlowTarget(double x, double y)
{
    return LookupTable(FuelFlowTargetTable, x, y);
}

double EngineModel::StepFuelFlow(double lever)
{
    return StepFuelFlowTo(GetFuelFlowTargetAtAmbient(lever));
}

double EngineModel::GetFuelFlowCorrection(double x)
{
    return LookupTable(FuelFlowCorrectionTable, x);
}

double EngineModel::GetStartFuelFlow(double spoolSpeed)
{
    return LookupTable(StartFuelFlowTable, spoolSpeed);
}

void EngineModel::UpdateMaxFuelFlowFromEpr() {}

double EngineModel::GetCorrectedFuelFlowTarget(double lever, double airDensity, double temperature)
{
    // Takes temperature and density as arguments, so the current inputs stay as they are.
    return GetFuelFlowTarget(lever, temperature) * GetFuelFlowCorrection(airDensity);
}

void EngineModel::KeepPrediction(double lever, double fuelFlow, double n1, double epr)
{
    Prediction.PredictedLever = lever;
    Prediction.PredictedFuelFlow = fuelFlow;
    Prediction.Unused2[0] = 0.0;
    Prediction.Unused2[1] = 0.0;
    Prediction.PredictedN1 = n1;
    Prediction.PredictedEpr = epr;
}

void EngineModel::SearchFuelFlowLimitOnEpr(double lowest)
{
    // Makes one correction per call, so the limit settles over several steps. The present limit is
    // converted to kg/s, then to N1, then to EPR, and the shortfall against EprLimit moves it. An
    // EPR 0.01 too low with a step of 0.1 s raises the limit by 0.01 * 100000 * 0.1 = 100 kg/h,
    // and the result is held between lowest and MaxFuelFlow.
    const double epr = GetEprTargetAtAmbient(GetN1TargetAt(FuelFlowUpperLimit / 3600.0));
    FuelFlowUpperLimit += (In.EprLimit - epr) * 100000.0 * Dt;
    FuelFlowUpperLimit = Clamp(lowest, FuelFlowUpperLimit, MaxFuelFlow);
}

double EngineModel::GetEgtTarget(double x, double y)
{
    return LookupTable(EgtTargetTable, x, y);
}

double EngineModel::GetEprTarget(double x, double y)
{
    return LookupTable(EprTargetTable, x, y);
}

// The limit search passes an N1 as x, so a type's EPR table must be laid out by N1 and then
// temperature for that search to work.
double EngineModel::GetEprTargetAtAmbient(double x)
{
    return GetEprTarget(x, In.AmbientTemperature);
}
