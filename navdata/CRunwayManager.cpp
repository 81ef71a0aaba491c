/*
 * Loads runway ends from a comma-separated file into one process-wide table and answers searches
 * on it by airport, designator, ILS ident, frequency and position. ReadDataBase must have
 * succeeded once, on whichever manager, before the searches find something; until then the table
 * is empty. Searches hand out table indices, which GetRunway turns into copies of the records.
 * FindRunway is the base of the designator look-ups: GetRunwayPair and GetReciprocalRunway build
 * the name of the opposite end and search for it there. The table is shared, but the bad-line
 * count and line texts belong to the manager that did the reading.
 */
#include "navdata/CRunwayManager.h"

#include "core/InputFileClass.h"
#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "navdata/DataLine.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-NAVDATA-008 RunwayManager.cpp $Revision: 1.3 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-NAVDATA-008 RunwayManager.h $Revision: 1.2 $";

// Slots 0 to count - 1 are filled without gaps in file order, so a runway's index is its place
// among the accepted lines. Indices held by callers stay good until UnloadForTest empties the
// table.
struct RunwayTable
{
    RunwayRecord slots[CRunwayManager::kTableSize];
    int count = 0;
    bool loaded = false;
};
RunwayTable g_runways;

// Lines with a heading of 360 to 999 are stored all the same and take an index. The searches that
// fill a list of indices leave them out, while GetRunway, FindRunway and FindFirstRunway do not
// ask.
bool IsValid(const RunwayRecord& r)
{
    return r.heading < 360.0;
}

// The numbers of a runway line, each within what a real runway end can have: a length up
// to 20 km, no ILS (0) or one on the localiser band, a heading from 0 (360 and more mark
// an invalid runway), the threshold's position and elevation.
struct RunwayNumbers
{
    double length, ilsFrequency, heading, latitude, longitude, elevation;
};

// On false, n may be partly filled, so the caller must drop the line. The frequency takes two
// tests because 0 is allowed but the gap above it is not: 0 and 109.5 pass, 50 fails.
bool ReadRunwayNumbers(char* const fields[], RunwayNumbers& n)
{
    if (!navdata::ReadNumberIn(fields[3], 0.0, 20000.0, &n.length) ||
        !navdata::ReadNumberIn(fields[4], 0.0, 118.0, &n.ilsFrequency) ||
        (n.ilsFrequency != 0.0 && n.ilsFrequency < 108.0) ||
        !navdata::ReadNumberIn(fields[5], 0.0, 999.0, &n.heading) ||
        !navdata::ReadLatitude(fields[6], &n.latitude) || !navdata::ReadLongitude(fields[7], &n.longitude))
        return false;
    return navdata::ReadNumberIn(fields[8], navdata::kMinElevationM, navdata::kMaxElevationM, &n.elevation);
}

// A designator without a suffix comes in as the terminator and goes out as the terminator, which
// GetRunwayPair tests to choose its format.
char Reciprocal(char suffix)
{
    switch (suffix) {
    case 'L':
        return 'R';
    case 'R':
        return 'L';
    default:
        return suffix; // C, B and none stay as they are
    }
}

} // namespace

void CRunwayManager::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kSourceRevision, kHeaderRevision});
}

CRunwayManager::CRunwayManager()
{
    RegisterVersion();
    m_line[0] = m_lastBadLine[0] = m_currentLine[0] = '\0';
}

void CRunwayManager::UnloadForTest()
{
    navdata::UnloadTable(g_runways);
}

int CRunwayManager::GetNumberOfRunways() const
{
    return g_runways.count;
}

bool CRunwayManager::ReadDataBase(const char* path)
{
    // The last bad line is cleared even when the table is already loaded; the path is then not
    // looked at, and this manager's count and full flag keep their values.
    m_lastBadLine[0] = '\0';
    if (g_runways.loaded)
        return true;
    m_badLines = 0;
    m_tableFull = false;
    InputFileClass file;
    // A failed open leaves the table unloaded, so a later call tries again.
    if (!navdata::OpenDataFile(path, file)) {
        CopyErrorText(file.GetErrorText());
        return false;
    }
    char buffer[navdata::kLineBufferSize];
    navdata::ReadDataLine(file, buffer); // the header line
    while (navdata::ReadDataLine(file, buffer)) {
        BoundedCopy(m_line, buffer, sizeof m_line);
        if (m_line[0] == ';')
            continue;
        // Taken before the line is stripped and split, so that the error report can show the line
        // as it was read.
        BoundedCopy(m_currentLine, m_line, sizeof m_currentLine);
        navdata::StripLineEnd(m_line);
        // Empty fields keep their places: a runway without an ILS has an empty ILS ident.
        char* fields[9];
        RunwayNumbers numbers;
        // Eight separators make nine fields. The count is tested first, because ReadRunwayNumbers
        // uses fields 3 to 8 without checking that they exist.
        if (SplitFieldsN(m_line, ",", fields, 8) < 9 || !ReadRunwayNumbers(fields, numbers)) {
            ++m_badLines;
            BoundedCopy(m_lastBadLine, m_currentLine, sizeof m_lastBadLine);
            continue;
        }
        // Reading goes on when the table is full, so bad lines further down are still counted.
        if (g_runways.count >= kMaxRunways) {
            m_tableFull = true;
            continue;
        }
        RunwayRecord& r = g_runways.slots[g_runways.count];
        std::memset(&r, 0, sizeof r);
        for (int i = 0; i < 3; ++i)
            RemoveSpaces(fields[i]);
        CopyTextN(r.airport, fields[0], 4);
        CopyTextN(r.runway, fields[1], 3);
        CopyTextN(r.ilsIdent, fields[2], 4);
        r.length = numbers.length;
        r.ilsFrequency = numbers.ilsFrequency;
        r.heading = numbers.heading;
        r.thresholdLatitude = numbers.latitude;
        r.thresholdLongitude = numbers.longitude;
        r.thresholdElevation = numbers.elevation;
        // The flag goes up as soon as the last permitted place is taken, even if no further runway
        // follows in the file.
        if (++g_runways.count >= kMaxRunways)
            m_tableFull = true;
    }
    file.CloseFile();
    // Bad lines do not fail the load: the good ones are kept, the error text shows the last bad
    // one, and the result is still true.
    if (m_badLines > 0)
        SetError3("CRunwayManager::ReadDataBase", "Bad lines in Runway file", m_lastBadLine);
    g_runways.loaded = true;
    return true;
}

// The text may stand anywhere in the airport ident: "LF" finds LFPG and LFBO alike, and an empty
// text matches each valid runway. A null argument gives 0, and the list stops at maximum entries.
int CRunwayManager::FindRunwaysOfAirport(const char* text, int* indices, int maximum) const
{
    int n = 0;
    for (int i = 0; text && indices && i < g_runways.count && n < maximum; ++i)
        if (IsValid(g_runways.slots[i]) && std::strstr(g_runways.slots[i].airport, text))
            indices[n++] = i;
    return n;
}

bool CRunwayManager::GetRunway(int index, RunwayRecord* out) const
{
    if (index < 0 || index >= g_runways.count || !out)
        return false;
    *out = g_runways.slots[index];
    return true;
}

// Index 0 is the result for a match in the first slot and also when nothing matches, whereas
// FindRunway reports none as -1.
int CRunwayManager::FindFirstRunway(const char* text) const
{
    for (int i = 0; text && i < g_runways.count; ++i)
        if (std::strstr(g_runways.slots[i].airport, text))
            return i;
    return 0;
}

// "LFPG26L" is split into airport "LFPG" and runway "26L". With four characters or fewer the
// runway part stays empty, which each designator contains, so "LFPG" alone gives the airport's
// first runway in the table.
int CRunwayManager::FindRunway(const char* text) const
{
    if (!text)
        return -1;
    char airport[5] = {};
    char runway[4] = {};
    CopyTextN(airport, text, 4);
    if (std::strlen(text) > 4)
        CopyTextN(runway, text + 4, 3);
    for (int i = 0; i < g_runways.count; ++i)
        if (std::strstr(g_runways.slots[i].airport, airport) &&
            std::strstr(g_runways.slots[i].runway, runway))
            return i;
    return -1;
}

// For "LFPG09L" the number is 9, its opposite 27 and the suffix R, so "LFPG27R" is searched for.
// The output is written only after both ends are found and is left untouched on false.
bool CRunwayManager::GetRunwayPair(const char* text, RunwayPair* out) const
{
    RunwayRecord first, second;
    int i = FindRunway(text);
    if (i < 0 || !GetRunway(i, &first) || !out)
        return false;
    char copy[9] = {};
    CopyTextN(copy, text, 8);
    // The runway number is taken from places 4 and 5, so a text without both digits is turned away
    // here.
    if (std::strlen(copy) < 6)
        return false;
    int n = (copy[4] - '0') * 10 + (copy[5] - '0');
    char suffix = Reciprocal(copy[6]);
    int reciprocal = n <= 18 ? n + 18 : n - 18;
    char airport[5] = {};
    CopyTextN(airport, copy, 4);
    char wanted[16];
    if (suffix)
        BoundedFormat(wanted, sizeof wanted, "%s%d%c", airport, reciprocal, suffix);
    else
        BoundedFormat(wanted, sizeof wanted, "%s%d", airport, reciprocal);
    int j = FindRunway(wanted);
    if (j < 0 || !GetRunway(j, &second))
        return false;
    out->firstLongitude = first.thresholdLongitude;
    out->firstLatitude = first.thresholdLatitude;
    out->firstElevation = first.thresholdElevation;
    out->secondLongitude = second.thresholdLongitude;
    out->secondLatitude = second.thresholdLatitude;
    out->secondElevation = second.thresholdElevation;
    out->firstIndex = i;
    out->secondIndex = j;
    // GeoPoint takes the longitude first, then the latitude.
    GeoPoint a{first.thresholdLongitude, first.thresholdLatitude};
    GeoPoint b{second.thresholdLongitude, second.thresholdLatitude};
    out->course = CourseTo(a, b) * MathConstants::kRadToDeg;
    return true;
}

// Works from a record instead of a typed name: "27R" gives 9 and L, formatted with two digits as
// "09L". A number outside 1 to 36 or no number at all gives false.
bool CRunwayManager::GetReciprocalRunway(const RunwayRecord& runway, RunwayRecord* out) const
{
    const char* p = runway.runway;
    while (*p == ' ')
        ++p;
    char* end = nullptr;
    long n = std::strtol(p, &end, 10);
    if (end == p || n < 1 || n > 36)
        return false;
    long reciprocal = n <= 18 ? n + 18 : n - 18;
    char designator[8];
    // The number parse stops at the first character that is no digit, so this is the suffix, or
    // the terminator when there is none. Suffixes other than L, R, C and B are dropped.
    char suffix = *end;
    if (suffix == 'L' || suffix == 'R' || suffix == 'C' || suffix == 'B')
        BoundedFormat(designator, sizeof designator, "%02ld%c", reciprocal, Reciprocal(suffix));
    else
        BoundedFormat(designator, sizeof designator, "%02ld", reciprocal);
    char airport[5] = {};
    CopyTextN(airport, runway.airport, 4);
    char wanted[16];
    BoundedFormat(wanted, sizeof wanted, "%s%s", airport, designator);
    // A reciprocal stored at index 0 is found; -1 is none.
    int j = FindRunway(wanted);
    return j >= 0 && GetRunway(j, out);
}

int CRunwayManager::FindRunwaysByIlsIdent(const char* ident, int* indices, int maximum) const
{
    char wanted[32];
    if (!ident || !indices)
        return 0;
    BoundedCopy(wanted, ident, sizeof wanted);
    RemoveSpaces(wanted);
    if (!wanted[0])
        return 0; // runways without an ILS are not found by an empty ident
    int n = 0;
    for (int i = 0; i < g_runways.count && n < maximum; ++i)
        if (IsValid(g_runways.slots[i]) && MatchIgnoringSpaces(g_runways.slots[i].ilsIdent, wanted))
            indices[n++] = i;
    return n;
}

int CRunwayManager::FindRunwaysByFrequencyNear(double frequency, int* indices, int maximum,
                                               const double position[2]) const
{
    int n = 0;
    for (int i = 0; indices && position && i < g_runways.count && n < maximum; ++i) {
        const RunwayRecord& r = g_runways.slots[i];
        // The extra 1e-9 keeps frequencies that are 0.01 apart within the tolerance when the
        // subtraction rounds slightly upwards. The position test is a box of 2 degrees each way,
        // not a distance.
        if (IsValid(r) && std::fabs(r.ilsFrequency - frequency) <= 0.01 + 1e-9 &&
            std::fabs(r.thresholdLatitude - position[1]) <= 2.0 &&
            std::fabs(r.thresholdLongitude - position[0]) <= 2.0)
            indices[n++] = i;
    }
    return n;
}

int CRunwayManager::FindRunwaysByIdent(const char* ident, int* indices, int maximum) const
{
    return FindRunwaysByIlsIdent(ident, indices, maximum);
}

int CRunwayManager::FindRunwaysByFrequency(double frequency, int* indices, int maximum, double latitude,
                                           double longitude) const
{
    // The order is swapped here: callers pass the latitude first, the search wants the longitude
    // in place 0.
    const double position[2] = {longitude, latitude};
    return FindRunwaysByFrequencyNear(frequency, indices, maximum, position);
}

bool CRunwayManager::IsRunwayNear(const RunwayRecord& runway, double latitude, double longitude) const
{
    const double position[2] = {longitude, latitude};
    return IsRunwayInRange(runway, position);
}

// Uses only the given record, so it works without a loaded table. A distance of exactly 70000.0 is
// already out of range.
bool CRunwayManager::IsRunwayInRange(const RunwayRecord& runway, const double position[2]) const
{
    GeoPoint threshold{runway.thresholdLongitude, runway.thresholdLatitude};
    GeoPoint here{position[0], position[1]};
    return GreatCircleDistance(threshold, here) < 70000.0;
}

// A bad index gives 0.0, the same value as a runway without an ILS.
double CRunwayManager::GetIlsFrequency(int index) const
{
    return index >= 0 && index < g_runways.count ? g_runways.slots[index].ilsFrequency : 0.0;
}

int CRunwayManager::FindRunwayByName(const char* name) const
{
    return FindRunway(name);
}
