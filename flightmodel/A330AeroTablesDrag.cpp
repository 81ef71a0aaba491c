// Drag tables: zero-lift and induced drag of the wing, spoilers, gear and tail.
#include "flightmodel/A330AeroTables.h"

#include <iterator>

namespace {

// CD0: zero-lift drag by Mach.
const double cd0Mach[] = {0.1, 0.5, 0.7, 0.75, 0.8, 0.84, 0.86, 0.88, 0.9, 0.95, 1};
const double cd0Values[] = {0.00085, 0.00095, 0.00099, 0.00102, 0.00103, 0.00105,
                            0.00107, 0.0011,  0.0023,  0.005,   0.1};

// KD: wing induced-drag factor by Mach.
const double kdMach[] = {0.1, 0.5, 0.7, 0.75, 0.8, 0.84, 0.86, 0.88, 0.9};
const double kdValues[] = {1, 1, 0.75, 0.65, 0.6, 0.63, 0.68, 0.9, 1};

// CDDS: spoiler drag by filtered angle of attack (deg) and symmetric spoiler (deg); rows by spoiler.
const double cddsAlpha[] = {-5, 10, 15, 20};
const double cddsSpoiler[] = {0, 20, 40};
const double cddsValues[] = {
    0,      0,     0,     0,     // spoiler 0
    0.0265, 0.024, 0.019, 0.023, // spoiler 20
    0.12,   0.1,   0.12,  0.15,  // spoiler 40
};

// CDGEAR: landing-gear drag by gear fraction.
const double cdgearGear[] = {0, 0.2, 0.7, 1};
const double cdgearValues[] = {0, 0.005, 0.01, 0.015};

// Tail drag by Mach: induced-drag factor and zero-lift drag.
const double tailMach[] = {0, 0.1, 0.9};
const double khValues[] = {1, 1, 1};
const double cd0hValues[] = {0, 0.005, 0.008};

} // namespace

namespace A330AeroTables {

const AeroTableData CD0 = {"CD0", cd0Mach,   int(std::size(cd0Mach)),  nullptr,
                           0,     cd0Values, int(std::size(cd0Values))};
const AeroTableData KD = {"KD", kdMach,   int(std::size(kdMach)),  nullptr,
                          0,    kdValues, int(std::size(kdValues))};
const AeroTableData CDDS = {"CDDS",
                            cddsAlpha,
                            int(std::size(cddsAlpha)),
                            cddsSpoiler,
                            int(std::size(cddsSpoiler)),
                            cddsValues,
                            int(std::size(cddsValues))};
const AeroTableData CDGEAR = {"CDGEAR", cdgearGear,   int(std::size(cdgearGear)),  nullptr,
                              0,        cdgearValues, int(std::size(cdgearValues))};
const AeroTableData KH = {"KH", tailMach, int(std::size(tailMach)), nullptr,
                          0,    khValues, int(std::size(khValues))};
const AeroTableData CD0H = {"CD0H", tailMach,   int(std::size(tailMach)),  nullptr,
                            0,      cd0hValues, int(std::size(cd0hValues))};

} // namespace A330AeroTables
