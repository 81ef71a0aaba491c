/*
 * Marks the item's area with a red box and its two centre lines, using end points that OnPlaced
 * stores and Draw reuses, so placement has to come first.
 */
#include "displays/items/SdRedCross.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"

void SdRedCross::OnPlaced()
{
    gdi::Point t, b, l, r;
    GetTopCentre(t);
    GetBottomCentre(b);
    GetLeftCentre(l);
    GetRightCentre(r);
    m_vertical = {t.x, t.y, b.x, b.y};
    m_horizontal = {l.x, l.y, r.x, r.y};
    m_rect = GetRect();
}

void SdRedCross::Draw()
{
    if (m_surface == nullptr) {
        return;
    }
    m_surface->DrawRect(m_rect, 1, DisplayColour::Red);
    const unsigned pen = static_cast<unsigned>(m_lineWidth);
    m_surface->DrawLine(m_vertical, pen, DisplayColour::Red);
    m_surface->DrawLine(m_horizontal, pen, DisplayColour::Red);
}
