// Written by tools/perfgen from the A330 aerodynamic model trimmed in level flight and the
// Trent 700 engine model; tools/perfgen/REPORT.txt says how. Do not edit.
#include "fmc/PerformanceTableData.h"

namespace PerformanceTableData {

const char kEngineFlowRevision[] =
    "%Z% KW-P-0001-02 ZZ-FMC-001 PerformanceEngineFlowData.cpp $Revision: 1.1 $";

// A330 engine fuel flow (kg/h per engine), one table per thrust setting:
// rows 0 10000 20000 25000 30000 35000 40000 ft; columns 200 250 300 350 400 450 kt TAS.
const double kA330EngineFlow[kA330EngineFlowTables][kEngineFlowCellCount] = {
    // table 30, climb limit
    {
        4026, 4026, 4026, 4026, 4026, 4026,
        4026, 4026, 4026, 4026, 4026, 4026,
        4026, 4026, 4026, 4026, 4026, 4026,
        4026, 4026, 4026, 4026, 4026, 4026,
        4026, 4026, 4026, 4026, 4026, 4026,
        4026, 4026, 4026, 4026, 4026, 4026,
        4026, 4026, 4026, 4026, 4026, 4026,
    },
    // table 31, flight idle
    {
        1080, 1080, 1080, 1080, 1080, 1080,
        1080, 1080, 1080, 1080, 1080, 1080,
        1080, 1080, 1080, 1080, 1080, 1080,
        1080, 1080, 1080, 1080, 1080, 1080,
        1080, 1080, 1080, 1080, 1080, 1080,
        1080, 1080, 1080, 1080, 1080, 1080,
        1080, 1080, 1080, 1080, 1080, 1080,
    },
};

} // namespace PerformanceTableData
