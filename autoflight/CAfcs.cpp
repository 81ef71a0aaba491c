/*
 * Runs two autopilot channels once per simulation step and merges them into one set of commands,
 * modes, annunciator cells, lamps and warnings in the shared record. Update sets the order: both
 * channels compute first, then the annunciators, the choice of command, the flight directors and
 * the published modes follow, and landing capability and the inoperative list come last. Because
 * of that order, early steps read values left by the previous step: the flight director states,
 * the approach flags, the landing capability and the active pitch mode. Moving a call within
 * Update therefore changes which step's data it sees. Scenario loading goes through channel 0,
 * with channel 1 kept in step only for the window requests.
 */
#include "autoflight/CAfcs.h"

#include "core/FmsPhases.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>

namespace {

constexpr double kMinimumsRounding = 0.1524;  // m, half a foot
constexpr double kMinimumsEntered = 1.0;      // m: an MDA or DH at or below this is not entered
constexpr double kManualTrimHeight = 100.0;   // m of radio altitude
constexpr double kCapabilityHeight = 390.0 * Units::kFoot; // m, 390 ft

using namespace FmsPhases;

constexpr int kAlertTimerFloor = -1000000; // below the excursion test's -100, and far from overflow
constexpr int kMinimumsFeetLimit = 99999;

// Buses of the power bytes (A330 table: 2 DC 1, 3 DC 2; A320 table by number).
constexpr int kA330FdBus[2] = {2, 3};
// Indexed by side, 0 or 1. On this fit each side's LS and FD share a bus, so losing it takes out
// both.
constexpr int kA330LsBus[2] = {2, 3};
constexpr int kA320FdBus[2] = {7, 3};
// Entry 3 feeds the side 0 LS here and the side 1 FD in the table above, so its loss crosses
// sides: FdPower(1) and LsPower(0) both become false.
constexpr int kA320LsBus[2] = {3, 6};

struct PitchLimitRow
{
    double upper;
    double lower;
};

// Pitch-attitude limits of the flight controls by the published active pitch mode, degrees.
PitchLimitRow PitchLimits(int mode)
{
    // Modes that have no case take the default row. Mode 13, which PublishApproachState treats as
    // final approach, is one of them and gets 12 up and 8 down.
    switch (mode) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 11:
    case 12:
        return {20.0, -15.0};
    case 5:
    case 9:
    case 10:
        return {25.0, -10.0};
    case 6:
    case 7:
        return {18.0, -12.0};
    case 8:
        return {25.0, -5.0};
    default:
        return {12.0, -8.0};
    }
}

// Modes 6, 7 and 8 are those PublishApproachState reports as glide slope active, and 10 is its
// go-around. With 10 in the set, starting a go-around does not by itself end dual operation.
bool IsApproachPitchMode(int mode)
{
    return mode == 10 || mode == 7 || mode == 8 || mode == 6;
}

// Whole feet of a minimums entry in metres, kept inside the int range.
int MinimumsFeet(double metres)
{
    // Half a foot is added before the cast truncates, which gives the nearest foot. An entry of
    // 60.9 m is about 199.8 ft, becomes about 200.3 and yields 200; without the addition it would
    // yield 199.
    const double feet = (metres + kMinimumsRounding) * Units::kFeetPerMetreLegacy;
    // Written as a negated less-than so that NaN also takes the limit. Casting NaN or a value
    // beyond the int range would be undefined behaviour.
    if (!(feet < kMinimumsFeetLimit)) {
        return kMinimumsFeetLimit;
    }
    return static_cast<int>(feet);
}

} // namespace

CAfcs::CAfcs(GenericSimSharedMemory* shared) : record(shared)
{
    // CAT 1 is the lowest level, so the first comparison in UpdateReversionAlert cannot look like
    // a downgrade.
    alertState.alertLastCapability = kCat1;
    for (KW_Remember* edge : {&alertState.apLossEdge, &alertState.fdLossEdge, &alertState.downgradeEdge,
                              &alertState.excursionEdge}) {
        // Each detector gets a known false as its remembered state, so that its first test does
        // not depend on whatever it held at construction.
        edge->SetBool(false);
        edge->Remember();
    }
    commandingChannel = kNoAp;
    channels[0].Initialise(record, 0);
    channels[1].Initialise(record, 1);
    initMessage = std::make_unique<KWP0001_02_InitMessage>(record, kMessageSlot);
    initMessage->Report("CAfcs::CAfcs", "Instansiated AFCS Model KW-P-0001-02-7500");
    inop = std::make_unique<InopSystem>(record);
    // Starting from unpowered makes a bus that is already live at the first running Update count
    // as power-up, which requests all FCU windows.
    fcuPowerDetector.SetBool(false);
    fcuPowerDetector.Remember();
    apBoxTimer = 0.0;
    fdBoxTimer = 0.0;
    lastApCode = 0;
    lastFdCode = 0;
    degradedLatch = false;
    landingCapability = kCat1;
    // Must run before the first Update, since it sets the panel and lamp pointers and the fit flag
    // that the power, flight director and LS code depend on.
    SetAircraftType(9);
}

CAfcs::~CAfcs()
{
    initMessage.reset();
    inop.reset();
}

// Picks which record blocks supply the EFIS buttons and receive the lamps, and which bus tables
// and hydraulic flags apply. A type outside 5 to 13 still reaches both channels but leaves the
// pointers and the fit flag as they were.
void CAfcs::SetAircraftType(int type)
{
    channels[0].SetAircraftType(type);
    channels[1].SetAircraftType(type);
    if (type >= 7 && type <= 9) {
        a320Fit = false;
        for (int s = 0; s < kChannelCount; ++s) {
            efisControl[s] = &record->panels.efisControls[s];
            efisLamps[s] = &record->mcduFms.efisLamps[s];
        }
    } else if (type >= 10 && type <= 13) {
        a320Fit = true;
        for (int s = 0; s < kChannelCount; ++s) {
            efisControl[s] = &record->a320Cockpit.efisControls[s];
            efisLamps[s] = &record->a320Cockpit.efisLamps[s];
        }
    } else if (type == 5 || type == 6) {
        a320Fit = false;
        for (int s = 0; s < kChannelCount; ++s) {
            // Types 5 and 6 have no EFIS block here. Code using these pointers must test for null;
            // the result is that both flight directors read as off and no lamps are written.
            efisControl[s] = nullptr;
            efisLamps[s] = nullptr;
        }
    }
}

void CAfcs::SetMessageSink(char* area)
{
    channels[0].SetMessageSink(area);
    channels[1].SetMessageSink(area);
}

// Only channel 0's FCU data is saved, matching the restore path, which loads into channel 0 alone.
bool CAfcs::SaveScenario(SettingsFileClass* file)
{
    return channels[0].SaveFcuData(file);
}

bool CAfcs::RestoreScenario(SettingsFileClass* file)
{
    // A file that cannot be read, or has no FCU section, changes nothing.
    if (!channels[0].RestoreFcuData(file)) {
        return false;
    }
    // Channel 0 has accepted the data by now. Channel 1 must hold its requests as well before the
    // counts are matched, or its own countdown could clear the shared block early.
    channels[1].HoldWindowRequests();
    MatchWindowRequestHold();
    return true;
}

// Fills the caller's structure and reason. Handing the values to channel 0 is left to
// ApplyScenario, so a caller can check the result in between.
bool CAfcs::ReadScenario(Ini_File_Reader& reader, FcuScenario& fcu, std::string& reason)
{
    return CApInterface::ReadFcuData(reader, fcu, reason);
}

bool CAfcs::ApplyScenario(const FcuScenario& fcu)
{
    if (!channels[0].ApplyFcuData(fcu)) {
        return false;
    }
    channels[1].HoldWindowRequests();
    MatchWindowRequestHold();
    return true;
}

void CAfcs::MatchWindowRequestHold()
{
    // Both channels count down the one window-request block, and either clears it when its own count
    // runs out: the other channel holds the requests as long as the channel that made them.
    const int held = channels[0].GetDataBlock().windowRequestCount;
    int& other = channels[1].GetDataBlock().windowRequestCount;
    // The count is only ever raised. With 5 in channel 0 and 2 in channel 1 the second becomes 5;
    // with 2 and 5 nothing changes.
    if (held > other) {
        other = held;
    }
}

// Ends dual operation by dropping channel 1, whichever AP engaged first. Clearing dualLatch keeps
// SelectCommandingChannel from repeating the request on each later step.
void CAfcs::Disconect2ndUp()
{
    channels[1].RequestLossOfDual();
    dualLatch = false;
    log.WriteLine("CAfcs::Disconect2ndUp Disconect Right A/P at end of Dual engagement");
}

void CAfcs::Update(double dt)
{
    stepTime = dt;
    // While frozen, nothing is published and no timer advances, so the record keeps the outputs of
    // the last running step.
    if (record == nullptr || record->requests.frozen != 0) {
        return;
    }
    AutoflightInterfaceArea& af = record->autoflight;
    channels[0].Update(dt);
    channels[1].Update(dt);
    // This is the previous step's choice, because SelectCommandingChannel runs further down and
    // needs the channels' fresh commands and engagement first.
    channels[0].SetFmaSource(commandingChannel);
    channels[1].SetFmaSource(commandingChannel);
    af.autopilot1Available = channels[0].IsApAvailable();
    af.autopilot1Engaged = channels[0].IsApEngaged();
    af.autopilot2Available = channels[1].IsApAvailable();
    af.autopilot2Engaged = channels[1].IsApEngaged();
    UpdateEngagementFma();
    UpdateCapabilityFma();
    SelectCommandingChannel();
    UpdateFlightDirectors();
    PublishCommandingChannel();
    PublishApproachState(0);
    PublishApproachState(1);
    af.apDisconnectWarning = channels[0].IsDisconnectWarning() || channels[1].IsDisconnectWarning();
    af.apAbnormalDisconnect = channels[0].IsAbnormalDisconnect() || channels[1].IsAbnormalDisconnect();
    UpdateMinimumsFma();
    UpdateReversionAlert();

    double monitor[CApMain::kLawMonitorCount];
    channels[0].GetLawMonitor(monitor);
    // Block order: error, integrator, damping, difference, command, hold altitude, hold actual altitude.
    af.apLawMonitor[0] = monitor[0];
    af.apLawMonitor[1] = monitor[1];
    af.apLawMonitor[2] = monitor[2];
    af.apLawMonitor[3] = monitor[4];
    af.apLawMonitor[4] = monitor[5];
    af.apLawMonitor[5] = monitor[6];
    // The channel's monitor holds the actual altitude at index 3, but the block wants it last, so
    // indices 4 to 6 move down one place and 3 goes to the end.
    af.apLawMonitor[6] = monitor[3];
    channels[0].WriteDebugPage();

    UpdateLsLamps();
    landingCapability = ComputeLandingCapability();
    UpdateInopList();
    af.altCruiseShown = IsAltCruiseShown();

    // The two buses are combined before the edge test, so a second bus coming alive while the
    // first is already powered does not request the windows again.
    fcuPowerDetector.SetBool(LsPower(0) || LsPower(1));
    if (fcuPowerDetector.IsRisingEdge(true)) {
        channels[0].RequestAllWindows();
        MatchWindowRequestHold();
    }
    // Both manual trim conditions need more than 100 m of radio altitude. At or below that height
    // the channels are told false even if the aircraft state asks for manual trim.
    const bool aboveTrimHeight = record->options.radioAltitude > kManualTrimHeight;
    const bool useManualTrim = record->aircraftState.allChannelsDirect != 0 && aboveTrimHeight;
    const bool manualTrimOnly = record->aircraftState.manualPitchTrimOnlyRequest != 0 && aboveTrimHeight;
    for (CApMain& channel : channels) {
        channel.SetUseManPitchTrim(useManualTrim);
    }
    for (CApMain& channel : channels) {
        channel.SetManPitchTrimOnly(manualTrimOnly);
    }
}

// Writes the same text and attribute to every FMA block, so the displays agree. The copy is
// bounded by the cell, and longer text is cut.
void CAfcs::WriteCell(int cell, const char* text, std::uint16_t attribute)
{
    for (FmaBlock& fma : record->displayOutputs.fma) {
        BoundedCopy(fma.cells[cell].text, text, sizeof fma.cells[cell].text);
        fma.cells[cell].attribute = attribute;
    }
}

bool CAfcs::FdPower(int side) const
{
    if (a320Fit) {
        return record->systemDisplay.electricalBusesA320[kA320FdBus[side]].powered != 0;
    }
    return record->aircraftState.electricalBuses[kA330FdBus[side]].powered != 0;
}

bool CAfcs::LsPower(int side) const
{
    if (a320Fit) {
        return record->systemDisplay.electricalBusesA320[kA320LsBus[side]].powered != 0;
    }
    return record->aircraftState.electricalBuses[kA330LsBus[side]].powered != 0;
}

void CAfcs::UpdateEngagementFma()
{
    const AutoflightInterfaceArea& af = record->autoflight;
    const bool ap1 = af.autopilot1Engaged != 0;
    const bool ap2 = af.autopilot2Engaged != 0;
    const char* apText = "";
    apCode = 0;
    if (ap1 && ap2) {
        apText = "1 AP 2";
        apCode = 3;
    } else if (ap1) {
        apText = "AP 1";
        apCode = 1;
    } else if (ap2) {
        apText = "AP 2";
        apCode = 2;
    }
    // The FD states of the previous step.
    const char* fdText = "";
    fdCode = 0;
    if (fd1On && fd2On) {
        fdText = "1 FD 2";
        fdCode = 3;
    } else if (fd1On) {
        fdText = "1 FD -";
        fdCode = 1;
    } else if (fd2On) {
        fdText = " - FD 2";
        fdCode = 2;
    }
    // A change of code restarts the box time, and this step's dt is taken off at once. The box
    // shows while the remainder is above zero, so it needs no separate flag.
    if (fdCode != lastFdCode) {
        fdBoxTimer = kBoxTime;
    }
    fdBoxTimer -= stepTime;
    lastFdCode = fdCode;
    if (apCode != lastApCode) {
        apBoxTimer = kBoxTime;
    }
    apBoxTimer -= stepTime;
    lastApCode = apCode;
    WriteCell(kApCell, apText, apBoxTimer > 0.0 ? kWhiteCentred | kWhiteBox : kWhiteCentred);
    WriteCell(kFdCell, fdText, fdBoxTimer > 0.0 ? kWhiteCentred | kWhiteBox : kWhiteCentred);
}

void CAfcs::UpdateCapabilityFma()
{
    const AutoflightInterfaceArea& af = record->autoflight;
    // The approach flags as published at the previous step.
    approachActive = false;
    // Glide slope armed or active on either side counts, but final approach does not.
    // ComputeLandingCapability uses the same flag later in this step.
    for (const ApproachState& s : af.approachState) {
        approachActive = approachActive || s.glideSlopeActive != 0 || s.glideSlopeArmed != 0;
    }
    if (!approachActive) {
        WriteCell(kCapabilityCell, "", kWhiteCentred);
        WriteCell(kDualCell, "", kWhiteCentred);
        return;
    }
    const char* row0 = "CAT 1";
    if (landingCapability == kCat2) {
        row0 = "CAT 2";
    } else if (landingCapability == kCat3 || landingCapability == kCat3Dual) {
        row0 = "CAT 3";
    }
    record->options.cat3DualCapability = landingCapability == kCat3Dual;
    const bool cat3 = landingCapability == kCat3 || landingCapability == kCat3Dual;
    const bool ap1 = af.autopilot1Engaged != 0;
    const bool ap2 = af.autopilot2Engaged != 0;
    const char* row1 = "";
    if (ap1 && ap2) {
        row1 = cat3 ? "DUAL" : "";
    } else if (ap1 || ap2) {
        row1 = cat3 ? "SINGLE" : "";
    }
    WriteCell(kCapabilityCell, row0, kWhiteCentred);
    WriteCell(kDualCell, row1, kWhiteCentred);
}

// Uses the capability computed at the end of the previous step, and needs both channels in an
// approach mode, not just the commanding one.
bool CAfcs::IsDualApAllowed() const
{
    return landingCapability == kCat3Dual && IsApproachPitchMode(channels[0].GetActivePitchMode()) &&
           IsApproachPitchMode(channels[1].GetActivePitchMode());
}

// Chooses whose orders reach the record. A single engaged AP commands alone, two share command
// only while dual is allowed, and with none engaged the orders are zero. commandingChannel
// persists between steps, which is how the first AP to engage is remembered.
void CAfcs::SelectCommandingChannel()
{
    AutoflightInterfaceArea& af = record->autoflight;
    ap1Engaged = af.autopilot1Engaged != 0 && channels[0].IsApEngaged();
    ap2Engaged = af.autopilot2Engaged != 0 && channels[1].IsApEngaged();
    double pitch = 0.0;
    double roll = 0.0;
    double yaw = 0.0;
    auto take = [&](const CApMain& c) {
        pitch = c.GetPitchCommand();
        roll = c.GetRollCommand();
        yaw = c.GetYawCommand();
    };
    if (ap1Engaged && ap2Engaged) {
        if (IsDualApAllowed()) {
            dualLatch = true;
            commandingChannel = kDualCommand;
            // In dual, each axis is the mean of the two channels: pitch orders of 2.0 and 3.0 give
            // 2.5.
            pitch = (channels[0].GetPitchCommand() + channels[1].GetPitchCommand()) / 2.0;
            roll = (channels[0].GetRollCommand() + channels[1].GetRollCommand()) / 2.0;
            yaw = (channels[0].GetYawCommand() + channels[1].GetYawCommand()) / 2.0;
        } else {
            // The latch is set only by a step that really ran in dual, so two APs engaged without
            // dual being allowed do not trigger a disconnect here.
            if (dualLatch) {
                Disconect2ndUp();
            }
            // The AP that engaged first keeps command.
            switch (commandingChannel) {
            case kApOneCommands:
                take(channels[0]);
                break;
            case kApTwoCommands:
                take(channels[1]);
                break;
            case kDualCommand:
                // Dual has just ended, and channel 1 is the one being dropped, so command passes
                // to channel 0 within the same step and the orders do not fall to zero.
                commandingChannel = kApOneCommands;
                take(channels[0]);
                break;
            default:
                break;
            }
        }
    } else if (ap1Engaged) {
        commandingChannel = kApOneCommands;
        dualLatch = false;
        take(channels[0]);
    } else if (ap2Engaged) {
        commandingChannel = kApTwoCommands;
        dualLatch = false;
        take(channels[1]);
    } else {
        commandingChannel = kNoAp;
        dualLatch = false;
    }
    af.apPitchCommand = pitch;
    af.apRollCommand = roll;
    af.apYawCommand = yaw;
    // Rudder trim and yaw demand come from one channel, never a mean. Channel 0 has priority
    // whenever it is engaged, even in dual.
    if (ap1Engaged) {
        af.apRudderTrimDemand = channels[0].GetRudderTrimCommand();
        af.apYawDemand = channels[0].GetYawCommand();
    } else if (ap2Engaged) {
        af.apRudderTrimDemand = channels[1].GetRudderTrimCommand();
        af.apYawDemand = channels[1].GetYawCommand();
    } else {
        af.apRudderTrimDemand = 0.0;
        af.apYawDemand = 0.0;
    }
    // The mode is the one published last step, as PublishCommandingChannel has not run yet, so the
    // limits follow a mode change one step later.
    const PitchLimitRow limits = PitchLimits(af.activePitchMode);
    af.apPitchUpperLimit = limits.upper;
    af.apPitchLowerLimit = limits.lower;
}

// A flight director is on only with its button set and its bus powered. When off, its bars are
// zeroed, but its health, flag and yaw status are still published.
void CAfcs::UpdateFlightDirectors()
{
    AutoflightInterfaceArea& af = record->autoflight;
    auto fdButton = [&](int side) {
        return efisControl[side] != nullptr && efisControl[side]->optionButtons[EfisControlBlock::kFd] != 0;
    };
    fd1On = fdButton(0) && FdPower(0);
    fd2On = fdButton(1) && FdPower(1);
    for (int s = 0; s < kChannelCount; ++s) {
        CApMain& channel = channels[s];
        const bool on = s == 0 ? fd1On : fd2On;
        double& pitchBar = s == 0 ? af.fdPitchOrderDegrees : af.fdPitchOrderDegrees2;
        double& lateralBar = s == 0 ? af.fdRollOrderDegrees : af.fdRollOrderDegrees2;
        std::uint8_t* flags = s == 0 ? af.fdStatusFlags : af.fdStatusFlags2;
        pitchBar = on ? channel.GetFdPitchBar() : 0.0;
        lateralBar = on ? channel.GetFdLateralBar() : 0.0;
        flags[0] = on;
        flags[1] = channel.IsHealthy();
        flags[2] = channel.IsFdPitchFlagged();
        flags[3] = channel.IsFdRollFlagged();
        flags[4] = channel.IsYawModeActive();
        if (efisLamps[s] != nullptr) {
            efisLamps[s]->fdLamp = on;
        }
    }
    af.fd1On = fd1On;
    af.fd2On = fd2On;
}

void CAfcs::PublishCommandingChannel()
{
    // Modes come from an engaged AP first, then from a flight director that is on, with side 0
    // ahead of side 1. Channel 0 is the fallback, so the mode fields are refreshed even with
    // everything off.
    int c = 0;
    if (ap1Engaged) {
        c = 0;
    } else if (ap2Engaged) {
        c = 1;
    } else if (fd1On) {
        c = 0;
    } else if (fd2On) {
        c = 1;
    }
    AutoflightInterfaceArea& af = record->autoflight;
    af.climbThrustMode = channels[c].IsClimbThrustMode();
    af.idleThrustMode = channels[c].IsIdleThrustMode();
    af.navEngaged = channels[c].IsNavMode();
    PublishModes(c);
}

void CAfcs::PublishModes(int c)
{
    AutoflightInterfaceArea& af = record->autoflight;
    af.activePitchMode = channels[c].GetActivePitchMode();
    af.armedPitchMode = channels[c].GetArmedPitchMode();
    af.activeRollMode = channels[c].GetActiveRollMode();
    af.armedRollMode = channels[c].GetArmedRollMode();
    af.expedite = channels[c].IsExpedite();
}

// Must follow SelectCommandingChannel, which sets the engagement flags used here. The results
// serve the minimums cell and landing capability in this step, and the capability cells in the
// next.
void CAfcs::PublishApproachState(int side)
{
    const CApMain& c = channels[side];
    ApproachState& s = record->autoflight.approachState[side];
    const int pitch = c.GetActivePitchMode();
    const int armed = c.GetArmedPitchMode();
    s.apEngaged = side == 0 ? ap1Engaged : ap2Engaged;
    s.glideSlopeActive = pitch == 7 || pitch == 6 || pitch == 8;
    s.glideSlopeArmed = armed == 7;
    s.goAroundActive = pitch == 10;
    s.finalApproach = pitch == 13 || armed == 13;
}

void CAfcs::UpdateMinimumsFma()
{
    bool approach = false;
    for (const ApproachState& s : record->autoflight.approachState) {
        approach = approach || s.glideSlopeActive != 0 || s.glideSlopeArmed != 0 || s.finalApproach != 0;
    }
    const double mda = record->mcduFms.mdaEntry;
    const double dh = record->mcduFms.dhEntry;
    char text[sizeof(FmaCell::text)] = {};
    std::uint16_t attribute = kWhiteCentred;
    // An entered MDA hides a DH, and either one shows outside an approach too. NO DH needs an
    // approach, here including final approach, and otherwise the cell is blank.
    if (mda > kMinimumsEntered) {
        BoundedFormat(text, sizeof text, " MDA @%d", MinimumsFeet(mda));
        attribute = kCyanValue | kWhiteCentred;
    } else if (dh > kMinimumsEntered) {
        BoundedFormat(text, sizeof text, " DH@ %d", MinimumsFeet(dh));
        attribute = kCyanValue | kWhiteCentred;
    } else if (approach) {
        BoundedCopy(text, "NO DH", sizeof text);
    }
    WriteCell(kMinimumsCell, text, attribute);
}

// Restarts one alert timer on mode reversions, loss of all AP and FD engagement, a capability
// downgrade or a predicted speed excursion. It compares this step with the alertLast values, so
// those must be stored at the very end.
void CAfcs::UpdateReversionAlert()
{
    ReversionAlertState& a = alertState;
    const AutoflightInterfaceArea& af = record->autoflight;
    const int pitch = af.activePitchMode;
    const int roll = af.activeRollMode;
    const bool basicPitch = pitch == 1 || pitch == 2;
    switch (a.alertLastPitchMode) {
    case 4:
    case 6:
    case 7:
        if (basicPitch) {
            a.alertTimer = kReversionAlertSteps;
        }
        break;
    case 9:
        if (af.altitudeAlertTest == 'S') {
            a.alertTimer = kReversionAlertSteps;
        }
        break;
    default:
        break;
    }
    if (a.alertLastRollMode == 5 && roll == 1) {
        a.alertTimer = kReversionAlertSteps;
    }
    const bool excursion = channels[0].IsSpeedExcursionPredicted() || channels[1].IsSpeedExcursionPredicted();
    // An AP loss alerts only if no flight director remains, and an FD loss only if no AP does.
    // Going from AP 1 with both FDs on to the FDs alone is silent.
    a.apLossEdge.SetBool(a.alertLastApCode != 0 && apCode == 0 && fdCode == 0);
    a.fdLossEdge.SetBool(a.alertLastFdCode != 0 && fdCode == 0 && apCode == 0);
    // Relies on the capability codes rising with capability. Since the new capability is computed
    // after this call, a downgrade alerts on the next step.
    a.downgradeEdge.SetBool(landingCapability < a.alertLastCapability);
    // The timer must be over 100 steps past expiry. A restart makes this input false again, so a
    // lasting excursion repeats the alert at intervals instead of holding it on.
    a.excursionEdge.SetBool(excursion && basicPitch && a.alertTimer < -100);
    for (KW_Remember* edge : {&a.apLossEdge, &a.fdLossEdge, &a.downgradeEdge, &a.excursionEdge}) {
        if (edge->IsRisingEdge(true)) {
            a.alertTimer = kReversionAlertSteps;
        }
    }
    // Tested before the decrement, so a restart shows the alert for exactly kReversionAlertSteps
    // running steps.
    record->options.reversionAlert = a.alertTimer > 0;
    if (a.alertTimer > kAlertTimerFloor) {
        --a.alertTimer;
    }
    a.alertLastPitchMode = pitch;
    a.alertLastRollMode = roll;
    a.alertLastApCode = apCode;
    a.alertLastFdCode = fdCode;
    a.alertLastCapability = landingCapability;
}

void CAfcs::UpdateLsLamps()
{
    const bool ils = record->autoflight.ilsReceiving != 0;
    for (int s = 0; s < kChannelCount; ++s) {
        if (efisLamps[s] == nullptr) {
            continue;
        }
        const bool button =
            efisControl[s] != nullptr && efisControl[s]->optionButtons[EfisControlBlock::kLs] != 0;
        efisLamps[s]->lsLamp = button && ils && LsPower(s);
    }
}

// Starts from the best level and lets each failed condition lower it; limit never raises it, so
// the worst condition wins. One stopped engine gives CAT 3 at best, and a radio altimeter fault on
// top of it gives CAT 1.
int CAfcs::ComputeLandingCapability()
{
    int capability = kCat3Dual;
    auto limit = [&capability](int n) {
        if (n < capability) {
            capability = n;
        }
    };
    const AircraftStateArea& a = record->aircraftState;
    const AutoflightInterfaceArea& af = record->autoflight;
    const DisplayOutputArea& d = record->displayOutputs;
    if (!(a.engine1Running != 0 && a.engine2Running != 0)) {
        limit(kCat3);
    }
    // TOGA arms the A/THR rather than engaging it: a go-around keeps its dual approach.
    const bool goAround = af.approachState[0].goAroundActive != 0 || af.approachState[1].goAroundActive != 0;
    // onGroundAny comes from the previous step's UpdateInopList, which runs after this method.
    if (af.athrEngaged == 0 && approachActive && !onGroundAny && !goAround) {
        limit(kCat2);
    }
    if (d.pfd[0].pitchStatus == 2 && d.pfd[1].pitchStatus == 2) {
        degradedLatch = true;
        limit(kCat1);
    }
    if (d.pfd[0].airspeedStatus != 0 || d.pfd[1].airspeedStatus != 0) {
        degradedLatch = true;
        limit(kCat1);
    }
    if (!channels[0].IsRadioAltimeterHealthy() || !channels[1].IsRadioAltimeterHealthy()) {
        degradedLatch = true;
        limit(kCat1);
    }
    // Unlike the altimeter health test above, this one applies only in approach and does not set
    // the latch, so full capability can return once both radio altitudes are valid again.
    if ((!channels[0].IsRadioAltitudeValid() || !channels[1].IsRadioAltitudeValid()) && approachActive) {
        limit(kCat1);
    }
    const bool landShown = channels[0].IsLandDisplayed() && channels[1].IsLandDisplayed();
    // Below 390 ft, about 118.9 m, capability stays above CAT 1 only in the climb phase or when
    // both channels display LAND.
    if (!(record->options.radioAltitude > kCapabilityHeight || af.fmgsFlightPhase == kClimbPhase ||
          landShown)) {
        limit(kCat1);
    }
    int hydraulics = 0;
    if (a320Fit) {
        const SystemDisplayDataArea& sd = record->systemDisplay;
        hydraulics = (sd.a320HydraulicAvailable1 != 0) + (sd.a320HydraulicAvailable3 != 0) +
                     (sd.a320HydraulicAvailable2 != 0);
    } else {
        for (const HydSystemStatus& h : a.hydSystemStatus) {
            hydraulics += h.pressureNormal != 0;
        }
    }
    // Three systems impose no limit, two allow CAT 3 at best, and one or none leaves CAT 1.
    if (hydraulics < 2) {
        limit(kCat1);
    } else if (hydraulics == 2) {
        limit(kCat3);
    }
    // After a latched fault clears, the rest of that approach is still held to CAT 3, so dual does
    // not come back midway. The latch is released below once no approach is active.
    if (degradedLatch && approachActive) {
        limit(kCat3);
    }
    channels[0].SetCat3DualCapable(capability == kCat3Dual);
    channels[1].SetCat3DualCapable(capability == kCat3Dual);
    if (!approachActive) {
        degradedLatch = false;
    }
    return capability;
}

// Shows at most one of the two capability items: each branch removes the one it does not add, and
// on the ground both go. The item names the next capability lost, so CAT 1 lists CAT 2 as
// inoperative.
void CAfcs::UpdateInopList()
{
    const AircraftStateArea& a = record->aircraftState;
    onGroundAny = a.weightOnWheels1 != 0 || a.weightOnWheels2 != 0;
    if (onGroundAny) {
        inop->Remove(kInopCat2);
        inop->Remove(kInopCat3Dual);
    } else if (landingCapability == kCat1) {
        inop->Remove(kInopCat3Dual);
        inop->AddWithLevels("CAT 2", kInopCat2, 12, 3, 1);
    } else if (landingCapability == kCat2 || landingCapability == kCat3) {
        inop->Remove(kInopCat2);
        inop->AddWithLevels("CAT 3 DUAL", kInopCat3Dual, 3, 3, 1);
    } else {
        inop->Remove(kInopCat2);
        inop->Remove(kInopCat3Dual);
    }
    inop->SetTwoUnitStates(channels[0].IsHealthy(), channels[1].IsHealthy(), "AP", kInopAp);
}

bool CAfcs::IsAltCruiseShown() const
{
    for (const FmaBlock& fma : record->displayOutputs.fma) {
        // The cell's text is copied out with its end bounded: the record may hold anything.
        char text[sizeof(FmaCell::text) + 1] = {};
        CopyTextN(text, fma.cells[kActiveVerticalCell].text, static_cast<int>(sizeof(FmaCell::text)));
        if (MatchIgnoringSpaces(text, "ALT CRZ")) {
            return true;
        }
    }
    return false;
}
