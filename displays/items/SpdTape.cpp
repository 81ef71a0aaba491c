/*
 * Draws a vertical airspeed scale and its symbols from one data block per call. Update copies the
 * block into members through ReadBlock, sets the shown speed m_v in knots, then paints in a fixed
 * order in which later items cover earlier ones. PositionOf turns a speed into a pixel row
 * relative to m_v, so m_v must be set before bands, markers, targets or the trend arrow are drawn.
 * m_timer, counted up outside the ground phase, selects the marker set and delays the low-speed
 * bands. OnPlaced must have stored the geometry before the first Update.
 */
#include "displays/items/SpdTape.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/PfdOutputBlock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 ZZ-COCKPIT-024 SpdTape.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 ZZ-COCKPIT-024 SpdTape.h $Revision: 1.1 $";

// Single-precision factor for the limit speeds; the low-speed products are therefore rounded to
// float before being stored as double. The other conversions use the double constant.
constexpr float kKnotsPerMpsFloat = static_cast<float>(Units::kKnotsPerMpsLegacy);
// Six knots expressed in m/s, about 3.09, because it is added to a block speed before conversion.
constexpr double kSixKnotsMps = 6.0 * Units::kKnotLegacy;
// Time credited to each ReadBlock call. The timer counts calls rather than reading a clock, so its
// thresholds hold only at about 30 updates a second.
constexpr double kFrameSeconds = 0.033;

enum Symbol
{
    SymbolText,
    SymbolEquals,
    SymbolDot
};

// Drops the fraction towards zero, so 139.8 gives 139 and -0.5 gives 0. The result must fit an
// int.
int Trunc(double x)
{
    return static_cast<int>(std::trunc(x));
}

} // namespace

SpdTape::SpdTape() : SpeedTapeItem(kSourceRevision, kHeaderRevision)
{
    // The same 30 to 500 knot range that Update clamps the shown speed to; change both together.
    SetLimits(30.0, 500.0);
}

SpdTape::~SpdTape() = default;

void SpdTape::OnPlaced()
{
    Tape::OnPlaced();
    TapeScale scale;
    // The 80 knots here are repeated as the divisor in PositionOf and as the 40 knot half window
    // in InsideWindow, and the 20 and 10 knot steps in the graduation loops. A change of scale has
    // to reach all of them.
    scale.visibleRange = 80.0;
    scale.majorStep = 20.0;
    scale.minorStep = 10.0;
    scale.labelFloor = 0.0;
    scale.referenceTickFloor = 500.0;
    scale.majorTickPercent = 40.0;
    scale.minorTickPercent = 20.0;
    scale.reserved = 40.0;
    scale.digitCode = 3;
    SetScale(&scale);
    SetBaseRight();
    SetBackgroundColour(DisplayColour::Grey);
    SetMajorTickColour(DisplayColour::White);
    SetMinorTickColour(DisplayColour::White);
    SetLabelColour(DisplayColour::White);

    const int w = m_tapeWidth;
    const int h = m_tapeHeight;
    m_targetLength = ScaleLength(24);
    m_targetHalf = ScaleLength(12);
    m_trendHalf = ScaleLength(6);
    m_trendHeight = ScaleLength(15);
    m_equalsHalf = ScaleLength(12);
    m_equalsGap = ScaleLength(6);
    m_referenceLength = ScaleLength(16);
    m_referenceHalf = ScaleLength(6);
    m_tickFrom = m_tape.right - ScaleLength(1);
    m_tickTo = m_tape.right + ScaleLength(20);
    m_offScale = {m_tape.right + ScaleLength(20), m_tape.top + ScaleLength(50)};
    // A twentieth of the tape height, but at least 2 pixels: 300 gives 15, 30 gives 2. The floor
    // matters because the stripe loops step by this value and would never end with a step of zero.
    m_stripe = std::max(2, std::min(h / 20, h));
    m_bandWide = std::max(2, std::min(w / 5, w));
    m_bandMiddle = std::max(2, std::min(w / 7, w));
    m_bandNarrow = std::max(2, std::min(w / 10, w));
    if (m_surface) {
        m_textHeight = m_surface->GetTextHeight(213, "0.99");
        m_halfTextHeight = m_textHeight / 2;
    }
    GetTopCentre(m_topCentre);
    GetBottomCentre(m_bottomCentre);
}

int SpdTape::PositionOf(double knots) const
{
    const double d = (m_v - knots) / 80.0;
    if (d > 0.5) {
        return kBelow;
    }
    if (d < -0.5) {
        return kAbove;
    }
    return ValueToY(knots);
}

void SpdTape::ReadBlock(const PfdOutputBlock& b)
{
    m_airspeedMps = b.airspeedMps;
    m_airspeedStatus = b.airspeedStatus;
    m_trendMps = b.speedTrendMps;
    m_trendStatus = b.speedTrendStatus;
    m_mach = b.mach;
    m_machStatus = b.machStatus;
    m_overspeedKt = b.overspeedMps * kKnotsPerMpsFloat;
    m_overspeedStatus = b.overspeedStatus;
    for (int i = 0; i < 3; ++i) {
        const float mps = b.lowSpeedMps[i];
        m_lowSpeedKt[i] = mps * kKnotsPerMpsFloat;
    }
    m_threeLimit = b.lowSpeedThreeLimit != 0;
    m_lowSpeedShown = b.lowSpeedBandsShown != 0;
    m_groundPhase = b.groundPhase != 0;
    m_rangeLower = b.targetRangeLowerKt;
    m_rangeUpper = b.targetRangeUpperKt;
    // The target range is suppressed on the ground whatever the block says, and Update then draws
    // the single target instead.
    m_rangeShown = b.targetRangeShown != 0 && b.groundPhase == 0;
    m_machTarget = b.machTargetThousandths;
    m_speedTarget = b.speedTargetKt;
    m_targetManaged = b.speedTargetManaged != 0;
    // The same block array feeds two sets of markers. Until the timer reaches 2.0 its first two
    // entries are take-off speeds; from then on its four entries are flight speeds. The set not
    // being written keeps its last values. The test sees the timer before this call's step is
    // added.
    if (m_timer < 2.0) {
        m_takeOffMps[0] = b.markerSpeedMps[0];
        m_takeOffMps[1] = b.markerSpeedMps[1];
    } else {
        for (int i = 0; i < 4; ++i) {
            m_flightMps[i] = b.markerSpeedMps[i];
        }
    }
    m_overspeedPlus6Mps = b.overspeedMps + kSixKnotsMps;
    // Any ground-phase frame restarts the count from zero, which brings back the take-off markers
    // and hides the low-speed bands.
    if (m_groundPhase) {
        m_timer = 0.0;
    } else {
        m_timer += kFrameSeconds;
    }
}

void SpdTape::Update(const PfdOutputBlock* block)
{
    if (!m_surface || !block) {
        return;
    }
    // Text can only be measured once a surface exists, so the read-out positions are worked out on
    // the first usable frame. They rest on the centre points stored by OnPlaced.
    if (m_firstUpdate) {
        m_firstUpdate = false;
        const int half = m_surface->GetTextWidth(213, "0.99") / 2;
        m_textHeight = m_surface->GetTextHeight(213, "0.99");
        m_halfTextHeight = m_textHeight / 2;
        m_targetPoint = {m_topCentre.x - half, m_topCentre.y - m_thickLineWidth - m_textHeight};
        m_machPoint = {m_bottomCentre.x - m_halfTextHeight, m_bottomCentre.y + m_halfTextHeight};
    }
    ReadBlock(*block);
    DrawFrameRed();
    BaseDisplay& s = *m_surface;
    // With the airspeed failed, m_v becomes 0 and the marker window shrinks to speeds under 40
    // knots. A higher first take-off speed then still appears as a number, since DrawMarkers
    // prints it when it is outside the window. The bands, targets and trend arrow are skipped.
    if (m_airspeedStatus != 0) {
        DrawFailed();
        m_v = 0.0;
        DrawMarkers();
        s.DrawText(m_targetPoint, "SPD SEL", DisplayColour::Black, DisplayColour::Red, 213);
        s.DrawText(m_machPoint, "MACH", DisplayColour::Black, DisplayColour::Red, 213);
        return;
    }
    // Clamp takes the lower limit first, then the value. An airspeed of 10 m/s is about 19.4 knots
    // and is shown as 30.
    m_v = Clamp(30.0, m_airspeedMps * Units::kKnotsPerMpsLegacy, 500.0);
    if (m_overspeedStatus == 0) {
        DrawOverspeedBand();
    }
    DrawLowSpeedBands();
    Tape::Update(m_v);
    DrawMarkers();
    // The masks follow the tape and markers but precede the reference line, target, trend arrow
    // and Mach, so they cannot paint over those.
    FillFirstMask();
    FillSecondMask();

    // Reference line and triangle.
    const int cy = m_reference.y;
    const int w = m_tapeWidth;
    // The reference line is thick over the right third of the tape and thin over the rest: on a
    // width of 90, 30 pixels thick and 60 thin.
    s.DrawLine({m_tape.right, cy, m_tape.right - w / 3, cy}, static_cast<unsigned>(m_thickLineWidth),
               DisplayColour::Yellow);
    s.DrawLine({m_tape.right - w / 3, cy, m_tape.left, cy}, static_cast<unsigned>(m_lineWidth),
               DisplayColour::Yellow);
    s.FillTriangle(
        {m_tape.right, cy - m_referenceHalf, m_tape.right + m_referenceLength, cy + m_referenceHalf}, 9,
        DisplayColour::Yellow);

    if (m_rangeShown) {
        DrawTargetRange();
    } else {
        DrawTarget();
    }
    DrawTrendArrow();
    DrawMach();

    DrawRightEdge(DisplayColour::White);
    DrawTopEdge(DisplayColour::White);
    DrawBottomEdge(DisplayColour::White);
}

// Fills downwards from top, alternating the given colour with black, and cuts the last stripe at
// bottom. With a stripe of 15, rows 100 to 135 give 100-115, 115-130 and 130-135. A band shorter
// than one stripe is filled in the first colour alone.
void SpdTape::DrawStripes(int x, int width, int top, int bottom, gdi::ColorRef first)
{
    BaseDisplay& s = *m_surface;
    if (bottom - top < m_stripe) {
        s.FillRect({x, top, x + width, bottom}, first);
        return;
    }
    int k = 0;
    for (int y = top; y < bottom; y += m_stripe, ++k) {
        s.FillRect({x, y, x + width, std::min(y + m_stripe, bottom)},
                   k % 2 == 0 ? first : DisplayColour::Black);
    }
}

// Stripes are laid from the limit upwards, so the red one touches the limit and moves with it,
// while the top stripe is the one cut short. A limit above the window draws nothing, one below it
// fills the full height, and a band no taller than one stripe is left out.
void SpdTape::DrawOverspeedBand()
{
    int y = PositionOf(m_overspeedKt);
    if (y == kAbove) {
        return;
    }
    if (y == kBelow) {
        y = m_tape.bottom;
    }
    const int top = m_tape.top;
    if (y - top <= m_stripe) {
        return;
    }
    BaseDisplay& s = *m_surface;
    const int x = m_tape.right;
    int k = 0;
    for (int bottom = y; bottom > top; bottom -= m_stripe, ++k) {
        const int boxTop = std::max(top, bottom - m_stripe);
        s.FillRect({x, boxTop, x + m_bandWide, bottom},
                   k % 2 == 0 ? DisplayColour::Red : DisplayColour::Black);
    }
    s.DrawLine({x + m_bandWide, y, x + m_bandWide, top}, static_cast<unsigned>(m_lineWidth),
               DisplayColour::Red);
}

void SpdTape::DrawLowSpeedBands()
{
    if (!m_lowSpeedShown || m_timer < 2.0) {
        return;
    }
    // Turns the sentinels into the tape's edges, so a limit outside the window yields a full or an
    // empty band.
    auto limitY = [&](double knots) {
        const int y = PositionOf(knots);
        if (y == kAbove) {
            return m_tape.top;
        }
        return y == kBelow ? m_tape.bottom : y;
    };
    // Entry 0 decides for all the bands: once it lies below the window, the other two limits are
    // not examined.
    if (PositionOf(m_lowSpeedKt[0]) == kBelow) {
        return;
    }
    BaseDisplay& s = *m_surface;
    const int x = m_tape.right;
    const int bottom = m_tape.bottom;
    auto band = [&](int top, int width, bool striped, gdi::ColorRef colour) {
        if (top > bottom || top < 0) {
            return;
        }
        if (striped) {
            DrawStripes(x, width, top, bottom, colour);
        } else {
            s.FillRect({x, top, x + width, bottom}, colour);
        }
    };
    const int first = limitY(m_lowSpeedKt[0]);
    // With three limits, entry 1 gets the striped band and entry 0 only a thin bracket, which
    // waits until the timer passes 10 seconds. Otherwise entry 0 gets the stripes and entry 1 is
    // unused.
    if (m_threeLimit) {
        band(limitY(m_lowSpeedKt[1]), m_bandMiddle, true, DisplayColour::Amber);
        if (m_timer > 10.0) {
            s.DrawLine({x, first, x + m_bandNarrow, first}, static_cast<unsigned>(m_lineWidth),
                       DisplayColour::Amber);
            s.DrawLine({x + m_bandNarrow + 1, first, x + m_bandNarrow + 1, bottom},
                       static_cast<unsigned>(m_lineWidth), DisplayColour::Amber);
        }
    } else {
        band(first, m_bandMiddle, true, DisplayColour::Amber);
    }
    // Drawn last and widest from the same left edge, so the solid red covers the amber stripes
    // from its own top downwards.
    band(limitY(m_lowSpeedKt[2]), m_bandWide, false, DisplayColour::Red);
}

void SpdTape::DrawMarker(double mps, int symbol, const char* text, int xOffset, gdi::ColorRef colour)
{
    const double knots = mps * Units::kKnotsPerMpsLegacy;
    // A speed of 1 m/s or less counts as not set, and the negated comparison also rejects NaN. The
    // window test ensures that PositionOf returns a real row below.
    if (!(mps > 1.0) || !InsideWindow(knots)) {
        return;
    }
    BaseDisplay& s = *m_surface;
    const int x = m_tape.right + xOffset;
    const int y = PositionOf(knots);
    const unsigned thin = static_cast<unsigned>(m_lineWidth);
    switch (symbol) {
    case SymbolEquals: {
        // This symbol knows only two colours: anything other than amber is drawn green.
        const gdi::ColorRef c = colour == DisplayColour::Amber ? DisplayColour::Amber : DisplayColour::Green;
        s.DrawLine({x - m_equalsHalf, y - m_equalsGap, x + m_equalsHalf, y - m_equalsGap}, thin, c);
        s.DrawLine({x - m_equalsHalf, y + m_equalsGap, x + m_equalsHalf, y + m_equalsGap}, thin, c);
        break;
    }
    case SymbolDot:
        s.DrawTextTransparent(x, y, "O ", DisplayColour::Green, 213);
        break;
    default:
        s.DrawLine({m_tickFrom, y, m_tickTo, y}, 1, colour);
        s.DrawText({x, y - m_halfTextHeight}, text, DisplayColour::Black, colour, 213);
        break;
    }
}

void SpdTape::DrawMarkers()
{
    // The switch comes at 1.0 second, while ReadBlock starts filling the flight speeds at 2.0. In
    // between, the flight markers use the values held from before, and entries still at zero are
    // skipped by DrawMarker.
    if (m_timer < 1.0) {
        DrawMarker(m_takeOffMps[0], SymbolText, "1", 0, DisplayColour::Green);
        DrawMarker(m_takeOffMps[1], SymbolText, "O", 0, DisplayColour::Blue);
        const double v1 = m_takeOffMps[0] * Units::kKnotsPerMpsLegacy;
        // Only the first take-off speed has an off-scale read-out, in whole knots with the
        // fraction dropped.
        if (!InsideWindow(v1)) {
            BoundedFormat(m_text, sizeof m_text, "%3d", Trunc(v1));
            m_surface->DrawText({m_offScale.x, m_offScale.y - 24}, m_text, DisplayColour::Black,
                                DisplayColour::Cyan, 213);
        }
        return;
    }
    DrawMarker(m_flightMps[3], SymbolEquals, "", -ScaleLength(15), DisplayColour::Amber);
    DrawMarker(m_flightMps[0], SymbolDot, "", -ScaleLength(8), DisplayColour::Green);
    DrawMarker(m_flightMps[1], SymbolText, "F", ScaleLength(15), DisplayColour::Green);
    DrawMarker(m_flightMps[2], SymbolText, "S", ScaleLength(15), DisplayColour::Green);
    DrawMarker(m_overspeedPlus6Mps, SymbolEquals, "", -ScaleLength(15), DisplayColour::Green);
}

void SpdTape::DrawTarget()
{
    BaseDisplay& s = *m_surface;
    const gdi::ColorRef colour = m_targetManaged ? DisplayColour::Magenta : DisplayColour::Cyan;
    m_targetText[0] = '\0';
    // Symbol and read-out exclude each other: a target strictly within 40 knots gets the triangle
    // and leaves the text empty. The Mach target matters only for the read-out, where a non-zero
    // value replaces the knots.
    if (InsideWindow(m_speedTarget)) {
        s.DrawLeftTriangle(m_tape.right, PositionOf(m_speedTarget), static_cast<unsigned>(m_lineWidth),
                           m_targetLength, m_targetHalf, colour);
        return;
    }
    if (m_machTarget != 0) {
        char digits[12];
        BoundedFormat(digits, sizeof digits, "%d", m_machTarget);
        // Keeps at most three digits, so 780 becomes "0.780".
        digits[3] = '\0';
        BoundedFormat(m_targetText, sizeof m_targetText, "0.%s", digits);
    } else {
        BoundedFormat(m_targetText, sizeof m_targetText, "%03d", m_speedTarget);
    }
    s.DrawText(m_targetPoint, m_targetText, DisplayColour::Black, colour, 213);
}

void SpdTape::DrawTargetRange()
{
    BaseDisplay& s = *m_surface;
    const unsigned thick = static_cast<unsigned>(m_thickLineWidth);
    m_targetText[0] = '\0';
    const int lowerY = PositionOf(m_rangeLower);
    const int upperY = PositionOf(m_rangeUpper);
    // Each half triangle is held at the near end of the tape when its limit lies beyond the other
    // one. With 200 shown and a range of 250 to 270, the lower half sits at the top, the upper
    // half is omitted and the read-out shows 270.
    if (lowerY != kBelow) {
        const int y = lowerY == kAbove ? m_topCentre.y : lowerY;
        s.DrawHalfTriangle(true, m_tape.right, y, thick, m_targetLength, m_targetHalf,
                           DisplayColour::Magenta);
    }
    if (upperY != kAbove) {
        const int y = upperY == kBelow ? m_bottomCentre.y : upperY;
        s.DrawHalfTriangle(false, m_tape.right, y, thick, m_targetLength, m_targetHalf,
                           DisplayColour::Magenta);
    }
    // The upper limit wins when both are off scale: 150 to 260 around a shown 200 prints 260.
    if (lowerY == kBelow || upperY == kAbove) {
        BoundedFormat(m_targetText, sizeof m_targetText, "%03d",
                      upperY == kAbove ? m_rangeUpper : m_rangeLower);
        s.DrawText(m_targetPoint, m_targetText, DisplayColour::Black, DisplayColour::Magenta, 213);
    }
}

void SpdTape::DrawTrendArrow()
{
    if (m_trendStatus != 0) {
        return;
    }
    BaseDisplay& s = *m_surface;
    // The trend value is used as a speed to be reached, not as a difference: 210 against a shown
    // 200 points up. Equal speeds take the down arrow.
    const double e = m_trendMps * Units::kKnotsPerMpsLegacy;
    int y = PositionOf(e);
    if (y == kAbove) {
        y = m_tape.top;
    } else if (y == kBelow) {
        y = m_tape.bottom;
    }
    const int x = m_tape.left + Trunc(0.75 * m_tapeWidth);
    const unsigned thick = static_cast<unsigned>(m_thickLineWidth);
    if (e > m_v) {
        s.DrawUpArrowHead(x, y, thick, m_trendHeight, m_trendHalf, DisplayColour::Yellow);
    } else {
        s.DrawDownArrowHead(x, y, thick, m_trendHeight, m_trendHalf, DisplayColour::Yellow);
    }
    s.DrawLine({x, m_reference.y, x, y}, thick, DisplayColour::Yellow);
}

void SpdTape::DrawMach()
{
    // Statuses 0, 2 and 3 show the number; for others the field stays undrawn.
    if (m_machStatus != 0 && m_machStatus != 2 && m_machStatus != 3) {
        return;
    }
    BoundedFormat(m_text, sizeof m_text, ".%3d", Trunc(m_mach * 1000.0));
    m_surface->DrawText(m_machPoint, m_text, DisplayColour::Black, DisplayColour::Green, 213);
}

void SpdTape::DrawGraduations(bool major)
{
    if (!major) {
        return;
    }
    const double g = m_referenceGraduation;
    // Counts whole 20 knot steps from the reference graduation to the upper limit. From 120 to 245
    // that is 6.25, cut to 6, giving 120 to 240. Rows step by whole pixels from the reference
    // point, matching the minor ticks.
    const int n = Trunc((m_extendedHigh - g) / 20.0);
    for (int i = 0; i <= n; ++i) {
        const double v = g + 20.0 * i;
        if (v >= m_extendedLow && v <= m_extendedHigh && v > 0.0) {
            const int y = m_referencePoint.y - i * m_pixelsPerMajor;
            DrawTick(m_referencePoint.x, y, true);
            DrawLabel(m_referencePoint.x, y, v);
        }
    }
}

void SpdTape::DrawMinorTicks()
{
    const double g = m_referenceGraduation;
    const int n = Trunc((m_extendedHigh - g) / 20.0);
    for (int i = 0; i <= n; ++i) {
        // Minor ticks lie halfway between majors, so the last step can overshoot: 120 + 120 + 10 =
        // 250 exceeds 245 and is dropped by the range test.
        const double v = g + 20.0 * i + 10.0;
        if (v >= m_extendedLow && v <= m_extendedHigh && v > 0.0) {
            DrawTick(m_referencePoint.x, m_referencePoint.y - i * m_pixelsPerMajor - m_pixelsPerMinor, false);
        }
    }
}
