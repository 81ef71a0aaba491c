#pragma once
// The lit push-button of the drawn panels: four images, pushed in or out, each
// with its lamp lit or dark. It turns the left mouse button into an out, held
// or latched state, shows the lamp the panel hands it and reports whether it
// is in; the panel copies that into its block of the shared record.
//
// Positions (image = position): 0 in and lit, 1 in and dark, 2 out and lit,
// 3 out and dark.
#include "cockpit/ButtonDesc.h"
#include "cockpit/CBaseCockpitControl.h"

struct CockpitMouse;

class CButtonClass : public CBaseCockpitControl
{
public:
    // States.
    static constexpr int kOut = 0;
    static constexpr int kHeld = 1;
    static constexpr int kLatched = 2;
    // Lamp.
    static constexpr int kLampLit = 0;
    static constexpr int kLampDark = 3;

    CButtonClass();
    ~CButtonClass() override;

    bool Initialise(const ButtonDesc& desc);
    void Update(const CockpitMouse* mouse, bool lampOn, bool lampTest);
    bool IsOn() const { return m_state != kOut; }
    int GetKeyCode() const { return m_keyCode; }
    void HandleMouse(const CockpitMouse& mouse);

    int GetState() const { return m_state; }
    int GetLamp() const { return m_lamp; }
    bool IsMomentary() const { return m_momentary; }

protected:
    CButtonClass(const char* sourceRevision, const char* headerRevision);

    bool m_onOffKind = true;
    bool m_momentary = false;
    int m_state = kOut;
    int m_lamp = kLampDark;
    int m_keyCode = 0;
    int m_previousMouseState = 0;
};
