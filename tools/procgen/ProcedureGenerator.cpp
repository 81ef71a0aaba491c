/*
 * Builds departure and arrival procedures as text from geometry on the navigation data. Load has
 * to succeed first: it fills the tables, the flat point list searched for intermediate fixes, and
 * the end points of the company routes. The two public formatters then run a per-airport routine
 * over the fixed airport list. Each routine takes company route points before airway points, which
 * only fill compass sectors still empty, and writes one procedure per runway end and chosen point.
 * Nothing loaded is changed while formatting.
 */
#include "tools/procgen/ProcedureGenerator.h"

#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/SettingsFileClass.h"
#include "core/Units.h"
#include "flightplan/CFltPlanAccess.h"
#include "navdata/FolderListing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <tuple>

namespace {

const char* const kAirports[] = {"EGCC", "EGLL", "LFPG", "EDDF", "EHAM", "EIDW", "EGPH", "KJFK"};

// The nautical mile of the destination-point computation (one minute of arc).
constexpr int kSectors = 6;
// For SIDs the cap applies to the exit list that all runway ends of an airport share; for STARs it
// is counted anew for each runway end.
constexpr int kMaxProcedures = 6;

constexpr double kSidLegNm = 5.0;
constexpr double kSidNearestNm = 25.0;
constexpr double kSidFarthestNm = 60.0;
constexpr double kStarNearestNm = 40.0;
constexpr double kStarFarthestNm = 100.0;
constexpr double kFinalPointNm = 12.0;
constexpr double kOffTheLineNm = 10.0;
constexpr double kStarPointReachNm = 40.0;
constexpr double kStarDirectReachNm = 50.0;
// A point on the way keeps this far from both ends; the computed STAR leg at least
// the second distance.
constexpr double kClearOfEndsNm = 3.0;
constexpr double kShortestFinalLegNm = 8.0;

// The adjacent literals join into a single line whose only newline is the last character, so the
// procedures start on the file's second line.
const char kSidHeading[] =
    "SIDs made by tools/procgen, not for navigation. Legs: nr,kind,0,ident,lat,lon,airway,0,F fix/C computed "
    "(lat 99 "
    "lon 999),course mag,0,0,speed CAS m/s (0 none),0,dist NM,0,+ above/- below/@ at,alt ft or FL\n";
const char kStarHeading[] =
    "STARs made by tools/procgen, not for navigation. Legs: nr,kind,0,ident,lat,lon,airway,0,F fix/C "
    "computed (lat "
    "99 lon 999),course mag,0,0,speed CAS m/s (0 none),0,dist NM,0,+ above/- below/@ at,alt ft or FL\n";

// GeoPoint takes the longitude first, the reverse of the argument order here.
GeoPoint At(double latitude, double longitude)
{
    return {longitude, latitude};
}

GeoPoint At(const ProcedurePoint& p)
{
    return {p.longitude, p.latitude};
}

// The central angle is in radians; one degree of arc counts as 60 NM.
double DistanceNm(const GeoPoint& a, const GeoPoint& b)
{
    return CentralAngle(a, b) / MathConstants::kDegToRad * 60.0;
}

double CourseDegrees(const GeoPoint& a, const GeoPoint& b)
{
    return InitialCourse(a, b) / MathConstants::kDegToRad;
}

// The course is wrapped here, so callers may pass sums outside 0..360: 270 + 180 becomes 90. The
// distance is converted from NM to the unit DestinationPoint and the runway lengths use.
GeoPoint Move(const GeoPoint& from, double course, double nm)
{
    GeoPoint out = from;
    DestinationPoint(from, Wrap360(course), nm * Units::kNmLegacy, out);
    return out;
}

// Cross-track (signed) and along-track distances (NM) of p from the great circle a-b.
void TrackDistances(const GeoPoint& a, const GeoPoint& b, const GeoPoint& p, double* cross, double* along)
{
    // Solves the right-angled spherical triangle formed by a, p and the foot of p on the line. For
    // p 10 NM from a and 30 degrees off the course, cross is 5 NM and along about 8.7 NM. The turn
    // needs no wrapping because only its sine and cosine are used.
    const double d = CentralAngle(a, p);
    const double turn = InitialCourse(a, p) - InitialCourse(a, b);
    // Rounding can push the argument just past 1, where asin and acos return NaN; the clamps
    // prevent that.
    const double xt = std::asin(std::clamp(std::sin(d) * std::sin(turn), -1.0, 1.0));
    double at = std::acos(std::clamp(std::cos(d) / std::cos(xt), -1.0, 1.0));
    // acos gives only the size of the along-track distance; a turn of more than 90 degrees means p
    // lies behind a, so the distance becomes negative.
    if (std::cos(turn) < 0.0)
        at = -at;
    *cross = xt / MathConstants::kDegToRad * 60.0;
    *along = at / MathConstants::kDegToRad * 60.0;
}

// Any kind other than VOR and NDB is written as a fix.
const char* KindText(int kind)
{
    switch (kind) {
    case CNavAidManager::kVor:
        return "VOR";
    case CNavAidManager::kNdb:
        return "NDB";
    default:
        return "FIX";
    }
}

// An ident a procedure can carry: letters and digits, not read as a runway.
bool UsableIdent(const std::string& ident)
{
    if (ident.empty() || ident.rfind("RW", 0) == 0)
        return false;
    // The character is taken as unsigned because isalnum is undefined for negative values.
    return std::all_of(ident.begin(), ident.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

// Stricter than UsableIdent: with two to five capitals, ProcedureName keeps the whole ident, so
// different airway points get different procedure names.
bool LettersOnly(const std::string& ident)
{
    return ident.size() >= 2 && ident.size() <= 5 && ident.rfind("RW", 0) != 0 &&
           std::all_of(ident.begin(), ident.end(), [](unsigned char c) { return c >= 'A' && c <= 'Z'; });
}

// Removes every space, inner ones too, so a field of blanks becomes empty and the caller can put
// DCT in its place.
std::string Trimmed(const char* text)
{
    std::string s(text);
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// Sector 0 covers 0 to 60 degrees, so a bearing of 75 gives 1 and 359 gives 5. The clamp keeps the
// index inside the served arrays even if the division lands on 6.
int SectorOf(double bearing)
{
    return std::clamp(static_cast<int>(Wrap360(bearing) / (360.0 / kSectors)), 0, kSectors - 1);
}

// Characters other than capitals are skipped before the limit of five is applied: AB12C with
// runway letter B gives ABC1B.
std::string ProcedureName(const std::string& ident, char runwayLetter)
{
    std::string name;
    for (char c : ident)
        if (c >= 'A' && c <= 'Z' && name.size() < 5)
            name += c;
    return name + "1" + runwayLetter;
}

// For EGLL, DVR1A, 27L and DVR this gives [EGLL/DVR1A/RW27L/DVR].
std::string Header(const char* airport, const std::string& name, const char* runway, const std::string& exit)
{
    return "[" + std::string(airport) + "/" + name + "/RW" + runway + "/" + exit + "]\n";
}

// Callers pass "0" for both sign and altitude when the leg has no altitude limit.
std::string FixLeg(int number, const ProcedurePoint& p, const char* sign, const char* altitude)
{
    char line[256];
    std::snprintf(line, sizeof line, "%d,%s,0,%s,%.6f,%.6f,%s,0,F,0,0,0,0,0,0,0,%s,%s\n", number,
                  p.kind.c_str(), p.ident.c_str(), p.latitude, p.longitude, p.airway.c_str(), sign, altitude);
    return line;
}

// A leg computed by the reader from the previous fix: magnetic course, distance (NM).
std::string ComputedLeg(int number, int course, double distance, const char* sign, const char* altitude)
{
    // The ident is made from the course and the distance cut to whole miles, while the distance
    // field keeps one decimal: course 93 and 12.4 NM give 093D12 and 12.4. Latitude 99 and
    // longitude 999 mark a position the reader must compute.
    char line[256];
    std::snprintf(line, sizeof line, "%d,CMP,0,%03dD%d,99,999,DCT,0,C,%03d,0,0,0,0,%.1f,0,%s,%s\n", number,
                  course, static_cast<int>(distance), course, distance, sign, altitude);
    return line;
}

// Only idents are compared, so two points of the same name at different places count as one.
bool ContainsIdent(const std::vector<ProcedurePoint>& points, const std::string& ident)
{
    return std::any_of(points.begin(), points.end(),
                       [&](const ProcedurePoint& p) { return p.ident == ident; });
}

} // namespace

std::span<const char* const> ProcedureGenerator::Airports()
{
    return kAirports;
}

int ProcedureGenerator::MagneticCourse(double trueCourse, double variation)
{
    // Rounding can reach 360 and the remainder turns that into 0, which is written as 360: a true
    // course of 359.7 without variation gives 360. A true course of 90 with 3 degrees east gives
    // 87.
    const int course = static_cast<int>(std::lround(Wrap360(trueCourse - variation))) % 360;
    return course == 0 ? 360 : course;
}

// Stops at the first source that fails, with the reason in *error, and may leave the object partly
// filled. The routes are read last because the kinds of their points are looked up in m_database.
bool ProcedureGenerator::Load(const std::string& folder, const std::string& routeFolder, std::string* error)
{
    if (!m_airportTable.ReadDataBase((folder + "/PSSAPT.dat").c_str())) {
        *error = m_airportTable.GetErrorText();
        return false;
    }
    if (!m_runwayTable.ReadDataBase((folder + "/pssrwy.dat").c_str())) {
        *error = m_runwayTable.GetErrorText();
        return false;
    }
    if (!m_database.ReadNavDataBase(folder.c_str()) ||
        !m_database.ReadFixDataBase((folder + "/pssfix.dat").c_str())) {
        *error = m_database.GetErrorText();
        return false;
    }
    if (!m_airways.Read(folder + "/pssawy.dat", error))
        return false;

    // Cleared so that a second Load does not double the points. The navaids go in before the
    // fixes, and PointOnTheWay keeps the earlier of two equally near points.
    m_points.clear();
    CNavAidManager& navAids = m_database.GetNavAids();
    for (int i = 0; i < navAids.GetNumberOfNavAids(); ++i) {
        NavAidRecord r{};
        if (navAids.GetNavAid(i, &r) && UsableIdent(r.ident))
            m_points.push_back({r.ident, KindText(r.kind), r.latitude, r.longitude, "DCT"});
    }
    CFixManager& fixes = m_database.GetFixes();
    for (int i = 0; i < fixes.GetNumberOfFixes(); ++i) {
        FixRecord r{};
        if (fixes.GetFix(i, &r) && UsableIdent(r.ident))
            m_points.push_back({r.ident, "FIX", r.latitude, r.longitude, "DCT"});
    }
    return ReadCompanyRoutes(routeFolder, error);
}

bool ProcedureGenerator::ReadCompanyRoutes(const std::string& folder, std::string* error)
{
    m_routes.clear();
    FolderListing listing;
    if (!listing.Search(folder.c_str(), ".Flp")) {
        *error = "cannot read the company routes in " + folder;
        return false;
    }
    for (int i = 0; i < listing.Count(); ++i) {
        const std::string path = folder + "/" + listing.Name(i);
        SettingsFileClass file(path, SettingsFileClass::kRead);
        CFltPlanAccess access;
        const int n = access.ReadFlightPlanFromFile(file);
        // One route without waypoints fails the whole load rather than being skipped.
        if (n < 1) {
            *error = "no waypoints in " + path;
            return false;
        }
        FltPlanEntry first{}, second{}, last{};
        access.GetFlightPlanWayPoint(0, &first);
        access.GetFlightPlanWayPoint(n - 1, &last);
        // With a single waypoint, first and last are the same point and there is no second to ask
        // for an airway.
        const bool hasSecond = n > 1 && access.GetFlightPlanWayPoint(1, &second);
        // Both end points start with an empty ident; one that stays empty tells the formatters to
        // ignore that end of the route.
        CompanyRoute route{access.GetOrigin(), access.GetDestination(), {}, {}};
        // A latitude/longitude point is in no database: no procedure ends there.
        if (!first.latLongPoint) {
            // An entry's airway is the one leading to it, so the airway that leaves the first
            // waypoint is found on the second. The last waypoint below uses its own, the one
            // arriving there.
            const std::string airway = hasSecond ? Trimmed(second.airway) : "";
            route.first = {first.name, KindText(m_database.GetRecordKind(first.databaseIndex)),
                           first.latitude, first.longitude, airway.empty() ? "DCT" : airway};
        }
        if (!last.latLongPoint) {
            const std::string airway = Trimmed(last.airway);
            route.last = {last.name, KindText(m_database.GetRecordKind(last.databaseIndex)), last.latitude,
                          last.longitude, airway.empty() ? "DCT" : airway};
        }
        m_routes.push_back(route);
    }
    return true;
}

std::vector<ProcedureGenerator::RunwayEnd> ProcedureGenerator::RunwayEnds(const char* airport) const
{
    int indices[64];
    const int n = m_runwayTable.FindRunwaysOfAirport(airport, indices, static_cast<int>(std::size(indices)));
    std::vector<RunwayEnd> ends;
    for (int i = 0; i < n; ++i) {
        RunwayRecord r{};
        // The letter is taken from the count before the insertion, so the third accepted end gets
        // C, and a record passed over uses up no letter. The limit of 26 keeps the letters within
        // A to Z.
        if (m_runwayTable.GetRunway(indices[i], &r) && std::string(r.airport) == airport && ends.size() < 26)
            ends.push_back({r, static_cast<char>('A' + ends.size())});
    }
    return ends;
}

bool ProcedureGenerator::Resolve(const std::string& ident, double latitude, double longitude,
                                 ProcedurePoint* out) const
{
    int indices[64];
    // Slots the search does not fill stay at -1 and are skipped below.
    std::fill(std::begin(indices), std::end(indices), -1);
    const int n = m_database.FindWayPointsAll(ident.c_str(), indices, static_cast<int>(std::size(indices)));
    for (int i = 0; i < n; ++i) {
        NavAidRecord r{};
        if (indices[i] < 0 || !m_database.GetRecord(indices[i], &r))
            continue;
        const char* recordIdent = r.kind == WayPointManager::kFixKind ? r.name : r.ident;
        // An ident can occur in several places, so the position decides. The tolerance of 0.001
        // degree is about 0.06 NM in latitude. On a match the database's coordinates are returned,
        // not the caller's; otherwise *out stays untouched.
        if (ident == recordIdent && std::fabs(r.latitude - latitude) < 1e-3 &&
            std::fabs(r.longitude - longitude) < 1e-3) {
            *out = {ident, KindText(r.kind), r.latitude, r.longitude, "DCT"};
            return true;
        }
    }
    return false;
}

std::vector<ProcedureGenerator::Candidate>
ProcedureGenerator::AirwayCandidates(const AirportRecord& airport, double nearest, double farthest) const
{
    const GeoPoint centre = At(airport.latitude, airport.longitude);
    std::set<std::tuple<std::string, double, double>> seen;
    std::vector<Candidate> out;
    for (const AirwayRun& airway : m_airways.Airways()) {
        for (const AirwayFilePoint& p : airway.points) {
            // A point on several airways is taken once, with the first airway in file order.
            if (!LettersOnly(p.ident) || !seen.insert({p.ident, p.latitude, p.longitude}).second)
                continue;
            const double d = DistanceNm(centre, At(p.latitude, p.longitude));
            ProcedurePoint point;
            // The cheap distance test comes before the database search, so only points inside the
            // band are looked up.
            if (d < nearest || d > farthest || !Resolve(p.ident, p.latitude, p.longitude, &point))
                continue;
            point.airway = airway.name;
            const double bearing = CourseDegrees(centre, At(point));
            const int sector = SectorOf(bearing);
            // Sector 0 has its middle at 30 degrees. For a SID, a point on bearing 40 and 50 NM
            // out scores 10 * 1000 + |50 - 42.5| = 10007.5. The distance term is at most 30, so it
            // matters only between bearings within 0.03 degree of each other.
            const double middle = (sector + 0.5) * (360.0 / kSectors);
            // Nearest the sector's middle bearing, then nearest the middle of the band.
            const double score =
                AbsAngleBetween(bearing, middle) * 1000.0 + std::fabs(d - (nearest + farthest) / 2);
            out.push_back({point, sector, score});
        }
    }
    // Grouping by sector lets the callers take the first usable candidate of each. The ident
    // settles equal scores, which std::sort would otherwise leave in unspecified order.
    std::sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
        return std::tie(a.sector, a.score, a.point.ident) < std::tie(b.sector, b.score, b.point.ident);
    });
    return out;
}

bool ProcedureGenerator::PointOnTheWay(const ProcedurePoint& a, const ProcedurePoint& b,
                                       double targetLatitude, double targetLongitude, double reach,
                                       double shortest, ProcedurePoint* out) const
{
    const GeoPoint pa = At(a), pb = At(b), target = At(targetLatitude, targetLongitude);
    const double length = DistanceNm(pa, pb);
    // The box around the two ends is a quick filter before the trigonometry. Its margin is 10 NM
    // in degrees plus a little slack, about 0.217.
    const double margin = kOffTheLineNm / 60.0 + 0.05;
    const double north = std::max(a.latitude, b.latitude) + margin;
    const double south = std::min(a.latitude, b.latitude) - margin;
    // A degree of longitude shrinks with the cosine of the latitude, so the margin is widened for
    // the box edge nearest a pole: at 60 degrees it doubles to about 0.433. The floor of 0.1
    // avoids dividing by almost zero.
    const double lonMargin =
        margin /
        std::max(0.1, std::cos(std::max(std::fabs(north), std::fabs(south)) * MathConstants::kDegToRad));
    const double east = std::max(a.longitude, b.longitude) + lonMargin;
    const double west = std::min(a.longitude, b.longitude) - lonMargin;
    double best = std::numeric_limits<double>::max();
    bool found = false;
    for (const ProcedurePoint& p : m_points) {
        // The ends are excluded by ident, which also drops namesakes elsewhere. A computed end has
        // an empty ident and excludes nothing, since no point in m_points has one.
        if (p.latitude > north || p.latitude < south || p.longitude > east || p.longitude < west ||
            p.ident == a.ident || p.ident == b.ident)
            continue;
        double cross = 0.0, along = 0.0;
        const GeoPoint pp = At(p);
        TrackDistances(pa, pb, pp, &cross, &along);
        const double toA = DistanceNm(pa, pp), toB = DistanceNm(pp, pb);
        // The along-track limits reject points behind a or beyond b, which the cross-track
        // distance alone would accept because it is measured from the whole great circle.
        if (std::fabs(cross) > kOffTheLineNm || along <= 0.0 || along >= length || toA < kClearOfEndsNm ||
            toB < shortest || toB > reach)
            continue;
        const double d = DistanceNm(pp, target);
        if (d < best) {
            best = d;
            *out = p;
            found = true;
        }
    }
    return found;
}

std::string ProcedureGenerator::FormatFile(const char* heading,
                                           std::string (ProcedureGenerator::*ofAirport)(const char*))
{
    // An airport without procedures adds no text and no blank line. The separator depends on text
    // already being there, so the first airport that has procedures follows the heading directly.
    std::string text;
    for (const char* airport : kAirports)
        if (const std::string procedures = (this->*ofAirport)(airport); !procedures.empty())
            text += (text.empty() ? "" : "\n") + procedures;
    return heading + text;
}

std::string ProcedureGenerator::FormatSids()
{
    return FormatFile(kSidHeading, &ProcedureGenerator::FormatSidsOf);
}

std::string ProcedureGenerator::FormatStars()
{
    return FormatFile(kStarHeading, &ProcedureGenerator::FormatStarsOf);
}

std::string ProcedureGenerator::FormatSidsOf(const char* airport)
{
    AirportRecord apt{};
    if (!m_airportTable.GetAirportByIdent(airport, &apt))
        return {};
    const GeoPoint centre = At(apt.latitude, apt.longitude);
    std::vector<ProcedurePoint> exits;
    bool served[kSectors] = {};
    // Company exits are taken even when two share a sector, so every route keeps its own until the
    // cap is reached. Marking their sectors keeps airway points out of them.
    for (const CompanyRoute& route : m_routes) {
        if (route.origin != airport || route.first.ident.empty() || ContainsIdent(exits, route.first.ident) ||
            exits.size() >= kMaxProcedures)
            continue;
        exits.push_back(route.first);
        served[SectorOf(CourseDegrees(centre, At(route.first)))] = true;
    }
    const std::vector<Candidate> candidates = AirwayCandidates(apt, kSidNearestNm, kSidFarthestNm);
    for (const Candidate& c : candidates) {
        if (exits.size() >= kMaxProcedures)
            break;
        // A candidate refused because its ident is already listed leaves its sector open for the
        // next one there.
        if (served[c.sector] || ContainsIdent(exits, c.point.ident))
            continue;
        exits.push_back(c.point);
        served[c.sector] = true;
    }

    std::string text;
    for (const RunwayEnd& end : RunwayEnds(airport)) {
        const RunwayRecord& r = end.record;
        const GeoPoint threshold = At(r.thresholdLatitude, r.thresholdLongitude);
        // The runway heading is true; the variation at the threshold makes it magnetic.
        const int course =
            MagneticCourse(r.heading, m_world.ComputeMagVar(r.thresholdLatitude, r.thresholdLongitude));
        // Where the reader puts the computed fix: from the far end, the course plus the
        // variation there.
        const GeoPoint farEnd = Move(threshold, r.heading, r.length / Units::kNmLegacy);
        // The rounded course is turned back to true, as the reader does it. A heading of 92.6 with
        // 3 degrees east is written as 90 and flown as 93, so the fix lies on 93, not on 92.6. The
        // search for the next point starts from there.
        const GeoPoint fix =
            Move(farEnd, course + m_world.ComputeMagVar(farEnd.latitude, farEnd.longitude), kSidLegNm);
        const ProcedurePoint start{"", "CMP", fix.latitude, fix.longitude, "DCT"};
        for (const ProcedurePoint& exit : exits) {
            if (!text.empty())
                text += "\n";
            text += Header(airport, ProcedureName(exit.ident, end.letter), r.runway, exit.ident);
            int leg = 1;
            text += ComputedLeg(leg++, course, kSidLegNm, "+", "3000");
            const double length = DistanceNm(fix, At(exit));
            const GeoPoint middle = Move(fix, CourseDegrees(fix, At(exit)), length / 2);
            ProcedurePoint via;
            // There is no upper limit on the distance left to the exit, only the 3 NM minimum;
            // without a suitable point the SID goes straight from the computed fix to the exit.
            if (PointOnTheWay(start, exit, middle.latitude, middle.longitude,
                              std::numeric_limits<double>::max(), kClearOfEndsNm, &via))
                text += FixLeg(leg++, via, "0", "0");
            text += FixLeg(leg, exit, "0", "0");
        }
    }
    return text;
}

std::string ProcedureGenerator::FormatStarsOf(const char* airport)
{
    AirportRecord apt{};
    if (!m_airportTable.GetAirportByIdent(airport, &apt))
        return {};
    const GeoPoint centre = At(apt.latitude, apt.longitude);
    // Not capped here: whether an entry works depends on the runway end, so the limit is applied
    // to those that actually yield legs.
    std::vector<ProcedurePoint> companyEntries;
    for (const CompanyRoute& route : m_routes)
        if (route.destination == airport && !route.last.ident.empty() &&
            !ContainsIdent(companyEntries, route.last.ident))
            companyEntries.push_back(route.last);
    const std::vector<Candidate> candidates = AirwayCandidates(apt, kStarNearestNm, kStarFarthestNm);

    std::string text;
    for (const RunwayEnd& end : RunwayEnds(airport)) {
        const RunwayRecord& r = end.record;
        // Moves back from the threshold against the landing direction.
        const GeoPoint final =
            Move(At(r.thresholdLatitude, r.thresholdLongitude), r.heading + 180.0, kFinalPointNm);
        const ProcedurePoint finalPoint{"", "CMP", final.latitude, final.longitude, "DCT"};
        // The legs of a STAR from this entry, or nothing when no way in is found.
        auto legsFrom = [&](const ProcedurePoint& entry) -> std::string {
            const double length = DistanceNm(At(entry), final);
            // Aims for a point 30 NM before the final point, or halfway when the entry is closer
            // than 60 NM: an entry 80 NM out aims at 30, one 40 NM out at 20.
            const GeoPoint target = Move(final, CourseDegrees(final, At(entry)), std::min(30.0, length / 2));
            ProcedurePoint via;
            const bool hasVia = PointOnTheWay(entry, finalPoint, target.latitude, target.longitude,
                                              kStarPointReachNm, kShortestFinalLegNm, &via);
            // Without a point between, an entry 45 NM out goes direct, while one at 70 NM or at 5
            // NM yields nothing.
            if (!hasVia && (length > kStarDirectReachNm || length < kShortestFinalLegNm))
                return {};
            const ProcedurePoint& last = hasVia ? via : entry;
            // The variation is taken where the computed leg begins, since the reader starts the
            // leg at that fix.
            const double variation = m_world.ComputeMagVar(last.latitude, last.longitude);
            const int course = MagneticCourse(CourseDegrees(At(last), final), variation);
            // Rounded before formatting so that the ident and the distance field agree: 11.96
            // becomes 12.0 and gives D12, where cutting the raw value would give D11 beside 12.0.
            const double distance = std::round(DistanceNm(At(last), final) * 10.0) / 10.0;
            std::string legs = FixLeg(1, entry, "-", "FL250");
            if (hasVia)
                legs += FixLeg(2, via, "0", "0");
            return legs + ComputedLeg(hasVia ? 3 : 2, course, distance, "@", "3000");
        };
        // Kept per runway end, because an entry refused for one end may suit another.
        std::vector<ProcedurePoint> entries;
        bool served[kSectors] = {};
        auto add = [&](const ProcedurePoint& entry, int sector) {
            if (entries.size() >= kMaxProcedures || ContainsIdent(entries, entry.ident))
                return false;
            // The legs are built before anything is recorded, so a refused entry leaves no header
            // in the text and its sector stays open.
            const std::string legs = legsFrom(entry);
            if (legs.empty())
                return false;
            if (!text.empty())
                text += "\n";
            text += Header(airport, ProcedureName(entry.ident, end.letter), r.runway, entry.ident) + legs;
            entries.push_back(entry);
            served[sector] = true;
            return true;
        };
        // Company entries go first and ignore the sector test, so they cannot be displaced by
        // airway points.
        for (const ProcedurePoint& entry : companyEntries)
            add(entry, SectorOf(CourseDegrees(centre, At(entry))));
        // When the best candidate of a sector yields no legs, the loop goes on to the next best in
        // that sector until one succeeds.
        for (const Candidate& c : candidates)
            if (!served[c.sector])
                add(c.point, c.sector);
    }
    return text;
}
