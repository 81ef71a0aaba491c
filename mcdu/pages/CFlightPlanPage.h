#pragma once
// F-PLN: five lines of one flight plan at a time, scrolled with the slew keys,
// with the time and speed/altitude columns or the fuel and wind columns. A left
// line key revises the line's waypoint laterally, a right one vertically; a
// scratchpad entry inserts a waypoint in front of the line, CLR deletes it or
// clears its constraints. Line 6 erases or inserts the temporary plan and a
// pending NEW DEST. The first, empty plan is built here once FROM/TO is entered.
#include "mcdu/CMcduBasePage.h"
#include "mcdu/pages/CChooseNavAidPage.h"
#include "mcdu/pages/CShowFlightPlan.h"
#include "navdata/WayPointManager.h"

class CFlightPlanPage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 26;
    static constexpr int kSecPageId = 78;
    static constexpr int kVisibleLines = 5;
    static constexpr int kSecInsertSteps = 20; // the SEC copy makes its temporary plan permanent this often

    // The pages a line key leads to, for this copy.
    struct RevisionPageIds
    {
        int latRevBase;
        int standardLatRev;
        int destinationLatRev;
        int vertRev;
        int flightPlan;
        int fromLatRev;
        int hold;
    };

    CFlightPlanPage();

    int Update(int key, const char* scratchpad, int pageId);
    // The plan index for line 1, chosen by the AIRPORT key page; clamped at the next step.
    void SetTopLine(int index) { m_topLine = index; }
    int GetTopLine() const { return m_topLine; }
    void SetRevisionPageIds();
    const RevisionPageIds& GetRevisionPageIds() const { return m_ids; }
    bool IsChooserShown() const { return m_chooserActive; }

    void RegisterVersion() override;
    void ResetPage() override;
    void InitialisePage() override;
    void UpdatePage() override;
    void ComputePageData() override {}

private:
    void UpdateScroll(int key);
    void AutoInsertSecondary();
    void BuildFirstPlan();
    void ShowTitle(bool temporary, bool newDest);
    void ShowNewDestination();
    int ProcessKey(int pageId, int key);
    int LeftKey(int pageId, int line);
    int RightKey(int pageId, int line);
    int NextPageByType(int pageId, const waypoint& wpt);
    void EraseRevisions();
    void InsertRevisions();
    void InsertEnteredWaypoint(int slot);
    void LookUp();
    void InsertCandidate(int databaseIndex);
    void InsertChosenWaypoint();
    void MarkAlternateWaypoint(int slot);
    void ToggleHoldExit(const waypoint& wpt);
    bool IsAfterDestination(int slot);
    bool IsClrEntry() const;
    bool HasTemporaryPlan();

    CChooseNavAidPage m_chooser;
    CShowFlightPlan m_renderer;
    WayPointManager m_wayPoints;
    KW_Remember m_fromToValid;
    int m_entryType = kEntryNothing;
    char m_placeText[McduTextRecord::kTextSize] = {};
    PlaceEntry m_placeRecord{};
    char m_searchIdent[10] = {};
    int m_insertSlot = 0;
    int m_visibleSlots[CShowFlightPlan::kSlotCount] = {0, 1, 2, 3, 4, -1};
    int m_candidates[CChooseNavAidPage::kCandidates] = {};
    int m_chooserResult = CChooseNavAidPage::kNoChoice;
    bool m_chooserActive = false;
    bool m_chooserWasActive = false;
    bool m_bPage = false;
    int m_waypointCount = 0;
    int m_topLine = 0;
    bool m_alternatePart = false;
    bool m_keyReleased = true;
    RevisionPageIds m_ids{};
    int m_secInsertCounter = 0;
};
