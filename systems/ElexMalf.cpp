// Malfunction-driven faults of the electrical network and its inoperative-systems entries.
#include "systems/ElectricModel.h"

#include "core/InopSystem.h"
#include "core/record/GenericSimSharedMemory.h"

// Every entry is set again from the present state on each call, so it goes away once its condition
// does. The GEN entries follow the enabled state that ReadPanel takes from the IDG switches, not
// whether the generator is delivering.
void ElectricModel::UpdateInoperativeSystems()
{
    if (!m_generators[Gen1].IsEnabled())
        m_inop->Add("GEN 1", kInopGen1);
    else
        m_inop->Remove(kInopGen1);
    if (!m_generators[Gen2].IsEnabled())
        m_inop->Add("GEN 2", kInopGen2);
    else
        m_inop->Remove(kInopGen2);
    if (m_galleyShed)
        m_inop->Add("PART GALLEY", kInopPartGalley);
    else
        m_inop->Remove(kInopPartGalley);
    if (m_apuTruFailed) {
        m_inop->AddWithLevels("APU TRU", kInopApuTru, 1, 12, 1);
        m_inop->AddStatusText("APU TRU ... 5000VU", "3PU3", kInopApuTru);
    } else {
        m_inop->Remove(kInopApuTru);
        m_inop->RemoveStatusText(kInopApuTru);
    }
}

void ElectricModel::UpdateMalfunctions()
{
    const SystemStatusArea& malf = m_record->systemStatus;
    // Latched: nothing here resets the flag when the malfunction ends, so the APU TRU entry stays.
    // The heat and overload inputs below are passed afresh on each call and follow their
    // malfunctions.
    if (MalfunctionActive(malf, SystemStatusArea::kApuTrMalfunction))
        m_apuTruFailed = true;
    m_generators[Gen1].UpdateFaultHeat(MalfunctionActive(malf, SystemStatusArea::kGen1HeatMalfunction));
    m_generators[Gen2].UpdateFaultHeat(MalfunctionActive(malf, SystemStatusArea::kGen2HeatMalfunction));
    // galleyTwoOff is the value WriteDisplayOutputs last stored, so switching that galley off or
    // losing AC 2 takes the extra load away.
    m_generators[Gen2].UpdateExtraLoad(MalfunctionActive(malf, SystemStatusArea::kGen2OverloadMalfunction) &&
                                       !m_record->aircraftState.galleyTwoOff);
}
