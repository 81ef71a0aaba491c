/*
 * Draws a vertical scale with triangular pointers whose height follows a value from -1 to +1.
 * OnPlaced prepares the geometry for both sides and the side flag is applied at draw time, so the
 * side can change without a new placement. PositionY is the single mapping from value to pixel,
 * shared by the pointers and the limit mark. The public draws check the surface before calling the
 * private helpers, which use it unchecked.
 */
#include "displays/items/SdSurfaceLine.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1155 SdSurfaceLine.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1155 SdSurfaceLine.h $Revision: 1.1 $";

} // namespace

SdSurfaceLine::SdSurfaceLine() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

// The limit is on the same scale as the pointer values. It is turned into pixels at draw time, so
// it may be set after placement, and only the marked scale shows it.
void SdSurfaceLine::SetLimitMark(double f)
{
    m_limitShown = true;
    m_limit = static_cast<float>(f);
}

void SdSurfaceLine::OnPlaced()
{
    gdi::Point top;
    GetTopCentre(top);
    const int x = top.x, t = m_top, b = m_bottom, h = m_bottom - m_top;
    const int u3 = ScaleLength(3), u6 = ScaleLength(6);
    m_scaleLine = {x, t, x, b};
    // Multiplying before dividing keeps the integer result from dropping to zero: a height of 150
    // gives 7.
    m_topBox = {x - u3, t, x + u3, t + h * 5 / 100};
    m_bottomBox = {x - u3, b - h * 5 / 100, x + u3, b};
    m_leftBaseX = x - ScaleLength(20);
    m_leftTipX = x;
    m_rightTipX = x;
    m_rightBaseX = x + ScaleLength(20);
    m_pointerHalf = ScaleLength(8);
    // Halving drops the odd pixel: with a height of 151 this is 75, and a value of -1 ends one
    // pixel above the bottom.
    m_halfHeight = h / 2;
    m_centreY = t + m_halfHeight;
    m_capTopLeft = {x - u6, t - ScaleLength(12), x, t + ScaleLength(4)};
    m_capBottomLeft = {x - u6, b, x, b + ScaleLength(8)};
    m_capTopRight = {x + u6, t - ScaleLength(12), x, t + ScaleLength(4)};
    m_capBottomRight = {x + u6, b, x, b + ScaleLength(8)};
}

int SdSurfaceLine::PositionY(double v) const
{
    // Far past the scale's ends the pointer is off the surface anyway: the offset
    // is held where the pixel arithmetic stays defined, and NaN is the neutral.
    constexpr double kFarOff = 1 << 20;
    // Truncation works toward the neutral on both sides. With a half-height of 100, 0.255 gives 25
    // pixels up and -0.255 gives 25 down.
    const double offset = std::trunc(m_halfHeight * v);
    // Only NaN differs from itself. It has to be caught before the cast, since converting it to
    // int is undefined.
    if (!(offset == offset)) {
        return m_centreY;
    }
    return m_centreY - static_cast<int>(std::clamp(offset, -kFarOff, kFarOff));
}

void SdSurfaceLine::DrawPlainScale(gdi::ColorRef colour)
{
    m_surface->DrawLine(m_scaleLine, static_cast<unsigned>(m_lineWidth), colour);
    m_surface->DrawRect(m_topBox, 1, DisplayColour::White);
    m_surface->DrawRect(m_bottomBox, 1, DisplayColour::White);
}

void SdSurfaceLine::DrawMarkedScale(gdi::ColorRef colour)
{
    const unsigned pen = static_cast<unsigned>(m_lineWidth);
    const int x = m_scaleLine.x1;
    // The ticks are worked out on every draw because the side and the limit can change after
    // placement.
    m_tickEndX = m_leftSide ? x - ScaleLength(6) : x + ScaleLength(6);
    m_neutralTick = {x, m_centreY, m_tickEndX, m_centreY};
    const int limitY = PositionY(m_limit);
    m_limitTick = {x, limitY, m_tickEndX, limitY};
    m_surface->DrawLine(m_scaleLine, pen, colour);
    m_surface->DrawRect(m_leftSide ? m_capTopLeft : m_capTopRight, pen, DisplayColour::White);
    m_surface->DrawRect(m_leftSide ? m_capBottomLeft : m_capBottomRight, pen, DisplayColour::White);
    m_surface->DrawLine(m_neutralTick, pen, colour);
    if (m_limitShown) {
        m_surface->DrawLine(m_limitTick, pen, colour);
    }
}

void SdSurfaceLine::DrawPointer(float v, int baseX)
{
    const unsigned pen = static_cast<unsigned>(m_lineWidth);
    // The tip touches the scale at the value's height; baseX alone decides on which side the open
    // triangle lies.
    const int y = PositionY(v), x = m_scaleLine.x1, h = m_pointerHalf;
    m_surface->DrawLine({baseX, y - h, baseX, y + h}, pen, DisplayColour::Green);
    m_surface->DrawLine({baseX, y - h, x, y}, pen, DisplayColour::Green);
    m_surface->DrawLine({x, y, baseX, y + h}, pen, DisplayColour::Green);
}

void SdSurfaceLine::Draw(float v)
{
    if (m_surface == nullptr) {
        return;
    }
    DrawPlainScale(DisplayColour::White);
    DrawPointer(v, m_leftSide ? m_leftBaseX : m_rightBaseX);
}

void SdSurfaceLine::DrawPair(float left, float right)
{
    if (m_surface == nullptr) {
        return;
    }
    DrawPlainScale(DisplayColour::White);
    DrawPointer(left, m_leftBaseX);
    DrawPointer(right, m_rightBaseX);
}

void SdSurfaceLine::DrawOppositeSide(float v, int status)
{
    if (status != 1) {
        DrawPointer(v, m_leftSide ? m_rightBaseX : m_leftBaseX);
        return;
    }
    // The text is left-aligned at this point, so on the left it starts further away to leave room
    // for its width.
    const int x = m_scaleLine.x1 + (m_leftSide ? ScaleLength(10) : -ScaleLength(30));
    m_surface->DrawTextRecord(TextOnBlack({x, m_centreY}, "XX", DisplayColour::Amber, TextRecord::kSize160));
}

void SdSurfaceLine::DrawWithMarks(float v, float, float, int status, bool valid)
{
    if (m_surface == nullptr) {
        return;
    }
    // An invalid state colours only the scale amber; a pointer drawn next to it stays green.
    DrawMarkedScale(valid ? DisplayColour::White : DisplayColour::Amber);
    DrawOppositeSide(v, status);
}

void SdSurfaceLine::DrawStatus(float v, float, float, int status, bool valid)
{
    if (m_surface == nullptr) {
        return;
    }
    DrawPlainScale(valid ? DisplayColour::White : DisplayColour::Amber);
    DrawOppositeSide(v, status);
}
