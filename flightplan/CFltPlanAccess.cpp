/*
 * Turns a waypoint file into a table held by the object, hands that table to a route, and writes a
 * route's own points back to a file. A read goes line by line through one reader that notes what
 * it saw of each line; those notes later decide whether the file was whole, and a refused file has
 * the former table put back. The insert methods work from whatever the table holds, so they belong
 * after a successful read. Saving takes its points from the route and leaves the table alone.
 */
#include "flightplan/CFltPlanAccess.h"

#include "core/CLocaleScope.h"
#include "core/RevisionRegistry.h"
#include "core/SettingsFileClass.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "flightplan/CRouteManager.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Both markers are matched against the whole line, character for character. SaveFlightPlan spells
// the same texts out itself, so a change here has to be made there too.
constexpr const char* kStartLine = "<Start Of Flight Plan>";
constexpr const char* kEndLine = "<End Of Flight Plan>";

// Empty text counts as blank. A line feed does not, so lines come here with their end already
// stripped.
bool IsBlank(const char* text)
{
    for (; *text; ++text)
        if (*text != ' ' && *text != '\t' && *text != '\r')
            return false;
    return true;
}

// The text after the first "=", or null when there is none.
const char* ValueOf(const char* field)
{
    // The result points into the field itself and lives no longer than the buffer behind it.
    const char* equals = field ? std::strchr(field, '=') : nullptr;
    return equals ? equals + 1 : nullptr;
}

int CountOf(const char* text, char c, std::size_t limit = SIZE_MAX)
{
    int n = 0;
    for (std::size_t i = 0; i < limit && text[i]; ++i)
        n += text[i] == c;
    return n;
}

// The start must lie inside the text or on its terminator, because that character is read first.
// Copying the digits out stops atoi at the field's width: start 1, count 2 in "N4730" gives 47,
// not 4730. A field without digits gives 0.
int DigitsAt(const char* text, int start, int count)
{
    char part[8] = {};
    for (int i = 0; i < count && i < 7 && text[start + i]; ++i)
        part[i] = text[start + i];
    return std::atoi(part);
}

// An integer from low to high at the start of the text (blanks before it
// allowed, anything after it ignored, as atoi reads it); false when the text
// begins with no number or the number is outside the range.
bool ReadInteger(const char* text, long low, long high, long* value)
{
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(text, &end, 10);
    // Where long has 32 bits, an overflowing number comes back as LONG_MAX, which a range up to
    // INT32_MAX would let through; the ERANGE test stops it.
    if (end == text || errno == ERANGE || n < low || n > high)
        return false;
    *value = n;
    return true;
}

// Three outcomes, because a waypoint line treats them differently: a missing position is
// acceptable for a database point, while an out-of-range one rejects the line whatever its index.
enum class Coordinate
{
    kNotTaken,  // no coordinate text: nothing to keep
    kTaken,     // a position within its range
    kOutOfRange // a number, but infinite, not a number or outside the range
};

// Sign, degrees of the given width, one separator, minutes, one separator, seconds.
Coordinate ParseHemisphereForm(const char* text, char positive, char negative, int degreeDigits, double limit,
                               double* value)
{
    const std::size_t length = std::strlen(text);
    // With at least five characters the minutes position, 4 for a latitude and 5 for a longitude,
    // is at worst the terminator, so DigitsAt does not start beyond the text.
    if (length < 5)
        return Coordinate::kNotTaken;
    const char letter = text[0];
    double result;
    if ((letter | 0x20) == (positive | 0x20) || (letter | 0x20) == (negative | 0x20)) {
        const double degrees = DigitsAt(text, 1, degreeDigits);
        // The fields sit at fixed places. "W122 22 30" with three degree digits has its minutes at
        // 5 and its seconds at 8: 122 + 22/60 + 30/3600 gives -122.375.
        const int minutesAt = 1 + degreeDigits + 1;
        const double minutes = DigitsAt(text, minutesAt, 2);
        const int secondsAt = minutesAt + 3;
        // Seconds may be left out; the length test keeps the pointer from going past the end of a
        // text that stops after its minutes.
        const double seconds =
            static_cast<int>(length) > secondsAt ? CLocaleScope::Atof(text + secondsAt) : 0.0;
        // The sign is applied to the whole sum, so minutes and seconds lead away from zero in the
        // south and west as well.
        const double sign = (letter | 0x20) == (negative | 0x20) ? -1.0 : 1.0;
        result = sign * (degrees + minutes / 60.0 + seconds / 3600.0);
    } else {
        char* end = nullptr;
        {
            // strtod takes its decimal point from the current locale, while the files use a dot.
            // The inner block limits the scope to this one call.
            const CLocaleScope cLocale;
            result = std::strtod(text, &end);
        }
        if (end == text)
            return Coordinate::kNotTaken;
    }
    // Infinity and not-a-number are out of range too.
    if (!(result > -limit && result < limit))
        return Coordinate::kOutOfRange;
    *value = result;
    return Coordinate::kTaken;
}

Coordinate ParseCoordinate(const char* text, bool latitude, double* value)
{
    if (!text || !value)
        return Coordinate::kNotTaken;
    // The degree widths are fixed, so a longitude below 100 needs its leading zero: "W098 30 00",
    // as "W98 30 00" would have its minutes read one character too late.
    return latitude ? ParseHemisphereForm(text, 'N', 'S', 2, 90.0, value)
                    : ParseHemisphereForm(text, 'E', 'W', 3, 180.0, value);
}

} // namespace

void CFltPlanAccess::RegisterVersion()
{
    static bool registered = false;
    if (registered)
        return;
    // Each construction calls this method; the flag lets the entries in once. This class's group
    // is closed before the other two classes register theirs.
    registered = true;
    BeginRevisionGroup("CFltPlanAccess Class ");
    AddRevision("%Z% KW-P-00001-02 ZZ-NAVDATA-006 FltPlanAccess.cpp $Revision: 1.6 $");
    AddRevision("%Z% KW-P-00001-02 ZZ-NAVDATA-006 FltPlanAccess.h $Revision: 1.4 $");
    EndRevisionGroup();
    CCompanyRoute::RegisterVersion();
    SidStarReader::RegisterVersion();
}

CFltPlanAccess::CFltPlanAccess()
    : m_origin{}, m_destination{}, m_cruiseLevel{}, m_flightNumber{}, m_costIndex(0), m_entries{},
      m_count(0), m_scratch{}, m_slotsToSave(0)
{
    RegisterVersion();
}

bool CFltPlanAccess::GetFlightPlanWayPoint(int i, FltPlanEntry* entry) const
{
    if (i < 0 || i >= m_count || !entry)
        return false;
    *entry = m_entries[i];
    return true;
}

bool CFltPlanAccess::ReadLine(SettingsFileClass& file, char* line)
{
    // A longer line keeps its first characters and is still one line.
    bool cut = false;
    if (!file.ReadLineCut(line, SettingsFileClass::kTextSize, &cut))
        return false;
    // A failed read has returned before this point, so after the end of the file these members
    // still describe its final line.
    ++m_lineNumber;
    m_lastLineCut = cut;
    // Has to be tested before StripNewLine removes the line end. A cut line counts as ended
    // although the buffer holds no line feed.
    m_lastLineEnded = cut || std::strchr(line, '\n') != nullptr;
    StripNewLine(line);
    return true;
}

// Covers what a read overwrites, the scratch entry included, since parsing changes it even for a
// rejected line. Sizes come from the members, so the arrays in LoadedPlan must match them. A new
// field filled from a file has to be added to LoadedPlan, here and in PutBack.
void CFltPlanAccess::Keep(LoadedPlan* plan) const
{
    std::memcpy(plan->origin, m_origin, sizeof m_origin);
    std::memcpy(plan->destination, m_destination, sizeof m_destination);
    std::memcpy(plan->cruiseLevel, m_cruiseLevel, sizeof m_cruiseLevel);
    std::memcpy(plan->flightNumber, m_flightNumber, sizeof m_flightNumber);
    plan->costIndex = m_costIndex;
    std::memcpy(plan->entries, m_entries, sizeof m_entries);
    plan->count = m_count;
    plan->scratch = m_scratch;
}

// Restores the plan only; the notes about the file stay as the refused read left them.
void CFltPlanAccess::PutBack(const LoadedPlan& plan)
{
    std::memcpy(m_origin, plan.origin, sizeof m_origin);
    std::memcpy(m_destination, plan.destination, sizeof m_destination);
    std::memcpy(m_cruiseLevel, plan.cruiseLevel, sizeof m_cruiseLevel);
    std::memcpy(m_flightNumber, plan.flightNumber, sizeof m_flightNumber);
    m_costIndex = plan.costIndex;
    std::memcpy(m_entries, plan.entries, sizeof m_entries);
    m_count = plan.count;
    m_scratch = plan.scratch;
}

bool CFltPlanAccess::CheckWholeRead(int result)
{
    const char* where = "CFltPlanAccess::ReadFlightPlanFile";
    // Tested first, as without a known version no waypoint line was read and the later reasons
    // would not apply. The result alone is not enough: an unknown version returns the old entry
    // count, not -1.
    if (result < 0 || !m_versionKnown) {
        SetError(where, "The file has no version line of version 1 or 2");
        return false;
    }
    // The end line closes the file with or without its line end.
    if (!m_lastLineEnded && !m_endLineLast) {
        SetError(where, "The file is cut: its last line has no line end");
        return false;
    }
    // Only a file that opened with the start line owes an end line; one without either marker can
    // still pass.
    if (m_startLineRead && !m_endLineRead) {
        SetError(where, "The file is cut: it has no end line");
        return false;
    }
    if (m_damagedLine[0] != '\0') {
        SetError(where, m_damagedLine);
        return false;
    }
    // One readable waypoint is enough: other rejected lines are then left out without refusing the
    // file. A file with no waypoint lines at all passes with an empty table.
    if (m_count == 0 && m_badLines > 0) {
        SetError(where, "None of the file's waypoint lines can be read");
        return false;
    }
    return true;
}

bool CFltPlanAccess::ReadFlightPlanFile(const char* fileName, CRouteManager* route)
{
    (void)route;
    SettingsFileClass file(fileName ? fileName : "", SettingsFileClass::kRead);
    if (!file.IsOpen()) {
        CopyErrorText(file.GetErrorText());
        return false;
    }
    // Read whole and checked before anything of it is used.
    LoadedPlan kept;
    // The read writes straight into the members, so the copy has to be taken before it starts.
    Keep(&kept);
    const int result = ReadFlightPlanFromFile(file);
    if (!CheckWholeRead(result)) {
        PutBack(kept);
        m_log.WriteFormatted("CFltPlanAccess::ReadFlightPlanFile->Refused %s", fileName);
        return false;
    }
    return true;
}

bool CFltPlanAccess::ReadCompanyRouteFile(const char* fileName, CRouteManager* route)
{
    if (!ReadFlightPlanFile(fileName, route))
        return false;
    // Reached only after the checks, so a refused file leaves the route's plan in place. The new
    // entries are not inserted here.
    if (route)
        route->ClearFlightPlan();
    return true;
}

int CFltPlanAccess::ReadFlightPlanFromFile(SettingsFileClass& file)
{
    // The notes belong to one read. Without this reset a damaged line or a known version from an
    // earlier file would decide about this one.
    m_versionKnown = false;
    m_startLineRead = false;
    m_endLineRead = false;
    m_endLineLast = false;
    m_lastLineEnded = true;
    m_lastLineCut = false;
    m_lineNumber = 0;
    m_damagedLine[0] = '\0';
    m_badLines = 0;
    char line[SettingsFileClass::kTextSize];
    if (!ReadLine(file, line))
        return -1;
    // The first line may hold anything; it is only noted whether it is the start marker.
    m_startLineRead = std::strcmp(line, kStartLine) == 0;
    if (!ReadLine(file, line))
        return -1;
    if (CountOf(line, '=') != 1)
        return -1;
    long version = 0;
    // The text before "=" is not looked at: the second line is the version line by its place.
    // Returning here leaves the table and header untouched.
    if (!ReadInteger(std::strchr(line, '=') + 1, 1, 2, &version))
        return m_count; // an unknown version
    m_versionKnown = true;
    if (version == 1)
        ReadVersion1(file);
    else if (version == 2)
        ReadVersion2(file);
    return m_count;
}

void CFltPlanAccess::ReadVersion1(SettingsFileClass& file)
{
    // Version 1 has no lines for these three, so fixed values replace those of the plan read
    // before.
    BoundedCopy(m_cruiseLevel, "FL290", sizeof m_cruiseLevel);
    BoundedCopy(m_flightNumber, "KWP1", sizeof m_flightNumber);
    m_costIndex = 30;
    char line[SettingsFileClass::kTextSize];
    // The two lines are known by their order, not by their key. A line without "=" leaves the
    // former value.
    if (ReadLine(file, line))
        if (const char* value = ValueOf(line))
            CopyTextN(m_origin, value, 4);
    if (ReadLine(file, line))
        if (const char* value = ValueOf(line))
            CopyTextN(m_destination, value, 4);
    ReadWayPoints(file);
}

void CFltPlanAccess::ReadVersion2(SettingsFileClass& file)
{
    char line[SettingsFileClass::kTextSize];
    ReadLine(file, line); // the summary line, read by the company-route list
    // Each key on its own line; a line without its key or "=" leaves the value.
    auto keyed = [&](const char* key) -> const char* {
        // Each call uses up one line even when the key is not in it, so the five lines must all be
        // present and in this order. The returned text lies in the shared buffer and lasts until
        // the next call.
        if (!ReadLine(file, line) || !std::strstr(line, key))
            return nullptr;
        return ValueOf(line);
    };
    if (const char* value = keyed("Origin"))
        CopyTextN(m_origin, value, 4);
    if (const char* value = keyed("Destination"))
        CopyTextN(m_destination, value, 4);
    // Starts the copy at "FL", which InsertFlightPlan relies on when it skips two characters to
    // reach the number.
    if (const char* value = keyed("CrzAlt"))
        if (const char* level = std::strstr(value, "FL"))
            CopyTextN(m_cruiseLevel, level, 5);
    if (const char* value = keyed("FltNumber"))
        CopyTextN(m_flightNumber, value, 5);
    long costIndex = 0;
    // The range makes the cast lossless. Limiting to 0..999 is left to ApplyHeader, so
    // GetCostIndex can return a value outside it.
    if (const char* value = keyed("CostIndex"))
        if (ReadInteger(value, INT32_MIN, INT32_MAX, &costIndex))
            m_costIndex = static_cast<std::int32_t>(costIndex);
    ReadWayPoints(file);
}

void CFltPlanAccess::ReadWayPoints(SettingsFileClass& file)
{
    m_count = 0;
    char line[SettingsFileClass::kTextSize];
    while (ReadLine(file, line)) {
        // Set anew for each line, so text after the end marker clears it, while m_endLineRead
        // stays set. Reading goes on past the marker.
        m_endLineLast = std::strcmp(line, kEndLine) == 0;
        NoteDamagedLine(line);
        if (ParseWayPointLine(line, &m_scratch)) {
            // Valid points beyond the 250th are dropped without counting as bad lines.
            if (m_count < kMaxEntries)
                m_entries[m_count++] = m_scratch;
        } else if (m_endLineLast) {
            m_endLineRead = true;
        } else if (std::strcmp(line, kStartLine) != 0 && !IsBlank(line)) {
            ++m_badLines;
        }
    }
}

void CFltPlanAccess::NoteDamagedLine(const char* line)
{
    // The first reason is kept, so the message names the earliest damaged line.
    if (m_damagedLine[0] != '\0')
        return;
    // The fields are taken from the first characters of a line; a longer line cut
    // inside its five fields would give its waypoint from what is left of them.
    const std::size_t length = std::strlen(line);
    // Five fields need four bars; a fifth bar within the first 255 characters proves that the
    // airway field ended there. A 300-character line with four bars is refused, one with five only
    // loses text that is not used.
    if ((m_lastLineCut || length >= kWayPointLineSize) && CountOf(line, '|', kWayPointLineSize - 1) < 5) {
        BoundedFormat(m_damagedLine, sizeof m_damagedLine,
                      "Line %d is longer than %d characters: its fields are cut", m_lineNumber,
                      static_cast<int>(kWayPointLineSize) - 1);
        return;
    }
    // A waypoint line names its waypoint and gives its database index; a name alone is no waypoint.
    if (std::strchr(line, '|') == nullptr && std::strchr(line, '=') != nullptr) {
        // "Name=ABC" alone refuses the whole file, while "Name=" with nothing after it is just
        // counted as a bad line.
        const char* name = std::strchr(line, '=') + 1;
        if (!IsBlank(name))
            BoundedFormat(m_damagedLine, sizeof m_damagedLine, "Line %d has a Name field but no Index field",
                          m_lineNumber);
    }
}

bool CFltPlanAccess::ParseLatitude(const char* text, double* degrees)
{
    return ParseCoordinate(text, true, degrees) == Coordinate::kTaken;
}

bool CFltPlanAccess::ParseLongitude(const char* text, double* degrees)
{
    return ParseCoordinate(text, false, degrees) == Coordinate::kTaken;
}

bool CFltPlanAccess::ParseWayPointLine(const char* line, FltPlanEntry* entry)
{
    // The line is split in a copy because the caller's text is const. On a rejected line the entry
    // may already be partly changed, so it is valid only when the result is true.
    char copy[kWayPointLineSize];
    BoundedCopy(copy, line ? line : "", sizeof copy);
    StripNewLine(copy);
    char* fields[16] = {};
    int n = SplitFields(copy, "|", fields);
    if (n > 5)
        n = 5;
    // A line gives at least its name and its database index: with fewer
    // fields nothing of the line before it is taken for the missing ones.
    if (n < 2)
        return false;
    // A line gives its own position and airway or none: nothing carries over
    // from the line before.
    entry->latLongPoint = false;
    entry->latitude = 0.0;
    entry->longitude = 0.0;
    BoundedCopy(entry->airway, " ", sizeof entry->airway);
    bool error = false;
    // A number that is no position (infinite, not a number, beyond the pole
    // or the date line) makes the line a bad one.
    bool positionGiven = false;
    if (n >= 4) {
        // Left unset on purpose of the checks below: ParseCoordinate writes it only for kTaken,
        // and only then is it read.
        double value;
        const Coordinate latitude = ParseCoordinate(ValueOf(fields[2]), true, &value);
        if (latitude == Coordinate::kTaken)
            entry->latitude = value;
        const Coordinate longitude = ParseCoordinate(ValueOf(fields[3]), false, &value);
        if (longitude == Coordinate::kTaken)
            entry->longitude = value;
        error = latitude == Coordinate::kOutOfRange || longitude == Coordinate::kOutOfRange;
        positionGiven = latitude == Coordinate::kTaken && longitude == Coordinate::kTaken;
    }
    if (n >= 2) {
        // Comes after the position, since index 130000 needs to know whether both coordinates were
        // taken. "Name=ABC|Index=512" is accepted with position 0, 0; the same line with index
        // 130000 is rejected.
        const char* value = ValueOf(fields[1]);
        long index = -1;
        if (!value || !ReadInteger(value, 0, kLatLongIndex, &index)) {
            error = true;
        } else {
            entry->databaseIndex = static_cast<std::int32_t>(index);
            entry->latLongPoint = index == kLatLongIndex;
            // A point in no database is nothing but its position.
            if (entry->latLongPoint && !positionGiven)
                error = true;
        }
    }
    if (n >= 1) {
        const char* value = ValueOf(fields[0]);
        char name[10] = {};
        if (value)
            CopyTextN(name, value, 9);
        // One- and two-letter idents are real (NDBs); only an empty name is not.
        if (!value || name[0] == '\0')
            error = true;
        else
            BoundedCopy(entry->name, name, sizeof entry->name);
    }
    if (n == 5 && !error) {
        // "Airway=" with nothing after it rejects the line, while a single blank means no airway.
        // One other character alone is accepted but leaves the airway blank.
        const char* value = ValueOf(fields[4]);
        char airway[10] = {};
        if (value)
            CopyTextN(airway, value, 8);
        if (!value || airway[0] == '\0')
            error = true;
        else if (std::strlen(airway) >= 2 || airway[0] == ' ')
            BoundedCopy(entry->airway, airway, sizeof entry->airway);
    }
    return !error;
}

void CFltPlanAccess::InsertFlightPlan(CRouteManager* route, FmcSharedData* fmc)
{
    if (!route)
        return;
    // The route's first END or END_RWY slot; a route without a destination takes nothing.
    int place = route->GetDestinationWaypointPlace();
    waypoint end{};
    if (!route->GetWayPointData(place, &end) || (end.type != END_RWY_WAYPOINT && end.type != END_WAYPOINT))
        return;
    for (int i = 0; i < m_count; ++i) {
        const FltPlanEntry& entry = m_entries[i];
        // The count is compared around each insertion so that place moves on only when a slot was
        // gained; the points then keep the table's order.
        const int before = route->GetNumberOfWayPoints();
        int result;
        if (entry.latLongPoint) {
            LatLongWayPointRecord record{};
            BoundedCopy(record.airway, entry.airway, sizeof record.airway);
            BoundedCopy(record.name, entry.name, sizeof record.name);
            record.latitude = entry.latitude;
            record.longitude = entry.longitude;
            result = route->InsertLatLongWayPoint(place, record);
        } else {
            result = route->InsertWayPoint(place, entry.databaseIndex);
        }
        // An unknown database point reports no failure but takes no slot.
        if (result != -1 && route->GetNumberOfWayPoints() > before)
            ++place;
    }
    route->InsertTemporaryFlightPlan();
    ApplyHeader(fmc);
    // "FL290" gives 290, hence 29000 feet. The length test keeps the offset inside the text; an
    // empty level gives 0.
    const int level = std::strlen(m_cruiseLevel) > 2 ? std::atoi(m_cruiseLevel + 2) : 0;
    route->SetCruiseAltitudeOnRoute(level * 100.0 * Units::kFootLegacy);
}

void CFltPlanAccess::ApplyHeader(FmcSharedData* fmc) const
{
    if (!fmc)
        return;
    CopyTextN(fmc->CruiseFlightLevel.text, m_cruiseLevel, 5);
    fmc->CruiseFlightLevel.entered = true;
    CopyTextN(fmc->FlightNumber.text, m_flightNumber, 7);
    fmc->FlightNumber.entered = true;
    // Only the block gets the limited value: 1200 is entered as 999 and -5 as 0.
    fmc->CostIndex.value = m_costIndex < 0 ? 0 : (m_costIndex > 999 ? 999 : m_costIndex);
    fmc->CostIndex.entered = true;
}

void CFltPlanAccess::InsertAlternateRoute(CRouteManager* route)
{
    if (!route)
        return;
    int place = route->GetAlternateSlot();
    // A negative slot means there is no place to insert, and the route is left as it is.
    if (place < 0)
        return;
    for (int i = 0; i < m_count; ++i) {
        const FltPlanEntry& entry = m_entries[i];
        int result;
        if (entry.latLongPoint) {
            AirwayPointEntry point{};
            BoundedCopy(point.airway, entry.airway, sizeof point.airway);
            BoundedCopy(point.name, entry.name, sizeof point.name);
            point.latitude = entry.latitude;
            point.longitude = entry.longitude;
            result = route->InsertAltRouteWayPoint(place, point);
        } else {
            result = route->InsertAltRouteWayPoint(place, entry.databaseIndex);
        }
        // A point that did not go in takes no slot.
        if (result != -1)
            ++place;
    }
}

bool CFltPlanAccess::WriteLine(SettingsFileClass& file, const char* text)
{
    if (file.WriteLine(text))
        return true;
    CopyErrorText(file.GetErrorText());
    return false;
}

bool CFltPlanAccess::SaveFlightPlan(const char* fileName, CRouteManager* route)
{
    // Checked before the file is opened, because opening for writing would already replace an
    // existing file.
    m_slotsToSave = route ? route->GetNumberOfWayPoints() : 0;
    if (m_slotsToSave < 1) {
        SetError("CFltPlanAccess::SaveFlightPlan", "Nothing To save");
        return false;
    }
    SettingsFileClass file(fileName ? fileName : "", SettingsFileClass::kWrite);
    if (!file.IsOpen()) {
        CopyErrorText(file.GetErrorText());
        return false;
    }
    char line[SettingsFileClass::kTextSize];
    bool ok = WriteLine(file, "<Start Of Flight Plan>");
    // The version line makes the file read back whole; version 1's lines follow.
    ok = ok && WriteLine(file, "FlightPlanVersion=1");
    BoundedFormat(line, sizeof line, "Origin=%s", route->GetOriginName());
    ok = ok && WriteLine(file, line);
    BoundedFormat(line, sizeof line, "Destination=%s", route->GetDestinationName());
    ok = ok && WriteLine(file, line);
    // Keeps the dot as decimal point in the "%f" texts, which ParseHemisphereForm expects when the
    // file is read back.
    const CLocaleScope cLocale;
    for (int slot = 0; ok && slot < m_slotsToSave; ++slot) {
        waypoint record{};
        if (!route->GetWayPointData(slot, &record) || record.type != STANDARD_WAYPOINT)
            continue;
        // A database point is saved by index alone, so it reads back with position 0, 0. A
        // lat/long point needs its coordinates, and an empty airway is written as a blank because
        // the parser rejects an empty field.
        if (record.databaseIndex == kLatLongIndex)
            BoundedFormat(line, sizeof line, "Name=%s|Index=%d|Lat=%f|Long=%f|Airway=%s", record.ident,
                          record.databaseIndex, record.latitude, record.longitude,
                          record.airway[0] ? record.airway : " ");
        else
            BoundedFormat(line, sizeof line, "Name=%s|Index=%d", record.ident, record.databaseIndex);
        ok = WriteLine(file, line);
    }
    ok = ok && WriteLine(file, "<End Of Flight Plan>");
    // Reached after a failed write as well. A file left with its start line but no end line is
    // refused by CheckWholeRead.
    file.Close();
    if (!ok)
        return false;
    m_log.WriteFormatted("CFltPlanAccess::SaveFlightPlan->Saved %d slots to %s", m_slotsToSave, fileName);
    return true;
}
