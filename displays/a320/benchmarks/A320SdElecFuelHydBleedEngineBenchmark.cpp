// Cost of one system-display frame of the A320 ELEC, FUEL, HYD, BLEED and ENGINE pages, drawn by
// the real unit at 337 x 337 from a page-data block with values in every field.
#include "displays/DisplayItemsRegistration.h"
#include "displays/ecam/benchmarks/SdBenchUnit.h"
#include "platform/gdi/DrawingBackEnd.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>

namespace {

struct SdBench
{
    // The page of the code with values in every field a page reads.
    void Show(int code)
    {
        SdOutputBlock& sd = unit.Sd();
        sd.pageCode = code;
        for (std::size_t i = 0; i + 8 <= sizeof sd.pageData; i += 8) {
            const float value = 50.0f + static_cast<float>(i % 40);
            std::memcpy(sd.pageData + i, &value, sizeof value);
            std::memset(sd.pageData + i + 4, 0, 4);
        }
        unit.DrawTwice();
    }

    ecambench::SdBenchUnit unit{RegisterDisplayItems};
};

void BM_A320SdPageFrame(benchmark::State& state)
{
    gdi::StartDrawingBackEnd();
    static SdBench bench;
    bench.Show(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bench.unit.unit->Draw(&bench.unit.Sd());
        benchmark::DoNotOptimize(bench.unit.dc.GetPixel(100, 100));
    }
}
BENCHMARK(BM_A320SdPageFrame)->Arg(21)->Arg(22)->Arg(23)->Arg(29)->Arg(30);

} // namespace
