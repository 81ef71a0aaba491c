#pragma once

#include "engines/EngineModel.h"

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
// The tables that the engine types have in common: the EGT rise above ambient
// (°C) by fuel flow / 7000 and 0, and the fuel-flow factor by air density (kg/m³).
extern const EngineTableData kSharedEgtTarget;
extern const EngineTableData kSharedFuelFlowCorrection;
