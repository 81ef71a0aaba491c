#pragma once
// The page manager of one MCDU side: it owns one object of every page class,
// binds them at start-up, and each model step takes the side's key once per
// press, hands it with the scratchpad to the displayed page by its page id,
// follows the function keys, hands the pending scratchpad message to the
// screen block and keeps the side's page state. The pages and their ids are
// one table, built with the manager.
#include "core/KW_ErrorReport.h"
#include "fmc/McduManagerInterface.h"
#include "mcdu/CMcduBasePage.h"
#include "mcdu/McduPageTable.h"
#include "mcdu/pages/CAcarsPage.h"
#include "mcdu/pages/CAirportKeyPage.h"
#include "mcdu/pages/CAirwaysPage.h"
#include "mcdu/pages/CAlternatePage.h"
#include "mcdu/pages/CAltnRteSelPage.h"
#include "mcdu/pages/CApproachPage.h"
#include "mcdu/pages/CArrivalPage.h"
#include "mcdu/pages/CAtsuPage.h"
#include "mcdu/pages/CClimbPage.h"
#include "mcdu/pages/CCmsPage.h"
#include "mcdu/pages/CCommPage.h"
#include "mcdu/pages/CCrzPage.h"
#include "mcdu/pages/CDataPage.h"
#include "mcdu/pages/CDeparturePage.h"
#include "mcdu/pages/CDesPage.h"
#include "mcdu/pages/CDirPage.h"
#include "mcdu/pages/CEquiTimePointPage.h"
#include "mcdu/pages/CFixInfoPage.h"
#include "mcdu/pages/CFlightPlanPage.h"
#include "mcdu/pages/CFltPlanSavePage.h"
#include "mcdu/pages/CFromLatRevPage.h"
#include "mcdu/pages/CFuelPredPage.h"
#include "mcdu/pages/CHoldPage.h"
#include "mcdu/pages/CInit2Page.h"
#include "mcdu/pages/CInitPage.h"
#include "mcdu/pages/CLatRevPage.h"
#include "mcdu/pages/CMcduMenuPage.h"
#include "mcdu/pages/CMcduPage.h"
#include "mcdu/pages/CNearestAirportPage.h"
#include "mcdu/pages/CNoFunctionPage.h"
#include "mcdu/pages/CNotYetDonePage.h"
#include "mcdu/pages/CPerfGaPage.h"
#include "mcdu/pages/CPerformancePage.h"
#include "mcdu/pages/CPositionMonPage.h"
#include "mcdu/pages/CPrintPage.h"
#include "mcdu/pages/CProgressPage.h"
#include "mcdu/pages/CRadNavPage.h"
#include "mcdu/pages/CReportPage.h"
#include "mcdu/pages/CRouteSelectionPage.h"
#include "mcdu/pages/CRtaPage.h"
#include "mcdu/pages/CSecIndexPage.h"
#include "mcdu/pages/CStatusPage.h"
#include "mcdu/pages/CStepAltsPage.h"
#include "mcdu/pages/CStoredDataPage.h"
#include "mcdu/pages/CTakeOffPage.h"
#include "mcdu/pages/CTopPage.h"
#include "mcdu/pages/CVerticalRevisionPage.h"
#include "mcdu/pages/CWindClimbPage.h"
#include "mcdu/pages/CWindCruisePage.h"
#include "mcdu/pages/CWindDescentPage.h"
#include "mcdu/pages/CWindHistoryPage.h"
#include "mcdu/pages/CWindPage.h"
#include "navdata/CAirportManager.h"
#include "navdata/CNavAidManager.h"
#include "navdata/CRunwayManager.h"

#include <cstdint>
#include <span>

struct McduScreenBlock;

class CMcduManagement : public KW_ErrorReport, public McduManagerInterface
{
public:
    static constexpr int kSideCount = 2;          // sides with a key record and a screen block
    static constexpr int kCruiseLevelDelay = 120; // steps an FCU altitude must stay before it is taken

    CMcduManagement();

    CMcduManagement(const CMcduManagement&) = delete;
    CMcduManagement& operator=(const CMcduManagement&) = delete;

    void RegisterPageVersions();

    // Binding.
    void SetFmcSharedData(FmcSharedData* active) override { m_fmcData = active; }
    void SetSecFmcSharedData(FmcSharedData* secondary) override { m_secFmcData = secondary; }
    bool InitialiseMcduManager(GenericSimSharedMemory* record, CRouteManager* route,
                               CPerformanceManager* performance, int side) override;
    bool InitialiseSecFltPlan(CRouteManager* route, CPerformanceManager* performance) override;
    void SetKeyRecord(int side, McduKeyRecord* keys) override;
    void SetA330Fit(int fit) override;
    void SetA320Fit(int fit) override;
    void SetA340Fit(int fit) override;
    const char* GetErrorText() override { return KW_ErrorReport::GetErrorText(); }

    void Update() override;

    int GetCurrentPageId() const override { return m_currentPageId; }
    void SetCurrentPageId(int page) override { m_currentPageId = page; }
    void ResetPageId() override { m_currentPageId = 0; }
    int GetReturnPageId() const { return m_returnPageId; }
    bool IsPageChanged() const { return m_pageChanged; }

    void SetScratchpadMessage(const char* text) override;
    void ResetAllPages() override;
    void ResetSecPages() override;
    void ClearInitData() override;

    // The HISTORY WIND page keeps the descent winds over the end of a flight; the
    // PRINT page writes the end-of-flight report.
    void OnFlightDone() override
    {
        m_windHistoryPage.CaptureHistory();
        m_printPage.WriteEndOfFlightReport();
    }
    void OnFlightDoneEnd() override { m_windHistoryPage.PublishHistory(); }
    // Hooks of pages that come with the flight-plan and performance pages.
    void ClearClimbPreselectedSpeed() override { m_climbPage.ClearPreselectedSpeed(); }
    void ClearCruisePreselectedSpeed() override { m_crzPage.ClearPreselectedSpeed(); }
    void DeleteRta() override { m_rtaPage.DeleteRta(); }
    bool IsAlignIrsPromptShown() const { return m_initPage.IsAlignIrsPromptShown(); }

    void DisableCrzFlightLevelFollow() { m_crzFollowDisabled = true; }

    int GetNameCounter(int which) const override;
    void SetNameCounter(int which, int value) override;

private:
    // One row of the page table: the page shown for a page id, how it takes its
    // step and how it is bound, whether it accepts CLR, and the flag of a page
    // bound with the secondary plan (null for a page bound with the manager).
    struct PageRow
    {
        int id;
        CMcduBasePage* page;
        int (*update)(CMcduBasePage& page, int key, const char* scratchpad, int pageId);
        bool (*bind)(CMcduBasePage& page, GenericSimSharedMemory* record, const PageBinding& binding);
        bool* bound;
        // CLR pressed with an empty scratchpad puts "CLR" into the page's scratchpad.
        bool clrAccepted;
        // The page's first row: a page with several ids is bound once.
        bool firstOfPage;
    };
    static constexpr int kPageRowCapacity = 112;
    // What a row tells of its page besides its id.
    enum RowFlags : unsigned
    {
        kClr = 1,         // accepts CLR
        kSideBinding = 2, // bound with the side and the FMC data only
    };

    template <typename Page>
    static PageRow Row(int id, Page& page, unsigned flags = 0, bool* bound = nullptr);
    void BuildPageTable();
    // The row of a page id; null for ids without a page.
    const PageRow* FindPageRow(int id) const;
    // Every page object once, in the table's order.
    std::span<CMcduBasePage* const> AllPages() const
    {
        return {m_allPages, static_cast<std::size_t>(m_pageCount)};
    }
    bool InitialisePages();
    bool BindSecPages();
    // The SEC INDEX page's view of the active plan.
    void LinkSecIndexPage();
    void DispatchPage(int key, const char* scratchpad);
    int SelectPageByFunctionKey(int pageId);
    void CheckCrzFlightLevel();
    McduScreenBlock* ScreenBlock() const;
    McduKeyRecord* KeyRecord() const;

    bool m_crzFollowDisabled = false;
    McduKeyRecord* m_keyRecords[kSideCount] = {};
    CNavAidManager m_navAids;

    // The pages, one object per page class.
    CTopPage m_topPage;
    CMcduPage m_testPage;
    CNotYetDonePage m_notYetDonePage;
    CMcduMenuPage m_menuPage;
    CNoFunctionPage m_noFunctionPage;
    CProgressPage m_progressPage;
    CReportPage m_reportPage;
    CStatusPage m_statusPage;
    CAtsuPage m_atsuPage;
    CCommPage m_commPage;
    CAcarsPage m_acarsPage;
    CCmsPage m_cmsPage;
    CCmsFltPage m_cmsFltPage;
    CCmsFmgsPage m_cmsFmgsPage;
    CCmsWaypointPage m_cmsWaypointPage;
    CCmsMassPage m_cmsMassPage;
    CInitPage m_initPage;
    CInitPage m_secInitPage; // bound to the secondary plan
    bool m_secInitBound = false;
    CInit2Page m_init2Page;
    CInit2Page m_secInit2Page; // bound to the secondary plan
    bool m_secInit2Bound = false;
    CFuelPred m_fuelPredPage;
    CDataPage m_dataPage;
    CData2Page m_data2Page;
    CNearestAirportPage m_nearestAirportPage;
    CWayPointData m_wayPointData;
    CNavAidData m_navAidData;
    CRunwayData m_runwayData;
    CRouteData m_routeData;
    CRouteSelectionPage m_routeSelectionPage;
    CRouteSelectionPage m_secRouteSelectionPage; // bound to the secondary plan
    bool m_secRouteSelectionBound = false;
    CPositionMonPage m_positionMonPage;
    CIrsMonPage m_irsMonPage;
    CIrsPage m_irsPage;
    CGpsPage m_gpsPage;
    CPerformancePage m_perfPage;
    CPerformancePage m_secPerfPage;
    CTakeOffPage m_takeOffPage;
    CTakeOffPage m_secTakeOffPage;
    CRadNavPage m_radNavPage;
    CFixInfo m_fixInfoPage;
    CClimbPage m_climbPage;
    CClimbPage m_secClimbPage;
    CCrzPage m_crzPage;
    CCrzPage m_secCrzPage;
    CDesPage m_desPage;
    CDesPage m_secDesPage;
    CApproachPage m_approachPage;
    CApproachPage m_secApproachPage;
    CPerfGaPage m_goAroundPage;
    CPerfGaPage m_secGoAroundPage;
    bool m_secPerfBound = false; // every SEC PERF page
    CWindPage m_windPage;
    CWindClimbPage m_windClimbPage;
    CWindClimbPage m_secWindClimbPage;
    CWindDescentPage m_windDescentPage;
    CWindDescentPage m_secWindDescentPage;
    CWindCruisePage m_windCruisePage;
    CWindCruisePage m_secWindCruisePage;
    bool m_secWindBound = false; // the three SEC WIND pages
    CWindHistoryPage m_windHistoryPage;
    CRtaPage m_rtaPage;
    CFltPlanSavePage m_fltPlanSavePage;
    CSecondaryTop m_secIndexPage; // bound to the secondary plan
    bool m_secIndexBound = false;
    CEquiTimePointPage m_etpPage;
    CAlternatePage m_alternatePage;
    CAlternatePage m_secAlternatePage; // bound to the secondary plan
    bool m_secAlternateBound = false;
    CFromLatRevPage m_fromLatRevPage;
    CFromLatRevPage m_secFromLatRevPage; // bound to the secondary plan
    CHoldPage m_holdPage;
    CHoldPage m_secHoldPage; // bound to the secondary plan
    CLatRevPage m_latRevPage;
    CLatRevPage m_secLatRevPage; // bound to the secondary plan
    CStandardLatRevPage m_standardLatRevPage;
    CStandardLatRevPage m_secStandardLatRevPage; // bound to the secondary plan
    CDestinationLatRevPage m_destinationLatRevPage;
    CDestinationLatRevPage m_secDestinationLatRevPage; // bound to the secondary plan
    bool m_secLatRevBound = false;                     // the SEC LAT REV, LAT REV FROM and HOLD pages
    CVerticalRevisionPage m_vertRevPage;
    CVerticalRevisionPage m_secVertRevPage; // bound to the secondary plan
    bool m_secVertRevBound = false;
    CStepAltsPage m_stepAltsPage;
    CStepAltsPage m_secStepAltsPage; // bound to the secondary plan
    bool m_secStepAltsBound = false;
    CPrintPage m_printPage;
    CAltnRteSelPage m_altnRouteSelectionPage;
    CDirPage m_dirPage;
    CAirwaysPage m_airwaysPage;
    CFlightPlanPage m_flightPlanPage;
    CFlightPlanPage m_secFlightPlanPage; // bound to the secondary plan
    bool m_secFlightPlanBound = false;
    CAirportKeyPage m_airportKeyPage;
    CDeparturePage m_departurePage;
    CDeparturePage m_secDeparturePage; // bound to the secondary plan
    CArrivalTopPage m_arrivalTopPage;
    CArrivalTopPage m_secArrivalTopPage;
    CArivalPage m_arrivalPage;
    CArivalPage m_secArrivalPage;
    CArivalStarPage m_arrivalStarPage;
    CArivalStarPage m_secArrivalStarPage;
    CArivalViaPage m_arrivalViaPage;
    CArivalViaPage m_secArrivalViaPage;
    bool m_secProceduresBound = false; // SEC DEPARTURES and the SEC ARRIVAL pages

    CAirportManager m_airports;
    CRunwayManager m_runways;
    CRouteManager* m_route = nullptr;
    CPerformanceManager* m_performance = nullptr;
    CRouteManager* m_secRoute = nullptr;
    CPerformanceManager* m_secPerformance = nullptr;
    CMcduBasePage m_sidePage;
    FmcSharedData* m_fmcData = nullptr;
    FmcSharedData* m_secFmcData = nullptr;
    int m_side = 0;
    GenericSimSharedMemory* m_record = nullptr;
    int m_currentPageId = 0;
    int m_returnPageId = 0;
    bool m_pageChanged = false;
    bool m_keyReleased = true;
    int m_lastFunctionKey = 0;
    int m_functionKey = 0;
    int m_crzLevelCountdown = kCruiseLevelDelay;
    double m_lastFcuAltitude = 0.0; // m
    bool m_crzLevelChangePending = false;
    char m_scratchpad[McduKeyRecord::kScratchpadSize] = {};

    PageRow m_pageRows[kPageRowCapacity] = {};
    int m_pageRowCount = 0;
    std::int16_t m_rowOfPageId[McduPageId::kCount] = {}; // -1: no page
    CMcduBasePage* m_allPages[kPageRowCapacity] = {};
    int m_pageCount = 0;
};
