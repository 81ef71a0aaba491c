// The main dialog's buttons, check boxes, radio buttons and throttle slider:
// the actions, the aircraft controls and their lever setters, the tools that
// start other programs, and the enabling of the buttons as the run goes on.
#include "app/CAirportInit.h"
#include "app/CFuelDlg.h"
#include "app/CMapsDlg.h"
#include "app/CVerticalViewDlg.h"
#include "app/CZidozizDlg.h"
#include "app/DepartureRunway.h"
#include "app/SimManager.h"
#include "core/KW_ShellOpenFile.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "fmc/CDualFmc.h"
#include "platform/MessageBox.h"

#include <cmath>

namespace {
// The slider counts downwards: a lever is this range less the slider's position, so position 30
// puts both levers at 70.
constexpr int kThrottleSliderRange = 100;
constexpr const char* kCompanyRouteViewer = "Rivizoza.exe";
// An airport placement puts the aircraft this high above the field (m), unless it stands on its
// gear within the band of that height: then at the height its struts hold it at.
constexpr double kAirportHeight = 4.0;
// The band is measured either side of kAirportHeight and its ends are left out: an aircraft on its
// gear keeps a height between -6 and 14 m.
constexpr double kAirportHeightBand = 10.0;
} // namespace

// ---- Set-up and tool dialogs ----------------------------------------------
// The tool dialogs behind the main dialog's buttons. The joystick's button is
// in CZidozizDlgJoystick.cpp, the repositions' in CZidozizDlgRepositions.cpp.

void CZidozizDlg::OnAirport()
{
    AirportChoice choice;
    // Cleared before the dialog runs, because this flag alone decides below whether the aircraft
    // moves; DoModal's result is not looked at.
    choice.chosen = 0;
    CAirportInit dialog(this);
    dialog.SetResultRecord(&choice);
    dialog.DoModal();
    if (choice.chosen != 0) {
        PlaceAtAirport(choice.latitude, choice.longitude, choice.elevation);
    }
}

// Sends the new position to the simulation manager as requests and leaves the record's own
// position alone. Elevation is in metres.
void CZidozizDlg::PlaceAtAirport(double latitude, double longitude, double elevation)
{
    if (m_simManager == nullptr) {
        return;
    }
    m_simManager->SetRequestValue(SimManager::kLatitude, latitude);
    m_simManager->SetRequestValue(SimManager::kLongitude, longitude);
    double height = kAirportHeight;
    if (m_record != nullptr) {
        const AircraftStateArea& a = m_record->aircraftState;
        // Any one of the three flags is enough, so an aircraft with weight on a single wheel
        // counts as on its gear.
        const bool onGear = a.onGround != 0 || a.weightOnWheels1 != 0 || a.weightOnWheels2 != 0;
        // Put lower than that, the struts would throw it up and let it fall back onto the field.
        if (onGear && std::fabs(a.heightAboveTerrain - kAirportHeight) < kAirportHeightBand) {
            height = a.heightAboveTerrain;
        }
    }
    // Altitude and ground elevation must come from the same figure, or the aircraft would stand at
    // the wrong height over its field. With an elevation of 78 m, an aircraft in flight is sent 82
    // and 78; one on its gear at 3.2 m is sent 81.2 and 78.
    m_simManager->SetRequestValue(SimManager::kAltitude, elevation + height);
    m_simManager->SetRequestValue(SimManager::kGroundElevation, elevation);
}

void CZidozizDlg::OnWeights()
{
    WeightsDialogData data;
    data.currentZeroFuelWeight = m_executive.GetZeroFuelWeight();
    data.currentFuelOnBoard = m_record != nullptr ? m_record->aircraftState.fuelOnBoard : 0.0;
    data.routeDistance = m_executive.GetRouteDistance();
    data.rangeFactor = CFuelDlg::kRangeFactor;
    data.maximumFuel = CFuelDlg::kMaximumFuel;
    data.maximumRampWeight = CFuelDlg::kMaximumRampWeight;
    data.minimumZeroFuelWeight = CFuelDlg::kMinimumZeroFuelWeight;
    data.maximumZeroFuelWeight = CFuelDlg::kMaximumZeroFuelWeight;
    data.record = m_record;
    // The && binds tighter than the ?:, so without a simulation manager the freeze reads 0.
    data.fuelFreeze = m_simManager != nullptr && m_simManager->GetFreezeFlag(SimManager::kFuel) ? 1 : 0;
    data.kilogramUnits = m_record != nullptr ? m_record->options.weightsInKilograms : 0;
    CFuelDlg dialog(this);
    // The dialog gets the address, and its results are read back from this same structure, so it
    // has to outlive the dialog.
    dialog.SetData(&data);
    // Only an accepted dialog holds results: a window that could not be built sends nothing.
    if (dialog.DoModal() != ui::IdOk) {
        return;
    }
    if (m_simManager != nullptr) {
        m_simManager->SetRequestValue(SimManager::kFuel, data.fuelResult);
        m_simManager->SetRequestValue(SimManager::kZeroFuelWeight, data.zeroFuelWeightResult);
        m_simManager->SetFreezeFlag(SimManager::kFuel, data.fuelFreeze);
    }
    // The label follows the accepted answer even without a simulation manager; the blanks wipe an
    // earlier FRZ.
    SetControlText(IdFreezeText, data.fuelFreeze != 0 ? "FRZ" : "  ");
    UpdateControls();
}

void CZidozizDlg::OnVerticalPlan()
{
    CDualFmc* fmc = m_executive.GetDualFmc();
    if (fmc == nullptr) {
        return;
    }
    CVerticalViewDlg dialog(this);
    dialog.SetData({fmc, fmc->GetActiveWaypointCount()});
    dialog.DoModal();
}

void CZidozizDlg::OnMap()
{
    // The map is handed the track without a length, so both sides must agree on the capacity at
    // compile time.
    static_assert(FrameStep::kTrackCapacity == CMapsDlg::kTrackPoints);
    CDualFmc* fmc = m_executive.GetDualFmc();
    if (fmc == nullptr) {
        return;
    }
    MapDialogData data;
    data.dualFmc = fmc;
    data.waypointCount = fmc->GetActiveWaypointCount();
    data.record = m_record;
    // The index goes by address, unlike the waypoint count above, which is fixed when the map
    // opens.
    data.trackIndex = &m_frameStep.GetTrackIndex();
    data.trackPoints = m_frameStep.GetTrack();
    data.scriptAddress = CMapsDlg::ReadScriptAddress(kConfigurationFile);
    CMapsDlg dialog(this);
    dialog.SetData(data);
    dialog.DoModal();
}

void CZidozizDlg::OpenShell(const char* path)
{
    KW_ShellOpenFile shell(path, GetNativeWindow());
    if (!shell.ShowHelpFile()) {
        ShowMessageBox(shell.GetErrorText(), "", MessageBoxIcon::None, MessageBoxButtons::Ok,
                       GetNativeWindow());
    }
}

void CZidozizDlg::OnHelp()
{
    // One byte longer than the record's field, which leaves room for the terminator after a name
    // that fills it. sizeof does not evaluate its operand, so a null record is not read here.
    char path[sizeof m_record->paths.helpFile + 1] = {};
    if (m_record != nullptr) {
        BoundedCopy(path, m_record->paths.helpFile, sizeof path);
    }
    OpenShell(path);
}

void CZidozizDlg::OnCompanyRoutes()
{
    OpenShell(kCompanyRouteViewer);
}

// ---- Actions ----------------------------------------------------------------

void CZidozizDlg::OnPower()
{
    ApplyGroundPower();
}

void CZidozizDlg::OnAdiruAlign()
{
    if (m_simManager != nullptr) {
        m_simManager->RequestAdiruAlign();
    }
    // Engines On becomes available as soon as alignment is requested, not when it has finished.
    EnableEnginesOn();
}

void CZidozizDlg::OnEnginesOn()
{
    if (m_record != nullptr) {
        m_record->aircraftState.fuelFeedEngine1 = 1;
        m_record->aircraftState.fuelFeedEngine2 = 1;
        m_record->panels.engineStartSwitch1 = 1;
        m_record->panels.engineStartSwitch2 = 1;
        m_record->panels.engineStartSwitch3 = 1;
    }
    if (m_simManager != nullptr) {
        m_simManager->RequestEngineStart();
    }
    EnableAfterEngineStart();
}

void CZidozizDlg::OnAutoTakeOff()
{
    SetAutoMode(kAutoTakeOff);
}

void CZidozizDlg::OnClimb()
{
    SetAutoMode(kAutoClimb);
}

void CZidozizDlg::EnableEnginesOn()
{
    EnableControl(IdEnginesOn, true);
}

// Also called when a joystick is lost, to bring Auto T/O back. With a joystick in use this leaves
// Auto T/O as it stands; the joystick code is what disables it.
void CZidozizDlg::EnableAfterEngineStart()
{
    EnableControl(IdRepositions, true);
    if (!m_joystick.IsInUse()) {
        EnableControl(IdAutoTakeOff, true);
    }
}

void CZidozizDlg::EnablePowerOnGround()
{
    const bool onGround = !IsAirborne();
    // The control is touched only when its state has to change, so repeated calls do not keep
    // setting it.
    if (IsControlEnabled(IdPower) != onGround) {
        EnableControl(IdPower, onGround);
    }
}

// Without a simulation manager the aircraft counts as on the ground, so Power is enabled and
// ground power can be applied.
bool CZidozizDlg::IsAirborne() const
{
    return m_simManager != nullptr && m_simManager->IsAirborne();
}

void CZidozizDlg::EnableControlButtons(bool enable)
{
    // Engines On, Repositions, Auto T/O and Power are left out because they are enabled by
    // conditions of their own.
    for (int id : {IdPause, IdJoyStick, IdAirport, IdWeights, IdAdiruAlign, IdClimb}) {
        EnableControl(id, enable);
    }
}

// ---- Aircraft controls --------------------------------------------------------

void CZidozizDlg::OnBrakes()
{
    if (m_record == nullptr) {
        return;
    }
    // The toggle starts from the record, not from a flag of the dialog: a command of 1.0 releases
    // the brake, while 0.5 or less sets it.
    SetParkingBrake(!(m_record->aircraftState.brakeCommand2 > 0.5));
}

void CZidozizDlg::OnGear()
{
    if (m_record == nullptr) {
        return;
    }
    SetGearLever(m_record->panels.gearLeverUp == 0);
}

void CZidozizDlg::OnFlapsUp()
{
    SetFlapLever(0);
}

void CZidozizDlg::OnFlaps1()
{
    SetFlapLever(1);
}

void CZidozizDlg::OnFlaps2()
{
    SetFlapLever(2);
}

void CZidozizDlg::OnFlaps3()
{
    SetFlapLever(3);
}

void CZidozizDlg::OnFlapsFull()
{
    SetFlapLever(4);
}

void CZidozizDlg::OnThrottleReleased()
{
    // Without the override a released slider changes nothing, not even the stored position.
    if (!m_throttleOverride || m_record == nullptr) {
        return;
    }
    m_throttlePosition = GetSliderPos(IdThrottle);
    const double throttle = kThrottleSliderRange - m_throttlePosition;
    m_record->pilotInputs.throttleLever1 = throttle;
    m_record->pilotInputs.throttleLever2 = throttle;
}

void CZidozizDlg::OnOverride()
{
    // This member is the true state and the check box only shows it. The joystick reading is
    // passed the same flag.
    m_throttleOverride = !m_throttleOverride;
    SetCheck(IdOverride, m_throttleOverride ? 1 : 0);
}

void CZidozizDlg::OnSpeedBrakeIn()
{
    m_speedBrakeOut = false;
    SetSpeedBrake(m_speedBrakeOut);
}

void CZidozizDlg::OnSpeedBrakeOut()
{
    m_speedBrakeOut = true;
    SetSpeedBrake(m_speedBrakeOut);
}

// Does not update m_speedBrakeOut; callers set that themselves so that the two stay in step.
void CZidozizDlg::SetSpeedBrake(bool out)
{
    m_executive.SetSpeedBrake(out);
}

void CZidozizDlg::OnPfdNd()
{
    m_pfdNdLayout = !m_pfdNdLayout;
    m_damage.InvalidatePicture();
}

// ---- Lever setters --------------------------------------------------------------

void CZidozizDlg::SetFlapLever(int position)
{
    // An out-of-range position becomes flaps up, which also keeps the index into kTexts below
    // within its five entries.
    if (position < 0 || position > 4) {
        position = 0;
    }
    if (m_record != nullptr) {
        CockpitPanelArea& p = m_record->panels;
        // Each flag is its own comparison, so exactly one of the five is set: position 3 sets
        // flapLever3 and clears the rest.
        p.flapLeverUp = position == 0;
        p.flapLever1 = position == 1;
        p.flapLever2 = position == 2;
        p.flapLever3 = position == 3;
        p.flapLeverFull = position == 4;
    }
    static constexpr const char* kTexts[] = {"Flaps Up", "Flaps  1", "Flaps 2", "Flaps 3", "Flaps Full"};
    SetControlText(IdFlapText, kTexts[position]);
    m_flapLever = position;
    UpdateControls();
}

void CZidozizDlg::ApplyGroundPower()
{
    // Ground power and the ground reset that follows are for an aircraft on the ground.
    if (IsAirborne()) {
        return;
    }
    SetAutoMode(kAutoReset);
    if (m_record != nullptr) {
        AircraftStateArea& a = m_record->aircraftState;
        // Every bus but the APU battery bus, AC 1 and AC 2 on the external power sources.
        for (int bus = 0; bus < elecbus::ApuBat; ++bus) {
            // The loop relies on the order of the bus numbers: only those below ApuBat are
            // powered, so a bus added after it would be left out.
            a.electricalBuses[bus].powered = 1;
        }
        a.electricalBuses[elecbus::Ac1].source = 0;
        a.electricalBuses[elecbus::Ac2].source = 1;
        for (int system = 0; system < 3; ++system) {
            a.hydSystemOutputs[system].pressure = 300.0;
            a.hydSystemStatus[system].pressureNormal = 1;
        }
        CockpitPanelArea& p = m_record->panels;
        // The reference matters: a loop by value would set copies and leave the panel unchanged.
        for (std::uint8_t& pump : p.fuelPanelSwitches) {
            pump = 1;
        }
        p.fuelPanelSwitch7 = 1;
        p.fuelPanelSwitch8 = 1;
        p.resetPanelSwitch1 = 1;
        p.resetPanelSwitch2 = 1;
        p.resetPanelSwitch3 = 1;
        p.resetPanelSwitch4 = 1;
        p.resetPanelSwitch5 = 1;
    }
    // Reached without a record too, but not in the air, where the method has already returned.
    m_environment.ResetWeather();
}

void CZidozizDlg::SetParkingBrake(bool on)
{
    if (m_record != nullptr) {
        const double command = on ? 1.0 : 0.0;
        // All three commands get the same value. OnBrakes reads back only the second, so writing
        // one alone would upset the toggle.
        m_record->aircraftState.brakeCommand1 = command;
        m_record->aircraftState.brakeCommand2 = command;
        m_record->aircraftState.brakeCommand3 = command;
    }
    SetControlText(IdBrakeText, on ? "On" : "Off");
    SetControlText(IdBrakeHidden, on ? "Brakes On" : "Brakes Off");
    UpdateControls();
}

// Serves both the gear button and the T/C and T/D repositions. The lever is held in several places
// that must agree: the panel flag, which OnGear reads back, and the aircraft state's opposite up
// and down flags.
void CZidozizDlg::SetGearLever(bool up)
{
    if (m_record != nullptr) {
        m_record->panels.gearLeverUp = up ? 1 : 0;
        // Positions run from 0.0 for up to 1.0 for down and are written at their end value, with
        // no travel in between.
        m_record->aircraftState.landingGear[0].position = up ? 0.0 : 1.0;
        m_record->aircraftState.landingGear[1].position = up ? 0.0 : 1.0;
        m_record->aircraftState.gearLeverUp = up ? 1 : 0;
        m_record->aircraftState.gearLeverDown = up ? 0 : 1;
    }
    SetControlText(IdGearText, up ? "Up" : "Down");
    SetControlText(IdGearHidden, up ? "Gear Up" : "Gear Down");
    UpdateControls();
}

// ---- The automatic sequencer's host ---------------------------------------------

void CZidozizDlg::ReleaseThrottleOverride()
{
    // Clears instead of toggling, so a repeated call does no harm; from here on OnThrottleReleased
    // ignores the slider.
    m_throttleOverride = false;
    SetCheck(IdOverride, 0);
}

void CZidozizDlg::RetractSpeedBrake()
{
    // The flag is cleared along with the command, as SetSpeedBrake does not do it.
    m_speedBrakeOut = false;
    SetSpeedBrake(false);
}

bool CZidozizDlg::GetDepartureRunway(DepartureRunway& runway)
{
    // The result tells whether the runway was found, and callers should test it before using the
    // structure. The repositions make the same call to decide whether to offer the take-off
    // position.
    return m_executive.GetDepartureRunway(runway, 0);
}

void CZidozizDlg::ResetWeather()
{
    m_environment.ResetWeather();
}

void CZidozizDlg::ShowMessage(const char* text, const char* caption)
{
    ShowMessageBox(text, caption, MessageBoxIcon::None, MessageBoxButtons::Ok, GetNativeWindow());
}
