/*
 * Draws the descent performance page and takes its entries: the cost index, the descent speed and
 * the altitude to predict to. Update first hands over to the approach or go-around page if the
 * flight has reached that phase, then draws, and handles the key last, so an entry appears on the
 * following update. In descent 6L on the active page starts the approach phase in two presses,
 * with m_confirm holding the first; otherwise it goes back to the cruise page. Values kept from
 * before the predictions serve the CLR entries.
 */
#include "mcdu/pages/CDesPage.h"
#include "core/record/McduKeyRecord.h"

#include "core/FmsPhases.h"
#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "fmc/CPerformanceManager.h"
#include "mcdu/McduTextFunctions.h"
#include "mcdu/pages/McduPageText.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 DesPage.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 DesPage.h $Revision: 1.1 $";

using namespace McduColours;
using namespace McduLineKeys;
using namespace FmsPhases;

constexpr int kCruisePage = 20;
constexpr int kSecCruisePage = 92;
constexpr int kApproachPage = 22;
constexpr int kSecApproachPage = 94;
constexpr int kGoAroundPage = 73;
constexpr int kSecGoAroundPage = 95;

constexpr double kConversionAltitude = 10000.0; // m, for a knots entry without a T/D
// Typed 300 is taken as knots, typed 780 as Mach 0.780.
constexpr int kMachThousandths = 400;           // an entry from it up is a Mach number

const char kLabels[12][CMcduBasePage::kLineSize] = {
    "ACT MODE   UTC DEST     ", "                        ", //
    "CI                      ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
};

} // namespace

CDesPage::CDesPage() : CClbDesPage(kSourceRevision, kHeaderRevision) {}

void CDesPage::ResetPage()
{
    m_keptCostIndex = 0;
    m_keptValues = false;
    m_keptMach = kDefaultMach;
}

void CDesPage::InitialisePage()
{
    m_initialised = true;
}

int CDesPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    FmcSharedData& d = *m_fmcData;
    const char* typed = StartUpdate(scratchpad);
    // Taken once, on the first update that finds the predictions unavailable, and held until
    // ResetPage. Without the flag each later update would overwrite the kept values with whatever
    // the crew had entered since.
    if (d.PredictionsUnavailable && !m_keptValues) {
        m_keptCostIndex = d.CostIndex.value;
        m_keptMach = d.ManagedDescentMach;
        m_keptValues = true;
    }
    if (GetPreviousPageId() != OwnId()) {
        // An activation that was armed but not confirmed lapses when the page is left, so the
        // first 6L press after coming back arms it again.
        m_confirm = false;
        // An altitude below 1 m counts as not set and is filled from the FCU, which gives hundreds
        // of feet: 100 becomes 10000 ft, or 3048 m.
        if (d.DesPredToAltitude < 1.0)
            d.DesPredToAltitude = d.FcuAltitude * 100.0 * Units::kFootLegacy;
    }
    if (d.FmsPhase != kDescentPhase)
        m_keptCostIndex = d.CostIndex.value;
    if (d.FmsPhase == kApproachPhase)
        return IsSecondary() ? kSecApproachPage : kApproachPage;
    if (d.FmsPhase == kGoAroundPhase)
        return IsSecondary() ? kSecGoAroundPage : kGoAroundPage;

    SendTitle(McduText(IsSecondary() ? "SEC DES" : "DES", d.FmsPhase == kDescentPhase ? kGreen : kWhite, true,
                       0, 0));
    SendLines(kLabels, kWhite);
    UpdatePage();
    ComputePageData();
    SetScratchpad(typed);

    const bool descent = d.FmsPhase == kDescentPhase;
    if (key == k2R && !IsSecondary()) {
        double altitude = 0.0;
        // The altitude is held between zero and the start of the descent, so a level above the top
        // of descent is cut to it. Text that is not a level changes nothing.
        if (GetFlightLevel(typed, altitude))
            d.DesPredToAltitude = Clamp(0.0, altitude, d.DescentStartAltitude);
    }
    if (key == k3L && !descent)
        EnterDescentSpeed(typed);
    if (key == k2L && !descent)
        EnterCostIndex(typed);
    if (key == k6L) {
        // The SEC copy offers no activation: its 6L is PREV PHASE in every phase.
        if (!descent || IsSecondary())
            return IsSecondary() ? kSecCruisePage : kCruisePage;
        // The first press just arms the flag, and the next drawing swaps the prompt for the
        // confirmation. A further press requests the phase change and moves to the approach page.
        if (!m_confirm) {
            m_confirm = true;
            return pageId;
        }
        RequestPerformanceUpdate();
        return kApproachPage;
    }
    if (key == k6R)
        return IsSecondary() ? kSecApproachPage : kApproachPage;
    return pageId;
}

void CDesPage::EnterDescentSpeed(const char* text)
{
    if (McduTextFunctions::IsEmpty(text) || m_performance == nullptr)
        return;
    if (McduTextFunctions::IsClr(text)) {
        // CLR goes back to the Mach kept in Update, or to the default if none was kept since the
        // reset.
        m_performance->SetDescentMach(m_keptMach);
        m_performance->ClearDescentMach();
        return;
    }
    int value = 0;
    if (!ParseSpeedEntry(text, value))
        return;
    double mach = value / 1000.0;
    // A knots entry is a calibrated airspeed, whose Mach number depends on altitude. It is
    // converted by way of the true airspeed at the top of descent, or at 10000 m when the route
    // has no such point.
    if (value < kMachThousandths) {
        double altitude = kConversionAltitude;
        waypoint tod{};
        if (m_route != nullptr && m_route->GetTodWayPointData(&tod))
            altitude = tod.targetAltitude;
        const double cas = value * Units::kKnotLegacy;
        mach = m_atmosphere.MachFromTas(m_atmosphere.TasFromCas(cas, altitude), altitude);
    }
    m_performance->SetDescentMach(mach);
}

void CDesPage::EnterCostIndex(const char* text)
{
    if (McduTextFunctions::IsEmpty(text))
        return;
    FmcIntEntry& costIndex = m_fmcData->CostIndex;
    if (McduTextFunctions::IsClr(text)) {
        costIndex.value = m_keptCostIndex;
        costIndex.entered = true;
        return;
    }
    int value = 0;
    if (!GetSignedInteger(text, value))
        return;
    // Out-of-range numbers are limited, not refused: 1200 becomes 999 and -5 becomes 0.
    costIndex.value = ClampInt(0, value, 999);
    costIndex.entered = true;
}

void CDesPage::ShowSelectedSpeed()
{
    const FmcSharedData& d = *m_fmcData;
    SendText(McduText("SELECTED", kWhite, false, 3, 2, true));
    char text[McduTextRecord::kTextSize];
    // Rounded: the FCU speed in knots comes back from its conversion to m/s as it was set.
    BoundedFormat(
        text, sizeof text, "%3d",
        McduTextFunctions::TruncatedInt(d.FmsInputs.fcuSelectedSpeed * Units::kKnotsPerMpsLegacy + 0.5));
    SendText(McduText(text, kCyan, false, 3, 0));
    // The Mach number is cut to two digits, so 0.785 shows as /.78.
    BoundedFormat(text, sizeof text, "/.%2d",
                  McduTextFunctions::TruncatedInt(d.FmsInputs.fcuMachTarget * 100.0));
    SendText(McduText(text, kCyan, false, 3, 4));
}

void CDesPage::UpdatePage()
{
    if (m_fmcData == nullptr)
        return;
    const FmcSharedData& d = *m_fmcData;
    const bool descent = d.FmsPhase == kDescentPhase;
    DrawSpeedModeLabel();
    DrawCostIndex(d.CostIndex);
    // The prediction altitude belongs to the active plan, which matches Update refusing 2R on the
    // secondary page.
    if (!IsSecondary()) {
        DrawPredToLabels();
        ShowFlightLevel(1, 19, d.DesPredToAltitude);
    }
    if (descent || d.FmsPhase == kTakeOffPhase)
        DrawExpedite();
    // These conditions have to match the 6L handling in Update, or the prompt would promise
    // something other than what the key does.
    if (descent && !IsSecondary()) {
        if (m_confirm)
            DrawConfirmApprPhase();
        else
            DrawActivateApprPhase();
    } else {
        DrawPrevPhase();
    }
    // The next-phase prompt is withheld while the approach activation waits for its confirmation.
    if (!(descent && m_confirm))
        DrawNextPhase();
    if (descent && !d.SpeedModeManaged)
        ShowSelectedSpeed();
    DrawManagedSpeed(false, d.ManagedDescentCas, d.ManagedDescentMach);
    DrawDestinationUtc();
    DrawEfob();
}
