// The two most used functions of the system: the bounded format and the clamp.
#include "core/Limiters.h"
#include "core/TextFunctions.h"

#include <benchmark/benchmark.h>

// Times three helpers with Google Benchmark; each loop changes its input every pass and hands the
// result to DoNotOptimize so the work is not optimised away.
static void BM_BoundedFormat(benchmark::State& state)
{
    char buffer[64];
    int n = 0;
    for (auto _ : state) {
        BoundedFormat(buffer, sizeof(buffer), "%s %5.1f %d", "FL350", 251.25, ++n);
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(BM_BoundedFormat);

static void BM_FormatLatLonMcdu(benchmark::State& state)
{
    char buffer[16];
    double d = 51.4775;
    for (auto _ : state) {
        FormatLatLonMcdu(buffer, d, 0);
        benchmark::DoNotOptimize(buffer);
        d += 1e-6;
    }
}
BENCHMARK(BM_FormatLatLonMcdu);

static void BM_Clamp(benchmark::State& state)
{
    double x = -10.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Clamp(-1.0, x, 1.0));
        // x reaches -1 after about 9000 passes and 1 after about 11000, so a long run mostly times
        // values above the range.
        x += 0.001;
    }
}
BENCHMARK(BM_Clamp);
