/*
 * Paints the attitude sphere in layers on the caller's device context. SetAndDraw copies the
 * inputs, derives the roll sine and cosine and the ground-line latitude, then calls the drawing
 * helpers, which read that shared state. Latitudes are twice the pitch angle, and PointAt turns
 * them into pixels for nearly every shape. The order matters: the caps cover marks drawn earlier,
 * DrawLadder sets the ladder top that DrawLimitMarks reads and the font roll that DrawRadioHeight
 * reads. Chevron positions, their latch and the previous ground line carry over between paints.
 */
#include "displays/items/ADIBall.h"

#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/RecordInputs.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "platform/gdi/DeviceContext.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 ZZ-COCKPIT-001 ADIBall.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 ZZ-COCKPIT-001 ADIBall.h $Revision: 1.1 $";

// Colours are in GDI order, 0x00BBGGRR, so 0x0000FF is pure red and this value has its strongest
// part, D6, in red.
constexpr gdi::ColorRef kLowRadioHeight = 0x3A49D6;

int Trunc(double x)
{
    // Rounds towards zero, so offsets left and right of the centre come out symmetrical: 2.7 gives
    // 2 and -2.7 gives -2.
    return static_cast<int>(std::trunc(x));
}

void RegisterOnce()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "ADI Ball Class", {kSourceRevision, kHeaderRevision});
}

} // namespace

ADIBall::ADIBall(const ADIBallSetup* setup)
{
    RegisterOnce();
    // A null setup falls back to the defaults, where every size is zero.
    const ADIBallSetup s = setup ? *setup : ADIBallSetup{};
    m_diameter = s.diameter;
    m_cx = s.centreX;
    m_cy = s.centreY;
    // Integer division: a diameter of 301 gives a radius of 150.
    m_radius = m_diameter / 2;
    m_itemWidth = s.itemWidth;
    m_longMark = m_diameter / 8;
    m_mediumMark = m_diameter / 16;
    m_shortMark = m_diameter / 32;
    m_headingSpacing = m_itemWidth / 5;
    m_upperLimitLength = s.upperLimitHalfLength;
    m_lowerLimitLength = s.lowerLimitHalfLength;
    m_rollPointerSize = s.rollPointerSize;
    m_smallFont = s.smallFontHeight;
    m_largeFont = s.largeFontHeight;
    m_chevronOuter = s.chevronOuterHalfWidth;
    m_chevronInner = s.chevronInnerHalfWidth;

    m_white.CreatePen(gdi::PenStyle::Solid, 2, 0xFFFFFF);
    m_black.CreatePen(gdi::PenStyle::Solid, 0, 0x000000);
    m_cyan.CreatePen(gdi::PenStyle::Solid, 2, 0xFFE682);
    m_brown.CreatePen(gdi::PenStyle::Solid, 2, 0x466482);
    m_green.CreatePen(gdi::PenStyle::Solid, 2, 0x00FF00);
    m_yellow.CreatePen(gdi::PenStyle::Solid, 2, 0x46EBFF);
    m_red.CreatePen(gdi::PenStyle::Solid, 2, 0x0000FF);
    m_skyBrush.CreateSolidBrush(kSky);
    m_groundBrush.CreateSolidBrush(kGround);

    // One font per whole degree and size. Escapement is in tenths of a degree, so index 45 is made
    // with 450, and the index can be used directly as an angle.
    for (int angle = 0; angle < kRotations; ++angle) {
        gdi::LogFont description;
        std::strcpy(description.faceName, "Arial");
        description.escapement = angle * 10;
        description.height = m_smallFont;
        m_smallFonts[angle].CreatePointFontIndirect(description);
        description.height = m_largeFont;
        m_largeFonts[angle].CreatePointFontIndirect(description);
    }
}

ADIBall::~ADIBall() = default;

void ADIBall::SetPitchLimits(double upperDeg, double lowerDeg)
{
    // Doubled because the ball works in latitudes of twice the pitch: 30 and -15 degrees are
    // stored as 60 and -30.
    m_upperLimit = 2.0 * upperDeg;
    m_lowerLimit = 2.0 * lowerDeg;
}

gdi::Point ADIBall::PointAt(double latitude, double along) const
{
    // Orthographic view: a latitude lies at the radius times the sine of its distance from the
    // centre latitude, measured down the screen and then turned by the roll. With radius 100,
    // centre latitude 20 and no roll, the horizon falls 34 pixels below the centre. A positive
    // along goes left at zero roll. The result depends on the inputs and roll terms of the last
    // SetAndDraw.
    const double d = m_radius * std::sin((m_in.latitude - latitude) * MathConstants::kDegToRad);
    return {m_cx + Trunc(d * m_sinRoll) - Trunc(along * m_cosRoll),
            m_cy + Trunc(d * m_cosRoll) + Trunc(along * m_sinRoll)};
}

void ADIBall::Stroke(gdi::Pen& pen, gdi::Point a, gdi::Point b)
{
    // The pen stays selected afterwards, so code that uses DrawLineAt must select its own pen
    // first.
    m_dc->SelectObject(&pen);
    m_dc->MoveTo(a);
    m_dc->LineTo(b);
}

void ADIBall::DrawLineAt(double latitude, double halfLength)
{
    // Also catches the negative half-lengths that a cosine gives beyond 90 degrees.
    if (halfLength < 1.0) {
        return;
    }
    m_dc->MoveTo(PointAt(latitude, halfLength));
    m_dc->LineTo(PointAt(latitude, -halfLength));
}

// The part of the disc beyond the chord at a latitude: below it (towards
// lower latitudes) or above it.
void ADIBall::FillSegment(double latitude, bool below, gdi::Brush& brush)
{
    const double r = m_radius;
    if (r <= 0.0) {
        return;
    }
    // Signed distance of the chord from the centre as a fraction of the radius, kept within the
    // domain of acos. For a centre latitude of 20 and the horizon at 0 it is 0.342, so half is 70
    // degrees and the ground takes a 140-degree arc.
    const double d = Clamp(-1.0, std::sin((m_in.latitude - latitude) * MathConstants::kDegToRad), 1.0);
    // Screen angle (y down) of the direction of lower latitudes.
    const double down = std::atan2(m_cosRoll, m_sinRoll);
    const double half = std::acos(d);
    double start = down - half;
    double span = 2.0 * half;
    // The upper part is the rest of the circle, starting where the lower arc ends.
    if (!below) {
        start = down + half;
        span = 2.0 * std::numbers::pi - 2.0 * half;
    }
    if (span <= 1e-6) {
        return;
    }
    for (int i = 0; i <= kArcPoints; ++i) {
        const double a = start + span * i / kArcPoints;
        m_arc[i] = {m_cx + static_cast<int>(std::lround(r * std::cos(a))),
                    m_cy + static_cast<int>(std::lround(r * std::sin(a)))};
    }
    m_dc->SelectObject(&m_black);
    m_dc->SelectObject(&brush);
    // Polygon joins the last arc point to the first, which forms the chord. The black pen outlines
    // it, so callers draw their coloured line along the chord afterwards.
    m_dc->Polygon(m_arc, kArcPoints + 1);
}

void ADIBall::SetAndDraw(const ADIBallInputs* inputs)
{
    if (!inputs || !inputs->dc) {
        return;
    }
    m_in = *inputs;
    m_dc = inputs->dc;
    const double P = m_in.latitude;

    // Ground-line term.
    if (!m_in.radioHeightValid) {
        // Without a radio height the term takes its lowest value, which puts the ground latitude
        // 44 below the centre.
        m_g = -22.0;
        m_radioHeightFailed = true;
    } else {
        m_radioHeightFailed = false;
        // In pitch degrees, 0.45 for each foot of height. At 20 ft it is -9, so the ground
        // latitude is 18 below the centre; from about 49 ft up it stays at -22.
        m_g = Clamp(-22.0, -0.45 * m_in.radioHeightM * Units::kFeetPerMetreLegacy, 0.0);
        // Under about 2.2 ft the term snaps to zero, which puts the ground latitude exactly at the
        // centre of the disc.
        if (m_g > -1.0) {
            m_g = 0.0;
        }
    }
    m_cosRoll = std::cos(m_in.rollDeg * MathConstants::kDegToRad);
    m_sinRoll = std::sin(m_in.rollDeg * MathConstants::kDegToRad);
    m_groundLatitude = P + 2.0 * m_g;
    if (m_firstPaint) {
        // The first paint has no earlier ground line for DrawLadder to cut at, so it uses the
        // current one.
        m_previousGround = m_groundLatitude;
        m_firstPaint = false;
    }

    // Sphere.
    const int R = static_cast<int>(m_radius);
    m_dc->SelectObject(&m_black);
    m_dc->SelectObject(&m_skyBrush);
    // The far edges are the near ones plus the diameter, so an odd diameter keeps its full size
    // despite the truncated radius.
    m_dc->Ellipse({m_cx - R, m_cy - R, m_cx - R + m_diameter, m_cy - R + m_diameter});
    FillSegment(0.0, true, m_groundBrush);

    // Horizon with its heading scale.
    const double horizonHalf = Trunc(std::cos(P * MathConstants::kDegToRad) * m_diameter) / 2;
    m_dc->SelectObject(&m_white);
    DrawLineAt(0.0, horizonHalf);
    // Taken on the vertical centre line with the roll left out. Adi places its flight path symbol
    // from this and m_tenDegreeY.
    m_horizonY = m_cy + Trunc(m_radius * std::sin(P * MathConstants::kDegToRad));
    // The part of a ten-degree step already passed. Heading 123 gives 0.3, so with a spacing of 60
    // all ticks move 18 pixels to the left at zero roll.
    const double frac = m_in.headingDeg / 10.0 - std::trunc(m_in.headingDeg / 10.0);
    const int spacing = m_headingSpacing;
    const int shift = Trunc(spacing * frac);
    for (int i = -4; i <= 4; ++i) {
        const int f = i * spacing + shift;
        // Ticks stop 5 pixels short of the ends of the horizon, which shortens as the pitch grows.
        if (std::abs(f) <= horizonHalf - 5) {
            Stroke(m_white, PointAt(0.0, f), PointAt(3.0, f));
        }
    }
    if (m_in.selectedHeadingWanted) {
        // One tick spacing stands for ten degrees. The mark hangs below the horizon and is dropped
        // from five spacings, 50 degrees, onwards.
        const int f = Trunc(spacing * -AngleDifference(m_in.selectedHeadingDeg, m_in.headingDeg) * 0.1);
        if (std::abs(f) < 5 * spacing && std::abs(f) < horizonHalf - 5) {
            Stroke(m_cyan, PointAt(0.0, f), PointAt(-10.0, f));
        }
    }

    DrawLadder();
    // Must follow DrawLadder, which cuts the ladder at the ground line of the preceding paint.
    m_previousGround = m_groundLatitude;

    // The line may not rise above the horizon: with latitude 20 and a zero term it would be at 20
    // and is held at 0.
    const double groundLine = Clamp(-89.0, m_groundLatitude, 0.0);
    const double groundHalf = Trunc(std::cos(2.0 * m_g * MathConstants::kDegToRad) * m_diameter) / 2;
    if (!m_in.groundLineInhibit) {
        m_dc->SelectObject(&m_white);
        DrawLineAt(groundLine, groundHalf);
    }
    DrawLimitMarks();
    DrawUpperChevrons();
    // Latitude -20 is 10 degrees nose down. Unlike the upper chevrons, this set has fixed
    // latitudes.
    if (P <= -20.0) {
        DrawChevronSet(-65.0, -75.0, -90.0);
    }

    // Top cap.
    const double capHalf = Trunc(std::cos(45.0 * MathConstants::kDegToRad) * m_diameter) / 2;
    // The cap edge stays 45 degrees above the centre latitude, about 0.71 of the radius, whatever
    // the pitch. Painted this late, it covers ladder marks and chevrons that reach into it.
    FillSegment(P + 45.0, false, m_skyBrush);
    m_dc->SelectObject(&m_cyan);
    DrawLineAt(P + 45.0, capHalf);

    if (!m_in.radioHeightValid) {
        // With no radio height, ground colour hides whatever was drawn below the line, and a brown
        // edge replaces the white one. The inhibit flag has no effect here.
        FillSegment(groundLine, true, m_groundBrush);
        m_dc->SelectObject(&m_brown);
        DrawLineAt(groundLine, groundHalf);
    }
    DrawRollPointer();
    if (m_in.radioHeightInRange || !m_in.radioHeightValid) {
        DrawRadioHeight();
    }
}

void ADIBall::DrawLadder()
{
    const double P = m_in.latitude;
    static constexpr struct
    {
        double above;
        int top;
    } kBands[] = {{60, 100}, {55, 95}, {50, 90}, {45, 85}, {40, 80}, {35, 75},  {30, 70},  {25, 65}, {20, 60},
                  {15, 55},  {10, 50}, {5, 45},  {0, 40},  {-5, 35}, {-10, 30}, {-20, 25}, {-30, 20}};
    int t = 0;
    // The first band whose lower bound is under the latitude wins, so the rows must stay in
    // descending order. Latitude 0 fails 0 > 0 and takes the -5 row, giving 35 and, after the
    // addition below, a top of 45. At -30 or less no row matches and the top is 10.
    for (const auto& band : kBands) {
        if (P > band.above) {
            t = band.top;
            break;
        }
    }
    t += 10;
    m_ladderTop = t;
    // The fonts follow the roll in whole degrees once it has moved by more
    // than 0.7 degrees.
    if (!m_fontsMade || std::fabs(m_in.rollDeg - m_fontRoll) > 0.7) {
        m_fontRoll = m_in.rollDeg;
        m_fontsMade = true;
    }
    const int floor = Trunc(m_previousGround);
    m_tenDegreeY = m_cy + Trunc(m_radius * std::sin((P - 20.0) * MathConstants::kDegToRad));
    // Brings negative rolls into the font index range: -10 becomes 350.
    const int angle = ((Trunc(m_fontRoll) % 360) + 360) % 360;
    for (int x = t - 90; x < t; x += 5) {
        // Keeps marks above the ground line and below latitude 65. Steps are 2.5 degrees of pitch.
        if (!(x > floor && x < 65)) {
            continue;
        }
        const int a = std::abs(x);
        int half = 0;
        bool numbered = false;
        // Latitude 20 is 10 degrees of pitch, so long numbered marks come every 10 degrees, medium
        // ones halfway between and short ones at the remaining steps. Latitude 0 gets no length,
        // since the horizon is already there.
        if ((a == 20 || a == 40 || a == 60) || x == 80 || x == 100) {
            half = m_longMark;
            numbered = true;
        } else if (a == 10 || a == 30 || a == 50 || x == 70 || x == 90) {
            half = m_mediumMark;
        } else if (a % 10 == 5 && (x > 0 || a <= 55)) {
            half = m_shortMark;
        }
        if (half == 0) {
            continue;
        }
        m_dc->SelectObject(&m_white);
        DrawLineAt(x, half);
        if (x == 20) {
            m_tenDegreeY = m_cy + Trunc(m_radius * std::sin((P - 20.0) * MathConstants::kDegToRad));
        }
        if (numbered && m_fontsMade) {
            BoundedFormat(m_text, sizeof m_text, "% 03d", Trunc(a / 2.0));
            const int width = static_cast<int>(std::strlen(m_text)) * (m_smallFont / 12);
            const int h = m_smallFont / 10;
            m_dc->SelectObject(&m_smallFonts[angle]);
            m_dc->SetTextColor(0xFFFFFF);
            // The label box is filled with this colour, so it has to match the half of the ball
            // behind it.
            m_dc->SetBkColor(x > 0 ? kSky : kGround);
            // Text starts at its left edge, so the left label is moved out by its estimated width
            // as well as the mark's half-length.
            const gdi::Point left = PointAt(x, half + width);
            const gdi::Point right = PointAt(x, -half);
            m_dc->TextOut(left.x, left.y - h, m_text);
            m_dc->TextOut(right.x, right.y - h, m_text);
        }
    }
}

void ADIBall::DrawLimitMarks()
{
    gdi::Pen& pen = m_in.attitudeValid ? m_green : m_yellow;
    auto mark = [&](double lambda, double L) {
        // Each limit is a pair of strokes on both sides, one degree of pitch above and below the
        // limit.
        for (double lat : {lambda + 2.0, lambda - 2.0}) {
            Stroke(pen, PointAt(lat, L), PointAt(lat, 1.3 * L));
            Stroke(pen, PointAt(lat, -L), PointAt(lat, -1.3 * L));
        }
    };
    // A limit is marked only inside the ladder's span. At an upper limit of 60 the top must be at
    // least 65, which needs a latitude above 15. The lower marks also vanish once the ground line
    // reaches them.
    if (m_ladderTop > m_upperLimit) {
        mark(m_upperLimit, m_upperLimitLength);
    }
    if (m_ladderTop - 90 < m_lowerLimit && m_groundLatitude < m_lowerLimit) {
        mark(m_lowerLimit, m_lowerLimitLength);
    }
}

void ADIBall::DrawChevronSet(double axisOuter, double axisInner, double line)
{
    // Two nested V shapes with their points on the centre axis and their ends joined on one common
    // latitude.
    const gdi::Point outerAxis = PointAt(axisOuter, 0.0);
    const gdi::Point innerAxis = PointAt(axisInner, 0.0);
    const gdi::Point outerLeft = PointAt(line, m_chevronOuter), outerRight = PointAt(line, -m_chevronOuter);
    const gdi::Point innerLeft = PointAt(line, m_chevronInner), innerRight = PointAt(line, -m_chevronInner);
    Stroke(m_red, outerAxis, outerLeft);
    Stroke(m_red, outerAxis, outerRight);
    Stroke(m_red, innerAxis, innerLeft);
    Stroke(m_red, innerAxis, innerRight);
    Stroke(m_red, outerLeft, innerLeft);
    Stroke(m_red, outerRight, innerRight);
}

void ADIBall::DrawUpperChevrons()
{
    // Climbing above 800 ft (243.84 m) arms the latch. The reset comes second, so low airspeed or
    // a lost radio height wins when both conditions hold.
    if (m_in.radioHeightM > 243.84) {
        m_chevronLatch = true;
    }
    if (m_in.airspeedMps < 50.0 * Units::kKnotLegacy || !m_in.radioHeightValid) {
        m_chevronLatch = false;
    }
    // Below 400 ft the chevrons come closer only after the latch was armed, so not during an
    // initial climb.
    const bool active = m_in.radioHeightM < 121.92 && m_chevronLatch;
    const double P = m_in.latitude;
    if (P < (active ? -20.0 : 20.0)) {
        return;
    }
    const double step = active ? -1.0 : 1.0;
    // The set slides one latitude degree per paint, 37 paints from 85 to 48, and only while it is
    // being drawn. The three ranges have equal width, so the shape is kept.
    m_chevron[0] = Clamp(48.0, m_chevron[0] + step, 85.0);
    m_chevron[1] = Clamp(38.0, m_chevron[1] + step, 75.0);
    m_chevron[2] = Clamp(28.0, m_chevron[2] + step, 65.0);
    DrawChevronSet(m_chevron[2], m_chevron[1], m_chevron[0]);
}

void ADIBall::DrawRollPointer()
{
    const double R = m_radius;
    const double a = m_rollPointerSize;
    const double s = m_sinRoll;
    const double c = m_cosRoll;
    // The triangle's point touches the rim in the ball's up direction; with a size of 60 its base
    // lies 30 pixels further in and is 30 wide.
    const gdi::Point apex{m_cx - Trunc(R * s), m_cy - Trunc(R * c)};
    const gdi::Point base{apex.x + Trunc(a / 2 * s), apex.y + Trunc(a / 2 * c)};
    const gdi::Point half{Trunc(a / 4 * c), -Trunc(a / 4 * s)};
    const gdi::Point b1{base.x + half.x, base.y + half.y}, b2{base.x - half.x, base.y - half.y};
    Stroke(m_yellow, apex, b1);
    Stroke(m_yellow, b1, b2);
    Stroke(m_yellow, b2, apex);

    // Sideslip swings the index around the centre relative to the triangle. At zero sideslip its
    // top edge meets the triangle's base.
    const double psi = m_in.rollDeg * MathConstants::kDegToRad + m_in.sideslipRad;
    const gdi::Point upper{m_cx - Trunc((R - a / 2) * std::sin(psi)),
                           m_cy - Trunc((R - a / 2) * std::cos(psi))};
    const gdi::Point lower{m_cx - Trunc(0.8 * R * std::sin(psi)), m_cy - Trunc(0.8 * R * std::cos(psi))};
    // Built from the roll alone, so the index's two edges stay parallel to the triangle's base as
    // it swings.
    const gdi::Point wide{Trunc(a / 3 * c), -Trunc(a / 3 * s)};
    const gdi::Point u1{upper.x + half.x, upper.y + half.y}, u2{upper.x - half.x, upper.y - half.y};
    const gdi::Point l1{lower.x + wide.x, lower.y + wide.y}, l2{lower.x - wide.x, lower.y - wide.y};
    Stroke(m_yellow, u1, u2);
    Stroke(m_yellow, l1, l2);
    Stroke(m_yellow, u1, l1);
    Stroke(m_yellow, u2, l2);
}

void ADIBall::DrawRadioHeight()
{
    // DrawLadder sets this flag and the font roll, so it has to run first.
    if (!m_fontsMade) {
        return;
    }
    const double feet = m_in.radioHeightM * Units::kFeetPerMetreLegacy;
    // Heights are rounded down to the step: 47 ft reads 45 and 123 ft reads 120.
    const int step = feet >= 50.0 ? 10 : 5;
    // A height beyond any radio altimeter's range must not overflow the read-out.
    const int value = TruncateToInt(std::floor(std::clamp(feet, -1.0e6, 1.0e6) / step)) * step;
    gdi::ColorRef colour = 0x0000FF;
    if (m_in.radioHeightValid) {
        BoundedFormat(m_text, sizeof m_text, "% 4d", value);
        colour = m_in.radioHeightM >= 121.92 ? 0x00FF00 : kLowRadioHeight;
    } else {
        BoundedCopy(m_text, "RA", sizeof m_text);
    }
    const double m = std::sin(0.9250245035569946) * m_radius * 0.9;
    const double width = static_cast<double>(std::strlen(m_text)) * (m_largeFont / 12);
    // Steps back half the estimated width along the tilted text direction, which centres the text
    // on the ball's down axis at every roll.
    const int x = m_cx + Trunc(m * m_sinRoll - width / 2 * m_cosRoll);
    const int y = m_cy + Trunc(m * m_cosRoll + width / 2 * m_sinRoll);
    const int angle = ((Trunc(m_fontRoll) % 360) + 360) % 360;
    m_dc->SelectObject(&m_largeFonts[angle]);
    m_dc->SetTextColor(colour);
    m_dc->SetBkMode(gdi::BkMode::Transparent);
    m_dc->TextOut(x, y, m_text);
    // Put back because the ladder labels rely on an opaque background.
    m_dc->SetBkMode(gdi::BkMode::Opaque);
}
