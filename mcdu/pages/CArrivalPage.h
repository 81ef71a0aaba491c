#pragma once
// The ARRIVAL pages of the destination: the approaches (its runways), the
// STARs of the chosen approach, and the VIA page. The choice lives in the
// plan's FMC data block, so both sides and all the pages see one choice per
// plan; a STAR's legs go into the temporary plan, INSERT makes the choice
// permanent with the approach points, ERASE drops the STAR. Page 34 only
// forwards to the approaches. The SEC copies show no ERASE/INSERT and tune
// no ILS.
#include "flightplan/CFltPlanAccess.h"
#include "mcdu/CMcduBasePage.h"
#include "mcdu/pages/McduRunwayProcedures.h"

class CArrivalTopPage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 34;
    static constexpr int kSecPageId = 98;
    static constexpr int kLatRevPageId = 36;
    static constexpr int kSecLatRevPageId = 96;

    CArrivalTopPage();

    // Forwards to the approaches; draws nothing.
    int Update(int key, const char* scratchpad, int pageId);

    // The chosen VIA, STAR, approach and transition become the inserted ones, with
    // the approach's points; the temporary STAR legs become permanent.
    void InsertArrival();
    // Drops the chosen VIA and STAR and the temporary STAR legs; the approach stays.
    void EraseArrival();

protected:
    CArrivalTopPage(const char* sourceRevision, const char* headerRevision);

    void WriteAt(int row, int column, const char* text, int colour, bool large, bool label);
    // The label block and the chosen approach, VIA, STAR and transition.
    void ShowLabelBlock(bool noVia);
    void ShowSharedLines();
    void ShowChoice(const FmcInsertedName& inserted, const FmcTextEntry& entry, int width, int column);
    // The end runway, the deceleration point and the final approach fix.
    void InsertApproach(const FmcRunwayEntry& entry);
    bool HasApproachRunway() const;
    // Sets the link and entry flags of a key, so its page link acts.
    void EnableKey(int key);
    void ClearKeyFlags();
    void ClearTables();
    // Initialises when needed, then draws the title, the label block and the shared
    // lines and takes the scratchpad; true when FROM/TO is valid.
    bool StartPage(const char* title, bool noVia, const char* scratchpad);

    RunwayRecord m_approachRunway{}; // scratch copy while the approach is inserted
};

class CArivalPage : public CArrivalTopPage
{
public:
    static constexpr int kPageId = 54;
    static constexpr int kSecPageId = 83;
    static constexpr int kListLines = 3; // lines 3-5

    CArivalPage();

    int Update(int key, const char* scratchpad, int pageId);

    void ResetPage() override;
    void InitialisePage() override;

    // Tunes the ILS of the chosen approach, unless a hand-tuned ILS disagrees with it.
    void TuneArrivalIls();

    int GetRunwayCount() const { return m_runwayCount; }

private:
    void ChooseApproach(int index);

    int m_runwayCount = 0;
    int m_shownRunways[kListLines] = {};
    char m_approachText[8] = {};
    bool m_keyReleased = true;
    bool m_readRunways = true;
};

class CArivalStarPage : public CArrivalTopPage
{
public:
    static constexpr int kPageId = 55;
    static constexpr int kSecPageId = 84;
    static constexpr int kListLines = 3; // lines 3-5

    CArivalStarPage();

    int Update(int key, const char* scratchpad, int pageId);

    void InitialisePage() override;

    const ProcedureList& GetStarRequest() const { return m_starRequest; }

private:
    void ReadStarList();
    void ChooseStar(int index);

    CFltPlanAccess m_access;
    ProcedureList m_starRequest{}; // the request and the STAR names read for it
    bool m_keyReleased = true;
};

class CArivalViaPage : public CArrivalTopPage
{
public:
    static constexpr int kPageId = 56;
    static constexpr int kSecPageId = 85;
    static constexpr int kNextPageId = 57;
    static constexpr int kSecNextPageId = 97;

    CArivalViaPage();

    int Update(int key, const char* scratchpad, int pageId);

    void InitialisePage() override;

private:
    bool m_keyReleased = true;
};
