#pragma once

#include "core/Lfi.h"

#include <array>
#include <iterator>

// The climb, descent and fuel-burn families of both table sets and the A330's
// engine fuel flows, in the four data files that tools/perfgen writes, and the record of one table as a set
// builds it. Rate tables hold seven altitude rows of six weights (ft/min);
// fuel-burn tables hold Mach rows of altitudes (kg/h per engine).
namespace PerformanceTableData {

// One table of a set: a 1-D table has no second axis.
struct TableRecord
{
    const LfiArray* axis1;
    const LfiArray* axis2;
    const LfiArray* data;
};

inline constexpr int kWeightCount = 6;
inline constexpr int kRateAltitudeCount = 7;
inline constexpr int kRateCellCount = kWeightCount * kRateAltitudeCount;
inline constexpr int kA330ClimbBands = 6;
inline constexpr int kA330DescentBands = 6;
inline constexpr int kA330FuelBurnBands = 7; // 120 to 240 t by 20 t
inline constexpr int kA330FuelAltitudeCount = 10;
inline constexpr int kA330FuelMachCount = 7;
inline constexpr int kA330FuelCellCount = kA330FuelAltitudeCount * kA330FuelMachCount;
inline constexpr int kA330EngineFlowTables = 2; // the climb limit, flight idle
inline constexpr int kEngineFlowSpeedCount = 6;
inline constexpr int kEngineFlowCellCount = kEngineFlowSpeedCount * kRateAltitudeCount;
inline constexpr int kA320ClimbBands = 3;
inline constexpr int kA320DescentBands = 4;
inline constexpr int kA320FuelBurnBands = 4;
inline constexpr int kA320FuelAltitudeCount = 5;
inline constexpr int kA320FuelMachCount = 4;
inline constexpr int kA320FuelCellCount = kA320FuelAltitudeCount * kA320FuelMachCount;

extern const double kA330Climb[kA330ClimbBands][kRateCellCount];
extern const double kA320Climb[kA320ClimbBands][kRateCellCount];
extern const double kA330Descent[kA330DescentBands][kRateCellCount];
extern const double kA320Descent[kA320DescentBands][kRateCellCount];
extern const double kA330FuelBurn[kA330FuelBurnBands][kA330FuelCellCount];
extern const double kA320FuelBurn[kA320FuelBurnBands][kA320FuelCellCount];
extern const double kA330EngineFlow[kA330EngineFlowTables][kEngineFlowCellCount];

extern const char kClimbRevision[];
extern const char kDescentRevision[];
extern const char kFuelBurnRevision[];
extern const char kEngineFlowRevision[];

// The tables given as they are, shared by both sets where the sets share values.
inline constexpr double kRateAltitudes[] = {0, 10000, 20000, 25000, 30000, 35000, 40000};
inline constexpr double kA330Weights[] = {40000, 80000, 100000, 150000, 200000, 250000};
inline constexpr double kA320Weights[] = {40000, 50000, 60000, 70000, 80000, 90000};
inline constexpr double kClimbSchedule[] = {318, 316, 312, 308, 305, 300};
inline constexpr double kA330FSpeed[] = {140, 150, 155, 160, 165, 180};
inline constexpr double kA330SSpeed[] = {170, 180, 190, 200, 205, 210};
inline constexpr double kA330GreenDot[] = {210, 212, 215, 218, 220, 225};
inline constexpr double kA320FSpeed[] = {117, 130, 143, 154, 167, 190};
inline constexpr double kA320SSpeed[] = {152, 170, 185, 200, 211, 215};
inline constexpr double kA320GreenDot[] = {170, 180, 190, 200, 210, 220};
inline constexpr double kSevenBreakpoints[] = {18, 17, 14, 13, 12, 11, 0};
inline constexpr double kAltitudesBy5000[] = {0, 5000, 10000, 15000, 20000, 25000, 30000, 35000, 40000};
inline constexpr double kTable5[] = {3, 2.8, 2.6, 2.5, 2.3, 2.2, 2, 1.9, 1.8};
inline constexpr double kCostIndexTenths[] = {0, 25, 50, 75, 100};
inline constexpr double kOptimumLevel[] = {
    290, 290, 290, 280, 280, 270, //
    310, 310, 300, 300, 300, 300, //
    350, 350, 345, 345, 340, 340, //
    370, 365, 355, 350, 350, 350, //
    390, 385, 370, 365, 360, 355,
};
inline constexpr double kMachAltitudes[] = {25000, 30000, 35000, 40000};
inline constexpr double kCruiseMach[] = {
    0.8,   0.78,  0.76,  0.75,  0.74, 0.73, //
    0.81,  0.8,   0.79,  0.78,  0.77, 0.76, //
    0.815, 0.812, 0.81,  0.8,   0.79, 0.78, //
    0.818, 0.815, 0.812, 0.805, 0.8,  0.795,
};
inline constexpr double kDescentMach[] = {
    0.66, 0.67, 0.68, 0.69, 0.7,  0.71, //
    0.67, 0.68, 0.69, 0.7,  0.71, 0.72, //
    0.68, 0.69, 0.7,  0.71, 0.72, 0.73, //
    0.69, 0.7,  0.71, 0.72, 0.73, 0.74,
};
inline constexpr double kConfigurationAngles[] = {0, 17, 22, 26, 32};
inline constexpr double kConfigurationSpeeds[] = {170, 140, 130, 120, 112};
inline constexpr double kA330FuelAltitudes[] = {10000, 15000, 20000, 25000, 29000,
                                               31000, 33000, 35000, 37000, 39000};
inline constexpr double kA330FuelMachs[] = {0.55, 0.65, 0.75, 0.79, 0.81, 0.83, 0.85};
inline constexpr double kEngineFlowSpeeds[] = {200, 250, 300, 350, 400, 450};
inline constexpr double kA320FuelAltitudes[] = {20000, 25000, 30000, 35000, 40000};
inline constexpr double kA320FuelMachs[] = {0.65, 0.7, 0.75, 0.8};
inline constexpr double kClimbCas[] = {220, 223, 225, 228, 232, 238};
inline constexpr double kCruiseCas[] = {230, 233, 235, 239, 240, 242};
inline constexpr double kDescentCas[] = {235, 240, 245, 248, 252, 262};

// Tables 4 and 6 are never looked up (their second axis falls, which no
// breakpoint search reads); they are filled linearly between the end values they are given: table 4 along its
// storage, table 6 along each row from the first row's ends to the last row's.
template <int N> constexpr std::array<double, N> LinearFill(double first, double last)
{
    std::array<double, N> values{};
    for (int i = 0; i < N; ++i) {
        values[i] = first + (last - first) * i / (N - 1);
    }
    return values;
}

template <int Columns, int Rows>
constexpr std::array<double, Columns * Rows> LinearFillRows(double firstRowStart, double firstRowEnd,
                                                            double lastRowStart, double lastRowEnd)
{
    std::array<double, Columns * Rows> values{};
    for (int j = 0; j < Rows; ++j) {
        const double start = firstRowStart + (lastRowStart - firstRowStart) * j / (Rows - 1);
        const double end = firstRowEnd + (lastRowEnd - firstRowEnd) * j / (Rows - 1);
        for (int i = 0; i < Columns; ++i) {
            values[i + Columns * j] = start + (end - start) * i / (Columns - 1);
        }
    }
    return values;
}

inline constexpr auto kTable4 = LinearFill<kRateCellCount>(18.0, 1.0);
inline constexpr auto kTable6 = LinearFillRows<kWeightCount, kRateAltitudeCount>(-1.8, -3.2, -1.2, -2.5);

// The breakpoint record of an array.
template <typename T> constexpr LfiArray Array(const T& values)
{
    return LfiArray{std::data(values), static_cast<int>(std::size(values))};
}

// The records of the arrays both sets share.
namespace Records {
inline constexpr LfiArray kSevenAxis = Array(kSevenBreakpoints);
inline constexpr LfiArray kAltitudeAxisBy5000 = Array(kAltitudesBy5000);
inline constexpr LfiArray kCostIndexAxis = Array(kCostIndexTenths);
inline constexpr LfiArray kMachAltitudeAxis = Array(kMachAltitudes);
inline constexpr LfiArray kRateAltitudeAxis = Array(kRateAltitudes);
inline constexpr LfiArray kConfigurationAxis = Array(kConfigurationAngles);
inline constexpr LfiArray kClimbSchedule = Array(PerformanceTableData::kClimbSchedule);
inline constexpr LfiArray kTable4 = Array(PerformanceTableData::kTable4);
inline constexpr LfiArray kTable5 = Array(PerformanceTableData::kTable5);
inline constexpr LfiArray kTable6 = Array(PerformanceTableData::kTable6);
inline constexpr LfiArray kOptimumLevel = Array(PerformanceTableData::kOptimumLevel);
inline constexpr LfiArray kCruiseMach = Array(PerformanceTableData::kCruiseMach);
inline constexpr LfiArray kDescentMach = Array(PerformanceTableData::kDescentMach);
inline constexpr LfiArray kConfigurationSpeeds = Array(PerformanceTableData::kConfigurationSpeeds);
inline constexpr LfiArray kClimbCas = Array(PerformanceTableData::kClimbCas);
inline constexpr LfiArray kCruiseCas = Array(PerformanceTableData::kCruiseCas);
inline constexpr LfiArray kDescentCas = Array(PerformanceTableData::kDescentCas);
} // namespace Records

} // namespace PerformanceTableData
