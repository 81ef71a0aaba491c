#include "displays/DisplayArch.h"

#include "displays/NdPageLayout.h"

void DisplayArch::Update(const NdOutputBlock* block, std::int16_t)
{
    if (block == nullptr || m_surface == nullptr) {
        return;
    }
    ReadWind(block);

    const double symbols[3] = {GetPageValue(1), GetPageValue(2), GetPageValue(3)};
    m_roseInput = NdPage::MakeRoseInput(*block, m_centreX, m_centreY, m_arcRadius, symbols, true,
                                        block->lateralNav == 0 && block->trackInvalid == 0);
    m_rose.DrawArcLabels(m_centreX, m_centreY, m_roseInput.heading);
    m_rose.DrawRose(m_roseInput);

    m_map.Draw(NdPage::MakeMapInput(*block, m_centreX, m_centreY, m_arcRadius, block->latitude,
                                    block->longitude, NdPage::MapHeading(*block), m_surface));
    SetMapPartial(m_map.IsMapPartial() != 0);

    if (block->lateralNav != 0) {
        m_map.DrawCrossTrack();
    }
    if (block->headingInvalid == 0) {
        m_rose.DrawLubberLine();
        m_rose.DrawAircraftSymbol();
    }
    DrawMessage(block);
    DrawWind();
}
