// The point objects of the moving map: the symbol shapes, the constraints
// layer, the tuned navaids, the FIX INFO references and the FMC's cue
// arrow, level-off arc, intercept symbol and approach-type text.
#include "displays/MapCanvas.h"

#include "cockpit/DisplayColours.h"
#include "core/TextFunctions.h"

#include <cstring>

namespace {

namespace colour = DisplayColour;

// Types whose constraints are not shown.
bool HidesConstraints(int type)
{
    // A code absent from this list keeps its constraints, so a new type shows them unless it is
    // added here.
    switch (type) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 7:
    case 9:
    case 11:
    case 12:
    case 15:
    case 18:
    case 21:
    case 31:
    case 32:
    case 33:
    case 35:
    case 36:
    case 37:
        return true;
    default:
        return false;
    }
}

// The colour of a constraint line by its markers, which give its first
// character: white for "!", "^", "&", amber for ";", ":", "~", else magenta.
gdi::ColorRef ApplyMarkers(char* text)
{
    // The three tables share one index, so a marker's place decides the sign: "^5000" matches slot
    // 1 and becomes "+5000" in white, "~250" matches slot 2 and becomes "-250" in amber. The sign
    // goes into the first character wherever the marker was found, and if several markers of one
    // colour occur, the last in table order decides.
    static const char kWhite[3] = {'!', '^', '&'};
    static const char kAmber[3] = {';', ':', '~'};
    static const char kSigns[3] = {' ', '+', '-'};
    bool found = false;
    for (int i = 0; i < 3; ++i) {
        if (std::strchr(text, kWhite[i]) != nullptr) {
            text[0] = kSigns[i];
            found = true;
        }
    }
    // Returning here gives white priority: the amber markers are not looked at once a white one
    // has matched.
    if (found) {
        return colour::White;
    }
    for (int i = 0; i < 3; ++i) {
        if (std::strchr(text, kAmber[i]) != nullptr) {
            text[0] = kSigns[i];
            found = true;
        }
    }
    return found ? colour::Amber : colour::Magenta;
}

} // namespace

// Four strokes cross at the point: two reach m_star pixels along the axes, two reach
// m_starDiagonal in both x and y.
void MapCanvas::DrawStar(int x, int y, gdi::ColorRef c)
{
    if (m_mapSurface == nullptr) {
        return;
    }
    const unsigned pen = static_cast<unsigned>(m_symbolPen);
    const int a = m_star;
    const int d = m_starDiagonal;
    m_mapSurface->DrawLine({x - a, y, x + a, y}, pen, c);
    m_mapSurface->DrawLine({x, y - a, x, y + a}, pen, c);
    m_mapSurface->DrawLine({x - d, y - d, x + d, y + d}, pen, c);
    m_mapSurface->DrawLine({x - d, y + d, x + d, y - d}, pen, c);
}

// Pixel rows count downward, so the apex is at y - t. With t = 5 at (100, 100) the apex is (100,
// 95) and the base runs from (95, 105) to (105, 105).
void MapCanvas::DrawTriangle(int x, int y, gdi::ColorRef c)
{
    if (m_mapSurface == nullptr) {
        return;
    }
    const unsigned pen = static_cast<unsigned>(m_symbolPen);
    const int t = m_triangle;
    m_mapSurface->DrawLine({x, y - t, x + t, y + t}, pen, c);
    m_mapSurface->DrawLine({x, y - t, x - t, y + t}, pen, c);
    m_mapSurface->DrawLine({x - t, y + t, x + t, y + t}, pen, c);
}

void MapCanvas::DrawVor(int x, int y, gdi::ColorRef c)
{
    if (m_mapSurface == nullptr) {
        return;
    }
    const unsigned pen = static_cast<unsigned>(m_symbolPen);
    const int a = m_vorArm;
    m_mapSurface->DrawLine({x, y - a, x, y + a}, pen, c);
    m_mapSurface->DrawLine({x - a, y, x + a, y}, pen, c);
    m_mapSurface->DrawDisc(x, y, m_vorCircle, pen, c);
}

// The tip lies on the point, a 15-pixel shaft runs left from it and then bends to a tail, downward
// for side 0 and upward otherwise. At (100, 200) side 0 puts the tail's end at (70, 210). The
// lengths are fixed pixels and do not follow the scale.
void MapCanvas::DrawCueArrow(int side, int x, int y, gdi::ColorRef c)
{
    if (m_mapSurface == nullptr) {
        return;
    }
    m_mapSurface->DrawLine({x, y, x - 15, y}, 2, c);
    m_mapSurface->DrawLine({x - 30, side == 0 ? y + 10 : y - 10, x - 15, y}, 2, c);
    m_mapSurface->DrawLine({x, y, x - 3, y - 3}, 2, c);
    m_mapSurface->DrawLine({x, y, x - 3, y + 3}, 2, c);
}

// The ellipse's box is centred on m_centreX with its top edge at y, and the two end offsets count
// from the middle of that box. The arc therefore moves up and down with y but never sideways.
void MapCanvas::DrawLevelOffArc(int y)
{
    if (m_mapSurface == nullptr) {
        return;
    }
    const int w = m_levelOffHalfWidth;
    const int h = m_levelOffHeight;
    const gdi::Rect rect{m_centreX - w, y, m_centreX + w, y + h};
    const gdi::Point first{m_centreX + m_levelOffEnds[0].x, y + h / 2 + m_levelOffEnds[0].y};
    const gdi::Point second{m_centreX + m_levelOffEnds[1].x, y + h / 2 + m_levelOffEnds[1].y};
    m_mapSurface->DrawArc(rect, first, second, static_cast<unsigned>(m_levelOffPen), colour::Green);
}

// Gathers up to three lines in the order altitude, time, speed. The count moves on only when a
// line has text, so an empty one is overwritten by the next and leaves no gap: without an
// altitude, the time takes the top row.
void MapCanvas::DrawConstraints(const MapObjectRecord& object)
{
    if (m_mapSurface == nullptr || HidesConstraints(object.typeCode)) {
        return;
    }
    gdi::Point p;
    ProjectPoint(object.baseLatitude, object.baseLongitude, p);
    char lines[3][8];
    int count = 0;
    CopyTextN(lines[count], object.altitudeText, static_cast<int>(sizeof object.altitudeText),
              static_cast<int>(sizeof lines[count]));
    if (lines[count][0] != '\0') {
        ++count;
    }
    char second[8];
    CopyTextN(second, object.timeText, static_cast<int>(sizeof object.timeText),
              static_cast<int>(sizeof second));
    // The first character is a prefix that is not shown, so "A1230" gives "1230". A text of one
    // character or one led by "#" gives no line.
    if (std::strlen(second) > 1 && second[0] != '#') {
        BoundedCopy(lines[count], second + 1, sizeof lines[count]);
        ++count;
    }
    // The count is at most 2 here, so the copy stays within the three rows.
    CopyTextN(lines[count], object.speedText, static_cast<int>(sizeof object.speedText),
              static_cast<int>(sizeof lines[count]));
    if (lines[count][0] != '\0') {
        ++count;
    }
    // Keeps the colour of the bottom line for the circle: a magenta altitude above an amber speed
    // gives an amber circle.
    gdi::ColorRef last = colour::Magenta;
    for (int i = 0; i < count; ++i) {
        last = ApplyMarkers(lines[i]);
        m_mapSurface->DrawText({p.x + Scaled(5), p.y + Scaled(38) + 14 * i}, lines[i], colour::Black, last,
                               160);
    }
    if (count > 0) {
        m_mapSurface->DrawDisc(p.x, p.y, Scaled(16), 1, last);
    }
}

void MapCanvas::DrawTunedNavaids(const NdPointerRecord (&pointers)[2])
{
    if (m_mapSurface == nullptr) {
        return;
    }
    for (const NdPointerRecord& pointer : pointers) {
        NavAidRecord navaid;
        gdi::Point p;
        // The order matters: a negative station flag never reaches the look-up, and the record is
        // read only after the look-up succeeds. A failure skips this pointer and leaves the other
        // to be drawn.
        if (pointer.stationFlag < 0 || !m_navaids.GetNavAid(pointer.stationFlag, &navaid) ||
            !ProjectPoint(navaid.latitude, navaid.longitude, p)) {
            continue;
        }
        // The extra byte leaves room for the terminator when the ident fills its field.
        char ident[sizeof navaid.ident + 1];
        CopyTextN(ident, navaid.ident, static_cast<int>(sizeof navaid.ident), static_cast<int>(sizeof ident));
        m_mapSurface->DrawTextAt(p.x + Scaled(5), p.y + Scaled(8), ident, colour::Black, colour::Cyan, 160);
        if (pointer.source == 1) {
            DrawVor(p.x, p.y, colour::Blue);
        } else {
            DrawTriangle(p.x, p.y, colour::Blue);
        }
    }
}

// True means that the reference was inserted, projects and lies inside the map. Use p only then: a
// point that projects but lies outside has already been written to it.
bool MapCanvas::DrawFixInfoReference(const FixInfoNdArea& reference, gdi::Point& p)
{
    if (m_mapSurface == nullptr || reference.inserted == 0 ||
        !ProjectPoint(reference.latitude, reference.longitude, p) || !IsInside(p.x, p.y)) {
        return false;
    }
    switch (reference.kind) {
    case 1:
    case 20:
        DrawTriangle(p.x, p.y, colour::Blue);
        break;
    case 2:
    case 8:
        DrawStar(p.x, p.y, colour::Blue);
        break;
    case 3:
        DrawVor(p.x, p.y, colour::Blue);
        break;
    // An unlisted kind gets no symbol, but its ident is still drawn and the result is still true.
    default:
        break;
    }
    char ident[sizeof reference.ident + 1];
    CopyTextN(ident, reference.ident, static_cast<int>(sizeof reference.ident),
              static_cast<int>(sizeof ident));
    m_mapSurface->DrawTextAt(p.x + Scaled(5), p.y + Scaled(8), ident, colour::Black, colour::Cyan, 160);
    return true;
}

// The object's end only has to project; it is not tested with IsInside, so the line may head for a
// point off the map.
void MapCanvas::DrawFixInfoLink(gdi::Point from, const MapObjectRecord& object)
{
    gdi::Point to;
    if (m_mapSurface != nullptr && ProjectPoint(object.latitude, object.longitude, to)) {
        m_mapSurface->DrawDashedLine({from.x, from.y, to.x, to.y}, 1, colour::Blue);
    }
}

void MapCanvas::DrawCuePoint(float latitude, float longitude, int side)
{
    gdi::Point p;
    // Any other side means no cue, as with the 2 that DisplayBaseHsi starts from.
    if ((side == 0 || side == 1) && ProjectPoint(latitude, longitude, p)) {
        DrawCueArrow(side, p.x, p.y, colour::Blue);
    }
}

void MapCanvas::DrawLevelOff(float latitude, float longitude)
{
    gdi::Point p;
    // Latitude 91 and longitude 181 stand for no point, and these limits reject them before
    // projection. Only the row of the point is used for the arc.
    if (latitude <= 90.0f && longitude <= 180.0f && ProjectPoint(latitude, longitude, p) &&
        IsInside(p.x, p.y)) {
        DrawLevelOffArc(p.y);
    }
}

void MapCanvas::DrawIntercept(float latitude, float longitude, bool lateralNav, bool managedVertical)
{
    gdi::Point p;
    // The lateral flag decides whether the symbol appears at all, the vertical one only its
    // colour.
    if (latitude <= 90.0f && longitude <= 180.0f && ProjectPoint(latitude, longitude, p) &&
        IsInside(p.x, p.y) && lateralNav) {
        m_intercept.Draw(p.x, p.y, static_cast<int>(managedVertical ? colour::Blue : colour::White));
    }
}

void MapCanvas::DrawApproachType(int approachType)
{
    // Any type but 1 or 2 gives a blank, which replaces the text kept from an earlier approach.
    const char* text = approachType == 1 ? "ILS APP" : approachType == 2 ? "NON P" : " ";
    BoundedCopy(m_approachText, text, 21);
    m_approachItem.DrawString(m_approachText, TextRecord::kCentre | TextRecord::kSize213, colour::Green);
}
