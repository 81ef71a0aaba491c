/*
 * Shows fuel, weight and time predictions and accepts gross weight, CG and fuel-on-board entries.
 * On the ground with the engines not counted as running, it shows dashes and ignores entries.
 * Otherwise a new key press is handled first and passed on to the performance manager, and
 * UpdatePage then draws from the refreshed data in the same step. Masses are held in kilograms or
 * tonnes and are scaled by the page's weight factor only when they are formatted.
 */
#include "mcdu/pages/CFuelPredPage.h"
#include "core/record/McduKeyRecord.h"

#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "fmc/CPerformanceManager.h"
#include "mcdu/McduTextFunctions.h"
#include "mcdu/pages/McduPageText.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 FuelPred.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 FuelPred.h $Revision: 1.1 $";

constexpr int kGreen = 4;
constexpr int kWhite = 16;
constexpr int kCyan = 20;

// Line-select key codes.
using namespace McduLineKeys;

constexpr float kEnginesRunningFlow = 200.0f; // kg/h
constexpr double kLeastShownFuel = 0.1;       // t
constexpr int kNoAlternate = 1;

const char kLabels[12][CMcduBasePage::kLineSize] = {
    " AT      UTC        EFOB", "                        ", //
    "                        ", "                        ", //
    "GW  /CG       FOB       ", "                        ", //
    "RTE REV    CRZTEMP/TROPO", "                        ", //
    "FINAL/TIME              ", "                        ", //
    "EXTRA/TIME              ", "                        ",
};

// Indexed by the sensor mode, so the order must follow the kSensor constants. The texts are
// equally long, so a shorter mode wipes what a longer one left behind.
const char* const kSensorTexts[] = {"/FF+FQ", "/FF   ", "/FQ   "};

} // namespace

CFuelPred::CFuelPred() : CMcduBasePage(kSourceRevision, kHeaderRevision) {}

// Both tables stay empty: entries on this page are handled by ProcessKey, and no key leads to
// another page.
void CFuelPred::InitialisePage()
{
    for (LskEntry& entry : m_entries) {
        entry = std::monostate{};
    }
    for (int& link : m_links) {
        link = 0;
    }
    m_initialised = true;
}

bool CFuelPred::EnginesRunning() const
{
    // A flow of exactly 200 does not count as running. With the option set this is false at any
    // flow, so in the ground phases the page stays on dashes.
    return m_fmcData->FmsInputs.totalFuelFlow > kEnginesRunningFlow &&
           m_record->options.initEntryAfterEngineStart == 0;
}

int CFuelPred::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr || m_record == nullptr) {
        return pageId;
    }
    const FmcSharedData& d = *m_fmcData;
    const char* typed = scratchpad != nullptr ? scratchpad : "";
    // Set at every step, so a change of the unit option shows at once. With the pounds factor 10 t
    // is shown as about 22, in thousands of pounds.
    PageData().weightFactor =
        m_record->options.weightsInKilograms != 0 ? 1.0 : Units::kPoundsPerKilogramLegacy;
    if (!IsInitialised()) {
        InitialisePage();
    }
    SendTitle(McduText("FUEL PRED", kWhite, false, 0, 0));
    SendLines(kLabels, kWhite);

    // Taken before m_keyEdge is updated below, so it still tells whether the step before had no
    // key.
    const bool edge = key != 0 && m_keyEdge;
    const bool onGround = d.FmsPhase == 0 || d.FmsPhase == 1 || d.FmsPhase == 8;
    if (onGround && !EnginesRunning()) {
        ShowDashes();
        ShowCruiseTemperature();
        ShowTropo();
    } else {
        if (edge) {
            // The typed text is passed as an argument because SetScratchpad is not called until
            // further down.
            ProcessKey(key, typed);
        }
        UpdatePage();
    }

    SetScratchpad(typed);
    if (edge) {
        ProcessLskEntryTable(key, m_entries, m_links, pageId);
    }
    m_keyEdge = key == 0;
    return pageId;
}

// ---- Keys ----------------------------------------------------------------------------

void CFuelPred::ProcessKey(int key, const char* scratchpad)
{
    if (key == k3L) {
        EnterWeightOrCg(scratchpad);
    } else if (key == k3R) {
        EnterFuelOnBoard(scratchpad);
    }
}

void CFuelPred::EnterWeightOrCg(const char* scratchpad)
{
    FmcSharedData& d = *m_fmcData;
    double weight = 0.0;
    double cg = 0.0;
    // An entry has one of three forms: /25.0 for CG alone, 60.0/25.0 for weight and CG, or 60.0
    // for weight alone. The leading slash must be tested first, since such an entry also contains
    // a slash and would be taken for the pair. An entry that cannot be read returns before
    // anything is stored.
    if (McduTextFunctions::StartsWithSlash(scratchpad)) {
        if (!GetSlashCg(scratchpad, cg)) {
            return;
        }
        if (m_performance != nullptr) {
            m_performance->SetCg(cg);
            m_performance->SetWeightChanged();
        }
        d.CG.entered = true;
    } else if (McduTextFunctions::HasSlash(scratchpad)) {
        if (!GetGrossWeightAndCg(scratchpad, cg, weight)) {
            return;
        }
        if (m_performance != nullptr) {
            m_performance->SetGrossWeight(weight);
            m_performance->SetCg(cg);
            m_performance->SetWeightChanged();
        }
        d.ZFW.entered = true;
        d.CG.entered = true;
    } else {
        if (!GetGrossWeight(scratchpad, weight)) {
            return;
        }
        if (m_performance != nullptr) {
            m_performance->SetGrossWeight(weight);
            m_performance->SetWeightChanged();
        }
        // A gross weight entry marks ZFW as entered, as the pair form above does.
        d.ZFW.entered = true;
    }
    FinishWeightEntry();
}

void CFuelPred::FinishWeightEntry()
{
    if (m_performance != nullptr) {
        // The approach speeds come second so that they follow the recomputed weights.
        m_performance->RecomputeWeights();
        m_performance->ComputeApproachSpeeds();
    }
}

void CFuelPred::EnterFuelOnBoard(const char* scratchpad)
{
    FmcSharedData& d = *m_fmcData;
    double fuel = 0.0;
    // A sensor-mode entry sets the mode and reads as no fuel figure.
    if (!GetFuelOnBoard(scratchpad, m_sensorMode, fuel)) {
        return;
    }
    // The first fuel figure also serves as block fuel when none was entered; a later one leaves
    // the block figure alone.
    if (!d.BLOCK.entered) {
        d.BLOCK = {true, fuel};
        if (m_performance != nullptr) {
            m_performance->SetBlockFuel(fuel);
        }
    }
    if (m_performance == nullptr) {
        return;
    }
    // The new fuel must be set before the predictions and weights are worked out. The weights are
    // recomputed once more after the waypoints are refreshed, and the approach speeds come last.
    m_performance->SetFuelOnBoard(fuel);
    m_performance->UpdateFuelPredictions();
    m_performance->SetWeightChanged();
    m_performance->RecomputeWeights();
    if (m_route != nullptr) {
        m_route->UpdateAllWayPoints();
    }
    m_performance->RecomputeWeights();
    m_performance->ComputeApproachSpeeds();
}

// ---- Screen --------------------------------------------------------------------------

void CFuelPred::ShowDashes()
{
    SendText(McduText("---.-/--.-", kCyan, false, 2, 0));
    // Rows 3 to 5 are the reserve, final and extra fields that UpdatePage fills once there is a
    // plan.
    for (int row = 3; row <= 5; ++row) {
        SendText(McduText("-.-/-.-", kCyan, false, row, 0));
    }
}

void CFuelPred::ShowCruiseTemperature()
{
    if (!m_fmcData->CruiseFlightLevel.entered) {
        return;
    }
    // The cast drops the fraction, so -56.5 becomes "-56/". That fills columns 15 to 18, and
    // ShowTropo carries on at 19.
    BoundedFormat(m_text, static_cast<int>(sizeof m_text), "%d/",
                  static_cast<int>(m_fmcData->CruiseIsaTemperature));
    SendText(McduText(m_text, kCyan, false, 3, 15));
}

void CFuelPred::ShowTropo()
{
    if (!m_fmcData->Tropo.entered) {
        return;
    }
    BoundedFormat(m_text, static_cast<int>(sizeof m_text), "%d", m_fmcData->Tropo.value);
    SendText(McduText(m_text, kCyan, false, 3, 19));
}

void CFuelPred::ShowFuelOnBoard()
{
    const double tonnes = m_fmcData->FUEL_NOW / 1000.0;
    // Fuel of 100 kg or less shows as dashes. The number is padded to six characters, so 18.5 t in
    // kilograms gives " 18.50" in columns 12 to 17, right up to the sensor text at 18.
    if (tonnes > kLeastShownFuel) {
        BoundedFormat(m_text, static_cast<int>(sizeof m_text), "% 6.2f", tonnes * PageData().weightFactor);
    } else {
        BoundedCopy(m_text, "-----", static_cast<int>(sizeof m_text));
    }
    SendText(McduText(m_text, kGreen, true, 2, 12));
    // A mode outside the table falls back to both sensors, so the index stays in range.
    const int mode =
        m_sensorMode >= kSensorBoth && m_sensorMode <= kSensorFuelQuantity ? m_sensorMode : kSensorBoth;
    SendText(McduText(kSensorTexts[mode], kGreen, true, 2, 18));
}

void CFuelPred::UpdatePage()
{
    if (m_fmcData == nullptr) {
        return;
    }
    const FmcSharedData& d = *m_fmcData;
    const double factor = PageData().weightFactor;
    const CWayPoint* end = m_route != nullptr ? m_route->GetEndWayPoint() : nullptr;
    if (end == nullptr) {
        // The dashes go first because the gross weight is then drawn over the start of row 2.
        ShowDashes();
        ShowFuelOnBoard();
        ShowGrossWeightNow(2, 0);
        return;
    }

    // Row 1: the destination.
    waypoint destination{};
    if (m_route->GetDestinationData(&destination)) {
        SendText(McduText(destination.ident, kGreen, true, 0, 0));
    }
    // The time and fuel found here are kept in members because the alternate row builds on them,
    // so this row must come first.
    m_destinationUtc = end->GetPredictedUtc();
    if (m_destinationUtc != 0) {
        FormatTimeHhmm(m_text, sizeof m_text, m_destinationUtc);
    } else {
        BoundedCopy(m_text, "-----", static_cast<int>(sizeof m_text));
    }
    SendText(McduText(m_text, kGreen, true, 0, 8));
    m_destinationEfob = d.DestinationEfob / 1000.0;
    if (m_destinationEfob > 0.0) {
        BoundedFormat(m_text, static_cast<int>(sizeof m_text), "%3.1f", m_destinationEfob * factor);
    } else {
        BoundedCopy(m_text, "---", static_cast<int>(sizeof m_text));
    }
    SendText(McduText(m_text, kGreen, true, 0, 20));

    // Row 2: the alternate.
    if (d.AltnState != kNoAlternate) {
        SendText(McduText(d.AltnIdent, kGreen, true, 1, 0));
        // Both times are in seconds: arrival at 43200 plus a flight of 1800 gives 45000, which is
        // 12:30.
        const int alternateUtc = m_destinationUtc + d.AltnFlightTime;
        SendText(McduText(FormatUtcHhColonMm(&alternateUtc), kGreen, true, 1, 8));
        // AltnFuel is in tonnes like the destination figure: 6.0 left at the destination less 2.1
        // gives 3.9 before scaling.
        BoundedFormat(m_text, static_cast<int>(sizeof m_text), "%3.1f",
                      (m_destinationEfob - d.AltnFuel) * factor);
        SendText(McduText(m_text, kGreen, true, 1, 20));
    }

    // Row 3: gross weight, CG and fuel on board.
    ShowGrossWeightNow(2, 0);
    ShowCgNow(2, 6);
    ShowFuelOnBoard();

    // Rows 4 to 6: reserves, cruise temperature and tropopause.
    ShowReserveFuelPercent(3);
    ShowCruiseTemperature();
    ShowTropo();
    ShowFinalFuelTime(4);
    ShowExtraFuelTime(5);
}
