// The overhead ELEC panel: switch read before the distribution and lamps after it.
#include "systems/ElectricModel.h"

#include "core/record/GenericSimSharedMemory.h"

namespace {

constexpr int kFirstPanelLamp = 12;
constexpr int kLastPanelLamp = 39;
constexpr double kBatteryFaultValue = 18.0;
constexpr double kGeneratorFullLoad = 99.9; // %

std::uint8_t Byte(bool b)
{
    return b ? 1 : 0;
}

} // namespace

// Without a switch panel, every switch reads as off.
bool ElectricModel::Switch(int n) const
{
    return m_panelSwitches && m_panelSwitches[n] != 0;
}

// Takes the panel's own lamp number and shifts it to the array index. There is no range check, so
// callers must keep n inside the block.
std::uint8_t& ElectricModel::Lamp(int n)
{
    return m_panelLamps->lamps[n - ElecPanelLampBlock::kFirstLamp];
}

void ElectricModel::ReadPanel()
{
    // The enabled state of the two engine generators comes from the IDG switches; SwGen1 and
    // SwGen2 are not read here and serve the lamps in UpdatePanelLamps.
    m_generators[Gen1].SetEnabled(Switch(SwIdg1));
    m_generators[Gen2].SetEnabled(Switch(SwIdg2));
    m_generators[ApuGen].SetEnabled(Switch(SwApuGen));
    m_busTieSwitch = Switch(SwBusTie);
    m_acEssFeedSwitch = Switch(SwAcEssFeed);
    m_apuBatSwitch = Switch(SwApuBat);
    m_bat2Switch = Switch(SwBat2);
    m_bat1Switch = Switch(SwBat1);
    // These two come straight from the record, so they still work when there is no switch panel.
    m_emerPanelSwitchA = m_record->panels.emerPanelSwitchA != 0;
    m_emerPanelSwitchB = m_record->panels.emerPanelSwitchB != 0;
}

// Sets the availability flags as well as the lamps, so skipping it leaves m_extAAvailable at its
// last value. The bus sources come from the record and must have been written before the call.
// With ground power present, SwExtA on and AC 1 on ExtASource, lamp 37 is lit and lamp 36 dark;
// once no bus uses that source, lamp 36 lights whatever the switch position.
void ElectricModel::UpdateExternalPowerLamps()
{
    const ElectricalBusRecord* buses = m_record->aircraftState.electricalBuses;
    const bool aInUse = buses[Ac1].source == ExtASource || buses[Ac2].source == ExtASource;
    const bool bInUse = buses[Ac1].source == ExtBSource || buses[Ac2].source == ExtBSource;
    const bool groundPower = m_record->requests.groundPowerAvailable != 0;
    m_extBAvailable = false; // external power B is never available
    m_extAAvailable = groundPower && Switch(SwExtA);
    Lamp(39) = Byte(m_extBAvailable && bInUse);
    Lamp(37) = Byte(m_extAAvailable && aInUse);
    Lamp(36) = Byte(groundPower && !aInUse);
    Lamp(38) = Byte(m_extBAvailable && !bInUse);
}

void ElectricModel::UpdatePanelLamps()
{
    const bool dcEss = m_buses[DcEss].IsPowered();
    const bool lightTest = m_record->annunciatorLightTest != 0;
    McduFmsExchangeArea& lamps = m_record->mcduFms;
    // The emergency lamps need DC ESS alone, while the overhead lamps in the light test below also
    // need DC BAT.
    if (dcEss && lightTest) {
        lamps.emerElecLampA = lamps.emerElecLampB = lamps.emerElecLampC = lamps.emerElecLampD = 1;
    } else if (dcEss) {
        lamps.emerElecLampA = 0;
        lamps.emerElecLampB = Byte(m_emerPanelSwitchA);
        lamps.emerElecLampC = Byte(m_emergencyConfiguration);
        lamps.emerElecLampD = 0;
    } else {
        lamps.emerElecLampA = lamps.emerElecLampB = lamps.emerElecLampC = lamps.emerElecLampD = 0;
    }
    m_dcEssPowered = dcEss;

    if (!dcEss) {
        for (int n = kFirstPanelLamp; n <= kLastPanelLamp; ++n)
            Lamp(n) = 0;
        // Must come after the loop, which clears lamps 36 to 39: external power is indicated even
        // with DC ESS dead.
        UpdateExternalPowerLamps();
        return;
    }
    if (lightTest) {
        // With DC BAT dead the test turns the lamps off instead of on. The early return also
        // leaves the external power flags unchanged during the test.
        const std::uint8_t lit = Byte(m_buses[DcBat].IsPowered());
        for (int n = kFirstPanelLamp; n <= kLastPanelLamp; ++n)
            Lamp(n) = lit;
        return;
    }

    Lamp(22) = Byte(!m_buses[AcEss].IsPowered() && m_inFlight);
    Lamp(23) = Byte(m_acEssFeedSwitch);
    Lamp(12) = Byte(m_batteryFaultValues[Bat1] > kBatteryFaultValue);
    Lamp(14) = Byte(m_batteryFaultValues[Bat2] > kBatteryFaultValue);
    Lamp(16) = Byte(m_batteryFaultValues[ApuBattery] > kBatteryFaultValue);
    Lamp(13) = Byte(!m_bat1Switch);
    Lamp(15) = Byte(!m_bat2Switch);
    Lamp(17) = Byte(!m_apuBatSwitch);
    UpdateExternalPowerLamps();

    const bool apuDrive = m_record->aircraftState.apuGeneratorDrive != 0;
    // Lit when the switch asks for the generator but it is not online. The APU pair below also
    // needs the generator drive, so both its lamps stay dark with the APU stopped.
    Lamp(30) = Byte(!m_generators[Gen1].IsOnline() && Switch(SwGen1));
    Lamp(31) = Byte(!Switch(SwGen1));
    Lamp(32) = Byte(!m_generators[Gen2].IsOnline() && Switch(SwGen2));
    Lamp(33) = Byte(!Switch(SwGen2));
    Lamp(34) = Byte(!m_generators[ApuGen].IsOnline() && Switch(SwApuGen) && apuDrive);
    Lamp(35) = Byte(!Switch(SwApuGen) && apuDrive);

    const IdgOutputRecord* idg = m_record->aircraftState.idgOutputs;
    Lamp(27) = Byte(!m_generators[Gen1].IsEnabled());
    Lamp(29) = Byte(!m_generators[Gen2].IsEnabled());
    // Reads lamp 27, so that lamp must be set first: a disconnected IDG shows as off and hides its
    // own fault.
    Lamp(26) = Byte((idg[0].fault || idg[0].overheat) && !Lamp(27));
    Lamp(28) = Byte((idg[1].fault || idg[1].overheat) && !Lamp(29));

    for (int b = 0; b < kBatteryCount; ++b)
        m_panelLamps->batteryVoltage[b] = static_cast<float>(m_batteries[b].GetVoltage());

    const AircraftStateArea& state = m_record->aircraftState;
    Lamp(19) = Byte(state.galleyTwoOff || m_galleyShed);
    // Lamp 19 must be set first because it suppresses this one. At 105 % load lamp 18 lights while
    // the galley is on, and goes out once the galley is off or shed.
    Lamp(18) = Byte(state.generatorOutputs[Gen2].loadPercent > kGeneratorFullLoad && !Lamp(19));
    Lamp(21) = Byte(state.galleyOneOff != 0);
    Lamp(25) = Byte(!m_busTieSwitch);
}

// Lamps 18 and 19 are also written by UpdatePanelLamps, so the method called later decides what
// they show. The same holds for lamps 20 and 21 in UpdateAc2Galley where both write them.
void ElectricModel::UpdateAc1Galley()
{
    const bool ac1 = m_record->aircraftState.electricalBuses[Ac1].powered != 0;
    Lamp(18) = Byte(ac1);
    Lamp(19) = Byte(ac1 && !Switch(SwGalley2)); // switch 3
    m_ac1ExtraLoad = ac1 && Switch(SwGalley2) ? 35.51 : 0.0;
}

void ElectricModel::UpdateAc2Galley()
{
    const bool ac2 = m_record->aircraftState.electricalBuses[Ac2].powered != 0;
    Lamp(20) = Byte(ac2);
    Lamp(21) = Byte(ac2 && !Switch(SwGalley1)); // switch 4
    m_ac2ExtraLoad = ac2 && Switch(SwGalley1) ? 15.78 : 0.0;
}

void ElectricModel::CopyLampTest()
{
    // Lamp 40 lies beyond kLastPanelLamp, so the clearing and test loops do not reach it.
    Lamp(40) = m_record->annunciatorLightTest;
}
