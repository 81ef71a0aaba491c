/*
 * Sets up and draws the climb wind page for the active or the secondary plan, and leaves the wind
 * lines and key handling to CWindPage. Each step works out afresh whether entries are allowed and
 * whether the history link is live, and both must be settled before HandleKeys runs.
 */
#include "mcdu/pages/CWindClimbPage.h"
#include "core/record/McduKeyRecord.h"

#include "core/record/McduScreenBlock.h"
#include "mcdu/pages/McduPageText.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 WindClimbPage.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 WindClimbPage.h $Revision: 1.1 $";

using namespace McduColours;
using namespace McduLineKeys;
constexpr int kPreflight = 1;

const char kLabels[12][CMcduBasePage::kLineSize] = {
    " TRU  WIND/ALT          ", "                        ", //
    "                   WIND ", "                REQUEST ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                    NEXT", "                  PHASE>", //
    "                        ", "                        ",
};

// Entries are taken before the climb and after the flight.
bool ReadOnlyInPhase(int phase)
{
    // Phases 0, 1, 2 and 8 take entries. Phases 3 to 7 are read-only, and so is a value outside 0
    // to 8, so an unknown phase can't open the fields.
    return phase < 0 || phase > 8 || (phase >= 3 && phase <= 7);
}

} // namespace

CWindClimbPage::CWindClimbPage() : CWindPage(kSourceRevision, kHeaderRevision) {}

int CWindClimbPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    const char* typed = scratchpad != nullptr ? scratchpad : "";
    // Done once, on the first step with FMC data; the link targets then stay fixed for the plan
    // this page is bound to.
    if (!IsInitialised()) {
        m_fieldTypes[0][1] = kFieldLink;
        m_fieldTypes[4][1] = kFieldLink;
        m_fieldTypes[5][1] = kFieldLinkAlways;
        m_links[k1R] = IsSecondary() ? kSecClimbPageId : kHistoryPageId;
        m_links[k5R] = IsSecondary() ? kSecCruisePageId : kCruisePageId;
        m_initialised = true;
    }
    // Switched off at every step and back on below for the active plan in preflight, so the link
    // ends as soon as the phase moves on.
    m_enable[k1R] = false;
    m_readOnly = ReadOnlyInPhase(m_fmcData->FmsPhase);

    SendTitle(McduText(IsSecondary() ? "SEC CLIMB WIND" : "CLIMB WIND", kWhite, true, 0, 0));
    SendLines(kLabels, kWhite);
    if (!IsSecondary() && m_fmcData->FmsPhase == kPreflight) {
        SendText(McduText("HSITORY", kWhite, false, 0, 17, true));
        SendText(McduText("WIND", kGreen, true, 0, 19));
        SendText(McduText(">", kWhite, true, 0, 23));
        m_enable[k1R] = true;
    }
    // The colour follows the same flag that HandleKeys receives, so cyan marks fields that take an
    // entry.
    DrawClimbWind(m_readOnly ? ReadOnlyColour() : kCyan);
    SetScratchpad(typed);
    return HandleKeys(kClimbPhase, m_readOnly, key, typed, pageId);
}
