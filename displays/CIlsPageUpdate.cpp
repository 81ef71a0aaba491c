/*
 * Draws the ILS rose page from the block's ILS values, provided the rose frame could be drawn.
 */
#include "displays/DisplayIls.h"

#include "core/Limiters.h"

void DisplayIls::Update(const NdOutputBlock* block, std::int16_t)
{
    if (!DrawRoseFrame(block)) {
        return;
    }
    const NdRoseIlsArea& ils = block->roseIls;

    LateralDeviationInput deviation{};
    // Limits come first and last: 2.3 is drawn at 1.6, keeping the bar on its scale.
    deviation.deviation = Clamp(-1.6, ils.locDeviation, 1.6);
    deviation.course = ils.ilsCourseFloat;
    deviation.deviationValid = ils.ilsValid;
    DrawCourse(*block, deviation, 1 /* magenta */, ils.ilsIdent, ils.ilsValue);

    m_glideSlope.DrawScaleAndPointerIf(ils.glideDeviation, ils.ilsValid != 0);

    m_map.DrawRadioDataIls(m_surface, GetSide());
    DrawPointers(*block, ils.pointers);
}
