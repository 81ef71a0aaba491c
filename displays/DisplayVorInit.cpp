#include "displays/DisplayVor.h"

#include "displays/NdPageLayout.h"

void DisplayVor::Initialise(const DisplayHeadInit& init)
{
    StandardHsi::Initialise(init);
    m_deviation.SetPlacement(NdPage::Placement(init, 100.0, 100.0, 0.0, 0.0));
    m_rose.SetPlacement(NdPage::Placement(init, 100.0, 100.0, 0.0, 0.0));
    m_centreX = m_rose.GetCentreX();
    m_centreY = m_rose.GetCentreY();
    m_roseRadius = m_rose.PercentToPixels(38);
    m_station.SetPlacement(NdPage::Placement(init, 25.0, 12.0, 80.0, 0.0));
    NdPage::InitialiseMap(m_map, init);
}
