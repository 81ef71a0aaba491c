/*
 * Holds a bus name at a pixel position and draws it in a colour chosen by the caller or by the bus
 * state. Position and anchors come from the measured text and not from the item rectangle, so a
 * placement method has to supply the surface and name before the anchors are of use.
 */
#include "displays/items/ElexBus.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/TextFunctions.h"
#include "displays/items/DesignSquare.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1104 ElexBus.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1104 ElexBus.h $Revision: 1.1 $";

constexpr int kFont = 213;

} // namespace

ElexBus::ElexBus() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

// Without a surface the width is 0, and with the height also 0 the anchors fall together on the
// text point.
int ElexBus::NameWidth()
{
    return m_surface != nullptr ? m_surface->GetTextWidth(kFont, m_name) : 0;
}

int ElexBus::LetterHeight()
{
    return m_surface != nullptr ? m_surface->GetTextHeight(kFont, "X") : 0;
}

void ElexBus::GetTopCentre(gdi::Point& point)
{
    point = {m_x + NameWidth() / 2, m_y};
}

void ElexBus::GetBottomCentre(gdi::Point& point)
{
    point = {m_x + NameWidth() / 2, m_y + LetterHeight()};
}

void ElexBus::GetLeftCentre(gdi::Point& point)
{
    point = {m_x, m_y + LetterHeight() / 2};
}

void ElexBus::GetRightCentre(gdi::Point& point)
{
    point = {m_x + NameWidth(), m_y + LetterHeight() / 2};
}

void ElexBus::SetPlacementPercent(const BusPlacementPercent& p)
{
    m_x = p.originX + DesignPercentToPixels(p.x, p.scale);
    m_y = p.originY + DesignPercentToPixels(p.y, p.scale);
    m_surface = p.surface;
    // Centred on the new name, read no further than the name's field.
    BoundedCopy(m_name, p.name, kNameSize);
    // Otherwise x remains the left edge of the text. When centred, x at 100 with a name 60 pixels
    // wide puts the left edge at 70.
    if (p.centre) {
        m_x -= NameWidth() / 2;
    }
}

void ElexBus::SetPosition(const BusPlacement& p)
{
    // Surface and name are stored first because NameWidth measures with both.
    m_surface = p.surface;
    BoundedCopy(m_name, p.name, kNameSize);
    m_y = p.y;
    m_x = p.x - NameWidth() / 2;
}

void ElexBus::DrawText(const char* text, gdi::ColorRef colour)
{
    if (m_surface != nullptr) {
        m_surface->DrawTextAt(m_x, m_y, text, DisplayColour::Grey, colour, kFont);
    }
}

void ElexBus::DrawPowered(bool powered)
{
    DrawText(m_name, powered ? DisplayColour::Green : DisplayColour::Amber);
}

void ElexBus::DrawPoweredOrInvalid(bool powered, bool invalid)
{
    if (invalid) {
        // Drawn from the same left point as the name. The anchors still follow the stored name, so
        // lines joined to the bus do not move.
        DrawText("      XX       ", DisplayColour::Amber);
    } else {
        DrawPowered(powered);
    }
}

void ElexBus::DrawName(gdi::ColorRef colour)
{
    DrawText(m_name, colour);
}

void ElexBus::DrawMarker()
{
    if (m_surface == nullptr) {
        return;
    }
    gdi::Point top;
    GetTopCentre(top);
    // Up is towards smaller y. The 20 pixels are fixed and do not follow the placement's scale.
    m_surface->DrawLine({top.x, top.y, top.x, top.y - 20}, 1, DisplayColour::Red);
}
