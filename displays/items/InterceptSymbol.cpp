/*
 * Builds a stepped arrow from seven strokes that end at the right edge of its rectangle. OnPlaced
 * fixes the proportions once; Draw moves the rectangle to the map point and derives the strokes
 * from its edge centres.
 */
#include "displays/items/InterceptSymbol.h"

#include "cockpit/BaseDisplay.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1174 InterceptSymbol.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1174 InterceptSymbol.h $Revision: 1.1 $";

} // namespace

InterceptSymbol::InterceptSymbol() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

InterceptSymbol::~InterceptSymbol() = default;

void InterceptSymbol::OnPlaced()
{
    m_width = m_right - m_left;
    m_height = m_bottom - m_top;
    m_a = m_width / 3;
    m_b = m_a / 3;
    m_c = m_height / 4;
}

void InterceptSymbol::Draw(int x, int y, int colour)
{
    // With width 90 and height 40, a point at (200, 100) puts the tip at (200, 140).
    MoveRectTo(x - m_width, y + m_height / 2);
    gdi::Point l, r, t, b;
    GetLeftCentre(l);
    GetRightCentre(r);
    GetTopCentre(t);
    GetBottomCentre(b);
    const int a = m_a;
    m_strokes[0] = {l.x, l.y, l.x + a, l.y};
    m_strokes[1] = {l.x + a, l.y, l.x + a, t.y};
    m_strokes[2] = {l.x + a, t.y, l.x + 2 * a, b.y};
    m_strokes[3] = {l.x + 2 * a, b.y, l.x + 2 * a, l.y};
    // Ends at r.x rather than l.x + 3 * a, so this stroke absorbs the remainder when the width is
    // not divisible by 3.
    m_strokes[4] = {l.x + 2 * a, l.y, r.x, l.y};
    m_strokes[5] = {r.x, l.y, r.x - m_b, l.y - m_c};
    m_strokes[6] = {r.x, l.y, r.x - m_b, l.y + m_c};
    // Tested only after the strokes are stored, so GetStroke is current even without a surface.
    if (m_surface == nullptr) {
        return;
    }
    for (const DisplayLine& stroke : m_strokes) {
        m_surface->DrawLine(stroke, static_cast<unsigned>(m_lineWidth), static_cast<gdi::ColorRef>(colour));
    }
}
