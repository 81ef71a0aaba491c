#pragma once

#include "engines/EngineTableData.h"

// The compiled-in tables of the PW4000 engine type; its EGT target and
// fuel-flow correction are the shared two-spool ones.
namespace Pw4000Tables {

// EPR by N1 (%) and temperature (the three rows are equal).
extern const EngineTableData EprTarget;
// N1 (%) by fuel flow (kg/s) and 0.
extern const EngineTableData N1Target;
// N2 (%) by fuel-flow ratio (fuel flow / 12787) and 0.
extern const EngineTableData N2Target;
// Fuel flow (kg/h) by lever (0 to 100) and static air temperature (°C).
extern const EngineTableData FuelFlowTarget;
// Start fuel flow (kg/h) by N2 (%).
extern const EngineTableData StartFuelFlow;

} // namespace Pw4000Tables
