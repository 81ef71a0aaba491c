#include "mcdu/pages/CRtaPage.h"
#include "core/Units.h"
#include "core/record/McduKeyRecord.h"

#include "core/TextFunctions.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "fmc/CPerformanceManager.h"
#include "mcdu/pages/McduPageText.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 RtaPage.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 RtaPage.h $Revision: 1.1 $";

using namespace McduColours;
using namespace McduLineKeys;

constexpr int kPreflight = 1;
constexpr int kConstraintAt = 2;
constexpr int kConstraintAtOrBefore = 3;
constexpr int kConstraintAtOrAfter = 4;
constexpr int kDay = 86400;          // s
constexpr int kMaxShownError = 3559; // s, 59:19
constexpr int kIdentLength = 9;

// Waypoint types an RTA may be set at: SID, STAR, standard, hold fix, crossing
// and computed waypoints, and any number outside the known types.
bool TakesRta(int type)
{
    switch (type) {
    case 0:
    case 2:
    case 6:
    case 22:
    case 23:
        return true;
    default:
        return type < 1 || type > 33;
    }
}

// 00:00:00 UTC of the day of a time.
long long DayStart(long long time)
{
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm fields{};
    if (gmtime_r(&t, &fields) == nullptr)
        return time;
    return time - (fields.tm_hour * 3600LL + fields.tm_min * 60LL + fields.tm_sec);
}

int ClampToInt(long long value)
{
    if (value > 2147483647LL)
        return 2147483647;
    if (value < -2147483647LL)
        return -2147483647;
    return static_cast<int>(value);
}

char SignCharacter(int sign)
{
    return sign > 0 ? '+' : sign < 0 ? '-' : ' ';
}

int WholePart(double value)
{
    return value > -2.0e9 && value < 2.0e9 ? static_cast<int>(value) : 0;
}

} // namespace

CRtaPage::CRtaPage() : CMcduBasePage(kSourceRevision, kHeaderRevision)
{
    m_fieldTypes[5][1] = kFieldLinkAlways;
}

// ---- The record ------------------------------------------------------------

void CRtaPage::ResetRecord()
{
    RtaRequest& rta = m_fmcData->Rta;
    rta.waypointEntered = false;
    rta.timeEntered = false;
    rta.ettEntered = false;
    rta.targetTime = 0;
    rta.spare = 0;
    rta.ettTime = 0;
    rta.eta = 0;
    rta.waypointUniqueId = -1;
    rta.constraint = kConstraintAt;
    rta.rtaText[0] = '\0';
}

CWayPoint* CRtaPage::RtaWaypoint()
{
    if (m_route == nullptr || m_fmcData == nullptr || !m_fmcData->Rta.waypointEntered)
        return nullptr;
    return m_route->AcquireWayPoint(m_fmcData->Rta.waypointUniqueId);
}

void CRtaPage::DeleteRta()
{
    if (m_fmcData == nullptr)
        return;
    if (CWayPoint* old = RtaWaypoint())
        old->ClearRta();
    ResetRecord();
    if (m_performance != nullptr) {
        m_performance->ClearRta();
        m_performance->RequestUpdate();
    }
}

void CRtaPage::CheckRta()
{
    if (m_fmcData == nullptr || !m_fmcData->Rta.timeEntered)
        return;
    CWayPoint* w = RtaWaypoint();
    if (w == nullptr || w->HasRta())
        return;
    ResetRecord();
    if (m_performance != nullptr) {
        m_performance->ClearRta();
        m_performance->RequestUpdate();
    }
}

// ---- Entries ---------------------------------------------------------------

void CRtaPage::EnterWaypoint(const char* ident)
{
    RtaRequest& rta = m_fmcData->Rta;
    const int slot = m_route != nullptr ? m_route->FindWayPointSlot(ident) : -1;
    CWayPoint* w = slot >= 0 ? m_route->GetWayPoint(slot) : nullptr;
    if (w == nullptr) {
        SendHelpMessagef("Waypoint >%s< not in the flight plan ", ident);
        ShowNotAllowed();
        return;
    }
    if (!TakesRta(w->GetType())) {
        SendHelpMessagef("Waypoint >%s< of type %s not allowed for RTA", w->GetName(), w->GetTypeText());
        ShowNotAllowed();
        return;
    }
    if (rta.waypointEntered) {
        SetScratchpadMessage("RTA DELETED");
        DeleteRta();
    }
    CopyTextN(rta.waypointText, ident, kIdentLength, static_cast<int>(sizeof rta.waypointText));
    rta.waypointEntered = true;
    rta.waypointUniqueId = m_route->GetUniqueIdOfSlot(slot);
}

void CRtaPage::EnterRtaTime(const char* text)
{
    RtaRequest& rta = m_fmcData->Rta;
    TimeEntry time{};
    if (!rta.waypointEntered || !GetTime(text, time))
        return;
    rta.constraint = time.sign > 0   ? kConstraintAtOrAfter
                     : time.sign < 0 ? kConstraintAtOrBefore
                                     : kConstraintAt;
    BoundedFormat(rta.rtaText, sizeof rta.rtaText, "%c%02d:%02d:%02d", SignCharacter(time.sign), time.hours,
                  time.minutes, time.seconds);
    rta.timeEntered = true;

    CWayPoint* w = RtaWaypoint();
    if (w == nullptr)
        return;
    // The entered time on the ETA's day or the day after, whichever is nearer the ETA.
    const long long eta = w->GetPredictedUtc();
    const long long sameDay = DayStart(eta) + time.totalSeconds;
    const long long nextDay = sameDay + kDay;
    const long long target = std::llabs(nextDay - eta) <= std::llabs(sameDay - eta) ? nextDay : sameDay;
    rta.targetTime = ClampToInt(target);
    w->SetRta(rta.targetTime, rta.constraint);
    if (m_performance != nullptr) {
        m_performance->SetRta(rta);
        m_performance->RequestUpdate();
    }
}

void CRtaPage::EnterEtt(const char* text)
{
    RtaRequest& rta = m_fmcData->Rta;
    TimeEntry time{};
    if (m_fmcData->FmsPhase != kPreflight || !GetTime(text, time))
        return;
    const long long now = m_fmcData->CurrentUtc;
    long long ett = DayStart(now) + time.totalSeconds;
    if (std::llabs(ett - now) > kDay)
        ett += kDay;
    rta.ettTime = ClampToInt(ett);
    BoundedFormat(rta.ettText, sizeof rta.ettText, "%c%02d:%02d:%02d", SignCharacter(time.sign), time.hours,
                  time.minutes, time.seconds);
    rta.ettEntered = true;
}

// ---- Screen ----------------------------------------------------------------

int CRtaPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    const char* typed = scratchpad != nullptr ? scratchpad : "";
    if (!IsInitialised()) {
        // A block that never held a request takes the empty request's values.
        if (!m_fmcData->Rta.waypointEntered)
            ResetRecord();
        m_initialised = true;
    }
    SendTitle(McduText("RTA", kWhite, true, 0, 0));
    SendLines(kMcduBlankLines, kWhite);
    UpdatePage();
    SetScratchpad(typed);

    if (key == k1L && typed[0] != '\0')
        EnterWaypoint(typed);
    if (key == k1R)
        EnterRtaTime(typed);
    if (key == k6R)
        EnterEtt(typed);
    const int result = key == k6L && m_keyReleased ? kFlightPlanPageId : pageId;
    m_keyReleased = key == 0;
    return result;
}

void CRtaPage::ShowManagedSpeed()
{
    const FmcSharedData& d = *m_fmcData;
    double speed = 0.0;
    double mach = 0.0;
    switch (d.FmsPhase) {
    case 1:
    case 2:
    case 3:
    case 7:
        speed = d.ManagedClimbSpeed;
        mach = d.ManagedClimbMach;
        break;
    case 4:
        speed = d.ManagedCruiseSpeed;
        mach = d.ManagedCruiseMach;
        break;
    case 5:
    case 6:
        speed = d.ManagedDescentSpeed;
        mach = d.ManagedDescentMach;
        break;
    default:
        break;
    }
    char text[McduTextRecord::kTextSize];
    if (speed > 1.0) {
        BoundedFormat(text, sizeof text, "%3d/", WholePart(speed * Units::kKnotsPerMpsLegacy));
        SendText(McduText(text, kCyan, false, 1, 1));
    }
    BoundedFormat(text, sizeof text, ".%2d", WholePart(mach * 100.0));
    SendText(McduText(text, kCyan, false, 1, 5));
}

void CRtaPage::UpdatePage()
{
    if (m_fmcData == nullptr)
        return;
    RtaRequest& rta = m_fmcData->Rta;
    char text[McduTextRecord::kTextSize];
    CWayPoint* w = RtaWaypoint();

    SendText(McduText(rta.waypointEntered ? "AT       DIST     RTA" : "AT", kWhite, false, 0, 1, true));
    if (rta.waypointEntered) {
        char ident[sizeof rta.waypointText + 1] = {};
        std::memcpy(ident, rta.waypointText, sizeof rta.waypointText);
        SendText(McduText(ident, kCyan, true, 0, 1));
    } else {
        SendText(McduText("[     ]", kCyan, true, 0, 1));
    }
    if (w != nullptr && w->GetDistanceFromAircraft() >= 0.0) {
        BoundedFormat(text, sizeof text, "% 5d",
                      WholePart(w->GetDistanceFromAircraft() * Units::kNmPerMetreLegacy));
        SendText(McduText(text, kCyan, true, 0, 9));
    }
    if (rta.timeEntered) {
        char shown[sizeof rta.rtaText + 1] = {};
        std::memcpy(shown, rta.rtaText, sizeof rta.rtaText);
        SendText(McduText(shown, kGreen, true, 0, 15));
    } else if (rta.waypointEntered) {
        SendText(McduText("[     ]*", kCyan, true, 0, 16));
    }

    ShowManagedSpeed();
    if (w != nullptr) {
        SendText(McduText("ETA", kWhite, false, 1, 19, true));
        rta.eta = w->GetPredictedUtc();
        SendText(McduText(rta.eta != 0 ? FormatUtcHhMmSs(rta.eta) : "-----", kGreen, false, 1, 16));
    }

    SendText(McduText(m_fmcData->SpeedModeManaged ? "MANAGED" : "SELECTED", kCyan, true, 2, 0));
    if (w != nullptr && w->HasRta() && !w->IsRtaWithinTolerance()) {
        SendText(McduText("RTA ERROR", kWhite, false, 2, 15, true));
        const int error = w->GetRtaError();
        int shown = error < 0 ? -error : error;
        if (shown > kMaxShownError)
            shown = kMaxShownError;
        char minutes[8];
        BoundedFormat(minutes, sizeof minutes, "%02d:%02d", shown / 60, shown % 60);
        BoundedFormat(text, sizeof text, "%c%s", error < 0 ? '-' : '+', minutes);
        SendText(McduText(text, kAmber, false, 2, 17));
    }

    const bool preflight = m_fmcData->FmsPhase == kPreflight;
    SendText(McduText(preflight ? "ETT" : "UTC", kWhite, false, 5, 19, true));
    if (!preflight) {
        SendText(McduText(FormatUtcHhMmSs(m_fmcData->CurrentUtc), kGreen, true, 5, 16));
    } else if (rta.ettEntered) {
        char shown[sizeof rta.ettText + 1] = {};
        std::memcpy(shown, rta.ettText, sizeof rta.ettText);
        SendText(McduText(shown, kMagenta, true, 5, 15));
    } else {
        SendText(McduText("[     ]*", kCyan, true, 5, 16));
    }
}
