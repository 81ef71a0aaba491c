/*
 * Moves a valve between 0 and Travel by the powered step time. A command is a stored flag that
 * keeps driving the valve on each Update until the opposite one replaces it.
 */
#include "systems/CFuelValve.h"

#include "core/RevisionRegistry.h"

CFuelValve::CFuelValve()
{
    RegisterVersion();
}

void CFuelValve::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr,
                          {"%Z% KW-P-0001-02 KW2149 FuelValve.cpp $Revision: 1.1 $",
                           "%Z% KW-P-0001-02 KW2149 FuelValve.h $Revision: 1.1 $"});
}

void CFuelValve::SetUp(const CFuelValveSetUp& setUp)
{
    Travel = setUp.Travel;
    State = setUp.State;
    Position = 0.0;
}

void CFuelValve::CommandOpen()
{
    OpenCommand = true;
    CloseCommand = false;
}

void CFuelValve::CommandClose()
{
    OpenCommand = false;
    CloseCommand = true;
}

void CFuelValve::ForceOpen()
{
    OpenCommand = true;
    Position = 100.0;
    State = kOpen;
    // The zero step pulls 100 back to Travel when Travel is lower, and settles the state at kOpen.
    Update(0.0, true);
}

void CFuelValve::Update(double step, bool powered)
{
    if (!powered)
        return;
    if (OpenCommand) {
        State = kOpening;
        Position += step;
    } else if (CloseCommand) {
        State = kClosing;
        Position -= step;
    }
    // The half-step past each end lets the next opposite command leave the end state at once.
    if (Position > Travel) {
        State = kOpen;
        // With Travel 10 and step 1 the valve rests at 10.5, so one closing step gives 9.5 and
        // kClosing.
        Position = Travel + step / 2.0;
    }
    if (Position < 0.0) {
        State = kClosed;
        Position = -step / 2.0;
    }
}
