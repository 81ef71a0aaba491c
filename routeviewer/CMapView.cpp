/*
 * Draws a flight plan's route over a map picture that spans 360 by 180 degrees. SetRoute reads the
 * two airports and the waypoints, OnInitDialog loads the map and works out its scale, and OnPaint
 * draws into the map and copies it to the window. SetRoute has to run before the dialog is built,
 * because the caption comes from the route's file name. Drawing and marking share one origin and
 * scale through LatitudeToY and LongitudeToX.
 */
#include "routeviewer/CMapView.h"

#include "core/SettingsFileClass.h"
#include "core/TextFunctions.h"
#include "platform/ProgramPaths.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Bitmap.h"

#include <cstring>
#include <string>

namespace {

const ui::ControlTemplate kControls[] = {
    {CMapView::kUnusedList, ui::ControlKind::ListView, "", 5, 405, 550, 30, ui::Border},
};

const ui::DialogTemplate kTemplate = {
    CMapView::kTemplateId, "Dialog", 0, 0, 762, 441, kControls, ui::Centred};

// The picture's own geometry: 1080 x 540 pixels, 3 pixels per degree.
constexpr int kMapWidth = 1080;
constexpr int kMapHeight = 540;

} // namespace

CMapView::CMapView(ui::Dialog* parent)
    : ui::Dialog(kTemplate, parent), m_route{}, m_origin{}, m_destination{}, m_originRow(266),
      m_originColumn(542), m_pixelsPerDegreeLongitude(kMapWidth / 360.0),
      m_pixelsPerDegreeLatitude(kMapHeight / 180.0), m_pictureWidth(0), m_pictureHeight(0), m_waypointCount(0)
{
}

void CMapView::SetRoute(const MapRouteDescriptor& route)
{
    m_route = route;
    // The descriptor's texts may fill their arrays, so both are terminated before they are used as
    // strings.
    m_route.fileName[sizeof m_route.fileName - 1] = '\0';
    m_route.folder[sizeof m_route.folder - 1] = '\0';
    m_airports.GetAirportRecord(m_route.originPosition, &m_origin);
    m_airports.GetAirportRecord(m_route.destinationPosition, &m_destination);
    TruncateAtChar(m_route.fileName, '.');
    const std::string path = NormalisePath(std::string(m_route.folder) + "/" + m_route.fileName + ".Flp");
    SettingsFileClass file(path, SettingsFileClass::kRead);
    // With -1 the waypoint loop in OnPaint runs zero times, and only the airports are marked.
    m_waypointCount = file.IsOpen() ? m_flightPlan.ReadFlightPlanFromFile(file) : -1;
}

bool CMapView::OnInitDialog()
{
    ui::Dialog::OnInitDialog();
    SetWindowText(m_route.fileName);
    UpdateData(false);
    // OnPaint draws into this picture, so a fresh load also removes the lines of an earlier route.
    m_picture.DeleteObject();
    if (m_picture.LoadFile(ui::Bitmap::ResourcePath(kMapResource).c_str())) {
        m_pictureWidth = m_picture.Width();
        m_pictureHeight = m_picture.Height();
        // A picture 540 rows high gives 3 pixels per degree; if the load fails, the previous scale
        // stays.
        m_pixelsPerDegreeLatitude = m_pictureHeight / 180.0;
        m_pixelsPerDegreeLongitude = m_pictureWidth / 360.0;
    }
    m_originRow = 266;
    m_originColumn = 542;
    return true;
}

namespace {

// Pixels from the map's origin, truncated toward zero; a position far off the
// picture (or none at all) stays far off it without leaving the int range.
int PixelOffset(double pixels)
{
    constexpr double kFarOff = 1.0e6;
    // Written as a negation so that NaN, which fails every comparison, enters this branch too and
    // gives 0.
    if (!(pixels > -kFarOff))
        return pixels != pixels ? 0 : -static_cast<int>(kFarOff);
    if (pixels >= kFarOff)
        return static_cast<int>(kFarOff);
    return static_cast<int>(pixels);
}

} // namespace

int CMapView::LatitudeToY(double latitude) const
{
    // Rows count downward, so north is subtracted: latitude 51.5 at 3 pixels per degree is 154.5,
    // cut to 154, which gives row 112.
    return m_originRow - PixelOffset(latitude * m_pixelsPerDegreeLatitude);
}

int CMapView::LongitudeToX(double longitude) const
{
    return m_originColumn + PixelOffset(longitude * m_pixelsPerDegreeLongitude);
}

gdi::Point CMapView::Mark(gdi::DeviceContext& dc, const AirportRecord& airport)
{
    const gdi::Point p{LongitudeToX(airport.longitude), LatitudeToY(airport.latitude)};
    dc.Rectangle({p.x - 2, p.y - 2, p.x + 2, p.y + 2});
    return p;
}

void CMapView::OnPaint()
{
    if (!m_picture.IsCreated())
        return;
    gdi::DeviceContext memory;
    memory.SelectObject(&m_picture);
    memory.MoveTo(0, m_originRow);
    memory.LineTo(m_pictureWidth, m_originRow);
    memory.MoveTo(m_originColumn, 0);
    memory.LineTo(m_originColumn, m_pictureHeight);
    m_originPixel = Mark(memory, m_origin);
    m_destinationPixel = Mark(memory, m_destination);
    // The line starts at the origin airport and follows the waypoints in order; one that cannot be
    // read is skipped, and its neighbours are joined directly.
    memory.MoveTo(m_originPixel);
    for (int i = 0; i < m_waypointCount; ++i) {
        FltPlanEntry entry{};
        if (m_flightPlan.GetFlightPlanWayPoint(i, &entry))
            memory.LineTo(LongitudeToX(entry.longitude), LatitudeToY(entry.latitude));
    }
    // The picture to the window at its own size, from the client area's origin.
    ui::PixelBuffer window = GetWindowPixels();
    // Both loops stop at the smaller of picture and window, so neither is accessed outside its
    // bounds.
    for (int y = 0; y < m_pictureHeight && y < window.height; ++y) {
        std::uint32_t* row = window.Row(y);
        for (int x = 0; x < m_pictureWidth && x < window.width; ++x) {
            const gdi::ColorRef c = memory.GetPixel(x, y);
            // Swaps red and blue and sets the top byte: 0x00112233 becomes 0xFF332211.
            row[x] = 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
        }
    }
    // Comes after the copy, since GetPixel reads the selected picture; m_picture outlives this
    // local context.
    memory.SelectObject(static_cast<gdi::Bitmap*>(nullptr));
}

void CMapView::DrawLatitudeLines(gdi::DeviceContext& dc)
{
    for (double latitude : {75.0, 45.0, 0.0, -45.0, -75.0}) {
        dc.MoveTo(0, LatitudeToY(latitude));
        dc.LineTo(m_pictureWidth, LatitudeToY(latitude));
    }
}
