#pragma once
// What the system-display pages draw alike: a text on black from a point with
// its colour, flags and rule colour, the green-or-amber colour of a value, and
// a double of the page data held within the float range.
#include "cockpit/BaseDisplay.h"
#include "platform/gdi/GdiTypes.h"

#include <cstdint>

namespace SdPageDraw {

// The text at the point on a black ground; the line colour is that of the
// rule and box flags.
void DrawText(BaseDisplay& surface, gdi::Point at, const char* text, gdi::ColorRef textColour,
              std::uint16_t flags, gdi::ColorRef lineColour);

// Green when normal, else amber.
gdi::ColorRef GreenIf(bool normal);

// The double held within the float range (NaN passes), so that no value of
// the page data reaches an undefined conversion.
float HeldFloat(double value);

} // namespace SdPageDraw
