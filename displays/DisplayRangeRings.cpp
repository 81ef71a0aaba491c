// The range rings of the moving map: dashed arcs with their labels on the
// ARC page, the half-range ring with the range labels on the rose and PLAN
// pages, and ticks in place of the smallest ring.
#include "displays/MapCanvas.h"

#include "cockpit/DisplayColours.h"
#include "core/MathConstants.h"
#include "core/TextFunctions.h"

namespace {

namespace colour = DisplayColour;

constexpr double kArcLabelAngle = 2.1816615649929; // 125 degrees
constexpr double kTwoPi = 6.283185307179586;

} // namespace

// Draws a short radial line across the ring at the given radius. PolarPoint yields offsets, so the
// map centre is added to both ends.
void MapCanvas::DrawRingTick(int radius, double angleDeg, gdi::ColorRef c)
{
    gdi::Point outer, inner;
    BaseDisplay::PolarPoint(outer, radius + m_tickHalfLength, angleDeg * MathConstants::kDegToRad);
    BaseDisplay::PolarPoint(inner, radius - m_tickHalfLength, angleDeg * MathConstants::kDegToRad);
    const DisplayLine line{m_centreX + outer.x, m_centreY + outer.y, m_centreX + inner.x,
                           m_centreY + inner.y};
    m_mapSurface->DrawLine(line, 2, c);
}

void MapCanvas::DrawRangeRings()
{
    if (m_mapSurface == nullptr) {
        return;
    }
    const gdi::ColorRef ring = GetRingColour();
    const int R = m_radius;
    const int cx = m_centreX;
    const int cy = m_centreY;
    char text[8];

    if (m_arcLayout) {
        // The label offsets and texts are worked out on the first ARC draw and then kept. They
        // hold the radius of that moment, so a new m_radius moves them only after m_arcLabelsSet
        // is cleared.
        if (!m_arcLabelsSet) {
            static const char* const kTexts[3] = {"2.5", "5.0", "7.5"};
            for (int k = 1; k <= 3; ++k) {
                // The division comes first, as for r in the loop below, so label and arc share one
                // radius: R = 302 gives 75, 150 and 225.
                BaseDisplay::PolarPoint(m_arcLabelOffsets[k - 1], k * (R / 4), kArcLabelAngle);
                BoundedCopy(m_arcLabelTexts[k - 1], kTexts[k - 1], sizeof m_arcLabelTexts[k - 1]);
            }
            m_arcLabelsSet = true;
        }
        for (int k = 3; k >= 1; --k) {
            const int r = k * (R / 4);
            // At range 10 five ticks stand in for the innermost arc, and the continue skips its
            // label as well.
            if (m_range == 10 && k == 1) {
                for (double angle : {120.0, 150.0, 180.0, 210.0, 240.0}) {
                    DrawRingTick(R / 4, angle, ring);
                }
                continue;
            }
            gdi::Point start, end;
            BaseDisplay::PolarPoint(start, r, kArcLabelAngle);
            BaseDisplay::PolarPoint(end, r, -kArcLabelAngle);
            m_mapSurface->DrawDashedArc({cx - r, cy - r, cx + r, cy + r}, {cx + start.x, cy + start.y},
                                        {cx + end.x, cy + end.y}, 1, ring);
            // The fixed texts are the quarters of range 10, which whole numbers can't show. Larger
            // ranges are computed: 20 gives 5, 10 and 15, and 160 gives 40, 80 and 120.
            if (m_range < 11) {
                BoundedCopy(text, m_arcLabelTexts[k - 1], sizeof text);
            } else {
                BoundedFormat(text, sizeof text, "%3d", (m_range / 4) * k);
            }
            const gdi::Point& offset = m_arcLabelOffsets[k - 1];
            // The same offset is used twice with x mirrored, which puts a label at both ends of
            // the arc.
            m_mapSurface->DrawTextAt(cx - offset.x, cy + offset.y, text, colour::Black, colour::Cyan, 160);
            m_mapSurface->DrawTextAt(cx + offset.x, cy + offset.y, text, colour::Black, colour::Cyan, 160);
        }
        return;
    }

    const int half = R / 2;
    // Below range 6 the half-range ring becomes twelve ticks, one every 30 degrees.
    if (m_range < 6) {
        for (int i = 0; i < 12; ++i) {
            DrawRingTick(half, 30.0 * i, ring);
        }
    } else {
        gdi::Point start, end;
        // Angle 0 and a full turn give the same point, so the arc starts and ends together for the
        // closed ring.
        BaseDisplay::PolarPoint(start, half, 0.0);
        BaseDisplay::PolarPoint(end, half, kTwoPi);
        m_mapSurface->DrawDashedArc({cx - half, cy - half, cx + half, cy + half},
                                    {cx + start.x, cy + start.y}, {cx + end.x, cy + end.y}, 1, ring);
    }
    // Integer halving decides here: range 7 gives 3 and no label, range 8 gives 4 and is the first
    // to be labelled. Range 10 reads 5.
    if (m_range / 2 > 3) {
        BoundedFormat(text, sizeof text, "%3d", m_range / 2);
        m_mapSurface->DrawTextAt(cx - R / 7, cy + R / 2 - R / 10, text, colour::Black, colour::Cyan, 160);
    }
    // The full range has its own limit, so ranges 4 to 7 show this label without the half-range
    // one.
    if (m_range > 3) {
        BoundedFormat(text, sizeof text, "%3d", static_cast<int>(m_range));
        m_mapSurface->DrawTextAt(cx - R / 3, cy + R - R / 7, text, colour::Black, colour::Cyan, 160);
    }
}
