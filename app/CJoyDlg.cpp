// The joystick set-up dialog: its template, the read-outs at each tick and
// the NULL OUT buttons.
#include "app/CJoyDlg.h"
#include "app/CZidozizDlg.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

#include <algorithm>
#include <cmath>
#include <memory>

using ui::ControlKind;
using ui::ControlTemplate;
using D = CJoyDlg;

namespace {

// Four columns, left to right: column, wheel, throttle, tiller.
constexpr int kColumn0 = 7;
// Columns are 80 apart and 74 wide, which leaves a gap of 6 between the boxes.
constexpr int kColumn1 = 87;
constexpr int kColumn2 = 167;
constexpr int kColumn3 = 247;
constexpr int kColumnW = 74;
constexpr int kLabelY = 40;
constexpr int kValueY = 51;
constexpr int kRawY = 61;
constexpr int kBoxY = 72;
constexpr int kBoxH = 76;
constexpr int kNullY = 154;
constexpr int kLightY = 178;
constexpr int kButtonY = 198;

// Vertical bars stand in the middle of their box, horizontal ones lie across it.
constexpr int kVerticalBarX = (kColumnW - 12) / 2;
constexpr int kVerticalBarY = kBoxY + 8;
constexpr int kHorizontalBarY = kBoxY + 34;

// The raw read-outs follow the use of each axis, not axis order: Y stands under the column and X
// under the wheel. The throttle has no NULL OUT button, and the three lights start with the dark
// picture.
const ControlTemplate kControls[] = {
    {D::IdName, ControlKind::TextCentre, "", kColumn0, 7, 314, 26},

    {-1, ControlKind::TextCentre, "Column", kColumn0, kLabelY, kColumnW, 9},
    {-1, ControlKind::TextCentre, "Wheel", kColumn1, kLabelY, kColumnW, 9},
    {-1, ControlKind::TextCentre, "Throttle", kColumn2, kLabelY, kColumnW, 9},
    {-1, ControlKind::TextCentre, "Tiller", kColumn3, kLabelY, kColumnW, 9},

    {D::IdColumn, ControlKind::TextCentre, "", kColumn0, kValueY, kColumnW, 9},
    {D::IdWheel, ControlKind::TextCentre, "", kColumn1, kValueY, kColumnW, 9},
    {D::IdThrottle, ControlKind::TextCentre, "", kColumn2, kValueY, kColumnW, 9},
    {D::IdTiller, ControlKind::TextCentre, "", kColumn3, kValueY, kColumnW, 9},

    {D::IdRawY, ControlKind::TextCentre, "", kColumn0, kRawY, kColumnW, 9},
    {D::IdRawX, ControlKind::TextCentre, "", kColumn1, kRawY, kColumnW, 9},
    {D::IdRawZ, ControlKind::TextCentre, "", kColumn2, kRawY, kColumnW, 9},
    {D::IdRawRz, ControlKind::TextCentre, "", kColumn3, kRawY, kColumnW, 9},

    {D::IdColumnGroup, ControlKind::GroupBox, "", kColumn0, kBoxY, kColumnW, kBoxH},
    {D::IdWheelGroup, ControlKind::GroupBox, "", kColumn1, kBoxY, kColumnW, kBoxH},
    {D::IdThrottleGroup, ControlKind::GroupBox, "", kColumn2, kBoxY, kColumnW, kBoxH},
    {D::IdTillerGroup, ControlKind::GroupBox, "", kColumn3, kBoxY, kColumnW, kBoxH},
    {D::IdColumnBar, ControlKind::Progress, "", kColumn0 + kVerticalBarX, kVerticalBarY, 12, 62,
     ui::Vertical},
    {D::IdWheelBar, ControlKind::Progress, "", kColumn1 + 4, kHorizontalBarY, 66, 10},
    {D::IdThrottleBar, ControlKind::Progress, "", kColumn2 + kVerticalBarX, kVerticalBarY, 12, 62,
     ui::Vertical},
    {D::IdTillerBar, ControlKind::Progress, "", kColumn3 + 4, kHorizontalBarY, 66, 10},

    {D::IdNullColumn, ControlKind::PushButton, "NULL OUT", kColumn0 + 12, kNullY, 50, 14},
    {D::IdNullWheel, ControlKind::PushButton, "NULL OUT", kColumn1 + 12, kNullY, 50, 14},
    {D::IdNullTiller, ControlKind::PushButton, "NULL OUT", kColumn3 + 12, kNullY, 50, 14},

    {D::IdApDisconnect, ControlKind::Picture, "", kColumn0 + 4, kLightY, 11, 10, 0, D::kDarkBitmap},
    {-1, ControlKind::Text, "A/P Disconnect", kColumn0 + 18, kLightY + 1, 56, 9},
    {D::IdAtDisconnect, ControlKind::Picture, "", kColumn1 + 4, kLightY, 11, 10, 0, D::kDarkBitmap},
    {-1, ControlKind::Text, "A/T Disconnect", kColumn1 + 18, kLightY + 1, 56, 9},
    {D::IdCommanding, ControlKind::Picture, "", kColumn2 + 4, kLightY, 11, 10, 0, D::kDarkBitmap},
    {-1, ControlKind::Text, "Commnding", kColumn2 + 18, kLightY + 1, 56, 9},

    {ui::IdOk, ControlKind::PushButton, "OK", 212, kButtonY, 50, 14},
    {ui::IdCancel, ControlKind::PushButton, "Cancel", 268, kButtonY, 50, 14},
};

const ui::DialogTemplate kTemplate = {CJoyDlg::kTemplateId, "Joy stick Dialog", 0, 0, 328, 219, kControls,
                                      ui::Centred};

const ui::CommandEntry<D> kCommands[] = {
    {ui::IdOk, ui::Notify::Clicked, &D::OnOK},
    {ui::IdCancel, ui::Notify::Clicked, &D::OnCancel},
    {D::IdNullColumn, ui::Notify::Clicked, &D::OnNullColumn},
    {D::IdNullWheel, ui::Notify::Clicked, &D::OnNullWheel},
    {D::IdNullTiller, ui::Notify::Clicked, &D::OnNullTiller},
};

// A bar position, truncated; values beyond any bar's range stay beyond it.
int BarPosition(double value)
{
    // Converting NaN or an infinity to int is undefined, so these give 0. The clamp does the same
    // job for huge finite values: 1e12 becomes 1000, still beyond the 0 to 100 range set in
    // OnInitDialog.
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<int>(std::clamp(value, -1000.0, 1000.0));
}

} // namespace

const ui::DialogTemplate& CJoyDlg::Template()
{
    return kTemplate;
}

CJoyDlg::CJoyDlg(ui::Dialog* parent) : ui::Dialog(kTemplate, parent)
{
    BindCommands<D>(this, kCommands);
}

bool CJoyDlg::OnInitDialog()
{
    ui::Dialog::OnInitDialog();
    for (int bar : {IdColumnBar, IdWheelBar, IdThrottleBar, IdTillerBar}) {
        SetProgressRange(bar, 0, 100);
    }
    // Each tick reaches Update through OnTimer; OnDestroy stops the timer.
    SetTimer(kTimerId, kTimerPeriodMs);
    if (m_data != nullptr) {
        // With no joystick the name line carries the caller's message instead.
        SetControlText(IdName, m_data->noJoystick != 0 ? m_data->message : m_data->joystickName);
    }
    m_lit.LoadResource(kLitBitmap);
    m_dark.LoadResource(kDarkBitmap);
    // Offsets from an earlier use are dropped, so the dialog opens with uncorrected inputs. The
    // throttle offset has no button here and stays 0 unless the owner of the data sets it.
    if (m_data != nullptr) {
        m_data->wheelNullOut = 0.0;
        m_data->columnNullOut = 0.0;
        m_data->throttleNullOut = 0.0;
        m_data->tillerNullOut = 0.0;
    }
    return true;
}

void CJoyDlg::OnTimer(unsigned id)
{
    // Ticks of other timers are ignored.
    if (id == kTimerId) {
        Update();
    }
}

void CJoyDlg::OnDestroy()
{
    ui::Dialog::OnDestroy();
    KillTimer(kTimerId);
}

void CJoyDlg::Update()
{
    // Without data the read-outs, bars and lights are left as they are.
    if (m_data == nullptr) {
        return;
    }
    double column = 0.0;
    double wheel = 0.0;
    double throttle = 0.0;
    double tiller = 0.0;
    bool apDisconnect = false;
    bool atDisconnect = false;
    // Without a record the inputs stay 0, which puts the column, wheel and tiller bars at 50 and
    // the throttle bar at 0, as long as no offsets are set.
    if (const GenericSimSharedMemory* record = m_data->record) {
        column = record->pilotInputs.pitchInput;
        wheel = record->pilotInputs.rollInput;
        throttle = record->pilotInputs.throttleLever1;
        tiller = record->pilotInputs.tillerInput;
    }
    // The offset is taken from the local copy and the record is not changed. An input of 1.5 with
    // an offset of 1.5 shows as 0, in the figure and on the bar alike.
    if (m_data->columnNullOut != 0.0) {
        column -= m_data->columnNullOut;
    }
    if (m_data->wheelNullOut != 0.0) {
        wheel -= m_data->wheelNullOut;
    }
    if (m_data->throttleNullOut != 0.0) {
        throttle -= m_data->throttleNullOut;
    }
    if (m_data->tillerNullOut != 0.0) {
        tiller -= m_data->tillerNullOut;
    }

    // Raw axis values carry no null-out correction, so they still show the stick's own offset
    // after NULL OUT. Without a main dialog they stay 0.
    int raw[4] = {};
    if (m_data->mainDialog != nullptr) {
        // The joystick is read on each tick, before its raw axes are fetched on the next line.
        m_data->mainDialog->FrameHost().ReadJoystick();
        m_data->mainDialog->Joystick().GetRawAxes(raw);
    }

    // Each scale fits an input range to the bar's 0 to 100: about ±30 for the column, ±45 for the
    // wheel and ±25 for the tiller, with 50 as the centre. The column is reversed, so an input of
    // 15 gives 50 - 25 = 25. The throttle is used unscaled.
    SetProgressPos(IdColumnBar, BarPosition(50.0 - column * 1.6666666666666667));
    SetProgressPos(IdWheelBar, BarPosition(wheel * 1.1111111111111112 + 50.0));
    SetProgressPos(IdThrottleBar, BarPosition(throttle));
    SetProgressPos(IdTillerBar, BarPosition(tiller * 2.0 + 50.0));

    char text[64];
    const struct
    {
        int id;
        double value;
    } values[] = {{IdColumn, column}, {IdWheel, wheel}, {IdThrottle, throttle}, {IdTiller, tiller}};
    // These are the corrected inputs, the same values that drive the bars.
    for (const auto& v : values) {
        BoundedFormat(text, sizeof text, "%f", v.value);
        SetControlText(v.id, text);
    }
    // Raw X, Y, Z, Rz shown under column (Y), wheel (X), throttle (Z) and tiller (Rz).
    const int rawIds[] = {IdRawX, IdRawY, IdRawZ, IdRawRz};
    for (int i = 0; i < 4; ++i) {
        BoundedFormat(text, sizeof text, "%d", raw[i]);
        SetControlText(rawIds[i], text);
    }

    // Both lights show the buttons as the record holds them, not the device read above; without a
    // record they are dark.
    if (const GenericSimSharedMemory* record = m_data->record) {
        apDisconnect = record->pilotInputs.joystickButton1 != 0;
        atDisconnect = record->pilotInputs.joystickButton2 != 0;
    }
    ShowLight(IdApDisconnect, apDisconnect, m_apShown);
    ShowLight(IdAtDisconnect, atDisconnect, m_atShown);
    ShowCommanding(column, wheel);
}

void CJoyDlg::ShowCommanding(double column, double wheel)
{
    // Uses the inputs after null-out, so a stick resting at 0.3 lights this until its NULL OUT is
    // pressed. A deflection of exactly 0.1 does not count, and either axis is enough.
    ShowLight(IdCommanding, std::fabs(column) > 0.1 || std::fabs(wheel) > 0.1, m_commandingShown);
}

void CJoyDlg::ShowLight(int id, bool lit, int& shown)
{
    const int state = lit ? 1 : 0;
    // Update calls this on each tick, so the picture is replaced just when the state changes. The
    // caller passes the remembered state by reference, one variable per light.
    if (state == shown) {
        return;
    }
    shown = state;
    // The control is given a bitmap of its own, copied from the loaded one, so m_lit and m_dark
    // stay available for later changes.
    SetControlBitmap(id, std::make_unique<ui::Bitmap>(lit ? m_lit : m_dark));
}

void CJoyDlg::OnNullColumn()
{
    if (m_data != nullptr && m_data->record != nullptr) {
        // Takes the uncorrected input from the record, so the new offset replaces the old one
        // instead of adding to it. With an input of 2.0 and an offset of 0.5 the figure shows 1.5;
        // pressing sets the offset to 2.0 and the next tick shows 0.
        m_data->columnNullOut = m_data->record->pilotInputs.pitchInput;
    }
}

void CJoyDlg::OnNullWheel()
{
    if (m_data != nullptr && m_data->record != nullptr) {
        // Pressing with the wheel input at 0 stores 0, which removes an earlier correction.
        m_data->wheelNullOut = m_data->record->pilotInputs.rollInput;
    }
}

void CJoyDlg::OnNullTiller()
{
    if (m_data != nullptr && m_data->record != nullptr) {
        // Nothing is redrawn here; the tiller figure and bar change at the next timer tick.
        m_data->tillerNullOut = m_data->record->pilotInputs.tillerInput;
    }
}
