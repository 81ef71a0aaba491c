#pragma once
// The common part of the ARC and ROSE NAV pages: the heading rose or arc over
// the moving map, the cross-track error in NAV, the lubber line and the
// aircraft symbol.
#include "cockpit/StandardHsi.h"
#include "displays/CompaseRose.h"
#include "displays/DisplayMap.h"

class NdMapPage : public StandardHsi
{
public:
    void SetMapSide(int side) override;

    int GetCentreX() const { return m_centreX; }
    int GetCentreY() const { return m_centreY; }
    const RoseInput& GetRoseInput() const { return m_roseInput; }
    DisplayMap& GetMap() { return m_map; }

protected:
    // The revisions of the rose and the map.
    void RegisterItemRevisions();
    // The frame's rose input at the radius: the page values' symbols, the track
    // line while NAV is not engaged.
    void ReadRose(const NdOutputBlock& block, int radius, bool arcForm);
    // The map at the radius, the cross-track error in NAV, and with a valid
    // heading the lubber line and the aircraft symbol.
    void DrawMapAndAircraft(const NdOutputBlock& block, int radius);

    RoseInput m_roseInput{};
    int m_centreX = 0;
    int m_centreY = 0;
    CompaseRose m_rose;
    DisplayMap m_map;
};
