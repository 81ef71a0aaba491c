#include "app/AutoSequencer.h"

#include "app/AutoSequencerHost.h"
#include "app/CPhaseOfFlight.h"
#include "app/DepartureRunway.h"
#include "app/GroundReposition.h"
#include "app/SimManager.h"
#include "core/LogFileClass.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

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
constexpr double kFlapsUpSpeed = 210.0 * Units::kKnotLegacy; // 210 kt true airspeed, m/s
constexpr double kFlaps1Speed = 190.0 * Units::kKnotLegacy;  // 190 kt, m/s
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

constexpr const char* kBlankLine = "                  ";
constexpr const char* kRuleLine = "=============================================================";
constexpr const char* kTakeOffLine = "                      TAKE OFF ";

} // namespace

void AutoSequencer::Reset()
{
    m_mode = kAutoReset;
    // The first running step sees a change and runs the reset once.
    m_modeMemory.SetInt(-1);
    m_modeMemory.Remember();
    m_controls.Reset();
}

void AutoSequencer::Run()
{
    if (m_record == nullptr || m_host == nullptr) {
        return;
    }
    m_host->EnablePowerOnGround();
    // A go-around ends the sequence in mode 1 without the ground reset.
    bool goAround = false;
    switch (m_record->autoflight.fmgsFlightPhase) {
    case CPhaseOfFlight::kFmgsCruise:
        m_mode = kAutoCruise;
        break;
    case CPhaseOfFlight::kFmgsDescent:
        m_mode = kAutoDescent;
        break;
    case CPhaseOfFlight::kFmgsApproach:
        m_mode = kAutoApproach;
        break;
    case CPhaseOfFlight::kFmgsGoAround:
        m_mode = kAutoReset;
        goAround = true;
        break;
    default:
        break;
    }
    if (m_mode == kAutoApproach && m_record->aircraftState.weightOnWheels1 != 0) {
        m_mode = kAutoLanded;
    }
    m_modeMemory.SetInt(m_mode);
    const bool changed = m_modeMemory.ChangedAndRemember();
    if (!changed && m_mode != kAutoInitialClimb && m_mode != kAutoClimb) {
        return;
    }
    switch (m_mode) {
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

void AutoSequencer::AutoReset()
{
    // Mode 1 entered in the air (a take-off set-up refused there) leaves the aircraft as it is.
    if (IsAirborne()) {
        return;
    }
    AircraftStateArea& a = m_record->aircraftState;
    a.staticAirTemperature = 288.13;
    a.electricalBuses[elecbus::ApuBat].voltage = 28.0; // read by the APU model
    a.onGround = 1;
    a.weightOnWheels1 = 1;
    a.weightOnWheels2 = 1;
    m_record->options.seaLevelPressure = Units::kIsaSeaLevelPressure;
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
    m_host->SetParkingBrake(true);
    m_host->SetGearLever(false);
    m_host->ResetWeather();
}

void AutoSequencer::AircraftAtTakeoff()
{
    m_host->ReleaseThrottleOverride();
    m_host->RetractSpeedBrake();

    // The take-off needs a runway to start from, VR to rotate at and V2. With flight director 1
    // off it climbs on after the rotation without its orders.
    DepartureRunway runway;
    const AutoflightInterfaceArea& af = m_record->autoflight;
    const char* missing = nullptr;
    if (!m_host->GetDepartureRunway(runway)) {
        missing = kNoRunwayText;
    } else if (af.v2 < kMinimumVSpeed) {
        missing = kNoV2Text;
    } else if (af.vr < kMinimumVSpeed) {
        missing = kNoVrText;
    }
    if (missing != nullptr) {
        m_mode = kAutoReset;
        m_host->ShowMessage(missing, kTakeOffCaption);
        return;
    }

    const AircraftStateArea& a = m_record->aircraftState;
    m_host->SetFlapLever(a.grossWeight > kFlaps2Weight ? 2 : 1);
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
        m_mode = kAutoReset;
        m_host->ShowMessage(m_simManager != nullptr ? m_simManager->GetErrorText() : "", kTakeOffCaption);
        return;
    }

    m_host->SetParkingBrake(false);
    CentreControls();
    m_mode = kAutoInitialClimb;
    if (m_log != nullptr) {
        for (const char* line : {kBlankLine, kBlankLine, kRuleLine, kRuleLine, kTakeOffLine, kRuleLine,
                                 kRuleLine, kBlankLine, kBlankLine}) {
            m_log->WriteLine(line);
        }
    }
}

void AutoSequencer::AutoInitialClimb()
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
    if (m_record->mcduFms.fmcClimb != 0 && !m_host->IsThrottleOverride()) {
        SetThrottleCommand(kClimbThrottle);
        m_mode = kAutoClimb;
    }
    if (m_host->IsAutoTakeOffEnabled()) {
        m_host->DisableAutoTakeOff();
    }
}

void AutoSequencer::AutoClimb()
{
    const AircraftStateArea& a = m_record->aircraftState;
    const AutoflightInterfaceArea& af = m_record->autoflight;
    if (m_host->GetFlapLever() != 0) {
        if (a.trueAirspeed > kFlapsUpSpeed) {
            m_host->SetFlapLever(0);
        } else if (a.trueAirspeed > kFlaps1Speed && m_host->GetFlapLever() != 1) {
            m_host->SetFlapLever(1);
        }
    } else if (m_controls.AutopilotHoldsControls()) {
        m_mode = kAutoCruise;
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

void AutoSequencer::AutoCruise()
{
    CentreControls();
    SetThrottleCommand(kCruiseThrottle);
}

void AutoSequencer::AutoDescent()
{
    CentreControls();
    SetThrottleCommand(kCruiseThrottle);
}

void AutoSequencer::AutoApproach()
{
    CentreControls();
    SetThrottleCommand(kCruiseThrottle);
}

void AutoSequencer::AutoLanded()
{
    CentreControls();
    SetThrottleCommand(0.0);
}

// The gear lever up, its texts set only when it moves: this runs every step of the climb.
void AutoSequencer::RetractGear()
{
    const bool up = m_record->panels.gearLeverUp != 0 && m_record->aircraftState.gearLeverUp != 0 &&
                    m_record->aircraftState.gearLeverDown == 0;
    if (!up) {
        m_host->SetGearLever(true);
    }
}

// In the air, as the run-state manager judges it (height and speed).
bool AutoSequencer::IsAirborne() const
{
    return m_simManager != nullptr && m_simManager->IsAirborne();
}

void AutoSequencer::HoldPitch(double targetPitch)
{
    if (m_record != nullptr) {
        m_controls.HoldPitch(*m_record, targetPitch);
    }
}

void AutoSequencer::HoldBank(double targetBank)
{
    if (m_record != nullptr) {
        m_controls.HoldBank(*m_record, targetBank);
    }
}

void AutoSequencer::CentreControls()
{
    if (m_record != nullptr) {
        AutoSequenceControls::CentreControls(*m_record);
    }
}

void AutoSequencer::SetThrottleCommand(double percent)
{
    if (m_record != nullptr) {
        m_controls.SetThrottleCommand(*m_record, percent, m_host->IsThrottleOverride());
    }
}
