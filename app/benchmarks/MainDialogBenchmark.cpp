// The trainer's main dialog started offscreen on the shipped data, with the
// real models: the processor time of one model step with the dialog's own
// chores (the status lines among them), and the start to the main window on
// the real clock, the start-up reports' pauses included. The frames in flight
// are measured by FlightBenchmark.cpp.
#include "app/CZidozizDlg.h"
#include "app/FrameStep.h"
#include "app/tests/TrainerPlace.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/FakeClock.h"
#include "platform/MessageBoxRecorder.h"
#include "platform/ProcessRecorder.h"
#include "platform/ui/Application.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// The trainer in a folder of its own: the shipped configuration with its
// folders made absolute, a record of its own, no banner started.
class OffscreenTrainer
{
public:
    explicit OffscreenTrainer(int iterationRate)
    {
        m_place.WriteConfiguration({{"IterationRate", std::to_string(iterationRate)}});
        m_dialog = std::make_unique<CZidozizDlg>();
        m_started = m_dialog->Create() && !m_dialog->Probe().HasInitFailed();
        // Past the start-up steps, with the first picture on the screen.
        for (int i = 0; m_started && i < 360; ++i) {
            Frame();
        }
    }

    ~OffscreenTrainer()
    {
        m_dialog->OnClose();
        m_dialog.reset();
    }

    bool Started() const { return m_started; }
    CZidozizDlg& Dialog() { return *m_dialog; }

    // One frame as the real-time loop runs it, then its messages: the paint
    // and what it puts on the screen.
    void Frame()
    {
        m_dialog->Probe().GetFrameStep().DoFrame();
        m_dialog->UpdateWindow();
        ui::Application::PumpMessages();
    }

private:
    static bool Offscreen() { return ::setenv("QT_QPA_PLATFORM", "offscreen", 0) == 0; }

    bool m_offscreen = Offscreen();
    TrainerPlace m_place{"zz-bench-main-dialog"};
    FakeClock m_clock{1000000000};
    ScopedClock m_useClock{m_clock};
    MessageBoxRecorder m_boxes;
    ProcessRecorder m_processes;
    std::unique_ptr<CZidozizDlg> m_dialog;
    bool m_started = false;
};

// One model step with the real dialog as its host, without the paint.
void BM_MainDialogModelStep(benchmark::State& state)
{
    OffscreenTrainer trainer(60);
    if (!trainer.Started()) {
        state.SkipWithError(trainer.Dialog().Probe().GetErrorText());
        return;
    }
    FrameStep& step = trainer.Dialog().Probe().GetFrameStep();
    const double cpuBefore = CpuSeconds();
    std::int64_t steps = 0;
    for (auto _ : state) {
        step.StepModel(FrameStep::kModelTimeStep);
        ++steps;
    }
    state.counters["cpu_us_per_step"] = 1e6 * (CpuSeconds() - cpuBefore) / static_cast<double>(steps);
}
BENCHMARK(BM_MainDialogModelStep)->Iterations(600)->Unit(benchmark::kMicrosecond);

} // namespace

// The start to the main window on the real clock: the configuration, the models, the displays and
// the MCDU built, with the pause of every report the progress feed takes.
void BM_MainDialogStartUp(benchmark::State& state)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TrainerPlace place{"zz-bench-start-up"};
    place.WriteConfiguration();
    MessageBoxRecorder boxes;
    ProcessRecorder processes;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto dialog = std::make_unique<CZidozizDlg>();
        const bool started = dialog->Create() && !dialog->Probe().HasInitFailed();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (!started) {
            state.SkipWithError(dialog->Probe().GetErrorText());
            return;
        }
        state.counters["feed_steps"] = dialog->Probe().GetRecord()->initViewer.feed.stepCount;
        dialog->OnClose();
    }
}
BENCHMARK(BM_MainDialogStartUp)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
