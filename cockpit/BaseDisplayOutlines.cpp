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
    m_dc->MoveTo(x, y);
    m_dc->LineTo(x - halfBase, y - height);
    m_dc->LineTo(x + halfBase, y - height);
    m_dc->LineTo(x, y);
}

void BaseDisplay::DrawRightArrowHead(int x, int y, unsigned widthClass, int length, int spread,
                                     gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    SelectPen(widthClass, colour);
    m_dc->MoveTo(x, y);
    m_dc->LineTo(x - length, y - spread);
    m_dc->MoveTo(x, y);
    m_dc->LineTo(x - length, y + spread);
}

void BaseDisplay::DrawLeftArrowHead(int x, int y, unsigned widthClass, int length, int spread,
                                    gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    SelectPen(widthClass, colour);
    m_dc->MoveTo(x, y);
    m_dc->LineTo(x + length, y - spread);
    m_dc->MoveTo(x, y);
    m_dc->LineTo(x + length, y + spread);
}

void BaseDisplay::DrawUpArrowHead(int x, int y, unsigned widthClass, int length, int spread,
                                  gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    SelectPen(widthClass, colour);
    m_dc->MoveTo(x, y);
    m_dc->LineTo(x + spread, y + length);
    m_dc->MoveTo(x, y);
    m_dc->LineTo(x - spread, y + length);
}

void BaseDisplay::DrawDownArrowHead(int x, int y, unsigned widthClass, int length, int spread,
                                    gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    SelectPen(widthClass, colour);
    m_dc->MoveTo(x, y);
    m_dc->LineTo(x + spread, y - length);
    m_dc->MoveTo(x, y);
    m_dc->LineTo(x - spread, y - length);
}

void BaseDisplay::DrawDiamond(int x, int y, unsigned widthClass, int halfHeight, int halfWidth,
                              gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    SelectPen(widthClass, colour);
    m_dc->MoveTo(x, y + halfHeight);
    m_dc->LineTo(x - halfWidth, y);
    m_dc->LineTo(x, y - halfHeight);
    m_dc->LineTo(x + halfWidth, y);
    m_dc->LineTo(x, y + halfHeight);
}
