/*
 * Runs the flight controls one model step at a time: it decides which computers operate, steps
 * three control channels, drives the surfaces from their commands and writes the results to the
 * shared record. Pilot, autopilot, electrical and hydraulic data come in through that record, and
 * positions written in one step are read back in the next. Update fixes the order, because the
 * channels must have stepped before their commands reach the servos. PostInitialise has to succeed
 * first, and it needs a record.
 */
#include "flightcontrols/FlightControlSystem.h"

#include "core/InopSystem.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/RevisionRegistry.h"
#include "core/Units.h"
#include "core/record/ElectricalBusRecord.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightcontrols/KWP0001_02_StabTrim.h"
#include "flightcontrols/PowerControlUnit.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Seconds, in the index order of flightComputers. SelfTest is reported from 1.0 s on, so the two
// SECs, at 0.4 and 0.1 s, go from PowerUp straight to Operating.
constexpr double kSelfTestDuration[FlightControlSystem::kComputers] = {8.1, 7.5, 8.4, 0.4, 0.1};
// Index into electricalLoads for each channel: PostInitialise reads the channel's buses there and
// SetChannelLoad writes its draw there.
constexpr int kChannelLoad[FlightControlSystem::kChannels] = {7, 8, 9};
// A330 electrical buses.
constexpr int kLoadCount = 76;
constexpr int kDebugPage = 2;

// One inoperative-system line tied to a computer. Lines are removed by id alone, so ids must
// differ; several lines may share a computer, as the loss of SEC 1 lists three.
struct InopEntry
{
    const char* name;
    int id;
    int computer;
};

constexpr InopEntry kComputerEntries[] = {
    {"PRIM 1", 327287, FlightControlSystem::Prim1},
    {"PRIM 2", 764242, FlightControlSystem::Prim2},
    {"PRIM 3", 7342645, FlightControlSystem::Prim3},
    {"SEC 1", 373424, FlightControlSystem::Sec1},
    {"RUD TRIM 1", 373421, FlightControlSystem::Sec1},
    {"RUD TRV LIM 1", 373422, FlightControlSystem::Sec1},
    {"SEC 2", 455324, FlightControlSystem::Sec2},
    {"RUD TRIM 2", 373121, FlightControlSystem::Sec2},
    {"RUD TRV LIM 2", 373122, FlightControlSystem::Sec2},
};
constexpr int kYawDamper1Id = 1445345;
constexpr int kYawDamper2Id = 14425345;
constexpr int kPartSpoilersId = 7856334;
constexpr int kProtectionId = 84563232;

} // namespace

FlightControlSystem::FlightControlSystem(GenericSimSharedMemory* sharedRecord) : record(sharedRecord)
{
    constructing = true;
    initialised = PostInitialise();
    startMessage = std::make_unique<KWP0001_02_InitMessage>(record, kMessageSlot);
    startMessage->SetIdentity("FCS", "Version 2.2", "Aileron lock out");
    RegisterVersion();
    constructing = false;
}

FlightControlSystem::~FlightControlSystem() = default;

void FlightControlSystem::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(
        registered, "Flight Control System",
        {"%Z% KW-P-00001-02 ZZ-FLIGHTCONTROLS-001 FlightControlSystem.cpp $Revision: 2.2 $",
         "%Z% KW-P-00001-02 KW-P-0001-02-7009:01 FlightControlSystem.h $Revision: 1.6 $",
         "%Z% KW-P-00001-02 KW-P-0001-02-7010 KWP0001_02_FlightControlComputer.cpp $Revision: 1.9 $"});
}

// A repeated call returns true without rebuilding, so running channels keep their state. Without a
// record it returns false before creating the computers, which is why SetTrimMode tests each
// pointer.
bool FlightControlSystem::PostInitialise()
{
    if (initialised)
        return true;
    if (!record)
        return false;
    const PowerControlUnitParameters servo{30.0, -30.0, 0.05, 0.001};
    for (int i = 0; i < kChannels; ++i) {
        elevatorServo[i] = std::make_unique<PowerControlUnit>(servo);
        aileronServo[i] = std::make_unique<PowerControlUnit>(servo);
        rudderServo[i] = std::make_unique<PowerControlUnit>(servo);
        elevatorServo[i]->Hold(0.0);
        aileronServo[i]->Hold(0.0);
        rudderServo[i]->Hold(0.0);
        computer[i] = std::make_unique<KWP0001_02_FlightControlComputer>(record, i);
        channelElevator[i] = channelAileron[i] = channelRudder[i] = 0.0;
    }
    elevator = aileron = rudder = 0.0;
    leftSpoilers = rightSpoilers = 0.0;
    rollSpoilerGain = 2.3;
    hydraulicThreshold = 100.0;
    stabTrim = std::make_unique<KWP0001_02_StabTrim>(record);
    for (int i = 0; i < kChannels; ++i) {
        // The bus numbers are copied once here; a later change of the load entry in the record
        // does not reach the channel.
        const ElectricalLoadRecord& load = record->aircraftState.electricalLoads[kChannelLoad[i]];
        primaryBus[i] = load.primaryBus;
        alternateBus[i] = load.alternateBus;
    }
    for (int c = 0; c < kComputers; ++c) {
        FlightComputerStatus& entry = record->aircraftState.flightComputers[c];
        entry.selfTestDuration = kSelfTestDuration[c];
        entry.elapsed = 0.0;
    }
    inop = std::make_unique<InopSystem>(record);
    stepEnabled = true;
    // StepComputers flips this before testing it, so the first step takes the computer-power
    // branch.
    lightPhase = true;
    initialised = true;
    return true;
}

void FlightControlSystem::SetTrimMode(bool on)
{
    for (auto& fcc : computer) {
        if (!fcc)
            continue;
        if (on)
            fcc->EnterTrim();
        else
            fcc->LeaveTrim();
    }
}

// A bus number outside 0 to kCount - 1 reads as unpowered instead of indexing past the array.
bool FlightControlSystem::BusPowered(int bus) const
{
    return bus >= 0 && bus < elecbus::kCount && record->aircraftState.electricalBuses[bus].powered != 0;
}

bool FlightControlSystem::OnGround() const
{
    const AircraftStateArea& a = record->aircraftState;
    return a.onGround != 0 || a.weightOnWheels1 != 0 || a.weightOnWheels2 != 0;
}

bool FlightControlSystem::MainGearOnGround() const
{
    const AircraftStateArea& a = record->aircraftState;
    return a.weightOnWheels1 != 0 || a.weightOnWheels2 != 0;
}

void FlightControlSystem::Update(double stepDt)
{
    // Drawn before the frozen check, so the page still refreshes while the model is frozen; its
    // values are those of the last completed step.
    ShowDebugPage();
    if (!stepEnabled || !record || record->requests.frozen != 0)
        return;
    dt = stepDt;
    const FlightComputerStatus* status = record->aircraftState.flightComputers;
    // Both flags are taken before StepComputers changes any state, so a computer that comes up or
    // drops out in this step affects the law request, rudder trim and travel limit in the next
    // one.
    anySecOperating = status[Sec1].state == Operating || status[Sec2].state == Operating;
    anyPrimOperating = status[Prim1].state == Operating || status[Prim2].state == Operating ||
                       status[Prim3].state == Operating;

    StepComputers();
    UpdateSurfaces();
    stabTrim->Update(dt);
    WriteOutputs();
    // Runs after UpdateSurfaces, so the ground spoilers respond to latches set in the previous
    // step.
    UpdateGroundSpoilerLatches();
    UpdateInopList();
    ResetStartingChannels();
    // The requests are not cleared here: while one stands, the laws are reset and the self-tests
    // completed in every step.
    if (record->requests.panelRequest4 != 0)
        CompleteSelfTests();
    if (record->requests.repositionPending != 0)
        CompleteSelfTests();
    VoteModes();
}

// Picks one law for the three channels. With a PRIM operating, the bit of value 8 in
// flapStatusBits decides: 4 leaves it clear and gives NORMAL, 12 has it set and gives ALTERNATE
// with the gear lever up, otherwise DIRECT. With a SEC but no PRIM the request is DIRECT, with
// neither it is UNPOWERED.
int FlightControlSystem::LawRequest() const
{
    if (anyPrimOperating) {
        if ((record->aircraftState.flapStatusBits & 8) == 0)
            return FccNormal;
        return record->panels.gearLeverUp != 0 ? FccAlternate : FccDirect;
    }
    return anySecOperating ? FccDirect : FccUnpowered;
}

void FlightControlSystem::StepComputers()
{
    // Splits the slower work into two halves, each done on every second step; StepComputerStatus
    // relies on this with its 2.0 * dt.
    lightPhase = !lightPhase;
    if (!record || record->requests.frozen != 0)
        return;
    const int request = LawRequest();
    const PilotInputArea& pilot = record->pilotInputs;
    const double column = inputCheck.Limit(pilot.pitchInput, PilotInputArea::kColumnRange, "column", 0);
    const double wheel = inputCheck.Limit(pilot.rollInput, PilotInputArea::kWheelRange, "wheel", 1);
    const double pedals = inputCheck.Limit(pilot.yawInput, PilotInputArea::kPedalsRange, "pedals", 2);
    const AutoflightInterfaceArea& af = record->autoflight;
    for (int i = 0; i < kChannels; ++i) {
        channelPowered[i] = BusPowered(primaryBus[i]) || BusPowered(alternateBus[i]);
        channelHydraulics[i] = record->aircraftState.hydSystemOutputs[i].pressure > hydraulicThreshold;
        FccInputs in;
        in.column = column;
        in.wheel = wheel;
        // This is the trim of the previous step, since UpdateRudderTrim runs at the end of this
        // method.
        in.pedals = pedals + rudderTrim;
        in.apPitch = af.apPitchCommand;
        in.apRoll = af.apRollCommand;
        in.apYaw = af.apYawCommand;
        in.apPitchUpperLimit = af.apPitchUpperLimit;
        in.apPitchLowerLimit = af.apPitchLowerLimit;
        in.powered = channelPowered[i];
        in.hydraulics = channelHydraulics[i];
        in.apEngaged = af.autopilot1Engaged != 0 || af.autopilot2Engaged != 0;
        in.lawRequest = request;
        computer[i]->Step(dt, in);
    }

    // The timer counts uninterrupted large deflection; one step within both limits starts it again
    // from 0. The flag needs more than 10 s once flightPhase is set, more than 1 s otherwise.
    if (std::fabs(wheel) > 35.0 || std::fabs(column) > 23.0)
        stickOverrideTimer += dt;
    else
        stickOverrideTimer = 0.0;
    record->aircraftState.stickOverride = stickOverrideTimer > (flightPhase ? 10.0 : 1.0) ? 1 : 0;

    if (lightPhase) {
        LampTest();
        UpdateStickLights();
    } else {
        UpdateComputerPower();
        UpdateSlatRetractionInhibit();
    }

    const bool anyPowered = channelPowered[0] || channelPowered[1] || channelPowered[2];
    const AircraftStateArea& a = record->aircraftState;
    // Cleared before UpdateSurfaces asks GroundSpoilerDeploy, so without channel power or with an
    // engine stopped the ground spoilers do not deploy in this step.
    if (!anyPowered || !(a.engine1Running != 0 && a.engine2Running != 0))
        ClearGroundSpoilerLatches();
    UpdateRudderTrim();
}

// Steps the five computer states, then refreshes their lights and the rudder trim text. The
// computers share buses: losing DcEss takes out PRIM 1 and SEC 1, losing Dc2 takes out PRIM 3 and
// SEC 2, and losing Dc1 takes out PRIM 2 alone.
void FlightControlSystem::UpdateComputerPower()
{
    McduFmsExchangeArea& lights = record->mcduFms;
    const bool batBus = BusPowered(elecbus::DcBat);
    const CockpitPanelArea& panel = record->panels;
    const SystemStatusArea& faults = record->systemStatus;
    FlightComputerStatus* status = record->aircraftState.flightComputers;
    // Each computer follows its own supply, pushbutton and fault input, whatever the lights do.
    StepComputerStatus(status[Prim1], BusPowered(elecbus::DcEss), panel.resetPanelSwitch1 != 0,
                       faults.malfunctions35[13].active != 0);
    // The switch numbers do not follow the computer order: PRIM 2 is on switch 3, and switch 2
    // belongs to SEC 1.
    StepComputerStatus(status[Prim2], BusPowered(elecbus::Dc1), panel.resetPanelSwitch3 != 0, false);
    StepComputerStatus(status[Prim3], BusPowered(elecbus::Dc2), panel.resetPanelSwitch4 != 0, false);
    StepComputerStatus(status[Sec1], BusPowered(elecbus::DcEss), panel.resetPanelSwitch2 != 0, false);
    StepComputerStatus(status[Sec2], BusPowered(elecbus::Dc2), panel.resetPanelSwitch5 != 0,
                       faults.malfunctions35[14].active != 0);

    // Both pointer arrays must keep the index order of status, because the loops below pair them
    // by index.
    std::uint8_t* const faultLights[kComputers] = {&lights.prim1FaultLight, &lights.prim2FaultLight,
                                                   &lights.prim3FaultLight, &lights.sec1FaultLight,
                                                   &lights.sec2FaultLight};
    std::uint8_t* const offLights[kComputers] = {&lights.prim1OffLight, &lights.prim2OffLight,
                                                 &lights.prim3OffLight, &lights.sec1OffLight,
                                                 &lights.sec2OffLight};
    if (!batBus) {
        for (int c = 0; c < kComputers; ++c)
            *faultLights[c] = *offLights[c] = 0;
        std::memset(lights.rudderTrimText, ' ', sizeof(lights.rudderTrimText));
        return;
    }
    for (int c = 0; c < kComputers; ++c) {
        const int state = status[c].state;
        *faultLights[c] = state == PowerUp || state == SelfTest ? 1 : 0;
        *offLights[c] = state == SwitchedOff ? 1 : 0;
    }
    const double magnitude = std::fabs(rudderTrim);
    // One byte more than the field, for the terminator that snprintf writes; the field itself gets
    // the characters without it. A trim of 2.5 formats as L2.5 and -12.3 as R12.3.
    char text[sizeof(lights.rudderTrimText) + 1];
    if (magnitude < 0.1)
        std::snprintf(text, sizeof(text), " 00.0");
    else
        std::snprintf(text, sizeof(text), "%c%03.1f", rudderTrim > 0.0 ? 'L' : 'R', magnitude);
    std::memset(lights.rudderTrimText, 0, sizeof(lights.rudderTrimText));
    std::memcpy(lights.rudderTrimText, text, std::strlen(text));
    record->aircraftState.rudderTrimWhole = static_cast<std::int32_t>(rudderTrim);
}

// Tests supply first, then pushbutton, then self-test time. Losing supply or switching off sets
// elapsed to 0, so the whole test runs again afterwards. With dt 0.05 each call adds 0.1, so PRIM
// 1 is in PowerUp for about 1 s and in SelfTest until about 8.1 s.
void FlightControlSystem::StepComputerStatus(FlightComputerStatus& entry, bool powered, bool on, bool fault)
{
    if (!powered) {
        entry.state = Unpowered;
        entry.elapsed = 0.0;
        return;
    }
    if (!on) {
        entry.state = SwitchedOff;
        entry.elapsed = 0.0;
        return;
    }
    const double elapsed = entry.elapsed;
    if (elapsed >= entry.selfTestDuration) {
        if (!fault) {
            entry.state = Operating;
        } else {
            // A fault sends the computer back to the start of its test; while the fault lasts it
            // repeats the cycle and does not reach Operating.
            entry.state = PowerUp;
            entry.elapsed = 0.0;
        }
        return;
    }
    entry.state = elapsed >= 1.0 ? SelfTest : PowerUp;
    // The status step runs on every other model step.
    entry.elapsed = elapsed + 2.0 * dt;
}

void FlightControlSystem::LampTest()
{
    const std::uint8_t test = BusPowered(elecbus::DcBat) && record->annunciatorLightTest != 0 ? 1 : 0;
    McduFmsExchangeArea& lights = record->mcduFms;
    lights.fctlLampTest1 = test;
    lights.fctlLampTest2 = test;
    lights.rudderTrimLampTest = test;
    lights.captainStickLampTest = test;
    lights.firstOfficerStickLampTest = test;
}

// The deflection lights are written only with the battery bus powered and otherwise keep their
// last value, while the lamp test falls back to 0. Both sides show the same pilot input, without a
// dead band.
void FlightControlSystem::UpdateStickLights()
{
    McduFmsExchangeArea& lights = record->mcduFms;
    std::uint8_t test = 0;
    if (BusPowered(elecbus::DcBat)) {
        const bool deflected =
            std::fabs(record->pilotInputs.pitchInput) > 0.0 || std::fabs(record->pilotInputs.rollInput) > 0.0;
        lights.captainStickDeflected = deflected ? 1 : 0;
        lights.firstOfficerStickDeflected = deflected ? 1 : 0;
        test = record->annunciatorLightTest != 0 ? 1 : 0;
    }
    lights.captainGlareLampTest[0] = lights.captainGlareLampTest[1] = test;
    lights.firstOfficerGlareLampTest[0] = lights.firstOfficerGlareLampTest[1] = test;
}

// One computer below its alpha-protection speed is enough to inhibit retraction. With weight on a
// main wheel, or with the channels all voted DIRECT in the previous step, the inhibit is dropped.
void FlightControlSystem::UpdateSlatRetractionInhibit()
{
    AircraftStateArea& a = record->aircraftState;
    if (MainGearOnGround() || a.allChannelsDirect != 0) {
        a.slatRetractionInhibit = 0;
        return;
    }
    bool below = false;
    for (const auto& fcc : computer)
        below = below || fcc->IsBelowAlphaProtSpeed();
    a.slatRetractionInhibit = below ? 1 : 0;
}

// Turns the channel commands into surface positions. A channel with pressure drives its servo; one
// without is held at the surface position published in the previous step, so its own command has
// no effect. With no pressure anywhere, the Droop results replace the held positions.
void FlightControlSystem::UpdateSurfaces()
{
    const AircraftStateArea& a = record->aircraftState;
    const double tas = a.airDataTrueAirspeed;
    bool anyHydraulics = false;
    for (int i = 0; i < kChannels; ++i) {
        if (channelHydraulics[i]) {
            anyHydraulics = true;
            channelElevator[i] = elevatorServo[i]->Drive(computer[i]->GetElevatorCommand(), dt, tas);
            channelAileron[i] = aileronServo[i]->Drive(computer[i]->GetAileronCommand(), dt, tas);
            channelRudder[i] = rudderServo[i]->Drive(computer[i]->GetRudderCommand(), dt, tas);
        } else {
            channelElevator[i] = elevatorServo[i]->Hold(a.elevatorPosition);
            channelAileron[i] = aileronServo[i]->Hold(a.aileronPosition);
            channelRudder[i] = rudderServo[i]->Hold(a.rudderPosition);
        }
    }
    if (!anyHydraulics) {
        for (int i = 0; i < kChannels; ++i) {
            channelElevator[i] = elevatorServo[i]->Droop(tas);
            channelAileron[i] = aileronServo[i]->Droop(tas);
            channelRudder[i] = rudderServo[i]->Droop(tas);
        }
    }
    elevator = (channelElevator[0] + channelElevator[1] + channelElevator[2]) / 3.0;
    aileron = (channelAileron[0] + channelAileron[1] + channelAileron[2]) / 3.0;
    UpdateSpoilers();
    const double limit = RudderTravelLimit();
    rudder = Clamp(-limit, (channelRudder[0] + channelRudder[1] + channelRudder[2]) / 3.0, limit);
}

// With slats retracted (mean up to 0.2) the limit falls with speed: 30 up to 150 kt, 30 - 100 *
// 0.085 = 21.5 at 250 kt, and 4 from about 456 kt. That schedule needs a SEC; without one the last
// limit stays in the record and is returned. Extended slats give 30 with or without a SEC.
double FlightControlSystem::RudderTravelLimit()
{
    AircraftStateArea& a = record->aircraftState;
    if (0.5 * (a.slatLeft + a.slatRight) <= 0.2) {
        if (anySecOperating) {
            const double v = a.trueAirspeed * Units::kKnotsPerMpsLegacy;
            const double limit = v >= 150.0 ? 30.0 - (v - 150.0) * 0.085 : 30.0;
            a.rudderTravelLimit = Clamp(4.0, limit, 30.0);
        }
    } else {
        a.rudderTravelLimit = 30.0;
    }
    return a.rudderTravelLimit;
}

// Needs the new aileron value. Roll adds to the speed brake on one side and subtracts on the
// other. At 250 kt the dead band is 1.85, so an aileron of 11.85 leaves 10 and gives 23: without
// speed brake the left side goes to 23 and the right is clamped to 0; with half brake (22.5) they
// reach 45 and 0.
void FlightControlSystem::UpdateSpoilers()
{
    const double v = record->aircraftState.trueAirspeed * Units::kKnotsPerMpsLegacy;
    rollSpoilerDeadBand = Clamp(1.0, v >= 150.0 ? 1.0 + (v - 150.0) * 0.0085 : 1.0, 3.0);
    const double magnitude = std::fabs(aileron);
    const double excess = magnitude >= rollSpoilerDeadBand ? magnitude - rollSpoilerDeadBand : 0.0;
    const double s = aileron > 0.0 ? 1.0 : -1.0;
    const double sb = SpeedBrakeDeflection();
    leftSpoilers = Clamp(0.0, sb + s * excess * rollSpoilerGain, 45.0);
    rightSpoilers = Clamp(0.0, sb - s * excess * rollSpoilerGain, 45.0);
}

// Lever position 0 arms the ground spoilers, 2 to 5 extend in quarters of 45 (position 3 gives
// 22.5), and other positions give 0.
double FlightControlSystem::SpeedBrakeDeflection()
{
    const int lever = record->panels.speedBrakeLever;
    double fraction = 0.0;
    bool armed = false;
    switch (lever) {
    case 0:
        fraction = GroundSpoilerDeploy();
        armed = true;
        break;
    case 2:
        fraction = 0.25;
        break;
    case 3:
        fraction = 0.5;
        break;
    case 4:
        fraction = 0.75;
        break;
    case 5:
        fraction = 1.0;
        break;
    default:
        break;
    }
    record->aircraftState.groundSpoilersArmed = armed ? 1 : 0;
    record->aircraftState.speedBrakeExtended = lever >= 2 && lever <= 5 ? 1 : 0;
    armedMemory.SetBool(armed);
    // Leaving position 0 drops the latches, so after re-arming, take-off power or flight has to be
    // seen again before the spoilers deploy.
    if (armedMemory.IsFallingEdge(true))
        ClearGroundSpoilerLatches();
    return fraction * 45.0;
}

double FlightControlSystem::GroundSpoilerDeploy() const
{
    const AutoflightInterfaceArea& af = record->autoflight;
    const bool idle = (af.leftThrustLeverDetent >= 0 && af.leftThrustLeverDetent <= 2) ||
                      (af.rightThrustLeverDetent >= 0 && af.rightThrustLeverDetent <= 2);
    // Take-off power seen (a rejected take-off) or a flight behind (a landing): the idle levers
    // extend them, but only with weight on the wheels, never in flight after a go-around.
    return (takeOffPowerSeen || airborneSeen) && idle && OnGround() ? 1.0 : 0.0;
}

// Only sets the latches; ClearGroundSpoilerLatches takes them back. In a rejected take-off, detent
// 4 or 5 sets takeOffPowerSeen on the ground, and it survives the levers coming back to idle.
void FlightControlSystem::UpdateGroundSpoilerLatches()
{
    const AutoflightInterfaceArea& af = record->autoflight;
    const auto takeOff = [](int detent) { return detent == 4 || detent == 5; };
    if (takeOff(af.leftThrustLeverDetent) || takeOff(af.rightThrustLeverDetent))
        takeOffPowerSeen = true;
    if (!OnGround())
        airborneSeen = true;
    flightPhase = takeOffPowerSeen || !OnGround();
}

void FlightControlSystem::ClearGroundSpoilerLatches()
{
    airborneSeen = false;
    takeOffPowerSeen = false;
}

// Integrates a rate per second into rudderTrim, positive to the left. Without a SEC the trim drops
// to 0 at once. With an autopilot engaged the switches are ignored; otherwise left wins over
// right, and right over reset.
void FlightControlSystem::UpdateRudderTrim()
{
    if (!anySecOperating) {
        rudderTrim = 0.0;
        return;
    }
    double rate = 0.0;
    const AutoflightInterfaceArea& af = record->autoflight;
    const CockpitPanelArea& panel = record->panels;
    if (af.autopilot1Engaged != 0 || af.autopilot2Engaged != 0) {
        rate = AutoRudderTrimRate(af.apRudderTrimDemand * 0.5);
        // A large rate is replaced by one that drives the trim back to 0: demand 12 halves to 6,
        // and with the trim at 2 the rate becomes -2, while at 10 it is held to -3.
        if (anyPrimOperating && std::fabs(rate) > 5.0)
            rate = Clamp(-3.0, -rudderTrim, 3.0);
    } else if (panel.rudderTrimLeftSwitch != 0) {
        rate = 1.0;
    } else if (panel.rudderTrimRightSwitch != 0) {
        rate = -1.0;
    } else if (panel.rudderTrimResetSwitch != 0) {
        rate = 0.0;
        rudderTrim = 0.0;
    }
    rudderTrim = Clamp(-30.0, rudderTrim + rate * dt, 30.0);
}

// Passes the demand through until it has stayed below 0.001 for more than 20 s with both engines
// running above 15 N1; then it returns a slow 0.01 per second toward zero. The timer stands still
// while no autopilot is engaged, because UpdateRudderTrim does not call this then.
double FlightControlSystem::AutoRudderTrimRate(double demand)
{
    if (std::fabs(demand) < 0.001)
        rudderTrimIdleTimer += dt;
    else
        rudderTrimIdleTimer = 0.0;
    const AircraftStateArea& a = record->aircraftState;
    if (rudderTrimIdleTimer > 20.0 && a.engine1Running != 0 && a.engine2Running != 0 && a.engine1N1 > 15.0 &&
        a.engine2N1 > 15.0)
        return rudderTrim > 0.0 ? -0.01 : 0.01;
    return demand;
}

// The positions written here come back in the next step as hold positions for channels without
// pressure, and the spoiler values enter the alpha-speed increment.
void FlightControlSystem::WriteOutputs()
{
    AircraftStateArea& a = record->aircraftState;
    a.elevatorPosition = elevator;
    a.aileronPosition = aileron;
    a.rudderPosition = rudder;
    a.spoilerLeft = leftSpoilers;
    a.spoilerRight = rightSpoilers;
    for (int i = 0; i < kChannels; ++i)
        SetChannelLoad(kChannelLoad[i], i);
    PublishAlphaSpeeds();
    for (int i = 0; i < kChannels; ++i) {
        const FccMode mode = computer[i]->GetMode();
        const bool flying = mode == FccDirect || mode == FccAlternate || mode == FccNormal;
        a.controlLawFlags[i] = flying && computer[i]->GetHydraulicsFlag() ? 1 : 0;
    }
}

// Books the channel's electrical draw on one bus, the primary if powered. Both flags are cleared
// first, so a switch to the alternate bus leaves no draw on the primary.
void FlightControlSystem::SetChannelLoad(int load, int channel)
{
    if (load < 0 || load >= kLoadCount)
        return;
    ElectricalLoadRecord& entry = record->aircraftState.electricalLoads[load];
    entry.drawFromPrimary = 0;
    entry.drawFromAlternate = 0;
    if (!channelPowered[channel])
        return;
    if (BusPowered(primaryBus[channel]))
        entry.drawFromPrimary = 1;
    else if (BusPowered(alternateBus[channel]))
        entry.drawFromAlternate = 1;
}

// Takes the speeds of the first channel with a valid law, in channel order, without averaging. The
// fields are preset to -1.0 and not valid, which is what readers get when no channel qualifies.
void FlightControlSystem::PublishAlphaSpeeds()
{
    AutoflightInterfaceArea& af = record->autoflight;
    af.vlsNormal = af.vlsDirect = af.alphaProtSpeed = af.alphaMaxSpeed = af.stallWarningSpeed = -1.0;
    af.alphaSpeedsFromNormal = 0;
    af.alphaSpeedsValid = 0;
    for (const auto& fcc : computer) {
        if (!fcc->IsLawValid())
            continue;
        AlphaSpeedBlock block;
        fcc->GetAlphaSpeeds(block);
        af.vlsNormal = block.vlsNormal;
        af.vlsDirect = block.vlsDirect;
        af.alphaProtSpeed = block.alphaProtSpeed;
        af.alphaMaxSpeed = block.alphaMaxSpeed;
        af.stallWarningSpeed = block.stallWarningSpeed;
        af.alphaSpeedsFromNormal = fcc->GetMode() == FccNormal ? 1 : 0;
        af.alphaSpeedsValid = 1;
        return;
    }
}

// The flags demand unanimity: ALTERNATE, ALTERNATE, DIRECT sets neither. Update calls this last,
// so the modes include any ResetLaws of the step.
void FlightControlSystem::VoteModes()
{
    for (int i = 0; i < kChannels; ++i)
        modeOfChannel[i] = computer[i]->GetMode();
    AircraftStateArea& a = record->aircraftState;
    if (modeOfChannel[0] == modeOfChannel[1] && modeOfChannel[1] == modeOfChannel[2]) {
        a.allChannelsAlternate = modeOfChannel[0] == FccAlternate ? 1 : 0;
        a.allChannelsDirect = modeOfChannel[0] == FccDirect ? 1 : 0;
    } else {
        // Channels that disagree are neither all ALTERNATE nor all DIRECT.
        a.allChannelsAlternate = 0;
        a.allChannelsDirect = 0;
    }
}

void FlightControlSystem::UpdateInopList()
{
    const FlightComputerStatus* status = record->aircraftState.flightComputers;
    for (const InopEntry& e : kComputerEntries) {
        if (status[e.computer].state != Operating)
            inop->Add(e.name, e.id);
        else
            inop->Remove(e.id);
    }
    // With either wheel flag set this block is skipped and its three lines stay as they were.
    if (!MainGearOnGround()) {
        const AircraftStateArea& a = record->aircraftState;
        const bool green = a.hydSystemStatus[0].pressureNormal != 0;
        const bool blue = a.hydSystemStatus[1].pressureNormal != 0;
        const bool yellow = a.hydSystemStatus[2].pressureNormal != 0;
        bool allOperating = true;
        for (int c = 0; c < kComputers; ++c)
            allOperating = allOperating && status[c].state == Operating;
        const bool airborne = !OnGround();
        const auto set = [this](bool listed, const char* name, int id) {
            if (listed)
                inop->Add(name, id);
            else
                inop->Remove(id);
        };
        set(airborne && !green, "YAW DAMPER 1", kYawDamper1Id);
        set(airborne && !blue, "YAW DAMPER 2", kYawDamper2Id);
        set(airborne && !(green && blue && yellow && allOperating), "PART SPLRS", kPartSpoilersId);
    }
    // Channel 0 alone decides this line; NORMAL and the unpowered mode remove it.
    const FccMode mode = computer[0]->GetMode();
    if (mode == FccDirect || mode == FccAlternate)
        inop->Add("F/CTLS PROT", kProtectionId);
    else
        inop->Remove(kProtectionId);
}

// Resets a channel's laws in every step its PRIM spends in SelfTest, so they carry nothing over
// into Operating. Channel k is paired with Prim1 + k, which needs the three PRIM indices to be
// consecutive.
void FlightControlSystem::ResetStartingChannels()
{
    const FlightComputerStatus* status = record->aircraftState.flightComputers;
    for (int k = 0; k < kChannels; ++k) {
        if (status[Prim1 + k].state == SelfTest)
            computer[k]->ResetLaws();
    }
}

// The 10.0 exceeds the longest self-test, 8.4 s, so the next status step makes a computer
// Operating if it has supply, is switched on and has no fault.
void FlightControlSystem::CompleteSelfTests()
{
    for (auto& fcc : computer)
        fcc->ResetLaws();
    for (int c = 0; c < kComputers; ++c)
        record->aircraftState.flightComputers[c].elapsed = 10.0;
}

// Text longer than a screen line is cut and still terminated. The line number is not checked, so
// callers must keep it inside dataScreenLines.
void FlightControlSystem::DebugLine(int line, const char* format, ...)
{
    char* out = record->options.dataScreenLines[line];
    constexpr std::size_t kLineLength = sizeof(record->options.dataScreenLines[0]);
    va_list args;
    va_start(args, format);
    std::vsnprintf(out, kLineLength, format, args);
    va_end(args);
}

void FlightControlSystem::ShowDebugPage()
{
    if (!record || record->options.dataScreenPage != kDebugPage)
        return;
    OptionsArea& o = record->options;
    DebugLine(0, "        FLT CTLS  ");
    // Sub-pages 7 to 10 pass this check but show just the title; a number outside the range is set
    // back to 0 in the record.
    if (o.dataScreenSubPage < 0 || o.dataScreenSubPage > 10)
        o.dataScreenSubPage = 0;
    const AircraftStateArea& a = record->aircraftState;
    const AutoflightInterfaceArea& af = record->autoflight;
    const PilotInputArea& pilot = record->pilotInputs;
    switch (o.dataScreenSubPage) {
    case 0: {
        if (modeOfChannel[0] != modeOfChannel[1]) {
            DebugLine(1, "L/R Mode disagree");
        } else if (modeOfChannel[1] != modeOfChannel[2]) {
            DebugLine(1, "R/C Mode disagree");
        } else if (modeOfChannel[0] != modeOfChannel[2]) {
            DebugLine(1, "L/C Mode disagree");
        } else {
            // Indexed by the mode number, so the order must match FccMode; a number outside 0 to 4
            // shows the first text.
            static const char* const kTexts[] = {"FCC MODE ==> DIRECT   ", "FCC MODE ==> ALTERNATE",
                                                 "FCC MODE ==> NORMAL   ", "FCC MODE ==> UNPOWERED",
                                                 "FCC MODE ==> INVALID  "};
            const int m = modeOfChannel[0];
            DebugLine(1, "%s", m >= 0 && m <= 4 ? kTexts[m] : kTexts[0]);
        }
        break;
    }
    case 1: {
        bool limiting = false;
        for (const auto& fcc : computer)
            limiting = limiting || (fcc && fcc->IsPitchLimiting());
        DebugLine(2, "A/P...%+5.2f", af.apPitchCommand);
        DebugLine(3, "%s", limiting ? "LIMITING" : " ");
        DebugLine(4, "LIM +...%+5.2f", af.apPitchUpperLimit);
        DebugLine(5, "LIM -...%+5.2f", af.apPitchLowerLimit);
        DebugLine(7, "Colm...%+5.2f", pilot.pitchInput);
        DebugLine(9, "Stab     %2d   %2d    %2d", a.fccChannels[0].trimRateCommandValid,
                  a.fccChannels[1].trimRateCommandValid, a.fccChannels[2].trimRateCommandValid);
        DebugLine(10, "Stab    %4.2f %4.2f %4.2f", a.fccChannels[0].trimRateCommand,
                  a.fccChannels[1].trimRateCommand, a.fccChannels[2].trimRateCommand);
        DebugLine(11, "STAB...%+5.2f", a.stabiliserPosition);
        DebugLine(12, "ELV...%+5.2f", elevator);
        DebugLine(13, "NLWR...%+5.2f", computer[0] ? computer[0]->GetNoseLowerBias() : 0.0);
        break;
    }
    case 2: {
        const FccChannelBlock& b = a.fccChannels[0];
        DebugLine(1, "ROLL:");
        DebugLine(2, "Cmd...  %+5.2f", b.rollLawValues[0]);
        DebugLine(3, "Int...  %+5.2f", b.rollLawValues[3]);
        DebugLine(4, "Fnl...  %+5.2f", b.rollLawValues[5]);
        DebugLine(5, "Err...  %+5.2f", b.rollLawValues[1]);
        DebugLine(7, "Bank... %+5.2f", a.eqmRollDegrees);
        DebugLine(8, "Whl... %+5.2f", pilot.rollInput);
        DebugLine(9, "Ail... %+5.2f", a.aileronPosition);
        DebugLine(10, "SPLL... %+5.2f", leftSpoilers);
        DebugLine(11, "SPLR... %+5.2f", rightSpoilers);
        DebugLine(12, "Sp Db... %+5.2f", rollSpoilerDeadBand);
        break;
    }
    case 3:
        DebugLine(2, "ELV...  %+5.2f", elevator);
        DebugLine(3, "AIL...  %+5.2f", aileron);
        DebugLine(4, "RDR...  %+5.2f", rudder);
        DebugLine(5, "SPLL... %+5.2f", leftSpoilers);
        DebugLine(6, "SPLR... %+5.2f", rightSpoilers);
        break;
    case 4:
        DebugLine(1, "YAW:");
        DebugLine(7, "Beta...%+5.2f", a.eqmBeta * MathConstants::kRadToDeg);
        DebugLine(8, "BetaDot... %+5.2f", a.eqmBetaRate * MathConstants::kRadToDeg);
        DebugLine(9, "Pdl... %+5.2f", pilot.yawInput);
        DebugLine(10, "Neng kNm... %+10.0f", a.engineMomentN / 1000.0);
        DebugLine(11, "Naero kNm... %+10.0f", a.aeroYawingMoment / 1000.0);
        DebugLine(12, "Trim... %+5.2f", rudderTrim);
        DebugLine(13, "Rdr... %+5.2f", a.rudderPosition);
        DebugLine(14, "Rdr Lim... %+5.2f", a.rudderTravelLimit);
        break;
    case 5:
        DebugLine(1, "Controls:");
        DebugLine(2, "Col...  %+5.2f", pilot.pitchInput);
        DebugLine(3, "Whl...  %+5.2f", pilot.rollInput);
        DebugLine(4, "Pdl...  %+5.2f", pilot.yawInput);
        DebugLine(5, "Tlr...  %+5.2f", pilot.tillerInput);
        DebugLine(7, "Brake L... %+5.2f", pilot.rightToeBrake);
        DebugLine(8, "Brake R... %+5.2f", pilot.leftToeBrake);
        DebugLine(11, "TL L... %+5.2f", pilot.throttleLever1);
        DebugLine(12, "TL R.. %+5.2f", pilot.throttleLever2);
        break;
    case 6:
        DebugLine(1, "Alpha Spds");
        DebugLine(2, "Wght...   %5.2f", a.grossWeight);
        DebugLine(3, "Alpha... %5.2f", a.eqmAlpha * MathConstants::kRadToDeg);
        // The record holds these speeds in m/s and the page shows knots; a negative reading means
        // the speed was not computed or no channel had a valid law.
        DebugLine(4, "VLS N...\t%5.2f", af.vlsNormal * Units::kKnotsPerMpsLegacy);
        DebugLine(5, "VLS D... %5.2f", af.vlsDirect * Units::kKnotsPerMpsLegacy);
        DebugLine(6, "AlphaProt... %5.2f", af.alphaProtSpeed * Units::kKnotsPerMpsLegacy);
        DebugLine(7, "AlphaMax... %5.2f", af.alphaMaxSpeed * Units::kKnotsPerMpsLegacy);
        DebugLine(8, "Stall Warn... %5.2f", af.stallWarningSpeed * Units::kKnotsPerMpsLegacy);
        DebugLine(9, "On... %c", a.slatRetractionInhibit != 0 ? 'T' : 'F');
        break;
    default:
        break;
    }
}
