#include "displays/DisplayIls.h"

#include "displays/NdPageLayout.h"

void DisplayIls::Initialise(const DisplayHeadInit& init)
{
    StandardHsi::Initialise(init);
    m_deviation.SetPlacement(NdPage::Placement(init, 100.0, 100.0, 0.0, 0.0));
    m_rose.SetPlacement(NdPage::Placement(init, 100.0, 100.0, 0.0, 0.0));
    m_centreX = m_rose.GetCentreX();
    m_centreY = m_rose.GetCentreY();
    m_roseRadius = m_rose.PercentToPixels(38);
    m_station.SetPlacement(NdPage::Placement(init, 25.0, 12.0, 84.0, 0.0));

    m_glideSlope.SetRange(-0.8, 0.8, 4);
    ItemPlacement glide = NdPage::Placement(init, 5.0, 70.0, 95.0, 15.0);
    glide.options[1] = 1;
    m_glideSlope.SetPlacement(glide);

    NdPage::InitialiseMap(m_map, init);
}
