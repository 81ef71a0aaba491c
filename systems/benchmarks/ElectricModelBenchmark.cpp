// Cost of one electrical-network step with both generators on line and every load drawing, for the
// model-step budget.
#include "core/record/GenericSimSharedMemory.h"
#include "systems/ElectricModel.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void ElectricNetworkStep(benchmark::State& state)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    AircraftStateArea& aircraft = record->aircraftState;
    aircraft.onGround = aircraft.weightOnWheels1 = aircraft.weightOnWheels2 = 1;
    aircraft.engine1N1Above17 = aircraft.engine2N1Above17 = 1;
    for (int n = 0; n <= 13; ++n)
        record->panels.elecPanel.switches[n] = 1;
    ElectricModel model(record.get());
    for (int i = 0; i < 60; ++i)
        model.Step(1.0 / 60.0);
    for (auto _ : state) {
        model.Step(1.0 / 60.0);
        benchmark::DoNotOptimize(record->aircraftState.contactorWord);
    }
}
BENCHMARK(ElectricNetworkStep);

} // namespace
