/*
 * Runs one step of the descent wind page. The flight phase is read anew each step and decides
 * whether 4R still leads to the cruise page and whether the winds can be changed. One flag both
 * picks the line colour and makes HandleKeys skip entries and deletions. The links are set once,
 * on the first step with data.
 */
#include "mcdu/pages/CWindDescentPage.h"
#include "core/record/McduKeyRecord.h"

#include "core/record/McduScreenBlock.h"
#include "mcdu/pages/McduPageText.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 WindDescentPage.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 WindDescentPage.h $Revision: 1.1 $";

using namespace McduColours;
using namespace McduLineKeys;

const char kLabels[12][CMcduBasePage::kLineSize] = {
    " TRU  WIND/ALT          ", "                        ", //
    "                   WIND ", "                REQUEST ", //
    "                        ", "                        ", //
    "                  PREV  ", "                  PHASE>", //
    "                        ", "                        ", //
    "                        ", "                        ",
};

// Entries are taken until the descent and after the flight.
bool ReadOnlyInPhase(int phase)
{
    // Phases 0 to 4 and 8 take entries, 5 to 7 do not. A phase outside 0 to 8 counts as read-only,
    // so an unexpected value cannot open the table.
    return phase < 0 || phase > 8 || (phase >= 5 && phase <= 7);
}

} // namespace

CWindDescentPage::CWindDescentPage() : CWindPage(kSourceRevision, kHeaderRevision) {}

int CWindDescentPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    const char* typed = scratchpad != nullptr ? scratchpad : "";
    if (!IsInitialised()) {
        m_fieldTypes[0][1] = kFieldLink;
        m_fieldTypes[3][1] = kFieldLink;
        m_fieldTypes[5][1] = kFieldLinkAlways;
        m_links[k4R] = IsSecondary() ? kSecCruisePageId : kCruisePageId;
        m_initialised = true;
    }
    const int phase = m_fmcData->FmsPhase;
    m_enable[k1R] = false;
    // Narrower than the entry rule: in phase 8 winds can be entered again, but 4R stays off.
    m_enable[k4R] = phase >= 0 && phase <= 4;
    m_readOnly = ReadOnlyInPhase(phase);

    SendTitle(McduText(IsSecondary() ? "SEC DESCENT WIND" : "DESCENT WIND", kWhite, true, 0, 0));
    SendLines(kLabels, kWhite);
    DrawDescentWind(m_readOnly ? ReadOnlyColour() : kCyan);
    SetScratchpad(typed);
    return HandleKeys(kDescentPhase, m_readOnly, key, typed, pageId);
}
