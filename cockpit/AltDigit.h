#pragma once
// Stand-in for one rolling digit of the altitude window, an item of the
// display-items library not built yet: it keeps what the altitude tape gives
// it and draws nothing.
#include "cockpit/BaseDisplayItem.h"

namespace gdi {
class DeviceContext;
}

struct AltDigitGeometry
{
    gdi::Rect window; // item coordinates, without the unit origin
    double scale = 0.0;
    int placeValue = 0; // 100, 1000 or 10000
    double firstParameter = 0.0;
    double secondParameter = 0.0;
    int pixelsPerDigit = 0;
    int flag = 0;
    double rollSpan = 0.0;
    int originX = 0;
    int originY = 0;
};

class AltDigit : public BaseDisplayItem
{
public:
    AltDigit() = default;
    void SetBitmapId(int id) { m_bitmapId = id; }
    void AttachBitmap(gdi::DeviceContext* dc) { m_memory = dc; }
    void SetSurface(BaseDisplay* surface) { m_surface = surface; }
    void SetGeometry(const AltDigitGeometry& geometry) { m_geometry = geometry; }
    void Draw(double) {}

private:
    using BaseDisplayItem::Draw;
    int m_bitmapId = 0;
    gdi::DeviceContext* m_memory = nullptr;
    AltDigitGeometry m_geometry;
};
