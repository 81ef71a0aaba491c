#pragma once
// The ROSE VOR page of the navigation display: the heading rose with the VOR
// course pointer and its deviation bar, the station column, the bearing
// pointers and their text blocks. Its map is kept for the pointers and text
// blocks of its base; the map itself is not drawn.
#include "displays/RoseNavaidPage.h"

#include <cstdint>

class DisplayVor : public RoseNavaidPage
{
public:
    DisplayVor();
    ~DisplayVor() override;

    void RegisterRevisions() override;
    void Initialise(const DisplayHeadInit& init) override;
    void Update(const NdOutputBlock* block, std::int16_t planReference) override;
};
