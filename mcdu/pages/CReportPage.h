#pragma once
// REPORT: a position report of the last waypoint overflown with the time,
// altitude, temperature, wind and fuel at that moment, the TO and NEXT
// waypoints, the top of descent while cruising and the destination. It takes
// no keys.
#include "mcdu/CMcduBasePage.h"

class CReportPage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 47;

    CReportPage();

    int Update(int key, const char* scratchpad, int pageId);

    void InitialisePage() override;
    void UpdatePage() override;

private:
    void ShowOverflown();
    void ShowWaypoint(int slot, int row);
    void ShowConditions();
    void ShowTopOfDescent();

    bool m_keyEdge = true;
};
