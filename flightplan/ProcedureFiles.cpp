// The SID and STAR procedure reader of CFltPlanAccess: the procedures of one
// airport and runway read from a procedure file at every list request, and
// their insertion into a flight plan.

#include "core/InputFileClass.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "flightplan/CFltPlanAccess.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr double kMinComputedDistance = 1000.0;   // m
constexpr double kMaxComputedDistance = 100000.0; // m
constexpr double kMaxAltitudeFeet = 100000.0;
constexpr double kMaxSpeed = 1000.0; // m/s
constexpr double kMaxDistanceNm = 100000.0;
constexpr int kMinLegFields = 17;
constexpr int kMaxLegFields = 20;

// The runway reference point when the runway is not in the database: no
// position, so a first leg computed from it is dropped.
constexpr GeoPoint kNoRunwayPoint{181.0, 91.0};

// A decimal number, blanks around it allowed; a blank field reads as 0. False
// for text that is no number and for infinity or not-a-number.
bool ReadNumber(const char* text, double* value)
{
    const char* start = SkipLeadingSpaces(text);
    if (*start == '\0') {
        *value = 0.0;
        return true;
    }
    char* end = nullptr;
    errno = 0;
    const double n = std::strtod(start, &end);
    if (end == start || !std::isfinite(n))
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0')
        return false;
    *value = n;
    return true;
}

bool ReadInt32(const char* text, std::int32_t* value)
{
    double n;
    if (!ReadNumber(text, &n) || n < INT32_MIN || n > INT32_MAX || n != std::trunc(n))
        return false;
    *value = static_cast<std::int32_t>(n);
    return true;
}

// "FL" and a number: hundreds of feet; otherwise feet. Metres, or false.
bool ReadAltitude(const char* text, double* metres)
{
    const char* start = SkipLeadingSpaces(text);
    const bool flightLevel = start[0] == 'F' && start[1] == 'L';
    double n;
    if (!ReadNumber(flightLevel ? start + 2 : start, &n))
        return false;
    const double feet = flightLevel ? n * 100.0 : n;
    if (std::fabs(feet) > kMaxAltitudeFeet)
        return false;
    *metres = feet * Units::kFoot;
    return true;
}

bool OutsideLatitude(double latitude)
{
    return latitude < -89.99 || latitude > 89.99;
}

bool OutsideLongitude(double longitude)
{
    return longitude < -179.99 || longitude > 179.99;
}

double Fold360(double degrees)
{
    const double folded = std::fmod(degrees, 360.0);
    return folded < 0.0 ? folded + 360.0 : folded;
}

struct RequestedRunway
{
    int number;  // -1 when the request holds no digit
    char suffix; // 'L', 'R', 'C' or 0
};

// The digits of the request in order, and an L, R or C once two digits
// precede it: "RW27L" and "27L" both give 27 L.
RequestedRunway ParseRequestedRunway(const char* text)
{
    char request[7] = {};
    CopyTextN(request, text, 6);
    RequestedRunway runway{-1, 0};
    int digits = 0;
    for (const char* c = request; *c; ++c) {
        if (std::isdigit(static_cast<unsigned char>(*c))) {
            runway.number = (digits == 0 ? 0 : runway.number * 10) + (*c - '0');
            ++digits;
        } else if ((*c == 'L' || *c == 'R' || *c == 'C') && digits >= 2 && runway.suffix == 0) {
            runway.suffix = *c;
        }
    }
    return runway;
}

// The header's runway field ("RW27L", "RW27B", "RW27", "ALL") against the request.
bool RunwayMatches(const char* field, const char* request)
{
    if (std::strstr(field, "ALL") || std::strstr(field, "All") || std::strstr(field, "all"))
        return true;
    char runway[6] = {};
    CopyTextN(runway, field, 5);
    TruncateAtChar(runway, ']');
    if (!std::isdigit(static_cast<unsigned char>(runway[2])) ||
        !std::isdigit(static_cast<unsigned char>(runway[3])))
        return false;
    const int number = (runway[2] - '0') * 10 + (runway[3] - '0');
    const char suffix = runway[4];
    const RequestedRunway wanted = ParseRequestedRunway(request);
    if (wanted.number != number)
        return false;
    return suffix == 'B' || suffix == 'b' || suffix == wanted.suffix || wanted.suffix == 0;
}

struct Header
{
    char name[10];
    char transition[10];
};

// A header "[airport/name/runway[/transition]]" of the requested airport and
// runway; false for any other line.
bool MatchHeader(const char* line, const ProcedureList& list, Header* header)
{
    const char* open = std::strchr(line, '[');
    const char* close = open ? std::strchr(open, ']') : nullptr;
    if (!close || list.airport[0] == '\0')
        return false;
    char text[SidStarReader::kMaxLineLength + 1] = {};
    CopyTextN(text, open, static_cast<int>(close - open) + 1);
    char* fields[4] = {};
    const int n = SplitFields(text, "/", fields);
    if (n < 3)
        return false;
    // The airport field keeps its "[".
    if (!std::strstr(fields[0], list.airport) || !RunwayMatches(fields[2], list.runway))
        return false;
    CopyTextN(header->name, fields[1], 9);
    header->transition[0] = '\0';
    if (n == 4) {
        CopyTextN(header->transition, fields[3], 9);
        TruncateAtChar(header->transition, ']');
    }
    return true;
}

} // namespace

void SidStarReader::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "SidStarReader Class ",
                          {"%Z% KW-P-00001-02 ZZ-NAVDATA-012 ProcedureFiles.cpp $Revision: 1.1 $"});
}

SidStarReader::SidStarReader()
    : m_procedures{}, m_found(0), m_runwayPoint(kNoRunwayPoint),
      m_previousFix(kNoRunwayPoint), m_fileName{}, m_line{}, m_scratch{}
{
    RegisterVersion();
}

const Procedure* SidStarReader::GetProcedure(int index) const
{
    return index >= 0 && index < m_found ? &m_procedures[index] : nullptr;
}

Procedure* SidStarReader::GetProcedure(int index)
{
    return index >= 0 && index < m_found ? &m_procedures[index] : nullptr;
}

bool SidStarReader::ReadSidFile(ProcedureList* list)
{
    if (!list)
        return false;
    BoundedCopy(m_fileName, list->path, sizeof m_fileName);
    return ReadProcedureFile(list);
}

bool SidStarReader::ReadStarFile(ProcedureList* list)
{
    return ReadSidFile(list);
}

// The next line without its line end, cut to 255 characters; the rest of a
// longer line is read and dropped.
bool SidStarReader::ReadLine(InputFileClass& file)
{
    if (!file.ReadFromInputFile(m_line))
        return false;
    bool ended = std::strchr(m_line, '\n') != nullptr;
    StripNewLine(m_line);
    m_line[kMaxLineLength] = '\0';
    char rest[kLineSize];
    while (!ended && file.ReadFromInputFile(rest))
        ended = std::strchr(rest, '\n') != nullptr;
    return true;
}

bool SidStarReader::ReadProcedureFile(ProcedureList* list)
{
    if (!list)
        return false;
    m_found = 0;
    list->count = 0;
    // The list's own texts, terminated whatever the page left in them.
    list->airport[sizeof list->airport - 1] = '\0';
    list->runway[sizeof list->runway - 1] = '\0';
    list->path[sizeof list->path - 1] = '\0';
    InputFileClass file;
    if (!file.Open(list->path)) {
        CopyErrorText(file.GetErrorText());
        return false;
    }
    const int capacity =
        list->capacity < ProcedureList::kMaxNames ? list->capacity : ProcedureList::kMaxNames;
    ReadLine(file); // the format line
    Header header;
    while (ReadLine(file)) {
        if (!MatchHeader(m_line, *list, &header))
            continue;
        FindRunwayPoint(*list);
        ReadLegs(file, m_found < kMaxProcedures ? &m_procedures[m_found] : &m_scratch);
        if (m_found < capacity) {
            BoundedCopy(list->names[m_found].name, header.name, sizeof list->names[m_found].name);
            BoundedCopy(list->names[m_found].transition, header.transition,
                        sizeof list->names[m_found].transition);
        }
        if (m_found < kMaxProcedures)
            ++m_found;
    }
    list->count = m_found;
    if (m_found == 0) {
        char message[80];
        BoundedFormat(message, sizeof message, "No Sid Found for %.19s and %.19s", list->airport,
                      list->runway);
        m_log.WriteLine(message);
        SetErrorText(message);
        return false;
    }
    return true;
}

// The far end of the requested runway: its length along its heading from the threshold.
void SidStarReader::FindRunwayPoint(const ProcedureList& list)
{
    m_runwayPoint = kNoRunwayPoint;
    char name[15];
    BoundedFormat(name, sizeof name, "%s%s", list.airport, list.runway);
    RunwayRecord runway{};
    const int index = m_runways.FindRunway(name);
    if (index < 0 || !m_runways.GetRunway(index, &runway))
        return;
    const GeoPoint threshold{runway.thresholdLongitude, runway.thresholdLatitude};
    GeoPoint farEnd;
    if (DestinationPoint(threshold, runway.heading, runway.length, farEnd))
        m_runwayPoint = farEnd;
}

void SidStarReader::ReadLegs(InputFileClass& file, Procedure* procedure)
{
    procedure->legCount = 0;
    m_previousFix = m_runwayPoint;
    ProcedureLeg leg;
    while (ReadLine(file) && std::strlen(m_line) >= 2) {
        if (!ReadLeg(&leg))
            continue;
        if (procedure->legCount < Procedure::kMaxLegs)
            procedure->legs[procedure->legCount++] = leg;
        m_previousFix = GeoPoint{leg.longitude, leg.latitude};
    }
}

// One leg line; false when the line is ignored or the leg dropped.
bool SidStarReader::ReadLeg(ProcedureLeg* leg)
{
    char* f[kMaxLegFields] = {};
    const int n = SplitFields(m_line, ",", f);
    if (n < kMinLegFields || std::strncmp(f[3], "RW", 2) == 0)
        return false;
    *leg = ProcedureLeg{};
    double latitude, longitude, speed, altitude = 0.0;
    if (!ReadInt32(f[0], &leg->firstNumber) || !ReadInt32(f[2], &leg->secondNumber) ||
        !ReadNumber(f[4], &latitude) || !ReadNumber(f[5], &longitude) || !ReadNumber(f[12], &speed) ||
        speed < 0.0 || speed > kMaxSpeed || (n > 17 && !ReadAltitude(f[17], &altitude)))
        return false;
    CopyTextN(leg->firstText, f[1], 9);
    CopyTextN(leg->ident, f[3], 9);
    CopyTextN(leg->secondText, f[6], 9);
    leg->kind = f[8][0];
    // A computed fix keeps its own line's speed.
    leg->speed = speed;
    leg->altitude = altitude;
    if (f[16][0] == '+')
        leg->constraint = ABOVE_ALT;
    else if (f[16][0] == '-')
        leg->constraint = BELOW_ALT;
    else
        leg->constraint = altitude > 0.0 ? AT_ALT : NO_CSTR;

    const bool latitudeOutside = OutsideLatitude(latitude);
    const bool longitudeOutside = OutsideLongitude(longitude);
    if (latitudeOutside != longitudeOutside)
        return false;
    if (!latitudeOutside) {
        leg->latitude = latitude;
        leg->longitude = longitude;
        return true;
    }
    // A fix at a magnetic course and distance from the one before.
    double course, distance;
    if (!ReadNumber(f[9], &course) || !ReadNumber(f[14], &distance) || course > 360.0 ||
        std::fabs(distance) > kMaxDistanceNm || course < 0.01)
        return false;
    const double bearing =
        Fold360(course + m_world.ComputeMagVar(m_previousFix.latitude, m_previousFix.longitude));
    double metres = distance * Units::kNmLegacy;
    metres = metres < kMinComputedDistance ? kMinComputedDistance
                                           : (metres > kMaxComputedDistance ? kMaxComputedDistance : metres);
    GeoPoint fix;
    if (!DestinationPoint(m_previousFix, bearing, metres, fix))
        return false;
    BoundedFormat(leg->ident, sizeof leg->ident, "%sD%d", f[9], static_cast<int>(distance));
    leg->latitude = fix.latitude;
    leg->longitude = fix.longitude;
    return true;
}

bool CFltPlanAccess::GetSidList(ProcedureList* list)
{
    if (!list)
        return false;
    m_log.WriteFormatted("CFltPlanAccess::GetSidList --> Reading SID file :%.1023s", list->path);
    if (!m_procedures.ReadSidFile(list)) {
        CopyErrorText(m_procedures.GetErrorText());
        return false;
    }
    return true;
}

bool CFltPlanAccess::GetStarList(ProcedureList* list)
{
    if (!list)
        return false;
    m_log.WriteFormatted("CFltPlanAccess::GetStarList --> Reading STAR file :%.1023s", list->path);
    const bool found = m_procedures.ReadStarFile(list);
    if (!found)
        m_log.WriteFormatted("%s", m_procedures.GetErrorText());
    return found;
}

namespace {

// A leg that repeats the ident before it: of the two, the one without an
// altitude constraint is left out (the first leg always stays).
void MarkRepeatedLegs(Procedure& procedure)
{
    for (int i = 0; i < procedure.legCount; ++i)
        procedure.legs[i].skip = false;
    for (int i = 1; i < procedure.legCount; ++i) {
        ProcedureLeg& leg = procedure.legs[i];
        ProcedureLeg& previous = procedure.legs[i - 1];
        if (!MatchIgnoringSpaces(leg.ident, previous.ident))
            continue;
        if (leg.constraint == NO_CSTR)
            leg.skip = true;
        else if (i > 1)
            previous.skip = true;
    }
}

bool IsPosition(double latitude, double longitude)
{
    return latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0;
}

} // namespace

bool CFltPlanAccess::InsertSid(int index, CRouteManager* route)
{
    return InsertProcedure(index, route, false);
}

bool CFltPlanAccess::InsertStar(int index, CRouteManager* route)
{
    return InsertProcedure(index, route, true);
}

bool CFltPlanAccess::InsertProcedure(int index, CRouteManager* route, bool star)
{
    const char* where = star ? "CFltPlanAccess::InsertStar" : "CFltPlanAccess::InsertSid";
    Procedure* procedure = m_procedures.GetProcedure(index);
    if (!procedure || !route) {
        SetErrorValue(where, "No procedure in the last list at", index);
        return false;
    }
    int place = star ? route->GetDestinationWaypointPlace() : 1;
    // A STAR goes before the destination, never before the origin.
    if (place < 1) {
        SetError(where, "No destination in the flight plan");
        return false;
    }
    MarkRepeatedLegs(*procedure);
    for (int i = 0; i < procedure->legCount; ++i) {
        const ProcedureLeg& leg = procedure->legs[i];
        if (leg.kind == 'R' || leg.skip || !IsPosition(leg.latitude, leg.longitude))
            continue;
        ProcedureRecord record{};
        record.slot = place;
        BoundedCopy(record.ident, leg.ident, sizeof record.ident);
        record.databaseIndex = -1; // a procedure point is in no database
        record.latitude = leg.latitude;
        record.longitude = leg.longitude;
        record.altitude = leg.altitude;
        record.speed = leg.speed;
        record.constraint = leg.constraint;
        const int result = star ? route->InsertStarWayPoint(record) : route->InsertSidWayPoint(record);
        if (result < 0) {
            SetErrorValue(where, "The flight plan took no waypoint at slot", place);
            return false;
        }
        ++place;
    }
    return true;
}
