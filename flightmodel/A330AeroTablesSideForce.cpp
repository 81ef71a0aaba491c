// Side-force tables: yaw rate, rudder and sideslip of the fin and of the tail-off aircraft.
#include "flightmodel/A330AeroTables.h"

#include <iterator>

namespace {

// CYR: side force due to yaw rate by filtered angle of attack (deg) and Mach; rows by Mach.
const double cyrAlpha[] = {-4, 0, 4, 8, 12};
const double cyrMach[] = {0, 0.2, 0.4, 0.6, 0.7};
const double cyrValues[] = {
    0.6372, 0.6462, 0.5994, 0.5749, 0.5244, // M 0
    0.6372, 0.6462, 0.5994, 0.5749, 0.5244, // M 0.2
    0.6597, 0.6693, 0.6209, 0.5956, 0.5432, // M 0.4
    0.7025, 0.7127, 0.661,  0.6337, 0.5775, // M 0.6
    0.7025, 0.7127, 0.661,  0.6337, 0.5775, // M 0.7
};

// CYDR: side force per radian of rudder by filtered angle of attack (deg) and sideslip (deg);
// rows by sideslip.
const double cydrAlpha[] = {-20, 0, 20};
const double cydrBeta[] = {-8, 4.5, 20};
const double cydrValues[] = {
    0.1883, 0.1793, 0.1344, // beta -8
    0,      0,      0.1437, // beta 4.5
    0.1369, 0.1027, 0,      // beta 20
};

// Side force per radian of sideslip by Mach: fin and tail-off aircraft.
const double sideslipMach[] = {0.2, 0.6, 0.8};
const double cybvValues[] = {-0.52642, -0.64471, -0.85964};
const double cybtoValues[] = {-0.5308, -0.6501, -0.8565};

} // namespace

namespace A330AeroTables {

const AeroTableData CYR = {"CYR",
                           cyrAlpha,
                           int(std::size(cyrAlpha)),
                           cyrMach,
                           int(std::size(cyrMach)),
                           cyrValues,
                           int(std::size(cyrValues))};
const AeroTableData CYDR = {"CYDR",
                            cydrAlpha,
                            int(std::size(cydrAlpha)),
                            cydrBeta,
                            int(std::size(cydrBeta)),
                            cydrValues,
                            int(std::size(cydrValues))};
const AeroTableData CYBV = {"CYBV", sideslipMach, int(std::size(sideslipMach)), nullptr,
                            0,      cybvValues,   int(std::size(cybvValues))};
const AeroTableData CYBTO = {"CYBTO", sideslipMach, int(std::size(sideslipMach)), nullptr,
                             0,       cybtoValues,  int(std::size(cybtoValues))};

} // namespace A330AeroTables
