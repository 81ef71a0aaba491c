#pragma once
// SEC INDEX: copies the active plan into the secondary one, deletes it or makes it
// the active plan, and leads to SEC F-PLN, SEC INIT A and SEC PERF. The page is
// bound to the secondary plan; the active plan is given by SetActivePlan and its
// ARRIVAL page by SetPageLinks.
#include "mcdu/CMcduBasePage.h"

class CArivalPage;

class CSecondaryTop : public CMcduBasePage
{
public:
    static constexpr int kPageId = 37;
    static constexpr int kSecFlightPlan = 78;

    CSecondaryTop();

    void SetActivePlan(CRouteManager* route, CPerformanceManager* performance, FmcSharedData* fmcData);
    // The active plan's ARRIVAL page, which tunes the arrival ILS after an activation.
    void SetPageLinks(CArivalPage* activeArrival) { m_activeArrival = activeArrival; }

    int Update(int key, const char* scratchpad, int pageId);

    // The secondary plan has a waypoint and its FROM/TO, cruise level, cost index and ZFW.
    bool IsSecComplete() const;
    void CopyActive();
    void DeleteSec();
    void ActivateSec();

private:
    // Empties the plan and zeroes its FMC data, keeping the help-text buffer bound at start-up.
    static void ClearPlan(CRouteManager& route, FmcSharedData& data);
    // The source's waypoints and FMC data over the cleared target.
    static void CopyPlan(CRouteManager& source, const FmcSharedData& sourceData, CRouteManager& target,
                         FmcSharedData& targetData);
    void ShowScreen(bool complete);

    CRouteManager* m_activeRoute = nullptr;
    CPerformanceManager* m_activePerformance = nullptr;
    FmcSharedData* m_activeData = nullptr;
    CArivalPage* m_activeArrival = nullptr;
    bool m_secComplete = false;
    bool m_keyReleased = true;
};
