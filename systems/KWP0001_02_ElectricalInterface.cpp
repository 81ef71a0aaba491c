/*
 * Reads a load's two bus numbers from the shared record, tells whether either bus is live, and
 * writes back which one the load draws from. SetUp binds the record and the load, UpdatePower
 * refreshes the two power flags, and SetLoadOn relies on those flags, so it must follow
 * UpdatePower to reflect the current buses.
 */
#include "systems/KWP0001_02_ElectricalInterface.h"

#include "core/record/GenericSimSharedMemory.h"

namespace {

constexpr int kA330BusCount = 10;
constexpr int kA320BusCount = 12;

bool IsA320Family(std::int32_t type)
{
    return type >= 10 && type <= 14;
}

} // namespace

// The members have no initial values of their own, so Reset must run before anything reads them.
KWP0001_02_ElectricalInterface::KWP0001_02_ElectricalInterface()
{
    Reset();
}

KWP0001_02_ElectricalInterface::KWP0001_02_ElectricalInterface(GenericSimSharedMemory* record, int load)
{
    Reset();
    SetUp(record, load);
}

void KWP0001_02_ElectricalInterface::SetUp(GenericSimSharedMemory* record, int load)
{
    m_loadIndex = load;
    m_record = record;
    LookUpBuses();
}

void KWP0001_02_ElectricalInterface::SetUp(GenericSimSharedMemory* record, int load, int /*unit*/)
{
    SetUp(record, load);
}

void KWP0001_02_ElectricalInterface::Reset()
{
    m_primaryBus = -1;
    m_primaryPowered = false;
    m_alternateBus = -1;
    m_alternatePowered = false;
    m_loadIndex = 0;
    m_record = nullptr;
    m_busesKnown = false;
}

// With no record or a load number outside 0..75 the bus numbers keep their former values, -1 after
// Reset.
void KWP0001_02_ElectricalInterface::LookUpBuses()
{
    if (!m_record || m_loadIndex < 0 || m_loadIndex >= kLoadCount)
        return;
    const ElectricalLoadRecord& load = m_record->aircraftState.electricalLoads[m_loadIndex];
    m_primaryBus = load.primaryBus;
    m_alternateBus = load.alternateBus;
    m_busesKnown = true;
}

bool KWP0001_02_ElectricalInterface::UpdatePower()
{
    if (!m_record)
        return false;
    const std::int32_t type = m_record->options.aircraftType;
    if (IsA320Family(type))
        UpdatePowerA320();
    else
        UpdatePowerA330();
    return m_primaryPowered || m_alternatePowered;
}

// A negative bus number counts as unpowered. A number of 10 or more leaves the flag as it was.
void KWP0001_02_ElectricalInterface::UpdatePowerA330()
{
    const ElectricalBusRecord* buses = m_record->aircraftState.electricalBuses;
    if (m_primaryBus < kA330BusCount)
        m_primaryPowered = m_primaryBus >= 0 && buses[m_primaryBus].powered != 0;
    if (m_alternateBus < kA330BusCount)
        m_alternatePowered = m_alternateBus >= 0 && buses[m_alternateBus].powered != 0;
}

void KWP0001_02_ElectricalInterface::UpdatePowerA320()
{
    const ElectricalBusRecord* buses = m_record->systemDisplay.electricalBusesA320;
    if (m_primaryBus < kA320BusCount)
        m_primaryPowered = m_primaryBus >= 0 && buses[m_primaryBus].powered != 0;
    if (m_alternateBus < kA320BusCount)
        m_alternatePowered = m_alternateBus >= 0 && buses[m_alternateBus].powered != 0;
}

// With the primary dead, the alternate powered and on true, the flags become 0 and 1. Without a
// valid load nothing is written.
void KWP0001_02_ElectricalInterface::SetLoadOn(bool on)
{
    if (!m_record || m_loadIndex < 0 || m_loadIndex >= kLoadCount)
        return;
    ElectricalLoadRecord& load = m_record->aircraftState.electricalLoads[m_loadIndex];
    load.drawFromPrimary = on && m_primaryPowered ? 1 : 0;
    load.drawFromAlternate = on && !m_primaryPowered && m_alternatePowered ? 1 : 0;
}
