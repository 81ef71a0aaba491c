#pragma once
// The main dialog's joystick: the creation and configuration of the first
// attached joystick, the read of its axes and buttons into the record's pilot
// inputs, the null-outs taken in the set-up dialog and the release at
// shutdown. A joystick that stops answering is given up and looked for again
// every few seconds; the dialog shows what each step found.
#include "app/JoystickInputs.h"

struct PilotInputArea;

namespace ui {
class Dialog;
}

class DialogJoystick
{
public:
    // What one step's read did.
    enum class Step
    {
        Idle,  // no joystick in use, or nothing read
        Read,  // the pilot inputs written
        Lost,  // the joystick in use went away
        Found, // the lost joystick is back
    };

    // The dialog that owns the message boxes and the cooperative level.
    explicit DialogJoystick(ui::Dialog& owner) : m_owner(owner) {}

    DialogJoystick(const DialogJoystick&) = delete;
    DialogJoystick& operator=(const DialogJoystick&) = delete;

    bool CreateJoystick();
    void AcquireJoystick();
    bool PollJoystick();
    const char* GetJoystickName() const;
    void GetRawAxes(int axes[4]) const;
    double ScaleTiller(int rz) const;
    void SetWheelNullOut(double value) { m_inputs.wheelNullOut = value; }
    void SetColumnNullOut(double value) { m_inputs.columnNullOut = value; }
    void SetThrottleNullOut(double value) { m_inputs.throttleNullOut = value; }
    void SetTillerNullOut(double value) { m_inputs.tillerNullOut = value; }
    void ReleaseJoystick();

    // The owner's window for the cooperative level, taken before the first creation.
    void TakeOwnerWindow();
    // The scales of the set-up dialog's opening.
    void SetScales();
    // One model step: the joystick in use read into the pilot inputs (the throttles unless the
    // throttle override holds them), a lost joystick looked for.
    Step ReadInto(PilotInputArea& pilot, bool throttleOverride);

    bool IsInUse() const { return !m_noJoystick; }
    // For tests that script the joystick state.
    void SetNoJoystick(bool none) { m_noJoystick = none; }
    // A joystick that went away while in use, and the search for it every few seconds.
    void LoseJoystick();
    bool SearchLostJoystick();
    bool IsJoystickLost() const { return m_inputs.lost; }
    const JoystickInputs& GetJoystickInputs() const { return m_inputs; }

private:
    // Configures the first joystick's device; whether the enumeration goes on (false once it is ready).
    bool OnJoystickFound();

    ui::Dialog& m_owner;
    bool m_noJoystick = true;
    JoystickInputs m_inputs;
};
