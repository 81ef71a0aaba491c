#pragma once
// The table generator: fills the climb, descent and fuel-burn families of both
// performance table sets from the project's own A330 and Trent 700 models:
// the A330 families as the models give them, the A320 families scaled to the
// rows they are given with; keeps the given rows exactly, and writes the data
// source files and a report.
#include <string>
#include <vector>

class PerformanceModel;

namespace perfgen {

// One cell of a generated table: the model's value and whether the aircraft holds the point.
struct Cell
{
    double value = 0.0;
    bool flyable = false;
};

// A cell the aircraft cannot hold and the cell whose value it took.
struct FilledPoint
{
    int column = 0;
    int row = 0;
    int fromColumn = 0;
    int fromRow = 0;
};

// Gives every unflyable cell of a grid (row j, column i at i + columns * j) the value of the
// nearest flyable cell of its row (the lower column on a tie); a row with none takes the filled
// row nearest to it, the lower one on a tie. Returns the points filled, row by row.
std::vector<FilledPoint> FillUnflyable(std::vector<Cell>& grid, int columns, int rows);

// One row a table is given with, against the generated values.
struct GivenRow
{
    int row;                    // index on the second axis
    std::vector<double> values; // along the first axis
    int firstColumn = 0;        // the first-axis index of the first value
};

// The factor k that best maps the generated cells onto the given ones, by least squares on
// log(given / generated) over the flyable cells; 0 when no cell can be compared.
double FitScale(const std::vector<Cell>& grid, int columns, const std::vector<GivenRow>& given);

inline constexpr double kLowestFactor = 0.5;
inline constexpr double kHighestFactor = 2.0;

// A table's scale factor and how it was found.
struct Factor
{
    std::string set;
    int table = 0;
    double band = 0.0;
    double value = 0.0;
    bool fitted = false;
};

class TableGenerator
{
public:
    TableGenerator();
    ~TableGenerator();

    TableGenerator(const TableGenerator&) = delete;
    TableGenerator& operator=(const TableGenerator&) = delete;

    // Runs the models over every cell; false with the error text when an A320 factor falls
    // outside 0.5 .. 2.0 or a family cannot be compared with its given rows.
    bool Generate();
    const std::string& GetErrorText() const { return error_; }

    // The data source files and the report, once generated.
    std::string ClimbFile() const;
    std::string DescentFile() const;
    std::string FuelBurnFile() const;
    std::string EngineFlowFile() const;
    const std::string& Report() const { return report_; }
    const std::vector<Factor>& GetFactors() const { return factors_; }

    static constexpr const char* kClimbFileName = "PerformanceClimbData.cpp";
    static constexpr const char* kDescentFileName = "PerformanceDescentData.cpp";
    static constexpr const char* kFuelBurnFileName = "PerformanceFuelBurnData.cpp";
    static constexpr const char* kEngineFlowFileName = "PerformanceEngineFlowData.cpp";

private:
    struct Family;
    bool BuildRateFamilies();
    bool BuildFuelBurnFamily();
    bool BuildA320Families();
    bool BuildEngineFlowFamily();
    bool ScaleFamily(Family& family);
    bool CheckFactor(const Factor& factor);
    std::string DataFileHead(const std::string& kind, const std::string& title, const char* revisionName,
                             const char* fileName) const;

    PerformanceModel* model_ = nullptr;
    std::vector<Family*> families_;
    std::vector<Factor> factors_;
    std::string error_;
    std::string report_;
};

} // namespace perfgen
