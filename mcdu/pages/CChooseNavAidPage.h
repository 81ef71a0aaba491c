#pragma once
// DUPLICATE NAMES: the list shown in place of a page's own lines when a typed
// ident matches several database entries. The page that embeds it owns the
// candidate list (database indices, -1 after the last) and calls Update on each
// step while the list is open.
#include "mcdu/CMcduBasePage.h"
#include "navdata/WayPointManager.h"

class CChooseNavAidPage : public CMcduBasePage
{
public:
    static constexpr int kCandidates = 50;
    static constexpr int kNoChoice = -1;
    static constexpr int kCancelled = -2;

    CChooseNavAidPage();

    // A latitude of -90 or below means no reference: no distances are shown.
    // The list is loaded afresh at the next Update.
    void SetReferencePosition(double latitude, double longitude);

    // Draws the list; the database index chosen with 1L-5L, kCancelled for 6L,
    // else kNoChoice.
    int Update(int key, CNavAidManager* navAids, const int (&candidates)[kCandidates]);

    void UpdatePage() override;

private:
    struct Candidate
    {
        NavAidRecord record;
        double distance; // m from the reference position
    };

    void Load(const int (&candidates)[kCandidates]);

    double m_referenceLatitude = 45.0;
    double m_referenceLongitude = 0.0;
    bool m_referenceValid = true;
    bool m_loaded = false;
    Candidate m_candidates[kCandidates] = {};
    int m_topIndex = 0;
    int m_visible[kCandidates] = {};
    WayPointManager m_wayPoints;
};
