#pragma once
// A display management object over a zeroed record for the SD page logic: the tests set the
// record fields a page reads, put bus values where the aircraft's computers put theirs, call
// the page operation directly and read the page data of the SD block.
#include "displays/DisplaySystem.h"
#include "displays/tests/BusScript.h"

#include <gtest/gtest.h>

#include <memory>

namespace sdpages {

constexpr double kStep = 1.0 / 60.0;
constexpr int kFirstEngineLri = 54; // engine e from LRI 54 + e, slot e

class SdPage : public ::testing::Test
{
protected:
    SdPage() : bus4(4, &s.record->buses[3]) { displays = std::make_unique<DisplaySystem>(s.record.get()); }

    GenericSimSharedMemory& rec() { return *s.record; }
    AircraftStateArea& state() { return s.record->aircraftState; }
    SdOutputBlock& sd() { return s.record->displayOutputs.sd; }
    void SetBlink(bool on) { s.record->blink.fast = on ? 1 : 0; }

    // Engine e's value from its engine computer on bus 3.
    void PutEngine(int signal, int engine, double value, bool valid = true)
    {
        const int lri = kFirstEngineLri + engine;
        s.bus3.SetLriStatus(1, lri);
        s.bus3.SetSource(signal, engine, lri);
        s.bus3.PutSignal(signal, &value, KWP0001_02_ArincBus::kTypeDouble, lri, engine, valid ? 1 : 0);
    }
    // A surface position on bus 4 from a flight control computer (LRI 7, slot 0).
    void PutSurface(int signal, double value, bool valid = true) { s.Put(bus4, signal, 7, value, valid); }

    busscript::ScriptedRecord s;
    KWP0001_02_ArincBus bus4;
    std::unique_ptr<DisplaySystem> displays;
};

} // namespace sdpages
