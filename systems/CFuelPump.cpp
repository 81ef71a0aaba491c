/*
 * Simulates a pump by mode: commands choose a mode, and Update turns it into pressure, flow, run
 * times and a dry-run fault. SetCommand only records the choice, so the outputs follow at the next
 * Update. The fault latch is separate: UpdateFaultLatch must be called to set it, and it outlives
 * the condition that set it.
 */
#include "systems/CFuelPump.h"

#include "core/RevisionRegistry.h"

namespace {
constexpr double kSpinUpTime = 0.5; // s with fuel before the pump counts as running
}

CFuelPump::CFuelPump()
{
    RegisterVersion();
}

void CFuelPump::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr,
                          {"%Z% KW-P-0001-02 KW2148 FuelPump.cpp $Revision: 1.1 $",
                           "%Z% KW-P-0001-02 KW2148 FuelPump.h $Revision: 1.1 $"});
}

void CFuelPump::SetUp(const CFuelPumpSetUp& setUp)
{
    NominalFlow = setUp.NominalFlow;
    NominalPressure = setUp.NominalPressure;
    DryRunLimit = setUp.DryRunLimit;
    DryRunFault = setUp.DryRunFault;
    Mode = setUp.Mode;
    PumpId = setUp.PumpId;
    FaultLatched = false;
}

void CFuelPump::SetCommand(bool on, bool fuelAvailable)
{
    Mode = !on ? kOff : (fuelAvailable ? kOnWithFuel : kOnDry);
    OnCommand = on;
}

void CFuelPump::Update(double dt)
{
    switch (Mode) {
    case kOnDry:
        // Dry time counts towards spin-up too, so a pump that ran dry for 0.6 s counts as running
        // at its first step with fuel.
        RunTime += dt;
        DryRunTime += dt;
        Pressure = NominalPressure;
        Flow = 0.0;
        Running = false;
        break;
    case kOnWithFuel:
        // Running with fuel cools the pump down to no dry-run time at all, never below.
        RunTime += dt;
        DryRunTime -= dt;
        if (DryRunTime < 0.0)
            DryRunTime = 0.0;
        Pressure = NominalPressure;
        Flow = NominalFlow;
        Running = RunTime > kSpinUpTime;
        break;
    case kOff:
    case 4:
    case 5:
        DryRunTime -= dt;
        if (DryRunTime < 0.0)
            DryRunTime = 0.0;
        Pressure = 0.0;
        Flow = 0.0;
        RunTime = 0.0;
        Running = false;
        break;
    // Other modes, such as kMode7, freeze the outputs and both timers.
    default:
        break;
    }
    // Recomputed in each mode, so the fault goes away once cooling brings the time back down to
    // the limit.
    DryRunFault = DryRunTime > DryRunLimit;
}

void CFuelPump::SetNominalFlow(double flow)
{
    NominalFlow = flow;
    Flow = flow;
}

void CFuelPump::ClearFailure()
{
    Failed = false;
    FaultLatched = false;
}

bool CFuelPump::LowPressure() const
{
    // A pump that is off reports no low pressure unless it has failed.
    return Failed || Mode == kOnDry || (Mode == kOnWithFuel && !Running);
}

bool CFuelPump::UpdateFaultLatch()
{
    if ((Failed && Running) || (Running && Mode == kOnDry) || DryRunFault)
        FaultLatched = true;
    return FaultLatched;
}

int CFuelPump::GetStatus() const
{
    if (DryRunFault)
        return 4;
    if (Failed)
        return 6;
    if (FaultLatched)
        return 5;
    return Mode;
}
