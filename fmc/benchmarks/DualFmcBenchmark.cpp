// One powered call of the dual FMC with 50 waypoints in each flight plan,
// through every slice of the six-phase cycle; the allocations it makes are
// reported beside the time.
#include "flightplan/tests/PlaceRecord.h"
#include "testsupport/AllocationCounter.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "fmc/CDualFmc.h"
#include "fmc/tests/CMcduManagerStandIn.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr double kDt = 2.0 / 60.0;

void FillPlan(CRouteManager& route)
{
    for (int i = 0; i < 50; ++i) {
        // Zeroed anew for each point, so no field carries over from the point before.
        waypoint w{};
        std::snprintf(w.ident, sizeof w.ident, "P%d", i);
        // Latitude alternates between 50.0 and 50.3 while longitude steps 0.25 degrees west, so
        // the track bends at each inner point. Point 49 lies at 50.3, -13.25.
        w.latitude = 50.0 + (i % 2) * 0.3;
        w.longitude = -1.0 - 0.25 * i;
        w.type = i == 0 ? FIRST_WAYPOINT : (i == 49 ? END_WAYPOINT : STANDARD_WAYPOINT);
        w.phase = POF_CRUISE;
        w.constraint = NO_CSTR;
        w.databaseIndex = CWayPoint::kLatLonPointIndex;
        PlaceRecord(route, i, w);
        if (CWayPoint* p = route.GetWayPoint(i))
            p->SetTgtVtas(230.0);
    }
    route.UpdateAllWayPoints();
}

void PoweredUpdateWithTwoPlans(benchmark::State& state)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    const std::string folder = std::string(ZZ_DATA_DIR) + "/NavData";
    const std::string fix = folder + "/pssfix.dat";
    BoundedCopy(record->paths.fixDataFile, fix.c_str(), static_cast<int>(sizeof record->paths.fixDataFile));
    BoundedCopy(record->paths.navDataPath, folder.c_str(), static_cast<int>(sizeof record->paths.navDataPath));
    auto fmc = std::make_unique<CDualFmc>(record.get(), std::make_unique<CMcduManagerStandIn>(),
                                          std::make_unique<CMcduManagerStandIn>());
    FmsOutputArea& fms = record->mcduFms.fmsOutputs;
    fms.fmsOutputFlag1 = 1;
    fms.aircraftLatitude = 50.0;
    fms.aircraftLongitude = -0.9;
    fms.groundSpeed = 230.0f;
    fms.altitude = 10000.0f;
    record->autoflight.fmgsFlightPhase = 4;
    // 30 calls of 1/30 s make 1 s, longer than the half-second supply delay.
    for (int i = 0; i < 30; ++i)
        fmc->Update(kDt);
    FillPlan(fmc->GetRouteManager(0));
    FillPlan(fmc->GetRouteManager(1));
    // Twelve calls take the six-phase cycle round twice with the plans in place.
    for (int i = 0; i < 12; ++i)
        fmc->Update(kDt);

    long allocations = 0;
    for (auto _ : state) {
        AllocationCounter::Start();
        fmc->Update(kDt);
        // Successive iterations run successive phases, so the reported mean is spread over the six
        // slices.
        allocations += AllocationCounter::Stop();
    }
    state.counters["powered"] = fmc->IsPowered() ? 1 : 0;
    state.counters["waypoints"] = fmc->GetActiveWaypointCount();
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocations),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(PoweredUpdateWithTwoPlans);

} // namespace
