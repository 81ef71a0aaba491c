#pragma once
// FIX INFO 1/2 and 2/2: one reference fix each, up to three radials, and the
// points where the plan crosses them or passes abeam the fix, with their
// predictions. The route manager's background tasks search the points; the
// page inserts one on request and tells the navigation display which fix and
// points to draw. An ident shared by several records opens DUPLICATE NAMES.
#include "mcdu/CMcduBasePage.h"
#include "mcdu/pages/CChooseNavAidPage.h"
#include "navdata/WayPointManager.h"

class CFixInfo : public CMcduBasePage
{
public:
    static constexpr int kPageId = 45;
    static constexpr int kAirportIndex = -1000;
    static constexpr int kAirportKind = 8;

    CFixInfo();

    // One step of the page; always returns its own id.
    int Update(int key, const char* scratchpad, int pageId);

    void RegisterVersion() override;
    void ResetPage() override;
    void InitialisePage() override;
    void UpdatePage() override;
    virtual void CheckTaskResults();

    int GetSubPage() const { return m_subPage; }

private:
    static constexpr int kRadials = 3;

    void ProcessKey(int key);
    void EnterRefFix(const char* text);
    void SetRefFix(int index);
    void EnterRadial(int radial);
    void InsertRadialPoint(int radial);
    void InsertAbeamPoint();
    // Point 0 the abeam point, 1..3 the radials' crossings.
    void InsertPoint(int point, double latitude, double longitude, const char* name);
    void ComputePointPredictions(int subPage, int point);
    void ShowPredictions(int row, const FixInfoPoint& point);
    bool IsInserted(int point) const;
    bool IsFound(int point) const;
    int ReferenceKind(const FixInfoRecord& entry) const;
    FixInfoRecord& Entry() { return m_fmcData->FixInfo[m_subPage]; }

    CChooseNavAidPage m_chooser;
    WayPointManager m_wayPoints;
    bool m_pageInitialised = false;
    bool m_keyEdge = true;
    int m_subPage = 0;
    bool m_choosing = false;
    int m_chosenIndex = CChooseNavAidPage::kNoChoice;
    int m_candidates[CChooseNavAidPage::kCandidates];
    char m_pendingIdent[sizeof FmcTextEntry::text] = {}; // the ident entered for the fix being set
    bool m_abeamFound[2] = {};
    bool m_abeamInserted[2] = {};
    bool m_crossingFound[2][kRadials] = {};
    bool m_crossingInserted[2][kRadials] = {};
    bool m_radialEntered[2][kRadials] = {};
};
