// One step of a side's page manager with the MCDU MENU, INIT A, PROG or RADIO
// NAV shown; the allocations it makes are reported beside the time.
#include "cockpit/tests/AllocationCounter.h"
#include "core/FmcSharedData.h"
#include "core/record/GenericSimSharedMemory.h"
#include "fmc/CPerformanceManager.h"
#include "mcdu/CMcduManagement.h"
#include "core/TextFunctions.h"
#include "navdata/CAirportManager.h"
#include "navdata/CRouteManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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

// The page of a function key over the shipped data, after the company route
// EGCC-EGLL was loaded on INIT A.
void UpdateWithPageShown(benchmark::State& state, int functionKey)
{
    const std::string data = ZZ_DATA_DIR;
    auto record = std::make_unique<GenericSimSharedMemory>();
    auto active = std::make_unique<FmcSharedData>();
    auto secondary = std::make_unique<FmcSharedData>();
    auto route = std::make_unique<CRouteManager>();
    auto secondaryRoute = std::make_unique<CRouteManager>();
    auto performance = std::make_unique<CPerformanceManager>();
    auto secondaryPerformance = std::make_unique<CPerformanceManager>();
    auto manager = std::make_unique<CMcduManagement>();
    CAirportManager airports;
    if (!route->ReadNavDataBase((data + "/NavData").c_str()) ||
        !route->ReadFixDataBase((data + "/NavData/pssfix.dat").c_str()) ||
        !airports.ReadDataBase((data + "/NavData/PSSAPT.dat").c_str())) {
        state.SkipWithError("shipped navigation data not read");
        return;
    }
    BoundedCopy(record->paths.companyRoutes, (data + "/CoRoutes").c_str(),
                static_cast<int>(sizeof record->paths.companyRoutes));
    active->FmsPhase = 1;
    manager->SetSecFmcSharedData(secondary.get());
    manager->InitialiseSecFltPlan(secondaryRoute.get(), secondaryPerformance.get());
    manager->SetFmcSharedData(active.get());
    if (!manager->InitialiseMcduManager(record.get(), route.get(), performance.get(), 0)) {
        state.SkipWithError(manager->GetErrorText());
        return;
    }
    McduKeyRecord& keys = record->panels.mcduKeys[0];
    manager->SetKeyRecord(0, &keys);
    manager->SetA330Fit(8);
    manager->ResetAllPages();
    auto step = [&](int count) {
        for (int i = 0; i < count; ++i) {
            manager->Update();
        }
    };
    keys.functionKey = McduKeyRecord::kInit;
    step(1);
    keys.functionKey = 0;
    step(1);
    BoundedCopy(keys.scratchpad, "001", McduKeyRecord::kScratchpadSize);
    keys.keyCode = 1;
    step(1);
    keys.keyCode = 0;
    keys.scratchpad[0] = '\0';
    step(10);
    keys.functionKey = functionKey;
    step(1);
    keys.functionKey = 0;
    step(1);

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
BENCHMARK_CAPTURE(UpdateWithPageShown, init_a, McduKeyRecord::kInit);
BENCHMARK_CAPTURE(UpdateWithPageShown, prog, McduKeyRecord::kProg);
BENCHMARK_CAPTURE(UpdateWithPageShown, radio_nav, McduKeyRecord::kRadNav);

} // namespace
