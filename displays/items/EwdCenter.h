#pragma once
// The centre column of the E/WD engine section: the parameter names with
// their units between the two engines' gauges, with short white dashes from
// the names towards the two engines' values.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayLine.h"

#include <cstdint>

class EwdCenter : public BaseDisplayItem
{
public:
    EwdCenter();
    ~EwdCenter();

    // Engines with EPR control: EPR, EGT and N1 without dashes.
    void SetEprMode() { m_eprMode = 1; }
    bool IsEprMode() const { return m_eprMode != 0; }

    void Draw() override;
    void OnPlaced() override;
    // The A320 variant: the EPR layout with the N2 line, or the N1 layout.
    void DrawA320();

    // Geometry of the last placement: anchors A to E (0 to 4), their units
    // anchors, and the dashes beside C, D and E (left and right of each).
    gdi::Point GetAnchor(int i) const { return m_anchor[i]; }
    gdi::Point GetUnitsAnchor(int i) const { return m_unitsAnchor[i]; }
    const DisplayLine& GetDash(int i) const { return m_dash[i]; }

private:
    static constexpr int kAnchors = 5;
    static constexpr int kDashes = 6;

    void DrawLabel(gdi::Point at, const char* text, gdi::ColorRef colour, std::uint16_t flags);
    void DrawName(int anchor, const char* name);
    void DrawUnits(int anchor, const char* units);
    void DrawDashes(int first);
    void DrawN1Layout();
    void DrawEprLayout();

    std::uint8_t m_eprMode = 0;
    gdi::Point m_anchor[kAnchors];
    gdi::Point m_unitsAnchor[kAnchors];
    DisplayLine m_dash[kDashes]; // C left, C right, D left, D right, E left, E right
};
