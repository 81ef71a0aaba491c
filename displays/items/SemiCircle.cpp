/*
 * Draws a round gauge with an arc, a pointer, an optional red band, up to three marks and a number
 * over a filled box. SetParameters stores the settings, and OnPlaced turns them and the item's
 * rectangle into pixels. The dial receives its limits and start angle only in OnPlaced, so
 * changing those needs a new placement, while either call refreshes the band and marks. The public
 * draws store a value and status and leave the drawing to DrawGauge.
 */
#include "displays/items/SemiCircle.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/NumberRecord.h"
#include "core/Limiters.h"
#include "core/MathConstants.h"

#include <cmath>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1145 SemiCircle.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1145 SemiCircle.h $Revision: 1.1 $";

// Makes DrawGauge call DrawDialMark instead of DrawDialRadial. The wide signed type keeps it apart
// from the colours passed through the same parameter.
constexpr long long kDialMark = -1;

} // namespace

SemiCircle::SemiCircle() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

SemiCircle::~SemiCircle() = default;

gdi::Point SemiCircle::RimPoint(double angleDeg, int radius) const
{
    gdi::Point offset;
    BaseDisplay::PolarPoint(offset, radius, angleDeg * MathConstants::kDegToRad);
    return {m_dialCentreX + offset.x, m_dialCentreY + offset.y};
}

void SemiCircle::SetParameters(const SemiCircleParams& params)
{
    m_params = params;
    // Before placement this works with a centre and radius that are not yet set; OnPlaced repeats
    // it with the real ones.
    ComputeBandAndMarks();
}

void SemiCircle::ComputeBandAndMarks()
{
    m_redA = RimPoint(m_params.redFrom, m_radius);
    m_redB = RimPoint(m_params.redTo, m_radius);
    // Angles no more than one degree apart switch the band off: 40 and 40.5 draw nothing. GDI
    // draws an arc whose ends coincide as a full ellipse, so equal angles must not reach it.
    m_redBandOn = std::fabs(m_params.redFrom - m_params.redTo) > 1.0 ? 1 : 0;
    const double angles[kMarkCount] = {m_params.mark1Angle, m_params.mark2Angle, m_params.mark3Angle};
    // The marks run inward from the rim by a tenth of the radius: with 80 they end at 72.
    const int inner = m_radius - m_radius * 10 / 100;
    for (int i = 0; i < kMarkCount; ++i) {
        const gdi::Point a = RimPoint(angles[i], m_radius);
        const gdi::Point b = RimPoint(angles[i], inner);
        m_marks[i] = {a.x, a.y, b.x, b.y};
    }
    m_valueFlags = NumberRecord::kSize213;
    if (m_params.valueBoxed) {
        m_valueFlags |= NumberRecord::kBox;
    }
    if (m_params.valueCentred) {
        m_valueFlags |= NumberRecord::kCentre;
    }
    if (m_params.valueTenths) {
        m_valueFlags |= NumberRecord::kSmallTenths;
    }
}

void SemiCircle::OnPlaced()
{
    ToPixel(50.0, 40.0, m_valuePos);
    m_rect = ComputeRect();
    m_dialCentreX = GetCentreX();
    m_dialCentreY = GetCentreY();
    // Taken from the width alone, so the marks and the arc coincide only when the rectangle is
    // square.
    m_radius = (m_rect.right - m_rect.left) / 2;

    // The maximum goes before the minimum here, unlike in Clamp.
    DialParams dial =
        DialAbout(m_dialCentreX, m_dialCentreY, m_radius, m_params.max, m_params.min, m_params.startAngle);
    dial.spare2 = m_params.spare;
    m_dial.SetParameters(dial);

    // The upper half and five degrees below the horizontal on each side.
    m_arcRight = RimPoint(85.0, m_radius);
    m_arcLeft = RimPoint(-85.0, m_radius);
    ComputeBandAndMarks();

    const int dx = ScaleLength(30);
    const int dy = ScaleLength(18);
    m_valueBox = {m_dialCentreX - dx, m_dialCentreY - dy, m_dialCentreX + dx, m_dialCentreY + dy};
}

void SemiCircle::Draw(float value, int status)
{
    m_value = value;
    m_status = status;
    DrawGauge(DisplayColour::Black, false, kDialMark);
}

void SemiCircle::DrawClamped(float value, int status, double lo, double hi, int boxFill)
{
    // The stored value itself is limited, so the number is limited too; Draw limits only the
    // pointer. With hi = 110 and a dial maximum of 100, an input of 120 shows 110 while the
    // pointer stops at 100.
    m_value = static_cast<float>(ClampMixed(lo, value, hi));
    m_status = status;
    DrawGauge(static_cast<gdi::ColorRef>(boxFill), false, kDialMark);
}

void SemiCircle::DrawClampedBlack(float value, int status, double lo, double hi)
{
    DrawClamped(value, status, lo, hi, static_cast<int>(DisplayColour::Black));
}

void SemiCircle::DrawClampedPointer(float value, int status, double lo, double hi, int pointerColour)
{
    m_value = static_cast<float>(ClampMixed(lo, value, hi));
    m_status = status;
    // The arc stays white whatever the status, but the number still turns amber. The colour has no
    // effect with the bar pointer, which is always green.
    DrawGauge(DisplayColour::Black, true, static_cast<gdi::ColorRef>(pointerColour));
}

void SemiCircle::DrawGauge(gdi::ColorRef boxFill, bool whiteArc, long long pointerColour)
{
    if (!m_surface) {
        return;
    }
    BaseDisplay& s = *m_surface;
    const unsigned thin = static_cast<unsigned>(m_lineWidth);
    const unsigned thick = static_cast<unsigned>(m_thickLineWidth);

    const bool normal = m_status == 0;
    s.DrawArc(m_rect, m_arcRight, m_arcLeft, thin,
              whiteArc || normal ? DisplayColour::White : DisplayColour::Amber);
    if (m_redBandOn) {
        s.DrawArc(m_rect, m_redA, m_redB, thick, DisplayColour::Red);
    }

    const double v = Clamp(m_params.min, m_value, m_params.max);
    if (m_params.barPointer) {
        // Status 3 hides the pointer in either style; the number is still drawn.
        if (m_status != 3) {
            // The bar crosses the rim: with a radius of 80 it runs from 92 in to 68.
            const int spread = m_radius * 15 / 100;
            gdi::Point outer, inner;
            m_dial.ValueToPointAtRadius(v / 2.0, outer, m_radius + spread);
            m_dial.ValueToPointAtRadius(v / 2.0, inner, m_radius - spread);
            s.DrawLine({outer.x, outer.y, inner.x, inner.y}, thick, DisplayColour::Green);
        }
    } else if (m_status != 3 && s.SetStatusTextColour(m_status)) {
        const DialPointer pointer{m_dialCentreX, m_dialCentreY, v / 2.0};
        if (pointerColour == kDialMark) {
            s.DrawDialMark(pointer, m_dial);
        } else {
            s.DrawDialRadial(pointer, m_dial, static_cast<gdi::ColorRef>(pointerColour));
        }
    }

    // Filled after the pointer, to cover any part of it that crosses the box, and before the
    // number, which would otherwise be hidden. The fill is done even when the number is not shown.
    s.FillRect(m_valueBox, boxFill);

    if (!m_hideValue) {
        s.DrawNumberRecord(NumberOnBlack(m_valuePos, m_value, m_status, m_valueFlags,
                                         normal ? DisplayColour::White : DisplayColour::Amber));
    }

    const std::uint8_t on[kMarkCount] = {m_params.mark1On, m_params.mark2On, m_params.mark3On};
    const int colours[kMarkCount] = {m_params.mark1Colour, m_params.mark2Colour, m_params.mark3Colour};
    // The marks come last so that they stay visible over the arc and the red band.
    for (int i = 0; i < kMarkCount; ++i) {
        if (on[i]) {
            s.DrawLine(m_marks[i], thick, static_cast<gdi::ColorRef>(colours[i]));
        }
    }
}
