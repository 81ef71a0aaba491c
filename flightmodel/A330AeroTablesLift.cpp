// Lift tables: wing by flap setting, flap increment, tail and fuselage.
#include "flightmodel/A330AeroTables.h"

#include <iterator>

namespace {

// Wing lift by filtered angle of attack (deg) and Mach; rows by Mach.
const double clwAlpha[] = {-25, 0, 25};
const double clwMach[] = {0, 0.4, 0.6, 0.9};
const double clw40Mach[] = {0, 0.4};

const double clw0Values[] = {
    -1.8606, 0.3188, 2.4982, // M 0
    -1.9419, 0.333,  2.8079, // M 0.4
    -2.0727, 0.3552, 2.7831, // M 0.6
    -1.9451, 0.3519, 2.6489, // M 0.9
};
const double clw15Values[] = {
    -1.6606, 0.6188, 2.7982, // M 0
    -1.7419, 0.633,  3.1079, // M 0.4
    -1.8727, 0.6552, 3.0831, // M 0.6
    -1.7451, 0.6519, 2.9489, // M 0.9
};
const double clw40Values[] = {
    -1.08, 1.15, 3,   // M 0
    -1.06, 1.1,  3.2, // M 0.4
};

// CL0: wing lift increment by effective flap (deg).
const double cl0Flap[] = {0, 5, 10, 15, 30, 40};
const double cl0Values[] = {0.005, 0.006, 0.008, 0.013, 0.02, 0.025};

// CLDE: tail lift by elevator (deg).
const double cldeElevator[] = {-30, -20, -5, 5, 20};
const double cldeValues[] = {-1.2, -0.8, -0.2, 0.2, 0.8};

// CLH: tail lift by tail angle of attack (deg) and Mach; rows by Mach.
const double clhAlpha[] = {-35, -30, -28, 0, 28, 34, 40};
const double clhMach[] = {0, 0.4, 0.6, 0.9};
const double clhValues[] = {
    -0.02,  -1,   -2,   0, 2,   1.1,  0.0011, // M 0
    -0.02,  -1.1, -2.2, 0, 2.2, 1.12, 0.0012, // M 0.4
    -0.02,  -1.2, -2.4, 0, 2.4, 1.13, 0.0013, // M 0.6
    -0.023, -1.3, -2.6, 0, 2.6, 1.14, 0.0014, // M 0.9
};

// Fuselage lift by Mach: per radian of angle of attack and at zero angle.
const double fuselageMach[] = {0, 0.2, 0.4, 0.6, 0.7};
const double clafValues[] = {0.4568, 0.4568, 0.4699, 0.4975, 0.5226};
const double cl0fValues[] = {-0.0175, -0.0175, -0.0181, -0.0193, -0.0203};

} // namespace

namespace A330AeroTables {

const AeroTableData CLW0 = {"CLW0",
                            clwAlpha,
                            int(std::size(clwAlpha)),
                            clwMach,
                            int(std::size(clwMach)),
                            clw0Values,
                            int(std::size(clw0Values))};
const AeroTableData CLW15 = {"CLW15",
                             clwAlpha,
                             int(std::size(clwAlpha)),
                             clwMach,
                             int(std::size(clwMach)),
                             clw15Values,
                             int(std::size(clw15Values))};
const AeroTableData CLW40 = {"CLW40",
                             clwAlpha,
                             int(std::size(clwAlpha)),
                             clw40Mach,
                             int(std::size(clw40Mach)),
                             clw40Values,
                             int(std::size(clw40Values))};
const AeroTableData CL0 = {"CL0", cl0Flap,   int(std::size(cl0Flap)),  nullptr,
                           0,     cl0Values, int(std::size(cl0Values))};
const AeroTableData CLDE = {"CLDE", cldeElevator, int(std::size(cldeElevator)), nullptr,
                            0,      cldeValues,   int(std::size(cldeValues))};
const AeroTableData CLH = {"CLH",
                           clhAlpha,
                           int(std::size(clhAlpha)),
                           clhMach,
                           int(std::size(clhMach)),
                           clhValues,
                           int(std::size(clhValues))};
const AeroTableData CLAF = {"CLAF", fuselageMach, int(std::size(fuselageMach)), nullptr,
                            0,      clafValues,   int(std::size(clafValues))};
const AeroTableData CL0F = {"CL0F", fuselageMach, int(std::size(fuselageMach)), nullptr,
                            0,      cl0fValues,   int(std::size(cl0fValues))};

} // namespace A330AeroTables
