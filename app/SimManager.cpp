/*
 * Keeps the simulation's run state and turns panel, value and reposition requests into bytes and
 * slots of the shared record. Freeze, reset and normal requests go through ChangeState, which
 * checks them against a table, begins or ends the reset hold and then has UpdateRunState derive
 * the state afresh from the record. Update is the per-step part: it follows the reposition and
 * crash flags and lets panel requests run out. Repositions check their values before writing the
 * first one, and a scenario restore ends in the same reposition calls. The record is not owned
 * here, and without one nothing is requested.
 */
#include "app/SimManager.h"

#include "core/CLocaleScope.h"
#include "core/Ini_File_Reader.h"
#include "core/RevisionRegistry.h"
#include "core/SettingsFileClass.h"
#include "core/TextFunctions.h"
#include "flightmodel/EqmEarthAxis.h"
#include "flightmodel/EquationsOfMotion.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>

namespace {
const char kSourceRevision[] = "%Z% KW-P-0001-02 ZZ-APP-004 SimManager.cpp $Revision: 1.14 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 ZZ-APP-004 SimManager.h $Revision: 1.6 $";

const char kNoRecord[] = "Shared memory Not Set";
constexpr int kKeyUpdate = 21356;
constexpr int kKeyTotalFreeze = 21352;
constexpr int kKeyReset = 21351;
constexpr int kKeyNormal = 21353;

// Unchanged step-counter readings that must be counted before UpdateRunState stops setting
// RUNNING.
constexpr std::int32_t kStallLimit = 20;
// The test against this is "greater than", so counting from 0 the 101st waiting call is the first
// to force the freeze.
constexpr int kAcknowledgementWaitLimit = 100;
constexpr double kCruiseRepositionAltitude = 5000.0; // m
constexpr double kNoTrim = -20.0;                    // trims at or below it are not requested
constexpr double kSlowSpeed = 5.0;                   // m/s
constexpr double kAirborneHeight = 10.0;             // m
constexpr double kAirborneSpeed = 50.0;              // m/s

// Reposition phase codes (see CPhaseOfFlight).
constexpr std::int32_t kCodeTaxi = 0;
constexpr std::int32_t kCodeClimb = 2;
constexpr std::int32_t kCodeCruise = 4;

// What a reposition may ask of the models: a finite number, within the range the flight
// model can take.
struct RepositionValue
{
    const char* name;
    double value;
    double low;
    double high;
};
// The largest finite double. As an upper bound it means "no limit", and CheckReposition then
// leaves the range out of its message.
constexpr double kAnyFinite = std::numeric_limits<double>::max();
constexpr double kMinAltitude = EquationsOfMotion::kMinAltitude; // m
constexpr double kMaxAltitude = EquationsOfMotion::kMaxAltitude; // m
constexpr double kMaxSpeed = EqmEarthAxis::kMaxVelocity;         // m/s

// True when every value is in its range; otherwise the first one out of it is reported.
bool CheckReposition(KW_ErrorReport& report, const char* where, std::initializer_list<RepositionValue> values)
{
    for (const RepositionValue& v : values) {
        // Both bounds are inclusive, so a latitude of exactly 90 passes. NaN and infinities fail
        // even where the range is unlimited.
        if (std::isfinite(v.value) && v.value >= v.low && v.value <= v.high) {
            continue;
        }
        CLocaleScope cLocale;
        char detail[96];
        if (v.high == kAnyFinite) {
            BoundedFormat(detail, sizeof detail, "%s = %g", v.name, v.value);
        } else {
            BoundedFormat(detail, sizeof detail, "%s = %g (%g to %g)", v.name, v.value, v.low, v.high);
        }
        // A latitude of 95 gives the detail "latitude = 95 (-90 to 90)". Checking stops here, so
        // later bad values in the list are not reported.
        report.SetError3(where, "Reposition refused: value out of range", detail);
        return false;
    }
    return true;
}

} // namespace

void SimManager::RegisterVersion()
{
    // One flag for all instances, since both constructors call this method.
    static bool registered = false;
    RegisterRevisionsOnce(registered, "SimManager", {kSourceRevision, kHeaderRevision});
}

SimManager::SimManager()
{
    RegisterVersion();
}

// The record must outlive this object or be replaced through SetRecord, because m_requests points
// inside it. With null, the members stay detached and ClearRequests does nothing.
SimManager::SimManager(GenericSimSharedMemory* record)
    : m_record(record), m_requests(record != nullptr ? &record->requests : nullptr),
      m_attached(record != nullptr), m_previousState(kFrozen)
{
    RegisterVersion();
    m_phaseMonitor.SetRecord(record);
    ClearRequests();
}

// Null detaches: the pointers are cleared and the last run state stays in m_state. A new record
// starts with a freeze and with its pending requests withdrawn.
void SimManager::SetRecord(GenericSimSharedMemory* record)
{
    m_record = record;
    m_requests = record != nullptr ? &record->requests : nullptr;
    m_attached = record != nullptr;
    m_phaseMonitor.SetRecord(record);
    if (!m_attached) {
        return;
    }
    // ChangeState acts only on states CRASHED to RESETTING. Starting from NORMAL makes the change
    // to FROZEN an allowed one, whereas from kUnknown it would change nothing.
    m_state = kNormal;
    ChangeState(kFrozen);
    // This also sets m_pendingFreeze, so the freeze is applied again at the next update that finds
    // the program loaded, ready and not closing.
    ClearRequests();
}

// ---------------------------------------------------------------------------------------------
// Run state

void SimManager::SetState(std::int32_t value)
{
    // With a record attached the value is only a starting point: UpdateRunState can replace it
    // before this method returns.
    m_state = value;
    UpdateRunState();
}

// Not a plain getter. It derives the state again, and a call made while the model step counter
// stands still adds one to the stall count.
std::int32_t SimManager::GetState()
{
    UpdateRunState();
    return m_state;
}

// Derives m_state and the record's run-state word. The tests are in order of precedence: not
// loaded, not ready, closing, then a pending freeze and the step counter. The first three return
// early and leave the stall count alone.
void SimManager::UpdateRunState()
{
    if (!m_attached) {
        return;
    }
    RunStatus& status = m_record->runStatus;
    if (status.loaded == 0) {
        m_state = kNotLoaded;
        status.runState = kNotLoaded;
        // Remembered until the program is loaded and ready, so that it starts frozen.
        m_pendingFreeze = true;
        return;
    }
    if (status.ready == 0) {
        m_state = kLoadedNotReady;
        status.runState = kLoadedNotReady;
        return;
    }
    if (status.closing != 0) {
        m_state = kUnknown;
        status.runState = kUnknown;
        return;
    }
    if (m_pendingFreeze) {
        m_state = kFrozen;
        // The request byte stays 1 even when the stall test below replaces m_state with RUNNING.
        m_requests->frozen = 1;
        m_pendingFreeze = false;
    }
    const std::uint32_t stepCount = m_record->frameControl.modelStepCounter;
    // The upper limit keeps the count from overflowing when the models stand still for a long
    // time.
    if (stepCount == m_lastStepCount && m_stallCount < std::numeric_limits<std::int32_t>::max()) {
        ++m_stallCount;
    }
    // With 19 unchanged readings counted the state is still set to RUNNING. From 20 on, m_state
    // keeps the value it had on entry or got from the pending freeze.
    if (m_stallCount < kStallLimit) {
        m_state = kRunning;
    }
    m_lastStepCount = stepCount;
    status.runState = m_state;
}

// Gives false only for a change the table forbids. If the current or the new state lies outside
// CRASHED..RESETTING, nothing changes and the result is still true, so true does not prove that
// the new state was reached.
bool SimManager::ChangeState(std::int32_t newState)
{
    // Allowed changes by current state (rows CRASHED..RESETTING) and target (columns
    // CRASHED..RESETTING). A program loaded but not yet ready changes as NORMAL does.
    static constexpr bool kAllowed[4][4] = {
        {false, false, false, true},
        {false, false, true, true},
        {true, true, false, true},
        {false, true, false, false},
    };
    static const char* const kRefusals[4] = {
        "Illegal State Change Request from CRASHED",
        "Illegal State Change Request from FROZEN",
        "Illegal State Change Request from NORMAL",
        "Illegal State Change Request from RESETTING",
    };
    // Only the table lookup sees NORMAL here; m_state itself stays LOADED NOT READY unless the
    // change is allowed.
    const std::int32_t from = m_state == kLoadedNotReady ? kNormal : m_state;
    bool result = true;
    if (from >= kCrashed && from <= kResetting && newState >= kCrashed && newState <= kResetting) {
        // States count from 1 and the table from 0: FROZEN (2) to RESETTING (4) reads
        // kAllowed[1][3], which is true, while CRASHED (1) to FROZEN (2) reads kAllowed[0][1],
        // which is false.
        if (kAllowed[from - 1][newState - 1]) {
            if (from == kResetting && newState == kFrozen) {
                // The only way out of RESETTING is to FROZEN, so the holds saved by kBegin are put
                // back on this path.
                ResetHold(ResetHoldStep::kEnd);
            }
            if (newState == kResetting) {
                ResetHold(ResetHoldStep::kBegin);
            }
            m_state = newState;
        } else {
            SetError("SimManager::ChangeState", kRefusals[from - 1]);
            result = false;
        }
    }
    if (m_attached) {
        // Written from the state just chosen, before UpdateRunState can replace m_state. The byte
        // therefore follows the request and not the derived state, also after a refused change.
        m_requests->frozen = m_state == kFrozen ? 1 : 0;
    }
    UpdateRunState();
    return result;
}

// Asking for what is already so succeeds without a state change. Otherwise the result is that of
// ChangeState.
bool SimManager::RequestTotalFreeze(FreezeMode mode)
{
    if (!m_attached) {
        SetErrorOnce("SimManager::RequestTotalFreeze", kNoRecord, kKeyTotalFreeze);
        return false;
    }
    // The shared request byte decides, not m_state, because m_state may read RUNNING while the
    // freeze is still requested.
    const bool frozen = m_requests->frozen != 0;
    if ((frozen && mode == FreezeMode::kFreeze) || (!frozen && mode == FreezeMode::kRelease)) {
        return true;
    }
    switch (mode) {
    case FreezeMode::kFreeze:
        return ChangeState(kFrozen);
    case FreezeMode::kRelease:
        return ChangeState(kNormal);
    case FreezeMode::kToggle:
        return ChangeState(frozen ? kNormal : kFrozen);
    default:
        return false;
    }
}

// Works like RequestTotalFreeze, but on the pending byte. Ending a reset means going to FROZEN,
// which restores the saved holds when the state is RESETTING.
bool SimManager::RequestReset(ResetMode mode)
{
    if (!m_attached) {
        SetErrorOnce("SimManager::RequestReset", kNoRecord, kKeyReset);
        return false;
    }
    // An air reposition sets this byte too, so a kReset request made while one is pending returns
    // true and begins no hold.
    const bool resetting = m_requests->repositionPending != 0;
    if ((resetting && mode == ResetMode::kReset) || (!resetting && mode == ResetMode::kEndReset)) {
        return true;
    }
    switch (mode) {
    case ResetMode::kReset:
        return ChangeState(kResetting);
    case ResetMode::kEndReset:
        return ChangeState(kFrozen);
    case ResetMode::kToggle:
        return ChangeState(resetting ? kFrozen : kResetting);
    default:
        return false;
    }
}

bool SimManager::RequestNormal()
{
    if (!m_attached) {
        SetErrorOnce("SimManager::RequestNormal", kNoRecord, kKeyNormal);
        return false;
    }
    return ChangeState(kNormal);
}

// A panel request that is still held makes this false even in NORMAL. The hold count starts at 0,
// so at least one Update must run before this can be true.
bool SimManager::IsReady() const
{
    return m_state == kNormal && m_requestHold < 0;
}

bool SimManager::IsFrozenOrNormal() const
{
    return m_state == kFrozen || m_state == kNormal;
}

bool SimManager::IsNotResetting() const
{
    return m_state != kResetting;
}

// Each name is padded to nine characters, so texts built with them keep their width. States
// without a name of their own, such as RUNNING, give "Unknown".
const char* SimManager::GetStateName(std::int32_t state)
{
    switch (state) {
    case kCrashed:
        return "CRASHED  ";
    case kFrozen:
        return "FROZEN   ";
    case kNormal:
        return "NORMAL   ";
    case kResetting:
        return "RESETTING";
    default:
        return "Unknown  ";
    }
}

// Needs an attached record, as it reads the table without a test. With no entry registered the
// result is true, so a reset then waits for nobody.
bool SimManager::AllHoldsAcknowledged() const
{
    // Every registered entry must acknowledge. (Multiplying the int16 acknowledgements
    // would overflow and could give zero although all of them are set.)
    const HoldAcknowledgementTable& table = m_record->holdAcknowledgements;
    for (const HoldAcknowledgement& entry : table.entries) {
        const std::int16_t acknowledgement = entry.acknowledgement;
        if (entry.registered != 0 && acknowledgement == 0) {
            return false;
        }
    }
    return true;
}

// ChangeState runs kBegin and kEnd as it enters and leaves RESETTING. The waiting step comes from
// the caller and must be repeated until it brings about the freeze.
void SimManager::ResetHold(ResetHoldStep step)
{
    if (!m_attached) {
        return;
    }
    switch (step) {
    case ResetHoldStep::kBegin:
        // The order of this array is fuel, altitude, speed, position; kEnd must read it back with
        // the same indices.
        m_savedHolds[0] = HoldValue(kFuel);
        m_savedHolds[1] = HoldValue(kAltitude);
        m_savedHolds[2] = HoldValue(kSpeed);
        m_savedHolds[3] = HoldValue(kLatitude);
        // Cleared before the pending byte is set, so that an acknowledgement left from an earlier
        // reset does not count for this one.
        for (HoldAcknowledgement& entry : m_record->holdAcknowledgements.entries) {
            entry.acknowledgement = 0;
        }
        m_requests->repositionPending = 1;
        break;
    case ResetHoldStep::kAwaitAcknowledgements:
        for (int type : {kAltitude, kSpeed, kValue6, kValue7, kLatitude, kFuel}) {
            SetHold(type, 1);
        }
        if (AllHoldsAcknowledged()) {
            // From RESETTING this freeze goes through ChangeState, which runs kEnd and so releases
            // or restores the holds set just above.
            RequestTotalFreeze(FreezeMode::kFreeze);
        }
        // A registered model that does not answer cannot block the reset for good: once the limit
        // is passed the freeze is requested anyway and the count starts again.
        if (++m_acknowledgementWait > kAcknowledgementWaitLimit) {
            RequestTotalFreeze(FreezeMode::kFreeze);
            m_acknowledgementWait = 0;
        }
        break;
    case ResetHoldStep::kEnd:
        SetHold(kAltitude, m_savedHolds[1]);
        SetHold(kSpeed, m_savedHolds[2]);
        SetHold(kLatitude, m_savedHolds[3]);
        SetHold(kFuel, m_savedHolds[0]);
        // The flags of values 6 and 7 were not saved by kBegin, so they are released and not
        // restored.
        SetHold(kValue6, 0);
        SetHold(kValue7, 0);
        m_requests->repositionPending = 0;
        ClearGroundFlags();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Per-step update and panel requests

void SimManager::Update()
{
    if (!m_attached) {
        SetErrorOnce("SimManager::Update", kNoRecord, kKeyUpdate);
        return;
    }
    // The flight model clears the pending byte once it has applied the reposition.
    RunStatus& status = m_record->runStatus;
    // The word becomes 9 when the position hold is set and FROZEN otherwise. This comes before the
    // crash test below, which needs the word to have left RESETTING.
    if (status.runState == kResetting && m_requests->repositionPending == 0) {
        status.runState = GetFreezeFlag(kLatitude) ? kWordRepositionDoneOnHold : kFrozen;
    }
    // The flight model's crash report ends the flight until a reposition; once the flight
    // model has applied it (the report cleared), the run state is what it was before the crash.
    if (m_requests->crashFlag != 0 && m_state != kCrashed && m_state != kResetting) {
        // The condition leaves out CRASHED, so a crash flag that stays set over many steps does
        // not overwrite the saved state with CRASHED itself.
        m_stateBeforeCrash = m_state;
        m_state = kCrashed;
        status.runState = kCrashed;
    } else if (m_resettingFromCrash && m_requests->crashFlag == 0 && status.runState != kResetting) {
        // Both signs are needed: the crash report cleared and the run-state word no longer
        // RESETTING. Until then m_state stays RESETTING unless another call changes it.
        m_state = m_stateBeforeCrash;
        m_resettingFromCrash = false;
    }
    // Here the flag can only be kept or withdrawn. RefreshGroundPower is what sets it.
    if (m_requests->groundPowerAvailable != 0) {
        m_requests->groundPowerAvailable = IsSlowOnGround() ? 1 : 0;
    }
    m_previousState = m_state;
    // A request sets the count to 16. Sixteen updates bring it to 0 with the request still set,
    // and the seventeenth brings it to -1 and clears it. It then rests at -1.
    if (m_requestHold >= 0) {
        --m_requestHold;
    }
    if (m_requestHold < 0) {
        ClearPanelRequests();
    }
}

// Has an effect only in CRASHED. The repositions call it after their checks, so a refused
// reposition leaves the crash state as it is.
void SimManager::ResetFromCrash()
{
    if (m_state == kCrashed) {
        m_state = kResetting;
        m_resettingFromCrash = true;
    }
}

// Update calls this on every step without a held request. onGroundState is cleared with the panel
// bytes, so a value set by SetGroundFlags or a ground reposition lasts only until such a step.
void SimManager::ClearPanelRequests()
{
    m_requests->engineStartRequest = 0;
    m_requests->irsAlignRequest = 0;
    m_requests->panelRequest3 = 0;
    m_requests->panelRequest4 = 0;
    m_requests->onGroundState = 0;
}

void SimManager::ClearRequests()
{
    if (!m_attached) {
        return;
    }
    m_requests->repositionPending = 0;
    for (int type = kAltitude; type <= kValue12; ++type) {
        // The pointer is used without a test, which holds because the record is attached and
        // ValueSlot has a slot for every type from 1 to 12.
        ValueSlot(type)->newValue = 0;
    }
    for (int type : {kAltitude, kSpeed, kLatitude, kValue6, kValue7, kFuel}) {
        SetHold(type, 0);
    }
    // Clearing the requests also asks for a freeze, which UpdateRunState carries out later.
    m_pendingFreeze = true;
}

// The panel requests share one hold count. A second request restarts it and so also prolongs the
// first.
void SimManager::RequestEngineStart()
{
    if (m_attached) {
        m_requests->engineStartRequest = 1;
        StartRequestHold();
    }
}

void SimManager::RequestAdiruAlign()
{
    if (m_attached) {
        m_requests->irsAlignRequest = 1;
        StartRequestHold();
    }
}

void SimManager::RequestPanel3()
{
    if (m_attached) {
        m_requests->panelRequest3 = 1;
        StartRequestHold();
    }
}

void SimManager::RequestPanel4()
{
    if (m_attached) {
        m_requests->panelRequest4 = 1;
        StartRequestHold();
    }
}

void SimManager::RequestAllPanels()
{
    if (m_attached) {
        m_requests->engineStartRequest = 1;
        m_requests->irsAlignRequest = 1;
        m_requests->panelRequest3 = 1;
        m_requests->panelRequest4 = 1;
        StartRequestHold();
    }
}

// ---------------------------------------------------------------------------------------------
// Value requests and hold flags

RequestValueSlot* SimManager::ValueSlot(int type) const
{
    // Null stands for both "no record" and "unknown type"; callers that take a type from outside
    // must test for it.
    if (!m_attached) {
        return nullptr;
    }
    SimRequestArea& area = *m_requests;
    switch (type) {
    case kAltitude:
        return &area.value1Altitude;
    case kSpeed:
        return &area.value2Speed;
    case kLatitude:
        return &area.value3Latitude;
    case kLongitude:
        return &area.value4Longitude;
    case kHeading:
        return &area.value5Heading;
    case kValue6:
        return &area.value6;
    case kValue7:
        return &area.value7;
    case kValue8:
        return &area.value8;
    case kValue9:
        return &area.value9;
    case kFuel:
        return &area.value10Fuel;
    case kStabiliserTrim:
        return &area.value11StabTrim;
    case kValue12:
        return &area.value12;
    case kValue13:
        return &area.value13;
    case kZeroFuelWeight:
        return &area.value14ZeroFuelWeight;
    case kGroundElevation:
        return &area.value15GroundElevation;
    default:
        return nullptr;
    }
}

// Only some request types can be held. The others, heading among them, give null, which SetHold
// ignores and HoldValue reads as 0.
HoldFlagSlot* SimManager::HoldFlag(int type) const
{
    if (!m_attached) {
        return nullptr;
    }
    SimRequestArea& area = *m_requests;
    switch (type) {
    case kAltitude:
        return &area.holdAltitude;
    case kSpeed:
        return &area.holdSpeed;
    // Latitude and longitude share one flag, so holding or releasing either acts on both.
    case kLatitude:
    case kLongitude:
        return &area.holdPosition;
    case kValue6:
        return &area.hold6;
    case kValue7:
        return &area.hold7;
    case kFuel:
        return &area.holdFuel;
    default:
        return nullptr;
    }
}

void SimManager::SetHold(int type, std::uint8_t flag)
{
    if (HoldFlagSlot* slot = HoldFlag(type)) {
        slot->flag = flag;
    }
}

std::uint8_t SimManager::HoldValue(int type) const
{
    const HoldFlagSlot* slot = HoldFlag(type);
    return slot != nullptr ? slot->flag : 0;
}

bool SimManager::SetRequestValue(int type, double value)
{
    RequestValueSlot* slot = ValueSlot(type);
    if (slot == nullptr) {
        return false;
    }
    // A refused value leaves the slot as it was, including a request already waiting in it.
    if (!std::isfinite(value)) {
        SetErrorValue("SimManager::SetRequestValue", "Request value is not a finite number, request type",
                      type);
        return false;
    }
    // The value goes in before the flag that marks it as new.
    slot->value = value;
    slot->newValue = 1;
    return true;
}

void SimManager::SetFreezeFlag(int type, std::uint8_t flag)
{
    SetHold(type, flag);
}

bool SimManager::GetFreezeFlag(int type) const
{
    return HoldValue(type) != 0;
}

// ---------------------------------------------------------------------------------------------
// Repositions

bool SimManager::RepositionInAir(const AirReposition& r)
{
    if (!m_attached) {
        return false;
    }
    // Nothing is requested unless every value can be taken.
    if (!CheckReposition(*this, "SimManager::RepositionInAir",
                         {{"latitude", r.latitude, -90.0, 90.0},
                          {"longitude", r.longitude, -180.0, 180.0},
                          {"heading", r.heading, -kAnyFinite, kAnyFinite},
                          {"speed", r.speed, 0.0, kMaxSpeed},
                          {"altitude", r.altitude, kMinAltitude, kMaxAltitude},
                          {"value 6", r.value6, -kAnyFinite, kAnyFinite},
                          {"value 7", r.value7, -kAnyFinite, kAnyFinite},
                          {"value 8", r.value8, -kAnyFinite, kAnyFinite},
                          {"trim", r.trim, -kAnyFinite, kAnyFinite}})) {
        return false;
    }
    // Only the shared word is set here; m_state changes just when the aircraft had crashed.
    // ChangeState is not involved, so no holds are saved. Update takes the word out of RESETTING
    // once the pending byte is 0.
    m_record->runStatus.runState = kResetting;
    ResetFromCrash();
    m_phaseMonitor.SetPhaseOfFlightForFmgs(CPhaseOfFlight::kFmgsClimb);
    m_phaseMonitor.SetPhaseOfFlightForEcam(CPhaseOfFlight::kEcamAirborne);
    m_requests->onGroundState = 0;
    SetRequestValue(kLongitude, r.longitude);
    SetRequestValue(kLatitude, r.latitude);
    SetRequestValue(kHeading, r.heading);
    SetRequestValue(kSpeed, r.speed);
    SetRequestValue(kAltitude, r.altitude);
    SetRequestValue(kValue6, r.value6);
    SetRequestValue(kValue8, r.value8);
    SetRequestValue(kValue7, r.value7);
    SetRequestValue(kValue7, r.value7);
    SetRequestValue(kStabiliserTrim, r.trim);
    m_requests->repositionPending = 1;
    m_requests->inAirReposition = 1;
    // Below 5000 m the code is climb (2); at exactly 5000 m it is already cruise (4).
    // ApplyAircraftState replaces it with the scenario's own phase.
    m_requests->repositionPhase = r.altitude < kCruiseRepositionAltitude ? kCodeClimb : kCodeCruise;
    return true;
}

bool SimManager::RepositionOnGround(const GroundReposition& r)
{
    if (!m_attached) {
        return false;
    }
    // NaN fails this comparison and counts as not requested, as does exactly -20.0. Positive
    // infinity passes it and is then refused by the check.
    const double trim = r.trim > kNoTrim ? r.trim : 0.0; // a trim not requested is not checked
    if (!CheckReposition(*this, "SimManager::RepositionOnGround",
                         {{"latitude", r.latitude, -90.0, 90.0},
                          {"longitude", r.longitude, -180.0, 180.0},
                          {"heading", r.heading, -kAnyFinite, kAnyFinite},
                          {"altitude", r.altitude, kMinAltitude, kMaxAltitude},
                          {"trim", trim, -kAnyFinite, kAnyFinite}})) {
        return false;
    }
    m_record->runStatus.runState = kResetting;
    ResetFromCrash();
    m_phaseMonitor.SetPhaseOfFlightForFmgs(CPhaseOfFlight::kFmgsPreflight);
    m_phaseMonitor.SetPhaseOfFlightForEcam(CPhaseOfFlight::kEcamTaxi);
    m_requests->onGroundState = 1;
    SetRequestValue(kLongitude, r.longitude);
    SetRequestValue(kLatitude, r.latitude);
    SetRequestValue(kHeading, r.heading);
    SetRequestValue(kValue13, 1.0);
    SetRequestValue(kAltitude, r.altitude);
    // Without a requested trim the slot is not touched.
    if (r.trim > kNoTrim) {
        SetRequestValue(kStabiliserTrim, r.trim);
    }
    m_requests->onGroundReposition = 1;
    m_requests->repositionPhase = kCodeTaxi;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Scenario file

bool SimManager::SaveAircraftState(SettingsFileClass* file)
{
    if (file == nullptr) {
        return false;
    }
    if (!m_attached) {
        SetError("SimManager::SaveAircraftState", kNoRecord);
        return false;
    }
    if (!ScenarioAircraftSection::Write(*file, *m_record)) {
        SetError3("SimManager::SaveAircraftState", "Unable to write the [AIRCAFT] section",
                  file->GetErrorText());
        return false;
    }
    return true;
}

// The section is read and checked in full before the first request, so a refused file leaves the
// record unchanged. The result tells which kind of reposition the scenario called for.
SimManager::RestoreResult SimManager::RestoreAircraftState(SettingsFileClass* file)
{
    if (file == nullptr) {
        return RestoreResult::kRefused;
    }
    if (!m_attached) {
        SetError("SimManager::RestoreAircraftState", kNoRecord);
        return RestoreResult::kRefused;
    }
    AircraftScenario state;
    if (!ReadAircraftState(file->GetFileName(), state)) {
        return RestoreResult::kRefused;
    }
    ApplyAircraftState(state);
    return state.onGround ? RestoreResult::kOnGround : RestoreResult::kInAir;
}

// The reason text is dropped here because the other overload also puts it in the error report.
bool SimManager::ReadAircraftState(const char* fileName, AircraftScenario& state)
{
    Ini_File_Reader reader;
    if (!reader.OpenFile(fileName)) {
        SetError3("SimManager::RestoreAircraftState", "Unable to open the scenario file",
                  reader.GetErrorText());
        return false;
    }
    std::string reason;
    return ReadAircraftState(reader, state, reason);
}

bool SimManager::ReadAircraftState(Ini_File_Reader& reader, AircraftScenario& state, std::string& reason)
{
    // Read into a local copy, so the caller's state keeps its old contents when the section is
    // refused.
    AircraftScenario read;
    if (!ScenarioAircraftSection::Read(reader, read, reason)) {
        SetError3("SimManager::RestoreAircraftState", reason.c_str(), reader.GetFileNameText().c_str());
        return false;
    }
    // In flight the aircraft flies over the terrain the model gives under it, which an air
    // reposition keeps: below it the scenario cannot be true.
    if (!read.onGround && m_attached) {
        const double terrain = m_record->aircraftState.groundElevation;
        // With terrain at 500 m, an altitude of 450 m is refused and 500 m is accepted. A terrain
        // value that is not finite cannot be compared, so the test is skipped.
        if (std::isfinite(terrain) && read.altitude < terrain) {
            const CLocaleScope cLocale;
            char text[160];
            BoundedFormat(
                text, sizeof text,
                "[%s] ALT = %f is below the terrain's elevation of %.1f m at the aircraft's position "
                "(GND = FALSE)",
                ScenarioAircraftSection::kName, read.altitude, terrain);
            reason = text;
            SetError3("SimManager::RestoreAircraftState", text, reader.GetFileNameText().c_str());
            return false;
        }
    }
    state = read;
    return true;
}

// Expects a state that ReadAircraftState has accepted, since the terrain test is not repeated
// here.
void SimManager::ApplyAircraftState(const AircraftScenario& state)
{
    if (!m_attached) {
        SetError("SimManager::ApplyAircraftState", kNoRecord);
        return;
    }
    if (state.heightGiven) {
        // Written straight into the aircraft state, not requested through a value slot.
        m_record->aircraftState.heightAboveTerrain = state.height;
    }
    // The two weights are requested for both kinds of reposition, because the reposition methods
    // themselves do not request them.
    SetRequestValue(kZeroFuelWeight, state.zeroFuelWeight);
    SetRequestValue(kFuel, state.fuel);
    if (state.onGround) {
        SetRequestValue(kLatitude, state.latitude);
        SetRequestValue(kLongitude, state.longitude);
        SetRequestValue(kAltitude, state.altitude);
        SetRequestValue(kGroundElevation, state.altitude - ScenarioAircraftSection::kGroundElevationOffset);
        RepositionOnGround(ScenarioAircraftSection::GroundRepositionOf(state));
    } else {
        RepositionInAir(ScenarioAircraftSection::AirRepositionOf(state));
        // Must follow RepositionInAir, which has just written a phase derived from the altitude: a
        // scenario at 4000 m would otherwise keep the climb code whatever phase it names.
        m_requests->repositionPhase = state.repositionPhase;
    }
}

// ---------------------------------------------------------------------------------------------
// Aircraft state tests, ground flags and status texts

bool SimManager::IsAirborne() const
{
    if (!m_attached) {
        return false;
    }
    const AircraftStateArea& state = m_record->aircraftState;
    // Both limits must be exceeded: 200 m above the terrain at 40 m/s does not count as airborne,
    // nor does 60 m/s at exactly 10 m.
    return state.heightAboveTerrain > kAirborneHeight && state.trueAirspeed > kAirborneSpeed;
}

void SimManager::SetGroundFlags(bool onGround)
{
    if (!m_attached) {
        return;
    }
    // The first flag is set in both cases, the second only for "not on ground". ClearGroundFlags
    // sets all three back to 0, and ResetHold uses it when a reset ends.
    m_requests->groundStateFlag1 = 1;
    m_requests->groundStateFlag2 = onGround ? 0 : 1;
    m_requests->onGroundState = onGround ? 1 : 0;
}

void SimManager::ClearGroundFlags()
{
    if (!m_attached) {
        return;
    }
    m_requests->groundStateFlag1 = 0;
    m_requests->groundStateFlag2 = 0;
    m_requests->onGroundState = 0;
}

// Judges by true airspeed, whereas IsSlowOnGround uses the horizontal velocity, so the two can
// disagree, for instance in wind. This one serves the status text; the shared ground power flag
// follows the other.
bool SimManager::IsGroundPowerAvailable() const
{
    if (!m_attached) {
        return false;
    }
    const AircraftStateArea& state = m_record->aircraftState;
    return state.weightOnWheels1 != 0 && state.trueAirspeed < kSlowSpeed;
}

bool SimManager::IsSlowOnGround() const
{
    if (!m_attached) {
        return false;
    }
    const AircraftStateArea& state = m_record->aircraftState;
    const double v0 = state.horizontalVelocity0;
    const double v1 = state.horizontalVelocity1;
    // The size of the velocity counts, not its parts: 3 and 4 m/s together make 5.0, which is no
    // longer slow.
    return state.weightOnWheels1 != 0 && std::sqrt(v0 * v0 + v1 * v1) < kSlowSpeed;
}

// Sets or withdraws the flag to match the present motion. Update then keeps it only while the
// aircraft stays slow on the ground.
void SimManager::RefreshGroundPower()
{
    if (m_attached) {
        m_requests->groundPowerAvailable = IsSlowOnGround() ? 1 : 0;
    }
}

// With keep true nothing changes, and the flag is left to Update.
void SimManager::ClearGroundPower(bool keep)
{
    if (m_attached && !keep) {
        m_requests->groundPowerAvailable = 0;
    }
}

double SimManager::GetFuel() const
{
    return m_attached ? static_cast<double>(m_record->aircraftState.fuelOnBoard) : 0.0;
}

double SimManager::GetZeroFuelWeight() const
{
    if (!m_attached) {
        return 0.0;
    }
    const double grossWeight = m_record->aircraftState.grossWeight;
    const double fuel = m_record->aircraftState.fuelOnBoard;
    // Derived, not stored: a gross weight of 60000 with 10000 of fuel gives 50000.
    return grossWeight - fuel;
}

// The text lives in a member buffer that the next call overwrites, so a caller that needs it
// longer must copy it. It is empty without a record or when neither condition applies.
const char* SimManager::EngineStartStatus()
{
    m_statusText[0] = '\0';
    if (!m_attached) {
        return m_statusText;
    }
    const AircraftStateArea& state = m_record->aircraftState;
    if (state.engine1Running != 0 && state.engine2Running != 0) {
        BoundedCopy(m_statusText, "Engines Already Running", sizeof m_statusText);
    }
    // Tested last so that it wins: with both engines running and neither fed, the text is "No Fuel
    // Available".
    if (state.fuelFeedEngine1 == 0 && state.fuelFeedEngine2 == 0) {
        BoundedCopy(m_statusText, "No Fuel Available", sizeof m_statusText);
    }
    return m_statusText;
}

const char* SimManager::AdiruStatus() const
{
    return "No ADIRU powered";
}

const char* SimManager::GroundPowerStatus() const
{
    return IsGroundPowerAvailable() ? "Ground Power Ready" : "Ground Power unavailable";
}

// ---------------------------------------------------------------------------------------------
// Panel presets

void SimManager::PresetAdirsPanel()
{
    if (!m_attached) {
        return;
    }
    CockpitPanelArea& panels = m_record->panels;
    // All the switches are set while the three selectors go to 0, so the earlier panel setting is
    // lost.
    for (std::uint8_t& sw : panels.adirsSwitches) {
        sw = 1;
    }
    panels.adirsSelector1 = 0;
    panels.adirsSelector2 = 0;
    panels.adirsSelector3 = 0;
}

void SimManager::PresetEngineStartSwitches()
{
    if (m_attached) {
        m_record->panels.engineStartSwitch1 = 1;
        m_record->panels.engineStartSwitch2 = 1;
    }
}

void SimManager::PresetPanelSwitches()
{
    if (!m_attached) {
        return;
    }
    for (std::uint8_t& sw : m_record->panels.presetSwitches) {
        sw = 1;
    }
}

// Both switch groups of the lamp block are set; the rest of the block is left as it is.
void SimManager::PresetFcuPanelSwitches()
{
    if (!m_attached) {
        return;
    }
    FcuLampBlock& block = m_record->panels.fcuLamps;
    for (std::uint8_t& sw : block.presetSwitchesA) {
        sw = 1;
    }
    for (std::uint8_t& sw : block.presetSwitchesB) {
        sw = 1;
    }
}

void SimManager::PresetFuelPanel()
{
    if (!m_attached) {
        return;
    }
    // The reference keeps the array's length in its type, so a change of length in the record
    // stops the build here. Elements 2 and 5 are left out on purpose of the assignments below and
    // keep their present setting.
    std::uint8_t(&switches)[6] = m_record->panels.fuelPanelSwitches;
    switches[0] = 1;
    switches[1] = 1;
    switches[3] = 1;
    switches[4] = 1;
}
