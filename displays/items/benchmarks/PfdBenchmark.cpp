// Cost of one PFD frame: the climbing turn with every tape, the sphere and
// the vertical speed indicator.
#include "../tests/PfdScenes.h"

#include "platform/gdi/DrawingBackEnd.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PfdFrame(benchmark::State& state)
{
    gdi::StartDrawingBackEnd();
    static pfdscene::PfdBench bench;
    const PfdOutputBlock block = pfdscene::ClimbingTurn();
    bench.Draw(block, 3);
    for (auto _ : state) {
        bench.Draw(block);
        benchmark::DoNotOptimize(bench.dc.GetPixel(100, 100));
    }
}
BENCHMARK(BM_PfdFrame);

} // namespace
