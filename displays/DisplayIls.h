#pragma once
// The ROSE ILS page of the navigation display: the heading rose with the ILS
// course pointer and its deviation bar, the station column, the glide-slope
// scale, the bearing pointers and their text blocks. Its map is kept for the pointers and text
// blocks of its base; the map itself is not drawn.
#include "cockpit/StandardHsi.h"
#include "displays/CompaseRose.h"
#include "displays/DisplayMap.h"
#include "displays/LateralDeviation.h"
#include "displays/StationData.h"
#include "displays/items/PfdDev.h"

#include <cstdint>

class DisplayIls : public StandardHsi
{
public:
    DisplayIls();
    ~DisplayIls() override;

    void RegisterRevisions() override;
    void Initialise(const DisplayHeadInit& init) override;
    void Update(const NdOutputBlock* block, std::int16_t planReference) override;

    int GetRoseRadius() const { return m_roseRadius; }
    int GetCentreX() const { return m_centreX; }
    int GetCentreY() const { return m_centreY; }
    const CompaseRose& GetRose() const { return m_rose; }
    const PfdDev& GetGlideSlope() const { return m_glideSlope; }

private:
    int m_roseRadius = 0;
    int m_centreX = 0;
    int m_centreY = 0;
    LateralDeviation m_deviation;
    CompaseRose m_rose;
    StationData m_station;
    DisplayMap m_map;
    PfdDev m_glideSlope;
};
