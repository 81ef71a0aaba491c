// The rotary knob.
#include "cockpit/RotaryKnobClass.h"
#include "cockpit/CockpitBitmapPath.h"
#include "cockpit/CockpitMouse.h"

namespace {
const char* const kSourceRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-022 RotaryKnobClass.cpp $Revision: 1.6 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-022 RotaryKnobClass.h $Revision: 1.3 $";

// The halves tile the face: a pixel of the image lies in exactly one of them.
bool InsideZone(const gdi::Rect& r, int x, int y)
{
    // Left and top edges belong to the zone, right and bottom do not. A face 41 wide splits at 20:
    // x = 19 is left, x = 20 is right.
    return r.left <= x && x < r.right && r.top <= y && y < r.bottom;
}
} // namespace

RotaryKnobClass::RotaryKnobClass() : CBaseCockpitControl(kSourceRevision, kHeaderRevision) {}

RotaryKnobClass::~RotaryKnobClass() = default;

bool RotaryKnobClass::Initialise(const RotaryDesc& desc)
{
    ControlImageSet set;
    for (int i = 0; i < 3; ++i) {
        BuildBitmapPath(set.paths[i], ControlImageSet::kPathSize, desc.folder, "RotaryKnobs", desc.files[i]);
    }
    set.type = kRotaryKnob;
    // Must precede the Scale calls, which turn panel units into pixels before the panel's pixel
    // origin is added.
    SetScale(desc.scale);
    set.x = Scale(desc.x) + desc.originX;
    set.y = Scale(desc.y) + desc.originY;
    m_knobX = set.x;
    m_knobY = set.y;
    // If this fails on a new knob, the zones stay empty and no pointer position can hit them.
    m_valid = CBaseCockpitControl::Initialise(set);
    if (m_valid) {
        m_size = GetSize();
        const int w = m_size.right;
        const int h = m_size.bottom;
        m_leftZone = {0, 0, w / 2, h};
        m_rightZone = {w / 2, 0, w, h};
        m_step = m_defaultStep = desc.step;
        m_maximum = desc.maximum;
        m_minimum = desc.minimum;
    }
    return m_valid;
}

// Moves the value without regard to the limits; the two callers bring it back into range, each in
// its own way.
bool RotaryKnobClass::Step(const CockpitMouse& mouse)
{
    ++m_updateCounter;
    m_changed = false;
    if (!m_press.Take(mouse.IsLeftPress(), m_fast)) {
        return false;
    }
    int dx = 0;
    int dy = 0;
    GetPointer(dx, dy);
    if (InsideZone(m_rightZone, dx, dy)) {
        m_value += m_step;
        m_changed = true;
    } else if (InsideZone(m_leftZone, dx, dy)) {
        m_value -= m_step;
        m_changed = true;
    }
    // An accepted press returns true even when it hit neither half. m_changed tells whether a step
    // was taken, and stays true if the caller then clamps the value back.
    return true;
}

void RotaryKnobClass::HandleMouse(const CockpitMouse& mouse)
{
    if (!Step(mouse)) {
        return;
    }
    if (m_value < m_minimum) {
        m_value = m_minimum;
    }
    if (m_value > m_maximum) {
        m_value = m_maximum;
    }
}

void RotaryKnobClass::HandleMouseWrap(const CockpitMouse& mouse)
{
    if (!Step(mouse)) {
        return;
    }
    // Passing one limit lands exactly on the other and the excess is dropped: with limits 0 and
    // 359 and a step of 10, 355 goes to 365 and then to 0.
    if (m_value < m_minimum) {
        m_value = m_maximum;
    } else if (m_value > m_maximum) {
        m_value = m_minimum;
    }
}

bool RotaryKnobClass::PushPull(const CockpitMouse& mouse, bool& pulled, bool& pushed)
{
    if (!m_valid) {
        return false;
    }
    // The hold-off counts calls, not time. After a push or pull sets it to 5, the next four calls
    // return here with pulled and pushed untouched and the image kept; the fifth reaches 0 and
    // reads the wheel again.
    --m_holdOff;
    if (m_holdOff > 0) {
        return false;
    }
    pulled = pushed = false;
    m_shownImage = kShownNormal;
    if (IsOver(mouse)) {
        if (mouse.state == CockpitMouse::Back) {
            pulled = true;
            m_shownImage = kShownPulled;
            m_holdOff = kPushPullHoldOff;
            return true;
        }
        if (mouse.state == CockpitMouse::Forward) {
            pushed = true;
            m_shownImage = kShownPushed;
            m_holdOff = kPushPullHoldOff;
            return true;
        }
    }
    return false;
}

// The position comes from GetPointer, not from the argument.
bool RotaryKnobClass::IsOver(const CockpitMouse&)
{
    int dx = 0;
    int dy = 0;
    GetPointer(dx, dy);
    m_over = InsideZone(m_leftZone, dx, dy) || InsideZone(m_rightZone, dx, dy);
    return m_over;
}

void RotaryKnobClass::SetValue(int value)
{
    if (value < m_minimum) {
        value = m_minimum;
    }
    if (value > m_maximum) {
        value = m_maximum;
    }
    m_value = value;
}

// Takes the maximum first. The current value is left alone until the next accepted press or
// SetValue applies the new limits.
void RotaryKnobClass::SetLimits(int maximum, int minimum)
{
    m_maximum = maximum;
    m_minimum = minimum;
}

void RotaryKnobClass::Draw(gdi::DeviceContext* dc)
{
    DrawImage(dc, m_shownImage, m_knobX, m_knobY);
}
