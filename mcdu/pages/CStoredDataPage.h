#pragma once
// The stored-data pages WAYPOINT, NAVAID, RUNWAY and ROUTE: the pilot types an
// ident (on ROUTE a company-route name or a city pair) and the page shows what
// the databases hold for it. The entries and results live in the FMC data.
#include "mcdu/pages/CKeyEdgePage.h"
#include "navdata/CCompanyRoute.h"
#include "navdata/CRunwayManager.h"
#include "navdata/WayPointManager.h"

// What the four pages have in common: the entries, the point look-up and the position line.
class CStoredDataPage : public CKeyEdgePage
{
public:
    void ComputePageData() override {}

protected:
    CStoredDataPage(const char* sourceRevision, const char* headerRevision);

    // The database look-up of the entry, after the screen is drawn.
    void AfterScreen() override { LookUp(); }
    virtual void LookUp() {}

    // Entry pointers and link targets 0: 1L (and 1R when given) take text entries.
    void InitialiseEntries(FmcTextEntry* left, FmcTextEntry* right);
    // "LAT/LONG" on label line labelRow + 1 (none below 0) and the position on data line dataRow + 1.
    void ShowLatLong(int labelRow, int dataRow, double latitude, double longitude);
    // Finds up to four waypoints of the entry's ident into the list; the count, or
    // -1 (with "NOT IN DATA BASE" and the entry made invalid) when there is none.
    int FindPoints(FmcTextEntry& entry, StoredPointRecord (&list)[4], bool navaid);
    // The entry or its boxes on data line 1.
    void ShowEntry(FmcTextEntry& entry, const char* boxes);

    WayPointManager m_database;
};

class CWayPointData : public CStoredDataPage
{
public:
    static constexpr int kPageId = 15;

    CWayPointData();

    void InitialisePage() override;
    void UpdatePage() override;

protected:
    void ShowLines() override;
    void LookUp() override;

private:
    int m_count = 0;
    int m_found[4] = {};
};

class CNavAidData : public CStoredDataPage
{
public:
    static constexpr int kPageId = 38;

    CNavAidData();

    void InitialisePage() override;
    void UpdatePage() override;

    int GetShownIndex() const { return m_shown; }

protected:
    void ShowLines() override;
    void LookUp() override;
    void OnKey(int key) override;

private:
    int m_shown = 0;
    int m_found[4] = {};
    int m_count = 0;
};

class CRunwayData : public CStoredDataPage
{
public:
    static constexpr int kPageId = 39;

    CRunwayData();

    void InitialisePage() override;
    void UpdatePage() override;

protected:
    void ShowLines() override;
    void LookUp() override;

private:
    CRunwayManager& Runways();

    CRunwayManager m_runwayLookUp;
    int m_foundRunway = -1;
};

class CRouteData : public CStoredDataPage
{
public:
    static constexpr int kPageId = 40;
    static constexpr int kMaxCityPairRoutes = 5;

    CRouteData();

    void InitialisePage() override;
    void UpdatePage() override;

protected:
    void ShowLines() override;
    void Prepare(bool arrived) override;
    void OnKeyEdge(int key) override;

private:
    // Looks the route of RTE_ENTRY up; a route not found makes the entry invalid.
    void FindRoute();
    void ListCityPair();
    // Route lines, origin and destination from the summary of the route found.
    void ReadSummary();
    const char* RouteFolder() const;

    CompanyRouteEntry m_cityPairs[kMaxCityPairRoutes] = {};
    int m_listCount = 0;
    int m_listIndex = 0;
    int m_summaryIndex = 0;
    bool m_routeFound = false;
    bool m_notInDataBaseShown = false;
    char m_origin[5] = {};
    char m_destination[5] = {};
    CCompanyRoute m_companyRoute;
};
