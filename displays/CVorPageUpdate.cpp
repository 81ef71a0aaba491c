/*
 * Draws one VOR page frame in order: rose frame, course with deviation, radio data, pointers; a
 * refused rose frame ends it.
 */
#include "displays/DisplayVor.h"

#include "core/Limiters.h"

void DisplayVor::Update(const NdOutputBlock* block, std::int16_t)
{
    if (!DrawRoseFrame(block)) {
        return;
    }
    const NdRoseVorArea& vor = block->roseVor;

    LateralDeviationInput deviation{};
    // A deviation of 12.5 is drawn as 10.0, and -12.5 as -10.0.
    deviation.deviation = Clamp(-10.0, static_cast<double>(vor.vorDeviation), 10.0);
    deviation.course = vor.vorCourse;
    deviation.isVor = 1;
    deviation.deviationValid = vor.vorValid;
    deviation.toFlag = vor.vorStatus;
    DrawCourse(*block, deviation, 2 /* white */, vor.vorIdent, vor.vorFrequency);

    m_map.DrawRadioDataVor(m_surface, GetSide());
    DrawPointers(*block, vor.pointers);
}
