/*
 * Looks up the points of an airway in a comma-separated data file and keeps them in one fixed
 * table, from which callers copy them. The three file look-ups start with StartLookUp, then pass
 * lines through SplitLine and ReadNumbers to Store. They share m_stored, the next free slot, and
 * FindAirwayBetween also notes the slots of its two points. GetAirwaySegment works from those two
 * slots, so it belongs after a successful FindAirwayBetween.
 */
#include "navdata/AirwaysManager.h"

#include "core/InputFileClass.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "navdata/DataLine.h"

#include <cstdint>
#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-NAVDATA-002 AirwaysManager.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-NAVDATA-002 AirwaysManager.h $Revision: 1.1 $";

// The order is the numbering: region n is entry n - 1, so 1 is USA and 10 is SAM. Moving an entry
// renumbers the regions.
const char* const kRegionCodes[AirwaysManager::kRegionCount] = {"USA", "EUR", "SPA", "AFR", "CAN",
                                                                "PAC", "EEU", "MES", "LAM", "SAM"};

constexpr int kIdentLength = 9;
constexpr int kMinFields = 6;
// Counted from 1, so the marker is fields[9]. A line with six to nine fields is still used and has
// no marker.
constexpr int kMarkerField = 10;

// A requested airway ident as the look-ups compare it: blanks removed.
struct AirwayKey
{
    explicit AirwayKey(const char* requested)
    {
        BoundedCopy(text, requested ? requested : "", sizeof text);
        RemoveSpaces(text);
    }

    // The airway field of a line equals the request once its blanks are removed and at most
    // nine of its characters are kept.
    bool Matches(const char* field) const { return navdata::EqualsIgnoringBlanks(field, text, kIdentLength); }

    char text[navdata::kLineBufferSize];
};

} // namespace

void AirwaysManager::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kSourceRevision, kHeaderRevision});
}

AirwaysManager::AirwaysManager()
{
    RegisterVersion();
    std::memset(&m_table, 0, sizeof m_table);
    m_regionFilter[0] = '\0';
    m_path[0] = '\0';
    m_line[0] = '\0';
    m_name[0] = '\0';
}

// A number outside the list gives an empty text and not null, so FindAirway can print the result
// directly.
const char* AirwaysManager::RegionCode(int region)
{
    return region >= 1 && region <= kRegionCount ? kRegionCodes[region - 1] : "";
}

// The code may stand anywhere in the text, and the last match in list order wins: a text with both
// USA and CAN gives 5. Null or no match gives kUnknownRegion.
int AirwaysManager::RegionNumber(const char* text)
{
    int number = kUnknownRegion;
    if (!text)
        return number;
    for (int i = 0; i < kRegionCount; ++i)
        if (std::strstr(text, kRegionCodes[i]))
            number = i + 1;
    return number;
}

void AirwaysManager::ResetResult()
{
    for (AirwayPoint& point : m_table.points)
        point.sequence = -1;
    m_stored = 0;
    m_regionFilter[0] = '\0';
}

// The path is checked before anything is cleared, so a rejected path keeps the previous result. A
// file that fails to open does not: the result is already reset by then.
bool AirwaysManager::StartLookUp(const char* path, InputFileClass& file)
{
    if (!navdata::CheckLookUpPath(path, kMaxPathLength, *this))
        return false;
    ResetResult();
    BoundedCopy(m_path, path, sizeof m_path);
    return navdata::OpenLookUpFile(m_path, file, *this);
}

// The fields are pointers into m_line, which the next read overwrites. Whatever is needed from a
// line must be stored or copied before another line is fetched. Lines with too few fields are
// passed over and do not end the look-up.
bool AirwaysManager::SplitLine(InputFileClass& file, Line* line)
{
    while (navdata::ReadDataLine(file, m_line)) {
        navdata::StripLineEnd(m_line);
        char* fields[kMarkerField + 1];
        const int count = Tokenise(m_line, ",", fields);
        if (count < kMinFields || !fields[0])
            continue;
        line->region = fields[0];
        line->airway = fields[1];
        line->sequenceField = fields[2];
        line->point = fields[3];
        line->latitudeField = fields[4];
        line->longitudeField = fields[5];
        line->marker = count >= kMarkerField && fields[kMarkerField - 1][0] == 'h';
        return true;
    }
    return false;
}

// A line whose numbers cannot be read (the header among them) is used by no look-up. They are
// read only for the lines a look-up looks at, since most lines belong to other airways.
bool AirwaysManager::ReadNumbers(Line* line)
{
    long sequence = 0;
    // The bounds are those of the 32-bit sequence member, so the cast below cannot change the
    // number even where long is wider.
    if (!navdata::ReadWholeNumberIn(line->sequenceField, INT32_MIN, INT32_MAX, &sequence) ||
        !navdata::ReadLatitude(line->latitudeField, &line->latitude) ||
        !navdata::ReadLongitude(line->longitudeField, &line->longitude))
        return false;
    line->sequence = static_cast<std::int32_t>(sequence);
    return true;
}

// Returns lines of other airways too, which is how the run loops notice that their airway has
// ended.
bool AirwaysManager::NextUsableLine(InputFileClass& file, Line* line)
{
    while (SplitLine(file, line))
        if (ReadNumbers(line))
            return true;
    return false;
}

bool AirwaysManager::NextLineOfAirway(InputFileClass& file, const char* key, Line* line)
{
    while (SplitLine(file, line))
        if (navdata::EqualsIgnoringBlanks(line->airway, key, kIdentLength) && ReadNumbers(line))
            return true;
    return false;
}

// A full table drops the point and returns false. lastIndex is set before the count goes up, so it
// names the slot just filled: after 200 points it is 199 and m_stored is 200.
bool AirwaysManager::Store(const Line& line)
{
    if (m_stored >= AirwayTable::kMaxPoints)
        return false;
    AirwayPoint& point = m_table.points[m_stored];
    point.sequence = line.sequence;
    CopyTextN(point.ident, line.point, kIdentLength);
    point.latitude = line.latitude;
    point.longitude = line.longitude;
    point.marker = line.marker;
    m_table.lastIndex = m_stored;
    ++m_stored;
    return true;
}

// A point that no longer fits the table is not stored, so it cannot be a matched point.
bool AirwaysManager::MatchesPoint(const Line& line, const char* ident) const
{
    if (m_stored >= AirwayTable::kMaxPoints)
        return false;
    // Cut to the length that Store keeps, so a match here agrees with the ident that ends up in
    // the table.
    char kept[kIdentLength + 1];
    CopyTextN(kept, line.point, kIdentLength);
    return MatchIgnoringSpaces(kept, ident);
}

// Gathers the airway's lines from the whole file, even when other airways stand between them. The
// region number is taken from the request and the ident from the first line used. Points beyond
// the table's size are dropped, and the look-up still succeeds.
bool AirwaysManager::FindAirway(const AirwayFindRequest& request)
{
    InputFileClass file;
    if (!StartLookUp(request.path, file))
        return false;
    const AirwayKey key(request.airway);
    bool matched = false;
    Line line;
    while (NextLineOfAirway(file, key.text, &line)) {
        if (!std::strstr(line.region, m_regionFilter))
            continue;
        if (!matched) {
            CopyTextN(m_table.ident, line.airway, kIdentLength);
            m_table.region = request.region;
            matched = true;
        }
        Store(line);
    }
    file.CloseFile();
    m_found = matched;
    if (!matched) {
        char text[2 * navdata::kLineBufferSize];
        BoundedFormat(text, sizeof text, "Airways %s in %s was not found in data file",
                      request.airway ? request.airway : "", RegionCode(request.region));
        SetErrorText(text);
    }
    return matched;
}

// Works through runs of consecutive lines with the same airway. A run without the point is
// discarded and the search goes on, while a run with it is stored to its end, points before and
// after the match included. The line that ends a run belongs to another airway, so nothing is lost
// when the next search reads past it.
bool AirwaysManager::FindAirwayWithWaypoint(const AirwayWithWaypointRequest& request)
{
    InputFileClass file;
    if (!StartLookUp(request.path, file))
        return false;
    // The request's text is overwritten on a match: the key keeps what was asked for.
    const AirwayKey key(request.airway);
    char point[navdata::kLineBufferSize];
    BoundedCopy(point, request.point ? request.point : "", sizeof point);
    m_found = false;
    Line line;
    while (!m_found && NextLineOfAirway(file, key.text, &line)) {
        bool more = true;
        do {
            if (MatchesPoint(line, point)) {
                m_found = true;
                // Taken before Store, so it is the slot this line is about to fill: a match on the
                // third line of the run gives 2.
                m_firstIndex = m_stored;
                m_firstFound = true;
                if (request.airway && request.airwaySize > 0)
                    CopyTextN(request.airway, line.airway, kIdentLength, request.airwaySize);
            }
            Store(line);
            more = NextUsableLine(file, &line);
        } while (more && key.Matches(line.airway));
        if (!m_found)
            ResetResult();
    }
    file.CloseFile();
    if (!m_found) {
        char text[3 * navdata::kLineBufferSize];
        BoundedFormat(text, sizeof text, "Airways %s with %s was not found in data file",
                      request.airway ? request.airway : "", point);
        SetErrorText(text);
    }
    return m_found;
}

// Both points must lie in the same run, in either order, since the two flags are cleared for each
// run. Reading stops once the pair is complete, so the table ends with the later of the two
// points.
bool AirwaysManager::FindAirwayBetween(const AirwayBetweenRequest& request)
{
    InputFileClass file;
    if (!StartLookUp(request.path, file))
        return false;
    const AirwayKey key(request.airway);
    const char* first = request.first ? request.first : "";
    const char* second = request.second ? request.second : "";
    m_found = false;
    Line line;
    while (!m_found && NextLineOfAirway(file, key.text, &line)) {
        m_firstFound = false;
        m_secondFound = false;
        bool pair = false;
        bool more = true;
        do {
            if (MatchesPoint(line, first)) {
                CopyTextN(m_table.ident, line.airway, kIdentLength);
                m_table.region = RegionNumber(line.region);
                m_firstFound = true;
                m_firstIndex = m_stored;
            }
            if (MatchesPoint(line, second)) {
                m_secondFound = true;
                m_secondIndex = m_stored;
            }
            Store(line);
            pair = m_firstFound && m_secondFound;
            more = NextUsableLine(file, &line);
        } while (!pair && more && key.Matches(line.airway));
        m_found = pair;
        // A run that held one of the points stays, and the next run is appended to it.
        if (!pair && !m_firstFound && !m_secondFound)
            ResetResult();
    }
    file.CloseFile();
    if (!m_found) {
        char text[4 * navdata::kLineBufferSize];
        BoundedFormat(text, sizeof text, "Airways %s with %s and %s was not found in data file",
                      request.airway ? request.airway : "", first, second);
        SetErrorText(text);
    }
    return m_found;
}

void AirwaysManager::GetAirwayData(AirwayTable* destination) const
{
    if (destination)
        *destination = m_table;
}

// Copies the points from the first to the second in the direction of travel, whichever way the
// file lists them. Only the destination's points are written, so the caller needs the returned
// count to know how many are valid.
int AirwaysManager::GetAirwaySegment(AirwayTable* destination, bool includeFirst) const
{
    if (!destination)
        return 0;
    const int f = m_firstIndex;
    const int s = m_secondIndex;
    if (f < 0 || f >= AirwayTable::kMaxPoints || s < 0 || s >= AirwayTable::kMaxPoints)
        return 0;
    const int k = includeFirst ? 0 : 1;
    const int step = f < s ? 1 : -1;
    int copied = 0;
    // With f = 7 and s = 4 the step is -1 and slots 7, 6, 5 and 4 are copied; without the first
    // point it is 6, 5 and 4, and 3 is returned. When both are the same slot, the result is one
    // point or none.
    for (int i = f + step * k; step * (s - i) >= 0; i += step) {
        const AirwayPoint& from = m_table.points[i];
        AirwayPoint& to = destination->points[copied++];
        to.sequence = from.sequence;
        to.latitude = from.latitude;
        to.longitude = from.longitude;
        to.marker = from.marker;
        CopyTextN(to.ident, from.ident, kIdentLength);
    }
    return copied;
}

// The text lives in this object and is overwritten by the next call, so copy it to keep it.
const char* AirwaysManager::GetAirwayName()
{
    CopyTextN(m_name, m_table.ident, kIdentLength);
    return m_name;
}

// Searches the table already in memory, not the file. The answer also replaces m_found, which the
// file look-ups set.
bool AirwaysManager::ContainsWaypoint(const char* ident)
{
    m_found = false;
    const int last =
        m_table.lastIndex < AirwayTable::kMaxPoints ? m_table.lastIndex : AirwayTable::kMaxPoints - 1;
    for (int i = 0; i <= last && !m_found; ++i)
        m_found = MatchIgnoringSpaces(m_table.points[i].ident, ident);
    return m_found;
}
