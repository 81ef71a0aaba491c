// Cost of one fuel-system step, for the model-step budget: the plant powered, both engines
// burning and every pump, valve and flow of the network at work.
#include "core/record/GenericSimSharedMemory.h"
#include "platform/Clock.h"
#include "platform/FakeClock.h"
#include "systems/KWP0001_02_FuelSystem.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_FuelSystemStep(benchmark::State& state)
{
    FakeClock clock; // construction reports its progress with pauses
    Clock* previous = SetClock(&clock);
    auto record = std::make_unique<GenericSimSharedMemory>();
    GenericSimSharedMemory& r = *record;
    r.aircraftState.electricalLoads[KWP0001_02_FuelSystem::kFmuLoad].primaryBus = 3;
    for (int bus = 0; bus <= 8; ++bus)
        r.aircraftState.electricalBuses[bus].powered = 1;
    for (std::uint8_t& s : r.panels.fuelPanelSwitches)
        s = 1;
    r.panels.fuelPanelSwitch7 = 1;
    r.panels.fuelPanelSwitch8 = 1;
    r.panels.fuelSwitchOuterTransfer = 1;
    r.panels.engineStartSwitch1 = 1;
    r.panels.engineStartSwitch2 = 1;
    r.aircraftState.fuelFeedEngine1 = 1;
    r.aircraftState.fuelFeedEngine2 = 1;
    r.aircraftState.engine1FuelFlow = 3600.0;
    r.aircraftState.engine2FuelFlow = 3600.0;
    KWP0001_02_FuelSystem fuel(record.get());
    SetClock(previous);
    for (int i = 0; i < 150; ++i) // pumps and valves up
        fuel.Update(4.0 / 60.0);
    for (auto _ : state) {
        fuel.Update(4.0 / 60.0);
        benchmark::DoNotOptimize(r.aircraftState.fuelOnBoard);
    }
}
BENCHMARK(BM_FuelSystemStep);

} // namespace
