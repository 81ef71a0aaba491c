/*
 * Builds the placement and line records of the pages from the unit's scale, origin and surface,
 * and reads edge points back from placed items. A page places its items first, takes their edge
 * points, and then joins those with the pixel line functions. Percent lines need no placed item,
 * as their ends are given directly.
 */
#include "displays/ecam/SdPageSetup.h"

#include <limits>

namespace SdPageSetup {

ItemPlacement Place(const DisplayInit& init, double width, double height, double x, double y)
{
    return PlacementOn(init, width, height, x, y);
}

LineGeometryPercent Line(const DisplayInit& init, bool vertical, double x1, double y1, double x2, double y2)
{
    LineGeometryPercent line;
    line.vertical = vertical;
    line.x1 = x1;
    line.y1 = y1;
    line.x2 = x2;
    line.y2 = y2;
    line.scale = init.scale;
    line.originX = init.left;
    line.originY = init.top;
    line.surface = init.surface;
    return line;
}

int HeldInt(double value)
{
    // NaN is the one value that differs from itself. It has to be caught first, because it would
    // pass both range tests and reach a cast that is undefined for it.
    if (!(value == value)) {
        return 0;
    }
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

int Units(const DisplayInit& init, double n)
{
    return HeldInt(n * init.scale);
}

// This and the next three return the point that the item gives through a reference, so it can be
// used directly inside a call.
gdi::Point Top(BaseDisplayItem& item)
{
    gdi::Point p;
    item.GetTopCentre(p);
    return p;
}
gdi::Point Bottom(BaseDisplayItem& item)
{
    gdi::Point p;
    item.GetBottomCentre(p);
    return p;
}
gdi::Point Left(BaseDisplayItem& item)
{
    gdi::Point p;
    item.GetLeftCentre(p);
    return p;
}
gdi::Point Right(BaseDisplayItem& item)
{
    gdi::Point p;
    item.GetRightCentre(p);
    return p;
}

void PixelLine(SystemLine& line, const DisplayInit& init, gdi::Point from, gdi::Point to, bool vertical)
{
    line.SetGeometry(LineGeometry{init.scale, from.x, from.y, to.x, to.y, vertical, init.surface});
}

// A vertical line from a point to a y, or a horizontal one from a point to an x.
void Vertical(SystemLine& line, const DisplayInit& init, gdi::Point from, int y)
{
    // The second end reuses the x of the first, so the line cannot slant.
    PixelLine(line, init, from, {from.x, y}, true);
}
void Horizontal(SystemLine& line, const DisplayInit& init, gdi::Point from, int x)
{
    PixelLine(line, init, from, {x, from.y}, false);
}

} // namespace SdPageSetup
