#pragma once
// RTA: a time required at one waypoint of the active plan, passed to the
// waypoint and to the performance manager, with the distance, ETA, time error
// and managed speed; in PREFLIGHT also the estimated take-off time.
#include "mcdu/CMcduBasePage.h"

class CWayPoint;

class CRtaPage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 74;
    static constexpr int kFlightPlanPageId = 26;

    CRtaPage();

    int Update(int key, const char* scratchpad, int pageId);
    void UpdatePage() override;

    // Each dispatch: an RTA the plan's waypoint no longer carries is dropped.
    void CheckRta();
    void DeleteRta();

private:
    void EnterWaypoint(const char* ident);
    void EnterRtaTime(const char* text);
    void EnterEtt(const char* text);
    // The RTA waypoint when it is still in the plan.
    CWayPoint* RtaWaypoint();
    void ResetRecord();
    void ShowManagedSpeed();

    bool m_keyReleased = true;
};
