/*
 * Checks linear and bilinear table interpolation at the places where it is easy to get wrong: at
 * and beyond the ends, on breakpoints, and with degenerate axes. The Table cases wrap plain arrays
 * in LfiArray views, build a table from an axis and its values, and compare lookups with
 * hand-worked numbers. The Lfi cases drive the interval search directly, then the lookups that
 * take an already located index and fraction.
 */
#include "core/Table.h"
#include "core/Lfi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Case
{
    double x;
    double expected;
};

// An aerodynamic-style table, symmetric about zero, with a flat middle interval.
const double kAxis[] = {-30, -20, -10, 10, 20, 30};
const double kValues[] = {1.0, 0.94, 0.9, 0.9, 0.94, 1.0};
const LfiArray kAxisArray{kAxis, 6};
const LfiArray kValueArray{kValues, 6};

} // namespace

TEST(Table, one_dimensional_lookup_interpolates_and_holds_the_end_values)
{
    Table table(&kAxisArray, &kValueArray);
    // Between breakpoints the result is the lower value plus a fraction of the step. For -25,
    // halfway from -30 to -20, that is 1.0 + 0.5 * (0.94 - 1.0) = 0.97.
    const Case cases[] = {
        {-40, 1.0},                // below the first breakpoint
        {-30, 1.0},                // on the first breakpoint
        {-25, 0.97},               // between
        {-20, 0.94},               // on an inner breakpoint
        {0, 0.9},                  // inside the flat interval
        {15, 0.92},                //
        {30, 1.0},                 // on the last breakpoint
        {35, 1.0},                 // above the last breakpoint
        {1e300, 1.0}, {kNaN, 1.0}, // a not-a-number input counts as above the last breakpoint
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(table.Lookup(c.x), c.expected, 1e-12) << "x = " << c.x;
    }
}

TEST(Table, every_inner_breakpoint_gives_its_own_value)
{
    Table table(&kAxisArray, &kValueArray);
    for (int k = 0; k < 6; ++k) {
        EXPECT_DOUBLE_EQ(table.Lookup(kAxis[k]), kValues[k]) << "breakpoint " << k;
    }
}

TEST(Table, two_dimensional_lookup_is_bilinear_with_each_axis_held_at_its_ends)
{
    const double altitude[] = {0, 15000};
    const double mach[] = {0.3, 0.6};
    const double data[] = {1.0, 1.0413, 1.0, 1.0517};
    const LfiArray axis1{altitude, 2};
    const LfiArray axis2{mach, 2};
    const LfiArray values{data, 4};
    Table table(&axis1, &axis2, &values);
    // For (7500, 0.45) both fractions are 0.5: axis 1 blends to 1.02065 at 0.3 and 1.02585 at 0.6,
    // and halfway between these is 1.02325.
    const struct
    {
        double x, y, expected;
    } cases[] = {
        {15000, 0.3, 1.0413}, {15000, 0.6, 1.0517}, {7500, 0.45, 1.02325},
        {0, 0.6, 1.0},        {20000, 0.1, 1.0413}, // beyond a corner: the corner value
        {20000, 0.9, 1.0517}, {-5, 0.45, 1.0},      {7500, 0.3, 1.02065},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(table.Lookup2D(c.x, c.y), c.expected, 1e-12) << c.x << ", " << c.y;
    }
}

TEST(Table, two_dimensional_data_runs_along_axis_one_fastest)
{
    // Value = 10 * i + j for breakpoint i of axis 1 and j of axis 2.
    const double a1[] = {0, 1, 2};
    const double a2[] = {0, 1};
    // Breakpoint pair (i, j) sits at index i + 3 * j, so (1, 1) is entry 4, which holds 11.
    // Swapping the axes would read a different entry.
    const double data[] = {0, 10, 20, 1, 11, 21};
    const LfiArray axis1{a1, 3};
    const LfiArray axis2{a2, 2};
    const LfiArray values{data, 6};
    Table table(&axis1, &axis2, &values);
    EXPECT_DOUBLE_EQ(table.Lookup2D(2, 0), 20);
    EXPECT_DOUBLE_EQ(table.Lookup2D(1, 1), 11);
    EXPECT_DOUBLE_EQ(table.Lookup2D(1.5, 0.5), 15.5);
}

TEST(Table, a_single_breakpoint_axis_gives_its_value_everywhere)
{
    const double axis[] = {5};
    const double value[] = {42};
    const LfiArray a{axis, 1};
    const LfiArray v{value, 1};
    Table table(&a, &v);
    for (double x : {-100.0, 5.0, 100.0, kNaN}) {
        EXPECT_DOUBLE_EQ(table.Lookup(x), 42) << x;
    }

    // In two dimensions a one-breakpoint axis gives its row of the other axis.
    const double a1[] = {0, 10};
    const double data[] = {1, 3};
    const LfiArray axis1{a1, 2};
    const LfiArray rows{data, 2};
    Table table2(&axis1, &a, &rows);
    // The input 5 is halfway along axis1, so 1 and 3 blend to 2, whatever is given for the
    // one-breakpoint axis.
    EXPECT_DOUBLE_EQ(table2.Lookup2D(5, -1), 2);
    EXPECT_DOUBLE_EQ(table2.Lookup2D(5, 99), 2);
}

TEST(Table, a_descending_axis_selects_only_its_end_entries)
{
    // As held by a performance table whose axis runs from 18 down to 0.
    const double axis[] = {18, 17, 14, 13, 12, 11, 0};
    const double values[] = {1, 2, 3, 4, 5, 6, 7};
    const LfiArray a{axis, 7};
    const LfiArray v{values, 7};
    Table table(&a, &v);
    // The low end is tested before the high end: 12 is not above the first entry, 18, so it gets
    // the first value although it also exceeds the last entry, 0. Only an input above 18 reaches
    // the last value.
    EXPECT_DOUBLE_EQ(table.Lookup(12), 1);
    EXPECT_DOUBLE_EQ(table.Lookup(18), 1);
    EXPECT_DOUBLE_EQ(table.Lookup(20), 7);
}

TEST(Table, equal_neighbouring_breakpoints_never_divide_by_zero)
{
    const double axis[] = {0, 1, 1, 2};
    const double values[] = {0, 10, 20, 30};
    const LfiArray a{axis, 4};
    const LfiArray v{values, 4};
    Table table(&a, &v);
    // On the doubled breakpoint the first of the two values wins. Past it the second one starts
    // the next interval: 20 + 0.5 * 10 = 25.
    EXPECT_DOUBLE_EQ(table.Lookup(1), 10);
    EXPECT_DOUBLE_EQ(table.Lookup(1.5), 25);
    EXPECT_TRUE(std::isfinite(table.Lookup(1.0000001)));
}

TEST(Table, an_empty_axis_reads_nothing_and_gives_zero)
{
    const double values[] = {7};
    const LfiArray empty{nullptr, 0};
    const LfiArray v{values, 1};
    Table table(&empty, &v);
    EXPECT_DOUBLE_EQ(table.Lookup(3), 0.0);
    Table table2(&empty, &empty, &v);
    EXPECT_DOUBLE_EQ(table2.Lookup2D(3, 4), 0.0);
}

TEST(Lfi, search_reports_the_region_index_and_fraction)
{
    Lfi lfi;
    // The index names the upper end of the interval: 0 lies between entries 2 and 3, so the answer
    // is 3. At or below the first entry it is 0, and above the last it equals the count, 6, which
    // is not a valid entry.
    EXPECT_EQ(lfi.FindInterval(kAxisArray, -30), 0);
    EXPECT_EQ(lfi.GetRegion(), Lfi::AtOrBelowFirst);
    EXPECT_EQ(lfi.FindInterval(kAxisArray, 31), 6);
    EXPECT_EQ(lfi.GetRegion(), Lfi::AboveLast);
    EXPECT_EQ(lfi.FindInterval(kAxisArray, 0), 3);
    EXPECT_EQ(lfi.GetRegion(), Lfi::Inside);

    EXPECT_DOUBLE_EQ(lfi.Locate(kAxisArray, 0, 0), 0.5);
    EXPECT_DOUBLE_EQ(lfi.Locate(kAxisArray, 25, 2), 0.5);
    EXPECT_DOUBLE_EQ(lfi.Locate(kAxisArray, 99, 2), 1.0);
    // One value for each pair of breakpoints, 6 * 6. The zeros do not matter, since only the
    // fractions are checked.
    const double grid[36] = {};
    lfi.Interpolate2D(kAxisArray, LfiArray{grid, 36}, kAxisArray, -25, -28);
    // -25 is 5/10 of the way from -30 to -20, and -28 is 2/10.
    EXPECT_DOUBLE_EQ(lfi.GetFraction(0), 0.5);
    EXPECT_DOUBLE_EQ(lfi.GetFraction(2), 0.2);
    EXPECT_DOUBLE_EQ(lfi.GetFraction(1), 1.0);
}

TEST(Lfi, located_lookups_blend_at_the_stored_indices_without_searching)
{
    Lfi lfi;
    // Index 4 is again an upper end, so the blend runs from entry 3 (0.9) to entry 4 (0.94). The
    // input 1e9 would give 1.0 if it were searched for.
    const LfiLocator middle{0.25, 0.0, 4, 0};
    EXPECT_DOUBLE_EQ(lfi.Interpolate1D(kValueArray, 1e9, middle), 0.9 + 0.04 * 0.25);

    const double a1[] = {0, 1, 2};
    const double data[] = {0, 10, 20, 1, 11, 21};
    const LfiArray axis1{a1, 3};
    const LfiArray values{data, 6};
    // Upper indices 2 and 1 with both fractions at one half blend 10, 20, 11 and 21 to 15.5. The
    // second axis is empty, so the result cannot depend on its breakpoints.
    const LfiLocator corner{0.5, 0.5, 2, 1};
    EXPECT_DOUBLE_EQ(lfi.Interpolate2D(axis1, values, LfiArray{nullptr, 0}, 0, 0, corner), 15.5);
}
