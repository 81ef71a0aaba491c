#pragma once
// The landing-gear position triangle of the WHEEL page, one per gear and
// indication source: green when down and locked, red in transit or in
// disagreement, absent when up and locked, with an amber "XX" over it when
// the source's data are invalid.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayLine.h"

class GearPosInd : public BaseDisplayItem
{
public:
    static constexpr int kHatchCount = 6;

    GearPosInd();
    ~GearPosInd();

    void OnPlaced() override;

    // The three sides.
    void DrawOutline(int state, bool valid);
    // The triangle cleared black, its sides, six hatch lines and the centre line.
    void DrawHatched(int state, bool valid);

    // The colour of a state's triangle; false when the state draws none.
    static bool StateColour(int state, gdi::ColorRef& colour);

    // Geometry of the last placement: sides top, left, right.
    const DisplayLine& GetSide(int i) const { return m_sides[i]; }
    // Hatches: left half k = 1, 2, 3, then the right half.
    const DisplayLine& GetHatch(int i) const { return m_hatches[i]; }
    const DisplayLine& GetCentreLine() const { return m_centreLine; }
    gdi::Point GetInvalidAnchor() const { return m_invalidAnchor; }

private:
    void DrawInvalid(bool valid);
    void DrawSides(gdi::ColorRef colour);

    DisplayLine m_sides[3];
    DisplayLine m_hatches[kHatchCount];
    DisplayLine m_centreLine;
    gdi::Point m_invalidAnchor;
};
