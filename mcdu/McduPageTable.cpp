#include "mcdu/McduPageTable.h"

#include <cstdint>

namespace {

// Pages of the function keys DIR, PROG, PERF, INIT, F-PLN, SEC F-PLN, RAD NAV,
// FUEL PRED, MCDU MENU, AIRPORT and DATA (codes 1..11).
constexpr int kFunctionKeyPages[] = {3, 4, 53, 2, 26, 37, 23, 42, 12, 66, 14};
constexpr int kFunctionKeyCount = static_cast<int>(sizeof kFunctionKeyPages / sizeof kFunctionKeyPages[0]);

// zfw max, min; fuel max, min; CG max, min; gross weight max, min; taxi max, min; route reserve max, min.
constexpr WeightLimits kA330 = {182.0, 112.0, 111.0, 5.0, 35.0, 8.0, 251.0, 112.0, 4.0, 0.0, 20.0, 0.0};
constexpr WeightLimits kA320 = {80.0, 35.0, 21.0, 0.0, 45.0, 8.0, 99.9, 35.0, 4.490564462691974,
                                0.0,  11.0, 0.0};
constexpr WeightLimits kA320Fit11 = {80.0, 35.0, 21.0, 0.0, 45.0, 8.0, 99.9, 35.0, 4.082331329719976,
                                     0.0,  11.0, 0.0};
constexpr WeightLimits kA320Fit12 = {80.0, 35.0, 14.0, 0.0, 45.0, 8.0, 99.9, 35.0, 9.0, 0.0, 10.0, 0.0};

} // namespace

namespace McduPageTable {

int FunctionKeyPage(int functionKey)
{
    return functionKey >= 1 && functionKey <= kFunctionKeyCount ? kFunctionKeyPages[functionKey - 1] : -1;
}

WeightLimits A330Limits()
{
    return kA330;
}

WeightLimits A320Limits(int fit)
{
    if (fit == 11)
        return kA320Fit11;
    if (fit == 12)
        return kA320Fit12;
    return kA320;
}

void ApplyA340Limits(WeightLimits& limits)
{
    constexpr double kUnset = 1234124.0;
    limits.zfwMax = limits.zfwMin = kUnset;
    limits.fuelMax = limits.fuelMin = kUnset;
    limits.cgMax = limits.grossWeightMax = limits.taxiFuelMax = 35.0;
    limits.cgMin = limits.grossWeightMin = limits.taxiFuelMin = 8.0;
}

} // namespace McduPageTable
