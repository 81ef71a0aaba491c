#pragma once
// The ROSE NAV page of the navigation display: the heading rose over the
// moving map with the flight plan, the cross-track error in NAV, the lubber
// line and the aircraft symbol.
#include "cockpit/StandardHsi.h"
#include "displays/CompaseRose.h"
#include "displays/DisplayMap.h"

#include <cstdint>

class DisplayNav : public StandardHsi
{
public:
    DisplayNav();
    ~DisplayNav() override;

    void RegisterRevisions() override;
    void Initialise(const DisplayHeadInit& init) override;
    void Update(const NdOutputBlock* block, std::int16_t planReference) override;
    bool IsAnimating() const override { return m_map.GetRangeChangeCount() > 0; }
    void SetMapSide(int side) override;
    void SetRouteData(const NdOutputBlock* block) override;

    int GetRoseRadius() const { return m_roseRadius; }
    int GetCentreX() const { return m_centreX; }
    int GetCentreY() const { return m_centreY; }
    const RoseInput& GetRoseInput() const { return m_roseInput; }
    DisplayMap& GetMap() { return m_map; }

private:
    RoseInput m_roseInput{};
    int m_roseRadius = 0;
    int m_centreX = 0;
    int m_centreY = 0;
    CompaseRose m_rose;
    DisplayMap m_map;
};
