#pragma once
// The A/THR engagement state machine: off, not on, armed, engaged, and the alpha-floor states.
// It records why the A/THR last disconnected, keeps the lock that a thrust-lever disconnect
// switch held for more than 15 s sets, and posts a text to the main dialog at every transition
// (the end of the power-up wait included).
#include "autoflight/autothrust/CAtBase.h"
#include "core/KW_Remember.h"

class CAtEngagement : public CAtBase
{
public:
    static constexpr double kPowerUpDelay = 2.0;        // s in OFF after power returns
    static constexpr double kDisconnectLockTime = 15.0; // s the disconnect switch is held

    CAtEngagement();

    // One powered step, after the inputs.
    void Update();
    void SetState(int state);
    bool IsAvailable() const { return m_available; }
    void ClearDisconnectLock();

private:
    bool PbPressed();
    bool DisconnectSwitchHeld();
    bool IdleSelected();
    bool EquipmentOk();
    bool InternalCheck();
    bool CanArm(bool pressed);
    bool CanEngage(bool pressed) const;
    bool LeversInEngageRange() const;
    bool LeverAboveClimb() const;
    bool ReverseSelected() const;
    bool EnginesRunningOnGround() const;
    bool BothDetents(int detent) const;
    void ClearAll();
    void SetFlags();

    void UpdateOff();
    void UpdateNotOn(bool pressed);
    void UpdateArmed(bool pressed, bool held);
    void UpdateEngaged(bool pressed, bool held, bool idle);
    void Disconnect(int cause, int state, const char* text);

    bool m_available = true;
    KW_Remember m_pushbutton;
    bool m_bothIdle = false; // both levers at IDLE in the previous step
};
