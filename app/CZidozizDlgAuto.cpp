// The automatic action sequencer: a mode word stepped once per model step.
// From the runway it sets the aircraft up for take-off, runs the take-off
// with the throttles, column, wheel, gear and flaps, climbs on the flight
// director until the autopilot holds the controls, and follows the flight
// phases afterwards.
#include "app/CPhaseOfFlight.h"
#include "app/CZidozizDlg.h"
#include "app/DepartureRunway.h"
#include "app/GroundReposition.h"
#include "app/SimManager.h"
#include "core/LogFileClass.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/MessageBox.h"

namespace {

// Heavier than this (kg) the take-off is on flaps 2, else on flaps 1.
constexpr double kFlaps2Weight = 210000.0;
// The runway altitude is the ground elevation plus this, unless the aircraft is within the
// band of it already (m).
constexpr double kRunwayHeight = 4.0;
constexpr double kRunwayBand = 10.0;
constexpr double kMinimumVSpeed = 10.0;             // m/s; below it the speed has not been entered
constexpr double kGearUpHeight = 25.0;              // m above ground
constexpr double kRotationHeight = 35.0;            // m above ground: the rotation pitch is held below it
constexpr double kRotationPitch = 12.0;             // degrees
constexpr double kNoFdPitch = 10.0;                 // degrees, without a flight-director pitch order
constexpr double kNoFdOrder = 90.0;                 // flight-director orders at or above it are none
constexpr double kFlapsUpSpeed = 108.0335830109474; // 210 kt true airspeed, m/s
constexpr double kFlaps1Speed = 97.74467034323811;  // 190 kt, m/s
constexpr double kTakeOffThrottle = 100.0;
constexpr double kFlexThrottle = 92.0;
constexpr double kClimbThrottle = 78.0;
constexpr double kCruiseThrottle = 75.0;

constexpr const char* kTakeOffCaption = "CZidozizDlg::AircraftAtTakeoff";
constexpr const char* kNoRunwayText =
    "MCDU Departure runway not known\nPlease enter departure information\non the MCDU Departure Page";
constexpr const char* kNoV2Text =
    "V2 speed not known\nPlease enter V speeds information\non the MCDU Take off performance Page";
constexpr const char* kNoVrText =
    "VR speed not known\nPlease enter V speeds information\non the MCDU Take off performance Page";
constexpr const char* kNoFdText = "Flight directors not on\nPlease press the FD button\non the EFIS panel";

constexpr const char* kBlankLine = "                  ";
constexpr const char* kRuleLine = "=============================================================";
constexpr const char* kTakeOffLine = "                      TAKE OFF ";

} // namespace

void CZidozizDlg::ResetAutoSequence()
{
    m_autoMode = kAutoReset;
    // The first running step sees a change and runs the reset once.
    m_autoModeMemory.SetInt(-1);
    m_autoModeMemory.Remember();
    m_autoControls.Reset();
}

void CZidozizDlg::RunAutoSequence()
{
    if (m_record == nullptr) {
        return;
    }
    EnablePowerOnGround();
    // A go-around ends the sequence in mode 1 without the ground reset.
    bool goAround = false;
    switch (m_record->autoflight.fmgsFlightPhase) {
    case CPhaseOfFlight::kFmgsCruise:
        m_autoMode = kAutoCruise;
        break;
    case CPhaseOfFlight::kFmgsDescent:
        m_autoMode = kAutoDescent;
        break;
    case CPhaseOfFlight::kFmgsApproach:
        m_autoMode = kAutoApproach;
        break;
    case CPhaseOfFlight::kFmgsGoAround:
        m_autoMode = kAutoReset;
        goAround = true;
        break;
    default:
        break;
    }
    if (m_autoMode == kAutoApproach && m_record->aircraftState.weightOnWheels1 != 0) {
        m_autoMode = kAutoLanded;
    }
    m_autoModeMemory.SetInt(m_autoMode);
    const bool changed = m_autoModeMemory.ChangedAndRemember();
    if (!changed && m_autoMode != kAutoInitialClimb && m_autoMode != kAutoClimb) {
        return;
    }
    switch (m_autoMode) {
    case kAutoTakeOff:
        AircraftAtTakeoff();
        break;
    case kAutoInitialClimb:
        AutoInitialClimb();
        break;
    case kAutoClimb:
        AutoClimb();
        break;
    case kAutoCruise:
        AutoCruise();
        break;
    case kAutoDescent:
        AutoDescent();
        break;
    case kAutoApproach:
        AutoApproach();
        break;
    case kAutoLanded:
        AutoLanded();
        break;
    default:
        if (!goAround) {
            AutoReset();
        }
        break;
    }
}

void CZidozizDlg::AutoReset()
{
    // Mode 1 entered in the air (a take-off set-up refused there) leaves the aircraft as it is.
    if (IsAirborne()) {
        return;
    }
    AircraftStateArea& a = m_record->aircraftState;
    a.staticAirTemperature = 288.13;
    a.electricalBuses[9].voltage = 28.0; // the APU battery bus, read by the APU model
    a.onGround = 1;
    a.weightOnWheels1 = 1;
    a.weightOnWheels2 = 1;
    m_record->options.seaLevelPressure = 101325.0;
    m_record->options.seaLevelTemperature = 286.15;
    CockpitPanelArea& p = m_record->panels;
    for (std::uint8_t& adirs : p.adirsSwitches) {
        adirs = 1;
    }
    p.adirsSelector1 = 0;
    p.adirsSelector2 = 0;
    p.adirsSelector3 = 0;
    p.resetPanelSwitch1 = 1;
    p.resetPanelSwitch2 = 1;
    p.resetPanelSwitch3 = 1;
    p.resetPanelSwitch4 = 1;
    p.resetPanelSwitch5 = 1;
    SetThrottleCommand(0.0);
    SetParkingBrake(true);
    SetGearLever(false);
    m_environment.ResetWeather();
}

void CZidozizDlg::AircraftAtTakeoff()
{
    m_throttleOverride = false;
    SetCheck(IdOverride, 0);
    m_speedBrakeOut = false;
    SetSpeedBrake(false);

    // The take-off needs a runway to start from, VR to rotate at and V2, and flight director 1,
    // whose orders it flies after the rotation.
    DepartureRunway runway;
    const AutoflightInterfaceArea& af = m_record->autoflight;
    const char* missing = nullptr;
    if (!m_executive.GetDepartureRunway(runway, 0)) {
        missing = kNoRunwayText;
    } else if (af.v2 < kMinimumVSpeed) {
        missing = kNoV2Text;
    } else if (af.vr < kMinimumVSpeed) {
        missing = kNoVrText;
    } else if (af.fd1On == 0) {
        missing = kNoFdText;
    }
    if (missing != nullptr) {
        m_autoMode = kAutoReset;
        ShowMessageBox(missing, kTakeOffCaption, MessageBoxIcon::None, MessageBoxButtons::Ok,
                       GetNativeWindow());
        return;
    }

    const AircraftStateArea& a = m_record->aircraftState;
    SetFlapLever(a.grossWeight > kFlaps2Weight ? 2 : 1);
    double altitude = a.groundElevation + kRunwayHeight;
    if (a.altitude > altitude - kRunwayBand && a.altitude < altitude + kRunwayBand) {
        altitude = a.altitude;
    }
    GroundReposition ground;
    ground.latitude = runway.latitude;
    ground.longitude = runway.longitude;
    ground.heading = runway.heading;
    ground.altitude = altitude;
    ground.fuel = a.fuelOnBoard;
    // A refused reposition leaves the aircraft where it is: no take-off from there.
    if (m_simManager == nullptr || !m_simManager->RepositionOnGround(ground)) {
        m_autoMode = kAutoReset;
        ShowMessageBox(m_simManager != nullptr ? m_simManager->GetErrorText() : "", kTakeOffCaption,
                       MessageBoxIcon::None, MessageBoxButtons::Ok, GetNativeWindow());
        return;
    }

    SetParkingBrake(false);
    CentreControls();
    m_autoMode = kAutoInitialClimb;
    if (m_log != nullptr) {
        for (const char* line : {kBlankLine, kBlankLine, kRuleLine, kRuleLine, kTakeOffLine, kRuleLine,
                                 kRuleLine, kBlankLine, kBlankLine}) {
            m_log->WriteLine(line);
        }
    }
}

void CZidozizDlg::AutoInitialClimb()
{
    const AircraftStateArea& a = m_record->aircraftState;
    const AutoflightInterfaceArea& af = m_record->autoflight;
    if (a.heightAboveTerrain > kGearUpHeight) {
        RetractGear();
    }
    if (a.trueAirspeed > af.vr) {
        if (a.heightAboveTerrain < kRotationHeight) {
            HoldPitch(kRotationPitch);
        } else {
            HoldPitch(af.fdPitchOrderDegrees < kNoFdOrder ? a.pitchDegrees + af.fdPitchOrderDegrees
                                                          : kNoFdPitch);
        }
        HoldBank(af.fdRollOrderDegrees);
    } else {
        SetThrottleCommand(af.thrustLimitFlx != 0 && af.thrustLimitSet != 0 ? kFlexThrottle
                                                                            : kTakeOffThrottle);
    }
    if (m_record->mcduFms.fmcClimb != 0 && !m_throttleOverride) {
        SetThrottleCommand(kClimbThrottle);
        m_autoMode = kAutoClimb;
    }
    if (IsControlEnabled(IdAutoTakeOff)) {
        EnableControl(IdAutoTakeOff, false);
    }
}

void CZidozizDlg::AutoClimb()
{
    const AircraftStateArea& a = m_record->aircraftState;
    const AutoflightInterfaceArea& af = m_record->autoflight;
    if (m_flapLever != 0) {
        if (a.trueAirspeed > kFlapsUpSpeed) {
            SetFlapLever(0);
        } else if (a.trueAirspeed > kFlaps1Speed && m_flapLever != 1) {
            SetFlapLever(1);
        }
    } else if (m_autoControls.AutopilotHoldsControls()) {
        m_autoMode = kAutoCruise;
    }
    SetThrottleCommand(kClimbThrottle);
    if (af.fdPitchOrderDegrees < kNoFdOrder) {
        HoldPitch(a.pitchDegrees + af.fdPitchOrderDegrees);
    } else {
        CentreControls();
    }
    HoldBank(af.fdRollOrderDegrees);
    RetractGear();
}

void CZidozizDlg::AutoCruise()
{
    CentreControls();
    SetThrottleCommand(kCruiseThrottle);
}

void CZidozizDlg::AutoDescent()
{
    CentreControls();
    SetThrottleCommand(kCruiseThrottle);
}

void CZidozizDlg::AutoApproach()
{
    CentreControls();
    SetThrottleCommand(kCruiseThrottle);
}

void CZidozizDlg::AutoLanded()
{
    CentreControls();
    SetThrottleCommand(0.0);
}

// The gear lever up, its texts set only when it moves: this runs every step of the climb.
void CZidozizDlg::RetractGear()
{
    const bool up = m_record->panels.gearLeverUp != 0 && m_record->aircraftState.gearLeverUp != 0 &&
                    m_record->aircraftState.gearLeverDown == 0;
    if (!up) {
        SetGearLever(true);
    }
}

void CZidozizDlg::HoldPitch(double targetPitch)
{
    if (m_record != nullptr) {
        m_autoControls.HoldPitch(*m_record, targetPitch);
    }
}

void CZidozizDlg::HoldBank(double targetBank)
{
    if (m_record != nullptr) {
        m_autoControls.HoldBank(*m_record, targetBank);
    }
}

void CZidozizDlg::CentreControls()
{
    if (m_record != nullptr) {
        AutoSequenceControls::CentreControls(*m_record);
    }
}

void CZidozizDlg::SetThrottleCommand(double percent)
{
    if (m_record != nullptr) {
        m_autoControls.SetThrottleCommand(*m_record, percent, m_throttleOverride);
    }
}
