// The plant side of the fuel system: the pump and valve states from the unit's commands and the
// panel, then the flows of one fuel step between the tanks and to the engines and the APU.
#include "core/Limiters.h"
#include "core/record/GenericSimSharedMemory.h"
#include "systems/KWP0001_02_FuelSystem.h"

namespace {
// Both directions share this limit: Flows clamps the difference between the two sides to this
// value on either side of zero.
constexpr double kCrossfeedBalanceLimit = 2.0; // kg/s
constexpr double kAftTransferFlow = 4.0;       // kg/s
constexpr double kOuterTransferFlow = 3.0;     // kg/s
constexpr double kJettisonFlow = 3.0;          // kg/s from each middle tank
// Counted per step and not per second, so InnerTopUp moves the same mass whatever dt is, and a
// change of step rate changes its effective flow.
constexpr double kInnerTopUp = 10.0;           // kg per step
} // namespace

// The order matters. PlantStatus judges the lines from the pumps, valves and quantities as the
// previous step left them, UpdatePumps needs its TrimLineFlowing for APU pump B, and Flows then
// works with the pumps and valves just updated.
void KWP0001_02_FuelSystem::PlantStep(double dt)
{
    const CockpitPanelArea& panels = SharedRecord->panels;
    PumpCommand[kLeftMain1] = panels.fuelPanelSwitches[0] != 0;
    PumpCommand[kLeftMain2] = panels.fuelPanelSwitches[1] != 0;
    PumpCommand[kLeftStandby] = panels.fuelPanelSwitches[2] != 0;
    PumpCommand[kRightMain1] = panels.fuelPanelSwitches[3] != 0;
    PumpCommand[kRightMain2] = panels.fuelPanelSwitches[4] != 0;
    PumpCommand[kRightStandby] = panels.fuelPanelSwitches[5] != 0;
    PlantStatus();
    UpdatePumps(dt);
    UpdateValves(dt);
    Flows(dt);
}

int KWP0001_02_FuelSystem::RunningWingPumps(int side) const
{
    // The loop counts three consecutive indices from the standby pump, so each side's standby pump
    // must come first in the pump numbering with its two main pumps directly after it.
    const int first = side == 0 ? kLeftStandby : kRightStandby;
    int running = 0;
    for (int p = first; p < first + 3; ++p)
        running += Pumps[p].IsRunning() ? 1 : 0;
    return running;
}

bool KWP0001_02_FuelSystem::WingPumpRunning(int side) const
{
    return RunningWingPumps(side) > 0;
}

void KWP0001_02_FuelSystem::PlantStatus()
{
    // Fuel goes aft only with both sides' transfer valves open and at least two wing pumps running
    // on each side. One side alone does not open the path.
    AftPathOpen = Valves[kLeftAftTransfer].IsOpen() && RunningWingPumps(0) >= 2 &&
                  Valves[kRightAftTransfer].IsOpen() && RunningWingPumps(1) >= 2;
    // The line flows when it has a source, either the aft path or the trim pump through an open
    // outlet, and at least one of the two parallel line valves is open.
    TrimLineFlowing = (AftPathOpen || (Pumps[kTrimPump].IsRunning() && Valves[kTrimOutlet].IsOpen() &&
                                       TankTimeEmpty < 60.0)) &&
                      (Valves[kTrimLineA].IsOpen() || Valves[kTrimLineB].IsOpen());
    // These are the quantities of the last Snapshot. The centre tank counts towards a side only
    // while that side's centre pump runs; Flows uses the two results to decide whose demand
    // crosses over.
    const double* q = QuantitySnapshot;
    LeftFeedOk =
        WingPumpRunning(0) && q[LO] + q[LM] + (Pumps[kLeftCentre].IsRunning() ? q[Cntr] : 0.0) > 53.0;
    RightFeedOk =
        WingPumpRunning(1) && q[RO] + q[RM] + (Pumps[kRightCentre].IsRunning() ? q[Cntr] : 0.0) > 78.0;
    // The APU can be fed through its own feed valve or the aft path, but the low pressure valve
    // and one running APU pump are needed in both cases.
    ApuFed = (Valves[kApuFeed].IsOpen() || AftPathOpen) && Valves[kApuLp].IsOpen() &&
             (Pumps[kApuPumpA].IsRunning() || Pumps[kApuPumpB].IsRunning());
}

void KWP0001_02_FuelSystem::UpdatePumps(double dt)
{
    // The second argument of SetCommand is the supply condition: pump A has no condition here,
    // while pump B depends on the trim line flowing. It is shared by the normal path and the bus 9
    // path below.
    auto apuPumps = [&]() {
        Pumps[kApuPumpA].SetCommand(PumpCommand[kApuPumpA], true);
        Pumps[kApuPumpB].SetCommand(PumpCommand[kApuPumpB], TrimLineFlowing);
        Pumps[kApuPumpA].Update(dt);
        Pumps[kApuPumpB].Update(dt);
    };
    // With buses 0, 1 and 4 all dead, bus 9 can still run the APU pumps. The other pumps are
    // switched off but still updated, so that their state follows the loss of power.
    if (!BusPowered(0) && !BusPowered(1) && !BusPowered(4)) {
        if (BusPowered(9))
            apuPumps();
        for (int p = 0; p < kPumpCount; ++p) {
            if (p == kApuPumpA || p == kApuPumpB)
                continue;
            Pumps[p].SetOff();
            Pumps[p].Update(dt);
        }
        return;
    }
    const std::uint8_t* tankLow = SharedRecord->aircraftState.tankLowLevel;
    struct Side
    {
        int main1, main2, standby, inner, middle;
    };
    static constexpr Side kSides[2] = {{kLeftMain1, kLeftMain2, kLeftStandby, LI, LM},
                                       {kRightMain1, kRightMain2, kRightStandby, RI, RM}};
    for (const Side& s : kSides) {
        Pumps[s.main1].SetCommand(PumpCommand[s.main1], Tanks[s.inner].HasFuel());
        Pumps[s.main2].SetCommand(PumpCommand[s.main2], Tanks[s.inner].HasFuel());
        // The latches of both mains are refreshed before IsRunning is read, because the standby
        // decision below depends on the result.
        Pumps[s.main1].UpdateFaultLatch();
        Pumps[s.main2].UpdateFaultLatch();
        const bool mainsWork = Pumps[s.main1].IsRunning() && Pumps[s.main2].IsRunning();
        // The standby pump backs up the mains: with its switch on it stays off while both mains
        // run, unless the inner tank is low or fuel is being jettisoned. The low level bytes are
        // those FaultMonitor writes.
        const bool standbyOn = PumpCommand[s.standby] && (!mainsWork || tankLow[s.inner] || Jettisoning);
        Pumps[s.standby].SetCommand(standbyOn, Tanks[s.middle].HasFuel());
    }
    // The pump loses its supply once TankTimeEmpty reaches 30, earlier than the limit of 60 that
    // PlantStatus applies to the line.
    Pumps[kTrimPump].SetCommand(PumpCommand[kTrimPump], TankTimeEmpty < 30.0);
    Pumps[kLeftCentre].SetCommand(CentrePumpCommand[0], Tanks[Cntr].HasFuel());
    Pumps[kRightCentre].SetCommand(CentrePumpCommand[1], Tanks[Cntr].HasFuel());
    apuPumps();
    for (int p = 0; p < kPumpCount; ++p)
        if (p != kApuPumpA && p != kApuPumpB)
            Pumps[p].Update(dt);
}

void KWP0001_02_FuelSystem::UpdateValves(double dt)
{
    const CockpitPanelArea& panels = SharedRecord->panels;
    auto command = [this](int valve, bool open) {
        if (open)
            Valves[valve].CommandOpen();
        else
            Valves[valve].CommandClose();
    };
    // The engine valves follow the start switches directly and the crossfeed also opens for a
    // jettison; the remaining valves take the unit's ValveCommand.
    command(kEngine1Lp, panels.engineStartSwitch1 != 0);
    command(kEngine2Lp, panels.engineStartSwitch2 != 0);
    command(kCrossfeed, panels.fuelSwitchCrossfeed != 0 || Jettisoning);
    static constexpr int kUnitValves[] = {
        kLeftInterconnect, kRightInterconnect, kLeftOuterTransfer,  kTrimToLeftWing,  kLeftAftTransfer,
        kRightAftTransfer, kApuFeed,           kTrimLineA,          kTrimLineB,       kApuLp,
        kTrimOutlet,       kTrimInlet,         kRightOuterTransfer, kTrimToRightWing, kCentreToLeft,
        kCentreToRight};
    for (int valve : kUnitValves)
        command(valve, ValveCommand[valve]);
    // Either bus is enough to move the valves. Commands are given without regard to power, and
    // Update receives the power state to act on.
    const bool powered = BusPowered(8) || BusPowered(9);
    for (CFuelValve& valve : Valves)
        valve.Update(dt, powered);
}

void KWP0001_02_FuelSystem::Flows(double dt)
{
    for (CFuelTank& tank : Tanks)
        tank.RefuelStep();

    const bool crossfeed = Valves[kCrossfeed].IsOpen();
    // With the crossfeed open, a side takes on the other engine's demand when the other side
    // cannot feed it. With demands of 1.0 each and the right side not ok, the left demand becomes
    // 2.0.
    const double leftDemand = FeedDemand[0] + (crossfeed && !RightFeedOk ? FeedDemand[1] : 0.0);
    const double rightDemand = FeedDemand[1] + (crossfeed && !LeftFeedOk ? FeedDemand[0] : 0.0);
    const int leftPumps = RunningWingPumps(0);
    const int rightPumps = RunningWingPumps(1);
    // The demand is shared by the running pumps, so InnerFeed gets the whole back by adding one
    // share per running pump. The test for zero pumps avoids a division by zero.
    PerPumpFlow[0] = leftPumps > 0 ? leftDemand / leftPumps : 0.0;
    PerPumpFlow[1] = rightPumps > 0 ? rightDemand / rightPumps : 0.0;
    if (crossfeed) {
        // A positive balance means the left side is heavier and drains the left middle tank into
        // the right one. A difference of 500 kg gives 2 kg/s, one of -1.5 kg gives -1.5 kg/s.
        const double balance =
            Clamp(-kCrossfeedBalanceLimit, InnerSum[0] - InnerSum[1], kCrossfeedBalanceLimit);
        Tanks[LM].Consume(dt, balance, AmbientTemperature);
        Tanks[RM].Consume(dt, -balance, AmbientTemperature);
    }

    if (!SharedRecord->requests.holdFuel.flag) {
        // The unit's forward transfer decides where the trim tank's fuel goes for the whole step.
        TailToCentre = ForwardTransferAuto && TailToCentreEnabled;
        // TrimTankFlow must come first, since the wing feed and the centre tank distribute its
        // flows in the same step. WingFeed, however, runs before OuterTransfer and CentreTankFlow
        // and so delivers the outer and centre flows worked out one step earlier.
        TrimTankFlow(dt);
        WingFeed(dt);
        OuterTransfer(dt);
        CentreTankFlow(dt);
        InnerTopUp();
        if (Jettisoning) {
            Tanks[LM].Consume(dt, kJettisonFlow, AmbientTemperature);
            Tanks[RM].Consume(dt, kJettisonFlow, AmbientTemperature);
        }
    }
    // Taken after the last flow, and also while fuel is held, so that the next PlantStatus and the
    // outputs read one consistent set of quantities.
    Snapshot();
}

void KWP0001_02_FuelSystem::TrimTankFlow(double dt)
{
    // 2 means no transfer, 1 aft and 0 forward. Forward is tested last, so it sets the mode when
    // both flows are present.
    TrimMode = 2;
    const bool inletOpen = Valves[kTrimInlet].IsOpen();
    TrimInletNoPath = inletOpen && !AftPathOpen;
    double aft = 0.0;
    double forward = 0.0;
    if (inletOpen && AftPathOpen) {
        aft = kAftTransferFlow;
        TrimMode = 1;
    }
    // Forward flow only while a wing side or the centre tank takes it, and no more than the tank holds.
    const bool received =
        TailToCentre ||
        (TrimLineFlowing && (Valves[kTrimToLeftWing].IsOpen() || Valves[kTrimToRightWing].IsOpen()));
    if (Valves[kTrimOutlet].IsOpen() && received) {
        forward = Pumps[kTrimPump].GetFlow();
        // The flow that would empty the tank in exactly this step: 1 kg with dt 0.5 s allows 2
        // kg/s, so a pump flow of 3 is cut to 2. A zero dt gives no flow instead of a division by
        // zero.
        const double available = dt > 0.0 ? Fuel(Tail) / dt : 0.0;
        if (forward > available)
            forward = available;
        TrimMode = 0;
    }
    // Consume takes a negative flow as filling: an aft transfer alone gives 0 - 4 = -4 kg/s and
    // the tail tank gains.
    Tanks[Tail].Consume(dt, forward - aft, AmbientTemperature);
    AftTransferFlow = aft;
    ForwardTransferFlow = forward;
}

void KWP0001_02_FuelSystem::WingFeed(double dt)
{
    const bool toLeft = Valves[kTrimToLeftWing].IsOpen() && TrimLineFlowing;
    const bool toRight = Valves[kTrimToRightWing].IsOpen() && TrimLineFlowing;
    double trimShare[2] = {0.0, 0.0};
    // When the trim fuel goes to the centre tank, CentreTankFlow adds it there; giving the wings a
    // share as well would count it twice.
    if (!TailToCentre) {
        if (toLeft && toRight) {
            trimShare[0] = trimShare[1] = ForwardTransferFlow / 2.0;
        } else if (toLeft) {
            trimShare[0] = ForwardTransferFlow;
        } else if (toRight) {
            trimShare[1] = ForwardTransferFlow;
        }
    }
    const bool centreLeft = Valves[kCentreToLeft].IsOpen();
    const bool centreRight = Valves[kCentreToRight].IsOpen();
    // The split follows the open valves, not the pumps: one centre pump with both valves open
    // gives 1.0 in CentreFlow and 0.5 to each side.
    double centreShare[2] = {0.0, 0.0};
    if (centreLeft)
        centreShare[0] = centreRight ? CentreFlow / 2.0 : CentreFlow;
    if (centreRight)
        centreShare[1] = centreLeft ? CentreFlow / 2.0 : CentreFlow;

    // Holds what each middle tank could not take. It goes to the centre tank first and, once that
    // is full, to the outer tank of the same side.
    double returns[2];
    for (int side = 0; side < 2; ++side) {
        const double inflow = trimShare[side] + OuterFlow[side] + centreShare[side] + CentreGravity[side];
        returns[side] = InnerFeed(side, inflow, dt);
    }
    if (!Tanks[Cntr].IsFull()) {
        Tanks[Cntr].AddFuelIfNotRefuelling(returns[0] + returns[1]);
    } else {
        if (!Tanks[LO].IsFull())
            Tanks[LO].AddFuelIfNotRefuelling(returns[0]);
        if (!Tanks[RO].IsFull())
            Tanks[RO].AddFuelIfNotRefuelling(returns[1]);
    }
}

// Decides which of a side's two tanks supplies the pumps and which takes the inflow, then returns
// the overflow of the middle tank for WingFeed to place elsewhere.
double KWP0001_02_FuelSystem::InnerFeed(int side, double inflow, double dt)
{
    const int middle = side == 0 ? LM : RM;
    const int inner = side == 0 ? LI : RI;
    const int valve = side == 0 ? kLeftInterconnect : kRightInterconnect;
    const int standby = side == 0 ? kLeftStandby : kRightStandby;
    const int main1 = side == 0 ? kLeftMain1 : kRightMain1;
    const int main2 = side == 0 ? kLeftMain2 : kRightMain2;

    const bool mainRunning = Pumps[main1].IsRunning() || Pumps[main2].IsRunning();
    const bool standbyRunning = Pumps[standby].IsRunning();
    const bool anyRunning = mainRunning || standbyRunning;
    double out = 0.0;
    for (int pump : {main1, main2, standby})
        out += Pumps[pump].IsRunning() ? PerPumpFlow[side] : 0.0;
    out += AftTransferFlow / 2.0 + FeedDemand[2];

    const double m = Fuel(middle);
    const double i = Fuel(inner);
    const bool open = Valves[valve].IsOpen();
    // The four cases are tried in order: a draws from a fuller middle tank, b shares the load, c
    // draws from the inner tank and d lets the standby pump use the middle tank when the inner is
    // below 500 kg. With the valve open, 3000 kg middle and 2000 kg inner gives a; the reverse
    // gives b.
    const bool a = m > i && open;
    const bool b = !a && open && m >= 500.0;
    const bool c = !(open && m >= 500.0) && i > 50.0;
    const bool d = i < 500.0 && standbyRunning && m > 50.0;
    double innerFlow;
    double middleFlow;
    if (a && anyRunning) {
        innerFlow = -inflow;
        middleFlow = out;
    } else if (b && anyRunning) {
        // Each tank carries half of the net load: an outflow of 1.5 with an inflow of 0.5 takes
        // 0.5 kg/s from both.
        innerFlow = middleFlow = (out - inflow) / 2.0;
    } else if (c && mainRunning) {
        innerFlow = out - inflow;
        middleFlow = 0.0;
    } else if (d && standbyRunning) {
        innerFlow = -inflow;
        middleFlow = out;
    } else {
        // No supply case applies, so nothing is drawn and the inflow is divided equally between
        // the two tanks.
        innerFlow = middleFlow = -inflow / 2.0;
    }
    // The inner tank is settled first because its overflow goes into the middle tank, whose own
    // overflow is then the result.
    const double spill = Tanks[inner].Consume(dt, innerFlow, AmbientTemperature);
    Tanks[middle].AddFuelIfNotRefuelling(spill);
    return Tanks[middle].Consume(dt, middleFlow, AmbientTemperature);
}

void KWP0001_02_FuelSystem::OuterTransfer(double dt)
{
    // The flow is a fixed rate while the valve is open and the tank has fuel. It is kept in
    // OuterFlow because WingFeed adds it to the inner side and WritePanelLamps reads it.
    OuterFlow[0] = Valves[kLeftOuterTransfer].IsOpen() && Tanks[LO].HasFuel() ? kOuterTransferFlow : 0.0;
    OuterFlow[1] = Valves[kRightOuterTransfer].IsOpen() && Tanks[RO].HasFuel() ? kOuterTransferFlow : 0.0;
    Tanks[LO].Consume(dt, OuterFlow[0], AmbientTemperature);
    Tanks[RO].Consume(dt, OuterFlow[1], AmbientTemperature);
}

void KWP0001_02_FuelSystem::CentreTankFlow(double dt)
{
    CentreGravity[0] = CentreGravity[1] = 0.0;
    const bool leftOpen = Valves[kCentreToLeft].IsOpen();
    const bool rightOpen = Valves[kCentreToRight].IsOpen();
    const bool leftFeed = Pumps[kLeftCentre].IsRunning() && leftOpen;
    const bool rightFeed = Pumps[kRightCentre].IsRunning() && rightOpen;
    // Each centre pump with its own valve open contributes 1 kg/s.
    CentreFlow = leftFeed && rightFeed ? 2.0 : (leftFeed || rightFeed ? 1.0 : 0.0);
    const double c = Fuel(Cntr);
    const double l = Fuel(LI);
    const double r = Fuel(RI);
    bool gravity = false;
    if (!leftFeed && !rightFeed) {
        // Without pumped feed, fuel runs down by gravity when the centre tank holds over 5000 kg
        // and at least one inner tank is both below it and under 4500 kg.
        gravity = ((l < c && l < 4500.0) || (r < c && r < 4500.0)) && c > 5000.0;
        if (gravity) {
            // The total stays 0.4 kg/s however many sides receive. With 6000 kg in the centre,
            // inner tanks of 4000 and 5000 get 0.2 each; with 4000 and 7000 the left gets 0.4 and
            // the right nothing.
            const double k = c > l && c > r ? 0.2 : 0.4;
            CentreGravity[0] = c > l ? k : 0.0;
            CentreGravity[1] = c > r ? k : 0.0;
        }
    }
    if (!leftOpen && !rightOpen && !gravity)
        CentreFlow = 0.0;
    Tanks[Cntr].Consume(dt, CentreGravity[0] + CentreGravity[1] + CentreFlow, AmbientTemperature);
    if (TailToCentre)
        Tanks[Cntr].Consume(dt, -ForwardTransferFlow, AmbientTemperature);
}

void KWP0001_02_FuelSystem::InnerTopUp()
{
    const int pairs[2][2] = {{LM, LI}, {RM, RI}};
    for (const auto& pair : pairs) {
        CFuelTank& middle = Tanks[pair[0]];
        CFuelTank& inner = Tanks[pair[1]];
        // A refuelling tank takes no flow: topping up from it would make fuel.
        if (middle.IsRefuelling() || inner.IsRefuelling())
            continue;
        if (inner.GetFuel() < middle.GetFuel() && inner.GetFuel() < 1000.0) {
            // Never more than the inner tank has room for.
            double x = Clamp(0.0, 1000.0 - inner.GetFuel(), kInnerTopUp);
            const double room = inner.GetCapacityMass() - inner.GetFuel();
            if (x > room)
                x = room > 0.0 ? room : 0.0;
            // The same mass leaves one tank and enters the other, so the total on board is
            // unchanged.
            middle.AddFuelIfNotRefuelling(-x);
            inner.AddFuelIfNotRefuelling(x);
        }
    }
}

void KWP0001_02_FuelSystem::Snapshot()
{
    for (int t = 0; t < kTankCount; ++t)
        QuantitySnapshot[t] = Fuel(t);
    // Despite the name this is middle plus inner for each side; the crossfeed balance of the next
    // step compares the two.
    InnerSum[0] = Fuel(LM) + Fuel(LI);
    InnerSum[1] = Fuel(RM) + Fuel(RI);
    LeftWingFuel = Fuel(LO) + Fuel(LM) + Fuel(LI);
    RightWingFuel = Fuel(RO) + Fuel(RM) + Fuel(RI);
    FuelOnBoard = LeftWingFuel + RightWingFuel + Fuel(Cntr) + Fuel(Tail);
    SharedRecord->aircraftState.fuelOnBoard = FuelOnBoard;
}

// Tells how much of an engine's demand the fuel system can meet, from 0 to 1. A side other than 0
// or 1 gets nothing.
double KWP0001_02_FuelSystem::SupplyFraction(int side) const
{
    if (side != 0 && side != 1)
        return 0.0;
    const bool crossfeed = Valves[kCrossfeed].IsOpen();
    if (WingPumpRunning(side) || (WingPumpRunning(1 - side) && crossfeed))
        return 1.0;
    // Without pump pressure the feed is at most 0.3 and falls with nose-up pitch: 0.3 at 0
    // degrees, 0.15 at 5 and none from 10 up. The inner clamp keeps a nose-down attitude from
    // raising it above 0.3.
    const double pitch = SharedRecord->aircraftState.eqmPitchDegrees;
    return Clamp(0.0, 0.3 * Clamp(0.0, (10.0 - pitch) / 10.0, 1.0), 1.0);
}
