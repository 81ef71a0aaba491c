/*
 * Keeps its own copy of five wind places and publishes it into the history phase of the shared
 * table, from which the page draws. The copy starts with the built-in winds; CaptureHistory
 * replaces it from the descent phase, so that call must come before the descent winds are cleared.
 * Whole entries are copied, so directions and units stay as stored.
 */
#include "mcdu/pages/CWindHistoryPage.h"
#include "core/record/McduKeyRecord.h"

#include "core/record/McduScreenBlock.h"
#include "mcdu/pages/McduPageText.h"

#include <algorithm>

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 WindHistoryPage.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 WindHistoryPage.h $Revision: 1.1 $";

using namespace McduColours;
using namespace McduLineKeys;

// The built-in winds (towards, m/s, m), shown as 230/020 at FL050, 235/028 at
// FL150 and 235/033 at FL250; not the pilot's, so drawn small.
const WindEntry kBuiltInWinds[] = {
    {50.0, 10.288912667709276, 1524.0000000060961, "FL050", true, false},
    {55.0, 14.404477734792986, 4572.000000018288, "FL150", true, false},
    {55.0, 16.976705901720305, 7620.00000003048, "FL250", true, false},
};
// Must equal the number of rows above: the constructor copies the rows themselves but takes the
// count from here.
constexpr int kBuiltInCount = 3;

} // namespace

CWindHistoryPage::CWindHistoryPage() : CWindPage(kSourceRevision, kHeaderRevision)
{
    std::copy(std::begin(kBuiltInWinds), std::end(kBuiltInWinds), m_history);
    m_historyCount = kBuiltInCount;
}

void CWindHistoryPage::CaptureHistory()
{
    const WindEntry* descent = PhaseEntries(kDescentPhase);
    if (descent == nullptr)
        return;
    std::copy(descent, descent + kPhaseEntries, m_history);
    // A descent phase without winds is copied too: the count becomes 0 and the earlier winds are
    // gone.
    m_historyCount = *PhaseCount(kDescentPhase);
    PublishHistory();
}

void CWindHistoryPage::PublishHistory()
{
    WindEntry* history = PhaseEntries(kHistoryPhase);
    if (history == nullptr)
        return;
    std::copy(m_history, m_history + kPhaseEntries, history);
    *PhaseCount(kHistoryPhase) = m_historyCount;
}

int CWindHistoryPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    if (!IsInitialised()) {
        m_fieldTypes[5][0] = kFieldLinkAlways;
        m_fieldTypes[5][1] = kFieldLinkAlways;
        m_links[k6L] = kClimbPageId;
        m_links[k6R] = kClimbPageId;
        m_initialised = true;
    }
    // Needed once, for the winds set by the constructor; CaptureHistory publishes its own.
    if (!m_published) {
        PublishHistory();
        m_published = true;
    }
    SendTitle(McduText("HISTORY WIND", kWhite, true, 0, 0));
    SendLines(kMcduBlankLines, kWhite);
    DrawHistoryWind(kCyan);
    SetScratchpad(scratchpad != nullptr ? scratchpad : "");
    // 6L and 6R both open the climb page, but only 6R first overwrites all five climb places. It
    // runs before HandleKeys, which clears the latch.
    if (m_keyReleased && key == k6R) {
        std::copy(m_history, m_history + kPhaseEntries, m_fmcData->Winds[kClimbPhase]);
        m_fmcData->WindCount[kClimbPhase] = m_historyCount;
    }
    return HandleKeys(kHistoryPhase, true, key, scratchpad, pageId);
}
