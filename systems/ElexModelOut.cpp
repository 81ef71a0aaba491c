// The electrical network's record outputs: the bus table and the display data.
#include "systems/ElectricModel.h"

#include "core/record/GenericSimSharedMemory.h"

namespace {

constexpr double kIdgOverheat = 180.0; // deg C

std::uint8_t Byte(bool b)
{
    return b ? 1 : 0;
}

// The range test holds only while the numbers from Gen1Source to EmerGenSource belong to AC
// sources alone; a battery source numbered between them would set the wrong contactor bits.
bool IsAcSource(std::int32_t s)
{
    return s >= ElectricModel::Gen1Source && s <= ElectricModel::EmerGenSource;
}

} // namespace

// Has to run before WriteRecordSources, which reads the powered flags stored here and then
// replaces some of the sources.
void ElectricModel::WriteBusTable()
{
    for (int b = 0; b < kBusCount; ++b) {
        ElectricalBusRecord& entry = m_record->aircraftState.electricalBuses[b];
        entry.powered = Byte(m_buses[b].IsPowered());
        entry.voltage = m_buses[b].GetVoltage();
        entry.load = m_buses[b].GetLoad();
        entry.source = m_buses[b].GetSource();
    }
}

void ElectricModel::WriteDisplayOutputs()
{
    AircraftStateArea& out = m_record->aircraftState;

    const bool switches[kBatteryCount] = {m_bat1Switch, m_bat2Switch, m_apuBatSwitch};
    // The switches are indexed by battery number but the record wants the APU battery first:
    // output 0 reads ApuBattery, 1 reads Bat1 and 2 reads Bat2. A battery that is switched off
    // shows zero volts and amps, whatever its real state.
    constexpr int kOutputOrder[kBatteryCount] = {ApuBattery, Bat1, Bat2};
    for (int i = 0; i < kBatteryCount; ++i) {
        const int b = kOutputOrder[i];
        out.batteryOutputs[i].voltage = switches[b] ? m_batteries[b].GetVoltage() : 0.0;
        out.batteryOutputs[i].current = switches[b] ? m_batteries[b].GetCurrent() : 0.0;
    }

    for (int g = 0; g < kGeneratorCount; ++g) {
        GeneratorOutputRecord& gen = out.generatorOutputs[g];
        // Voltage and load are taken once into locals, so the stored values and the ok test below
        // use the same sample.
        const double voltage = m_generators[g].UpdateVoltage();
        const double loadPercent = m_generators[g].UpdateLoadPercent();
        gen.voltage = voltage;
        gen.temperature = m_generators[g].GetTemperature();
        gen.loadPercent = loadPercent;
        gen.frequency = m_generators[g].GetFrequency();
        // A generator at 115 V and 80 % load passes, and the same one at 100 % does not. Zero
        // volts also lies inside the window, so it is IsOnline that rejects a stopped generator.
        // Generators after Gen2 report ok without a test.
        const bool sound = voltage > -1.0 && voltage < 116.0 && loadPercent < 99.9;
        gen.ok = g <= Gen2 ? Byte(m_generators[g].IsOnline() && sound) : 1;
    }

    out.acEssFedByAc1 = Byte(m_acEssFromAc1);
    out.acEssFedByAc2 = Byte(m_acEssFromAc2);

    // The order of this list fixes the record index of each unit: 0 is TR 1, 1 is TR 2, 2 the
    // essential TR and 3 the APU TR.
    const TransformerRectifierState* trs[4] = {&m_tr1, &m_tr2, &m_essTr, &m_apuTr};
    for (int t = 0; t < 4; ++t) {
        out.trOutputs[t].voltage = trs[t]->TrVoltage;
        out.trOutputs[t].current = trs[t]->TrCurrent;
        out.trOutputs[t].on = Byte(trs[t]->TrOn);
        out.trOutputs[t].source = trs[t]->TrSource;
    }

    const std::int32_t dcBatSource = m_buses[DcBat].GetSource();
    // Names a single battery: BothBatSource gives 0 here, the same as no battery, and shows up
    // only in the contactor word.
    out.dcBatBusBattery = dcBatSource == Bat1Source ? 1 : (dcBatSource == Bat2Source ? 2 : 0);
    out.apuBatterySupplying = Byte(m_buses[ApuBat].GetSource() == ApuBatSource);

    for (int b = 0; b < kBusCount; ++b)
        out.busPoweredFlags[b] = Byte(m_buses[b].IsPowered());

    const bool dcBat = m_buses[DcBat].IsPowered();
    const bool dcEss = m_buses[DcEss].IsPowered();
    const std::int32_t dcEssSource = m_buses[DcEss].GetSource();
    const bool apuBat = m_buses[ApuBat].IsPowered();
    const std::int32_t apuBatSource = m_buses[ApuBat].GetSource();
    // Inferred from the power states: with TR 1 off while DC BAT and DC 2 are live, bits 0x0001
    // and 0x0002 are set together.
    const bool dcBatFeedsDc2 = dcBat && m_buses[Dc2].IsPowered() && !m_tr1.TrOn;
    std::uint16_t word = 0;
    if ((m_tr1.TrOn && m_buses[Dc1].IsPowered()) || dcBatFeedsDc2)
        word |= 0x0001;
    if (dcBatFeedsDc2)
        word |= 0x0002;
    // BothBatSource satisfies this test and the next, so DC BAT on both batteries sets 0x0008 and
    // 0x0010. With dcBatFeedsDc2 also true, the first four tests give 0x001B. Bit 0x0004 is not
    // used.
    if (dcBat && (dcBatSource == Bat1Source || dcBatSource == BothBatSource))
        word |= 0x0008;
    if (dcBat && (dcBatSource == Bat2Source || dcBatSource == BothBatSource))
        word |= 0x0010;
    if (m_tr1.TrOn)
        word |= 0x0020;
    // A DC bus carries the number of the source at the head of its feed, so an AC number means
    // that it is not on batteries.
    if (dcEss && IsAcSource(dcEssSource))
        word |= 0x0040;
    if (dcEss && (dcEssSource == Bat1Source || dcEssSource == BothBatSource))
        word |= 0x0080;
    if (dcEss && (dcEssSource == Bat2Source || dcEssSource == BothBatSource))
        word |= 0x0100;
    if (m_tr2.TrOn)
        word |= 0x0200;
    if (apuBat && apuBatSource == ApuBatSource)
        word |= 0x0400;
    if (apuBat && IsAcSource(apuBatSource))
        word |= 0x0800;
    out.contactorWord = word;

    for (int b = 0; b < kBatteryCount; ++b)
        out.batteryChargingFlags[b] = Byte(m_batteryCharging[b]);

    const bool malfIdg[2] = {MalfunctionActive(m_record->systemStatus, SystemStatusArea::kIdg1Malfunction),
                             MalfunctionActive(m_record->systemStatus, SystemStatusArea::kIdg2Malfunction)};
    // Relies on Gen1 and Gen2 being generators 0 and 1. UpdatePanelLamps reads the fault and
    // overheat bytes written here.
    for (int e = 0; e < 2; ++e) {
        IdgOutputRecord& idg = out.idgOutputs[e];
        const ElectricalGenerator& gen = m_generators[e];
        idg.temperature = gen.GetTemperature();
        idg.scaledTemperature = gen.GetScaledTemperature();
        idg.fault = Byte(malfIdg[e]);
        // Exactly 180.0 does not count as overheat.
        idg.overheat = Byte(gen.GetTemperature() > kIdgOverheat);
        idg.ok = Byte(!idg.fault && !idg.overheat);
        idg.disconnected = Byte(!gen.IsEnabled());
    }

    // A galley counts as off when its switch is off or its bus is dead. UpdateMalfunctions and
    // UpdatePanelLamps read these flags back.
    out.galleyOneOff = Byte(!(Switch(SwGalley1) && m_buses[Ac1].IsPowered()));
    out.galleyTwoOff = Byte(!(Switch(SwGalley2) && m_buses[Ac2].IsPowered()));
    out.galleyShedFlag = Byte(m_galleyShed);
    out.emerPanelSwitchACopy = Byte(m_emerPanelSwitchA);
    out.emerPanelSwitchBCopy = Byte(m_emerPanelSwitchB);
    out.emergencyGeneratorOn = Byte(m_emergencyGeneratorRunning);
    out.busTieOff = Byte(!m_busTieSwitch);
    out.acEssOnStaticInverter = Byte(m_acEssOnBatteries);
}

void ElectricModel::WriteRecordSources()
{
    ElectricalBusRecord* buses = m_record->aircraftState.electricalBuses;
    // Returns the first available source in the list, or NoSource when none is. For AC 2 with only
    // Gen1Source and ExtASource available, the answer is Gen1Source, because it stands earlier.
    auto first = [&](const int(&priority)[5]) {
        for (int s : priority) {
            if (m_sourceAvailable[s])
                return static_cast<std::int32_t>(s);
        }
        return static_cast<std::int32_t>(NoSource);
    };
    buses[AcEss].source = NoSource;
    if (buses[Ac1].powered) {
        buses[Ac1].source = first({Gen1Source, ApuGenSource, ExtASource, Gen2Source, ExtBSource});
        buses[Dc1].source = buses[Ac1].source;
    }
    if (buses[Ac2].powered) {
        buses[Ac2].source = first({Gen2Source, ApuGenSource, ExtBSource, Gen1Source, ExtASource});
        buses[Dc2].source = buses[Ac2].source;
    }
    // Must follow the AC 1 step, whose result it copies. If AC 1 is unpowered, its entry was not
    // rewritten above and the source already in the table is copied.
    if (buses[AcEss].powered)
        buses[AcEss].source = buses[Ac1].source;
}
