#include "displays/items/SdGaugeLayout.h"

namespace sdgauge {

ItemPlacement DialPlacement(const gdi::Rect& item, double widthPercent, double scale, BaseDisplay* surface)
{
    return MakePlacement(widthPercent, widthPercent, 0.0, 0.0, scale, item.left,
                         item.top + (item.bottom - item.top) * 10 / 30, surface);
}

ItemPlacementInRect MemberPlacement(const gdi::Rect& item, double x, double y, bool centred, double size,
                                    double scale, BaseDisplay* surface)
{
    return PlacementInRect(item, size, size, x, y, scale, surface, centred);
}

} // namespace sdgauge
