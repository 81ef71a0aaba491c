// Cost of one system-display frame of each page of this library, drawn by
// the real unit at 337 x 337 from a page-data block of a cruise.
#include "SdBenchUnit.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

struct SdBench : ecambench::SdBenchUnit
{
    // The page of the code with values in every field a page reads.
    void Show(int code)
    {
        SdOutputBlock& sd = Sd();
        sd.pageCode = code;
        for (std::size_t i = 0; i + 8 <= sizeof sd.pageData; i += 8) {
            const float value = 50.0f + static_cast<float>(i % 40);
            std::memcpy(sd.pageData + i, &value, sizeof value);
            std::memset(sd.pageData + i + 4, 0, 4);
        }
        if (code == 19 || code == 12) {
            std::memset(sd.pageData, 0, sizeof sd.pageData);
            std::strncpy(sd.cbPage.entries[0].text, "HYD ... G PUMP", 24);
        }
        sd.statusLevel[0] = 19;
        sd.statusLevel[1] = 13;
        sd.statusLevel[2] = 6;
        DrawTwice();
    }
};

void BM_SdPageFrame(benchmark::State& state)
{
    gdi::StartDrawingBackEnd();
    static SdBench bench;
    bench.Show(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bench.unit->Draw(&bench.record->displayOutputs.sd);
        benchmark::DoNotOptimize(bench.dc.GetPixel(100, 100));
    }
}
BENCHMARK(BM_SdPageFrame)->Arg(6)->Arg(12)->Arg(13)->Arg(19)->Arg(20);

} // namespace
