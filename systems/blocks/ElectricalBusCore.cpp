// The load-summing part of ElectricalBus.
#include "systems/blocks/ElectricalBus.h"

void ElectricalBus::BindLoadSlot(int slot, const double* current)
{
    if (slot >= 0 && slot < kLoadSlots)
        m_loadSlots[slot] = current;
}

void ElectricalBus::ConnectLoad(int slot)
{
    if (slot >= 0 && slot < kLoadSlots)
        m_loadConnected[slot] = true;
}

bool ElectricalBus::IsLoadConnected(int slot) const
{
    return slot >= 0 && slot < kLoadSlots && m_loadConnected[slot];
}

double ElectricalBus::SumLoads()
{
    m_totalLoad = 0.0;
    for (int i = 0; i < kLoadSlots; ++i) {
        if (m_loadConnected[i] && m_loadSlots[i])
            m_totalLoad += *m_loadSlots[i];
    }
    return m_totalLoad / m_capacity * 100.0;
}
