/*
 * Draws a fixed two-entry menu and turns a press of 5R or 6R into the number of the page to show
 * next. The constructor marks those two fields as links, the base class reports the field type of
 * a pressed key, and Update maps it to a page. One flag carried between steps makes a held key
 * count once.
 */
#include "mcdu/pages/CAtsuPage.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "mcdu/McduPageTable.h"
#include "mcdu/pages/McduPageText.h"

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-010 AtsuPage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision = "%Z% KW-P-00001-02 ZZ-MCDU-010 AtsuPage.h $Revision: 1.1 $";

constexpr int kSaveKey = McduKeyRecord::kFirstRightKey + 4; // 5R
constexpr int kCommKey = McduKeyRecord::kFirstRightKey + 5; // 6R
constexpr int kFlightPlanSave = 33;

// Label and main lines alternate, so index 9 is the main line of row 5 and index 11 that of row 6,
// level with the link fields [4][1] and [5][1].
constexpr char kLines[12][CMcduBasePage::kLineSize] = {
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "          SAVE FLT PLAN>", //
    "                        ", "                   COMM>", //
};

} // namespace

CAtsuPage::CAtsuPage() : CMcduBasePage(kRevision, kHeaderRevision)
{
    m_fieldTypes[4][1] = kFieldLink;
    m_fieldTypes[5][1] = kFieldLink;
}

int CAtsuPage::Update(int key, const char* scratchpad, int pageId)
{
    int result = pageId;
    SendTitle(McduText("ATSU DATA LINK", McduScreenBlock::kWhite, true, 0, 0));
    SendLines(kLines, McduScreenBlock::kWhite);
    UpdatePage();
    ComputePageData();
    SetScratchpad(scratchpad);
    if (m_keyReleased && key >= McduKeyRecord::kNoKey && key <= kCommKey) {
        const int type = ProcessLskEntry(key, LskEntry{});
        if (type == kFieldLink || type == kFieldLinkAlways)
            result =
                key == kSaveKey ? kFlightPlanSave : (key == kCommKey ? McduPageId::kComm : McduPageId::kTop);
    }
    // Set again on every step: after a press, no key acts until one step has arrived with no key
    // at all.
    m_keyReleased = key == McduKeyRecord::kNoKey;
    return result;
}
