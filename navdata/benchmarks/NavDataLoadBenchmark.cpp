// Start-up load time of the shipped navigation data: runways, airports, VOR and NDB
// (with their sort by latitude) and fixes, read from data/NavData as the trainer reads them.

#include "navdata/CAirportManager.h"
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/WayPointManager.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const std::string kNavData = std::string(ZZ_DATA_DIR) + "/NavData";

void LoadShippedNavData(benchmark::State& state)
{
    for (auto _ : state) {
        CAirportManager::UnloadForTest();
        CRunwayManager::UnloadForTest();
        CFixManager::UnloadForTest();
        CNavAidManager::UnloadForTest();
        CRunwayManager runways;
        CAirportManager airports;
        WayPointManager waypoints;
        bool ok = runways.ReadDataBase((kNavData + "/pssrwy.dat").c_str()) &&
                  airports.ReadDataBase((kNavData + "/PSSAPT.dat").c_str()) &&
                  waypoints.ReadNavDataBase(kNavData.c_str()) &&
                  waypoints.ReadFixDataBase((kNavData + "/pssfix.dat").c_str());
        if (!ok)
            state.SkipWithError("the shipped navigation data did not load");
        benchmark::DoNotOptimize(airports.GetNumberOfAirports());
    }
}
BENCHMARK(LoadShippedNavData)->Unit(benchmark::kMillisecond);

void NearestAirportSweepStep(benchmark::State& state)
{
    CAirportManager::UnloadForTest();
    CAirportManager airports;
    airports.ReadDataBase((kNavData + "/PSSAPT.dat").c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(airports.StepNearestSearch(53.35, -2.27));
}
BENCHMARK(NearestAirportSweepStep);

} // namespace
