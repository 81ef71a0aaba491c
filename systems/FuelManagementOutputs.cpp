// What the fuel management unit tells the rest of the simulation: the quantities and discrete
// words on data bus 3, the status bytes, the fault monitor with its inoperative entries, and the
// fuel panel lamps.
#include "core/BusSignals.h"
#include "core/Limiters.h"
#include "core/record/GenericSimSharedMemory.h"
#include "systems/KWP0001_02_FuelSystem.h"

namespace {

using namespace bussignal;

// The quantity signals by tank.
constexpr struct
{
    int signal, tank;
} kQuantities[] = {{kQtyOutL, KWP0001_02_FuelSystem::LO},   {kQtyMidL, KWP0001_02_FuelSystem::LM},
                   {kQtyInnerL, KWP0001_02_FuelSystem::LI}, {kQtyCentre, KWP0001_02_FuelSystem::Cntr},
                   {kQtyTail, KWP0001_02_FuelSystem::Tail}, {kQtyOutR, KWP0001_02_FuelSystem::RO},
                   {kQtyMidR, KWP0001_02_FuelSystem::RM},   {kQtyInnerR, KWP0001_02_FuelSystem::RI}};
// Every signal that WriteQuantities and WriteDiscretes send must be listed here, as
// SetUpSignalSources registers the unit as source from this list alone.
constexpr int kSignals[] = {kTotalFuelQuantity, kQtyOutL, kQtyMidL, kQtyInnerL, kQtyCentre, kQtyTail,
                            kQtyOutR,           kQtyMidR, kQtyInnerR, kFmu270,  kFmu271,    kFmu272};

// FMU 271 positions 0 to 7 by pump.
constexpr int kWord271Pumps[8] = {KWP0001_02_FuelSystem::kLeftStandby, KWP0001_02_FuelSystem::kLeftMain1,
                                  KWP0001_02_FuelSystem::kLeftMain2,   KWP0001_02_FuelSystem::kLeftCentre,
                                  KWP0001_02_FuelSystem::kRightCentre, KWP0001_02_FuelSystem::kRightMain2,
                                  KWP0001_02_FuelSystem::kRightMain1,  KWP0001_02_FuelSystem::kRightStandby};

// Used by both the trim tank status byte and the trim lamp, so the two switch at the same
// temperature.
constexpr double kColdTrimFuel = -95.0; // deg C

// The id is the key by which an entry is taken off the shared list again, so it has to be unique;
// the text is only handed over when the entry is added.
struct InopEntry
{
    int id;
    const char* text;
};
// The position in this table is the entry number that FaultMonitor passes and the index into
// InopListed; reordering the rows means changing those calls too.
constexpr InopEntry kInopEntries[7] = {{123987456, "L FUEL PUMPS"}, {6435111, "L FUEL PUMP 1"},
                                       {63555235, "L FUEL PUMP 2"}, {6045235, "FUEL AFT XFR"},
                                       {753569543, "R FUEL PUMPS"}, {124375234, "R FUEL PUMP 1"},
                                       {62335689, "R FUEL PUMP 2"}};

} // namespace

void KWP0001_02_FuelSystem::SetUpSignalSources()
{
    bool ok = true;
    // The call stands before the && ok, so the remaining signals are still registered after one
    // has failed. The failure is reported once at the end.
    for (int signal : kSignals)
        ok = DataBus.SetSource(signal, 0, kFmuLri) && ok;
    if (!ok)
        InitMessage.Report("KWP0001_02_FuelSystem::SetUpSignalSources", DataBus.GetErrorText());
}

// Translates a pump number into its panel switch, as the switch order differs from the pump
// numbering and the centre pumps have separate fields.
bool KWP0001_02_FuelSystem::PumpSwitch(int pump) const
{
    const CockpitPanelArea& p = SharedRecord->panels;
    switch (pump) {
    case kLeftMain1:
        return p.fuelPanelSwitches[0] != 0;
    case kLeftMain2:
        return p.fuelPanelSwitches[1] != 0;
    case kLeftStandby:
        return p.fuelPanelSwitches[2] != 0;
    case kRightMain1:
        return p.fuelPanelSwitches[3] != 0;
    case kRightMain2:
        return p.fuelPanelSwitches[4] != 0;
    case kRightStandby:
        return p.fuelPanelSwitches[5] != 0;
    case kLeftCentre:
        return p.fuelPanelSwitch7 != 0;
    case kRightCentre:
        return p.fuelPanelSwitch8 != 0;
    default:
        // The APU feed and trim transfer pumps have no switch: the unit's command stands for it.
        return pump >= 0 && pump < kPumpCount && PumpCommand[pump];
    }
}

// The first match wins: 5 for switched off, 11 for low pressure, 1 for running and 4 for switched
// on but not running. A pump that is switched off therefore never reports low pressure.
int KWP0001_02_FuelSystem::PumpStatusCode(int pump) const
{
    if (!PumpSwitch(pump))
        return 5;
    if (Pumps[pump].LowPressure())
        return 11;
    return Pumps[pump].IsRunning() ? 1 : 4;
}

// The discretes are written before FaultMonitor runs, so the trim transfer fault they carry is the
// one found on the previous call.
void KWP0001_02_FuelSystem::UnitOutputs(double dt)
{
    AircraftStateArea& a = SharedRecord->aircraftState;
    DataBus.SetLriStatus(1, kFmuLri);
    WriteQuantities();
    WriteDiscretes();
    a.fuelLowLevel = FuelOnBoard < 2000.0 ? 1 : 0;
    a.fuelVeryLowLevel = FuelOnBoard < 1000.0 ? 1 : 0;
    // The total must exceed the sampled value by more than 1 kg to count as rising, which ignores
    // small changes: 10000 to 10000.5 does not count, 10000 to 10002 does. The off delay holds the
    // flag for 4 s after the rise ends.
    a.fuelQuantityRising =
        OffDelayTimer(SampledFuelOnBoard + 1.0 < FuelOnBoard, 4.0, RisingHoldTimer, dt) ? 1 : 0;
    FaultMonitor(dt);
}

void KWP0001_02_FuelSystem::WriteQuantities()
{
    for (const auto& q : kQuantities)
        DataBus.SetSignalValid(q.signal, 0, kFmuLri, 1);
    DataBus.SetSignalValid(kTotalFuelQuantity, 0, kFmuLri, 1);
    // The values come from the snapshot at the end of the plant step, not from the tanks, so they
    // agree with the total sent beside them.
    for (const auto& q : kQuantities)
        DataBus.WriteDouble(q.signal, QuantitySnapshot[q.tank], kFmuLri, 0);
    DataBus.WriteDouble(kTotalFuelQuantity, FuelOnBoard, kFmuLri, 0);
}

void KWP0001_02_FuelSystem::WriteDiscretes()
{
    for (int signal : {kFmu270, kFmu271, kFmu272})
        DataBus.SetSignalValid(signal, 0, kFmuLri, 1);
    // Conditions passed as the code arrive as 0 or 1; the other positions carry a state number.
    auto put = [this](int word, int position, int code) {
        DataBus.PutDiscrete(word, position, static_cast<std::uint8_t>(code), kFmuLri, 0);
    };

    put(kFmu270, 0, 1);
    put(kFmu270, 1, FuelOnBoard < 2000.0);
    put(kFmu270, 3, AmbientTemperature > 45.0);
    const int crossfeed = Valves[kCrossfeed].GetState();
    // 4 is closed and 3 open; any other valve state, such as opening, gives 10.
    put(kFmu270, 4, crossfeed == CFuelValve::kClosed ? 4 : (crossfeed == CFuelValve::kOpen ? 3 : 10));
    // A running forward transfer hides the fault code: 3 shows only while none is active, then 2
    // for forward transfer, 1 for low fuel transfer and 4 for none.
    put(kFmu270, 5,
        TrimTransferFault && !ForwardTransferActive
            ? 3
            : (ForwardTransferActive ? 2 : (LowFuelTransferActive ? 1 : 4)));
    put(kFmu270, 6, Valves[kTrimInlet].IsOpen() && !AftPathOpen ? 3 : (AftTransferActive ? 1 : 4));

    for (int position = 0; position < 8; ++position) {
        const int pump = kWord271Pumps[position];
        // The code is stored by pump number but sent by word position, and the word itself only
        // tells running from not running: codes 4, 5 and 11 all become 0.
        const int code = PumpStatusCode(pump);
        SharedRecord->aircraftState.fuelPumpStatus[pump] = code;
        put(kFmu271, position, code == 1);
    }

    put(kFmu272, 1, Valves[kEngine2Lp].IsOpen());
    put(kFmu272, 2, Valves[kEngine1Lp].IsOpen());
    put(kFmu272, 3, Valves[kApuLp].IsOpen());
    const bool outletClosed = Valves[kTrimOutlet].GetState() == CFuelValve::kClosed;
    const bool inletClosed = Valves[kTrimInlet].GetState() == CFuelValve::kClosed;
    // Set when the valve not needed for the present direction is closed: the outlet while no aft
    // transfer is active, or the inlet during one.
    put(kFmu272, 4, (outletClosed && !AftTransferActive) || (AftTransferActive && inletClosed));
    const bool leftOuter = Valves[kLeftOuterTransfer].IsOpen();
    const bool rightOuter = Valves[kRightOuterTransfer].IsOpen();
    // Manual operation takes precedence over the malfunction code 3. Otherwise 2 is open by manual
    // selection, 1 open automatically and 4 closed.
    put(kFmu272, 5,
        Malfunction(5) && !OuterTransferManual
            ? 3
            : (leftOuter && OuterTransferManual ? 2 : (leftOuter ? 1 : 4)));
    put(kFmu272, 6, rightOuter && OuterTransferManual ? 2 : (rightOuter ? 1 : 4));
    const bool centreOpen = Valves[kCentreToLeft].IsOpen() || Valves[kCentreToRight].IsOpen();
    const CockpitPanelArea& panels = SharedRecord->panels;
    // 3 means a centre valve is open with both centre pump switches off, 2 that it is open with
    // the automatic switch off, 1 open in automatic and 4 closed.
    put(kFmu272, 7,
        centreOpen && !panels.fuelPanelSwitch7 && !panels.fuelPanelSwitch8
            ? 3
            : (centreOpen && !panels.fuelSwitchCentreAuto ? 2 : (centreOpen ? 1 : 4)));
}

void KWP0001_02_FuelSystem::FaultMonitor(double dt)
{
    GenericSimSharedMemory& r = *SharedRecord;
    AircraftStateArea& a = r.aircraftState;
    const CockpitPanelArea& panels = r.panels;
    const bool request = r.autoflight.forwardTransferRequest != 0;

    const bool wanted = LowFuelTransferActive || ForwardTransferActive || request;
    // The timer runs only while a forward transfer is wanted but the line does not flow or is
    // isolated, and any interruption restarts it from zero. With steps of 0.5 s, 20 steps reach
    // exactly 10 and the 21st raises the fault.
    TrimFaultTimer = wanted && (!TrimLineFlowing || TrimIsolated) ? TrimFaultTimer + dt : 0.0;
    // The timed fault also needs fuel in the tail tank and the aircraft in flight. The malfunction
    // with a request raises it at once, without the timer or those conditions.
    TrimTransferFault = (wanted && TrimFaultTimer > 10.0 && Tanks[Tail].HasFuel() && !a.onGround) ||
                        (request && Malfunction(6));

    // Both wing sides must be below 17000 kg with more than 100 kg left in the centre and both
    // centre pump switches off in automatic. The result lights a panel lamp.
    CentrePumpsWantedOff = panels.fuelSwitchCentreAuto && !panels.fuelPanelSwitch7 &&
                           !panels.fuelPanelSwitch8 && Fuel(LM) + Fuel(LI) < 17000.0 &&
                           Fuel(RM) + Fuel(RI) < 17000.0 && Fuel(Cntr) > 100.0;

    const bool coldTrim = Tanks[Tail].GetTemperature() < kColdTrimFuel;
    a.trimTankStatus[0] = 0;
    a.trimTankStatus[1] = TrimTransferFault;
    a.trimTankStatus[2] = Valves[kTrimInlet].IsOpen() && !AftPathOpen;
    a.trimTankStatus[3] = coldTrim;
    a.trimTankStatus[4] = r.autoflight.aftTransferRequest && Tanks[Tail].IsFull();
    // The APU supply line is open but neither of its pumps is running.
    a.trimTankStatus[5] = Valves[kApuLp].IsOpen() && Valves[kApuFeed].IsOpen() &&
                          !Pumps[kApuPumpA].IsRunning() && !Pumps[kApuPumpB].IsRunning();
    a.trimTankStatus[6] = TrimIsolated;
    for (int t = 0; t < kTankCount; ++t)
        a.tankLowLevel[t] = Tanks[t].IsLow();
    for (int p = 0; p < kPumpCount; ++p) {
        a.fuelPumpSwitchState[p] = PumpSwitch(p);
        a.fuelPumpDryRunFault[p] = Pumps[p].IsDryRunFault();
    }
    // Pairs each wing pump with the tank it draws from: the mains with the inner tank, the standby
    // pump with the middle one. A low tank sets the byte even with the pump switched off, while
    // low pressure counts only with the switch on.
    static constexpr struct
    {
        int pump, tank;
    } kLowPressure[] = {{kLeftMain1, LI},  {kLeftMain2, LI},  {kLeftStandby, LM},
                        {kRightMain1, RI}, {kRightMain2, RI}, {kRightStandby, RM}};
    for (const auto& lp : kLowPressure)
        a.fuelPumpLowPressure[lp.pump] =
            Tanks[lp.tank].IsLow() || (Pumps[lp.pump].LowPressure() && PumpSwitch(lp.pump));
    a.centreLowPumpOn[0] = Tanks[Cntr].IsLow() && CentrePumpCommand[0];
    a.centreLowPumpOn[1] = Tanks[Cntr].IsLow() && CentrePumpCommand[1];
    // Cleared first because only bytes 2, 5 and 6 are set below.
    for (int i = 0; i < 8; ++i)
        a.fuelWarningBytes[i] = 0;
    a.fuelWarningBytes[2] = Tanks[LI].IsLow() && !PumpSwitch(kLeftStandby);
    a.fuelWarningBytes[5] = Tanks[RI].IsLow() && !PumpSwitch(kRightStandby);
    // The wing tanks of a side are low while the centre tank still has fuel and that side's centre
    // pump is switched off.
    a.fuelWarningBytes[6] =
        (Tanks[LM].IsLow() && Tanks[LI].IsLow() && !Tanks[Cntr].IsLow() && !panels.fuelPanelSwitch7) ||
        (Tanks[RM].IsLow() && Tanks[RI].IsLow() && !Tanks[Cntr].IsLow() && !panels.fuelPanelSwitch8);

    bool working[kPumpCount];
    // The latch call comes first in the condition so that it runs for every pump, whatever its
    // command. A pump that is not commanded on counts as not working, just like a faulty one.
    for (int p = 0; p < kPumpCount; ++p)
        working[p] = !Pumps[p].UpdateFaultLatch() && Pumps[p].IsOnCommanded();
    const bool leftLost = !working[kLeftStandby] && !working[kLeftMain1] && !working[kLeftMain2];
    const bool rightLost = !working[kRightStandby] && !working[kRightMain1] && !working[kRightMain2];
    // The record receives the result of the previous call before the new one is stored, so a loss
    // appears there one call later.
    a.wingPumpsLost[0] = WingPumpsLostNow[0];
    a.wingPumpsLost[1] = WingPumpsLostNow[1];
    WingPumpsLostNow[0] = leftLost;
    WingPumpsLostNow[1] = rightLost;

    // The entry for the whole side replaces those for single pumps. With both left mains out and
    // the standby working, entries 1, 2 and 3 are listed; once the standby is lost too, 1 and 2
    // give way to 0 and 3 stays.
    UpdateInopEntry(0, leftLost);
    UpdateInopEntry(1, !working[kLeftMain1] && !leftLost);
    UpdateInopEntry(2, !working[kLeftMain2] && !leftLost);
    UpdateInopEntry(3, !working[kLeftMain1] && !working[kLeftMain2]);
    UpdateInopEntry(4, rightLost);
    UpdateInopEntry(5, !working[kRightMain1] && !rightLost);
    UpdateInopEntry(6, !working[kRightMain2] && !rightLost);
}

void KWP0001_02_FuelSystem::UpdateInopEntry(int entry, bool listed)
{
    // Only a change touches the shared list: a removal resets its level words.
    if (listed == InopListed[entry])
        return;
    // Remembering the listed state is what makes the next call with the same value return early.
    InopListed[entry] = listed;
    if (listed)
        InopList.Add(kInopEntries[entry].text, kInopEntries[entry].id);
    else
        InopList.Remove(kInopEntries[entry].id);
}

void KWP0001_02_FuelSystem::WritePanelLamps()
{
    GenericSimSharedMemory& r = *SharedRecord;
    std::uint8_t* lamps = r.mcduFms.fuelPanelLamps;
    std::uint8_t* jettison = r.mcduFms.fuelJettisonLamps;
    // sizeof is taken on the record's byte arrays, where it equals the number of lamps; on the
    // pointers above it would give the size of a pointer.
    constexpr int kLampCount = sizeof r.mcduFms.fuelPanelLamps;
    constexpr int kJettisonCount = sizeof r.mcduFms.fuelJettisonLamps;
    bool panelPowered = false;
    for (int bus = 0; bus <= 4; ++bus)
        panelPowered = panelPowered || BusPowered(bus);
    // Both cases set every lamp alike and skip the normal logic: without power all go dark, even
    // during a light test, and with power the test lights them all.
    if (!panelPowered || r.annunciatorLightTest) {
        const std::uint8_t value = panelPowered ? 1 : 0;
        for (int i = 0; i < kLampCount; ++i)
            lamps[i] = value;
        for (int i = 0; i < kJettisonCount; ++i)
            jettison[i] = value;
        return;
    }
    const CockpitPanelArea& panels = r.panels;
    static constexpr int kPumpLamps[6] = {kLeftMain1,  kLeftMain2,  kLeftStandby,
                                          kRightMain1, kRightMain2, kRightStandby};
    for (int i = 0; i < 6; ++i) {
        // Two lamps per pump, the even one for the fault and the odd one for switched off: right
        // main 1 at i = 3 uses lamps 6 and 7.
        lamps[2 * i] = Pumps[kPumpLamps[i]].IsDryRunFault();
        lamps[2 * i + 1] = !PumpSwitch(kPumpLamps[i]);
    }
    lamps[12] = Valves[kCrossfeed].IsOpen();
    lamps[13] = Valves[kCrossfeed].GetState() == CFuelValve::kOpening;
    lamps[14] = TrimTransferFault || Tanks[Tail].GetTemperature() < kColdTrimFuel;
    lamps[15] = ForwardTransferActive;
    // On for a manual transfer as soon as a valve is commanded, before any fuel flows, and for any
    // transfer in which an outer tank is delivering.
    const bool outerIndication =
        (OuterTransferManual && (ValveCommand[kLeftOuterTransfer] || ValveCommand[kRightOuterTransfer])) ||
        OuterFlow[0] > 0.1 || OuterFlow[1] > 0.1;
    lamps[16] = outerIndication && (Tanks[LO].IsEmpty() || Tanks[RO].IsEmpty());
    lamps[17] = outerIndication;
    const bool leftCentre = panels.fuelPanelSwitch7 != 0;
    const bool rightCentre = panels.fuelPanelSwitch8 != 0;
    // Besides a dry-run fault, an overflowed middle tank lights this lamp while the centre pump of
    // that side is still switched on.
    lamps[18] = Pumps[kLeftCentre].IsDryRunFault() || (Tanks[LM].IsOverflowed() && leftCentre);
    lamps[19] = !leftCentre;
    lamps[20] = CentrePumpsWantedOff;
    lamps[21] = !panels.fuelSwitchCentreAuto;
    lamps[22] = Pumps[kRightCentre].IsDryRunFault() || (Tanks[RM].IsOverflowed() && rightCentre);
    lamps[23] = !rightCentre;
    for (int i = 0; i < 4; ++i)
        jettison[i] = 0;
    jettison[5] = panels.fuelSwitchJettisonArm;
    jettison[6] = Jettisoning;
    jettison[7] = panels.fuelSwitchJettisonActive;
}
