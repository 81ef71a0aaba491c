#include "systems/KWP0001_02_RadioAltimeter.h"

#include "core/BusSignals.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>

namespace {

constexpr double kAntennaHeight = 5.0; // m of the reference point above the antenna's zero

} // namespace

KWP0001_02_RadioAltimeter::KWP0001_02_RadioAltimeter(GenericSimSharedMemory* record)
    : m_message(record, kMessageSlot), m_bus(1, record ? &record->buses[0] : nullptr), m_record(record),
      m_inop(record)
{
    m_message.SetIdentity("KWP0001_02_RadioAltimeter", "Version 1.2", "Elex Bus Loads");
    m_load.SetUp(record, kLoad);
    if (!record || !m_bus.SetSource(bussignal::kRadioAltitude, 0, kLri))
        m_message.Report("KWP0001_02_RadioAltimeter", "Unable to Set Up Bus");
    if (record)
        m_bus.SetLriStatus(0, kLri);
}

void KWP0001_02_RadioAltimeter::Update(double dt)
{
    if (!m_record || m_record->requests.frozen)
        return;
    m_timeStep = dt;
    m_supplied1 = m_record->aircraftState.electricalBuses[elecbus::Ac1].powered != 0;
    m_supplied2 = m_record->aircraftState.electricalBuses[elecbus::Ac2].powered != 0;
    if (m_load.UpdatePower()) {
        OutputOnBus();
        m_load.SetLoadOn(true);
    } else {
        SetInvalid();
        m_load.SetLoadOn(false);
        m_supplied1 = false;
        m_supplied2 = false;
    }
    UpdateInopList();
}

double KWP0001_02_RadioAltimeter::ComputeHeight() const
{
    const double height = m_record->aircraftState.heightAboveTerrain;
    const double pitch = m_record->aircraftState.pitch;
    const double roll = m_record->aircraftState.roll;
    return height / (std::cos(pitch) + 1e-10) / (std::cos(roll) + 1e-10) - kAntennaHeight;
}

void KWP0001_02_RadioAltimeter::OutputOnBus()
{
    const double height = ComputeHeight();
    const bool valid = height < kValidBelow;
    m_bus.SetLriStatus(1, kLri);
    m_bus.SetSignalValid(bussignal::kRadioAltitude, 0, kLri, valid ? 1 : 0);
    m_bus.PutValue(bussignal::kRadioAltitude, &height, KWP0001_02_ArincBus::kTypeDouble, kLri, 0);
    m_record->options.radioAltitude = height;
}

void KWP0001_02_RadioAltimeter::SetInvalid()
{
    m_bus.SetLriStatus(0, kLri);
}

void KWP0001_02_RadioAltimeter::UpdateInopList()
{
    const struct
    {
        bool listed;
        const char* name;
        int id;
    } entries[] = {
        {!m_supplied1 && !m_supplied2, "RA 1+2", kInopBoth},
        {!m_supplied1 && m_supplied2, "RA 1", kInopOne},
        {m_supplied1 && !m_supplied2, "RA 2", kInopTwo},
    };
    for (const auto& e : entries) {
        if (e.listed)
            m_inop.Add(e.name, e.id);
        else
            m_inop.Remove(e.id);
    }
}
