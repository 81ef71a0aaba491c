#pragma once
// DUPLICATE NAMES: the list of database records that share an entered ident,
// embedded in the pages that take idents. The embedding page hands it the
// candidate indices; the pilot picks one with 1L-5L or cancels with 6L.
#include "mcdu/CMcduBasePage.h"
#include "navdata/WayPointManager.h"

class CChooseNavAidPage : public CMcduBasePage
{
public:
    static constexpr int kCandidates = 50;
    static constexpr int kCancelled = -2;
    static constexpr int kNoChoice = -1;

    CChooseNavAidPage();

    // Distances are measured from here; a latitude of -90 or below gives none.
    // The list is loaded again at the next Update.
    void SetReferencePosition(double latitude, double longitude);

    // Draws the list and returns the chosen database index, kCancelled or kNoChoice.
    int Update(int key, CNavAidManager* navAids, const int (&candidates)[kCandidates]);

    void UpdatePage() override;

private:
    struct Candidate
    {
        NavAidRecord record;
        double distance; // m, from the reference position
    };

    void Load(const int (&candidates)[kCandidates]);
    void ShowCandidate(int row, const Candidate& candidate);

    double m_referenceLatitude = 45.0;
    double m_referenceLongitude = 0.0;
    bool m_referenceValid = true; // the construction position is a valid one
    bool m_loaded = false;
    Candidate m_records[kCandidates] = {};
    int m_topIndex = 0;
    int m_visible[kCandidates] = {};
    WayPointManager m_wayPoints;
};
