/*
 * Holds the engine's characteristics as constant arrays and binds each set of values to its axes
 * for lookup. In the two-dimensional tables a row belongs to one value of the second axis and a
 * column to one value of the first.
 */
#include "engines/Pw4000Tables.h"

#include <iterator>

namespace {

constexpr double kEprN1[] = {0, 20, 40, 60, 70, 80, 90, 95, 100, 105};
constexpr double kEpr[] = {
    1.0, 1.001, 1.05, 1.18, 1.24, 1.41, 1.5, 1.6, 1.65, 1.75, //
    1.0, 1.001, 1.05, 1.18, 1.24, 1.41, 1.5, 1.6, 1.65, 1.75, //
    1.0, 1.001, 1.05, 1.18, 1.24, 1.41, 1.5, 1.6, 1.65, 1.75,
};

constexpr double kN1FuelFlow[] = {0, 0.1, 0.2, 0.3, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5};
// N1 jumps from 23 to 50 % between 0.2 and 0.3 kg/s, or 720 to 1080 kg/h. This is the steepest
// part of the curve, so a small change of fuel moves N1 most there.
constexpr double kN1[] = {
    20, 22, 23, 50, 65,   75, 90, 95, 100, 101, 102, //
    20, 22, 23, 50, 65,   75, 90, 95, 100, 101, 102, //
    20, 22, 23, 50, 65.5, 75, 90, 95, 100, 101, 102,
};

constexpr double kN2Ratio[] = {0, 0.2, 0.4, 0.6, 0.7, 0.8, 1.0};
constexpr double kN2[] = {
    56, 77,   92, 95, 97, 98, 101, //
    57, 79,   92, 95, 97, 98, 101, //
    58, 82.5, 92, 95, 97, 98, 101,
};

constexpr double kLever[] = {0, 20, 40, 60, 70, 80, 90, 100};
constexpr double kTemperature[] = {-50, -30, -20, 0, 20, 30};
// One row per temperature: lever 80 at 0 °C is the sixth value of the fourth row, 5200 kg/h.
constexpr double kFuelFlow[] = {
    320, 1100, 1900, 2000, 3200, 4800, 7500, 11320, //
    322, 1150, 2000, 2200, 3500, 4860, 7600, 11600, //
    324, 1200, 2100, 2400, 3700, 4900, 7800, 11800, //
    326, 1220, 2200, 2600, 4200, 5200, 8200, 12000, //
    328, 1250, 2350, 2800, 4400, 5300, 8400, 12000, //
    330, 1270, 2400, 3000, 4600, 5500, 8800, 12000,
};

constexpr double kStartN2[] = {0, 10, 20, 30, 40, 50, 60, 70};
constexpr double kStartFuelFlow[] = {0, 100, 110, 120, 200, 500, 400, 450};

// These checks catch a missing or extra value (here 10 x 3 = 30) but not values in the wrong
// order.
static_assert(std::size(kEpr) == std::size(kEprN1) * std::size(kEngineTableRows));
static_assert(std::size(kN1) == std::size(kN1FuelFlow) * std::size(kEngineTableRows));
static_assert(std::size(kN2) == std::size(kN2Ratio) * std::size(kEngineTableRows));
static_assert(std::size(kFuelFlow) == std::size(kLever) * std::size(kTemperature));
static_assert(std::size(kStartFuelFlow) == std::size(kStartN2));

} // namespace

namespace Pw4000Tables {

// The extern declarations in the header give these constants external linkage; constexpr alone
// would keep them private to this file.
constexpr EngineTableData EprTarget{EngineModel::TableArray(kEprN1), kEngineTableRowAxis,
                                    EngineModel::TableArray(kEpr)};
constexpr EngineTableData N1Target{EngineModel::TableArray(kN1FuelFlow), kEngineTableRowAxis,
                                   EngineModel::TableArray(kN1)};
constexpr EngineTableData N2Target{EngineModel::TableArray(kN2Ratio), kEngineTableRowAxis,
                                   EngineModel::TableArray(kN2)};
constexpr EngineTableData FuelFlowTarget{EngineModel::TableArray(kLever),
                                         EngineModel::TableArray(kTemperature),
                                         EngineModel::TableArray(kFuelFlow)};
// The empty second axis makes this a one-dimensional table.
constexpr EngineTableData StartFuelFlow{
    EngineModel::TableArray(kStartN2), {}, EngineModel::TableArray(kStartFuelFlow)};

} // namespace Pw4000Tables
