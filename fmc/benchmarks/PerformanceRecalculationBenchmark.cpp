// Recalculations over a plan that fills the route manager (247 waypoints and the
// T/C and T/D it places), in PREFLIGHT with the city pair, cruise level, cost
// index and weights entered: the performance predictions alone, with the
// allocations they make beside the time; and an edit of the plan, whose
// RouteChange has the route manager recompute the legs, distances, times and
// turns of all 249 waypoints and starts the predictions, which take out and
// place the T/C and T/D again.
#include "testsupport/AllocationCounter.h"
#include "core/FmcSharedData.h"
#include "core/Units.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/tests/PlaceRecord.h"
#include "flightplan/tests/RouteManagerAccess.h"
#include "fmc/CPerformanceManager.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr int kWaypoints = 247;

struct PredictedPlan
{
    PredictedPlan() : block(std::make_unique<FmcSharedData>()), route(std::make_unique<CRouteManager>())
    {
        std::memset(static_cast<void*>(block.get()), 0, sizeof(FmcSharedData));
        block->HelpText = &help;
        route->InitialiseRouteManagement(block.get(), &block->Perf);
        route->SetPerformanceManagerPtr(&manager);
        const PerformanceInitRecord init{route.get(), &block->Perf, block.get()};
        manager.Initialise(&init);
        for (int i = 0; i < kWaypoints; ++i) {
            char ident[10];
            std::snprintf(ident, sizeof ident, "P%d", i);
            const int type =
                i == 0 ? FIRST_WAYPOINT : (i == kWaypoints - 1 ? END_RWY_WAYPOINT : STANDARD_WAYPOINT);
            // Eastwards along 50 N and on across the Atlantic's width, a third of a degree apart.
            PlaceRecord(*route, i, PositionPoint(ident, type, 50.0 + (i % 2) * 0.05, -60.0 + i / 3.0));
        }
        block->PresentLatitude = 50.0;
        block->PresentLongitude = -60.0;
        block->FmsPhase = 1;
        block->OnGround = true;
        block->ClimbSpeedLimit = {250.0 * Units::kKnotLegacy, 3048.0};
        block->DescentSpeedLimit = {250.0 * Units::kKnotLegacy, 3048.0};
        block->Perf.AccAlt = 457.2;
        block->FromTo.entered = true;
        block->CruiseFlightLevel.entered = true;
        block->CruiseAltitude = 350 * 100.0 * Units::kFoot;
        block->CostIndex.entered = true;
        block->CostIndex.value = 30;
        block->ZFW.entered = true;
        block->ZFW.value = 170.0;
        manager.SetZeroFuelWeight(170.0);
        block->BLOCK.entered = true;
        block->BLOCK.value = 60.0;
        manager.SetBlockFuel(60.0);
        for (int i = 0; i < 5000 && block->Perf.PerformanceStatus != -1; ++i)
            Step();
        for (int i = 0; i < 50; ++i)
            Step();
    }

    void Step()
    {
        manager.PerformanceMain({block->FmsPhase, 0.0, block->AircraftAltitude, block->AircraftAltitude});
        route->DoRouteManagement();
    }

    // The route main until its sweep has gone over the plan again.
    void Settle()
    {
        for (int i = 0; i < 1000 && !route->IsRouteUpdateComplete(); ++i)
            route->DoRouteManagement();
    }

    FmcHelpText help{};
    std::unique_ptr<FmcSharedData> block;
    std::unique_ptr<CRouteManager> route;
    CPerformanceManager manager;
};

void FullRecalculationOfAFullPlan(benchmark::State& state)
{
    auto plan = std::make_unique<PredictedPlan>();
    long allocations = 0;
    long completed = 0;
    for (auto _ : state) {
        AllocationCounter::Start();
        completed += plan->manager.DoPerformanceCalculations() ? 1 : 0;
        allocations += AllocationCounter::Stop();
        state.PauseTiming();
        plan->Settle();
        state.ResumeTiming();
    }
    state.counters["waypoints"] = plan->route->GetNumberOfWayPoints();
    state.counters["toc"] = plan->route->GetTocSlot();
    state.counters["tod"] = plan->route->GetTodSlot();
    state.counters["completed"] =
        benchmark::Counter(static_cast<double>(completed), benchmark::Counter::kAvgIterations);
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(FullRecalculationOfAFullPlan)->Unit(benchmark::kMicrosecond);

void RecalculationOfAFullPlanAfterAnEdit(benchmark::State& state)
{
    auto plan = std::make_unique<PredictedPlan>();
    plan->Settle();
    long predicted = 0;
    for (auto _ : state) {
        Access(*plan->route).SetRouteChange("RecalculationBenchmark", true);
        plan->route->UpdateAllWayPoints();
        if (plan->route->TakeRouteChange() && plan->manager.DoPerformanceCalculations())
            ++predicted;
        benchmark::DoNotOptimize(plan->route->GetRouteDistance());
        state.PauseTiming();
        plan->Settle();
        state.ResumeTiming();
    }
    state.counters["waypoints"] = plan->route->GetNumberOfWayPoints();
    state.counters["toc"] = plan->route->GetTocSlot();
    state.counters["tod"] = plan->route->GetTodSlot();
    state.counters["predicted"] =
        benchmark::Counter(static_cast<double>(predicted), benchmark::Counter::kAvgIterations);
}
BENCHMARK(RecalculationOfAFullPlanAfterAnEdit)->Unit(benchmark::kMicrosecond);

} // namespace
