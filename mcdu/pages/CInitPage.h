#pragma once
// INIT A: company route, origin and destination, alternate, flight number, the
// IRS alignment position, cost index, cruise level and tropopause. One page per
// side and plan; the SEC copy is bound to the secondary plan.
#include "flightplan/CFltPlanAccess.h"
#include "mcdu/CMcduBasePage.h"
#include "navdata/CCompanyRoute.h"

class CInitPage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 2;
    static constexpr int kSecPageId = 76;
    static constexpr int kFuelPredPageId = 42;
    static constexpr int kRouteSelectionPageId = 46;
    static constexpr int kSecRouteSelectionPageId = 77;
    static constexpr int kAlternatePageId = 69;
    static constexpr int kSecAlternatePageId = 99;
    static constexpr int kClimbWindPageId = 61;
    static constexpr int kInitBPageId = 17;
    static constexpr int kSecInitBPageId = 79;
    static constexpr int kDefaultTropo = 36089; // ft

    CInitPage();

    // One step of the page; the key is non-zero only on the step of a new press.
    // Returns the page to show next.
    int Update(int key, const char* scratchpad, int pageId);

    void InitialisePage() override;
    void UpdatePage() override;
    void ComputePageData() override;

    bool IsAlignIrsPromptShown() const { return m_alignPrompt; }

private:
    void ShowLabels();
    void ShowFields();
    void DoCompanyRoute();
    bool LoadCompanyRouteFile();
    void SetFromToFromRoute();
    void CheckAirports();
    void SetRouteGeometry();
    void CheckFromToChange(const char* scratchpad);
    bool CheckFromToAirports();
    int EnterAltn(int pageId, bool sec, const char* scratchpad);
    void SlewPosition(int key);
    bool AlignPromptCondition() const;
    void InvalidateFromTo(const char* ident);
    CAirportManager& Airports();

    LskEntry m_initEntries[kEntryKeys]{};
    int m_initLinks[kLinkKeys] = {};
    bool m_alignPrompt = false;
    bool m_slewLatitude = false; // true LAT, false LONG
    bool m_originLoaded = false;
    bool m_keyEdge = true;
    CCompanyRoute m_companyRoutes;
    CFltPlanAccess m_flightPlanFile;
};
