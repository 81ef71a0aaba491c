#pragma once
// A performance manager for the route manager's tests: it
// takes the route manager's calls and changes nothing.

#include "flightplan/PerformanceManagerInterface.h"

class PerformanceManagerStandIn final : public PerformanceManagerInterface
{
public:
    void ComputeTimeToExit() override { ++timeToExitCalls; }
    void ClearStep(int line, double altitude, bool failed) override
    {
        ++clearStepCalls;
        lastLine = line;
        lastAltitude = altitude;
        lastFailed = failed;
    }

    // What the route manager asked for, for the tests that script the neighbour.
    int timeToExitCalls = 0;
    int clearStepCalls = 0;
    int lastLine = -1;
    double lastAltitude = 0.0;
    bool lastFailed = false;
};
