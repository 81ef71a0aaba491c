#pragma once
// The company routes of the FROM/TO city pair, one at a time with its summary
// lines. INSERT puts the chosen route's name into the plan's company-route
// entry; INIT A, the page returned to, loads the route from there. The SEC
// copy is bound to the secondary plan.
#include "mcdu/CMcduBasePage.h"
#include "navdata/CCompanyRoute.h"

class CRouteSelectionPage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 46;
    static constexpr int kSecPageId = 77;
    static constexpr int kMaxRoutes = 5;

    CRouteSelectionPage();

    // One step of the page; returns the page to show next.
    int Update(int key, const char* scratchpad, int pageId);

    void UpdatePage() override;

    // The idents of an "ORIG/DEST" text: the first four characters and the four after
    // the "/" (empty without one).
    static void SplitCityPair(const char* fromTo, char (&origin)[5], char (&destination)[5]);

    int GetSelectedIndex() const { return m_selected; }
    // Routes held, at most kMaxRoutes; 0 also when the folder could not be listed.
    int GetHeldCount() const;

protected:
    CRouteSelectionPage(const char* sourceRevision, const char* headerRevision);

    virtual void ShowTitle();
    virtual void ClearLines();
    // On arrival: the city pair, the folder listed again and the first route selected.
    virtual void InitialisePageDisplay();
    virtual void ShowNoRoute();
    virtual void ShowRouteName();
    virtual void ShowRouteSummary();
    // True when the pair differs from the one whose summary was read last; remembers it.
    virtual bool HasCityPairChanged();

    // Lists the pair's routes from the company-routes folder into the table.
    void ListRoutes();
    // The arrival, title, blank lines, page data, route and scratchpad of one step.
    void DrawPage(const char* scratchpad, int pageId);
    // NEXT PAGE and PREV PAGE within the held routes.
    void StepSelection(int key);

    CCompanyRoute m_companyRoute;
    CompanyRouteEntry m_routes[kMaxRoutes] = {};
    int m_routeCount = 0; // -1 folder error, 0 none, else the routes of the pair
    int m_selected = 0;
    bool m_refresh = true;
    char m_origin[5] = {};
    char m_destination[5] = {};
    char m_lastOrigin[5] = {};
    char m_lastDestination[5] = {};
};
