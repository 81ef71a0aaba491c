/*
 * Runs one step of the climb performance page and returns the id of the page to show next. Outside
 * cruise, each step redraws the page from the shared FMC data and then applies the pressed key to
 * that data, so an entry shows up one step later. Drawing also does work: it refreshes at most one
 * of three climb predictions per step and clears the derate where the engine offers none. The
 * confirm flag links keys and drawing, since 6L arms it and the prompts of the next step read it.
 */
#include "mcdu/pages/CClimbPage.h"
#include "core/record/McduKeyRecord.h"

#include "core/FmsPhases.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "mcdu/pages/McduPageText.h"

#include <algorithm>
#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 ClimbPage.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 ClimbPage.h $Revision: 1.1 $";

using namespace McduColours;
using namespace McduLineKeys;
using namespace FmsPhases;

// Preselected speeds are 100 to 350 knots or 400 to 861 thousandths of Mach, so the two ranges
// never meet: 350 is read as knots, 780 as Mach 0.78.
constexpr int kMachThousandths = 399; // a preselected value above it is a Mach number
constexpr int kLastDerateEngine = 2;  // Trent 700, CF6 and PW4000 offer DERATE

const char kLabels[12][CMcduBasePage::kLineSize] = {
    "ACT MODE                ", "                        ", //
    "CI                      ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ",
};

// The preselected speed is taken before the climb and after the flight only.
bool TakesPreselection(int phase)
{
    // A negative phase is refused. The climb itself is left out because the target speed then
    // comes from the FCU, not from a preselection.
    return (phase >= 0 && phase <= kTakeOffPhase) || phase == kDonePhase;
}

} // namespace

CClimbPage::CClimbPage() : CClbDesPage(kSourceRevision, kHeaderRevision)
{
    m_fieldTypes[1][0] = kFieldInteger;
    m_fieldTypes[5][1] = kFieldLink;
}

void CClimbPage::ResetPage()
{
    if (m_fmcData == nullptr)
        return;
    // Dropping the flag is enough to cancel: the old speed stays in value, so readers must test
    // entered first.
    m_fmcData->PreselectedSpeed.entered = false;
    m_fmcData->CostIndex.value = 0;
}

void CClimbPage::ClearPreselectedSpeed()
{
    if (m_fmcData != nullptr)
        m_fmcData->PreselectedSpeed.entered = false;
}

void CClimbPage::InitialisePage()
{
    if (m_fmcData == nullptr)
        return;
    // Clearing comes first, as it would wipe bindings made before it. The 2L entry points into the
    // data behind m_fmcData, so the table has to be rebuilt if that pointer changes.
    ClearLskTables(m_entries, m_links);
    m_entries[k2L] = &m_fmcData->CostIndex;
    m_links[k6L] = PageFor(kTakeOffPageId, kSecTakeOffPageId);
    m_links[k6R] = PageFor(kCruisePageId, kSecCruisePageId);
    m_initialised = true;
}

bool CClimbPage::OffersDerate() const
{
    // Without a record the engine is unknown and the answer is no, which makes DrawDerate clear
    // both derate flags.
    return m_record != nullptr && m_record->options.engineType >= 0 &&
           m_record->options.engineType <= kLastDerateEngine;
}

int CClimbPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    FmcSharedData& d = *m_fmcData;
    const char* typed = StartUpdate(scratchpad);
    // The test is against the active copy's id, so the SEC copy is entered on every call.
    if (GetPreviousPageId() != kPageId) {
        m_confirm = false;
        m_cycle = 0;
        // An altitude under 1 m counts as not set. The FCU altitude is in hundreds of feet: 100
        // becomes 10000 ft, about 3048 m.
        if (d.ClimbPredToAltitude < 1.0)
            d.ClimbPredToAltitude = d.FcuAltitude * 100.0 * Units::kFootLegacy;
    }
    // Leaves before anything is drawn and before the key is looked at, so a key pressed in this
    // step changes nothing here.
    if (d.FmsPhase == kCruisePhase)
        return PageFor(kCruisePageId, kSecCruisePageId);

    SendTitle(
        McduText(IsSecondary() ? "SEC CLB" : "CLB", d.FmsPhase == kClimbPhase ? kGreen : kWhite, true, 0, 0));
    SendLines(kLabels, kWhite);
    // Drawing comes before ComputePageData, so a selected-speed prediction uses the target as it
    // stood before this step.
    UpdatePage();
    ComputePageData();
    DrawDerate();
    SetScratchpad(typed);

    const int result = ProcessPressedLsk(key, m_entries, m_links, pageId, m_keyReleased);
    return HandleKeys(key, typed, result);
}

int CClimbPage::HandleKeys(int key, const char* typed, int result)
{
    FmcSharedData& d = *m_fmcData;
    if (key == k2R && !IsSecondary()) {
        double altitude = 0.0;
        // The entry is held between 0 and the cruise altitude: with a cruise level of FL350, an
        // entry of FL390 becomes FL350.
        if (GetFlightLevel(typed, altitude))
            d.ClimbPredToAltitude = std::max(0.0, std::min(altitude, d.PerfCruiseAltitude));
    }
    if (TakesPreselection(d.FmsPhase)) {
        if (key == k3L)
            d.PreselectedSpeed.entered = false;
        int value = 0;
        if (key == k4L && ParseSpeedEntry(typed, value))
            d.PreselectedSpeed = {true, value};
    }
    // Outside the climb 6L leads back to the take-off page; in the climb it arms and then confirms
    // the approach phase.
    if (key == k6L) {
        if (d.FmsPhase != kClimbPhase)
            return PageFor(kTakeOffPageId, kSecTakeOffPageId);
        result = ArmOrActivateApproach(m_confirm, result);
    }
    if (key == k6R && !m_confirm)
        return PageFor(kCruisePageId, kSecCruisePageId);
    if (key == k5R && OffersDerate()) {
        // GetDerate works on copies, so an entry it rejects leaves both stored flags as they were.
        bool d1 = d.DerateD1;
        bool d2 = d.DerateD2;
        if (GetDerate(typed, d1, d2)) {
            d.DerateD1 = d1;
            d.DerateD2 = d2;
        }
    }
    return result;
}

void CClimbPage::RefreshPrediction()
{
    FmcSharedData& d = *m_fmcData;
    // Spreads the work over three steps. Entering the page sets the count to 0, so the first step
    // gives 1 (selected), the next 2 (expedite), then 0 (managed). The turn of the speed mode not
    // in use does nothing, and its stored prediction stays as it was.
    m_cycle = m_cycle >= 2 ? 0 : m_cycle + 1;
    if (m_cycle == 0 && d.SpeedModeManaged) {
        // GetPrediction takes the speed from the record it fills, so the target has to be set
        // before the call.
        d.ClimbPredManaged.targetSpeed = d.ManagedClimbCas;
        GetPrediction(d.ClimbPredToAltitude, d.ClimbPredManaged);
    } else if (m_cycle == 1 && !d.SpeedModeManaged) {
        GetPrediction(d.ClimbPredToAltitude, d.ClimbPredSelected);
    } else if (m_cycle == 2) {
        GetPrediction(d.ClimbPredToAltitude, d.ClimbPredExpedite);
    }
}

void CClimbPage::DrawSelectedSpeed()
{
    const FmcSharedData& d = *m_fmcData;
    if (d.FmsPhase != kClimbPhase) {
        DrawPreselectedSpeed(d.PreselectedSpeed);
        return;
    }
    SendText(McduText("SELECTED", kWhite, false, 3, 1, true));
    if (d.SpeedModeManaged)
        return;
    char text[McduTextRecord::kTextSize];
    // Both values are cut, not rounded: 250.9 kt shows as 250, and Mach 0.789 as /.78.
    BoundedFormat(text, sizeof text, "%3d",
                  Truncated(d.FmsInputs.fcuSelectedSpeed * Units::kKnotsPerMpsLegacy));
    SendText(McduText(text, kCyan, false, 3, 0));
    BoundedFormat(text, sizeof text, "/.%2d", Truncated(d.FmsInputs.fcuMachTarget * 100.0));
    SendText(McduText(text, kCyan, false, 3, 4));
}

void CClimbPage::UpdatePage()
{
    if (m_fmcData == nullptr)
        return;
    const FmcSharedData& d = *m_fmcData;
    RefreshPrediction();
    DrawSpeedModeLabel();
    DrawCostIndex(d.CostIndex);
    if (!IsSecondary()) {
        SendText(McduText("PRED TO", kWhite, true, 1, 11));
        ShowFlightLevel(1, 19, d.ClimbPredToAltitude);
    }
    DrawSelectedSpeed();
    if (d.FmsPhase == kClimbPhase || d.FmsPhase == kTakeOffPhase)
        DrawExpedite();
    if (d.FmsPhase == kClimbPhase)
        DrawApproachPrompt(m_confirm);
    else
        DrawPrevPhase();
    // The armed text at 6L is 19 characters long, so the next-phase prompt on the same row is left
    // out while it shows.
    if (d.FmsPhase != kClimbPhase || !m_confirm)
        DrawNextPhase();
    // The SEC copy ends here, with neither predictions nor a managed speed.
    if (IsSecondary())
        return;
    DrawPredToLabels();
    if (d.PredictionsUnavailable)
        return;
    if (d.SpeedModeManaged)
        DrawPredictionLine(2, d.ClimbPredManaged.distance, d.ClimbPredManaged.utc);
    else
        DrawPredictionLine(3, d.ClimbPredSelected.distance, d.ClimbPredSelected.utc);
    DrawPredictionLine(4, d.ClimbPredExpedite.distance, d.ClimbPredExpedite.utc);
    DrawManagedSpeed(d.FmsPhase != kClimbPhase && d.PreselectedSpeed.entered, d.ManagedClimbCas,
                     d.ManagedClimbMach);
}

void CClimbPage::ComputePageData()
{
    if (m_fmcData == nullptr)
        return;
    FmcSharedData& d = *m_fmcData;
    // The target is in m/s: the FCU speed already is, a preselection in knots is multiplied by the
    // length of a knot, and 0 stands for no preselection.
    double& target = d.ClimbPredSelected.targetSpeed;
    if (d.FmsPhase == kClimbPhase) {
        target = d.FmsInputs.fcuSelectedSpeed;
    } else if (!d.PreselectedSpeed.entered) {
        target = 0.0;
    } else if (d.PreselectedSpeed.value > kMachThousandths) {
        // A Mach flies at the CAS it has at the PRED TO altitude.
        const double mach = d.PreselectedSpeed.value / 1000.0;
        const double altitude = d.ClimbPredToAltitude;
        target = m_atmosphere.CasFromTas(m_atmosphere.TasFromMach(mach, altitude), altitude);
    } else {
        target = d.PreselectedSpeed.value * Units::kKnotLegacy;
    }
}

void CClimbPage::DrawDerate()
{
    FmcSharedData& d = *m_fmcData;
    if (!OffersDerate()) {
        // More than drawing: derate flags set earlier are dropped here as soon as the engine
        // offers no derate.
        d.DerateD1 = false;
        d.DerateD2 = false;
        return;
    }
    SendText(McduText("DERATE", kWhite, false, 4, 17, true));
    if (!d.DerateD1 && !d.DerateD2)
        SendText(McduText("[ ]*", kAmber, true, 4, 19));
    if (d.DerateD1)
        SendText(McduText("D1", kGreen, true, 4, 20));
    if (d.DerateD2)
        SendText(McduText("D2", kGreen, true, 4, 20));
}
