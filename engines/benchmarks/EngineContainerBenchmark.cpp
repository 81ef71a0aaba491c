// Cost of one half-rate engine container step, for the model-step budget: both engines running,
// with the A330 FADECs' limits and predictions, or the generic engines under their FADECs.
#include "core/record/GenericSimSharedMemory.h"
#include "engines/KWP0001_02_Engines.h"
#include "engines/tests/EngineTestAir.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr double kHalfStep = 2.0 / 60.0;

std::unique_ptr<GenericSimSharedMemory> RunningEngines(int type)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    GenericSimSharedMemory& r = *record;
    SetSeaLevelOnGround(r);
    AircraftStateArea& a = r.aircraftState;
    a.fuelFeedEngine1 = 1;
    a.fuelFeedEngine2 = 1;
    a.engineFuelSupply[0] = 1.0;
    a.engineFuelSupply[1] = 1.0;
    r.panels.engineStartSwitch1 = 1;
    r.panels.engineStartSwitch2 = 1;
    r.panels.engineStartSwitch3 = 1;
    r.autoflight.athrEngaged = 1; // the lever predictions run too
    r.options.engineType = type;
    return record;
}

void BM_EngineContainerStep(benchmark::State& state)
{
    auto record = RunningEngines(static_cast<int>(state.range(0)));
    KWP0001_02_Engines engines(record.get());
    record->requests.engineStartRequest = 1;
    for (int i = 0; i < 8; ++i)
        engines.Update(kHalfStep);
    record->requests.engineStartRequest = 0;
    for (int i = 0; i < 900; ++i) // past the 20 s of running resets
        engines.Update(kHalfStep);
    for (auto _ : state) {
        engines.Update(kHalfStep);
        benchmark::DoNotOptimize(record->aircraftState.engineForceX);
    }
}

} // namespace

// 0: the two Trent 700s; 3: the generic engines.
BENCHMARK(BM_EngineContainerStep)->Arg(0)->Arg(3);
