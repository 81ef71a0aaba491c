#pragma once
// Records read from the open navigation-data formats (apt.dat 1000, nav.dat 810,
// fix.dat 600, awy.dat 640) before they are written in the trainer's own formats.

#include <string>
#include <vector>

namespace navimport {

// A latitude/longitude box, degrees; the limits belong to the box.
struct Region
{
    double north = 72.0;
    double south = 25.0;
    double west = -80.0;
    double east = 45.0;

    bool Contains(double latitude, double longitude) const
    {
        return latitude <= north && latitude >= south && longitude >= west && longitude <= east;
    }
};

struct SourceRunwayEnd
{
    std::string designator; // "05L"
    double latitude = 0.0;  // runway end, degrees
    double longitude = 0.0;
    double displacedM = 0.0; // displaced threshold from the end, m
};

// One land runway (row 100): its two ends and surface.
struct SourceRunway
{
    double widthM = 0.0;
    int surface = 0; // 1 asphalt, 2 concrete, 3 turf, ...
    SourceRunwayEnd ends[2];
};

struct SourceAirport
{
    std::string ident;
    std::string name;
    int elevationFt = 0;
    std::vector<SourceRunway> runways;
};

// VOR (type 3) or NDB (type 2) of nav.dat.
struct SourceNavaid
{
    int type = 0;
    double latitude = 0.0;
    double longitude = 0.0;
    int frequency = 0; // VOR: MHz x 100, NDB: kHz
    std::string ident;
    std::string name;
};

// Localiser of an ILS (type 4) or a localiser alone (type 5).
struct SourceLocaliser
{
    double latitude = 0.0;
    double longitude = 0.0;
    int frequency = 0;       // MHz x 100
    double courseTrue = 0.0; // degrees
    std::string ident;
    std::string airport;
    std::string runway;
};

struct SourceFix
{
    std::string ident;
    double latitude = 0.0;
    double longitude = 0.0;
};

struct SourceAirwayPoint
{
    std::string ident;
    double latitude = 0.0;
    double longitude = 0.0;
};

// One segment of awy.dat; a segment may belong to several airways.
struct SourceAirwaySegment
{
    SourceAirwayPoint from;
    SourceAirwayPoint to;
    bool high = false;
    int baseFl = 0;
    int topFl = 0;
    std::vector<std::string> names;
};

} // namespace navimport
