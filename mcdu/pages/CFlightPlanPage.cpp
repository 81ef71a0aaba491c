/*
 * Runs the flight plan page step by step: a step scrolls the list, redraws it, and turns a key
 * press into a change to the route or the id of the page to open. UpdateScroll comes first because
 * it fills m_visibleSlots, the table by which the renderer and the line keys agree on the route
 * slot behind a line. A typed waypoint is looked up by ident; when several records match, the
 * chooser takes over the following steps, and the slot, entry type and alternate flag kept in
 * members let the insertion finish later.
 */
#include "mcdu/pages/CFlightPlanPage.h"

#include "core/TextFunctions.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "mcdu/McduTextFunctions.h"
#include "mcdu/pages/McduPageText.h"

#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 FlightPlan.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 FlightPlanPage.h $Revision: 1.1 $";

using namespace McduColours;
constexpr int kWhiteMessage = 0;
constexpr int kLightBlueMessage = 3;

using namespace McduLineKeys;

constexpr int kAirportKeyPage = 66;
constexpr int kHoldPage = 67;
constexpr int kSecHoldPage = 89;
constexpr int kToSlot = 1;
constexpr int kLeftArrow = 0;
constexpr int kRightArrow = 1;
constexpr double kNoReference = -99.0;
constexpr char kOverflyMark = ';';

const char kBlankLine[] = "                        ";

// Answers by type alone whether a line accepts the overfly mark. The listed types do, and so does
// any whose value lies above COMPUTED_WAYPOINT, so a type added at the end of the enumeration is
// accepted without a change here.
bool TakesOverfly(int type)
{
    switch (type) {
    case SID_WAYPOINT:
    case STAR_WAYPOINT:
    case STANDARD_WAYPOINT:
    case RUNWAY_WAYPOINT:
    case ILS_INCPT_WAYPOINT:
    case XING_WAYPOINT:
    case ETP_WAYPOINT:
    case ALTN_ROUTE_WAYPOINT:
    case SPEED_LIMIT_WAYPOINT:
    case V2_WAYPOINT:
    case COMPUTED_WAYPOINT:
        return true;
    default:
        return type > COMPUTED_WAYPOINT;
    }
}

// The points the system places itself: the predictions and the approach own them, and CLR
// would take them out of the plan with nothing to put them back.
bool IsComputedPoint(const waypoint& wpt)
{
    if (CMcduBasePage::IsPseudoWaypoint(wpt))
        return true;
    // ETP, speed limit and V2 points are protected from CLR only: TakesOverfly still lets them
    // carry the overfly mark.
    switch (wpt.type) {
    case ETP_WAYPOINT:
    case SPEED_LIMIT_WAYPOINT:
    case V2_WAYPOINT:
    case ILS_DECEL_WAYPOINT:
        return true;
    default:
        return false;
    }
}

// The types whose right line key does anything.
bool TakesVerticalKey(int type)
{
    // A hold is listed because its right key toggles the exit, and the two ILS types because they
    // accept a typed constraint; none of the three opens the vertical revision page.
    switch (type) {
    case SID_WAYPOINT:
    case HOLD_WAYPOINT:
    case STAR_WAYPOINT:
    case STANDARD_WAYPOINT:
    case ILS_INCPT_WAYPOINT:
    case ILS_DECEL_WAYPOINT:
    case COMPUTED_WAYPOINT:
        return true;
    default:
        return false;
    }
}

// A point of a SID or STAR from the procedure files carries no database index of its own, yet
// takes constraints and a vertical revision as a database waypoint does.
bool HasDatabaseIndex(const waypoint& wpt)
{
    return wpt.databaseIndex != -1 || wpt.type == SID_WAYPOINT || wpt.type == STAR_WAYPOINT;
}

} // namespace

CFlightPlanPage::CFlightPlanPage() : CMcduBasePage(kSourceRevision, kHeaderRevision)
{
    m_fieldTypes[5][0] = kFieldLink;
    // -1 ends the candidate list, so LookUp would count no candidates in a list filled this way.
    for (int& candidate : m_candidates)
        candidate = -1;
}

void CFlightPlanPage::RegisterVersion()
{
    CMcduBasePage::RegisterVersion();
    m_chooser.RegisterVersion();
    m_renderer.RegisterVersion();
}

// Leaves the entry latch at false, so that a FROM/TO already entered reads as a new one when
// BuildFirstPlan next looks at it.
void CFlightPlanPage::ResetPage()
{
    m_fromToValid.SetBool(false);
    m_fromToValid.Remember();
}

// Both lists fill the same fields in the same order, which lets the scroll and key code serve
// either plan without asking which one it has. m_sec must be settled before InitialisePage runs,
// because the ids and the renderer's mode are chosen there.
void CFlightPlanPage::SetRevisionPageIds()
{
    if (m_sec) {
        m_ids = {81, 82, 96, 102, kSecPageId, 103, kSecHoldPage};
        m_renderer.SetSecondary();
    } else {
        m_ids = {27, 35, 36, 50, kPageId, 44, kHoldPage};
    }
}

void CFlightPlanPage::InitialisePage()
{
    SetRevisionPageIds();
    m_renderer.Initialise(m_record, m_side, m_fmcData, m_route);
    if (m_navAids != nullptr)
        m_chooser.Initialise(m_record, m_side, m_fmcData, m_navAids);
    else
        m_chooser.Initialise(m_record, m_side, m_fmcData);
    m_initialised = true;
}

// Returns the id of the page to show next, which is pageId itself unless a key leads elsewhere.
// The screen is drawn before the key is handled, so the effect of a key appears one step later.
int CFlightPlanPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr || m_route == nullptr)
        return pageId;
    if (!m_initialised)
        InitialisePage();
    UpdateScroll(key);

    // An open chooser gets the whole step: no plan is drawn and m_keyReleased is left alone. The
    // line key that opened it had set m_keyReleased to false, so after the choice a step without a
    // key must pass before the plan reacts, and the key that picked a record cannot also act on a
    // plan line.
    if (m_chooserActive && m_chooserResult == CChooseNavAidPage::kNoChoice) {
        m_chooserResult = m_chooser.Update(key, m_navAids, m_candidates);
        InsertChosenWaypoint();
        return pageId;
    }

    m_chooser.SetReferencePosition(kNoReference, 0.0);
    UpdatePage();
    // Has to precede ProcessKey, whose handlers read m_scratchpad. A null scratchpad counts as an
    // empty one.
    SetScratchpad(scratchpad != nullptr ? scratchpad : "");

    int next = pageId;
    if (m_keyReleased)
        next = ProcessKey(pageId, key);
    // A key acts only when the step before had none. With the steps none, 1L, 1L, none, the second
    // step alone handles 1L, however long it is held.
    m_keyReleased = key == McduKeyRecord::kNoKey;
    return next;
}

// ---- Scrolling -------------------------------------------------------------------

void CFlightPlanPage::UpdateScroll(int key)
{
    // These keys set the view instead of toggling it, because UpdateScroll sees a held key on each
    // step and a toggle would flip back and forth.
    if (key == McduKeyRecord::kPreviousPage)
        m_bPage = false;
    else if (key == McduKeyRecord::kNextPage)
        m_bPage = true;

    const FmcSharedData& d = *m_fmcData;
    m_waypointCount = m_route->GetNumberOfWayPoints();
    // The highest slot that may stand on the top line. Ten waypoints give 8, which keeps the last
    // two in view; a pending new destination at slot 9 gives 6. A plan of one waypoint gives -1,
    // which the clamp below turns into 0.
    const int maximum = d.NewDestPending ? d.NewDestSlot - 3 : m_waypointCount - 2;

    // Back from a revision the plan stays where it was.
    const int previous = GetPreviousPageId();
    if (previous != m_ids.flightPlan &&
        (previous == m_ids.standardLatRev || previous == m_ids.destinationLatRev ||
         previous == m_ids.latRevBase || previous == m_ids.vertRev || previous == kAirportKeyPage ||
         previous == kHoldPage || previous == kSecHoldPage))
        SetScrollIndex(m_topLine);

    // The list does not scroll while the chooser is open, so the plan comes back at the lines from
    // which the entry was made.
    if (!m_chooserActive)
        m_topLine = UpdateScrollIndex(key, 0, maximum);
    else if (m_chooserWasActive)
        SetScrollIndex(m_topLine);
    m_chooserWasActive = m_chooserActive;

    // Needed on steps without a slew key too, since the plan may have become shorter: with the top
    // line at 8 and only six waypoints left, the maximum is 4 and the list moves back to 4.
    const int clamped = m_topLine > maximum ? maximum : m_topLine;
    m_topLine = clamped < 0 ? 0 : clamped;
    // The next slew key moves the lines from where they are shown.
    SetScrollIndex(m_topLine);
    // Slots run on without a check against the end of the plan; the line key handlers rely on
    // GetWayPointData to reject a slot that holds nothing. The extra element after the last line
    // is the -1 end mark.
    for (int i = 0; i < kVisibleLines; ++i)
        m_visibleSlots[i] = m_topLine + i;
    m_visibleSlots[kVisibleLines] = -1;

    if (m_waypointCount > 4 && m_side >= 0 && m_side < 2)
        m_fmcData->SlewArrowRequest[m_side] = true;
    if (m_sec)
        AutoInsertSecondary();
    else
        m_secInsertCounter = 0;
}

// Takes temporary revisions of the secondary plan into it without a key press, which is why
// UpdatePage shows no erase and insert prompts there. The check is made once in kSecInsertSteps
// steps; the calls between only count.
void CFlightPlanPage::AutoInsertSecondary()
{
    if (++m_secInsertCounter < kSecInsertSteps)
        return;
    m_secInsertCounter = 0;
    if (!HasTemporaryPlan())
        return;
    m_route->InsertTemporaryFlightPlan();
    m_route->CheckTemporaryWayPoints();
    m_fmcData->TemporaryRevision = false;
}

bool CFlightPlanPage::HasTemporaryPlan()
{
    // The route's own check runs in its background round; the page needs this step's answer.
    m_route->CheckTemporaryWayPoints();
    return m_route->HasTemporaryWayPoints();
}

// ---- Screen ----------------------------------------------------------------------

void CFlightPlanPage::BuildFirstPlan()
{
    FmcSharedData& d = *m_fmcData;
    m_fromToValid.SetBool(d.FromTo.entered);
    // Either a first entry or a change to one of the two airports asks for a build. The change
    // flags are cleared only after a build, so a change that meets an existing plan leaves them
    // set here.
    const bool rebuild = m_fromToValid.RisingEdge() || d.FromToChanged[0] || d.FromToChanged[1];
    if (!d.FromTo.entered || d.CompanyRoute.entered || m_route->IsFlightPlanEntered() || !rebuild)
        return;
    // Splits the entry at the slash: AAAA/BBBB gives AAAA as origin and BBBB as destination, with
    // dashes for a part that cannot be read. If an origin is already there, both fields are kept.
    if (d.ORIG[0] == '\0') {
        if (!McduTextFunctions::GetSlashFieldText(d.FromTo.text, d.ORIG, sizeof d.ORIG, 0))
            BoundedCopy(d.ORIG, "----", static_cast<int>(sizeof d.ORIG));
        if (!McduTextFunctions::GetSlashFieldText(d.FromTo.text, d.DEST, sizeof d.DEST, 1))
            BoundedCopy(d.DEST, "----", static_cast<int>(sizeof d.DEST));
    }
    AddOriginAndDestination();
    m_route->InsertDiscontinuity(1);
    d.FromToChanged[0] = false;
    d.FromToChanged[1] = false;
}

void CFlightPlanPage::ShowTitle(bool temporary, bool newDest)
{
    if (temporary || newDest)
        SendTitle(McduText("TEMPY", kAmber, true, 0, 0));
    else if (m_fmcData->OffsetActive)
        SendTitle(McduText("FROM   OFST", kWhite, true, 0, 0));
    else
        SendTitle(McduText("FROM                 ", kWhite, true, 0, 0));
    // The arrow points towards the other view: right from the first one, left from the B page.
    SendArrow(m_bPage ? kLeftArrow : kRightArrow, kWhite);
}

void CFlightPlanPage::UpdatePage()
{
    BuildFirstPlan();
    const bool temporary = HasTemporaryPlan();
    const bool newDest = m_fmcData->NewDestPending;
    ShowTitle(temporary, newDest);
    SendLines(kMcduBlankLines, kWhite);
    SendText(McduText("          UTC  SPD/ALT  ", kWhite, false, 0, 0, true));
    // The new destination is drawn after the plan lines because it blanks and reuses rows they
    // have written.
    if (newDest) {
        m_renderer.ShowFplnLines(m_visibleSlots, m_bPage);
        ShowNewDestination();
        if (!m_sec)
            ShowEraseInsertPrompt();
        return;
    }
    // The prompts replace the destination line while a revision is temporary. The secondary plan
    // then shows neither.
    if (temporary) {
        if (!m_sec)
            ShowEraseInsertPrompt();
    } else {
        ShowDestinationLine();
    }
    m_renderer.ShowFplnLines(m_visibleSlots, m_bPage);
}

void CFlightPlanPage::ShowNewDestination()
{
    const FmcSharedData& d = *m_fmcData;
    SendLine(3, true, kBlankLine, kWhite);
    SendText(McduText("DEST    TIME  DIST  EFOB", kWhite, false, 4, 0, true));
    SendLine(4, false, kBlankLine, kWhite);
    // One character longer than the field and zeroed, so an ident that fills the field without a
    // terminator still ends properly.
    char ident[sizeof d.NewDestIdent + 1] = {};
    CopyTextN(ident, d.NewDestIdent, static_cast<int>(sizeof d.NewDestIdent), static_cast<int>(sizeof ident));
    char text[McduTextRecord::kTextSize];
    // Only the distance has a value; time and fuel stay dashed. EDDF at 250 gives " EDDF   ---
    // 250 ---".
    BoundedFormat(text, static_cast<int>(sizeof text), " %s   ---   % 4d ---", ident, d.NewDestDistance);
    SendText(McduText(text, kGreen, true, 4, 0));
}

// ---- Keys ------------------------------------------------------------------------

bool CFlightPlanPage::IsClrEntry() const
{
    return m_side >= 0 && m_side < 2 && m_fmcData->ClearSet[m_side] && IsScratchpadClr();
}

int CFlightPlanPage::ProcessKey(int pageId, int key)
{
    if (key >= k1L && key <= k5L)
        return LeftKey(pageId, key - k1L + 1);
    if (key >= k1R && key <= k5R)
        return RightKey(pageId, key - k1R + 1);
    // Without a plan there is nothing to erase, insert or revise.
    if (m_waypointCount == 0)
        return pageId;
    if (key == k6L) {
        EraseRevisions();
        return m_ids.destinationLatRev;
    }
    if (key == k6R)
        InsertRevisions();
    return pageId;
}

void CFlightPlanPage::EraseRevisions()
{
    if (HasTemporaryPlan()) {
        m_route->EraseTemporaryFlightPlan();
        // Checked again at once so that the route's answer matches the erased plan before anyone
        // asks for it, without waiting for the background round.
        m_route->CheckTemporaryWayPoints();
        m_fmcData->TemporaryRevision = false;
    }
    if (m_fmcData->NewDestPending)
        m_route->CancelNewDestination();
}

void CFlightPlanPage::InsertRevisions()
{
    FmcSharedData& d = *m_fmcData;
    if (HasTemporaryPlan()) {
        m_route->InsertTemporaryFlightPlan();
        m_route->CheckTemporaryWayPoints();
        d.TemporaryRevision = false;
    }
    if (d.NewDestPending) {
        // Read before ApplyNewDestination, so that the decision to clear the alternate rests on
        // the flag as it stood when the key was pressed, whatever that call does to it.
        const bool alternateAsDestination = d.AltnEnabledAsDest;
        ApplyNewDestination(0);
        if (alternateAsDestination)
            ClearAlternate();
    }
}

// True only beyond the destination: with the destination at slot 7, slot 8 qualifies and slot 7
// does not. An end slot below 1 counts as no destination and gives false.
bool CFlightPlanPage::IsAfterDestination(int slot)
{
    const int destination = m_route->GetEndSlot();
    return slot >= 1 && destination >= 1 && slot > destination;
}

int CFlightPlanPage::LeftKey(int pageId, int line)
{
    // A line that takes no entry says so rather than losing it.
    const auto Refused = [this](int page) {
        if (m_scratchpad.hasText)
            ShowNotAllowed();
        return page;
    };
    const int slot = m_visibleSlots[line - 1];
    waypoint wpt{};
    if (slot < 0 || !m_route->GetWayPointData(slot, &wpt))
        return Refused(pageId);
    // Kept in a member because MarkAlternateWaypoint may need it many steps later, after the
    // chooser has closed.
    m_alternatePart =
        wpt.type == ALTERNATE_WAYPOINT || wpt.type == ALTN_ROUTE_WAYPOINT || IsAfterDestination(slot);
    if (m_fmcData->NewDestPending || wpt.type == ALTN_ORIGIN_WAYPOINT)
        return Refused(pageId);
    if (m_scratchpad.text[0] == kOverflyMark) {
        if (TakesOverfly(wpt.type))
            m_route->SetOverfly(wpt.uniqueId);
        return pageId;
    }
    // Tested before the general text entry below, which would otherwise look CLR up as a waypoint
    // ident.
    if (IsClrEntry()) {
        if (IsComputedPoint(wpt)) {
            ShowNotAllowed();
            return pageId;
        }
        m_route->CutBetween(slot + 1, slot);
        ClearScratchpad();
        return pageId;
    }
    if (m_scratchpad.hasText) {
        // The top line takes no insertion, though CLR and the overfly mark have already been
        // handled for it above.
        if (line < 2)
            return Refused(pageId);
        InsertEnteredWaypoint(slot);
        return pageId;
    }
    m_fmcData->LatRevSlot = slot;
    return NextPageByType(pageId, wpt);
}

// The type proposes a page, then the slot and the phase may override it, the last match winning. A
// standard waypoint gives standardLatRev, at slot 1 it gives fromLatRev, and in the runway phase
// latRevBase whatever its slot.
int CFlightPlanPage::NextPageByType(int pageId, const waypoint& wpt)
{
    int next = pageId;
    bool temporary = false;
    switch (wpt.type) {
    case SID_WAYPOINT:
    case STAR_WAYPOINT:
    case STANDARD_WAYPOINT:
    case ALTN_ROUTE_WAYPOINT:
    case COMPUTED_WAYPOINT:
        next = m_ids.standardLatRev;
        break;
    case HOLD_WAYPOINT:
        next = m_ids.hold;
        break;
    case END_WAYPOINT:
    case END_RWY_WAYPOINT:
        next = m_ids.destinationLatRev;
        break;
    case RUNWAY_WAYPOINT:
        next = m_ids.latRevBase;
        break;
    case TEMPORAY_WAYPOINT:
    case TEMP_SID_WAYPOINT:
    case TEMP_STAR_WAYPOINT:
        temporary = true;
        break;
    default:
        break;
    }
    if (wpt.slot == kToSlot && wpt.type != HOLD_WAYPOINT)
        next = m_ids.fromLatRev;
    if (wpt.phase == POF_RUNWAY && wpt.type != END_WAYPOINT && wpt.type != END_RWY_WAYPOINT)
        next = m_ids.latRevBase;
    // Shown only if neither override found a page; a temporary point at slot 1 opens its page
    // without the message.
    if (temporary && next == pageId)
        ShowMessage("TEMPORARY F-PLN EXISTS", kWhiteMessage);
    return next;
}

int CFlightPlanPage::RightKey(int pageId, int line)
{
    // A line that takes no entry says so rather than losing it.
    const auto Refused = [this](int page) {
        if (m_scratchpad.hasText)
            ShowNotAllowed();
        return page;
    };
    const int slot = m_visibleSlots[line - 1];
    waypoint wpt{};
    if (slot < 0 || !m_route->GetWayPointData(slot, &wpt))
        return Refused(pageId);
    if (m_fmcData->NewDestPending || !TakesVerticalKey(wpt.type))
        return Refused(pageId);
    // CLR on the top line is not taken here; it falls through to the text branch below, which
    // refuses it as not allowed.
    if (line >= 2 && IsClrEntry()) {
        m_route->ClearConstraint(slot);
        ClearScratchpad();
        return pageId;
    }
    if (m_scratchpad.hasText) {
        if (!HasDatabaseIndex(wpt) || IsClrEntry()) {
            ShowNotAllowed();
            return pageId;
        }
        // A refused entry gets the reader's message, or FORMAT ERROR where the reader has none.
        const FmcMessageSlot& slotNow = m_fmcData->MessageSlot[m_side & 1];
        const FmcMessageRequest& requestNow = m_fmcData->MessageRequest[m_side & 1];
        // These are copies, while slotNow and requestNow are references to the live data, so
        // said() can tell whether the constraint reader has raised a message in between.
        const FmcMessageSlot slotBefore = slotNow;
        const FmcMessageRequest requestBefore = requestNow;
        const auto said = [&] {
            return slotNow.pending != slotBefore.pending ||
                   std::strncmp(slotNow.text, slotBefore.text, sizeof slotNow.text) != 0 ||
                   requestNow.formatError != requestBefore.formatError ||
                   requestNow.entryOutOfRange != requestBefore.entryOutOfRange ||
                   requestNow.notAllowed != requestBefore.notAllowed || requestNow.freeText != requestBefore.freeText;
        };
        // The order matters: the reader runs first, and said() is asked only when it has refused
        // the entry.
        if (!EnterSpeedAltConstraint(m_scratchpad, slot) && !said())
            ShowFormatError();
        return pageId;
    }
    if (!HasDatabaseIndex(wpt))
        return pageId;
    switch (wpt.type) {
    case HOLD_WAYPOINT:
        ToggleHoldExit(wpt);
        return pageId;
    case ILS_INCPT_WAYPOINT:
    case ILS_DECEL_WAYPOINT:
        return pageId;
    default:
        m_fmcData->VertRevSlot = slot;
        return m_ids.vertRev;
    }
}

void CFlightPlanPage::ToggleHoldExit(const waypoint& wpt)
{
    CWayPoint* hold = m_route->AcquireWayPoint(wpt.uniqueId);
    if (hold == nullptr)
        return;
    // Kinds 1 and 2 become 3 with the exit set; pressing again cancels the exit and gives 2. A
    // hold that started as 1 therefore ends as 2 after two presses. Other kinds are left as they
    // are.
    const int kind = hold->GetHoldKind();
    if (kind == 1 || kind == 2) {
        m_route->SetHoldExit(true);
        hold->SetHoldKind(3);
    } else if (kind == 3) {
        m_route->CancelHoldExit();
        hold->SetHoldKind(2);
    }
}

// ---- Waypoint insertion ----------------------------------------------------------

void CFlightPlanPage::InsertEnteredWaypoint(int slot)
{
    // The slot and entry type are stored because a choice between duplicates finishes the
    // insertion in a later step, when the key's line is no longer at hand.
    m_insertSlot = slot;
    const char* text = m_scratchpad.text;
    m_entryType = GetEntryType(text);
    switch (m_entryType) {
    case kEntryLatLong: {
        double latitude = 0.0;
        double longitude = 0.0;
        if (GetLatLongEntry(latitude, longitude, text))
            CreateLatLongWaypoint(m_insertSlot, latitude, longitude, STANDARD_WAYPOINT);
        return;
    }
    case kEntryPlaceBearingDistance:
        if (!GetPbd(m_placeRecord, text))
            return;
        CopyTextN(m_searchIdent, m_placeRecord.placeIdent, static_cast<int>(sizeof m_placeRecord.placeIdent),
                  static_cast<int>(sizeof m_searchIdent));
        BoundedCopy(m_placeText, text, static_cast<int>(sizeof m_placeText));
        LookUp();
        return;
    case kEntryPlaceBearingPair:
        ShowMessage("FCN NOT AVAILABLE", kLightBlueMessage);
        return;
    case kEntryPlaceDistance:
        if (!GetPd(m_placeRecord, text))
            return;
        CopyTextN(m_searchIdent, m_placeRecord.placeIdent, static_cast<int>(sizeof m_placeRecord.placeIdent),
                  static_cast<int>(sizeof m_searchIdent));
        BoundedCopy(m_placeText, text, static_cast<int>(sizeof m_placeText));
        CreatePdWaypoint(m_insertSlot, m_placeRecord, false);
        return;
    case kEntryName:
        // Emptied so that a plain name does not carry the bearing or distance of an earlier place
        // entry into CreatePlaceWaypoint.
        m_placeRecord = PlaceEntry{};
        CopyTextN(m_searchIdent, text, static_cast<int>(sizeof m_searchIdent) - 1,
                  static_cast<int>(sizeof m_searchIdent));
        LookUp();
        return;
    default:
        return;
    }
}

void CFlightPlanPage::LookUp()
{
    m_wayPoints.FindWayPoints(m_searchIdent, m_candidates, CChooseNavAidPage::kCandidates);
    int found = 0;
    // The bound is needed as well as the -1 test, since a full list has no end mark.
    while (found < CChooseNavAidPage::kCandidates && m_candidates[found] != -1)
        ++found;
    // An ident with no match gets a second chance as a created place waypoint; the message appears
    // only when that fails too.
    if (found == 0) {
        if (!CreatePlaceWaypoint(m_entryType, m_insertSlot, m_searchIdent, m_placeRecord))
            ShowNotInDataBase(m_searchIdent);
        return;
    }
    if (found > 1) {
        m_chooserActive = true;
        m_chooserResult = CChooseNavAidPage::kNoChoice;
        return;
    }
    InsertCandidate(m_candidates[0]);
}

void CFlightPlanPage::InsertCandidate(int databaseIndex)
{
    const int before = m_route->GetNumberOfWayPoints();
    // For a place, bearing and distance entry the record found is the place to measure from;
    // otherwise the record itself goes into the plan.
    if (m_entryType == kEntryPlaceBearingDistance)
        CreatePbdWaypoint(m_insertSlot, databaseIndex, m_placeRecord, false);
    else
        m_route->InsertWayPoint(m_insertSlot, databaseIndex);
    // Only a waypoint that went in joins the alternate route: the line's own one keeps its type.
    if (m_route->GetNumberOfWayPoints() > before)
        MarkAlternateWaypoint(m_insertSlot);
}

void CFlightPlanPage::InsertChosenWaypoint()
{
    if (m_chooserResult == CChooseNavAidPage::kNoChoice)
        return;
    const int chosen = m_chooserResult;
    // The chooser is closed before the insertion and also after a cancel, so the next step returns
    // to the plan in both cases.
    m_chooserActive = false;
    m_chooserResult = CChooseNavAidPage::kNoChoice;
    // Any database index is a choice, index 0 among them; a cancel inserts nothing.
    if (chosen >= 0)
        InsertCandidate(chosen);
}

void CFlightPlanPage::MarkAlternateWaypoint(int slot)
{
    if (!m_alternatePart)
        return;
    // Reads back the waypoint now standing at the insertion slot, so this must follow the
    // insertion directly, before anything else shifts the slots.
    CWayPoint* inserted = m_route->GetWayPoint(slot);
    if (inserted == nullptr)
        return;
    inserted->SetType(ALTN_ROUTE_WAYPOINT);
    m_route->DeleteDiscontinuitiesFrom(slot);
}
