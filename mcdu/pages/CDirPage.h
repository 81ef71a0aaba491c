#pragma once
// DIRECT TO: the pilot flies direct to a waypoint of the active plan or to a
// database ident, straight from the present position, abeam (the waypoints
// before it become abeam points), or on a radial into or out of it. The page
// refuses to open without a valid present position and returns the F-PLN page
// once the direct-to is made.
#include "flightplan/CWayPoint.h"
#include "mcdu/CMcduBasePage.h"
#include "mcdu/pages/CChooseNavAidPage.h"
#include "mcdu/pages/CShowFlightPlan.h"
#include "navdata/WayPointManager.h"

class CDirPage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 3;
    static constexpr int kFplnPageId = 26;

    // 0 choose, 1 choose the kind of direct-to, 2 confirm a database waypoint, 3 done.
    enum State
    {
        kChoose = 0,
        kChooseKind = 1,
        kConfirm = 2,
        kDone = 3,
    };

    CDirPage();

    // One step of the page; the next page id.
    int Update(int key, const char* scratchpad, int pageId);
    // The page as newly shown: nothing chosen.
    void ResetDirPage();

    void RegisterVersion() override;
    void InitialisePage() override;
    // The DIR TO field and, in state 1, the ABEAM and RADIAL prompts.
    void UpdatePage() override;
    void ComputePageData() override {}

    int GetState() const { return m_state; }

private:
    void ShowPlanRows();
    void ChoosePlanWaypoint(int row);
    // A plan waypoint, not a pseudo waypoint of the predictions.
    bool IsOffered(int slot) const;
    void LookUpIdent();
    void TakeDatabaseChoice(int index);
    void ProcessKindKey(int key);

    bool DoDirectToWaypoint();
    bool DoAbeamWaypoint();
    bool DoInboundWaypoint();
    bool DoOutboundWaypoint();
    bool DoRadialWaypoint(bool inbound);
    void MakeTurnPoint();
    void CompleteDirTo();

    CShowFlightPlan m_plan;
    CChooseNavAidPage m_chooser;
    WayPointManager m_wayPoints;
    bool m_pageInitialised = false;
    int m_state = kChoose;
    int m_scrollIndex = 0;
    int m_waypointCount = 0;
    int m_slots[CShowFlightPlan::kSlotCount] = {-1, -1, -1, -1, -1, -1};
    int m_candidates[CChooseNavAidPage::kCandidates];
    bool m_chooserShown = false;
    int m_chosenIndex = CChooseNavAidPage::kNoChoice;
    bool m_planChosen = false;
    int m_planSlot = -1;
    waypoint m_chosenRecord{};
    bool m_fromDatabase = false;
    double m_aircraftTrack = 0.0; // degrees
};
