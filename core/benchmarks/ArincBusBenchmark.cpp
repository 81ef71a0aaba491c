// Cost of the data bus's reads and writes, for the model-step budget: every
// model writes its sourced signals and reads its inputs each step.
#include "core/BusSignals.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/record/GenericSimSharedMemory.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Altitude is early in bus 1's membership row, the sideslip signal last.
struct BusFixture
{
    BusFixture() : record(std::make_unique<GenericSimSharedMemory>()), bus(1, &record->buses[0])
    {
        for (int slot = 0; slot < 3; ++slot) {
            for (int signal : {bussignal::kAltitude, bussignal::kSideslip}) {
                bus.SetSource(signal, slot, 10 + slot);
                const double value = 100.0 * (slot + 1);
                bus.PutSignal(signal, &value, KWP0001_02_ArincBus::kTypeDouble, 10 + slot, slot, 1);
            }
            bus.SetLriStatus(1, 10 + slot);
        }
    }
    std::unique_ptr<GenericSimSharedMemory> record;
    KWP0001_02_ArincBus bus;
};

void BM_BusPutSignalDouble(benchmark::State& state)
{
    BusFixture f;
    double value = 0.0;
    for (auto _ : state) {
        value += 1.0;
        benchmark::DoNotOptimize(
            f.bus.PutSignal(bussignal::kAltitude, &value, KWP0001_02_ArincBus::kTypeDouble, 10, 0, 1));
    }
}
BENCHMARK(BM_BusPutSignalDouble);

void BM_BusDirectSlotWrite(benchmark::State& state)
{
    BusFixture f;
    double value = 0.0;
    for (auto _ : state) {
        value += 1.0;
        BusSlot* slot = f.bus.GetSourceSlot(10, bussignal::kAltitude, 0);
        slot->SetDouble(value);
        slot->valid = 1;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BusDirectSlotWrite);

void BM_BusGetSignalAveragedThreeSlots(benchmark::State& state)
{
    BusFixture f;
    double value = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            f.bus.GetSignal(bussignal::kAltitude, &value, KWP0001_02_ArincBus::kTypeDouble));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_BusGetSignalAveragedThreeSlots);

void BM_BusGetSignalLastMemberOfRow(benchmark::State& state)
{
    BusFixture f;
    double value = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            f.bus.GetSignal(bussignal::kSideslip, &value, KWP0001_02_ArincBus::kTypeDouble));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_BusGetSignalLastMemberOfRow);

} // namespace
