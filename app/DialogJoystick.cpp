// The main dialog's joystick: the first attached joystick created and
// configured, its axes and buttons read into the record's pilot inputs every
// step, and released at shutdown. No joystick attached is the usual case. A
// joystick that stops answering is given up and looked for again every few
// seconds until it is back.
#include "app/DialogJoystick.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/MessageBox.h"
#include "platform/ui/Dialog.h"

#include <chrono>
#include <thread>

namespace {

// ReadInto turns the lever into a percentage with the literals 1000 and 20, which fit this range
// of 2000 counts; a different range needs those changed as well.
constexpr int kAxisMin = -1000;
constexpr int kAxisMax = 1000;
constexpr int kStickDeadZone = 400; // 4 %
constexpr int kLeverDeadZone = 10;  // 0.1 %
// Compared with the tiller value after scaling, unlike the two dead zones above, which the device
// applies to the raw axis.
constexpr double kTillerDeadBand = 1.2;
constexpr auto kReleaseWait = std::chrono::milliseconds(100);

bool Pressed(unsigned char button)
{
    // The high bit tells that a button is down, as in DirectInput's button bytes; the lower bits
    // are ignored.
    return (button & 0x80) != 0;
}

void ShowJoystickMessage(const char* text, void* owner)
{
    ShowMessageBox(text, "", MessageBoxIcon::None, MessageBoxButtons::Ok, owner);
}

} // namespace

// Has to run before CreateJoystick, because the window stored here is the one given to
// SetCooperativeLevel.
void DialogJoystick::TakeOwnerWindow()
{
    m_inputs.ownerWindow = m_owner.GetNativeWindow();
}

// Creating a joystick clears the null-outs but leaves these scales alone, so they carry over when
// a lost joystick comes back.
void DialogJoystick::SetScales()
{
    m_inputs.columnScale = JoystickInputs::kColumnScale;
    m_inputs.wheelScale = JoystickInputs::kWheelScale;
    m_inputs.throttleScale = JoystickInputs::kThrottleScale;
    m_inputs.tillerScale = JoystickInputs::kTillerScale;
    m_inputs.tillerCentre = JoystickInputs::kTillerCentre;
}

// Starts from nothing, tries the attached joysticks until OnJoystickFound has one ready, and
// acquires it. Success also ends a search and clears the null-outs, so a joystick that comes back
// flies without its earlier corrections.
bool DialogJoystick::CreateJoystick()
{
    // The device goes before its system is replaced below, so it does not outlive the system that
    // made it.
    m_inputs.device.reset();
    m_inputs.deviceReady = false;
    m_inputs.deviceInstance = JoystickInfo{};
    m_inputs.system = CreateJoystickSystem();
    if (!m_inputs.system) {
        return false;
    }
    // Each attached joystick in turn until one is ready.
    const int attached = m_inputs.system->EnumerateJoysticks();
    for (int i = 0; i < attached; ++i) {
        // False means that a joystick is ready, not that something failed.
        if (!OnJoystickFound()) {
            break;
        }
    }
    if (m_inputs.device && m_inputs.deviceReady) {
        // The outcome is not checked here: a refusal may show a message, but the joystick still
        // counts as in use, and PollJoystick acquires again when a read reports it as not
        // acquired.
        AcquireJoystick();
        m_noJoystick = false;
        m_inputs.lost = false;
        m_inputs.failedReads = 0;
        m_inputs.wheelNullOut = 0.0;
        m_inputs.columnNullOut = 0.0;
        m_inputs.throttleNullOut = 0.0;
        m_inputs.tillerNullOut = 0.0;
        return true;
    }
    // Nothing of a failed attempt is kept: the next press of the button starts afresh.
    m_inputs.device.reset();
    m_inputs.system.reset();
    m_inputs.deviceReady = false;
    m_noJoystick = true;
    return false;
}

// Works on a local device and hands it to m_inputs once every setting has been accepted. A device
// that refuses one is released on return, and true asks the caller to go on to the next.
bool DialogJoystick::OnJoystickFound()
{
    if (!m_inputs.system) {
        return true;
    }
    std::unique_ptr<JoystickDevice> device = m_inputs.system->CreateDevice();
    if (!device) {
        return true;
    }
    // The chain stops at the first refusal. Data format and cooperative level come before the
    // acquisition in CreateJoystick, since DirectInput does not let them be changed on an acquired
    // device.
    const bool configured =
        device->GetDeviceInfo(m_inputs.deviceInstance) == JoystickResult::Ok &&
        device->SetStandardDataFormat() == JoystickResult::Ok &&
        device->SetCooperativeLevel(m_inputs.ownerWindow, false, true) == JoystickResult::Ok &&
        device->SetRange(JoystickAxis::X, kAxisMin, kAxisMax) == JoystickResult::Ok &&
        device->SetRange(JoystickAxis::Y, kAxisMin, kAxisMax) == JoystickResult::Ok &&
        device->SetRange(JoystickAxis::Z, kAxisMin, kAxisMax) == JoystickResult::Ok &&
        device->SetDeadZone(JoystickAxis::X, kStickDeadZone) == JoystickResult::Ok &&
        device->SetDeadZone(JoystickAxis::Y, kStickDeadZone) == JoystickResult::Ok &&
        device->SetDeadZone(JoystickAxis::Z, kLeverDeadZone) == JoystickResult::Ok &&
        device->SetDeadZone(JoystickAxis::Rz, kLeverDeadZone) == JoystickResult::Ok;
    if (!configured) {
        m_inputs.deviceInstance = JoystickInfo{};
        return true;
    }
    m_inputs.device = std::move(device);
    m_inputs.deviceReady = true;
    return false;
}

// Reports four of the possible results in a message box and passes over the rest in silence; no
// state changes here, whatever the answer.
void DialogJoystick::AcquireJoystick()
{
    if (!m_inputs.device) {
        return;
    }
    const char* text = nullptr;
    switch (m_inputs.device->Acquire()) {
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
        ShowJoystickMessage(text, m_owner.GetNativeWindow());
    }
}

bool DialogJoystick::PollJoystick()
{
    JoystickDevice* device = m_inputs.device.get();
    if (m_noJoystick || device == nullptr) {
        return false;
    }
    device->Poll();
    // X, Y and Rz are cleared ahead of the read, while rawZ and the buttons are not. After a
    // failed read GetRawAxes thus gives 0 for those three and the last good lever position for Z.
    m_inputs.rawX = 0;
    m_inputs.rawY = 0;
    m_inputs.rawRz = 0;
    JoystickState state;
    device->GetState(state);
    // This second read decides the outcome; the result of the one before it is dropped.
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
        ShowJoystickMessage("Device has not been initialized\nSee DIERR_NOTINITIALIZED ",
                            m_owner.GetNativeWindow());
        return false;
    default:
        return false;
    }
    m_inputs.rawX = state.x;
    m_inputs.rawY = state.y;
    m_inputs.rawZ = state.z;
    m_inputs.rawRz = state.rz;
    m_inputs.button0 = Pressed(state.buttons[0]);
    m_inputs.button1 = Pressed(state.buttons[1]);
    m_inputs.button2 = Pressed(state.buttons[2]);
    return true;
}

DialogJoystick::Step DialogJoystick::ReadInto(PilotInputArea& pilot, bool throttleOverride)
{
    // Tested before m_noJoystick because LoseJoystick sets both; the other way round, the search
    // for a lost joystick would never run.
    if (m_inputs.lost) {
        return SearchLostJoystick() ? Step::Found : Step::Idle;
    }
    if (m_noJoystick) {
        return Step::Idle;
    }
    if (!PollJoystick()) {
        // Counts failures in a row, as a good read sets the count back to 0. Until the limit is
        // reached the pilot inputs keep what the last good read wrote.
        if (++m_inputs.failedReads >= JoystickInputs::kLostAfterReads) {
            LoseJoystick();
            return Step::Lost;
        }
        return Step::Idle;
    }
    m_inputs.failedReads = 0;
    const JoystickInputs& j = m_inputs;
    // Full forward gives 100, full back 0.
    const int throttle = (1000 - j.rawZ) / 20;
    // The column and wheel are raw counts times their scale. For the throttle, a raw Z of 500
    // gives (1000 - 500) / 20 = 25, and the integer division drops fractions, so 990 gives 0.
    pilot.pitchInput = j.rawY * j.columnScale;
    pilot.rollInput = j.rawX * j.wheelScale;
    // With the override on, both levers keep the value that something else has put in the record.
    if (!throttleOverride) {
        pilot.throttleLever1 = throttle * j.throttleScale;
        pilot.throttleLever2 = throttle * j.throttleScale;
    }
    pilot.tillerInput = ScaleTiller(j.rawRz);
    pilot.joystickButton0 = j.button0 ? 1 : 0;
    pilot.joystickButton1 = j.button1 ? 1 : 0;
    pilot.joystickButton2 = j.button2 ? 1 : 0;
    // Subtracted after the scaling, so the null-out is in units of rollInput, not in raw counts.
    pilot.rollInput = pilot.rollInput - j.wheelNullOut;
    return Step::Read;
}

// The joystick stopped answering: released, flying goes back to the keyboard and the automatic
// sequence, and a search for it begins.
void DialogJoystick::LoseJoystick()
{
    if (m_inputs.device) {
        m_inputs.device->Unacquire();
    }
    m_inputs.device.reset();
    m_inputs.system.reset();
    m_inputs.deviceReady = false;
    m_inputs.deviceInstance = JoystickInfo{};
    m_inputs.failedReads = 0;
    // This flag, together with m_noJoystick, separates a joystick that went away from one that was
    // never there; only the former is searched for.
    m_inputs.lost = true;
    m_inputs.searchCountdown = JoystickInputs::kSearchPeriod;
    m_noJoystick = true;
}

// Whether the lost joystick is back: one creation attempt every search period.
bool DialogJoystick::SearchLostJoystick()
{
    // With a period of 3, say, two calls return at once and the third makes the attempt.
    if (--m_inputs.searchCountdown > 0) {
        return false;
    }
    // Reloaded before the attempt, so a failure waits a full period again. CreateJoystick clears
    // the lost flag on success only, which keeps the search alive.
    m_inputs.searchCountdown = JoystickInputs::kSearchPeriod;
    return CreateJoystick();
}

// Follows deviceInstance, which goes back to a default JoystickInfo when the joystick is lost or
// its configuration fails.
const char* DialogJoystick::GetJoystickName() const
{
    return m_inputs.deviceInstance.instanceName;
}

// The caller supplies room for four values, written in the order X, Y, Z, Rz without scaling or
// null-outs.
void DialogJoystick::GetRawAxes(int axes[4]) const
{
    axes[0] = m_inputs.rawX;
    axes[1] = m_inputs.rawY;
    axes[2] = m_inputs.rawZ;
    axes[3] = m_inputs.rawRz;
}

double DialogJoystick::ScaleTiller(int rz) const
{
    const double v = (rz - m_inputs.tillerCentre) * m_inputs.tillerScale;
    // Values from -1.2 to 1.2, ends included, become 0. Beyond that the value passes whole,
    // without the band taken off, so the output jumps from 0 to just over 1.2.
    return v < -kTillerDeadBand || v > kTillerDeadBand ? v : 0.0;
}

// Blocks the caller for 100 ms when a joystick is in use. A second call finds nothing to release
// and returns without the wait, and clearing the lost flag also ends a running search.
void DialogJoystick::ReleaseJoystick()
{
    if (!m_noJoystick) {
        if (m_inputs.device) {
            m_inputs.device->Unacquire();
            m_inputs.device.reset();
        }
        std::this_thread::sleep_for(kReleaseWait);
        m_inputs.system.reset();
    }
    // Repeated outside the branch for a device or system still held while m_noJoystick is set.
    m_inputs.device.reset();
    m_inputs.system.reset();
    m_inputs.deviceReady = false;
    m_inputs.failedReads = 0;
    m_inputs.lost = false;
    m_noJoystick = true;
}
