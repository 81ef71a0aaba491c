/*
 * Turns the vertical speed of an output block into a pointer, digits and a failure flag on a grey
 * band. Placement stores the geometry and the dots; each Update then repaints from the background
 * up. PointerFor serves both, so dots and pointer share one scale. The pointer uses the speed
 * limited to 3000 ft/min, while the digits use the unlimited one.
 */
#include "displays/items/VsInd.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/PfdOutputBlock.h"

#include <cmath>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 ZZ-COCKPIT-028 VsInd.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 ZZ-COCKPIT-028 VsInd.h $Revision: 1.1 $";

int Trunc(double x)
{
    return static_cast<int>(std::trunc(x));
}

} // namespace

VsInd::VsInd() : VerticalSpeedScaleItem(kSourceRevision, kHeaderRevision) {}

VsInd::~VsInd() = default;

// The line aims at a point on the centre line, m_pivot to the right of the left edge, so its right
// end is nearer the centre. With half height 150, width 50, pivot 200 and 1500 ft/min, the left
// end is 75 above the centre and the right end 56.
void VsInd::PointerFor(double v, gdi::Point& left, gdi::Point& right) const
{
    const double a = std::fabs(v) / 3000.0 * m_halfHeight;
    const double b = m_pivot > 0.0 ? a * m_width / m_pivot : 0.0;
    if (v > 0.0) {
        left = {m_left, m_cy - Trunc(a)};
        right = {m_right, m_cy - Trunc(a - b)};
    } else {
        left = {m_left, m_cy + Trunc(a)};
        right = {m_right, m_cy + Trunc(a - b)};
    }
}

void VsInd::OnPlaced()
{
    // PointerFor reads these four values, so they must be set before the dot loop calls it.
    m_halfHeight = (m_bottom - m_top) / 2;
    m_width = m_right - m_left;
    m_pivot = ScaleLength(200);
    m_cy = GetCentreY();
    const int s = ScaleLength(6);
    const double values[9] = {3000, 2500, 2000, 1000, -3000, -2500, -2000, -1000, 0};
    for (int i = 0; i < 9; ++i) {
        gdi::Point left, right;
        PointerFor(values[i], left, right);
        const int y = left.y;
        if (values[i] > 0) {
            // Each dot is shifted from the pointer height towards the centre, which keeps the 3000
            // dots inside the scale.
            m_dots[i] = {m_left + s, y + s, m_left + 2 * s, y + 2 * s};
        } else if (values[i] < 0) {
            m_dots[i] = {m_left + s, y - 2 * s, m_left + 2 * s, y - s};
        } else {
            m_dots[i] = {m_left + s, m_cy - s, m_left + 2 * s, m_cy + s};
        }
    }
    m_above = {m_left + ScaleLength(5), m_top - ScaleLength(30)};
    m_below = {m_left + ScaleLength(5), m_bottom + ScaleLength(20)};
    // A band 70 wide puts the digits' centre 20 from its left edge.
    m_inScaleX = m_right - (m_right - m_left) * 100 / 140;
    m_digitHeight = m_surface ? m_surface->GetTextHeight(213, "99") : 0;
    m_topBand = {m_left, m_top, m_right, m_top + ScaleLength(40)};
    m_bottomBand = {m_left, m_bottom - ScaleLength(40), m_right, m_bottom};
}

void VsInd::Update(const PfdOutputBlock* block)
{
    if (!m_surface || !block) {
        return;
    }
    BaseDisplay& s = *m_surface;
    const float mps = block->verticalSpeedMps;
    m_verticalSpeed = mps * Units::kFpmPerMpsLegacy;
    m_held = Clamp(-3000.0, m_verticalSpeed, 3000.0);
    m_valid = block->verticalSpeedStatus == 0;
    m_digits[0] = '\0';
    m_place = NoDigits;
    const gdi::Rect item = GetRect();
    s.FillRect(item, DisplayColour::Grey);
    if (m_valid) {
        for (const gdi::Rect& dot : m_dots) {
            s.FillEllipse(dot, DisplayColour::White);
        }
        gdi::Point left, right;
        PointerFor(m_held, left, right);
        s.DrawLine({left.x, left.y, right.x, right.y}, static_cast<unsigned>(m_thickLineWidth),
                   DisplayColour::Green);
        if (m_held >= 99.0 || m_held <= -99.0) {
            // Dividing by 99.9 lets a speed just short of a full hundred show it: 1499 gives 15.
            // Two digits with the spaces and terminator fill the six bytes exactly.
            BoundedFormat(m_digits, sizeof m_digits, " %02d  ", Trunc(std::fabs(m_verticalSpeed / 99.9)));
            if (m_held > 2000.0 || m_held < -2000.0) {
                m_place = m_held > 0.0 ? AboveScale : BelowScale;
                s.DrawText(m_held > 0.0 ? m_above : m_below, m_digits, DisplayColour::Black,
                           DisplayColour::Green, 213);
            } else if (m_held >= 200.0 || m_held <= -200.0) {
                // Below 200 ft/min the digits are kept for GetDigits but not painted. In a climb
                // the text is raised by its own height to stay clear of the pointer.
                m_place = InScale;
                s.DrawTextRecord(TextOnBlack({m_inScaleX, m_held > 0.0 ? left.y - m_digitHeight : left.y},
                                             m_digits, DisplayColour::Green,
                                             TextRecord::kCentre | TextRecord::kSize213));
            }
        }
    } else {
        s.DrawText({m_left + ScaleLength(5), m_cy}, m_label, DisplayColour::Black, DisplayColour::Red, 213);
    }
    // The black triangles come last so that they cover the grey and any pointer end reaching into
    // these bands.
    s.FillTriangle(m_topBand, 3, DisplayColour::Black);
    s.FillTriangle(m_bottomBand, 1, DisplayColour::Black);
}
