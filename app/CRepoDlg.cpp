/*
 * Offers the ways to reposition the aircraft and hands the chosen one to the run-state manager.
 * The caller supplies its inputs through SetData, and OnInitDialog then enables the choices that
 * the data supports. A choice handler fills either m_ground or m_air, records whether T/C or T/D
 * sequencing is wanted, and calls Choose, which stores the mode, shows the target and enables
 * Confirm. Nothing moves until OnConfirm, which uses m_mode to decide which of the two records to
 * send. After acceptance it writes the sequencing flags into m_data.target, where the caller can
 * read them through GetData.
 */
#include "app/CRepoDlg.h"

#include "app/CSystemsExecutive.h"
#include "app/DepartureRunway.h"
#include "app/SimManager.h"
#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightplan/CWayPoint.h"
#include "fmc/CDualFmc.h"
#include "platform/MessageBox.h"

#include <cmath>

using ui::ControlKind;
using ui::ControlTemplate;

namespace {

constexpr double kInAirAltitude = 5000.0 * Units::kFootLegacy; // m, 5000 ft
constexpr double kInAirSpeed = 121.0;                 // m/s, 235 kt
// These three go unchanged into value6, value7 and value8 of the air records built here, whatever
// the waypoint, speed or mass.
constexpr double kAirAlpha = 4.4;
constexpr double kAirValue7 = 0.0;
constexpr double kAirThrottle = 0.0742;
// A take-off reset keeps the present altitude when it is this close to the ground's (m).
constexpr double kGroundAltitudeTolerance = 10.0;
// Within this of the take-off position the terrain under the aircraft is the departure field's
// (the terrain takes the nearest field's elevation beyond it).
constexpr double kTakeOffFieldRadius = 50000.0; // m

// Each choice a row: its button on the left, what it does beside it.
constexpr int kButtonX = 8, kButtonW = 72, kButtonH = 14;
constexpr int kTextX = 88, kTextW = 250, kTextH = 26;
// The row pitch must stay larger than kTextH, or the text of one row would run into the next: 32
// against 26 leaves a gap of 6.
constexpr int kRowH = 32;
constexpr int kRow0 = 6;
constexpr int RowY(int row)
{
    return kRow0 + row * kRowH;
}
// The lower blocks are chained from the rows, so adding a row moves them together. With five rows
// the group box starts at 6 + 5 * 32 + 2 = 168, the readouts at 220 and the buttons at 246. The
// box is 46 high and ends at 214, just above the readouts.
constexpr int kCruiseY = RowY(5) + 2;
constexpr int kReadoutY = kCruiseY + 52;
constexpr int kReadoutW = 60;
constexpr int kButtonsY = kReadoutY + 26;

constexpr unsigned kHiddenOff = ui::Hidden | ui::Disabled;

// Controls with id -1 are fixed captions that no code here addresses. In Air and On Ground start
// enabled because they need no flight plan data, while the other choices wait for OnInitDialog.
// The hidden ui::IdOk button shares the place of Confirm, and its command goes to OnOK.
const ControlTemplate kControls[] = {
    {CRepoDlg::IdTakeOffReset, ControlKind::PushButton, "Take Off Reset", kButtonX, RowY(0), kButtonW,
     kButtonH, ui::Disabled},
    {CRepoDlg::IdTakeOffText, ControlKind::Text, "", kTextX, RowY(0), kTextW, kTextH},
    {CRepoDlg::IdTocReposition, ControlKind::PushButton, "T/C Reposition", kButtonX, RowY(1), kButtonW,
     kButtonH, ui::Disabled},
    {CRepoDlg::IdTocText, ControlKind::Text, "", kTextX, RowY(1), kTextW, kTextH},
    {CRepoDlg::IdTodReposition, ControlKind::PushButton, "T/D Reposition", kButtonX, RowY(2), kButtonW,
     kButtonH, ui::Disabled},
    {CRepoDlg::IdTodText, ControlKind::Text, "", kTextX, RowY(2), kTextW, kTextH},
    {CRepoDlg::IdInAir, ControlKind::PushButton, "In Air", kButtonX, RowY(3), kButtonW, kButtonH},
    {CRepoDlg::IdInAirText, ControlKind::Text, "", kTextX, RowY(3), kTextW, kTextH},
    {CRepoDlg::IdOnGround, ControlKind::PushButton, "On Ground", kButtonX, RowY(4), kButtonW, kButtonH},
    {CRepoDlg::IdOnGroundText, ControlKind::Text, "", kTextX, RowY(4), kTextW, kTextH},
    // The approach reset is never offered: its row stays hidden under the T/D row.
    {CRepoDlg::IdApproachReset, ControlKind::PushButton, "Approach Reset", kButtonX, RowY(2), kButtonW,
     kButtonH, kHiddenOff},
    {CRepoDlg::IdApproachText, ControlKind::Text, "", kTextX, RowY(2), kTextW, kTextH, ui::Hidden},

    {-1, ControlKind::GroupBox, "Reposition To Cruise Waypoint", kButtonX - 4, kCruiseY, kTextX + kTextW - 2,
     46},
    {CRepoDlg::IdCruiseList, ControlKind::ComboBox, "", kButtonX, kCruiseY + 18, kButtonW, 14, ui::Disabled},
    {-1, ControlKind::Text,
     "Please perform a DIRECT TO \nto continue with the flight plan\nafter the reposition.", kTextX,
     kCruiseY + 14, kTextW - 4, kTextH},

    {-1, ControlKind::Text, "Altitude", kButtonX, kReadoutY, kReadoutW, 9},
    {-1, ControlKind::Text, "Speed", kButtonX + kReadoutW, kReadoutY, kReadoutW, 9},
    {-1, ControlKind::Text, "Heading", kButtonX + 2 * kReadoutW, kReadoutY, kReadoutW, 9},
    {-1, ControlKind::Text, "Latitude", kButtonX + 3 * kReadoutW, kReadoutY, kReadoutW, 9},
    {-1, ControlKind::Text, "Longitude", kButtonX + 4 * kReadoutW, kReadoutY, kReadoutW, 9},
    {CRepoDlg::IdAltitude, ControlKind::Text, "", kButtonX, kReadoutY + 10, kReadoutW - 4, 9, ui::Sunken},
    {CRepoDlg::IdSpeed, ControlKind::Text, "", kButtonX + kReadoutW, kReadoutY + 10, kReadoutW - 4, 9,
     ui::Sunken},
    {CRepoDlg::IdHeading, ControlKind::Text, "", kButtonX + 2 * kReadoutW, kReadoutY + 10, kReadoutW - 4, 9,
     ui::Sunken},
    {CRepoDlg::IdLatitude, ControlKind::Text, "", kButtonX + 3 * kReadoutW, kReadoutY + 10, kReadoutW - 4, 9,
     ui::Sunken},
    {CRepoDlg::IdLongitude, ControlKind::Text, "", kButtonX + 4 * kReadoutW, kReadoutY + 10, kReadoutW - 4, 9,
     ui::Sunken},

    {CRepoDlg::IdConfirm, ControlKind::PushButton, "Confirm", kTextX + kTextW - 112, kButtonsY, 52, kButtonH,
     ui::Disabled},
    {ui::IdCancel, ControlKind::PushButton, "Cancel", kTextX + kTextW - 54, kButtonsY, 52, kButtonH},
    {ui::IdOk, ControlKind::PushButton, "Confirm", kTextX + kTextW - 112, kButtonsY, 52, kButtonH,
     kHiddenOff},
};

// The size follows from the layout constants: 88 + 250 + 6 = 344 wide and 246 + 14 + 6 = 266 high.
const ui::DialogTemplate kTemplate = {
    CRepoDlg::kTemplateId,    "Repositions", 0,          0, kTextX + kTextW + 6,
    kButtonsY + kButtonH + 6, kControls,     ui::Centred};

// Ties control notifications to their handlers, so a new button needs a row here as well as one in
// kControls. The cruise list reacts to a changed selection rather than a click.
const ui::CommandEntry<CRepoDlg> kCommands[] = {
    {CRepoDlg::IdTakeOffReset, ui::Notify::Clicked, &CRepoDlg::OnTakeOffReset},
    {CRepoDlg::IdTocReposition, ui::Notify::Clicked, &CRepoDlg::OnTocRepo},
    {CRepoDlg::IdTodReposition, ui::Notify::Clicked, &CRepoDlg::OnTodRepo},
    {CRepoDlg::IdInAir, ui::Notify::Clicked, &CRepoDlg::OnInAir},
    {CRepoDlg::IdOnGround, ui::Notify::Clicked, &CRepoDlg::OnGround},
    {CRepoDlg::IdCruiseList, ui::Notify::SelChange, &CRepoDlg::OnSelectCruiseWaypoint},
    {CRepoDlg::IdConfirm, ui::Notify::Clicked, &CRepoDlg::OnConfirm},
    {ui::IdOk, ui::Notify::Clicked, &CRepoDlg::OnOK},
    {ui::IdCancel, ui::Notify::Clicked, &CRepoDlg::OnCancel},
};

} // namespace

CRepoDlg::CRepoDlg(ui::Dialog* parent) : ui::Dialog(kTemplate, parent)
{
    BindCommands<CRepoDlg>(this, kCommands);
}

const ui::DialogTemplate& CRepoDlg::Template()
{
    return kTemplate;
}

void CRepoDlg::SetData(const RepositionDialogData& data)
{
    m_data = data;
    // Must follow the copy, since the caller's target may still carry flags from an earlier
    // reposition and the assignment would bring them back.
    ClearTargetFlags();
}

double CRepoDlg::InitialTrim(double speed, double mass)
{
    const double a = speed < 100.0   ? -5.0
                     : speed < 120.0 ? -4.8
                     : speed < 150.0 ? -4.2
                     : speed < 200.0 ? -3.5
                                     : -2.0;
    const double b = mass < 10000.0   ? 2.0
                     : mass < 12000.0 ? 1.5
                     : mass < 18000.0 ? 0.5
                     : mass < 20000.0 ? 0.25
                     : mass < 22000.0 ? 0.15
                                      : 0.0;
    return a - b;
}

double CRepoDlg::GetAirAlpha(double)
{
    return kAirAlpha;
}

double CRepoDlg::GetAirThrottle(double)
{
    return kAirThrottle;
}

// Clears the two flags alone. The ident, altitude, speed and course of an earlier T/C choice stay
// in the target, so a reader must check the flags before using them.
void CRepoDlg::ClearTargetFlags()
{
    m_data.target.doTod = 0;
    m_data.target.doToc = 0;
}

// A reposition keeps the fuel the aircraft has at the moment the choice is made. Without a shared
// record the figure is 0.
double CRepoDlg::FuelOnBoard() const
{
    return m_data.record != nullptr ? m_data.record->aircraftState.fuelOnBoard : 0.0;
}

bool CRepoDlg::OnInitDialog()
{
    ui::Dialog::OnInitDialog();
    // Start from everything off, so that a button enabled by an earlier opening does not stay on
    // when its data has gone. Confirm stays off until Choose enables it.
    for (int id : {IdTakeOffReset, IdTocReposition, IdTodReposition, IdApproachReset, IdConfirm}) {
        EnableControl(id, false);
    }
    // Joins an availability flag to its button and to the two texts, so the loop below can treat
    // the plan-dependent choices alike.
    struct Choice
    {
        std::uint8_t available;
        int button, text;
        const char* availableText;
        const char* missingText;
    };
    const Choice choices[] = {
        {m_data.takeOffResetAvailable, IdTakeOffReset, IdTakeOffText,
         "Position reset to take off position on selected departure runway",
         "No MCDU T/O position data available\nto perform a take off reset\nPlease enter a departure runway "
         "in "
         "the MCDU"},
        {m_data.tocAvailable, IdTocReposition, IdTocText, "Position reset to just after the T/C waypoint",
         "No T/C waypoint found in the flight plan\nPlease enter all required performance data\nand route "
         "data "
         "to cause a T/C"},
        {m_data.todAvailable, IdTodReposition, IdTodText,
         "Position reset to the wyapoint before the T/D waypoint",
         "No MCDU T/D waypoint data\nPlease enter all required performance data\nand route data to cause a "
         "T/D"},
        {m_data.approachResetAvailable, IdApproachReset, IdApproachText,
         "Position reset to just before the (DECEL) waypoint", "Function un unavailable"},
    };
    for (const Choice& c : choices) {
        SetControlText(c.text, c.available ? c.availableText : c.missingText);
        if (c.available) {
            EnableControl(c.button, true);
        }
    }
    // The cruise list is offered under the same condition as the T/C button, although
    // FillCruiseList fills it either way.
    if (m_data.tocAvailable) {
        EnableControl(IdCruiseList, true);
    }
    SetControlText(IdOnGroundText,
                   "Reset from air to ground.\nResets the aircraft to the ground, at its present "
                   "position\nEnsure Gear lever is down");
    SetControlText(
        IdInAirText,
        "Reset into air from ground.\nResets to 5000 ft 240 Knots on present heading\nRequires engines "
        "to be running");
    Invalidate();
    ClearTargetFlags();
    m_tocChosen = false;
    FillCruiseList();
    return true;
}

// Builds a complete record by value and changes no dialog state, so that FillCruiseList and
// OnTocRepo place the aircraft over a waypoint in the same way.
AirReposition CRepoDlg::AirRecordAt(const CWayPoint& w) const
{
    AirReposition air;
    air.latitude = w.GetLatitude();
    air.longitude = w.GetLongitude();
    air.heading = w.GetCourseToNext();
    air.altitude = w.GetTgtAlt();
    air.fuel = FuelOnBoard();
    air.speed = w.GetTgtVtasOrDefault();
    air.value6 = GetAirAlpha(m_data.mass);
    air.value7 = kAirValue7;
    // Reads air.speed, so the speed has to be set first.
    air.trim = InitialTrim(air.speed, m_data.mass);
    air.value8 = GetAirThrottle(m_data.mass);
    return air;
}

// Entry n of the combo box and m_cruise[n] must describe the same waypoint, because
// OnSelectCruiseWaypoint uses the selection as an index. If plan waypoints 3 and 5 are the cruise
// ones, they become entries 0 and 1, and selecting entry 1 gives waypoint 5. The records are taken
// when the dialog opens and do not follow later changes to the plan or the fuel.
void CRepoDlg::FillCruiseList()
{
    // Emptied before the null check, so a dialog without an FMC shows an empty list and not the
    // previous one.
    m_cruiseCount = 0;
    ComboResetContent(IdCruiseList);
    if (m_data.dualFmc == nullptr) {
        return;
    }
    const int count = m_data.dualFmc->GetActiveWaypointCount();
    // Stops at the size of m_cruise; further cruise waypoints are left out of the list.
    for (int i = 0; i < count && m_cruiseCount < kMaxCruiseWaypoints; ++i) {
        CWayPoint* w = m_data.dualFmc->GetActiveWayPoint(i);
        if (w == nullptr || w->GetPhase() != POF_CRUISE) {
            continue;
        }
        m_cruise[m_cruiseCount] = AirRecordAt(*w);
        ComboAddString(IdCruiseList, w->GetName());
        ++m_cruiseCount;
    }
}

// The common end of the choice handlers. The record for the mode must be filled before the call,
// because ShowTarget reads it at once.
void CRepoDlg::Choose(int mode)
{
    m_mode = mode;
    m_chosen = true;
    ShowTarget(mode != kModeGround && mode != kModeTakeOffReset);
    EnableControl(IdConfirm, true);
}

// Shows the record that OnConfirm would send, converted from metres and metres per second to feet
// and knots. An air target at 121 m/s reads as 235 Knots. A ground target has no speed to convert
// and shows the word zero.
void CRepoDlg::ShowTarget(bool air)
{
    const double latitude = air ? m_air.latitude : m_ground.latitude;
    const double longitude = air ? m_air.longitude : m_ground.longitude;
    const double heading = air ? m_air.heading : m_ground.heading;
    const double altitude = air ? m_air.altitude : m_ground.altitude;
    char text[64];
    BoundedFormat(text, sizeof text, "% 5.0f ft", altitude * Units::kFeetPerMetreLegacy);
    SetControlText(IdAltitude, text);
    BoundedFormat(text, sizeof text, "% 5.0f", heading);
    SetControlText(IdHeading, text);
    if (air) {
        BoundedFormat(text, sizeof text, "% 5.0f Knots", m_air.speed * Units::kKnotsPerMpsLegacy);
        SetControlText(IdSpeed, text);
    } else {
        SetControlText(IdSpeed, "zero");
    }
    // The last argument tells the two coordinates apart: 0 for latitude, 1 for longitude.
    SetControlText(IdLatitude, FormatLatLonDegrees(text, latitude, 0));
    SetControlText(IdLongitude, FormatLatLonDegrees(text, longitude, 1));
    Invalidate();
}

void CRepoDlg::OnTakeOffReset()
{
    // A failed press leaves the earlier choice as it was, with its T/C or T/D sequencing.
    DepartureRunway runway;
    // The runway is fetched into a local before any member changes, which is what lets the earlier
    // choice survive a failure.
    if (m_data.executive == nullptr || !m_data.executive->GetDepartureRunway(runway, 0)) {
        SetControlText(IdTakeOffText, "Reposition data Failed, Sorry");
        return;
    }
    ClearTargetFlags();
    m_tocChosen = false;
    m_todChosen = false;
    m_ground.latitude = runway.latitude;
    m_ground.longitude = runway.longitude;
    m_ground.heading = runway.heading;
    const double present = m_data.record != nullptr ? m_data.record->aircraftState.altitude : 0.0;
    // A wreck's altitude is not one to keep on the wheels.
    const bool crashed = m_data.simManager != nullptr && m_data.simManager->IsCrashed();
    // With the ground at 100 m, a present altitude of 104 m is kept, since it differs by 4 m,
    // while 600 m is replaced by 100 m. After a crash the ground altitude is used even within the
    // tolerance.
    m_ground.altitude = crashed || std::fabs(present - m_data.groundAltitude) > kGroundAltitudeTolerance
                            ? m_data.groundAltitude
                            : present;
    // Away from the departure field the ground here is no measure of the runway's.
    const double away = GreatCircleDistance(GeoPoint{m_data.longitude, m_data.latitude},
                                            GeoPoint{runway.longitude, runway.latitude});
    // A take-off altitude of 0 means the airport is not known, so the altitude worked out above
    // stands. Otherwise, at 120 km from the runway for example, the field's elevation is
    // remembered here for OnConfirm to send.
    m_takeOffFieldElevation = away > kTakeOffFieldRadius && m_data.takeOffAltitude != 0.0
                                  ? m_data.takeOffElevation
                                  : kNoFieldElevation;
    // The exact comparison works because the marker is assigned from the same constant and is no
    // possible elevation.
    if (m_takeOffFieldElevation != kNoFieldElevation) {
        m_ground.altitude = m_data.takeOffAltitude;
    }
    m_ground.fuel = FuelOnBoard();
    Choose(kModeTakeOffReset);
}

// Takes the first waypoint of the active plan in the cruise phase as the point just after the T/C.
// If the plan has none, the loop ends without a message and the earlier choice stays.
void CRepoDlg::OnTocRepo()
{
    if (m_data.dualFmc == nullptr) {
        ShowMessageBox("Unable to Reposition A/C\nFMC program Ptr is NULL", "CRepoDlg::OnTocRepo",
                       MessageBoxIcon::Exclamation, MessageBoxButtons::Ok, GetNativeWindow());
        return;
    }
    const int count = m_data.dualFmc->GetActiveWaypointCount();
    for (int i = 0; i < count; ++i) {
        CWayPoint* w = m_data.dualFmc->GetActiveWayPoint(i);
        if (w == nullptr || w->GetPhase() != POF_CRUISE) {
            continue;
        }
        m_air = AirRecordAt(*w);
        RepositionTarget& target = m_data.target;
        // The copy is bounded by the ten bytes of ident, so a longer name is cut.
        BoundedCopy(target.ident, w->GetName(), sizeof target.ident);
        target.altitude = w->GetTgtAlt();
        // The target carries the indicated airspeed, while the air record above holds the true
        // airspeed.
        target.speed = w->GetTgtIasSpd();
        target.course = w->GetCourseToNext();
        m_tocChosen = true;
        m_todChosen = false;
        Choose(kModeAir);
        return;
    }
}

// The FMC supplies the whole position here, so no waypoint search is needed. When it has none to
// give, the message is shown and the earlier choice stays as it was.
void CRepoDlg::OnTodRepo()
{
    CDualFmc::TodRepositionData tod{};
    if (m_data.dualFmc == nullptr || !m_data.dualFmc->GetTodRepositionData(&tod)) {
        ShowMessageBox("Unable to Reposition A/C", "CRepoDlg::OnTodRepo", MessageBoxIcon::Exclamation,
                       MessageBoxButtons::Ok, GetNativeWindow());
        return;
    }
    m_air.latitude = tod.latitude;
    m_air.longitude = tod.longitude;
    m_air.heading = tod.course;
    m_air.altitude = tod.altitude;
    m_air.fuel = FuelOnBoard();
    m_air.speed = tod.vtas;
    m_air.value6 = GetAirAlpha(m_data.mass);
    m_air.value7 = kAirValue7;
    // The trim must be worked out from the same speed that goes into the record.
    m_air.trim = InitialTrim(tod.vtas, m_data.mass);
    m_air.value8 = GetAirThrottle(m_data.mass);
    m_todChosen = true;
    m_tocChosen = false;
    Choose(kModeAir);
}

// Keeps the position and heading that SetData received, which are not read afresh when the button
// is pressed, and replaces altitude and speed with fixed values.
void CRepoDlg::OnInAir()
{
    m_air.latitude = m_data.latitude;
    m_air.longitude = m_data.longitude;
    m_air.heading = m_data.heading;
    m_air.altitude = kInAirAltitude;
    m_air.fuel = FuelOnBoard();
    m_air.speed = kInAirSpeed;
    m_air.value6 = GetAirAlpha(m_data.mass);
    m_air.value7 = kAirValue7;
    m_air.trim = InitialTrim(kInAirSpeed, m_data.mass);
    m_air.value8 = GetAirThrottle(m_data.mass);
    m_tocChosen = false;
    m_todChosen = false;
    Choose(kModeAir);
}

// Takes the ground altitude as given, without the tolerance of OnTakeOffReset. An elevation left
// in m_takeOffFieldElevation by an earlier press does no harm, because OnConfirm looks at it in
// take-off mode alone.
void CRepoDlg::OnGround()
{
    ClearTargetFlags();
    m_ground.latitude = m_data.latitude;
    m_ground.longitude = m_data.longitude;
    m_ground.heading = m_data.heading;
    m_ground.altitude = m_data.groundAltitude;
    m_ground.fuel = FuelOnBoard();
    m_tocChosen = false;
    m_todChosen = false;
    Choose(kModeGround);
}

void CRepoDlg::OnSelectCruiseWaypoint()
{
    const int selected = ComboGetCurSel(IdCruiseList);
    // Rejects a negative index, meaning no selection, and an index past the entries filled, whose
    // records would be stale or empty.
    if (selected < 0 || selected >= m_cruiseCount) {
        return;
    }
    m_air = m_cruise[selected];
    // A cruise waypoint asks for no sequencing by the caller; the pilot continues with a DIRECT
    // TO, as the panel text says.
    m_tocChosen = false;
    m_todChosen = false;
    Choose(kModeAir);
}

void CRepoDlg::OnOK()
{
    if (m_chosen) {
        OnConfirm();
    }
}

// The order matters: the reposition is tried first, then the terrain is set, then the flags are
// written and the dialog closes. A refusal therefore leaves terrain and flags untouched, and the
// user can choose again.
void CRepoDlg::OnConfirm()
{
    if (!m_chosen || m_data.simManager == nullptr) {
        return;
    }
    // Must agree with the test in Choose, or the dialog would show one record and send the other.
    const bool ground = m_mode == kModeGround || m_mode == kModeTakeOffReset;
    const bool accepted =
        ground ? m_data.simManager->RepositionOnGround(m_ground) : m_data.simManager->RepositionInAir(m_air);
    // A reposition the run-state manager refuses moves nothing: the dialog stays open with its reason.
    if (!accepted) {
        ShowMessageBox(m_data.simManager->GetErrorText(), "CRepoDlg::OnConfirm", MessageBoxIcon::Exclamation,
                       MessageBoxButtons::Ok, GetNativeWindow());
        return;
    }
    // The terrain under the runway is set at once, or the aircraft would stand on the old field's.
    if (m_mode == kModeTakeOffReset && m_takeOffFieldElevation != kNoFieldElevation) {
        m_data.simManager->SetRequestValue(SimManager::kGroundElevation, m_takeOffFieldElevation);
    }
    // At most one flag is set, because OnTocRepo and OnTodRepo each clear the other's choice.
    m_data.target.doTod = m_todChosen ? 1 : 0;
    m_data.target.doToc = m_tocChosen ? 1 : 0;
    EndDialog(ui::IdOk);
}
