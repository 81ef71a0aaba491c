/*
 * Converts percentage positions inside the item's rectangle into pixel geometry when the item is
 * placed, then draws from the stored result. OnPlaced fills both family layouts through
 * PlaceLayout and adds the dividers itself. A draw call picks one layout, paints its outline and
 * puts names and temperatures on top. Placement therefore has to come before the first draw, while
 * the name texts are set once at construction.
 */
#include "displays/items/AirframeCond.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "displays/items/SdGaugeLayout.h"

#include <cstdint>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1163 AirframeCond.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1163 AirframeCond.h $Revision: 1.1 $";

// Size 213, left-aligned, no underline, no box.
constexpr std::uint8_t kNameStyle[4] = {1, 0, 0, 0};

} // namespace

AirframeCond::AirframeCond() : BaseDisplayItem(kSourceRevision, kHeaderRevision)
{
    const char* const a330[kZoneCount] = {"CKPT", "FWD", "MID", "AFT"};
    // The A320 layout keeps a MID name that it never draws.
    const char* const a320[kZoneCount] = {"CKPT", "FWD", "AFT", "MID"};
    // The index ties a name to its temperature. In the A320 list AFT stands at index 2, matching
    // the third value that DrawA320 passes.
    for (int i = 0; i < kZoneCount; ++i) {
        m_a330.names[i].SetText(a330[i], kNameStyle);
        m_a320.names[i].SetText(a320[i], kNameStyle);
    }
}

AirframeCond::~AirframeCond() = default;

// Works from m_rect, so the caller sets that first. The counts names and values must not exceed
// kZoneCount, and slots beyond them stay unplaced. Dividers are left to the caller.
void AirframeCond::PlaceLayout(Layout& layout, double wallLeft, double topLeft, double wallRight,
                               double nameY, const double* nameX, int names, double valueY,
                               const ZonePlace* valueX, int values)
{
    gdi::Point a, b;
    ToPixel(topLeft, 8, a);
    ToPixel(wallRight, 8, b);
    layout.topWall = {a.x, a.y, b.x, b.y};
    // The right end of the top wall anchors the whole tail, and yB below gives its lower limit.
    const int xE = b.x;
    const int yT = b.y;
    ToPixel(wallLeft, 90, a);
    ToPixel(wallRight, 90, b);
    layout.bottomWall = {a.x, a.y, b.x, b.y};
    const int yB = b.y;

    for (int i = 0; i < names; ++i) {
        layout.names[i].SetPlacementInRect(
            sdgauge::MemberPlacement(m_rect, nameX[i], nameY, false, 5, m_scale, m_surface));
    }
    for (int i = 0; i < values; ++i) {
        layout.values[i].SetPlacementInRect(
            sdgauge::MemberPlacement(m_rect, valueX[i].x, valueY, valueX[i].centred, 10, m_scale, m_surface));
    }

    // Tail: the arc passes the right side from the bottom wall to the top
    // wall; the mask leaves only its two ends.
    layout.tailArc = {xE - ScaleLength(50), yT - ScaleLength(2), xE + ScaleLength(30), yB + ScaleLength(2)};
    layout.tailStart = {xE, yB + ScaleLength(2)};
    layout.tailEnd = {xE, yT - ScaleLength(2)};
    // The arc reaches 2 units beyond each wall and the mask starts 28 units inside, so about 30
    // units of arc survive at each end. The mask also runs to 35 units right of xE, past the arc's
    // edge at 30, so no sliver of the curve remains.
    layout.tailMask = {xE, yT + ScaleLength(28), xE + ScaleLength(35), yB - ScaleLength(28)};

    // Nose: the arc passes the left side from the 40 % level to the bottom.
    gdi::Point n40, n90;
    ToPixel(9, 40, n40);
    ToPixel(9, 90, n90);
    const int xN = n40.x;
    layout.noseArc = {xN - ScaleLength(50), n90.y, xN + ScaleLength(20), n40.y};
    layout.noseStart = {xN - ScaleLength(10), n40.y};
    layout.noseEnd = {xN - ScaleLength(10), n90.y};

    // Cockpit bump: the masks leave the ellipse's upper-left part.
    gdi::Point k, p15;
    ToPixel(8, 9, k);
    ToPixel(15, 45, p15);
    layout.bump = {k.x, k.y, k.x + ScaleLength(150), k.y + ScaleLength(100)};
    layout.bumpMask1 = {p15.x + ScaleLength(5), k.y + ScaleLength(2), k.x + ScaleLength(155),
                        k.y + ScaleLength(105)};
    // The ellipse is 100 units high, so starting at 49 removes its lower half. The first mask
    // starts only 2 units below the top and clears the right part while keeping the top edge line.
    layout.bumpMask2 = {p15.x - ScaleLength(60), k.y + ScaleLength(49), k.x + ScaleLength(155),
                        k.y + ScaleLength(105)};
}

void AirframeCond::OnPlaced()
{
    m_rect = ComputeRect();
    m_horizontalFactor = (m_rect.right - m_rect.left) / 800.0;
    m_verticalFactor = (m_rect.bottom - m_rect.top) / 800.0;

    const double a330Names[] = {10, 25, 50, 80};
    const ZonePlace a330Values[] = {{10, false}, {23.5, false}, {50, true}, {75, false}};
    PlaceLayout(m_a330, 8, 17, 95, 25, a330Names, 4, 45, a330Values, 4);
    gdi::Point a, b;
    // Each row is x, upper y and lower y in percent. The first divider spans the cabin from 8 to
    // 90, the other two start at 65 and so stay below the names at 25 and the values at 45.
    const double a330Dividers[][3] = {{22, 8, 90}, {35, 65, 90}, {72, 65, 90}};
    for (int i = 0; i < 3; ++i) {
        ToPixel(a330Dividers[i][0], a330Dividers[i][1], a);
        ToPixel(a330Dividers[i][0], a330Dividers[i][2], b);
        m_a330.dividers[i] = {a.x, a.y, b.x, b.y};
    }
    m_a330.dividerCount = 3;

    // Names and values share the row at 40 %, each value 8 % to the right of its name: 10 and 18,
    // 40 and 48, 70 and 78.
    const double a320Names[] = {10, 40, 70};
    const ZonePlace a320Values[] = {{18, false}, {48, false}, {78, false}};
    PlaceLayout(m_a320, 8, 20, 85, 40, a320Names, 3, 40, a320Values, 3);
    const double a320Dividers[][3] = {{30, 8, 90}, {60, 30, 90}};
    for (int i = 0; i < 2; ++i) {
        ToPixel(a320Dividers[i][0], a320Dividers[i][1], a);
        ToPixel(a320Dividers[i][0], a320Dividers[i][2], b);
        m_a320.dividers[i] = {a.x, a.y, b.x, b.y};
    }
    m_a320.dividerCount = 2;
}

// The order matters because the masks erase whatever is already there. Each mask follows the shape
// it trims, and the dividers come last so that no mask can cut them. Callers check m_surface
// beforehand.
void AirframeCond::DrawOutline(const Layout& layout)
{
    const unsigned pen = static_cast<unsigned>(m_lineWidth);
    const gdi::ColorRef white = DisplayColour::White;
    m_surface->DrawLine(layout.topWall, pen, white);
    m_surface->DrawLine(layout.bottomWall, pen, white);
    m_surface->DrawArc(layout.tailArc, layout.tailStart, layout.tailEnd, pen, white);
    m_surface->FillRect(layout.tailMask, DisplayColour::Black);
    m_surface->DrawArc(layout.noseArc, layout.noseStart, layout.noseEnd, pen, white);
    // Selected before the ellipse so that its interior is painted black, not with whatever brush
    // was left selected.
    m_surface->SelectBrush(DisplayColour::Black);
    m_surface->DrawEllipse(layout.bump, pen, white);
    m_surface->FillRect(layout.bumpMask1, DisplayColour::Black);
    m_surface->FillRect(layout.bumpMask2, DisplayColour::Black);
    for (int i = 0; i < layout.dividerCount; ++i) {
        m_surface->DrawLine(layout.dividers[i], pen, white);
    }
}

void AirframeCond::DrawA330(const float temperatures[kZoneCount])
{
    if (!m_surface) {
        return;
    }
    // The outline goes first, since its black masks would otherwise wipe out names or values
    // beneath them.
    DrawOutline(m_a330);
    for (SdText& name : m_a330.names) {
        name.Draw(DisplayColour::White);
    }
    for (int i = 0; i < kZoneCount; ++i) {
        m_a330.values[i].DrawValue(temperatures[i]);
    }
}

void AirframeCond::DrawA320(float ckpt, float fwd, float aft)
{
    if (!m_surface) {
        return;
    }
    DrawOutline(m_a320);
    const float temperatures[3] = {ckpt, fwd, aft};
    // Stops at three because the fourth name and value of this layout never received a placement.
    for (int i = 0; i < 3; ++i) {
        m_a320.names[i].Draw(DisplayColour::White);
    }
    for (int i = 0; i < 3; ++i) {
        m_a320.values[i].DrawValue(temperatures[i]);
    }
}
