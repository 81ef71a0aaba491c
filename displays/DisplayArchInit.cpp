/*
 * Sets up the ARC page from its rose's placement.
 */
#include "displays/DisplayArch.h"

#include "displays/NdPageLayout.h"

void DisplayArch::Initialise(const DisplayHeadInit& init)
{
    StandardHsi::Initialise(init);
    NdPage::InitialiseMap(m_map, init);
    // Comes before SetPlacement, because the rose's OnPlaced reads the form.
    m_rose.SetArcForm();
    m_rose.SetPlacement(NdPage::Placement(init, 100.0, 100.0, 0.0, 0.0));
    m_centreX = m_rose.GetCentreX();
    m_centreY = m_rose.GetNinetyPercentY();
    m_arcRadius = m_rose.GetThreeQuarterHeight();
    m_map.SetArcLayout();
}
