// Cost of one ND frame at ENG: the Trent 700 engine section at idle with the
// flaps at 1+F, drawn on the unit's own surface and copied into the picture.
#include "../tests/EwdScenes.h"

#include "platform/gdi/DrawingBackEnd.h"

#include <benchmark/benchmark.h>

namespace {

void BM_NdEngFrame(benchmark::State& state)
{
    gdi::StartDrawingBackEnd();
    static ewdscene::NdEngBench bench;
    bench.Draw(NavDisplay::kModeChangeFrames + 1);
    for (auto _ : state) {
        bench.Draw();
        benchmark::DoNotOptimize(bench.dc.GetPixel(100, 100));
    }
}
BENCHMARK(BM_NdEngFrame);

} // namespace
