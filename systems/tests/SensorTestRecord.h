#pragma once
// A zeroed shared record for the sensor tests, with the electrical network built on it first (so the
// load table is the aircraft's), helpers to power the buses, read a data-bus signal the way the
// displays do and look into the inoperative-system list.
#include "ElectricNetworkFixture.h"

#include "core/InopSystem.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstring>
#include <memory>

struct SensorTestRecord
{
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();

    SensorTestRecord()
    {
        // A list left by an earlier test must not show up in this one.
        std::memset(static_cast<void*>(&record->systemStatus.inoperativeSystems), 0,
                    sizeof record->systemStatus.inoperativeSystems);
        electrics = BuildElectricNetwork(record.get());
    }

    std::unique_ptr<ElectricModel> electrics;

    GenericSimSharedMemory& R() { return *record; }

    void PowerBuses(bool on, int first = 0, int last = 8) { SetBusesPowered(*record, on, first, last); }

    // The averaged value of a signal on data bus 1 or 3 and whether a valid healthy slot gave it.
    bool Read(int bus, int signal, double& value)
    {
        DataBusArea& area = record->buses[bus - 1];
        KWP0001_02_ArincBus view(bus, &area);
        value = view.GetAveragedValue(signal);
        for (const BusSlot& slot : area.signal[signal].slot)
            if (slot.valid && slot.sourceLri >= 0 && slot.sourceLri < DataBusArea::kLriCount &&
                area.lriHealth[slot.sourceLri])
                return true;
        return false;
    }

    double SlotValue(int bus, int signal, int slot)
    {
        double v;
        std::memcpy(&v, record->buses[bus - 1].signal[signal].slot[slot].value, sizeof v);
        return v;
    }
    bool SlotValid(int bus, int signal, int slot)
    {
        return record->buses[bus - 1].signal[signal].slot[slot].valid != 0;
    }

    bool Listed(int id) const
    {
        for (const InoperativeSystemEntry& e : record->systemStatus.inoperativeSystems.entries)
            if (e.systemId == id)
                return true;
        return false;
    }
};
