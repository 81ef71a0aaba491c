/*
 * Runs one step of the cruise performance page and returns the id of the page to show next. Each
 * step first settles a mode from the flight phase and the step-altitude table; that mode then
 * decides which prompts are drawn and what 6L and 6R do, so it must be chosen before drawing and
 * key handling. The preselected speed, the cost index and the step table live in the shared FMC
 * data, while the armed approach prompt is kept in the page. In the descent phase the page hands
 * over to the descent page without drawing.
 */
#include "mcdu/pages/CCrzPage.h"
#include "core/record/McduKeyRecord.h"

#include "core/FmsPhases.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "mcdu/pages/McduPageText.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 CrzPage.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 CrzPage.h $Revision: 1.1 $";

using namespace McduColours;
using namespace McduLineKeys;
using namespace FmsPhases;

// The lines have 24 columns, so a name starting at column 18 has columns 18 to 23.
constexpr int kNameColumns = 6; // the waypoint name fills the line from column 18

const char kLabels[12][CMcduBasePage::kLineSize] = {
    "ACT MODE   UTC DEST     ", "                        ", //
    "CI                      ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                   NEXT ", "                  PHASE>",
};

// The preselected cruise speed is taken up to the climb and after the flight.
bool TakesPreselection(int phase)
{
    // Reaches one phase further than on the climb page: a cruise speed can still be preselected
    // during the climb.
    return (phase >= 0 && phase <= kClimbPhase) || phase == kDonePhase;
}

} // namespace

CCrzPage::CCrzPage() : CClbDesPage(kSourceRevision, kHeaderRevision)
{
    m_fieldTypes[1][0] = kFieldInteger;
}

void CCrzPage::ResetPage()
{
    if (m_fmcData != nullptr)
        m_fmcData->PreselectedCruiseSpeed.entered = false;
}

void CCrzPage::ClearPreselectedSpeed()
{
    if (m_fmcData != nullptr)
        m_fmcData->PreselectedCruiseSpeed.entered = false;
}

void CCrzPage::InitialisePage()
{
    if (m_fmcData == nullptr)
        return;
    ClearLskTables(m_entries, m_links);
    m_entries[k2L] = &m_fmcData->CostIndex;
    // The table is written in full, so 2L, 5R and 6R are marked and every other key in the range
    // is explicitly turned off.
    for (int key = 0; key < kLinkKeys; ++key)
        m_enable[kEntryEnableBase + key] = key == k2L || key == k5R || key == k6R;
    m_initialised = true;
}

// One entered altitude anywhere in the step table is enough for the step mode, but only in the
// cruise phase; before and after it the table is not looked at. Expects m_fmcData to be set, which
// Update checks first.
int CCrzPage::ChooseMode() const
{
    if (m_fmcData->FmsPhase != kCruisePhase)
        return kNotCruise;
    for (const StepAltEntry& step : m_fmcData->StepAlts) {
        if (step.AltitudeEntered)
            return kStepMode;
    }
    return kCruiseMode;
}

int CCrzPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    FmcSharedData& d = *m_fmcData;
    const char* typed = StartUpdate(scratchpad);
    // The test is against the active copy's id, so the SEC copy is entered on every call.
    if (GetPreviousPageId() != kPageId)
        m_confirm = false;
    // Comes before any drawing and key handling, so a key pressed in this step is not applied
    // here.
    if (d.FmsPhase == kDescentPhase)
        return PageFor(kDescentPageId, kSecDescentPageId);

    SendTitle(McduText(IsSecondary() ? "SEC CRZ" : "CRZ", d.FmsPhase == kCruisePhase ? kGreen : kWhite, true,
                       0, 0));
    SendLines(kLabels, kWhite);
    m_mode = ChooseMode();
    UpdatePage();
    DrawMode();
    SetScratchpad(typed);

    const int result = ProcessPressedLsk(key, m_entries, m_links, pageId, m_keyReleased);
    return HandleKeys(key, typed, result);
}

int CCrzPage::HandleKeys(int key, const char* typed, int result)
{
    FmcSharedData& d = *m_fmcData;
    // 3L cancels the preselection and 4L enters one. A text that ParseSpeedEntry refuses leaves
    // the earlier preselection in place.
    if (TakesPreselection(d.FmsPhase)) {
        if (key == k3L)
            d.PreselectedCruiseSpeed.entered = false;
        int value = 0;
        if (key == k4L && ParseSpeedEntry(typed, value))
            d.PreselectedCruiseSpeed = {true, value};
    }
    if (key == k6L) {
        // Only a cruise without entered steps offers the approach prompt at 6L. In the other two
        // modes the same key leads back to the climb page, as the prompt drawn by DrawMode says.
        if (m_mode != kCruiseMode)
            return PageFor(kClimbPageId, kSecClimbPageId);
        result = ArmOrActivateApproach(m_confirm, result);
    }
    // The armed flag blocks this way out only in cruise mode; in the other modes 6R leads to the
    // descent page whatever the flag holds.
    if (key == k6R && (m_mode != kCruiseMode || !m_confirm))
        return PageFor(kDescentPageId, kSecDescentPageId);
    if (key == k5R)
        return PageFor(kStepAltsPageId, kSecStepAltsPageId);
    return result;
}

void CCrzPage::UpdatePage()
{
    if (m_fmcData == nullptr)
        return;
    const FmcSharedData& d = *m_fmcData;
    DrawSpeedModeLabel();
    DrawCostIndex(d.CostIndex);
    // The cruise passes no managed CAS, just 0.0, and gives the managed Mach instead.
    DrawManagedSpeed(d.FmsPhase != kCruisePhase && d.PreselectedCruiseSpeed.entered, 0.0,
                     d.ManagedCruiseMach);
}

void CCrzPage::DrawMode()
{
    const FmcSharedData& d = *m_fmcData;
    DrawDestinationUtc();
    DrawEfob();
    if (!IsSecondary()) {
        SendText(McduText("DES CABIN RATE", kWhite, false, 3, 10, true));
        SendText(McduText("-350", kCyan, true, 3, 15));
        SendText(McduText("FT/MN", kWhite, false, 3, 19));
    }
    SendText(McduText("STEP ALTS>", kWhite, true, 4, 14));
    if (m_mode == kNotCruise)
        DrawPreselectedSpeed(d.PreselectedCruiseSpeed);
    if (m_mode == kCruiseMode)
        DrawApproachPrompt(m_confirm);
    else
        DrawPrevPhase();
    if (m_mode != kCruiseMode || !m_confirm)
        DrawNextPhase();
    if (m_mode == kStepMode)
        DrawNextStep();
}

void CCrzPage::DrawNextStep()
{
    // Shows the first entry of the table and no other. Nothing is drawn if that entry has no
    // altitude, if there is no route, or if its waypoint can no longer be found.
    const StepAltEntry& step = m_fmcData->StepAlts[0];
    if (!step.AltitudeEntered || m_route == nullptr)
        return;
    CWayPoint* place = m_route->AcquireWayPoint(step.ReferenceWaypointId);
    if (place == nullptr)
        return;
    char text[McduTextRecord::kTextSize];
    SendText(McduText("AT", kWhite, false, 1, 15, true));
    // The limit counts the terminator: 7 leaves six characters, so a longer name is cut at the
    // edge of the line.
    BoundedCopy(text, place->GetName(), kNameColumns + 1);
    SendText(McduText(text, kCyan, false, 1, 18, true));
    SendText(McduText("STEP TO", kWhite, false, 1, 11));
    BoundedCopy(text, step.AltitudeText, sizeof step.AltitudeText);
    SendText(McduText(text, kCyan, true, 1, 19));
    SendText(McduText("UTC    DIST", kWhite, false, 2, 12, true));
    const int utc = place->GetPredictedUtc();
    // Five characters of time and two blanks put the distance at column 19, under DIST. The
    // distance is converted from metres and cut, not rounded: 14:05 and 87.9 NM give "14:05  87".
    BoundedFormat(text, sizeof text, "%s  %d", FormatUtcHhColonMm(&utc),
                  Truncated(place->GetDistanceFromAircraft() * Units::kNmPerMetreLegacy));
    SendText(McduText(text, kGreen, false, 2, 12));
}
