// Cost of one climb-rate look-up of the A330 and the A320 table sets: a speed between two
// bands (two tables blended) at a weight and altitude between breakpoints, the query moved a
// little each call so that every search runs. Target: 200 ns or less.
#include "fmc/A320_PerformanceTables.h"
#include "fmc/A330_PerformanceTables.h"

#include <benchmark/benchmark.h>

namespace {

template <typename Set> void LookUpClimb(benchmark::State& state, double mass)
{
    const Set tables;
    A330_PerformanceTables::Query query;
    query.altitude = 7000.0;    // m, about 23000 ft
    query.trueAirspeed = 141.5; // m/s, 275 kt
    query.mass = mass;
    double step = 1.0;
    for (auto _ : state) {
        query.altitude += step;
        step = -step;
        benchmark::DoNotOptimize(tables.LookUpClimb(query));
    }
}

void BM_LookUpClimbA330(benchmark::State& state)
{
    LookUpClimb<A330_PerformanceTables>(state, 175000.0);
}
void BM_LookUpClimbA320(benchmark::State& state)
{
    LookUpClimb<A320_PerformanceTables>(state, 65000.0);
}

BENCHMARK(BM_LookUpClimbA330);
BENCHMARK(BM_LookUpClimbA320);

} // namespace
