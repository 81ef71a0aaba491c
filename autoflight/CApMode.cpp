/*
 * Decides at each step which pitch, roll and yaw modes are active and armed, and leaves the codes
 * in the shared data block for the channel's dispatch. Once something is engaged, FCU requests,
 * take-off and go-around, the armed modes and altitude capture may change the codes in that order,
 * so a later stage can override an earlier one. The changed flags come from comparing the result
 * with the last published codes; a change made afterwards, here or by the dispatch, counts at the
 * next update. The approach latch ties the axes together by arming LOC and glide slope again while
 * it is set.
 */
#include "autoflight/CApMode.h"
#include "core/Units.h"

#include "autoflight/APDataBlock.h"
#include "autoflight/CAltAcquire.h"
#include "autoflight/CAltHold.h"
#include "autoflight/CApYaw.h"
#include "autoflight/CFpa.h"
#include "autoflight/CGlideSlope.h"
#include "autoflight/CHeadingHold.h"
#include "autoflight/CHeadingSelect.h"
#include "autoflight/CLnav.h"
#include "autoflight/CLoc.h"
#include "autoflight/CLvlChange.h"
#include "autoflight/CSrs.h"
#include "autoflight/CVerticalSpeed.h"
#include "core/NavFcns.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>
#include <initializer_list>

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-010 ApMode.cpp $Revision: 1.12 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-010 ApMode.h $Revision: 1.3 $";

// The FCU altitude in the record counts hundreds of feet, so 350 there means 35000 ft, or 10668 m.
constexpr double kHundredFeet = 100.0 * Units::kFoot; // m

bool IsOneOf(int value, std::initializer_list<int> codes)
{
    for (int code : codes) {
        if (value == code) {
            return true;
        }
    }
    return false;
}

} // namespace

CApMode::CApMode() : CApBase(kSourceRevision, kHeaderRevision)
{
    apprPushbutton.SetBool(false);
    locPushbutton.SetBool(false);
    goAroundCondition.SetBool(false);
}

// Clears the active codes only; armed modes, latches and the last published codes keep their
// values.
void CApMode::Reset()
{
    if (dataBlock == nullptr) {
        return;
    }
    dataBlock->activePitchMode = kPitchNone;
    dataBlock->activeRollMode = kRollNone;
}

// Removes plain NAV only; an armed APP NAV belongs to the final approach and stays.
void CApMode::DisarmNav()
{
    if (dataBlock != nullptr && dataBlock->armedRollMode == kRollNav) {
        dataBlock->armedRollMode = kRollNone;
    }
}

// Reads the record without a test, so it may be called only once the record is set; Update checks
// that before it calls anything that leads here.
bool CApMode::IsTrkFpaSelected() const
{
    return sharedRecord->autoflight.trkFpaSelected != 0;
}

int CApMode::BasicPitchMode() const
{
    return IsTrkFpaSelected() ? kPitchFlightPathAngle : kPitchVerticalSpeed;
}

int CApMode::BasicRollMode() const
{
    return IsTrkFpaSelected() ? kRollTrack : kRollHeading;
}

// The order is part of the logic. Armed modes come after the FCU requests so that a knob action
// can arm and engage within one update, and the yaw mode comes after PublishModeChanges because it
// reads the approachEngaged flag set there.
void CApMode::Update()
{
    if (dataBlock == nullptr || sharedRecord == nullptr) {
        return;
    }
    UpdateLatches();
    // False both with everything off and on the engagement step, so FCU requests are not handled
    // in either.
    if (!UpdateEngagement()) {
        return;
    }
    ApplyFcuRequests();
    UpdateTakeOffAndGoAround();
    UpdateArmedRollMode();
    UpdateArmedPitchMode();
    UpdateAltitudeCapture();
    PublishModeChanges();
    UpdateYawMode();
    // The reference swap comes after the changed flags: the next update sees it as a change.
    SwapTrkFpaReference();
    CheckFinalMinimums();
}

void CApMode::UpdateLatches()
{
    const APDataBlock& b = *dataBlock;
    const double radioAltitude = b.radioAltitudeValid ? b.radioAltitude : kInvalidRadioAltitude;
    belowRa400 = radioAltitude < kApproachHeight;

    // The latch needs flight without take-off thrust for longer than kLatchTime, so the initial
    // climb at take-off thrust does not set it. Between the two conditions it keeps its value,
    // which lets it survive a short touch of the ground. The go-around condition depends on it.
    if (!b.takeOffThrust && b.timeInAir > kLatchTime) {
        airborneLatch = true;
    }
    if (b.timeOnGround > kLatchTime) {
        airborneLatch = false;
    }
}

bool CApMode::UpdateEngagement()
{
    APDataBlock& b = *dataBlock;
    const AutoflightInterfaceArea& af = sharedRecord->autoflight;
    // Engagement as the AFCS model published it at the end of the previous step.
    const bool anyOn =
        af.fd1On != 0 || af.fd2On != 0 || af.autopilot1Engaged != 0 || af.autopilot2Engaged != 0;
    // Catches the change from everything off to anything on. The flight directors and autopilots
    // of both sides count together, so adding a second one later does not restart the modes.
    if (allOff && anyOn) {
        firstEngage = true;
    }
    allOff = !anyOn;

    if (allOff) {
        b.activePitchMode = kPitchNone;
        b.armedPitchMode = kPitchNone;
        b.activeRollMode = kRollNone;
        b.armedRollMode = kRollNone;
        b.pitchModeChanged = false;
        b.rollModeChanged = false;
        firstEngage = false;
        approachEngaged = false;
        approachLatch = false;
        return false;
    }
    // In the air the channel starts in V/S and heading, or FPA and track; on the ground it starts
    // with no mode and waits for take-off thrust or a request.
    if (firstEngage) {
        if (b.onGround) {
            b.activePitchMode = kPitchNone;
            b.activeRollMode = kRollNone;
        } else {
            b.activePitchMode = BasicPitchMode();
            b.activeRollMode = BasicRollMode();
        }
        // Set by hand because the false return below skips PublishModeChanges for this step.
        b.pitchModeChanged = true;
        b.rollModeChanged = true;
        approachEngaged = false;
        approachLatch = false;
        firstEngage = false;
        return false;
    }
    return true;
}

// The requests are tried one after another, and each may overwrite the code left by the one
// before: if the ALT pushbutton and a V/S push arrive together, V/S or FPA wins.
void CApMode::ApplyFcuRequests()
{
    APDataBlock& b = *dataBlock;
    const AutoflightInterfaceArea& af = sharedRecord->autoflight;
    const APMemberTable& o = b.objects;

    locPushbutton.SetBool(af.fcuInputCopy.locButton != 0);
    apprPushbutton.SetBool(af.fcuInputCopy.apprButton != 0);
    // Working on edges makes a button held over several updates count once; otherwise the approach
    // would toggle at every step.
    locEdge = locPushbutton.RisingEdge();
    apprEdge = apprPushbutton.RisingEdge();

    if (apprEdge) {
        OnApprPushbutton();
    }
    // OnLocPushbutton must see the armed glide slope before LeaveGlideSlope removes it. With LOC
    // and G/S both armed, a press keeps LOC and drops G/S; in the reverse order the same press
    // would find LOC alone and disarm it.
    if (locEdge) {
        o.loc->Reset();
        OnLocPushbutton();
        LeaveGlideSlope();
    }

    if (b.altPushbutton && o.altHold->CanEngage()) {
        b.activePitchMode = kPitchAltHoldPushbutton;
    }
    if (b.vsKnobPushed && o.altHold->CanEngage()) {
        // A push levels off: the V/S or FPA mode starts from a target of 0.
        LeaveApproach();
        if (IsTrkFpaSelected()) {
            b.activePitchMode = kPitchFlightPathAngle;
            o.fpa->SetPresetTarget(0.0);
        } else {
            b.activePitchMode = kPitchVerticalSpeed;
            o.verticalSpeed->SetPresetTarget(0.0);
        }
    }
    if (IsVsRevertRequest()) {
        b.activePitchMode = BasicPitchMode();
    }

    // With an approach armed, the armed slot must stay with the glide slope or FINAL, so the ALT
    // knob requests below act on the active mode directly. Otherwise they go through the armed
    // slot, which UpdateArmedPitchMode evaluates later in the same update.
    const bool approachArmed = b.armedPitchMode == kPitchGlideSlope || b.armedPitchMode == kPitchFinal;
    if (IsLvlChgRequest()) {
        if (approachArmed) {
            b.activePitchMode = kPitchLevelChange;
        } else {
            b.armedPitchMode = kPitchLevelChange;
        }
    }
    // With an approach armed, a push that cannot engage VNAV is dropped; without one, VNAV stays
    // armed and waits for its condition.
    if (b.altKnobPushed) {
        if (approachArmed) {
            if (CanEngageVnav()) {
                b.activePitchMode = kPitchVnav;
            }
        } else {
            b.armedPitchMode = kPitchVnav;
        }
    }

    if (b.hdgKnobPushed && b.armedRollMode != kRollNav && o.nav->IsNavAvailable()) {
        b.armedRollMode = kRollNav;
    }
    if (b.hdgKnobPulled && o.headingSelect->CanEngage()) {
        SelectHeading();
    }
}

void CApMode::UpdateTakeOffAndGoAround()
{
    APDataBlock& b = *dataBlock;
    const APMemberTable& o = b.objects;
    if (b.onGround && b.takeOffThrust && o.srs->CanEngage()) {
        b.activePitchMode = kPitchTakeOff;
    }
    // Below kRunwayHeight the runway mode can start. Above it, or with the radio altitude invalid,
    // a runway mode already active becomes runway track. An active NAV or heading mode is left
    // alone.
    if (b.activePitchMode == kPitchTakeOff && b.activeRollMode != kRollNav &&
        b.activeRollMode != kRollHeading) {
        if (b.radioAltitudeValid && b.radioAltitude < kRunwayHeight) {
            if (IsRunwayCondition()) {
                b.activeRollMode = kRollRunway;
            }
        } else if (o.headingHold->IsAvailable() && b.activeRollMode == kRollRunway) {
            b.activeRollMode = kRollRunwayTrack;
        }
    }

    goAroundCondition.SetBool(IsGoAroundCondition());
    // Acting on the edge starts the go-around once. The condition can stay true while TOGA thrust
    // is held, and without the edge each update would undo a mode chosen afterwards.
    if (goAroundCondition.RisingEdge()) {
        b.activePitchMode = kPitchGoAround;
        b.activeRollMode = kRollGoAroundTrack;
        // With the latch cleared, LOC and glide slope are not armed again behind the go-around.
        approachEngaged = false;
        approachLatch = false;
        b.armedRollMode = kRollNone;
    }
}

void CApMode::UpdateAltitudeCapture()
{
    APDataBlock& b = *dataBlock;
    const APMemberTable& o = b.objects;
    // The capture condition runs its timers at every update, whatever the mode.
    const bool captureCondition = o.altAcquire->CaptureCondition();
    // VNAV flying to a managed altitude target keeps its mode; the capture of the FCU altitude
    // must not take over from it.
    const bool vnavManagedAltitude =
        b.activePitchMode == kPitchVnav && sharedRecord->autoflight.altitudeTargetKind != 0;
    if (captureCondition && !vnavManagedAltitude &&
        !IsOneOf(b.activePitchMode, {kPitchAltAcquire, kPitchAltHold, kPitchAltHoldPushbutton,
                                     kPitchGlideSlopeCapture, kPitchGlideSlope, kPitchFinal})) {
        b.activePitchMode = kPitchAltAcquire;
        // An armed approach survives the altitude capture, so the glide slope can still be
        // captured from level flight. Other armed modes end here.
        if (b.armedPitchMode != kPitchGlideSlope && b.armedPitchMode != kPitchFinal) {
            b.armedPitchMode = kPitchNone;
        }
    }
    if (b.activePitchMode == kPitchAltAcquire && o.altAcquire->IsCaptured()) {
        b.activePitchMode = kPitchAltHold;
    }
}

// Must follow all normal mode decisions. It compares with the codes of the last publication, so a
// change made by the dispatch in between, such as G/S* to G/S, is also reported.
void CApMode::PublishModeChanges()
{
    APDataBlock& b = *dataBlock;
    b.pitchModeChanged = b.activePitchMode != lastPitchMode;
    b.rollModeChanged = b.activeRollMode != lastRollMode;
    if (b.pitchModeChanged) {
        b.previousPitchMode = lastPitchMode;
    }
    if (b.rollModeChanged) {
        b.previousRollMode = lastRollMode;
    }
    lastPitchMode = b.activePitchMode;
    lastRollMode = b.activeRollMode;
    // An active LOC is enough to keep this true, so the roll-out yaw mode can go on after the
    // flare has ended and pitch has no mode.
    approachEngaged = IsOneOf(b.activePitchMode, {kPitchGlideSlope, kPitchGlideSlopeCapture, kPitchFlare}) ||
                      b.activeRollMode == kRollLoc || b.activeRollMode == kRollLocCapture;
}

// Acts only when the selection changes, and only on the basic modes: V/S with FPA and heading with
// track. Other modes stay as they are.
void CApMode::SwapTrkFpaReference()
{
    APDataBlock& b = *dataBlock;
    const bool trkFpa = IsTrkFpaSelected();
    if (trkFpa && !lastTrkFpa) {
        if (b.activePitchMode == kPitchVerticalSpeed) {
            b.activePitchMode = kPitchFlightPathAngle;
        }
        if (b.activeRollMode == kRollHeading) {
            b.activeRollMode = kRollTrack;
        }
    } else if (!trkFpa && lastTrkFpa) {
        if (b.activePitchMode == kPitchFlightPathAngle) {
            b.activePitchMode = kPitchVerticalSpeed;
        }
        if (b.activeRollMode == kRollTrack) {
            b.activeRollMode = kRollHeading;
        }
    }
    lastTrkFpa = trkFpa;
}

void CApMode::OnApprPushbutton()
{
    APDataBlock& b = *dataBlock;
    // A valid localiser always selects the ILS branch, even in the FMS approach phase.
    if (b.locValid || !b.fmsApproachPhase) {
        // An ILS approach.
        b.objects.loc->Reset();
        // Toggling has to come first. With G/S active, LeaveApproach clears the latch itself, and
        // toggling after that could set it again, so the press would re-arm the approach it was
        // meant to leave.
        ToggleApproachLatch();
        LeaveApproach();
        return;
    }
    // An FMS final approach.
    if (b.armedPitchMode != kPitchFinal && b.activePitchMode != kPitchFinal &&
        b.armedRollMode != kRollAppNav && b.activeRollMode != kRollAppNav) {
        b.armedRollMode = kRollAppNav;
        b.armedPitchMode = kPitchFinal;
    } else {
        if (b.armedPitchMode == kPitchFinal) {
            b.armedPitchMode = kPitchNone;
        }
        if (b.armedRollMode == kRollAppNav) {
            b.armedRollMode = kRollNone;
        }
        LeaveApproach();
    }
}

// Setting the latch needs LOC, glide slope and a healthy radio altimeter; clearing it needs
// nothing. The modes themselves are armed later, by the two armed-mode updates.
void CApMode::ToggleApproachLatch()
{
    const APDataBlock& b = *dataBlock;
    if (approachLatch) {
        approachLatch = false;
    } else if (b.objects.loc->IsAvailable() && b.objects.glideSlope->IsAvailable() &&
               b.radioAltimeterHealthy) {
        approachLatch = true;
    }
}

void CApMode::OnLocPushbutton()
{
    APDataBlock& b = *dataBlock;
    if (b.armedRollMode == kRollLoc && b.armedPitchMode != kPitchGlideSlope) {
        b.armedRollMode = kRollNone;
    } else if (b.objects.loc->IsAvailable()) {
        b.armedRollMode = kRollLoc;
    }
}

// Below the approach height the active approach modes are kept, whatever was pressed. An active
// flare is not in the lists and is left alone at any height.
void CApMode::LeaveApproach()
{
    if (belowRa400) {
        return;
    }
    APDataBlock& b = *dataBlock;
    if (IsOneOf(b.activePitchMode, {kPitchGlideSlopeCapture, kPitchGlideSlope, kPitchFinal})) {
        b.activePitchMode = BasicPitchMode();
        approachLatch = false;
        approachEngaged = false;
    }
    if (IsOneOf(b.activeRollMode, {kRollLocCapture, kRollLoc, kRollAppNav})) {
        b.activeRollMode = BasicRollMode();
    }
}

// Unlike LeaveApproach, this leaves the roll mode alone, so LOC can continue without the glide
// slope.
void CApMode::LeaveGlideSlope()
{
    if (belowRa400) {
        return;
    }
    APDataBlock& b = *dataBlock;
    if (IsOneOf(b.activePitchMode, {kPitchGlideSlopeCapture, kPitchGlideSlope, kPitchFinal})) {
        b.activePitchMode = BasicPitchMode();
    }
    if (b.armedPitchMode == kPitchGlideSlope) {
        b.armedPitchMode = kPitchNone;
        // If the latch stayed set, UpdateArmedPitchMode would arm the glide slope again in the
        // same update.
        approachLatch = false;
    }
}

// With a vertical approach mode active, both axes return to basic modes, and below the approach
// height the pull is ignored.
void CApMode::SelectHeading()
{
    APDataBlock& b = *dataBlock;
    const bool verticalApproach =
        IsOneOf(b.activePitchMode, {kPitchGlideSlopeCapture, kPitchGlideSlope, kPitchFinal});
    if (verticalApproach) {
        if (belowRa400) {
            return;
        }
        b.activePitchMode = BasicPitchMode();
        b.activeRollMode = BasicRollMode();
        approachLatch = false;
        approachEngaged = false;
    } else if (IsOneOf(b.activeRollMode, {kRollLocCapture, kRollLoc, kRollAppNav})) {
        b.activeRollMode = BasicRollMode();
        approachLatch = false;
        approachEngaged = false;
    } else {
        // The latch is kept here, so a heading can be flown to intercept the localiser with the
        // approach still armed.
        b.activeRollMode = BasicRollMode();
    }
}

bool CApMode::IsVsRevertRequest()
{
    const APDataBlock& b = *dataBlock;
    CVerticalSpeed* vs = b.objects.verticalSpeed;
    bool result = false;
    if (b.activePitchMode == kPitchAltAcquire) {
        const double fcuAltitude = sharedRecord->autoflight.fcuAltitude * kHundredFeet;
        // Turning the altitude knob during ALT* moves the target away from the one being captured,
        // so the capture is given up.
        if (std::fabs(b.captureFcuAltitude - fcuAltitude) > kFcuAltitudeChange) {
            result = vs->CanEngage();
        }
    }
    if (b.vsKnobPulled) {
        result = vs->CanEngage();
    }
    if (b.activePitchMode == kPitchFlightPathAngle || b.activePitchMode == kPitchLevelChange) {
        // The altitude target has moved to the other side of the aircraft.
        if ((b.levelChangeClimb && b.selectedAltitude < b.baroAltitude) ||
            (!b.levelChangeClimb && b.selectedAltitude > b.baroAltitude)) {
            result = vs->CanEngage();
        }
    }
    return result;
}

// Has to run once per update, because it stores the selected speed for the next comparison; a
// second call in the same update would miss a new speed.
bool CApMode::IsLvlChgRequest()
{
    const APDataBlock& b = *dataBlock;
    const bool newSpeed = b.selectedSpeed != previousSelectedSpeed && !b.managedSpeed &&
                          (b.activePitchMode == kPitchTakeOff || b.activePitchMode == kPitchGoAround);
    // VNAV depends on active NAV. When the roll mode changes to another, level change takes over
    // if it can engage and the altitude is still far.
    const bool vnavWithoutNav = b.activePitchMode == kPitchVnav && b.activeRollMode != kRollNav;
    const bool request = b.altKnobPulled || newSpeed || vnavWithoutNav;
    const bool result =
        request && b.objects.levelChange->CanEngage() && b.objects.levelChange->IsAltitudeFar();
    previousSelectedSpeed = b.selectedSpeed;
    return result;
}

// Above the acceleration altitude an armed VNAV engages as soon as NAV is active. Otherwise it
// needs the ALT knob pushed in this same update, again with NAV active.
bool CApMode::CanEngageVnav() const
{
    const APDataBlock& b = *dataBlock;
    if (b.armedPitchMode == kPitchVnav && sharedRecord->mcduFms.aboveAccelerationAltitude != 0) {
        return b.activeRollMode == kRollNav;
    }
    return b.altKnobPushed && b.activeRollMode == kRollNav;
}

bool CApMode::IsRunwayCondition() const
{
    const APDataBlock& b = *dataBlock;
    return b.objects.srs->CanContinueTakeOff() && b.radioAltitudeValid && b.radioAltitude < kRunwayHeight &&
           b.locValid && std::fabs(b.locDeviation) < kRunwayLocDeviation &&
           std::fabs(AngleDifference(b.ilsCourse, b.heading)) < kRunwayHeadingError;
}

bool CApMode::IsGoAroundCondition() const
{
    const APDataBlock& b = *dataBlock;
    return airborneLatch && b.togaThrust && b.activePitchMode != kPitchTakeOff && b.timeInAir >= kLatchTime &&
           !b.configuration1 && b.objects.srs->CanEngage();
}

void CApMode::UpdateArmedRollMode()
{
    APDataBlock& b = *dataBlock;
    const bool armedChanged = b.armedRollMode != lastArmedRollMode;
    switch (b.armedRollMode) {
    case kRollNav:
        if (b.objects.nav->NavCondition()) {
            b.activeRollMode = kRollNav;
            b.armedRollMode = kRollNone;
        }
        break;
    case kRollLoc:
        if (b.objects.loc->CaptureCondition(armedChanged)) {
            b.activeRollMode = kRollLocCapture;
            b.armedRollMode = kRollNone;
        }
        break;
    case kRollAppNav:
        if (b.objects.nav->NavCondition()) {
            b.activeRollMode = kRollAppNav;
            b.armedRollMode = kRollNone;
        }
        break;
    default:
        break;
    }
    // Stored before the latch arms LOC below, so the next update sees that arming as a change and
    // passes it to the LOC capture condition.
    lastArmedRollMode = b.armedRollMode;
    // The latch overrides another armed roll mode, such as NAV, until LOC is captured.
    if (approachLatch && !IsOneOf(b.activeRollMode, {kRollLocCapture, kRollLoc, kRollNone})) {
        b.armedRollMode = kRollLoc;
    }
}

void CApMode::UpdateArmedPitchMode()
{
    APDataBlock& b = *dataBlock;
    switch (b.armedPitchMode) {
    case kPitchAltHold:
        // The armed altitude has done its work once ALT* is active.
        if (b.activePitchMode == kPitchAltAcquire) {
            b.armedPitchMode = kPitchNone;
        }
        break;
    case kPitchLevelChange:
        // A pulled ALT knob: level change with ALT armed.
        b.armedPitchMode = kPitchAltHold;
        b.activePitchMode = kPitchLevelChange;
        break;
    case kPitchGlideSlope:
        if (b.objects.glideSlope->CaptureCondition()) {
            b.activePitchMode = kPitchGlideSlopeCapture;
            b.armedPitchMode = kPitchNone;
        }
        // A second APPR press clears the latch, and this is where the armed glide slope goes with
        // it.
        if (!approachLatch) {
            b.armedPitchMode = kPitchNone;
        }
        break;
    case kPitchVnav:
        if (CanEngageVnav()) {
            b.activePitchMode = kPitchVnav;
            b.armedPitchMode = kPitchNone;
        }
        break;
    case kPitchFinal:
        if (b.fmsFinalApproachAvailable) {
            b.activePitchMode = kPitchFinal;
            b.armedPitchMode = kPitchNone;
        }
        break;
    default:
        break;
    }
    // This can replace the ALT armed by a level change. The altitude is still captured, since
    // UpdateAltitudeCapture does not look at the armed mode.
    if (approachLatch && !IsOneOf(b.activePitchMode, {kPitchGlideSlopeCapture, kPitchGlideSlope, kPitchFlare,
                                                      kPitchGoAround, kPitchTakeOff, kPitchNone})) {
        b.armedPitchMode = kPitchGlideSlope;
    }
    if (b.armedPitchMode != lastArmedPitchMode) {
        char from[kModeNameSize];
        char to[kModeNameSize];
        GetPitchModeName(lastArmedPitchMode, from, kModeNameSize);
        GetPitchModeName(b.armedPitchMode, to, kModeNameSize);
        log.WriteFormatted("A/P : PITCH ARM Mode change from %s to %s", from, to);
    }
    lastArmedPitchMode = b.armedPitchMode;
}

void CApMode::UpdateYawMode()
{
    APDataBlock& b = *dataBlock;
    // Worked out afresh at every update, so a yaw mode ends as soon as its conditions do.
    b.yawMode = b.activeRollMode == kRollRunway ? CApYaw::kNotAssigned : CApYaw::kNoYawMode;
    // TOGA thrust or an invalid radio altitude rules out both alignment and roll-out.
    if (approachEngaged && b.radioAltitudeValid && !b.togaThrust) {
        if (b.radioAltitude < kRunwayHeight && !b.onGround) {
            b.yawMode = CApYaw::kRunwayAlign;
        }
        if (b.onGround) {
            b.yawMode = CApYaw::kRollOut;
        }
    }
}

// Below minimums FINAL gives way to the basic modes in both axes. The changed flags are already
// published, so the new laws get their first step after the next update.
void CApMode::CheckFinalMinimums()
{
    APDataBlock& b = *dataBlock;
    if (b.activePitchMode == kPitchFinal && IsBelowMinimums()) {
        b.activePitchMode = BasicPitchMode();
        b.activeRollMode = BasicRollMode();
    }
}
