// Start-up load time of the navigation data: runways, airports, VOR and NDB (with their
// sort by latitude) and fixes, read as the trainer reads them from data/NavData and from
// copies of it two and four times as long.

#include "navdata/CAirportManager.h"
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/WayPointManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

const std::string kNavData = std::string(ZZ_DATA_DIR) + "/NavData";

void UnloadAll()
{
    CAirportManager::UnloadForTest();
    CRunwayManager::UnloadForTest();
    CFixManager::UnloadForTest();
    CNavAidManager::UnloadForTest();
}

// A folder holding the shipped files with their data lines written `times` times over
// (header lines once), so that the load's growth with the file size shows.
std::string RepeatedNavData(int times)
{
    if (times == 1)
        return kNavData;
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("zz_navdata_bench_" + std::to_string(getpid()) + "_" + std::to_string(times));
    std::filesystem::create_directories(folder);
    for (const char* name : {"PSSAPT.dat", "pssrwy.dat", "pssvor.dat", "pssndb.dat", "pssfix.dat"}) {
        std::ifstream in(kNavData + "/" + name, std::ios::binary);
        std::string header, line, body;
        std::getline(in, header);
        while (std::getline(in, line))
            body += line + "\n";
        std::ofstream out(folder / name, std::ios::binary);
        out << header << "\n";
        for (int k = 0; k < times; ++k)
            out << body;
    }
    return folder.string();
}

void RemoveRepeatedNavData(const std::string& folder)
{
    if (folder != kNavData)
        std::filesystem::remove_all(folder);
}

// Every navigation file, as the trainer's start-up reads them. At four times the shipped
// files the fix table is full (the rest of the fix file is read and skipped).
void LoadNavData(benchmark::State& state)
{
    const std::string folder = RepeatedNavData(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        UnloadAll();
        CRunwayManager runways;
        CAirportManager airports;
        WayPointManager waypoints;
        bool ok = runways.ReadDataBase((folder + "/pssrwy.dat").c_str()) &&
                  airports.ReadDataBase((folder + "/PSSAPT.dat").c_str()) &&
                  waypoints.ReadNavDataBase(folder.c_str()) &&
                  waypoints.ReadFixDataBase((folder + "/pssfix.dat").c_str());
        if (!ok)
            state.SkipWithError("the navigation data did not load");
        benchmark::DoNotOptimize(airports.GetNumberOfAirports());
    }
    UnloadAll();
    RemoveRepeatedNavData(folder);
}
BENCHMARK(LoadNavData)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// The VOR and NDB files with their sort by latitude.
void LoadNavAids(benchmark::State& state)
{
    const std::string folder = RepeatedNavData(static_cast<int>(state.range(0)));
    int count = 0;
    for (auto _ : state) {
        CNavAidManager::UnloadForTest();
        CNavAidManager navaids;
        if (!navaids.ReadDataBase(folder.c_str()))
            state.SkipWithError("the navaids did not load");
        count = navaids.GetNumberOfNavAids();
    }
    state.counters["navaids"] = count;
    CNavAidManager::UnloadForTest();
    RemoveRepeatedNavData(folder);
}
BENCHMARK(LoadNavAids)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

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
