// Power distribution of the electrical network: the AC side, the DC side with the
// transformer-rectifiers and batteries, and the bus loads with their attribution to the sources.
#include "systems/ElectricModel.h"

#include "core/record/GenericSimSharedMemory.h"

namespace {

constexpr double kTrVoltage = 28.0;                // V of a running transformer-rectifier
// A transformer-rectifier has either 28 V or 0 V here, so comparing with 23 V amounts to asking
// whether it runs.
constexpr double kTrOkVoltage = 23.0;              // V
constexpr double kBatteryOkVoltage = 23.0;         // V
constexpr double kEssTrOnDelay = 0.25;             // s
constexpr double kAcEssShedLoad = 56.0;            // A
constexpr double kDcEssShedLoad = 26.0;            // A
constexpr double kGreenPressureForEmerGen = 200.0; // bar
constexpr double kBusBaseLoad = 2.3;               // A on every bus

// Assigning this clears the voltage, the current and the source together, so a stopped unit keeps
// nothing from its last run.
constexpr TransformerRectifierState kTrOff{};

// The APU battery is not included: it feeds only its own bus, and StepBatteries tests for it
// separately.
bool IsBatterySource(std::int32_t s)
{
    return s == ElectricModel::Bat1Source || s == ElectricModel::Bat2Source ||
           s == ElectricModel::BothBatSource;
}

// The first available source of the priority list, or -1.
std::int32_t FirstAvailable(const bool (&available)[6], const int (&priority)[4])
{
    // List order is the order of preference. The entries index the array directly, so only sources
    // 0 to 5 may be listed; the battery sources begin at 7.
    for (int s : priority) {
        if (available[s])
            return s;
    }
    return ElectricModel::NoSource;
}

} // namespace

// Source and powered flag are separate, so a bus can name a source and still report unpowered. The
// DC battery bus uses this in flight.
void ElectricModel::PowerBus(int bus, bool powered, std::int32_t source)
{
    m_buses[bus].SetSource(source);
    m_buses[bus].SetPowered(powered);
}

void ElectricModel::ClearBus(int bus)
{
    PowerBus(bus, false, NoSource);
}

void ElectricModel::SetBusFrom(int bus, int from)
{
    // Copies the original source, not the number of the feeding bus. With generator 1 on AC 1, DC
    // 1 also gets source 0, and UpdateBusLoads can charge its load straight to that generator. The
    // feeding bus is not checked here, so the caller must know it is live.
    PowerBus(bus, true, m_buses[from].GetSource());
}

void ElectricModel::DistributeAc()
{
    const AircraftStateArea& state = m_record->aircraftState;
    // One wheel flag missing is enough to count as in flight.
    m_inFlight = !(state.weightOnWheels1 && state.weightOnWheels2);
    // The main buses are set further down, so these flags are those of the previous step.
    m_emergencyConfiguration = !m_buses[Ac1].IsPowered() && !m_buses[Ac2].IsPowered() && m_inFlight;
    m_emergencyGeneratorRunning =
        state.hydSystemOutputs[0].pressure > kGreenPressureForEmerGen && !m_emergencyConfiguration;

    m_generatorOnline[Gen1] = m_generators[Gen1].SetOnline(state.engine1N1Above17 != 0);
    m_generatorOnline[Gen2] = m_generators[Gen2].SetOnline(state.engine2N1Above17 != 0);
    m_generatorOnline[ApuGen] = m_generators[ApuGen].SetOnline(state.apuGeneratorDrive != 0);

    m_sourceAvailable[Gen1Source] = m_generatorOnline[Gen1] && Switch(SwGen1);
    m_sourceAvailable[Gen2Source] = m_generatorOnline[Gen2] && Switch(SwGen2);
    m_sourceAvailable[ExtASource] = m_extAAvailable && Switch(SwExtA);
    m_sourceAvailable[ExtBSource] = m_extBAvailable && Switch(SwExtB);
    m_sourceAvailable[ApuGenSource] = m_generatorOnline[ApuGen] && Switch(SwApuGen);
    // Not offered to the main buses, whose priority lists do not name it; the AC essential bus
    // takes this source directly.
    m_sourceAvailable[EmerGenSource] = false;

    // Each main bus takes the other's own generator over the bus tie, as that bus stood before.
    std::int32_t ac1 = FirstAvailable(m_sourceAvailable, {Gen1Source, ApuGenSource, ExtASource, ExtBSource});
    // Only generator 2 needs the tie, since the APU and both external sources are already in AC
    // 1's own list. With generator 1 lost, nothing else available, the tie switch on and AC 2 on
    // generator 2, AC 1 gets source 3.
    if (ac1 == NoSource && m_busTieSwitch && m_buses[Ac2].IsPowered() && GetBusSource(Ac2) == Gen2Source)
        ac1 = Gen2Source;
    m_buses[Ac1].SetSource(ac1);
    std::int32_t ac2 = FirstAvailable(m_sourceAvailable, {Gen2Source, ExtBSource, ApuGenSource, ExtASource});
    // AC 1's source was renewed just above, but its powered flag is still the previous step's.
    if (ac2 == NoSource && m_busTieSwitch && m_buses[Ac1].IsPowered() && GetBusSource(Ac1) == Gen1Source)
        ac2 = Gen1Source;
    m_buses[Ac2].SetSource(ac2);
    // Written only after both choices, so that neither tie test sees a powered flag of this step.
    m_buses[Ac1].SetPowered(ac1 != NoSource);
    m_buses[Ac2].SetPowered(ac2 != NoSource);

    m_acEssFromAc1 = false;
    m_acEssFromAc2 = false;
    // Cleared first, because none of the branches below may apply, for example on the ground with
    // both main buses dead.
    ClearBus(AcEss);
    if (m_buses[Ac1].IsPowered()) {
        SetBusFrom(AcEss, Ac1);
        m_acEssFromAc1 = true;
    } else if (m_buses[Ac2].IsPowered() && m_acEssFeedSwitch) {
        SetBusFrom(AcEss, Ac2);
        m_acEssFromAc2 = true;
    } else if (m_inFlight && m_emergencyGeneratorRunning) {
        PowerBus(AcEss, true, EmerGenSource);
    } else if (m_buses[DcEss].IsPowered() && !m_essTrOn && m_inFlight) {
        // Excluding a running essential TR prevents a loop: DC essential would then be fed from AC
        // essential, and the two would keep each other alive. The battery source copied here, 10
        // for both batteries, is what later keeps that TR off.
        SetBusFrom(AcEss, DcEss); // the static inverter
    }

    if (m_acEssShedLatch) {
        ClearBus(AcEssShed);
    } else {
        if (m_buses[AcEss].IsPowered())
            SetBusFrom(AcEssShed, AcEss);
        else
            ClearBus(AcEssShed);
        // The load is the one UpdateBusLoads set in the previous step. The shed bus stays fed in
        // the step that sets the latch and goes dead in the next.
        m_acEssShedLatch = m_buses[AcEss].GetLoad() > kAcEssShedLoad;
    }
}

// The order matters: the transformer-rectifiers follow the AC buses just set, the DC buses follow
// the rectifiers, and the batteries come last because their modes depend on the finished buses.
// Rectifier currents are the bus loads of the previous step.
void ElectricModel::DistributeDc()
{
    // Transformer-rectifiers.
    if (m_buses[Ac1].IsPowered())
        m_tr1 = {kTrVoltage, m_buses[Dc1].GetLoad(), true, m_buses[Ac1].GetSource()};
    else
        m_tr1 = kTrOff;
    m_acEssOnBatteries = IsBatterySource(m_buses[AcEss].GetSource());
    // The AC essential bus must stay on a source other than the batteries for the whole delay.
    // With steps of 0.1 s the delay goes from 0.25 to 0.15, 0.05 and -0.05, so the TR starts in
    // the third step; one step without such power sets it back to 0.25.
    if (m_buses[AcEss].IsPowered() && !m_acEssOnBatteries)
        m_essTrDelay -= m_timeStep;
    else
        m_essTrDelay = kEssTrOnDelay;
    if (m_essTrDelay < 0.0) {
        m_essTr = {kTrVoltage, m_buses[DcEss].GetLoad(), true, m_buses[AcEss].GetSource()};
        m_essTrOn = true;
    } else {
        m_essTr = kTrOff;
        m_essTrOn = false;
    }
    if (m_buses[Ac2].IsPowered()) {
        m_tr2 = {kTrVoltage, m_buses[Dc2].GetLoad(), true, m_buses[Ac2].GetSource()};
        // The APU TR shares AC 2 with TR 2, but its latched fault stops only this one.
        m_apuTr = m_apuTruFailed ? kTrOff
                                 : TransformerRectifierState{kTrVoltage, m_buses[ApuBat].GetLoad(), true,
                                                             m_buses[Ac2].GetSource()};
    } else {
        m_tr2 = kTrOff;
        m_apuTr = kTrOff;
    }

    // DC 1 and DC 2, each from its TR or from the battery bus while the other side's TR runs.
    m_tr1Ok = m_tr1.TrVoltage > kTrOkVoltage;
    ClearBus(Dc1);
    // When TR 1 is off, DC 2 and the battery bus are read as the previous step left them, since
    // both are redone further down; only TR 2's voltage is new.
    if (m_tr1Ok)
        SetBusFrom(Dc1, Ac1);
    else if (m_buses[Dc2].IsPowered() && m_tr2.TrVoltage > kTrOkVoltage && m_buses[DcBat].IsPowered())
        SetBusFrom(Dc1, DcBat);
    m_tr2Ok = m_tr2.TrVoltage > kTrOkVoltage;
    ClearBus(Dc2);
    // DC 1 has already been decided in this step, unlike the battery bus in the fallback test.
    if (m_tr2Ok)
        SetBusFrom(Dc2, Ac2);
    else if (m_buses[Dc1].IsPowered() && m_tr1.TrVoltage > kTrOkVoltage && m_buses[DcBat].IsPowered())
        SetBusFrom(Dc2, DcBat);

    // DC essential bus; the battery modes and connections are the previous step's.
    ClearBus(DcEss);
    m_essTrOk = m_essTr.TrVoltage > kTrOkVoltage;
    const bool batteryDischarging = m_batteries[Bat1].GetMode() == BatteryModel::Discharge ||
                                    m_batteries[Bat2].GetMode() == BatteryModel::Discharge;
    // The TR has priority. The battery bus is used only on the ground with a main battery
    // discharging; after that the batteries are taken directly, as a pair or singly.
    if (m_essTrOk)
        SetBusFrom(DcEss, AcEss);
    else if (m_buses[DcBat].IsPowered() && !m_inFlight && batteryDischarging)
        SetBusFrom(DcEss, DcBat);
    else if (m_bat1Connected && m_bat2Connected)
        PowerBus(DcEss, true, BothBatSource);
    else if (m_bat1Connected)
        PowerBus(DcEss, true, Bat1Source);
    else if (m_bat2Connected)
        PowerBus(DcEss, true, Bat2Source);

    // DC battery bus: in flight on the batteries alone it carries their source but reports unpowered.
    if (m_tr1Ok) {
        PowerBus(DcBat, true, m_buses[Ac1].GetSource());
    } else if (m_tr2Ok) {
        PowerBus(DcBat, true, m_buses[Ac2].GetSource());
    } else if (m_essTrOk) {
        PowerBus(DcBat, true, m_buses[AcEss].GetSource());
    } else {
        // Reached only while no TR runs. Otherwise both flags keep their last values, which the DC
        // essential bus above may still use while the essential TR waits out its delay.
        m_bat1Connected = m_bat1Switch && m_batteries[Bat1].GetMode() == BatteryModel::Discharge;
        m_bat2Connected = m_bat2Switch && m_batteries[Bat2].GetMode() == BatteryModel::Discharge;
        if (m_bat1Connected || m_bat2Connected) {
            const std::int32_t source = m_bat1Connected && m_bat2Connected
                                            ? BothBatSource
                                            : (m_bat1Connected ? Bat1Source : Bat2Source);
            // UpdateBusLoads goes by the source and not by the powered flag, so the batteries
            // carry this bus's load in flight as well.
            PowerBus(DcBat, !m_inFlight, source);
        } else {
            ClearBus(DcBat);
        }
    }

    // AC 2 through the APU TR is preferred; the battery takes over only with its switch on and
    // more than 23 V.
    if (m_apuTr.TrVoltage > kTrOkVoltage)
        PowerBus(ApuBat, true, m_buses[Ac2].GetSource());
    else if (m_apuBatSwitch && m_batteries[ApuBattery].GetVoltage() > kBatteryOkVoltage)
        PowerBus(ApuBat, true, ApuBatSource);
    else
        ClearBus(ApuBat);

    if (m_dcEssShedLatch) {
        ClearBus(DcEssShed);
    } else {
        if (m_buses[DcEss].IsPowered())
            SetBusFrom(DcEssShed, DcEss);
        else
            ClearBus(DcEssShed);
        // If the record shows AC 1 and AC essential dead but DC essential live, loads 41 and 9
        // move here: 2.3 + 12 + 4 + 5 + 4 = 27.3 A, above the limit of 26 A. With AC 1 and AC
        // essential live the sum is 18.3 A. The bus sheds from the next step on.
        m_dcEssShedLatch = m_buses[DcEss].GetLoad() > kDcEssShedLoad;
    }

    StepBatteries();
}

void ElectricModel::StepBatteries()
{
    const AircraftStateArea& state = m_record->aircraftState;
    const bool allOnGround = state.onGround && state.weightOnWheels1 && state.weightOnWheels2;
    auto mode = [&](int battery, bool chargingPossible, bool switchOn) {
        if (chargingPossible)
            return switchOn ? BatteryModel::Charge : BatteryModel::Off;
        // A battery at 22 V is taken off on the ground, but in flight it goes on discharging as
        // long as its switch is on.
        const bool mayDischarge = m_batteries[battery].GetVoltage() > kBatteryOkVoltage || !allOnGround;
        return switchOn && mayDischarge ? BatteryModel::Discharge : BatteryModel::Off;
    };
    const std::int32_t dcBatSource = m_buses[DcBat].GetSource();
    // A battery bus fed by the batteries must not count as a charging supply, or they would charge
    // from themselves.
    const bool mainCharging =
        m_buses[DcBat].IsPowered() && dcBatSource != NoSource && !IsBatterySource(dcBatSource);
    const std::int32_t apuSource = m_buses[ApuBat].GetSource();
    // The same rule for the APU battery, whose own source number IsBatterySource does not cover.
    const bool apuCharging =
        m_buses[ApuBat].IsPowered() && apuSource != NoSource && apuSource != ApuBatSource;
    const std::int32_t modes[kBatteryCount] = {mode(Bat1, mainCharging, m_bat1Switch),
                                               mode(Bat2, mainCharging, m_bat2Switch),
                                               mode(ApuBattery, apuCharging, m_apuBatSwitch)};
    BatteryStepInput input;
    input.AmbientTemperature = state.staticAirTemperatureCelsius;
    input.TimeStep = m_timeStep;
    for (int b = 0; b < kBatteryCount; ++b) {
        input.Mode = modes[b];
        m_batteries[b].Step(input);
        m_batteryCharging[b] = m_batteries[b].IsCharging();
    }
}

void ElectricModel::UpdateBusLoads()
{
    AircraftStateArea& state = m_record->aircraftState;
    // Draw flags from the bus table as the previous step left it.
    auto poweredInRecord = [&](std::int32_t bus) {
        // Loads without a primary or alternate bus carry -1, so the range test must come before
        // the table is read.
        return bus >= 0 && bus < kBusCount && state.electricalBuses[bus].powered != 0;
    };
    double loads[kBusCount] = {};
    for (ElectricalLoadRecord& load : state.electricalLoads) {
        load.drawFromPrimary = 0;
        load.drawFromAlternate = 0;
        // A load draws from one bus at most, and its current can differ between the two. Load 41
        // takes 2 A from AC 1; when that bus is dead and DC essential is live, it takes 5 A there.
        if (poweredInRecord(load.primaryBus)) {
            load.drawFromPrimary = 1;
            loads[load.primaryBus] += load.primaryCurrent;
        } else if (poweredInRecord(load.alternateBus)) {
            load.drawFromAlternate = 1;
            loads[load.alternateBus] += load.alternateCurrent;
        }
    }

    // The bus loop below adds to these sums, so without the reset they would grow with each step.
    // The APU battery needs none, as that loop adds nothing to it.
    for (ElectricalGenerator& g : m_generators)
        g.SetLoad(0.0);
    m_batteries[Bat1].SetLoad(0.0);
    m_batteries[Bat2].SetLoad(0.0);

    loads[Ac1] += m_galleyShed ? 0.0 : m_ac1ExtraLoad;
    loads[Ac2] += m_ac2ExtraLoad;
    // With the four switches on, this comes to 10 + 2 + 2 + 4 + 4 = 22 A.
    loads[Dc1] += 10.0 + (Switch(21) ? 2.0 : 0.0) + (Switch(23) ? 2.0 : 0.0) + (Switch(25) ? 4.0 : 0.0) +
                  (Switch(27) ? 4.0 : 0.0);
    loads[Dc2] += 15.0;
    loads[DcEss] += 12.0;

    // Bus by bus in order: the battery buses carry the battery currents as the buses before them
    // have loaded the batteries in this step.
    for (int b = 0; b < kBusCount; ++b) {
        // Fixed loads are counted on a dead bus too: DC essential then shows 2.3 + 12 = 14.3 A,
        // which is charged to nothing because the bus has no source.
        double load = kBusBaseLoad + loads[b];
        if (b == DcBat)
            load += m_batteries[Bat1].GetCurrent() + m_batteries[Bat2].GetCurrent();
        else if (b == ApuBat)
            load += m_batteries[ApuBattery].GetCurrent();
        m_buses[b].SetLoad(load);
        switch (m_buses[b].GetSource()) {
        case Gen1Source:
            m_generators[Gen1].AddLoad(load);
            break;
        case Gen2Source:
            m_generators[Gen2].AddLoad(load);
            break;
        case ApuGenSource:
            m_generators[ApuGen].AddLoad(load);
            break;
        case EmerGenSource:
            m_generators[EmerGen].AddLoad(load);
            break;
        case Bat1Source:
            m_batteries[Bat1].AddLoad(load);
            break;
        case Bat2Source:
            m_batteries[Bat2].AddLoad(load);
            break;
        case BothBatSource:
            // The pair shares equally: a 10 A bus puts 5 A on each battery.
            m_batteries[Bat1].AddLoad(load / 2.0);
            m_batteries[Bat2].AddLoad(load / 2.0);
            break;
        default:
            break; // external power and the APU battery take no load
        }
    }
    // Has to wait until the bus loop is done, as only then are the sums complete. The emergency
    // generator is not part of this loop; GetGeneratorLoadPercent works its figure out on request.
    for (int g = Gen1; g <= ApuGen; ++g)
        m_generators[g].UpdateLoadPercent();
}
