#pragma once
// Writes a built route as a company-route file of either version: version 1
// (origin and destination only) or version 2 (summary line, cruise level,
// flight number and cost index); every waypoint line carries its position so
// that the route can be drawn without the navigation database.
#include "tools/routegen/RouteBuilder.h"

#include <string>

struct CompanyRouteFile
{
    std::string routeName;   // the third part of the file name
    int version;             // 1 or 2
    std::string cruiseLevel; // "FL350" (version 2)
    std::string flightNumber;
    int costIndex;
};

class CompanyRouteWriter
{
public:
    // The file's text.
    static std::string Format(const BuiltRoute& route, const CompanyRouteFile& file);
    // origin_destination_name.Flp
    static std::string FileName(const BuiltRoute& route, const CompanyRouteFile& file);
};
