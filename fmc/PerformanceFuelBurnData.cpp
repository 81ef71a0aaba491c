// Written by tools/perfgen from the A330 aerodynamic model trimmed in level flight and the
// Trent 700 engine model; tools/perfgen/REPORT.txt says how. Do not edit.
#include "fmc/PerformanceTableData.h"

namespace PerformanceTableData {

const char kFuelBurnRevision[] =
    "%Z% KW-P-0001-02 ZZ-FMC-001 PerformanceFuelBurnData.cpp $Revision: 1.1 $";

// A330 fuel burn (kg/h per engine), one table per weight band:
// rows Mach 0.75 0.79 0.81 0.83 0.85; columns 29000 31000 33000 35000 37000 39000 ft.
const double kA330FuelBurn[kA330FuelBurnBands][kA330FuelCellCount] = {
    // table 23, 180 t
    {
        2988, 2627, 2622, 2651, 2692, 2872,
        2628, 2695, 2786, 2908, 3175, 3175,
        2641, 2704, 2791, 2907, 3157, 3157,
        2679, 2733, 2824, 2939, 3232, 3232,
        3174, 3015, 2871, 2764, 3100, 2792,
    },
    // table 24, 200 t
    {
        2923, 3052, 3265, 3265, 3265, 3265,
        2882, 2990, 3122, 3452, 3452, 3452,
        2890, 2995, 3121, 3432, 3432, 3432,
        2939, 3033, 3155, 3512, 3512, 3512,
        3031, 3125, 3353, 3353, 3353, 3353,
    },
    // table 25, 220 t
    {
        3253, 3540, 3540, 3540, 3540, 3540,
        3185, 3326, 3326, 3326, 3326, 3326,
        3191, 3325, 3714, 3714, 3714, 3714,
        3242, 3411, 3411, 3411, 3411, 3411,
        3353, 3662, 3662, 3662, 3662, 3662,
    },
    // table 26, 240 t
    {
        3785, 3745, 3919, 3890, 4100, 3600,
        3548, 3548, 3548, 3548, 3548, 3548,
        3547, 3547, 3547, 3547, 3547, 3547,
        3680, 3680, 3680, 3680, 3680, 3680,
        3680, 3680, 3680, 3680, 3680, 3680,
    },
};

// A320 fuel burn (kg/h per engine), one table per weight band, as given:
// rows Mach 0.65 0.7 0.75 0.8; columns 20000 25000 30000 35000 40000 ft.
const double kA320FuelBurn[kA320FuelBurnBands][kA320FuelCellCount] = {
    // table 18, 60 t
    {
        1400, 1300, 1200, 1100, 1100,
        1500, 1600, 1400, 1200, 1100,
        1600, 1500, 1400, 1200, 1100,
        1700, 1600, 1500, 1300, 1400,
    },
    // table 19, 70 t
    {
        1400, 1300, 1200, 1100, 1100,
        1500, 1600, 1400, 1200, 1100,
        1600, 1500, 1400, 1200, 1100,
        1700, 1600, 1500, 1300, 1400,
    },
    // table 20, 80 t
    {
        1400, 1300, 1200, 1100, 1100,
        1500, 1600, 1400, 1200, 1100,
        1600, 1500, 1400, 1200, 1100,
        1700, 1600, 1500, 1300, 1400,
    },
    // table 21, 90 t
    {
        1400, 1300, 1200, 1100, 1100,
        1500, 1600, 1400, 1200, 1100,
        1600, 1500, 1400, 1200, 1100,
        1700, 1600, 1500, 1300, 1400,
    },
};

} // namespace PerformanceTableData
