#include "systems/blocks/APU.h"

#include "core/RevisionRegistry.h"
#include "core/Units.h"

namespace {

HpStageConfig ApuConfig()
{
    HpStageConfig c;
    c.StartDriveLimit = 750.0;
    c.ConfigSpare = 20.0;
    c.StopSpeedThreshold = 2.0;
    c.RunningThreshold = 3600.0;
    c.RatedSpeed = 10500.0;
    c.MaxSpeed = 11000.0;
    return c;
}

constexpr double kFireEgt = 1100.0;     // deg C
constexpr double kFireEgtRate = 50.0;   // deg C/s while on fire
constexpr double kAfterFireTime = 60.0; // s
constexpr double kAfterFireFall = 1.0;  // deg C/s

} // namespace

void APU::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "APU Class ",
                          {"%Z% KW-P-00001-02 KW2088:01 APU.cpp $Revision: 1.0 $",
                           "%Z% KW-P-00001-02 KW2088:02 APU.h $Revision: 1.0 $",
                           "%Z% KW-P-00001-02 KW2088:03 APU_Out.h $Revision: 1.1 $",
                           "%Z% KW-P-00001-02 KW2088:04 Model.h $Revision: 1.2 $"});
}

APU::APU()
{
    RegisterVersion();
    SetConfig(ApuConfig());
    FireTimer = 0.0;
}

void APU::Step(double dt)
{
    TimeStep = dt;
    ReadInputs();
    HpStageGeneral::Step();
    WriteOutputs();
}

std::int32_t APU::GetState() const
{
    switch (HpStageGeneral::GetState()) {
    case Starting:
        return ApuStarting;
    case Running:
        return ApuRunning;
    case Stopping:
        return ApuStopping;
    default:
        return ApuOff;
    }
}

void APU::ReadInputs()
{
    StartLatch = (MasterSwitch && Out.SpeedOut < 500.0) || (StartLatch && !MasterOff);
    MasterOff = !MasterSwitch;
    StartDrive = 0.0;
    if (StartSwitch && StartLatch && Output.ApuSpeedPercent < StarterCutOut && !MasterOff)
        StartDrive = StarterDrive * 10.0;
    Enabled = FuelAvailable;
    AmbientTemperature = AmbientTemperatureK - Units::kZeroCelsius;
    StopCommand = MasterOff;
    GovernedSpeed = GovernedSpeedIn;
    Load = LoadIn;
}

void APU::WriteOutputs()
{
    Output.ApuSpeedOut = Out.SpeedOut;
    Output.ApuLoadOut = Out.LoadOut;
    Output.ApuRunning = Output.ApuRunning2 = Out.RunningOut;
    Output.ApuStarting = Output.ApuStarting2 = Out.StartingOut;
    Output.ApuFuelFactor = Out.FuelFactorOut;
    Output.ApuSpeedPercent = Out.SpeedPercentOut;
    Output.ApuAmbientC = AmbientTemperature;
    Output.ApuSpare = 0;

    if (FireActive) {
        FireTimer = kAfterFireTime;
        Output.ApuEgtOut += TimeStep * kFireEgtRate;
        if (Output.ApuEgtOut > kFireEgt - 1.0)
            Output.ApuEgtOut = kFireEgt;
    } else if (FireTimer > 0.0) {
        Output.ApuEgtOut -= TimeStep * kAfterFireFall;
        if (Output.ApuEgtOut < Out.EgtOut)
            Output.ApuEgtOut = Out.EgtOut;
    } else {
        Output.ApuEgtOut = Out.EgtOut;
    }
    FireTimer -= TimeStep;
}
