// Cost of one autothrust step, for the model-step budget: powered and engaged in SPEED in flight,
// with the air data, N1 and speed limits of the neighbours in the record.
#include "autoflight/CAts.h"
#include "core/BusSignals.h"
#include "core/record/GenericSimSharedMemory.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Names the LRI as the slot's source as well as marking it healthy, so that value, valid flag and
// source health agree for the reader of the bus.
void WriteBusDouble(DataBusArea& bus, int signal, int slot, int lri, double value)
{
    bus.lriHealth[lri] = 1;
    BusSlot& s = bus.signal[signal].slot[slot];
    s.sourceLri = lri;
    s.valid = 1;
    s.SetDouble(value);
}

// Only the loop at the end is timed. Everything before it builds the record and brings the A/THR
// into SPEED, once per run of the function.
void BM_AutothrustStep(benchmark::State& state)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    AircraftStateArea& a = record->aircraftState;
    a.electricalLoads[CAts::kElectricalLoad].primaryBus = 2;
    a.electricalLoads[CAts::kElectricalLoad].alternateBus = -1;
    a.electricalBuses[elecbus::Dc1].powered = 1;
    a.engine1Running = a.engine2Running = 1;
    DataBusArea& bus1 = record->buses[0];
    WriteBusDouble(bus1, bussignal::kVcas, 0, 1, 128.0);
    WriteBusDouble(bus1, bussignal::kMach, 0, 1, 0.5);
    WriteBusDouble(bus1, bussignal::kAltitude, 0, 1, 3000.0);
    WriteBusDouble(bus1, bussignal::kVtas, 0, 1, 140.0);
    WriteBusDouble(bus1, bussignal::kLongAccel, 0, 1, 0.0);
    WriteBusDouble(bus1, bussignal::kPitch, 0, 4, 2.0);
    // LRIs 2 and 3 are marked healthy although no signal is written for them here.
    bus1.lriHealth[2] = bus1.lriHealth[3] = 1;
    WriteBusDouble(record->buses[2], bussignal::kN1, 0, 54, 60.0);
    WriteBusDouble(record->buses[2], bussignal::kN1, 1, 55, 60.0);
    record->displayOutputs.pfd[0].overspeedMps = 180.0f;
    record->displayOutputs.pfd[0].lowSpeedMps[0] = 60.0f;
    record->pilotInputs.throttleLever1 = record->pilotInputs.throttleLever2 = 50.0;
    record->autoflight.fcuSpeedTarget = 255.0;
    record->mcduFms.flexTemperature = 100;

    CAts ats(record.get());
    const double dt = 2.0 / 60.0;
    // Ninety steps of 1/30 s give three seconds of powered running before the button is pressed.
    for (int i = 0; i < 90; ++i)
        ats.Update(dt);
    // The button is down for exactly one step and released before timing starts, so the timed
    // steps see no press.
    record->panels.fcuInput.athrButton = 1;
    ats.Update(dt);
    record->panels.fcuInput.athrButton = 0;
    // SkipWithError does not leave the function, but it keeps the timed loop below from running
    // its body, so no cost is reported for a disengaged A/THR.
    if (ats.GetMode() != AtsDataBlock::kModeSpeed)
        state.SkipWithError("the A/THR did not engage in SPEED");
    for (auto _ : state) {
        ats.Update(dt);
        // Keeps the compiler from dropping the result, which nothing else here reads.
        benchmark::DoNotOptimize(record->autoflight.athrLeverRate[0]);
    }
}
BENCHMARK(BM_AutothrustStep);

} // namespace
