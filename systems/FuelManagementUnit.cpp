// The fuel management unit of the fuel system: it commands the pumps and valves of the outer,
// trim-tank and centre-tank transfers, the APU feed and the jettison, and runs the panel refuelling.
#include "core/record/GenericSimSharedMemory.h"
#include "systems/KWP0001_02_FuelSystem.h"

#include <cmath>

namespace {
constexpr double kOuterOpenBelow = 3500.0;  // kg in the middle and inner tanks of the side
constexpr double kOuterCloseAbove = 4000.0; // kg
constexpr double kOuterEmpty = 100.0;       // kg
constexpr double kOuterEmptyTime = 300.0;   // s
constexpr double kWingsHigh = 6250.0;       // kg
constexpr double kCentreFullHold = 30.0;    // s
constexpr int kOuterTransferMalfunction = 5;
constexpr int kTrimTransferMalfunction = 6;
} // namespace

// Later calls overwrite commands from earlier ones, so their order sets the priority:
// TrimTankModes can isolate the tank after ForwardTransfer, and LowFuelTransfer follows both.
// Jettison must come after CentreTank because it reads the centre pump commands computed there.
void KWP0001_02_FuelSystem::FmuStep(double dt)
{
    if (!BusPowered(FmuBus)) {
        FmuReset();
        DataBus.SetLriStatus(0, kFmuLri);
        // The APU feed is still worked out without power, using the BelowTransferAltitude left by
        // the last powered step.
        ApuFeed();
        return;
    }
    UnitReset = false;
    const GenericSimSharedMemory& r = *SharedRecord;
    BelowTransferAltitude = !r.autoflight.aboveTransferAltitude;
    OnGround = r.aircraftState.onGround != 0;
    AutomaticOuterTransfer(dt);

    SampleCounter += 1;
    if (SampleCounter > 10) {
        SampledFuelOnBoard = FuelOnBoard;
        SampleCounter = 0;
    }
    ValveCommand[kLeftInterconnect] = true;
    ValveCommand[kRightInterconnect] = true;

    // A switch value of 0 forces both outer valves open over the automatic result above. Leaving 0
    // closes them for one step, after which the automatic logic decides again.
    if (r.panels.fuelSwitchOuterTransfer == 0) {
        ValveCommand[kLeftOuterTransfer] = true;
        ValveCommand[kRightOuterTransfer] = true;
        OuterTransferManual = true;
    } else if (OuterTransferManual) {
        ValveCommand[kLeftOuterTransfer] = false;
        ValveCommand[kRightOuterTransfer] = false;
        OuterTransferManual = false;
    }

    AftTransfer();
    ForwardTransfer();
    TrimTankModes();
    LowFuelTransfer();
    ApuFeed();
    CentreTank(dt);
    Jettison(dt);
    UnitOutputs(dt);
}

void KWP0001_02_FuelSystem::FmuReset()
{
    // One reset per power loss, since a powered step clears the flag. Repeating it would wipe the
    // commands ApuFeed gave on the step before.
    if (UnitReset)
        return;
    OuterEmptyTimer[0] = OuterEmptyTimer[1] = 0.0;
    for (bool& command : ValveCommand)
        command = false;
    for (CFuelPump& pump : Pumps)
        pump.SetOff();
    ForwardTransferActive = false;
    CentreFullTimer[0] = CentreFullTimer[1] = kCentreFullHold;
    SampleCounter = 0;
    TailToCentreEnabled = true;
    UnitReset = true;
}

// Between 3500 and 4000 kg inboard the previous command stands, so the valve does not cycle around
// a single limit. The malfunction blocks opening only; a valve already commanded open waits for a
// closing condition.
void KWP0001_02_FuelSystem::AutomaticOuterTransfer(double dt)
{
    struct Side
    {
        int outer, middle, inner, valve;
    };
    static constexpr Side kSides[2] = {{LO, LM, LI, kLeftOuterTransfer}, {RO, RM, RI, kRightOuterTransfer}};
    for (int s = 0; s < 2; ++s) {
        const Side& side = kSides[s];
        OuterEmptyTimer[s] = Fuel(side.outer) >= kOuterEmpty ? 0.0 : OuterEmptyTimer[s] + dt;
        const double inner = Fuel(side.middle) + Fuel(side.inner);
        if (inner < kOuterOpenBelow && !Malfunction(kOuterTransferMalfunction))
            ValveCommand[side.valve] = true;
        if (inner > kOuterCloseAbove)
            ValveCommand[side.valve] = false;
        // Comes last to beat the opening test: with 3000 kg inboard and the outer tank under 100
        // kg for 301 s, the valve is commanded open and then closed.
        if (OuterEmptyTimer[s] > kOuterEmptyTime)
            ValveCommand[side.valve] = false;
    }
}

void KWP0001_02_FuelSystem::SetAftTransferCommands(bool on)
{
    AftTransferActive = on;
    ValveCommand[kTrimInlet] = on;
    ValveCommand[kLeftAftTransfer] = on;
    ValveCommand[kRightAftTransfer] = on;
}

// Commands the transfer first, then lets each stop condition cancel it. One heavy side is enough:
// 6400 kg left and 6000 kg right makes wingsHigh true. ForwardTransferActive is still the previous
// step's result here.
void KWP0001_02_FuelSystem::AftTransfer()
{
    const bool request = SharedRecord->autoflight.aftTransferRequest != 0;
    const bool wingsHigh = Fuel(LM) + Fuel(LI) > kWingsHigh || Fuel(RM) + Fuel(RI) > kWingsHigh;
    const bool trimFull = Tanks[Tail].IsFull();
    if (request && !trimFull && wingsHigh)
        SetAftTransferCommands(true);
    if (trimFull || !wingsHigh)
        SetAftTransferCommands(false);
    // PanelRefuelSequence opens these valves on the ground without an autoflight request, so this
    // test and the ground test spare an active refuel.
    if (!request && AftTransferActive && !PanelRefuelActive)
        SetAftTransferCommands(false);
    if (ForwardTransferActive || OuterTransferManual)
        SetAftTransferCommands(false);
    if (OnGround && !PanelRefuelActive)
        SetAftTransferCommands(false);
}

void KWP0001_02_FuelSystem::SetForwardTransferCommands(bool on, bool pumpOn)
{
    ValveCommand[kTrimToLeftWing] = on;
    ValveCommand[kTrimToRightWing] = on;
    ValveCommand[kTrimLineB] = on;
    ValveCommand[kTrimLineA] = on;
    // While the tank is isolated, an opening call leaves the outlet as it is; a closing call shuts
    // it in either case.
    if (!on || !TrimIsolated)
        ValveCommand[kTrimOutlet] = on;
    ValveCommand[kLeftAftTransfer] = false;
    ValveCommand[kRightAftTransfer] = false;
    PumpCommand[kTrimPump] = on && pumpOn;
}

void KWP0001_02_FuelSystem::ForwardTransfer()
{
    const bool inhibit = SharedRecord->panels.fuelSwitchTrimForwardInhibit != 0;
    ForwardTransferAuto = !inhibit && (TrimForwardSelected || Tanks[Tail].HasFuel());
    if (ForwardTransferAuto) {
        SetForwardTransferCommands(true, TankTimeEmpty <= 180.0);
        ForwardTransferActive = true;
    } else if (ForwardTransferActive) {
        // Done only on the step the transfer ends. Repeated each step, it would also shut the aft
        // valves that AftTransfer has just opened.
        SetForwardTransferCommands(false, false);
        ForwardTransferActive = false;
    }
}

// Acts only when exactly one switch is on. With both on or both off, no mode is selected and the
// valves keep this step's earlier commands.
void KWP0001_02_FuelSystem::TrimTankModes()
{
    const bool isolate = SharedRecord->panels.fuelSwitchTrimIsolate != 0;
    const bool forward = SharedRecord->panels.fuelSwitchTrimForward != 0;
    if (isolate && !forward) {
        TrimIsolated = true;
        TrimForwardSelected = false;
        ValveCommand[kTrimInlet] = false;
        ValveCommand[kTrimOutlet] = false;
        ValveCommand[kTrimLineB] = false;
        ValveCommand[kTrimLineA] = false;
    } else if (!isolate && forward) {
        TrimIsolated = false;
        TrimForwardSelected = true;
        ValveCommand[kTrimOutlet] = true;
        ValveCommand[kTrimLineA] = true;
    } else {
        TrimIsolated = false;
        TrimForwardSelected = false;
    }
}

void KWP0001_02_FuelSystem::LowFuelTransfer()
{
    const double left = Fuel(LM) + Fuel(LI);
    const double right = Fuel(RM) + Fuel(RI);
    const bool low = left < 500.0 || right < 500.0;
    const bool high = left > 1000.0 || right > 1000.0;
    const bool trimFuel = Tanks[Tail].HasFuel();
    const bool request = SharedRecord->autoflight.forwardTransferRequest != 0;
    // One side must be under 500 kg and neither over 1000 kg: 400 and 900 kg qualify, 400 and 1200
    // kg do not. An autoflight request skips this test but still needs trim fuel.
    const bool wanted = (low && !high && trimFuel) || (request && trimFuel);
    if (wanted && !OnGround && !Malfunction(kTrimTransferMalfunction)) {
        // Replaces the pump command of ForwardTransfer with a tighter limit: at a TankTimeEmpty of
        // 60 that method asks for the pump and this call drops it.
        SetForwardTransferCommands(true, TankTimeEmpty < 1.0);
        LowFuelTransferActive = true;
    } else if (LowFuelTransferActive) {
        SetForwardTransferCommands(false, false);
        LowFuelTransferActive = false;
    }
}

void KWP0001_02_FuelSystem::ApuFeed()
{
    const GenericSimSharedMemory& r = *SharedRecord;
    const bool forward = ForwardTransferActive || LowFuelTransferActive;
    const bool below = BelowTransferAltitude;
    const bool feedA = !Valves[kApuFeed].IsOpen() || (forward && below) || (Tanks[Tail].HasFuel() && !below);
    const bool feedB = (below && !forward) || (Tanks[Tail].IsEmpty() && !below);
    const bool apuBatteryBus = BusPowered(9);
    ValveCommand[kApuLp] = apuBatteryBus && r.aircraftState.apuFuelRequest != 0;
    ValveCommand[kApuFeed] = apuBatteryBus;
    // Reads the ground flag from the record because FmuStep does not refresh OnGround on unpowered
    // steps. On the ground pump A is commanded whatever feedA says; in the air feedA with feedB
    // stops both pumps.
    if (feedA && !r.aircraftState.onGround) {
        if (!feedB) {
            PumpCommand[kApuPumpB] = true;
        } else {
            PumpCommand[kApuPumpA] = false;
            PumpCommand[kApuPumpB] = false;
        }
    } else {
        PumpCommand[kApuPumpA] = true;
    }
}

void KWP0001_02_FuelSystem::CentreTank(double dt)
{
    const CockpitPanelArea& panels = SharedRecord->panels;
    const bool leftSwitch = panels.fuelPanelSwitch7 != 0;
    const bool rightSwitch = panels.fuelPanelSwitch8 != 0;
    // In automatic mode a pump switch is only a permission: the centre tank must also hold over
    // 100 kg and the middle tank of that side must not have overflowed.
    if (panels.fuelSwitchCentreAuto) {
        if (Fuel(Cntr) > 100.0) {
            CentrePumpCommand[0] = leftSwitch && !Tanks[LM].IsOverflowed();
            CentrePumpCommand[1] = rightSwitch && !Tanks[RM].IsOverflowed();
        } else {
            CentrePumpCommand[0] = CentrePumpCommand[1] = false;
        }
        const int middle[2] = {LM, RM};
        for (int s = 0; s < 2; ++s) {
            // A full middle tank keeps restarting the hold, so its valve opens only after the tank
            // has been below full for about 30 s. Either running centre pump serves both valves.
            if (Tanks[middle[s]].IsFull())
                CentreFullTimer[s] = kCentreFullHold;
            CentreFullTimer[s] -= dt;
        }
        const bool pumpRuns = Pumps[kLeftCentre].IsRunning() || Pumps[kRightCentre].IsRunning();
        ValveCommand[kCentreToLeft] = pumpRuns && CentreFullTimer[0] < 0.0;
        ValveCommand[kCentreToRight] = pumpRuns && CentreFullTimer[1] < 0.0;
    } else {
        CentrePumpCommand[0] = leftSwitch;
        CentrePumpCommand[1] = rightSwitch;
        ValveCommand[kCentreToLeft] = true;
        ValveCommand[kCentreToRight] = true;
    }
    PumpCommand[kLeftCentre] = CentrePumpCommand[0];
    PumpCommand[kRightCentre] = CentrePumpCommand[1];
}

// Releasing either switch restarts the timing. Past 4 s Jettisoning follows the centre pump
// commands; with neither pump commanded the indications are dark at 4.5 s and all four light
// beyond 5 s.
void KWP0001_02_FuelSystem::Jettison(double dt)
{
    GenericSimSharedMemory& r = *SharedRecord;
    std::uint8_t* indication = r.aircraftState.jettisonIndication;
    for (int i = 0; i < 4; ++i)
        indication[i] = 0;
    if (!r.panels.fuelSwitchJettisonArm || !r.panels.fuelSwitchJettisonActive) {
        JettisonTimer = 0.0;
        Jettisoning = false;
    } else {
        JettisonTimer += dt;
        if (JettisonTimer > 4.0)
            Jettisoning = CentrePumpCommand[0] || CentrePumpCommand[1];
    }
    if (Jettisoning) {
        indication[0] = 1;
        indication[2] = 1;
    } else if (JettisonTimer > 5.0) {
        for (int i = 0; i < 4; ++i)
            indication[i] = 1;
    }
}

void KWP0001_02_FuelSystem::StartPanelRefuel(double target, bool fast)
{
    PanelRefuelActive = true;
    PanelRefuelTarget = target;
    PanelRefuelRate = fast ? 10.0 : 3.0;
}

void KWP0001_02_FuelSystem::CancelPanelRefuel()
{
    PanelRefuelActive = false;
    PanelRefuelTarget = 0.0;
    PanelRefuelRate = 10.0;
}

// Fills the tanks in stages, one state per call; a call that finds its stage's limit passed moves
// the state on without adding fuel. State 7 is the starting point and leads to 1, which is why
// state 6 goes on to 8.
void KWP0001_02_FuelSystem::PanelRefuelSequence()
{
    if (!PanelRefuelActive) {
        PanelRefuelState = 7;
        return;
    }
    const double rate = PanelRefuelRate;
    auto add = [&](int tank) { Tanks[tank].AddFuel(rate); };
    auto end = [&]() {
        SetAftTransferCommands(false);
        PanelRefuelActive = false;
    };
    switch (PanelRefuelState) {
    case 1:
        if (Fuel(LM) + Fuel(RM) <= 9000.0) {
            add(LM);
            add(RM);
        } else {
            PanelRefuelState = 2;
        }
        break;
    case 2:
        if (Fuel(LO) + Fuel(RO) <= 5725.0) {
            add(LO);
            add(RO);
        } else {
            PanelRefuelState = 3;
        }
        break;
    case 3:
        if (Fuel(LM) + Fuel(RM) <= 29650.0) {
            add(LM);
            add(RM);
        } else {
            PanelRefuelState = 4;
        }
        break;
    case 4:
        if (TrimIsolated) {
            PanelRefuelState = 5;
        } else if (Fuel(Tail) <= 2400.0) {
            SetAftTransferCommands(true);
            add(Tail);
        } else {
            SetAftTransferCommands(false);
            PanelRefuelState = 5;
        }
        break;
    case 5:
        if (Fuel(LM) + Fuel(RM) <= 65000.0) {
            add(LM);
            add(RM);
        } else {
            PanelRefuelState = 6;
        }
        break;
    case 6:
        if (!Tanks[Cntr].IsFull()) {
            add(Cntr);
        } else if (!Tanks[Tail].IsFull()) {
            SetAftTransferCommands(true);
            add(Tail);
        } else {
            SetAftTransferCommands(false);
            PanelRefuelState = 8;
        }
        break;
    case 7:
        PanelRefuelState = 1;
        break;
    case 8:
        if (!Tanks[LO].IsFull())
            add(LO);
        else if (!Tanks[RO].IsFull())
            add(RO);
        else
            end();
        break;
    default:
        PanelRefuelState = 7;
        break;
    }
    // Tested in every state, so a refuel can stop before the last stage: for a target of 20000 kg,
    // 19951 kg on board is 49 kg away and ends it.
    if (PanelRefuelActive && std::fabs(FuelOnBoard - PanelRefuelTarget) < 50.0)
        end();
}
