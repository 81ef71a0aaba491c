/*
 * Sets up the base page and the map first, then spans the rose over the whole area and takes the
 * centre and radius from it.
 */
#include "displays/DisplayNav.h"

#include "displays/NdPageLayout.h"

void DisplayNav::Initialise(const DisplayHeadInit& init)
{
    StandardHsi::Initialise(init);
    NdPage::InitialiseMap(m_map, init);
    m_rose.SetPlacement(NdPage::Placement(init, 100.0, 100.0, 0.0, 0.0));
    m_centreX = m_rose.GetCentreX();
    m_centreY = m_rose.GetCentreY();
    m_roseRadius = m_rose.PercentToPixels(38);
}
