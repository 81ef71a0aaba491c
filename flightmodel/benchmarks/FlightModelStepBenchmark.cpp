#include "flightmodel/tests/FlightHarness.h"

#include <benchmark/benchmark.h>

// One model step of the flight model in free flight: the atmosphere, the flight
// controls, the inertial and radio height sensors, two half steps of the
// equations of motion and, every second step, the aerodynamics or the engines
// with the air data.
static void FlightModelStep(benchmark::State& state)
{
    FlightHarness h(200000.0);
    h.WaitOnGround(1.0);
    h.Trim(150.0, 3000.0, 2.0, -2.0);
    for (auto _ : state) {
        h.ModelStep();
        benchmark::DoNotOptimize(h.State().altitude);
    }
}
BENCHMARK(FlightModelStep);

static void EquationsOfMotionUpdate(benchmark::State& state)
{
    EquationsOfMotion eom;
    eom.Select(7, 0);
    eom.SetAddedMass(60000.0);
    eom.SetInitialConditions(0.03, 0.0, 1.0, 200.0, 5000.0);
    eom.SetAeroForces(eom.GetWeight(), 100000.0, 0.0);
    eom.SetEngineForce(100000.0, 0.0, 0.0);
    for (auto _ : state) {
        eom.Update(1.0 / 120.0);
        benchmark::DoNotOptimize(eom.Data().altitude);
    }
}
BENCHMARK(EquationsOfMotionUpdate);
