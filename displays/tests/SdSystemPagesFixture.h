#pragma once
// A display system over a zeroed record whose bus 3 carries what the tests put from the engine
// computers (LRI 54 slot 0, LRI 55 slot 1) and the fuel quantity computer (LRI 41 slot 0). The
// tests call the SD page operations directly and read the page data.
#include "displays/DisplaySystem.h"
#include "displays/tests/BusScript.h"

#include <gtest/gtest.h>

#include <memory>

namespace sdpages {

constexpr int kFirstEngineLri = 54;
constexpr int kFuelLri = 41;

class SdSystemPages : public ::testing::Test
{
protected:
    SdSystemPages() : displays(std::make_unique<DisplaySystem>(s.record.get())) {}

    void PutEngine(int signal, int engine, double value, bool valid = true)
    {
        const int lri = kFirstEngineLri + engine;
        s.bus3.SetLriStatus(1, lri);
        s.bus3.SetSource(signal, engine, lri);
        s.bus3.PutSignal(signal, &value, KWP0001_02_ArincBus::kTypeDouble, lri, engine, valid ? 1 : 0);
    }
    void PutFuelQuantity(int signal, double value, bool valid = true)
    {
        s.bus3.SetLriStatus(1, kFuelLri);
        s.bus3.SetSource(signal, 0, kFuelLri);
        s.bus3.PutSignal(signal, &value, KWP0001_02_ArincBus::kTypeDouble, kFuelLri, 0, valid ? 1 : 0);
    }
    void PutFuelDiscrete(int signal, int position, bool value)
    {
        s.bus3.SetLriStatus(1, kFuelLri);
        s.bus3.SetSource(signal, 0, kFuelLri);
        s.bus3.PutDiscrete(signal, position, value ? 1 : 0, kFuelLri, 0);
        s.bus3.SetSignalValid(signal, 0, kFuelLri, 1);
    }
    void SetLriHealthy(int lri, bool healthy) { s.bus3.SetLriStatus(healthy ? 1 : 0, lri); }

    GenericSimSharedMemory& r() { return *s.record; }
    AircraftStateArea& state() { return s.record->aircraftState; }
    SdOutputBlock& sd() { return s.record->displayOutputs.sd; }

    busscript::ScriptedRecord s;
    std::unique_ptr<DisplaySystem> displays;
};

} // namespace sdpages
