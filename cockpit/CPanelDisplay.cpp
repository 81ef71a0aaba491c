// A digital window of a drawn panel.
#include "cockpit/CPanelDisplay.h"
#include "cockpit/CDisplaySegment.h"
#include "core/Limiters.h"
#include "core/RevisionRegistry.h"

#include <cstring>

namespace {
const char* const kSourceRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-014 PanelDisplay.cpp $Revision: 1.3 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-014 PanelDisplay.h $Revision: 1.2 $";
} // namespace

void CPanelDisplay::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kSourceRevision, kHeaderRevision});
}

CPanelDisplay::CPanelDisplay()
{
    RegisterVersion();
}

CPanelDisplay::~CPanelDisplay() = default;

const CDisplaySegment* CPanelDisplay::GetCell(int i) const
{
    return i >= 0 && i < m_count ? m_cells[i].get() : nullptr;
}

bool CPanelDisplay::Initialise(const PanelDisplayDesc& desc)
{
    m_initialised = false;
    m_count = desc.count;
    if (m_count < 1) {
        m_count = 0;
        return false;
    }
    if (m_count > kMaxCells) {
        m_count = kMaxCells;
    }
    m_scale = Clamp(0.1, desc.scale, 5.0);
    // Unlike the other controls, the window scales the sum of its position and the origin.
    const int x = static_cast<int>((desc.x + desc.originX) * m_scale);
    const int y = static_cast<int>((desc.y + desc.originY) * m_scale);
    for (int i = 0; i < m_count; ++i) {
        if (!m_cells[i]) {
            m_cells[i] = std::make_unique<CDisplaySegment>();
        }
        SegmentDesc cell;
        cell.index = i;
        cell.folder = desc.folder;
        cell.x = x;
        cell.y = y;
        if (!m_cells[i]->Initialise(cell)) {
            CopyErrorText(m_cells[i]->GetMessage().c_str());
            m_count = i + 1; // cells created so far stay owned
            return false;
        }
    }
    m_initialised = true;
    return true;
}

void CPanelDisplay::SetDisplay(const char* text, gdi::DeviceContext* dc)
{
    if (!m_initialised) {
        SetError("CPanelDisplay::SetDisplay", "Object Not Initialise");
        return;
    }
    if (!text) {
        return;
    }
    const int length = static_cast<int>(strnlen(text, kMaxCells));
    const int n = length < m_count ? length : m_count;
    for (int i = 0; i < n; ++i) {
        if (!m_cells[i]->SetCharacter(text[i], dc)) {
            CopyErrorText(m_cells[i]->GetMessage().c_str());
        }
    }
}
