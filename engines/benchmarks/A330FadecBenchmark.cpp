// Cost of one half-rate A330 FADEC step of one side with the Trent 700 prediction model: the
// thrust limits, the lever schedule with its prediction and the lever command.
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "engines/EngineModelPredictor.h"
#include "engines/KWP0001_A330_FADEC.h"
#include "engines/Trent700Engine.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void A330FadecStep(benchmark::State& state)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    record->aircraftState.airDensity = Units::kIsaSeaLevelDensity;
    record->aircraftState.staticAirTemperatureCelsius = 15.0;
    record->autoflight.fmgsFlightPhase = 2;
    record->mcduFms.flexTemperature = 40;
    record->pilotInputs.throttleLever1 = 86.0;
    A330Predictors predictors;
    predictors.Trent = std::make_unique<EngineModelPredictor<Trent700Engine, &Trent700Engine::PredictEpr>>(
        record.get());
    KWP0001_A330_FADEC fadec(0, record.get(), std::move(predictors));
    const AutothrustLeverBlock block;
    for (auto _ : state) {
        fadec.SelectLimits();
        fadec.UpdateEquivalentLever();
        benchmark::DoNotOptimize(fadec.CommandedLever(false, block));
    }
}
BENCHMARK(A330FadecStep);

} // namespace
