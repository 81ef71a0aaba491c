/*
 * Draws a number with optional units through the surface's number and text records. Placement
 * fixes the default points and size, the setters then change style, units and units position, and
 * the public draw methods differ in background, scaling and the height of the units. They share
 * DrawNumber and DrawUnits, which do nothing without a surface.
 */
#include "displays/items/DisplaySdValue.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/NumberRecord.h"
#include "cockpit/TextRecord.h"
#include "core/TextFunctions.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1150 DisplaySdValue.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1150 DisplaySdValue.h $Revision: 1.1 $";

// The units drop one line (8 % of the design square) below their point.
constexpr int kUnitsDropPercent = 8;

} // namespace

DisplaySdValue::DisplaySdValue() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

// Resets the units point and the flags, so a style or units position set earlier is lost and has
// to be set again after a new placement.
void DisplaySdValue::OnPlaced()
{
    ToPixel(50.0, 0.0, m_valuePoint);
    m_unitsPoint = {m_right, m_top};
    m_numberFlags = NumberRecord::kSize213;
}

// Builds the flags afresh instead of adding to them. The style {1, 0, 1, 1} gives the large size
// and centring without small tenths.
void DisplaySdValue::SetStyle(const Style& style)
{
    m_numberFlags = style[2] != 0 ? NumberRecord::kSize213 : NumberRecord::kSize160;
    if (style[1] != 0) {
        m_numberFlags |= NumberRecord::kSmallTenths;
    }
    if (style[3] != 0) {
        m_numberFlags |= NumberRecord::kCentre;
    }
}

// The style applies to the number, not to the units, which keep their own size. Null text counts
// as empty, and longer text is cut to fit the ten-byte field.
void DisplaySdValue::SetUnits(const char* text, const Style& style)
{
    SetStyle(style);
    BoundedCopy(m_unitsText, text != nullptr ? text : "", kUnitsSize);
    m_unitsShown = true;
}

void DisplaySdValue::DrawNumber(double value, int status, gdi::ColorRef background)
{
    if (m_surface == nullptr) {
        return;
    }
    // Status 4 keeps the colour already set: set amber first so that it is
    // never the colour of whatever was drawn before.
    if (gdi::DeviceContext* dc = m_surface->GetDC()) {
        dc->SetTextColor(DisplayColour::Amber);
    }
    NumberRecord record;
    record.x = m_valuePoint.x;
    record.y = m_valuePoint.y;
    record.value = static_cast<float>(value);
    record.status = status;
    record.background = background;
    record.flags = m_numberFlags;
    record.lineColour = DisplayColour::White;
    m_surface->DrawNumberRecord(record);
}

void DisplaySdValue::DrawUnits(gdi::Point point, gdi::ColorRef background)
{
    if (m_surface == nullptr || !m_unitsShown) {
        return;
    }
    TextRecord record;
    record.x = point.x;
    record.y = point.y;
    record.text = m_unitsText;
    record.background = background;
    record.textColour = DisplayColour::Cyan;
    record.flags = TextRecord::kSize160;
    record.lineColour = DisplayColour::Cyan;
    m_surface->DrawTextRecord(record);
}

void DisplaySdValue::DrawValue(double value)
{
    DrawNumber(value, 0, DisplayColour::Black);
}

void DisplaySdValue::DrawValue(double value, int status)
{
    DrawNumber(value, status, DisplayColour::Black);
}

void DisplaySdValue::Draw(double value, int status)
{
    DrawNumber(value, status, DisplayColour::Black);
    // The drop is applied to a copy of the point, so repeated draws do not move the units further
    // down.
    DrawUnits({m_unitsPoint.x, m_unitsPoint.y + PercentToPixels(kUnitsDropPercent)}, DisplayColour::Black);
}

void DisplaySdValue::DrawOnBackground(double value, int status, gdi::ColorRef background)
{
    DrawNumber(value, status, background);
    DrawUnits(m_unitsPoint, background);
}

void DisplaySdValue::DrawConverted(double factor, int status, double value)
{
    // The product is formed in double and narrowed to float later in DrawNumber: 100 with a factor
    // of 2.5 is shown as 250.
    DrawNumber(value * factor, status, DisplayColour::Black);
    DrawUnits(m_unitsPoint, DisplayColour::Black);
}
