/*
 * Draws a spool speed as a centred number, on grey at low speed and on black above it. OnPlaced
 * fixes the value point and the background box, and the two drawing methods decide what a status
 * or low value shows before handing over to the static DrawSpoolValue, which uses no item state.
 */
#include "displays/items/DisplayN2.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/NumberRecord.h"
#include "cockpit/TextRecord.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1140 DisplayN2.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1140 DisplayN2.h $Revision: 1.1 $";

} // namespace

DisplayN2::DisplayN2() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

DisplayN2::~DisplayN2() = default;

void DisplayN2::OnPlaced()
{
    ToPixel(50.0, 0.0, m_valuePoint);
    const gdi::Rect r = GetRect();
    // The box covers the item's full width but only its top 35 scaled units.
    m_backgroundBox = {r.left, r.top, r.right, r.top + ScaleLength(35)};
}

void DisplayN2::DrawSpoolValue(BaseDisplay& surface, gdi::Point point, const gdi::Rect& box, float value,
                               int status, bool onGrey)
{
    // The fill has to precede the number, and the number's background takes the same grey so that
    // its text cells don't stand out black.
    if (onGrey) {
        surface.FillRect(box, DisplayColour::Grey);
    }
    surface.DrawNumberRecord(
        {.x = point.x,
         .y = point.y,
         .value = value,
         .status = status,
         .background = onGrey ? DisplayColour::Grey : DisplayColour::Black,
         .flags = NumberRecord::kCentre | NumberRecord::kSize213 | NumberRecord::kSmallTenths,
         .lineColour = DisplayColour::White});
}

// The limits compare in the value's own precision, so 36.0 and 58.4 are on grey.
void DisplayN2::Draw(float value, int status)
{
    // Written as a negated comparison so that NaN is dropped too; exactly 2.0 is drawn.
    if (!m_surface || !(value >= 2.0f) || status == 1) {
        return;
    }
    DrawSpoolValue(*m_surface, m_valuePoint, m_backgroundBox, value, status, value <= 36.0f);
}

void DisplayN2::DrawA320(float value, int status)
{
    // No lower limit applies in this style, so 0.0 is drawn, on grey.
    if (!m_surface || status == 4) {
        return;
    }
    if (status == 1) {
        m_surface->DrawTextRecord({.x = m_valuePoint.x,
                                   .y = m_valuePoint.y,
                                   .text = "XX",
                                   .textColour = DisplayColour::Amber,
                                   .flags = TextRecord::kCentre | TextRecord::kSize213,
                                   .lineColour = DisplayColour::Amber});
        return;
    }
    DrawSpoolValue(*m_surface, m_valuePoint, m_backgroundBox, value, status, value <= 58.4f);
}
