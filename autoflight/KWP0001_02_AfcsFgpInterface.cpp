/*
 * Turns the FCU panel inputs and FMS data into speed, Mach and altitude targets, and the
 * autoflight modes into FCU lamps, reminders and an engagement pulse. The aircraft type must be
 * set first, because it selects the panel, lamp and power bytes that the rest works through. Each
 * update then runs a powered or an unpowered step. The powered step depends on its order: the
 * panel copy and altitude come before the targets, the lamps before the light test, and the ground
 * state before the reminders.
 */
#include "autoflight/KWP0001_02_AfcsFgpInterface.h"
#include "core/Units.h"

#include "core/record/GenericSimSharedMemory.h"

#include <cmath>

namespace {

constexpr double kMetresPerHundredFeet = 100.0 * Units::kFoot;

// Below this speed window no speed is selected; above the second it holds Mach x 1000.
constexpr int kNoSpeedWindow = 10;
constexpr int kMachWindow = 400;
constexpr double kFmsNoSpeed = 10.0; // m/s
constexpr double kFmsNoMach = 0.4;
constexpr double kFmsMachTarget = 0.39;

constexpr std::uint8_t kKnobPushed = 1;
constexpr std::uint8_t kKnobPulled = 2;

// Pitch and roll mode codes read from the published modes.
constexpr int kPitchGlideSlopeCapture = 6;
constexpr int kPitchGlideSlope = 7;
constexpr int kPitchAltHoldPushbutton = 11;
constexpr int kPitchVnav = 12;
constexpr int kPitchFinal = 13;
constexpr int kRollLoc = 7;
constexpr int kRollLocCapture = 8;
constexpr int kRollAppNav = 13;

// Altitude-target tests, m.
constexpr double kAboveBelowBand = 50.0;
constexpr double kSameAltitude = 10.0;

// Speed/Mach changeover reminders, m.
constexpr double kClimbDescentBand = 100.0 * Units::kFoot;
constexpr double kDescentReminderFloor = 18000.0 * Units::kFoot; // FL180
constexpr double kFl270 = 27000.0 * Units::kFoot;
constexpr double kFl305 = 30500.0 * Units::kFoot;
constexpr double kChangeoverBand = 500.0 * Units::kFoot;
constexpr int kFlightPhaseDescent = 5;

bool Set(std::uint8_t byte)
{
    return byte != 0;
}

} // namespace

KWP0001_02_AfcsFgpInterface::KWP0001_02_AfcsFgpInterface(GenericSimSharedMemory* record)
    : m_record(record), m_message(record, kMessageSlot)
{
    Initialise();
}

KWP0001_02_AfcsFgpInterface::~KWP0001_02_AfcsFgpInterface() = default;

void KWP0001_02_AfcsFgpInterface::Initialise()
{
    m_message.SetIdentity("KWP0001_02_AfcsFgpInterface", "Version 1.3", "Approach Pb");
    SetAircraftType(kDefaultAircraftType);
    // This runs after the type is set because it clears the lamps through the block pointer chosen
    // there.
    UpdateUnpowered();
}

void KWP0001_02_AfcsFgpInterface::SetAircraftType(int type)
{
    if (!m_record)
        return;
    // The pointers are switched together as one set. A type outside 7 to 13 changes nothing, so
    // the previous layout stays in use.
    if (type >= 7 && type <= 9) {
        m_a320Fit = false;
        m_lampBlock = &m_record->panels.fcuLamps;
        m_panelBlock = &m_record->panels.fcuInput;
        m_fcuPowerBytes[0] = &m_record->aircraftState.electricalBuses[elecbus::Dc1].powered;
        m_fcuPowerBytes[1] = &m_record->aircraftState.electricalBuses[elecbus::Dc2].powered;
        m_efisFdLamps[0] = &m_record->mcduFms.efisLamps[0].fdLamp;
        m_efisFdLamps[1] = &m_record->mcduFms.efisLamps[1].fdLamp;
    } else if (type >= 10 && type <= 13) {
        m_a320Fit = true;
        m_lampBlock = &m_record->a320Cockpit.fcuLamps;
        m_panelBlock = &m_record->a320Cockpit.fcuInput;
        m_fcuPowerBytes[0] = &m_record->systemDisplay.electricalBusesA320[3].powered;
        m_fcuPowerBytes[1] = &m_record->systemDisplay.electricalBusesA320[6].powered;
        m_efisFdLamps[0] = &m_record->a320Cockpit.efisLamps[0].fdLamp;
        m_efisFdLamps[1] = &m_record->a320Cockpit.efisLamps[1].fdLamp;
    }
}

void KWP0001_02_AfcsFgpInterface::Update(double dt)
{
    m_stepTime = dt;
    // The lamp pointer stands for the whole set, which is assigned together. While frozen, outputs
    // keep their last values and the timers stand still.
    if (!m_record || !m_lampBlock || m_record->requests.frozen)
        return;
    // One live bus of the two is enough to keep the FCU powered.
    m_fcuPowered = Set(*m_fcuPowerBytes[0]) || Set(*m_fcuPowerBytes[1]);
    if (m_fcuPowered)
        UpdatePowered();
    else
        UpdateUnpowered();
}

// The blanking and lamp-test bytes are left out, so a caller has to set them itself.
void KWP0001_02_AfcsFgpInterface::ClearOwnedLamps()
{
    FcuLampBlock& l = *m_lampBlock;
    l.athrOn = 0;
    l.ap1Available = 0;
    l.ap2Available = 0;
    l.apprLamp = 0;
    l.locLamp = 0;
    l.altLamp = 0;
    l.athrLamp = 0;
    l.ap1Lamp = 0;
    l.ap2Lamp = 0;
    l.selectSpeedRequest = 0;
    l.selectMachRequest = 0;
}

void KWP0001_02_AfcsFgpInterface::UpdateUnpowered()
{
    // Managed speed does not survive a power loss: once power returns the speed window rules until
    // the knob is pushed again.
    m_managedSpeedSelected = false;
    m_fmsSpeedValidDetector.SetBool(false);
    m_lastVnav = false;
    if (m_lampBlock) {
        ClearOwnedLamps();
        // A light test that was running when the power went must not keep the dead FCU lit.
        m_lampBlock->lampTest = 0;
        m_lampBlock->fcuBlank = 1;
    }
    // With this cleared, an engagement still present when power returns in the air counts as new
    // and starts a pulse.
    m_lastAnyEngaged = false;
    m_pulseTimer = 0;
    m_reminderDetector.SetBool(false);
    m_button9Detector.SetBool(false);
    m_reminderTimer = 0.0;
    m_machReminder = false;
    m_speedReminder = false;
}

void KWP0001_02_AfcsFgpInterface::UpdatePowered()
{
    AutoflightInterfaceArea& af = m_record->autoflight;
    FcuLampBlock& lamps = *m_lampBlock;

    lamps.fcuBlank = 0;
    // The whole panel block is copied once, so the speed, altitude and display steps all work on
    // the same set of inputs.
    af.fcuInputCopy = *m_panelBlock;
    const FcuInputBlock& fcu = af.fcuInputCopy;

    // Needed before the speed target, because converting Mach to knots uses this altitude; the
    // altitude choice uses it later as the aircraft's position.
    m_altitudeForMach = af.fcuSpeedMachAltitude;
    lamps.baroAltitude = static_cast<float>(m_altitudeForMach);
    lamps.athrLamp = Set(af.athrEngaged) || Set(af.athrArmed);

    af.managedSpeedSelected = UpdateSpeedTarget();
    af.fcuSpeedTarget = m_targetSpeed;
    af.fcuMachTarget = m_targetMach;

    lamps.navValid = m_record->mcduFms.fmsCourseValid;

    af.fcuAltitude = fcu.selectedAltitude;
    af.fcuSelectedHeading = fcu.selectedHeading;
    af.fcuVerticalSpeed = fcu.selectedVerticalSpeed;
    af.trkFpaSelected = fcu.trkFpaSelected;
    af.fcuByte25 = fcu.byte25;
    // In TRK-FPA the vertical-speed window holds tenths of a degree: -30 gives -3.0.
    af.fcuFlightPathAngle = Set(fcu.trkFpaSelected) ? fcu.selectedVerticalSpeed * 0.1 : 0.0;

    UpdateLamps();
    lamps.speedManaged = af.managedSpeedSelected;

    // The FCU altitude must already be in the record here. The call also stores it in metres for
    // the reminders further down.
    af.altitudeTarget = UpdateAltitudeTarget();
    af.altitudeTargetKind = m_altitudeTargetKind;
    af.managedAltitudeSelected = m_managedAltitudeSelected;

    // The ground state read here is the one from the previous step, as the engagement pulse renews
    // it only afterwards.
    lamps.altitudeManaged =
        af.activePitchMode == kPitchVnav || (m_allGearOnGround && af.armedPitchMode == kPitchVnav);

    UpdateLightTest();
    UpdateEngagementPulse();
    UpdateReminders(Set(m_record->requests.repositionPending));

    // Both values are bounded (a 16-bit window, or a speed of at most 700 m/s), so they fit an int.
    lamps.managedSpeed = static_cast<std::int32_t>(m_targetIsMach ? m_targetMach * 1000.0 : m_targetSpeed);

    m_button9Detector.SetBool(Set(fcu.metricAltButton));
    // Acting on the edge makes one press toggle once, however long the button is held.
    if (m_button9Detector.RisingEdge())
        af.fcuToggle = af.fcuToggle ? 0 : 1;
}

void KWP0001_02_AfcsFgpInterface::UpdateLamps()
{
    const AutoflightInterfaceArea& af = m_record->autoflight;
    FcuLampBlock& lamps = *m_lampBlock;
    lamps.athrOn = af.athrOn;
    lamps.ap1Available = af.autopilot1Available;
    lamps.ap2Available = af.autopilot2Available;
    lamps.ap1Lamp = af.autopilot1Engaged;
    lamps.ap2Lamp = af.autopilot2Engaged;

    const int activePitch = af.activePitchMode;
    const int armedPitch = af.armedPitchMode;
    const int activeRoll = af.activeRollMode;
    const int armedRoll = af.armedRollMode;
    // Any armed or active glide-slope, APP NAV or FINAL mode counts as an approach, except that
    // glide-slope capture is tested only as active.
    const bool appr = armedPitch == kPitchGlideSlope || activePitch == kPitchGlideSlopeCapture ||
                      activePitch == kPitchGlideSlope || activeRoll == kRollAppNav ||
                      armedRoll == kRollAppNav || armedPitch == kPitchFinal || activePitch == kPitchFinal;
    lamps.apprLamp = appr;
    // APPR takes precedence: a localiser armed together with the glide slope lights APPR and
    // leaves LOC dark.
    lamps.locLamp =
        !appr && (armedRoll == kRollLoc || activeRoll == kRollLoc || activeRoll == kRollLocCapture);
    lamps.altLamp = activePitch == kPitchAltHoldPushbutton || Set(af.expedite);
}

void KWP0001_02_AfcsFgpInterface::UpdateLightTest()
{
    FcuLampBlock& lamps = *m_lampBlock;
    // The real lamp states are rewritten earlier in each powered step, so the end of a test needs
    // no restoring. The two changeover requests are not part of the test.
    lamps.lampTest = 0;
    if (!Set(m_record->annunciatorLightTest))
        return;
    const std::uint8_t on = m_fcuPowered;
    for (std::uint8_t* lamp :
         {&lamps.athrOn, &lamps.ap1Available, &lamps.ap2Available, &lamps.apprLamp, &lamps.locLamp,
          &lamps.altLamp, &lamps.athrLamp, &lamps.ap1Lamp, &lamps.ap2Lamp, &lamps.lampTest})
        *lamp = on;
}

// Returns whether managed speed is in use, and leaves the target in knots and Mach in the members.
// Knob first, then FMS validity, then the FMS values decide.
bool KWP0001_02_AfcsFgpInterface::UpdateSpeedTarget()
{
    const std::uint8_t knob = m_record->autoflight.fcuInputCopy.spdKnob;
    if (knob == kKnobPushed)
        m_managedSpeedSelected = true;
    else if (knob == kKnobPulled)
        m_managedSpeedSelected = false;

    const McduFmsExchangeArea& fms = m_record->mcduFms;
    // Either validity flag keeps managed speed alive; it drops out when the last one goes.
    m_fmsSpeedValidDetector.SetBool(Set(fms.speedTargetValid) || Set(fms.machTargetValid));
    if (m_fmsSpeedValidDetector.IsFallingEdge(true))
        m_managedSpeedSelected = false;

    FcuLampBlock& lamps = *m_lampBlock;
    if (m_managedSpeedSelected) {
        const double fmsSpeed = fms.fmsTargetSpeed;        // m/s
        const double fmsMach = fms.fmsTargetMach / 1000.0; // Mach x 1000
        // Both values must be too low to reject the FMS target: a speed of 0 with Mach 0.78 is
        // still accepted.
        if (fmsSpeed < kFmsNoSpeed && fmsMach < kFmsNoMach) {
            m_managedSpeedSelected = false;
        } else {
            lamps.managedSpeedAvailable = 1;
            // Mach wins when both targets are present. Otherwise the FMS speed is converted, so
            // 128.6 m/s becomes about 250 kt.
            if (fmsMach > kFmsMachTarget) {
                SetMachTarget(fmsMach);
            } else {
                m_targetMach = 0.0;
                m_targetSpeed = fmsSpeed * Units::kKnotsPerMpsLegacy;
                m_targetIsMach = false;
            }
            return true;
        }
    }
    // Managed speed that has just dropped out gives the selected target in the same step.
    lamps.managedSpeedAvailable = 0;
    SetSelectedSpeedTarget(m_record->autoflight.fcuInputCopy.selectedSpeed);
    return false;
}

void KWP0001_02_AfcsFgpInterface::SetSelectedSpeedTarget(int window)
{
    // A window of 250 means 250 kt and 780 means Mach 0.78; 400 itself still counts as knots, and
    // below 10 all targets are 0.
    if (window < kNoSpeedWindow) {
        m_targetMach = 0.0;
        m_targetSpeed = 0.0;
        m_targetIsMach = false;
    } else if (window > kMachWindow) {
        SetMachTarget(window / 1000.0);
    } else {
        m_targetMach = 0.0;
        m_targetSpeed = window;
        m_targetIsMach = false;
    }
}

void KWP0001_02_AfcsFgpInterface::SetMachTarget(double mach)
{
    m_targetMach = mach;
    // The equivalent in knots goes with every Mach target, so users of the speed target have a
    // value in either case. It changes with altitude, hence the new calculation each step.
    m_targetSpeed = CasKnotsOfMach(mach);
    m_targetIsMach = true;
}

double KWP0001_02_AfcsFgpInterface::CasKnotsOfMach(double mach)
{
    // True airspeed is the link between the two: Mach gives it at this altitude, and the air data
    // then give the calibrated airspeed in m/s.
    const double tas = m_atmosphere.TasFromMach(mach, m_altitudeForMach);
    AirData air{};
    m_atmosphere.GetAirData(m_altitudeForMach, tas, air);
    return air.calibratedAirspeed * Units::kKnotsPerMpsLegacy;
}

double KWP0001_02_AfcsFgpInterface::UpdateAltitudeTarget()
{
    AutoflightInterfaceArea& af = m_record->autoflight;
    const McduFmsExchangeArea& fms = m_record->mcduFms;
    af.fmsConstraintAltitude = fms.fmsTargetFlightLevel;
    af.fmsCruiseAltitude = fms.cruiseFlightLevel;
    // The three altitudes arrive in hundreds of feet, so 350 stands for 35000 ft, and are compared
    // in metres.
    m_fcuAltitude = af.fcuAltitude * kMetresPerHundredFeet;
    m_constraintAltitude = af.fmsConstraintAltitude * kMetresPerHundredFeet;
    m_cruiseAltitude = af.fmsCruiseAltitude * kMetresPerHundredFeet;

    const std::uint8_t knob = af.fcuInputCopy.altKnob;
    if (knob == kKnobPushed)
        m_managedAltitudeSelected = true;
    else if (knob == kKnobPulled)
        m_managedAltitudeSelected = false;
    const bool vnav = af.activePitchMode == kPitchVnav;
    // Only the change out of VNAV cancels the managed altitude, so a knob push made before VNAV
    // becomes active is kept.
    if (m_lastVnav && !vnav)
        m_managedAltitudeSelected = false;
    m_lastVnav = vnav;

    // Invalid FMS data fall back to the FCU altitude without clearing the selection, so the
    // managed target returns with the data.
    if (!m_managedAltitudeSelected || !Set(fms.altitudeTargetValid)) {
        m_altitudeTargetKind = 0;
        return m_fcuAltitude;
    }
    m_altitudeCase = AltitudeCase(m_altitudeForMach, m_constraintAltitude, m_cruiseAltitude, m_fcuAltitude);
    switch (m_altitudeCase) {
    case 0:
    case 4:
    case 5:
    case 6:
    case 10:
    case 13:
        m_altitudeTargetKind = 1;
        return m_constraintAltitude;
    case 1:
    case 7:
    case 11:
        m_altitudeTargetKind = 2;
        return m_cruiseAltitude;
    case 3:
    case 8:
    case 14:
        m_altitudeTargetKind = 3;
        return m_fcuAltitude;
    // Cases 9 and 12 end here: the FCU altitude is reached before the constraint, so it limits the
    // climb or descent.
    default:
        m_altitudeTargetKind = 0;
        return m_fcuAltitude;
    }
}

// Where the aircraft is against the constraint (below, above or at it) and how the constraint,
// cruise and FCU altitudes compare decide which altitude is flown to.
int KWP0001_02_AfcsFgpInterface::AltitudeCase(double aircraft, double constraint, double cruise, double fcu)
{
    const bool below = aircraft + kAboveBelowBand < constraint;
    const bool above = aircraft - kAboveBelowBand > constraint;
    const bool c = std::fabs(constraint - cruise) < kSameAltitude;
    const bool d = std::fabs(cruise - fcu) < kSameAltitude;
    const bool e = std::fabs(constraint - fcu) < kSameAltitude;
    const bool f = constraint + kSameAltitude < fcu;
    const bool g = constraint - kSameAltitude > fcu;
    // Climbing from 3000 m to a constraint of 4000 m with cruise at 10000 m, an FCU altitude of
    // 3500 m gives case 9 and is flown to; an FCU altitude of 10000 m gives case 5, the
    // constraint.
    if (below)
        return c ? (d ? 8 : g ? 9 : 7) : (e ? 6 : g ? 9 : 5);
    // The mirror image for descent: from 6000 m to a constraint of 3000 m, with cruise at 10000 m,
    // an FCU altitude of 4000 m gives case 12 and stops the descent there.
    if (above)
        return c ? (d ? 14 : f ? 12 : 11) : (e ? 13 : f ? 12 : 10);
    // At the constraint, the aircraft goes on to cruise only if constraint and cruise agree and
    // the FCU altitude differs from them; a constraint apart from cruise is held.
    return c ? (d ? 3 : 1) : (e ? 4 : 0);
}

void KWP0001_02_AfcsFgpInterface::UpdateEngagementPulse()
{
    const AircraftStateArea& a = m_record->aircraftState;
    AutoflightInterfaceArea& af = m_record->autoflight;
    m_allGearOnGround = Set(a.onGround) && Set(a.weightOnWheels1) && Set(a.weightOnWheels2);
    // The engaged bytes rather than the AP lamps: the light test lights the lamps and must not
    // read as an engagement.
    const bool any = Set(af.athrEngaged) || Set(af.autopilot1Engaged) || Set(af.autopilot2Engaged) ||
                     Set(*m_efisFdLamps[0]) || Set(*m_efisFdLamps[1]);
    // Only the step from nothing engaged to something engaged starts a pulse. Adding an autopilot
    // to a lit flight director does not, nor does lifting off with one already on.
    if (any && !m_lastAnyEngaged && !m_allGearOnGround) {
        af.engagementPulse = 1;
        m_pulseTimer = kPulseSteps;
    }
    // The count starts in the same step. Loaded with 3, the timer would read 2, 1 and 0 with the
    // pulse on, then -1 clears it and the count rests there.
    if (m_pulseTimer >= 0)
        --m_pulseTimer;
    if (m_pulseTimer < 0)
        af.engagementPulse = 0;
    m_lastAnyEngaged = any;
}

void KWP0001_02_AfcsFgpInterface::UpdateReminders(bool reset)
{
    const double p = m_record->aircraftState.pressureAltitude;
    const bool onGround = m_allGearOnGround;
    // Direction is judged against the FCU altitude, even when a managed altitude is flown. Within
    // 100 ft of it there is neither climb nor descent.
    const bool climb = p + kClimbDescentBand < m_fcuAltitude && !onGround;
    const bool descent = p - kClimbDescentBand > m_fcuAltitude && !onGround && p > kDescentReminderFloor;

    if (m_managedSpeedSelected) {
        m_machReminder = climb && m_targetIsMach;
        m_speedReminder =
            descent && m_record->autoflight.fmgsFlightPhase == kFlightPhaseDescent && !m_targetIsMach;
    } else {
        m_machReminder = false;
        m_speedReminder = false;
    }
    m_nearFl270 = std::fabs(p - kFl270) <= kChangeoverBand;
    m_nearFl305 = std::fabs(p - kFl305) <= kChangeoverBand;
    // With a selected speed the Mach reminder covers only FL270 to FL275 in the climb; above that
    // the same branch turns it off.
    if (climb && !m_managedSpeedSelected && p > kFl270) {
        m_machReminder = m_nearFl270;
        m_speedReminder = false;
    }
    // In the descent the speed reminder covers FL305 down to FL300 in the same way.
    if (descent && !m_managedSpeedSelected && p < kFl305) {
        m_machReminder = false;
        m_speedReminder = m_nearFl305;
    }
    if ((!climb && !descent) || onGround) {
        m_machReminder = false;
        m_speedReminder = false;
    }
    // A pending reposition overrides everything above, even in level flight or on the ground: Mach
    // above FL270, no reminder below.
    if (reset) {
        m_speedReminder = false;
        m_machReminder = p > kFl270;
    }

    // Both reminders share one detector, so a direct change from one to the other does not restart
    // the time; both must be off for a step first.
    m_reminderDetector.SetBool(m_speedReminder || m_machReminder);
    if (m_reminderDetector.RisingEdge())
        m_reminderTimer = kReminderTime;
    m_reminderTimer -= m_stepTime;
    FcuLampBlock& lamps = *m_lampBlock;
    // The timer runs on below zero, which keeps the requests dark until a new edge reloads it.
    // Before that they follow the reminders and go out early if the condition ends.
    if (m_reminderTimer < 0.0) {
        lamps.selectSpeedRequest = 0;
        lamps.selectMachRequest = 0;
    } else {
        lamps.selectSpeedRequest = m_speedReminder;
        lamps.selectMachRequest = m_machReminder;
    }
}
