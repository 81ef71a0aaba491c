/*
 * Checks the A330 and A320 table sets in two stages: first the cells as stored, then the look-ups
 * that combine several tables. The Look helpers read one table by its number, and the later tests
 * build their expected climb, descent and fuel figures from those raw readings, so a wrong cell
 * shows up in the tests of given values and a wrong blend in the tests after them. The same
 * quantity can sit under different numbers in the two sets, so each case carries a set number
 * beside the table index. Cells without a given value are checked for sign, finiteness and trend
 * instead.
 */
#include "fmc/A320_PerformanceTables.h"
#include "fmc/A330_PerformanceTables.h"

#include "core/Table.h"
#include "core/Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// The rate tables are in ft/min while LookUpClimb and LookUpDescent return m/s, so each expected
// rate is multiplied by this: 9200 ft/min is about 46.7 m/s.
constexpr double kRateUnit = Units::kFootLegacy / 60.0; // m/s per ft/min

// First-axis breakpoints in kg, six per set. The value lists in the cases below pair with them by
// position, so adding or reordering a weight here shifts every expected value.
const std::vector<double> kA330Weights = {40000, 80000, 100000, 150000, 200000, 250000};
const std::vector<double> kA320Weights = {40000, 50000, 60000, 70000, 80000, 90000};
// Second-axis breakpoints of the climb and descent tables, in feet. The first and last rows are
// given values; the rows between them come from the generator.
const std::vector<double> kRateAltitudes = {0, 10000, 20000, 25000, 30000, 35000, 40000};

// A missing table gives NAN, which equals nothing, so the comparison fails with a message instead
// of the test crashing on a null pointer.
double Look(const A330_PerformanceTables& set, int index, double x)
{
    Table* table = set.GetTable(index);
    return table != nullptr ? table->Lookup(x) : NAN;
}

// x runs along the first axis and y along the second: weight then altitude for the rate tables,
// but altitude then Mach for the fuel burn tables. Swapped arguments would still return a number,
// because values outside the axes are held at the ends.
double Look(const A330_PerformanceTables& set, int index, double x, double y)
{
    Table* table = set.GetTable(index);
    return table != nullptr ? table->Lookup2D(x, y) : NAN;
}

// A query in the look-ups' own units.
A330_PerformanceTables::Query At(double feet, double knots, double kg)
{
    // The factor stays at its default, which the blend test relies on to leave the rate unscaled.
    A330_PerformanceTables::Query q;
    q.altitude = feet / Units::kFeetPerMetreLegacy;
    q.trueAirspeed = knots / Units::kKnotsPerMpsLegacy;
    q.mass = kg;
    return q;
}

// Every given value of a 1-D weight table, on its breakpoints.
struct OneDimensional
{
    int set; // 0 A330, 1 A320
    int index;
    // One value per entry of Weights(set), in the same order.
    std::vector<double> values;
};

// One given row of a 2-D table: the row's second-axis value and the values over the first axis.
struct GivenRow
{
    int set;
    int index;
    // Its unit depends on the table: tenths of the cost index for table 7, feet for the rate
    // tables, Mach for fuel burn.
    double row;
    std::vector<double> values;
};

// Holds one object of each set, built afresh for every test, and maps the set number of a case to
// its object and its weight axis.
class PerformanceTables : public ::testing::Test
{
protected:
    const A330_PerformanceTables& Set(int set) const
    {
        // The cast gives both arms the same type, so the result is a reference to the member
        // itself and not a copy. Any number other than 0 selects the A320.
        return set == 0 ? a330 : static_cast<const A330_PerformanceTables&>(a320);
    }
    const std::vector<double>& Weights(int set) const { return set == 0 ? kA330Weights : kA320Weights; }

    A330_PerformanceTables a330;
    A320_PerformanceTables a320;
};

// Valid indices run from 0 to the count less one. An index of -1 or one equal to the count must
// give a null pointer, which is what the Look helpers test for.
TEST_F(PerformanceTables, sets_hold_their_tables_in_order_and_nothing_past_them)
{
    // The A330 set adds the engine's climb-limit and flight-idle flows and the fuel burn of the
    // 120, 140 and 160 t bands after the given tables.
    EXPECT_EQ(a330.GetTableCount(), 35);
    EXPECT_EQ(a320.GetTableCount(), 25);
    for (int i = 0; i < 35; ++i) {
        EXPECT_NE(a330.GetTable(i), nullptr) << i;
    }
    EXPECT_EQ(a330.GetTable(-1), nullptr);
    EXPECT_EQ(a330.GetTable(35), nullptr);
    EXPECT_NE(a320.GetTable(24), nullptr);
    EXPECT_EQ(a320.GetTable(25), nullptr);
    // Table 0 is the climb schedule, not a characteristic speed: about 300 kt.
    EXPECT_DOUBLE_EQ(Look(a330, 0, 250000), 300.0);
    // These named indices must reach the tables that end in 180 and 210 at 250 t, the values
    // listed for tables 1 and 2 in the next test.
    EXPECT_DOUBLE_EQ(Look(a330, A330_PerformanceTables::kFSpeed, 250000), 180.0);
    EXPECT_DOUBLE_EQ(Look(a330, A330_PerformanceTables::kSSpeed, 250000), 210.0);
}

TEST_F(PerformanceTables, one_dimensional_tables_hold_the_given_values)
{
    // The A330's tables 27 to 29 and the A320's 22 to 24 list the same speeds, but over different
    // weights: 228 belongs to 150 t in one set and to 70 t in the other.
    const std::vector<OneDimensional> cases = {
        {0, 0, {318, 316, 312, 308, 305, 300}},  {0, 1, {140, 150, 155, 160, 165, 180}},
        {0, 2, {170, 180, 190, 200, 205, 210}},  {0, 3, {210, 212, 215, 218, 220, 225}},
        {0, 27, {220, 223, 225, 228, 232, 238}}, {0, 28, {230, 233, 235, 239, 240, 242}},
        {0, 29, {235, 240, 245, 248, 252, 262}}, {1, 0, {318, 316, 312, 308, 305, 300}},
        {1, 1, {117, 130, 143, 154, 167, 190}},  {1, 2, {152, 170, 185, 200, 211, 215}},
        {1, 3, {170, 180, 190, 200, 210, 220}},  {1, 22, {220, 223, 225, 228, 232, 238}},
        {1, 23, {230, 233, 235, 239, 240, 242}}, {1, 24, {235, 240, 245, 248, 252, 262}},
    };
    for (const OneDimensional& c : cases) {
        const std::vector<double>& w = Weights(c.set);
        for (size_t i = 0; i < w.size(); ++i) {
            EXPECT_DOUBLE_EQ(Look(Set(c.set), c.index, w[i]), c.values[i]) << c.set << " table " << c.index;
        }
        // Held at both ends; halfway between breakpoints is the mean.
        EXPECT_DOUBLE_EQ(Look(Set(c.set), c.index, 0.0), c.values.front()) << c.index;
        EXPECT_DOUBLE_EQ(Look(Set(c.set), c.index, 1e6), c.values.back()) << c.index;
        // For A330 table 1 this asks at 90 t, between 80 and 100 t, and expects (150 + 155) / 2 =
        // 152.5.
        EXPECT_DOUBLE_EQ(Look(Set(c.set), c.index, (w[1] + w[2]) / 2), (c.values[1] + c.values[2]) / 2)
            << c.index;
    }
    const std::vector<double> altitudes = {0, 5000, 10000, 15000, 20000, 25000, 30000, 35000, 40000};
    const std::vector<double> table5 = {3, 2.8, 2.6, 2.5, 2.3, 2.2, 2, 1.9, 1.8};
    const std::vector<double> angles = {0, 17, 22, 26, 32};
    const std::vector<double> table22 = {170, 140, 130, 120, 112};
    for (int set = 0; set < 2; ++set) {
        for (size_t i = 0; i < altitudes.size(); ++i) {
            EXPECT_DOUBLE_EQ(Look(Set(set), 5, altitudes[i]), table5[i]);
        }
        for (size_t i = 0; i < angles.size(); ++i) {
            // The same table has number 22 in the A330 set and 17 in the A320 set.
            EXPECT_DOUBLE_EQ(Look(Set(set), set == 0 ? 22 : 17, angles[i]), table22[i]);
        }
    }
    // 24 lies halfway between the breakpoints 22 and 26, so the result is the mean of 130 and 120.
    EXPECT_DOUBLE_EQ(Look(a330, 22, 24.0), 125.0);
}

TEST_F(PerformanceTables, two_dimensional_tables_hold_the_given_rows)
{
    // The values are compared exactly as given, even where a row does not run smoothly: A330 table
    // 10 goes 4800, 9200, 4800 at 0 ft. Later checks use that 9200 cell again.
    const std::vector<GivenRow> rows = {
        {0, 7, 0, {290, 290, 290, 280, 280, 270}},
        {0, 7, 25, {310, 310, 300, 300, 300, 300}},
        {0, 7, 50, {350, 350, 345, 345, 340, 340}},
        {0, 7, 75, {370, 365, 355, 350, 350, 350}},
        {0, 7, 100, {390, 385, 370, 365, 360, 355}},
        {0, 8, 25000, {0.8, 0.78, 0.76, 0.75, 0.74, 0.73}},
        {0, 8, 30000, {0.81, 0.8, 0.79, 0.78, 0.77, 0.76}},
        {0, 8, 35000, {0.815, 0.812, 0.81, 0.8, 0.79, 0.78}},
        {0, 8, 40000, {0.818, 0.815, 0.812, 0.805, 0.8, 0.795}},
        {0, 9, 25000, {0.66, 0.67, 0.68, 0.69, 0.7, 0.71}},
        {0, 9, 30000, {0.67, 0.68, 0.69, 0.7, 0.71, 0.72}},
        {0, 9, 35000, {0.68, 0.69, 0.7, 0.71, 0.72, 0.73}},
        {0, 9, 40000, {0.69, 0.7, 0.71, 0.72, 0.73, 0.74}},
        {0, 10, 0, {6000, 4800, 9200, 4800, 4300, 1800}},
        {0, 10, 40000, {600, 400, 300, 200, 100, 50}},
        {0, 15, 0, {3200, 3000, 9000, 8000, 6000, 3500}},
        {0, 15, 40000, {2000, 1800, 1600, 1100, 100, 50}},
        {0, 16, 0, {1000, 1000, 1000, 1000, 1000, 1000}},
        {0, 16, 40000, {1800, 2000, 1800, 2200, 2200, 2200}},
        {0, 21, 0, {3200, 3000, 2000, 1800, 1900, 1600}},
        {0, 21, 40000, {2000, 1800, 2450, 2150, 2200, 1800}},
        {1, 7, 50, {350, 350, 345, 345, 340, 340}},
        {1, 8, 35000, {0.815, 0.812, 0.81, 0.8, 0.79, 0.78}},
        {1, 9, 40000, {0.69, 0.7, 0.71, 0.72, 0.73, 0.74}},
        {1, 10, 0, {7000, 6000, 4200, 3800, 3000, 2800}},
        {1, 13, 0, {1000, 1200, 1500, 1800, 2000, 2000}},
    };
    for (const GivenRow& r : rows) {
        const std::vector<double>& w = Weights(r.set);
        for (size_t i = 0; i < w.size(); ++i) {
            EXPECT_DOUBLE_EQ(Look(Set(r.set), r.index, w[i], r.row), r.values[i])
                << r.set << " table " << r.index << " row " << r.row << " column " << i;
        }
    }
    // Between the weights of a given row: table 10 at 90 t and 0 ft is the mean of 4800 and 9200.
    EXPECT_DOUBLE_EQ(Look(a330, 10, 90000, 0), 7000.0);
    // 45 t is halfway between 40 and 50 t, so the mean of 1000 and 1200.
    EXPECT_DOUBLE_EQ(Look(a320, 13, 45000, 0), 1100.0);
    // Between breakpoints on both axes: table 7 at 175 t and CI/10 = 62.5 is the mean of four cells.
    EXPECT_DOUBLE_EQ(Look(a330, 7, 175000, 62.5), (345 + 340 + 350 + 350) / 4.0);
    // Above the last weight and the last altitude the last row and column hold.
    EXPECT_DOUBLE_EQ(Look(a330, 10, 400000, 50000), 50.0);
    EXPECT_DOUBLE_EQ(Look(a330, 21, 300000, 45000), 1800.0);
    EXPECT_DOUBLE_EQ(Look(a330, 8, 300000, 45000), 0.795);
}

TEST_F(PerformanceTables, fuel_burn_tables_hold_the_given_rows)
{
    // Here altitude in feet is the first axis and Mach the second, unlike the rate tables, where
    // altitude is the second.
    const std::vector<double> a330Altitudes = {29000, 31000, 33000, 35000, 37000, 39000};
    const std::vector<GivenRow> a330Rows = {
        {0, 23, 0.75, {2988, 2627, 2622, 2651, 2692, 2872}},
        {0, 23, 0.85, {3174, 3015, 2871, 2764, 3100, 2792}},
        {0, 26, 0.75, {3785, 3745, 3919, 3890, 4100, 3600}},
    };
    for (const GivenRow& r : a330Rows) {
        for (size_t i = 0; i < a330Altitudes.size(); ++i) {
            EXPECT_DOUBLE_EQ(Look(a330, r.index, a330Altitudes[i], r.row), r.values[i])
                << r.index << " " << i;
        }
    }
    const std::vector<double> a320Altitudes = {20000, 25000, 30000, 35000, 40000};
    const std::vector<double> machs = {0.65, 0.7, 0.75, 0.8};
    const double a320Values[4][5] = {{1400, 1300, 1200, 1100, 1100},
                                     {1500, 1600, 1400, 1200, 1100},
                                     {1600, 1500, 1400, 1200, 1100},
                                     {1700, 1600, 1500, 1300, 1400}};
    // All four A320 weight bands hold this same grid, with one line per Mach and one column per
    // altitude.
    for (int table = 18; table <= 21; ++table) {
        for (size_t j = 0; j < machs.size(); ++j) {
            for (size_t i = 0; i < a320Altitudes.size(); ++i) {
                EXPECT_DOUBLE_EQ(Look(a320, table, a320Altitudes[i], machs[j]), a320Values[j][i])
                    << table << " " << j << " " << i;
            }
        }
    }
}

TEST(PerformanceTableData, tables_four_and_six_run_linearly_between_their_end_values)
{
    // Their second axis falls (18 ... 0), so no look-up can read them: check the stored values.
    namespace Data = PerformanceTableData;
    // 42 values are 6 columns by 7 rows. Table 4 falls evenly through all of them in storage
    // order, from 18 to 1 in 41 steps of 17/41.
    ASSERT_EQ(Data::kTable4.size(), 42u);
    EXPECT_DOUBLE_EQ(Data::kTable4.front(), 18.0);
    EXPECT_DOUBLE_EQ(Data::kTable4.back(), 1.0);
    EXPECT_NEAR(Data::kTable4[20], 18.0 - 17.0 * 20 / 41, 1e-12);
    for (size_t k = 1; k < Data::kTable4.size(); ++k) {
        EXPECT_NEAR(Data::kTable4[k - 1] - Data::kTable4[k], 17.0 / 41, 1e-12) << k;
    }
    ASSERT_EQ(Data::kTable6.size(), 42u);
    // Row j, column i is element i + 6 j.
    EXPECT_DOUBLE_EQ(Data::kTable6[0], -1.8);
    // Elements 0 to 5 are the first row and 36 to 41 the last, so these four checks fix the
    // corners of the grid.
    EXPECT_DOUBLE_EQ(Data::kTable6[5], -3.2);
    EXPECT_DOUBLE_EQ(Data::kTable6[36], -1.2);
    EXPECT_DOUBLE_EQ(Data::kTable6[41], -2.5);
    // The middle row runs from -1.5 to -2.85 in equal steps.
    EXPECT_NEAR(Data::kTable6[18], -1.5, 1e-12);
    EXPECT_NEAR(Data::kTable6[23], -2.85, 1e-12);
    // Row 3 starts at element 18, and its ends are the means of the corner values: (-1.8 - 1.2) /
    // 2 = -1.5 and (-3.2 - 2.5) / 2 = -2.85. Element 20 is two fifths of the way along, at -2.04.
    EXPECT_NEAR(Data::kTable6[20], -1.5 + (-2.85 + 1.5) * 2 / 5, 1e-12);
    // Both sets build them.
    EXPECT_DOUBLE_EQ(Look(A320_PerformanceTables(), 4, 40000, 18), 18.0);
}

// Each rate table stands for one speed, and a speed between two of them mixes their readings
// linearly. Outside the first and last speed the end table is used alone, shown in the cases by
// equal lower and upper numbers.
TEST_F(PerformanceTables, climb_and_descent_blend_the_speed_bands)
{
    struct Case
    {
        int set;
        bool climb;
        double knots;
        int lower;
        int upper;
        double blend;
    };
    // The A330 cases fit tables 50 kt apart from 200 to 450 kt: 430 kt is 30/50 = 0.6 of the way
    // from table 14 to 15. The A320 descent cases fit 200, 250, 350 and 450 kt, so 275 kt is
    // 25/100 = 0.25 from table 14 to 15.
    const std::vector<Case> cases = {
        {0, true, 275, 11, 12, 0.5},  {0, true, 180, 10, 10, 0.0},   {0, true, 500, 15, 15, 0.0},
        {0, true, 200, 10, 11, 0.0},  {0, true, 450, 15, 15, 0.0},   {0, true, 430, 14, 15, 0.6},
        {0, false, 275, 17, 18, 0.5}, {0, false, 150, 16, 16, 0.0},  {0, false, 460, 21, 21, 0.0},
        {1, true, 300, 10, 11, 0.5},  {1, true, 240, 10, 10, 0.0},   {1, true, 475, 12, 12, 0.0},
        {1, false, 225, 13, 14, 0.5}, {1, false, 275, 14, 15, 0.25}, {1, false, 400, 15, 16, 0.5},
        {1, false, 460, 16, 16, 0.0},
    };
    const double weight = 175000;
    // Between the 20000 and 25000 ft rows, as the weights are between columns, so the look-up has
    // to interpolate inside both tables before it blends them.
    const double feet = 22500;
    for (const Case& c : cases) {
        const A330_PerformanceTables& set = Set(c.set);
        const double w = c.set == 0 ? weight : 65000;
        const double lower = Look(set, c.lower, w, feet);
        const double upper = Look(set, c.upper, w, feet);
        double expected = (lower + (upper - lower) * c.blend) * kRateUnit;
        A330_PerformanceTables::Query q = At(feet, c.knots, w);
        if (c.climb) {
            if (c.set == 1) {
                // The A320 set reduces its climb rates to 80 percent of the table; its descent
                // rates are taken as they stand.
                expected *= 0.8;
            }
            EXPECT_NEAR(set.LookUpClimb(q), expected, 1e-9) << c.set << " " << c.knots;
        } else {
            EXPECT_NEAR(set.LookUpDescent(q), expected, 1e-9) << c.set << " " << c.knots;
        }
    }
    // The query's factor scales the result.
    A330_PerformanceTables::Query q = At(feet, 275, weight);
    const double once = a330.LookUpClimb(q);
    q.factor = 0.5;
    EXPECT_NEAR(a330.LookUpClimb(q), once / 2, 1e-12);
    // A given cell in m/s: table 10 at 0 ft and 100 t is 9200 ft/min.
    EXPECT_NEAR(a330.LookUpClimb(At(0, 190, 100000)), 9200 * kRateUnit, 1e-9);
}

TEST_F(PerformanceTables, fuel_burn_blends_the_weight_bands_for_both_engines)
{
    struct Case
    {
        int set;
        double tonnes;
        int lower;
        int upper;
        double blend;
    };
    // Table numbers do not follow the weight order in the A330 set: 32, 33 and 34 come before 23
    // to 26. The cases fit bands 20 t apart from 120 t, so 170 t is halfway from 34 to 23 and 185
    // t is 5/20 = 0.25 from 23 to 24. The A320 cases fit 10 t steps from 60 t.
    const std::vector<Case> cases = {
        {0, 210, 24, 25, 0.5}, {0, 170, 34, 23, 0.5}, {0, 185, 23, 24, 0.25}, {0, 130, 32, 33, 0.5},
        {0, 150, 33, 34, 0.5}, {0, 100, 32, 32, 0.0}, {0, 260, 26, 26, 0.0},  {0, 240, 26, 26, 0.0},
        {1, 65, 18, 19, 0.5},  {1, 50, 18, 18, 0.0},  {1, 87, 20, 21, 0.7},   {1, 95, 21, 21, 0.0},
    };
    for (const Case& c : cases) {
        const A330_PerformanceTables& set = Set(c.set);
        const double feet = c.set == 0 ? 34000 : 32500;
        const double mach = c.set == 0 ? 0.8 : 0.72;
        const double lower = Look(set, c.lower, feet, mach);
        const double upper = Look(set, c.upper, feet, mach);
        const double scale = c.set == 0 ? 1.05 : 1.0;
        // The tables give one engine's flow per hour; the look-up returns both engines' flow per
        // second. The A330 set adds 5 percent, the A320 set nothing.
        const double expected = 2.0 * (lower + (upper - lower) * c.blend) / 3600.0 * scale;
        EXPECT_NEAR(set.LookUpFuelBurn(c.tonnes * 1000, feet / Units::kFeetPerMetreLegacy, mach), expected,
                    1e-12)
            << c.set << " " << c.tonnes;
    }
    // Below 0.4 the Mach is taken as 0.4 and the table holds its first row; above 0.86 as 0.86.
    const double feet = 33000;
    // 180 t falls on table 23 alone, so no neighbouring band enters the expected value.
    EXPECT_NEAR(a330.LookUpFuelBurn(180000, feet / Units::kFeetPerMetreLegacy, 0.2),
                2.0 * Look(a330, 23, feet, 0.55) / 3600.0 * 1.05, 1e-12);
    // 2871 is table 23's cell at 33000 ft and Mach 0.85, its last row, which also holds for 0.86.
    EXPECT_NEAR(a330.LookUpFuelBurn(180000, feet / Units::kFeetPerMetreLegacy, 0.9),
                2.0 * 2871 / 3600.0 * 1.05, 1e-12);
    EXPECT_NEAR(a320.LookUpFuelBurn(60000, 20000 / Units::kFeetPerMetreLegacy, 0.2), 2.0 * 1400 / 3600.0,
                1e-12);
}

TEST_F(PerformanceTables, speed_look_ups_by_weight)
{
    // The green dot speed comes back converted from knots, while the CAS look-ups below return the
    // table's knots unchanged.
    EXPECT_NEAR(a330.GetGreenDotSpeed(200000), 220 * Units::kKnotLegacy, 1e-12);
    EXPECT_NEAR(a330.GetGreenDotSpeed(175000), 219 * Units::kKnotLegacy, 1e-12);
    // 230 t is 0.6 of the way from 200 to 250 t, so 232 + 0.6 * 6 = 235.6.
    EXPECT_DOUBLE_EQ(a330.LookUpClimbCas(230000), 235.6);
    EXPECT_DOUBLE_EQ(a330.LookUpCruiseCas(100000), 235.0);
    EXPECT_DOUBLE_EQ(a330.LookUpDescentCas(300000), 262.0);
    EXPECT_DOUBLE_EQ(a320.LookUpClimbCas(90000), 238.0);
    EXPECT_NEAR(a320.GetGreenDotSpeed(65000), 195 * Units::kKnotLegacy, 1e-12);
}

TEST_F(PerformanceTables, generated_cells_are_finite_and_positive)
{
    // Rates and burns come from the generator: none may be missing or not a number, no descent
    // rate negative. A climb rate is the model's own, negative where the climb thrust does not
    // cover the drag: between the given rows it falls as the weight grows, never a lighter
    // weight's rate held over a heavier one's.
    for (int set = 0; set < 2; ++set) {
        const int first = 10;
        // Climb tables come first in each set: 10 to 15 before descent 16 to 21 for the A330, 10
        // to 12 before 13 to 16 for the A320. These bounds must follow any change to the
        // numbering.
        const int firstDescent = set == 0 ? 16 : 13;
        const int last = set == 0 ? 21 : 16;
        for (int index = first; index <= last; ++index) {
            for (double h : kRateAltitudes) {
                // Starts again at infinity for each altitude, so the lightest weight passes and
                // each later one is compared with its neighbour at the same altitude.
                double lighter = std::numeric_limits<double>::infinity();
                for (double w : Weights(set)) {
                    const double v = Look(Set(set), index, w, h);
                    const bool descent = index >= firstDescent;
                    EXPECT_TRUE(std::isfinite(v) && (v > 0.0 || !descent))
                        << set << " " << index << " " << w << " " << h;
                    // The 0 and 40000 ft rows are left out because their given values may rise
                    // with weight, as table 10 does from 4800 at 80 t to 9200 at 100 t.
                    if (!descent && h > 0.0 && h < 40000.0)
                        EXPECT_LE(v, lighter) << set << " " << index << " " << w << " " << h;
                    lighter = v;
                }
            }
        }
    }
    for (int index = 23; index <= 26; ++index) {
        for (double h = 29000; h <= 39000; h += 2000) {
            for (double m : {0.75, 0.79, 0.81, 0.83, 0.85}) {
                const double v = Look(a330, index, h, m);
                EXPECT_TRUE(std::isfinite(v) && v > 0.0) << index << " " << h << " " << m;
            }
        }
    }
}

TEST_F(PerformanceTables, inputs_that_are_not_numbers_give_finite_rates_and_burns)
{
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double altitude;
        double speed;
        double mass;
    };
    // The first three cases spoil one input at a time, so a failure points to the input that got
    // through. The last two mix infinities of both signs.
    for (const Case& c : {Case{nan, 140.0, 150000.0}, Case{5000.0, nan, 150000.0}, Case{5000.0, 140.0, nan},
                          Case{inf, -inf, inf}, Case{-inf, inf, -inf}}) {
        for (int set = 0; set < 2; ++set) {
            A330_PerformanceTables::Query q;
            q.altitude = c.altitude;
            q.trueAirspeed = c.speed;
            q.mass = c.mass;
            EXPECT_TRUE(std::isfinite(Set(set).LookUpClimb(q))) << set << " " << c.altitude << " " << c.speed;
            EXPECT_TRUE(std::isfinite(Set(set).LookUpDescent(q)))
                << set << " " << c.altitude << " " << c.speed;
            // The speed is passed as the Mach here, so 140 also tests a value far above the 0.86
            // limit. As with the rates, just finiteness is required, not a particular figure.
            EXPECT_TRUE(std::isfinite(Set(set).LookUpFuelBurn(c.mass, c.altitude, c.speed))) << set;
        }
    }
}

} // namespace
