// Filled triangles inside a rectangle, chosen by a direction code.
#include "cockpit/BaseDisplay.h"

#include "cockpit/DisplayColours.h"

void BaseDisplay::FillTriangle(const gdi::Rect& rect, int direction, gdi::ColorRef colour)
{
    FillTriangleWidth(rect, 1, direction, colour);
}

void BaseDisplay::FillTriangleWidth(const gdi::Rect& rect, unsigned widthClass, int direction,
                                    gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    const int l = rect.left;
    const int t = rect.top;
    const int r = rect.right;
    const int b = rect.bottom;
    // The midpoints truncate, so with an odd width the apex falls just left of the exact middle: l
    // = 10 and r = 21 give mx = 15.
    const int mx = l + (r - l) / 2;
    const int my = t + (b - t) / 2;
    gdi::Point points[3];
    // Codes 0 to 3 put the right angle in the bottom left, bottom right, top left and top right
    // corner. Codes 4, 5, 8 and 9 put the apex at the middle of the top, bottom, right and left
    // side.
    switch (direction) {
    case 0:
        points[0] = {l, b}, points[1] = {l, t}, points[2] = {r, b};
        break;
    case 1:
        points[0] = {r, b}, points[1] = {r, t}, points[2] = {l, b};
        break;
    case 2:
        points[0] = {l, t}, points[1] = {r, t}, points[2] = {l, b};
        break;
    case 3:
        points[0] = {r, t}, points[1] = {r, b}, points[2] = {l, t};
        break;
    case 4:
        points[0] = {l, b}, points[1] = {mx, t}, points[2] = {r, b};
        break;
    case 5:
        points[0] = {l, t}, points[1] = {r, t}, points[2] = {mx, b};
        break;
    case 8:
        points[0] = {l, b}, points[1] = {l, t}, points[2] = {r, my};
        break;
    case 9:
        points[0] = {r, b}, points[1] = {r, t}, points[2] = {l, my};
        break;
    default:
        return; // no caller passes another code
    }
    SelectPen(widthClass, colour);
    SelectBrush(colour);
    m_dc->Polygon(points, 3);
    // DrawEllipse and DrawBox choose no brush of their own, so the black one is selected again for
    // them.
    SelectBrush(DisplayColour::Black);
}
