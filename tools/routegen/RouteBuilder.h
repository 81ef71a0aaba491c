#pragma once
// Turns a route written as a pilot files it ("EGCC DCT HON L10 DVR 55N020W
// DCT KJFK": airports at both ends, points joined by airways or DCT, oceanic
// points as latitude/longitude) into the waypoints of a company-route file,
// with every database index taken from the navigation data.
#include "navdata/CAirportManager.h"
#include "navdata/WayPointManager.h"
#include "tools/routegen/AirwayFile.h"

#include <string>
#include <vector>

struct RouteWayPoint
{
    std::string name;
    int databaseIndex; // 130000 for a latitude/longitude point
    double latitude;
    double longitude;
    std::string airway; // " " when reached direct
};

struct BuiltRoute
{
    std::string origin;
    std::string destination;
    std::vector<RouteWayPoint> points;
    double originLatitude = 0.0, originLongitude = 0.0;
    double destinationLatitude = 0.0, destinationLongitude = 0.0;
};

class RouteBuilder
{
public:
    // Loads airports, navaids, fixes and airways from the navigation-data folder.
    bool Load(const std::string& navDataFolder, std::string* error);
    // False, naming the city pair, when the route does not fit the data or
    // does not meet the shape rules of CheckShape.
    bool Build(const std::string& route, BuiltRoute* out, std::string* error);

    // A company route flies at most kMaxLengthRatio times the great circle
    // between its airports, and the path from the origin through its points
    // to the destination never turns by more than kMaxTurnDegrees at a point.
    static constexpr double kMaxLengthRatio = 1.3;
    static constexpr double kMaxTurnDegrees = 120.0;
    // It holds at least kMinEnRoutePoints points between its airports, so that
    // the FMC can predict it on the ground.
    static constexpr int kMinEnRoutePoints = 3;
    static bool CheckShape(const BuiltRoute& route, std::string* error);

    // "55N020W" as latitude and longitude; false for any other text.
    static bool ParseOceanicPoint(const std::string& text, double* latitude, double* longitude);
    // The oceanic point's waypoint name as the MCDU shows it ("5520N").
    static std::string OceanicName(double latitude, double longitude);

private:
    bool Resolve(const std::string& ident, double nearLatitude, double nearLongitude, double tolerance,
                 RouteWayPoint* out, std::string* error);

    CAirportManager m_airports;
    WayPointManager m_waypoints;
    AirwayFile m_airways;
};
