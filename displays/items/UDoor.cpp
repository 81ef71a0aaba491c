/*
 * Works out the lines, circles and hatches of two door symbols at placement, so that drawing only
 * picks stored shapes by side and state. Both sides are computed together, which lets SetPosition
 * switch the side later without a new placement. The shape variant is different: OnPlaced reads
 * it, so a change after placement would not move the stored lines. Without a surface the draw
 * methods return and paint nothing.
 */
#include "displays/items/UDoor.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"

#include <cmath>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1118 UDoor.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1118 UDoor.h $Revision: 1.1 $";

// Hatch line ends as fractions of the box, x from the left and y from the top. y0 serves side 0
// and y1 side 1, whose diagonals slope opposite ways.
struct HatchShape
{
    double x[UDoor::kHatchCount];
    double y0[UDoor::kHatchCount];
    double y1[UDoor::kHatchCount];
};

// The hatches end on the diagonal or just short of it. At x 0.4 the side 0 diagonal is 0.4 down
// and the hatch stops at 0.35; the side 1 diagonal is 0.6 down and the hatch stops at 0.55.
constexpr HatchShape kDefaultHatch = {{0.2, 0.4, 0.6, 0.8}, {0.2, 0.35, 0.55, 0.75}, {0.75, 0.55, 0.35, 0.2}};
constexpr HatchShape kAlternateHatch = {
    {0.1, 0.25, 0.45, 0.65}, {0.0, 0.25, 0.45, 0.65}, {0.85, 0.65, 0.45, 0.25}};

// The offset loses its decimals: base 100, fraction 0.35 and length 50 give 117.
int Fraction(int base, double fraction, int length)
{
    return base + static_cast<int>(std::trunc(fraction * length));
}

// UDoor uses the side as the row index of its two-row hatch table, so out-of-range values are
// pulled in: -3 becomes 0 and 7 becomes 1.
int ClampSide(int side)
{
    return side < 0 ? 0 : side > 1 ? 1 : side;
}

} // namespace

UDoor::UDoor() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

UDoor::~UDoor() = default;

void UDoor::SetPosition(int side)
{
    m_side = ClampSide(side);
}

void UDoor::OnPlaced()
{
    m_box = GetRect();
    const int w = m_box.right - m_box.left;
    const int h = m_box.bottom - m_box.top;
    const HatchShape& shape = m_alternateShape ? kAlternateHatch : kDefaultHatch;
    for (int i = 0; i < kHatchCount; ++i) {
        const int x = Fraction(m_box.left, shape.x[i], w);
        m_hatch[0][i] = {x, Fraction(m_box.top, shape.y0[i], h)};
        // The alternate shape's second hatch stands one pen width right of the first.
        m_hatch[1][i] = {m_alternateShape ? x + m_lineWidth : x, Fraction(m_box.top, shape.y1[i], h)};
    }
}

void UDoor::Draw(int state)
{
    if (!m_surface) {
        return;
    }
    gdi::ColorRef colour = DisplayColour::Green;
    switch (state) {
    case 0:
        break;
    case 1:
    case 3:
        colour = DisplayColour::Red;
        break;
    default:
        return;
    }
    // The top edge is common to both sides; the upright edge and the diagonal are mirrored.
    const unsigned pen = static_cast<unsigned>(m_lineWidth);
    const gdi::Rect& b = m_box;
    m_surface->DrawLine({b.left, b.top, b.right, b.top}, pen, colour);
    if (m_side == 0) {
        m_surface->DrawLine({b.right, b.top, b.right, b.bottom}, pen, colour);
        m_surface->DrawLine({b.left, b.top, b.right, b.bottom}, pen, colour);
    } else {
        m_surface->DrawLine({b.left, b.top, b.left, b.bottom}, pen, colour);
        m_surface->DrawLine({b.right, b.top, b.left, b.bottom}, pen, colour);
    }
    for (const gdi::Point& p : m_hatch[m_side]) {
        m_surface->DrawLine({p.x, b.top, p.x, p.y}, pen, colour);
    }
}

UDoorB::UDoorB() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

UDoorB::~UDoorB() = default;

void UDoorB::SetPosition(int side)
{
    m_side = ClampSide(side);
}

void UDoorB::OnPlaced()
{
    const gdi::Rect r = GetRect();
    // The item's height is also the diameter of the hinge circle, which is centred on the top
    // edge: with top 100 and height 20 it spans 90 to 110.
    const int h = r.bottom - r.top;
    gdi::Point pa, pb, pc, pd;
    if (m_alternateShape) {
        // In this shape the circles lie outside the box, touching its left and right edges, and
        // each open line starts at that touching point. A y of 500 is well below the item's
        // bottom, so the open door hangs out of its own rectangle.
        ToPixel(0, 0, pa);
        ToPixel(40, 500, pb);
        ToPixel(100, 0, pc);
        ToPixel(60, 500, pd);
        m_circle0 = {r.left - h, r.top - h / 2, r.left, r.bottom - h / 2};
        m_circle1 = {r.right, r.top - h / 2, r.right + h, r.bottom - h / 2};
        m_extension0 = {r.left - h, r.top, r.left - 3 * h, r.top};
        m_extension1 = {r.right + h, r.top, r.right + 3 * h, r.top};
        m_closedLine = {r.left, r.top, r.right, r.top};
        m_across0 = {r.right + h, r.top, r.right, r.top};
        m_across1 = {r.left - h, r.top, r.left, r.top};
    } else {
        // Here the circles lie within the width: circle 0 runs right from 75 percent, circle 1
        // runs left from 25 percent, and the extensions continue from them to the box edge. The
        // across lines lie outside the box, on the side opposite their circle.
        ToPixel(75, 0, pa);
        ToPixel(90, 530, pb);
        ToPixel(25, 0, pc);
        ToPixel(10, 530, pd);
        m_circle0 = {pa.x, r.top - h / 2, pa.x + h, r.bottom - h / 2};
        m_circle1 = {pc.x - h, r.top - h / 2, pc.x, r.bottom - h / 2};
        m_extension0 = {pa.x + h, r.top, r.right, r.top};
        m_extension1 = {pc.x - h, r.top, r.left, r.top};
        m_closedLine = {r.right, r.top, r.left, r.top};
        m_across0 = {r.left - h, r.top, r.left, r.top};
        m_across1 = {r.right + h, r.top, r.right, r.top};
        m_hingeLine0 = {m_circle0.right, r.top, m_circle0.right, r.bottom};
        m_hingeLine1 = {m_circle1.left, r.top, m_circle1.left, r.bottom};
    }
    m_openLine0 = {pa.x, pa.y, pb.x, pb.y};
    m_openLine1 = {pc.x, pc.y, pd.x, pd.y};
}

void UDoorB::Draw(int state)
{
    DrawColoured(DisplayColour::Green, DisplayColour::White, state);
}

void UDoorB::DrawColoured(gdi::ColorRef doorColour, gdi::ColorRef hingeColour, int state)
{
    if (!m_surface) {
        return;
    }
    const unsigned pen = static_cast<unsigned>(m_lineWidth);
    const bool first = m_side == 0;
    if (state == 0 || state == 2) {
        m_surface->DrawLine(m_closedLine, pen, doorColour);
    } else {
        m_surface->DrawLine(first ? m_openLine0 : m_openLine1, pen, DisplayColour::Amber);
    }
    // The hinge parts come after the door line, so their colour wins where the two meet.
    m_surface->DrawEllipse(first ? m_circle0 : m_circle1, pen, hingeColour);
    m_surface->DrawLine(first ? m_extension0 : m_extension1, pen, hingeColour);
    if (!m_alternateShape) {
        m_surface->DrawLine(first ? m_across0 : m_across1, pen, hingeColour);
    }
}

// States 0 and 2 take the same branch in DrawColoured, so this paints the same picture as
// DrawAmberState0.
void UDoorB::DrawAmberState2()
{
    DrawColoured(DisplayColour::Amber, DisplayColour::Amber, 2);
}

void UDoorB::DrawAmberState0()
{
    DrawColoured(DisplayColour::Amber, DisplayColour::Amber, 0);
}

void UDoorB::DrawHingeLine(gdi::ColorRef colour)
{
    if (!m_surface) {
        return;
    }
    const unsigned pen = static_cast<unsigned>(m_lineWidth);
    m_surface->DrawEllipse(m_side == 0 ? m_circle0 : m_circle1, pen, colour);
    m_surface->DrawLine(m_side == 0 ? m_hingeLine0 : m_hingeLine1, pen, colour);
}

void UDoorB::DrawHingeExtension(gdi::ColorRef colour)
{
    if (!m_surface) {
        return;
    }
    const unsigned pen = static_cast<unsigned>(m_lineWidth);
    m_surface->DrawEllipse(m_side == 0 ? m_circle0 : m_circle1, pen, colour);
    m_surface->DrawLine(m_side == 0 ? m_extension0 : m_extension1, pen, colour);
}
