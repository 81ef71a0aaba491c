/*
 * Holds the wind table logic that the wind pages share. HandleKeys passes a key and the scratchpad
 * text to EnterWind, which checks and converts them, and on to InsertWind, which places the wind
 * by altitude; CLR goes to DeleteWindEntry instead. Entered winds stand first in a phase, in
 * ascending altitude, and DrawPhase uses their count to decide how many lines to show. Directions
 * are stored as the way the wind blows to and speeds in m/s, and both are converted back for
 * drawing.
 */
#include "mcdu/pages/CWindPage.h"
#include "core/record/McduKeyRecord.h"

#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "fmc/CPerformanceManager.h"
#include "mcdu/McduTextFunctions.h"
#include "mcdu/pages/McduPageText.h"

#include <cstdlib>
#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 WindPage.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 WindPage.h $Revision: 1.1 $";

using namespace McduColours;
using namespace McduLineKeys;

constexpr double kEmptyPlaceAltitude = 100000.0; // m: an empty line takes any wind
constexpr int kMaxDirection = 360;
constexpr int kMaxSpeed = 200; // kt
constexpr int kMinEntryLength = 8;
constexpr char kDegreeGlyph = 94;

const char kWindHelp[] = "Wind Entry expected to be NNN/NNN/FLNNN or NNN/NNN/NNNNN";
const char kWindFieldsHelp[] =
    "Wind Entry expected to be NNN/NNN/FLNNN or NNN/NNN/NNNNN, that is DIR/SPD/ALT";
const char kWindSpeedHelp[] = "Wind Entry expected to be NNN/NNN/FLNNN or NNN/NNN/NNNNN, (0<Spd<200 knts)";
const char kEntryOutOfRange[] = "ENTRY OUT OF RANGE";

// A field of digits only, as a whole number no longer than four digits.
bool ReadWholeField(const char* field, int& value)
{
    // Four digits at most keep atoi far inside int. The digit check also refuses the letters F and
    // L, which EnterWind's character test lets through.
    const std::size_t length = std::strlen(field);
    if (length == 0 || length > 4 || !McduTextFunctions::IsAllDigits(field))
        return false;
    value = std::atoi(field);
    return true;
}

int WholePart(double value)
{
    // Casting a double outside int's range is undefined, so such values give 0; NaN fails both
    // comparisons and gives 0 too.
    return value > -2.0e9 && value < 2.0e9 ? static_cast<int>(value) : 0;
}

} // namespace

CWindPage::CWindPage() : CWindPage(kSourceRevision, kHeaderRevision) {}

CWindPage::CWindPage(const char* sourceRevision, const char* headerRevision)
    : CMcduBasePage(sourceRevision, headerRevision)
{
}

WindEntry* CWindPage::PhaseEntries(int phase)
{
    if (m_fmcData == nullptr || phase < 0 || phase >= kPhaseCount)
        return nullptr;
    // History lives in its own array, so phase 3 must not index Winds. A non-null result also
    // proves that m_fmcData is set, which InsertWind and DeleteWindEntry rely on.
    return phase == kHistoryPhase ? m_fmcData->WindHistory : m_fmcData->Winds[phase];
}

int* CWindPage::PhaseCount(int phase)
{
    if (m_fmcData == nullptr || phase < 0 || phase >= kPhaseCount)
        return nullptr;
    return phase == kHistoryPhase ? &m_fmcData->WindHistoryValue : &m_fmcData->WindCount[phase];
}

int CWindPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    if (!IsInitialised()) {
        m_fieldTypes[5][1] = kFieldLinkAlways;
        m_links[k6R] = kReturnPreviousPage;
        m_initialised = true;
    }
    SendTitle(McduText("HISTORY WIND", kWhite, true, 0, 0));
    SendLines(kMcduBlankLines, kWhite);
    const char* typed = scratchpad != nullptr ? scratchpad : "";
    SetScratchpad(typed);
    return HandleKeys(kHistoryPhase, true, key, typed, pageId);
}

// ---- The table -------------------------------------------------------------

void CWindPage::ClearEntry(WindEntry& entry)
{
    entry = WindEntry{};
    BoundedCopy(entry.text, "  ", sizeof entry.text);
}

void CWindPage::ClearWindPhase(int phase)
{
    WindEntry* entries = PhaseEntries(phase);
    if (entries == nullptr)
        return;
    for (int i = 0; i < kPhaseEntries; ++i)
        ClearEntry(entries[i]);
}

void CWindPage::RecountPhase(int phase)
{
    WindEntry* entries = PhaseEntries(phase);
    int* count = PhaseCount(phase);
    if (entries == nullptr || count == nullptr)
        return;
    *count = 0;
    for (int i = 0; i < kPhaseEntries; ++i)
        if (entries[i].entered)
            ++*count;
}

bool CWindPage::EnterWind(int phase, int key, const char* text)
{
    if (McduTextFunctions::IsEmpty(text) || McduTextFunctions::IsClr(text))
        return false;
    // In the cruise phase 5L carries SAT/ALT. The key only has to belong to a wind line; it does
    // not choose the place, which comes from the altitude.
    const bool lineKey = (key >= 1 && key <= k4L) || (key == k5L && phase != kCruisePhase);
    if (!lineKey)
        return false;
    if (std::strlen(text) < kMinEntryLength) {
        SendHelpMessage(kWindHelp);
        ShowMessage(kEntryOutOfRange, 0);
        return false;
    }
    char local[kLineSize + 1];
    BoundedCopy(local, text, sizeof local);
    char* fields[6] = {};
    const bool wholeSet = McduTextFunctions::IsWhollyOf(local, "/FL0123456789");
    if (!wholeSet || TokeniseN(local, "/", fields, 4) != 3) {
        SendHelpMessage(kWindFieldsHelp);
        ShowMessage(kEntryOutOfRange, 0);
        return false;
    }
    int direction = 0;
    if (!ReadWholeField(fields[0], direction) || direction > kMaxDirection) {
        SendHelpMessagef("scratch pad entry was  %s %s", text, kWindFieldsHelp);
        ShowMessage(kEntryOutOfRange, 0);
        return false;
    }
    int speed = 0;
    if (!ReadWholeField(fields[1], speed) || speed > kMaxSpeed) {
        SendHelpMessagef("scratch pad entry was  %s %s", text, kWindSpeedHelp);
        ShowMessage(kEntryOutOfRange, 0);
        return false;
    }
    AltitudeConstraintEntry altitude{};
    BoundedFormat(altitude.source, sizeof altitude.source, "/%s", fields[2]);
    if (!GetAltitudeConstraint(altitude)) {
        SendHelpMessagef("scratch pad entry was  %s %s", text, kWindFieldsHelp);
        ShowMessage(kEntryOutOfRange, 0);
        return false;
    }
    // 230/020/FL050 arrives here as direction 230, 20 times the knot factor, about 10.29 m/s, and
    // 1524 m; InsertWind then turns the direction round to 50.
    return InsertWind(phase, direction, speed * Units::kKnotLegacy, altitude.altitude);
}

bool CWindPage::InsertWind(int phase, double direction, double speed, double altitude)
{
    WindEntry* entries = PhaseEntries(phase);
    if (entries == nullptr)
        return false;
    int place = -1;
    for (int i = 0; i < kPhaseEntries && place < 0; ++i) {
        // The first place at or above the new altitude wins. With winds at 3000 and 6000 m, 4500 m
        // gets index 1 and 9000 m the empty index 2. At an equal altitude the new wind goes below
        // the one already held, which is kept.
        const double held = entries[i].entered ? entries[i].altitude : kEmptyPlaceAltitude;
        if (held >= altitude)
            place = i;
    }
    // A full phase keeps its five winds: one above them all has no place.
    if (place < 0) {
        SendHelpMessage(kWindFieldsHelp);
        ShowMessage(kEntryOutOfRange, 0);
        return false;
    }
    // Moving from the top down copies each wind before its place is overwritten. An empty place
    // needs no move; in a full phase the highest wind drops off the end.
    if (entries[place].entered)
        for (int i = kPhaseEntries - 1; i > place; --i)
            entries[i] = entries[i - 1];
    WindEntry& entry = entries[place];
    entry.direction = ReciprocalCourse(direction);
    entry.speed = speed;
    entry.altitude = altitude;
    entry.entered = true;
    // DrawWindEntry passes this on as the large flag, which sets entered winds apart from the
    // small built-in ones.
    entry.second = true;
    FormatAltitudeOrFl(entry.text, sizeof entry.text, altitude);
    RecountPhase(phase);
    ++m_fmcData->WindChangeCount;
    if (phase == kCruisePhase)
        ApplyCruiseWind(m_route != nullptr ? m_route->GetWayPointSlot(m_cruiseWaypointId) : 0);
    return true;
}

bool CWindPage::DeleteWindEntry(int phase, int key, const char* text)
{
    WindEntry* entries = PhaseEntries(phase);
    if (entries == nullptr || !m_fmcData->ClearSet[m_side] || key == 0 || key == k6L || text == nullptr ||
        std::strcmp(text, "CLR") != 0)
        return false;
    if (key < 1 || key > k4L)
        return false;
    for (int i = key - 1; i < kPhaseEntries - 1; ++i)
        entries[i] = entries[i + 1];
    ClearEntry(entries[kPhaseEntries - 1]);
    RecountPhase(phase);
    return true;
}

void CWindPage::ApplyCruiseWind(int slot)
{
    if (m_route == nullptr || m_performance == nullptr)
        return;
    waypoint topOfDescent{};
    if (!m_route->GetTodWayPointData(&topOfDescent))
        return;
    CWayPoint* source = m_route->GetWayPoint(slot);
    if (source == nullptr || source->GetPhase() != POF_CRUISE)
        return;
    // The calculation leaves its result in the source waypoint, so it has to run before the wind
    // is read. That one wind then goes to each cruise waypoint from slot up to, but not including,
    // the top of descent.
    m_performance->CalculateWindValues(source);
    const double direction = source->GetWindDirection();
    const double speed = source->GetWindSpeed();
    const int end = m_route->GetTodSlot();
    for (int s = slot; s < end; ++s) {
        CWayPoint* w = m_route->GetWayPoint(s);
        if (w != nullptr && w->GetPhase() == POF_CRUISE)
            w->SetWind(speed, direction);
    }
}

// ---- Drawing ---------------------------------------------------------------

void CWindPage::DrawWindEntry(int index, int phase, int colour)
{
    WindEntry* entries = PhaseEntries(phase);
    if (entries == nullptr || index < 0 || index >= kPhaseEntries)
        return;
    const WindEntry& entry = entries[index];
    if (!entry.entered) {
        SendText(McduText("[ ] /[ ]/[ ]", kCyan, true, index, 0));
        return;
    }
    char text[McduTextRecord::kTextSize];
    // One byte longer than the field, so the text is terminated even when it fills the field.
    char altitude[sizeof entry.text + 1] = {};
    std::memcpy(altitude, entry.text, sizeof entry.text);
    // The divisor must be the factor EnterWind multiplied by, since WholePart truncates: a
    // slightly larger one would show 20 kt as 019.
    BoundedFormat(text, sizeof text, "%03d%c/%03d/%s", WholePart(ReciprocalCourse(entry.direction)),
                  kDegreeGlyph, WholePart(entry.speed / Units::kKnotLegacy), altitude);
    SendText(McduText(text, colour, entry.second, index, 0));
}

int CWindPage::ReadOnlyColour() const
{
    return IsSecondary() ? McduScreenBlock::kWhite : McduScreenBlock::kGreen;
}

void CWindPage::DrawPhase(int phase, int lines, int colour)
{
    const int* count = PhaseCount(phase);
    if (count == nullptr)
        return;
    for (int k = 0; k < lines && k <= *count; ++k)
        DrawWindEntry(k, phase, colour);
}

void CWindPage::DrawClimbWind(int colour)
{
    DrawPhase(kClimbPhase, 5, colour);
}

void CWindPage::DrawCruiseWind(int colour)
{
    DrawPhase(kCruisePhase, 4, colour);
}

void CWindPage::DrawDescentWind(int colour)
{
    DrawPhase(kDescentPhase, 5, colour);
}

void CWindPage::DrawHistoryWind(int colour)
{
    DrawPhase(kHistoryPhase, 5, colour);
}

// ---- Keys ------------------------------------------------------------------

int CWindPage::HandleKeys(int phase, bool readOnly, int key, const char* text, int pageId)
{
    int result = pageId;
    // EnterWind returns false both for a refusal and for CLR; DeleteWindEntry then acts on CLR
    // alone.
    if (m_keyReleased && key != 0 && !readOnly && !EnterWind(phase, key, text))
        DeleteWindEntry(phase, key, text);
    // A step without a key always reaches the table, which re-arms its entries.
    if (m_keyReleased || key == 0)
        result = ProcessLskEntryTable(key, m_entries, m_links, pageId);
    // The latch: a key acts on the first step that sees it, and while it is held later steps just
    // return pageId. A step with key 0 opens it again.
    m_keyReleased = key == 0;
    return result;
}
