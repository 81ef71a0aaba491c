#pragma once
// Placements shared by the SD gauge items that carry a DisplayDial with
// their texts: the dial as a square as wide as the item, its top edge one
// third down the item, and the small members placed in percent of the item
// rectangle.
#include "cockpit/ItemPlacement.h"
#include "cockpit/ItemPlacementInRect.h"
#include "platform/gdi/GdiTypes.h"

class BaseDisplay;

namespace sdgauge {

// The dial of an item widthPercent wide (percent of the design square).
ItemPlacement DialPlacement(const gdi::Rect& item, double widthPercent, double scale, BaseDisplay* surface);

// A member at (x %, y %) of the item rectangle, size % square; centred
// horizontally ignores x.
ItemPlacementInRect MemberPlacement(const gdi::Rect& item, double x, double y, bool centred, double size,
                                    double scale, BaseDisplay* surface);

} // namespace sdgauge
