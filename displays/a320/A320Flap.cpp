/*
 * Draws the flap and slat indicator: a wing section, a triangle for each surface's position and
 * target, the detent marks, the tracks and the configuration text. Angles are turned into a
 * percentage of full travel, which two lookup tables map to a place on an arc and a tilt.
 * DrawSymbol does more than draw: it stores the triangle's corner and a track height in the
 * surface, and the track methods read them afterwards. The calls in Draw therefore depend on their
 * order, with the wing section first, then targets, positions and tracks.
 */
#include "displays/a320/A320Flap.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/MathConstants.h"
#include "core/RevisionRegistry.h"
#include "core/Table.h"
#include "displays/a320/A320Lfi.h"

#include <cmath>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1141 A320Flap.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1141 A320Flap.h $Revision: 1.2 $";
const char* const kTableRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1141 A320Lfi.cpp $Revision: 1.1 $";

constexpr double kFlapFullTravel = 40.0;
constexpr double kSlatFullTravel = 27.0;
// Detent angles are in the same unit as the full travel, in rising order, and the last one equals
// the full travel, so it lands at 100 percent.
constexpr double kFlapDetentAngles[A320Flap::kDetents] = {10.0, 15.0, 20.0, 40.0};
constexpr double kShortFlapFullTravel = 25.0;
constexpr double kShortFlapDetentAngles[A320Flap::kDetents] = {10.0, 14.0, 21.0, 25.0};
// The second and third slat detents are equal, so their marks fall on the same spot; Draw and
// DrawSlatTrack both allow for this.
constexpr double kSlatDetentAngles[A320Flap::kDetents] = {18.0, 22.0, 22.0, 27.0};
constexpr int kShortFlapAircraft = 11;

// Takes the angle in degrees, converts it to radians for PolarPoint and adds the resulting offset
// to the start point.
gdi::Point Polar(gdi::Point from, int radius, double angleDeg)
{
    gdi::Point offset;
    BaseDisplay::PolarPoint(offset, radius, angleDeg * MathConstants::kPi / 180.0);
    return {from.x + offset.x, from.y + offset.y};
}

gdi::Point LowerLeft(const gdi::Rect& r)
{
    return {r.left, r.bottom};
}

gdi::Point LowerRight(const gdi::Rect& r)
{
    return {r.right, r.bottom};
}

struct ConfigurationText
{
    int code;
    const char* text;
    gdi::ColorRef colour;
};

// Codes 12 to 15 repeat the texts of codes 2 to 5 in cyan instead of green. A code that is not
// listed leaves the field as a single space.
constexpr ConfigurationText kConfigurations[] = {
    {2, " 1", DisplayColour::Green},   {3, " 2", DisplayColour::Green},  {4, " 3", DisplayColour::Green},
    {5, "FULL", DisplayColour::Green}, {10, " 0", DisplayColour::Cyan},  {12, " 1", DisplayColour::Cyan},
    {13, " 2", DisplayColour::Cyan},   {14, " 3", DisplayColour::Cyan},  {15, "FULL", DisplayColour::Cyan},
    {16, "1+F", DisplayColour::Green}, {17, "2 A", DisplayColour::Green}};

} // namespace

// The four tables are owned through raw pointers and released in the destructor. The inner turns
// have opposite signs, so the flap and slat triangles open to opposite sides.
A320Flap::A320Flap()
{
    m_flap.fullTravel = kFlapFullTravel;
    SetDetents(m_flap, kFlapDetentAngles);
    m_flap.tilt = new Table(&A320Lfi::kFlapAxis, &A320Lfi::kFlapTilt);
    m_flap.arcAngle = new Table(&A320Lfi::kFlapAxis, &A320Lfi::kFlapArcAngle);
    m_flap.innerTurn = -40.0;
    m_slat.fullTravel = kSlatFullTravel;
    SetDetents(m_slat, kSlatDetentAngles);
    m_slat.tilt = new Table(&A320Lfi::kSlatAxis, &A320Lfi::kSlatTilt);
    m_slat.arcAngle = new Table(&A320Lfi::kSlatAxis, &A320Lfi::kSlatArcAngle);
    m_slat.innerTurn = 40.0;
}

A320Flap::~A320Flap()
{
    delete m_flap.tilt;
    delete m_flap.arcAngle;
    delete m_slat.tilt;
    delete m_slat.arcAngle;
}

void A320Flap::RegisterRevisions()
{
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
    AddRevision(kTableRevision);
}

// Stores each detent as a percentage of full travel, so fullTravel must be set first. With 40
// degrees of travel the flap detents become 25, 37.5, 50 and 100; with 25 degrees the short set
// becomes 40, 56, 84 and 100.
void A320Flap::SetDetents(Surface& surface, const double (&angles)[kDetents])
{
    for (int k = 0; k < kDetents; ++k) {
        surface.detents[k] = angles[k] / surface.fullTravel * 100.0;
    }
}

// Only the travel and the detent percentages change here. The mark rectangles are computed from
// them in OnPlaced, so a new type reaches the marks at the next placement.
void A320Flap::SetAircraftType(int type)
{
    if (type == kShortFlapAircraft) {
        m_flap.fullTravel = kShortFlapFullTravel;
        SetDetents(m_flap, kShortFlapDetentAngles);
    } else {
        m_flap.fullTravel = kFlapFullTravel;
        SetDetents(m_flap, kFlapDetentAngles);
    }
    m_slat.fullTravel = kSlatFullTravel;
    SetDetents(m_slat, kSlatDetentAngles);
}

void A320Flap::OnPlaced()
{
    ToPixel(67.0, 72.0, m_flap.centre);
    ToPixel(35.0, 72.0, m_slat.centre);
    ToPixel(50.0, 12.0, m_flapLabel);
    ToPixel(50.0, 50.0, m_configuration);
    ToPixel(20.0, 12.0, m_slatLetter);
    ToPixel(80.0, 12.0, m_flapLetter);
    m_flap.radius = ScaleLength(83);
    m_slat.radius = ScaleLength(83);
    m_side = ScaleLength(25);
    // Needs the centres and radii set above, as each mark is a point on its surface's arc.
    PlaceMarks(m_flap, true);
    PlaceMarks(m_slat, false);
}

// Each mark is a square around its detent's point on the arc. Track segment k ends at the lower
// right corner of mark k and starts at the previous mark, from the lower left corner for flaps and
// the lower right for slats.
void A320Flap::PlaceMarks(Surface& surface, bool fromLowerLeft)
{
    const int half = ScaleLength(3);
    for (int k = 0; k < kDetents; ++k) {
        const gdi::Point p =
            Polar(surface.centre, surface.radius, surface.arcAngle->Lookup(surface.detents[k]));
        surface.marks[k] = {p.x - half, p.y - half, p.x + half, p.y + half};
        surface.segmentEnd[k] = LowerRight(surface.marks[k]);
        if (k > 0) {
            surface.segmentStart[k] =
                fromLowerLeft ? LowerLeft(surface.marks[k - 1]) : LowerRight(surface.marks[k - 1]);
        }
    }
    // The first segment starts at the retracted symbol, known from the first draw.
    surface.segmentStart[0] = surface.retractedOuter;
}

// The triangle has its tip on the arc and two sides of length m_side, the second turned by
// innerTurn from the first. A flap angle of 20 with a full travel of 40 looks up 50 percent, which
// is the third detent, so the tip falls at the centre of that mark.
void A320Flap::DrawSymbol(Surface& surface, double angle, gdi::ColorRef colour)
{
    const double p = angle / surface.fullTravel * 100.0;
    const gdi::Point tip = Polar(surface.centre, surface.radius, surface.arcAngle->Lookup(p));
    const double tilt = surface.tilt->Lookup(p);
    const gdi::Point outer = Polar(tip, m_side, tilt);
    const gdi::Point inner = Polar(tip, m_side, tilt + surface.innerTurn);
    const auto width = static_cast<unsigned>(m_lineWidth);
    m_surface->DrawLine({tip.x, tip.y, outer.x, outer.y}, width, colour);
    m_surface->DrawLine({outer.x, outer.y, inner.x, inner.y}, width, colour);
    m_surface->DrawLine({inner.x, inner.y, tip.x, tip.y}, width, colour);
    // At 5 degrees or less no mark counts as passed.
    surface.trackHeight = angle > 5.0 ? outer.y : surface.marks[0].top - 1;
    // An angle of practically zero also records the retracted corners, which the wing section and
    // the start of the tracks use.
    if (angle < 0.001) {
        surface.retractedOuter = outer;
        surface.retractedInner = inner;
        surface.segmentStart[0] = outer;
    }
    // Overwritten by each call, so a track ends at the symbol drawn last for its surface.
    surface.corner = outer;
}

void A320Flap::DrawSegment(const Surface& surface, int k, gdi::ColorRef colour)
{
    const gdi::Point a = surface.segmentStart[k];
    const gdi::Point b = surface.segmentEnd[k];
    m_surface->DrawLine({a.x, a.y, b.x, b.y}, static_cast<unsigned>(m_lineWidth), colour);
}

void A320Flap::DrawFlapTrack(gdi::ColorRef colour)
{
    const Surface& s = m_flap;
    gdi::Point last = s.retractedOuter;
    int segments = 0;
    // Tested from the farthest mark down, so the first hit gives the number of complete segments.
    // With marks 0 and 1 passed, segments 0 and 1 are drawn, and the closing line runs from mark 1
    // to the symbol's corner. The last mark needs no segment of its own, since the closing line
    // covers the stretch beyond mark 2.
    if (Passed(s, 2)) {
        segments = 3;
    } else if (Passed(s, 1)) {
        segments = 2;
    } else if (Passed(s, 0)) {
        segments = 1;
    }
    for (int k = 0; k < segments; ++k) {
        DrawSegment(s, k, colour);
    }
    if (segments > 0) {
        last = LowerRight(s.marks[segments - 1]);
    }
    m_surface->DrawLine({last.x, last.y, s.corner.x, s.corner.y}, static_cast<unsigned>(m_lineWidth), colour);
}

void A320Flap::DrawSlatTrack(gdi::ColorRef colour)
{
    const Surface& s = m_slat;
    gdi::Point last = s.retractedOuter;
    // Slat marks 2 and 3 coincide.
    if (Passed(s, 2) || Passed(s, 1)) {
        DrawSegment(s, 0, colour);
        DrawSegment(s, 1, colour);
        last = LowerRight(s.marks[2]);
    } else if (Passed(s, 0)) {
        DrawSegment(s, 0, colour);
        last = LowerRight(s.marks[0]);
    }
    m_surface->DrawLine({last.x, last.y, s.corner.x, s.corner.y}, static_cast<unsigned>(m_lineWidth), colour);
}

void A320Flap::DrawWingSection()
{
    // Drawn at angle zero to refresh the retracted corners that are read just below; the outline
    // and fill then build on them.
    DrawSymbol(m_flap, 0.0, DisplayColour::Black);
    DrawSymbol(m_slat, 0.0, DisplayColour::Black);
    const gdi::Point si = m_slat.retractedInner;
    const gdi::Point so = m_slat.retractedOuter;
    const gdi::Point fi = m_flap.retractedInner;
    const gdi::Point fo = m_flap.retractedOuter;
    const auto width = static_cast<unsigned>(m_lineWidth);
    // The first point is repeated at the end, so four lines close the outline.
    const gdi::Point outline[] = {si, fi, fo, so, si};
    for (int i = 0; i + 1 < 5; ++i) {
        m_surface->DrawLine({outline[i].x, outline[i].y, outline[i + 1].x, outline[i + 1].y}, width,
                            DisplayColour::LightGrey);
    }
    // The rectangle covers the span between the two outer corners, and the triangles fill the
    // slanted ends out to the inner corners. The slat's y values serve both ends.
    m_surface->FillRect({so.x, si.y, fo.x, so.y}, DisplayColour::Grey);
    m_surface->FillTriangle({fo.x, si.y, fi.x, so.y}, 2, DisplayColour::Grey);
    m_surface->FillTriangle({si.x, si.y, so.x, so.y}, 3, DisplayColour::Grey);
}

void A320Flap::DrawMark(const gdi::Rect& mark)
{
    m_surface->FillRectOutlined(mark, DisplayColour::White);
}

void A320Flap::DrawLabel(gdi::Point at, const char* text, gdi::ColorRef colour, std::uint16_t size)
{
    m_surface->DrawTextRecord(
        TextOnBlack(at, text, colour, static_cast<std::uint16_t>(TextRecord::kCentre | size)));
}

void A320Flap::DrawConfiguration(const A320FlapRecord& record)
{
    const char* text = " ";
    gdi::ColorRef colour = DisplayColour::Green;
    for (const ConfigurationText& c : kConfigurations) {
        if (c.code == record.configuration) {
            text = c.text;
            colour = c.colour;
            break;
        }
    }
    // A fault text replaces the configuration text, and the order of the tests sets the priority.
    // Faults of 0x14 carry both the relief and the flap-lock bits and show "F RELIEF".
    if (record.faults & 0x04) {
        text = "F RELIEF";
        colour = DisplayColour::Amber;
    } else if (record.faults & 0x20) {
        // The off phase writes eight spaces, as many characters as the message.
        text = record.slowFlash != 0 ? "A LOCKED" : "        ";
        colour = DisplayColour::Amber;
    } else if (record.faults & 0x08) {
        text = "S LOCKED";
        colour = DisplayColour::Amber;
    } else if (record.faults & 0x10) {
        text = "F LOCKED";
        colour = DisplayColour::Amber;
    }
    DrawLabel(m_configuration, text, colour, TextRecord::kSize213);
}

void A320Flap::Draw(const A320FlapRecord& record)
{
    if (m_surface == nullptr) {
        return;
    }
    // Must run before the tracks, since it supplies the retracted corners from which they start.
    DrawWingSection();
    const gdi::ColorRef flapColour =
        record.faults & (0x04 | 0x10) ? DisplayColour::Amber : DisplayColour::Green;
    const gdi::ColorRef slatColour =
        record.faults & (0x20 | 0x08) ? DisplayColour::Amber : DisplayColour::Green;
    // With both surfaces retracted, only the wing section and the two symbols appear; marks,
    // tracks, labels and configuration text are all skipped.
    if (record.flapPosition < 0.1f && record.slatPosition < 0.1f) {
        DrawSymbol(m_flap, 0.0, flapColour);
        DrawSymbol(m_slat, 0.0, slatColour);
        return;
    }
    for (const gdi::Rect& mark : m_flap.marks) {
        DrawMark(mark);
    }
    DrawMark(m_slat.marks[0]);
    DrawMark(m_slat.marks[1]);
    // Mark 2 is left out because it lies on mark 1.
    DrawMark(m_slat.marks[3]);
    // The target shows only while it is at least 1 away: position 10 with target 15 draws it,
    // position 14.5 does not. Written as a negation, the test also holds when the difference is
    // not a number.
    if (!(std::fabs(record.flapPosition - record.flapTarget) < 1.0f)) {
        DrawSymbol(m_flap, record.flapTarget, DisplayColour::Cyan);
    }
    if (!(std::fabs(record.slatPosition - record.slatTarget) < 1.0f)) {
        DrawSymbol(m_slat, record.slatTarget, DisplayColour::Cyan);
    }
    // The positions come after the targets because DrawSymbol overwrites the corner and track
    // height. In the other order the tracks below would run to the target instead of the actual
    // position.
    DrawSymbol(m_flap, record.flapPosition, flapColour);
    DrawSymbol(m_slat, record.slatPosition, slatColour);
    DrawFlapTrack(flapColour);
    DrawSlatTrack(slatColour);
    // The flap fault bit takes precedence over labelWhite, and cyan is what remains when neither
    // is set.
    const gdi::ColorRef labelColour = record.faults & 0x01 ? DisplayColour::Amber
                                      : record.labelWhite  ? DisplayColour::White
                                                           : DisplayColour::Cyan;
    DrawLabel(m_flapLabel, "FLAP", labelColour, TextRecord::kSize160);
    DrawLabel(m_slatLetter, "S", record.faults & 0x02 ? DisplayColour::Amber : DisplayColour::Green,
              TextRecord::kSize160);
    DrawLabel(m_flapLetter, "F", record.faults & 0x01 ? DisplayColour::Amber : DisplayColour::Green,
              TextRecord::kSize160);
    DrawConfiguration(record);
}
