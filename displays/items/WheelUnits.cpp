/*
 * Places three unit legends in a column and paints them in the combination each public method
 * stands for; the degree sign is a small ellipse sized from the letter C.
 */
#include "displays/items/WheelUnits.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1120 WheelUnits.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1120 WheelUnits.h $Revision: 1.1 $";

constexpr int kTextSize = 160;

} // namespace

WheelUnits::WheelUnits() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

WheelUnits::~WheelUnits() = default;

void WheelUnits::OnPlaced()
{
    ToPixel(50, 10, m_cPoint);
    ToPixel(50, 40, m_rPoint);
    ToPixel(50, 70, m_psiPoint);
    // Without a surface the text size stays 0 and the degree circle shrinks to a point.
    int w = 0;
    int h = 0;
    if (m_surface) {
        w = m_surface->GetTextWidth(kTextSize, "C");
        h = m_surface->GetTextHeight(kTextSize, "C");
    }
    // The circle is half a letter wide and ends where the centred C begins: with C at x 100 and a
    // width of 10 it spans 90 to 95.
    m_degreeCircle = {m_cPoint.x - w, m_cPoint.y, m_cPoint.x - w + w / 2, m_cPoint.y + h / 2};
}

// Uses the surface unchecked, so callers test it first.
void WheelUnits::DrawCelsius()
{
    m_surface->DrawEllipse(m_degreeCircle, 1, DisplayColour::Cyan);
    m_surface->DrawTextCentred(m_cPoint, "C", DisplayColour::Black, DisplayColour::Cyan, kTextSize);
}

void WheelUnits::Draw()
{
    if (!m_surface) {
        return;
    }
    DrawCelsius();
    m_surface->DrawTextCentred(m_rPoint, "R", DisplayColour::Black, DisplayColour::White, kTextSize);
    m_surface->DrawTextCentred(m_psiPoint, "PSI", DisplayColour::Black, DisplayColour::Cyan, kTextSize);
}

void WheelUnits::DrawRelative()
{
    if (!m_surface) {
        return;
    }
    DrawCelsius();
    // REL takes the place of the R, so the two share one point.
    m_surface->DrawTextCentred(m_rPoint, "REL", DisplayColour::Black, DisplayColour::Cyan, kTextSize);
}

void WheelUnits::DrawPsi()
{
    if (!m_surface) {
        return;
    }
    m_surface->DrawTextCentred(m_psiPoint, "PSI", DisplayColour::Black, DisplayColour::Cyan, kTextSize);
}
