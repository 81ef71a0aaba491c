#pragma once
// DEPARTURES FROM the origin: the origin's runways, then the SIDs of the chosen
// runway from the SID file. Choosing a runway makes it the plan's start at
// once; choosing a SID puts its legs into the temporary plan, which INSERT
// makes permanent, with the V2 point, and ERASE cuts. Once inserted, the
// active page tunes the runway's ILS. The SEC copy inserts at once.
#include "core/KW_Remember.h"
#include "flightplan/CFltPlanAccess.h"
#include "mcdu/CMcduBasePage.h"
#include "mcdu/pages/McduRunwayProcedures.h"

class CDeparturePage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 28;
    static constexpr int kSecPageId = 80;
    static constexpr int kFlightPlanPageId = 26;
    static constexpr int kSecFlightPlanPageId = 78;
    static constexpr int kMaxRunways = McduRunwayProcedures::kMaxRunways;
    static constexpr int kMaxSids = ProcedureList::kMaxNames;
    static constexpr int kListLines = 4; // lines 2-5

    enum State
    {
        kNotLoaded = 0,
        kRunwayList = 1,
        kSidList = 2,
        kSidChosen = 4,
        kInserted = 5,
    };

    CDeparturePage();

    // One step of the page; returns the page to show next.
    int Update(int key, const char* scratchpad, int pageId);

    void ShowReturnPrompt() override;
    void ResetPage() override;
    void InitialisePage() override;

    // Back to the runway list with nothing chosen; the page manager calls it when
    // the FROM/TO data are cleared.
    void Restart();

    void GetRunways();
    // Puts the SID's legs into the temporary plan; false for an index outside the list
    // or a failed insertion.
    bool GetSid(int index);
    void InsertTheSelection();

    int GetState() const { return m_state; }
    int GetRunwayCount() const { return m_runwayCount; }
    int GetChosenRunway() const { return m_chosenRunway; }
    int GetChosenSid() const { return m_chosenSid; }
    int GetSidCount() const { return m_sidRequest.count; }

private:
    int OwnPageId() const { return IsSecondary() ? kSecPageId : kPageId; }
    void ClearEntryFlags();
    void ShowTitleAndLabels();
    void RunStateMachine(int key);
    void RunRunwayList(int key);
    void RunSidList(int key);
    void RunSidChosen(int key);
    void RunInserted(int key);
    void ShowChosenRunway();
    void ShowChosenSid();
    void ShowTransitionAltitude();
    void ShowErase();
    void WriteAt(int row, int column, const char* text, int colour, bool large, bool label);
    void ChooseRunway(int index);
    void ReadSidList();
    void TuneDepartureIls();
    const RunwayRecord& ChosenRunway() const { return m_runwayList[m_chosenRunway].runway; }

    CFltPlanAccess m_access;
    int m_state = kNotLoaded;
    int m_runwayCount = 0;
    FmcRunwayEntry m_runwayList[kMaxRunways] = {};
    int m_shownRunways[kListLines] = {};
    int m_chosenRunway = -1;
    int m_chosenSid = -1;
    KW_Remember m_runwayWatch;
    bool m_sidListRead = false;
    bool m_noRunways = true;
    bool m_noSids = false;
    bool m_returnRequest = false;
    bool m_keyReleased = true;
    char m_runwayText[5] = {};
    ProcedureList m_sidRequest{};
};
