// procgen: writes the SID, STAR and airway-intercept files of the navigation data.
//   procgen <navigation-data folder> <company-route folder>
#include "tools/procgen/AirwayIntercepts.h"
#include "tools/procgen/ProcedureGenerator.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Returns false on a failed open or write, after naming the path on stderr.
bool Write(const std::string& path, const std::string& text)
{
    // Binary mode writes the newlines as they stand in the text, so no platform turns them into
    // carriage return and newline.
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out)
        std::fprintf(stderr, "procgen: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: procgen <navigation-data folder> <company-route folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    ProcedureGenerator generator;
    std::string error;
    if (!generator.Load(folder, argv[2], &error)) {
        std::fprintf(stderr, "procgen: %s\n", error.c_str());
        return 1;
    }
    // The operator is & and not &&, so a file that cannot be written does not keep the other two
    // from being tried.
    const bool written = Write(folder + "/psssid.dat", generator.FormatSids()) &
                         Write(folder + "/pssstar.dat", generator.FormatStars()) &
                         Write(folder + "/pssawyint.dat", FormatAirwayIntercepts(generator.Airways()));
    return written ? 0 : 1;
}
