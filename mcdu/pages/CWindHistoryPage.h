#pragma once
// HISTORY WIND: the descent winds of the last flight, kept by the page over the
// end of the flight; before the first flight, three built-in winds. 6R makes
// them the climb winds.
#include "mcdu/pages/CWindPage.h"

class CWindHistoryPage : public CWindPage
{
public:
    CWindHistoryPage();

    int Update(int key, const char* scratchpad, int pageId);

    // At the end of a flight: keeps the descent winds and publishes them.
    void CaptureHistory();
    // Puts the kept winds into the history phase of the wind table.
    void PublishHistory();

private:
    WindEntry m_history[kPhaseEntries] = {};
    int m_historyCount = 0;
    bool m_published = false;
};
