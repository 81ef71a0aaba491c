// Cost of one system-display frame through SystemDisplay::Draw at 337 x 337 for the ELEC AC, ELEC
// DC, FUEL, BLEED and HYD pages over a busy page-data block; the allocations of a frame are
// counted alongside.
#include "testsupport/AllocationCounter.h"
#include "displays/DisplayItemsRegistration.h"
#include "displays/ecam/benchmarks/SdBenchUnit.h"
#include "platform/gdi/DrawingBackEnd.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// The trainer's registration, with every flag set and every value 1 in the page data: all
// lines, arrows and texts of the pages draw.
struct SdBench : ecambench::SdBenchUnit
{
    SdBench() : SdBenchUnit(RegisterDisplayItems)
    {
        std::memset(Sd().pageData, 1, SdOutputBlock::kPageDataSize);
    }
};

void BM_SdPageFrame(benchmark::State& state)
{
    gdi::StartDrawingBackEnd();
    static SdBench bench;
    SdOutputBlock& block = bench.Sd();
    block.pageCode = static_cast<int>(state.range(0));
    bench.DrawTwice();
    long allocations = 0;
    for (auto _ : state) {
        AllocationCounter::Start();
        bench.unit->Draw(&block);
        allocations += AllocationCounter::Stop();
        benchmark::DoNotOptimize(bench.dc.GetPixel(100, 100));
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0) {
        state.SkipWithError("an SD frame allocated");
    }
}
// BLEED, ELEC AC, ELEC DC, HYD, FUEL.
BENCHMARK(BM_SdPageFrame)->Arg(7)->Arg(9)->Arg(10)->Arg(11)->Arg(18);

} // namespace
