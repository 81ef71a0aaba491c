#pragma once
// An eight-position selector knob (the EFIS range and mode selectors). The
// image shows the knob pointing at one of eight clock positions, clockwise from
// the top; a click in one of the eight outer cells of a 3 x 3 grid over the
// image selects that position. Position p shows "KnobNNN.bmp", NNN = 45 p.
#include "cockpit/CBaseCockpitControl.h"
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
    gdi::Rect GetZone(int position) const { return m_zones[position & 7]; }

private:
    void ComputeZones();

    bool m_enabled[8] = {};
    bool m_valid = false;
    gdi::Rect m_size{};
    gdi::Rect m_zones[8] = {};
};
