// Yawing-moment tables: yaw and roll rate, rudder and sideslip.
#include "flightmodel/A330AeroTables.h"

#include <iterator>

namespace {

// Yawing moment due to yaw and roll rate by filtered angle of attack (deg) and Mach; rows by Mach.
const double rateAlpha[] = {-5, 0, 5, 10, 15};
const double rateMach[] = {0.2, 0.6, 0.75, 0.83, 0.9};
const double cnrValues[] = {
    -0.2517, -0.245,  -0.2417, -0.2418, -0.2454, // M 0.2
    -0.3218, -0.3129, -0.3071, -0.3046, -0.3054, // M 0.6
    -0.4021, -0.3908, -0.3821, -0.3762, -0.3733, // M 0.75
    -0.4879, -0.4742, -0.4623, -0.4526, -0.4454, // M 0.83
    -0.6403, -0.6226, -0.6051, -0.5884, -0.5729, // M 0.9
};
const double cnpValues[] = {
    0.0008, 0.0208, 0.0393, 0.0557, 0.0695, // M 0.2
    0.0003, 0.0188, 0.0355, 0.0498, 0.0613, // M 0.6
    0.0009, 0.0166, 0.0301, 0.0409, 0.0487, // M 0.75
    0.0029, 0.0147, 0.0238, 0.0299, 0.0329, // M 0.83
    0.0091, 0.0122, 0.0118, 0.008,  0.0009, // M 0.9
};

// CNDR: yawing moment per radian of rudder by sideslip (deg) and filtered angle of attack (deg);
// rows by alpha.
const double cndrBeta[] = {-30, 0, 30};
const double cndrAlpha[] = {-8, 5, 20};
const double cndrValues[] = {
    -0.41, -0.34, -0.3,  // alpha -8
    -0.35, -0.3,  -0.28, // alpha 5
    -0.34, -0.29, -0.26, // alpha 20
};

// Yawing moment per radian of sideslip by Mach: fin and tail-off aircraft.
const double sideslipMach[] = {0.2, 0.6, 0.8};
const double cnbvValues[] = {0.21057, 0.25788, 0.34386};
const double cnbtoValues[] = {-0.10617, -0.12849, -0.17132};

} // namespace

namespace A330AeroTables {

const AeroTableData CNR = {"CNR",
                           rateAlpha,
                           int(std::size(rateAlpha)),
                           rateMach,
                           int(std::size(rateMach)),
                           cnrValues,
                           int(std::size(cnrValues))};
const AeroTableData CNP = {"CNP",
                           rateAlpha,
                           int(std::size(rateAlpha)),
                           rateMach,
                           int(std::size(rateMach)),
                           cnpValues,
                           int(std::size(cnpValues))};
const AeroTableData CNDR = {"CNDR",
                            cndrBeta,
                            int(std::size(cndrBeta)),
                            cndrAlpha,
                            int(std::size(cndrAlpha)),
                            cndrValues,
                            int(std::size(cndrValues))};
const AeroTableData CNBV = {"CNBV", sideslipMach, int(std::size(sideslipMach)), nullptr,
                            0,      cnbvValues,   int(std::size(cnbvValues))};
const AeroTableData CNBTO = {"CNBTO", sideslipMach, int(std::size(sideslipMach)), nullptr,
                             0,       cnbtoValues,  int(std::size(cnbtoValues))};

} // namespace A330AeroTables
