/*
 * Draws the two DATA INDEX menus and turns line-select and page keys into the number of the page
 * to show next. The shared Update fills the link table on the first call, sends the fixed lines,
 * lays the page's own prompts over them and then looks the key up in the table. The concrete pages
 * supply just the lines, prompts and links, and moving between the two menus is itself a pair of
 * links. A held key is passed on once, which m_keyEdge keeps track of from one update to the next.
 */
#include "mcdu/pages/CDataPage.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "mcdu/pages/McduPageText.h"

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-017 DataPage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision = "%Z% KW-P-00001-02 ZZ-MCDU-017 DataPage.h $Revision: 1.1 $";

constexpr int kLeftArrow = 0;
constexpr int kRightArrow = 1;
// Lines are 24 characters wide, so the last column, counted from zero, is 23.
constexpr int kLastColumn = 23;

using namespace McduLineKeys;

// Pages the index pages lead to.
constexpr int kPositionMonitorPage = 32;
constexpr int kIrsMonitorPage = 30;
constexpr int kGpsMonitorPage = 65;
constexpr int kClosestAirportsPage = 16;
constexpr int kEquiTimePointPage = 59;
constexpr int kPrintFunctionPage = 60;
constexpr int kWaypointPage = 15;
constexpr int kNavAidPage = 38;
constexpr int kRunwayPage = 39;
constexpr int kRoutePage = 40;
constexpr int kStoredListsPage = 41; // NO FUNCTION

// The words that appear in green are left blank here, because the block goes out in white and
// UpdatePage writes them over it. FUNCTION, for example, starts at column 15 and ends at 22, just
// short of the arrow in column 23.
constexpr char kIndex1Lines[12][CMcduBasePage::kLineSize] = {
    "POSITION                ", "<                       ", //
    "IRS                     ", "<                       ", //
    "GPS                     ", "<                       ", //
    "                        ", "<                       ", //
    "CLOSEST                 ", "<                       ", //
    "EQUITIME           PRINT", "<                      >", //
};

// The green prompt of each line of DATA INDEX 1/2, after its white arrow.
constexpr const char* kIndex1Prompts[5] = {"MONITOR", "IRS", "GPS", "A/C STATUS", "AIRPORTS"};

constexpr char kIndex2Lines[12][CMcduBasePage::kLineSize] = {
    "                  STORED", "<WAYPOINTS    WAYPOINTS>", //
    "                  STORED", "<NAVAIDS        NAVAIDS>", //
    "                  STORED", "<RUNWAYS        RUNWAYS>", //
    "                  STORED", "<ROUTES          ROUTES>", //
    "                        ", "                        ", //
    "                        ", "                        ", //
};

void ClearLinks(int (&links)[CMcduBasePage::kLinkKeys])
{
    for (int& link : links)
        link = 0;
}

} // namespace

CDataIndexPage::CDataIndexPage(const char* sourceRevision, const char* headerRevision)
    : CMcduBasePage(sourceRevision, headerRevision)
{
}

int CDataIndexPage::Update(int key, const char* scratchpad, int pageId)
{
    if (!IsInitialised())
        InitialisePage();
    // The fixed lines have to go out before UpdatePage; sent after it, their blanks would cover
    // the prompts.
    ShowLines();
    UpdatePage();
    SetScratchpad(scratchpad != nullptr ? scratchpad : "");
    int next = pageId;
    // With no key down the table is still run, but its result is dropped and the page number stays
    // as it was.
    if (key == McduKeyRecord::kNoKey)
        ProcessLskEntryTable(key, m_entryTable, m_linkTable, pageId); // ends the handled entry
    else if (m_keyEdge)
        next = ProcessLskEntryTable(key, m_entryTable, m_linkTable, pageId);
    // A key gets through on the next update only if this one had none, so a press lasting several
    // updates counts once.
    m_keyEdge = key == McduKeyRecord::kNoKey;
    return next;
}

// ---- DATA INDEX 1/2 ----

CDataPage::CDataPage() : CDataIndexPage(kRevision, kHeaderRevision)
{
    for (int row = 0; row < kRows; ++row)
        m_fieldTypes[row][0] = kFieldLink;
    m_fieldTypes[5][1] = kFieldLink;
}

void CDataPage::InitialisePage()
{
    // Clearing first leaves 0 in the slots not set below, such as 4L beside A/C STATUS, which has
    // no page to lead to.
    ClearLinks(m_linkTable);
    m_linkTable[k1L] = kPositionMonitorPage;
    m_linkTable[k1L + 1] = kIrsMonitorPage;
    m_linkTable[k1L + 2] = kGpsMonitorPage;
    m_linkTable[k1L + 4] = kClosestAirportsPage;
    m_linkTable[k1L + 5] = kEquiTimePointPage;
    m_linkTable[k1R + 5] = kPrintFunctionPage;
    m_linkTable[McduKeyRecord::kNextPage] = CData2Page::kPageId;
    m_initialised = true;
}

void CDataPage::ShowLines()
{
    SendTitle(McduText("DATA INDEX   1/2", McduScreenBlock::kWhite, true, 0, 0));
    SendArrow(kRightArrow, McduScreenBlock::kWhite);
    SendLines(kIndex1Lines, McduScreenBlock::kWhite);
}

void CDataPage::UpdatePage()
{
    for (int row = 0; row < 5; ++row)
        SendText(McduText(kIndex1Prompts[row], McduScreenBlock::kGreen, true, row, 1));
    SendText(McduText("POINT", McduScreenBlock::kGreen, true, 5, 1));
    SendText(McduText("FUNCTION", McduScreenBlock::kGreen, true, 5, 15));
}

// ---- DATA INDEX 2/2 ----

CData2Page::CData2Page() : CDataIndexPage(kRevision, kHeaderRevision)
{
    for (int row = 0; row < 4; ++row) {
        m_fieldTypes[row][0] = kFieldLink;
        m_fieldTypes[row][1] = kFieldLink;
    }
}

void CData2Page::InitialisePage()
{
    ClearLinks(m_linkTable);
    m_linkTable[k1L] = kWaypointPage;
    m_linkTable[k1L + 1] = kNavAidPage;
    m_linkTable[k1L + 2] = kRunwayPage;
    m_linkTable[k1L + 3] = kRoutePage;
    // Adding the row to k1R relies on the right-hand keys being numbered in line order.
    for (int row = 0; row < 4; ++row)
        m_linkTable[k1R + row] = kStoredListsPage;
    m_linkTable[McduKeyRecord::kPreviousPage] = CDataPage::kPageId;
    m_initialised = true;
}

void CData2Page::ShowLines()
{
    SendTitle(McduText("DATA INDEX 2/2", McduScreenBlock::kWhite, true, 0, 0));
    SendArrow(kLeftArrow, McduScreenBlock::kWhite);
    SendLinesColoured(kIndex2Lines, McduScreenBlock::kWhite, McduScreenBlock::kGreen);
}

void CData2Page::UpdatePage()
{
    // The arrows share their strings with the green words in the fixed block, so they are written
    // again here in white.
    for (int row = 0; row < 4; ++row) {
        SendText(McduText("<", McduScreenBlock::kWhite, true, row, 0));
        SendText(McduText(">", McduScreenBlock::kWhite, true, row, kLastColumn));
    }
}
