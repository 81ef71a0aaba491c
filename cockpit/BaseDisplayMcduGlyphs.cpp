// The special characters of the MCDU screen: arrows, slashed zero, narrow I,
// degree signs, the delta, brackets and the box.
#include "cockpit/BaseDisplay.h"

#include "cockpit/DisplayColours.h"
#include "core/Limiters.h"

#include <cmath>

namespace {

constexpr int kLargeFont = 193;
constexpr int kSmallFont = 140;

int ScaledLength(int n)
{
    // The result is at least 1, so a small length does not vanish: 15 gives 6, 5 gives 2, and 2
    // gives 0.84, cut to 0 and raised to 1.
    return ClampInt(1, static_cast<int>(std::trunc(n * 0.42)), 100);
}

} // namespace

void BaseDisplay::DrawMcduText(int x, int y, const char* text, gdi::ColorRef colour, bool large)
{
    if (!m_dc || !text) {
        return;
    }
    SelectFont(large ? kLargeFont : kSmallFont);
    m_dc->SetTextColor(colour);
    m_dc->SetBkColor(DisplayColour::Black);
    m_dc->TextOut(x, y, text);
}

void BaseDisplay::DrawMcduTextBySize(int x, int y, const char* text, gdi::ColorRef colour, int sizeCode)
{
    DrawMcduText(x, y, text, colour, sizeCode == kLargeFont);
}

void BaseDisplay::DrawSlashedZero(int x, int y, gdi::ColorRef colour, bool large)
{
    if (!m_dc) {
        return;
    }
    const int size = large ? kLargeFont : kSmallFont;
    DrawMcduTextBySize(x, y, "0", colour, size);
    const int h = GetTextHeight(size, "0");
    const int w = GetTextWidth(size, "0");
    // With a digit 8 wide and 14 high the slash runs from (x + 1, y + 11) up to (x + 7, y + 3),
    // inside the glyph's cell.
    DrawLine({x + 1, y + h - 3, x + w - 1, y + 3}, 2, colour);
}

void BaseDisplay::DrawNarrowI(int x, int y, gdi::ColorRef colour, bool large)
{
    if (!m_dc) {
        return;
    }
    const int size = large ? kLargeFont : kSmallFont;
    DrawMcduTextBySize(x + GetTextWidth(size, "X") / 2, y, "I", colour, size);
}

void BaseDisplay::DrawBox(const gdi::Rect& rect, gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    m_dc->SetBkColor(DisplayColour::Black);
    SelectPen(1, colour);
    // Rectangle also fills its inside, with whichever brush is current, because none is selected
    // here.
    m_dc->Rectangle(rect);
}

void BaseDisplay::DrawUpArrow(int x, int y, gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    m_dc->SetBkColor(DisplayColour::Black);
    DrawLine({x + 6, y + 12, x + 6, y}, 1, colour);
    // The head starts at the shaft's far end, where GDI's LineTo leaves out the last pixel.
    DrawUpArrowHead(x + 6, y, 1, 3, 3, colour);
}

void BaseDisplay::DrawDownArrow(int x, int y, gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    m_dc->SetBkColor(DisplayColour::Black);
    DrawLine({x + 6, y + 12, x + 6, y}, 1, colour);
    DrawDownArrowHead(x + 6, y + 12, 1, 3, 3, colour);
}

void BaseDisplay::DrawLeftArrow(int x, int y, gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    m_dc->SetBkColor(DisplayColour::Black);
    DrawLine({x + 1, y + 8, x + 9, y + 8}, 1, colour);
    DrawLine({x + 1, y + 8, x + 4, y + 5}, 1, colour);
    DrawLine({x + 1, y + 8, x + 4, y + 11}, 1, colour);
}

void BaseDisplay::DrawRightArrow(int x, int y, gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    m_dc->SetBkColor(DisplayColour::Black);
    DrawLine({x + 1, y + 8, x + 9, y + 8}, 1, colour);
    DrawLine({x + 9, y + 8, x + 6, y + 5}, 1, colour);
    DrawLine({x + 9, y + 8, x + 6, y + 11}, 1, colour);
}

void BaseDisplay::DrawUpDownArrows(int x, int y, gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    m_dc->SetBkColor(DisplayColour::Black);
    const int a = ScaledLength(15); // 6
    const int b = ScaledLength(5);  // 2
    const int c = ScaledLength(12); // 5
    DrawLine({x + b, y + a, x + b, y}, 1, colour);
    // The up arrow spans x to x + 4 and the down arrow x + 3 to x + 7; the heads share two columns
    // but lie at opposite ends.
    DrawUpArrowHead(x + b, y, 1, b, b, colour);
    DrawLine({x + c, y + a, x + c, y}, 1, colour);
    DrawDownArrowHead(x + c, y + a, 1, b, b, colour);
}

void BaseDisplay::DrawBracket(const gdi::Rect& rect, gdi::ColorRef colour, int side)
{
    if (!m_dc) {
        return;
    }
    // Multiplying first keeps the integer division from giving 0. In a cell 10 wide the arms end
    // at left + 8, which is also right - 2, where the upright of the other side stands.
    const int w7 = (rect.right - rect.left) * 7 / 10;
    DrawLine({rect.left + 1, rect.top, rect.left + 1 + w7, rect.top}, 1, colour);
    if (side == 0) {
        DrawLine({rect.left + 1, rect.top, rect.left + 1, rect.bottom}, 1, colour);
    } else {
        DrawLine({rect.right - 2, rect.top, rect.right - 2, rect.bottom}, 1, colour);
    }
    DrawLine({rect.left + 1, rect.bottom, rect.left + 1 + w7, rect.bottom}, 1, colour);
}

void BaseDisplay::DrawDegreeSign(int x, int y, gdi::ColorRef colour)
{
    DrawEllipse({x, y + 2, x + 4, y + 6}, 1, colour);
}

void BaseDisplay::DrawDegreesCelsius(int x, int y, gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    DrawDegreeSign(x, y, colour);
    // Must precede the black FillRect, which erases part of this circle's right edge.
    DrawEllipse({x + 2, y + 6, x + 8, y + 12}, 1, colour);
    // Opens the circle on its right into a C.
    FillRect({x + 7, y + 8, x + 9, y + 10}, DisplayColour::Black);
}

void BaseDisplay::DrawMcduDelta(int x, int y, gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    const int h = GetTextHeight(kLargeFont, "X") - 2;
    const int w = GetTextWidth(kLargeFont, "J");
    // The point passed is the middle of the base, and w is half the base. A text height of 16 and
    // a w of 6 put the apex at y + 2 and the base at y + 16, from x - 3 to x + 9.
    DrawUpTriangle(x + 3, y + h + 2, 1, h, w, colour);
}
