/*
 * Runs one MCDU side: a table built in the constructor maps page ids to page objects with their
 * update and bind functions, and the other methods work through that table. The FMC data must be
 * set before the manager is bound, because binding hands that pointer to the pages. Pages of the
 * secondary plan are bound once both plans' data are there, whichever binding comes last. After
 * that, Update is the step entry: it turns the held key into a single press, lets the displayed
 * page choose the next page id, lets a function key override that choice, then delivers messages
 * and lights to the screen block. The page ids, the per-side entries of the FMC data and the
 * static page data are the state shared with the pages.
 */
#include "mcdu/CMcduManagement.h"
#include "core/FmsPhases.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/ViewInitialise.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightplan/CRouteManager.h"
#include "mcdu/McduPageTable.h"

#include <cmath>
#include <type_traits>

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-003 McduManagement.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision =
    "%Z% KW-P-00001-02 ZZ-MCDU-003 McduManagement.h $Revision: 1.1 $";
constexpr const char* kBindWhere = "CMcduManagement::InitialiseMcduManager";

using namespace FmsPhases;

// The FCU altitude counts in hundreds of feet, so its smallest whole step is about 30.5 m. A
// tolerance of 10 m catches that step and ignores rounding.
constexpr double kFcuAltitudeTolerance = 10.0;        // m
constexpr double kFollowBelowDistance = 200.0 * Units::kNmLegacy; // m, 200 NM
constexpr int kRightAnnunciator = 1;
constexpr int kPageAnnunciator = 2; // bottom light of the side's own word

// Interface order of the name counters (LL, PBD, PD, PDX) in the page data's order (LL, PBD, PDX, PD).
constexpr int kNameCounterSlot[McduManagerInterface::kNameCounterCount] = {0, 1, 3, 2};

// Decides by the page about to be shown, not the one that just ran. Of the ids that share a page
// object, just the ones named here light it: kTestPatternAlt does, kTestPattern does not.
bool LightsPageAnnunciator(int pageId)
{
    return pageId == McduPageId::kTestPatternAlt || pageId == McduPageId::kAtsu ||
           pageId == McduPageId::kInDevelopment || pageId == McduPageId::kComm;
}

// The step of a page class: most take the key, the scratchpad and their id; the
// test pattern its id only; the ALTERNATE pages also the page shown before.
template <typename Page> int UpdatePage(CMcduBasePage& page, int key, const char* scratchpad, int pageId)
{
    // The cast is unchecked. It holds because Row takes the object and the function pointer from
    // the same template argument, so a row cannot pair a page with another class's step.
    Page& own = static_cast<Page&>(page);
    if constexpr (std::is_same_v<Page, CMcduPage>)
        return own.Update(pageId);
    else if constexpr (std::is_same_v<Page, CAlternatePage>)
        return own.Update(key, scratchpad, pageId, CMcduBasePage::GetPreviousPageId());
    else
        return own.Update(key, scratchpad, pageId);
}

// The binding of a page class: most take the record and the plan's binding,
// the standard LAT REV pages bind with it; the side-bound ones (kSideBinding)
// the record, the side and the FMC data.
template <typename Page>
bool BindPage(CMcduBasePage& page, GenericSimSharedMemory* record, const PageBinding& binding)
{
    Page& own = static_cast<Page&>(page);
    if constexpr (std::is_same_v<Page, CStandardLatRevPage>)
        return own.Bind(record, binding);
    else
        return own.Initialise(record, binding);
}

bool BindWithSide(CMcduBasePage& page, GenericSimSharedMemory* record, const PageBinding& binding)
{
    // Passes on just the side and the FMC data of the binding, so the route, the performance
    // manager and the navigation data managers do not reach these pages through it.
    return page.Initialise(record, binding.side, binding.fmcData);
}

} // namespace

// The page argument fixes the class, so one call selects the matching update and bind functions.
// Row(Id::kProgress, m_progressPage, kClr) gives UpdatePage<CProgressPage>,
// BindPage<CProgressPage>, a null flag and clrAccepted true. A null flag means the page belongs to
// the active plan.
template <typename Page>
CMcduManagement::PageRow CMcduManagement::Row(int id, Page& page, unsigned flags, bool* bound)
{
    // The last field, firstOfPage, cannot be known from one row; BuildPageTable sets it when it
    // copies the row.
    return {id,    &page, &UpdatePage<Page>, (flags & kSideBinding) ? &BindWithSide : &BindPage<Page>,
            bound, (flags & kClr) != 0, false};
}

// The rows hold pointers to pages and flags inside this same object, which is why the class cannot
// be copied: a copy's table would still point at the first manager's pages.
CMcduManagement::CMcduManagement()
{
    BuildPageTable();
}

// The page table. A page with several ids has a row per id; the list of all
// pages is the table's pages in order, each once. Pages of the secondary plan
// show the test pattern until their flag says they are bound.
void CMcduManagement::BuildPageTable()
{
    namespace Id = McduPageId;
    // The order matters twice: pages are bound in this order, and a page's first row is the one
    // that binds it. A page of the secondary plan must carry a flag here, or InitialisePages would
    // bind it to the active plan. Several rows may share a flag, as the seven SEC PERF rows do
    // with m_secPerfBound; they then become available together.
    const PageRow rows[] = {
        Row(Id::kTop, m_topPage),
        Row(Id::kTestPattern, m_testPage, kSideBinding),
        Row(Id::kTestPatternAlt, m_testPage, kSideBinding),
        Row(Id::kInDevelopment, m_notYetDonePage, kSideBinding),
        Row(Id::kInDevelopmentAlt, m_notYetDonePage, kSideBinding),
        Row(Id::kMenu, m_menuPage, kSideBinding),
        Row(Id::kNoFunction, m_noFunctionPage, kSideBinding),
        Row(Id::kNoFunction2, m_noFunctionPage, kSideBinding),
        Row(Id::kNoFunction3, m_noFunctionPage, kSideBinding),
        Row(Id::kNoFunction4, m_noFunctionPage, kSideBinding),
        Row(Id::kProgress, m_progressPage, kClr),
        Row(Id::kInitA, m_initPage),
        Row(Id::kSecInitA, m_secInitPage, 0, &m_secInitBound),
        Row(Id::kInitB, m_init2Page),
        Row(Id::kSecInitB, m_secInit2Page, 0, &m_secInit2Bound),
        Row(Id::kFuelPred, m_fuelPredPage),
        Row(Id::kPartNumbers, m_statusPage, kSideBinding),
        Row(Id::kAtsu, m_atsuPage, kSideBinding),
        Row(Id::kComm, m_commPage, kSideBinding),
        Row(Id::kAcars, m_acarsPage, kSideBinding),
        Row(Id::kCms, m_cmsPage, kSideBinding),
        Row(Id::kCmsFlight, m_cmsFltPage, kSideBinding),
        Row(Id::kCmsFmgs, m_cmsFmgsPage, kSideBinding),
        Row(Id::kCmsWaypoint, m_cmsWaypointPage),
        Row(Id::kCmsMass, m_cmsMassPage, kSideBinding),
        Row(Id::kDataIndex, m_dataPage, kSideBinding),
        Row(Id::kDataIndex2, m_data2Page, kSideBinding),
        Row(Id::kClosestAirports, m_nearestAirportPage),
        Row(Id::kPerf, m_perfPage),
        Row(Id::kSecPerf, m_secPerfPage, 0, &m_secPerfBound),
        Row(Id::kTakeOff, m_takeOffPage, kClr),
        Row(Id::kSecTakeOff, m_secTakeOffPage, kClr, &m_secPerfBound),
        Row(Id::kRadioNav, m_radNavPage, kClr),
        Row(Id::kReport, m_reportPage),
        Row(Id::kClimb, m_climbPage, kClr),
        Row(Id::kSecClimb, m_secClimbPage, kClr, &m_secPerfBound),
        Row(Id::kCruise, m_crzPage),
        Row(Id::kSecCruise, m_secCrzPage, 0, &m_secPerfBound),
        Row(CWayPointData::kPageId, m_wayPointData),
        Row(CNavAidData::kPageId, m_navAidData),
        Row(CRunwayData::kPageId, m_runwayData),
        Row(CRouteData::kPageId, m_routeData),
        Row(CPositionMonPage::kPageId, m_positionMonPage),
        Row(CIrsMonPage::kPageId, m_irsMonPage),
        Row(CIrsPage::kPageId, m_irsPage),
        Row(CGpsPage::kPageId, m_gpsPage),
        Row(Id::kDes, m_desPage, kClr),
        Row(Id::kSecDes, m_secDesPage, kClr, &m_secPerfBound),
        Row(Id::kApproach, m_approachPage, kClr),
        Row(Id::kSecApproach, m_secApproachPage, kClr, &m_secPerfBound),
        Row(Id::kGoAround, m_goAroundPage, kClr),
        Row(Id::kSecGoAround, m_secGoAroundPage, kClr, &m_secPerfBound),
        Row(Id::kWind, m_windPage, kClr),
        Row(Id::kWindClimb, m_windClimbPage, kClr),
        Row(Id::kSecWindClimb, m_secWindClimbPage, kClr, &m_secWindBound),
        Row(Id::kWindDescent, m_windDescentPage, kClr),
        Row(Id::kSecWindDescent, m_secWindDescentPage, kClr, &m_secWindBound),
        Row(Id::kWindCruise, m_windCruisePage, kClr),
        Row(Id::kSecWindCruise, m_secWindCruisePage, kClr, &m_secWindBound),
        Row(Id::kWindHistory, m_windHistoryPage, kClr),
        Row(Id::kRta, m_rtaPage),
        Row(CFltPlanSavePage::kPageId, m_fltPlanSavePage),
        Row(CSecondaryTop::kPageId, m_secIndexPage, 0, &m_secIndexBound),
        Row(CEquiTimePointPage::kPageId, m_etpPage),
        Row(CRouteSelectionPage::kPageId, m_routeSelectionPage),
        Row(CRouteSelectionPage::kSecPageId, m_secRouteSelectionPage, 0, &m_secRouteSelectionBound),
        Row(Id::kFixInfo, m_fixInfoPage),
        Row(CAlternatePage::kPageId, m_alternatePage),
        Row(CAlternatePage::kSecPageId, m_secAlternatePage, 0, &m_secAlternateBound),
        Row(CFromLatRevPage::kPageId, m_fromLatRevPage, kClr),
        Row(CFromLatRevPage::kSecPageId, m_secFromLatRevPage, kClr, &m_secLatRevBound),
        Row(CHoldPage::kPageId, m_holdPage),
        Row(CHoldPage::kSecPageId, m_secHoldPage, 0, &m_secLatRevBound),
        Row(CLatRevPage::kPageId, m_latRevPage),
        Row(CLatRevPage::kSecPageId, m_secLatRevPage, 0, &m_secLatRevBound),
        Row(CStandardLatRevPage::kPageId, m_standardLatRevPage),
        Row(CStandardLatRevPage::kSecPageId, m_secStandardLatRevPage, 0, &m_secLatRevBound),
        Row(CDestinationLatRevPage::kPageId, m_destinationLatRevPage),
        Row(CDestinationLatRevPage::kSecPageId, m_secDestinationLatRevPage, 0, &m_secLatRevBound),
        Row(CVerticalRevisionPage::kPageId, m_vertRevPage, kClr),
        Row(CVerticalRevisionPage::kSecPageId, m_secVertRevPage, kClr, &m_secVertRevBound),
        Row(CStepAltsPage::kPageId, m_stepAltsPage, kClr),
        Row(CStepAltsPage::kSecPageId, m_secStepAltsPage, kClr, &m_secStepAltsBound),
        Row(CPrintPage::kPageId, m_printPage),
        Row(CAltnRteSelPage::kPageId, m_altnRouteSelectionPage),
        Row(CDirPage::kPageId, m_dirPage),
        Row(CAirwaysPage::kPageId, m_airwaysPage),
        Row(CFlightPlanPage::kPageId, m_flightPlanPage, kClr),
        Row(CFlightPlanPage::kSecPageId, m_secFlightPlanPage, kClr, &m_secFlightPlanBound),
        Row(CAirportKeyPage::kPageId, m_airportKeyPage),
        Row(CDeparturePage::kPageId, m_departurePage),
        Row(CDeparturePage::kSecPageId, m_secDeparturePage, 0, &m_secProceduresBound),
        Row(CArrivalTopPage::kPageId, m_arrivalTopPage),
        Row(CArrivalTopPage::kSecPageId, m_secArrivalTopPage, 0, &m_secProceduresBound),
        Row(CArivalPage::kPageId, m_arrivalPage),
        Row(CArivalPage::kSecPageId, m_secArrivalPage, 0, &m_secProceduresBound),
        Row(CArivalStarPage::kPageId, m_arrivalStarPage),
        Row(CArivalStarPage::kSecPageId, m_secArrivalStarPage, 0, &m_secProceduresBound),
        Row(CArivalViaPage::kPageId, m_arrivalViaPage),
        Row(CArivalViaPage::kSecPageId, m_secArrivalViaPage, 0, &m_secProceduresBound),
    };
    constexpr int kRows = static_cast<int>(sizeof rows / sizeof rows[0]);
    // The same capacity sizes m_allPages. Since a page enters that list at most once per row, this
    // one check covers both arrays.
    static_assert(kRows <= kPageRowCapacity, "the page table outgrew its rows");

    // The member starts as zeros, and zero is a valid row index. Without this fill the loop below
    // would take every id as already given and skip all rows.
    for (std::int16_t& row : m_rowOfPageId)
        row = -1;
    m_pageRowCount = 0;
    m_pageCount = 0;
    for (const PageRow& row : rows) {
        // An id outside the page ids or given twice keeps its first row.
        if (row.id < 0 || row.id >= McduPageId::kCount || m_rowOfPageId[row.id] >= 0)
            continue;
        // For the test pattern, the kTestPattern row finds the page unlisted and adds it; the
        // kTestPatternAlt row then finds it listed and gets firstOfPage false, so the page is
        // bound, reset and registered once though two ids show it.
        bool listed = false;
        for (int i = 0; i < m_pageCount && !listed; ++i)
            listed = m_allPages[i] == row.page;
        if (!listed)
            m_allPages[m_pageCount++] = row.page;
        m_rowOfPageId[row.id] = static_cast<std::int16_t>(m_pageRowCount);
        m_pageRows[m_pageRowCount] = row;
        // The flag is set on the stored copy because the source rows are const. The increment
        // comes last, so the index saved in m_rowOfPageId is that of this row.
        m_pageRows[m_pageRowCount++].firstOfPage = !listed;
    }
}

// Page ids arrive unchecked from the pages' updates and from SetCurrentPageId, so the range test
// must precede the array access. The pointer stays valid as long as the manager, as the table is
// not changed after construction.
const CMcduManagement::PageRow* CMcduManagement::FindPageRow(int id) const
{
    if (id < 0 || id >= McduPageId::kCount || m_rowOfPageId[id] < 0)
        return nullptr;
    return &m_pageRows[m_rowOfPageId[id]];
}

void CMcduManagement::RegisterPageVersions()
{
    // One flag serves all managers in the process, so a second side's manager does not register
    // the same pages again once it is set.
    static bool registered = false;
    if (registered)
        return;
    RegisterRevisionsOnce(registered, nullptr, {kRevision, kHeaderRevision});
    for (CMcduBasePage* page : AllPages())
        page->RegisterVersion();
    // This class has no row in the page table, so the loop above misses it and a temporary object
    // does its registration.
    CWayPointEntry().RegisterVersion();
}

// ---- Binding ---------------------------------------------------------------

bool CMcduManagement::InitialiseMcduManager(GenericSimSharedMemory* record, CRouteManager* route,
                                            CPerformanceManager* performance, int side)
{
    if (side < 0) {
        SetErrorValue(kBindWhere, "Side Less than zero", side);
        return false;
    }
    // Side 2 is accepted although kSideCount is 2. Such a manager binds its pages, but it has no
    // key record or screen block, so its Update returns without doing anything.
    if (side >= 3) {
        SetErrorValue(kBindWhere, "Side > CENTER", side);
        return false;
    }
    if (record == nullptr) {
        SetError(kBindWhere, "Shared Memory pointer is NULL");
        return false;
    }
    if (route == nullptr) {
        SetError(kBindWhere, "Route Manager pointer is NULL");
        return false;
    }
    if (performance == nullptr) {
        SetError(kBindWhere, "Performance Manager pointer is NULL");
        return false;
    }
    // Members change after all arguments have passed, so a rejected call leaves an earlier binding
    // as it was. They must be set before InitialisePages, which builds the pages' binding from
    // them.
    m_side = side;
    m_record = record;
    m_currentPageId = McduPageId::kTop;
    m_returnPageId = McduPageId::kTop;
    m_pageChanged = false;
    m_route = route;
    m_performance = performance;
    if (!InitialisePages())
        return false;
    // The side page has no id and no row in the table, so it needs its own binding. It carries the
    // scroll reset, the annunciator and the scratchpad messages for the side.
    if (!m_sidePage.Initialise(record, side, m_fmcData)) {
        SetErrorText(m_sidePage.GetErrorText());
        return false;
    }
    return BindSecPages();
}

// May be called before or after InitialiseMcduManager. Before it, the pointers are just kept and
// the result is true; the later call then binds the pages and reports their failures.
bool CMcduManagement::InitialiseSecFltPlan(CRouteManager* route, CPerformanceManager* performance)
{
    if (route == nullptr) {
        SetError("CMcduManagement::InitialiseSecFltPlan", "2nd Flt Plan Route Manager pointer is NULL");
        return false;
    }
    if (performance == nullptr) {
        SetError(kBindWhere, "2nd Flt Plan Performance Manager pointer is NULL");
        return false;
    }
    m_secRoute = route;
    m_secPerformance = performance;
    return BindSecPages();
}

// Missing data is not an error: the flags stay as they are and true is returned.
// SetSecFmcSharedData must therefore come before the later of the two bindings, since it starts no
// binding itself.
bool CMcduManagement::BindSecPages()
{
    // Bound by whichever of the two bindings comes second.
    if (m_record == nullptr || m_secFmcData == nullptr || m_secRoute == nullptr ||
        m_secPerformance == nullptr)
        return true;
    // Their messages go to the side's one scratchpad, through the active plan's queue.
    const PageBinding binding{m_side,     true,       m_secFmcData,     &m_navAids, &m_airports,
                              &m_runways, m_secRoute, m_secPerformance, m_fmcData};
    // The rows of the secondary plan in the table's order, up to the first
    // that fails; a flag is set when every page of its rows is bound.
    bool boundRow[kPageRowCapacity] = {};
    bool ok = true;
    for (int i = 0; i < m_pageRowCount && ok; ++i) {
        const PageRow& row = m_pageRows[i];
        if (row.bound == nullptr || !row.firstOfPage)
            continue;
        // The result also ends the loop, so pages after a failed one are not bound in this call.
        ok = row.bind(*row.page, m_record, binding);
        if (!ok)
            SetErrorText(row.page->GetErrorText());
        boundRow[i] = ok;
    }
    // Raising all flags first and then lowering some makes a shared flag true only if all its
    // pages were bound. If SEC TAKE OFF fails, the SEC INIT flags stay true, while m_secPerfBound
    // drops even though the SEC PERF page itself was bound, and the flags of the later groups drop
    // as well.
    for (int i = 0; i < m_pageRowCount; ++i)
        if (m_pageRows[i].bound != nullptr)
            *m_pageRows[i].bound = true;
    for (int i = 0; i < m_pageRowCount; ++i) {
        const PageRow& row = m_pageRows[i];
        // Later rows of a page are not bound themselves, so their boundRow entry stays false;
        // without the firstOfPage test they would lower the flag of a page that is bound.
        if (row.bound != nullptr && row.firstOfPage && !boundRow[i])
            *row.bound = false;
    }
    if (m_secIndexBound)
        LinkSecIndexPage();
    return ok;
}

// Runs from BindSecPages, which goes on only with m_record set. InitialiseMcduManager sets the
// record, the route and the performance manager together, so the active plan's pointers are valid
// here.
void CMcduManagement::LinkSecIndexPage()
{
    m_secIndexPage.SetActivePlan(m_route, m_performance, m_fmcData);
    m_secIndexPage.SetPageLinks(&m_arrivalPage);
}

bool CMcduManagement::InitialisePages()
{
    ViewInitialise progress;
    progress.ReportStep("A330 MCDU Pages", kRevision);
    const PageBinding binding{m_side,      false,      m_fmcData, &m_navAids,
                              &m_airports, &m_runways, m_route,   m_performance};
    // A page that cannot be bound fails the binding, after the others are bound.
    bool ok = true;
    for (int i = 0; i < m_pageRowCount; ++i) {
        const PageRow& row = m_pageRows[i];
        // Rows with a flag wait for BindSecPages. Unlike that method, this loop goes on after a
        // failure, so one bad page does not leave the later ones unbound.
        if (row.bound != nullptr || !row.firstOfPage)
            continue;
        if (!row.bind(*row.page, m_record, binding)) {
            SetErrorText(row.page->GetErrorText());
            ok = false;
        }
    }
    if (!ok) {
        LogFileClass log;
        log.WriteLine(GetErrorText());
    }
    progress.ReportMessage("Complete");
    return ok;
}

// Keeps the pointer, not the contents, so the record must outlive its use here. A side out of
// range is ignored, and a null record for the manager's own side stops Update.
void CMcduManagement::SetKeyRecord(int side, McduKeyRecord* keys)
{
    if (side >= 0 && side < kSideCount)
        m_keyRecords[side] = keys;
}

// The page data is reached without a page object and is common to the managers, so a fit set
// through one side holds for the other too. The A330 limits do not depend on the fit value; the
// A320 ones do.
void CMcduManagement::SetA330Fit(int fit)
{
    McduPageData& data = CMcduBasePage::PageData();
    data.aircraftFit = fit;
    data.weightLimits = McduPageTable::A330Limits();
}

void CMcduManagement::SetA320Fit(int fit)
{
    McduPageData& data = CMcduBasePage::PageData();
    data.aircraftFit = fit;
    data.weightLimits = McduPageTable::A320Limits(fit);
}

void CMcduManagement::SetA340Fit(int fit)
{
    McduPageData& data = CMcduBasePage::PageData();
    data.aircraftFit = fit;
    // Works on the limits already stored instead of assigning a new set, so the result can depend
    // on what was there before the call.
    McduPageTable::ApplyA340Limits(data.weightLimits);
}

// ---- Each step -------------------------------------------------------------

McduScreenBlock* CMcduManagement::ScreenBlock() const
{
    if (m_record == nullptr || m_side < 0 || m_side >= kSideCount)
        return nullptr;
    return &m_record->mcduFms.mcduScreens[m_side];
}

McduKeyRecord* CMcduManagement::KeyRecord() const
{
    return m_side >= 0 && m_side < kSideCount ? m_keyRecords[m_side] : nullptr;
}

void CMcduManagement::Update()
{
    McduKeyRecord* keys = KeyRecord();
    McduScreenBlock* screen = ScreenBlock();
    // Nothing can run without all three, and the methods called below rely on this test:
    // DispatchPage, SelectPageByFunctionKey and CheckCrzFlightLevel use these pointers unchecked.
    if (keys == nullptr || screen == nullptr || m_fmcData == nullptr)
        return;

    const int keyCode = keys->keyCode;
    BoundedCopy(m_scratchpad, keys->scratchpad, static_cast<int>(sizeof m_scratchpad));
    // The block holds one scratchpad text, the drawn panel's side's: the other
    // side's empty text must not hide the entry the pilot is typing.
    if (m_side == 0)
        BoundedCopy(m_fmcData->ScratchpadText, m_scratchpad, static_cast<int>(sizeof m_fmcData->ScratchpadText));

    // A held key reaches the pages on its first step only.
    int key = 0;
    // Key codes 0, 65, 65, 0, 65 in successive steps reach the page as 0, 65, 0, 0, 65. A change
    // from one key straight to another, with no zero step between, passes nothing on for the
    // second key.
    if (m_keyReleased) {
        key = keyCode;
        m_keyReleased = false;
    }
    // Must follow the block above, which clears the flag even for a zero code. Set earlier, the
    // flag would end an idle step cleared and the next press would be lost.
    if (keyCode == 0)
        m_keyReleased = true;

    // Taken before both the page and the function keys can change the id, so a change by either
    // counts. A change made through SetCurrentPageId between steps is not seen as one here.
    const int previousPageId = m_currentPageId;
    // The request lasts one step: it is dropped before the page runs and copied to the screen
    // block afterwards, so a page that wants the arrows must ask again each step.
    m_fmcData->SlewArrowRequest[m_side] = false;

    DispatchPage(key, m_scratchpad);
    // Comes after the page's step, so a function key wins over the page's own choice, and the page
    // being left still receives its last step.
    m_currentPageId = SelectPageByFunctionKey(m_currentPageId);

    // While the panel holds its message-taken flag the mailbox stays empty; a message that
    // comes meanwhile waits in its slot for the flag to drop, so that it is not lost.
    FmcMessageSlot& slot = m_fmcData->MessageSlot[m_side];
    if (keys->messageTaken != 0) {
        screen->mailbox[0] = '\0';
    } else if (slot.pending) {
        // With no flag raised and nothing pending, neither branch runs and the mailbox keeps its
        // text for the panel to take.
        BoundedCopy(screen->mailbox, slot.text, static_cast<int>(sizeof screen->mailbox));
        screen->mailboxColour = slot.colour;
        slot.pending = false;
    }

    m_pageChanged = m_currentPageId != previousPageId;
    // Going from page 10 to page 20 stores 10. If page 20 then answers kPrevious, page 10 is shown
    // and 20 is stored, so a second kPrevious leads back to 20. Steps without a change leave the
    // value alone.
    if (m_pageChanged)
        m_returnPageId = previousPageId;

    // The right word is the side-0 manager's to clear: a page's NOT IN DATA BASE
    // light goes out with the message or with the page, so the next one lights it.
    if (m_side == 0 && !m_fmcData->LightHold && (m_pageChanged || keys->messageClearRequest != 0))
        screen->annunciators[kRightAnnunciator] = 0;

    screen->slewArrows = m_fmcData->SlewArrowRequest[m_side] ? 1 : 0;
    CheckCrzFlightLevel();
}

void CMcduManagement::DispatchPage(int key, const char* scratchpad)
{
    // Done before the page's update, so the page that runs in this step already starts from its
    // reset state.
    if (m_fmcData->ResetPagesRequest[m_side]) {
        ResetAllPages();
        m_fmcData->ResetPagesRequest[m_side] = false;
    }

    // These two checks run in each dispatched step, whatever page is displayed.
    m_stepAltsPage.CheckSteps();
    m_rtaPage.CheckRta();
    // A direct-to ends an offset.
    if (m_fmcData->DirToDone && m_fmcData->OffsetActive)
        m_fromLatRevPage.CancelOffset();

    int& displayed = m_fmcData->DisplayedPageId[m_side];
    if (displayed != m_currentPageId)
        m_sidePage.ResetScroll();
    // Must read the displayed id before the next line overwrites it. The value is static, shared
    // by both sides, so it is set again right before the update that may use it: the ALTERNATE
    // pages take it as the page shown before.
    CMcduBasePage::SetPreviousPageId(displayed);
    displayed = m_currentPageId;

    // Ids without a page, and pages of the secondary plan until they are bound,
    // show the test pattern.
    const int id = m_currentPageId;
    const PageRow* row = FindPageRow(id);
    const bool shown = row != nullptr && (row->bound == nullptr || *row->bound);
    int next = shown ? row->update(*row->page, key, scratchpad, id) : m_testPage.Update(id);

    // The AIRPORT key chose the F-PLN's first line.
    if (id == CAirportKeyPage::kPageId)
        m_flightPlanPage.SetTopLine(m_airportKeyPage.GetTopSlot());

    m_fmcData->ClrAccepted[m_side] = row != nullptr && row->clrAccepted;
    // Resolved here so that the special value does not become the current page id. m_returnPageId
    // still holds the page before the current one, because Update changes it later.
    if (next == McduPageId::kPrevious)
        next = m_returnPageId;
    m_currentPageId = next;

    // Uses the page's own choice, before the function keys are read; a page chosen by a function
    // key sets the light in the next step. While LightHold is set the light stays as it is.
    if (!m_fmcData->LightHold)
        m_sidePage.SetAnnunciator(m_side, LightsPageAnnunciator(next) ? kPageAnnunciator : 0);

    // Set after the page's update, so a change of the weight option reaches this side's page in
    // the next step.
    CMcduBasePage::PageData().weightFactor =
        m_record->options.weightsInKilograms != 0 ? 1.0 : Units::kPoundsPerKilogramLegacy;
}

int CMcduManagement::SelectPageByFunctionKey(int pageId)
{
    const int code = KeyRecord()->functionKey;
    // Reports a function key in the step its code changes. Codes 0, 5, 5, 7, 0 give 0, 5, 0, 7, 0:
    // unlike the keypad, a direct change from 5 to 7 counts as a new press.
    m_functionKey = code != m_lastFunctionKey ? code : 0;
    m_lastFunctionKey = code;
    const int page = McduPageTable::FunctionKeyPage(m_functionKey);
    // A negative result means that no page is selected, and the page id passed in stands.
    return page >= 0 ? page : pageId;
}

// Takes a new FCU altitude as cruise level once it has been stable in cruise. The step that sees
// the change loads 120 and counts down to 119 at once, so the level can be taken on the 120th
// step, counting that one.
void CMcduManagement::CheckCrzFlightLevel()
{
    if (m_crzFollowDisabled)
        return;
    if (m_fmcData->FmsPhase != kCruisePhase) {
        // Leaving cruise restarts the delay but keeps the last altitude and a pending change. The
        // stored altitude starts at 0, so an FCU value of 350 counts as a change on the first
        // cruise step.
        m_crzLevelCountdown = kCruiseLevelDelay;
        return;
    }
    const double fcuAltitude = m_fmcData->FcuAltitude * 100.0 * Units::kFoot;
    if (std::abs(fcuAltitude - m_lastFcuAltitude) > kFcuAltitudeTolerance) {
        m_crzLevelCountdown = kCruiseLevelDelay;
        m_crzLevelChangePending = true;
    }
    m_lastFcuAltitude = fcuAltitude;

    --m_crzLevelCountdown;
    // The countdown runs on below zero, so the pending flag is what prevents a repeat. A change
    // that is refused below stays pending and is tried again each step while the phase and the
    // altitude hold.
    if (m_crzLevelCountdown > 0 || !m_crzLevelChangePending)
        return;
    // A level at or above the present cruise altitude is taken wherever the aircraft is. With
    // cruise at 350 and the FCU at 330, it is taken 250 NM from the destination if
    // IsToTopOfDescent is false, but not at 150 NM.
    bool take = fcuAltitude >= m_fmcData->CruiseAltitude;
    if (!take)
        take = m_fmcData->DestinationDistance >= kFollowBelowDistance && m_route != nullptr &&
               !m_route->IsToTopOfDescent();
    if (!take)
        return;
    // Recorded through the error text although nothing failed; the call notes the automatic
    // change.
    SetError("CMcduManagement::CheckCrzFlightLevel", "Changed PROG FLT LVL to FCU Value");
    // The FCU value is already in hundreds of feet, so 350 goes in directly as flight level 350.
    m_progressPage.SetCruiseFlightLevel(static_cast<std::int16_t>(m_fmcData->FcuAltitude));
    m_crzLevelChangePending = false;
}

// ---- Resets and hooks ------------------------------------------------------

void CMcduManagement::SetScratchpadMessage(const char* text)
{
    // Goes through the side page, so InitialiseMcduManager must have bound it first.
    m_sidePage.SetScratchpadMessage(text);
}

void CMcduManagement::ResetAllPages()
{
    // Covers the pages of both plans, whether or not the secondary ones have been bound.
    for (CMcduBasePage* page : AllPages())
        page->ResetPage();
    m_radNavPage.ClearIls(CRadNavPage::kBothReferences);
}

void CMcduManagement::ResetSecPages()
{
    // The SEC pages 76 to 82 (INIT A, CO RTE, F-PLN, INIT B, DEPARTURES, LAT REV
    // and the standard LAT REV), 90 (PERF TAKE OFF) and 95 (PERF GO AROUND).
    CMcduBasePage* const pages[] = {&m_secInitPage,           &m_secRouteSelectionPage, &m_secFlightPlanPage,
                                    &m_secInit2Page,          &m_secDeparturePage,      &m_secLatRevPage,
                                    &m_secStandardLatRevPage, &m_secTakeOffPage,        &m_secGoAroundPage};
    // The other pages of the secondary plan, such as SEC CLIMB or the SEC WIND pages, keep their
    // state; ResetAllPages includes them.
    for (CMcduBasePage* page : pages)
        page->ResetPage();
}

// Does nothing before the FMC data is set. For the entries it drops the entered marks and leaves
// the stored values, so readers must test the mark before using a value.
void CMcduManagement::ClearInitData()
{
    if (m_fmcData == nullptr)
        return;
    FmcSharedData& d = *m_fmcData;
    d.CompanyRoute.entered = false;
    d.FromTo.entered = false;
    d.AltnRoute.entered = false;
    d.AltnEntry.entered = false;
    d.FlightNumber.entered = false;
    d.CostIndex.entered = false;
    d.InitLatitude.entered = false;
    d.InitLongitude.entered = false;
    d.Tropo.entered = false;
    d.CruiseFlightLevel.entered = false;
    d.FromToAccepted = false;
    d.ArrivalPageSelector = 0;
    // The departure page keeps state of its own outside the shared data, so it is restarted
    // separately.
    m_departurePage.Restart();
}

int CMcduManagement::GetNameCounter(int which) const
{
    if (which < 0 || which >= kNameCounterCount)
        return 0;
    // Index 2 reads slot 3 and index 3 reads slot 2; the first two are the same in both orders.
    // The range test protects the slot table, and an index outside it reads as 0.
    return CMcduBasePage::PageData().pilotWaypointCounters[kNameCounterSlot[which]];
}

void CMcduManagement::SetNameCounter(int which, int value)
{
    // Uses the same mapping as GetNameCounter, so a value written for an index is read back under
    // that index. An index out of range is ignored.
    if (which >= 0 && which < kNameCounterCount)
        CMcduBasePage::PageData().pilotWaypointCounters[kNameCounterSlot[which]] = value;
}
