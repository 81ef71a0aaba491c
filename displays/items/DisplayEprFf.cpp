/*
 * Draws the fuel flow as a centred number below a white "FF" name and beside the fixed cyan "KG/H"
 * unit. OnPlaced turns the three item positions into pixel points and Draw reads those points, so
 * placement has to come before drawing. Name and unit appear at every status; only the value field
 * changes, to a number, an amber "XX" or a blank.
 */
#include "displays/items/DisplayEprFf.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/NumberRecord.h"
#include "cockpit/TextRecord.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1140 DisplayEprFf.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1140 DisplayEprFf.h $Revision: 1.1 $";

} // namespace

DisplayEprFf::DisplayEprFf() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

DisplayEprFf::~DisplayEprFf() = default;

void DisplayEprFf::OnPlaced()
{
    ToPixel(35.0, 0.0, m_labelPoint);
    ToPixel(94.0, 10.0, m_unitPoint);
    ToPixel(50.0, 45.0, m_valuePoint);
}

void DisplayEprFf::Draw(float value, int status)
{
    if (!m_surface) {
        return;
    }
    BaseDisplay& s = *m_surface;
    constexpr std::uint16_t kCentred213 = TextRecord::kCentre | TextRecord::kSize213;
    constexpr std::uint16_t kCentred160 = TextRecord::kCentre | TextRecord::kSize160;
    s.DrawTextRecord({.x = m_labelPoint.x,
                      .y = m_labelPoint.y,
                      .text = "FF",
                      .textColour = DisplayColour::White,
                      .flags = kCentred213});
    s.DrawTextRecord({.x = m_unitPoint.x,
                      .y = m_unitPoint.y,
                      .text = "KG/H",
                      .textColour = DisplayColour::Cyan,
                      .flags = kCentred160});
    // The early return keeps the number from being drawn over the "XX" at the same point.
    if (status == 1) {
        s.DrawTextRecord({.x = m_valuePoint.x,
                          .y = m_valuePoint.y,
                          .text = "XX",
                          .textColour = DisplayColour::Amber,
                          .flags = kCentred160});
        return;
    }
    // A flow of exactly 1.0 or less, or a NaN, leaves the field blank: 1.0 shows nothing, 1.5 is
    // drawn.
    if (value > 1.0f) {
        s.DrawNumberRecord({.x = m_valuePoint.x,
                            .y = m_valuePoint.y,
                            .value = value,
                            .status = status,
                            .flags = NumberRecord::kCentre | NumberRecord::kSize213});
    }
}
