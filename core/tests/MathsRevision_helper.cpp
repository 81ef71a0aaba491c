// Builds the maths classes in a fresh process with the configuration-control
// listing open, so the listing shows what each registers and in what order.
//
//   MathsRevision_helper <listing path>
#include "core/Angle.h"
#include "core/CAtmosphere.h"
#include "core/CInertia.h"
#include "core/DirectionalCosines.h"
#include "core/EngineeringFilter.h"
#include "core/NavFcns.h"
#include "core/RevisionRegistry.h"
#include "core/Table.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: MathsRevision_helper <listing path>\n");
        return 2;
    }
    OpenConfigurationReport(argv[1]);
    const double axis[] = {0, 1};
    const LfiArray a{axis, 2};
    Table first(&a, &a);
    Table second(&a, &a, &a);
    Angle angle;
    EngineeringFilter filter(1.0);
    EngineeringFilter another(0, 1.0, 1.0);
    CAtmosphere atmosphere; // brings the gas; registers nothing of its own
    CInertia inertia(7, 0);
    CAtmosphere::RegisterVersion();
    DirectionalCosines attitude; // registered by its owner, not by construction
    DirectionalCosines::RegisterVersion();
    RegisterNavFcnsVersion();
    RegisterNavFcnsVersion();
    CloseConfigurationReport();
    return 0;
}
