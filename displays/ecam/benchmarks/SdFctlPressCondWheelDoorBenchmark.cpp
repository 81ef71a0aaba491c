// Cost of one system-display frame of the F/CTL (both layouts), CAB PRESS,
// COND, WHEEL and DOOR/OXY pages, drawn by the real unit at 337 x 337.
#include "SdBenchUnit.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

struct FlightCabinBench : ecambench::SdBenchUnit
{
    // Every flag set, every value a page reads at 0.5 or 1, every door open.
    void Show(int code)
    {
        SdOutputBlock& sd = Sd();
        sd.pageCode = code;
        std::memset(sd.pageData, 1, sizeof sd.pageData);
        for (std::size_t i = 0; i + 4 <= sizeof sd.pageData; i += 8) {
            const float value = 0.5f;
            std::memcpy(sd.pageData + i, &value, sizeof value);
        }
        DrawTwice();
    }
};

void BM_SdFlightAndCabinPageFrame(benchmark::State& state)
{
    gdi::StartDrawingBackEnd();
    static FlightCabinBench bench;
    bench.Show(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bench.unit->Draw(&bench.record->displayOutputs.sd);
        benchmark::DoNotOptimize(bench.dc.GetPixel(100, 100));
    }
}
BENCHMARK(BM_SdFlightAndCabinPageFrame)->Arg(8)->Arg(14)->Arg(15)->Arg(16)->Arg(17)->Arg(27);

} // namespace
