#include "mcdu/pages/CMcduMenuPage.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "mcdu/McduPageTable.h"
#include "mcdu/pages/McduPageText.h"

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-020 McduMenuPage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision = "%Z% KW-P-00001-02 ZZ-MCDU-020 McduMenuPage.h $Revision: 1.1 $";

constexpr char kLines[12][CMcduBasePage::kLineSize] = {
    "                        ", "<              NAV B/UP>", //
    "                        ", "                        ", //
    "                        ", "<CMS                    ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "<ATSU            RETURN>", //
};

// Page of each line-select key whose field is a link, 1L..6L and 1R..6R (-1 none).
constexpr int kLeftTargets[6] = {McduPageId::kTop, -1, McduPageId::kCms, -1, -1, McduPageId::kAtsu};
constexpr int kRightTargets[6] = {McduPageId::kInDevelopment, -1, -1, -1, -1, McduPageId::kPrevious};

int Target(int key)
{
    return key < McduKeyRecord::kFirstRightKey ? kLeftTargets[key - McduKeyRecord::kFirstLeftKey]
                                               : kRightTargets[key - McduKeyRecord::kFirstRightKey];
}

} // namespace

CMcduMenuPage::CMcduMenuPage() : CMcduBasePage(kRevision, kHeaderRevision)
{
    m_fieldTypes[0][0] = kFieldLink;
    m_fieldTypes[0][1] = kFieldLink;
    m_fieldTypes[2][0] = kFieldLink;
    m_fieldTypes[5][0] = kFieldLink;
    m_fieldTypes[5][1] = kFieldLinkAlways;
}

int CMcduMenuPage::Update(int key, const char* scratchpad, int pageId)
{
    int result = pageId;
    SendTitle(McduText("MCDU MENU", McduScreenBlock::kWhite, true, 0, 0));
    SendLines(kLines, McduScreenBlock::kWhite);
    SendText(McduText("FMC", McduScreenBlock::kGreen, true, 0, 1));
    UpdatePage();
    ComputePageData();
    SetScratchpad(scratchpad);
    if (m_keyReleased && key >= McduKeyRecord::kNoKey && key <= McduKeyRecord::kFirstRightKey + 5) {
        const int type = ProcessLskEntry(key, LskEntry{});
        if ((type == kFieldLink || type == kFieldLinkAlways) && Target(key) >= 0)
            result = Target(key);
    }
    m_keyReleased = key == McduKeyRecord::kNoKey;
    return result;
}
