#pragma once
// PROG: the flight phase and flight number, the cruise, optimum and
// recommended maximum levels, the vertical deviation in descent, a position
// update at a chosen place, the bearing and distance to a chosen place and
// the navigation accuracy. Idents that match several database entries open
// the DUPLICATE NAMES list.
#include "mcdu/CMcduBasePage.h"
#include "mcdu/pages/CChooseNavAidPage.h"
#include "navdata/CNavAidManager.h"
#include "navdata/WayPointManager.h"

#include <cstdint>

class CProgressPage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 4;
    static constexpr int kReportPageId = 47;

    CProgressPage();

    // One step of the page; returns the page to show next.
    int Update(int key, const char* scratchpad, int pageId);

    void RegisterVersion() override;
    void InitialisePage() override;
    void UpdatePage() override;

    // A flight level from 100 to 410 becomes the cruise level; others are ignored.
    void SetCruiseFlightLevel(std::int16_t flightLevel);

private:
    // A place named at 3L or 4R.
    struct Place
    {
        NavAidRecord record;
        bool valid;
    };

    void ShowTitle();
    void ShowCruiseLevels(bool optimum);
    void ShowDescentDashes();
    void ShowVerticalDeviation();
    void ShowUpdateAt();
    void ShowBearingDistance();
    void ShowAccuracy();

    bool IsClrEntry() const;
    void EnterUpdatePlace(int key);
    void ConfirmUpdate(int key);
    // CLR at 3L or 3R: the place waiting for confirmation is dropped.
    void ClearUpdatePlace();
    void EnterBearingPlace(int key);
    void ComputeBearingDistance();
    // Looks the scratchpad's ident up for one place; several matches open the list.
    void LookUpPlace(Place& place, bool forBearing);
    void ClearPlace(Place& place, const char* ident);
    void ClearCandidates();
    void TakeChoice();
    // The database record of a navaid or fix; false when it cannot be read.
    bool ReadRecord(int databaseIndex, NavAidRecord& record) const;
    // The ident the page shows for a place: the name of a fix.
    static const char* PlaceIdent(const NavAidRecord& record);

    CChooseNavAidPage m_chooser;
    WayPointManager m_wayPoints;
    int m_candidates[CChooseNavAidPage::kCandidates] = {};
    bool m_chooserActive = false;
    int m_chooserResult = CChooseNavAidPage::kNoChoice;
    bool m_chooserForBearing = false;
    Place m_updatePlace{};
    Place m_bearingPlace{};
    double m_bearing = 0.0;  // radians
    double m_distance = 0.0; // m
    bool m_keyEdge = true;
};
