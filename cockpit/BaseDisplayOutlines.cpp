// Outline triangles, arrow heads and the diamond of the drawing surface:
// pen moves and line segments, never filled.
#include "cockpit/BaseDisplay.h"

void BaseDisplay::DrawLeftTriangle(int x, int y, unsigned widthClass, int length, int spread,
                                   gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    SelectPen(widthClass, colour);
    m_dc->MoveTo(x, y);
    // (x, y) is the tip; the base stands at x + length and reaches spread to both sides, so its
    // full height is 2 * spread.
    m_dc->LineTo(x + length, y - spread);
    m_dc->LineTo(x + length, y + spread);
    m_dc->LineTo(x, y);
}

void BaseDisplay::DrawHalfTriangle(bool upper, int x, int y, unsigned widthClass, int length, int height,
                                   gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    SelectPen(widthClass, colour);
    m_dc->MoveTo(x, y);
    // The edge along y is not drawn: the strokes are the slope and the upright back to y.
    m_dc->LineTo(x + length, upper ? y - height : y + height);
    m_dc->LineTo(x + length, y);
}

void BaseDisplay::DrawUpTriangle(int x, int y, unsigned widthClass, int height, int halfBase,
                                 gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    SelectPen(widthClass, colour);
    // Unlike in the down triangle, (x, y) is the middle of the base, not the tip.
    m_dc->MoveTo(x - halfBase, y);
    m_dc->LineTo(x, y - height);
    m_dc->LineTo(x + halfBase, y);
    m_dc->LineTo(x - halfBase, y);
}

void BaseDisplay::DrawDownTriangle(int x, int y, unsigned widthClass, int height, int halfBase,
                                   gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    SelectPen(widthClass, colour);
    // The lower tip is (x, y); height 10 and halfBase 4 at (50, 50) give the upper corners (46,
    // 40) and (54, 40).
    m_dc->MoveTo(x, y);
    m_dc->LineTo(x - halfBase, y - height);
    m_dc->LineTo(x + halfBase, y - height);
    m_dc->LineTo(x, y);
}

// Two strokes from the tip (x, y) to the barb ends: the open arrow heads.
void BaseDisplay::DrawBarbs(int x, int y, int x1, int y1, int x2, int y2, unsigned widthClass,
                            gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    SelectPen(widthClass, colour);
    m_dc->MoveTo(x, y);
    m_dc->LineTo(x1, y1);
    // LineTo has moved the pen position to the first barb's end, so it goes back to the tip;
    // otherwise the second stroke would join the two ends.
    m_dc->MoveTo(x, y);
    m_dc->LineTo(x2, y2);
}

void BaseDisplay::DrawRightArrowHead(int x, int y, unsigned widthClass, int length, int spread,
                                     gdi::ColorRef colour)
{
    DrawBarbs(x, y, x - length, y - spread, x - length, y + spread, widthClass, colour);
}

void BaseDisplay::DrawLeftArrowHead(int x, int y, unsigned widthClass, int length, int spread,
                                    gdi::ColorRef colour)
{
    DrawBarbs(x, y, x + length, y - spread, x + length, y + spread, widthClass, colour);
}

void BaseDisplay::DrawUpArrowHead(int x, int y, unsigned widthClass, int length, int spread,
                                  gdi::ColorRef colour)
{
    // For vertical arrows length runs along y and spread along x: a tip at (100, 50) with 3 and 3
    // gives the barb ends (103, 53) and (97, 53).
    DrawBarbs(x, y, x + spread, y + length, x - spread, y + length, widthClass, colour);
}

void BaseDisplay::DrawDownArrowHead(int x, int y, unsigned widthClass, int length, int spread,
                                    gdi::ColorRef colour)
{
    DrawBarbs(x, y, x + spread, y - length, x - spread, y - length, widthClass, colour);
}

void BaseDisplay::DrawDiamond(int x, int y, unsigned widthClass, int halfHeight, int halfWidth,
                              gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    SelectPen(widthClass, colour);
    // (x, y) is the centre. Starting and ending at the bottom corner closes the shape; the half
    // sizes are passed height first.
    m_dc->MoveTo(x, y + halfHeight);
    m_dc->LineTo(x - halfWidth, y);
    m_dc->LineTo(x, y - halfHeight);
    m_dc->LineTo(x + halfWidth, y);
    m_dc->LineTo(x, y + halfHeight);
}
