/*
 * Holds the target and start curves of the engine as constant arrays, pairs each with its axis in
 * a table descriptor, and builds lookup tables from those descriptors. The Initialise methods have
 * to run before the rate getters, which read the tables built there. StepStart takes its spool
 * accelerations from these getters and its fuel from the start fuel curve. Grid values are stored
 * row by row, so an axis and its rows must change together.
 */
#include "engines/Trent700Engine.h"

#include "core/Table.h"
#include "engines/EngineTableData.h"

namespace {

// The longest strings fill all 48 bytes with their terminator, so one more character, as in a
// revision 1.10, needs a wider array or the code does not compile.
constexpr char kTableRevisions[][48] = {
    "%Z% KW-P-0021-01 EprTables.cpp $Revision: 1.3 $", "%Z% KW-P-0021-01 EgtTables.cpp $Revision: 1.3 $",
    "%Z% KW-P-0021-01 FfTables.cpp $Revision: 1.3 $",  "%Z% KW-P-0021-01 N3Tables.cpp $Revision: 1.3 $",
    "%Z% KW-P-0021-01 N2Tables.cpp $Revision: 1.3 $",  "%Z% KW-P-0021-01 N1Tables.cpp $Revision: 1.3 $"};

// EPR target: N1 (%) along a row; three equal rows.
constexpr double kEprN1[] = {0, 20, 40, 60, 70, 80, 100, 110};
// clang-format off
constexpr double kEpr[] = {
    1.0, 1.01, 1.08, 1.26, 1.31, 1.5, 1.64, 1.85,
    1.0, 1.01, 1.08, 1.26, 1.31, 1.5, 1.64, 1.85,
    1.0, 1.01, 1.08, 1.26, 1.31, 1.5, 1.64, 1.85,
};
// clang-format on

// Fuel-flow target (kg/h): lever along a row, static air temperature (deg C) down the rows.
constexpr double kFuelFlowLever[] = {0, 20, 40, 60, 70, 80, 90, 100};
// Each temperature owns one row of eight lever values, in this order: 0 deg C is the fourth row,
// which gives 2600 kg/h at lever 60.
constexpr double kFuelFlowTemperature[] = {-50, -30, -20, 0, 20, 30};
// clang-format off
constexpr double kFuelFlow[] = {
    500, 1100, 1900, 2000, 3200, 4000, 6000, 12220,
    540, 1150, 2000, 2200, 3500, 4300, 6500, 12500,
    580, 1200, 2100, 2400, 3700, 4600, 7000, 13200,
    600, 1220, 2200, 2600, 4200, 4900, 7500, 13400,
    670, 1250, 2350, 2800, 4400, 5200, 8000, 13600,
    700, 1270, 2400, 3000, 4600, 5400, 8500, 14000,
};
// clang-format on

// Start fuel flow (kg/h) by N3 (%).
constexpr double kStartN3[] = {0, 10, 20, 25, 30, 40, 50, 60, 70};
// No fuel flows up to 20 % N3 even with the fuel on; from 25 to 30 % the flow leaps from 15 to
// 270.
constexpr double kStartFuelFlow[] = {0, 0, 0, 15, 270, 310, 450, 700, 900};

// N3 target (%): fuel flow / 14000 along a row.
constexpr double kN3FuelFlow[] = {0, 0.2, 0.4, 0.6, 0.7, 0.8, 1.0};
// clang-format off
constexpr double kN3[] = {
    50, 82,   92, 95, 97, 100, 104,
    50, 82,   92, 95, 97, 100, 104,
    50, 82.5, 92, 95, 97, 100, 104,
};
// clang-format on

// N2 target (%): N3 (%) along a row.
constexpr double kN2N3[] = {0, 20, 40, 60, 80, 100, 110};
// clang-format off
constexpr double kN2[] = {
    0, 21,   40, 55, 83, 92, 103,
    0, 20,   40, 50, 77, 90, 101,
    0, 17.5, 41, 48, 75, 88, 97,
};
// clang-format on

// N1 target (%): fuel flow (kg/s) along a row.
constexpr double kN1FuelFlow[] = {0, 0.1, 0.2, 0.3, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0};
// clang-format off
constexpr double kN1[] = {
    18, 20, 22, 23, 50,   75, 85, 90, 94, 98, 101, 103.5,
    18, 20, 22, 23, 50,   75, 85, 90, 94, 98, 101, 103.8,
    18, 20, 22, 23, 50.5, 75, 85, 90, 94, 98, 101, 104,
};
// clang-format on

// Start rates (%/s) by spool speed (%), without and with light-off.
constexpr double kN3StartSpeed[] = {0, 2, 15, 25, 35, 45, 50, 60};
// The rate at zero speed must stay above zero: a spool at rest looks up its rate by its own speed
// and would otherwise not begin to turn.
constexpr double kN3StartUnlit[] = {0.5, 3.0, 2.0, 1.0, 0.5, 0.2, 0.1, 0.0};
// Equal to the unlit curve up to 25 %, then stronger: 0.6 against 0.2 at 45 %. Both curves reach
// zero at 60 %, so the N3 of 55 % that ends SequenceFuelOn has to stay below that.
constexpr double kN3StartLit[] = {0.5, 3.0, 2.0, 1.0, 0.8, 0.6, 0.4, 0.0};
constexpr double kN2StartSpeed[] = {0, 5, 20, 30, 35, 40};
constexpr double kN2StartUnlit[] = {0.1, 1.0, 0.8, 0.5, 0.1, 0.0};
constexpr double kN2StartLit[] = {0.5, 1.5, 1.0, 0.8, 0.4, 0.0};
constexpr double kN1StartSpeed[] = {0, 5, 10, 15, 20, 25};
constexpr double kN1StartUnlit[] = {0.1, 0.3, 0.5, 0.3, 0.2, 0.0};
constexpr double kN1StartLit[] = {0.1, 0.4, 0.7, 0.7, 0.3, 0.0};

constexpr EngineTableData kEprTarget = RowTable(kEprN1, kEpr);
constexpr EngineTableData kFuelFlowTarget = GridTable(kFuelFlowLever, kFuelFlowTemperature, kFuelFlow);
constexpr EngineTableData kStartFuelFlowByN3 = LineTable(kStartN3, kStartFuelFlow);
constexpr EngineTableData kN3Target = RowTable(kN3FuelFlow, kN3);
constexpr EngineTableData kN2Target = RowTable(kN2N3, kN2);
constexpr EngineTableData kN1Target = RowTable(kN1FuelFlow, kN1);
// Both N3 rate tables share one speed axis, so a moved breakpoint shifts the unlit and the lit
// curve alike.
constexpr EngineTableData kN3StartUnlitRates = LineTable(kN3StartSpeed, kN3StartUnlit);
constexpr EngineTableData kN3StartLitRates = LineTable(kN3StartSpeed, kN3StartLit);
constexpr EngineTableData kN2StartUnlitRates = LineTable(kN2StartSpeed, kN2StartUnlit);
constexpr EngineTableData kN2StartLitRates = LineTable(kN2StartSpeed, kN2StartLit);
constexpr EngineTableData kN1StartUnlitRates = LineTable(kN1StartSpeed, kN1StartUnlit);
constexpr EngineTableData kN1StartLitRates = LineTable(kN1StartSpeed, kN1StartLit);

} // namespace

void Trent700Engine::InitialiseN1Tables()
{
    N1TargetTable = NewTable(kN1Target);
    N1StartUnlitTable = NewTable(kN1StartUnlitRates);
    N1StartLitTable = NewTable(kN1StartLitRates);
}

void Trent700Engine::InitialiseN2Tables()
{
    N2TargetTable = NewTable(kN2Target);
    N2StartUnlitTable = NewTable(kN2StartUnlitRates);
    N2StartLitTable = NewTable(kN2StartLitRates);
}

void Trent700Engine::InitialiseN3Tables()
{
    N3TargetTable = NewTable(kN3Target);
    N3StartUnlitTable = NewTable(kN3StartUnlitRates);
    N3StartLitTable = NewTable(kN3StartLitRates);
}

void Trent700Engine::InitialiseFuelFlowTables()
{
    FuelFlowTargetTable = NewTable(kFuelFlowTarget);
    StartFuelFlowTable = NewTable(kStartFuelFlowByN3);
    // TwoSpoolEngine builds its correction table from the same shared data, so an edit to that
    // data changes those engines too.
    FuelFlowCorrectionTable = NewTable(kSharedFuelFlowCorrection);
}

void Trent700Engine::InitialiseEgtTables()
{
    EgtTargetTable = NewTable(kSharedEgtTarget);
}

void Trent700Engine::InitialiseEprTables()
{
    EprTargetTable = NewTable(kEprTarget);
}

double Trent700Engine::GetN1StartRate(double n1, bool lit)
{
    // StepStart passes the plain fuel state as lit in SequenceInitial, but the full light-off
    // condition in SequenceFuelOn.
    return LookupTable(lit ? N1StartLitTable : N1StartUnlitTable, n1);
}

double Trent700Engine::GetN2StartRate(double n2, bool lit)
{
    return LookupTable(lit ? N2StartLitTable : N2StartUnlitTable, n2);
}

double Trent700Engine::GetN3StartRate(double n3, bool lit)
{
    return LookupTable(lit ? N3StartLitTable : N3StartUnlitTable, n3);
}
