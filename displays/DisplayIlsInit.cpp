/*
 * Sets up the rose first, then the glide-slope scale's range and placement, and last the inherited
 * map.
 */
#include "displays/DisplayIls.h"

#include "displays/NdPageLayout.h"

void DisplayIls::Initialise(const DisplayHeadInit& init)
{
    InitialiseRose(init, 84.0);

    m_glideSlope.SetRange(-0.8, 0.8, 4);
    ItemPlacement glide = NdPage::Placement(init, 5.0, 70.0, 95.0, 15.0);
    glide.options[1] = 1;
    m_glideSlope.SetPlacement(glide);

    NdPage::InitialiseMap(m_map, init);
}
