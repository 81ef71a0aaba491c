#pragma once

#include "engines/EngineTableData.h"

// The compiled-in tables of the CF6 engine type; its EGT target and fuel-flow
// correction are the shared two-spool ones. It has no EPR table.
namespace Cf6Tables {

// N1 (%) by fuel flow (kg/s) and 0.
extern const EngineTableData N1Target;
// N2 (%) by fuel flow / 13787 and 0.
extern const EngineTableData N2Target;
// Fuel flow (kg/h) by lever (0 to 100) and static air temperature (°C).
extern const EngineTableData FuelFlowTarget;
// Start fuel flow (kg/h) by N2 (%).
extern const EngineTableData StartFuelFlow;

} // namespace Cf6Tables
