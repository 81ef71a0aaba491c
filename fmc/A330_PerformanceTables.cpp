/*
 * Creates a set of performance tables from static records and answers the queries for rates,
 * speeds and fuel flow from it. A Layout says which table indices make up each family, and
 * LookUpBanded blends between the two tables whose bands enclose the speed or weight. The public
 * look-ups convert SI arguments to the units of the table axes, read the tables and convert or
 * scale the result. The layout and the records must agree, because most look-ups index the tables
 * directly, without the range check of GetTable.
 */
#include "fmc/A330_PerformanceTables.h"

#include "core/RevisionRegistry.h"
#include "core/Table.h"
#include "core/Units.h"

#include <algorithm>

namespace {
const char kSourceRevision[] = "%Z% KW-P-0001-02 ZZ-FMC-006 A330_PerformanceTables.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 ZZ-FMC-006 A330_PerformanceTables.h $Revision: 1.1 $";

// Turns feet per minute into metres per second: 1000 ft/min becomes about 5.08 m/s.
constexpr double kMpsPerFeetPerMinute = Units::kFootLegacy / 60.0;
// LookUpFuelBurn holds the Mach number to this range, so 0.30 is read as 0.40 and 0.90 as 0.86.
constexpr double kLowestFuelBurnMach = 0.4;
constexpr double kHighestFuelBurnMach = 0.86;
// Raises the A330 cruise fuel burn by 5 %; the engine-flow look-up does not use it.
constexpr double kFuelBurnScale = 1.05;

namespace Data = PerformanceTableData;
using Data::Array;
using Data::TableRecord;
using namespace Data::Records;

constexpr LfiArray kWeightAxis = Array(Data::kA330Weights);
constexpr LfiArray kFuelAltitudeAxis = Array(Data::kA330FuelAltitudes);
constexpr LfiArray kFuelMachAxis = Array(Data::kA330FuelMachs);
constexpr LfiArray kEngineFlowSpeedAxis = Array(Data::kEngineFlowSpeeds);
constexpr LfiArray kEngineFlow[] = {Array(Data::kA330EngineFlow[0]), Array(Data::kA330EngineFlow[1])};

constexpr LfiArray kFSpeed = Array(Data::kA330FSpeed);
constexpr LfiArray kSSpeed = Array(Data::kA330SSpeed);
constexpr LfiArray kGreenDot = Array(Data::kA330GreenDot);
constexpr LfiArray kClimb[] = {Array(Data::kA330Climb[0]), Array(Data::kA330Climb[1]),
                               Array(Data::kA330Climb[2]), Array(Data::kA330Climb[3]),
                               Array(Data::kA330Climb[4]), Array(Data::kA330Climb[5])};
constexpr LfiArray kDescent[] = {Array(Data::kA330Descent[0]), Array(Data::kA330Descent[1]),
                                 Array(Data::kA330Descent[2]), Array(Data::kA330Descent[3]),
                                 Array(Data::kA330Descent[4]), Array(Data::kA330Descent[5])};
// By weight band, 120 to 240 t.
constexpr LfiArray kFuelBurn[] = {Array(Data::kA330FuelBurn[0]), Array(Data::kA330FuelBurn[1]),
                                  Array(Data::kA330FuelBurn[2]), Array(Data::kA330FuelBurn[3]),
                                  Array(Data::kA330FuelBurn[4]), Array(Data::kA330FuelBurn[5]),
                                  Array(Data::kA330FuelBurn[6])};

// A record's position is its table index and must match A330Table. The fuel-burn family is split:
// the bands from 180 t up stand at 23 to 26, the three lighter ones at the end, at 32 to 34.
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
    {&kWeightAxis, &kRateAltitudeAxis, &kClimb[3]},
    {&kWeightAxis, &kRateAltitudeAxis, &kClimb[4]},
    {&kWeightAxis, &kRateAltitudeAxis, &kClimb[5]},
    {&kWeightAxis, &kRateAltitudeAxis, &kDescent[0]},
    {&kWeightAxis, &kRateAltitudeAxis, &kDescent[1]},
    {&kWeightAxis, &kRateAltitudeAxis, &kDescent[2]},
    {&kWeightAxis, &kRateAltitudeAxis, &kDescent[3]},
    {&kWeightAxis, &kRateAltitudeAxis, &kDescent[4]},
    {&kWeightAxis, &kRateAltitudeAxis, &kDescent[5]},
    {&kConfigurationAxis, nullptr, &kConfigurationSpeeds},
    {&kFuelAltitudeAxis, &kFuelMachAxis, &kFuelBurn[3]},
    {&kFuelAltitudeAxis, &kFuelMachAxis, &kFuelBurn[4]},
    {&kFuelAltitudeAxis, &kFuelMachAxis, &kFuelBurn[5]},
    {&kFuelAltitudeAxis, &kFuelMachAxis, &kFuelBurn[6]},
    {&kWeightAxis, nullptr, &kClimbCas},
    {&kWeightAxis, nullptr, &kCruiseCas},
    {&kWeightAxis, nullptr, &kDescentCas},
    {&kEngineFlowSpeedAxis, &kRateAltitudeAxis, &kEngineFlow[0]},
    {&kEngineFlowSpeedAxis, &kRateAltitudeAxis, &kEngineFlow[1]},
    {&kFuelAltitudeAxis, &kFuelMachAxis, &kFuelBurn[0]},
    {&kFuelAltitudeAxis, &kFuelMachAxis, &kFuelBurn[1]},
    {&kFuelAltitudeAxis, &kFuelMachAxis, &kFuelBurn[2]},
};
// Checks the number of records only; their order has to be kept by hand.
static_assert(std::size(kRecords) == A330_PerformanceTables::kA330TableCount);

A330_PerformanceTables::Layout A330Layout()
{
    A330_PerformanceTables::Layout layout;
    using T = A330_PerformanceTables;
    layout.climb = T::ContiguousBands(T::kFirstClimbRate, {200, 250, 300, 350, 400, 450});
    layout.descent = T::ContiguousBands(T::kFirstDescentRate, {200, 250, 300, 350, 400, 450});
    const int light = T::kFirstLightFuelBurn;
    const int heavy = T::kFirstFuelBurn;
    // Joins the two parts of the fuel-burn family into one rising list of bounds. The tables run
    // 32, 33, 34, 23, 24, 25, 26, so 170 t blends table 34 (160 t) with table 23 (180 t).
    // ContiguousBands cannot express this jump in the indices.
    layout.fuelBurn = {7,
                       {120, 140, 160, 180, 200, 220, 240},
                       {light, light + 1, light + 2, heavy, heavy + 1, heavy + 2, heavy + 3}};
    layout.fuelBurnScale = kFuelBurnScale;
    layout.climbLimitFlow = A330_PerformanceTables::kClimbLimitFlow;
    layout.flightIdleFlow = A330_PerformanceTables::kFlightIdleFlow;
    return layout;
}
} // namespace

void A330_PerformanceTables::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "A330_PerformanceTables Class ",
                          {kSourceRevision, kHeaderRevision, PerformanceTableData::kClimbRevision,
                           PerformanceTableData::kDescentRevision, PerformanceTableData::kFuelBurnRevision,
                           PerformanceTableData::kEngineFlowRevision});
}

A330_PerformanceTables::A330_PerformanceTables()
    : A330_PerformanceTables(A330Layout(), kRecords, static_cast<int>(std::size(kRecords)))
{
}

// The layout's indices must lie below count, since the banded, green-dot and CAS look-ups read
// their tables unchecked.
A330_PerformanceTables::A330_PerformanceTables(const Layout& layout, const TableRecord* records, int count)
    : layout_(layout)
{
    CreateTables(records, count);
}

A330_PerformanceTables::~A330_PerformanceTables()
{
    DeleteTables();
}

void A330_PerformanceTables::CreateTables(const TableRecord* records, int count)
{
    // Records beyond kMaxTables are ignored, and a negative count gives an empty set.
    count_ = std::clamp(count, 0, kMaxTables);
    for (int i = 0; i < count_; ++i) {
        const TableRecord& record = records[i];
        // A record without a second axis becomes a one-dimensional table, to be read with Lookup;
        // the others are read with Lookup2D.
        tables_[i] = record.axis2 != nullptr ? new Table(record.axis1, record.axis2, record.data)
                                             : new Table(record.axis1, record.data);
    }
}

void A330_PerformanceTables::DeleteTables()
{
    // Walks the whole array, not just count_ entries; unused slots are null, and deleting null
    // does nothing. Clearing the pointers and the count makes GetTable return null afterwards.
    for (Table*& table : tables_) {
        delete table;
        table = nullptr;
    }
    count_ = 0;
}

// The set keeps ownership of the table, so the pointer is valid only while the set exists.
Table* A330_PerformanceTables::GetTable(int index) const
{
    if (index < 0 || index >= count_) {
        return nullptr;
    }
    return tables_[index];
}

// Gives band n the table first + n: first = 16 with six bounds yields tables 16 to 21. Bounds past
// kMaxBands are dropped. The bounds must rise strictly, as LookUpBanded divides by the gap between
// neighbours.
A330_PerformanceTables::Bands A330_PerformanceTables::ContiguousBands(int first,
                                                                      std::initializer_list<double> bounds)
{
    Bands bands;
    for (double bound : bounds) {
        if (bands.count == kMaxBands) {
            break;
        }
        bands.bounds[bands.count] = bound;
        bands.tables[bands.count] = first + bands.count;
        ++bands.count;
    }
    return bands;
}

// Speed is the banding value, which for fuel burn is a weight in tonnes; x and y go to the tables'
// first and second axes. Below the first band and above the last the end table is used alone,
// without extrapolating between bands.
double A330_PerformanceTables::LookUpBanded(const Bands& bands, double speed, double x, double y) const
{
    const int last = std::min(bands.count, kMaxBands) - 1;
    if (last < 0) {
        return 0.0;
    }
    if (speed < bands.bounds[0]) {
        return tables_[bands.tables[0]]->Lookup2D(x, y);
    }
    for (int i = 0; i < last; ++i) {
        // The first upper bound above the speed picks the pair. At 225 kt in the A330 climb family
        // that is 200 and 250, so blend is 25 / 50 = 0.5 and the result is the mean of tables 10
        // and 11.
        if (speed < bands.bounds[i + 1]) {
            const double width = bands.bounds[i + 1] - bands.bounds[i];
            const double blend = std::clamp((speed - bands.bounds[i]) / width, 0.0, 1.0);
            const double lower = tables_[bands.tables[i]]->Lookup2D(x, y);
            const double upper = tables_[bands.tables[i + 1]]->Lookup2D(x, y);
            return lower + (upper - lower) * blend;
        }
    }
    // At or above the last band, and a speed that is not a number.
    return tables_[bands.tables[last]]->Lookup2D(x, y);
}

double A330_PerformanceTables::LookUpClimb(const Query& query) const
{
    const double knots = query.trueAirspeed * Units::kKnotsPerMpsLegacy;
    const double feet = query.altitude * Units::kFeetPerMetreLegacy;
    // Mass stays in kilograms for the weight axis. With the A320's scale of 0.8, a table value of
    // 2000 ft/min becomes 1600 ft/min, about 8.1 m/s.
    const double value = LookUpBanded(layout_.climb, knots, query.mass, feet) * layout_.climbScale;
    return value * query.factor * kMpsPerFeetPerMinute;
}

double A330_PerformanceTables::LookUpDescent(const Query& query) const
{
    const double knots = query.trueAirspeed * Units::kKnotsPerMpsLegacy;
    const double feet = query.altitude * Units::kFeetPerMetreLegacy;
    // Descent has no scale of its own in the layout; only the query's factor adjusts it.
    const double value = LookUpBanded(layout_.descent, knots, query.mass, feet);
    return value * query.factor * kMpsPerFeetPerMinute;
}

double A330_PerformanceTables::LookUpFuelBurn(double weightKg, double altitudeM, double mach) const
{
    // The fuel-burn bounds are in tonnes, while the weight axes of the other tables take
    // kilograms.
    const double tonnes = weightKg / 1000.0;
    const double clampedMach = std::clamp(mach, kLowestFuelBurnMach, kHighestFuelBurnMach);
    const double feet = altitudeM * Units::kFeetPerMetreLegacy;
    // Altitude comes first and Mach second, in the order of the axes in the fuel-burn records.
    const double perEngine = LookUpBanded(layout_.fuelBurn, tonnes, feet, clampedMach);
    // The tables hold one engine's flow per hour. A value of 2500 kg/h gives 2 * 2500 / 3600 =
    // 1.39 kg/s, and 1.46 kg/s after the A330's scale of 1.05.
    return 2.0 * perEngine / 3600.0 * layout_.fuelBurnScale;
}

double A330_PerformanceTables::LookUpEngineFlow(bool climbLimit, double altitudeM, double trueAirspeed) const
{
    // Goes through GetTable because the index may be -1, which yields null and a flow of 0.
    Table* table = GetTable(climbLimit ? layout_.climbLimitFlow : layout_.flightIdleFlow);
    if (!table) {
        return 0.0;
    }
    // Here speed is the first axis and altitude the second, unlike in the fuel-burn tables.
    const double perEngine =
        table->Lookup2D(trueAirspeed * Units::kKnotsPerMpsLegacy, altitudeM * Units::kFeetPerMetreLegacy);
    return 2.0 * perEngine / 3600.0;
}

double A330_PerformanceTables::GetGreenDotSpeed(double weightKg) const
{
    // The table is in knots and the result in m/s, whereas the three CAS look-ups below return the
    // table's knots unchanged.
    return tables_[layout_.greenDot]->Lookup(weightKg) * Units::kKnotLegacy;
}

double A330_PerformanceTables::LookUpClimbCas(double weightKg) const
{
    return tables_[layout_.climbCas]->Lookup(weightKg);
}

double A330_PerformanceTables::LookUpCruiseCas(double weightKg) const
{
    return tables_[layout_.cruiseCas]->Lookup(weightKg);
}

double A330_PerformanceTables::LookUpDescentCas(double weightKg) const
{
    return tables_[layout_.descentCas]->Lookup(weightKg);
}
