/*
 * Redraws the whole menu on every call, then turns a line-select press into the id of the page to
 * show next. Update sends the title, the arrow, the fixed lines and the rows of the current
 * sub-page, then handles 6L and 6R, and last of all switches the sub-page, so a switch reaches the
 * screen at the next call. Two flags carry over between calls: whether no key was down last time,
 * and which sub-page is up.
 */
#include "mcdu/pages/CAcarsPage.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "mcdu/McduPageTable.h"
#include "mcdu/pages/McduPageText.h"

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-007 AcarsPage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision = "%Z% KW-P-00001-02 ZZ-MCDU-007 AcarsPage.h $Revision: 1.1 $";

constexpr int kReturnKey = McduKeyRecord::kFirstLeftKey + 5; // 6L
constexpr int kPrintKey = McduKeyRecord::kFirstRightKey + 5; // 6R

constexpr char kLines[12][CMcduBasePage::kLineSize] = {
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                  PRINT ", "<RETURN        FUNCTION>", //
};

constexpr const char* kUplinks[3] = {"F-PLN RPT", "TO DATA", "WIND DATA"};

} // namespace

CAcarsPage::CAcarsPage() : CMcduBasePage(kRevision, kHeaderRevision)
{
    // Row 5 is the sixth line; index 0 is its left key and 1 its right. Update changes page only
    // when ProcessLskEntry reports a link type.
    m_fieldTypes[5][0] = kFieldLink;
    m_fieldTypes[5][1] = kFieldLink;
}

int CAcarsPage::Update(int key, const char* scratchpad, int pageId)
{
    int result = pageId;
    SendTitleAt(4, McduText(m_firstSubPage ? "ACARS FUNCTION 1/2" : "ACARS FUNCTION 2/2",
                            McduScreenBlock::kWhite, true, 0, 0));
    SendArrow(m_firstSubPage ? 1 : 0, McduScreenBlock::kWhite);
    SendLines(kLines, McduScreenBlock::kWhite);
    if (m_firstSubPage) {
        SendText(McduText("UPLINK", McduScreenBlock::kWhite, false, 0, 16, true));
        for (int row = 0; row < 3; ++row) {
            SendText(McduText(kUplinks[row], McduScreenBlock::kGreen, false, row, 8));
            SendText(McduText("REQ", McduScreenBlock::kAmber, true, row, 18));
        }
    } else {
        SendText(McduText("REPORT", McduScreenBlock::kWhite, false, 0, 16, true));
        SendText(McduText("F-PLN RPT", McduScreenBlock::kGreen, false, 0, 8));
        SendText(McduText("POSITION RPT", McduScreenBlock::kGreen, false, 1, 5));
        for (int row = 0; row < 2; ++row)
            SendText(McduText("SEND*", McduScreenBlock::kAmber, true, row, 18));
    }
    SetScratchpad(scratchpad);
    // A key still held from the previous call finds m_keyReleased false, so one press acts once.
    if (m_keyReleased && key >= McduKeyRecord::kNoKey && key <= kPrintKey) {
        const int type = ProcessLskEntry(key, LskEntry{});
        if (type == kFieldLink || type == kFieldLinkAlways) {
            if (key == kReturnKey)
                result = McduPageId::kDataIndex;
            else if (key == kPrintKey)
                result = McduPageId::kPrintFunction;
        }
    }
    // Must come after the test above, which needs the state left by the previous call.
    m_keyReleased = key == McduKeyRecord::kNoKey;
    // No release check is needed here: each key works on one sub-page only, so holding it moves
    // once and then does nothing.
    if (key == McduKeyRecord::kNextPage && m_firstSubPage)
        m_firstSubPage = false;
    else if (key == McduKeyRecord::kPreviousPage && !m_firstSubPage)
        m_firstSubPage = true;
    return result;
}
