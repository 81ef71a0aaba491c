#pragma once

#include "engines/EngineModel.h"

#include <cstddef>
#include <iterator>
#include <memory>

class Table;

// One compiled-in table of an engine type: its axes and values, all static.
// A one-dimensional table has an empty second axis; two-dimensional values
// are stored row by row of the second axis.
struct EngineTableData
{
    LfiArray axis1;
    LfiArray axis2;
    LfiArray values;
};

// A new table over the data, which must outlive it.
std::unique_ptr<Table> NewTable(const EngineTableData& data);

// The second axis of the tables whose callers pass 0.
inline constexpr double kEngineTableRows[] = {0, 0.5, 1};
inline constexpr LfiArray kEngineTableRowAxis = EngineModel::TableArray(kEngineTableRows);

// The records of compiled-in arrays, their sizes checked against the axes.
template <std::size_t N, std::size_t M>
constexpr EngineTableData LineTable(const double (&axis)[N], const double (&values)[M])
{
    static_assert(M == N, "one value a breakpoint");
    return {EngineModel::TableArray(axis), {}, EngineModel::TableArray(values)};
}

template <std::size_t N1, std::size_t N2, std::size_t M>
constexpr EngineTableData GridTable(const double (&axis1)[N1], const double (&axis2)[N2],
                                    const double (&values)[M])
{
    static_assert(M == N1 * N2, "one row of the first axis a breakpoint of the second");
    return {EngineModel::TableArray(axis1), EngineModel::TableArray(axis2), EngineModel::TableArray(values)};
}

// A table over the row axis, its values row by row.
template <std::size_t N, std::size_t M>
constexpr EngineTableData RowTable(const double (&axis)[N], const double (&values)[M])
{
    static_assert(M == N * std::size(kEngineTableRows), "one row a row-axis value");
    return {EngineModel::TableArray(axis), kEngineTableRowAxis, EngineModel::TableArray(values)};
}
// The tables that the engine types have in common: the EGT rise above ambient
// (°C) by fuel flow / 7000 and 0, and the fuel-flow factor by air density (kg/m³).
extern const EngineTableData kSharedEgtTarget;
extern const EngineTableData kSharedFuelFlowCorrection;
