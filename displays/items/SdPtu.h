#pragma once
// The power-transfer-unit symbol of the hydraulic page: three arrow
// triangles on a line across the item, a half-ellipse under the line between
// the first two and the "PTU" text between the last two. The code tells the
// direction of transfer or that the unit is off or failed.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayLine.h"
#include "displays/items/SystemTriangle.h"
#include "platform/gdi/GdiTypes.h"

class SdPtu : public BaseDisplayItem
{
public:
    SdPtu() = default;
    ~SdPtu() = default;

    void OnPlaced() override;
    // 1 idle (outline arrows, green), 2 transfer to the right, 3 to the left
    // (filled arrows, green); any other code the idle shape in amber.
    void Draw(int code);

    const SystemTriangle& GetTriangle(int i) const
    {
        return i == 0 ? m_triangle1 : i == 1 ? m_triangle2 : m_triangle3;
    }
    DisplayLine GetLine(int i) const { return m_lines[i]; }
    gdi::Rect GetArcRect() const { return m_arcRect; }
    gdi::Point GetArcStart() const { return m_arcStart; }
    gdi::Point GetLabelPoint() const { return m_labelPoint; }

private:
    gdi::Point m_labelPoint;
    SystemTriangle m_triangle1;
    SystemTriangle m_triangle2;
    SystemTriangle m_triangle3;
    DisplayLine m_lines[4];
    gdi::Rect m_arcRect;
    gdi::Point m_arcStart;
    gdi::Point m_arcEnd;
    gdi::Rect m_box;
};
