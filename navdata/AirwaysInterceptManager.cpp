#include "navdata/AirwaysInterceptManager.h"

#include "core/InputFileClass.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "navdata/DataLine.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const char kSourceRevision[] =
    "%Z% KW-P-00001-02 ZZ-NAVDATA-001 AirwaysInterceptManager.cpp $Revision: 1.1 $";
const char kHeaderRevision[] =
    "%Z% KW-P-00001-02 ZZ-NAVDATA-001 AirwaysInterceptManager.h $Revision: 1.1 $";

constexpr int kRecordFields = 8;
constexpr int kNameLength = 9;

// Keeps the plane crossing finite for segments that run due north or south, or parallel.
constexpr double kEpsilon = 1e-10;
// A crossing this close to a segment's longitude range lies on it: the crossing of a segment
// that runs due north or south is not exactly on its longitude.
constexpr double kLongitudeToleranceDeg = 1e-6;

// The longitude's difference from the reference, in -180..180.
double RelativeLongitude(double longitude, double reference)
{
    double d = std::fmod(longitude - reference, 360.0);
    if (d >= 180.0)
        d -= 360.0;
    else if (d < -180.0)
        d += 360.0;
    return d;
}

double NormalisedLongitude(double longitude)
{
    return RelativeLongitude(longitude, 0.0);
}

bool StrictlyBetween(double value, double a, double b)
{
    return (value > a && value < b) || (value > b && value < a);
}

bool WithinRange(double value, double a, double b)
{
    return value >= std::min(a, b) - kLongitudeToleranceDeg &&
           value <= std::max(a, b) + kLongitudeToleranceDeg;
}

// Whether the first field of the line is the key (a text without blanks), blanks ignored: the
// look-up passes over most lines on this alone.
bool FirstFieldIs(const char* line, const char* key)
{
    while (*line == '|')
        ++line;
    return navdata::EqualsIgnoringBlanks(line, key, -1, "|\r\n");
}

void TakeEndPoint(const AirwayTable& table, int index, InterceptEndPoint* end)
{
    const AirwayPoint& point = table.points[index];
    CopyTextN(end->ident, point.ident, kNameLength);
    end->index = index;
    end->latitude = point.latitude;
    end->longitude = point.longitude;
}

// The last index a table can hold; a table with fewer than two points has no segment.
int LastIndex(const AirwayTable& table)
{
    return std::min<int>(table.lastIndex, AirwayTable::kMaxPoints - 1);
}

} // namespace

void AirwaysInterceptManager::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kSourceRevision, kHeaderRevision});
}

AirwaysInterceptManager::AirwaysInterceptManager()
{
    RegisterVersion();
    std::memset(&m_intercept, 0, sizeof m_intercept);
    m_path[0] = '\0';
    m_line[0] = '\0';
    m_lineCopy[0] = '\0';
}

bool AirwaysInterceptManager::FindIntercept(const InterceptRequest& request)
{
    if (!navdata::CheckLookUpPath(request.path, kMaxPathLength, *this))
        return false;
    BoundedCopy(m_path, request.path, sizeof m_path);
    InputFileClass file;
    if (!navdata::OpenLookUpFile(m_path, file, *this))
        return false;
    // Both airways are compared ignoring blanks.
    char newAirway[navdata::kLineBufferSize];
    char previousAirway[navdata::kLineBufferSize];
    BoundedCopy(newAirway, request.newAirway ? request.newAirway : "", sizeof newAirway);
    BoundedCopy(previousAirway, request.previousAirway ? request.previousAirway : "", sizeof previousAirway);
    RemoveSpaces(newAirway);
    RemoveSpaces(previousAirway);
    bool found = false;
    while (!found && navdata::ReadDataLine(file, m_line)) {
        if (m_line[0] == ';' || !FirstFieldIs(m_line, newAirway))
            continue;
        std::memcpy(m_lineCopy, m_line, std::strlen(m_line) + 1);
        navdata::StripLineEnd(m_lineCopy);
        char* fields[kRecordFields + 1];
        if (Tokenise(m_lineCopy, "|", fields) < kRecordFields)
            continue;
        if (!navdata::EqualsIgnoringBlanks(fields[0], newAirway) ||
            !navdata::EqualsIgnoringBlanks(fields[3], previousAirway))
            continue;
        InterceptPoint point;
        // A record whose position cannot be read is no crossing.
        if (!navdata::ReadLatitude(fields[6], &point.latitude) ||
            !navdata::ReadLongitude(fields[7], &point.longitude))
            continue;
        CopyTextN(point.name, fields[5], kNameLength);
        if (request.point)
            *request.point = point;
        found = true;
    }
    file.CloseFile();
    return found;
}

bool AirwaysInterceptManager::ComputeIntercept(const AirwayTable& first, const AirwayTable& second)
{
    const int lastFirst = LastIndex(first);
    const int lastSecond = LastIndex(second);
    for (int i = 0; i < lastFirst; ++i) {
        for (int j = 0; j < lastSecond; ++j) {
            TakeEndPoint(first, i, &m_intercept.firstStart);
            TakeEndPoint(first, i + 1, &m_intercept.firstEnd);
            TakeEndPoint(second, j, &m_intercept.secondStart);
            TakeEndPoint(second, j + 1, &m_intercept.secondEnd);
            const AirwayPoint& a1 = first.points[i];
            const AirwayPoint& a2 = first.points[i + 1];
            const AirwayPoint& b1 = second.points[j];
            const AirwayPoint& b2 = second.points[j + 1];
            // Longitudes from the first point of the first segment, and each segment the short
            // way round, so that segments near or across 180 degrees meet as on the earth.
            const double reference = a1.longitude;
            const double xa1 = 0.0;
            const double xa2 = RelativeLongitude(a2.longitude, reference);
            const double xb1 = RelativeLongitude(b1.longitude, reference);
            const double xb2 = xb1 + RelativeLongitude(b2.longitude, b1.longitude);
            const double m1 = (a1.latitude - a2.latitude) / ((xa1 - xa2) + kEpsilon);
            const double c1 = a2.latitude - m1 * xa2;
            const double m2 = (b1.latitude - b2.latitude) / ((xb1 - xb2) + kEpsilon);
            const double c2 = b2.latitude - m2 * xb2;
            const double x = (c2 - c1) / ((m1 - m2) + kEpsilon);
            const double y = m1 * x + c1;
            if (!StrictlyBetween(y, a1.latitude, a2.latitude) ||
                !StrictlyBetween(y, b1.latitude, b2.latitude) || !WithinRange(x, xa1, xa2) ||
                !WithinRange(x, xb1, xb2))
                continue;
            m_intercept.latitude = y;
            m_intercept.longitude = NormalisedLongitude(reference + x);
            return true;
        }
    }
    return false;
}

void AirwaysInterceptManager::GetIntercept(AirwayIntercept* destination) const
{
    if (destination)
        *destination = m_intercept;
}
