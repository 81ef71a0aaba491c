#include "mcdu/pages/CPlaceholderPage.h"
#include "core/record/McduKeyRecord.h"
#include "mcdu/McduPageTable.h"
#include "mcdu/pages/McduPageText.h"

CPlaceholderPage::CPlaceholderPage(const char* sourceRevision, const char* headerRevision, const char* title,
                                   int titleColour, int linesColour, const char (&lines)[12][kLineSize])
    : CMcduBasePage(sourceRevision, headerRevision), m_title(title), m_titleColour(titleColour),
      m_linesColour(linesColour), m_lines(lines)
{
    m_fieldTypes[5][1] = kFieldLinkAlways;
}

int CPlaceholderPage::Update(int key, const char*, int pageId)
{
    int result = pageId;
    SendTitle(McduText(m_title, m_titleColour, true, 0, 0));
    SendLines(m_lines, m_linesColour);
    UpdatePage();
    ComputePageData();
    if (m_keyReleased && key >= McduKeyRecord::kNoKey && key <= McduKeyRecord::kFirstRightKey + 5) {
        const int type = ProcessLskEntry(key, LskEntry{});
        if (type == kFieldLink || type == kFieldLinkAlways)
            result = key == McduKeyRecord::kFirstRightKey + 5 ? McduPageId::kPrevious : McduPageId::kTop;
    }
    m_keyReleased = key == McduKeyRecord::kNoKey;
    return result;
}
