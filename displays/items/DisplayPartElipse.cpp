/*
 * Draws part of the ellipse that fills the item rectangle. OnPlaced stores the four corners, and
 * Draw picks two of them as the directions, seen from the centre, in which the arc starts and
 * ends.
 */
#include "displays/items/DisplayPartElipse.h"

#include "cockpit/BaseDisplay.h"

namespace {

const char* const kSourceRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1151 DisplayPartElipse.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1151 DisplayPartElipse.h $Revision: 1.1 $";

} // namespace

DisplayPartElipse::DisplayPartElipse() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

DisplayPartElipse::~DisplayPartElipse() = default;

void DisplayPartElipse::OnPlaced()
{
    const gdi::Rect r = GetRect();
    m_topLeft = {r.left, r.top};
    m_topRight = {r.right, r.top};
    m_bottomLeft = {r.left, r.bottom};
    m_bottomRight = {r.right, r.bottom};
}

void DisplayPartElipse::Draw(int part, int colour)
{
    if (!m_surface) {
        return;
    }
    // These initial values are the result for an unlisted part code, which therefore gives the
    // left quarter.
    gdi::Point start = m_topLeft;
    gdi::Point end = m_bottomLeft;
    switch (part) {
    case 0:
        // The order of the two points matters: swapped, they would select the complementary arc,
        // here the lower-right half.
        start = m_topRight;
        end = m_bottomLeft;
        break;
    case 1:
        start = m_bottomRight;
        end = m_topLeft;
        break;
    case 2:
        start = m_topLeft;
        end = m_topRight;
        break;
    case 3:
        start = m_bottomLeft;
        end = m_bottomRight;
        break;
    default:
        break;
    }
    m_surface->DrawArc(GetRect(), start, end, static_cast<unsigned>(m_thickLineWidth),
                       static_cast<gdi::ColorRef>(colour));
}
