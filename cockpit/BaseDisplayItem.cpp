/*
 * Turns percentages of an 800 by 800 design square into pixels and draws the item's frame, text
 * and dial from them. Both placement methods reduce their input to the same scale, offset, origin
 * and size percentages, call ComputeRect to derive the pixel rectangle, and then OnPlaced so that
 * a derived item can react. The drawing methods read that stored state, so an item has to be
 * placed first; without a surface they draw nothing. A dial needs SetDialFrame before DrawDialArc.
 */
#include "cockpit/BaseDisplayItem.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"

#include <cmath>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 ZZ-COCKPIT-005 BaseDisplayItem.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 ZZ-COCKPIT-005 BaseDisplayItem.h $Revision: 1.1 $";

int Trunc(double x)
{
    return static_cast<int>(std::trunc(x));
}

} // namespace

BaseDisplayItem::BaseDisplayItem(const char* sourceRevision, const char* headerRevision)
{
    // A null revision string is replaced by "--" before the bounded copy into the 250-byte field.
    BoundedCopy(m_sourceRevision, sourceRevision ? sourceRevision : "--", kRevisionSize);
    BoundedCopy(m_headerRevision, headerRevision ? headerRevision : "--", kRevisionSize);
}

BaseDisplayItem::BaseDisplayItem() : BaseDisplayItem("--", "--") {}

BaseDisplayItem::~BaseDisplayItem() = default;

void BaseDisplayItem::GetTopCentre(gdi::Point& point)
{
    point = {m_left + (m_right - m_left) / 2, m_top};
}

void BaseDisplayItem::GetBottomCentre(gdi::Point& point)
{
    point = {m_left + (m_right - m_left) / 2, m_bottom};
}

void BaseDisplayItem::GetLeftCentre(gdi::Point& point)
{
    point = {m_left, m_top + (m_bottom - m_top) / 2};
}

void BaseDisplayItem::GetRightCentre(gdi::Point& point)
{
    point = {m_right, m_top + (m_bottom - m_top) / 2};
}

void BaseDisplayItem::RegisterRevisions()
{
    // The flag is static and so shared by all items, while the two strings added below belong to
    // the instance and are added on each call.
    static bool baseRegistered = false;
    RegisterRevisionsOnce(baseRegistered, nullptr, {kSourceRevision, kHeaderRevision});
    AddRevision(m_sourceRevision);
    AddRevision(m_headerRevision);
}

gdi::ColorRef BaseDisplayItem::GetStatusColour(int status)
{
    switch (status) {
    case 0:
        return DisplayColour::Green;
    case 1:
    case 2:
        return DisplayColour::Amber;
    case 3:
        return DisplayColour::Red;
    default:
        return DisplayColour::Black;
    }
}

gdi::ColorRef BaseDisplayItem::GetStatusTextColour(int status)
{
    // The qualified call bypasses virtual dispatch: a derived class that overrides GetStatusColour
    // must override this method too if its text is to follow.
    return BaseDisplayItem::GetStatusColour(status);
}

void BaseDisplayItem::Draw()
{
    DrawFrameRed();
}

void BaseDisplayItem::SetLineWidths(double scale)
{
    if (scale > 0.8) {
        m_lineWidth = 3;
        m_thickLineWidth = 10;
    } else if (scale > 0.5) {
        m_lineWidth = 2;
        m_thickLineWidth = 5;
    } else {
        m_lineWidth = 1;
        m_thickLineWidth = 3;
    }
}

void BaseDisplayItem::SetPlacement(const ItemPlacement& p)
{
    m_placement = p;
    m_surface = p.surface;
    m_scale = Clamp(0.0, p.scale, 1.0);
    m_widthPercent = p.width;
    m_heightPercent = p.height;
    // x = 25 at scale 0.5 gives 25 / 100 * 800 * 0.5 = 100 pixels from the origin.
    m_offsetX = Trunc(p.x / 100.0 * 800.0 * m_scale);
    m_offsetY = Trunc(p.y / 100.0 * 800.0 * m_scale);
    m_originX = p.originX;
    m_originY = p.originY;
    SetLineWidths(p.scale);
    m_fontSize = 213;
    m_options[0] = p.options[0];
    m_options[1] = p.options[1];
    // OnPlaced has to come after this, because an override may read the rectangle that is set
    // here.
    ComputeRect();
    OnPlaced();
}

void BaseDisplayItem::SetPlacementInRect(const ItemPlacementInRect& q)
{
    m_placementInRect = q;
    m_surface = q.surface;
    const double s = Clamp(0.0, q.scale, 1.0);
    m_scale = s;
    // The rectangle's size in design units. A scale of 0 has no design size:
    // every pixel size is then 0 (callers always pass a positive scale).
    const double kx = s > 0.0 ? (q.right - q.left) / (800.0 * s) : 0.0;
    const double ky = s > 0.0 ? (q.bottom - q.top) / (800.0 * s) : 0.0;
    // Rescaling the percentages by kx and ky makes them relative to the rectangle: 400 pixels wide
    // at scale 0.5 gives kx = 1, and a width of 50 becomes 200 pixels.
    m_widthPercent = kx * q.width;
    m_heightPercent = ky * q.height;
    // Centring leaves half of the remainder on each side; in that example (50 - 25) * 0.5 / 100 *
    // 1 * 800 = 100 pixels.
    m_offsetX = q.centreHorizontally ? Trunc((50.0 - q.width / 2.0) * s / 100.0 * kx * 800.0)
                                     : Trunc(q.x * s / 100.0 * kx * 800.0);
    m_offsetY = q.centreVertically ? Trunc((50.0 - q.height / 2.0) * s / 100.0 * ky * 800.0)
                                   : Trunc(q.y * s / 100.0 * ky * 800.0);
    m_originX = q.originX;
    m_originY = q.originY;
    SetLineWidths(q.scale);
    m_fontSize = 213;
    m_options[0] = q.options[0];
    m_options[1] = q.options[1];
    ComputeRect();
    OnPlaced();
}

gdi::Rect BaseDisplayItem::ComputeRect()
{
    // Right and bottom come from the truncated size, not from a truncated far edge, so items of
    // equal size and scale get equal pixel sizes wherever they stand.
    m_pixelWidth = Trunc(m_widthPercent / 100.0 * 800.0 * m_scale);
    m_pixelHeight = Trunc(m_heightPercent / 100.0 * 800.0 * m_scale);
    m_left = m_offsetX + m_originX;
    m_right = m_left + m_pixelWidth;
    m_top = m_offsetY + m_originY;
    m_bottom = m_top + m_pixelHeight;
    m_centreX = m_left + m_pixelWidth / 2;
    m_centreY = m_top + m_pixelHeight / 2;
    return {m_left, m_top, m_right, m_bottom};
}

void BaseDisplayItem::MoveRectTo(int x, int y)
{
    // Only the rectangle and its centre move. Offset and origin stay, so ToPixel and DrawFrame
    // still work from the last placement, and ComputeRect puts the rectangle back there.
    m_left = x;
    m_top = y;
    m_right = x + m_pixelWidth;
    m_bottom = y + m_pixelHeight;
    m_centreX = m_left + m_pixelWidth / 2;
    m_centreY = m_top + m_pixelHeight / 2;
}

void BaseDisplayItem::ToPixel(double xPercent, double yPercent, gdi::Point& point) const
{
    // The percentages here are of the item, not of the design square: 50 across an item 25 wide at
    // scale 0.5 gives 0.5 * 0.25 * 0.5 * 800 = 50 pixels.
    point.x = Trunc(xPercent / 100.0 * m_widthPercent / 100.0 * m_scale * 800.0) + m_offsetX + m_originX;
    point.y = Trunc(yPercent / 100.0 * m_heightPercent / 100.0 * m_scale * 800.0) + m_offsetY + m_originY;
}

int BaseDisplayItem::ScaleLength(int n) const
{
    return Trunc(n * m_scale + 0.5);
}

int BaseDisplayItem::PercentToPixels(int n) const
{
    return Trunc(n / 100.0 * m_scale * 800.0);
}

int BaseDisplayItem::PercentAlong(double length, double percent, int base)
{
    return base + Trunc(percent / 100.0 * length);
}

// Status 1 is white here but amber in GetStatusColour.
gdi::ColorRef BaseDisplayItem::GetValueColour(int status)
{
    switch (status) {
    case 0:
    case 1:
        return DisplayColour::White;
    case 2:
        return DisplayColour::Amber;
    case 3:
        return DisplayColour::Red;
    default:
        return DisplayColour::Black;
    }
}

void BaseDisplayItem::DrawFrame(gdi::ColorRef colour)
{
    if (!m_surface) {
        return;
    }
    const int left = m_originX + m_offsetX;
    const int top = m_originY + m_offsetY;
    const int width = Trunc(m_widthPercent / 100.0 * 800.0 * m_scale);
    const int height = Trunc(m_heightPercent / 100.0 * 800.0 * m_scale);
    m_surface->DrawRect({left, top, left + width, top + height}, 1, colour);
}

void BaseDisplayItem::DrawFrameRed()
{
    DrawFrame(DisplayColour::Red);
}

void BaseDisplayItem::EraseRect()
{
    if (m_surface) {
        m_surface->FillRect(GetRect(), DisplayColour::Black);
    }
}

void BaseDisplayItem::DrawTextWhite(gdi::Point point, const char* text)
{
    if (m_surface) {
        m_surface->DrawText(point, text, DisplayColour::Black, DisplayColour::White, 213);
    }
}

void BaseDisplayItem::DrawTextAmber(gdi::Point point, const char* text)
{
    if (m_surface) {
        m_surface->DrawText(point, text, DisplayColour::Black, DisplayColour::Amber, 213);
    }
}

void BaseDisplayItem::DrawTextCyan(gdi::Point point, const char* text)
{
    if (m_surface) {
        m_surface->DrawText(point, text, DisplayColour::Black, DisplayColour::Cyan, 213);
    }
}

void BaseDisplayItem::SetDialFrame(int margin, int radius, int centreX, int centreY)
{
    // Only the margin is scaled; radius and centre are used as pixels, just as they are passed.
    m_dial.margin = ScaleLength(margin);
    m_dial.outer = GetRect();
    m_dial.inner = {m_left + m_dial.margin, m_top + m_dial.margin, m_right - m_dial.margin,
                    m_bottom - m_dial.margin};
    m_dial.radius = radius;
    m_dial.centreX = centreX;
    m_dial.centreY = centreY;
}

void BaseDisplayItem::DrawDialArc(double startDeg, double endDeg, gdi::ColorRef colour)
{
    if (!m_surface) {
        return;
    }
    const int r = m_dial.radius;
    const int ri = r - m_dial.margin;
    auto at = [&](int radius, double deg) {
        gdi::Point offset;
        // PolarPoint's y is added without a change of sign, so 0 degrees points down the screen,
        // 90 to the right and 180 up.
        BaseDisplay::PolarPoint(offset, radius, deg * MathConstants::kDegToRad);
        return gdi::Point{m_dial.centreX + offset.x, m_dial.centreY + offset.y};
    };
    const gdi::Point pa = at(r, startDeg);
    const gdi::Point pb = at(r, endDeg);
    // The end point goes first; swapping the two would draw the other part of the circle. The
    // thick black arc clears the band, so it must be drawn before the coloured one.
    m_surface->DrawArc(m_dial.outer, pb, pa, static_cast<unsigned>(m_thickLineWidth), DisplayColour::Black);
    m_surface->DrawArc(m_dial.outer, pb, pa, static_cast<unsigned>(m_lineWidth), colour);
    const gdi::Point pai = at(ri, startDeg);
    const gdi::Point pbi = at(ri, endDeg);
    m_surface->DrawArc(m_dial.inner, pbi, pai, static_cast<unsigned>(m_lineWidth), colour);
    m_dial.startOuter = pa;
    m_dial.startInner = pai;
    m_dial.endOuter = pb;
    m_dial.endInner = pbi;
    m_surface->DrawLine({pa.x, pa.y, pai.x, pai.y}, static_cast<unsigned>(m_lineWidth), colour);
    m_surface->DrawLine({pb.x, pb.y, pbi.x, pbi.y}, static_cast<unsigned>(m_lineWidth), colour);
}
