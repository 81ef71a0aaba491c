// The flight plan's symbols on the moving map: waypoint diamonds with their
// labels, runways, the climb and descent arrows of the pseudo waypoints and
// the deceleration marks.
#include "displays/DisplayMap.h"

#include "cockpit/DisplayColours.h"
#include "core/TextFunctions.h"
#include "core/Units.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

namespace colour = DisplayColour;

constexpr int kLabelFont = 160;
constexpr int kLinePen = 2;

bool IsTemporaryType(int t)
{
    return t == 9 || t == 11 || t == 12 || t == 18;
}

// PLAN shows the distance and the second text under these types' idents:
// HOLD, STANDARD, TOD, TOC, STEP_CLIMB, STEP_DESCENT, XING.
bool HasPlanTexts(int t)
{
    return t == 1 || t == 6 || t == 13 || t == 14 || t == 16 || t == 17 || t == 23;
}

constexpr int kEtp = 29;
constexpr int kEndOfRoute = 7;

// The label follows the symbol only for amber and white; blue turns to cyan, and any other colour,
// magenta included, gives a green label.
gdi::ColorRef LabelColour(gdi::ColorRef symbol)
{
    if (symbol == colour::Amber || symbol == colour::White) {
        return symbol;
    }
    return symbol == colour::Blue ? colour::Cyan : colour::Green;
}

double RunwayValue(const MapObjectRecord& r, int offset)
{
    double v;
    std::memcpy(&v, r.displayBlock + (offset - 96), sizeof v);
    return v;
}

} // namespace

void DisplayMap::DrawDiamondLabel(gdi::Point p, const MapObjectRecord& object, gdi::ColorRef c)
{
    BaseDisplay* surface = GetMapSurface();
    const int s = GetDiamondSize();
    char ident[sizeof object.ident + 1];
    CopyTextN(ident, object.ident, static_cast<int>(sizeof object.ident));
    surface->DrawDiamond(p.x, p.y, kLinePen, s, s, c);
    // The header band holds back only the label; the diamond is already drawn.
    if (!IsInHeaderBand(p.y + s)) {
        surface->DrawText({p.x + s, p.y + s}, ident, colour::Black, LabelColour(c), kLabelFont);
    }
}

void DisplayMap::DrawWaypointSymbol(int index, const MapObjectRecord& object)
{
    gdi::Point p;
    // Leaves m_previousSymbolPoint alone, so the next dashed offset line starts from the last fix
    // that was inside the map.
    if (!ProjectPoint(object.baseLatitude, object.baseLongitude, p) || !IsInside(p.x, p.y)) {
        return;
    }
    const int t = object.typeCode;
    gdi::ColorRef c = colour::Green;
    // Tested first, so record 1 is white even when its type would make it amber.
    if (index == 1) {
        c = colour::White;
    } else if (IsTemporaryType(t)) {
        c = colour::Amber;
    } else if (IsSecondary(t)) {
        c = colour::White;
    }
    // Record 0 gets no symbol or label, but still goes through the offset handling below and can
    // be the start of the next dashed line.
    if (index != 0) {
        if (t == kEtp) {
            BaseDisplay* surface = GetMapSurface();
            const int s = 2 * GetDiamondSize();
            char ident[sizeof object.ident + 1];
            CopyTextN(ident, object.ident, static_cast<int>(sizeof object.ident));
            surface->DrawDisc(p.x, p.y, s, kLinePen, c);
            if (!IsInHeaderBand(p.y + s)) {
                surface->DrawText({p.x + s, p.y + s}, ident, colour::Black, LabelColour(c), kLabelFont);
            }
        } else {
            DrawDiamondLabel(p, object, c);
        }
        if (IsPlanLayout() && HasPlanTexts(t)) {
            DrawPlanTexts(p, object);
        }
    }
    if (object.offsetFlag != 0 && t != kEndOfRoute) {
        // The point (0, 0) stands for no previous symbol; the line then runs from p to p and has
        // no length.
        const gdi::Point from =
            (m_previousSymbolPoint.x == 0 && m_previousSymbolPoint.y == 0) ? p : m_previousSymbolPoint;
        GetMapSurface()->DrawDashedLine({from.x, from.y, p.x, p.y}, 1, colour::Green);
    }
    // A base latitude within 0.1 degree of zero breaks the chain, so the next offset record starts
    // afresh. An end of route leaves the stored point unchanged.
    if (std::fabs(object.baseLatitude) < 0.1f) {
        m_previousSymbolPoint = {0, 0};
    } else if (t != kEndOfRoute) {
        m_previousSymbolPoint = p;
    }
}

void DisplayMap::DrawPlanTexts(gdi::Point p, const MapObjectRecord& object)
{
    BaseDisplay* surface = GetMapSurface();
    const int s = GetDiamondSize();
    // Line spacing under the ident. With a diamond size of 6 and a step of 15 the ident is at p.y
    // + 6, the distance at p.y + 21 and the second text at p.y + 36.
    const int step = GetTextHeight160() + 1;
    char text[16];
    // The cast drops the fraction: 12.9 is written as 12.
    BoundedFormat(text, sizeof text, "%d",
                  static_cast<int>(object.cumulativeDistance * Units::kNmPerMetreLegacy));
    if (!IsInHeaderBand(p.y + s + step)) {
        surface->DrawText({p.x + s, p.y + s + step}, text, colour::Black, colour::Magenta, kLabelFont);
    }
    char second[sizeof object.timeText + 1];
    CopyTextN(second, object.timeText, static_cast<int>(sizeof object.timeText));
    // A leading '#' is not shown: "#1234" appears as "1234". An empty text is fine, as its first
    // character is the terminator.
    const char* shown = second[0] == '#' ? second + 1 : second;
    if (!IsInHeaderBand(p.y + s + 2 * step)) {
        surface->DrawText({p.x + s, p.y + s + 2 * step}, shown, colour::Black, colour::Magenta, kLabelFont);
    }
}

void DisplayMap::DrawRunway(int index, const MapObjectRecord& object)
{
    const std::uint16_t range = GetRange();
    if (range == 0) {
        return;
    }
    gdi::Point a, b;
    // Both ends must project, as the runway is one line between them. The ident hangs on a, the
    // point read at offsets 104 and 96.
    if (!ProjectPoint(RunwayValue(object, 104), RunwayValue(object, 96), a) ||
        !ProjectPoint(RunwayValue(object, 120), RunwayValue(object, 112), b)) {
        return;
    }
    const DisplayLine line{a.x, a.y, b.x, b.y};
    if (!IsLineInside(line)) {
        return;
    }
    BaseDisplay* surface = GetMapSurface();
    surface->DrawCappedLine(line, RunwayPenWidth(range), colour::Grey);
    if (IsInHeaderBand(a.y + 8)) {
        return;
    }
    char ident[sizeof object.ident + 1];
    CopyTextN(ident, object.ident, static_cast<int>(sizeof object.ident));
    surface->DrawText({a.x + 5, a.y + 8}, ident, colour::Black, index == 0 ? colour::White : colour::Green,
                      kLabelFont);
}

int DisplayMap::RunwayPenWidth(std::uint16_t range)
{
    // Integer division thins the pen as the range grows: 10 gives 8, 40 gives 2, and 160 gives 0,
    // which max raises to 1. Zero is caught before the division.
    return range == 0 ? 1 : std::max(1, 80 / range);
}

void DisplayMap::DrawDescentArrow(gdi::Point p, bool flag, gdi::ColorRef c)
{
    // Zero means that no colour was given; with any other value the flag has no effect.
    if (c == 0) {
        c = flag ? colour::White : colour::Magenta;
    }
    BaseDisplay* surface = GetMapSurface();
    // Fixed pixel offsets, with y growing downwards: from (100, 100) the shaft runs level to (120,
    // 100) and then slopes to the tip at (135, 115), where two short strokes form the head.
    const gdi::Point a{p.x + 20, p.y};
    const gdi::Point tip{p.x + 35, p.y + 15};
    surface->DrawLine({p.x, p.y, a.x, a.y}, kLinePen, c);
    surface->DrawLine({a.x, a.y, tip.x, tip.y}, kLinePen, c);
    surface->DrawLine({tip.x, tip.y, p.x + 32, p.y + 8}, kLinePen, c);
    surface->DrawLine({tip.x, tip.y, p.x + 30, p.y + 13}, kLinePen, c);
}

void DisplayMap::DrawClimbArrow(gdi::Point p, bool flag, gdi::ColorRef c)
{
    if (c == 0) {
        c = flag ? colour::White : colour::Magenta;
    }
    BaseDisplay* surface = GetMapSurface();
    // The shaft follows ScaleLength, rising to the right and then running level, while the head
    // below keeps its 5 by 3 pixels at any scale.
    const gdi::Point a{p.x + ScaleLength(30), p.y - ScaleLength(25)};
    const gdi::Point b{a.x + ScaleLength(20), a.y};
    surface->DrawLine({p.x, p.y, a.x, a.y}, kLinePen, c);
    surface->DrawLine({a.x, a.y, b.x, b.y}, kLinePen, c);
    surface->DrawLine({b.x, b.y, b.x - 5, b.y - 3}, kLinePen, c);
    surface->DrawLine({b.x, b.y, b.x - 5, b.y + 3}, kLinePen, c);
}

void DisplayMap::DrawDecelerationMark()
{
    gdi::Point p;
    // The position comes from m_lastFixPoint, not from a parameter, so the mark depends on being
    // called from within the DrawSymbols loop.
    if (!ProjectPoint(m_lastFixPoint[0], m_lastFixPoint[1], p) || !IsInside(p.x, p.y)) {
        return;
    }
    const gdi::ColorRef c = GetFcuLamp() != 0 ? colour::Magenta : colour::White;
    BaseDisplay* surface = GetMapSurface();
    surface->DrawDisc(p.x, p.y, ScaleLength(18), 1, c);
    surface->DrawText({p.x - ScaleLength(8), p.y - ScaleLength(12)}, "D", colour::Black, c, kLabelFont);
}
