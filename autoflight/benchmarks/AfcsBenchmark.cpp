// Cost of one AFCS step for the model-step budget: both channels powered, AP 1 engaged and both FDs on
// in a level cruise, so that every part of the powered step, the outputs and the published flags run.
#include "../tests/AfcsRig.h"

#include <benchmark/benchmark.h>

namespace {

void BM_AfcsStepBothChannels(benchmark::State& state)
{
    afcstest::AfcsRig rig;
    rig.FdButtons(true);
    rig.EngageAp1InCruise();
    for (auto _ : state) {
        rig.afcs->Update(afcstest::kDt);
        benchmark::DoNotOptimize(rig.record->autoflight.apPitchCommand);
    }
}
BENCHMARK(BM_AfcsStepBothChannels);

} // namespace
