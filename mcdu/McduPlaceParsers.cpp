// The place entries of the scratchpad: the classifier of the five forms and
// the readers of a latitude/longitude, a place/bearing/distance and a
// place/distance.
#include "mcdu/CMcduBasePage.h"

#include "core/CheckedNumbers.h"
#include "core/TextFunctions.h"
#include "core/Units.h"

#include <cstring>

namespace {

constexpr int kScanLength = 24;      // characters of the scratchpad that the splitters look at
constexpr int kMaxClassFields = 4;   // the classifier splits into at most four fields
constexpr int kPlaceFields = 3;      // place, bearing and distance
constexpr int kHemisphereLength = 9; // characters of one latitude or longitude half

constexpr int kMaxBearing = 359;     // degrees
constexpr int kMaxPbdDistance = 999; // NM
constexpr int kMaxPdDistance = 999;  // NM, either side of the place
constexpr double kMaxMinutes = 59.999;
constexpr double kMaxLatitude = 89.999;   // degrees
constexpr double kMaxLongitude = 189.999; // degrees

// The leading integer of a field (0 without digits) when it lies within
// minimum..maximum; a number beyond the int range lies within no range.
bool LeadingIntegerWithin(const char* field, int minimum, int maximum, int& value)
{
    int number = 0;
    if (!ReadLeadingInt(field, number) || number < minimum || number > maximum)
        return false;
    value = number;
    return true;
}

// Splits a copy of the first 24 characters at every "/", empty fields
// counting, into place, bearing and the rest; the number of fields.
int SplitPlaceFields(const char* text, char (&copy)[kScanLength + 1], char* (&fields)[kPlaceFields])
{
    BoundedCopy(copy, text, sizeof copy);
    return SplitFields(copy, "/", fields);
}

} // namespace

int CMcduBasePage::GetEntryType(const char* text)
{
    if (text == nullptr || text[0] == '\0')
        return kEntryNothing;
    if (std::strchr(text, '/') == nullptr)
        return kEntryName;

    char copy[kScanLength + 1];
    BoundedCopy(copy, text, sizeof copy);
    char* fields[kMaxClassFields + 1] = {};
    const int count = TokeniseN(copy, "/", fields, kMaxClassFields);
    if (count == 2)
        return ContainsAnyChar(fields[1], "NSEW") ? kEntryLatLong : kEntryPlaceDistance;
    if (count == 3)
        return std::strchr(fields[1], '-') != nullptr ? kEntryPlaceBearingPair : kEntryPlaceBearingDistance;

    RefusePlaceEntry("Expected P/D/B or P/D or L/L or P/B-P/B or Name", "CMcduBasePage::GetEntryType", text);
    return kEntryNothing;
}

bool CMcduBasePage::GetLatLongEntry(double& latitude, double& longitude, const char* text)
{
    if (text == nullptr)
        return false;
    char copy[kScanLength + 1];
    BoundedCopy(copy, text, sizeof copy);
    char* fields[kMaxClassFields + 1] = {};
    if (TokeniseN(copy, "/", fields, kMaxClassFields) != 2)
        return false;
    return GetLatitude(latitude, fields[0]) && GetLongitude(longitude, fields[1]);
}

bool CMcduBasePage::GetLatitude(double& latitude, const char* text)
{
    return ReadHemisphereAngle(latitude, text, 'N', 'S', 2, kMaxLatitude, "Expected BDDMM.M or DDMM.MB");
}

bool CMcduBasePage::GetLongitude(double& longitude, const char* text)
{
    return ReadHemisphereAngle(longitude, text, 'E', 'W', kHemisphereLength, kMaxLongitude,
                               "Expected BDDDMM.M or DDDMM.MB");
}

bool CMcduBasePage::GetPbd(PlaceEntry& entry, const char* text)
{
    char copy[kScanLength + 1];
    char* fields[kPlaceFields] = {};
    if (text == nullptr)
        return false;
    if (SplitPlaceFields(text, copy, fields) < kPlaceFields)
        return RefusePlaceEntry("Expected Place / Bearing / Distance", "CMcduBasePage::GetPbd", text);

    int bearing = 0;
    if (!LeadingIntegerWithin(fields[1], 0, kMaxBearing, bearing))
        return RefusePlaceEntry("Expected Place / Bearing / Distance, where Bearing is 0 to 359",
                                "CMcduBasePage::GetPbd", text);
    int distance = 0;
    if (!LeadingIntegerWithin(fields[2], 0, kMaxPbdDistance, distance))
        return RefusePlaceEntry("Expected Place / Bearing / Distance, where Distance is 0 to 999",
                                "CMcduBasePage::GetPbd", text);

    BoundedCopy(entry.placeIdent, fields[0], sizeof entry.placeIdent);
    entry.bearing = bearing;
    entry.distance = distance * Units::kNmLegacy;
    return true;
}

bool CMcduBasePage::GetPd(PlaceEntry& entry, const char* text)
{
    char copy[kScanLength + 1];
    char* fields[kPlaceFields] = {};
    if (text == nullptr)
        return false;
    if (SplitPlaceFields(text, copy, fields) < 2)
        return RefusePlaceEntry("Expected Place  / Distance", "CMcduBasePage::GetPd", text);

    int distance = 0;
    if (!LeadingIntegerWithin(fields[1], -kMaxPdDistance, kMaxPdDistance, distance))
        return RefusePlaceEntry("Expected Place /  Distance, where Distance is -999 to 999",
                                "CMcduBasePage::GetPd", text);

    BoundedCopy(entry.placeIdent, fields[0], sizeof entry.placeIdent);
    entry.bearing = 0.0;
    entry.distance = distance * Units::kNmLegacy;
    return true;
}

bool CMcduBasePage::ReadHemisphereAngle(double& angle, const char* text, char positive, char negative,
                                        int degreeDigits, double maxDegrees, const char* help)
{
    if (text == nullptr)
        return false;
    char body[kHemisphereLength + 1];
    BoundedCopy(body, text, sizeof body);
    int length = static_cast<int>(std::strlen(body));
    const char* start = body;
    int sign = 0;
    if (length > 0 && (body[0] == positive || body[0] == negative)) {
        sign = body[0] == positive ? 1 : -1;
        ++start;
        --length;
    } else if (length > 0 && (body[length - 1] == positive || body[length - 1] == negative)) {
        sign = body[length - 1] == positive ? 1 : -1;
        body[--length] = '\0';
    }
    if (sign == 0 || length < 4)
        return RefusePlaceEntry(help, "CMcduBasePage::GetLatLong", text);

    // "MM.M" is the last four characters; the degrees are what stands before it.
    double minutes = 0.0;
    if (!ReadLeadingDouble(start + length - 4, minutes))
        return RefusePlaceEntry(help, "CMcduBasePage::GetLatLong", text);
    char degreeText[kHemisphereLength + 1];
    CopyTextN(degreeText, start, length - 4 < degreeDigits ? length - 4 : degreeDigits);
    int degrees = 0;
    ReadLeadingInt(degreeText, degrees); // at most eight characters: always an int
    if (minutes > kMaxMinutes || degrees > maxDegrees)
        return RefusePlaceEntry(help, "CMcduBasePage::GetLatLong", text);

    angle = sign * (degrees + minutes / 60.0);
    return true;
}

bool CMcduBasePage::RefusePlaceEntry(const char* help, const char* method, const char* text)
{
    SendHelpMessage(help);
    LogMessagef("%s  Error >%s<", method, text);
    ShowMessage("FORMAT ERROR", 0);
    return false;
}
