// The main dialog's joystick: the Joy Stick button and its set-up dialog, the
// creation and configuration of the first attached joystick, the read of its
// axes and buttons into the record's pilot inputs every step, and its release
// at shutdown. No joystick attached is the usual case: flying then stays with
// the keyboard and the automatic sequence. A joystick that stops answering is
// given up and looked for again every few seconds until it is back.
#include "app/CJoyDlg.h"
#include "app/CZidozizDlg.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/MessageBox.h"

#include <chrono>
#include <thread>

namespace {

constexpr const char* kNoJoystickMessage =
    "Sorry, No joystick found\nPlease ensure joystick is attached\nor use the Auto Take off and A/P";
constexpr const char* kNoJoystickName = "No Joystck";

constexpr int kAxisMin = -1000;
constexpr int kAxisMax = 1000;
constexpr int kStickDeadZone = 400; // 4 %
constexpr int kLeverDeadZone = 10;  // 0.1 %
constexpr double kTillerDeadBand = 1.2;
constexpr auto kReleaseWait = std::chrono::milliseconds(100);

bool Pressed(unsigned char button)
{
    return (button & 0x80) != 0;
}

void ShowJoystickMessage(const char* text, void* owner)
{
    ShowMessageBox(text, "", MessageBoxIcon::None, MessageBoxButtons::Ok, owner);
}

} // namespace

void CZidozizDlg::OnJoyStick()
{
    JoystickDialogData data;
    data.noJoystick = 0;
    if (m_noJoystick) {
        m_joystick.ownerWindow = GetNativeWindow();
        if (!CreateJoystick()) {
            BoundedCopy(data.message, kNoJoystickMessage, sizeof data.message);
            data.noJoystick = 1;
        }
    }
    BoundedFormat(data.joystickName, sizeof data.joystickName, "%s", GetJoystickName());
    data.record = m_record;
    data.mainDialog = this;

    m_joystick.columnScale = JoystickInputs::kColumnScale;
    m_joystick.wheelScale = JoystickInputs::kWheelScale;
    m_joystick.throttleScale = JoystickInputs::kThrottleScale;
    m_joystick.tillerScale = JoystickInputs::kTillerScale;
    m_joystick.tillerCentre = JoystickInputs::kTillerCentre;

    CJoyDlg dialog(this);
    dialog.SetData(&data);
    dialog.DoModal();

    SetControlText(IdJoystickName, data.noJoystick != 0 ? kNoJoystickName : data.joystickName);
    if (data.wheelNullOut != 0.0) {
        SetWheelNullOut(data.wheelNullOut);
    }
    if (data.columnNullOut != 0.0) {
        SetColumnNullOut(data.columnNullOut);
    }
    if (data.throttleNullOut != 0.0) {
        SetThrottleNullOut(data.throttleNullOut);
    }
    if (data.tillerNullOut != 0.0) {
        SetTillerNullOut(data.tillerNullOut);
    }
    UpdateControls();
    if (!m_noJoystick) {
        EnableControl(IdAutoTakeOff, false);
    }
}

bool CZidozizDlg::CreateJoystick()
{
    m_joystick.device.reset();
    m_joystick.deviceReady = false;
    m_joystick.deviceInstance = JoystickInfo{};
    m_joystick.system = CreateJoystickSystem();
    if (!m_joystick.system) {
        return false;
    }
    // Each attached joystick in turn until one is ready.
    const int attached = m_joystick.system->EnumerateJoysticks();
    for (int i = 0; i < attached; ++i) {
        if (!OnJoystickFound()) {
            break;
        }
    }
    if (m_joystick.device && m_joystick.deviceReady) {
        AcquireJoystick();
        m_noJoystick = false;
        m_joystick.lost = false;
        m_joystick.failedReads = 0;
        m_joystick.wheelNullOut = 0.0;
        m_joystick.columnNullOut = 0.0;
        m_joystick.throttleNullOut = 0.0;
        m_joystick.tillerNullOut = 0.0;
        return true;
    }
    // Nothing of a failed attempt is kept: the next press of the button starts afresh.
    m_joystick.device.reset();
    m_joystick.system.reset();
    m_joystick.deviceReady = false;
    m_noJoystick = true;
    return false;
}

bool CZidozizDlg::OnJoystickFound()
{
    if (!m_joystick.system) {
        return true;
    }
    std::unique_ptr<JoystickDevice> device = m_joystick.system->CreateDevice();
    if (!device) {
        return true;
    }
    const bool configured =
        device->GetDeviceInfo(m_joystick.deviceInstance) == JoystickResult::Ok &&
        device->SetStandardDataFormat() == JoystickResult::Ok &&
        device->SetCooperativeLevel(m_joystick.ownerWindow, false, true) == JoystickResult::Ok &&
        device->SetRange(JoystickAxis::X, kAxisMin, kAxisMax) == JoystickResult::Ok &&
        device->SetRange(JoystickAxis::Y, kAxisMin, kAxisMax) == JoystickResult::Ok &&
        device->SetRange(JoystickAxis::Z, kAxisMin, kAxisMax) == JoystickResult::Ok &&
        device->SetDeadZone(JoystickAxis::X, kStickDeadZone) == JoystickResult::Ok &&
        device->SetDeadZone(JoystickAxis::Y, kStickDeadZone) == JoystickResult::Ok &&
        device->SetDeadZone(JoystickAxis::Z, kLeverDeadZone) == JoystickResult::Ok &&
        device->SetDeadZone(JoystickAxis::Rz, kLeverDeadZone) == JoystickResult::Ok;
    if (!configured) {
        m_joystick.deviceInstance = JoystickInfo{};
        return true;
    }
    m_joystick.device = std::move(device);
    m_joystick.deviceReady = true;
    return false;
}

void CZidozizDlg::AcquireJoystick()
{
    if (!m_joystick.device) {
        return;
    }
    const char* text = nullptr;
    switch (m_joystick.device->Acquire()) {
    case JoystickResult::InvalidParam:
        text = "Invalid parameter on Device Acquire\nSee DIERR_INVALIDPARAM ";
        break;
    case JoystickResult::NotInitialised:
        text = "Device has not been initialized\nSee DIERR_NOTINITIALIZED ";
        break;
    case JoystickResult::OtherAppHasPriority:
        text = "Another application has a higher priority level for this Device\nSee DIERR_OTHERAPPHASPRIO";
        break;
    case JoystickResult::AlreadyAcquired:
        text = "Device Already Acquired";
        break;
    default:
        break;
    }
    if (text != nullptr) {
        ShowJoystickMessage(text, GetNativeWindow());
    }
}

bool CZidozizDlg::PollJoystick()
{
    JoystickDevice* device = m_joystick.device.get();
    if (m_noJoystick || device == nullptr) {
        return false;
    }
    device->Poll();
    m_joystick.rawX = 0;
    m_joystick.rawY = 0;
    m_joystick.rawRz = 0;
    JoystickState state;
    device->GetState(state);
    JoystickResult result = device->GetState(state);
    switch (result) {
    case JoystickResult::Ok:
        break;
    case JoystickResult::InputLost:
    case JoystickResult::NotAcquired:
        // One re-acquire per read; an unplugged joystick stays lost.
        if (!JoystickSucceeded(device->Acquire()) || device->GetState(state) != JoystickResult::Ok) {
            return false;
        }
        break;
    case JoystickResult::NotInitialised:
        ShowJoystickMessage("Device has not been initialized\nSee DIERR_NOTINITIALIZED ", GetNativeWindow());
        return false;
    default:
        return false;
    }
    m_joystick.rawX = state.x;
    m_joystick.rawY = state.y;
    m_joystick.rawZ = state.z;
    m_joystick.rawRz = state.rz;
    m_joystick.button0 = Pressed(state.buttons[0]);
    m_joystick.button1 = Pressed(state.buttons[1]);
    m_joystick.button2 = Pressed(state.buttons[2]);
    return true;
}

void CZidozizDlg::ReadJoystick()
{
    if (m_record == nullptr) {
        return;
    }
    if (m_joystick.lost) {
        SearchLostJoystick();
        return;
    }
    if (m_noJoystick) {
        return;
    }
    if (!PollJoystick()) {
        if (++m_joystick.failedReads >= JoystickInputs::kLostAfterReads) {
            LoseJoystick();
        }
        return;
    }
    m_joystick.failedReads = 0;
    const JoystickInputs& j = m_joystick;
    // Full forward gives 100, full back 0.
    const int throttle = (1000 - j.rawZ) / 20;
    PilotInputArea& pilot = m_record->pilotInputs;
    pilot.pitchInput = j.rawY * j.columnScale;
    pilot.rollInput = j.rawX * j.wheelScale;
    if (!m_throttleOverride) {
        pilot.throttleLever1 = throttle * j.throttleScale;
        pilot.throttleLever2 = throttle * j.throttleScale;
    }
    pilot.tillerInput = ScaleTiller(j.rawRz);
    pilot.joystickButton0 = j.button0 ? 1 : 0;
    pilot.joystickButton1 = j.button1 ? 1 : 0;
    pilot.joystickButton2 = j.button2 ? 1 : 0;
    pilot.rollInput = pilot.rollInput - j.wheelNullOut;
}

// The joystick stopped answering: released, flying goes back to the keyboard and the automatic
// sequence, and a search for it begins.
void CZidozizDlg::LoseJoystick()
{
    if (m_joystick.device) {
        m_joystick.device->Unacquire();
    }
    m_joystick.device.reset();
    m_joystick.system.reset();
    m_joystick.deviceReady = false;
    m_joystick.deviceInstance = JoystickInfo{};
    m_joystick.failedReads = 0;
    m_joystick.lost = true;
    m_joystick.searchCountdown = JoystickInputs::kSearchPeriod;
    m_noJoystick = true;
    SetControlText(IdJoystickName, kNoJoystickName);
    // Without a joystick Auto T/O is there again once Engines On has enabled Repositions.
    if (IsControlEnabled(IdRepositions)) {
        EnableAfterEngineStart();
    }
    UpdateControls();
}

void CZidozizDlg::SearchLostJoystick()
{
    if (--m_joystick.searchCountdown > 0) {
        return;
    }
    m_joystick.searchCountdown = JoystickInputs::kSearchPeriod;
    if (!CreateJoystick()) {
        return;
    }
    char name[JoystickDialogData::kNameSize] = {};
    BoundedFormat(name, sizeof name, "%s", GetJoystickName());
    SetControlText(IdJoystickName, name);
    EnableControl(IdAutoTakeOff, false);
    UpdateControls();
}

const char* CZidozizDlg::GetJoystickName() const
{
    return m_joystick.deviceInstance.instanceName;
}

void CZidozizDlg::GetRawAxes(int axes[4]) const
{
    axes[0] = m_joystick.rawX;
    axes[1] = m_joystick.rawY;
    axes[2] = m_joystick.rawZ;
    axes[3] = m_joystick.rawRz;
}

double CZidozizDlg::ScaleTiller(int rz) const
{
    const double v = (rz - m_joystick.tillerCentre) * m_joystick.tillerScale;
    return v < -kTillerDeadBand || v > kTillerDeadBand ? v : 0.0;
}

void CZidozizDlg::ReleaseJoystick()
{
    if (!m_noJoystick) {
        if (m_joystick.device) {
            m_joystick.device->Unacquire();
            m_joystick.device.reset();
        }
        std::this_thread::sleep_for(kReleaseWait);
        m_joystick.system.reset();
    }
    m_joystick.device.reset();
    m_joystick.system.reset();
    m_joystick.deviceReady = false;
    m_joystick.failedReads = 0;
    m_joystick.lost = false;
    m_noJoystick = true;
}
