#pragma once
// Writes the trainer's navigation files for one region from the open formats:
// airports (PSSAPT.dat), runways with their ILS, VORs (pssvor.dat), NDBs (pssndb.dat),
// fixes north to south and airways, each within the capacities of the trainer's tables.

#include "tools/navimport/NavSource.h"

#include <ostream>
#include <string>
#include <vector>

namespace navimport {

class NavDataWriter
{
public:
    // Capacities of the trainer's tables. Fix n is known as database index 20000 + n,
    // which must stay below 130000, the index of a point in no database.
    static constexpr int kMaxAirports = 19999;
    static constexpr int kMaxRunways = 39999;
    static constexpr int kMaxNavaids = 15000;
    static constexpr int kMaxFixes = 110000;
    // An airport is kept when it has a hard runway at least this long.
    static constexpr double kMinTransportRunwayM = 1200.0;
    // A localiser whose course differs more from its runway's bearing is not that runway's ILS.
    static constexpr double kMaxLocaliserOffsetDeg = 5.0;

    explicit NavDataWriter(const Region& region, std::string cycleText = "2013.10");

    bool WriteAirports(const std::vector<SourceAirport>& airports,
                       const std::vector<SourceLocaliser>& localisers, std::ostream& airportFile,
                       std::ostream& runwayFile);
    bool WriteNavaids(const std::vector<SourceNavaid>& navaids, std::ostream& vorFile, std::ostream& ndbFile);
    bool WriteFixes(const std::vector<SourceFix>& fixes, std::ostream& fixFile);
    bool WriteAirways(const std::vector<SourceAirwaySegment>& segments, std::ostream& airwayFile);

    static bool IsTransportRunway(const SourceRunway& runway);
    static bool IsIcaoIdent(const std::string& ident);
    // Smallest angle between two courses, degrees 0..180.
    static double AngleBetweenDeg(double a, double b);
    // Region code of the airways file for a position: a coarse split by longitude and latitude.
    static const char* RegionCode(double latitude, double longitude);
    // Upper-case name without the characters that separate fields, at most max characters.
    static std::string CleanName(const std::string& name, size_t max);
    // Navaid name without its kind ("MANCHESTER VOR-DME" gives "MANCHESTER").
    static std::string NavaidName(const std::string& name);

    const std::string& GetErrorText() const { return errorText; }
    int airports = 0, runways = 0, ils = 0, ilsDropped = 0, vors = 0, ndbs = 0, fixes = 0, airways = 0, airwayPoints = 0;

private:
    std::string AiracLine() const;

    Region region;
    std::string cycle;
    std::string errorText;
};

} // namespace navimport
