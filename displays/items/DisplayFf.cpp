#include "displays/items/DisplayFf.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/NumberRecord.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1139 DisplayFf.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1139 DisplayFf.h $Revision: 1.1 $";

} // namespace

DisplayFf::DisplayFf() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

DisplayFf::~DisplayFf() = default;

void DisplayFf::OnPlaced()
{
    ToPixel(50.0, 0.0, m_valuePoint);
}

// The value whatever its status: the surface colours it, and hides it when invalid.
void DisplayFf::Draw(float value, int status)
{
    if (!m_surface) {
        return;
    }
    NumberRecord record;
    record.x = m_valuePoint.x;
    record.y = m_valuePoint.y;
    record.value = value;
    record.status = status;
    record.flags = NumberRecord::kCentre | NumberRecord::kSize213;
    m_surface->DrawNumberRecord(record);
}
