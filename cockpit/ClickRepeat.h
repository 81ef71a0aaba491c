#pragma once
// Turns the left button of the mouse record into the steps of a stepping knob:
// the press steps once, and a button still held after a deliberate hold steps
// again at every second update, or at every update for a fast knob. A click as
// a pilot makes it (held a tenth of a second or so, one to three panel updates)
// is therefore one step.

class ClickRepeat
{
public:
    // Updates from the press to the first repeat: about half a second at the
    // panels' 15 updates a second.
    static constexpr int kRepeatDelay = 8;

    // One update with the left button down or not; true when it steps.
    bool Take(bool down, bool fast)
    {
        if (!down) {
            m_heldUpdates = -1;
            return false;
        }
        if (m_heldUpdates < 0) {
            m_heldUpdates = 0;
            m_repeatPhase = false;
            return true;
        }
        if (m_heldUpdates < kRepeatDelay) {
            ++m_heldUpdates;
        }
        if (m_heldUpdates < kRepeatDelay) {
            return false;
        }
        m_repeatPhase = !m_repeatPhase;
        return fast || m_repeatPhase;
    }
    bool IsHeld() const { return m_heldUpdates >= 0; }

private:
    int m_heldUpdates = -1; // -1 while the button is up
    bool m_repeatPhase = false;
};
