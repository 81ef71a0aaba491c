/*
 * Builds the A320 set of performance tables for the look-ups inherited from
 * A330_PerformanceTables. The position of an entry in kRecords decides its table index, and
 * A320Layout tells the look-ups which indices form the climb, descent and fuel-burn families and
 * at which speed or weight each band stands. The constructor passes both to the base class, which
 * creates the tables, so the records, the A320Table indices and the layout must change together.
 */
#include "fmc/A320_PerformanceTables.h"

namespace {
// The A320's climb rates are taken at 0.8 of the tables.
constexpr double kClimbScale = 0.8;

namespace Data = PerformanceTableData;
using Data::Array;
using Data::TableRecord;
using namespace Data::Records;

constexpr LfiArray kWeightAxis = Array(Data::kA320Weights);
constexpr LfiArray kFuelAltitudeAxis = Array(Data::kA320FuelAltitudes);
constexpr LfiArray kFuelMachAxis = Array(Data::kA320FuelMachs);

constexpr LfiArray kFSpeed = Array(Data::kA320FSpeed);
constexpr LfiArray kSSpeed = Array(Data::kA320SSpeed);
constexpr LfiArray kGreenDot = Array(Data::kA320GreenDot);
constexpr LfiArray kClimb[] = {Array(Data::kA320Climb[0]), Array(Data::kA320Climb[1]),
                               Array(Data::kA320Climb[2])};
constexpr LfiArray kDescent[] = {Array(Data::kA320Descent[0]), Array(Data::kA320Descent[1]),
                                 Array(Data::kA320Descent[2]), Array(Data::kA320Descent[3])};
constexpr LfiArray kFuelBurn[] = {Array(Data::kA320FuelBurn[0]), Array(Data::kA320FuelBurn[1]),
                                  Array(Data::kA320FuelBurn[2]), Array(Data::kA320FuelBurn[3])};

// The first ten positions match the A330 set, so kGreenDot = 3 serves both. After them come climb
// at 10 to 12, descent at 13 to 16 and fuel burn at 18 to 21.
constexpr TableRecord kRecords[] = {
    {&kWeightAxis, nullptr, &kClimbSchedule},
    {&kWeightAxis, nullptr, &kFSpeed},
    {&kWeightAxis, nullptr, &kSSpeed},
    {&kWeightAxis, nullptr, &kGreenDot},
    {&kWeightAxis, &kSevenAxis, &kTable4},
    {&kAltitudeAxisBy5000, nullptr, &kTable5},
    {&kWeightAxis, &kSevenAxis, &kTable6},
    {&kWeightAxis, &kCostIndexAxis, &kOptimumLevel},
    {&kWeightAxis, &kMachAltitudeAxis, &kCruiseMach},
    {&kWeightAxis, &kMachAltitudeAxis, &kDescentMach},
    {&kWeightAxis, &kRateAltitudeAxis, &kClimb[0]},
    {&kWeightAxis, &kRateAltitudeAxis, &kClimb[1]},
    {&kWeightAxis, &kRateAltitudeAxis, &kClimb[2]},
    {&kWeightAxis, &kRateAltitudeAxis, &kDescent[0]},
    {&kWeightAxis, &kRateAltitudeAxis, &kDescent[1]},
    {&kWeightAxis, &kRateAltitudeAxis, &kDescent[2]},
    {&kWeightAxis, &kRateAltitudeAxis, &kDescent[3]},
    {&kConfigurationAxis, nullptr, &kConfigurationSpeeds},
    {&kFuelAltitudeAxis, &kFuelMachAxis, &kFuelBurn[0]},
    {&kFuelAltitudeAxis, &kFuelMachAxis, &kFuelBurn[1]},
    {&kFuelAltitudeAxis, &kFuelMachAxis, &kFuelBurn[2]},
    {&kFuelAltitudeAxis, &kFuelMachAxis, &kFuelBurn[3]},
    {&kWeightAxis, nullptr, &kClimbCas},
    {&kWeightAxis, nullptr, &kCruiseCas},
    {&kWeightAxis, nullptr, &kDescentCas},
};
// Catches a missing or extra record, but not two swapped ones, which still add up to 25.
static_assert(std::size(kRecords) == A320_PerformanceTables::kA320TableCount);

A330_PerformanceTables::Layout A320Layout()
{
    // The engine-flow indices stay at -1, so LookUpEngineFlow returns 0 for this set, and
    // fuelBurnScale stays at 1.0.
    A330_PerformanceTables::Layout layout;
    using T = A320_PerformanceTables;
    layout.climb = T::ContiguousBands(T::kA320FirstClimbRate, {250, 350, 450});
    layout.descent = T::ContiguousBands(T::kA320FirstDescentRate, {200, 250, 350, 450});
    // These bounds are tonnes, not knots: 75 t blends tables 19 and 20 half and half.
    layout.fuelBurn = T::ContiguousBands(T::kA320FirstFuelBurn, {60, 70, 80, 90});
    layout.climbScale = kClimbScale;
    // The default CAS indices, 27 to 29, lie beyond this set's 25 tables, so all three are
    // replaced.
    layout.climbCas = A320_PerformanceTables::kA320ClimbCas;
    layout.cruiseCas = A320_PerformanceTables::kA320CruiseCas;
    layout.descentCas = A320_PerformanceTables::kA320DescentCas;
    return layout;
}
} // namespace

A320_PerformanceTables::A320_PerformanceTables()
    : A330_PerformanceTables(A320Layout(), kRecords, static_cast<int>(std::size(kRecords)))
{
}
