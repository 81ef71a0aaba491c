/*
 * Reads the airport file into one table shared by the whole process and answers searches on it by
 * ident, by box and by distance. ReadDataBase has to run first; until then the table is empty and
 * the searches find nothing. Results are mostly table indexes, which the getters turn into texts
 * and numbers, while GetAirportRecord hands out a converted copy. The nearest airports come either
 * at once from FindNearestAirports or from repeated calls of StepNearestSearch, which collects
 * candidates in the instance and publishes a sorted list at the end of each sweep.
 */
#include "navdata/CAirportManager.h"

#include "core/InputFileClass.h"
#include "core/NavFcns.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "navdata/DataLine.h"

#include <cstdlib>
#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-NAVDATA-003 AirportManager.cpp $Revision: 1.4 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-NAVDATA-003 AirportManager.h $Revision: 1.3 $";

// Given to a candidate already taken and to an empty place of the sorted list. Candidates lie
// within 2 degrees of the position, a few hundred kilometres, so no real distance comes near it.
constexpr double kTakenDistance = 10000000.0;

// The process-wide table, shared by every instance.
struct AirportTable
{
    // Slots 0 to count - 1 are filled, in file order.
    AirportRecord slots[CAirportManager::kTableSize];
    int count = 0;
    // Set only after the file has been read to its end, so a failed open leaves the next
    // ReadDataBase free to try again.
    bool loaded = false;
};
AirportTable g_airports;

} // namespace

void CAirportManager::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kSourceRevision, kHeaderRevision});
}

CAirportManager::CAirportManager()
{
    RegisterVersion();
    // Until the first sweep of StepNearestSearch ends, the sorted list holds these zeros: index 0
    // at distance 0 is then not a search result.
    std::memset(m_candidates, 0, sizeof m_candidates);
    std::memset(m_sorted, 0, sizeof m_sorted);
    m_line[0] = m_lastBadLine[0] = m_currentLine[0] = m_nameBuffer[0] = '\0';
}

// The table goes for every instance, but current indexes and nearest lists held by instances are
// not reset here.
void CAirportManager::UnloadForTest()
{
    navdata::UnloadTable(g_airports);
}

// Only capital letters are matched, and the second letter counts only after an E. The values are
// whole feet in metres for most cases: KAAA gives 5486.4 (18000 ft), EHAA gives 609.6 (2000 ft).
// An empty ident takes the outer default, 914.4 (3000 ft). The ident must not be null.
double CAirportManager::TransitionAltitudeOf(const char* ident)
{
    switch (ident[0]) {
    case 'C':
    case 'K':
    case 'N':
    case 'P':
    case 'Q':
        return 5486.4;
    case 'D':
        return 1828.8;
    case 'F':
    case 'G':
    case 'H':
    case 'Y':
        return 1219.2;
    case 'L':
        return 1371.6;
    case 'M':
    case 'S':
    case 'T':
    case 'U':
    case 'V':
        return 3657.6;
    case 'O':
    case 'R':
        return 2133.6;
    case 'E':
        switch (ident[1]) {
        case 'A':
        case 'B':
        case 'C':
        case 'E':
        case 'F':
            return 1371.6;
        case 'D':
            return 1524.0;
        case 'G':
            return 1828.8;
        case 'H':
            return 609.6;
        default:
            return 1371.2;
        }
    default:
        return 914.4;
    }
}

// Succeeds without opening the file when any instance has already loaded the table. Bad lines are
// counted and skipped, and the last one goes into the error text, but the result is still true;
// only a file that does not open gives false.
bool CAirportManager::ReadDataBase(const char* path)
{
    m_lastBadLine[0] = '\0';
    m_tableFull = false;
    if (g_airports.loaded)
        return true;
    m_badLines = 0;
    InputFileClass file;
    char buffer[navdata::kLineBufferSize];
    if (!navdata::OpenDataFile(path, file)) {
        SetError("AirportManager::ReadDataBase", "Unable to read Airport file");
        return false;
    }
    navdata::ReadDataLine(file, buffer); // the header line
    while (navdata::ReadDataLine(file, buffer)) {
        BoundedCopy(m_line, buffer, sizeof m_line);
        // Tested before the search for the name separator, or a comment line would be counted as
        // bad for having no fields before its semicolon.
        if (m_line[0] == ';')
            continue;
        // Kept whole for the error report, because the steps below change m_line in place.
        BoundedCopy(m_currentLine, m_line, sizeof m_currentLine);
        navdata::StripLineEnd(m_line);
        CollapseRepeats(m_line, ' ');
        char* semicolon = std::strchr(m_line, ';');
        if (!semicolon) {
            ++m_badLines;
            BoundedCopy(m_lastBadLine, m_currentLine, sizeof m_lastBadLine);
            continue;
        }
        char name[56];
        // The name is taken out first: separating the minus signs can lengthen the text before it
        // and works on the whole buffer.
        BoundedCopy(name, semicolon + 1, sizeof name);
        // The fields before the name; the name counts as one more field. Every "-" there is
        // separated, so that two negative coordinates written together are both read.
        *semicolon = '\0';
        navdata::SeparateMinusSigns(m_line, sizeof m_line);
        char* fields[7];
        int count = TokeniseN(m_line, " ", fields, 5);
        if (!fields[0])
            count = 0;
        // A position or an elevation that no airport can have makes the line bad.
        double latitude = 0.0, longitude = 0.0, elevation = 0.0;
        // Four fields are needed before the name: ident, latitude, longitude and elevation. The
        // count is tested first, so fields 1 to 3 are read only when they exist. The elevation
        // limits are divided by the foot factor because the file gives feet.
        if (count + 1 < 5 || !navdata::ReadLatitude(fields[1], &latitude) ||
            !navdata::ReadLongitude(fields[2], &longitude) ||
            !navdata::ReadNumberIn(fields[3], navdata::kMinElevationM / Units::kFootLegacy,
                                   navdata::kMaxElevationM / Units::kFootLegacy, &elevation)) {
            ++m_badLines;
            BoundedCopy(m_lastBadLine, m_currentLine, sizeof m_lastBadLine);
            continue;
        }
        // Later lines are still read and checked, so the bad-line count covers the whole file.
        if (g_airports.count >= kMaxAirports) {
            m_tableFull = true;
            continue;
        }
        AirportRecord& r = g_airports.slots[g_airports.count];
        std::memset(&r, 0, sizeof r);
        CopyTextN(r.ident, fields[0], 4);
        CopyTextN(r.name, name, 49);
        r.latitude = latitude;
        r.longitude = longitude;
        r.elevation = elevation;
        // Marks the variation as absent; the file supplies none.
        r.magneticVariation = -999.9;
        // Needs the ident already copied into the record.
        r.transitionAltitude = TransitionAltitudeOf(r.ident);
        // The flag goes up when the last permitted airport is stored, even if no further line
        // follows.
        if (++g_airports.count >= kMaxAirports)
            m_tableFull = true;
    }
    file.CloseFile();
    if (m_badLines > 0)
        SetError3("AirportManager::ReadDataBase", "Bad lines in Airport file", m_lastBadLine);
    g_airports.loaded = true;
    return true;
}

int CAirportManager::GetNumberOfAirports() const
{
    return g_airports.count;
}

// The limit is the table size, not the number loaded: with 5000 airports, index 6000 passes and
// reads an unfilled slot. Callers that need a real airport compare with GetNumberOfAirports.
bool CAirportManager::IsValidIndex(int index) const
{
    return index >= 0 && index < kTableSize;
}

// The scan runs to the end, so the last of several equal idents wins. A null, blank or unknown
// ident leaves the current airport unchanged.
bool CAirportManager::FindAirport(const char* ident)
{
    char wanted[64];
    if (!ident)
        return false;
    BoundedCopy(wanted, ident, sizeof wanted);
    RemoveSpaces(wanted);
    if (!wanted[0])
        return false;
    int found = -1;
    for (int i = 0; i < g_airports.count; ++i)
        if (MatchIgnoringSpaces(g_airports.slots[i].ident, wanted))
            found = i;
    if (found < 0)
        return false;
    m_currentIndex = found;
    return g_airports.slots[found].latitude >= -90.0;
}

// Case-sensitive search for the text anywhere in an ident; the last match wins and becomes
// current. A result of 0 stands both for no match and for the airport in slot 0.
int CAirportManager::FindAirportContaining(const char* text)
{
    if (!text || !text[0])
        return 0;
    bool found = false;
    for (int i = 0; i < g_airports.count; ++i) {
        if (std::strstr(g_airports.slots[i].ident, text)) {
            m_currentIndex = i;
            found = true;
        }
    }
    // No match is 0, not the index an earlier search left current.
    return found && g_airports.slots[m_currentIndex].latitude >= -90.0 ? m_currentIndex : 0;
}

bool CAirportManager::GetAirportByIdent(const char* ident, AirportRecord* out)
{
    // The search comes first because it sets the index that the copy uses; the current airport
    // therefore moves even when out is null.
    return FindAirport(ident) && GetAirportRecord(m_currentIndex, out);
}

bool CAirportManager::GetAirportRecord(int index, AirportRecord* out) const
{
    if (!IsValidIndex(index) || !out)
        return false;
    const AirportRecord& r = g_airports.slots[index];
    std::memcpy(out->ident, r.ident, sizeof out->ident);
    std::memcpy(out->name, r.name, sizeof out->name);
    out->magneticVariation = r.magneticVariation;
    out->latitude = r.latitude;
    out->longitude = r.longitude;
    // A stored altitude of 1 m or less counts as missing and is replaced by 1219.2 m (4000 ft).
    out->transitionAltitude = r.transitionAltitude > 1.0 ? r.transitionAltitude : 1219.2;
    out->elevation = r.elevation * Units::kFootLegacy;
    return true;
}

// GetIdent and GetName share one buffer, so the text returned lasts only until the next call of
// either on this instance.
const char* CAirportManager::GetIdent(int index)
{
    BoundedCopy(m_nameBuffer, IsValidIndex(index) ? g_airports.slots[index].ident : "", sizeof m_nameBuffer);
    return m_nameBuffer;
}

const char* CAirportManager::GetName(int index)
{
    BoundedCopy(m_nameBuffer, IsValidIndex(index) ? g_airports.slots[index].name : "", sizeof m_nameBuffer);
    return m_nameBuffer;
}

double CAirportManager::GetElevationFeet(int index) const
{
    return IsValidIndex(index) ? g_airports.slots[index].elevation : 0.0;
}

// 0.0 means an index outside the table; an airport without a variation gives -999.9, so test for
// values below -99 before using it.
double CAirportManager::GetMagneticVariation(int index) const
{
    return IsValidIndex(index) ? g_airports.slots[index].magneticVariation : 0.0;
}

bool CAirportManager::FindAirportInBox(const AirportBox& box, int index, AirportRecord* out) const
{
    if (!IsValidIndex(index))
        return false;
    const AirportRecord& r = g_airports.slots[index];
    // The comparisons are strict: an airport exactly on an edge is outside.
    if (r.latitude > box.south && r.latitude < box.north && r.longitude > box.west &&
        r.longitude < box.east && r.latitude >= -90.0) {
        if (out)
            *out = r;
        return true;
    }
    return false;
}

// Nearest first, by repeated selection of the smallest distance (the first of equal
// distances wins; a taken entry's distance becomes 10000000).
void CAirportManager::SortCandidates(NearestAirportEntry* candidates, int count, NearestAirportEntry* out,
                                     int maximum)
{
    // Distances 300, 100, 200 come out as 100, 200, 300. The input list is spent afterwards, since
    // the distance of each entry taken is overwritten.
    for (int k = 0; k < maximum && k < count; ++k) {
        int best = 0;
        for (int i = 1; i < count; ++i)
            if (candidates[i].distance < candidates[best].distance)
                best = i;
        out[k] = candidates[best];
        candidates[best].distance = kTakenDistance;
    }
}

int CAirportManager::FindNearestAirports(double latitude, double longitude, NearestAirportEntry* out,
                                         int maximum)
{
    // These limits keep the box of 2 degrees each way clear of the poles and of the 180-degree
    // meridian, so it never has to wrap: 174 + 2 is 176.
    if (!out || maximum <= 0 || latitude < -84.0 || latitude > 84.0 || longitude < -174.0 ||
        longitude > 174.0)
        return 0;
    AirportBox box{latitude + 2.0, latitude - 2.0, longitude - 2.0, longitude + 2.0};
    NearestAirportEntry candidates[kMaxNearestCandidates];
    int count = 0;
    GeoPoint here{longitude, latitude};
    // Candidates are gathered in table order and the scan stops at 99, before any sorting.
    for (int i = 0; i < g_airports.count && count < kMaxNearestCandidates; ++i) {
        if (!FindAirportInBox(box, i, nullptr))
            continue;
        GeoPoint there{g_airports.slots[i].longitude, g_airports.slots[i].latitude};
        candidates[count++] = {i, GreatCircleDistance(here, there), CourseTo(here, there)};
    }
    // Only as many entries as there are candidates.
    SortCandidates(candidates, count, out, maximum);
    return maximum < count ? maximum : count;
}

// Each call scans 50 slots; the call that finds the sweep complete only sorts, resets and returns
// true. The cursor runs 0, 50, ... 19950, so a sweep takes 400 scanning calls and one more,
// whatever the number of airports, or fewer when the candidate list fills. Distances are measured
// from the position given in the call that scanned the airport.
bool CAirportManager::StepNearestSearch(double latitude, double longitude)
{
    if (m_scanCursor > kTableSize - 49 || m_candidateCount >= kListSize) {
        SortCandidates(m_candidates, m_candidateCount, m_sorted, kListSize);
        // Places beyond this sweep's candidates are cleared: no airport there.
        for (int k = m_candidateCount; k < kListSize; ++k)
            m_sorted[k] = {-1, kTakenDistance, 0.0};
        m_candidateCount = 0;
        m_scanCursor = 0;
        return true;
    }
    if (m_scanCursor < 0)
        m_scanCursor = 0;
    if (latitude >= -84.0 && latitude <= 84.0 && longitude >= -174.0 && longitude <= 174.0) {
        AirportBox box{latitude + 2.0, latitude - 2.0, longitude - 2.0, longitude + 2.0};
        GeoPoint here{longitude, latitude};
        int end = m_scanCursor + 50;
        if (end > g_airports.count)
            end = g_airports.count;
        for (int i = m_scanCursor; i < end && m_candidateCount < kListSize; ++i) {
            if (!FindAirportInBox(box, i, nullptr))
                continue;
            GeoPoint there{g_airports.slots[i].longitude, g_airports.slots[i].latitude};
            double distance = GreatCircleDistance(here, there);
            // The box reaches about 314 km at its corners near the equator; this limit cuts them
            // off at 250 km.
            if (distance < 250000.0)
                m_candidates[m_candidateCount++] = {i, distance, CourseTo(here, there)};
        }
    }
    // Advances even when the position is out of range, so that the sweep still ends.
    m_scanCursor += 50;
    return false;
}

void CAirportManager::CopyNearest(NearestAirportEntry* out, int count) const
{
    for (int i = 0; out && i < count && i < kListSize; ++i)
        out[i] = m_sorted[i];
}

// 0.0 is for a place outside the list; a place without an airport gives 10000000 after a sweep.
double CAirportManager::GetNearestDistance(int i) const
{
    return i >= 0 && i < kListSize ? m_sorted[i].distance : 0.0;
}
