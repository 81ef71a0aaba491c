// The airways file (pssawy.dat), whose one reader is the company-route
// generator's airway table: the read, then the expansion between points the
// input names.
#include "FuzzSupport.h"
#include "tools/routegen/AirwayFile.h"

#include <cstdlib>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::WriteTempFile("pssawy.dat", data, size);
    AirwayFile table;
    std::string error;
    if (!table.Read(path, &error))
        return 0;
    // The points of the input as the reader sees them, to expand between.
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    std::getline(in, line);
    struct Named
    {
        std::string airway;
        AirwayFilePoint point;
    };
    std::vector<Named> points;
    while (std::getline(in, line) && points.size() < 40) {
        std::vector<std::string> f;
        std::stringstream s(line);
        for (std::string field; std::getline(s, field, ',');)
            f.push_back(field);
        if (f.size() >= 6)
            points.push_back({f[1], {f[3], std::atof(f[4].c_str()), std::atof(f[5].c_str())}});
    }
    std::vector<AirwayFilePoint> legs;
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = 0; j < points.size(); j += 7)
            table.Expand(points[i].airway, points[i].point, points[j].point.ident, &legs);
    table.Expand("", AirwayFilePoint{}, "", &legs);
    return 0;
}
