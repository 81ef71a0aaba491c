#include "navdata/BaseWorlf.h"

#include "core/EngineeringFilter.h"
#include "navdata/WorldGridTable.h"

#include <cmath>

namespace {

double Clamp01(double x)
{
    return x < 0.0 ? 0.0 : (x > 1.0 ? 1.0 : x);
}

// The grid cell of an angle (degrees, not negative) away from the equator or the meridian,
// limited to the table before it becomes an int: a position far out of range reads the edge cell.
int CellOf(double angle, int lastCell)
{
    const double cell = angle / 10.0;
    return cell < lastCell ? static_cast<int>(cell) : lastCell;
}

} // namespace

BaseWorlf::BaseWorlf() = default;
BaseWorlf::~BaseWorlf() = default;

void BaseWorlf::CreateVariationFilter()
{
    FilterDefinition definition{};
    definition.type = 0;
    definition.timeConstant1 = 5.0;
    definition.timeStep = 0.1;
    m_variationFilter = std::make_unique<EngineeringFilter>(definition);
}

const char* BaseWorlf::GetSurfaceTypeText(int type)
{
    static const char* const texts[] = {"Dry Rnwy", "Wet Rnwy", "Dry Taxi",  "Wet Rnwy", "Grass", "Water",
                                        "Urban",    "Fields",   "Mountains", "Moon",     "Snow",  "Desert"};
    return type >= 0 && type <= 11 ? texts[type] : "Moon";
}

double BaseWorlf::ComputeMagVar(double latitude, double longitude)
{
    // A position that is not a number reads as on the equator or the meridian.
    if (std::isnan(latitude))
        latitude = 0.0;
    if (std::isnan(longitude))
        longitude = 0.0;
    // 0 north-west, 1 south-west, 2 south-east, 3 north-east
    if (longitude < 0.0)
        m_quadrant = latitude >= 0.0 ? 0 : 1;
    else
        m_quadrant = latitude >= 0.0 ? 3 : 2;
    const double a = std::fabs(latitude);
    const double b = std::fabs(longitude);
    const int c = CellOf(a, 8);
    const int e = CellOf(b, 17);
    m_latitudeCell = c;
    m_longitudeCell = e;
    m_nextLatitudeCell = c < 8 ? c + 1 : c;
    m_nextLongitudeCell = e < 17 ? e + 1 : e;
    m_latitudeFraction = Clamp01((a - 10.0 * c) / 10.0);
    m_longitudeFraction = Clamp01((b - 10.0 * e) / 10.0);
    const WorldGridEntry(&table)[18][9] = kWorldGrid[m_quadrant];
    m_corner[0] = table[e][c].magVar;
    m_corner[1] = table[e][m_nextLatitudeCell].magVar;
    m_corner[2] = table[m_nextLongitudeCell][c].magVar;
    m_corner[3] = table[m_nextLongitudeCell][m_nextLatitudeCell].magVar;
    m_surfaceType = table[e][c].surfaceType;
    double p = m_corner[0] + (m_corner[1] - m_corner[0]) * m_latitudeFraction;
    double q = m_corner[2] + (m_corner[3] - m_corner[2]) * m_latitudeFraction;
    return p + (q - p) * m_longitudeFraction;
}

void BaseWorlf::UpdateMagVar(double latitude, double longitude)
{
    m_magVar = ComputeMagVar(latitude, longitude);
    m_filteredMagVar = m_variationFilter ? m_variationFilter->Filter(m_magVar, 0.1) : m_magVar;
}
