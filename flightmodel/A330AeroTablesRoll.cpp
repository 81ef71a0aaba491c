// Rolling-moment tables: spoilers, ailerons, roll damping, yaw rate and rudder.
#include "flightmodel/A330AeroTables.h"

#include <iterator>

namespace {

// CLDS: roll-spoiler rolling moment by filtered angle of attack (deg) and roll spoiler (deg);
// rows by spoiler.
const double cldsAlpha[] = {-5, 5, 14, 20};
const double cldsSpoiler[] = {0, 45};
const double cldsValues[] = {
    0,     0,      0,     0,    // spoiler 0
    0.002, 0.0044, 0.012, 0.03, // spoiler 45
};

// CLDA: aileron rolling moment by aileron (deg) and filtered angle of attack (deg); rows by alpha.
const double cldaAileron[] = {-30, -25, -15, -5, 0, 5, 15, 25, 30};
const double cldaAlpha[] = {-8, 0, 7, 14};
const double cldaValues[] = {
    0.02,   0.0177, 0.0106, 0.004,  0, -0.004,  -0.0106, -0.0177, -0.02,   // alpha -8
    0.0287, 0.0282, 0.0177, 0.0158, 0, -0.0158, -0.0177, -0.0282, -0.0287, // alpha 0
    0.0366, 0.035,  0.021,  0.018,  0, -0.018,  -0.021,  -0.035,  -0.0366, // alpha 7
    0.0206, 0.02,   0.0085, 0.0065, 0, -0.0065, -0.0085, -0.02,   -0.0206, // alpha 14
};

// CLPDOT: rolling moment per rad/s of roll rate by dynamic pressure (Pa) and Mach; rows by Mach.
const double clpdotQbar[] = {0, 9578, 19157, 26341};
const double clpdotMach[] = {0.2, 0.75, 0.9};
const double clpdotValues[] = {
    0.0006, 0.0004, 0.0004, 0.0003, // M 0.2
    0.0007, 0.0005, 0.0004, 0.0004, // M 0.75
    0.0008, 0.0006, 0.0004, 0.0004, // M 0.9
};

// Tail-off roll damping and rolling moment due to yaw rate by filtered angle of attack (deg)
// and Mach; rows by Mach.
const double highMachAlpha[] = {-5, 0, 5, 10, 15};
const double highMach[] = {0.2, 0.6, 0.75, 0.83, 0.9};
const double clptoValues[] = {
    -0.4734, -0.4665, -0.4562, -0.4429, -0.4269, // M 0.2
    -0.5248, -0.5156, -0.5033, -0.4883, -0.471,  // M 0.6
    -0.5708, -0.5588, -0.5443, -0.5277, -0.5094, // M 0.75
    -0.6092, -0.5942, -0.5774, -0.5593, -0.5405, // M 0.83
    -0.6588, -0.6384, -0.6178, -0.5976, -0.5783, // M 0.9
};
const double clrValues[] = {
    0.0582, 0.0784, 0.0969, 0.1133, 0.1271, // M 0.2
    0.0846, 0.1031, 0.1198, 0.1341, 0.1456, // M 0.6
    0.1159, 0.1316, 0.1451, 0.1559, 0.1637, // M 0.75
    0.1501, 0.1619, 0.171,  0.1771, 0.1801, // M 0.83
    0.2121, 0.2152, 0.2148, 0.211,  0.2039, // M 0.9
};

// Total roll damping and rolling moment per radian of rudder by filtered angle of attack (deg)
// and Mach; rows by Mach.
const double lowMachAlpha[] = {-4, 0, 4, 8, 12};
const double lowMach[] = {0, 0.2, 0.4, 0.6, 0.7};
const double clpValues[] = {
    -0.5893, -0.5891, -0.587,  -0.5859, -0.584,  // M 0
    -0.5893, -0.5891, -0.587,  -0.5859, -0.584,  // M 0.2
    -0.6107, -0.6105, -0.6083, -0.6072, -0.6053, // M 0.4
    -0.6604, -0.6567, -0.6578, -0.6566, -0.6545, // M 0.6
    -0.6604, -0.6567, -0.6578, -0.6566, -0.6545, // M 0.7
};
const double cldrValues[] = {
    0.0864, 0.0642, 0.0401, 0.0199, 0.0015, // M 0
    0.0864, 0.0642, 0.0401, 0.0199, 0.0015, // M 0.2
    0.0886, 0.0658, 0.0409, 0.0204, 0.0015, // M 0.4
    0.0928, 0.0689, 0.0428, 0.0214, 0.0016, // M 0.6
    0.0928, 0.0689, 0.0428, 0.0214, 0.0016, // M 0.7
};

} // namespace

namespace A330AeroTables {

const AeroTableData CLDS = {"CLDS",
                            cldsAlpha,
                            int(std::size(cldsAlpha)),
                            cldsSpoiler,
                            int(std::size(cldsSpoiler)),
                            cldsValues,
                            int(std::size(cldsValues))};
const AeroTableData CLDA = {"CLDA",
                            cldaAileron,
                            int(std::size(cldaAileron)),
                            cldaAlpha,
                            int(std::size(cldaAlpha)),
                            cldaValues,
                            int(std::size(cldaValues))};
const AeroTableData CLPDOT = {"CLPDOT",
                              clpdotQbar,
                              int(std::size(clpdotQbar)),
                              clpdotMach,
                              int(std::size(clpdotMach)),
                              clpdotValues,
                              int(std::size(clpdotValues))};
const AeroTableData CLPTO = {"CLPTO",
                             highMachAlpha,
                             int(std::size(highMachAlpha)),
                             highMach,
                             int(std::size(highMach)),
                             clptoValues,
                             int(std::size(clptoValues))};
const AeroTableData CLR = {"CLR",
                           highMachAlpha,
                           int(std::size(highMachAlpha)),
                           highMach,
                           int(std::size(highMach)),
                           clrValues,
                           int(std::size(clrValues))};
const AeroTableData CLP = {"CLP",
                           lowMachAlpha,
                           int(std::size(lowMachAlpha)),
                           lowMach,
                           int(std::size(lowMach)),
                           clpValues,
                           int(std::size(clpValues))};
const AeroTableData CLDR = {"CLDR",
                            lowMachAlpha,
                            int(std::size(lowMachAlpha)),
                            lowMach,
                            int(std::size(lowMach)),
                            cldrValues,
                            int(std::size(cldrValues))};

} // namespace A330AeroTables
