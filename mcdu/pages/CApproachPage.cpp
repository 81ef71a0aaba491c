/*
 * Shows the approach performance data of one plan and stores what the pilot types into it. Each
 * Update draws the page from the shared data first and handles the key afterwards, so an accepted
 * entry appears with the next call. The Enter methods parse the scratchpad and leave the stored
 * value alone when the parser refuses it, while the Show methods format the stored values. Lengths
 * and speeds are kept in metres and metres per second and converted for display. Approach speeds
 * come from the performance manager, which is asked again after a change of wind or landing
 * configuration.
 */
#include "mcdu/pages/CApproachPage.h"
#include "core/record/McduKeyRecord.h"

#include "core/FmsPhases.h"
#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/McduScreenBlock.h"
#include "fmc/CPerformanceManager.h"
#include "mcdu/McduTextFunctions.h"
#include "mcdu/pages/McduPageText.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 ApproachPage.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 ApproachPage.h $Revision: 1.1 $";

using namespace McduColours;
using namespace McduLineKeys;
using namespace FmsPhases;

constexpr int kDesPage = 21;
constexpr int kSecDesPage = 93;
constexpr int kGoAroundPage = 73;
constexpr int kSecGoAroundPage = 95;

constexpr int kApproachSpeedSet = 1;
constexpr double kBoxesDistance = 180.0 * Units::kNmLegacy; // m, 180 NM: nearer, an empty QNH is mandatory
constexpr int kQnhTextLength = 5;
constexpr char kDegreeGlyph = 94;
constexpr int kMaxShownWindSpeed = 99; // kt

const char kLabels[12][CMcduBasePage::kLineSize] = {
    "QNH    FLP RETR    FINAL", "       F                ", //
    "TEMP   SLT RETR      MDA", "       S                ", //
    "MAGWND CLEAN          DH", "       O                ", //
    "TRANS ALT               ", "                        ", //
    "VAPP    VLS             ", "                        ", //
    "                        ", "                        ", //
};

} // namespace

CApproachPage::CApproachPage() : CClbDesPage(kSourceRevision, kHeaderRevision) {}

void CApproachPage::InitialisePage()
{
    m_initialised = true;
}

int CApproachPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    FmcSharedData& d = *m_fmcData;
    const char* typed = StartUpdate(scratchpad);
    // The hand-over comes before drawing and key handling, so in go-around a key pressed here
    // changes nothing on this page.
    if (d.FmsPhase == kGoAroundPhase)
        return IsSecondary() ? kSecGoAroundPage : kGoAroundPage;
    // A negative VAPP means that none is held. The test runs on arrival from another page, so a
    // VAPP already in the plan is not recomputed by opening the page.
    if (GetPreviousPageId() != OwnId() && d.Vapp < 0.0)
        ComputeApproachSpeeds();

    SendTitle(McduText(IsSecondary() ? "SEC APPROACH" : "APPROACH",
                       d.FmsPhase == kApproachPhase ? kGreen : kWhite, true, 0, 0));
    // The label block has to go out before UpdatePage, because the values are then sent onto the
    // same rows.
    SendLines(kLabels, kWhite);
    UpdatePage();
    ComputePageData();
    SetScratchpad(typed);

    HandleKey(key, typed);
    // In the approach phase 6L does not leave the page, which matches UpdatePage: it leaves out
    // the previous phase prompt in that phase.
    if (key == k6L && d.FmsPhase != kApproachPhase)
        return IsSecondary() ? kSecDesPage : kDesPage;
    if (key == k6R)
        return IsSecondary() ? kSecGoAroundPage : kGoAroundPage;
    return pageId;
}

void CApproachPage::HandleKey(int key, const char* text)
{
    FmcSharedData& d = *m_fmcData;
    const bool empty = McduTextFunctions::IsEmpty(text);
    switch (key) {
    case k1L:
        if (!empty)
            EnterQnh(text);
        break;
    case k2L: {
        int temperature = 0;
        if (!empty && GetTemp(text, temperature)) {
            d.ApproachTemperature.value = temperature;
            d.ApproachTemperature.entered = true;
        }
        break;
    }
    case k3L:
        EnterWind(text);
        break;
    case k4L: {
        double altitude = 0.0;
        if (!empty && GetAltitude(text, altitude)) {
            d.ArrivalTransitionAltitude = altitude;
            d.ArrivalTransitionAltitudeEntered = true;
        }
        break;
    }
    case k5L:
        EnterVapp(text);
        break;
    case k2R:
        EnterMda(text);
        break;
    case k3R:
        EnterDh(text);
        break;
    case k4R:
    case k5R:
        // 4R selects CONF3 and 5R selects FULL, so one comparison covers both keys. The speeds are
        // recomputed even when the configuration was already the selected one.
        d.LandingConf3 = key == k4R;
        ComputeApproachSpeeds();
        break;
    default:
        break;
    }
}

void CApproachPage::ComputeApproachSpeeds()
{
    if (m_performance != nullptr)
        m_performance->ComputeApproachSpeeds();
}

// Keeps the number and the typed text side by side: ShowQnhAndTemperature prints the text, so the
// entry reappears in the form in which it was typed. A refused entry leaves the former QNH in
// force.
void CApproachPage::EnterQnh(const char* text)
{
    FmcQnhEntry& qnh = m_fmcData->ApproachQnh;
    int value = 0;
    if (!GetQnh(text, value))
        return;
    qnh.value = value;
    qnh.entered = true;
    CopyTextN(qnh.text, text, kQnhTextLength);
}

void CApproachPage::EnterWind(const char* text)
{
    FmcWindEntry& wind = m_fmcData->ApproachWind;
    double direction = 0.0;
    double speed = 0.0;
    if (!GetWind(text, direction, speed))
        return;
    // The speed is in m/s, so the limit of 1.0 is a little under 2 kt: an entry of 1 kt (about
    // 0.51 m/s) clears the wind, while 2 kt (about 1.03 m/s) is stored.
    if (speed > 1.0) {
        wind.direction = direction;
        wind.speed = speed;
        wind.entered = true;
    } else {
        wind.direction = 0.0;
        wind.speed = 0.0;
        wind.entered = false;
    }
    // Reached both after storing and after clearing a wind; a refused entry has returned earlier
    // and leaves the speeds as they were.
    ComputeApproachSpeeds();
}

void CApproachPage::EnterVapp(const char* text)
{
    if (McduTextFunctions::IsEmpty(text) || m_performance == nullptr)
        return;
    // CLR is tested before the number is parsed, and goes to the performance manager as a request
    // of its own and not as a speed of zero.
    if (McduTextFunctions::IsClr(text)) {
        m_performance->ClearVapp();
        return;
    }
    int knots = 0;
    if (GetVapp(text, knots))
        m_performance->SetVapp(knots * Units::kKnotLegacy);
}

// An empty scratchpad or CLR removes the minimum; a refused entry keeps it.
void CApproachPage::EnterMda(const char* text)
{
    FmcSharedData& d = *m_fmcData;
    if (McduTextFunctions::IsEmpty(text) || McduTextFunctions::IsClr(text)) {
        d.Mda = kNoMinimum;
        return;
    }
    double altitude = 0.0;
    if (!GetAltitude(text, altitude))
        return;
    // The MDA is held between the destination's elevation and the ceiling, in metres. With an
    // elevation of 100 m, a typed 200 ft (about 61 m) is stored as 100 m. MDA and DH exclude each
    // other, so an accepted MDA drops the DH; clearing one of them does not touch the other.
    d.Mda = Clamp(d.DestinationElevation, altitude, kMdaCeiling);
    d.Dh = kNoMinimum;
}

void CApproachPage::EnterDh(const char* text)
{
    FmcSharedData& d = *m_fmcData;
    if (McduTextFunctions::IsEmpty(text) || McduTextFunctions::IsClr(text)) {
        d.Dh = kNoMinimum;
        return;
    }
    double height = 0.0;
    if (!GetDecisionHeight(text, height))
        return;
    // Zero is a value in its own right here: ShowMinimums prints NO for a DH of exactly 0.0 and
    // empty brackets for kNoMinimum. An accepted DH drops the MDA.
    d.Dh = height;
    d.Mda = kNoMinimum;
}

void CApproachPage::ComputePageData()
{
    if (m_fmcData == nullptr)
        return;
    FmcSharedData& d = *m_fmcData;
    // The lower test keeps an unset MDA (-1.0) from being raised into a real one. The check is
    // repeated at each step because the elevation can change after the entry was made. It runs
    // after UpdatePage, so a raised value is shown at the next step.
    if (d.Mda > 1.0 && d.Mda < d.DestinationElevation)
        d.Mda = d.DestinationElevation;
}

void CApproachPage::ShowQnhAndTemperature()
{
    const FmcSharedData& d = *m_fmcData;
    char text[McduTextRecord::kTextSize];
    if (d.ApproachQnh.entered) {
        BoundedCopy(text, d.ApproachQnh.text, sizeof text);
        SendText(McduText(text, kGreen, true, 0, 0));
    } else {
        SendText(McduText(d.DestinationDistance > kBoxesDistance ? "[  ]" : "@@@@", kAmber, true, 0, 0));
    }
    if (d.ApproachTemperature.entered) {
        BoundedFormat(text, sizeof text, "%3d&", d.ApproachTemperature.value);
        SendText(McduText(text, kGreen, true, 1, 0));
    } else {
        SendText(McduText("[  ]&", kAmber, true, 1, 0));
    }
}

void CApproachPage::ShowSpeeds()
{
    const FmcSharedData& d = *m_fmcData;
    char text[McduTextRecord::kTextSize];
    // VAPP is rounded, so that an entry in knots shows as typed after its conversion to m/s and back.
    const double speeds[2] = {d.Vapp, d.Vls};
    // Adding 0.5 before truncation rounds to the nearest knot: a typed 137 that comes back as
    // 136.99 still shows 137. VLS gets no such addition and is cut, so 128.7 shows 128.
    const double rounding[2] = {0.5, 0.0};
    for (int i = 0; i < 2; ++i) {
        if (speeds[i] > 1.0)
            BoundedFormat(
                text, sizeof text, "%d",
                McduTextFunctions::TruncatedInt(speeds[i] * Units::kKnotsPerMpsLegacy + rounding[i]));
        else
            BoundedCopy(text, "---", sizeof text);
        SendText(McduText(text, i == 0 ? kCyan : kGreen, true, 4, i == 0 ? 0 : 8));
    }
}

void CApproachPage::ShowLandingConfiguration()
{
    const bool conf3 = m_fmcData->LandingConf3;
    // The configuration in force is large and green without a star; the other one is small and
    // white, and its star marks the key that selects it: 4R for CONF3 in row 3, 5R for FULL in row
    // 4.
    SendText(McduText(conf3 ? "CONF3" : "CONF3*", conf3 ? kGreen : kWhite, conf3, 3, 18));
    SendText(McduText(conf3 ? "FULL*" : "FULL", conf3 ? kWhite : kGreen, !conf3, 4, 18));
}

void CApproachPage::ShowMinimums()
{
    const FmcSharedData& d = *m_fmcData;
    char text[McduTextRecord::kTextSize];
    if (d.Mda > 1.0)
        BoundedFormat(text, sizeof text, "%d",
                      McduTextFunctions::TruncatedInt(d.Mda * Units::kFeetPerMetreLegacy));
    else
        BoundedCopy(text, "[  ]", sizeof text);
    SendText(McduText(text, kGreen, true, 1, 19));
    // Three cases: above 1 m the height is shown in feet, exactly 0.0 shows NO, and anything else,
    // such as kNoMinimum, shows brackets.
    if (d.Dh > 1.0)
        BoundedFormat(text, sizeof text, "%d",
                      McduTextFunctions::TruncatedInt(d.Dh * Units::kFeetPerMetreLegacy));
    else
        BoundedCopy(text, d.Dh == 0.0 ? "NO" : "[  ]", sizeof text);
    SendText(McduText(text, kGreen, true, 2, 19));
}

void CApproachPage::ShowWind()
{
    const FmcWindEntry& wind = m_fmcData->ApproachWind;
    if (!wind.entered) {
        SendText(McduText("[ ]/[ ]", kCyan, true, 2, 0));
        return;
    }
    // The limit applies to the display and keeps the speed to two digits; a stored wind of 120 kt
    // shows as 99 and keeps its value.
    const int knots =
        ClampInt(0, McduTextFunctions::TruncatedInt(wind.speed / Units::kKnotLegacy), kMaxShownWindSpeed);
    char text[McduTextRecord::kTextSize];
    BoundedFormat(text, sizeof text, "%03d%c/%d", McduTextFunctions::TruncatedInt(wind.direction),
                  kDegreeGlyph, knots);
    SendText(McduText(text, kGreen, true, 2, 0));
}

void CApproachPage::UpdatePage()
{
    if (m_fmcData == nullptr)
        return;
    const FmcSharedData& d = *m_fmcData;
    ShowFlapRetractSpeed(kApproachSpeedSet);
    ShowSlatRetractSpeed(kApproachSpeedSet);
    ShowGreenDotSpeed(kApproachSpeedSet);
    if (d.FmsPhase != kApproachPhase)
        DrawPrevPhase();
    ShowQnhAndTemperature();
    char text[McduTextRecord::kTextSize];
    // Metres become feet, and the added 0.5 makes the truncation round to the nearest foot, so
    // 1524 m shows as 5000. The entered flag is passed as the size: large for the pilot's value,
    // small for one he has not entered.
    BoundedFormat(
        text, sizeof text, "% 5d",
        McduTextFunctions::TruncatedInt(d.ArrivalTransitionAltitude * Units::kFeetPerMetreLegacy + 0.5));
    SendText(McduText(text, kGreen, d.ArrivalTransitionAltitudeEntered, 3, 0));
    DrawNextPhase();
    // One character longer than the stored field, which leaves room for a terminator after a name
    // that fills the field.
    char name[sizeof d.ApprInserted.name + 1];
    CopyTextN(name, d.ApprInserted.name, static_cast<int>(sizeof d.ApprInserted.name));
    SendText(McduText(name, kCyan, true, 0, 18));
    ShowSpeeds();
    ShowLandingConfiguration();
    ShowMinimums();
    ShowWind();
}
