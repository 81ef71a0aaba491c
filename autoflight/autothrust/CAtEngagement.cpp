/*
 * Runs the A/THR engagement states, one step per Update. Update first turns the button, the
 * disconnect switch and the lever detents into events and held flags, then lets the handling of
 * the current state pick the next one, and last derives the on, armed, engaged and active flags
 * from the result. The handlers for ARMED and ENGAGED run their tests in sequence without
 * returning early, so the last test that fires decides the state. State, lock and hold time live
 * in the shared data block.
 */
#include "autoflight/autothrust/CAtEngagement.h"

#include "autoflight/autothrust/AtsDataBlock.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 KW-P-0001-02-7600 AtEngagement.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0001-02-7600 AtEngagement.h $Revision: 1.1 $";

using D = AtsDataBlock;

} // namespace

CAtEngagement::CAtEngagement() : CAtBase(kSourceRevision, kHeaderRevision)
{
    m_pushbutton.SetBool(false);
}

void CAtEngagement::SetState(int state)
{
    if (m_data)
        m_data->engagementState = state;
}

void CAtEngagement::ClearDisconnectLock()
{
    if (!m_data)
        return;
    m_data->disconnectLock = false;
    m_data->disconnectHoldTime = 0.0;
}

bool CAtEngagement::PbPressed()
{
    m_pushbutton.SetBool(m_data->pbPressed);
    return m_pushbutton.IsRisingEdge(true);
}

bool CAtEngagement::DisconnectSwitchHeld()
{
    AtsDataBlock& d = *m_data;
    // Only uninterrupted holding counts: a release restarts the time, while a lock already set
    // stays until ClearDisconnectLock. The comparison is strict, so exactly 15 s does not lock
    // yet.
    if (d.disconnectSwitch) {
        d.disconnectHoldTime += d.deltaTime;
        if (d.disconnectHoldTime > kDisconnectLockTime)
            d.disconnectLock = true;
    } else {
        d.disconnectHoldTime = 0.0;
    }
    return d.disconnectSwitch;
}

bool CAtEngagement::IdleSelected()
{
    const bool now = BothDetents(D::kDetentIdle);
    // True just in the step where both levers have arrived at IDLE. CanEngage accepts a press with
    // both levers already there, and a level test would drop that engagement in the next step.
    const bool edge = now && !m_bothIdle;
    m_bothIdle = now;
    return edge;
}

bool CAtEngagement::InternalCheck()
{
    m_available = true;
    return true;
}

bool CAtEngagement::EquipmentOk()
{
    const AtsDataBlock& d = *m_data;
    if (!d.longitudinalAccelerationValid || !d.calibratedAirspeedValid || !InternalCheck() ||
        !d.airDataHealthy)
        return false;
    // One valid N1 is enough. In the air two invalid ones fail the check; on the ground they pass,
    // because an invalid N1 is stored as 0 and so counts as not running.
    return d.n1Engine1Valid || d.n1Engine2Valid || (d.onGround && d.noEngineRunning);
}

bool CAtEngagement::CanArm(bool pressed)
{
    const AtsDataBlock& d = *m_data;
    const bool locked = d.disconnectLock;
    const bool equipment = EquipmentOk();
    // Assigned after EquipmentOk, whose InternalCheck sets the flag to true and would overwrite a
    // refusal stored earlier.
    m_available = !locked && equipment;
    const bool groundButton = d.onGround && pressed && d.enginesBelowIdleN1;
    const bool airButton = !d.onGround && pressed && !d.leversInActiveRange;
    // Needs no press: either lever at MCT or TOGA on the ground is enough to ask for arming.
    const bool groundLever = d.onGround && LeverAboveClimb();
    if (pressed) {
        if (locked)
            PostMessage("Not been 15 seconds since thrust lever disconect");
        if (!equipment)
            PostMessage("A/THR can not arm due to external equipment failure");
        if (d.onGround && !groundButton)
            PostMessage("Can not arm A/THR via FCU button when engines running");
    }
    return !locked && equipment && (groundButton || airButton || groundLever);
}

bool CAtEngagement::CanEngage(bool pressed) const
{
    const AtsDataBlock& d = *m_data;
    return !d.onGround && pressed && (d.leversInActiveRange || BothDetents(D::kDetentIdle));
}

bool CAtEngagement::LeversInEngageRange() const
{
    const AtsDataBlock& d = *m_data;
    const auto activeOrMct = [](int detent) {
        return detent == D::kDetentActiveRange || detent == D::kDetentMct;
    };
    // With two engines both levers must sit in the active range. With one, just the running
    // engine's lever counts and MCT is accepted too; with none the levers cannot engage the A/THR.
    if (d.bothEnginesRunning)
        return BothDetents(D::kDetentActiveRange);
    if (d.engine1Running)
        return activeOrMct(d.leverDetent[0]);
    if (d.engine2Running)
        return activeOrMct(d.leverDetent[1]);
    return false;
}

bool CAtEngagement::LeverAboveClimb() const
{
    const int* detent = m_data->leverDetent;
    for (int i = 0; i < 2; ++i) {
        if (detent[i] == D::kDetentMct || detent[i] == D::kDetentToga)
            return true;
    }
    return false;
}

bool CAtEngagement::ReverseSelected() const
{
    const int* detent = m_data->leverDetent;
    for (int i = 0; i < 2; ++i) {
        if (detent[i] == D::kDetentMaxReverse || detent[i] == D::kDetentReverseIdle)
            return true;
    }
    return false;
}

bool CAtEngagement::EnginesRunningOnGround() const
{
    return m_data->onGround && !m_data->enginesBelowIdleN1;
}

bool CAtEngagement::BothDetents(int detent) const
{
    return m_data->leverDetent[0] == detent && m_data->leverDetent[1] == detent;
}

void CAtEngagement::ClearAll()
{
    AtsDataBlock& d = *m_data;
    d.athrOn = d.athrEngaged = d.athrActive = d.athrArmed = false;
    ClearDisconnectLock();
}

void CAtEngagement::SetFlags()
{
    AtsDataBlock& d = *m_data;
    const int s = d.engagementState;
    // TOGA LOCK and ALPHA FLOOR count as engaged, so state 5 gives on, engaged and active true,
    // armed false.
    const bool engaged = s == D::kStateEngaged || s == D::kStateTogaLock || s == D::kStateAlphaFloor;
    d.athrArmed = s == D::kStateArmed;
    d.athrEngaged = engaged;
    d.athrActive = engaged;
    d.athrOn = engaged || d.athrArmed;
}

void CAtEngagement::Disconnect(int cause, int state, const char* text)
{
    m_data->disconnectCause = cause;
    m_data->engagementState = state;
    PostMessage("%s", text);
}

void CAtEngagement::Update()
{
    if (!m_data || !m_record)
        return;
    AtsDataBlock& d = *m_data;
    if (m_record->requests.repositionPending) {
        d.engagementState = D::kStateNotOn;
        d.previousEngagementState = D::kStateNotOn;
    }
    const bool pressed = PbPressed();
    // A press while a reposition holds the A/THR off cannot arm it: the pilot is told why.
    if (pressed && m_record->requests.repositionPending)
        PostMessage("A/THR can not arm during Reposition/Reset sim function");
    const bool held = DisconnectSwitchHeld();
    const bool idle = IdleSelected();
    // Taken before the switch, so it overrides whatever state was set, OFF included. When the
    // request ends, the state falls to TOGA LOCK in that step and stays there until a button press
    // or the disconnect switch releases it to NOT ON.
    if (d.alphaFloor)
        d.engagementState = D::kStateAlphaFloor;

    switch (d.engagementState) {
    case D::kStateOff:
        UpdateOff();
        break;
    case D::kStateNotOn:
        UpdateNotOn(pressed);
        break;
    case D::kStateArmed:
        UpdateArmed(pressed, held);
        break;
    case D::kStateEngaged:
        UpdateEngaged(pressed, held, idle);
        break;
    case D::kStateTogaLock:
        if (pressed || held)
            d.engagementState = D::kStateNotOn;
        break;
    case D::kStateAlphaFloor:
        if (!d.alphaFloor)
            d.engagementState = D::kStateTogaLock;
        break;
    default:
        d.engagementState = D::kStateNotOn;
        break;
    }

    // SetState can change the state between steps. Keeping the state this method left lets
    // UpdateOff see that the A/THR was ENGAGED before; by the second OFF step the value is OFF, so
    // the cause is recorded once.
    d.previousEngagementState = d.engagementState;
    SetFlags();
}

void CAtEngagement::UpdateOff()
{
    AtsDataBlock& d = *m_data;
    // Power came back after a loss while engaged.
    if (d.previousEngagementState == D::kStateEngaged)
        d.disconnectCause = D::kCauseExternalFault;
    // Repeated in every OFF step, so a disconnect lock does not outlive the OFF state.
    ClearAll();
    // The end of every power-up wait, the first included, is a move from OFF to NOT ON.
    if (d.poweredTime > kPowerUpDelay) {
        d.engagementState = D::kStateNotOn;
        PostMessage("A/THR state changed to NOT ON");
    }
}

void CAtEngagement::UpdateNotOn(bool pressed)
{
    AtsDataBlock& d = *m_data;
    // In the air with both levers at IDLE and leversInActiveRange false, one press can pass both
    // tests: ARMED is set and posted first, then ENGAGED replaces it in the same step.
    if (CanArm(pressed)) {
        d.engagementState = D::kStateArmed;
        PostMessage("A/THR state changed to ARMED");
    }
    // The lock refuses the pushbutton's engagement as well as its arming.
    if (!d.disconnectLock && CanEngage(pressed)) {
        PostMessage("A/THR state changed to ENGAGED");
        d.engagementState = D::kStateEngaged;
    }
}

void CAtEngagement::UpdateArmed(bool pressed, bool held)
{
    AtsDataBlock& d = *m_data;
    if (LeversInEngageRange()) {
        d.engagementState = D::kStateEngaged;
        PostMessage("A/THR state changed to ENGAGED");
    }
    // The tests from here on follow the lever test so that they win over an engagement in the same
    // step. The press and the switch leave disconnectCause unchanged; the equipment failure
    // records one.
    if (pressed) {
        d.engagementState = D::kStateNotOn;
        PostMessage("A/THR state changed to NOT ON :  FCU button press");
    }
    if (held) {
        d.engagementState = D::kStateNotOn;
        PostMessage("A/THR state changed to NOT ON :  Thrust Lever switch press");
    }
    if (!EquipmentOk())
        Disconnect(D::kCauseExternalFault, D::kStateNotOn,
                   "A/THR state changed to  NOT ON :  external equipment failure");
}

void CAtEngagement::UpdateEngaged(bool pressed, bool held, bool idle)
{
    AtsDataBlock& d = *m_data;
    if (pressed)
        Disconnect(D::kCauseFcuButton, D::kStateNotOn, "A/THR state changed to NOT ON : FCU button press");
    if (held)
        Disconnect(D::kCauseDisconnectSwitch, D::kStateNotOn,
                   "A/THR state changed to NOT ON  :  Thrust Lever switch press");
    // Limited to two running engines because with one running LeversInEngageRange accepts MCT. If
    // a lever reaches MCT in the step the equipment fails, this sets ARMED with cause 6 and the
    // equipment test below then makes it NOT ON with cause 5.
    if (LeverAboveClimb() && d.bothEnginesRunning)
        Disconnect(D::kCauseAboveClimb, D::kStateArmed,
                   "A/THR state changed to ARM  :  Thrust Lever above CL detent");
    if (idle)
        Disconnect(D::kCauseIdle, D::kStateNotOn,
                   "A/THR state changed to  NOT ON :  Thrust Lever set to idle");
    if (!EquipmentOk())
        Disconnect(D::kCauseExternalFault, D::kStateNotOn,
                   "A/THR state changed to  NOT ON :  external equipment failure");
    if (ReverseSelected())
        Disconnect(D::kCauseReverse, D::kStateNotOn,
                   "A/THR state changed to  NOT ON : reverse thrust selected");
    if (EnginesRunningOnGround())
        Disconnect(D::kCauseEnginesOnGround, D::kStateNotOn,
                   "A/THR state changed to  NOT ON : Engines running and on ground");
    // Tested last, so cause 8 replaces a cause recorded earlier in the step.
    if (d.disconnectLock)
        Disconnect(D::kCauseDisconnectLock, D::kStateNotOn,
                   "Not able to engage A/THR -> Manual Disable ( 15 sec )");
}
