/*
 * Runs three inertial reference units from one set of aircraft motion data and publishes their
 * results on data bus 1, the overhead lamps and the status fields of the shared record. Each
 * Update settles power and selector modes, feeds and steps the units, then sends outputs and
 * reports. Several stages deliberately read m_lastMode, which UpdateOutputs refreshes halfway
 * through, so stages before that point see the mode of the previous step and later ones the
 * current mode. Bus validity is layered: a blanket setting per unit first, then exceptions per
 * signal.
 */
#include "systems/KWP0001_02_Irs.h"

#include "core/BusSignals.h"
#include "core/InopSystem.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/ViewInitialise.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/Clock.h"

#include <cmath>

namespace {

constexpr const char* kModelText = "IRS model KW-P-0001-02-7008 :: $Revision: 1.17 $";
constexpr double kOffDelay = 4.0;              // s a unit stays on after its supply drops
// With three units the timer gains three steps' worth of time per step, so 360 s of timer pass in
// 120 s of simulated time.
constexpr double kEnteredPositionFade = 360.0; // s of fade timer (advanced three times per step)
// Compared with the time remaining, not the time elapsed: for a countdown from 723 s, attitude
// goes out after about 53 s.
constexpr double kAttitudeAvailable = 670.0;   // s of alignment left when attitude goes out
// In the units of the horizontal velocities in the aircraft state; a speed of exactly this value
// already makes the track valid.
constexpr double kTrackMinimumSpeed = 20.0;
constexpr int kStartupPauseMs = 200;

// One row per unit. The row index also picks the unit's selector, bus slot, lamp pair and supply,
// so rows cannot be reordered on their own. load goes to the electrical load set-up and lri
// addresses the unit on the bus; they are separate settings even though their values agree.
struct UnitConstants
{
    const char* name;
    double driftPerHour;
    double alignTime;
    int load;
    int lri;
};
constexpr UnitConstants kUnits[3] = {
    {"L", 0.0012, 723.0, 4, 4},
    {"R", 0.0004, 715.0, 5, 5},
    {"C", 0.0008, 717.0, 6, 6},
};
// The three units share this one lever arm, so they differ in drift and align time but not in
// mounting point.
constexpr double kLeverX = 12.53, kLeverY = 0.0, kLeverZ = -0.45;

// Signals of each unit on data bus 1, in declaration order.
constexpr int kSignals[] = {bussignal::kVertAccel,      bussignal::kPitch,
                            bussignal::kRoll,           bussignal::kYaw,
                            bussignal::kPitchRate,      bussignal::kRollRate,
                            bussignal::kLongAccel,      bussignal::kLatAccel,
                            bussignal::kYawRate,        bussignal::kVerticalSpeed,
                            bussignal::kGroundSpeed,    bussignal::kLatitude,
                            bussignal::kLongitude,      bussignal::kTrack,
                            bussignal::kIruDiscrete271, bussignal::kFlightPathAngle,
                            bussignal::kAngleOfAttack,  bussignal::kSideslip};

// Lamp bytes of the overhead lamp table.
constexpr int kUnitLampFirst = 6;
// The unit lamps take two bytes each from 6, so the third unit ends at 11 and this follows
// directly.
constexpr int kSelfTestLamp = 12;
constexpr int kPackLampTest = 13;
constexpr int kAlignRequestLamp = 15;

// Returns string literals, so the caller has nothing to free and the pointer stays valid.
const char* ModeName(int mode)
{
    switch (mode) {
    case IRS::Off:
        return "OFF";
    case IRS::Nav:
        return "NAV";
    case IRS::Align:
        return "ALIGN";
    case IRS::SelfTest:
        return "SelfTest";
    default:
        return "Unknown";
    }
}

} // namespace

// Accepts a null record: the message slot and bus sources are then skipped and SetArincBusOutputs
// returns at once. The two pauses still run, so construction blocks for about 400 ms either way.
KWP0001_02_Irs::KWP0001_02_Irs(GenericSimSharedMemory* record)
    : m_inop(record), m_units{IRS(kLeverX, kLeverY, kLeverZ, kUnits[0].driftPerHour, kUnits[0].alignTime),
                              IRS(kLeverX, kLeverY, kLeverZ, kUnits[1].driftPerHour, kUnits[1].alignTime),
                              IRS(kLeverX, kLeverY, kLeverZ, kUnits[2].driftPerHour, kUnits[2].alignTime)},
      m_bus(1, record ? &record->buses[0] : nullptr), m_record(record), m_message(record, kMessageSlot)
{
    // While this is set, SetArincBusOutputs writes bus errors to the message slot. It is cleared
    // as the last act, so failed writes during stepping leave the slot alone.
    m_constructing = true;

    ViewInitialise progress;
    progress.ReportMessage(kModelText);
    if (record) {
        MessageSlot& slot = record->options.messageSlots[kMessageSlot];
        slot.count = slot.count + 1;
        BoundedCopy(slot.source, "KWP0001_02_Irs::KWP0001_02_Irs", sizeof slot.source);
        BoundedCopy(slot.text, kModelText, sizeof slot.text);
    }

    for (int u = 0; u < kUnitCount; ++u)
        m_loads[u].SetUp(record, kUnits[u].load);

    // The pages wrap their own sub-page, so only the line writers are used.
    DataDisplaySetUp page;
    page.PageId = kDebugPageId;
    page.LastSubPage = kLastDebugSubPage;
    page.SharedRecord = record;
    m_page.Initialise(page);

    // Ties each signal of each unit to its lri before the first values are put on the bus below.
    if (record) {
        for (int u = 0; u < kUnitCount; ++u)
            for (int signal : kSignals)
                m_bus.SetSource(signal, u, kUnits[u].lri);
    }

    // Sends each unit's outputs once before any unit has been stepped, which also exercises the
    // bus while errors are still reported.
    SetArincBusOutputs(0);
    GetClock().SleepMs(kStartupPauseMs);
    SetArincBusOutputs(1);
    GetClock().SleepMs(kStartupPauseMs);
    SetArincBusOutputs(2);

    m_message.SetIdentity("KWP0001_02_Irs", kModelText, "KW-P-0001-03 version");

    m_selfTestLampTimer = 0.0;
    m_reportCounter = 0;
    m_longitudeError = 0.0;
    m_latitudeError = 0.0;
    m_errorFadeTimer = 0.0;
    for (double& t : m_offDelayTimer)
        t = 0.0;
    // Remembering false makes a position-entered flag that is already set at the first Update
    // count as a fresh entry.
    m_positionEnteredMemory.SetBool(false);
    m_positionEnteredMemory.Remember();
    m_constructing = false;
}

void KWP0001_02_Irs::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr,
                          {"%Z% KW-P-0001-02 KW-P-0001-02-7008 KWP0001_02_IRS.cpp $Revision: 1.18 $",
                           "%Z% KW-P-0001-02 KW-P-0001-02-008:01 KWP0001_02_Irs.h $Revision: 1.2 $"});
}

// Gives null for a side outside 0 to 2, so callers must check. The pointer refers to a member and
// lives as long as this object.
const IRS* KWP0001_02_Irs::GetUnit(int side) const
{
    return side >= 0 && side < kUnitCount ? &m_units[side] : nullptr;
}

bool KWP0001_02_Irs::IsPositionValid(int side) const
{
    return side >= 0 && side < kUnitCount && m_positionValid[side];
}

// Reads the DC 1 bus flag. It uses m_record unchecked, so callers must have ruled out a null
// record.
bool KWP0001_02_Irs::Bus2Powered() const
{
    return m_record->aircraftState.electricalBuses[elecbus::Dc1].powered != 0;
}

// The order matters: power, modes and inputs must be in place before the units step, and
// UpdateAlternateSupply must precede UpdateInopList, which reads its result. While frozen nothing
// is touched, so lamps and bus keep their last state.
void KWP0001_02_Irs::Update(double dt)
{
    if (!m_record)
        return;
    GenericSimSharedMemory& r = *m_record;
    if (r.requests.frozen)
        return;

    // Follows the request byte directly, without regard to bus power or unit mode.
    r.mcduFms.overheadLamps[kAlignRequestLamp] = r.requests.irsAlignRequest;
    m_timeStep = dt;
    UpdatePowerAndInputs();
    ReadModeSelectors();
    FeedUnits();
    for (IRS& unit : m_units)
        unit.Step(dt);
    UpdateOutputs();
    ReportModeChange();
    UpdateLampTestLamp();
    UpdateSelfTestLamp();
    ReadAirData();
    UpdateAlternateSupply();
    PublishAlignStatus();
    WriteDebugPages();
    UpdateInopList();
    // Passes on the supply flags that UpdateOutputs read in this same step.
    for (int u = 0; u < kUnitCount; ++u)
        r.options.irsUnitPowered[u] = m_unitBusPower[u];
}

void KWP0001_02_Irs::UpdatePowerAndInputs()
{
    GenericSimSharedMemory& r = *m_record;
    const bool alignRequest = r.requests.irsAlignRequest != 0;
    for (int u = 0; u < kUnitCount; ++u) {
        // An align request overrides the electrical side: the unit is forced aligned, counts as
        // supplied, and its load is not polled on that step.
        bool supply = true;
        if (alignRequest)
            m_units[u].ForceAligned();
        else
            supply = m_loads[u].UpdatePower();
        // Each unit has its own timer, so a supply gap shorter than the delay does not switch that
        // unit off or disturb the others.
        m_supplied[u] = OffDelayTimer(supply, kOffDelay, m_offDelayTimer[u], m_timeStep);
        m_units[u].SetPower(m_supplied[u], m_timeStep);
    }

    const AircraftStateArea& a = r.aircraftState;
    // All three flags must agree, so a single wheel off the ground already counts as airborne. The
    // result decides whether Align may be selected and whether flight path angle is valid.
    m_onGround = a.onGround != 0 && a.weightOnWheels1 != 0 && a.weightOnWheels2 != 0;
    m_input.p = a.rollRate;
    m_input.q = a.pitchRate;
    m_input.r = a.yawRate;
    m_input.pDot = a.rollAcceleration;
    m_input.qDot = a.pitchAcceleration;
    m_input.rDot = a.yawAcceleration;
    m_input.ax = a.bodyAccelerationU;
    m_input.ay = a.bodyAccelerationV;
    m_input.az = a.bodyAccelerationW;
    // The reserved slots carry the body velocities, so they are not free for other use.
    m_input.reserved[0] = a.bodyVelocityU;
    m_input.reserved[1] = a.bodyVelocityV;
    m_input.reserved[2] = a.bodyVelocityW;
    // These rates arrive in degrees and are converted to radians, while the attitude is passed on
    // twice, as theta and phi and again in degrees.
    m_input.rollRate = a.eqmRollAngleRateDegrees * MathConstants::kDegToRad;
    m_input.pitchRate = a.eqmPitchAngleRateDegrees * MathConstants::kDegToRad;
    m_input.yawRate = a.eqmHeadingAngleRateDegrees * MathConstants::kDegToRad;
    m_input.theta = a.pitch;
    m_input.phi = a.roll;
    m_input.normalAcceleration = a.downAcceleration;
    m_input.pitchDegrees = a.pitchDegrees;
    m_input.rollDegrees = a.bankDegrees;
    m_input.trueHeading = a.headingDegrees;
    m_input.verticalVelocityDown = a.verticalVelocityDown;
    m_input.onGround = m_onGround ? 1 : 0;
}

// Turns each selector into a commanded mode and decides whether that unit's position may be shown.
// A selector value outside the three known ones leaves both as they were, and the command is still
// sent again.
void KWP0001_02_Irs::ReadModeSelectors()
{
    const CockpitPanelArea& p = m_record->panels;
    const std::int32_t selectors[kUnitCount] = {p.adirsSelector1, p.adirsSelector2, p.adirsSelector3};
    for (int u = 0; u < kUnitCount; ++u) {
        switch (selectors[u]) {
        case kSelectorNav:
            m_commandedMode[u] = IRS::Nav;
            // Needs the unit itself to have been in Nav at the end of the previous step, so
            // turning the selector to Nav does not validate the position while the unit is still
            // aligning.
            m_positionValid[u] = m_lastMode[u] == IRS::Nav;
            break;
        case kSelectorAlign:
            // Validity is dropped even in the air, where the command stays. A unit moved from Nav
            // to Align in flight keeps navigating but loses its valid position until the selector
            // returns to Nav.
            m_positionValid[u] = false;
            // In the air the unit keeps what it was commanded.
            if (m_onGround)
                m_commandedMode[u] = IRS::Align;
            break;
        case kSelectorOff:
            m_positionValid[u] = false;
            m_commandedMode[u] = IRS::Off;
            break;
        default:
            break;
        }
        m_units[u].SetModeSelect(m_commandedMode[u]);
    }
}

// Gives the units the common motion inputs and a position made of the true one plus a fading
// error. Entering 48.5 at a true latitude of 48.0 stores an error of 0.5; with half of it left,
// the units receive 48.25.
void KWP0001_02_Irs::FeedUnits()
{
    GenericSimSharedMemory& r = *m_record;
    for (IRS& unit : m_units)
        unit.SetInputs(m_input);

    const double latitude = r.aircraftState.latitudeDegrees;
    const double longitude = r.aircraftState.longitudeDegrees;
    m_positionEnteredMemory.SetBool(r.mcduFms.irsPositionEntered != 0);
    // Reacts to the edge, so a flag that is held does not restart the fade. A new entry replaces
    // the old error and starts the timer again.
    if (m_positionEnteredMemory.RisingEdge()) {
        const double enteredLatitude = r.mcduFms.irsEnteredLatitude;
        const double enteredLongitude = r.mcduFms.irsEnteredLongitude;
        m_latitudeError = enteredLatitude - latitude;
        m_longitudeError = enteredLongitude - longitude;
        m_errorFadeTimer = 0.0;
        for (IRS& unit : m_units)
            unit.SetPositionEntered();
    }
    // The entered position fades into the true position.
    for (IRS& unit : m_units) {
        // Advanced inside the loop, so each unit sees a slightly later time: from zero with a 0.05
        // s step they get 0.05, 0.10 and 0.15. Moving it out of the loop would make the fade three
        // times as long.
        m_errorFadeTimer += m_timeStep;
        const double k = RangeFractionRemaining(m_errorFadeTimer, kEnteredPositionFade);
        // The fade is added to the current true position, so the aircraft's movement comes through
        // while the error shrinks. Longitude is the first argument.
        unit.SetPosition(longitude + k * m_longitudeError, latitude + k * m_latitudeError);
    }
}

// Sends bus data by the mode held from the previous step, then reads the new modes for the lamps
// and loads. A mode change therefore reaches the lamps one step before the bus. Self-test has no
// case, so it leaves the unit's bus data as it was.
void KWP0001_02_Irs::UpdateOutputs()
{
    GenericSimSharedMemory& r = *m_record;
    for (int u = 0; u < kUnitCount; ++u) {
        const int lri = kUnits[u].lri;
        switch (m_lastMode[u]) {
        case IRS::Off:
            m_bus.SetLriStatus(0, lri);
            m_bus.SetSlotValidityForLri(u, lri, 0);
            m_bus.PutDiscrete(bussignal::kIruDiscrete271, 0, 0, lri, u);
            break;
        case IRS::Nav:
            m_bus.SetLriStatus(1, lri);
            // The blanket validity has to come before SetArincBusOutputs, which withdraws
            // position, track or flight path angle again where needed. In the other order those
            // exceptions would be lost.
            m_bus.SetSlotValidityForLri(u, lri, 1);
            m_bus.PutDiscrete(bussignal::kIruDiscrete271, 0, 1, lri, u);
            m_bus.PutDiscrete(bussignal::kIruDiscrete271, 2, 0, lri, u);
            m_bus.PutDiscrete(bussignal::kIruDiscrete271, 3, 1, lri, u);
            SetArincBusOutputs(u);
            break;
        case IRS::Align:
            m_bus.SetLriStatus(1, lri);
            m_bus.SetSlotValidityForLri(u, lri, 0);
            m_bus.PutDiscrete(bussignal::kIruDiscrete271, 0, 1, lri, u);
            m_bus.PutDiscrete(bussignal::kIruDiscrete271, 2, 1, lri, u);
            m_bus.PutDiscrete(bussignal::kIruDiscrete271, 3, 0, lri, u);
            // Late in the alignment pitch, roll and vertical speed go out alone; heading and
            // position wait for Nav.
            if (m_units[u].GetAlignTimeRemaining() < kAttitudeAvailable) {
                const IRS_Out& out = m_units[u].GetOutputs();
                m_bus.PutSignal(bussignal::kPitch, &out.pitch, KWP0001_02_ArincBus::kTypeDouble, lri, u, 1);
                m_bus.PutSignal(bussignal::kRoll, &out.roll, KWP0001_02_ArincBus::kTypeDouble, lri, u, 1);
                m_bus.PutSignal(bussignal::kVerticalSpeed, &out.verticalSpeed,
                                KWP0001_02_ArincBus::kTypeDouble, lri, u, 1);
            }
            break;
        default:
            break;
        }
    }

    // The second and third units share DC 2, so losing it darkens the lamps of both.
    m_unitBusPower[0] = r.aircraftState.electricalBuses[elecbus::Dc1].powered;
    m_unitBusPower[1] = r.aircraftState.electricalBuses[elecbus::Dc2].powered;
    m_unitBusPower[2] = r.aircraftState.electricalBuses[elecbus::Dc2].powered;
    for (int u = 0; u < kUnitCount; ++u) {
        const int mode = m_units[u].GetMode();
        m_lastMode[u] = mode;
        // The first lamp shows self-test and the second Off; in Nav and Align both are dark. The
        // unit at index 1 uses lamps 8 and 9. The supply flag itself is the lamp value, so an
        // unpowered bus gives a dark lamp.
        std::uint8_t first = 0, second = 0;
        if (mode == IRS::Off)
            second = m_unitBusPower[u];
        else if (mode == IRS::SelfTest)
            first = m_unitBusPower[u];
        r.mcduFms.overheadLamps[kUnitLampFirst + 2 * u] = first;
        r.mcduFms.overheadLamps[kUnitLampFirst + 2 * u + 1] = second;
    }

    // Uses the modes just refreshed, so a unit that has reached Off drops its electrical load in
    // the same step.
    for (int u = 0; u < kUnitCount; ++u)
        m_loads[u].SetLoadOn(m_lastMode[u] != IRS::Off);
}

// Looks at one unit per step in rotation, so changes in several units do not compete for the
// message in one step. A mode that comes and goes between two looks, three steps apart, is not
// reported. A typical text is "IRU R... ALIGN".
void KWP0001_02_Irs::ReportModeChange()
{
    const int u = m_reportCounter;
    m_reportedMode[u].SetInt(static_cast<std::int32_t>(m_lastMode[u]));
    if (m_reportedMode[u].ChangedAndRemember()) {
        char text[64];
        BoundedFormat(text, sizeof text, "IRU %s... %s", kUnits[u].name, ModeName(m_lastMode[u]));
        m_message.Report("KWP0001_02_IRS", text);
    }
    if (++m_reportCounter >= kUnitCount)
        m_reportCounter = 0;
}

void KWP0001_02_Irs::UpdateLampTestLamp()
{
    m_record->mcduFms.overheadLamps[kPackLampTest] =
        m_record->annunciatorLightTest != 0 && Bus2Powered() ? 1 : 0;
}

// Refilled to 1 s while a unit is in self-test, so the lamp holds for about a second after the
// last one leaves it. The static inverter lights it regardless of the timer.
void KWP0001_02_Irs::UpdateSelfTestLamp()
{
    for (int mode : m_lastMode)
        if (mode == IRS::SelfTest)
            m_selfTestLampTimer = 1.0;
    m_selfTestLampTimer -= m_timeStep;
    m_record->mcduFms.overheadLamps[kSelfTestLamp] =
        m_selfTestLampTimer > 0.0 || m_record->aircraftState.acEssOnStaticInverter != 0 ? 1 : 0;
}

// Runs after UpdateOutputs, so the angle of attack, flight path angle and sideslip on the bus are
// those read in the previous step.
void KWP0001_02_Irs::ReadAirData()
{
    const AircraftStateArea& a = m_record->aircraftState;
    m_alpha = a.eqmAlpha * MathConstants::kRadToDeg;
    m_alphaRate = a.eqmAlphaRate;
    m_flightPathAngle = a.eqmFlightPathAngle * MathConstants::kRadToDeg;
    m_passThrough = a.eqmBeta;
}

// The order is particular to this supply: AC essential, AC 2, AC 1 for units 0, 1 and 2.
// UpdateInopList counts a unit as not working without it.
void KWP0001_02_Irs::UpdateAlternateSupply()
{
    GenericSimSharedMemory& r = *m_record;
    r.options.irsAltSupplyPowered[0] = r.aircraftState.electricalBuses[elecbus::AcEss].powered;
    r.options.irsAltSupplyPowered[1] = r.aircraftState.electricalBuses[elecbus::Ac2].powered;
    r.options.irsAltSupplyPowered[2] = r.aircraftState.electricalBuses[elecbus::Ac1].powered;
}

// Publishes the mean over the three units, including those with no time left: 300, 0 and 0 s give
// 100 s. One aligning unit is enough to set the aligning flag.
void KWP0001_02_Irs::PublishAlignStatus()
{
    GenericSimSharedMemory& r = *m_record;
    double remaining = 0.0;
    bool aligning = false;
    for (int u = 0; u < kUnitCount; ++u) {
        remaining += m_units[u].GetAlignTimeRemaining();
        aligning = aligning || m_lastMode[u] == IRS::Align;
    }
    r.options.irsAlignTimeRemaining = remaining / kUnitCount;
    r.options.irsAligning = aligning ? 1 : 0;
    r.options.irsAlignSpare = 0;
}

void KWP0001_02_Irs::WriteDebugPages()
{
    if (!m_record)
        return;
    OptionsArea& o = m_record->options;
    if (o.dataScreenPage != kDebugPageId)
        return;
    std::int16_t subPage = o.dataScreenSubPage;
    // The corrected value is written back to the record as well as used here, so the stored
    // sub-page is valid afterwards.
    if (subPage < 0 || subPage > kLastDebugSubPage) {
        subPage = 0;
        o.dataScreenSubPage = 0;
    }
    // A space flag on a string conversion changes nothing; "%10s" prints the same.
    auto value = [this](int n, const char* label, double v) {
        // A normal line takes 20 characters; a value of eight characters, such as -12345.6, just
        // fits with the terminator.
        char text[24];
        BoundedFormat(text, sizeof text, "%10s ... %5.1f", label, v);
        m_page.WriteText(n, text);
    };
    m_page.WriteInt(0, "  IRU Page %d", subPage);
    // Sub-pages 0 and 1 show the first unit alone; the others are not selectable here.
    const IRS_Out& unit1 = m_units[0].GetOutputs();
    switch (subPage) {
    case 0:
        value(2, "V Accel", unit1.loadFactor);
        break;
    case 1:
        value(2, "Pitch   ", unit1.pitch);
        value(3, "Pitch Rt", unit1.pitchRate);
        value(5, "Roll    ", unit1.roll);
        value(6, "Roll  Rt", unit1.rollRate);
        value(8, "Heading ", unit1.trueHeading);
        value(9, "Hdg   Rt", unit1.yawRate);
        break;
    case 2: {
        value(2, "Alpha   ", m_alpha);
        value(3, "Alpha Rt", m_alphaRate);
        // Taken from the aircraft state rather than from a unit, so it is there whatever mode the
        // units are in.
        const double pitch = m_record->aircraftState.pitchDegrees;
        value(5, "Pitch   ", pitch);
        value(6, "Gamma   ", m_flightPathAngle);
        break;
    }
    case 3:
        // Rows are grouped by quantity, not by unit: the unit at index 1 fills rows 3, 6, 9 and
        // 12. m_headings is refreshed in SetArincBusOutputs, so a unit outside Nav shows its last
        // values.
        for (int u = 0; u < kUnitCount; ++u) {
            value(2 + u, "Hdg T", m_headings[u].trueHeading);
            value(5 + u, "Hdg M", m_headings[u].magneticHeading);
            value(8 + u, "Trk T", m_headings[u].trueTrack);
            value(11 + u, "Trk M", m_headings[u].magneticTrack);
        }
        break;
    default:
        break;
    }
}

// A unit works when it is not Off, its delayed supply is on and its alternate supply is powered.
// Because of the delay, a short supply gap does not list it, but a lost alternate supply does so
// at once.
void KWP0001_02_Irs::UpdateInopList()
{
    bool working[kUnitCount];
    for (int u = 0; u < kUnitCount; ++u)
        working[u] =
            m_lastMode[u] != IRS::Off && m_supplied[u] && m_record->options.irsAltSupplyPowered[u] != 0;
    m_inop.SetUnitStates(working[0], working[1], working[2], "IR", kInopId);
}

// Besides converting the angle it sets the true-reference lamp, so it is not a plain calculation.
// A true heading of 350 with a variation of -20 gives 370, wrapped to 10. With the true switch on
// and the bus powered the angle comes back unchanged and unwrapped.
double KWP0001_02_Irs::ToMagnetic(double trueAngle)
{
    GenericSimSharedMemory& r = *m_record;
    const double variation = Clamp(-70.0, r.aircraftState.magneticVariation, 70.0);
    const double magnetic = Wrap180(trueAngle - variation);
    const bool bus2 = Bus2Powered();
    if (r.panels.headingRefTrueSwitch != 0 && bus2) {
        r.mcduFms.trueReference = 1;
        return trueAngle;
    }
    // The light test lights the lamp but leaves the returned angle magnetic.
    r.mcduFms.trueReference = r.annunciatorLightTest != 0 && bus2 ? 1 : 0;
    return magnetic;
}

// Comes from the aircraft's own horizontal velocities, not from a unit, so the sides agree:
// components of 30 and 40 give 50.
double KWP0001_02_Irs::GetGroundSpeed() const
{
    const double north = m_record->aircraftState.horizontalVelocity0;
    const double east = m_record->aircraftState.horizontalVelocity1;
    return std::sqrt(north * north + east * east);
}

// Puts one unit's full set on the bus and keeps copies for display. A null record or a side
// outside 0 to 2 does nothing, which lets the constructor call it without a check.
void KWP0001_02_Irs::SetArincBusOutputs(int side)
{
    if (!m_record || side < 0 || side >= kUnitCount)
        return;
    const int lri = kUnits[side].lri;
    const IRS_Out& out = m_units[side].GetOutputs();
    Displayed& shown = m_displayed[side];
    bool ok = true;
    auto put = [&](int signal, double v) {
        // PutValue stands before the && so that one failed signal does not stop the remaining ones
        // from being sent, while ok still remembers the failure.
        ok = m_bus.PutValue(signal, &v, KWP0001_02_ArincBus::kTypeDouble, lri, side) && ok;
    };

    put(bussignal::kVertAccel, out.loadFactor);
    put(bussignal::kLongAccel, out.longitudinalForce);
    put(bussignal::kLatAccel, out.lateralForce);
    put(bussignal::kPitch, out.pitch);
    put(bussignal::kRoll, out.roll);
    shown.magneticHeading = ToMagnetic(out.trueHeading);
    put(bussignal::kYaw, shown.magneticHeading);
    put(bussignal::kPitchRate, out.pitchRate);
    put(bussignal::kRollRate, out.rollRate);
    put(bussignal::kYawRate, out.yawRate);
    put(bussignal::kVerticalSpeed, out.verticalSpeed);

    m_groundSpeed = GetGroundSpeed();
    shown.groundSpeed = m_groundSpeed;
    put(bussignal::kGroundSpeed, m_groundSpeed);
    put(bussignal::kFlightPathAngle, m_flightPathAngle);
    put(bussignal::kAngleOfAttack, m_alpha);
    put(bussignal::kSideslip, m_passThrough);

    if (m_positionValid[side]) {
        shown.latitude = out.latitude;
        shown.longitude = out.longitude;
        put(bussignal::kLatitude, out.latitude);
        put(bussignal::kLongitude, out.longitude);
        shown.magneticTrack = ToMagnetic(out.track);
        put(bussignal::kTrack, shown.magneticTrack);
        // The track value is sent at any speed; below the minimum it is just marked invalid.
        m_bus.SetSignalValid(bussignal::kTrack, side, lri, m_groundSpeed >= kTrackMinimumSpeed ? 1 : 0);
    } else {
        m_bus.SetSignalValid(bussignal::kLatitude, side, lri, 0);
        m_bus.SetSignalValid(bussignal::kLongitude, side, lri, 0);
        m_bus.SetSignalValid(bussignal::kTrack, side, lri, 0);
        // These stand outside the real ranges of latitude, longitude and angle, so they cannot be
        // taken for a position or heading. The heading already put on the bus is not withdrawn;
        // just the displayed copy changes.
        shown.latitude = 99.9;
        shown.longitude = 181.0;
        shown.magneticTrack = 361.0;
        shown.magneticHeading = 361.0;
    }

    if (!ok && m_constructing) {
        MessageSlot& slot = m_record->options.messageSlots[kMessageSlot];
        slot.count = slot.count + 1;
        BoundedCopy(slot.source, "KWP0001_02_Irs::SetArincBusOutputs(int Side)", sizeof slot.source);
        BoundedCopy(slot.text, m_bus.GetErrorText(), sizeof slot.text);
    }

    // Set on each pass because the blanket validity in UpdateOutputs would otherwise leave it
    // valid on the ground.
    m_bus.SetSignalValid(bussignal::kFlightPathAngle, side, lri, m_onGround ? 0 : 1);

    // Filled whether or not the position is valid, unlike the displayed copies above, which then
    // hold the out-of-range values.
    Headings& h = m_headings[side];
    h.trueHeading = out.trueHeading;
    h.trueTrack = out.track;
    h.magneticHeading = ToMagnetic(out.trueHeading);
    h.magneticTrack = ToMagnetic(out.track);
}
