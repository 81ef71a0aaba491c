/*
 * Draws one frame of the nav page: rose, then map and aircraft, with wind and message last.
 */
#include "displays/DisplayNav.h"

#include "core/record/NdOutputBlock.h"

void DisplayNav::Update(const NdOutputBlock* block, std::int16_t)
{
    if (block == nullptr || m_surface == nullptr) {
        return;
    }
    ReadWind(block);

    ReadRose(*block, m_roseRadius, false);
    m_rose.DrawRose(m_roseInput);

    DrawMapAndAircraft(*block, m_roseRadius);
    DrawWind();
    DrawMessage(block);
}
