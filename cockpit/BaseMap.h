#pragma once
// Geographic positions to pixels of a map display. The polar projection
// places a point by its great-circle course and distance from a reference
// point (the aircraft), turned so that a given true direction points up and
// scaled so that a given range spans a given radius about a given centre.
// The base in BaseMap.cpp, the polar projection in BaseMapPolar.cpp.
#include "core/KW_ErrorReport.h"

// The screen of the polar projection, in pixels.
struct MapScreen
{
    int radius = 0; // the pixel distance that the range spans
    int centreX = 0;
    int centreY = 0;
};

// One point to project: range and position in, pixel position out.
struct MapPoint
{
    double rangeMetres = 0.0;    // the distance the radius represents
    double longitude = 0.0;      // degrees
    double latitude = 0.0;       // degrees
    double upDirectionDeg = 0.0; // true direction that points up on the screen
    int x = 0;                   // out
    int y = 0;                   // out
};

class BaseMap : public KW_ErrorReport
{
public:
    BaseMap();
    ~BaseMap() = default;

    static void RegisterVersion();

    void SetScreen(const MapScreen& screen);
    void SetReference(double longitude, double latitude);
    // Fills x and y; false, leaving them unchanged, when the range is not above 0.
    // Points beyond the radius are projected too.
    bool RangeBearingToPixel(MapPoint& point) const;
    void ResetPolar();

    double GetReferenceLongitude() const { return m_reference[0]; }
    double GetReferenceLatitude() const { return m_reference[1]; }
    const MapScreen& GetScreen() const { return m_screen; }

private:
    // Longitude, latitude (degrees) and a third value kept at 0.
    double m_reference[3] = {0.0, 0.0, 0.0};
    MapScreen m_screen;
};
