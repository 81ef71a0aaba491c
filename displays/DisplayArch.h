#pragma once
// The ARC page of the navigation display: the 90-degree heading arc low on
// the display with the moving map ahead of the aircraft.
#include "cockpit/StandardHsi.h"
#include "displays/CompaseRose.h"
#include "displays/DisplayMap.h"

#include <cstdint>

class DisplayArch : public StandardHsi
{
public:
    DisplayArch();
    ~DisplayArch() override;

    void RegisterRevisions() override;
    void Initialise(const DisplayHeadInit& init) override;
    void Update(const NdOutputBlock* block, std::int16_t planReference) override;
    bool IsAnimating() const override { return m_map.GetRangeChangeCount() > 0; }
    void SetMapSide(int side) override;

    int GetArcRadius() const { return m_arcRadius; }
    int GetCentreX() const { return m_centreX; }
    int GetCentreY() const { return m_centreY; }
    const RoseInput& GetRoseInput() const { return m_roseInput; }
    DisplayMap& GetMap() { return m_map; }

private:
    RoseInput m_roseInput{};
    int m_arcRadius = 0;
    int m_centreX = 0;
    int m_centreY = 0;
    CompaseRose m_rose;
    DisplayMap m_map;
};
