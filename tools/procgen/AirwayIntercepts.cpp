/*
 * Joins the airway table with itself on shared points: a first pass indexes the occurrences at
 * each point, a second walks each airway as PREV and looks up which others pass there. The first
 * shared point met for a pair keeps its line, and the ordered map sorts the output.
 */
#include "tools/procgen/AirwayIntercepts.h"

#include <cstdio>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace {

struct Occurrence
{
    const Airway* airway;
    const AirwayPoint* point;
};

using PointKey = std::tuple<std::string, double, double>;

// The doubles are compared exactly, so two airways meet only where the table holds identical
// coordinates.
PointKey KeyOf(const AirwayPoint& p)
{
    return {p.ident, p.latitude, p.longitude};
}

} // namespace

std::string FormatAirwayIntercepts(const AirwayTable& airways)
{
    // Every airway through each point, in file order.
    std::map<PointKey, std::vector<Occurrence>> through;
    for (const Airway& airway : airways.Airways())
        for (const AirwayPoint& point : airway.points)
            through[KeyOf(point)].push_back({&airway, &point});

    // (NEW, PREV) -> the line; runs and points in file order walk PREV along its points.
    std::map<std::pair<std::string, std::string>, std::string> lines;
    for (const Airway& prev : airways.Airways()) {
        for (const AirwayPoint& point : prev.points) {
            std::set<std::string> seen;
            for (const Occurrence& next : through[KeyOf(point)]) {
                const std::string& name = next.airway->name;
                // A name can occur several times at one point; only its first occurrence counts.
                if (name == prev.name || !seen.insert(name).second)
                    continue;
                // If A runs P, Q and B runs Q, P, the pair (B, A) gets P and (A, B) gets Q.
                auto [it, added] = lines.try_emplace({name, prev.name});
                if (!added)
                    continue;
                char text[256];
                std::snprintf(text, sizeof text, "%s|%s|%d|%s|%d|%s|%.6f|%.6f\n", name.c_str(),
                              next.airway->region.c_str(), next.point->sequence, prev.name.c_str(),
                              point.sequence, point.ident.c_str(), point.latitude, point.longitude);
                it->second = text;
            }
        }
    }
    std::string out = "; airway intercepts made by tools/procgen from pssawy.dat, not for navigation: "
                      "NEW|region|sequence on NEW|PREV|sequence on PREV|POINT|LAT|LON\n";
    for (const auto& [pair, line] : lines)
        out += line;
    return out;
}
