/*
 * Spot-checks the engine tables by building a lookup table from a data block and comparing one
 * reading per row with a known number. The rows cover breakpoints, points between them and points
 * past the end of an axis, where the edge value holds.
 */
#include "core/Table.h"
#include "engines/Cf6Tables.h"
#include "engines/Pw4000Tables.h"

#include <gtest/gtest.h>

namespace {

// One reading and its expected value. The data member is a reference, so a row must name a table
// that outlives the array.
struct Case
{
    const char* name;
    const EngineTableData& data;
    double x;
    double y;
    double expected;
};

double Look(const EngineTableData& data, double x, double y)
{
    // Built anew for each reading, so no reading depends on the one before. A second axis with a
    // count of zero marks a one-axis table, and y is then ignored.
    auto table = NewTable(data);
    return data.axis2.count == 0 ? table->Lookup(x) : table->Lookup2D(x, y);
}

} // namespace

TEST(TwoSpoolTables, give_their_values_on_and_between_breakpoints_and_hold_them_beyond_the_axes)
{
    // For example, 3.54 kg/s lies past the 3.5 end of the PW N1 axis and reads the held end value,
    // 102, with no extrapolation.
    const Case cases[] = {
        {"PW EPR at N1 0", Pw4000Tables::EprTarget, 0, 15, 1.0},
        {"PW EPR between 100 and 105", Pw4000Tables::EprTarget, 102, 15, 1.69},
        {"PW EPR beyond N1 105", Pw4000Tables::EprTarget, 120, -40, 1.75},
        {"PW N1 beyond 3.5 kg/s", Pw4000Tables::N1Target, 3.54, 0, 102},
        {"PW N1 between 0.2 and 0.3 kg/s", Pw4000Tables::N1Target, 0.25, 0, 36.5},
        {"PW N1 third row", Pw4000Tables::N1Target, 0.5, 1, 65.5},
        {"PW N2 at ratio 0", Pw4000Tables::N2Target, 0, 0, 56},
        {"PW N2 rows differ", Pw4000Tables::N2Target, 0.2, 0.5, 79},
        {"PW N2 beyond ratio 1", Pw4000Tables::N2Target, 1.3, 0, 101},
        {"PW fuel flow, lever 100 at 15 C", Pw4000Tables::FuelFlowTarget, 100, 15, 12000},
        {"PW fuel flow, lever 85 at 10 C", Pw4000Tables::FuelFlowTarget, 85, 10, 6775},
        {"PW fuel flow below -50 C", Pw4000Tables::FuelFlowTarget, 0, -60, 320},
        {"PW fuel flow above 30 C", Pw4000Tables::FuelFlowTarget, 90, 45, 8800},
        {"PW start fuel flow falls after 50 %", Pw4000Tables::StartFuelFlow, 55, 0, 450},
        {"PW start fuel flow beyond 70 %", Pw4000Tables::StartFuelFlow, 90, 0, 450},
        {"CF6 N1 beyond 3.5 kg/s", Cf6Tables::N1Target, 3.95, 0, 101},
        {"CF6 N1 at 0 kg/s", Cf6Tables::N1Target, 0, 0, 18},
        {"CF6 N2 at ratio 0.2, last row", Cf6Tables::N2Target, 0.2, 1, 82.5},
        {"CF6 N2 beyond ratio 1", Cf6Tables::N2Target, 1.1, 0, 104},
        {"CF6 fuel flow, lever 100 at 15 C", Cf6Tables::FuelFlowTarget, 100, 15, 13375},
        {"CF6 fuel flow, lever 70 at -30 C", Cf6Tables::FuelFlowTarget, 70, -30, 3600},
        {"CF6 start fuel flow at 45 %", Cf6Tables::StartFuelFlow, 45, 0, 300},
        {"EGT rise at 0", kSharedEgtTarget, 0, 0, 300},
        {"EGT rise between 0.2 and 0.4", kSharedEgtTarget, 0.3, 0, 640},
        {"EGT rise beyond 1.1", kSharedEgtTarget, 2.0, 0, 810},
        {"correction at sea level", kSharedFuelFlowCorrection, 1.225, 0, 1.0625},
        {"correction below 0", kSharedFuelFlowCorrection, -1, 0, 0.6},
        {"correction beyond 1.5", kSharedFuelFlowCorrection, 3, 0, 1.15},
    };
    for (const Case& c : cases) {
        // The tolerance allows for rounding in the interpolation. The streamed name tells which
        // row failed, and EXPECT lets the remaining rows run.
        EXPECT_NEAR(Look(c.data, c.x, c.y), c.expected, 1e-9) << c.name;
    }
}
