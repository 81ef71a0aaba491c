// The conditions that raise and drop the queued messages, a few per call in
// a cycle of nine calls, and the page requests, every call.
#include "fmc/CMessages.h"

#include "core/FmcSharedData.h"
#include "core/TextFunctions.h"
#include "core/Units.h"

#include <cmath>
#include <cstdio>

namespace {

// The order matters as well as the values: CheckInitializeWeights tests the range from TAKEOFF to
// GO_AROUND, so a phase inserted between them would count as airborne.
enum Phase
{
    PHASE_UNDETERMINED = 0,
    PHASE_PREFLIGHT = 1,
    PHASE_TAKEOFF = 2,
    PHASE_CLIMB = 3,
    PHASE_CRUISE = 4,
    PHASE_DESCENT = 5,
    PHASE_APPROACH = 6,
    PHASE_GO_AROUND = 7,
    PHASE_DONE = 8,
};

constexpr int kPageInitA = 2;
constexpr int kPageMcduMenu = 12;
constexpr int kPageRouteSelection = 46;

constexpr double kPositionInvalidGroundSpeed = 2.0;     // m/s
constexpr double kGrossWeightTolerance = 7000.0;        // kg
constexpr double kDestinationDataRange = 180.0 * Units::kNmLegacy; // m, 180 NM
constexpr double kSpeedLimitAltitudeMargin = 150.0 * Units::kFoot;
constexpr double kSpeedLimitMargin = 10.0 * Units::kKnotLegacy; // m/s, 10 kt
constexpr double kDiscontinuityWarningTime = 30.0;      // s
constexpr double kFuelFlowThreshold = 1.0;              // kg/h
constexpr double kMinimumWeight = 100.0;                // kg
constexpr int kSpeedLimitRepeat = 100;                  // evaluations between repeats

// Returns the table row itself, not a copy, so a text or countdown written through it changes the
// message for both sides.
MessageRecord& Message(MessageIndex index)
{
    return MessageList[index];
}

} // namespace

void CMessages::DoConditions()
{
    // The counter runs from 0 to 8 and picks one group of checks, so each check is evaluated once
    // in nine calls. Steps 4 and 8 have no group and leave only the page requests.
    if (++m_step > 8)
        m_step = 0;

    // A: on the ground or undetermined; B: not in cruise.
    bool switchA = true;
    bool switchB = true;
    switch (m_data->FmsInputs.fmsPhase) {
    case PHASE_CLIMB:
        switchA = false;
        // Advances on every call in CLIMB, not once per cycle. CheckResetIrsToNav only asks
        // whether it is above zero, that is, whether a climb has been seen.
        ++m_climbCounter;
        break;
    case PHASE_CRUISE:
        switchA = false;
        switchB = false;
        break;
    case PHASE_DESCENT:
    case PHASE_APPROACH:
    case PHASE_GO_AROUND:
        switchA = false;
        break;
    default:
        break;
    }

    switch (m_step) {
    case 0:
        // Only CRUISE clears switchB, so the destination data is checked in cruise alone.
        if (!switchB)
            CheckDestinationData();
        CheckPositionInvalid();
        break;
    case 1:
        if (!switchA)
            CheckLateralDiscontinuity();
        CheckAlignIrs();
        break;
    case 2:
        if (m_setHoldSpeedFlag)
            AddMessage(Message(MSG_SET_HOLD_SPD));
        break;
    case 3:
        CheckGrossWeight();
        CheckInitializeWeights();
        break;
    case 5:
        CheckCruiseAltitude();
        CheckStepDeleted();
        break;
    case 6:
        CheckResetIrsToNav();
        CheckSelectDesiredSystem();
        if (m_moreDragFlag)
            AddMessage(Message(MSG_MORE_DRAG));
        break;
    case 7:
        CheckSpeedLimit();
        break;
    default:
        break;
    }

    // Kept outside the cycle so that the answer to a page does not wait up to eight more calls for
    // its turn.
    CheckRequests();
}

void CMessages::CheckPositionInvalid()
{
    bool anyNav = false;
    for (const FmsIrsBlock& irs : m_data->FmsInputs.irs)
        anyNav = anyNav || irs.navigation;
    // One IRS in navigation is enough to withdraw the message, and so is a ground speed of 2 m/s
    // or less, whatever the IRS state.
    if (m_data->FmsInputs.groundSpeed > kPositionInvalidGroundSpeed && !anyNav)
        AddMessage(Message(MSG_AC_POSITION_INVALID));
    else
        RemoveMessage(Message(MSG_AC_POSITION_INVALID));
}

void CMessages::CheckAlignIrs()
{
    bool waiting = false;
    for (const FmsIrsBlock& irs : m_data->FmsInputs.irs)
        waiting = waiting || irs.align;
    const int page = m_data->DisplayedPageId[m_side];
    // The message is also withdrawn while this side shows either of the two excepted pages, and is
    // asked for again once the pilot leaves them with an IRS still aligning.
    if (waiting && page != kPageInitA && page != kPageRouteSelection)
        AddMessage(Message(MSG_ALIGN_IRS));
    else
        RemoveMessage(Message(MSG_ALIGN_IRS));
}

void CMessages::CheckGrossWeight()
{
    const int phase = m_data->FmsInputs.fmsPhase;
    // Leaving here neither raises nor removes anything, so a message already queued stays as it is
    // until the comparison is possible again.
    if (phase == PHASE_PREFLIGHT || phase == PHASE_DONE || m_data->PredictionsUnavailable)
        return;
    // The sign of the difference does not matter: 200000 kg against 192000 kg differs by 8000 and
    // raises the message, while a difference of exactly 7000 removes it.
    if (std::fabs(m_data->GW_NOW - m_data->FmsInputs.grossWeight) > kGrossWeightTolerance)
        AddMessage(Message(MSG_CHECK_GW));
    else
        RemoveMessage(Message(MSG_CHECK_GW));
}

void CMessages::CheckSelectDesiredSystem()
{
    MessageRecord& record = Message(MSG_SELECT_DESIRED_SYSTEM);
    const bool menuShown = m_data->DisplayedPageId[m_side] == kPageMcduMenu;
    // The edge detector is fed on every evaluation, so the message is requested once per opening
    // of the menu page and not again while the page stays up.
    m_mcduMenuShown.SetBool(menuShown);
    if (m_mcduMenuShown.RisingEdge()) {
        record.countdown = -1;
        AddMessage(record);
    }
    if (!menuShown)
        RemoveMessage(record);
}

void CMessages::CheckCruiseAltitude()
{
    const double cruiseAltitude = m_data->CruiseAltitude;
    // An exact comparison is enough because the stored value is a plain copy of the same field;
    // any change at all counts as a new altitude.
    if (cruiseAltitude == m_lastCruiseAltitude)
        return;
    const int phase = m_data->FmsInputs.fmsPhase;
    const bool reported = phase != PHASE_UNDETERMINED && phase != PHASE_DONE;

    MessageRecord& newAltitude = Message(MSG_NEW_CRZ_ALT);
    char entry[kShownLength + 1];
    CopyTextN(entry, m_data->CruiseFlightLevel.text, kShownLength);
    BoundedFormat(newAltitude.text, sizeof(newAltitude.text), "NEW CRZ ALT %s", entry);
    if (reported)
        AddMessage(newAltitude);

    const int maxFlightLevel = m_data->MaxFlightLevel;
    // A maximum of zero disables the test. The extra 10 ft keep a cruise level equal to the
    // maximum from tripping it: with a maximum of 390 the threshold is 39010 ft, so FL390 passes
    // and FL391 raises the message.
    if (maxFlightLevel != 0 && reported && cruiseAltitude > (maxFlightLevel * 100.0 + 10.0) * Units::kFoot)
        AddMessage(Message(MSG_CRZ_FL_ABOVE_MAX_FL));
    // Stored even when the phase kept the change from being reported, so an altitude set before
    // PREFLIGHT is not announced later as new.
    m_lastCruiseAltitude = cruiseAltitude;
}

void CMessages::CheckDestinationData()
{
    MessageRecord& record = Message(MSG_ENTER_DEST_DATA);
    const double distance = m_data->DestinationDistance;
    // A negative distance is handled like one beyond 180 NM: the message is withdrawn. Entering
    // the QNH withdraws it at any distance.
    if (distance < 0.0 || distance > kDestinationDataRange || m_data->ApproachQnh.entered)
        RemoveMessage(record);
    else
        AddMessage(record);
}

void CMessages::CheckSpeedLimit()
{
    // Every phase other than CLIMB uses the descent limit.
    const FmcSpeedLimit& limit =
        m_data->FmsInputs.fmsPhase == PHASE_CLIMB ? m_data->ClimbSpeedLimit : m_data->DescentSpeedLimit;
    // With a limit of 250 kt at 10000 ft, the speed is judged only up to 9850 ft and must exceed
    // 260 kt. Above that altitude both the message and the counter keep their state.
    if (m_data->FmsInputs.standardAltitude > limit.Altitude - kSpeedLimitAltitudeMargin)
        return;
    MessageRecord& record = Message(MSG_SPD_LIM_EXCEEDED);
    if (m_data->FmsInputs.calibratedAirspeed > limit.Speed + kSpeedLimitMargin) {
        // During one unbroken exceedance the message is requested on the first evaluation and
        // again on the 101st, when the counter reads 100. Dropping back within the margin resets
        // the counter.
        if (m_speedLimitCounter == 0 || m_speedLimitCounter == kSpeedLimitRepeat)
            AddMessage(record);
        ++m_speedLimitCounter;
    } else {
        RemoveMessage(record);
        m_speedLimitCounter = 0;
    }
}

void CMessages::CheckLateralDiscontinuity()
{
    MessageRecord& record = Message(MSG_LAT_DISCONT_AHEAD);
    if (!m_data->NextIsDiscontinuity) {
        RemoveMessage(record);
        m_latDiscontLatch = false;
    } else if (m_data->TimeToWaypoint < kDiscontinuityWarningTime && !m_latDiscontLatch) {
        // The latch limits this to one request per discontinuity; it is released only when the
        // next leg is no longer a discontinuity.
        AddMessage(record);
        m_latDiscontLatch = true;
    }
}

void CMessages::CheckInitializeWeights()
{
    MessageRecord& record = Message(MSG_INITIALIZE_WEIGHTS);
    // Sampled before the phase is looked at, so the detector's history stays current on the ground
    // too.
    m_fuelFlowAboveOne.SetBool(m_data->FmsInputs.totalFuelFlow > kFuelFlowThreshold);
    const bool rising = m_fuelFlowAboveOne.RisingEdge();
    const int phase = m_data->FmsInputs.fmsPhase;
    const bool airborne = phase >= PHASE_TAKEOFF && phase <= PHASE_GO_AROUND;
    const bool holds =
        airborne && (m_data->ZfwOutput < kMinimumWeight || m_data->PerfBlockFuel < kMinimumWeight);
    if (holds && rising)
        AddMessage(record);
    else if (!holds && IsQueued(record))
        RemoveMessage(record);
}

void CMessages::CheckStepDeleted()
{
    if (!m_data->StepDeleted)
        return;
    AddMessage(Message(MSG_STEP_DELETED));
    // Acknowledges the shared flag, so one deleted step gives one request.
    m_data->StepDeleted = false;
}

void CMessages::CheckResetIrsToNav()
{
    // Fed on every evaluation, even before any climb, so that a FROM/TO entered earlier is not
    // mistaken for a new one afterwards.
    m_fromToEntered.SetBool(m_data->FromTo.entered);
    const bool rising = m_fromToEntered.RisingEdge();
    if (m_climbCounter > 0 && rising && m_data->FmsInputs.irs[0].navigation &&
        m_data->FmsInputs.irs[1].navigation)
        AddMessage(Message(MSG_RESET_IRS_TO_NAV));
}

void CMessages::CheckRequests()
{
    FmcMessageRequest& request = m_data->MessageRequest[m_side];
    const struct
    {
        // A reference into the shared request, so clearing it in the loop clears the page's own
        // flag even though the table is const.
        bool& flag;
        MessageIndex message;
    } requests[] = {
        {request.formatError, MSG_FORMAT_ERROR},
        {request.entryOutOfRange, MSG_ENTRY_OUT_OF_RANGE},
        {request.notAllowed, MSG_NOT_ALLOWED},
    };
    for (const auto& r : requests) {
        if (r.flag) {
            AddMessage(Message(r.message));
            ShowAnswerFirst(Message(r.message));
            r.flag = false;
        }
    }

    // One free text at a time: a request made while one is queued stays
    // pending, with its text, until that one has gone.
    MessageRecord& freeText = Message(MSG_FREE_TEXT);
    if (request.freeText && !IsQueued(freeText)) {
        CopyTextN(freeText.text, request.text, kShownLength);
        AddMessage(freeText);
        ShowAnswerFirst(freeText);
        request.freeText = false;
    }
}
