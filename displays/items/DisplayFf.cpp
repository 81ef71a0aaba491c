/*
 * Draws one centred number with neither name nor unit, at a point that OnPlaced computes and Draw
 * reads.
 */
#include "displays/items/DisplayFf.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/NumberRecord.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1139 DisplayFf.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1139 DisplayFf.h $Revision: 1.1 $";

} // namespace

DisplayFf::DisplayFf() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

// Passes a derived item's own revision strings on to BaseDisplayItem; placement and drawing stay
// those of this class.
DisplayFf::DisplayFf(const char* sourceRevision, const char* headerRevision)
    : BaseDisplayItem(sourceRevision, headerRevision)
{
}

DisplayFf::~DisplayFf() = default;

void DisplayFf::OnPlaced()
{
    ToPixel(50.0, 0.0, m_valuePoint);
}

// The value whatever its status: the surface colours it, and hides it when invalid.
void DisplayFf::Draw(float value, int status)
{
    // An item without a surface skips the frame. Nothing is remembered, so the next call needs the
    // value again.
    if (!m_surface) {
        return;
    }
    m_surface->DrawNumberRecord({.x = m_valuePoint.x,
                                 .y = m_valuePoint.y,
                                 .value = value,
                                 .status = status,
                                 .flags = NumberRecord::kCentre | NumberRecord::kSize213});
}
