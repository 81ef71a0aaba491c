#pragma once
// A spool speed with its name above it and a "%" unit: the N3 of the Trent
// 700, or the N2 of the PW4000 under the name "N2". The value is on a grey
// background while it is at or below 36 %.
#include "cockpit/BaseDisplayItem.h"

class DisplayN3 : public BaseDisplayItem
{
public:
    DisplayN3();
    ~DisplayN3();

    void OnPlaced() override;
    // The name and unit always; "XX" for an invalid value; the value from 2 %.
    void DrawLabelled(float value, int status, const char* name);
    void Draw(float value, int status) { DrawLabelled(value, status, "N3"); }

    gdi::Point GetValuePoint() const { return m_valuePoint; }
    gdi::Point GetLabelPoint() const { return m_labelPoint; }
    gdi::Point GetUnitPoint() const { return m_unitPoint; }
    gdi::Rect GetBackgroundBox() const { return m_backgroundBox; }

private:
    gdi::Point m_valuePoint;
    gdi::Point m_labelPoint;
    gdi::Point m_unitPoint;
    gdi::Rect m_backgroundBox;
};
