/*
 * Placement fixes the anchor and the item's rectangle, and drawing then hands the surface a single
 * text record set one pixel in from the top-left corner.
 */
#include "displays/DisplayTru.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1175 DisplayTru.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1175 DisplayTru.h $Revision: 1.1 $";

} // namespace

DisplayTru::DisplayTru() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

DisplayTru::~DisplayTru() = default;

void DisplayTru::OnPlaced()
{
    ToPixel(50.0, 0.0, m_anchor);
    ComputeRect();
}

void DisplayTru::Draw()
{
    // Without a surface there is nothing to draw on, so the call does nothing.
    if (m_surface == nullptr) {
        return;
    }
    m_surface->DrawTextRecord(TextOnBlack({m_left + 1, m_top + 1}, "TRU", DisplayColour::Cyan,
                                          TextRecord::kBox | TextRecord::kSize213, DisplayColour::Cyan));
}
