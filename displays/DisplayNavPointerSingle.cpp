// The single pointer of the first bearing source: the head line, an
// arrowhead, a tail chevron pointing the same way and the inner and tail
// lines.
#include "displays/DisplayNavPointer.h"

#include "cockpit/BaseDisplay.h"

const char* const DisplayNavPointer::kSingleRevision =
    "%Z% KW-P-0001-02 ZZ-DISPLAYS-003 DisplayNavPointerSingle.cpp $Revision: 1.1 $";

void DisplayNavPointer::DrawSingle()
{
    const gdi::ColorRef colour = Colour(m_first);
    const double head = Direction(m_first);
    const double tail = head + 180.0;

    LineAlong(m_outer, m_p1, head, colour);

    const gdi::Point tip = Along(m_p1, head);
    const gdi::Point left = Along(m_p1 - m_d, head + m_angle);
    const gdi::Point right = Along(m_p1 - m_d, head - m_angle);
    Line(tip, left, colour);
    Line(tip, right, colour);
    Line(left, right, colour);

    const gdi::Point chevronTip = Along(m_p1 - 2 * m_d, tail);
    const gdi::Point chevronLeft = Along(m_p1 - m_d, tail + m_angle);
    const gdi::Point chevronRight = Along(m_p1 - m_d, tail - m_angle);
    Line(chevronTip, chevronLeft, colour);
    Line(chevronTip, chevronRight, colour);
    Line(chevronLeft, chevronRight, colour);

    LineAlong(m_inner, m_p2, head, colour);
    LineAlong(m_inner, m_outer - 2 * m_d, tail, colour);
    LineAlong(m_outer - m_d, m_outer, tail, colour);
}
