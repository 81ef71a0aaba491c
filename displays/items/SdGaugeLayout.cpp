#include "displays/items/SdGaugeLayout.h"

namespace sdgauge {

ItemPlacement DialPlacement(const gdi::Rect& item, double widthPercent, double scale, BaseDisplay* surface)
{
    ItemPlacement p;
    p.width = widthPercent;
    p.height = widthPercent;
    p.x = 0.0;
    p.y = 0.0;
    p.scale = scale;
    p.originX = item.left;
    p.originY = item.top + (item.bottom - item.top) * 10 / 30;
    p.surface = surface;
    return p;
}

ItemPlacementInRect MemberPlacement(const gdi::Rect& item, double x, double y, bool centred, double size,
                                    double scale, BaseDisplay* surface)
{
    ItemPlacementInRect p;
    p.centreHorizontally = centred;
    p.left = item.left;
    p.top = item.top;
    p.right = item.right;
    p.bottom = item.bottom;
    p.width = size;
    p.height = size;
    p.x = x;
    p.y = y;
    p.scale = scale;
    p.originX = item.left;
    p.originY = item.top;
    p.surface = surface;
    return p;
}

} // namespace sdgauge
