/*
 * Draws a fixed communication menu in each step and lets a line key do no more than return this
 * page's own id. The frame of labels and brackets is sent first, and UpdatePage then puts the
 * prompt names into its gaps.
 */
#include "mcdu/pages/CCommPage.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "mcdu/McduPageTable.h"
#include "mcdu/pages/McduPageText.h"

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-016 CommPage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision = "%Z% KW-P-00001-02 ZZ-MCDU-016 CommPage.h $Revision: 1.1 $";

constexpr int kLastLineKey = McduKeyRecord::kFirstRightKey + 5; // 6R

// Two lines for each of the six rows, the label line first. The blanks beside the brackets are
// kept for the green names.
constexpr char kLines[12][CMcduBasePage::kLineSize] = {
    "COMM                COMM", "<                      >", //
    "                 COMPANY", "                       >", //
    "VHF 3                   ", "<                       ", //
    "                        ", "                       >", //
    "                        ", "                        ", //
    "RETURN TO               ", "<                       ", //
};

} // namespace

CCommPage::CCommPage() : CMcduBasePage(kRevision, kHeaderRevision)
{
    m_fieldTypes[5][1] = kFieldLink;
}

int CCommPage::Update(int key, const char* scratchpad, int pageId)
{
    int result = pageId;
    SendTitle(McduText("COMM MENU", McduScreenBlock::kWhite, true, 0, 0));
    SendLines(kLines, McduScreenBlock::kWhite);
    UpdatePage();
    ComputePageData();
    SetScratchpad(scratchpad);
    // The flag makes a press count once; it comes back only in a step without a key.
    if (m_keyReleased && key >= McduKeyRecord::kNoKey && key <= kLastLineKey) {
        const int type = ProcessLskEntry(key, LskEntry{});
        // 6R, the only link, leads to this page itself.
        if (type == kFieldLink || type == kFieldLinkAlways)
            result = McduPageId::kComm;
    }
    m_keyReleased = key == McduKeyRecord::kNoKey;
    return result;
}

void CCommPage::UpdatePage()
{
    // The right-hand names are placed to end at column 22, against the bracket in column 23:
    // STATUS has 6 letters and starts at 17, MAINTENANCE has 11 and starts at 12.
    SendText(McduText("INIT", McduScreenBlock::kGreen, true, 0, 1));
    SendText(McduText("STATUS", McduScreenBlock::kGreen, true, 0, 17));
    SendText(McduText("CALL", McduScreenBlock::kGreen, true, 1, 19));
    SendText(McduText("CONTROL", McduScreenBlock::kGreen, true, 2, 1));
    SendText(McduText("MAINTENANCE", McduScreenBlock::kGreen, true, 3, 12));
    SendText(McduText("ATSU DLK", McduScreenBlock::kGreen, true, 5, 1));
}
