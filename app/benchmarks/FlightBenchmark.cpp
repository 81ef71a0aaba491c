// The trainer in flight, headless on the shipped data through its real-time loop on the fake
// clock, as the flight tests run it: the processor time of a frame that changes as the
// trainer's frames do (the model steps, the paint, the copy of the picture's changes to the
// window and its flush), and the gate-to-gate flight's cost per simulated minute without
// painting and with painting every frame.
#include "app/testsupport/GateToGateFlight.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

bool StartGoogleTest()
{
    static bool started = false;
    if (!started) {
        int argc = 1;
        static char name[] = "app_bench";
        char* argv[] = {name, nullptr};
        testing::InitGoogleTest(&argc, argv);
        started = true;
    }
    return started;
}

// A flight of the fixture outside a test: the trainer powered on the ground, repositioned in
// the air at FL100 and trimmed, then climbing with the levers up.
class FlightFrames : public TrainerFlight
{
public:
    bool Start(int rate)
    {
        SetUp();
        if (HasFatalFailure()) {
            return false;
        }
        StartUpOnGroundPower();
        const AircraftStateArea& a = r->aircraftState;
        TrimmedReposition(3048.0, 148.43, a.latitudeDegrees, a.longitudeDegrees, 90.0);
        dlg->OnGear();
        RunSeconds(5.0);
        SetLevers(followers.Lever() + 10.0);
        dlg->paintEveryFrame = true;
        r->frameControl.iterationRate = rate;
        return !HasFatalFailure();
    }
    void Finish() { TearDown(); }

    void Frame()
    {
        followers.Follow(*r);
        dlg->Probe().GetRealTimeLoop()->RunFrames(1);
    }

    CZidozizDlg& Dialog() { return *dlg; }
    // The simulated time of the last flight of the fixture, at its end.
    static double LastFlightSeconds() { return ModelSeconds(lastFlightSteps); }
    const GenericSimSharedMemory& Record() const { return *r; }

private:
    void TestBody() override {}
};

// A frame of the trainer in a climb at the given rate: its model steps, its paint, the copy of
// the changes to the window and the window's flush.
void BM_MainDialogFrame(benchmark::State& state)
{
    const int rate = static_cast<int>(state.range(0));
    StartGoogleTest();
    FlightFrames flight;
    if (!flight.Start(rate)) {
        state.SkipWithError("the flight did not start");
        flight.Finish();
        return;
    }
    const std::uint32_t stepsBefore = flight.Dialog().Probe().GetFrameStep().GetFrameCounter();
    const double altitudeBefore = flight.Record().aircraftState.altitude;
    const double cpuBefore = CpuSeconds();
    std::int64_t frames = 0;
    long changed = 0;
    for (auto _ : state) {
        flight.Frame();
        changed += flight.Dialog().Damage().GetChangedRectCount();
        ++frames;
    }
    const double cpu = CpuSeconds() - cpuBefore;
    const std::uint32_t steps = flight.Dialog().Probe().GetFrameStep().GetFrameCounter() - stepsBefore;
    state.counters["cpu_us_per_frame"] = 1e6 * cpu / static_cast<double>(frames);
    state.counters["cpu_percent_at_rate"] = 100.0 * cpu / static_cast<double>(frames) * rate;
    state.counters["steps_per_frame"] = static_cast<double>(steps) / static_cast<double>(frames);
    state.counters["changed_rects_per_frame"] = static_cast<double>(changed) / static_cast<double>(frames);
    state.counters["climbed_m"] = flight.Record().aircraftState.altitude - altitudeBefore;
    flight.Finish();
}
BENCHMARK(BM_MainDialogFrame)->Arg(30)->Arg(60)->Iterations(600)->Unit(benchmark::kMicrosecond);

// The gate-to-gate flight whole, with a paint in one frame of the given share (0: none, 1:
// every frame): the processor time per simulated minute and the speed against real time.
void BM_GateToGateFlight(benchmark::State& state)
{
    StartGoogleTest();
    FlightDialog::paintShare = static_cast<int>(state.range(0));
    GTEST_FLAG_SET(filter, "GateToGateFlight.*");
    double cpu = 0.0;
    double simulated = 0.0;
    for (auto _ : state) {
        const double before = CpuSeconds();
        const int failed = RUN_ALL_TESTS();
        cpu += CpuSeconds() - before;
        simulated += FlightFrames::LastFlightSeconds();
        if (failed != 0) {
            state.SkipWithError("the flight failed");
            break;
        }
    }
    FlightDialog::paintShare = FlightDialog::kPaintShare;
    if (simulated > 0.0) {
        state.counters["cpu_s"] = cpu;
        state.counters["simulated_s"] = simulated;
        state.counters["cpu_ms_per_simulated_minute"] = 1e3 * cpu / (simulated / 60.0);
        state.counters["times_real_time"] = simulated / cpu;
    }
}
BENCHMARK(BM_GateToGateFlight)
    ->ArgName("paint_share")
    ->Arg(0)
    ->Arg(60)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The flight the benchmark above runs: EGCC-EGLL, the first of the gate-to-gate flight tests.
TEST_F(GateToGateFlight, flies_the_company_route_egcc_egll)
{
    Fly(kEgccEgll);
}

} // namespace
