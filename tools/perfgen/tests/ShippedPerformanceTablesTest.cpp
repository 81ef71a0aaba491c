// The shipped performance data files are what the generator makes from the flight and engine
// models today, every factor lies within 0.5 .. 2.0, and the fill and fit rules hold on small grids.
#include "tools/perfgen/TableGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using perfgen::Cell;
using perfgen::FilledPoint;
using perfgen::TableGenerator;

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The first line at which two texts differ, for the failure message.
std::string FirstDifference(const std::string& shipped, const std::string& generated)
{
    size_t line = 1;
    size_t start = 0;
    for (size_t k = 0; k < shipped.size() && k < generated.size(); ++k) {
        if (shipped[k] != generated[k]) {
            const size_t end = generated.find('\n', k);
            return "line " + std::to_string(line) + ": " + generated.substr(start, end - start);
        }
        if (shipped[k] == '\n') {
            ++line;
            start = k + 1;
        }
    }
    return shipped.size() == generated.size() ? "" : "lengths differ";
}

class ShippedPerformanceTables : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        generator = new TableGenerator;
        generated = generator->Generate();
    }
    static void TearDownTestSuite()
    {
        delete generator;
        generator = nullptr;
    }

    static TableGenerator* generator;
    static bool generated;
};

TableGenerator* ShippedPerformanceTables::generator = nullptr;
bool ShippedPerformanceTables::generated = false;

TEST_F(ShippedPerformanceTables, regenerated_files_match_the_shipped_ones)
{
    ASSERT_TRUE(generated) << generator->GetErrorText();
    const std::string fmc = std::string(ZZ_SOURCE_DIR) + "/fmc/";
    struct File
    {
        std::string path;
        std::string text;
    };
    const std::vector<File> files = {
        {fmc + TableGenerator::kClimbFileName, generator->ClimbFile()},
        {fmc + TableGenerator::kDescentFileName, generator->DescentFile()},
        {fmc + TableGenerator::kFuelBurnFileName, generator->FuelBurnFile()},
        {fmc + TableGenerator::kEngineFlowFileName, generator->EngineFlowFile()},
        {std::string(ZZ_SOURCE_DIR) + "/tools/perfgen/REPORT.txt", generator->Report()},
    };
    for (const File& f : files) {
        const std::string shipped = ReadAll(f.path);
        EXPECT_FALSE(shipped.empty()) << f.path;
        EXPECT_TRUE(shipped == f.text)
            << f.path << " differs from the generator's output at " << FirstDifference(shipped, f.text)
            << "\nrun: perfgen " << fmc << " tools/perfgen/REPORT.txt";
    }
}

TEST_F(ShippedPerformanceTables, every_factor_lies_within_half_and_double)
{
    ASSERT_TRUE(generated) << generator->GetErrorText();
    // Only the A320 families are scaled: 3 climb, 4 descent; the A330 tables are the models'.
    ASSERT_EQ(generator->GetFactors().size(), 7u);
    int fitted = 0;
    for (const perfgen::Factor& f : generator->GetFactors()) {
        EXPECT_GE(f.value, perfgen::kLowestFactor) << f.set << " " << f.table;
        EXPECT_LE(f.value, perfgen::kHighestFactor) << f.set << " " << f.table;
        fitted += f.fitted ? 1 : 0;
    }
    // One table per A320 family.
    EXPECT_EQ(fitted, 2);
}

TEST(PerfgenFill, an_unflyable_cell_takes_the_nearest_flyable_cell_of_its_row)
{
    // Three columns, three rows: row 0 loses its middle and right cells, row 1 is whole,
    // row 2 cannot be flown at all and takes row 1.
    std::vector<Cell> grid = {
        {10, true}, {0, false}, {0, false}, //
        {20, true}, {21, true}, {22, true}, //
        {0, false}, {0, false}, {0, false},
    };
    const std::vector<FilledPoint> points = perfgen::FillUnflyable(grid, 3, 3);
    const std::vector<double> expected = {10, 10, 10, 20, 21, 22, 20, 21, 22};
    for (size_t k = 0; k < grid.size(); ++k) {
        EXPECT_DOUBLE_EQ(grid[k].value, expected[k]) << k;
    }
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[0].fromColumn, 0);
    EXPECT_EQ(points[1].fromColumn, 0);
    EXPECT_EQ(points[2].fromRow, 1);
    // On a tie the lower column gives the value.
    std::vector<Cell> tie = {{1, true}, {0, false}, {3, true}};
    perfgen::FillUnflyable(tie, 3, 1);
    EXPECT_DOUBLE_EQ(tie[1].value, 1.0);
}

TEST(PerfgenFit, the_factor_is_the_geometric_mean_of_the_ratios_over_flyable_cells)
{
    std::vector<Cell> grid = {{100, true}, {200, true}, {50, false}, //
                              {10, true},  {20, true},  {30, true}};
    // Ratios 2 and 8 on row 0 (the unflyable cell is left out), 1 on row 1 at the first column.
    const double k = perfgen::FitScale(grid, 3, {{0, {200, 1600, 999}}, {1, {10, 20, 30}}});
    EXPECT_NEAR(k, std::exp((std::log(2.0) + std::log(8.0)) / 5.0), 1e-12);
    // Nothing to compare: no factor.
    EXPECT_DOUBLE_EQ(perfgen::FitScale({{1, false}}, 1, {{0, {5}}}), 0.0);
}

} // namespace
