#pragma once
// What every system-display page does alike: it places each member item with
// an ItemPlacement built from the unit's initialisation record (the record's
// scale, the unit's left and top as origin, its surface), places its lines by
// end points in percent, and turns the floats of its page data into ints
// through one held conversion.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayHeadInit.h"
#include "cockpit/ItemPlacement.h"
#include "displays/items/SystemLine.h"

namespace SdPageSetup {

// Width, height, x and y in percent of the design square, in this order.
ItemPlacement Place(const DisplayInit& init, double width, double height, double x, double y);

// A line from (x1, y1) to (x2, y2), in percent, made vertical or horizontal.
LineGeometryPercent Line(const DisplayInit& init, bool vertical, double x1, double y1, double x2, double y2);

// Truncation toward zero held at the int range; a value that is not a number
// gives 0.
int HeldInt(double value);

// The pixel length of n design units at the record's scale, truncated.
int Units(const DisplayInit& init, double n);

// The centre points of an item's four edges.
gdi::Point Top(BaseDisplayItem& item);
gdi::Point Bottom(BaseDisplayItem& item);
gdi::Point Left(BaseDisplayItem& item);
gdi::Point Right(BaseDisplayItem& item);

// A line between two points in pixels, drawn vertical or horizontal.
void PixelLine(SystemLine& line, const DisplayInit& init, gdi::Point from, gdi::Point to, bool vertical);
// A vertical line from a point to a y, or a horizontal one from a point to an x, in pixels.
void Vertical(SystemLine& line, const DisplayInit& init, gdi::Point from, int y);
void Horizontal(SystemLine& line, const DisplayInit& init, gdi::Point from, int x);

} // namespace SdPageSetup
