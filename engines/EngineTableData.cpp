/*
 * Builds Table objects from compiled-in data and defines the two data sets that the engine types
 * share.
 */
#include "engines/EngineTableData.h"

#include "core/Table.h"

#include <iterator>

std::unique_ptr<Table> NewTable(const EngineTableData& data)
{
    // An empty second axis marks a one-dimensional table, as in kSharedFuelFlowCorrection.
    if (data.axis2.count == 0) {
        return std::make_unique<Table>(&data.axis1, &data.values);
    }
    return std::make_unique<Table>(&data.axis1, &data.axis2, &data.values);
}

namespace {

constexpr double kEgtFuelFlow[] = {0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.1};
constexpr double kEgtRise[] = {
    300, 550, 730, 770, 790, 800, 810, //
    300, 550, 730, 770, 790, 800, 810, //
    300, 550, 730, 770, 790, 800, 810,
};

constexpr double kDensity[] = {0, 0.1, 0.3, 0.4, 0.5, 0.6, 0.7, 0.9, 1.1, 1.3, 1.5};
constexpr double kCorrection[] = {0.6, 0.75, 0.8, 0.89, 0.9, 0.95, 0.98, 0.99, 1.0, 1.1, 1.15};

// Seven fuel-flow points times three rows need 21 values; the rows are equal, so moving from row
// to row does not change the rise.
static_assert(std::size(kEgtRise) == std::size(kEgtFuelFlow) * std::size(kEngineTableRows));
static_assert(std::size(kCorrection) == std::size(kDensity));

} // namespace

// The extern declaration in the header gives this constant external linkage; constexpr alone would
// keep it local to this source file.
constexpr EngineTableData kSharedEgtTarget{EngineModel::TableArray(kEgtFuelFlow), kEngineTableRowAxis,
                                           EngineModel::TableArray(kEgtRise)};
constexpr EngineTableData kSharedFuelFlowCorrection{
    EngineModel::TableArray(kDensity), {}, EngineModel::TableArray(kCorrection)};
