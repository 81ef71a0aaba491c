#pragma once
// The ARC page of the navigation display: the 90-degree heading arc low on
// the display with the moving map ahead of the aircraft.
#include "displays/NdMapPage.h"

#include <cstdint>

class DisplayArch : public NdMapPage
{
public:
    DisplayArch();
    ~DisplayArch() override;

    void RegisterRevisions() override;
    void Initialise(const DisplayHeadInit& init) override;
    void Update(const NdOutputBlock* block, std::int16_t planReference) override;

    int GetArcRadius() const { return m_arcRadius; }

private:
    int m_arcRadius = 0;
};
