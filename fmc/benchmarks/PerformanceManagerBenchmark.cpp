// The performance manager on a plan of 250 waypoints with the five entries made:
// one cycle call without a recalculation, and one full recalculation. The
// allocations each makes are reported beside the time.
#include "testsupport/AllocationCounter.h"
#include "core/FmcSharedData.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/tests/PlaceRecord.h"
#include "flightplan/tests/RouteManagerAccess.h"
#include "fmc/CPerformanceManager.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Measures CPerformanceManager twice on the same settled plan: the cyclic PerformanceMain call,
// and DoPerformanceCalculations called directly. BoundManager wires a route manager, a performance
// manager and one data block together, lays the plan, makes the entries and runs both managers in
// turn until the work has died down. Each benchmark builds its own BoundManager, so neither sees
// state left by the other.
constexpr int kWaypoints = 250;

// Both managers are given the addresses of sibling members, so an object must stay where it was
// built; the benchmarks hold it by unique_ptr. The data block is declared before the managers and
// therefore outlives them on destruction.
struct BoundManager
{
    BoundManager()
    {
        std::memset(&block, 0, sizeof block);
        // Must follow the memset, which would wipe the pointer.
        block.HelpText = &helpText;
        route.InitialiseRouteManagement(&block, &block.Perf);
        route.SetPerformanceManagerPtr(&manager);
        manager.Initialise({&route, &block.Perf, &block});
        for (int i = 0; i < kWaypoints - 1; ++i) {
            // The loop fills slots 0 to 248, and slot 248 closes the plan as END_WAYPOINT.
            const int type =
                i == 0 ? FIRST_WAYPOINT : (i == kWaypoints - 2 ? END_WAYPOINT : STANDARD_WAYPOINT);
            char ident[10];
            std::snprintf(ident, sizeof ident, "P%d", i);
            waypoint w = PositionPoint(ident, type, 50.0 + (i % 2) * 0.3, -1.0 - 0.2 * i);
            w.phase = POF_CRUISE;
            PlaceRecord(route, i, w);
        }
        block.FmsPhase = 1;
        block.OnGround = true;
        block.FromTo.entered = true;
        block.CruiseFlightLevel.entered = true;
        // In metres: 35000 ft x 0.3048 = 10668.
        block.CruiseAltitude = 10668.0;
        block.CostIndex.entered = true;
        block.CostIndex.value = 30;
        block.ZFW.entered = true;
        block.BLOCK.entered = true;
        manager.SetZeroFuelWeight(170.0);
        manager.SetBlockFuel(60.0);
        Access(route).SetRouteChange("benchmark", true);
        // Settle: sweeps and recalculations until nothing is pending.
        for (int i = 0; i < 20 * kWaypoints; ++i) {
            // A fixed 20 x 250 = 5000 rounds with no early exit; the "pending" counter of the
            // first benchmark shows whether a recalculation was still waiting afterwards.
            manager.PerformanceMain(State());
            route.DoRouteManagement();
        }
        // Stop in the pause after a sweep, where the route counts as complete.
        while (!route.IsRouteUpdateComplete())
            route.DoRouteManagement();
    }

    PerformanceStateRecord State() const { return {block.FmsPhase, 0.0, 0.0, 0.0}; }

    FmcSharedData block{};
    FmcHelpText helpText{};
    CRouteManager route;
    CPerformanceManager manager;
};

void PerformanceMainWithoutRecalculation(benchmark::State& state)
{
    auto bound = std::make_unique<BoundManager>();
    // Taken once outside the loop, so that building it is not timed.
    const PerformanceStateRecord s = bound->State();
    long allocations = 0;
    for (auto _ : state) {
        AllocationCounter::Start();
        bound->manager.PerformanceMain(s);
        allocations += AllocationCounter::Stop();
    }
    state.counters["pending"] = bound->manager.IsRecalculationPending() ? 1 : 0;
    state.counters["waypoints"] = bound->route.GetNumberOfWayPoints();
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(PerformanceMainWithoutRecalculation);

void FullRecalculation(benchmark::State& state)
{
    auto bound = std::make_unique<BoundManager>();
    long allocations = 0;
    bool done = true;
    for (auto _ : state) {
        AllocationCounter::Start();
        // The call stands left of &&, so it still runs after an earlier iteration has returned
        // false; one failure keeps "completed" at 0.
        done = bound->manager.DoPerformanceCalculations() && done;
        allocations += AllocationCounter::Stop();
    }
    state.counters["completed"] = done ? 1 : 0;
    state.counters["waypoints"] = bound->route.GetNumberOfWayPoints();
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(FullRecalculation);

} // namespace
