#include "mcdu/pages/CStepAltsPage.h"

#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "fmc/CPerformanceManager.h"
#include "mcdu/McduTextFunctions.h"
#include "mcdu/pages/McduPageText.h"

#include <cmath>
#include <cstring>

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-033 StepAltsPage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision = "%Z% KW-P-00001-02 ZZ-MCDU-033 StepAltsPage.h $Revision: 1.1 $";

using namespace McduColours;
using namespace McduLineKeys;

constexpr int kLineCount = CStepAltsPage::kLines;
constexpr double kMinStepChange = 304.4952; // m
constexpr int kStepNowDistance = 20;        // NM
constexpr int kMaxOffset = 999;             // NM either way
constexpr int kNameSize = 10;

const char kLabels[12][CMcduBasePage::kLineSize] = {
    "STEP AT DIST/TIME    ALT", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "              FUEL  TIME", "                        ", //
    "                        ", "<RETURN                 ",
};

bool HasPositionAndAltitude(const StepAltEntry& entry)
{
    return entry.PositionEntered && entry.AltitudeEntered;
}

} // namespace

CStepAltsPage::CStepAltsPage() : CMcduBasePage(kRevision, kHeaderRevision)
{
    m_fieldTypes[5][0] = kFieldLinkAlways;
}

void CStepAltsPage::ResetPage()
{
    m_insertState = 0;
    if (m_fmcData == nullptr)
        return;
    for (bool& open : m_fmcData->StepLineOpen)
        open = false;
    m_fmcData->StepLineOpen[0] = true;
}

int CStepAltsPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr || m_route == nullptr)
        return pageId;
    FmcSharedData& d = *m_fmcData;
    d.MaxStepAltitude = d.MaxFlightLevel * 100.0;

    ShowTitle();
    SendLines(kLabels, kWhite);
    UpdatePage();
    ComputePageData();

    BoundedCopy(m_text, scratchpad != nullptr ? scratchpad : "", static_cast<int>(sizeof m_text));
    SetScratchpad(m_text);

    int next = pageId;
    if (ProcessLskEntry(key, LskEntry{}) == kFieldLinkAlways)
        next = kReturnPreviousPage;
    if (m_side >= 0 && m_side < 2)
        d.SlewArrowRequest[m_side] = false;
    const int keyed = ProcessKey(key, pageId);
    return next != pageId ? next : keyed;
}

// ---- Screen ----------------------------------------------------------------

void CStepAltsPage::ShowTitle()
{
    SendTitleAt(0, McduText(" STEP ALTS ", kWhite, true, 0, 0));
    SendTitleText(McduText("FROM ", IsSecondary() ? kWhite : kGreen, true, 0, 11));
    const FmcTextEntry& level = m_fmcData->CruiseFlightLevel;
    if (!level.entered)
        return;
    char text[6];
    BoundedCopy(text, level.text, static_cast<int>(sizeof text));
    SendTitleText(McduText(text, kWhite, true, 0, 17));
}

void CStepAltsPage::UpdatePage()
{
    if (m_fmcData == nullptr)
        return;
    FmcSharedData& d = *m_fmcData;
    for (int line = 0; line < kLineCount; ++line)
        ShowStepLine(line);
    ShowOptimalStep();
    if (m_insertState == 1)
        ShowReturnAndInsertPrompt();
    else if (m_insertState == 2)
        SendText(McduText("UPDATE*", kCyan, true, 5, 16));

    if (m_insertState == 0 && d.OptimalStep.notYetComputed)
        m_insertState = 1;
    for (int line = kLineCount - 1; line >= 0; --line) {
        if (d.StepAlts[line].AltitudeEntered) {
            d.LastStepAltitude = d.StepAlts[line].Altitude;
            break;
        }
    }
}

void CStepAltsPage::ShowStepLine(int line)
{
    const StepAltEntry& e = m_fmcData->StepAlts[line];
    const bool open = m_fmcData->StepLineOpen[line];
    const bool first = line == 0;
    char text[McduTextRecord::kTextSize];

    if (e.PositionEntered) {
        char name[kNameSize + 1];
        BoundedCopy(name, e.Name, static_cast<int>(sizeof name));
        SendText(McduText(name, kCyan, true, line, 0));
    } else if (open) {
        SendText(McduText("[     ]", kCyan, true, line, 0));
    }

    CWayPoint* reference =
        m_route != nullptr && e.PositionEntered ? m_route->AcquireWayPoint(e.ReferenceWaypointId) : nullptr;
    bool stepNow = false;
    if (e.ShowDistance && e.AltitudeEntered) {
        const double metres = reference != nullptr ? reference->GetDistanceFromAircraft() : 0.0;
        const int distance = static_cast<int>(Clamp(-9999.0, metres * Units::kNmPerMetreLegacy, 99999.0));
        stepNow = distance < kStepNowDistance;
        if (stepNow) {
            SendText(McduText("STEP NOW", kGreen, false, line, 7));
        } else {
            BoundedFormat(text, sizeof text, "% 5d", distance);
            SendText(McduText(text, kGreen, false, line, 7));
        }
    } else if (first) {
        SendText(McduText("----", kGreen, true, line, 7));
    }

    if (!stepNow) {
        if (e.ShowDistance || first)
            SendText(McduText("/", kGreen, true, line, 12));
        if (e.ShowTime) {
            const int utc = reference != nullptr ? reference->GetPredictedUtc() : 0;
            if (utc > 0)
                FormatTimeHhmm(text, sizeof text, utc);
            else
                BoundedCopy(text, "----", sizeof text);
            SendText(McduText(text, kGreen, false, line, 13));
        } else if (first) {
            SendText(McduText("----", kGreen, true, line, 13));
        }
    }

    if (e.AltitudeEntered) {
        char level[sizeof e.AltitudeText + 1];
        BoundedCopy(level, e.AltitudeText, static_cast<int>(sizeof level));
        SendText(McduText(level, kCyan, true, line, 19));
    } else if (open) {
        if (first)
            SendText(McduText("[   ]", kCyan, true, line, 19));
        else
            SendText(McduText("/[   ]", kCyan, true, line, 8));
    }
}

void CStepAltsPage::ShowOptimalStep()
{
    const FmcOptimalStep& optimal = m_fmcData->OptimalStep;
    char text[McduTextRecord::kTextSize];
    // The dashes are one column wider than the rest of the line leaves.
    int column = 14;
    if (optimal.notYetComputed) {
        SendText(McduText("TO OPT PT", kWhite, false, 4, 0, true));
        SendText(McduText("NOT YET DONE", kGreen, false, 4, 0));
    }
    if (optimal.available)
        BoundedFormat(text, sizeof text, "%4.1f  %d", Clamp(-99.9, optimal.distance, 999.9),
                      ClampInt(-999, optimal.time, 9999));
    else if (optimal.notYetComputed) {
        BoundedCopy(text, "---.-  ----", sizeof text);
        column = 13;
    } else {
        BoundedCopy(text, "NO OPTIMAL", sizeof text);
    }
    SendText(McduText(text, kGreen, false, 4, column));
}

// ---- Keys ------------------------------------------------------------------

bool CStepAltsPage::IsClrEntry() const
{
    return std::strcmp(m_text, "CLR") == 0 && m_side >= 0 && m_side < 2 && m_fmcData->ClearSet[m_side];
}

int CStepAltsPage::ProcessKey(int key, int pageId)
{
    FmcSharedData& d = *m_fmcData;
    if (key >= k1L && key < k1L + kLineCount) {
        const int line = key - k1L;
        if (IsClrEntry()) {
            if (d.StepAlts[line].PositionEntered) {
                if (m_performance != nullptr)
                    m_performance->DeleteStep(line);
                RemoveStep(line);
            }
        } else if (d.StepLineOpen[line]) {
            DoPosEntry(line);
        }
    } else if (key >= k1R && key < k1R + kLineCount) {
        const int line = key - k1R;
        if (line == 0 || d.StepLineOpen[line])
            DoAltEntry(line);
    } else if (key == k6L) {
        return kReturnPreviousPage;
    } else if (key == k6R && m_insertState == 1) {
        m_insertState = 2;
    }
    return pageId;
}

// A maximum flight level of 0 is one not known yet, as for the cruise-level message.
bool CStepAltsPage::IsAboveMaximum(double level) const
{
    const double maximum = m_fmcData->MaxStepAltitude;
    return maximum > 0.0 && level * Units::kFeetPerMetreLegacy > maximum;
}

bool CStepAltsPage::IsStepLevelAllowed(int line, double level, const char* text, bool& descent)
{
    const FmcSharedData& d = *m_fmcData;
    const double reference = line == 0 ? d.CruiseAltitude : d.StepAlts[line - 1].Altitude;
    bool allowed = d.CruiseFlightLevel.entered;
    if (allowed && line > 0 && d.StepAlts[line - 1].Descent)
        allowed = level < reference - kMinStepChange;
    else if (allowed)
        allowed = std::fabs(level - reference) > kMinStepChange;
    if (!allowed) {
        SendHelpMessagef("Flt Lvl entered >%s< not alowed for current step alt %f", text, reference);
        return false;
    }
    descent = level < reference;
    return true;
}

bool CStepAltsPage::CheckStepLevel(int line, double level, const char* text, const char* refusal,
                                   bool& descent)
{
    if (!IsStepLevelAllowed(line, level, text, descent)) {
        SendHelpMessagef(refusal, text);
        ShowNotAllowed();
        return false;
    }
    if (IsAboveMaximum(level)) {
        ShowMessage("STEP ABOVE MAX FL", 0);
        SendHelpMessagef("Flt Lvl entered >%s< above MAX FL %f", text, m_fmcData->MaxStepAltitude);
        return false;
    }
    return true;
}

// The sign is the page's; the magnitude is read as any other unsigned entry.
bool CStepAltsPage::ReadOffset(const char* text, int& offset)
{
    const bool before = text[0] == '-';
    int magnitude = 0;
    if (!GetSignedInteger(before ? text + 1 : text, magnitude) || magnitude > kMaxOffset)
        return false;
    offset = before ? -magnitude : magnitude;
    return true;
}

void CStepAltsPage::DoPosEntry(int line)
{
    LogMessage("CStepAltsPage::DoPosEntry---------------> Start Position Entry <--------------");
    FmcSharedData& d = *m_fmcData;
    StepAltEntry& e = d.StepAlts[line];
    char parts[3][McduTextRecord::kTextSize] = {};
    int count = 0;
    while (count < 3 &&
           McduTextFunctions::GetSlashFieldText(m_text, parts[count], sizeof parts[count], count))
        ++count;
    const auto end = [this] {
        LogMessage("CStepAltsPage::DoPosEntry---------------> End Position Entry <--------------");
    };
    if (count == 0)
        return end();

    const char* offsetText = nullptr;
    const char* levelText = nullptr;
    if (count == 3) {
        offsetText = parts[1];
        levelText = parts[2];
    } else if (count == 2) {
        if (parts[1][0] == '-' || parts[1][0] == '+')
            offsetText = parts[1];
        else
            levelText = parts[1];
    }
    if (count >= 2 && HasPositionAndAltitude(e)) {
        SendHelpMessage("Can only change the position and Alt seperately for existing step");
        return end();
    }
    if (count == 1 && !e.AltitudeEntered) {
        SendHelpMessage("expected WAYPOINT/FLVL or Flt Lvl Not yet entered for this step");
        return end();
    }
    const char* place = parts[0];
    if (!m_route->FindCruiseWayPoint(place)) {
        SendHelpMessagef("Waypoint >%s< not part of the cruise flight plan (yet)", place);
        return end();
    }
    double level = 0.0;
    bool descent = e.Descent;
    if (levelText != nullptr) {
        if (!GetFlightLevel(levelText, level) ||
            !CheckStepLevel(line, level, levelText, "Flt Lvl entered >%s< not alowed for current step alt",
                            descent))
            return end();
    }
    int offset = 0;
    if (offsetText != nullptr && !ReadOffset(offsetText, offset))
        return end();

    // The entry is taken: the line keeps it even when no step can be placed there.
    const bool moving = e.PositionEntered;
    if (offsetText != nullptr)
        BoundedFormat(e.Name, sizeof e.Name, "PD%0d", NextPilotWaypointNumber(kPdWaypoint));
    else
        CopyTextN(e.Name, place, sizeof e.Name);
    e.ReferenceWaypointId = m_route->FindWayPointId(place);
    e.PositionEntered = true;
    e.ShowTime = true;
    e.ShowDistance = true;
    if (levelText != nullptr) {
        McduTextFunctions::FormatFlightLevel(e.AltitudeText, sizeof e.AltitudeText, level);
        e.Altitude = level;
        e.AltitudeEntered = true;
        e.Descent = descent;
    }
    // A place without an offset is the waypoint itself.
    e.Offset = offset * Units::kNmLegacy;
    e.OffsetEntered = offsetText != nullptr;

    if (moving) {
        if (m_performance != nullptr)
            m_performance->ChangeStepPosition(line);
    } else if (m_performance == nullptr || !m_performance->EnterStep(line)) {
        e.PositionEntered = false;
        e.ShowTime = false;
        e.ShowDistance = false;
        std::memset(e.Name, 0, sizeof e.Name);
        ShowMessage("NO STEP AT THIS POS", 0);
        return end();
    }
    if (m_performance != nullptr)
        m_performance->StepAltsChanged();
    if (line < kLineCount - 1)
        d.StepLineOpen[line + 1] = true;
    end();
}

void CStepAltsPage::DoAltEntry(int line)
{
    FmcSharedData& d = *m_fmcData;
    StepAltEntry& e = d.StepAlts[line];
    if (McduTextFunctions::IsEmpty(m_text))
        return;
    if (line > 0 && !e.PositionEntered) {
        SendHelpMessage("Flt Lvl entry only allowed for Line 1 or a change to an existing entry");
        return;
    }
    double level = 0.0;
    if (!GetFlightLevel(m_text, level)) {
        SendHelpMessage("Left LSK for Place & Flvl, Right LSK for Flight Level only");
        return;
    }
    bool descent = e.Descent;
    if (!CheckStepLevel(line, level, m_text, "Flt Lvl entered >%s< not allowed for current step alt",
                        descent))
        return;
    McduTextFunctions::FormatFlightLevel(e.AltitudeText, sizeof e.AltitudeText, level);
    e.Altitude = level;
    e.AltitudeEntered = true;
    e.Descent = descent;
    if (m_performance == nullptr)
        return;
    if (line == 0)
        m_performance->StepAltsChanged();
    if (e.PositionEntered)
        m_performance->ChangeStepAltitude(line);
}

// ---- Removing steps ----------------------------------------------------------

void CStepAltsPage::RemoveStep(int line)
{
    FmcSharedData& d = *m_fmcData;
    d.StepAlts[line] = StepAltEntry{};
    if (line == kLineCount - 1) {
        d.StepLineOpen[line] = true;
        return;
    }
    for (int k = line; k < kLineCount - 1; ++k) {
        d.StepAlts[k] = d.StepAlts[k + 1];
        // The moved step's waypoints take its new number.
        if (m_performance != nullptr)
            m_performance->MoveStep(k, k + 1);
    }
    d.StepAlts[kLineCount - 1] = StepAltEntry{};
    d.StepLineOpen[0] = true;
    for (int k = 0; k < kLineCount - 1; ++k) {
        const StepAltEntry& before = d.StepAlts[k];
        d.StepLineOpen[k + 1] = before.PositionEntered || before.AltitudeEntered;
    }
}

void CStepAltsPage::CheckSteps()
{
    if (m_fmcData == nullptr || m_route == nullptr)
        return;
    // From the last line up, so that a removal moves only lines already checked.
    for (int line = kLineCount - 1; line >= 0; --line) {
        const int id = m_fmcData->StepAlts[line].StepWaypointId;
        if (id <= 0)
            continue;
        CWayPoint* step = m_route->AcquireWayPoint(id);
        if (step == nullptr) {
            if (m_performance != nullptr)
                m_performance->DeleteStep(line);
            RemoveStep(line);
            ShowMessage("STEP DELETED", 0);
        } else if (step->WasFrom()) {
            RemoveStep(line);
        }
    }
}
