#pragma once
// What the automatic sequencer needs of the main dialog it runs in: the
// dialog's levers and their texts, the throttle override, the buttons the
// sequence enables, the departure runway of the active flight plan, the
// weather and the message box. The main dialog implements it; tests implement
// it with recorders.
struct DepartureRunway;

class AutoSequencerHost
{
public:
    virtual ~AutoSequencerHost() = default;

    // The Power button, enabled on the ground only; every step of the sequence.
    virtual void EnablePowerOnGround() = 0;
    // The Auto T/O button.
    virtual bool IsAutoTakeOffEnabled() = 0;
    virtual void DisableAutoTakeOff() = 0;

    // "Override" ticked: the throttle slider, not the sequence, holds the levers.
    virtual bool IsThrottleOverride() = 0;
    // The override off and its box unticked.
    virtual void ReleaseThrottleOverride() = 0;

    // The levers, with their record bytes and the dialog's texts.
    virtual int GetFlapLever() const = 0; // 0 up ... 4 full
    virtual void SetFlapLever(int position) = 0;
    virtual void SetParkingBrake(bool on) = 0;
    virtual void SetGearLever(bool up) = 0;
    // The speed brake in and the dialog's speed brake flag off.
    virtual void RetractSpeedBrake() = 0;

    // The first point of the active flight plan; false without one.
    virtual bool GetDepartureRunway(DepartureRunway& runway) = 0;
    virtual void ResetWeather() = 0;
    // A message box with an OK button over the dialog.
    virtual void ShowMessage(const char* text, const char* caption) = 0;
};
