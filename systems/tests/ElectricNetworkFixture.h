#pragma once
// Builds the electrical network on a record before any powered model, as the systems executive
// does: its construction writes the bus names and numbers and the load table, which every load
// interface reads once, at its owner's construction.
#include "core/record/GenericSimSharedMemory.h"
#include "systems/ElectricModel.h"

#include <memory>

inline std::unique_ptr<ElectricModel> BuildElectricNetwork(GenericSimSharedMemory* record)
{
    return std::make_unique<ElectricModel>(record);
}

// Sets the powered bytes of buses first..last in the record's bus table, as the Power action does.
inline void SetBusesPowered(GenericSimSharedMemory& record, bool on, int first = 0, int last = 8)
{
    for (int b = first; b <= last; ++b)
        record.aircraftState.electricalBuses[b].powered = on ? 1 : 0;
}
