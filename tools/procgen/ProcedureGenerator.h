#pragma once
// Makes the SID and STAR files (psssid.dat, pssstar.dat) of the airports of the
// shipped company routes from the runways, navaids, fixes and airways of the
// navigation data, for every runway end:
// - a SID per exit point, at most six: the first waypoint of each company route
//   from the airport, then one airway point 25-60 NM out per 60-degree sector not
//   yet served. Legs: 5 NM on the runway's magnetic course past its far end at or
//   above 3000 ft (a computed leg), the database point nearest the middle of the
//   way on to the exit when one lies within 10 NM of that line, and the exit.
// - a STAR per entry point, at most six: the last waypoint of each company route
//   to the airport, then one airway point 40-100 NM out per sector. Legs: the
//   entry at or below FL250, a database point on the way within 40 NM of the
//   final point, and a computed leg from the last of them to the final point,
//   12 NM out on the extended centreline, at 3000 ft. Without such a point only
//   an entry within 50 NM of the final point is used.
// Procedures are named after up to five letters of the exit or entry, "1" and
// a letter per runway end of the airport (DVR1A).
#include "navdata/BaseWorlf.h"
#include "navdata/CAirportManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/WayPointManager.h"
#include "tools/routegen/AirwayTable.h"

#include <span>
#include <string>
#include <vector>

struct ProcedurePoint
{
    std::string ident;
    std::string kind; // VOR, NDB or FIX
    double latitude;
    double longitude;
    std::string airway; // the airway the point joins, or DCT
};

class ProcedureGenerator
{
public:
    // The airports served, in the files' order.
    static std::span<const char* const> Airports();

    // Reads the navigation data and the company routes (.Flp files of the folder).
    bool Load(const std::string& navDataFolder, const std::string& routeFolder, std::string* error);

    std::string FormatSids();
    std::string FormatStars();
    const AirwayTable& Airways() const { return m_airways; }

    // The magnetic course of a true course with a variation (east positive), in
    // whole degrees 1..360, as a procedure line writes it.
    static int MagneticCourse(double trueCourse, double variation);

private:
    struct RunwayEnd
    {
        RunwayRecord record;
        char letter; // A for the airport's first runway end in the runway file, B, ...
    };
    struct Candidate
    {
        ProcedurePoint point;
        int sector;
        double score;
    };

    bool ReadCompanyRoutes(const std::string& folder, std::string* error);
    std::vector<RunwayEnd> RunwayEnds(const char* airport) const;
    // Airway points between the two distances of the airport, each sector's best first.
    std::vector<Candidate> AirwayCandidates(const AirportRecord& airport, double nearest,
                                            double farthest) const;
    // The database point nearest the target that lies within 10 NM of the line from a
    // to b, between them, at least 3 NM from a and `shortest` to `reach` NM from b.
    bool PointOnTheWay(const ProcedurePoint& a, const ProcedurePoint& b, double targetLatitude,
                       double targetLongitude, double reach, double shortest, ProcedurePoint* out) const;
    bool Resolve(const std::string& ident, double latitude, double longitude, ProcedurePoint* out) const;

    // The file's first line, then the airports' procedures, a blank line between two.
    std::string FormatFile(const char* heading, std::string (ProcedureGenerator::*ofAirport)(const char*));
    std::string FormatSidsOf(const char* airport);
    std::string FormatStarsOf(const char* airport);

    CAirportManager m_airportTable;
    CRunwayManager m_runwayTable;
    WayPointManager m_database;
    AirwayTable m_airways;
    BaseWorlf m_world;
    std::vector<ProcedurePoint> m_points; // navaids and fixes
    struct CompanyRoute
    {
        std::string origin;
        std::string destination;
        ProcedurePoint first;
        ProcedurePoint last;
    };
    std::vector<CompanyRoute> m_routes;
};
