// Pitching-moment tables: tail by Mach, wing by flap setting, load-factor term.
#include "flightmodel/A330AeroTables.h"

#include <iterator>

namespace {

// Tail pitching moment by Mach: per degree of elevator, per radian of tail angle, at zero tail angle.
const double tailMach[] = {0, 0.2, 0.4, 0.6, 0.7};
const double cmdeValues[] = {0, -0.427, -0.4565, -0.5229, -0.5562};
const double cmahValues[] = {0, 0.0536, 0.0558, 0.06, 0.0621};
const double cm0hValues[] = {0, 0, 0, 0, 0};

// DCMNZE: wing pitching moment per g by dynamic pressure (Pa) and Mach; rows by Mach.
const double dcmnzeQbar[] = {0, 15000};
const double dcmnzeMach[] = {0.3, 0.6};
const double dcmnzeValues[] = {
    0, 0, // M 0.3
    0, 0, // M 0.6
};

// Wing pitching moment by filtered angle of attack (deg) and Mach; rows by Mach.
const double cmwrAlpha[] = {-25, 0, 25};
const double cmwrMach[] = {0.2, 0.4, 0.6, 0.7};
const double cmwr40Mach[] = {0.2, 0.4};

const double cmwr0Values[] = {
    -0.1454, -0.0796, -0.0138, // M 0.2
    -0.1541, -0.0863, -0.0185, // M 0.4
    -0.1742, -0.1016, -0.029,  // M 0.6
    -0.1931, -0.1164, -0.0397, // M 0.7
};
const double cmwr15Values[] = {
    -0.1454, -0.0796, -0.0138, // M 0.2
    -0.1541, -0.0863, -0.0185, // M 0.4
    -0.1742, -0.1016, -0.029,  // M 0.6
    -0.1931, -0.1164, -0.0397, // M 0.7
};
const double cmwr40Values[] = {
    -0.1454, -0.0796, -0.0138, // M 0.2
    -0.1541, -0.0863, -0.0185, // M 0.4
};

} // namespace

namespace A330AeroTables {

const AeroTableData CMDE = {"CMDE", tailMach,   int(std::size(tailMach)),  nullptr,
                            0,      cmdeValues, int(std::size(cmdeValues))};
const AeroTableData CMAH = {"CMAH", tailMach,   int(std::size(tailMach)),  nullptr,
                            0,      cmahValues, int(std::size(cmahValues))};
const AeroTableData CM0H = {"CM0H", tailMach,   int(std::size(tailMach)),  nullptr,
                            0,      cm0hValues, int(std::size(cm0hValues))};
const AeroTableData DCMNZE = {"DCMNZE",
                              dcmnzeQbar,
                              int(std::size(dcmnzeQbar)),
                              dcmnzeMach,
                              int(std::size(dcmnzeMach)),
                              dcmnzeValues,
                              int(std::size(dcmnzeValues))};
const AeroTableData CMWR0 = {"CMWR0",
                             cmwrAlpha,
                             int(std::size(cmwrAlpha)),
                             cmwrMach,
                             int(std::size(cmwrMach)),
                             cmwr0Values,
                             int(std::size(cmwr0Values))};
const AeroTableData CMWR15 = {"CMWR15",
                              cmwrAlpha,
                              int(std::size(cmwrAlpha)),
                              cmwrMach,
                              int(std::size(cmwrMach)),
                              cmwr15Values,
                              int(std::size(cmwr15Values))};
const AeroTableData CMWR40 = {"CMWR40",
                              cmwrAlpha,
                              int(std::size(cmwrAlpha)),
                              cmwr40Mach,
                              int(std::size(cmwr40Mach)),
                              cmwr40Values,
                              int(std::size(cmwr40Values))};

} // namespace A330AeroTables
