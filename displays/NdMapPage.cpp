/*
 * Feeds one frame's ND block to the rose and the moving map, which share the page's centre.
 * ReadRose only stores the rose input, while DrawMapAndAircraft draws at once: the map first, then
 * the cross-track error, lubber line and aircraft symbol, so that these lie over it.
 */
#include "displays/NdMapPage.h"

#include "core/record/NdOutputBlock.h"
#include "displays/NdPageLayout.h"

void NdMapPage::SetMapSide(int side)
{
    m_map.SetSide(side);
}

void NdMapPage::RegisterItemRevisions()
{
    m_rose.RegisterRevisions();
    m_map.RegisterRevisions();
}

void NdMapPage::ReadRose(const NdOutputBlock& block, int radius, bool arcForm)
{
    const double symbols[3] = {GetPageValue(1), GetPageValue(2), GetPageValue(3)};
    // A flagged track suppresses the line as well.
    m_roseInput = NdPage::MakeRoseInput(block, m_centreX, m_centreY, radius, symbols, arcForm,
                                        block.lateralNav == 0 && block.trackInvalid == 0);
}

void NdMapPage::DrawMapAndAircraft(const NdOutputBlock& block, int radius)
{
    m_map.Draw(NdPage::MakeMapInput(block, m_centreX, m_centreY, radius, block.latitude, block.longitude,
                                    NdPage::MapHeading(block), m_surface));
    SetMapPartial(m_map.IsMapPartial() != 0);

    if (block.lateralNav != 0) {
        m_map.DrawCrossTrack();
    }
    if (block.headingInvalid == 0) {
        m_rose.DrawLubberLine();
        m_rose.DrawAircraftSymbol();
    }
}
