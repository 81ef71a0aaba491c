/*
 * Supplies the breakpoints and values of the generic engine's lookups as constant arrays and pairs
 * each axis with its data. Axis and values are matched by position, so a new breakpoint has to be
 * added to both.
 */
#include "engines/SimpleEngineMaps.h"

#include <cstddef>

namespace {

// The length comes from the array type, so the count follows when an array is edited.
template <std::size_t N> constexpr LfiArray Array(const double (&values)[N])
{
    return LfiArray{values, static_cast<int>(N)};
}

constexpr double kLeverCommand[] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
// The first entries, 21 here and 44 for N2, are the demands at lever 0 and the speeds SetRunning
// starts from.
constexpr double kN1Demand[] = {21, 28, 38, 47, 55, 58, 65, 78, 92, 98, 102};

constexpr double kLeverCommandN2[] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
constexpr double kN2Demand[] = {44, 45, 50, 52, 58, 67, 75, 91, 99, 103, 105, 111};

constexpr double kN1ForN1Rate[] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr double kN1Rate[] = {5, 5, 40, 180, 200, 150, 200, 300, 400, 400, 400};

constexpr double kN1ForN2Rate[] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
constexpr double kN2Rate[] = {100, 100, 150, 200, 260, 275, 330, 380, 410, 460, 480, 510};

constexpr double kN1ForStarter[] = {0, 5, 10, 15, 20, 21, 25, 30};
constexpr double kStarterRate[] = {5, 10, 15, 10, 5, 5, 5, 5};

constexpr double kDensity[] = {0, 0.1, 0.3, 0.5, 0.7, 0.9, 1.1, 1.3, 1.5};
constexpr double kMinimumFuelFlow[] = {0, 167, 178, 199, 204, 255, 267, 327, 348};

constexpr double kN1ForEgt[] = {0, 10, 20, 23, 30, 40, 50, 60, 70, 80, 90, 100, 110};
// The rise climbs from 50 to 320 between 20 and 23 % N1, 90 °C per percent, so EGT is very
// sensitive to N1 there.
constexpr double kEgtRise[] = {0, 25, 50, 320, 380, 490, 560, 630, 680, 750, 775, 795, 821};

} // namespace

namespace SimpleEngineMaps {

const SimpleEngineMap kN1Tla{Array(kLeverCommand), Array(kN1Demand)};
const SimpleEngineMap kN2Tla{Array(kLeverCommandN2), Array(kN2Demand)};
const SimpleEngineMap kN1Acceleration{Array(kN1ForN1Rate), Array(kN1Rate)};
const SimpleEngineMap kN2Acceleration{Array(kN1ForN2Rate), Array(kN2Rate)};
const SimpleEngineMap kStarter{Array(kN1ForStarter), Array(kStarterRate)};
const SimpleEngineMap kMinFuelFlow{Array(kDensity), Array(kMinimumFuelFlow)};
const SimpleEngineMap kEgt{Array(kN1ForEgt), Array(kEgtRise)};

} // namespace SimpleEngineMaps
