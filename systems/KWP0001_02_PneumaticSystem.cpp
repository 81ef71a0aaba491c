/*
 * Steps the cabin, the pressure controller, the packs and the temperature control in a fixed
 * order, then turns their results into lamps, anti-ice states, faults, inoperative-system messages
 * and record outputs. Step is the entry point: it handles an altitude request, runs Update, then
 * BleedMonitor for each side, then WriteOutputs. The parts exchange data through the shared record
 * and through members, and several inputs are deliberately used before they are refreshed, so they
 * carry the previous step's value. Moving a call therefore changes which step's data the others
 * see.
 */
#include "systems/KWP0001_02_PneumaticSystem.h"

#include "core/RevisionRegistry.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "core/record/SystemStatusArea.h"

#include <algorithm>

namespace {

constexpr int kPowerBus = 2; // A330 bus 2
constexpr double kSafetyValveDeltaP = 82735.82;   // Pa
constexpr double kOverpressure = 131722.5;        // Pa
// WriteOutputs tests both altitude limits separately, so a cabin above the higher one sets both
// flags.
constexpr double kCabinAltitudeHigh = 9550.0 * Units::kFoot;
constexpr double kCabinAltitudeVeryHigh = 9900.0 * Units::kFoot;
constexpr double kMaximumBleedTemperature[2] = {301.9, 307.9}; // deg C
constexpr double kMaximumNacelleWarmUp[2] = {203.0, 211.0};
// The malfunction number for a side is this base plus the side: 35 for side 0 and 36 for side 1.
constexpr int kBleedMalfunction = 35;

// Air panel push-buttons.
constexpr int kRamAir = 0, kHotAir1 = 4, kHotAir2 = 6, kWingAntiIce = 8, kEngineAntiIce1 = 9,
              kEngineAntiIce2 = 10, kFurtherAntiIce = 11;

} // namespace

// Reached from both the constructor and Initialise. The static flag is shared by all instances and
// lets the registration happen once.
void KWP0001_02_PneumaticSystem::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(
        registered, "KWP0001_02_PneumaticSystem",
        {"%Z% KW-P-00001-02 KW-P-0001-02-7023 KWP0001_02_PneumaticSystem.cpp $Revision: 1.5 $",
         "%Z% KW-P-00001-02 KW-P-0001-02-7023 PneumaticSystem.h $Revision: 1.1 $",
         "%Z% KW-P-00001-02 KW-P-0001-02-7023 PneumaticSystemOut.h $Revision: 1.3 $",
         "%Z% KW-P-00001-02 KW-P-0001-02-7031 KWP0001_02_Cabin.cpp $Revision: 1.1 $",
         "%Z% KW-P-00001-02 KW-P-0001-02-7031 Cabin.h $Revision: 1.2 $",
         "%Z% KW-P-00001-02 KW-P-0001-02-7030 KWP0001_02_Ecs.cpp $Revision: 1.3 $",
         "%Z% KW-P-00001-02 KW-P-0001-02-7030 Ecs.h $Revision: 1.1 $",
         "%Z% KW-P-00001-02 KW-P-0001-02-7029 CabinPressureController.cpp $Revision: 1.3 $",
         "%Z% KW-P-00001-02 KW-P-0001-02-7029 CabinPressureController.h $Revision: 1.1 $"});
}

// The cabin binding and the message list are set up here and not in Initialise, so calling
// Initialise again keeps them.
KWP0001_02_PneumaticSystem::KWP0001_02_PneumaticSystem(GenericSimSharedMemory* record) : m_record(record)
{
    RegisterVersion();
    m_cabin.BindRecord(record);
    m_inop = std::make_unique<InopSystem>(record);
    Initialise();
}

KWP0001_02_PneumaticSystem::~KWP0001_02_PneumaticSystem() = default;

// With a null record this returns early and leaves the filter, the panel and the lamp pointers
// unset. Step makes the same null test before anything uses them.
void KWP0001_02_PneumaticSystem::Initialise()
{
    RegisterVersion();
    if (!m_record)
        return;
    m_startMessage = std::make_unique<KWP0001_02_InitMessage>(m_record, kMessageSlot);
    m_startMessage->SetIdentity("KWP0001_02_PneumaticSystem", "Version 1.2", "Cabin Pressure");
    // m_lamps and m_panel point straight into the record, so the record must outlive this object
    // and must not move.
    m_lamps = m_record->mcduFms.airPanelLamps;
    m_panel = &m_record->panels;
    m_load66.SetUp(m_record, 66);
    m_load67.SetUp(m_record, 67);
    m_load64.SetUp(m_record, 64);
    m_load65.SetUp(m_record, 65);
    // The 0.1 is only a starting time step; WriteOutputs passes the actual one on each call. The
    // reset makes the shown cabin rate begin at zero.
    m_cabinRateLag = std::make_unique<EngineeringFilter>(10.0);
    m_cabinRateLag->SetTimeStep(0.1);
    m_cabinRateLag->Reset(0.0);
    m_packs.Initialise(m_record);
    m_controller.Initialise(m_record);
    m_ecs.Initialise(&m_record->autoflight.ecsOutput);
    // System 1 counts as active until the first Update asks the controller.
    m_controller1Active = true;
    m_controller2Active = false;
    m_onGround.SetBool(false);
    m_antiIceHeat[0] = m_antiIceHeat[1] = 0.0;
    m_nacelleWarmUp[0] = m_nacelleWarmUp[1] = 0.0;
}

// While the simulation is frozen nothing is computed or written, so the record keeps its last
// outputs. The time step is stored even then.
void KWP0001_02_PneumaticSystem::Step(double dt)
{
    m_timeStep = dt;
    if (!m_record || m_record->requests.frozen)
        return;
    SimRequestArea& requests = m_record->requests;
    // The acceptance range has no practical upper limit, because a request that is too high is not
    // refused but cut to kMaxAltitude when the cabin is reset. Only the lower limit is a ground
    // for refusal.
    if (requests.value1Altitude.newValue &&
        m_inputCheck.Accept(requests.value1Altitude.value, SimRequestArea::kMinAltitude,
                            std::numeric_limits<double>::max(), "altitude request", 0)) {
        m_cabin.Reset(std::min(requests.value1Altitude.value, SimRequestArea::kMaxAltitude));
        // The cabin altitude has just jumped, so a rate target worked out for the old altitude is
        // dropped.
        m_controller.ClearRateTarget();
    }
    Update();
    // Runs after Update so that it sees the source table the packs have just written. Its
    // pressureAvailable result is read by UpdateAntiIce in the next step.
    BleedMonitor(0);
    BleedMonitor(1);
    WriteOutputs();
}

// The cabin is computed first, from the valve positions, differential, supply flow and zone
// temperatures left by the previous step. This breaks the loop between cabin, controller, packs
// and temperature control, at the cost of one step of delay.
void KWP0001_02_PneumaticSystem::Update()
{
    GenericSimSharedMemory& r = *m_record;
    const AircraftStateArea& a = r.aircraftState;
    const bool onGround = a.weightOnWheels1 || a.weightOnWheels2;
    const double ambientPressure = a.staticPressure;
    // On the ground a new elevation sets the cabin to outside pressure, so the move leaves no
    // false differential.
    if (r.requests.value15GroundElevation.newValue && onGround)
        m_cabin.PresetPressure(ambientPressure);

    m_outflowValve1 = m_controller.GetValve1();
    m_outflowValve2 = m_controller.GetValve2();

    double t, p, supplyFlow;
    KWP0001_02_PackSystem::ReadSource(r, 8, t, p, supplyFlow);
    // The supply flow acts only as a switch at 0.1; the amount comes from the aircraft altitude.
    // An altitude of 1000 gives 1.375, anything below about 727 gives 1.0 and anything above 2000
    // gives 2.75.
    m_inflow = supplyFlow > 0.1 ? std::clamp(a.altitude * 0.001375, 1.0, 2.75) : 0.0;
    const double deltaP = m_cabinOutput.differential;
    // Outflow grows with both the valve opening and the differential, so equal pressures give none
    // however far the valves are open.
    m_outflowCoefficient = (m_outflowValve1 + m_outflowValve2) * 0.0005 * deltaP;
    m_safetyValveOpen = deltaP > kSafetyValveDeltaP;
    // The safety valve adds 100 per pascal against 0.0005 per pascal for each unit of valve
    // position, so it dominates. It is not latched: it closes in the first step that starts at or
    // below the limit.
    if (m_safetyValveOpen)
        m_outflowCoefficient += 100.0 * deltaP;
    // Averages zones 1 to 3; zone 0 takes no part.
    const double* zones = r.autoflight.ecsOutput.zoneTemperature;
    CabinInput cabin{ambientPressure, (zones[1] + zones[2] + zones[3]) / 3.0, m_timeStep, m_inflow,
                     m_outflowCoefficient};
    m_cabin.Update(cabin, m_cabinOutput);

    // The single | is needed: both loads must update their power in each step, and || would skip
    // load 65 whenever load 64 is powered.
    m_controllerPowered = m_load64.UpdatePower() | m_load65.UpdatePower();
    CabinPressureControllerInput control;
    control.differentialPressure = m_cabinOutput.differential;
    control.cabinAltitude = m_cabinOutput.altitude;
    control.cabinVerticalSpeed = m_cabinOutput.verticalSpeed;
    control.timeStep = m_timeStep;
    control.controllerPowered = m_controllerPowered;
    // m_ditching is refreshed at the end of Update, so the controller learns of the button one
    // step later.
    control.ditching = m_ditching;
    m_controller.Update(control);

    // Refreshes the source table, so the manifold flows read below belong to this step, unlike the
    // cabin supply flow read above.
    m_packs.Update(m_timeStep);

    double leftFlow, rightFlow;
    KWP0001_02_PackSystem::ReadSource(r, 4, t, p, leftFlow);
    KWP0001_02_PackSystem::ReadSource(r, 5, t, p, rightFlow);
    // A selector outside its range holds the previous demand.
    KWP0001_02_Ecs::SelectedTemperature(m_panel->cockpitTempSelector, m_cockpitSelected);
    KWP0001_02_Ecs::SelectedTemperature(m_panel->cabinTempSelector, m_cabinSelected);
    EcsInput ecs;
    ecs.hotAir1Button = m_panel->airPanelButtons[kHotAir1] != 0;
    ecs.hotAir2Button = m_panel->airPanelButtons[kHotAir2] != 0;
    ecs.leftSupplyFlowing = leftFlow > 0.5;
    ecs.rightSupplyFlowing = rightFlow > 0.5;
    ecs.timeStep = m_timeStep;
    ecs.ambientTemperature = a.staticAirTemperatureCelsius;
    ecs.cockpitSelectedTemperature = m_cockpitSelected;
    ecs.cabinSelectedTemperature = m_cabinSelected;
    m_ecs.Update(ecs);

    m_ecs.SetZone7Demand(m_panel->zone7Type, m_panel->zone7Step, m_panel->zoneButtons[0] != 0);
    m_ecs.SetZone8Demand(m_panel->zoneButtons[3] != 0);

    const bool powered = a.electricalBuses[kPowerBus].powered != 0;
    const bool test = r.annunciatorLightTest != 0;
    // Runs before the anti-ice and ram air states are refreshed, so those lamps show the previous
    // step.
    UpdateLamps(powered, test);
    UpdateAntiIce();
    m_ramAirOn = m_panel->airPanelButtons[kRamAir] != 0;
    r.autoflight.ramAirValve[0] = r.autoflight.ramAirValve[1] = m_ramAirOn ? 1 : 0;
    // Must follow UpdateAntiIce, whose wing fault it copies, and precede UpdateInop, which reads
    // the fault array.
    UpdateFaults();
    UpdateInop();

    m_inFlight = !onGround;
    m_onGround.SetBool(onGround);
    const int active = m_controller.IsSystemActive();
    // Only a return of exactly 1 makes a system active; then one of the two flags is true, and
    // otherwise neither.
    m_controller1Active = active == 1 && m_controller.IsSystem1Selected();
    m_controller2Active = active == 1 && !m_controller.IsSystem1Selected();
    m_ditching = m_panel->ditchingButton != 0;
}

void KWP0001_02_PneumaticSystem::UpdateLamps(bool powered, bool test)
{
    // Power is required in all cases, so the light test shows nothing on a dead bus. With power,
    // the test lights lamps whose own condition is false too.
    auto lit = [&](bool on) -> std::uint8_t { return powered && (on || test) ? 1 : 0; };
    auto lamp = [&](int n, bool on) { m_lamps[n] = lit(on); };
    std::uint8_t* zoneLamps = m_record->mcduFms.zoneLamps;
    // Each zone button has two lamps: the odd one lights while the button is zero, the even one
    // only in the light test. Button 3 uses lamps 7 and 6.
    for (int i = 0; i < 4; ++i) {
        zoneLamps[2 * i + 1] = lit(!m_panel->zoneButtons[i]);
        zoneLamps[2 * i] = lit(false);
    }
    lamp(9, !m_panel->airPanelButtons[kHotAir1]);
    lamp(13, !m_panel->airPanelButtons[kHotAir2]);
    // Lamps given false are not redundant: the call lets the light test reach them and clears them
    // afterwards.
    lamp(8, false);
    lamp(12, false);
    m_record->mcduFms.airCondLamp = lit(!m_panel->airCondButton);
    lamp(1, m_ramAirOn);
    lamp(0, false);
    lamp(17, m_wingAntiIceOn);
    lamp(16, m_wingAntiIceFault);
    lamp(19, m_engineAntiIceOn[0]);
    lamp(18, false);
    lamp(21, m_engineAntiIceOn[1]);
    lamp(20, false);
    lamp(23, m_panelByte11);
    lamp(22, false);
    lamp(27, m_ditching);
    lamp(26, false);
}

// Reads faults 7 and 8 as UpdateFaults left them in the previous step, while UpdateFaults uses the
// wing fault found here. The one-step delay keeps the two from depending on each other within a
// step.
void KWP0001_02_PneumaticSystem::UpdateAntiIce()
{
    GenericSimSharedMemory& r = *m_record;
    const AircraftStateArea& a = r.aircraftState;
    AirSystemFlags& flags = r.autoflight.airSystemFlags;
    const std::uint8_t* faults = r.autoflight.airSystemFaults.faults;
    const BleedSideMonitor* monitor = r.autoflight.bleedSideMonitor;

    m_wingAntiIceButton = m_panel->airPanelButtons[kWingAntiIce] != 0;
    // The valve flags follow the button alone, with or without air, so that the fault test below
    // can compare demand with supply.
    flags.wingAiValve1 = flags.wingAiValve2 = m_wingAntiIceButton ? 1 : 0;
    const bool supplied1 = monitor[0].pressureAvailable && !faults[7];
    const bool supplied2 = monitor[1].pressureAvailable && !faults[8];
    const bool supplied = supplied1 || supplied2;
    m_wingAntiIceOn = m_wingAntiIceButton && supplied;
    // One side without supply is enough for a fault, whereas one side with supply is enough for
    // "on". With the button pressed and only side 1 supplied, both states are true.
    m_wingAntiIceFault = (flags.wingAiValve1 && !supplied1) || (flags.wingAiValve2 && !supplied2);

    // Either side's air serves both engines, so engine 1 anti-ice works on side 2 supply.
    m_engineAntiIceOn[0] = m_panel->airPanelButtons[kEngineAntiIce1] && supplied;
    m_engineAntiIceOn[1] = m_panel->airPanelButtons[kEngineAntiIce2] && supplied;
    flags.engAiValve1 = m_engineAntiIceOn[0] ? 1 : 0;
    flags.engAiValve2 = m_engineAntiIceOn[1] ? 1 : 0;
    m_panelByte11 = m_panel->airPanelButtons[kFurtherAntiIce] != 0;

    // The increments are per step.
    const bool running[2] = {a.engine1Running != 0, a.engine2Running != 0};
    for (int i = 0; i < 2; ++i) {
        double t, p, f;
        KWP0001_02_PackSystem::ReadSource(r, 4 + i, t, p, f);
        // Heats four times faster than it cools: with a manifold at 150 deg C the ceiling is
        // reached in 750 steps and lost in 3000. If the manifold cools, the heat falls to the new
        // ceiling at once. The inner max keeps the upper bound from going below the lower one,
        // which std::clamp does not allow.
        m_antiIceHeat[i] = std::clamp(m_antiIceHeat[i] + (m_engineAntiIceOn[i] ? 0.2 : -0.05), 0.0,
                                      std::max(0.0, t));
        // A running engine needs 20300 steps to reach the 203 degree ceiling of side 0; after
        // shutdown the loss is five times slower.
        m_nacelleWarmUp[i] =
            std::clamp(m_nacelleWarmUp[i] + (running[i] ? 0.01 : -0.002), 0.0, kMaximumNacelleWarmUp[i]);
        flags.nacelleTemperature[i] = a.staticAirTemperatureCelsius + m_antiIceHeat[i] + m_nacelleWarmUp[i];
    }
}

void KWP0001_02_PneumaticSystem::UpdateFaults()
{
    AutoflightInterfaceArea& f = m_record->autoflight;
    std::uint8_t* faults = f.airSystemFaults.faults;
    // Comes first because the lines below overwrite some of the same entries.
    m_packs.ReadFaults(faults);
    faults[2] = m_wingAntiIceFault ? 1 : 0;
    faults[3] = m_wingAntiIceButton ? 1 : 0;
    faults[4] = f.bleedValves.crossbleedOpen;
    const bool packsFlowing = f.packInletSources[0].flow > 0.0 && f.packInletSources[1].flow > 0.0;
    const bool bothBleeds = f.bleedValves.engBleedValveOpen1 && f.bleedValves.engBleedValveOpen2;
    // Faults 7 and 8 mark the side whose bleed valve is shut while both packs flow and wing
    // anti-ice is selected. With valve 1 open and valve 2 shut, entry 7 is 0 and entry 8 is 1, so
    // UpdateAntiIce treats side 2 as unsupplied in the next step.
    if (packsFlowing && !bothBleeds && m_wingAntiIceButton) {
        faults[7] = f.bleedValves.engBleedValveOpen1 ? 0 : 1;
        faults[8] = f.bleedValves.engBleedValveOpen2 ? 0 : 1;
    } else {
        faults[7] = faults[8] = 0;
    }
}

void KWP0001_02_PneumaticSystem::SetInop(bool shown, const char* name, int id)
{
    if (shown)
        m_inop->Add(name, id);
    else
        m_inop->Remove(id);
}

// Messages are set from the present state in each step, not on a change, so they clear themselves
// when the condition ends.
void KWP0001_02_PneumaticSystem::UpdateInop()
{
    const GenericSimSharedMemory& r = *m_record;
    const AircraftStateArea& a = r.aircraftState;
    const std::uint8_t* faults = r.autoflight.airSystemFaults.faults;
    SetInop(m_wingAntiIceFault, "WING AI", kWingAiInop);
    if (faults[5])
        m_inop->AddWithLevels("ENG 1 BLEED", kEng1BleedInop, 11, 1, 1);
    else
        m_inop->Remove(kEng1BleedInop);
    if (faults[6])
        m_inop->AddWithLevels("ENG 2 BLEED", kEng2BleedInop, 11, 1, 1);
    else
        m_inop->Remove(kEng2BleedInop);

    const bool pack1 = r.autoflight.packInletSources[0].flow > 0.0;
    const bool pack2 = r.autoflight.packInletSources[1].flow > 0.0;
    const bool starting = a.engine1Starting || a.engine2Starting;
    // Set when the combined message goes up, so that the two single-pack messages are removed
    // instead of shown beside it.
    bool bothAdded = false;
    if (pack1 || pack2) {
        m_inop->Remove(kPack12Inop);
    } else if (!starting && a.engine1Running && a.engine2Running) {
        m_inop->Add("PACK 1+2", kPack12Inop);
        bothAdded = true;
    }
    // A pack counts as working when its inlet flow is above zero. No pack message is added while
    // either engine is starting, or for a pack whose own engine is stopped.
    if (pack1 || bothAdded)
        m_inop->Remove(kPack1Inop);
    else if (!starting && a.engine1Running)
        m_inop->Add("PACK 1", kPack1Inop);
    if (pack2 || bothAdded)
        m_inop->Remove(kPack2Inop);
    else if (!starting && a.engine2Running)
        m_inop->Add("PACK 2", kPack2Inop);

    const bool fault1 = m_controller.GetSystemFault(0) != 0;
    const bool fault2 = m_controller.GetSystemFault(1) != 0;
    if (fault1 && fault2)
        m_inop->AddWithLevels("CAB PR 1+2", kCabPr12Inop, 8, 13, 1);
    else
        m_inop->Remove(kCabPr12Inop);
    // The exclusive tests keep a single message from standing beside the combined one: with both
    // faults present, only "CAB PR 1+2" is shown.
    SetInop(fault1 && !fault2, "CAB PR 1", kCabPr1Inop);
    SetInop(fault2 && !fault1, "CAB PR 2", kCabPr2Inop);
}

// Estimates the bleed temperature of one side. The value in the record is also the state: each
// call starts from what the last one stored there, so another writer to that field would disturb
// the result.
void KWP0001_02_PneumaticSystem::BleedMonitor(int side)
{
    GenericSimSharedMemory& r = *m_record;
    const AircraftStateArea& a = r.aircraftState;
    const BleedValveStatus& valves = r.autoflight.bleedValves;
    BleedSideMonitor& monitor = r.autoflight.bleedSideMonitor[side];
    const double ambientPressure = a.staticPressure;
    const double ambientTemperature = a.staticAirTemperatureCelsius;

    double manifoldT, manifoldP, manifoldF, engineT, engineP, engineF, apuT, apuP, apuF;
    KWP0001_02_PackSystem::ReadSource(r, 4 + side, manifoldT, manifoldP, manifoldF);
    KWP0001_02_PackSystem::ReadSource(r, side, engineT, engineP, engineF);
    KWP0001_02_PackSystem::ReadSource(r, 3, apuT, apuP, apuF);
    // Takes the higher of manifold and engine pressure, so a side fed from elsewhere still counts
    // as supplied with its own engine off.
    const double pressure = std::max(manifoldP, engineP);
    monitor.pressureAboveAmbient = static_cast<float>(pressure - ambientPressure);
    // Needs 10 percent above outside pressure: at 100000 Pa ambient, the side must exceed 110000
    // Pa.
    const bool available = pressure > 1.1 * ambientPressure;
    monitor.pressureAvailable = available ? 1 : 0;

    const bool ownOpen = (side == 0 ? valves.engBleedValveOpen1 : valves.engBleedValveOpen2) != 0;
    const bool otherOpen = (side == 0 ? valves.engBleedValveOpen2 : valves.engBleedValveOpen1) != 0;
    double temperature = monitor.temperature;
    if (ownOpen) {
        // With the malfunction active the temperature no longer follows the engine but climbs by
        // 10 degrees per unit of time, or 1 degree in a step of 0.1, until the limit below stops
        // it.
        if (MalfunctionActive(r.systemStatus, kBleedMalfunction + side))
            temperature += 10.0 * m_timeStep;
        else
            temperature = engineT;
    } else if (valves.crossbleedOpen && otherOpen) {
        temperature = manifoldT;
    } else {
        // No air arrives from either engine, so the last temperature decays slowly towards
        // ambient.
        temperature -= 0.5 * m_timeStep;
    }
    // Comes after the branches above so that a strong APU flow replaces their result, including a
    // malfunction rise.
    if (apuF > 1.0 && available)
        temperature = apuT;
    bool inRange = true;
    // Either limit both holds the value and clears the in-range flag, so a reader can tell a held
    // value from a computed one.
    if (temperature > kMaximumBleedTemperature[side]) {
        temperature = kMaximumBleedTemperature[side];
        inRange = false;
    }
    if (temperature < ambientTemperature) {
        temperature = ambientTemperature;
        inRange = false;
    }
    monitor.temperature = static_cast<float>(temperature);
    monitor.temperatureInRange = inRange ? 1 : 0;
}

void KWP0001_02_PneumaticSystem::WriteOutputs()
{
    AircraftStateArea& a = m_record->aircraftState;
    AutoflightInterfaceArea& f = m_record->autoflight;
    a.landingElevation = m_controller.GetLandingElevation();
    a.cabinAltitude = m_cabinOutput.altitude;
    // Only the published rate is smoothed; the controller receives the raw value in Update.
    a.cabinVerticalSpeed = m_cabinRateLag->Filter(m_cabinOutput.verticalSpeed, m_timeStep);
    for (double& t : a.cabinTemperature)
        t = m_cabinOutput.temperature;
    a.cabinPressure = m_cabinOutput.pressure;
    a.cabinSpare = m_cabinOutput.unset;
    a.outflowValve1 = m_outflowValve1;
    a.outflowValve2 = m_outflowValve2;
    a.cabinDeltaP = m_cabinOutput.differential;
    a.cabinAltitudeHigh = m_cabinOutput.altitude > kCabinAltitudeHigh ? 1 : 0;
    a.cabinAltitudeVeryHigh = m_cabinOutput.altitude > kCabinAltitudeVeryHigh ? 1 : 0;
    a.cabinPressStatus = m_controller.GetStatus();
    a.landingElevationAuto = m_controller.IsLandingElevationAuto() ? 1 : 0;

    AirSystemFlags& flags = f.airSystemFlags;
    flags.pack1Flowing = f.packInletSources[0].flow > 0.0 ? 1 : 0;
    flags.pack2Flowing = f.packInletSources[1].flow > 0.0 ? 1 : 0;
    flags.cabinPressPowered = m_controllerPowered ? 1 : 0;
    flags.safetyValveOpen = m_safetyValveOpen ? 1 : 0;
    // Uses the ground and ditching states set at the end of Update, so it matches the current
    // step. Ditching suppresses the vent even on the ground.
    const bool groundVent = !m_inFlight && !m_ditching;
    flags.outflowGroundVent1 = flags.outflowGroundVent2 = groundVent ? 1 : 0;
    flags.cabinPress1Active = m_controller1Active ? 1 : 0;
    flags.cabinPress1Fault = m_controller.GetSystemFault(0) ? 1 : 0;
    flags.cabinPress2Active = m_controller2Active ? 1 : 0;
    flags.cabinPress2Fault = m_controller.GetSystemFault(1) ? 1 : 0;

    // One object serves both ducts in turn, so each flag must be written before the next read
    // replaces the pressure.
    DuctReading duct;
    ReadDuct(0, duct);
    f.airSystemFaults.bleedOverpressure1 = duct.pressure > kOverpressure ? 1 : 0;
    ReadDuct(1, duct);
    f.airSystemFaults.bleedOverpressure2 = duct.pressure > kOverpressure ? 1 : 0;
}
