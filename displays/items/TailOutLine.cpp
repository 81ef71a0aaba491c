#include "displays/items/TailOutLine.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/TextFunctions.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1159 TailOutLine.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1159 TailOutLine.h $Revision: 1.1 $";

} // namespace

TailOutLine::TailOutLine() : BaseDisplayItem(kSourceRevision, kHeaderRevision)
{
    BoundedCopy(m_labelText, "RUD", sizeof m_labelText);
}

TailOutLine::~TailOutLine() = default;

void TailOutLine::OnPlaced()
{
    const gdi::Rect r = ComputeRect();
    const int cx = GetCentreX();
    const int cy = GetCentreY();
    const int q = (r.right - r.left) / 4;
    const int t = (r.right - r.left) / 3;
    const int e = (r.bottom - r.top) / 8;
    m_lines[0] = {r.left, r.bottom, r.left, cy};
    m_lines[1] = {r.left, cy, r.left + q, r.top};
    m_lines[2] = {r.right, r.bottom, r.right, cy};
    m_lines[3] = {r.right, cy, r.right - q, r.top};
    m_lines[4] = {r.left, r.bottom, r.left + t, r.bottom - e};
    m_lines[5] = {r.right, r.bottom, r.right - t, r.bottom - e};
    m_label.x = cx;
    m_label.y = r.bottom - 2 * e;
    m_label.text = m_labelText;
    m_label.background = DisplayColour::Black;
    m_label.textColour = DisplayColour::White;
    m_label.flags = TextRecord::kCentre | TextRecord::kSize213;
    m_label.lineColour = DisplayColour::White;
}

void TailOutLine::Draw()
{
    if (!m_surface) {
        return;
    }
    for (const DisplayLine& line : m_lines) {
        m_surface->DrawLine(line, 1, DisplayColour::White);
    }
    m_surface->DrawTextRecord(m_label);
}

void TailOutLine::DrawInColour(gdi::ColorRef colour)
{
    if (!m_surface) {
        return;
    }
    for (int i = 0; i < kLineCount; ++i) {
        m_surface->DrawLine(m_lines[i], i < 4 ? static_cast<unsigned>(m_lineWidth) : 1u, colour);
    }
    m_surface->DrawTextRecord(m_label);
}
