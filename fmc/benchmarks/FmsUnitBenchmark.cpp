// Cost of one FMS unit step near EGLL with the shipped navaids, all IRSs in NAV and the FMS course
// valid; the steps run through every value of the unit's ten-step search counter. The
// "allocations" counter is the number of allocations per step.
#include "testsupport/AllocationCounter.h"

#include "core/BusSignals.h"
#include "core/record/GenericSimSharedMemory.h"
#include "fmc/KWP0001_02_Fms.h"
#include "navdata/CNavAidManager.h"
#include "platform/Clock.h"
#include "platform/FakeClock.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times KWP0001_02_Fms::Update on a record set up as an aircraft near EGLL tracking west. Put
// writes one bus value together with its source LRI and valid flag; the setup calls it for three
// inertial sources on bus 1 and for single sources on buses 1 and 3, marking each source healthy
// in lriHealth as well. Navaids, electrical supply and course data are in place before the unit is
// built. One step then runs outside the count, and the loop counts allocations around each later
// step.
void Put(DataBusArea& bus, int signal, int slot, int lri, double value)
{
    BusSlot& s = bus.signal[signal].slot[slot];
    s.sourceLri = lri;
    s.valid = 1;
    s.SetDouble(value);
}

void BM_FmsUnitStep(benchmark::State& state)
{
    FakeClock clock;
    // Declared after the clock it refers to, so it is destroyed first.
    ScopedClock scoped(clock);
    CNavAidManager navAids;
    if (!navAids.ReadDataBase(ZZ_DATA_DIR "/NavData")) {
        state.SkipWithError("no navaid database");
        return;
    }
    auto record = std::make_unique<GenericSimSharedMemory>();
    AircraftStateArea& a = record->aircraftState;
    for (int s = 0; s < 3; ++s) {
        // Loads 13, 14 and 15 hang on buses 0, 1 and 2, with -1 as the alternate.
        a.electricalLoads[13 + s].primaryBus = s;
        a.electricalLoads[13 + s].alternateBus = -1;
        a.electricalBuses[s].powered = 1;
    }
    a.latitudeDegrees = 51.4775;
    a.longitudeDegrees = -0.4614;
    DataBusArea& bus1 = record->buses[0];
    DataBusArea& bus3 = record->buses[2];
    for (int i = 0; i < 3; ++i) {
        // Slots 0 to 2 carry LRIs 4 to 6.
        const int lri = 4 + i;
        bus1.lriHealth[lri] = 1;
        Put(bus1, bussignal::kLatitude, i, lri, 51.4775);
        Put(bus1, bussignal::kLongitude, i, lri, -0.4614);
        Put(bus1, bussignal::kYaw, i, lri, 270.0);
        Put(bus1, bussignal::kGroundSpeed, i, lri, 120.0);
        Put(bus1, bussignal::kYawRate, i, lri, 0.0);
        Put(bus1, bussignal::kTrack, i, lri, 268.0);
        // Set by hand because Put stores a double, while this discrete needs a single element of
        // value.
        bus1.signal[bussignal::kIruDiscrete271].slot[i].sourceLri = lri;
        bus1.signal[bussignal::kIruDiscrete271].slot[i].valid = 1;
        bus1.signal[bussignal::kIruDiscrete271].slot[i].value[3] = 1;
    }
    bus1.lriHealth[1] = 1;
    for (int signal : {40, 41, 44, 46, 47, 48})
        Put(bus1, signal, 0, 1, 1000.0);
    bus3.lriHealth[50] = 1;
    for (int signal : {51, 52, 53, 54, 91, 119, 120})
        Put(bus3, signal, 0, 50, 10.0);
    McduFmsExchangeArea& fms = record->mcduFms;
    fms.fmsCourseValid = 1;
    fms.fmsDeviationWanted = 1;
    fms.fmsCourse = 270.0f;
    // The aircraft is 0.0025 degrees of latitude, about 0.15 NM, south of this point and 0.54
    // degrees east of it, so course 270 leads towards it with a small offset.
    fms.courseReferenceLatitude = 51.48;
    fms.courseReferenceLongitude = -1.0;

    KWP0001_02_Fms unit(record.get());
    unit.Update(2.0 / 60.0); // the first step may size the unit's error text
    long allocations = 0;
    for (auto _ : state) {
        AllocationCounter::Start();
        unit.Update(2.0 / 60.0);
        allocations += AllocationCounter::Stop();
        benchmark::DoNotOptimize(record->autoflight.fmsDeviationOutput);
    }
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocations),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FmsUnitStep);

} // namespace
