#pragma once
// The colour values of the displays (0x00BBGGRR). The drawing surface knows
// exactly these; any other value draws red.
#include "platform/gdi/GdiTypes.h"

namespace DisplayColour {

constexpr gdi::ColorRef White = 0xFFFFFF;     // 255, 255, 255
constexpr gdi::ColorRef Cyan = 0xFFE682;      // 130, 230, 255
constexpr gdi::ColorRef Blue = 0xFF0000;      // 0, 0, 255
constexpr gdi::ColorRef SkyBlue = 0xFAB478;   // 120, 180, 250
constexpr gdi::ColorRef Amber = 0x2D8DFB;     // 251, 141, 45
constexpr gdi::ColorRef Yellow = 0x46EBFF;    // 255, 235, 70
constexpr gdi::ColorRef Red = 0x0000FF;       // 255, 0, 0
constexpr gdi::ColorRef Magenta = 0xD30ED3;   // 211, 14, 211
constexpr gdi::ColorRef Green = 0x00FF00;     // 0, 255, 0
constexpr gdi::ColorRef Black = 0x000000;     // 0, 0, 0
constexpr gdi::ColorRef Grey = 0x6E6E6E;      // 110, 110, 110
constexpr gdi::ColorRef LightGrey = 0xAAAAAA; // 170, 170, 170

} // namespace DisplayColour
