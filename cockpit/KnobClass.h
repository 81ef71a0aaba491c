#pragma once
// An eight-position selector knob (the EFIS range and mode selectors). The
// image shows the knob pointing at one of eight clock positions, clockwise from
// the top. A click of the left button on the right half of the image turns it
// one position clockwise, on the left half one anticlockwise, stopping at the
// last position it has; held past a deliberate hold, it goes on turning.
// Position p shows "KnobNNN.bmp", NNN = 45 p.
#include "cockpit/CBaseCockpitControl.h"
#include "cockpit/ClickRepeat.h"
#include "cockpit/KnobDesc.h"

struct CockpitMouse;

class KnobClass : public CBaseCockpitControl
{
public:
    KnobClass();
    ~KnobClass() override;

    bool Initialise(const KnobDesc& desc);
    void HandleMouse(const CockpitMouse& mouse);
    int GetPosition() const { return m_position; }
    // Sets a position the knob has (refresh from the record); others are ignored.
    void SetPosition(int position);
    bool IsValid() const { return m_valid; }

private:
    bool m_enabled[8] = {};
    bool m_valid = false;
    gdi::Rect m_size{};
    ClickRepeat m_press;
};
