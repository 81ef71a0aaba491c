/*
 * Draws and works the second INIT page: fuel figures, zero-fuel weight and its centre of gravity,
 * block fuel, trip wind and the fuel planning dialogue. Update runs once per step: it hands over
 * to FUEL PRED when the flight phase or the engines demand it, then acts on a new key press,
 * redraws from the shared FMC data and lets the link table choose the next page. Typed values go
 * to the FMC data and, when one is attached, to the performance manager, whose results come back
 * through the same data. Two states run side by side: FuelPlanningState in the FMC data follows
 * the calculation, and m_planningState follows what the pilot has pressed on this page.
 */
#include "mcdu/pages/CInit2Page.h"
#include "core/record/McduKeyRecord.h"

#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "fmc/CPerformanceManager.h"
#include "mcdu/McduTextFunctions.h"
#include "mcdu/pages/McduPageText.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 Init2Page.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 Init2Page.h $Revision: 1.1 $";

constexpr int kGreen = 4;
constexpr int kWhite = 16;
constexpr int kCyan = 20;
constexpr int kAmber = 24;

// Line-select key codes.
using namespace McduLineKeys;
constexpr int kPrevPage = 15;

constexpr double kDefaultTaxiFuel = 0.2;      // t
// The test is strictly greater, so a flow of exactly 200 still counts as engines off.
constexpr float kEnginesRunningFlow = 200.0f; // kg/h
constexpr double kLeastShownBlock = 1.0;      // t
// In kilograms because it is compared with FUEL_T directly, while the block limit above is
// compared after the division to tonnes.
constexpr double kLeastShownTrip = 100.0;     // kg
// The performance status word after a completed recalculation.
constexpr int kPredicted = -1;
// Knots come back from m/s a hair short of the whole number typed.
constexpr double kKnotRoundTrip = 0.005;

// The FMC's performance-planning states.
constexpr int kFuelIdle = 0;
constexpr int kFuelRequested = 1;
// The page itself writes just the idle and requested states; this one and the two below are read
// here to choose what to show and how to answer a press.
constexpr int kFuelPlanning = 2;
constexpr int kFuelPlanned = 3;
constexpr int kFuelFailed = 4;

// Label and data lines alternate, one pair per row, and the spacing places the right-hand labels.
// 2R and 3R have no label here because BLOCK and the planning prompt are sent separately, when
// their conditions hold.
const char kLabels[12][CMcduBasePage::kLineSize] = {
    "TAXI           ZFWCG/ZFW", "                        ", //
    "TRIP/TIME               ", "                        ", //
    "RTE RSV/%               ", "                        ", //
    "ALTN TIME            TOW", "                        ", //
    "FINAL TIME            LW", "                        ", //
    "EXTRA TIME     TRIP WIND", "                        ",
};

// "NN.N/HHMM" with the time as four digits; dashes below the least figure shown.
void FormatFuelTime(char* text, int size, double kilograms, int time, bool shown)
{
    const double tonnes = kilograms / 1000.0;
    if (!shown) {
        BoundedCopy(text, "---.-/-----", size);
    } else if (time < 10) {
        // The zeros are put in by hand according to the size of the time, whose digits are printed
        // as they come. 5230 kg with a time of 95 gives " 5.2/0095".
        BoundedFormat(text, size, "%4.1f/000%d", tonnes, time);
    } else if (time < 100) {
        BoundedFormat(text, size, "%4.1f/00%d", tonnes, time);
    } else if (time < 1000) {
        BoundedFormat(text, size, "%4.1f/0%d", tonnes, time);
    } else {
        BoundedFormat(text, size, "%4.1f/%d", tonnes, time);
    }
}

} // namespace

CInit2Page::CInit2Page() : CMcduBasePage(kSourceRevision, kHeaderRevision) {}

// Puts the page back to its default taxi fuel and an idle planning dialogue. m_initialised is set
// last, so a call without FMC data leaves the page marked as it was.
void CInit2Page::ResetPage()
{
    if (m_fmcData == nullptr) {
        return;
    }
    m_fmcData->TaxiFuelEntry = {true, kDefaultTaxiFuel};
    m_text[0] = '\0';
    InitialisePage();
    m_taxiEntered = false;
    m_planningState = kPlanIdle;
    m_initialised = true;
}

void CInit2Page::InitialisePage()
{
    // The entry table stays empty after this: ProcessKey reads the typed values itself, and the
    // tables serve for the link back to INIT A.
    ClearLskTables(m_entries, m_links);
    m_links[kPrevPage] = IsSecondary() ? kSecInitAPageId : kInitAPageId;
}

int CInit2Page::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr || m_record == nullptr) {
        return pageId;
    }
    FmcSharedData& d = *m_fmcData;
    const char* typed = scratchpad != nullptr ? scratchpad : "";
    // Set before keys are handled and figures drawn, since the displayed weights are multiplied by
    // it. Taking it anew each step lets a change of the unit option show at once.
    PageData().weightFactor =
        m_record->options.weightsInKilograms != 0 ? 1.0 : Units::kPoundsPerKilogramLegacy;
    if (!IsInitialised()) {
        ResetPage();
    }
    // A non-zero initEntryAfterEngineStart switches off the engine test alone; the phase test
    // below still applies. With the option at 0, a flow of 350 kg/h leads to FUEL PRED even on the
    // ground.
    const bool enginesRunning =
        d.FmsInputs.totalFuelFlow > kEnginesRunningFlow && m_record->options.initEntryAfterEngineStart == 0;
    if ((d.FmsPhase >= 2 && d.FmsPhase <= 7) || enginesRunning) {
        return kFuelPredPageId;
    }
    // The planning sums the legs' predicted fuel: without predictions it has nothing to sum.
    m_planningAvailable =
        d.ZFW.entered && m_route != nullptr && !m_route->HasDiscontinuity() && PredictionsExist();

    // A press acts once: m_keyEdge becomes true again only after a step with key 0, so a held key
    // does not repeat.
    const bool edge = key != 0 && m_keyEdge;
    ShowTitle();
    ShowLabels();
    if (edge) {
        ProcessKey(key, typed);
    }
    // Drawn after ProcessKey so that an accepted value shows in the same step. The title was sent
    // before it, so a new planning state reaches the title one step later.
    UpdatePage();
    SetScratchpad(typed);

    int result = pageId;
    if (edge) {
        result = ProcessLskEntryTable(key, m_entries, m_links, pageId);
    }
    m_keyEdge = key == 0;
    return result;
}

// ---- Keys ----------------------------------------------------------------------------

void CInit2Page::ProcessKey(int key, const char* scratchpad)
{
    FmcSharedData& d = *m_fmcData;
    double value = 0.0;
    switch (key) {
    case k1L:
        // The Get functions return false for a refused text, and then neither the data nor the
        // performance manager is touched.
        if (GetTaxiFuel(scratchpad, value)) {
            if (m_performance != nullptr) {
                m_performance->SetTaxiFuel(value);
            }
            m_taxiEntered = true;
        }
        break;
    case k1R:
        EnterZfw(scratchpad);
        break;
    case k2R:
        if (d.ZFW.entered && GetBlockFuel(scratchpad, value)) {
            d.BLOCK = {true, value};
            if (m_performance != nullptr) {
                m_performance->SetBlockFuel(value);
                m_performance->SetWeightChanged();
            }
            // The block typed replaces a planned one that waits for its confirmation.
            if (d.FuelPlanningState == kFuelPlanned) {
                d.FuelPlanningState = kFuelIdle;
            }
            // Ends the page's own request too, so the next press of 3R starts a new planning
            // instead of confirming one.
            m_planningState = kPlanDone;
        }
        break;
    case k3L:
        if (GetRouteReserve(scratchpad, value) && m_performance != nullptr) {
            // The number alone does not tell which side of the slash it was typed for, so the
            // leading-slash test travels with it.
            m_performance->SetReserveFuel(value, McduTextFunctions::StartsWithSlash(scratchpad));
        }
        break;
    case k3R:
        // The flag was worked out at the start of this step, before the key was handled, and it
        // also decides whether the prompt is drawn.
        if (m_planningAvailable) {
            PressFuelPlanning();
        }
        break;
    case k5L:
        if (GetFinalFuel(scratchpad, value) && m_performance != nullptr) {
            m_performance->SetFinalFuel(value, McduTextFunctions::StartsWithSlash(scratchpad));
        }
        break;
    case k6R:
        if (d.FromTo.entered && GetTripWind(scratchpad, value)) {
            d.TripWind = {true, value};
            ApplyTripWind(value);
        }
        break;
    default:
        break;
    }
}

// Takes three forms: "/58.5" is the weight alone, "25.1/58.5" is centre of gravity and weight,
// "25.1" is the centre of gravity alone. The leading slash must be tested first, because such a
// text also contains a slash. Each form is parsed whole before anything is stored, and the
// weight-changed call is made just for the two forms that carry a weight.
void CInit2Page::EnterZfw(const char* scratchpad)
{
    FmcSharedData& d = *m_fmcData;
    double zfw = 0.0;
    double cg = 0.0;
    if (McduTextFunctions::StartsWithSlash(scratchpad)) {
        if (!GetZfw(scratchpad, zfw)) {
            return;
        }
        d.ZFW = {true, zfw};
        if (m_performance != nullptr) {
            m_performance->SetZeroFuelWeight(zfw);
            m_performance->SetWeightChanged();
        }
    } else if (McduTextFunctions::HasSlash(scratchpad)) {
        if (!GetZfwCgAndZfw(scratchpad, cg, zfw)) {
            return;
        }
        d.ZFW = {true, zfw};
        d.CG = {true, cg};
        if (m_performance != nullptr) {
            m_performance->SetZeroFuelWeight(zfw);
            m_performance->SetZeroFuelWeightCg(cg);
            m_performance->SetWeightChanged();
        }
    } else {
        if (!GetZfwCg(scratchpad, cg)) {
            return;
        }
        d.CG = {true, cg};
        if (m_performance != nullptr) {
            m_performance->SetZeroFuelWeightCg(cg);
        }
    }
}

// The same key asks and confirms. The first press requests a planning; later presses try to
// confirm it and have no effect while the calculation is still running.
void CInit2Page::PressFuelPlanning()
{
    if (m_planningState == kPlanRequested) {
        if (ConfirmFuelPlanning()) {
            m_planningState = kPlanDone;
        }
        return;
    }
    m_planningState = StartFuelPlanning() ? kPlanRequested : kPlanDone;
}

bool CInit2Page::StartFuelPlanning()
{
    FmcSharedData& d = *m_fmcData;
    // Only an idle state is moved on, so a press cannot restart a calculation already under way.
    if (d.FuelPlanningState == kFuelIdle) {
        d.FuelPlanningState = kFuelRequested;
    }
    return d.FuelPlanningState != kFuelFailed;
}

bool CInit2Page::ConfirmFuelPlanning()
{
    FmcSharedData& d = *m_fmcData;
    switch (d.FuelPlanningState) {
    case kFuelPlanned:
        // FUEL_B is in kilograms and SetBlockFuel takes tonnes: 12400 becomes 12.4. BLOCK.value is
        // not set here because ShowBlock derives it from PerfBlockFuel.
        d.PerfBlockFuel = d.FUEL_B;
        d.FuelPlanningState = kFuelIdle;
        d.BLOCK.entered = true;
        if (m_performance != nullptr) {
            m_performance->SetBlockFuel(d.PerfBlockFuel / 1000.0);
        }
        return true;
    case kFuelFailed:
        d.FuelPlanningState = kFuelIdle;
        return true;
    // With the state already back at idle there is nothing left to confirm; returning true
    // releases the page from its requested state.
    case kFuelIdle:
        return true;
    default:
        return false;
    }
}

bool CInit2Page::PredictionsExist() const
{
    return m_fmcData->Perf.PerformanceStatus == kPredicted;
}

void CInit2Page::ApplyTripWind(double wind)
{
    const FmcSharedData& d = *m_fmcData;
    // One entered wind among these three is enough to keep the trip wind off the legs; TripWind
    // itself stays stored and shown.
    for (int i = 0; i < 3; ++i) {
        if (d.Winds[1][i].entered) {
            return;
        }
    }
    if (m_route == nullptr) {
        return;
    }
    const int count = m_route->GetNumberOfWayPoints();
    for (int slot = 0; slot < count; ++slot) {
        CWayPoint* waypoint = m_route->GetWayPoint(slot);
        if (waypoint == nullptr || waypoint->GetPhase() != POF_CRUISE) {
            continue;
        }
        const double course = waypoint->GetCourseToNext();
        // A positive wind is a tailwind, so the direction passed is the one it blows towards. A
        // headwind gets a positive speed and the opposite course: -10 m/s on course 090 becomes 10
        // m/s at 270.
        if (wind > 0.0) {
            waypoint->SetWind(wind, course);
        } else {
            waypoint->SetWind(-wind, ReciprocalCourse(course));
        }
    }
}

// ---- Screen --------------------------------------------------------------------------

void CInit2Page::ShowTitle()
{
    const char* side = IsSecondary() ? "SEC" : " ";
    const char* kind = m_planningState == kPlanDone        ? " FUEL PREDICTION"
                       : m_planningState == kPlanRequested ? " FUEL PLANING"
                                                           : "";
    char title[McduTextRecord::kTextSize];
    BoundedFormat(title, static_cast<int>(sizeof title), "%s INIT%s", side, kind);
    SendTitle(McduText(title, kWhite, false, 0, 0));
    SendArrow(0, kWhite);
}

void CInit2Page::ShowLabels()
{
    SendLines(kLabels, kWhite);
}

void CInit2Page::UpdatePage()
{
    if (m_fmcData == nullptr) {
        return;
    }
    FmcSharedData& d = *m_fmcData;
    const double factor = PageData().weightFactor;

    // 1L taxi, 1R ZFWCG/ZFW.
    BoundedFormat(m_text, static_cast<int>(sizeof m_text), "%3.1f", d.FUEL_X / 1000.0 * factor);
    SendText(McduText(m_text, kCyan, m_taxiEntered, 0, 0));
    ShowZfwCg(0, 14);
    ShowZfw(0, 18);

    // 2L trip, 2R block.
    const bool trip = d.FUEL_T >= kLeastShownTrip && PredictionsExist();
    if (trip && d.TripTime <= 0) {
        // No trip time while a discontinuity leaves the destination unpredicted.
        BoundedFormat(m_text, static_cast<int>(sizeof m_text), "%4.1f/----", d.FUEL_T / 1000.0);
    } else {
        FormatFuelTime(m_text, static_cast<int>(sizeof m_text), d.FUEL_T, d.TripTime, trip);
    }
    SendText(McduText(m_text, kGreen, false, 1, 0));
    if (d.ZFW.entered) {
        SendText(McduText("BLOCK", kWhite, false, 1, 19, true));
        ShowBlock();
    }

    // 3L route reserve, 3R fuel planning.
    ShowReserveFuelPercent(2);
    if (m_planningAvailable) {
        ShowPlanningPrompt();
    }

    // 4L alternate, 4R take-off weight.
    const bool alternate = static_cast<std::int16_t>(d.AltnAirportIndex) >= 0;
    FormatFuelTime(m_text, static_cast<int>(sizeof m_text), d.FUEL_A, d.AltnTime, alternate);
    SendText(McduText(m_text, kGreen, false, 3, 0));
    // TOW is the ZFW and the block less the taxi, LW the TOW less the trip: each only once
    // its terms are there.
    const bool takeOff = d.BLOCK.entered && m_performance != nullptr;
    if (d.ZFW.entered) {
        // A weight of 0.0 is the signal for dashes in ShowWeight, which also spares a call through
        // a null performance manager.
        ShowWeight(3, takeOff ? m_performance->GetTakeoffWeight() : 0.0);
    }

    // 5L final reserve, 5R landing weight.
    ShowFinalFuelTime(4);
    if (d.ZFW.entered) {
        ShowWeight(4, takeOff && trip ? m_performance->GetLandingWeight() : 0.0);
    }

    // 6L extra fuel, 6R trip wind.
    ShowExtraFuelTime(5);
    if (d.FromTo.entered) {
        ShowTripWind();
    }
}

void CInit2Page::ShowBlock()
{
    FmcSharedData& d = *m_fmcData;
    const double factor = PageData().weightFactor;
    if (d.FuelPlanningState == kFuelPlanning) {
        SendText(McduText("---.-", kCyan, true, 1, 18));
        return;
    }
    // The proposal is shown straight from FUEL_B; PerfBlockFuel keeps the old block until the
    // pilot confirms.
    if (d.FuelPlanningState == kFuelPlanned) {
        BoundedFormat(m_text, static_cast<int>(sizeof m_text), "%5.1f", d.FUEL_B / 1000.0 * factor);
        SendText(McduText(m_text, kCyan, false, 1, 18));
        return;
    }
    // Outside the planning and planned states the value is overwritten from PerfBlockFuel on each
    // draw, so a change made to BLOCK.value alone does not last.
    d.BLOCK.value = d.PerfBlockFuel / 1000.0;
    if (d.BLOCK.value > kLeastShownBlock) {
        BoundedFormat(m_text, static_cast<int>(sizeof m_text), "%5.1f", d.BLOCK.value * factor);
        SendText(McduText(m_text, kCyan, true, 1, 18));
    } else if (IsSecondary()) {
        SendText(McduText("[   ]", kCyan, true, 1, 18));
    } else {
        SendText(McduText("@@@.@", kAmber, true, 1, 18));
    }
}

void CInit2Page::ShowPlanningPrompt()
{
    if (m_fmcData->FuelPlanningState == kFuelPlanned) {
        SendText(McduText("  BLOCK", kAmber, false, 2, 16, true));
        SendText(McduText("  CONFIRM*", kAmber, true, 2, 14));
        return;
    }
    // Green marks a request that has been made and waits for its result; amber offers the key.
    const int colour = m_planningState == kPlanRequested ? kGreen : kAmber;
    SendText(McduText("  FUEL", colour, false, 2, 17, true));
    SendText(McduText("  PLANNING}", colour, true, 2, 13));
}

void CInit2Page::ShowWeight(int row, double kilograms)
{
    if (kilograms > 0.0) {
        BoundedFormat(m_text, static_cast<int>(sizeof m_text), "%4.1f",
                      kilograms / 1000.0 * PageData().weightFactor);
        SendText(McduText(m_text, kGreen, false, row, 19));
    } else {
        SendText(McduText("--.-", kWhite, false, row, 19));
    }
}

void CInit2Page::ShowTripWind()
{
    const FmcValueEntry& wind = m_fmcData->TripWind;
    if (!wind.entered) {
        SendText(McduText("HD000", kCyan, false, 5, 19));
        return;
    }
    const double knots = wind.value * Units::kKnotsPerMpsLegacy;
    // The cast drops the fraction, so the small addition is needed first: 20 knots coming back as
    // 19.998 would otherwise read 19. The sign is carried by HD or TL, and zero reads TL000.
    const int shown = static_cast<int>(std::fabs(knots) + kKnotRoundTrip);
    BoundedFormat(m_text, static_cast<int>(sizeof m_text), knots < 0.0 ? "HD%03d" : "TL%03d", shown);
    SendText(McduText(m_text, kCyan, true, 5, 19));
}
