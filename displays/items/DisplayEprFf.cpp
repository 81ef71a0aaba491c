#include "displays/items/DisplayEprFf.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/NumberRecord.h"
#include "cockpit/TextRecord.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1140 DisplayEprFf.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1140 DisplayEprFf.h $Revision: 1.1 $";

void DrawCentred(BaseDisplay& surface, gdi::Point at, const char* text, gdi::ColorRef colour,
                 std::uint16_t size)
{
    TextRecord record;
    record.x = at.x;
    record.y = at.y;
    record.text = text;
    record.textColour = colour;
    record.flags = TextRecord::kCentre | size;
    surface.DrawTextRecord(record);
}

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
    DrawCentred(s, m_labelPoint, "FF", DisplayColour::White, TextRecord::kSize213);
    DrawCentred(s, m_unitPoint, "KG/H", DisplayColour::Cyan, TextRecord::kSize160);
    if (status == 1) {
        DrawCentred(s, m_valuePoint, "XX", DisplayColour::Amber, TextRecord::kSize160);
        return;
    }
    if (value > 1.0f) {
        NumberRecord record;
        record.x = m_valuePoint.x;
        record.y = m_valuePoint.y;
        record.value = value;
        record.status = status;
        record.flags = NumberRecord::kCentre | NumberRecord::kSize213;
        s.DrawNumberRecord(record);
    }
}
