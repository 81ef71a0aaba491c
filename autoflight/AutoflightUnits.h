#pragma once
// The units the FCU and the FMC use, in the models' SI units.
namespace afunits {
constexpr double kKnot = 0.5144456333854638; // m/s per knot
constexpr double kFoot = 0.3048;             // m per foot
constexpr double kHundredFeet = 100.0 * kFoot;
} // namespace afunits
