/*
 * Works out the pack symbol's pixel geometry once at placement and reuses it on every draw.
 * OnPlaced derives the outline, the filled shapes, the disc and the label anchors from the item
 * rectangle, then places the two gauges and two values inside it. The two draw methods paint in
 * layers: body or outline, then a gauge followed by the shapes that paint over part of its area,
 * then the values and labels. Both return without drawing while there is no surface.
 */
#include "displays/items/DisplayPack.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "displays/items/SdGaugeLayout.h"

#include <cmath>
#include <cstdint>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1152 DisplayPack.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1152 DisplayPack.h $Revision: 1.1 $";

// No small decimal, size 213, centred.
constexpr std::uint8_t kUnitsStyle[4] = {1, 0, 1, 1};
// The order matches the anchors in m_labels: left and right of the upper ticks, then left and
// right of the bottom ticks.
const char* const kLabels[4] = {"C", "H", "LO", "HI"};

} // namespace

DisplayPack::DisplayPack() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

DisplayPack::~DisplayPack() = default;

// The scale runs from 0 to max. The gauge's own number stays hidden because the pack shows its
// figures through separate value items.
void DisplayPack::PlaceGauge(SemiCircle& gauge, double max, double y)
{
    SemiCircleParams params;
    params.max = max;
    params.min = 0.0;
    params.startAngle = 270.0;
    gauge.SetParameters(params);
    gauge.SetPlacement(ChildPlacement(12, 12, 2, y));
    gauge.HideValue();
}

void DisplayPack::PlaceValue(DisplaySdValue& value, double y)
{
    // No size of its own: the value is centred across the pack.
    value.SetPlacementInRect(sdgauge::MemberPlacement(GetRect(), 0, y, true, 0, m_scale, m_surface));
    // The value's OnPlaced resets its number flags and units point, so the style and the units
    // position are set after the value has been placed.
    value.SetUnits("&", kUnitsStyle);
    gdi::Point right;
    value.GetRightCentre(right);
    // The units stand 25 scaled units in from the pack's right edge, at the height of the value's
    // right centre, whatever the width of the number.
    value.SetUnitsPosition(m_right - ScaleLength(25), right.y);
}

void DisplayPack::OnPlaced()
{
    const gdi::Rect r = ComputeRect();
    const int L = r.left, T = r.top, R = r.right, B = r.bottom;
    const int w = R - L;
    const int cx = L + w / 2;
    // The apex lies a tenth of the height above the top edge, so the roof reaches outside the item
    // rectangle. For a rectangle from (0, 100) to (100, 200), A is 90, G is 100 + 110 * 40 / 100 =
    // 144 and l is 20.
    const int A = T - static_cast<int>(std::trunc(0.1 * (B - T)));
    const int G = T + (B - A) * 40 / 100;
    const int l = static_cast<int>(std::trunc(0.2 * w));
    m_apexY = A;
    m_tickY = G;
    m_tickLength = l;

    // Left wall, two roof slopes and right wall, then four ticks of length l pointing inwards from
    // the walls, two at G and two at the bottom.
    m_outline[0] = {L, B, L, T};
    m_outline[1] = {L, T, cx, A};
    m_outline[2] = {cx, A, R, T};
    m_outline[3] = {R, T, R, B};
    m_outline[4] = {L, G, L + l, G};
    m_outline[5] = {R, G, R - l, G};
    m_outline[6] = {L, B, L + l, B};
    m_outline[7] = {R, B, R - l, B};

    const int s2 = ScaleLength(2);
    const int s24 = ScaleLength(24);
    // The triangles and blocks together form a band just under the upper ticks: the blocks take
    // the outer fifths and the triangles the part between them.
    m_upperTriangles[0] = {L + l, G + s2, cx, G + s24};
    m_upperTriangles[1] = {cx, G + s2, R - l + 1, G + s24};
    m_upperBlocks[0] = {L + 2, G + s2, L + l, G + s24};
    m_upperBlocks[1] = {R - l + 2, G + s2, R, G + s24};
    m_lowerTriangles[0] = {L + l, B + 1, cx, B + s24 + 5};
    m_lowerTriangles[1] = {cx, B + 1, R - l, B + s24 + 5};
    m_lowerBlocks[0] = {L, B + 1, L + l, B + s24 + 5};
    m_lowerBlocks[1] = {R - l, B + 1, R, B + s24 + 5};
    const int s20 = ScaleLength(20);
    // The disc is twice as wide as it is high: with s20 at 20 it spans 40 pixels across but only B
    // + 20 to B + 40 down.
    m_disc = {cx - s20, B + s20, cx + s20, B + 2 * s20};
    m_body = {L, T, R, B};
    m_roof = {L, A, R, T};
    m_labels[0] = {L - l, G};
    m_labels[1] = {R + l, G};
    m_labels[2] = {L - l, B};
    m_labels[3] = {R + l, B};

    PlaceGauge(m_upperGauge, 1.0, 5);
    PlaceGauge(m_lowerGauge, 300.0, 17);
    PlaceValue(m_upperValue, 2);
    PlaceValue(m_lowerValue, 60);
}

// The colour has to match what lies behind the symbol, black in Draw and grey in DrawA320, or the
// band would show as a patch of its own.
void DisplayPack::FillUpperShapes(gdi::ColorRef colour)
{
    m_surface->FillTriangle(m_upperTriangles[0], 0, colour);
    m_surface->FillTriangle(m_upperTriangles[1], 1, colour);
    m_surface->FillRect(m_upperBlocks[0], colour);
    m_surface->FillRect(m_upperBlocks[1], colour);
}

// Black in both layouts, since these shapes start below the bottom edge, where the grey body of
// the A320 layout has ended.
void DisplayPack::FillLowerShapes()
{
    m_surface->FillTriangle(m_lowerTriangles[0], 0, DisplayColour::Black);
    m_surface->FillTriangle(m_lowerTriangles[1], 1, DisplayColour::Black);
    m_surface->FillRect(m_lowerBlocks[0], DisplayColour::Black);
    m_surface->FillRect(m_lowerBlocks[1], DisplayColour::Black);
    m_surface->FillEllipse(m_disc, DisplayColour::Black);
}

void DisplayPack::DrawLabels()
{
    // "C", "LO", "H", "HI".
    for (int i : {0, 2, 1, 3}) {
        m_surface->DrawTextRecord(TextOnBlack(m_labels[i], kLabels[i], DisplayColour::White,
                                              TextRecord::kCentre | TextRecord::kSize213));
    }
}

void DisplayPack::Draw(const PackReadings& readings)
{
    if (!m_surface) {
        return;
    }
    for (const DisplayLine& line : m_outline) {
        m_surface->DrawLine(line, static_cast<unsigned>(m_lineWidth), DisplayColour::White);
    }
    m_upperGauge.DrawClamped(readings.upperGauge, 0, 0.3, 1.0, static_cast<int>(DisplayColour::Black));
    // Follows the gauge so that the band covers whatever the gauge has painted there; filled
    // first, it would be drawn over.
    FillUpperShapes(DisplayColour::Black);
    m_lowerGauge.DrawClampedBlack(readings.lowerGauge, 0, 72.0, 250.0);
    FillLowerShapes();
    m_upperValue.DrawOnBackground(readings.upperValue, 0, DisplayColour::Black);
    m_lowerValue.DrawOnBackground(readings.lowerValue, 0, DisplayColour::Black);
    DrawLabels();
}

void DisplayPack::DrawA320(const PackReadings& readings)
{
    if (!m_surface) {
        return;
    }
    // The grey body and roof go down first because everything else lies on them. This layout does
    // not draw the outline lines.
    m_surface->FillRect(m_body, DisplayColour::Grey);
    m_surface->FillTriangle(m_roof, 4, DisplayColour::Grey);
    m_upperGauge.DrawClamped(readings.upperGauge, 0, 0.3, 1.0, static_cast<int>(DisplayColour::Grey));
    FillUpperShapes(DisplayColour::Grey);
    // A reading of 0.2 gives a green pointer, while 0.1 or less gives an amber one.
    const gdi::ColorRef pointer = readings.lowerGauge > 0.1f ? DisplayColour::Green : DisplayColour::Amber;
    m_lowerGauge.DrawClampedPointer(readings.lowerGauge, 0, 72.0, 250.0, static_cast<int>(pointer));
    FillLowerShapes();
    // Status 2 makes the number amber and 0 makes it green, so 89.9 is green and 90.0 already
    // amber. The lower value changes in the same way at 230.
    m_upperValue.DrawOnBackground(readings.upperValue, readings.upperValue >= 90.0f ? 2 : 0,
                                  DisplayColour::Grey);
    m_lowerValue.DrawOnBackground(readings.lowerValue, readings.lowerValue >= 230.0f ? 2 : 0,
                                  DisplayColour::Grey);
    DrawLabels();
}
