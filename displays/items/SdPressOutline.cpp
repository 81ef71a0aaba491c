/*
 * Draws a white rectangle, cuts three valve groups into it and adds coloured annunciation texts.
 * OnPlaced computes the geometry of every group, and Draw picks the three that belong to the
 * layout. The layout flag steers both steps, so it has to be set before placement. The rectangle
 * is drawn first because the groups paint over parts of it.
 */
#include "displays/items/SdPressOutline.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "displays/items/SdGaugeLayout.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1170 SdPressOutline.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1170 SdPressOutline.h $Revision: 1.1 $";

} // namespace

SdPressOutline::SdPressOutline() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

SdPressOutline::~SdPressOutline() = default;

void SdPressOutline::PlaceInRect(BaseDisplayItem& item, double x, double y, double width, double height)
{
    // MemberPlacement takes a single size, used here as the width; the height is replaced
    // afterwards so that a box need not be square.
    ItemPlacementInRect p = sdgauge::MemberPlacement(GetRect(), x, y, false, width, m_scale, m_surface);
    p.height = height;
    item.SetPlacementInRect(p);
}

void SdPressOutline::PlaceText(SdText& text, const char* name, double x, double y, double size, bool centred)
{
    PlaceInRect(text, x, y, size, size);
    // Large text, centred on request, without underline or box.
    const std::uint8_t style[4] = {1, static_cast<std::uint8_t>(centred ? 1 : 0), 0, 0};
    text.SetText(name, style);
}

void SdPressOutline::LayOutGroup(Group which, double x, double y, double width, double height)
{
    PressValveGroup& g = m_groups[which];
    // The box is placed first because the flap, edges and pivot are all derived from its pixel
    // edges, read back below.
    PlaceInRect(g.box, x, y, width, height);
    gdi::Point left, right, top, bottom;
    g.box.GetLeftCentre(left);
    g.box.GetRightCentre(right);
    g.box.GetTopCentre(top);
    g.box.GetBottomCentre(bottom);
    const int L = left.x, R = right.x, T = top.y, B = bottom.y, cx = top.x;
    const int w = R - L;
    gdi::Point pivot;
    switch (which) {
    case VentExtract:
    case Inlet:
        // Hinged at the bottom left: closed, the flap lies along the bottom of the gap; open, it
        // hangs straight down.
        g.openFlap = {L, B, L, B + ScaleLength(80)};
        g.closedFlap = {L, B, R, B};
        g.edgeA = {L, T, L, B};
        g.edgeB = {R, T, R, B};
        pivot = {L, B};
        break;
    case Safety:
        // Hinged at the top right, with the open end three box widths further out. With L = 300
        // and R = 306, w is 6 and the tip is at x = 324.
        g.openFlap = {R, T, R + 3 * w, B};
        g.closedFlap = {R, T, R, B};
        g.edgeA = {L, T, R, T};
        g.edgeB = {L, B, R, B};
        pivot = {R, T};
        break;
    case GroundCooling:
    default:
        g.openFlap = {L, T, L - 3 * w, B};
        g.closedFlap = {L, T, L, B};
        g.edgeA = {cx, T, L, T};
        g.edgeB = {R, B, L, B};
        pivot = {L, T};
        break;
    }
    const int r = ScaleLength(4);
    g.pivot = {pivot.x - r, pivot.y - r, pivot.x + r, pivot.y + r};
}

void SdPressOutline::OnPlaced()
{
    ComputeRect();
    const bool a320 = m_a320Layout != 0;

    // All four groups are laid out in either layout; the one that is not used is simply never
    // drawn.
    LayOutGroup(VentExtract, a320 ? 40 : 15, 100, 10, 4);
    PlaceText(m_groups[VentExtract].label, "VENT", a320 ? 22 : 15, a320 ? 65 : 72, 5, false);
    PlaceText(m_groups[VentExtract].label2, "EXTRACT", a320 ? 35 : 13, 82, 5, false);

    LayOutGroup(Safety, 100, a320 ? 30 : 25, 2, 25);
    PlaceText(m_groups[Safety].label, "SAFETY", 100, 8, 5, true);

    const double sysY = a320 ? 15 : 10;
    PlaceText(m_sysText[0], "SYS 1", 30, sysY, 2, false);
    PlaceText(m_sysText[1], "SYS 2", 60, sysY, 2, false);
    PlaceText(m_manText, "MAN", 45, 5, 2, false);

    // Starting at -2 with a width of 2, the box ends at 0, so its right side lies on the outline's
    // left edge. The Safety box starts at 100 to meet the right edge in the same way.
    LayOutGroup(GroundCooling, -2, 25, 2, 25);
    PlaceText(m_groups[GroundCooling].label, "GND COOL", 5, 8, 5, true);

    LayOutGroup(Inlet, 8, 100, 10, 4);
    PlaceText(m_groups[Inlet].label, "INLET", 12, 82, 5, true);
}

void SdPressOutline::DrawGroup(PressValveGroup& g, bool open, gdi::ColorRef labelColour, bool secondLabel)
{
    g.label.Draw(labelColour);
    if (secondLabel) {
        g.label2.Draw(DisplayColour::White);
    }
    // The black frame wipes out the outline at the gap. It has to precede the edges and the flap,
    // which partly lie on the same pixels.
    g.box.DrawFrame(DisplayColour::Black);
    const unsigned thin = static_cast<unsigned>(m_lineWidth);
    m_surface->DrawLine(g.edgeA, thin, DisplayColour::White);
    m_surface->DrawLine(g.edgeB, thin, DisplayColour::White);
    m_surface->DrawLine(open ? g.openFlap : g.closedFlap, thin, DisplayColour::Green);
    m_surface->DrawEllipse(g.pivot, thin, DisplayColour::White);
}

void SdPressOutline::Draw(const CabPressPageData& data)
{
    if (!m_surface) {
        return;
    }
    m_surface->DrawRect(GetRect(), 1, DisplayColour::White);
    // System 1 wins when both are active, so at most one text is green.
    if (data.sys1Active != 0) {
        m_sysText[0].Draw(DisplayColour::Green);
    } else if (data.sys2Active != 0) {
        m_sysText[1].Draw(DisplayColour::Green);
    }
    const bool a320 = m_a320Layout != 0;
    if (a320 && data.autoMode == 0) {
        m_manText.Draw(DisplayColour::Green);
    }
    // Faults are drawn after the active state so that amber replaces green at the same place. They
    // do not depend on the system being active, and both can show together.
    if (data.sys1Fault != 0) {
        m_sysText[0].Draw(DisplayColour::Amber);
    }
    if (data.sys2Fault != 0) {
        m_sysText[1].Draw(DisplayColour::Amber);
    }
    DrawGroup(m_groups[VentExtract], data.ventOpen != 0, DisplayColour::White, true);
    // An open safety valve turns its label amber, while the flap itself stays green.
    DrawGroup(m_groups[Safety], data.safetyOpen != 0,
              data.safetyOpen != 0 ? DisplayColour::Amber : DisplayColour::White, false);
    // Both layouts read inletOpen; only the group that shows it differs.
    DrawGroup(m_groups[a320 ? Inlet : GroundCooling], data.inletOpen != 0, DisplayColour::White, false);
}
