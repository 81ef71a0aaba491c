#pragma once
// The world grid: the Earth in 10-degree cells giving, for any position, the magnetic
// variation (interpolated between the cell corners, degrees east positive) and the
// surface type of the cell. The base of the world model (Terrain).

#include <memory>

class EngineeringFilter;

class BaseWorlf
{
public:
    // Surface types of the grid and the terrain output.
    enum SurfaceTypes
    {
        DRY_RUNWAY = 0,
        WET_RUNWAY = 1,
        DRY_TAXI = 2,
        WET_RUNWAY_2 = 3,
        GRASS = 4,
        WATER = 5,
        URBAN = 6,
        FIELDS = 7,
        MOUNTAINS = 8,
        MOON = 9,
        SNOW = 10,
        DESERT = 11,
    };

    BaseWorlf();
    ~BaseWorlf();

    double ComputeMagVar(double latitude, double longitude);
    void UpdateMagVar(double latitude, double longitude);
    int GetSurfaceType() const { return m_surfaceType; }
    double GetMagVar() const { return m_magVar; }
    double GetFilteredMagVar() const { return m_filteredMagVar; }

    static const char* GetSurfaceTypeText(int type);

protected:
    // The variation filter: first-order lag, 5 s, stepped at 0.1 s (stepped model only).
    void CreateVariationFilter();

    int m_quadrant = 0;
    int m_latitudeCell = 0;
    int m_nextLatitudeCell = 0;
    int m_longitudeCell = 0;
    int m_nextLongitudeCell = 0;
    double m_latitudeFraction = 0.0;
    double m_longitudeFraction = 0.0;
    double m_corner[4] = {};
    int m_surfaceType = 0;
    double m_magVar = 0.0;
    double m_filteredMagVar = 0.0;
    std::unique_ptr<EngineeringFilter> m_variationFilter;
};
