// routegen: writes the shipped company routes.
//   routegen <navigation-data folder> <route folder>
#include "tools/routegen/RouteCatalogue.h"

#include <cstdio>
#include <fstream>
#include <string>

// Exits with 2 for a wrong argument count, and with 1 when the data does not load or at least one
// route fails.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: routegen <navigation-data folder> <route folder>\n");
        return 2;
    }
    RouteBuilder builder;
    std::string error;
    if (!builder.Load(argv[1], &error)) {
        std::fprintf(stderr, "routegen: %s\n", error.c_str());
        return 1;
    }
    int failures = 0;
    for (const CatalogueRoute& r : ShippedRoutes()) {
        BuiltRoute route;
        if (!builder.Build(r.route, &route, &error)) {
            std::fprintf(stderr, "routegen: %s: %s\n", r.route, error.c_str());
            ++failures;
            // A refused route is counted and skipped, so the rest are still written.
            continue;
        }
        const std::string path = std::string(argv[2]) + "/" + CompanyRouteWriter::FileName(route, r.file);
        // Binary mode keeps the line endings Format chose. If the folder is missing the stream
        // fails to open, the output is dropped and the check below reports it.
        std::ofstream out(path, std::ios::binary);
        out << CompanyRouteWriter::Format(route, r.file);
        if (!out) {
            std::fprintf(stderr, "routegen: cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
