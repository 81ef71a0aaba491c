#include "displays/items/SystemPump.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1142 SystemPump.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1142 SystemPump.h $Revision: 1.1 $";

} // namespace

SystemPump::SystemPump() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

void SystemPump::OnPlaced()
{
    auto stroke = [this](double x1, double y1, double x2, double y2) {
        gdi::Point a, b;
        ToPixel(x1, y1, a);
        ToPixel(x2, y2, b);
        return DisplayLine{a.x, a.y, b.x, b.y};
    };
    m_fullVertical = stroke(50, 0, 50, 100);
    m_fullHorizontal = stroke(0, 50, 100, 50);
    m_shortVertical = stroke(50, 25, 50, 75);
    m_shortHorizontal = stroke(25, 50, 75, 50);
    m_diagonal = stroke(25, 75, 75, 25);
    m_boxPen = m_lineWidth;
    m_linePen = m_thickLineWidth;
}

void SystemPump::UseNormalPen()
{
    m_boxPen = m_lineWidth;
    m_linePen = m_lineWidth;
}

void SystemPump::Draw(int code)
{
    if (m_surface == nullptr) {
        return;
    }
    const gdi::Rect box = GetRect();
    m_surface->FillRect(box, DisplayColour::Black);

    if (code == kLowCode) {
        m_surface->DrawRect(box, static_cast<unsigned>(m_boxPen), DisplayColour::Amber);
        m_surface->DrawTextRecord(
            TextOnBlack({GetCentreX() - ScaleLength(12), GetCentreY() - ScaleLength(10)}, "LO",
                        DisplayColour::Amber, TextRecord::kSize160, DisplayColour::Amber));
        return;
    }

    const DisplayLine* stroke = &m_shortHorizontal;
    gdi::ColorRef colour = DisplayColour::Green;
    switch (code) {
    case 1:
        stroke = &m_fullVertical;
        break;
    case 2:
        stroke = &m_shortVertical;
        break;
    case 3:
        stroke = &m_fullHorizontal;
        break;
    case 4:
        stroke = &m_shortHorizontal;
        break;
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        stroke = &m_diagonal;
        break;
    default:
        colour = DisplayColour::Amber;
        break;
    }
    const unsigned pen = static_cast<unsigned>(m_linePen);
    m_surface->DrawRect(box, pen, colour);
    m_surface->DrawLine(*stroke, pen, colour);
}
