/*
 * Builds a chain of airways from the revised waypoint and writes its legs into the flight plan as
 * temporary waypoints. A VIA entry stores the airway's point table and its start point, and also
 * fixes where the row before it ends. A TO entry then closes the chain and inserts the legs of its
 * row and those above. The texts on screen live in the shared FMC data, while m_rows holds the
 * names used for look-ups, so the two must be kept in step. Update draws before it handles the
 * key, so an entry shows at the next call.
 */
#include "mcdu/pages/CAirwaysPage.h"

#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "mcdu/pages/McduPageText.h"

#include <cstdlib>
#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 AirwaysPage.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 AirwaysPage.h $Revision: 1.1 $";

using namespace McduColours;
using namespace McduLineKeys;

constexpr int kVia = 0;
constexpr int kTo = 1;
constexpr int kIdentSize = 10;
constexpr int kTitleIdentColumn = 18;
constexpr int kTitleIdentLength = 6;

const char kLabels[12][CMcduBasePage::kLineSize] = {
    "VIA                     ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "<RETURN                 ", //
};

// Which end of the new airway's crossing leg leads toward the destination.
bool SecondEndLeadsOn(int octant, const InterceptEndPoint& start, const InterceptEndPoint& end)
{
    // Octants 7, 0 and 1 count as northbound, 3 to 5 as southbound, 2 as eastbound and 6 as
    // westbound. In octant 4, a leg from latitude 51.0 to 50.5 leads on through its second end.
    switch (octant) {
    case 0:
    case 1:
    case 7:
        return end.latitude > start.latitude;
    case 2:
        return end.longitude > start.longitude;
    case 3:
    case 4:
    case 5:
        return end.latitude < start.latitude;
    case 6:
        return end.longitude < start.longitude;
    default:
        return true;
    }
}

} // namespace

CAirwaysPage::CAirwaysPage() : CMcduBasePage(kSourceRevision, kHeaderRevision) {}

void CAirwaysPage::RegisterVersion()
{
    CMcduBasePage::RegisterVersion();
    AirwaysManager::RegisterVersion();
    AirwaysInterceptManager::RegisterVersion();
}

void CAirwaysPage::InitialisePage()
{
    m_initialised = true;
}

void CAirwaysPage::SetEntry(FmcTextEntry& entry, const char* text)
{
    BoundedCopy(entry.text, text, static_cast<int>(sizeof entry.text));
    entry.entered = true;
    entry.changed = true;
}

void CAirwaysPage::ClearRows()
{
    // Cleared rows keep their airway tables and point names in memory; the entered flags decide
    // what counts, and a new VIA writes its names afresh.
    if (m_fmcData != nullptr) {
        for (auto& row : m_fmcData->AirwayRows) {
            for (int e = kVia; e <= kTo; ++e) {
                row[e].entered = false;
                row[e].text[0] = '\0';
            }
        }
    }
    for (Row& row : m_rows) {
        row.intercept = false;
        row.toEntered = false;
    }
    m_lastToRow = 0;
    m_pending = false;
}

bool CAirwaysPage::IsFilled(int row) const
{
    // The range is tested before the array is read, so a row of -1 or 5 simply counts as not
    // filled.
    return row >= 0 && row < kAirwayRows && m_fmcData->AirwayRows[row][kVia].entered;
}

int CAirwaysPage::FilledCount() const
{
    int count = 0;
    // Counts from the top and stops at the first gap: with rows 0, 1 and 3 filled the answer is 2.
    while (count < kAirwayRows && IsFilled(count))
        ++count;
    return count;
}

int CAirwaysPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr || m_route == nullptr || m_record == nullptr)
        return pageId;
    if (!m_initialised)
        InitialisePage();
    // Arriving from another page starts with empty rows.
    if (GetPreviousPageId() != kPageId)
        ClearRows();
    // False before the first call and again after RETURN, so the next call starts clean in both
    // cases.
    if (!m_cleared) {
        ClearRows();
        m_cleared = true;
    }
    SetScratchpad(scratchpad);
    // Read again on each call, so the title and the first VIA use the waypoint now under revision.
    m_revisedValid = m_route->GetWayPointData(m_fmcData->LatRevSlot, &m_revised);

    UpdatePage();
    int result = pageId;
    // A key held over several calls acts once, on the first of them.
    if (m_keyReleased) {
        // 6L is RETURN while nothing is pending; once a TO is in, the same key is ERASE and goes
        // to ProcessKey.
        if (key == k6L && !m_pending) {
            m_cleared = false;
            result = kReturnPreviousPage;
        } else if (key == k6R && m_pending) {
            m_route->CheckTemporaryWayPoints();
            // INSERT leaves the page whether or not any temporary waypoints are found.
            if (m_route->HasTemporaryWayPoints()) {
                m_route->InsertTemporaryFlightPlan();
                m_fmcData->TemporaryRevision = false;
            }
            result = kReturnPreviousPage;
        } else {
            ProcessKey(key);
        }
    }
    // Set last, since the key handling above needs the value from the previous call.
    m_keyReleased = key == McduKeyRecord::kNoKey;
    return result;
}

// ---- Screen ----------------------------------------------------------------------

void CAirwaysPage::UpdatePage()
{
    SendTitleAt(4, McduText("AIRWAYS FROM", kWhite, true, 0, 4));
    if (m_revisedValid) {
        char ident[kTitleIdentLength + 1] = {};
        CopyTextN(ident, m_revised.ident, kTitleIdentLength, static_cast<int>(sizeof ident));
        SendTitleText(McduText(ident, kGreen, false, 0, kTitleIdentColumn));
    }
    SendLines(kLabels, kWhite);

    const int filled = FilledCount();
    for (int row = 0; row < filled; ++row) {
        const FmcTextEntry& via = m_fmcData->AirwayRows[row][kVia];
        const FmcTextEntry& to = m_fmcData->AirwayRows[row][kTo];
        SendText(McduText(via.text, kGreen, true, row, 0));
        SendText(McduText("TO", kWhite, false, row, 18, true));
        if (to.entered)
            SendText(McduText(to.text, kCyan, m_rows[row].toEntered, row, 17));
        else
            SendText(McduText("[   ]", kCyan, true, row, 17));
    }
    // Offers the first empty row for the next airway. The prompt disappears once a TO is pending
    // or all five rows are used.
    if (!m_pending && filled < kAirwayRows)
        SendText(McduText("[   ]", kCyan, true, filled, 0));
    // Sent after the fixed lines because it replaces the RETURN prompt on the sixth line.
    if (m_pending)
        SendText(McduText("<-ERASE          INSERT*", kAmber, true, 5, 0));
}

// ---- Keys ------------------------------------------------------------------------

void CAirwaysPage::ProcessKey(int key)
{
    const char* entry = m_scratchpad.text;
    if (key == k6L && m_pending) {
        // The temporary waypoints already in the plan are the F-PLN page's to erase.
        m_pending = false;
        ClearRows();
        return;
    }
    // Every entry below needs scratchpad text; ERASE does not, which is why it is handled first.
    if (!m_scratchpad.hasText)
        return;
    if (key == k1L && !m_pending) {
        EnterFirstVia(entry);
    } else if (key >= k2L && key <= k5L) {
        const int row = key - k1L;
        // A VIA needs the row above it: 3L gives row 2 and is ignored unless row 1 holds an
        // airway.
        if (IsFilled(row - 1))
            EnterVia(row, entry);
    } else if (key >= k1R && key <= k5R && !m_pending) {
        const int row = key - k1R;
        if (IsFilled(row))
            EnterTo(row, entry);
    }
}

void CAirwaysPage::EnterFirstVia(const char* entry)
{
    Row& row = m_rows[0];
    // The first airway must contain the revised waypoint, which becomes the start of its legs.
    BoundedCopy(row.fromPoint, m_revisedValid ? m_revised.ident : "", kIdentSize);
    RemoveSpaces(row.fromPoint);
    BoundedCopy(row.airway, entry, kIdentSize);
    RemoveSpaces(row.airway);
    const AirwayWithWaypointRequest request{m_record->paths.airwaysFile, row.airway, kIdentSize,
                                            row.fromPoint};
    if (!m_revisedValid || !m_airways.FindAirwayWithWaypoint(request)) {
        LogMessage(m_airways.GetErrorText());
        // A rejected airway also empties the first row, even if it held a valid one before.
        m_fmcData->AirwayRows[0][kVia].entered = false;
        SetScratchpadMessage("AWY/WPT MISMATCH");
        return;
    }
    // Row 1 needs this table to compute a crossing, and EnterTo checks a TO of this row against
    // it.
    m_airways.GetAirwayData(&m_airwayData[0]);
    SetEntry(m_fmcData->AirwayRows[0][kVia], entry);
    // JoinAtCrossing passes this region when it looks up later airways by name alone.
    m_region = m_airways.GetRegion();
}

void CAirwaysPage::EnterVia(int row, const char* entry)
{
    // A point from the intercept file is preferred; the crossing is computed only if the file has
    // none.
    if (JoinAtFilePoint(row, entry) || JoinAtCrossing(row, entry))
        return;
    m_fmcData->AirwayRows[row][kVia].entered = false;
    SetScratchpadMessage("NO INTERCEPT FOUND");
    LogMessage(m_intercepts.GetErrorText());
}

bool CAirwaysPage::JoinAtFilePoint(int row, const char* entry)
{
    char airway[kIdentSize] = {};
    BoundedCopy(airway, entry, kIdentSize);
    RemoveSpaces(airway);
    InterceptPoint point{};
    const InterceptRequest request{m_record->paths.airwaysInterceptFile, airway,
                                   m_fmcData->AirwayRows[row - 1][kVia].text, &point};
    // Nothing has been stored yet, so a miss leaves the rows untouched for JoinAtCrossing.
    if (!m_intercepts.FindIntercept(request))
        return false;
    Row& current = m_rows[row];
    Row& previous = m_rows[row - 1];
    BoundedCopy(current.airway, airway, kIdentSize);
    BoundedCopy(current.fromPoint, point.name, kIdentSize);
    RemoveSpaces(current.fromPoint);
    // The row above ends where this one starts, so the legs of the two airways meet at the shared
    // point.
    BoundedCopy(previous.toPoint, current.fromPoint, kIdentSize);
    SetEntry(m_fmcData->AirwayRows[row - 1][kTo], point.name);
    SetEntry(m_fmcData->AirwayRows[row][kVia], entry);
    const AirwayWithWaypointRequest find{m_record->paths.airwaysFile, current.airway, kIdentSize,
                                         current.fromPoint};
    if (m_airways.FindAirwayWithWaypoint(find))
        m_airways.GetAirwayData(&m_airwayData[row]);
    else
        LogMessage(m_airways.GetErrorText());
    // The row may have been joined at a crossing earlier; a flag left over from that would make
    // InsertRowLegs add the old crossing point.
    current.intercept = false;
    return true;
}

bool CAirwaysPage::JoinAtCrossing(int row, const char* entry)
{
    char airway[kIdentSize] = {};
    BoundedCopy(airway, entry, kIdentSize);
    RemoveSpaces(airway);
    const AirwayFindRequest find{m_record->paths.airwaysFile, airway, m_region};
    if (!m_airways.FindAirway(find)) {
        LogMessage(m_airways.GetErrorText());
        return false;
    }
    // The new table stays in a local until a crossing is found, so a failure does not overwrite
    // the one stored for this row.
    AirwayTable candidate{};
    m_airways.GetAirwayData(&candidate);
    if (!m_intercepts.ComputeIntercept(m_airwayData[row - 1], candidate))
        return false;
    m_airwayData[row] = candidate;
    AirwayIntercept crossing{};
    m_intercepts.GetIntercept(&crossing);

    Row& current = m_rows[row];
    Row& previous = m_rows[row - 1];
    current.intercept = true;
    current.interceptLatitude = crossing.latitude;
    current.interceptLongitude = crossing.longitude;
    BoundedCopy(current.airway, airway, kIdentSize);
    // The crossing is named after the airway being joined: UL9 gives XUL9.
    BoundedFormat(current.interceptName, kIdentSize, "X%s", airway);

    // The previous airway is flown to the end of its crossing leg on the side it came from.
    const int from = IndexIn(m_airwayData[row - 1], previous.fromPoint);
    const InterceptEndPoint& nearer =
        std::abs(crossing.firstStart.index - from) <= std::abs(crossing.firstEnd.index - from)
            ? crossing.firstStart
            : crossing.firstEnd;
    BoundedCopy(previous.toPoint, nearer.ident, kIdentSize);
    RemoveSpaces(previous.toPoint);
    // The new airway is flown on from the end of its crossing leg toward the destination.
    const InterceptEndPoint& onward =
        SecondEndLeadsOn(m_fmcData->RouteOctant, crossing.secondStart, crossing.secondEnd)
            ? crossing.secondEnd
            : crossing.secondStart;
    BoundedCopy(current.fromPoint, onward.ident, kIdentSize);
    RemoveSpaces(current.fromPoint);

    // The screen shows the crossing's name as the TO, while previous.toPoint keeps a real airway
    // point, because the airway file is searched by that one.
    SetEntry(m_fmcData->AirwayRows[row - 1][kTo], current.interceptName);
    SetEntry(m_fmcData->AirwayRows[row][kVia], entry);
    return true;
}

void CAirwaysPage::EnterTo(int row, const char* entry)
{
    char ident[kIdentSize] = {};
    BoundedCopy(ident, entry, kIdentSize);
    RemoveSpaces(ident);
    // The TO must lie on this row's airway; a mismatch changes neither the plan nor the rows.
    if (!TableHolds(m_airwayData[row], ident)) {
        SetScratchpadMessage("AWY/WPT MISMATCH");
        return;
    }
    const int revisedSlot = m_fmcData->LatRevSlot;
    m_pending = true;
    SetEntry(m_fmcData->AirwayRows[row][kTo], entry);
    BoundedCopy(m_rows[row].toPoint, ident, kIdentSize);
    // Works from the last row up, with every insertion just behind the revised waypoint. Row 0
    // goes in last and pushes the later rows down, which leaves the legs in flying order.
    for (int m = row; m >= 0; --m)
        InsertRowLegs(m, revisedSlot);
    m_lastToRow = row;
    m_rows[row].toEntered = true;
}

void CAirwaysPage::InsertRowLegs(int m, int revisedSlot)
{
    Row& row = m_rows[m];
    const AirwayBetweenRequest request{m_record->paths.airwaysFile, row.airway, row.fromPoint, row.toPoint};
    if (m_airways.FindAirwayBetween(request)) {
        // The row's start point is in the plan already: the revised waypoint, the
        // previous row's TO, or the leg end after a crossing.
        const int count = m_airways.GetAirwaySegment(&m_segment, false);
        const char* name = m_airways.GetAirwayName();
        for (int i = 0; i < count && i < AirwayTable::kMaxPoints; ++i) {
            const AirwayPoint& p = m_segment.points[i];
            // With the revised waypoint in slot 4, three points go to slots 5, 6 and 7 in the
            // order of the segment.
            InsertPoint(revisedSlot + 1 + i, p.ident, name, p.latitude, p.longitude);
        }
        m_route->UpdateAllWayPoints();
        m_fmcData->TemporaryRevision = true;
    } else {
        LogMessage(m_airways.GetErrorText());
    }
    // Inserted after this row's legs but at the same first slot, so the crossing ends up in front
    // of them. It carries the airway of the row above, on which it is reached.
    if (row.intercept && m > 0) {
        InsertPoint(revisedSlot + 1, row.interceptName, m_rows[m - 1].airway, row.interceptLatitude,
                    row.interceptLongitude);
        m_route->UpdateAllWayPoints();
    }
}

void CAirwaysPage::InsertPoint(int slot, const char* name, const char* airway, double latitude,
                               double longitude)
{
    // Starts zeroed, so fields not set here do not hold random values.
    LatLongWayPointRecord point{};
    BoundedCopy(point.name, name, static_cast<int>(sizeof point.name));
    BoundedCopy(point.airway, airway, static_cast<int>(sizeof point.airway));
    point.latitude = latitude;
    point.longitude = longitude;
    LogMessagef("Inserting %s into slot %d", point.name, slot);
    m_route->InsertLatLongWayPoint(slot, point);
}

// ---- Look-ups in a point table ------------------------------------------------------

int CAirwaysPage::IndexIn(const AirwayTable& table, const char* ident)
{
    // lastIndex is the index of the last point, not a count, and is capped to stay inside the
    // array.
    const int last =
        table.lastIndex < AirwayTable::kMaxPoints ? table.lastIndex : AirwayTable::kMaxPoints - 1;
    // Entries with sequence -1 are skipped, and the first match wins.
    for (int i = 0; i <= last; ++i)
        if (table.points[i].sequence != -1 && MatchIgnoringSpaces(table.points[i].ident, ident))
            return i;
    return -1;
}

bool CAirwaysPage::TableHolds(const AirwayTable& table, const char* ident)
{
    // An empty ident is refused before the search. EnterTo strips spaces first, so an entry of
    // blanks ends here and gives the mismatch message.
    return ident != nullptr && ident[0] != '\0' && IndexIn(table, ident) >= 0;
}
