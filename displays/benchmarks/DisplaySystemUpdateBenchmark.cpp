// Cost of one step of the display management: the E/WD, both PFD and ND sides, the A330 SD
// manager (aircraft type 8) with a key pressed and the standby instruments, over a powered
// record; the allocations of a step are counted alongside, and the SD page code it shows.
#include "../tests/BusScript.h"

#include "testsupport/AllocationCounter.h"
#include "displays/DisplaySystem.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

constexpr double kStep = 1.0 / 60.0;

void BM_DisplaySystemUpdate(benchmark::State& state)
{
    busscript::ScriptedRecord s;
    GenericSimSharedMemory& r = *s.record;
    r.panels.startupPanelSwitch1 = 1;
    r.panels.startupPanelSwitch2 = 1;
    r.panels.startupPanelSwitch3 = 1;
    r.panels.startupPanelSwitch4 = 1;
    for (int b = 0; b <= 8; ++b) {
        r.aircraftState.electricalBuses[b].powered = 1;
    }
    r.options.aircraftType = 8;
    // ROSE NAV on the captain's side, ARC on the first officer's.
    r.panels.efisControls[0].modeKnob = 3;
    r.panels.efisControls[1].modeKnob = 4;
    const int bleedKey = 3;
    std::memcpy(r.panels.ecamControl, &bleedKey, sizeof bleedKey);

    auto displays = std::make_unique<DisplaySystem>(s.record.get());
    for (int i = 0; i < 600; ++i) {
        displays->Update(kStep);
    }
    long allocations = 0;
    for (auto _ : state) {
        AllocationCounter::Start();
        displays->Update(kStep);
        allocations += AllocationCounter::Stop();
        benchmark::DoNotOptimize(r.displayOutputs.sd.pageCode);
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0) {
        state.SkipWithError("a display management step allocated");
    }
    state.counters["sdPage"] = r.displayOutputs.sd.pageCode;
    if (r.displayOutputs.sd.pageCode == 0) {
        state.SkipWithError("the SD manager ran no page");
    }
}
BENCHMARK(BM_DisplaySystemUpdate);

} // namespace
