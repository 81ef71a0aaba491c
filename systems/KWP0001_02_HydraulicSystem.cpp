/*
 * Turns panel switches, engine drive, fire handles, bus power and surface motion into inputs for
 * three hydraulic circuits, then writes their results and the panel lamps back into the shared
 * record. Step drives one pass: filter surface positions into rates, run StepCircuit per system,
 * publish, light the lamps, run the monitor, apply the overheat malfunctions. A null record or a
 * set freeze flag ends the pass before any of that. Circuits and their outputs are indexed by
 * system number while kStepOrder sets the order of work, so the two must not be mixed up.
 */
#include "systems/KWP0001_02_HydraulicSystem.h"

#include "core/Limiters.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/record/ElectricalBusRecord.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int kGreen = Hsmu::kGreen, kBlue = Hsmu::kBlue, kYellow = Hsmu::kYellow;
// Circuit steps, outputs and monitoring go green, yellow, blue.
constexpr int kStepOrder[KWP0001_02_HydraulicSystem::kSystemCount] = {kGreen, kYellow, kBlue};

// Panel switches.
constexpr int kGreenAuto = 0, kYellowAuto = 1, kBlueAuto = 2;
// A switch number n also fixes its lamp pair, 2n and 2n+1. The ten switches therefore fill the 20
// lamps, and renumbering a switch moves its lamps.
constexpr int kGreenEngine1 = 3, kYellowEngine2 = 4, kGreenEngine2 = 5, kBlueEngine1 = 6;
constexpr int kGreenElectric = 7, kYellowElectric = 8, kBlueElectric = 9;
// These index the engine fire panel, not the hydraulic switches, so sharing 4 and 5 with the pump
// switches above is no clash.
constexpr int kFireHandle1 = 4, kFireHandle2 = 5;

// Malfunction table entries.
constexpr int kMalfGreenPumpA = 7, kMalfGreenPumpB = 8, kMalfYellowPump = 9, kMalfBluePump = 10;
constexpr int kMalfGreenOverheat = 11, kMalfBlueOverheat = 12, kMalfYellowOverheat = 13;

constexpr double kReservoirEmpty = 1.0;      // %
constexpr double kServicePressure = 50662.5; // Pa: the reservoirs are air-pressurised above it
// Limits a filtered surface rate in both directions, so a sudden jump in position cannot ask for
// an unbounded flow.
constexpr double kSurfaceRateLimit = 5.0;
constexpr std::int16_t kLastSubPage = 10;

// Indexed by system number, not in kStepOrder: 0.97373 belongs to blue and 0.87546 to yellow.
constexpr double kScales[KWP0001_02_HydraulicSystem::kSystemCount] = {0.98763, 0.97373, 0.87546};

} // namespace

void KWP0001_02_HydraulicSystem::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(
        registered, "KW-P-00001-02_HydraulicSystem",
        {"%Z% KW-P-00001-02 KW-P-0001-02-7011:02 KWP0001_02_HydraulicSystem.cpp $Revision: 1.6 $",
         "%Z% KW-P-00001-02 KW-P-0001-02-7011:02 HydraulicSystem.h $Revision: 1.4 $",
         "%Z% KW-P-00001-02 KW-P-0001-02-7011:03 HydraulicSystemOut.h $Revision: 1.1 $",
         "%Z% KW-P-00001-02 KW-P-0001-02-7011:02 Hsmu.cpp $Revision: 1.2 $",
         "%Z% KW-P-00001-02 KW-P-0001-02-7011:02 Hsmu.h $Revision: 1.1 $"});
}

KWP0001_02_HydraulicSystem::KWP0001_02_HydraulicSystem(GenericSimSharedMemory* record) : SharedRecord(record)
{
    Monitor.ResetGreenAutoTimer();
    Initialise();
}

KWP0001_02_HydraulicSystem::~KWP0001_02_HydraulicSystem()
{
    Monitor.Release();
}

// With a null record the panel pointers stay null and the lamps are not cleared, but circuits,
// filters and page are still set up. A repeated call reconfigures the circuits, replaces the
// startup message and resets the filters.
void KWP0001_02_HydraulicSystem::Initialise()
{
    RegisterVersion();
    StartupMessage = std::make_unique<KWP0001_02_InitMessage>(SharedRecord, kMessageSlot);
    StartupMessage->SetIdentity("KWP0001_02_HydraulicSystem", "Full Version", "1.1");

    // The three circuits differ only in Scale.
    for (int s = 0; s < kSystemCount; ++s) {
        HydraulicCircuitConfig config{};
        config.InitialHeat = 15.0;
        config.ReservoirQuantity = 24.0;
        config.InitialPressure = 0.0;
        config.PumpDeliveryPressure = 215.0;
        config.Scale = kScales[s];
        config.LowPressureThreshold = 100.0;
        Circuits[s].Configure(config);
    }

    HydPanelLamps = SharedRecord ? SharedRecord->mcduFms.hydPanelLamps : nullptr;
    HydPanelSwitches = SharedRecord ? SharedRecord->panels.presetSwitches : nullptr;
    Monitor.Initialise(SharedRecord);
    if (HydPanelLamps)
        for (int n = 0; n < kLampCount; ++n)
            HydPanelLamps[n] = 0;

    // A washout passes changes and lets a steady input decay to zero, so a surface that is held
    // still stops adding demand wherever it stands.
    const FilterDefinition washout = EngineeringFilter::Definition(EngineeringFilter::Washout, 0.5, 0.5, 0.1);
    for (EngineeringFilter& filter : SurfaceFilters) {
        filter = EngineeringFilter(washout);
        filter.Reset(0.0);
    }

    // The page keeps its own sub-page range, so only the line writers are used.
    DataDisplaySetUp page;
    page.PageId = kDebugPageId;
    page.LastSubPage = kLastSubPage;
    page.SharedRecord = SharedRecord;
    Page.Initialise(page);
}

void KWP0001_02_HydraulicSystem::ResetAllHeat()
{
    for (HydraulicCircuit& circuit : Circuits)
        circuit.ResetHeat();
}

void KWP0001_02_HydraulicSystem::Step(double dt)
{
    TimeStep = dt;
    if (!SharedRecord || SharedRecord->requests.frozen)
        return;
    AircraftStateArea& a = SharedRecord->aircraftState;

    // This order fixes the r[] indices in StepCircuit: 0 elevator, 1 aileron, 2 rudder, 3 the two
    // spoilers summed, 4 stabiliser. Moving an entry would silently change the demand sums.
    const double surfaces[kSurfaceCount] = {a.elevatorPosition, a.aileronPosition, a.rudderPosition,
                                            a.spoilerLeft + a.spoilerRight, a.stabiliserPosition};
    for (int k = 0; k < kSurfaceCount; ++k)
        SurfaceRates[k] =
            Clamp(-kSurfaceRateLimit, SurfaceFilters[k].Filter(surfaces[k], dt), kSurfaceRateLimit);

    for (int s : kStepOrder)
        StepCircuit(s);

    for (int s : kStepOrder) {
        HydSystemOutput& out = a.hydSystemOutputs[s];
        out.pressure = Circuits[s].GetIndicatedPressure();
        out.reservoirLevel = Circuits[s].GetReservoirLevel();
        out.fluidTemperature = Circuits[s].GetFluidTemperature();
    }

    // Runs ahead of Monitor.Step, so the lamps use hydSystemStatus as it stood before this step's
    // monitoring. A change the monitor makes there shows one step later.
    UpdatePanelLamps();

    for (int s : kStepOrder)
        Monitor.Step(dt, Circuits[s], s);

    const MalfunctionSlot* malf = SharedRecord->systemStatus.malfunctions;
    const struct
    {
        int system, malfunction;
    } heatFaults[] = {
        {kBlue, kMalfBlueOverheat}, {kGreen, kMalfGreenOverheat}, {kYellow, kMalfYellowOverheat}};
    // Comes after the outputs are published, so the effect on fluid temperature can reach the
    // record on the next step at the earliest. Without an active malfunction the heat is lowered
    // on each step.
    for (const auto& fault : heatFaults) {
        if (malf[fault.malfunction].active)
            Circuits[fault.system].RaiseHeat();
        else
            Circuits[fault.system].LowerHeat();
    }

    WriteDebugPage();
}

// Gathers one circuit's input and steps it. An engine pump counts as selected when its engine is
// above the N1 threshold, its switch is on and its malfunction is inactive; the fire handle acts
// separately, through the driven flag. The record and switch pointers are used unchecked, so
// Step's null check must come first.
void KWP0001_02_HydraulicSystem::StepCircuit(int system)
{
    AircraftStateArea& a = SharedRecord->aircraftState;
    const std::uint8_t* sw = HydPanelSwitches;
    const MalfunctionSlot* malf = SharedRecord->systemStatus.malfunctions;
    const std::uint8_t* fire = SharedRecord->panels.engineFirePanel;
    const bool drive1 = a.engine1N1Above19 != 0;
    const bool drive2 = a.engine2N1Above19 != 0;
    const bool fire1 = fire[kFireHandle1] != 0;
    const bool fire2 = fire[kFireHandle2] != 0;
    const std::uint8_t dc1 = a.electricalBuses[elecbus::Dc1].powered;
    const std::uint8_t dc2 = a.electricalBuses[elecbus::Dc2].powered;
    const double slats = a.slatsMoving ? 1.0 : 0.0;
    const double flaps = a.flapsMoving ? 1.0 : 0.0;
    const double* r = SurfaceRates;

    HydraulicCircuitInput in;
    in.AmbientTemperature = a.staticAirTemperatureCelsius;
    in.TimeStep = TimeStep;
    switch (system) {
    case kGreen:
        // The level is read before the circuit steps, so it is the one left by the previous step.
        // Below 1 % neither green engine pump counts as driven, whichever engine is turning.
        GreenReservoirEmpty = Circuits[kGreen].GetReservoirLevel() < kReservoirEmpty;
        in.PumpASelected = drive1 && sw[kGreenEngine1] && !malf[kMalfGreenPumpA].active;
        in.PumpBSelected = drive2 && sw[kGreenEngine2] && !malf[kMalfGreenPumpB].active;
        in.PumpADriven = !(fire1 || GreenReservoirEmpty);
        in.PumpBDriven = !(fire2 || GreenReservoirEmpty);
        // Green and blue electric pumps are given DC 1 and yellow DC 2, so the loss of DC 1
        // concerns two systems.
        in.AuxiliaryPressure = Monitor.ElectricPump(kGreen, sw[kGreenAuto], sw[kGreenElectric], dc1);
        in.Demand = 1.5 * slats + 2.5 * flaps + r[0] + r[1] + r[3];
        break;
    case kBlue:
        in.PumpASelected = drive1 && sw[kBlueEngine1] && !malf[kMalfBluePump].active;
        in.PumpADriven = !fire1;
        in.AuxiliaryPressure = Monitor.ElectricPump(kBlue, sw[kBlueAuto], sw[kBlueElectric], dc1);
        in.Demand = 1.5 * slats + r[0] + r[1] + r[3] + r[4];
        break;
    // Yellow. With flaps moving, elevator rate -2, aileron rate 1 and the rest still, the demand
    // is 15 + 2 + 1 = 18; slats add nothing to this system.
    default:
        in.PumpASelected = drive2 && sw[kYellowEngine2] && !malf[kMalfYellowPump].active;
        in.PumpADriven = !fire2;
        in.AuxiliaryPressure = Monitor.ElectricPump(kYellow, sw[kYellowAuto], sw[kYellowElectric], dc2);
        // Surface movements count in both directions here.
        in.Demand = 15.0 * flaps + std::fabs(r[0]) + std::fabs(r[1]) + std::fabs(r[3]) + std::fabs(r[4]);
        break;
    }
    Circuits[system].Step(in);

    // One source above the threshold is enough, and a pressure exactly at it does not count. The
    // flag goes to all three circuits after the stepping, so green, which is stepped first, runs
    // on the previous step's flag while yellow and blue already have the new one.
    const bool service = a.bleedLeftManifoldPressure > kServicePressure ||
                         a.bleedRightManifoldPressure > kServicePressure ||
                         SharedRecord->autoflight.hpDuctPressure > kServicePressure;
    for (HydraulicCircuit& circuit : Circuits)
        circuit.SetServiceFlag(service);

    if (system == kGreen)
        Circuits[kGreen].SetLevelOffset(a.landingGear[0].state == 1);
}

// Lamps come in pairs per pump switch s: 2s+1 lights when the switch is off, 2s on a fault. Yellow
// engine 2, switch 4, thus owns lamps 8 and 9. Each lamp written here also needs DC 1, so losing
// that bus darkens them together.
void KWP0001_02_HydraulicSystem::UpdatePanelLamps()
{
    const AircraftStateArea& a = SharedRecord->aircraftState;
    std::uint8_t* lamp = HydPanelLamps;
    const std::uint8_t* sw = HydPanelSwitches;
    Dc1Powered = a.electricalBuses[elecbus::Dc1].powered != 0;
    HydLightTestLamp = SharedRecord->annunciatorLightTest && Dc1Powered;
    const bool bothEngines = a.engine1Running && a.engine2Running;

    // Judges the level from the copy in the status area rather than from Circuits, so the result
    // is as fresh as the last write to hydSystemStatus.
    auto reservoirFault = [&a](int system) {
        const HydSystemStatus& st = a.hydSystemStatus[system];
        return !st.reservoirPressurised || st.reservoirLevelCopy < kReservoirEmpty;
    };

    const struct
    {
        // position indexes hydPumpLowPressure and is unrelated to the system number: green's two
        // pumps sit at 0 and 3.
        int switchIndex, system, position;
    } enginePumps[] = {{kGreenEngine1, kGreen, 0},
                       {kYellowEngine2, kYellow, 2},
                       {kBlueEngine1, kBlue, 1},
                       {kGreenEngine2, kGreen, 3}};
    for (const auto& pump : enginePumps) {
        const int s = pump.switchIndex;
        const bool on = sw[s] != 0;
        lamp[2 * s + 1] = !on && Dc1Powered;
        bool fault = false;
        // With either engine stopped no engine pump fault is shown. Once both run, overheat lights
        // the lamp even with the switch off, while reservoir and low-pressure faults need it on.
        if (bothEngines)
            fault = (on && reservoirFault(pump.system)) || a.hydSystemStatus[pump.system].overheat ||
                    (on && a.hydPumpLowPressure[pump.position].lowPressure);
        lamp[2 * s] = fault && Dc1Powered;
    }

    // Lamps 1, 3 and 5 belong to auto switches 0, 1 and 2 and show a running electric pump. Their
    // partners 0, 2 and 4 are not written here.
    lamp[1] = a.hydSystemStatus[kGreen].elecPumpRunning && Dc1Powered;
    lamp[5] = a.hydSystemStatus[kBlue].elecPumpRunning && Dc1Powered;
    lamp[3] = a.hydSystemStatus[kYellow].elecPumpRunning && Dc1Powered;

    const struct
    {
        int switchIndex, system;
    } electricPumps[] = {{kGreenElectric, kGreen}, {kBlueElectric, kBlue}, {kYellowElectric, kYellow}};
    for (const auto& pump : electricPumps) {
        const int s = pump.switchIndex;
        lamp[2 * s + 1] = !sw[s] && Dc1Powered;
        // Neither the switch nor the engines matter here, unlike for the engine pumps: a reservoir
        // or overheat fault lights the lamp with the pump switched off.
        const bool healthy = !reservoirFault(pump.system) && !a.hydSystemStatus[pump.system].overheat;
        lamp[2 * s] = !healthy && Dc1Powered;
    }
}

void KWP0001_02_HydraulicSystem::WriteDebugPage()
{
    OptionsArea& o = SharedRecord->options;
    if (o.dataScreenPage != kDebugPageId)
        return;
    // An out-of-range sub-page is corrected in the record itself, so other readers of the field
    // see 0 as well.
    if (o.dataScreenSubPage < 0 || o.dataScreenSubPage > kLastSubPage)
        o.dataScreenSubPage = 0;

    // The label and three values of normal width take 21 characters plus the terminator.
    char line[32];
    Page.WriteText(0, "   HYD SYSTEM ");
    Page.WriteText(1, "        G    B      Y ");
    // Arguments run green, blue, yellow to match the heading line, not the stepping order.
    BoundedFormat(line, sizeof line, "P   %5.1f %5.1f %5.1f", Circuits[kGreen].GetIndicatedPressure(),
                  Circuits[kBlue].GetIndicatedPressure(), Circuits[kYellow].GetIndicatedPressure());
    Page.WriteText(2, line);
    BoundedFormat(line, sizeof line, "T   %5.1f %5.1f %5.1f", Circuits[kGreen].GetFluidTemperature(),
                  Circuits[kBlue].GetFluidTemperature(), Circuits[kYellow].GetFluidTemperature());
    Page.WriteText(3, line);
    // Sub-pages 1 to 3 add a title; 0 and 4 to 10 show just the common lines.
    switch (o.dataScreenSubPage) {
    case 1:
        Page.WriteText(4, "Green Hydraulic System :");
        break;
    case 2:
        Page.WriteText(4, "Yellow Hydraulic System :");
        break;
    case 3:
        Page.WriteText(4, "Blue Hydraulic System :");
        break;
    default:
        break;
    }
}
