/*
 * Turns a route string such as "AAAA DCT P1 A1 P2 DCT BBBB" into points with positions and
 * database indices. Load must succeed first, since Build looks up airports, waypoints and airways
 * in what it read. Build goes through the tokens from left to right, and each point's position
 * helps to pick the next one where idents are shared. The finished route then has to pass
 * CheckShape before Build returns true.
 */
#include "tools/routegen/RouteBuilder.h"

#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/Units.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <sstream>

namespace {

// Distance in degrees of latitude on a flat approximation, good enough to rank candidates.
// Longitude shrinks with the cosine of the mean latitude: at 60 degrees north, 2 degrees of
// longitude count as 1.
double Separation(double lat1, double lon1, double lat2, double lon2)
{
    const double dLon = (lon2 - lon1) * std::cos((lat1 + lat2) * 0.5 * M_PI / 180.0);
    return std::hypot(lat2 - lat1, dLon);
}

} // namespace

bool RouteBuilder::CheckShape(const BuiltRoute& route, std::string* error)
{
    const std::string pair = "cannot route " + route.origin + "-" + route.destination + ": ";
    // The ground predictions need that many STANDARD waypoints once the
    // departure and the arrival have taken the route's first and last points.
    if (route.points.size() < static_cast<size_t>(kMinEnRoutePoints)) {
        char text[160];
        std::snprintf(text, sizeof text, "the route holds %zu en-route points (at least %d)",
                      route.points.size(), kMinEnRoutePoints);
        *error = pair + text;
        return false;
    }
    // Turns are judged between the route's own points only: the legs from the
    // origin and to the destination are flown on a departure and an arrival.
    bool haveInbound = false;
    // Kept from one leg to the next, and only meaningful once haveInbound is true.
    double inbound = 0.0; // final course of the last leg of some length, degrees
    for (size_t i = 1; i < route.points.size(); ++i) {
        const RouteWayPoint& from = route.points[i - 1];
        const RouteWayPoint& to = route.points[i];
        const GeoPoint a{from.longitude, from.latitude}, b{to.longitude, to.latitude};
        if (GreatCircleDistance(a, b) <= 0.0)
            continue; // a point repeated in place makes no leg and no turn
        const double outbound = InitialCourse(a, b) * MathConstants::kRadToDeg;
        if (haveInbound) {
            // The remainder brings the difference into -180 to 180, so going from 350 to 10
            // degrees is a turn of 20 and not of 340.
            const double turn = std::fabs(std::remainder(outbound - inbound, 360.0));
            if (turn > kMaxTurnDegrees) {
                char text[160];
                std::snprintf(text, sizeof text, "the route turns back %.0f degrees at %s (at most %.0f)",
                              turn, from.name.c_str(), kMaxTurnDegrees);
                *error = pair + text;
                return false;
            }
        }
        // A great circle changes course along the way, so the next turn is measured from the
        // course at this leg's end, while outbound above is the course at a leg's start.
        inbound = GreatCircleCourse(a, b) * MathConstants::kRadToDeg;
        haveInbound = true;
    }

    // Unlike the turn check, the length includes the legs from the origin and to the destination.
    GeoPoint last{route.originLongitude, route.originLatitude};
    double length = 0.0;
    for (const RouteWayPoint& p : route.points) {
        const GeoPoint next{p.longitude, p.latitude};
        length += GreatCircleDistance(last, next);
        last = next;
    }
    const GeoPoint destination{route.destinationLongitude, route.destinationLatitude};
    length += GreatCircleDistance(last, destination);
    const double direct = GreatCircleDistance({route.originLongitude, route.originLatitude}, destination);
    // Written as a product, so equal airports need no division; the message below guards its own
    // ratio for a direct distance of 0.
    if (length > kMaxLengthRatio * direct) {
        char text[160];
        std::snprintf(
            text, sizeof text, "the route flies %.0f NM, %.2f times the %.0f NM great circle (at most %.1f)",
            length / Units::kNm, direct > 0.0 ? length / direct : 0.0, direct / Units::kNm, kMaxLengthRatio);
        *error = pair + text;
        return false;
    }
    return true;
}

bool RouteBuilder::Load(const std::string& folder, std::string* error)
{
    if (!m_airports.ReadDataBase((folder + "/PSSAPT.dat").c_str())) {
        *error = m_airports.GetErrorText();
        return false;
    }
    if (!m_waypoints.ReadNavDataBase(folder.c_str()) ||
        !m_waypoints.ReadFixDataBase((folder + "/pssfix.dat").c_str())) {
        *error = m_waypoints.GetErrorText();
        return false;
    }
    return m_airways.Read(folder + "/pssawy.dat", error);
}

// Accepts the form 50N020W, exactly seven characters. South and west come out negative: 50N020W
// gives 50 and -20. The outputs are not written when the text is refused.
bool RouteBuilder::ParseOceanicPoint(const std::string& text, double* latitude, double* longitude)
{
    int lat = 0, lon = 0;
    char ns = 0, ew = 0;
    int used = 0;
    // A 1 as the first longitude digit means 100 degrees or more and is refused: OceanicName keeps
    // two longitude digits, so 50N120W and 50N020W would both become 5020N.
    if (text.size() != 7 || text[3] == '1' ||
        std::sscanf(text.c_str(), "%2d%c%3d%c%n", &lat, &ns, &lon, &ew, &used) != 4 || used != 7 ||
        (ns != 'N' && ns != 'S') || (ew != 'E' && ew != 'W'))
        return false;
    *latitude = ns == 'N' ? lat : -lat;
    *longitude = ew == 'E' ? lon : -lon;
    return true;
}

std::string RouteBuilder::OceanicName(double latitude, double longitude)
{
    char name[16];
    // Two digits of latitude, two of longitude, then a letter for the quadrant: N for north-west,
    // E for north-east, W for south-west and S for south-east. 50N020W becomes 5020N.
    std::snprintf(name, sizeof name, "%02d%02d%c", static_cast<int>(std::fabs(latitude)),
                  static_cast<int>(std::fabs(longitude)) % 100,
                  latitude >= 0 ? (longitude < 0 ? 'N' : 'E') : (longitude < 0 ? 'W' : 'S'));
    return name;
}

// Picks the nearest record with exactly this ident, strictly closer than tolerance in degrees. On
// a tie the first one found stays, and out is not written when there is none.
bool RouteBuilder::Resolve(const std::string& ident, double nearLatitude, double nearLongitude,
                           double tolerance, RouteWayPoint* out, std::string* error)
{
    int indices[64];
    // Slots that the search leaves unfilled stay at -1 and are skipped below.
    std::fill(std::begin(indices), std::end(indices), -1);
    const int n = m_waypoints.FindWayPointsAll(ident.c_str(), indices, 64);
    double best = tolerance;
    bool found = false;
    for (int i = 0; i < n && i < 64; ++i) {
        NavAidRecord record{};
        if (indices[i] < 0 || !m_waypoints.GetRecord(indices[i], &record))
            continue;
        // A fix keeps its ident in the record's name; a navaid in its ident.
        const char* recordIdent = record.kind == WayPointManager::kFixKind ? record.name : record.ident;
        if (ident != recordIdent)
            continue;
        const double d = Separation(nearLatitude, nearLongitude, record.latitude, record.longitude);
        if (d < best) {
            best = d;
            found = true;
            *out = {ident, indices[i], record.latitude, record.longitude, " "};
        }
    }
    if (!found)
        *error = "no waypoint " + ident + " near the route";
    return found;
}

// Fills out while it reads, so after a false return it may hold part of a route and must not be
// used.
bool RouteBuilder::Build(const std::string& route, BuiltRoute* out, std::string* error)
{
    std::vector<std::string> tokens;
    std::stringstream s(route);
    for (std::string t; s >> t;)
        tokens.push_back(t);
    if (tokens.size() < 2) {
        *error = "a route needs two airports";
        return false;
    }
    AirportRecord origin{}, destination{};
    if (!m_airports.GetAirportByIdent(tokens.front().c_str(), &origin) ||
        !m_airports.GetAirportByIdent(tokens.back().c_str(), &destination)) {
        *error = "unknown airport in " + route;
        return false;
    }
    out->origin = tokens.front();
    out->destination = tokens.back();
    out->points.clear();
    out->originLatitude = origin.latitude;
    out->originLongitude = origin.longitude;
    out->destinationLatitude = destination.latitude;
    out->destinationLongitude = destination.longitude;
    // Points and connectors alternate: point, DCT or airway, point, ...
    double lat = origin.latitude, lon = origin.longitude;
    std::string connector = "DCT";
    // The airports at both ends are left out of the loop. Odd positions are connectors and even
    // ones are points.
    for (size_t i = 1; i + 1 < tokens.size(); ++i) {
        const std::string& t = tokens[i];
        if (i % 2 == 1) {
            connector = t;
            continue;
        }
        double pLat, pLon;
        if (ParseOceanicPoint(t, &pLat, &pLon)) {
            if (connector != "DCT") {
                *error = "an oceanic point is reached direct: " + t;
                return false;
            }
            out->points.push_back({OceanicName(pLat, pLon), 130000, pLat, pLon, " "});
        } else if (connector != "DCT") {
            std::vector<AirwayFilePoint> legs;
            // Copied before the loop below appends to the vector, which could move its elements.
            // An airway cannot be the first connector, because Expand needs a point to start from.
            const RouteWayPoint last = out->points.empty() ? RouteWayPoint{} : out->points.back();
            if (out->points.empty() ||
                !m_airways.Expand(connector, {last.name, last.latitude, last.longitude}, t, &legs)) {
                *error = "airway " + connector + " does not join " + last.name + " and " + t;
                return false;
            }
            for (const AirwayFilePoint& leg : legs) {
                RouteWayPoint point;
                // The airways file has already given a position, so 0.1 degree is enough to find
                // the database record for it.
                if (!Resolve(leg.ident, leg.latitude, leg.longitude, 0.1, &point, error))
                    return false;
                point.airway = connector;
                out->points.push_back(point);
            }
        } else {
            RouteWayPoint point;
            // A direct point is known by ident alone, so it is the nearest within 20 degrees of
            // the previous point, or of the origin for the first.
            if (!Resolve(t, lat, lon, 20.0, &point, error))
                return false;
            out->points.push_back(point);
        }
        // Each branch that gets here has added at least one point, so back() is valid.
        lat = out->points.back().latitude;
        lon = out->points.back().longitude;
    }
    // Two airports with a connector between each pair of neighbours always make an odd count: AAAA
    // DCT P1 DCT BBBB has 5 tokens. An even count means that a point or connector is missing.
    if (tokens.size() % 2 != 1) {
        *error = "a route alternates points and connectors and ends at an airport: " + route;
        return false;
    }
    return CheckShape(*out, error);
}
