/*
 * Turns mode buttons, green pressure, ground contact, spoilers and bus deceleration into one brake
 * demand in the shared record. Update handles the reposition, parking brake and pressure lamp
 * first, then stops in Reset if the load has no power. With power it goes on to the mode, ground
 * contact and the rejected-take-off timer, and RunStateMachine comes after them because it reads
 * all three results. State and Mode carry over between steps, while GreenOk, OnGround and
 * BrakingNow are also read early in a step, before they are refreshed.
 */
#include "systems/KWP0001_02_AutoBrake.h"

#include "core/BusSignals.h"
#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

// The three-entry tables are indexed by AutoBrakeMode Lo, Med and Max (0 to 2). None is 3 and lies
// past their end, so a lookup needs a range check first, as in ModeDemand and DecelLamp.
constexpr double kModeDemand[3] = {0.5, 0.75, 0.9};
// Braking time and deceleration beyond which a mode's deceleration lamp lights.
constexpr double kDecelLampTime[3] = {8.0, 5.0, 1.0};
constexpr double kDecelLampAccel[3] = {-1.024128, -1.792224, -2.01168};
constexpr int kDecelLamp[3] = {9, 11, 13};
constexpr int kModeLamp[3] = {10, 12, 14};
constexpr int kPressureLamp = 1;
constexpr int kBrakesHotLamp = 17;
constexpr int kBrakeFanLamp = 18;
constexpr double kAccumulatorHold = 43200.0; // s
constexpr double kRtoArmTime = 40.0;         // s

} // namespace

void KWP0001_02_AutoBrake::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "KW-P-00001-02_AutoBrake",
                          {"%Z% KW-P-00001-02 KW-P-0001-02-7022 KWP0001_02_AutoBrake.cpp $Revision: 1.9 $",
                           "%Z% KW-P-00001-02 KW-P-0001-02-7022 AutoBrake.h $Revision: 1.3 $",
                           "%Z% KW-P-00001-02 KW-P-0001-02-7022 AutoBrakeOut.h $Revision: 1.2 $"});
}

KWP0001_02_AutoBrake::KWP0001_02_AutoBrake(GenericSimSharedMemory* record) : Record(record)
{
    for (KW_Remember& edge : ButtonEdges)
        edge.SetBool(false);
    RepositionEdge.SetBool(false);
    Initialise();
}

KWP0001_02_AutoBrake::~KWP0001_02_AutoBrake() = default;

// Lamps has to be bound before Reset, which writes through it. The values set afterwards start a
// new unit with a charged accumulator that lasts 3600 s without green pressure.
void KWP0001_02_AutoBrake::Initialise()
{
    RegisterVersion();
    StartMessage = std::make_unique<KWP0001_02_InitMessage>(Record, kMessageSlot);
    StartMessage->SetIdentity("KWP0001_02_AutoBrake", "Version 1.4", "RTO version");
    Lamps = Record ? Record->mcduFms.gearLamps : nullptr;
    Panel = Record ? &Record->panels.gearLeverUp : nullptr;
    Power.SetUp(Record, kLoad);
    if (Record)
        Reset();
    DataBus = std::make_unique<KWP0001_02_ArincBus>(1, Record ? &Record->buses[0] : nullptr);
    Mode = None;
    AccumulatorTime = 3600.0;
    AccumulatorCharged = true;
    Inop = std::make_unique<InopSystem>(Record);
}

// Needs a record; Initialise and Update check for one before calling. The accumulator charge and
// its remaining time are left alone, so they outlast a power loss.
void KWP0001_02_AutoBrake::Reset()
{
    UpdateLamps(None);
    ParkingBrakeDemand();
    BrakingTime = 0.0;
    State = Unpowered;
    Mode = None;
    OnGround = false;
    AirborneTime = 0.0;
    RtoTimer = 0.0;
    BrakesHot = false;
    FansOn = false;
    BrakingNow = false;
    Record->aircraftState.autoBrakeActive = 0;
    SetPressureFlags(false, false);
}

void KWP0001_02_AutoBrake::Update(double dt)
{
    TimeStep = dt;
    if (!Record || Record->requests.frozen)
        return;
    AircraftStateArea& a = Record->aircraftState;
    CheckReposition();
    const double park = ParkingBrakeDemand();
    UpdateBrakePressureLamp();
    if (!Power.UpdatePower()) {
        Reset();
        return;
    }
    Mode = SelectMode();
    UpdateGround();
    RtoArmed = UpdateRtoTimer();
    const double automatic = RunStateMachine();
    // Clamp takes the value between its two limits: MAX with the parking brake set gives 0.9 + 1.0
    // = 1.9, held to 1.0.
    const double demand = Clamp(0.0, automatic + park, 1.0);
    BrakingNow = demand > 0.1;
    a.brakeCommand1 = demand;
    a.brakeCommand2 = demand;
    a.brakeCommand3 = demand;
    UpdateLamps(Mode);
    a.autoBrakeActive = State == Armed || State == Braking || State == Rto;
    a.autoBrakeMode = Mode;
    SetPressureFlags(GreenOk, GreenOk);
    UpdateBrakeTemperatures();
    UpdateInop();
    a.autoBrakeState = State;
}

void KWP0001_02_AutoBrake::CheckReposition()
{
    RepositionEdge.SetBool(Record->requests.repositionPending != 0);
    if (!RepositionEdge.IsRisingEdge(true))
        return;
    BrakingTime = 0.0;
    State = Unpowered;
    Mode = None;
    const std::int32_t phase = Record->requests.repositionPhase;
    if (phase == 0 || phase == 1 || phase == 3 || OnGround) {
        OnGround = true;
        AirborneTime = 0.0;
        // A head start of 30 s towards kRtoArmTime: with an engine running on the ground, rejected
        // take-off arms a little over 10 s after the reposition.
        RtoTimer = 30.0;
    } else {
        OnGround = false;
        AirborneTime = 20.0;
        RtoTimer = 0.0;
    }
}

// The returned demand depends on ground contact and the lever alone; the parkingBrakeOn indication
// also needs green pressure or a charged accumulator.
double KWP0001_02_AutoBrake::ParkingBrakeDemand()
{
    const bool parked = OnGround && Record->panels.parkingBrakeSet != 0;
    Record->aircraftState.parkingBrakeOn = parked && (AccumulatorCharged || GreenOk);
    return parked ? 1.0 : 0.0;
}

double KWP0001_02_AutoBrake::ToeBrake(bool left)
{
    const PilotInputArea& p = Record->pilotInputs;
    return left ? InputCheck.Limit(p.leftToeBrake, PilotInputArea::kToeBrakeRange, "left toe brake", 0)
                : InputCheck.Limit(p.rightToeBrake, PilotInputArea::kToeBrakeRange, "right toe brake", 1);
}

void KWP0001_02_AutoBrake::UpdateBrakePressureLamp()
{
    const bool pedals = ToeBrake(true) > 0.2 || ToeBrake(false) > 0.2;
    bool x;
    if (!Power.UpdatePower())
        x = Record->panels.parkingBrakeSet != 0;
    else
        x = Record->aircraftState.parkingBrakeOn || BrakingNow || pedals;
    Lamps[kPressureLamp] = x && (AccumulatorCharged || GreenOk);
}

// Pressing the button of the selected mode deselects it: in Med, MED gives None and MAX gives Max.
// All three buttons are sampled before an edge is tested, so the early return skips no sample.
std::int32_t KWP0001_02_AutoBrake::SelectMode()
{
    const std::uint8_t buttons[3] = {Record->panels.autoBrakeLoButton, Record->panels.autoBrakeMedButton,
                                     Record->panels.autoBrakeMaxButton};
    for (int b = 0; b < 3; ++b)
        ButtonEdges[b].SetBool(buttons[b] != 0);
    // The first button pressed counts; a later one keeps its edge for the next step.
    for (int b = 0; b < 3; ++b)
        if (ButtonEdges[b].IsRisingEdge(true))
            return Mode == b ? None : b;
    return Mode;
}

void KWP0001_02_AutoBrake::UpdateGround()
{
    const AircraftStateArea& a = Record->aircraftState;
    OnGround = a.gearOnGroundPowered[1] && a.gearOnGroundPowered[2];
    AirborneTime = OnGround ? 0.0 : AirborneTime + TimeStep;
}

// The timer restarts from zero in the air or with both engines stopped, then adds this step.
// Exactly 40 s does not arm yet.
bool KWP0001_02_AutoBrake::UpdateRtoTimer()
{
    const AircraftStateArea& a = Record->aircraftState;
    NoEngineRunning = !a.engine1Running && !a.engine2Running;
    if ((NoEngineRunning && OnGround) || !OnGround)
        RtoTimer = 0.0;
    RtoTimer += TimeStep;
    return RtoTimer > kRtoArmTime;
}

// Returns the automatic demand. Deselection, lost arm conditions and Disarm are applied before the
// switch and so act in the same step, whereas a state entered inside the switch acts from the next
// one.
double KWP0001_02_AutoBrake::RunStateMachine()
{
    const AircraftStateArea& a = Record->aircraftState;
    double result = 0.0;
    if (Mode == None)
        State = Off;
    // Evaluated even with no mode selected, because ArmConditions also refreshes the accumulator,
    // GreenOk and the measured deceleration.
    if (!ArmConditions()) {
        State = Off;
        Mode = None;
    }
    SurfacesDeployed = a.spoilerLeft > 5.0 && a.spoilerRight > 5.0;
    if (Disarm()) {
        State = Off;
        Mode = None;
        RtoArmed = false;
    }
    // Cleared only after Disarm, which needs the previous step's value to notice spoilers stowed
    // during a rejected take-off.
    RtoBraking = false;
    switch (State) {
    case Off:
        // Armed or Rto is chosen on leaving Off. A mode picked after 20 s of ground running goes
        // to Armed and stays there when the timer passes 40 s; one picked at 50 s goes to Rto.
        if (RtoArmed) {
            if (Mode != None)
                State = Rto;
        } else if (Mode != None) {
            State = Armed;
        }
        BrakingTime = 0.0;
        break;
    case Armed:
        BrakingTime = 0.0;
        if (OnGround && SurfacesDeployed)
            State = Braking;
        break;
    case Braking:
        // After a bounce this step still returns its demand; Armed then zeroes BrakingTime, so the
        // deceleration lamp delay starts again.
        if (!OnGround)
            State = Armed;
        result = ModeDemand();
        break;
    case Unpowered:
        if (Power.UpdatePower())
            State = Off;
        break;
    case Rto:
        if (SurfacesDeployed) {
            RtoBraking = true;
            result = ModeDemand();
        }
        break;
    default:
        break;
    }
    return result;
}

// Also advances BrakingTime, which DecelLamp reads, so it must run once per braking step.
double KWP0001_02_AutoBrake::ModeDemand()
{
    if (Mode < Lo || Mode > Max)
        return 0.0;
    BrakingTime += TimeStep;
    return kModeDemand[Mode];
}

// Any toe brake input above zero ends braking, so 0.01 is enough here, while the pressure lamp
// needs more than 0.2.
bool KWP0001_02_AutoBrake::Disarm()
{
    const bool toeBrake = ToeBrake(false) != 0.0 || ToeBrake(true) != 0.0;
    return (AirborneTime > 10.0 && State == Rto) || (RtoBraking && !SurfacesDeployed) ||
           ((State == Braking || RtoBraking) && toeBrake);
}

// Green pressure above 100 renews the accumulator hold of 43200 s (12 h); without it the time runs
// down until the charge is lost. The charge does not enter the result: arming needs green pressure
// itself.
bool KWP0001_02_AutoBrake::ArmConditions()
{
    const double green = Record->aircraftState.hydSystemOutputs[0].pressure;
    if (green > 100.0) {
        AccumulatorCharged = true;
        AccumulatorTime = kAccumulatorHold;
    }
    AccumulatorTime -= TimeStep;
    if (AccumulatorTime < 0.0)
        AccumulatorCharged = false;
    GreenOk = green > 100.0;
    DecelValid = ReadDeceleration();
    return GreenOk && DecelValid;
}

// Only a missing acceleration fails, and MeasuredDecel then keeps its last value. A ground speed
// that is missing or not above 5 gives 0, which keeps the deceleration lamps dark at standstill.
bool KWP0001_02_AutoBrake::ReadDeceleration()
{
    double groundSpeed = 0.0;
    const bool speedRead =
        DataBus->GetSignal(bussignal::kGroundSpeed, &groundSpeed, KWP0001_02_ArincBus::kTypeDouble);
    const double factor = speedRead && groundSpeed > 5.0 ? 1.0 : 0.0;
    double accel = 0.0;
    if (!DataBus->GetSignal(bussignal::kLongAccel, &accel, KWP0001_02_ArincBus::kTypeDouble))
        return false;
    MeasuredDecel = accel * MathConstants::kGravity * factor;
    return true;
}

// In LO, more than 8 s of braking at -1.1 lights the lamp; -1.0 does not.
bool KWP0001_02_AutoBrake::DecelLamp(std::int32_t mode) const
{
    if (mode < Lo || mode > Max)
        return false;
    return BrakingTime > kDecelLampTime[mode] && MeasuredDecel < kDecelLampAccel[mode];
}

void KWP0001_02_AutoBrake::UpdateLamps(std::int32_t mode)
{
    if (!Lamps)
        return;
    const bool test =
        Record->annunciatorLightTest && Record->aircraftState.electricalBuses[elecbus::Dc1].powered;
    const bool d = DecelLamp(mode);
    for (int m = 0; m < 3; ++m) {
        Lamps[kDecelLamp[m]] = test || (d && mode == m);
        Lamps[kModeLamp[m]] = test || mode == m;
    }
    Lamps[kBrakesHotLamp] = test || BrakesHot;
    Lamps[kBrakeFanLamp] = test || FansOn;
}

void KWP0001_02_AutoBrake::SetPressureFlags(bool okA, bool okB)
{
    Record->aircraftState.brakePressureLowA = !okA;
    Record->aircraftState.brakePressureLowB = !okB;
}

void KWP0001_02_AutoBrake::UpdateBrakeTemperatures()
{
    FansOn = Record->panels.brakeFansOn != 0;
    // Cleared first, so one wheel above 300 sets it and it drops once none is.
    BrakesHot = false;
    for (const WheelOutputRecord& w : Record->aircraftState.wheelOutputs)
        BrakesHot = BrakesHot || w.brakeTemperature > 300.0;
}

void KWP0001_02_AutoBrake::UpdateInop()
{
    const AircraftStateArea& a = Record->aircraftState;
    if (!a.hydSystemStatus[0].pressureNormal && !a.weightOnWheels1 && !a.weightOnWheels2) {
        Inop->Add("AUTO BRK", kAutoBrkInop);
        Inop->Add("NORM BRK", kNormBrkInop);
    } else {
        Inop->Remove(kAutoBrkInop);
        Inop->Remove(kNormBrkInop);
    }
}
