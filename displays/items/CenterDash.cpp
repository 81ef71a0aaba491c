/*
 * Draws a centred label, either a name over its units or one text, with a white dash on each side.
 * The setters only store texts, colours and flags; placement turns percentages of the item box
 * into anchors and dash ends, and drawing uses those stored results. Placement therefore has to
 * come before ExtendDashes and Draw, and a new placement puts back the level dashes.
 */
#include "displays/items/CenterDash.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/TextFunctions.h"

namespace {

const char* const kSourceRevision = "%Z% CenterDash KW-P-0001-03-1146 CenterDash.cpp $Revision: 1.1 $ ";
const char* const kHeaderRevision = "%Z% CenterDash KW-P-0001-03-1146 CenterDash.h $Revision: 1.1 $ ";

} // namespace

CenterDash::CenterDash()
    : BaseDisplayItem(kSourceRevision, kHeaderRevision), m_nameColour(DisplayColour::White),
      m_unitsColour(DisplayColour::Cyan)
{
}

CenterDash::~CenterDash() = default;

void CenterDash::SetLabels(const char* name, const char* units)
{
    // A null text becomes an empty one, so the class defaults do not survive the call.
    BoundedCopy(m_name, name ? name : "", kTextSize);
    BoundedCopy(m_units, units ? units : "", kTextSize);
}

void CenterDash::SetColours(int nameColour, int unitsColour)
{
    m_nameColour = static_cast<gdi::ColorRef>(nameColour);
    m_unitsColour = static_cast<gdi::ColorRef>(unitsColour);
}

void CenterDash::SetSingleLabel(const char* text)
{
    BoundedCopy(m_name, text ? text : "", kTextSize);
    // The name buffer is shared with SetLabels and the flag stays set: a later SetLabels changes
    // the text, but Draw keeps to the single layout.
    m_singleLabel = 1;
    m_dashesShown = 1;
}

void CenterDash::OnPlaced()
{
    ToPixel(50.0, 5.0, m_nameAnchor);
    ToPixel(50.0, 50.0, m_unitsAnchor);
    ToPixel(50.0, 30.0, m_singleAnchor);
    const gdi::Rect r = ComputeRect();
    const int cx = r.left + (r.right - r.left) / 2;
    const int cy = r.top + (r.bottom - r.top) / 2;
    m_dash[0] = {cx - ScaleLength(80), cy, r.left, cy};
    m_dash[1] = {cx + ScaleLength(80), cy, r.right, cy};
}

// Moves the present ends instead of recomputing them, so each further call slopes the dashes more.
// With ScaleLength returning its argument, the left inner end goes from cx - 80 to cx - 65 and 10
// down, the outer end 20 in and 20 down.
void CenterDash::ExtendDashes()
{
    m_dashesShown = 1;
    const int innerIn = ScaleLength(15);
    const int innerDown = ScaleLength(10);
    const int outerIn = ScaleLength(20);
    const int outerDown = ScaleLength(20);
    // Left dash: towards the centre is to the right; right dash: to the left.
    m_dash[0].x1 += innerIn;
    m_dash[0].y1 += innerDown;
    m_dash[0].x2 += outerIn;
    m_dash[0].y2 += outerDown;
    m_dash[1].x1 -= innerIn;
    m_dash[1].y1 += innerDown;
    m_dash[1].x2 -= outerIn;
    m_dash[1].y2 += outerDown;
}

void CenterDash::Draw()
{
    if (!m_surface) {
        return;
    }
    TextRecord text;
    text.background = DisplayColour::Black;
    text.text = m_name;
    text.textColour = m_nameColour;
    text.flags = TextRecord::kCentre | TextRecord::kSize213;
    if (m_singleLabel) {
        text.x = m_singleAnchor.x;
        text.y = m_singleAnchor.y;
        m_surface->DrawTextRecord(text);
    } else {
        text.x = m_nameAnchor.x;
        text.y = m_nameAnchor.y;
        m_surface->DrawTextRecord(text);
        // The record still holds the black background; only what differs for the units is
        // replaced.
        text.x = m_unitsAnchor.x;
        text.y = m_unitsAnchor.y;
        text.text = m_units;
        text.textColour = m_unitsColour;
        text.flags = TextRecord::kCentre | TextRecord::kSize160;
        m_surface->DrawTextRecord(text);
    }
    if (m_dashesShown) {
        const unsigned thick = static_cast<unsigned>(m_thickLineWidth);
        m_surface->DrawLine(m_dash[0], thick, DisplayColour::White);
        m_surface->DrawLine(m_dash[1], thick, DisplayColour::White);
    }
}
