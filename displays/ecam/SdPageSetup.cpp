#include "displays/ecam/SdPageSetup.h"

#include <limits>

namespace SdPageSetup {

ItemPlacement Place(const DisplayInit& init, double width, double height, double x, double y)
{
    ItemPlacement placement;
    placement.width = width;
    placement.height = height;
    placement.x = x;
    placement.y = y;
    placement.scale = init.scale;
    placement.originX = init.left;
    placement.originY = init.top;
    placement.surface = init.surface;
    return placement;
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

} // namespace SdPageSetup
