// Cost of one slat/flap step, for the model-step budget: both SFCCs powered, a valid airspeed for
// the load-relief tests and the surfaces travelling between UP and FULL.
#include "core/BusSignals.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightcontrols/KWP0001_02_FlapControlUnit.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Unit = KWP0001_02_FlapControlUnit;

void BM_FlapControlUnitStep(benchmark::State& state)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    AircraftStateArea& a = record->aircraftState;
    a.electricalLoads[Unit::kFirstLri].primaryBus = 0;
    a.electricalLoads[Unit::kSecondLri].primaryBus = 1;
    a.electricalBuses[elecbus::Ac1].powered = 1;
    a.electricalBuses[elecbus::Ac2].powered = 1;
    for (HydSystemStatus& h : a.hydSystemStatus)
        h.pressureNormal = 1;
    DataBusArea& bus1 = record->buses[0];
    for (int slot = 0; slot < 2; ++slot) {
        bus1.lriHealth[Unit::kAirDataLri1 + slot] = 1;
        BusSlot& s = bus1.signal[bussignal::kVcas].slot[slot];
        s.sourceLri = Unit::kAirDataLri1 + slot;
        s.valid = 1;
        s.SetDouble(80.0);
    }
    Unit unit(record.get());
    int steps = 0;
    bool full = false;
    for (auto _ : state) {
        if (steps++ % 400 == 0) {
            full = !full;
            record->panels.flapLeverFull = full;
            record->panels.flapLeverUp = !full;
        }
        unit.Update(4.0 / 60.0);
        benchmark::DoNotOptimize(a.flapLeft);
    }
}
BENCHMARK(BM_FlapControlUnitStep);

} // namespace
