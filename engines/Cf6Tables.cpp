/*
 * Holds the CF6 tables as flat arrays and wraps them, with their axes, in the constants that the
 * engine's record points to. The static assertions tie each array's length to its axes, so a value
 * added on one side alone stops the build.
 */
#include "engines/Cf6Tables.h"

#include <iterator>

namespace {

constexpr double kN1FuelFlow[] = {0, 0.1, 0.2, 0.3, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5};
// One line per table row, one column per fuel flow. The third row differs just at 0.5 kg/s, with
// 50.5 instead of 50.
constexpr double kN1[] = {
    18, 20, 22, 23, 50,   75, 85, 90, 95, 98, 101, //
    18, 20, 22, 23, 50,   75, 85, 90, 95, 98, 101, //
    18, 20, 22, 23, 50.5, 75, 85, 90, 95, 98, 101,
};

constexpr double kN2Ratio[] = {0, 0.2, 0.4, 0.6, 0.7, 0.8, 1.0};
constexpr double kN2[] = {
    42, 82,   92, 95, 97, 100, 104, //
    42, 82,   92, 95, 97, 100, 104, //
    42, 82.5, 92, 95, 97, 100, 104,
};

constexpr double kLever[] = {0, 20, 40, 60, 70, 80, 90, 100};
constexpr double kTemperature[] = {-50, -30, -20, 0, 20, 30};
// One line per temperature, one column per lever position: lever 60 at 0 degrees is the fourth
// value of the fourth line, 2600 kg/h.
constexpr double kFuelFlow[] = {
    500, 1100, 1900, 2000, 3400, 4900, 8500,  12320, //
    540, 1150, 2000, 2200, 3600, 5300, 9000,  12600, //
    580, 1200, 2100, 2400, 3900, 5600, 9500,  12800, //
    600, 1220, 2200, 2600, 4400, 5900, 10000, 13000, //
    670, 1250, 2350, 2800, 4800, 6200, 10500, 13500, //
    700, 1270, 2400, 3000, 5000, 6400, 11000, 14000,
};

constexpr double kStartN2[] = {0, 10, 20, 30, 40, 50, 60, 70};
constexpr double kStartFuelFlow[] = {0, 120, 130, 150, 200, 400, 700, 900};

static_assert(std::size(kN1) == std::size(kN1FuelFlow) * std::size(kEngineTableRows));
static_assert(std::size(kN2) == std::size(kN2Ratio) * std::size(kEngineTableRows));
static_assert(std::size(kFuelFlow) == std::size(kLever) * std::size(kTemperature));
static_assert(std::size(kStartFuelFlow) == std::size(kStartN2));

} // namespace

namespace Cf6Tables {

// The extern declarations in the header give these constants external linkage; without that
// include, constexpr would keep them local to this unit.
constexpr EngineTableData N1Target{EngineModel::TableArray(kN1FuelFlow), kEngineTableRowAxis,
                                   EngineModel::TableArray(kN1)};
constexpr EngineTableData N2Target{EngineModel::TableArray(kN2Ratio), kEngineTableRowAxis,
                                   EngineModel::TableArray(kN2)};
constexpr EngineTableData FuelFlowTarget{EngineModel::TableArray(kLever),
                                         EngineModel::TableArray(kTemperature),
                                         EngineModel::TableArray(kFuelFlow)};
// The second axis is empty because this table depends on N2 alone.
constexpr EngineTableData StartFuelFlow{
    EngineModel::TableArray(kStartN2), {}, EngineModel::TableArray(kStartFuelFlow)};

} // namespace Cf6Tables
