#include "tools/perfgen/TableGenerator.h"

#include "core/MathConstants.h"
#include "core/Units.h"
#include "tools/perfgen/PerformanceModel.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace perfgen {

namespace {
constexpr double kMpsPerFeetPerMinute = Units::kFootLegacy / 60.0;

const std::vector<double> kA330Weights = {40000, 80000, 100000, 150000, 200000, 250000};
const std::vector<double> kA320Weights = {40000, 50000, 60000, 70000, 80000, 90000};
const std::vector<double> kRateAltitudes = {0, 10000, 20000, 25000, 30000, 35000, 40000};
const std::vector<double> kRateBands = {200, 250, 300, 350, 400, 450};
// The FMC's climb holds its CAS up to this altitude and its Mach above.
constexpr double kCrossoverAltitude = 7620.0; // m
// The fuel-burn grid reaches down to the levels and Mach numbers of short flights; the given
// rows cover its upper corner.
const std::vector<double> kFuelAltitudes = {10000, 15000, 20000, 25000, 29000,
                                            31000, 33000, 35000, 37000, 39000};
const std::vector<double> kFuelMachs = {0.55, 0.65, 0.75, 0.79, 0.81, 0.83, 0.85};
constexpr int kFuelGivenColumn = 4; // 29000 ft
constexpr int kFuelGivenRow = 2;    // Mach 0.75
// The weight bands reach down to the weights the trainer flies; the three lightest are tables 32 to
// 34, after the tables the set is given with.
const std::vector<double> kFuelBands = {120, 140, 160, 180, 200, 220, 240};
const std::vector<int> kFuelTables = {32, 33, 34, 23, 24, 25, 26};

// The rows the tables are given with, by band.
const std::vector<std::vector<GivenRow>> kA330ClimbGiven = {
    {{0, {6000, 4800, 9200, 4800, 4300, 1800}}, {6, {600, 400, 300, 200, 100, 50}}},     {}, {}, {}, {},
    {{0, {3200, 3000, 9000, 8000, 6000, 3500}}, {6, {2000, 1800, 1600, 1100, 100, 50}}},
};
const std::vector<std::vector<GivenRow>> kA330DescentGiven = {
    {{0, {1000, 1000, 1000, 1000, 1000, 1000}}, {6, {1800, 2000, 1800, 2200, 2200, 2200}}}, {}, {}, {}, {},
    {{0, {3200, 3000, 2000, 1800, 1900, 1600}}, {6, {2000, 1800, 2450, 2150, 2200, 1800}}},
};
const std::vector<std::vector<GivenRow>> kA330FuelGiven = {
    {},
    {},
    {},
    {{kFuelGivenRow, {2988, 2627, 2622, 2651, 2692, 2872}, kFuelGivenColumn},
     {kFuelGivenRow + 4, {3174, 3015, 2871, 2764, 3100, 2792}, kFuelGivenColumn}},
    {},
    {},
    {{kFuelGivenRow, {3785, 3745, 3919, 3890, 4100, 3600}, kFuelGivenColumn}},
};
const std::vector<std::vector<GivenRow>> kA320ClimbGiven = {
    {{0, {7000, 6000, 4200, 3800, 3000, 2800}}}, {}, {}};
const std::vector<std::vector<GivenRow>> kA320DescentGiven = {
    {{0, {1000, 1200, 1500, 1800, 2000, 2000}}}, {}, {}, {}};
// Every A320 fuel-burn table holds the same given values: Mach rows of five altitudes.
const std::vector<double> kA320FuelBurn = {1400, 1300, 1200, 1100, 1100, 1500, 1600, 1400, 1200, 1100,
                                           1600, 1500, 1400, 1200, 1100, 1700, 1600, 1500, 1300, 1400};

// The A330 bands the A320 families are taken from.
const std::vector<int> kA320ClimbFromA330 = {1, 3, 5};      // 250, 350, 450 kt
const std::vector<int> kA320DescentFromA330 = {0, 1, 3, 5}; // 200, 250, 350, 450 kt

const char kFileHead[] =
    "// Written by tools/perfgen from the A330 aerodynamic model trimmed in level flight and the\n"
    "// Trent 700 engine model; tools/perfgen/REPORT.txt says how. Do not edit.\n"
    "#include \"fmc/PerformanceTableData.h\"\n\n"
    "namespace PerformanceTableData {\n\n";
const char kFileTail[] = "} // namespace PerformanceTableData\n";

std::string Format(const char* format, double a)
{
    char text[64];
    std::snprintf(text, sizeof(text), format, a);
    return text;
}

std::string AxisText(const std::vector<double>& axis, double divisor, const char* unit)
{
    std::string text;
    for (double v : axis) {
        text += (text.empty() ? "" : " ") + Format("%g", v / divisor);
    }
    return text + " " + unit;
}
} // namespace

std::vector<FilledPoint> FillUnflyable(std::vector<Cell>& grid, int columns, int rows)
{
    std::vector<FilledPoint> points;
    std::vector<bool> rowFlyable(rows, false);
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            rowFlyable[j] = rowFlyable[j] || grid[i + columns * j].flyable;
        }
    }
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            if (grid[i + columns * j].flyable) {
                continue;
            }
            FilledPoint point{i, j, i, j};
            if (rowFlyable[j]) {
                for (int d = 1; d < columns; ++d) {
                    if (i - d >= 0 && grid[i - d + columns * j].flyable) {
                        point.fromColumn = i - d;
                        break;
                    }
                    if (i + d < columns && grid[i + d + columns * j].flyable) {
                        point.fromColumn = i + d;
                        break;
                    }
                }
            } else {
                for (int d = 1; d < rows; ++d) {
                    if (j - d >= 0 && rowFlyable[j - d]) {
                        point.fromRow = j - d;
                        break;
                    }
                    if (j + d < rows && rowFlyable[j + d]) {
                        point.fromRow = j + d;
                        break;
                    }
                }
            }
            points.push_back(point);
        }
    }
    // Rows with flyable cells first, so that a row taken whole is already filled.
    for (const FilledPoint& p : points) {
        if (rowFlyable[p.row]) {
            grid[p.column + columns * p.row].value = grid[p.fromColumn + columns * p.fromRow].value;
        }
    }
    for (const FilledPoint& p : points) {
        if (!rowFlyable[p.row] && rowFlyable[p.fromRow]) {
            grid[p.column + columns * p.row].value = grid[p.fromColumn + columns * p.fromRow].value;
        }
    }
    return points;
}

double FitScale(const std::vector<Cell>& grid, int columns, const std::vector<GivenRow>& given)
{
    double sum = 0.0;
    int count = 0;
    for (const GivenRow& row : given) {
        for (int k = 0; k < static_cast<int>(row.values.size()) && row.firstColumn + k < columns; ++k) {
            const Cell& cell = grid[row.firstColumn + k + columns * row.row];
            if (cell.flyable && cell.value > 0.0 && row.values[k] > 0.0) {
                sum += std::log(row.values[k] / cell.value);
                ++count;
            }
        }
    }
    return count > 0 ? std::exp(sum / count) : 0.0;
}

// One family of tables: the generated grids by band, the factors and the tables shipped.
struct TableGenerator::Family
{
    std::string set;
    std::string kind;
    std::string arrayName;
    std::string dimensions;
    std::string bandUnit;
    std::string valueUnit;
    int firstTable = 0;
    std::vector<int> tables;   // the table of each band, when they do not follow firstTable
    bool scaleToGiven = false; // one factor per band fitted to the given rows, else the model as it is
    std::vector<double> bands;
    std::vector<double> columnAxis;
    std::vector<double> rowAxis;
    std::string columnText;
    std::string rowText;
    std::vector<std::vector<Cell>> raw;
    std::vector<std::vector<FilledPoint>> filled;
    std::vector<std::vector<GivenRow>> given;
    std::vector<double> factors;
    std::vector<std::vector<double>> scaled;
    std::vector<std::vector<double>> shipped;

    int TableOf(size_t b) const { return tables.empty() ? firstTable + static_cast<int>(b) : tables[b]; }
    int Columns() const { return static_cast<int>(columnAxis.size()); }
    int Rows() const { return static_cast<int>(rowAxis.size()); }
    std::string BandText(size_t b) const
    {
        if (kind == "engine flow")
            return b == 0 ? "climb limit" : "flight idle";
        return Format("%g ", bands[b]) + bandUnit;
    }
};

TableGenerator::TableGenerator() = default;

TableGenerator::~TableGenerator()
{
    for (Family* family : families_) {
        delete family;
    }
    delete model_;
}

bool TableGenerator::CheckFactor(const Factor& factor)
{
    factors_.push_back(factor);
    if (factor.value >= kLowestFactor && factor.value <= kHighestFactor) {
        return true;
    }
    error_ = factor.set + " table " + std::to_string(factor.table) + ": scale factor " +
             Format("%.4f", factor.value) + " outside 0.5 .. 2.0: the models and the given rows disagree";
    return false;
}

bool TableGenerator::ScaleFamily(Family& f)
{
    const size_t bandCount = f.bands.size();
    f.factors.assign(bandCount, f.scaleToGiven ? 0.0 : 1.0);
    std::vector<bool> fitted(bandCount, !f.scaleToGiven);
    for (size_t b = 0; b < bandCount && f.scaleToGiven; ++b) {
        if (!f.given[b].empty()) {
            f.factors[b] = FitScale(f.raw[b], f.Columns(), f.given[b]);
            fitted[b] = true;
            if (f.factors[b] <= 0.0) {
                error_ = f.set + " table " + std::to_string(f.TableOf(b)) +
                         ": no flyable cell to compare with its given rows";
                return false;
            }
        }
    }
    // Between fitted tables the factor runs linearly with the band; beyond them it is held.
    for (size_t b = 0; b < bandCount; ++b) {
        if (fitted[b]) {
            continue;
        }
        int lower = -1;
        int upper = -1;
        for (int k = static_cast<int>(b) - 1; k >= 0 && lower < 0; --k) {
            lower = fitted[k] ? k : -1;
        }
        for (size_t k = b + 1; k < bandCount && upper < 0; ++k) {
            upper = fitted[k] ? static_cast<int>(k) : -1;
        }
        if (lower >= 0 && upper >= 0) {
            const double t = (f.bands[b] - f.bands[lower]) / (f.bands[upper] - f.bands[lower]);
            f.factors[b] = f.factors[lower] + (f.factors[upper] - f.factors[lower]) * t;
        } else {
            f.factors[b] = f.factors[lower >= 0 ? lower : upper];
        }
    }
    for (size_t b = 0; b < bandCount && f.scaleToGiven; ++b) {
        Factor factor{f.set + " " + f.kind, f.TableOf(b), f.bands[b], f.factors[b], fitted[b]};
        if (!CheckFactor(factor)) {
            return false;
        }
    }
    f.scaled.assign(bandCount, {});
    f.shipped.assign(bandCount, {});
    for (size_t b = 0; b < bandCount; ++b) {
        for (const Cell& cell : f.raw[b]) {
            f.scaled[b].push_back(cell.value * f.factors[b]);
            f.shipped[b].push_back(std::round(cell.value * f.factors[b]));
        }
        for (const GivenRow& row : f.given[b]) {
            for (int k = 0; k < static_cast<int>(row.values.size()) && row.firstColumn + k < f.Columns();
                 ++k) {
                f.shipped[b][row.firstColumn + k + f.Columns() * row.row] = row.values[k];
            }
        }
    }
    return true;
}

bool TableGenerator::BuildRateFamilies()
{
    Family* climb = new Family;
    Family* descent = new Family;
    families_.push_back(climb);
    families_.push_back(descent);
    for (Family* f : {climb, descent}) {
        f->set = "A330";
        f->bandUnit = "kt";
        f->valueUnit = "ft/min";
        f->bands = kRateBands;
        f->columnAxis = kA330Weights;
        f->rowAxis = kRateAltitudes;
        f->columnText = AxisText(kA330Weights, 1000.0, "t");
        f->rowText = AxisText(kRateAltitudes, 1.0, "ft");
    }
    climb->kind = "climb";
    climb->arrayName = "kA330Climb";
    climb->dimensions = "kA330ClimbBands][kRateCellCount";
    climb->firstTable = 10;
    climb->given = kA330ClimbGiven;
    descent->kind = "descent";
    descent->arrayName = "kA330Descent";
    descent->dimensions = "kA330DescentBands][kRateCellCount";
    descent->firstTable = 16;
    descent->given = kA330DescentGiven;

    const int columns = climb->Columns();
    const int rows = climb->Rows();
    for (double band : kRateBands) {
        std::vector<Cell> climbCells(columns * rows);
        std::vector<Cell> descentCells(columns * rows);
        const double tas = band * Units::kKnotLegacy;
        for (int j = 0; j < rows; ++j) {
            const double altitude = kRateAltitudes[j] * Units::kFoot;
            const double climbThrust = model_->ClimbThrust(altitude, tas);
            const double idleThrust = model_->IdleThrust(altitude, tas);
            const double climbShare = model_->ClimbEnergyShare(altitude, tas, kCrossoverAltitude);
            for (int i = 0; i < columns; ++i) {
                const double mass = kA330Weights[i];
                const LevelPoint point = model_->TrimLevel(mass, altitude, tas);
                const double weight = mass * MathConstants::kGravity;
                Cell& c = climbCells[i + columns * j];
                Cell& d = descentCells[i + columns * j];
                c.value = (climbThrust - point.drag) * point.trueAirspeed / weight * climbShare /
                          kMpsPerFeetPerMinute;
                d.value = (point.drag - idleThrust) * point.trueAirspeed / weight / kMpsPerFeetPerMinute;
                // Wherever the trim holds, the rate is the model's own: a climb rate at or below zero
                // says the climb thrust does not cover the drag there, and the FMC sees it so.
                c.flyable = point.trimmed;
                d.flyable = point.trimmed;
            }
        }
        climb->filled.push_back(FillUnflyable(climbCells, columns, rows));
        descent->filled.push_back(FillUnflyable(descentCells, columns, rows));
        climb->raw.push_back(climbCells);
        descent->raw.push_back(descentCells);
    }
    return ScaleFamily(*climb) && ScaleFamily(*descent);
}

bool TableGenerator::BuildFuelBurnFamily()
{
    Family* f = new Family;
    families_.push_back(f);
    f->set = "A330";
    f->kind = "fuel burn";
    f->arrayName = "kA330FuelBurn";
    f->dimensions = "kA330FuelBurnBands][kA330FuelCellCount";
    f->bandUnit = "t";
    f->valueUnit = "kg/h per engine";
    f->firstTable = 23;
    f->tables = kFuelTables;
    f->bands = kFuelBands;
    f->columnAxis = kFuelAltitudes;
    f->rowAxis = kFuelMachs;
    f->columnText = AxisText(kFuelAltitudes, 1.0, "ft");
    f->rowText = "Mach " + AxisText(kFuelMachs, 1.0, "");
    f->rowText.pop_back();
    f->given = kA330FuelGiven;
    const int columns = f->Columns();
    const int rows = f->Rows();
    for (double band : kFuelBands) {
        std::vector<Cell> cells(columns * rows);
        const double mass = band * 1000.0;
        for (int j = 0; j < rows; ++j) {
            for (int i = 0; i < columns; ++i) {
                const double altitude = kFuelAltitudes[i] * Units::kFoot;
                const double tas = model_->TrueAirspeedOfMach(kFuelMachs[j], altitude);
                const LevelPoint point = model_->TrimLevel(mass, altitude, tas);
                const double climbThrust = model_->ClimbThrust(altitude, tas);
                Cell& cell = cells[i + columns * j];
                cell.value = model_->FuelFlowForThrust(point.drag / 2.0, altitude, tas);
                cell.flyable = point.trimmed && point.drag <= climbThrust && cell.value > 0.0;
            }
        }
        f->filled.push_back(FillUnflyable(cells, columns, rows));
        f->raw.push_back(cells);
    }
    return ScaleFamily(*f);
}

bool TableGenerator::BuildEngineFlowFamily()
{
    // The fuel flow of one engine at the climb limit and at flight idle, by true airspeed and
    // altitude: the climb and the descent burn these whatever the weight. Shipped as generated.
    Family* f = new Family;
    families_.push_back(f);
    f->set = "A330";
    f->kind = "engine flow";
    f->arrayName = "kA330EngineFlow";
    f->dimensions = "kA330EngineFlowTables][kEngineFlowCellCount";
    f->bandUnit = "";
    f->valueUnit = "kg/h per engine";
    f->firstTable = 30;
    f->bands = {0, 1};
    f->columnAxis = kRateBands;
    f->rowAxis = kRateAltitudes;
    f->columnText = AxisText(kRateBands, 1.0, "kt TAS");
    f->rowText = AxisText(kRateAltitudes, 1.0, "ft");
    const int columns = f->Columns();
    const int rows = f->Rows();
    for (int b = 0; b < 2; ++b) {
        std::vector<Cell> cells(columns * rows);
        for (int j = 0; j < rows; ++j) {
            const double altitude = kRateAltitudes[j] * Units::kFoot;
            for (int i = 0; i < columns; ++i) {
                const double tas = kRateBands[i] * Units::kKnotLegacy;
                const double thrust =
                    b == 0 ? model_->ClimbThrust(altitude, tas) : model_->IdleThrust(altitude, tas);
                Cell& cell = cells[i + columns * j];
                cell.value = thrust > 0.0 ? model_->FuelFlowForThrust(thrust / 2.0, altitude, tas) : -1.0;
                cell.flyable = cell.value > 0.0;
            }
        }
        f->filled.push_back(FillUnflyable(cells, columns, rows));
        f->raw.push_back(cells);
    }
    f->given.assign(2, {});
    f->factors.assign(2, 1.0);
    f->scaled.assign(2, {});
    f->shipped.assign(2, {});
    for (int b = 0; b < 2; ++b) {
        for (const Cell& cell : f->raw[b]) {
            f->scaled[b].push_back(cell.value);
            f->shipped[b].push_back(std::round(cell.value));
        }
    }
    return true;
}

bool TableGenerator::BuildA320Families()
{
    const Family& a330Climb = *families_[0];
    const Family& a330Descent = *families_[1];
    struct Source
    {
        const Family& from;
        const std::vector<int>& bands;
        const char* kind;
        const char* arrayName;
        const char* dimensions;
        int firstTable;
        const std::vector<std::vector<GivenRow>>& given;
    };
    const Source sources[] = {
        {a330Climb, kA320ClimbFromA330, "climb", "kA320Climb", "kA320ClimbBands][kRateCellCount", 10,
         kA320ClimbGiven},
        {a330Descent, kA320DescentFromA330, "descent", "kA320Descent", "kA320DescentBands][kRateCellCount",
         13, kA320DescentGiven},
    };
    for (const Source& s : sources) {
        Family* f = new Family;
        families_.push_back(f);
        f->set = "A320";
        f->kind = s.kind;
        f->arrayName = s.arrayName;
        f->dimensions = s.dimensions;
        f->bandUnit = "kt";
        f->valueUnit = "ft/min";
        f->firstTable = s.firstTable;
        f->columnAxis = kA320Weights;
        f->rowAxis = kRateAltitudes;
        f->columnText = AxisText(kA320Weights, 1000.0, "t");
        f->rowText = AxisText(kRateAltitudes, 1.0, "ft");
        f->given = s.given;
        f->scaleToGiven = true;
        for (int band : s.bands) {
            f->bands.push_back(s.from.bands[band]);
            // The A330 table of the band, column by column over the A320 weight axis (as the
            // A320 set takes the A330 values of tables 4 to 9): the i-th weight of one axis
            // stands for the i-th of the other.
            std::vector<Cell> cells;
            for (double value : s.from.scaled[band]) {
                cells.push_back({value, true});
            }
            f->raw.push_back(cells);
            f->filled.push_back({});
        }
        // One factor for the family: the one fitted to its given row.
        f->given.resize(f->bands.size());
        if (!ScaleFamily(*f)) {
            return false;
        }
    }
    return true;
}

bool TableGenerator::Generate()
{
    error_.clear();
    report_.clear();
    factors_.clear();
    for (Family* family : families_) {
        delete family;
    }
    families_.clear();
    if (model_ == nullptr) {
        model_ = new PerformanceModel;
    }
    if (!BuildRateFamilies() || !BuildFuelBurnFamily() || !BuildA320Families() || !BuildEngineFlowFamily()) {
        return false;
    }

    report_ = "Performance table generator report\n\n";
    report_ +=
        "Models: the A330 aerodynamic model trimmed in level flight, ISA, clean (stabiliser on the\n"
        "pitching moment, pitch on the lift, within the trim's bounds: stabiliser -8 .. 5 deg, pitch\n"
        "-5 .. 15 deg; wing lift faded below the flight controls' clean stall speed); the Trent 700's\n"
        "steady thrust and fuel flow; the climb limit of the FADEC's thrust limits, EPR " +
        Format("%.2f", model_->GetClimbEpr()) + ", flight idle N1 23 %.\n";
    report_ +=
        "Climb rate = (T_CL - D) V / (m g) x the share of it that climbs, the rest accelerating along\n"
        "the path: 1 / (1 + (V / g) dV/dh), at a constant CAS below the crossover altitude (25000 ft) and a\n"
        "constant Mach at and above it; descent rate = (D - T_idle) V / (m g); fuel burn = the fuel\n"
        "flow of one engine giving D / 2. A climb rate at or below zero, where the climb thrust does not\n"
        "cover the drag, is shipped as the models give it. The A330 climb, descent and fuel-burn tables are the models'\n"
        "values unscaled, the fuel burn in weight bands of 120 to 240 t (120, 140 and 160 t are tables\n"
        "32 to 34). A320 families: the A330 tables of the same band taken column by column over the\n"
        "A320 weight axis (the i-th weight for the i-th), one factor per family fitted to its given\n"
        "row. Given rows are shipped exactly as given. Engine flow = the fuel flow of one engine at\n"
        "the climb limit and at flight idle, shipped unscaled.\n\n";
    report_ +=
        "A320 scale factors (fitted: least squares on log(given / generated); otherwise interpolated by\n"
        "band):\n";
    for (const Factor& factor : factors_) {
        char line[128];
        std::snprintf(line, sizeof(line), "  %-15s table %2d  %3g %-2s  %.4f  %s\n", factor.set.c_str(),
                      factor.table, factor.band, factor.set.find("fuel") != std::string::npos ? "t" : "kt",
                      factor.value, factor.fitted ? "fitted" : "interpolated");
        report_ += line;
    }
    report_ += "\nGenerated (A330 as the models give it, A320 scaled), before the given rows replace them,\n"
               "against the given values:\n";
    for (const Family* family : families_) {
        for (size_t b = 0; b < family->bands.size(); ++b) {
            for (const GivenRow& row : family->given[b]) {
                report_ += "  " + family->set + " table " + std::to_string(family->TableOf(b)) + " (" +
                           family->kind + ", " + family->BandText(b) + "), row " +
                           Format("%g", family->rowAxis[row.row]) + ":\n";
                std::string given = "    given    ";
                std::string generated = "    generated";
                std::string ratio = "    ratio    ";
                for (int n = 0; n < static_cast<int>(row.values.size()); ++n) {
                    const int k = row.firstColumn + n + family->Columns() * row.row;
                    const bool flyable = family->raw[b][k].flyable;
                    given += Format(" %7.0f", row.values[n]);
                    generated += flyable ? Format(" %7.0f", family->scaled[b][k]) : std::string("       -");
                    ratio += flyable ? Format(" %7.3f", row.values[n] / family->scaled[b][k])
                                     : std::string("       -");
                }
                report_ += given + "\n" + generated + "\n" + ratio + "\n";
            }
        }
    }
    report_ +=
        "\nUnflyable points (the trim does not converge; in the fuel burn also where the climb thrust does\n"
        "not cover the drag), row by\n"
        "row, each with the point of the row whose value it takes, or the row a wholly unflyable row "
        "takes:\n";
    int unflyable = 0;
    for (const Family* family : families_) {
        const bool fuel = family->kind == "fuel burn";
        const bool engine = family->kind == "engine flow";
        const double divisor = fuel || engine ? 1.0 : 1000.0;
        const std::string columnUnit = fuel ? " ft" : engine ? " kt" : " t";
        auto rowText = [&](int row) {
            return fuel ? "Mach " + Format("%g", family->rowAxis[row])
                        : Format("%g ft", family->rowAxis[row]);
        };
        for (size_t b = 0; b < family->bands.size(); ++b) {
            const std::vector<FilledPoint>& points = family->filled[b];
            for (size_t k = 0; k < points.size();) {
                const int row = points[k].row;
                std::string line = "  " + family->set + " table " + std::to_string(family->TableOf(b)) +
                                   " (" + family->kind + ", " + family->BandText(b) + "), " + rowText(row) +
                                   ":";
                size_t end = k;
                while (end < points.size() && points[end].row == row) {
                    ++end;
                }
                if (static_cast<int>(end - k) == family->Columns()) {
                    line += " every point <- " + rowText(points[k].fromRow);
                } else {
                    for (size_t n = k; n < end; ++n) {
                        line += (n > k ? "," : "") + std::string(" ") +
                                Format("%g", family->columnAxis[points[n].column] / divisor) + columnUnit +
                                " <- " + Format("%g", family->columnAxis[points[n].fromColumn] / divisor) +
                                columnUnit;
                    }
                }
                report_ += line + "\n";
                unflyable += static_cast<int>(end - k);
                k = end;
            }
        }
    }
    report_ += "  " + std::to_string(unflyable) + " points in all\n";
    return true;
}

namespace {
std::string WriteTables(const std::string& comment, const std::string& name, const std::string& dimensions,
                        const std::vector<std::string>& labels,
                        const std::vector<std::vector<double>>& tables, int columns)
{
    std::string text = comment + "const double " + name + "[" + dimensions + "] = {\n";
    for (size_t t = 0; t < tables.size(); ++t) {
        text += "    // " + labels[t] + "\n    {\n";
        for (size_t k = 0; k < tables[t].size(); k += columns) {
            text += "       ";
            for (int i = 0; i < columns; ++i) {
                text += Format(" %.17g,", tables[t][k + i]);
            }
            text += "\n";
        }
        text += "    },\n";
    }
    return text + "};\n";
}
} // namespace

std::string TableGenerator::DataFileHead(const std::string& kind, const std::string& title,
                                         const char* revisionName, const char* fileName) const
{
    std::string text = kFileHead;
    text += std::string("const char ") + revisionName + "[] =\n    \"%Z% KW-P-0001-02 ZZ-FMC-001 " +
            fileName + " $Revision: 1.1 $\";\n";
    for (const Family* f : families_) {
        if (f->kind != kind) {
            continue;
        }
        std::vector<std::string> labels;
        for (size_t b = 0; b < f->bands.size(); ++b) {
            labels.push_back("table " + std::to_string(f->TableOf(b)) + ", " + f->BandText(b));
        }
        const std::string per = f->kind == "engine flow" ? "thrust setting"
                                : f->bandUnit == "t"     ? "weight band"
                                                         : "band";
        const std::string comment = "\n// " + f->set + " " + title + " (" + f->valueUnit +
                                    "), one table per " + per + ":\n// rows " + f->rowText + "; columns " +
                                    f->columnText + ".\n";
        text += WriteTables(comment, f->arrayName, f->dimensions, labels, f->shipped, f->Columns());
    }
    return text;
}

std::string TableGenerator::ClimbFile() const
{
    return DataFileHead("climb", "rate of climb", "kClimbRevision", kClimbFileName) + "\n" + kFileTail;
}

std::string TableGenerator::DescentFile() const
{
    return DataFileHead("descent", "rate of descent", "kDescentRevision", kDescentFileName) + "\n" +
           kFileTail;
}

std::string TableGenerator::EngineFlowFile() const
{
    return DataFileHead("engine flow", "engine fuel flow", "kEngineFlowRevision", kEngineFlowFileName) +
           "\n" + kFileTail;
}

std::string TableGenerator::FuelBurnFile() const
{
    std::string text = DataFileHead("fuel burn", "fuel burn", "kFuelBurnRevision", kFuelBurnFileName);
    // The A320 fuel-burn tables are given whole; all four hold the same values.
    const std::vector<std::vector<double>> a320(4, kA320FuelBurn);
    const std::string comment =
        "\n// A320 fuel burn (kg/h per engine), one table per weight band, as given:\n"
        "// rows Mach 0.65 0.7 0.75 0.8; columns 20000 25000 30000 35000 40000 ft.\n";
    text += WriteTables(comment, "kA320FuelBurn", "kA320FuelBurnBands][kA320FuelCellCount",
                        {"table 18, 60 t", "table 19, 70 t", "table 20, 80 t", "table 21, 90 t"}, a320, 5);
    return text + "\n" + kFileTail;
}

} // namespace perfgen
