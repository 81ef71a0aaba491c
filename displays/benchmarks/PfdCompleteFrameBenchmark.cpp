// Cost of one complete PFD frame over the registered items: the climbing turn
// with the FMA, the heading tape and the altitude drums; the allocations of
// a frame are counted alongside.
#include "../tests/CompletePfdScenes.h"

#include "testsupport/AllocationCounter.h"
#include "displays/DisplayItemsRegistration.h"
#include "platform/gdi/DrawingBackEnd.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CompletePfdFrame(benchmark::State& state)
{
    gdi::StartDrawingBackEnd();
    RegisterDisplayItems();
    static pfdscene::PfdBench bench;
    const completepfd::Scene scene = completepfd::ClimbingTurn();
    completepfd::Draw(bench, scene, 3);
    long allocations = 0;
    for (auto _ : state) {
        AllocationCounter::Start();
        completepfd::Draw(bench, scene);
        allocations += AllocationCounter::Stop();
        benchmark::DoNotOptimize(bench.dc.GetPixel(100, 100));
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0) {
        state.SkipWithError("a PFD frame allocated");
    }
}
BENCHMARK(BM_CompletePfdFrame);

} // namespace
