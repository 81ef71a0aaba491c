#pragma once
// A bitmap strip that BaseDisplay::BlitStrip and BaseDisplay::BlitRollingDigit
// copy a window of: the altitude tape's scale and its rolling digit drums.
#include "platform/gdi/GdiTypes.h"

namespace gdi {
class Bitmap;
class DeviceContext;
} // namespace gdi

struct StripBitmap
{
    const gdi::DeviceContext* source = nullptr; // memory context holding the strip (not owned)
    const gdi::Bitmap* bitmap = nullptr;        // the strip; only its size is used (not owned)
    const gdi::Rect* destination = nullptr;     // where the window goes on the surface (not owned)
    double referenceValue = 0.0;                // the value shown at the strip's origin
    double span = 0.0;                          // the range of values the destination shows
    int pixelsPerUnit = 0;
    bool vertical = false;   // true for a strip that scrolls up and down
    double rollWindow = 0.0; // rolling digits: the part of each period in which the digit rolls
    double period = 0.0;     // rolling digits: the value step of one digit
};
