// Operations that several pages share without drawing a standard field: UTC
// texts, list scrolling, company-route lines, pilot waypoints, the lat/long
// crossing entry, NEW DEST and the alternate, and the waypoint-type tests.

#include "mcdu/CMcduBasePage.h"

#include "core/CheckedNumbers.h"
#include "core/Limiters.h"
#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "mcdu/McduTextFunctions.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr std::uint8_t kGreen = McduScreenBlock::kGreen;
constexpr int kSlewUp = 13;
constexpr int kSlewDown = 14;
// Highest number a name such as LL20 can carry; each of the four waypoint kinds counts up to it
// separately.
constexpr int kMaxPilotWaypointNumber = 20;
constexpr int kFromSlot = 0;
constexpr int kToSlot = 1;

constexpr int kRouteTextSize = 2048;
constexpr int kMaxRouteTokens = 200;
// Four tokens padded to six characters fill the 24 columns of one screen line.
constexpr int kTokensPerRouteLine = 4;

constexpr const char* kCrossingFormatHelp = "Expected an Entry of [N,S,E,W]XXX/Y/Z or XXX[N,S,E,W]/Y/Z";
constexpr const char* kCrossingStepHelp = "For Step size is between 1 and 20 degrees";
constexpr int kMaxCrossingIncrement = 20;
constexpr int kMaxCrossingPoints = 20;

// The calendar fields of a UTC time; false when it cannot be broken down.
bool BreakDownUtc(long long time, std::tm& out)
{
    // The broken-down time goes into the caller's own structure, so no static buffer is shared
    // between calls. The conversion yields null when the year cannot be represented, which the
    // callers turn into an "xx" text.
    const std::time_t t = static_cast<std::time_t>(time);
    return gmtime_r(&t, &out) != nullptr;
}

// Index of a pilot-waypoint kind in the counters (LL, PBD, PDX, PD); -1 for another kind.
int CounterIndex(int kind)
{
    // The order of these indexes must match the array that SetPilotWaypointCounters takes, because
    // both address the same stored counters.
    switch (kind) {
    case CMcduBasePage::kLatLongWaypoint:
        return 0;
    case CMcduBasePage::kPbdWaypoint:
        return 1;
    case CMcduBasePage::kPdxWaypoint:
        return 2;
    case CMcduBasePage::kPdWaypoint:
        return 3;
    default:
        return -1;
    }
}

} // namespace

// ---- UTC texts ----

const char* CMcduBasePage::FormatUtcHhmm(int time)
{
    // The time counts seconds and the date part is dropped: 45000 gives "1230". The result lies in
    // m_timeText, which the other UTC formatters overwrite too, so a caller that needs two texts
    // must copy the first before asking for the second.
    std::tm t{};
    if (BreakDownUtc(time, t))
        BoundedFormat(m_timeText, sizeof m_timeText, "%02d%02d", t.tm_hour, t.tm_min);
    else
        BoundedCopy(m_timeText, "xxxx", sizeof m_timeText);
    return m_timeText;
}

// Takes a pointer so that a missing time can be passed as null, which gives "xx:xx" just like a
// time that cannot be broken down.
const char* CMcduBasePage::FormatUtcHhColonMm(const int* time)
{
    std::tm t{};
    if (time && BreakDownUtc(*time, t))
        BoundedFormat(m_timeText, sizeof m_timeText, "%02d:%02d", t.tm_hour, t.tm_min);
    else
        BoundedCopy(m_timeText, "xx:xx", sizeof m_timeText);
    return m_timeText;
}

const char* CMcduBasePage::FormatUtcHhColonMmValue(int time)
{
    // Passing the address of the parameter is fine here, because the returned text lives in
    // m_timeText and does not refer to the parameter.
    return FormatUtcHhColonMm(&time);
}

const char* CMcduBasePage::FormatUtcHhMmSs(int time)
{
    std::tm t{};
    if (BreakDownUtc(time, t))
        BoundedFormat(m_timeText, sizeof m_timeText, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    else
        BoundedCopy(m_timeText, "xx:xx", sizeof m_timeText);
    return m_timeText;
}

// Writes the HH:MM text into the caller's buffer, but goes through m_timeText on the way, so a
// pointer still held from an earlier formatter call sees its text replaced.
void CMcduBasePage::FormatTimeHhmm(char* buffer, std::size_t size, int time)
{
    if (!buffer || size == 0)
        return;
    const char* text = FormatUtcHhColonMm(&time);
    const std::size_t kept = size < 6 ? size : 6; // five characters and the terminator
    BoundedCopy(buffer, text, static_cast<int>(kept));
}

// Adds the flying time at the present ground speed to the current UTC. With a UTC of 43200 and a
// distance of 72000 at a speed of 200, the flight takes 360 s and the text is "12:06". Distance
// and speed must share the same length unit, with the speed per second. m_timeText is not touched.
void CMcduBasePage::FormatEtaForDistance(char* buffer, std::size_t size, double distance)
{
    if (!buffer || size == 0)
        return;
    const int bufferSize = static_cast<int>(size);
    const double groundSpeed = m_fmcData ? m_fmcData->IrsData[0].groundSpeed : 0.0;
    // Dashes stand for no estimate: no data block, no clock yet, or a speed below 5. The negated
    // comparison also catches a speed that is not a number, which a plain "less than 5" would let
    // through to the division.
    if (!m_fmcData || m_fmcData->CurrentUtc == 0 || !(groundSpeed >= 5.0)) {
        BoundedCopy(buffer, "---", bufferSize);
        return;
    }
    // The sum is formed in long long, so a large flying time cannot overflow the int range.
    const long long eta = static_cast<long long>(m_fmcData->CurrentUtc) +
                          McduTextFunctions::TruncatedInt(distance / (groundSpeed + 1e-10));
    std::tm t{};
    if (BreakDownUtc(eta, t))
        BoundedFormat(buffer, bufferSize, "%02d:%02d", t.tm_hour, t.tm_min);
    else
        BoundedCopy(buffer, "xx:xx", bufferSize);
}

// ---- List scrolling ----

void CMcduBasePage::ScrollList(int key, int minimum, int count, int visible)
{
    if (m_side < 0 || m_side >= McduPageData::kSideCount)
        return;
    McduScrollRecord& scroll = PageData().scroll[m_side];
    scroll.maximum = count - visible;
    scroll.minimum = minimum;
    // With 10 entries and 6 visible the top entry runs up to 4. A list that fits is shown from
    // entry 0 and the key is not applied, so the side's stored index keeps its value.
    scroll.top = count > visible ? UpdateScrollIndex(key, minimum, count - visible) : 0;
    // Each screen row gets the list index it shows; rows past the end of a short list get indexes
    // beyond its count, so the reader must still compare them with the count.
    for (int i = 0; i < kRows; ++i)
        scroll.rows[i] = scroll.top + i;
}

int CMcduBasePage::UpdateScrollIndex(int key, int minimum, int maximum)
{
    if (m_side < 0 || m_side >= McduPageData::kSideCount)
        return 0;
    // The index is kept per side, so the two screens scroll independently. It is a reference: the
    // steps below change the stored value that SetScrollIndex and ResetScroll also write.
    int& index = PageData().scrollIndex[m_side];
    // One key press moves one entry and stops at the limit. Any other key code leaves the index
    // alone, so the method can be called on every redraw just to read it.
    if (key == kSlewDown && index < maximum)
        ++index;
    else if (key == kSlewUp && index > minimum)
        --index;
    return index;
}

void CMcduBasePage::ResetScroll()
{
    if (m_side < 0 || m_side >= McduPageData::kSideCount)
        return;
    McduPageData& data = PageData();
    // Only the index and the limits are cleared here; top and rows keep their old values until the
    // next ScrollList fills them.
    data.scrollIndex[m_side] = 0;
    data.scroll[m_side].minimum = 0;
    data.scroll[m_side].maximum = 0;
    if (McduScreenBlock* screen = ScreenBlock())
        screen->slewArrows = 0;
    // The request flags have their own limit of two sides, checked apart from the page data's side
    // count.
    if (m_fmcData && m_side < 2)
        m_fmcData->SlewArrowRequest[m_side] = false;
}

void CMcduBasePage::SetScrollIndex(int value)
{
    if (m_side < 0 || m_side >= McduPageData::kSideCount)
        return;
    PageData().scrollIndex[m_side] = value;
}

// ---- Company-route lines ----

void CMcduBasePage::FormatRouteLines(const char* text)
{
    // A null text leaves the lines of the previous route in place.
    if (!text)
        return;
    char copy[kRouteTextSize + 1];
    // The splitting works on a local copy, so the caller's text stays unchanged. The tokens are
    // used only while this copy exists.
    BoundedCopy(copy, text, sizeof copy);
    StripNewLine(copy);
    char* tokens[kMaxRouteTokens + 1];
    const int count = McduTextFunctions::SplitTokens(copy, "|", tokens, kMaxRouteTokens + 1);
    // Whatever stands before the equals sign of the first token is skipped, so "NAME=AAA|BBB"
    // starts with AAA. Later tokens are taken whole.
    if (count > 0)
        if (char* equals = std::strchr(tokens[0], '='))
            tokens[0] = equals + 1;

    // Rounds up so that a partly filled last line counts: 9 tokens give (9 + 3) / 4 = 3 lines.
    // Lines beyond the storage are dropped.
    int lines = (count + kTokensPerRouteLine - 1) / kTokensPerRouteLine;
    if (lines > kRouteLineCount)
        lines = kRouteLineCount;
    m_routeLineCount = lines;
    for (int i = 0; i < lines; ++i) {
        char* line = m_routeLines[i];
        line[0] = '\0';
        for (int k = i * kTokensPerRouteLine; k < (i + 1) * kTokensPerRouteLine && k < count; ++k) {
            const int used = static_cast<int>(std::strlen(line));
            // Appends at the end of what the line already holds, right-aligned in six columns. A
            // longer token is not cut to six and shifts those after it; the size passed is the
            // space left in the line.
            BoundedFormat(line + used, kLineSize - used, "%6s", tokens[k]);
        }
    }
}

void CMcduBasePage::ShowRouteLines(int firstRow, int lastRow, int firstLine)
{
    if (firstRow < 0 || firstRow > lastRow || lastRow > kRows - 1 || firstLine < 0)
        return;
    int line = firstLine;
    for (int row = firstRow; row < lastRow; ++row) {
        if (line < m_routeLineCount)
            SendTextAt(row, 0, m_routeLines[line], kGreen, false, false);
        // The line number advances even when nothing was sent, which keeps the pairing of lines
        // and rows fixed.
        ++line;
        if (row < kRows - 1) {
            if (line < m_routeLineCount)
                SendTextAt(row + 1, 0, m_routeLines[line], kGreen, false, true);
            ++line;
        }
    }
}

// ---- Pilot waypoints ----

int CMcduBasePage::NextPilotWaypointNumber(int kind)
{
    // Numbers run from 1 to 20 for each kind. A result of 0 means an unknown kind or no number
    // left, and the counter then stays as it is.
    const int index = CounterIndex(kind);
    if (index < 0)
        return 0;
    int& counter = PageData().pilotWaypointCounters[index];
    if (counter >= kMaxPilotWaypointNumber)
        return 0;
    return ++counter;
}

void CMcduBasePage::SetPilotWaypointCounters(const int (&numbers)[4])
{
    // Clamped to 19 rather than 20, so at least one number can still be given after the counters
    // are set: 25 becomes 19 and the next waypoint gets 20.
    for (int i = 0; i < 4; ++i)
        PageData().pilotWaypointCounters[i] = ClampInt(0, numbers[i], kMaxPilotWaypointNumber - 1);
}

// The next LLnn pilot waypoint inserted at the slot; the route manager's result, -1 without a plan.
int CMcduBasePage::CreateLatLongWaypoint(int slot, double latitude, double longitude, int type)
{
    if (!m_route)
        return -1;
    char name[10];
    // The number is taken before the route manager is asked, so it stays used even if the
    // insertion is refused. The PD and PBD methods below work the same way.
    BoundedFormat(name, sizeof name, "LL%02d", NextPilotWaypointNumber(kLatLongWaypoint));
    const CRouteManager::PseudoWayPointRecord point{slot, latitude, longitude, 0.0, 0.0};
    return m_route->InsertPesudoWaypint(name, type, point);
}

bool CMcduBasePage::CreatePdWaypoint(int slot, const PlaceEntry& place, bool flag)
{
    if (!m_route)
        return false;
    char name[10];
    BoundedFormat(name, sizeof name, "PD%02d", NextPilotWaypointNumber(kPdWaypoint));
    CRouteManager::PlaceDistanceRecord entry{};
    entry.distance = place.distance;
    BoundedCopy(entry.place, place.placeIdent, sizeof place.placeIdent);
    return m_route->InsertPdWaypint(slot, name, entry, flag);
}

bool CMcduBasePage::CreatePbdWaypoint(int slot, int reference, const PlaceEntry& pbd, bool flag)
{
    if (!m_route)
        return false;
    char name[10];
    BoundedFormat(name, sizeof name, "PBD%02d", NextPilotWaypointNumber(kPbdWaypoint));
    return m_route->InsertPbdFromDatabase(slot, name, reference, pbd.bearing, pbd.distance, flag);
}

// Resolves the ident to a position and, for the PBD kind only, inserts a waypoint from it. The
// result tells whether the place was found, not whether anything was inserted.
bool CMcduBasePage::CreatePlaceWaypoint(int slot, int kind, const char* placeIdent, const PlaceEntry& pbd)
{
    if (!placeIdent)
        return false;
    GeoPoint place{};
    bool found = false;
    AirportRecord airport{};
    // Airports are searched first, so an ident that names both an airport and a route waypoint
    // gives the airport's position.
    if (m_airportLookUp.GetAirportByIdent(placeIdent, &airport)) {
        // The point takes longitude first, then latitude; swapping them would compile without
        // complaint.
        place = {airport.longitude, airport.latitude};
        found = true;
    } else if (m_route) {
        const int id = m_route->FindWayPointId(placeIdent);
        if (CWayPoint* w = id >= 0 ? m_route->AcquireWayPoint(id) : nullptr) {
            place = {w->GetLongitude(), w->GetLatitude()};
            found = true;
        }
    }
    if (!found || kind != kPbdWaypoint || !m_route)
        return found;

    CRouteManager::PbdPageRecord record{};
    record.slot = slot;
    BoundedFormat(record.ident, sizeof record.ident, "PBD%02d", NextPilotWaypointNumber(kPbdWaypoint));
    record.bearing = pbd.bearing;
    record.distance = pbd.distance;
    record.latitude = place.latitude;
    record.longitude = place.longitude;
    // The leading byte of the parsed entry carries the page's choice between a temporary and a
    // permanent insertion.
    record.temporary = pbd.pageFlag != 0;
    m_route->InsertPbdFromPage(record);
    return found;
}

// ---- Lat/long crossing entry ----

bool CMcduBasePage::EnterLatLongCrossing(const char* text)
{
    LogMessage("-------------------------------- XING Point Start -----------------------\n");
    if (!m_fmcData || !text)
        return false;
    char copy[26];
    BoundedCopy(copy, text, sizeof copy);
    char* parts[8];
    // An entry such as "W020/5/4" yields the start, the increment and the number of points; parts
    // after the third are ignored.
    if (McduTextFunctions::SplitTokens(copy, "/", parts, 8) < 3) {
        SendHelpMessage(kCrossingFormatHelp);
        ShowMessage("FORMAT ERROR", 0);
        return false;
    }

    LatLongCrossingEntry& crossing = m_fmcData->LatLongCrossing;
    char start[sizeof crossing.startText];
    BoundedCopy(start, parts[0], sizeof start);
    // The letter may stand anywhere in the start text, so "N45" and "45N" are both read.
    const bool north = std::strchr(start, 'N') != nullptr;
    const bool south = std::strchr(start, 'S') != nullptr;
    const bool east = std::strchr(start, 'E') != nullptr;
    const bool west = std::strchr(start, 'W') != nullptr;
    if (!north && !south && !east && !west) {
        SendHelpMessage(kCrossingFormatHelp);
        ShowMessage("FORMAT ERROR", 0);
        return false;
    }
    const bool latitude = north || south;

    int value = 0;
    // Only the first four characters are read, enough for a letter and three digits in either
    // order; non-digits are skipped, so "120W" and "W120" both give 120 before the sign is
    // applied.
    for (int i = 0; i < 4 && start[i] != '\0'; ++i)
        if (start[i] >= '0' && start[i] <= '9')
            value = value * 10 + (start[i] - '0');
    if (west || south)
        value = -value;
    // The value is a whole number, so 89 degrees is the largest latitude accepted on either side.
    if (latitude && (value < -89.9 || value > 89.9)) {
        ShowMessage("ENTRY OUT OF RANGE", 0);
        SendHelpMessage("Latitude limited to +/- 90");
        return false;
    }
    if (!latitude && (value < -180 || value > 180)) {
        ShowMessage("ENTRY OUT OF RANGE", 0);
        SendHelpMessage("Longitude limited to +/- 180");
        return false;
    }

    // A number beyond the int range is out of range as well.
    int increment = 0;
    int number = 0;
    // A failed read is replaced by a value just past the limit, so the range checks below refuse
    // it with their own messages.
    if (!ReadLeadingInt(parts[1], increment))
        increment = kMaxCrossingIncrement + 1;
    if (!ReadLeadingInt(parts[2], number))
        number = kMaxCrossingPoints + 1;
    // An increment of 0 would insert the same crossing point over and over.
    if (increment == 0 || increment < -kMaxCrossingIncrement || increment > kMaxCrossingIncrement) {
        ShowMessage("ENTRY OUT OF RANGE", 0);
        SendHelpMessage(kCrossingStepHelp);
        return false;
    }
    if (number < 0 || number > kMaxCrossingPoints) {
        ShowMessage("ENTRY OUT OF RANGE(20)", 0);
        SendHelpMessage("Steps are beteen 1 and 99 but are limited to 20 in this Aid");
        return false;
    }

    // The typed increment is relative to the hemisphere: "W020/5/4" starts at -20 with a step of
    // -5 and so moves further west, while a negative increment moves back east.
    int step = increment;
    if (west)
        step = -step;
    if (south)
        step = -step;
    // A nonzero stored increment marks an earlier accepted entry, which works because 0 is refused
    // above. It must be read before the new increment is stored below.
    const bool replace = crossing.increment != 0;
    const int inserted = m_route ? m_route->InsertXingPoints(value, step, number, latitude, replace) : 0;
    SendHelpMessagef("%d Waypoints added to flight plan", inserted);

    // The start text is kept only with an entry that was taken, so the field never
    // shows a refused start beside the crossings in the plan.
    BoundedCopy(crossing.startText, start, sizeof crossing.startText);
    crossing.increment = increment;
    crossing.number = number;
    LogMessage("\n-------------------------------- XING Point End -----------------------\n");
    return true;
}

// ---- New destination and alternate ----

// The block's ORIG and DEST as the plan's origin and destination, the end of route after them.
void CMcduBasePage::AddOriginAndDestination()
{
    if (!m_fmcData || !m_route)
        return;
    const FmcSharedData& d = *m_fmcData;
    m_route->AddOriginWayPoint(d.ORIG);
    DestinationPageData destination{};
    BoundedCopy(destination.ident, d.DEST, static_cast<int>(sizeof destination.ident));
    destination.elevation = d.DestinationElevation;
    m_route->AddDestination(destination);
    // The index 2 counts on the origin and the destination having been added just before.
    m_route->InsertEndOfRoute(2);
}

// Prepares a new destination without switching to it: the airport's data go into the shared block
// and a discontinuity into the route. ApplyNewDestination makes the change later.
bool CMcduBasePage::NewDestinationEntry(const char* ident)
{
    if (!ident || ident[0] == '\0' || !m_fmcData || !m_route)
        return false;
    // Index 0 means no match. Both look-ups come before the route is touched, so a refused ident
    // leaves the plan as it was.
    const int index = GetAirport(ident);
    if (index == 0) {
        ShowMessage("NOT IN DATA BASE", 0);
        return false;
    }
    AirportRecord airport{};
    if (!m_airportLookUp.GetAirportRecord(index, &airport)) {
        LogMessagef("CMcduBasePage::NewDestinationEntry->Could acquire Airport dat for %d", index);
        return false;
    }
    const double distance = DistanceFromPresentPosition(airport.latitude, airport.longitude);
    // The discontinuity goes right behind the TO waypoint, and its result is kept in the block
    // with the rest of the pending entry.
    const int discontinuity = m_route->InsertDiscontinuityWaypoint(kToSlot + 1, true);

    FmcSharedData& data = *m_fmcData;
    // The database's ident: the look-up also takes a part of one.
    BoundedCopy(data.NewDestIdent, airport.ident, sizeof data.NewDestIdent);
    data.NewDestAirport = index;
    data.NewDestPending = true;
    data.NewDestSlot = kFromSlot + 2;
    // Metres become whole nautical miles, with the fraction dropped.
    data.NewDestDistance = McduTextFunctions::TruncatedInt(distance * Units::kNmPerMetreLegacy);
    data.NewDestLatitude = airport.latitude;
    data.NewDestLongitude = airport.longitude;
    data.NewDestElevation = airport.elevation;
    data.NewDestDiscontinuityId = discontinuity;
    return true;
}

void CMcduBasePage::ApplyNewDestination(int)
{
    // Without a prepared entry the route is left alone. The pending flag is read here but not
    // cleared.
    if (!m_fmcData || !m_fmcData->NewDestPending || !m_route)
        return;
    m_route->NewDestination();
    // The arrival reset is requested for this page's side only, after the route has its new
    // destination.
    if (m_side >= 0 && m_side < 2)
        m_fmcData->ArrivalResetRequest[m_side] = true;
}

// Makes the selected alternate a pending new destination through the same path as a typed ident,
// so ApplyNewDestination is still needed to complete it.
bool CMcduBasePage::EnableAlternate()
{
    if (!m_fmcData || !m_fmcData->AltnInserted)
        return false;
    const int selected = m_fmcData->AltnAirportIndex;
    constexpr int kAlternates = sizeof m_fmcData->Alternates / sizeof m_fmcData->Alternates[0];
    if (selected < 0 || selected >= kAlternates)
        return false;
    // The ident is copied out first because NewDestinationEntry writes to the same shared block.
    char ident[sizeof m_fmcData->Alternates[0].ident];
    BoundedCopy(ident, m_fmcData->Alternates[selected].ident, sizeof ident);
    if (!NewDestinationEntry(ident))
        return false;
    // Set only once the entry was accepted, so a refused alternate is not marked as the
    // destination.
    m_fmcData->AltnEnabledAsDest = true;
    return true;
}

void CMcduBasePage::ClearAlternate()
{
    if (!m_fmcData)
        return;
    FmcSharedData& data = *m_fmcData;
    data.AltnCount = 0;
    data.AltnAirportIndex = 0;
    data.AltnInserted = false;
    data.AltnEnabledAsDest = false;
    for (AlternateEntry& entry : data.Alternates)
        entry = AlternateEntry{};
    data.AltnState = 1;
    // The ident field keeps a readable "NONE" instead of going blank.
    BoundedCopy(data.AltnIdent, "NONE", sizeof data.AltnIdent);
}

// The result is in metres. Without a data block it is 0, which a caller cannot tell from being at
// the point itself.
double CMcduBasePage::DistanceFromPresentPosition(double latitude, double longitude) const
{
    if (!m_fmcData)
        return 0.0;
    const GeoPoint present{m_fmcData->PresentLongitude, m_fmcData->PresentLatitude};
    return GreatCircleDistance(present, GeoPoint{longitude, latitude});
}

void CMcduBasePage::SetOriginDestinationTexts()
{
    if (!m_fmcData)
        return;
    char copy[sizeof m_fmcData->FromTo.text + 1];
    BoundedCopy(copy, m_fmcData->FromTo.text, sizeof copy);
    // The fields start as null pointers, so one that the split does not fill can be recognised
    // below.
    char* fields[3] = {};
    const int count = SplitFields(copy, "/", fields, 3);
    // "AAAA/BBBB" fills both idents, while "AAAA" alone leaves the destination as dashes. An empty
    // part counts as missing.
    const char* origin = count >= 1 && fields[0] && fields[0][0] != '\0' ? fields[0] : "----";
    const char* destination = count >= 2 && fields[1] && fields[1][0] != '\0' ? fields[1] : "----";
    BoundedCopy(m_fmcData->ORIG, origin, sizeof m_fmcData->ORIG);
    BoundedCopy(m_fmcData->DEST, destination, sizeof m_fmcData->DEST);
}

// ---- Other operations ----

double CMcduBasePage::GetMagneticCourse(const char* airportIdent, double trueCourse, double latitude,
                                        double longitude)
{
    // A value no real variation can take marks "none found"; anything below -99 then falls back to
    // the variation computed for the position.
    double variation = -999.9;
    if (airportIdent && m_airportLookUp.FindAirport(airportIdent))
        variation = m_airportLookUp.GetMagneticVariation(m_airportLookUp.GetCurrentIndex());
    if (variation < -99.0)
        variation = m_world.ComputeMagVar(latitude, longitude);
    // Kept in the member as well, so the variation used for the last course can be read after the
    // call.
    m_magneticVariation = variation;
    // East variation is positive and is subtracted: true 5 with variation 10 gives -5. fmod keeps
    // the sign of its first operand, so 360 is added below to reach 355. The result lies from 0 up
    // to 360.
    double course = std::fmod(trueCourse - variation, 360.0);
    if (course < 0.0)
        course += 360.0;
    return course;
}

bool CMcduBasePage::IsTemporaryWaypoint(const waypoint& wpt)
{
    return wpt.type == TEMPORAY_WAYPOINT || wpt.type == TEMP_SID_WAYPOINT || wpt.type == TEMP_STAR_WAYPOINT;
}

bool CMcduBasePage::IsPseudoWaypoint(const waypoint& wpt)
{
    return wpt.type == TOD_WAYPOINT || wpt.type == TOC_WAYPOINT || wpt.type == DES_DECCEL_WAYPOINT ||
           wpt.type == CLB_ACCELL_WAYPOINT;
}

void CMcduBasePage::RequestPerformanceUpdate()
{
    // Nothing is computed here: the method only raises a request flag in the shared block, and
    // without a block the request is dropped.
    if (m_fmcData)
        m_fmcData->ApproachActivationRequest = true;
}
