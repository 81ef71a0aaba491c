/*
 * Turns the overhead light switches into lamp outputs in the shared record. The annunciator test
 * flag follows the switches alone, while the two lamps also need the panel bus. A null record or a
 * freeze leaves the outputs at their last values.
 */
#include "systems/KWP0001_02_Lights.h"

#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"

KWP0001_02_Lights::KWP0001_02_Lights(GenericSimSharedMemory* record) : m_record(record)
{
    RegisterVersion();
    m_load.SetUp(record, kLoad);
}

void KWP0001_02_Lights::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr,
                          {"%Z% KW-P-0001-02 KW-P-0001-02-70XX:02 KWP0001_02_Lights.cpp $Revision: 1.3 $",
                           "%Z% KW-P-0001-02 KW-P-0001-02-70XX:02 Lights.h $Revision: 1.3 $"});
}

void KWP0001_02_Lights::Step(double)
{
    if (!m_record || m_record->requests.frozen)
        return;
    GenericSimSharedMemory& r = *m_record;
    m_panelPowered = r.aircraftState.electricalBuses[kPanelBus].powered != 0;
    const std::uint8_t* switches = r.panels.elecPanel.switches;
    // The test position counts only while the other contact is open, so both contacts closed
    // together give no test.
    const bool test = switches[CockpitPanelArea::kLightTestSwitchTest] != 0 &&
                      switches[CockpitPanelArea::kLightTestSwitchOther] == 0;
    r.annunciatorLightTest = test ? 1 : 0;
    r.mcduFms.lights.lightTestLamp = test && m_panelPowered ? 1 : 0;
    r.mcduFms.lights.lightOutput1 = switches[CockpitPanelArea::kLightSwitch1] != 0 && m_panelPowered ? 1 : 0;
}
