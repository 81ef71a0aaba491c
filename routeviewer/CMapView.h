#pragma once
// Plots one company route on the world map picture: the departure and
// destination airports as small squares, the route as a line from the
// departure through its waypoints, over the equator and the zero meridian.
// The viewer shows routes as map pages; this plot is a dialog of its own for
// a caller that builds a route descriptor.

#include "flightplan/CFltPlanAccess.h"
#include "navdata/CAirportManager.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/Dialog.h"

struct MapRouteDescriptor
{
    char fileName[20];
    char folder[1024];
    int originPosition; // airport database positions
    int destinationPosition;
};

class CMapView : public ui::Dialog
{
public:
    static constexpr int kTemplateId = 129;
    static constexpr int kUnusedList = 1006;
    static constexpr int kMapResource = 130;

    explicit CMapView(ui::Dialog* parent = nullptr);

    void SetRoute(const MapRouteDescriptor& route);
    bool OnInitDialog() override;
    void OnPaint() override;
    int LatitudeToY(double latitude) const;
    int LongitudeToX(double longitude) const;
    void DrawLatitudeLines(gdi::DeviceContext& dc);

    int GetWaypointCount() const { return m_waypointCount; }
    gdi::Point GetOriginPixel() const { return m_originPixel; }
    gdi::Point GetDestinationPixel() const { return m_destinationPixel; }
    const gdi::Bitmap& GetPicture() const { return m_picture; }
    const char* GetRouteFileName() const { return m_route.fileName; }

private:
    gdi::Point Mark(gdi::DeviceContext& dc, const AirportRecord& airport);

    MapRouteDescriptor m_route;
    CAirportManager m_airports;
    AirportRecord m_origin;
    AirportRecord m_destination;
    int m_originRow;
    int m_originColumn;
    double m_pixelsPerDegreeLongitude;
    double m_pixelsPerDegreeLatitude;
    gdi::Bitmap m_picture;
    int m_pictureWidth;
    int m_pictureHeight;
    gdi::Point m_originPixel;
    gdi::Point m_destinationPixel;
    int m_waypointCount;
    CFltPlanAccess m_flightPlan;
};
