/*
 * Turns a built route into the text and name of a company-route file, without touching the disk.
 * The points are written in route order, and the version in CompanyRouteFile decides which header
 * lines appear.
 */
#include "tools/routegen/CompanyRouteWriter.h"

#include <clocale>
#include <cstdio>

std::string CompanyRouteWriter::FileName(const BuiltRoute& route, const CompanyRouteFile& file)
{
    return route.origin + "_" + route.destination + "_" + file.routeName + ".Flp";
}

std::string CompanyRouteWriter::Format(const BuiltRoute& route, const CompanyRouteFile& file)
{
    std::string text = "<Start Of Flight Plan>\n";
    text += "FlightPlanVersion=" + std::to_string(file.version) + "\n";
    // Version 2 puts the whole route on one line, as in Summary=AAAA|P1|P2|BBBB|, with a bar at
    // the end too.
    if (file.version == 2) {
        text += "Summary=" + route.origin;
        for (const RouteWayPoint& p : route.points)
            text += "|" + p.name;
        text += "|" + route.destination + "|\n";
    }
    text += "Origin=" + route.origin + "\n";
    text += "Destination=" + route.destination + "\n";
    if (file.version == 2) {
        text += "CrzAlt=" + file.cruiseLevel + "\n";
        text += "FltNumber=" + file.flightNumber + "\n";
        text += "CostIndex=" + std::to_string(file.costIndex) + "\n";
    }
    for (const RouteWayPoint& p : route.points) {
        char line[256];
        // A point reached direct has a single space as its airway, as RouteBuilder sets it.
        std::snprintf(line, sizeof line, "Name=%s|Index=%d|Lat=%f|Long=%f|Airway=%s\n", p.name.c_str(),
                      p.databaseIndex, p.latitude, p.longitude, p.airway.c_str());
        text += line;
    }
    text += "<End Of Flight Plan>\n";
    return text;
}
