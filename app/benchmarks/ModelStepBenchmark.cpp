// Cost of one model step of the trainer (environment, systems executive and the
// dialog's chores) with the models built so far, to track as models arrive;
// and the processor use of an idle trainer loop paced at 60 frames a second.
#include "app/CEnvironment.h"
#include "app/CSystemsExecutive.h"
#include "app/FrameStep.h"
#include "app/FrameStepHost.h"
#include "app/RealTimeLoop.h"
#include "core/record/GenericSimSharedMemory.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

namespace {

// A main dialog whose controls and inputs do nothing.
class QuietHost : public FrameStepHost
{
public:
    bool IsShutDown() override { return false; }
    bool IsPaused() override { return false; }
    bool IsKeyboardInUse() override { return false; }
    bool IsJoystickInUse() override { return false; }
    bool IsThrottleOverride() override { return false; }
    void ReadKeyboardControls() override {}
    void ReadKeyboardMcdu() override {}
    void ReadJoystick() override {}
    void RunAutoSequence() override {}
    void ApplyGroundPower() override {}
    void UpdateCockpit() override {}
    int GetMouseState() override { return 0; }
    void SetMouseState(int) override {}
    void StepRunStateManager() override {}
    void ShowStatusTexts() override {}
    void ClearRepositionFlag() override {}
    void SetControlText(int, const char* text) override { benchmark::DoNotOptimize(text); }
    void ShowBitmap(int, int) override {}
    void SetThrottleSlider(int) override {}
    void UpdateControls() override {}
    void Repaint() override {}
};

struct Trainer
{
    Trainer()
    {
        record->frameControl.iterationRate = 60;
        environment.BuildModels(record.get());
        executive.BuildModels(record.get());
        step.SetHost(&host);
        step.SetRecord(record.get());
        step.SetEnvironment(&environment);
        step.SetSystemsExecutive(&executive);
        step.ResetTrack();
        // Past the start-up steps.
        for (int i = 0; i < 50; ++i)
            step.StepModel(FrameStep::kModelTimeStep);
    }
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    QuietHost host;
    CEnvironment environment;
    CSystemsExecutive executive;
    FrameStep step;
};

void BM_ModelStep(benchmark::State& state)
{
    Trainer trainer;
    for (auto _ : state)
        trainer.step.StepModel(FrameStep::kModelTimeStep);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ModelStep);

// The trainer's loop, watching the longest interval between frame starts.
class WatchedLoop : public RealTimeLoop
{
public:
    using RealTimeLoop::RealTimeLoop;
    int OnFrame(int blockIndex, int state) override
    {
        RTLoopStatistics s;
        GetStatistics(s);
        if (s.framesRun > 0 && s.lastInterval > maxInterval)
            maxInterval = s.lastInterval;
        return RealTimeLoop::OnFrame(blockIndex, state);
    }
    double maxInterval = 0.0;
};

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// Five seconds of the real loop at 60 frames a second on the real clock:
// reports the processor time used per second of run time and the rate kept.
void BM_IdleLoopAt60Hz(benchmark::State& state)
{
    Trainer trainer;
    for (auto _ : state) {
        WatchedLoop loop(&trainer.step, 60);
        trainer.step.SetLoop(&loop);
        loop.Start();
        const double cpuBefore = CpuSeconds();
        loop.RunFrames(300);
        const double cpu = CpuSeconds() - cpuBefore;
        RTLoopStatistics s;
        loop.GetStatistics(s);
        state.counters["cpu_percent"] = 100.0 * cpu / s.totalRunTime;
        // Frames started per second between the first frame start and the last.
        state.counters["frames_per_s"] = (s.framesRun - 1) / s.totalRunTime;
        state.counters["run_s"] = s.totalRunTime;
        state.counters["interval_overruns"] = s.intervalOverruns;
        state.counters["max_busy_ms"] = 1000.0 * s.maxBusy;
        state.counters["max_interval_ms"] = 1000.0 * loop.maxInterval;
        trainer.step.SetLoop(nullptr);
    }
}
BENCHMARK(BM_IdleLoopAt60Hz)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
