#include "mcdu/CMcduManagement.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/ViewInitialise.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightplan/CRouteManager.h"
#include "mcdu/McduPageTable.h"

#include <cmath>

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-003 McduManagement.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision =
    "%Z% KW-P-00001-02 ZZ-MCDU-003 McduManagement.h $Revision: 1.1 $";
constexpr const char* kBindWhere = "CMcduManagement::InitialiseMcduManager";

constexpr int kCruisePhase = 4;
constexpr double kFeetToMetres = 0.3048;
constexpr double kFcuAltitudeTolerance = 10.0;        // m
constexpr double kFollowBelowDistance = 370320.82701; // m, 200 NM
constexpr double kPoundsPerKilogram = 2.204622622;
constexpr int kRightAnnunciator = 1;
constexpr int kPageAnnunciator = 2; // bottom light of the side's own word

// Interface order of the name counters (LL, PBD, PD, PDX) in the page data's order (LL, PBD, PDX, PD).
constexpr int kNameCounterSlot[McduManagerInterface::kNameCounterCount] = {0, 1, 3, 2};

bool LightsPageAnnunciator(int pageId)
{
    return pageId == McduPageId::kTestPatternAlt || pageId == McduPageId::kAtsu ||
           pageId == McduPageId::kInDevelopment || pageId == McduPageId::kComm;
}

} // namespace

CMcduManagement::CMcduManagement() = default;

std::array<CMcduBasePage*, 95> CMcduManagement::AllPages()
{
    return {&m_topPage,
            &m_testPage,
            &m_notYetDonePage,
            &m_menuPage,
            &m_noFunctionPage,
            &m_progressPage,
            &m_initPage,
            &m_secInitPage,
            &m_init2Page,
            &m_secInit2Page,
            &m_fuelPredPage,
            &m_statusPage,
            &m_atsuPage,
            &m_commPage,
            &m_acarsPage,
            &m_cmsPage,
            &m_cmsFltPage,
            &m_cmsFmgsPage,
            &m_cmsWaypointPage,
            &m_cmsMassPage,
            &m_dataPage,
            &m_data2Page,
            &m_nearestAirportPage,
            &m_perfPage,
            &m_secPerfPage,
            &m_takeOffPage,
            &m_secTakeOffPage,
            &m_radNavPage,
            &m_reportPage,
            &m_climbPage,
            &m_secClimbPage,
            &m_crzPage,
            &m_secCrzPage,
            &m_wayPointData,
            &m_navAidData,
            &m_runwayData,
            &m_routeData,
            &m_positionMonPage,
            &m_irsMonPage,
            &m_irsPage,
            &m_gpsPage,
            &m_desPage,
            &m_secDesPage,
            &m_approachPage,
            &m_secApproachPage,
            &m_goAroundPage,
            &m_secGoAroundPage,
            &m_windPage,
            &m_windClimbPage,
            &m_secWindClimbPage,
            &m_windDescentPage,
            &m_secWindDescentPage,
            &m_windCruisePage,
            &m_secWindCruisePage,
            &m_windHistoryPage,
            &m_rtaPage,
            &m_fltPlanSavePage,
            &m_secIndexPage,
            &m_etpPage,
            &m_routeSelectionPage,
            &m_secRouteSelectionPage,
            &m_fixInfoPage,
            &m_alternatePage,
            &m_secAlternatePage,
            &m_fromLatRevPage,
            &m_secFromLatRevPage,
            &m_holdPage,
            &m_secHoldPage,
            &m_latRevPage,
            &m_secLatRevPage,
            &m_standardLatRevPage,
            &m_secStandardLatRevPage,
            &m_destinationLatRevPage,
            &m_secDestinationLatRevPage,
            &m_vertRevPage,
            &m_secVertRevPage,
            &m_stepAltsPage,
            &m_secStepAltsPage,
            &m_printPage,
            &m_altnRouteSelectionPage,
            &m_dirPage,
            &m_airwaysPage,
            &m_flightPlanPage,
            &m_secFlightPlanPage,
            &m_airportKeyPage,
            &m_departurePage,
            &m_secDeparturePage,
            &m_arrivalTopPage,
            &m_secArrivalTopPage,
            &m_arrivalPage,
            &m_secArrivalPage,
            &m_arrivalStarPage,
            &m_secArrivalStarPage,
            &m_arrivalViaPage,
            &m_secArrivalViaPage};
}

void CMcduManagement::RegisterPageVersions()
{
    static bool registered = false;
    if (registered)
        return;
    RegisterRevisionsOnce(registered, nullptr, {kRevision, kHeaderRevision});
    for (CMcduBasePage* page : AllPages())
        page->RegisterVersion();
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
    m_side = side;
    m_record = record;
    m_currentPageId = McduPageId::kTop;
    m_returnPageId = McduPageId::kTop;
    m_pageChanged = false;
    m_route = route;
    m_performance = performance;
    // A page that could not be bound fails the binding, after the others are bound.
    if (!InitialisePages())
        return false;
    if (!m_sidePage.Initialise(record, side, m_fmcData)) {
        SetErrorText(m_sidePage.GetErrorText());
        return false;
    }
    return BindSecPages();
}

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

bool CMcduManagement::BindSecPages()
{
    // Bound by whichever of the two bindings comes second.
    if (m_record == nullptr || m_secFmcData == nullptr || m_secRoute == nullptr ||
        m_secPerformance == nullptr)
        return true;
    // Their messages go to the side's one scratchpad, through the active plan's queue.
    const PageBinding binding{m_side,     true,       m_secFmcData,     &m_navAids, &m_airports,
                              &m_runways, m_secRoute, m_secPerformance, m_fmcData};
    m_secInitBound = m_secInitPage.Initialise(m_record, binding);
    if (!m_secInitBound) {
        SetErrorText(m_secInitPage.GetErrorText());
        return false;
    }
    m_secInit2Bound = m_secInit2Page.Initialise(m_record, binding);
    if (!m_secInit2Bound) {
        SetErrorText(m_secInit2Page.GetErrorText());
        return false;
    }
    m_secRouteSelectionBound = m_secRouteSelectionPage.Initialise(m_record, binding);
    if (!m_secRouteSelectionBound) {
        SetErrorText(m_secRouteSelectionPage.GetErrorText());
        return false;
    }
    for (CMcduBasePage* page :
         {static_cast<CMcduBasePage*>(&m_secPerfPage), static_cast<CMcduBasePage*>(&m_secTakeOffPage),
          static_cast<CMcduBasePage*>(&m_secClimbPage), static_cast<CMcduBasePage*>(&m_secCrzPage),
          static_cast<CMcduBasePage*>(&m_secDesPage), static_cast<CMcduBasePage*>(&m_secApproachPage),
          static_cast<CMcduBasePage*>(&m_secGoAroundPage)}) {
        if (!page->Initialise(m_record, binding)) {
            SetErrorText(page->GetErrorText());
            return false;
        }
    }
    m_secPerfBound = true;
    for (CMcduBasePage* page : {static_cast<CMcduBasePage*>(&m_secWindClimbPage),
                                static_cast<CMcduBasePage*>(&m_secWindDescentPage),
                                static_cast<CMcduBasePage*>(&m_secWindCruisePage)}) {
        if (!page->Initialise(m_record, binding)) {
            SetErrorText(page->GetErrorText());
            return false;
        }
    }
    m_secWindBound = true;
    m_secIndexBound = m_secIndexPage.Initialise(m_record, binding);
    if (!m_secIndexBound) {
        SetErrorText(m_secIndexPage.GetErrorText());
        return false;
    }
    LinkSecIndexPage();
    m_secAlternateBound = m_secAlternatePage.Initialise(m_record, binding);
    if (!m_secAlternateBound) {
        SetErrorText(m_secAlternatePage.GetErrorText());
        return false;
    }
    for (CMcduBasePage* page :
         {static_cast<CMcduBasePage*>(&m_secFromLatRevPage), static_cast<CMcduBasePage*>(&m_secHoldPage),
          static_cast<CMcduBasePage*>(&m_secDeparturePage), static_cast<CMcduBasePage*>(&m_secArrivalTopPage),
          static_cast<CMcduBasePage*>(&m_secArrivalPage), static_cast<CMcduBasePage*>(&m_secArrivalStarPage),
          static_cast<CMcduBasePage*>(&m_secArrivalViaPage)}) {
        if (!page->Initialise(m_record, binding)) {
            SetErrorText(page->GetErrorText());
            return false;
        }
    }
    m_secLatRevBound = m_secLatRevPage.Initialise(m_record, binding) &&
                       m_secStandardLatRevPage.Bind(m_record, binding) &&
                       m_secDestinationLatRevPage.Initialise(m_record, binding);
    if (!m_secLatRevBound) {
        SetError(kBindWhere, "SEC LAT REV pages not bound");
        return false;
    }
    m_secVertRevBound = m_secVertRevPage.Initialise(m_record, binding);
    if (!m_secVertRevBound) {
        SetErrorText(m_secVertRevPage.GetErrorText());
        return false;
    }
    m_secStepAltsBound = m_secStepAltsPage.Initialise(m_record, binding);
    if (!m_secStepAltsBound) {
        SetErrorText(m_secStepAltsPage.GetErrorText());
        return false;
    }
    m_secFlightPlanBound = m_secFlightPlanPage.Initialise(m_record, binding);
    if (!m_secFlightPlanBound) {
        SetErrorText(m_secFlightPlanPage.GetErrorText());
        return false;
    }
    m_secProceduresBound = true;
    return true;
}

void CMcduManagement::LinkSecIndexPage()
{
    m_secIndexPage.SetActivePlan(m_route, m_performance, m_fmcData);
    m_secIndexPage.SetPageLinks(&m_arrivalPage);
}

void CMcduManagement::NoteBinding(bool bound, CMcduBasePage& page, bool& ok)
{
    if (bound)
        return;
    SetErrorText(page.GetErrorText());
    ok = false;
}

bool CMcduManagement::InitialisePages()
{
    ViewInitialise progress;
    progress.ReportStep("A330 MCDU Pages", kRevision);
    const PageBinding binding{m_side,      false,      m_fmcData, &m_navAids,
                              &m_airports, &m_runways, m_route,   m_performance};
    bool ok = true;
    NoteBinding(m_topPage.Initialise(m_record, binding), m_topPage, ok);
    NoteBinding(m_progressPage.Initialise(m_record, binding), m_progressPage, ok);
    NoteBinding(m_reportPage.Initialise(m_record, binding), m_reportPage, ok);
    NoteBinding(m_initPage.Initialise(m_record, binding), m_initPage, ok);
    NoteBinding(m_routeSelectionPage.Initialise(m_record, binding), m_routeSelectionPage, ok);
    NoteBinding(m_init2Page.Initialise(m_record, binding), m_init2Page, ok);
    NoteBinding(m_fuelPredPage.Initialise(m_record, binding), m_fuelPredPage, ok);
    NoteBinding(m_cmsWaypointPage.Initialise(m_record, binding), m_cmsWaypointPage, ok);
    NoteBinding(m_nearestAirportPage.Initialise(m_record, binding), m_nearestAirportPage, ok);
    NoteBinding(m_perfPage.Initialise(m_record, binding), m_perfPage, ok);
    NoteBinding(m_takeOffPage.Initialise(m_record, binding), m_takeOffPage, ok);
    NoteBinding(m_radNavPage.Initialise(m_record, binding), m_radNavPage, ok);
    NoteBinding(m_fixInfoPage.Initialise(m_record, binding), m_fixInfoPage, ok);
    NoteBinding(m_climbPage.Initialise(m_record, binding), m_climbPage, ok);
    NoteBinding(m_crzPage.Initialise(m_record, binding), m_crzPage, ok);
    NoteBinding(m_etpPage.Initialise(m_record, binding), m_etpPage, ok);
    for (CMcduBasePage* page :
         {static_cast<CMcduBasePage*>(&m_wayPointData), static_cast<CMcduBasePage*>(&m_navAidData),
          static_cast<CMcduBasePage*>(&m_runwayData), static_cast<CMcduBasePage*>(&m_routeData),
          static_cast<CMcduBasePage*>(&m_positionMonPage), static_cast<CMcduBasePage*>(&m_irsMonPage),
          static_cast<CMcduBasePage*>(&m_irsPage), static_cast<CMcduBasePage*>(&m_gpsPage)})
        NoteBinding(page->Initialise(m_record, binding), *page, ok);
    NoteBinding(m_desPage.Initialise(m_record, binding), m_desPage, ok);
    NoteBinding(m_approachPage.Initialise(m_record, binding), m_approachPage, ok);
    NoteBinding(m_goAroundPage.Initialise(m_record, binding), m_goAroundPage, ok);
    NoteBinding(m_alternatePage.Initialise(m_record, binding), m_alternatePage, ok);
    NoteBinding(m_fromLatRevPage.Initialise(m_record, binding), m_fromLatRevPage, ok);
    NoteBinding(m_holdPage.Initialise(m_record, binding), m_holdPage, ok);
    NoteBinding(m_latRevPage.Initialise(m_record, binding), m_latRevPage, ok);
    NoteBinding(m_standardLatRevPage.Bind(m_record, binding), m_standardLatRevPage, ok);
    NoteBinding(m_destinationLatRevPage.Initialise(m_record, binding), m_destinationLatRevPage, ok);
    NoteBinding(m_vertRevPage.Initialise(m_record, binding), m_vertRevPage, ok);
    NoteBinding(m_stepAltsPage.Initialise(m_record, binding), m_stepAltsPage, ok);
    NoteBinding(m_printPage.Initialise(m_record, binding), m_printPage, ok);
    NoteBinding(m_altnRouteSelectionPage.Initialise(m_record, binding), m_altnRouteSelectionPage, ok);
    NoteBinding(m_dirPage.Initialise(m_record, binding), m_dirPage, ok);
    NoteBinding(m_airwaysPage.Initialise(m_record, binding), m_airwaysPage, ok);
    NoteBinding(m_flightPlanPage.Initialise(m_record, binding), m_flightPlanPage, ok);
    NoteBinding(m_airportKeyPage.Initialise(m_record, binding), m_airportKeyPage, ok);
    for (CMcduBasePage* page :
         {static_cast<CMcduBasePage*>(&m_departurePage), static_cast<CMcduBasePage*>(&m_arrivalTopPage),
          static_cast<CMcduBasePage*>(&m_arrivalPage), static_cast<CMcduBasePage*>(&m_arrivalStarPage),
          static_cast<CMcduBasePage*>(&m_arrivalViaPage)})
        NoteBinding(page->Initialise(m_record, binding), *page, ok);
    for (CMcduBasePage* page :
         {static_cast<CMcduBasePage*>(&m_windPage), static_cast<CMcduBasePage*>(&m_windClimbPage),
          static_cast<CMcduBasePage*>(&m_windDescentPage), static_cast<CMcduBasePage*>(&m_windCruisePage),
          static_cast<CMcduBasePage*>(&m_windHistoryPage), static_cast<CMcduBasePage*>(&m_rtaPage),
          static_cast<CMcduBasePage*>(&m_fltPlanSavePage)})
        NoteBinding(page->Initialise(m_record, binding), *page, ok);
    for (CMcduBasePage* page :
         {static_cast<CMcduBasePage*>(&m_testPage), static_cast<CMcduBasePage*>(&m_notYetDonePage),
          static_cast<CMcduBasePage*>(&m_menuPage), static_cast<CMcduBasePage*>(&m_noFunctionPage),
          static_cast<CMcduBasePage*>(&m_statusPage), static_cast<CMcduBasePage*>(&m_atsuPage),
          static_cast<CMcduBasePage*>(&m_commPage), static_cast<CMcduBasePage*>(&m_acarsPage),
          static_cast<CMcduBasePage*>(&m_cmsPage), static_cast<CMcduBasePage*>(&m_cmsFltPage),
          static_cast<CMcduBasePage*>(&m_cmsFmgsPage), static_cast<CMcduBasePage*>(&m_cmsMassPage),
          static_cast<CMcduBasePage*>(&m_dataPage), static_cast<CMcduBasePage*>(&m_data2Page)})
        NoteBinding(page->Initialise(m_record, m_side, m_fmcData), *page, ok);
    if (!ok) {
        LogFileClass log;
        log.WriteLine(GetErrorText());
    }
    progress.ReportMessage("Complete");
    return ok;
}

void CMcduManagement::SetKeyRecord(int side, McduKeyRecord* keys)
{
    if (side >= 0 && side < kSideCount)
        m_keyRecords[side] = keys;
}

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
    if (keys == nullptr || screen == nullptr || m_fmcData == nullptr)
        return;

    const int keyCode = keys->keyCode;
    BoundedCopy(m_scratchpad, keys->scratchpad, static_cast<int>(sizeof m_scratchpad));
    BoundedCopy(m_fmcData->ScratchpadText, m_scratchpad, static_cast<int>(sizeof m_fmcData->ScratchpadText));

    // A held key reaches the pages on its first step only.
    int key = 0;
    if (m_keyReleased) {
        key = keyCode;
        m_keyReleased = false;
    }
    if (keyCode == 0)
        m_keyReleased = true;

    const int previousPageId = m_currentPageId;
    m_fmcData->SlewArrowRequest[m_side] = false;

    DispatchPage(key, m_scratchpad);
    m_currentPageId = SelectPageByFunctionKey(m_currentPageId);

    // While the panel holds its message-taken flag the mailbox stays empty; a message that
    // comes meanwhile waits in its slot for the flag to drop, so that it is not lost.
    FmcMessageSlot& slot = m_fmcData->MessageSlot[m_side];
    if (keys->messageTaken != 0) {
        screen->mailbox[0] = '\0';
    } else if (slot.pending) {
        BoundedCopy(screen->mailbox, slot.text, static_cast<int>(sizeof screen->mailbox));
        screen->mailboxColour = slot.colour;
        slot.pending = false;
    }

    m_pageChanged = m_currentPageId != previousPageId;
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
    if (m_fmcData->ResetPagesRequest[m_side]) {
        ResetAllPages();
        m_fmcData->ResetPagesRequest[m_side] = false;
    }

    m_stepAltsPage.CheckSteps();
    m_rtaPage.CheckRta();
    // A direct-to ends an offset.
    if (m_fmcData->DirToDone && m_fmcData->OffsetActive)
        m_fromLatRevPage.CancelOffset();

    int& displayed = m_fmcData->DisplayedPageId[m_side];
    if (displayed != m_currentPageId)
        m_sidePage.ResetScroll();
    CMcduBasePage::SetPreviousPageId(displayed);
    displayed = m_currentPageId;

    const int id = m_currentPageId;
    int next = id;
    switch (id) {
    case McduPageId::kTop:
        next = m_topPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kInDevelopment:
    case McduPageId::kInDevelopmentAlt:
        next = m_notYetDonePage.Update(key, scratchpad, id);
        break;
    case McduPageId::kMenu:
        next = m_menuPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kPartNumbers:
        next = m_statusPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kAtsu:
        next = m_atsuPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kComm:
        next = m_commPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kAcars:
        next = m_acarsPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kCms:
        next = m_cmsPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kCmsFlight:
        next = m_cmsFltPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kCmsFmgs:
        next = m_cmsFmgsPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kCmsWaypoint:
        next = m_cmsWaypointPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kCmsMass:
        next = m_cmsMassPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kInitA:
        next = m_initPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kSecInitA:
        next = m_secInitBound ? m_secInitPage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case CRouteSelectionPage::kPageId:
        next = m_routeSelectionPage.Update(key, scratchpad, id);
        break;
    case CRouteSelectionPage::kSecPageId:
        next = m_secRouteSelectionBound ? m_secRouteSelectionPage.Update(key, scratchpad, id)
                                        : m_testPage.Update(id);
        break;
    case McduPageId::kInitB:
        next = m_init2Page.Update(key, scratchpad, id);
        break;
    case McduPageId::kSecInitB:
        next = m_secInit2Bound ? m_secInit2Page.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case McduPageId::kProgress:
        next = m_progressPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kReport:
        next = m_reportPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kFuelPred:
        next = m_fuelPredPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kDataIndex:
        next = m_dataPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kDataIndex2:
        next = m_data2Page.Update(key, scratchpad, id);
        break;
    case CEquiTimePointPage::kPageId:
        next = m_etpPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kClosestAirports:
        next = m_nearestAirportPage.Update(key, scratchpad, id);
        break;
    case CWayPointData::kPageId:
        next = m_wayPointData.Update(key, scratchpad, id);
        break;
    case CNavAidData::kPageId:
        next = m_navAidData.Update(key, scratchpad, id);
        break;
    case CRunwayData::kPageId:
        next = m_runwayData.Update(key, scratchpad, id);
        break;
    case CRouteData::kPageId:
        next = m_routeData.Update(key, scratchpad, id);
        break;
    case CFltPlanSavePage::kPageId:
        next = m_fltPlanSavePage.Update(key, scratchpad, id);
        break;
    case CSecondaryTop::kPageId:
        next = m_secIndexBound ? m_secIndexPage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case CPositionMonPage::kPageId:
        next = m_positionMonPage.Update(key, scratchpad, id);
        break;
    case CIrsMonPage::kPageId:
        next = m_irsMonPage.Update(key, scratchpad, id);
        break;
    case CIrsPage::kPageId:
        next = m_irsPage.Update(key, scratchpad, id);
        break;
    case CGpsPage::kPageId:
        next = m_gpsPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kPerf:
        next = m_perfPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kSecPerf:
        next = m_secPerfBound ? m_secPerfPage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case McduPageId::kTakeOff:
        next = m_takeOffPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kSecTakeOff:
        next = m_secPerfBound ? m_secTakeOffPage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case McduPageId::kRadioNav:
        next = m_radNavPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kFixInfo:
        next = m_fixInfoPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kClimb:
        next = m_climbPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kSecClimb:
        next = m_secPerfBound ? m_secClimbPage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case McduPageId::kCruise:
        next = m_crzPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kSecCruise:
        next = m_secPerfBound ? m_secCrzPage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case McduPageId::kDes:
        next = m_desPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kSecDes:
        next = m_secPerfBound ? m_secDesPage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case McduPageId::kApproach:
        next = m_approachPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kSecApproach:
        next = m_secPerfBound ? m_secApproachPage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case McduPageId::kGoAround:
        next = m_goAroundPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kSecGoAround:
        next = m_secPerfBound ? m_secGoAroundPage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case McduPageId::kWind:
        next = m_windPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kWindClimb:
        next = m_windClimbPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kSecWindClimb:
        next = m_secWindBound ? m_secWindClimbPage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case McduPageId::kWindDescent:
        next = m_windDescentPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kSecWindDescent:
        next = m_secWindBound ? m_secWindDescentPage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case McduPageId::kWindCruise:
        next = m_windCruisePage.Update(key, scratchpad, id);
        break;
    case McduPageId::kSecWindCruise:
        next = m_secWindBound ? m_secWindCruisePage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case McduPageId::kWindHistory:
        next = m_windHistoryPage.Update(key, scratchpad, id);
        break;
    case McduPageId::kRta:
        next = m_rtaPage.Update(key, scratchpad, id);
        break;
    case CAlternatePage::kPageId:
        next = m_alternatePage.Update(key, scratchpad, id, CMcduBasePage::GetPreviousPageId());
        break;
    case CAlternatePage::kSecPageId:
        next = m_secAlternateBound
                   ? m_secAlternatePage.Update(key, scratchpad, id, CMcduBasePage::GetPreviousPageId())
                   : m_testPage.Update(id);
        break;
    case CFromLatRevPage::kPageId:
        next = m_fromLatRevPage.Update(key, scratchpad, id);
        break;
    case CFromLatRevPage::kSecPageId:
        next = m_secLatRevBound ? m_secFromLatRevPage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case CHoldPage::kPageId:
        next = m_holdPage.Update(key, scratchpad, id);
        break;
    case CHoldPage::kSecPageId:
        next = m_secLatRevBound ? m_secHoldPage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case CLatRevPage::kPageId:
        next = m_latRevPage.Update(key, scratchpad, id);
        break;
    case CLatRevPage::kSecPageId:
        next = m_secLatRevBound ? m_secLatRevPage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case CStandardLatRevPage::kPageId:
        next = m_standardLatRevPage.Update(key, scratchpad, id);
        break;
    case CStandardLatRevPage::kSecPageId:
        next = m_secLatRevBound ? m_secStandardLatRevPage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case CDestinationLatRevPage::kPageId:
        next = m_destinationLatRevPage.Update(key, scratchpad, id);
        break;
    case CDestinationLatRevPage::kSecPageId:
        next =
            m_secLatRevBound ? m_secDestinationLatRevPage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case CVerticalRevisionPage::kPageId:
        next = m_vertRevPage.Update(key, scratchpad, id);
        break;
    case CVerticalRevisionPage::kSecPageId:
        next = m_secVertRevBound ? m_secVertRevPage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case CStepAltsPage::kPageId:
        next = m_stepAltsPage.Update(key, scratchpad, id);
        break;
    case CStepAltsPage::kSecPageId:
        next = m_secStepAltsBound ? m_secStepAltsPage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case CAltnRteSelPage::kPageId:
        next = m_altnRouteSelectionPage.Update(key, scratchpad, id);
        break;
    case CPrintPage::kPageId:
        next = m_printPage.Update(key, scratchpad, id);
        break;
    case CDirPage::kPageId:
        next = m_dirPage.Update(key, scratchpad, id);
        break;
    case CAirwaysPage::kPageId:
        next = m_airwaysPage.Update(key, scratchpad, id);
        break;
    case CFlightPlanPage::kPageId:
        next = m_flightPlanPage.Update(key, scratchpad, id);
        break;
    case CFlightPlanPage::kSecPageId:
        next = m_secFlightPlanBound ? m_secFlightPlanPage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case CAirportKeyPage::kPageId:
        next = m_airportKeyPage.Update(key, scratchpad, id);
        break;
    case CDeparturePage::kPageId:
        next = m_departurePage.Update(key, scratchpad, id);
        break;
    case CDeparturePage::kSecPageId:
        next = m_secProceduresBound ? m_secDeparturePage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case CArrivalTopPage::kPageId:
        next = m_arrivalTopPage.Update(key, scratchpad, id);
        break;
    case CArrivalTopPage::kSecPageId:
        next = m_secProceduresBound ? m_secArrivalTopPage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case CArivalPage::kPageId:
        next = m_arrivalPage.Update(key, scratchpad, id);
        break;
    case CArivalPage::kSecPageId:
        next = m_secProceduresBound ? m_secArrivalPage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case CArivalStarPage::kPageId:
        next = m_arrivalStarPage.Update(key, scratchpad, id);
        break;
    case CArivalStarPage::kSecPageId:
        next =
            m_secProceduresBound ? m_secArrivalStarPage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case CArivalViaPage::kPageId:
        next = m_arrivalViaPage.Update(key, scratchpad, id);
        break;
    case CArivalViaPage::kSecPageId:
        next = m_secProceduresBound ? m_secArrivalViaPage.Update(key, scratchpad, id) : m_testPage.Update(id);
        break;
    case McduPageId::kNoFunction:
    case McduPageId::kNoFunction2:
    case McduPageId::kNoFunction3:
    case McduPageId::kNoFunction4:
        next = m_noFunctionPage.Update(key, scratchpad, id);
        break;
    default:
        // The test ids, ids without a page and the pages still to come.
        next = m_testPage.Update(id);
        break;
    }

    // The AIRPORT key chose the F-PLN's first line.
    if (id == CAirportKeyPage::kPageId)
        m_flightPlanPage.SetTopLine(m_airportKeyPage.GetTopSlot());

    m_fmcData->ClrAccepted[m_side] = McduPageTable::ClrAccepted(id) != 0;
    if (next == McduPageId::kPrevious)
        next = m_returnPageId;
    m_currentPageId = next;

    if (!m_fmcData->LightHold)
        m_sidePage.SetAnnunciator(m_side, LightsPageAnnunciator(next) ? kPageAnnunciator : 0);

    CMcduBasePage::PageData().weightFactor =
        m_record->options.weightsInKilograms != 0 ? 1.0 : kPoundsPerKilogram;
}

int CMcduManagement::SelectPageByFunctionKey(int pageId)
{
    const int code = KeyRecord()->functionKey;
    m_functionKey = code != m_lastFunctionKey ? code : 0;
    m_lastFunctionKey = code;
    const int page = McduPageTable::FunctionKeyPage(m_functionKey);
    return page >= 0 ? page : pageId;
}

void CMcduManagement::CheckCrzFlightLevel()
{
    if (m_crzFollowDisabled)
        return;
    if (m_fmcData->FmsPhase != kCruisePhase) {
        m_crzLevelCountdown = kCruiseLevelDelay;
        return;
    }
    const double fcuAltitude = m_fmcData->FcuAltitude * 100.0 * kFeetToMetres;
    if (std::abs(fcuAltitude - m_lastFcuAltitude) > kFcuAltitudeTolerance) {
        m_crzLevelCountdown = kCruiseLevelDelay;
        m_crzLevelChangePending = true;
    }
    m_lastFcuAltitude = fcuAltitude;

    --m_crzLevelCountdown;
    if (m_crzLevelCountdown > 0 || !m_crzLevelChangePending)
        return;
    bool take = fcuAltitude >= m_fmcData->CruiseAltitude;
    if (!take)
        take = m_fmcData->DestinationDistance >= kFollowBelowDistance && m_route != nullptr &&
               !m_route->IsToTopOfDescent();
    if (!take)
        return;
    SetError("CMcduManagement::CheckCrzFlightLevel", "Changed PROG FLT LVL to FCU Value");
    m_progressPage.SetCruiseFlightLevel(static_cast<std::int16_t>(m_fmcData->FcuAltitude));
    m_crzLevelChangePending = false;
}

// ---- Resets and hooks ------------------------------------------------------

void CMcduManagement::SetScratchpadMessage(const char* text)
{
    m_sidePage.SetScratchpadMessage(text);
}

void CMcduManagement::ResetAllPages()
{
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
    for (CMcduBasePage* page : pages)
        page->ResetPage();
}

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
    m_departurePage.Restart();
}

int CMcduManagement::GetNameCounter(int which) const
{
    if (which < 0 || which >= kNameCounterCount)
        return 0;
    return CMcduBasePage::PageData().pilotWaypointCounters[kNameCounterSlot[which]];
}

void CMcduManagement::SetNameCounter(int which, int value)
{
    if (which >= 0 && which < kNameCounterCount)
        CMcduBasePage::PageData().pilotWaypointCounters[kNameCounterSlot[which]] = value;
}
