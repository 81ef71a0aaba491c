// One step of a side's page manager with the MCDU MENU shown; the allocations
// it makes are reported beside the time.
#include "cockpit/tests/AllocationCounter.h"
#include "core/FmcSharedData.h"
#include "core/record/GenericSimSharedMemory.h"
#include "fmc/CPerformanceManager.h"
#include "mcdu/CMcduManagement.h"
#include "navdata/CRouteManager.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kMcduMenuKey = 9;

void UpdateWithMenuShown(benchmark::State& state)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    auto data = std::make_unique<FmcSharedData>();
    auto route = std::make_unique<CRouteManager>();
    auto performance = std::make_unique<CPerformanceManager>();
    auto manager = std::make_unique<CMcduManagement>();
    manager->SetFmcSharedData(data.get());
    manager->SetSecFmcSharedData(data.get());
    manager->InitialiseSecFltPlan(route.get(), performance.get());
    if (!manager->InitialiseMcduManager(record.get(), route.get(), performance.get(), 0)) {
        state.SkipWithError(manager->GetErrorText());
        return;
    }
    McduKeyRecord& keys = record->panels.mcduKeys[0];
    manager->SetKeyRecord(0, &keys);
    manager->SetA330Fit(8);
    keys.functionKey = kMcduMenuKey;
    manager->Update();
    keys.functionKey = 0;

    long allocations = 0;
    for (auto _ : state) {
        AllocationCounter::Start();
        manager->Update();
        allocations += AllocationCounter::Stop();
    }
    state.counters["page"] = manager->GetCurrentPageId();
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(UpdateWithMenuShown);

} // namespace
