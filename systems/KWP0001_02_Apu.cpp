/*
 * Controls an auxiliary power unit for two aircraft families around the engine model in the APU
 * base class. A step reads panel, buses and loads from the shared record, lets EcbLogic decide
 * whether the unit may start or keep running, steps the model and writes the results back.
 * EcbLogic reads speed, generator drive and fault flags from the record, so it works with the
 * results of the step before. Update serves the A330 only, while UpdateForType chooses by type
 * code. Both do nothing without a record or while the simulation is frozen.
 */
#include "systems/KWP0001_02_Apu.h"

#include "core/Limiters.h"
#include "core/RevisionRegistry.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstring>

namespace {

// The A330 APU panel is the overhead switch bytes from +67554: 0 master, 1 START, 3 repeated on lamp 6.
constexpr int kA330PanelSwitch = 18;
constexpr int kPanelMaster = 0, kPanelStart = 1, kPanelRepeat = 3;
constexpr int kLampFault = 0, kLampOn = 1, kLampAvail = 2, kLampStartOn = 3, kLampRepeat = 6;
constexpr int kApuFirePushButton = 2; // byte of the APU fire panel
constexpr int kApuFireMalfunction = 39;
constexpr int kA330Ecb1Bus = 2, kA330ApuBatteryBus = 9, kA320EcbBus = 8;
constexpr int kA330ApuGenerator = 2;

constexpr std::int32_t kOutputMarker = 12345;
constexpr double kFlapRate = 5.0;                // %/s: 20 s to open fully
constexpr double kFlapOpen = 99.9;               // %
constexpr double kFlapCloseSpeed = 7.0;          // %: the flap closes below this APU speed
constexpr double kCoolingTime = 5.0;             // s
constexpr double kCoolingTimeAfterBleed = 105.0; // s
constexpr double kFuelRunOn = 75.0;              // s the APU runs on after losing its fuel supply
constexpr double kTrCheckTime = 43200.0;         // s
constexpr double kRatedSpeed = 10500.0;          // rpm
constexpr double kDroop = 1000.0;                // rpm per unit of load or bleed
constexpr double kUnpoweredEgtLimit = 1300.0;    // deg C
constexpr double kCutOut = 50.0;                 // %
constexpr double kA320StarterDrive = 25.6;

const char* const kSource = "KWP0001_02_Apu";

bool IsA330(int type)
{
    return type >= 7 && type <= 9;
}
bool IsA320(int type)
{
    return type >= 10 && type <= 13;
}

// Equal time constants make a filter that passes a change and then lets it fade, so a steady input
// ends up having no effect.
FilterDefinition Washout(double timeConstant)
{
    return EngineeringFilter::Definition(EngineeringFilter::Washout, timeConstant, timeConstant, 1.0);
}

} // namespace

void KWP0001_02_Apu::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "KWP0001_02_Apu",
                          {"%Z% KW-P-00001-02 KW-P-0001-02-7001 KWP0001_02_Apu.cpp $Revision: 1.5 $",
                           "%Z% KW-P-00001-02 KW-P-0001-02-7001:01 KWP0001_02_Apu.h $Revision: 1.2 $",
                           "%Z% KW-P-00001-02 KW-P-0001-02-7001:02 ApuOut.h $Revision: 1.3 $",
                           "%Z% KW-P-00001-02 KW-P-0001-02-7001 ApuEcb.cpp $Revision: 1.2 $"});
}

KWP0001_02_Apu::KWP0001_02_Apu() = default;

KWP0001_02_Apu::KWP0001_02_Apu(GenericSimSharedMemory* record) : Record(record)
{
    StartMessage = std::make_unique<KWP0001_02_InitMessage>(record, kMessageSlot);
    LastState = ApuOff;
    GeneratorSpeedThreshold = 9000.0;
    TrTimer = 50400.0;
    BleedFilter = std::make_unique<EngineeringFilter>(Washout(0.3));
    LoadFilter = std::make_unique<EngineeringFilter>(Washout(0.1));
    BleedLatch = false;
    Fault = false;
    BindA330();
    DataDisplaySetUp page;
    page.PageId = kDebugPageId;
    page.SharedRecord = record;
    Page.Initialise(page);
    Inop = std::make_unique<InopSystem>(record);
}

KWP0001_02_Apu::~KWP0001_02_Apu() = default;

// Panel and Lamps point into the shared record, so lamp writes land there directly. Both are null
// without a record, and EcbLogic must not run then.
void KWP0001_02_Apu::BindA330()
{
    Panel = Record ? Record->panels.elecPanel.switches + kA330PanelSwitch : nullptr;
    Lamps = Record ? Record->mcduFms.apuLamps : nullptr;
}

void KWP0001_02_Apu::BindA320()
{
    Panel = Record ? Record->a320Cockpit.a320ApuPanel : nullptr;
    Lamps = Record ? Record->a320Cockpit.a320ApuLamps : nullptr;
}

// Needs a record; callers test Record first.
bool KWP0001_02_Apu::Frozen() const
{
    return Record->requests.frozen != 0;
}

void KWP0001_02_Apu::Update(double dt)
{
    TimeStep = dt;
    if (!Record)
        return;
    // The control box serves the aircraft type of the step; this is the A330's.
    TypeCode = 7;
    if (Frozen() || Record->requests.panelRequest3)
        return;
    ReadInputsA330();
    APU::Step(dt);
    WriteOutputsA330();
    ReportStateChange();
    WriteStateFlags();
    UpdateDebugPage();
    UpdateInop();
}

void KWP0001_02_Apu::UpdateForType(double dt, int aircraftType)
{
    TimeStep = dt;
    TypeCode = aircraftType;
    if (!Record || Frozen())
        return;
    if (Record->requests.panelRequest3)
        SetRunning();
    ReadInputsForType(aircraftType);
    APU::Step(dt);
    WriteOutputsForType(aircraftType);
    ReportStateChange();
    WriteStateFlags();
    UpdateDebugPage();
    UpdateInop();
}

void KWP0001_02_Apu::SetRunning()
{
    FuelTimer = kFuelRunOn;
    MasterSwitch = 1;
    StartSwitch = 1;
    StarterDrive = kA320StarterDrive;
    StarterCutOut = kCutOut;
    FireActive = 0;
    LoadIn = 0.0;
    GovernedSpeedIn = kRatedSpeed;
    FuelAvailable = 1;
    FirePushButton = false;
    BleedDemand = false;
    Output.ApuSpeedPercent = 99.9;
    if (Record)
        Record->aircraftState.apuSpeed = 99.0;
    MasterOn = true;
    // An open flap and a latched start let EcbLogic give the start command in the same step,
    // provided it has power, the master switch is on and the fire button is out. Otherwise the
    // flap alone would take about 20 s.
    FlapPosition = 100.0;
    StartSelected = true;
    HpStageGeneral::SetRunning();
}

// Fuel refills the reserve to 75 s, and each call without it takes off one TimeStep. The model
// thus sees fuel until the reserve is used up, so a short supply gap does not stop it.
void KWP0001_02_Apu::StepFuelTimer()
{
    if (Record->aircraftState.apuFuelAvailable)
        FuelTimer = kFuelRunOn;
    else
        FuelTimer -= TimeStep;
    FuelAvailable = FuelTimer > 0.0;
}

bool KWP0001_02_Apu::EcbPowered() const
{
    const AircraftStateArea& a = Record->aircraftState;
    if (IsA330(TypeCode))
        return a.electricalBuses[kA330Ecb1Bus].powered || a.electricalBuses[kA330ApuBatteryBus].powered;
    if (IsA320(TypeCode))
        return Record->systemDisplay.electricalBusesA320[kA320EcbBus].powered != 0;
    return false;
}

void KWP0001_02_Apu::ReadInputsA330()
{
    const AircraftStateArea& a = Record->aircraftState;
    BindA330();
    // MasterSwitch carries the start-and-run decision of EcbLogic, not the panel switch, which is
    // why StartSwitch can stay at 1. EcbLogic has to come first because it updates MasterOn, which
    // the bleed demand below depends on.
    MasterSwitch = EcbLogic();
    StartSwitch = 1;
    StarterDrive = a.electricalBuses[kA330ApuBatteryBus].voltage;
    StarterCutOut = kCutOut;
    // The malfunction array begins at number 35, so malfunction 39 is entry 4. The fire signal and
    // the malfunction must both be present.
    FireActive =
        Record->autoflight.apuFire && Record->systemStatus.malfunctions35[kApuFireMalfunction - 35].active;
    LoadIn = a.generatorOutputs[kA330ApuGenerator].loadPercent / 100.0;
    StepFuelTimer();
    AmbientTemperatureK = a.staticAirTemperature;
    BleedDemand = a.bleedSources[3].flow > 0.0 && MasterOn;
    if (BleedDemand)
        BleedLatch = true;
    GovernedSpeedIn = GovernedSpeedA330();
    FirePushButton = Record->panels.apuFirePanel[kApuFirePushButton] != 0;
}

// Fuel, ambient temperature, bleed demand and governed speed are left to ReadInputsForType.
void KWP0001_02_Apu::ReadInputsA320()
{
    MasterSwitch = EcbLogic();
    StartSwitch = 1;
    StarterDrive = kA320StarterDrive;
    StarterCutOut = kCutOut;
    FireActive =
        Record->autoflight.apuFire && Record->systemStatus.malfunctions35[kApuFireMalfunction - 35].active;
    LoadIn = Record->systemDisplay.a320ApuGeneratorLoad / 100.0;
    FirePushButton = Record->a320Cockpit.a320ApuFirePushButton != 0;
}

void KWP0001_02_Apu::ReadInputsForType(int type)
{
    StepFuelTimer();
    AmbientTemperatureK = Record->aircraftState.staticAirTemperature;
    if (IsA330(type)) {
        ReadInputsA330();
        BindA330();
        BleedDemand = Record->aircraftState.bleedSources[3].flow > 0.0 && MasterOn;
        GovernedSpeedIn = GovernedSpeedA330();
    } else if (IsA320(type)) {
        ReadInputsA320();
        BindA320();
        BleedDemand = Record->systemDisplay.a320ApuBleedDemand && MasterOn;
        GovernedSpeedIn = GovernedSpeedA320();
    } else {
        // Other types keep their earlier panel inputs and leave the bleed latch alone.
        return;
    }
    if (BleedDemand)
        BleedLatch = true;
}

// Load and bleed each lower the speed only for a moment, as both pass through washouts. A load
// step from 0 to 0.5 takes off at most about 500 rpm before the target returns to 10500.
double KWP0001_02_Apu::GovernedSpeedA330()
{
    const double load = LoadFilter->Filter(LoadIn, TimeStep);
    const double bleed = BleedFilter->Filter(BleedDemand ? 1.0 : 0.0, TimeStep);
    return kRatedSpeed - kDroop * load - kDroop * bleed;
}

double KWP0001_02_Apu::GovernedSpeedA320()
{
    const double load = LoadFilter->Filter(LoadIn, TimeStep);
    const double bleed = BleedFilter->Filter(BleedDemand ? 1.0 : 0.0, TimeStep);
    const double t = AmbientTemperatureK - Units::kZeroCelsius;
    const AircraftStateArea& a = Record->aircraftState;
    double percent = 100.0;
    // Cold is tested first and wins: at -30 deg C the target is 99 % or 10395 rpm, even when bleed
    // is feeding an engine start. In milder air that same demand gives 101 % or 10605 rpm, as does
    // heat above 30 deg C.
    if (t < -25.0)
        percent = 99.0;
    else if (BleedDemand && (a.engine1Starting || a.engine2Starting))
        percent = 101.0;
    else if (t > 30.0)
        percent = 101.0;
    return percent / 100.0 * kRatedSpeed - kDroop * load - kDroop * bleed;
}

bool KWP0001_02_Apu::EcbLogic()
{
    // Losing power drops the latched start, so START must be pressed again once power returns.
    if (!EcbPowered()) {
        EgtLimit = kUnpoweredEgtLimit;
        FlapPosition = 0.0;
        StartSelected = false;
        return false;
    }
    EcbLamps();
    MasterOn = Panel[kPanelMaster] != 0;
    if (MasterOn) {
        FlapPosition += kFlapRate * TimeStep;
        FlapOpening = FlapPosition < kFlapOpen;
    } else {
        // With the master off the flap stays where it is until the unit has nearly stopped, below
        // 7 % speed.
        if (Record->aircraftState.apuSpeed < kFlapCloseSpeed)
            FlapPosition -= kFlapRate * TimeStep;
        FlapOpening = false;
    }
    FlapPosition = Clamp(0.0, FlapPosition, 100.0);
    StartButton = Panel[kPanelStart] != 0;
    // A short press on START is remembered until the master goes off, so it may come while the
    // flap is still opening.
    StartSelected = (StartButton || StartSelected) && MasterOn;
    StartCommand = StartSelected && FlapPosition > kFlapOpen && !FirePushButton;
    // The timer is reloaded while the master is on and runs down afterwards: 5 s normally, 105 s
    // if bleed was used since the last start. Until then the generator drive flag keeps the unit
    // running, because StartCommand is already false. The fire button ends both paths at once.
    if (MasterOn)
        ShutdownTimer = BleedLatch ? kCoolingTimeAfterBleed : kCoolingTime;
    else
        ShutdownTimer -= TimeStep;
    ShutdownRequest = ShutdownTimer < 0.0 || FirePushButton;
    return StartCommand || (Record->aircraftState.apuGeneratorDrive && !ShutdownRequest);
}

void KWP0001_02_Apu::EcbLamps()
{
    const AircraftStateArea& a = Record->aircraftState;
    const bool above95 = a.apuSpeed > 95.0;
    Lamps[kLampRepeat] = Panel[kPanelRepeat];
    // With the master on and the flap starting from 0, the first term lights FAULT for about 1 s,
    // until the flap reaches 5 %. The TR and fuel faults count only above 95 % speed.
    Fault = (MasterOn && FlapPosition < 5.0) || (a.apuTrFault && above95) || (a.apuFuelLow && above95) ||
            Record->systemStatus.malfunctions35[kApuFireMalfunction - 35].active;
    Lamps[kLampFault] = Fault;
    Lamps[kLampOn] = MasterOn && (FlapOpening || FlapPosition > 95.0);
    const bool avail = MasterOn && above95;
    Lamps[kLampAvail] = avail;
    Lamps[kLampStartOn] = StartSelected && !avail && MasterOn;
}

// Each call takes off one TimeStep, so call it once per step. The master switch reloads 43200 s,
// or 12 hours, and the timer runs down only while it is off. The malfunction forces it below zero,
// which raises the TR fault at once.
bool KWP0001_02_Apu::TrTimerRunning()
{
    if (MasterOn)
        TrTimer = kTrCheckTime;
    else
        TrTimer -= TimeStep;
    if (Record->systemStatus.malfunctions21[SystemStatusArea::kApuTrMalfunction - 21].active)
        TrTimer = -1.0;
    return TrTimer > 0.0;
}

void KWP0001_02_Apu::WriteOutputs(bool a320)
{
    AircraftStateArea& a = Record->aircraftState;
    a.apuSpeedOut = Output.ApuSpeedOut;
    a.apuEgtOut = Output.ApuEgtOut;
    a.apuLoadOut = Output.ApuLoadOut;
    a.apuRunning = Output.ApuRunning;
    a.apuStarting = Output.ApuStarting;
    a.apuRunning2 = Output.ApuRunning2;
    a.apuFuelFlow = Output.ApuFuelFactor;
    a.apuStarting2 = Output.ApuStarting2;
    a.apuSpare = Output.ApuSpare;
    a.apuSpeed = Output.ApuSpeedPercent;
    a.apuAmbientC = Output.ApuAmbientC;

    a.apuOutputMarker = kOutputMarker;
    a.apuGeneratorDrive = Output.ApuSpeedOut > GeneratorSpeedThreshold;
    a.apuAmbientTemperature = AmbientTemperatureK - Units::kZeroCelsius;
    a.apuFlapPosition = FlapPosition;
    a.apuTrFault = !TrTimerRunning();
    a.apuFuelLow = !a.apuFuelAvailable;
    // A new start forgets earlier bleed use, so the next shutdown has the short cooling time
    // unless bleed is drawn again.
    if (GetState() == ApuStarting) {
        a.apuStartingFlag = 1;
        BleedLatch = false;
    } else {
        a.apuStartingFlag = 0;
    }
    // The limit methods read speed and ambient temperature from the record, so they must follow
    // the writes above.
    if (a320)
        EgtLimitA320();
    else
        EgtLimitA330();
    a.apuFuelRequest = MasterSwitch;
}

void KWP0001_02_Apu::WriteOutputsA330()
{
    WriteOutputs(false);
}

void KWP0001_02_Apu::WriteOutputsA320()
{
    // This is still the speed of the previous step. The temperature is scaled before WriteOutputs,
    // which copies it to the record.
    const double speed = Record->aircraftState.apuSpeed;
    if (GetState() == ApuStarting)
        Output.ApuEgtOut *= speed > 40.0 ? speed / 10.0 : speed / 50.0;
    else
        Output.ApuEgtOut *= 1.07;
    WriteOutputs(true);
}

void KWP0001_02_Apu::WriteOutputsForType(int type)
{
    if (IsA330(type))
        WriteOutputsA330();
    else if (IsA320(type))
        WriteOutputsA320();
}

void KWP0001_02_Apu::EgtLimitA330()
{
    AircraftStateArea& a = Record->aircraftState;
    // The factor is 1 up to 30 deg C and falls to 0 at 40. At 15 deg C and 100 % speed the limit
    // is 650 + 0 + 50 = 700; at 50 % it is 650 + 275 + 50 = 975.
    const double f = Clamp(0.0, (40.0 - a.apuAmbientTemperature) / 10.0, 1.0);
    EgtLimit = Clamp(500.0, 650.0 + 5.5 * (100.0 - a.apuSpeed) + 50.0 * f, 1300.0);
    a.apuEgtLimit = EgtLimit;
}

void KWP0001_02_Apu::EgtLimitA320()
{
    AircraftStateArea& a = Record->aircraftState;
    // At 100 % speed the formula gives 690, which is raised to 720; 15 deg C then adds 7.5 for a
    // limit of 727.5.
    const double y = Clamp(720.0, 1038.0 - 3.48 * a.apuSpeed, 1038.0);
    EgtLimit = Clamp(500.0, a.apuAmbientTemperature / 2.0 + y, 1038.0);
    a.apuEgtLimit = EgtLimit;
}

void KWP0001_02_Apu::ReportStateChange()
{
    static const char* const kTexts[] = {"APU Starting", "APU Running", "APU Stopping"};
    const std::int32_t state = GetState();
    // The state indexes the table directly, so the state values must follow its order from 0.
    // Other states pass without a message but are still remembered, so a later start is reported
    // again.
    if (state != LastState && state >= ApuStarting && state <= ApuStopping)
        StartMessage->Report(kSource, kTexts[state]);
    LastState = state;
}

void KWP0001_02_Apu::WriteStateFlags()
{
    AircraftStateArea& a = Record->aircraftState;
    a.apuRunningFlag = GetState() == ApuRunning;
    a.apuBleedDemand = BleedDemand;
}

void KWP0001_02_Apu::UpdateDebugPage()
{
    if (Record->options.dataScreenPage != kDebugPageId)
        return;
    static const char* const kStates[] = {"APU STARTING", "APU RUNNING", "APU STOPPING"};
    const std::int32_t state = GetState();
    char text[16];
    std::strncpy(text, state >= ApuStarting && state <= ApuStopping ? kStates[state] : "APU --------",
                 sizeof text - 1);
    // strncpy adds no terminator when the text fills the space, so one is set here.
    text[sizeof text - 1] = '\0';
    const AircraftStateArea& a = Record->aircraftState;
    Page.WriteText(0, "  APU ");
    Page.WriteString(2, "STATE ... %s", text);
    // Fuel flow is stored per second and shown per hour: 0.03 appears as 108.
    Page.WriteDouble(3, "FF ... %5.2f", a.apuFuelFlow * 3600.0);
    Page.WriteDouble(4, "RPM ... %5.2f", a.apuSpeedOut);
}

void KWP0001_02_Apu::UpdateInop()
{
    // The entry follows the current condition on each step, so it goes as soon as the fault has
    // cleared and the fire button is out.
    if (Fault || FirePushButton)
        Inop->Add("APU", kInopId);
    else
        Inop->Remove(kInopId);
}
