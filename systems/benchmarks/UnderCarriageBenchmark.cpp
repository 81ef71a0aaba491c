// Cost of one undercarriage half step, for the model-step budget: on the ground, rolling and
// braking, with every strut, wheel and the thermal steps at work.
#include "core/record/GenericSimSharedMemory.h"
#include "systems/CUnderCarriage.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_UnderCarriageHalfStep(benchmark::State& state)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    AircraftStateArea& a = record->aircraftState;
    a.heightAboveTerrain = 5.4;
    a.bodyVelocityU = 15.0;
    a.noseWheelSteeringAngle = 5.0;
    a.brakeCommand2 = 0.5;
    a.brakeCommand3 = 0.5;
    a.electricalBuses[elecbus::Dc1].powered = 1;
    CUnderCarriage gear(record.get());
    for (auto _ : state) {
        gear.Step(1.0 / 120.0);
        benchmark::DoNotOptimize(a.gearForceX);
    }
}
BENCHMARK(BM_UnderCarriageHalfStep);

} // namespace
