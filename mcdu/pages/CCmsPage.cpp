/*
 * Draws a menu and four read-only data pages that set values of the aircraft record, the FMC data
 * and the flight plan next to each other. The menu maps 1L to 4L to page ids. The data pages share
 * one Update, which scrolls, works out the row of each list line, lets the page choose its data,
 * draws and then looks for the return key. A derived page therefore only fills in hooks and hands
 * its lines to ShowListLine, which drops those that are scrolled out. That order matters, because
 * the hooks rely on the rows and the data chosen earlier in the same step.
 */
#include "mcdu/pages/CCmsPage.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "mcdu/McduPageTable.h"
#include "mcdu/pages/McduPageText.h"

#include <cstdio>

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-011 CmsPage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision = "%Z% KW-P-00001-02 ZZ-MCDU-011 CmsPage.h $Revision: 1.1 $";
constexpr const char* kFltRevision = "%Z% KW-P-00001-02 ZZ-MCDU-012 CmsFltPage.cpp $Revision: 1.1 $";
constexpr const char* kFltHeaderRevision =
    "%Z% KW-P-00001-02 ZZ-MCDU-012 CmsFltPage.h $Revision: 1.1 $";
constexpr const char* kFmgsRevision = "%Z% KW-P-00001-02 ZZ-MCDU-013 CmsFmgsPage.cpp $Revision: 1.1 $";
constexpr const char* kFmgsHeaderRevision =
    "%Z% KW-P-00001-02 ZZ-MCDU-013 CmsFmgsPage.h $Revision: 1.1 $";
constexpr const char* kWyptRevision =
    "%Z% KW-P-00001-02 ZZ-MCDU-014 CmsWaypointPage.cpp $Revision: 1.1 $";
constexpr const char* kWyptHeaderRevision =
    "%Z% KW-P-00001-02 ZZ-MCDU-014 CmsWaypointPage.h $Revision: 1.1 $";
constexpr const char* kMassRevision = "%Z% KW-P-00001-02 ZZ-MCDU-015 CmsMassPage.cpp $Revision: 1.1 $";
constexpr const char* kMassHeaderRevision =
    "%Z% KW-P-00001-02 ZZ-MCDU-015 CmsMassPage.h $Revision: 1.1 $";

// The six keys of a side are numbered in a run, so the sixth is the first plus 5.
constexpr int kLastLineKey = McduKeyRecord::kFirstRightKey + 5; // 6R
constexpr int kReturnKey = McduKeyRecord::kFirstLeftKey + 5;    // 6L
// Room for two coordinates of up to 15 characters, the blank between them and the terminator: 15 +
// 1 + 15 + 1 = 32.
constexpr int kValueSize = 32;

constexpr char kMenuLines[12][CMcduBasePage::kLineSize] = {
    "                        ", "<FLT STATE              ", //
    "                        ", "<FMGS STATE             ", //
    "                        ", "<WAYPOINTS IN FLT PLAN  ", //
    "                        ", "<MASS VALUES            ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
};
// Indexed by left key, 0 for 1L, so the order must follow the prompts in kMenuLines. A further
// prompt needs an entry here, a link type in the constructor and a wider key test in Update.
constexpr int kMenuTargets[4] = {McduPageId::kCmsFlight, McduPageId::kCmsFmgs, McduPageId::kCmsWaypoint,
                                 McduPageId::kCmsMass};

constexpr char kDataLines[12][CMcduBasePage::kLineSize] = {
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "<RETURN                 ", //
};

const char* PhaseOfFlightText(int code)
{
    static constexpr const char* kTexts[] = {"-N/A-",   "PREFLIGHT", "TAKEOFF", "CLIMB", "CRUISE",
                                             "DESCENT", "APPROACH",  "G/A",     "DONE"};
    // The nine texts cover codes 0 to 8; any other code gives dashes instead of reading past the
    // table.
    return code >= 0 && code <= 8 ? kTexts[code] : "----";
}

const char* ConstraintText(int code)
{
    static constexpr const char* kTexts[] = {"ABOVE ALT", "AT ALT",      "BELOW ALT",
                                             "NO CSTR",   "CSTR UNABLE", "CSTR IGNORE",
                                             "SPD + ALT", "SPD AT ALT",  "SPD - ALT"};
    // The codes start at 2, so 2 reads the first text and 10 the ninth; 0, 1 and anything above 10
    // are reported as unknown.
    return code >= 2 && code <= 10 ? kTexts[code - 2] : "CSTR UNKNOWN";
}

const char* WaypointPhaseText(int phase)
{
    // Phase 6 has no text of its own and ends up as UNKNOWN, like any value outside 0 to 8.
    switch (phase) {
    case 0:
        return "T/O";
    case 1:
        return "RNWY";
    case 2:
        return "CLIMB";
    case 3:
        return "CRZ";
    case 4:
        return "DESCENT";
    case 5:
        return "APPRCH";
    case 7:
        return "C LEVEL";
    case 8:
        return "D LEVEL";
    default:
        return "UNKNOWN";
    }
}

// Taking the array by reference keeps its length known to sizeof; with a plain pointer, snprintf
// would be given the size of the pointer.
void FormatPosition(char (&buffer)[kValueSize], const GeoPoint& point)
{
    char latitude[16];
    char longitude[16];
    FormatLatLonMcdu(latitude, point.latitude, 0);
    FormatLatLonMcdu(longitude, point.longitude, 1);
    std::snprintf(buffer, sizeof buffer, "%s %s", latitude, longitude);
}

} // namespace

// ---- CMS MENUE -----------------------------------------------------------------

CCmsPage::CCmsPage() : CMcduBasePage(kRevision, kHeaderRevision)
{
    for (int row = 0; row < 4; ++row)
        m_fieldTypes[row][0] = kFieldLink;
}

int CCmsPage::Update(int key, const char* scratchpad, int pageId)
{
    int result = pageId;
    SendTitle(McduText("CMS MENUE", McduScreenBlock::kWhite, true, 0, 0));
    SendLines(kMenuLines, McduScreenBlock::kWhite);
    SetScratchpad(scratchpad);
    // A press acts once: after any key the flag stays false until a step brings kNoKey, so a held
    // key does not fire again. kNoKey itself passes this range test, which is why the link type
    // and the key are both checked below.
    if (m_keyReleased && key >= McduKeyRecord::kNoKey && key <= kLastLineKey) {
        const int type = ProcessLskEntry(key, LskEntry{});
        // The bounds keep the index into kMenuTargets between 0 and 3: 3L, for example, gives 2,
        // the waypoint page.
        if ((type == kFieldLink || type == kFieldLinkAlways) && key >= McduKeyRecord::kFirstLeftKey &&
            key < McduKeyRecord::kFirstLeftKey + 4)
            result = kMenuTargets[key - McduKeyRecord::kFirstLeftKey];
    }
    m_keyReleased = key == McduKeyRecord::kNoKey;
    return result;
}

// ---- The data pages ------------------------------------------------------------

CCmsDataPage::CCmsDataPage(const char* sourceRevision, const char* headerRevision, const char* title,
                           int lineCount, int maxScroll)
    : CMcduBasePage(sourceRevision, headerRevision), m_title(title), m_lineCount(lineCount),
      m_maxScroll(maxScroll)
{
    m_fieldTypes[5][0] = kFieldLink;
    // -1 hides every line, so ShowListLine draws nothing until the first Update has worked out the
    // rows.
    for (int& row : m_visibleRow)
        row = -1;
}

int CCmsDataPage::Update(int key, const char* scratchpad, int pageId)
{
    int result = pageId;
    // Scrolling does not wait for the key to be released, unlike the return key below: the list
    // moves one line in every call that carries a slew key, up to the limits.
    if (key == McduKeyRecord::kSlewDown)
        ++m_scrollIndex;
    else if (key == McduKeyRecord::kSlewUp)
        --m_scrollIndex;
    m_scrollIndex = m_scrollIndex < 0 ? 0 : (m_scrollIndex > m_maxScroll ? m_maxScroll : m_scrollIndex);
    for (int line = 1; line <= kMaxListLines; ++line) {
        const int row = line - m_scrollIndex;
        m_visibleRow[line - 1] = line <= m_lineCount && row >= 1 && row <= 5 ? row - 1 : -1;
    }
    // The choice of data has to be made before UpdatePage, which draws what was chosen here.
    SelectShownData(key, pageId);

    SendTitle(McduText(m_title, McduScreenBlock::kWhite, true, 0, 0));
    ShowTitleExtras();
    SendLines(kDataLines, McduScreenBlock::kWhite);
    UpdatePage();
    SetScratchpad(scratchpad);
    if (m_keyReleased && key >= McduKeyRecord::kNoKey && key <= kLastLineKey) {
        const int type = ProcessLskEntry(key, LskEntry{});
        if ((type == kFieldLink || type == kFieldLinkAlways) && key == kReturnKey)
            result = McduPageId::kCms;
    }
    m_keyReleased = key == McduKeyRecord::kNoKey;
    // The side indexes the request array, so anything but 0 or 1 is skipped. The request is raised
    // again in every step the page runs.
    if (m_fmcData != nullptr && m_side >= 0 && m_side < 2)
        m_fmcData->SlewArrowRequest[m_side] = true;
    return result;
}

void CCmsDataPage::ShowListLine(int line, const char* caption, const char* value, int valueColumn)
{
    // Lines out of range or scrolled out are dropped here, so a page can offer its whole list
    // without looking at the scroll position.
    if (line < 1 || line > kMaxListLines || m_visibleRow[line - 1] < 0)
        return;
    const int row = m_visibleRow[line - 1];
    SendText(McduText(caption, McduScreenBlock::kCyan, false, row, 0));
    SendText(McduText(value, McduScreenBlock::kGreen, true, row, valueColumn));
}

// CMS FLIGHT DATA
CCmsFltPage::CCmsFltPage() : CCmsDataPage(kFltRevision, kFltHeaderRevision, "CMS FLIGHT DATA", 2, 4) {}

void CCmsFltPage::UpdatePage()
{
    if (m_record == nullptr)
        return;
    char value[kValueSize];
    // The record holds m/s and metres, shown here in knots and feet: 128.611 m/s appears as about
    // 250.
    std::snprintf(value, sizeof value, "%6.3f",
                  m_record->aircraftState.trueAirspeed * Units::kKnotsPerMpsLegacy);
    ShowListLine(1, "VTAS", value);
    std::snprintf(value, sizeof value, "%6.3f",
                  m_record->aircraftState.altitude * Units::kFeetPerMetreLegacy);
    ShowListLine(2, "ALT", value);
}

// CMS FMGS DATA
CCmsFmgsPage::CCmsFmgsPage() : CCmsDataPage(kFmgsRevision, kFmgsHeaderRevision, "CMS FMGS DATA", 4, 14) {}

void CCmsFmgsPage::UpdatePage()
{
    if (m_record == nullptr || m_fmcData == nullptr)
        return;
    ShowListLine(1, "POF", PhaseOfFlightText(m_record->mcduFms.fmsOutputs.fmsPhase));
    char value[kValueSize];
    // The lateral guidance output: the commanded course and the deviation from it.
    std::snprintf(value, sizeof value, "%6.3f", m_fmcData->SteeringCourse);
    ShowListLine(2, "CRS:", value);
    std::snprintf(value, sizeof value, "%6.3f", m_fmcData->SteeringCommand);
    ShowListLine(3, "DEV:", value);
    ShowListLine(4, "STR VALID", m_record->mcduFms.fmsCourseValid != 0 ? "TRUE" : "FALSE");
}

// Waypoint page
CCmsWaypointPage::CCmsWaypointPage() : CCmsDataPage(kWyptRevision, kWyptHeaderRevision, "WYPT :: ", 10, 14) {}

void CCmsWaypointPage::SelectShownData(int key, int pageId)
{
    // Arriving from another page starts again at slot 0; staying on the page keeps the waypoint
    // chosen before.
    if (GetPreviousPageId() != pageId)
        m_waypointIndex = 0;
    if (key == McduKeyRecord::kNextPage)
        ++m_waypointIndex;
    else if (key == McduKeyRecord::kPreviousPage)
        --m_waypointIndex;
    const int count = m_route != nullptr ? m_route->GetNumberOfWayPoints() : 0;
    // The upper limit is the count itself, not the count minus 1. Without a route the count is 0
    // and the index falls back to 0.
    m_waypointIndex = m_waypointIndex < 0 ? 0 : (m_waypointIndex > count ? count : m_waypointIndex);
    // Cleared ahead of the early returns, so that a waypoint from the previous step is not drawn
    // once the route or the slot yields none.
    m_shownValid = false;
    m_shownObject = nullptr;
    if (m_route == nullptr)
        return;
    if (!m_route->GetWayPointData(m_waypointIndex, &m_shown))
        return;
    m_estimatedAltitude = m_route->GetWayPointEstimatedAlt(m_shown.uniqueId);
    // The copied data is not enough for drawing: the slot and the fuel on board come from the
    // waypoint object, which is looked up anew in each step.
    m_shownObject = m_route->AcquireWayPoint(m_shown.uniqueId);
    m_shownValid = m_shownObject != nullptr;
}

void CCmsWaypointPage::ShowTitleExtras()
{
    SendArrow(1, McduScreenBlock::kWhite);
}

void CCmsWaypointPage::UpdatePage()
{
    // A valid waypoint also proves that m_route is set, since SelectShownData returns early
    // without one; the calls below rely on this and do not test it.
    if (!m_shownValid || m_shownObject == nullptr)
        return;
    SendTitleText(McduText(m_shown.ident, McduScreenBlock::kGreen, true, 0, 14));
    // Drawing reaches beyond the screen here: every step with a valid waypoint hands its slot to
    // the route.
    m_route->SetSideWayPointSlot(static_cast<std::int16_t>(m_shownObject->GetSlot()), 0);
    char value[kValueSize];
    std::snprintf(value, sizeof value, "%7.0f", m_shown.targetAltitude * Units::kFeetPerMetreLegacy);
    ShowListLine(1, "TGT ALT:", value);
    std::snprintf(value, sizeof value, "%7.0f", m_estimatedAltitude * Units::kFeetPerMetreLegacy);
    ShowListLine(2, "EST ALT:", value);
    ShowListLine(3, "CSTR :", ConstraintText(m_shown.constraint));
    ShowListLine(4, "PHASE :", WaypointPhaseText(m_shown.phase));
    std::snprintf(value, sizeof value, "%5.0f", m_shownObject->GetFuelOnBoard() / 1000.0);
    ShowListLine(5, "FOB :", value);
    // Positions are longer than single numbers, so these values start at column 5, just behind
    // captions of up to four characters, instead of at the default 10.
    constexpr int kPositionColumn = 5;
    FormatPosition(value, m_shown.turnStart);
    ShowListLine(6, "ST:", value, kPositionColumn);
    FormatPosition(value, m_shown.turnCentre);
    ShowListLine(7, "CTR:", value, kPositionColumn);
    FormatPosition(value, m_shown.turnEnd);
    ShowListLine(8, "NXT:", value, kPositionColumn);
    std::snprintf(value, sizeof value, "%8.0f", m_shown.turnRadius);
    ShowListLine(9, "RAD:", value, kPositionColumn);
    std::snprintf(value, sizeof value, "%8.2f", m_shown.courseToNext);
    ShowListLine(10, "CRS:", value, kPositionColumn);
}

// CMS A/C MASS DATA
CCmsMassPage::CCmsMassPage() : CCmsDataPage(kMassRevision, kMassHeaderRevision, "CMS A/C MASS DATA", 6, 4) {}

void CCmsMassPage::UpdatePage()
{
    if (m_record == nullptr || m_fmcData == nullptr)
        return;
    char value[kValueSize];
    // Aircraft and FMC values alternate so that each pair can be compared. Masses are divided by
    // 1000: 180500 shows as 180.500.
    std::snprintf(value, sizeof value, "%7.3f", m_record->aircraftState.grossWeight / 1000.0);
    ShowListLine(1, "A/C MASS", value);
    std::snprintf(value, sizeof value, "%7.3f", m_fmcData->GW_NOW / 1000.0);
    ShowListLine(2, "FMC MASS", value);
    std::snprintf(value, sizeof value, "%7.3f", m_record->mcduFms.fmsOutputs.totalFuelQuantity / 1000.0);
    ShowListLine(3, "A/C FOB", value);
    std::snprintf(value, sizeof value, "%7.3f", m_fmcData->FUEL_NOW / 1000.0);
    ShowListLine(4, "FMC FOB", value);
    ShowListLine(5, "A/C CG", "----");
    // Unlike the masses, the CG is printed as stored, without the division by 1000.
    std::snprintf(value, sizeof value, "%7.3f", m_fmcData->CG_NOW);
    ShowListLine(6, "FMC CG", value);
}
