#pragma once
// What the door pages of both families place and draw alike: the fuselage
// plan view (nose and tail parts, side lines, slanted wings and the black
// body between them), the door boxes with their "CABIN", "CARGO" and "SLIDE"
// labels, and the cockpit oxygen pressure.
#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayHeadInit.h"
#include "cockpit/TextBox.h"
#include "displays/items/DisplayPartElipse.h"
#include "displays/items/DisplaySdValue.h"
#include "displays/items/SystemBox.h"
#include "displays/items/SystemLine.h"
#include "platform/gdi/GdiTypes.h"

#include <cstdint>

namespace SdDoors {

// Nose parts 1 and 2, tail parts 3 and 4.
using Parts = DisplayPartElipse[4];
// Left and right.
using Lines = SystemLine[2];

// The nose and tail parts in their places.
void PlaceParts(const DisplayInit& init, Parts& parts);
// The side lines from the nose to the tail, the wings from the wing root
// (320 design units down) to the wing tips at 100 and 700 across and
// wingTipY down; the body is the rectangle between the side lines.
void PlaceFuselage(const DisplayInit& init, Parts& parts, Lines& sideLines, Lines& wingLines, int wingTipY,
                   gdi::Rect& body);
void DrawFuselage(BaseDisplay& surface, Parts& parts, const gdi::Rect& body, Lines& sideLines,
                  Lines& wingLines);

// A door box at x, y (percent, 4 % high) with its rectangle and the points
// of its slide label and its door label, left of a left box, else right.
void PlaceDoor(const DisplayInit& init, SystemBox& box, double x, double y, double width, bool left,
               int slideTextWidth, int cargoTextWidth, gdi::Rect& rect, gdi::Point& slideLabel,
               gdi::Point& doorLabel);
// An open door is filled amber with its "CABIN" or "CARGO" label, a closed
// one framed green with "SLIDE" (or a blank where it has no slide text) when
// its slide is armed.
void DrawDoor(BaseDisplay& surface, SystemBox& box, const gdi::Rect& rect, gdi::Point slideLabel,
              gdi::Point doorLabel, bool open, bool slideArmed, bool left, bool cargo, bool noSlideText);
void DrawLabel(BaseDisplay& surface, gdi::Point at, const char* text, gdi::ColorRef colour);

// "CKPT OXY" in "PSI" and, when it is shown, "VS" in "FT/MIN".
void PlaceCabinVs(const DisplayInit& init, TextBox& label, DisplaySdValue& value, TextBox& units);
void PlaceOxygen(const DisplayInit& init, TextBox& label, DisplaySdValue& value, TextBox& units);
// The two oxygen words hold the pressure in pascals as one double; the value
// is amber at 1400 psi or less or when the oxygen is not normal.
void DrawOxygen(TextBox& label, DisplaySdValue& value, TextBox& units, const std::int32_t (&words)[2],
                bool oxyNormal, double psiPerPascal);

} // namespace SdDoors
