// One step of a side's page manager with the MCDU MENU, INIT A, PROG, RADIO
// NAV or F-PLN shown; the allocations it makes are reported beside the time.
#include "testsupport/AllocationCounter.h"
#include "core/FmcSharedData.h"
#include "core/record/GenericSimSharedMemory.h"
#include "fmc/CPerformanceManager.h"
#include "mcdu/CMcduManagement.h"
#include "core/TextFunctions.h"
#include "navdata/CAirportManager.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/tests/PlanBuilder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kMcduMenuKey = 9;

// The timed steps, with the page shown and the allocations of a step reported.
void MeasureSteps(benchmark::State& state, CMcduManagement& manager)
{
    long allocations = 0;
    for (auto _ : state) {
        AllocationCounter::Start();
        manager.Update();
        allocations += AllocationCounter::Stop();
    }
    state.counters["page"] = manager.GetCurrentPageId();
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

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

    MeasureSteps(state, *manager);
}
BENCHMARK(UpdateWithMenuShown);

// A side's page manager over FMC blocks, plans and performance managers of
// its own, on the active plan in preflight.
struct SideUnderTest
{
    // False, with the benchmark skipped, when the manager does not bind.
    bool Bind(benchmark::State& state)
    {
        active->FmsPhase = 1;
        manager->SetSecFmcSharedData(secondary.get());
        manager->InitialiseSecFltPlan(secondaryRoute.get(), secondaryPerformance.get());
        manager->SetFmcSharedData(active.get());
        if (!manager->InitialiseMcduManager(record.get(), route.get(), performance.get(), 0)) {
            state.SkipWithError(manager->GetErrorText());
            return false;
        }
        manager->SetKeyRecord(0, &Keys());
        manager->SetA330Fit(8);
        manager->ResetAllPages();
        return true;
    }
    McduKeyRecord& Keys() { return record->panels.mcduKeys[0]; }

    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<FmcSharedData> active = std::make_unique<FmcSharedData>();
    std::unique_ptr<FmcSharedData> secondary = std::make_unique<FmcSharedData>();
    std::unique_ptr<CRouteManager> route = std::make_unique<CRouteManager>();
    std::unique_ptr<CRouteManager> secondaryRoute = std::make_unique<CRouteManager>();
    std::unique_ptr<CPerformanceManager> performance = std::make_unique<CPerformanceManager>();
    std::unique_ptr<CPerformanceManager> secondaryPerformance = std::make_unique<CPerformanceManager>();
    std::unique_ptr<CMcduManagement> manager = std::make_unique<CMcduManagement>();
};

// The page of a function key over the shipped data, after the company route
// EGCC-EGLL was loaded on INIT A.
void UpdateWithPageShown(benchmark::State& state, int functionKey)
{
    const std::string data = ZZ_DATA_DIR;
    SideUnderTest side;
    CAirportManager airports;
    if (!side.route->ReadNavDataBase((data + "/NavData").c_str()) ||
        !side.route->ReadFixDataBase((data + "/NavData/pssfix.dat").c_str()) ||
        !airports.ReadDataBase((data + "/NavData/PSSAPT.dat").c_str())) {
        state.SkipWithError("shipped navigation data not read");
        return;
    }
    BoundedCopy(side.record->paths.companyRoutes, (data + "/CoRoutes").c_str(),
                static_cast<int>(sizeof side.record->paths.companyRoutes));
    if (!side.Bind(state)) {
        return;
    }
    CMcduManagement* manager = side.manager.get();
    McduKeyRecord& keys = side.Keys();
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

    MeasureSteps(state, *manager);
}
BENCHMARK_CAPTURE(UpdateWithPageShown, init_a, McduKeyRecord::kInit);
BENCHMARK_CAPTURE(UpdateWithPageShown, prog, McduKeyRecord::kProg);
BENCHMARK_CAPTURE(UpdateWithPageShown, radio_nav, McduKeyRecord::kRadNav);

// F-PLN over a 30-waypoint plan slewed down to five plan lines in its middle,
// in the A or in the B columns.
void UpdateWithFlightPlanShown(benchmark::State& state, bool bColumns)
{
    constexpr int kWayPoints = 30;
    constexpr int kSlews = 10;
    SideUnderTest side;
    side.route->InitialiseRouteManagement(side.active.get(), &side.active->Perf);
    char ident[8];
    for (int i = 0; i < kWayPoints; ++i) {
        std::snprintf(ident, sizeof ident, "WP%02d", i);
        AppendWayPoint(*side.route, ident, 50.0 + 0.5 * i, -2.0 + 0.1 * i);
    }
    side.route->SetFlightPlanEntered();
    side.active->PresentLatitude = 50.0;
    side.active->PresentLongitude = -2.0;
    side.route->UpdateAllWayPoints();
    if (!side.Bind(state)) {
        return;
    }
    CMcduManagement* manager = side.manager.get();
    McduKeyRecord& keys = side.Keys();
    // A key held for one key scan (four steps) and released for one.
    auto press = [&](std::int32_t McduKeyRecord::*field, int code) {
        keys.*field = code;
        for (int i = 0; i < 8; ++i) {
            if (i == 4) {
                keys.*field = 0;
            }
            manager->Update();
        }
    };
    press(&McduKeyRecord::functionKey, McduKeyRecord::kFPlan);
    for (int i = 0; i < kSlews; ++i) {
        press(&McduKeyRecord::keyCode, McduKeyRecord::kSlewDown);
    }
    if (bColumns) {
        press(&McduKeyRecord::keyCode, McduKeyRecord::kNextPage);
    }
    // WP10 on the first line, and the title's arrow of the columns shown.
    const McduScreenBlock& screen = side.record->mcduFms.mcduScreens[0];
    const char firstIdent[] = "WP10";
    for (int c = 0; c < 4; ++c) {
        if (screen.dataLines[0][c].character != firstIdent[c]) {
            state.SkipWithError("F-PLN not slewed to WP10");
            return;
        }
    }
    if (screen.title[23].character != (bColumns ? '{' : '}')) {
        state.SkipWithError("F-PLN not in the columns asked for");
        return;
    }

    MeasureSteps(state, *manager);
}
BENCHMARK_CAPTURE(UpdateWithFlightPlanShown, a_columns, false);
BENCHMARK_CAPTURE(UpdateWithFlightPlanShown, b_columns, true);

} // namespace
