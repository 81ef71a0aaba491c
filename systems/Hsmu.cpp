/*
 * Works on one hydraulic system per Step call: status flags go into the shared record, the engine
 * pumps' low-pressure states into per-position timers and flags, and the inoperative list is then
 * refreshed for all three systems from what the record holds. ElectricPump is a separate call that
 * builds on this, as it uses the circuit and time step kept by the latest Step and the
 * low-pressure entries in the record. Initialise has to supply a record first; without one, Step
 * and ElectricPump do no work. Green should be asked before yellow, because the yellow pump's door
 * run depends on the green result.
 */
#include "systems/Hsmu.h"

#include "core/Limiters.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "systems/HydraulicCircuit.h"

namespace {

constexpr double kPumpLowPressure = 50.0;       // bar: an engine pump below it is low
constexpr double kWeakPumpPressure = 50.0;      // bar: engine pumps at or below it let the electric pump run
constexpr double kNormalPressure = 100.0;       // bar
constexpr double kOverheatTemperature = 200.0;  // deg C
constexpr double kGreenAutoRunSpeed = 100.0 * Units::kKnotLegacy;
constexpr int kDoor = 7;

// Engine-pump positions, their switches and their systems.
constexpr int kGreenEngine1 = 0, kBlueEngine1 = 1, kYellowEngine2 = 2, kGreenEngine2 = 3;
constexpr int kSwitchGreenEngine1 = 3, kSwitchYellowEngine2 = 4, kSwitchGreenEngine2 = 5,
              kSwitchBlueEngine1 = 6;
constexpr int kFireHandle1 = 4, kFireHandle2 = 5;

struct InopEntry
{
    const char* name;
    int id;
};
constexpr InopEntry kGreenHyd{"GREEN HYD", 735421};
constexpr InopEntry kYellowHyd{"YELLOW HYD", 735231};
constexpr InopEntry kBlueHyd{"BLUE HYD", 724231};
// Indexed by engine-pump position, so the order must match the position constants above.
constexpr InopEntry kPumpEntries[Hsmu::kPumpPositions] = {
    {"HYD G E1", 73522}, {"HYD B E1", 56856965}, {"HYD Y E2", 946433}, {"HYD G E2", 323242}};

} // namespace

void Hsmu::Initialise(GenericSimSharedMemory* record)
{
    SharedRecord = record;
    PanelLamps = record ? record->mcduFms.hydPanelLamps : nullptr;
    PanelSwitches = record ? record->panels.presetSwitches : nullptr;
    Inop = record ? std::make_unique<InopSystem>(record) : nullptr;
    for (double& timer : PumpLowTimers)
        timer = 0.0;
    CurrentCircuit = nullptr;
}

void Hsmu::Release()
{
    Inop.reset();
}

void Hsmu::Step(double dt, const HydraulicCircuit& circuit, int system)
{
    // Kept even when the call returns below, since ElectricPump advances its timers with it and
    // does not test the frozen flag.
    TimeStep = dt;
    if (!SharedRecord || system < kGreen || system > kYellow || SharedRecord->requests.frozen)
        return;
    // Only a pointer is kept, so the circuit must outlive its use in ElectricPump.
    CurrentCircuit = &circuit;
    AircraftStateArea& a = SharedRecord->aircraftState;
    HydSystemStatus& status = a.hydSystemStatus[system];

    status.overheat = circuit.GetFluidTemperature() > kOverheatTemperature ? 1 : 0;
    status.reservoirLevelCopy = circuit.GetReservoirLevel();
    status.reservoirPressurised = circuit.GetServiceFlag() ? 1 : 0;

    const std::uint8_t* fire = SharedRecord->panels.engineFirePanel;
    status.fireValveOpen = fire[system == kYellow ? kFireHandle2 : kFireHandle1] ? 0 : 1;

    const bool engine1 = a.engine1Running != 0;
    const bool engine2 = a.engine2Running != 0;
    switch (system) {
    case kGreen:
        UpdatePumpLow(kGreenEngine1, kSwitchGreenEngine1, engine1, circuit.GetPumpPressure(0));
        UpdatePumpLow(kGreenEngine2, kSwitchGreenEngine2, engine2, circuit.GetPumpPressure(1));
        break;
    case kBlue:
        UpdatePumpLow(kBlueEngine1, kSwitchBlueEngine1, engine1, circuit.GetPumpPressure(0));
        break;
    default:
        UpdatePumpLow(kYellowEngine2, kSwitchYellowEngine2, engine2, circuit.GetPumpPressure(0));
        break;
    }

    // Taken from the record, not from the circuit, so the system's outputs must be written before
    // this call to be current.
    const double pressure = a.hydSystemOutputs[system].pressure;
    status.pressureNormal = pressure > kNormalPressure ? 1 : 0;

    UpdateInopList();
}

void Hsmu::UpdatePumpLow(int position, int switchIndex, bool engineRunning, double pumpPressure)
{
    const bool on = PanelSwitches[switchIndex] != 0;
    const bool condition = on && engineRunning && pumpPressure < kPumpLowPressure;
    const bool low = OnDelayTimer(condition, kLowPressureDelay, PumpLowTimers[position], TimeStep);
    HydPumpLowPressure& entry = SharedRecord->aircraftState.hydPumpLowPressure[position];
    entry.lowPressure = low ? 1 : 0;
    entry.pumpSwitch = on ? 1 : 0;
    // Cleared with the switch off, whatever the delay timer returns, so a pump switched off is not
    // listed as inoperative.
    PumpLow[position] = low && on;
}

void Hsmu::UpdateInopList()
{
    if (!Inop)
        return;
    const AircraftStateArea& a = SharedRecord->aircraftState;
    const bool engine1 = a.engine1Running != 0;
    const bool engine2 = a.engine2Running != 0;
    auto notNormal = [&a](int system) { return a.hydSystemStatus[system].pressureNormal == 0; };

    const bool green = notNormal(kGreen) && (engine1 || engine2);
    const bool yellow = notNormal(kYellow) && engine2;
    const bool blue = notNormal(kBlue) && engine1;
    auto system = [this](bool listed, const InopEntry& entry, int level2) {
        if (listed)
            Inop->AddWithLevels(entry.name, entry.id, 1, level2, 3);
        else
            Inop->Remove(entry.id);
    };
    system(green, kGreenHyd, 5);
    system(yellow, kYellowHyd, 9);
    system(blue, kBlueHyd, 7);

    const bool systemListed[kPumpPositions] = {green, blue, yellow, green};
    for (int p = 0; p < kPumpPositions; ++p) {
        // The system entry replaces its pump entries: with HYD G E1 low and green at 180 bar the
        // pump is listed, and at 90 bar with an engine running only GREEN HYD is.
        if (!systemListed[p] && PumpLow[p])
            Inop->Add(kPumpEntries[p].name, kPumpEntries[p].id);
        else
            Inop->Remove(kPumpEntries[p].id);
    }
}

bool Hsmu::ElectricPump(int system, std::uint8_t autoSwitch, std::uint8_t pumpSwitch, std::uint8_t busPowered)
{
    if (!SharedRecord || system < kGreen || system > kYellow)
        return false;
    HydSystemStatus* status = SharedRecord->aircraftState.hydSystemStatus;
    const bool powered = pumpSwitch && busPowered;
    status[system].elecPumpPowered = powered ? 1 : 0;

    // The engine pumps are judged on the circuit monitored last.
    bool weak = false;
    if (CurrentCircuit) {
        const bool pumpA = CurrentCircuit->GetPumpPressure(0) > kWeakPumpPressure;
        const bool pumpB = CurrentCircuit->GetPumpPressure(1) > kWeakPumpPressure;
        // Green has two engine pumps and is weak only when both are at 50 bar or less; blue and
        // yellow depend on pump 0.
        weak = system == kGreen ? !(pumpA || pumpB) : !pumpA;
    }
    const bool weakResult = weak && autoSwitch;

    bool running = false;
    switch (system) {
    case kGreen:
        // The auto switch gates only the weak-pump start. While that start applies GreenAutoRun is
        // not called, so its timer stands still.
        running = (weakResult || GreenAutoRun()) && powered;
        GreenElecPumpRunning = running;
        break;
    case kBlue:
        running = weakResult && powered;
        break;
    default:
        // DoorRun is skipped while the green pump runs, so a door left in a new position meanwhile
        // counts as a movement on the first later call on the ground.
        running = (weakResult || (!GreenElecPumpRunning && DoorRun())) && powered;
        break;
    }
    status[system].elecPumpRunning = running ? 1 : 0;
    return running;
}

bool Hsmu::GreenAutoRun()
{
    const AircraftStateArea& a = SharedRecord->aircraftState;
    GreenEnginePumpLow =
        a.hydPumpLowPressure[kGreenEngine1].lowPressure || a.hydPumpLowPressure[kGreenEngine2].lowPressure;
    if (!GreenEnginePumpLow) {
        GreenAutoTimer = 0.0;
        return false;
    }
    const bool condition = SharedRecord->panels.gearLeverUp && a.trueAirspeed > kGreenAutoRunSpeed;
    // Passing the limit stops the pump until the condition breaks and clears the timer; with 1 s
    // steps it runs for 24 calls and stops on the 25th.
    GreenAutoTimer = condition ? GreenAutoTimer + TimeStep : 0.0;
    return condition && GreenAutoTimer < kGreenAutoRunLimit;
}

bool Hsmu::DoorRun()
{
    const AircraftStateArea& a = SharedRecord->aircraftState;
    const HydPumpLowPressure& yellow = a.hydPumpLowPressure[kYellowEngine2];
    if (yellow.lowPressure || !yellow.pumpSwitch)
        return false;
    const bool onGround = a.gearOnGroundPowered[1] && a.gearOnGroundPowered[2];
    const bool open = SharedRecord->autoflight.doorFlags[kDoor][0] != 0;
    if (onGround && open != DoorState)
        DoorTimer = kDoorRunTime;
    const bool result = onGround && DoorTimer > 0.0;
    // Updated in the air as well, so a door moved in flight does not start a run after landing.
    // The timer is lowered after the result is taken, giving 20 calls at 1 s steps.
    DoorState = open;
    DoorTimer -= TimeStep;
    return result;
}
