/*
 * Holds the A320 stall speeds and altitude increments as constant arrays and exports each with its
 * length, linking axes to values by order alone.
 */
#include "flightcontrols/a320/A320AlphaSpeedTables.h"

#include <cstddef>

namespace {

// The length comes from the array's type, so it follows when values are added or removed.
template <std::size_t N> constexpr LfiArray Array(const double (&values)[N])
{
    return LfiArray{values, static_cast<int>(N)};
}

const double kFlap[] = {0, 10, 15, 20, 40};
const double kWeight[] = {30, 40, 50, 60, 70, 80, 90};
// One weight row of flap values after another.
const double kStall[] = {
    94,  72,  69,  69,  69,  //  30 t
    114, 91,  85,  83,  80,  //  40 t
    122, 95,  92,  89,  86,  //  50 t
    132, 102, 100, 99,  95,  //  60 t
    149, 112, 105, 102, 100, //  70 t
    165, 120, 115, 114, 111, //  80 t
    190, 140, 130, 127, 124, //  90 t
};
const double kAltitude[] = {0, 10000, 20000, 30000, 35000, 40000};
const double kIncrement[] = {0, 5, 18, 28, 31, 32};

// Seven weights by five flap angles need 35 values; changing one array without the others stops
// the build.
static_assert(sizeof(kStall) == sizeof(kFlap) * (sizeof(kWeight) / sizeof(kWeight[0])));

} // namespace

const LfiArray kA320StallFlapAxis = Array(kFlap);
const LfiArray kA320StallWeightAxis = Array(kWeight);
const LfiArray kA320StallSpeedKnots = Array(kStall);
const LfiArray kA320AltitudeAxisFt = Array(kAltitude);
const LfiArray kA320AltitudeIncrement = Array(kIncrement);
