// Elastic and fin factors of the lateral terms and the rudder effectiveness.
#include "flightmodel/A330AeroTables.h"

#include <iterator>

namespace {

// KDR: rudder effectiveness by rudder deflection (deg).
const double kdrRudder[] = {-30, -20, -10, 10, 20, 30};
// Mirrored about zero, so left and right rudder of equal size share a factor; the sign of the
// deflection is not carried here.
const double kdrValues[] = {1, 0.94, 0.9, 0.9, 0.94, 1};

// Elastic factors by dynamic pressure (Pa) and Mach; rows by Mach.
const double elasticQbar[] = {0, 15000};
// The four elastic tables share both axes. A breakpoint added to either one updates the counts
// through std::size, but each of the four value arrays must be extended by hand to match.
const double elasticMach[] = {0.3, 0.6};

// The first column is 1 in both rows, so zero dynamic pressure leaves the term unscaled. At 15000
// Pa and M 0.6 the index is 1 + 2 * 1 = 3, giving 1.0517.
const double clperValues[] = {
    1, 1.0413, // M 0.3
    1, 1.0517, // M 0.6
};
const double cydrerValues[] = {
    1, 0.9068, // M 0.3
    1, 0.8919, // M 0.6
};
const double fvValues[] = {
    1, 0.9167, // M 0.3
    1, 0.9104, // M 0.6
};
const double cybverValues[] = {
    1, 0.9815, // M 0.3
    1, 0.981,  // M 0.6
};

} // namespace

namespace A330AeroTables {

// The extern declaration in the included header gives this const object external linkage; without
// it the name would be local to this source file. A null second axis goes with a count of 0.
const AeroTableData KDR = {"KDR", kdrRudder, int(std::size(kdrRudder)), nullptr,
                           0,     kdrValues, int(std::size(kdrValues))};
// For two axes valueCount has to equal count1 * count2, here 2 * 2 = 4.
const AeroTableData CLPER = {"CLPER",
                             elasticQbar,
                             int(std::size(elasticQbar)),
                             elasticMach,
                             int(std::size(elasticMach)),
                             clperValues,
                             int(std::size(clperValues))};
const AeroTableData CYDRER = {"CYDRER",
                              elasticQbar,
                              int(std::size(elasticQbar)),
                              elasticMach,
                              int(std::size(elasticMach)),
                              cydrerValues,
                              int(std::size(cydrerValues))};
const AeroTableData FV = {"FV",
                          elasticQbar,
                          int(std::size(elasticQbar)),
                          elasticMach,
                          int(std::size(elasticMach)),
                          fvValues,
                          int(std::size(fvValues))};
const AeroTableData CYBVER = {"CYBVER",
                              elasticQbar,
                              int(std::size(elasticQbar)),
                              elasticMach,
                              int(std::size(elasticMach)),
                              cybverValues,
                              int(std::size(cybverValues))};

} // namespace A330AeroTables
