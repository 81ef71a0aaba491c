/*
 * Draws the EGT dial from geometry prepared at placement. The constructor or SetA320Style chooses
 * the scale, OnPlaced turns it into pixel positions, and Draw paints the arcs, limit marks, ticks
 * or labels, pointer and value box in that order. The state carried between draws includes the red
 * exceedance flag and the highest value seen at or above the red limit.
 */
#include "displays/items/EgtDial.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/NumberRecord.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1138 EgtDial.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1138 EgtDial.h $Revision: 1.1 $";

} // namespace

EgtDial::EgtDial() : BaseDisplayItem(kSourceRevision, kHeaderRevision)
{
    m_dialParams.max = 1100.0;
    m_dialParams.min = 0.0;
    m_dialParams.startAngle = -90.0;
}

EgtDial::~EgtDial() = default;

// Has to run before OnPlaced, which passes these parameters and angles on to the dial and the
// scale layout; a later call would leave the placed geometry in the old style.
void EgtDial::SetA320Style()
{
    m_a320Style = 1;
    m_dialParams.max = 800.0;
    m_dialParams.min = 0.0;
    m_dialParams.startAngle = -120.0;
    m_arcFrom = 110.0;
    m_arcTo = -50.0;
    m_redFrom = 110.0;
    m_redTo = 165.0;
    m_valueDivisor = 2.25;
    m_labelAngles[0] = -150.0;
    m_labelAngles[1] = 90.0;
    m_labels[0] = '4';
    m_labels[1] = '8';
    m_showTicks = 0;
    m_showLabels = 1;
}

void EgtDial::OnPlaced()
{
    m_rect = ComputeRect();
    m_cx = GetCentreX();
    m_cy = GetCentreY();
    m_radius = (m_rect.right - m_rect.left) / 2;
    m_dialParams.centreX = m_cx;
    m_dialParams.centreY = m_cy;
    m_dialParams.radius = m_radius;
    m_dial.SetParameters(m_dialParams);
    m_scale.LayOut(
        *this, m_radius,
        {m_arcFrom, m_arcTo, m_redFrom, m_redTo, {m_tickAngles[0], m_tickAngles[1], m_tickAngles[2]}});

    m_pointerInner = ScaleLength(50);
    m_pointerOuter = ScaleLength(90);
    m_markInner = ScaleLength(70);
    m_markOuter = ScaleLength(90);
    // The A320 pointer uses the thin line, the other style the thick one.
    m_pointerWidth = m_a320Style ? m_lineWidth : m_thickLineWidth;
    for (int k = 0; k < 2; ++k) {
        m_labelPoints[k] = DialScalePoint(m_cx, m_cy, m_radius - ScaleLength(8), m_labelAngles[k]);
    }
    SetDialFrame(6, m_radius, m_cx, m_cy);
}

// Converts a temperature to the dial's own units by the divisor: with 2.25, an EGT of 450 is
// passed on as 200. The caller must have checked the surface.
void EgtDial::DrawMark(double egt, int r1, int r2, unsigned widthClass, gdi::ColorRef colour)
{
    m_surface->DrawDialTick({m_cx, m_cy, egt / m_valueDivisor}, m_dial, r1, r2, widthClass, colour);
}

void EgtDial::Draw(const EgtGaugeData& data)
{
    // Stored before the surface check, so the item holds the latest readings even when nothing can
    // be drawn.
    m_value = data.egt;
    m_status = data.status;
    m_amberLimit = data.amberLimit;
    m_redLimit = data.redLimit;
    if (!m_surface) {
        return;
    }
    BaseDisplay& s = *m_surface;
    const int status = data.status;
    const unsigned thin = static_cast<unsigned>(m_lineWidth);
    const unsigned thick = static_cast<unsigned>(m_thickLineWidth);

    if (!m_a320Style) {
        s.DrawArc(m_rect, m_scale.arcFrom, m_scale.arcTo, thin, GetValueColour(status));
        s.DrawArc(m_rect, m_scale.redFrom, m_scale.redTo, thick, DisplayColour::Red);
        // Both ends count: a limit of 500 or 1000 is marked, while the record's default of 0 gives
        // no mark.
        if (m_amberLimit >= 500.0 && m_amberLimit <= 1000.0) {
            DrawMark(m_amberLimit, m_markInner, m_markOuter, thick, DisplayColour::Amber);
        }
    } else {
        // With status 1 the whole arc turns amber and the red sector is left out.
        if (status == 1) {
            s.DrawArc(m_rect, m_scale.arcFrom, m_scale.arcTo, thin, DisplayColour::Amber);
        } else {
            s.DrawArc(m_rect, m_scale.arcFrom, m_scale.arcTo, thin, DisplayColour::White);
            DrawDialArc(m_redTo, m_redFrom, DisplayColour::Red);
        }
        const int inner = m_radius - ScaleLength(2);
        // The two amber ticks stand 10 degrees of EGT apart and start at the same inner radius,
        // the second being shorter on the outside.
        DrawMark(m_amberLimit, inner, m_radius + ScaleLength(7), thick, DisplayColour::Amber);
        DrawMark(m_amberLimit + 10.0, inner, m_radius + ScaleLength(3), thick, DisplayColour::Amber);
        // The flag is set further down, after this test, so the marker first appears on the draw
        // following the exceedance.
        if (m_overLimit) {
            DrawMark(m_maxEgt, m_radius - ScaleLength(8), m_radius + ScaleLength(15), thin,
                     DisplayColour::Red);
        }
    }

    if (m_showTicks) {
        for (int k = 0; k < 3; ++k) {
            // The first two ticks are white and the third, at the end of the scale, is red.
            s.DrawLine({m_scale.tickOuter[k].x, m_scale.tickOuter[k].y, m_scale.tickInner[k].x,
                        m_scale.tickInner[k].y},
                       thick, k < 2 ? DisplayColour::White : DisplayColour::Red);
        }
    }

    if (m_showLabels) {
        // Statuses not named here, among them 1 and 4, give cyan labels.
        const gdi::ColorRef colour = status == 0   ? DisplayColour::White
                                     : status == 2 ? DisplayColour::Amber
                                     : status == 3 ? DisplayColour::Red
                                                   : DisplayColour::Cyan;
        for (int k = 0; k < 2; ++k) {
            s.DrawCharCentred(m_labelPoints[k], m_labels[k], DisplayColour::Black, colour, 160);
        }
    }

    if (status == 1) {
        // An invalid reading ends the exceedance and so removes the A320 marker.
        m_overLimit = 0;
    } else if (status != 4) {
        gdi::ColorRef colour = DisplayColour::Green;
        // The red test sits inside the amber one. With limits of 850 and 900, an EGT of 870 is
        // amber and 900 is red and sets the flag. Back at 800 the pointer is green again, but the
        // flag stays set.
        if (data.egt >= data.amberLimit) {
            colour = DisplayColour::Amber;
            if (data.egt >= data.redLimit) {
                colour = DisplayColour::Red;
                m_overLimit = 1;
                if (data.egt > m_maxEgt) {
                    m_maxEgt = data.egt;
                }
            }
        }
        DrawMark(data.egt, m_pointerInner, m_pointerOuter, static_cast<unsigned>(m_pointerWidth), colour);
        // Cleared after the pointer so that no part of the pointer remains behind the number.
        s.FillRect(m_scale.valueBox, DisplayColour::Black);
    }

    if (status == 1) {
        DrawDialAmberText(s, m_scale.valuePoint, "  xx ");
        return;
    }
    // Status 4 has neither pointer nor number and leaves just the empty box with its frame.
    if (status != 4) {
        s.DrawNumberRecord(NumberOnBlack(m_scale.valuePoint, data.egt, status,
                                         NumberRecord::kCentre | NumberRecord::kSize213));
    }
    s.DrawRect(m_scale.valueBox, thin, DisplayColour::White);
}
