/*
 * Edits the hold at one waypoint directly on the route. On arrival from another page, SetUp copies
 * the revised waypoint and inserts a hold if it has none. Each step looks the hold up again by id
 * and draws it; a key then changes it, after which it is read and drawn once more. On the active
 * plan an inserted hold is temporary until 6R confirms it or 6L erases it, and both keys return to
 * the flight plan.
 */
#include "mcdu/pages/CHoldPage.h"

#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "fmc/CPerformanceManager.h"
#include "mcdu/McduTextFunctions.h"
#include "mcdu/pages/McduPageText.h"

#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 HoldPage.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 HoldPage.h $Revision: 1.1 $";

using namespace McduColours;
constexpr int kWhiteMessage = 0;

using namespace McduLineKeys;

constexpr int kFplnPage = 26;
constexpr int kSecFplnPage = 78;
constexpr double kShortestLeg = 30.0;     // s
constexpr double kLongestLeg = 600.0;     // s
constexpr double kTonnesFrom = 1000.0;    // kg a tonne
// At or below this the exit time and fuel count as unknown and ShowScreen puts dashes in their
// place.
constexpr double kLeastExitFuel = 1000.0; // kg

const char kLabels[12][CMcduBasePage::kLineSize] = {
    "INB CRS                 ", "                        ", //
    "TURN                    ", "                        ", //
    "TIME/DIST               ", "                        ", //
    "                        ", "       LAST  EXIT       ", //
    "       UTC   FUEL       ", "                        ", //
    "                        ", "                        ", //
};

// Holds and the points of a hold: the page finds these in place and inserts nothing.
bool IsHoldType(int type)
{
    // The range test relies on the order of the waypoint types: a type added between these two
    // would count as a hold, and SetUp would then insert none for it.
    return type == HOLD_WAYPOINT || (type >= TEMP_HOLD_WAYPOINT && type <= HOLD_FIX_WAYPOINT);
}

// For these types the revised waypoint carries the hold data itself; for others FindHold follows
// the link.
bool IsHoldItself(int type)
{
    return type == HOLD_WAYPOINT || type == TEMP_HOLD_WAYPOINT || type == DATABASE_HOLD_WYPT;
}

} // namespace

CHoldPage::CHoldPage() : CMcduBasePage(kSourceRevision, kHeaderRevision)
{
    m_fieldTypes[5][0] = kFieldLink;
}

int CHoldPage::FplnPage() const
{
    return IsSecondary() ? kSecFplnPage : kFplnPage;
}

int CHoldPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr || m_route == nullptr)
        return pageId;
    // Set-up runs only on arrival from another page. Repeating it at each step would clear
    // m_temporary, and the hold it inserted could then be neither erased nor confirmed.
    if (GetPreviousPageId() != OwnPage())
        m_setUp = SetUp();
    if (key == 0)
        m_keyReleased = true;
    if (!m_setUp) {
        // Nothing to show: the lines of the page before go.
        SendTitle(McduText("", kWhite, true, 0, 0));
        SendLines(kMcduBlankLines, kWhite);
        return pageId;
    }

    SetScratchpad(scratchpad != nullptr ? scratchpad : "");
    CWayPoint* hold = FindHold();
    ShowScreen(hold);
    if (key == 0)
        return pageId;
    HandleFieldKey(key, hold);
    // The key changed the waypoint, but ShowScreen draws from the members, so they are read again
    // before the second drawing.
    if (hold != nullptr)
        FindHold();
    ShowScreen(m_hold);
    if (!m_keyReleased || (key != k6L && key != k6R))
        return pageId;
    // A hold that was there before the page opened is not temporary, so changes to it stay
    // whichever of the two keys is pressed.
    if (m_temporary && !IsSecondary()) {
        if (key == k6L)
            m_route->EraseTemporaryHold();
        else
            m_route->ConfirmTemporaryHold();
        m_temporary = false;
    }
    return FplnPage();
}

bool CHoldPage::SetUp()
{
    // Everything from the last visit is cleared first, so a failed set-up leaves no old hold
    // behind.
    m_hold = nullptr;
    m_temporary = false;
    m_revised = waypoint{};
    if (!m_route->GetWayPointData(m_fmcData->LatRevSlot, &m_revised)) {
        m_revised = waypoint{};
        return false;
    }
    // A hold is inserted only when the waypoint is neither part of a hold nor linked to one. On
    // the secondary plan it is not marked temporary, so the page shows the return prompt there.
    if (!IsHoldType(m_revised.type) && LinkedHold(m_route->AcquireWayPoint(m_revised.uniqueId)) == nullptr) {
        m_temporary = !IsSecondary();
        m_route->InsertHoldWayPoint(m_revised.uniqueId);
    }
    if (m_performance != nullptr)
        m_performance->ComputeTimeToExit();
    return true;
}

CWayPoint* CHoldPage::LinkedHold(CWayPoint* wayPoint)
{
    // A link of zero or less means no linked waypoint.
    if (wayPoint == nullptr || wayPoint->GetLinkedWaypoint() <= 0)
        return nullptr;
    // An erased hold leaves its id behind on the waypoint.
    CWayPoint* hold = m_route->AcquireWayPoint(wayPoint->GetLinkedWaypoint());
    return hold != nullptr && hold->IsHold() ? hold : nullptr;
}

CWayPoint* CHoldPage::FindHold()
{
    // The lookup goes by id every time, so a pointer from an earlier step is not relied on after
    // the route has changed. When nothing is found the other members keep old values, but
    // ShowScreen draws dashes for a null hold.
    CWayPoint* wayPoint = m_route->AcquireWayPoint(m_revised.uniqueId);
    m_hold = nullptr;
    if (wayPoint != nullptr)
        m_hold = IsHoldItself(m_revised.type) ? wayPoint : LinkedHold(wayPoint);
    if (m_hold == nullptr)
        return nullptr;
    m_magVar = m_hold->GetMagVar();
    m_inboundTrue = m_hold->GetHoldInboundCourse();
    // Magnetic is true less variation, brought back into the circle: 5 true with a variation of 10
    // gives -5, shown as 355.
    m_inboundMagnetic = Wrap360(m_inboundTrue - m_magVar);
    m_time = m_hold->GetHoldLegTime();
    m_distance = m_hold->GetHoldLegLength();
    BoundedCopy(m_turn, m_hold->GetHoldTurnText(), static_cast<int>(sizeof m_turn));
    m_changed = m_hold->IsHoldModified();
    return m_hold;
}

void CHoldPage::ShowScreen(const CWayPoint* hold)
{
    const FmcSharedData& d = *m_fmcData;
    if (m_revised.type == DATABASE_HOLD_WYPT)
        SendTitleAt(1, McduText("DATABASE HOLD AT", kWhite, true, 0, 0));
    else if (m_revised.type == HOLD_FIX_WAYPOINT)
        SendTitle(McduText("HOLD AT", kWhite, true, 0, 0));
    else
        SendTitleAt(1, McduText("COMPUTED HOLD AT", kWhite, true, 0, 0));
    char name[7];
    BoundedCopy(name, hold != nullptr ? hold->GetHoldName() : m_revised.ident, static_cast<int>(sizeof name));
    SendTitleText(McduText(name, kGreen, true, 0, 18));

    SendLines(kLabels, kWhite);
    char text[McduTextRecord::kTextSize];
    if (hold == nullptr) {
        SendText(McduText("---", kCyan, true, 0, 0));
        SendText(McduText("R", kCyan, true, 1, 0));
        SendText(McduText("---/---", kCyan, true, 2, 5));
        SendText(McduText("----  ----", kCyan, true, 4, 7));
    } else {
        // Adding 0.5 before the cut rounds to the nearest degree: 89.6 shows as 90.
        BoundedFormat(text, static_cast<int>(sizeof text), "%d",
                      McduTextFunctions::TruncatedInt(m_inboundMagnetic + 0.5));
        SendText(McduText(text, kCyan, true, 0, 0));
        SendText(McduText(m_turn, kCyan, true, 1, 0));
        // The slash stays at column 4, ahead of the distance, also for a ten-minute leg.
        BoundedFormat(text, static_cast<int>(sizeof text), "%3.1f/", m_time / 60.0);
        const int timeLength = static_cast<int>(std::strlen(text));
        // One minute gives "1.0/", four characters from column 1; ten minutes gives "10.0/", five
        // characters from column 0. Both end at column 4.
        SendText(McduText(text, kCyan, true, 2, timeLength > 4 ? 5 - timeLength : 1));
        BoundedFormat(text, static_cast<int>(sizeof text), "%3.1f", m_distance * Units::kNmPerMetreLegacy);
        SendText(McduText(text, kGreen, false, 2, 5));
        if (m_changed) {
            SendText(McduText("REVERT TO", kWhite, false, 1, 15, true));
            BoundedFormat(text, static_cast<int>(sizeof text), "%s}",
                          m_revised.type == DATABASE_HOLD_WYPT ? "DATABASE" : "COMPUTED");
            SendText(McduText(text, kGreen, true, 1, 15));
        }
        const bool fuelKnown = d.HoldExitFuel > kLeastExitFuel;
        if (fuelKnown)
            FormatTimeHhmm(text, sizeof text, d.HoldExitUtc);
        // The time must be sent before the fuel is formatted, because both use the same buffer.
        SendText(McduText(fuelKnown ? text : "----", kGreen, true, 4, 7));
        if (fuelKnown)
            BoundedFormat(text, static_cast<int>(sizeof text), "%3.1f", d.HoldExitFuel / kTonnesFrom);
        SendText(McduText(fuelKnown ? text : "----", kGreen, true, 4, 13));
    }
    if (m_temporary)
        ShowEraseInsertPrompt();
    else
        ShowReturnPrompt();
}

void CHoldPage::HandleFieldKey(int key, CWayPoint* hold)
{
    if (hold == nullptr)
        return;
    switch (key) {
    case k1L:
        ModifyInboundCourse(hold);
        break;
    case k2L:
        ModifyDirection(hold);
        break;
    case k3L:
        ModifyTime(hold);
        break;
    // The defaults are restored whether or not the REVERT TO prompt is showing.
    case k2R:
        hold->RestoreHoldDefaults();
        if (hold->IsHoldNext())
            m_route->InitialiseHoldPatern(hold);
        break;
    default:
        break;
    }
}

void CHoldPage::ModifyInboundCourse(CWayPoint* hold)
{
    if (!m_scratchpad.hasText)
        return;
    if (!ReadScratchpadInteger(m_scratchpad) || m_scratchpad.integerValue > 360) {
        ShowFormatError();
        return;
    }
    // The entry is magnetic and the hold stores a true course. An entry of 90 with a variation of
    // 2.6 gives 93.1 and is stored as 93; 358 with a variation of 5 gives 363, which wraps to 3.
    const double variation = m_world.ComputeMagVar(hold->GetLatitude(), hold->GetLongitude());
    const int course = McduTextFunctions::TruncatedInt(
        Wrap360(McduTextFunctions::TruncatedInt(m_scratchpad.integerValue + variation + 0.5)));
    hold->SetHoldInboundCourse(course);
    // A hold that is not next only stores the new course; its pattern is not rebuilt here.
    if (hold->IsHoldNextAndKnown()) {
        m_route->InitialiseHoldPatern(hold);
        LogMessagef("CHoldPage::ModifyInbndCrs->with new course of %d", m_scratchpad.integerValue);
    }
}

void CHoldPage::ModifyDirection(CWayPoint* hold)
{
    if (!m_scratchpad.hasText)
        return;
    const char* text = m_scratchpad.text;
    // Only a single L or R passes, so the first character alone settles the direction below.
    if (std::strcmp(text, "L") != 0 && std::strcmp(text, "R") != 0) {
        ShowFormatError();
        return;
    }
    hold->SetHoldTurnLeft(text[0] == 'L');
    if (hold->IsHoldNext()) {
        m_route->InitialiseHoldPatern(hold);
        LogMessagef("CHoldPage::ModifyDirection->with new time of %c", text[0]);
    }
}

void CHoldPage::ModifyTime(CWayPoint* hold)
{
    if (!m_scratchpad.hasText)
        return;
    if (!ReadDecimalField(m_scratchpad)) {
        ShowFormatError();
        return;
    }
    // The entry is in minutes and both limits are allowed: 0.5 gives 30 s and 10 gives 600 s,
    // while 0.4 gives 24 s and is too short and 10.1 gives 606 s and is too long.
    const double seconds = m_scratchpad.decimalValue * 60.0;
    if (seconds < kShortestLeg) {
        ShowMessage("TOO SHORT A HOLD", kWhiteMessage);
        return;
    }
    if (seconds > kLongestLeg) {
        ShowMessage("TOO LONG A HOLD", kWhiteMessage);
        return;
    }
    hold->SetHoldLegTime(seconds);
    if (hold->IsHoldNext()) {
        m_route->InitialiseHoldPatern(hold);
        LogMessagef("CHoldPage::ModifyTime->with new time of %d", McduTextFunctions::TruncatedInt(seconds));
    }
}
