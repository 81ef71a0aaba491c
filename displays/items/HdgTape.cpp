/*
 * Lays out and paints a scrolling heading scale together with the marks and the course bar that
 * ride on it. OnPlaced works out sizes and heights in advance, so a frame mainly has to find an x:
 * Update stores the heading and drift, and ValueToX turns each direction into a pixel or into a
 * negative code for off the tape. Placement therefore has to come before Update. Within Update the
 * paint order matters, because later marks cover earlier ones.
 */
#include "displays/items/HdgTape.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/record/PfdOutputBlock.h"

#include <cmath>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1134 HdgTape.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1134 HdgTape.h $Revision: 1.1 $";
const char* const kCourseSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1172 PfdCrs.cpp $Revision: 1.1 $";
const char* const kCourseHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1172 PfdCrs.h $Revision: 1.1 $";

constexpr double kSpanDeg = 50.0;

// Cuts toward zero, so offsets of 2.7 and -2.7 pixels become 2 and -2 and marks lie evenly about
// the centre.
int Trunc(double x)
{
    return static_cast<int>(std::trunc(x));
}

} // namespace

PfdCrs::PfdCrs() : BaseDisplayItem(kCourseSourceRevision, kCourseHeaderRevision) {}

PfdCrs::~PfdCrs() = default;

void PfdCrs::OnPlaced()
{
    m_rect = ComputeRect();
    // Counted up from the lower end: a bar 100 pixels high has its cross-bar 30 pixels above the
    // bottom. Multiplying before dividing keeps the integer percentage from falling to 0.
    m_crossBarY = m_rect.bottom - (m_rect.bottom - m_rect.top) * 30 / 100;
    m_halfWidth = (m_rect.right - m_rect.left) / 2;
}

void PfdCrs::Draw(int x)
{
    if (!m_surface) {
        return;
    }
    const unsigned w = static_cast<unsigned>(m_thickLineWidth);
    m_surface->DrawLine({x, m_rect.top, x, m_rect.bottom}, w, DisplayColour::Magenta);
    m_surface->DrawLine({x - m_halfWidth, m_crossBarY, x + m_halfWidth, m_crossBarY}, w,
                        DisplayColour::Magenta);
}

HdgTape::HdgTape() : HeadingTapeItem(kSourceRevision, kHeaderRevision) {}

HdgTape::~HdgTape() = default;

void HdgTape::OnPlaced()
{
    m_rect = ComputeRect();
    Tape::OnPlaced();
    TapeScale scale;
    scale.visibleRange = kSpanDeg;
    scale.majorStep = 10.0;
    scale.minorStep = 5.0;
    scale.labelFloor = -900.0;
    scale.referenceTickFloor = 900.0;
    scale.majorTickPercent = 40.0;
    scale.minorTickPercent = 20.0;
    scale.reserved = 0.0;
    scale.digitCode = 3;
    SetScale(&scale);
    SetBaseTop();
    SetBackgroundColour(DisplayColour::Grey);
    SetMajorTickColour(DisplayColour::White);
    SetMinorTickColour(DisplayColour::White);
    SetLabelColour(DisplayColour::White);

    // Text can only be measured on a surface; without one the four sizes keep their earlier
    // values.
    if (m_surface) {
        m_labelWidth36 = m_surface->GetTextWidth(213, "36");
        m_labelHeight99 = m_surface->GetTextHeight(213, "99");
        m_width888 = m_surface->GetTextWidth(160, "888");
        m_height888 = m_surface->GetTextHeight(160, "888");
    }
    m_trianglePen = 1;
    m_triangleHalfWidth = ScaleLength(12);
    m_triangleHeight = ScaleLength(24);
    m_triangleInset = ScaleLength(4);
    m_apexY = m_rect.top - m_triangleInset;
    m_leftMask = {m_rect.left - ScaleLength(20), m_rect.top, m_rect.left, m_rect.bottom};
    m_rightMask = {m_rect.right, m_rect.top, m_rect.right + ScaleLength(20), m_rect.bottom};
    m_diamondSize = ScaleLength(10);
    m_diamondY = m_rect.bottom - ScaleLength(30);

    // The bar takes 5 percent of the tape's width and 70 percent of its height, starting 20
    // percent down. This needs a finished m_tape, which is not computed here but comes from the
    // base class.
    m_course.SetPlacementInRect(PlacementInRect(m_tape, 5.0, 70.0, 0.0, 20.0, m_scale, m_surface));
}

// Measures the shorter way round the compass. Heading 350 and value 10 become -10 and 10, so g is
// 20; heading 170 and value 190 become 170 and -170, and g goes from -340 to 20. Only one turn is
// taken off each input, which is enough for a heading plus drift such as 370.
int HdgTape::ValueToX(double heading, double value) const
{
    if (heading > 180.0) {
        heading -= 360.0;
    }
    if (value > 180.0) {
        value -= 360.0;
    }
    double g = value - heading;
    if (g > 180.0) {
        g -= 360.0;
    } else if (g < -180.0) {
        g += 360.0;
    }
    const int left = m_tape.left;
    const int right = m_tape.right;
    // On a tape 500 pixels wide, 20 degrees is 200 pixels, so x is left + 450; 30 degrees gives
    // left + 550, past the end, and returns kRightOfTape. Callers tell a pixel from a code by x >=
    // 0, so the codes must stay negative.
    const int x = left + (right - left) / 2 + Trunc(g / kSpanDeg * (right - left));
    if (x < left) {
        return kLeftOfTape;
    }
    if (x > right) {
        return kRightOfTape;
    }
    return x;
}

void HdgTape::DrawLabel(int x, int y, double value)
{
    if (!m_surface) {
        return;
    }
    const int n = Trunc(Wrap360(value)) / 10;
    BoundedFormat(m_label, sizeof m_label, "%02d", n);
    // A value of 330 gives "33", a multiple of 3, in size 240, while 340 gives "34" in size 160.
    const int size = (n % 3 == 0 && n <= 33) ? 240 : 160;
    m_surface->DrawTextCentred({x, y - m_labelHeight99 / 2}, m_label, m_background, m_labelColour, size);
}

void HdgTape::Update(const PfdOutputBlock& block)
{
    if (!m_surface) {
        return;
    }
    m_selectedHeading = block.selectedHeadingDeg;
    m_ilsCourse = block.ils.course;
    // Emptied on each update, so the text getters return digits only for a value that lay off the
    // tape in this frame.
    m_selectedText[0] = '\0';
    m_courseText[0] = '\0';
    if (block.headingStatus != 0) {
        // The two marks drawn at the end of this method still use m_heading, so in the failed
        // state they are placed as for heading 0.
        m_heading = 0.0;
        DrawFailed();
    } else {
        BaseDisplay& s = *m_surface;
        m_heading = block.headingDeg;
        m_drift = block.driftDeg;
        Tape::Update(m_heading);
        // A drift of 999 means no track.
        if (m_drift <= 360.0) {
            const int x = ValueToX(m_heading, m_heading + m_drift);
            if (x >= 0) {
                const int h = m_diamondSize / 2;
                s.DrawDiamond(x, m_diamondY, static_cast<unsigned>(m_thickLineWidth), h, h,
                              DisplayColour::Green);
            }
        }
        const int cx = m_reference.x;
        const int top = m_tape.top;
        s.DrawLine({cx, top - ScaleLength(15), cx, top + ScaleLength(15)},
                   static_cast<unsigned>(ScaleLength(10)), DisplayColour::Yellow);
        // Strips beyond both tape ends black out whatever ran over, such as half a diamond at the
        // edge. They have to follow the tape and the diamond but precede the selected heading and
        // the course, whose digit box reaches past the left end.
        s.FillRect(m_leftMask, DisplayColour::Black);
        s.FillRect(m_rightMask, DisplayColour::Black);
    }
    if (block.showSelectedHeading) {
        DrawSelectedHeading();
    }
    if (block.localiserStatus == 0) {
        DrawIlsCourse();
    }
}

void HdgTape::DrawSelectedHeading()
{
    const double value = m_selectedHeading;
    if (value < 0.0 || value > 360.0) {
        return;
    }
    const int x = ValueToX(m_heading, value);
    if (x >= 0) {
        m_surface->DrawDownTriangle(x, m_tape.top, static_cast<unsigned>(m_trianglePen), m_triangleHeight,
                                    m_triangleHalfWidth, DisplayColour::Cyan);
        return;
    }
    BoundedFormat(m_selectedText, sizeof m_selectedText, "%03d", Trunc(value));
    // The digits stand directly above the tape at the end where the value left it; subtracting
    // m_width888 keeps three digits inside the right end.
    const gdi::Point at{x == kLeftOfTape ? m_tape.left : m_tape.right - m_width888, m_tape.top - m_height888};
    m_surface->DrawTextRecord(
        TextOnBlack(at, m_selectedText, DisplayColour::Cyan, TextRecord::kSize160, DisplayColour::White));
}

void HdgTape::DrawIlsCourse()
{
    const double value = m_ilsCourse;
    if (value < 0.0 || value > 360.0) {
        return;
    }
    const int x = ValueToX(m_heading, value);
    if (x >= 0) {
        m_course.Draw(x);
        return;
    }
    BaseDisplay& s = *m_surface;
    gdi::Point p;
    if (x == kLeftOfTape) {
        GetLeftCentre(p);
    } else {
        GetRightCentre(p);
    }
    const int left = p.x - ScaleLength(20);
    const int top = p.y - ScaleLength(2);
    const gdi::Rect box{left, top, left + ScaleLength(38), top + ScaleLength(25)};
    // The fill has to come before the digits, which it would otherwise wipe out; the frame goes on
    // last so that the text background cannot cut into it.
    s.FillRect(box, DisplayColour::Black);
    BoundedFormat(m_courseText, sizeof m_courseText, "%03d", Trunc(value));
    s.DrawTextRecord(
        TextOnBlack(p, m_courseText, DisplayColour::Magenta, TextRecord::kCentre | TextRecord::kSize160));
    s.DrawRect(box, 1, DisplayColour::Magenta);
}
