/*
 * Lists the company route files of one folder and reads the summary line of a listed file. File
 * names carry the data: origin, destination and route name, joined by underscores. FindRoute and
 * ListCityPairRoutes set a filter and a mode and then run SearchAndList, which rebuilds the entry
 * list. GetSummary takes an index into that list and keeps the line it finds, from which
 * GetSummaryOrigin and GetSummaryDestination cut their fields. The folder has to be set before any
 * search.
 */
#include "navdata/CCompanyRoute.h"

#include "core/RevisionRegistry.h"
#include "core/SettingsFileClass.h"
#include "core/TextFunctions.h"
#include "navdata/FolderListing.h"
#include "platform/ProgramPaths.h"

#include <cstring>

void CCompanyRoute::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "CCompanyRoute Class ",
                          {"%Z% KW-P-00001-02 ZZ-NAVDATA-004 CompanyRoute.cpp $Revision: 1.1 $",
                           "%Z% KW-P-00001-02 ZZ-NAVDATA-004 CompanyRoute.h $Revision: 1.1 $"});
}

CCompanyRoute::CCompanyRoute()
    : m_directory{}, m_count(0), m_entries{}, m_mode(kAllFiles), m_nameFilter{}, m_originFilter{},
      m_destinationFilter{}, m_summary{}, m_result{}, m_field{}
{
    RegisterVersion();
}

void CCompanyRoute::SetDirectory(const char* directory)
{
    BoundedCopy(m_directory, directory ? directory : "", sizeof m_directory);
}

// Only the filter of the current mode is compared. The mode and filters stay set after a look-up,
// so a later direct SearchAndList applies them again.
bool CCompanyRoute::IsListed(const char* origin, const char* destination, const char* routeName) const
{
    switch (m_mode) {
    case kAllFiles:
        return true;
    case kByRouteName:
        return MatchIgnoringSpaces(routeName, m_nameFilter);
    case kByCityPair:
        return MatchIgnoringSpaces(origin, m_originFilter) &&
               MatchIgnoringSpaces(destination, m_destinationFilter);
    default:
        return false;
    }
}

bool CCompanyRoute::SearchAndList()
{
    // Cleared first, so a failed search leaves an empty list and GetSummary then refuses every
    // index.
    m_count = 0;
    char pattern[512];
    // The pattern serves only the error text.
    BoundedFormat(pattern, sizeof pattern, "%s\\*.flp", m_directory);
    FolderListing listing;
    // A folder without route files fails like a missing one; files that merely do not pass the
    // filter give true with an empty list.
    if (!listing.Search(m_directory, ".flp") || listing.Count() == 0) {
        char text[640];
        BoundedFormat(text, sizeof text, "CCompanyRoute::SearchAndList%s%s", "Did not find Directory ",
                      pattern);
        SetErrorText(text);
        return false;
    }
    for (int i = 0; i < listing.Count(); ++i) {
        char name[100];
        BoundedCopy(name, listing.Name(i), sizeof name);
        char* parts[4] = {};
        // AAAA_BBBB_RTE1.Flp splits into AAAA, BBBB and RTE1.Flp; a name with fewer than three
        // parts is skipped.
        if (TokeniseN(name, "_", parts, 3) < 3 || !parts[2] || !parts[2][0])
            continue;
        char routeName[100];
        BoundedCopy(routeName, parts[2], sizeof routeName);
        if (char* extension = std::strstr(routeName, ".Flp"))
            *extension = '\0';
        // Once the list is full, further matches are dropped without an error.
        if (!IsListed(parts[0], parts[1], routeName) || m_count >= kMaxEntries)
            continue;
        CompanyRouteEntry& entry = m_entries[m_count++];
        char title[100];
        // Taken from the listing again because splitting cut up the first copy, and GetSummary
        // needs the full title to rebuild the path.
        BoundedCopy(title, listing.Name(i), sizeof title);
        if (char* dot = std::strrchr(title, '.'))
            *dot = '\0';
        BoundedCopy(entry.fileTitle, title, sizeof entry.fileTitle);
        BoundedCopy(entry.routeName, routeName, sizeof entry.routeName);
    }
    return true;
}

// Returns -1 when the search fails, else the number of routes listed, which may exceed what was
// copied: 5 matches with a capacity of 3 copy 3 and return 5. With null routes it only counts.
int CCompanyRoute::ListCityPairRoutes(const CityPairRequest& request)
{
    CopyTextN(m_originFilter, request.origin ? request.origin : "", 4);
    CopyTextN(m_destinationFilter, request.destination ? request.destination : "", 4);
    m_mode = kByCityPair;
    if (!SearchAndList())
        return -1;
    const int copied = request.routes ? (request.capacity < m_count ? request.capacity : m_count) : 0;
    for (int i = 0; i < copied; ++i)
        request.routes[i] = m_entries[i];
    return m_count;
}

// Gives the file title of the first match in listing order, or an empty text. The entry list is
// replaced as well, so index 0 of GetSummary then means this route.
const char* CCompanyRoute::FindRoute(const char* routeName)
{
    CopyTextN(m_nameFilter, routeName ? routeName : "", 11);
    m_mode = kByRouteName;
    m_result[0] = '\0';
    if (SearchAndList() && m_count > 0)
        BoundedCopy(m_result, m_entries[0].fileTitle, sizeof m_result);
    return m_result;
}

const char* CCompanyRoute::GetSummary(int index)
{
    // The index belongs to the latest search; any new search changes what it refers to.
    if (index < 0 || index >= m_count)
        return nullptr;
    char path[1024];
    BoundedFormat(path, sizeof path, "%s/%s.Flp", m_directory, m_entries[index].fileTitle);
    char localPath[1024];
    NormalisePath(path, localPath, sizeof localPath);
    SettingsFileClass file(localPath, SettingsFileClass::kRead);
    if (!file.IsOpen())
        return nullptr;
    char line[SettingsFileClass::kTextSize];
    // A line longer than the buffer is one line, its first characters kept.
    while (file.ReadLineCut(line, sizeof line)) {
        if (std::strstr(line, "Summary=")) {
            // The first such line is kept with its "Summary=" prefix, which GetSummaryOrigin
            // removes.
            BoundedCopy(m_summary, line, sizeof m_summary);
            break;
        }
    }
    return m_summary;
}

// From "Summary=AAAA|X|BBBB|Y" this gives AAAA: the first field, after its equals sign. It works
// on a copy because splitting changes the text and the summary is needed again for the
// destination.
const char* CCompanyRoute::GetSummaryOrigin()
{
    char copy[2048];
    BoundedCopy(copy, m_summary, sizeof copy);
    char* fields[201] = {};
    const int n = TokeniseN(copy, "|", fields, 200);
    m_field[0] = '\0';
    if (n >= 1 && fields[0]) {
        const char* equals = std::strchr(fields[0], '=');
        BoundedCopy(m_field, equals ? equals + 1 : fields[0], sizeof m_field);
    }
    return m_field;
}

const char* CCompanyRoute::GetSummaryDestination()
{
    char copy[2048];
    BoundedCopy(copy, m_summary, sizeof copy);
    char* fields[201] = {};
    const int n = TokeniseN(copy, "|", fields, 200);
    m_field[0] = '\0';
    // The destination is the last field but one: four fields give index 2, BBBB in
    // "Summary=AAAA|X|BBBB|Y". It shares m_field with the origin, so copy one result before asking
    // for the other.
    if (n >= 2 && fields[n - 2])
        BoundedCopy(m_field, fields[n - 2], sizeof m_field);
    return m_field;
}
