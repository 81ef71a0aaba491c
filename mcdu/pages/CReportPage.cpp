/*
 * Draws a read-only report from two sources: the overhead report stored in the FMC data, and the
 * route, which supplies the waypoints ahead and the top of descent. Update sends the title and
 * fixed lines, then UpdatePage fills in the blocks one by one. A block whose source is missing or
 * not valid returns early and leaves its fixed text without values. Figures are limited before
 * formatting so that they keep to their columns.
 */
#include "mcdu/pages/CReportPage.h"

#include "core/FmsPhases.h"
#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "mcdu/pages/McduPageText.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-028 ReportPage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision = "%Z% KW-P-00001-02 ZZ-MCDU-028 ReportPage.h $Revision: 1.1 $";

using namespace McduColours;
using namespace FmsPhases;

// Positions in the route's waypoint list, passed to GetWayPointData.
constexpr int kToSlot = 1;
constexpr int kNextSlot = 2;
constexpr std::size_t kFuelWidth = 4;

constexpr char kLines[12][CMcduBasePage::kLineSize] = {
    " OVHD        UTC   ALT  ", "                        ", //
    "  TO                    ", "                        ", //
    "  NEXT                  ", "                        ", //
    "  SAT    WIND       FOB ", "           /            ", //
    "                        ", "                        ", //
    "DEST  UTC   DIST   EFOB ", "                        ", //
};

// ShowOverflown copies the stored bytes straight into a waypoint, so a change in the size of
// either must stop the build.
static_assert(sizeof(waypoint) == sizeof(FmcOverheadReport::record),
              "the report holds a whole waypoint record");

// Truncated toward zero; a value outside the int range is limited to it.
int Truncated(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// A finite value limited to what a field of the given width can print.
double Limited(double value, double limit)
{
    return std::isfinite(value) ? std::clamp(value, -limit, limit) : 0.0;
}

} // namespace

CReportPage::CReportPage() : CMcduBasePage(kRevision, kHeaderRevision) {}

// Clears both key tables; Update runs it before the tables are first used.
void CReportPage::InitialisePage()
{
    ClearLskTables(m_entryTable, m_linkTable);
    m_initialised = true;
}

int CReportPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    if (!m_initialised)
        InitialisePage();
    const FmcFlightNumberEntry& flight = m_fmcData->FlightNumber;
    char title[McduTextRecord::kTextSize];
    BoundedCopy(title, flight.entered ? flight.text : "----", static_cast<int>(sizeof flight.text));
    SendTitle(McduText(title, kWhite, false, 0, 0));
    SendLines(kLines, kWhite);
    UpdatePage();
    SetScratchpad(scratchpad != nullptr ? scratchpad : "");
    int next = pageId;
    // The table is consulted on steps without a key and on the first step of a press; while the
    // key stays down the page number is returned unchanged.
    if (key == McduKeyRecord::kNoKey || m_keyEdge)
        next = ProcessLskEntryTable(key, m_entryTable, m_linkTable, pageId);
    m_keyEdge = key == McduKeyRecord::kNoKey;
    return next;
}

void CReportPage::UpdatePage()
{
    if (m_fmcData == nullptr)
        return;
    ShowOverflown();
    ShowWaypoint(kToSlot, 1);
    ShowWaypoint(kNextSlot, 2);
    ShowConditions();
    ShowTopOfDescent();
    ShowDestinationLine();
}

void CReportPage::ShowOverflown()
{
    const FmcOverheadReport& report = m_fmcData->OVHD_REPORT;
    if (report.valid == 0)
        return;
    waypoint overflown{};
    // The report keeps the waypoint as plain storage; copying it into a real object avoids reading
    // it through a cast pointer.
    std::memcpy(&overflown, report.record, sizeof overflown);
    char text[McduTextRecord::kTextSize];
    BoundedFormat(text, static_cast<int>(sizeof text), "%.9s", overflown.ident);
    SendText(McduText(text, kGreen, true, 0, 0));
    BoundedFormat(text, static_cast<int>(sizeof text), "%.9s", report.time);
    SendText(McduText(text, kGreen, true, 0, 12));
    // The blank in the format reserves a place for the sign: 35000 ft prints as a blank and five
    // digits, six characters that fit the bound of 7 with the terminator.
    BoundedFormat(text, 7, "% 5.0f", Limited(report.altitude * Units::kFeetPerMetreLegacy, 99999.0));
    SendText(McduText(text, kGreen, true, 0, 17));
}

// Without a route or a waypoint in the slot, the row keeps only its heading. A predicted time of 0
// or an empty time text is shown as dashes.
void CReportPage::ShowWaypoint(int slot, int row)
{
    waypoint wpt{};
    if (m_route == nullptr || !m_route->GetWayPointData(slot, &wpt))
        return;
    char text[McduTextRecord::kTextSize];
    BoundedFormat(text, static_cast<int>(sizeof text), "%.9s", wpt.ident);
    SendText(McduText(text, kGreen, true, row, 0));
    if (wpt.predictedTime == 0 || wpt.predictedTimeText[0] == '\0')
        BoundedCopy(text, "--:--", static_cast<int>(sizeof text));
    else
        BoundedFormat(text, static_cast<int>(sizeof text), "%.9s", wpt.predictedTimeText);
    SendText(McduText(text, kGreen, true, row, 12));
    FplnLineContext context{};
    context.ident = wpt.ident;
    context.utc = wpt.predictedTime;
    context.row = row;
    context.legRow = row + 1;
    context.column = 19;
    context.uniqueId = wpt.uniqueId;
    // The altitude is left to the shared base-class routine, which gets its position and waypoint
    // through the context.
    ShowWaypointAltitude(context, wpt);
}

void CReportPage::ShowConditions()
{
    const FmcOverheadReport& report = m_fmcData->OVHD_REPORT;
    if (report.valid == 0)
        return;
    char text[McduTextRecord::kTextSize];
    // The sign is always printed: -56.4 gives a blank and -56, four characters plus the
    // terminator.
    BoundedFormat(text, 5, "%+4.0f", Limited(report.staticAirTemperature, 999.0));
    SendText(McduText(text, kGreen, true, 3, 0));
    // The stored direction is turned round for display, so 90 is shown as 270. A non-finite value
    // is replaced by 0 before the conversion.
    const double direction =
        std::isfinite(report.windDirection) ? ReciprocalCourse(report.windDirection) : 0.0;
    BoundedFormat(text, 4, "%3d", Truncated(direction));
    SendText(McduText(text, kGreen, true, 3, 8));
    // The speed is converted to knots and cut, not rounded: 19.4 shows as 19.
    BoundedFormat(text, 4, "%3d", Truncated(Limited(report.windSpeed * Units::kKnotsPerMpsLegacy, 999.0)));
    SendText(McduText(text, kGreen, true, 3, 12));
    // From 10 t on the sign's blank is dropped, so the figure fits the last four columns.
    char fuel[McduTextRecord::kTextSize];
    // 8500 gives a blank and 8.5, four characters, and is kept whole; 12400 gives a blank and
    // 12.4, five characters, so the pointer moves past the blank.
    BoundedFormat(fuel, static_cast<int>(sizeof fuel), "% 4.1f", Limited(report.fuelOnBoard / 1000.0, 999.0));
    const char* shown = std::strlen(fuel) > kFuelWidth && fuel[0] == ' ' ? fuel + 1 : fuel;
    BoundedFormat(text, static_cast<int>(sizeof text), "%.4s", shown);
    SendText(McduText(text, kGreen, true, 3, 20));
}

void CReportPage::ShowTopOfDescent()
{
    waypoint tod{};
    if (m_fmcData->FmsPhase != kCruisePhase || m_route == nullptr || !m_route->GetTodWayPointData(&tod))
        return;
    char text[McduTextRecord::kTextSize];
    // This heading is sent here and not kept in kLines, so the row stays empty outside cruise or
    // when the route has no top of descent.
    BoundedFormat(text, static_cast<int>(sizeof text), "%s    UTC  DIST", "T/D");
    SendText(McduText(text, kCyan, false, 4, 0, true));
    // Limiting the level to 0 to 999 keeps the text at five characters, as in FL350.
    BoundedFormat(text, 6, "FL%3d", std::clamp(tod.cruiseFlightLevel, 0, 999));
    SendText(McduText(text, kGreen, true, 4, 0));
    BoundedFormat(text, static_cast<int>(sizeof text), "%.9s", tod.predictedTimeText);
    SendText(McduText(text, kGreen, true, 4, 6));
    // The route's distance is converted to nautical miles and right-aligned in five columns.
    BoundedFormat(text, 6, "%5.0f", Limited(m_route->GetDistanceToTod() * Units::kNmPerMetreLegacy, 99999.0));
    SendText(McduText(text, kGreen, true, 4, 11));
}
