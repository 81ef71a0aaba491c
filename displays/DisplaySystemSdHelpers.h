#pragma once
// Small helpers shared by the SD page logic files.
#include "core/KWP0001_02_ArincBus.h"

namespace sdpages {

constexpr int kFirstEngineLri = 54; // engine e on LRI 54 + e, slot e

// Engine e's value of a signal from its computer on bus 3; false when the slot is not valid.
inline bool ReadEngineValue(KWP0001_02_ArincBus* bus, int signal, int engine, double& value)
{
    if (bus == nullptr) {
        return false;
    }
    const BusSlot* slot = bus->GetSourceSlot(kFirstEngineLri + engine, signal, engine);
    if (slot->valid == 0) {
        return false;
    }
    value = slot->GetDouble();
    return true;
}

} // namespace sdpages
