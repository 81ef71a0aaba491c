/*
 * Draws a spool speed under a name given by the caller, with a "%" unit beside the name. OnPlaced
 * sets the points and the grey box; DrawLabelled paints name and unit first, then "XX", nothing or
 * the number, using the spool drawing of DisplayN2.
 */
#include "displays/items/DisplayN3.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "displays/items/DisplayN2.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1140 DisplayN3.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1140 DisplayN3.h $Revision: 1.1 $";

} // namespace

DisplayN3::DisplayN3() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

DisplayN3::~DisplayN3() = default;

void DisplayN3::OnPlaced()
{
    ToPixel(40.0, 0.0, m_labelPoint);
    ToPixel(80.0, 0.0, m_unitPoint);
    ToPixel(50.0, 45.0, m_valuePoint);
    // The box is built from the value point, which therefore has to be converted first. It reaches
    // 20 scaled units left and 30 right of that point, 5 above and 35 below.
    m_backgroundBox.left = m_valuePoint.x - ScaleLength(20);
    m_backgroundBox.right = m_backgroundBox.left + ScaleLength(50);
    m_backgroundBox.top = m_valuePoint.y - ScaleLength(5);
    m_backgroundBox.bottom = m_backgroundBox.top + ScaleLength(40);
}

void DisplayN3::DrawLabelled(float value, int status, const char* name)
{
    if (!m_surface) {
        return;
    }
    BaseDisplay& s = *m_surface;
    constexpr std::uint16_t kCentred213 = TextRecord::kCentre | TextRecord::kSize213;
    s.DrawTextRecord({.x = m_labelPoint.x,
                      .y = m_labelPoint.y,
                      .text = name,
                      .textColour = DisplayColour::White,
                      .flags = kCentred213});
    s.DrawTextRecord({.x = m_unitPoint.x,
                      .y = m_unitPoint.y,
                      .text = "%",
                      .textColour = DisplayColour::Cyan,
                      .flags = kCentred213});
    // Tested before the low-value check, so an invalid reading shows "XX" even when its value is
    // below 2.
    if (status == 1) {
        s.DrawTextRecord({.x = m_valuePoint.x,
                          .y = m_valuePoint.y,
                          .text = "XX",
                          .textColour = DisplayColour::Amber,
                          .flags = TextRecord::kCentre | TextRecord::kSize160});
        return;
    }
    // Below 2 %, or for NaN, name and unit stay on the display with an empty value field.
    if (!(value >= 2.0f)) {
        return;
    }
    // Compared in the value's own precision, so that 36.0 is on grey.
    DisplayN2::DrawSpoolValue(s, m_valuePoint, m_backgroundBox, value, status, value <= 36.0f);
}
