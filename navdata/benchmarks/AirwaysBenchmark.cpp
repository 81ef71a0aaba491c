// The airway look-ups of the lateral-revision and AIRWAYS pages on the shipped files, which
// they read from the start at every request: the stretch of an airway between two points, and
// the record of an airway intercept.

#include "navdata/AirwaysInterceptManager.h"
#include "navdata/AirwaysManager.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const std::string kNavData = std::string(ZZ_DATA_DIR) + "/NavData";

// UL607 from KONAN to SPI: the second run of the airway, near the end of the file.
void FindAirwayBetweenShipped(benchmark::State& state)
{
    const std::string path = kNavData + "/pssawy.dat";
    AirwaysManager manager;
    for (auto _ : state) {
        const bool found = manager.FindAirwayBetween({path.c_str(), "UL607", "KONAN", "SPI"});
        if (!found) {
            state.SkipWithError(manager.GetErrorText());
            break;
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(FindAirwayBetweenShipped)->Unit(benchmark::kMillisecond);

// An airway that is not in the file: every line is read.
void FindAirwayBetweenMissing(benchmark::State& state)
{
    const std::string path = kNavData + "/pssawy.dat";
    AirwaysManager manager;
    for (auto _ : state)
        benchmark::DoNotOptimize(manager.FindAirwayBetween({path.c_str(), "Q999", "KONAN", "SPI"}));
}
BENCHMARK(FindAirwayBetweenMissing)->Unit(benchmark::kMillisecond);

// The last record of the file (sorted by the new airway), and a pair without one.
void FindInterceptShipped(benchmark::State& state)
{
    const std::string path = kNavData + "/pssawyint.dat";
    const char* newAirway = state.range(0) ? "Z98" : "Q999";
    AirwaysInterceptManager manager;
    InterceptPoint point{};
    for (auto _ : state) {
        const bool found = manager.FindIntercept({path.c_str(), newAirway, "Z732", &point});
        if (!found && state.range(0)) {
            state.SkipWithError("no intercept record");
            break;
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(FindInterceptShipped)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
