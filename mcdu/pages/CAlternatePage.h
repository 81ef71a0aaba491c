#pragma once
// ALTERNATE: the destination and the alternate entered on INIT A; 6L makes
// that alternate the plan's alternate (the ALTERNATE waypoint after the end of
// the plan, the alternate fuel and time, and a chosen company route to it), then
// goes back to the page it came from. One page per plan; the SEC copy is bound
// to the secondary plan.
#include "flightplan/CFltPlanAccess.h"
#include "flightplan/CWayPoint.h"
#include "mcdu/CMcduBasePage.h"
#include "navdata/CCompanyRoute.h"

class CAlternatePage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 69;
    static constexpr int kSecPageId = 99;
    static constexpr int kPilotSlot = 6; // the pilot's alternate; 0..5 are the listed ones

    CAlternatePage();

    // One step of the page with the page shown before it; returns the page to show next.
    int Update(int key, const char* scratchpad, int pageId, int previousPageId);

    // Back to the first state: no alternate selected, the destination taken again.
    void ResetPage() override;

    int GetReturnPage() const { return m_returnPage; }

private:
    void UpdateIdents();
    void ShowScreen();
    void InsertPendingAlternate();
    void SelectOtherAlternate(const char* ident);
    void SetTmpSelected(int slot);
    void MarkSelected(int slot);
    void SelectSlot(int slot);
    void ComputeSlot(int slot);
    bool GetSlotAirport(int slot, const char* where, AirportRecord& airport);
    void PerformInsert();
    bool AccessCompanyRoute();
    // The file title of the named route of the destination-alternate pair, else
    // of the first route of that name; empty when none.
    const char* FindAlternateRoute(const char* name);
    // "NOT FOUND" for a name the folder does not list, "NOT READ" for a file that cannot be read.
    void ShowRouteFailure(bool listed);
    CAirportManager& Airports();

    int m_returnPage = 0; // 0 until the first call sets the plan's INIT A
    bool m_identsPending = true;
    waypoint m_destination{};
    CFltPlanAccess m_flightPlanFile;
    CCompanyRoute m_companyRoutes;
    static constexpr int kPairRoutes = 5; // as many as the alternate route selection holds
    CompanyRouteEntry m_pairRoutes[kPairRoutes] = {};
};
