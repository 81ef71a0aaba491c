#include "mcdu/CMcduBasePage.h"

#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstring>

CMcduBasePage::CMcduBasePage() = default;

CMcduBasePage::CMcduBasePage(const char* sourceRevision, const char* headerRevision)
{
    BoundedCopy(m_sourceRevision, sourceRevision, static_cast<int>(sizeof m_sourceRevision));
    BoundedCopy(m_headerRevision, headerRevision, static_cast<int>(sizeof m_headerRevision));
}

CMcduBasePage::~CMcduBasePage() = default;

McduPageData& CMcduBasePage::PageData()
{
    static McduPageData data{};
    return data;
}

McduScreenBlock* CMcduBasePage::ScreenBlock() const
{
    if (m_record == nullptr || m_side < 0 || m_side >= 2) {
        return nullptr;
    }
    return &m_record->mcduFms.mcduScreens[m_side];
}
