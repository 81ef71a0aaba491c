// One call of the F-PLN line renderer: five plan lines and the destination
// line of a 30-waypoint plan, in the A and in the B columns.
#include "testsupport/AllocationCounter.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightplan/tests/PlanBuilder.h"
#include "mcdu/pages/CShowFlightPlan.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

void ShowFplnLines(benchmark::State& state, bool bColumns)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    PlanBuilder plan;
    char ident[8];
    for (int i = 0; i < 30; ++i) {
        std::snprintf(ident, sizeof ident, "WP%02d", i);
        plan.Add(ident, 50.0 + 0.5 * i, -2.0 + 0.1 * i);
    }
    plan.Legs();
    plan.block->FmsPhase = 1;
    plan.block->DisplayedPageId[0] = 26;
    CShowFlightPlan renderer;
    if (!renderer.Initialise(record.get(), 0, plan.block.get(), plan.route.get())) {
        state.SkipWithError(renderer.GetErrorText());
        return;
    }
    const int slots[6] = {10, 11, 12, 13, 14, 29};

    long allocations = 0;
    for (auto _ : state) {
        AllocationCounter::Start();
        renderer.ShowFplnLines(slots, bColumns);
        allocations += AllocationCounter::Stop();
        benchmark::ClobberMemory();
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(ShowFplnLines, a_columns, false);
BENCHMARK_CAPTURE(ShowFplnLines, b_columns, true);

} // namespace
