/*
 * Decides at each step whether this side's autopilot is engaged. Update samples the buttons and
 * the health of the inputs, lets CheckDisconnect collect the reasons to leave, and combines them
 * with a new engagement request in a latch that it copies to the data block. The two sides
 * influence each other through the pushbuttons and the approach states in the record. CanEngage,
 * CheckDisconnect and their helpers use the block or record without a null test and rely on the
 * one in Update.
 */
#include "autoflight/CApEngage.h"

#include "autoflight/APDataBlock.h"
#include "core/Limiters.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-003 CApEngage.cpp $Revision: 1.3 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-003 CApEngage.h $Revision: 1.2 $";

constexpr int kFinalApproachMode = 13;
constexpr int kGoAroundMode = 10;

// Stores false as the remembered state, so an earlier press is not carried over.
void ClearDetector(KW_Remember& detector)
{
    detector.SetBool(false);
    detector.Remember();
}

} // namespace

CApEngage::CApEngage() : CApBase(kSourceRevision, kHeaderRevision)
{
    ClearDetector(ownPushbutton);
    ClearDetector(otherPushbutton);
    ClearDetector(disconnectButton);
    ClearDetector(repositionHold);
}

void CApEngage::Initialise()
{
    if (dataBlock == nullptr) {
        return;
    }
    // Only the block's copies are cleared here. Update rewrites apEngaged from engagedLatch, which
    // Reset clears as well.
    dataBlock->apAvailable = false;
    dataBlock->apEngaged = false;
}

void CApEngage::Reset()
{
    if (dataBlock != nullptr) {
        dataBlock->apEngaged = false;
        dataBlock->apAvailable = false;
    }
    engagedLatch = false;
    internalFailure = false;
    disconnectWarning = false;
    lossOfDualRequest = false;
    abnormalDisconnect = false;
    otherPushbuttonEdge = false;
    ClearDetector(ownPushbutton);
    ClearDetector(otherPushbutton);
}

bool CApEngage::IsHealthy() const
{
    return dataBlock != nullptr && dataBlock->inertialDataUsable && dataBlock->baroAltitudeAvailable;
}

bool CApEngage::CanEngage()
{
    const APDataBlock& b = *dataBlock;
    // The call advances airborneTimer, so it must be made exactly once per step; a second call
    // would shorten the delay.
    const bool airborne = OnDelayTimer(!b.onGround, kAirborneDelay, airborneTimer, b.deltaTime);
    // On the ground engagement is possible only with engineN1State at 0; in the air it needs the
    // airborne delay to have run out.
    return (b.onGround && b.engineN1State == 0) || airborne;
}

bool CApEngage::IsDualApPossible() const
{
    const AutoflightInterfaceArea& af = sharedRecord->autoflight;
    const ApproachState& other = af.approachState[otherSide];
    // The other side must be flying or arming the glide slope, or going around; in other phases a
    // second AP is not accepted.
    const bool otherInApproach =
        other.glideSlopeActive != 0 || other.glideSlopeArmed != 0 || other.goAroundActive != 0;

    const AircraftStateArea& a = sharedRecord->aircraftState;
    bool computersOperating = true;
    // One computer out of the operating state is enough to refuse dual operation: two are checked
    // in the A320 fit, three otherwise.
    if (dataBlock->a320Fit) {
        for (int i = 0; i < 2; ++i) {
            computersOperating = computersOperating && a.a320Computers[i].state == kOperatingState;
        }
    } else {
        for (int i = 0; i < 3; ++i) {
            computersOperating = computersOperating && a.flightComputers[i].state == kOperatingState;
        }
    }
    return otherInApproach && computersOperating && dataBlock->cat3DualCapable;
}

bool CApEngage::LossOfApproach()
{
    const AutoflightInterfaceArea& af = sharedRecord->autoflight;
    // Only side 1 can report the loss, so the left AP stays in when the approach ends. Go-around
    // is excepted because the glide slope is then neither active nor armed by intent of the mode
    // test, and both APs may remain.
    const bool lost = dataBlock->apEngaged && side == 1 && af.approachState[0].apEngaged != 0 &&
                      af.approachState[1].apEngaged != 0 && af.approachState[1].glideSlopeActive == 0 &&
                      af.approachState[1].glideSlopeArmed == 0 && dataBlock->activePitchMode != kGoAroundMode;
    if (lost) {
        log.WriteLine("CApEngage::LossOfApproach Disconect Right A/P Loss of Approach");
    }
    return lost;
}

bool CApEngage::CheckDisconnect()
{
    const APDataBlock& b = *dataBlock;
    // Still the state of the previous step, since Update writes apEngaged after this call.
    const bool engaged = b.apEngaged;
    const bool otherHeld = otherSide == 0 ? b.ap1Pushbutton : b.ap2Pushbutton;
    bool result = false;

    if (sharedRecord->aircraftState.stickOverride != 0) {
        PostMessage("A/P disc for Joy Stick Position");
        result = engaged;
        disconnectWarning = engaged;
        abnormalDisconnect = engaged;
    }
    if (b.engineN1State != 0 && b.takeOffThrust && b.onGround && engaged) {
        PostMessage("A/P disc for T/O thrust set on ground");
        result = engaged;
    }
    if (b.activePitchMode == kFinalApproachMode && IsBelowMinimums()) {
        PostMessage("A/P disc for Minimums in Non ILS approach");
        result = true;
        disconnectWarning = true;
    }
    if (otherPushbuttonEdge && engaged) {
        // A press on the other side takes over from this AP, unless both may fly together, in
        // which case this one stays in.
        result = !IsDualApPossible();
        if (result) {
            PostMessage("A/P swap to other side");
        }
    }
    if (ownPushbuttonEdge && !otherHeld) {
        if (engaged) {
            PostMessage("A/P disc. from FCU switch");
            disconnectWarning = true;
        }
        // The button toggles. With the AP out this gives false, so Update can take the same press
        // as an engagement request.
        result = engaged;
    }
    if (lossOfDualRequest) {
        PostMessage("A/P disc from Loss of dual A/P mode");
        result = true;
        // The request is used once; left set, it would block every later engagement.
        lossOfDualRequest = false;
    }
    if (internalFailure && engaged) {
        PostMessage("A/P disc. from internal failure");
        result = true;
        disconnectWarning = true;
        abnormalDisconnect = true;
    }
    // Protections and pilot actions: the text whenever the condition holds, the flags only with the AP in.
    struct Protection
    {
        bool condition;
        const char* text;
    };
    const Protection protections[] = {
        {b.alphaFloor, "A/P disc. from Alpha Floor being triggered"},
        {b.overspeed, "A/P disc. from VMO/MMO exceedance"},
        {sharedRecord->aircraftState.manualPitchTrimInUse != 0, "A/P disc. for Manual Trim"},
        {b.bankAbove45, "A/P disc. for bank > 45 deg"},
    };
    for (const Protection& p : protections) {
        if (p.condition) {
            PostMessage("%s", p.text);
            result = engaged;
            disconnectWarning = engaged;
            if (engaged) {
                abnormalDisconnect = true;
            }
        }
    }
    if (disconnectButton.IsRisingEdge(true)) {
        PostMessage("A/P disc. from joy stick disconect switch");
        result = engaged;
        // Unlike the protections above, the pilot's own disconnection does not raise
        // abnormalDisconnect.
        disconnectWarning = engaged;
    }
    // A reposition holds the AP off for as long as it lasts, but is announced once, when it begins.
    if (repositionHold.IsRisingEdge(true)) {
        PostMessage("A/P disc. for Reposition/Reset sim function");
    }
    // Tests the level, not the edge, so engagement is refused during the whole reposition. The
    // warning is cleared because this disconnection is expected.
    if (sharedRecord->requests.repositionPending != 0) {
        result = true;
        disconnectWarning = false;
    }
    if (LossOfApproach()) {
        PostMessage("A/P disc. from end of Dual A/P mode");
        // LossOfApproach is true only with this AP engaged, so this cannot cancel a disconnection
        // found earlier.
        result = engaged;
    }
    return result;
}

void CApEngage::Update()
{
    if (dataBlock == nullptr || sharedRecord == nullptr) {
        return;
    }
    APDataBlock& b = *dataBlock;
    // Both detectors must have their new values before CheckDisconnect asks for edges.
    disconnectButton.SetBool(sharedRecord->pilotInputs.joystickButton1 != 0);
    repositionHold.SetBool(sharedRecord->requests.repositionPending != 0);
    internalFailure = !IsHealthy();

    const bool own = side == 0 ? b.ap1Pushbutton : b.ap2Pushbutton;
    const bool other = otherSide == 0 ? b.ap1Pushbutton : b.ap2Pushbutton;
    ownPushbutton.SetBool(own);
    // The edge is stored because it is needed twice, in CheckDisconnect and in the engagement
    // request below.
    ownPushbuttonEdge = ownPushbutton.IsRisingEdge(true);
    otherPushbutton.SetBool(other);
    otherPushbuttonEdge = otherPushbutton.IsRisingEdge(true);
    // A press while a reposition holds the AP off cannot engage it: the pilot is told why.
    if (ownPushbuttonEdge && sharedRecord->requests.repositionPending != 0) {
        PostMessage("A/P disc. for Reposition/Reset sim function");
    }

    const bool disconnect = CheckDisconnect();
    // One airborne-timer step per model step, whether or not a press asks for engagement.
    const bool canEngage = CanEngage();
    const bool engageRequest = ownPushbuttonEdge && canEngage && !internalFailure;
    // Disconnection wins over a request in the same step. With the AP in, a press gives both, and
    // the latch drops; with it out, the press sets the latch, which then holds without further
    // presses. Losing canEngage later does not release it.
    engagedLatch = (engageRequest || engagedLatch) && !disconnect;
    b.apEngaged = engagedLatch;
    b.apAvailable = canEngage;

    // After a disconnection the flags last until this AP engages again or the other side's button
    // is pressed.
    if (other || b.apEngaged) {
        disconnectWarning = false;
        abnormalDisconnect = false;
    }
}
