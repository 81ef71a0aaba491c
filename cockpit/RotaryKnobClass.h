#pragma once
// A knob that turns an integer value down or up by a step at a click of the left
// button on its left or right half (the halves tile the face; steps repeat
// while the button is held past a deliberate hold), and that is pulled (wheel
// toward the user) or pushed (wheel away) with the pointer anywhere over its
// face: the FCU speed, heading, altitude and vertical-speed knobs and the EFIS
// baro knobs. It draws itself: image 0 pulled, 1 pushed, 2 normal.
#include "cockpit/CBaseCockpitControl.h"
#include "cockpit/ClickRepeat.h"
#include "cockpit/RotaryDesc.h"

struct CockpitMouse;

class RotaryKnobClass : public CBaseCockpitControl
{
public:
    static constexpr int kShownPulled = 0;
    static constexpr int kShownPushed = 1;
    static constexpr int kShownNormal = 2;
    // Calls for which a push or pull shows and cannot repeat.
    static constexpr int kPushPullHoldOff = 5;

    RotaryKnobClass();
    ~RotaryKnobClass() override;

    bool Initialise(const RotaryDesc& desc);
    void HandleMouse(const CockpitMouse& mouse);
    void HandleMouseWrap(const CockpitMouse& mouse);
    bool PushPull(const CockpitMouse& mouse, bool& pulled, bool& pushed);
    // Pointer anywhere over the face (either half).
    bool IsOver(const CockpitMouse& mouse);

    int GetValue() const { return m_value; }
    void SetValue(int value);
    void SetStep(int step) { m_step = step; }
    void SetLimits(int maximum, int minimum);
    void SetFast() { m_fast = true; }
    bool GetChanged() const { return m_changed; }
    int GetStep() const { return m_step; }
    int GetMaximum() const { return m_maximum; }
    int GetMinimum() const { return m_minimum; }
    int GetShownImage() const { return m_shownImage; }
    bool IsValid() const { return m_valid; }

    void Draw(gdi::DeviceContext* dc) override;

private:
    // Steps the value; false when nothing was stepped.
    bool Step(const CockpitMouse& mouse);

    int m_knobX = 0;
    int m_knobY = 0;
    bool m_over = false;
    bool m_changed = false;
    bool m_valid = false;
    gdi::Rect m_size{};
    ClickRepeat m_press;
    unsigned m_updateCounter = 0;
    int m_value = 0;
    gdi::Rect m_leftZone{};
    gdi::Rect m_rightZone{};
    int m_step = 1;
    int m_defaultStep = 1;
    bool m_fast = false;
    int m_holdOff = 0;
    int m_shownImage = kShownNormal;
    int m_maximum = 0;
    int m_minimum = 0;
};
