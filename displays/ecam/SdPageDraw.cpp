/*
 * Stateless helpers that the pages call while drawing, to put text on the surface and to prepare
 * values for it.
 */
#include "displays/ecam/SdPageDraw.h"

#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"

#include <limits>

namespace SdPageDraw {

void DrawText(BaseDisplay& surface, gdi::Point at, const char* text, gdi::ColorRef textColour,
              std::uint16_t flags, gdi::ColorRef lineColour)
{
    surface.DrawTextRecord(TextOnBlack(at, text, textColour, flags, lineColour));
}

gdi::ColorRef GreenIf(bool normal)
{
    return normal ? DisplayColour::Green : DisplayColour::Amber;
}

float HeldFloat(double value)
{
    constexpr double kMax = std::numeric_limits<float>::max();
    if (value > kMax) {
        return std::numeric_limits<float>::max();
    }
    if (value < -kMax) {
        return -std::numeric_limits<float>::max();
    }
    // Only values in range and NaN get here, as NaN fails both comparisons. A value such as 1e39
    // has already returned as the largest float.
    return static_cast<float>(value);
}

} // namespace SdPageDraw
