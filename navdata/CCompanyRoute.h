#pragma once
// The company-route folder: one flight-plan file per route, named
// origin_destination_name.Flp. Lists all routes, the routes of a city pair or
// the route of a name, and reads a listed route's summary line. Routes are
// loaded by CFltPlanAccess; this class reads only names and summary lines.

#include "core/KW_ErrorReport.h"

#include <cstdint>

struct CompanyRouteEntry
{
    char fileTitle[20]; // the file name without extension
    char routeName[12];
};

struct CityPairRequest
{
    const char* origin;
    const char* destination;
    std::int32_t capacity;
    CompanyRouteEntry* routes;
};

class CCompanyRoute : public KW_ErrorReport
{
public:
    static constexpr int kMaxEntries = 1000;

    enum SearchMode
    {
        kAllFiles = 0,
        kByRouteName = 1,
        kByCityPair = 2,
    };

    CCompanyRoute();

    void SetDirectory(const char* directory);
    const char* GetDirectory() const { return m_directory; }
    // Lists the folder in the current mode; false when no file matches "*.flp".
    bool SearchAndList();
    // -1 when the listing fails, else the number of routes of the pair (which
    // may exceed the capacity; at most the capacity are copied).
    int ListCityPairRoutes(const CityPairRequest& request);
    // The file title of the first route of that name, empty when none.
    const char* FindRoute(const char* routeName);
    // The summary line of listed entry i; null for an index out of range or a
    // file that does not open.
    const char* GetSummary(int index);
    const char* GetSummaryOrigin();
    const char* GetSummaryDestination();

    int GetNumberOfEntries() const { return m_count; }
    const CompanyRouteEntry* GetEntry(int i) const { return i >= 0 && i < m_count ? &m_entries[i] : nullptr; }
    void SetSearchMode(int mode) { m_mode = mode; }

    static void RegisterVersion();

private:
    bool IsListed(const char* origin, const char* destination, const char* routeName) const;

    char m_directory[256];
    int m_count;
    CompanyRouteEntry m_entries[kMaxEntries];
    int m_mode;
    char m_nameFilter[12];
    char m_originFilter[5];
    char m_destinationFilter[5];
    char m_summary[2048];
    char m_result[1024];
    char m_field[2048];
};
