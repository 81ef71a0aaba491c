#pragma once
// A zeroed shared record with the data buses scripted by the test: each signal put from one
// source slot of a healthy LRI, as the IRS, air data and radio altimeter models put theirs. The
// electrical network is built on it first, so the display units find their loads' real buses.
#include "core/BusSignals.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/record/GenericSimSharedMemory.h"
#include "systems/tests/ElectricNetworkFixture.h"

#include <cstring>
#include <memory>

namespace busscript {

// Sources of side 0 and side 1 in normal selection, and the third ones.
constexpr int kIrs1 = 4, kIrs2 = 5, kIrs3 = 6;
constexpr int kAdc1 = 1, kAdc2 = 2, kAdc3 = 3;
constexpr int kRadioAltimeter = 58;
constexpr int kGearInterface = 28;

struct ScriptedRecord
{
    ScriptedRecord()
        : record(std::make_unique<GenericSimSharedMemory>()), bus1(1, &record->buses[0]),
          bus3(3, &record->buses[2])
    {
        std::memset(record.get(), 0, sizeof(GenericSimSharedMemory));
        electrics = BuildElectricNetwork(record.get());
    }

    // The slot of a source LRI n is n - 1 for the IRS and ADC (slot index = source).
    static int SlotOf(int lri)
    {
        return lri >= kIrs1 && lri <= kIrs3 ? lri - kIrs1 : (lri <= kAdc3 ? lri - 1 : 0);
    }

    void Put(KWP0001_02_ArincBus& bus, int signal, int lri, double value, bool valid = true)
    {
        const int slot = SlotOf(lri);
        bus.SetLriStatus(1, lri);
        bus.SetSource(signal, slot, lri);
        bus.PutSignal(signal, &value, KWP0001_02_ArincBus::kTypeDouble, lri, slot, valid ? 1 : 0);
    }
    void Put1(int signal, int lri, double value, bool valid = true) { Put(bus1, signal, lri, value, valid); }
    void Put3(int signal, int lri, double value, bool valid = true) { Put(bus3, signal, lri, value, valid); }

    // Attitude and heading of one IRS, air data of one ADC.
    void PutIrs(int lri, double pitch, double roll, double heading, double verticalSpeed = 0.0)
    {
        Put1(bussignal::kPitch, lri, pitch);
        Put1(bussignal::kRoll, lri, roll);
        Put1(bussignal::kYaw, lri, heading);
        Put1(bussignal::kTrack, lri, heading);
        Put1(bussignal::kFlightPathAngle, lri, 0.0);
        Put1(bussignal::kSideslip, lri, 0.0);
        Put1(bussignal::kVerticalSpeed, lri, verticalSpeed);
    }
    void PutAdc(int lri, double casMps, double altitudeM, double mach, double baroHpa = 1013.25)
    {
        Put1(bussignal::kVcas, lri, casMps);
        Put1(bussignal::kAltitude, lri, altitudeM);
        Put1(bussignal::kMach, lri, mach);
        Put1(bussignal::kBaroSet, lri, baroHpa);
        Put1(bussignal::kAltRate, lri, 0.0);
    }
    void PutRadioAltitude(double metres, bool valid = true)
    {
        Put1(bussignal::kRadioAltitude, kRadioAltimeter, metres, valid);
    }

    std::unique_ptr<GenericSimSharedMemory> record;
    std::unique_ptr<ElectricModel> electrics;
    KWP0001_02_ArincBus bus1;
    KWP0001_02_ArincBus bus3;
};

} // namespace busscript
