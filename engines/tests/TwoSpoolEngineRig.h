#pragma once
// An engine of a two-spool type on a record of its own, stepped at the container's half rate
// with inputs the test writes.
#include "core/record/GenericSimSharedMemory.h"
#include "engines/EngineModel.h"

#include <memory>

template <class Engine> struct TwoSpoolEngineRig
{
    static constexpr double kDt = 2.0 / 60.0;

    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    Engine engine;
    EngineInputBlock in{};
    EngineOutputBlock out{};
    double time = 0.0;

    TwoSpoolEngineRig()
    {
        engine.Initialise(0, 0.9, record.get());
        in.AirDensity = 1.225;
        in.AmbientTemperature = 15.0;
        in.EprLimit = 1.35;
        in.N1Limit = 100.0;
    }

    // Master switch on, mode selector at IGN/START, fuel available, starter air given.
    void SetAutomaticStart(double startAirRatio)
    {
        in.MasterSwitch = in.MasterOn = in.StartRequest = 1;
        in.IgnStartSelected = 1;
        in.FuelAvailable = 1;
        in.StartAirRatio = startAirRatio;
    }

    void Step()
    {
        engine.SetInputs(in);
        engine.Step(kDt);
        engine.GetOutputs(out);
        time += kDt;
    }

    // Steps until the condition holds, at most for the given model time; true when it held.
    template <class Condition> bool RunUntil(Condition condition, double maxSeconds)
    {
        for (const double end = time + maxSeconds; time < end;) {
            Step();
            if (condition()) {
                return true;
            }
        }
        return false;
    }

    void RunFor(double seconds)
    {
        RunUntil([] { return false; }, seconds);
    }

    std::int32_t Sequence() const { return engine.GetStartState(); }
};
