/*
 * Turns fixed item coordinates into pixel anchors and dash lines at placement, then draws captions
 * from those stored points. OnPlaced must therefore run before Draw or DrawA320. These two test
 * the surface and choose a layout by m_eprMode; the helpers they call use m_surface unchecked. An
 * anchor has no fixed parameter: D carries FF in the N1 layout and N1 in the EPR layout.
 */
#include "displays/items/EwdCenter.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"

namespace {

const char* const kSourceRevision = "%Z% EwdCenter KW-P-0001-03-1137 EwdCenter.cpp $Revision: 1.1 $ ";
const char* const kHeaderRevision = "%Z% EwdCenter KW-P-0001-03-1137 EwdCenter.h $Revision: 1.1 $ ";

// Heights of anchors A to E; the enum values index this table and the anchor arrays, so their
// orders must agree.
constexpr double kAnchorY[] = {10.0, 30.0, 40.0, 48.0, 58.0};
enum Anchor
{
    A,
    B,
    C,
    D,
    E
};
constexpr std::uint16_t kNameFlags = TextRecord::kCentre | TextRecord::kSize213;
constexpr std::uint16_t kUnitsFlags = TextRecord::kCentre | TextRecord::kSize160;

} // namespace

EwdCenter::EwdCenter() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

EwdCenter::~EwdCenter() = default;

void EwdCenter::OnPlaced()
{
    const int unitsDrop = ScaleLength(30);
    for (int i = 0; i < kAnchors; ++i) {
        ToPixel(50.0, kAnchorY[i], m_anchor[i]);
        m_unitsAnchor[i] = {m_anchor[i].x, m_anchor[i].y + unitsDrop};
    }
    // Beside C and D the dashes slope 5 units down outward, beside E 20.
    const int near = ScaleLength(30);
    const int far = ScaleLength(80);
    for (int k = 0; k < 3; ++k) {
        // k steps through C, D and E, filling m_dash in pairs, left before right, as DrawDashes
        // expects.
        const gdi::Point p = m_anchor[C + k];
        const int innerDrop = k < 2 ? ScaleLength(30) : ScaleLength(20);
        const int outerDrop = k < 2 ? ScaleLength(35) : ScaleLength(40);
        m_dash[2 * k] = {p.x - near, p.y + innerDrop, p.x - far, p.y + outerDrop};
        m_dash[2 * k + 1] = {p.x + near, p.y + innerDrop, p.x + far, p.y + outerDrop};
    }
}

void EwdCenter::DrawLabel(gdi::Point at, const char* text, gdi::ColorRef colour, std::uint16_t flags)
{
    m_surface->DrawTextRecord(TextOnBlack(at, text, colour, flags));
}

void EwdCenter::DrawName(int anchor, const char* name)
{
    DrawLabel(m_anchor[anchor], name, DisplayColour::White, kNameFlags);
}

void EwdCenter::DrawUnits(int anchor, const char* units)
{
    DrawLabel(m_unitsAnchor[anchor], units, DisplayColour::Cyan, kUnitsFlags);
}

void EwdCenter::DrawDashes(int anchor)
{
    // Only C, D and E have dashes: D gives 2 * (3 - 2) = 2, so entries 2 and 3, while A or B would
    // index below the array.
    const int first = 2 * (anchor - C);
    m_surface->DrawLine(m_dash[first], static_cast<unsigned>(m_lineWidth), DisplayColour::White);
    m_surface->DrawLine(m_dash[first + 1], static_cast<unsigned>(m_lineWidth), DisplayColour::White);
}

void EwdCenter::DrawN1Layout()
{
    DrawName(A, "N1");
    DrawUnits(A, "%");
    DrawName(B, "EGT");
    DrawUnits(B, "C");
    DrawName(C, "N2");
    DrawUnits(C, "%");
    DrawDashes(C);
    DrawName(D, "FF");
    DrawUnits(D, "kg/hr");
    DrawDashes(D);
}

void EwdCenter::DrawEprLayout()
{
    // C stays empty in this layout, and E is left for DrawA320 to fill.
    DrawName(A, "EPR");
    DrawName(B, "EGT");
    DrawUnits(B, "C");
    DrawName(D, "N1");
    DrawUnits(D, "%");
}

void EwdCenter::Draw()
{
    if (!m_surface) {
        return;
    }
    if (m_eprMode) {
        DrawEprLayout();
    } else {
        DrawN1Layout();
    }
}

void EwdCenter::DrawA320()
{
    if (!m_surface) {
        return;
    }
    if (!m_eprMode) {
        DrawN1Layout();
        return;
    }
    DrawEprLayout();
    DrawName(E, "N2");
    DrawUnits(E, "%");
    DrawDashes(E);
}
