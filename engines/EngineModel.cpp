#include "engines/EngineModel.h"

#include "core/Limiters.h"
#include "core/Table.h"

#include <cstring>

namespace {

const char* const kRunStateNames[] = {"STOPPING", "STARTING", "RUNNING", "FAILING"};
const char* const kSequenceNames[] = {"NOT", "INITIAL", "FUEL ON", "STABLE", "RETRY", "ABORTED"};

constexpr double kFluctuationAmplitudes[EngineModel::kFluctuationChannels] = {0.2, 0.1, 0.5, 0.3, 0.1,
                                                                              0.2, 0.4, 0.3, 0.7, 0.1};
constexpr std::int32_t kFluctuationPeriods[EngineModel::kFluctuationChannels] = {10, 25,  30,  50,  75,
                                                                                 20, 330, 201, 107, 908};

void CopyText(char* to, int size, const char* from)
{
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

// The base behaviour of the virtual operations; the types replace what they model.

void EngineModel::SetRunning()
{
    State = Running;
    Out.N1 = 30.0;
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

double EngineModel::GetN1Target(double, double)
{
    return 0.0;
}

double EngineModel::GetN1TargetAt(double x)
{
    return GetN1Target(x, 0.0);
}

double EngineModel::GetN2Target(double, double)
{
    return 0.0;
}

double EngineModel::GetN2TargetAt(double x)
{
    return GetN2Target(x, 0.0);
}

double EngineModel::GetN3Target(double, double)
{
    return 0.0;
}

double EngineModel::GetN3TargetAt(double fuelFlow)
{
    return GetN3Target(fuelFlow / 14000.0, 0.0);
}

double EngineModel::GetFuelFlowTarget(double, double)
{
    return 0.0;
}

double EngineModel::StepFuelFlow(double lever)
{
    return StepFuelFlowTo(GetFuelFlowTargetAtAmbient(lever));
}

double EngineModel::GetFuelFlowCorrection(double)
{
    return 0.0;
}

double EngineModel::GetStartFuelFlow(double)
{
    return 0.0;
}

void EngineModel::UpdateMaxFuelFlowFromEpr() {}

double EngineModel::GetEgtTarget(double, double)
{
    return 0.0;
}

double EngineModel::GetEprTarget(double, double)
{
    return 0.0;
}

double EngineModel::GetEprTargetAtAmbient(double)
{
    return 0.0;
}
