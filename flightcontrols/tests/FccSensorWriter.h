/*
 * Gives tests a ready set of valid sensor values, written into the bus areas of a simulated
 * record. Constructing the writer marks the sending units healthy, one call fills in a plain
 * flight condition, and single signals can then be overwritten.
 */
#pragma once
// Writes the sensors of the flight-control computers on buses 1 and 3 as the IRS, the air data
// computer, the radio altimeter and the flap unit would.
#include "core/BusSignals.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

namespace fcctest {

constexpr double kDt = 1.0 / 60.0;
constexpr int kIrsLri = 1;
constexpr int kAdcLri = 2;
constexpr int kRadioLri = 3;
constexpr int kFlapLri = 34;

class SensorWriter
{
public:
    // Bus numbers start at 1 and the array at 0, so bus 3 is buses[2]. The writer works on the
    // caller's record, which must outlive it.
    explicit SensorWriter(GenericSimSharedMemory& rec) : bus1(1, &rec.buses[0]), bus3(3, &rec.buses[2])
    {
        for (int lri : {kIrsLri, kAdcLri, kRadioLri})
            bus1.SetLriStatus(1, lri);
        bus3.SetLriStatus(1, kFlapLri);
    }

    // Names the unit as the signal's source before putting the value. Passing false still writes
    // the value but flags it invalid.
    void Put(KWP0001_02_ArincBus& bus, int signal, int lri, double value, bool valid = true)
    {
        bus.SetSource(signal, 0, lri);
        bus.PutSignal(signal, &value, KWP0001_02_ArincBus::kTypeDouble, lri, 0, valid ? 1 : 0);
    }

    // Only the airspeed is converted, from knots. Call this before any Put that changes one of its
    // signals, or it overwrites the change.
    void Flying(double casKnots, double radioHeight = 1000.0)
    {
        for (int s : {24, 25, 26, 21, 22, 13})
            Put(bus1, s, kIrsLri, 0.0);
        Put(bus1, bussignal::kVcas, kAdcLri, casKnots * Units::kKnotLegacy);
        Put(bus1, bussignal::kAltitudeStd, kAdcLri, 3000.0);
        Put(bus1, bussignal::kMach, kAdcLri, 0.4);
        Put(bus1, bussignal::kRadioAltitude, kRadioLri, radioHeight);
        for (int s : {51, 52, 53, 54})
            Put(bus3, s, kFlapLri, 0.0);
    }

    KWP0001_02_ArincBus bus1;
    KWP0001_02_ArincBus bus3;
};

} // namespace fcctest
