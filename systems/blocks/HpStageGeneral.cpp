#include "systems/blocks/HpStageGeneral.h"

#include "core/Limiters.h"
#include "core/RevisionRegistry.h"
#include "core/Table.h"

namespace {

constexpr double kRunningSpeeds[] = {2000, 3000, 4000, 8000, 10000, 12000, 14000, 16000};
constexpr double kRunningGains[] = {0.1, 0.11, 0.2, 0.4, 1.0, 1.2, 1.1, 0.1};
constexpr double kRunningFuel[] = {0.07, 0.08, 0.09, 0.11, 0.12, 0.13, 0.14, 0.16};
constexpr double kStoppingSpeeds[] = {0, 20, 100, 300, 1000, 4000, 8000, 12000, 16000};
constexpr double kStoppingRates[] = {0, 1, 10, 50, 100, 500, 1000, 1500, 2000};
constexpr double kStartingSpeeds[] = {0.1, 100, 500, 1500, 2000, 3000, 4000, 8000};
constexpr double kStartingGains[] = {0.01, 0.5, 1.0, 2.0, 3.0, 0.5, 0.1, 0.001};
constexpr double kStartingEgtSpeeds[] = {0, 200, 1000, 2500, 3000, 4000, 6000, 8000, 10000};
constexpr double kStartingEgts[] = {0, 5, 30, 70, 120, 160, 700, 300, 220};

template <std::size_t N> constexpr LfiArray Axis(const double (&values)[N])
{
    return LfiArray{values, static_cast<int>(N)};
}

const LfiArray kRunningSpeedAxis = Axis(kRunningSpeeds);
const LfiArray kRunningGainData = Axis(kRunningGains);
const LfiArray kRunningFuelData = Axis(kRunningFuel);
const LfiArray kStoppingSpeedAxis = Axis(kStoppingSpeeds);
const LfiArray kStoppingRateData = Axis(kStoppingRates);
const LfiArray kStartingSpeedAxis = Axis(kStartingSpeeds);
const LfiArray kStartingGainData = Axis(kStartingGains);
const LfiArray kStartingEgtSpeedAxis = Axis(kStartingEgtSpeeds);
const LfiArray kStartingEgtData = Axis(kStartingEgts);

FilterDefinition Lag(double timeConstant, double timeStep)
{
    return EngineeringFilter::Definition(EngineeringFilter::Lag, timeConstant, 0.0, timeStep);
}

} // namespace

int HpStageGeneral::TableUsers = 0;
Table* HpStageGeneral::RunningGainTable = nullptr;
Table* HpStageGeneral::RunningFuelTable = nullptr;
Table* HpStageGeneral::StoppingRateTable = nullptr;
Table* HpStageGeneral::StartingGainTable = nullptr;
Table* HpStageGeneral::StartingEgtTable = nullptr;

void HpStageGeneral::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "HpStageGeneral",
                          {"%Z% KW-P-00001-02 KW2116:01 HpStageGeneral.cpp $Revision: 1.2 $",
                           "%Z% KW-P-00001-02 KW2116:02 HpStageGeneral.h $Revision: 1.1 $",
                           "%Z% KW-P-00001-02 KW2116:03 HpStageGeneralOut.h $Revision: 1.1 $",
                           "%Z% KW-P-00001-02 KW2116:04 HpStageGeneral_Running.cpp $Revision: 1.0 $",
                           "%Z% KW-P-00001-02 KW2116:05 HpStageGeneral_Stopping.cpp $Revision: 1.0 $",
                           "%Z% KW-P-00001-02 KW2116:06 HpStageGeneral_Starting.cpp $Revision: 1.0 $"});
}

HpStageGeneral::HpStageGeneral()
    : SpeedFilter(Lag(0.01, 0.01)), EgtFilter(Lag(1.0, 0.01)), EgtDecayFilter(Lag(10.0, 0.01))
{
    Initialise();
    AcquireTables();
    RegisterVersion();
}

HpStageGeneral::HpStageGeneral(const HpStageConfig& config) : HpStageGeneral()
{
    SetConfig(config);
}

HpStageGeneral::~HpStageGeneral()
{
    if (--TableUsers > 0)
        return;
    for (Table** t :
         {&RunningGainTable, &RunningFuelTable, &StoppingRateTable, &StartingGainTable, &StartingEgtTable}) {
        delete *t;
        *t = nullptr;
    }
}

void HpStageGeneral::Initialise()
{
    Config = HpStageConfig{};
    EgtFilter.Reset(15.0);
    SpeedResponse = TransferFunctionData{0.7, 0.7, 1.0, 0.35, 0.35, 1.0, 0.0, 0.0, 1.0};
}

void HpStageGeneral::AcquireTables()
{
    if (TableUsers++ > 0)
        return;
    RunningGainTable = new Table(&kRunningSpeedAxis, &kRunningGainData);
    RunningFuelTable = new Table(&kRunningSpeedAxis, &kRunningFuelData);
    StoppingRateTable = new Table(&kStoppingSpeedAxis, &kStoppingRateData);
    StartingGainTable = new Table(&kStartingSpeedAxis, &kStartingGainData);
    StartingEgtTable = new Table(&kStartingEgtSpeedAxis, &kStartingEgtData);
}

void HpStageGeneral::SetConfig(const HpStageConfig& config)
{
    Config = config;
}

void HpStageGeneral::SetRunning()
{
    Speed = Config.RatedSpeed - 100.0;
    Enabled = 1;
    IsRunning = 1;
    EgtFilter.Reset(350.0);
    SpeedFilter.Reset(Speed);
    State = Running;
}

void HpStageGeneral::Step()
{
    if (Speed > Config.RunningThreshold && Enabled)
        IsRunning = 1;
    if (!Enabled || StopCommand)
        IsRunning = 0;
    const bool start = StartDrive > 0.0 && !IsRunning && Enabled;
    const bool stop = !Enabled || StopCommand;

    SpeedResponse.TimeStep = TimeStep;
    SpeedResponseOut = SecondOrderTransferFunction(Speed, SpeedResponseOut, SpeedResponse);

    if (IsRunning) {
        RunningMode();
        Out.StartingOut = 0;
        StopEgtMemory = EgtTarget;
        EgtDecayFilter.Reset(EgtTarget);
    } else if (start) {
        StartingMode();
        Out.StartingOut = 1;
        FuelFactor = 0.0;
        EgtDecayFilter.Reset(EgtTarget);
    } else if (stop) {
        StoppingMode();
        Out.StartingOut = 0;
        FuelFactor = 0.0;
        StartEgtResidual = EgtTarget;
    } else {
        State = NoMode;
    }

    Egt = EgtFilter.Filter(EgtTarget);
    SpeedFiltered = SpeedFilter.Filter(Speed);
    WriteOutputs();
}

void HpStageGeneral::RunningMode()
{
    State = Running;
    const double diff = GovernedSpeed - Speed;
    Speed = Clamp(0.0, Speed + RunningGainTable->Lookup(Speed) * TimeStep * diff, Config.MaxSpeed);
    FuelFactor = RunningFuelTable->Lookup(SpeedResponseOut) + diff * RunSpeedEgtGain + Load * RunLoadEgtGain;
    EgtTarget = FuelFactor * EgtScale + AmbientTemperature;
}

void HpStageGeneral::StartingMode()
{
    State = Starting;
    const double drive = Clamp(0.0, StartDrive, Config.StartDriveLimit);
    Speed = Clamp(0.0, Speed + StartingGainTable->Lookup(Speed) * TimeStep * drive, Config.MaxSpeed);
    StartEgtResidual = Clamp(0.0, StartEgtResidual - TimeStep * 5.0, 1000.0);
    EgtTarget = StartingEgtTable->Lookup(Speed) + AmbientTemperature + StartEgtResidual;
}

void HpStageGeneral::StoppingMode()
{
    State = Stopping;
    Speed = Clamp(0.0, Speed - StoppingRateTable->Lookup(Speed) * TimeStep, Config.MaxSpeed);
    if (Speed < Config.StopSpeedThreshold)
        Speed = 0.0;
    const double t = EgtDecayFilter.Filter(0.0, TimeStep);
    if (t > 300.0) {
        EgtTarget = t + AmbientTemperature;
        StopEgtMemory = EgtTarget;
    } else {
        EgtTarget = AmbientTemperature + StopEgtMemory;
    }
    StopEgtMemory = Clamp(0.0, StopEgtMemory - TimeStep * 0.95, 1000.0);
}

void HpStageGeneral::WriteOutputs()
{
    Out.SpeedOut = SpeedFiltered;
    Out.EgtOut = Egt;
    Out.RunningOut = IsRunning;
    Out.SpeedPercentOut = SpeedResponseOut / (Config.RatedSpeed + 1e-10) * 100.0;
    Out.FuelFactorOut = FuelFactor;
    Out.LoadOut = Load;
}
