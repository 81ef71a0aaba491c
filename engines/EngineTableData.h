#pragma once

#include "core/Lfi.h"

#include <cstddef>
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

template <std::size_t N> constexpr LfiArray TableArray(const double (&values)[N])
{
    return LfiArray{values, static_cast<int>(N)};
}

// A new table over the data, which must outlive it.
std::unique_ptr<Table> NewTable(const EngineTableData& data);
// Lookups of a table that a model builds at its initialisation: 0 while it is not built.
double LookupOrZero(const std::unique_ptr<Table>& table, double x);
double LookupOrZero(const std::unique_ptr<Table>& table, double x, double y);

// The second axis of the tables whose callers pass 0.
inline constexpr double kEngineTableRows[] = {0, 0.5, 1};
inline constexpr LfiArray kEngineTableRowAxis = TableArray(kEngineTableRows);
// Tables that the two-spool types share: the EGT rise above ambient (°C) by
// fuel flow / 7000 and 0, and the fuel-flow factor by air density (kg/m³).
extern const EngineTableData kTwoSpoolEgtTarget;
extern const EngineTableData kTwoSpoolFuelFlowCorrection;
