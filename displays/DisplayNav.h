#pragma once
// The ROSE NAV page of the navigation display: the heading rose over the
// moving map with the flight plan, the cross-track error in NAV, the lubber
// line and the aircraft symbol.
#include "displays/NdMapPage.h"

#include <cstdint>

class DisplayNav : public NdMapPage
{
public:
    DisplayNav();
    ~DisplayNav() override;

    void RegisterRevisions() override;
    void Initialise(const DisplayHeadInit& init) override;
    void Update(const NdOutputBlock* block, std::int16_t planReference) override;
    void SetRouteData(const NdOutputBlock* block) override;

    int GetRoseRadius() const { return m_roseRadius; }

private:
    int m_roseRadius = 0;
};
