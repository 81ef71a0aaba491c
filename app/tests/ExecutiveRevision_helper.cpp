// Registers the systems executive's revision strings in a fresh process with the
// configuration-control listing open, so the listing shows all of them.
//
//   ExecutiveRevision_helper <listing path>
#include "app/CSystemsExecutive.h"
#include "core/RevisionRegistry.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: ExecutiveRevision_helper <listing path>\n");
        return 2;
    }
    OpenConfigurationReport(argv[1]);
    CSystemsExecutive executive;
    executive.RegisterVersions();
    CloseConfigurationReport();
    return 0;
}
