/*
 * Supplies the spool-acceleration and thrust tables for engine models, and the lookups through
 * which they read a table. The data are static constants, which meets NewTable's demand that they
 * outlive the Table built over them; the caller owns that Table.
 */
#include "engines/EngineModel.h"

#include "core/Table.h"
#include "engines/EngineTableData.h"

namespace {

constexpr char kBasicTablesRevision[] = "%Z% KW-P-0021-01 BasicTables.cpp $Revision: 1.3 $";

// Spool speed (%) -> acceleration rate (%/s), shared by N1 and N2.
constexpr double kSpoolSpeeds[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr double kSpoolRates[] = {6, 7, 9, 10, 11, 11.5, 13, 14, 14, 12};

// N1 demand (%) along a row, true airspeed (m/s) down the rows -> thrust / 1000.
constexpr double kThrustN1[] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr double kThrustAirspeeds[] = {0, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500};
// clang-format off
constexpr double kThrust[] = {
    1, 2, 5, 22, 50, 65, 95, 162, 245, 310, 320,
    1, 1, 4, 20, 45, 60, 90, 142, 205, 300, 310,
    1, 1, 3, 18, 40, 55, 80, 127, 195, 260, 270,
    1, 1, 2, 15, 20, 50, 75, 122, 175, 220, 250,
    1, 1, 1, 14, 15, 45, 60, 117, 170, 200, 240,
    1, 1, 1, 10, 11, 35, 55, 117, 165, 190, 230,
    1, 1, 1,  9, 10, 30, 45, 100, 145, 150, 210,
    1, 1, 1,  8,  9, 35, 40,  85, 125, 130, 200,
    1, 1, 1,  7,  8, 30, 30,  70, 100, 100, 180,
    1, 1, 1,  6,  7, 20, 20,  60,  90,  90, 160,
    1, 1, 1,  3,  4, 10, 10,  40,  80,  80, 100,
};
// clang-format on

constexpr EngineTableData kSpoolRateTable = LineTable(kSpoolSpeeds, kSpoolRates);
// N1 is the first axis and airspeed the second, so values run along N1 within each airspeed row:
// 50 % at 100 m/s is the sixth entry of the third row, 55.
constexpr EngineTableData kThrustTable = GridTable(kThrustN1, kThrustAirspeeds, kThrust);

} // namespace

std::unique_ptr<Table> EngineModel::MakeSpoolRateTable()
{
    return NewTable(kSpoolRateTable);
}

std::unique_ptr<Table> EngineModel::MakeThrustTable()
{
    return NewTable(kThrustTable);
}

// A model that has no such table gets 0.0 instead of a null dereference, so a missing table reads
// as a zero result.
double EngineModel::LookupTable(const std::unique_ptr<Table>& table, double x)
{
    return table ? table->Lookup(x) : 0.0;
}

double EngineModel::LookupTable(const std::unique_ptr<Table>& table, double x, double y)
{
    return table ? table->Lookup2D(x, y) : 0.0;
}
