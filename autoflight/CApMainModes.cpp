// The channel's dispatch of the active pitch and roll modes to their mode objects, with the transitions
// the dispatch makes itself (G/S* to G/S, to FLARE, the end of FLARE, TAKE OFF and GO AROUND, the fall-back
// of a lateral mode that lost its signal), the yaw command and the VNAV step.
#include "autoflight/CApMain.h"

#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-009 CApMainModes.cpp $Revision: 1.4 $";

} // namespace

void RegisterApMainModesVersion()
{
    AddRevision(kSourceRevision);
}

// Returns the command of the law that is active on entry. When a case below switches the mode,
// this step still uses the old law's command; the next CApMode::Update finds a code other than the
// one it last published and raises pitchModeChanged, which starts the new law with its first step.
double CApMain::PitchModeCommand()
{
    APDataBlock& b = block;
    const bool first = b.pitchModeChanged;
    if (first) {
        pitchLaw.SetModeGains(b.activePitchMode);
    }
    const bool trkFpa = IsTrkFpaSelected();
    double command = 0.0;
    switch (b.activePitchMode) {
    case CApMode::kPitchVerticalSpeed:
    case CApMode::kPitchFlightPathAngle:
        // The FCU reference chooses the object, not the code: the code follows at the next mode update.
        if (trkFpa) {
            // A preset target, such as the 0 from a pushed V/S knob, must not be replaced by the
            // current value, so the window is synchronised only when there is none.
            if (first && !fpa.IsPreset()) {
                apInterface.SynchroniseFpaWindow(b.flightPathAngle);
            }
            command = fpa.Update(first);
        } else {
            if (first && !verticalSpeed.IsPreset()) {
                apInterface.SynchroniseVsWindow(b.verticalSpeed);
            }
            command = verticalSpeed.Update(first);
        }
        break;
    case CApMode::kPitchAltHold:
        command = altHold.Update(first);
        if (first) {
            if (trkFpa) {
                apInterface.SynchroniseFpaWindow(0.0);
            } else {
                apInterface.SynchroniseVsWindow(0.0);
            }
        }
        break;
    case CApMode::kPitchAltAcquire:
        command = altAcquire.Update(first);
        break;
    case CApMode::kPitchLevelChange:
        command = levelChange.Update(first);
        break;
    case CApMode::kPitchGlideSlopeCapture:
        // The code moves on as soon as the capture has ended, but this step still runs the capture
        // update. The flare test comes last and so wins when both apply.
        if (!glideSlope.IsCaptureInProgress()) {
            b.activePitchMode = CApMode::kPitchGlideSlope;
        }
        command = glideSlope.Update(first);
        if (flare.IsFlareHeight()) {
            b.activePitchMode = CApMode::kPitchFlare;
        }
        break;
    case CApMode::kPitchGlideSlope:
        command = glideSlope.TrackLaw();
        if (flare.IsFlareHeight()) {
            b.activePitchMode = CApMode::kPitchFlare;
        }
        break;
    case CApMode::kPitchFlare:
        command = flare.Update(first);
        // More than 30 s on the ground ends the flare and leaves pitch without an active mode.
        if (b.timeOnGround > kFlareEndTime) {
            b.activePitchMode = CApMode::kPitchNone;
        }
        break;
    case CApMode::kPitchTakeOff:
        // The take-off target is worked out again at every step, while the go-around target below
        // is set once, on the first step, and then kept.
        srs.SetTargetSpeed(srs.TakeOffTargetSpeed());
        command = srs.Update(first);
        // The law still runs on the ground, but its command is replaced by a fixed 9 degrees until
        // the aircraft lifts off.
        if (b.onGround) {
            command = kSrsOnGroundCommand;
        }
        if (!srs.CanContinueTakeOff()) {
            b.activePitchMode = CApMode::kPitchNone;
        }
        break;
    case CApMode::kPitchGoAround:
        if (first) {
            srs.SetTargetSpeed(GoAroundSpeed());
        }
        command = srs.Update(first);
        if (!srs.CanContinueGoAround()) {
            b.activePitchMode = CApMode::kPitchNone;
        }
        break;
    case CApMode::kPitchAltHoldPushbutton:
        command = altHold.UpdateFromPushbutton(first);
        break;
    case CApMode::kPitchVnav:
        if (first) {
            apInterface.SynchroniseVsWindow(0.0);
        }
        command = VnavCommand(first);
        break;
    case CApMode::kPitchFinal:
        command = finalApproach.Update(first);
        break;
    default:
        // With no mode active the hold value follows pitchSync at every step, and the gains are
        // set at every step too, not just on a change.
        b.pitchIntegratorHold = b.pitchSync;
        pitchLaw.SetModeGains(CApMode::kPitchNone);
        command = 0.0;
        break;
    }
    return command;
}

// A lateral law that loses its signal still supplies the command of that step; the basic mode,
// track or heading by the FCU reference, takes over from the next one.
double CApMain::RollModeCommand()
{
    APDataBlock& b = block;
    const bool first = b.rollModeChanged;
    const bool trkFpa = IsTrkFpaSelected();
    const int basic = trkFpa ? CApMode::kRollTrack : CApMode::kRollHeading;
    double command = 0.0;
    switch (b.activeRollMode) {
    case CApMode::kRollHeading:
    case CApMode::kRollTrack:
        command = trkFpa ? trackSelect.Update(first) : headingSelect.Update(first);
        break;
    case CApMode::kRollHeadingHold:
        // This code is only passed through: it becomes the basic mode at once, with a command of 0
        // for the step.
        b.activeRollMode = basic;
        break;
    case CApMode::kRollNav:
    case CApMode::kRollAppNav:
        command = nav.Update(first);
        if (!nav.NavCondition()) {
            b.activeRollMode = basic;
        }
        break;
    case 6: // VOR: no law of its own
        break;
    case CApMode::kRollLoc:
        command = loc.Update(first);
        if (!loc.IsAvailable()) {
            b.activeRollMode = basic;
        }
        break;
    case CApMode::kRollLocCapture:
        // The capture is not announced as a first step; the law gets that flag when the code
        // changes to LOC.
        command = loc.Update(false);
        if (loc.IsOnLocaliser()) {
            b.activeRollMode = CApMode::kRollLoc;
        }
        // Tested after the change to LOC, so a lost signal overrides it.
        if (!loc.IsAvailable()) {
            b.activeRollMode = basic;
        }
        break;
    case CApMode::kRollRunway:
        // The runway is held by the yaw modes.
        if (!IsRunwayAlignPossible()) {
            b.activeRollMode = basic;
        }
        break;
    case CApMode::kRollRunwayTrack:
    case CApMode::kRollGoAroundTrack:
        if (!headingHold.IsAvailable()) {
            b.activeRollMode = basic;
        }
        command = headingHold.Update(first);
        break;
    default:
        // Also covers kRollNone, so without a roll mode the channel still gets a command from the
        // heading object's hold law.
        command = headingSelect.UpdateHold(first);
        break;
    }
    return command;
}

double CApMain::YawCommand(double dt)
{
    return yawBuildUp.YawCommand(dt, yawGainA, yawGainB, yawGainC);
}

double CApMain::VnavCommand(bool firstStep)
{
    return vnav.Command(firstStep, vnavState);
}

double CApMain::GoAroundSpeed()
{
    return srs.GoAroundSpeed();
}
