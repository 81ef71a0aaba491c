// The route manager's per-step cost on a full plan: one route-main call, and
// the recomputation of every leg after an edit.

#include "flightplan/CRouteManager.h"
#include "flightplan/tests/PerformanceManagerStandIn.h"
#include "flightplan/tests/RouteManagerAccess.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// The members' order matters: route is declared last and so destroyed first, while the block and
// the performance manager whose addresses it was given still exist.
struct FullPlan
{
    FullPlan()
    {
        std::memset(&block, 0, sizeof block);
        route->InitialiseRouteManagement(&block, &block.Perf);
        route->SetPerformanceManagerPtr(&performance);
        // A zig-zag across the Atlantic so that every waypoint has a turn.
        for (int i = 0; i < kMaxPlanWayPoints - 1; ++i) {
            waypoint w{};
            const std::string ident = "P" + std::to_string(i);
            // The record starts zeroed and the copy stops one short of the array, so the ident
            // stays terminated.
            std::strncpy(w.ident, ident.c_str(), sizeof w.ident - 1);
            w.latitude = 50.0 + (i % 2) * 0.3;
            // Each point lies a quarter degree further west: i = 4 gives -2.0.
            w.longitude = -1.0 - 0.25 * i;
            w.type = STANDARD_WAYPOINT;
            w.phase = POF_CRUISE;
            w.constraint = NO_CSTR;
            w.databaseIndex = CWayPoint::kLatLonPointIndex;
            route->InsertWayPointRecord(w, i);
            if (CWayPoint* p = route->GetWayPoint(i))
                p->SetTgtVtas(230.0);
        }
        // Building the plan must leave no route change pending, or the first timed call would
        // start from a different state than the later ones.
        Access(*route).SetRouteChange("FullPlan", false);
        block.PresentLatitude = 50.0;
        block.PresentLongitude = -0.9;
        block.GroundSpeed = 230.0f;
        // Runs after the position and speed are set, so the legs are computed from them before
        // timing begins.
        route->UpdateAllWayPoints();
    }

    FmcSharedData block{};
    PerformanceManagerStandIn performance;
    std::unique_ptr<CRouteManager> route = std::make_unique<CRouteManager>();
};

void RouteMainOnAFullPlan(benchmark::State& state)
{
    // Built outside the loop, so its cost is not timed; the iterations share this one plan.
    FullPlan plan;
    for (auto _ : state)
        benchmark::DoNotOptimize(plan.route->DoRouteManagement());
    state.counters["waypoints"] = plan.route->GetWayPointIndex();
}
BENCHMARK(RouteMainOnAFullPlan);

void UpdateAllWayPointsOfAFullPlan(benchmark::State& state)
{
    FullPlan plan;
    for (auto _ : state) {
        plan.route->UpdateAllWayPoints();
        benchmark::DoNotOptimize(plan.route->GetRouteDistance());
    }
}
BENCHMARK(UpdateAllWayPointsOfAFullPlan);

} // namespace
