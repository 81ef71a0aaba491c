/*
 * Reads the airways file into runs of points and finds the stretch of an airway between two
 * idents. Read appends a run whenever the region or name changes or the numbering restarts at 1,
 * so one name can own several runs. Expand then tries the runs of that name in file order, and a
 * stretch never crosses from one run to another.
 */
#include "tools/routegen/AirwayTable.h"

#include "navdata/DataLine.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Keeps a point with the same ident elsewhere in the world from being taken as the start.
bool Near(const AirwayPoint& a, const AirwayPoint& b)
{
    return std::fabs(a.latitude - b.latitude) < 0.1 && std::fabs(a.longitude - b.longitude) < 0.1;
}

} // namespace

bool AirwayTable::Read(const std::string& path, std::string* error)
{
    std::ifstream in(path);
    if (!in) {
        *error = "cannot open " + path;
        return false;
    }
    std::string line;
    std::getline(in, line); // heading
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::stringstream s(line);
        for (std::string field; std::getline(s, field, ',');)
            f.push_back(field);
        // A line without a possible position is skipped like a short one.
        double latitude = 0.0, longitude = 0.0;
        if (f.size() < 6 || !navdata::ReadLatitude(f[4].c_str(), &latitude) ||
            !navdata::ReadLongitude(f[5].c_str(), &longitude))
            continue;
        const int sequence = static_cast<int>(std::strtol(f[2].c_str(), nullptr, 10));
        // Comparing with the last run alone is enough for a grouped file; lines of one airway that
        // are split up by another make separate runs.
        if (m_airways.empty() || m_airways.back().region != f[0] || m_airways.back().name != f[1] ||
            sequence == 1)
            m_airways.push_back({f[0], f[1], {}});
        m_airways.back().points.push_back({f[3], latitude, longitude, sequence});
    }
    return true;
}

bool AirwayTable::Expand(const std::string& name, const AirwayPoint& from, const std::string& to,
                         std::vector<AirwayPoint>* legs) const
{
    for (const Airway& airway : m_airways) {
        if (airway.name != name)
            continue;
        const std::vector<AirwayPoint>& p = airway.points;
        int start = -1;
        for (int i = 0; i < static_cast<int>(p.size()); ++i)
            if (p[i].ident == from.ident && Near(p[i], from))
                start = i;
        if (start < 0)
            continue;
        // Tries rising numbers first, then falling. On points A, B, C, D, going from C to A starts
        // at index 2, finds A at 0 and returns B, A. The result holds at least one point, and legs
        // is left untouched when nothing matches.
        for (int step : {1, -1}) {
            for (int i = start + step; i >= 0 && i < static_cast<int>(p.size()); i += step) {
                if (p[i].ident != to)
                    continue;
                legs->clear();
                for (int j = start + step; j != i + step; j += step)
                    legs->push_back(p[j]);
                return true;
            }
        }
    }
    return false;
}
