/*
 * Runs one page cycle in a fixed order, drawing first and taking the key last, with the
 * line-select table given a held key on its first cycle only.
 */
#include "mcdu/pages/CKeyEdgePage.h"
#include "core/record/McduKeyRecord.h"

CKeyEdgePage::CKeyEdgePage(const char* sourceRevision, const char* headerRevision)
    : CMcduBasePage(sourceRevision, headerRevision)
{
}

int CKeyEdgePage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    Prepare(GetPreviousPageId() != pageId);
    if (!IsInitialised())
        InitialisePage();
    ShowLines();
    UpdatePage();
    ComputePageData();
    AfterScreen();
    SetScratchpad(scratchpad != nullptr ? scratchpad : "");
    int next = pageId;
    if (key == McduKeyRecord::kNoKey) {
        ProcessLskEntryTable(key, m_entryTable, m_linkTable, pageId); // ends the handled entry
    } else if (m_keyEdge) {
        next = ProcessLskEntryTable(key, m_entryTable, m_linkTable, pageId);
        OnKeyEdge(key);
    }
    OnKey(key);
    // A zero key re-arms the edge: for keys 5, 5, 0, 5 the table gets the first and last 5.
    m_keyEdge = key == McduKeyRecord::kNoKey;
    return next;
}

void CKeyEdgePage::ClearLinks()
{
    ClearLskTables(m_entryTable, m_linkTable);
    m_initialised = true;
}
