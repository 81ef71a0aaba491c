/*
 * Checks the aerodynamic tables as raw data, without going through any interpolation. One test
 * verifies the shape of each table by its id, the other compares selected entries and breakpoints
 * with literal numbers. Both rely on one flat layout, in which the first axis varies fastest.
 */
#include "flightmodel/A330AeroTables.h"
#include "flightmodel/A330_Aero.h"

#include <gtest/gtest.h>

namespace {
// The value at breakpoint i of the first axis and j of the second.
double At(const AeroTableData& t, int i, int j = 0)
{
    // With count1 = 3, the entry (1, 1) lies at index 1 + 3 * 1 = 4. Nothing checks the range, so
    // the indices must fit the table; one-axis tables use j = 0.
    return t.values[i + t.count1 * j];
}
} // namespace

TEST(A330AeroTables, every_table_has_one_value_per_breakpoint_pair_over_ascending_axes)
{
    for (int id = 0; id < A330_Aero::kTableCount; ++id) {
        const AeroTableData& t = A330_Aero::TableData(static_cast<A330_Aero::TableId>(id));
        SCOPED_TRACE(t.name);
        // A null second axis marks a one-axis table, which counts as a single row.
        const int rows = t.axis2 != nullptr ? t.count2 : 1;
        EXPECT_EQ(t.valueCount, t.count1 * rows);
        for (int i = 1; i < t.count1; ++i) {
            // Strictly ascending, so equal neighbours fail too; a repeated breakpoint would leave
            // an interval of zero width to interpolate over.
            EXPECT_LT(t.axis1[i - 1], t.axis1[i]);
        }
        for (int j = 1; t.axis2 != nullptr && j < t.count2; ++j) {
            EXPECT_LT(t.axis2[j - 1], t.axis2[j]);
        }
    }
}

TEST(A330AeroTables, entries_are_as_given_at_their_breakpoints)
{
    using namespace A330AeroTables;
    struct Entry
    {
        const AeroTableData* table;
        int i, j;
        double value;
    };
    // Indices are breakpoint positions, not axis values: {&CYR, 2, 3, 0.661} means third
    // breakpoint of the first axis, fourth of the second.
    const Entry entries[] = {
        {&KDR, 1, 0, 0.94},       {&CLPER, 1, 1, 1.0517},  {&CYDRER, 1, 0, 0.9068},  {&FV, 1, 1, 0.9104},
        {&CYBVER, 1, 0, 0.9815},  {&CYR, 2, 3, 0.661},     {&CYDR, 2, 1, 0.1437},    {&CYDR, 0, 2, 0.1369},
        {&CYBV, 2, 0, -0.85964},  {&CYBTO, 1, 0, -0.6501}, {&CMDE, 4, 0, -0.5562},   {&CMAH, 1, 0, 0.0536},
        {&CM0H, 3, 0, 0.0},       {&DCMNZE, 1, 1, 0.0},    {&CMWR0, 0, 3, -0.1931},  {&CMWR15, 2, 1, -0.0185},
        {&CMWR40, 1, 1, -0.0863}, {&CLAF, 4, 0, 0.5226},   {&CL0F, 2, 0, -0.0181},   {&CLW0, 2, 1, 2.8079},
        {&CLW15, 0, 3, -1.7451},  {&CLW40, 2, 1, 3.2},     {&CL0, 3, 0, 0.013},      {&CLDE, 0, 0, -1.2},
        {&CLH, 0, 3, -0.023},     {&CLH, 6, 2, 0.0013},    {&CLH, 5, 1, 1.12},       {&CDGEAR, 2, 0, 0.01},
        {&CNR, 4, 4, -0.5729},    {&CNR, 0, 2, -0.4021},   {&CNP, 3, 3, 0.0299},     {&CNDR, 0, 0, -0.41},
        {&CNDR, 2, 1, -0.28},     {&CNBV, 1, 0, 0.25788},  {&CNBTO, 2, 0, -0.17132}, {&CLDS, 1, 1, 0.0044},
        {&CLDA, 3, 1, 0.0158},    {&CLDA, 8, 2, -0.0366},  {&CLPDOT, 3, 0, 0.0003},  {&CLPDOT, 1, 2, 0.0006},
        {&CLPTO, 2, 3, -0.5774},  {&CLR, 0, 4, 0.2121},    {&CLP, 1, 3, -0.6567},    {&CLDR, 4, 2, 0.0015},
        {&KH, 2, 0, 1.0},         {&CD0H, 1, 0, 0.005},    {&CDDS, 3, 2, 0.15},      {&CDDS, 0, 1, 0.0265},
        {&KD, 7, 0, 0.9},         {&CD0, 8, 0, 0.0023},    {&CD0, 10, 0, 0.1},
    };
    for (const Entry& e : entries) {
        EXPECT_DOUBLE_EQ(At(*e.table, e.i, e.j), e.value)
            << e.table->name << " (" << e.i << ", " << e.j << ")";
    }
    // Entries alone would not reveal a shifted axis, so some breakpoints are checked as well.
    EXPECT_DOUBLE_EQ(CLH.axis1[0], -35.0);
    EXPECT_DOUBLE_EQ(CLPDOT.axis1[2], 19157.0);
    EXPECT_DOUBLE_EQ(CYDR.axis2[1], 4.5);
    EXPECT_DOUBLE_EQ(CNR.axis2[3], 0.83);
    EXPECT_DOUBLE_EQ(CLDA.axis1[2], -15.0);
}
