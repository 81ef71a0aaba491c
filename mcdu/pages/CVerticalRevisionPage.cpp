/*
 * Runs the vertical revision of one waypoint as a repeated step: Update copies the waypoint's
 * current record, lets EnterField act on the line key, redraws the screen and last asks PageLink
 * where to go. The waypoint is remembered by id, because its slot can shift while the page is
 * open. Constraints go straight to the route manager and the constant-Mach segment lives in the
 * shared FMC data, but a typed speed limit waits in m_speedLimit until 6L or 6R hands it over. The
 * record's phase decides what is drawn and which wind page 5L opens.
 */
#include "mcdu/pages/CVerticalRevisionPage.h"

#include "core/Limiters.h"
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

constexpr const char* kRevision =
    "%Z% KW-P-00001-02 ZZ-MCDU-036 VerticalRevisionPage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision =
    "%Z% KW-P-00001-02 ZZ-MCDU-036 VerticalRevisionPage.h $Revision: 1.1 $";

using namespace McduColours;
using namespace McduLineKeys;

constexpr int kTitleColumn = 4; // "VERT REV AT" ends before the ident
constexpr int kIdentColumn = 16;
constexpr int kIdentSize = 10;

constexpr double kMinMach = 0.6;
constexpr double kMaxMach = 0.86;
// These two limits keep the extra fuel within five characters: "%4.1f" gives "999.9" at one end
// and "-99.9" at the other.
constexpr double kMaxExtraFuel = 999.9;
constexpr double kMinExtraFuel = -99.9;
constexpr int kMaxAltitudeError = 99999; // ft; keeps the field on the line

const char kMachFormatHelp[] =
    "Expected Entry of .NN/XXX where .NN is Mach number and XXX the end Const Mach waypoint";

// Rows go in pairs, label row then field row, so line key n sits at row 2n - 1: RTA> in row 3
// belongs to 2R, and row 9 holds the links of 5L and 5R.
const char kLabels[12][CMcduBasePage::kLineSize] = {
    " EFOB=      EXTRA=      ", "                        ", //
    "                        ", "                    RTA>", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "<WIND         STEP ALTS>", //
    "                        ", "                        ",
};

// Tests a range of codes, so it relies on the order of the constraint enumerators; a code inserted
// between the two ends would count as a speed constraint.
bool IsSpeedConstraint(int code)
{
    return code >= SPD_ABOVE_ALT && code <= SPD_CSTR;
}

// Two separate ranges count, the plain altitude codes and those from CSTR_UNABLE to SPD_BELOW_ALT.
// Like the speed test, it depends on the enumerator order.
bool ShowsAltitudeConstraint(int code)
{
    return (code >= ABOVE_ALT && code <= BELOW_ALT) || (code >= CSTR_UNABLE && code <= SPD_BELOW_ALT);
}

// POF_CLIMB_LEVEL is left out on purpose of the screen choice: UpdatePage shows it the cruise
// block, while PageLink adds it back for the climb wind page.
bool IsClimbPhase(int phase)
{
    return phase == POF_TAKEOFF || phase == POF_RUNWAY || phase == POF_CLIMB;
}

bool IsDescentPhase(int phase)
{
    return phase == POF_DESCENT || phase == POF_APPROACH || phase == POF_DESCENT_LEVEL;
}

// Half a knot is added before the cast drops the fraction, so 249.6 becomes 250.1 and shows as
// 250. The clamp has to come before the cast, since converting a double outside the range of int
// is undefined.
int Knots(double metresPerSecond)
{
    return static_cast<int>(Clamp(-99999.0, metresPerSecond * Units::kKnotsPerMpsLegacy + 0.5, 99999.0));
}

} // namespace

CVerticalRevisionPage::CVerticalRevisionPage() : CMcduBasePage(kRevision, kHeaderRevision)
{
    m_fieldTypes[1][1] = kFieldLink; // 2R
    m_fieldTypes[4][0] = kFieldLink; // 5L
    m_fieldTypes[4][1] = kFieldLink; // 5R
    m_fieldTypes[5][0] = kFieldLink; // 6L
    m_fieldTypes[5][1] = kFieldLink; // 6R
}

int CVerticalRevisionPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr || m_route == nullptr)
        return pageId;
    const char* typed = scratchpad != nullptr ? scratchpad : "";

    // Coming from another page starts a new revision: the links, the pending limit and the
    // waypoint id are set here and then hold for as long as the page stays open.
    if (GetPreviousPageId() != pageId) {
        // The values follow the member order of Links, climb, cruise, descent, F-PLN, STEP ALTS,
        // so 88 is the cruise wind page and 87 the descent one.
        if (IsSecondary())
            m_links = {86, 88, 87, 78, 101};
        else
            m_links = {61, 63, 62, 26, 51};
        // A limit typed on an earlier visit but not confirmed is dropped, so that it can't be
        // handed over from another waypoint's page.
        m_speedLimit.entered = false;
        m_limitPromptShown = false;
        waypoint wpt{};
        // The slot is used just this once, to find the id. An empty slot gives -1, which ends each
        // later step before keys or drawing.
        m_waypointId = m_route->GetWayPointData(m_fmcData->VertRevSlot, &wpt) ? wpt.uniqueId : -1;
    }
    // The pointer look-up logs a missing waypoint once, not at every step.
    const CWayPoint* revised = m_waypointId >= 0 ? m_route->AcquireWayPoint(m_waypointId) : nullptr;
    if (revised == nullptr || !revised->GetRecord(&m_waypoint))
        return pageId;

    // Keys come before drawing, so an entry is on the screen in the same step. The handlers still
    // see m_waypoint as it was copied before the entry.
    EnterField(key, typed);
    UpdatePage();
    ComputePageData();
    SetScratchpad(typed);

    int next = pageId;
    // A link acts on the first step of a key press. EnterField has no such gate and runs again
    // while the key is held, so its actions must stand being repeated.
    if (m_keyReleased)
        next = PageLink(key, pageId);
    m_keyReleased = key == 0;
    if (m_side >= 0 && m_side < 2)
        m_fmcData->SlewArrowRequest[m_side] = true;
    return next;
}

// ---- Keys ------------------------------------------------------------------

bool CVerticalRevisionPage::IsClrEntry() const
{
    // The side is checked before it indexes ClearSet; the order of the conditions matters.
    return IsScratchpadClr() && m_side >= 0 && m_side < 2 && m_fmcData->ClearSet[m_side];
}

void CVerticalRevisionPage::EnterField(int key, const char* typed)
{
    // The revised waypoint may have moved since the page was opened.
    const int slot = m_route->GetWayPointSlot(m_waypointId);
    switch (key) {
    case k2L:
        EnterSpeedLimit(typed);
        break;
    case k3L:
        if (IsClrEntry()) {
            // A clear entry is tested first, as the CLR text would otherwise be parsed as a speed.
            m_route->ClearSpdConstraint(slot);
            ClearScratchpad();
        } else {
            EnterSpeedConstraint(slot);
        }
        break;
    case k3R:
        if (IsClrEntry()) {
            m_route->ClearAltConstraint(slot);
            ClearScratchpad();
        } else {
            EnterAltitudeConstraint(slot);
        }
        break;
    case k4L:
        if (IsClrEntry()) {
            ClearConstantMach();
            // The segment takes entries in the cruise phase alone, while CLR above works in any
            // phase.
            ClearScratchpad();
        } else if (Phase() == POF_CRUISE && !McduTextFunctions::IsEmpty(typed)) {
            EnterConstantMach(typed);
            // The performance manager is optional. When bound it applies the segment after each
            // attempt, including one that was refused and left the segment as it was.
            if (m_performance != nullptr)
                m_performance->ApplySpeedSegment();
        }
        break;
    case k4R:
        if (Phase() == POF_CRUISE && !McduTextFunctions::IsEmpty(typed)) {
            EnterConstantMachEnd(typed);
            if (m_performance != nullptr)
                m_performance->ApplySpeedSegment();
        }
        break;
    case k6L:
        // Without a prompt on the screen 6L is just the return link, and the pending limit is left
        // alone. With it, the limit is handed over here and PageLink then leaves for F-PLN in the
        // same step.
        if (m_speedLimit.entered && m_limitPromptShown)
            HandOverSpeedLimit(m_fmcData->ClimbSpeedLimitEntry);
        break;
    case k6R:
        if (m_speedLimit.entered && m_limitPromptShown)
            HandOverSpeedLimit(m_fmcData->DescentSpeedLimitEntry);
        break;
    default:
        break;
    }
}

// Returns pageId where a key leads nowhere, which keeps this page up. RTA is the same page for
// both plans; the other targets come from m_links.
int CVerticalRevisionPage::PageLink(int key, int pageId) const
{
    switch (key) {
    case k2R:
        return kRtaPageId;
    case k5L:
        if (IsClimbPhase(Phase()) || Phase() == POF_CLIMB_LEVEL)
            return m_links.climbWind;
        if (Phase() == POF_CRUISE)
            return m_links.cruiseWind;
        if (IsDescentPhase(Phase()))
            return m_links.descentWind;
        return pageId;
    case k5R:
        return m_links.stepAlts;
    case k6L:
    case k6R:
        return m_links.flightPlan;
    default:
        return pageId;
    }
}

void CVerticalRevisionPage::HandOverSpeedLimit(FmcSpeedLimitEntry& entry)
{
    entry = {true, m_speedLimit.speed, true, m_speedLimit.altitude};
    // Dropping the entry at once keeps a held key from handing the same limit over again.
    m_speedLimit.entered = false;
}

void CVerticalRevisionPage::EnterSpeedLimit(const char* typed)
{
    if (McduTextFunctions::IsEmpty(typed))
        return;
    // The typed text is wrapped in a local record because the parser takes a ScratchpadRecord.
    ScratchpadRecord record{};
    BoundedCopy(record.text, typed, sizeof record.text);
    record.hasText = true;
    double speed = 0.0;
    AltitudeConstraintEntry altitude{};
    // A refused entry returns before the assignment, so a limit already waiting stays as it was.
    if (!ParseSpeedAltEntry(record, speed, altitude))
        return;
    m_speedLimit = {speed, altitude.altitude, true};
}

void CVerticalRevisionPage::EnterSpeedConstraint(int slot)
{
    if (!m_scratchpad.hasText)
        return;
    double speed = 0.0;
    if (GetSpeedOrMachEntry(m_scratchpad, speed))
        m_route->UpdateTgtSpd(slot, speed);
}

void CVerticalRevisionPage::EnterAltitudeConstraint(int slot)
{
    if (!m_scratchpad.hasText)
        return;
    AltitudeConstraintEntry entry{};
    // The altitude parser is given the altitude half of a SPD/ALT text, so a typed "FL200" is
    // passed as "/FL200". The copy starts one character in and its size is one less to match.
    entry.source[0] = '/';
    BoundedCopy(entry.source + 1, m_scratchpad.text, sizeof entry.source - 1);
    if (GetAltitudeConstraint(entry))
        m_route->SetTgtAltConstraint(slot, entry.altitude, entry.plus, entry.minus);
}

// ---- Constant-Mach segment -------------------------------------------------

void CVerticalRevisionPage::ClearConstantMach()
{
    // The segment is held twice, as the typed entry in the shared data and as marks in the route.
    // Both must go, or ShowConstantMach and the route would disagree.
    m_fmcData->ConstantMach = ConstantMachEntry{};
    m_route->ClearCms();
}

bool CVerticalRevisionPage::CheckMachRange(const char* text, double mach)
{
    // Both limits are themselves refused: .61 passes, .6 does not.
    if (mach > kMinMach && mach < kMaxMach)
        return true;
    SendHelpMessagef("Mach entry out of range. should be %f to %f", kMinMach, kMaxMach);
    ShowMessage("ENTRY OUT OF RANGE", 0);
    LogMessagef("CVerticalRevisionPage::EnterConstantMach->Mach out of range %s", text);
    return false;
}

bool CVerticalRevisionPage::IsCruiseWaypoint(const char* name)
{
    if (m_route->FindCruiseWayPoint(name))
        return true;
    SendHelpMessagef("Waypoint %s is either not in the flight plan or is not a cruise segment waypoint",
                     name);
    ShowNotAllowed();
    return false;
}

void CVerticalRevisionPage::EnterConstantMach(const char* typed)
{
    const ConstantMachEntry& segment = m_fmcData->ConstantMach;
    // The first entry sets Mach and start together, so later ones take the change path until CLR
    // resets the segment.
    if (!segment.machSet && !segment.startSet)
        EnterFirstConstantMach(typed);
    else
        ChangeConstantMach(typed);
}

// Takes a Mach with an optional start waypoint. Nothing is stored until both have passed their
// checks, so ".80" with an unknown waypoint leaves the segment unset.
void CVerticalRevisionPage::EnterFirstConstantMach(const char* text)
{
    ConstantMachEntry& segment = m_fmcData->ConstantMach;
    double mach = 0.0;
    if (!McduTextFunctions::GetSlashFieldDouble(text, mach, 0)) {
        SendHelpMessage(kMachFormatHelp);
        ShowFormatError();
        return;
    }
    if (!CheckMachRange(text, mach))
        return;
    char name[kIdentSize + 1] = {};
    const bool named = McduTextFunctions::GetSlashFieldText(text, name, kIdentSize + 1, 1);
    if (named && !IsCruiseWaypoint(name))
        return;
    if (named) {
        BoundedCopy(segment.start, name, sizeof segment.start);
        segment.startSet = true;
    }
    segment.mach = mach;
    segment.machSet = true;
    // ".80" alone starts the segment at the revised waypoint; ".80/ABC" has already set ABC above.
    if (!segment.startSet) {
        BoundedCopy(segment.start, m_waypoint.ident, sizeof segment.start);
        segment.startSet = true;
    }
}

// Changes the Mach, the start, or both: ".82" alters the Mach, "/ABC" or "ABC" the start, and
// ".82/ABC" both. The Mach is stored before the name is checked, so it stays changed even if the
// waypoint is then refused.
void CVerticalRevisionPage::ChangeConstantMach(const char* text)
{
    ConstantMachEntry& segment = m_fmcData->ConstantMach;
    const bool single = McduTextFunctions::HasSingleSlash(text);
    if (text[0] == '.') {
        double mach = 0.0;
        if (McduTextFunctions::GetSlashFieldDouble(text, mach, 0)) {
            if (!CheckMachRange(text, mach))
                return;
            segment.mach = mach;
            segment.machSet = true;
        }
    }
    // A Mach without a slash carries no name; going on would read ".82" itself as a waypoint.
    if (text[0] == '.' && !single)
        return;
    char name[kIdentSize + 1] = {};
    // With one slash the name is the second field, without it the first.
    if (!McduTextFunctions::GetSlashFieldText(text, name, kIdentSize + 1, single ? 1 : 0))
        return;
    if (!IsCruiseWaypoint(name))
        return;
    BoundedCopy(segment.start, name, sizeof segment.start);
    segment.startSet = true;
}

void CVerticalRevisionPage::EnterConstantMachEnd(const char* typed)
{
    // The end may be typed before a Mach is set. It is stored then, but shown once there is a
    // Mach.
    if (!IsCruiseWaypoint(typed))
        return;
    ConstantMachEntry& segment = m_fmcData->ConstantMach;
    BoundedCopy(segment.end, typed, sizeof segment.end);
    segment.endSet = true;
}

// ---- Screen ----------------------------------------------------------------

void CVerticalRevisionPage::UpdatePage()
{
    ShowTitle();
    SendLines(kLabels, kWhite);
    // Drawn ahead of the prediction check because it has its own dashes for that case.
    ShowFuel();
    if (m_fmcData->PredictionsUnavailable)
        return;
    // A runway has no constraint or segment fields here, just the climb limit. The return also
    // skips ShowPrompts.
    if (m_waypoint.type == RUNWAY_WAYPOINT || m_waypoint.type == END_RWY_WAYPOINT) {
        ShowSpeedLimit(true);
        return;
    }
    if (IsClimbPhase(Phase()) || IsDescentPhase(Phase())) {
        ShowSpeedLimit(IsClimbPhase(Phase()));
        ShowSpeedConstraint();
        ShowAltitudeConstraint();
    } else if (Phase() == POF_CRUISE || Phase() == POF_CLIMB_LEVEL) {
        ShowConstantMach();
    }
    ShowPrompts();
}

void CVerticalRevisionPage::ShowTitle()
{
    SendTitleAt(kTitleColumn, McduText("VERT REV AT", kWhite, true, 0, 0));
    char ident[sizeof m_waypoint.ident + 1];
    BoundedCopy(ident, m_waypoint.ident, static_cast<int>(sizeof ident));
    SendTitleText(McduText(ident, IsSecondary() ? kWhite : kGreen, true, 0, kIdentColumn));
}

void CVerticalRevisionPage::ShowFuel()
{
    ShowWaypointEfob(0, 6, true, WaypointReference{m_waypointId, 0});
    char text[McduTextRecord::kTextSize];
    if (m_fmcData->PredictionsUnavailable)
        BoundedCopy(text, "----", sizeof text);
    else
        BoundedFormat(text, sizeof text, "%4.1f",
                      Clamp(kMinExtraFuel, ToDisplayWeight(m_fmcData->ExtraFuel / 1000.0), kMaxExtraFuel));
    SendText(McduText(text, kGreen, false, 0, 18, true));
}

void CVerticalRevisionPage::ShowSpeedLimit(bool climb)
{
    SendText(McduText(climb ? "CLB SPD LIM" : "DSC SPD LIM", kCyan, false, 1, 1, true));
    double speed = 0.0;
    double altitude = 0.0;
    // A pending entry takes the place of the limit in force, whichever of the two the label names,
    // so the pilot sees what *CLB or DES* would hand over.
    if (m_speedLimit.entered) {
        speed = m_speedLimit.speed;
        altitude = m_speedLimit.altitude;
    } else {
        const FmcSpeedLimit& limit = climb ? m_fmcData->ClimbSpeedLimit : m_fmcData->DescentSpeedLimit;
        speed = limit.Speed;
        altitude = limit.Altitude;
    }
    // Rounds to tens of feet: 10006 ft gives 1001.1, cut to 1001 and shown as 10010. The clamp
    // works on the tens, before the cast.
    const int feet =
        static_cast<int>(Clamp(0.0, (altitude * Units::kFeetPerMetreLegacy + 5.0) / 10.0, 99999.0)) * 10;
    char text[McduTextRecord::kTextSize];
    BoundedFormat(text, sizeof text, "%d/%d", Knots(speed), feet);
    SendText(McduText(text, kGreen, true, 1, 0));
}

void CVerticalRevisionPage::ShowSpeedConstraint()
{
    SendText(McduText("SPD CSTR", kCyan, false, 2, 1, true));
    if (!IsSpeedConstraint(m_waypoint.constraint)) {
        SendText(McduText("*[  ]", kCyan, true, 2, 0));
        return;
    }
    char text[McduTextRecord::kTextSize];
    const double speed = m_waypoint.targetSpeed;
    // Values up to 1.0 are Mach numbers, printed as hundredths after a point; larger ones are
    // metres per second.
    if (speed > 1.0)
        BoundedFormat(text, sizeof text, "%03d", Knots(speed));
    else
        BoundedFormat(text, sizeof text, ".%2d", McduTextFunctions::TruncatedInt(speed * 100.0));
    SendText(McduText(text, kMagenta, true, 2, 0));
}

void CVerticalRevisionPage::ShowAltitudeConstraint()
{
    SendText(McduText("ALT CSTR", kCyan, false, 2, 15, true));
    if (!ShowsAltitudeConstraint(m_waypoint.constraint)) {
        SendText(McduText("*[  ]", kCyan, true, 2, 18));
    } else {
        const double altitude = m_waypoint.targetAltitude;
        // The added half foot matters for flight levels too: 23999.9 ft becomes 24000 and FL240,
        // where a plain cast would give FL239.
        const int feet = static_cast<int>(Clamp(0.0, altitude * Units::kFeetPerMetreLegacy + 0.5, 99999.0));
        char text[McduTextRecord::kTextSize];
        // Both altitudes are compared in the stored unit, before the conversion to feet.
        if (altitude > m_fmcData->TransitionAltitude)
            BoundedFormat(text, sizeof text, "FL%03d", feet / 100);
        else
            BoundedFormat(text, sizeof text, "% 5d", feet);
        SendText(McduText(text, kMagenta, true, 2, 18));
    }

    // The miss is read from the waypoint itself and not from the copied record, and the pointer is
    // checked again before use.
    CWayPoint* w = m_route->AcquireWayPoint(m_waypointId);
    if (w == nullptr || !CPerformanceManager::HasAltitudeConstraint(*w))
        return;
    SendText(McduText("ALT ERROR", kCyan, false, 3, 15, true));
    char text[McduTextRecord::kTextSize];
    const double error = Clamp(-double(kMaxAltitudeError), w->GetAltitudeMiss() * Units::kFeetPerMetreLegacy,
                               double(kMaxAltitudeError));
    BoundedFormat(text, sizeof text, "%d", static_cast<int>(error));
    SendText(McduText(text, kGreen, true, 3, 18));
}

void CVerticalRevisionPage::ShowConstantMach()
{
    const ConstantMachEntry& segment = m_fmcData->ConstantMach;
    SendText(McduText("MACH/START WPT", kWhite, false, 3, 0, true));
    char ident[sizeof m_waypoint.ident + 1];
    BoundedCopy(ident, m_waypoint.ident, static_cast<int>(sizeof ident));
    char text[McduTextRecord::kTextSize];
    if (segment.machSet) {
        BoundedFormat(text, sizeof text, "%4.3f", Clamp(0.0, segment.mach, 9.0));
        SendText(McduText(text, kGreen, true, 3, 0));
    } else {
        BoundedFormat(text, sizeof text, "*[  ]/%s", ident);
        SendText(McduText(text, kCyan, false, 3, 0));
    }
    if (segment.startSet) {
        char stored[sizeof segment.start + 1];
        BoundedCopy(stored, segment.start, static_cast<int>(sizeof stored));
        // The name marked in the route has priority; the typed start is the fallback when the
        // route returns none.
        const char* marked = m_route->GetCmsStartName();
        BoundedFormat(text, sizeof text, "/%s", marked != nullptr ? marked : stored);
        SendText(McduText(text, kGreen, true, 3, 4));
    }
    if (!segment.machSet)
        return;
    SendText(McduText("END WPT", kWhite, false, 3, 16, true));
    if (segment.endSet)
        SendText(McduText(m_route->GetCmsEndName(), kGreen, true, 3, 16));
    else
        SendText(McduText("@@@@@@@", kAmber, false, 3, 16));
}

void CVerticalRevisionPage::ShowPrompts()
{
    // Remembers that *CLB and DES* are really on the screen, which the 6L and 6R handlers demand
    // before they hand a limit over.
    m_limitPromptShown = m_speedLimit.entered;
    if (!m_speedLimit.entered) {
        ShowReturnPrompt();
        return;
    }
    SendText(McduText("*CLB", kAmber, true, 5, 0));
    SendText(McduText("DES*", kAmber, true, 5, 20));
}
