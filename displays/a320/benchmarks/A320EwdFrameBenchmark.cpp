// Cost of one E/WD frame in its A320 form, drawn by the real unit at 337 x 337
// with every item of the trainer registered: engines at take-off thrust with
// flex, flaps and slats travelling, for each A320 engine type.
#include "displays/DisplayItemsRegistration.h"
#include "displays/a320/tests/A320EwdTakeOff.h"
#include "displays/ecam/benchmarks/SdBenchUnit.h"

#include "cockpit/Ewd.h"
#include "platform/gdi/DrawingBackEnd.h"

#include <benchmark/benchmark.h>

namespace {

struct EwdBench
{
    EwdBench()
    {
        unit.unit->SetAircraftType(10);
        unit.record->frameControl.modelStepCounter = 1000;
    }
    EwdOutputBlock& Block() { return unit.record->displayOutputs.ewd; }
    void TakeOff(int engineType)
    {
        Block().powerBits = 0x01;
        Block().sourceAvailable = 1;
        a320test::FillTakeOff(Block(), engineType);
    }
    void Frame()
    {
        ++unit.record->frameControl.modelStepCounter;
        unit.unit->Draw(&Block(), &memo[0], &memo[1], &unit.dc);
    }

    ecambench::BenchUnit<Ewd> unit{RegisterDisplayItems};
    MemoBlock memo[2] = {};
};

void BM_A320EwdFrame(benchmark::State& state)
{
    gdi::StartDrawingBackEnd();
    static EwdBench bench;
    bench.TakeOff(static_cast<int>(state.range(0)));
    bench.Frame();
    for (auto _ : state) {
        bench.Frame();
        benchmark::DoNotOptimize(bench.unit.dc.GetPixel(100, 100));
    }
}
BENCHMARK(BM_A320EwdFrame)->Arg(4)->Arg(5)->Arg(6);

} // namespace
