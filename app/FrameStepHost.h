#pragma once
// What the frame and model step needs of the main dialog it runs in: the
// dialog's flags, its input readers, the automatic sequencer, the cockpit
// panels, the run-state manager, the status texts and the dialog's controls.
// The main dialog implements it; tests implement it with recorders.
class FrameStepHost
{
public:
    virtual ~FrameStepHost() = default;

    // Around the model steps of a frame of the real-time loop: before them the
    // dialog holds what they change for the toolkit; after them it runs the
    // paint they asked for and hands the toolkit what changed.
    virtual void BeginFrame() {}
    virtual void EndFrame() {}

    // Dialog state.
    virtual bool IsShutDown() = 0;
    virtual bool IsPaused() = 0;
    virtual bool IsKeyboardInUse() = 0; // "Use Keyboard" ticked
    virtual bool IsJoystickInUse() = 0;
    virtual bool IsThrottleOverride() = 0;

    // Inputs and the automatic sequencer, once per running model step.
    virtual void ReadKeyboardControls() = 0;
    virtual void ReadKeyboardMcdu() = 0;
    virtual void ReadJoystick() = 0;
    virtual void RunAutoSequence() = 0;
    // The Power action.
    virtual void ApplyGroundPower() = 0;

    // The cockpit manager's update from the mouse record (CockpitManager::Update).
    virtual void UpdateCockpit() = 0;
    // The mouse record's state (0 clear ... 3 back, 4 forward, 5 double click).
    virtual int GetMouseState() = 0;
    virtual void SetMouseState(int state) = 0;
    // False while a wheel state of the mouse record waits for the panels' next update.
    virtual bool IsWheelStateSeen() { return true; }

    // The run-state manager's per-step update (SimManager::Update).
    virtual void StepRunStateManager() = 0;
    virtual void ShowStatusTexts() = 0;
    virtual void ClearRepositionFlag() = 0;
    // The position held after a reposition let go (the Pause press that waited for the trim).
    virtual void ReleasePositionHold() {}

    // Controls: texts by control id, pictures by control and resource id, the
    // throttle slider, refreshing the controls from their variables, and
    // invalidating the cockpit picture.
    virtual void SetControlText(int controlId, const char* text) = 0;
    virtual void ShowBitmap(int controlId, int resourceId) = 0;
    virtual void SetThrottleSlider(int position) = 0;
    virtual void UpdateControls() = 0;
    virtual void Repaint() = 0;
};
