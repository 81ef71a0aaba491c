/*
 * Paints the attitude display from one output block, with an ADIBall doing the moving sphere.
 * OnPlaced turns the placement into fixed pixel geometry and builds the ball; Update copies the
 * block into members and runs the drawing steps, which read those members. The ball is painted
 * first, then the side masks and roll scale, the aircraft symbol, the flight director for the
 * current mode and the flight path symbol. A failed or extreme pitch replaces all of this with a
 * flag.
 */
#include "displays/items/Adi.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/record/PfdOutputBlock.h"
#include "platform/gdi/DeviceContext.h"

#include <cmath>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 ZZ-COCKPIT-002 Adi.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 ZZ-COCKPIT-002 Adi.h $Revision: 1.1 $";

int Trunc(double x)
{
    return static_cast<int>(std::trunc(x));
}

} // namespace

Adi::Adi() : AttitudeItem(kSourceRevision, kHeaderRevision) {}

Adi::~Adi()
{
    // The ball is owned here through a raw pointer; deleting null is harmless if no placement ever
    // happened.
    delete m_ball;
}

gdi::Point Adi::RollPoint(int radius, double angleDeg) const
{
    gdi::Point offset;
    // Gives an offset only, so m_cx and m_cy must be set before any roll mark is computed.
    BaseDisplay::PolarPoint(offset, radius, (angleDeg + 180.0) * MathConstants::kDegToRad);
    return {m_cx + offset.x, m_cy + offset.y};
}

void Adi::OnPlaced()
{
    // Pens and brush are made once, while the geometry below is worked out again at each
    // placement.
    if (!m_yellowPen.IsCreated()) {
        m_yellowPen.CreatePen(gdi::PenStyle::Solid, 2, DisplayColour::Yellow);
        m_blackPen.CreatePen(gdi::PenStyle::Solid, 1, DisplayColour::Black);
        m_greenPen.CreatePen(gdi::PenStyle::Solid, 4, DisplayColour::Green);
        m_blackBrush.CreateSolidBrush(DisplayColour::Black);
    }
    const int w = m_pixelWidth;
    const int cx = GetCentreX();
    const int cy = GetCentreY();
    m_cx = cx, m_cy = cy, m_w = w;
    // The masks cover 4 percent of the width at each side, 12 pixels for a width of 300, cutting
    // off the edges of the round ball.
    const int m = Trunc(4.0 / 100.0 * w);
    m_leftMask = {cx - w / 2, cy - w / 2, cx - w / 2 + m, cy + w / 2};
    m_rightMask = {cx + w / 2 - m, cy - w / 2, cx + w / 2 + 4, cy + w / 2};
    // Pixels per unit of command or drift: a width of 300 gives 3 per unit of pitch command and 5
    // per degree of drift.
    m_pitchScale = w / 100.0;
    m_rollScale = w / 140.0;
    m_driftScale = w / 60.0;
    m_barLength = ScaleLength(200);
    m_barLeftX = cx - m_barLength / 2;
    m_barTopY = cy - m_barLength / 2;

    const int L = ScaleLength(12);
    const int P = L / 2;
    const int inner = ScaleLength(210) - ScaleLength(110);
    const int outer = ScaleLength(210) - ScaleLength(15);
    // The legs hang from the inner ends of the wing bars and reach further down than the bars do.
    const int legBottom = cy - P + ScaleLength(110) / 3;
    m_wingBar[0] = {cx - outer, cy - P, cx - inner, cy + P};
    m_wingLeg[0] = {cx - inner - L, cy - P, cx - inner, legBottom};
    m_wingBar[1] = {cx + inner, cy - P, cx + outer, cy + P};
    m_wingLeg[1] = {cx + inner, cy - P, cx + inner + L, legBottom};
    m_centreSquare = {cx - P, cy - P, cx + P, cy + P};
    m_symbolTop = cy - P;
    // Each outline goes round bar and leg as one shape, so no line shows where the two rectangles
    // overlap. The seventh point repeats the first because Polyline does not close a figure.
    const gdi::Point left[7] = {
        {cx - outer, cy - P},     {cx - inner, cy - P}, {cx - inner, legBottom}, {cx - inner - L, legBottom},
        {cx - inner - L, cy + P}, {cx - outer, cy + P}, {cx - outer, cy - P}};
    const gdi::Point right[7] = {
        {cx + outer, cy - P},     {cx + inner, cy - P}, {cx + inner, legBottom}, {cx + inner + L, legBottom},
        {cx + inner + L, cy + P}, {cx + outer, cy + P}, {cx + outer, cy - P}};
    for (int i = 0; i < 7; ++i) {
        m_wingOutline[0][i] = left[i];
        m_wingOutline[1][i] = right[i];
    }

    const int corner = ScaleLength(65);
    // The area between the masks, drawn in at all four sides. It holds the sidestick cross, bounds
    // the flight path director and anchors the FD and CHECK ATT flags.
    m_box = {m_leftMask.right + corner, cy - w / 2 + corner, m_rightMask.left - corner, cy + w / 2 - corner};
    m_bracket = ScaleLength(40);
    m_fdFlag = {m_box.left, m_box.top};
    m_checkAttFlag = {m_box.left + ScaleLength(70), m_box.top};
    m_fpvRadius = ScaleLength(12);
    m_fpvWing = ScaleLength(15);
    m_fpvTail = ScaleLength(8);
    // Heights where the flight path symbol's sideways range changes; see DrawFlightPathVector.
    m_zoneUpper = cy - ScaleLength(130);
    m_zoneLower = cy + ScaleLength(130);
    m_zoneHalfWidth = ScaleLength(150);
    m_yawHalf = ScaleLength(5);
    m_yawTop = m_symbolTop + ScaleLength(10);
    m_yawHeight = ScaleLength(100);

    // Filled by position, so the values must keep the field order of ADIBallSetup.
    ADIBallSetup setup{w,
                       cx,
                       cy,
                       0,
                       ScaleLength(5),
                       w,
                       w / 2,
                       ScaleLength(39),
                       ScaleLength(20),
                       ScaleLength(3),
                       ScaleLength(60),
                       ScaleLength(170),
                       ScaleLength(250),
                       ScaleLength(60),
                       ScaleLength(35)};
    // The ball takes its sizes only at construction, so a new placement needs a new one. Its
    // chevron latch and other carried state start afresh.
    delete m_ball;
    m_ball = new ADIBall(&setup);
    m_ball->SetPitchLimits(30.0, -15.0);

    // Roll scale.
    const int radius = w / 2;
    // Marks are stored in pairs, positive angle at the even index and negative at the odd one.
    // Indexes 0 to 7 hold 10 to 45 degrees, and 8 and 9 hold the 67-degree pair that DrawFrame
    // treats apart.
    const double angles[5] = {10.0, 20.0, 31.0, 45.0, 67.0};
    const int lengths[5] = {ScaleLength(10), ScaleLength(10), ScaleLength(16), ScaleLength(16),
                            ScaleLength(20)};
    for (int i = 0; i < 5; ++i) {
        for (int side = 0; side < 2; ++side) {
            const double a = side == 0 ? angles[i] : -angles[i];
            RollMark& mark = m_marks[2 * i + side];
            // Both edges lie 1.5 degrees from the nominal angle, so the 10-degree mark has its
            // lines at 11.5 and 8.5.
            mark.innerPlus = RollPoint(radius, a + 1.5);
            mark.outerPlus = RollPoint(radius + lengths[i], a + 1.5);
            mark.innerMinus = RollPoint(radius, a - 1.5);
            mark.outerMinus = RollPoint(radius + lengths[i], a - 1.5);
        }
    }
    // The arcs are polylines with a point every 5 degrees up to 25, followed by one end point
    // each.
    for (int i = 0; i < 6; ++i) {
        m_arcLeft[i] = RollPoint(radius, 5.0 * i);
        m_arcRight[i] = RollPoint(radius, -5.0 * i);
    }
    m_arcLeft[6] = RollPoint(radius, 32.0);
    m_arcRight[6] = RollPoint(radius, -29.0);
}

void Adi::Line(gdi::Point a, gdi::Point b, unsigned width, gdi::ColorRef colour)
{
    m_surface->DrawLine({a.x, a.y, b.x, b.y}, width, colour);
}

int Adi::RollBarX(double rollCommand) const
{
    // Keeps the bar 3 pixels clear of the masks. At a width of 280 the scale is 2, so a command of
    // 10 moves the bar 20 pixels right.
    return ClampInt(m_leftMask.right + 3, m_cx + Trunc(rollCommand * m_rollScale), m_rightMask.left - 3);
}

void Adi::Update(const PfdOutputBlock* block)
{
    if (!m_surface || !block || !m_ball || !m_surface->GetDC()) {
        return;
    }
    BaseDisplay& s = *m_surface;
    m_pitch = block->pitchDeg;
    m_pitchStatus = block->pitchStatus;
    m_roll = block->rollDeg;
    // Only roll status 0 counts as valid; it selects the colour of the ball's limit marks and the
    // form of the 67-degree roll marks.
    m_attitudeValid = block->rollStatus == 0;
    m_fdPitch = block->fdPitchCommand;
    m_fdRoll = block->fdRollCommand;
    m_mode = block->fdDisplayMode;
    m_stickPitch = block->sidestickPitch;
    m_stickRoll = block->sidestickRoll;
    const int rhStatus = block->radioHeightStatus;
    m_fpa = block->flightPathAngleDeg;
    m_drift = block->driftDeg;

    // No ball is drawn in this case, and the method returns before the frame and symbol, leaving
    // the ATT flag and possibly the FD flag.
    if (m_pitchStatus == 4 || std::fabs(m_pitch) >= 39.0) {
        s.DrawText({m_cx - ScaleLength(20), m_cy - ScaleLength(20)}, "ATT", DisplayColour::Black,
                   DisplayColour::Red, 213);
        if (m_fdPitch > 98.0) {
            DrawFdFlag();
        }
        return;
    }

    ADIBallInputs in;
    // The ball expects twice the pitch, so the 39-degree cut-off above keeps the latitude under
    // 78.
    in.latitude = 2.0 * m_pitch;
    in.rollDeg = m_roll;
    in.headingDeg = block->headingDeg;
    in.dc = s.GetDC();
    in.radioHeightM = block->radioHeightM;
    in.sideslipRad = block->sideslipRad;
    in.selectedHeadingDeg = block->selectedHeadingDeg;
    in.airspeedMps = block->airspeedMps;
    // Status 1 still positions the ground line but shows no digits. Any status other than 0 and 1
    // makes the ball show RA and its ground cap.
    in.radioHeightValid = rhStatus == 0 || rhStatus == 1;
    in.radioHeightInRange = rhStatus == 0;
    in.attitudeValid = m_attitudeValid;
    // Mode 5 draws no director of its own; here it adds the selected-heading mark on the horizon.
    in.selectedHeadingWanted = m_mode == 5;
    in.groundLineInhibit = block->groundPhase;
    // Has to come first: it paints over the whole disc, and it sets the horizon and ten-degree
    // positions that DrawFlightPathVector reads.
    m_ball->SetAndDraw(&in);
    DrawFrame();
    DrawAircraftSymbol();
    if (m_pitchStatus == 2) {
        s.DrawTextTransparent(m_checkAttFlag.x, m_checkAttFlag.y, "CHECK ATT", DisplayColour::Amber, 213);
    }
    DrawFlightDirector();
    // Modes 0, 2, 4 and 7, which draw bars or the sidestick cross, exclude the flight path symbol,
    // as does the ground phase.
    if (block->fpvShown && !block->groundPhase && m_mode != 0 && m_mode != 2 && m_mode != 4 && m_mode != 7) {
        DrawFlightPathVector();
    }
}

void Adi::DrawFrame()
{
    BaseDisplay& s = *m_surface;
    // The masks go over the ball, so they have to follow it and precede the roll marks.
    s.FillRect(m_leftMask, DisplayColour::Black);
    s.FillRect(m_rightMask, DisplayColour::Black);
    const unsigned thick = static_cast<unsigned>(m_thickLineWidth);
    for (int i = 0; i < 8; ++i) {
        Line(m_marks[i].innerPlus, m_marks[i].outerPlus, thick, DisplayColour::White);
    }
    gdi::DeviceContext* dc = s.GetDC();
    // The polylines use whatever pen is selected, so nothing that changes the pen may come between
    // this call and them.
    s.SelectPen(thick, DisplayColour::White);
    dc->Polyline(m_arcLeft, 7);
    dc->Polyline(m_arcRight, 7);
    for (int i = 8; i < 10; ++i) {
        const RollMark& mark = m_marks[i];
        if (m_attitudeValid) {
            Line(mark.innerPlus, mark.outerPlus, thick, DisplayColour::Green);
            Line(mark.innerMinus, mark.outerMinus, thick, DisplayColour::Green);
        } else {
            // With invalid attitude the two edges of each mark are joined crosswise, giving an
            // amber X in place of the green pair.
            Line(mark.outerPlus, mark.innerMinus, thick, DisplayColour::Amber);
            Line(mark.outerMinus, mark.innerPlus, thick, DisplayColour::Amber);
        }
    }
    s.DrawDownTriangle(m_cx, m_top, static_cast<unsigned>(m_lineWidth), ScaleLength(20), ScaleLength(20),
                       DisplayColour::Yellow);
}

void Adi::DrawAircraftSymbol()
{
    gdi::DeviceContext* dc = m_surface->GetDC();
    // Solid black shapes first, yellow outlines afterwards, so the outlines stay visible on top.
    dc->SelectObject(&m_blackPen);
    dc->SelectObject(&m_blackBrush);
    for (int i = 0; i < 2; ++i) {
        dc->Rectangle(m_wingBar[i]);
        dc->Rectangle(m_wingLeg[i]);
    }
    dc->Rectangle(m_centreSquare);
    dc->SelectObject(&m_yellowPen);
    dc->Polyline(m_wingOutline[0], 7);
    dc->Polyline(m_wingOutline[1], 7);
    const gdi::Rect& c = m_centreSquare;
    const gdi::Point square[5] = {
        {c.left, c.top}, {c.right, c.top}, {c.right, c.bottom}, {c.left, c.bottom}, {c.left, c.top}};
    dc->Polyline(square, 5);
}

void Adi::DrawFdFlag()
{
    m_surface->DrawText(m_fdFlag, "FD", DisplayColour::Black, DisplayColour::Red, 213);
}

void Adi::DrawFlightDirector()
{
    gdi::DeviceContext* dc = m_surface->GetDC();
    switch (m_mode) {
    case 0:
    case 4:
        dc->SelectObject(&m_greenPen);
        // A command of 90 or more means no bar, and each bar is tested separately, so one can show
        // without the other.
        if (m_fdPitch < 90.0) {
            // Screen y grows downwards, so a positive command raises the bar: 5 units at a scale
            // of 3 is 15 pixels up.
            const int y = m_cy - Trunc(m_fdPitch * m_pitchScale);
            dc->MoveTo(m_barLeftX, y);
            dc->LineTo(m_barLeftX + m_barLength, y);
        }
        if (m_fdRoll < 90.0) {
            const int x = RollBarX(m_fdRoll);
            dc->MoveTo(x, m_barTopY);
            dc->LineTo(x, m_barTopY + m_barLength);
        }
        break;
    case 2:
        DrawSidestick();
        break;
    case 3:
        DrawFlightPathDirector();
        break;
    case 6:
        DrawFdFlag();
        break;
    case 7:
        // The yaw bar moves sideways with the roll command and uses the same scale, limits and
        // cut-off as the roll bar. Its top lies just below the top of the centre square.
        if (m_fdRoll < 90.0) {
            const int x = RollBarX(m_fdRoll);
            m_surface->DrawRect({x - m_yawHalf, m_yawTop, x + m_yawHalf, m_yawTop + m_yawHeight},
                                static_cast<unsigned>(m_thickLineWidth), DisplayColour::Green);
        }
        break;
    default:
        break;
    }
}

void Adi::DrawSidestick()
{
    // From 111 upwards the pitch value hides the brackets as well as the cross.
    if (m_stickPitch >= 111) {
        return;
    }
    const unsigned thick = static_cast<unsigned>(m_thickLineWidth);
    const int b = m_bracket;
    const gdi::Rect& box = m_box;
    const gdi::ColorRef white = DisplayColour::White;
    Line({box.left, box.top}, {box.left + b, box.top}, thick, white);
    Line({box.left, box.top}, {box.left, box.top + b}, thick, white);
    Line({box.right, box.top}, {box.right - b, box.top}, thick, white);
    Line({box.right, box.top}, {box.right, box.top + b}, thick, white);
    Line({box.left, box.bottom}, {box.left + b, box.bottom}, thick, white);
    Line({box.left, box.bottom}, {box.left, box.bottom - b}, thick, white);
    Line({box.right, box.bottom}, {box.right - b, box.bottom}, thick, white);
    Line({box.right, box.bottom}, {box.right, box.bottom - b}, thick, white);
    // Values 0 to 99 span the box from top to bottom and, for roll, from left to right. In a box
    // 198 high, 25 lands 50 pixels below the top; values outside the range stop at the edge.
    const int y = ClampInt(box.top, box.top + Trunc(m_stickPitch * box.Height() / 99.0), box.bottom);
    const int x = ClampInt(box.left, box.left + Trunc(m_stickRoll * box.Width() / 99.0), box.right);
    Line({x - b, y}, {x + b, y}, thick, white);
    Line({x, y - b}, {x, y + b}, thick, white);
}

void Adi::DrawFlightPathDirector()
{
    if (m_fdRoll > 89.0 || m_fdRoll < -89.0) {
        return;
    }
    const double roll = m_roll * MathConstants::kDegToRad;
    // Starts from the flight path symbol's centre as last stored. Update calls this before
    // DrawFlightPathVector, so that is the position from an earlier paint. The pitch command
    // shifts it in pixels along the banked vertical, and the box limits the result.
    const gdi::Point c{ClampInt(m_box.left, m_fpvCentre.x - Trunc(m_fdPitch * std::sin(roll)), m_box.right),
                       ClampInt(m_box.top, m_fpvCentre.y - Trunc(m_fdPitch * std::cos(roll)), m_box.bottom)};
    const double r = ScaleLength(180) / 2;
    // 70 percent of the half-length: 63 against 90 when the full length is 180. The short lines
    // run from here to the ends at 3 degrees either side, forming a wedge at each tip.
    const double q = 7.0 * ScaleLength(180) / 20.0;
    auto at = [&](double length, double deg) {
        return gdi::Point{c.x + Trunc(length * std::cos(deg * MathConstants::kDegToRad)),
                          c.y + Trunc(length * std::sin(deg * MathConstants::kDegToRad))};
    };
    const double a = m_fdRoll;
    const unsigned thick = static_cast<unsigned>(m_thickLineWidth);
    const gdi::ColorRef green = DisplayColour::Green;
    Line(at(r, a), at(-r, a), thick, green);
    Line(at(q, a), at(r, a + 3), thick, green);
    Line(at(q, a), at(r, a - 3), thick, green);
    Line(at(-q, a), at(-r, a + 3), thick, green);
    Line(at(-q, a), at(-r, a - 3), thick, green);
}

void Adi::DrawFlightPathVector()
{
    const double fpa = Clamp(-30.0, m_fpa, 30.0);
    const double drift = Clamp(-45.0, m_drift, 45.0);
    const int horizon = m_ball->GetHorizonY();
    const int ten = m_ball->GetTenDegreeY();
    // The ball supplies the scale: ten minus horizon is the pixel distance for 10 degrees,
    // negative because ten lies higher. With horizon 200 and ten 166, an angle of 5 gives 183.
    int y = horizon + Trunc(fpa * (ten - horizon) / 10.0);
    int x = m_cx + Trunc(drift * m_driftScale);
    // Near the top and bottom the symbol is held within a narrower width; in the middle band it
    // may travel as far as the masks.
    if (y < m_zoneUpper) {
        y = ClampInt(m_cy - m_w / 2, y, m_zoneUpper);
        x = ClampInt(m_cx - m_zoneHalfWidth, x, m_cx + m_zoneHalfWidth);
    } else if (y <= m_zoneLower) {
        x = ClampInt(m_leftMask.right, x, m_rightMask.left);
    } else {
        y = ClampInt(m_zoneLower, y, m_cy + m_w / 2);
        x = ClampInt(m_cx - m_zoneHalfWidth, x, m_cx + m_zoneHalfWidth);
    }
    // Stores the limited position, since DrawFlightPathDirector has to line up with the symbol as
    // drawn.
    m_fpvCentre = {x, y};
    const unsigned thick = static_cast<unsigned>(m_thickLineWidth);
    const int r = m_fpvRadius;
    m_surface->DrawEllipseOutline({x - r, y - r, x + r, y + r}, thick, DisplayColour::Green);
    Line({x - r, y}, {x - r - m_fpvWing, y}, thick, DisplayColour::Green);
    Line({x + r, y}, {x + r + m_fpvWing, y}, thick, DisplayColour::Green);
    Line({x, y - r}, {x, y - r - m_fpvTail}, thick, DisplayColour::Green);
}
