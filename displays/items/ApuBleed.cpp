/*
 * Stacks an arrow, a valve and a pressure box in one column and joins them with green lines.
 * OnPlaced derives the three placements from the item's own, and the draw calls read the ends of
 * the lines back from the placed parts, so moving a part needs no change to the line code. Both
 * draw calls do nothing without a surface and differ only in how they treat status 1.
 */
#include "displays/items/ApuBleed.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1124 ApuBleed.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1124 ApuBleed.h $Revision: 1.1 $";

} // namespace

ApuBleed::ApuBleed() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

void ApuBleed::OnPlaced()
{
    const ItemPlacement own = m_placement;

    ItemPlacement p = own;
    p.height = 10.0;
    // With an item height of 20 the box starts 12 below the item's top, clear of the valve, which
    // covers 3 to 9. Under a height of 14 the two would overlap.
    p.y = own.y + own.height / 2.0 + 2.0;
    m_box.SetPlacement(p);
    SystemBoxLayout layout;
    layout.fontSize = 213;
    layout.valueColumn = 20.0;
    layout.unitColumn = 65.0;
    layout.title = "BLEED";
    layout.lineCode = 0;
    layout.unitColour = DisplayColour::Cyan;
    layout.unit1 = "PSI";
    m_box.Setup(layout);
    m_boxWidth = p.width;

    // Starting again from the item's placement drops the box's height and y, which the valve must
    // not inherit.
    p = own;
    p.width = 6.0;
    p.height = 6.0;
    p.x = own.x + m_boxWidth / 2.0 - 3.0;
    p.y = own.y + 3.0;
    m_valve.SetPlacement(p);

    p = own;
    p.width = 4.0;
    p.height = 3.0;
    p.x = own.x + own.width / 2.0 - 2.0;
    // The arrow covers 5 to 2 above the item's top, so it lies outside the item's own rectangle.
    p.y = own.y - 5.0;
    m_arrow.SetPlacement(p);
    m_arrow.SetDirection(SystemTriangle::kOutlineUp);
}

void ApuBleed::DrawPressure(float pressure)
{
    SystemBoxValues values;
    // 300000 Pa gives about 43.5, to match the PSI unit set in OnPlaced.
    values.rows[0].value = pressure * kPsiPerPascal;
    values.rows[0].colour = static_cast<int>(DisplayColour::White);
    m_box.DrawValues(DisplayColour::White, values);
}

void ApuBleed::DrawArrowAndDucts()
{
    m_arrow.Draw(DisplayColour::Green);
    gdi::Point valveTop, valveBottom, arrowBottom, boxTop;
    m_valve.GetTopCentre(valveTop);
    m_valve.GetBottomCentre(valveBottom);
    m_arrow.GetBottomCentre(arrowBottom);
    m_box.GetTopCentre(boxTop);
    const unsigned thin = static_cast<unsigned>(m_lineWidth);
    m_surface->DrawLine({valveTop.x, valveTop.y, arrowBottom.x, arrowBottom.y}, thin, DisplayColour::Green);
    m_surface->DrawLine({valveBottom.x, valveBottom.y, boxTop.x, boxTop.y}, thin, DisplayColour::Green);
}

void ApuBleed::Draw(bool valveOpen, float pressure, int)
{
    if (m_surface == nullptr) {
        return;
    }
    m_valve.ShowPosition(valveOpen ? DisplayValve::kVerticalGreen : DisplayValve::kHorizontalGreen);
    DrawPressure(pressure);
    DrawArrowAndDucts();
}

void ApuBleed::DrawA320(bool valveOpen, float pressure, int status)
{
    if (m_surface == nullptr) {
        return;
    }
    m_valve.ShowPosition(valveOpen ? DisplayValve::kVerticalGreen : DisplayValve::kHorizontalGreen);
    if (status == 1) {
        m_box.DrawTitleAndText("XX", DisplayColour::Amber);
        m_box.DrawFrame(DisplayColour::Green);
    } else {
        DrawPressure(pressure);
    }
    DrawArrowAndDucts();
}
