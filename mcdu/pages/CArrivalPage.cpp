/*
 * Leads the pilot from the runway through the STAR to the vias of an arrival, on three pages that
 * share one base class. A choice is first held as an entry in the shared data, with the STAR's
 * legs placed temporarily in the route; InsertArrival then turns the entries into inserted names
 * and rebuilds the approach points, and EraseArrival drops the pending STAR and via. The runway
 * has to be chosen first, since its approach text goes into the STAR request. Pages mostly draw
 * before they act on a key, and both plans use the same code with different page numbers.
 */
#include "mcdu/pages/CArrivalPage.h"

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

#include <cmath>
#include <cstring>

namespace {

const char kTopSourceRevision[] = "%Z% KW-P-0001-02 ArrivalTopPage.cpp $Revision: 1.1 $";
const char kTopHeaderRevision[] = "%Z% KW-P-0001-02 ArrivalTopPage.h $Revision: 1.1 $";
const char kArrivalSourceRevision[] = "%Z% KW-P-0001-02 ArivalPage.cpp $Revision: 1.1 $";
const char kArrivalHeaderRevision[] = "%Z% KW-P-0001-02 ArivalPage.h $Revision: 1.1 $";
const char kStarSourceRevision[] = "%Z% KW-P-0001-02 ArivalStarPage.cpp $Revision: 1.1 $";
const char kStarHeaderRevision[] = "%Z% KW-P-0001-02 ArivalStarPage.h $Revision: 1.1 $";
const char kViaSourceRevision[] = "%Z% KW-P-0001-02 ArivalViaPage.cpp $Revision: 1.1 $";
const char kViaHeaderRevision[] = "%Z% KW-P-0001-02 ArivalViaPage.h $Revision: 1.1 $";

using namespace McduColours;
using namespace McduLineKeys;
constexpr int kNextPage = McduKeyRecord::kNextPage;

constexpr char kLeftArrowGlyph = '{';
constexpr double kIlsFrequencyMin = 1.0;   // MHz: below, the runway has no ILS
constexpr double kDecelDistance = 30000.0; // m before the threshold
constexpr double kFinalFixDistance = 14000.0;
constexpr double kTunedFrequencyMin = 100.0; // MHz: a hand-tuned frequency
constexpr double kFrequencyTolerance = 0.5;  // MHz

// Decides between ILS and RNV in the approach text, between the CF and FAF idents, and whether a
// deceleration point is placed and the ILS is tuned.
bool IsIlsRunway(const RunwayRecord& runway)
{
    return runway.ilsFrequency > kIlsFrequencyMin;
}

// The text cut to the width, or dashes when it is empty.
void FieldText(char* out, int size, const char* text, int width)
{
    if (text == nullptr || text[0] == '\0') {
        int n = 0;
        // Stops at the field width or one short of the buffer, whichever comes first, so the
        // terminator fits. A width of 4 gives four dashes.
        for (; n < width && n < size - 1; ++n)
            out[n] = '-';
        out[n] = '\0';
        return;
    }
    CopyTextN(out, text, width, size);
}

} // namespace

// ---- CArrivalTopPage ---------------------------------------------------------------

CArrivalTopPage::CArrivalTopPage() : CArrivalTopPage(kTopSourceRevision, kTopHeaderRevision) {}

CArrivalTopPage::CArrivalTopPage(const char* sourceRevision, const char* headerRevision)
    : CMcduBasePage(sourceRevision, headerRevision)
{
    std::memset(m_fieldTypes, 0, sizeof m_fieldTypes);
}

// The base page has no content of its own and passes straight on to the arrivals page of the same
// plan.
int CArrivalTopPage::Update(int /*key*/, const char* /*scratchpad*/, int /*pageId*/)
{
    return IsSecondary() ? CArivalPage::kSecPageId : CArivalPage::kPageId;
}

void CArrivalTopPage::WriteAt(int row, int column, const char* text, int colour, bool large, bool label)
{
    SendText(McduText(text, colour, large, row, column, label));
}

void CArrivalTopPage::EnableKey(int key)
{
    // One array holds two sets of flags: link keys at their own number, entry keys offset by
    // kEntryEnableBase. A key within both ranges is enabled in both sets, and key 0, no key
    // pressed, is never enabled.
    if (key > 0 && key < kLinkKeys)
        m_enable[key] = true;
    if (key > 0 && key < kEntryKeys)
        m_enable[kEntryEnableBase + key] = true;
}

void CArrivalTopPage::ClearKeyFlags()
{
    for (bool& flag : m_enable)
        flag = false;
}

void CArrivalTopPage::ClearTables()
{
    for (LskEntry& entry : m_entryTable)
        entry = std::monostate{};
    std::memset(m_linkTable, 0, sizeof m_linkTable);
}

// Common start of a page step. It returns whether FROM/TO has been entered; the pages stop after
// this frame when it has not, since there is no destination to list procedures for.
bool CArrivalTopPage::StartPage(const char* title, bool noVia, const char* scratchpad)
{
    if (!m_initialised)
        InitialisePage();
    // The flags are built anew at each step: a page enables the keys of what it has just drawn, so
    // a key beside a line that has become empty does not stay active.
    ClearKeyFlags();
    SendTitle(McduText(title, kWhite, false, 0, 0));
    ShowLabelBlock(noVia);
    ShowSharedLines();
    SetScratchpad(scratchpad != nullptr ? scratchpad : "");
    return m_fmcData->FromTo.entered;
}

void CArrivalTopPage::ShowLabelBlock(bool noVia)
{
    SendLines(kMcduBlankLines, kWhite);
    WriteAt(0, 0, "APPR       VIA     STAR ", kWhite, false, true);
    if (noVia)
        WriteAt(4, 0, "<-NO VIA", kWhite, true, false);
}

void CArrivalTopPage::ShowChoice(const FmcInsertedName& inserted, const FmcTextEntry& entry, int width,
                                 int column)
{
    char text[McduTextRecord::kTextSize];
    // An inserted name takes precedence over an entry still waiting. Green marks an inserted name,
    // yellow a choice waiting for insertion, and cyan a text or dashes with neither.
    if (inserted.inserted) {
        char name[sizeof inserted.name + 1];
        BoundedCopy(name, inserted.name, static_cast<int>(sizeof inserted.name));
        FieldText(text, static_cast<int>(sizeof text), name, width);
        WriteAt(0, column, text, kGreen, true, false);
        return;
    }
    char chosen[sizeof entry.text];
    BoundedCopy(chosen, entry.text, static_cast<int>(sizeof chosen));
    FieldText(text, static_cast<int>(sizeof text), chosen, width);
    WriteAt(0, column, text, entry.entered ? kYellow : kCyan, true, false);
}

void CArrivalTopPage::ShowSharedLines()
{
    const FmcSharedData& d = *m_fmcData;
    SendArrow(1, kWhite);
    ShowChoice(d.ApprInserted, d.ApprEntry, 7, 0);
    ShowChoice(d.ViaInserted, d.ViaEntry, 4, 11);
    ShowChoice(d.StarInserted, d.StarEntry, 5, 18);
    WriteAt(1, 18, "TRANS", kWhite, false, true);
    char transition[sizeof d.TransEntry.text];
    BoundedCopy(transition, d.TransEntry.text, static_cast<int>(sizeof transition));
    char text[McduTextRecord::kTextSize];
    FieldText(text, static_cast<int>(sizeof text), transition, 4);
    WriteAt(1, 19, text, d.TransInserted.inserted ? kGreen : kYellow, true, false);
}

// Guards each use of ApproachRunway as an index into DestinationRunways: the destination must have
// runways and the index must lie within the table.
bool CArrivalTopPage::HasApproachRunway() const
{
    const FmcSharedData& d = *m_fmcData;
    return !d.NoDestinationRunways && d.ApproachRunway >= 0 &&
           d.ApproachRunway < McduRunwayProcedures::kMaxRunways;
}

// Makes the pending arrival part of the route. The old arrival is taken out first, then entries
// become inserted names, and the temporary STAR is confirmed at the end.
void CArrivalTopPage::InsertArrival()
{
    if (m_fmcData == nullptr || m_route == nullptr)
        return;
    FmcSharedData& d = *m_fmcData;
    CRouteManager& route = *m_route;
    d.ArrivalPageSelector = 0;
    route.UpdateAllWayPoints();
    // The three deletions come before anything new is placed; done later, they would also remove
    // the approach points that InsertApproach has just added.
    route.DeleteWayPointsOfType(ILS_INCPT_WAYPOINT);
    route.DeleteWayPointsOfType(ILS_DECEL_WAYPOINT);
    route.DeleteWayPointsOfType(STAR_WAYPOINT);

    struct Choice
    {
        FmcTextEntry& entry;
        FmcInsertedName& inserted;
    };
    // The pairs hold references, so changes made through choice go directly into the shared data.
    const Choice choices[] = {{d.ViaEntry, d.ViaInserted},
                              {d.StarEntry, d.StarInserted},
                              {d.ApprEntry, d.ApprInserted},
                              {d.TransEntry, d.TransInserted}};
    for (const Choice& choice : choices) {
        // Comparing addresses tells the approach from the other three choices; it alone needs
        // points computed from the runway.
        const bool approach = &choice.entry == &d.ApprEntry;
        if (choice.entry.entered) {
            // Lowering the entry flag makes a second insert harmless for this choice: it is then
            // treated as already inserted, and for the approach that means its points are rebuilt.
            choice.entry.entered = false;
            choice.inserted.inserted = true;
            CopyTextN(choice.inserted.name, choice.entry.text, 7);
            if (approach && HasApproachRunway())
                InsertApproach(d.DestinationRunways[d.ApproachRunway]);
        } else if (approach && choice.inserted.inserted && HasApproachRunway()) {
            // The approach points went with the deletions above: an inserted approach keeps them.
            InsertApproach(d.DestinationRunways[d.ApproachRunway]);
        }
    }
    // The temporary legs are confirmed after the old STAR_WAYPOINT legs have gone and the approach
    // points are in place.
    route.ConfirmTempStar();
    route.UpdateAllWayPoints();
}

// Rebuilds the end of the plan for one runway: the runway itself becomes the end waypoint, an ILS
// gets a deceleration point, and a final fix is placed for either kind of approach.
void CArrivalTopPage::InsertApproach(const FmcRunwayEntry& entry)
{
    FmcSharedData& d = *m_fmcData;
    CRouteManager& route = *m_route;
    m_approachRunway = entry.runway;
    const RunwayRecord& r = m_approachRunway;
    waypoint end = McduRunwayProcedures::MakeRunwayWayPoint(d.DEST, d.DestinationAirportIndex, r);
    route.UpdateEndWayPoint(end);

    char designator[sizeof r.runway + 1];
    McduRunwayProcedures::CompactDesignator(designator, static_cast<int>(sizeof designator), r.runway);
    const GeoPoint threshold{r.thresholdLongitude, r.thresholdLatitude};
    const bool ils = IsIlsRunway(r);
    if (ils) {
        GeoPoint decel{};
        bool placed = false;
        waypoint last{};
        // A last arrival point closer than 30 km to the threshold is replaced by the deceleration
        // point at the same position. At 22 km, for example, that point is deleted and the
        // deceleration point takes its place; at 45 km it stays, and the deceleration point goes
        // 30 km before the threshold.
        const int slot = route.GetArrivalStartSlot();
        if (slot > 0 && route.GetWayPointData(slot, &last) &&
            GreatCircleDistance(threshold, {last.longitude, last.latitude}) < kDecelDistance) {
            route.DeleteThisWayPoint(last.uniqueId);
            // The position comes from the local copy, so it is still available after the waypoint
            // has been deleted.
            decel = {last.longitude, last.latitude};
            placed = true;
        } else {
            // The negative distance runs against the landing direction: for heading 270 the point
            // lies 30 km east of the threshold. If it cannot be computed, placed stays false and
            // no deceleration point is inserted.
            placed = DestinationPoint(threshold, r.heading, -kDecelDistance, decel);
        }
        if (placed)
            route.InsertDecelWayPoint({decel.latitude, decel.longitude, 0.0});
    }
    GeoPoint finalFix{};
    if (DestinationPoint(threshold, r.heading, -kFinalFixDistance, finalFix)) {
        CRouteManager::ApproachPointRecord fix{};
        // With the designator 27L the fix is named CF27L for an ILS and FAF27L otherwise.
        BoundedFormat(fix.ident, static_cast<int>(sizeof fix.ident), "%s%s", ils ? "CF" : "FAF", designator);
        fix.latitude = finalFix.latitude;
        fix.longitude = finalFix.longitude;
        route.InsertIlsWayPoint(fix, ils);
    }
    route.UpdateAllWayPoints();
}

// Withdraws what has been chosen but not inserted: the via and STAR entries, their indexes and the
// temporary legs. Inserted names and the approach entry are left as they are.
void CArrivalTopPage::EraseArrival()
{
    if (m_fmcData == nullptr)
        return;
    FmcSharedData& d = *m_fmcData;
    d.ArrivalPageSelector = 0;
    d.ViaEntry.entered = false;
    d.StarEntry.entered = false;
    d.ChosenVia = -1;
    d.ChosenStar = -1;
    if (m_route != nullptr) {
        McduRunwayProcedures::CutTemporaryLegs(*m_route, TEMP_STAR_WAYPOINT);
    }
}

// ---- CArivalPage: ARRIVALS TO ---------------------------------------------------------

CArivalPage::CArivalPage() : CArrivalTopPage(kArrivalSourceRevision, kArrivalHeaderRevision)
{
    // Rows count from zero and the second index is the side, so this marks 3L to 6L as links to
    // other pages.
    for (int row = 2; row <= 5; ++row)
        m_fieldTypes[row][0] = kFieldLink;
}

void CArivalPage::ResetPage()
{
    m_runwayCount = 0;
    std::memset(m_shownRunways, 0, sizeof m_shownRunways);
    m_approachText[0] = '\0';
    m_keyReleased = true;
    m_readRunways = true; // the list again at the next step, also while the page is shown
    // The page's own state is cleared even without shared data; the selections below can be
    // cleared only when it is bound.
    if (m_fmcData == nullptr)
        return;
    FmcSharedData& d = *m_fmcData;
    for (FmcTextEntry* entry : {&d.ApprEntry, &d.StarEntry, &d.TransEntry}) {
        entry->entered = false;
        entry->changed = false;
        entry->text[0] = '\0';
    }
    for (FmcInsertedName* inserted : {&d.ApprInserted, &d.StarInserted, &d.TransInserted})
        *inserted = FmcInsertedName{};
}

void CArivalPage::InitialisePage()
{
    ClearTables();
    const bool sec = IsSecondary();
    // The keys that choose a runway also lead on to the STAR page, so a single press does both.
    for (int key = k3L; key <= k5L; ++key)
        m_linkTable[key] = sec ? CArivalStarPage::kSecPageId : CArivalStarPage::kPageId;
    m_linkTable[k6L] = sec ? 78 : 26;
    m_linkTable[kNextPage] = sec ? CArivalStarPage::kSecPageId : CArivalStarPage::kPageId;
    m_initialised = true;
}

int CArivalPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    FmcSharedData& d = *m_fmcData;
    // A side outside 0 and 1 falls back to 0, which keeps the index into the reset requests valid.
    const int side = m_side >= 0 && m_side < 2 ? m_side : 0;
    // The reset comes before drawing, so the old choices are no longer shown in this step.
    // Lowering the request makes it take effect once.
    if (d.ArrivalResetRequest[side]) {
        ResetPage();
        d.ArrivalResetRequest[side] = false;
    }
    const bool fromTo = StartPage(IsSecondary() ? "SEC ARRIVALS TO   " : "ARRIVALS TO   ", false, scratchpad);
    WriteAt(5, 0, "<RETURN", kWhite, true, false);
    EnableKey(k6L);
    EnableKey(kNextPage);
    char text[McduTextRecord::kTextSize];
    BoundedFormat(
        text, static_cast<int>(sizeof text), "% 5d",
        McduTextFunctions::TruncatedInt(d.ArrivalTransitionAltitude * Units::kFeetPerMetreLegacy + 0.5));
    WriteAt(1, 18, text, kCyan, false, false);
    if (!fromTo)
        return pageId;

    // The runways are read on arrival from another page or after a reset and not at each step;
    // scrolling and choosing work on the list kept in the shared data.
    if (GetPreviousPageId() != pageId || m_readRunways) {
        m_readRunways = false;
        m_runwayCount = McduRunwayProcedures::ReadRunwayList(m_runways, d.DEST, d.DestinationRunways, *this);
        d.NoDestinationRunways = m_runwayCount < 1;
    }
    ScrollList(key, 0, m_runwayCount, kListLines);
    WriteAt(2, 0, " APPR     AVAILBLE", kWhite, false, true);
    const int* rows = PageData().scroll[m_side].rows;
    for (int line = 0; line < kListLines; ++line) {
        const int index = rows[line];
        // A line without a runway holds -1, which ChooseApproach rejects, so an index left from an
        // earlier scroll position cannot be chosen.
        m_shownRunways[line] = -1;
        if (d.NoDestinationRunways || index < 0 || index >= m_runwayCount)
            continue;
        m_shownRunways[line] = index;
        ShowIlsLine(d.DestinationRunways[index].runway, line + 2);
        EnableKey(k3L + line);
    }
    // The choice has to be stored before ProcessPressedLsk, because the same key may change to the
    // STAR page, and that page builds its request from the approach text.
    if (key >= k3L && key <= k5L && m_enable[key])
        ChooseApproach(m_shownRunways[key - k3L]);

    return ProcessPressedLsk(key, m_entryTable, m_linkTable, pageId, m_keyReleased);
}

void CArivalPage::ChooseApproach(int index)
{
    FmcSharedData& d = *m_fmcData;
    if (index < 0 || index >= m_runwayCount)
        return;
    d.ApproachRunway = index;
    const RunwayRecord& runway = d.DestinationRunways[index].runway;
    char designator[sizeof runway.runway];
    BoundedCopy(designator, runway.runway, static_cast<int>(sizeof designator));
    // The designator is padded on the left to three characters: 27L with an ILS gives ILS27L, and
    // 09 without one gives RNV 09. This text is both the displayed name and the key of the STAR
    // request.
    BoundedFormat(m_approachText, static_cast<int>(sizeof m_approachText), "%s%3s",
                  IsIlsRunway(runway) ? "ILS" : "RNV", designator);
    BoundedCopy(d.ApprEntry.text, m_approachText, static_cast<int>(sizeof d.ApprEntry.text));
    d.ApprEntry.entered = true;
    // A choice in the secondary plan does not tune, so it leaves the ILS data in use alone.
    if (!IsSecondary())
        TuneArrivalIls();
}

// Tunes the ILS of the chosen runway unless the pilot's manual tuning disagrees with it. A runway
// without an ILS just lowers ILS_SET.
void CArivalPage::TuneArrivalIls()
{
    if (m_fmcData == nullptr || !HasApproachRunway())
        return;
    FmcSharedData& d = *m_fmcData;
    const FmcRunwayEntry& entry = d.DestinationRunways[d.ApproachRunway];
    const RunwayRecord& runway = entry.runway;
    if (!IsIlsRunway(runway)) {
        d.ILS_SET = false;
        return;
    }
    if (d.ILS_MAN) {
        char tuned[sizeof d.ILS_ID];
        BoundedCopy(tuned, d.ILS_ID, static_cast<int>(sizeof tuned));
        RemoveSpaces(tuned);
        char ident[sizeof runway.ilsIdent];
        BoundedCopy(ident, runway.ilsIdent, static_cast<int>(sizeof ident));
        RemoveSpaces(ident);
        // A manual ident of two or more characters decides by itself, compared without spaces.
        // Otherwise the frequency decides: 110.30 against 109.50 differs by 0.80 MHz and is a
        // mismatch, while 110.30 against 110.10 passes. A frequency of 100 MHz or less counts as
        // not tuned by hand and raises no mismatch.
        const bool mismatch = std::strlen(tuned) >= 2
                                  ? std::strcmp(tuned, ident) != 0
                                  : d.ILS_FREQ > kTunedFrequencyMin &&
                                        std::fabs(d.ILS_FREQ - runway.ilsFrequency) > kFrequencyTolerance;
        if (mismatch) {
            // On a mismatch the pilot gets a message and his tuning stays; the chosen approach
            // stays as well.
            ShowMessage("RNWY MISMATCH", McduScreenBlock::kMessageWhite);
            return;
        }
    }
    char destination[sizeof d.DEST];
    BoundedCopy(destination, d.DEST, static_cast<int>(sizeof destination));
    const double course =
        GetMagneticCourse(destination, runway.heading, runway.thresholdLatitude, runway.thresholdLongitude);
    McduRunwayProcedures::TuneRunwayIls(d, entry, course, false);
    d.IlsRunwayListIndex = -1;
}

// ---- CArivalStarPage: the STARs of the approach -------------------------------------------

CArivalStarPage::CArivalStarPage() : CArrivalTopPage(kStarSourceRevision, kStarHeaderRevision)
{
    for (int row = 2; row <= 5; ++row)
        m_fieldTypes[row][0] = kFieldLink;
    m_starRequest.count = -1;
}

void CArivalStarPage::InitialisePage()
{
    ClearTables();
    const bool sec = IsSecondary();
    for (int key = k3L; key <= k5L; ++key)
        m_linkTable[key] = sec ? CArivalViaPage::kSecPageId : CArivalViaPage::kPageId;
    m_linkTable[k6L] = sec ? kSecLatRevPageId : kLatRevPageId;
    m_linkTable[kNextPage] = sec ? CArivalViaPage::kSecPageId : CArivalViaPage::kPageId;
    m_initialised = true;
}

int CArivalStarPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    FmcSharedData& d = *m_fmcData;
    const bool fromTo = StartPage(IsSecondary() ? "SEC ARRIVAL TO   " : "ARRIVAL TO   ", false, scratchpad);
    char destination[sizeof d.DEST];
    BoundedCopy(destination, d.DEST, static_cast<int>(sizeof destination));
    SendTitleText(McduText(destination, kGreen, false, 0, 17));
    if (!fromTo)
        return pageId;

    // The list is read again on each arrival from another page, because the approach it depends on
    // may have been changed there.
    if (GetPreviousPageId() != pageId)
        ReadStarList();
    const int count = d.StarCount;
    ScrollList(key, 0, count, kListLines);
    if (count > 0) {
        WriteAt(2, 0, " STARS    AVAILBLE", kWhite, false, true);
        const int* rows = PageData().scroll[m_side].rows;
        for (int line = 0; line < kListLines; ++line) {
            const int index = rows[line];
            // The count comes from the shared data while the names sit in a fixed array of this
            // page, so the index is checked against both limits.
            if (index < 0 || index >= count || index >= ProcedureList::kMaxNames)
                continue;
            const ProcedureListEntry& star = m_starRequest.names[index];
            char text[McduTextRecord::kTextSize];
            BoundedFormat(text, static_cast<int>(sizeof text), "%c%s %s", kLeftArrowGlyph, star.name,
                          star.transition);
            WriteAt(line + 2, 0, text, kCyan, true, false);
            EnableKey(k3L + line);
        }
    } else {
        WriteAt(3, 4, "  NO STARS AVAILABLE", kCyan, false, true);
    }
    EnableKey(k6L);
    EnableKey(kNextPage);
    // In the active plan 6L and 6R erase and insert here. In the secondary plan 6R is not enabled
    // on this page and 6L follows its link to the lateral revision page.
    if (!IsSecondary()) {
        ShowEraseInsertPrompt();
        EnableKey(k6R);
    }
    // The key gives a line on the screen; the scroll position has to be added to it to find the
    // entry in the list.
    if (key >= k3L && key <= k5L && m_enable[key])
        ChooseStar(McduRunwayProcedures::ListIndexOfKey(*this, key, k3L, kListLines, count));

    // Both keys are taken ahead of the link table, because the plan has to be changed before the
    // page is. Without any STAR both go back to the arrivals page; otherwise 6L goes to the
    // lateral revision page and 6R stays here.
    if (!IsSecondary() && m_keyReleased && (key == k6L || key == k6R)) {
        if (key == k6L)
            EraseArrival();
        else
            InsertArrival();
        if (d.StarCount < 1)
            return CArivalPage::kPageId;
        return key == k6L ? kLatRevPageId : pageId;
    }
    return ProcessPressedLsk(key, m_entryTable, m_linkTable, pageId, m_keyReleased);
}

void CArivalStarPage::ReadStarList()
{
    FmcSharedData& d = *m_fmcData;
    char approach[sizeof d.ApprEntry.text];
    BoundedCopy(approach, d.ApprEntry.text, static_cast<int>(sizeof approach));
    const char* path = m_record != nullptr ? m_record->paths.starFile : "";
    McduRunwayProcedures::FillProcedureRequest(m_starRequest, path, d.DEST, approach);
    // The display flag is raised around the file access and lowered after a failure too, since the
    // failure branch only logs.
    SetMcduDisplayFlag(m_side, 1);
    if (!m_access.GetStarList(&m_starRequest))
        LogMessage(m_access.GetErrorText());
    SetMcduDisplayFlag(m_side, 0);
    // The count goes into the shared data because the via page scrolls by it as well.
    d.StarCount = m_starRequest.count;
}

// Places the chosen STAR in the route as temporary legs and marks it as pending. The index refers
// to the list that m_access last read, so ReadStarList must have run before.
void CArivalStarPage::ChooseStar(int index)
{
    FmcSharedData& d = *m_fmcData;
    if (index < 0 || index >= d.StarCount || m_route == nullptr)
        return;
    d.ChosenStar = index;
    SetMcduDisplayFlag(m_side, 1);
    const bool inserted = McduRunwayProcedures::ChooseProcedure(m_access, index, *m_route, true);
    SetMcduDisplayFlag(m_side, 0);
    // After a failure neither the index nor the entry may remain, otherwise the next insert would
    // record a STAR whose legs were not placed.
    if (!inserted) {
        LogMessage(m_access.GetErrorText());
        d.ChosenStar = -1;
        d.StarEntry.entered = false;
        return;
    }
    CopyTextN(d.StarEntry.text, m_starRequest.names[index].name, 10);
    d.StarEntry.entered = true;
}

// ---- CArivalViaPage: APPROACH VIAS --------------------------------------------------------

CArivalViaPage::CArivalViaPage() : CArrivalTopPage(kViaSourceRevision, kViaHeaderRevision)
{
    for (int row = 2; row <= 5; ++row)
        m_fieldTypes[row][0] = kFieldLink;
    // The right-hand key of the last line, 6R, is a link here too.
    m_fieldTypes[5][1] = kFieldLink;
}

void CArivalViaPage::InitialisePage()
{
    ClearTables();
    const bool sec = IsSecondary();
    m_linkTable[k6L] = m_linkTable[k6R] = sec ? kSecLatRevPageId : kLatRevPageId;
    // The secondary page also leaves by 5L, the key beside the <-NO VIA prompt.
    if (sec)
        m_linkTable[k5L] = kSecLatRevPageId;
    m_linkTable[kNextPage] = sec ? kSecNextPageId : kNextPageId;
    m_initialised = true;
}

int CArivalViaPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    if (!StartPage(IsSecondary() ? "SEC APPROACH VIAS" : "APPROACH VIAS", true, scratchpad))
        return pageId;

    ScrollList(key, 0, m_fmcData->StarCount, 3);
    if (IsSecondary())
        WriteAt(5, 0, "<RETURN", kWhite, true, false);
    else
        ShowEraseInsertPrompt();

    int next = pageId;
    // A key acts only if the step before had none, as recorded at the end of this method. With 6R
    // held over three steps, the first one inserts and the other two do nothing.
    if (m_keyReleased) {
        if (!IsSecondary() && (key == k6L || key == k6R)) {
            if (key == k6L)
                EraseArrival();
            else
                InsertArrival();
            next = kLatRevPageId;
        } else if (IsSecondary() && (key == k5L || key == k6L)) {
            // In the secondary plan 5L and 6L insert the arrival on the way out, while 6R goes to
            // the same page without inserting.
            InsertArrival();
            next = kSecLatRevPageId;
        } else if (IsSecondary() && key == k6R) {
            next = kSecLatRevPageId;
        } else if (key == kNextPage) {
            // StartPage has cleared the flags, so the key must be enabled before the table is
            // consulted.
            EnableKey(kNextPage);
            next = ProcessLskEntryTable(key, m_entryTable, m_linkTable, pageId);
        }
    }
    m_keyReleased = key == 0;
    return next;
}
