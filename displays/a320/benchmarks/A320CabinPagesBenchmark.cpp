// Cost of one system-display frame of the A320 COND, DOOR/OXY, WHEEL, CRUISE
// and CAB PRESS pages, drawn by the real unit at 337 x 337.
#include "displays/DisplayItemsRegistration.h"
#include "displays/ecam/benchmarks/SdBenchUnit.h"
#include "platform/gdi/DrawingBackEnd.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>

namespace {

struct A320CabinBench
{
    // Every flag set, every value a page reads at 0.5 or 1, every door open.
    void Show(int code)
    {
        SdOutputBlock& sd = unit.Sd();
        sd.pageCode = code;
        std::memset(sd.pageData, 1, sizeof sd.pageData);
        for (std::size_t i = 0; i + 4 <= sizeof sd.pageData; i += 8) {
            const float value = 0.5f;
            std::memcpy(sd.pageData + i, &value, sizeof value);
        }
        unit.DrawTwice();
    }

    ecambench::SdBenchUnit unit{RegisterDisplayItems};
};

void BM_SdA320CabinPageFrame(benchmark::State& state)
{
    gdi::StartDrawingBackEnd();
    static A320CabinBench bench;
    bench.Show(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bench.unit.unit->Draw(&bench.unit.Sd());
        benchmark::DoNotOptimize(bench.unit.dc.GetPixel(100, 100));
    }
}
BENCHMARK(BM_SdA320CabinPageFrame)->Arg(24)->Arg(25)->Arg(26)->Arg(28)->Arg(31);

} // namespace
