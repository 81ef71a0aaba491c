/*
 * Sets up the page's rose first and then its map.
 */
#include "displays/DisplayVor.h"

#include "displays/NdPageLayout.h"

void DisplayVor::Initialise(const DisplayHeadInit& init)
{
    InitialiseRose(init, 80.0);
    NdPage::InitialiseMap(m_map, init);
}
