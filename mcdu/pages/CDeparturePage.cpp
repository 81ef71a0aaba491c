/*
 * Runs the departure selection as a state machine that moves from the runway list to the SID list,
 * the chosen SID and the inserted plan. Each update clears the key enables, redraws the page and
 * lets the current state draw its lines, enable the keys it offers and react to the key. A choice
 * made in one state shows its new screen on the next update. The route and the shared FMC data are
 * changed along the way: the runway at once, the SID first as temporary legs. List positions link
 * the screen, the runway array and the SID names, with -1 meaning nothing chosen.
 */
#include "mcdu/pages/CDeparturePage.h"

#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "mcdu/McduTextFunctions.h"
#include "mcdu/pages/McduPageText.h"
#include "navdata/CRunwayManager.h"

#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 DeparturePage.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 DeparturePage.h $Revision: 1.1 $";

using namespace McduColours;
using namespace McduLineKeys;

constexpr char kLeftArrowGlyph = '{';
constexpr double kV2Clearance = 4000.0; // m beyond the runway end, within which no V2 point goes
constexpr double kV2Distance = 2000.0;  // m beyond the runway end
constexpr double kV2Height = 200.0;     // m above the runway
constexpr double kV2Speed = 65.0;       // m/s CAS

} // namespace

void CDeparturePage::WriteAt(int row, int column, const char* text, int colour, bool large, bool label)
{
    SendText(McduText(text, colour, large, row, column, label));
}

CDeparturePage::CDeparturePage() : CMcduBasePage(kSourceRevision, kHeaderRevision)
{
    std::memset(m_fieldTypes, 0, sizeof m_fieldTypes);
    Restart();
}

// Leaves the SID list and m_sidListRead alone. That is enough because the watch is put back to -1,
// so the next runway chosen, whatever its index, counts as a change and has its SIDs read afresh.
void CDeparturePage::Restart()
{
    m_state = kNotLoaded;
    m_chosenRunway = -1;
    m_chosenSid = -1;
    m_runwayWatch.SetInt(-1);
    m_runwayWatch.Remember();
    m_returnRequest = false;
    m_noRunways = true;
    m_keyReleased = true;
    m_runwayCount = 0;
    std::memset(static_cast<void*>(m_runwayList), 0, sizeof m_runwayList);
    m_runwayText[0] = '\0';
}

void CDeparturePage::ShowReturnPrompt()
{
    WriteAt(5, 0, "<RETURN", kWhite, true, false);
    m_enable[kEntryEnableBase + k6L] = true;
}

void CDeparturePage::ResetPage()
{
    std::memset(static_cast<void*>(m_runwayList), 0, sizeof m_runwayList);
    m_runwayCount = 0;
    std::memset(m_shownRunways, 0, sizeof m_shownRunways);
    m_sidRequest = ProcedureList{};
    // A count of -1 marks a list not yet read; the tests for fewer than one SID and for an index
    // beyond the count both cope with it.
    m_sidRequest.count = -1;
    m_state = kNotLoaded;
    m_chosenRunway = -1;
    m_chosenSid = -1;
    m_runwayWatch.SetInt(-1);
    m_runwayWatch.Remember();
    m_sidListRead = false;
    m_returnRequest = false;
    m_noRunways = true;
    m_noSids = false;
}

void CDeparturePage::InitialisePage()
{
    // The page takes no typed entries, so every slot of the entry table is empty; the state
    // handlers deal with the list keys themselves.
    for (LskEntry& entry : m_entryTable)
        entry = std::monostate{};
    std::memset(m_linkTable, 0, sizeof m_linkTable);
    // The one link belongs to 6R, the INSERT key, and leads to the flight plan page of the same
    // plan. RETURN on 6L goes through m_returnRequest instead.
    m_linkTable[k6R] = IsSecondary() ? kSecFlightPlanPageId : kFlightPlanPageId;
    m_initialised = true;
}

int CDeparturePage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    if (!m_initialised)
        InitialisePage();
    // Coming from another page starts again at the runway list with the runways read anew. The
    // chosen runway and SID are kept, so their names still appear on the top line.
    if (GetPreviousPageId() != OwnPageId())
        m_state = kNotLoaded;

    // This must come before the state machine, which sets again just the keys valid in its present
    // state. Without it a line left empty by scrolling would still accept its key.
    ClearEntryFlags();
    ShowTitleAndLabels();
    RunStateMachine(key);
    ComputePageData();
    SetScratchpad(scratchpad != nullptr ? scratchpad : "");

    // The link table is consulted only if the update before had no key, so a held key follows its
    // link once.
    int next = m_keyReleased ? ProcessLskEntryTable(key, m_entryTable, m_linkTable, pageId) : pageId;
    // Taken after the link table so that RETURN overrides its result, and cleared at once so that
    // the request serves a single update.
    if (m_returnRequest) {
        m_returnRequest = false;
        next = IsSecondary() ? kSecFlightPlanPageId : kFlightPlanPageId;
    }
    m_keyReleased = key == 0;
    return next;
}

void CDeparturePage::ClearEntryFlags()
{
    for (int k = k2L; k <= k6L; ++k)
        m_enable[kEntryEnableBase + k] = false;
    m_enable[kEntryEnableBase + k6R] = false;
}

void CDeparturePage::ShowTitleAndLabels()
{
    SendLines(kMcduBlankLines, kWhite);
    SendTitle(McduText("DEPARTURES FROM      ", kWhite, false, 0, 0));
    WriteAt(0, 0, "RNY       SID      TRANS", kWhite, false, true);
}

void CDeparturePage::RunStateMachine(int key)
{
    const FmcSharedData& d = *m_fmcData;
    if (d.FromTo.entered) {
        char origin[sizeof d.ORIG];
        BoundedCopy(origin, d.ORIG, static_cast<int>(sizeof origin));
        SendTitleText(McduText(origin, kGreen, false, 0, 18));
        // The load happens once per visit: the state moves on to the runway list in the same pass,
        // and the switch below already draws it.
        if (m_state == kNotLoaded) {
            GetRunways();
            SetScrollIndex(0);
            m_state = kRunwayList;
        }
        switch (m_state) {
        case kRunwayList:
            RunRunwayList(key);
            break;
        case kSidList:
            RunSidList(key);
            break;
        case kSidChosen:
            RunSidChosen(key);
            break;
        case kInserted:
            RunInserted(key);
            break;
        default:
            break;
        }
    }
    // Outside the test above, so the transition altitude is shown even before an origin is
    // entered.
    ShowTransitionAltitude();
}

void CDeparturePage::RunRunwayList(int key)
{
    ShowReturnPrompt();
    ShowChosenRunway();
    ShowChosenSid();
    ScrollList(key, 0, m_runwayCount, kListLines);
    // Leaving is tested before the lines are drawn, so the update that returns to the flight plan
    // offers no runway keys.
    if (IsKey6LEntryEnabled(key)) {
        m_returnRequest = true;
        return;
    }
    const int* rows = PageData().scroll[m_side].rows;
    for (int line = 0; line < kListLines; ++line) {
        const int index = rows[line];
        // Remembers which runway stands on each line, since scrolling shifts them. After scrolling
        // down by two, 2L stands for index 2 and 3L for index 3, and the key test below reads the
        // index back from here.
        m_shownRunways[line] = index;
        if (m_noRunways || index < 0 || index >= m_runwayCount)
            continue;
        ShowIlsLine(m_runwayList[index].runway, line + 1);
        m_enable[kEntryEnableBase + k2L + line] = true;
    }
    WriteAt(1, 4, "AVAILABLE RNWYS", kWhite, false, true);
    if (key >= k2L && key < k2L + kListLines && m_enable[kEntryEnableBase + key]) {
        ChooseRunway(m_shownRunways[key - k2L]);
        // The scroll position is shared by both lists and has to go back to the top, or the SIDs
        // would open part way down.
        SetScrollIndex(0);
        m_state = kSidList;
    }
}

void CDeparturePage::RunSidList(int key)
{
    ShowChosenRunway();
    ReadSidList();
    const int count = m_sidRequest.count;
    ScrollList(key, 0, count, kListLines);
    // Also true for the -1 of an unread list, in which case no line is drawn and no list key is
    // enabled.
    m_noSids = count < 1;
    WriteAt(1, 4, m_noSids ? "NO SIDS" : "AVAILABLE SIDS", kWhite, false, true);
    if (m_noSids) {
        WriteAt(1, 4, "  NO SIDS AVAILABLE", kCyan, false, true);
        ShowReturnPrompt();
    } else {
        const int* rows = PageData().scroll[m_side].rows;
        for (int line = 0; line < kListLines; ++line) {
            const int index = rows[line];
            if (index < 0 || index >= count || index >= kMaxSids)
                continue;
            char text[McduTextRecord::kTextSize];
            BoundedFormat(text, static_cast<int>(sizeof text), "%c%s", kLeftArrowGlyph,
                          m_sidRequest.names[index].name);
            WriteAt(line + 1, 0, text, kCyan, true, false);
            m_enable[kEntryEnableBase + k2L + line] = true;
        }
        ShowErase();
    }
    // In this state 6L goes back to the runway list and not off the page, whether it shows RETURN
    // or ERASE.
    if (IsKey6LEntryEnabled(key)) {
        SetScrollIndex(0);
        m_state = kRunwayList;
        return;
    }
    if (key >= k2L && key < k2L + kListLines && m_enable[kEntryEnableBase + key]) {
        const int index = McduRunwayProcedures::ListIndexOfKey(*this, key, k2L, kListLines, count);
        const int previous = m_chosenSid;
        // Set before the attempt and put back if it fails, so the top line does not name a SID
        // whose legs are not in the plan.
        m_chosenSid = index;
        if (GetSid(index)) {
            m_state = kSidChosen;
        } else {
            // Nothing went into the plan: the list stays, with the choice before.
            m_chosenSid = previous;
            WriteAt(1, 0, "  NO SID FILE AVAILABLE", kRed, false, true);
        }
    }
}

void CDeparturePage::RunSidChosen(int key)
{
    // The secondary plan has no INSERT step: the update after the choice inserts the SID without
    // waiting for a key.
    if (IsSecondary()) {
        InsertTheSelection();
        m_state = kInserted;
    } else {
        ShowErase();
        WriteAt(5, 17, "INSERT*", kAmber, true, false);
        m_enable[kEntryEnableBase + k6R] = true;
        if (IsKey6LEntryEnabled(key)) {
            // Only the temporary SID legs are cut; the runway remains the start of the plan.
            if (m_route != nullptr)
                McduRunwayProcedures::CutTemporaryLegs(*m_route, TEMP_SID_WAYPOINT);
            m_state = kRunwayList;
        } else if (IsKey6REntryEnabled(key)) {
            InsertTheSelection();
            m_state = kInserted;
        }
    }
    ShowChosenRunway();
    ShowChosenSid();
}

void CDeparturePage::RunInserted(int key)
{
    ShowReturnPrompt();
    ShowChosenRunway();
    ShowChosenSid();
    if (IsKey6LEntryEnabled(key))
        m_returnRequest = true;
    // Repeated on each update for as long as the inserted state lasts, and left out for the
    // secondary plan so that it cannot change the radios.
    if (!IsSecondary())
        TuneDepartureIls();
}

void CDeparturePage::ShowErase()
{
    WriteAt(5, 0, "<ERASE", kAmber, true, false);
    m_enable[kEntryEnableBase + k6L] = true;
}

void CDeparturePage::ShowChosenRunway()
{
    if (m_chosenRunway < 0 || m_chosenRunway >= kMaxRunways)
        return;
    if (m_noRunways) {
        WriteAt(0, 0, "NONE", kYellow, true, false);
        return;
    }
    const RunwayRecord& runway = ChosenRunway();
    char designator[sizeof runway.runway];
    BoundedCopy(designator, runway.runway, static_cast<int>(sizeof designator));
    // Right-aligned in three places, so 27 is shown with a leading blank and lines up with 27L.
    BoundedFormat(m_runwayText, static_cast<int>(sizeof m_runwayText), "%3s", designator);
    WriteAt(0, 0, m_runwayText, kYellow, true, false);
    // Drawing the runway also publishes its name in the shared data, so this has to run for the
    // text there to follow the choice.
    BoundedCopy(m_fmcData->TakeOffRunwayText, designator,
                static_cast<int>(sizeof m_fmcData->TakeOffRunwayText));
}

void CDeparturePage::ShowChosenSid()
{
    if (m_chosenSid < 0 || m_chosenSid >= kMaxSids)
        return;
    WriteAt(0, 10, m_noSids ? "NONE" : m_sidRequest.names[m_chosenSid].name, kYellow, true, false);
}

void CDeparturePage::ShowTransitionAltitude()
{
    char text[McduTextRecord::kTextSize];
    // Adding 0.5 before the cut rounds to the nearest foot: 4999.8 shows as 5000, not 4999. Five
    // places from column 19 fill the line to its last column, 23.
    BoundedFormat(
        text, static_cast<int>(sizeof text), "% 5d",
        McduTextFunctions::TruncatedInt(m_fmcData->TransitionAltitude * Units::kFeetPerMetreLegacy + 0.5));
    WriteAt(0, 19, text, kYellow, true, false);
}

void CDeparturePage::GetRunways()
{
    m_runwayCount = McduRunwayProcedures::ReadRunwayList(m_runways, m_fmcData->ORIG, m_runwayList, *this);
    m_noRunways = m_runwayCount < 1;
}

void CDeparturePage::ChooseRunway(int index)
{
    if (m_noRunways || index < 0 || index >= m_runwayCount)
        return;
    m_chosenRunway = index;
    FmcSharedData& d = *m_fmcData;
    waypoint record = McduRunwayProcedures::MakeRunwayWayPoint(d.ORIG, d.OriginAirportIndex, ChosenRunway());
    // The runway becomes the first point of the plan here, before a SID is picked. Without a route
    // the take-off runway data below are still filled in.
    if (m_route != nullptr)
        m_route->UpdateStartWayPoint(record);
    BoundedCopy(d.TakeOffRunway.name, record.ident, static_cast<int>(sizeof d.TakeOffRunway.name));
    d.TakeOffRunway.length = ChosenRunway().length;
    d.TakeOffRunway.valid = true;
}

void CDeparturePage::ReadSidList()
{
    // The watch compares the runway index with the one at the last call. Going back and choosing
    // the same runway keeps the list already read, while another one forces a new read.
    m_runwayWatch.SetInt(m_chosenRunway);
    if (m_runwayWatch.ChangedAndRemember())
        m_sidListRead = false;
    if (m_sidListRead)
        return;
    const char* path = m_record != nullptr ? m_record->paths.sidFile : "";
    const char* runway = m_chosenRunway >= 0 && m_chosenRunway < kMaxRunways ? ChosenRunway().runway : "";
    McduRunwayProcedures::FillProcedureRequest(m_sidRequest, path, m_fmcData->ORIG, runway);
    SetMcduDisplayFlag(m_side, 1);
    if (!m_access.GetSidList(&m_sidRequest)) {
        WriteAt(2, 4, "  NO SID AVAILABLE", kCyan, false, true);
        LogMessage(m_access.GetErrorText());
    }
    // Set after a failed read as well, so the file is not opened again on every update; another
    // runway or a page reset leads to a new attempt.
    m_sidListRead = true;
    SetMcduDisplayFlag(m_side, 0);
}

bool CDeparturePage::GetSid(int index)
{
    if (index < 0) {
        LogMessage("CDeparturePage::GetSid -> Selection negative");
        return false;
    }
    if (index >= m_sidRequest.count || index >= kMaxSids) {
        LogMessage("CDeparturePage::GetSid -> Selection over limits");
        return false;
    }
    // Without a route there is nowhere to put the legs, so the caller gets false and keeps its
    // earlier choice.
    if (m_route == nullptr)
        return false;
    SetMcduDisplayFlag(m_side, 1);
    const bool inserted = McduRunwayProcedures::ChooseProcedure(m_access, index, *m_route, false);
    if (!inserted) {
        SetErrorText(m_access.GetErrorText());
        LogMessage(m_access.GetErrorText());
    }
    SetMcduDisplayFlag(m_side, 0);
    return inserted;
}

void CDeparturePage::InsertTheSelection()
{
    if (m_route == nullptr || m_chosenRunway < 0 || m_chosenRunway >= kMaxRunways)
        return;
    CRouteManager& route = *m_route;
    route.UpdateAllWayPoints();
    // The old V2 point and SID legs are removed before the temporary legs are confirmed. In the
    // other order the deletion by type could take the new SID with it.
    route.DeleteWayPointsOfType(V2_WAYPOINT);
    route.DeleteWayPointsOfType(SID_WAYPOINT);
    route.ConfirmTempSid();

    waypoint first{};
    if (!route.GetWayPointData(1, &first))
        return;
    const RunwayRecord& runway = ChosenRunway();
    const GeoPoint threshold{runway.thresholdLongitude, runway.thresholdLatitude};
    // Leaves room for the V2 point ahead of the first leg. With a 3000 m runway the first waypoint
    // must be at least 7000 m from the threshold; the V2 point is then placed with a distance of
    // 5000 m. A closer waypoint means that no V2 point is inserted.
    if (GreatCircleDistance(threshold, {first.longitude, first.latitude}) < runway.length + kV2Clearance)
        return;

    char name[24];
    char origin[sizeof m_fmcData->ORIG];
    BoundedCopy(origin, m_fmcData->ORIG, static_cast<int>(sizeof origin));
    char designator[sizeof runway.runway];
    BoundedCopy(designator, runway.runway, static_cast<int>(sizeof designator));
    BoundedFormat(name, static_cast<int>(sizeof name), "%s%s", origin, designator);
    // The heading from the runway list is the fallback. The runway pair, looked up by origin and
    // designator joined, as in EDDF25C, gives the course if found; a failed lookup is logged and
    // the insertion goes on.
    double bearing = runway.heading;
    RunwayPair pair{};
    if (m_runways != nullptr && m_runways->GetRunwayPair(name, &pair))
        bearing = pair.course;
    else
        LogMessagef("CDeparturePage::InsertTheSelection->Unable to get Rnw details for %s", name);

    CRouteManager::V2RunwayRecord v2{};
    // Slot 1 lies directly after the runway, ahead of the waypoint whose distance was just
    // checked.
    v2.slot = 1;
    BoundedFormat(v2.ident, static_cast<int>(sizeof v2.ident), "X%s", designator);
    v2.databaseIndex = m_runwayList[m_chosenRunway].databaseIndex;
    v2.altitude = runway.thresholdElevation + kV2Height;
    v2.course = bearing;
    v2.speed = kV2Speed;
    route.InsertV2Waypoint(v2, runway.length + kV2Distance);
    route.UpdateAllWayPoints();
}

void CDeparturePage::TuneDepartureIls()
{
    FmcSharedData& d = *m_fmcData;
    // Once an approach is inserted the departure leaves the ILS tuning alone. The index is checked
    // against the runways read, because the choice outlives a new reading of the list.
    if (d.ApprInserted.inserted || m_noRunways || m_chosenRunway < 0 || m_chosenRunway >= m_runwayCount)
        return;
    const FmcRunwayEntry& entry = m_runwayList[m_chosenRunway];
    char origin[sizeof d.ORIG];
    BoundedCopy(origin, d.ORIG, static_cast<int>(sizeof origin));
    const double course = GetMagneticCourse(origin, entry.runway.heading, entry.runway.thresholdLatitude,
                                            entry.runway.thresholdLongitude);
    McduRunwayProcedures::TuneRunwayIls(d, entry, course, true);
    d.IlsRunwayListIndex = m_chosenRunway;
}
