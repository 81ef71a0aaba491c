#pragma once
// A zeroed record and one autopilot interface bound to the A330 fit, with helpers that write the sensors on
// the buses and the FCU fields in the record as their writers would.
#include "autoflight/APDataBlock.h"
#include "autoflight/CApInterface.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace aptest {

constexpr double kDt = 1.0 / 60.0;

struct ApInterfaceTest : ::testing::Test
{
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    APDataBlock block{};
    CApInterface apInterface;
    KWP0001_02_ArincBus bus1{1, &record->buses[0]};
    KWP0001_02_ArincBus bus2{2, &record->buses[1]};
    KWP0001_02_ArincBus bus3{3, &record->buses[2]};
    KWP0001_02_ArincBus bus4{4, &record->buses[3]};

    void SetUp() override { Bind(0, 8); }

    void Bind(int side, int type)
    {
        block = APDataBlock{};
        block.deltaTime = kDt;
        apInterface.SetUp(&block, record.get(), side);
        apInterface.SetAircraftType(type);
        apInterface.SetUpBuses();
    }

    AutoflightInterfaceArea& Af() { return record->autoflight; }
    FcuInputBlock& Panel() { return record->panels.fcuInput; }
    FcuLampBlock& Windows() { return record->panels.fcuLamps; }
    FmaBlock& Fma(int side = 0) { return record->displayOutputs.fma[side]; }
    const FmaCell& Cell(int column, int row, int side = 0)
    {
        return Fma(side).cells[FmaBlock::Cell(column, row)];
    }

    void Put(KWP0001_02_ArincBus& bus, int signal, int lri, int slot, double value, bool valid = true)
    {
        bus.SetLriStatus(1, lri);
        bus.SetSource(signal, slot, lri);
        bus.PutSignal(signal, &value, KWP0001_02_ArincBus::kTypeDouble, lri, slot, valid ? 1 : 0);
    }
    // An inertial signal from all three IRS (LRIs 4, 5, 6 in slots 0, 1, 2).
    void PutInertial(int signal, double value, bool valid = true)
    {
        for (int slot = 0; slot < 3; ++slot) {
            Put(bus1, signal, 4 + slot, slot, value, valid);
        }
    }
    // An air-data signal from the three air-data computers (LRIs 1, 2, 3), each its own value.
    void PutAirData(int signal, double v0, double v1, double v2)
    {
        Put(bus1, signal, 1, 0, v0);
        Put(bus1, signal, 2, 1, v1);
        Put(bus1, signal, 3, 2, v2);
    }

    void Step(int steps = 1)
    {
        for (int i = 0; i < steps; ++i) {
            apInterface.ReadInputs();
            apInterface.WriteOutputs();
        }
    }
};

inline std::string Text(const FmaCell& cell)
{
    return std::string(cell.text, strnlen(cell.text, sizeof cell.text));
}

inline std::string Text(const FmaWideCell& cell)
{
    return std::string(cell.text, strnlen(cell.text, sizeof cell.text));
}

} // namespace aptest
