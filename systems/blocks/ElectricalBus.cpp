#include "systems/blocks/ElectricalBus.h"

#include "core/Limiters.h"
#include "core/RevisionRegistry.h"

#include <cstring>

namespace {

double NominalVoltage(std::int32_t type)
{
    switch (type) {
    case ElectricalBus::Ac115:
        return 115.0;
    case ElectricalBus::Dc28:
        return 28.0;
    case ElectricalBus::Dc5:
        return 5.0;
    case ElectricalBus::Dc12:
    case ElectricalBus::External:
        return 12.0;
    default:
        return 0.0;
    }
}

} // namespace

ElectricalBus::ElectricalBus()
{
    RegisterVersion();
}

ElectricalBus::ElectricalBus(const ElectricalBusConfig& config)
{
    RegisterVersion();
    Configure(config);
}

void ElectricalBus::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "ElectricalBus",
                          {"%Z% KW_P_0001_02 KW2124 ElectricalBus.cpp $Revision: 1.3 $",
                           "%Z% KW_P_0001_02 KW2124 ElectricalBus.h $Revision: 1.3 $",
                           "%Z% KW_P_0001_02 KW2124 ElectricalBusCore.cpp $Revision: 1.3 $"});
}

void ElectricalBus::Configure(const ElectricalBusConfig& config)
{
    m_busId = config.BusId;
    m_busType = config.BusType;
    m_capacity = config.Capacity;
    std::memcpy(m_name, config.Name, kNameSize - 1);
    m_name[kNameSize - 1] = '\0';
    m_supplyVoltage = NominalVoltage(m_busType);
    std::memset(m_loadConnected, 0, sizeof m_loadConnected);
    m_voltage = 0.0;
    m_totalLoad = 0.0;
    m_powered = false;
    m_voltageDrop = 0.0;
    m_source = -1;
}

void ElectricalBus::SetPowered(bool powered)
{
    m_powered = powered;
    if (!m_powered) {
        m_voltage = 0.0;
    } else if (m_busType >= Ac115 && m_busType <= Dc12) {
        m_supplyVoltage = NominalVoltage(m_busType) - m_voltageDrop;
        m_voltage = m_supplyVoltage;
    } else if (m_busType == External) {
        m_voltage = m_externalVoltage;
    } else {
        m_voltage = 0.0;
    }
    // The drop for the next update, from the load as it stands now.
    m_voltageDrop = Clamp(0.002 * m_supplyVoltage, 0.03 * m_totalLoad, 0.03 * m_supplyVoltage);
}
