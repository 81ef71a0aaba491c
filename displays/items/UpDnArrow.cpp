/*
 * Lays out the up and the down arrow together at placement, so Draw can change direction from call
 * to call by choosing between stored lines.
 */
#include "displays/items/UpDnArrow.h"

#include "cockpit/BaseDisplay.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1173 UpDnArrow.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1173 UpDnArrow.h $Revision: 1.1 $";

} // namespace

UpDnArrow::UpDnArrow() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

void UpDnArrow::OnPlaced()
{
    gdi::Point t, b, l, r;
    GetTopCentre(t);
    GetBottomCentre(b);
    GetLeftCentre(l);
    GetRightCentre(r);
    const int p5 = PercentToPixels(5);
    const int p10 = PercentToPixels(10);
    m_stem = {l.x, l.y, b.x, l.y};
    // Both slopes start where the stem ends, at the item's centre.
    m_upSlope = {b.x, l.y, r.x, t.y};
    m_downSlope = {b.x, l.y, r.x, b.y};
    // Both head strokes start at the tip. With the tip at 100, 0 and p5 and p10 of 5 and 10
    // pixels, they end at 90, 0 and 95, 10; the down head mirrors this.
    m_upHead1 = {r.x, t.y, r.x - p10, t.y};
    m_upHead2 = {r.x, t.y, r.x - p5, t.y + p10};
    m_downHead1 = {r.x, b.y, r.x - p10, b.y};
    m_downHead2 = {r.x, b.y, r.x - p5, b.y - p10};
}

void UpDnArrow::Draw(bool up, gdi::ColorRef colour)
{
    if (m_surface == nullptr) {
        return;
    }
    const unsigned pen = static_cast<unsigned>(m_lineWidth);
    m_surface->DrawLine(m_stem, pen, colour);
    m_surface->DrawLine(up ? m_upSlope : m_downSlope, pen, colour);
    m_surface->DrawLine(up ? m_upHead1 : m_downHead1, pen, colour);
    m_surface->DrawLine(up ? m_upHead2 : m_downHead2, pen, colour);
}
