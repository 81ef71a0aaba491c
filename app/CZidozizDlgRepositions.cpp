// The main dialog's repositions: the Repositions button runs the dialog that
// prepares and confirms a reposition; after a T/C or T/D reposition the
// flight plan is sequenced to it in the dual FMC, the FCU preset, the
// phases set for the cruise and the aircraft held in position until the
// pilot releases it. The model step clears the FMC's reposition flag later.
#include "app/CPhaseOfFlight.h"
#include "app/CRepoDlg.h"
#include "app/CZidozizDlg.h"
#include "app/DepartureRunway.h"
#include "app/SimManager.h"
#include "core/CAtmosphere.h"
#include "core/LogFileClass.h"
#include "core/RecordInputs.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "fmc/CDualFmc.h"
#include "platform/MessageBox.h"

#include <cmath>
#include <limits>

namespace {

// A reposition on the ground stands this far above the terrain elevation (m).
constexpr double kGroundAltitudeOffset = 4.0;
constexpr const char* kDashes = "------------------------------------";
constexpr int kLogIndent = 38;

} // namespace

void CZidozizDlg::OnRepositions()
{
    CDualFmc* fmc = m_executive.GetDualFmc();
    if (fmc == nullptr || m_record == nullptr || m_simManager == nullptr) {
        return;
    }
    const AircraftStateArea& state = m_record->aircraftState;
    RepositionDialogData data;
    data.executive = &m_executive;
    data.simManager = m_simManager.get();
    data.record = m_record;
    DepartureRunway runway;
    const std::int32_t fmgsPhase = m_record->autoflight.fmgsFlightPhase;
    // After a crash the take-off position is offered whatever the phase, to fly again from there.
    const bool phaseAllows = fmgsPhase == 0 || fmgsPhase == 1 || m_simManager->IsCrashed();
    data.takeOffResetAvailable = m_executive.GetDepartureRunway(runway, 0) && phaseAllows ? 1 : 0;
    data.tocAvailable = fmc->GetTocSlot() != 0 ? 1 : 0;
    data.todAvailable = fmc->GetTodSlot() != 0 ? 1 : 0;
    data.approachResetAvailable = 0;
    data.longitude = state.longitudeDegrees;
    data.latitude = state.latitudeDegrees;
    data.heading = state.headingDegrees;
    data.groundAltitude = state.groundElevation + kGroundAltitudeOffset;
    // The plan's first point is the take-off position; its name carries the runway once one is
    // chosen (EGCC05L): the airport is its ICAO part.
    char originIcao[5] = {};
    if (CWayPoint* first = fmc->GetRouteManager(0).GetWayPoint(0)) {
        CopyTextN(originIcao, first->GetName(), 4);
    }
    AirportRecord origin{};
    if (originIcao[0] != '\0' && m_airports.GetAirportByIdent(originIcao, &origin)) {
        data.takeOffElevation = origin.elevation;
        data.takeOffAltitude = origin.elevation + kGroundAltitudeOffset;
    }
    data.mass = state.grossWeight;
    data.dualFmc = fmc;
    data.waypointCount = fmc->GetActiveWaypointCount();

    CRepoDlg dialog(this);
    dialog.SetData(data);
    if (dialog.DoModal() != ui::IdOk) {
        return;
    }
    const RepositionTarget target = dialog.GetData().target;
    m_frameStep.ClearTrack();
    if (target.doTod) {
        DoReposTod();
    }
    if (target.doToc) {
        DoReposToc(target);
    }
    SetPositionHold();
}

void CZidozizDlg::PresetFcu(const RepositionTarget& target)
{
    // The targets' speeds are indicated airspeeds in m/s; the FCU selects knots. The conversions
    // round, so that FL350 held as 10668 m selects 35000 ft and not 34000 ft.
    const int speed = TruncateToInt(std::round(target.speed * Units::kKnotsPerMpsLegacy));
    const int heading = TruncateToInt(target.course);
    const int altitude =
        TruncateToInt(std::trunc(std::round(target.altitude * Units::kFeetPerMetreLegacy) / 1000.0) * 1000.0);
    m_cockpitManager.SetFcuSelections(speed, heading, altitude, 0);
}

void CZidozizDlg::DoReposToc(const RepositionTarget& target)
{
    SequencePlanAfterReposition(false, &target);
}

void CZidozizDlg::DoReposTod()
{
    // The FCU keeps its selections when the plan no longer has a T/D to take them from.
    CDualFmc* fmc = m_executive.GetDualFmc();
    CDualFmc::TodRepositionData tod{};
    if (fmc == nullptr || !fmc->GetTodRepositionData(&tod)) {
        SequencePlanAfterReposition(true, nullptr);
        return;
    }
    // The FCU selects an indicated airspeed: the T/D's true airspeed at its altitude.
    const CAtmosphere atmosphere;
    RepositionTarget preset;
    preset.altitude = tod.altitude;
    preset.speed = atmosphere.CasFromTas(tod.vtas, tod.altitude);
    preset.course = tod.course;
    SequencePlanAfterReposition(true, &preset);
}

void CZidozizDlg::SequencePlanAfterReposition(bool tod, const RepositionTarget* preset)
{
    CDualFmc* fmc = m_executive.GetDualFmc();
    if (fmc == nullptr) {
        return;
    }
    fmc->SetRepositionFlag(1);
    if (preset != nullptr) {
        PresetFcu(*preset);
    }
    SetAutoMode(kAutoCruise);
    // In the air the gear comes up: down and locked, its limit speed is the flight controls'
    // overspeed limit, and at the cruise speed their pull-up would break the aircraft.
    SetGearLever(true);
    CPhaseOfFlight* monitor = m_executive.GetPhaseOfFlight();
    if (monitor == nullptr && m_simManager != nullptr) {
        monitor = &m_simManager->GetPhaseMonitor();
    }
    if (monitor != nullptr) {
        monitor->SetFlightPhaseWord(CPhaseOfFlight::kCruise);
        monitor->SetPhaseOfFlightForFmgs(CPhaseOfFlight::kFmgsCruise);
    }
    fmc->SetPhaseOfFlight(CPhaseOfFlight::kFmgsCruise);
    if (m_log != nullptr) {
        // The T/C lines stand indented, the T/D lines at the margin.
        const int indent = tod ? 0 : kLogIndent;
        m_log->WriteFormatted("%*s%s", indent, "", kDashes);
        m_log->WriteFormatted("%*s%s", indent, "",
                              tod ? "CONTROL::Reposition to T/D pressed"
                                  : "CONTROL::Reposition to T/C pressed");
        m_log->WriteFormatted("%*s%s", indent, "", kDashes);
    }
    const bool jumped = tod ? fmc->JumpToTod() : fmc->JumpTo(preset != nullptr ? preset->ident : nullptr);
    if (!jumped) {
        ShowMessageBox(tod ? "Sorry\nFailed to Initialise MCDU to T/D\nPlease use DIR TO instead"
                           : "Sorry\nFailed to Initialise MCDU to T/C\nPlease use DIR TO instead",
                       tod ? "CZidozizDlg::DoReposTod" : "CZidozizDlg::DoReposToc", MessageBoxIcon::None,
                       MessageBoxButtons::Ok, GetNativeWindow());
    }
    // The tanks take the FMC's fuel at the new point only from a jump that came off and gave a
    // figure: a refused jump or an FMC without fuel data leaves the tanks as they are; so does
    // an FMC without a ZFW for the weights. The jump goes forward along the plan, so a figure
    // that would leave the tanks above the fuel they hold (the FMC's own burn count ahead of
    // theirs, or the refuel's residue in the tanks it does not fill) never fills them.
    const double fuel = fmc->GetFuelOnBoard();
    const double zfw = fmc->GetZeroFuelWeight();
    const bool belowTanks =
        m_record == nullptr || m_executive.GetFuelAfterRefuel(fuel) < m_record->aircraftState.fuelOnBoard;
    if (m_simManager != nullptr) {
        if (jumped && std::isfinite(fuel) && fuel > 0.0 && belowTanks) {
            m_simManager->SetRequestValue(SimManager::kFuel, fuel);
        }
        if (std::isfinite(zfw) && zfw > 0.0) {
            m_simManager->SetRequestValue(SimManager::kZeroFuelWeight, zfw);
        }
    }
    SetPositionHold();
    if (m_record != nullptr) {
        m_record->mcduFms.dirToUpdate = 1;
    }
    if (m_log != nullptr) {
        m_log->WriteLine("---------- Complete Repositioning -----------");
    }
}

void CZidozizDlg::ClearRepositionFlag()
{
    if (CDualFmc* fmc = m_executive.GetDualFmc()) {
        fmc->SetRepositionFlag(0);
    }
    if (m_record != nullptr) {
        m_record->mcduFms.dirToUpdate = 0;
    }
}
