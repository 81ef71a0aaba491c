/*
 * Shared drawing and key logic for the performance pages of the flight phases; a derived page
 * picks the pieces it needs. Values arrive in metres, metres per second and kilograms and are
 * converted only when they are formatted. GetPrediction and DrawPredictionLine work as a pair,
 * with zero standing for no prediction, and the approach prompt and its key handler share an armed
 * flag that the derived page owns.
 */
#include "mcdu/pages/CClbDesPage.h"

#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "fmc/CPerformanceManager.h"
#include "mcdu/pages/McduPageText.h"

#include <cmath>
#include <limits>

namespace {

using namespace McduColours;
constexpr char kLeftArrow = 123;
constexpr int kMachThousandths = 399; // a preselected value above it is a Mach number

} // namespace

// Drops the fraction, so 249.9 gives 249. Converting a double outside the int range is undefined
// in C++, so such values give 0; the negated comparison also catches NaN, for which every ordered
// comparison is false.
int CClbDesPage::Truncated(double value)
{
    if (!(std::fabs(value) < static_cast<double>(std::numeric_limits<int>::max())))
        return 0;
    return static_cast<int>(value);
}

CClbDesPage::CClbDesPage(const char* sourceRevision, const char* headerRevision)
    : CMcduBasePage(sourceRevision, headerRevision)
{
}

void CClbDesPage::DrawSpeedModeLabel()
{
    if (m_fmcData == nullptr)
        return;
    SendText(McduText(m_fmcData->SpeedModeManaged ? "MANAGED" : "SELECTED", kCyan, true, 0, 0));
}

void CClbDesPage::DrawCostIndex(const FmcIntEntry& costIndex)
{
    McduTextRecord record = McduText("", kCyan, true, 1, 0);
    ShowIntEntry(costIndex, record, 3);
}

void CClbDesPage::DrawPredToLabels()
{
    SendText(McduText("PRED TO", kWhite, true, 1, 11));
    SendText(McduText("UTC      DIST", kWhite, false, 2, 11, true));
}

void CClbDesPage::DrawPredictionLine(int row, double distance, int utc)
{
    // Leaves the line empty for the zeros GetPrediction stores when it has no result.
    if (row < 0 || row >= kRows || utc < 1 || distance < 1.0)
        return;
    SendText(McduText(FormatUtcHhmm(utc), kCyan, false, row, 11));
    char text[McduTextRecord::kTextSize];
    // The space flag keeps a column for the sign: 120 becomes a blank and three digits, filling
    // columns 20 to 23, the last on the line.
    BoundedFormat(text, sizeof text, "% 3d", Truncated(distance * Units::kNmPerMetreLegacy));
    SendText(McduText(text, kCyan, false, row, 20));
}

void CClbDesPage::DrawManagedSpeed(bool selectable, double speed, double mach)
{
    SendText(McduText("MANAGED", kWhite, false, 2, 0, true));
    if (selectable)
        SendText(McduText("*", kAmber, true, 2, 0));
    char text[McduTextRecord::kTextSize];
    // The Mach number moves to the left edge when there is no speed to show. With one, "250/"
    // takes columns 1 to 4 and the Mach number follows at 5.
    int machColumn = 1;
    if (speed > 1.0) {
        BoundedFormat(text, sizeof text, "%3d/", Truncated(speed * Units::kKnotsPerMpsLegacy));
        SendText(McduText(text, kCyan, false, 2, 1));
        machColumn = 5;
    }
    BoundedFormat(text, sizeof text, ".%2d", Truncated(mach * 100.0));
    SendText(McduText(text, kCyan, false, 2, machColumn));
}

void CClbDesPage::DrawPreselectedSpeed(const FmcPresetEntry& preset)
{
    SendText(McduText("PRESEL", kWhite, false, 3, 1, true));
    if (!preset.entered) {
        SendText(McduText("*[ ]", kAmber, true, 3, 0));
        return;
    }
    char text[McduTextRecord::kTextSize];
    // One integer carries both kinds of speed. 250 is shown as 250, while 780 is Mach in
    // thousandths and is divided by ten to show .78.
    if (preset.value > kMachThousandths)
        BoundedFormat(text, sizeof text, ".%2d", preset.value / 10);
    else
        BoundedFormat(text, sizeof text, "%3d", preset.value);
    SendText(McduText(text, kGreen, true, 3, 0));
}

void CClbDesPage::DrawExpedite()
{
    SendText(McduText("EXPEDIATE", kWhite, false, 4, 0));
}

void CClbDesPage::DrawConfirmApprPhase()
{
    if (IsSecondary())
        return;
    SendText(McduText("ACTIVATE", kAmber, false, 5, 0, true));
    SendText(McduText("*CONFIRM APPR PHASE", kAmber, true, 5, 0));
}

void CClbDesPage::DrawActivateApprPhase()
{
    if (IsSecondary())
        return;
    SendText(McduText("ACTIVATE", kCyan, false, 5, 0, true));
    char text[McduTextRecord::kTextSize];
    BoundedFormat(text, sizeof text, "%cAPPR PHASE", kLeftArrow);
    SendText(McduText(text, kCyan, true, 5, 0));
}

void CClbDesPage::DrawPrevPhase()
{
    SendText(McduText("PREV", kWhite, false, 5, 0, true));
    SendText(McduText("<PHASE", kWhite, true, 5, 0));
}

void CClbDesPage::DrawNextPhase()
{
    SendText(McduText("NEXT", kWhite, false, 5, 19, true));
    SendText(McduText("PHASE>", kWhite, true, 5, 18));
}

void CClbDesPage::DrawDestinationUtc()
{
    if (m_route == nullptr)
        return;
    const CWayPoint* end = m_route->GetEndWayPoint();
    if (end == nullptr)
        return;
    char text[McduTextRecord::kTextSize];
    // A predicted time of zero counts as not yet predicted and is shown as dashes; without a route
    // or an end waypoint nothing is drawn.
    if (end->GetPredictedUtc() == 0)
        BoundedCopy(text, "-----", sizeof text);
    else
        FormatTimeHhmm(text, sizeof text, end->GetPredictedUtc());
    SendText(McduText(text, kGreen, true, 0, 10));
}

void CClbDesPage::DrawEfob()
{
    if (m_fmcData == nullptr)
        return;
    SendText(McduText("EFOB", kWhite, false, 0, 20, true));
    char text[McduTextRecord::kTextSize];
    // Four characters: a sign column would push 10 t and more past the last column.
    BoundedFormat(text, sizeof text, "%4.1f", ToDisplayWeight(m_fmcData->DestinationEfob / 1000.0));
    SendText(McduText(text, kGreen, true, 0, 20));
}

void CClbDesPage::DrawApproachPrompt(bool armed)
{
    if (armed)
        DrawConfirmApprPhase();
    else
        DrawActivateApprPhase();
}

// Activation takes two presses. The first only sets the flag and stays on the page, where
// DrawApproachPrompt then asks for confirmation; the second requests the performance update and
// returns the approach page. The flag is left set here, so clearing it is up to the caller.
int CClbDesPage::ArmOrActivateApproach(bool& armed, int pageId)
{
    if (!armed) {
        armed = true;
        return pageId;
    }
    RequestPerformanceUpdate();
    return PageFor(kApproachPageId, kSecApproachPageId);
}

bool CClbDesPage::ParseSpeedEntry(const char* text, int& value)
{
    return GetPerfSpeedOrMach(text, value);
}

void CClbDesPage::GetPrediction(double targetAltitude, PerfPrediction& prediction)
{
    double distance = 0.0;
    int time = 0;
    if (m_performance != nullptr && m_fmcData != nullptr &&
        m_performance->PredictToAltitude(targetAltitude, prediction.targetSpeed, distance, time)) {
        prediction.distance = distance;
        // The predictor gives the time still to run, so the current UTC is added to make it a
        // clock time.
        prediction.utc = time + m_fmcData->CurrentUtc;
        return;
    }
    // Distance and time are cleared together so that no old prediction stays on screen. The target
    // speed is not reset here, so callers should not read it as a fresh result when utc is 0.
    prediction.distance = 0.0;
    prediction.utc = 0;
}
