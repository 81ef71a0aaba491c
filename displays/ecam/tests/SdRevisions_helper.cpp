// Registers the system display's revisions in a fresh process with the
// configuration-control listing open, so the listing shows the unit's and
// its pages' lines in their order.
//
//   SdRevisions_helper <listing path>
#include "EcamPageMakers.h"

#include "cockpit/SystemDisplay.h"
#include "core/RevisionRegistry.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: SdRevisions_helper <listing path>\n");
        return 2;
    }
    ecamtest::RegisterPages();
    SystemDisplay unit;
    OpenConfigurationReport(argv[1]);
    unit.RegisterRevisions();
    unit.RegisterRevisions(); // once per run
    CloseConfigurationReport();
    return 0;
}
