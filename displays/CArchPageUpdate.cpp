/*
 * Draws one frame of the arc page, rose first, then map and aircraft, with message and wind on
 * top.
 */
#include "displays/DisplayArch.h"

#include "core/record/NdOutputBlock.h"

void DisplayArch::Update(const NdOutputBlock* block, std::int16_t)
{
    if (block == nullptr || m_surface == nullptr) {
        return;
    }
    ReadWind(block);

    // Fills m_roseInput, whose heading the labels need next.
    ReadRose(*block, m_arcRadius, true);
    m_rose.DrawArcLabels(m_centreX, m_centreY, m_roseInput.heading);
    m_rose.DrawRose(m_roseInput);

    DrawMapAndAircraft(*block, m_arcRadius);
    DrawMessage(block);
    DrawWind();
}
