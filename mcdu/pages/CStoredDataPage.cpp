/*
 * Looks up an ident typed by the pilot and draws what the databases hold for it: a point's
 * position, a navaid, a runway or a company route. The typed entries and the data found live in
 * the shared FMC data, while counts and list positions are members of the pages. On the point and
 * runway pages LookUp runs after the screen is drawn, so a new ident shows first and its data with
 * a later drawing. The route page works from key edges instead: a key finds or lists routes, and
 * UpdatePage then reads the summary of the route found.
 */
#include "mcdu/pages/CStoredDataPage.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "mcdu/McduTextFunctions.h"
#include "mcdu/pages/CRouteSelectionPage.h"
#include "mcdu/pages/McduPageText.h"

#include <cstring>
#include <memory>

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-034 StoredDataPage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision =
    "%Z% KW-P-00001-02 ZZ-MCDU-034 StoredDataPage.h $Revision: 1.1 $";

using namespace McduLineKeys;
using namespace McduColours;
// Must stay equal to the size of the lists FindPoints fills, 4 in its signature, since its loop
// writes up to this many records without another check.
constexpr int kMaxPoints = 4;

constexpr char kWayPointLines[12][CMcduBasePage::kLineSize] = {
    " IDENT                  ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
};

constexpr char kNavAidLines[12][CMcduBasePage::kLineSize] = {
    " IDENT                  ", "                        ", //
    " CLASS                  ", "                        ", //
    "                        ", "                        ", //
    " FREQ                   ", "                        ", //
    " ELEV                   ", "                        ", //
    " FIG OF MERIT           ", "                        ", //
};

constexpr char kRunwayLines[12][CMcduBasePage::kLineSize] = {
    " IDENT         LS IDENT ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    " LENGTH                 ", "                        ", //
    " ELEV                   ", "                        ", //
    " CRS                    ", "                        ", //
};

constexpr char kRouteLines[12][CMcduBasePage::kLineSize] = {
    " CO RTE        FROM/TO  ", "                   /    ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
};

// A kind outside the list, such as the -1 FindPoints starts with, becomes "?", so the field on the
// page is never left empty.
const char* KindText(int kind)
{
    switch (kind) {
    case 1:
        return "NDB";
    case 2:
        return "ILS";
    case 3:
        return "VOR";
    case 8:
        return "RNW";
    case WayPointManager::kFixKind:
        return "FIX";
    default:
        return "?";
    }
}

} // namespace

// ---- Shared sequence ----

CStoredDataPage::CStoredDataPage(const char* sourceRevision, const char* headerRevision)
    : CKeyEdgePage(sourceRevision, headerRevision)
{
}

void CStoredDataPage::InitialiseEntries(FmcTextEntry* left, FmcTextEntry* right)
{
    ClearLinks();
    m_entryTable[k1L] = left;
    if (right != nullptr)
        m_entryTable[k1R] = right;
}

void CStoredDataPage::ShowLatLong(int labelRow, int dataRow, double latitude, double longitude)
{
    if (labelRow >= 0)
        SendText(McduText("LAT/LONG", kWhite, false, labelRow, 5, true));
    char text[McduTextRecord::kTextSize];
    FormatLatLonMcdu(text, latitude, 0);
    SendText(McduText(text, kGreen, true, dataRow, 0));
    SendText(McduText("/", kWhite, true, dataRow, 8));
    FormatLatLonMcdu(text, longitude, 1);
    SendText(McduText(text, kGreen, true, dataRow, 9));
}

// The first check settles whether the ident exists. After it the result can still be 0, when none
// of the records found can be read, so callers take only a negative value as failure and keep 0 as
// an empty list.
int CStoredDataPage::FindPoints(FmcTextEntry& entry, StoredPointRecord (&list)[4], bool navaid)
{
    if (!m_database.FindFirstWayPoint(entry.text)) {
        SetScratchpadMessage("NOT IN DATA BASE");
        entry.entered = false;
        return -1;
    }
    int found[kMaxPoints];
    m_database.FindWayPoints(entry.text, found, kMaxPoints);
    int count = 0;
    for (int i = 0; i < kMaxPoints; ++i) {
        if (found[i] == -1)
            continue;
        NavAidRecord record{};
        int kind = -1;
        if (!m_database.GetRecordWithKind(found[i], &record, &kind))
            continue;
        // The place is taken only after the record has been read, so the list has no gaps: if
        // slots 0 and 2 are good and slot 1 fails, they land in list[0] and list[1] and the count
        // is 2.
        StoredPointRecord& point = list[count++];
        point = StoredPointRecord{};
        CopyTextN(point.name, record.name, static_cast<int>(sizeof point.name) - 1);
        BoundedCopy(point.kindText, KindText(kind), static_cast<int>(sizeof point.kindText));
        if (navaid) {
            // Frequencies are stored in hundredths: 11350 becomes 113.5, which the navaid page
            // prints as 113.50.
            point.frequency = record.frequency / 100.0;
            point.elevation = record.spare1;
            point.figureOfMerit = record.rangeValue;
        }
        point.latitude = record.latitude;
        point.longitude = record.longitude;
    }
    return count;
}

void CStoredDataPage::ShowEntry(FmcTextEntry& entry, const char* boxes)
{
    McduTextRecord record = McduText("", kGreen, true, 0, 0);
    ShowEntryOrDefault(entry, record, boxes);
}

// ---- WAYPOINT ----

CWayPointData::CWayPointData() : CStoredDataPage(kRevision, kHeaderRevision)
{
    m_fieldTypes[0][0] = kFieldText;
}

void CWayPointData::InitialisePage()
{
    InitialiseEntries(&m_fmcData->WPT_ENTRY, nullptr);
    m_count = 0;
}

void CWayPointData::ShowLines()
{
    SendTitle(McduText("WAYPOINT", kWhite, true, 0, 0));
    SendLines(kWayPointLines, kWhite);
}

void CWayPointData::UpdatePage()
{
    FmcSharedData& d = *m_fmcData;
    ShowEntry(d.WPT_ENTRY, "@@@@@@@");
    if (!d.WPT_ENTRY.entered)
        return;
    // The label is sent once here, and ShowLatLong gets -1 so that it is not repeated for each
    // point. Positions start at data row 1: three points take rows 1 to 3, and four end at row 4.
    SendText(McduText("LAT/LONG", kWhite, false, 1, 5, true));
    for (int i = 0; i < m_count; ++i)
        ShowLatLong(-1, 1 + i, d.WPT_LIST[i].latitude, d.WPT_LIST[i].longitude);
}

void CWayPointData::LookUp()
{
    FmcSharedData& d = *m_fmcData;
    if (!d.WPT_ENTRY.entered)
        return;
    const int count = FindPoints(d.WPT_ENTRY, d.WPT_LIST, false);
    // A failed look-up leaves the old count alone. FindPoints has already made the entry invalid,
    // which is enough to keep UpdatePage from drawing positions.
    if (count >= 0)
        m_count = count;
}

// ---- NAVAID ----

CNavAidData::CNavAidData() : CStoredDataPage(kRevision, kHeaderRevision)
{
    m_fieldTypes[0][0] = kFieldText;
}

void CNavAidData::InitialisePage()
{
    InitialiseEntries(&m_fmcData->NAVAID_ENTRY, nullptr);
    m_shown = 0;
    m_count = 0;
}

void CNavAidData::ShowLines()
{
    SendTitle(McduText("NAVAID", kWhite, true, 0, 0));
    SendLines(kNavAidLines, kWhite);
}

void CNavAidData::UpdatePage()
{
    FmcSharedData& d = *m_fmcData;
    ShowEntry(d.NAVAID_ENTRY, "@@@@");
    // Covers the drawing between a new entry and its look-up, when the count may still be 0, and
    // keeps the index inside the list.
    if (!d.NAVAID_ENTRY.entered || m_shown < 0 || m_shown >= m_count)
        return;
    const StoredPointRecord& point = d.NAVAID_LIST[m_shown];
    char text[McduTextRecord::kTextSize];
    SendText(McduText(point.kindText, kGreen, true, 1, 0));
    ShowLatLong(2, 2, point.latitude, point.longitude);
    BoundedFormat(text, static_cast<int>(sizeof text), "%6.2f", point.frequency);
    SendText(McduText(text, kGreen, true, 3, 0));
    BoundedFormat(text, static_cast<int>(sizeof text), "% 5d",
                  McduTextFunctions::TruncatedInt(point.elevation));
    SendText(McduText(text, kGreen, true, 4, 0));
    BoundedFormat(text, static_cast<int>(sizeof text), "% 4d nm",
                  McduTextFunctions::TruncatedInt(point.figureOfMerit));
    SendText(McduText(text, kGreen, true, 5, 0));
    if (m_count > 1) {
        BoundedFormat(text, static_cast<int>(sizeof text), "%d/%d", m_shown + 1, m_count);
        SendTitleText(McduText(text, kWhite, false, 0, 20));
    }
}

void CNavAidData::LookUp()
{
    FmcSharedData& d = *m_fmcData;
    if (!d.NAVAID_ENTRY.entered)
        return;
    const int count = FindPoints(d.NAVAID_ENTRY, d.NAVAID_LIST, true);
    if (count >= 0)
        m_count = count;
}

void CNavAidData::OnKey(int key)
{
    // Stepping wraps at both ends: with three points, next from index 2 gives 3 and then 0,
    // previous from 0 gives -1 and then 2. The two checks do not depend on the key, so an index
    // beyond a shorter list also returns to 0, and with an empty list it rests at 0.
    if (key == McduKeyRecord::kPreviousPage)
        --m_shown;
    else if (key == McduKeyRecord::kNextPage)
        ++m_shown;
    if (m_shown < 0)
        m_shown = m_count > 0 ? m_count - 1 : 0;
    if (m_shown > m_count - 1)
        m_shown = 0;
}

// ---- RUNWAY ----

CRunwayData::CRunwayData() : CStoredDataPage(kRevision, kHeaderRevision)
{
    m_fieldTypes[0][0] = kFieldText;
}

// Prefers the runway manager the page was given and falls back on its own member. LookUp searches
// and reads through this one choice, because an index found in one manager need not mean the same
// runway in another.
CRunwayManager& CRunwayData::Runways()
{
    return m_runways != nullptr ? *m_runways : m_runwayLookUp;
}

void CRunwayData::InitialisePage()
{
    InitialiseEntries(&m_fmcData->RWY_ENTRY, nullptr);
    m_foundRunway = -1;
}

void CRunwayData::ShowLines()
{
    SendTitle(McduText("RUNWAY", kWhite, true, 0, 0));
    SendLines(kRunwayLines, kWhite);
}

void CRunwayData::UpdatePage()
{
    FmcSharedData& d = *m_fmcData;
    ShowEntry(d.RWY_ENTRY, "@@@@");
    if (!d.RWY_ENTRY.entered)
        return;
    const StoredRunwayRecord& runway = d.RWY_DATA;
    char text[McduTextRecord::kTextSize];
    ShowLatLong(2, 2, runway.latitude, runway.longitude);
    BoundedFormat(text, static_cast<int>(sizeof text), "%d ft",
                  McduTextFunctions::TruncatedInt(runway.length));
    SendText(McduText(text, kGreen, true, 3, 0));
    SendText(McduText("----", kGreen, true, 4, 0));
    BoundedFormat(text, static_cast<int>(sizeof text), "% 4d ",
                  McduTextFunctions::TruncatedInt(runway.course));
    SendText(McduText(text, kGreen, true, 5, 0));
    SendText(McduText(runway.ilsIdent, kGreen, true, 0, 19));
}

void CRunwayData::LookUp()
{
    FmcSharedData& d = *m_fmcData;
    if (!d.RWY_ENTRY.entered)
        return;
    RunwayRecord runway{};
    m_foundRunway = Runways().FindRunwayByName(d.RWY_ENTRY.text);
    // The index found must also yield a record. Dropping the entry makes UpdatePage return before
    // it draws RWY_DATA, which may still hold the runway of an earlier look-up.
    if (m_foundRunway < 0 || !Runways().GetRunway(m_foundRunway, &runway)) {
        m_foundRunway = -1;
        SetScratchpadMessage("NOT IN DATA BASE");
        d.RWY_ENTRY.entered = false;
        return;
    }
    StoredRunwayRecord& data = d.RWY_DATA;
    data.latitude = runway.thresholdLatitude;
    data.longitude = runway.thresholdLongitude;
    data.course = runway.heading;
    // The record's length is in metres and the page prints feet, so it is converted here, before
    // UpdatePage cuts it to whole feet.
    data.length = runway.length * Units::kFeetPerMetreLegacy;
    BoundedCopy(data.ilsIdent, runway.ilsIdent, static_cast<int>(sizeof data.ilsIdent));
}

// ---- ROUTE ----

CRouteData::CRouteData() : CStoredDataPage(kRevision, kHeaderRevision)
{
    m_fieldTypes[0][0] = kFieldText;
    m_fieldTypes[0][1] = kFieldText;
}

void CRouteData::InitialisePage()
{
    InitialiseEntries(&m_fmcData->RTE_ENTRY, &m_fmcData->RTE_FROM_TO);
}

void CRouteData::Prepare(bool arrived)
{
    // Only an arrival resets the page; doing it at other times would lose the list while the pilot
    // steps through it. The two entries are shared data and would otherwise bring back the last
    // visit's text with no route or list behind it.
    if (!arrived)
        return;
    m_routeLineCount = 0;
    m_listCount = 0;
    m_listIndex = 0;
    m_summaryIndex = 0;
    m_routeFound = false;
    m_notInDataBaseShown = false;
    m_fmcData->RTE_ENTRY.entered = false;
    m_fmcData->RTE_FROM_TO.entered = false;
}

void CRouteData::ShowLines()
{
    char title[McduTextRecord::kTextSize];
    if (m_listCount == 0)
        BoundedCopy(title, "      ROUTE         ", static_cast<int>(sizeof title));
    else
        BoundedFormat(title, static_cast<int>(sizeof title), "      ROUTE    %d/%d", m_listIndex + 1,
                      m_listCount);
    SendTitleAt(0, McduText(title, kWhite, true, 0, 0));
    SendLines(kRouteLines, kWhite);
}

void CRouteData::UpdatePage()
{
    FmcSharedData& d = *m_fmcData;
    // The route name stays shown while its route is, also once FROM/TO holds the route's city pair.
    if (m_listCount == 0 && (!d.RTE_FROM_TO.entered || d.RTE_ENTRY.entered))
        ShowEntry(d.RTE_ENTRY, "@@@@@@@@@@@");
    if (d.RTE_ENTRY.entered) {
        // FindRoute raises m_routeFound and this block lowers it, so the summary is read once per
        // look-up and its results serve the drawings that follow.
        if (m_routeFound) {
            ReadSummary();
            m_routeFound = false;
        }
        ShowRouteLines(1, 5, 0);
        // The route decides the city pair here: origin EDDF and destination EGLL give EDDF/EGLL,
        // replacing what was typed. Marking it entered lets the rest of this method show the pair
        // and the listed route.
        BoundedFormat(d.RTE_FROM_TO.text, static_cast<int>(sizeof d.RTE_FROM_TO.text), "%s/%s", m_origin,
                      m_destination);
        d.RTE_FROM_TO.entered = true;
    }
    McduTextRecord fromTo = McduText("", kGreen, true, 0, 15);
    ShowEntryOrDefault(d.RTE_FROM_TO, fromTo, "@@@@/@@@@");
    if (!d.RTE_FROM_TO.entered)
        return;
    if (m_listCount > 0) {
        const bool selected = d.RTE_ENTRY.entered;
        SendText(McduText(m_cityPairs[m_listIndex].routeName, selected ? kGreen : kCyan, selected, 0, 0));
    } else if (!d.RTE_ENTRY.entered && !m_notInDataBaseShown) {
        // The flag limits the message to one per look-up; without it each drawing would raise the
        // message again. FindRoute, ListCityPair and an arrival in Prepare lower the flag.
        SetScratchpadMessage("NOT IN DATA BASE");
        m_notInDataBaseShown = true;
    }
}

void CRouteData::OnKeyEdge(int key)
{
    FmcSharedData& d = *m_fmcData;
    if (key == k1L) {
        // With a list on show, 1L takes the route displayed, so its name replaces whatever the
        // entry holds. Without a list FindRoute works on the entry as it stands.
        if (m_listCount > 0) {
            CopyTextN(d.RTE_ENTRY.text, m_cityPairs[m_listIndex].routeName, 12);
            d.RTE_ENTRY.entered = true;
        }
        FindRoute();
    } else if (key == k1R) {
        ListCityPair();
    } else if ((key == McduKeyRecord::kPreviousPage || key == McduKeyRecord::kNextPage) && m_listCount > 0) {
        m_listIndex += key == McduKeyRecord::kNextPage ? 1 : -1;
        if (m_listIndex < 0)
            m_listIndex = m_listCount - 1;
        if (m_listIndex > m_listCount - 1)
            m_listIndex = 0;
        // A route on show follows the list.
        if (d.RTE_ENTRY.entered) {
            CopyTextN(d.RTE_ENTRY.text, m_cityPairs[m_listIndex].routeName, 12);
            FindRoute();
        }
    }
}

const char* CRouteData::RouteFolder() const
{
    return m_record != nullptr ? m_record->paths.companyRoutes : "";
}

void CRouteData::FindRoute()
{
    FmcSharedData& d = *m_fmcData;
    m_notInDataBaseShown = false;
    if (!d.RTE_ENTRY.entered)
        return;
    // The plans FLT PLAN SAVE keeps in Routes first, then the company routes. A fresh
    // reader each time: a route file without a summary line then gives an empty summary,
    // not the last one read.
    char savedPlans[sizeof GenericSimSharedMemory::paths.companyRoutes + 8];
    // The 8 bytes added to the folder's size cover "/Routes", 7 characters, so even a folder text
    // of full length is not cut.
    BoundedFormat(savedPlans, static_cast<int>(sizeof savedPlans), "%s/Routes", RouteFolder());
    const char* title = nullptr;
    for (const char* folder : {static_cast<const char*>(savedPlans), RouteFolder()}) {
        // The new reader knows no folder, so SetDirectory must come before FindRoute. The loop
        // stops at the first hit, which leaves the reader on the folder that holds the route,
        // where GetEntry and GetSummary later need it.
        std::destroy_at(&m_companyRoute);
        std::construct_at(&m_companyRoute);
        m_companyRoute.SetDirectory(folder);
        title = m_companyRoute.FindRoute(d.RTE_ENTRY.text);
        if (title != nullptr && title[0] != '\0')
            break;
    }
    if (title == nullptr || title[0] == '\0') {
        SetMcduDisplayFlag(m_side, 0);
        char message[McduTextRecord::kTextSize];
        BoundedFormat(message, static_cast<int>(sizeof message), "%s NOT FOUND", d.RTE_ENTRY.text);
        SetScratchpadMessage(message);
        // Back to the empty page: the city pair shown was the last route's.
        d.RTE_ENTRY.entered = false;
        d.RTE_FROM_TO.entered = false;
        m_routeLineCount = 0;
        return;
    }
    m_routeFound = true;
    // The summary is the listed route's: its place among the routes of that name.
    m_summaryIndex = 0;
    // Several files can carry one route name, so the listed route is recognised by its file title.
    // Without a list, or without a match, index 0 stays.
    if (m_listCount > 0) {
        for (int i = 0; i < m_companyRoute.GetNumberOfEntries(); ++i) {
            if (std::strcmp(m_companyRoute.GetEntry(i)->fileTitle, m_cityPairs[m_listIndex].fileTitle) == 0) {
                m_summaryIndex = i;
                break;
            }
        }
    }
}

void CRouteData::ListCityPair()
{
    FmcSharedData& d = *m_fmcData;
    m_listIndex = 0;
    m_summaryIndex = 0;
    m_notInDataBaseShown = false;
    if (!d.RTE_FROM_TO.entered)
        return;
    // A new city pair replaces the route shown.
    d.RTE_ENTRY.entered = false;
    m_routeLineCount = 0;
    char origin[5] = {};
    char destination[5] = {};
    CRouteSelectionPage::SplitCityPair(d.RTE_FROM_TO.text, origin, destination);
    m_companyRoute.SetDirectory(RouteFolder());
    const int count =
        m_companyRoute.ListCityPairRoutes({origin, destination, kMaxCityPairRoutes, m_cityPairs});
    // The count bounds the index into m_cityPairs, so it is held within the array: a failure of -1
    // gives 0, and 7 matches would give 5.
    m_listCount = count < 0 ? 0 : (count > kMaxCityPairRoutes ? kMaxCityPairRoutes : count);
}

void CRouteData::ReadSummary()
{
    m_routeLineCount = 0;
    // Emptied first, because an empty origin or destination is what tells the lines below to fall
    // back on the file title.
    m_origin[0] = m_destination[0] = '\0';
    const CompanyRouteEntry* entry = m_companyRoute.GetEntry(m_summaryIndex);
    if (entry == nullptr)
        return;
    const char* summary = m_companyRoute.GetSummary(m_summaryIndex);
    if (summary != nullptr && summary[0] != '\0') {
        CopyTextN(m_origin, m_companyRoute.GetSummaryOrigin(), 4);
        CopyTextN(m_destination, m_companyRoute.GetSummaryDestination(), 4);
        FormatRouteLines(summary);
    }
    // A route without a summary line: its file name begins with its origin and destination.
    if (m_origin[0] == '\0')
        CopyTextN(m_origin, entry->fileTitle, 4);
    // The destination starts after one separating character: EDDF_EGLL01 gives EDDF from
    // characters 0 to 3 and EGLL from 5 to 8. The length check keeps the copy from starting beyond
    // the end of a short title.
    if (m_destination[0] == '\0' && std::strlen(entry->fileTitle) > 5)
        CopyTextN(m_destination, entry->fileTitle + 5, 4);
}
