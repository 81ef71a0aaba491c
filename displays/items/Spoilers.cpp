/*
 * Lays out a row of panels in a shallow inverted V and draws each one's symbol from a state code.
 * Spoilers passes its rectangle to DisplaySpoilers, which computes the shared steps, fills in
 * every used panel's public fields and then calls that panel's Place. The count must be set before
 * placement, because all positions derive from it.
 */
#include "displays/items/Spoilers.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/Limiters.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1111 Spoilers.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1111 Spoilers.h $Revision: 1.1 $";

} // namespace

// Derives the symbol geometry from the fields the owner has just set, so it must run again after
// any of them changes.
void DisplaySpoiler::Place()
{
    centreX = x + width / 2;
    top = y - height;
    arrowLength = 2 * lineWidth;
    arrowHalfWidth = lineWidth;
    numberSize = 50 * lineWidth;
    triangle.SetPlacement(MakePlacement(4.0, 4.0, 0.0, 0.0, scale, x + 1, top - 1, surface));
    triangle.SetDirection(SystemTriangle::kOutlineUp);
}

void DisplaySpoiler::DrawNumber(int n)
{
    // A size code outside the surface's sizes draws at 213.
    surface->DrawIntCentred(centreX, top - numberSize / 15, n, DisplayColour::Black, DisplayColour::Amber,
                            numberSize);
}

void DisplaySpoiler::Draw(int code, bool numbered, int label)
{
    if (surface == nullptr) {
        return;
    }
    const unsigned pen = static_cast<unsigned>(lineWidth);
    // The base line is drawn for every code, so a code without a symbol, such as 1, shows a green
    // line alone.
    surface->DrawLine({x + 1, y - 1, x + width - 1, y - 1}, pen,
                      code == 2 ? DisplayColour::Amber : DisplayColour::Green);
    switch (code) {
    case 0:
        if (numbered) {
            surface->DrawLine({centreX, y - 1, centreX, top}, pen, DisplayColour::Green);
            surface->DrawUpArrowHead(centreX, top, pen, arrowLength, arrowHalfWidth, DisplayColour::Green);
        } else {
            triangle.Draw(DisplayColour::Green);
        }
        break;
    case 2:
        DrawNumber(numbered ? label : number);
        break;
    case 3:
        triangle.Draw(DisplayColour::Amber);
        break;
    default:
        break;
    }
}

void DisplaySpoilers::SetCount(int n)
{
    // The minimum of two keeps m_half at one or more; Place divides by it.
    m_count = ClampInt(2, n, kMaxPanels);
}

void DisplaySpoilers::Place(BaseDisplay* surface, const gdi::Rect& rect, double scale)
{
    m_surface = surface;
    m_left = rect.left;
    m_top = rect.top;
    m_right = rect.right;
    m_bottom = rect.bottom;
    m_scale = scale;
    m_half = m_count / 2;
    m_stepX = ((m_right - m_left) / 2) / m_half;
    const int height = m_bottom - m_top;
    // Tenths of the height: with 100 and twelve panels, panels are 40 high, the remaining 60 gives
    // a step of 10, and the line width is capped at 3.
    const int d = height / 10;
    m_panelHeight = 4 * d;
    m_stepY = (height - 4 * d) / m_half;
    m_lineWidth = ClampInt(1, d, 3);

    for (int i = 0; i < m_count; ++i) {
        DisplaySpoiler& panel = m_panels[i];
        panel.surface = surface;
        // Seven tenths of the step after rounding down to whole tens: 56 gives 35.
        panel.width = (m_stepX / 10) * 7;
        panel.height = m_panelHeight;
        panel.lineWidth = m_lineWidth;
        panel.scale = scale;
        panel.x = m_left + i * m_stepX;
        if (i < m_half) {
            panel.number = 6 - i;
            panel.y = m_bottom - i * m_stepY;
        } else {
            panel.number = i - 5;
            // Reads the last left-hand panel's y, so panels must be filled in ascending order. The
            // two middle panels share one height.
            panel.y = m_panels[m_half - 1].y + (i - m_half) * m_stepY;
        }
        panel.Place();
    }
}

void DisplaySpoilers::Draw(std::span<const int> codes)
{
    const int n = codes.size() < static_cast<std::size_t>(m_count) ? static_cast<int>(codes.size()) : m_count;
    for (int i = 0; i < n; ++i) {
        m_panels[i].Draw(codes[i], m_numbered, NumberedLabel(i));
    }
}

Spoilers::Spoilers() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

void Spoilers::OnPlaced()
{
    m_spoilers.Place(m_surface, GetRect(), m_scale);
}
