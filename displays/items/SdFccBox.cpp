#include "displays/items/SdFccBox.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1157 SdFccBox.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1157 SdFccBox.h $Revision: 1.1 $";

} // namespace

SdFccBox::SdFccBox() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

void SdFccBox::OnPlaced()
{
    m_box = GetRect();
    const int l = m_left, t = m_top, r = m_right, b = m_bottom, w = m_right - m_left;
    m_lines[0] = {l, b, r, b};
    m_lines[1] = {r, b, r, t};
    m_lines[2] = {r, t, r - w * 10 / 100, t};
    m_numberRecord = TextRecord{};
    m_numberRecord.x = r - w * 15 / 100;
    m_numberRecord.y = t + w * 7 / 100;
    m_numberRecord.background = DisplayColour::Black;
    m_numberRecord.flags = TextRecord::kSize213;
    m_nameRecord = m_numberRecord;
    m_nameRecord.x = l;
}

void SdFccBox::DrawNumber(char digit, bool valid)
{
    if (m_surface == nullptr) {
        return;
    }
    const gdi::ColorRef frame = valid ? DisplayColour::White : DisplayColour::Amber;
    for (const DisplayLine& line : m_lines) {
        m_surface->DrawLine(line, static_cast<unsigned>(m_lineWidth), frame);
    }
    const char text[2] = {digit, '\0'};
    TextRecord record = m_numberRecord;
    record.text = text;
    record.textColour = valid ? DisplayColour::Green : DisplayColour::Amber;
    m_surface->DrawTextRecord(record);
}

void SdFccBox::DrawLabelled(const char* name, char digit, bool valid)
{
    DrawNumber(digit, valid);
    if (m_surface == nullptr || name == nullptr) {
        return;
    }
    TextRecord record = m_nameRecord;
    record.text = name;
    record.textColour = DisplayColour::White;
    m_surface->DrawTextRecord(record);
}
