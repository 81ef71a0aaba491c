#pragma once
// The ROSE ILS page of the navigation display: the heading rose with the ILS
// course pointer and its deviation bar, the station column, the glide-slope
// scale, the bearing pointers and their text blocks. Its map is kept for the pointers and text
// blocks of its base; the map itself is not drawn.
#include "displays/RoseNavaidPage.h"
#include "displays/items/PfdDev.h"

#include <cstdint>

class DisplayIls : public RoseNavaidPage
{
public:
    DisplayIls();
    ~DisplayIls() override;

    void RegisterRevisions() override;
    void Initialise(const DisplayHeadInit& init) override;
    void Update(const NdOutputBlock* block, std::int16_t planReference) override;

    const PfdDev& GetGlideSlope() const { return m_glideSlope; }

private:
    PfdDev m_glideSlope;
};
