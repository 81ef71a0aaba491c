// Cost of the maths library's per-step operations, for model-step budgets.
#include "core/CAtmosphere.h"
#include "core/DirectionalCosines.h"
#include "core/NavFcns.h"
#include "core/Table.h"

#include <benchmark/benchmark.h>

namespace {

// A 13 x 13 table, the largest the models hold.
struct LargeTable
{
    double axis1[13];
    double axis2[13];
    double data[13 * 13];
    LfiArray a1{axis1, 13};
    LfiArray a2{axis2, 13};
    LfiArray values{data, 13 * 13};

    LargeTable()
    {
        for (int i = 0; i < 13; ++i) {
            axis1[i] = i * 1000.0;
            axis2[i] = 0.1 + i * 0.05;
        }
        for (int i = 0; i < 13 * 13; ++i) {
            data[i] = 1.0 + 0.001 * i;
        }
    }
};

void BM_TableLookup2D(benchmark::State& state)
{
    static LargeTable t;
    Table table(&t.a1, &t.a2, &t.values);
    double x = 0.0;
    for (auto _ : state) {
        // Walk the inputs across the axes so each search runs a different length.
        x += 737.0;
        if (x > 12000.0) {
            x -= 12000.0;
        }
        benchmark::DoNotOptimize(table.Lookup2D(x, 0.1 + x * 5e-5));
    }
}
BENCHMARK(BM_TableLookup2D);

void BM_GreatCircleDistance(benchmark::State& state)
{
    const GeoPoint heathrow{-0.461389, 51.4775};
    GeoPoint kennedy{-73.778925, 40.639751};
    for (auto _ : state) {
        kennedy.longitude += 1e-9;
        benchmark::DoNotOptimize(GreatCircleDistance(heathrow, kennedy));
    }
}
BENCHMARK(BM_GreatCircleDistance);

void BM_GreatCircleCourse(benchmark::State& state)
{
    const GeoPoint heathrow{-0.461389, 51.4775};
    GeoPoint kennedy{-73.778925, 40.639751};
    for (auto _ : state) {
        kennedy.longitude += 1e-9;
        benchmark::DoNotOptimize(GreatCircleCourse(heathrow, kennedy));
    }
}
BENCHMARK(BM_GreatCircleCourse);

void BM_AirDataComputation(benchmark::State& state)
{
    CAtmosphere atmosphere;
    atmosphere.SetSeaLevel(100900, 293.15);
    AirData data{};
    double altitude = 0.0;
    for (auto _ : state) {
        altitude += 7.0;
        if (altitude > 12000.0) {
            altitude = 0.0;
        }
        atmosphere.GetAirData(altitude, 120.0 + altitude * 0.01, data);
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_AirDataComputation);

void BM_AirDataSupersonic(benchmark::State& state)
{
    CAtmosphere atmosphere;
    AirData data{};
    for (auto _ : state) {
        atmosphere.GetAirData(8000.0, 420.0, data);
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_AirDataSupersonic);

void BM_AttitudeStep(benchmark::State& state)
{
    DirectionalCosines dcm;
    dcm.SetFromAngles(0.05, 0.2, 1.0);
    AttitudeOutput out{};
    for (auto _ : state) {
        dcm.Update(BodyRates{0.01, 0.002, 0.03, 1.0 / 60.0});
        dcm.Extract(out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_AttitudeStep);

} // namespace
