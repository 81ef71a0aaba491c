// The moving map's frame: set-up, projection, clip, query window, the frame's
// texts and the route lines.
#include "displays/MapCanvas.h"

#include "cockpit/DisplayColours.h"
#include "core/MathConstants.h"
#include "core/TextFunctions.h"
#include "core/Units.h"

#include <algorithm>
#include <cmath>

namespace {

namespace colour = DisplayColour;

// Height of the header band in design units: the TO waypoint block's 11 % of the square.
constexpr double kHeaderHeightUnits = 88.0;

double Clamp01(double v)
{
    // NaN fails both comparisons and ends as 0, so it does not reach the integer casts of the
    // symbol sizes.
    return v >= 1.0 ? 1.0 : v >= 0.0 ? v : 0.0;
}

} // namespace

// The bounds are exclusive: a point exactly on an edge is outside. BeginFrame relies on this when
// it sets the limits of a split window.
bool MapQueryWindow::Contains(double latitude, double longitude) const
{
    for (int i = 0; i < boxCount; ++i) {
        const double* b = box[i];
        if (latitude > b[1] && latitude < b[0] && longitude > b[2] && longitude < b[3]) {
            return true;
        }
    }
    return false;
}

MapCanvas::MapCanvas()
{
    // MapLabel has no member initialisers, so without this loop the table would start with
    // indeterminate contents.
    for (MapLabel& label : m_labels) {
        label = MapLabel{};
    }
}

// The clamped scale is also what Scaled() uses, so a display scale above 1 leaves symbols and
// scaled offsets at their design size. Casts truncate: at 0.75 the star arm is 7 pixels and its
// diagonal 3.
void MapCanvas::SetSymbolSizes(double scale)
{
    const double s = Clamp01(scale);
    m_scale = s;
    m_star = static_cast<int>(10 * s);
    m_starDiagonal = static_cast<int>(5 * s);
    m_triangle = static_cast<int>(5 * s);
    m_vorArm = static_cast<int>(8 * s);
    m_vorCircle = static_cast<int>(6 * s);
    m_diamond = static_cast<int>(8 * s);
    // Truncated first, then halved as an integer: at scale 0.75, 187.5 becomes 187 and the
    // half-width 93.
    m_levelOffHalfWidth = static_cast<int>(250 * s) / 2;
    m_levelOffHeight = static_cast<int>(150 * s);
    // Both ends are derived from m_levelOffHeight, so it has to be set before them.
    BaseDisplay::PolarPoint(m_levelOffEnds[0], m_levelOffHeight, 2.0943951);
    BaseDisplay::PolarPoint(m_levelOffEnds[1], m_levelOffHeight, -2.0943951);
    m_symbolPen = s > 0.75 ? 3 : s > 0.5 ? 2 : 1;
    // The item's thin line width by its scale.
    m_levelOffPen = s > 0.8 ? 3 : s > 0.5 ? 2 : 1;
}

void MapCanvas::MeasureTexts(BaseDisplay* surface)
{
    // Without a surface the earlier heights and tick length stay in place.
    if (surface == nullptr) {
        return;
    }
    m_textHeight213 = surface->GetTextHeight(213, "XXX");
    m_textHeight160 = surface->GetTextHeight(160, "XXX");
    m_tickHalfLength = m_textHeight213 / 4;
}

void MapCanvas::PlaceItems(double scale, int originX, int originY, BaseDisplay* surface)
{
    ItemPlacement p = MakePlacement(30.0, 5.0, 50.0, 0.0, scale, originX, originY, surface);
    m_approachItem.SetPlacement(p);
    // Adding 0.5 rounds to the nearest pixel: with scale 0.7 and origin 10, 61.6 becomes 62 and
    // the band ends at 72.
    m_headerBottom = originY + static_cast<int>(kHeaderHeightUnits * scale + 0.5);
    // The placement is reused for the intercept symbol; what is not overwritten here carries over
    // from the approach text.
    p.width = 10.0;
    p.height = 5.0;
    p.x = 0.0;
    m_intercept.SetPlacement(p);
}

void MapCanvas::SetClipRect(int left, int top, int right, int bottom)
{
    // The margin comes from the width alone and is applied to all four sides. Multiplying before
    // dividing matters, as 5 / 100 on its own is 0 in integers. A square from 0 to 800 gives 40 to
    // 760.
    const int margin = (right - left) * 5 / 100;
    m_clipRect[0] = left + margin;
    m_clipRect[1] = top + margin;
    m_clipRect[2] = right - margin;
    m_clipRect[3] = bottom - margin;
}

// Has to run before the frame's other drawing calls, which take the surface, centre, heading and
// projection from what is stored here.
void MapCanvas::BeginFrame(BaseDisplay* surface, int centreX, int centreY, int radius, double latitude,
                           double longitude, double heading, std::uint16_t range)
{
    m_mapSurface = surface;
    m_centreX = centreX;
    m_centreY = centreY;
    m_radius = radius;
    m_range = range;
    m_heading = heading;

    MapScreen screen;
    screen.radius = radius;
    screen.centreX = centreX;
    screen.centreY = centreY;
    m_projection.SetScreen(screen);
    m_projection.SetReference(longitude, latitude);
    m_reference[0] = longitude;
    m_reference[1] = latitude;
    m_rangeMetres = range * Units::kNmLegacy;

    // The half-width in latitude; in longitude widened with the convergence
    // of the meridians, at most the whole circle, and split at the date line.
    const double a = 1.2 * m_rangeMetres;
    // asin needs an argument of at most 1, hence the test against the earth's radius.
    const double h = a < kEarthRadius ? std::asin(a / kEarthRadius) * MathConstants::kRadToDeg : 0.0;
    const double c = std::cos(latitude * MathConstants::kDegToRad);
    double w = 180.0;
    // The test on c keeps the division away from a pole, where the full 180 degrees remain. At
    // latitude 60 with h = 2 the cosine is 0.5 and w becomes 4.
    if (c > 0.0 && h / c < 180.0) {
        w = h / c;
    }
    double* first = m_query.box[0];
    first[0] = latitude + h;
    first[1] = latitude - h;
    first[2] = longitude - w;
    first[3] = longitude + w;
    m_query.boxCount = 1;
    // Example: longitude -179 with w = 4 spans -183 to -175. The second box becomes 177 to 181 and
    // the first -181 to -175.
    if (first[2] < -180.0 || first[3] > 180.0) {
        double* second = m_query.box[1];
        second[0] = first[0];
        second[1] = first[1];
        if (first[2] < -180.0) {
            second[2] = first[2] + 360.0;
            // One degree past the date line, so that the exclusive test in Contains still accepts
            // a point at exactly 180.
            second[3] = 181.0;
            first[2] = -181.0;
        } else {
            second[2] = -181.0;
            // Read from first[3] before the next line overwrites it.
            second[3] = first[3] - 360.0;
            first[3] = 181.0;
        }
        m_query.boxCount = 2;
    }
}

void MapCanvas::SetRouteFlags(bool lateralNav, bool showSecondary)
{
    m_lateralNav = lateralNav;
    m_showSecondary = showSecondary;
}

bool MapCanvas::IsInside(int x, int y) const
{
    if (!m_clipEnabled) {
        return true;
    }
    // Unlike the query window, the clip rectangle includes its edges.
    return x >= m_clipRect[0] && x <= m_clipRect[2] && y >= m_clipRect[1] && y <= m_clipRect[3];
}

bool MapCanvas::IsLineInside(const DisplayLine& line) const
{
    if (!m_clipEnabled) {
        return true;
    }
    // Only the end points are tested: a line is kept or dropped whole, not cut at the edge.
    return IsInside(line.x1, line.y1) && IsInside(line.x2, line.y2);
}

bool MapCanvas::Project(MapPoint& point) const
{
    return m_projection.RangeBearingToPixel(point);
}

bool MapCanvas::ProjectPoint(double latitude, double longitude, gdi::Point& point) const
{
    MapPoint p;
    p.rangeMetres = m_rangeMetres;
    p.latitude = latitude;
    p.longitude = longitude;
    p.upDirectionDeg = m_heading;
    if (!Project(p)) {
        point = {0, 0};
        return false;
    }
    point = {p.x, p.y};
    return true;
}

gdi::ColorRef MapCanvas::GetRingColour() const
{
    // The invalid heading is -401; comparing with -400 avoids an exact floating-point match.
    return m_heading <= -400.0 ? colour::Red : colour::White;
}

void MapCanvas::DrawMapNotAvailable()
{
    if (m_mapSurface != nullptr) {
        m_mapSurface->DrawTextCentred({m_centreX, m_centreY}, "MAP NOT AVAIL", colour::Black, colour::Red,
                                      200);
    }
}

// Counts frames, not time, so it has to be called once per frame. A change sets 15, which is
// decremented before the test, so the text shows for 14 frames. The count runs on even without a
// surface.
void MapCanvas::DrawRangeChange()
{
    m_lastRange.SetInt(static_cast<std::int32_t>(m_range));
    if (m_lastRange.ChangedAndRemember()) {
        m_rangeChangeCount = 15;
    }
    --m_rangeChangeCount;
    if (m_rangeChangeCount > 0 && m_mapSurface != nullptr) {
        m_mapSurface->DrawTextCentred({m_centreX, m_centreY - Scaled(100)}, "RANGE CHANGE", colour::Black,
                                      colour::Green, 266);
    }
    // Holds the idle counter at 0, which would otherwise go on falling each frame.
    if (m_rangeChangeCount < 0) {
        m_rangeChangeCount = 0;
    }
}

void MapCanvas::DrawCrossTrack(double e)
{
    // Written as a negated comparison so that NaN is rejected along with errors up to 0.1.
    if (m_mapSurface == nullptr || !(std::fabs(e) > 0.1)) {
        return;
    }
    char text[16];
    const gdi::ColorRef c = std::fabs(e) <= 2.0 ? colour::Green : colour::Yellow;
    // The side of the centre shows the sign, so the text carries none: -0.5 is drawn as 0.5 on the
    // left, in green.
    if (e > 0.1) {
        BoundedFormat(text, sizeof text, "%3.1f", e);
        m_mapSurface->DrawText({m_centreX + 50, m_centreY}, text, colour::Black, c, 160);
    } else {
        BoundedFormat(text, sizeof text, "%3.1f", -e);
        m_mapSurface->DrawText({m_centreX - 50, m_centreY}, text, colour::Black, c, 160);
    }
}

void MapCanvas::DrawRouteLine(const DisplayLine& line, gdi::ColorRef c)
{
    if (m_mapSurface == nullptr || !IsLineInside(line)) {
        return;
    }
    // Solid lines mean lateral navigation is on, as last given to SetRouteFlags.
    if (m_lateralNav) {
        m_mapSurface->DrawLine(line, 2, c);
    } else {
        m_mapSurface->DrawDashedLine(line, 1, c);
    }
}

void MapCanvas::DrawLeg(const DisplayLine& line, int type)
{
    if (m_mapSurface == nullptr) {
        return;
    }
    // Temporary and alternate legs are drawn directly, so neither the clip test nor the lateral
    // navigation flag of DrawRouteLine applies to them.
    if (IsTemporary(type)) {
        m_mapSurface->DrawDashedLine(line, 1, colour::Amber);
    } else if (IsAlternate(type)) {
        m_mapSurface->DrawDashedLine(line, 2, colour::Blue);
    } else if (type >= 35 && type <= 39) {
        // Nested rather than joined to the type test, so that a hidden secondary leg does not fall
        // through to the green branch.
        if (m_showSecondary) {
            DrawRouteLine(line, colour::White);
        }
    } else {
        DrawRouteLine(line, colour::Green);
    }
}

bool MapCanvas::NoteLayerCount(int count)
{
    // The limit itself counts as reached: 100 returns false, 101 returns true.
    if (count >= kLayerLimit) {
        m_layerLimitReached = true;
        return true;
    }
    return false;
}
