/*
 * Draws a downward-pointing triangle whose colour, or absence, follows a state code. OnPlaced
 * computes the sides, hatches and centre line; DrawOutline and DrawHatched then share StateColour,
 * DrawInvalid and DrawSides and differ only in the filling. Validity and state are handled
 * separately, so the amber mark can appear without a triangle.
 */
#include "displays/items/GearPosInd.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"

#include <cmath>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1118 GearPosInd.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1118 GearPosInd.h $Revision: 1.1 $";

// Code of the surface's downward-pointing triangle of a rectangle.
constexpr int kTriangleDown = 5;

int Trunc(double x)
{
    return static_cast<int>(std::trunc(x));
}

} // namespace

GearPosInd::GearPosInd() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

GearPosInd::~GearPosInd() = default;

void GearPosInd::OnPlaced()
{
    const gdi::Rect r = ComputeRect();
    const int apexX = r.left + (r.right - r.left) / 2;
    const double w = r.right - r.left;
    const double g = w / 2.0;
    const double v = w / 8.0;
    // The slope of the sides against the top edge.
    const double s = g > 0.0 ? (r.bottom - r.top) / g : 0.0;
    m_sides[0] = {r.left, r.top, r.right, r.top};
    m_sides[1] = {r.left, r.top, apexX, r.bottom};
    m_sides[2] = {r.right, r.top, apexX, r.bottom};
    // Each hatch drops from the top edge to the slanted side. In a box 80 wide and 60 high v is 10
    // and s is 1.5, so the left hatches stand at 10, 20 and 30 with lengths 15, 30 and 45,
    // mirrored at 70, 60 and 50.
    for (int k = 1; k <= 3; ++k) {
        const int y = Trunc(r.top + k * v * s);
        const int left = Trunc(r.left + k * v);
        const int right = Trunc(r.left + w - k * v);
        m_hatches[k - 1] = {left, r.top, left, y};
        m_hatches[k + 2] = {right, r.top, right, y};
    }
    const int centreX = Trunc(r.left + g);
    m_centreLine = {centreX, r.top, centreX, r.bottom};
    m_invalidAnchor = {apexX, r.top};
}

bool GearPosInd::StateColour(int state, gdi::ColorRef& colour)
{
    switch (state) {
    case 0: // down and locked
        colour = DisplayColour::Green;
        return true;
    case 1: // in transit
    case 3: // disagreement
        colour = DisplayColour::Red;
        return true;
    default: // 2 up and locked, and unknown codes
        // The caller's colour is left untouched here, so it may be used only after a true result.
        return false;
    }
}

void GearPosInd::DrawInvalid(bool valid)
{
    // There is no surface check here; both callers make it first.
    if (!valid) {
        m_surface->DrawTextCentred(m_invalidAnchor, "XX", DisplayColour::Black, DisplayColour::Amber, 160);
    }
}

void GearPosInd::DrawSides(gdi::ColorRef colour)
{
    for (const DisplayLine& side : m_sides) {
        m_surface->DrawLine(side, static_cast<unsigned>(m_lineWidth), colour);
    }
}

void GearPosInd::DrawOutline(int state, bool valid)
{
    if (!m_surface) {
        return;
    }
    DrawInvalid(valid);
    gdi::ColorRef colour = 0;
    if (StateColour(state, colour)) {
        DrawSides(colour);
    }
}

void GearPosInd::DrawHatched(int state, bool valid)
{
    if (!m_surface) {
        return;
    }
    DrawInvalid(valid);
    gdi::ColorRef colour = 0;
    if (!StateColour(state, colour)) {
        return;
    }
    // The black fill must come before the sides, hatches and centre line, which it would otherwise
    // erase.
    m_surface->FillTriangle(GetRect(), kTriangleDown, DisplayColour::Black);
    DrawSides(colour);
    const unsigned width = static_cast<unsigned>(m_lineWidth);
    for (const DisplayLine& hatch : m_hatches) {
        m_surface->DrawLine(hatch, width, colour);
    }
    m_surface->DrawLine(m_centreLine, width, colour);
}
