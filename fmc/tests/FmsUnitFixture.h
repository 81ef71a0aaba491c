/*
 * Gives the FMS unit a record of its own, with a fake clock, powered supplies and helpers that
 * write bus slots as the real sources would. A test writes its inputs, calls Step, and reads the
 * outputs from the same record. Put is the base of the slot helpers: a value is written together
 * with its source and valid flag, and the source's health is kept separately per bus. The unit is
 * created on first use, so inputs written earlier are already there when its constructor runs.
 */
#pragma once
// A record with scripted data buses and supplies for the FMS unit: the tests write the IRS, air
// data, fuel and high-lift slots as their sources would, then step the unit.
#include "core/BusSignals.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/record/GenericSimSharedMemory.h"
#include "fmc/KWP0001_02_Fms.h"
#include "platform/Clock.h"
#include "platform/FakeClock.h"

#include <gtest/gtest.h>

#include <memory>

struct FmsUnitFixture : ::testing::Test
{
    // These numbers are used twice, as the index into lriHealth and as the source written into a
    // slot; the two must agree for a value to be accepted.
    static constexpr int kAirDataLri = 1;
    static constexpr int kFuelLri = 50;
    static constexpr int kFlapLri = 40;

    FmsUnitFixture()
    {
        // The earlier clock is kept and put back in the destructor, so later tests do not point at
        // a fake clock that is gone.
        m_previousClock = SetClock(&m_clock);
        AircraftStateArea& a = R().aircraftState;
        // FMS supplies 1, 2 and 3 on buses 0, 1 and 2.
        for (int s = 0; s < 3; ++s) {
            a.electricalLoads[13 + s].primaryBus = s;
            a.electricalLoads[13 + s].alternateBus = -1;
            a.electricalBuses[s].powered = 1;
        }
        // State 0 is gear down, and GearUpClean sets 1; tests of the aft transfer must call it
        // first.
        for (LandingGearRecord& g : a.landingGear)
            g.state = 0;
        R().buses[0].lriHealth[kAirDataLri] = 1;
        R().buses[2].lriHealth[kFuelLri] = 1;
        R().buses[2].lriHealth[kFlapLri] = 1;
    }
    ~FmsUnitFixture() override { SetClock(m_previousClock); }

    GenericSimSharedMemory& R() { return *record; }
    FmsOutputArea& Out() { return R().mcduFms.fmsOutputs; }
    // Creates the unit at the first call, so a test can check the constructor's effects by
    // preparing the record beforehand.
    KWP0001_02_Fms& Fms()
    {
        if (!fms)
            fms = std::make_unique<KWP0001_02_Fms>(record.get());
        return *fms;
    }
    void Step(int n = 1)
    {
        // A step is 2/60 s, so 30 steps make one second.
        for (int i = 0; i < n; ++i)
            Fms().Update(2.0 / 60.0);
    }

    static BusSlot& Slot(DataBusArea& bus, int signal, int slot) { return bus.signal[signal].slot[slot]; }
    // Does not touch lriHealth, so an unhealthy source can still have a valid slot, which the
    // failure tests use.
    static void Put(DataBusArea& bus, int signal, int slot, int lri, double value, bool valid = true)
    {
        BusSlot& s = Slot(bus, signal, slot);
        s.sourceLri = lri;
        s.valid = valid ? 1 : 0;
        s.SetDouble(value);
    }
    // IRS i (0..2) as LRI 4 + i on its own slot of bus 1.
    void SetIrs(int i, double latitude, double longitude, double heading = 90.0, double track = 95.0,
                double groundSpeed = 120.0, bool nav = true, bool align = false)
    {
        DataBusArea& bus = R().buses[0];
        const int lri = 4 + i;
        bus.lriHealth[lri] = 1;
        Put(bus, bussignal::kLatitude, i, lri, latitude);
        Put(bus, bussignal::kLongitude, i, lri, longitude);
        Put(bus, bussignal::kYaw, i, lri, heading);
        Put(bus, bussignal::kGroundSpeed, i, lri, groundSpeed);
        Put(bus, bussignal::kYawRate, i, lri, 0.0);
        Put(bus, bussignal::kTrack, i, lri, track);
        BusSlot& d = Slot(bus, bussignal::kIruDiscrete271, i);
        d.sourceLri = lri;
        d.valid = 1;
        // Navigation and alignment share one discrete word, at positions 3 and 2.
        d.value[3] = nav ? 1 : 0;
        d.value[2] = align ? 1 : 0;
    }
    void SetAirData(int signal, double value, bool valid = true) { Put(R().buses[0], signal, 0, kAirDataLri, value, valid); }
    void SetFuel(int signal, double value, bool valid = true) { Put(R().buses[2], signal, 0, kFuelLri, value, valid); }
    void SetFlapSlat(int signal, double value, bool valid = true)
    {
        Put(R().buses[2], signal, 0, kFlapLri, value, valid);
    }
    // Standard altitude (m) and altitude rate on bus 1.
    void Fly(double standardAltitude, double rate)
    {
        SetAirData(bussignal::kAltitudeStd, standardAltitude);
        SetAirData(bussignal::kAltRate, rate);
    }
    void GearUpClean()
    {
        for (LandingGearRecord& g : R().aircraftState.landingGear)
            g.state = 1;
        R().aircraftState.slatLeft = 0.0;
        R().aircraftState.slatRight = 0.0;
    }
    void PowerSupplies(bool s1, bool s2, bool s3)
    {
        R().aircraftState.electricalBuses[0].powered = s1;
        R().aircraftState.electricalBuses[1].powered = s2;
        R().aircraftState.electricalBuses[2].powered = s3;
    }

    FakeClock m_clock;
    Clock* m_previousClock = nullptr;
    // Declared before the unit, which holds a plain pointer to it: members are destroyed in
    // reverse order, so the unit goes first.
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<KWP0001_02_Fms> fms;
};
