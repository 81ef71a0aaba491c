// The main dialog's joystick button and its set-up dialog, and what the
// dialog shows of the joystick each step reads: its name, and Auto T/O while
// no joystick flies. The device itself is the DialogJoystick's.
#include "app/CJoyDlg.h"
#include "app/CZidozizDlg.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

constexpr const char* kNoJoystickMessage =
    "Sorry, No joystick found\nPlease ensure joystick is attached\nor use the Auto Take off and A/P";
constexpr const char* kNoJoystickName = "No Joystck";

} // namespace

void CZidozizDlg::OnJoyStick()
{
    JoystickDialogData data;
    data.noJoystick = 0;
    if (!m_joystick.IsInUse()) {
        m_joystick.TakeOwnerWindow();
        if (!m_joystick.CreateJoystick()) {
            BoundedCopy(data.message, kNoJoystickMessage, sizeof data.message);
            data.noJoystick = 1;
        }
    }
    BoundedFormat(data.joystickName, sizeof data.joystickName, "%s", m_joystick.GetJoystickName());
    data.record = m_record;
    data.mainDialog = this;

    m_joystick.SetScales();

    CJoyDlg dialog(this);
    dialog.SetData(&data);
    dialog.DoModal();

    SetControlText(IdJoystickName, data.noJoystick != 0 ? kNoJoystickName : data.joystickName);
    if (data.wheelNullOut != 0.0) {
        m_joystick.SetWheelNullOut(data.wheelNullOut);
    }
    if (data.columnNullOut != 0.0) {
        m_joystick.SetColumnNullOut(data.columnNullOut);
    }
    if (data.throttleNullOut != 0.0) {
        m_joystick.SetThrottleNullOut(data.throttleNullOut);
    }
    if (data.tillerNullOut != 0.0) {
        m_joystick.SetTillerNullOut(data.tillerNullOut);
    }
    UpdateControls();
    if (m_joystick.IsInUse()) {
        EnableControl(IdAutoTakeOff, false);
    }
}

void CZidozizDlg::ReadJoystick()
{
    if (m_record == nullptr) {
        return;
    }
    switch (m_joystick.ReadInto(m_record->pilotInputs, m_throttleOverride)) {
    case DialogJoystick::Step::Lost:
        // Flying goes back to the keyboard and the automatic sequence: without a joystick Auto T/O
        // is there again once Engines On has enabled Repositions.
        SetControlText(IdJoystickName, kNoJoystickName);
        if (IsControlEnabled(IdRepositions)) {
            EnableAfterEngineStart();
        }
        UpdateControls();
        break;
    case DialogJoystick::Step::Found: {
        char name[JoystickDialogData::kNameSize] = {};
        BoundedFormat(name, sizeof name, "%s", m_joystick.GetJoystickName());
        SetControlText(IdJoystickName, name);
        EnableControl(IdAutoTakeOff, false);
        UpdateControls();
        break;
    }
    default:
        break;
    }
}
