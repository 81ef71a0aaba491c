#include "mcdu/pages/CStatusPage.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "mcdu/McduPageTable.h"
#include "mcdu/pages/McduPageText.h"

#include <cstdio>

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-032 StatusPage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision = "%Z% KW-P-00001-02 ZZ-MCDU-032 StatusPage.h $Revision: 1.1 $";

constexpr int kReturnKey = McduKeyRecord::kFirstLeftKey + 4;   // 5L
constexpr int kPreviousKey = McduKeyRecord::kFirstLeftKey + 5; // 6L
constexpr int kNextKey = McduKeyRecord::kFirstRightKey + 5;    // 6R

constexpr char kLines[12][CMcduBasePage::kLineSize] = {
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "<A/C STATUS             ", //
    "                        ", "                        ", //
};

// Element and part number of sub-pages 2/7..7/7.
struct Element
{
    const char* name;
    const char* partNumber;
};
constexpr Element kElements[CStatusPage::kSubPageCount - 1] = {
    {"FMS SOFTWARE", "KW_005_01"},      {"NAV DATA BASE", "KWP140615"},  {"FM AIRLINE CONFIG", "KW_005_03"},
    {"FM OPTIONS CONFIG", "KW_005_04"}, {"PERF DATA BASE", "KW_005_05"}, {"FLT TEST DB", "KW_005_06"},
};

} // namespace

CStatusPage::CStatusPage() : CMcduBasePage(kRevision, kHeaderRevision)
{
    m_fieldTypes[5][1] = kFieldLinkAlways;
}

int CStatusPage::Update(int key, const char* scratchpad, int pageId)
{
    int result = pageId;
    SendTitle(McduText("P/N XLOAD", McduScreenBlock::kWhite, true, 0, 0));
    char number[8] = "---";
    if (m_subPage >= 0 && m_subPage < kSubPageCount)
        std::snprintf(number, sizeof number, "%d/%d", m_subPage + 1, kSubPageCount);
    SendTitleText(McduText(number, McduScreenBlock::kWhite, false, 0, 19));
    SendLines(kLines, McduScreenBlock::kWhite);
    UpdatePage();
    ShowSubPage();
    SetScratchpad(scratchpad);
    if (m_keyReleased) {
        if (key == kReturnKey)
            result = McduPageId::kTop;
        else if (key == kNextKey && m_subPage < kSubPageCount - 1)
            ++m_subPage;
        else if (key == kPreviousKey && m_subPage > 0)
            --m_subPage;
    }
    m_keyReleased = key == McduKeyRecord::kNoKey;
    return result;
}

void CStatusPage::ShowSubPage()
{
    if (m_subPage < kSubPageCount - 1)
        SendText(McduText("NEXT PAGE>", McduScreenBlock::kWhite, true, 5, 14));
    if (m_subPage > 0)
        SendText(McduText("<PREV PAGE", McduScreenBlock::kWhite, true, 5, 0));
    if (m_subPage == 0) {
        SendText(McduText("FMS 1 UPDATE", McduScreenBlock::kWhite, false, 0, 0, true));
        return;
    }
    if (m_subPage >= kSubPageCount)
        return;
    const Element& element = kElements[m_subPage - 1];
    SendText(McduText(" ELEMENT", McduScreenBlock::kWhite, false, 0, 0, true));
    SendText(McduText(element.name, McduScreenBlock::kWhite, true, 0, 0));
    SendText(McduText(" FMS 1 P/N", McduScreenBlock::kWhite, false, 1, 0, true));
    SendText(McduText(element.partNumber, McduScreenBlock::kGreen, true, 1, 0));
    SendText(McduText(" FMS 2 P/N", McduScreenBlock::kWhite, false, 2, 0, true));
    SendText(McduText(element.partNumber, McduScreenBlock::kGreen, true, 2, 0));
}
