// Cost of one FCU-interface step, for the model-step budget: FCU powered, a Mach window (the
// costlier speed target, through the atmosphere), managed altitude with an FMS constraint, and
// the aircraft climbing through the Mach changeover band.
#include "autoflight/KWP0001_02_AfcsFgpInterface.h"
#include "core/record/GenericSimSharedMemory.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_FcuInterfaceStep(benchmark::State& state)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    record->aircraftState.electricalBuses[elecbus::Dc1].powered = 1;
    FcuInputBlock& panel = record->panels.fcuInput;
    panel.selectedSpeed = 780;
    panel.selectedAltitude = 350;
    panel.altKnob = 1;
    record->mcduFms.altitudeTargetValid = 1;
    record->mcduFms.fmsTargetFlightLevel = 310;
    record->mcduFms.cruiseFlightLevel = 350;
    record->autoflight.fcuSpeedMachAltitude = 8300.0;
    record->autoflight.athrEngaged = 1;
    KWP0001_02_AfcsFgpInterface fcu(record.get());
    double altitude = 8200.0;
    for (auto _ : state) {
        altitude = altitude > 8400.0 ? 8200.0 : altitude + 0.1;
        record->aircraftState.pressureAltitude = altitude;
        fcu.Update(1.0 / 60.0);
        benchmark::DoNotOptimize(record->autoflight.fcuSpeedTarget);
    }
}
BENCHMARK(BM_FcuInterfaceStep);

} // namespace
