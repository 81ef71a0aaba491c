#pragma once
// The legend column of the WHEEL system-display page that names the units of
// the wheel values: degrees C, "R" or "REL", and "PSI".
#include "cockpit/BaseDisplayItem.h"
#include "platform/gdi/GdiTypes.h"

class WheelUnits : public BaseDisplayItem
{
public:
    WheelUnits();
    ~WheelUnits();

    void OnPlaced() override;
    // Degree circle and "C" in cyan, "R" in white, "PSI" in cyan.
    void Draw() override;
    // Degree circle and "C" in cyan, "REL" in cyan.
    void DrawRelative();
    // "PSI" in cyan only.
    void DrawPsi();

    gdi::Rect GetDegreeCircle() const { return m_degreeCircle; }
    gdi::Point GetCPoint() const { return m_cPoint; }
    gdi::Point GetRPoint() const { return m_rPoint; }
    gdi::Point GetPsiPoint() const { return m_psiPoint; }

private:
    void DrawCelsius();

    gdi::Rect m_degreeCircle;
    gdi::Point m_cPoint;
    gdi::Point m_rPoint;
    gdi::Point m_psiPoint;
};
