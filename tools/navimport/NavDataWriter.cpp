/*
 * Filters the parsed records down to the region and prints them as text lines for the trainer. The
 * airport, navaid and fix writers compare their totals with the table capacities before they touch
 * an output stream, so a false return leaves the stream as it was and the reason in errorText.
 * Each writer keeps its own public counters for the caller to read afterwards; they share only the
 * region, the cycle and errorText, so they can run in any order. Records are picked and sorted
 * through pointers into the caller's vectors, which must not change during a call.
 */
#include "tools/navimport/NavDataWriter.h"

#include "core/Units.h"
#include "tools/navimport/AirwayChainer.h"
#include "tools/navimport/GeoMath.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>

namespace navimport {

namespace {

// The values go straight to snprintf, so strings are passed as c_str() and each type must match
// its format. Text beyond 511 characters is cut off.
std::string Format(const char* format, auto... values)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

std::string RegionText(const Region& r)
{
    auto lat = [](double v) { return Format("%.1f %c", v < 0 ? -v : v, v < 0 ? 'S' : 'N'); };
    auto lon = [](double v) { return Format("%.1f %c", v < 0 ? -v : v, v < 0 ? 'W' : 'E'); };
    return lat(r.south) + " to " + lat(r.north) + ", " + lon(r.west) + " to " + lon(r.east);
}

} // namespace

NavDataWriter::NavDataWriter(const Region& r, std::string cycleText) : region(r), cycle(std::move(cycleText))
{
}

// "2013.10" is AIRAC cycle 1310.
std::string NavDataWriter::AiracLine() const
{
    // Characters 2-3 and 5-6 hold the year and the cycle number; a text under seven characters
    // can't be cut this way and is printed as given.
    std::string yymm = cycle.size() >= 7 ? cycle.substr(2, 2) + cycle.substr(5, 2) : cycle;
    return ";AIRAC cycle: " + yymm + " (data cycle " + cycle + ", GPL-2.0-or-later, see NOTICE)";
}

// Length is measured from end to end, so a displaced threshold takes nothing off it, and exactly
// 1200 m passes. Surfaces other than asphalt and concrete fail at any length.
bool NavDataWriter::IsTransportRunway(const SourceRunway& runway)
{
    if (runway.surface != 1 && runway.surface != 2)
        return false;
    const SourceRunwayEnd& a = runway.ends[0];
    const SourceRunwayEnd& b = runway.ends[1];
    return DistanceM(a.latitude, a.longitude, b.latitude, b.longitude) >= kMinTransportRunwayM;
}

double NavDataWriter::AngleBetweenDeg(double a, double b)
{
    // remainder brings the difference into -180..180: for courses 359 and 2 the difference 357
    // becomes -3, so they lie 3 degrees apart.
    return std::fabs(std::remainder(a - b, 360.0));
}

bool NavDataWriter::IsIcaoIdent(const std::string& ident)
{
    return ident.size() == 4 &&
           std::all_of(ident.begin(), ident.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The first match wins, so each test relies on the earlier ones having failed. At 41 N 29 E the
// second test fails on latitude and the third on longitude, which leaves "EEU"; at 35 N 33 E the
// third gives "MES".
const char* NavDataWriter::RegionCode(double latitude, double longitude)
{
    if (longitude < -30.0)
        return latitude >= 49.0 ? "CAN" : "USA";
    if (latitude < 36.0 && longitude < 30.0)
        return "AFR";
    if (longitude >= 30.0 && latitude < 42.0)
        return "MES";
    if (longitude >= 20.0)
        return "EEU";
    return "EUR";
}

std::string NavDataWriter::CleanName(const std::string& name, size_t max)
{
    std::string out;
    for (char c : name) {
        // Separators turn into blanks, as does each byte outside printable ASCII, so that a name
        // can't split its line. With leading and repeated blanks dropped below, " A;;b" comes out
        // as "A B".
        if (c == ';' || c == '|' || c == ',' || static_cast<unsigned char>(c) < 32 ||
            static_cast<unsigned char>(c) > 126)
            c = ' ';
        if (c == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (out.size() > max)
        out.resize(max);
    // Comes after the cut, since shortening can leave a blank at the new end.
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

std::string NavDataWriter::NavaidName(const std::string& name)
{
    static const char* const kinds[] = {" VORTAC", " VOR-DME", " VOR", " NDB-DME", " NDB", " LOM", " TACAN"};
    std::string n = name;
    for (const char* kind : kinds) {
        std::string k = kind;
        // The name must be longer than the ending, so it is never emptied here. The comparison is
        // case-sensitive, and at most one ending is removed.
        if (n.size() > k.size() && n.compare(n.size() - k.size(), k.size(), k) == 0) {
            n.resize(n.size() - k.size());
            break;
        }
    }
    return CleanName(n, 25);
}

bool NavDataWriter::WriteAirports(const std::vector<SourceAirport>& sourceAirports,
                                  const std::vector<SourceLocaliser>& localisers, std::ostream& airportFile,
                                  std::ostream& runwayFile)
{
    // Keyed as "EGLL 27R"; emplace keeps the first localiser when two name the same runway.
    std::map<std::string, const SourceLocaliser*> ilsByRunway;
    for (const SourceLocaliser& l : localisers)
        ilsByRunway.emplace(l.airport + " " + l.runway, &l);

    struct Kept
    {
        const SourceAirport* airport;
        double latitude, longitude;
    };
    std::vector<Kept> kept;
    for (const SourceAirport& a : sourceAirports) {
        // none_of is true for an airport without runways, so those drop out here and the mean
        // below never divides by zero. One qualifying runway keeps the airport, and its shorter
        // and unpaved runways are then written with it.
        if (!IsIcaoIdent(a.ident) || std::none_of(a.runways.begin(), a.runways.end(),
                                                  [](const SourceRunway& r) { return IsTransportRunway(r); }))
            continue;
        // Reference point: the mean of the runway ends.
        double lat = 0.0, lon = 0.0;
        for (const SourceRunway& r : a.runways)
            for (const SourceRunwayEnd& e : r.ends) {
                lat += e.latitude;
                lon += e.longitude;
            }
        lat /= 2.0 * static_cast<double>(a.runways.size());
        lon /= 2.0 * static_cast<double>(a.runways.size());
        if (region.Contains(lat, lon))
            kept.push_back({&a, lat, lon});
    }
    std::sort(kept.begin(), kept.end(),
              [](const Kept& x, const Kept& y) { return x.airport->ident < y.airport->ident; });

    // Both texts are built in memory because the totals are known only after the last airport;
    // nothing reaches the streams if a table would overflow.
    airports = runways = ils = ilsDropped = 0;
    std::string apt, rwy;
    apt += "PSSAPT.dat airports " + RegionText(region) + ": ICAO latitude longitude elevation(ft) ;name\n";
    rwy += "Runways " + RegionText(region) +
           ": airport,runway,ILS ident,length(m),ILS frequency(MHz),heading(true),threshold latitude,"
           "threshold longitude,threshold elevation(m)\n";
    for (const Kept& k : kept) {
        const SourceAirport& a = *k.airport;
        apt += Format("%s %.6f %.6f %d ;%s\n", a.ident.c_str(), k.latitude, k.longitude, a.elevationFt,
                      CleanName(a.name, 49).c_str());
        ++airports;
        for (const SourceRunway& r : a.runways) {
            for (int e = 0; e < 2; ++e) {
                const SourceRunwayEnd& end = r.ends[e];
                const SourceRunwayEnd& other = r.ends[1 - e];
                // Designators have two digits ("8" is written "08"), so that reciprocals match.
                std::string designator = end.designator;
                if (!designator.empty() && std::isdigit(static_cast<unsigned char>(designator[0])) &&
                    (designator.size() == 1 || !std::isdigit(static_cast<unsigned char>(designator[1]))))
                    designator = "0" + designator;
                // Skips this end only; the opposite end still gets its line.
                if (designator.empty() || designator.size() > 3)
                    continue;
                double length = DistanceM(end.latitude, end.longitude, other.latitude, other.longitude);
                double heading = CourseDeg(end.latitude, end.longitude, other.latitude, other.longitude);
                double thrLat = end.latitude, thrLon = end.longitude;
                // The source coordinates mark the runway end, and the threshold lies displacedM
                // further along the runway. A displacement as long as the runway or longer is
                // ignored, so the threshold can't pass the other end.
                if (end.displacedM > 0.0 && end.displacedM < length)
                    MovePoint(end.latitude, end.longitude, heading, end.displacedM, thrLat, thrLon);
                std::string ilsIdent;
                double ilsMhz = 0.0;
                // The localiser may name the runway as the airport data do or with two digits, so
                // both spellings are tried.
                auto it = ilsByRunway.find(a.ident + " " + end.designator);
                if (it == ilsByRunway.end())
                    it = ilsByRunway.find(a.ident + " " + designator);
                // A localiser serves this end only when its course lies along the runway: a
                // back-course or offset localiser leaves the runway's own bearing and no ILS.
                if (it != ilsByRunway.end() && it->second->ident.size() <= 4 &&
                    AngleBetweenDeg(it->second->courseTrue, heading) <= kMaxLocaliserOffsetDeg) {
                    // The localiser's course replaces the computed bearing: with a bearing of 90.2
                    // and a course of 92.0 the angle is 1.8, within the limit of 5, and the line
                    // shows 92.00. A frequency of 11030 is written as 110.30.
                    ilsIdent = it->second->ident;
                    ilsMhz = it->second->frequency / 100.0;
                    heading = it->second->courseTrue;
                    ++ils;
                } else if (it != ilsByRunway.end()) {
                    // Counts runway ends whose localiser was found but refused, for its angle or
                    // for an ident over four characters.
                    ++ilsDropped;
                }
                // The source gives the airport's elevation only: each threshold takes it, in metres.
                rwy += Format("%s,%s,%s,%.0f,%.2f,%.2f,%.6f,%.6f,%.1f\n", a.ident.c_str(), designator.c_str(),
                              ilsIdent.c_str(), length, ilsMhz, heading, thrLat, thrLon,
                              a.elevationFt * Units::kFoot);
                ++runways;
            }
        }
    }
    if (airports > kMaxAirports || runways > kMaxRunways) {
        errorText = Format("%d airports and %d runways in the region: the tables hold %d and %d; choose a "
                           "smaller region",
                           airports, runways, kMaxAirports, kMaxRunways);
        return false;
    }
    airportFile << apt;
    runwayFile << rwy;
    return true;
}

bool NavDataWriter::WriteNavaids(const std::vector<SourceNavaid>& navaids, std::ostream& vorFile,
                                 std::ostream& ndbFile)
{
    std::vector<const SourceNavaid*> inRegion;
    for (const SourceNavaid& n : navaids)
        if (region.Contains(n.latitude, n.longitude) && !n.ident.empty() && n.ident.size() <= 4)
            inRegion.push_back(&n);
    // Stable, so navaids that share an ident keep their source order.
    std::stable_sort(inRegion.begin(), inRegion.end(),
                     [](const SourceNavaid* x, const SourceNavaid* y) { return x->ident < y->ident; });
    // The limit applies to VORs and NDBs together, not to each file.
    if (static_cast<int>(inRegion.size()) > kMaxNavaids) {
        errorText = Format("%d VOR and NDB in the region: the table holds %d; choose a smaller region",
                           static_cast<int>(inRegion.size()), kMaxNavaids);
        return false;
    }
    vors = ndbs = 0;
    vorFile << "pssvor.dat VOR " << RegionText(region) << ": ident latitude longitude frequency(MHz) ;name\n"
            << AiracLine() << "\n";
    ndbFile << "pssndb.dat NDB " << RegionText(region) << ": ident latitude longitude frequency(kHz) ;name\n"
            << AiracLine() << "\n";
    for (const SourceNavaid* n : inRegion) {
        // Everything but type 3 goes to the NDB file, which relies on the parser passing on types
        // 2 and 3 only.
        if (n->type == 3) {
            vorFile << Format("%s %.6f %.6f %.2f ;%s\n", n->ident.c_str(), n->latitude, n->longitude,
                              n->frequency / 100.0, NavaidName(n->name).c_str());
            ++vors;
        } else {
            ndbFile << Format("%s %.6f %.6f %.1f ;%s\n", n->ident.c_str(), n->latitude, n->longitude,
                              static_cast<double>(n->frequency), NavaidName(n->name).c_str());
            ++ndbs;
        }
    }
    return true;
}

bool NavDataWriter::WriteFixes(const std::vector<SourceFix>& sourceFixes, std::ostream& fixFile)
{
    std::vector<const SourceFix*> inRegion;
    for (const SourceFix& f : sourceFixes)
        if (region.Contains(f.latitude, f.longitude) && !f.ident.empty())
            inRegion.push_back(&f);
    if (static_cast<int>(inRegion.size()) > kMaxFixes) {
        errorText = Format("%d fixes in the region: fix indices must stay below the latitude/longitude point "
                           "index, so at most %d; choose a smaller region",
                           static_cast<int>(inRegion.size()), kMaxFixes);
        return false;
    }
    // The fix table's latitude bands need the fixes from north to south.
    std::stable_sort(inRegion.begin(), inRegion.end(), [](const SourceFix* x, const SourceFix* y) {
        // Fixes on exactly the same latitude go by ident, and the stable sort keeps source order
        // for those equal in both.
        return x->latitude != y->latitude ? x->latitude > y->latitude : x->ident < y->ident;
    });
    fixFile << "ident|latitude|longitude, north to south, " << RegionText(region) << ", data cycle " << cycle
            << "\n";
    fixes = 0;
    for (const SourceFix* f : inRegion) {
        fixFile << Format("%s|%.6f|%.6f\n", f->ident.substr(0, 9).c_str(), f->latitude, f->longitude);
        ++fixes;
    }
    return true;
}

bool NavDataWriter::WriteAirways(const std::vector<SourceAirwaySegment>& segments, std::ostream& airwayFile)
{
    std::vector<AirwayRun> runs = AirwayChainer().Chain(segments, region);
    airwayFile << "region,airway,sequence,point,latitude,longitude,base FL,top FL,level,high/low; "
               << RegionText(region) << ", data cycle " << cycle << "\n";
    airways = airwayPoints = 0;
    for (const AirwayRun& run : runs) {
        if (run.points.size() < 2)
            continue;
        const SourceAirwayPoint& first = run.points.front();
        // The whole run takes the code of its first point, even where it crosses into another
        // area.
        const char* code = RegionCode(first.latitude, first.longitude);
        int sequence = 0;
        for (const SourceAirwayPoint& p : run.points) {
            airwayFile << Format("%s,%s,%d,%s,%.6f,%.6f,%d,%d,%d,%s\n", code, run.name.substr(0, 9).c_str(),
                                 ++sequence, p.ident.substr(0, 9).c_str(), p.latitude, p.longitude,
                                 run.baseFl, run.topFl, run.high ? 2 : 1, run.high ? "high" : "low");
            ++airwayPoints;
        }
        ++airways;
    }
    return true;
}

} // namespace navimport
