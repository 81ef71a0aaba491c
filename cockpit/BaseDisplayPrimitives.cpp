// Lines, shapes, arcs and bitmap strips of the drawing surface.
#include "cockpit/BaseDisplay.h"

#include "cockpit/DisplayColours.h"
#include "core/MathConstants.h"
#include "platform/gdi/Bitmap.h"

#include <cmath>

namespace {

// Compass convention: 0 up, angles growing clockwise.
gdi::Point CompassPoint(gdi::Point centre, int length, double angleDeg)
{
    // PolarPoint measures y upwards and the screen downwards, hence the minus: from (100, 100),
    // length 10 at 45 degrees gives the offset (7, 7) and the point (107, 93).
    gdi::Point offset;
    BaseDisplay::PolarPoint(offset, length, angleDeg * MathConstants::kDegToRad);
    return {centre.x + offset.x, centre.y - offset.y};
}

} // namespace

void BaseDisplay::PolarPoint(gdi::Point& offset, int radius, double angleRad)
{
    // Sine goes to x and cosine to y, so the angle is counted from the y axis. Truncation pulls
    // both values towards the centre: 7.07 becomes 7 and -7.07 becomes -7.
    offset.x = static_cast<int>(std::trunc(std::sin(angleRad) * radius));
    offset.y = static_cast<int>(std::trunc(std::cos(angleRad) * radius));
}

void BaseDisplay::DrawLine(const DisplayLine& line, unsigned widthClass, gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    SelectPen(widthClass, colour);
    m_dc->MoveTo(line.x1, line.y1);
    m_dc->LineTo(line.x2, line.y2);
}

void BaseDisplay::DrawDashedLine(const DisplayLine& line, int, gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    m_dc->SetBkColor(DisplayColour::Black);
    // The width argument has no effect. Blue shares the cyan pen, and a colour not listed below
    // falls back to amber.
    gdi::Pen* pen = &m_dashedPens[DashedAmber];
    switch (colour) {
    case DisplayColour::White:
        pen = &m_dashedPens[DashedWhite];
        break;
    case DisplayColour::Green:
        pen = &m_dashedPens[DashedGreen];
        break;
    case DisplayColour::Cyan:
    case DisplayColour::Blue:
        pen = &m_dashedPens[DashedCyan];
        break;
    default:
        break;
    }
    m_dc->SelectObject(pen);
    m_dc->MoveTo(line.x1, line.y1);
    m_dc->LineTo(line.x2, line.y2);
}

void BaseDisplay::DrawCappedLine(const DisplayLine& line, int width, gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    gdi::Pen* pen = nullptr;
    switch (colour) {
    case DisplayColour::Magenta:
        pen = &m_cappedPens[CappedMagenta4];
        break;
    case DisplayColour::Green:
        // Width matters for green and grey alone: above 2 they take the wider pen. The other
        // colours listed have one pen each.
        pen = &m_cappedPens[width > 2 ? CappedGreen6 : CappedGreen1];
        break;
    case DisplayColour::Yellow:
        pen = &m_cappedPens[CappedYellow3];
        break;
    case DisplayColour::Grey:
        pen = &m_cappedPens[width > 2 ? CappedGrey6 : CappedGrey2];
        break;
    case DisplayColour::Blue:
        pen = &m_cappedPens[CappedBlue4];
        break;
    case DisplayColour::Cyan:
        pen = &m_cappedPens[CappedCyan3];
        break;
    case DisplayColour::White:
        pen = &m_cappedPens[CappedWhite1];
        break;
    default:
        return; // no square-capped pen: nothing drawn, nothing changed
    }
    m_dc->SelectObject(pen);
    m_dc->MoveTo(line.x1, line.y1);
    m_dc->LineTo(line.x2, line.y2);
}

void BaseDisplay::DrawRadial(gdi::Point centre, int length, double angleDeg, unsigned widthClass,
                             gdi::ColorRef colour)
{
    const gdi::Point tip = CompassPoint(centre, length, angleDeg);
    DrawLine({centre.x, centre.y, tip.x, tip.y}, widthClass, colour);
}

void BaseDisplay::DrawArrow(gdi::Point centre, int length, double angleDeg, unsigned widthClass,
                            gdi::ColorRef colour)
{
    DrawRadial(centre, length, angleDeg, widthClass, colour);
    // The head is twice the width class long, so class 3 gives 6 pixels. It is drawn with capped
    // pens, so a colour without one gets the shaft alone.
    DrawArrowHead(centre, length, static_cast<int>(2 * widthClass), angleDeg, static_cast<int>(widthClass),
                  colour);
}

void BaseDisplay::DrawArrowHead(gdi::Point centre, int length, int headLength, double angleDeg, int width,
                                gdi::ColorRef colour)
{
    const gdi::Point tip = CompassPoint(centre, length, angleDeg);
    // The barb ends are turned 15 degrees about the centre, not about the tip, so the head widens
    // with the arrow: with headLength 6 and angle 0 they lie 24 pixels to each side at length 100
    // but 3 at length 20.
    const gdi::Point left = CompassPoint(centre, length - headLength, angleDeg + 15.0);
    const gdi::Point right = CompassPoint(centre, length - headLength, angleDeg - 15.0);
    DrawCappedLine({tip.x, tip.y, left.x, left.y}, width, colour);
    DrawCappedLine({tip.x, tip.y, right.x, right.y}, width, colour);
}

void BaseDisplay::DrawRect(const gdi::Rect& rect, unsigned widthClass, gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    SelectPen(widthClass, colour);
    DrawClosedOutline(rect.left, rect.top, rect.right, rect.bottom);
}

void BaseDisplay::DrawClosedOutline(int left, int top, int right, int bottom)
{
    // m_dc is used unchecked and with the current pen, so a caller has to test it and select the
    // pen first. The strokes leave the inside as it was, unlike Rectangle.
    m_dc->MoveTo(left, top);
    m_dc->LineTo(right, top);
    m_dc->LineTo(right, bottom);
    m_dc->LineTo(left, bottom);
    m_dc->LineTo(left, top);
}

void BaseDisplay::FillRect(const gdi::Rect& rect, gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    m_dc->FillRect(rect, SelectBrush(colour));
    // DrawEllipse picks no brush, so a colour left selected here would fill the next ellipse.
    SelectBrush(DisplayColour::Black);
}

void BaseDisplay::FillRectOutlined(const gdi::Rect& rect, gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    SelectPen(1, colour);
    gdi::Brush* previous = m_dc->SelectObject(BrushOf(colour));
    m_dc->Rectangle(rect);
    if (previous) {
        m_dc->SelectObject(previous);
    }
}

void BaseDisplay::DrawEllipse(const gdi::Rect& rect, unsigned widthClass, gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    SelectPen(widthClass, colour);
    // GDI fills the inside with the current brush; DrawDisc selects black for it, and
    // DrawEllipseOutline leaves the inside untouched.
    m_dc->Ellipse(rect);
}

void BaseDisplay::FillEllipse(const gdi::Rect& rect, gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    SelectPen(1, colour);
    SelectBrush(colour);
    m_dc->Ellipse(rect);
}

void BaseDisplay::DrawDisc(int centreX, int centreY, int radius, unsigned widthClass, gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    SelectPen(widthClass, colour);
    SelectBrush(DisplayColour::Black);
    m_dc->Ellipse({centreX - radius, centreY - radius, centreX + radius, centreY + radius});
}

void BaseDisplay::DrawEllipseOutline(const gdi::Rect& rect, unsigned widthClass, gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    SelectPen(widthClass, colour);
    const gdi::Point corner{rect.left, rect.top};
    // Equal start and end points make Arc draw the full ellipse, and Arc does not fill.
    m_dc->Arc(rect, corner, corner);
}

void BaseDisplay::DrawArc(const gdi::Rect& rect, gdi::Point start, gdi::Point end, unsigned widthClass,
                          gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    SelectPen(widthClass, colour);
    // The points need not lie on the curve: GDI takes the radials from the rectangle's centre
    // through them, so truncated coordinates still set the direction.
    m_dc->Arc(rect, start, end);
}

void BaseDisplay::DrawDashedArc(const gdi::Rect& rect, gdi::Point start, gdi::Point end, int,
                                gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    // The gaps between the dashes are black, as on a dashed line.
    m_dc->SetBkColor(DisplayColour::Black);
    switch (colour) {
    case DisplayColour::Red:
        m_dc->SelectObject(&m_dashedPens[DashedRed]);
        break;
    case DisplayColour::Amber:
        m_dc->SelectObject(&m_dashedPens[DashedAmber]);
        break;
    case DisplayColour::White:
        m_dc->SelectObject(&m_dashedPens[DashedWhite]);
        break;
    default:
        m_dc->SelectObject(&m_pens[PenRed][0]);
        break;
    }
    m_dc->Arc(rect, start, end);
}

void BaseDisplay::BlitStrip(double value, const StripBitmap& strip, int sourceOffset)
{
    if (!m_dc || !strip.bitmap || !strip.destination) {
        return;
    }
    const gdi::Rect& target = *strip.destination;
    if (strip.vertical) {
        // A vertical strip is positioned by sourceOffset alone and ignores value.
        m_dc->BitBlt(target.left, target.top, strip.bitmap->Width(), target.Height(), strip.source, 0,
                     sourceOffset);
    } else {
        // A horizontal strip ignores sourceOffset: with 4 pixels per unit and a reference of 10, a
        // value of 12.5 starts at column 10.
        const int sourceX =
            static_cast<int>(std::trunc(strip.pixelsPerUnit * (value - strip.referenceValue)));
        m_dc->BitBlt(target.left, target.top, target.Width(), strip.bitmap->Height(), strip.source, sourceX,
                     0);
    }
}

void BaseDisplay::BlitRollingDigit(double value, const StripBitmap& strip)
{
    if (!m_dc || !strip.bitmap || !strip.destination) {
        return;
    }
    const double p = strip.period;
    const double w = strip.rollWindow;
    // Period and window are divisors and must not be 0. A period of 10 and a window of 2 give the
    // threshold 0.8 and the roll factor 5.
    const double threshold = (p - w) / p;
    const double rollFactor = p / w;
    const double n = std::trunc(value / p);
    // With those numbers, value 47 gives n = 4 and fraction 0.7, so the drum rests on 4; value 49
    // gives 0.9 and the position (0.9 - 0.8) * 5 + 4 = 4.5, half way to 5. From 9 it rolls on
    // towards 10, so the strip needs another image after the 9.
    const double fraction = (value - n * p) / p;
    // Reduced by 10 while 10 or more (fmod gives the same digit without a
    // loop); negative values are not reduced.
    const double digit = n >= 10.0 ? std::fmod(n, 10.0) : n;
    // Over the last part of each period the drum rolls on to the next digit.
    const double position = fraction > threshold ? (fraction - threshold) * rollFactor + digit : digit;
    int sourceX = 0;
    int sourceY = 0;
    if (strip.vertical) {
        // Higher positions lie further up the bitmap, and half the span centres the digit in the
        // window: 20 pixels per unit, a reference of 11, a span of 2 and position 4 give row 120.
        sourceY = static_cast<int>(
            std::trunc(strip.pixelsPerUnit * (strip.referenceValue - position - strip.span / 2.0)));
    } else {
        sourceX = static_cast<int>(std::trunc(strip.pixelsPerUnit * (position - strip.referenceValue)));
    }
    const gdi::Rect& target = *strip.destination;
    m_dc->BitBlt(target.left, target.top, strip.bitmap->Width(), target.Height(), strip.source, sourceX,
                 sourceY);
}
